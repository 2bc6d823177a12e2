// The input controller's tools: what a press, a drag and a release do in
// each tool mode, and the creation tools' provisional overlays.

#include "canvas/RyInputTools.h"

#include "annotation/RyAnnotation.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/PlatformServices.h"
#include "core/RyParameterString.h"
#include "function/RyFunction5.h"
#include "function/RyFunctionType.h"
#include "overlays/CurveMeasures.h"
#include "overlays/RyArcLengthList.h"
#include "overlays/RyGraphRulerList.h"
#include "plot/RyPointOfInterest.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

bool isOneOf(qint32 kind, std::initializer_list<qint32> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The points of interest on a curve that the tools snap to: intercepts,
// extrema, inflections, crossings and any point on the curve. The tangent
// snaps to them at the press; the integral, the arc length and the ruler's
// finish at the release.
const std::initializer_list<qint32> curvePointKinds
    = { POI_Y_INTERCEPT, POI_X_INTERCEPT, POI_HORIZONTAL_INFLECTION, POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM,
          POI_INTERSECTION, POI_INFLECTION, POI_ON_FUNCTION };
// The points of a curve the integral, tangent and curve-length tools start
// from at a press: the points above, those of a curve x = f(y) that answer
// them (its turning points, vertical inflections and x intercepts), the
// ends of its domain, its point at its variable's value and a sample of a
// curve plotted as points. Every other point of interest of a curve lies
// off it (a pole, a hole, an asymptote, a point of a derivative's curve).
const std::initializer_list<qint32> pressPointKinds = { POI_Y_INTERCEPT, POI_X_INTERCEPT, POI_HORIZONTAL,
    POI_HORIZONTAL_INFLECTION, POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM, POI_INTERSECTION, POI_TURNING_POINT,
    POI_VERTICAL_INFLECTION, POI_X_INTERCEPT_OF_X_CURVE, POI_INFLECTION, POI_POINT, POI_DOMAIN_START,
    POI_DOMAIN_END, POI_ON_FUNCTION, POI_VARIABLE_VALUE };
// The hit records of overlays: a press on one picks it, and says nothing.
const std::initializer_list<qint32> overlayHitKinds = { POI_HIT_TANGENT, POI_HIT_INTEGRAL,
    POI_HIT_MARKED_POINT, POI_HIT_RULER, POI_HIT_ARC_LENGTH, POI_HIT_SOLID };
// The ruler's start also attaches to a point on a parametric curve.
const std::initializer_list<qint32> rulerPressKinds
    = { POI_Y_INTERCEPT, POI_X_INTERCEPT, POI_HORIZONTAL_INFLECTION, POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM,
          POI_INTERSECTION, POI_INFLECTION, POI_ON_FUNCTION, POI_ON_PARAMETRIC_FUNCTION };
// The marked point and the table of values, at the release: no crossings
// (they belong to one function), points on parametric curves too.
const std::initializer_list<qint32> oneCurvePointKinds
    = { POI_Y_INTERCEPT, POI_X_INTERCEPT, POI_HORIZONTAL_INFLECTION, POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM,
          POI_INFLECTION, POI_ON_FUNCTION, POI_ON_PARAMETRIC_FUNCTION };

// Whether `index` names a function of the page; tip strings are never
// trusted to.
bool namesFunction(const RyGraphWidget* page, int index)
{
    return index >= 0 && index < page->functions().size();
}

// Whether function `index` of the page takes `measure`.
bool usableFunction(const RyGraphWidget* page, int index, RyCurveMeasure measure)
{
    return namesFunction(page, index) && takesMeasure(measure, page->functions().at(index));
}

// What a press of the integral, tangent or curve-length tool finds under
// the hover tip: the one answer every such press asks.
struct TipCurve {
    // The page's function the tool starts on, -1 for none; at a crossing of
    // two curves that both take the measure, `second` the other.
    int function = -1;
    int second = -1;
    // Whether the tip names a curve that takes no such measure.
    bool curveRefused = false;
    // Why the press makes nothing on the curve the tip names; empty where
    // it names none (a hit of an overlay, a point of the plane) or the tool
    // starts on one.
    QString refusal;
};

TipCurve curveUnderTip(const RyGraphWidget* page, const RyPointOfInterest& poi, RyCurveMeasure measure)
{
    TipCurve found;
    if (!namesFunction(page, poi.fn) || isOneOf(poi.type, overlayHitKinds))
        return found;
    const bool first = usableFunction(page, poi.fn, measure);
    const bool second = poi.type == POI_INTERSECTION && usableFunction(page, poi.fn2, measure);
    if (!first && !second) {
        found.curveRefused = true;
        found.refusal = noMeasureReason(measure);
    } else if (!isOneOf(poi.type, pressPointKinds)) {
        found.refusal = offCurveReason(measure);
    } else {
        found.function = first ? poi.fn : poi.fn2;
        found.second = first && second ? poi.fn2 : -1;
    }
    return found;
}

// The variable of function `index`'s curve at plane point p, by which its
// arc lengths are bounded: y of a curve x = f(y), else x.
double curveVariableAt(const RyGraphWidget* page, int index, RyPoint p)
{
    return namesFunction(page, index) && page->functions().at(index).isWrittenInY() ? p.y : p.x;
}

// Where `integral` (its functions set) is bounded at plane point p: along
// the variable it runs along, y for a curve x = f(y), else x.
double integralBoundAt(const RyGraphWidget* page, const RyIntegralFunction& integral, RyPoint p)
{
    const auto function
        = [page](int index) { return namesFunction(page, index) ? &page->functions().at(index) : nullptr; };
    const RyFunction5* second = integral.betweenFunctions ? function(integral.secondIndex) : nullptr;
    return RyIntegralFunction::runsAlongY(function(integral.functionIndex), second) ? p.y : p.x;
}

// The point of interest the shown hover tip names; false while the tip is
// hidden.
bool tipPoint(const RyAnnotation& tip, RyPointOfInterest& poi)
{
    if (!tip.Visible)
        return false;
    poi.LoadFromTipString(RyParameterString(tip.ParameterString));
    return true;
}

// Numbers the tools write into overlay texts: 6 places, trailing zeros
// dropped.
QString text(double value)
{
    return RyC(value, -1);
}

} // namespace

