#include "core/Poles.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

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
    void poleAtEverySpacing_data();
    void poleAtEverySpacing();
    void polesBetweenFindsEvery_data();
    void polesBetweenFindsEvery();
    void meetingAt_data();
    void meetingAt();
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
    // The other parts lead between the farthest readings, where the values
    // fall before the logarithm carries them up (the slope field of
    // y' = 8x - ln x - 3x^4 at 0, read a unit away, here at a 25th of it).
    QTest::newRow("8u - ln u - 3u^4, u = 25x: other parts lead far out") << Curve([none](double x) {
        return x > 0 ? 8 * (25 * x) - std::log(25 * x) - 3 * std::pow(25 * x, 4) : none;
    }) << 0.0 << true;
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
    // Holes of quotients whose parts both vanish, read through their
    // rounding, which grows toward the place; and a pole beside a stretch
    // where the values overflow.
    QTest::newRow("x²/(e^x - x - 1): a hole among cancelling terms")
        << Curve([](double x) { return x * x / (std::exp(x) - x - 1); }) << 0.0 << false;
    QTest::newRow("(1 - cos x)/x²: a hole")
        << Curve([](double x) { return (1 - std::cos(x)) / (x * x); }) << 0.0 << false;
    QTest::newRow("x²/(e^x + e^-x - 2): a hole")
        << Curve([](double x) { return x * x / (std::exp(x) + std::exp(-x) - 2); }) << 0.0 << false;
    // Parts that vanish a rounding of π apart: the values run off by that
    // rounding over the distance, as a pole would, a ten-millionth of their
    // size a millionth of a spacing off.
    QTest::newRow("sin x/sin(x + π) at -π: a hole")
        << Curve([](double x) { return std::sin(x) / std::sin(x + M_PI); }) << -M_PI << false;
    // Values that reach the largest double toward the edge of the stretch
    // where they overflow: their differences are no rounding.
    double overflowEdge = 1 / std::log(std::numeric_limits<double>::max());
    while (!std::isfinite(std::exp(1 / overflowEdge)))
        overflowEdge = std::nextafter(overflowEdge, 1.0);
    QTest::newRow("e^(1/x) at the edge of its overflow")
        << Curve([](double x) { return std::exp(1 / x); }) << overflowEdge << true;
    QTest::newRow("e^(-1/x): overflowing toward its pole")
        << Curve([](double x) { return std::exp(-1 / x); }) << 0.0 << true;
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

