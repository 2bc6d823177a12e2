// The line a curve comes to far out on each side, read from the function
// alone: the same line for a function stretched along x by 10³, 10⁶ or 10⁹
// (its oblique line's height stretched with it) as for the function itself,
// known as closely; none where the function has no limit, however far it
// is stretched.

#include "RyTestSupport.h"

#include "core/NumberText.h"
#include "plot/FarLines.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace
{

// A function of t = x / stretch, and the line it comes to on each side: its
// slope and height at a stretch of 1 (`found` false for none).
struct Far {
    const char* name;
    std::function<double(double t)> g;
    // An oblique line: f(x) = stretch g(x / stretch), whose line keeps its
    // slope and takes its height times the stretch.
    bool oblique;
    bool found[2];
    double height[2];
    double slope[2];
};

const Far Functions[] = {
    { "t/(t + 1)", [](double t) { return t / (t + 1); }, false, { true, true }, { 1, 1 }, { 0, 0 } },
    { "1/(1 + t²)", [](double t) { return 1 / (1 + t * t); }, false, { true, true }, { 0, 0 }, { 0, 0 } },
    { "(3t − 1)/(7t + 2)", [](double t) { return (3 * t - 1) / (7 * t + 2); }, false, { true, true },
        { 3.0 / 7, 3.0 / 7 }, { 0, 0 } },
    { "tan⁻¹ t", [](double t) { return std::atan(t); }, false, { true, true }, { -M_PI / 2, M_PI / 2 },
        { 0, 0 } },
    { "e^(−t²)", [](double t) { return std::exp(-t * t); }, false, { true, true }, { 0, 0 }, { 0, 0 } },
    { "t²/(t + 1): y = x − stretch", [](double t) { return t * t / (t + 1); }, true, { true, true },
        { -1, -1 }, { 1, 1 } },
    { "√(t² + 4t): y = ∓(x + 2 stretch)",
        [](double t) { return t * (t + 4) >= 0 ? std::sqrt(t * (t + 4)) : UndefinedNumber; }, true,
        { true, true }, { -2, 2 }, { -1, 1 } },
    // No limit: an oscillation, a growth slower than any power, a slope
    // with no height.
    { "sin t: none", [](double t) { return std::sin(t); }, false, { false, false }, { 0, 0 }, { 0, 0 } },
    { "ln|t|: none", [](double t) { return std::log(std::abs(t)); }, false, { false, false }, { 0, 0 },
        { 0, 0 } },
    { "t + sin t: none", [](double t) { return t + std::sin(t); }, true, { false, false }, { 0, 0 },
        { 0, 0 } },
};

QString number(double v)
{
    return QString::number(v, 'g', 17);
}

} // namespace

class TestFarLines : public QObject
{
    Q_OBJECT
private slots:
    void sameLineAtEveryStretch_data();
    void sameLineAtEveryStretch();
    void slowAndFarLimits_data();
    void slowAndFarLimits();
    void noWrongLinePastTheReadings_data();
    void noWrongLinePastTheReadings();
    void sameLineOnEveryWindow_data();
    void sameLineOnEveryWindow();
};

void TestFarLines::sameLineAtEveryStretch_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("stretch");
    for (int k = 0; k < int(std::size(Functions)); ++k)
        for (const double stretch : { 1.0, 1e3, 1e6, 1e9 })
            QTest::addRow("%s, stretched %g", Functions[k].name, stretch) << k << stretch;
}

