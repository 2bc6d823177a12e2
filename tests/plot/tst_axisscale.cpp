/*
 * Checks the scale arithmetic of RyAxis5: choice of steps, preparation of the range, logarithmic
 * decades, orientation, and the mapping between values and page points. A test writes its numbers
 * as texts into an options object, passes it to Initialise and compares the public fields and
 * mapping results of the axis with expected values. Tests of the scale alone call Initialise with
 * the options only, while those that need positions also pass two points and the painter and rects
 * of a page that is built anew for each test row. The decimal step test calls scaleStepsFor
 * directly, and two small helpers spell its expected texts digit by digit. Where a test has a data
 * function, that function must fill the same columns, by name and type, that the test fetches.
 */
#include "core/NumberText.h"
#include "equation/RyFontSetup.h"
#include "plot/RyAxis5.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyPlaneMouseRects.h"
#include "plot/ScaleSteps.h"

#include "AxisTestPage.h"
#include "RyTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The expected position for a NaN. Both coordinates hold the undefined number, an ordinary large
// value, so the point can be compared for equality, which a NaN coordinate would not allow.
const RyPoint UndefinedPoint(UndefinedNumber, UndefinedNumber);

// 10^exponent in plain decimals: "1000", "0.001".
QString decimalPowerOfTen(int exponent)
{
    // Exponent 0 adds no zeros and gives "1"; exponent 3 gives "1000".
    if (exponent >= 0)
        return QLatin1Char('1') + QString(exponent, QLatin1Char('0'));
    // The 1 itself fills the last decimal place, so one zero fewer than the exponent is needed: -3
    // gives two zeros and "0.001", -1 gives none and "0.1".
    return QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + QLatin1Char('1');
}

// mantissa x 10^exponent in plain decimals: "5000", "0.02".
QString decimalStep(int mantissa, int exponent)
{
    QString text = decimalPowerOfTen(exponent);
    // The power of ten holds a single 1, in front for exponents from 0 up and at the very end
    // below that. Replacing it puts the mantissa in place: 5 and 3 turn "1000" into "5000", 2 and
    // -2 turn "0.01" into "0.02".
    text.replace(exponent >= 0 ? 0 : text.size() - 1, 1, QString::number(mantissa));
    return text;
}

} // namespace

// The page is the only state held between the functions of this class. The axes are locals of the
// test functions, so they are gone before cleanup() drops the page whose painter and rects they
// were given.
class TestAxisScale : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once, before all tests, so the fonts are in place when the first axis is
    // laid out.
    void initTestCase() { RyFontSetup::install(); }
    // Runs before each test function and, where there is a data function, before each of its rows;
    // cleanup() runs after each in the same way.
    void init();
    void cleanup();

    // Qt Test finds the data function by its name, the test's name plus "_data". Both must be
    // private slots and be renamed together, or the test runs without rows and its fetches fail.
    void stepChoice_data();
    void stepChoice();
    void decimalStepAtItsOwnValue_data();
    void decimalStepAtItsOwnValue();
    void userStepsWithoutUsableMinorStep_data();
    void userStepsWithoutUsableMinorStep();
    void gridIndicesInsideTheIntRange();
    void rangePreparation_data();
    void rangePreparation();
    void endSnappingAndArrowWidening();
    void logarithmicBookkeeping_data();
    void logarithmicBookkeeping();
    void decadesStayInsideTheTable_data();
    void decadesStayInsideTheTable();
    void orientationFlags_data();
    void orientationFlags();

    void linearMapping();
    void linearRelativePosition();
    void logarithmicMapping();
    void inverseMappingBeyondTheEnds();
    void zeroLengthAxis();
    void mappingRoundTrip_data();
    void mappingRoundTrip();
    void snapping_data();
    void snapping();
    void assignmentLeavesEquationsAndGridValues();

private:
    // Lays the axis out horizontally from (100, 200) to (700, 200).
    void layOut(RyAxis5& axis, const RyOptionAxis5& o);

    std::unique_ptr<AxisTestPage> m_page;
};

void TestAxisScale::init()
{
    // A new page for each row keeps rects registered and painter settings made by one row from
    // reaching the next.
    m_page.reset(new AxisTestPage(800, 400));
}

void TestAxisScale::cleanup()
{
    m_page.reset();
}

void TestAxisScale::layOut(RyAxis5& axis, const RyOptionAxis5& o)
{
    axis.Initialise(RyPoint(100, 200), RyPoint(700, 200), &m_page->painter, o, m_page->rects);
}

