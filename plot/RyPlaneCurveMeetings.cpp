// Where two curves read along the same coordinate (two curves y = f(x), or
// two x = f(y)) cross or touch: the gap between them, f - g, is read on
// their chords at the places of both lists' samples, and wherever it changes
// sign between two places or turns toward 0 at one, the gap itself is
// searched between them. The chords only say where to look; every meeting
// is placed and judged on the curves' own values.

#include "plot/RyPlaneCurve.h"

#include "core/BracketedSearch.h"
#include "core/Noise.h"
#include "function/RyFunction5.h"
#include "function/RyNumericAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Its own namespace: the sources of a folder are compiled in batches, where
// anonymous namespaces share their names.
namespace GapSearching
{

// A change of sign of the gap is a crossing where the gap found there is
// within this part of the curves' values: across a pole or a jump it stays
// as large as they are.
constexpr double CrossingTolerance = RyNumericAnalysis::ValueTolerance;
// The gap is 0 where it turns within this part of the curves' values and of
// the gap at the ends of the search: a touch. A gap that turns below 0 by
// more crosses twice.
constexpr double TouchingTolerance = 1e-10;
// Gaps at both ends of a search within this part of the curves' values are
// the rounding of curves that coincide there, whose signs tell nothing.
constexpr double CoincidingPart = 1e-13;
// Two meetings found within this part of the searched bracket of each
// other are one (a touch on the end shared by two brackets).
constexpr double SamePlacePart = 1e-4;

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
    double size() const { return std::max(std::abs(f), std::abs(g)); }
};

// A stretch of the walk, by the indices of its ends, where the gap is
// searched: it changes sign (`signChange`) or comes nearest 0 there.
struct Bracket {
    int low = 0;
    int high = 0;
    bool signChange = false;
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
    {
    }