void TestPoles::poleAtEverySpacing_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("at");
    QTest::addColumn<bool>("pole");
    const auto row
        = [](const char* name, double at, bool pole, Curve f) { QTest::newRow(name) << f << at << pole; };
    // Poles whose values swing while they run off: a factor that stays
    // between bounds away from 0 and oscillates, fast or slowly.
    row("(2 + sin(1/x))/x", 0, true, [](double x) { return (2 + std::sin(1 / x)) / x; });
    row("(2 + sin(1/x))/x²", 0, true, [](double x) { return (2 + std::sin(1 / x)) / (x * x); });
    row("(1.1 + sin(1/x))/x", 0, true, [](double x) { return (1.1 + std::sin(1 / x)) / x; });
    row("(2 + cos(1/x²))/x", 0, true, [](double x) { return (2 + std::cos(1 / (x * x))) / x; });
    row("(1.01 + sin(1/x))/x: a factor that swings 200-fold", 0, true,
        [](double x) { return (1.01 + std::sin(1 / x)) / x; });
    row("(2 + sin(1/x²))/x", 0, true, [](double x) { return (2 + std::sin(1 / (x * x))) / x; });
    // A peak of that oscillation, 0.0108 from its pole, where the values
    // read from farther out run up to it as if to a pole: it meets itself.
    row("(2 + sin(1/x²))/x at a peak", 0.01084478742, false,
        [](double x) { return (2 + std::sin(1 / (x * x))) / x; });
    row("(2 + sin(5 ln|x|))/x", 0, true,
        [](double x) { return (2 + std::sin(5 * std::log(std::abs(x)))) / x; });
    // Poles that run off more slowly than a logarithm, here and far out.
    row("ln(-ln|x|)", 0, true, [](double x) { return std::log(-std::log(std::abs(x))); });
    row("ln(-ln|x - 5|)", 5, true, [](double x) { return std::log(-std::log(std::abs(x - 5))); });
    // Powers of -ln|x|, side by side: a positive power runs off as slowly
    // as a logarithm of it does, and a negative one comes as slowly to 0
    // (1/(-ln|x|)^0.25 is 0.257 at 10^-100), a limit and no pole.
    const auto powerOfLn
        = [](double x, double at, double p) { return std::pow(-std::log(std::abs(x - at)), p); };
    row("(-ln|x|)^0.25", 0, true, [=](double x) { return powerOfLn(x, 0, 0.25); });
    row("(-ln|x|)^0.1", 0, true, [=](double x) { return powerOfLn(x, 0, 0.1); });
    row("(-ln|x - 5|)^0.5", 5, true, [=](double x) { return powerOfLn(x, 5, 0.5); });
    row("1/(-ln|x|)^0.25: to 0", 0, false, [=](double x) { return powerOfLn(x, 0, -0.25); });
    row("1/(-ln|x|)^0.2: to 0", 0, false, [=](double x) { return powerOfLn(x, 0, -0.2); });
    row("1/(-ln|x|)^0.3: to 0", 0, false, [=](double x) { return powerOfLn(x, 0, -0.3); });
    row("2 + 1/(-ln|x|)^0.25: to 2", 0, false, [=](double x) { return 2 + powerOfLn(x, 0, -0.25); });
    row("1 - 1/(-ln|x|)^0.1: to 1", 0, false, [=](double x) { return 1 - powerOfLn(x, 0, -0.1); });
    row("1/(-ln|x - 5|)^0.1: to 0", 5, false, [=](double x) { return powerOfLn(x, 5, -0.1); });
    // Poles of powers and logarithms.
    row("1/x", 0, true, [](double x) { return 1 / x; });
    row("1/|x|^0.1", 0, true, [](double x) { return 1 / std::pow(std::abs(x), 0.1); });
    row("ln|x| + 20", 0, true, [](double x) { return std::log(std::abs(x)) + 20; });
    // No poles: sizes that shrink or swing without growing, slowly or
    // steeply, and a tall peak between the places read.
    row("x sin(1/x)", 0, false, [](double x) { return x * std::sin(1 / x); });
    row("sin(1/x)", 0, false, [](double x) { return std::sin(1 / x); });
    row("sin(1/x)/x", 0, false, [](double x) { return std::sin(1 / x) / x; });
    row("e^(-1/x²)", 0, false, [](double x) { return std::exp(-1 / (x * x)); });
    row("1/ln|x|, which comes to 0", 0, false, [](double x) { return 1 / std::log(std::abs(x)); });
    row("|x|^0.05", 0, false, [](double x) { return std::pow(std::abs(x), 0.05); });
    row("x/(x² + 10^-6): a peak at 0.001", 0, false, [](double x) { return x / (x * x + 1e-6); });
    // Quotients whose parts both vanish, read through their rounding, which
    // grows toward the place as a pole's values would.
    row("x²/(e^x - x - 1)", 0, false, [](double x) { return x * x / (std::exp(x) - x - 1); });
    row("(1 - cos x)/x²", 0, false, [](double x) { return (1 - std::cos(x)) / (x * x); });
    row("(cosh x - 1)/x²", 0, false, [](double x) { return (std::cosh(x) - 1) / (x * x); });
    row("(x - sin x)/x³", 0, false, [](double x) { return (x - std::sin(x)) / (x * x * x); });
    row("(tan x - x)/x³", 0, false, [](double x) { return (std::tan(x) - x) / (x * x * x); });
    row("(e^(x²) - 1)/x²", 0, false, [](double x) { return (std::exp(x * x) - 1) / (x * x); });
    row("|x|/√(1 - cos x)", 0, false, [](double x) { return std::abs(x) / std::sqrt(1 - std::cos(x)); });
}

// The pole test decides alike at every sample spacing from 10^-4 to 4 (the
// sample spacings of windows from 0.05 to 2000 wide) and for every multiple
// of the function; at spacings where the function has no value that far
// from the place on either side (ln(-ln|x|) beyond 1), as on a window wider
// than its domain, it reads nearer.
void TestPoles::poleAtEverySpacing()
{
    QFETCH(Curve, f);
    QFETCH(double, at);
    QFETCH(bool, pole);
    QStringList wrong;
    for (int k = 0; k <= 230; ++k) {
        const double spacing = std::pow(10.0, -4 + 4.6 * k / 230);
        if (!std::isfinite(f(at - 2 * spacing)) && !std::isfinite(f(at + 2 * spacing)))
            continue;
        for (const double scale : { 1e-12, 1.0, 1e12 })
            if (Poles::poleAt([&](double x) { return scale * f(x); }, at, spacing) != pole)
                wrong << QStringLiteral("%1 at %2").arg(scale).arg(spacing);
    }
    QVERIFY2(wrong.isEmpty(),
        qPrintable(QStringLiteral("%1 wrong: ").arg(wrong.size()) + wrong.mid(0, 6).join(", ")));
}

