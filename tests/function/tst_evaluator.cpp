#include "FunctionTestSupport.h"
#include "RyTestSupport.h"

#include "core/AngleSystem.h"
#include "core/LoadingGeneration.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/Evaluator.h"
#include "function/RyFunction5.h"
#include "function/RyPreparedExec.h"
#include "plot/RyPlane5.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <memory>

Q_DECLARE_METATYPE(RyComplex)

namespace
{

// Radians in one angle unit.
const double Degrees = RyAngleFactor::of(AS_DEGREES).radiansPerUnit;
const double Radians = 1;
const double Grads = RyAngleFactor::of(AS_GRADS).radiansPerUnit;

// The bits of a value, to compare results exactly, signs of zero included.
quint64 bitsOf(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The columns of a typed entry's value at x.
void addEntryValueColumns()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
}

} // namespace

class TestEvaluator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void values_data();
    void values();
    void exactValues_data();
    void exactValues();
    void exactRootsAndLogarithms_data();
    void exactRootsAndLogarithms();
    void degreesAndGradsTurnByPi();
    void factorials_data();
    void factorials();
    void noValueStaysNoValue_data();
    void noValueStaysNoValue();
    void entriesWithoutValue_data();
    void entriesWithoutValue();
    void largeArgumentsHaveTheirValues_data();
    void largeArgumentsHaveTheirValues();
    void partsBeyondTheDoublesHaveTheirValues_data();
    void partsBeyondTheDoublesHaveTheirValues();
    void argumentsAndLetters();
    void tooFewOperandsReadZero();
    void constantsAreReadAtEachCall();
    void aKeptFormSeesEveryChangeOfAConstant_data();
    void aKeptFormSeesEveryChangeOfAConstant();
    void constantsWithoutASetPushNothing();
    void stackBound_data();
    void stackBound();
    void changedInstructionsArePreparedAgain();
    void copiesEvaluateOnTheirOwn();
    void numbersAreFoldedWhenPrepared();
    void wideLaneOnlyWherePartsComeBack_data();
    void wideLaneOnlyWherePartsComeBack();
    void sineAndCosineOfOneValue();
    void complexLaneReadsTheOneTable();
    void complexLaneValues_data();
    void complexLaneValues();

private:
    double pageValues(const QString& entry, double x);

    std::unique_ptr<RyConstantSet> m_constants;
};

void TestEvaluator::init()
{
    m_constants.reset(new RyConstantSet);
}

