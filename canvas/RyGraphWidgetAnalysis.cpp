// Analysis of a sampled graph page: the crossings of its curves, the lines
// joining the pieces of piecewise-defined functions, and the points of
// interest under the pointer.

#include "canvas/RyGraphWidget.h"

#include "annotation/RyAnnotation.h"
#include "canvas/RyCurveProximity.h"

#include "core/Geometry.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/RyPointMark1.h"
#include "function/RyNumericAnalysis.h"
#include "plot/RyPlaneCurve.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// Crossings found within this part of the window of each other are one.
constexpr double SameCrossingPart = Noise::SameOnWindowShare;
// A crossing refined from where two chords cross lies within this many of
// the window's spans of it, each way.
constexpr double RefinementReach = 4;

// Curves that cross others: y = f(x), x = f(y) and the two polar kinds
// (and a polar surface, which only a 3D page holds). Inequalities take part
// with their boundary curve. Whether the function compiled is not asked.
bool takesPartInCrossings(const RyFunction5& function)
{
    const RyFunctionType kind = function.components.GetType();
    return kind == FT_CARTESIAN || kind == FT_INVERSE || kind == FT_POLAR || kind == FT_INVERSEPOLAR
        || (kind == FT_POLARSURFACE && function.components.polar);
}

// The first sample of every chunk of about a fiftieth of the list, and the
// last sample: 0, s, 2s, ... below count, then count - 1.
QVector<int> chunkEnds(int count)
{
    const int step = std::max(1, int(count / 50.0));
    QVector<int> ends;
    ends.reserve(count / step + 2);
    for (int i = 0; i < count; i += step)
        ends.append(i);
    ends.append(count - 1);
    return ends;
}

// The box of the samples of a chunk that have values, plane units.
struct ChunkBox {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    bool empty = true; // fewer than two samples with values

    // Whether the boxes share a point, their edges included (the box of a
    // line x = c has no width).
    bool meets(const ChunkBox& other) const
    {
        return !empty && !other.empty && left <= other.right && other.left <= right && bottom <= other.top
            && other.bottom <= top;
    }
};

// The box of the samples first .. last.
ChunkBox samplesBox(const QVector<RyDisplayEntry>& samples, int first, int last)
{
    ChunkBox box;
    int defined = 0;
    for (int k = first; k <= last; ++k) {
        const RyPoint& q = samples.at(k).point;
        if (!HasValue(q))
            continue;
        box.left = defined ? std::min(box.left, q.x) : q.x;
        box.right = defined ? std::max(box.right, q.x) : q.x;
        box.bottom = defined ? std::min(box.bottom, q.y) : q.y;
        box.top = defined ? std::max(box.top, q.y) : q.y;
        ++defined;
    }
    box.empty = defined < 2;
    return box;
}

// The box of each chunk, from one chunk end to the next, both included.
QVector<ChunkBox> chunkBoxes(const QVector<RyDisplayEntry>& samples, const QVector<int>& ends)
{
    QVector<ChunkBox> boxes;
    boxes.reserve(ends.size());
    for (int p = 0; p + 1 < ends.size(); ++p)
        boxes.append(samplesBox(samples, ends.at(p), ends.at(p + 1)));
    return boxes;
}

// The box of the segment from sample k to the next.
ChunkBox segmentBox(const QVector<RyDisplayEntry>& samples, int k)
{
    return samplesBox(samples, k, k + 1);
}

// How far along each of the segments p0 p1 and q0 q1 they cross, as
// fractions of their lengths (x for the first, y for the second); the
// middles when they run parallel.
RyPoint chordCrossing(const RyPoint& p0, const RyPoint& p1, const RyPoint& q0, const RyPoint& q1)
{
    const double px = p1.x - p0.x, py = p1.y - p0.y;
    const double qx = q1.x - q0.x, qy = q1.y - q0.y;
    const double determinant = px * qy - py * qx;
    if (!(std::abs(determinant) > 0))
        return RyPoint(0.5, 0.5);
    const double rx = q0.x - p0.x, ry = q0.y - p0.y;
    const auto within = [](double f) { return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.5; };
    return RyPoint(within((rx * qy - ry * qx) / determinant), within((rx * py - ry * px) / determinant));
}

