#pragma once

#include "canvas/RyAllFormatPoint.h"

#include <QObject>
#include <QPoint>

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
// zoom and the using-in-draw flag, and fills the page's hover tip as the
// pointer moves; the tools themselves are still to come, so every other
// event is ignored (the page need not repaint) and nothing is drawn.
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
    // Opens the function editor on the page; 0 while there is none.
    int EditFunctions(RyGraphWidget* page, RyUndo* undo, int firstKey);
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
    int& m_toolMode;
    int& m_pointedAnnotation;
    RyAnnotationList* m_annotations; // not owned
    double m_zoom = 1.0;
    bool m_usingInDraw = false;
    // The page pixel of the last hover tip.
    QPoint m_lastHoverPixel { -1, -1 };
};