// Values compared with QCOMPARE's relative tolerance of about 1e-12; the
// undefined values exactly. Degrees and grads turn by π/180 and π/200, so
// sin(90) is 1, atan(1) is 45 and tan(90) has no value.
void TestEvaluator::values_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("angleFactor");
    QTest::addColumn<double>("expected");
    const double undefined = UndefinedNumber;
    QTest::newRow("cube root of a negative base") << "(-8)^(1/3)" << 0.0 << Radians << -2.0;
    QTest::newRow("odd root squared") << "(-8)^(2/3)" << 0.0 << Radians << 4.0;
    QTest::newRow("negative base, negative fraction") << "(-8)^(-1/3)" << 0.0 << Radians << -0.5;
    QTest::newRow("square root of a negative base") << "(-8)^0.5" << 0.0 << Radians << undefined;
    QTest::newRow("no odd root") << "(-2)^0.25" << 0.0 << Radians << undefined;
    QTest::newRow("large odd root") << "(-1000000)^(5/3)" << 0.0 << Radians << -1e10;
    QTest::newRow("reciprocal of zero") << "X^-1" << 0.0 << Radians << undefined;
    QTest::newRow("zero to a negative power") << "0^-2" << 0.0 << Radians << undefined;
    QTest::newRow("zero to a negative fraction") << "0^-0.5" << 0.0 << Radians << undefined;
    QTest::newRow("fractional power") << "X^1.5" << 4.0 << Radians << 8.0;
    QTest::newRow("e to the x") << "E^X" << 2.0 << Radians << std::exp(2.0);
    QTest::newRow("sine of a right angle in degrees") << "SIN(90)" << 0.0 << Degrees << 1.0;
    QTest::newRow("sine in radians") << "SIN(X)" << 1.0 << Radians << std::sin(1.0);
    QTest::newRow("sine of a right angle in grads") << "SIN(100)" << 0.0 << Grads << 1.0;
    QTest::newRow("cosine in degrees") << "COS(60)" << 0.0 << Degrees << std::cos(60 * Degrees);
    QTest::newRow("arc tangent in degrees") << "ATAN(1)" << 0.0 << Degrees << 45.0;
    QTest::newRow("tangent of a right angle") << "TAN(90)" << 0.0 << Degrees << undefined;
    QTest::newRow("tangent") << "TAN(45)" << 0.0 << Degrees << std::tan(45 * Degrees);
    QTest::newRow("secant of a right angle is large") << "SEC(90)" << 0.0 << Degrees << 1 / std::cos(90 * Degrees);
    QTest::newRow("cosecant of zero") << "COSEC(0)" << 0.0 << Radians << undefined;
    QTest::newRow("cotangent of zero") << "COT(0)" << 0.0 << Radians << undefined;
    QTest::newRow("cotangent") << "COT(45)" << 0.0 << Degrees << 1 / std::tan(45 * Degrees);
    QTest::newRow("arc sine of 1") << "ASIN(1)" << 0.0 << Radians << RyPi / 2;
    QTest::newRow("arc sine of -1 in degrees") << "ASIN(-1)" << 0.0 << Degrees << -(RyPi / 2) / Degrees;
    QTest::newRow("arc sine past 1") << "ASIN(X)" << 1.0000001 << Radians << undefined;
    QTest::newRow("arc sine") << "ASIN(0.5)" << 0.0 << Radians << std::asin(0.5);
    QTest::newRow("arc cosine of -1") << "ACOS(-1)" << 0.0 << Radians << RyPi;
    QTest::newRow("arc cosine past -1") << "ACOS(X)" << -1.0000001 << Radians << undefined;
    QTest::newRow("arc secant of 1") << "ASEC(1)" << 0.0 << Radians << 0.0;
    QTest::newRow("arc secant inside") << "ASEC(0.5)" << 0.0 << Radians << undefined;
    QTest::newRow("arc cosecant") << "ACOSEC(2)" << 0.0 << Degrees << std::asin(0.5) / Degrees;
    QTest::newRow("arc cotangent of 0") << "ACOT(0)" << 0.0 << Radians << RyPi / 2;
    QTest::newRow("arc cotangent of -1") << "ACOT(-1)" << 0.0 << Radians << 3 * RyPi / 4;
    QTest::newRow("arc cotangent of 1") << "ACOT(1)" << 0.0 << Degrees << std::atan(1.0) / Degrees;
    QTest::newRow("sinh of 200") << "SINH(200)" << 0.0 << Radians << std::sinh(200.0);
    QTest::newRow("sinh of 200.001") << "SINH(200.001)" << 0.0 << Radians << 3.6166016780427116e+86;
    QTest::newRow("cosh ignores degrees") << "COSH(1)" << 0.0 << Degrees << std::cosh(1.0);
    QTest::newRow("tanh") << "TANH(0.5)" << 0.0 << Radians << std::tanh(0.5);
    QTest::newRow("tanh of -201") << "TANH(-201)" << 0.0 << Radians << -1.0;
    // The inverse hyperbolic functions, each on its domain alone: arctanh
    // runs off at ±1 and has no value there.
    QTest::newRow("arsinh of a negative number") << "ASINH(-2)" << 0.0 << Radians << std::asinh(-2.0);
    QTest::newRow("arsinh far out") << "ASINH(X)" << -1e300 << Radians << std::asinh(-1e300);
    QTest::newRow("arsinh ignores degrees") << "ASINH(1)" << 0.0 << Degrees << std::asinh(1.0);
    QTest::newRow("arcosh of 1") << "ACOSH(1)" << 0.0 << Radians << 0.0;
    QTest::newRow("arcosh below 1") << "ACOSH(X)" << 0.9999999 << Radians << undefined;
    QTest::newRow("arcosh") << "ACOSH(3)" << 0.0 << Radians << std::acosh(3.0);
    QTest::newRow("artanh") << "ATANH(-0.5)" << 0.0 << Radians << std::atanh(-0.5);
    QTest::newRow("artanh of 1") << "ATANH(1)" << 0.0 << Radians << undefined;
    QTest::newRow("artanh of -1") << "ATANH(-1)" << 0.0 << Radians << undefined;
    QTest::newRow("artanh past 1") << "ATANH(X)" << 1.5 << Radians << undefined;
    QTest::newRow("division by zero") << "1/0" << 0.0 << Radians << undefined;
    QTest::newRow("division by a number past 1e12") << "1/X" << 1e13 << Radians << 1e-13;
    QTest::newRow("large reciprocal power") << "0.5^(-30)+X" << 1.0 << Radians << 1073741825.0;
    QTest::newRow("large quotient") << "1/0.5^30+X" << 1.0 << Radians << 1073741825.0;
    QTest::newRow("reciprocal power near zero") << "X^-1" << 1e-10 << Radians << 1e10;
    QTest::newRow("reciprocal power of an overflow") << "2^-2000" << 0.0 << Radians << 0.0;
    QTest::newRow("quotient by an overflow") << "1/2^2000" << 0.0 << Radians << 0.0;
    QTest::newRow("quotient by an overflow of x") << "1/EXP(X)" << 1000.0 << Radians << 0.0;
    QTest::newRow("e to a large negative power") << "E^(-X^2)" << 40.0 << Radians << 0.0;
    QTest::newRow("whole reciprocal power underflows") << "X^-400" << 10.0 << Radians << 0.0;
    QTest::newRow("reciprocal power of an underflow") << "0.5^-2000" << 0.0 << Radians << undefined;
    // A reciprocal power whose power overflows but whose value is a
    // subnormal number keeps that value: its logarithm is the exponent.
    QTest::newRow("e to a power in the subnormal range") << "E^(-X)" << 721.5 << Radians << std::exp(-721.5);
    QTest::newRow("logarithm of a subnormal power") << "LN(E^(-X))" << 721.5 << Radians << -721.5;
    QTest::newRow("whole reciprocal power in the subnormal range") << "X^-320" << 10.0 << Radians
                                                                   << std::pow(10.0, -320.0);
    QTest::newRow("division by a large number") << "1/X" << -1e20 << Radians << -1e-20;
    QTest::newRow("division by x at zero") << "X/X" << 0.0 << Radians << undefined;
    QTest::newRow("natural logarithm") << "LN(X)" << RyE << Radians << 1.0;
    QTest::newRow("logarithm of zero") << "LN(0)" << 0.0 << Radians << undefined;
    QTest::newRow("common logarithm") << "LOG(1000)" << 0.0 << Radians << 3.0;
    QTest::newRow("common logarithm of a negative") << "LOG(-1)" << 0.0 << Radians << undefined;
    QTest::newRow("square root") << "SQRT(X)" << 2.25 << Radians << 1.5;
    QTest::newRow("square root of a negative") << "SQRT(X)" << -0.01 << Radians << undefined;
    QTest::newRow("exponential") << "EXP(1)" << 0.0 << Radians << RyE;
    QTest::newRow("absolute value") << "ABS(X)" << -2.5 << Radians << 2.5;
    QTest::newRow("greatest integer") << "GINT(X)" << -1.5 << Radians << -2.0;
    QTest::newRow("sign of zero") << "SGN(X)" << 0.0 << Radians << 0.0;
    QTest::newRow("sign of a negative") << "SGN(X)" << -3.0 << Radians << -1.0;
    QTest::newRow("normal density at 0") << "NORMAL(0)" << 0.0 << Radians << 1 / 2.5066282746310002;
    QTest::newRow("one failure spoils everything") << "X+0*SQRT(-1)" << 1.0 << Radians << undefined;
    QTest::newRow("failure after the end is not read") << "X" << 1.0 << Radians << 1.0;
    QTest::newRow("precedence") << "X+2*X^2" << 3.0 << Radians << 21.0;
    QTest::newRow("sign of a square") << "-X^2" << 3.0 << Radians << -9.0;
    QTest::newRow("pi") << QString::fromUtf8("2π") << 0.0 << Radians << 2 * RyPi;
    // Parts that overflow a double have their values in extended precision
    // (to about 10^4932): a difference or quotient of them has its value.
    QTest::newRow("overflow minus itself") << "EXP(X)-EXP(X)" << 1000.0 << Radians << 0.0;
    QTest::newRow("overflow over itself") << "EXP(X)/EXP(X)" << 1000.0 << Radians << 1.0;
    QTest::newRow("quotient of overflows") << "EXP(2*X)/EXP(X)" << 500.0 << Radians << 1.4035922178528375e+217;
    QTest::newRow("infinity minus infinity") << "EXP(X)-EXP(X)" << 100000.0 << Radians << undefined;
    QTest::newRow("infinity over infinity") << "EXP(X)/EXP(X)" << 100000.0 << Radians << undefined;
    QTest::newRow("e to a square overflows") << "E^(X^2)" << 30.0 << Radians << undefined;
    QTest::newRow("whole power overflows") << "X^400" << 10.0 << Radians << undefined;
    QTest::newRow("product overflows") << "X*X*X" << 1e150 << Radians << undefined;
    QTest::newRow("numbers alone overflow") << "10^400" << 0.0 << Radians << undefined;
    QTest::newRow("a large power stays") << "X^300" << 10.0 << Radians << 1e300;
    // clang-format on
}

void TestEvaluator::values()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, angleFactor);
    QFETCH(double, expected);
    const RyExecArray array = compiledExpression(text);
    const double value = EvaluatePostfix(array, x, SoftUndefinedNumber, angleFactor, nullptr);
    RY_COMPARE_VALUE(value, expected);

    // Among other samples of a run over many, in a full block and in the
    // partial last one, the sample gets the very same bits.
    QVector<double> xs(RyPreparedExec::BlockLanes + 3, 0.25);
    xs[1] = xs.last() = x;
    QVector<double> values(xs.size());
    EvaluatePostfix(
        array, xs.constData(), xs.size(), SoftUndefinedNumber, angleFactor, nullptr, values.data());
    QCOMPARE(bitsOf(values[1]), bitsOf(value));
    QCOMPARE(bitsOf(values.last()), bitsOf(value));
}

// Results that must be exact to the last bit.
void TestEvaluator::exactValues_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("square of a negative") << "X^2" << -3.0 << 9.0;
    QTest::newRow("cube of a negative") << "(-2)^3" << 0.0 << -8.0;
    QTest::newRow("cube of x") << "X^3" << -0.1 << -0.1 * 0.1 * 0.1;
    QTest::newRow("tenth power") << "2^10" << 0.0 << 1024.0;
    QTest::newRow("reciprocal power") << "X^-1" << 3.0 << 1 / 3.0;
    QTest::newRow("reciprocal square") << "X^-2" << -2.0 << 0.25;
    QTest::newRow("zero to the zero") << "0^0" << 0.0 << 0.0;
    QTest::newRow("x to the zero") << "X^0" << -5.0 << 1.0;
    QTest::newRow("zero cubed is not negative") << "X^3" << -0.0 << 0.0;
    QTest::newRow("power of a power") << "2^3^2" << 0.0 << 512.0;
    QTest::newRow("difference") << "X^2-4" << 3.0 << 5.0;
    // clang-format on
}

