/*
 * Checks the option record of a plot axis: what its full and partial resets leave behind, how the
 * texts of its range ends turn into numbers, which ranges it keeps, and what copying and placement
 * do to it. Tables of rows feed the tests whose outcome depends on the angle unit, the group name
 * or the axis type; the others check one record directly. Each test builds its own records, so the
 * tests share no state and may run in any order or alone. Where a reset or a copy is under test,
 * fields are first moved away from the expected result, so that a field left untouched shows up.
 */
#include "core/Fonts.h"
#include "core/NumberText.h"
#include "plot/RyAxis5.h"
#include "plot/RyOptionAxis5.h"

#include "OptionRecordSamples.h"
#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>

// Lets the angle system travel through a QVariant, which the "angles" column of numericEnds_data()
// and the matching QFETCH rely on. It has to stand at global scope, outside the class.
Q_DECLARE_METATYPE(RyAngleSystem)

RY_ALSO_DECIMAL_COMMA

class TestAxisOptions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the tests as private slots and pairs a table with its test by name: the slot
    // called like the test plus _data runs first and fills the rows. Rename both together, or
    // QFETCH finds no columns.
    void initialiseTitles_data();
    void initialiseTitles();
    void initialiseFactoryValues();
    void initialiseIn3D();
    void miniInitKeepsTheUsersLook();
    void numericEnds_data();
    void numericEnds();
    void rangesInThePageUnit_data();
    void rangesInThePageUnit();
    void rangesToTheDoublesEnd_data();
    void rangesToTheDoublesEnd();
    void categoryEnds();
    void shallowCopyCarriesOnlyRangeAndSteps();
    void assignmentKeepsPlacementAndValues();
    void placementFlags_data();
    void placementFlags();
};

// The titles follow from the final letter of the group name alone: y and z have their own, and
// whatever else ends the name, or an empty name, falls back to those of x.
void TestAxisOptions::initialiseTitles_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("in3D");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("alternative");
    QTest::newRow("-x") << "RyG-Axes-x" << false << "x"
                        << "Re(z)";
    QTest::newRow("-y") << "RyG-Axes-y" << false << "y"
                        << "Im(z)";
    // A final s is neither y nor z, so the x titles are expected.
    QTest::newRow("-s") << "RyG-Axes-s" << false << "x"
                        << "Re(z)";
    // z is the one letter here without an alternative title.
    QTest::newRow("-z in 3D") << "RyG-Space-z" << true << "z"
                              << "";
    QTest::newRow("-y in 3D") << "RyG-Space-y" << true << "y"
                              << "Im(z)";
    QTest::newRow("empty group") << "" << false << "x"
                                 << "Re(z)";
    // The last letter decides, case and all.
    QTest::newRow("-Y") << "Plane-Y" << false << "x"
                        << "Re(z)";
}

void TestAxisOptions::initialiseTitles()
{
    QFETCH(QString, group);
    QFETCH(bool, in3D);
    QFETCH(QString, title);
    QFETCH(QString, alternative);
    RyOptionAxis5 o = changedAxis();
    // Set to true so that the check for false below proves Initialise() clears it.
    o.UseNotateEndAlt = true;
    o.Initialise(group, in3D);
    QCOMPARE(o.NotateEnd, title);
    QCOMPARE(o.NotateEndAlt, alternative);
    QVERIFY(o.NotateMid.isEmpty());
    QCOMPARE(o.UseNotateEndAlt, false);
    QCOMPARE(o.In3D, in3D);
}

