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
    void multiplesAlike_data();
    void multiplesAlike();
    void roundingNearThePole_data();
    void roundingNearThePole();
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
    // The error the total must be known to: right to six places, or to
    // fifteen digits.
    QTest::addColumn<double>("known");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sixPlaces = 2.5e-7;
    QTest::newRow("x^4 on 0..2") << Curve([](double x) { return std::pow(x, 4); }) << 0.0 << 2.0 << false
                                 << 6.4 << sixPlaces;
    // The last places of a large value: (e^18 - 1)/4, to 15 digits.
    QTest::newRow("x e^(2x^2) on 0..3") << Curve([](double x) { return x * std::exp(2 * x * x); }) << 0.0
                                        << 3.0 << false << (std::exp(18.0) - 1) / 4 << sixPlaces;
    QTest::newRow("sin on 0..2pi") << Curve([](double x) { return std::sin(x); }) << 0.0 << 2 * M_PI << false
                                   << 0.0 << sixPlaces;
    QTest::newRow("1/sqrt(x) from 0")
        << Curve([](double x) { return 1 / std::sqrt(x); }) << 0.0 << 1.0 << true << 2.0 << sixPlaces;
    QTest::newRow("ln x from 0") << Curve([](double x) { return std::log(x); }) << 0.0 << 1.0 << true << -1.0
                                 << sixPlaces;
    QTest::newRow("(x-1)^(-2/3) from 1") << Curve([](double x) { return 1 / std::cbrt((x - 1) * (x - 1)); })
                                         << 1.0 << 2.0 << true << 3.0 << sixPlaces;
    // Toward a pole away from 0, falling: 1/sqrt(1 - x) from 1 down to 0.
    QTest::newRow("1/sqrt(1-x) from 1 down")
        << Curve([](double x) { return 1 / std::sqrt(1 - x); }) << 1.0 << 0.0 << true << -2.0 << sixPlaces;
    QTest::newRow("1/sqrt(x) + 2 from 0")
        << Curve([](double x) { return 1 / std::sqrt(x) + 2; }) << 0.0 << 1.0 << true << 4.0 << sixPlaces;
    QTest::newRow("diverges: 1/x from 0")
        << Curve([](double x) { return 1 / x; }) << 0.0 << 1.0 << true << nan << sixPlaces;
    QTest::newRow("diverges: 1/x^2 from 0")
        << Curve([](double x) { return 1 / (x * x); }) << 0.0 << 1.0 << true << nan << sixPlaces;
    QTest::newRow("diverges: tan x from pi/2 down")
        << Curve([](double x) { return std::tan(x); }) << M_PI / 2 << 1.0 << true << nan << sixPlaces;
    QTest::newRow("diverges: 1/(x-1) from 1")
        << Curve([](double x) { return 1 / (x - 1); }) << 1.0 << 2.0 << true << nan << sixPlaces;

    // Logarithm factors and powers near -1, whose integrals from the pole
    // lie largely nearer it than any sample: convergent ones have their
    // values to the places shown, divergent ones none.
    const double ln2 = std::log(2.0);
    const auto lnSquared = [](double x) { return std::log(x) * std::log(x); };
    QTest::newRow("1/(x ln²x) from 0 to 1/2") << Curve([=](double x) { return 1 / (x * lnSquared(x)); })
                                              << 0.0 << 0.5 << true << 1 / ln2 << sixPlaces;
    QTest::newRow("1/(x ln²x) from 0 to 1/e") << Curve([=](double x) { return 1 / (x * lnSquared(x)); })
                                              << 0.0 << std::exp(-1.0) << true << 1.0 << sixPlaces;
    QTest::newRow("1/((x - 2) ln²(x - 2)) from 2 to 2.5")
        << Curve([=](double x) { return 1 / ((x - 2) * lnSquared(x - 2)); }) << 2.0 << 2.5 << true << 1 / ln2
        << sixPlaces;
    QTest::newRow("1/(x |ln x|^1.5) from 0 to 1/2")
        << Curve([](double x) { return 1 / (x * std::pow(std::abs(std::log(x)), 1.5)); }) << 0.0 << 0.5
        << true << 2 / std::sqrt(ln2) << sixPlaces;
    QTest::newRow("x^-0.985 from 0") << Curve([](double x) { return std::pow(x, -0.985); }) << 0.0 << 1.0
                                     << true << 200.0 / 3 << sixPlaces;
    QTest::newRow("x^-0.99 from 0") << Curve([](double x) { return std::pow(x, -0.99); }) << 0.0 << 1.0
                                    << true << 100.0 << sixPlaces;
    QTest::newRow("x^-0.999 from 0") << Curve([](double x) { return std::pow(x, -0.999); }) << 0.0 << 1.0
                                     << true << 1000.0 << sixPlaces;
    QTest::newRow("(x - 2)^-0.99 from 2")
        << Curve([](double x) { return std::pow(x - 2, -0.99); }) << 2.0 << 3.0 << true << 100.0 << sixPlaces;
    QTest::newRow("ln²x/√x from 0") << Curve([=](double x) { return lnSquared(x) / std::sqrt(x); }) << 0.0
                                    << 1.0 << true << 16.0 << sixPlaces;
    QTest::newRow("x^-0.99 ln x from 0") << Curve([](double x) { return std::pow(x, -0.99) * std::log(x); })
                                         << 0.0 << 1.0 << true << -10000.0 << sixPlaces;
    // A logarithm of a multiple of the distance: the model of the function
    // beyond the samples holds less well, and the error bound says so.
    QTest::newRow("1/(x ln²(2x)) from 0 to 1/4")
        << Curve([=](double x) { return 1 / (x * lnSquared(2 * x)); }) << 0.0 << 0.25 << true << 1 / ln2
        << 2.5e-5;
    QTest::newRow("1/((x - 2) ln²(2x - 4)) from 2 to 2.25")
        << Curve([=](double x) { return 1 / ((x - 2) * lnSquared(2 * x - 4)); }) << 2.0 << 2.25 << true
        << 1 / ln2 << 2.5e-2;
    QTest::newRow("diverges: 1/(x |ln x|) from 0")
        << Curve([](double x) { return 1 / (x * std::abs(std::log(x))); }) << 0.0 << 0.5 << true << nan
        << sixPlaces;
    QTest::newRow("diverges: 1/(x |ln x|^0.99) from 0")
        << Curve([](double x) { return 1 / (x * std::pow(std::abs(std::log(x)), 0.99)); }) << 0.0 << 0.5
        << true << nan << sixPlaces;
    QTest::newRow("diverges: 1/(x |ln(2x)|) from 0")
        << Curve([](double x) { return 1 / (x * std::abs(std::log(2 * x))); }) << 0.0 << 0.25 << true << nan
        << sixPlaces;
    QTest::newRow("diverges: 1/((x - 2) |ln(x - 2)|) from 2")
        << Curve([](double x) { return 1 / ((x - 2) * std::abs(std::log(x - 2))); }) << 2.0 << 2.5 << true
        << nan << sixPlaces;
    QTest::newRow("diverges: x^-1.01 from 0")
        << Curve([](double x) { return std::pow(x, -1.01); }) << 0.0 << 1.0 << true << nan << sixPlaces;
    QTest::newRow("diverges: (x - 2)^-1.01 from 2")
        << Curve([](double x) { return std::pow(x - 2, -1.01); }) << 2.0 << 3.0 << true << nan << sixPlaces;
    QTest::newRow("diverges: ln x / x from 0")
        << Curve([](double x) { return std::log(x) / x; }) << 0.0 << 0.5 << true << nan << sixPlaces;

    // A logarithm's logarithm: 1/ln|ln x| is an antiderivative, so the
    // integral from 0 to e^-e is 1, a sixth of it nearer the pole than any
    // sample; with ln|ln x| to the first power it diverges.
    const auto lnOfLn = [](double x) { return std::log(std::abs(std::log(x))); };
    QTest::newRow("1/(x |ln x| ln²|ln x|) from 0 to e^-e")
        << Curve([=](double x) { return 1 / (x * std::abs(std::log(x)) * lnOfLn(x) * lnOfLn(x)); }) << 0.0
        << std::exp(-M_E) << true << 1.0 << sixPlaces;
    QTest::newRow("diverges: 1/(x |ln x| ln|ln x|) from 0")
        << Curve([=](double x) { return 1 / (x * std::abs(std::log(x)) * lnOfLn(x)); }) << 0.0
        << std::exp(-M_E) << true << nan << sixPlaces;

    // Oscillating ever faster toward the pole, at either end: with y = 1/t
    // (t the distance), the integrals of sin(y) y^-1.5 and sin(y)/y over
    // y > 1, and the part of f's own sign; and slowly, in ln t.
    const double sineOverRoot = 0.5714732926457052; // ∫ sin(y) y^-1.5 dy, y > 1
    const double sineOverY = M_PI / 2 - 0.9460830703671830; // π/2 - Si(1)
    QTest::newRow("(2 + sin(1/x))/√x from 0")
        << Curve([](double x) { return (2 + std::sin(1 / x)) / std::sqrt(x); }) << 0.0 << 1.0 << true
        << 4 + sineOverRoot << sixPlaces;
    QTest::newRow("sin(1/x)/√x from 0") << Curve([](double x) { return std::sin(1 / x) / std::sqrt(x); })
                                        << 0.0 << 1.0 << true << sineOverRoot << sixPlaces;
    QTest::newRow("sin(1/x)/x from 0") << Curve([](double x) { return std::sin(1 / x) / x; }) << 0.0 << 1.0
                                       << true << sineOverY << sixPlaces;
    QTest::newRow("cos(1/x)/x from 0: -Ci(1)") << Curve([](double x) { return std::cos(1 / x) / x; }) << 0.0
                                               << 1.0 << true << -0.3374039229009681 << sixPlaces;
    QTest::newRow("sin(1/(1 - x))/(1 - x) from 1 down")
        << Curve([](double x) { return std::sin(1 / (1 - x)) / (1 - x); }) << 1.0 << 0.0 << true << -sineOverY
        << sixPlaces;
    QTest::newRow("(2 + sin(1/(1 - x)))/√(1 - x) from 1 down")
        << Curve([](double x) { return (2 + std::sin(1 / (1 - x))) / std::sqrt(1 - x); }) << 1.0 << 0.0
        << true << -4 - sineOverRoot << sixPlaces;
    // The area of sin(1/x)/√x: π^-1.5 ∫ sin s ζ(1.5, 1 + s/π) ds over
    // 0..π, with the part over 1..π.
    QTest::newRow("|sin(1/x)|/√x from 0")
        << Curve([](double x) { return std::abs(std::sin(1 / x)) / std::sqrt(x); }) << 0.0 << 1.0 << true
        << 1.426359177809164 << sixPlaces;
    QTest::newRow("sin(ln x)/√x from 0")
        << Curve([](double x) { return std::sin(std::log(x)) / std::sqrt(x); }) << 0.0 << 1.0 << true << -0.8
        << sixPlaces;
    QTest::newRow("diverges: sin(1/x)/x² from 0") << Curve([](double x) { return std::sin(1 / x) / (x * x); })
                                                  << 0.0 << 1.0 << true << nan << sixPlaces;
    QTest::newRow("diverges: (2 + sin(1/x))/x from 0")
        << Curve([](double x) { return (2 + std::sin(1 / x)) / x; }) << 0.0 << 1.0 << true << nan
        << sixPlaces;
    QTest::newRow("diverges: |sin(1/x)|/x from 0")
        << Curve([](double x) { return std::abs(std::sin(1 / x)) / x; }) << 0.0 << 1.0 << true << nan
        << sixPlaces;
}

