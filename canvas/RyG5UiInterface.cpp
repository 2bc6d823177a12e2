/*
 * Turns the mouse, wheel and key events of a graph page into tool actions, drags, zooms, menus and
 * edits. A press stores its point, looks up what lies under it and goes to the tool of the current
 * mode; the moves and the release that follow measure from that stored point. Menu slots take no
 * arguments, so they work on the page, undo stack, tip and function index stored before the menu
 * opened. Changes that belong together stand between OpenNew and CloseNew of the undo stack, and a
 * record the stack does not take is deleted here.
 */
#include "canvas/RyG5UiInterface.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyInputTools.h"
#include "canvas/RyOverlayKinds.h"
#include "canvas/RyUndo.h"
#include "canvas/RyUndoCreate.h"
#include "canvas/RyUndoEdit.h"
#include "canvas/RyUndoFunctionField.h"
#include "core/DebugLog.h"
#include "core/NumberText.h"
#include "core/Painting.h"
#include "core/PlatformServices.h"
#include "core/RyParameterString.h"
#include "core/RyVector.h"
#include "core/RyVector3D.h"
#include "function/RyFunction5.h"
#include "function/RyFunctionType.h"
#include "overlays/RyArcLengthList.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyGraphRulerList.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyMarkedPointList.h"
#include "overlays/RyTableOfValuesList.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyPointOfInterest.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <initializer_list>

// The tools receive this object before it is fully built, so a tool's constructor may keep the
// reference but must not call back through it: tools declared after it do not exist yet. The
// annotation list may be null, and code that uses it has to test it first.
RyG5UiInterface::RyG5UiInterface(int& toolMode, int& pointedAnnotation, RyAnnotationList* annotations)
    : m_toolMode(toolMode)
    , m_pointedAnnotation(pointedAnnotation)
    , m_annotations(annotations)
    , m_selectTool(*this)
    , m_zoomTool(*this)
    , m_integralTool(*this)
    , m_tangentTool(*this)
    , m_markedPointTool(*this)
    , m_tableTool(*this)
    , m_arcLengthTool(*this)
    , m_rulerTool(*this)
{
    m_toolMode = 0;
}

RyG5UiInterface::~RyG5UiInterface()
{
    qCDebug(ryDebug) << "~RyG5UiInterface()";
}

// Stores the press, finds what lies under it and lets the tool of the mode act. In 2D the answer
// is true when the tool took the press, or when the tip was rebuilt and was visible before or
// after; in 3D a press on a page answers true in any case.
bool RyG5UiInterface::LMouseButtonDown(QMouseEvent* event, RyGraphWidget* page, RyAnnotation& tip)
{
    m_page = page;
    if (!event || !page)
        return false;
    const RyAllFormatPoint point = pointerAt(event->localPos(), event->screenPos(), page);
    // The tools act on the tip of the point pressed, before the button
    // counts as held (a tip built while a curve length is drawn differs).
    const bool tipShown = tip.Visible;
    // _pointTo stands first in the condition because it must run whatever the tip looks like: it
    // also brings the stored pointer point up to date.
    const bool tipChanged = _pointTo(point, page, tip) && (tipShown || tip.Visible);
    m_buttonHeld = true;
    m_axisGrabbed = false;
    // A new press begins a new drag. While this flag is down, the next step of _moveselection
    // records the overlay for undo; left up from the last drag, it would keep this one out of the
    // undo stack.
    m_dragRecorded = false;
    m_pressPoint = point;

    if (page->in3DMode()) {
        // The pan starts from the view's offset as it is now.
        m_savedOffset = page->graphOptions().spaceOptions.centre;
        // In 3D no tool takes the press. It looks up an integral and an annotation, and a drag
        // then moves the pick or, without one, pans the view.
        page->FindIntegral(m_pressPoint);
        if (m_annotations)
            m_pointedAnnotation = _annotationAt(m_pressPoint);
        return true;
    }

    // Both lookups come before _selectOnPress, which reads the indexes they leave behind and does
    // no search of its own.
    page->FindOverlays(m_pressPoint);
    if (m_annotations)
        m_pointedAnnotation = _annotationAt(m_pressPoint);
    const bool selected = _selectOnPress(page);
    m_bandActive = false;

    RyInputTool* tool = _tool();
    const bool pressed = tool && tool->press(page, tip, selected);
    return pressed || tipChanged;
}

// After PointerLeft has emptied the stored screen position, a point counts as elsewhere wherever
// it lies, since a value does not equal an empty optional. The page pixel is compared as well
// because it can change under a resting pointer: widget x 200 is pixel 200 at zoom 1 and pixel 100
// at zoom 2.
bool RyG5UiInterface::_pointerElsewhere(const RyAllFormatPoint& point) const
{
    return point.globalPosition != m_lastScreenPosition
        || point.pixelPosition != m_currentPoint.pixelPosition;
}

// Catches up with the pointer at a press or release that no move event announced. On false the
// stored point and the tip are left as they were.
bool RyG5UiInterface::_pointTo(const RyAllFormatPoint& point, RyGraphWidget* page, RyAnnotation& tip)
{
    // Only pages that follow the pointer (those with an undo stack) have a
    // hover tip.
    if (!page->undoStack() || !_pointerElsewhere(point))
        return false;
    m_lastScreenPosition = point.globalPosition;
    m_currentPoint = point;
    // In 2D _drag does nothing while this is down, so a release that jumped to a new place could
    // not finish its drag without it.
    m_moved = true;
    tip = _hoverTip(page, point, &page->annotationOptions());
    return true;
}

// Finishes a press in a fixed order: catch up with the pointer, let the drag take its last step,
// then release in 2D or 3D.
bool RyG5UiInterface::LMouseButtonUp(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip)
{
    m_page = page;
    m_undo = undo;
    bool result = false;
    if (event && page) {
        const RyAllFormatPoint point = pointerAt(event->localPos(), event->screenPos(), page);
        // A release where no move brought the pointer ends the drag there,
        // as that move would have.
        const bool tipShown = tip.Visible;
        if (_pointTo(point, page, tip))
            result = _drag(page, undo, tipShown || tip.Visible);
        // Lowered only after the catch-up step, because _drag returns at once when no button is
        // held.
        m_buttonHeld = false;
        // The release is the left operand, so it runs even when the last drag step has already
        // made the result true.
        result = (page->in3DMode() ? _release3D(page, tip) : _release2D(point, page, undo, tip)) || result;
    }
    // Repeated for a null event or page: the press is over in that case too, and a later move must
    // not go on dragging or stretching a band.
    m_buttonHeld = false;
    m_bandActive = false;
    return result;
}

// The selections of annotations and integrals are dropped first, then Select and NoTool select the
// pick again. NoTool does so without claiming the release, hence its false. Of the creation tools,
// the integral tool alone has a release in 3D.
bool RyG5UiInterface::_release3D(RyGraphWidget* page, RyAnnotation& tip)
{
    if (m_annotations)
        m_annotations->ClearSelection();
    page->integrals().ClearSelection();
    switch (_mode()) {
    case RyToolMode::Select:
        _selectOnRelease(page);
        return true;
    case RyToolMode::NoTool:
        _selectOnRelease(page);
        return false;
    case RyToolMode::Integral:
        return m_integralTool.release3D(page, tip);
    default:
        return false;
    }
}

// The selections of all overlay kinds are dropped before the tool runs, so a tool that wants its
// pick to stay selected has to select it again. NoTool has no tool object to call; its select step
// is therefore done here and answers false.
bool RyG5UiInterface::_release2D(
    const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip)
{
    if (m_annotations)
        m_annotations->ClearSelection();
    for (const RyOverlayKind kind : AllOverlayKinds)
        page->overlayList(kind).ClearSelection();
    if (_mode() == RyToolMode::NoTool) {
        _selectOnRelease(page);
        return false;
    }
    RyInputTool* tool = _tool();
    return tool && tool->release(point, page, undo, tip);
}

// The shared path of the typed adders below: the row of the kind gets the shape that a tool has
// built up provisionally. Without a page nothing is added and the answer is false.
bool RyG5UiInterface::_addOverlay(
    RyOverlayKind kind, RyGraphWidget* page, RyUndo* undo, RyGraphOverlay& provisional)
{
    return page && overlayKind(kind).addCopy(page, undo, provisional);
}

// This and the following adders up to _addtableofvalues tie a kind to the matching overlay type,
// so that a tool cannot pass a ruler under the kind of an integral.
bool RyG5UiInterface::_addintegral(RyGraphWidget* page, RyUndo* undo, RyIntegralFunction& provisional)
{
    return _addOverlay(RyOverlayKind::Integral, page, undo, provisional);
}

bool RyG5UiInterface::_addruler(RyGraphWidget* page, RyUndo* undo, RyGraphRuler& provisional)
{
    return _addOverlay(RyOverlayKind::Ruler, page, undo, provisional);
}

