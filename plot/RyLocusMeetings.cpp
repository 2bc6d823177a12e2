// Where two loci of a page meet (RyLocus::Meetings): curves read along
// their parameters, compared chord by chord or along a shared coordinate,
// and traced relations, read along the curves they meet or refined on both
// relations at once.

#include "plot/RyLocus.h"

#include "core/BracketedSearch.h"
#include "core/Geometry.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/Poles.h"
#include "function/RyFunction5.h"
#include "plot/GapBrackets.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Its own namespace: the sources of a folder are compiled in batches, where
// anonymous namespaces share their names.
namespace LocusMeetings
{

using MeetingStore = std::function<bool(const RyLocus::Meeting&)>;

// A crossing refined from where two chords cross lies within this many of
// the window's spans of it, each way.
constexpr double RefinementReach = 4;
// Newton steps of the refinement of two traced relations' crossing.
constexpr int NewtonPasses = 64;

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

// A meeting found by a search of a traced relation, with its place along
// the curve searched and the samples before it on each list.
struct Found {
    double parameter = 0;
    RyLocus::Meeting meeting;
    int curveSample = 0; // of the curve (of the first relation of two traced)
    int tracedSample = 0; // of the traced relation (of the second)
};

int signOf(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The index of the point of the traced paths nearest to p that begins a
// segment of its path (the sample before p).
int nearestPathSample(const QVector<RyDisplayEntry>& paths, const RyPoint& p)
{
    int nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int k = 0; k < paths.size(); ++k) {
        const RyPoint& q = paths.at(k).point;
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (d < best) {
            best = d;
            nearest = k;
        }
    }
    // The last point of a path begins no segment of it.
    const bool endsPath = nearest + 1 >= paths.size() || paths.at(nearest + 1).penUp;
    return endsPath && nearest > 0 && !paths.at(nearest).penUp ? nearest - 1 : nearest;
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

// Every pair of segments, segment k of list A and segment l of list B
// (from a sample to the next, those for which `segmentA(k)` and
// `segmentB(l)` hold), that cross, handed to `visit(k, l)`; false as soon
// as visit refuses one. Only chunks of about a fiftieth of each list whose
// boxes meet are compared segment by segment: the box holds every segment
// of its chunk, however the curve turns inside it.
template <typename SegmentA, typename SegmentB, typename Visit>
bool forEachChordCrossing(const QVector<RyDisplayEntry>& listA, const SegmentA& segmentA,
    const QVector<RyDisplayEntry>& listB, const SegmentB& segmentB, const Visit& visit)
{
    const QVector<int> endsA = chunkEnds(listA.size());
    const QVector<int> endsB = chunkEnds(listB.size());
    const QVector<ChunkBox> boxesA = chunkBoxes(listA, endsA);
    const QVector<ChunkBox> boxesB = chunkBoxes(listB, endsB);
    for (int p = 0; p < boxesA.size(); ++p) {
        for (int q = 0; q < boxesB.size(); ++q) {
            if (!boxesA.at(p).meets(boxesB.at(q)))
                continue;
            for (int k = endsA.at(p); k < endsA.at(p + 1); ++k) {
                if (!segmentA(k) || !segmentBox(listA, k).meets(boxesB.at(q)))
                    continue;
                const RyPoint& k0 = listA.at(k).point;
                const RyPoint& k1 = listA.at(k + 1).point;
                for (int l = endsB.at(q); l < endsB.at(q + 1); ++l) {
                    if (segmentB(l) && LineSegmentsCross(k0, k1, listB.at(l).point, listB.at(l + 1).point)
                        && !visit(k, l))
                        return false;
                }
            }
        }
    }
    return true;
}

// A segment of a sampled curve: both its ends have values.
auto curveChord(const QVector<RyDisplayEntry>& list)
{
    return [&list](int k) { return HasValue(list.at(k).point) && HasValue(list.at(k + 1).point); };
}

// A segment of the traced paths of a relation: within one path.
auto pathChord(const QVector<RyDisplayEntry>& list)
{
    return [&list](int k) {
        return HasValue(list.at(k).point) && HasValue(list.at(k + 1).point) && !list.at(k + 1).penUp;
    };
}

// The crossings of the chords of the current lists of `first` and `second`
// (curves not both read along one coordinate), each refined on the curves
// and handed to `store` with the samples before it; false as soon as store
// refuses one (the page's list is full).
bool crossingsOfChords(
    const RyFunction5& first, const RyFunction5& second, const RyPoint& reach, const MeetingStore& store)
{
    const QVector<RyDisplayEntry>& listA = first.currentPoints->entries;
    const QVector<RyDisplayEntry>& listB = second.currentPoints->entries;
    return forEachChordCrossing(listA, curveChord(listA), listB, curveChord(listB), [&](int k, int l) {
        RyLocus::Meeting meeting;
        if (!refinedCrossing(first, k, second, l, reach, meeting.point))
            return true;
        meeting.sample = k;
        meeting.otherSample = l;
        return store(meeting);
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
    const bool firstIsLine = across && RyPlaneCurve(first).IsLineOfConstant();
    if (!across || !(firstIsLine || RyPlaneCurve(second).IsLineOfConstant()))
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

// A traced relation read along a curve: g(x, y) = left side - right side
// at the curve's point for each value t of its parameter, G(t) = g(C(t)).
// The curve meets the relation where G is 0: G is read at the places of
// the curve's samples and wherever a traced path crosses one of its
// chords, and searched where it changes sign between two places (a
// crossing) or comes nearer 0 at one than at the places either side (a
// touch where it reaches 0 within its rounding, two crossings where it
// dips across). Every meeting is placed and judged on g itself; the traced
// paths and the samples only say where to look.
class TracedAlongCurve
{
public:
    TracedAlongCurve(const RyFunction5& traced, const RyFunction5& curve)
        : m_traced(traced)
        , m_curve(curve)
        , m_path(curve)
        , m_paths(traced.currentPoints->entries)
        , m_samples(curve.currentPoints->entries)
    {
    }

    // Every meeting in the order of the curve's parameter.
    QVector<Found> meetings()
    {
        _readPlaces();
        const QVector<GapBrackets::Bracket> brackets
            = GapBrackets::find(m_places.size(), [this](int i) { return m_places.at(i).g; });
        for (const GapBrackets::Bracket& bracket : brackets)
            _search(bracket);
        std::sort(m_found.begin(), m_found.end(),
            [](const Found& a, const Found& b) { return a.parameter < b.parameter; });
        return m_found;
    }

private:
    // A place of the walk along the curve: its parameter, g there, and the
    // curve's sample at or before it.
    struct Place {
        double t = 0;
        double g = UndefinedNumber;
        int sample = 0;
    };
    // g at the curve's point at t, with the size of its sides and the point.
    struct Reading {
        double g = UndefinedNumber;
        double size = 0;
        RyPoint point;
        bool defined() const { return HasValue(g); }
    };

    // g read at t, kept for the last few places read: the place a search
    // ends at is one it read last, or nearly, and the judgements of a
    // meeting read its bracket's ends again.
    Reading _at(double t) const
    {
        if (const Reading* kept = m_kept.find(t))
            return *kept;
        Reading r;
        if (m_path.PlanePointAt(t, r.point))
            r.g = m_traced.RelationValue(r.point, &r.size);
        m_kept.keep(t, r);
        return r;
    }
    double _g(double t) const { return _at(t).g; }

    // The places: each sample of the curve, and after it, in order along
    // its chord, the places where traced paths cross that chord.
    void _readPlaces()
    {
        QVector<QVector<double>> along(m_samples.size());
        const auto sampleChord = [this](int l) {
            return HasValue(m_samples.at(l).point) && HasValue(m_samples.at(l + 1).point);
        };
        forEachChordCrossing(m_samples, sampleChord, m_paths, pathChord(m_paths), [&](int l, int k) {
            const RyPoint fractions = chordCrossing(m_samples.at(l).point, m_samples.at(l + 1).point,
                m_paths.at(k).point, m_paths.at(k + 1).point);
            if (fractions.x > 0 && fractions.x < 1)
                along[l].append(fractions.x);
            return true;
        });
        m_places.reserve(m_samples.size() + 8);
        for (int l = 0; l < m_samples.size(); ++l) {
            const RyDisplayEntry& sample = m_samples.at(l);
            const double g = HasValue(sample.point) ? m_traced.RelationValue(sample.point) : UndefinedNumber;
            m_places.append({ RyPlaneCurve::SampleParameter(m_curve, sample), g, l });
            QVector<double>& fractions = along[l];
            std::sort(fractions.begin(), fractions.end());
            for (const double fraction : qAsConst(fractions)) {
                const double t = between(m_curve, m_samples, l, fraction);
                m_places.append({ t, _g(t), l });
            }
        }
    }

    // The rounding of G at t, where it reads `r`, found by a search between
    // places where it is ga and gb over a stretch `width` wide: that of its
    // sides' sizes and what the rounding of the place makes of it, or the
    // jitter G is seen to carry about t, whichever is more (the rounding of
    // the curve's own values shows there); and what the search's steps
    // leave of the gaps at its ends.
    double _rounding(double t, const Reading& r, double ga, double gb, double width) const
    {
        const auto g = [this](double u) { return _g(u); };
        const double estimate = Noise::ofSize(r.size, Noise::ValueRoundings) + Noise::spreadAt(g, t, r.g);
        const auto block = [this](const double* places, int count, double* values) {
            for (int i = 0; i < count; ++i)
                values[i] = _g(places[i]);
        };
        return Noise::roundingAboutAtLeast(block, t, r.g, width, estimate) + Noise::ofValues(ga, gb, 1);
    }

    // Whether the curve runs off to infinity at t, between a and b `width`
    // apart, where g may come near 0 without the curve meeting the
    // relation: where a coordinate of its point is larger than at both
    // ends and runs off there.
    bool _runsOffAt(double t, const Reading& r, double a, double b, double width) const
    {
        const Reading low = _at(a), high = _at(b);
        for (const bool inY : { false, true }) {
            const auto coordinate = [inY](const RyPoint& p) { return inY ? p.y : p.x; };
            const double here = std::abs(coordinate(r.point));
            const double ends = std::max(low.defined() ? std::abs(coordinate(low.point)) : 0.0,
                high.defined() ? std::abs(coordinate(high.point)) : 0.0);
            if (!(here <= ends)) {
                const auto along = [this, inY](double u) {
                    RyPoint p;
                    return m_path.PlanePointAt(u, p) ? (inY ? p.y : p.x) : UndefinedNumber;
                };
                if (Poles::poleAt(along, t, width))
                    return true;
            }
        }
        return false;
    }

    void _search(const GapBrackets::Bracket& bracket)
    {
        // A curve whose samples run down in their parameter is searched
        // from the lower end all the same.
        Place low = m_places.at(bracket.low);
        Place high = m_places.at(bracket.high);
        if (high.t < low.t)
            std::swap(low, high);
        if (!HasValue(low.g) || !HasValue(high.g) || !(low.t < high.t))
            return;
        if (signOf(low.g) * signOf(high.g) <= 0)
            _addCrossing(low.t, low.g, high.t, high.g, low.sample);
        else
            _searchValley(low.t, low.g, high.t, high.g, low.sample);
    }

    // The bottom of G's valley between a and b, whose values ga and gb have
    // one sign: two crossings where it dips across 0 by more than its
    // rounding there, a touch where it reaches 0 within it.
    void _searchValley(double a, double ga, double b, double gb, int sample)
    {
        const double sign = signOf(ga);
        const double bottom = valleyBottom([this](double u) { return _g(u); }, a, b, sign);
        const Reading there = _at(bottom);
        if (!there.defined())
            return;
        const double rounding = _rounding(bottom, there, ga, gb, b - a);
        if (sign * there.g < -rounding) {
            _addCrossing(a, ga, bottom, there.g, sample);
            _addCrossing(bottom, there.g, b, gb, sample);
        } else if (std::abs(there.g) <= rounding && !_runsOffAt(bottom, there, a, b, b - a)) {
            _add(bottom, GapBrackets::touchKnownTo(a, ga, b, gb, bottom, rounding), true, b - a, sample);
        }
    }

    // The change of sign of G between a and b: a crossing where G there is
    // 0 within its rounding and changes across the stretch by more than it
    // (not a pole of g or a jump, across which it stays large).
    void _addCrossing(double a, double ga, double b, double gb, int sample)
    {
        const double u = bracketedRoot([this](double v) { return _g(v); }, a, ga, b, gb);
        if (_foundNear(u, b - a))
            return;
        const Reading there = _at(u);
        const double change = std::abs(gb - ga);
        if (!there.defined() || !(std::abs(there.g) < change))
            return;
        const double rounding = _rounding(u, there, ga, gb, b - a);
        if (std::abs(there.g) <= rounding && change > rounding && !_runsOffAt(u, there, a, b, b - a))
            _add(u, rounding * std::abs((b - a) / (gb - ga)), false, b - a, sample);
    }

    // The meeting at parameter u, known to `knownTo`, unless found already:
    // at the simplest number that near where G is no larger than at u; the
    // curve's point there, known as far as it moves over that reach.
    void _add(double u, double knownTo, bool touch, double width, int sample)
    {
        if (_foundNear(u, width))
            return;
        Reading there;
        const double place = GapBrackets::simplestMeetingPlace(
            u, knownTo, [this](double v) { return _at(v); }, [](const Reading& r) { return r.g; }, there);
        Found found;
        found.parameter = place;
        found.meeting.point = there.point;
        found.meeting.touch = touch;
        for (const double beside : { place - knownTo, place + knownTo }) {
            RyPoint p;
            if (knownTo > 0 && m_path.PlanePointAt(beside, p)) {
                found.meeting.knownTo.x = std::max(found.meeting.knownTo.x, std::abs(p.x - there.point.x));
                found.meeting.knownTo.y = std::max(found.meeting.knownTo.y, std::abs(p.y - there.point.y));
            }
        }
        found.curveSample = std::clamp(sample, 0, std::max(int(m_samples.size()) - 2, 0));
        found.tracedSample = nearestPathSample(m_paths, there.point);
        m_found.append(found);
    }

    // A meeting found already at u (GapBrackets::foundNear).
    bool _foundNear(double u, double width) const
    {
        return GapBrackets::foundNear(m_found, u, width, [](const Found& f) { return f.parameter; });
    }

    const RyFunction5& m_traced;
    const RyFunction5& m_curve;
    const RyPlaneCurve m_path;
    const QVector<RyDisplayEntry>& m_paths;
    const QVector<RyDisplayEntry>& m_samples;
    QVector<Place> m_places;
    QVector<Found> m_found;
    // The places _at read last.
    mutable GapBrackets::KeptPlaces<Reading, 8> m_kept;
};

// Two traced relations g1 = 0 and g2 = 0 meet where their traced paths
// cross: from where two chords of the paths cross, Newton steps on both
// relations at once (each halved until the larger of the two values,
// each measured against its rounding, shrinks) to where each is 0 within
// the rounding of its sides and of the place.
class TracedPair
{
public:
    TracedPair(const RyFunction5& first, const RyFunction5& second, RyPoint span)
        : m_first(first)
        , m_second(second)
        , m_span(span)
    {
    }

    QVector<Found> meetings()
    {
        const QVector<RyDisplayEntry>& pathsA = m_first.currentPoints->entries;
        const QVector<RyDisplayEntry>& pathsB = m_second.currentPoints->entries;
        forEachChordCrossing(pathsA, pathChord(pathsA), pathsB, pathChord(pathsB), [&](int k, int l) {
            const RyPoint& a0 = pathsA.at(k).point;
            const RyPoint& a1 = pathsA.at(k + 1).point;
            const RyPoint along = chordCrossing(a0, a1, pathsB.at(l).point, pathsB.at(l + 1).point);
            const RyPoint start(a0.x + along.x * (a1.x - a0.x), a0.y + along.x * (a1.y - a0.y));
            RyPoint crossing;
            if (_refine(start, crossing)
                && !refinementFailed(
                    crossing, start, RyPoint(m_span.x * RefinementReach, m_span.y * RefinementReach))) {
                Found found;
                found.meeting.point = crossing;
                found.curveSample = nearestPathSample(pathsA, crossing);
                found.tracedSample = nearestPathSample(pathsB, crossing);
                m_found.append(found);
            }
            return true;
        });
        return m_found;
    }

private:
    // g1 and g2 at p, each with its rounding there: that of its sides'
    // sizes and how far it moves over the rounding of each coordinate.
    struct Values {
        double g[2] = { UndefinedNumber, UndefinedNumber };
        double rounding[2] = { 0, 0 };
        bool defined() const { return HasValue(g[0]) && HasValue(g[1]); }
        // The larger of the two values measured against its rounding.
        double size() const { return std::max(std::abs(g[0]) / rounding[0], std::abs(g[1]) / rounding[1]); }
    };
    Values _at(const RyPoint& p) const
    {
        Values v;
        const RyFunction5* relations[2] = { &m_first, &m_second };
        const double dx = Noise::placeRounding(p.x, 1), dy = Noise::placeRounding(p.y, 1);
        for (int i = 0; i < 2; ++i) {
            double size = 0;
            v.g[i] = relations[i]->RelationValue(p, &size);
            if (!HasValue(v.g[i]))
                return v;
            double spread = 0;
            for (const RyPoint& beside : { RyPoint(p.x - dx, p.y), RyPoint(p.x + dx, p.y),
                     RyPoint(p.x, p.y - dy), RyPoint(p.x, p.y + dy) }) {
                const double g = relations[i]->RelationValue(beside);
                if (HasValue(g))
                    spread = std::max(spread, std::abs(g - v.g[i]));
            }
            v.rounding[i]
                = Noise::ofSize(size, Noise::ValueRoundings) + spread + std::numeric_limits<double>::min();
        }
        return v;
    }

    // The Jacobian of (g1, g2) at p by forward differences over steps of
    // the square root of the resolution of the place (or of the window's
    // span about 0); false where it has no finite inverse.
    bool _step(const RyPoint& p, const Values& here, RyPoint& step) const
    {
        const double hx = Noise::ofExtremePlace(std::max(std::abs(p.x), m_span.x));
        const double hy = Noise::ofExtremePlace(std::max(std::abs(p.y), m_span.y));
        const RyFunction5* relations[2] = { &m_first, &m_second };
        double j[2][2];
        for (int i = 0; i < 2; ++i) {
            j[i][0] = (relations[i]->RelationValue(RyPoint(p.x + hx, p.y)) - here.g[i]) / hx;
            j[i][1] = (relations[i]->RelationValue(RyPoint(p.x, p.y + hy)) - here.g[i]) / hy;
        }
        const double determinant = j[0][0] * j[1][1] - j[0][1] * j[1][0];
        if (!(std::abs(determinant) > 0) || !std::isfinite(determinant))
            return false;
        step.x = -(here.g[0] * j[1][1] - here.g[1] * j[0][1]) / determinant;
        step.y = -(j[0][0] * here.g[1] - j[1][0] * here.g[0]) / determinant;
        return std::isfinite(step.x) && std::isfinite(step.y);
    }

    bool _refine(RyPoint p, RyPoint& crossing) const
    {
        Values here = _at(p);
        if (!here.defined())
            return false;
        // Each pass at least halves the larger value, from far beyond its
        // rounding down to within it, in a few dozen passes.
        for (int pass = 0; pass < NewtonPasses && here.size() > 1; ++pass) {
            RyPoint step;
            if (!_step(p, here, step))
                return false;
            bool shrank = false;
            for (double part = 1; part >= 0x1p-10 && !shrank; part /= 2) {
                const RyPoint next(p.x + part * step.x, p.y + part * step.y);
                const Values there = _at(next);
                if (there.defined() && there.size() < here.size()) {
                    p = next;
                    here = there;
                    shrank = true;
                }
            }
            if (!shrank)
                return false;
        }
        crossing = p;
        return here.size() <= 1;
    }

    const RyFunction5& m_first;
    const RyFunction5& m_second;
    const RyPoint m_span;
    QVector<Found> m_found;
};

} // namespace LocusMeetings

bool RyLocus::Meetings(
    const RyLocus& other, RyPoint span, const std::function<bool(const Meeting&)>& store) const
{
    using namespace LocusMeetings;
    const RyFunction5& first = m_function;
    const RyFunction5& second = other.m_function;
    if (reading() == Unread || other.reading() == Unread || !first.currentPoints || !second.currentPoints)
        return true;
    const QVector<RyDisplayEntry>& listA = first.currentPoints->entries;
    const QVector<RyDisplayEntry>& listB = second.currentPoints->entries;
    if (listA.isEmpty() || listB.isEmpty())
        return true;

    if (reading() == Traced || other.reading() == Traced) {
        QVector<Found> found;
        const bool tracedFirst = reading() == Traced;
        if (tracedFirst && other.reading() == Traced)
            found = TracedPair(first, second, span).meetings();
        else
            found = tracedFirst ? TracedAlongCurve(first, second).meetings()
                                : TracedAlongCurve(second, first).meetings();
        for (const Found& f : qAsConst(found)) {
            Meeting meeting = f.meeting;
            const bool pair = tracedFirst && other.reading() == Traced;
            meeting.sample = pair || !tracedFirst ? f.curveSample : f.tracedSample;
            meeting.otherSample = pair || !tracedFirst ? f.tracedSample : f.curveSample;
            if (!store(meeting))
                return false;
        }
        return true;
    }

    RyLocus::Meeting across;
    bool meets = false;
    if (lineAcrossCurve(first, listA, second, listB, across.point, across.sample, across.otherSample, meets))
        return !meets || store(across);

    const RyPlaneCurve firstCurve(first);
    if (firstCurve.IsReadAlongTheSameCoordinate(second)) {
        for (const Meeting& meeting : firstCurve.MeetingsAlong(second)) {
            if (!store(meeting))
                return false;
        }
    } else if (!crossingsOfChords(
                   first, second, RyPoint(RefinementReach * span.x, RefinementReach * span.y), store)) {
        return false;
    }

    // A curve that reaches the pole in a cusp (a cardioid) only touches a
    // curve through it there, and no chords of theirs cross: where a polar
    // curve takes part, the pole is a crossing when both curves pass
    // through it. A parametric curve is read there by its parameter, which
    // is no angle.
    const bool parametric
        = first.components.GetType() == FT_PARAMETRIC || second.components.GetType() == FT_PARAMETRIC;
    if ((isPolar(first) || isPolar(second)) && !parametric) {
        RyLocus::Meeting pole;
        pole.point = RyPoint(0, 0);
        if (throughOrigin(first, listA, pole.sample) && throughOrigin(second, listB, pole.otherSample))
            return store(pole);
    }
    return true;
}