void TestPoles::polesBetweenFindsEvery_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QList<double>>("poles");
    const auto lnOfDistance = [](double x, double pole) { return std::log(std::abs(x - pole)); };
    QTest::newRow("1/(x - 3), by its change of sign")
        << Curve([](double x) { return 1 / (x - 3); }) << 2.97 << 3.01 << 0.04 << QList<double> { 3 };
    QTest::newRow("1/(x - 2)², by its size") << Curve([](double x) { return 1 / ((x - 2) * (x - 2)); }) << 1.9
                                             << 2.05 << 0.05 << QList<double> { 2 };
    QTest::newRow("ln|x + 1|") << Curve([=](double x) { return lnOfDistance(x, -1); }) << -1.02 << -0.99
                               << 0.015 << QList<double> { -1 };
    // The samples either side of a sample of |x² - 0.25| nearest 0, on a
    // plot from -11.25 to 11.25: 1/|x² - 0.25| is 23.0 at the lower and
    // 21.5 at the upper, while the pole lies in the lower half.
    QTest::newRow("1/|x² - 0.25|: the pole in the half of the smaller end")
        << Curve([](double x) { return 1 / std::abs(x * x - 0.25); }) << 0.4545 << 0.5445 << 0.045
        << QList<double> { 0.5 };
    QTest::newRow("ln|x² - 0.25|: the same bracket")
        << Curve([](double x) { return std::log(std::abs(x * x - 0.25)); }) << 0.4545 << 0.5445 << 0.045
        << QList<double> { 0.5 };
    QTest::newRow("ln|x² - 0.0001|: two poles in one bracket")
        << Curve([](double x) { return std::log(std::abs(x * x - 0.0001)); }) << -0.04 << 0.044 << 0.04
        << QList<double> { -0.01, 0.01 };
    QTest::newRow("1/|x² - 0.0001|: two poles in one bracket")
        << Curve([](double x) { return 1 / std::abs(x * x - 0.0001); }) << -0.04 << 0.044 << 0.04
        << QList<double> { -0.01, 0.01 };
    // Two samples either side of the pole at 2, both on a plot 10 high.
    QTest::newRow("1/√|x| + 1/√|x - 1| + 1/√|x - 2| at 2") << Curve([](double x) {
        return 1 / std::sqrt(std::abs(x)) + 1 / std::sqrt(std::abs(x - 1)) + 1 / std::sqrt(std::abs(x - 2));
    }) << 1.9845 << 2.0295 << 0.045 << QList<double> { 2 };
    // The ends alike in sign, the middle not: a root in one half, the pole
    // in the other.
    QTest::newRow("(x - 0.2)/(x - 0.7): a root beside the pole")
        << Curve([](double x) { return (x - 0.2) / (x - 0.7); }) << 0.0 << 1.0 << 0.5
        << QList<double> { 0.7 };
    QTest::newRow("ln|x| + 5: roots either side of the pole")
        << Curve([=](double x) { return lnOfDistance(x, 0) + 5; }) << -0.04 << 0.044 << 0.04
        << QList<double> { 0 };
    QTest::newRow("tan(40x): one of poles 0.079 apart")
        << Curve([](double x) { return std::tan(40 * x); }) << 0.0 << 0.06 << 0.045
        << QList<double> { M_PI / 80 };
    // Six poles 0.079 apart, the five values read 0.125 apart: only those
    // beside a value that stands out are followed.
    QTest::newRow("tan(40x): two of six poles in a wide bracket")
        << Curve([](double x) { return std::tan(40 * x); }) << 0.0 << 0.5 << 0.045
        << QList<double> { M_PI / 80, 7 * M_PI / 80 };
    // Beside the place without a value in the middle, the roots at the ends
    // stand out of one neighbour only: no jump through infinity there.
    QTest::newRow("ln|x|: the pole at the middle, roots at the ends")
        << Curve([=](double x) { return lnOfDistance(x, 0); }) << -1.0 << 1.0 << 0.04 << QList<double> { 0 };
    QTest::newRow("ln|x - 1|: the pole at the middle, roots at the ends")
        << Curve([=](double x) { return lnOfDistance(x, 1); }) << 0.0 << 2.0 << 0.04 << QList<double> { 1 };
    QTest::newRow("1/x: one pole, found from both sides")
        << Curve([](double x) { return 1 / x; }) << -1.0 << 1.0 << 0.04 << QList<double> { 0 };
    // The low place between two poles, reached from several brackets.
    QTest::newRow("1/√|x| + 1/√|x − 1| + 1/√|x − 2|: its low place") << Curve([](double x) {
        return 1 / std::sqrt(std::abs(x)) + 1 / std::sqrt(std::abs(x - 1)) + 1 / std::sqrt(std::abs(x - 2));
    }) << 1.5 << 1.55 << 0.05 << QList<double>();
    // The peaks of an oscillating factor lead the halving toward the pole,
    // short of it: one pole, at 0.
    QTest::newRow("(2 + sin(1/x))/x²: one pole among its peaks")
        << Curve([](double x) { return (2 + std::sin(1 / x)) / (x * x); }) << -0.045 << 0.0495 << 0.04725
        << QList<double> { 0 };
    // No poles.
    QTest::newRow("atan(1000x)") << Curve([](double x) { return std::atan(1000 * x); }) << -0.04 << 0.044
                                 << 0.04 << QList<double>();
    QTest::newRow("1/(x² + 0.001): a tall peak")
        << Curve([](double x) { return 1 / (x * x + 0.001); }) << -0.04 << 0.044 << 0.04 << QList<double>();
    QTest::newRow("sgn(x) + x: a jump") << Curve([](double x) { return (x < 0 ? -1.0 : 1.0) + x; }) << -0.04
                                        << 0.044 << 0.04 << QList<double>();
    QTest::newRow("√x: an end") << Curve([](double x) { return std::sqrt(x); }) << -0.04 << 0.044 << 0.04
                                << QList<double>();
}