bool RyG5UiInterface::_addarclength(RyGraphWidget* page, RyUndo* undo, RyArcLength& provisional)
{
    return _addOverlay(RyOverlayKind::ArcLength, page, undo, provisional);
}

bool RyG5UiInterface::_addderivative(RyGraphWidget* page, RyUndo* undo, RyTangentLine& provisional)
{
    return _addOverlay(RyOverlayKind::Tangent, page, undo, provisional);
}

bool RyG5UiInterface::_addmarkedpoint(RyGraphWidget* page, RyUndo* undo, RyMarkedPoint& provisional)
{
    return _addOverlay(RyOverlayKind::MarkedPoint, page, undo, provisional);
}

bool RyG5UiInterface::_addtableofvalues(RyGraphWidget* page, RyUndo* undo, RyTableOfValues& provisional)
{
    return _addOverlay(RyOverlayKind::TableOfValues, page, undo, provisional);
}

// Chooses one response for the place of the release, the first that fits: an annotation's editor
// in 3D, the menu of a visible tip, an annotation's editor in 2D, the table menu, a zoom out in
// zoom mode, and at last the function editor.
bool RyG5UiInterface::RMouseButtonUp(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip,
    RyOptionsAnnotation* annotationOptions)
{
    // The page marks the document modified after every right release,
    // whatever it led to, so the answer is always true.
    m_page = page;
    m_undo = undo;
    if (!event || !page)
        return true;
    const RyAllFormatPoint point = pointerAt(event->localPos(), event->screenPos(), page);
    // The menu is that of what lies where the button was released.
    _pointTo(point, page, tip);
    // Kept for _addBlankAnnotation, which runs from the menu later, when the mouse event is gone.
    m_rightClickPosition = point.graphPosition;
    const double zoom = m_zoom > 0 ? m_zoom : 1.0;
    m_rightClickAnchor = QPoint(int(point.pixelPosition.x() / zoom), int(point.pixelPosition.y() / zoom));
    if (m_annotations)
        m_pointedAnnotation = _annotationAt(point);
    // Sets the page's current overlay indexes. The table branch below and the menu slots read
    // them, so this has to come before a menu opens.
    page->FindOverlays(point);

    // In 3D an annotation goes before the tip. In 2D a visible tip goes first, and the annotation
    // below is edited only where no tip shows.
    if (m_pointedAnnotation != -1 && page->in3DMode())
        _editannotation(undo, annotationOptions);
    else if (tip.Visible) {
        // Crossings have no 3D menu of their own.
        if (page->in3DMode() && tip.ObjectType != 8)
            _load3Dpopupmenu(tip, point.globalPosition);
        else
            _loadpopupmenu(tip, point.globalPosition);
    } else if (m_pointedAnnotation != -1)
        _editannotation(undo, annotationOptions);
    else if (page->currentTableOfValues != -1)
        _loadtablemenu(point.globalPosition);
    else if (_mode() == RyToolMode::Zoom)
        _zoomout(page, undo, false);
    else
        _editFunctions(QString());
    return true;
}

// Gives one event position in three forms: screen position, unzoomed page pixel and plane point.
// The cast cuts towards zero, so widget x 100 at zoom 1.5 becomes pixel 66. The plane point is
// computed from that cut pixel, not from the finer widget position, so the two name the same
// place. A zoom of zero or less counts as 1, which keeps the division valid.
RyAllFormatPoint RyG5UiInterface::pointerAt(
    QPointF widgetPosition, QPointF globalPosition, RyGraphWidget* page) const
{
    const double zoom = m_zoom > 0 ? m_zoom : 1.0;
    const QPoint widget = widgetPosition.toPoint();
    const QPoint pixel(int(widget.x() / zoom), int(widget.y() / zoom));
    return RyAllFormatPoint(globalPosition.toPoint(), pixel, page->plane().L(QPointF(pixel)));
}

namespace
{

// Selects the current overlay of the first kind in `order` that has one;
// true when there was one.
template <std::size_t Count> bool selectFirst(RyGraphWidget* page, const RyOverlayKind (&order)[Count])
{
    for (const RyOverlayKind kind : order) {
        if (const int current = page->currentOverlay(kind); current != -1) {
            page->overlayList(kind).SetSelect(current, true);
            return true;
        }
    }
    return false;
}

} // namespace

// An annotation goes before the overlays, and at most one item is selected. The answer tells the
// tool whether the press hit something. The kinds are tried in PressPickOrder, not in the
// ReleasePickOrder of the release, so where overlays of two kinds overlap, press and release can
// select different ones.
bool RyG5UiInterface::_selectOnPress(RyGraphWidget* page)
{
    if (m_pointedAnnotation != -1 && m_annotations) {
        m_annotations->SetSelect(m_pointedAnnotation, true);
        page->update();
        return true;
    }
    return selectFirst(page, PressPickOrder);
}

// Follows the same order as _moveselection, the annotation first and then ReleasePickOrder, so
// that the item a drag has moved is the one selected after it. The two must stay in step.
bool RyG5UiInterface::_selectOnRelease(RyGraphWidget* page)
{
    if (m_pointedAnnotation != -1 && m_annotations) {
        m_annotations->SetSelect(m_pointedAnnotation, true);
        return true;
    }
    return selectFirst(page, ReleasePickOrder);
}

// Selects what the band covers in the annotations and in all overlay kinds. The ordered corners
// are written back to the members, so a band pulled up and to the left ends with its top left
// corner as the first one.
bool RyG5UiInterface::_selectrect(RyGraphWidget* page)
{
    const QRect band = this->band().normalized();
    m_bandX1 = band.left();
    m_bandY1 = band.top();
    m_bandX2 = band.right();
    m_bandY2 = band.bottom();
    if (m_annotations)
        m_annotations->SelectRect(band);
    for (const RyOverlayKind kind : AllOverlayKinds)
        page->overlayList(kind).SelectRect(band);
    // A band of at most one pixel both ways answers false, which lets a caller tell it from a
    // drawn one. One longer side is enough: 1 by 5 pixels gives true.
    return band.width() > 1 || band.height() > 1;
}

// Without a list the answer is -1, the same as for a point with no annotation, so callers need one
// test for both.
int RyG5UiInterface::_annotationAt(const RyAllFormatPoint& point) const
{
    return m_annotations ? m_annotations->PointOnAnnotationRect(point) : -1;
}

// Both corners begin at the press point. A press and release without a move therefore leaves equal
// corners, which _zoomin takes for a click.
void RyG5UiInterface::_startBand()
{
    m_bandActive = true;
    m_bandX1 = m_bandX2 = m_pressPoint.pixelPosition.x();
    m_bandY1 = m_bandY2 = m_pressPoint.pixelPosition.y();
}

// The pointer point is stored first, because the drag reads it. The answer is true when the
// pointer reached a new screen position or when _drag says so.
bool RyG5UiInterface::MouseMove(QMouseEvent* event, RyGraphWidget* page, RyUndo* undo, RyAnnotation& tip,
    RyOptionsAnnotation* annotationOptions)
{
    if (!event || !page)
        return false;
    const QPoint global = event->screenPos().toPoint();
    // A repeated event at the same screen position leaves the flag down: the tip is not built
    // again, and in 2D the drag stands still.
    m_moved = global != m_lastScreenPosition;
    m_lastScreenPosition = global;
    m_currentPoint = pointerAt(event->localPos(), event->screenPos(), page);

    bool result = false;
    // The hover tip, whenever the pointer reaches another screen position.
    if (m_moved) {
        tip = _hoverTip(page, m_currentPoint, annotationOptions);
        result = true;
    }
    return _drag(page, undo, result);
}

// Takes a drag one step further for the current mode. A pick goes before the tool's own shape, and
// that goes before the band. The caller's `result` is handed back where a step has no answer of
// its own, so a tip that has just changed is still reported.
bool RyG5UiInterface::_drag(RyGraphWidget* page, RyUndo* undo, bool result)
{
    if (page->in3DMode()) {
        if (!m_buttonHeld)
            return result;
        if (_hasPick(page)) {
            _moveselection(page, undo);
            return true;
        }
        // Pan: the view's offset follows the pointer's travel since the
        // press, in whole screen pixels.
        RyPoint& centre = page->graphOptions().spaceOptions.centre;
        // Worked out from the offset saved at the press, not added to the last offset, so the cut
        // to whole pixels does not build up over many moves. With a saved offset of 10 and the
        // pointer 25 pixels right of the press, x is 35 however many events led there.
        centre.x = double(
            int(m_savedOffset.x + (m_currentPoint.globalPosition.x() - m_pressPoint.globalPosition.x())));
        centre.y = double(
            int(m_savedOffset.y + (m_currentPoint.globalPosition.y() - m_pressPoint.globalPosition.y())));
        page->SetAllChange(true);
        return true;
    }

    if (!m_buttonHeld || !m_moved)
        return result;
    const bool pick = _hasPick(page);
    // A case that breaks goes on to the select step after the switch, and one that returns skips
    // it. A new mode has to choose between the two.
    switch (_mode()) {
    case RyToolMode::Integral:
    case RyToolMode::Ruler:
    case RyToolMode::Tangent:
    case RyToolMode::ArcLength:
        // Without a pick the tool may stretch what it has begun; the band moves only when the tool
        // answers false. These four modes have a tool object, which is why _tool() is used without
        // a null test.
        if (!pick)
            return _tool()->follow(page) || _moveBand(result);
        _dragThroughChain(page, undo);
        break;
    case RyToolMode::Select:
    case RyToolMode::NoTool:
    case RyToolMode::TableOfValues:
        break;
    case RyToolMode::Zoom:
        // In zoom mode a drag that began on an item moves the item; without one the break leads to
        // the band, from which the zoom range is taken.
        if (pick) {
            _moveselection(page, undo);
            return result;
        }
        break;
    case RyToolMode::MarkedPoint:
        // This mode has no band, so a drag without a pick leaves the page alone.
        if (pick)
            _moveselection(page, undo);
        return result;
    default:
        return result;
    }
    // The select step, the end of the chain.
    if (pick) {
        _moveselection(page, undo);
        return true;
    }
    return _moveBand(result);
}