// The parameter `fraction` of the way from sample k of a curve to the next.
double between(const RyFunction5& f, const QVector<RyDisplayEntry>& samples, int k, double fraction)
{
    const double from = RyPlaneCurve::SampleParameter(f, samples.at(k));
    return from + fraction * (RyPlaneCurve::SampleParameter(f, samples.at(k + 1)) - from);
}

bool isPolar(const RyFunction5& f)
{
    const RyFunctionType kind = f.components.GetType();
    return kind == FT_POLAR || kind == FT_INVERSEPOLAR;
}

// Whether the radius of the polar curve f vanishes at `parameter` within
// the rounding it carries there, read over a stretch `spacing` wide (the
// samples' spacing). For θ = f(r) the radius is the parameter itself, 0 to
// the rounding of that spacing. For r = f(θ): how far it moves over the
// rounding of θ (a radius that runs to 0 like a square root where its
// domain ends moves far more than it rounds there) and, where it has values
// on both sides, the jitter its values carry about θ (2 + 2cos θ at its
// cusp is a difference of parts far larger than itself). A curve that only
// comes near the pole keeps a radius far beyond either.
bool radiusVanishesAt(const RyFunction5& f, double parameter, double spacing)
{
    if (f.components.GetType() == FT_INVERSEPOLAR)
        return std::abs(parameter) <= Noise::placeRounding(spacing, 1);
    const auto radius = [&f](double angle) { return f.Fox(angle, SoftUndefinedNumber).y; };
    const double r = radius(parameter);
    if (!HasValue(r))
        return false;
    double rounding = Noise::spreadAt(radius, parameter, r);
    // The jitter toward one side, over steps of a part of the spacing and
    // of a far smaller part, the less of the two (roundingAbout's reading).
    const auto jitter = [&](double side) {
        return std::min(Noise::jitterAt(radius, parameter, r, side, spacing),
            Noise::jitterAt(radius, parameter, r, side, spacing / Noise::Spread));
    };
    const double below = jitter(-1);
    const double above = jitter(1);
    if (!std::isnan(below) && !std::isnan(above))
        rounding = std::max(rounding, std::min(below, above));
    return std::abs(r) <= rounding;
}

// Whether the sampled curve (the active array of f, a polar curve) passes
// through the origin; `sample` is the sample nearest to where it does. The
// samples nearest to the origin along the curve, no farther from it than
// their neighbours are from them, are searched between those neighbours,
// and the curve passes there where its radius vanishes within its
// rounding (the samplers draw a curve up to where its domain ends).
bool throughOrigin(const RyFunction5& f, const QVector<RyDisplayEntry>& samples, int& sample)
{
    const int n = samples.size();
    const auto usable = [&samples](int i) { return HasValue(samples.at(i).point); };
    for (int i = 0; i < n; ++i) {
        if (!usable(i))
            continue;
        const RyPoint& here = samples.at(i).point;
        const double radius = std::hypot(here.x, here.y);
        double reach = 0;
        bool nearest = true;
        int low = i, high = i;
        for (const int j : { i - 1, i + 1 }) {
            if (j < 0 || j >= n || !usable(j))
                continue;
            const RyPoint& there = samples.at(j).point;
            nearest = nearest && std::hypot(there.x, there.y) >= radius;
            reach = std::max(reach, std::hypot(there.x - here.x, there.y - here.y));
            (j < i ? low : high) = j;
        }
        if (!nearest || !(radius <= 2 * reach))
            continue;
        const double from = RyPlaneCurve::SampleParameter(f, samples.at(low));
        const double to = RyPlaneCurve::SampleParameter(f, samples.at(high));
        double parameter = 0, distance = 0;
        if (RyPlaneCurve(f).NearestParameterBetween(RyPoint(0, 0), from, to, parameter, distance)
            && radiusVanishesAt(f, parameter, to - from)) {
            sample = i;
            return true;
        }
    }
    return false;
}

// A refinement that did not converge, or that wandered farther from where
// it started than `reach` (a few of the window's spans, each way): no
// crossing there.
bool refinementFailed(const RyPoint& crossing, const RyPoint& start, const RyPoint& reach)
{
    return !HasValue(crossing) || !(std::abs(crossing.x - start.x) <= reach.x)
        || !(std::abs(crossing.y - start.y) <= reach.y);
}