void TestAxisOptions::initialiseFactoryValues()
{
    RyOptionAxis5 o = changedAxis();
    // These three differ from the factory values 1.0, false and true checked near the end, so only
    // a real reset passes.
    o.SizeFactor = 3;
    o.ScaleAbsolute = true;
    o.IncludeZero = false;
    o.CategoryLabels = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    o.Initialise(QStringLiteral("Plane-x"), false);

    QCOMPARE(o.Max, QStringLiteral("10"));
    QCOMPARE(o.Min, QStringLiteral("-10"));
    QCOMPARE(o.Major, QStringLiteral("2"));
    QCOMPARE(o.Minor, QStringLiteral("1"));
    // The ends are fixed while the steps are automatic; the step texts "2" and "1" are filled in
    // all the same.
    QVERIFY(!o.AutoMax && !o.AutoMin && o.AutoMajor && o.AutoMinor);
    QVERIFY(!o.NotateEndEqn && !o.NotateMidEqn);
    QVERIFY(o.ShowNegativeArrow && o.ShowPositiveArrow && o.ExpandScaleForArrows && o.AllowBreakScale);
    QVERIFY(!o.LargeGrid && !o.ReverseDirection && !o.restrictGraphToGrid);
    QCOMPARE(o.BreakType, 1);
    QCOMPARE(o.BreakWidth, 5);
    QCOMPARE(o.BreakHeight, 5);
    QCOMPARE(o.TickStyle, 0);
    QCOMPARE(o.AxisPipSize, 5);
    QCOMPARE(o.ArrowType, 1);
    QCOMPARE(o.ArrowSize, 10);
    QCOMPARE(o.ArrowRatio, 2.0);
    QCOMPARE(o.StandardGap, 5);
    QCOMPARE(o.ScaleGap, 5);
    QVERIFY(!o.LogScale && o.ShowAxis && o.ShowTicks && o.ShowScale);
    for (const RyPen* pen : { &o.AxisPen, &o.MinorTickPen, &o.MajorTickPen }) {
        QCOMPARE(pen->widthF(), 0.75);
        QCOMPARE(pen->style(), Qt::SolidLine);
        QCOMPARE(pen->color(), QColor(Qt::black));
    }
    QVERIFY(!o.BlankUnderScale && !o.ShowZero && o.RotateNotations && o.RotateScale);
    QCOMPARE(o.AxisType, 0);
    QVERIFY(o.LabelTickLocation && !o.ShowTickAtZero && !o.DetectAngleCues);
    QVERIFY(!o.ShowAsTime && !o.Use24HourTime && !o.ShowSeconds);
    QCOMPARE(o.NotateMidFont, RyDefaultFont());
    QCOMPARE(o.ScaleFont, RyDefaultFont());
    // The end title's font departs from the default in being italic and 12 points, so it is
    // compared by its parts; the other two fonts must equal the default as a whole.
    QCOMPARE(o.NotateEndFont.family(), RyDefaultFont().family());
    QCOMPARE(o.NotateEndFont.pointSize(), 12);
    QVERIFY(o.NotateEndFont.italic());
    for (const QColor& colour : { o.NotateMidColor, o.ScaleColor, o.NotateEndColor })
        QCOMPARE(colour, QColor(Qt::black));
    QCOMPARE(o.SizeFactor, 1.0);
    QVERIFY(!o.ScaleAbsolute && o.IncludeZero);
    // The category lists are not the factory's business.
    QCOMPARE(o.CategoryLabels.size(), 2);
}

void TestAxisOptions::initialiseIn3D()
{
    RyOptionAxis5 o;
    o.Initialise(QStringLiteral("Space-z"), true);
    // In 3D the same call picks another axis type and hides the negative arrow, ticks and scale,
    // which the 2D factory values show.
    QCOMPARE(o.AxisType, 8);
    QVERIFY(!o.ShowNegativeArrow);
    QVERIFY(!o.ShowTicks);
    QVERIFY(!o.ShowScale);
    QVERIFY(!o.AllowBreakScale);
    QVERIFY(!o.ShowTickAtZero);
    // The rest as in 2D.
    QVERIFY(o.ShowPositiveArrow && o.ShowAxis && o.ExpandScaleForArrows);
    QCOMPARE(o.Max, QStringLiteral("10"));
}

