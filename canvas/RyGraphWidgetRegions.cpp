// The shaded regions of the inequalities of a graph page: half-planes of the
// entries or the feasible region of the whole system, as polygons walked
// along the curves from crossing to crossing, or as grids of dots; and their
// drawing.
//
// The polygon walk starts at a corner (a crossing that bounds the region),
// follows the curve it lies on towards the side on which the region lies, up
// to the next corner on that curve, changes there to the other curve through
// that corner, and so on until it is back at the start. The four boundary
// relations that the regeneration appends just inside the plane's edges
// close every region within the visible plane.

#include "canvas/RyGraphWidget.h"

#include "core/NumberText.h"
#include "plot/RyLocus.h"
#include "plot/RyPlaneCurve.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

bool isInequality(const RyFunction5& function)
{
    return function.relation != OP_EQUAL;
}

// The point where the curve of `function` (y = f(x) or x = f(y)) meets the
// window's edge x = edge (`vertical`) or y = edge, near p, its crossing
// with the boundary relation a small part of the window inside that edge;
// `span` is the window's larger span. p itself where the curve does not
// reach the edge near it.
RyPoint pointOnEdge(const RyFunction5& function, RyPoint p, double edge, bool vertical, double span)
{
    const RyFunctionType kind = function.components.GetType();
    if (kind != FT_CARTESIAN && kind != FT_INVERSE)
        return p;
    const RyPlaneCurve curve(function);
    const bool ofX = kind == FT_CARTESIAN;
    const auto near = [&](const RyPoint& q) { return std::hypot(q.x - p.x, q.y - p.y) <= 1e-3 * span; };
    RyPoint q;
    if (ofX == vertical) // the edge is a place of the curve's variable
        return curve.PlanePointAt(edge, q) && near(q) ? q : p;
    // Where the curve's value reaches the edge: secant steps from p.
    const auto gap = [&](double t, double& h) {
        RyPoint at;
        if (!curve.PlanePointAt(t, at))
            return false;
        h = (vertical ? at.x : at.y) - edge;
        return true;
    };
    double a = ofX ? p.x : p.y;
    double b = a + std::abs((vertical ? p.x : p.y) - edge);
    double ha = 0, hb = 0;
    if (!gap(a, ha) || !gap(b, hb))
        return p;
    for (int step = 0; step < 40 && hb != 0 && hb != ha; ++step) {
        const double c = b - hb * (b - a) / (hb - ha);
        a = b;
        ha = hb;
        b = c;
        if (!gap(b, hb))
            return p;
    }
    if (!(std::abs(hb) <= 1e-12 * span) || !curve.PlanePointAt(b, q) || !near(q))
        return p;
    (vertical ? q.x : q.y) = edge;
    return q;
}

} // namespace

void RyGraphWidget::RegenerateRegions()
{
    // The feasible region needs two entries besides the four boundary
    // relations (plain curves count, and a chain counts as its links, each
    // an inequality of the system): one inequality alone is shaded as its
    // half-plane. An entry that cannot be read is not drawn and takes no
    // part in the system; a system none of whose inequalities is read has
    // no region, where the boundary relations alone would shade the whole
    // window.
    int entries = 0;
    bool readInequality = false;
    for (const RyFunction5& function : qAsConst(m_functions)) {
        if (!function.isValid)
            continue;
        entries += std::max(1, function.inequalityCount());
        readInequality = readInequality || (!function.isSystemRelation && isInequality(function));
    }
    if (!readInequality) {
        m_regions.clear();
        return;
    }
    if (m_options.FROnly && entries >= 6) {
        if (m_options.FRSolid && CanFRSolid() && RegenerateFeasibleRegionAsPolygons()) {
            _restoreActiveExpressions();
            return;
        }
        RegenerateFeasibleRegionAsDots();
    } else {
        RegenerateHalfPlanes(m_options.FRAgree ? 0 : 1);
    }
    _restoreActiveExpressions();
}

void RyGraphWidget::_restoreActiveExpressions()
{
    // Sampling left the first expression and its list active, which the
    // walk and the edges read, and so does this.
    for (RyFunction5& function : m_functions)
        function.SetActiveExec(0, true);
}

