// The numeric analysis of a function of one variable: slopes, second
// differences, inverse values and the refinement of points of interest.

#include "function/RyNumericAnalysis.h"

#include "core/BracketedSearch.h"
#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/Poles.h"
#include "core/RefinedDerivative.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

// The step of the backward difference that the searches read the slope
// over: this part of the sample spacing, about the square root of the
// resolution of doubles, where the slope's rounding (the values' over the
// step) and its truncation (the curvature times half the step) are alike
// small, so that its sign is told but within a tiny part of a spacing of a
// turn, on a curve sampled coarsely or finely alike; and no less than this
// many roundings of the place, so that the place less the step is another
// number wherever it lies (10^6 and beyond).
constexpr double SlopeStepShare = 1.0 / (1 << 26);
constexpr double SlopeStepRoundings = 64;
// A refined slope starts from this many sample spacings (the scale the
// picture shows the curve bending on), and from no less than this many
// spacings of doubles at the place, so that its halvings stay well above
// them.
constexpr double FirstSlopeSamples = 1;
constexpr double FirstSlopeRoundings = 1 << 24;
// The inflection search reads how the second difference changes to the
// right of its start over this part of the sample spacing (a thousandth
// where the samples lie 0.04 apart), or over the wider part where that
// shows no change.
constexpr double ChangeShare = 0.025;
constexpr double WiderChangeShare = 0.25;
// A slope counts as 0 within this part of the slopes a little way either
// side: SizeSteps difference steps and two and three times as far (the
// sixty-second part of a sample spacing and more, nearer than a feature the
// samples show).
constexpr double SlopeTolerance = 1e-4;
constexpr double SizeSteps = 16;
// How many roundings of each value a second difference may carry: the
// three values and the evaluator's own few.
constexpr double SecondDifferenceRounding = 32 * std::numeric_limits<double>::epsilon();
// A refined x intercept may move at most this fraction of the drawn x range.
constexpr double LargestMove = 0.005;
// A root search that starts where the function has no value looks for the
// edge of its defined part from this many sample spacings lower.
constexpr double UndefinedProbe = 2.5;

// A root is taken to be of higher order where the next Newton step is more
// than this part of the last (a half for x^2, near 0 at a simple root) and
// larger than this part of the root (or of a sample spacing); the root is then
// looked for within this many of those steps (an order of up to about 10).
constexpr double HigherOrderStep = 0.25;
constexpr double RootResolution = 1e-12;
constexpr double HigherOrderReach = 12;
// The search for a change of sign around a refined root widens this many
// times at a time, from the width of a thousandth of the last place shown.
constexpr double RootWidening = 16;
// Sample spacings from its candidate within which a turning point is
// looked for first.
constexpr double CornerReach = 2;

// A point found by a search stands within this part of a sample spacing of
// its place (a millionth, as where a curve's end is read again a little way
// in).
constexpr double PlaceReach = 1e-6;
// The reach of the extrapolated second difference that places an
// inflection: this part of max(1, |x|), at most this many sample spacings.
// Its error then lies below a thousandth of what ten places show for the
// curves a page shows: the step's sixth power times the eighth derivative,
// and the rounding of seven values over the square of a quarter step.
constexpr double InflectionStep = 1.0 / 32;
constexpr double InflectionSpacings = 16;
// The search for the change of sign starts this part of the step either
// side of the placed inflection and widens eightfold at a time.
constexpr double InflectionReach = 1e-6;
constexpr double InflectionWidening = 8;
// A turn is looked for out to this many times the distance by which the
// central slope's truncation puts its place off.
constexpr double PlainOffsetReach = 2;
// The search that places a root or an inflection stops within this part of
// the last place a tip or label shows of it, so that the shown text is that
// of the place to the last bit but where the place lies within this part of
// a place from a rounding half.
constexpr double ShownPart = 1e-3;
// A place an extrapolated difference found is taken where the plain
// difference over diffStep is its truncation there within this many times
// its rounding (of values of 1 at least: the evaluator's own steps round
// so, tanh x near 0 among them), a quarter of that truncation, and what the
// width the search stopped at and this many roundings of the place make:
// elsewhere the extrapolation read the function beyond where it is like a
// polynomial (a fast oscillation, whose turns lie a few sample spacings
// apart). The derivatives that tell the truncation are read this many
// difference steps apart.
constexpr double PlainBandMargin = 16;
constexpr double PlacesOff = 4;
constexpr double BandSteps = 16;
// How far a refined point is known is read from values this many roundings
// of x apart, and out from it in steps growing this many times.
constexpr double KnownSpacings = 16;
constexpr double KnownGrowth = 4;
// Two values are told apart where they differ by more than this many
// roundings of the larger.
constexpr double ToldApartRoundings = 4;
// A flat turn is looked for by its values out to this many sample spacings
// either side of the two samples it was found between.
constexpr int FlatTurnSpacings = 32;
// The edges of the stretch where a flat turn's values stay at its own are
// halved this many times.
constexpr int FlatEdgeHalvings = 60;
// Across such an edge the values move by no more than this many roundings
// of the values about it.
constexpr double FlatEdgeRoundings = 64;
// The extrapolated slope's sign is told where it exceeds the rounding of
// this many roundings of each value it is made of.
constexpr double SlopeSideRoundings = 4;
// The reaches of the extrapolated slope tried, from the shortest: this part
// of the reach, and four times as far at a time.
constexpr double SlopeReachShortening = 16;
constexpr double SlopeReachQuarter = 4;
// A turn found between two samples is a pole's place where the slope this
// part of a difference step beside it is more than this many times the
// samples' own.
constexpr double PoleSteepReach = 1e-3;
constexpr double PoleSteepness = 10;
// A turn whose slope a difference step beside it is less than this part of
// its slope four steps out is smooth, not a corner.
constexpr double CornerShare = 0.5;
// How far out, in difference steps, a turn's change of sign is looked for
// (about two sample spacings, as the turning point search reaches).
constexpr double TurnReach = 4096;
// Whether a turning point stands on a pole is read this part of a sample
// spacing from it.
constexpr double TurnPoleReach = 1e-3;
// Whether a curve bends beside an inflection is read this many difference
// steps either side of it.
constexpr double BendReach = 4;
// An inflection is looked at for a vertical tangent where its central
// slope is this many times the slopes a little way off.
constexpr double SteepInflection = 4;
// A root through which the curve stands vertical has, at the ends of the
// last bracket about it, values no more than this part of the samples'.
constexpr double SteepRootShare = 1e-3;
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

double RyNumericAnalysis::_sizeSpacing() const
{
    return SizeSteps * std::abs(function.diffStep);
}

RyNumericAnalysis::SizesAbout RyNumericAnalysis::_sizesFrom(
    const double (&values)[SizeReadings], double spacing)
{
    // The values at x - 3s, x - 2s, x - s, x + s, x + 2s and x + 3s: f's
    // own value at x is left out, which may be a pole's.
    const auto f = [&values](int k) { return values[k < 0 ? k + 3 : k + 2]; };
    SizesAbout sizes;
    for (const int side : { -1, 1 }) {
        const double near = f(side), middle = f(2 * side), far = f(3 * side);
        if (HasValue(near))
            sizes.value = std::max(sizes.value, std::abs(near));
        if (HasValue(near) && HasValue(middle))
            sizes.slope = std::max(sizes.slope, std::abs(middle - near) / spacing);
        if (HasValue(near) && HasValue(middle) && HasValue(far))
            sizes.curvature
                = std::max(sizes.curvature, std::abs(far - 2 * middle + near) / (spacing * spacing));
    }
    if (HasValue(f(-2)) && HasValue(f(-1)) && HasValue(f(1)) && HasValue(f(2)))
        sizes.third = std::abs(f(2) - 2 * f(1) + 2 * f(-1) - f(-2)) / (2 * spacing * spacing * spacing);
    return sizes;
}

RyNumericAnalysis::SizesAbout RyNumericAnalysis::_sizesAbout(double x) const
{
    const double spacing = _sizeSpacing();
    double values[SizeReadings];
    for (int k = 0; k < SizeReadings; ++k)
        values[k] = x + SizeReadingSteps[k] * spacing;
    function.Fox(values, SizeReadings, SoftUndefinedNumber, values);
    return _sizesFrom(values, spacing);
}

RyNumericAnalysis::SizesAbout RyNumericAnalysis::_sizesAbout(double x, double below, double above) const
{
    const double spacing = _sizeSpacing();
    double values[SizeReadings];
    for (int k = 0; k < SizeReadings; ++k)
        values[k] = x + SizeReadingSteps[k] * spacing;
    // Those a step either side are known; the others are read at once.
    double farther[SizeReadings - 2] = { values[0], values[1], values[4], values[5] };
    function.Fox(farther, SizeReadings - 2, SoftUndefinedNumber, farther);
    values[0] = farther[0];
    values[1] = farther[1];
    values[2] = below;
    values[3] = above;
    values[4] = farther[2];
    values[5] = farther[3];
    return _sizesFrom(values, spacing);
}

double RyNumericAnalysis::ValueSizeAbout(double x) const
{
    // As _sizesFrom reads it, from the values a step either side alone.
    const double spacing = _sizeSpacing();
    double size = 0;
    for (const double near :
        { _value(x + SizeReadingSteps[2] * spacing), _value(x + SizeReadingSteps[3] * spacing) })
        if (HasValue(near))
            size = std::max(size, std::abs(near));
    return size;
}

double RyNumericAnalysis::SlopeStepAt(double x) const
{
    // A parametric curve's samples are plane points, whose spacing tells
    // nothing of its parameter: its slopes are read over that part of the
    // even steps its sampling takes over the parameter's range.
    const double spacing = function.components.GetType() == FT_PARAMETRIC
        ? (function.domain.high - function.domain.low) / RyFunction5::ParametricSteps
        : function.sampleStep;
    return std::max(SlopeStepShare * std::abs(spacing),
        SlopeStepRoundings * std::numeric_limits<double>::epsilon() * std::abs(x));
}

