#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/Evaluator.h"
#include "function/RyFunction5.h"
#include "plot/RyPlane5.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

// The evaluator against a plain interpreter written out here: the postfix
// array run one instruction at a time on a value stack, every operation with
// the library calls and the order of floating-point operations the program
// uses. Every sample of every expression, whether the evaluator
// runs it alone, in a block, or as a page's function through Fox, must give
// the interpreter's very bits: a faster evaluator may change how it runs the
// steps, never what they give.

namespace
{

constexpr double SqrtTwoPi = 2.5066282746310002;
constexpr double TrigFloor = 1e-8;
constexpr double RootTolerance = 1e-8;
constexpr int StackPlaces = 199;

quint64 bitsOf(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A value that does not exist: the marks of the program passed as an
// argument or held by a constant, and NaN.
bool hasNoValue(double v)
{
    return std::isnan(v) || v == UndefinedNumber || v == SoftUndefinedNumber;
}

// Whether a quotient by b, or the reciprocal of a power of magnitude b, has
// a value: not for 0 or NaN (an infinity divides to 0).
bool divides(double b)
{
    return b != 0 && !std::isnan(b);
}

// Whether c^j is x to the last bit: the odd integer under c's bits, to
// the j-th power, counted out while it stays below 2^53, then scaled by
// c's power of two j times.
bool isPowerOf(double c, int j, double x)
{
    int scale = 0;
    double odd = std::frexp(c, &scale);
    for (; odd != std::trunc(odd); odd *= 2)
        --scale;
    for (; std::fmod(odd, 2) == 0; odd /= 2)
        ++scale;
    double power = 1;
    for (int n = 0; n < j; ++n) {
        power *= odd;
        if (power > 0x1p53)
            return false;
    }
    return std::ldexp(power, scale * j) == x;
}

// |a|^g for g that is no whole number up to 1024. Where g is the double of
// a fraction u/j, j from 2 to 16 and the least, and |a| has a j-th root
// that is a double, that root to the u-th power; otherwise the library's
// power.
double magnitudeOf(double a, double g)
{
    const double x = std::fabs(a);
    for (int j = 2; j <= 16 && std::floor(g) != g; ++j) {
        const double u = std::round(g * j);
        if (u / j != g)
            continue;
        if (x >= std::numeric_limits<double>::min() && x <= std::numeric_limits<double>::max()) {
            // Within a unit of the last place of the root.
            const double root = double(std::pow(static_cast<long double>(x), 1.0L / j));
            for (const double c : { root, std::nextafter(root, 0.0), std::nextafter(root, 2 * root) })
                if (isPowerOf(c, j, x))
                    return u == 1 ? c : std::pow(c, u);
        }
        break;
    }
    return std::pow(x, g);
}

// a^b. A whole exponent up to 1024 multiplies: |a| is squared again and
// again, and each square whose bit is set in |b| multiplies the magnitude;
// the sign comes back for an odd exponent. Other exponents take
// magnitudeOf, and a negative base takes the real odd root of a fraction
// with an odd denominator up to 31. The reciprocal of a power that
// overflows is the library's power by the negative exponent. False where
// there is no real value: a base or exponent without one, a reciprocal of
// 0, a negative base without an odd root. A power of e is e^b, the
// exponential rounded from extended precision, as exp gives it.
bool power(double a, double b, double& result)
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    if (a == RyE) {
        result = double(std::exp(static_cast<long double>(b)));
        return true;
    }
    const double g = std::fabs(b);
    const bool whole = g <= 1024 && std::floor(g) == g;
    if (!whole && a == 0) {
        result = 0;
        return !(b < 0);
    }
    double magnitude = 0;
    if (!whole) {
        magnitude = magnitudeOf(a, g);
    } else if (a != 0) {
        magnitude = 1;
        double square = std::fabs(a);
        for (unsigned bits = unsigned(g); bits != 0; bits /= 2) {
            if (bits % 2 == 1)
                magnitude *= square;
            square *= square;
        }
    }
    if (b < 0) {
        if (!divides(magnitude))
            return false;
        magnitude = std::isinf(magnitude) ? std::pow(std::fabs(a), b) : 1 / magnitude;
    }
    if (whole || !(a < 0)) {
        const bool odd = whole && unsigned(g) % 2 == 1;
        result = a < 0 && odd ? -magnitude : magnitude;
        return true;
    }
    // A negative base and a fraction: no square root; a whole exponent
    // beyond 1024 keeps the sign of its parity; otherwise the odd root of
    // the first odd denominator up to 31 that makes the exponent whole
    // within 1e-8, its sign by the numerator.
    if (g == 0.5)
        return false;
    const bool beyondMultiplied = std::floor(g) == g;
    for (int denominator = beyondMultiplied ? 1 : 3; denominator <= 31; denominator += 2) {
        const double numerator = denominator * g;
        if (beyondMultiplied) {
            result = std::fmod(g, 2.0) == 1 ? -magnitude : magnitude;
            return true;
        }
        if (std::fabs(numerator - std::nearbyint(numerator)) <= RootTolerance) {
            const bool oddNumerator = std::fabs(numerator - 2 * std::round(numerator / 2)) > RootTolerance;
            result = oddNumerator ? -magnitude : magnitude;
            return true;
        }
    }
    return false;
}

// A logarithm q of u to the base b as the logarithm meant where u is b to
// a fraction's power: the fraction p/j, j from 1 to 16, that q·j is within
// 2^-48 of and whose power b^(p/j) is u itself; q otherwise.
double logarithmOf(double q, double b, double u)
{
    for (int j = 1; j <= 16; ++j) {
        const double p = std::round(q * j);
        double raised = 0;
        if (std::fabs(q * j - p) <= std::fabs(q * j) * 0x1p-48 && power(b, p / j, raised) && raised == u)
            return p / j;
    }
    return q;
}

// One operation of one argument v with the angle factor d; false where it
// has no real value.
bool function(RyOpCode op, double v, double d, double& result)
{
    switch (op) {
    case OP_SIN:
        result = std::sin(v * d);
        return true;
    case OP_COS:
        result = std::cos(v * d);
        return true;
    case OP_TAN: {
        if (!(std::fabs(std::cos(v * d)) > TrigFloor))
            return false;
        result = std::sin(v * d) / std::cos(v * d);
        return true;
    }
    case OP_SEC:
        result = 1 / std::cos(v * d);
        return std::cos(v * d) != 0;
    case OP_COSEC:
        result = 1 / std::sin(v * d);
        return std::sin(v * d) != 0;
    case OP_COT:
        result = std::cos(v * d) / std::sin(v * d);
        return std::fabs(std::sin(v * d)) > TrigFloor;
    case OP_ASIN:
        if (!(std::fabs(v) <= 1))
            return false;
        result = std::fabs(v) == 1 ? std::copysign(RyPi / 2, v) / d : std::atan(v / std::sqrt(1 - v * v)) / d;
        return true;
    case OP_ACOS:
        result = std::acos(v) / d;
        return std::fabs(v) <= 1;
    case OP_ATAN:
        result = double(std::atan(static_cast<long double>(v)) / d);
        return true;
    case OP_ASEC:
        result = std::acos(1 / v) / d;
        return std::fabs(v) >= 1;
    case OP_ACOSEC:
        result = std::asin(1 / v) / d;
        return std::fabs(v) >= 1;
    case OP_ACOT:
        if (std::isnan(v))
            return false;
        if (v > 0)
            result = std::atan(1 / v) / d;
        else if (v < 0)
            result = (std::atan(1 / v) + RyPi) / d;
        else
            result = (RyPi / 2) / d;
        return true;
    case OP_SINH:
        result = std::sinh(v);
        return true;
    case OP_COSH:
        result = std::cosh(v);
        return true;
    case OP_TANH:
        result = std::tanh(v);
        return true;
    case OP_ASINH:
        result = std::asinh(v);
        return true;
    case OP_ACOSH:
        result = std::acosh(v);
        return v >= 1;
    case OP_ATANH:
        result = std::atanh(v);
        return std::fabs(v) < 1;
    case OP_EXP:
        result = double(std::exp(static_cast<long double>(v)));
        return true;
    case OP_LN:
        result = logarithmOf(std::log(v), RyE, v);
        return v > 0;
    case OP_LOG:
    case OP_LOGBASE:
        result = logarithmOf(std::log10(v), 10, v);
        return v > 0;
    case OP_SQRT:
        result = std::sqrt(v);
        return v >= 0;
    case OP_ABS:
        result = std::fabs(v);
        return true;
    case OP_GINT:
        result = std::floor(v);
        return true;
    case OP_SGN:
        result = v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
        return !std::isnan(v);
    case OP_NORMAL:
        result = std::exp(-0.5 * v * v) / SqrtTwoPi;
        return true;
    case OP_FACTORIAL:
        result = factorial(v);
        return result != UndefinedNumber;
    default:
        Q_UNREACHABLE();
        return false;
    }
}

// A place of the value stack. A power whose exponent is the number 3 itself
// (written, or made of numbers alone) is a product of three factors,
// x·x·x, rather than a power by repeated squaring, which can differ in the
// last bit.
// A logarithm (LN or LOG, not one with a base) keeps its kind and
// argument: a quotient of two of one kind is the logarithm of the first
// argument to the base of the second (logarithmOf).
struct Value {
    double value;
    bool isNumber;
    RyOpCode logarithm = OP_END;
    double argument = 0;
};

// The value of the postfix array at (x, y): an empty stack pops as the
// number 0, a constant pushes nothing without a set, the first end mark
// stops, a failed step or a stack of more than 199 places makes the whole
// value undefined, and so does a result that is not a finite number. An
// argument or a constant without a value is NaN, which every step carries
// or fails on.
double interpret(const RyExecArray& array, double x, double y, double d, const RyConstantSet* constants)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    x = hasNoValue(x) ? nan : x;
    y = hasNoValue(y) ? nan : y;
    QVector<Value> stack;
    const auto pop = [&]() { return stack.isEmpty() ? Value { 0, true } : stack.takeLast(); };
    for (const RyExec& exec : array.execs) {
        const RyOpCode op = exec.op;
        if (op == OP_END)
            break;
        Value pushed { 0, false };
        if (op == OP_X || op == OP_T || op == OP_THETA)
            pushed.value = x;
        else if (op == OP_Y || op == OP_PHI)
            pushed.value = y;
        else if (op == OP_NUMBER || op == OP_PI || op == OP_E)
            pushed = { op == OP_NUMBER ? exec.value : op == OP_PI ? RyPi : RyE, true };
        else if (constantIndex(op) >= 0) {
            if (!constants)
                continue;
            const double value = constants->constant(constantIndex(op))->value();
            pushed.value = hasNoValue(value) ? nan : value;
        } else if (isBinary(op)) {
            const Value right = pop();
            const Value left = pop();
            const double a = left.value, b = right.value;
            bool defined = true;
            pushed.isNumber = left.isNumber && right.isNumber;
            if (op == OP_ADD)
                pushed.value = a + b;
            else if (op == OP_SUBTRACT)
                pushed.value = a - b;
            else if (op == OP_MULTIPLY)
                pushed.value = a * b;
            else if (op == OP_DIVIDE && left.logarithm != OP_END && left.logarithm == right.logarithm) {
                const double u = left.argument, base = right.argument;
                const bool natural = left.logarithm == OP_LN;
                const double logBase = natural ? std::log(base) : std::log10(base);
                defined = u > 0 && base > 0 && divides(logBase);
                pushed.value = logarithmOf((natural ? std::log(u) : std::log10(u)) / logBase, base, u);
            } else if (op == OP_DIVIDE) {
                pushed.value = a / b;
                defined = divides(b);
            } else if (right.isNumber && !left.isNumber && b == 3)
                pushed.value = a * a * a + 0.0; // 0^3 is 0, also for -0
            else
                defined = power(a, b, pushed.value);
            if (!defined)
                return UndefinedNumber;
        } else if (isFunction(op)) {
            const double v = pop().value;
            if (op == OP_LOGBASE)
                pop(); // the base, which the compile has already divided out
            if (!function(op, v, d, pushed.value))
                return UndefinedNumber;
            if (op == OP_LN || op == OP_LOG)
                pushed = { pushed.value, false, op, v };
        } else
            continue; // brackets, relations and letters without a value
        if (stack.size() >= StackPlaces)
            return UndefinedNumber;
        stack.append(pushed);
    }
    const double result = stack.isEmpty() ? 0.0 : stack.last().value;
    return std::isfinite(result) ? result : UndefinedNumber;
}