bool RyGraphWidget::CanFRSolid() const
{
    // The polygon walk follows one curve per function: an entry drawn as
    // several (plus-minus signs, a chain of inequalities) is shaded by dots.
    return std::all_of(m_functions.cbegin(), m_functions.cend(), [](const RyFunction5& function) {
        const RyFunctionType kind = function.components.GetType();
        return (kind == FT_CARTESIAN || kind == FT_INVERSE || kind == FT_POINTS) && !function.hasPlusMinus
            && function.relationLinks.isEmpty();
    });
}

bool RyGraphWidget::SatisfiesAllRelations(RyPoint p)
{
    for (RyFunction5& function : m_functions) {
        if (function.isValid && isInequality(function) && !RyLocus(function).Holds(p, true))
            return false;
    }
    return true;
}

bool RyGraphWidget::SatisfiesOneRelationAndBounds(RyPoint p, int k, int a, int b, bool sense)
{
    const int count = m_functions.size();
    const auto boundary
        = [this, count](int i) { return i >= 0 && i < count && m_functions.at(i).isSystemRelation; };
    if (!((k == a && boundary(b)) || (k == b && boundary(a)) || (boundary(a) && boundary(b))))
        return false;
    if (k >= 0 && k < count) {
        RyFunction5& entry = m_functions[k];
        if (entry.isValid && isInequality(entry) && !RyLocus(entry).Holds(p, sense))
            return false;
    }
    for (RyFunction5& function : m_functions) {
        if (function.isSystemRelation && function.isValid && isInequality(function)
            && !RyLocus(function).Holds(p, true))
            return false;
    }
    return true;
}

void RyGraphWidget::RegenerateHalfPlanes(int reversed)
{
    m_regions.clear();
    const bool polygons = m_options.FRSolid && CanFRSolid();
    for (int i = 0; i < m_functions.size(); ++i) {
        const RyFunction5& function = m_functions.at(i);
        // An equation has no side to shade: taken as holding everywhere, it
        // would wash the whole plane in its curve's colour.
        if (!function.isValid || function.isSystemRelation || !isInequality(function))
            continue;
        if (polygons && RegenerateHalfPlaneForFunction(i, reversed))
            continue;
        RegenerateHalfPlaneForFunctionAsDots(i, reversed);
    }
}

bool RyGraphWidget::RegenerateHalfPlaneForFunction(int k, int reversed)
{
    if (k < 0 || k >= m_functions.size())
        return false;
    const int kept = m_regions.size();
    if (_walkRegionPolygons(k, reversed))
        return true;
    // Polygons of entry k closed before the walk failed go with it.
    m_regions.resize(kept);
    return false;
}

bool RyGraphWidget::RegenerateFeasibleRegionAsPolygons()
{
    return _walkRegionPolygons(-1, 0);
}