double RyNumericAnalysis::FirstSlopeStepAt(double x) const
{
    return std::max(FirstSlopeSamples * std::abs(function.sampleStep),
        FirstSlopeRoundings * std::numeric_limits<double>::epsilon() * std::abs(x));
}

double RyNumericAnalysis::_changeStep(double x, double share) const
{
    return std::max(share * std::abs(function.sampleStep),
        SlopeStepRoundings * std::numeric_limits<double>::epsilon() * std::abs(x));
}

double RyNumericAnalysis::SlopeFrom(double x, double valueAtX) const
{
    bool defined = false;
    return _slopeFrom(x, valueAtX, defined);
}

double RyNumericAnalysis::_slopeFrom(double x, double valueAtX, bool& defined) const
{
    const double step = SlopeStepAt(x);
    const double before = _value(x - step);
    defined = HasValue(valueAtX) && HasValue(before);
    return (valueAtX - before) / step;
}

double RyNumericAnalysis::SlopeAt(double x, bool* vertical, double* knownTo) const
{
    double slope = 0;
    const auto value = [this](double at) { return _value(at); };
    const auto defined = [](double v) { return HasValue(v); };
    const RefinedDerivative::Outcome found
        = RefinedDerivative::fromScale(value, defined, x, slope, FirstSlopeStepAt(x), knownTo);
    if (vertical)
        *vertical = found == RefinedDerivative::Vertical;
    return found == RefinedDerivative::Slope ? slope : UndefinedNumber;
}

double RyNumericAnalysis::_centralSlope(double x) const
{
    const double above = x + function.diffStep;
    const double below = x - function.diffStep;
    return (_value(above) - _value(below)) / (above - below);
}

double RyNumericAnalysis::SecondDerivAt(double x) const
{
    return (_value(x + function.diffStep) - 2 * _value(x) + _value(x - function.diffStep))
        / function.diffStepSquared;
}

double RyNumericAnalysis::Inverse(double x0, double target) const
{
    const double y0 = _value(x0);
    double slope = SlopeFrom(x0, y0);
    // A slope of 0 is taken as the step to the target across a sample
    // spacing.
    if (slope == 0)
        slope = std::abs(target - y0) / std::abs(function.sampleStep);
    // Three Newton steps' length away: far enough to bracket the target.
    const double x1 = slope != 0 ? x0 + 3 * (target - y0) / slope : x0;
    const double y1 = _value(x1);
    const Bisection b = bisect(x0, y0, x1, y1, target, [this](double x) { return _value(x); });
    // Within a part of the target and of the values a sample spacing about
    // the place found.
    const double tolerance = ValueTolerance * std::max(std::abs(target), ValueSizeAbout(b.middle));
    if (std::isfinite(b.middle) && std::abs(target - b.middleValue) < tolerance)
        return b.middle;
    return SoftUndefinedNumber;
}

double RyNumericAnalysis::_placeRounding(double x, double slope) const
{
    return Noise::placeRounding(x, slope);
}

double RyNumericAnalysis::_edgeOfDefinedPart(double x, double step) const
{
    for (int i = 0; i < 100; ++i) {
        if (HasValue(_value(x + step)))
            x += step;
        else
            step /= 2;
    }
    return x;
}

bool RyNumericAnalysis::HasValueAt(double x) const
{
    return function.domain.Contains(x) && HasValue(RyPoint(x, _value(x)));
}

bool RyNumericAnalysis::HasValueAtPlace(double x) const
{
    if (!HasValueAt(x))
        return false;
    const double reach = PlaceReach * std::abs(function.sampleStep);
    double low = x - reach;
    double high = x + reach;
    const bool below = HasValueAt(low);
    const bool above = HasValueAt(high);
    if (below != above) {
        // The defined part ends within reach: the point stands at that end.
        double inside = x;
        double outside = below ? high : low;
        narrowToSignChange([this](double u) { return HasValueAt(u) ? 1 : -1; }, inside, outside, 1);
        low = inside;
        high = outside;
    } else if (!below) {
        // A point alone with a value: it is its own place.
        return true;
    }
    const double place = SimplestBetween(low, high);
    return std::isnan(place) || HasValueAt(place);
}

bool RyNumericAnalysis::HasValuesAround(double x) const
{
    const double reach = PlaceReach * std::abs(function.sampleStep);
    return HasValueAt(x - reach) && HasValueAt(x + reach);
}

bool RyNumericAnalysis::BendsOnBothSides(double x) const
{
    const double h = std::abs(function.diffStep);
    for (const double side : { -1.0, 1.0 }) {
        const double u = x + side * BendReach * h;
        const double at = _value(u);
        if (_value(u - h) == at && _value(u + h) == at)
            return false;
    }
    return true;
}

double RyNumericAnalysis::_shownWidth(double slope) const
{
    // The last places shown of x and of y on this page's scales; y moves by
    // the slope times x's move.
    const RyPoint finest = function.plane ? function.plane->valueResolution() : RyPoint(0, 0);
    const auto lastPlace = [](double finestOnAxis) {
        return powerOfTen(
            -RyPointOfInterest::PlacesOnScale(RyPointOfInterest::MostShownPlaces, finestOnAxis));
    };
    double width = lastPlace(finest.x);
    if (std::isfinite(slope) && slope != 0)
        width = std::min(width, lastPlace(finest.y) / std::abs(slope));
    return ShownPart * width;
}

double RyNumericAnalysis::_differenceReach(double x) const
{
    const double spacing = std::abs(function.sampleStep);
    double h = InflectionStep * std::max(1.0, std::abs(x));
    if (spacing > 0)
        h = std::min(h, InflectionSpacings * spacing);
    return std::isfinite(x) ? h : 0;
}

bool RyNumericAnalysis::_sevenValues(double u, double h, double (&values)[7]) const
{
    const double at[7] = { u - h, u - h / 2, u - h / 4, u, u + h / 4, u + h / 2, u + h };
    for (int i = 0; i < 7; ++i) {
        values[i] = _value(at[i]);
        if (!HasValue(RyPoint(at[i], values[i])))
            return false;
    }
    return true;
}