// The outline of the markers of points of interest: solid, a quarter point.
RyPen markerPen(const QColor& colour)
{
    RyPen pen(colour);
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(0.25);
    return pen;
}

// Whether plane point p, where a search found a crossing, lies on the curve
// of f (its active array) as drawn: a curve read along one coordinate has a
// value there, within its domain, an open end left out (a piece that leaves
// its end point out does not cross the piece beginning there). A polar
// curve is searched only within the parameters its samples span.
bool onCurveAsDrawn(const RyFunction5& f, const RyPoint& p)
{
    switch (f.components.GetType()) {
    case FT_CARTESIAN:
        return RyNumericAnalysis(f).HasValueAtPlace(p.x);
    case FT_INVERSE:
        return RyNumericAnalysis(f).HasValueAtPlace(p.y);
    default:
        return true;
    }
}

bool hasSecondBranch(const RyFunction5& function)
{
    return function.hasPlusMinus || function.relationLinks.size() > 1;
}

// The crossing of the curves of `first` and `second` near where the segment
// from sample k of the first and that from sample l of the second cross;
// false where the refinement fails.
bool refinedCrossing(const RyFunction5& first, int k, const RyFunction5& second, int l, const RyPoint& reach,
    RyPoint& crossing)
{
    const QVector<RyDisplayEntry>& listA = first.currentPoints->entries;
    const QVector<RyDisplayEntry>& listB = second.currentPoints->entries;
    const RyPoint& k0 = listA.at(k).point;
    const RyPoint& k1 = listA.at(k + 1).point;
    const RyPoint start((k0.x + k1.x) * 0.5, (k0.y + k1.y) * 0.5);
    // Where the chords cross, in each curve's own parameter, for the curves
    // searched in the plane.
    const RyPoint along = chordCrossing(k0, k1, listB.at(l).point, listB.at(l + 1).point);
    const RyPlaneCurve::CrossingParameters near { between(first, listA, k, along.x),
        between(second, listB, l, along.y) };
    crossing = RyPlaneCurve(first).RefineIntersection(&second, start, &near);
    return !refinementFailed(crossing, start, reach);
}

// The crossings of the chords of the current lists of `first` and `second`
// (curves not both read along one coordinate), each refined on the curves
// and handed to `store(crossing, k, l)` with the samples k and l before it;
// false as soon as store refuses one (the page's list is full). Only chunks
// of about a fiftieth of each list whose boxes meet are compared segment by
// segment: the box holds every segment of its chunk, however the curve
// turns inside it.
template <typename Store>
bool crossingsOfChords(
    const RyFunction5& first, const RyFunction5& second, const RyPoint& reach, const Store& store)
{
    const QVector<RyDisplayEntry>& listA = first.currentPoints->entries;
    const QVector<RyDisplayEntry>& listB = second.currentPoints->entries;
    const QVector<int> endsA = chunkEnds(listA.size());
    const QVector<int> endsB = chunkEnds(listB.size());
    const QVector<ChunkBox> boxesA = chunkBoxes(listA, endsA);
    const QVector<ChunkBox> boxesB = chunkBoxes(listB, endsB);
    const auto drawable = [](const QVector<RyDisplayEntry>& list, int k) {
        return HasValue(list.at(k).point) && HasValue(list.at(k + 1).point);
    };
    for (int p = 0; p < boxesA.size(); ++p) {
        for (int q = 0; q < boxesB.size(); ++q) {
            if (!boxesA.at(p).meets(boxesB.at(q)))
                continue;
            for (int k = endsA.at(p); k < endsA.at(p + 1); ++k) {
                if (!drawable(listA, k) || !segmentBox(listA, k).meets(boxesB.at(q)))
                    continue;
                const RyPoint& k0 = listA.at(k).point;
                const RyPoint& k1 = listA.at(k + 1).point;
                for (int l = endsB.at(q); l < endsB.at(q + 1); ++l) {
                    RyPoint crossing;
                    if (drawable(listB, l)
                        && LineSegmentsCross(k0, k1, listB.at(l).point, listB.at(l + 1).point)
                        && refinedCrossing(first, k, second, l, reach, crossing) && !store(crossing, k, l))
                        return false;
                }
            }
        }
    }
    return true;
}

