// Where a run of the evaluator's steps asks the wide lane
// (RyPreparedExec::_findWideSteps). A part of an expression may overflow a
// double (cosh x past 710) or underflow one (e^(-x) past 708: a subnormal
// number, and 0 past 745), and the wide lane holds it; that helps only
// where a later step can bring such a part back within the doubles' range
// (e^(-x)cosh x, ln(e^x), cosh x / sinh x), never for a part that reaches
// the result as it is (e^x, x² − 4, 1/cosh x, x e^(-x)). Found once for
// the steps, from the range of binary exponents that each register's value
// may have, so that a run of steps that cannot lose a part to bring back
// pays nothing for the wide lane: neither a look at each block's results
// nor a call for a value that has none.

#include "function/RyPreparedExec.h"

#include "core/Noise.h"
#include "function/PreparedSteps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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
// A factor below 2 to this power lifts a value by fewer bits than the
// rounding a value carries.
constexpr int LiftRoundingBits = 3;
static_assert(double(1 << LiftRoundingBits) * Noise::Resolution == Noise::ValueRounding,
    "the lift of a rounding's bits");
// The last of the exponents of a value in the wide lane that a quotient or
// difference of two of them can reach above the smaller one's: its
// 64-bit significand.
constexpr int WideSignificandBits = 64;
// The arguments of the circular functions are multiplied by the angle
// factor, from π/200 (grads) to 1 (radians); the inverse functions' values
// are divided by it, and are at most 200 grads.
constexpr int LargestInverseAngleExponent = 7;
constexpr double Log2OfE = 1.4426950408889634;
// The exponent that an argument of e^v, sinh v and cosh v reaches before
// they overflow or underflow a double (|v| from 708), and that of the
// normal density (from 37.5).
constexpr int ExponentialLossExponent = 9;
constexpr int NormalLossExponent = 5;

int bounded(double exponent)
{
    return int(std::max(-double(Unbounded), std::min(double(Unbounded), exponent)));
}

// The binary exponents of x from low to high; all of them where nothing
// narrows them.
struct XSpan {
    int low = -Unbounded;
    int high = Unbounded;
    bool empty() const { return low > high; }
    bool all() const { return low <= -Unbounded && high >= Unbounded; }
    XSpan hull(const XSpan& other) const
    {
        if (empty())
            return other;
        if (other.empty())
            return *this;
        return { std::min(low, other.low), std::max(high, other.high) };
    }
    bool meets(const XSpan& other) const
    {
        return !empty() && !other.empty() && std::max(low, other.low) <= std::min(high, other.high);
    }
};
constexpr XSpan NoSpan { Unbounded, -Unbounded };

