#pragma once

// What the files of the numeric analysis of a function (RyNumericAnalysis
// and its roots, turns and inflections) share: the steps and reaches more
// than one of them reads, the derivatives read about a place, and the
// search for a change of sign near a refined place.

#include "function/RyNumericAnalysis.h"

#include "core/BracketedSearch.h"
#include "core/Noise.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// A slope counts as 0 within this part of the slopes a little way either
// side: SizeSteps difference steps and two and three times as far (the
// sixty-second part of a sample spacing and more, nearer than a feature the
// samples show).
constexpr double SlopeTolerance = 1e-4;
constexpr double SizeSteps = 16;
// The search for the change of sign starts this part of the step either
// side of the placed inflection and widens eightfold at a time.
constexpr double InflectionReach = 1e-6;
constexpr double InflectionWidening = 8;
// A place an extrapolated difference found is taken where the plain
// difference over diffStep is its truncation there within this many times
// its rounding (of values of 1 at least: the evaluator's own steps round
// so, tanh x near 0 among them), a quarter of that truncation, and what the
// width the search stopped at and the rounding of a found place make:
// elsewhere the extrapolation read the function beyond where it is like a
// polynomial (a fast oscillation, whose turns lie a few sample spacings
// apart). The derivatives that tell the truncation are read this many
// difference steps apart.
constexpr double PlainBandMargin = 16;
constexpr double BandSteps = 16;
// How far a refined point is known is read from the nearest reading beside
// it (Noise::ofNearestReading) out, in steps growing this many times.
constexpr double KnownGrowth = 4;

// The nearest distance from x at which values are read to tell how far a
// point there is known: Noise::ofNearestReading of x (or of `least` where
// that is larger), and no less than the spacing of doubles at x, where
// those roundings underflow (a window of subnormal width), so that the
// distances grown out from it reach other places.
inline double nearestKnownReading(double x, double least)
{
    return std::max(Noise::ofNearestReading(std::max(std::abs(x), least)), Noise::placeSpacing(x));
}

// Whether a curve bends beside an inflection is read this many difference
// steps either side of it.
constexpr double BendReach = 4;
// A refined point belongs to the samples about the change of sign it was
// found from: it may stand this part of their spacing beyond them (and a
// slope step, by which the sampled slope reaches back).
constexpr double BracketReach = 1e-6;

} // namespace

// The derivatives _plainDerivatives reads about a place, and the size of
// the values they were made of, and of those at the ends of the difference
// reach: the evaluator rounds a value to the size of what it is made of
// (tanh x near 0 is read through e^(2x), of about 1), which those show.
struct RyNumericAnalysis::PlainDerivatives {
    double first = 0;
    double second = 0;
    double third = 0;
    double fourth = 0;
    double size = 0;
    double reach = 0;
};

template <typename Side, typename Width>
double RyNumericAnalysis::_signChangeNear(
    double x, double h, double radius, int sideBefore, const Side& side, const Width& width) const
{
    // Out from a millionth of h eightfold at a time (from the spacing of
    // doubles at x where that underflows), and at `radius` last where it
    // reaches beyond h.
    for (double reach = Noise::growingStep(x, InflectionReach * h); reach <= radius; reach
         = reach <= h && reach * InflectionWidening > h && radius > h ? radius : reach * InflectionWidening) {
        double near = x - reach;
        double far = x + reach;
        const int nearSide = side(near);
        const int farSide = side(far);
        if (nearSide == 0 || farSide == 0)
            return x;
        if (nearSide != farSide) {
            if (sideBefore != 0 && nearSide != sideBefore)
                return x;
            narrowToSignChange(side, near, far, nearSide, width());
            // x itself where the bracket holds it: the search before placed
            // it more closely still.
            if (std::min(near, far) <= x && x <= std::max(near, far))
                return x;
            return near + (far - near) / 2;
        }
    }
    return x;
}
