#include "core/BracketedSearch.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace
{

using Curve = std::function<double(double)>;

const double NoValue = std::numeric_limits<double>::quiet_NaN();

// `count` samples from a to b and their sizes |f| (0 where f has none).
struct Samples {
    std::vector<double> x;
    std::vector<double> size;

    Samples(const Curve& f, double a, double b, int count)
    {
        for (int i = 0; i < count; ++i) {
            const double at = a + (b - a) * i / (count - 1);
            const double v = f(at);
            x.push_back(at);
            size.push_back(std::isfinite(v) ? std::abs(v) : 0.0);
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Curve)

// Roots and extremes between samples, and poles told from them.
class TestBracketedSearch : public QObject
{
    Q_OBJECT

private slots:
    void roots_data();
    void roots();
    void minima_data();
    void minima();
    void polesNearSamples_data();
    void polesNearSamples();
};

void TestBracketedSearch::roots_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("root");
    QTest::newRow("cos on 0..3: pi/2")
        << Curve([](double x) { return std::cos(x); }) << 0.0 << 3.0 << M_PI / 2;
    QTest::newRow("x^3 - 2 falling bracket")
        << Curve([](double x) { return x * x * x - 2; }) << 2.0 << 0.0 << std::cbrt(2.0);
    // A double root's neighbour: x (x - 1)^2 has a simple root at 0.
    QTest::newRow("a root at an end")
        << Curve([](double x) { return x * (x - 1) * (x - 1); }) << 0.0 << 0.5 << 0.0;
    // A sign change through a pole is found at the pole.
    QTest::newRow("1/x: the pole") << Curve([](double x) { return 1 / x; }) << -1.0 << 2.0 << 0.0;
}

void TestBracketedSearch::roots()
{
    QFETCH(Curve, f);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, root);
    int calls = 0;
    const auto counted = [&](double x) {
        ++calls;
        return f(x);
    };
    const double x = bracketedRoot(counted, a, f(a), b, f(b));
    QVERIFY2(
        std::abs(x - root) <= 1e-15 * std::max(1.0, std::abs(root)), qPrintable(QString::number(x, 'g', 17)));
    QVERIFY(calls < 100);
}

void TestBracketedSearch::minima_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("minimum"); // not a number at a pole
    QTest::addColumn<double>("tolerance");
    QTest::newRow("(x - 1)^2 + 3") << Curve([](double x) { return (x - 1) * (x - 1) + 3; }) << 0.0 << 2.0
                                   << 3.0 << 3.0 << 1e-14;
    QTest::newRow("-sin: its peak") << Curve([](double x) { return -std::sin(x); }) << 0.0 << 1.0 << 3.0
                                    << -1.0 << 1e-14;
    // A kink and a cusp are no poles; at a cusp the value found is as far
    // from the least as the root of the distance the search can tell.
    QTest::newRow("|x - 1/3|") << Curve([](double x) { return std::abs(x - 1.0 / 3); }) << 0.0 << 0.5 << 1.0
                               << 0.0 << 1e-9;
    QTest::newRow("cusp sqrt|x|: 0 at 0")
        << Curve([](double x) { return std::sqrt(std::abs(x)); }) << -1.0 << 0.3 << 2.0 << 0.0 << 1e-5;
    // Where there is no value the search looks elsewhere.
    QTest::newRow("beside where it has none")
        << Curve([](double x) { return x >= 0 ? (x - 0.5) * (x - 0.5) : NoValue; }) << -0.5 << 0.2 << 1.0
        << 0.0 << 1e-14;
    QTest::newRow("-1/|x|: a pole") << Curve([](double x) { return -1 / std::abs(x); }) << -1.0 << 0.1 << 2.0
                                    << NoValue << 0.0;
    QTest::newRow("ln|x|: a slow pole")
        << Curve([](double x) { return std::log(std::abs(x)); }) << -1.0 << 0.1 << 2.0 << NoValue << 0.0;
    // Started a hair from the pole, the search cannot better its start.
    QTest::newRow("-1/x^2: started beside the pole")
        << Curve([](double x) { return -1 / (x * x); }) << -1.0 << 1e-15 << 2.0 << NoValue << 0.0;
    // The bracket's end lies beside the pole's other side, where 1/x is
    // some 1e16: the largest value seen is no measure.
    QTest::newRow("1/x: an end beside the other side")
        << Curve([](double x) { return 1 / x; }) << -1.0 << -0.5 << 1e-16 << NoValue << 0.0;
    // A jump the search closes in on from its lower side is no pole.
    QTest::newRow("x - floor(x): the jump at 1")
        << Curve([](double x) { return x - std::floor(x); }) << 0.5 << 1.25 << 1.5 << 0.0 << 1e-7;
}

