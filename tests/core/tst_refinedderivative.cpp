#include "core/RefinedDerivative.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace
{

using Curve = std::function<double(double)>;

// NaN stands for a point without a value.
bool hasValue(double v)
{
    return !std::isnan(v);
}

const double NoValue = std::nan("");

} // namespace

Q_DECLARE_METATYPE(Curve)

// Slopes of functions of one variable against their closed forms.
class TestRefinedDerivative : public QObject
{
    Q_OBJECT

private slots:
    void slopes_data();
    void slopes();
    void bends_data();
    void bends();
    void errorOfRoundedValues_data();
    void errorOfRoundedValues();
    void noSlope_data();
    void noSlope();
    void vertical_data();
    void vertical();
};

void TestRefinedDerivative::slopes_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("slope");

    const Curve cubic = [](double x) { return x * x * x - 3 * x; };
    QTest::newRow("x^3 - 3x at 2") << cubic << 2.0 << 9.0;
    QTest::newRow("x^3 - 3x at 1: horizontal") << cubic << 1.0 << 0.0;
    const Curve exp = [](double x) { return std::exp(x); };
    QTest::newRow("e^x at 1") << exp << 1.0 << std::exp(1.0);
    QTest::newRow("e^x at 3") << exp << 3.0 << std::exp(3.0);
    QTest::newRow("e^x at 20: large values") << exp << 20.0 << std::exp(20.0);
    QTest::newRow("sin at pi/3") << Curve([](double x) { return std::sin(x); }) << M_PI / 3 << 0.5;
    QTest::newRow("sin(200x) at 0.3: fast waves")
        << Curve([](double x) { return std::sin(200 * x); }) << 0.3 << 200 * std::cos(60.0);
    // A backward difference with a tiny step loses the slope in the
    // rounding of the large value.
    QTest::newRow("1000000 + x^2 at 3") << Curve([](double x) { return 1e6 + x * x; }) << 3.0 << 6.0;
    QTest::newRow("x^2 at 12345.678: far out")
        << Curve([](double x) { return x * x; }) << 12345.678 << 24691.356;
    QTest::newRow("ln x at 0.001: near its pole")
        << Curve([](double x) { return x > 0 ? std::log(x) : NoValue; }) << 0.001 << 1000.0;
    QTest::newRow("1/x at -0.01: near its pole")
        << Curve([](double x) { return x != 0 ? 1 / x : NoValue; }) << -0.01 << -10000.0;
    QTest::newRow("sqrt at 4") << Curve([](double x) { return x >= 0 ? std::sqrt(x) : NoValue; }) << 4.0
                               << 0.25;
    // At the end of a domain, from the side that has values.
    QTest::newRow("x^2 for x >= 1, at 1")
        << Curve([](double x) { return x >= 1 ? x * x : NoValue; }) << 1.0 << 2.0;
    QTest::newRow("e^x for x <= 0, at 0")
        << Curve([](double x) { return x <= 0 ? std::exp(x) : NoValue; }) << 0.0 << 1.0;
    // One-sided differences part from the slope by a series in h, h², ...:
    // every term of it is taken away, not only the even ones, so that the
    // slope is as good at a domain's end as inside it, for a curve and its
    // multiples alike (the sixth place of 1000 sin x at its end was off).
    QTest::newRow("sin x for x <= 1, at 1")
        << Curve([](double x) { return x <= 1 ? std::sin(x) : NoValue; }) << 1.0 << std::cos(1.0);
    QTest::newRow("1000 sin x for x <= 1, at 1")
        << Curve([](double x) { return x <= 1 ? 1000 * std::sin(x) : NoValue; }) << 1.0
        << 1000 * std::cos(1.0);
    QTest::newRow("ln x for x >= 2, at 2")
        << Curve([](double x) { return x >= 2 ? std::log(x) : NoValue; }) << 2.0 << 0.5;
    QTest::newRow("sqrt(3 - x) + x^3 for x <= 2, at 2")
        << Curve([](double x) { return x <= 2 ? std::sqrt(3 - x) + x * x * x : NoValue; }) << 2.0 << 11.5;
    // Straight beside the end of a domain: its differences agree from the
    // first step on.
    QTest::newRow("3 - x for x >= 0, at 0")
        << Curve([](double x) { return x >= 0 ? 3 - x : NoValue; }) << 0.0 << -1.0;
    QTest::newRow("2x for x <= 5, at 5")
        << Curve([](double x) { return x <= 5 ? 2 * x : NoValue; }) << 5.0 << 2.0;
    QTest::newRow("a line") << Curve([](double x) { return 3 - x; }) << 2.0 << -1.0;
    QTest::newRow("x|x| at 0: a slope, though no second derivative")
        << Curve([](double x) { return x * std::abs(x); }) << 0.0 << 0.0;
    // Steep slopes are slopes, also beside a vertical tangent.
    QTest::newRow("1000x at 0") << Curve([](double x) { return 1000 * x; }) << 0.0 << 1000.0;
    QTest::newRow("1000000x at 2") << Curve([](double x) { return 1e6 * x; }) << 2.0 << 1e6;
    QTest::newRow("cube root at 1e-7, beside its vertical tangent")
        << Curve([](double x) { return std::cbrt(x); }) << 1e-7 << 1 / (3 * std::cbrt(1e-14));
    QTest::newRow("tan near pi/2") << Curve([](double x) { return std::tan(x); }) << 1.5707
                                   << 1 / (std::cos(1.5707) * std::cos(1.5707));
}