// The automatic major step is the first one above an eighth of the range, and the expected texts
// follow from that. The columns hold texts because the options take their numbers as typed, with
// forms such as "3pi" among them.
void TestAxisScale::stepChoice_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("angleCues");
    QTest::addColumn<QString>("userMajor"); // empty: automatic
    QTest::addColumn<QString>("userMinor"); // empty: automatic
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");

    // clang-format off
    QTest::newRow("0..1")              << "0" << "1"   << false << "" << "" << int(SK_DECIMAL) << "0.2" << "0.05";
    // The range is 20 and an eighth of it 2.5. The next step in the row 1, 2, 5 is 5, and it is
    // divided into minor steps of 1.
    QTest::newRow("-10..10")           << "-10" << "10" << false << "" << "" << int(SK_DECIMAL) << "5" << "1";
    // Three eighths of pi lie above pi/3 and below pi/2, so pi/2 is taken.
    QTest::newRow("0..3pi")            << "0" << "3pi" << false << "" << "" << int(SK_PI) << "pi/2" << "pi/4";
    // An eighth of the range is exactly pi/4: the step must be larger.
    QTest::newRow("0..2pi")            << "0" << "2pi" << true << "" << "" << int(SK_PI) << "pi/3" << "pi/6";
    // An eighth of 720 is 90. Read as degrees, the range takes 180 as its major step; the row
    // without cues below takes the decimal 100 for the same range.
    QTest::newRow("0..720, cues")      << "0" << "720" << true << "" << "" << int(SK_DEGREES) << "180" << "60";
    // An eighth is 45 here, and the step above it in degrees is 60.
    QTest::newRow("0..360, cues")      << "0" << "360" << true << "" << "" << int(SK_DEGREES) << "60" << "30";
    // With detection switched on, 361 still counts as a plain number: an eighth is 45.125, which
    // gives the decimal step 50.
    QTest::newRow("0..361 is no cue")  << "0" << "361" << true << "" << "" << int(SK_DECIMAL) << "50" << "10";
    QTest::newRow("0..720, no cues")   << "0" << "720" << false << "" << "" << int(SK_DECIMAL) << "100" << "20";
    // The major step is never below the third table entry.
    QTest::newRow("degree mark")       << "0" << "90`" << false << "" << "" << int(SK_DEGREES) << "30" << "10";
    // Wider than 8 x 4pi: no major step falls inside the range.
    QTest::newRow("0..100pi")          << "0" << "100pi" << false << "" << "" << int(SK_PI)
                                       << "100000000000000000000000000000000000000000" << "2pi";
    // The decimal steps go on as far as the range does.
    QTest::newRow("-1e12..1e12")       << "-1000000000000" << "1000000000000" << false << "" << ""
                                       << int(SK_DECIMAL) << "500000000000" << "100000000000";
    // An eighth of the range is 10000000000, itself a decimal step. The step must be larger than
    // that, so 20000000000 is taken.
    QTest::newRow("0..8e10")           << "0" << "80000000000" << false << "" << ""
                                       << int(SK_DECIMAL) << "20000000000" << "5000000000";
    // The range is 2e300 and an eighth of it 2.5e299, which gives 5e299 with minor step 1e299. The
    // digits are spelled out because an "e" in a typed number is read as the factor e.
    QTest::newRow("-1e300..1e300")     << "-1" + QString(300, QLatin1Char('0')) << "1" + QString(300, QLatin1Char('0')) << false << "" << "" << int(SK_DECIMAL)
                                       << "5" + QString(299, QLatin1Char('0')) << "1" + QString(299, QLatin1Char('0'));
    // Fixing the major step leaves the minor step automatic: it stays at the 1 that the range
    // -10..10 gives by itself.
    QTest::newRow("user major step")   << "-10" << "10" << false << "2" << "" << int(SK_DECIMAL) << "2" << "1";
    // The typed text is kept as it is, even when it belongs to another kind of scale than the
    // decimal major step beside it.
    QTest::newRow("user minor step")   << "-10" << "10" << false << "" << "pi/4" << int(SK_DECIMAL) << "5" << "pi/4";
    // "0/3" evaluates to 0, which is no usable step, so the minor text becomes that of the
    // automatic major step, 5.
    QTest::newRow("user minor step of value 0 takes the major text")
                                       << "-10" << "10" << false << "" << "0/3" << int(SK_DECIMAL) << "5" << "5";
    // clang-format on
}

void TestAxisScale::stepChoice()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, angleCues);
    QFETCH(QString, userMajor);
    QFETCH(QString, userMinor);
    QFETCH(int, kind);
    QFETCH(QString, major);
    QFETCH(QString, minor);

    RyOptionAxis5 o = axisOptions(min, max);
    o.DetectAngleCues = angleCues;
    // An empty column leaves the automatic flag as axisOptions() set it. A filled one must clear
    // the flag as well as set the text.
    if (!userMajor.isEmpty()) {
        o.AutoMajor = false;
        o.Major = userMajor;
    }
    if (!userMinor.isEmpty()) {
        o.AutoMinor = false;
        o.Minor = userMinor;
    }
    RyAxis5 axis;
    // The steps depend on the options alone, so no points and no painter are needed.
    axis.Initialise(o);
    QCOMPARE(axis.scaleKind, kind);
    QCOMPARE(axis.majorText, major);
    QCOMPARE(axis.minorText, minor);
    // The text shown and the number used for the grid must agree, so the expected text is
    // evaluated and compared with the stored step, which also covers "pi/4".
    QCOMPARE(axis.minorStep, double(RyC(minor, true)));
}

// Gives 151 rows: 5e-10 alone for the lowest exponent, then the mantissas 1, 2 and 5 for each
// exponent from -9 to 40.
void TestAxisScale::decimalStepAtItsOwnValue_data()
{
    QTest::addColumn<int>("mantissa");
    QTest::addColumn<int>("exponent");
    // From the lowest step a major step can be (5e-10) to well past the
    // powers of ten that are doubles exactly (1e22).
    for (int exponent = -10; exponent <= 40; ++exponent)
        for (int mantissa : { 1, 2, 5 })
            if (exponent > -10 || mantissa == 5)
                QTest::newRow(qPrintable(QStringLiteral("%1e%2").arg(mantissa).arg(exponent)))
                    << mantissa << exponent;
}

