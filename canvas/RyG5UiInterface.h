#pragma once

#include "annotation/RyAnnotation.h"
#include "canvas/RyAllFormatPoint.h"
#include "canvas/RyInputTools.h"
#include "canvas/RyOverlayKinds.h"
#include "canvas/RyPageEditors.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class RyAnnotationList;
class RyGraphWidget;
class RyOptionFunction4;
class RyOptionsAnnotation;
class RyUndo;

// The input controller of a graph page: it turns the page's mouse, wheel and
// key events into selection, dragging, zooming and the creation and editing
// of overlays, by the page's tool mode (RyToolMode); the left press and
// release of a 2D page go to the tool of the mode (canvas/RyInputTools.h).
// Every change of the document is one undo group.
//
// Pointer presses hit-test and select, the select and zoom tools draw a
// rubber band or grab the axes, picks are dragged, the zoom tool zooms and a
// right click on an empty spot opens the function editor. The creation
// tools (integral, tangent, marked point, table of values, arc length,
// ruler) set up a provisional overlay, preview it while dragging and add it
// at the release. Annotations are hit, selected and dragged like overlays
// (their drags record nothing). A right click on the hover tip opens a
// context menu that switches the function's display, sizes slope lines,
// rotates an integral or adds an annotation; one on a table of values
// copies or turns it. Keys and the wheel pan, zoom, step the pick, delete
// the selection and turn the 3D view.
class RyG5UiInterface : public QObject
{
    Q_OBJECT
    // The tools work on the controller's pointer state.
    friend class RyInputTool;
    friend class RySelectTool;
    friend class RyZoomTool;
    friend class RyIntegralTool;
    friend class RyTangentTool;
    friend class RyMarkedPointTool;
    friend class RyTableOfValuesTool;
    friend class RyArcLengthTool;
    friend class RyRulerTool;

public:
    // Keeps references to the page's tool mode, which it sets to 0 (select),
    // and to its pointed annotation; `annotations` is the page's list, null
    // when it has none (not owned).
    RyG5UiInterface(int& toolMode, int& pointedAnnotation, RyAnnotationList* annotations);
    ~RyG5UiInterface() override;

    // The events the page hands on; each answers whether the page must
    // repaint. A press hit-tests and selects (never deselects) and starts a
    // band or an axis grab by tool mode; a 3D press only finds integrals.
    bool LMouseButtonDown(QMouseEvent* event, RyGraphWidget* page, RyAnnotation& tip);
    // Clears the selections, then selects what the release hit, finishes
    // the rectangle selection, the axis drag or the zoom by tool mode.
    bool LMouseButtonUp(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip);
    // The first that applies: the pointed annotation's editor (3D), the
    // context menu of the shown hover tip, the pointed annotation's editor,
    // the table menu, the zoom tool's zoom out, the function editor. Always
    // true: the page marks the document modified after every right release.
    bool RMouseButtonUp(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip,
        RyOptionsAnnotation* annotationOptions);
    // Hover: whenever the pointer reaches another screen position, the
    // page's tip is built afresh from the annotation options for what lies
    // under it (the 3D tip on a 3D page), shown when something is there and
    // cleared otherwise. With the button held a 2D move then drags the pick
    // or grows the band; a 3D move drags the pick or pans the view, even
    // when the screen position did not change.
    bool MouseMove(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip,
        RyOptionsAnnotation* annotationOptions);
    // A shown tip built again at the pixel the pointer last moved to, for
    // the page as it is now: after an edit, an undo or a change of a
    // constant it names what lies there with the values of now, or is
    // cleared. True when the tip changed; a hidden tip stays hidden.
    bool RefreshTip(RyGraphWidget* page, RyAnnotation& tip, RyOptionsAnnotation* annotationOptions);
    // The pointer left the page, or the page is no longer shown: the tip is
    // hidden, and the next move over the page builds it again wherever the
    // pointer comes back. True when a tip was shown.
    bool PointerLeft(RyAnnotation& tip);
    // With Shift held, a turn away from the user zooms out and a turn
    // toward the user zooms in by the key zoom ratio (in 3D the view's
    // scale by 1.2); without Shift nothing. Always true.
    bool WheelEvent(QWheelEvent* event, RyGraphWidget* page, RyUndo* undo);
    // 2D: Delete and Backspace delete the selection; the arrow keys move
    // the picked marked point, tangent, integral or table of values by a
    // tenth of the axis step, or pan by an eighth of the range when nothing
    // is picked; Home centres both ranges on 0; Page Up and Page Down zoom
    // by the key zoom ratio. 3D: X, Y and Z turn the view by 5 degrees
    // (Shift: the other way), Home and Shift+Home set the home orientations,
    // Page Up and Page Down scale the view, Delete and Backspace delete.
    // Every 2D change is one undo group; 3D turns record nothing. True, and
    // the event accepted, except for a delete on a page whose lists are all
    // empty.
    bool KeyDown(RyGraphWidget* page, RyUndo* undo, QKeyEvent* event, RyAnnotation& tip);
    // The dialogs, the menu runner and the tool notice of the window that
    // shows the page (RyPageEditors): shared with the window, which may
    // change them while the page lives. None until they are set (null:
    // none again).
    void setEditors(std::shared_ptr<const RyPageEditors> editors);
    const RyPageEditors& editors() const;
    using FunctionEditor = RyPageEditors::FunctionEditor;
    using OverlayKind = RyOverlayKind;
    using OverlayEditor = RyOverlayEditor;
    using MenuRunner = RyPageEditors::MenuRunner;
    using ToolNotice = RyPageEditors::ToolNotice;