// Whether the active array of f, a curve y = f(x) or x = f(y), names no
// variable: the curve is a line y = c or x = c (c may hold constants).
bool isLineOfConstant(const RyFunction5& f)
{
    const RyFunctionType kind = f.components.GetType();
    if ((kind != FT_CARTESIAN && kind != FT_INVERSE) || !f.activeExec || f.activeExec->execs.isEmpty())
        return false;
    return std::none_of(f.activeExec->execs.cbegin(), f.activeExec->execs.cend(), [](const RyExec& exec) {
        return exec.op == OP_X || exec.op == OP_Y || exec.op == OP_Z || exec.op == OP_R || exec.op == OP_T
            || exec.op == OP_THETA || exec.op == OP_PHI;
    });
}

// The index of the sample of a curve's list at or before parameter t, the
// samples running up in their parameter: t lies on the segment from it to
// the next, at its start where it is a sample's own parameter (so that the
// samples either side of a crossing there are the one before and the one
// after). -1 where t lies outside the samples' span.
int segmentAt(const RyFunction5& f, const QVector<RyDisplayEntry>& samples, double t)
{
    const int n = samples.size();
    if (n < 2 || !(RyPlaneCurve::SampleParameter(f, samples.first()) <= t)
        || !(t <= RyPlaneCurve::SampleParameter(f, samples.last())))
        return -1;
    // The last sample whose parameter is not above t.
    int low = 0, high = n - 1;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (RyPlaneCurve::SampleParameter(f, samples.at(middle)) <= t ? low : high) = middle;
    }
    return RyPlaneCurve::SampleParameter(f, samples.at(high)) <= t ? std::min(high, n - 2) : low;
}

// A line x = c and a curve y = f(x), or a line y = c and a curve x = g(y)
// (either of `first` and `second`, with the samples of their current
// lists): true for such a pair, whose one crossing, where the line crosses
// the curve's variable at c, is not left to the samples, which may meet
// there only at their ends. `meets` tells whether the curve has a point
// there within both sampled spans; `crossing` is that point and k and l the
// indices of the samples before it on each curve.
bool lineAcrossCurve(const RyFunction5& first, const QVector<RyDisplayEntry>& listA,
    const RyFunction5& second, const QVector<RyDisplayEntry>& listB, RyPoint& crossing, int& k, int& l,
    bool& meets)
{
    const RyFunctionType kindA = first.components.GetType();
    const RyFunctionType kindB = second.components.GetType();
    const bool across
        = (kindA == FT_CARTESIAN && kindB == FT_INVERSE) || (kindA == FT_INVERSE && kindB == FT_CARTESIAN);
    const bool firstIsLine = across && isLineOfConstant(first);
    if (!across || !(firstIsLine || isLineOfConstant(second)))
        return false;
    const RyFunction5& line = firstIsLine ? first : second;
    const RyFunction5& curve = firstIsLine ? second : first;
    meets = false;
    // The line's value c is its point's other coordinate at any parameter.
    RyPoint onLine;
    if (!RyPlaneCurve(line).PlanePointAt(0, onLine))
        return true;
    const double c = line.components.GetType() == FT_INVERSE ? onLine.x : onLine.y;
    if (!RyPlaneCurve(curve).PlanePointAt(c, crossing))
        return true;
    // The line's parameter at the crossing is the curve's value there.
    const double along = line.components.GetType() == FT_INVERSE ? crossing.y : crossing.x;
    const int onFirst = segmentAt(first, listA, firstIsLine ? along : c);
    const int onSecond = segmentAt(second, listB, firstIsLine ? c : along);
    if (onFirst < 0 || onSecond < 0)
        return true;
    k = onFirst;
    l = onSecond;
    meets = true;
    return true;
}

} // namespace

