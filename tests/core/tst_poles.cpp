#include "core/Poles.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace
{

using Curve = std::function<double(double)>;

} // namespace

Q_DECLARE_METATYPE(Curve)

// The one test of a pole, on the places every caller meets: poles of powers
// and logarithms, with and without a change of sign, and places where a
// curve is steep, tall, ends, jumps or has a hole but stays finite.
class TestPoles : public QObject
{
    Q_OBJECT
private slots:
    void poleAt_data();
    void poleAt();
    void poleBetweenPlacesThePole_data();
    void poleBetweenPlacesThePole();
};

void TestPoles::poleAt_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("at");
    QTest::addColumn<bool>("pole");
    constexpr double pi = M_PI;
    const double none = std::nan("");
    // Poles.
    QTest::newRow("1/(x - 3)") << Curve([](double x) { return 1 / (x - 3); }) << 3.0 << true;
    QTest::newRow("x + 1/x") << Curve([](double x) { return x + 1 / x; }) << 0.0 << true;
    QTest::newRow("1/x²: no change of sign") << Curve([](double x) { return 1 / (x * x); }) << 0.0 << true;
    QTest::newRow("ln|x|") << Curve([](double x) { return std::log(std::abs(x)); }) << 0.0 << true;
    QTest::newRow("ln x: on one side")
        << Curve([none](double x) { return x > 0 ? std::log(x) : none; }) << 0.0 << true;
    QTest::newRow("ln|x| + 100x: a slope beside the logarithm")
        << Curve([](double x) { return std::log(std::abs(x)) + 100 * x; }) << 0.0 << true;
    QTest::newRow("tan(-2x - π) at π/4")
        << Curve([](double x) { return std::tan(-2 * x - pi); }) << pi / 4 << true;
    QTest::newRow("sec(3x) at π/6") << Curve([](double x) { return 1 / std::cos(3 * x); }) << pi / 6 << true;
    QTest::newRow("cosec(x/2) at 2π")
        << Curve([](double x) { return 1 / std::sin(x / 2); }) << 2 * pi << true;
    QTest::newRow("1/√x: on one side") << Curve([](double x) { return 1 / std::sqrt(x); }) << 0.0 << true;
    // No poles.
    QTest::newRow("atan(1000x): steep")
        << Curve([](double x) { return std::atan(1000 * x); }) << 0.0 << false;
    QTest::newRow("x/(x² + 1e-6): steep and tall")
        << Curve([](double x) { return x / (x * x + 1e-6); }) << 0.0 << false;
    QTest::newRow("1/(x² + 0.001): a tall peak")
        << Curve([](double x) { return 1 / (x * x + 0.001); }) << 0.0 << false;
    QTest::newRow("sin(x)/x: a hole") << Curve([](double x) { return std::sin(x) / x; }) << 0.0 << false;
    QTest::newRow("5000 sin(x)/x: a high hole")
        << Curve([](double x) { return 5000 * std::sin(x) / x; }) << 0.0 << false;
    QTest::newRow("(x - 3)²/(x - 3): a hole where the sign changes")
        << Curve([](double x) { return (x - 3) * (x - 3) / (x - 3); }) << 3.0 << false;
    QTest::newRow("sgn x: a jump") << Curve([](double x) { return x < 0 ? -1.0 : 1.0; }) << 0.0 << false;
    QTest::newRow("1000 sgn x: a tall jump")
        << Curve([](double x) { return x < 0 ? -1000.0 : 1000.0; }) << 0.0 << false;
    QTest::newRow("√x: an end") << Curve([](double x) { return std::sqrt(x); }) << 0.0 << false;
    QTest::newRow("|x|^(1/5): a cusp")
        << Curve([](double x) { return std::pow(std::abs(x), 0.2); }) << 0.0 << false;
    QTest::newRow("no value on either side") << Curve([none](double) { return none; }) << 0.0 << false;
}

void TestPoles::poleAt()
{
    QFETCH(Curve, f);
    QFETCH(double, at);
    QFETCH(bool, pole);
    // At the sample spacings of a small and of a large plot.
    for (const double spacing : { 0.04, 0.005 })
        QVERIFY2(
            Poles::poleAt(f, at, spacing) == pole, qPrintable(QStringLiteral("spacing %1").arg(spacing)));
}

void TestPoles::poleBetweenPlacesThePole_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("pole");
    QTest::newRow("1/(x - 3), by its change of sign")
        << Curve([](double x) { return 1 / (x - 3); }) << 2.97 << 3.01 << 3.0;
    QTest::newRow("1/(x - 2)², by its size")
        << Curve([](double x) { return 1 / ((x - 2) * (x - 2)); }) << 1.9 << 2.05 << 2.0;
    QTest::newRow("ln|x + 1|") << Curve([](double x) { return std::log(std::abs(x + 1)); }) << -1.02 << -0.99
                               << -1.0;
}

// Placed well within the nearest distance the test reads at, so that the
// pole found is the pole tested.
void TestPoles::poleBetweenPlacesThePole()
{
    QFETCH(Curve, f);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, pole);
    const double x = Poles::poleBetween(f, a, b, 48);
    QVERIFY2(std::abs(x - pole) < 1e-9, qPrintable(QString::number(x, 'g', 17)));
    QVERIFY(Poles::poleAt(f, x, (b - a) / 2));
}

QTEST_MAIN(TestPoles)
#include "tst_poles.moc"