// The samples: a ramp over [-12, 12] that meets the whole numbers, the
// halves and zero, then numbers with a meaning for some operation, and
// numbers that are none.
QVector<double> samples()
{
    QVector<double> xs;
    for (int i = -240; i <= 240; ++i)
        xs.append(i / 20.0);
    for (double x : { -0.0, 1e-9, -1e-9, 1e-300, 1 / 3.0, -2 / 3.0, 90.0, 180.0, 270.0, 200.0, 200.5, 20.5,
             170.0, 171.0, 1024.0, 1e10, -1e10, 1e300, -1e300, SoftUndefinedNumber, UndefinedNumber })
        xs.append(x);
    xs.append(std::numeric_limits<double>::infinity());
    xs.append(-std::numeric_limits<double>::infinity());
    xs.append(std::numeric_limits<double>::quiet_NaN());
    return xs;
}

struct Unit {
    RyAngleSystem system;
    const char* name;
};
const Unit units[] = { { AS_RADIANS, "radians" }, { AS_DEGREES, "degrees" }, { AS_GRADS, "grads" } };

} // namespace

class TestEvaluatorReference : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void sameBitsAsTheInterpreter_data();
    void sameBitsAsTheInterpreter();
    void extendedRangeAgainstMpmath_data();
    void extendedRangeAgainstMpmath();
    void wideValueBeyondTheDoubles_data();
    void wideValueBeyondTheDoubles();

