#include "core/Noise.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace
{

using Curve = std::function<double(double)>;

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Curve)

// The rounding a search allows a value where it reads a floor of its own:
// the jitter read over the shorter steps alone settles it where that is a
// number within the floor, and every answer is the one the full reading
// gives, bit for bit, undefined places and floors of every size included.
class TestRoundingAbout : public QObject
{
    Q_OBJECT
private slots:
    void atLeastIsTheFullReading_data();
    void atLeastIsTheFullReading();
};

void TestRoundingAbout::atLeastIsTheFullReading_data()
{
    QTest::addColumn<Curve>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("distance");

    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("smooth: sin x at 1") << Curve([](double x) { return std::sin(x); }) << 1.0 << 0.01;
    QTest::newRow("smooth and shifted: x - 10^9")
        << Curve([](double x) { return x - 1e9; }) << 1e9 + 0.5 << 1.0;
    QTest::newRow("cancelling parts: (x² - 10^12)/(x - 10^6)")
        << Curve([](double x) { return (x * x - 1e12) / (x - 1e6); }) << 1e6 + 1e-3 << 1e-2;
    QTest::newRow("cancelling parts: 2cos²x - cos x - 1 at 0")
        << Curve([](double x) { return 2 * std::cos(x) * std::cos(x) - std::cos(x) - 1; }) << 0.0 << 0.5;
    QTest::newRow("no value beyond the place: √(−x) at 0")
        << Curve([](double x) { return x <= 0 ? std::sqrt(-x) : nan; }) << 0.0 << 1e-3;
    QTest::newRow("no value over the longer steps alone: √(10^-6 − x)")
        << Curve([](double x) { return x <= 1e-6 ? std::sqrt(1e-6 - x) : nan; }) << 0.0 << 1e-3;
    QTest::newRow("values that overflow: e^x at 709")
        << Curve([](double x) { return std::exp(x); }) << 709.0 << 1.0;
    QTest::newRow("oscillating faster than the steps: sin(1/x)")
        << Curve([](double x) { return std::sin(1 / x); }) << 1e-3 << 1e-3;
}

void TestRoundingAbout::atLeastIsTheFullReading()
{
    QFETCH(Curve, f);
    QFETCH(double, x);
    QFETCH(double, distance);

    int reads = 0;
    const auto block = [&](const double* places, int count, double* values) {
        reads += count;
        for (int i = 0; i < count; ++i)
            values[i] = f(places[i]);
    };
    const double value = f(x);
    const double jitter = Noise::roundingAboutInBlock(block, x, value, distance);
    // The jitter over the shorter steps, which settles the answer where it
    // is a number within the floor.
    const double shorter = Noise::jitterAt(f, x, value, 1, distance / Noise::Spread);
    // Floors below, at and above the jitter, and none.
    const double own = Noise::ofValues(value, value, 1);
    for (const double least : { 0.0, own, jitter, 0.5 * jitter, 2 * jitter, 1e300 }) {
        if (!(least >= 0))
            continue;
        const double expected = std::isfinite(jitter) ? std::max(least, jitter) : least;
        reads = 0;
        const double answer = Noise::roundingAboutAtLeast(block, x, value, distance, least);
        QVERIFY2(sameBits(answer, expected),
            qPrintable(QStringLiteral("least %1: %2, not %3").arg(least).arg(answer).arg(expected)));
        QCOMPARE(reads, shorter <= least ? 8 : 16);
    }
}

QTEST_MAIN(TestRoundingAbout)
#include "tst_roundingabout.moc"