void TestAxisScale::decimalStepAtItsOwnValue()
{
    // An eighth of the range that is the step itself, read from its short
    // form as the nearest double, is not above it: the next step is taken.
    // The double just below takes the step. A step value off by one unit in
    // the last place shifts one of the two.
    QFETCH(int, mantissa);
    QFETCH(int, exponent);
    // Parsing the short form gives the nearest double in one rounding. Multiplying the mantissa by
    // a computed power of ten could round twice and miss it by a unit in the last place, which is
    // the very difference tested here.
    const double value = QStringLiteral("%1e%2").arg(mantissa).arg(exponent).toDouble();
    // Steps run 1, 2, 5 and then 1 of the next decade, so only a mantissa of 5 raises the
    // exponent: after 5e3 comes 1e4.
    const int next = mantissa == 1 ? 2 : mantissa == 2 ? 5 : 1;
    // The minor step that belongs to the next larger major step. For 1e3 the major step is 2000
    // with minor 500, for 2e3 it is 5000 with 1000, for 5e3 it is 10000 with 2000. Only mantissa 1
    // falls into the decade below.
    const int previous = mantissa == 1 ? 5 : mantissa == 2 ? 1 : 2;
    const int nextExponent = mantissa == 5 ? exponent + 1 : exponent;
    const int belowExponent = mantissa == 1 ? exponent - 1 : exponent;

    const RyScaleSteps at = scaleStepsFor(SK_DECIMAL, value);
    QCOMPARE(at.majorText, decimalStep(next, nextExponent));
    QCOMPARE(at.minorText, decimalStep(previous, belowExponent));

    // nextafter towards 0 gives the largest double below the value, the closest possible case on
    // the other side of the limit.
    const RyScaleSteps below = scaleStepsFor(SK_DECIMAL, std::nextafter(value, 0.0));
    QCOMPARE(below.majorText, decimalStep(mantissa, exponent));
    // The minor step when the value itself is the major step: 1000 goes with 200, 2000 with 500
    // and 5000 with 1000. Only a 5 keeps its minor step in the same decade.
    const int minorMantissa = mantissa == 1 ? 2 : mantissa == 2 ? 5 : 1;
    QCOMPARE(below.minorText, decimalStep(minorMantissa, mantissa == 5 ? exponent : exponent - 1));
}

// Each row gives a minor step that cannot carry a grid. The text must survive as typed all the
// same, so it is compared apart from the numbers.
void TestAxisScale::userStepsWithoutUsableMinorStep_data()
{
    QTest::addColumn<QString>("minor");
    QTest::addColumn<QString>("minorText");
    // "0" evaluates to 0 and takes the major text, "0" too.
    QTest::newRow("both steps 0") << "0"
                                  << "0";
    QTest::newRow("negative") << "-1"
                              << "-1";
    QTest::newRow("beyond the doubles") << "1/0"
                                        << "1/0";
    // No plain number: it reads as the undefined number, and snapping to
    // multiples of that would stretch the axis to a trillion.
    QTest::newRow("no plain number") << "2a"
                                     << "2a";
}

void TestAxisScale::userStepsWithoutUsableMinorStep()
{
    QFETCH(QString, minor);
    QFETCH(QString, minorText);
    // No snapping, no grid indices, and the ends stay.
    RyOptionAxis5 o = axisOptions(QStringLiteral("-9.3"), QStringLiteral("9.3"));
    // The major step has to be a fixed 0 too. An automatic one would be usable, and a minor step
    // of 0 would take it over.
    o.AutoMajor = o.AutoMinor = false;
    o.Major = QStringLiteral("0");
    o.Minor = minor;
    // Automatic ends are the ones that snap. With a usable step of 1 they would move to -10 and
    // 10, so ends that stay at -9.3 and 9.3 show that no snapping took place.
    o.AutoMin = o.AutoMax = true;
    // Widening would move the ends by itself and hide whether they were snapped.
    o.ExpandScaleForArrows = false;
    RyAxis5 axis;
    axis.Initialise(o);
    QCOMPARE(axis.minorText, minorText);
    QCOMPARE(axis.minGridIndex, 0);
    QCOMPARE(axis.maxGridIndex, 0);
    QCOMPARE(axis.min, -9.3);
    QCOMPARE(axis.max, 9.3);
    QCOMPARE(axis.gridMin, -9.3);
    QCOMPARE(axis.gridMax, 9.3);
}

void TestAxisScale::gridIndicesInsideTheIntRange()
{
    // A step so small that the grid indices leave the int range.
    RyOptionAxis5 o = axisOptions(QStringLiteral("-1000"), QStringLiteral("1000"));
    o.AutoMinor = false;
    // 1000 divided by this step is 1e19, far above the largest int of about 2.1e9. Converting such
    // a double to int is undefined in C++, so the indices are expected at the int limits and the
    // ends at their entered values.
    o.Minor = QStringLiteral("0.0000000000000001");
    o.AutoMin = o.AutoMax = true;
    o.ExpandScaleForArrows = false;
    RyAxis5 axis;
    axis.Initialise(o);
    QCOMPARE(axis.minGridIndex, std::numeric_limits<int>::min());
    QCOMPARE(axis.maxGridIndex, std::numeric_limits<int>::max());
    QCOMPARE(axis.min, -1000.0);
    QCOMPARE(axis.max, 1000.0);
}

