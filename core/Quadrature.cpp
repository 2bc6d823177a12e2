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
        error += PieceRounding * size;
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

} // namespace Quadrature
