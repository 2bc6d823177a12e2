#include "function/RyPreparedExec.h"

#include "core/Noise.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/Evaluator.h"
#include "function/PreparedSteps.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace
{

using namespace PreparedSteps;

// Registers: x, y, the six constants, one per place of the value stack, and
// above those the second results of steps that give two (sine and cosine).
enum : quint8 {
    RegisterX = 0,
    RegisterY = 1,
    FirstConstantRegister = RyPreparedExec::FirstConstantRegister,
    FirstStackRegister = FirstConstantRegister + 6
};
constexpr int RegisterCount = RyPreparedExec::RegisterCount;
static_assert(RegisterX == 0 && RegisterY == 1, "Run sets x and y");
static_assert(FirstStackRegister + RyPreparedExec::StackCapacity < RegisterCount,
    "registers are numbered in one byte, with room for second results");

// The block run's register bank: BlockLanes samples for each register the
// steps use, on the stack. Expressions that use more registers run sample by
// sample.
constexpr int BlockRegisterCapacity = 48;
constexpr int Lanes = RyPreparedExec::BlockLanes;
constexpr quint8 NoBlockPlace = 0xFF;
static_assert(BlockRegisterCapacity < NoBlockPlace, "bank places are numbered in one byte");
// Before a loop over the lanes of a block, in which no lane depends on
// another (whether or not a target is also an operand): GCC then runs it as
// vector operations without checking at run time how the arrays overlap.
#if defined(__GNUC__) && !defined(__clang__)
#define RY_LANE_LOOP _Pragma("GCC ivdep") _Pragma("GCC unroll 2")
#else
#define RY_LANE_LOOP
#endif

// 1 for a lane whose step failed, 0 otherwise; a double, so that marking
// the lanes of a block of divisions is a vector operation too.
using LaneMark = double;

constexpr int ConstantCount = 6; // a, b, c, d, m, k

// The side of its step that a code with a P reads from the previous result.
enum Side : quint8 { Left, Right };
struct PreviousForm {
    Code code;
    Code base;
    Side side;
};
#define RY_PREVIOUS_FORM(name, base, side) { name, base, side },
constexpr PreviousForm PreviousForms[] = { RY_PREVIOUS_CODES(RY_PREVIOUS_FORM) };
#undef RY_PREVIOUS_FORM

// The code a code with a P stands for; any other code itself.
constexpr Code baseCode(Code code)
{
    if (code == END_P)
        return END;
    for (const PreviousForm& form : PreviousForms)
        if (form.code == code)
            return form.base;
    return code;
}

// The code that runs `code` with the previous result on `side`; NoCode when
// there is none.
Code previousForm(Code code, Side side)
{
    for (const PreviousForm& form : PreviousForms)
        if (form.base == code && form.side == side)
            return form.code;
    return NoCode;
}

// Whether a step of this code looks at a part that may have been lost to
// the doubles' range (see RyPreparedExec::WideValue): a failure of such a
// step asks the wide lane.
constexpr bool looksAtALoss(Code code)
{
    return code == LOST_HIGH || code == LOST_LOW || code == MULTIPLY_LOOK_RR || code == MULTIPLY_LOOK_RN
        || code == DIVIDE_LOOK_RR || code == DIVIDE_LOOK_NR;
}

// Whether a step of this code can fail for some operands: all but the
// arithmetic ones that cannot divide by zero, nor look at a loss.
constexpr bool canFail(Code code)
{
    const Code base = baseCode(code);
    return base > LastArithmeticCode || base == DIVIDE_RR || base == DIVIDE_NR || looksAtALoss(base);
}

// Whether a result underflowed or is 0: not a normal number, nor an
// infinity or NaN. One comparison for the usual result.
inline bool belowNormal(double v)
{
    return std::fabs(v) < std::numeric_limits<double>::min();
}

constexpr double SqrtTwoPi = 2.5066282746310002;
// A cosine or sine closer to zero than this has no tangent or cotangent.
constexpr double TrigFloor = 1e-8;

// How close j·|b| must come to a whole number for an odd root to be taken.
constexpr double RootTolerance = 1e-8;
// Whole exponents up to this multiply; larger ones go through e^(|b| ln|a|).
constexpr double LargestMultipliedExponent = 1024;

// Whether a quotient by b, or the reciprocal of a power b, has a value: not
// for 0 nor for a value that has none (NaN). A divisor that overflowed
// gives 0, the quotient's true value rounded (e^-1000, 1/2^2000). The one
// limit of both forms, so that 1/0.5^30 and 0.5^-30 are the same number.
// One test without a branch, so that a block of divisions runs as vector
// operations.
inline bool divisorAllowed(double b)
{
    return std::fabs(b) > 0;
}

// a^n for a whole exponent n = ±g, g >= 0, by repeated squaring: x^2 at -3
// is exactly 9 and (-2)^3 exactly -8. 0^g is 0, 0^0 included. False for a
// base without a value, whose power 0 has none either, and where the
// reciprocal has none (divisorAllowed).
inline bool wholePower(double a, double g, bool negative, double& result)
{
    if (std::isnan(a))
        return false;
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
        if (!divisorAllowed(r))
            return false;
        // A power that overflows may still have a reciprocal in the
        // subnormal range (10^-320): the library's power gives it, or 0.
        r = std::isinf(r) ? std::pow(std::fabs(a), -g) : 1 / r;
    }
    result = a < 0 && (unsigned(g) & 1) ? -r : r;
    return true;
}

inline bool isMultipliedExponent(double g)
{
    return g <= LargestMultipliedExponent && std::floor(g) == g;
}

// The denominators of the fractions whose exponents give exact roots: an
// exponent u/j with j up to 16 is read as the j-th root raised to u.
constexpr int LargestRootIndex = 16;
// A whole multiple of every denominator up to LargestRootIndex.
constexpr double RootIndexMultiple = 720720;

// The least j from 2 to LargestRootIndex for which g is the double nearest
// to a fraction u/j (written to `u`), for a g > 0 that is no whole number;
// 0 when there is none. The exponents of 1/3, 2/3, 0.25 and 1.5 have one,
// those of 0.3333 and π none.
int rootIndex(double g, double& u)
{
    // Such a fraction times RootIndexMultiple is a whole number; g differs
    // from it, and the product from g times it, by at most a rounding
    // (2^-53 of the product each). Most other exponents fail this one test,
    // so that a power of e costs the loop below rarely.
    const double scaled = g * RootIndexMultiple;
    if (!(std::fabs(scaled - std::rint(scaled)) <= scaled * 0x1p-48))
        return 0;
    for (int j = 2; j <= LargestRootIndex; ++j) {
        u = std::rint(g * j);
        if (u / j == g)
            return j;
    }
    return 0;
}

// Whether c^j is x exactly, for c > 0 and a normal x > 0: c's odd mantissa
// to the j-th power, a whole number below 2^53, placed by the exponent.
bool isExactPower(double c, int j, double x)
{
    int exponent = 0;
    double mantissa = std::ldexp(std::frexp(c, &exponent), 53);
    exponent -= 53;
    if (mantissa != std::floor(mantissa))
        return false;
    while (std::fmod(mantissa, 2.0) == 0) {
        mantissa /= 2;
        ++exponent;
    }
    double power = 1;
    for (int n = 0; n < j; ++n) {
        power *= mantissa; // exact while below 2^53
        if (power >= 0x1p53)
            return false;
    }
    return std::ldexp(power, exponent * j) == x;
}

// The j-th root of x > 0 where it is a double (c with c^j exactly x: the
// cube root of 27 is 3, of 0.125 one half), 0 otherwise.
double exactRoot(double x, int j)
{
    if (!(x >= std::numeric_limits<double>::min() && x <= std::numeric_limits<double>::max()))
        return 0;
    // Such a root has at most 53/j significant bits, rounded up, since its
    // odd mantissa to the j-th power is below 2^53. Any root the library
    // gives lies within 1e-13 of it (the exponent 1/j is rounded), far
    // closer than half a unit of that many bits: rounded to them, it is the
    // root.
    const double approximate = std::pow(x, 1.0 / j);
    const int bits = (53 + j - 1) / j;
    int exponent = 0;
    std::frexp(approximate, &exponent);
    const double root = std::ldexp(std::rint(std::ldexp(approximate, bits - exponent)), exponent - bits);
    return isExactPower(root, j, x) ? root : 0;
}