template <typename Side, typename Width>
double RyNumericAnalysis::_signChangeNear(
    double x, double h, double radius, int sideBefore, const Side& side, const Width& width) const
{
    // Out from a millionth of h eightfold at a time, and at `radius` last
    // where it reaches beyond h.
    for (double reach = InflectionReach * h; reach <= radius; reach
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

double RyNumericAnalysis::InflectionNear(double x) const
{
    const double h = _differenceReach(x);
    if (!(h > 0))
        return x;
    // The five-point second difference D(k) = (-f(u + 2k) + 16 f(u + k) -
    // 30 f(u) + 16 f(u - k) - f(u - 2k)) / 12k² is f''(u) up to k^4 f^(6)(u)
    // / 90, which alone would place an inflection some ten-billionths off on
    // steps of a few sample spacings. Its extrapolation (16 D(h/4) - D(h/2))
    // / 15 cancels that term, reads the same seven places from u - h to u + h
    // and only the side of 0 is wanted: the sign of 64 S(h/4) - S(h/2), with
    // S(k) = 12k² D(k). 0 where f has no value at one of the seven places.
    // The slope over the last seven places read, from its two ends.
    double slope = 0;
    const auto side = [this, h, &slope](double u) {
        double f[7];
        if (!_sevenValues(u, h, f))
            return 0;
        slope = (f[6] - f[0]) / (2 * h);
        const double quarter = 16 * (f[2] + f[4]) - (f[1] + f[5]) - 30 * f[3];
        const double half = 16 * (f[1] + f[5]) - (f[0] + f[6]) - 30 * f[3];
        return 64 * quarter - half >= 0 ? 1 : -1;
    };
    const double placed = _signChangeNear(x, h, h, 0, side, [this, &slope] { return _shownWidth(slope); });
    if (placed == x)
        return x;
    // At the inflection the second difference over function.diffStep is its
    // truncation, h² f''''/12, within its rounding: where it is not that at
    // the place the extrapolation found, the extrapolation reached beyond
    // where f is like a polynomial, and x stands.
    PlainDerivatives d;
    if (!_plainDerivatives(x, d))
        return placed;
    const double step = std::abs(function.diffStep);
    const double truncation = step * step * d.fourth / 12;
    const double second
        = (_value(placed + step) - 2 * _value(placed) + _value(placed - step)) / (step * step);
    const double rounding
        = 16 * std::numeric_limits<double>::epsilon() * std::max(d.reach, d.size) / (step * step);
    const double slack = PlainBandMargin * rounding + std::abs(truncation) / 4
        + std::abs(d.third) * _placeSlack(x, _shownWidth(slope));
    return std::abs(second - truncation) <= slack ? placed : x;
}

bool RyNumericAnalysis::VerticalInflectionNear(double x, double& place) const
{
    // Toward a vertical tangent the slope grows without bound: at x the
    // central slope is many times those a little way off.
    const double step = std::abs(function.diffStep);
    const double rise = _value(x + step) - _value(x - step);
    // And the curve goes on through x: it rises less across the difference
    // step than across the spacing the sizes are read at. Across a pole (of
    // 1/(x - 3), tan x) it rises more, and no slope need be read.
    const double spacing = _sizeSpacing();
    const double below = _value(x - spacing);
    const double above = _value(x + spacing);
    if (!(std::abs(rise) <= std::abs(above - below)))
        return false;
    return _steepVerticalInflection(x, rise, _sizesAbout(x, below, above), place);
}

bool RyNumericAnalysis::_steepVerticalInflection(
    double x, double rise, const SizesAbout& sizes, double& place) const
{
    const double step = std::abs(function.diffStep);
    if (!(std::abs(rise / (2 * step)) > SteepInflection * sizes.slope))
        return false;
    const auto side = [this, step](double u) {
        const double v = (_value(u + step) - 2 * _value(u) + _value(u - step)) / (step * step);
        return !std::isfinite(v) || !HasValue(_value(u)) || v == 0 ? 0 : v > 0 ? 1 : -1;
    };
    double near = x - BendReach * step;
    double far = x + BendReach * step;
    const int nearSide = side(near);
    if (nearSide == 0 || side(far) != -nearSide)
        return false;
    narrowToSignChange(side, near, far, nearSide);
    const double simplest = SimplestBetween(near, far);
    place = std::isfinite(simplest) ? simplest : near + (far - near) / 2;
    bool vertical = false;
    SlopeAt(place, &vertical);
    return vertical;
}

double RyNumericAnalysis::_placeSlack(double x, double width) const
{
    // The search stops within `width` of the place, and a place is read to
    // a few roundings of x.
    return std::abs(width) + PlacesOff * std::numeric_limits<double>::epsilon() * std::max(1.0, std::abs(x));
}

double RyNumericAnalysis::_turnToShownPlaces(double x, bool minimum) const
{
    const double h = _differenceReach(x);
    if (!(h > 0))
        return x;
    // The central difference C(k) = (f(u + k) - f(u - k)) / 2k is f'(u) up
    // to k² f'''(u) / 6 + k^4 f^(5)(u) / 120; over the sampling's difference
    // step its rounding alone puts a turn some ten-billionths off.
    // Extrapolated twice over k = h, h/2, h/4 it is f'(u) up to a term in
    // h^6, with the rounding of a step of about h: (256 d(h/4) - 40 d(h/2) +
    // d(h)) / 90h, with d(k) = f(u + k) - f(u - k), whose sign alone is
    // wanted. 0 where f has no value at one of the seven places.
    const auto side = [this, h](double u) { return _slopeSideAt(u, h); };
    // At the turn the central slope over function.diffStep is its truncation,
    // h² f'''/6, within its rounding, which puts its own place off by that
    // over f'': the extrapolation looks that far out at least (about 0 of
    // x²/(x + 10^9) on a page 10^10 wide, where that is 1.25), within the
    // sample spacing.
    PlainDerivatives d;
    const bool plain = _plainDerivatives(x, d);
    const double step = std::abs(function.diffStep);
    const double truncation = plain ? step * step * d.third / 6 : 0;
    const double plainOffset = plain && d.second != 0 ? std::abs(truncation / d.second) : 0;
    const double radius
        = std::max(h, std::min(PlainOffsetReach * plainOffset, std::abs(function.sampleStep)));
    // The slope is 0 at the turn: only x's last place shown bounds it.
    const double placed
        = _signChangeNear(x, h, radius, minimum ? -1 : 1, side, [this] { return _shownWidth(0); });
    if (placed == x || !plain)
        return placed;
    // Where the plain central slope is not its truncation at the place the
    // extrapolation found, the extrapolation reached beyond where f is like
    // a polynomial, and the central slope's own place, moved by that
    // truncation over f'', stands.
    const double slope = (_value(placed + step) - _value(placed - step)) / (2 * step);
    const double rounding = 4 * std::numeric_limits<double>::epsilon() * std::max(d.reach, d.size) / step;
    const double slack = PlainBandMargin * rounding + std::abs(truncation) / 4
        + std::abs(d.second) * _placeSlack(x, _shownWidth(0));
    if (std::abs(slope - truncation) <= slack)
        return placed;
    const double moved = x + truncation / d.second;
    return std::isfinite(moved) ? moved : x;
}

int RyNumericAnalysis::_slopeSideAt(double u, double h) const
{
    // The extrapolation's own truncation, a term in h^6, puts the place of
    // a turn off where the curve's features lie nearer than |x| (by 0.47 at
    // the maximum of x²/(x + 10^9) at -2·10^9): the shortest reach whose
    // reading its rounding leaves told decides.
    for (double reach = h / SlopeReachShortening; reach < h; reach *= SlopeReachQuarter)
        if (const int side = _extrapolatedSlopeSide(u, reach, true))
            return side;
    return _extrapolatedSlopeSide(u, h, false);
}

int RyNumericAnalysis::_extrapolatedSlopeSide(double u, double h, bool beyondRounding) const
{
    double f[7];
    if (!_sevenValues(u, h, f))
        return 0;
    const double slope = 256 * (f[4] - f[2]) - 40 * (f[5] - f[1]) + (f[6] - f[0]);
    if (beyondRounding) {
        // Each value carries a few roundings of the largest of them, and
        // the sum weighs them by 2 (256 + 40 + 1).
        double size = 0;
        for (const double v : f)
            size = std::max(size, std::abs(v));
        const double rounding = 2 * 297 * SlopeSideRoundings * std::numeric_limits<double>::epsilon() * size;
        if (!(std::abs(slope) > rounding))
            return 0;
    }
    return slope >= 0 ? 1 : -1;
}

double RyNumericAnalysis::_turnKnownTo(double x, bool minimum, double flat) const
{
    const double h = _differenceReach(x);
    if (!(h > 0))
        return flat;
    // Out from a few roundings of x, the nearest distance at which the
    // slope falls toward the turn on one side and rises away on the other
    // beyond its rounding: the turn lies within it.
    // Read over the shortest reach the turn was placed with, whose
    // truncation is a small part of its rounding.
    const int before = minimum ? -1 : 1;
    const auto tells = [&](double u, int side) {
        return _extrapolatedSlopeSide(u, h / SlopeReachShortening, true) == side;
    };
    for (double w = KnownSpacings * std::numeric_limits<double>::epsilon()
             * std::max(std::abs(x), std::abs(function.diffStep));
         w < flat; w *= KnownGrowth)
        if (tells(x - w, before) && tells(x + w, -before))
            return w;
    return flat;
}

bool RyNumericAnalysis::_plainDerivatives(double x, PlainDerivatives& d) const
{
    const double s = BandSteps * std::abs(function.diffStep);
    double v[5];
    d.size = 0;
    for (int k = 0; k < 5; ++k) {
        v[k] = _value(x + (k - 2) * s);
        if (!HasValue(v[k]))
            return false;
        d.size = std::max(d.size, std::abs(v[k]));
    }
    d.first = (v[3] - v[1]) / (2 * s);
    d.second = (v[3] - 2 * v[2] + v[1]) / (s * s);
    d.third = (v[4] - 2 * v[3] + 2 * v[1] - v[0]) / (2 * s * s * s);
    d.fourth = (v[4] - 4 * v[3] + 6 * v[2] - 4 * v[1] + v[0]) / (s * s * s * s);
    // A value read at x carries the rounding of x itself, times the slope.
    d.size = std::max(d.size, std::abs(x * d.first));
    const double reach = _differenceReach(x);
    d.reach = 0;
    for (const double end : { x - reach, x + reach }) {
        const double v = _value(end);
        if (HasValue(v))
            d.reach = std::max(d.reach, std::abs(v));
    }
    return std::isfinite(d.first) && std::isfinite(d.second) && std::isfinite(d.third)
        && std::isfinite(d.fourth);
}

void RyNumericAnalysis::RefineX(RyPointOfInterest& poi, double target, double from) const
{
    const double x0 = poi.point.x;
    const double y0 = _value(x0);
    const double spacing = std::abs(function.sampleStep);
    bool slopeDefined = false;
    const double slope0 = _slopeFrom(x0, y0, slopeDefined);
    // A slope of 0 is taken as the step to the target across a sample
    // spacing.
    double slope = slope0 != 0 ? slope0 : std::abs(target - poi.point.y) / spacing;

    // A probe on the lower-x side of x0 (whichever way the Newton step
    // points) that only tells whether the function has a value there.
    double x1;
    if (!HasValue(y0))
        x1 = x0 - UndefinedProbe * spacing;
    else {
        if ((target < y0 && slope < 0) || (target > y0 && slope > 0))
            slope = -slope;
        x1 = slope != 0 ? x0 + 3 * (target - poi.point.y) / slope : x0;
    }
    const double y1 = _value(x1);
    // Of the values the search starts from, those there are; and the values
    // are no closer than x's own rounding moves them (x - 10^10 about a
    // root at 10^10).
    const double sizeAboutStart = ValueSizeAbout(x0);
    const double tolerance = std::max(ValueTolerance
            * std::max(
                { HasValue(y0) ? std::abs(y0) : 0.0, HasValue(y1) ? std::abs(y1) : 0.0, sizeAboutStart }),
        slopeDefined ? _placeRounding(x0, slope0) : 0.0);

    double x;
    if (!HasValue(y0) || !HasValue(y1)) {
        // Not a root but the end of the defined part.
        x = !HasValue(y0) ? _edgeOfDefinedPart(x1, (x0 - x1) / 2) : _edgeOfDefinedPart(x0, -(x0 - x1) / 2);
    } else {
        x = x0;
        double y = y0;
        double step = 0;
        for (int i = 0; i < 30 && std::isfinite(x); ++i) {
            step = (y - target) / SlopeFrom(x, y);
            x -= step;
            y = _value(x);
            if (std::abs(target - y) <= tolerance)
                break;
        }
        x = _rootOfHigherOrder(x, y, step, target, tolerance);
        x = _rootToShownPlaces(x, target, tolerance);
    }
    bool steep = false;
    if (!std::isnan(from))
        x = _rootInBracket(x, x0, y0, from, target, tolerance, steep);

    poi.point.x = x;
    poi.point.y = _value(x);
    bool movedTooFar = false;
    if (function.plane && function.plane->xAxis)
        movedTooFar
            = std::abs(x - x0) > LargestMove * (function.plane->xAxis->drawMax() - function.plane->xMin());
    // A sample a rounding from a pole starts the search with a value of
    // 10^13 beside values of hundreds, whose part lets a value of thousands
    // pass for the target: a root ends no farther from the target than the
    // values a step either side of where it started.
    const double off = std::abs(target - poi.point.y);
    const bool nearerThanStart = off <= sizeAboutStart;
    if (!((off < tolerance && nearerThanStart) || steep) || movedTooFar || !HasValue(poi.point))
        poi.type = POI_NOT_FOUND;
}

double RyNumericAnalysis::_rootInBracket(
    double x, double x0, double y0, double from, double target, double tolerance, bool& steep) const
{
    steep = false;
    const double low = std::min(x0, from);
    const double high = std::max(x0, from);
    const double reach = BracketReach * (high - low);
    if (x >= low - reach && x <= high + reach && std::abs(_value(x) - target) < tolerance)
        return x;
    // The search went off to another root, or to none, or came back between
    // the samples short of the target (from far out on x/(x² + 10^-6)): the
    // value changes sign between the two samples, and the root there is
    // halved down to neighbouring doubles. Where the change of sign is a
    // pole's, what the search found stands.
    const double yFrom = _value(from);
    if (!HasValue(y0) || !HasValue(yFrom) || (y0 >= target) == (yFrom >= target))
        return x;
    const auto side = [this, target](double u) {
        const double v = _value(u);
        return !HasValue(v) ? 0 : v >= target ? 1 : -1;
    };
    double near = x0;
    double far = from;
    narrowToSignChange(side, near, far, y0 >= target ? 1 : -1);
    const auto off = [this, target](double u) { return std::abs(_value(u) - target); };
    double root = off(far) < off(near) ? far : near;
    // Through a root where the curve stands vertical (the cube root's at 0)
    // the values within the last bracket are still far from the target: the
    // root is the simplest number there where the value is the target (0, a
    // whole number), or where the value is a small part of the samples'
    // (not a pole's, nor a jump's, whose values grow or stay apart).
    const double simplest = SimplestBetween(near, far);
    if (std::isfinite(simplest) && off(simplest) <= off(root))
        root = simplest;
    if (off(root) < tolerance)
        return root;
    steep = off(root) <= SteepRootShare * std::min(std::abs(y0 - target), std::abs(yFrom - target));
    return steep ? root : x;
}

double RyNumericAnalysis::RootToShownPlaces(double x, double target) const
{
    return _rootToShownPlaces(x, target, ValueTolerance * ValueSizeAbout(x));
}

double RyNumericAnalysis::_rootToShownPlaces(double x, double target, double tolerance) const
{
    const auto offset = [this, target](double u) {
        const double value = _value(u);
        return !HasValue(value) ? std::numeric_limits<double>::quiet_NaN() : value - target;
    };
    const double y = offset(x);
    if (!std::isfinite(x) || !(std::abs(y) <= tolerance) || y == 0)
        return x;
    const double slope = SlopeFrom(x, y + target);
    const double step = y / slope;
    if (!std::isfinite(step) || step == 0)
        return x;
    const double width = _shownWidth(slope);
    const int ySide = y > 0 ? 1 : -1;
    const auto side = [&offset](double u) {
        const double v = offset(u);
        return std::isnan(v) ? 0 : v >= 0 ? 1 : -1;
    };
    // The root lies a rounding of the last Newton step away, a simple root
    // within the shown width of the next step's end; a root of higher order
    // and odd order within a few of those steps, where the value changes
    // sign; a root of even order, where the curve touches the target, at the
    // least distance from it within those steps.
    const double least = std::max(width, 4 * std::numeric_limits<double>::epsilon() * std::abs(x));
    const double reach = HigherOrderReach * std::abs(step);
    const double next = x - step;
    double near = next - least;
    double far = next + least;
    int nearSide = side(near);
    int farSide = side(far);
    for (double d = least; nearSide == 0 || nearSide == farSide; d *= RootWidening) {
        if (d > reach) {
            // No change of sign: the curve touches the target.
            const auto distance = [&offset](double u) {
                const double v = offset(u);
                return std::isnan(v) ? std::numeric_limits<double>::infinity() : std::abs(v);
            };
            const double touch = extremeBetween(distance, x - reach, x + reach, true);
            return distance(touch) < std::abs(y) ? touch : x;
        }
        const int sideBelow = side(x - d);
        const int sideAbove = side(x + d);
        if (sideBelow != 0 && sideBelow != ySide) {
            near = x;
            far = x - d;
        } else if (sideAbove != 0 && sideAbove != ySide) {
            near = x;
            far = x + d;
        } else {
            continue;
        }
        nearSide = ySide;
        farSide = -ySide;
    }
    narrowToSignChange(side, near, far, nearSide, width);
    // The Newton step's end where the bracket holds it: closer still near a
    // simple root.
    if (std::min(near, far) <= next && next <= std::max(near, far))
        return next;
    return near + (far - near) / 2;
}

double RyNumericAnalysis::_rootOfHigherOrder(
    double x, double y, double step, double target, double tolerance) const
{
    // Near a root of higher order (x^3 at 0) the value meets the tolerance
    // far from the root, where each Newton step still goes only a part of
    // the way (a third for x^3), while near a simple root the next step is
    // a rounding of the last. The root of odd order is where the value
    // changes sign, within a few such steps.
    if (!std::isfinite(x) || !(std::abs(target - y) <= tolerance))
        return x;
    const double next = (y - target) / SlopeFrom(x, y);
    if (!(std::abs(next) > HigherOrderStep * std::abs(step))
        || !(std::abs(next) > RootResolution * std::max(std::abs(x), std::abs(function.sampleStep))))
        return x;
    double near = x;
    double far = x - HigherOrderReach * next;
    const double yFar = _value(far);
    if (!HasValue(yFar) || (y >= target) == (yFar >= target))
        return x;
    narrowToSignChange(
        [this, target](double u) { return _value(u) >= target ? 1 : -1; }, near, far, y >= target ? 1 : -1);
    return std::abs(_value(far) - target) < std::abs(_value(near) - target) ? far : near;
}

void RyNumericAnalysis::RefineSlope(RyPointOfInterest& poi, double target, double from) const
{
    const double x0 = poi.point.x;
    _refineSlope(poi, target);
    if (!std::isnan(from) && std::isfinite(x0) && from != x0)
        _turnBetween(poi, target, x0, from);
    // A candidate the curvature did not name (a constant, whose second
    // difference is 0 to the last bit) is none.
    if (poi.type == POI_HORIZONTAL)
        poi.type = POI_NOT_FOUND;
    if (target != 0)
        return;
    if (poi.type == POI_LOCAL_MINIMUM || poi.type == POI_LOCAL_MAXIMUM) {
        // A maximum or minimum is one where the central slope changes sign
        // about it the way its kind says, beyond its rounding: not where the
        // slope is merely small (a function of small values, whose every
        // slope is) or only its rounding changes sign (a constant).
        const bool bracketed = _turnsAt(poi.point.x, poi.type == POI_LOCAL_MINIMUM);
        // The slope also changes sign across a pole on which the curve runs
        // off to the same side (1/cos²x, ln|x|): no turning point stands
        // there. It is read well inside the sample spacing, which may reach
        // past poles beside a turn (ln|x² - 0.0001| at 0).
        const double spacing
            = TurnPoleReach * (std::isnan(from) ? std::abs(function.sampleStep) : std::abs(x0 - from));
        if (!bracketed
            || (spacing > 0 && Poles::poleAt([this](double u) { return _value(u); }, poi.point.x, spacing)))
            poi.type = POI_NOT_FOUND;
    }
    // A top or bottom so flat that the slope is rounding over a sample
    // spacing or more (1/(x^12 - 1) at 0) is told by the values alone.
    if (poi.type == POI_NOT_FOUND && !std::isnan(from) && std::isfinite(x0) && from != x0)
        _flatTurnByValues(poi, x0, from);
}

double RyNumericAnalysis::_middleOfFlat(double x, double low, double high) const
{
    const double top = _value(x);
    const auto flat = [this, top](double u) {
        const double v = _value(u);
        return HasValue(v) && !ValuesToldApart(v, top);
    };
    const double nowhere = std::numeric_limits<double>::quiet_NaN();
    double edges[2];
    for (int side = 0; side < 2; ++side) {
        double inside = x;
        double outside = side == 0 ? low : high;
        const double end = _value(outside);
        if (flat(outside))
            return nowhere;
        for (int i = 0; i < FlatEdgeHalvings; ++i) {
            const double middle = inside + (outside - inside) / 2;
            if (middle == inside || middle == outside)
                break;
            (flat(middle) ? inside : outside) = middle;
        }
        // The curve goes on from the stretch: across its edge, halved down
        // to neighbouring doubles, the value moves by a few roundings of the
        // values about it, not jumps or stops having one (3/(5 + 10^(1/x)),
        // 0 to its last bit just right of 0, has no minimum there).
        const double beyond = _value(outside);
        const double rounding = FlatEdgeRoundings * std::numeric_limits<double>::epsilon()
            * std::max(std::abs(top), std::abs(end));
        if (!HasValue(beyond) || !(std::abs(beyond - _value(inside)) <= rounding))
            return nowhere;
        edges[side] = inside;
    }
    const double simplest = SimplestBetween(edges[0], edges[1]);
    const double at = std::isfinite(simplest) ? simplest : edges[0] + (edges[1] - edges[0]) / 2;
    return flat(at) ? at : x;
}

bool RyNumericAnalysis::ValuesToldApart(double a, double b)
{
    return std::abs(a - b)
        > ToldApartRoundings * std::numeric_limits<double>::epsilon() * std::max(std::abs(a), std::abs(b));
}

void RyNumericAnalysis::_flatTurnByValues(RyPointOfInterest& poi, double x0, double from) const
{
    const double low = std::min(x0, from);
    const double high = std::max(x0, from);
    const double spacing = high - low;
    const double middle = low + spacing / 2;
    const double values[3] = { _value(low), _value(middle), _value(high) };
    for (const double v : values)
        if (!HasValue(v))
            return;
    const auto value = [this](double u) { return _value(u); };
    for (const bool minimum : { false, true }) {
        // The top (bottom) among the three, and how far out either side the
        // values stay there within rounding and go on to lie told below
        // (above) it, never beyond it.
        const double top = minimum ? std::min({ values[0], values[1], values[2] })
                                   : std::max({ values[0], values[1], values[2] });
        const auto beyond
            = [&](double v) { return ValuesToldApart(v, top) && (minimum ? v < top : v > top); };
        const auto away = [&](double v) { return ValuesToldApart(v, top) && (minimum ? v > top : v < top); };
        if (std::any_of(values, values + 3, beyond))
            continue;
        double ends[2] = { low, high };
        bool told[2] = { away(values[0]), away(values[2]) };
        bool turns = true;
        for (int side = 0; side < 2 && turns; ++side) {
            for (int k = 0; k < FlatTurnSpacings && !told[side]; ++k) {
                ends[side] += side == 0 ? -spacing : spacing;
                const double v = _value(ends[side]);
                if (!HasValue(v) || beyond(v)) {
                    turns = false;
                    break;
                }
                told[side] = away(v);
            }
            turns = turns && told[side];
        }
        if (!turns)
            continue;
        const double extreme = extremeBetween(value, ends[0], ends[1], minimum);
        if (Poles::poleAt(value, extreme, TurnPoleReach * spacing))
            return;
        // The values stay at the extreme's within rounding over a stretch
        // about it: the turn stands at the simplest number of that stretch
        // (its middle where none is short), whose edges are halved down.
        const double at = _middleOfFlat(extreme, ends[0], ends[1]);
        if (std::isnan(at))
            return;
        poi.point = RyPoint(at, _value(at));
        poi.type = HasValue(poi.point) ? (minimum ? POI_LOCAL_MINIMUM : POI_LOCAL_MAXIMUM) : POI_NOT_FOUND;
        return;
    }
}

void RyNumericAnalysis::_turnBetween(RyPointOfInterest& poi, double target, double x0, double from) const
{
    // The slope changed sign between the samples at `from` and x0, as the
    // sampler read it: falling to rising at a minimum. The turn found must
    // be that one, of that kind and between them.
    const double low = std::min(x0, from);
    const double high = std::max(x0, from);
    const double lowSlope = SlopeFrom(low, _value(low)) - target;
    const double highSlope = SlopeFrom(high, _value(high)) - target;
    if ((lowSlope >= 0) == (highSlope >= 0))
        return;
    const bool minimum = lowSlope < 0;
    const int kind = minimum ? POI_LOCAL_MINIMUM : POI_LOCAL_MAXIMUM;
    const double reach = BracketReach * (high - low) + 2 * SlopeStepAt(high);
    if (poi.type == kind && poi.point.x >= low - reach && poi.point.x <= high + reach)
        return;
    // Where the central slope changes sign beyond its rounding at both
    // samples, the turn is halved down between them; otherwise what the
    // search found stands. The central slope less the target, and its
    // rounding; NaN where f has no value at either end of it.
    const auto slopeAt = [this, target](double u, double& rounding) {
        const double above = _value(u + function.diffStep);
        const double below = _value(u - function.diffStep);
        rounding = 4 * std::numeric_limits<double>::epsilon() * (std::abs(above) + std::abs(below))
            / std::abs(2 * function.diffStep);
        return HasValue(above) && HasValue(below) ? (above - below) / (2 * function.diffStep) - target
                                                  : std::numeric_limits<double>::quiet_NaN();
    };
    const auto side = [&slopeAt](double u) {
        double rounding = 0;
        const double slope = slopeAt(u, rounding);
        return !(std::abs(slope) > rounding) ? 0 : slope > 0 ? 1 : -1;
    };
    const int before = minimum ? -1 : 1;
    if (side(low) != before || side(high) != -before)
        return;
    // A sample on a pole (a value of 10^15 where cosec has none) turns the
    // sampled slope about there: no turn between.
    const auto value = [this](double u) { return _value(u); };
    if (Poles::poleAt(value, low, high - low) || Poles::poleAt(value, high, high - low))
        return;
    double near = low;
    double far = high;
    narrowToSignChange(side, near, far, before);
    double x = near + (far - near) / 2;
    // At a turn the curve is flat close by; beside a pole on which it runs
    // off to one side (ln|x|, 1/cos²x), whose central slope changes sign
    // where it reaches across the pole, it is far steeper than at the
    // samples.
    const double beside = PoleSteepReach * std::abs(function.diffStep);
    const double at = _value(x);
    const double steepest
        = std::max(std::abs(_value(x + beside) - at), std::abs(at - _value(x - beside))) / beside;
    if (!(steepest <= PoleSteepness * std::max(std::abs(lowSlope), std::abs(highSlope))))
        return;
    if (target == 0)
        x = _turnToShownPlaces(_turningPointNear(x, minimum), minimum);
    poi.point.x = x;
    poi.point.y = _value(x);
    poi.type = HasValue(poi.point) ? kind : POI_NOT_FOUND;
}

double RyNumericAnalysis::_slopeProbe(double x0, double slope0, double target, double& slope) const
{
    // Four Newton steps' length back, to lower x, whatever the sign of the
    // curvature: the sampler reports a turn at the first sample past it.
    // A curvature of 0 is taken as the change to the target across a
    // sample spacing.
    double curvature = SecondDerivAt(x0);
    if (curvature == 0)
        curvature = std::abs(target - slope0) / std::abs(function.sampleStep);
    if ((slope0 > target && curvature < 0) || (slope0 < target && curvature > 0))
        curvature = -curvature;
    double x1 = curvature != 0 ? x0 + 4 * (target - slope0) / curvature : x0;
    slope = _centralSlope(x1);
    if ((slope0 >= 0) == (slope >= 0)) {
        // The probe looks back for the turn; a sample taken for one just
        // before it (where the sampled slope is mostly rounding) has it
        // ahead.
        const double ahead = 2 * x0 - x1;
        const double slopeAhead = _centralSlope(ahead);
        if ((slope0 >= 0) != (slopeAhead >= 0)) {
            x1 = ahead;
            slope = slopeAhead;
        }
    }
    return x1;
}

void RyNumericAnalysis::_refineFlatTurn(RyPointOfInterest& poi, double x0) const
{
    // No turning point but a flat inflection, unless the sampled turn is a
    // corner, which the probe, sent off by a curvature of 0, missed.
    if (_cornerAt(poi, x0))
        return;
    // Only where the second difference changes sign beyond its rounding, as
    // at every inflection: a turn of the sampled slope that rounding alone
    // made, on a curve flat to its last bits, is none.
    _refineSecondDerivs({ &poi }, 0, {});
    if (poi.type == POI_NOT_FOUND || !HasValue(poi.point))
        poi.type = POI_NOT_FOUND;
    else if (poi.type != POI_VERTICAL_INFLECTION)
        poi.type = POI_HORIZONTAL_INFLECTION;
}

double RyNumericAnalysis::_newtonOnSlope(double x, double target, double tolerance, double& residual) const
{
    residual = 0;
    for (int i = 0; i < 50; ++i) {
        residual = _centralSlope(x) - target;
        if (std::abs(residual) <= tolerance)
            break;
        x -= residual / SecondDerivAt(x);
        if (!std::isfinite(x))
            break;
    }
    return x;
}

void RyNumericAnalysis::_refineSlope(RyPointOfInterest& poi, double target) const
{
    const double x0 = poi.point.x;
    const double slope0 = _centralSlope(x0);
    double slope1 = 0;
    const double x1 = _slopeProbe(x0, slope0, target, slope1);
    poi.point.x = x1;
    if ((slope0 >= 0) == (slope1 >= 0)) {
        // The slope keeps its sign between the sample and the probe.
        _refineFlatTurn(poi, x0);
        return;
    }

    // Newton on the slope from the end where it is larger, to a part of the
    // slopes beside the sampled turn.
    const double slopeTolerance = SlopeTolerance * _sizesAbout(x0).slope;
    double residual = 0;
    double x = _newtonOnSlope(slope1 > slope0 ? x1 : x0, target, slopeTolerance, residual);
    // Classified by the curvature at the probe, which lies near the point.
    const double probeCurvature = SecondDerivAt(poi.point.x);
    if (probeCurvature > 0)
        poi.type = POI_LOCAL_MINIMUM;
    else if (probeCurvature < 0)
        poi.type = POI_LOCAL_MAXIMUM;
    if (!(std::abs(residual) <= slopeTolerance) || !std::isfinite(x)) {
        // Newton needs a slope that passes through 0; at a corner it jumps
        // from one sign to the other.
        if (_cornerAt(poi, x0))
            return;
        poi.point.x = x;
        poi.point.y = _value(x);
        poi.type = POI_NOT_FOUND;
        return;
    }
    // The sampled turn lies within a sample spacing before the candidate;
    // Newton that went further, as it does from beside a corner (whose
    // slope never passes through 0), reached some other turn.
    if (std::abs(x - x0) > CornerReach * std::abs(function.sampleStep) && _cornerAt(poi, x0))
        return;
    // Newton stops where the slope is small, which on a flat turn can lie
    // far from it: the turn is where the slope changes sign.
    if (poi.type == POI_LOCAL_MINIMUM || poi.type == POI_LOCAL_MAXIMUM) {
        const bool minimum = poi.type == POI_LOCAL_MINIMUM;
        x = _turnToShownPlaces(_turningPointNear(x, minimum), minimum);
    }
    poi.point.x = x;
    poi.point.y = _value(x);
    if (!HasValue(poi.point))
        poi.type = POI_NOT_FOUND;
}

template <typename Side>
bool RyNumericAnalysis::_sidesAbout(double x, double reach, const Side& side, int (&sides)[2]) const
{
    // Out from `reach` to about two sample spacings, until the sides read
    // at both distances can be told.
    for (; reach <= TurnReach * std::abs(function.diffStep); reach *= 2) {
        sides[0] = side(x - reach);
        sides[1] = side(x + reach);
        if (sides[0] != 0 && sides[1] != 0)
            return true;
    }
    return false;
}

bool RyNumericAnalysis::_turnsAt(double x, bool minimum) const
{
    // Out from a few difference steps, until the central slopes on both
    // sides are more than their rounding.
    const double step = std::abs(function.diffStep);
    const auto side = [this, step](double u) {
        const double above = _value(u + step);
        const double below = _value(u - step);
        const double slope = (above - below) / (2 * step);
        const double rounding
            = 4 * std::numeric_limits<double>::epsilon() * (std::abs(above) + std::abs(below)) / (2 * step);
        return !HasValue(above) || !HasValue(below) || !(std::abs(slope) > rounding) ? 0 : slope > 0 ? 1 : -1;
    };
    int sides[2];
    return _sidesAbout(x, 4 * step, side, sides) && sides[0] == (minimum ? -1 : 1)
        && sides[1] == (minimum ? 1 : -1);
}

int RyNumericAnalysis::_bendSide(double v, double target, double rounding)
{
    return !HasValue(v) || !std::isfinite(v) || !(std::abs(v - target) > rounding) ? 0 : v > target ? 1 : -1;
}

void RyNumericAnalysis::_bendsChangeAt(const std::vector<double>& ends, const std::vector<int>& which,
    double target, double reach, std::vector<char>& changes) const
{
    // The second difference's side at x - r and x + r for each end x still
    // read, r from `reach` doubling out to about two sample spacings, until
    // both can be told: the walk of _sidesAbout, all ends at each
    // distance at once.
    const double step = std::abs(function.diffStep);
    std::vector<int> pending = which;
    std::vector<double> values;
    for (; reach <= TurnReach * step && !pending.empty(); reach *= 2) {
        values.clear();
        for (const int i : pending)
            for (const double u : { ends[size_t(i)] - reach, ends[size_t(i)] + reach }) {
                values.push_back(u + step);
                values.push_back(u);
                values.push_back(u - step);
            }
        function.Fox(values.data(), int(values.size()), SoftUndefinedNumber, values.data());
        size_t kept = 0;
        for (size_t j = 0; j < pending.size(); ++j) {
            int sides[2];
            for (int k = 0; k < 2; ++k) {
                const double* v = values.data() + 6 * j + 3 * size_t(k);
                const double above = v[0], middle = v[1], below = v[2];
                const double rounding = SecondDifferenceRounding
                    * (std::abs(above) + 2 * std::abs(middle) + std::abs(below)) / (step * step);
                sides[k] = !HasValue(above) || !HasValue(middle) || !HasValue(below)
                    ? 0
                    : _bendSide((above - 2 * middle + below) / (step * step), target, rounding);
            }
            if (sides[0] != 0 && sides[1] != 0)
                changes[size_t(pending[j])] = sides[0] == -sides[1];
            else
                pending[kept++] = pending[j];
        }
        pending.resize(kept);
    }
    for (const int i : pending)
        changes[size_t(i)] = 0;
}

bool RyNumericAnalysis::_cornerAt(RyPointOfInterest& poi, double x) const
{
    for (const bool minimum : { true, false }) {
        bool bracketed = false;
        const double turn = _turningPointNear(x, minimum, &bracketed);
        if (!bracketed)
            continue;
        // The central slope changes sign up to a difference step beside a
        // corner (by its square times the bend, and more where the two
        // sides are not alike steep): the extreme itself is searched there
        // by its values. A smooth turn, flat to within rounding there, is
        // where its central slope changes sign: its slope a step beside it
        // is a small part of the slope a few steps out, at a corner about
        // as large.
        const double step = std::abs(function.diffStep);
        const double reach = 2 * step;
        const double here = _value(turn);
        const double beside
            = std::max(std::abs(_value(turn + step) - here), std::abs(here - _value(turn - step))) / step;
        const double outside
            = std::min(std::abs(_centralSlope(turn - 4 * step)), std::abs(_centralSlope(turn + 4 * step)));
        const double at = beside < CornerShare * outside
            ? _turnToShownPlaces(turn, minimum)
            : extremeBetween([this](double u) { return _value(u); }, turn - reach, turn + reach, minimum);
        const RyPoint corner(at, _value(at));
        if (!HasValue(corner))
            return false;
        poi.point = corner;
        poi.type = minimum ? POI_LOCAL_MINIMUM : POI_LOCAL_MAXIMUM;
        return true;
    }
    return false;
}

double RyNumericAnalysis::_turningPointNear(double x, bool minimum, bool* bracketedThere) const
{
    // Falling before a minimum and rising after it; the other way round at
    // a maximum.
    const auto before = [&](double slope) { return minimum ? slope < 0 : slope > 0; };
    const auto after = [&](double slope) { return minimum ? slope > 0 : slope < 0; };
    double reach = 4 * std::abs(function.diffStep);
    double low = x - reach;
    double high = x + reach;
    bool bracketed = false;
    // Out to about two sample spacings, where the sampling saw the turn.
    for (int i = 0; i < 10 && !bracketed; ++i) {
        bracketed = before(_centralSlope(low)) && after(_centralSlope(high));
        if (!bracketed) {
            reach *= 2;
            low = x - reach;
            high = x + reach;
        }
    }
    if (bracketedThere)
        *bracketedThere = bracketed;
    if (!bracketed)
        return x;
    for (int i = 0; i < TurningHalvings; ++i) {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high)
            break;
        const double slope = _centralSlope(middle);
        if (before(slope))
            low = middle;
        else if (after(slope))
            high = middle;
        else
            return middle;
    }
    return (low + high) / 2;
}

void RyNumericAnalysis::RefineSecondDerivs(QVector<RyPointOfInterest>& list, const QVector<int>& indices,
    double target, const QVector<double>& valuesAtStarts) const
{
    QVector<RyPointOfInterest*> records;
    QVector<double> values;
    records.reserve(indices.size());
    const bool known = valuesAtStarts.size() == indices.size();
    for (int k = 0; k < indices.size(); ++k) {
        const int n = indices.at(k);
        if (n < 0 || n >= list.size())
            continue;
        records.append(&list[n]);
        if (known)
            values.append(valuesAtStarts.at(k));
    }
    _refineSecondDerivs(records, target, values);
}

// One search of RefineSecondDerivs: where it started, the second difference
// there and how it changes to the right, the probe, and the bracket the
// halvings narrow.
struct RyNumericAnalysis::InflectionSearch {
    RyPointOfInterest* poi;
    double x0;
    double d0 = 0;
    double change = 0;
    double x1 = 0;
    double d1 = 0;
    double high = 0;
    double low = 0;
    // The second difference crosses the target between x0 and x1 by
    // more than its rounding at both.
    bool crosses = false;
    double rounding0 = 0;
    // f at x0 where the caller read it already.
    bool valueKnown = false;
    double value0 = 0;
};

// The second differences of the searches at one place each, read as one
// block of evaluations per step of the searches.
class RyNumericAnalysis::SecondDifferences
{
public:
    explicit SecondDifferences(const RyFunction5& function)
        : function(function)
    {
    }

    // The second differences at `at`, into `second`, as SecondDerivAt
    // computes them, and into `rounding` how far rounding alone may move
    // each: the three values' rounding over h². The values at `at` and a
    // step above and below stay in `middle`, `above` and `below`. Where
    // `known` is given (one per place), the value at a place whose entry is
    // set is `knownValues`' there, not read again.
    void read(const std::vector<char>* known = nullptr, const std::vector<double>* knownValues = nullptr)
    {
        const int count = int(at.size());
        above.resize(at.size());
        below.resize(at.size());
        middle.resize(at.size());
        second.resize(at.size());
        rounding.resize(at.size());
        for (int i = 0; i < count; ++i) {
            above[i] = at[i] + function.diffStep;
            below[i] = at[i] - function.diffStep;
        }
        function.Fox(above.data(), count, SoftUndefinedNumber, above.data());
        function.Fox(below.data(), count, SoftUndefinedNumber, below.data());
        if (known) {
            std::vector<double> unknown;
            for (int i = 0; i < count; ++i)
                if (!(*known)[size_t(i)])
                    unknown.push_back(at[i]);
            function.Fox(unknown.data(), int(unknown.size()), SoftUndefinedNumber, unknown.data());
            size_t next = 0;
            for (int i = 0; i < count; ++i)
                middle[i] = (*known)[size_t(i)] ? (*knownValues)[size_t(i)] : unknown[next++];
        } else {
            function.Fox(at.data(), count, SoftUndefinedNumber, middle.data());
        }
        for (int i = 0; i < count; ++i) {
            rounding[i] = SecondDifferenceRounding
                * (std::abs(above[i]) + 2 * std::abs(middle[i]) + std::abs(below[i]))
                / function.diffStepSquared;
            second[i] = (above[i] - 2 * middle[i] + below[i]) / function.diffStepSquared;
        }
    }

    // The second differences at place(s) for each search s of `live` that
    // `which` selects, passed on to take(s, value, rounding).
    template <typename Which, typename Place, typename Take>
    void step(std::vector<InflectionSearch>& live, const Which& which, const Place& place, const Take& take)
    {
        at.resize(live.size());
        size_t count = 0;
        for (const InflectionSearch& s : live)
            if (which(s))
                at[count++] = place(s);
        at.resize(count);
        if (at.empty())
            return;
        read();
        size_t k = 0;
        for (InflectionSearch& s : live) {
            if (which(s)) {
                take(s, second[k], rounding[k]);
                ++k;
            }
        }
    }

    std::vector<double> at, second, rounding, middle, above, below;

private:
    const RyFunction5& function;
};

// Where the searches ended, the middle of each last bracket, what was read
// there, and what kind of point each end is.
struct RyNumericAnalysis::InflectionEnds {
    // The places, and there the second difference, the value and the
    // values a difference step above and below.
    std::vector<double> x, second, value, above, below;
    // Of each end, the first end of the block whose last bracket its own
    // meets, within a difference step (itself where there is none): the
    // same place, about which what tells an end's kind is read once, at
    // that first end, and kept for the others.
    std::vector<int> place;
    // Kept at the first end of each place, once read: its values a size
    // spacing below and above (sizesRead 1), and with them the sizes of the
    // values about it, _sizesAbout (sizesRead 2).
    std::vector<char> sizesRead;
    std::vector<SizesAbout> sizes;
    std::vector<double> spacedBelow, spacedAbove;
    // Whether each end is an inflection so far, and one through which the
    // curve stands vertical, at verticalPlace[i].
    std::vector<char> inflects, vertical;
    std::vector<double> verticalPlace;
};

void RyNumericAnalysis::_refineSecondDerivs(
    const QVector<RyPointOfInterest*>& records, double target, const QVector<double>& valuesAtStarts) const
{
    // The steps of RefineSecondDeriv, each taken for every point still
    // searched before the next: what a point reads and writes is its own
    // (but the readings about a place its end shares), so the order of the
    // evaluations changes no result.
    std::vector<InflectionSearch> live;
    live.reserve(size_t(records.size()));
    for (RyPointOfInterest* poi : records)
        live.push_back({ poi, poi->point.x });
    if (valuesAtStarts.size() == records.size()) {
        for (size_t i = 0; i < live.size(); ++i) {
            live[i].valueKnown = true;
            live[i].value0 = valuesAtStarts.at(int(i));
        }
    }
    if (live.empty())
        return;
    SecondDifferences differences(function);
    _startInflectionSearches(live, differences);
    _bracketInflections(live, differences, target);
    InflectionEnds ends = _readInflectionEnds(live, differences);
    _tellInflections(live, differences, target, ends);
    _placeInflections(live, ends);
    _markHorizontalInflections(live, ends);
}

void RyNumericAnalysis::_startInflectionSearches(
    std::vector<InflectionSearch>& live, SecondDifferences& differences) const
{
    const auto all = [](const InflectionSearch&) { return true; };
    // At the start, with the values there the caller read.
    differences.at.clear();
    std::vector<char> known;
    std::vector<double> values;
    for (const InflectionSearch& s : live) {
        differences.at.push_back(s.x0);
        known.push_back(s.valueKnown);
        values.push_back(s.value0);
    }
    differences.read(&known, &values);
    for (size_t i = 0; i < live.size(); ++i) {
        live[i].d0 = differences.second[i];
        live[i].rounding0 = differences.rounding[i];
    }
    differences.step(
        live, all, [this](const InflectionSearch& s) { return s.x0 + _changeStep(s.x0, ChangeShare); },
        [this](InflectionSearch& s, double d, double) {
            s.change = (d - s.d0) / _changeStep(s.x0, ChangeShare);
        });
    // A second difference that shows no change over a thousandth is read
    // again over a hundredth: one still flat gives no direction to search.
    const auto flat = [](const InflectionSearch& s) { return s.change == 0; };
    differences.step(
        live, flat, [this](const InflectionSearch& s) { return s.x0 + _changeStep(s.x0, WiderChangeShare); },
        [this](InflectionSearch& s, double d, double) {
            s.change = (d - s.d0) / _changeStep(s.x0, WiderChangeShare);
        });
    for (const InflectionSearch& s : live)
        if (s.change == 0)
            s.poi->type = POI_NOT_FOUND;
    live.erase(std::remove_if(live.begin(), live.end(), flat), live.end());
}

void RyNumericAnalysis::_bracketInflections(
    std::vector<InflectionSearch>& live, SecondDifferences& differences, double target) const
{
    const auto all = [](const InflectionSearch&) { return true; };
    // The probe must land on the other side of the target.
    const auto probe = [target](InflectionSearch& s, double x1, double d, double r) {
        s.x1 = x1;
        s.d1 = d;
        s.crosses = std::min(std::abs(s.d0 - target) - s.rounding0, std::abs(d - target) - r) > 0
            && (s.d0 > target) != (d > target);
    };
    differences.step(
        live, all, [target](const InflectionSearch& s) { return s.x0 - 4 * (target - s.d0) / s.change; },
        [&probe, target](InflectionSearch& s, double d, double r) {
            probe(s, s.x0 - 4 * (target - s.d0) / s.change, d, r);
        });
    differences.step(
        live,
        [target](const InflectionSearch& s) {
            return (s.d1 > target && s.d0 > target) || (s.d1 < target && s.d0 < target) || s.d1 == target;
        },
        [target](const InflectionSearch& s) { return s.x0 + 4 * (target - s.d0) / s.change; },
        [&probe, target](InflectionSearch& s, double d, double r) {
            probe(s, s.x0 + 4 * (target - s.d0) / s.change, d, r);
        });

    const auto crossesNot = [](const InflectionSearch& s) { return !s.crosses; };
    for (const InflectionSearch& s : live)
        if (crossesNot(s))
            s.poi->type = POI_NOT_FOUND;
    live.erase(std::remove_if(live.begin(), live.end(), crossesNot), live.end());

    // The halvings of bisect.
    for (InflectionSearch& s : live) {
        s.high = s.d1 > s.d0 ? s.x1 : s.x0;
        s.low = s.d1 > s.d0 ? s.x0 : s.x1;
    }
    for (int i = 0; i < BisectionHalvings; ++i) {
        differences.step(
            live, all, [](const InflectionSearch& s) { return (s.high + s.low) / 2; },
            [target](InflectionSearch& s, double d, double) {
                (d > target ? s.high : s.low) = (s.high + s.low) / 2;
            });
    }
}

RyNumericAnalysis::InflectionEnds RyNumericAnalysis::_readInflectionEnds(
    const std::vector<InflectionSearch>& live, SecondDifferences& differences) const
{
    // The end, at the middle of the last bracket: its value, second
    // difference and slope.
    differences.at.clear();
    for (const InflectionSearch& s : live)
        differences.at.push_back((s.high + s.low) / 2);
    differences.read();
    InflectionEnds ends;
    ends.x = differences.at;
    ends.second = differences.second;
    ends.value = differences.middle;
    ends.above = differences.above;
    ends.below = differences.below;
    // Inflection candidates are found at nearly every sample, and most
    // searches of a curve end in the few brackets of its inflections (or of
    // its poles), within a difference step of one another.
    const double step = std::abs(function.diffStep);
    const int count = int(live.size());
    std::vector<int> firsts;
    ends.place.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const InflectionSearch& s = live[size_t(i)];
        const auto meets = [&](int k) {
            const InflectionSearch& other = live[size_t(k)];
            return std::min(s.low, s.high) <= std::max(other.low, other.high)
                && std::min(other.low, other.high) <= std::max(s.low, s.high)
                && std::abs(ends.x[size_t(i)] - ends.x[size_t(k)]) <= step;
        };
        const auto first = std::find_if(firsts.cbegin(), firsts.cend(), meets);
        ends.place[size_t(i)] = first != firsts.cend() ? *first : i;
        if (first == firsts.cend())
            firsts.push_back(i);
    }
    ends.sizesRead.assign(size_t(count), 0);
    ends.sizes.resize(size_t(count));
    ends.spacedBelow.resize(size_t(count));
    ends.spacedAbove.resize(size_t(count));
    return ends;
}