// Broken means here that zero lies outside the prepared range. The columns enteredMax and lowValue
// tell the ends before zero is pulled in from min and max after it.
void TestAxisScale::rangePreparation_data()
{
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<bool>("autoMin");
    QTest::addColumn<bool>("autoMax");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("enteredMax");
    QTest::addColumn<double>("lowValue");

    const double u = UndefinedNumber;
    // clang-format off
    //                                          Min      Max    AutoMin AutoMax broken  min   max   enteredMax lowValue
    QTest::newRow("2..10 broken")            << "2"   << "10"  << false << false << true  << 2.0 << 10.0 << 10.0 << 2.0;
    // The automatic minimum moves to 0, which makes the axis unbroken, while lowValue keeps the
    // entered 2.
    QTest::newRow("2..10, zero pulled in")   << "2"   << "10"  << true  << false << false << 0.0 << 10.0 << 10.0 << 2.0;
    // An automatic end is not always pulled to zero: 2 of 10 is, but 5 of 10 stays and the axis is
    // broken.
    QTest::newRow("5..10, automatic, broken")<< "5"   << "10"  << true  << false << true  << 5.0 << 10.0 << 10.0 << 5.0;
    QTest::newRow("-10..-2 broken")          << "-10" << "-2"  << false << false << true  << -10.0 << -2.0 << -2.0 << -10.0;
    QTest::newRow("-10..-2, zero pulled in") << "-10" << "-2"  << false << true  << false << -10.0 << 0.0 << -2.0 << -10.0;
    // A maximum that is not above the minimum is replaced by (min + 1) * 1.1, here 4 * 1.1 = 4.4.
    // The replacement counts as the entered maximum from then on.
    QTest::newRow("3 = 3")                   << "3"   << "3"   << false << false << true  << 3.0 << 4.4 << 4.4 << 3.0;
    // The same formula gives (-1 + 1) * 1.1 = 0, so the range ends at zero and is not broken.
    QTest::newRow("-1 = -1")                 << "-1"  << "-1"  << false << false << false << -1.0 << 0.0 << 0.0 << -1.0;
    // Here the formula gives -10 * 1.1 = -11, which is not above the minimum. The maximum becomes
    // min * 0.9 = -9.9 instead.
    QTest::newRow("-11 = -11")               << "-11" << "-11" << false << false << true  << -11.0 << -9.9 << -9.9 << -11.0;
    // (-20 + 1) * 1.1 = -20.9 would even lie below the minimum, so min * 0.9 = -18 is used again.
    QTest::newRow("-20 = -20")               << "-20" << "-20" << false << false << true  << -20.0 << -18.0 << -18.0 << -20.0;
    QTest::newRow("-0.5 = -0.5")             << "-0.5" << "-0.5" << false << false << false << -0.5 << 0.55 << 0.55 << -0.5;
    // A maximum below the minimum is handled like an equal one: the typed 3 is dropped and (5 + 1)
    // * 1.1 = 6.6 takes its place.
    QTest::newRow("min above max")           << "5"   << "3"   << false << false << true  << 5.0 << 6.6 << 6.6 << 5.0;
    // The undefined number is large enough to pass as a maximum above -10, so it is kept and the
    // range still includes zero.
    QTest::newRow("max no number")           << "-10" << "ten" << false << false << false << -10.0 << u << u << -10.0;
    QTest::newRow("max beyond the doubles")  << "-10" << "1/0" << false << false << false << -10.0 << u << u << -10.0;
    // A NaN typed as "nan" is the undefined number, a very large value.
    QTest::newRow("min not a number")        << "nan" << "10"  << false << false << true  << u << (u + 1) * 1.1
                                             << (u + 1) * 1.1 << u;
    // clang-format on
}

void TestAxisScale::rangePreparation()
{
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    QFETCH(bool, autoMin);
    QFETCH(bool, autoMax);
    QFETCH(bool, broken);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, enteredMax);
    QFETCH(double, lowValue);

    RyOptionAxis5 o = axisOptions(minText, maxText);
    o.AutoMin = autoMin;
    o.AutoMax = autoMax;
    // The expected ends are the bare results of the preparation, without room for arrows.
    o.ExpandScaleForArrows = false;
    // Steps as small as the numbers above, so that automatic ends land on them.
    o.AutoMinor = false;
    o.Minor = QStringLiteral("0.01");
    RyAxis5 axis;
    axis.Initialise(o);
    QCOMPARE(axis.broken, broken);
    QCOMPARE(axis.min, min);
    QCOMPARE(axis.max, max);
    QCOMPARE(axis.enteredMax, enteredMax);
    QCOMPARE(axis.lowValue, lowValue);
    // Must hold for every row, the equal, reversed and undefined ends included, since a range of
    // zero or negative length has no usable scale.
    QVERIFY(axis.max > axis.min);
}

void TestAxisScale::endSnappingAndArrowWidening()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-9.3"), QStringLiteral("9.3"));
    o.AutoMin = o.AutoMax = true;
    RyAxis5 axis;
    // The result tells whether both ends lie away from zero; with the minimum at 0 further down it
    // is false.
    QVERIFY(axis.Initialise(o)); // both ends away from zero
    QCOMPARE(axis.minorText, QStringLiteral("1"));
    // Grid indices count minor steps: -9.3 goes outward to -10 steps of 1, and gridMin is the
    // index times the step.
    QCOMPARE(axis.minGridIndex, -10);
    QCOMPARE(axis.maxGridIndex, 10);
    QCOMPARE(axis.gridMin, -10.0);
    QCOMPARE(axis.gridMax, 10.0);
    // Widened by a sixteenth of the grid range at each end beyond zero.
    QCOMPARE(axis.min, -11.25);
    QCOMPARE(axis.max, 11.25);

    // An end at zero is not widened while zero is included. The range
    // 0..9.3 steps by 2 with minor step 0.5.
    o.Min = QStringLiteral("0");
    // The same axis is initialised again, so the widened ends of the first call must not leak into
    // this result.
    QVERIFY(!axis.Initialise(o));
    QCOMPARE(axis.minorText, QStringLiteral("0.5"));
    // 9.3 is 18.6 minor steps of 0.5; the end moves outward to 19 of them, which is 9.5.
    QCOMPARE(axis.gridMax, 9.5);
    QCOMPARE(axis.min, 0.0);
    QCOMPARE(axis.max, 9.5 + 9.5 * 0.0625);

    // Fixed ends keep their values; only the widening applies.
    o.AutoMin = o.AutoMax = false;
    o.Min = QStringLiteral("-9.3");
    axis.Initialise(o);
    QCOMPARE(axis.gridMin, -9.3);
    QCOMPARE(axis.gridMax, 9.3);
    // The grid range is 18.6, and a sixteenth of it, 1.1625, is added outside the fixed end:
    // -10.4625.
    QCOMPARE(axis.min, -9.3 - 18.6 * 0.0625);
    QCOMPARE(axis.drawMin(), axis.min);
    // Set on the axis itself after Initialise: drawMin() and drawMax() look at the option when
    // they are called, so the scale need not be prepared again.
    axis.options.restrictGraphToGrid = true;
    QCOMPARE(axis.drawMin(), -9.3);
    QCOMPARE(axis.drawMax(), 9.3);
}