// Each side as a page as wide as the stretch asks it: the size of the values
// on x ±10 stretch as its scale, the window's end as where a corner's side
// would begin.
void TestFarLines::sameLineAtEveryStretch()
{
    QFETCH(int, function);
    QFETCH(double, stretch);
    const Far& far = Functions[function];
    const double factor = far.oblique ? stretch : 1;
    const FarLines::Value f = [&](double x) {
        const double value = far.g(x / stretch);
        return HasValue(value) ? factor * value : value;
    };
    double scale = 0;
    for (int i = 0; i <= 200; ++i) {
        const double value = f(stretch * (-10 + i / 10.0));
        if (HasValue(value) && std::isfinite(value))
            scale = std::max(scale, std::abs(value));
    }
    for (const int side : { 0, 1 }) {
        const FarLines::Line line = FarLines::OnSide(f, side == 0 ? -1 : 1, scale, 10 * stretch);
        const QString where = QStringLiteral("on the %1: found %2, y = %3x + %4 (to %5)")
                                  .arg(side == 0 ? "left" : "right")
                                  .arg(line.found)
                                  .arg(number(line.slope), number(line.height), number(line.heightKnownTo));
        QVERIFY2(line.found == far.found[side], qPrintable(where));
        if (!line.found)
            continue;
        QVERIFY2(line.oblique == far.oblique, qPrintable(where));
        const double height = factor * far.height[side];
        const double size = std::max(scale, std::abs(height));
        // Known within a small part of the values' size, and the line within
        // what it is known to.
        QVERIFY2(line.heightKnownTo <= 1e-6 * size, qPrintable(where));
        QVERIFY2(
            std::abs(line.height - height) <= std::max(line.heightKnownTo, 1e-12 * size), qPrintable(where));
        if (far.oblique)
            QVERIFY2(std::abs(line.slope - far.slope[side]) <= std::max(line.slopeKnownTo, 1e-12),
                qPrintable(where));
    }
}

namespace
{

// A function and the height of its line on the right (none for NAN).
struct Rightwards {
    const char* name;
    std::function<double(double x)> f;
    double height;
};

// Functions that come to their limit slowly or far out.
const Rightwards SlowFunctions[] = {
    // As slowly as a power of x.
    { "2 + x^(−1/4)", [](double x) { return 2 + std::pow(x, -0.25); }, 2 },
    // More slowly than the readings can tell: no line rather than a wrong
    // one.
    { "2 + x^(−1/10): none", [](double x) { return 2 + std::pow(x, -0.1); }, NAN },
    { "1 + 1/ln x: none", [](double x) { return 1 + 1 / std::log(x); }, NAN },
    { "1 + 2/ln² x: none", [](double x) { return 1 + 2 / (std::log(x) * std::log(x)); }, NAN },
    // Settled only beyond the furthest readings: none, not the value the
    // readings near 0 keep.
    { "1/(1 + (x/10¹³)²): none", [](double x) { return 1 / (1 + (x / 1e13) * (x / 1e13)); }, NAN },
    { "x/(x + 10¹³): none", [](double x) { return x / (x + 1e13); }, NAN },
};

} // namespace

void TestFarLines::slowAndFarLimits_data()
{
    QTest::addColumn<int>("function");
    for (int k = 0; k < int(std::size(SlowFunctions)); ++k)
        QTest::newRow(SlowFunctions[k].name) << k;
}

// A line for a limit the readings decide, at its own height; none where
// they cannot decide it, on a page of the values' size (1).
void TestFarLines::slowAndFarLimits()
{
    QFETCH(int, function);
    const Rightwards& slow = SlowFunctions[function];
    const FarLines::Line line = FarLines::OnSide(slow.f, 1, 1, 10);
    const QString found = QStringLiteral("found %1, y = %2 (to %3)")
                              .arg(line.found)
                              .arg(number(line.height), number(line.heightKnownTo));
    QVERIFY2(line.found == !std::isnan(slow.height), qPrintable(found));
    if (line.found) {
        QVERIFY(!line.oblique);
        QVERIFY2(std::abs(line.height - slow.height) <= 1e-12, qPrintable(found));
    }
}

namespace
{

// Functions of t = x / stretch: at a stretch far beyond the readings they
// keep their value at t = 0 at the nearer ones, and have not come to their
// line even at the furthest.
const Rightwards StretchedFunctions[] = {
    { "1/(1 + t²)", [](double t) { return 1 / (1 + t * t); }, 0 },
    { "2 − 1/(1 + t²)", [](double t) { return 2 - 1 / (1 + t * t); }, 2 },
    { "e^(−t)", [](double t) { return std::exp(-t); }, 0 },
    { "t/(t + 1)", [](double t) { return t / (t + 1); }, 1 },
    { "tan⁻¹ t", [](double t) { return std::atan(t); }, M_PI / 2 },
    { "3 − e^(−t²)", [](double t) { return 3 - std::exp(-t * t); }, 3 },
};

} // namespace