bool isCurvePointKind(qint32 kind)
{
    return isOneOf(kind, curvePointKinds);
}

bool RyInputTool::press(RyGraphWidget*, const RyAnnotation&, bool)
{
    m_controller._startBand();
    return false;
}

void RyInputTool::_sayWhyNothingWasMade(RyGraphWidget* page)
{
    if (m_refusal.isEmpty())
        return;
    const QString text = m_refusal;
    m_refusal.clear();
    m_controller._toolNotice(page, text);
}

bool RyInputTool::_drawProvisional(RyGraphOverlay& overlay, bool visible, QPainter* painter)
{
    if (!visible)
        return false;
    if (RyGraphWidget* page = m_controller.m_page; painter && page)
        overlay.Draw(painter, &page->plane(), page->constants(), 1.0, true, false);
    return true;
}

bool RySelectTool::press(RyGraphWidget* page, const RyAnnotation&, bool selected)
{
    // Within a quarter of a major step of an axis the press grabs the axes
    // instead of starting a band.
    const RyPoint snapped = page->plane().ToGrid(m_controller.m_pressPoint.graphPosition, 2);
    if (!selected && (snapped.x == 0 || snapped.y == 0)) {
        m_controller.m_axisGrabbed = true;
        return true;
    }
    m_controller._startBand();
    return true;
}

bool RySelectTool::_releaseGrabbedAxes(const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo)
{
    if (!m_controller.m_axisGrabbed)
        return false;
    m_controller._moveaxes(page, undo, point, m_controller.m_pressPoint);
    m_controller.m_axisGrabbed = false;
    return true;
}

