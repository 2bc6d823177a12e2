#pragma once

#include "core/BracketedSearch.h"
#include "core/Quadrature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

// The integral of a function over a stretch where it oscillates about 0
// faster than the samples of a picture resolve (sin(1/x²)/x from 0.001), and
// where it runs off to no pole: the humps between its roots are found from
// each end of the stretch and added up there, where few enough lie between
// the ends; where more do, the integral is what the humps at the two ends
// leave (the humps in between cancel in pairs but for the smooth change of
// their sizes, which the Euler transform of the alternating series of the
// humps at each end sums).

namespace Quadrature
{

// Probes a place's humps are first looked for with, and the sign changes
// among them that show humps (too many at the narrowest width: humps too
// narrow to scan).
constexpr int HumpProbes = 64;
constexpr int MostProbedChanges = 16, FewestProbedChanges = 2;
// A scan steps a part of the width of the last hump found.
constexpr double StepsPerScannedHump = 16;
// The most humps summed one by one between the ends, and the humps read at
// each end for the Euler transform of what lies between.
constexpr int MostSummedHumps = 512, EndHumps = 24;
// Humps no wider than this many spacings of doubles are the rounding of the
// place, not a curve: what they leave at an end is at most a hump's
// integral, and counts as the error.
constexpr double NarrowestScannedHump = 1024;
// The most steps of one scan for roots.
constexpr int MostScanSteps = 1 << 16;

// The roots of f from `from` toward `to`, as far as `most` of them: the
// places where it changes sign, found in steps of a part of the last hump's
// width (of the probes' width before the first). Empty where the humps are
// too narrow to scan (`tooNarrow`, with the largest |f| the probes saw and
// the width they spanned).
struct HumpRoots {
    std::vector<double> roots;
    bool tooNarrow = false;
    double largest = 0;
    double probedWidth = 0;
    // The scan passed `to` before it found `most` roots: they are all the
    // roots there are between.
    bool reachedEnd = false;
};

template <typename F> HumpRoots humpRoots(const F& f, double from, double to, int most)
{
    HumpRoots found;
    const double direction = to > from ? 1 : -1;
    const double length = std::abs(to - from);
    const double ulp
        = std::nextafter(std::abs(from), std::numeric_limits<double>::infinity()) - std::abs(from);
    const double narrowest = NarrowestScannedHump * ulp;
    // The narrowest width over which HumpProbes probes see a hump end,
    // from the narrowest on: the probes there lie far closer than the humps
    // are wide, so that they alias none.
    double width = std::min(narrowest, length);
    for (;;) {
        int changes = 0;
        double sign = 0;
        for (int k = 1; k <= HumpProbes; ++k) {
            const double v = f(from + direction * width * k / HumpProbes);
            found.largest = std::max(found.largest, std::abs(v));
            if (v == 0)
                continue;
            changes += sign != 0 && (v > 0) != (sign > 0);
            sign = v;
        }
        if (changes > MostProbedChanges && width <= narrowest) {
            found.tooNarrow = true;
            found.probedWidth = width;
            return found;
        }
        if (changes >= FewestProbedChanges || width >= length)
            break;
        width = std::min(2 * width, length);
    }
    double step = width / HumpProbes;
    double at = from;
    double value = f(from);
    double lastRoot = from;
    int steps = 0;
    while (int(found.roots.size()) < most) {
        const double next = at + direction * step;
        if (next == at || ++steps > MostScanSteps)
            return found;
        if (direction * (next - to) >= 0) {
            found.reachedEnd = true;
            return found;
        }
        const double v = f(next);
        if (v == 0 || (value != 0 && (v > 0) != (value > 0))) {
            const double root = value == 0 ? at : bracketedRoot(f, at, value, next, v);
            if (root != lastRoot || found.roots.empty()) {
                if (!found.roots.empty())
                    step = std::abs(root - lastRoot) / StepsPerScannedHump;
                found.roots.push_back(root);
                lastRoot = root;
            }
        }
        at = next;
        value = v;
    }
    return found;
}

// The integral of f over one hump or part of one, with the error of the
// rule and of the places read lying off by half the spacing of doubles.
template <typename F> Total humpPart(const F& f, double a, double b)
{
    const double ulp = std::nextafter(std::abs(a), std::numeric_limits<double>::infinity()) - std::abs(a);
    Total part = regularIntegral(f, a, b, 0, HumpTolerance);
    part.error += M_PI * part.magnitude * (ulp / 2) / std::abs(b - a);
    return part;
}

// What the humps from `from` on toward `to` leave of the integral of f,
// the humps beyond the first EndHumps summed as an alternating series by
// its Euler transform: the part of a hump before the first root, and half
// the first whole hump less a quarter of the change to the next, and so on.
// None where the humps do not alternate in sign or their sizes change too
// unevenly for the transform to settle.
template <typename F> std::optional<Total> humpsLeaveAtEnd(const F& f, double from, const HumpRoots& found)
{
    if (found.tooNarrow) {
        // Half a hump at most, of a hump narrower than the probes' width.
        Total total;
        total.error = found.largest * found.probedWidth;
        total.magnitude = total.error;
        return total;
    }
    const std::vector<double>& roots = found.roots;
    if (roots.size() < 4)
        return std::nullopt;
    Total total = humpPart(f, from, roots[0]);
    std::vector<double> sizes;
    double sign = 0;
    double firstSign = 0;
    for (size_t k = 0; k + 1 < roots.size(); ++k) {
        const Total hump = humpPart(f, roots[k], roots[k + 1]);
        if (!hump.known() || (k > 0 && (hump.value > 0) == (sign > 0)))
            return std::nullopt;
        sign = hump.value;
        if (k == 0)
            firstSign = hump.value > 0 ? 1 : -1;
        sizes.push_back(std::abs(hump.value));
        total.error += hump.error;
        total.magnitude += hump.magnitude;
    }
    // Σ (-1)^k b_k = Σ_j (-1)^j Δ^j b_0 / 2^(j + 1), its terms shrinking
    // while the sizes change smoothly; the last term taken bounds what is
    // left.
    double sum = 0;
    double last = std::numeric_limits<double>::infinity();
    double weight = 0.5;
    bool settled = false;
    for (size_t j = 0; j < sizes.size(); ++j, weight /= 2) {
        const double term = (j % 2 == 0 ? 1 : -1) * sizes[0] * weight;
        if (std::abs(term) > std::abs(last))
            break;
        sum += term;
        last = term;
        if (std::abs(term) <= RelativeTolerance * sizes[0]) {
            settled = true;
            break;
        }
        for (size_t k = 0; k + 1 < sizes.size() - j; ++k)
            sizes[k] = sizes[k + 1] - sizes[k];
    }
    total.value += firstSign * sum;
    total.error += settled ? std::abs(last) : 2 * std::abs(last);
    return total;
}

// The integral of f from a to c over a stretch where its humps alias the
// samples of a picture. None where f's humps cannot be summed so.
template <typename F> std::optional<Total> aliasedStretchIntegral(const F& f, double a, double c)
{
    const HumpRoots forward = humpRoots(f, a, c, MostSummedHumps);
    if (forward.reachedEnd && !forward.tooNarrow) {
        // Few enough humps: each one added up.
        std::vector<double> breaks { a };
        breaks.insert(breaks.end(), forward.roots.begin(), forward.roots.end());
        breaks.push_back(c);
        Total total;
        for (size_t k = 1; k < breaks.size(); ++k) {
            if (breaks[k] != breaks[k - 1])
                total += humpPart(f, breaks[k - 1], breaks[k]);
        }
        return total.known() ? std::optional<Total>(total) : std::nullopt;
    }
    HumpRoots atStart = forward;
    if (atStart.roots.size() > size_t(EndHumps) + 1)
        atStart.roots.resize(size_t(EndHumps) + 1);
    const HumpRoots atEnd = humpRoots(f, c, a, EndHumps + 1);
    if (atEnd.reachedEnd)
        return std::nullopt;
    const std::optional<Total> fromStart = humpsLeaveAtEnd(f, a, atStart);
    const std::optional<Total> fromEnd = humpsLeaveAtEnd(f, c, atEnd);
    if (!fromStart || !fromEnd)
        return std::nullopt;
    // What the humps leave from a on toward c, less what they leave from c
    // on back toward a: of an oscillation about 0 with the antiderivative F
    // (its mean 0), the first is -F(a) and the second -F(c).
    Total total = *fromStart;
    total.value -= fromEnd->value;
    total.error += fromEnd->error;
    total.magnitude += fromEnd->magnitude;
    return total;
}

} // namespace Quadrature
