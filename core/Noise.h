#pragma once

// The rounding a function of one variable carries about a place: what its
// values do below which no search reads a pole, a turn, an inflection or a
// change of sign, and below which the integral does not split. Two parts:
// - the rounding of the place itself, times how fast the function moves
//   there (placeRounding): x - 10^9 read at x carries about 10^9 times the
//   resolution of doubles;
// - the jitter its values carry, measured (jitterAt): a quotient whose
//   parts both vanish at a place ((x² - 10^12)/(x - 10^6) at 10^6, x² /
//   (e^x - x - 1) at 0) is read there from the roundings of its parts, and
//   rounds to far more than its own values do. It is read as a fourth
//   difference over a small part of the distance from the place, over
//   which the curve's own bend is far smaller.
// The function is called as f(x) and answers a double, which may be the
// undefined number or no number at all.
//
// Every decision of the searches, the integrals and the page's lists asks
// this file what the reading it makes allows: the rounding it measures
// (jitterAt, roundingAbout, carriedAt, spreadAt), or the need named for
// that kind of reading (ofValues, ofSecondDifference, ofSum and the needs
// at the end of this file), never a count of roundings of its own. Who
// asks which:
// - the least step of a difference (ofStep): the searches' slopes and the
//   change of the second difference (function/RyNumericAnalysis.cpp
//   SlopeStepAt, _changeStep); a refined slope's first step (ofFirstStep,
//   FirstSlopeStepAt);
// - a found place (ofFoundPlace): the slack of a place an extrapolation
//   found (RyNumericAnalysisTurns.cpp _placeSlack) and the least distance a
//   root is placed to (RyNumericAnalysisRoots.cpp _rootPlacedTo), which
//   the search for a root of higher order asks of its next Newton step too;
//   a settled step (ofSettledStep): the secant steps to the zero of a bend
//   (plot/RyPointSearch.cpp _zeroOfBend); the rounding of a place
//   (placeRounding): a radius θ = f(r) that vanishes
//   (canvas/RyGraphWidgetAnalysis.cpp radiusVanishesAt);
// - how far out a point is first read (ofNearestReading): how far a point
//   is known and the turn's change of sign (RyNumericAnalysis.cpp
//   roundingNoise, flatReach; RyNumericAnalysisTurns.cpp _turnKnownTo);
// - weighed sums of values (ofWeighted): the extrapolated slope's side
//   (_extrapolatedSlopeSide), the plain second difference at an inflection
//   (RyNumericAnalysisInflections.cpp InflectionNear), a settled second
//   difference (_zeroOfBend); the side a second difference bends to
//   (ofBendSign): the refinement's bend sides (RyNumericAnalysisTurns.cpp
//   _bendsChangeAt, RyNumericAnalysisInflections.cpp SecondDifferences)
//   and the samples' bends (RyPointSearch.cpp
//   _addInflectionsTheSamplesShow); values told apart (toldApart):
//   RyNumericAnalysis::ValuesToldApart; a curve going on across a flat
//   edge (ofGoingOn): _middleOfFlat;
// - how far a found value is known (ofFoundValue): points' knownTo
//   (RyPointOfInterest::KnownTo, RyNumericAnalysis::PlaceKnownTo,
//   RyPointSearch.cpp _placeInflectionByBends, _inflectionByBends);
// - values solved for from a relation (ofSolved): the branch an integral
//   between curves reads (overlays/RyIntegralFunction.cpp _chooseBranch);
// - two far lines, one on each side, that are one (plot/RyPointSearch.cpp
//   _searchFarAsymptotes): how far each is known (plot/FarLines.cpp) and
//   the rounding of the two (ofValues);
// - a turn that touches the x axis (plot/RyPointSearch.cpp meetsZero)
//   asks the rounding the bottom of its valley carries (ofValleyBottom), as
//   the crossing search with y = 0 does; the side an inequality holds on,
//   the rounding its sides carry at the point (ofSidesAt); the poles'
//   steps ask ofValues and placeRounding (core/Poles.h).
// Decisions that keep a fixed part of the values, and why (each is a named
// need below, with its reason):
// - a root reached, and two curves met by the crossing searches of x =
//   f(y), polar and parametric curves, and how far such a crossing is
//   known (ReachedShare: RyNumericAnalysis::ValueTolerance,
//   plot/RyPlaneCurve.cpp CrossingTolerance,
//   RyPointOfInterest::CrossingKnownTo): the values' rounding alone loses
//   the root at the end of a square root's domain (√x at 0) and crossings
//   at a cusp (a rose and a cardioid at the pole), where the place is found
//   to its rounding while the value is far above its own; the root search
//   takes no less than the rounding of the place moves the value;
// - a curve that is a line (OnLineShare, RyPointSearch.cpp _isLine): the
//   samples of (x² - 10^10)/(x - 10^5) carry the rounding of its vanishing
//   parts, and measuring it for every sample would cost each search;
// - a hole's two sides (HoleSidesShare, core/Poles.h Rounding): the side
//   limits' errors leave out the rounding of the vanishing parts of the
//   values they are read from, and cos x/(π/2 - x) would lose its hole;
// - a far line settled (SettledShare, plot/FarLines.cpp Settled): the
//   error is an extrapolation's truncation, not a rounding;
// - touching loci (GridRoundingShare, plot/TouchingLoci.h RoundingPart):
//   values read once at a grid's corners, whose jitter no reading measures
//   there;
// - one crossing found twice (SameOnWindowShare,
//   canvas/RyGraphWidgetAnalysis.cpp SameCrossingPart): a part of the
//   window, not of values;
// - a slope counts as 0 within a part of the slopes a little way off
//   (function/RyNumericAnalysisParts.h SlopeTolerance): a part of the
//   curve's own slopes, which a page shows as flat, not a rounding.

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Noise
{

// A value read at x is no closer to its target than this many roundings of
// x, times the slope there.
constexpr double PlaceRoundings = 8;
// The jitter of values read near a place is read over steps of this part
// of the distance from it, or of PlaceRoundings roundings of the place
// where that is more, as a fourth difference: each value rounds afresh,
// while the curve's own bend over so short a stretch is far below its
// rounding.
constexpr double Spread = 64;
constexpr double Skew = 0.7548776662466927;
// Values read this many times over differ by their rounding alone at most
// (the three values of a second difference and the evaluator's own few).
constexpr double ValueRoundings = 4;

constexpr double Resolution = std::numeric_limits<double>::epsilon();
// A curve bends beyond its rounding where a second difference of its
// values exceeds this many times their jitter (jitterAt): rounding alone
// makes a second difference about a third of a fourth difference, and a
// search led to a point by rounding finds it where the rounding happens to
// bend most, up to a few times more.
constexpr double BendRoundings = 16;

// The rounding that `roundings` roundings of a value of the size `size`
// make: what a decision allows a value it reads, or a sum of a few values
// weighed as `size` weighs them, to carry.
inline double ofSize(double size, double roundings)
{
    return roundings * Resolution * std::abs(size);
}

// A value read once carries this part of its own size in rounding: the few
// roundings of its evaluation and of the values it is read from (those of
// a difference of it from a value as large, ofValues(v, v, 1)).
constexpr double ValueRounding = 2 * ValueRoundings * Resolution;

// A sum of a few values rounds to at most this many roundings of the sum
// of their sizes.
constexpr double SumRoundings = 4;

// The rounding of a sum of a few values whose sizes add up to `sizes`.
inline double ofSum(double sizes)
{
    return ofSize(sizes, SumRoundings);
}

// Each term of a long sum adds up to this many roundings of the sum; the
// terms' roundings fall either way, so that n of them add up to about the
// square root of n times that.
constexpr double TermRoundings = 8;

// The rounding of a sum of `terms` values (at least one) that adds up to
// `size`.
inline double ofLongSum(double size, int terms)
{
    return ofSize(size, TermRoundings * std::sqrt(double(std::max(terms, 1))));
}

// Where a bracketed search for a change of sign stops: a bracket ending at
// `end` narrows to BracketRoundings roundings of that end, and to no less
// than `least` (ofBracket of its first width).
constexpr double BracketRoundings = 2;
inline double ofBracketEnd(double end, double least)
{
    return ofSize(end, BracketRoundings) + least;
}

// The least width of a bracket first `width` wide: a rounding of that
// width, and the least normal double where the width is 0 (a root at 0).
inline double ofBracket(double width)
{
    return ofSize(width, 1) + std::numeric_limits<double>::min();
}

// A least or greatest value is placed to this part of its place (2^-26,
// the square root of Resolution): values move by the square of the
// distance from a smooth extreme, so that nearer places read values that
// differ by their rounding alone.
constexpr double ExtremePlaceShare = 0x1p-26;
static_assert(ExtremePlaceShare * ExtremePlaceShare == Resolution);

// The rounding of the place x of an extreme.
inline double ofExtremePlace(double x)
{
    return ExtremePlaceShare * std::abs(x);
}

// How far the value at x moves with the rounding of x itself, where f
// moves by `slope` per unit of x (0 where the slope is none); with a slope
// of 1, the rounding of the place x: the least distance at which values
// read beside x tell it apart.
inline double placeRounding(double x, double slope)
{
    return std::isfinite(slope) ? ofSize(x * slope, PlaceRoundings) : 0;
}

// The rounding of values of the sizes `a` and `b` read apart by `step`:
// what a difference of them over the step carries of it. Each is scaled
// before the sum, which two values near the largest double would overflow.
inline double ofValues(double a, double b, double step)
{
    return (ofSize(a, ValueRoundings) + ofSize(b, ValueRoundings)) / std::abs(step);
}

// The rounding of the second difference (a - 2b + c) / step² of values
// read `step` apart: what the second derivative it estimates carries of it.
inline double ofSecondDifference(double a, double b, double c, double step)
{
    return ofSize(std::abs(a) + 2 * std::abs(b) + std::abs(c), ValueRoundings) / (step * step);
}

// The rounding of the difference a - b of two values read at the same place
// x, where they move by `aSlope` and `bSlope` per unit of x: their own
// rounding, and what the rounding of x makes of each (two curves that meet
// at x differ there by no more).
inline double ofDifferenceAt(double x, double a, double b, double aSlope, double bSlope)
{
    return ofValues(a, b, 1) + placeRounding(x, aSlope) + placeRounding(x, bSlope);
}

// How far f moves from its value `value` at x within the rounding of the
// place (PlaceRoundings roundings of x either way): the rounding a value
// carries where its slope is no number, at the end of a square root's
// domain; 0 where f has no value there.
template <typename F> double spreadAt(const F& f, double x, double value)
{
    const double step = placeRounding(x, 1);
    double spread = 0;
    for (const double beside : { x - step, x + step }) {
        const double v = f(beside);
        if (HasValue(v) && HasValue(value))
            spread = std::max(spread, std::abs(v - value));
    }
    return spread;
}

// The fourth difference of f over steps of `step` from x, where its value
// is `value`; NaN where f has no value at one of the places.
// The fourth difference of the values `value`, v[0] .. v[3] read a step
// apart; NaN where one has no value.
inline double fourthDifferenceOf(double value, const double* v)
{
    const bool values
        = HasValue(value) && HasValue(v[0]) && HasValue(v[1]) && HasValue(v[2]) && HasValue(v[3]);
    return values ? std::abs(value - 4 * v[0] + 6 * v[1] - 4 * v[2] + v[3])
                  : std::numeric_limits<double>::quiet_NaN();
}

template <typename F> double fourthDifference(const F& f, double x, double value, double step)
{
    const double v[4] = { f(x + step), f(x + 2 * step), f(x + 3 * step), f(x + 4 * step) };
    return fourthDifferenceOf(value, v);
}

// The steps jitterAt reads over, `distance` from the place x, toward
// `side`.
inline double jitterStep(double x, double side, double distance)
{
    return side * std::max(std::abs(distance) / Spread, placeRounding(x, 1));
}

// The jitter of f at x, `distance` from the place it is asked about, read
// from its value there, `value`, and more a step apart on toward `side`
// (+1 or -1): the larger size of two fourth differences, about eight times
// the rounding each value carries, over steps in the ratio Skew, so that
// the steps are not both whole numbers of a rounding that the values move
// by (x² about 10^18, which rounds to 128s). NaN where f has no value at
// one of them.
template <typename F> double jitterAt(const F& f, double x, double value, double side, double distance)
{
    const double step = jitterStep(x, side, distance);
    return std::max(fourthDifference(f, x, value, step), fourthDifference(f, x, value, Skew * step));
}

// The rounding of values of f read about x, where its value is `value`,
// for a search over a stretch `distance` wide: its jitter over steps of a
// part of the stretch and over steps Spread times shorter, the less of the
// two. Each value rounds afresh over either, while the curve's own bend
// shows only over the longer; the longer steps move the parts of a value
// that cancel (2cos²x - cos x - 1 at 0, whose value and slope vanish) by
// more than their rounding, so that it shows. NaN where f has no value at
// one of the places.
template <typename F> double roundingAbout(const F& f, double x, double value, double distance)
{
    const double wide = jitterAt(f, x, value, 1, distance);
    const double narrow = jitterAt(f, x, value, 1, distance / Spread);
    return std::min(wide, narrow);
}

// roundingAbout with the values read over one block: `values(places,
// count, out)` writes f at the `count` places into `out`, each exactly as
// f reads it alone. The same places and the same answer, bit for bit.
template <typename Block>
double roundingAboutInBlock(const Block& values, double x, double value, double distance)
{
    constexpr int Count = 16;
    double places[Count];
    double read[Count];
    const double distances[2] = { distance, distance / Spread };
    for (int d = 0; d < 2; ++d) {
        const double step = jitterStep(x, 1, distances[d]);
        const double steps[2] = { step, Skew * step };
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 4; ++k)
                places[8 * d + 4 * s + k] = x + (k + 1) * steps[s];
    }
    values(places, Count, read);
    const double wide = std::max(fourthDifferenceOf(value, read), fourthDifferenceOf(value, read + 4));
    const double narrow = std::max(fourthDifferenceOf(value, read + 8), fourthDifferenceOf(value, read + 12));
    return std::min(wide, narrow);
}