bool RySelectTool::release(
    const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation&)
{
    if (m_controller._selectOnRelease(page) || _releaseGrabbedAxes(point, page, undo))
        return true;
    return m_controller.m_bandActive && m_controller._selectrect(page);
}

bool RyZoomTool::release(
    const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation&)
{
    if (m_controller._selectOnRelease(page))
        return false;
    if (!_releaseGrabbedAxes(point, page, undo))
        m_controller._zoomin(page, undo, false);
    return true;
}

bool RyIntegralTool::follow(RyGraphWidget* page)
{
    // The upper bound follows the pointer unsnapped.
    if (!m_provisional.HasFunction())
        return false;
    m_provisional.toText
        = text(integralBoundAt(page, m_provisional, m_controller.m_currentPoint.graphPosition));
    m_provisional.RegeneratePoints(page, nullptr);
    m_visible = true;
    return true;
}

bool RyIntegralTool::release3D(RyGraphWidget* page, const RyAnnotation& tip)
{
    if (tip.Visible) {
        // Only a solid of revolution under the tip is picked.
        if (tip.ObjectType == 38) {
            page->FindIntegral(m_controller.m_pressPoint);
            m_controller._selectOnRelease(page);
        }
        m_visible = false;
        return false;
    }
    m_controller._selectOnRelease(page);
    return false;
}

bool RyTangentTool::follow(RyGraphWidget* page)
{
    // A secant from the touching point to the pointer's x.
    if (!m_provisional.HasFunction())
        return false;
    m_provisional.deltaText
        = text(m_controller.m_currentPoint.graphPosition.x - m_provisional.touchingPoint.x);
    m_provisional.kind = 1;
    m_provisional.RegeneratePoints(page, nullptr);
    m_visible = true;
    return true;
}

bool RyArcLengthTool::follow(RyGraphWidget* page)
{
    // The stop follows the pointer at fifths of the step.
    if (!m_provisional.HasFunction())
        return false;
    m_provisional.stopText = text(curveVariableAt(page, m_provisional.functionIndex,
        page->plane().ToGrid(m_controller.m_currentPoint.graphPosition, 5)));
    m_provisional.RegeneratePoints(page, nullptr);
    m_visible = true;
    return true;
}

bool RyRulerTool::follow(RyGraphWidget* page)
{
    // The finish follows the pointer unsnapped.
    if (m_provisional.startXText.isEmpty())
        return false;
    m_provisional.finishXText = text(m_controller.m_currentPoint.graphPosition.x);
    m_provisional.finishYText = text(m_controller.m_currentPoint.graphPosition.y);
    m_provisional.RegeneratePoints(page, nullptr);
    m_visible = true;
    return true;
}

void RyRulerTool::dropProvisional()
{
    m_provisional.Clear();
    m_provisional.startXText.clear();
    m_provisional.startYText.clear();
}

bool RyIntegralTool::press(RyGraphWidget* page, const RyAnnotation& tip, bool)
{
    RyIntegralFunction& integral = m_provisional;
    integral.Clear();
    RyPointOfInterest poi;
    const TipCurve found
        = tipPoint(tip, poi) ? curveUnderTip(page, poi, RyCurveMeasure::Integral) : TipCurve();
    // A press that makes nothing says why at the release; a page of one
    // function integrates it from the pointer instead, unless the press
    // was on a curve of a kind the tool does not take.
    const bool fromPointer = found.function < 0 && !found.curveRefused && page->functions().size() == 1
        && usableFunction(page, 0, RyCurveMeasure::Integral);
    m_refusal = fromPointer ? QString() : found.refusal;
    if (found.function >= 0) {
        integral.functionIndex = found.function;
        integral.secondIndex = found.second;
        integral.betweenFunctions = found.second >= 0;
        integral.fromText = text(integralBoundAt(page, integral, poi.point));
    } else if (fromPointer) {
        // Snapped to tenths of the step.
        integral.functionIndex = 0;
        integral.secondIndex = -1;
        integral.fromText = text(integralBoundAt(
            page, integral, page->plane().ToGrid(m_controller.m_pressPoint.graphPosition, 10)));
    }
    integral.toText = integral.fromText;
    return true;
}