void TestAxisOptions::miniInitKeepsTheUsersLook()
{
    RyOptionAxis5 o = changedAxis();
    // The record is made to look like a 3D one first. MiniInit() must still set the type to 0 and
    // turn ticks and scale on, unlike Initialise() in 3D, while In3D itself survives.
    o.In3D = true;
    o.AxisType = 8;
    o.SizeFactor = 2;
    o.MiniInit(QStringLiteral("Space-z"));

    // Reset: fonts, colours, range and steps, ticks, pens, scale flags.
    QCOMPARE(o.NotateMidFont, RyDefaultFont());
    QVERIFY(o.NotateEndFont.italic());
    QCOMPARE(o.Max, QStringLiteral("10"));
    QCOMPARE(o.Min, QStringLiteral("-10"));
    QCOMPARE(o.Major, QStringLiteral("2"));
    QCOMPARE(o.Minor, QStringLiteral("1"));
    QVERIFY(!o.AutoMax && !o.AutoMin && o.AutoMajor && o.AutoMinor);
    QCOMPARE(o.TickStyle, 0);
    QCOMPARE(o.AxisPipSize, 5);
    QVERIFY(!o.LogScale && o.ShowAxis && o.ShowTicks && o.ShowScale && !o.BlankUnderScale);
    QVERIFY(!o.DetectAngleCues);
    // Compared as whole pens with samples made with 0.5, not the width of 0.75 that Initialise()
    // gives: the two resets do not leave the same pens.
    for (const RyPen* pen : { &o.AxisPen, &o.MinorTickPen, &o.MajorTickPen })
        QCOMPARE(*pen, samplePen(Qt::black, Qt::SolidLine, 0.5));
    QCOMPARE(o.AxisType, 0);
    QCOMPARE(o.SizeFactor, 1.0);

    // Kept: titles, arrowheads, breaks, gaps and the rest.
    const RyOptionAxis5 before = changedAxis();
    // The group name passed to MiniInit() does not touch the titles, whereas Initialise() derives
    // them from it.
    QCOMPARE(o.NotateEnd, before.NotateEnd);
    QCOMPARE(o.NotateMid, before.NotateMid);
    QCOMPARE(o.ShowNegativeArrow, before.ShowNegativeArrow);
    QCOMPARE(o.ArrowSize, before.ArrowSize);
    QCOMPARE(o.ArrowRatio, before.ArrowRatio);
    QCOMPARE(o.BreakWidth, before.BreakWidth);
    QCOMPARE(o.ScaleGap, before.ScaleGap);
    QCOMPARE(o.ShowAsTime, before.ShowAsTime);
    QCOMPARE(o.restrictGraphToGrid, before.restrictGraphToGrid);
    QCOMPARE(o.In3D, true);
}

void TestAxisOptions::numericEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RyAngleSystem>("angles");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "10" << AS_RADIANS << 10.0;
    QTest::newRow("pi/2") << "pi/2" << AS_RADIANS << 1.5707963267948966;
    // pi is a plain number, so the page's unit plays no part; only the trigonometric functions
    // depend on it.
    QTest::newRow("pi/2 on a page in degrees") << "pi/2" << AS_DEGREES << 1.5707963267948966;
    QTest::newRow("2pi on a page in grads") << "2pi" << AS_GRADS << 6.283185307179586;
    // A comma is read as a decimal sign only while ryDecimalComma() says so; otherwise the text is
    // no number, so the expected value is chosen at run time.
    QTest::newRow("decimal comma") << "1,5" << AS_RADIANS << (ryDecimalComma() ? 1.5 : UndefinedNumber);
    QTest::newRow("decimal point") << "-2.25" << AS_RADIANS << -2.25;
    // Read as 2 times e, about 5.43656, not as the start of a power of ten.
    QTest::newRow("2e") << "2e" << AS_RADIANS << 2 * 2.718281828459045;
    QTest::newRow("acos(-1) in radians") << "acos(-1)" << AS_RADIANS << 3.141592653589793;
    // Inverse functions answer in the page's unit: half a turn is pi in radians and 180 in
    // degrees.
    QTest::newRow("acos(-1) in degrees") << "acos(-1)" << AS_DEGREES << 180.0;
    // asin(1) is a quarter turn, 100 grads, and the leading 4 multiplies it to 400.
    QTest::newRow("4asin(1) in grads") << "4asin(1)" << AS_GRADS << 400.0;
    QTest::newRow("tan(90) in degrees") << "tan(90)" << AS_DEGREES << UndefinedNumber;
    QTest::newRow("degree mark") << "360`" << AS_RADIANS << UndefinedNumber;
    QTest::newRow("empty") << "" << AS_RADIANS << UndefinedNumber;
    QTest::newRow("no number") << "ten" << AS_RADIANS << UndefinedNumber;
}