// `least`, or roundingAboutInBlock's answer where that is a number and more:
// the same answer bit for bit, with the places of the shorter steps read
// first and those of the longer only where they leave it open. The answer
// is the less of the two steps' jitters, so that where the shorter ones
// show a number no more than `least`, no reading of the longer makes it
// more; most places where a search asks carry no more than their own
// rounding, and half the reads are spared there.
template <typename Block>
double roundingAboutAtLeast(const Block& values, double x, double value, double distance, double least)
{
    const auto jitterOver = [&](double stretch) {
        const double step = jitterStep(x, 1, stretch);
        const double steps[2] = { step, Skew * step };
        double places[8];
        double read[8];
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 4; ++k)
                places[4 * s + k] = x + (k + 1) * steps[s];
        values(places, 8, read);
        return std::max(fourthDifferenceOf(value, read), fourthDifferenceOf(value, read + 4));
    };
    const double narrow = jitterOver(distance / Spread);
    if (narrow <= least)
        return least;
    const double jitter = std::min(jitterOver(distance), narrow);
    return std::isfinite(jitter) ? std::max(least, jitter) : least;
}

// The rounding the value `value` read at x carries: that of its own size,
// or, where it is a small difference of far larger parts, the jitter its
// values show about x, read further on toward `side` (+1 or -1) over steps
// of a few roundings of x, over which the function's own change is far
// below its rounding. x²/(x + 1) - x far out is -1 give or take the
// rounding of its parts, about x: 0.008 at 5 x 10^13. That of its own
// size where f has no value beside x.
template <typename F> double carriedAt(const F& f, double x, double value, double side)
{
    const double jitter = jitterAt(f, x, value, side, 0);
    const double own = ofValues(value, value, 1);
    return std::isnan(jitter) ? own : std::max(own, jitter);
}