// What a register may hold: the binary exponents of its values other than 0
// in the wide lane (none when low > high), whether it may be 0, whether it
// is never negative, and whether the double that a run holds there may
// have lost a part to the doubles' range: an overflow (an infinity for a
// value beyond the doubles), an underflow (0 or a subnormal number for
// another value, mostly a smaller one), or, after a step that may bring
// such a part back, any value at all. A loss is known to happen only where
// x's exponent lies in its span, so that x e^(-x), whose e^(-x) overflows
// only where |x| is above 708, is known to be no product of a small x and
// an overflow.
struct Reach {
    int low = 0;
    int high = -1;
    bool zero = false;
    bool nonnegative = false;
    bool lostHigh = false;
    bool lostLow = false;
    bool restored = false;
    // Whether a run may hold an infinity or NaN here where the wide lane
    // holds a number: a step before brought back an overflow, and the look
    // at that part is asked only of a run whose value ends as no finite
    // number (RyPreparedExec::LookAgain). A step that makes a finite number
    // of an infinity (1/∞, e^-∞, tanh ∞) looks at such a value first:
    // 1/(e^x e^(-x)) is 1 where e^x overflows, not 0.
    bool heldInfinite = false;
    XSpan whereHigh = NoSpan;
    XSpan whereLow = NoSpan;
    // A value c·x^power, for a factor c that does not depend on x (power 0
    // for a value that does not depend on x at all), the exponents of |c|
    // and whether c may be 0.
    bool monomial = false;
    int power = 0;
    int scaleLow = 0;
    int scaleHigh = 0;
    bool scaleZero = false;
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
        return only(exponent, exponent, false, v > 0).asMonomial(0, exponent, exponent, false);
    }
    // A value independent of x: y and the constants.
    static Reach independentDouble()
    {
        return anyDouble().asMonomial(0, LeastSubnormalExponent, LargestExponent, true);
    }
    static Reach x() { return anyDouble().asMonomial(1, 0, 0, false); }
    Reach asMonomial(int power, int scaleLow, int scaleHigh, bool scaleZero) const
    {
        Reach reach = *this;
        reach.monomial = true;
        reach.power = power;
        reach.scaleLow = scaleLow;
        reach.scaleHigh = scaleHigh;
        reach.scaleZero = scaleZero;
        return reach;
    }

    // The largest and least exponent that a monomial may have where x's
    // exponent is e (within a few).
    int largestAt(int e) const { return bounded(double(power) * e + std::abs(power) + scaleHigh + 1); }
    int leastAt(int e) const { return bounded(double(power) * e - std::abs(power) + scaleLow - 1); }
    // The exponents of x where a monomial's exponent may reach `exponent`
    // or more, and where it may reach `exponent` or less; all of them for
    // any other value.
    XSpan reaching(int exponent) const
    {
        if (!monomial || power == 0)
            return XSpan();
        const double e = (double(exponent) - std::abs(power) - scaleHigh - 1) / power;
        return power > 0 ? XSpan { bounded(std::ceil(e)), Unbounded }
                         : XSpan { -Unbounded, bounded(std::floor(e)) };
    }
    XSpan falling(int exponent) const
    {
        if (!monomial || power == 0)
            return XSpan();
        const double e = (double(exponent) + std::abs(power) - scaleLow + 1) / power;
        return power > 0 ? XSpan { -Unbounded, bounded(std::floor(e)) }
                         : XSpan { bounded(std::ceil(e)), Unbounded };
    }
    // The value where x's exponent lies in `span`: a monomial's range
    // narrowed to it (not 0 where x is not, unless its factor may be),
    // and only the losses that may happen there.
    Reach where(const XSpan& span) const
    {
        Reach reach = *this;
        reach.lostHigh = lostHigh && whereHigh.meets(span);
        reach.lostLow = lostLow && whereLow.meets(span);
        if (!monomial || power == 0 || span.all() || span.empty())
            return reach;
        const int first = power > 0 ? span.low : span.high;
        const int last = power > 0 ? span.high : span.low;
        reach.low = std::max(low, leastAt(first));
        reach.high = std::min(high, largestAt(last));
        if (span.low > -Unbounded && !scaleZero)
            reach.zero = false;
        return reach;
    }
};

// The ranges of results: the exponents of a product, a quotient, a sum and
// a power by a number, from those of the operands.
Reach product(const Reach& a, const Reach& b)
{
    if (!a.nonzero() || !b.nonzero())
        return Reach::zeroOnly();
    Reach reach = Reach::only(bounded(double(a.low) + b.low), bounded(double(a.high) + b.high + 1),
        a.zero || b.zero, a.nonnegative && b.nonnegative);
    if (a.monomial && b.monomial)
        reach = reach.asMonomial(a.power + b.power, bounded(double(a.scaleLow) + b.scaleLow),
            bounded(double(a.scaleHigh) + b.scaleHigh + 1), a.scaleZero || b.scaleZero);
    return reach;
}

Reach quotient(const Reach& a, const Reach& b)
{
    if (!a.nonzero() || !b.nonzero())
        return Reach::zeroOnly();
    Reach reach = Reach::only(bounded(double(a.low) - b.high - 1), bounded(double(a.high) - b.low), a.zero,
        a.nonnegative && b.nonnegative);
    if (a.monomial && b.monomial)
        reach = reach.asMonomial(a.power - b.power, bounded(double(a.scaleLow) - b.scaleHigh - 1),
            bounded(double(a.scaleHigh) - b.scaleLow), a.scaleZero);
    return reach;
}