void TestEvaluator::exactValues()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, expected);
    const double value = EvaluatePostfix(compiledExpression(text), x, SoftUndefinedNumber, Radians, nullptr);
    QVERIFY2(value == expected && std::signbit(value) == std::signbit(expected),
        qPrintable(
            QString("%1 is %2, expected %3").arg(text).arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

// Roots and logarithms whose values are doubles come out as those doubles:
// the n-th root of k^n is k, and the logarithm of k^n to the base k is n,
// for n and k from 2 to 10, as typed (x^(1/n), x^(m/n), log(x)/log(k) as
// log_k(x) is compiled, ln and log of powers), where the library's roots and
// quotients of logarithms are a unit of the last place off (∛27 is
// 3.0000000000000004 and log(1000) 2.9999999999999996 there). Each row
// holds one form for one n, read for every k.
void TestEvaluator::exactRootsAndLogarithms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    for (int n = 2; n <= 10; ++n) {
        // x is k^n; the value meant is written with k and n.
        QTest::addRow("x^(1/%d)", n) << QStringLiteral("X^(1/%1)").arg(n) << n;
        QTest::addRow("x^(-1/%d)", n) << QStringLiteral("X^(-1/%1)").arg(n) << n;
        QTest::addRow("x^(2/%d)", n) << QStringLiteral("X^(2/%1)").arg(n) << n;
        QTest::addRow("log_k(x), k^%d", n) << QStringLiteral("(LOG(X))/(LOG(K))") << n;
        QTest::addRow("ln(x)/ln(k), k^%d", n) << QStringLiteral("LN(X)/LN(K)") << n;
        QTest::addRow("log(10^%d)", n) << QStringLiteral("LOG(10^%1)").arg(n) << n;
        QTest::addRow("ln(e^%d)", n) << QStringLiteral("LN(E^%1)").arg(n) << n;
    }
}

void TestEvaluator::exactRootsAndLogarithms()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    const RyExecArray array = compiledExpression(text);
    for (int k = 2; k <= 10; ++k) {
        m_constants->constant(5)->setValue(k); // k
        const double x = std::pow(double(k), n);
        double expected = k;
        if (text.contains("LOG") || text.contains("LN"))
            expected = n;
        else if (text.contains("-1/"))
            expected = 1.0 / k;
        else if (text.contains("2/"))
            expected = double(k) * k;
        const double value = EvaluatePostfix(array, x, SoftUndefinedNumber, Radians, m_constants.get());
        QVERIFY2(value == expected,
            qPrintable(QStringLiteral("%1 at x = %2, k = %3 is %4, expected %5")
                           .arg(text)
                           .arg(x, 0, 'g', 17)
                           .arg(k)
                           .arg(value, 0, 'g', 17)
                           .arg(expected, 0, 'g', 17)));
        // Where n is odd, so is the root of the negative power.
        if (text.startsWith("X^(1/") && n % 2 == 1)
            QCOMPARE(EvaluatePostfix(array, -x, SoftUndefinedNumber, Radians, nullptr), -double(k));
    }
    // A number next to a power is none: its logarithm is what the quotient
    // gives, not the whole number beside it.
    if (text.startsWith("(LOG")) {
        m_constants->constant(5)->setValue(2);
        const double nearEight = 8 + std::ldexp(8.0, -49);
        const double value
            = EvaluatePostfix(array, nearEight, SoftUndefinedNumber, Radians, m_constants.get());
        QVERIFY(value != 3);
        QVERIFY(std::abs(value - std::log2(nearEight)) <= 2 * std::ldexp(1.0, -51));
    }
}

// On a degree or grad page an angle is in radians times π/180 or π/200,
// which is what a reader of the page means to the last places a tip shows:
// 2 + 4 cos(3x) at x = 200.5 is 0.0913649590 to ten places (a ten-digit
// factor such as 57.29577951 makes it 0.0913649609).
void TestEvaluator::degreesAndGradsTurnByPi()
{
    QCOMPARE(RyAngleFactor::of(AS_DEGREES).radiansPerUnit, RyPi / 180);
    QCOMPARE(RyAngleFactor::of(AS_GRADS).radiansPerUnit, RyPi / 200);
    const double value
        = EvaluatePostfix(compiledExpression("2+4*COS(3*X)"), 200.5, SoftUndefinedNumber, Degrees, nullptr);
    QCOMPARE(RyC(value, 10), ryLocalised("0.091364959"));
    QCOMPARE(value, 2 + 4 * std::cos(601.5 * (RyPi / 180)));
    const struct {
        const char* text;
        double angleFactor;
        double expected; // to ten places
    } rows[] = {
        { "ATAN(X)", Degrees, 45 },
        { "ASIN(X/2)", Degrees, 30 },
        { "ACOS(X/2)", Grads, 200 / 3.0 },
        { "SIN(X*30)", Degrees, 0.5 },
        { "TAN(X*50)", Grads, 1 },
    };
    for (const auto& row : rows) {
        const double at
            = EvaluatePostfix(compiledExpression(row.text), 1, SoftUndefinedNumber, row.angleFactor, nullptr);
        QVERIFY2(std::abs(at - row.expected) < 5e-11, qPrintable(QString::fromLatin1(row.text)));
    }
}

void TestEvaluator::factorials_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("five") << "5!" << 120.0;
    QTest::newRow("no whole number") << "3.9!" << UndefinedNumber;
    QTest::newRow("no whole number below 0") << "(-0.5)!" << UndefinedNumber;
    QTest::newRow("zero") << "0!" << 1.0;
    QTest::newRow("one") << "1!" << 1.0;
    QTest::newRow("thirteen is exact") << "13!" << 6227020800.0;
    QTest::newRow("twenty is exact") << "20!" << 2432902008176640000.0;
    QTest::newRow("170 is finite") << "170!" << 7.257415615307994e306;
    QTest::newRow("171 overflows") << "171!" << UndefinedNumber;
    QTest::newRow("negative") << "(-1)!" << UndefinedNumber;
    QTest::newRow("outside the integers") << "(10^10)!" << UndefinedNumber;
    // clang-format on
}

void TestEvaluator::factorials()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    RY_COMPARE_VALUE(
        EvaluatePostfix(compiledExpression(text), 0, SoftUndefinedNumber, Radians, nullptr), expected);
    RY_COMPARE_VALUE(factorial(-5), UndefinedNumber);
    QCOMPARE(factorial(4), 24.0);
}

