// Where two curves read along the same coordinate (two curves y = f(x), or
// two x = f(y)) cross or touch: the gap between them, f - g, is read on
// their chords at the places of both lists' samples, and wherever it changes
// sign between two places or turns toward 0 at one, the gap itself is
// searched between them. The chords only say where to look; every meeting
// is placed and judged on the curves' own values.

#include "plot/RyPlaneCurve.h"

#include "core/BracketedSearch.h"
#include "core/DefinedEdge.h"
#include "core/Noise.h"
#include "core/Poles.h"
#include "function/RyFunction5.h"
#include "function/RyNumericAnalysis.h"
#include "plot/GapBrackets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

// Its own namespace: the sources of a folder are compiled in batches, where
// anonymous namespaces share their names.
namespace GapSearching
{

using GapBrackets::Bracket;
using GapBrackets::SamePlacePart;

// One place of the walk along both lists and the gap between the chords
// there.
struct ChordGap {
    double parameter = 0;
    double gap = 0; // UndefinedNumber where either chord has no value
};

// The two curves' values at one parameter.
struct CurveValues {
    double f = 0;
    double g = 0;
    bool defined() const { return HasValue(f) && HasValue(g); }
    double gap() const { return defined() ? f - g : UndefinedNumber; }
};

int signOf(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

class GapSearch
{
public:
    GapSearch(const RyFunction5& f, const RyFunction5& g)
        : m_f(f)
        , m_g(g)
        , m_inY(f.isWrittenInY())
        , m_mine(f.currentPoints->entries)
        , m_theirs(g.currentPoints->entries)
        , m_lines { _lineOf(f), _lineOf(g) }
    {
    }

    QVector<RyPlaneCurve::Meeting> meetings()
    {
        const QVector<ChordGap> gaps = _chordGaps();
        for (const Bracket& bracket : _brackets(gaps))
            _search(gaps, bracket);
        _searchEnds(gaps);
        std::sort(m_found.begin(), m_found.end(),
            [this](const RyPlaneCurve::Meeting& a, const RyPlaneCurve::Meeting& b) {
                return _parameterOf(a.point) < _parameterOf(b.point);
            });
        return m_found;
    }

private:
    // The lists hold plane points: the parameter is y for x = f(y).
    double _parameter(const RyDisplayEntry& e) const { return m_inY ? e.point.y : e.point.x; }
    double _value(const RyDisplayEntry& e) const { return m_inY ? e.point.x : e.point.y; }
    double _parameterOf(const RyPoint& p) const { return m_inY ? p.y : p.x; }

    // A sample's parameter and value, where the lists hold plane points of
    // curves written in y (`InY`) or in x.
    template <bool InY> static double _sampleParameter(const RyDisplayEntry& e)
    {
        return InY ? e.point.y : e.point.x;
    }
    template <bool InY> static double _sampleValue(const RyDisplayEntry& e)
    {
        return InY ? e.point.x : e.point.y;
    }

    // The value of the chord of the `count` samples at u, from sample k on
    // (k moves on to the chord that holds u); UndefinedNumber where an end
    // it needs has none.
    template <bool InY> static double _chordAt(const RyDisplayEntry* samples, int count, double u, int& k)
    {
        while (k + 2 < count && _sampleParameter<InY>(samples[k + 1]) <= u)
            ++k;
        const double u0 = _sampleParameter<InY>(samples[k]), u1 = _sampleParameter<InY>(samples[k + 1]);
        const double v0 = _sampleValue<InY>(samples[k]), v1 = _sampleValue<InY>(samples[k + 1]);
        if (u == u0)
            return v0;
        if (u == u1)
            return v1;
        if (!HasValue(v0) || !HasValue(v1) || !(u1 > u0))
            return UndefinedNumber;
        return v0 + (u - u0) / (u1 - u0) * (v1 - v0);
    }

    // The gap between the chords at every sample of either list where both
    // lists have chords, in parameter order.
    QVector<ChordGap> _chordGaps() const
    {
        return m_inY ? _chordGapsAlong<true>(m_mine, m_theirs) : _chordGapsAlong<false>(m_mine, m_theirs);
    }
    template <bool InY>
    static QVector<ChordGap> _chordGapsAlong(
        const QVector<RyDisplayEntry>& mineList, const QVector<RyDisplayEntry>& theirList)
    {
        QVector<ChordGap> gaps;
        const int n = mineList.size(), m = theirList.size();
        if (n < 2 || m < 2)
            return gaps;
        const RyDisplayEntry* mine = mineList.constData();
        const RyDisplayEntry* theirs = theirList.constData();
        const double low = std::max(_sampleParameter<InY>(mine[0]), _sampleParameter<InY>(theirs[0]));
        const double high
            = std::min(_sampleParameter<InY>(mine[n - 1]), _sampleParameter<InY>(theirs[m - 1]));
        // Written in place, at most one for each sample, and cut to those
        // kept at the end.
        gaps.resize(n + m);
        ChordGap* place = gaps.data();
        int kept = 0;
        int i = 0, j = 0, k = 0, l = 0;
        while (i < n || j < m) {
            const bool fromMine
                = j >= m || (i < n && _sampleParameter<InY>(mine[i]) <= _sampleParameter<InY>(theirs[j]));
            const double u = fromMine ? _sampleParameter<InY>(mine[i++]) : _sampleParameter<InY>(theirs[j++]);
            // Places within the rounding of each other are one (the ends of
            // two lists that end together), and so a sample of the other
            // list at the same place, as most are where both curves are
            // sampled alike, is passed at once.
            if (fromMine && j < m && _sampleParameter<InY>(theirs[j]) == u)
                ++j;
            if (!(u >= low && u <= high)
                || (kept > 0 && u - place[kept - 1].parameter <= Noise::placeRounding(u, 1)))
                continue;
            const double a = _chordAt<InY>(mine, n, u, k);
            const double b = _chordAt<InY>(theirs, m, u, l);
            place[kept++] = { u, HasValue(a) && HasValue(b) ? a - b : UndefinedNumber };
        }
        gaps.resize(kept);
        return gaps;
    }

    // Where to search (GapBrackets::find).
    static QVector<Bracket> _brackets(const QVector<ChordGap>& gaps)
    {
        const ChordGap* place = gaps.constData();
        return GapBrackets::find(int(gaps.size()), [place](int i) { return place[i].gap; });
    }

    // The curves' values at a place the searches name (an end of a bracket,
    // a meeting's place): kept for the last few such places, which the
    // judgements of one meeting read again; the searches between them read
    // the gap afresh (_gap).
    CurveValues _at(double u) const
    {
        if (const CurveValues* kept = m_kept.find(u))
            return *kept;
        if (const CurveValues* searched = m_searched.find(u)) {
            m_kept.keep(u, *searched);
            return *searched;
        }
        const CurveValues values { _valueOf(First, u), _valueOf(Second, u) };
        m_kept.keep(u, values);
        return values;
    }
    // The gap a search reads at u; the values are kept for the last few
    // places apart from _at's, as the place a search ends at is one it
    // read last, or nearly.
    double _gap(double u) const
    {
        const CurveValues values { _valueOf(First, u), _valueOf(Second, u) };
        m_searched.keep(u, values);
        return values.gap();
    }
    // The gaps at `count` places (at most 16), read over one block each,
    // the same bits as _gap at each.
    void _gaps(const double* places, int count, double* gaps) const
    {
        double g[16];
        _valuesOf(First, places, count, gaps);
        _valuesOf(Second, places, count, g);
        for (int i = 0; i < count; ++i)
            gaps[i] = CurveValues { gaps[i], g[i] }.gap();
    }
    // The same double, -0 told from 0 (1/x has a value at each).
    static bool _samePlace(double u, double v) { return u == v && std::signbit(u) == std::signbit(v); }
    // The value of the first curve (m_f) or the second (m_g) at u, and at
    // `count` places over one block, the same bits. A line y = c has one
    // value, read once when the search begins (m_lines).
    enum Curve { First, Second };
    double _valueOf(Curve curve, double u) const
    {
        const Line& line = m_lines[curve];
        return line.constant ? line.value : (curve == First ? m_f : m_g).Fox(u, SoftUndefinedNumber).y;
    }
    void _valuesOf(Curve curve, const double* places, int count, double* values) const
    {
        const Line& line = m_lines[curve];
        if (line.constant)
            std::fill_n(values, count, line.value);
        else
            (curve == First ? m_f : m_g).Fox(places, count, SoftUndefinedNumber, values);
    }

    // The rounding of the gap at u, where the curves' values are `values`,
    // found by a search between places where the gap is `ga` and `gb`:
    // their own rounding and what the rounding of the place makes of each
    // (Noise::spreadAt, which a square root's end, where no slope is a
    // number, moves by its root), or what the gap itself is seen to jitter
    // by about it (Noise::roundingAbout, over the stretch `width` wide that
    // is searched), whichever is more; and what the
    // search's own steps, which end at the resolution of doubles across
    // the stretch, leave of the gaps there (a crossing at 0, where the
    // values and their rounding vanish). Two curves meet where the gap is 0
    // within it.
    double _gapRounding(double u, const CurveValues& values, double ga, double gb, double width) const
    {
        const auto f = [this](double v) { return _valueOf(First, v); };
        const auto g = [this](double v) { return _valueOf(Second, v); };
        m_spreads = { u, Noise::spreadAt(f, u, values.f), Noise::spreadAt(g, u, values.g) };
        const double estimate = Noise::ofValues(values.f, values.g, 1) + m_spreads.f + m_spreads.g;
        const double jitter = Noise::roundingAboutAtLeast(
            [this](const double* places, int count, double* gaps) { _gaps(places, count, gaps); }, u,
            values.gap(), width, estimate);
        return Noise::ofValleyBottom(estimate, jitter, ga, gb);
    }

    // Whether either curve runs off to infinity at u, where the gap between
    // them may shrink to its rounding without their meeting (sec x and
    // tan x at π/2): only where its value there is larger than at both
    // `a` and `b`, the ends of the stretch searched, `spacing` apart.
    bool _runsOffAt(double u, const CurveValues& there, double a, double b, double spacing) const
    {
        const CurveValues low = _at(a), high = _at(b);
        const auto beyond = [](double here, double one, double other) {
            return !(std::abs(here)
                <= std::max(HasValue(one) ? std::abs(one) : 0.0, HasValue(other) ? std::abs(other) : 0.0));
        };
        const auto f = [this](double v) { return _valueOf(First, v); };
        const auto g = [this](double v) { return _valueOf(Second, v); };
        return (beyond(there.f, low.f, high.f) && Poles::poleAt(f, u, spacing))
            || (beyond(there.g, low.g, high.g) && Poles::poleAt(g, u, spacing));
    }

    // The gap searched between the ends of a bracket of the walk: across a
    // change of sign, or down its valley. A change of sign of the chords
    // that the curves themselves do not show is searched as a valley, over
    // the places either side as well. Where the gaps at both ends are the
    // rounding of the curves' values the curves coincide there, and their
    // signs tell nothing.
    void _search(const QVector<ChordGap>& gaps, Bracket bracket)
    {
        CurveValues low = _at(gaps.at(bracket.low).parameter);
        CurveValues high = _at(gaps.at(bracket.high).parameter);
        if (bracket.signChange && signOf(low.gap()) * signOf(high.gap()) > 0) {
            bracket = _widened(gaps, bracket);
            low = _at(gaps.at(bracket.low).parameter);
            high = _at(gaps.at(bracket.high).parameter);
        }
        if (!low.defined() || !high.defined())
            return;
        const double a = gaps.at(bracket.low).parameter, ga = low.gap();
        const double b = gaps.at(bracket.high).parameter, gb = high.gap();
        if (_withinRounding(a, low, b, high) && _coincideAbout(gaps, bracket))
            return;
        if (signOf(ga) * signOf(gb) <= 0)
            _addCrossing(a, ga, b, gb, b - a, &gaps, bracket);
        else if (!_searchValley(a, ga, b, gb, b - a) && !bracket.signChange)
            _searchWidened(gaps, bracket);
    }

    // The valley searched again over the places either side of a bracket
    // whose least gap lay at one of its ends: the chords' gaps, read on the
    // chords of two lists, may be least a place away from where the
    // curves' gap is.
    void _searchWidened(const QVector<ChordGap>& gaps, Bracket bracket)
    {
        const Bracket wider = _widened(gaps, bracket);
        if (wider.low == bracket.low && wider.high == bracket.high)
            return;
        const double a = gaps.at(wider.low).parameter, b = gaps.at(wider.high).parameter;
        const CurveValues low = _at(a), high = _at(b);
        const double ga = low.gap(), gb = high.gap();
        if (low.defined() && high.defined() && signOf(ga) * signOf(gb) > 0)
            _searchValley(a, ga, b, gb, b - a);
    }

    // Whether the gaps at a and b, where the curves' values are `low` and
    // `high`, are both within their rounding (the slopes over the stretch
    // standing for those at its ends).
    static bool _withinRounding(double a, const CurveValues& low, double b, const CurveValues& high)
    {
        const double fSlope = (high.f - low.f) / (b - a), gSlope = (high.g - low.g) / (b - a);
        return std::abs(low.gap()) <= Noise::ofDifferenceAt(a, low.f, low.g, fSlope, gSlope)
            && std::abs(high.gap()) <= Noise::ofDifferenceAt(b, high.f, high.g, fSlope, gSlope);
    }

    // Whether the curves coincide about a bracket whose ends' gaps are
    // their rounding: so do the gaps at the places either side, where
    // there are any. A bracket a rounding wide about a crossing (both ends
    // sampled at 45° on a page in degrees) has gaps beyond the rounding
    // there.
    bool _coincideAbout(const QVector<ChordGap>& gaps, const Bracket& bracket) const
    {
        const Bracket wider = _widened(gaps, bracket);
        if (wider.low == bracket.low && wider.high == bracket.high)
            return true;
        const double a = gaps.at(wider.low).parameter, b = gaps.at(wider.high).parameter;
        const CurveValues low = _at(a), high = _at(b);
        return !low.defined() || !high.defined() || _withinRounding(a, low, b, high);
    }

    // The bracket and the places either side of it where the chords have a
    // gap.
    static Bracket _widened(const QVector<ChordGap>& gaps, Bracket bracket)
    {
        if (bracket.low > 0 && HasValue(gaps.at(bracket.low - 1).gap))
            --bracket.low;
        if (bracket.high + 1 < gaps.size() && HasValue(gaps.at(bracket.high + 1).gap))
            ++bracket.high;
        return bracket;
    }

    // The bottom of the gap's valley between a and b, whose gaps ga and gb
    // have one sign: two crossings where it dips across 0 by more than its
    // rounding there, a touch where it reaches 0 within it.
    // False where the least gap lies at an end of the bracket, beyond which
    // the valley may go on.
    bool _searchValley(double a, double ga, double b, double gb, double width)
    {
        const double sign = signOf(ga);
        const double bottom = valleyBottom([this](double u) { return _gap(u); }, a, b, sign);
        const CurveValues there = _at(bottom);
        if (!there.defined())
            return true;
        const double gm = there.gap();
        const double rounding = _gapRounding(bottom, there, ga, gb, b - a);
        if (sign * gm < -rounding) {
            _addCrossing(a, ga, bottom, gm, width);
            _addCrossing(bottom, gm, b, gb, width);
        } else if (std::abs(gm) <= rounding) {
            if (!_runsOffAt(bottom, there, a, b, width))
                _add(bottom, GapBrackets::touchKnownTo(a, ga, b, gb, bottom, rounding), true, width);
        } else {
            // The golden section ends within a few roundings of where it
            // started when the least value is at an end.
            const double reach = SamePlacePart * width;
            return bottom - a > reach && b - bottom > reach;
        }
        return true;
    }

    // How much the gap changes across a bracket of the walk, where it is
    // ga and gb, or across the places either side where that is more: a
    // bracket a rounding wide about a crossing changes by its rounding.
    double _changeAbout(const QVector<ChordGap>& gaps, const Bracket& bracket, double ga, double gb) const
    {
        const Bracket wider = _widened(gaps, bracket);
        const double low = _gap(gaps.at(wider.low).parameter), high = _gap(gaps.at(wider.high).parameter);
        const double across = HasValue(low) && HasValue(high) ? std::abs(high - low) : 0.0;
        return std::max(std::abs(gb - ga), across);
    }

    // The change of sign of the gap between a and b: a crossing where the
    // gap there is 0 within its rounding, with both curves' values there
    // (not a pole or a jump, across which it stays as large as they are).
    // The change across the stretch is the gaps' at its ends, or, where
    // they are a bracket of the walk (`gaps` and `bracket`), across the
    // places either side where that is more (_changeAbout), read only
    // where the ends' change alone does not decide.
    void _addCrossing(double a, double ga, double b, double gb, double width,
        const QVector<ChordGap>* gaps = nullptr, const Bracket& bracket = Bracket())
    {
        const auto gap = [this](double u) { return _gap(u); };
        const double u = bracketedRoot(gap, a, ga, b, gb);
        // A meeting found already there (where two curves touch, the
        // brackets either side and the valley between them find it each)
        // is not judged again.
        if (_foundNear(u, width))
            return;
        const CurveValues there = _at(u);
        if (!there.defined())
            return;
        // Where the gap changes across the stretch by no more than its
        // rounding at the crossing, the curves do not tell where in the
        // stretch they cross, if they do: two curves that run off together
        // about a pole (sec x and tan x at π/2) change sign there through
        // the rounding of their values. The change is the gaps' at the
        // stretch's ends, or, where they are a bracket of the walk, across
        // the places either side where that is more (read once, and only
        // where that at the ends does not decide).
        const double gapThere = std::abs(there.gap());
        const double change = std::abs(gb - ga);
        double changeAbout = 0;
        bool changeAboutKnown = false;
        const auto changeAboutRead = [&] {
            if (!changeAboutKnown)
                changeAbout = _changeAbout(*gaps, bracket, ga, gb);
            changeAboutKnown = true;
            return changeAbout;
        };
        // A meeting has the gap within a rounding that the change exceeds:
        // where the gap is no less than the change, no rounding is both,
        // and the rounding, read over many places, need not be.
        if (!(gapThere < change) && !(gaps && gapThere < changeAboutRead()))
            return;
        const double rounding = _gapRounding(u, there, ga, gb, b - a);
        const auto changes = [&] { return change > rounding || (gaps && changeAboutRead() > rounding); };
        if (gapThere <= rounding && changes() && !_runsOffAt(u, there, a, b, width))
            _add(u, rounding * std::abs((b - a) / (gb - ga)), false, width);
    }

    // Where a curve's stretch with values ends inside the span both lists
    // cover (the vertex of a conic solved for y, where its two halves end
    // on each other; a square root's end on another curve), the curves may
    // meet at that end alone, which no place of the walk need hold: the
    // end's point lies on the other curve where the gap there is 0 within
    // what the place's rounding makes of both values.
    void _searchEnds(const QVector<ChordGap>& gaps)
    {
        if (gaps.isEmpty())
            return;
        const double low = gaps.first().parameter, high = gaps.last().parameter;
        for (const bool mine : { true, false }) {
            const QVector<RyDisplayEntry>& samples = mine ? m_mine : m_theirs;
            const RyDisplayEntry* sample = samples.constData();
            const int n = samples.size();
            // Each sample's value is read once, as the end of one pair and
            // the start of the next.
            bool has1 = n > 0 && HasValue(_value(sample[0]));
            for (int k = 0; k + 1 < n; ++k) {
                const bool has0 = has1;
                has1 = HasValue(_value(sample[k + 1]));
                if (has0 == has1)
                    continue;
                const double u0 = _parameter(sample[k]), u1 = _parameter(sample[k + 1]);
                if (u0 >= low && u1 <= high)
                    _searchEnd(mine, has0 ? u0 : u1, has0 ? u1 : u0);
            }
        }
    }

    // The end of the stretch of values of one curve (this one's where
    // `mine`) between `defined` and `undefined`, searched for a meeting.
    void _searchEnd(bool mine, double defined, double undefined)
    {
        const Curve curve = mine ? First : Second;
        const Curve other = mine ? Second : First;
        const auto curveAt = [this, curve](double v) { return _valueOf(curve, v); };
        const auto otherAt = [this, other](double v) { return _valueOf(other, v); };
        const double end = DefinedEdge::lastDefined(curveAt, defined, undefined);
        const double value = curveAt(end);
        // The other curve where it has a value within the rounding of the
        // place, its own end lying there too.
        const double step = Noise::placeRounding(end, 1);
        double otherValue = UndefinedNumber;
        for (const double beside : { end, end - step, end + step }) {
            otherValue = otherAt(beside);
            if (HasValue(otherValue))
                break;
        }
        if (!HasValue(value) || !HasValue(otherValue))
            return;
        const double spread = Noise::spreadAt(curveAt, end, value);
        const double otherSpread = Noise::spreadAt(otherAt, end, otherValue);
        if (!(std::abs(value - otherValue) <= Noise::ofValues(value, otherValue, 1) + spread + otherSpread))
            return;
        const CurveValues there
            = mine ? CurveValues { value, otherValue } : CurveValues { otherValue, value };
        if (_runsOffAt(end, there, defined, defined, std::abs(undefined - defined)))
            return;
        _add(end, Noise::placeRounding(end, 1), false, std::abs(undefined - defined));
    }

    // The meeting at parameter u, whose place is known to `knownTo`, unless
    // found already, with the samples before it on each curve: at the
    // simplest number that near where the gap is no larger than at u (a
    // touch is placed to about the root of the gap's rounding: y = 0
    // touches 2cos²x - cos x - 1 at 0, not 10⁻⁶ from it), at the height of
    // the curve whose value the place's rounding moves less (a line met at
    // a conic's vertex: the line's).
    void _add(double u, double knownTo, bool touch, double width)
    {
        if (_foundNear(u, width))
            return;
        CurveValues there;
        const double place = GapBrackets::simplestMeetingPlace(
            u, knownTo, [this](double v) { return _at(v); }, [](const CurveValues& r) { return r.gap(); },
            there);
        const auto f = [this](double v) { return _valueOf(First, v); };
        const auto g = [this](double v) { return _valueOf(Second, v); };
        // The spreads the rounding of the gap read at the same place.
        const bool kept = _samePlace(m_spreads.u, place);
        const bool byOther = (kept ? m_spreads.g : Noise::spreadAt(g, place, there.g))
            < (kept ? m_spreads.f : Noise::spreadAt(f, place, there.f));
        const double value = byOther ? there.g : there.f;
        RyPlaneCurve::Meeting meeting;
        meeting.point = m_inY ? RyPoint(value, place) : RyPoint(place, value);
        meeting.sample = _sampleBefore(m_mine, place);
        meeting.otherSample = _sampleBefore(m_theirs, place);
        meeting.touch = touch;
        // The height as far as the curve moves over the place's reach.
        const auto height = byOther ? std::function<double(double)>(g) : std::function<double(double)>(f);
        double heightKnownTo = 0;
        for (const double beside : { place - knownTo, place + knownTo }) {
            const double v = height(beside);
            if (HasValue(v))
                heightKnownTo = std::max(heightKnownTo, std::abs(v - value));
        }
        meeting.knownTo = m_inY ? RyPoint(heightKnownTo, knownTo) : RyPoint(knownTo, heightKnownTo);
        m_found.append(meeting);
    }

    // A meeting found already at u (GapBrackets::foundNear).
    bool _foundNear(double u, double width) const
    {
        return GapBrackets::foundNear(
            m_found, u, width, [this](const RyPlaneCurve::Meeting& m) { return _parameterOf(m.point); });
    }

    int _sampleBefore(const QVector<RyDisplayEntry>& samples, double u) const
    {
        const auto after = std::upper_bound(samples.cbegin(), samples.cend(), u,
            [this](double v, const RyDisplayEntry& e) { return v < _parameter(e); });
        return std::clamp(int(after - samples.cbegin()) - 1, 0, std::max(int(samples.size()) - 2, 0));
    }

    const RyFunction5& m_f;
    const RyFunction5& m_g;
    const bool m_inY;
    const QVector<RyDisplayEntry>& m_mine;
    const QVector<RyDisplayEntry>& m_theirs;
    QVector<RyPlaneCurve::Meeting> m_found;
    // Each curve's one value where it is a line y = c (x = c for curves
    // in y).
    struct Line {
        bool constant = false;
        double value = 0;
    };
    static Line _lineOf(const RyFunction5& h)
    {
        if (!RyPlaneCurve(h).IsLineOfConstant())
            return {};
        return { true, h.Fox(0, SoftUndefinedNumber).y };
    }
    const Line m_lines[2];
    // The places _at read last, and those _gap read last.
    mutable GapBrackets::KeptPlaces<CurveValues, 8> m_kept;
    mutable GapBrackets::KeptPlaces<CurveValues, 4> m_searched;
    // How far each curve's value moves over the rounding of the place where
    // the gap's rounding was last read (Noise::spreadAt).
    struct Spreads {
        double u = std::numeric_limits<double>::quiet_NaN();
        double f = 0;
        double g = 0;
    };
    mutable Spreads m_spreads;
};

} // namespace GapSearching

bool RyPlaneCurve::IsReadAlongTheSameCoordinate(const RyFunction5& other) const
{
    return _isFunctionOfOneCoordinate() && RyPlaneCurve(other)._isFunctionOfOneCoordinate()
        && m_function.isWrittenInY() == other.isWrittenInY();
}

QVector<RyPlaneCurve::Meeting> RyPlaneCurve::MeetingsAlong(const RyFunction5& other) const
{
    if (!m_function.currentPoints || !other.currentPoints || !IsReadAlongTheSameCoordinate(other))
        return {};
    return GapSearching::GapSearch(m_function, other).meetings();
}