// x^g for x > 0 and g > 0 no whole number up to LargestMultipliedExponent:
// where g is a fraction u/j and x has an exact j-th root, that root raised to
// u (8^(1/3) is 2, 27^(2/3) is 9, 16^0.25 is 2), and the library's power
// otherwise.
double magnitudePower(double x, double g)
{
    double u = 1;
    const int j = std::floor(g) == g ? 0 : rootIndex(g, u);
    if (j != 0) {
        const double root = exactRoot(x, j);
        if (root != 0)
            return u == 1 ? root : std::pow(root, u);
    }
    return std::pow(x, g);
}

// a^b. A power of e is its exponential, as the step EXP gives it: e is
// Euler's number, not the double nearest it, whose powers stand off e^b by
// b times its rounding (so that e^(-x)cosh x, whose cosh is of e itself,
// would move away from 1/2 as x grows). Whole exponents multiply
// (wholePower), others take magnitudePower. A negative base gives the real
// odd root for an exponent that is a fraction with an odd denominator up to
// 31 ((-8)^(1/3) is -2), however large. False where there is no real value:
// a negative base without such a root, an exponent without a value, and a
// reciprocal that has none (divisorAllowed).
bool power(double a, double b, double& result)
{
    if (a == RyE) {
        result = double(std::exp(static_cast<long double>(b)));
        return !std::isnan(b);
    }
    const double g = std::fabs(b);
    if (isMultipliedExponent(g))
        return wholePower(a, g, b < 0, result);
    if (std::isnan(g))
        return false;
    if (a == 0) {
        result = 0;
        return !(b < 0);
    }
    const double magnitude = std::fabs(a);
    double r = magnitudePower(magnitude, g);
    if (b < 0) {
        if (!divisorAllowed(r))
            return false;
        // 2^-1030 is a subnormal number, though 2^1030 overflows.
        r = std::isinf(r) ? std::pow(magnitude, b) : 1 / r;
    }
    if (!(a < 0))
        return result = r, true;
    if (g == 0.5)
        return false;
    if (std::floor(g) == g) {
        result = std::fmod(g, 2.0) == 1 ? -r : r;
        return true;
    }

    for (int j = 3; j <= 31; j += 2) {
        const double u = j * g;
        if (!(std::fabs(u - std::nearbyint(u)) <= RootTolerance))
            continue;
        double s = r;
        if (std::fabs(u - 2 * std::round(u / 2)) > RootTolerance)
            s = -s;
        result = s;
        return true;
    }
    return false;
}

// A logarithm q of u > 0 to the base b > 0, computed from the logarithms of
// the doubles, as the logarithm meant where u is a power of the base b
// stands for: the fraction k = p/j (j up to LargestRootIndex) within a few
// roundings of q for which b^k, as power gives it, is u to the rounding
// that the base's own rounding makes of it. So log(1000), log_2(8),
// ln(e^3), log_4(2) and log_(1/3)(243) are 3, 3, 3, 0.5 and -5, where the
// quotients of the rounded logarithms are a unit of the last place off (and
// the double nearest 1/3 raised to -5 is no 243); every other value is q.
double exactLogarithm(double q, double b, double u)
{
    // As in rootIndex: most logarithms are no such fraction.
    const double scaled = q * RootIndexMultiple;
    if (!(std::fabs(scaled - std::rint(scaled)) <= std::fabs(scaled) * 0x1p-44))
        return q;
    for (int j = 1; j <= LargestRootIndex; ++j) {
        const double p = std::rint(q * j);
        if (!(std::fabs(q * j - p) <= std::fabs(q * j) * 0x1p-48))
            continue;
        const double k = p / j;
        double raised = 0;
        if (power(b, k, raised) && std::fabs(raised - u) <= Noise::ofPowerOfRoundedBase(u, k))
            return k;
    }
    return q;
}

// Whether an argument may be one of the two marks of no value: true for
// them and for the few numbers between them, which runValue keeps. A NaN
// needs no taking, the steps carry it as it is. In the usual run, with an
// argument below the marks, one comparison and a branch not taken.
inline bool mayBeMark(double v)
{
    static_assert(UndefinedNumber < SoftUndefinedNumber, "the marks bound one range");
    return v >= UndefinedNumber && v <= SoftUndefinedNumber;
}

// Whether the value of an evaluation whose steps all had a result is a
// finite number, checked once at the end rather than at every step. Where
// it is not (an overflow on the way, or infinity minus infinity), the wide
// lane is asked where it may help. Written as a comparison, so that a
// block of values is checked with vector operations.
inline bool isFinite(double v)
{
    return std::fabs(v) <= std::numeric_limits<double>::max();
}

// Whether one of the first `count` marks of a block is set, with vector
// operations in a full block: summed in four chains.
inline bool anyMarked(const LaneMark* marks, int count)
{
    LaneMark sums[4] = {};
    if (count < Lanes) {
        for (int i = 0; i < count; ++i)
            sums[0] += marks[i];
    } else {
        for (int i = 0; i < Lanes; i += 4)
            for (int k = 0; k < 4; ++k)
                sums[k] += marks[i + k];
    }
    return (sums[0] + sums[1]) + (sums[2] + sums[3]) != 0;
}

// The value of a lane of a block whose steps all had a result:
// UndefinedNumber where it is not a finite number, until the wide lane is
// asked.
inline double finalValue(double v)
{
    return isFinite(v) ? v : UndefinedNumber;
}

// finalValue for a lane of a block, UndefinedNumber when a step failed;
// one branch-free selection.
inline double blockValue(double failed, double v)
{
    const bool defined = (failed == 0) & isFinite(v);
    return defined ? v : UndefinedNumber;
}

// Whether the first `count` values of a block are finite numbers (or
// perhaps the others too: false may also come of a lane past them). A
// product with 0 is 0 for a finite value and NaN for an infinity or a NaN;
// summed in four chains of their own, which vector operations run two at a
// time, without a branch or a reordered sum.
inline bool allFinite(const double* values, int count)
{
    double sums[4] = {};
    if (count < Lanes) {
        for (int i = 0; i < count; ++i)
            sums[0] += values[i] * 0.0;
    } else {
        for (int i = 0; i < Lanes; i += 4)
            for (int k = 0; k < 4; ++k)
                sums[k] += values[i + k] * 0.0;
    }
    return (sums[0] + sums[1]) + (sums[2] + sums[3]) == 0;
}

// Two lanes, in the vector extension that GCC and Clang both read.
using LanePair = double __attribute__((vector_size(2 * sizeof(double))));

// Whether the lanes of a pair have no value as Run gives it (blockValue,
// finalValue): 0 where a lane has one; NaN where the result is no finite
// number, 1 or NaN where a step failed.
template <bool CanFail> inline LanePair noValue(const double* result, const LaneMark* failed)
{
    LanePair v;
    std::memcpy(&v, result, sizeof v);
    if (!CanFail)
        return v * 0.0;
    LanePair marks;
    std::memcpy(&marks, failed, sizeof marks);
    return marks + v * 0.0;
}

// Writes each lane's value of a full block as Run gives it, selected by
// its noValue (all bits set where that is 0, clear where not), and, with
// `Summed`, tells whether a lane has none (summed as in writeFullBlock).
template <bool CanFail, bool Summed>
inline bool selectFullBlock(const double* result, const LaneMark* failed, double* out)
{
    const LanePair undefined = { UndefinedNumber, UndefinedNumber };
    LanePair sums[2] = {};
    for (int i = 0; i < Lanes; i += 4)
        for (int k = 0; k < 2; ++k) {
            LanePair v;
            std::memcpy(&v, result + i + 2 * k, sizeof v);
            const LanePair none = noValue<CanFail>(result + i + 2 * k, failed + i + 2 * k);
            const auto has = none == 0.0;
            using Bits = decltype(has);
            const Bits picked = (has & Bits(v)) | (~has & Bits(undefined));
            std::memcpy(out + i + 2 * k, &picked, sizeof picked);
            if (Summed)
                sums[k] += none;
        }
    const LanePair sum = sums[0] + sums[1];
    return sum[0] + sum[1] != 0;
}

