#include "core/Quadrature.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/quadrature/exp_sinh.hpp>

#include <cmath>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Quadrature
{

namespace
{

    // Failures come back as a value that is no number, never as an exception.
    using NoThrow = boost::math::policies::policy<
        boost::math::policies::domain_error<boost::math::policies::ignore_error>,
        boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
        boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;

    // Clears the upper halves of the vector registers where the processor has
// them. Code elsewhere in the process (in the libraries that paint) can
// leave them dirty, and then every call of the library's exp and log1p,
// which the integrals below make hundreds of times, runs many times slower
// on some processors (a penalty for mixing the two kinds of instructions).
#if defined(__x86_64__) || defined(__i386__)
    __attribute__((target("avx"))) void clearUpperVectors()
    {
        _mm256_zeroupper();
    }

    void beforeLibraryMath()
    {
        static const bool avx = __builtin_cpu_supports("avx");
        if (avx)
            clearUpperVectors();
    }
#else
    void beforeLibraryMath() { }
#endif

    // The relative error asked of the integral of the model.
    constexpr double ModelQuadratureTolerance = 1e-13;

} // namespace

PartOfModel powerTail(double rate, double power, bool slopes)
{
    PartOfModel part;
    const double infinity = std::numeric_limits<double>::infinity();
    if (!(rate >= 0) || !std::isfinite(rate) || !std::isfinite(power)) {
        part.value = part.error = infinity;
        return part;
    }
    if (rate == 0) {
        if (power < -1) {
            part.value = 1 / (-power - 1);
            part.powerSlope = 1 / (-power - 1);
        } else {
            part.value = part.error = infinity;
        }
        return part;
    }
    // exp_sinh reads s over (0, ∞), where the integrands fall at least as
    // e^(-rate s). Its tables are made once; integrate() only reads them
    // (the header of Boost 1.74 leaves it without its const).
    static boost::math::quadrature::exp_sinh<double, NoThrow> integrator;
    const auto integral = [&](const auto& integrand, double& error) {
        beforeLibraryMath();
        double size = 0;
        const double value
            = integrator.integrate(integrand, 0.0, infinity, ModelQuadratureTolerance, &error, &size);
        error += Noise::ofSum(size);
        return value;
    };
    const auto weight = [rate, power](double s) { return std::exp(power * std::log1p(s) - rate * s); };
    part.value = integral(weight, part.error);
    if (slopes && std::isfinite(part.value) && part.value > 0) {
        // d/d rate and d/d power of the log of the integral: the means of
        // -s and of ln(1 + s) under the weight.
        double unused = 0;
        part.rateSlope = -integral([&](double s) { return s * weight(s); }, unused) / part.value;
        part.powerSlope = integral([&](double s) { return std::log1p(s) * weight(s); }, unused) / part.value;
    }
    if (!std::isfinite(part.value) || !std::isfinite(part.error))
        part.value = part.error = infinity;
    return part;
}

namespace
{

    // The model of f t toward a pole through three readings in u = ln t,
    // the deepest first: its value there, and its rate and power, or with no
    // rate (`flat`) the power through the two deepest. Not usable where a
    // reading has no value, 0, or the sign of another, or lies at u >= 0
    // (the log of |u| there tells nothing).
    struct PoleModel {
        bool usable = false;
        double at = 0;
        double value = 0;
        double rate = 0;
        double power = 0;

        // The model's value at u.
        double valueAt(double u) const
        {
            return value * std::exp(rate * (u - at) + power * std::log(u / at));
        }
    };

    PoleModel fitPoleModel(const double* u, const double* g, bool flat)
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

    // The model of the block whose deepest reading is j.
    PoleModel modelAt(const PoleReadings& readings, int j, bool flat)
    {
        const double u[3] = { readings.placed[j], readings.placed[j - 1], readings.placed[j - 2] };
        const double g[3] = { readings.read[j], readings.read[j - 1], readings.read[j - 2] };
        return fitPoleModel(u, g, flat);
    }

    // The order m of a sequence converging as |u|^-m, from its last two
    // differences, `last` between terms at |u| apart by `lastRatio` and
    // `before` between terms apart by `beforeRatio`: 0 where they do not
    // shrink as any such sequence's do.
    double convergenceOrder(double last, double before, double lastRatio, double beforeRatio)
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

    // The relative change of a tail of the model through readings at u0
    // (the deepest), u1 and u2 that the readings' rounding can make: through
    // the rate and power fitted (without a rate where `flat`), carried by
    // the slopes of `part` at `depth`.
    double readingsRounding(const PartOfModel& part, double u0, double u1, double u2, double depth, bool flat)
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

    // The rate the three models' rates tend to (as a sequence converging as
    // |u|^-m, m from their differences), or the deeper's where they do not
    // converge so, and how far it may lie from it (`doubt`). `ratio` and
    // `ratioBefore`: how much deeper the deeper's readings lie in |u| than
    // the nearer's, and the nearer's than the farther's.
    struct LimitRate {
        double rate = 0;
        double doubt = 0;
    };

    LimitRate limitRate(const PoleModel& deeper, const PoleModel& nearer, const PoleModel& farther,
        double ratio, double ratioBefore)
    {
        const double drift = 2 / (ratio - 1);
        LimitRate limit { deeper.rate, drift * std::abs(deeper.rate - nearer.rate) };
        if (!farther.usable)
            return limit;
        const double lastStep = deeper.rate - nearer.rate;
        const double stepBefore = nearer.rate - farther.rate;
        const double order = lastStep * stepBefore > 0
            ? convergenceOrder(std::abs(lastStep), std::abs(stepBefore), ratio, ratioBefore)
            : 0.0;
        if (order > 0) {
            const double rest = lastStep / std::expm1(order * std::log(ratio));
            limit.rate += rest;
            limit.doubt = 2 * std::abs(rest);
        }
        return limit;
    }

    // The error of the last of three tails (the deeper model's, the
    // nearer's, and the farther's where known) read as a sequence: as one
    // converging as 1/|u|, and as one converging as fast as the last two
    // differences show (its order m from their ratio, halved: the error of
    // the last term is the last difference over ratio^m - 1), whichever is
    // less.
    double sequenceError(
        double tail, double nearerTail, const double* fartherTail, double ratio, double ratioBefore)
    {
        const double last = std::abs(tail - nearerTail);
        double error = last * std::max(1.0, 1 / (ratio - 1));
        if (fartherTail) {
            const double before = std::abs(nearerTail - *fartherTail);
            const double order = convergenceOrder(last, before, ratio, ratioBefore);
            if (order > 0)
                error = std::min(error, last / std::expm1(order / 2 * std::log(ratio)));
        }
        return error;
    }

} // namespace

namespace
{

    // A judgement with the model its tail came from (the deeper's), and
    // whether that model has no rate.
    struct ModelsJudgement {
        PoleJudgement judgement;
        PoleModel deeper;
        bool flat = false;
        // The deepest block, where the model was fitted: its ends.
        double end = 0;
        double blockTop = 0;
    };

    // The judgement of the integral below the blocks from the models through
    // the readings of the last three blocks: the deeper (of the last block),
    // the nearer and the farther.
    // - The rate: limitRate's. It counts as none where it lies within
    //   FlatRate, or within twice what it may still drift by and no larger
    //   than a logarithm's factor could make of it (a logarithm of a multiple
    //   of t, ln(2t) = ln t + ln 2, reads as a rate that shrinks with |u|).
    //   The power counts as -1 where it lies within what the two deepest
    //   models' powers differ by over (ratio - 1) / 2, ratio how much deeper
    //   the deeper's readings lie in |u|.
    // - The integral diverges where the rate is below 0, or where there is
    //   none and the power is -1 or more.
    // - Otherwise the deeper model's part below the end is the tail. Its
    //   error is sequenceError's; with a rate counted as none only for its
    //   drift, what the rate would change; the readings' own rounding
    //   carried through the fit; and the error of the model's integral.
    ModelsJudgement judgeModels(const PoleReadings& readings)
    {
        ModelsJudgement result;
        result.end = readings.end;
        result.blockTop = readings.blockTop;
        PoleJudgement& judgement = result.judgement;
        const int k = readings.last;
        const double* placed = readings.placed;
        const int nearerAt = k - ReadingsPerBlock;
        const int fartherAt = k - 2 * ReadingsPerBlock;
        PoleModel deeper = modelAt(readings, k, false);
        PoleModel nearer = modelAt(readings, nearerAt, false);
        if (!deeper.usable || !nearer.usable)
            return result;
        const double end = readings.end;
        const double depth = -end;
        const double ratio = placed[k] / placed[nearerAt];
        const double ratioBefore = placed[nearerAt] / placed[fartherAt];
        const double drift = 2 / (ratio - 1);
        PoleModel farther = modelAt(readings, fartherAt, false);
        const LimitRate limit = limitRate(deeper, nearer, farther, ratio, ratioBefore);
        // A logarithm's factor with its shift (power times ln|u - shift|)
        // seen as a rate makes one of at most power / |u|: a larger rate is
        // one.
        const bool flat = std::abs(limit.rate)
            <= std::max(FlatRate / depth, std::min(limit.doubt, std::abs(deeper.power) / depth));
        result.flat = flat;
        if (flat)
            farther = modelAt(readings, fartherAt, true);
        // A rate counted as none only for how it drifts may yet be one:
        // where it would leave the integral converging, the part it gives
        // counts in the error.
        const PoleModel withRate = deeper;
        const bool unclear = flat && withRate.rate > FlatRate / depth;
        if (flat) {
            deeper = modelAt(readings, k, true);
            nearer = modelAt(readings, nearerAt, true);
        }
        if (!deeper.usable || !nearer.usable)
            return result;
        result.deeper = deeper;
        judgement.usable = true;
        if ((!flat && limit.rate < 0)
            || (flat
                && deeper.power >= -1 - std::max(FlatPower, drift * std::abs(deeper.power - nearer.power)))) {
            judgement.diverges = true;
            return result;
        }
        // With v = -u = depth (1 + s) below the end: the model's value
        // there, times depth, times the integral of
        // e^(-rate depth s) (1 + s)^power.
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
        double fartherTail = 0;
        if (farther.usable)
            fartherTail = tailOf(farther, otherPart);
        double error = sequenceError(
            judgement.tail, nearerTail, farther.usable ? &fartherTail : nullptr, ratio, ratioBefore);
        if (unclear)
            error += std::abs(judgement.tail - tailOf(withRate, otherPart));
        // The readings' own rounding, carried through the fit to the tail.
        error += std::abs(judgement.tail) * readings.rounding / ReadingRounding
            * readingsRounding(deeperPart, placed[k], placed[k - 1], placed[k - 2], depth, flat);
        judgement.error = error + quadratureError;
        if (!std::isfinite(judgement.tail) || !std::isfinite(judgement.error))
            judgement.usable = false;
        return result;
    }

    // The same readings one logarithm deeper: at v = -ln|u| (below 0 where
    // |u| > 1), where the integral of g du is that of g |u| dv. A model
    // A e^(rate v) |v|^power there is A |u|^-rate (ln|u|)^power in u: the
    // flat models of u with a logarithm's logarithm beside (1/(t |ln t|
    // ln²|ln t|), whose power in u tends to -1 as slowly as 2 / ln|u|).
    // Not usable where a reading lies within 1 of u = 0.
    ModelsJudgement judgeOneLogarithmDeeper(const PoleReadings& readings)
    {
        constexpr int Used = 3 * ReadingsPerBlock;
        double placed[Used];
        double read[Used];
        const int first = readings.last - Used + 1;
        const auto deeper = [](double u) { return -std::log(-u); };
        for (int j = 0; j < Used; ++j) {
            const double u = readings.placed[first + j];
            if (!(u < -1))
                return ModelsJudgement();
            placed[j] = deeper(u);
            read[j] = readings.read[first + j] * -u;
        }
        if (!(readings.blockTop < -1))
            return ModelsJudgement();
        PoleReadings inDeeper = readings;
        inDeeper.placed = placed;
        inDeeper.read = read;
        inDeeper.last = Used - 1;
        inDeeper.end = deeper(readings.end);
        inDeeper.blockTop = deeper(readings.blockTop);
        // |u| carries the rounding of u, which is no more than that of t.
        inDeeper.rounding = readings.rounding + ReadingRounding;
        return judgeModels(inDeeper);
    }

    // How far the model's integral over the deepest block lies off the
    // integral of f t there, in parts of the latter.
    double missOverBlock(const ModelsJudgement& judged, double blockIntegral)
    {
        const PoleModel& model = judged.deeper;
        const Total byModel
            = regularIntegral([&model](double u) { return model.valueAt(u); }, judged.end, judged.blockTop);
        return (std::abs(byModel.value - blockIntegral) + byModel.error) / std::abs(blockIntegral);
    }

} // namespace

bool shrinksTowardPole(const double* u, const double* size)
{
    const PoleModel model = fitPoleModel(u, size, false);
    if (!model.usable)
        return false;
    if (std::abs(model.rate) > FlatRate / -u[0])
        return model.rate > 0;
    const PoleModel flat = fitPoleModel(u, size, true);
    return flat.usable && flat.power < -FlatPower;
}

PoleJudgement judgeBeyondReadings(const PoleReadings& readings)
{
    ModelsJudgement judged = judgeModels(readings);
    if (judged.flat) {
        const ModelsJudgement deeper = judgeOneLogarithmDeeper(readings);
        const PoleJudgement& inU = judged.judgement;
        const PoleJudgement& inV = deeper.judgement;
        if (inV.usable && (!inU.usable || inU.diverges || inV.diverges || inV.error < inU.error))
            judged = deeper;
    }
    PoleJudgement judgement = judged.judgement;
    if (!judgement.usable)
        return judgement;
    // The model decides only where it gives back what f t itself integrates
    // to over the block its deepest readings lie in; how far it lies off
    // there, it may lie off below.
    const double miss = missOverBlock(judged, readings.blockIntegral);
    if (!(miss <= ModelMiss))
        return PoleJudgement();
    judgement.error += miss * std::abs(judgement.tail);
    return judgement;
}

} // namespace Quadrature
