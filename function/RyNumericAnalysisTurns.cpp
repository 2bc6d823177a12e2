// The numeric analysis of a function of one variable: the refinement of
// its turns (maxima and minima, flat turns, corners) and how far each is
// known.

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

// Sample spacings from its candidate within which a turning point is
// looked for first.
constexpr double CornerReach = 2;
// A turn is looked for out to this many times the distance by which the
// central slope's truncation puts its place off.
constexpr double PlainOffsetReach = 2;
// A flat turn is looked for by its values in this many steps out either
// side of the two samples it was found between, each a sample spacing and
// up to this many.
constexpr int FlatTurnSteps = 32;
constexpr double FlatTurnSpacings = 32;
// The edges of the stretch where a flat turn's values stay at its own are
// halved this many times.
constexpr int FlatEdgeHalvings = 60;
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

} // namespace

double RyNumericAnalysis::_placeSlack(double x, double width) const
{
    // The search stops within `width` of the place, and a place is read to
    // a few roundings of x.
    return std::abs(width) + Noise::ofFoundPlace(x);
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
    const double rounding = Noise::ofValues(std::max(d.reach, d.size), 0, step);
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
    for (double reach = Noise::growingStep(u, h / SlopeReachShortening); reach < h;
         reach *= SlopeReachQuarter)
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
        // Its sign is told beyond the rounding of its values, each of the
        // size of the largest of them, which it weighs by 2 (256 + 40 + 1).
        double size = 0;
        for (const double v : f)
            size = std::max(size, std::abs(v));
        const double rounding = Noise::ofWeighted(size, 2 * (256 + 40 + 1));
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
    for (double w = nearestKnownReading(x, std::abs(function.diffStep)); w < flat; w *= KnownGrowth)
        if (tells(x - w, before) && tells(x + w, -before))
            return w;
    return flat;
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
    if ((poi.type == POI_LOCAL_MINIMUM || poi.type == POI_LOCAL_MAXIMUM) && Noise::mayBeUnderflow(poi.point.y)
        && !_turnsThroughUnderflow(poi.point.x, poi.type == POI_LOCAL_MINIMUM))
        poi.type = POI_NOT_FOUND;
}

bool RyNumericAnalysis::_turnsThroughUnderflow(double x, bool minimum) const
{
    // On a stretch whose values only underflowed (x(π/4)^(1/x) just right
    // of 0, about 10^-580 at 0.0002, reads 0) the doubles turn nowhere. The
    // values beside x, through the extended range, tell the turn: from a
    // small part of a difference step (a pole may stand a few steps off)
    // out to a step, doubling, the nearest distance at which both sides
    // are told.
    const double step = std::abs(function.diffStep);
    for (double d = step * Poles::Approach * Poles::Approach; d <= step; d *= 2) {
        const int before = _sideOfChangeThroughUnderflow(x - d, x);
        const int after = _sideOfChangeThroughUnderflow(x, x + d);
        if (before != 0 && after != 0)
            return before == (minimum ? -1 : 1) && after == (minimum ? 1 : -1);
    }
    return false;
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
        // to neighbouring doubles, the value moves as a curve that goes on
        // does, not jumps or stops having one (3/(5 + 10^(1/x)), 0 to its
        // last bit just right of 0, has no minimum there).
        const double beyond = _value(outside);
        const double rounding = Noise::ofGoingOn(std::max(std::abs(top), std::abs(end)));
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
    return Noise::toldApart(a, b);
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
    const double jitter = Noise::jitterAt(value, middle, values[1], 1, spacing);
    for (const bool minimum : { false, true }) {
        // The top (bottom) of the values read, from the three on, and how
        // far out either side the values go on to lie told below (above)
        // it. A top so flat that its values round to it over many sample
        // spacings (1/(x^12 - 1) at 0) may lie some way off the two samples
        // whose slope changed sign: where the walk out meets a value beyond
        // the top, the top moves there, and where it meets one at the top,
        // it goes on in steps twice as long, up to FlatTurnSpacings
        // spacings at a time.
        // Values are told apart from the top beyond their rounding and
        // beyond the jitter they carry there (a quotient whose parts both
        // vanish nearby, sin x/sin(x + π), is -1 to far more than its last
        // bit).
        double top = minimum ? std::min({ values[0], values[1], values[2] })
                             : std::max({ values[0], values[1], values[2] });
        const auto toldApart
            = [&](double v) { return ValuesToldApart(v, top) && !(std::abs(v - top) <= jitter); };
        const auto beyond = [&](double v) { return toldApart(v) && (minimum ? v < top : v > top); };
        const auto away = [&](double v) { return toldApart(v) && (minimum ? v > top : v < top); };
        double ends[2] = { low, high };
        bool told[2] = { away(values[0]), away(values[2]) };
        bool turns = true;
        for (int side = 0; side < 2 && turns; ++side) {
            double step = spacing;
            for (int k = 0; k < FlatTurnSteps && !told[side]; ++k) {
                ends[side] += side == 0 ? -step : step;
                const double v = _value(ends[side]);
                if (!HasValue(v)) {
                    turns = false;
                    break;
                }
                if (beyond(v))
                    top = v;
                else if (!away(v))
                    step = std::min(2 * step, FlatTurnSpacings * spacing);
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
        rounding = Noise::ofValues(above, below, 2 * function.diffStep);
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
    // at both distances can be told; none where the steps underflowed to 0.
    for (; reach > 0 && reach <= TurnReach * std::abs(function.diffStep); reach *= 2) {
        sides[0] = side(x - reach);
        sides[1] = side(x + reach);
        if (sides[0] != 0 && sides[1] != 0)
            return true;
    }
    return false;
}

int RyNumericAnalysis::_sideOfChangeThroughUnderflow(double a, double b) const
{
    const long double fa = function.FoxWide(a, SoftUndefinedNumber);
    const long double fb = function.FoxWide(b, SoftUndefinedNumber);
    const long double size = std::max(std::fabs(fa), std::fabs(fb));
    if (!(size > 0) || !std::isfinite(size))
        return 0;
    // In units of the larger, so that the doubles' rounding applies.
    const double below = double(fa / size);
    const double above = double(fb / size);
    return !(std::abs(above - below) > Noise::ofValues(above, below, 1)) ? 0 : above > below ? 1 : -1;
}

bool RyNumericAnalysis::_turnsAt(double x, bool minimum) const
{
    // Out from a few difference steps, until the central slopes on both
    // sides are more than their rounding. Values that only underflowed, of
    // a curve that comes to 0 without reaching it (x·3^(1/x) from the
    // left), change through the extended range: the doubles read them as
    // a flat stretch of 0, on which no turn stands.
    const double step = std::abs(function.diffStep);
    const auto side = [this, step](double u) {
        const double above = _value(u + step);
        const double below = _value(u - step);
        if (Noise::mayBeUnderflow(above) && Noise::mayBeUnderflow(below))
            return _sideOfChangeThroughUnderflow(u - step, u + step);
        const double slope = (above - below) / (2 * step);
        const double rounding = Noise::ofValues(above, below, 2 * step);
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
    for (; reach > 0 && reach <= TurnReach * step && !pending.empty(); reach *= 2) {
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
                const double rounding = Noise::ofBendSign(above, middle, below) / (step * step);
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