void TestRefinedDerivative::slopes()
{
    QFETCH(Curve, f);
    QFETCH(double, x);
    QFETCH(double, slope);
    // Every multiple of the curve alike: ten significant digits, and 1e-10
    // of the multiple near a slope of 0. Multiples by powers of two scale
    // every value exactly, and so every difference and its rounding.
    for (const double multiple : { 1.0, std::ldexp(1.0, -40), std::ldexp(1.0, 40) }) {
        const auto scaled = [&f, multiple](double u) { return multiple * f(u); };
        double found = 0;
        double error = -1;
        QCOMPARE(RefinedDerivative::at(scaled, hasValue, x, found, 0, &error), RefinedDerivative::Slope);
        QVERIFY2(std::abs(found - multiple * slope) <= 1e-10 * multiple * std::max(1.0, std::abs(slope)),
            qPrintable(QString::number(found, 'g', 17) + " times " + QString::number(multiple)));
        // The error it names bounds the slope's.
        QVERIFY2(std::abs(found - multiple * slope) <= error,
            qPrintable(QString::number(error, 'g', 17) + " times " + QString::number(multiple)));
    }
}

void TestRefinedDerivative::bends_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("bend");
    QTest::newRow("x^3 - 3x at 2") << Curve([](double x) { return x * x * x - 3 * x; }) << 2.0 << 12.0;
    QTest::newRow("sin at pi/3") << Curve([](double x) { return std::sin(x); }) << M_PI / 3
                                 << -std::sin(M_PI / 3);
    QTest::newRow("e^x at 3") << Curve([](double x) { return std::exp(x); }) << 3.0 << std::exp(3.0);
    QTest::newRow("x^2 at 12345.678: far out") << Curve([](double x) { return x * x; }) << 12345.678 << 2.0;
    // Far from 0, where the places read are 10⁹ apart from their steps.
    QTest::newRow("(x - 10⁹)²(x - 10⁹ - 3) at 10⁹ + 1.25")
        << Curve([](double x) { return (x - 1e9) * (x - 1e9) * (x - 1e9 - 3); }) << 1e9 + 1.25 << 1.5;
    QTest::newRow("sin(x - 10⁶) at 10⁶ + 1")
        << Curve([](double x) { return std::sin(x - 1e6); }) << 1e6 + 1 << -std::sin(1.0);
}

// The second derivative read from the central differences of a slope: the
// error it names bounds its error, and leaves it known to six digits.
void TestRefinedDerivative::bends()
{
    QFETCH(Curve, f);
    QFETCH(double, x);
    QFETCH(double, bend);
    double slope = 0;
    double error = 0;
    RefinedDerivative::Bend found;
    QCOMPARE(RefinedDerivative::at(f, hasValue, x, slope, 0, &error, &found), RefinedDerivative::Slope);
    const QString shown = QString::number(found.value, 'g', 17) + " ± " + QString::number(found.error);
    QVERIFY2(std::abs(found.value - bend) <= found.error, qPrintable(shown));
    QVERIFY2(found.error <= 1e-6 * std::max(1.0, std::abs(bend)), qPrintable(shown));
}

void TestRefinedDerivative::errorOfRoundedValues_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("slope");
    // How far the slope is known at most, where the values round to a
    // part of their size far above the slope's: for 10^9 + 2 sin x, whose
    // values round to 6e-8, to a part 10^-4 of the values' size over a unit
    // step.
    QTest::addColumn<double>("within");
    for (const double shift : { 1e3, 1e6, 1e9 }) {
        QTest::addRow("%g + 2 sin x at pi", shift)
            << Curve([shift](double x) { return shift + 2 * std::sin(x); }) << M_PI << -2.0
            << std::max(1e-9, 1e-13 * shift);
        QTest::addRow("(x - %g)²(x - %g - 3) at %g + 1.25", shift, shift, shift)
            << Curve([shift](double x) { return (x - shift) * (x - shift) * (x - shift - 3); })
            << shift + 1.25 << -2.8125 << 1e-11;
    }
}