// The low and high exponents bound each side of zero, and a side that is absent has both equal.
// Decade indices point into the table of decades; in these rows 0.1, 1, 100 and 1000 stand at 6,
// 7, 9 and 10, and -1 marks a side without decades.
void TestAxisScale::logarithmicBookkeeping_data()
{
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("logPosLow");
    QTest::addColumn<double>("logPosHigh");
    QTest::addColumn<double>("logNegLow");
    QTest::addColumn<double>("logNegHigh");
    QTest::addColumn<int>("posTop");
    QTest::addColumn<int>("posLow");
    QTest::addColumn<int>("negTop");
    QTest::addColumn<int>("negLow");

    // clang-format off
    //                                 Min       Max    expand   max    logPosLow logPosHigh logNegLow logNegHigh
    //                                 decades: posTop posLow negTop negLow
    // Four decades below the top: 0.1 .. 1000, no negative side.
    QTest::newRow("0..1000")        << "0"     << "1000" << false << 1000.0 << -1.0 << 3.0 << -1.0 << -1.0
                                    << 10 << 6 << -1 << -1;
    // Widening adds half of the top value here, not a sixteenth as on a linear scale. The high
    // exponent follows to log10(1500), but the top decade stays at 1000.
    QTest::newRow("0..1000 widened") << "0"    << "1000" << true  << 1500.0 << -1.0 << std::log10(1500.0) << -1.0
                                    << -1.0 << 10 << 6 << -1 << -1;
    QTest::newRow("1..1000")        << "1"     << "1000" << false << 1000.0 << 0.0 << 3.0 << 0.0 << 0.0
                                    << 10 << 7 << -1 << -1;
    // Both sides from one low decade, 1: the negative top (100) lies one
    // decade below the positive top, so min(9 - 1, 10 - 3).
    QTest::newRow("-100..1000")     << "-100"  << "1000" << false << 1000.0 << 0.0 << 3.0 << 0.0 << 2.0
                                    << 10 << 7 << 9 << 7;
    // Down to the decade of |max| / 10.
    QTest::newRow("-1000..-1")      << "-1000" << "-1"   << false << -1.0 << 0.0 << 0.0 << 0.0 << 3.0
                                    << -1 << -1 << 10 << 7;
    // clang-format on
}

void TestAxisScale::logarithmicBookkeeping()
{
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    QFETCH(bool, expand);
    QFETCH(double, max);
    QFETCH(double, logPosLow);
    QFETCH(double, logPosHigh);
    QFETCH(double, logNegLow);
    QFETCH(double, logNegHigh);
    QFETCH(int, posTop);
    QFETCH(int, posLow);
    QFETCH(int, negTop);
    QFETCH(int, negLow);

    RyOptionAxis5 o = axisOptions(minText, maxText);
    o.LogScale = true;
    o.ExpandScaleForArrows = expand;
    RyAxis5 axis;
    axis.Initialise(o);
    QVERIFY(axis.logScale);
    // Not broken even for 1..1000, where zero is outside the range; a linear axis such as 2..10
    // would be.
    QVERIFY(!axis.broken);
    QCOMPARE(axis.max, max);
    QCOMPARE(axis.logPosLow, logPosLow);
    QCOMPARE(axis.logPosHigh, logPosHigh);
    QCOMPARE(axis.logNegLow, logNegLow);
    QCOMPARE(axis.logNegHigh, logNegHigh);
    QCOMPARE(axis.posTopDecade, posTop);
    QCOMPARE(axis.posLowDecade, posLow);
    QCOMPARE(axis.negTopDecade, negTop);
    QCOMPARE(axis.negLowDecade, negLow);
}

// The rows push the ends past either end of the decade table, or leave an end undefined, on one
// side of zero or on both.
void TestAxisScale::decadesStayInsideTheTable_data()
{
    // Typed as plain digits: an "e" in a typed number is the factor e.
    const auto power = [](int exponent) { return decimalPowerOfTen(exponent); };
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::newRow("top beyond 1e19") << "0" << power(30);
    QTest::newRow("undefined top") << "1"
                                   << "ten";
    QTest::newRow("tiny two-sided") << "-" + power(-5) << power(-5);
    QTest::newRow("tiny negative") << "-" + power(-9) << "-" + power(-10);
    QTest::newRow("huge negative") << "-" + power(30) << "-" + power(25);
    QTest::newRow("huge two-sided") << "-" + power(30) << power(-8);
}