// Where an operand has no value, nothing made of it has one: no operation
// or function turns it into a number, not a product with 0, a difference
// with itself, a power 0, a sign or an absolute value. The operands without
// a value: a power of a negative base that has no real root, a second or
// first argument given as a mark of no value, a constant whose text is not
// a number, and an infinity minus itself (e^(10^5), past even extended
// precision). Alone and in a block.
void TestEvaluator::noValueStaysNoValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    struct Operand {
        const char* name;
        const char* text;
        double x, y;
    };
    const Operand operands[] = {
        { "no real root", "(-2)^0.25", 0, 0 },
        { "no real root at x", "(-2)^X", 0.3, 0 },
        { "no second argument", "Y", 1, SoftUndefinedNumber },
        { "undefined second argument", "Y", 1, UndefinedNumber },
        { "undefined first argument", "X", UndefinedNumber, 1 },
        { "constant without a number", "A", 1, 1 },
        { "infinity minus itself", "EXP(X)-EXP(X)", 100000, 1 },
    };
    // Each with the operand written in place of v.
    const char* const operations[] = { "v", "v*0", "0*v", "v-v", "v+1", "-v", "v/1", "1/v", "v/v", "v^0",
        "0^v", "1^v", "v^2", "v^3", "v^5", "v^-1", "v^0.5", "v^(1/3)", "2^v", "v^v", "ABS(v)", "LN(v)",
        "LOG(v)", "SQRT(v)", "EXP(v)", "SIN(v)", "COS(v)", "SIN(v)+COS(v)", "TAN(v)", "SEC(v)", "COSEC(v)",
        "COT(v)", "ASIN(v)", "ACOS(v)", "ATAN(v)", "ASEC(v)", "ACOSEC(v)", "ACOT(v)", "SINH(v)", "COSH(v)",
        "TANH(v)", "ASINH(v)", "ACOSH(v)", "ATANH(v)", "GINT(v)", "SGN(v)", "NORMAL(v)", "(v)!" };
    for (const Operand& operand : operands) {
        for (const char* operation : operations) {
            QString text = QString::fromLatin1(operation);
            text.replace(QLatin1Char('v'), QStringLiteral("(%1)").arg(QLatin1String(operand.text)));
            QTest::addRow("%s: %s", operand.name, operation) << text << operand.x << operand.y;
        }
    }
}

void TestEvaluator::noValueStaysNoValue()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);
    m_constants->constant(0)->adjustValue(QStringLiteral("not a number"));
    const RyExecArray array = compiledExpression(text);
    RY_COMPARE_VALUE(EvaluatePostfix(array, x, y, Radians, m_constants.get()), UndefinedNumber);
    RY_COMPARE_VALUE(EvaluatePostfix(array, x, y, Degrees, m_constants.get()), UndefinedNumber);
    const QVector<double> xs(RyPreparedExec::BlockLanes + 3, x);
    QVector<double> values(xs.size());
    EvaluatePostfix(array, xs.constData(), xs.size(), y, Radians, m_constants.get(), values.data());
    for (double value : qAsConst(values))
        RY_COMPARE_VALUE(value, UndefinedNumber);
}

// Entries whose value does not exist at some x draw nothing there, and have
// their value where it exists: ln((-2)^x) is no line at ln(1000000000001.5).
// A power and a quotient have their values up to the same limits.
void TestEvaluator::entriesWithoutValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    const double undefined = UndefinedNumber;
    QTest::newRow("ln of no root") << "y=ln((-2)^x)" << 0.3 << undefined;
    QTest::newRow("ln of a root") << "y=ln((-2)^x)" << 2.0 << std::log(4.0);
    QTest::newRow("square root of no root") << "y=sqrt((-3)^x)" << 0.3 << undefined;
    QTest::newRow("square root of a root") << "y=sqrt((-3)^x)" << 2.0 << 3.0;
    QTest::newRow("no root minus itself") << "y=(-2)^x-(-2)^x" << 0.3 << undefined;
    QTest::newRow("odd root minus itself") << "y=(-2)^x-(-2)^x" << 1 / 3.0 << 0.0;
    QTest::newRow("zero times no root") << "y=2+0*(-5)^x" << 0.3 << undefined;
    QTest::newRow("zero times a root") << "y=2+0*(-5)^x" << 1.0 << 2.0;
    QTest::newRow("absolute value of no root") << "y=abs((-2)^x)" << 0.3 << undefined;
    QTest::newRow("absolute value of a root") << "y=abs((-2)^x)" << -1.0 << 0.5;
    QTest::newRow("large reciprocal power") << "y=0.5^(-30)+x" << 1.0 << 1073741825.0;
    QTest::newRow("large quotient") << "y=1/0.5^30" << 1.0 << 1073741824.0;
    QTest::newRow("reciprocal power near 0") << "y=x^(-1)" << 1e-10 << 1e10;
    QTest::newRow("quotient near 0") << "y=1/x" << 1e-10 << 1e10;
    QTest::newRow("quotient by a large x") << "y=1/x" << 1e13 << 1e-13;
    // clang-format on
}

void TestEvaluator::entriesWithoutValue()
{
    QFETCH(QString, entry);
    QFETCH(double, x);
    QFETCH(double, expected);
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    RyFunction5 function(&plane);
    function.options.Entered = entry;
    function.RegenerateExecs(false);
    QVERIFY(function.isValid && function.activeExec);
    RY_COMPARE_VALUE(function.Fox(x, SoftUndefinedNumber).y, expected);
}

