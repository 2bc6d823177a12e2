// The wide lane of the evaluator (RyPreparedExec::WideValue): postfix
// instructions walked through the value stack in extended precision, whose
// range reaches about 10^±4932, for the samples where a run lost a part to
// the doubles' range on the way to a value that may be a finite number: a
// part that overflowed (cosh x / sinh x and e^x / (1 + e^x) at x = 1000,
// ln(x + √(x² + 1)) at 10^200), one that underflowed beside one that
// overflowed (e^(-x)cosh x at 746, where e^(-x) is 0 and cosh x has no
// double), one that underflowed and is read by a step that fails on it
// (ln(e^x) and e^x / e^x at -800). Not a hot path: a run asks it only
// where a step that looks at a part that may be lost finds it lost (the
// looks are put in by RyPreparedExecWideSteps.cpp before the steps that
// may bring such a part back), never for a part that nothing brings back:
// 1/cosh x at 720 is 0 as a run has it, and e^x past 709.78 has no
// value.

#include "function/RyPreparedExec.h"

#include "core/NumberText.h"
#include "function/PreparedSteps.h"

#include <cmath>
#include <limits>

namespace PreparedSteps
{

using Wide = long double;

// Whether a wide value is a double other than an infinity: a step of a run
// gives it the value it has there.
bool isFiniteDouble(Wide v)
{
    return std::fabs(v) <= std::numeric_limits<double>::max();
}

// Whether a wide value is held by a double to its precision: 0, a normal
// number within the doubles' range, or an infinity (an argument that is
// one). A run's step reads such an argument as the wide lane does; a
// smaller one is 0 or a subnormal number there, a larger one an infinity.
bool isNormalDouble(Wide v)
{
    return v == 0 || std::isinf(v)
        || (std::fabs(v) >= std::numeric_limits<double>::min()
            && std::fabs(v) <= std::numeric_limits<double>::max());
}

// Whether a run's step `code` that gave `real` for a nonzero value may have
// underflowed: its result is 0 or a subnormal number.
bool underflowed(Code code, double real)
{
    return (code == EXP || code == NORMAL) && std::fabs(real) < std::numeric_limits<double>::min();
}

// The function `code` of v in the wide lane: where v is a double to its
// precision and the run's step gives it a finite value that did not
// underflow, that value; otherwise, for the functions whose value or
// argument may lie beyond the doubles, the value in extended precision. A
// function of an argument below the doubles' least normal number that is
// no double (e^-800) is that of the argument itself, not of the 0 a run
// would hold: its sine, tangent and arc sine are its own, its sign is its
// sign, and it has no factorial. The others take the run's
// step of the argument as a double (an infinity beyond the doubles). False
// where there is no value.
bool wideFunction(Code code, Wide v, double d, Wide& value)
{
    double real = 0;
    if (isNormalDouble(v) || std::isnan(v)) {
        if (!realFunction(code, double(v), d, real))
            return false;
        value = real;
        if ((std::isfinite(real) && !underflowed(code, real)) || std::isnan(real))
            return true;
    }
    const bool small = std::fabs(v) < std::numeric_limits<double>::min();
    switch (code) {
    case EXP:
        value = std::exp(v);
        return true;
    case SINH:
        value = std::sinh(v);
        return true;
    case COSH:
        value = std::cosh(v);
        return true;
    case TANH:
        value = std::tanh(v);
        return true;
    case ASINH:
        value = std::asinh(v);
        return true;
    case ACOSH:
        if (!(v >= 1))
            return false;
        value = std::acosh(v);
        return true;
    case LN:
    case LOG:
        if (!(v > 0))
            return false;
        value = code == LN ? std::log(v) : std::log10(v);
        return true;
    case SQRT:
        if (!(v >= 0))
            return false;
        value = std::sqrt(v);
        return true;
    case ABS:
        value = std::fabs(v);
        return true;
    case GINT:
        value = std::floor(v);
        return true;
    case ATAN:
        value = std::atan(v) / d;
        return true;
    case NORMAL:
        value = std::exp(-0.5L * v * v) / 2.5066282746310002L;
        return true;
    default:
        break;
    }
    if (small) {
        switch (code) {
        case SIN:
            value = std::sin(v * d);
            return true;
        case TAN:
            value = std::tan(v * d);
            return true;
        case ASIN:
            value = std::asin(v) / d;
            return true;
        case SGN:
            value = v > 0 ? 1 : -1;
            return true;
        case FACTORIAL:
            return false;
        default:
            break;
        }
    }
    // The run's value of the argument as a double.
    if (!realFunction(code, double(v), d, real))
        return false;
    value = real;
    return true;
}

// a^b in the wide lane: the run's power where both are doubles to their
// precision and it is a finite number that did not underflow; otherwise the
// power in extended precision, of a negative base where the run's power
// of -1 to b has a value, whose sign it gives ((-8)^(1/3) is -2); a power
// of e is its exponential, as in a run. False where there is no value.
bool widePower(Wide a, Wide b, Wide& value)
{
    // Where a run's power has no value only because it overflowed (0.5^x
    // at -1100 is 1/0.5^1100, whose divisor underflowed to 0), the lane
    // reads it below; a power that has none (0 to a negative power, a
    // negative number to a fraction with an even denominator) has none
    // there either.
    if (isNormalDouble(a) && isNormalDouble(b)) {
        double real = 0;
        if (realPower(double(a), double(b), real)) {
            value = real;
            if (std::isfinite(real) && !(a != 0 && std::fabs(real) < std::numeric_limits<double>::min()))
                return true;
        }
    }
    if (std::isnan(a) || std::isnan(b))
        return false;
    if (a == 0) {
        value = 0;
        return b > 0;
    }
    if (a == Wide(RyE)) {
        value = std::exp(b);
        return true;
    }
    if (a > 0 || std::floor(b) == b) {
        value = std::pow(a, b);
        return true;
    }
    double sign = 0;
    if (!realPower(-1, double(b), sign))
        return false;
    value = sign * std::pow(-a, b);
    return true;
}

} // namespace PreparedSteps