size_t RyNumericAnalysis::_placeSpaced(InflectionEnds& ends, int i) const
{
    const size_t p = size_t(ends.place[size_t(i)]);
    if (ends.sizesRead[p] == 0) {
        const double spacing = _sizeSpacing();
        ends.spacedBelow[p] = _value(ends.x[p] - spacing);
        ends.spacedAbove[p] = _value(ends.x[p] + spacing);
        ends.sizesRead[p] = 1;
    }
    return p;
}

const RyNumericAnalysis::SizesAbout& RyNumericAnalysis::_placeSizes(InflectionEnds& ends, int i) const
{
    const size_t p = _placeSpaced(ends, i);
    if (ends.sizesRead[p] == 1) {
        ends.sizes[p] = _sizesAbout(ends.x[p], ends.spacedBelow[p], ends.spacedAbove[p]);
        ends.sizesRead[p] = 2;
    }
    return ends.sizes[p];
}

bool RyNumericAnalysis::_verticalInflectionAtEnd(InflectionEnds& ends, int i) const
{
    // The end's own rise across two difference steps, as
    // VerticalInflectionNear reads it where the step is positive.
    if (function.diffStep < 0)
        return VerticalInflectionNear(ends.x[size_t(i)], ends.verticalPlace[size_t(i)]);
    const size_t p = _placeSpaced(ends, i);
    const double rise = ends.above[size_t(i)] - ends.below[size_t(i)];
    if (!(std::abs(rise) <= std::abs(ends.spacedAbove[p] - ends.spacedBelow[p])))
        return false;
    return _steepVerticalInflection(
        ends.x[size_t(i)], rise, _placeSizes(ends, i), ends.verticalPlace[size_t(i)]);
}