void TestAxisScale::decadesStayInsideTheTable()
{
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    RyOptionAxis5 o = axisOptions(minText, maxText);
    o.LogScale = true;
    RyAxis5 axis;
    axis.Initialise(o);
    for (int index : { axis.posTopDecade, axis.posLowDecade, axis.negTopDecade, axis.negLowDecade })
        QVERIFY2(index >= -1 && index < RyAxis5::DecadeCount, qPrintable(QString::number(index)));
    // The logarithm of 0 is minus infinity, so a side without values must get finite exponents in
    // another way.
    for (double exponent : { axis.logPosLow, axis.logPosHigh, axis.logNegLow, axis.logNegHigh })
        QVERIFY(std::isfinite(exponent));
    // The lookups must also accept the indices just outside the table: -1, which stands for no
    // decade, and DecadeCount.
    QCOMPARE(RyAxis5::decadeValue(-1), 0.0);
    QCOMPARE(RyAxis5::decadeValue(RyAxis5::DecadeCount), 0.0);
    QVERIFY(RyAxis5::decadeText(RyAxis5::DecadeCount).isEmpty());
}

// Covers the automatic type 0 in four directions and three types that fix the orientation. Page y
// grows downward, so a target y of -100 lies above the start at 100.
void TestAxisScale::orientationFlags_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("to"); // from (100, 100)
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<int>("endAlign");
    QTest::addColumn<int>("midAlign");

    // Held as int so that combining them gives an int, the type of the columns, and not a
    // Qt::Alignment.
    const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    const int top = Qt::AlignTop, bottom = Qt::AlignBottom;
    QTest::newRow("automatic rightward")
        << 0 << QPointF(300, 120) << false << false << (left | top) << (right | top);
    QTest::newRow("automatic leftward")
        << 0 << QPointF(-100, 120) << false << true << (right | top) << (left | top);
    QTest::newRow("automatic downward")
        << 0 << QPointF(120, 300) << true << false << (right | bottom) << (right | top);
    QTest::newRow("automatic upward")
        << 0 << QPointF(80, -100) << true << true << (right | top) << (right | bottom);
    // The type decides here, not the direction: this axis runs straight up and is still not
    // vertical, while the fixed y axis below runs to the right and is vertical.
    QTest::newRow("fixed x axis, pointing up")
        << 1 << QPointF(100, -100) << false << false << (left | top) << (right | top);
    QTest::newRow("fixed y axis") << 2 << QPointF(300, 100) << true << true << (centre | bottom)
                                  << (centre | top);
    QTest::newRow("supplementary axis")
        << 4 << QPointF(100, 0) << true << false << (left | bottom) << (left | top);
}

void TestAxisScale::orientationFlags()
{
    QFETCH(int, type);
    QFETCH(QPointF, to);
    QFETCH(bool, vertical);
    QFETCH(bool, flip);
    QFETCH(int, endAlign);
    QFETCH(int, midAlign);

    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    o.AxisType = type;
    RyAxis5 axis;
    axis.Initialise(RyPoint(100, 100), RyPoint(to), &m_page->painter, o, m_page->rects);
    QCOMPARE(axis.options.Vertical, vertical);
    QCOMPARE(axis.options.FlipNormal, flip);
    QCOMPARE(axis.options.EndNotationAlign, endAlign);
    QCOMPARE(axis.options.MidNotationAlign, midAlign);
    QCOMPARE(axis.options.ScaleSide, !vertical || type == 4);
    // The normal is the direction turned a quarter, negated when flipped.
    const RyVector d = axis.direction;
    // For the direction (1, 0) the normal is (0, 1), down the page, and (0, -1) when flipped.
    QCOMPARE(axis.normal.dx, flip ? d.dy : -d.dy);
    QCOMPARE(axis.normal.dy, flip ? -d.dx : d.dx);
    QCOMPARE(axis.normal2, axis.normal);

    // A diagonal leaves the automatic placement as it was.
    if (type == 0) {
        // The sides 50.7 and 50.2 differ by only half a unit, which still counts as a diagonal.
        // The options passed are the same in every row of type 0, so the flags expected can only
        // come from the axis's earlier call.
        axis.Initialise(RyPoint(0, 0), RyPoint(50.7, -50.2), &m_page->painter, o, m_page->rects);
        QCOMPARE(axis.options.Vertical, vertical);
        QCOMPARE(axis.options.FlipNormal, flip);
    }
}

void TestAxisScale::linearMapping()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    // Without widening the ends are exactly -10 and 10, so the range is 20 and the distances below
    // are fixed parts of it.
    o.ExpandScaleForArrows = false;
    RyAxis5 axis;
    layOut(axis, o);
    QCOMPARE(axis.S(axis.min), axis.start);
    QCOMPARE(axis.S(axis.max), axis.end);
    // Slightly beyond the range is extrapolated along the line, not clamped.
    const RyPoint beyond = axis.S(axis.max + 0.1);
    QVERIFY(beyond.x > axis.end.x);
    QVERIFY(beyond.x < axis.afterEnd.x);
    QCOMPARE(beyond.y, axis.end.y);
    const RyPoint before = axis.S(axis.min - 0.1);
    QVERIFY(before.x < axis.start.x);
    // 0.2 is one percent of the range of 20, and here the position must be the outer point itself.
    // The 0.1 used above is half of that and still falls short of it.
    QCOMPARE(axis.S(axis.max + 0.2), axis.afterEnd);
    QCOMPARE(axis.S(axis.min - 0.2), axis.beforeStart);
    // The undefined number exceeds max; a NaN cannot be placed at all.
    QCOMPARE(axis.S(UndefinedNumber), axis.afterEnd);
    QCOMPARE(axis.S(std::numeric_limits<double>::quiet_NaN()), UndefinedPoint);
    QCOMPARE(axis.S(-std::numeric_limits<double>::infinity()), axis.beforeStart);
    // V and OnAxis.
    QCOMPARE(axis.V(5).dx, axis.S(5).x - axis.S(0).x);
    // The coordinates are cut to whole numbers by int(), not rounded, and y comes from the end of
    // the axis.
    QCOMPARE(axis.OnAxis(5), QPoint(int(axis.S(5).x), int(axis.end.y)));
    // The undefined coordinate does not fit an int, so it must come out as the largest int and not
    // through an undefined conversion.
    QCOMPARE(axis.OnAxis(std::numeric_limits<double>::quiet_NaN()).x(), std::numeric_limits<int>::max());
}

