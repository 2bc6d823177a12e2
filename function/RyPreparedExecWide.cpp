// The wide lane of the evaluator (RyPreparedExec::_wideValue): postfix
// instructions walked through the value stack in extended precision, whose
// range reaches about 10^±4932, for the samples whose steps overflowed a
// double on the way to a value that may be a finite number (cosh x / sinh x
// and e^x / (1 + e^x) at x = 1000, 1/cosh x at 720). Not a hot path: a run
// asks it only where its value was no finite number.

#include "function/RyPreparedExec.h"

#include "core/RyConstant.h"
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

// The function `code` of v in the wide lane: where v is a finite double and
// the run's step gives it a finite value, that value; otherwise, for the
// functions whose value or argument may lie beyond the doubles, the value
// in extended precision. The circular functions and their inverses, the
// sign and the factorial take the run's step alone. False where there is no
// value.
bool wideFunction(Code code, Wide v, double d, Wide& value)
{
    double real = 0;
    if (isFiniteDouble(v) || std::isnan(v)) {
        if (!realFunction(code, double(v), d, real))
            return false;
        value = real;
        if (std::isfinite(real) || std::isnan(real))
            return true;
    }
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
        // The run's value of the argument as a double (an infinity).
        if (!realFunction(code, double(v), d, real))
            return false;
        value = real;
        return true;
    }
}

// a^b in the wide lane: the run's power where both are finite doubles and it
// is a finite number; otherwise the power in extended precision of a
// positive base, or of any base to a whole exponent. False where there is
// no value.
bool widePower(Wide a, Wide b, Wide& value)
{
    if (isFiniteDouble(a) && isFiniteDouble(b)) {
        double real = 0;
        if (!realPower(double(a), double(b), real))
            return false;
        value = real;
        if (std::isfinite(real))
            return true;
    }
    if (std::isnan(a) || std::isnan(b))
        return false;
    if (a == 0) {
        value = 0;
        return b > 0;
    }
    if (!(a > 0) && std::floor(b) != b)
        return false;
    value = std::pow(a, b);
    return true;
}

} // namespace PreparedSteps

double RyPreparedExec::_wideValue(
    double x, double y, double angleFactor, const RyConstantSet* constants) const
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
                value = runValue(x);
                break;
            case StackRole::Y:
                value = runValue(y);
                break;
            case StackRole::Constant:
                value = constants ? runValue(constants->constant(item.constant)->value())
                                  : std::numeric_limits<double>::quiet_NaN();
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
        double x;
        double y;
        double angleFactor;
        const RyConstantSet* constants;
        bool withConstants;
        Wide result;
    } lane { x, y, angleFactor, constants, m_state == PreparedWithConstants, 0 };
    if (!walkStack<Wide>(m_source, lane) || !isFiniteDouble(lane.result))
        return UndefinedNumber;
    return double(lane.result);
}