// Whether the value `value` read at x, `distance` from the place asked
// about, carries no more than `share` of itself in rounding.
template <typename F>
bool cleanAt(const F& f, double x, double value, double side, double distance, double share)
{
    return jitterAt(f, x, value, side, distance) <= share * std::abs(value);
}

// The side of 0 that f bends to at x over `step`, +1 or -1: the sign of
// its second difference centred on x over the step, where that exceeds
// BendRoundings times the jitter the values carry there (read toward both
// sides, as one reading may fall on values that happen to round alike); 0
// within it, or where f has no value at one of the places.
template <typename F> int bendSide(const F& f, double x, double step)
{
    const double at = f(x);
    const double below = f(x - step);
    const double above = f(x + step);
    if (!HasValue(at) || !HasValue(below) || !HasValue(above))
        return 0;
    const double second = (below - 2 * at) + above;
    const double jitter = std::max(jitterAt(f, x, at, 1, step), jitterAt(f, x, at, -1, step));
    if (!std::isfinite(second) || !(std::abs(second) > BendRoundings * jitter))
        return 0;
    return second > 0 ? 1 : -1;
}

} // namespace Noise

// Where values alias an oscillation: samples of a function that changes sign
// faster than they resolve show sign changes that are no roots of it
// (sin(1/x²)/x near 0, read 256 times over 0..1). The measure every search
// and the integral ask: how often f changes sign among evenly read places
// about a place, and whether that is as often as only an aliased
// oscillation does.
namespace Noise
{

// The places read about a place, and the sign changes among them (or among
// samples over a stretch) at which the values alias an oscillation.
constexpr int AliasProbes = 64;
constexpr int AliasedSignChanges = 4;

// The sign changes among value(0) .. value(count - 1); values of 0 are
// passed over.
template <typename V> int signChanges(const V& value, int count)
{
    int changes = 0;
    int sign = 0;
    for (int k = 0; k < count; ++k) {
        const double v = value(k);
        if (v == 0)
            continue;
        const int here = v > 0 ? 1 : -1;
        changes += sign != 0 && here != sign;
        sign = here;
    }
    return changes;
}

// How often f changes sign among AliasProbes + 1 places read evenly within
// `reach` of `middle`.
template <typename F> int signChangesAbout(const F& f, double middle, double reach)
{
    return signChanges(
        [&](int k) { return f(middle + reach * (2.0 * k / AliasProbes - 1)); }, AliasProbes + 1);
}

// Whether `changes` sign changes among the places read show an aliased
// oscillation.
inline bool aliases(int changes)
{
    return changes >= AliasedSignChanges;
}

// Whether f, read about `middle` within `reach`, changes sign as often as
// only an oscillation the samples alias does.
template <typename F> bool aliasedAbout(const F& f, double middle, double reach)
{
    return aliases(signChangesAbout(f, middle, reach));
}

// How far a power b^k read from the base b (k a whole number or a simple
// fraction) lies from the power of the number b stands for: a base is a
// rounded value as often as not (1/3, 0.1, e), and its half a rounding,
// raised to k, moves the power by |k| halves of a rounding of its size;
// computing the power by repeated products (or the library's power) and
// the rounding of the value it is compared with add as much again, and one
// more. (The double nearest 1/93 to the power -1 is 92.99999999999999.)
inline double ofPowerOfRoundedBase(double power, double k)
{
    return ofSize(power, std::abs(k) + 1);
}

} // namespace Noise