void TestFarLines::noWrongLinePastTheReadings_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("stretch");
    for (int k = 0; k < int(std::size(StretchedFunctions)); ++k)
        for (int power = 9; power <= 20; ++power)
            QTest::addRow("%s, stretched 10^%d", StretchedFunctions[k].name, power)
                << k << std::pow(10.0, power);
}

// On a page of x ±10, where the function is its value at 0 to a small part
// of it: its own line, or none where the readings cannot tell it, never the
// value at 0 taken for a line.
void TestFarLines::noWrongLinePastTheReadings()
{
    QFETCH(int, function);
    QFETCH(double, stretch);
    const Rightwards& stretched = StretchedFunctions[function];
    const FarLines::Value f = [&](double x) { return stretched.f(x / stretch); };
    const double scale = std::max(std::abs(f(-10)), std::abs(f(10)));
    const FarLines::Line line = FarLines::OnSide(f, 1, scale, 10);
    const QString found = QStringLiteral("found %1, y = %2x + %3 (to %4)")
                              .arg(line.found)
                              .arg(number(line.slope), number(line.height), number(line.heightKnownTo));
    if (line.found) {
        QVERIFY2(!line.oblique, qPrintable(found));
        QVERIFY2(std::abs(line.height - stretched.height) <= std::max(line.heightKnownTo, 1e-12),
            qPrintable(found));
    }
}

namespace
{

// Functions whose line the window's values must not move: the scale a
// page passes is the size of the values it draws, which for these ranges
// from below their line's height to far above it.
struct OnEveryWindow {
    const char* name;
    std::function<double(double x)> f;
    double slope;
    double height;
};

const OnEveryWindow WindowFunctions[] = {
    // f(x) - x far out is sin(x)/x give or take the rounding of x, whose
    // readings shrink as 1/x.
    { "x + sin(x)/x: y = x", [](double x) { return x + std::sin(x) / x; }, 1, 0 },
    { "x/3 + cos(x)/x: y = x/3", [](double x) { return x / 3 + std::cos(x) / x; }, 1.0 / 3, 0 },
    { "(x − 1)/(x² − 1): y = 0", [](double x) { return (x - 1) / (x * x - 1); }, 0, 0 },
};

} // namespace

void TestFarLines::sameLineOnEveryWindow_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("scale");
    for (int k = 0; k < int(std::size(WindowFunctions)); ++k)
        for (const double scale : { 0.5, 1.0, 10.0, 60.0, 1000.0 })
            QTest::addRow("%s, values of %g drawn", WindowFunctions[k].name, scale) << k << scale;
}

// The same line on each side whatever the size of the values drawn, at
// its exact height.
void TestFarLines::sameLineOnEveryWindow()
{
    QFETCH(int, function);
    QFETCH(double, scale);
    const OnEveryWindow& far = WindowFunctions[function];
    for (const int side : { -1, 1 }) {
        const FarLines::Line line = FarLines::OnSide(far.f, side, scale, 60);
        const QString found = QStringLiteral("side %1: found %2, y = %3x + %4 (to %5)")
                                  .arg(side)
                                  .arg(line.found)
                                  .arg(number(line.slope), number(line.height), number(line.heightKnownTo));
        QVERIFY2(line.found, qPrintable(found));
        QVERIFY2(line.oblique == (far.slope != 0), qPrintable(found));
        QVERIFY2(std::abs(line.slope - far.slope) <= line.slopeKnownTo, qPrintable(found));
        QVERIFY2(line.height == far.height, qPrintable(found));
    }
}

QTEST_MAIN(TestFarLines)
#include "tst_farlines.moc"