// Builds a tip from nothing for the given point: the page's 2D or 3D check fills it in and says
// whether something lies there. Over empty ground the tip comes back cleared, so callers look at
// Visible and need no second result.
RyAnnotation RyG5UiInterface::_hoverTip(
    RyGraphWidget* page, const RyAllFormatPoint& pointer, RyOptionsAnnotation* annotationOptions)
{
    RyAnnotation tip = annotationOptions ? RyAnnotation(annotationOptions) : RyAnnotation();
    tip.ExtraValue = 5;
    const bool found
        = page->in3DMode() ? page->CheckGraphTip3D(tip, pointer) : page->CheckGraphTipRyD(tip, pointer);
    // An arc length being drawn, or its end dragged, takes from the tip only
    // the point of a curve its end snaps to at the release; the tip of
    // another overlay on the way would only cover the curve.
    const bool arcDrag = m_buttonHeld && _mode() == RyToolMode::ArcLength && !page->in3DMode()
        && (m_arcLengthTool.provisional().HasFunction() || page->currentArcLength != -1);
    if (found && !(arcDrag && !isCurvePointKind(tip.ObjectType)))
        tip.Show(true);
    else
        tip.Clear(true);
    return tip;
}

namespace
{

// Whether two tips show the same thing in the same way; their boxes' offsets
// from the anchor may differ (a box is moved to lie inside the page).
bool sameTip(const RyAnnotation& a, const RyAnnotation& b)
{
    return a.Shown == b.Shown && a.Visible == b.Visible && a.ObjectType == b.ObjectType
        && a.FunctionIndex == b.FunctionIndex && a.ParameterString == b.ParameterString && a.Html == b.Html
        && a.Replacements == b.Replacements && a.Anchor == b.Anchor && a.AnchorPoint == b.AnchorPoint
        && a.Options == b.Options;
}

} // namespace

// Builds the tip again for a pointer that rests while the page has changed beneath it. A tip that
// is not showing is left alone, so this does not make one pop up without a pointer move. True
// means the tip was replaced.
bool RyG5UiInterface::RefreshTip(
    RyGraphWidget* page, RyAnnotation& tip, RyOptionsAnnotation* annotationOptions)
{
    if (!page || !tip.Shown || !tip.Visible)
        return false;
    // The pixel the pointer rests on, and the plane point under it now.
    const RyAllFormatPoint pointer(m_currentPoint.globalPosition, m_currentPoint.pixelPosition,
        page->plane().L(QPointF(m_currentPoint.pixelPosition)));
    RyAnnotation fresh = _hoverTip(page, pointer, annotationOptions);
    if (sameTip(fresh, tip)) {
        // Shown alike, but an annotation made from it names the overlay
        // that lies there now.
        tip.LinkedOverlay = fresh.LinkedOverlay;
        return false;
    }
    tip = fresh;
    return true;
}

// With the stored screen position emptied, the pointer's return counts as a move even at the very
// pixel where it left, and the tip is built again. True when there was a tip to hide.
bool RyG5UiInterface::PointerLeft(RyAnnotation& tip)
{
    m_lastScreenPosition.reset();
    // Hidden, not emptied: the next move builds a new one anyway.
    const bool shown = tip.Shown || tip.Visible;
    tip.Show(false);
    return shown;
}

// Both corners are set anew at each step, the first from the press point, so the band spans from
// the press to the pointer in whatever direction that lies. If no press has started a band, the
// caller's answer passes through.
bool RyG5UiInterface::_moveBand(bool result)
{
    if (!m_bandActive)
        return result;
    m_bandX1 = m_pressPoint.pixelPosition.x();
    m_bandY1 = m_pressPoint.pixelPosition.y();
    m_bandX2 = m_currentPoint.pixelPosition.x();
    m_bandY2 = m_currentPoint.pixelPosition.y();
    return true;
}

void RyG5UiInterface::_dragThroughChain(RyGraphWidget* page, RyUndo* undo)
{
    // The creation tools form a chain, and a drag of the pick enters it at
    // the link of the tool in use and runs through every later link: each
    // drops what its tool had begun and drags the pick once more, and the
    // select step at the end drags it a last time. The whole drag is one
    // undo group (_moveselection).
    static constexpr RyToolMode DragChain[]
        = { RyToolMode::Integral, RyToolMode::Ruler, RyToolMode::Tangent, RyToolMode::ArcLength };
    // In Ruler mode the loop runs for Ruler, Tangent and ArcLength, which makes three moves, and
    // the select step in _drag makes the fourth. A mode outside the chain finds the end and the
    // loop does not run.
    const RyToolMode* link = std::find(std::begin(DragChain), std::end(DragChain), _mode());
    for (; link != std::end(DragChain); ++link) {
        _tool(*link)->dropProvisional();
        _moveselection(page, undo);
    }
}

// The number is cast without a check, so a switch over the mode needs a default for values that no
// enumerator has.
RyToolMode RyG5UiInterface::_mode() const
{
    return static_cast<RyToolMode>(m_toolMode);
}

// The tools are members of this object: the pointer is valid as long as the object lives and must
// not be deleted. Null means that the mode has no tool; a caller may leave out the test only where
// it has already matched a mode listed here.
RyInputTool* RyG5UiInterface::_tool(RyToolMode mode)
{
    switch (mode) {
    case RyToolMode::Select:
        return &m_selectTool;
    case RyToolMode::Zoom:
        return &m_zoomTool;
    case RyToolMode::Integral:
        return &m_integralTool;
    case RyToolMode::Tangent:
        return &m_tangentTool;
    case RyToolMode::MarkedPoint:
        return &m_markedPointTool;
    case RyToolMode::TableOfValues:
        return &m_tableTool;
    case RyToolMode::ArcLength:
        return &m_arcLengthTool;
    case RyToolMode::Ruler:
        return &m_rulerTool;
    default:
        // No tool (2), or a number no tool has.
        return nullptr;
    }
}

RyInputTool* RyG5UiInterface::_tool()
{
    return _tool(_mode());
}

// Reads the stored indexes and searches for nothing, so the answer can concern an item that the
// pointer has left since. The arrow keys rely on this to move what was picked earlier.
bool RyG5UiInterface::_hasPick(RyGraphWidget* page) const
{
    return m_pointedAnnotation != -1
        || std::any_of(std::begin(AllOverlayKinds), std::end(AllOverlayKinds),
            [page](RyOverlayKind kind) { return page->currentOverlay(kind) != -1; });
}

// The first kind of `order` with a current overlay, null for none.
template <std::size_t Count>
static const RyOverlayKindRow* firstPicked(RyGraphWidget* page, const RyOverlayKind (&order)[Count])
{
    for (const RyOverlayKind kind : order) {
        if (page->currentOverlay(kind) != -1)
            return &overlayKind(kind);
    }
    return nullptr;
}

// Moves either the pointed annotation or the first current overlay in ReleasePickOrder, not both.
// The undo group is opened on a recording step alone, and the test at the end closes it under the
// same condition.
void RyG5UiInterface::_moveselection(RyGraphWidget* page, RyUndo* undo)
{
    // The first step of a drag records the overlay as it stood at the
    // press; the later ones only move it on (every step moves it from the
    // press point), so that one undo puts it back where the drag began.
    const bool record = undo && !m_dragRecorded;
    if (record)
        undo->OpenNew();
    if (m_annotations && m_pointedAnnotation != -1) {
        qCDebug(ryDebug) << "Mouse Start" << m_pressPoint.pixelPosition.x() << m_pressPoint.pixelPosition.y()
                         << "Mouse Stop" << m_currentPoint.pixelPosition.x()
                         << m_currentPoint.pixelPosition.y();
        // By the pointer's travel since the press; annotation drags record
        // nothing.
        m_annotations->Move(m_pointedAnnotation, m_pressPoint, m_currentPoint, m_zoom);
    } else if (const RyOverlayKindRow* row = firstPicked(page, ReleasePickOrder)) {
        // Put on the grid before the move reads it, with as many divisions as the kind asks for.
        // The pixel position is not altered and keeps the pointer's own place.
        m_currentPoint.graphPosition = page->plane().ToGrid(m_currentPoint.graphPosition, row->dragDivisions);
        RyGraphOverlayList& list = row->list(*page);
        // The row holds a member pointer to the page's index for its kind, so the same lines serve
        // all kinds without a switch.
        const int i = page->*row->current;
        // Wrapped up so that the same move can run directly or inside recordChange. The flag takes
        // recordChange's answer: after a step that recorded nothing it stays down, and the next
        // step tries to record again.
        const auto move = [&] { list.MoveTo(i, m_pressPoint, m_currentPoint, m_zoom); };
        if (record)
            m_dragRecorded = row->recordChange(list, i, undo, move);
        else
            move();
        page->SetAllChange(true);
    }
    if (record)
        undo->CloseNew();
}