void TestQuadrature::integrals()
{
    QFETCH(Curve, f);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, fromPole);
    QFETCH(double, exact);
    QFETCH(double, known);

    const Curve g = countingNoValueAsZero(f);
    const Quadrature::Total total = fromPole ? Quadrature::integralFromPole(g, from, to - from)
                                             : Quadrature::regularIntegral(g, from, to);
    if (std::isnan(exact)) {
        QVERIFY(total.diverges);
        QVERIFY(!total.known());
        return;
    }
    QVERIFY(total.known());
    // The error bound is one, and as small as asked (six places, or
    // fifteen digits).
    const QString found = QStringLiteral("%1 (error %2)").arg(total.value, 0, 'g', 17).arg(total.error);
    QVERIFY2(
        std::abs(total.value - exact) <= std::max(total.error, 1e-15 * std::abs(exact)), qPrintable(found));
    QVERIFY2(total.error <= std::max(known, 4e-15 * std::abs(exact)), qPrintable(found));
}

void TestQuadrature::multiplesAlike_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<bool>("fromPole");
    QTest::addColumn<double>("exact");
    // The error each is known to, in parts of its value.
    QTest::addColumn<double>("known");
    QTest::newRow("√x on 0..1") << Curve([](double x) { return std::sqrt(x); }) << false << 2.0 / 3 << 1e-12;
    QTest::newRow("1/√x from 0 to 1")
        << Curve([](double x) { return 1 / std::sqrt(x); }) << true << 2.0 << 1e-12;
    QTest::newRow("x^-0.99 from 0 to 1")
        << Curve([](double x) { return std::pow(x, -0.99); }) << true << 100.0 << 1e-12;
    // The humps of an oscillation are found and integrated alike.
    QTest::newRow("sin(1/x)/x from 0 to 1") << Curve([](double x) { return std::sin(1 / x) / x; }) << true
                                            << M_PI / 2 - 0.9460830703671830 << 1e-8;
}