// Typed entries of bounded functions and of functions that overflow, at
// large arguments, against their values to 40 digits (mpmath) rounded to a
// double: a value wherever it is a finite number, "undefined" only where it
// is not one. On a page with the constants a = 1/3, b = √2, c = 0.0000001,
// d = π/4, k = 123456.789 and m = −2/3 (pageValues).
void TestEvaluator::largeArgumentsHaveTheirValues_data()
{
    // clang-format off
    addEntryValueColumns();
    const double undefined = UndefinedNumber;
    // Bounded: tanh and the quotients and sigmoids it is made of.
    QTest::newRow("tanh(100)") << "y=tanh(100)" << 0.0 << 1.0;
    QTest::newRow("tanh(200)") << "y=tanh(200)" << 0.0 << 1.0;
    QTest::newRow("tanh(250)") << "y=tanh(250)" << 0.0 << 1.0;
    QTest::newRow("tanh(300)") << "y=tanh(300)" << 0.0 << 1.0;
    QTest::newRow("tanh(−1000)") << "y=tanh(-1000)" << 0.0 << -1.0;
    QTest::newRow("tanh(1000)x, read as tanh(1000x), at −2.5") << "y=tanh(1000)x" << -2.5 << -1.0;
    QTest::newRow("tanh(200x) at 0.001") << "y=tanh(200x)" << 0.001 << 0.197375320224904;
    QTest::newRow("tanh(200x) at 1.5") << "y=tanh(200x)" << 1.5 << 1.0;
    QTest::newRow("tanh(500x) at 0.9") << "y=tanh(500x)" << 0.9 << 1.0;
    QTest::newRow("tanh(500x) at −7") << "y=tanh(500x)" << -7.0 << -1.0;
    QTest::newRow("tanh(−400x) at 0.8") << "y=tanh(-400x)" << 0.8 << -1.0;
    QTest::newRow("tanh(k)x at 3") << "y = tanh(k)x" << 3.0 << 3.0;
    QTest::newRow("tanh(k + 1)x at −4") << "y=tanh(k+1)x" << -4.0 << -4.0;
    QTest::newRow("tanh(πk)x at 0.5") << "y=tanh(πk)x" << 0.5 << 0.5;
    QTest::newRow("coth as 1/tanh x at 250") << "y=1/tanh(x)" << 250.0 << 1.0;
    QTest::newRow("coth as cosh x/sinh x at 300") << "y=cosh(x)/sinh(x)" << 300.0 << 1.0;
    QTest::newRow("sech at 300") << "y=1/cosh(x)" << 300.0 << 1.0296400444824027e-130;
    QTest::newRow("sech at 800: below the least double") << "y=1/cosh(x)" << 800.0 << 0.0;
    QTest::newRow("csch at −300") << "y=1/sinh(x)" << -300.0 << -1.0296400444824027e-130;
    QTest::newRow("sech of exponentials at 750") << "y=2/(e^x + e^(-x))" << 750.0 << 0.0;
    QTest::newRow("logistic at −1000") << "y=1/(1 + e^(-x))" << -1000.0 << 0.0;
    QTest::newRow("logistic at 1000") << "y=1/(1 + e^(-x))" << 1000.0 << 1.0;
    QTest::newRow("(e^(3x) + sinh x)/cosh² x at −300") << "y=(e^(3x) + sinh x)/cosh²x" << -300.0
                                                     << -1.0296400444824027e-130;
    QTest::newRow("arsinh as ln(x + √(x² + 1)) at 10¹⁵⁰") << "y=ln(x + sqrt(x^2 + 1))" << 1e150
                                                         << 346.0809111296668;
    // Quotients of parts that overflow a double, read in extended precision.
    QTest::newRow("coth as cosh x/sinh x at 1000") << "y=cosh(x)/sinh(x)" << 1000.0 << 1.0;
    QTest::newRow("tanh as sinh x/cosh x at −5000") << "y=sinh(x)/cosh(x)" << -5000.0 << -1.0;
    QTest::newRow("x² sech x at 400") << "y=x² / cosh(x)" << 400.0 << 6.128542709484818e-169;
    QTest::newRow("logistic e^x/(1 + e^x) at 1000") << "y=e^x / (1 + e^x)" << 1000.0 << 1.0;
    QTest::newRow("logistic e^x/(1 + e^x) at −1000") << "y=e^x / (1 + e^x)" << -1000.0 << 0.0;
    QTest::newRow("arsinh as ln(x + √(x² + 1)) at 10²⁰⁰") << "y=ln(x + sqrt(x^2 + 1))" << 1e200
                                                         << 461.2101657793691;
    QTest::newRow("(exp(3x) + sinh x)/cosh² x at 400") << "y=(exp(3x) + sinh x)/cosh²x" << 400.0
                                                      << 2.0885878759056577e+174;
    QTest::newRow("(e^(3x) + sinh x)/cosh² x at −800") << "y=(e^(3x) + sinh x)/cosh²x" << -800.0 << 0.0;
    // Past even extended precision (e^11357): none.
    QTest::newRow("logistic e^x/(1 + e^x) at 20000") << "y=e^x / (1 + e^x)" << 20000.0 << undefined;
    // Growing: a value up to where it overflows a double, none beyond.
    QTest::newRow("sinh(200.001)") << "y=sinh(200.001)" << 0.0 << 3.6166016780427116e+86;
    QTest::newRow("sinh at −700") << "y=sinh(x)" << -700.0 << -5.0711602736750225e+303;
    QTest::newRow("cosh at 710") << "y=cosh(x)" << 710.0 << 1.1169973830808555e+308;
    QTest::newRow("sinh at 710.5: past the largest double") << "y=sinh(x)" << 710.5 << undefined;
    QTest::newRow("cosh at −711: past the largest double") << "y=cosh(x)" << -711.0 << undefined;
    // Small: to the last digit, where e^x − e^(−x) would keep six.
    QTest::newRow("sinh at 10⁻¹⁰") << "y=sinh(x)" << 1e-10 << 1.0000000000000000364e-10;
    QTest::newRow("sinh at −3") << "y=sinh(x)" << -3.0 << -10.017874927409903;
    // clang-format on
}

// The value of a typed entry at x, on a page in radians with the
// constants a = 1/3, b = √2, c = 0.0000001, d = π/4, m = −2/3 and
// k = 123456.789; the same bits alone and in a block, beside samples of
// their own (in a test function, which it may leave).
double TestEvaluator::pageValues(const QString& entry, double x)
{
    const char* const values[]
        = { "1/3", "sqrt(2)", "0.0000001", "pi/4", "-2/3", "123456.789" }; // a b c d m k
    for (int i = 0; i < 6; ++i)
        m_constants->constant(i)->adjustValue(QString::fromLatin1(values[i]));
    [&] { QCOMPARE(m_constants->constant(5)->value(), 123456.789); }();
    RyPlane5 plane;
    plane.options.AngleSystem = AS_RADIANS;
    RyFunction5 function(&plane);
    function.options.constantSet = m_constants.get();
    function.options.Entered = entry;
    function.RegenerateExecs(false);
    [&] { QVERIFY(function.isValid && function.activeExec); }();
    if (QTest::currentTestFailed())
        return UndefinedNumber;
    const double value = function.Fox(x, SoftUndefinedNumber).y;
    double block[] = { x, 0.5 * x, x, -x };
    function.Fox(block, 4, SoftUndefinedNumber, block);
    [&] {
        QCOMPARE(bitsOf(block[0]), bitsOf(value));
        QCOMPARE(bitsOf(block[2]), bitsOf(value));
    }();
    return value;
}

void TestEvaluator::largeArgumentsHaveTheirValues()
{
    QFETCH(QString, entry);
    QFETCH(double, x);
    QFETCH(double, expected);
    const double value = pageValues(entry, x);
    if (QTest::currentTestFailed())
        return;
    if (expected == UndefinedNumber || value == UndefinedNumber)
        RY_COMPARE_VALUE(value, expected);
    else
        QVERIFY2(
            std::abs(value - expected) <= 4 * std::numeric_limits<double>::epsilon() * std::abs(expected),
            qPrintable(QString::number(value, 'g', 17)));
}