    // The function editor from outside (the page's editGraph): the
    // controller takes the page and its undo stack and runs
    // _editFunctions with an empty key. `unused` is not read; always true.
    bool EditFunctions(RyGraphWidget* page, RyUndo* undo, int unused);
    // Selects every annotation and every overlay of every kind.
    void SelectAll(RyGraphWidget* page);

    // The overlay being placed and the rubber band, drawn last on the page.
    // Each answers whether it is shown: while visible the provisional
    // overlay draws in the preview look on the page the controller last
    // handled (nothing with a null painter).
    bool DrawTempIntegral(QPainter* painter);
    bool DrawTempRuler(QPainter* painter);
    bool DrawTempArc(QPainter* painter);
    bool DrawTempDertivative(QPainter* painter);
    bool DrawSelectRect(QPainter* painter);

    int toolMode() const { return m_toolMode; }
    int pointedAnnotation() const { return m_pointedAnnotation; }
    RyAnnotationList* annotations() const { return m_annotations; }
    // The page's display zoom: pixel positions are widget positions divided
    // by it.
    double zoom() const { return m_zoom; }
    // The pointer record of an event position on the page: the screen
    // position rounded, the widget position rounded and divided by the zoom
    // (truncated), and the plane point under that pixel.
    RyAllFormatPoint pointerAt(QPointF widgetPosition, QPointF globalPosition, RyGraphWidget* page) const;
    // Drag state, read by the page's drawing and by tests.
    bool buttonHeld() const { return m_buttonHeld; }
    bool axisGrabbed() const { return m_axisGrabbed; }
    bool bandActive() const { return m_bandActive; }
    // The rubber band in page pixels, from its first corner to its second
    // (not normalised until a rectangle selection).
    QRect band() const { return QRect(QPoint(m_bandX1, m_bandY1), QPoint(m_bandX2, m_bandY2)); }
    const RyAllFormatPoint& pressPoint() const { return m_pressPoint; }
    // The pointer record of the last move over the page.
    const RyAllFormatPoint& currentPoint() const { return m_currentPoint; }
    void setZoom(double zoom) { m_zoom = zoom; }
    bool usingInDraw() const { return m_usingInDraw; }
    void setUsingInDraw(bool on = true) { m_usingInDraw = on; }

    // The right release's positions: the plane point, and the page pixel
    // divided once more by the display zoom (the form in which an
    // annotation keeps its anchor's screen point).
    RyPoint rightClickPosition() const { return m_rightClickPosition; }
    QPoint rightClickAnchor() const { return m_rightClickAnchor; }
    // The function the latest context menu was opened for (-1: none), and a
    // copy of the hover tip it was opened with.
    int menuFunction() const { return m_menuFunction; }
    const RyAnnotation& menuTip() const { return m_menuTip; }