// Writes the values of a full block as Run gives them and tells whether a
// lane has none: surely where `exactly`, otherwise perhaps only whether the
// last lane has none, where the block before had a lane without a value
// (`expectNone`). Most blocks have a value in every lane: unless
// `expectNone`, the results are first copied as they are while, in the same
// pass, noValue is summed over the lanes, in two pairs of chains, which
// vector operations run as two; that sum is 0 only where every lane has
// its value. Otherwise, and after a block with a lane without a value (such
// lanes come in stretches, past an overflow or outside a domain), each
// lane's value is selected.
template <bool CanFail>
inline bool writeFullBlock(
    const double* result, const LaneMark* failed, double* out, bool expectNone, bool exactly)
{
    static_assert(Lanes % 4 == 0, "a block is read four lanes at a time");
    if (!expectNone) {
        LanePair sums[2] = {};
        for (int i = 0; i < Lanes; i += 4)
            for (int k = 0; k < 2; ++k) {
                std::memcpy(out + i + 2 * k, result + i + 2 * k, sizeof(LanePair));
                sums[k] += noValue<CanFail>(result + i + 2 * k, failed + i + 2 * k);
            }
        const LanePair sum = sums[0] + sums[1];
        if (sum[0] + sum[1] == 0)
            return false;
        selectFullBlock<CanFail, false>(result, failed, out);
        return true;
    }
    if (exactly)
        return selectFullBlock<CanFail, true>(result, failed, out);
    selectFullBlock<CanFail, false>(result, failed, out);
    return !(noValue<CanFail>(result + Lanes - 2, failed + Lanes - 2)[1] == 0);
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
    case OP_ASINH: return ASINH;
    case OP_ACOSH: return ACOSH;
    case OP_ATANH: return ATANH;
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

// Which registers a step reads and writes besides its target.
bool readsLeft(Code code)
{
    return code != END && code != FAIL && code != LOAD_NUMBER && code != SUBTRACT_NR && code != DIVIDE_NR
        && code != DIVIDE_LOOK_NR && code != POWER_NR;
}

bool readsRight(Code code)
{
    switch (code) {
    case ADD_RR:
    case SUBTRACT_RR:
    case SUBTRACT_NR:
    case MULTIPLY_RR:
    case DIVIDE_RR:
    case DIVIDE_NR:
    case MULTIPLY_LOOK_RR:
    case DIVIDE_LOOK_RR:
    case DIVIDE_LOOK_NR:
    case POWER_RR:
    case POWER_NR:
    case LN_QUOTIENT:
    case LOG_QUOTIENT:
        return true;
    default:
        return false;
    }
}

bool writesRight(Code code)
{
    return code == SINCOS;
}

bool writesTarget(Code code)
{
    return code != END && code != FAIL;
}

// One step for one sample: `left` and `right` are the registers it reads
// (SINCOS writes its cosine to `right`), `number` its number and `d` the
// angle factor. False when the step has no real result, after which nothing
// a later step does can make the value defined; false also for END, which
// runSteps tells apart (so that the end costs no test of its own at each
// step). The arithmetic steps write their target whatever the outcome, so
// that a block of samples runs them without a branch; the value of a failed
// sample is never used.
//
// Within a run, a value that does not exist is a NaN (an argument or a
// constant without a value reads as one; see runValue): the arithmetic
// steps and most functions carry it on by themselves, to the end, where the
// value is undefined. The steps that would make a number of it (a power 0, a power
// of 0 or 1, a sign, an arc cotangent, a factorial) fail on it.
Q_ALWAYS_INLINE bool runStep(
    Code code, const double& left, double& right, double number, double d, double& target)
{
    switch (code) {
    case ADD_RR:
        target = left + right;
        return true;
    case ADD_RN:
        target = left + number;
        return true;
    case SUBTRACT_RR:
        target = left - right;
        return true;
    case SUBTRACT_RN:
        target = left - number;
        return true;
    case SUBTRACT_NR:
        target = number - right;
        return true;
    case MULTIPLY_RR:
        target = left * right;
        return true;
    case MULTIPLY_RN:
        target = left * number;
        return true;
    case DIVIDE_RR: {
        const double b = right;
        target = left / b;
        return divisorAllowed(b);
    }
    case DIVIDE_RN:
        target = left / number; // the divisor was checked when prepared
        return true;
    case DIVIDE_NR: {
        const double b = right;
        target = number / b;
        return divisorAllowed(b);
    }
    case SQUARE:
        target = left * left;
        return true;
    case CUBE:
        target = left * left * left + 0.0; // + 0.0: 0^3 is 0, also for -0
        return true;
    case LOAD_NUMBER:
        target = number;
        return true;
    case COPY:
        target = left;
        return true;
    // The part itself, and whether it was not lost: an overflow is an
    // infinity (or NaN), an underflow 0 or a subnormal number.
    case LOST_HIGH:
        target = left;
        return isFinite(left);
    case LOST_LOW:
        target = left;
        return !belowNormal(left);
    // The operand is read before the target is written, which may be the
    // same register.
    case MULTIPLY_LOOK_RR: {
        const double a = left;
        target = a * right;
        return !belowNormal(a);
    }
    case MULTIPLY_LOOK_RN: {
        const double a = left;
        target = a * number;
        return !belowNormal(a);
    }
    case DIVIDE_LOOK_RR: {
        const double b = right;
        target = left / b;
        return divisorAllowed(b) & isFinite(b);
    }
    case DIVIDE_LOOK_NR: {
        const double b = right;
        target = number / b;
        return divisorAllowed(b) & isFinite(b);
    }
    case POWER_RR:
        return power(left, right, target);
    case POWER_RN:
        return power(left, number, target);
    case POWER_NR:
        return power(number, right, target);
    case WHOLE_POWER:
        return wholePower(left, std::fabs(number), number < 0, target);
    case SIN:
        target = std::sin(left * d);
        return true;
    case COS:
        target = std::cos(left * d);
        return true;
    case SINCOS: {
        // The very values of SIN and COS, from one library call where the
        // compiler merges the two.
        const double angle = left * d;
        target = std::sin(angle);
        right = std::cos(angle);
        return true;
    }
    case TAN: {
        const double v = left;
        const double c = std::cos(v * d);
        if (!(std::fabs(c) > TrigFloor))
            return false;
        target = std::sin(v * d) / c;
        return true;
    }
    case SEC: {
        const double c = std::cos(left * d);
        if (c == 0)
            return false;
        target = 1 / c;
        return true;
    }
    case COSEC: {
        const double s = std::sin(left * d);
        if (s == 0)
            return false;
        target = 1 / s;
        return true;
    }
    case COT: {
        const double v = left;
        const double s = std::sin(v * d);
        if (!(std::fabs(s) > TrigFloor))
            return false;
        target = std::cos(v * d) / s;
        return true;
    }
    case ASIN: {
        const double v = left;
        if (!(std::fabs(v) <= 1))
            return false;
        target = std::fabs(v) == 1 ? std::copysign(RyPi / 2, v) / d : std::atan(v / std::sqrt(1 - v * v)) / d;
        return true;
    }
    case ACOS:
        if (!(std::fabs(left) <= 1))
            return false;
        target = std::acos(left) / d;
        return true;
    case ATAN:
        target = double(std::atan(static_cast<long double>(left)) / d);
        return true;
    case ASEC:
        if (!(std::fabs(left) >= 1))
            return false;
        target = std::acos(1 / left) / d;
        return true;
    case ACOSEC:
        if (!(std::fabs(left) >= 1))
            return false;
        target = std::asin(1 / left) / d;
        return true;
    case ACOT: {
        const double v = left;
        if (std::isnan(v))
            return false;
        target = v > 0 ? std::atan(1 / v) / d : v < 0 ? (std::atan(1 / v) + RyPi) / d : (RyPi / 2) / d;
        return true;
    }
    // Defined for every argument: tanh is bounded, and sinh and cosh have
    // their value up to where it overflows (about ±710), after which the
    // value is not a finite number unless a later step makes one of it
    // (1/cosh x is 0 there).
    case SINH:
        target = std::sinh(left);
        return true;
    case COSH:
        target = std::cosh(left);
        return true;
    case TANH:
        target = std::tanh(left);
        return true;
    // The inverse hyperbolic functions: arcsinh of every number, arccosh
    // from 1 and arctanh strictly between -1 and 1 (at ±1 it runs off).
    case ASINH:
        target = std::asinh(left);
        return true;
    case ACOSH:
        if (!(left >= 1))
            return false;
        target = std::acosh(left);
        return true;
    case ATANH:
        if (!(std::fabs(left) < 1))
            return false;
        target = std::atanh(left);
        return true;
    case EXP:
        target = double(std::exp(static_cast<long double>(left)));
        return true;
    case LN:
        if (!(left > 0))
            return false;
        target = exactLogarithm(std::log(left), RyE, left);
        return true;
    case LOG:
        if (!(left > 0))
            return false;
        target = exactLogarithm(std::log10(left), 10, left);
        return true;
    case LN_QUOTIENT:
    case LOG_QUOTIENT: {
        // The quotient of the logarithms of left and right: the logarithm of
        // left to the base right, as the two logarithms and a quotient give
        // it, the value meant where left is a power of right.
        const double u = left, b = right;
        if (!(u > 0) || !(b > 0))
            return false;
        const double logU = code == LN_QUOTIENT ? std::log(u) : std::log10(u);
        const double logB = code == LN_QUOTIENT ? std::log(b) : std::log10(b);
        if (!divisorAllowed(logB))
            return false;
        target = exactLogarithm(logU / logB, b, u);
        return true;
    }
    case SQRT:
        if (!(left >= 0))
            return false;
        target = std::sqrt(left);
        return true;
    case ABS:
        target = std::fabs(left);
        return true;
    case GINT:
        target = std::floor(left);
        return true;
    case SGN: {
        const double v = left;
        if (std::isnan(v))
            return false;
        target = v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
        return true;
    }
    case NORMAL: {
        const double v = left;
        target = std::exp(-0.5 * v * v) / SqrtTwoPi;
        return true;
    }
    case FACTORIAL: {
        const double n = factorial(left);
        if (n == UndefinedNumber)
            return false;
        target = n;
        return true;
    }
    case END:
    case END_P:
    case FAIL:
        return false;
#define RY_PREVIOUS_CASE(name, base, side) case name:
        RY_PREVIOUS_CODES(RY_PREVIOUS_CASE) // run as their base codes
#undef RY_PREVIOUS_CASE
    case NoCode:
        break;
    }
    Q_UNREACHABLE();
    return false;
}

// Runs the steps on the registers, up to END, and gives the final value of
// the result register that END names (of the previous result for END_P);
// UndefinedNumber as soon as a step has no real result, without
// running the rest, and the wide lane's value as soon as a step that looks
// at a part finds it lost. Where the steps have others that look at every
// part that may be lost (`looksAgain`), a run that fails or gives no finite
// number runs those (RyPreparedExec::LookAgain). The previous result starts
// as x. With GCC and Clang each step jumps straight to the code of the next
// (labels as values), which takes half the instructions of a loop around a
// switch.
//
// x and y, where the steps read y (`readsY`: y is SoftUndefinedNumber for
// every function of x alone, which never reads it), are first taken as a
// run holds them (runValue). They are tested here, in the runner that a
// run calls anyway, so that a run inlined into its caller stays as short as
// one without the test.
// clang-format off
#if defined(__GNUC__)
#define RY_LABEL_ADDRESS(name) &&at##name,
#define RY_PREVIOUS_LABEL_ADDRESS(name, base, side) &&at##name,
// A step that calls the library; the previous result is not read after it.
#define RY_STEP(name)                                                                                        \
    at##name:                                                                                                \
    if (!runStep(name, r[step->left], r[step->right], step->number, d, r[step->target]))                     \
        return looksAgain ? prepared.LookAgain(r, d) : UndefinedNumber;                                      \
    ++step;                                                                                                  \
    goto* next[step->code];
// An arithmetic step, whose result becomes the previous one: the register
// operands are read from memory or, on the side a P code names, from the
// previous result. An operand the code does not read is left unused (its
// field is 0, the register of x, which always holds a value).
#define RY_ARITHMETIC_STEP(name, base, previousSide)                                                         \
    at##name: {                                                                                              \
        const double left = (previousSide) == Left ? previous : r[step->left];                               \
        double right = (previousSide) == Right ? previous : r[step->right];                                  \
        const bool defined = runStep(base, left, right, step->number, d, previous);                          \
        r[step->target] = previous;                                                                          \
        if (!defined)                                                                                        \
            return looksAtALoss(base) ? prepared.WideValue(r, d)                                             \
                                      : looksAgain ? prepared.LookAgain(r, d) : UndefinedNumber;             \
        ++step;                                                                                              \
        goto* next[step->code];                                                                              \
    }