// a + b; a − b is a + (−b), whose sign `negated` tells.
Reach sum(const Reach& a, const Reach& b, bool negated)
{
    const bool bNonnegative = b.nonnegative && !negated;
    // A sum with 0 is the other part, or its negative (0 − x is −x, as
    // much c·x^k as x is).
    const auto keptMonomial = [](Reach reach, const Reach& part) {
        return part.monomial ? reach.asMonomial(part.power, part.scaleLow, part.scaleHigh, part.scaleZero)
                             : reach;
    };
    if (!a.nonzero())
        return keptMonomial(Reach::only(b.low, b.high, b.zero && a.zero, bNonnegative), b);
    if (!b.nonzero())
        return keptMonomial(Reach::only(a.low, a.high, a.zero && b.zero, a.nonnegative), a);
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
        return Reach::only(0, 0, false, true).asMonomial(0, 0, 0, false);
    if (!a.nonzero())
        return Reach::zeroOnly();
    const auto exponents = [n](int low, int high) {
        const double least = n > 0 ? n * low : n * (double(high) + 1);
        const double largest = n > 0 ? n * (double(high) + 1) : n * low;
        return std::make_pair(bounded(std::floor(least) - 1), bounded(std::ceil(largest)));
    };
    const auto [low, high] = exponents(a.low, a.high);
    const bool even = std::fmod(n, 2.0) == 0;
    Reach reach = Reach::only(low, high, a.zero && n > 0, even || a.nonnegative);
    if (a.monomial && std::floor(n) == n && std::fabs(n) <= 64) {
        const auto [scaleLow, scaleHigh] = exponents(a.scaleLow, a.scaleHigh);
        reach = reach.asMonomial(a.power * int(n), scaleLow, scaleHigh, a.scaleZero && n > 0);
    }
    return reach;
}

// The exponent of e^M for the largest magnitude M of a value reaching a.
double exponentialReach(const Reach& a)
{
    return a.nonzero() ? std::ldexp(Log2OfE, std::min(a.high + 1, 64)) : 0;
}

// The range of a step's result in the wide lane, and where it is c·x^k.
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
    case ABS: {
        Reach reach = a;
        reach.nonnegative = true;
        return reach;
    }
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

// Where a step's result may overflow or underflow from operands that have
// lost nothing: where the exponent of its argument reaches that of a loss
// for e^v, sinh v, cosh v, b^v and the normal density; where the
// monomial's own exponent does for products and powers; anywhere for
// the rest.
XSpan lossSpan(Code code, const Reach& a, const Reach& b, double number, const Reach& result, bool high)
{
    switch (code) {
    case EXP:
    case SINH:
    case COSH:
        return a.reaching(ExponentialLossExponent);
    case NORMAL:
        return a.reaching(NormalLossExponent);
    case POWER_NR: {
        const double scale = std::fabs(std::log2(std::fabs(number)));
        if (!(scale > 0))
            return XSpan();
        return b.reaching(bounded(std::floor(std::log2((LargestExponent - 1) / scale))));
    }
    default:
        if (!result.monomial)
            return XSpan();
        return high ? result.reaching(LargestExponent) : result.falling(LeastNormalExponent - 1);
    }
}

// An operand of a step: its reach, and which of the step's registers holds
// it (none for the step's number).
enum class Holder : quint8 { Left, Right, Number };
struct Operand {
    const Reach& reach;
    Holder holder;
};

// The parts of a step's operands it looks at, as bits.
enum LookedAt : quint8 { LeftOverflow = 1, LeftUnderflow = 2, RightOverflow = 4, RightUnderflow = 8 };

