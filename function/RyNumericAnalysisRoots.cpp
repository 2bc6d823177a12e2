// The numeric analysis of a function of one variable: the refinement of
// roots and of the places where it takes a value.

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

// A refined x intercept may move at most this fraction of the drawn x range.
constexpr double LargestMove = 0.005;
// A root search that starts where the function has no value looks for the
// edge of its defined part from this many sample spacings lower.
constexpr double UndefinedProbe = 2.5;
// A root is taken to be of higher order where the next Newton step is more
// than this part of the last (a half for x^2, near 0 at a simple root) and
// longer than the least distance a root is placed to (_rootPlacedTo),
// within which a step read from values at a simple root stays; the root is
// then looked for within this many of those steps (an order of up to about
// 10).
constexpr double HigherOrderStep = 0.25;
constexpr double HigherOrderReach = 12;
// The search for a change of sign around a refined root widens this many
// times at a time, from the width of a thousandth of the last place shown.
constexpr double RootWidening = 16;
// A root through which the curve stands vertical has, at the ends of the
// last bracket about it, values no more than this part of the samples'.
constexpr double SteepRootShare = 1e-3;

} // namespace

bool RyNumericAnalysis::AtOrAboveZero(double x, double v) const
{
    if (!Noise::mayBeUnderflow(v))
        return v >= 0;
    // Below even the extended range, the sign a product or quotient keeps
    // as it underflows tells the side: x·3^(1/x) is -0 at -10^-18.
    const long double wide = function.FoxWide(x, SoftUndefinedNumber);
    if (std::isnan(wide))
        return !std::signbit(v);
    return wide != 0 ? wide > 0 : !std::signbit(wide);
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
    // Measured along the axis of the curve's variable: y for x = f(y), whose
    // window in y (360 to 720 on a page in degrees) may be far wider than
    // its window in x.
    bool movedTooFar = false;
    const RyAxis5* along = !function.plane            ? nullptr
        : function.components.GetType() == FT_INVERSE ? function.plane->yAxis
                                                      : function.plane->xAxis;
    if (along)
        movedTooFar = std::abs(x - x0) > LargestMove * (along->drawMax() - along->drawMin());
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
    // At least the spacing of doubles at x, so that the widening moves.
    const double least = std::max(_rootPlacedTo(x, width), Noise::placeSpacing(x));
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

double RyNumericAnalysis::_rootPlacedTo(double x, double width)
{
    // A refined root is told apart from the end of the last Newton step no
    // nearer than a found place's rounding.
    return std::max(width, Noise::ofFoundPlace(x));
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
    const double slope = SlopeFrom(x, y);
    const double next = (y - target) / slope;
    if (!(std::abs(next) > HigherOrderStep * std::abs(step))
        || !(std::abs(next) > _rootPlacedTo(x, _shownWidth(slope))))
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