// Where a search reads whether two curves touch, or a curve touches the
// axis: the crossing search and the point search ask the same need, so
// that the x intercepts a page lists are its meetings with y = 0.
namespace Noise
{

// The rounding of the value read at the bottom of a valley of values that
// come down toward 0 (the gap between two curves that touch, or a curve
// that touches the axis), found by a search between places where the
// values were `ga` and `gb`: the rounding `own` it carries (its own and
// what the rounding of its place makes of it), or the jitter `jitter` the
// values show about there (roundingAbout, NaN where it is none), whichever
// is more; and the rounding of the values at the valley's ends, within
// which the search's own steps leave it. The valley reaches 0 where its
// bottom is 0 within it.
inline double ofValleyBottom(double own, double jitter, double ga, double gb)
{
    return (std::isfinite(jitter) ? std::max(own, jitter) : own) + ofValues(ga, gb, 1);
}

} // namespace Noise

// The named needs: what each kind of reading a decision makes allows the
// values or places it reads, and why it is that size. A decision asks the
// need of the reading it makes, never a count of roundings of its own.
namespace Noise
{

// Steps and places.

// A difference read at x over a step of this many roundings of x or more
// reads places that are what they are meant to be to within a 128th of the
// step (x - h rounds by half a rounding of x at most), while the step
// stays far below any spacing a page samples at: the least step of every
// difference a search reads (a slope over its step, the change of a
// second difference).
constexpr double StepRoundings = 64;
inline double ofStep(double x)
{
    return ofSize(x, StepRoundings);
}

// A slope refined by halving its step (core/RefinedDerivative.h) starts
// from no shorter a step than this, 2^-28 of the place: eighteen halvings
// on, its steps are still StepRoundings roundings of it, and over a step
// this short the rounding of the values has long outweighed the error of
// any slope a page shows, where the halvings stop.
constexpr double FirstStepRoundings = StepRoundings * 0x1p18;
inline double ofFirstStep(double x)
{
    return ofSize(x, FirstStepRoundings);
}

// A place a search ends on is known to this many roundings of it: the
// halving ends between neighbouring doubles (BracketRoundings), and a
// place computed from it (a Newton step's end) rounds by as much again.
constexpr double FoundPlaceRoundings = 2 * BracketRoundings;
inline double ofFoundPlace(double x)
{
    return ofSize(x, FoundPlaceRoundings);
}

// How far out from a point its values are first read, to tell how far the
// point is known: twice the rounding of its place (placeRounding, of a
// slope of 1), the nearest distance at which values read beside it are
// told from its own by more than the rounding of the place alone.
inline double ofNearestReading(double x)
{
    return 2 * placeRounding(x, 1);
}

// An iteration that moves a place by no more than one rounding of it has
// settled: a further step changes the place in its last bit alone.
inline double ofSettledStep(double x)
{
    return ofSize(x, 1);
}

// Values.

// The rounding of a sum of values of the size `size` at most, weighed by
// weights whose sizes add up to `weight`: each value carries ValueRoundings
// roundings of that size.
inline double ofWeighted(double size, double weight)
{
    return ofSize(size, weight * ValueRoundings);
}

// The weight of the values of a second difference, a - 2b + c.
constexpr double SecondDifferenceWeight = 1 + 2 + 1;

// The side a curve bends to, read from a second difference a - 2b + c of
// its values (over a difference step, or between three samples), is told
// where that exceeds this many roundings of the values it weighs, eight
// times what they carry (ValueRoundings): a side that rounding alone made
// starts a search for an inflection or places one where there is none,
// and values that are sums of larger terms (10^6 + 2 sin x) round by more
// than their own size shows.
constexpr double BendSignRoundings = 8 * ValueRoundings;
inline double ofBendSign(double a, double b, double c)
{
    return ofSize(std::abs(a) + 2 * std::abs(b) + std::abs(c), BendSignRoundings);
}

// Whether two values read differ by more than the rounding the larger of
// them carries: the one test of the searches whether a change of value is
// rounding.
inline bool toldApart(double a, double b)
{
    return std::abs(a - b) > ofSize(std::max(std::abs(a), std::abs(b)), ValueRoundings);
}

// How far a value a search found is known: ValueRounding of its size, and
// of its place where the slope there moves it more (PlaceRoundings of the
// place, the same count). `slope` 0 for the value alone.
inline double ofFoundValue(double value, double x = 0, double slope = 0)
{
    return ValueRounding * std::max(std::abs(value), std::abs(x) * std::abs(slope));
}

// A curve that goes on across the edge of a stretch where its values stay
// at one value to their rounding moves, between neighbouring doubles there,
// by no more than this many roundings of the values about it: its slope
// times a rounding of the place, far below its values' size. One that
// jumps or stops there (3/(5 + 10^(1/x)) at 0) moves by a part of its size.
constexpr double GoesOnRoundings = 64;
inline double ofGoingOn(double size)
{
    return ofSize(size, GoesOnRoundings);
}

// A value solved for from a relation (a branch of y² = x, read through a
// square root) rounds to far more than the values it is solved from: up
// to this many roundings of its size. Two such values closer than that are
// one.
constexpr double SolvedRoundings = 64;
inline double ofSolved(double size)
{
    return ofSize(size, SolvedRoundings);
}

// The sides of a relation.

// The rounding the difference a - b of a relation's two sides carries at
// the plane point (x, y), where g(x, y) gives that difference (or no value):
// the sides' own rounding (ofValues), and how far the difference moves
// within the rounding of the point's place along x and along y (spreadAt),
// within which a point placed on the relation's boundary (a crossing, a
// sample of the boundary curve) lies on it. No floor: sides of 10^-300
// are told apart as sides of 1 are, and a point at 0 moves by nothing.
template <typename G> double ofSidesAt(const G& g, double x, double y, double a, double b)
{
    const double gap = a - b;
    return ofValues(a, b, 1) + spreadAt([&g, y](double u) { return g(u, y); }, x, gap)
        + spreadAt([&g, x](double v) { return g(x, v); }, y, gap);
}

} // namespace Noise