// What a step does with operands that may have lost a part: the kinds of
// loss its result may carry on, and where; whether it may bring one back
// within the doubles' range (its value in the wide lane is then a number
// where a run's is none, or another one), and the parts whose loss it may
// bring back, which a run looks at before it: an underflow at once, an
// overflow only where the run's value ends as no finite number (the
// result may then hold an infinity or NaN in its place, `holdsInfinite`),
// or at once where the step itself makes a finite number of the infinity
// (a number over an overflow, an overflow to a negative power).
struct Passed {
    bool high = false;
    bool low = false;
    bool restores = false;
    bool holdsInfinite = false;
    XSpan whereHigh = NoSpan;
    XSpan whereLow = NoSpan;
    // LeftOverflow .. RightUnderflow; in lookedAtOnce the overflows looked
    // at before the step whatever the run's value.
    quint8 lookedAt = 0;
    quint8 lookedAtOnce = 0;
    void passHigh(const XSpan& span)
    {
        high = true;
        whereHigh = whereHigh.hull(span);
    }
    void passLow(const XSpan& span)
    {
        low = true;
        whereLow = whereLow.hull(span);
    }
    void bringsBack(const Operand& part, bool overflow, bool atOnce = false)
    {
        restores = true;
        if (part.holder == Holder::Number)
            return;
        const bool right = part.holder == Holder::Right;
        const quint8 bit
            = overflow ? (right ? RightOverflow : LeftOverflow) : (right ? RightUnderflow : LeftUnderflow);
        if (overflow && atOnce)
            lookedAtOnce |= bit;
        else
            lookedAt |= bit;
        holdsInfinite = holdsInfinite || (overflow && !atOnce);
    }
    void bringsBackAny(const Operand& part, bool overflowAtOnce)
    {
        if (part.reach.lostHigh)
            bringsBack(part, true, overflowAtOnce);
        if (part.reach.lostLow)
            bringsBack(part, false);
    }
};

// A product of a part that may have lost with `other`, where the part
// lost: an overflow times a factor below 1, or an underflow, may be a
// double where a run has an infinity or NaN; an underflow times a factor
// from 2^LiftRoundingBits may be a normal number where a run has 0, or a
// number of the subnormal one's few digits (e^(2x)e^(-x) at -372 is
// e^-372, which a run reads as e^-744 rounded to a subnormal number times
// e^372). A smaller factor lifts the underflow by fewer bits than the
// rounding a value carries (Noise::ValueRounding): a product of it that
// is a normal number lost no more than that (3x² about 2^-511), and one
// that is none stays below the doubles' normal numbers, as the underflow
// did.
void passProduct(const Operand& part, const Reach& other, Passed& passed)
{
    if (part.reach.lostHigh) {
        const Reach there = other.where(part.reach.whereHigh);
        if (there.zero || there.low < 0 || there.lostLow)
            passed.bringsBack(part, true);
        else
            passed.passHigh(part.reach.whereHigh);
    }
    if (part.reach.lostLow) {
        passed.passLow(part.reach.whereLow);
        if (other.where(part.reach.whereLow).high >= LiftRoundingBits)
            passed.bringsBack(part, false);
    }
}

// A sum or difference of a part that may have lost with `other`: an
// overflow beside a part that may cancel it, from 2^969 on, may be a
// double; an underflow beside a part that does not absorb it stays one.
void passSum(const Operand& part, const Reach& other, bool sameSign, Passed& passed)
{
    if (part.reach.lostHigh) {
        const Reach there = other.where(part.reach.whereHigh);
        if ((there.high >= LeastCancellingExponent && !sameSign) || there.lostHigh)
            passed.bringsBack(part, true);
        else
            passed.passHigh(part.reach.whereHigh);
    }
    if (part.reach.lostLow) {
        const Reach there = other.where(part.reach.whereLow);
        if (there.zero || there.low < LeastAbsorbingExponent || there.lostLow)
            passed.passLow(part.reach.whereLow);
    }
}

