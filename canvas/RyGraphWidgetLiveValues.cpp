// Annotations made from hover tips keep their values current: after a
// regeneration that changed something, the page finds each linked object
// again from the tip text the annotation keeps and rewrites its anchor and
// placeholder values.

#include "annotation/RyAnnotationList.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOverlayKinds.h"
#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "overlays/RyMarkedPoint.h"

#include <cmath>

namespace
{

// The end kind of a domain bound the curve leaves out (RyFunctionDomain).
constexpr qint32 OpenDomainEnd = 7;

bool closeTo(RyPoint a, RyPoint b, double dx, double dy)
{
    return std::abs(a.x - b.x) <= dx && std::abs(a.y - b.y) <= dy;
}

// The plane point of a point of interest of kind `type` at `point`. The
// polar kinds keep their curve's own coordinates, as the sampling leaves
// them: (angle, radius).
RyPoint planePointOf(const RyPlane5& plane, int type, RyPoint point)
{
    if (type == POI_POLAR_TURNING_POINT || type == POI_VARIABLE_VALUE_POLAR) {
        const double radius = point.y;
        const double angle = point.x / AngleSystemConversion(plane.AngleSystem());
        return RyPoint(radius * std::cos(angle), radius * std::sin(angle));
    }
    return point;
}

RyPoint planePointOf(const RyPlane5& plane, const RyPointOfInterest& poi)
{
    return planePointOf(plane, poi.type, poi.point);
}

// The kinds of a point anywhere on a curve, found again among the samples
// of the curve: the function's, or one of its derivatives'.
struct CurvePointKind {
    int type;
    int derivative; // 0 the function, 1 and 2 its derivatives
};

constexpr CurvePointKind CurvePointKinds[] = { { POI_ON_FUNCTION, 0 }, { POI_ON_PARAMETRIC_FUNCTION, 0 },
    { POI_ON_FIRST_DERIVATIVE, 1 }, { POI_ON_SECOND_DERIVATIVE, 2 } };

const CurvePointKind* curvePointKindOf(int type)
{
    for (const CurvePointKind& kind : CurvePointKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

// Whether the object is one of the points a function's search finds (an
// intercept, a turning point, an asymptote, a point of a point set ...),
// found again by its kind in that function's own list: not an overlay
// (overlayKindOfTip), a crossing of two curves or a point anywhere on a
// curve.
bool isPointOfAFunction(const RyPointOfInterest& poi)
{
    return !overlayKindOfTip(poi.type) && !curvePointKindOf(poi.type) && poi.fn2 == -1;
}

// How the search of the function's points covered p: a curve y = f(x)
// (x = f(y)) is searched across the plot's x (y) range alone, and a point of
// it beyond that range is not listed, though the curve still has it. At an
// end of the range (within EndOfSearch of its width) the search has samples
// on one side alone and may miss a turning point there (a maximum of sin x
// in degrees at a left edge of 90). The other kinds are searched whole.
enum class Searched { No, AtAnEnd, Yes };
constexpr double EndOfSearch = 1e-3;

Searched searchedAt(const RyPlane5& plane, const RyFunction5& function, RyPoint p)
{
    const auto within = [](double v, double low, double high) {
        if (!(v >= low && v <= high))
            return Searched::No;
        const double end = (high - low) * EndOfSearch;
        return v - low <= end || high - v <= end ? Searched::AtAnEnd : Searched::Yes;
    };
    switch (function.components.GetType()) {
    case FT_CARTESIAN:
        return plane.xAxis ? within(p.x, plane.xMin(), plane.xAxis->drawMax()) : Searched::No;
    case FT_INVERSE:
        return plane.yAxis ? within(p.y, plane.yAxis->drawMin(), plane.yAxis->drawMax()) : Searched::No;
    default:
        return Searched::Yes;
    }
}

} // namespace

RyPointOfInterest RyGraphWidget::GetPoiFromOldInfo(RyPointOfInterest old)
{
    // A point on the plot where it is drawn; one off it where S puts it, at
    // the end of an axis (its annotation is not drawn then).
    const auto placed = [this, &old](RyPointOfInterest poi) {
        const RyPoint p = planePointOf(m_plane, poi);
        RyPoint at;
        poi.screenPoint = (m_plane.PlotPoint(p, at) ? at : m_plane.S(p)).toQPointF();
        return poi;
    };
    const bool hasFunction = old.fn >= 0 && old.fn < m_functions.size();

    // An overlay is found in its own list alone, by its index there,
    // whatever functions it involves: the crossings and the points of
    // interest of its functions carry numbers of other lists and would take
    // its place.
    RyPointOfInterest found = old;
    if (overlayKindOfTip(old.type)) {
        if (old.type == POI_HIT_TANGENT) {
            found.fn2 = -1;
            m_tangents.UpdatePoint(found.point, found.id);
        } else if (old.type == POI_HIT_MARKED_POINT) {
            m_markedPoints.UpdatePoint(found.point, found.id);
        }
        return placed(found);
    }

    if (old.fn2 != -1) {
        // Crossings (and overlays of two functions): the same two functions
        // and the same entry, or a crossing close to the old position.
        for (const RyPointOfInterest& entry : qAsConst(m_intersections)) {
            if (entry.fn == old.fn && entry.fn2 == old.fn2
                && (entry.id == old.id
                    || (std::abs(entry.point.x - old.point.x) < 0.001
                        && std::abs(entry.point.y - old.point.y) < 0.01)))
                return placed(entry);
        }
    }

    const CurvePointKind* onCurve = curvePointKindOf(old.type);
    if (onCurve && old.fn2 == -1) {
        // A point off the plot keeps its place: the curve is sampled across
        // the plot, and the sample nearest to it there is another point of
        // the curve, one that is on the plot.
        if (hasFunction && m_plane.OnPlot(planePointOf(m_plane, old)))
            m_functions[old.fn].UpdatePoint(found.point, found.id, onCurve->derivative);
        return placed(found);
    }
    // The entries of a function's own list do not name it: the point found
    // names the function it was found on, so that its annotation's "$f1"
    // follows the function.
    const auto onFunction = [&old, &placed](RyPointOfInterest entry) {
        entry.fn = old.fn;
        return placed(entry);
    };
    // A point of the function's own search: the point of the same kind
    // nearest to the old one on the screen, wherever an edit or a constant
    // moved it. An entry of another kind with the old index is another
    // point; none of the kind, no such point any more. Where the search did
    // not look (the view moved away from the point) nothing is found: the
    // nearest point there would be another one. On an end of the range
    // searched only the point itself is found.
    if (hasFunction && isPointOfAFunction(old)) {
        const QVector<RyPointOfInterest>& points = m_functions.at(old.fn).pointsOfInterest;
        const Searched searched = searchedAt(m_plane, m_functions.at(old.fn), planePointOf(m_plane, old));
        const RyPoint from = m_plane.S(planePointOf(m_plane, old));
        int nearest = -1;
        double nearestDistance = 0;
        for (int i = points.size() - 1; i >= 0 && searched != Searched::No; --i) {
            const RyPointOfInterest& entry = points.at(i);
            if (entry.type != old.type || entry.fn2 != -1)
                continue;
            if (searched == Searched::AtAnEnd && !closeTo(entry.point, old.point, 1e-8, 1e-8))
                continue;
            const RyPoint to = m_plane.S(planePointOf(m_plane, entry));
            const double distance = std::hypot(to.x - from.x, to.y - from.y);
            if (nearest < 0 || distance < nearestDistance) {
                nearest = i;
                nearestDistance = distance;
            }
        }
        if (nearest >= 0)
            return onFunction(points.at(nearest));
    } else if (hasFunction) {
        // The curve points that name a second function: the function's own
        // points, from the end of its list.
        const QVector<RyPointOfInterest>& points = m_functions.at(old.fn).pointsOfInterest;
        for (int i = points.size() - 1; i >= 0; --i) {
            const RyPointOfInterest& entry = points.at(i);
            if ((entry.id == old.id && entry.fn2 == old.fn2)
                || (entry.type == old.type
                    && (closeTo(entry.point, old.point, 1e-8, 1e-8)
                        || entry.type == POI_HORIZONTAL_ASYMPTOTE)))
                return onFunction(entry);
        }
    }
    found = placed(old);
    found.fn = -1;
    return found;
}

void RyGraphWidget::_followLinkedOverlay(RyAnnotation& a, RyPointOfInterest& object)
{
    const RyOverlayKindRow* row = overlayKindOfTip(object.type);
    if (!row) {
        a.LinkedOverlay = nullptr;
        return;
    }
    const RyGraphOverlayList& list = row->list(*this);
    const auto indexIn = [&a](const QVector<RyGraphOverlay*>& half) {
        for (int i = 0; i < half.size(); ++i) {
            if (a.LinkedOverlay == static_cast<QObject*>(half.at(i)))
                return i;
        }
        return -1;
    };
    int index = -1;
    if (a.LinkedOverlay) {
        index = indexIn(list.activeHalf());
        // Linked to an overlay of another page (a copy of the annotation):
        // linked again here, by the stored index.
        if (index < 0 && indexIn(list.deletedHalf()) < 0)
            a.LinkedOverlay = nullptr;
    }
    if (!a.LinkedOverlay) {
        index = object.id;
        a.LinkedOverlay = list.at(index);
    }
    if (index != object.id) {
        object.id = qint16(index);
        a.SetParameterString(QStringLiteral("id"), index);
    }
}

void RyGraphWidget::_placeAnchor(RyAnnotation& a, double zoom) const
{
    // A point off the plot has no place on the page: its annotation is not
    // drawn until the point comes back. A point on the plot's edge, a hair
    // beyond it by rounding, is on the plot. A 3D page shows no plot of the
    // plane, and its annotations stay drawn.
    RyPoint at;
    const RyPoint point = planePointOf(m_plane, a.ObjectType, a.AnchorPoint);
    const bool onPlot = m_plane.PlotPoint(point, at);
    a.AnchorInView = annotationPointExists(a) && (onPlot || in3DMode());
    const QPointF screen = (onPlot ? at : m_plane.S(point)).toQPointF();
    a.Anchor = zoom > 0 ? screen / zoom : screen;
    a.AnchorOpen = _drawnOpen(a);
}

bool RyGraphWidget::_drawnOpen(const RyAnnotation& a) const
{
    if (a.ObjectType == POI_POINT_DISCONTINUITY)
        return true;
    if (a.ObjectType != POI_DOMAIN_START && a.ObjectType != POI_DOMAIN_END)
        return false;
    RyPointOfInterest end;
    end.LoadFromTipString(RyParameterString(a.ParameterString));
    if (end.fn < 0 || end.fn >= m_functions.size())
        return false;
    const RyFunctionDomain& domain = m_functions.at(end.fn).domain;
    return (a.ObjectType == POI_DOMAIN_START ? domain.lowEnd : domain.highEnd) == OpenDomainEnd;
}

void RyGraphWidget::placeAnnotationAnchors()
{
    // A 3D page keeps the places its refresh gave.
    if (!m_annotations || in3DMode())
        return;
    const QVector<RyAnnotation*>& annotations = m_annotations->activeHalf();
    for (auto it = m_annotationsWithoutPoint.begin(); it != m_annotationsWithoutPoint.end();) {
        if (annotations.contains(const_cast<RyAnnotation*>(*it)))
            ++it;
        else
            it = m_annotationsWithoutPoint.erase(it);
    }
    for (RyAnnotation* annotation : annotations) {
        if (annotation && annotation->Anchored)
            _placeAnchor(*annotation, 1.0);
    }
}

void RyGraphWidget::updateAnnotations()
{
    m_annotationsWithoutPoint.clear();
    if (!m_annotations || m_annotations->count() == 0)
        return;
    for (RyAnnotation* annotation : m_annotations->activeHalf()) {
        if (annotation && annotation->Anchored)
            refreshAnnotation(*annotation, 1.0, m_options.findExactValues, true);
    }
}

bool RyGraphWidget::refreshAnnotation(RyAnnotation& a, double zoom, bool exactValues, bool allKinds)
{
    RyPointOfInterest old;
    old.LoadFromTipString(RyParameterString(a.ParameterString));
    _followLinkedOverlay(a, old);
    // A point of a function's search is looked for from where it was last
    // found, so that it follows its point through a run of edits or of a
    // constant's values; the stored description keeps where it was made.
    const bool ofFunction = isPointOfAFunction(old) && old.fn >= 0 && old.fn < m_functions.size();
    if (ofFunction && a.ObjectType == old.type)
        old.point = a.AnchorPoint;
    const RyPointOfInterest now = GetPoiFromOldInfo(old);
    // Where its curve has no such point any more, the annotation is not
    // drawn, and keeps everything to come back when the point does. A 3D
    // page keeps its annotations drawn, as the points of surfaces are not
    // searched.
    const bool exists = !ofFunction || now.fn >= 0 || in3DMode();
    if (exists)
        m_annotationsWithoutPoint.remove(&a);
    else
        m_annotationsWithoutPoint.insert(&a);
    if (!exists) {
        _placeAnchor(a, zoom);
        return false;
    }
    if (now.type != a.ObjectType)
        return false;
    a.UpdateAnchor(now.point, now.screenPoint, a.Options.AnchorType, zoom);
    _placeAnchor(a, zoom);

    a.UpdateReplacement(QStringLiteral("$point"),
        now.PointString(&m_options.poiOptions, m_plane.AngleSystem(), exactValues, a.Options.decimalPoint,
            m_plane.valueResolution()));
    if (now.fn >= 0 && now.fn < m_functions.size())
        a.UpdateReplacement(QStringLiteral("$f1"), m_functions.at(now.fn).GetEnteredString(m_constants));
    if (now.fn2 >= 0 && now.fn2 < m_functions.size())
        a.UpdateReplacement(QStringLiteral("$f2"), m_functions.at(now.fn2).GetEnteredString(m_constants));
    const int id = now.id;
    // Every number put into a placeholder has the annotation's places.
    const int places = a.Options.decimalPoint;
    switch (now.type) {
    case POI_HIT_TANGENT:
        a.UpdateReplacement(
            QStringLiteral("$equation"), m_tangents.GetDisplayDerivative(id, m_constants, places));
        a.UpdateReplacement(
            QStringLiteral("$tangentline"), m_tangents.GetDisplayTangentLine(id, m_constants, places));
        a.UpdateReplacement(
            QStringLiteral("$normalline"), m_tangents.GetDisplayNormalLine(id, m_constants, places));
        break;
    case POI_HIT_INTEGRAL:
        a.UpdateReplacement(QStringLiteral("$equation"), m_integrals.Getequation(id, m_constants, places));
        a.UpdateReplacement(QStringLiteral("$integral"), m_integrals.Getintegral(id, m_constants, places));
        a.UpdateReplacement(QStringLiteral("$area"), m_integrals.Getarea(id, m_constants, places));
        break;
    case POI_SLOPE_FIELD:
        a.UpdateReplacement(QStringLiteral("$slope"), RyC(now.parameter, places));
        break;
    case POI_HIT_ARC_LENGTH:
        a.UpdateReplacement(QStringLiteral("$start"), m_arcLengths.GetStart(id, m_constants, places));
        a.UpdateReplacement(QStringLiteral("$stop"), m_arcLengths.GetStop(id, m_constants, places));
        a.UpdateReplacement(QStringLiteral("$length"), m_arcLengths.GetLength(id, m_constants, places));
        break;
    case POI_VARIABLE_VALUE_PARAMETRIC:
        a.UpdateReplacement(QStringLiteral("$parameter"), RyC(now.parameter, places));
        break;
    case POI_HIT_MARKED_POINT:
        // A point on a parametric curve names its parameter too.
        if (const auto* marked = dynamic_cast<const RyMarkedPoint*>(m_markedPoints.at(id)))
            a.UpdateReplacement(QStringLiteral("$parameter"), marked->ParameterString(places));
        break;
    case POI_HIT_RULER:
        if (allKinds)
            a.UpdateReplacement(QStringLiteral("$length"), m_rulers.getLength(id, exactValues, places));
        break;
    case POI_HIT_SOLID:
        if (allKinds) {
            a.UpdateReplacement(QStringLiteral("$around"), m_integrals.getRotatedString(id));
            a.UpdateReplacement(
                QStringLiteral("$equation"), m_integrals.Getequation(id, m_constants, places));
            a.UpdateReplacement(QStringLiteral("$volume"), m_integrals.getVolume(id, m_constants, places));
        }
        break;
    default:
        break;
    }
    return true;
}
