#pragma once

#include "core/Noise.h"
#include "core/RichardsonTableau.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The slope of a function of one variable at a point, right to about ten
// significant digits where the function is smooth there.
//
// Central differences at the steps h, h/2, h/4, ... are extrapolated
// (Richardson: their error is a series in h², h⁴, ...), and of every
// extrapolation the one whose neighbours agree best is taken (Ridders'
// estimate of the error). Where the function has no value on one side (the
// end of its domain) the same is done with differences on the side where it
// has, whose error is a series in h, h², h³, ...
//
// No slope exists where the function has no value at the point, where the
// differences from the two sides keep apart as the step shrinks (a corner,
// a cusp or a jump), where one-sided differences do not settle (a vertical
// tangent at the end of a domain), or where the central differences grow
// without bound as the step shrinks. Of the last, the tangent is vertical
// where the curve is continuous there (both sides climb to the same
// infinity, as x^(1/3) at 0 does): each halving then multiplies the
// difference by 2^(1 - q) for a curve that rises like |h|^q, 0 < q < 1, a
// factor below 2; a jump doubles it.
class RefinedDerivative
{
public:
    // What the refinement found at a point.
    enum Outcome {
        NoSlope,
        Slope,
        // No slope: the tangent is the vertical line through the point.
        Vertical,
    };

    // The second derivative the same central differences give (each pair of
    // one-sided differences parts by it times the step): its value, and how
    // far it may lie from it, the larger of KnownMargin times the best
    // estimate's disagreement with its neighbours and the rounding of f's
    // values over its step; infinite where one step alone was read.
    struct Bend {
        double value = 0;
        double error = std::numeric_limits<double>::infinity();
    };

    // The first step, as a part of max(1, |x|); the further steps halve it.
    static constexpr double FirstStep = 1.0 / 64;
    static constexpr int MostSteps = 26;

    // `value(x)` gives f(x); `defined(v)` tells whether a value v is one.
    // Slope, with the slope, when the slope exists; `slope` is left alone
    // otherwise. The steps start at `first` where it is above 0 (a step of
    // the scale the caller reads the curve on, such as the spacing of its
    // samples), else at FirstStep of max(1, |x|), either taken up to a
    // power of two; and they stop halving where
    // the rounding of f's values, divided by the step, outweighs the error
    // of the best estimate: smaller steps read only that rounding. With
    // `error`, how far the slope found may be from the slope: the larger of
    // KnownMargin times the best estimate's disagreement with its neighbours
    // and the rounding of f's values over its step (Noise::ofValues, a
    // bound); left alone where no slope is found. With `bend`, the second
    // derivative the central differences give where they give the slope
    // (left alone otherwise): it costs no evaluation more.
    template <typename Value, typename Defined>
    static Outcome at(const Value& value, const Defined& defined, double x, double& slope, double first = 0,
        double* error = nullptr, Bend* bend = nullptr)
    {
        const double fx = value(x);
        if (!defined(fx) || !std::isfinite(x))
            return NoSlope;
        if (!(first > 0) || !std::isfinite(first))
            first = FirstStep * std::max(1.0, std::abs(x));
        // A power of two, so that x ± h are the places meant, with no
        // rounding of their own, down to steps of x's last bit: far from 0
        // (sin(x − 10⁹) about 10⁹ + 0.7, where doubles lie 1.2 × 10⁻⁷ apart)
        // steps that are not lose their ratio 2 to that rounding, which the
        // extrapolation reads as the slope's error.
        first = upToPowerOfTwo(first);
        Steps steps;
        steps.readsBend = bend != nullptr;
        double h = first;
        for (int i = 0; i < MostSteps; ++i, h /= 2) {
            const double fa = value(x + h);
            const double fb = value(x - h);
            const bool hasAbove = defined(fa);
            const bool hasBelow = defined(fb);
            if (hasAbove && hasBelow && steps.sawOneSide && !steps.sawBoth && steps.skipped < SkipAfterEdge) {
                // Just inside the reach of an edge the differences settle
                // slowly: a few halvings further in first.
                ++steps.skipped;
                continue;
            }
            if (hasAbove && hasBelow) {
                if (steps.readBothSides(x, h, fx, fa, fb))
                    break;
            } else if (!steps.sawBoth
                && steps.readOneSide(x, h, fx, hasAbove ? fa : NoValue, hasBelow ? fb : NoValue)) {
                break;
            }
        }
        if (!steps.sawBoth)
            return steps.oneSidedSlope(slope, error);
        const Outcome found = steps.centralSlope(slope, error);
        if (found == Slope && bend)
            *bend = steps.bendFound();
        return found;
    }