    // The creation tools' provisional overlays, filled in while a tool is
    // dragged and drawn in the preview look while visible.
    RyIntegralFunction& provisionalIntegral() { return m_integralTool.provisional(); }
    RyTangentLine& provisionalTangent() { return m_tangentTool.provisional(); }
    RyMarkedPoint& provisionalMarkedPoint() { return m_markedPointTool.provisional(); }
    RyTableOfValues& provisionalTable() { return m_tableTool.provisional(); }
    RyGraphRuler& provisionalRuler() { return m_rulerTool.provisional(); }
    RyArcLength& provisionalArcLength() { return m_arcLengthTool.provisional(); }

signals:
    void movingFocus();
    // A new annotation made from the menu tip or a blank one; nothing
    // connects to it.
    void addAnnotation(RyAnnotation annotation);
    void editedFunctions();
    void forceUpdate();

public slots:
    // Context menu commands. "Edit Properties..." signals movingFocus()
    // and edits the overlay the menu's tip names (a solid of revolution:
    // its integral); for a tip that names none, the first current overlay
    // of integral, arc length, tangent, marked point, ruler; with only a
    // table of values current nothing, with nothing current the functions.
    void _edit();
    // A new annotation from the page's annotation options with the whole
    // content of the menu tip, linked to the tip's object by its tip
    // string.
    void _addAnnotation();
    // The page's current integral becomes a solid of revolution about the
    // x or the y axis, or a plain integral again.
    void _xRotateIntegral();
    void _yRotateIntegral();
    void _stopRotateIntegral();
    // A new annotation "Right Click to Edit" tied to no object, without
    // anchor line, at the right-click position.
    void _addBlankAnnotation();
    // Snapshots the page's functions and graph options, stops its drawing
    // and runs the editor with `pageKey` choosing its first page (empty:
    // the default). OK: one undo group of both snapshots, the 3D view
    // refitted, every change flag up. Cancel: the snapshots are dropped.
    // Then drawing resumes and editedFunctions() is signalled. Without a
    // page, undo stack or function editor nothing happens.
    void _editFunctions(QString pageKey = QString());
    // The table-of-values menu on the page's current table: its dialog
    // (as _editTableOfValues), its data to the clipboard (no undo group), and its
    // vertical and horizontal layouts swapped in one undo group.
    void _editTable();
    void _copyTableToClipboard();
    void _flipTableOrientation();
    // A menu entry without a command.
    void _unallocatedslot();
    // Display switches of the function the menu was opened for, each one
    // undo group: the flips invert their field ("Domain Marks" switches
    // both ends together), the slope-line sizes write slopeRatio 0.333333333,
    // 0.5, 1 or 2.
    void Flip1stDerivative();
    void Flip2ndDerivative();
    void FlipPlotAsPoints();
    void FlipShowParameterDirection();
    void FlipHAsym();
    void FlipVAsym();
    void FlipShowDomain();
    void FlipDrawArrows();
    void setExtraLargeSlopeLines();
    void setLargeSlopeLines();
    void setNormalSlopeLines();
    void setSmallSlopeLines();

private:
    // Selects what the press hit: the pointed annotation, else the first
    // current overlay of marked point, tangent, ruler, arc length, table of
    // values (integrals are picked only at the release). True when
    // something was selected; nothing is ever deselected here.
    bool _selectOnPress(RyGraphWidget* page);
    // The top-most annotation under the pointer, -1 for none (or without
    // an annotation list); the list remembers it as the base of a drag.
    int _annotationAt(const RyAllFormatPoint& point) const;
    // Both corners of the band at the press pixel; the band becomes active.
    void _startBand();
    // Selects what the release hit: the pointed annotation, else the first
    // current overlay of marked point, tangent, integral, table of values,
    // ruler, arc length. True when something was selected.
    bool _selectOnRelease(RyGraphWidget* page);
    // Normalises the band, stores it back and selects what lies in it; true
    // when it is more than one pixel wide or high.
    bool _selectrect(RyGraphWidget* page);
    // The left release of a 2D page by tool mode, after the selection was
    // cleared.
    bool _release2D(const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip);
    bool _release3D(RyGraphWidget* page, RyAnnotation& tip);
    // Whether the press or the last hit test picked something: a current
    // overlay of any kind or the pointed annotation.
    bool _hasPick(RyGraphWidget* page) const;
    // One drag step of the pick to the current point: one undo group with
    // the moved overlay's previous state (annotations record nothing).
    void _moveselection(RyGraphWidget* page, RyUndo* undo);
    // A press or release that no move brought the pointer to (a touch
    // screen's or a board pen's, a press right after a dialog closed) is
    // taken there as a move would take it first: the current point, and the
    // hover tip the tools act on built afresh for what lies there. True when
    // the pointer was elsewhere; pages without an undo stack follow no
    // pointer and are left alone.
    bool _pointTo(const RyAllFormatPoint& point, RyGraphWidget* page, RyAnnotation& tip);
    // Whether `point` is not where the last move over the page left the
    // pointer (on the screen or on the page).
    bool _pointerElsewhere(const RyAllFormatPoint& point) const;
    // What a move to the current point does with the button held, after
    // the hover tip: the pick dragged, the provisional overlay following,
    // the band grown, the 3D view panned. `result` is what the move answers
    // where it does nothing more.
    bool _drag(RyGraphWidget* page, RyUndo* undo, bool result);
    // The band's second corner at the current pixel while a band is active
    // (then true); otherwise `result`.
    bool _moveBand(bool result);
    // A drag of the pick with a creation tool: the tool's link of the drag
    // chain and every later one.
    void _dragThroughChain(RyGraphWidget* page, RyUndo* undo);
    // The tool mode, and the tool of a mode (null for no tool).
    RyToolMode _mode() const;
    RyInputTool* _tool(RyToolMode mode);
    RyInputTool* _tool();
    // The hover tip at `pointer` for the page as it is now, shown when
    // something lies there and cleared otherwise.
    RyAnnotation _hoverTip(
        RyGraphWidget* page, const RyAllFormatPoint& pointer, RyOptionsAnnotation* annotationOptions);
    // The overlay the menu's tip names, made the page's current one of its
    // kind; null when the tip names no overlay or one that is gone.
    const RyOverlayKindRow* _menuTipOverlay();

public:
    // The add operation of each kind: a copy of the provisional overlay is
    // appended to the page's list of the kind, after one undo group holding
    // its creation record. The provisional integral, ruler and arc length
    // are cleared; the others keep their fields. False when the page refuses
    // the copy (an integral or tangent without a function of the page): the
    // group stays, its record then owns the refused copy, and its undo and
    // redo change no list.
    bool _addintegral(RyGraphWidget* page, RyUndo* undo, RyIntegralFunction& provisional);
    bool _addruler(RyGraphWidget* page, RyUndo* undo, RyGraphRuler& provisional);
    bool _addarclength(RyGraphWidget* page, RyUndo* undo, RyArcLength& provisional);
    bool _addderivative(RyGraphWidget* page, RyUndo* undo, RyTangentLine& provisional);
    bool _addmarkedpoint(RyGraphWidget* page, RyUndo* undo, RyMarkedPoint& provisional);
    bool _addtableofvalues(RyGraphWidget* page, RyUndo* undo, RyTableOfValues& provisional);
    bool _addOverlay(RyOverlayKind kind, RyGraphWidget* page, RyUndo* undo, RyGraphOverlay& provisional);