private:
    std::unique_ptr<RyConstantSet> m_constants;
};

void TestEvaluatorReference::init()
{
    m_constants.reset(new RyConstantSet);
    m_constants->constant(0)->setValue(2); // a
    m_constants->constant(1)->setValue(-3); // b
    m_constants->constant(2)->adjustValue(QStringLiteral("1/2")); // c
    m_constants->constant(3)->adjustValue(QStringLiteral("-1/3")); // d
    m_constants->constant(4)->setValue(0); // m
    m_constants->constant(5)->setValue(1e200); // k
}

// Postfix arrays: "x 2 ^ 4 -" is x^2-4 (see ops). Each operation kind, with
// numbers on either side, in chains where one step reads the last one's
// result on the left, on the right or not at all, with the constants and
// the arguments, and the cases that fail or overflow.
void TestEvaluatorReference::sameBitsAsTheInterpreter_data()
{
    // clang-format off
    QTest::addColumn<QString>("postfix");
    QTest::newRow("x^2-4") << "x 2 ^ 4 -";
    QTest::newRow("a*x^2+b*x+c") << "a x 2 ^ * b x * + c +";
    QTest::newRow("sin(x)*cos(x)/(1+x^2)") << "x sin x cos * 1 x 2 ^ + /";
    QTest::newRow("(x^3-2x)/(x^2-1)") << "x 3 ^ 2 x * - x 2 ^ 1 - /";
    QTest::newRow("sums and differences") << "x y + 2 - 3 x - + y x - -";
    QTest::newRow("products and quotients") << "x y * 2 / 3 x / * y x / /";
    QTest::newRow("number on the left") << "2 x + 2 x - * 2 x * 2 x / - -";
    QTest::newRow("last result on the right") << "x y x 1 + - - y x 2 * / /";
    QTest::newRow("last result on both sides") << "x 1 + x 1 + * x 2 - x 2 - / +";
    QTest::newRow("chain of squares and cubes") << "x 2 ^ 3 ^ 2 ^ x 3 ^ +";
    QTest::newRow("whole powers") << "x 5 ^ x -4 ^ + x 0 ^ + x 1 ^ -";
    QTest::newRow("computed exponent 3") << "x 0 x * 3 + ^";
    QTest::newRow("folded exponent 3") << "x 1 2 + ^";
    QTest::newRow("fractional powers") << "x 0.5 ^ x 1 3 / ^ + x -1 3 / ^ + x 2 5 / ^ -";
    QTest::newRow("power of a number") << "2 x ^ -8 x ^ + 0 x ^ +";
    QTest::newRow("powers of registers") << "x y ^ x x ^ +";
    QTest::newRow("large powers") << "x 1025 ^ x 2000.5 ^ +";
    QTest::newRow("roots of powers") << "x 1 3 / ^ x 2 3 / ^ + x -1 4 / ^ + x 1 10 / ^ +";
    QTest::newRow("quotients of logarithms") << "x log 2 log / x ln 3 ln / + x log x ln / + 2 x log\\ 2 log / +";
    QTest::newRow("logarithms left on the stack") << "x log 1 x ln 2";
    QTest::newRow("trigonometry") << "x sin x cos + x tan + x sec + x cosec + x cot +";
    QTest::newRow("inverse trigonometry") << "x 10 / asin x 10 / acos + x atan + x asec + x acosec + x acot +";
    QTest::newRow("inverse trigonometry at the ends") << "x sgn asin x sgn acos + 0 acot +";
    QTest::newRow("hyperbolic") << "x sinh x cosh + x tanh +";
    QTest::newRow("exponentials and logarithms") << "x exp x ln + x log + 2 x log\\ + x sqrt +";
    QTest::newRow("rounding and signs") << "x abs x gint + x sgn + x normal + x ! +";
    QTest::newRow("sine and cosine of one value") << "x 2 * sin x 2 * cos /";
    QTest::newRow("functions of numbers") << "2 sin x * 0.5 acos + 3 ! +";
    QTest::newRow("functions of the last result") << "x 2 * sin 1 + sqrt ln";
    QTest::newRow("angle arguments") << "t q + h y + *";
    QTest::newRow("every constant") << "a x * b + c x * d - / m + k x / -";
    QTest::newRow("constant overflow") << "k k * x +";
    QTest::newRow("division by zero") << "x 0 /";
    QTest::newRow("division by a difference") << "1 x x - /";
    QTest::newRow("numbers alone") << "1 2 + 3 *";
    QTest::newRow("numbers that fail alone") << "2 0 / x +";
    QTest::newRow("x alone") << "x";
    QTest::newRow("empty") << "";
    QTest::newRow("empty pops") << "x + 2 -";
    QTest::newRow("after the end mark") << "x 2 * 0 end 1 /";
    QTest::newRow("no root times 0") << "-8 1 4 / ^ 0 * x +";
    QTest::newRow("no root of x minus itself") << "-8 x ^ -8 x ^ - x +";
    QTest::newRow("no value to the power 0") << "x x - 0 ^ y 0 ^ + y sgn + y acot +";
    QTest::newRow("large odd roots") << "x 1e6 * 5 3 / ^ -1e6 x * -5 3 / ^ +";
    QTest::newRow("reciprocal powers past 1e9") << "0.5 -30 ^ x -31 ^ +";
    QTest::newRow("overflow within") << "x 300 ^ x 300 ^ * x 0 * *";
    QTest::newRow("infinity minus infinity") << "x exp x exp -";
    QTest::newRow("powers of e") << "e x ^ e 0 x - ^ * e 2 ^ + e x 2 / ^ - e -1 ^ +";
    // clang-format on
}