void RyGraphWidget::RegenerateIntersections()
{
    if (in3DMode())
        return;
    for (RyFunction5& function : m_functions)
        function.intersections.clear();
    m_intersections.clear();

    const int count = m_functions.size();
    QVector<bool> eligible(count);
    for (int i = 0; i < count; ++i)
        eligible[i] = m_functions.at(i).isValid && takesPartInCrossings(m_functions.at(i));

    for (int a = 0; a < count; ++a) {
        if (!eligible.at(a))
            continue;
        _searchChainCorners(a);
        for (int b = a + 1; b < count; ++b) {
            if (!eligible.at(b))
                continue;
            RyFunction5& first = m_functions[a];
            RyFunction5& second = m_functions[b];
            RegenerateIntersectionsHelper(a, b);
            // Only the first two branches of an entry drawn as several curves
            // (plus-minus signs, the bounds of a chain of inequalities) are
            // searched, in the order first/first, second/first,
            // second/second, first/second.
            const bool firstBranches = hasSecondBranch(first);
            const bool secondBranches = hasSecondBranch(second);
            if (firstBranches && !secondBranches) {
                first.SetActiveExec(1, true);
                RegenerateIntersectionsHelper(a, b);
                first.SetActiveExec(0, true);
            } else if (secondBranches && !firstBranches) {
                second.SetActiveExec(1, true);
                RegenerateIntersectionsHelper(a, b);
                second.SetActiveExec(0, true);
            } else if (firstBranches && secondBranches) {
                first.SetActiveExec(1, true);
                RegenerateIntersectionsHelper(a, b);
                second.SetActiveExec(1, true);
                RegenerateIntersectionsHelper(a, b);
                first.SetActiveExec(0, true);
                RegenerateIntersectionsHelper(a, b);
                second.SetActiveExec(0, true);
            }
            // Each link of a chain of inequalities is a curve of its own
            // (1 ≤ x² + y² ≤ 4: two circles, each in two halves): the
            // arrays beyond the first two are searched too, after them.
            const int searchedA = firstBranches ? 2 : 1;
            const int searchedB = secondBranches ? 2 : 1;
            const int arraysA = first.relationLinks.isEmpty() ? searchedA : first.execArrays.size();
            const int arraysB = second.relationLinks.isEmpty() ? searchedB : second.execArrays.size();
            for (int i = 0; i < arraysA; ++i) {
                for (int j = 0; j < arraysB; ++j) {
                    if (i < searchedA && j < searchedB)
                        continue;
                    first.SetActiveExec(i, true);
                    second.SetActiveExec(j, true);
                    RegenerateIntersectionsHelper(a, b);
                }
            }
            if (arraysA > searchedA || arraysB > searchedB) {
                first.SetActiveExec(0, true);
                second.SetActiveExec(0, true);
            }
        }
    }
}

void RyGraphWidget::RegenerateIntersectionsHelper(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_functions.size() || b >= m_functions.size() || a == b)
        return;
    _searchCrossings(m_functions[a], a, m_functions[b], b);
}

void RyGraphWidget::_searchChainCorners(int a)
{
    RyFunction5& chain = m_functions[a];
    const QVector<RyRelationLink>& links = chain.relationLinks;
    if (links.size() < 2)
        return;
    // The link whose boundary an array is: the last one it starts at or
    // after (a link solved with plus-minus signs has several arrays).
    const auto linkOf = [&links](int array) {
        int link = 0;
        for (int i = 0; i < links.size(); ++i) {
            if (links.at(i).firstArray <= array)
                link = i;
        }
        return link;
    };
    // The other link is read from a copy of the entry with its array
    // active, as the same curve typed on a line of its own would be.
    RyFunction5 other(chain);
    const int arrays = chain.execArrays.size();
    for (int i = 0; i < arrays; ++i) {
        for (int j = i + 1; j < arrays; ++j) {
            if (linkOf(i) == linkOf(j))
                continue;
            chain.SetActiveExec(i, true);
            other.SetActiveExec(j, true);
            _searchCrossings(chain, a, other, a);
        }
    }
    chain.SetActiveExec(0, true);
}