    // As `at` from `first`, and where that finds no slope, once more from
    // WiderFirst times it: where f's values are large beside their changes
    // (10⁹ + 2 sin x), the steps must stay wider than the scale the caller
    // reads the curve on for their rounding to leave the slope known. With
    // `error`, a slope found is read again from steps Widening, Widening²,
    // ... times wider, up to WiderFirst², each kept where it is known closer and
    // agrees with the last within their errors: over wider steps the
    // rounding of f's values weighs less. `bend` as for `at`, from the
    // reading the slope is kept from.
    template <typename Value, typename Defined>
    static Outcome fromScale(const Value& value, const Defined& defined, double x, double& slope,
        double first, double* error = nullptr, Bend* bend = nullptr)
    {
        Outcome found = at(value, defined, x, slope, first, error, bend);
        if (found == NoSlope) {
            first *= WiderFirst;
            found = at(value, defined, x, slope, first, error, bend);
        }
        if (found != Slope || !error)
            return found;
        for (int i = 0; i < Widenings; ++i) {
            if (*error <= ClosedError * std::abs(slope))
                break;
            first *= Widening;
            double wider = 0;
            double widerError = 0;
            Bend widerBend;
            if (at(value, defined, x, wider, first, &widerError, bend ? &widerBend : nullptr) == Slope
                && widerError < *error && std::abs(wider - slope) <= *error + widerError) {
                slope = wider;
                *error = widerError;
                if (bend)
                    *bend = widerBend;
            }
        }
        return found;
    }

private:
    // The least power of two not below `step` (> 0), read from its bits:
    // every slope asks it. `step` itself where that is no double.
    static double upToPowerOfTwo(double step)
    {
        constexpr std::uint64_t Fraction = (std::uint64_t(1) << 52) - 1;
        std::uint64_t bits = 0;
        std::memcpy(&bits, &step, sizeof bits);
        if (bits & Fraction)
            bits = (bits & ~Fraction) + Fraction + 1;
        double power = 0;
        std::memcpy(&power, &bits, sizeof power);
        return std::isfinite(power) ? power : step;
    }

    // A side without a value at a step.
    static constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

    // The differences read so far at the halving steps, and what they tell.
    // Central differences where both sides have values; one-sided steps
    // when only one side ever does. A one-sided difference parts from the
    // slope by a series in h, h², h³, ..., each of whose terms the factor 2
    // takes away. The central differences keep the factor 2 every slope
    // shown so far was found with: their series has only the even terms, so
    // it takes away terms that are not there too, and needs a step or two
    // more.
    struct Steps {
        RichardsonTableau central { 2, StopError };
        RichardsonTableau right { 2, StopError };
        RichardsonTableau left { 2, StopError };
        // The second differences beside the central ones, and the rounding
        // of f's values over the step of their best estimate; read only
        // where the caller asks for the bend.
        bool readsBend = false;
        RichardsonTableau second { 2, StopError };
        double secondRounding = 0;
        bool sawBoth = false;
        bool sawOneSide = false;
        int skipped = 0;
        double previousGap = 0;
        double gapAtBest = 0, gapBeforeBest = 0, noiseAtBest = 0, roundingAtBest = 0;
        // The rounding of f's values over the step of each side's best
        // one-sided estimate.
        double rightRounding = 0, leftRounding = 0;
        // The last central difference, and how many halvings in a row up to
        // the last one made it grow (of one sign) by more than
        // GrowthFactor, and by less than JumpFactor.
        double lastDifference = 0;
        int growing = 0, growingSteadily = 0;

        // The central difference over x ± h, where f is fa above and fb
        // below: true where the halvings end (settled, or smaller steps
        // would read only the rounding of f's values).
        Q_ALWAYS_INLINE bool readBothSides(double x, double h, double fx, double fa, double fb)
        {
            const double above = x + h;
            const double below = x - h;
            const double difference = (fa - fb) / (above - below);
            // Errors are parts of how fast f changes about x at the first
            // step where it has values on both sides, so that a slope of 0
            // (a turning point) and the slopes of every multiple of f settle
            // alike.
            if (central.count == 0)
                central.scale = std::max(std::abs(fa - fx), std::abs(fx - fb)) / h;
            const double growth = sawBoth ? difference / lastDifference : 0;
            growing = growth > GrowthFactor ? growing + 1 : 0;
            growingSteadily = growth > GrowthFactor && growth < JumpFactor ? growingSteadily + 1 : 0;
            lastDifference = difference;
            sawBoth = true;
            const bool better = central.add(difference);
            // The one-sided differences part by h f''(x) on a smooth curve,
            // by a constant at a corner, by 1/h at a jump.
            const double gap = (fa - fx) / (above - x) - (fx - fb) / (x - below);
            if (better) {
                gapAtBest = gap;
                gapBeforeBest = previousGap;
                noiseAtBest = CornerRoundings * Noise::ofValues(std::abs(fa) + std::abs(fb), 2 * fx, h);
            }
            previousGap = gap;
            if (readsBend)
                readSecondDifference(fa, fx, fb, gap, (above - below) / 2);
            const double rounding = Noise::ofValues(fa, fb, above - below);
            if (better)
                roundingAtBest = rounding;
            return central.settled(ClosedError)
                || (central.count >= RoundedSteps && rounding > central.error);
        }

        // The second difference `gap` / `halfWidth` of the values fa, fx,
        // fb read `halfWidth` apart. Kept out of readBothSides, which every
        // refined slope runs through, where the bend is seldom asked.
        Q_NEVER_INLINE void readSecondDifference(
            double fa, double fx, double fb, double gap, double halfWidth)
        {
            if (second.count == 0)
                second.scale = std::abs(gap) / halfWidth;
            if (second.add(gap / halfWidth))
                secondRounding = Noise::ofSecondDifference(fa, fx, fb, halfWidth);
        }