void RyNumericAnalysis::_tellInflections(const std::vector<InflectionSearch>& live,
    SecondDifferences& differences, double target, InflectionEnds& ends) const
{
    // The second differences BendReach difference steps either side of
    // each place.
    const int count = int(live.size());
    const double reach = BendReach * std::abs(function.diffStep);
    std::vector<size_t> slot(size_t(count), 0);
    differences.at.clear();
    for (int i = 0; i < count; ++i) {
        if (ends.place[size_t(i)] != i)
            continue;
        slot[size_t(i)] = differences.at.size();
        differences.at.push_back(ends.x[size_t(i)] - reach);
        differences.at.push_back(ends.x[size_t(i)] + reach);
    }
    differences.read();
    const std::vector<double>& second = differences.second;
    const std::vector<double>& rounding = differences.rounding;
    // The second difference changes sign about the inflection beyond its
    // rounding, read a few difference steps either side and out to about
    // two sample spacings: not where the search ended on a place where the
    // difference reached across a pole, nor where the curve is flat to
    // rounding (3/(5 + 10^(1/x)) left of 0, whose values are 3/5 to the last
    // bits). And it is smallest at the inflection: larger there than those
    // steps either side, the search ended on a pole of it, which is an
    // inflection only where the curve goes on through it with a vertical
    // tangent (the cube root's at 0). Farther out it is read only where the
    // point's kind or place depends on it: a point that is none either way
    // (the rounding of a curve's straight parts, which ends a search by the
    // hundred) costs no more.
    ends.inflects.assign(size_t(count), 0);
    ends.vertical.assign(size_t(count), 0);
    ends.verticalPlace.assign(size_t(count), 0.0);
    std::vector<int> farther;
    for (int i = 0; i < count; ++i) {
        const size_t k = slot[size_t(ends.place[size_t(i)])];
        const int below = _bendSide(second[k], target, rounding[k]);
        const int above = _bendSide(second[k + 1], target, rounding[k + 1]);
        const double off = std::abs(ends.second[size_t(i)] - target);
        const bool smallest = off <= std::abs(second[k] - target) && off <= std::abs(second[k + 1] - target);
        if (below != 0 && above != 0) {
            const bool change = below == -above;
            ends.vertical[size_t(i)] = change && !smallest && _verticalInflectionAtEnd(ends, i);
            ends.inflects[size_t(i)] = change && (smallest || ends.vertical[size_t(i)]);
        } else if (smallest) {
            // Kept at its end, an inflection only where the search crossed
            // the target there.
            if (live[size_t(i)].crosses && HasValue(RyPoint(ends.x[size_t(i)], ends.value[size_t(i)])))
                farther.push_back(i);
        } else if (_verticalInflectionAtEnd(ends, i)) {
            // None unless the curve stands vertical there and the second
            // difference changes sign about it.
            ends.vertical[size_t(i)] = 1;
            farther.push_back(i);
        }
    }
    // Farther out, once about each place.
    std::vector<int> places;
    for (const int i : farther)
        if (std::find(places.cbegin(), places.cend(), ends.place[size_t(i)]) == places.cend())
            places.push_back(ends.place[size_t(i)]);
    std::vector<char> changes(size_t(count), 0);
    _bendsChangeAt(ends.x, places, target, 2 * reach, changes);
    for (const int i : farther) {
        ends.inflects[size_t(i)] = changes[size_t(ends.place[size_t(i)])];
        ends.vertical[size_t(i)] = ends.vertical[size_t(i)] && ends.inflects[size_t(i)];
    }
}