void TestEvaluatorReference::sameBitsAsTheInterpreter()
{
    QFETCH(QString, postfix);
    const RyExecArray array = ops(postfix);
    const QVector<double> xs = samples();
    QVector<double> blockValues(xs.size()), foxValues(xs.size());
    for (const Unit& unit : units) {
        RyPlane5 plane;
        plane.options.AngleSystem = unit.system;
        const double d = RyAngleFactor::of(unit.system).radiansPerUnit;
        for (const RyConstantSet* constants : { static_cast<const RyConstantSet*>(m_constants.get()),
                 static_cast<const RyConstantSet*>(nullptr) }) {
            RyFunction5 function(&plane);
            function.options.constantSet = const_cast<RyConstantSet*>(constants);
            function.execArrays.append(array);
            function.SetActiveExec(0, true);
            for (double y : { 0.75, SoftUndefinedNumber }) {
                EvaluatePostfix(array, xs.constData(), xs.size(), y, d, constants, blockValues.data());
                const qint64 evaluationsBefore = function.evaluationCount;
                function.Fox(xs.constData(), xs.size(), y, foxValues.data());
                for (int i = 0; i < xs.size(); ++i) {
                    const double x = xs[i];
                    const double interpreted = interpret(array, x, y, d, constants);
                    quint64 expected = bitsOf(interpreted);
                    const quint64 values[] = { bitsOf(EvaluatePostfix(array, x, y, d, constants)),
                        bitsOf(blockValues[i]), bitsOf(function.Fox(x, y).y), bitsOf(foxValues[i]) };
                    // Where the doubles lost a part on the way, a value only
                    // for steps that may bring such a part back, the same
                    // bits every way (extendedRangeAgainstMpmath checks
                    // such values).
                    if (interpreted == UndefinedNumber && values[0] != expected
                        && array.Prepared(constants != nullptr).WideMayHelp())
                        expected = values[0];
                    for (int way = 0; way < 4; ++way) {
                        if (values[way] == expected)
                            continue;
                        double value;
                        std::memcpy(&value, &values[way], sizeof value);
                        static const char* const ways[] = { "alone", "in a block", "Fox", "Fox in a block" };
                        QFAIL(qPrintable(
                            QString("at x = %1, y = %2 in %3%4, %5: %6 (%7), the interpreter %8 (%9)")
                                .arg(x, 0, 'g', 17)
                                .arg(y, 0, 'g', 17)
                                .arg(QLatin1String(unit.name))
                                .arg(constants ? " with constants" : "")
                                .arg(QLatin1String(ways[way]))
                                .arg(value, 0, 'g', 17)
                                .arg(values[way], 16, 16, QLatin1Char('0'))
                                .arg(interpret(array, x, y, d, constants), 0, 'g', 17)
                                .arg(expected, 16, 16, QLatin1Char('0'))));
                    }
                }
                // Fox counts every sample it evaluated, alone or in a block.
                QCOMPARE(function.evaluationCount - evaluationsBefore, qint64(2 * xs.size()));
            }
        }
    }
}