#define RY_REGISTER_STEP(name) RY_ARITHMETIC_STEP(name, name, NoSide)
#endif
// clang-format on
// The side of a step that reads no previous result.
constexpr int NoSide = -1;
// Each step keeps its own jump to the next: GCC would otherwise merge the
// steps' identical endings into one, and every step would jump there first.
#if defined(__GNUC__) && !defined(__clang__)
#define RY_OWN_STEP_ENDINGS __attribute__((optimize("no-crossjumping")))
#else
#define RY_OWN_STEP_ENDINGS
#endif

template <bool readsY> Q_ALWAYS_INLINE void takeArguments(double* r, double& x)
{
    if (Q_UNLIKELY(mayBeMark(x) || (readsY && mayBeMark(r[RegisterY])))) {
        x = r[RegisterX] = runValue(x);
        r[RegisterY] = runValue(r[RegisterY]);
    }
}

// The final value of a run whose steps all had a result, as the last one
// left it.
template <bool looksAgain>
Q_ALWAYS_INLINE double valueAtEnd(double v, double* r, double d, const RyPreparedExec& prepared)
{
    if constexpr (looksAgain)
        return Q_LIKELY(isFinite(v)) ? v : prepared.LookAgain(r, d);
    else
        return finalValue(v);
}

#if !defined(__GNUC__)
// The value of a run of the loop around a switch that stopped at `step`: at
// its end, at a look that found a part lost, or at a step that failed.
template <bool looksAgain>
double valueWhereStopped(
    const RyPreparedExec::Step& step, double previous, double* r, double d, const RyPreparedExec& prepared)
{
    const Code code = Code(step.code);
    if (endsSteps(code))
        return valueAtEnd<looksAgain>(code == END_P ? previous : r[step.left], r, d, prepared);
    if (looksAtALoss(code))
        return prepared.WideValue(r, d);
    return looksAgain ? prepared.LookAgain(r, d) : UndefinedNumber;
}
#endif

template <bool readsY, bool looksAgain>
RY_OWN_STEP_ENDINGS double runSteps(
    const RyPreparedExec::Step* step, double* r, double x, double d, const RyPreparedExec& prepared)
{
    takeArguments<readsY>(r, x);
    double previous = x;
#if defined(__GNUC__)
    // clang-format off
    static const void* const next[] = { &&atEND, &&atEND_P,
        RY_ARITHMETIC_CODES(RY_LABEL_ADDRESS) RY_PREVIOUS_CODES(RY_PREVIOUS_LABEL_ADDRESS)
        RY_CALLING_CODES(RY_LABEL_ADDRESS) };
    // clang-format on
    static_assert(sizeof(next) / sizeof(next[0]) == NoCode, "a label for each code");
    goto* next[step->code];
    RY_ARITHMETIC_CODES(RY_REGISTER_STEP)
    RY_PREVIOUS_CODES(RY_ARITHMETIC_STEP)
    RY_CALLING_CODES(RY_STEP)
atEND:
    return valueAtEnd<looksAgain>(r[step->left], r, d, prepared);
atEND_P:
    return valueAtEnd<looksAgain>(previous, r, d, prepared);
#else
    // Every step also writes its target, so that the registers alone hold
    // every operand.
    for (;; ++step) {
        const Code code = Code(step->code);
        if (!runStep(baseCode(code), r[step->left], r[step->right], step->number, d, r[step->target])) {
            return valueWhereStopped<looksAgain>(*step, previous, r, d, prepared);
        }
        previous = r[step->target];
    }
#endif
}