void TestAxisScale::linearRelativePosition()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    o.ExpandScaleForArrows = false;
    RyAxis5 axis;
    layOut(axis, o);
    QCOMPARE(axis.R(-10), 0.0);
    QCOMPARE(axis.R(0), 0.5);
    QCOMPARE(axis.R(10), 1.0);
    // No tolerance: just outside is clamped.
    QCOMPARE(axis.R(10.05), 1.0);
    // 10.05 and -10.05 lie within the band that linearMapping() sees extrapolated, so the two
    // tests together keep the two behaviours apart.
    QCOMPARE(axis.R(-10.05), 0.0);
    QCOMPARE(axis.R(std::numeric_limits<double>::quiet_NaN()), UndefinedNumber);
}

void TestAxisScale::logarithmicMapping()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("1"), QStringLiteral("1000"));
    o.LogScale = true;
    RyAxis5 axis;
    layOut(axis, o);
    QCOMPARE(axis.S(0), axis.start);
    QCOMPARE(axis.S(0.5), axis.start);
    QCOMPARE(axis.S(1), axis.start);
    QCOMPARE(axis.S(-5), axis.beforeStart); // log10 5 lies above logNegHigh, 0
    QCOMPARE(axis.S(1e6), axis.afterEnd);
    QCOMPARE(axis.S(std::numeric_limits<double>::quiet_NaN()), UndefinedPoint);
    // Decades are evenly spaced.
    const double decade = axis.S(100).x - axis.S(10).x;
    QVERIFY(decade > 0);
    // The positions come from logarithms and carry rounding errors, so equal spacing is checked
    // within a small tolerance.
    QVERIFY(qAbs(axis.S(1000).x - axis.S(100).x - decade) < 1e-9);
    QCOMPARE(axis.R(1e6), 1.0);
    QCOMPARE(axis.R(0.5), 0.0);

    // Two-sided: zero stands at the split point.
    o.Min = QStringLiteral("-100");
    layOut(axis, o);
    // The negative side's share of all decades. With ends at exactly -100 and 1000 it would be 2 /
    // (2 + 3) = 0.4; it is taken from the axis's own exponents because the widening for arrows,
    // left on here, changes the ends.
    const double split = (axis.logNegHigh - axis.logNegLow)
        / (axis.logNegHigh - axis.logNegLow + axis.logPosHigh - axis.logPosLow);
    QCOMPARE(axis.R(0), split);
    QCOMPARE(axis.R(-0.001), split); // below the low decade
    QCOMPARE(axis.R(-1e6), 0.0);
    QCOMPARE(axis.S(-1e6), axis.beforeStart);
    QVERIFY(axis.S(-50).x < axis.S(0).x);
    QVERIFY(axis.S(50).x > axis.S(0).x);
}

void TestAxisScale::inverseMappingBeyondTheEnds()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    o.ExpandScaleForArrows = false;
    RyAxis5 axis;
    layOut(axis, o);
    // The range is 20 units, so this is the page length of one unit; it is taken from the axis's
    // own points and not from the coordinates given to layOut().
    const double pixelsPerUnit = (axis.end.x - axis.start.x) / 20;
    // Ten units past the end of 10 must read as 20, with no clamping. The y of 0 is well off the
    // axis line, so on a horizontal axis only x may count.
    QCOMPARE(axis.L(QPointF(axis.end.x + 10 * pixelsPerUnit, 0)), 20.0);
    QCOMPARE(axis.L(QPointF(axis.start.x - 5 * pixelsPerUnit, 0)), -15.0);

    o.LogScale = true;
    o.Min = QStringLiteral("1");
    o.Max = QStringLiteral("1000");
    layOut(axis, o);
    // A logarithmic scale does not extrapolate: one unit past either end the expected answer is
    // -1.
    QCOMPARE(axis.L(QPointF(axis.end.x + 1, 0)), -1.0);
    QCOMPARE(axis.L(QPointF(axis.start.x - 1, 0)), -1.0);
    // The start is where zero stands (S(0) is start too); just after it the
    // values begin at the lowest decade.
    QCOMPARE(axis.L(axis.start.toQPointF()), 0.0);
    QVERIFY(qAbs(axis.L(QPointF(axis.start.x + 1e-9, 0)) - 1) < 1e-6);
}

void TestAxisScale::zeroLengthAxis()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    RyAxis5 axis;
    axis.Initialise(o); // no layout: every point is (0, 0)
    QCOMPARE(axis.S(3), RyPoint(0, 0));
    // An axis without length gives no value for a point. Dividing by the length would yield an
    // infinity or a NaN, so the undefined number is expected.
    QCOMPARE(axis.L(QPointF(5, 5)), UndefinedNumber);
    o.LogScale = true;
    axis.Initialise(o);
    QCOMPARE(axis.L(QPointF(0, 0)), UndefinedNumber);
}

// Linear, broken and logarithmic scales are each laid out both horizontally and vertically.
void TestAxisScale::mappingRoundTrip_data()
{
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<bool>("log");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("linear") << "-7.5"
                            << "12" << false << false << false;
    QTest::newRow("linear vertical") << "-3pi"
                                     << "2pi" << false << false << true;
    QTest::newRow("broken") << "50"
                            << "60" << false << true << false;
    QTest::newRow("broken negative, vertical") << "-60"
                                               << "-50" << false << true << true;
    QTest::newRow("two-sided log") << "-100"
                                   << "1000" << true << false << false;
    QTest::newRow("one-sided log, vertical") << "0.5"
                                             << "20000" << true << false << true;
}