// Products and quotients of exponentials and hyperbolic functions whose
// parts overflow or underflow a double where the whole is a number, or is
// none, against their values to 40 digits (mpmath, or Python's decimal)
// rounded to a double: within a unit of the last place, 0 where the value
// lies below the doubles, undefined where it lies beyond them; the same
// bits alone, in a block, and as a page's function through Fox.
void TestEvaluatorReference::extendedRangeAgainstMpmath_data()
{
    // clang-format off
    QTest::addColumn<QString>("postfix");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    const double undefined = UndefinedNumber;
    QTest::newRow("e^(−x)cosh x at 720") << "x -1 * exp x cosh *" << 720.0 << 0.5;
    QTest::newRow("e^(−x)cosh x at 745") << "x -1 * exp x cosh *" << 745.0 << 0.5;
    QTest::newRow("e^(−x)cosh x at 746") << "x -1 * exp x cosh *" << 746.0 << 0.5;
    QTest::newRow("e^(−x)cosh x at 1000") << "x -1 * exp x cosh *" << 1000.0 << 0.5;
    QTest::newRow("e^(−x)cosh x at −800") << "x -1 * exp x cosh *" << -800.0 << undefined;
    QTest::newRow("e^(−x)sinh x at 800") << "x -1 * exp x sinh *" << 800.0 << 0.5;
    QTest::newRow("e^(−x)sinh x at −800") << "x -1 * exp x sinh *" << -800.0 << undefined;
    QTest::newRow("(e^x + 1)e^(−x) at 746") << "x exp 1 + x -1 * exp *" << 746.0 << 1.0;
    QTest::newRow("(e^x + 1)e^(−x) at 1000") << "x exp 1 + x -1 * exp *" << 1000.0 << 1.0;
    QTest::newRow("e^x/e^x at −800") << "x exp x exp /" << -800.0 << 1.0;
    QTest::newRow("e^x/e^x at 800") << "x exp x exp /" << 800.0 << 1.0;
    QTest::newRow("ln(e^x) at −740") << "x exp ln" << -740.0 << -740.0;
    QTest::newRow("ln(e^x) at −800") << "x exp ln" << -800.0 << -800.0;
    QTest::newRow("ln(e^x) at 800") << "x exp ln" << 800.0 << 800.0;
    QTest::newRow("e^(−2x)cosh² x at 373") << "x -2 * exp x cosh 2 ^ *" << 373.0 << 0.25;
    QTest::newRow("e^(−2x)cosh² x at 800") << "x -2 * exp x cosh 2 ^ *" << 800.0 << 0.25;
    QTest::newRow("cosh x/e^x at 1000") << "x cosh x exp /" << 1000.0 << 0.5;
    QTest::newRow("cosh x/e^x at −800") << "x cosh x exp /" << -800.0 << undefined;
    QTest::newRow("cosh x/cosh(x − 1) at 800") << "x cosh x 1 - cosh /" << 800.0 << 2.718281828459045;
    QTest::newRow("cosh x/cosh(x − 1) at −900") << "x cosh x 1 - cosh /" << -900.0 << 0.36787944117144233;
    QTest::newRow("e^(−x)e^(x − 40) at 760") << "x -1 * exp x 40 - exp *" << 760.0 << 4.248354255291589e-18;
    QTest::newRow("e^(−x)cosh² x at 700") << "x -1 * exp x cosh 2 ^ *" << 700.0 << 2.5355801368375112e+303;
    QTest::newRow("e^(−x)cosh² x at 800") << "x -1 * exp x cosh 2 ^ *" << 800.0 << undefined;
    QTest::newRow("x²e^(−x)cosh x at 900") << "x 2 ^ x -1 * exp * x cosh *" << 900.0 << 405000.0;
    QTest::newRow("sinh x/cosh² x at 800") << "x sinh x cosh 2 ^ /" << 800.0 << 0.0;
    QTest::newRow("e^x/cosh x at −800") << "x exp x cosh /" << -800.0 << 0.0;
    QTest::newRow("e^x/cosh x at 1000") << "x exp x cosh /" << 1000.0 << 2.0;
    QTest::newRow("tanh x cosh x e^(−x) at 800") << "x tanh x cosh * x -1 * exp *" << 800.0 << 0.5;
    QTest::newRow("cosh x e^(5 − x) at 800") << "x cosh 5 x - exp *" << 800.0 << 74.2065795512883;
    QTest::newRow("sinh x/e^(x − 3) at 900") << "x sinh x 3 - exp /" << 900.0 << 10.042768461593834;
    QTest::newRow("e^(−x)cosh(x + 2) at 800") << "x -1 * exp x 2 + cosh *" << 800.0 << 3.694528049465325;
    QTest::newRow("(e^x − e^(x − 1))/e^x at 800") << "x exp x 1 - exp - x exp /" << 800.0 << 0.6321205588285577;
    QTest::newRow("(e^x − e^(x − 1))/e^x at −800") << "x exp x 1 - exp - x exp /" << -800.0 << 0.6321205588285577;
    QTest::newRow("x e^(−x)sinh x at 1000") << "x x -1 * exp * x sinh *" << 1000.0 << 500.0;
    QTest::newRow("e^x cosh x at −800") << "x exp x cosh *" << -800.0 << 0.5;
    QTest::newRow("e^x cosh x at 800") << "x exp x cosh *" << 800.0 << undefined;
    QTest::newRow("sinh x e^x at −800") << "x sinh x exp *" << -800.0 << -0.5;
    QTest::newRow("cosh² x/cosh 2x at 400") << "x cosh 2 ^ x 2 * cosh /" << 400.0 << 0.5;
    QTest::newRow("cosh² x/cosh 2x at −600") << "x cosh 2 ^ x 2 * cosh /" << -600.0 << 0.5;
    QTest::newRow("sinh 2x/(sinh x cosh x) at 400") << "x 2 * sinh x sinh x cosh * /" << 400.0 << 2.0;
    QTest::newRow("sinh 2x/(sinh x cosh x) at 800") << "x 2 * sinh x sinh x cosh * /" << 800.0 << 2.0;
    QTest::newRow("ln cosh x at 1000") << "x cosh ln" << 1000.0 << 999.3068528194401;
    QTest::newRow("ln cosh x at −1000") << "x cosh ln" << -1000.0 << 999.3068528194401;
    QTest::newRow("2^x 2^(−x) at 1100") << "2 x ^ 2 0 x - ^ *" << 1100.0 << 1.0;
    QTest::newRow("2^x 2^(−x) at −1100") << "2 x ^ 2 0 x - ^ *" << -1100.0 << 1.0;
    QTest::newRow("0.5^x 2^x at 1100") << "0.5 x ^ 2 x ^ *" << 1100.0 << 1.0;
    // A part lost where the whole is a number a later step makes finite,
    // or lifts back into the doubles' normal range.
    QTest::newRow("1/(e^x e^(−x)) at 710") << "1 x exp 0 x - exp * /" << 710.0 << 1.0;
    QTest::newRow("1/(e^x e^(−x)) at 745") << "1 x exp 0 x - exp * /" << 745.0 << 1.0;
    QTest::newRow("1/(e^x e^(−x)) at 746") << "1 x exp 0 x - exp * /" << 746.0 << 1.0;
    QTest::newRow("1/(e^x e^(−x)) at −710") << "1 x exp 0 x - exp * /" << -710.0 << 1.0;
    QTest::newRow("1/(e^x e^(−x)) at −745") << "1 x exp 0 x - exp * /" << -745.0 << 1.0;
    QTest::newRow("e^(2x)e^(−x)e^400 at −380") << "x 2 * exp 0 x - exp * 400 exp *" << -380.0 << 485165195.4097903;
    QTest::newRow("e^(2x)e^(−x)e^400 at −370") << "x 2 * exp 0 x - exp * 400 exp *" << -370.0 << 10686474581524.463;
    QTest::newRow("e^(2x)e^(−x) at −372") << "x 2 * exp 0 x - exp *" << -372.0 << 2.7698275585638865e-162;
    QTest::newRow("e^(2x)e^(−x) at −744") << "x 2 * exp 0 x - exp *" << -744.0 << 1e-323;
    QTest::newRow("e^(2x)e^(−x) at −800") << "x 2 * exp 0 x - exp *" << -800.0 << 0.0;
    QTest::newRow("ln(e^(2x)e^(−x)) at −372") << "x 2 * exp 0 x - exp * ln" << -372.0 << -372.0;
    QTest::newRow("ln(e^(2x)e^(−x)) at −500") << "x 2 * exp 0 x - exp * ln" << -500.0 << -500.0;
    QTest::newRow("x²e^(2x)e^(−x) at −400") << "x 2 ^ x 2 * exp * 0 x - exp *" << -400.0 << 3.064271354742409e-169;
    QTest::newRow("e^(−x)/e^(−2x) at −356") << "0 x - exp 0 2 x * - exp /" << -356.0 << 2.4612993808147185e-155;
    QTest::newRow("8/e^x at 710") << "8 x exp /" << 710.0 << 3.581028980540104e-308;
    QTest::newRow("cosh x/cosh(x + 1) at 710") << "x cosh x 1 + cosh /" << 710.0 << 0.36787944117144233;
    QTest::newRow("(e^x)^(−1/2) at 1000") << "x exp -0.5 ^" << 1000.0 << 7.124576406741286e-218;
    QTest::newRow("e^(−x)cosh x, e typed, at 746") << "e 0 x - ^ x cosh *" << 746.0 << 0.5;
    QTest::newRow("e^(−x)cosh x, e typed, at 1000") << "e 0 x - ^ x cosh *" << 1000.0 << 0.5;
    QTest::newRow("e^(−x)cosh x, e typed, at 5000") << "e 0 x - ^ x cosh *" << 5000.0 << 0.5;
    QTest::newRow("e^(−x)cosh x, e typed, at 300") << "e 0 x - ^ x cosh *" << 300.0 << 0.5;
    // clang-format on
}