// runSteps for steps that are all arithmetic: it calls nothing, so a run
// saves no registers of its caller.
template <bool readsY, bool looksAgain>
RY_OWN_STEP_ENDINGS double runArithmeticSteps(
    const RyPreparedExec::Step* step, double* r, double x, double d, const RyPreparedExec& prepared)
{
    takeArguments<readsY>(r, x);
    double previous = x;
#if defined(__GNUC__)
    // clang-format off
    static const void* const next[] = { &&atEND, &&atEND_P,
        RY_ARITHMETIC_CODES(RY_LABEL_ADDRESS) RY_PREVIOUS_CODES(RY_PREVIOUS_LABEL_ADDRESS) };
    // clang-format on
    static_assert(sizeof(next) / sizeof(next[0]) == LastArithmeticCode + 1, "a label for each code");
    goto* next[step->code];
    RY_ARITHMETIC_CODES(RY_REGISTER_STEP)
    RY_PREVIOUS_CODES(RY_ARITHMETIC_STEP)
atEND:
    return valueAtEnd<looksAgain>(r[step->left], r, d, prepared);
atEND_P:
    return valueAtEnd<looksAgain>(previous, r, d, prepared);
#else
    for (;; ++step) {
        const Code code = Code(step->code);
        if (code > LastArithmeticCode)
            Q_UNREACHABLE(); // which leaves out every case that calls
        if (!runStep(baseCode(code), r[step->left], r[step->right], step->number, d, r[step->target])) {
            return valueWhereStopped<looksAgain>(*step, previous, r, d, prepared);
        }
        previous = r[step->target];
    }
#endif
}

// The runner of steps that are all arithmetic or not, that read y or not,
// with others that look at every part that may be lost or without.
template <bool looksAgain> RyPreparedExec::Runner runnerOf(bool arithmetic, bool readsY)
{
    if (readsY)
        return arithmetic ? runArithmeticSteps<true, looksAgain> : runSteps<true, looksAgain>;
    return arithmetic ? runArithmeticSteps<false, looksAgain> : runSteps<false, looksAgain>;
}

#undef RY_OWN_STEP_ENDINGS
#undef RY_REGISTER_STEP
#undef RY_ARITHMETIC_STEP
#undef RY_STEP
#undef RY_PREVIOUS_LABEL_ADDRESS
#undef RY_LABEL_ADDRESS

// One step over the lanes of a block. The arithmetic steps run over all of
// them, as vector operations; the others, which call the library, over the
// first `count`: the lanes past the last sample of the last block hold
// defined values that belong to no sample.
//
// A step that looks at a part marks in `lost` the lanes where it finds it
// lost and no step failed before: a run of one sample stops at the first
// of the two.
template <Code code>
void runLanes(
    const RyPreparedExec::Step& step, double* bank, int count, double d, LaneMark* failed, LaneMark* lost)
{
    double* target = bank + step.blockTarget * Lanes;
    const double* left = bank + step.blockLeft * Lanes;
    double* right = bank + step.blockRight * Lanes;
    const double number = step.number;
    if constexpr (code <= LastArithmeticCode && !canFail(code)) {
        RY_LANE_LOOP
        for (int i = 0; i < Lanes; ++i)
            runStep(code, left[i], right[i], number, d, target[i]);
    } else if constexpr (looksAtALoss(code)) {
        RY_LANE_LOOP
        for (int i = 0; i < Lanes; ++i) {
            const bool kept = runStep(code, left[i], right[i], number, d, target[i]);
            lost[i] = kept || failed[i] != 0 ? lost[i] : 1;
        }
    } else if constexpr (code <= LastArithmeticCode) {
        RY_LANE_LOOP
        for (int i = 0; i < Lanes; ++i) {
            const bool defined = runStep(code, left[i], right[i], number, d, target[i]);
            failed[i] = defined ? failed[i] : 1;
        }
    } else {
        for (int i = 0; i < count; ++i)
            if (!runStep(code, left[i], right[i], number, d, target[i]))
                failed[i] = 1;
    }
}

// runLanes for each code (for a code with a P, its base code's), so that the
// code is chosen once per block and not once per sample.
using LaneRun = void (*)(const RyPreparedExec::Step&, double*, int, double, LaneMark*, LaneMark*);
template <std::size_t... codes>
constexpr std::array<LaneRun, sizeof...(codes)> laneRuns(std::index_sequence<codes...>)
{
    return { { &runLanes<baseCode(Code(codes))>... } };
}
constexpr std::array<LaneRun, NoCode> LaneRuns = laneRuns(std::make_index_sequence<NoCode>());

// Runs the steps over one block, each over all its lanes before the next. A
// failed step marks its lanes in `failed`, a step that looks at a part
// those where it finds it lost in `lost`.
void runBlock(
    const RyPreparedExec::Step* step, double* bank, int count, double d, LaneMark* failed, LaneMark* lost)
{
    for (; !endsSteps(step->code); ++step)
        LaneRuns[step->code](*step, bank, count, d, failed, lost);
}

} // namespace

namespace PreparedSteps
{

StackItem stackItemOf(const RyExec& exec)
{
    switch (exec.op) {
    case OP_X:
    case OP_T:
    case OP_THETA:
        return { StackRole::X };
    case OP_Y:
    case OP_PHI:
        return { StackRole::Y };
    case OP_NUMBER:
        return { StackRole::Number, NoCode, exec.value };
    case OP_PI:
        return { StackRole::Number, NoCode, RyPi };
    case OP_E:
        return { StackRole::Number, NoCode, RyE };
    case OP_I:
        return { StackRole::ImaginaryUnit };
    case OP_ADD:
    case OP_SUBTRACT:
    case OP_MULTIPLY:
    case OP_DIVIDE:
    case OP_POWER:
        return { StackRole::Binary };
    default:
        break;
    }
    if (const int constant = ConstantIndex(exec.op); constant >= 0)
        return { StackRole::Constant, NoCode, 0, constant };
    const Code code = functionCode(exec.op);
    return code == NoCode ? StackItem { StackRole::None } : StackItem { StackRole::Function, code };
}

bool realFunction(Code code, double v, double d, double& value)
{
    double unused = 0;
    return runStep(code, v, unused, 0, d, value);
}

bool realPower(double a, double b, double& value)
{
    return power(a, b, value);
}

bool stepReadsLeft(Code code)
{
    return readsLeft(code);
}

bool stepReadsRight(Code code)
{
    return readsRight(code);
}

bool stepWritesTarget(Code code)
{
    return writesTarget(code);
}

} // namespace PreparedSteps

struct RyPreparedExec::Operand {
    static Operand number(double value) { return { true, 0, value }; }
    static Operand reg(quint8 index) { return { false, index, 0 }; }
    // The logarithm `code` (LN or LOG) of `argument`, to be computed into
    // `target` by the step that uses it.
    static Operand pendingLogarithm(Code code, const Operand& argument, quint8 target)
    {
        return { argument.isNumber, argument.index, argument.value, quint8(code), target };
    }

    bool isNumber;
    quint8 index; // the register, when not a number
    double value; // the number
    // LN or LOG while the operand is that logarithm of the number or register
    // above, which no step computed yet: a quotient of two logarithms of one
    // kind becomes one step, which gives the exact value where it is one
    // (log_2(8) is 3); any other use computes it first (_settled). END
    // otherwise.
    quint8 logarithm = END;
    quint8 target = 0; // where the logarithm is computed
};

void RyPreparedExec::_clear()
{
    m_wideMayHelp = false;
    m_steps.clear();
    m_stepCount = 0;
    m_constantsUsed = 0;
    m_usedConstantCount = 0;
    m_constantsVersion = 0; // the constants read may be others now
    m_undefined = false;
    m_runner = _unprepared;
    m_canFail = false;
    m_resultRegister = 0;
    m_lookingSteps.clear();
    m_lookingRunner = _unprepared;
    m_looksAtOnce = false;
    m_blockRegisterCount = 0;
}