// Where the places run out.
namespace Noise
{

// The distance from x to the next double farther from 0 (toward 0 at the
// largest double; the least subnormal, 4.9·10⁻³²⁴, at 0): the least step
// that reaches another place. Every search that halves a bracket, or
// widens a step from a rounding of its place, ends where its step is below
// it, since no place lies between: on a window a few units in the last
// place wide, or of subnormal width, a rounding of the place underflows to
// 0 and a step grown from it never grows.
inline double placeSpacing(double x)
{
    const double size = std::abs(x);
    const double beyond = std::nextafter(size, std::numeric_limits<double>::infinity());
    return std::isfinite(beyond) ? beyond - size : size - std::nextafter(size, 0.0);
}

// The first step of a search that grows its step from `step` about x: the
// step itself, or, where it underflowed to 0, the spacing of doubles at x,
// from which doublings grow where 0 never does.
inline double growingStep(double x, double step)
{
    return step > 0 ? step : placeSpacing(x);
}

} // namespace Noise

// Values a double holds only as 0 or a subnormal number: below its least
// normal number a value keeps ever fewer digits, and a part that underflowed
// (x·3^(1/x) near 0 from the left, about -10^-480 at -0.001) reads as 0.
// Such a value is no root and no extreme by itself: its sign and size are
// read through the extended range before a search trusts it.
namespace Noise
{

inline bool mayBeUnderflow(double v)
{
    return std::abs(v) < std::numeric_limits<double>::min();
}

} // namespace Noise