void TestEvaluatorReference::extendedRangeAgainstMpmath()
{
    QFETCH(QString, postfix);
    QFETCH(double, x);
    QFETCH(double, expected);
    const RyExecArray array = ops(postfix);
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    RyFunction5 function(&plane);
    function.execArrays.append(array);
    function.SetActiveExec(0, true);
    const double value = EvaluatePostfix(array, x, SoftUndefinedNumber, 1, nullptr);
    // Beside samples of their own, in the first block and the second.
    QVector<double> block(RyPreparedExec::BlockLanes + 3, -x / 3);
    block[1] = block[RyPreparedExec::BlockLanes + 1] = x;
    QVector<double> values(block.size()), foxValues(block.size());
    EvaluatePostfix(array, block.constData(), block.size(), SoftUndefinedNumber, 1, nullptr, values.data());
    function.Fox(block.constData(), block.size(), SoftUndefinedNumber, foxValues.data());
    for (const double other :
        { values[1], values[RyPreparedExec::BlockLanes + 1], function.Fox(x, SoftUndefinedNumber).y,
            foxValues[1], foxValues[RyPreparedExec::BlockLanes + 1] })
        QCOMPARE(bitsOf(other), bitsOf(value));
    if (expected == UndefinedNumber || expected == 0 || value == UndefinedNumber)
        QCOMPARE(QString::number(value, 'g', 17), QString::number(expected, 'g', 17));
    else
        QVERIFY2(std::fabs(value - expected) <= std::fabs(std::nextafter(expected, 2 * expected) - expected),
            qPrintable(QString::number(value, 'g', 17)));
}