// Every pole in the bracket is found, placed well within the nearest
// distance the test reads at, and nothing else; no place where f may run
// off is reported twice (two within the distance of the same pole).
void TestPoles::polesBetweenFindsEvery()
{
    QFETCH(Curve, f);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, spacing);
    QFETCH(QList<double>, poles);
    const Poles::Places places = Poles::placesBetween(f, a, b, spacing, 52);
    for (const double* p = places.begin(); p != places.end(); ++p)
        for (const double* q = p + 1; q != places.end(); ++q)
            QVERIFY2(!Poles::samePole(*p, *q, spacing),
                qPrintable(QStringLiteral("%1 and %2").arg(*p, 0, 'g', 17).arg(*q, 0, 'g', 17)));
    QList<double> found;
    for (const double x : Poles::polesBetween(f, a, b, spacing, 52))
        found << x;
    std::sort(found.begin(), found.end());
    QCOMPARE(found.size(), poles.size());
    for (int i = 0; i < poles.size(); ++i)
        QVERIFY2(
            std::abs(found.at(i) - poles.at(i)) < 1e-9, qPrintable(QString::number(found.at(i), 'g', 17)));
}

void TestPoles::meetingAt_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("at");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    const double none = std::nan("");
    QTest::newRow("sin(x)/x: a hole")
        << Curve([](double x) { return std::sin(x) / x; }) << 0.0 << int(Poles::Meeting::Hole) << 1.0;
    QTest::newRow("(2000x² - 2000)/(x - 1): a high hole")
        << Curve([](double x) { return (2000 * x * x - 2000) / (x - 1); }) << 1.0 << int(Poles::Meeting::Hole)
        << 4000.0;
    QTest::newRow("(x - 3)²/(x - 3): a hole on the axis")
        << Curve([](double x) { return (x - 3) * (x - 3) / (x - 3); }) << 3.0 << int(Poles::Meeting::Hole)
        << 0.0;
    QTest::newRow("√x·√x/x: a value on one side")
        << Curve([](double x) { return std::sqrt(x) * std::sqrt(x) / x; }) << 0.0 << int(Poles::Meeting::Hole)
        << 1.0;
    QTest::newRow("|x|/x: a jump") << Curve([](double x) { return std::abs(x) / x; }) << 0.0
                                   << int(Poles::Meeting::Jump) << 0.0;
    QTest::newRow("1000 sgn x + 5000x: a steep jump")
        << Curve([](double x) { return (x < 0 ? -1000.0 : 1000.0) + 5000 * x; }) << 0.0
        << int(Poles::Meeting::Jump) << 0.0;
    QTest::newRow("10^-12 sgn x: a low jump")
        << Curve([](double x) { return x < 0 ? -1e-12 : 1e-12; }) << 0.0 << int(Poles::Meeting::Jump) << 0.0;
    // The same at every thousandth of the distance, as an oscillation read
    // too far out looks: no limit, whatever the readings make of one.
    QTest::newRow("1 + cos(2π log₁₀|x| / 3): no limit")
        << Curve([](double x) { return 1 + std::cos(2 * M_PI * std::log10(std::abs(x)) / 3); }) << 0.0
        << int(Poles::Meeting::NoLimit) << 0.0;
    QTest::newRow("x + 1 as (x² - 1)/(x - 1), exactly linear")
        << Curve([](double x) { return (x * x - 1) / (x - 1); }) << 1.0 << int(Poles::Meeting::Hole) << 2.0;
    // Quotients whose parts both vanish there, read through their rounding:
    // parts that vanish a rounding apart, terms that cancel.
    QTest::newRow("cos x / (π/2 - x): a hole a rounding off a pole")
        << Curve([](double x) { return std::cos(x) / (M_PI / 2 - x); }) << M_PI / 2
        << int(Poles::Meeting::Hole) << 1.0;
    QTest::newRow("x ln x / (x² - 1): a hole at 1")
        << Curve([](double x) { return x * std::log(x) / (x * x - 1); }) << 1.0 << int(Poles::Meeting::Hole)
        << 0.5;
    QTest::newRow("x² / (e^x - x - 1): a hole among cancelling terms")
        << Curve([](double x) { return x * x / (std::exp(x) - x - 1); }) << 0.0 << int(Poles::Meeting::Hole)
        << 2.0;
    QTest::newRow("(1 - cos x)/x²: terms that cancel to their last bits")
        << Curve([](double x) { return (1 - std::cos(x)) / (x * x); }) << 0.0 << int(Poles::Meeting::Hole)
        << 0.5;
    QTest::newRow("(cos x - 1 + x²/2)/x⁴: to a fourth power")
        << Curve([](double x) { return (std::cos(x) - 1 + x * x / 2) / (x * x * x * x); }) << 0.0
        << int(Poles::Meeting::Hole) << 1.0 / 24;
    QTest::newRow("x²/(e^x + e^-x - 2)")
        << Curve([](double x) { return x * x / (std::exp(x) + std::exp(-x) - 2); }) << 0.0
        << int(Poles::Meeting::Hole) << 1.0;
    QTest::newRow("|x|/√(1 - cos x)")
        << Curve([](double x) { return std::abs(x) / std::sqrt(1 - std::cos(x)); }) << 0.0
        << int(Poles::Meeting::Hole) << M_SQRT2;
    QTest::newRow("(x² - 10¹²)/(x - 10⁶): parts that vanish far from 0")
        << Curve([](double x) { return (x * x - 1e12) / (x - 1e6); }) << 1e6 << int(Poles::Meeting::Hole)
        << 2e6;
    // A value on one side that shrinks as a root does: its limit, 0.
    QTest::newRow("√(x³)/(0.1x): an end at 0")
        << Curve([](double x) { return std::sqrt(x * x * x) / (0.1 * x); }) << 0.0
        << int(Poles::Meeting::Hole) << 0.0;
    // An oscillation whose size shrinks to 0 with the distance has the
    // limit 0 (|x sin(1/x)| ≤ |x|), however fast it turns; one whose size
    // stays has none.
    QTest::newRow("x sin(1/x): a hole at 0")
        << Curve([](double x) { return x * std::sin(1 / x); }) << 0.0 << int(Poles::Meeting::Hole) << 0.0;
    QTest::newRow("sin(1/x): no limit")
        << Curve([](double x) { return std::sin(1 / x); }) << 0.0 << int(Poles::Meeting::NoLimit) << 0.0;
    QTest::newRow("no value on either side")
        << Curve([none](double) { return none; }) << 0.0 << int(Poles::Meeting::NoValue) << 0.0;
}

// A hole is told from a jump by the curve alone, at any multiple of it.
void TestPoles::meetingAt()
{
    QFETCH(Curve, f);
    QFETCH(double, at);
    QFETCH(int, kind);
    QFETCH(double, value);
    for (const double spacing : { 0.04, 0.005 })
        for (const double scale : { 1.0, 1e6 }) {
            const Poles::Meeting meeting
                = Poles::meetingAt([&](double x) { return scale * f(x); }, at, spacing);
            QCOMPARE(int(meeting.kind), kind);
            if (kind == Poles::Meeting::Hole)
                QVERIFY2(
                    std::abs(meeting.value - scale * value) <= 1e-6 * scale * std::max(1.0, std::abs(value)),
                    qPrintable(QString::number(meeting.value, 'g', 17)));
        }
}

QTEST_MAIN(TestPoles)
#include "tst_poles.moc"