void TestAxisOptions::numericEnds()
{
    QFETCH(QString, text);
    QFETCH(RyAngleSystem, angles);
    QFETCH(double, value);
    RyOptionAxis5 o;
    // Both ends get the same text, because each getter evaluates its own end without regard to the
    // other.
    o.Max = text;
    o.Min = text;
    // The program's ten-digit units per radian: right to the ninth place.
    const auto near = [value](double read) {
        // The tolerance is relative: for 180 a result may be off by 1.8e-7. UndefinedNumber is a
        // marker, not a measurement, so it must match exactly.
        return value == UndefinedNumber ? read == value : std::abs(read - value) <= 1e-9 * std::abs(value);
    };
    // Seventeen significant digits are enough to tell any two doubles apart, so a failure message
    // shows the exact deviation.
    QVERIFY2(near(o.GetMax(angles)), qPrintable(QString::number(o.GetMax(angles), 'g', 17)));
    QVERIFY2(near(o.GetMin(angles)), qPrintable(QString::number(o.GetMin(angles), 'g', 17)));
}

// A range is judged in the angle unit of the page whose axis it is; where
// that is not known (a record being read) it is kept when it makes a range
// on a page of some unit.
void TestAxisOptions::rangesInThePageUnit_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<bool>("unknownPage");
    QTest::newRow("0 to acos(-1)") << "0"
                                   << "acos(-1)" << true << true << true;
    // asin(1) is about 1.57 in radians, below 2, but 90 in degrees, above it. One fitting unit is
    // enough when the page is unknown.
    QTest::newRow("asin(1) to 2: backwards in degrees") << "asin(1)"
                                                        << "2" << true << false << true;
    // In degrees sin(30) is 0.5, giving 2 to 50. In radians it is about -0.988, giving 2 to -98.8,
    // which runs backwards.
    QTest::newRow("2 to 100sin(30): backwards in radians") << "2"
                                                           << "100sin(30)" << false << true << true;
    // No angle has a sine of 2, so the upper end has no value whatever the unit.
    QTest::newRow("0 to asin(2): none in any unit") << "0"
                                                    << "asin(2)" << false << false << false;
    QTest::newRow("pi to 2pi: numbers in every unit") << "pi"
                                                      << "2pi" << true << true << true;
}

void TestAxisOptions::rangesInThePageUnit()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, radians);
    QFETCH(bool, degrees);
    QFETCH(bool, unknownPage);
    QCOMPARE(IsOrderedAxisRange(min, max, AS_RADIANS), radians);
    QCOMPARE(IsOrderedAxisRange(min, max, AS_DEGREES), degrees);
    // An empty optional stands for a page whose unit is not known.
    QCOMPARE(IsOrderedAxisRange(min, max, std::nullopt), unknownPage);
    RyOptionAxis5 o;
    o.Min = min;
    o.Max = max;
    o.KeepReadableRange();
    // A record read keeps the range it holds, or puts back what draws.
    QCOMPARE(o.Min == min && o.Max == max, unknownPage);
    // This must hold for rejected rows too: the range put back has to be an ordered one itself.
    QVERIFY(IsOrderedAxisRange(o.Min, o.Max, std::nullopt));
}

