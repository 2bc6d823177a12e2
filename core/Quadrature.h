#pragma once

#include "core/BracketedSearch.h"
#include "core/DefinedEdge.h"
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

// The error a total is held to, in parts of its magnitude (the integral of
// |f|, so that a total near 0 of a large f is held to the size of f), and
// the most pieces one regular part is cut into.
constexpr double RelativeTolerance = 2e-15;
constexpr int MostPieces = 1000;
// The rounding of one piece's sum, in parts of its magnitude.
constexpr double PieceRounding = 4 * std::numeric_limits<double>::epsilon();
// Halves of a piece whose errors add up to this part of its error or more,
// yet lie within NoiseLevel of their size, and whose values add up to its
// value within NoiseAgreement, are known as well as the rounding of f's
// values lets them be (a feature not yet followed leaves larger errors).
constexpr double NoiseShrink = 0.99;
constexpr double NoiseLevel = 1e-6;
constexpr double NoiseAgreement = 1e-5;
constexpr int NoiseHalvings = 8;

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
// error is the largest until the error is within RelativeTolerance of the
// total's magnitude (or within `enough`, where the total is a part of a
// larger one that asks no more), or the pieces run out. The breaks are
// where the caller knows f to change (its samples), so that no narrow
// feature lies between the first nodes unseen.
template <typename F>
Total regularIntegral(
    const F& f, const double* breaks, int count, double enough = 0, double relative = RelativeTolerance)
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
    int noisy = 0;
    while (!pieces.empty() && std::isfinite(error) && error > std::max(enough, relative * magnitude)
        && made < MostPieces) {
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
        made += 2;
        // Halves known to NoiseLevel of their size, whose sum is the
        // whole's, but no better known: the rules differ by the rounding of
        // f's values there, which halving again does not lessen. They keep
        // their error and leave the heap; after NoiseHalvings such, the
        // total is as well known as the rounding lets it be.
        const double sum = left.value + right.value;
        const double halvesError = left.error + right.error;
        if (halvesError >= NoiseShrink * worst.error
            && halvesError <= NoiseLevel * (left.magnitude + right.magnitude)
            && std::abs(sum - worst.value) <= NoiseAgreement * std::abs(sum)) {
            settled.push_back(left);
            settled.push_back(right);
            if (++noisy >= NoiseHalvings)
                break;
            continue;
        }
        pieces.push_back(left);
        std::push_heap(pieces.begin(), pieces.end(), byError);
        pieces.push_back(right);
        std::push_heap(pieces.begin(), pieces.end(), byError);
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

template <typename F>
Total regularIntegral(const F& f, double a, double b, double enough = 0, double relative = RelativeTolerance)
{
    const double breaks[2] = { a, b };
    return regularIntegral(f, breaks, 2, enough, relative);
}

// The integral of a model of f toward a pole beyond its last reading, in
// parts of that reading (powerTail), its error, and (where asked) the
// derivatives of its log by the rate and by the power.
struct PartOfModel {
    double value = 0;
    double error = 0;
    double rateSlope = 0;
    double powerSlope = 0;
};

// The integral over s from 0 to infinity of e^(-rate s) (1 + s)^power,
// for rate >= 0: infinite where it diverges (rate 0 and power -1 or more).
// Computed by the double-exponential rule of Boost.Math (exp_sinh), with
// its error estimate; with `slopes`, also the derivatives of its log.
PartOfModel powerTail(double rate, double power, bool slopes = false);

// How near a pole its samples go, in units of the spacing of doubles at
// the pole: there the distance x - pole of a sample is known to a
// hundred-thousandth (the place of the pole itself to the spacing).
constexpr double NearestReach = 1e5;
// How near a pole at 0 its samples go, in parts of the width integrated:
// the doubles go on much nearer, but f at such places may have no number
// (1/x² has none below 1e-154); far enough for a logarithm's tail
// (1/(x ln²x) leaves 1/645 of its integral nearer).
constexpr double DeepestReach = 1e-280;
// The first blocks of the integral from a pole are three decades of the
// distance wide (Poles::Approach, as the other pole tests read), the later
// ones half their distance in ln t, so that a logarithm's factor, which
// changes with ln t, changes by as much from block to block.
constexpr double FirstBlocks = 6.907755278982137; // ln 1000
constexpr double BlockGrowth = 0.5;

// The fewest blocks: each is read at three places, which give a model of
// the function beyond it, and three models are judged together.
constexpr int FewestBlocks = 4, ReadingsPerBlock = 3;

// The model of f toward a pole, in u = ln t (t the distance), is
// g(u) = f t = A e^(rate u) |u|^power: rate = 1 - p for a power t^-p, and
// power that of a logarithm's factor. A rate that changes f t by less than
// this part over the distance from u = 0 to the readings is no rate (the
// log of the model then decides), nor a power this near -1.
constexpr double FlatRate = 1e-6, FlatPower = 1e-6;

// The model error, the difference of the two models' parts beyond the
// readings, at which the blocks stop: well within the places shown.
constexpr double ModelTolerance = 1e-12;

// The model of f t toward a pole through three readings in u = ln t, the
// deepest first: its value there, and its rate and power, or with no rate
// (`flat`) the power through the two deepest. Not usable where a reading
// has no value, 0, or the sign of another, or lies at u >= 0 (the log of
// |u| there tells nothing).
struct PoleModel {
    bool usable = false;
    double at = 0;
    double value = 0;
    double rate = 0;
    double power = 0;

    // The model's value at u.
    double valueAt(double u) const { return value * std::exp(rate * (u - at) + power * std::log(u / at)); }
};

inline PoleModel fitPoleModel(const double* u, const double* g, bool flat)
{
    PoleModel model;
    double l[3];
    double w[3];
    for (int i = 0; i < 3; ++i) {
        if (!(u[i] < 0) || !std::isfinite(g[i]) || g[i] == 0 || (g[i] > 0) != (g[0] > 0))
            return model;
        l[i] = std::log(std::abs(g[i]));
        w[i] = std::log(-u[i]);
    }
    model.at = u[0];
    model.value = g[0];
    if (flat) {
        model.power = (l[1] - l[0]) / (w[1] - w[0]);
    } else {
        const double du1 = u[1] - u[0];
        const double du2 = u[2] - u[0];
        const double dw1 = w[1] - w[0];
        const double dw2 = w[2] - w[0];
        const double dl1 = l[1] - l[0];
        const double dl2 = l[2] - l[0];
        const double determinant = du1 * dw2 - du2 * dw1;
        model.rate = (dl1 * dw2 - dl2 * dw1) / determinant;
        model.power = (du1 * dl2 - du2 * dl1) / determinant;
    }
    model.usable = std::isfinite(model.rate) && std::isfinite(model.power);
    return model;
}

// The relative rounding of a reading of f t: f's own, and the log of it.
constexpr double ReadingRounding = 8 * std::numeric_limits<double>::epsilon();

// The order m of a sequence converging as |u|^-m, from its last two
// differences, `last` between terms at |u| apart by `lastRatio` and
// `before` between terms apart by `beforeRatio`: 0 where they do not
// shrink as any such sequence's do.
inline double convergenceOrder(double last, double before, double lastRatio, double beforeRatio)
{
    if (!(before > 0) || !(lastRatio > 1) || !(beforeRatio > 1))
        return 0;
    const double shrink = last / before;
    // last / before = (r1^m - 1) / (r1^m (r2^m - 1)), falling from
    // ln r1 / ln r2 at m = 0 toward 0.
    const auto ratioAt = [&](double m) {
        return -std::expm1(-m * std::log(lastRatio)) / std::expm1(m * std::log(beforeRatio));
    };
    if (!(shrink < std::log(lastRatio) / std::log(beforeRatio)))
        return 0;
    double low = 0;
    double high = 64;
    if (shrink <= ratioAt(high))
        return high;
    for (int i = 0; i < 60; ++i) {
        const double m = (low + high) / 2;
        (ratioAt(m) > shrink ? low : high) = m;
    }
    return low;
}

// The relative change of a tail of the model through readings at u0 (the
// deepest), u1 and u2 that the readings' rounding can make: through the
// rate and power fitted (without a rate where `flat`), carried by the
// slopes of `part` at `depth`.
inline double readingsRounding(
    const PartOfModel& part, double u0, double u1, double u2, double depth, bool flat)
{
    const double w0 = std::log(-u0);
    const double w1 = std::log(-u1);
    const double w2 = std::log(-u2);
    const double byRate = depth * part.rateSlope;
    const double byPower = part.powerSlope;
    double c1 = 0;
    double c2 = 0;
    if (flat) {
        c1 = byPower / (w1 - w0);
    } else {
        const double du1 = u1 - u0;
        const double du2 = u2 - u0;
        const double dw1 = w1 - w0;
        const double dw2 = w2 - w0;
        const double determinant = du1 * dw2 - du2 * dw1;
        c1 = (byRate * dw2 - byPower * du2) / determinant;
        c2 = (byPower * du1 - byRate * dw1) / determinant;
    }
    return ReadingRounding * (std::abs(1 - c1 - c2) + std::abs(c1) + std::abs(c2));
}

// What the models say of the integral of f t over u below the blocks: it
// diverges, or it has `tail`, known to `error`.
struct PoleJudgement {
    bool usable = false;
    bool diverges = false;
    double tail = 0;
    double error = 0;
};

// The judgement of the integral below `end`, where the blocks end, from
// the models through the readings of the last three blocks (placed[j] in
// u, read[j] of f t, j up to k, three a block, the deepest last): the
// deeper (of the last block), the nearer and the farther.
// - The rate: the one the three models' rates tend to (as a sequence
//   converging as |u|^-m, m from their differences), or the deeper's where
//   they do not converge so. It counts as none where it lies within
//   FlatRate, or within twice what it may still drift by and no larger than
//   a logarithm's factor could make of it (a logarithm of a multiple of t,
//   ln(2t) = ln t + ln 2, reads as a rate that shrinks with |u|). The power
//   counts as -1 where it lies within what the two deepest models' powers
//   differ by over (ratio - 1) / 2, ratio how much deeper the deeper's
//   readings lie in |u|.
// - The integral diverges where the rate is below 0, or where there is
//   none and the power is -1 or more.
// - Otherwise the deeper model's part below `end` is the tail. Its error is
//   that of the last of the three models' parts read as a sequence
//   converging as |u|^-m (the last difference over ratio^(m/2) - 1), at
//   most that of one converging as 1/|u|; with a rate counted as none only
//   for its drift, what the rate would change; the readings' own rounding
//   carried through the fit; and the error of the model's integral.
inline PoleJudgement judgeBeyondReadings(const double* placed, const double* read, int k, double end)
{
    PoleJudgement judgement;
    // The model of the block whose deepest reading is j, deepest first.
    const auto modelAt = [&](int j, bool flat) {
        const double u[3] = { placed[j], placed[j - 1], placed[j - 2] };
        const double g[3] = { read[j], read[j - 1], read[j - 2] };
        return fitPoleModel(u, g, flat);
    };
    const int nearerAt = k - ReadingsPerBlock;
    const int fartherAt = k - 2 * ReadingsPerBlock;
    PoleModel deeper = modelAt(k, false);
    PoleModel nearer = modelAt(nearerAt, false);
    if (!deeper.usable || !nearer.usable)
        return judgement;
    const double depth = -end;
    const double ratio = placed[k] / placed[nearerAt];
    const double drift = 2 / (ratio - 1);
    // Where the three models' rates converge, the rate they tend to, and
    // how far it may lie from it.
    double rate = deeper.rate;
    double doubt = drift * std::abs(deeper.rate - nearer.rate);
    PoleModel farther = modelAt(fartherAt, false);
    const double ratioBefore = placed[nearerAt] / placed[fartherAt];
    if (farther.usable) {
        const double lastStep = deeper.rate - nearer.rate;
        const double stepBefore = nearer.rate - farther.rate;
        const double order = lastStep * stepBefore > 0
            ? convergenceOrder(std::abs(lastStep), std::abs(stepBefore), ratio, ratioBefore)
            : 0.0;
        if (order > 0) {
            const double rest = lastStep / std::expm1(order * std::log(ratio));
            rate += rest;
            doubt = 2 * std::abs(rest);
        }
    }
    // A logarithm's factor with its shift (power times ln|u - shift|) seen
    // as a rate makes one of at most power / |u|: a larger rate is one.
    const bool flat
        = std::abs(rate) <= std::max(FlatRate / depth, std::min(doubt, std::abs(deeper.power) / depth));
    if (flat)
        farther = modelAt(fartherAt, true);
    // A rate counted as none only for how it drifts may yet be one: where
    // it would leave the integral converging, the part it gives counts in
    // the error.
    const PoleModel withRate = deeper;
    const bool unclear = flat && withRate.rate > FlatRate / depth;
    if (flat) {
        deeper = modelAt(k, true);
        nearer = modelAt(nearerAt, true);
    }
    if (!deeper.usable || !nearer.usable)
        return judgement;
    judgement.usable = true;
    if ((!flat && rate < 0)
        || (flat
            && deeper.power >= -1 - std::max(FlatPower, drift * std::abs(deeper.power - nearer.power)))) {
        judgement.diverges = true;
        return judgement;
    }
    // With v = -u = depth (1 + s) below `end`: the model's value there,
    // times depth, times the integral of e^(-rate depth s) (1 + s)^power.
    double quadratureError = 0;
    const auto tailOf = [&](const PoleModel& model, PartOfModel& part) {
        part = powerTail(model.rate * depth, model.power, &model == &deeper);
        const double scale = model.valueAt(end) * depth;
        quadratureError += std::abs(scale) * part.error;
        return scale * part.value;
    };
    PartOfModel deeperPart;
    PartOfModel otherPart;
    judgement.tail = tailOf(deeper, deeperPart);
    const double nearerTail = tailOf(nearer, otherPart);
    const double last = std::abs(judgement.tail - nearerTail);
    // As a sequence converging as 1/|u|, and as one converging as fast as
    // the last two differences show (its order m from their ratio, halved:
    // the error of the last term is the last difference over
    // ratio^m - 1), whichever is less.
    double error = last * std::max(1.0, 1 / (ratio - 1));
    if (farther.usable) {
        const double before = std::abs(nearerTail - tailOf(farther, otherPart));
        const double order = convergenceOrder(last, before, ratio, ratioBefore);
        if (order > 0)
            error = std::min(error, last / std::expm1(order / 2 * std::log(ratio)));
    }
    if (unclear)
        error += std::abs(judgement.tail - tailOf(withRate, otherPart));
    // The readings' own rounding, carried through the fit to the tail.
    error += std::abs(judgement.tail)
        * readingsRounding(deeperPart, placed[k], placed[k - 1], placed[k - 2], depth, flat);
    judgement.error = error + quadratureError;
    if (!std::isfinite(judgement.tail) || !std::isfinite(judgement.error))
        judgement.usable = false;
    return judgement;
}

// The integral of f from `pole` over `width` (its sign the direction),
// where f may run off without bound at the pole: the improper integral, the
// limit of the integrals from ever nearer the pole, where there is one.
//
// The distance t from the pole is cut into blocks (FirstBlocks, then
// BlockGrowth), integrated in u = ln t, where a power or a logarithm
// running off is smooth, down to where no sample is known well (or to the
// last place with a value, where f has none that near). Beyond the blocks
// f t is modelled as A e^(rate u) |u|^power, which holds powers t^-p,
// logarithms and their products (1/(t ln²t), t^-0.99, ln t), from three
// readings of f in every block: from the third block on,
// judgeBeyondReadings tells whether the integral diverges, or gives the
// model's part beyond the blocks and its error. The total is the one with
// the least error of those judged (deeper, the model holds better, but the
// places read are known less well), the blocks stopping where the model
// error is within ModelTolerance of the total, or at the deepest place;
// it is not known where no model could be judged.
template <typename F> Total integralFromPole(const F& f, double pole, double width)
{
    Total total;
    const double side = width < 0 ? -1 : 1;
    const double reach = std::abs(width);
    if (!(reach > 0) || !std::isfinite(reach))
        return total;
    const double spacing
        = std::nextafter(std::abs(pole), std::numeric_limits<double>::infinity()) - std::abs(pole);
    // f t at u, read where f is read: t is the distance of that place from
    // the pole, exact where it is no more than the pole's size.
    const auto inLogarithm = [&](double u) {
        const double x = pole + side * std::exp(u);
        return f(x) * (side * (x - pole));
    };
    const auto readingAt = [&](double u, double& placed) {
        const double x = pole + side * std::exp(u);
        const double t = side * (x - pole);
        placed = std::log(t);
        return f(x) * t;
    };
    const auto unknown = [&total]() {
        total.error = std::numeric_limits<double>::infinity();
        return total;
    };
    const double top = std::log(reach);
    double bottom = std::log(std::max(NearestReach * spacing, reach * DeepestReach));
    // Too near another place of the interval to tell a pole from a steep
    // rise: each block must at least halve the distance.
    if (!(top - bottom >= FewestBlocks * std::log(2.0)))
        return unknown();
    // Where f has no value that near the pole (the evaluator gives tan x
    // none within 1e-8 of pi/2), the blocks end at the last place it has
    // one, and the readings there.
    const auto readable = [&](double u) {
        const double g = inLogarithm(u);
        return std::isfinite(g) && g != 0;
    };
    if (!readable(bottom)) {
        double with = bottom;
        while (with < top && !readable(with))
            with += FirstBlocks;
        // No value anywhere toward the pole on this side (ln x below 0):
        // nothing runs off here, and what there is counts as it is.
        if (!(with < top)) {
            Total part = regularIntegral(inLogarithm, bottom, top);
            part.value *= side;
            return part;
        }
        double without = std::max(bottom, with - FirstBlocks);
        DefinedEdge::halve(readable, with, without, PoleHalvings);
        bottom = with;
        if (!(top - bottom >= FewestBlocks * std::log(2.0)))
            return unknown();
    }
    // Thinner blocks where the room is short of FewestBlocks full ones.
    const double fewestWidth = std::min(FirstBlocks, (top - bottom) / FewestBlocks);

    // The readings (where t is read, in ln t, and f t there), from the far
    // side toward the pole.
    constexpr int MostReadings = 32 * ReadingsPerBlock;
    double placed[MostReadings];
    double read[MostReadings];
    int readings = 0;
    double sum = 0;
    double high = top;
    // What the places read lying off the ones asked for (by up to half the
    // spacing of doubles, relative to t) moves the blocks' totals by, at
    // most: f t changes by its log's slope times that, and the slope and
    // size of f t over a block are those of the exponential through the
    // readings at its ends (twice that, for a curve between them).
    double offPlaces = 0;
    double above = inLogarithm(top);
    // The total with the least error of those the judgements after each
    // block give: deeper, the model is nearer the function, but the
    // places read are known less well.
    Total best;
    best.error = std::numeric_limits<double>::infinity();
    bool diverges = false;
    while (high > bottom && readings + ReadingsPerBlock <= MostReadings) {
        const double width
            = fewestWidth < FirstBlocks ? fewestWidth : std::max(FirstBlocks, -BlockGrowth * high);
        double low = high - width;
        if (low - bottom < 0.5 * fewestWidth)
            low = bottom;
        // No finer than the places can be read there.
        const double readable = spacing / std::exp(low);
        const Total block = regularIntegral(inLogarithm, low, high, RelativeTolerance * total.magnitude,
            std::max(RelativeTolerance, readable));
        if (!block.known())
            break;
        sum += block.value;
        total.error += block.error;
        total.magnitude += block.magnitude;
        // Three readings a block, the last at its lower end, so that the
        // deepest model lies as near the pole as can be.
        for (int j = ReadingsPerBlock - 1; j > 0; --j, ++readings)
            read[readings] = readingAt(low + (high - low) * j / ReadingsPerBlock, placed[readings]);
        read[readings] = readingAt(low, placed[readings]);
        const double below = read[readings];
        if (std::isfinite(above) && std::isfinite(below) && above != 0 && below != 0
            && (above > 0) == (below > 0)) {
            const double slope = std::log(above / below) / (high - low);
            const double overBlock
                = slope == 1 ? high - low : std::expm1((slope - 1) * (high - low)) / (slope - 1);
            offPlaces += 2 * std::abs(slope) * std::abs(below) * readable / 2 * overBlock;
        } else {
            offPlaces += block.magnitude * readable / 2;
        }
        above = below;
        high = low;
        const int k = readings++;
        if (k < 3 * ReadingsPerBlock - 1)
            continue;
        const PoleJudgement judgement = judgeBeyondReadings(placed, read, k, low);
        if (!judgement.usable)
            continue;
        if (judgement.diverges) {
            diverges = true;
            break;
        }
        const double error
            = total.error + judgement.error + offPlaces + PieceRounding * std::abs(judgement.tail);
        if (error < best.error) {
            best.value = side * (sum + judgement.tail);
            best.error = error;
            best.magnitude = total.magnitude + std::abs(judgement.tail);
        }
        if (judgement.error <= ModelTolerance * (total.magnitude + std::abs(judgement.tail)))
            break;
    }
    if (diverges) {
        total.diverges = true;
        total.value = side * sum;
        return total;
    }
    if (!std::isfinite(best.error))
        return unknown();
    return best;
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
    const double sampleSpacing = span / (n - 1);
    const double tolerance = 1e-12 * span;
    // |f| where it has a value and is not 0, for the pole header's test of
    // a value.
    const auto valued = [&magnitude](double u) {
        const double v = magnitude(u);
        return v > 0 ? v : UndefinedNumber;
    };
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
        // At the edge of a stretch without a value so narrow that it holds
        // the pole (the evaluator gives tan and cot none within 1e-8 of
        // theirs), the pole lies about it, as the pole header places it.
        if (!onSample && HasValue(valued(place))) {
            for (const double side : { -1.0, 1.0 }) {
                const double beyond = place + side * tolerance;
                if (!HasValue(valued(beyond))) {
                    place = Poles::poleBesideStretch(valued, place, beyond, sampleSpacing);
                    break;
                }
            }
        }
        for (const double known : poles) {
            if (Poles::samePole(known, place, sampleSpacing))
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
        DefinedEdge::halve([&magnitude](double u) { return magnitude(u) > 0; }, full, empty, PoleHalvings);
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