bool RyIntegralTool::release(
    const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip)
{
    RyIntegralFunction& integral = m_provisional;
    const auto takePageOptions = [&] {
        const RyOptionIntegral& options = page->graphOptions().integralOptions;
        integral.brush = options.brush;
        integral.pen = options.pen;
        integral.showArea = options.showArea;
        integral.renderType = options.renderType;
        integral.divisions = options.divisions;
    };
    RyPointOfInterest poi;
    if (tipPoint(tip, poi)) {
        if (isOneOf(poi.type, curvePointKinds))
            integral.toText = text(integralBoundAt(page, integral, poi.point));
        else if (poi.type == POI_HIT_INTEGRAL) {
            page->FindIntegral(m_controller.m_pressPoint);
            m_controller._selectOnRelease(page);
        }
        const bool hadFunction = integral.HasFunction();
        if (hadFunction) {
            takePageOptions();
            m_controller._addintegral(page, undo, integral);
        }
        m_visible = false;
        _sayWhyNothingWasMade(page);
        return hadFunction;
    }
    if (!integral.HasFunction()) {
        m_controller._selectOnRelease(page);
        _sayWhyNothingWasMade(page);
        return false;
    }
    integral.toText = text(integralBoundAt(page, integral, page->plane().ToGrid(point.graphPosition, 5)));
    takePageOptions();
    m_controller._addintegral(page, undo, integral);
    m_visible = false;
    m_controller._selectOnRelease(page);
    return true;
}

bool RyTangentTool::press(RyGraphWidget* page, const RyAnnotation& tip, bool)
{
    RyTangentLine& tangent = m_provisional;
    tangent.functionIndex = -1;
    m_visible = false;
    m_refusal.clear();
    RyPointOfInterest poi;
    if (!tipPoint(tip, poi)) {
        m_controller._startBand();
        return true;
    }
    tangent.kind = 0;
    tangent.tangentPen = page->graphOptions().derivativeOptions.pen;
    tangent.normalPen = tangent.tangentPen;
    // A press that makes nothing says why at the release.
    const TipCurve found = curveUnderTip(page, poi, RyCurveMeasure::Tangent);
    m_refusal = found.refusal;
    if (found.function < 0)
        return true;
    tangent.functionIndex = found.function;
    tangent.function = &page->functions()[found.function];
    if (poi.type == POI_ON_FUNCTION && tangent.function->components.GetType() == FT_RELATION
        && _touchAtGridPoint(page, poi))
        return true;
    if (poi.type == POI_ON_FUNCTION && _touchWhereBranchesMeet(page, poi))
        return true;
    tangent.xText = text(poi.point.x);
    tangent.touchingPoint = poi.point;
    tangent.RegeneratePoints(page, nullptr);
    return true;
}

bool RyTangentTool::_touchAtGridPoint(RyGraphWidget* page, const RyPointOfInterest& poi)
{
    // As the hover snaps a press on a curve y = f(x): the x of the press to
    // the tenth of the step, where the curve passes within the pointer's
    // reach. The relation's point there is the one nearest the height of
    // the trace's sample the tip named.
    RyTangentLine& tangent = m_provisional;
    const RyPlane5& plane = page->plane();
    const double x = plane.ToGrid(m_controller.m_pressPoint.graphPosition, 10).x;
    tangent.xText = text(x);
    tangent.touchingPoint = RyPoint(x, poi.point.y);
    tangent.RegeneratePoints(page, nullptr);
    const QPointF touching = plane.S(tangent.touchingPoint).toQPointF();
    const QPointF pressed(m_controller.m_pressPoint.pixelPosition);
    return HasValue(tangent.touchingPoint.y)
        && std::hypot(touching.x() - pressed.x(), touching.y() - pressed.y()) < DerivSensitivity;
}