void RyNumericAnalysis::_placeInflections(
    const std::vector<InflectionSearch>& live, const InflectionEnds& ends) const
{
    for (size_t i = 0; i < live.size(); ++i) {
        RyPointOfInterest& poi = *live[i].poi;
        poi.point.x = ends.x[i];
        poi.point.y = ends.value[i];
        if (!ends.inflects[i])
            poi.type = POI_NOT_FOUND;
        else if (ends.vertical[i]) {
            poi.type = POI_VERTICAL_INFLECTION;
            poi.point = RyPoint(ends.verticalPlace[i], _value(ends.verticalPlace[i]));
        }
        // Only a second difference that changes sign makes an inflection:
        // one that stays on one side (ln x, the bottom of x^4) or moves by
        // rounding alone (a straight line) makes none.
        if (!live[i].crosses || !HasValue(poi.point))
            poi.type = POI_NOT_FOUND;
    }
}

void RyNumericAnalysis::_markHorizontalInflections(
    const std::vector<InflectionSearch>& live, InflectionEnds& ends) const
{
    // The central slope parts from f' by its truncation, h^2 f'''/6, and by
    // its rounding: at a flat inflection it is no more than those and a
    // small part of the slopes a little way off, read about its place.
    const double step = function.diffStep;
    for (int i = 0; i < int(live.size()); ++i) {
        if (live[size_t(i)].poi->type != POI_INFLECTION)
            continue;
        const SizesAbout& sizes = _placeSizes(ends, i);
        const double above = ends.above[size_t(i)], below = ends.below[size_t(i)];
        const double x = ends.x[size_t(i)];
        const double slope = (above - below) / ((x + step) - (x - step));
        const double slopeError = function.diffStepSquared * sizes.third / 6
            + 4 * std::numeric_limits<double>::epsilon() * (std::abs(above) + std::abs(below))
                / std::abs(2 * step);
        if (std::abs(slope) <= SlopeTolerance * sizes.slope + slopeError)
            live[size_t(i)].poi->type = POI_HORIZONTAL_INFLECTION;
    }
}

