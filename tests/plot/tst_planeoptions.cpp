/*
 * Fills plane option records, calls one initialiser, preset, setter or copy on them, and compares
 * the fields afterwards with expected values. Many tests start from changedPlane(), an altered
 * record, so a field that was reset can be told from one that was left alone. Table-driven tests
 * take plain integers and cast them to the enum, which lets them try values that are no known
 * type, unit or scheme. Axis ends are held as texts, so ranges are compared as strings. The colour
 * scheme tests also run on the record of the 3D space, which must follow the same rules.
 */
#include "plot/RyOptionPlane5.h"
#include "plot/RyPlane5.h"

#include "OptionRecordSamples.h"
#include "RyTestSupport.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

class TestPlaneOptions : public QObject
{
    Q_OBJECT
private slots:
    void functionPlaneDefaults();
    void planeTypes_data();
    void planeTypes();
    void miniInitKeepsTheUsersLook();
    void presets_data();
    void presets();
    void trigPresetInGradsIsTheFunctionPreset();
    void setPlaneWritesTexts();
    void setPlaneAutoWritesOnlyAutomaticEnds();
    void colorSchemes_data();
    void colorSchemes();
    void unknownColorSchemeChangesNothing();
    void copiesAreWhole();
};

void TestPlaneOptions::functionPlaneDefaults()
{
    // The record is altered before Initialise runs, so a field the call forgets keeps its altered
    // value and fails here. A freshly constructed record could hide that.
    RyOptionPlane5 o = changedPlane();
    o.SizeFactor = 3;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    QCOMPARE(o.xAxisOptions.AxisType, 1);
    QCOMPARE(o.yAxisOptions.AxisType, 2);
    QCOMPARE(o.sAxisOptions.AxisType, 0);
    QCOMPARE(o.xAxisOptions.NotateEnd, QStringLiteral("x"));
    QCOMPARE(o.yAxisOptions.NotateEnd, QStringLiteral("y"));
    QCOMPARE(o.sAxisOptions.NotateEnd, QStringLiteral("x"));
    QVERIFY(!o.xAxisOptions.In3D);
    QCOMPARE(o.ShowOriginStyle, 1);
    QCOMPARE(o.ShowOriginRadius, 5);
    QCOMPARE(o.ShowOriginPen, RyPen());
    QCOMPARE(o.StandardGap, 5);
    // The field is an int while AS_DEGREES is an enumerator; the cast gives QCOMPARE two values of
    // one type.
    QCOMPARE(o.AngleSystem, int(AS_DEGREES));
    QCOMPARE(o.ScaleRestriction, 0);
    QCOMPARE(o.xScaleMeasurement, 1000.0);
    QCOMPARE(o.yScaleMeasurement, 1000.0);
    QVERIFY(!o.RectBias);
    QCOMPARE(o.KeyZoomRatio, 1.33);
    QVERIFY(!o.FillBackground);
    QCOMPARE(o.BackgroundColor, QColor(Qt::white));
    QVERIFY(!o.UseSupplementaryAxis);
    QCOMPARE(o.TriGraph_A, QStringLiteral("A"));
    QCOMPARE(o.TriGraph_B, QStringLiteral("B"));
    QCOMPARE(o.TriGraph_C, QStringLiteral("C"));
    QCOMPARE(o.SizeFactor, 1.0);
    // The grid's factory values; the triangular grid pen is left alone.
    RyOptionPlaneGrid1 grid = changedGrid();
    // The expected grid comes from the grid's own Initialise and not from listed values. The
    // comparison therefore covers the whole grid record, but a changed grid default moves both
    // sides and is not noticed here.
    grid.Initialise(QString());
    QCOMPARE(o.gridOptions, grid);
    QCOMPARE(o.TriGraph_GridPen, changedPlane().TriGraph_GridPen);
}