void TestAxisScale::mappingRoundTrip()
{
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    QFETCH(bool, log);
    QFETCH(bool, broken);
    QFETCH(bool, vertical);

    RyOptionAxis5 o = axisOptions(minText, maxText);
    o.LogScale = log;
    RyAxis5 axis;
    // The vertical layout runs upward from y 380 to y 20, so values grow as y falls.
    if (vertical)
        axis.Initialise(RyPoint(400, 380), RyPoint(400, 20), &m_page->painter, o, m_page->rects);
    else
        layOut(axis, o);
    // Makes sure that the row really tests the kind of axis it names before its values are
    // compared.
    QCOMPARE(axis.broken, broken);
    QCOMPARE(axis.options.Vertical, vertical);

    // Values across the range, the negative side of a logarithmic scale
    // from its lowest decade on.
    QVector<double> values;
    for (int i = 0; i <= 40; ++i) {
        const double v = axis.min + (axis.max - axis.min) * i / 40;
        // Values nearer to zero than the lowest decade share the position of zero and cannot be
        // read back. With an exponent of 0 on both sides, everything between -1 and 1 is left out.
        if (log && std::abs(v) < std::pow(10.0, v < 0 ? axis.logNegLow : axis.logPosLow))
            continue;
        values << v;
    }
    // Up to 41 values are collected; more than half must remain, so that the skipping cannot empty
    // the test unnoticed.
    QVERIFY(values.size() > 20);
    for (double v : qAsConst(values)) {
        const double back = axis.L(axis.S(v).toQPointF());
        // The tolerance is relative for large values and an absolute 1e-9 for those below 1, where
        // a relative one would shrink to nothing near zero.
        QVERIFY2(std::abs(back - v) <= 1e-9 * std::max(1.0, std::abs(v)),
            qPrintable(QStringLiteral("%1 gives %2").arg(v, 0, 'g', 17).arg(back, 0, 'g', 17)));
    }
}

void TestAxisScale::snapping_data()
{
    QTest::addColumn<QString>("minor");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("snapped");
    // The grid here is the minor step divided by n, 1 / 2 = 0.5. 0.26 is 0.52 of that and rounds
    // up to one part; 0.24 is 0.48 and rounds down to none.
    QTest::newRow("0.26 to halves") << "1" << 0.26 << 2 << 0.5;
    QTest::newRow("0.24 to halves") << "1" << 0.24 << 2 << 0.0;
    // -0.25 is exactly minus half a part, and it goes to -0.5, not to 0.
    QTest::newRow("half away from zero") << "1" << -0.25 << 2 << -0.5;
    QTest::newRow("n 0 leaves x") << "1" << 0.26 << 0 << 0.26;
    QTest::newRow("negative n leaves x") << "1" << 0.26 << -3 << 0.26;
    // 1.0 is about 1.27 steps of pi/4, so it snaps to a single step.
    QTest::newRow("pi steps") << "pi/4" << 1.0 << 1 << RyPi / 4;
    QTest::newRow("step 0 leaves x") << "0" << 0.26 << 1 << 0.26;
    QTest::newRow("step beyond the doubles leaves x") << "1/0" << 0.26 << 1 << 0.26;
}

void TestAxisScale::snapping()
{
    QFETCH(QString, minor);
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, snapped);
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    // A major step "0" too, so that a minor step of 0 is not replaced by it.
    o.AutoMajor = o.AutoMinor = false;
    o.Major = QStringLiteral("0");
    o.Minor = minor;
    RyAxis5 axis;
    axis.Initialise(o);
    QCOMPARE(axis.ToGrid(x, n), snapped);
    // Increment divides by n, so it is asked only for positive counts.
    if (n > 0)
        QCOMPARE(axis.Increment(n), axis.minorStep / n);
}

void TestAxisScale::assignmentLeavesEquationsAndGridValues()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-3"), QStringLiteral("8"));
    // The title gives the source a title rect to lose; without it the null check on the target
    // would prove nothing.
    o.NotateMid = QStringLiteral("time");
    RyAxis5 source;
    layOut(source, o);
    QVERIFY(!source.midTitleRect.isNull());

    RyAxis5 target;
    // Marker values unlike anything the source is likely to hold, so that an assignment that
    // overwrote them would show.
    target.minGridValue = 123;
    target.maxGridValue = 456;
    target = source;
    QCOMPARE(target.minGridValue, 123.0);
    QCOMPARE(target.maxGridValue, 456.0);
    // The title rect and the equations belong to the source's own layout. The target starts
    // without them, and the source must still have its equation after the assignment.
    QVERIFY(target.midTitleRect.isNull());
    QVERIFY(target.numberEquation.Empty());
    QVERIFY(!source.numberEquation.Empty());
    // Everything the mapping needs comes across.
    for (double v : { -3.5, 0.0, 2.25, 8.5, 100.0 })
        QCOMPARE(target.S(v), source.S(v));
    QCOMPARE(target.majorText, source.majorText);
    QCOMPARE(target.thickness, source.thickness);
    QCOMPARE(target.labelHeight, source.labelHeight);

    // A copy is made the same way.
    const RyAxis5 copy(source);
    QCOMPARE(copy.S(2.25), source.S(2.25));
    // The grid values are not taken from the source; in a new copy they start at 0.
    QCOMPARE(copy.minGridValue, 0.0);
}

// Supplies main(). The moc output is included after it because the class with Q_OBJECT is declared
// in this source file, not in a header, and the generated code needs to see the class.
QTEST_MAIN(TestAxisScale)
#include "tst_axisscale.moc"