namespace
{

// A bound read from its axis text on a page in `angles`; false when the
// text is not a finite number (the undefined number included).
bool readBound(const QString& text, RyAngleSystem angles, double& value)
{
    // The value is overwritten even when the answer is false, so it must not be used then.
    value = ReadAxisNumber(text, angles);
    return HasValue(value);
}

// The four bounds of the plane options as xMin, xMax, yMin, yMax.
bool readBounds(const RyOptionPlane5& plane, double bounds[4])
{
    const RyAngleSystem angles = angleSystemOfCode(plane.AngleSystem);
    // Reading stops at the first bound that fails and leaves the later entries unset. Callers pass
    // an uninitialised array and therefore have to return on false before they touch it.
    return readBound(plane.xAxisOptions.Min, angles, bounds[0])
        && readBound(plane.xAxisOptions.Max, angles, bounds[1])
        && readBound(plane.yAxisOptions.Min, angles, bounds[2])
        && readBound(plane.yAxisOptions.Max, angles, bounds[3]);
}

// Whether both axes draw the bounds (IsDrawableAxisRange).
bool drawable(const double bounds[4])
{
    return IsDrawableAxisRange(bounds[0], bounds[1]) && IsDrawableAxisRange(bounds[2], bounds[3]);
}

} // namespace

// Writes the bounds as text, in the order xMin, xMax, yMin, yMax, and makes one undo step of it.
// The range is not tested here; callers must have passed it through drawable first.
void RyG5UiInterface::_writeBounds(RyGraphWidget* page, RyUndo* undo, const double bounds[4], int places)
{
    RyOptionPlane5& plane = page->graphOptions().planeOptions;
    // Made before the four writes, because it keeps the options as they stand at this moment. Made
    // after them, an undo would bring back the new bounds.
    auto* record = new RyUndoEdit<RyOptionPlane5>(&plane);
    if (undo)
        undo->OpenNew();
    plane.xAxisOptions.Max = RyC(bounds[1], places);
    plane.xAxisOptions.Min = RyC(bounds[0], places);
    plane.yAxisOptions.Max = RyC(bounds[3], places);
    plane.yAxisOptions.Min = RyC(bounds[2], places);
    // A record the stack refuses (another mode open) stays ours.
    if (!undo || !undo->AddRec(record))
        delete record;
    page->SetAllChange(true);
    if (undo)
        undo->CloseNew();
}

// The common last step of zooming, arrow keys and recentring. A range that the axes cannot draw
// gives a beep and leaves the old bounds and the undo stack untouched.
void RyG5UiInterface::_setaxesbounds(
    RyGraphWidget* page, RyUndo* undo, double xMin, double xMax, double yMin, double yMax)
{
    const double bounds[4] = { xMin, xMax, yMin, yMax };
    if (!drawable(bounds)) {
        systemBeep(page);
        return;
    }
    _writeBounds(page, undo, bounds, 10);
}

// Narrows the window in one of three ways: about its centre for a command, about the clicked point
// when the band has no extent, or to the band. In 3D the screen scale is divided by 1.2 instead,
// with no undo record; _zoomout multiplies by the same number, so one of each restores the scale
// up to rounding.
void RyG5UiInterface::_zoomin(RyGraphWidget* page, RyUndo* undo, bool byCommand)
{
    if (page->in3DMode()) {
        RyPoint& scale = page->graphOptions().spaceOptions.screenScale;
        scale.x /= 1.2;
        scale.y /= 1.2;
        page->SetAllChange(true);
        return;
    }
    const RyOptionPlane5& plane = page->graphOptions().planeOptions;
    double b[4];
    if (!readBounds(plane, b)) {
        systemBeep(page);
        page->SetAllChange(true);
        return;
    }
    double n[4];
    if (byCommand) {
        // Both bounds move towards the centre by the same ratio. With x from 0 to 10 and a ratio
        // of 2, the centre is 5 and the new range is 2.5 to 7.5.
        const double cx = (b[0] + b[1]) / 2;
        const double cy = (b[2] + b[3]) / 2;
        const double r = plane.KeyZoomRatio;
        n[0] = (b[0] - cx) / r + cx;
        n[1] = (b[1] - cx) / r + cx;
        n[2] = (b[2] - cy) / r + cy;
        n[3] = (b[3] - cy) / r + cy;
    } else if (m_bandX1 == m_bandX2 && m_bandY1 == m_bandY2) {
        // A click: a zoom by two about the clicked point.
        const RyPoint p = page->plane().L(QPointF(m_bandX1, m_bandY1));
        // The clicked point keeps its relative place and is not moved to the centre. With x from 0
        // to 10 and a click at 2, the new range is 1 to 6, and 2 still lies a fifth of the way
        // along.
        n[0] = (b[0] - p.x) * 0.5 + p.x;
        n[1] = (b[1] - p.x) * 0.5 + p.x;
        n[2] = (b[2] - p.y) * 0.5 + p.y;
        n[3] = (b[3] - p.y) * 0.5 + p.y;
    } else {
        // The corners can come in either order, depending on how the band was pulled, so the
        // smaller and the larger value are sorted out for each axis.
        const RyPoint first = page->plane().L(QPointF(m_bandX1, m_bandY1));
        const RyPoint second = page->plane().L(QPointF(m_bandX2, m_bandY2));
        n[0] = std::min(first.x, second.x);
        n[1] = std::max(first.x, second.x);
        n[2] = std::min(first.y, second.y);
        n[3] = std::max(first.y, second.y);
    }
    // A band with width but no height is not taken for a click above; it gets this far and is
    // refused for its height of 0.
    const double width = n[1] - n[0];
    const double height = n[3] - n[2];
    // Written as "not greater" so that a NaN width is refused too.
    if (!(width > 5e-8) || !(height > 5e-8))
        systemBeep(page);
    else
        _setaxesbounds(page, undo, n[0], n[1], n[2], n[3]);
    page->SetAllChange(true);
}

// Multiplies the four bounds by the ratio of the options for a command and by 2 for a right click.
// Bounds that cannot be read end in a beep before anything is written.
void RyG5UiInterface::_zoomout(RyGraphWidget* page, RyUndo* undo, bool byCommand)
{
    if (page->in3DMode()) {
        RyPoint& scale = page->graphOptions().spaceOptions.screenScale;
        scale.x *= 1.2;
        scale.y *= 1.2;
        page->SetAllChange(true);
        return;
    }
    const RyOptionPlane5& plane = page->graphOptions().planeOptions;
    double b[4];
    if (!readBounds(plane, b)) {
        systemBeep(page);
        page->SetAllChange(true);
        return;
    }
    // About the origin, not the centre.
    const double factor = byCommand ? plane.KeyZoomRatio : 2.0;
    // Each bound is scaled by itself. The range -10 to 10 becomes -20 to 20 at a factor of 2,
    // while 2 to 4 becomes 4 to 8: a window beside the origin moves away from it as it grows.
    const double n[4] = { b[0] * factor, b[1] * factor, b[2] * factor, b[3] * factor };
    // The comparisons are negated so that a NaN, for which each of them is false, is refused as
    // well. Upper bounds have to stay below 1e9 and lower ones above -1e9.
    if (!(n[1] < 1e9) || !(n[3] < 1e9) || !(n[0] > -1e9) || !(n[2] > -1e9))
        systemBeep(page);
    else
        _setaxesbounds(page, undo, n[0], n[1], n[2], n[3]);
    page->SetAllChange(true);
}

// Shifts the window by the way from the first plane point to the second and keeps its width and
// height. From x 1 to x 3 the shift is 2, so -10 to 10 becomes -8 to 12. The order of the two
// points decides the direction.
void RyG5UiInterface::_moveaxes(
    RyGraphWidget* page, RyUndo* undo, RyAllFormatPoint first, RyAllFormatPoint second)
{
    const double dx = second.graphPosition.x - first.graphPosition.x;
    const double dy = second.graphPosition.y - first.graphPosition.y;
    // Axes grabbed and let go where they were keep their bounds as typed.
    if (dx == 0 && dy == 0)
        return;
    double b[4];
    if (!readBounds(page->graphOptions().planeOptions, b)) {
        systemBeep(page);
        return;
    }
    const double n[4] = { b[0] + dx, b[1] + dx, b[2] + dy, b[3] + dy };
    if (!drawable(n)) {
        systemBeep(page);
        return;
    }
    _writeBounds(page, undo, n, -1);
}