// A quotient `top` over `bottom` of parts that may have lost. An overflow
// over a divisor from 1 may be a double where a run has an infinity, and
// so may a number up to 4 over an underflow where a run fails on its 0 or
// has an infinity; an overflow over an overflow and an underflow over an
// underflow may be anything where a run has NaN or fails. A number from 4
// over an overflow may be a normal number where a run has 0 (e^(-x) /
// e^(-2x) at -356 is e^-356): the overflow is looked at before the step,
// whose quotient by an infinity is a finite number. An underflow over a
// divisor below 2^-LiftRoundingBits may come back, as it may times a
// factor above its inverse: a divisor c·x^k, whose size where the
// underflow happened is known, is looked at (x³/x at 10^-110 is 10^-220).
// A divisor of another kind that did not underflow comes far below 1 only
// beside its own zeros, where an underflow over it seldom stands: it is
// not looked at, so that a rational function pays nothing for the wide
// lane.
void passQuotient(const Operand& top, const Operand& bottom, Passed& passed)
{
    if (top.reach.lostHigh) {
        const Reach there = bottom.reach.where(top.reach.whereHigh);
        if (there.high >= 0 || there.lostHigh)
            passed.bringsBack(top, true);
        else
            passed.passHigh(top.reach.whereHigh);
    }
    if (top.reach.lostLow) {
        passed.passLow(top.reach.whereLow);
        const Reach there = bottom.reach.where(top.reach.whereLow);
        if (there.lostLow) {
            passed.bringsBack(top, false);
            passed.bringsBack(bottom, false);
        } else if (there.monomial && there.low < -LiftRoundingBits)
            passed.bringsBack(top, false);
    }
    if (bottom.reach.lostHigh) {
        passed.passLow(bottom.reach.whereHigh);
        if (top.reach.where(bottom.reach.whereHigh).high >= 2)
            passed.bringsBack(bottom, true, true);
    }
    if (bottom.reach.lostLow) {
        const Reach there = top.reach.where(bottom.reach.whereLow);
        if (there.low <= 1 || there.zero || there.lostLow)
            passed.bringsBack(bottom, false);
        else
            passed.passHigh(bottom.reach.whereLow);
    }
}

