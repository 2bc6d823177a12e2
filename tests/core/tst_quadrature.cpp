#include "core/Quadrature.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{

using Curve = std::function<double(double)>;

// A value without a number counts 0, as the integral counts it.
Curve countingNoValueAsZero(const Curve& f)
{
    return [f](double x) {
        const double v = f(x);
        return std::isfinite(v) ? v : 0.0;
    };
}

} // namespace

Q_DECLARE_METATYPE(Curve)

// Integrals right to the places shown, improper ones from a pole, and the
// poles among samples.
class TestQuadrature : public QObject
{
    Q_OBJECT

private slots:
    void integrals_data();
    void integrals();
    void polesAmongSamples_data();
    void polesAmongSamples();
};

void TestQuadrature::integrals_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // Whether `from` is a pole, the integral then improper there.
    QTest::addColumn<bool>("fromPole");
    // Not a number where the integral diverges.
    QTest::addColumn<double>("exact");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("x^4 on 0..2") << Curve([](double x) { return std::pow(x, 4); }) << 0.0 << 2.0 << false
                                 << 6.4;
    // The last places of a large value: (e^18 - 1)/4, to 15 digits.
    QTest::newRow("x e^(2x^2) on 0..3") << Curve([](double x) { return x * std::exp(2 * x * x); }) << 0.0
                                        << 3.0 << false << (std::exp(18.0) - 1) / 4;
    QTest::newRow("sin on 0..2pi") << Curve([](double x) { return std::sin(x); }) << 0.0 << 2 * M_PI << false
                                   << 0.0;
    QTest::newRow("1/sqrt(x) from 0")
        << Curve([](double x) { return 1 / std::sqrt(x); }) << 0.0 << 1.0 << true << 2.0;
    QTest::newRow("ln x from 0") << Curve([](double x) { return std::log(x); }) << 0.0 << 1.0 << true << -1.0;
    QTest::newRow("(x-1)^(-2/3) from 1")
        << Curve([](double x) { return 1 / std::cbrt((x - 1) * (x - 1)); }) << 1.0 << 2.0 << true << 3.0;
    // Toward a pole away from 0, falling: 1/sqrt(1 - x) from 1 down to 0.
    QTest::newRow("1/sqrt(1-x) from 1 down")
        << Curve([](double x) { return 1 / std::sqrt(1 - x); }) << 1.0 << 0.0 << true << -2.0;
    QTest::newRow("1/sqrt(x) + 2 from 0")
        << Curve([](double x) { return 1 / std::sqrt(x) + 2; }) << 0.0 << 1.0 << true << 4.0;
    QTest::newRow("diverges: 1/x from 0")
        << Curve([](double x) { return 1 / x; }) << 0.0 << 1.0 << true << nan;
    QTest::newRow("diverges: 1/x^2 from 0")
        << Curve([](double x) { return 1 / (x * x); }) << 0.0 << 1.0 << true << nan;
    QTest::newRow("diverges: tan x from pi/2 down")
        << Curve([](double x) { return std::tan(x); }) << M_PI / 2 << 1.0 << true << nan;
    QTest::newRow("diverges: 1/(x-1) from 1")
        << Curve([](double x) { return 1 / (x - 1); }) << 1.0 << 2.0 << true << nan;
}

void TestQuadrature::integrals()
{
    QFETCH(Curve, f);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, fromPole);
    QFETCH(double, exact);

    const Curve g = countingNoValueAsZero(f);
    const Quadrature::Total total = fromPole ? Quadrature::integralFromPole(g, from, to - from)
                                             : Quadrature::regularIntegral(g, from, to);
    if (std::isnan(exact)) {
        QVERIFY(total.diverges);
        QVERIFY(!total.known());
        return;
    }
    QVERIFY(total.known());
    // Right to the places shown (six, or fifteen digits), and the error
    // bound says so.
    const double shown = std::max(5e-8, 1e-15 * std::abs(exact));
    QVERIFY2(std::abs(total.value - exact) <= shown,
        qPrintable(QStringLiteral("%1 (error %2)").arg(total.value, 0, 'g', 17).arg(total.error)));
    QVERIFY2(
        total.error <= std::max(2.5e-7, 4e-15 * std::abs(exact)), qPrintable(QString::number(total.error)));
}

void TestQuadrature::polesAmongSamples_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QVector<double>>("poles");

    QTest::newRow("1/x, a sample on the pole")
        << Curve([](double x) { return 1 / x; }) << -1.0 << 1.0 << QVector<double> { 0 };
    QTest::newRow("tan between samples")
        << Curve([](double x) { return std::tan(x); }) << 1.0 << 2.0 << QVector<double> { M_PI / 2 };
    QTest::newRow("ln x, no value on one side")
        << Curve([](double x) { return std::log(x); }) << -1.0 << 1.0 << QVector<double> { 0 };
    QTest::newRow("1/sqrt at an end")
        << Curve([](double x) { return 1 / std::sqrt(x); }) << 0.0 << 1.0 << QVector<double> { 0 };
    QTest::newRow("three at once") << Curve([](double x) {
        return 1 / std::sqrt(std::abs(x)) + 1 / std::sqrt(std::abs(x - 1)) + 1 / std::sqrt(std::abs(x - 2));
    }) << -5.0 << 5.0 << QVector<double> { 0, 1, 2 };
    // Steep, tall or with no value, but bounded: no poles.
    QTest::newRow("sqrt at its end") << Curve([](double x) { return std::sqrt(x); }) << -1.0 << 1.0
                                     << QVector<double> {};
    QTest::newRow("x ln x") << Curve([](double x) { return x * std::log(x); }) << 0.0 << 1.0
                            << QVector<double> {};
    QTest::newRow("a narrow peak") << Curve([](double x) { return 1 / (1e-6 + (x - 0.3) * (x - 0.3)); })
                                   << 0.0 << 1.0 << QVector<double> {};
}

void TestQuadrature::polesAmongSamples()
{
    QFETCH(Curve, f);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QVector<double>, poles);

    const Curve size = [f](double x) {
        const double v = f(x);
        return std::isfinite(v) ? std::abs(v) : 0.0;
    };
    constexpr int n = 257;
    std::vector<double> x(n);
    std::vector<double> sizes(n);
    for (int i = 0; i < n; ++i) {
        x[size_t(i)] = i + 1 == n ? to : from + (to - from) * i / (n - 1);
        sizes[size_t(i)] = size(x[size_t(i)]);
    }
    std::vector<double> found;
    Quadrature::polesNearSamples(size, x.data(), sizes.data(), n, found);
    std::sort(found.begin(), found.end());
    QCOMPARE(int(found.size()), poles.size());
    for (int i = 0; i < poles.size(); ++i)
        QVERIFY2(std::abs(found[size_t(i)] - poles[i]) < 1e-9,
            qPrintable(QString::number(found[size_t(i)], 'g', 17)));
}

QTEST_APPLESS_MAIN(TestQuadrature)
#include "tst_quadrature.moc"