// Where the values carry rounding far above the slope's size, the slope is
// read from steps wide enough for it to be known, and the error it names
// bounds its own, whatever step it starts from.
void TestRefinedDerivative::errorOfRoundedValues()
{
    QFETCH(Curve, f);
    QFETCH(double, x);
    QFETCH(double, slope);
    QFETCH(double, within);
    for (const double first : { 0.001, 0.005, 0.02, 0.08 }) {
        double found = 0;
        double error = -1;
        QCOMPARE(
            RefinedDerivative::fromScale(f, hasValue, x, found, first, &error), RefinedDerivative::Slope);
        const QString read = QStringLiteral("%1 known to %2 from %3")
                                 .arg(found, 0, 'g', 17)
                                 .arg(error, 0, 'g', 3)
                                 .arg(first);
        QVERIFY2(std::abs(found - slope) <= error, qPrintable(read));
        QVERIFY2(error <= within, qPrintable(read));
    }
}

void TestRefinedDerivative::noSlope_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("x");

    QTest::newRow("|x| at 0: a corner") << Curve([](double x) { return std::abs(x); }) << 0.0;
    QTest::newRow("|x - 1/3| at 1/3") << Curve([](double x) { return std::abs(x - 1.0 / 3); }) << 1.0 / 3;
    QTest::newRow("sqrt|x| at 0: a cusp") << Curve([](double x) { return std::sqrt(std::abs(x)); }) << 0.0;
    QTest::newRow("floor at 1: a jump") << Curve([](double x) { return std::floor(x); }) << 1.0;
    QTest::newRow("sqrt at 0: vertical at the end of its domain")
        << Curve([](double x) { return x >= 0 ? std::sqrt(x) : NoValue; }) << 0.0;
    QTest::newRow("1/x at 0: no value") << Curve([](double x) { return x != 0 ? 1 / x : NoValue; }) << 0.0;
    QTest::newRow("ln x at -1: no value anywhere near")
        << Curve([](double x) { return x > 0 ? std::log(x) : NoValue; }) << -1.0;
    // Both sides climb to the same infinity, but across a jump.
    const Curve sign = [](double x) { return double((x > 0) - (x < 0)); };
    QTest::newRow("sgn at 0: a jump both sides climb") << sign << 0.0;
    QTest::newRow("sgn(x) + 1000x at 0") << Curve([sign](double x) { return sign(x) + 1000 * x; }) << 0.0;
    QTest::newRow("x^(2/3) at 0: a cusp") << Curve([](double x) { return std::cbrt(x * x); }) << 0.0;
    QTest::newRow("x sin(1/x) at 0: no limit")
        << Curve([](double x) { return x == 0 ? 0 : x * std::sin(1 / x); }) << 0.0;
    // So steep a slope beside a vertical tangent that the differences
    // settle no better than the seventh digit: no slope rather than a
    // wrong one.
    QTest::newRow("x^(1/3) + 100000000x at 0")
        << Curve([](double x) { return std::cbrt(x) + 1e8 * x; }) << 0.0;
}

void TestRefinedDerivative::noSlope()
{
    QFETCH(Curve, f);
    QFETCH(double, x);
    double found = 0;
    QCOMPARE(RefinedDerivative::at(f, hasValue, x, found), RefinedDerivative::NoSlope);
    QCOMPARE(found, 0.0);
}

// Where the differences grow without bound and the curve is continuous,
// climbing to the same infinity on both sides, the tangent is vertical.
void TestRefinedDerivative::vertical_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("x");
    const Curve cubeRoot = [](double x) { return std::cbrt(x); };
    QTest::newRow("x^(1/3) at 0") << cubeRoot << 0.0;
    QTest::newRow("(x - 1)^(1/3) at 1") << Curve([](double x) { return std::cbrt(x - 1); }) << 1.0;
    QTest::newRow("(x - 1000)^(1/3) at 1000")
        << Curve([](double x) { return std::cbrt(x - 1000); }) << 1000.0;
    QTest::newRow("-x^(1/3) at 0: down") << Curve([](double x) { return -std::cbrt(x); }) << 0.0;
    QTest::newRow("x^(1/5) at 0") << Curve([](double x) {
        return x < 0 ? -std::pow(-x, 0.2) : std::pow(x, 0.2);
    }) << 0.0;
    QTest::newRow("x^(1/3) + 1000x at 0") << Curve([](double x) { return std::cbrt(x) + 1000 * x; }) << 0.0;
    QTest::newRow("x^(1/3) + 1000000x at 0") << Curve([](double x) { return std::cbrt(x) + 1e6 * x; }) << 0.0;
    QTest::newRow("x^(1/3) + x^2 at 0") << Curve([](double x) { return std::cbrt(x) + x * x; }) << 0.0;
}

void TestRefinedDerivative::vertical()
{
    QFETCH(Curve, f);
    QFETCH(double, x);
    double found = 0;
    QCOMPARE(RefinedDerivative::at(f, hasValue, x, found), RefinedDerivative::Vertical);
    QCOMPARE(found, 0.0);
}

QTEST_APPLESS_MAIN(TestRefinedDerivative)
#include "tst_refinedderivative.moc"