double RyPreparedExec::WideValue(const double* registers, double angleFactor) const
{
    const PreparedSteps::Wide value = _wideLaneValue(registers, angleFactor);
    return PreparedSteps::isFiniteDouble(value) ? double(value) : UndefinedNumber;
}

long double RyPreparedExec::RunWide(
    double x, double y, double angleFactor, const RyConstantSet* constants) const
{
    Q_ASSERT(m_state != NotPrepared);
    if (m_undefined)
        return std::numeric_limits<long double>::quiet_NaN();
    // The arguments and the constants where a run holds them.
    double registers[FirstConstantRegister + 6];
    registers[0] = x;
    registers[1] = y;
    if (m_constantsUsed)
        _loadConstants(registers, constants);
    return _wideLaneValue(registers, angleFactor);
}

long double RyPreparedExec::_wideLaneValue(const double* registers, double angleFactor) const
{
    using namespace PreparedSteps;
    struct Lane {
        bool reads(StackRole role) const
        {
            // As the steps were prepared: constants push nothing without a
            // set; i has no real value.
            return role == StackRole::Constant ? withConstants : role != StackRole::ImaginaryUnit;
        }
        bool operand(const StackItem& item, int, Wide& value) const
        {
            switch (item.role) {
            case StackRole::X:
                value = runValue(registers[0]);
                break;
            case StackRole::Y:
                value = runValue(registers[1]);
                break;
            case StackRole::Constant:
                value = runValue(registers[FirstConstantRegister + item.constant]);
                break;
            default:
                value = item.number;
                break;
            }
            return true;
        }
        bool missing(Wide& value) const
        {
            value = 0;
            return true;
        }
        bool none(const RyExec&) const { return true; }
        bool binary(RyOpCode op, Wide a, Wide b, int, int, Wide& value) const
        {
            if (sumDifferenceOrProduct(op, a, b, value))
                return true;
            if (op != OP_DIVIDE)
                return widePower(a, b, value);
            // As divisorAllowed: not 0, nor a value that has none.
            value = a / b;
            return std::fabs(b) > 0;
        }
        bool function(Code code, Wide argument, const Wide*, int, int, Wide& value) const
        {
            return wideFunction(code, argument, angleFactor, value);
        }
        bool finish(const Wide* stack, int depth)
        {
            result = depth > 0 ? stack[depth - 1] : 0;
            return true;
        }
        const double* registers;
        double angleFactor;
        bool withConstants;
        Wide result;
    } lane { registers, angleFactor, m_state == PreparedWithConstants, 0 };
    if (!walkStack<Wide>(m_source, lane) || std::isnan(lane.result))
        return std::numeric_limits<Wide>::quiet_NaN();
    return lane.result;
}
