// The complex lane of the evaluator (RyPreparedExec::RunComplex): postfix
// instructions walked through the value stack in complex arithmetic. Not a
// hot path; a real argument's value comes from the real run's step.

#include "function/RyPreparedExec.h"

#include "core/RyConstant.h"
#include "function/PreparedSteps.h"

#include <cmath>
#include <complex>
#include <limits>

namespace PreparedSteps
{

// The complex lane's value of a function for an argument v, with d the
// angle factor: the real step's value where v is real and that step has one
// (so that a real number has the value it has in a curve), the complex
// function's otherwise. The inverse circular functions, gint, sgn, normal
// and the factorial have real arguments alone. False where there is no
// value.
bool complexFunction(Code code, RyComplex v, double d, RyComplex& value)
{
    if (v.imag() == 0) {
        double real = 0;
        if (realFunction(code, v.real(), d, real)) {
            value = real;
            return std::isfinite(real);
        }
    }
    const RyComplex angle = v * d;
    switch (code) {
    case SIN:
        value = std::sin(angle);
        break;
    case COS:
        value = std::cos(angle);
        break;
    case TAN:
        value = std::tan(angle);
        break;
    case SEC:
    case COSEC: {
        const RyComplex c = code == SEC ? std::cos(angle) : std::sin(angle);
        if (c == RyComplex(0, 0))
            return false;
        value = 1.0 / c;
        break;
    }
    case COT: {
        const RyComplex s = std::sin(angle);
        if (s == RyComplex(0, 0))
            return false;
        value = std::cos(angle) / s;
        break;
    }
    case SINH:
        value = std::sinh(v);
        break;
    case COSH:
        value = std::cosh(v);
        break;
    case TANH:
        value = std::tanh(v);
        break;
    case EXP:
        value = std::exp(v);
        break;
    case LN:
    case LOG:
        if (v == RyComplex(0, 0))
            return false;
        value = code == LN ? std::log(v) : std::log10(v);
        break;
    case SQRT:
        value = std::sqrt(v);
        break;
    case ABS:
        value = std::abs(v);
        break;
    default:
        return false;
    }
    return std::isfinite(value.real()) && std::isfinite(value.imag());
}

// A power by a whole exponent as a product, so that (1 + i)² is 2i exactly
// rather than through the polar form.
RyComplex wholeComplexPower(RyComplex base, long exponent)
{
    const bool inverse = exponent < 0;
    unsigned long e = static_cast<unsigned long>(inverse ? -exponent : exponent);
    RyComplex result(1, 0);
    while (e > 0) {
        if (e & 1)
            result *= base;
        base *= base;
        e >>= 1;
    }
    return inverse ? RyComplex(1, 0) / result : result;
}

// a^b in the complex lane: the real power where a is a positive real
// number and b is real (so that 8^(1/3) is 2); otherwise a whole exponent
// multiplies, 0 to a power with a positive real part is 0, a power of e is
// its exponential (e^(iπ) is -1 to the rounding of π, as in a run), and
// any other power is the principal one ((−8)^(1/3) is 1 + √3i).
bool complexPower(RyComplex a, RyComplex b, RyComplex& value)
{
    if (a == RyComplex(RyE, 0) && b.imag() != 0) {
        value = std::exp(b);
        return std::isfinite(value.real()) && std::isfinite(value.imag());
    }
    if (a.imag() == 0 && b.imag() == 0 && a.real() > 0) {
        double real = 0;
        if (!realPower(a.real(), b.real(), real))
            return false;
        value = real;
        return std::isfinite(real);
    }
    const double whole = std::round(b.real());
    if (b.imag() == 0 && b.real() == whole && std::abs(whole) <= 1024) {
        if (whole < 0 && a == RyComplex(0, 0))
            return false;
        value = wholeComplexPower(a, long(whole));
    } else if (a == RyComplex(0, 0)) {
        if (!(b.real() > 0))
            return false;
        value = 0;
    } else {
        value = std::pow(a, b);
    }
    return std::isfinite(value.real()) && std::isfinite(value.imag());
}

} // namespace PreparedSteps

bool RyPreparedExec::RunComplex(const QVector<RyExec>& execs, RyComplex z, double angleFactor,
    const RyConstantSet* constants, RyComplex& value)
{
    using namespace PreparedSteps;
    struct Lane {
        bool reads(StackRole) const { return true; }
        bool operand(const StackItem& item, int, RyComplex& value) const
        {
            switch (item.role) {
            case StackRole::Y:
                value = z;
                return true;
            case StackRole::Number:
                value = item.number;
                return std::isfinite(item.number);
            case StackRole::ImaginaryUnit:
                value = RyComplex(0, 1);
                return true;
            case StackRole::Constant: {
                const double constant = constants ? runValue(constants->constant(item.constant)->value())
                                                  : std::numeric_limits<double>::quiet_NaN();
                value = constant;
                return std::isfinite(constant);
            }
            default:
                return false; // x has no value here
            }
        }
        bool missing(RyComplex& value) const
        {
            value = 0;
            return true;
        }
        bool none(const RyExec&) const { return false; }
        bool binary(RyOpCode op, RyComplex a, RyComplex b, int, int, RyComplex& value) const
        {
            if (sumDifferenceOrProduct(op, a, b, value))
                return true;
            if (op != OP_DIVIDE)
                return complexPower(a, b, value);
            if (b == RyComplex(0, 0))
                return false;
            value = a / b;
            return true;
        }
        bool function(Code code, RyComplex argument, const RyComplex*, int, int, RyComplex& value) const
        {
            return complexFunction(code, argument, angleFactor, value);
        }
        bool finish(const RyComplex* stack, int depth)
        {
            if (depth != 1)
                return false;
            result = stack[0];
            return std::isfinite(result.real()) && std::isfinite(result.imag());
        }
        RyComplex z;
        double angleFactor;
        const RyConstantSet* constants;
        RyComplex result;
    } lane { z, angleFactor, constants, {} };
    if (!walkStack<RyComplex>(execs, lane))
        return false;
    value = lane.result;
    return true;
}