    // The context menus of the right release, run through the window's
    // menu runner (the menu is destroyed when it returns). The 2D menu for
    // a copy of the hover tip offers "Edit Properties...", the two
    // annotation commands and the entries of the tip's point-of-interest
    // kind: the display switches of a function, a parametric curve or the
    // slope-line sizes of a slope field, with check marks showing the
    // present values, or the rotation of an integral. The 3D menu offers
    // the first three entries only. Both keep the tip and its function
    // index for the commands and signal movingFocus(). The table menu
    // edits, copies or turns the current table of values.
    void _loadpopupmenu(RyAnnotation tip, QPoint global);
    void _load3Dpopupmenu(RyAnnotation tip, QPoint global);
    void _loadtablemenu(QPoint global);

private:
    // The axis ranges. Each accepted change is one undo group holding the
    // plane options as they were. Bounds whose texts do not read as finite
    // numbers, or new bounds that are not finite, are refused with a beep
    // and leave texts and undo stack alone.
    // Writes the four bounds with 10 decimals; Auto flags stay.
    void _setaxesbounds(
        RyGraphWidget* page, RyUndo* undo, double xMin, double xMax, double yMin, double yMax);
    // Zoom by two about the clicked band point, to the band's rectangle, or
    // (byCommand) by the key zoom ratio about the centre; refused when a
    // range would become 5e-8 wide or less. In 3D the view's scale is
    // divided by 1.2 instead, without undo.
    void _zoomin(RyGraphWidget* page, RyUndo* undo, bool byCommand);
    // Doubles every bound, or (byCommand) multiplies it by the key zoom
    // ratio, about the origin; refused when a bound would reach +-1e9. In 3D
    // the view's scale is multiplied by 1.2 instead, without undo.
    void _zoomout(RyGraphWidget* page, RyUndo* undo, bool byCommand);
    // Shifts both ranges by second - first in plane units, written with 6
    // decimals.
    void _moveaxes(RyGraphWidget* page, RyUndo* undo, RyAllFormatPoint first, RyAllFormatPoint second);
    // Opens a group, records the plane options, writes the four texts and
    // closes the group.
    void _writeBounds(RyGraphWidget* page, RyUndo* undo, const double bounds[4], int places);