void RyGraphWidget::_searchCrossings(RyFunction5& first, int a, RyFunction5& second, int b)
{
    if (!first.currentPoints || !second.currentPoints)
        return;
    // The searches read the curves as they are selected and change neither
    // function, so the lists stay where they are.
    const QVector<RyDisplayEntry>& listA = first.currentPoints->entries;
    const QVector<RyDisplayEntry>& listB = second.currentPoints->entries;
    if (listA.isEmpty() || listB.isEmpty())
        return;
    const bool onEquation = first.relation == OP_EQUAL || second.relation == OP_EQUAL;
    const qint16 boundaryCount = qint16(int(first.isSystemRelation) + int(second.isSystemRelation));

    // Two finds are one crossing where they lie within a billionth of the
    // window of each other, or within the rounding of the places far from 0:
    // closer crossings no tip tells apart, and a window a billionth wide
    // still shows each of its own.
    const RyPoint span(m_plane.xAxis->drawMax() - m_plane.xAxis->drawMin(),
        m_plane.yAxis->drawMax() - m_plane.yAxis->drawMin());
    const double xSame = SameCrossingPart * span.x;
    const double ySame = SameCrossingPart * span.y;
    const auto sameCrossing = [xSame, ySame](const RyPoint& p, const RyPoint& q) {
        // The rounding of the places themselves, as a value of slope 1.
        const double placeX = Noise::placeRounding(std::max(std::abs(p.x), std::abs(q.x)), 1);
        const double placeY = Noise::placeRounding(std::max(std::abs(p.y), std::abs(q.y)), 1);
        return std::abs(p.x - q.x) <= std::max(xSame, placeX)
            && std::abs(p.y - q.y) <= std::max(ySame, placeY);
    };
    // Stores a crossing found between sample k of a and sample l of b
    // unless it is known already; false once the page's list is full.
    const auto store = [&](const RyPoint& crossing, int k, int l, const RyPoint& knownTo = RyPoint()) {
        if (m_intersections.size() >= MaxIntersections)
            return false;
        const bool known = std::any_of(m_intersections.cbegin(), m_intersections.cend(),
            [&](const RyPointOfInterest& found) { return sameCrossing(found.point, crossing); });
        if (known || !onCurveAsDrawn(first, crossing) || !onCurveAsDrawn(second, crossing))
            return true;
        RyPointOfInterest entry;
        entry.point = crossing;
        // A crossing off the plot, where the curves are not drawn, has no
        // place on the page.
        RyPoint screen(UndefinedNumber, UndefinedNumber);
        m_plane.PlotPoint(crossing, screen);
        entry.screenPoint = QPointF(screen.x, screen.y);
        entry.type = POI_INTERSECTION;
        entry.fn = qint16(a);
        entry.fn2 = qint16(b);
        entry.id = qint16(m_intersections.size());
        entry.onEquation = onEquation;
        entry.boundaryCount = boundaryCount;
        entry.knownTo = knownTo;
        m_intersections.append(entry);
        entry.segment = qint16(k);
        first.intersections.append(entry);
        // Two links of one chain meet: the entry's list holds the corner
        // once, on the first link's sample.
        if (a == b)
            return true;
        entry.fn = qint16(b);
        entry.fn2 = qint16(a);
        entry.segment = qint16(l);
        second.intersections.append(entry);
        return true;
    };

    RyPoint lineCrossing;
    int lineSampleA = 0, lineSampleB = 0;
    bool lineMeets = false;
    if (lineAcrossCurve(first, listA, second, listB, lineCrossing, lineSampleA, lineSampleB, lineMeets)) {
        if (lineMeets && m_intersections.size() < MaxIntersections)
            store(lineCrossing, lineSampleA, lineSampleB);
        return;
    }

    const RyPlaneCurve firstCurve(first);
    if (firstCurve.IsReadAlongTheSameCoordinate(second)) {
        // Curves that touch are met too, but not where two inequalities or
        // the page's boundary relations touch: their crossings are the
        // corners of the shaded regions, which a touch is not.
        const bool touchesCount = onEquation && boundaryCount == 0;
        for (const RyPlaneCurve::Meeting& meeting : firstCurve.MeetingsAlong(second)) {
            if ((!meeting.touch || touchesCount)
                && !store(meeting.point, meeting.sample, meeting.otherSample, meeting.knownTo))
                return;
        }
    } else if (!crossingsOfChords(
                   first, second, RyPoint(RefinementReach * span.x, RefinementReach * span.y), store)) {
        return;
    }

    // A curve that reaches the pole in a cusp (a cardioid) only touches a
    // curve through it there, and no chords of theirs cross: where a polar
    // curve takes part, the pole is a crossing when both curves pass
    // through it.
    if (m_intersections.size() < MaxIntersections && (isPolar(first) || isPolar(second))) {
        int k = 0, l = 0;
        if (throughOrigin(first, listA, k) && throughOrigin(second, listB, l))
            store(RyPoint(0, 0), k, l);
    }
}