// An axis draws a range whose limits lie within 10^308 of 0 and at most
// 10^308 apart: its ends snapped to the minor step and widened for the
// arrows, and its width, stay within the doubles. A record read with a
// range beyond puts back the factory range; narrow ranges, down to the
// least subnormal, are kept.
void TestAxisOptions::rangesToTheDoublesEnd_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("-10 to 10^308") << "-10"
                                   << "10^308" << true;
    QTest::newRow("-10^308 to 0") << "-10^308"
                                  << "0" << true;
    // Exactly 10^308 wide, so the limit itself still counts as drawable.
    QTest::newRow("-5*10^307 to 5*10^307") << "-5*10^307"
                                           << "5*10^307" << true;
    QTest::newRow("9*10^307 to 10^308") << "9*10^307"
                                        << "10^308" << true;
    // About twice the least subnormal double, so the upper end is still distinct from 0.
    QTest::newRow("0 to 10^(-323)") << "0"
                                    << "10^(-323)" << true;
    // Both ends are allowed, but their distance of 2*10^308 exceeds the largest double, about
    // 1.797*10^308.
    QTest::newRow("-10^308 to 10^308: 2*10^308 wide") << "-10^308"
                                                      << "10^308" << false;
    // The width of 1.2*10^308 still fits a double but passes the limit of 10^308.
    QTest::newRow("-6*10^307 to 6*10^307") << "-6*10^307"
                                           << "6*10^307" << false;
    QTest::newRow("0 to 1.5*10^308") << "0"
                                     << "1.5*10^308" << false;
    // Only 0.7*10^308 wide: it is refused because its lower end lies beyond 10^308 from 0.
    QTest::newRow("-1.7*10^308 to -10^308") << "-1.7*10^308"
                                            << "-10^308" << false;
}

void TestAxisOptions::rangesToTheDoublesEnd()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, drawn);
    // Every row is ordered, so a refusal below comes from size alone and not from ends the wrong
    // way round.
    QVERIFY(IsOrderedAxisRange(min, max, AS_RADIANS));
    QCOMPARE(IsDrawableAxisRange(min, max, AS_RADIANS), drawn);
    QCOMPARE(IsDrawableAxisRange(min, max, std::nullopt), drawn);
    RyOptionAxis5 o;
    o.Min = min;
    o.Max = max;
    o.KeepReadableRange();
    // Both ends are replaced together, even when just one of them is out of bounds.
    QCOMPARE(o.Min, drawn ? min : QStringLiteral("-10"));
    QCOMPARE(o.Max, drawn ? max : QStringLiteral("10"));
}