void TestBracketedSearch::minima()
{
    QFETCH(Curve, f);
    QFETCH(double, a);
    QFETCH(double, x);
    QFETCH(double, b);
    QFETCH(double, minimum);
    QFETCH(double, tolerance);
    const BracketedMinimum found = bracketedMinimum(f, a, b, x, f(x), 1e-12 * (b - a));
    QCOMPARE(runsIntoPole(f, found, a, b), std::isnan(minimum));
    if (!std::isnan(minimum))
        QVERIFY2(
            std::abs(found.value - minimum) <= tolerance, qPrintable(QString::number(found.value, 'g', 17)));
}

void TestBracketedSearch::polesNearSamples_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("pole");
    const Curve reciprocal = [](double x) { return 1 / x; };
    QTest::newRow("1/x between samples") << reciprocal << -1.0 << 1.1 << 100 << true;
    // 99 samples put one at 0, where 1/x has no value.
    QTest::newRow("1/x, a sample at the pole") << reciprocal << -1.0 << 1.0 << 99 << true;
    // A sample a hair from the pole towers over its neighbours.
    QTest::newRow("1/x, a sample next to the pole")
        << Curve([](double x) { return 1 / (x - 1e-15); }) << -1.0 << 1.0 << 99 << true;
    QTest::newRow("1/x^2 at an end") << Curve([](double x) { return 1 / (x * x); }) << 0.0 << 1.0 << 50
                                     << true;
    QTest::newRow("ln at its edge") << Curve([](double x) { return std::log(x); }) << 0.0 << 1.0 << 50
                                    << true;
    QTest::newRow("tan across pi/2") << Curve([](double x) { return std::tan(x); }) << 1.0 << 2.0 << 30
                                     << true;
    // The sample beside ln's pole, where the samples start without a
    // value, is no peak: |f| grows towards 1.
    QTest::newRow("ln x - 20x beside a sample without a value")
        << Curve([](double x) { return std::log(x) - 20 * x; }) << 0.0 << 1.0 << 4 << true;
    QTest::newRow("sin") << Curve([](double x) { return std::sin(x); }) << 0.0 << 10.0 << 30 << false;
    QTest::newRow("a steep line") << Curve([](double x) { return 1e8 * x; }) << -1.0 << 1.0 << 30 << false;
    QTest::newRow("sqrt: an edge with a value")
        << Curve([](double x) { return std::sqrt(x); }) << -1.0 << 1.0 << 30 << false;
    QTest::newRow("a narrow bump") << Curve([](double x) { return 1 / (x * x + 1e-4); }) << -1.0 << 1.0 << 30
                                   << false;
    QTest::newRow("constant") << Curve([](double) { return 2.0; }) << -1.0 << 1.0 << 30 << false;
    // A lone value at one sample towers over the curve near it, but |f|
    // does not run off there.
    QTest::newRow("a lone large value at a sample")
        << Curve([](double x) { return x == 0 ? 1e9 : 1.0; }) << -1.0 << 1.0 << 99 << false;
    // An end sample whose one neighbour lies on a root, where the curve is
    // some 1e-16: it towers over that neighbour, not over the curve near it.
    QTest::newRow("cos: the end beside pi/2")
        << Curve([](double x) { return std::cos(x); }) << 0.0 << M_PI / 2 << 2 << false;
    QTest::newRow("sin: the end beside pi")
        << Curve([](double x) { return std::sin(x); }) << M_PI - 0.5 << M_PI + 1 << 4 << false;
    QTest::newRow("cos: the end beside 3pi/2")
        << Curve([](double x) { return std::cos(x); }) << M_PI << 3 * M_PI / 2 << 2 << false;
}

void TestBracketedSearch::polesNearSamples()
{
    QFETCH(Curve, f);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, count);
    QFETCH(bool, pole);
    const Samples samples(f, a, b, count);
    int calls = 0;
    const auto magnitude = [&](double x) {
        ++calls;
        const double v = f(x);
        return std::isfinite(v) ? std::abs(v) : 0.0;
    };
    QCOMPARE(poleNearSamples(magnitude, samples.x.data(), samples.size.data(), count), pole);
    // A constant or a line costs a look at its ends only.
    if (QByteArray(QTest::currentDataTag()) == "constant"
        || QByteArray(QTest::currentDataTag()) == "a steep line")
        QVERIFY(calls <= 2);
}

QTEST_APPLESS_MAIN(TestBracketedSearch)
#include "tst_bracketedsearch.moc"
