// Where a run of the evaluator's steps asks the wide lane
// (RyPreparedExec::_findWideSteps). A part of an expression may overflow a
// double (cosh x past 710) or underflow one (e^(-x) past 708: a subnormal
// number, and 0 past 745), and the wide lane holds it; that helps only
// where a later step can bring such a part back within the doubles' range
// (e^(-x)cosh x, ln(e^x), cosh x / sinh x), never for a part that reaches
// the result as it is (e^x, x² − 4, 1/cosh x). Found once for the steps,
// from the range of binary exponents that each register's value may have,
// so that a run of steps that cannot lose a part to bring back pays
// nothing for the wide lane: neither a look at each block's results nor a
// call for a value that has none.

#include "function/RyPreparedExec.h"

#include "function/PreparedSteps.h"

#include <algorithm>
#include <cmath>

namespace
{

using namespace PreparedSteps;

// Binary exponents: a value v has the exponent e when 2^e <= |v| < 2^(e+1).
// The doubles' normal numbers have the exponents -1022 to 1023; one with
// the exponent 1023 may lie beyond the largest double, and one below -1022
// is held as a subnormal number or 0.
constexpr int LeastNormalExponent = -1022;
constexpr int LargestExponent = 1023;
constexpr int LeastSubnormalExponent = -1074;
// Beyond every exponent of the wide lane (about ±16384).
constexpr int Unbounded = 1 << 20;
// A sum with a part that overflowed stays beyond the doubles where the
// other part's magnitude is below 2^969: the part is at least the largest
// double plus half its unit in the last place, 2^970.
constexpr int LeastCancellingExponent = 969;
// A part that underflowed is lost in a sum with a part from 2^-968 on,
// whose unit in the last place it stays below.
constexpr int LeastAbsorbingExponent = -968;
// The last of the exponents of a value in the wide lane that a quotient or
// difference of two of them can reach above the smaller one's: its
// 64-bit significand.
constexpr int WideSignificandBits = 64;
// The arguments of the circular functions are multiplied by the angle
// factor, from π/200 (grads) to 1 (radians); the inverse functions' values
// are divided by it, and are at most 200 grads.
constexpr int LargestInverseAngleExponent = 7;
constexpr double Log2OfE = 1.4426950408889634;

int bounded(double exponent)
{
    return int(std::max(-double(Unbounded), std::min(double(Unbounded), exponent)));
}

// What a register may hold: the binary exponents of its values other than 0
// in the wide lane (none when low > high), whether it may be 0, whether it
// is never negative, and whether the double that a run holds there may
// have lost a part to the doubles' range: an overflow (an infinity for a
// value beyond the doubles), an underflow (0 or a subnormal number for
// another value, mostly a smaller one), or, after a step that may bring
// such a part back, any value at all.
struct Reach {
    int low = 0;
    int high = -1;
    bool zero = false;
    bool nonnegative = false;
    bool lostHigh = false;
    bool lostLow = false;
    bool restored = false;
    // The steps whose underflow the value may carry: bit i for the steps
    // whose index among those that may underflow is i modulo 64.
    quint64 underflows = 0;