// Only the wheel with Shift zooms, by the same ratio as the PageUp and PageDown keys. Without
// Shift nothing is done, yet the answer is still true.
bool RyG5UiInterface::WheelEvent(QWheelEvent* event, RyGraphWidget* page, RyUndo* undo)
{
    m_page = page;
    m_undo = undo;
    if (!event || !page || !(event->modifiers() & Qt::ShiftModifier))
        return true;
    // The single-axis delta: some platforms turn a Shift-wheel into a
    // horizontal one.
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta > 0)
        _zoomout(page, undo, true);
    else
        _zoomin(page, undo, true);
    return true;
}

// Page and undo stack are stored even when the event is then turned down, as the members stand for
// the last call and not for the last success.
bool RyG5UiInterface::KeyDown(RyGraphWidget* page, RyUndo* undo, QKeyEvent* event, RyAnnotation& tip)
{
    m_page = page;
    m_undo = undo;
    if (!page || !event)
        return false;
    const bool result
        = page->in3DMode() ? _keyDown3D(page, undo, *event, tip) : _keyDown2D(page, undo, *event, tip);
    // Qt passes an ignored key event on to the parent widget. A Delete that found nothing to
    // delete answers false and takes that way.
    event->setAccepted(result);
    return result;
}

// Keys that change the window or the pick also clear the tip, since what it describes may now lie
// elsewhere. Other keys return from the default before that and leave the tip standing; they count
// as handled too.
bool RyG5UiInterface::_keyDown2D(RyGraphWidget* page, RyUndo* undo, const QKeyEvent& event, RyAnnotation& tip)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        const bool any = _deleteselectedoverlays(page, undo);
        tip.Clear(true);
        return any;
    }
    case Qt::Key_Home:
        _recentre(page, undo);
        break;
    case Qt::Key_Left:
        _arrowKey(page, undo, -1, 0);
        break;
    case Qt::Key_Right:
        _arrowKey(page, undo, 1, 0);
        break;
    case Qt::Key_Up:
        _arrowKey(page, undo, 0, 1);
        break;
    case Qt::Key_Down:
        _arrowKey(page, undo, 0, -1);
        break;
    case Qt::Key_PageUp:
        _zoomout(page, undo, true);
        break;
    case Qt::Key_PageDown:
        _zoomin(page, undo, true);
        break;
    default:
        return true;
    }
    tip.Clear(true);
    return true;
}