void RyGraphWidget::GeneratePiecewiseDefinedLines()
{
    if (in3DMode())
        return;
    m_piecewiseLines.clear();
    const int count = m_functions.size();
    for (int i = 0; i < count; ++i) {
        if (!takesPartInCrossings(m_functions.at(i)))
            continue;
        for (int k = 0; k < count; ++k) {
            if (k == i || !takesPartInCrossings(m_functions.at(k)))
                continue;
            RyFunction5& ending = m_functions[i];
            RyFunction5& starting = m_functions[k];
            const double upper = ending.domain.high;
            const double lower = starting.domain.low;
            if (!(std::abs(upper - lower) <= 1e-8))
                continue;
            RyPen pen = ending.options.Pen;
            pen.setStyle(Qt::DotLine);
            pen.setColor(QColor(128, 128, 128));
            // From where one curve ends to where the next begins: at an
            // open end, or one without a value, where the curve tends to.
            const RyPoint from = m_plane.S(ending.DomainEndPoint(false));
            const RyPoint to = m_plane.S(starting.DomainEndPoint(true));
            m_piecewiseLines.append(RyDomainOverlay(RyDomainOverlay::DottedLine, QPointF(from.x, from.y),
                QPointF(to.x, to.y), ending.options.EndCircleSize, pen));
        }
    }
}

bool RyGraphWidget::FindPOI(QPoint pixel)
{
    m_foundPoints.clear();
    for (int j = 0; j < m_functions.size(); ++j) {
        RyFunction5& function = m_functions[j];
        if (function.isValid)
            pointsOfInterestNear(function, QPointF(pixel), m_foundPoints, j);
    }
    std::sort(m_foundPoints.begin(), m_foundPoints.end(), POICompare);
    return !m_foundPoints.isEmpty();
}

RyPointOfInterest RyGraphWidget::FindPointOfIntersection(RyAllFormatPoint pointer)
{
    // The nearest crossing within the pointer's reach (under 10 squared
    // pixels), not the first: crossings a few pixels apart each name their
    // own pixel.
    const QPoint pixel = pointer.pixelPosition;
    const RyPointOfInterest* nearest = nullptr;
    double nearestDistance = 10;
    for (const RyPointOfInterest& crossing : qAsConst(m_intersections)) {
        const RyPoint screen(crossing.screenPoint);
        const double dx = screen.x - pixel.x();
        const double dy = screen.y - pixel.y();
        const double distance = dx * dx + dy * dy;
        if (distance < nearestDistance && crossing.boundaryCount == 0) {
            nearest = &crossing;
            nearestDistance = distance;
        }
    }
    return nearest ? *nearest : RyPointOfInterest();
}

void RyGraphWidget::DrawPOI(QPainter* painter, double)
{
    if (!painter)
        return;
    constexpr double MarkerSize = 15;
    RyPointMark1 marker;
    const QColor crossingColour(50, 50, 0);
    marker.pen = markerPen(crossingColour);
    marker.brush = QBrush(crossingColour, Qt::SolidPattern);
    for (const RyPointOfInterest& crossing : qAsConst(m_intersections)) {
        if (crossing.boundaryCount == 0)
            marker.Draw(painter, RyPoint(crossing.screenPoint.x(), crossing.screenPoint.y()), PointCircle,
                MarkerSize);
    }
    for (const RyFunction5& function : qAsConst(m_functions)) {
        if (!function.isValid || function.isSystemRelation)
            continue;
        QColor colour = function.options.Pen.color();
        marker.pen = markerPen(colour);
        colour.setAlpha(120);
        marker.brush = QBrush(colour, Qt::SolidPattern);
        for (const RyPointOfInterest& point : function.pointsOfInterest) {
            switch (point.type) {
            case POI_NOT_FOUND:
            case POI_POINT_DISCONTINUITY:
            case POI_VERTICAL_ASYMPTOTE:
            case POI_HORIZONTAL_ASYMPTOTE:
            case POI_OBLIQUE_ASYMPTOTE:
            case POI_SLOPE_FIELD:
                continue;
            default:
                marker.Draw(
                    painter, RyPoint(point.screenPoint.x(), point.screenPoint.y()), PointCircle, MarkerSize);
            }
        }
    }
}