bool RyTangentTool::_touchWhereBranchesMeet(RyGraphWidget* page, const RyPointOfInterest& poi)
{
    RyTangentLine& tangent = m_provisional;
    const RyFunction5& curve = *tangent.function;
    if (curve.components.GetType() != FT_CARTESIAN || curve.execArrays.size() < 2)
        return false;
    const auto hasValue = [&curve](double x) {
        for (int i = 0; i < curve.execArrays.size(); ++i)
            if (HasValue(curve.FoxOf(i, x, SoftUndefinedNumber).y))
                return true;
        return false;
    };
    if (!hasValue(poi.point.x))
        return false;
    // From the sample pressed toward either side within twice the pointer's
    // reach along x: where the branches end there, the last double with a
    // value of one of them.
    const RyPlane5& plane = page->plane();
    const QPointF pressed(m_controller.m_pressPoint.pixelPosition);
    const double reach = 2 * std::abs(plane.L(pressed + QPointF(DerivSensitivity, 0)).x - plane.L(pressed).x);
    for (const double side : { -1.0, 1.0 }) {
        double inside = poi.point.x;
        double outside = inside + side * reach;
        if (hasValue(outside))
            continue;
        for (double middle = inside + (outside - inside) / 2; middle != inside && middle != outside;
             middle = inside + (outside - inside) / 2)
            (hasValue(middle) ? inside : outside) = middle;
        tangent.xText = text(inside);
        tangent.touchingPoint = RyPoint(inside, poi.point.y);
        tangent.RegeneratePoints(page, nullptr);
        const QPointF touching = plane.S(tangent.touchingPoint).toQPointF();
        if (tangent.valid && tangent.vertical
            && std::hypot(touching.x() - pressed.x(), touching.y() - pressed.y()) < DerivSensitivity)
            return true;
    }
    return false;
}

bool RyTangentTool::release(const RyAllFormatPoint&, RyGraphWidget* page, RyUndo* undo, const RyAnnotation&)
{
    // A tangent with no line to draw where it was asked for is not made:
    // the window says why.
    if (m_provisional.HasFunction() && !m_provisional.valid) {
        m_refusal = m_provisional.noLineReason();
        m_provisional.functionIndex = -1;
        m_visible = false;
        _sayWhyNothingWasMade(page);
        return true;
    }
    if (m_provisional.HasFunction()) {
        if (!m_controller._addderivative(page, undo, m_provisional))
            systemBeep(page);
        m_visible = false;
        return true;
    }
    page->FindDerivative(m_controller.m_pressPoint);
    m_controller._selectOnRelease(page);
    _sayWhyNothingWasMade(page);
    return true;
}

bool RyMarkedPointTool::release(
    const RyAllFormatPoint&, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip)
{
    RyMarkedPoint& point = m_provisional;
    const auto takePageOptions = [&] {
        const RyOptionMarkedPoint& options = page->graphOptions().markedPointOptions;
        point.options.style = options.style;
        point.options.size = options.size;
        point.options.color = options.color;
        point.options.showConstruction = options.showConstruction;
    };
    RyPointOfInterest poi;
    if (!tipPoint(tip, poi)) {
        page->FindMarkedPoint(m_controller.m_pressPoint);
        if (m_controller._selectOnRelease(page))
            return true;
        // A free point on the grid, at fifths of the step.
        const RyPoint snapped = page->plane().ToGrid(m_controller.m_pressPoint.graphPosition, 5);
        point.functionIndex = -1;
        point.function = nullptr;
        point.kind = 0;
        point.onSlopeField = false;
        point.xText = text(snapped.x);
        point.yText = text(snapped.y);
        takePageOptions();
        if (!m_controller._addmarkedpoint(page, undo, point))
            systemBeep(page);
        return true;
    }
    point.onSlopeField = false;
    const bool snaps = isOneOf(poi.type, oneCurvePointKinds) || poi.type == POI_SLOPE_FIELD;
    if (!snaps || !namesFunction(page, poi.fn)) {
        m_controller._selectOnRelease(page);
        return true;
    }
    point.onSlopeField = poi.type == POI_SLOPE_FIELD;
    point.functionIndex = poi.fn;
    point.kind = poi.type;
    point.function = &page->functions()[poi.fn];
    point.parameter = poi.parameter;
    point.xText = text(poi.point.x);
    point.yText = text(poi.point.y);
    takePageOptions();
    if (!m_controller._addmarkedpoint(page, undo, point))
        systemBeep(page);
    return true;
}