    // The keys of a 2D and of a 3D page; what KeyDown answers.
    bool _keyDown2D(RyGraphWidget* page, RyUndo* undo, const QKeyEvent& event, RyAnnotation& tip);
    bool _keyDown3D(RyGraphWidget* page, RyUndo* undo, const QKeyEvent& event, RyAnnotation& tip);
    // An arrow key of a 2D page, (stepX, stepY) one of (+-1, 0), (0, +-1):
    // the pick moves by a step, or without a pick the view pans by an
    // eighth of each range.
    void _arrowKey(RyGraphWidget* page, RyUndo* undo, int stepX, int stepY);
    // Both ranges centred on 0, their widths kept.
    void _recentre(RyGraphWidget* page, RyUndo* undo);
    // One undo group moving the first picked marked point, tangent,
    // integral or table of values by (dx, dy) plane units and its curve
    // parameter by dParameter; rulers, arc lengths and annotations do not
    // move by steps, and nothing moves on a 3D page. axesPending becomes
    // false when something moved.
    void _moveselectionby(
        RyGraphWidget* page, RyUndo* undo, double dx, double dy, double dParameter, bool& axesPending);
    // One undo group deleting the selected annotations and overlays; the
    // pointed annotation and the page's current overlays become -1 and its
    // change flags are raised. True when the annotation list or any overlay
    // list held something.
    bool _deleteselectedoverlays(RyGraphWidget* page, RyUndo* undo);
    // The parameter step of marked point i for a step by (dx, dy): dx for a
    // point on a curve y = f(x), dy for one on x = f(y), dParameter for any
    // other point.
    double _parameterStepOfMarkedPoint(
        RyGraphWidget* page, int i, double dx, double dy, double dParameter) const;

    // The properties dialog of the page's current overlay of a kind, each
    // answering whether it was accepted; false without a page, undo stack,
    // editor of the kind or current overlay of the kind (an index that names
    // no overlay of the list, as after an undo, counts as none).
    // In place (integral, tangent, marked point, table of values): the
    // overlay's state is copied before the dialog runs. OK makes one undo
    // group of that copy; Cancel gives the overlay the copy back, so what
    // the dialog wrote while open ("Set As Default", the tangent's live
    // changes) is taken back too, and no group is made.
    bool _editintegral();
    bool _editderivative();
    bool _editpoint();
    bool _editTableOfValues();
    // On a working copy (arc length, ruler): OK makes one undo group of the
    // overlay's previous state and assigns it the copy with its points
    // regenerated; Cancel leaves the page untouched.
    bool _editarclength();
    bool _editruler();
    // The dialog of the page's current overlay of `kind`, as above.
    bool _editOverlay(RyOverlayKind kind);