        // The one-sided differences over x + h and x - h, where f has the
        // value fa above and fb below or none (NaN): true where one side
        // has settled.
        bool readOneSide(double x, double h, double fx, double fa, double fb)
        {
            sawOneSide = true;
            const double above = x + h;
            const double below = x - h;
            if (!std::isnan(fa)) {
                if (right.count == 0)
                    right.scale = std::abs(fa - fx) / h;
                if (right.add((fa - fx) / (above - x)))
                    rightRounding = Noise::ofValues(fa, fx, above - x);
            }
            if (!std::isnan(fb)) {
                if (left.count == 0)
                    left.scale = std::abs(fx - fb) / h;
                if (left.add((fx - fb) / (x - below)))
                    leftRounding = Noise::ofValues(fx, fb, x - below);
            }
            return (right.count >= OneSidedSteps && right.settled(ClosedError))
                || (left.count >= OneSidedSteps && left.settled(ClosedError));
        }

        // The slope the central differences give, if any.
        Outcome centralSlope(double& slope, double* error) const
        {
            if (central.count < 2)
                return NoSlope;
            // Growing without bound down to the smallest step: no limit, a
            // steep slope would have settled by then. Growing steadily, the
            // curve climbs to the same infinity on both sides, however its
            // two sides part below that (x^(2/3)(6 - x)^(1/3) at 6, whose
            // one-sided slopes part by less than they grow).
            if (growing >= GrowingSteps)
                return growingSteadily >= GrowingSteps ? Vertical : NoSlope;
            // A corner or a jump: the gap does not shrink with the step.
            if (std::abs(gapAtBest) > noiseAtBest && std::abs(gapAtBest) > 0.75 * std::abs(gapBeforeBest))
                return NoSlope;
            // As for one side: an estimate whose neighbours disagree in the
            // seventh digit is none, but where the rounding of f's values
            // (10⁹ + 2 sin x) leaves no closer agreement and still the
            // places shown.
            const double settled = std::max(
                SettledError * central.size(), std::min(roundingAtBest, RoundedError * central.size()));
            if (!(central.error <= settled) || !std::isfinite(central.best))
                return NoSlope;
            slope = central.best;
            if (error)
                *error = std::max(KnownMargin * central.error, roundingAtBest);
            return Slope;
        }

        // The second derivative beside a slope the central differences gave.
        Bend bendFound() const
        {
            Bend found;
            if (second.count < 2)
                return found;
            found.value = second.best;
            found.error = std::max(KnownMargin * second.error, secondRounding);
            return found;
        }

        // One side only: a slope there only when its differences settle.
        Outcome oneSidedSlope(double& slope, double* error) const
        {
            const bool fromRight = right.count >= left.count;
            const RichardsonTableau& side = fromRight ? right : left;
            if (side.count < OneSidedSteps || !(side.error <= SettledError * side.size())
                || !std::isfinite(side.best))
                return NoSlope;
            slope = side.best;
            if (error)
                *error = std::max(KnownMargin * side.error, fromRight ? rightRounding : leftRounding);
            return Slope;
        }
    };

    static constexpr double WiderFirst = 16;
    static constexpr double Widening = 5;
    static constexpr int Widenings = 4;
    // The error estimate of a best extrapolation is about the size of its
    // error where the tableau's neighbours agree by chance: twice it bounds
    // it.
    static constexpr double KnownMargin = 2;
    // Relative error at which an estimate is as good as a double allows.
    static constexpr double SettledError = 1e-7;
    static constexpr double ClosedError = 1e-13;
    static constexpr double StopError = 1e-11;
    static constexpr int SkipAfterEdge = 3;
    // The one-sided differences a slope from one side is read from at
    // least: two that agree may do so by chance (a curve that rises like
    // √h beside an end never settles), and a side that is exactly straight
    // (F = y² − x along x at the vertex of y² = x) agrees at every step.
    static constexpr int OneSidedSteps = 3;
    // The differences taken before the rounding of f's values may stop the
    // halvings.
    static constexpr int RoundedSteps = 3;
    // A corner parts the one-sided differences by more than this many
    // roundings of the values they are read from; a smooth curve's part
    // shrinks with the step.
    static constexpr double CornerRoundings = 256;
    // The relative error the rounding of f's values may leave a slope with.
    static constexpr double RoundedError = 1e-5;
    // Growth per halving of the central difference taken as growing, and
    // at which it is taken for a jump's doubling rather than a curve that
    // climbs continuously to a vertical tangent (2^(1 - q) for a rise like
    // |h|^q: 1.01 for q = 0.986, 1.95 for q = 0.036).
    static constexpr double GrowthFactor = 1.01;
    static constexpr double JumpFactor = 1.95;
    // The halvings in a row, the last ones, that must grow so: the
    // differences of a steep but finite slope have settled long before
    // the smallest step.
    static constexpr int GrowingSteps = 8;
};