bool RyTableOfValuesTool::release(
    const RyAllFormatPoint&, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip)
{
    RyPointOfInterest poi;
    if (!tipPoint(tip, poi)) {
        page->FindTableOfValues(m_controller.m_pressPoint);
        m_controller._selectOnRelease(page);
        return true;
    }
    if (!isOneOf(poi.type, oneCurvePointKinds) || !namesFunction(page, poi.fn)) {
        m_controller._selectOnRelease(page);
        return false;
    }
    // The table stays where it was clicked, in page pixels; the anchor
    // keeps the plane point at fifths of the step.
    RyTableOfValues& table = m_provisional;
    table.functionIndex = poi.fn;
    table.origin = m_controller.m_pressPoint.pixelPosition;
    table.anchor = page->plane().ToGrid(m_controller.m_pressPoint.graphPosition, 5);
    table.options = page->graphOptions().tableOfValuesOptions;
    table.SetColor(page->functions().at(poi.fn).options.Pen.color());
    table.RegeneratePoints(page, nullptr);
    if (!m_controller._addtableofvalues(page, undo, table))
        systemBeep(page);
    return true;
}

bool RyArcLengthTool::press(RyGraphWidget* page, const RyAnnotation& tip, bool)
{
    RyArcLength& arc = m_provisional;
    arc.Clear();
    m_visible = false;
    m_refusal.clear();
    // A press on an arc length picks the end a following drag moves.
    if (auto* picked = static_cast<RyArcLength*>(page->arcLengths().at(page->currentArcLength)))
        picked->moveStart(m_controller.m_pressPoint.pixelPosition);
    arc.options.pen = page->graphOptions().arcLengthOptions.pen;
    RyPointOfInterest poi;
    if (tipPoint(tip, poi)) {
        // A press that makes nothing says why at the release.
        const TipCurve found = curveUnderTip(page, poi, RyCurveMeasure::CurveLength);
        m_refusal = found.refusal;
        if (found.function >= 0) {
            // A point anywhere on the curve, at fifths of the step.
            const RyPoint at = poi.type == POI_ON_FUNCTION ? page->plane().ToGrid(poi.point, 5) : poi.point;
            arc.functionIndex = found.function;
            arc.startText = text(curveVariableAt(page, found.function, at));
            arc.stopText = arc.startText;
            arc.startPoint = poi.point;
            arc.RegeneratePoints(page, nullptr);
        }
        return true;
    }
    if (page->functions().size() == 1 && usableFunction(page, 0, RyCurveMeasure::CurveLength)) {
        // A page of one function measures it from the pointer, at fifths
        // of the step.
        arc.functionIndex = 0;
        arc.startText = text(
            curveVariableAt(page, 0, page->plane().ToGrid(m_controller.m_pressPoint.graphPosition, 5)));
        arc.stopText = arc.startText;
        arc.RegeneratePoints(page, nullptr);
        return true;
    }
    m_controller._startBand();
    return true;
}

bool RyArcLengthTool::release(
    const RyAllFormatPoint&, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip)
{
    RyArcLength& arc = m_provisional;
    RyPointOfInterest poi;
    if (tipPoint(tip, poi)) {
        if (isOneOf(poi.type, curvePointKinds)) {
            arc.stopText = text(curveVariableAt(page, arc.functionIndex, poi.point));
            arc.RegeneratePoints(page, nullptr);
        } else if (poi.type == POI_HIT_ARC_LENGTH) {
            page->FindArcLength(m_controller.m_pressPoint);
            m_controller._selectOnRelease(page);
        }
    }
    // A click without a move measures nothing.
    if (!arc.HasFunction() || arc.startText == arc.stopText)
        m_controller._selectOnRelease(page);
    else if (!m_controller._addarclength(page, undo, arc))
        systemBeep(page);
    m_visible = false;
    _sayWhyNothingWasMade(page);
    return true;
}