bool RyGraphWidget::_walkRegionPolygons(int k, int reversed)
{
    const bool feasible = k < 0;
    const bool sense = reversed == 0;
    const int count = m_functions.size();
    // The walk follows curves from crossing to crossing, and the ends of an
    // interval that bounds a region lie on no curve: such a region is
    // shaded by dots.
    const auto bounded = [](const RyFunction5& function) {
        bool inY = false;
        return function.isValid && isInequality(function) && function.RegionInterval(inY);
    };
    if (feasible ? std::any_of(m_functions.cbegin(), m_functions.cend(), bounded)
                 : k < count && bounded(m_functions.at(k)))
        return false;
    // The walk follows the samples of each function's first expression (no
    // function here has another).
    _restoreActiveExpressions();
    for (RyFunction5& function : m_functions) {
        if (feasible)
            function.SortIntersectionsForFR();
        else
            function.SortIntersectionsForHalfPlane(k);
    }
    // A crossing's place on its curve: the index of the sample before it.
    const auto key = [feasible](const RyPointOfInterest& crossing) {
        return int(feasible ? crossing.segment : crossing.sortKey);
    };
    const auto relationOf
        = [this, count](int i) { return i >= 0 && i < count ? m_functions.at(i).relation : OP_EQUAL; };

    // Corner scan; the last corner marked is where the walk starts.
    int startFunction = -1;
    int startEntry = -1;
    for (int f = 0; f < count; ++f) {
        RyFunction5& owner = m_functions[f];
        if (!feasible && f != k && !owner.isSystemRelation)
            continue;
        for (int e = 0; e < owner.intersections.size(); ++e) {
            RyPointOfInterest& crossing = owner.intersections[e];
            const bool sides = feasible ? SatisfiesAllRelations(crossing.point)
                                        : crossing.boundaryCount != 0
                    && SatisfiesOneRelationAndBounds(crossing.point, k, crossing.fn, crossing.fn2, sense);
            crossing.regionUsed = sides && owner.relation != OP_EQUAL && relationOf(crossing.fn2) != OP_EQUAL;
            if (crossing.regionUsed) {
                startFunction = f;
                startEntry = e;
            }
        }
    }
    if (feasible)
        m_regions.clear();
    if (startFunction < 0)
        return true;

    // Every step clears at least one corner, so a walk is no longer than
    // the crossings of the page; the bound only guards against a damaged
    // list.
    int stepsLeft = 2 * MaxIntersections + 8;
    int f = startFunction;
    int e = startEntry;
    RyRegion region;
    region.functionIndex = k;
    region.dots = false;
    int startId = m_functions.at(f).intersections.at(e).id;
    // The boundary relations stand a small part of the window inside its
    // edges (the last four functions: left, right, bottom, top); the
    // polygon follows the edges themselves, and a corner on one lies where
    // its curve meets the edge, or at the window's corner.
    const RyAxis5* xAxis = m_plane.xAxis;
    const RyAxis5* yAxis = m_plane.yAxis;
    const double span = xAxis && yAxis
        ? std::max(xAxis->drawMax() - m_plane.xMin(), yAxis->drawMax() - yAxis->drawMin())
        : 0;
    const auto edgeOf = [&](int i, double& edge, bool& vertical) {
        if (!xAxis || !yAxis || i < count - 4 || i < 0 || i >= count || !m_functions.at(i).isSystemRelation)
            return false;
        const int side = i - (count - 4);
        vertical = side < 2;
        const double edges[] = { m_plane.xMin(), xAxis->drawMax(), yAxis->drawMin(), yAxis->drawMax() };
        edge = edges[side];
        return true;
    };
    const auto cornerPoint = [&](const RyPointOfInterest& corner) {
        double first = 0, second = 0;
        bool firstVertical = false, secondVertical = false;
        const bool onFirst = edgeOf(corner.fn, first, firstVertical);
        const bool onSecond = edgeOf(corner.fn2, second, secondVertical);
        if (onFirst && onSecond)
            return firstVertical == secondVertical
                ? corner.point
                : (firstVertical ? RyPoint(first, second) : RyPoint(second, first));
        if (onFirst == onSecond)
            return corner.point;
        const int other = onFirst ? corner.fn2 : corner.fn;
        if (other < 0 || other >= count)
            return corner.point;
        // The edge is met on the curve of its first expression.
        m_functions[other].SetActiveExec(0, true);
        return pointOnEdge(m_functions.at(other), corner.point, onFirst ? first : second,
            onFirst ? firstVertical : secondVertical, span);
    };
    while (stepsLeft-- > 0) {
        RyFunction5& curve = m_functions[f];
        QVector<RyPointOfInterest>& list = curve.intersections;
        const RyPointOfInterest corner = list.at(e);
        region.points.append(cornerPoint(corner));

        const auto test = [&](int sample) {
            if (!curve.currentPoints || sample < 0 || sample >= curve.currentPoints->entries.size())
                return false;
            const RyPoint p = curve.currentPoints->entries.at(sample).point;
            return feasible ? SatisfiesAllRelations(p)
                            : SatisfiesOneRelationAndBounds(p, k, corner.fn, corner.fn2, sense);
        };
        const auto candidate = [&](int i) {
            return i >= 0 && i < list.size() && (list.at(i).regionUsed || list.at(i).id == startId);
        };
        int neighbour = -1;
        if (candidate(e + 1) && test(key(corner) + 1))
            neighbour = e + 1;
        else if (candidate(e - 1) && test(key(corner) - 1))
            neighbour = e - 1;
        if (neighbour < 0)
            return false;

        list[e].regionUsed = false;
        if (corner.fn2 >= 0 && corner.fn2 < count) {
            for (RyPointOfInterest& twin : m_functions[corner.fn2].intersections) {
                if (twin.id == corner.id)
                    twin.regionUsed = false;
            }
        }
        const RyPointOfInterest next = list.at(neighbour);
        const int g = next.fn2;
        if (g < 0 || g >= count)
            return false;
        const QVector<RyPointOfInterest>& nextList = m_functions.at(g).intersections;
        int nextEntry = -1;
        for (int i = 0; i < nextList.size(); ++i) {
            if (nextList.at(i).id == next.id) {
                nextEntry = i;
                break;
            }
        }
        if (nextEntry < 0)
            return false;

        // The drawn samples strictly between the two crossings, in walking
        // order: a crossing lies between the sample of its key and the next.
        if (curve.currentPoints) {
            const QVector<RyDisplayEntry>& samples = curve.currentPoints->entries;
            const int from = key(corner);
            const int to = key(next);
            const int step = to >= from ? 1 : -1;
            const int first = step > 0 ? from + 1 : from;
            const int last = step > 0 ? to : to + 1;
            double edge = 0;
            bool vertical = false;
            const bool onEdge = edgeOf(f, edge, vertical);
            for (int i = first; step > 0 ? i <= last : i >= last; i += step) {
                if (i < 0 || i >= samples.size() || !samples.at(i).inside)
                    continue;
                RyPoint point = samples.at(i).point;
                if (onEdge)
                    (vertical ? point.x : point.y) = edge;
                region.points.append(point);
            }
        }

        if (next.id == startId) {
            m_regions.append(region);
            startFunction = -1;
            for (int h = 0; h < count; ++h) {
                const QVector<RyPointOfInterest>& others = m_functions.at(h).intersections;
                for (int i = 0; i < others.size(); ++i) {
                    if (others.at(i).regionUsed) {
                        startFunction = h;
                        startEntry = i;
                    }
                }
            }
            if (startFunction < 0)
                return true;
            f = startFunction;
            e = startEntry;
            region = RyRegion();
            region.functionIndex = k;
            region.dots = false;
            startId = m_functions.at(f).intersections.at(e).id;
            continue;
        }
        f = g;
        e = nextEntry;
    }
    return false;
}