// A function and its multiples are integrated to the same part of their
// size: no threshold in the units of the values.
void TestQuadrature::multiplesAlike()
{
    QFETCH(Curve, f);
    QFETCH(bool, fromPole);
    QFETCH(double, exact);
    QFETCH(double, known);
    for (const double scale : { 1.0, 1e-12, 1e12 }) {
        const Curve g = countingNoValueAsZero([&](double x) { return scale * f(x); });
        const Quadrature::Total total
            = fromPole ? Quadrature::integralFromPole(g, 0, 1) : Quadrature::regularIntegral(g, 0.0, 1.0);
        const QString found = QStringLiteral("%1 (error %2) at %3")
                                  .arg(total.value / scale, 0, 'g', 17)
                                  .arg(total.error / scale)
                                  .arg(scale);
        QVERIFY2(total.known(), qPrintable(found));
        QVERIFY2(total.error <= known * std::abs(scale * exact), qPrintable(found));
        QVERIFY2(std::abs(total.value - scale * exact) <= total.error, qPrintable(found));
    }
}

void TestQuadrature::roundingNearThePole_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("exact");
    // Convergent, but near 0 their values are the rounding of a difference
    // of nearly equal numbers (the exact values from their series).
    QTest::newRow("(1 - cos x)/x^2.5")
        << Curve([](double x) { return (1 - std::cos(x)) / std::pow(x, 2.5); }) << 0.9836381919022900;
    QTest::newRow("(x - sin x)/x^3.5")
        << Curve([](double x) { return (x - std::sin(x)) / std::pow(x, 3.5); }) << 0.3300436706840746;
    QTest::newRow("(e^x - 1 - x)/x^2.5")
        << Curve([](double x) { return (std::exp(x) - 1 - x) / std::pow(x, 2.5); }) << 1.1305076655010605;
}

// Where f's values near a pole are only the rounding of a difference, the
// integral from it is not said to diverge, nor given with a bound that is
// no bound.
void TestQuadrature::roundingNearThePole()
{
    QFETCH(Curve, f);
    QFETCH(double, exact);
    const Quadrature::Total total = Quadrature::integralFromPole(countingNoValueAsZero(f), 0, 1);
    const QString found = QStringLiteral("%1 (error %2)").arg(total.value, 0, 'g', 17).arg(total.error);
    QVERIFY2(!total.diverges, qPrintable(found));
    QVERIFY2(!total.known() || std::abs(total.value - exact) <= total.error, qPrintable(found));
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