// Typed entries with a part that underflows a double beside one that
// overflows it, products and quotients whose exponents cancel, where
// e^(-x) is a subnormal number (past 708) or 0 (past 745) and cosh x and
// e^x no double (past 710): their values (mpmath), the same bits alone and
// in a block. On the page of largeArgumentsHaveTheirValues.
void TestEvaluator::partsBeyondTheDoublesHaveTheirValues_data()
{
    // clang-format off
    addEntryValueColumns();
    const double undefined = UndefinedNumber;
    // e^x, typed, is a power of the double nearest e, whose powers by
    // whole numbers multiply: at x = 1000 its value is about 5·10^-14 of
    // itself from e^1000. To 13 digits, then.
    QTest::newRow("e^(−x)cosh x at 720") << "y=e^(-x) cosh(x)" << 720.0 << 0.5;
    QTest::newRow("e^(−x)cosh x at 744") << "y=e^(-x) cosh(x)" << 744.0 << 0.5;
    QTest::newRow("e^(−x)cosh x at 745") << "y=e^(-x) cosh(x)" << 745.0 << 0.5;
    QTest::newRow("e^(−x)cosh x at 746") << "y=e^(-x) cosh(x)" << 746.0 << 0.5;
    QTest::newRow("e^(−x)cosh x at 1000") << "y=e^(-x) cosh(x)" << 1000.0 << 0.5;
    QTest::newRow("exp(−x)cosh x at 709.5, e^(−x) subnormal") << "y=exp(-x) cosh(x)" << 709.5 << 0.5;
    QTest::newRow("(e^x + 1)e^(−x) at 746") << "y=(e^x + 1) e^(-x)" << 746.0 << 1.0;
    QTest::newRow("(e^x + 1)e^(−x) at 1000") << "y=(e^x + 1) e^(-x)" << 1000.0 << 1.0;
    QTest::newRow("e^(−x)·e^x at 710") << "y=e^(-x)*e^x" << 710.0 << 1.0;
    QTest::newRow("e^x e^(−x) at −800") << "y=e^x e^(-x)" << -800.0 << 1.0;
    QTest::newRow("e^(−2x)cosh² x at 373") << "y=e^(-2x) cosh(x)^2" << 373.0 << 0.25;
    QTest::newRow("e^(−2x)cosh² x at 800") << "y=e^(-2x) cosh(x)^2" << 800.0 << 0.25;
    QTest::newRow("e^(−kx)cosh(kx) at 0.007") << "y=e^(-k x) cosh(k x)" << 0.007 << 0.5;
    QTest::newRow("e^(−kx)cosh(kx) at 0.01") << "y=e^(-k x) cosh(k x)" << 0.01 << 0.5;
    QTest::newRow("cosh x/e^x at 1000") << "y=cosh(x) / e^x" << 1000.0 << 0.5;
    QTest::newRow("e^(−x)sinh x at 800") << "y=e^(-x) sinh(x)" << 800.0 << 0.5;
    QTest::newRow("tanh x cosh x e^(−x) at 800") << "y=tanh(x) cosh(x) e^(-x)" << 800.0 << 0.5;
    QTest::newRow("e^x cosh x at −800") << "y=e^x cosh(x)" << -800.0 << 0.5;
    QTest::newRow("cosh x/cosh(x − 1) at −900") << "y=cosh(x)/cosh(x - 1)" << -900.0 << 0.36787944117144233;
    QTest::newRow("x²e^(−x)cosh x at 900") << "y=x^2 e^(-x) cosh(x)" << 900.0 << 405000.0;
    // e^(−760) is 0 and e^720 has no double.
    QTest::newRow("e^(−x)e^(x − 40) at 760") << "y=e^(-x) e^(x - 40)" << 760.0 << 4.248354255291589e-18;
    // A part that underflows read by a step that fails on its 0, or that
    // keeps a few digits of it.
    QTest::newRow("ln(e^x) at −740") << "y=ln(e^x)" << -740.0 << -740.0;
    QTest::newRow("ln(e^x) at −746") << "y=ln(e^x)" << -746.0 << -746.0;
    QTest::newRow("ln(e^x) at −1000") << "y=ln(e^x)" << -1000.0 << -1000.0;
    QTest::newRow("ln(e^x) at 800") << "y=ln(e^x)" << 800.0 << 800.0;
    QTest::newRow("e^x / e^x at −800") << "y=e^x / e^x" << -800.0 << 1.0;
    QTest::newRow("e^x / e^x at 800") << "y=e^x / e^x" << 800.0 << 1.0;
    // Where the value itself lies beyond the doubles: none; below them: 0.
    QTest::newRow("e^(−x)cosh x at −800: 10^694") << "y=e^(-x) cosh(x)" << -800.0 << undefined;
    QTest::newRow("e^(−x)cosh² x at 800: 10^346") << "y=e^(-x) cosh(x)^2" << 800.0 << undefined;
    QTest::newRow("sinh x/cosh² x at 800: 10^-348") << "y=sinh(x)/cosh(x)^2" << 800.0 << 0.0;
    QTest::newRow("e^x alone at 800") << "y=e^x" << 800.0 << undefined;
    // clang-format on
}

void TestEvaluator::partsBeyondTheDoublesHaveTheirValues()
{
    QFETCH(QString, entry);
    QFETCH(double, x);
    QFETCH(double, expected);
    const double value = pageValues(entry, x);
    if (QTest::currentTestFailed())
        return;
    if (expected == UndefinedNumber || value == UndefinedNumber || expected == 0)
        RY_COMPARE_VALUE(value, expected);
    else
        QVERIFY2(std::abs(value - expected) <= 1e-13 * std::abs(expected),
            qPrintable(QString::number(value, 'g', 17)));
}

void TestEvaluator::argumentsAndLetters()
{
    // x, t and θ read the first argument, y and φ the second.
    RY_COMPARE_VALUE(EvaluatePostfix(ops("x t q * * y h * +"), 2, 3, Radians, nullptr), 17.0);
    // Brackets, relations and letters without a value leave the stack alone.
    RY_COMPARE_VALUE(EvaluatePostfix(ops("x ( z ) 2 = + i f cis"), 1, 0, Radians, nullptr), 3.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("x 2 + end sqrt"), -5, 0, Radians, nullptr), -3.0);
    // An argument without a value that no step uses leaves the value alone:
    // the y that a relation's side leaves below its value ("y = 30").
    RY_COMPARE_VALUE(EvaluatePostfix(ops("y 30 ="), 0, SoftUndefinedNumber, Radians, nullptr), 30.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("x 5 1 * ="), UndefinedNumber, 0, Radians, nullptr), 5.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("end"), 1, 0, Radians, nullptr), 0.0);
    RY_COMPARE_VALUE(EvaluatePostfix(RyExecArray(), 1, 0, Radians, nullptr), 0.0);
    // The base of a logarithm written with one is discarded: it was turned
    // into a quotient before the compile.
    RY_COMPARE_VALUE(EvaluatePostfix(ops("2 x log\\"), 1000, 0, Radians, nullptr), 3.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("1 0 / x log\\"), 1000, 0, Radians, nullptr), UndefinedNumber);
}

// An empty stack pops as 0.
void TestEvaluator::tooFewOperandsReadZero()
{
    RY_COMPARE_VALUE(EvaluatePostfix(ops("x +"), 4, 0, Radians, nullptr), 4.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("x -"), 4, 0, Radians, nullptr), -4.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("x /"), 4, 0, Radians, nullptr), 0.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("*"), 4, 0, Radians, nullptr), 0.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("cos"), 4, 0, Radians, nullptr), 1.0);
    RY_COMPARE_VALUE(EvaluatePostfix(ops("/"), 4, 0, Radians, nullptr), UndefinedNumber);
}

void TestEvaluator::constantsAreReadAtEachCall()
{
    m_constants->constant(0)->setValue(2); // a
    m_constants->constant(1)->setValue(3); // b
    m_constants->constant(2)->setValue(4); // c
    const RyExecArray array = compiledExpression("A*X^2+B*X+C");
    RY_COMPARE_VALUE(EvaluatePostfix(array, 2, 0, Radians, m_constants.get()), 18.0);

    m_constants->constant(0)->adjustValue(QStringLiteral("-1/2"));
    RY_COMPARE_VALUE(EvaluatePostfix(array, 2, 0, Radians, m_constants.get()), 8.0);

    const RyExecArray all = compiledExpression("A+B+C+D+M+K");
    m_constants->constant(3)->setValue(10); // d
    m_constants->constant(4)->setValue(100); // m
    m_constants->constant(5)->setValue(1000); // k
    RY_COMPARE_VALUE(EvaluatePostfix(all, 0, 0, Radians, m_constants.get()), 1116.5);

    m_constants->constant(0)->adjustValue(QStringLiteral("not a number"));
    RY_COMPARE_VALUE(
        EvaluatePostfix(compiledExpression("A"), 0, 0, Radians, m_constants.get()), UndefinedNumber);
}

// A kept prepared form reads a constant again after every change of its
// value, whichever way the value changed, and reads the set it is given.
void TestEvaluator::aKeptFormSeesEveryChangeOfAConstant_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("a typed value") << 0;
    QTest::newRow("a value set with its saved value") << 1;
    QTest::newRow("a value read from a document") << 2;
    QTest::newRow("a value assigned from another constant") << 3;
    QTest::newRow("another set") << 4;
    QTest::newRow("a set made where another was") << 5;
}

