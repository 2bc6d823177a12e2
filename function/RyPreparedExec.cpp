#include "function/RyPreparedExec.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/Evaluator.h"

#include <climits>
#include <cmath>

namespace
{

// Registers: x, y, the six constants, then one per place of the value stack.
enum : quint8 { RegisterX = 0, RegisterY = 1, FirstConstantRegister = 2, FirstStackRegister = 8 };
constexpr int RegisterCount = FirstStackRegister + RyPreparedExec::StackCapacity;
static_assert(RegisterCount <= 256, "registers are numbered in one byte");

constexpr int ConstantCount = 6; // a, b, c, d, m, k

// The steps. _RR reads two registers, _RN a register and the step's number
// (register op number), _NR the number and a register (number op register).
// clang-format off
enum Code : quint8 {
    ADD_RR, ADD_RN, SUBTRACT_RR, SUBTRACT_RN, SUBTRACT_NR, MULTIPLY_RR, MULTIPLY_RN,
    DIVIDE_RR, DIVIDE_RN, DIVIDE_NR, POWER_RR, POWER_RN, POWER_NR, SQUARE, CUBE, WHOLE_POWER,
    LOAD_NUMBER,
    SIN, COS, TAN, SEC, COSEC, COT, ASIN, ACOS, ATAN, ASEC, ACOSEC, ACOT,
    SINH, COSH, TANH, EXP, LN, LOG, SQRT, ABS, GINT, SGN, NORMAL, FACTORIAL,
    NoCode
};
// clang-format on

constexpr double Ln10 = 2.302585092994046;
constexpr double SqrtTwoPi = 2.5066282746310002;
// Divisors from here on are failure marks, not numbers.
constexpr double DivisorLimit = 1000000000001.1;
// A cosine or sine closer to zero than this has no tangent or cotangent.
constexpr double TrigFloor = 1e-8;
constexpr double HyperbolicLimit = 200;

// Below this a power counts as zero for its reciprocal.
constexpr double ReciprocalFloor = 1e-9;
// How close j·|b| must come to a whole number for an odd root to be taken.
constexpr double RootTolerance = 1e-8;
// Whole exponents up to this multiply; larger ones go through e^(|b| ln|a|).
constexpr double LargestMultipliedExponent = 1024;

// a^n for a whole exponent n = ±g, g >= 0, by repeated squaring: x^2 at -3
// is exactly 9 and (-2)^3 exactly -8. 0^g is 0, 0^0 included. False for a
// reciprocal of (nearly) zero.
inline bool wholePower(double a, double g, bool negative, double& result)
{
    double r = 1;
    if (a == 0)
        r = 0;
    else {
        double factor = std::fabs(a);
        for (unsigned n = unsigned(g); n; n >>= 1) {
            if (n & 1)
                r *= factor;
            factor *= factor;
        }
    }
    if (negative) {
        if (!(std::fabs(r) > ReciprocalFloor))
            return false;
        r = 1 / r;
    }
    result = a < 0 && (unsigned(g) & 1) ? -r : r;
    return true;
}

inline bool isMultipliedExponent(double g)
{
    return g <= LargestMultipliedExponent && std::floor(g) == g;
}

// a^b. Whole exponents multiply (wholePower); others go through
// e^(|b| ln|a|). A negative base gives the real odd root for an exponent that
// is a fraction with an odd denominator up to 31 ((-8)^(1/3) is -2), and
// SoftUndefinedNumber, without failing, where there is no such root. False
// for a reciprocal of (nearly) zero, a square root of a negative base and a
// SoftUndefinedNumber exponent.
bool power(double a, double b, double& result)
{
    const double g = std::fabs(b);
    if (isMultipliedExponent(g))
        return wholePower(a, g, b < 0, result);
    if (a == 0) {
        result = 0;
        return !(b < 0);
    }
    if (g == SoftUndefinedNumber)
        return false;
    const double logMagnitude = g * std::log(std::fabs(a));
    double r = std::exp(logMagnitude);
    if (b < 0) {
        if (!(std::fabs(r) > ReciprocalFloor))
            return false;
        r = 1 / r;
    }
    if (!(a < 0))
        return result = r, true;
    if (g == 0.5)
        return false;
    if (std::floor(g) == g) {
        result = std::fmod(g, 2.0) == 1 ? -r : r;
        return true;
    }

    result = SoftUndefinedNumber;
    for (int j = 3; j <= 31; j += 2) {
        const double u = j * g;
        if (!(std::fabs(u - std::nearbyint(u)) <= RootTolerance))
            continue;
        if (!(logMagnitude <= 20))
            return true;
        double s = r;
        if (std::fabs(u - 2 * std::round(u / 2)) > RootTolerance)
            s = -s;
        result = s;
        return true;
    }
    return true;
}

inline bool divisorAllowed(double b)
{
    return b != 0 && b < DivisorLimit; // a not-a-number divisor fails too
}

// The step for a function instruction, NoCode for every other instruction.
Code functionCode(RyOpCode op)
{
    // clang-format off
    switch (op) {
    case OP_SIN: return SIN;
    case OP_COS: return COS;
    case OP_TAN: return TAN;
    case OP_SEC: return SEC;
    case OP_COSEC: return COSEC;
    case OP_COT: return COT;
    case OP_ASIN: return ASIN;
    case OP_ACOS: return ACOS;
    case OP_ATAN: return ATAN;
    case OP_ASEC: return ASEC;
    case OP_ACOSEC: return ACOSEC;
    case OP_ACOT: return ACOT;
    case OP_SINH: return SINH;
    case OP_COSH: return COSH;
    case OP_TANH: return TANH;
    case OP_EXP: return EXP;
    case OP_LN: return LN;
    case OP_LOG: return LOG;
    case OP_LOGBASE: return LOG; // its base was discarded by the caller
    case OP_SQRT: return SQRT;
    case OP_ABS: return ABS;
    case OP_GINT: return GINT;
    case OP_SGN: return SGN;
    case OP_NORMAL: return NORMAL;
    case OP_FACTORIAL: return FACTORIAL;
    default: return NoCode;
    }
    // clang-format on
}

int constantIndex(RyOpCode op)
{
    switch (op) {
    case OP_A:
        return 0;
    case OP_B:
        return 1;
    case OP_C:
        return 2;
    case OP_D:
        return 3;
    case OP_M:
        return 4;
    case OP_K:
        return 5;
    default:
        return -1;
    }
}

// Runs the steps on the registers; false as soon as a step has no real
// result. Nothing a later step does can make a failed evaluation defined, so
// the rest is not run. Inlined into Run: a call per evaluation costs as much
// as a step.
Q_ALWAYS_INLINE bool runSteps(
    const RyPreparedExec::Step* step, const RyPreparedExec::Step* end, double* r, double d)
{
    for (; step != end; ++step) {
        double& target = r[step->target];
        const double v = r[step->left];
        switch (step->code) {
        case ADD_RR:
            target = v + r[step->right];
            break;
        case ADD_RN:
            target = v + step->number;
            break;
        case SUBTRACT_RR:
            target = v - r[step->right];
            break;
        case SUBTRACT_RN:
            target = v - step->number;
            break;
        case SUBTRACT_NR:
            target = step->number - r[step->right];
            break;
        case MULTIPLY_RR:
            target = v * r[step->right];
            break;
        case MULTIPLY_RN:
            target = v * step->number;
            break;
        case DIVIDE_RR: {
            const double b = r[step->right];
            if (!divisorAllowed(b))
                return false;
            target = v / b;
            break;
        }
        case DIVIDE_RN:
            target = v / step->number;
            break; // the divisor was checked when prepared
        case DIVIDE_NR: {
            const double b = r[step->right];
            if (!divisorAllowed(b))
                return false;
            target = step->number / b;
            break;
        }
        case POWER_RR:
            if (!power(v, r[step->right], target))
                return false;
            break;
        case POWER_RN:
            if (!power(v, step->number, target))
                return false;
            break;
        case POWER_NR:
            if (!power(step->number, r[step->right], target))
                return false;
            break;
        case SQUARE:
            target = v * v;
            break;
        case CUBE:
            target = v * v * v + 0.0;
            break; // + 0.0: 0^3 is 0, also for -0
        case WHOLE_POWER:
            if (!wholePower(v, std::fabs(step->number), step->number < 0, target))
                return false;
            break;
        case LOAD_NUMBER:
            target = step->number;
            break;
        case SIN:
            if (v == SoftUndefinedNumber)
                return false;
            target = std::sin(v * d);
            break;
        case COS:
            if (v == SoftUndefinedNumber)
                return false;
            target = std::cos(v * d);
            break;
        case TAN: {
            if (v == SoftUndefinedNumber)
                return false;
            const double c = std::cos(v * d);
            if (!(std::fabs(c) > TrigFloor))
                return false;
            target = std::sin(v * d) / c;
            break;
        }
        case SEC: {
            const double c = std::cos(v * d);
            if (c == 0)
                return false;
            target = 1 / c;
            break;
        }
        case COSEC: {
            const double s = std::sin(v * d);
            if (s == 0)
                return false;
            target = 1 / s;
            break;
        }
        case COT: {
            const double s = std::sin(v * d);
            if (!(std::fabs(s) > TrigFloor))
                return false;
            target = std::cos(v * d) / s;
            break;
        }
        case ASIN:
            if (!(std::fabs(v) <= 1))
                return false;
            target = std::fabs(v) == 1 ? std::copysign(RyPi / 2, v) / d
                                       : std::atan(v / std::sqrt(1 - v * v)) / d;
            break;
        case ACOS:
            if (!(std::fabs(v) <= 1))
                return false;
            target = std::acos(v) / d;
            break;
        case ATAN:
            target = double(std::atan(static_cast<long double>(v)) / d);
            break;
        case ASEC:
            if (!(std::fabs(v) >= 1))
                return false;
            target = std::acos(1 / v) / d;
            break;
        case ACOSEC:
            if (!(std::fabs(v) >= 1))
                return false;
            target = std::asin(1 / v) / d;
            break;
        case ACOT:
            target = v > 0 ? std::atan(1 / v) / d : v < 0 ? (std::atan(1 / v) + RyPi) / d : (RyPi / 2) / d;
            break;
        case SINH:
        case COSH:
        case TANH: {
            if (!(std::fabs(v) <= HyperbolicLimit))
                return false;
            const double p = std::exp(v), q = std::exp(-v);
            target = step->code == SINH ? (p - q) * 0.5
                : step->code == COSH    ? (p + q) * 0.5
                                        : (p - q) / (p + q);
            break;
        }
        case EXP:
            target = double(std::exp(static_cast<long double>(v)));
            break;
        case LN:
            if (!(v > 0))
                return false;
            target = std::log(v);
            break;
        case LOG:
            if (!(v > 0))
                return false;
            target = std::log(v) / Ln10;
            break;
        case SQRT:
            if (!(v >= 0))
                return false;
            target = std::sqrt(v);
            break;
        case ABS:
            target = std::fabs(v);
            break;
        case GINT:
            target = std::floor(v);
            break;
        case SGN:
            target = v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
            break;
        case NORMAL:
            target = std::exp(-0.5 * v * v) / SqrtTwoPi;
            break;
        case FACTORIAL: {
            if (v == SoftUndefinedNumber)
                return false;
            // Truncated toward zero: 3.9! is 6.
            const double n = factorial(RyToInt(v, INT_MIN));
            if (n == UndefinedNumber)
                return false;
            target = n;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

} // namespace

struct RyPreparedExec::Operand {
    static Operand number(double value) { return { true, 0, value }; }
    static Operand reg(quint8 index) { return { false, index, 0 }; }

    bool isNumber;
    quint8 index; // the register, when not a number
    double value; // the number
};

void RyPreparedExec::_clear()
{
    m_steps.clear();
    m_constantsUsed = 0;
    m_usedConstantCount = 0;
    m_undefined = false;
    m_resultIsNumber = true;
    m_resultNumber = 0;
    m_resultRegister = 0;
}

RyPreparedExec::Operand RyPreparedExec::_emitBinary(
    RyOpCode op, quint8 target, const Operand& left, const Operand& right)
{
    Code rr, rn, nr;
    switch (op) {
    case OP_ADD:
        rr = ADD_RR, rn = ADD_RN, nr = NoCode;
        break;
    case OP_SUBTRACT:
        rr = SUBTRACT_RR, rn = SUBTRACT_RN, nr = SUBTRACT_NR;
        break;
    case OP_MULTIPLY:
        rr = MULTIPLY_RR, rn = MULTIPLY_RN, nr = NoCode;
        break;
    case OP_DIVIDE:
        rr = DIVIDE_RR, rn = DIVIDE_RN, nr = DIVIDE_NR;
        break;
    default:
        rr = POWER_RR, rn = POWER_RN, nr = POWER_NR;
        break;
    }

    if (left.isNumber && right.isNumber) {
        // Done once here, by the same code that runs the steps.
        double scratch[3] = { left.value, right.value, 0 };
        const Step step = { quint8(rr), 2, 0, 1, 0 };
        if (!runSteps(&step, &step + 1, scratch, 1))
            m_undefined = true;
        return Operand::number(scratch[2]);
    }
    if (right.isNumber) {
        if (rr == DIVIDE_RR && !divisorAllowed(right.value))
            m_undefined = true;
        if (rr == POWER_RR && right.value == 2)
            m_steps.append({ quint8(SQUARE), target, left.index, 0, 0 });
        else if (rr == POWER_RR && right.value == 3)
            m_steps.append({ quint8(CUBE), target, left.index, 0, 0 });
        else if (rr == POWER_RR && isMultipliedExponent(std::fabs(right.value)))
            m_steps.append({ quint8(WHOLE_POWER), target, left.index, 0, right.value });
        else
            m_steps.append({ quint8(rn), target, left.index, 0, right.value });
    } else if (left.isNumber) {
        // Sums and products are the same either way round in floating point.
        if (nr == NoCode)
            m_steps.append({ quint8(rn), target, right.index, 0, left.value });
        else
            m_steps.append({ quint8(nr), target, 0, right.index, left.value });
    } else
        m_steps.append({ quint8(rr), target, left.index, right.index, 0 });
    return Operand::reg(target);
}

void RyPreparedExec::_emitFunction(int code, quint8 target, const Operand& argument)
{
    quint8 source = argument.index;
    if (argument.isNumber) {
        m_steps.append({ quint8(LOAD_NUMBER), target, 0, 0, argument.value });
        source = target;
    }
    m_steps.append({ quint8(code), target, source, 0, 0 });
}

void RyPreparedExec::Prepare(const QVector<RyExec>& execs, bool withConstants)
{
    _clear();
    m_source = execs;
    m_withConstants = withConstants;
    m_prepared = true;

    // The value stack as the instructions leave it, each place holding the
    // register or the number that the place would hold when run.
    Operand stack[StackCapacity];
    int depth = 0;
    auto pop = [&]() { return depth > 0 ? stack[--depth] : Operand::number(0); };
    auto push = [&](const Operand& operand) {
        if (depth >= StackCapacity) {
            m_undefined = true;
            return;
        }
        stack[depth++] = operand;
    };
    auto nextPlace = [&]() { return quint8(FirstStackRegister + depth); };

    for (const RyExec& exec : execs) {
        if (m_undefined)
            break;
        const RyOpCode op = exec.op;
        if (op == OP_END)
            break;
        switch (op) {
        case OP_X:
        case OP_T:
        case OP_THETA:
            push(Operand::reg(RegisterX));
            continue;
        case OP_Y:
        case OP_PHI:
            push(Operand::reg(RegisterY));
            continue;
        case OP_NUMBER:
            push(Operand::number(exec.value));
            continue;
        case OP_PI:
            push(Operand::number(RyPi));
            continue;
        case OP_E:
            push(Operand::number(RyE));
            continue;
        case OP_ADD:
        case OP_SUBTRACT:
        case OP_MULTIPLY:
        case OP_DIVIDE:
        case OP_POWER: {
            const Operand right = pop();
            const Operand left = pop();
            push(_emitBinary(op, nextPlace(), left, right));
            continue;
        }
        default:
            break;
        }
        const int constant = constantIndex(op);
        if (constant >= 0) {
            if (withConstants) {
                m_constantsUsed |= 1 << constant;
                push(Operand::reg(quint8(FirstConstantRegister + constant)));
            }
            continue;
        }
        const Code code = functionCode(op);
        if (code == NoCode)
            continue; // brackets, relations and letters without a value leave the stack alone
        const Operand argument = pop();
        if (op == OP_LOGBASE)
            pop();
        const quint8 target = nextPlace();
        _emitFunction(code, target, argument);
        push(Operand::reg(target));
    }

    if (m_undefined) {
        m_steps.clear();
        return;
    }
    m_usedConstantCount = 0;
    for (int i = 0; i < ConstantCount; ++i)
        if (m_constantsUsed & (1 << i))
            m_usedConstants[m_usedConstantCount++] = quint8(i);
    const Operand result = depth > 0 ? stack[depth - 1] : Operand::number(0);
    m_resultIsNumber = result.isNumber;
    m_resultNumber = result.value;
    m_resultRegister = result.index;
}

void RyPreparedExec::_bindConstants(const RyConstantSet* constants) const
{
    m_constantSet = const_cast<RyConstantSet*>(constants);
    for (int i = 0; i < ConstantCount; ++i)
        m_constantValues[i] = { constants->constant(i), false, QString(), 0 };
}

double RyPreparedExec::Run(double x, double y, double angleFactor, const RyConstantSet* constants) const
{
    if (m_undefined)
        return UndefinedNumber;
    double r[RegisterCount];
    r[RegisterX] = x;
    r[RegisterY] = y;
    if (m_constantsUsed) { // prepared with a set, so there is one
        if (m_constantSet.data() != static_cast<const QObject*>(constants))
            _bindConstants(constants);
        for (int n = 0; n < m_usedConstantCount; ++n) {
            const int i = m_usedConstants[n];
            ConstantValue& cached = m_constantValues[i];
            if (!cached.read || !cached.constant->valueText().isSharedWith(cached.text)) {
                cached.value = cached.constant->value();
                cached.text = cached.constant->valueText();
                cached.read = true;
            }
            r[FirstConstantRegister + i] = cached.value;
        }
    }
    if (!runSteps(m_steps.constData(), m_steps.constData() + m_steps.size(), r, angleFactor))
        return UndefinedNumber;
    // Steps that overflow (e^(x^2) at 30, x^400 at 10) or meet two
    // infinities (e^x - e^x at 1000) leave a value that is no number: checked
    // once here rather than at every step.
    const double result = m_resultIsNumber ? m_resultNumber : r[m_resultRegister];
    return std::isfinite(result) ? result : UndefinedNumber;
}
