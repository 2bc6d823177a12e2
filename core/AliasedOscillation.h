#pragma once

#include "core/BracketedSearch.h"
#include "core/Noise.h"
#include "core/Quadrature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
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

// The scan's first width is `firstWidth` where one is given (the width of
// humps found near by): narrowed while the probes there see a hump end, then
// widened as from the narrowest.
template <typename F> HumpRoots humpRoots(const F& f, double from, double to, int most, double firstWidth = 0)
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
    double width = std::min(std::max(narrowest, firstWidth), length);
    bool narrowing = width > narrowest;
    for (;;) {
        const int changes = Noise::signChanges(
            [&](int k) {
                const double v = f(from + direction * width * (k + 1) / HumpProbes);
                found.largest = std::max(found.largest, std::abs(v));
                return v;
            },
            HumpProbes);
        if (changes > MostProbedChanges && width <= narrowest) {
            found.tooNarrow = true;
            found.probedWidth = width;
            return found;
        }
        if (narrowing && changes >= FewestProbedChanges && width > narrowest) {
            width = std::max(width / 2, narrowest);
            continue;
        }
        narrowing = false;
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
// rule and of the places read lying off by half the spacing of doubles;
// known to within `enough` where that is asked.
template <typename F> Total humpPart(const F& f, double a, double b, double enough = 0)
{
    const double ulp = std::nextafter(std::abs(a), std::numeric_limits<double>::infinity()) - std::abs(a);
    Total part = regularIntegral(f, a, b, enough, HumpTolerance);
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

// The integral of |f| over a stretch where its humps alias the samples:
// the humps do not cancel, so every hump counts. Few humps are added up one
// by one; of many, EndHumps at each end are, and those between through the
// mean of |f| over a hump (its size over its width), which changes
// smoothly from hump to hump.
//
// About a place x the 2 HumpsAside + 1 humps nearest (the one holding x in
// the middle) give their means at their middles, and their widths; the
// polynomials m and w through them change smoothly from place to place. A
// hump's integral of m is its size plus m'' w³/24 + m'''' w⁵/1920, so that
//     g(x) = m(x) - m''(x) w(x)² / 24 - m'''' w(x)⁴ / 1920
// integrates over each hump to its size, but for w² (m'' w²)'' / 576 of its
// width, which is counted as error. The integral of g from the last root
// summed at one end to the last at the other is then the sum of the humps
// between.

constexpr int HumpsAside = 2;
constexpr int FittedHumps = 2 * HumpsAside + 1;
// The humps at an end are summed one by one up to where two in a row
// differ in width by less than this part of it (what the correction of g
// leaves is then about its fourth power), MostEndHumps at most.
constexpr double SmoothHumps = 0.01;
constexpr int MostEndHumps = 8192;
// The integral of g is asked to this part of itself, far past the places
// shown.
constexpr double HumpMeansTolerance = 1e-9;
// About a place the humps are first looked for over this part of the width
// of those found at the place before.
constexpr double NearbyHumpShare = 0.5;
// Neighbouring humps in the middle differ in width by far less than this
// many times.
constexpr double UnevenHumps = 1.25;
// A hump in the middle is asked to this part of its width times its value
// halfway.
constexpr double NoisyHumps = 1e-4;

// The sizes of the humps from `bound` on toward `other` (the roots of
// `found` first) added to `size`, one by one until two in a row differ in
// width by less than SmoothHumps of it, and EndHumps at least: where the
// means the humps between are read through change as little as that from
// hump to hump. The last root summed; `other` where the humps ran to it
// (the part after the last root added), none where they stay uneven over
// MostEndHumps.
template <typename F>
std::optional<double> sumEndHumps(const F& f, double bound, double other, HumpRoots found, Total& size)
{
    const double direction = other > bound ? 1 : -1;
    double last = bound;
    double lastWidth = 0;
    double before = bound;
    int summed = 0;
    for (;;) {
        for (const double root : found.roots) {
            if (direction * (root - last) <= 0)
                continue;
            const Total hump = humpPart(f, last, root);
            size.value += std::abs(hump.value);
            size.error += hump.error;
            const double width = std::abs(root - last);
            const bool even = summed > 1 && std::abs(width - lastWidth) <= SmoothHumps * width;
            last = root;
            lastWidth = width;
            if (++summed > EndHumps && even)
                return last;
        }
        if (found.reachedEnd) {
            const Total rest = humpPart(f, last, other);
            size.value += std::abs(rest.value);
            size.error += rest.error;
            return other;
        }
        if (found.roots.size() < 2 || summed >= MostEndHumps || last == before)
            return std::nullopt;
        before = last;
        // On from the middle of the last hump: its end is found again.
        found = humpRoots(f, last - direction * lastWidth / 2, other, MostSummedHumps, lastWidth);
    }
}

// The value at x of the polynomial through (at[j], value[j]), j < count,
// and its second and third derivatives there; `value` becomes its divided
// differences
// (Newton's form).
struct NewtonForm {
    double value = 0;
    double second = 0;
    double third = 0;
};
inline NewtonForm throughPoints(const double* at, double* value, int count, double x)
{
    for (int k = 1; k < count; ++k)
        for (int j = count - 1; j >= k; --j)
            value[j] = (value[j] - value[j - 1]) / (at[j] - at[j - k]);
    NewtonForm form;
    form.value = value[count - 1];
    double first = 0;
    for (int j = count - 2; j >= 0; --j) {
        form.third = form.third * (x - at[j]) + 3 * form.second;
        form.second = form.second * (x - at[j]) + 2 * first;
        first = first * (x - at[j]) + form.value;
        form.value = form.value * (x - at[j]) + value[j];
    }
    return form;
}

// The roots of the FittedHumps humps about x (x between the middle two)
// into p, their scan started from `width` (see humpRoots): false where
// they are not found, or neighbours differ in width by more than
// UnevenHumps times (roots the scan stepped past).
template <typename F> bool rootsAbout(const F& f, double x, double low, double high, double width, double* p)
{
    const HumpRoots above = humpRoots(f, x, high, HumpsAside + 1, width);
    if (int(above.roots.size()) <= HumpsAside)
        return false;
    const HumpRoots below
        = humpRoots(f, x, low, HumpsAside + 1, NearbyHumpShare * (above.roots[1] - above.roots[0]));
    if (int(below.roots.size()) <= HumpsAside)
        return false;
    for (int j = 0; j <= HumpsAside; ++j) {
        p[HumpsAside - j] = below.roots[size_t(j)];
        p[HumpsAside + 1 + j] = above.roots[size_t(j)];
    }
    for (int j = 1; j < FittedHumps; ++j) {
        const double w = p[j + 1] - p[j];
        const double before = p[j] - p[j - 1];
        if (!(w > 0 && before > 0 && w <= UnevenHumps * before && before <= UnevenHumps * w))
            return false;
    }
    return true;
}

// The hump means g about x (see above), the humps looked for between `low`
// and `high`; NaN where FittedHumps humps about x are not found. `width` is
// the width of the humps found at the place before (0 for none), and
// becomes that of the middle one here; `share` becomes the part of g its
// error is: the humps' own errors and what the correction leaves.
template <typename F>
double humpMeanAt(const F& f, double x, double low, double high, double& width, double& share)
{
    double p[FittedHumps + 1];
    if (!rootsAbout(f, x, low, high, NearbyHumpShare * width, p)
        && (width == 0 || !rootsAbout(f, x, low, high, 0, p)))
        return std::numeric_limits<double>::quiet_NaN();
    double mean[FittedHumps];
    double middle[FittedHumps];
    double sizes = 0;
    double errors = 0;
    for (int j = 0; j < FittedHumps; ++j) {
        // Where the places read round to a noticeable part of a hump (the
        // humps thousands of doubles wide), its values carry that noise,
        // and its integral is asked to no less.
        const double w = p[j + 1] - p[j];
        const double enough = NoisyHumps * w * std::abs(f(0.5 * (p[j] + p[j + 1])));
        const Total hump = humpPart(f, p[j], p[j + 1], enough);
        if (!hump.known() || !(w > 0))
            return std::numeric_limits<double>::quiet_NaN();
        mean[j] = std::abs(hump.value) / w;
        middle[j] = 0.5 * (p[j] + p[j + 1]);
        sizes += std::abs(hump.value);
        errors += hump.error;
    }
    share = errors / sizes;
    double widths[FittedHumps];
    for (int j = 0; j < FittedHumps; ++j)
        widths[j] = p[j + 1] - p[j];
    width = widths[HumpsAside];
    const auto [narrowest, widest] = std::minmax_element(widths, widths + FittedHumps);
    const double uneven = (*widest - *narrowest) / width;
    const NewtonForm m = throughPoints(middle, mean, FittedHumps, x);
    const double w = throughPoints(middle, widths, FittedHumps, x).value;
    // The fourth derivative of m, of degree FittedHumps - 1.
    const double fourth = 24 * mean[FittedHumps - 1];
    const double w2 = w * w;
    // What the correction leaves of a hump's integral, per its width:
    // w² (m'' w²)'' / 576, w' about uneven / 4 (twice that, to be safe).
    const double left = w2
        * (std::abs(fourth) * w2 + std::abs(m.third) * w * uneven + std::abs(m.second) * uneven * uneven / 8)
        / 288;
    share += left / std::abs(m.value);
    return m.value - m.second * w2 / 24 - fourth * w2 * w2 / 1920;
}

// The integral of |f| from a to c (a positive size, whatever their order),
// over a stretch where its humps alias the samples of a picture or any
// other between roots the samples miss. None where the humps cannot be
// found so.
template <typename F> std::optional<Total> sizeByHumps(const F& f, double a, double c)
{
    Total size;
    // The humps at each end, one by one; a hump too narrow to scan lies
    // within the probes' width, where |f| is at most the largest the probes
    // saw.
    double ends[2];
    const double bounds[2] = { a, c };
    for (int e = 0; e < 2; ++e) {
        const HumpRoots found = humpRoots(f, bounds[e], bounds[1 - e], MostSummedHumps);
        if (found.tooNarrow) {
            const double part = 0.5 * found.largest * found.probedWidth;
            size.value += part;
            size.error += part;
            ends[e] = bounds[e] + (bounds[1 - e] > bounds[e] ? 1 : -1) * found.probedWidth;
            continue;
        }
        const std::optional<double> end = sumEndHumps(f, bounds[e], bounds[1 - e], found, size);
        if (!end)
            return std::nullopt;
        ends[e] = *end;
        // Every hump from a to c summed.
        if (e == 0 && *end == c) {
            size.magnitude = size.value;
            return size.known() ? std::optional<Total>(size) : std::nullopt;
        }
    }
    if (!((ends[0] - ends[1]) * (a - c) > 0))
        return std::nullopt;
    double width = 0;
    const double low = std::min(a, c);
    const double high = std::max(a, c);
    // The error of g at each place read, (place, error): its integral is
    // bounded by the larger of each two neighbours' over the stretch
    // between them.
    std::vector<std::pair<double, double>> errors;
    const auto means = [&](double x) {
        double share = 0;
        const double g = humpMeanAt(f, x, low, high, width, share);
        errors.emplace_back(x, share * std::abs(g));
        return g;
    };
    const double from = std::min(ends[0], ends[1]);
    const double to = std::max(ends[0], ends[1]);
    const Total between = regularIntegral(means, from, to, 0, HumpMeansTolerance);
    if (!between.known())
        return std::nullopt;
    std::sort(errors.begin(), errors.end());
    double last = from;
    for (size_t k = 0; k < errors.size(); ++k) {
        const double next = k + 1 < errors.size() ? errors[k + 1].first : to;
        const double before = k > 0 ? errors[k - 1].second : 0.0;
        size.error += std::max(before, errors[k].second) * (errors[k].first - last)
            + (k + 1 == errors.size() ? errors[k].second * (next - errors[k].first) : 0.0);
        last = errors[k].first;
    }
    size.value += between.value;
    size.error += between.error;
    size.magnitude = size.value;
    return size.known() ? std::optional<Total>(size) : std::nullopt;
}

} // namespace Quadrature