void TestEvaluator::aKeptFormSeesEveryChangeOfAConstant()
{
    QFETCH(int, change);
    const RyExecArray array = compiledExpression("A*X+1");
    RyConstantSet* set = m_constants.get();
    set->constant(0)->setValue(2);
    RY_COMPARE_VALUE(EvaluatePostfix(array, 1, 0, Radians, set), 3.0);
    std::unique_ptr<RyConstantSet> other;
    switch (change) {
    case 0:
        set->constant(0)->adjustValue(QStringLiteral("5"));
        break;
    case 1:
        set->constant(0)->setValue(5);
        break;
    case 2: {
        RyConstant stored(nullptr);
        stored.setValue(5);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QVERIFY(stored.saveTo(out));
        QDataStream in(bytes);
        const int loading = LoadingVersion;
        LoadingVersion = 6; // as while a document of this layout loads
        const bool read = set->constant(0)->loadFromV5(in);
        LoadingVersion = loading;
        QVERIFY(read);
        break;
    }
    case 3: {
        RyConstant source(set);
        source.adjustValue(QStringLiteral("5"));
        *set->constant(0) = source;
        break;
    }
    case 4:
        other.reset(new RyConstantSet);
        other->constant(0)->setValue(5);
        set = other.get();
        break;
    default:
        // Deleted and made anew, perhaps at the same address.
        m_constants.reset();
        m_constants.reset(new RyConstantSet);
        set = m_constants.get();
        set->constant(0)->setValue(5);
        break;
    }
    QCOMPARE(set->constant(0)->value(), 5.0);
    RY_COMPARE_VALUE(EvaluatePostfix(array, 1, 0, Radians, set), 6.0);
    double values[2] = { 1, 2 };
    EvaluatePostfix(array, values, 2, 0, Radians, set, values);
    QCOMPARE(values[0], 6.0);
    QCOMPARE(values[1], 11.0);
}

void TestEvaluator::constantsWithoutASetPushNothing()
{
    m_constants->constant(0)->setValue(3);
    const RyExecArray array = compiledExpression("A+1");
    RY_COMPARE_VALUE(EvaluatePostfix(array, 0, 0, Radians, nullptr), 1.0);
    RY_COMPARE_VALUE(EvaluatePostfix(array, 0, 0, Radians, m_constants.get()), 4.0);
    RY_COMPARE_VALUE(EvaluatePostfix(array, 0, 0, Radians, nullptr), 1.0);
    RY_COMPARE_VALUE(EvaluatePostfix(compiledExpression("A*X"), 5, 0, Radians, nullptr), 0.0);
}

void TestEvaluator::stackBound_data()
{
    // clang-format off
    QTest::addColumn<int>("operands");
    QTest::addColumn<double>("expected");
    QTest::newRow("199 fit") << 199 << 199.0;
    QTest::newRow("200 overflow") << 200 << UndefinedNumber;
    QTest::newRow("1000 overflow") << 1000 << UndefinedNumber;
    // clang-format on
}

// 1 1 1 ... + + + : every operand waits on the value stack.
void TestEvaluator::stackBound()
{
    QFETCH(int, operands);
    QFETCH(double, expected);
    RyExecArray array;
    for (int i = 0; i < operands; ++i)
        array.AddExec(OP_X);
    for (int i = 1; i < operands; ++i)
        array.AddExec(OP_ADD);
    RY_COMPARE_VALUE(EvaluatePostfix(array, 1, 0, Radians, nullptr), expected);
}

// The prepared form follows every change of the instructions, whichever way
// they were changed.
void TestEvaluator::changedInstructionsArePreparedAgain()
{
    RyExecArray array = ops("x 2 ^ 4 -");
    RY_COMPARE_VALUE(EvaluatePostfix(array, 3, 0, Radians, nullptr), 5.0);
    array.execs[3].value = 1;
    RY_COMPARE_VALUE(EvaluatePostfix(array, 3, 0, Radians, nullptr), 8.0);
    array.execs[4].op = OP_ADD;
    RY_COMPARE_VALUE(EvaluatePostfix(array, 3, 0, Radians, nullptr), 10.0);
    array.AddExec(OP_SQRT);
    RY_COMPARE_VALUE(EvaluatePostfix(array, 3, 0, Radians, nullptr), std::sqrt(10.0));
    array.Replace(0, 0, ops("y"));
    RY_COMPARE_VALUE(EvaluatePostfix(array, 3, 5, Radians, nullptr), std::sqrt(26.0));
    array = ops("x");
    RY_COMPARE_VALUE(EvaluatePostfix(array, 3, 5, Radians, nullptr), 3.0);
    array.Reset();
    RY_COMPARE_VALUE(EvaluatePostfix(array, 3, 5, Radians, nullptr), 0.0);
}

void TestEvaluator::copiesEvaluateOnTheirOwn()
{
    RyExecArray source = ops("x 1 +");
    RY_COMPARE_VALUE(EvaluatePostfix(source, 1, 0, Radians, nullptr), 2.0);
    const RyExecArray copy(source);
    source.execs[1].value = 10;
    RY_COMPARE_VALUE(EvaluatePostfix(source, 1, 0, Radians, nullptr), 11.0);
    RY_COMPARE_VALUE(EvaluatePostfix(copy, 1, 0, Radians, nullptr), 2.0);
    // Evaluating does not touch the instructions.
    const RyExec* before = copy.execs.constData();
    EvaluatePostfix(copy, 1, 0, Radians, nullptr);
    QCOMPARE(copy.execs.constData(), before);
}

// The complex lane runs the evaluator's one table of functions: for every
// function, at a real argument where the curve has a value, it has that very
// value, so that no function of a curve is unknown to a complex side (sec,
// cot and cosec once were).
void TestEvaluator::complexLaneReadsTheOneTable()
{
    int functions = 0;
    for (int code = 1; code < RyOpCodeCount; ++code) {
        const RyOpCode op = RyOpCode(code);
        if (!isFunction(op))
            continue;
        ++functions;
        for (const double argument : { 0.3, 1.7, -2.0 }) {
            RyExecArray array;
            if (op == OP_LOGBASE)
                array.AddExec(OP_NUMBER, 2); // a base, which the instruction passes over
            array.AddExec(OP_NUMBER, argument);
            array.AddExec(op);
            for (const double angleFactor : { Radians, Degrees }) {
                const double real = EvaluatePostfix(array, 0, SoftUndefinedNumber, angleFactor, nullptr);
                if (real == UndefinedNumber)
                    continue;
                RyComplex value;
                const QString what = QStringLiteral("%1(%2)").arg(RyExec(op, 0).ReportOp()).arg(argument);
                QVERIFY2(RyPreparedExec::RunComplex(array.execs, 0, angleFactor, nullptr, value),
                    qPrintable(what));
                QVERIFY2(value == RyComplex(real, 0), qPrintable(what));
            }
        }
    }
    QVERIFY(functions >= 25);
}