    bool nonzero() const { return low <= high; }
    bool lost() const { return lostHigh || lostLow || restored; }
    static Reach only(int low, int high, bool zero, bool nonnegative = false)
    {
        Reach reach;
        reach.low = low;
        reach.high = high;
        reach.zero = zero;
        reach.nonnegative = nonnegative;
        return reach;
    }
    static Reach anyDouble() { return only(LeastSubnormalExponent, LargestExponent, true); }
    static Reach zeroOnly() { return only(0, -1, true, true); }
    static Reach number(double v)
    {
        if (v == 0)
            return zeroOnly();
        if (std::isnan(v))
            return anyDouble();
        const int exponent = std::isfinite(v) ? std::ilogb(v) : LargestExponent + 1;
        return only(exponent, exponent, false, v > 0);
    }
};

// The ranges of results: the exponents of a product, a quotient, a sum and
// a power by a number, from those of the operands.
Reach product(const Reach& a, const Reach& b)
{
    if (!a.nonzero() || !b.nonzero())
        return Reach::zeroOnly();
    return Reach::only(bounded(double(a.low) + b.low), bounded(double(a.high) + b.high + 1), a.zero || b.zero,
        a.nonnegative && b.nonnegative);
}

Reach quotient(const Reach& a, const Reach& b)
{
    if (!a.nonzero() || !b.nonzero())
        return Reach::zeroOnly();
    return Reach::only(bounded(double(a.low) - b.high - 1), bounded(double(a.high) - b.low), a.zero,
        a.nonnegative && b.nonnegative);
}

// a + b; a − b is a + (−b), whose sign `negated` tells.
Reach sum(const Reach& a, const Reach& b, bool negated)
{
    const bool bNonnegative = b.nonnegative && !negated;
    if (!a.nonzero())
        return Reach::only(b.low, b.high, b.zero && a.zero, bNonnegative);
    if (!b.nonzero())
        return Reach::only(a.low, a.high, a.zero && b.zero, a.nonnegative);
    const int larger = std::max(a.low, b.low);
    const int high = bounded(double(std::max(a.high, b.high)) + 1);
    // A sum of parts that are never negative is at least the larger of
    // them. Other parts whose exponents lie two apart or more do not cancel;
    // the rest may, down to the last place of the wide lane's values, or
    // to 0.
    const bool sameSign = a.nonnegative && bNonnegative;
    const bool cancelling = !sameSign && larger <= std::min(a.high, b.high) + 1;
    Reach reach = cancelling ? Reach::only(larger - 1 - WideSignificandBits, high, true)
                             : Reach::only(sameSign ? larger : larger - 1, high, a.zero && b.zero, sameSign);
    // A part that may be 0 leaves the other as it is.
    if (a.zero)
        reach.low = std::min(reach.low, b.low);
    if (b.zero)
        reach.low = std::min(reach.low, a.low);
    return reach;
}

Reach powerByNumber(const Reach& a, double n)
{
    if (n == 0)
        return Reach::only(0, 0, false, true);
    if (!a.nonzero())
        return Reach::zeroOnly();
    const double low = n > 0 ? n * a.low : n * (double(a.high) + 1);
    const double high = n > 0 ? n * (double(a.high) + 1) : n * a.low;
    const bool even = std::fmod(n, 2.0) == 0;
    return Reach::only(
        bounded(std::floor(low) - 1), bounded(std::ceil(high)), a.zero && n > 0, even || a.nonnegative);
}

// The exponent of e^M for the largest magnitude M of a value reaching a.
double exponentialReach(const Reach& a)
{
    return a.nonzero() ? std::ldexp(Log2OfE, std::min(a.high + 1, 64)) : 0;
}

// The range of a step's result in the wide lane.
Reach rangeOf(Code code, const Reach& a, const Reach& b, double number)
{
    const double big = exponentialReach(a);
    switch (code) {
    case ADD_RR:
        return sum(a, b, false);
    case SUBTRACT_RR:
        return sum(a, b, true);
    case ADD_RN:
        return sum(a, Reach::number(number), false);
    case SUBTRACT_RN:
        return sum(a, Reach::number(number), true);
    case SUBTRACT_NR:
        return sum(Reach::number(number), b, true);
    case MULTIPLY_RR:
        return product(a, b);
    case MULTIPLY_RN:
        return product(a, Reach::number(number));
    case DIVIDE_RR:
        return quotient(a, b);
    case DIVIDE_RN:
        return quotient(a, Reach::number(number));
    case DIVIDE_NR:
        return quotient(Reach::number(number), b);
    case SQUARE:
        return powerByNumber(a, 2);
    case CUBE:
        return powerByNumber(a, 3);
    case WHOLE_POWER:
    case POWER_RN:
        return powerByNumber(a, number);
    case POWER_NR: {
        // number^b: at most |log2 |number|| times b's magnitude either way.
        if (number == 0)
            return Reach::zeroOnly();
        const double scale = std::fabs(std::log2(std::fabs(number)));
        if (!b.nonzero() || scale == 0)
            return Reach::only(0, 0, false);
        const double reach = scale * std::ldexp(1.0, std::min(b.high + 1, 64));
        return Reach::only(bounded(-std::ceil(reach) - 1), bounded(std::ceil(reach)), false, number > 0);
    }
    case LOAD_NUMBER:
        return Reach::number(number);
    case COPY:
        return a;
    case EXP:
        return Reach::only(bounded(-std::ceil(big) - 1), bounded(std::ceil(big)), false, true);
    case SINH:
        return Reach::only(a.low, std::max(a.low, bounded(std::ceil(big))), a.zero);
    case COSH:
        return Reach::only(0, bounded(std::ceil(big)), false, true);
    case TANH:
        return Reach::only(std::min(a.low, 0) - 1, 0, a.zero);
    case NORMAL: {
        // e^(-v²/2)/√(2π): at most 0.4.
        const double square = a.nonzero() ? std::ldexp(Log2OfE, std::min(2 * a.high + 1, 64)) : 0;
        return Reach::only(bounded(-std::ceil(square) - 3), -1, false, true);
    }
    case SIN:
    case COS:
    case SINCOS:
        return Reach::only(-Unbounded, 0, true);
    case TAN:
    case COT:
        // Beside the floor of 10^-8 that their divisors keep.
        return Reach::only(-Unbounded, 27, true);
    case SEC:
    case COSEC:
        return Reach::only(0, LargestExponent, false);
    case ASIN:
        return Reach::only(a.low, LargestInverseAngleExponent, a.zero);
    case ATAN:
        return Reach::only(std::min(a.low, 0) - 1, LargestInverseAngleExponent, a.zero);
    case ACOS:
    case ASEC:
    case ACOSEC:
    case ACOT:
        return Reach::only(-Unbounded, LargestInverseAngleExponent, true);
    case LN:
    case LOG: {
        // |ln v| below the larger exponent's magnitude, and at least the
        // last place of a wide value from 1.
        const double largest
            = a.nonzero() ? std::max(std::fabs(double(a.low)), std::fabs(double(a.high) + 1)) : 1;
        return Reach::only(-WideSignificandBits - 4, bounded(std::ceil(std::log2(largest + 1))), true);
    }
    case LN_QUOTIENT:
    case LOG_QUOTIENT:
        return Reach::only(-2 * WideSignificandBits - 32, 2 * WideSignificandBits + 32, true);
    case SQRT:
        return Reach::only(
            bounded(std::floor(a.low / 2.0)), bounded(std::ceil((double(a.high) + 1) / 2)), a.zero, true);
    case ABS:
        return Reach::only(a.low, a.high, a.zero, true);
    case GINT:
        return Reach::only(0, bounded(double(std::max(a.high, 0)) + 1), true);
    case SGN:
        return Reach::only(0, 0, a.zero);
    case FACTORIAL:
        return Reach::only(0, LargestExponent, false, true);
    default:
        return Reach::anyDouble();
    }
}

// Whether the wide lane may compute a step beyond the doubles' range where
// a run overflows, and whether it may hold a value that a run's step
// underflows.
bool overflowsWide(Code code)
{
    switch (code) {
    case ADD_RR:
    case ADD_RN:
    case SUBTRACT_RR:
    case SUBTRACT_RN:
    case SUBTRACT_NR:
    case MULTIPLY_RR:
    case MULTIPLY_RN:
    case DIVIDE_RR:
    case DIVIDE_RN:
    case DIVIDE_NR:
    case SQUARE:
    case CUBE:
    case WHOLE_POWER:
    case POWER_RR:
    case POWER_RN:
    case POWER_NR:
    case EXP:
    case SINH:
    case COSH:
        return true;
    default:
        return false;
    }
}

bool underflowsWide(Code code)
{
    switch (code) {
    case MULTIPLY_RR:
    case MULTIPLY_RN:
    case DIVIDE_RR:
    case DIVIDE_RN:
    case DIVIDE_NR:
    case SQUARE:
    case CUBE:
    case WHOLE_POWER:
    case POWER_RR:
    case POWER_RN:
    case POWER_NR:
    case EXP:
    case NORMAL:
        return true;
    default:
        return false;
    }
}

// What a step does with operands that may have lost a part: the kinds of
// loss its result may carry on, and whether it may bring one back within
// the doubles' range (its value in the wide lane is then a number where a
// run's is none, or another one).
struct Passed {
    bool high = false;
    bool low = false;
    bool restores = false;
    void pass(bool lostHigh, bool lostLow)
    {
        high = high || lostHigh;
        low = low || lostLow;
    }
};

// A product of a part that may have lost with `other`: an overflow times
// a factor below 1, or an underflow, may be a double where a run has an
// infinity or NaN. An underflow times a number stays finite: a run has 0,
// or a number of the subnormal one's few digits (e^-745·e^705), which is
// not looked at again, so that a product with an underflow (x²e^-x,
// 100e^(-0.3x) far out) costs no more than it did.
void passProduct(const Reach& part, const Reach& other, Passed& passed)
{
    if (part.lostHigh) {
        if (other.zero || other.low < 0 || other.lostLow)
            passed.restores = true;
        else
            passed.pass(true, false);
    }
    if (part.lostLow)
        passed.pass(false, true);
}

// A sum or difference of a part that may have lost with `other`: an
// overflow beside a part that may cancel it, from 2^969 on, may be a
// double; an underflow beside a part that does not absorb it stays one.
void passSum(const Reach& part, const Reach& other, bool sameSign, Passed& passed)
{
    if (part.lostHigh) {
        if ((other.high >= LeastCancellingExponent && !sameSign) || other.lostHigh)
            passed.restores = true;
        else
            passed.pass(true, false);
    }
    if (part.lostLow && (other.zero || other.low < LeastAbsorbingExponent || other.lostLow))
        passed.pass(false, true);
}

// A power by the number n of a part that may have lost.
void passPower(const Reach& part, double n, Passed& passed)
{
    if (n == 0)
        return;
    if (part.lostHigh) {
        if (n >= 1)
            passed.pass(true, false);
        else if (n <= -1)
            passed.pass(false, true);
        else
            passed.restores = true;
    }
    if (part.lostLow) {
        if (n >= 1)
            passed.pass(false, true);
        else if (n <= -2)
            passed.pass(true, false);
        else
            passed.restores = true;
    }
}

// A function of a part that may have lost: what each kind of loss becomes.
enum class Becomes : quint8 { Kept, Clean, Swapped, Both, Restores };

struct FunctionLoss {
    Code code;
    Becomes ofOverflow;
    Becomes ofUnderflow;
};
// The steps of one argument, and a copy. Clean where a run's step gives
// the value the wide lane has (tanh of an infinity is 1, as of a value
// beyond the doubles; sin has none of either; cos of 0 is 1 as of a value
// below them); Restores where the wide lane may have another (ln, √, the
// sign and ⌊…⌋ of a value below the doubles). SINCOS's cosine is clean.
constexpr FunctionLoss FunctionLosses[] = {
    { COPY, Becomes::Kept, Becomes::Kept },
    { ABS, Becomes::Kept, Becomes::Kept },
    { SINH, Becomes::Kept, Becomes::Kept },
    { EXP, Becomes::Both, Becomes::Clean },
    { COSH, Becomes::Kept, Becomes::Clean },
    { NORMAL, Becomes::Swapped, Becomes::Clean },
    { TANH, Becomes::Clean, Becomes::Kept },
    { ATAN, Becomes::Clean, Becomes::Kept },
    { SIN, Becomes::Clean, Becomes::Kept },
    { SINCOS, Becomes::Clean, Becomes::Kept },
    { TAN, Becomes::Clean, Becomes::Kept },
    { ASIN, Becomes::Clean, Becomes::Kept },
    { COS, Becomes::Clean, Becomes::Clean },
    { SEC, Becomes::Clean, Becomes::Clean },
    { ACOS, Becomes::Clean, Becomes::Clean },
    { ASEC, Becomes::Clean, Becomes::Clean },
    { ACOSEC, Becomes::Clean, Becomes::Clean },
    { ACOT, Becomes::Clean, Becomes::Clean },
    { GINT, Becomes::Kept, Becomes::Restores },
    { COSEC, Becomes::Clean, Becomes::Restores },
    { COT, Becomes::Clean, Becomes::Restores },
    { SGN, Becomes::Clean, Becomes::Restores },
    { FACTORIAL, Becomes::Clean, Becomes::Restores },
};

void passFunction(const Reach& part, Becomes ofHigh, Becomes ofLow, Passed& passed)
{
    const auto apply = [&](Becomes becomes, bool high) {
        switch (becomes) {
        case Becomes::Kept:
            passed.pass(high, !high);
            break;
        case Becomes::Swapped:
            passed.pass(!high, high);
            break;
        case Becomes::Both:
            passed.pass(true, true);
            break;
        case Becomes::Restores:
            passed.restores = true;
            break;
        case Becomes::Clean:
            break;
        }
    };
    if (part.lostHigh)
        apply(ofHigh, true);
    if (part.lostLow)
        apply(ofLow, false);
}

// What the step `code` passes on from operands a and b (b a number's reach
// where the step reads its number). A run holds an overflow as an
// infinity, which the doubles' functions take as the wide lane takes the
// value beyond them (tanh, atan and the sign are ±1, sin has none), and an
// underflow as 0 or a subnormal number.
Passed passedBy(Code code, const Reach& a, const Reach& b, double number)
{
    Passed passed;
    if (a.restored || b.restored) {
        passed.restores = true;
        return passed;
    }
    const Reach n = Reach::number(number);
    switch (code) {
    case ADD_RR:
    case SUBTRACT_RR: {
        const bool sameSign = code == ADD_RR && a.nonnegative && b.nonnegative;
        passSum(a, b, sameSign, passed);
        passSum(b, a, sameSign, passed);
        break;
    }
    case ADD_RN:
    case SUBTRACT_RN:
    case SUBTRACT_NR:
        passSum(code == SUBTRACT_NR ? b : a, n, false, passed);
        break;
    case MULTIPLY_RR:
        passProduct(a, b, passed);
        passProduct(b, a, passed);
        break;
    case MULTIPLY_RN:
        passProduct(a, n, passed);
        break;
    case DIVIDE_RR:
    case DIVIDE_RN:
    case DIVIDE_NR: {
        const Reach& top = code == DIVIDE_NR ? n : a;
        const Reach& bottom = code == DIVIDE_RR ? b : code == DIVIDE_RN ? n : b;
        // An overflow over a divisor from 1 may be a double where a run has
        // an infinity, and so may a number up to 4 over an underflow where a
        // run fails on its 0 or has an infinity; an overflow over an
        // overflow and an underflow over an underflow may be anything where
        // a run has NaN or fails. A run has a finite number for a number
        // over an overflow and for an underflow over a number, as for a
        // product.
        if (top.lostHigh) {
            if (bottom.high >= 0 || bottom.lostHigh)
                passed.restores = true;
            else
                passed.pass(true, false);
        }
        if (top.lostLow) {
            passed.pass(false, true);
            if (bottom.lostLow)
                passed.restores = true;
        }
        if (bottom.lostHigh)
            passed.pass(false, true);
        if (bottom.lostLow) {
            if (top.low <= 1 || top.zero || top.lostLow)
                passed.restores = true;
            else
                passed.pass(true, false);
        }
        break;
    }
    case SQUARE:
        passPower(a, 2, passed);
        break;
    case CUBE:
        passPower(a, 3, passed);
        break;
    case WHOLE_POWER:
    case POWER_RN:
        passPower(a, number, passed);
        break;
    case POWER_NR:
        // number^b: 1 for an underflow; beyond the doubles either way for
        // an overflow, but for a number of magnitude 0 or 1.
        if (b.lostHigh && std::fabs(number) != 1 && number != 0)
            passed.pass(true, true);
        break;
    case POWER_RR:
    case LN:
    case LOG:
    case LN_QUOTIENT:
    case LOG_QUOTIENT:
    case SQRT:
        passed.restores = a.lost() || b.lost();
        break;
    default:
        for (const FunctionLoss& loss : FunctionLosses)
            if (loss.code == code)
                passFunction(a, loss.ofOverflow, loss.ofUnderflow, passed);
        break;
    }
    return passed;
}

} // namespace

