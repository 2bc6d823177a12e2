#pragma once

#include "core/BracketedSearch.h"
#include "core/Poles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// Integrals of a function of one variable over an interval, right to the
// places results are shown with and the same whatever samples a picture
// drew: an adaptive Gauss-Kronrod rule over the regular parts, and from a
// place where the function runs off without bound (a pole) the improper
// integral where it converges, or the word that it does not.
//
// The function is called as f(x) and answers a double; a value that is no
// finite number makes the total unknown (callers count a place without a
// value as they choose, before it gets here).

namespace Quadrature
{

// A total and a bound of its error: the estimates of the rule, the
// rounding of doubles, and at a pole the part that no sample can reach.
struct Total {
    double value = 0;
    // Infinite where the total is not known.
    double error = 0;
    // The integral of |f|, the scale rounding is measured on.
    double magnitude = 0;
    // The improper integral has no value (it runs off without bound).
    bool diverges = false;

    bool known() const { return !diverges && std::isfinite(error) && std::isfinite(value); }
    Total& operator+=(const Total& o)
    {
        value += o.value;
        error += o.error;
        magnitude += o.magnitude;
        diverges = diverges || o.diverges;
        return *this;
    }
};

// The error a total in `magnitude` is held to (relative, and absolute for
// totals near 0), and the most pieces one regular part is cut into.
constexpr double RelativeTolerance = 2e-15;
constexpr double AbsoluteTolerance = 1e-11;
constexpr int MostPieces = 1000;
// The rounding of one piece's sum, in parts of its magnitude.
constexpr double PieceRounding = 4 * std::numeric_limits<double>::epsilon();

// Abscissas of the 15-point Kronrod rule on [-1, 1] (the odd ones those of
// the 7-point Gauss rule), from the ends to the middle, and the weights.
constexpr double KronrodNodes[8] = { 0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0 };
constexpr double KronrodWeights[8]
    = { 0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
          0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
          0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
          0.204432940075298892414161999234649, 0.209482141084727828012999174891714 };
constexpr double GaussWeights[4] = { 0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327 };

// One piece from a to b (either order: the value takes the sign of b - a).
struct Piece {
    double a = 0;
    double b = 0;
    double value = 0;
    double error = 0;
    double magnitude = 0;
};

template <typename F> Piece kronrodPiece(const F& f, double a, double b)
{
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const double fc = f(centre);
    double kronrod = fc * KronrodWeights[7];
    double gauss = fc * GaussWeights[3];
    double magnitude = std::abs(fc) * KronrodWeights[7];
    for (int j = 0; j < 7; ++j) {
        const double step = half * KronrodNodes[j];
        const double f1 = f(centre - step);
        const double f2 = f(centre + step);
        kronrod += KronrodWeights[j] * (f1 + f2);
        magnitude += KronrodWeights[j] * (std::abs(f1) + std::abs(f2));
        if (j % 2 == 1)
            gauss += GaussWeights[j / 2] * (f1 + f2);
    }
    Piece piece;
    piece.a = a;
    piece.b = b;
    piece.value = kronrod * half;
    piece.magnitude = magnitude * std::abs(half);
    // The 7-point rule is the cruder one: the two differ by about its error,
    // which is far more than the 15-point rule's. Not finite where f had a
    // value that is no number.
    piece.error = std::max(std::abs(kronrod - gauss) * std::abs(half), PieceRounding * piece.magnitude);
    if (!std::isfinite(piece.value) || !std::isfinite(piece.magnitude))
        piece.error = std::numeric_limits<double>::infinity();
    return piece;
}

// The integral of f over the pieces between consecutive `breaks` (count of
// them, from one end of the interval to the other), each halved where its
// error is the largest until the total is right to the tolerance or the
// pieces run out. The breaks are where the caller knows f to change (its
// samples), so that no narrow feature lies between the first nodes unseen.
template <typename F> Total regularIntegral(const F& f, const double* breaks, int count)
{
    Total total;
    if (count < 2)
        return total;
    std::vector<Piece> pieces;
    pieces.reserve(size_t(count) + 64);
    const auto byError = [](const Piece& p, const Piece& q) { return p.error < q.error; };
    double error = 0;
    double magnitude = 0;
    for (int i = 1; i < count; ++i) {
        if (breaks[i] == breaks[i - 1])
            continue;
        pieces.push_back(kronrodPiece(f, breaks[i - 1], breaks[i]));
        error += pieces.back().error;
        magnitude += pieces.back().magnitude;
    }
    std::make_heap(pieces.begin(), pieces.end(), byError);
    // Pieces too narrow to halve keep their error; they leave the heap.
    std::vector<Piece> settled;
    int made = int(pieces.size());
    while (!pieces.empty() && std::isfinite(error)
        && error > std::max(AbsoluteTolerance, RelativeTolerance * magnitude) && made < MostPieces) {
        std::pop_heap(pieces.begin(), pieces.end(), byError);
        const Piece worst = pieces.back();
        pieces.pop_back();
        const double middle = 0.5 * (worst.a + worst.b);
        if (middle == worst.a || middle == worst.b) {
            settled.push_back(worst);
            continue;
        }
        const Piece left = kronrodPiece(f, worst.a, middle);
        const Piece right = kronrodPiece(f, middle, worst.b);
        error += left.error + right.error - worst.error;
        magnitude += left.magnitude + right.magnitude - worst.magnitude;
        pieces.push_back(left);
        std::push_heap(pieces.begin(), pieces.end(), byError);
        pieces.push_back(right);
        std::push_heap(pieces.begin(), pieces.end(), byError);
        made += 2;
    }
    // Added up again from the pieces, with the rounding of the running
    // updates left out, and compensated (Neumaier).
    double sum = 0;
    double compensation = 0;
    total.error = 0;
    total.magnitude = 0;
    for (const std::vector<Piece>* list : { &pieces, &settled }) {
        for (const Piece& piece : *list) {
            const double next = sum + piece.value;
            compensation += std::abs(sum) >= std::abs(piece.value) ? (sum - next) + piece.value
                                                                   : (piece.value - next) + sum;
            sum = next;
            total.error += piece.error;
            total.magnitude += piece.magnitude;
        }
    }
    total.value = sum + compensation;
    if (!std::isfinite(total.value))
        total.error = std::numeric_limits<double>::infinity();
    return total;
}

template <typename F> Total regularIntegral(const F& f, double a, double b)
{
    const double breaks[2] = { a, b };
    return regularIntegral(f, breaks, 2);
}

// How near a pole its samples go, in units of the spacing of doubles at
// the pole: there the distance x - pole of a sample is known to a
// hundred-thousandth, and what lies nearer is told by the power the
// function runs off with.
constexpr double NearestReach = 1e5;
// Each block of the integral from a pole ends this part of the way to the
// pole that the one before it ended (three decades, Poles::Approach, as the
// other pole tests read).
constexpr double BlockRatio = Poles::Approach;
// The most blocks; a pole at 0 lets the samples go as near as they like.
constexpr int MostBlocks = 12;

// The integral of f from `pole` over `width` (its sign the direction),
// where f may run off without bound at the pole: the improper integral, the
// limit of the integrals from ever nearer the pole, where there is one.
//
// The distance t from the pole is cut into blocks, each a thousandth of
// the last, every one integrated in ln t, where a power or a logarithm
// running off is smooth. The partial totals after the blocks judge the
// limit as every pole test judges a function: where a block adds at least
// nine tenths of what the one before it added, the same way
// (Poles::runsOff), the totals run off (1/t adds the same each block, 1/t²
// more), and the integral diverges. Otherwise the part the blocks leave, as
// near the pole as no sample is known well, is that of the power the
// function runs off with there, read from its values at the blocks' end.
template <typename F> Total integralFromPole(const F& f, double pole, double width)
{
    Total total;
    const double side = width < 0 ? -1 : 1;
    const double reach = std::abs(width);
    if (!(reach > 0) || !std::isfinite(reach))
        return total;
    const double spacing
        = std::nextafter(std::abs(pole), std::numeric_limits<double>::infinity()) - std::abs(pole);
    const double nearest = std::max(NearestReach * spacing, reach * 1e-36);
    // Full blocks of three decades where they fit, at least three of them
    // (the pole test reads three totals), thinner ones where the pole lies
    // too near a place of the interval for that.
    int blocks = 0;
    double ratio = BlockRatio;
    for (double low = reach * BlockRatio; low >= nearest && blocks < MostBlocks; low *= BlockRatio)
        ++blocks;
    if (blocks < 3) {
        blocks = 3;
        ratio = std::cbrt(nearest / reach);
        // Too near to tell a pole from a steep rise: no value known.
        if (!(ratio < 0.5)) {
            total.error = std::numeric_limits<double>::infinity();
            return total;
        }
    }
    const auto inLogarithm = [&](double u) {
        const double t = std::exp(u);
        return f(pole + side * t) * t;
    };
    // The partial totals, from none (0) on, one more after each block.
    std::vector<double> sums { 0.0 };
    sums.reserve(size_t(blocks) + 1);
    double high = reach;
    double partial = 0;
    double end = reach;
    // The part an end leaves: that of the power A t^-p the function runs
    // off with, read from its values at t, 4t and 16t: t f(t) / (1 - p).
    // Two readings, one step apart, tell how well it is known.
    const auto leftPart = [&](double t, double& uncertainty, bool& runsOff) {
        const double f0 = f(pole + side * t);
        const double f1 = f(pole + side * 4 * t);
        const double f2 = f(pole + side * 16 * t);
        const auto power = [](double nearer, double farther) {
            return nearer != 0 && farther != 0 && (nearer > 0) == (farther > 0)
                ? std::log(nearer / farther) / std::log(4.0)
                : 0.0;
        };
        const double p0 = power(f0, f1);
        const double p1 = power(f1, f2);
        runsOff = p0 >= 1;
        const double near = p0 < 1 ? t * f0 / (1 - p0) : 0.0;
        const double far = p1 < 1 ? t * f0 / (1 - p1) : near;
        uncertainty = std::abs(near - far) + PieceRounding * std::abs(near);
        return near;
    };
    for (int k = 0; k < blocks; ++k) {
        const double low = high * ratio;
        const Total block = regularIntegral(inLogarithm, std::log(low), std::log(high));
        total.error += block.error;
        total.magnitude += block.magnitude;
        partial += side * block.value;
        sums.push_back(partial);
        end = low;
        high = low;
        if (!block.known()) {
            total.error = std::numeric_limits<double>::infinity();
            total.value = partial;
            return total;
        }
        // Early enough: the rest can add nothing to the places shown.
        const size_t last = sums.size() - 1;
        if (k >= 2 && !Poles::runsOff(sums[last - 2], sums[last - 1], sums[last])) {
            double uncertainty = 0;
            bool runsOff = false;
            const double rest = leftPart(end, uncertainty, runsOff);
            if (!runsOff && std::abs(rest) + uncertainty <= AbsoluteTolerance)
                break;
        }
    }
    // Any block adding nine tenths of the one before it or more, the way
    // the totals run off toward the pole: not only the last, since toward
    // some poles the function has no value within a hair of them (tan x is
    // none within 1e-8 of pi/2), where it stops growing.
    for (size_t i = 2; i < sums.size(); ++i) {
        if (Poles::runsOff(sums[i - 2], sums[i - 1], sums[i])) {
            total.diverges = true;
            total.value = partial;
            return total;
        }
    }
    double uncertainty = 0;
    bool runsOff = false;
    const double rest = leftPart(end, uncertainty, runsOff);
    if (runsOff) {
        total.diverges = true;
        total.value = partial;
        return total;
    }
    total.value = partial + side * rest;
    total.error += uncertainty;
    total.magnitude += std::abs(rest);
    if (!std::isfinite(total.value))
        total.error = std::numeric_limits<double>::infinity();
    return total;
}

// The places between the n samples x (rising or falling) where |f| runs
// off without bound, `size` holding |f| there (0 where f has no value):
// appended to `poles` in the samples' order, each once. `magnitude` is |f|
// (0 where f has no value). A pole is looked for where the samples peak
// (searched between the peak's neighbours, and told by runsIntoPole), at
// an end of the samples where they rise toward it, and at the edge of a
// part without values (ln x at 0), where |f| must run off toward it from
// the side with values (Poles::unboundedToward).
template <typename F>
void polesNearSamples(
    const F& magnitude, const double* x, const double* size, int n, std::vector<double>& poles)
{
    if (n < 2)
        return;
    const double span = std::abs(x[n - 1] - x[0]);
    const double tolerance = 1e-12 * span;
    const auto negative = [&magnitude](double u) {
        const double v = magnitude(u);
        return v > 0 ? -v : 0.0;
    };
    // A pole placed within `reach` of `place`: halved down to the spacing
    // of doubles (the search that found it ends at the square root of
    // that, too far from the pole for an integral from it), or the sample
    // without a value within that reach, where the function has none
    // because it is the pole (1/x at 0).
    const auto add = [&](double place, double reach) {
        bool onSample = false;
        for (int k = 0; k < n; ++k) {
            if (!(size[k] > 0) && std::abs(x[k] - place) <= reach) {
                place = x[k];
                onSample = true;
                break;
            }
        }
        if (!onSample && reach > 0) {
            // Of the places where |f| may run off there, the largest.
            double largest = -1;
            for (const double candidate :
                Poles::placesBetween(magnitude, place - reach, place + reach, reach, PoleHalvings)) {
                const double size = magnitude(candidate);
                if (size > largest) {
                    largest = size;
                    place = candidate;
                }
            }
        }
        for (const double known : poles) {
            if (std::abs(known - place) <= 1e-9 * span)
                return;
        }
        poles.push_back(place);
    };
    const auto searchBetween = [&](double a, double b, double start, double startSize) {
        const double low = std::min(a, b);
        const double high = std::max(a, b);
        const BracketedMinimum found = bracketedMinimum(negative, low, high, start, -startSize, tolerance);
        if (runsIntoPole(negative, found, low, high))
            add(found.x, std::max(found.resolution, tolerance));
    };
    // The edge between a sample without a value (or on a root) at `empty`
    // and one with a value at `full`, halved to the spacing of doubles.
    const auto edge = [&](double empty, double full) {
        for (int i = 0; i < 64; ++i) {
            const double middle = 0.5 * (empty + full);
            if (middle == empty || middle == full)
                break;
            (magnitude(middle) > 0 ? full : empty) = middle;
        }
        return full;
    };
    for (int j = 0; j < n; ++j) {
        const double v = size[j];
        if (!(v > 0))
            continue;
        const double before = j > 0 ? size[j - 1] : -1;
        const double after = j + 1 < n ? size[j + 1] : -1;
        const bool peak = v >= before && v >= after && (v > before || v > after);
        if (peak && j > 0 && j + 1 < n) {
            searchBetween(x[j - 1], x[j + 1], x[j], v);
        } else if (peak) {
            // At an end: a pole there, or one just inside, toward which the
            // samples rise.
            const int k = j > 0 ? j - 1 : 1;
            const double inward = x[k] > x[j] ? 1 : -1;
            const double gap = std::abs(x[k] - x[j]);
            if (Poles::unboundedToward(magnitude, x[j], inward, gap)) {
                add(x[j], 0);
            } else {
                const double probe = x[j] + inward * gap * EndProbe;
                const double probeSize = magnitude(probe);
                if (probeSize > v)
                    searchBetween(x[j], x[k], probe, probeSize);
            }
        }
        // Beside a place without a value.
        for (const int k : { j - 1, j + 1 }) {
            if (k < 0 || k >= n || size[k] > 0)
                continue;
            const double place = edge(x[k], x[j]);
            const double inward = x[j] > x[k] ? 1 : -1;
            const double reach = std::max(std::abs(x[j] - place), std::abs(x[j] - x[k]) * 1e-3);
            if (Poles::unboundedToward(magnitude, place, inward, reach))
                add(place, 1e-12 * std::abs(x[j] - x[k]));
        }
    }
}

} // namespace Quadrature
