#pragma once

#include "canvas/RyAllFormatPoint.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class RyAnnotation;
class RyAnnotationList;
class RyGraphWidget;
class RyOptionsAnnotation;
class RyUndo;

// The input controller of a graph page: it turns the page's mouse, wheel and
// key events into selection, dragging, zooming and the creation and editing
// of overlays, by the page's tool mode.
//
// So far it keeps the page's tool mode and pointed annotation, the display
// zoom and the using-in-draw flag, fills the page's hover tip as the pointer
// moves and runs the function editor with its undo; the tools themselves are
// still to come, so every other event is ignored (the page need not repaint)
// and nothing is drawn.
class RyG5UiInterface : public QObject
{
    Q_OBJECT

public:
    // Keeps references to the page's tool mode, which it sets to 0 (select),
    // and to its pointed annotation; `annotations` is the page's list, null
    // when it has none (not owned).
    RyG5UiInterface(int& toolMode, int& pointedAnnotation, RyAnnotationList* annotations);
    ~RyG5UiInterface() override;

    // The events the page hands on; each answers whether the page must
    // repaint.
    bool LMouseButtonDown(QMouseEvent* event, RyGraphWidget* page, RyAnnotation& tip);
    bool LMouseButtonUp(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip);
    bool RMouseButtonUp(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip,
        RyOptionsAnnotation* annotationOptions);
    // Hover: whenever the pointer reaches another pixel, the page's tip is
    // built afresh from the annotation options for what lies under it (the
    // 3D tip on a 3D page), shown when something is there and cleared
    // otherwise; true when the tip was filled or taken away.
    bool MouseMove(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip,
        RyOptionsAnnotation* annotationOptions);
    bool WheelEvent(QWheelEvent* event, RyGraphWidget* page, RyUndo* undo);
    bool KeyDown(RyGraphWidget* page, RyUndo* undo, QKeyEvent* event, RyAnnotation& tip);
    // The function editor: runs the graph properties dialog on `page` with
    // the first key for its quick-entry page, and answers whether the user
    // accepted it (the dialog has then copied its options and functions
    // into the page). The dialogs lie above the graph library, so the
    // program installs the editor at start-up and tests install their own.
    using FunctionEditor = std::function<bool(RyGraphWidget* page, const QString& firstKey)>;
    // Installs `editor` (empty: none) and returns the one it replaces.
    static FunctionEditor setFunctionEditor(FunctionEditor editor);

    // The function editor from outside (the page's editGraph): the
    // controller takes the page and its undo stack and runs
    // _editFunctions with an empty key. `unused` is not read; always true.
    bool EditFunctions(RyGraphWidget* page, RyUndo* undo, int unused);
    void SelectAll(RyGraphWidget* page);

    // The overlay being placed and the rubber band, drawn last on the page.
    void DrawTempIntegral(QPainter* painter);
    void DrawTempRuler(QPainter* painter);
    void DrawTempArc(QPainter* painter);
    void DrawTempDertivative(QPainter* painter);
    bool DrawSelectRect(QPainter* painter);

    int toolMode() const { return m_toolMode; }
    int pointedAnnotation() const { return m_pointedAnnotation; }
    RyAnnotationList* annotations() const { return m_annotations; }
    // The page's display zoom: pixel positions are widget positions divided
    // by it.
    double zoom() const { return m_zoom; }
    // The pointer record of a widget position on the page: the position,
    // the page pixel (divided by the zoom) and the plane point under it.
    RyAllFormatPoint pointerAt(QPoint widgetPosition, RyGraphWidget* page) const;
    void setZoom(double zoom) { m_zoom = zoom; }
    bool usingInDraw() const { return m_usingInDraw; }
    void setUsingInDraw(bool on = true) { m_usingInDraw = on; }

signals:
    void movingFocus();
    void editedFunctions();
    void forceUpdate();

private:
    // Snapshots the page's functions and graph options, stops its drawing
    // and runs the editor. OK: one undo group of both snapshots, the 3D view
    // refitted, every change flag up. Cancel: the snapshots are dropped.
    // Then drawing resumes and editedFunctions() is signalled. Without a
    // page, undo stack or installed editor nothing happens.
    void _editFunctions(QString firstKey);

    int& m_toolMode;
    int& m_pointedAnnotation;
    RyAnnotationList* m_annotations; // not owned
    double m_zoom = 1.0;
    bool m_usingInDraw = false;
    // The page pixel of the last hover tip.
    QPoint m_lastHoverPixel { -1, -1 };
    // The page and undo stack the last command came with (not owned).
    RyGraphWidget* m_page = nullptr;
    RyUndo* m_undo = nullptr;
};