void TestPlaneOptions::planeTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("initialising");
    QTest::addColumn<QStringList>("xRange");
    QTest::addColumn<QStringList>("yRange");
    // One flag stands for four fields, AutoMin and AutoMax of x and y. A type that made just some
    // ends automatic would need more columns.
    QTest::addColumn<bool>("automaticEnds");
    QTest::addColumn<QList<int>>("placements"); // x, y, supplementary
    QTest::addColumn<QString>("sMin");
    QTest::addColumn<bool>("supplementary");
    const QStringList ten { "-10", "10" };
    QTest::newRow("0") << 0 << true << ten << ten << false << QList<int> { 1, 2, 0 } << "-10" << false;
    QTest::newRow("1") << 1 << true << ten << ten << false << QList<int> { 1, 0, 0 } << "-10" << false;
    QTest::newRow("2") << 2 << true << ten << ten << false << QList<int> { 1, 0, 0 } << "-10" << false;
    // Automatic ends still get starting texts. The 0.5 is expected as a plain literal and not
    // through ryLocalised, so the stored text must have a decimal point.
    QTest::newRow("3") << 3 << true << QStringList { "-4", "4" } << QStringList { "0", "0.5" } << true
                       << QList<int> { 1, 2, 0 } << "-10" << false;
    QTest::newRow("4") << 4 << true << QStringList { "0", "10" } << QStringList { "0", "10" } << true
                       << QList<int> { 1, 2, 0 } << "-10" << false;
    // Type 5 is the one that turns the supplementary axis on: y and the supplementary axis get
    // placements 3 and 4, and the supplementary range starts at 0 where the other rows have -10.
    QTest::newRow("5") << 5 << true << QStringList { "0", "10" } << QStringList { "0", "10" } << false
                       << QList<int> { 1, 3, 4 } << "0" << true;
    QTest::newRow("6, the space") << 6 << true << ten << ten << false << QList<int> { 1, 0, 0 } << "-10"
                                  << false;
    // A number that is no listed type must still leave a usable record: the -10 to 10 ranges with
    // placements 1, 0, 0, as for types 1, 2 and 6.
    QTest::newRow("99") << 99 << true << ten << ten << false << QList<int> { 1, 0, 0 } << "-10" << false;
    QTest::newRow("mini 0") << 0 << false << ten << ten << false << QList<int> { 1, 2, 0 } << "-10" << false;
    // MiniInit leaves the ranges of type 3 as the axis reset made them.
    QTest::newRow("mini 3") << 3 << false << ten << ten << false << QList<int> { 1, 0, 0 } << "-10" << false;
    QTest::newRow("mini 4") << 4 << false << QStringList { "0", "10" } << QStringList { "0", "10" } << true
                            << QList<int> { 1, 2, 0 } << "-10" << false;
    QTest::newRow("mini 5") << 5 << false << QStringList { "0", "10" } << QStringList { "0", "10" } << false
                            << QList<int> { 1, 3, 4 } << "0" << true;
}

void TestPlaneOptions::planeTypes()
{
    QFETCH(int, type);
    QFETCH(bool, initialising);
    QFETCH(QStringList, xRange);
    QFETCH(QStringList, yRange);
    QFETCH(bool, automaticEnds);
    QFETCH(QList<int>, placements);
    QFETCH(QString, sMin);
    QFETCH(bool, supplementary);
    RyOptionPlane5 o;
    if (initialising) {
        o.Initialise(RyPlaneType(type), QStringLiteral("Plane"));
    } else {
        // MiniInit leaves part of the record as it was, so a full Initialise goes first to give
        // those fields known values. Otherwise a row could depend on what the constructor left.
        o.Initialise(PT_UNPLACED_1, QStringLiteral("Plane"));
        o.MiniInit(RyPlaneType(type), QStringLiteral("Plane"));
    }
    const RyOptionAxis5& x = o.xAxisOptions;
    const RyOptionAxis5& y = o.yAxisOptions;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE((QStringList { x.Min, x.Max }), xRange);
    QCOMPARE((QStringList { y.Min, y.Max }), yRange);
    for (bool automatic : { x.AutoMin, x.AutoMax, y.AutoMin, y.AutoMax })
        QCOMPARE(automatic, automaticEnds);
    QCOMPARE((QList<int> { x.AxisType, y.AxisType, o.sAxisOptions.AxisType }), placements);
    QCOMPARE(o.sAxisOptions.Min, sMin);
    QCOMPARE(o.UseSupplementaryAxis, supplementary);
}