namespace
{

// The fourth difference of `value` about x at spacings of a few roundings
// of x: the rounding of terms that cancel in it (sin x + 1 where sin x is
// -1, 1 + cos x where cos x is -1), which the size of its values hides.
template <typename Value> double roundingNoise(const Value& value, double x, double least, double atX)
{
    const double h = KnownSpacings * std::numeric_limits<double>::epsilon() * std::max(std::abs(x), least);
    return std::abs(value(x - 2 * h) - 4 * value(x - h) + 6 * atX - 4 * value(x + h) + value(x + 2 * h));
}

// How far out from x, on the side where it is flat the longer, `departs`
// stays false: in steps that grow fourfold from a few roundings of x (at
// least of `least`) up to `reach`, the first step where it holds, or
// `reach`.
template <typename Departs> double flatReach(const Departs& departs, double x, double least, double reach)
{
    double widest = 0;
    for (const double side : { -1.0, 1.0 }) {
        double w = KnownSpacings * std::numeric_limits<double>::epsilon() * std::max(std::abs(x), least);
        while (w < reach && !departs(x + side * w))
            w *= KnownGrowth;
        widest = std::max(widest, std::min(w, reach));
    }
    return widest;
}

} // namespace

RyPoint RyNumericAnalysis::PlaceKnownTo(const RyPointOfInterest& poi) const
{
    switch (poi.type) {
    case POI_X_INTERCEPT:
    case POI_LOCAL_MAXIMUM:
    case POI_LOCAL_MINIMUM:
    case POI_HORIZONTAL_INFLECTION:
    case POI_VERTICAL_ASYMPTOTE:
    case POI_INFLECTION:
        break;
    default:
        return poi.knownTo;
    }
    const double x = poi.point.x;
    const double least = std::abs(function.diffStep);
    const double reach = std::abs(function.sampleStep);
    if (poi.type == POI_VERTICAL_ASYMPTOTE) {
        // A pole, as far as 1/f stays at 0 to its rounding (of 1/(1 + cos
        // x), where 1 + cos x rounds to 0 about π).
        const auto reciprocal = [this](double u) {
            const double v = _value(u);
            return HasValue(v) ? 1 / v : 0.0;
        };
        const double atPole = reciprocal(x);
        const double bound = 2 * (roundingNoise(reciprocal, x, least, atPole) + std::abs(atPole));
        const double known
            = flatReach([&](double u) { return std::abs(reciprocal(u)) > bound; }, x, least, reach);
        return RyPoint(known, 0);
    }
    const auto value = [this](double u) { return _value(u); };
    // The rounding of the values about x: of their size and of terms that
    // cancel in them.
    const double here = _value(x);
    if (!HasValue(here))
        return RyPoint(0, 0);
    const double rounding = RyPointOfInterest::KnownRoundings * std::numeric_limits<double>::epsilon()
            * std::max(std::abs(here), std::abs(x) * std::abs(_centralSlope(x)))
        + roundingNoise(value, x, least, here);
    const auto undefinedOr = [](double v, double bound) { return !HasValue(v) || std::abs(v) > bound; };
    switch (poi.type) {
    case POI_X_INTERCEPT: {
        // A root is known as far as the curve stays on the axis to the
        // rounding of its values (a simple root to a Newton step, a root
        // where it only touches the axis to the square root of that).
        const double bound = 2 * (rounding + std::abs(here));
        const double known
            = flatReach([&](double u) { return undefinedOr(_value(u), bound); }, x, least, reach);
        return RyPoint(known, bound);
    }
    case POI_LOCAL_MAXIMUM:
    case POI_LOCAL_MINIMUM:
    case POI_HORIZONTAL_INFLECTION: {
        // A turn, as far as the curve stays at its value there; a maximum
        // or minimum, as far as its slope tells the change of sign where
        // that is nearer.
        const double bound = 2 * rounding;
        const double flat
            = flatReach([&](double u) { return undefinedOr(_value(u) - here, bound); }, x, least, reach);
        if (poi.type == POI_HORIZONTAL_INFLECTION)
            return RyPoint(flat, bound);
        return RyPoint(_turnKnownTo(x, poi.type == POI_LOCAL_MINIMUM, flat), bound);
    }
    default:
        break;
    }
    // An inflection, as far as the second difference tells the change of
    // sign of f'' beyond its rounding: the slope's rounding over the
    // difference step, against the third derivative (or the fourth where
    // that is flat).
    PlainDerivatives d;
    if (!_plainDerivatives(x, d))
        return RyPoint(0, 0);
    const double slopeRounding = rounding / (BandSteps * least);
    double known = std::numeric_limits<double>::infinity();
    if (d.third != 0)
        known = std::sqrt(2 * slopeRounding / std::abs(d.third));
    if (d.fourth != 0)
        known = std::min(known, std::cbrt(6 * slopeRounding / std::abs(d.fourth)));
    if (!std::isfinite(known))
        return RyPoint(0, 0);
    return RyPoint(known, std::abs(d.first) * known + rounding);
}