namespace
{

// A 3D key turns the view by 5 degrees (radians).
constexpr double ViewTurnStep = 0.08726646;

RyVector3D crossProduct(const RyVector3D& a, const RyVector3D& b)
{
    return RyVector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

} // namespace

// X, Y and Z turn the view by one step about their axis, with Shift in the opposite direction, and
// Home picks one of two fixed orientations. These changes of the view make no undo records;
// deleting is given the undo stack.
bool RyG5UiInterface::_keyDown3D(RyGraphWidget* page, RyUndo* undo, const QKeyEvent& event, RyAnnotation& tip)
{
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    const double turn = shift ? ViewTurnStep : -ViewTurnStep;
    bool result = true;
    switch (event.key()) {
    case Qt::Key_X:
        page->graphOptions().spaceOptions.rotateX(turn);
        break;
    case Qt::Key_Y:
        page->graphOptions().spaceOptions.rotateY(turn);
        break;
    case Qt::Key_Z:
        page->graphOptions().spaceOptions.rotateZ(turn);
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        result = _deleteselectedoverlays(page, undo);
        tip.Clear(true);
        break;
    case Qt::Key_Home:
        if (shift)
            page->setSpaceHomeOrientationzLeft();
        else
            page->setSpaceHomeOrientationzUp();
        break;
    case Qt::Key_PageUp:
        _zoomout(page, undo, true);
        tip.Clear(true);
        break;
    case Qt::Key_PageDown:
        _zoomin(page, undo, true);
        tip.Clear(true);
        break;
    default:
        break;
    }
    // The depth direction follows the turned frame, so that the picture's
    // depth order does too.
    RyOptionSpace3D& view = page->graphOptions().spaceOptions;
    // The order of the operands sets the sign. With right (1,0,0) and down (0,1,0) the result is
    // (0,0,-1); swapped, it would be (0,0,1) and near and far would change places. It is worked
    // out after each key, also one that turned nothing.
    view.viewDepth = crossProduct(view.viewDown, view.viewRight);
    qCDebug(ryDebug) << "vPlaneX" << view.viewRight.x << view.viewRight.y << view.viewRight.z;
    qCDebug(ryDebug) << "vPlaneY" << view.viewDown.x << view.viewDown.y << view.viewDown.z;
    return result;
}

// Moves the pick if there is one, otherwise the window. The steps are -1, 0 or 1, and one of the
// two is 0 because a key stands for one direction.
void RyG5UiInterface::_arrowKey(RyGraphWidget* page, RyUndo* undo, int stepX, int stepY)
{
    if (_hasPick(page)) {
        const RyVector step = page->plane().Increments(10);
        // The curve parameter moves with the key's sign: up and right
        // forward, down and left back.
        double parameterStep = 0;
        // Only a current marked point gives a parameter step, sized for the function it belongs
        // to. For the other kinds the pointer is null and the step stays 0.
        if (const auto* point
            = static_cast<const RyMarkedPoint*>(page->markedPoints().at(page->currentMarkedPoint)))
            parameterStep = (stepX + stepY) * page->ParamInc(point->functionIndex);
        // _moveselectionby needs a variable to report through; the value is not read again here.
        bool axesPending = true;
        _moveselectionby(page, undo, stepX * step.dx, stepY * step.dy, parameterStep, axesPending);
        return;
    }
    double b[4];
    if (!readBounds(page->graphOptions().planeOptions, b)) {
        systemBeep(page);
        return;
    }
    // An eighth of the window per key. With x from -8 to 8, the Right key adds 2 to both bounds
    // and gives -6 to 10.
    const double dx = stepX * (b[1] - b[0]) / 8;
    const double dy = stepY * (b[3] - b[2]) / 8;
    page->SetAllChange(true);
    _setaxesbounds(page, undo, b[0] + dx, b[1] + dx, b[2] + dy, b[3] + dy);
}

// Brings the origin to the middle and keeps the width and height: x from 2 to 10 becomes -4 to 4.
// The move goes through _setaxesbounds and so can be undone.
void RyG5UiInterface::_recentre(RyGraphWidget* page, RyUndo* undo)
{
    double b[4];
    if (!readBounds(page->graphOptions().planeOptions, b)) {
        systemBeep(page);
        return;
    }
    const double halfWidth = (b[1] - b[0]) / 2;
    const double halfHeight = (b[3] - b[2]) / 2;
    page->SetAllChange(true);
    _setaxesbounds(page, undo, -halfWidth, halfWidth, -halfHeight, halfHeight);
}

// Moves the first picked overlay by a step in plane units, as an undo group of its own for each
// call. Annotations do not move this way, and on a 3D page nothing does; the group is then closed
// without a move. `axesPending` turns false only when an overlay took the step.
void RyG5UiInterface::_moveselectionby(
    RyGraphWidget* page, RyUndo* undo, double dx, double dy, double dParameter, bool& axesPending)
{
    if (undo)
        undo->OpenNew();
    bool moved = false;
    const RyOverlayKindRow* row = page->in3DMode() ? nullptr : firstPicked(page, ReleasePickOrder);
    // Rulers and arc lengths, last in the order, do not move by steps.
    if (row && !row->movesByKeys)
        row = nullptr;
    if (row) {
        RyGraphOverlayList& list = row->list(*page);
        const int i = page->*row->current;
        // The list's MoveBy raises a marked point's moved flag.
        const double step = row->kind == RyOverlayKind::MarkedPoint
            ? _parameterStepOfMarkedPoint(page, i, dx, dy, dParameter)
            : dParameter;
        moved = row->recordChange(list, i, undo, [&] { list.MoveBy(i, dx, dy, step); });
    }
    if (moved) {
        page->SetAllChange(true);
        axesPending = false;
    }
    if (undo)
        undo->CloseNew();
}

double RyG5UiInterface::_parameterStepOfMarkedPoint(
    RyGraphWidget* page, int i, double dx, double dy, double dParameter) const
{
    // A point on y = f(x) sits at its x and one on x = f(y) at its y, so
    // such a point steps along its curve by the key's own step; other
    // curves take their parameter step.
    const auto* point = static_cast<const RyMarkedPoint*>(page->markedPoints().at(i));
    // The index is tested against the functions because the point only names its function by
    // number. Points that are not on a function, or whose number fits none, keep the caller's
    // step.
    if (!point || point->kind != POI_ON_FUNCTION || point->functionIndex < 0
        || point->functionIndex >= page->functions().size())
        return dParameter;
    switch (page->functions().at(point->functionIndex).components.GetType()) {
    case FT_CARTESIAN:
        // Up and Down come with dx 0, so they give no step along such a curve; on an inverse one
        // the same holds for Left and Right.
        return dx;
    case FT_INVERSE:
        return dy;
    default:
        return dParameter;
    }
}

// Removes the selected annotations and overlays in one undo group, so that one undo brings them
// back together. The answer is true if either part removed something.
bool RyG5UiInterface::_deleteselectedoverlays(RyGraphWidget* page, RyUndo* undo)
{
    if (undo)
        undo->OpenNew();
    bool any = m_annotations && m_annotations->DeleteSelected(undo);
    // The page's deletion is the left operand, so it runs even when annotations have already been
    // deleted.
    any = page->DeleteSelection(undo) || any;
    if (undo)
        undo->CloseNew();
    // The stored index may now name a deleted annotation or another one that moved up in the list,
    // so it is dropped.
    m_pointedAnnotation = -1;
    page->SetAllChange(true);
    return any;
}

// A null set is replaced by an empty one, so that editors() has an object to refer to and callers
// test the single functions instead.
void RyG5UiInterface::setEditors(std::shared_ptr<const RyPageEditors> editors)
{
    m_editors = editors ? std::move(editors) : std::make_shared<const RyPageEditors>();
}

// The reference holds until setEditors replaces the set, which can destroy it. A function that may
// run a dialog should be copied out first, as _editFunctions does.
const RyPageEditors& RyG5UiInterface::editors() const
{
    return *m_editors;
}

// Stores page and undo stack before the call, because _editFunctions takes them from the members,
// as it must when a menu slot starts it.
bool RyG5UiInterface::EditFunctions(RyGraphWidget* page, RyUndo* undo, int)
{
    m_page = page;
    m_undo = undo;
    _editFunctions(QString());
    return true;
}

// Runs the function dialog and, if it is accepted, records the functions and the graph options as
// one undo group. movingFocus goes out even when there is nothing to run the dialog with;
// editedFunctions follows only after a dialog has run, accepted or not.
void RyG5UiInterface::_editFunctions(QString pageKey)
{
    emit movingFocus();
    const FunctionEditor editor = editors().functionEditor;
    if (!m_page || !m_undo || !editor)
        return;
    // Kept locally because events during the dialog can store another page in m_page, while
    // drawing must be switched on again for the page where it was switched off.
    RyGraphWidget* page = m_page;
    // Both copies hold the state from before the dialog; they belong to
    // this command until the undo stack takes them.
    auto* functionsRecord = new RyUndoEdit<QVector<RyFunction5>>(&page->functions());
    auto* optionsRecord = new RyUndoEdit<RyOptionGraph4>(&page->graphOptions());
    // Switched on again after both branches. A path that returned in between would leave the page
    // without drawing.
    page->setDrawingEnabled(false);

    if (editor(page, pageKey)) {
        m_undo->OpenNew();
        // A record the stack refuses (another mode open) stays ours.
        if (!m_undo->AddRec(functionsRecord))
            delete functionsRecord;
        if (!m_undo->AddRec(optionsRecord))
            delete optionsRecord;
        m_undo->CloseNew();
        page->space().refitRequested = true;
        page->SetAllChange(true);
    } else {
        // A cancelled dialog opens no undo group, so both records are still owned here and have to
        // be deleted.
        delete functionsRecord;
        delete optionsRecord;
    }

    page->setDrawingEnabled(true);
    emit editedFunctions();
}

namespace
{

// Slope-line sizes: the minor step divided by the ratio. The largest is the
// decimal nine threes, not one third.
constexpr double ExtraLargeSlopeRatio = 0.333333333;
constexpr double LargeSlopeRatio = 0.5;
constexpr double NormalSlopeRatio = 1.0;
constexpr double SmallSlopeRatio = 2.0;

// The tolerance makes up for the rounded constant: one third differs from 0.333333333 by about
// 3.3e-10, less than 1e-8, so a ratio of exactly one third counts as extra large too. Without
// options the answer is false.
bool slopeRatioIs(const RyOptionFunction4* options, double ratio)
{
    return options && std::abs(options->slopeRatio - ratio) <= 1e-8;
}

// A menu entry running `slot` of the controller; checkable entries show
// `checked`.
template <typename Slot>
void addEntry(QMenu& menu, const QString& text, RyG5UiInterface* controller, Slot slot,
    bool checkable = false, bool checked = false)
{
    QAction* action = menu.addAction(text);
    action->setCheckable(checkable);
    action->setChecked(checkable && checked);
    // The controller is the receiver, so Qt drops the connection by itself if the controller or
    // the action is destroyed.
    QObject::connect(action, &QAction::triggered, controller, slot);
}

} // namespace

// When the window has set no notice function, a beep takes its place and the text is not shown.
void RyG5UiInterface::_toolNotice(RyGraphWidget* page, const QString& text)
{
    if (const ToolNotice notice = editors().toolNotice)
        notice(page, text);
    else
        systemBeep(page);
}

// Annotations belong to this controller's list and are selected even without a page; the overlays
// need one.
void RyG5UiInterface::SelectAll(RyGraphWidget* page)
{
    if (m_annotations)
        m_annotations->SelectAll();
    if (!page)
        return;
    // Every kind the page holds: a Delete that follows must leave the page
    // empty of overlays.
    for (const RyOverlayKind kind : AllOverlayKinds)
        page->overlayList(kind).SelectAll();
}

// Offers three entries for whatever the tip shows, then more according to the type read from the
// tip's parameter text. The function index and the tip are stored before the menu runs, because
// the slots have no arguments to get them by.
void RyG5UiInterface::_loadpopupmenu(RyAnnotation tip, QPoint global)
{
    emit movingFocus();
    QMenu menu;
    m_menuFunction = tip.FunctionIndex;
    RyPointOfInterest poi;
    poi.LoadFromTipString(RyParameterString(tip.ParameterString));
    m_menuTip = tip;

    addEntry(menu, tr("Edit Properties..."), this, &RyG5UiInterface::_edit);
    addEntry(menu, tr("Add Annotation"), this, &RyG5UiInterface::_addAnnotation);
    addEntry(menu, tr("Add Blank Annotation"), this, &RyG5UiInterface::_addBlankAnnotation);

    const RyOptionFunction4* options = _menuFunctionOptions();
    // Reads a switch through its member pointer and takes a missing function for unchecked, so the
    // entries can be built without a test at each one.
    const auto flag = [options](bool RyOptionFunction4::*field) { return options && options->*field; };
    const auto sizeEntry = [&](const QString& text, void (RyG5UiInterface::*slot)(), double ratio) {
        addEntry(menu, text, this, slot, true, slopeRatioIs(options, ratio));
    };
    // These types need cases of their own. In the default branch they would be offered the
    // switches of whatever function index the tip carries.
    switch (poi.type) {
    case POI_INTERSECTION:
    case POI_HIT_TANGENT:
    case POI_HIT_MARKED_POINT:
    case POI_HIT_RULER:
    case POI_HIT_ARC_LENGTH:
        break;
    case POI_HIT_INTEGRAL:
        addEntry(menu, tr("Rotate Around x Axis"), this, &RyG5UiInterface::_xRotateIntegral);
        addEntry(menu, tr("Rotate Around y Axis"), this, &RyG5UiInterface::_yRotateIntegral);
        break;
    case POI_HIT_SOLID:
        addEntry(menu, tr("Remove Volume of Rotation"), this, &RyG5UiInterface::_stopRotateIntegral);
        break;
    case POI_ON_PARAMETRIC_FUNCTION:
        menu.addSeparator();
        addEntry(menu, tr("Domain Marks"), this, &RyG5UiInterface::FlipShowDomain, true,
            flag(&RyOptionFunction4::ShowHigh));
        addEntry(menu, tr("Draw Arrows"), this, &RyG5UiInterface::FlipDrawArrows, true,
            flag(&RyOptionFunction4::ShowFunctionArrows));
        menu.addSeparator();
        addEntry(menu, tr("Show Direction of Parameter"), this, &RyG5UiInterface::FlipShowParameterDirection,
            true, flag(&RyOptionFunction4::ShowParameterDirection));
        addEntry(menu, tr("Plot As Points"), this, &RyG5UiInterface::FlipPlotAsPoints, true,
            flag(&RyOptionFunction4::PlotAsPoints));
        break;
    case POI_SLOPE_FIELD:
        menu.addSeparator();
        // The check marks come from comparing ratios, not from an action group. The four ratios
        // lie much further apart than the tolerance, so at most one entry is checked, and none for
        // a ratio set to something else.
        sizeEntry(
            tr("Extra Large Slope Lines"), &RyG5UiInterface::setExtraLargeSlopeLines, ExtraLargeSlopeRatio);
        sizeEntry(tr("Large Slope Lines"), &RyG5UiInterface::setLargeSlopeLines, LargeSlopeRatio);
        sizeEntry(tr("Normal Slope Lines"), &RyG5UiInterface::setNormalSlopeLines, NormalSlopeRatio);
        sizeEntry(tr("Small Slope Lines"), &RyG5UiInterface::setSmallSlopeLines, SmallSlopeRatio);
        break;
    default:
        // Only functions that compiled get their switches.
        if (!m_page || m_menuFunction < 0 || m_menuFunction >= m_page->NumberFunctions() || !options)
            break;
        menu.addSeparator();
        addEntry(menu, tr("Domain Marks"), this, &RyG5UiInterface::FlipShowDomain, true,
            flag(&RyOptionFunction4::ShowHigh));
        addEntry(menu, tr("Vertical Asymptotes"), this, &RyG5UiInterface::FlipVAsym, true,
            flag(&RyOptionFunction4::VAsym));
        addEntry(menu, tr("Other Asymptotes"), this, &RyG5UiInterface::FlipHAsym, true,
            flag(&RyOptionFunction4::HAsym));
        addEntry(menu, tr("Draw Arrows"), this, &RyG5UiInterface::FlipDrawArrows, true,
            flag(&RyOptionFunction4::ShowFunctionArrows));
        menu.addSeparator();
        addEntry(menu, tr("1st Derivative"), this, &RyG5UiInterface::Flip1stDerivative, true,
            flag(&RyOptionFunction4::ShowDerivative));
        addEntry(menu, tr("2nd Derivative"), this, &RyG5UiInterface::Flip2ndDerivative, true,
            flag(&RyOptionFunction4::ShowSecondDerivative));
        addEntry(menu, tr("Plot As Points"), this, &RyG5UiInterface::FlipPlotAsPoints, true,
            flag(&RyOptionFunction4::PlotAsPoints));
        break;
    }
    _runMenu(menu, global);
}

// Stores the same state as the 2D menu, since its entries run the same slots. The entries that
// depend on the type are left out.
void RyG5UiInterface::_load3Dpopupmenu(RyAnnotation tip, QPoint global)
{
    emit movingFocus();
    m_menuFunction = tip.FunctionIndex;
    m_menuTip = tip;
    QMenu menu;
    addEntry(menu, tr("Edit Properties..."), this, &RyG5UiInterface::_edit);
    addEntry(menu, tr("Add Annotation"), this, &RyG5UiInterface::_addAnnotation);
    addEntry(menu, tr("Add Blank Annotation"), this, &RyG5UiInterface::_addBlankAnnotation);
    _runMenu(menu, global);
}

// No tip is stored here: the slots work on the page's current table, which the right release has
// just looked up. The edit entry does not go through _edit, which would follow the tip stored for
// an earlier menu.
void RyG5UiInterface::_loadtablemenu(QPoint global)
{
    QMenu menu;
    addEntry(menu, tr("Edit Table Properties..."), this, &RyG5UiInterface::_editTable);
    addEntry(menu, tr("Copy Data to Clipboard"), this, &RyG5UiInterface::_copyTableToClipboard);
    addEntry(menu, tr("Change Orientation"), this, &RyG5UiInterface::_flipTableOrientation);
    _runMenu(menu, global);
}

// The menu is a local variable of the caller. A runner must be finished with it when it returns
// and must not keep the reference.
void RyG5UiInterface::_runMenu(QMenu& menu, QPoint global)
{
    const MenuRunner runner = editors().menuRunner;
    if (runner)
        runner(menu, global);
    else
        menu.exec(global);
}

// Edits the annotation last pointed at. If the list, the options, the undo stack or the editor is
// missing, nothing happens beyond the focus signal.
void RyG5UiInterface::_editannotation(RyUndo* undo, RyOptionsAnnotation* annotationOptions)
{
    emit movingFocus();
    if (!m_annotations || !annotationOptions || !undo || !editors().annotationEditor)
        return;
    RyAnnotation* annotation = m_annotations->at(m_pointedAnnotation);
    if (!annotation)
        return;
    // The group stays open while the editor runs and is closed whether it
    // was accepted or not: a cancelled edit leaves a group whose record
    // restores nothing.
    undo->OpenNew();
    // Made before the editor opens, so that it holds the annotation from before the edit.
    auto* record = new RyUndoEdit<RyAnnotation>(annotation);
    m_annotations->Edit(m_pointedAnnotation, annotationOptions, editors().annotationEditor);
    if (!undo->AddRec(record))
        delete record;
    undo->CloseNew();
}

// Looks up the overlay named in the stored tip and makes it the page's current one, which is where
// _editOverlay reads it. The id comes out of a text and is tested against the list's length. Null
// means that the tip names no overlay that exists. The caller must have tested m_page.
const RyOverlayKindRow* RyG5UiInterface::_menuTipOverlay()
{
    RyPointOfInterest named;
    named.LoadFromTipString(RyParameterString(m_menuTip.ParameterString));
    const RyOverlayKindRow* row = overlayKindOfTip(named.type);
    if (!row || named.id < 0 || named.id >= row->list(*m_page).count())
        return nullptr;
    m_page->*row->current = named.id;
    return row;
}

// Goes from the precise to the general: the overlay named by a visible tip, then the first current
// one in EditOrder, then the function editor. A current table that neither step took up keeps the
// function editor from opening.
void RyG5UiInterface::_edit()
{
    emit movingFocus();
    if (!m_page)
        return;
    // The overlay the menu's tip names, even where an overlay of a kind
    // edited before it lies under the pointer too.
    if (const RyOverlayKindRow* row = m_menuTip.Visible ? _menuTipOverlay() : nullptr)
        _editOverlay(row->kind);
    else if (const RyOverlayKindRow* row = firstPicked(m_page, EditOrder))
        _editOverlay(row->kind);
    else if (m_page->currentTableOfValues == -1)
        _editFunctions(QString());
}

void RyG5UiInterface::_editTable()
{
    _editTableOfValues();
}

// The typed edit methods below all end here and only fix the kind. The overlay is the one at the
// page's current index for that kind, so that index has to be set beforehand.
bool RyG5UiInterface::_editOverlay(RyOverlayKind kind)
{
    if (!m_page)
        return false;
    const RyOverlayKindRow& row = overlayKind(kind);
    // A copy: the dialog may run code that changes the window's editors.
    const OverlayEditor editor = editors().overlayEditor(kind);
    return row.edit(m_page, m_undo, editor, row.list(*m_page).at(m_page->currentOverlay(kind)));
}

bool RyG5UiInterface::_editintegral()
{
    return _editOverlay(RyOverlayKind::Integral);
}

bool RyG5UiInterface::_editderivative()
{
    return _editOverlay(RyOverlayKind::Tangent);
}

bool RyG5UiInterface::_editpoint()
{
    return _editOverlay(RyOverlayKind::MarkedPoint);
}

bool RyG5UiInterface::_editTableOfValues()
{
    return _editOverlay(RyOverlayKind::TableOfValues);
}

bool RyG5UiInterface::_editarclength()
{
    return _editOverlay(RyOverlayKind::ArcLength);
}

bool RyG5UiInterface::_editruler()
{
    return _editOverlay(RyOverlayKind::Ruler);
}

// Takes its content from the tip stored when the menu opened, not from what lies under the pointer
// now. The new annotation is handed over to _appendAnnotation, which decides who owns it.
void RyG5UiInterface::_addAnnotation()
{
    if (!m_page)
        return;
    auto* annotation = new RyAnnotation(&m_page->annotationOptions());
    RyAnnotation::copyInformation(*annotation, m_menuTip);
    _appendAnnotation(annotation);
}

// Makes an annotation with no anchor, laid out where the tip was or at the click. It keeps the
// plane point and pixel of the right release, stored before the menu opened.
void RyG5UiInterface::_addBlankAnnotation()
{
    if (!m_page)
        return;
    auto* annotation = new RyAnnotation(&m_page->annotationOptions());
    annotation->AnchorPoint = m_rightClickPosition;
    annotation->Anchor = QPointF(m_rightClickAnchor);
    // The box stays where it was laid out: the tip's box while the tip was
    // drawn (Rect is in the zoomed units of its last drawing), else the
    // options' offset from the click.
    annotation->Rect = m_menuTip.Rect;
    if (!m_menuTip.Rect.isEmpty()) {
        const double zoom = m_menuTip.Zoom > 0 ? m_menuTip.Zoom : 1.0;
        // Divided by the zoom the tip was drawn with, to get back to unzoomed units: a box whose
        // left edge was drawn at 300 at zoom 1.5 gets an offset of 200.
        annotation->Offset = RyVector(m_menuTip.Rect.left() / zoom, m_menuTip.Rect.top() / zoom);
        annotation->Options.MoveWithPoint = false;
    } else
        annotation->SetMoveWithPoint(false);
    annotation->Options.AnchorType = NoAnchor;
    annotation->Anchored = false;
    annotation->Visible = true;
    annotation->setFromPlainText(tr("Right Click to Edit"));
    _appendAnnotation(annotation);
}

// Takes over `annotation`. With a list it goes there; without one it is offered by signal and
// deleted right after, so a receiver has to take a copy and must not keep a reference.
void RyG5UiInterface::_appendAnnotation(RyAnnotation* annotation)
{
    if (!m_annotations) {
        emit addAnnotation(*annotation);
        delete annotation;
        return;
    }
    // Only the undo record depends on the stack and on OpenNew answering 0. The annotation is
    // added to the list in either case.
    if (m_undo && m_undo->OpenNew() == 0) {
        auto* record = new RyUndoCreate<RyAnnotation, RyAnnotationList>(m_annotations, annotation);
        if (!m_undo->AddRec(record))
            delete record;
        m_undo->CloseNew();
    }
    // The new annotation becomes the pointed one but ends up unselected, since the selection is
    // cleared after the insertion.
    m_pointedAnnotation = m_annotations->push_back(annotation);
    m_annotations->ClearSelection();
}

// Sets the rotation of the current integral: 1 about the x axis, 2 about the y axis, 0 for none.
// The record is made before the value changes, so that an undo finds the old one.
void RyG5UiInterface::_rotateIntegral(int rotation)
{
    if (!m_page)
        return;
    auto* integral = static_cast<RyIntegralFunction*>(m_page->integrals().at(m_page->currentIntegral));
    if (!integral)
        return;
    if (m_undo)
        m_undo->OpenNew();
    auto* record = new RyUndoEdit<RyIntegralFunction>(integral);
    integral->rotation = rotation;
    if (!m_undo || !m_undo->AddRec(record))
        delete record;
    if (m_undo)
        m_undo->CloseNew();
    m_page->SetAllChange(true);
    if (rotation == 1)
        qCDebug(ryDebug) << "RyG5UiInterface::_xRotateIntegral()";
    // The solid is built at once.
    m_page->ForceRegenerate();
    emit forceUpdate();
    emit editedFunctions();
}

void RyG5UiInterface::_xRotateIntegral()
{
    _rotateIntegral(1);
}

void RyG5UiInterface::_yRotateIntegral()
{
    _rotateIntegral(2);
}

void RyG5UiInterface::_stopRotateIntegral()
{
    _rotateIntegral(0);
}

void RyG5UiInterface::_copyTableToClipboard()
{
    if (m_page)
        m_page->tablesOfValues().CopyToClipboard(m_page->currentTableOfValues);
}

// The change is passed to recordChange as a function, like a move in _moveselection, so that the
// table can be recorded as it was before.
void RyG5UiInterface::_flipTableOrientation()
{
    if (!m_page)
        return;
    RyTableOfValuesList& list = m_page->tablesOfValues();
    const int i = m_page->currentTableOfValues;
    if (m_undo)
        m_undo->OpenNew();
    overlayKind(RyOverlayKind::TableOfValues).recordChange(list, i, m_undo, [&] {
        list.ChangeOrientation(i);
    });
    if (m_undo)
        m_undo->CloseNew();
}

void RyG5UiInterface::_unallocatedslot() { }

// Null when the stored index names no function. The slots ask again when an entry is chosen, since
// the functions may have changed after the menu was built. The pointer leads into the page's
// function vector and must not be kept across a change of that vector.
RyOptionFunction4* RyG5UiInterface::_menuFunctionOptions() const
{
    if (!m_page || m_menuFunction < 0 || m_menuFunction >= m_page->functions().size())
        return nullptr;
    return &m_page->functions()[m_menuFunction].options;
}

namespace
{

// One field of function `function`'s options and the value to write.
template <typename Value> struct FieldWrite {
    Value RyOptionFunction4::*field;
    Value value;
};

// One undo group writing the fields in order, each with its record; the
// page's overlay change flag goes up.
template <typename Value>
void writeFunctionFields(
    RyGraphWidget* page, RyUndo* undo, int function, std::initializer_list<FieldWrite<Value>> writes)
{
    RyOptionFunction4& options = page->functions()[function].options;
    if (undo)
        undo->OpenNew();
    for (const FieldWrite<Value>& write : writes) {
        // Made before the write to the same field, so that the old value is still there to be
        // recorded. It is given the function's index and not an address, which would change if the
        // vector moved its contents.
        auto* record = new RyUndoFunctionField<Value>(page, function, write.field);
        options.*write.field = write.value;
        if (!undo || !undo->AddRec(record))
            delete record;
    }
    page->setDisplayChange(true);
    if (undo)
        undo->CloseNew();
}

} // namespace

// The opposite is taken of the value at the moment of the choice, not of the check mark shown in
// the menu. If the function is gone, nothing is written.
void RyG5UiInterface::_flipFunctionField(bool RyOptionFunction4::*field)
{
    if (const RyOptionFunction4* options = _menuFunctionOptions())
        writeFunctionFields<bool>(m_page, m_undo, m_menuFunction, { { field, !(options->*field) } });
}

// The new ratio is not compared with the old one, so choosing the size in use still writes it and
// makes a record.
void RyG5UiInterface::_setSlopeRatio(double ratio)
{
    if (_menuFunctionOptions())
        writeFunctionFields<double>(
            m_page, m_undo, m_menuFunction, { { &RyOptionFunction4::slopeRatio, ratio } });
}

// This and the switches that follow are menu slots: each names its field, and the function is the
// one stored when the menu opened.
void RyG5UiInterface::Flip1stDerivative()
{
    _flipFunctionField(&RyOptionFunction4::ShowDerivative);
}

void RyG5UiInterface::Flip2ndDerivative()
{
    _flipFunctionField(&RyOptionFunction4::ShowSecondDerivative);
}

void RyG5UiInterface::FlipPlotAsPoints()
{
    _flipFunctionField(&RyOptionFunction4::PlotAsPoints);
}

void RyG5UiInterface::FlipShowParameterDirection()
{
    _flipFunctionField(&RyOptionFunction4::ShowParameterDirection);
}

void RyG5UiInterface::FlipHAsym()
{
    _flipFunctionField(&RyOptionFunction4::HAsym);
}

void RyG5UiInterface::FlipVAsym()
{
    _flipFunctionField(&RyOptionFunction4::VAsym);
}

void RyG5UiInterface::FlipDrawArrows()
{
    _flipFunctionField(&RyOptionFunction4::ShowFunctionArrows);
}

void RyG5UiInterface::FlipShowDomain()
{
    const RyOptionFunction4* options = _menuFunctionOptions();
    if (!options)
        return;
    // Both ends together: off when both are on, else both on.
    const bool on = !(options->ShowLow && options->ShowHigh);
    // Both fields go into one call and so into one undo group, so that a single undo brings back
    // both ends.
    writeFunctionFields<bool>(m_page, m_undo, m_menuFunction,
        { { &RyOptionFunction4::ShowLow, on }, { &RyOptionFunction4::ShowHigh, on } });
}

// The size slots use the same constants that _loadpopupmenu compares with, so the size chosen here
// is the one shown checked in the next menu.
void RyG5UiInterface::setExtraLargeSlopeLines()
{
    _setSlopeRatio(ExtraLargeSlopeRatio);
}

void RyG5UiInterface::setLargeSlopeLines()
{
    _setSlopeRatio(LargeSlopeRatio);
}

void RyG5UiInterface::setNormalSlopeLines()
{
    _setSlopeRatio(NormalSlopeRatio);
}

void RyG5UiInterface::setSmallSlopeLines()
{
    _setSlopeRatio(SmallSlopeRatio);
}

// The four methods from here on leave the drawing to the tool that holds the provisional shape and
// return its answer. They do not look at the current mode.
bool RyG5UiInterface::DrawTempIntegral(QPainter* painter)
{
    return m_integralTool.drawProvisional(painter);
}

bool RyG5UiInterface::DrawTempRuler(QPainter* painter)
{
    return m_rulerTool.drawProvisional(painter);
}

bool RyG5UiInterface::DrawTempArc(QPainter* painter)
{
    return m_arcLengthTool.drawProvisional(painter);
}

bool RyG5UiInterface::DrawTempDertivative(QPainter* painter)
{
    return m_tangentTool.drawProvisional(painter);
}

// The answer tells whether a band is active, not whether it was painted: it is true even without a
// painter or while selection marks are hidden.
bool RyG5UiInterface::DrawSelectRect(QPainter* painter)
{
    if (!m_bandActive)
        return false;
    if (painter && selectionMarksShown()) {
        // Saved and restored around the band, so that its pen and brush do not carry over to what
        // is painted next.
        painter->save();
        painter->setPen(QPen(QColor(0, 128, 0, 128), 1, Qt::SolidLine));
        painter->setBrush(QColor(100, 255, 100, 50));
        // The band runs from the press to the pointer and may point up or to the left, so its
        // corners are put in order before drawing.
        painter->drawRect(band().normalized());
        painter->restore();
    }
    return true;
}