RyPreparedExec::Operand RyPreparedExec::_settled(const Operand& operand)
{
    if (operand.logarithm == END)
        return operand;
    _emitFunction(
        operand.logarithm, operand.target, Operand { operand.isNumber, operand.index, operand.value });
    return Operand::reg(operand.target);
}

RyPreparedExec::Operand RyPreparedExec::_emitBinary(
    RyOpCode op, quint8 target, const Operand& pendingLeft, const Operand& pendingRight)
{
    if (op == OP_DIVIDE && pendingLeft.logarithm != END && pendingLeft.logarithm == pendingRight.logarithm)
        return _emitLogarithmQuotient(target, pendingLeft, pendingRight);
    const Operand left = _settled(pendingLeft);
    const Operand right = _settled(pendingRight);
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
        // Done once here, by the same code that runs the steps, unless the
        // result lost a part to the doubles' range (10^200·10^200,
        // 10^-200·10^-200): then a step computes it, with the very same
        // code, and the wide lane reads its part again.
        double a = left.value, b = right.value, result = 0;
        if (!runStep(rr, a, b, 0, 1, result))
            m_undefined = true;
        const bool lost = !isFinite(result)
            || (belowNormal(result) && a != 0 && b != 0 && rr != ADD_RR && rr != SUBTRACT_RR);
        if (m_undefined || !lost)
            return Operand::number(result);
        m_steps.append({ quint8(LOAD_NUMBER), target, 0, 0, 0, 0, 0, a });
        m_steps.append({ quint8(rn), target, target, 0, 0, 0, 0, b });
        return Operand::reg(target);
    }
    if (right.isNumber) {
        if (rr == DIVIDE_RR && !divisorAllowed(right.value))
            m_undefined = true;
        if (rr == POWER_RR && right.value == 2)
            m_steps.append({ quint8(SQUARE), target, left.index, 0, 0, 0, 0, 0 });
        else if (rr == POWER_RR && right.value == 3)
            m_steps.append({ quint8(CUBE), target, left.index, 0, 0, 0, 0, 0 });
        else if (rr == POWER_RR && isMultipliedExponent(std::fabs(right.value)))
            m_steps.append({ quint8(WHOLE_POWER), target, left.index, 0, 0, 0, 0, right.value });
        else
            m_steps.append({ quint8(rn), target, left.index, 0, 0, 0, 0, right.value });
    } else if (left.isNumber) {
        // Sums and products are the same either way round in floating point.
        if (nr == NoCode)
            m_steps.append({ quint8(rn), target, right.index, 0, 0, 0, 0, left.value });
        else
            m_steps.append({ quint8(nr), target, 0, right.index, 0, 0, 0, left.value });
    } else
        m_steps.append({ quint8(rr), target, left.index, right.index, 0, 0, 0, 0 });
    return Operand::reg(target);
}

RyPreparedExec::Operand RyPreparedExec::_emitLogarithmQuotient(
    quint8 target, const Operand& top, const Operand& bottom)
{
    const Code code = top.logarithm == LN ? LN_QUOTIENT : LOG_QUOTIENT;
    if (top.isNumber && bottom.isNumber) {
        double u = top.value, b = bottom.value, result = 0;
        if (!runStep(code, u, b, 0, 1, result))
            m_undefined = true;
        return Operand::number(result);
    }
    // Each argument in the register its logarithm was to be computed in.
    const auto argument = [this](const Operand& logarithm) {
        if (!logarithm.isNumber)
            return logarithm.index;
        m_steps.append({ quint8(LOAD_NUMBER), logarithm.target, 0, 0, 0, 0, 0, logarithm.value });
        return logarithm.target;
    };
    const quint8 u = argument(top);
    const quint8 b = argument(bottom);
    m_steps.append({ quint8(code), target, u, b, 0, 0, 0, 0 });
    return Operand::reg(target);
}

void RyPreparedExec::_emitFunction(int code, quint8 target, const Operand& argument)
{
    quint8 source = argument.index;
    if (argument.isNumber) {
        m_steps.append({ quint8(LOAD_NUMBER), target, 0, 0, 0, 0, 0, argument.value });
        source = target;
    }
    m_steps.append({ quint8(code), target, source, 0, 0, 0, 0, 0 });
}

RyPreparedExec::OperandParts RyPreparedExec::PartsWithZeros(const QVector<RyExec>& execs)
{
    // The values of the stack are the places where their instructions begin.
    struct Lane {
        const QVector<RyExec>& execs;
        OperandParts parts;
        bool reads(StackRole role) const { return role != StackRole::ImaginaryUnit; }
        bool operand(const StackItem&, int at, int& start)
        {
            start = at;
            return true;
        }
        bool missing(int&) { return false; }
        bool none(const RyExec&) { return true; }
        bool binary(RyOpCode op, int left, int right, int at, int, int& start)
        {
            if (op == OP_DIVIDE)
                parts.divisors.append({ right, at - 1 });
            // A base to a negative power divides as a divisor does: x^(-2)
            // has no value where x is 0.
            if (op == OP_POWER && right == at - 1 && execs.at(right).op == OP_NUMBER
                && execs.at(right).value < 0)
                parts.divisors.append({ left, right - 1 });
            start = left;
            return true;
        }
        bool function(Code code, int argument, const int* base, int at, int, int& start)
        {
            if (code == LN || code == LOG)
                parts.logarithmArguments.append({ argument, at - 1 });
            if (code == TAN || code == SEC)
                parts.cosineDivisorArguments.append({ argument, at - 1 });
            if (code == COT || code == COSEC)
                parts.sineDivisorArguments.append({ argument, at - 1 });
            if (code == ATANH)
                parts.inverseTanhArguments.append({ argument, at - 1 });
            start = base ? *base : argument;
            return true;
        }
        bool finish(const int*, int) { return true; }
    } lane { execs, {} };
    return walkStack<int>(execs, lane) ? lane.parts : OperandParts();
}

namespace
{

// The operands of each instruction of postfix instructions as the value
// stack takes them: where the instructions of the value an instruction ends
// begin, and for an operator where those of its right operand begin (-1
// for an operand or a function). Empty where the walk fails or leaves other
// than one value.
struct PostfixOperands {
    explicit PostfixOperands(const QVector<RyExec>& execs)
        : start(execs.size())
        , split(execs.size())
    {
        struct Lane {
            PostfixOperands& operands;
            bool reads(StackRole) const { return true; }
            bool operand(const StackItem&, int at, int& begin)
            {
                operands.start[at] = begin = at;
                operands.split[at] = -1;
                return true;
            }
            bool missing(int&) { return false; }
            bool none(const RyExec&) { return true; }
            bool binary(RyOpCode, int left, int right, int at, int, int& begin)
            {
                operands.start[at] = begin = left;
                operands.split[at] = right;
                return true;
            }
            bool function(Code, int argument, const int* base, int at, int, int& begin)
            {
                operands.start[at] = begin = base ? *base : argument;
                operands.split[at] = -1;
                return true;
            }
            bool finish(const int*, int depth)
            {
                operands.last = depth == 1 ? operands.last : -1;
                return depth == 1;
            }
        } lane { *this };
        for (int at = execs.size() - 1; at >= 0 && last < 0; --at)
            if (stackItemOf(execs.at(at)).role != StackRole::None)
                last = at;
        if (!walkStack<int>(execs, lane))
            last = -1;
    }

