#pragma once

// The poles of a function of one variable, and what it does at a place that
// is none. Four questions, each answered here once:
// - whether f runs off to infinity at a place (poleAt, and runsOff on three
//   readings toward it);
// - where between two places f may run off (placesBetween: the places of
//   its largest and smallest values there that its five values and the
//   halving of their brackets lead to, up to MostPlaces; polesBetween:
//   those that are poles), and which of a row of samples a pole may lie
//   beside (forEachBracket);
// - whether two places found for poles are the same pole (samePole);
// - at a place that is no pole, whether the curve meets itself there (a
//   hole, with its value) or jumps (meetingAt, from the limits either
//   side).
// Every distance is a part of the sample spacing where the question is
// asked, and every value is compared with values of the same function, so
// that a function and its multiples, on any window, get the same answers.
//
// Who asks: the samplers that break a curve between two samples
// (plot/CurveBreaks.h, for y = f(x), x = f(y), polar, parametric and space
// curves), the candidate poles of y = f(x) at the roots of its denominator
// and the zeros of its logarithms' arguments, the point search's vertical
// asymptotes, the implicit tracer at a cell side where the relation changes
// sign, and the least-value searches of core/BracketedSearch.h. The
// function is called as f(x) and answers a double, which may be the
// undefined number or no number at all.

