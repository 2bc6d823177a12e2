#pragma once

// Where the stretch on which a function of one variable has a value ends,
// between a place where it has one and a place where it has none: the end
// of a curve's domain that nobody typed (√(4 − x²) at ±2, ⁸√(−x) at 0). The
// samplers draw a curve up to that end, and the point search reads its ends
// there. The function is called as f(x) and answers a double, which may be
// the undefined number or no number at all.

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace DefinedEdge
{

// Halvings of the bracket, well within a millionth of a sample spacing.
constexpr int Halvings = 48;
// Decimal places the search for a round place between two ends tries.
constexpr int RoundPlaces = 40;

// The roundest number between a and b (either order, ends included): 0 when
// they lie about it, otherwise the multiple of the largest power of ten that
// lies between them; a where there is none (a and b no numbers).
inline double roundestBetween(double a, double b)
{
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    if (low <= 0 && 0 <= high)
        return 0;
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high))
        return a;
    int exponent = int(std::ceil(std::log10(std::max(std::abs(low), std::abs(high)))));
    for (int i = 0; i < RoundPlaces; ++i, --exponent) {
        const double unit = std::pow(10.0, exponent);
        const double c = std::ceil(low / unit) * unit;
        if (c >= low && c <= high)
            return c;
    }
    return a;
}

// Halves the bracket between `defined` (where hasValueAt holds) and
// `undefined` (where it does not) `halvings` times, or until it can be
// halved no further; both ends move in.
template <typename HasValueAt>
void halve(const HasValueAt& hasValueAt, double& defined, double& undefined, int halvings)
{
    for (int i = 0; i < halvings; ++i) {
        const double m = defined + (undefined - defined) / 2;
        if (m == defined || m == undefined)
            break;
        (hasValueAt(m) ? defined : undefined) = m;
    }
}

// The place with a value that `halvings` halvings of the bracket from
// `defined` (where f has a value) toward `undefined` (where it has none)
// end on: the edge of the stretch with values to that resolution, taken as
// found (no round place looked for), as the pole tests read beside it.
template <typename F> double halvedToEdge(const F& f, double defined, double undefined, int halvings)
{
    halve([&f](double x) { return HasValue(f(x)); }, defined, undefined, halvings);
    return defined;
}

// The last place where hasValueAt holds from `defined` (where it does)
// toward `undefined` (where it does not), by halving the bracket: the end of
// the stretch on the place exactly where that is the roundest number in the
// last bracket (0 for ⁸√(−x), whose value grows by 10^-2 over the last
// 10^-17 before it: the doubles about 0 are too dense for halving to reach
// it).
template <typename HasValueAt>
double stretchEnd(const HasValueAt& hasValueAt, double defined, double undefined)
{
    halve(hasValueAt, defined, undefined, Halvings);
    const double round = roundestBetween(defined, undefined);
    if (round != defined && round != undefined && hasValueAt(round))
        return round;
    return defined;
}

// The same for a function f that answers its value at x.
template <typename F> double lastDefined(const F& f, double defined, double undefined)
{
    return stretchEnd([&f](double x) { return HasValue(f(x)); }, defined, undefined);
}

} // namespace DefinedEdge
