// What lies under the pointer of a graph page, for its hover tips. The tests
// only read the page; each answers a fresh point of interest that names what
// it found, and leaves it at kind 0 (the 3D function test: fn -1) for nothing.

#include "canvas/RyCurveProximity.h"
#include "canvas/RyGraphWidget.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTangentLine.h"

#include <algorithm>

namespace
{

// The hit record of overlay `id` of a 2D list: the pointer's plane point at
// `screen`.
RyPointOfInterest overlayHit(qint32 kind, int id, qint32 fn, qint32 fn2, RyPoint where, QPointF screen)
{
    // The parameter field is not filled in here, so an overlay hit leaves it as the record's
    // constructor set it.
    RyPointOfInterest hit;
    hit.type = kind;
    // The record keeps its indices in 16 bits, so a list position above 32767 would come out as a
    // different number.
    hit.fn = qint16(fn);
    hit.fn2 = qint16(fn2);
    hit.id = qint16(id);
    hit.point = where;
    hit.screenPoint = screen;
    return hit;
}

} // namespace

// Curves are tried in list order, and curveNear decides for each one. The list order therefore
// settles overlaps: if functions 1 and 3 both lie under the pointer, the answer has fn 1.
RyPointOfInterest RyGraphWidget::FindCloseFunction(RyAllFormatPoint pointer)
{
    RyPointOfInterest hit;
    const QPointF pixel(pointer.pixelPosition);
    for (int i = 0; i < m_functions.size(); ++i) {
        RyFunction5& function = m_functions[i];
        // System relations are passed over even when valid, so they neither give a curve tip nor
        // stop the search before a later function.
        if (!function.isValid || function.isSystemRelation)
            continue;
        RyPoint point;
        QPointF screen;
        int member = -1;
        double parameter = 0;
        if (!curveNear(function, pixel, point, screen, member, parameter))
            continue;
        // The first function that accepts wins, however near a later one is.
        hit.fn = qint16(i);
        hit.id = qint16(member);
        hit.point = point;
        hit.screenPoint = screen;
        hit.parameter = parameter;
        // The derivative flags are asked before the function type, so a hit on the derivative of a
        // parametric function is reported as a derivative, not as the parametric curve.
        if (function.hitFirstDerivative)
            hit.type = POI_ON_FIRST_DERIVATIVE;
        else if (function.hitSecondDerivative)
            hit.type = POI_ON_SECOND_DERIVATIVE;
        else if (function.components.GetType() == FT_PARAMETRIC)
            hit.type = POI_ON_PARAMETRIC_FUNCTION;
        else
            hit.type = POI_ON_FUNCTION;
        break;
    }
    return hit;
}

RyPointOfInterest RyGraphWidget::FindCloseIntegral(RyAllFormatPoint pointer)
{
    const int i = m_integrals.AtPoint(pointer, &m_plane);
    // The index goes to the list as it comes. A null entry, or one of another class, fails the
    // cast and ends in the empty answer.
    const auto* integral = dynamic_cast<const RyIntegralFunction*>(m_integrals.at(i));
    if (!integral)
        return RyPointOfInterest();
    // Any second index below -1 is folded to -1, the value the other tests pass for no second
    // function: -2 becomes -1, while 3 stays 3.
    return overlayHit(POI_HIT_INTEGRAL, i, integral->functionIndex, std::max(integral->secondIndex, -1),
        pointer.graphPosition, m_plane.S(pointer.graphPosition).toQPointF());
}

RyPointOfInterest RyGraphWidget::FindCloseTangentLine(RyAllFormatPoint pointer)
{
    const int i = m_tangents.AtPoint(pointer, &m_plane);
    const auto* tangent = dynamic_cast<const RyTangentLine*>(m_tangents.at(i));
    if (!tangent)
        return RyPointOfInterest();
    // The list index travels as the hit's id, and GetPoiFromOldInfo later uses it to find the same
    // tangent in m_tangents.
    return overlayHit(POI_HIT_TANGENT, i, tangent->functionIndex, -1, pointer.graphPosition,
        m_plane.S(pointer.graphPosition).toQPointF());
}

RyPointOfInterest RyGraphWidget::FindCloseMarkedPoint(RyAllFormatPoint pointer)
{
    const int i = m_markedPoints.AtPoint(pointer, &m_plane);
    const auto* marked = dynamic_cast<const RyMarkedPoint*>(m_markedPoints.at(i));
    if (!marked)
        return RyPointOfInterest();
    // The hit takes the marked point's own coordinates rather than the pointer's, so the tip sits
    // on the point even when the pointer is slightly beside it.
    return overlayHit(POI_HIT_MARKED_POINT, i, marked->functionIndex, -1, marked->point,
        m_plane.S(marked->point).toQPointF());
}

RyPointOfInterest RyGraphWidget::FindCloseRuler(RyAllFormatPoint pointer)
{
    const int i = m_rulers.AtPoint(pointer, &m_plane);
    const auto* ruler = dynamic_cast<const RyGraphRuler*>(m_rulers.at(i));
    if (!ruler)
        return RyPointOfInterest();
    // A ruler can name two functions, its start and its finish. The screen place is the pointer's
    // pixel itself, not the plane point mapped back through S.
    return overlayHit(POI_HIT_RULER, i, ruler->functionIndex, ruler->finishFunction, pointer.graphPosition,
        QPointF(pointer.pixelPosition));
}

RyPointOfInterest RyGraphWidget::FindCloseArcLength(RyAllFormatPoint pointer)
{
    const int i = m_arcLengths.AtPoint(pointer, &m_plane);
    const auto* arc = dynamic_cast<const RyArcLength*>(m_arcLengths.at(i));
    if (!arc)
        return RyPointOfInterest();
    return overlayHit(
        POI_HIT_ARC_LENGTH, i, arc->functionIndex, -1, pointer.graphPosition, QPointF(pointer.pixelPosition));
}

RyPointOfInterest RyGraphWidget::FindCloseVolume(RyAllFormatPoint pointer)
{
    // Solids live in the same list as the flat integrals, so the index means the same as in
    // FindCloseIntegral. Only the hit test, made against the 3D space, and the reported kind
    // differ.
    const int i = m_integrals.At3DPoint(pointer, &m_space);
    const auto* integral = dynamic_cast<const RyIntegralFunction*>(m_integrals.at(i));
    if (!integral)
        return RyPointOfInterest();
    return overlayHit(POI_HIT_SOLID, i, integral->functionIndex, std::max(integral->secondIndex, -1),
        pointer.graphPosition, m_plane.S(pointer.graphPosition).toQPointF());
}

RyPointOfInterest RyGraphWidget::FindCloseFunction3D(RyAllFormatPoint pointer)
{
    RyPointOfInterest hit;
    hit.screenPoint = QPointF(pointer.pixelPosition);
    const int owner = m_space.findCloseElement(QPointF(pointer.pixelPosition));
    // An owner outside the function list leaves fn untouched: with three functions, 0 to 2 are
    // taken, and -1 or 3 count as nothing found. The screen point is set either way, so callers
    // must judge by fn.
    if (owner >= 0 && owner < m_functions.size())
        hit.fn = qint16(owner);
    return hit;
}