#include "core/DefinedEdge.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/RichardsonTableau.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Poles
{

// A pole is read at three distances from its place, each this part of the
// one before.
constexpr double Approach = 1e-3;
// Toward a pole f moves over the nearer of two such steps at least this
// part of what it moves over the farther one, the same way: a power pole
// (1/x, 1/x²) ever more, a logarithm's (ln|x|) the same each time. Toward a
// place where f stays finite it moves by ever less: x^p by Approach^p of the
// farther step (a square-root end or a cusp by about 3 hundredths), a
// smooth curve by less still, and a jump not at all.
constexpr double Growth = 0.9;
// A pole that runs off more slowly than Growth reads is read at this part
// of each distance too; 1/(1 - r) of the ratios r of its steps grows by at
// least this much from each to the next. Its values run off as a power p
// of -ln|x| does, or as ln(-ln|x|) does (p = 0), and that grows 1/(1 - r)
// by 1/(1 - p) a reading: by 1 for ln(-ln|x|), whose steps shrink as those
// of a harmonic series, by more for a positive p. Values that come to a
// limit as slowly, as a negative power -p of -ln|x| does, grow it by 1/(1 +
// p) (1/ln|x| by a half, 1/(-ln|x|)^0.1 by 0.91): a sum of steps that
// shrink so is bounded. The readings of a logarithm grow it by a little
// more than 1 (1.001 to 1.05 from spacings of 10^-8 to 0.1), and those of
// the limits of the powers down to -0.05 by at most 0.98.
constexpr double SlowLevel = 0.031622776601683794;
constexpr double HarmonicGrowth = 0.99;
// Places read over each halving of the distance where single values move
// back: enough that a bounded factor oscillating over it shows its least
// at every halving. The least of each halving is compared with the values
// of those this many halvings out, from whose nearest place the distance
// shrinks at least 256-fold to the farthest of its own: past the swing of
// a bounded factor that comes as near 0 as 1.01 + sin(1/x) does (201-fold),
// times a pole that grows as 1/x (and of 16-fold, times one that grows as
// 1/√x). From the farthest of the three distances a pole is read at to the
// nearest, the distance halves twenty times: eleven such comparisons.
constexpr int HalvingReadings = 8;
constexpr int HalvingsApart = 9;
// Values apart by no more than this part of the larger of them are one
// value: the rounding of a quotient whose parts both vanish there.
constexpr double Rounding = Noise::HoleSidesShare;
// A side's limit is extrapolated from this many doublings of `near` out in
// to `near`, to where its error is this part of the value, or grows again
// once below the other; it is that side's limit where its error is at most
// this part of how far its values spread.
constexpr int LimitDoublings = 8;
constexpr int OutwardDoublings = 16;
constexpr double LimitClosedError = 1e-14;
constexpr double LimitStopError = 1e-10;
constexpr double LimitAgreement = 1e-6;
// Where the values do not extrapolate (a root's x^p, an oscillation whose
// size shrinks: x sin(1/x)), a side has a limit where the steps between
// values read at distances shrinking by this factor each shrink to at most
// KeepsApart of the step before, over this many steps.
constexpr double SqueezeRatio = 1.0 / 37;
constexpr int SqueezeSteps = 4;
constexpr double KeepsApart = 0.5;
// Two steps that shrink by ratios within this part of each other shrink as
// one power of the distance, whose tail is summed.
constexpr double SameRatio = 0.25;
// Side limits apart by no more than this many times their errors are one.
constexpr double ErrorsApart = 4;
// The most places placesBetween reports between two places.
constexpr int MostPlaces = 4;
// Halvings that find the edge of a stretch without a value, down to the
// resolution of doubles from any sample spacing.
constexpr int EdgeHalvings = 64;
// Values within this part of the largest double ran off past what a double
// holds where the next one has none.
constexpr double OverflowShare = 1.0 / 1024;

// Whether f, read as `far`, `middle` and `near` at distances from a place
// that shrink by a like factor, runs off without bound toward that place.
inline bool runsOff(double far, double middle, double near)
{
    if (!HasValue(far) || !HasValue(middle) || !HasValue(near))
        return false;
    const double farStep = middle - far;
    const double nearStep = near - middle;
    return farStep != 0 && (farStep > 0) == (nearStep > 0)
        && std::abs(nearStep) >= Growth * std::abs(farStep);
}

// Whether f, read `step` from `at` as `from` and `shrink` of that as `to`,
// moves from the one to the other the same way at every halving of the
// distance between, by more than the rounding of the values compared:
// toward a pole it does (a power pole ever faster, a logarithm's by the
// same step each time); a quotient whose parts both vanish at `at`, read
// through their rounding, moves by its rounding there, one way or the other
// at each halving. With `readings` above 1, the values at that many places
// spread over each halving, from its distance out to the next, are read,
// and the least far along that way of those of each halving must lie
// beyond all those `apart` or more halvings farther out: a factor that
// oscillates while it stays bounded ((2 + sin(1/x))/x at 0) moves single
// values back, and the least of a halving's values too, but not past those
// of halvings far enough out, which the growing part has left behind; a
// bounded oscillation (sin(1/x)) and rounding, which grows toward the place
// one way or the other, do not move past them. Places where f has no value
// (it overflows) say nothing.
template <typename F>
bool steadyBetween(const F& f, double at, double step, double from, double to, int readings = 1,
    int apart = 1, double shrink = Approach)
{
    const bool rising = to > from;
    const auto farther = [rising](double a, double b) { return !HasValue(b) || (rising ? a > b : a < b); };
    const auto beyond = [rising](double v, double before) {
        return !HasValue(before) || (rising ? v - before : before - v) > Noise::ofValues(v, before, 1);
    };
    // The least and the most far along of the values over the halving from
    // `d` out to twice it, `first` (read there already) among them.
    struct Reach {
        double least;
        double most;
    };
    const auto over = [&](double d, double first) {
        Reach reach { first, first };
        for (int k = 1; k < readings; ++k) {
            const double v = f(at + d * (1 + double(k) / readings));
            if (!HasValue(v))
                continue;
            if (!HasValue(reach.least) || farther(reach.least, v))
                reach.least = v;
            if (!HasValue(reach.most) || farther(v, reach.most))
                reach.most = v;
        }
        return reach;
    };
    // The farthest along of the values of each halving read so far, from
    // the farthest in, and the farthest along of those `apart` or more
    // halvings out from the next one.
    constexpr int MostHalvings = 24;
    double mosts[MostHalvings];
    int count = 0;
    double passed = std::numeric_limits<double>::quiet_NaN();
    const auto beyondPassed = [&](double least) {
        if (count >= apart && farther(mosts[count - apart], passed))
            passed = mosts[count - apart];
        return beyond(least, passed);
    };
    mosts[count++] = over(step, from).most;
    // A halving whose place rounds to the last one read (nearer a place far
    // from 0 than its rounding) reads nothing new; where too few are read
    // for a least to be compared with one `apart` out, nothing moved.
    double last = at + step;
    for (double d = step / 2; std::abs(d) > std::abs(step) * shrink; d /= 2) {
        if (at + d == last)
            continue;
        last = at + d;
        const Reach reach = over(d, f(last));
        if (!HasValue(reach.least))
            continue;
        if (!beyondPassed(reach.least))
            return false;
        if (count < MostHalvings)
            mosts[count++] = reach.most;
    }
    if (count < apart)
        return false;
    return at + step * shrink == last || beyondPassed(to);
}

// Whether f, with a value `step` from `at` but none from a part of that
// distance in to `at`, runs off toward the edge of that stretch without a
// value (e^(-1/x), which overflows from -0.0014 in to its pole at 0).
template <typename F> bool runsOffBeforeStretch(const F& f, double at, double step)
{
    if (!HasValue(f(at + step)))
        return false;
    const double edge = DefinedEdge::halvedToEdge(f, at + step, at, EdgeHalvings);
    const double out = at + step - edge;
    return runsOff(f(edge + out), f(edge + out * Approach), f(edge + out * Approach * Approach));
}

// Whether the values read at shrinking distances from a place, `values[0]`
// at `places[0]` farthest, move the same way from each to the next by more
// than their rounding, from `first` on; a place that rounds to the one
// before (nearer a place far from 0 than its rounding) reads nothing new.
template <int N> bool sameWay(const double (&places)[N], const double (&values)[N], int first = 0)
{
    int before = first;
    int way = 0;
    for (int j = first + 1; j < N; ++j) {
        if (places[j] == places[before])
            continue;
        const double step = values[j] - values[before];
        if (!HasValue(values[j]) || !(std::abs(step) > Noise::ofValues(values[j], values[before], 1))
            || (way != 0 && (step > 0) != (way > 0)))
            return false;
        way = step > 0 ? 1 : -1;
        before = j;
    }
    return true;
}

// Whether values read at shrinking distances from a place, each SlowLevel
// of the one before, that move the same way (sameWay) run off more slowly
// than runsOff reads (ln(-ln|x|) at 0, whose steps shrink ever more slowly,
// but shrink): 1/(1 - r), r the ratio of a step to the one before, grows by
// at least HarmonicGrowth from each ratio to the next, as the steps of a
// sum without bound do. A power of the distance (x^p, a cusp) keeps r, and
// the values that come slowly to a limit (1/ln|x| and 1/(-ln|x|)^0.25 to 0)
// grow it by less: a slow limit is no pole.
template <int N> bool runsOffSlowly(const double (&values)[N])
{
    double before = 0;
    for (int j = 0; j + 2 < N; ++j) {
        const double ratio = (values[j + 2] - values[j + 1]) / (values[j + 1] - values[j]);
        if (!(ratio < 1))
            return false;
        const double growth = 1 / (1 - ratio);
        if (j > 0 && !(growth - before >= HarmonicGrowth))
            return false;
        before = growth;
    }
    return true;
}

// Whether f grows without bound as x approaches `at` from the side `side`
// (+1 above, -1 below), read `spacing` (the sample spacing there) from it
// and Approach and Approach² of that. Where f has no value at the nearest
// of these but has one at the middle (the evaluator gives none that near
// some poles: tan within 1e-8 of its angle's), the three are read as far
// from the last place with a value toward `at`. With `steadily` (a pole of
// the curve) the values must also move the same way at SlowLevel of each
// of those distances (a tall peak between them does not), or, where the
// three run off, from the second in where those run off as well, and may
// run off more slowly than runsOff reads there (runsOffSlowly); they must
// move by more than the rounding of the place makes of them, and the same
// way at every halving between the two nearer distances (steadyBetween) by
// more than their own jitter there: rounding is no pole. Where single values
// move back, or jitter as much as they moved (a bounded factor that
// oscillates: (2 + sin(1/x))/x at 0), the least values over each halving
// must move the same way instead. Without `steadily` (an integrand's size,
// which may run off as it swings: |sin(1/x)/√x| about 0) the three
// readings decide.
template <typename F>
bool unboundedToward(const F& f, double at, double side, double spacing, bool steadily = false)
{
    const double step = side * spacing;
    double nearest = f(at + step * Approach * Approach);
    if (!HasValue(nearest)) {
        if (!HasValue(f(at + step * Approach)))
            return runsOffBeforeStretch(f, at, step);
        at = DefinedEdge::halvedToEdge(f, at + step * Approach, at, EdgeHalvings);
        nearest = f(at + step * Approach * Approach);
    }
    const double far = f(at + step);
    const double middle = f(at + step * Approach);
    const bool fast = runsOff(far, middle, nearest);
    if (!steadily)
        return fast;
    // Steps that shrink by SlowLevel or more over Approach (a smooth curve's
    // by Approach, a square root's end by SlowLevel) run off at no speed.
    if (!fast && !((nearest - middle) / (middle - far) > SlowLevel))
        return false;
    const double places[5] = { at + step, at + step * SlowLevel, at + step * Approach,
        at + step * Approach * SlowLevel, at + step * Approach * Approach };
    const double values[5] = { far, f(places[1]), middle, f(places[3]), nearest };
    // Where the three readings run off, the farthest may still stand where
    // other parts lead (8x - ln x - 3x^4 read a unit from 0 falls before it
    // rises): then the readings from SlowLevel of the distance in must move
    // the same way, and the three of them SlowLevel in of those run off
    // too (a tall peak beside the place, x/(x² + 10^-6) read 0.02 from 0,
    // moves past its far side as a pole would, and then comes to its value
    // there as a smooth curve does).
    const bool steady = sameWay(places, values)
        || (fast && sameWay(places, values, 1)
            && runsOff(values[1], values[3], f(at + step * Approach * Approach * SlowLevel)));
    if (!fast && !(steady && runsOffSlowly(values)))
        return false;
    // Steps between the nearest readings that shrink by SlowLevel with the
    // distance, or faster, are a smooth curve's, whatever the readings
    // farther out did (a peak of (2 + sin(1/x²))/x, which the farther
    // readings meet on lower parts of its oscillation); but for values that
    // come up to the largest double's size there, past which they have
    // none.
    const bool overflowing = std::abs(nearest) >= OverflowShare * std::numeric_limits<double>::max();
    if (steady && !overflowing && !((values[4] - values[3]) / (values[3] - values[2]) > SlowLevel))
        return false;
    // A place read a rounding off, in a quotient that cancels there (sin x /
    // sin(x + π) at -π, where the two parts vanish a rounding of π apart),
    // runs off by that rounding over the distance: no more than the
    // rounding of the place times the values over the nearest distance.
    const double nearestDistance = std::abs(step) * Approach * Approach;
    if (!(std::abs(nearest - far) > Noise::placeRounding(at, std::abs(far) / nearestDistance)))
        return false;
    // Rounding read as running off: a quotient whose parts both vanish at
    // `at` jitters there by as much as it moved.
    if (steady && steadyBetween(f, at, step * Approach, middle, nearest)) {
        const double jitter
            = Noise::jitterAt(f, at + step * Approach * Approach, nearest, side, nearestDistance);
        if (!(jitter >= std::abs(nearest - middle)))
            return true;
    }
    // Single values that move back, or jitter as much as they moved: a
    // bounded factor that oscillates, whose swing may outdo the growth over
    // SlowLevel of the distance ((1.01 + sin(1/x))/x, whose factor swings
    // 200-fold), but not over HalvingsApart halvings of it. The values
    // still grow in size over the three distances, as a pole's do, where
    // rounding that comes to 0 falls ((1 - cos x)/x² within 10^-8 of 0, where
    // the values come down to 0 and jitter no more); where single values
    // move back, by more over the whole distance than a smooth curve's
    // values and a swing as wide do: over Approach² of it, a thousandfold
    // at least, as a pole grows whose growth outdoes such a swing.
    const bool grows = std::abs(far) < std::abs(middle) && std::abs(middle) < std::abs(nearest)
        && (steady || std::abs(nearest) * Approach >= std::abs(far));
    if (!grows)
        return false;
    return steadyBetween(f, at, step, far, nearest, HalvingReadings, HalvingsApart, Approach * Approach);
}

// Whether f has a pole at `at`: it grows without bound toward it from
// either side (a domain that ends there has it on one side only). The place
// must be found to well within the nearest distance read, a tenth of it.
template <typename F> bool poleAt(const F& f, double at, double spacing)
{
    // Where it runs off from one side and has a value as near on the other,
    // it comes to a value there far from where it ran off (e^(1/x) at 0,
    // which runs off to the right). Where its nearest values either side lie
    // closer together than the running side moved over its last SlowLevel
    // of the distance, it meets itself at the place: what ran off was an
    // oscillation read from farther out ((2 + sin(1/x²))/x at a peak 0.0108
    // from its pole), unless the other side runs off too (1/x²).
    const double near = std::abs(spacing) * Approach * Approach;
    const auto meetsItself = [&](double side) {
        const double running = f(at + side * near);
        const double other = f(at - side * near);
        const double before = f(at + side * near / SlowLevel);
        return HasValue(running) && HasValue(other) && HasValue(before)
            && std::abs(running - other) < std::abs(running - before);
    };
    if (unboundedToward(f, at, -1, spacing, true))
        return !meetsItself(-1) || unboundedToward(f, at, 1, spacing, true);
    return unboundedToward(f, at, 1, spacing, true) && !meetsItself(1);
}

// How near two places found for poles, where the samples lie `spacing`
// apart, are the same pole: within the nearest distance poleAt reads at,
// which cannot tell two poles so near apart. Every search places a pole
// well within it.
inline double sameDistance(double spacing)
{
    return std::abs(spacing) * Approach * Approach;
}

inline bool samePole(double x, double y, double spacing)
{
    return std::abs(x - y) <= sameDistance(spacing);
}

// Which way `here` stands out of its neighbours that have a value: 1 above
// them, -1 below, 0 neither or without a value (also without a neighbour
// with one). Of a run of equal values the first stands out, so that two
// equal values either side of a pole between them are one candidate.
inline int extremeOf(double before, double here, double after)
{
    const bool hasBefore = HasValue(before);
    const bool hasAfter = HasValue(after);
    if (!HasValue(here) || (!hasBefore && !hasAfter))
        return 0;
    if ((!hasBefore || here > before) && (!hasAfter || here >= after))
        return 1;
    if ((!hasBefore || here < before) && (!hasAfter || here <= after))
        return -1;
    return 0;
}

// The brackets of a row of n values read at rising places (value(j) for j
// from 0 to n - 1) where a pole may lie: look(first, last, jump) for each,
// in order.
// - A value that stands out of its neighbours (extremeOf) has the pole,
//   if any, between its neighbours: look(j - 1, j + 1, false).
// - A value above its neighbours beside one below them, of the other sign
//   (or the other way round), each standing out of neighbours that have
//   values, is a jump between them, through infinity at a pole of odd
//   order: look(j, j + 1, true). Beside a place without a value a value
//   stands out of its one neighbour alone (a root beside ln|x|'s pole):
//   that is no jump, and the pole is looked for beyond it.
// - An end of the row (where `lowEnd` or `highEnd` lets it count) has a
//   pole beside it where the values read at the fourth, second and first
//   place from it run off toward it: look(0, 1, false), or
//   look(n - 2, n - 1, false). A pole beside an end the row does not
//   count lies beyond it, in another row.
template <typename Value, typename Look>
void forEachBracket(const Value& value, int n, bool lowEnd, bool highEnd, const Look& look)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const auto at = [&](int j) { return j >= 0 && j < n ? value(j) : none; };
    const auto extreme = [&](int j) { return extremeOf(at(j - 1), at(j), at(j + 1)); };
    for (int j = 0; j < n; ++j) {
        const int kind = extreme(j);
        if (kind == 0)
            continue;
        const bool end = j == 0 || j == n - 1;
        const bool withValuesBeside = (j == 0 || HasValue(at(j - 1))) && (j + 2 >= n || HasValue(at(j + 2)));
        if (j + 1 < n && extreme(j + 1) == -kind && (at(j) >= 0) != (at(j + 1) >= 0) && withValuesBeside) {
            if (!end || (j == 0 ? lowEnd : highEnd)) {
                look(j, j + 1, true);
                ++j;
                continue;
            }
        }
        if (!end) {
            look(j - 1, j + 1, false);
        } else if (n >= 5 && (j == 0 ? lowEnd : highEnd)) {
            const int inward = j == 0 ? 1 : -1;
            if (runsOff(at(j + 4 * inward), at(j + 2 * inward), at(j + inward)))
                look(std::min(j, j + inward), std::max(j, j + inward), false);
        }
    }
}