    QVarLengthArray<int, 64> start;
    QVarLengthArray<int, 64> split;
    int last = -1; // the instruction that ends the whole value
};

// A number greater than 0 as the whole of the instructions first..last.
bool positiveNumber(const QVector<RyExec>& execs, int first, int last)
{
    const StackItem item = stackItemOf(execs.at(last));
    return first == last && item.role == StackRole::Number && item.number > 0;
}

void collectFactors(const QVector<RyExec>& execs, const PostfixOperands& operands, int last,
    QVector<QPair<int, int>>& factors)
{
    const int first = operands.start[last];
    const RyExec& exec = execs.at(last);
    const StackItem item = stackItemOf(exec);
    const int split = operands.split[last];
    if (item.role == StackRole::Number)
        return;
    if (item.role == StackRole::Binary) {
        switch (exec.op) {
        case OP_MULTIPLY:
            collectFactors(execs, operands, split - 1, factors);
            collectFactors(execs, operands, last - 1, factors);
            return;
        case OP_DIVIDE:
            collectFactors(execs, operands, split - 1, factors);
            return;
        case OP_POWER: {
            const StackItem exponent = stackItemOf(execs.at(last - 1));
            if (split == last - 1 && exponent.role == StackRole::Number) {
                if (exponent.number > 0)
                    collectFactors(execs, operands, split - 1, factors);
                return;
            }
            if (positiveNumber(execs, first, split - 1))
                return;
            break;
        }
        default:
            break;
        }
    } else if (item.role == StackRole::Function && exec.op != OP_LOGBASE) {
        if (item.code == EXP)
            return;
        if (item.code == ABS || item.code == SQRT) {
            collectFactors(execs, operands, last - 1, factors);
            return;
        }
    }
    factors.append({ first, last });
}

void collectTerms(
    const QVector<RyExec>& execs, const PostfixOperands& operands, int last, QVector<QPair<int, int>>& terms)
{
    const RyExec& exec = execs.at(last);
    if (exec.op == OP_ADD || exec.op == OP_SUBTRACT) {
        collectTerms(execs, operands, operands.split[last] - 1, terms);
        collectTerms(execs, operands, last - 1, terms);
        return;
    }
    terms.append({ operands.start[last], last });
}

} // namespace

QVector<QPair<int, int>> RyPreparedExec::FactorsWithZeros(const QVector<RyExec>& execs)
{
    const PostfixOperands operands(execs);
    QVector<QPair<int, int>> factors;
    if (operands.last < 0)
        return { { 0, int(execs.size()) - 1 } };
    collectFactors(execs, operands, operands.last, factors);
    return factors;
}

QVector<QPair<int, int>> RyPreparedExec::TermsOf(const QVector<RyExec>& execs)
{
    const PostfixOperands operands(execs);
    QVector<QPair<int, int>> terms;
    if (operands.last < 0)
        return { { 0, int(execs.size()) - 1 } };
    collectTerms(execs, operands, operands.last, terms);
    return terms;
}

void RyPreparedExec::Prepare(const QVector<RyExec>& execs, bool withConstants)
{
    _clear();
    m_source = execs;
    m_state = withConstants ? PreparedWithConstants : Prepared;

    // The values of the stack are what each place would hold when run: a
    // register, a number, or a logarithm still to be computed. A result goes
    // to its place's own register.
    struct Lane {
        static quint8 placeRegister(int place) { return quint8(FirstStackRegister + place); }
        bool reads(StackRole role) const
        {
            // Constants push nothing without a set; i has no real value.
            return role == StackRole::Constant ? withConstants : role != StackRole::ImaginaryUnit;
        }
        bool operand(const StackItem& item, int, Operand& value)
        {
            switch (item.role) {
            case StackRole::X:
                value = Operand::reg(RegisterX);
                break;
            case StackRole::Y:
                value = Operand::reg(RegisterY);
                break;
            case StackRole::Constant:
                prepared.m_constantsUsed |= 1 << item.constant;
                value = Operand::reg(quint8(FirstConstantRegister + item.constant));
                break;
            default:
                value = Operand::number(item.number);
                break;
            }
            return true;
        }
        bool missing(Operand& value)
        {
            value = Operand::number(0);
            return true;
        }
        bool none(const RyExec&) { return true; }
        bool binary(RyOpCode op, const Operand& left, const Operand& right, int, int place, Operand& value)
        {
            value = prepared._emitBinary(op, placeRegister(place), left, right);
            return !prepared.m_undefined;
        }
        bool function(Code code, const Operand& pending, const Operand* base, int, int place, Operand& value)
        {
            const Operand argument = prepared._settled(pending);
            // A logarithm of its own (not one with a base, whose argument
            // stands above its place) waits for a quotient.
            if ((code == LN || code == LOG) && !base) {
                value = Operand::pendingLogarithm(code, argument, placeRegister(place));
                return true;
            }
            if (base)
                prepared._settled(*base); // discarded, but a step that fails still fails
            prepared._emitFunction(code, placeRegister(place), argument);
            value = Operand::reg(placeRegister(place));
            return true;
        }
        bool finish(const Operand* stack, int depth)
        {
            // Every logarithm left below the result is computed all the
            // same: where it fails, so does the whole.
            for (int place = 0; place + 1 < depth; ++place)
                prepared._settled(stack[place]);
            result = prepared._settled(depth > 0 ? stack[depth - 1] : Operand::number(0));
            return true;
        }
        RyPreparedExec& prepared;
        bool withConstants;
        Operand result;
    } lane { *this, withConstants, Operand::number(0) };
    if (!walkStack<Operand>(execs, lane))
        m_undefined = true;

    if (m_undefined) {
        m_steps.clear();
        m_constantsUsed = 0;
        m_steps.append({ quint8(FAIL), 0, 0, 0, 0, 0, 0, 0 });
        m_resultRegister = RegisterX;
    } else {
        const Operand result = lane.result;
        m_stepCount = m_steps.size();
        for (int i = 0; i < ConstantCount; ++i)
            if (m_constantsUsed & (1 << i))
                m_usedConstants[m_usedConstantCount++] = quint8(i);
        // A number as the result is loaded last, so that every run reads
        // its result from a register.
        if (result.isNumber) {
            m_steps.append({ quint8(LOAD_NUMBER), FirstStackRegister, 0, 0, 0, 0, 0, result.value });
            m_resultRegister = FirstStackRegister;
        } else
            m_resultRegister = result.index;
        _shareSineAndCosine();
    }
    if (!m_undefined)
        _findWideSteps();
    const bool arithmetic = std::all_of(
        m_steps.cbegin(), m_steps.cend(), [](const Step& step) { return step.code <= LastArithmeticCode; });
    m_canFail = std::any_of(m_steps.cbegin(), m_steps.cend(),
        [](const Step& step) { return canFail(Code(step.code)) && !looksAtALoss(Code(step.code)); });
    m_looksAtOnce = std::any_of(
        m_steps.cbegin(), m_steps.cend(), [](const Step& step) { return looksAtALoss(Code(step.code)); });
    m_steps.append({ quint8(END), 0, 0, 0, 0, 0, 0, 0 });
    // Whether a step reads y, or y is the result.
    const bool readsY = m_resultRegister == RegisterY
        || std::any_of(m_steps.cbegin(), m_steps.cend(), [](const Step& step) {
               const Code code = Code(step.code);
               return (readsLeft(code) && step.left == RegisterY)
                   || (readsRight(code) && step.right == RegisterY);
           });
    _numberBlockRegisters();
    _readPreviousResults(m_steps);
    if (m_lookingSteps.isEmpty())
        m_runner = runnerOf<false>(arithmetic, readsY);
    else {
        m_runner = runnerOf<true>(arithmetic, readsY);
        m_lookingSteps.append({ quint8(END), 0, 0, 0, 0, 0, 0, 0 });
        m_lookingRunner = runnerOf<false>(arithmetic, readsY);
        _readPreviousResults(m_lookingSteps);
    }
}

void RyPreparedExec::_shareSineAndCosine()
{
    // A sine and a cosine of one register that nothing writes in between
    // become one step with two results, the second one copied where the
    // later step put it. Second results go to registers no step uses.
    int spare = m_resultRegister + 1;
    for (const Step& step : qAsConst(m_steps))
        spare = std::max({ spare, step.target + 1, step.left + 1, step.right + 1 });

    for (int i = 0; i < m_steps.size() && spare < RegisterCount; ++i) {
        const Code first = Code(m_steps[i].code);
        if (first != SIN && first != COS)
            continue;
        const quint8 source = m_steps[i].left;
        if (m_steps[i].target == source)
            continue;
        const Code partner = first == SIN ? COS : SIN;
        for (int j = i + 1; j < m_steps.size(); ++j) {
            const Step later = m_steps[j];
            if (later.code == partner && later.left == source) {
                const quint8 second = quint8(spare++);
                const quint8 target = m_steps[i].target;
                // SINCOS: sine to the target, cosine to the right register.
                m_steps[i] = first == SIN ? Step { quint8(SINCOS), target, source, second, 0, 0, 0, 0 }
                                          : Step { quint8(SINCOS), second, source, target, 0, 0, 0, 0 };
                m_steps[j] = { quint8(COPY), later.target, second, 0, 0, 0, 0, 0 };
                break;
            }
            if (writesTarget(Code(later.code)) && later.target == source)
                break;
            if (writesRight(Code(later.code)) && later.right == source)
                break;
        }
    }
}