// A power by the number n of a part that may have lost. An overflow to a
// power between -1 and 0 is 0 in a run: looked at before the step.
void passPower(const Operand& part, double n, Passed& passed)
{
    if (n == 0)
        return;
    if (part.reach.lostHigh) {
        if (n >= 1)
            passed.passHigh(part.reach.whereHigh);
        else if (n <= -1)
            passed.passLow(part.reach.whereHigh);
        else
            passed.bringsBack(part, true, n < 0);
    }
    if (part.reach.lostLow) {
        if (n >= 1)
            passed.passLow(part.reach.whereLow);
        else if (n <= -2)
            passed.passHigh(part.reach.whereLow);
        else
            passed.bringsBack(part, false);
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

void passFunction(const Operand& part, const FunctionLoss& loss, Passed& passed)
{
    const auto apply = [&](Becomes becomes, bool high, const XSpan& span) {
        switch (becomes) {
        case Becomes::Kept:
            high ? passed.passHigh(span) : passed.passLow(span);
            break;
        case Becomes::Swapped:
            high ? passed.passLow(span) : passed.passHigh(span);
            break;
        case Becomes::Both:
            passed.passHigh(span);
            passed.passLow(span);
            break;
        case Becomes::Restores:
            passed.bringsBack(part, high);
            break;
        case Becomes::Clean:
            break;
        }
    };
    if (part.reach.lostHigh)
        apply(loss.ofOverflow, true, part.reach.whereHigh);
    if (part.reach.lostLow)
        apply(loss.ofUnderflow, false, part.reach.whereLow);
}

// What the step `code` passes on from operands a and b. A run holds an
// overflow as an infinity, which the doubles' functions take as the wide
// lane takes the value beyond them (tanh, atan and the sign are ±1, sin
// has none), and an underflow as 0 or a subnormal number. An operand that
// may be anything, after a step that brought a part back, has been looked
// at before that step.
Passed passedBy(Code code, const Reach& a, const Reach& b, double number)
{
    Passed passed;
    passed.restores = a.restored || b.restored;
    const Reach n = Reach::number(number);
    const Operand left { a, Holder::Left };
    const Operand right { b, Holder::Right };
    const Operand numberOperand { n, Holder::Number };
    switch (code) {
    case ADD_RR:
    case SUBTRACT_RR: {
        const bool sameSign = code == ADD_RR && a.nonnegative && b.nonnegative;
        passSum(left, b, sameSign, passed);
        passSum(right, a, sameSign, passed);
        break;
    }
    case ADD_RN:
    case SUBTRACT_RN:
        passSum(left, n, false, passed);
        break;
    case SUBTRACT_NR:
        passSum(right, n, false, passed);
        break;
    case MULTIPLY_RR:
        passProduct(left, b, passed);
        passProduct(right, a, passed);
        break;
    case MULTIPLY_RN:
        passProduct(left, n, passed);
        break;
    case DIVIDE_RR:
        passQuotient(left, right, passed);
        break;
    case DIVIDE_RN:
        passQuotient(left, numberOperand, passed);
        break;
    case DIVIDE_NR:
        passQuotient(numberOperand, right, passed);
        break;
    case SQUARE:
        passPower(left, 2, passed);
        break;
    case CUBE:
        passPower(left, 3, passed);
        break;
    case WHOLE_POWER:
    case POWER_RN:
        passPower(left, number, passed);
        break;
    case POWER_NR:
        // number^b: 1 for an underflow; beyond the doubles either way for
        // an overflow, but for a number of magnitude 0 or 1.
        if (b.lostHigh && std::fabs(number) != 1 && number != 0) {
            passed.passHigh(b.whereHigh);
            passed.passLow(b.whereHigh);
        }
        break;
    // The logarithm and the root of an infinity are infinities; a power
    // of one, or by one, may be 0 or 1, and so may a logarithm to the base
    // of one (its quotient by ∞).
    case LN:
    case LOG:
    case SQRT:
        passed.bringsBackAny(left, false);
        break;
    case LN_QUOTIENT:
    case LOG_QUOTIENT:
        passed.bringsBackAny(left, false);
        passed.bringsBackAny(right, true);
        break;
    case POWER_RR:
        passed.bringsBackAny(left, true);
        passed.bringsBackAny(right, true);
        break;
    default:
        for (const FunctionLoss& loss : FunctionLosses)
            if (loss.code == code)
                passFunction(left, loss, passed);
        break;
    }
    return passed;
}

// The steps that keep an infinity or NaN in an operand as one, or fail on
// it, whatever their other operand: a run that held one there ends as no
// finite number all the same. Not the steps that make a finite number of
// it: 1/∞, ∞^-2, 2^-∞, e^-∞, tanh, atan, the sign, arc cot, arc sec and arc
// cosec of ∞, the normal density, a logarithm to the base ∞.
constexpr Code InfinityKeepers[] = { ADD_RR, ADD_RN, SUBTRACT_RR, SUBTRACT_RN, SUBTRACT_NR, MULTIPLY_RR,
    MULTIPLY_RN, SQUARE, CUBE, COPY, SIN, COS, SINCOS, TAN, SEC, COSEC, COT, ASIN, ACOS, SINH, COSH, ASINH,
    ACOSH, ATANH, LN, LOG, SQRT, ABS, GINT, FACTORIAL };

// Whether the step `code` keeps an infinity or NaN in the operand on
// `side` (0 left, 1 right): one of InfinityKeepers, the top of a quotient
// and of a logarithm to a base, the base of a positive power.
bool keepsInfinity(Code code, int side, double number)
{
    switch (code) {
    case DIVIDE_RR:
    case DIVIDE_RN:
    case LN_QUOTIENT:
    case LOG_QUOTIENT:
        return side == 0;
    case WHOLE_POWER:
    case POWER_RN:
        return number > 0;
    default:
        return std::find(std::begin(InfinityKeepers), std::end(InfinityKeepers), code)
            != std::end(InfinityKeepers);
    }
}

// The reach of a register that steps read before they write it, or never
// write: x, y, the constants and the places an empty stack pops.
Reach initialReach(int reg)
{
    if (reg == 0)
        return Reach::x();
    return Reach::independentDouble();
}

} // namespace

void RyPreparedExec::_findWideSteps()
{
    using namespace PreparedSteps;
    Reach registers[RegisterCount];
    for (int reg = 0; reg < RegisterCount; ++reg)
        registers[reg] = initialReach(reg);
    m_wideMayHelp = false;
    // The steps with the looks at underflows, and with every look.
    QVector<Step> steps, looking;
    bool looksAtOverflows = false;
    for (const Step& step : qAsConst(m_steps)) {
        const Code code = Code(step.code);
        const bool readsLeft = stepReadsLeft(code);
        const bool readsRight = stepReadsRight(code);
        const Reach a = readsLeft ? registers[step.left] : Reach::zeroOnly();
        const Reach b = readsRight ? registers[step.right] : Reach::zeroOnly();
        Passed passed = passedBy(code, a, b, step.number);
        // An operand that may hold an infinity in place of a number: the
        // result holds it on, or the step looks at it first.
        bool heldInfinite = passed.holdsInfinite;
        for (int side = 0; side < 2; ++side) {
            const bool reads = side == 0 ? readsLeft : readsRight;
            if (!reads || !(side == 0 ? a : b).heldInfinite)
                continue;
            if (keepsInfinity(code, side, step.number))
                heldInfinite = true;
            else
                passed.lookedAtOnce |= side == 0 ? LeftOverflow : RightOverflow;
        }
        Reach result = rangeOf(code, a, b, step.number);
        // A value of operands that do not depend on x does not either.
        const bool independent
            = (!readsLeft || (a.monomial && a.power == 0)) && (!readsRight || (b.monomial && b.power == 0));
        if (independent && !result.monomial)
            result = result.asMonomial(0, result.low, result.high, result.zero);
        result.lostHigh = passed.high;
        result.lostLow = passed.low;
        result.whereHigh = passed.whereHigh;
        result.whereLow = passed.whereLow;
        if (overflowsWide(code) && result.high >= LargestExponent) {
            result.lostHigh = true;
            result.whereHigh = result.whereHigh.hull(lossSpan(code, a, b, step.number, result, true));
        }
        if (underflowsWide(code) && result.nonzero() && result.low < LeastNormalExponent) {
            result.lostLow = true;
            result.whereLow = result.whereLow.hull(lossSpan(code, a, b, step.number, result, false));
        }
        result.restored = passed.restores;
        result.heldInfinite = heldInfinite;
        m_wideMayHelp = m_wideMayHelp || passed.restores;
        // The parts it may bring back are looked at first: underflows and
        // the overflows looked at once by every run, the others only where
        // a run looks again. A product looks at an underflow, and a
        // quotient at its divisor's overflow, in the step itself (a product
        // by the one on the left).
        Step looked = step;
        const auto lookIn = [&](Code fused, quint8 part, bool swapped) {
            looked.code = quint8(fused);
            if (swapped)
                std::swap(looked.left, looked.right);
            passed.lookedAt &= quint8(~part);
            passed.lookedAtOnce &= quint8(~part);
        };
        const bool leftLow = passed.lookedAt & LeftUnderflow;
        const bool rightLow = passed.lookedAt & RightUnderflow;
        const bool divisorHigh = passed.lookedAtOnce & RightOverflow;
        if (code == MULTIPLY_RR && (leftLow || rightLow))
            lookIn(MULTIPLY_LOOK_RR, leftLow ? LeftUnderflow : RightUnderflow, !leftLow);
        else if (code == MULTIPLY_RN && leftLow)
            lookIn(MULTIPLY_LOOK_RN, LeftUnderflow, false);
        else if (code == DIVIDE_RR && divisorHigh)
            lookIn(DIVIDE_LOOK_RR, RightOverflow, false);
        else if (code == DIVIDE_NR && divisorHigh)
            lookIn(DIVIDE_LOOK_NR, RightOverflow, false);
        const Code looks[] = { LOST_HIGH, LOST_LOW, LOST_HIGH, LOST_LOW };
        for (int k = 0; k < 4; ++k) {
            const bool atOnce = passed.lookedAtOnce & (1 << k);
            if (!atOnce && !(passed.lookedAt & (1 << k)))
                continue;
            const quint8 part = k < 2 ? step.left : step.right;
            const Step look { quint8(looks[k]), part, part, 0, 0, 0, 0, 0 };
            if (looks[k] == LOST_LOW || atOnce)
                steps.append(look);
            else
                looksAtOverflows = true;
            looking.append(look);
        }
        steps.append(looked);
        looking.append(looked);
        if (stepWritesTarget(code))
            registers[step.target] = result;
        if (code == SINCOS) {
            // The cosine: at most 1, clean but after a step that restored.
            Reach cosine = Reach::only(-Unbounded, 0, true);
            cosine.restored = result.restored;
            cosine.heldInfinite = result.heldInfinite;
            registers[step.right] = cosine;
        }
    }
    m_steps = steps;
    if (looksAtOverflows)
        m_lookingSteps = looking;
}