void RyPreparedExec::_findWideSteps()
{
    using namespace PreparedSteps;
    // x, y and the constants may be any double; so may a register that no
    // step wrote.
    Reach registers[RegisterCount];
    std::fill(std::begin(registers), std::end(registers), Reach::anyDouble());
    // The steps that may underflow where a run looks at their result, by
    // their index among those modulo 64 (bit of Reach::underflows).
    QVector<int> lookedAt;
    m_wideMayHelp = false;
    for (int i = 0; i < m_steps.size(); ++i) {
        Step& step = m_steps[i];
        step.flags = 0;
        const Code code = Code(step.code);
        if (code == END || code == FAIL)
            continue;
        const Reach a = stepReadsLeft(code) ? registers[step.left] : Reach::zeroOnly();
        const Reach b = stepReadsRight(code) ? registers[step.right] : Reach::zeroOnly();
        const Passed passed = passedBy(code, a, b, step.number);
        Reach result = rangeOf(code, a, b, step.number);
        result.lostHigh = passed.high || (overflowsWide(code) && result.high >= LargestExponent);
        result.lostLow
            = passed.low || (underflowsWide(code) && result.nonzero() && result.low < LeastNormalExponent);
        result.restored = passed.restores;
        if (result.lostLow)
            result.underflows = (passed.low ? a.underflows | b.underflows : 0);
        if (underflowsWide(code) && result.lostLow && stepUnderflowIsLookedAt(code)) {
            result.underflows |= quint64(1) << (lookedAt.size() % 64);
            lookedAt.append(i);
        }
        if (passed.restores) {
            m_wideMayHelp = true;
            if (stepCanFail(code))
                step.flags |= WideAfterFailure;
            // The underflows this step may bring back are looked at.
            const quint64 read = (a.lostLow ? a.underflows : 0) | (b.lostLow ? b.underflows : 0);
            for (int k = 0; k < lookedAt.size(); ++k)
                if (read & (quint64(1) << (k % 64)))
                    m_steps[lookedAt[k]].flags |= WideAfterUnderflow;
        }
        if (stepWritesTarget(code))
            registers[step.target] = result;
        if (code == SINCOS) {
            // The cosine: at most 1, clean but after a step that restored.
            Reach cosine = Reach::only(-Unbounded, 0, true);
            cosine.restored = passed.restores;
            registers[step.right] = cosine;
        }
    }
    if (m_wideMayHelp)
        m_steps.last().flags |= WideAfterOverflow;
}