// Places found between two places where the samples lie `spacing` apart,
// in no order, each pole once (samePole at that spacing).
struct Places {
    explicit Places(double spacing)
        : spacing(spacing)
    {
    }

    double spacing;
    int count = 0;
    double at[MostPlaces] = {};

    const double* begin() const { return at; }
    const double* end() const { return at + count; }
    bool empty() const { return count == 0; }
    void add(double x)
    {
        if (count < MostPlaces
            && std::none_of(begin(), end(), [&](double known) { return samePole(known, x, spacing); }))
            at[count++] = x;
    }
};

// Where a pole lies about a stretch where f has no value, from `low` to
// `high` (the last places with a value either side): in its middle where it
// is no wider than Approach of `spacing`, the sample spacing there (the
// evaluator gives no value that near some poles: tan within 1e-8 of its
// angle's); otherwise at the edge where f is larger, or at `low` where
// f has no value beyond `high` within that width (a domain that ends).
template <typename F> double poleAboutStretch(const F& f, double low, double high, double spacing)
{
    if (high - low <= std::abs(spacing) * Approach)
        return low + (high - low) / 2;
    const double atLow = f(low);
    const double atHigh = f(high);
    return !HasValue(atHigh) || std::abs(atLow) >= std::abs(atHigh) ? low : high;
}