// Sorts the fields of an altered record into those MiniInit resets and those it keeps. A field
// added to the record belongs in one of the two groups.
void TestPlaneOptions::miniInitKeepsTheUsersLook()
{
    RyOptionPlane5 o = changedPlane();
    o.SizeFactor = 2;
    o.MiniInit(PT_PLANE, QStringLiteral("Plane"));
    // A second call stands for the state before MiniInit, so changedPlane() has to return equal
    // records each time.
    const RyOptionPlane5 before = changedPlane();
    // Reset.
    QCOMPARE(o.ShowOriginPen, RyPen());
    QCOMPARE(o.StandardGap, 5);
    QCOMPARE(o.ScaleRestriction, 0);
    QCOMPARE(o.xScaleMeasurement, 1000.0);
    QCOMPARE(o.yScaleMeasurement, 1000.0);
    QCOMPARE(o.SizeFactor, 1.0);
    // An axis is reset in part: its range and pen go back to the defaults here, while NotateEnd
    // and ArrowSize are expected to survive below. Replacing the whole axis record in MiniInit
    // would fail the second group.
    QCOMPARE(o.xAxisOptions.Max, QStringLiteral("10"));
    QCOMPARE(o.xAxisOptions.AxisPen.widthF(), 0.5);
    QCOMPARE(o.gridOptions.MinorDotColor, QColor(255, 0, 0));
    // Kept.
    QCOMPARE(o.ShowOriginStyle, before.ShowOriginStyle);
    QCOMPARE(o.ShowOriginRadius, before.ShowOriginRadius);
    QCOMPARE(o.AngleSystem, before.AngleSystem);
    QCOMPARE(o.RectBias, before.RectBias);
    QCOMPARE(o.KeyZoomRatio, before.KeyZoomRatio);
    QCOMPARE(o.FillBackground, before.FillBackground);
    QCOMPARE(o.BackgroundColor, before.BackgroundColor);
    QCOMPARE(o.TriGraph_GridPen, before.TriGraph_GridPen);
    QCOMPARE(o.TriGraph_B, before.TriGraph_B);
    QCOMPARE(o.xAxisOptions.NotateEnd, before.xAxisOptions.NotateEnd);
    QCOMPARE(o.xAxisOptions.ArrowSize, before.xAxisOptions.ArrowSize);
}

void TestPlaneOptions::presets_data()
{
    QTest::addColumn<QString>("preset");
    // The unit is an input as well as an expectation: it is set before the preset runs and must be
    // unchanged after it. 0 is degrees, 1 radians and 2 grads; 7 is none of them.
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QStringList>("xRange");
    QTest::addColumn<QStringList>("yRange");
    QTest::addColumn<bool>("angleCues");
    QTest::addColumn<int>("restriction");
    const QStringList ten { "-10", "10" };
    QTest::newRow("function") << "function" << 0 << ten << ten << false << 0;
    QTest::newRow("polar") << "polar" << 1 << ten << ten << false << 1;
    QTest::newRow("trig, degrees") << "trig" << 0 << QStringList { "0", "360" } << QStringList { "-1", "1" }
                                   << true << 0;
    QTest::newRow("trig, radians") << "trig" << 1 << QStringList { "0", "2pi" } << QStringList { "-1", "1" }
                                   << true << 0;
    // StandardTrig has ranges of its own for degrees and radians. With grads or an unknown unit it
    // falls back to -10 to 10 without angle cues, the same result as the function row.
    QTest::newRow("trig, grads") << "trig" << 2 << ten << ten << false << 0;
    QTest::newRow("trig, unknown unit") << "trig" << 7 << ten << ten << false << 0;
}