bool RyGraphWidget::_dotGrid(int k, int reversed, RyRegion& region)
{
    const RyAxis5* xAxis = m_plane.xAxis;
    const RyAxis5* yAxis = m_plane.yAxis;
    if (!xAxis || !yAxis)
        return false;
    const bool feasible = k < 0;
    const int width = int(m_plane.S(RyPoint(xAxis->max, 0)).x) - int(m_plane.S(RyPoint(xAxis->min, 0)).x);
    const int height = int(m_plane.S(RyPoint(0, yAxis->min)).y) - int(m_plane.S(RyPoint(0, yAxis->max)).y);
    if (width <= 0 || height <= 0)
        return false;
    const int divisions = std::max(0, int(m_options.FRDivisions));
    const int base = std::min(feasible ? width / 5 : width, divisions);
    const double aspect = double(width) / height;
    const int columns = aspect >= 1 ? base : int(base / aspect);
    const int rows = aspect >= 1 ? int(base / aspect) : base;
    if (columns <= 0 || rows <= 0)
        return false;
    m_dotGrid.radius = width / ((feasible ? 2.5 : 2.0) * columns);

    const double xLow = xAxis->drawMin();
    const double xHigh = xAxis->drawMax();
    const double yLow = yAxis->drawMin();
    const double yHigh = yAxis->drawMax();
    const double xStep = (xHigh - xLow) / columns;
    const double yStep = (yHigh - yLow) / rows;
    if (!(xStep > 0) || !(yStep > 0) || !std::isfinite(xStep) || !std::isfinite(yStep))
        return false;
    m_dotGrid.origin = m_plane.S(RyPoint(xLow, yLow));
    const RyPoint next = m_plane.S(RyPoint(xLow + xStep, yLow + yStep));
    m_dotGrid.step = RyPoint(
        xAxis->logScale ? 0 : next.x - m_dotGrid.origin.x, yAxis->logScale ? 0 : next.y - m_dotGrid.origin.y);

    const bool entryDecides = !feasible && k < m_functions.size();
    RyFunction5* entry = entryDecides ? &m_functions[k] : nullptr;
    const bool relationTested = entry && entry->isValid && isInequality(*entry);
    region.functionIndex = feasible ? -1 : k;
    region.dots = true;
    // A step below the spacing of doubles (far from 0 on a narrow window)
    // leaves a place where it is: the row or column ends there.
    const auto after = [](double at, double step) {
        const double next = at + step;
        return next > at ? next : std::numeric_limits<double>::infinity();
    };
    for (double x = xLow; x < xHigh; x = after(x, xStep)) {
        for (double y = yLow; y < yHigh; y = after(y, yStep)) {
            const RyPoint p(x, y);
            bool dot;
            if (feasible)
                dot = SatisfiesAllRelations(p);
            else if (reversed == 1)
                dot = relationTested && !RyLocus(*entry).Holds(p, true);
            else
                dot = !relationTested || RyLocus(*entry).Holds(p, true);
            if (dot)
                region.points.append(m_plane.S(p));
        }
    }
    return true;
}