    QVector<RyPlaneCurve::Meeting> meetings()
    {
        const QVector<ChordGap> gaps = _chordGaps();
        for (const Bracket& bracket : _brackets(gaps))
            _search(gaps, bracket);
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

    // The value of the chord of `samples` at u, from sample k on (k moves
    // on to the chord that holds u); UndefinedNumber where an end it needs
    // has none.
    double _chordAt(const QVector<RyDisplayEntry>& samples, double u, int& k) const
    {
        while (k + 2 < samples.size() && _parameter(samples.at(k + 1)) <= u)
            ++k;
        const double u0 = _parameter(samples.at(k)), u1 = _parameter(samples.at(k + 1));
        const double v0 = _value(samples.at(k)), v1 = _value(samples.at(k + 1));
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
        QVector<ChordGap> gaps;
        const int n = m_mine.size(), m = m_theirs.size();
        if (n < 2 || m < 2)
            return gaps;
        const double low = std::max(_parameter(m_mine.first()), _parameter(m_theirs.first()));
        const double high = std::min(_parameter(m_mine.last()), _parameter(m_theirs.last()));
        gaps.reserve(n + m);
        int i = 0, j = 0, k = 0, l = 0;
        while (i < n || j < m) {
            const bool fromMine = j >= m || (i < n && _parameter(m_mine.at(i)) <= _parameter(m_theirs.at(j)));
            const double u = fromMine ? _parameter(m_mine.at(i++)) : _parameter(m_theirs.at(j++));
            if (!(u >= low && u <= high) || (!gaps.isEmpty() && u == gaps.last().parameter))
                continue;
            ChordGap place;
            place.parameter = u;
            const double a = _chordAt(m_mine, u, k);
            const double b = _chordAt(m_theirs, u, l);
            place.gap = HasValue(a) && HasValue(b) ? a - b : UndefinedNumber;
            gaps.append(place);
        }
        return gaps;
    }

    // Where to search: between two places where the gap changes sign, about
    // a place where it is 0, and about a place nearer 0 than the places
    // either side with the sign it has (a valley of the gap may dip across
    // 0 and out again, or touch 0, between them).
    static QVector<Bracket> _brackets(const QVector<ChordGap>& gaps)
    {
        QVector<Bracket> brackets;
        const int n = gaps.size();
        const auto defined = [&gaps, n](int i) { return i >= 0 && i < n && HasValue(gaps.at(i).gap); };
        for (int i = 0; i < n; ++i) {
            if (!defined(i))
                continue;
            if (defined(i + 1) && signOf(gaps.at(i).gap) * signOf(gaps.at(i + 1).gap) < 0)
                brackets.append({ i, i + 1, true });
            const int low = defined(i - 1) ? i - 1 : i;
            const int high = defined(i + 1) ? i + 1 : i;
            if (low < high && _valleyAt(gaps, i, low, high))
                brackets.append({ low, high, false });
        }
        return brackets;
    }

    // Whether the chords' gap at place i is 0 or nearer 0 than at the places
    // low and high beside it (one of them may be i itself), with their
    // sign, and nearer than at one of them.
    static bool _valleyAt(const QVector<ChordGap>& gaps, int i, int low, int high)
    {
        const double here = gaps.at(i).gap;
        bool deeperBeside = false;
        for (const int side : { low, high }) {
            if (side == i)
                continue;
            const double beside = gaps.at(side).gap;
            if (signOf(beside) * signOf(here) < 0 || beside == 0 || std::abs(beside) < std::abs(here))
                return false;
            deeperBeside = deeperBeside || std::abs(beside) > std::abs(here);
        }
        return deeperBeside;
    }

    CurveValues _at(double u) const
    {
        return { m_f.Fox(u, SoftUndefinedNumber).y, m_g.Fox(u, SoftUndefinedNumber).y };
    }
    double _gap(double u) const { return _at(u).gap(); }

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
        const double ends = std::max(low.size(), high.size());
        if (std::max(std::abs(ga), std::abs(gb)) <= CoincidingPart * ends)
            return;
        if (signOf(ga) * signOf(gb) <= 0)
            _addCrossing(a, ga, b, gb, ends, b - a);
        else
            _searchValley(a, ga, b, gb, ends, b - a);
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
    // have one sign: two crossings where it dips across 0, a touch where it
    // reaches 0.
    void _searchValley(double a, double ga, double b, double gb, double ends, double width)
    {
        const double sign = signOf(ga);
        const auto toward0 = [this, sign](double u) {
            const double v = _gap(u);
            return HasValue(v) ? sign * v : std::numeric_limits<double>::infinity();
        };
        const double bottom = extremeBetween(toward0, a, b, true);
        const CurveValues there = _at(bottom);
        if (!there.defined())
            return;
        const double gm = there.gap();
        const double scale = std::max({ there.size(), std::abs(ga), std::abs(gb) });
        if (sign * gm < -TouchingTolerance * scale) {
            _addCrossing(a, ga, bottom, gm, ends, width);
            _addCrossing(bottom, gm, b, gb, ends, width);
        } else if (std::abs(gm) <= TouchingTolerance * scale) {
            _add(bottom, there.f, true, width);
        }
    }

    // The change of sign of the gap between a and b: a crossing where the
    // gap there is 0 within the rounding of the curves' values and of the
    // place itself (far from 0 the nearest double to the crossing leaves a
    // gap of its spacing times the gap's slope), not a pole or a jump.
    void _addCrossing(double a, double ga, double b, double gb, double ends, double width)
    {
        const auto gap = [this](double u) { return _gap(u); };
        const double u = bracketedRoot(gap, a, ga, b, gb);
        const CurveValues there = _at(u);
        const double rounding
            = CrossingTolerance * std::max(there.size(), ends) + Noise::placeRounding(u, (gb - ga) / (b - a));
        if (there.defined() && std::abs(there.gap()) <= rounding)
            _add(u, there.f, false, width);
    }

    // The meeting at parameter u, where this curve's value is `value`,
    // unless found already, with the samples before it on each curve.
    void _add(double u, double value, bool touch, double width)
    {
        for (const RyPlaneCurve::Meeting& known : qAsConst(m_found)) {
            if (std::abs(_parameterOf(known.point) - u) <= SamePlacePart * width)
                return;
        }
        RyPlaneCurve::Meeting meeting;
        meeting.point = m_inY ? RyPoint(value, u) : RyPoint(u, value);
        meeting.sample = _sampleBefore(m_mine, u);
        meeting.otherSample = _sampleBefore(m_theirs, u);
        meeting.touch = touch;
        m_found.append(meeting);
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
