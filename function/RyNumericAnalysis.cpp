// The numeric analysis of a function of one variable: the sizes of its
// values, slopes, second differences, where it has values,
// and how far a refined point is known.

#include "function/RyNumericAnalysis.h"

#include "function/RyNumericAnalysisParts.h"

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
// turn, on a curve sampled coarsely or finely alike; and no less than the
// least step of a difference at the place (Noise::ofStep), so that the
// place less the step is another number wherever it lies (10^6 and
// beyond).
constexpr double SlopeStepShare = 1.0 / (1 << 26);
// A refined slope starts from this many sample spacings (the scale the
// picture shows the curve bending on), and from no less than the first
// step of a refined slope at the place (Noise::ofFirstStep).
constexpr double FirstSlopeSamples = 1;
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
// Whether a curve jumps within a bracket is told by halving the bracket
// this many times at most, toward its larger change: a curve that goes on
// moves over the last bracket by no more than this part of what it moved
// over the first.
constexpr int JumpHalvings = 48;
constexpr double JumpShrink = 4;
// The search that places a root or an inflection stops within this part of
// the last place a tip or label shows of it, so that the shown text is that
// of the place to the last bit but where the place lies within this part of
// a place from a rounding half.
constexpr double ShownPart = 1e-3;

} // namespace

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
    return std::max(SlopeStepShare * std::abs(spacing), Noise::ofStep(x));
}

double RyNumericAnalysis::FirstSlopeStepAt(double x) const
{
    return std::max(FirstSlopeSamples * std::abs(function.sampleStep), Noise::ofFirstStep(x));
}

double RyNumericAnalysis::_changeStep(double x, double share) const
{
    return std::max(share * std::abs(function.sampleStep), Noise::ofStep(x));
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

double RyNumericAnalysis::PlaceOf(double x) const
{
    const double reach = PlaceReach * std::abs(function.sampleStep);
    const double place = SimplestBetween(x - reach, x + reach);
    return std::isnan(place) ? x : place;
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

bool RyNumericAnalysis::GoesOnThrough(double x) const
{
    // From the larger change of the two halves about x: at a turn the
    // values either side may be alike.
    const double reach = BendReach * std::abs(function.diffStep);
    double low = x - reach;
    double high = x + reach;
    const double atX = _value(x);
    double atLow = _value(low);
    double atHigh = _value(high);
    // Where the curve has no value beside x, other tests tell.
    if (!HasValue(atLow) || !HasValue(atHigh) || !HasValue(atX))
        return true;
    // Keeps the half of the bracket over which the values change more, and
    // gives that change.
    const auto keepLargerHalf = [&](double middle, double atMiddle) {
        if (std::abs(atMiddle - atLow) >= std::abs(atHigh - atMiddle)) {
            high = middle;
            atHigh = atMiddle;
        } else {
            low = middle;
            atLow = atMiddle;
        }
        return std::abs(atHigh - atLow);
    };
    const double across = keepLargerHalf(x, atX);
    double change = across;
    for (int k = 0; k < JumpHalvings && change > across / JumpShrink; ++k) {
        const double middle = low + (high - low) / 2;
        if (middle == low || middle == high)
            break;
        // A place without a value parts the bracket: the change across it
        // tells.
        const double atMiddle = _value(middle);
        if (!HasValue(atMiddle))
            break;
        change = keepLargerHalf(middle, atMiddle);
    }
    return !(change > across / JumpShrink && change > Noise::ofValues(atLow, atHigh, 1));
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

namespace
{

// The fourth difference of `value` about x at spacings of a few roundings
// of x: the rounding of terms that cancel in it (sin x + 1 where sin x is
// -1, 1 + cos x where cos x is -1), which the size of its values hides.
template <typename Value> double roundingNoise(const Value& value, double x, double least, double atX)
{
    const double h = nearestKnownReading(x, least);
    return std::abs(value(x - 2 * h) - 4 * value(x - h) + 6 * atX - 4 * value(x + h) + value(x + 2 * h));
}

// How far out from x, on the side where it is flat the longer, `departs`
// stays false: in steps that grow fourfold from the nearest reading
// (nearestKnownReading of x and `least`) up to `reach`, the first step
// where it holds, or `reach`.
template <typename Departs> double flatReach(const Departs& departs, double x, double least, double reach)
{
    double widest = 0;
    for (const double side : { -1.0, 1.0 }) {
        double w = nearestKnownReading(x, least);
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
    const double rounding
        = Noise::ofFoundValue(here, x, _centralSlope(x)) + roundingNoise(value, x, least, here);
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