// The place of a pole f runs off toward at `edge`, the last place with a
// value before a stretch without one, in which `inside` lies:
// poleAboutStretch of that stretch where it ends within Approach of
// `spacing`, otherwise the edge.
template <typename F> double poleBesideStretch(const F& f, double edge, double inside, double spacing)
{
    const double far = edge + (inside > edge ? 1 : -1) * std::abs(spacing) * Approach;
    if (!HasValue(f(far)))
        return edge;
    const double other = DefinedEdge::halvedToEdge(f, far, inside, EdgeHalvings);
    return poleAboutStretch(f, std::min(edge, other), std::max(edge, other), spacing);
}

// The place of a change of sign between a and b, whose values fa and fb lie
// on opposite sides of 0 (0 counts as positive), after `halvings` halvings
// or where the bracket can be halved no further: the end of the last
// bracket where f is larger (toward a pole). Where a halving meets a
// stretch without a value, poleAboutStretch of it at `spacing`, the sample
// spacing there.
template <typename F>
double signChangeBetween(const F& f, double a, double fa, double b, double fb, double spacing, int halvings)
{
    for (int i = 0; i < halvings; ++i) {
        const double m = a + (b - a) / 2;
        if (m == a || m == b)
            break;
        const double fm = f(m);
        if (!HasValue(fm)) {
            const double low = DefinedEdge::halvedToEdge(f, std::min(a, b), m, EdgeHalvings);
            const double high = DefinedEdge::halvedToEdge(f, std::max(a, b), m, EdgeHalvings);
            return poleAboutStretch(f, low, high, spacing);
        }
        if ((fm >= 0) == (fa >= 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
            fb = fm;
        }
    }
    return std::abs(fa) >= std::abs(fb) ? a : b;
}

// The places between a and b (a < b) where f may run off, each once
// (samePole at `spacing`, the sample spacing there), at most MostPlaces:
// five values are read at the ends, the middle and the quarters, and every
// bracket forEachBracket names among them is halved the same way, in
// `halvings` halvings or until it can be halved no further, so that a pole
// in either half is followed and two poles in one bracket are both found.
// Beside a jump the halving follows the change of sign; beside a place
// without a value, the edge of that stretch. The ends count where f runs
// off toward them. Where there are more candidates than room among the
// places, those with the larger values are followed. A root, where f
// passes 0 without standing out, is none of them; a smooth largest value
// is, which poleAt then tells from a pole. Poles closer together than the
// five values lie apart are not all found: of two whose brackets meet only
// one may stand out (of the six poles of tan(40x) between 0 and 0.5, two
// are found); callers ask over a sample spacing or two, where a curve
// drawn smooth has one or two.
template <typename F> Places placesBetween(const F& f, double a, double b, double spacing, int halvings)
{
    Places places(spacing);
    if (!(a < b))
        return places;
    struct Bracket {
        double x[3];
        double v[3];
        int halved;
        bool lowEnd, highEnd;
        double size;
    };
    Bracket live[MostPlaces];
    const double m = a + (b - a) / 2;
    live[0] = { { a, m, b }, { f(a), f(m), f(b) }, 0, true, true, 0 };
    int liveCount = 1;
    // Each bracket names at most five candidates of its five values.
    constexpr int MostCandidates = 5 * MostPlaces;
    Bracket next[MostCandidates];
    const auto sizeOf = [](double v) { return HasValue(v) ? std::abs(v) : -1.0; };
    while (liveCount > 0) {
        int nextCount = 0;
        for (int l = 0; l < liveCount; ++l) {
            const Bracket& bracket = live[l];
            const double x[5] = { bracket.x[0], bracket.x[0] + (bracket.x[1] - bracket.x[0]) / 2,
                bracket.x[1], bracket.x[1] + (bracket.x[2] - bracket.x[1]) / 2, bracket.x[2] };
            if (bracket.halved >= halvings || x[1] == x[0] || x[1] == x[2] || x[3] == x[2] || x[3] == x[4]) {
                int largest = 1;
                for (int k = 0; k < 3; ++k)
                    if (sizeOf(bracket.v[k]) > sizeOf(bracket.v[largest]))
                        largest = k;
                // Beside a place without a value: about the stretch there.
                const int without = largest > 0 && !HasValue(bracket.v[largest - 1]) ? largest - 1
                    : largest < 2 && !HasValue(bracket.v[largest + 1])               ? largest + 1
                                                                                     : largest;
                places.add(without == largest
                        ? bracket.x[largest]
                        : poleBesideStretch(f, bracket.x[largest], bracket.x[without], spacing));
                continue;
            }
            const double v[5] = { bracket.v[0], f(x[1]), bracket.v[1], f(x[3]), bracket.v[2] };
            const auto value = [&v](int j) { return v[j]; };
            forEachBracket(value, 5, bracket.lowEnd, bracket.highEnd, [&](int first, int last, bool jump) {
                if (jump) {
                    places.add(signChangeBetween(
                        f, x[first], v[first], x[last], v[last], spacing, halvings - bracket.halved - 2));
                    return;
                }
                if (nextCount == MostCandidates)
                    return;
                const bool lowEnd = bracket.lowEnd && first == 0;
                const bool highEnd = bracket.highEnd && last == 4;
                if (last - first == 2) {
                    next[nextCount++]
                        = { { x[first], x[first + 1], x[last] }, { v[first], v[first + 1], v[last] },
                              bracket.halved + 1, lowEnd, highEnd, sizeOf(v[first + 1]) };
                } else {
                    // Beside an end: the quarter next to it, and its middle.
                    const double middle = x[first] + (x[last] - x[first]) / 2;
                    next[nextCount++] = { { x[first], middle, x[last] }, { v[first], f(middle), v[last] },
                        bracket.halved + 2, lowEnd, highEnd, std::max(sizeOf(v[first]), sizeOf(v[last])) };
                }
            });
        }
        // The candidates with the larger values, as many as there is room
        // for among the places.
        std::stable_sort(
            next, next + nextCount, [](const Bracket& p, const Bracket& q) { return p.size > q.size; });
        liveCount = std::min(nextCount, MostPlaces - places.count);
        std::copy(next, next + liveCount, live);
    }
    return places;
}

// The places between a and b where f has a pole (placesBetween, each asked
// poleAt at `spacing`, the sample spacing there). Places within Approach of
// the spacing of each other, which the test reads as one pole from at least
// one side, are one: the one where f is largest Approach² of the spacing
// either side, nearest the pole (a factor that oscillates makes peaks that
// the halving follows toward its pole, short of it: (2 + sin(1/x))/x² at
// 1.5·10^-6 and 0).
template <typename F> Places polesBetween(const F& f, double a, double b, double spacing, int halvings)
{
    Places poles(spacing);
    double sizes[MostPlaces];
    const double near = std::abs(spacing) * Approach * Approach;
    for (const double x : placesBetween(f, a, b, spacing, halvings)) {
        if (!poleAt(f, x, spacing))
            continue;
        double size = -1;
        for (const double v : { f(x - near), f(x + near) })
            if (HasValue(v))
                size = std::max(size, std::abs(v));
        int same = 0;
        while (same < poles.count && !(std::abs(poles.at[same] - x) <= std::abs(spacing) * Approach))
            ++same;
        if (same == poles.count) {
            poles.add(x);
            sizes[same] = size;
        } else if (size > sizes[same]) {
            poles.at[same] = x;
            sizes[same] = size;
        }
    }
    return poles;
}

// What a curve does at a place where it has no pole: it meets itself there
// (a hole, whose value is its limit, also where it has a value on one side
// only), jumps, has no value on either side, or comes to no one value (an
// oscillation that does not shrink: sin(1/x) at 0). Read from Approach of
// `spacing` (the sample spacing there) either side out to a quarter of it,
// and in from there where the values shrink toward their limit.
struct Meeting {
    enum Kind { Hole, Jump, NoValue, NoLimit };
    Kind kind = NoValue;
    double value = UndefinedNumber;
    // A hole the curve reaches from both sides, not the end of a stretch
    // with values.
    bool bothSides = false;
};

// The limit of f toward `at` from one side, and how far it is known; an
// error of infinity where the values there come to none.
struct SideLimit {
    double value = UndefinedNumber;
    double error = std::numeric_limits<double>::infinity();
    bool found() const { return std::isfinite(error); }
};

// The farthest distance a side's limit is read from: LimitDoublings
// doublings of `near` out, or farther, up to OutwardDoublings more, to where
// the value there carries no more than LimitStopError of rounding (a
// quotient whose parts both vanish at `at` rounds to far more than its
// value near it: 1 - cos x over x² about 0 to a millionth of itself a
// hundred-thousandth off).
template <typename F> double farthestReading(const F& f, double at, double side, double near)
{
    double d = std::ldexp(near, LimitDoublings);
    for (int k = 0; k < OutwardDoublings; ++k, d *= 2) {
        const double x = at + side * d;
        const double v = f(x);
        if (!HasValue(v) || Noise::cleanAt(f, x, v, side, d, LimitStopError))
            break;
    }
    return d;
}

// From values read at doubling distances in from the farthest reading,
// extrapolated as a series in the distance, down to `near` or until
// rounding spoils the nearer ones.
template <typename F> SideLimit extrapolatedSide(const F& f, double at, double side, double near)
{
    RichardsonTableau tableau(2, LimitStopError);
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (double d = farthestReading(f, at, side, near); d >= near && !tableau.settled(LimitClosedError);
         d /= 2) {
        const double x = at + side * d;
        const double v = f(x);
        if (!HasValue(v)
            || (tableau.count >= 2 && !Noise::cleanAt(f, x, v, side, d, tableau.error / std::abs(v))))
            break;
        low = std::min(low, v);
        high = std::max(high, v);
        tableau.add(v);
    }
    SideLimit limit;
    if (tableau.count >= 2 && std::isfinite(tableau.best)
        && tableau.error <= LimitAgreement * std::max(high - low, std::abs(tableau.best))) {
        limit.value = tableau.best;
        limit.error = tableau.error;
    }
    return limit;
}

// From values read at distances shrinking by SqueezeRatio in from `near`,
// where the steps between them shrink each to KeepsApart of the one before
// or less: the nearest value, and where the steps shrink by one ratio (a
// root's x^p) the rest of their geometric series.
template <typename F> SideLimit squeezedSide(const F& f, double at, double side, double near)
{
    double values[SqueezeSteps + 1];
    double distance = near;
    for (double& v : values) {
        v = f(at + side * distance);
        if (!HasValue(v))
            return SideLimit();
        distance *= SqueezeRatio;
    }
    double steps[SqueezeSteps];
    for (int j = 0; j < SqueezeSteps; ++j)
        steps[j] = values[j + 1] - values[j];
    for (int j = 1; j < SqueezeSteps; ++j)
        if (!(std::abs(steps[j]) <= KeepsApart * std::abs(steps[j - 1])))
            return SideLimit();
    SideLimit limit;
    const double last = steps[SqueezeSteps - 1];
    const double ratio = last / steps[SqueezeSteps - 2];
    const double before = steps[SqueezeSteps - 2] / steps[SqueezeSteps - 3];
    const bool oneRatio = ratio > 0 && std::abs(ratio - before) <= SameRatio * std::abs(before);
    limit.value = values[SqueezeSteps] + (oneRatio ? last * ratio / (1 - ratio) : 0);
    limit.error = std::abs(last);
    return limit;
}

template <typename F> SideLimit sideLimit(const F& f, double at, double side, double near)
{
    const SideLimit extrapolated = extrapolatedSide(f, at, side, near);
    return extrapolated.found() ? extrapolated : squeezedSide(f, at, side, near);
}

// The limit where f comes to one from both sides: the means of its values
// either side, at distances halving in to `near`, extrapolated as a series
// in the square of the distance (the odd terms cancel in the mean); the
// mean of the side limits, known to `sidesError`, where that finds none
// within it.
template <typename F>
double twoSidedLimit(const F& f, double at, double near, double sidesMean, double sidesError)
{
    RichardsonTableau tableau(4, LimitStopError, std::abs(sidesMean));
    const double farthest = std::min(farthestReading(f, at, -1, near), farthestReading(f, at, 1, near));
    for (double d = farthest; d >= near && !tableau.settled(LimitClosedError); d /= 2) {
        const double below = f(at - d);
        const double above = f(at + d);
        if (tableau.count >= 2
            && !(Noise::cleanAt(f, at - d, below, -1, d, tableau.error / std::abs(sidesMean))
                && Noise::cleanAt(f, at + d, above, 1, d, tableau.error / std::abs(sidesMean))))
            break;
        tableau.add((below + above) / 2);
    }
    const bool agrees = tableau.count >= 2 && std::isfinite(tableau.best)
        && std::abs(tableau.best - sidesMean) <= sidesError + Rounding * std::abs(sidesMean);
    return agrees ? tableau.best : sidesMean;
}

template <typename F> Meeting meetingAt(const F& f, double at, double spacing)
{
    const double near = std::max(std::abs(spacing) * Approach, Noise::placeRounding(at, 1));
    const bool leftValue = HasValue(f(at - near));
    const bool rightValue = HasValue(f(at + near));
    Meeting meeting;
    if (!leftValue && !rightValue)
        return meeting;
    const SideLimit left = leftValue ? sideLimit(f, at, -1, near) : SideLimit();
    const SideLimit right = rightValue ? sideLimit(f, at, 1, near) : SideLimit();
    meeting.kind = Meeting::NoLimit;
    if ((leftValue && !left.found()) || (rightValue && !right.found()))
        return meeting;
    if (!leftValue || !rightValue) {
        meeting.kind = Meeting::Hole;
        meeting.value = leftValue ? left.value : right.value;
        return meeting;
    }
    const double apart = std::abs(right.value - left.value);
    if (apart > ErrorsApart * (left.error + right.error)
            + Rounding * std::max(std::abs(left.value), std::abs(right.value))) {
        meeting.kind = Meeting::Jump;
        return meeting;
    }
    meeting.kind = Meeting::Hole;
    meeting.bothSides = true;
    meeting.value = twoSidedLimit(
        f, at, near, (left.value + right.value) / 2, ErrorsApart * (left.error + right.error));
    return meeting;
}

// How f meets itself at `at` where it has no pole there; none where it has.
template <typename F> Meeting meetingWithoutPole(const F& f, double at, double spacing)
{
    return poleAt(f, at, spacing) ? Meeting() : meetingAt(f, at, spacing);
}

} // namespace Poles