    // The editor of the pointed annotation, after movingFocus(): one undo
    // group holding the annotation as it was, made whether the editor was
    // accepted or cancelled. Nothing without an annotation list, options,
    // undo stack, annotation editor or pointed annotation.
    void _editannotation(RyUndo* undo, RyOptionsAnnotation* annotationOptions);

    // The context menus' helpers. The options of the function the menu was
    // opened for, null when the menu function index names no function of
    // the page (tips are never trusted to).
    RyOptionFunction4* _menuFunctionOptions() const;
    // One undo group inverting a switch of that function, or writing its
    // slope-line size; the overlay change flag goes up. Nothing without a
    // page or such a function.
    void _flipFunctionField(bool RyOptionFunction4::*field);
    void _setSlopeRatio(double ratio);
    // One undo group giving the page's current integral rotation 0 (none),
    // 1 (about the x axis) or 2 (about the y axis); the page regenerates at
    // once. Nothing without a current integral.
    void _rotateIntegral(int rotation);
    // Appends a new annotation (owned from here on) to the annotation list
    // in one undo group, points at it and clears the list's selection;
    // without a list the annotation is only signalled.
    void _appendAnnotation(RyAnnotation* annotation);
    // Runs a built menu through the window's runner.
    void _runMenu(QMenu& menu, QPoint global);
    // Says `text` through the window's tool notice, or beeps without one.
    void _toolNotice(RyGraphWidget* page, const QString& text);

    int& m_toolMode;
    int& m_pointedAnnotation;
    RyAnnotationList* m_annotations; // not owned
    // The function and the copy of the hover tip of the latest context menu.
    int m_menuFunction = -1;
    RyAnnotation m_menuTip;
    // The latest right release: plane point, and anchor pixel.
    RyPoint m_rightClickPosition;
    QPoint m_rightClickAnchor;
    double m_zoom = 1.0;
    bool m_usingInDraw = false;
    // From a left press to the next left release.
    bool m_buttonHeld = false;
    // A select- or zoom-tool press near an axis: the release shifts the
    // axis ranges.
    bool m_axisGrabbed = false;
    bool m_bandActive = false;
    // The rubber band's corners, page pixels.
    int m_bandX1 = 0;
    int m_bandY1 = 0;
    int m_bandX2 = 0;
    int m_bandY2 = 0;
    RyAllFormatPoint m_pressPoint;
    // The 3D view's screen offset at the press; the pan starts from it.
    RyPoint m_savedOffset;
    RyAllFormatPoint m_currentPoint;
    // The global position of the previous move over the page (none after the
    // pointer left it), and whether the latest move came with another one.
    std::optional<QPoint> m_lastScreenPosition;
    bool m_moved = false;
    // The drag since the latest left press has recorded the overlay it
    // moves: one drag is one undo group, however many steps it takes.
    bool m_dragRecorded = false;
    // One tool per tool mode; the creation tools own their provisional
    // overlays.
    RySelectTool m_selectTool;
    RyZoomTool m_zoomTool;
    RyIntegralTool m_integralTool;
    RyTangentTool m_tangentTool;
    RyMarkedPointTool m_markedPointTool;
    RyTableOfValuesTool m_tableTool;
    RyArcLengthTool m_arcLengthTool;
    RyRulerTool m_rulerTool;
    // The page and undo stack the last command came with (not owned).
    RyGraphWidget* m_page = nullptr;
    RyUndo* m_undo = nullptr;
    // The window's editors, shared with it; never null (an empty set until
    // the window installs its own).
    std::shared_ptr<const RyPageEditors> m_editors = std::make_shared<const RyPageEditors>();
};