// The value the searches read where a double holds only 0 or a subnormal
// number, or none past the largest double, against its value to 40 digits
// at the double x (Python's decimal): its size to the wide lane's
// precision, and below even the wide lane's range its sign.
void TestEvaluatorReference::wideValueBeyondTheDoubles_data()
{
    // The reference as a text: it lies below a double's range.
    QTest::addColumn<QString>("postfix");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("x·3^(1/x) at −0.001") << "x 3 1 x / ^ *" << -0.001 << "-7.563891323104272944340e-481";
    QTest::newRow("x·0.5^(1/x) at 0.0002") << "x 0.5 1 x / ^ *" << 0.0002 << "1.415962252209869815122e-1509";
    QTest::newRow("x·0.5^(1/x) at −0.0002: 0.5^(1/x) overflows")
        << "x 0.5 1 x / ^ *" << -0.0002 << "-2.824934064278383032468e+1501";
    QTest::newRow("x·3^(1/x) at −0.00001: below the wide range too") << "x 3 1 x / ^ *" << -0.00001 << "-0";
    QTest::newRow("e^(2x)e^(−x) at −800")
        << "x 2 * exp 0 x - exp *" << -800.0 << "3.667874584177687213455e-348";
}

void TestEvaluatorReference::wideValueBeyondTheDoubles()
{
    QFETCH(QString, postfix);
    QFETCH(double, x);
    QFETCH(QString, expected);
    const long double reference = std::strtold(expected.toLatin1().constData(), nullptr);
    const RyExecArray array = ops(postfix);
    const double run = EvaluatePostfix(array, x, SoftUndefinedNumber, 1, nullptr);
    QVERIFY(run == 0 || run == UndefinedNumber);
    const long double wide = EvaluatePostfixWide(array, x, SoftUndefinedNumber, 1, nullptr);
    QCOMPARE(std::signbit(wide), std::signbit(reference));
    if (reference == 0)
        QVERIFY(wide == 0);
    else
        QVERIFY2(std::fabs(wide / reference - 1) < 1e-15L,
            qPrintable(QString::number(double(wide / reference - 1))));
}

QTEST_GUILESS_MAIN(TestEvaluatorReference)
#include "tst_evaluatorreference.moc"