namespace Noise
{

// Fixed parts: the decisions whose allowance is not the rounding their
// values carry, each for the reason it gives (the opening comment lists
// who asks them).

// A search for a value (a root, where two curves cross) counts it reached
// where its value lies within this part of the values about where it
// started, about the square root of Resolution. Where the values move as a
// root of the distance (the end of a square root's domain, √x at 0; two
// curves at a polar curve's cusp, the cardioid's at the pole) the place is
// found to its rounding while the value there is still about the square
// root of that, far above its own rounding; and a root of higher order (x³)
// is met this near long before Newton's steps, each a part of the way,
// come near the root itself.
constexpr double ReachedShare = 1e-8;

// A curve is the line it tends to where every sample of it lies within
// this part of the samples' size from the line. The samples of a curve
// that is the line but read through a quotient whose parts both vanish at
// a hole ((x² - 10^10)/(x - 10^5), x + 10^5 but at 10^5) stand off it by
// the rounding of those parts, 5·10^-5 beside values of 2·10^5, far beyond
// their own; reading the jitter of every sample would cost every search of
// a page evaluations.
constexpr double OnLineShare = 1e-9;

// Two limits of a curve at a place, one from each side, extrapolated from
// values of a quotient whose parts both vanish there (cos x/(π/2 - x) at
// π/2), are one where they lie within this part of the larger and their
// errors: the extrapolations' errors leave out the rounding of those
// parts, which the values near the place carry.
constexpr double HoleSidesShare = 1e-9;

// An extrapolated limit (a far line's height or slope) is settled where
// its error is at most this part of the function's scale: its error is the
// truncation of the extrapolation, which no rounding of the values bounds,
// and a line known to this part of the scale shows as its number to the
// ten places a tip shows at most.
constexpr double SettledShare = 1e-10;

// Values of a relation g(x, y) = 0 read once each at the corners of a grid
// (no jitter is read there: it would cost each corner eight readings more)
// are the rounding of its sides where they are at most this part of the
// sides' sizes, far above the few roundings a relation that holds
// everywhere shows (sin² x + cos² x = 1): a side that is a sum of terms
// larger than itself ((x + y)² = x² + 2xy + y² where y is near -x) rounds
// as those terms do.
constexpr double GridRoundingShare = 1e-12;

// Two places found on a window (crossings of two curves) within this part
// of its span of each other are one place: a tip shows no difference that
// fine, and a window as narrow as a billionth still shows each of its own.
// A part of the window, which no rounding of values sets.
constexpr double SameOnWindowShare = 1e-9;

} // namespace Noise