void RyPreparedExec::_numberBlockRegisters()
{
    // Bank places in the order the registers are first met; fields a step
    // does not use point at place 0, which always exists.
    quint8 place[RegisterCount];
    std::fill(std::begin(place), std::end(place), NoBlockPlace);
    int count = 0;
    auto number = [&](quint8 reg) {
        if (place[reg] == NoBlockPlace && count < NoBlockPlace)
            place[reg] = quint8(count++);
        return place[reg];
    };
    for (Step& step : m_steps) {
        const Code code = Code(step.code);
        step.blockLeft = readsLeft(code) ? number(step.left) : 0;
        step.blockRight = readsRight(code) || writesRight(code) ? number(step.right) : 0;
        step.blockTarget = writesTarget(code) ? number(step.target) : 0;
    }
    m_blockResult = number(m_resultRegister);
    m_blockX = place[RegisterX];
    m_blockY = place[RegisterY];
    for (int i = 0; i < ConstantCount; ++i)
        m_blockConstants[i] = place[FirstConstantRegister + i];
    m_blockRegisterCount = count;
}

void RyPreparedExec::_readPreviousResults(QVector<Step>& steps) const
{
    // The register whose value the runner holds as the previous result: x
    // before the first step, the target of an arithmetic step after it, and
    // none after a step that calls the library.
    int previous = RegisterX;
    for (Step& step : steps) {
        const Code code = Code(step.code);
        if (code == END) {
            step.left = m_resultRegister;
            if (previous == m_resultRegister)
                step.code = END_P;
            break;
        }
        if (previous >= 0) {
            const Code onLeft = previousForm(code, Left);
            const Code onRight = previousForm(code, Right);
            if (onLeft != NoCode && step.left == previous)
                step.code = onLeft;
            else if (onRight != NoCode && step.right == previous)
                step.code = onRight;
        }
        previous = code <= LastArithmeticCode ? step.target : -1;
    }
}

void RyPreparedExec::_reloadConstants(double* registers, const RyConstantSet* constants) const
{
    for (int n = 0; n < m_usedConstantCount; ++n) {
        const int i = m_usedConstants[n];
        m_constantValues[i] = runValue(constants->constant(i)->value());
        registers[FirstConstantRegister + i] = m_constantValues[i];
    }
    m_constantsVersion = constants->valuesVersion();
}

double RyPreparedExec::LookAgain(double* registers, double angleFactor) const
{
    return m_lookingRunner(m_lookingSteps.constData(), registers, registers[RegisterX], angleFactor, *this);
}

double RyPreparedExec::_unprepared(const Step*, double*, double, double, const RyPreparedExec&)
{
    Q_ASSERT_X(false, "RyPreparedExec::Run", "not prepared");
    return UndefinedNumber;
}

void RyPreparedExec::Run(const double* x, int count, double y, double angleFactor,
    const RyConstantSet* constants, double* values) const
{
    Q_ASSERT(m_state != NotPrepared);
    if (count < 1)
        return;
    if (m_blockRegisterCount > BlockRegisterCapacity) {
        for (int i = 0; i < count; ++i)
            values[i] = Run(x[i], y, angleFactor, constants);
        return;
    }

    alignas(64) double bank[BlockRegisterCapacity * Lanes];
    // Every lane starts defined: the arithmetic steps run over all lanes,
    // those past the last sample of the last block among them.
    std::fill(bank, bank + m_blockRegisterCount * Lanes, 0.0);
    // No step writes y or a constant: they are set once for all blocks.
    if (m_blockY != NoBlockPlace)
        std::fill_n(bank + m_blockY * Lanes, Lanes, runValue(y));
    if (m_constantsUsed) {
        double registers[FirstStackRegister];
        _loadConstants(registers, constants);
        for (int n = 0; n < m_usedConstantCount; ++n) {
            const int i = m_usedConstants[n];
            if (m_blockConstants[i] != NoBlockPlace) // pushed, but perhaps never read
                std::fill_n(bank + m_blockConstants[i] * Lanes, Lanes, registers[FirstConstantRegister + i]);
        }
    }

    const double* result = bank + m_blockResult * Lanes;
    // Whether the last block had a lane without a value (see writeFullBlock).
    bool someNone = false;
    for (int start = 0; start < count; start += Lanes) {
        const int n = std::min(Lanes, count - start);
        // x, where a step reads it, copied to its place as a run holds it
        // (runValue), with vector operations in a full block.
        if (m_blockX != NoBlockPlace) {
            const double* from = x + start;
            double* to = bank + m_blockX * Lanes;
            if (n == Lanes) {
                RY_LANE_LOOP
                for (int i = 0; i < Lanes; ++i)
                    to[i] = runValue(from[i]);
            } else {
                for (int i = 0; i < n; ++i)
                    to[i] = runValue(from[i]);
            }
        }
        // Marks only for steps that can fail, or look at a part; the others
        // never touch them.
        LaneMark failed[Lanes], lost[Lanes];
        if (m_canFail || m_looksAtOnce)
            std::fill_n(failed, Lanes, 0.0);
        if (m_looksAtOnce)
            std::fill_n(lost, Lanes, 0.0);
        runBlock(m_steps.constData(), bank, n, angleFactor, failed, lost);
        // As Run gives it for one sample.
        double* out = values + start;
        if (n == Lanes) {
            someNone = m_canFail ? writeFullBlock<true>(result, failed, out, someNone, m_wideMayHelp)
                                 : writeFullBlock<false>(result, failed, out, someNone, m_wideMayHelp);
        } else {
            for (int i = 0; i < n; ++i)
                out[i] = m_canFail ? blockValue(failed[i], result[i]) : finalValue(result[i]);
            // Read only where the wide lane may be asked.
            someNone = m_wideMayHelp && ((m_canFail && anyMarked(failed, n)) || !allFinite(result, n));
        }
        // As Run gives it where a step looked at a part and found it lost,
        // and where the steps have others that look at every part that may
        // be lost, for the lanes without a value. Only steps that may bring
        // back a lost part look at one, and most of their blocks lose none,
        // which a vector test of the block tells.
        if (Q_UNLIKELY(m_wideMayHelp))
            _widenBlock(bank, someNone, lost, n, y, angleFactor, constants, out);
    }
}

// Out of line, so that the block loop of the steps that never need the wide
// lane stays as it was without it.
Q_NEVER_INLINE void RyPreparedExec::_widenBlock(const double* bank, bool someNone, const LaneMark* lost,
    int n, double y, double angleFactor, const RyConstantSet* constants, double* out) const
{
    if ((someNone && !m_lookingSteps.isEmpty()) || (m_looksAtOnce && anyMarked(lost, n))) {
        const double* blockX = m_blockX != NoBlockPlace ? bank + m_blockX * Lanes : nullptr;
        _valuesWhereLost(blockX, lost, n, y, angleFactor, constants, out);
    }
}

Q_NEVER_INLINE void RyPreparedExec::_valuesWhereLost(const double* x, const LaneMark* lost, int count,
    double y, double angleFactor, const RyConstantSet* constants, double* values) const
{
    const bool looksAgain = !m_lookingSteps.isEmpty();
    double registers[RegisterCount]; // as Run's: LookAgain runs steps on them
    registers[RegisterY] = y;
    if (m_constantsUsed)
        _loadConstants(registers, constants);
    for (int i = 0; i < count; ++i) {
        const bool wide = m_looksAtOnce && lost[i] != 0;
        if (!wide && !(looksAgain && values[i] == UndefinedNumber))
            continue;
        // x as the steps read it (`values` may be `x`); none reads it where
        // it has no place, nor does the value depend on it.
        registers[RegisterX] = x ? x[i] : 0;
        values[i] = wide ? WideValue(registers, angleFactor) : LookAgain(registers, angleFactor);
    }
}