bool RyRulerTool::press(RyGraphWidget* page, const RyAnnotation& tip, bool)
{
    m_controller._startBand();
    // A press on a ruler picks the end a following drag moves.
    if (auto* picked = static_cast<RyGraphRuler*>(page->rulers().at(page->currentRuler)))
        picked->moveStart(m_controller.m_pressPoint.pixelPosition);
    // Every press starts a new ruler: both ends free (kinds 0, ids -1), so
    // that nothing of the previous ruler is carried into this one.
    RyGraphRuler& ruler = m_provisional;
    ruler = RyGraphRuler();
    ruler.options = page->graphOptions().rulerOptions;
    const int places = ruler.options.decimalPlaces;
    RyPointOfInterest poi;
    if (tipPoint(tip, poi) && isOneOf(poi.type, rulerPressKinds)
        && usableFunction(page, poi.fn, RyCurveMeasure::RulerEnd)) {
        ruler.functionIndex = poi.fn;
        ruler.startKind = poi.type;
        ruler.startXText = RyC(poi.point.x, places);
        ruler.startYText = RyC(poi.point.y, places);
        ruler.startId = poi.id;
        ruler.startFunctionRecord = &page->functions().at(poi.fn);
        ruler.startParameter = poi.parameter;
    } else {
        // A free start at fifths of the step, also on a tip whose function
        // the ruler cannot follow.
        const RyPoint snapped = page->plane().ToGrid(m_controller.m_pressPoint.graphPosition, 5);
        ruler.startXText = RyC(snapped.x, places);
        ruler.startYText = RyC(snapped.y, places);
    }
    ruler.finishXText = ruler.startXText;
    ruler.finishYText = ruler.startYText;
    return true;
}

bool RyRulerTool::release(
    const RyAllFormatPoint& point, RyGraphWidget* page, RyUndo* undo, const RyAnnotation& tip)
{
    RyGraphRuler& ruler = m_provisional;
    const int places = ruler.options.decimalPlaces;
    const auto finishOnGrid = [&] {
        const RyPoint snapped = page->plane().ToGrid(point.graphPosition, 5);
        ruler.finishFunction = -1;
        ruler.finishXText = RyC(snapped.x, places);
        ruler.finishYText = RyC(snapped.y, places);
    };
    const auto add = [&] {
        ruler.options.pen = page->graphOptions().rulerOptions.pen;
        m_controller._addruler(page, undo, ruler);
    };
    RyPointOfInterest poi;
    if (tipPoint(tip, poi)) {
        if (isOneOf(poi.type, curvePointKinds) && namesFunction(page, poi.fn)) {
            ruler.finishFunction = poi.fn;
            ruler.finishKind = poi.type;
            ruler.finishXText = RyC(poi.point.x, places);
            ruler.finishYText = RyC(poi.point.y, places);
            ruler.finishId = poi.id;
            ruler.finishFunctionRecord = &page->functions().at(poi.fn);
            ruler.finishParameter = poi.parameter;
        } else
            finishOnGrid();
        if (ruler.startXText.isEmpty() || ruler.startXText == ruler.finishXText)
            m_controller._selectOnRelease(page);
        else
            add();
        m_visible = false;
        return true;
    }
    // A click without a move leaves the finish on the start: no ruler. The
    // preview goes either way, so that no ruler that was not added stays
    // drawn.
    m_visible = false;
    if (ruler.HasFunction()) {
        finishOnGrid();
        add();
        return true;
    }
    m_controller._selectOnRelease(page);
    return true;
}
