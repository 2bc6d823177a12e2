#pragma once

// Whether a function of one variable runs off to infinity at a place, and
// where between two places it does. The samplers that break a curve, the
// vertical asymptotes, the points of interest and the least-value searches
// all decide a pole by runsOff, so that a place is a pole to all of them or
// to none. The function is called as f(x) and answers a double, which may
// be the undefined number or no number at all.

#include "core/NumberText.h"

#include <cmath>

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

// Whether f grows without bound as x approaches `at` from the side `side`
// (+1 above, -1 below), read `spacing` (the sample spacing there) from it
// and Approach and Approach² of that.
template <typename F> bool unboundedToward(const F& f, double at, double side, double spacing)
{
    const double step = side * spacing;
    return runsOff(f(at + step), f(at + step * Approach), f(at + step * Approach * Approach));
}

// Whether f has a pole at `at`: it grows without bound toward it from
// either side (a domain that ends there has it on one side only).
template <typename F> bool poleAt(const F& f, double at, double spacing)
{
    return unboundedToward(f, at, -1, spacing) || unboundedToward(f, at, 1, spacing);
}

// Moves toward a pole between a and b: by the change of sign where there is
// one, otherwise toward the larger value; each end's value is read once.
// The last place halved at, after `halvings` halvings or where the bracket
// can be halved no further (every later halving would return it). Where f has no pole
// between a and b it is a place of its largest size or of a change of sign,
// which poleAt then tells from a pole.
template <typename F> double poleBetween(const F& f, double a, double b, int halvings)
{
    const auto positive = [](double v) { return v >= 0; };
    double fa = f(a), fb = f(b);
    double m = a;
    for (int i = 0; i < halvings; ++i) {
        m = (a + b) / 2;
        if (m == a || m == b)
            break;
        const double fm = f(m);
        const bool changeLow = positive(fa) != positive(fm);
        const bool changeHigh = positive(fm) != positive(fb);
        if (!changeLow && !changeHigh) {
            if (std::abs(fa) > std::abs(fb)) {
                b = m;
                fb = fm;
            } else {
                a = m;
                fa = fm;
            }
        } else if (changeLow && !changeHigh) {
            if (std::abs(fm) > std::abs(fb)) {
                b = m;
                fb = fm;
            }
        } else if (!changeLow && changeHigh) {
            if (std::abs(fm) > std::abs(fa)) {
                a = m;
                fa = fm;
            }
        }
    }
    return m;
}

} // namespace Poles