void RyGraphWidget::DrawHighlightPOI(QPainter* painter, RyAnnotation& annotation, double scale)
{
    if (!painter || !m_plane.xAxis || !m_plane.yAxis)
        return;
    RyPointOfInterest poi;
    poi.LoadFromTipString(RyParameterString(annotation.ParameterString));
    const QColor colour = annotation.Options.AnchorPen.color();
    const RyPoint p = annotation.AnchorPoint;
    const auto dashedPen = [&colour](double width) {
        RyPen pen(colour);
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(width);
        return pen.qPen();
    };
    const auto screen = [this](RyPoint q) { return m_plane.S(q).toQPointF(); };
    const auto line = [&](RyPoint a, RyPoint b, double width) {
        painter->setPen(dashedPen(width));
        painter->drawLine(screen(a), screen(b));
    };
    // A line of the plot: only its part on the plot, nothing when it misses.
    const auto plotLine = [&](bool onPlot, const QLineF& part, double width) {
        if (!onPlot)
            return;
        painter->setPen(dashedPen(width));
        painter->drawLine(part);
    };
    QLineF part;

    painter->save();
    painter->setBrush(Qt::NoBrush);
    switch (annotation.ObjectType) {
    case POI_POINT:
    case POI_COMPLEX_POINT:
    case POI_HIT_MARKED_POINT:
        // Construction lines to both axes.
        line(p, RyPoint(0, p.y), 1);
        line(p, RyPoint(p.x, 0), 1);
        break;
    case POI_VECTOR_POINT:
    case POI_COMPLEX_CIS_POINT: {
        // The angle from the positive x direction to the point, and its radius.
        const QPointF o = screen(RyPoint(0, 0));
        const QPointF q = screen(p);
        const double distance = std::hypot(q.x() - o.x(), q.y() - o.y());
        const double radius = std::sqrt(double(qint64(std::pow(std::min(0.33333 * distance, 500.0), 2))));
        painter->setPen(dashedPen(1));
        // The origin itself has no direction: only the line, no arc.
        if (radius > 0) {
            const double angle = std::atan2(o.y() - q.y(), q.x() - o.x()) * 180 / M_PI;
            const double span = angle < 0 ? angle + 360 : angle;
            const QRectF box(o.x() - radius, o.y() - radius, 2 * radius, 2 * radius);
            painter->drawArc(box, 0, qRound(span * 16));
        }
        painter->drawLine(q, o);
        break;
    }
    case POI_VERTICAL_ASYMPTOTE:
        plotLine(m_plane.PlotSegment(
                     RyPoint(p.x, m_plane.yAxis->drawMax()), RyPoint(p.x, m_plane.yAxis->drawMin()), part),
            part, 1);
        break;
    case POI_HORIZONTAL_ASYMPTOTE:
        plotLine(m_plane.PlotSegment(
                     RyPoint(m_plane.xAxis->drawMin(), p.y), RyPoint(m_plane.xAxis->drawMax(), p.y), part),
            part, 1.5);
        break;
    case POI_OBLIQUE_ASYMPTOTE:
        plotLine(m_plane.PlotLine(poi.parameter, poi.point.y, part), part, 1.5);
        break;
    case POI_HIT_INTEGRAL:
        break;
    default: {
        bool small = false;
        switch (annotation.ObjectType) {
        case POI_HIT_TANGENT:
        case POI_ON_FUNCTION:
        case POI_ON_PARAMETRIC_FUNCTION:
        case POI_SLOPE_FIELD:
        case POI_ON_FIRST_DERIVATIVE:
        case POI_ON_SECOND_DERIVATIVE:
        case POI_HIT_RULER:
            small = true;
            break;
        default:
            break;
        }
        RyPointMark1 marker;
        marker.pen = markerPen(colour);
        QColor fill = colour;
        fill.setAlpha(120);
        marker.brush = QBrush(fill, Qt::SolidPattern);
        // A point off the plot is not marked at the plot's edge.
        if (RyPoint at; m_plane.PlotPoint(p, at))
            marker.Draw(painter, at, PointCircle, scale * (small ? 25 : 50));
        break;
    }
    }
    painter->restore();
}