void TestPlaneOptions::presets()
{
    QFETCH(QString, preset);
    QFETCH(int, angleSystem);
    QFETCH(QStringList, xRange);
    QFETCH(QStringList, yRange);
    QFETCH(bool, angleCues);
    QFETCH(int, restriction);
    RyOptionPlane5 o = changedPlane();
    o.AngleSystem = angleSystem;
    // No row expects 2, so both outcomes, 0 for function and trig and 1 for polar, prove that the
    // preset wrote the field.
    o.ScaleRestriction = 2;
    // Text other than "function" and "polar" ends in the trig branch, so a new preset name in the
    // table needs a branch here.
    if (preset == QLatin1String("function"))
        o.StandardFunction();
    else if (preset == QLatin1String("polar"))
        o.StandardPolar();
    else
        o.StandardTrig();
    QCOMPARE((QStringList { o.xAxisOptions.Min, o.xAxisOptions.Max }), xRange);
    QCOMPARE((QStringList { o.yAxisOptions.Min, o.yAxisOptions.Max }), yRange);
    QCOMPARE(o.xAxisOptions.DetectAngleCues, angleCues);
    QCOMPARE(o.ScaleRestriction, restriction);
    QCOMPARE(o.AngleSystem, angleSystem);
    QCOMPARE(o.xAxisOptions.AxisType, 1);
    QCOMPARE(o.yAxisOptions.AxisType, 2);
}

void TestPlaneOptions::trigPresetInGradsIsTheFunctionPreset()
{
    RyOptionPlane5 trig = changedPlane();
    trig.AngleSystem = AS_GRADS;
    // Copied before either preset runs, so both records start equal and a difference afterwards
    // can only come from the presets.
    RyOptionPlane5 function = trig;
    trig.StandardTrig();
    function.StandardFunction();
    QCOMPARE(trig, function);
    // Rules out that the two records agree because neither preset did anything. changedPlane()
    // already has grads, as copiesAreWhole shows, so setting the unit above cannot cause this
    // difference.
    QVERIFY(trig != changedPlane());
}

void TestPlaneOptions::setPlaneWritesTexts()
{
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    // All three axes get labels, to show that SetPlane clears those of x and y but leaves the
    // supplementary axis alone.
    o.xAxisOptions.CategoryLabels = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    o.yAxisOptions.CategoryLabels = QStringList { QStringLiteral("c") };
    o.sAxisOptions.CategoryLabels = QStringList { QStringLiteral("d") };
    // The numeric form turns each end into text. 0.0000001 is too small to be shown and must come
    // out as "0", not in exponent form.
    o.SetPlane(-1.5, 2, 0, 0.0000001);
    // The fraction goes through ryLocalised because the decimal sign in the written text depends
    // on the locale; whole numbers read the same in both.
    QCOMPARE(o.xAxisOptions.Min, ryLocalised(QStringLiteral("-1.5")));
    QCOMPARE(o.xAxisOptions.Max, QStringLiteral("2"));
    QCOMPARE(o.yAxisOptions.Min, QStringLiteral("0"));
    QCOMPARE(o.yAxisOptions.Max, QStringLiteral("0"));
    QVERIFY(o.xAxisOptions.CategoryLabels.isEmpty());
    QVERIFY(o.yAxisOptions.CategoryLabels.isEmpty());
    QCOMPARE(o.sAxisOptions.CategoryLabels.size(), 1);

    // The first call emptied the x labels, so they are filled again; otherwise the last check
    // would pass without the text form clearing anything.
    o.xAxisOptions.CategoryLabels = QStringList { QStringLiteral("a") };
    // The text form stores its arguments as given: "-1/2" is not worked out to -0.5, and "1,5"
    // keeps its comma whatever the locale's decimal sign is.
    o.SetPlane(QStringLiteral("-pi"), QStringLiteral("pi"), QStringLiteral("-1/2"), QStringLiteral("1,5"));
    QCOMPARE(o.xAxisOptions.Min, QStringLiteral("-pi"));
    QCOMPARE(o.xAxisOptions.Max, QStringLiteral("pi"));
    QCOMPARE(o.yAxisOptions.Min, QStringLiteral("-1/2"));
    QCOMPARE(o.yAxisOptions.Max, QStringLiteral("1,5"));
    QVERIFY(o.xAxisOptions.CategoryLabels.isEmpty());
}