bool RyGraphWidget::RegenerateHalfPlaneForFunctionAsDots(int k, int reversed)
{
    if (k < 0 || k >= m_functions.size())
        return true;
    RyRegion region;
    if (_dotGrid(k, reversed, region))
        m_regions.append(region);
    return true;
}

void RyGraphWidget::RegenerateFeasibleRegionAsDots()
{
    m_regions.clear();
    RyRegion region;
    if (_dotGrid(-1, 0, region))
        m_regions.append(region);
}

QRect RyDotGrid::dotAt(const RyPoint& centre) const
{
    const int side = 2 * radius < 1 ? 1 : int(2 * radius);
    QRect square(int(centre.x - radius), int(centre.y - radius), side, side);
    // The cell of the dot along one axis: its edges halfway to the
    // neighbouring centres, each computed from the dot's place in the
    // lattice alone, so that two neighbours find the same edge.
    const auto cell = [side](double at, double first, double spacing, int& low, int& size) {
        if (!(std::abs(spacing) > 0 && std::abs(spacing) < side + 0.5))
            return;
        const double index = std::round((at - first) / spacing);
        const int a = int(std::floor(first + (index - 0.5) * spacing));
        const int b = int(std::floor(first + (index + 0.5) * spacing));
        low = std::min(a, b);
        size = std::abs(b - a);
    };
    int left = square.left(), width = side, top = square.top(), height = side;
    cell(centre.x, origin.x, step.x, left, width);
    cell(centre.y, origin.y, step.y, top, height);
    return QRect(left, top, width, height);
}

void RyGraphWidget::DrawRegions(QPainter* painter, double)
{
    if (!painter)
        return;
    // Polygons go through a buffer of this many screen points at most.
    constexpr int MaxPolygonPoints = 10000;
    painter->save();
    painter->setPen(Qt::NoPen);
    const int alpha = m_options.FRBrush.color().alpha();
    for (const RyRegion& region : qAsConst(m_regions)) {
        QBrush brush = m_options.FRBrush;
        if (region.functionIndex >= 0) {
            if (region.functionIndex >= m_functions.size())
                continue;
            const RyFunction5& function = m_functions.at(region.functionIndex);
            brush = function.options.ShadeBrush;
            QColor colour = function.options.Pen.color();
            colour.setAlpha(alpha);
            brush.setColor(colour);
        }
        if (region.dots) {
            for (const RyPoint& centre : region.points)
                painter->fillRect(m_dotGrid.dotAt(centre), brush);
            continue;
        }
        if (region.points.isEmpty() || region.points.size() >= MaxPolygonPoints)
            continue;
        QPolygonF polygon;
        polygon.reserve(region.points.size());
        for (const RyPoint& point : region.points) {
            const RyPoint screen = m_plane.S(point);
            polygon.append(QPointF(screen.x, screen.y));
        }
        painter->setBrush(brush);
        painter->drawPolygon(polygon, Qt::OddEvenFill);
    }
    painter->restore();
}