// Values of the complex lane, at z = 1 + i; none is NaN: no value.
void TestEvaluator::complexLaneValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RyComplex>("expected");
    const double none = std::numeric_limits<double>::quiet_NaN();
    const RyComplex z(1, 1);
    QTest::newRow("a root of a negative number") << "SQRT(-4)" << RyComplex(0, 2);
    QTest::newRow("a logarithm of a negative number") << "LN(-1)" << RyComplex(0, RyPi);
    QTest::newRow("an exact root") << "8^(1/3)" << RyComplex(2, 0);
    QTest::newRow("the principal root of a negative number")
        << "(-8)^(1/3)" << std::pow(RyComplex(-8, 0), 1.0 / 3);
    QTest::newRow("a whole power of z") << "Y^2" << RyComplex(0, 2);
    QTest::newRow("i") << "I*Y" << RyComplex(-1, 1);
    QTest::newRow("a secant") << "SEC(Y)" << 1.0 / std::cos(z);
    QTest::newRow("a cosecant") << "COSEC(Y)" << 1.0 / std::sin(z);
    QTest::newRow("a cotangent") << "COT(Y)" << std::cos(z) / std::sin(z);
    QTest::newRow("a modulus") << "ABS(3+4*I)" << RyComplex(5, 0);
    QTest::newRow("a whole part of a real number") << "GINT(2.5)" << RyComplex(2, 0);
    QTest::newRow("no whole part of z") << "GINT(Y)" << RyComplex(none, 0);
    QTest::newRow("no arc sine of z") << "ASIN(Y)" << RyComplex(none, 0);
    QTest::newRow("no quotient by 0") << "Y/0" << RyComplex(none, 0);
    QTest::newRow("no logarithm of 0") << "LN(Y-Y)" << RyComplex(none, 0);
    QTest::newRow("no x") << "X+Y" << RyComplex(none, 0);
    QTest::newRow("no constant without a set") << "A*Y" << RyComplex(none, 0);
    QTest::newRow("no overflow") << "E^1000" << RyComplex(none, 0);
    // e being e itself, its power is the exponential, as of a real number.
    QTest::newRow("e to the z") << "E^Y" << std::exp(z);
    QTest::newRow("e to the i") << "E^(Y-1)" << std::exp(RyComplex(0, 1));
}

void TestEvaluator::complexLaneValues()
{
    QFETCH(QString, text);
    QFETCH(RyComplex, expected);
    RyComplex value;
    const bool read = RyPreparedExec::RunComplex(
        compiledExpression(text).execs, RyComplex(1, 1), Radians, nullptr, value);
    QCOMPARE(read, !std::isnan(expected.real()));
    if (read) {
        QVERIFY2(std::abs(value - expected) <= 1e-15 * std::abs(expected),
            qPrintable(
                QStringLiteral("%1 + %2 i").arg(value.real(), 0, 'g', 17).arg(value.imag(), 0, 'g', 17)));
    }
}

void TestEvaluator::numbersAreFoldedWhenPrepared()
{
    QCOMPARE(compiledExpression("X^2-4").Prepared(false).StepCount(), 2);
    QCOMPARE(compiledExpression(QString::fromUtf8("π/4+1")).Prepared(false).StepCount(), 0);
    RY_COMPARE_VALUE(EvaluatePostfix(compiledExpression(QString::fromUtf8("π/4+1")), 0, 0, Radians, nullptr),
        RyPi / 4 + 1);
    QCOMPARE(compiledExpression("2/0+X").Prepared(false).StepCount(), 0);
    RY_COMPARE_VALUE(EvaluatePostfix(compiledExpression("2/0+X"), 0, 0, Radians, nullptr), UndefinedNumber);
}

// The wide lane costs a look at some parts only where a later step may
// bring such a part back: e^x past 709.78, 1/cosh x past 710 and x e^(−x)
// (whose e^(−x) overflows only where x is large) never pay for it, and
// their values past the doubles' range are as they were.
void TestEvaluator::wideLaneOnlyWherePartsComeBack_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("mayHelp");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    const double undefined = UndefinedNumber;
    QTest::newRow("x² − 4") << "X^2-4" << false << 1e160 << undefined;
    QTest::newRow("e^x at 710") << "EXP(X)" << false << 710.0 << undefined;
    QTest::newRow("1/cosh x at 720") << "1/COSH(X)" << false << 720.0 << 0.0;
    // Where e^(−x) is a subnormal number of a few digits, x times it may be
    // a normal one: read again there (712e^(−712) to 17 digits), not where
    // it is none.
    QTest::newRow("x e^(−x) at −800") << "X*EXP(0-X)" << true << -800.0 << undefined;
    QTest::newRow("x e^(−x) at 800") << "X*EXP(-X)" << true << 800.0 << 0.0;
    QTest::newRow("x e^(−x) at 712") << "X*EXP(-X)" << true << 712.0 << 4.313292185103229e-307;
    QTest::newRow("e^(−x)cosh x at 800") << "EXP(0-X)*COSH(X)" << true << 800.0 << 0.5;
    QTest::newRow("ln(e^x) at −800") << "LN(EXP(X))" << true << -800.0 << -800.0;
    QTest::newRow("cosh x/sinh x at 1000") << "COSH(X)/SINH(X)" << true << 1000.0 << 1.0;
}

void TestEvaluator::wideLaneOnlyWherePartsComeBack()
{
    QFETCH(QString, expression);
    QFETCH(bool, mayHelp);
    QFETCH(double, x);
    QFETCH(double, expected);
    const RyExecArray array = compiledExpression(expression);
    QCOMPARE(array.Prepared(false).WideMayHelp(), mayHelp);
    const double value = EvaluatePostfix(array, x, SoftUndefinedNumber, Radians, nullptr);
    QCOMPARE(bitsOf(value), bitsOf(expected));
    double block[] = { x, -x, x };
    array.Prepared(false).Run(block, 3, SoftUndefinedNumber, Radians, nullptr, block);
    QCOMPARE(bitsOf(block[0]), bitsOf(value));
    QCOMPARE(bitsOf(block[2]), bitsOf(value));
}

// A sine and a cosine of one value share one library call: each keeps the
// very bits of a call of its own, for tiny and huge angles, in every unit,
// one sample at a time and in a block.
void TestEvaluator::sineAndCosineOfOneValue()
{
    // Each times exactly 1: the other one is still computed, and shares the
    // call.
    const RyExecArray sineShared = compiledExpression("SIN(X)*(1+0*COS(X))");
    const RyExecArray cosineShared = compiledExpression("COS(X)*(1+0*SIN(X))");
    const RyExecArray sine = compiledExpression("SIN(X)");
    const RyExecArray cosine = compiledExpression("COS(X)");
    const QVector<double> xs = { 0, -0.0, 1e-300, 0.5, 1, -3, 90, 100, 180, 1e6, -7.3e9, 1e15, 1e22, 1e300 };
    QVector<double> sines(xs.size()), cosines(xs.size());
    for (double angleFactor : { Radians, Degrees, Grads }) {
        EvaluatePostfix(sineShared, xs.constData(), xs.size(), 0, angleFactor, nullptr, sines.data());
        EvaluatePostfix(cosineShared, xs.constData(), xs.size(), 0, angleFactor, nullptr, cosines.data());
        for (int i = 0; i < xs.size(); ++i) {
            const double x = xs[i];
            const double s = EvaluatePostfix(sine, x, 0, angleFactor, nullptr);
            const double c = EvaluatePostfix(cosine, x, 0, angleFactor, nullptr);
            QCOMPARE(s, std::sin(x * angleFactor));
            QCOMPARE(bitsOf(EvaluatePostfix(sineShared, x, 0, angleFactor, nullptr)), bitsOf(s));
            QCOMPARE(bitsOf(EvaluatePostfix(cosineShared, x, 0, angleFactor, nullptr)), bitsOf(c));
            QCOMPARE(bitsOf(sines[i]), bitsOf(s));
            QCOMPARE(bitsOf(cosines[i]), bitsOf(c));
        }
    }
}

QTEST_GUILESS_MAIN(TestEvaluator)
#include "tst_evaluator.moc"