void TestPlaneOptions::setPlaneAutoWritesOnlyAutomaticEnds()
{
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    // Each axis has one fixed and one automatic end, on opposite sides, so mixing up minimum and
    // maximum or x and y shows in the results.
    o.xAxisOptions.AutoMin = false;
    o.xAxisOptions.AutoMax = true;
    o.yAxisOptions.AutoMin = true;
    o.yAxisOptions.AutoMax = false;
    o.yAxisOptions.CategoryLabels = QStringList { QStringLiteral("kept") };
    // -3 and 8 are meant for the fixed ends and must be dropped: x.Min stays "-10" and y.Max stays
    // "10". Only 3.25 and -0.5 are written.
    o.SetPlaneAuto(-3, 3.25, -0.5, 8);
    QCOMPARE(o.xAxisOptions.Min, QStringLiteral("-10"));
    QCOMPARE(o.xAxisOptions.Max, ryLocalised(QStringLiteral("3.25")));
    QCOMPARE(o.yAxisOptions.Min, ryLocalised(QStringLiteral("-0.5")));
    QCOMPARE(o.yAxisOptions.Max, QStringLiteral("10"));
    // Unlike SetPlane, the automatic form keeps the category labels.
    QCOMPARE(o.yAxisOptions.CategoryLabels.size(), 1);
}

void TestPlaneOptions::colorSchemes_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("axes");
    QTest::addColumn<QColor>("majorGrid");
    QTest::addColumn<QColor>("minorGrid");
    QTest::newRow("0") << 0 << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(100, 100, 255)
                       << QColor(200, 200, 255);
    QTest::newRow("1") << 1 << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(175, 175, 175)
                       << QColor(200, 200, 200);
    QTest::newRow("2") << 2 << QColor(250, 250, 200) << QColor(0, 0, 0) << QColor(61, 180, 110)
                       << QColor(61, 180, 110);
    // On black the greys swap roles: major lines are the lighter at 200 and minor ones 175, where
    // scheme 1 on white has major 175 and minor 200.
    QTest::newRow("3") << 3 << QColor(0, 0, 0) << QColor(255, 255, 255) << QColor(200, 200, 200)
                       << QColor(175, 175, 175);
}