void TestAxisOptions::categoryEnds()
{
    RyOptionAxis5 o;
    o.Initialise(QStringLiteral("Plane-x"), false);
    QStringList labels { QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue") };
    QList<double> values { 4, 5, 6 };
    o.SetLabels(labels, values);
    // With labels present the axis runs from 0 to their number, here 3; neither the values 4, 5, 6
    // nor the angle unit matters.
    QCOMPARE(o.GetMax(AS_DEGREES), 3.0);
    QCOMPARE(o.GetMin(AS_DEGREES), 0.0);
    QCOMPARE(o.CategoryValues, values);

    // Only the labels change and three values remain, yet Max becomes 1: the labels are what is
    // counted.
    o.CategoryLabels = QStringList { QStringLiteral("only") };
    QCOMPARE(o.GetMax(AS_DEGREES), 1.0);
    QCOMPARE(o.GetMin(AS_DEGREES), 0.0);

    // One empty label: Max is evaluated, Min is still 0.
    o.CategoryLabels = QStringList { QString() };
    // The 10 comes from the factory text of Max; the factory Min of "-10" is not used.
    QCOMPARE(o.GetMax(AS_DEGREES), 10.0);
    QCOMPARE(o.GetMin(AS_DEGREES), 0.0);
}

void TestAxisOptions::shallowCopyCarriesOnlyRangeAndSteps()
{
    const RyOptionAxis5 source = changedAxis();
    RyOptionAxis5 target;
    target.Initialise(QStringLiteral("Plane-y"), false);
    // The expected record is the target before the copy plus the four texts, so the comparison
    // also catches a copied field that should have stayed.
    RyOptionAxis5 expected = target;
    expected.Min = source.Min;
    expected.Max = source.Max;
    expected.Major = source.Major;
    expected.Minor = source.Minor;
    target.shallowCopy(source);
    QCOMPARE(target, expected);
    QCOMPARE(target.AutoMax, false); // the automatic flags stay
}

void TestAxisOptions::assignmentKeepsPlacementAndValues()
{
    RyOptionAxis5 source = changedAxis();
    source.SizeFactor = 4;
    source.In3D = true;
    source.CategoryLabels = QStringList { QStringLiteral("a") };
    source.CategoryValues = { 1.0 };
    source.SetAxisTypeFlags(); // type 3: vertical, flipped

    RyOptionAxis5 target;
    target.Initialise(QStringLiteral("Plane-x"), false);
    // Type 1 gives the target flags that differ from the source's, so the checks after the
    // assignment can tell kept flags from copied ones.
    target.AxisType = 1;
    target.SetAxisTypeFlags();
    target.CategoryValues = { 7.0, 8.0 };
    target = source;
    // The records compare equal although their placement flags and category values differ, so
    // equality does not cover those fields and they are checked singly below.
    QCOMPARE(target, source);
    QCOMPARE(target.Vertical, false);
    QCOMPARE(target.FlipNormal, false);
    QCOMPARE(target.EndNotationAlign, int(Qt::AlignTop | Qt::AlignLeft));
    QCOMPARE(target.CategoryValues, (QList<double> { 7.0, 8.0 }));

    // An axis copies the whole record with itself.
    RyAxis5 axis;
    axis.options = source;
    RyAxis5 copy(axis);
    QCOMPARE(copy.options, source);
}

// The alignments are sums of Qt's flags: left 1, right 2, centred across 4, top 32, bottom 64,
// centred down 128. So 33 is top left, 68 is bottom centre and 132 is the centre both ways.
void TestAxisOptions::placementFlags_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("midSide");
    QTest::addColumn<bool>("scaleSide");
    QTest::addColumn<int>("endAlign");
    QTest::addColumn<int>("scaleAlign");
    QTest::addColumn<int>("midAlign");
    QTest::addColumn<bool>("flip");
    // -1: the alignment stays as it was (99 before the call).
    QTest::newRow("1") << 1 << false << true << true << 33 << 36 << 34 << false;
    QTest::newRow("2") << 2 << true << false << false << 68 << 36 << 36 << true;
    QTest::newRow("3") << 3 << true << false << false << 66 << 36 << 34 << true;
    QTest::newRow("4") << 4 << true << true << true << 65 << 36 << 33 << false;
    QTest::newRow("8") << 8 << true << false << false << 132 << 36 << 132 << true;
    // Types without a placement of their own still set the four booleans, to the same values as
    // type 1; just the alignments are left alone.
    QTest::newRow("0") << 0 << false << true << true << -1 << -1 << -1 << false;
    QTest::newRow("7") << 7 << false << true << true << -1 << -1 << -1 << false;
    QTest::newRow("-5") << -5 << false << true << true << -1 << -1 << -1 << false;
}

void TestAxisOptions::placementFlags()
{
    QFETCH(int, type);
    QFETCH(bool, vertical);
    QFETCH(bool, midSide);
    QFETCH(bool, scaleSide);
    QFETCH(int, endAlign);
    QFETCH(int, scaleAlign);
    QFETCH(int, midAlign);
    QFETCH(bool, flip);
    RyOptionAxis5 o;
    // These start as the opposite of what the row expects, so SetAxisTypeFlags() has to write
    // them.
    o.Vertical = !vertical;
    o.MidNotationSide = !midSide;
    o.ScaleSide = !scaleSide;
    // Starts true, so the rows expecting false show that it is cleared, for unknown types as well.
    o.FlipNormal = true;
    o.EndNotationAlign = o.ScaleAlign = o.MidNotationAlign = 99;
    o.AxisType = type;
    o.SetAxisTypeFlags();
    QCOMPARE(o.Vertical, vertical);
    QCOMPARE(o.MidNotationSide, midSide);
    QCOMPARE(o.ScaleSide, scaleSide);
    // A negative entry means untouched, so the 99 from before the call must still be there.
    QCOMPARE(o.EndNotationAlign, endAlign < 0 ? 99 : endAlign);
    QCOMPARE(o.ScaleAlign, scaleAlign < 0 ? 99 : scaleAlign);
    QCOMPARE(o.MidNotationAlign, midAlign < 0 ? 99 : midAlign);
    QCOMPARE(o.FlipNormal, flip);
}

// Runs the tests under a QCoreApplication, without a window system. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestAxisOptions)
#include "tst_axisoptions.moc"