void TestPlaneOptions::colorSchemes()
{
    QFETCH(int, scheme);
    QFETCH(QColor, background);
    QFETCH(QColor, axes);
    QFETCH(QColor, majorGrid);
    QFETCH(QColor, minorGrid);
    const RyOptionPlane5 before = changedPlane();

    RyOptionPlane5 plane = before;
    plane.SetColorScheme(RyColorScheme(scheme));
    QCOMPARE(plane.BackgroundColor, background);
    QVERIFY(plane.FillBackground);
    // Copies of the x pens: width and style stay, the colour changes.
    RyPen major = before.gridOptions.xGridMajorPen;
    major.setColor(majorGrid);
    RyPen minor = before.gridOptions.xGridMinorPen;
    minor.setColor(minorGrid);
    // One recoloured x pen is the expectation for the axis and tick pens of all three axes and for
    // the origin pen, so the widths and styles the other pens had before are lost.
    RyPen axesPen = before.xAxisOptions.AxisPen;
    axesPen.setColor(axes);
    QCOMPARE(plane.gridOptions.xGridMajorPen, major);
    QCOMPARE(plane.gridOptions.yGridMajorPen, major);
    QCOMPARE(plane.gridOptions.xGridMinorPen, minor);
    QCOMPARE(plane.gridOptions.yGridMinorPen, minor);
    QCOMPARE(plane.gridOptions.MajorDotColor, majorGrid);
    QCOMPARE(plane.gridOptions.MinorDotColor, minorGrid);
    // The z grid pens are no part of a plane's scheme and must come through unchanged, as must the
    // triangular grid pen further down.
    QCOMPARE(plane.gridOptions.zGridMajorPen, before.gridOptions.zGridMajorPen);
    QCOMPARE(plane.gridOptions.zGridMinorPen, before.gridOptions.zGridMinorPen);
    // Looping over pointers reads the axes inside the record without copying them.
    for (const RyOptionAxis5* axis : { &plane.xAxisOptions, &plane.yAxisOptions, &plane.sAxisOptions }) {
        QCOMPARE(axis->AxisPen, axesPen);
        QCOMPARE(axis->MinorTickPen, axesPen);
        QCOMPARE(axis->MajorTickPen, axesPen);
    }
    QCOMPARE(plane.ShowOriginPen, axesPen);
    QCOMPARE(plane.TriGraph_GridPen, before.TriGraph_GridPen);

    // The space takes the same colours, with no origin pen.
    const RyOptionSpace3D spaceBefore = changedSpace();
    RyOptionSpace3D space = spaceBefore;
    space.SetColorScheme(RyColorScheme(scheme));
    QCOMPARE(space.BackgroundColor, background);
    QVERIFY(space.FillBackground);
    RyPen spaceAxes = spaceBefore.xAxisOptions.AxisPen;
    spaceAxes.setColor(axes);
    for (const RyOptionAxis5* axis : { &space.xAxisOptions, &space.yAxisOptions, &space.zAxisOptions })
        QCOMPARE(axis->MajorTickPen, spaceAxes);
    // The expected pen was built from the plane's sample, so this check relies on changedSpace()
    // and changedPlane() having minor x grid pens of equal width and style.
    QCOMPARE(space.gridOptions.yGridMinorPen, minor);
    QCOMPARE(space.gridOptions.MajorDotColor, majorGrid);
    QCOMPARE(space.gridOptions.zGridMinorPen, spaceBefore.gridOptions.zGridMinorPen);
}

void TestPlaneOptions::unknownColorSchemeChangesNothing()
{
    // The known schemes are 0 to 3, so -1 and 4 are the nearest values outside and 1000 is one far
    // away.
    for (int scheme : { -1, 4, 1000 }) {
        RyOptionPlane5 plane = changedPlane();
        plane.SetColorScheme(RyColorScheme(scheme));
        // Comparing whole records means that FillBackground must stay as it was too: the scheme
        // number has to be recognised before anything is written.
        QCOMPARE(plane, changedPlane());
        RyOptionSpace3D space = changedSpace();
        space.SetColorScheme(RyColorScheme(scheme));
        QCOMPARE(space, changedSpace());
    }
}

void TestPlaneOptions::copiesAreWhole()
{
    RyOptionPlane5 source = changedPlane();
    source.SizeFactor = 3;
    RyOptionPlane5 target;
    // Assignment and copy construction are separate operations, so each gets its own whole-record
    // comparison.
    target = source;
    QCOMPARE(target, source);
    const RyOptionPlane5 copy(source);
    QCOMPARE(copy, source);

    // The plane keeps its own copy of the options.
    RyPlane5 plane;
    plane.options = source;
    QCOMPARE(plane.options.AngleSystem, int(AS_GRADS));
    // AngleSystem() must answer from the options just assigned, although the plane's Initialise
    // was never called. It returns the enumerator, while the field above is an int.
    QCOMPARE(plane.AngleSystem(), AS_GRADS);
}

// The class with Q_OBJECT is defined in a source file, so the generated moc code is included after
// it; without that include the class has no meta-object and does not link.
QTEST_MAIN(TestPlaneOptions)
#include "tst_planeoptions.moc"
