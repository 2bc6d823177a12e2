/*
 * Checks how the axis, grid, plane and space option records are written to QSettings and read
 * back. Every test starts from an emptied store. The tests then either store a single value
 * outside its limits, read an empty group to see the defaults, or write a changed record and read
 * it into another one. The plane and space records pass their own group name on to the records
 * inside them with a suffix such as "-x" or "-Grid", so one call reads or writes several groups.
 * Members that are not read back are set equal, or compared with their initial values, separately.
 */
#include "core/Fonts.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyOptionPlaneGrid1.h"
#include "plot/RyOptionSpace3D.h"

#include "OptionRecordSamples.h"
#include "RyTestSupport.h"

#include <QtTest>

RY_ALSO_DECIMAL_COMMA

// The settings groups of the graph defaults.
static const QString PlaneGroup = QStringLiteral("RyG-Axes");
// Neither name is the start of the other, which valueRead() relies on to tell the two records
// apart by prefix.
static const QString SpaceGroup = QStringLiteral("RyG-Space");

// QtTest runs initTestCase() once at the start and init() before each test function, and for a
// test with a table before each of its rows.
class TestOptionSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void valuesReadAreLimited_data();
    void valuesReadAreLimited();
    void axisFromEmptyGroup();
    void spaceAxisKeepsItsPlacement();
    void axisRoundTrip();
    void gridFromEmptyGroup();
    void gridRoundTrip();
    void planeRoundTrip();
    void planeFromEmptyGroup();
    void spaceRoundTrip();
};

void TestOptionSettings::initTestCase()
{
    // The tests clear the default QSettings store, so it has to be set up first. If this fails,
    // QtTest runs none of the test functions and init() clears nothing.
    QVERIFY(ryUseProgramSettings());
}

void TestOptionSettings::init()
{
    // Without this a value stored by one row or test would be read by the next, and the tests on
    // empty groups would not find them empty.
    QSettings settings;
    settings.clear();
    settings.sync();
}

// One table over the four records, each read through the plane or space
// options of the graph defaults, so the groups of the embedded records are
// checked as well.
void TestOptionSettings::valuesReadAreLimited_data()
{
    // Each row stores one value under group and key and names the value the record must hold after
    // reading. A number beyond a limit comes back as that limit.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("read");
    QTest::newRow("x AxisType 9") << PlaneGroup + "-x"
                                  << "AxisType" << QVariant(9) << QVariant(6);
    QTest::newRow("y AxisType -1") << PlaneGroup + "-y"
                                   << "AxisType" << QVariant(-1) << QVariant(0);
    QTest::newRow("s AxisPipSize 45") << PlaneGroup + "-s"
                                      << "AxisPipSize" << QVariant(45) << QVariant(30);
    // A number stored as text is not taken as the number: "2.5" lies within the limits and still
    // reads as 0.0.
    QTest::newRow("ArrowRatio text 2.5") << PlaneGroup + "-x"
                                         << "ArrowRatio" << QVariant(QStringLiteral("2.5")) << QVariant(0.0);
    QTest::newRow("ArrowRatio 9") << PlaneGroup + "-x"
                                  << "ArrowRatio" << QVariant(9) << QVariant(5.0);
    QTest::newRow("ArrowType 21") << PlaneGroup + "-x"
                                  << "ArrowType" << QVariant(21) << QVariant(20);
    QTest::newRow("BreakWidth -4") << PlaneGroup + "-x"
                                   << "BreakWidth" << QVariant(-4) << QVariant(0);
    // For a space axis the stored 3 is not kept, although it lies within the 0 to 6 that the plane
    // rows above show. It comes out as 7.
    QTest::newRow("space z AxisType 3") << SpaceGroup + "-z"
                                        << "AxisType" << QVariant(3) << QVariant(7);
    QTest::newRow("PolarRays 100") << PlaneGroup + "-Grid"
                                   << "PolarRays" << QVariant(100) << QVariant(72);
    QTest::newRow("MinorDot -3") << SpaceGroup + "-Grid"
                                 << "MinorDot" << QVariant(-3) << QVariant(0);
    QTest::newRow("MajorDotSize 20") << PlaneGroup + "-Grid"
                                     << "MajorDotSize" << QVariant(20) << QVariant(15);
    QTest::newRow("ShowOriginStyle 7") << PlaneGroup << "ShowOriginStyle" << QVariant(7) << QVariant(4);
    QTest::newRow("KeyZoomRatio 0.5") << PlaneGroup << "KeyZoomRatio" << QVariant(0.5) << QVariant(1.01);
    QTest::newRow("AngleSystem -1") << PlaneGroup << "AngleSystem" << QVariant(-1) << QVariant(0);
    QTest::newRow("AngleSystem 3") << PlaneGroup << "AngleSystem" << QVariant(3) << QVariant(2);
    QTest::newRow("xScaleMeasurement 0")
        << PlaneGroup << "xScaleMeasurement" << QVariant(0.0) << QVariant(1e-12);
    // The text "nan" ends at the same smallest value as 0 does, so the scale stays a positive
    // number in both cases.
    QTest::newRow("xScaleMeasurement nan")
        << PlaneGroup << "xScaleMeasurement" << QVariant(QStringLiteral("nan")) << QVariant(1e-12);
    QTest::newRow("shadingOpacity 5") << SpaceGroup << "shadingOpacity" << QVariant(5) << QVariant(10);
    // 300 does not fit into the eight bits of the member. Narrowed before it was limited, it would
    // turn into 300 - 256 = 44 and not 255.
    QTest::newRow("shadingOpacity 300") << SpaceGroup << "shadingOpacity" << QVariant(300) << QVariant(255);
    QTest::newRow("space KeyZoomRatio 11") << SpaceGroup << "KeyZoomRatio" << QVariant(11) << QVariant(10.0);
    QTest::newRow("space ScaleRestriction 5")
        << SpaceGroup << "ScaleRestriction" << QVariant(5) << QVariant(2);
}

// The member a key of the table lands in.
static QVariant valueRead(
    const RyOptionPlane5& plane, const RyOptionSpace3D& space, const QString& group, const QString& key)
{
    // The prefix picks the record and the suffix the record inside it. A group without a suffix
    // falls through to the last two branches, for the members of the space or plane record itself.
    const bool inSpace = group.startsWith(SpaceGroup);
    if (group.endsWith(QLatin1String("-Grid"))) {
        const RyOptionPlaneGrid1& grid = inSpace ? space.gridOptions : plane.gridOptions;
        if (key == QLatin1String("PolarRays"))
            return grid.PolarRays;
        if (key == QLatin1String("MinorDot"))
            return grid.MinorDot;
        if (key == QLatin1String("MajorDotSize"))
            return grid.MajorDotSize;
    } else if (group.contains(QRegularExpression(QStringLiteral("-[xysz]$")))) {
        // The pattern asks for a dash before the last letter. "RyG-Axes" also ends in s but has no
        // dash there, so it is not mistaken for the group of the s axis.
        const QChar axis = group.back();
        // Only the x and y axes are looked up in both records. The s axis is taken from the plane
        // and the z axis from the space whatever the prefix says.
        const RyOptionAxis5& o = axis == 'x' ? (inSpace ? space.xAxisOptions : plane.xAxisOptions)
            : axis == 'y'                    ? (inSpace ? space.yAxisOptions : plane.yAxisOptions)
            : axis == 's'                    ? plane.sAxisOptions
                                             : space.zAxisOptions;
        if (key == QLatin1String("AxisType"))
            return o.AxisType;
        if (key == QLatin1String("AxisPipSize"))
            return o.AxisPipSize;
        if (key == QLatin1String("ArrowRatio"))
            return o.ArrowRatio;
        if (key == QLatin1String("ArrowType"))
            return o.ArrowType;
        if (key == QLatin1String("BreakWidth"))
            return o.BreakWidth;
    } else if (inSpace) {
        if (key == QLatin1String("shadingOpacity"))
            return int(space.shadingOpacity);
        if (key == QLatin1String("KeyZoomRatio"))
            return space.KeyZoomRatio;
        if (key == QLatin1String("ScaleRestriction"))
            return space.ScaleRestriction;
    } else {
        if (key == QLatin1String("ShowOriginStyle"))
            return plane.ShowOriginStyle;
        if (key == QLatin1String("KeyZoomRatio"))
            return plane.KeyZoomRatio;
        if (key == QLatin1String("AngleSystem"))
            return plane.AngleSystem;
        if (key == QLatin1String("xScaleMeasurement"))
            return plane.xScaleMeasurement;
    }
    // Reached when no branch knows the key. The invalid variant makes the calling test fail, so a
    // new row in the table needs its key added above.
    return QVariant();
}

void TestOptionSettings::valuesReadAreLimited()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);
    {
        // The block ends the settings object, and the group opened on it, before the records are
        // read.
        QSettings settings;
        settings.beginGroup(group);
        settings.setValue(key, stored);
    }
    RyOptionPlane5 plane;
    // Both records are initialised before reading because some keys default to the value the
    // member already has. Only one of them finds the stored value. The other reads empty groups.
    plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
    plane.readSettings(PlaneGroup);
    RyOptionSpace3D space;
    space.Initialise(PT_SPACE, QStringLiteral("Space"));
    space.readSettings(SpaceGroup);
    const QVariant value = valueRead(plane, space, group, key);
    // Checked first, so that a key unknown to valueRead() is reported by name and not as a wrong
    // value.
    QVERIFY2(value.isValid(), qPrintable(key));
    QCOMPARE(value, read);
}

void TestOptionSettings::axisFromEmptyGroup()
{
    RyOptionAxis5 o;
    o.Initialise(QStringLiteral("Plane-y"), false);
    // These three are moved away from their initial values, so that the checks below can tell a
    // member that was kept from one that was set again.
    o.Max = QStringLiteral("7");
    o.ArrowRatio = 3.0;
    o.ShowNegativeArrow = false;
    o.readSettings(PlaneGroup + "-y");

    // The tick flag, the font and the pens are expected at fixed defaults, in contrast to the
    // members further down that keep what they held.
    QCOMPARE(o.ShowTickAtZero, true);
    QCOMPARE(o.NotateEndFont, RyDefaultFont());
    QVERIFY(!o.NotateEndFont.italic());
    for (const RyPen* pen : { &o.AxisPen, &o.MinorTickPen, &o.MajorTickPen })
        QCOMPARE(*pen, samplePen(Qt::black, Qt::SolidLine, 0.5));
    // Keys that default to the current value keep it.
    QCOMPARE(o.NotateEnd, QStringLiteral("y"));
    QCOMPARE(o.NotateEndAlt, QStringLiteral("Im(z)"));
    QCOMPARE(o.Max, QStringLiteral("7"));
    // The test never sets Min, so this is the value from Initialise(), while Max above keeps the 7
    // given to it before reading.
    QCOMPARE(o.Min, QStringLiteral("-10"));
    QCOMPARE(o.ArrowSize, 10);
    QCOMPARE(o.ArrowType, 1);
    QCOMPARE(o.ArrowRatio, 3.0);
    QCOMPARE(o.ShowNegativeArrow, false);
    QCOMPARE(o.AxisType, 0);
    // Reading stores nothing.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestOptionSettings::spaceAxisKeepsItsPlacement()
{
    RyOptionAxis5 o;
    // The second argument is true for a space axis and false for the plane axes in the other
    // tests.
    o.Initialise(QStringLiteral("Space-z"), true);
    {
        QSettings settings;
        // A path of group, slash and key names the same entry as beginGroup() followed by the bare
        // key.
        settings.setValue(SpaceGroup + "-z/AxisType", 2);
    }
    o.readSettings(SpaceGroup + "-z");
    // The stored 2 is passed over. The axis holds 8 after reading.
    QCOMPARE(o.AxisType, 8);
    // The 3D flags read like any other key.
    QCOMPARE(o.ShowTickAtZero, true);
    QCOMPARE(o.AllowBreakScale, true);

    o.writeSettings(SpaceGroup + "-z");
    // Writing replaces the stored 2 by the 8 the record holds, so the entry agrees with the axis
    // from then on.
    QCOMPARE(QSettings().value(SpaceGroup + "-z/AxisType").toInt(), 8);
}

void TestOptionSettings::axisRoundTrip()
{
    const RyOptionAxis5 written = changedAxis();
    written.writeSettings(PlaneGroup + "-x");
    {
        QSettings settings;
        settings.beginGroup(PlaneGroup + "-x");
        // Counts the keys relative to the open group. A key added to or dropped from
        // writeSettings() shows here even if reading would hide it, and the number has to be
        // changed with it.
        QCOMPARE(settings.allKeys().size(), 50);
    }

    RyOptionAxis5 read;
    read.Initialise(QStringLiteral("Plane-x"), false);
    // The members that are not read back are copied from the initialised record, which must happen
    // before it reads the settings. A reading that touched one of them would then make the two
    // differ.
    RyOptionAxis5 expected = written;
    // Never read back; ReverseDirection, the colours and the run-time
    // members are not in the settings.
    expected.LabelTickLocation = read.LabelTickLocation;
    expected.ReverseDirection = read.ReverseDirection;
    expected.NotateMidColor = read.NotateMidColor;
    expected.ScaleColor = read.ScaleColor;
    expected.NotateEndColor = read.NotateEndColor;
    read.readSettings(PlaneGroup + "-x");
    QCOMPARE(read, expected);
}

void TestOptionSettings::gridFromEmptyGroup()
{
    RyOptionPlaneGrid1 o;
    o.Initialise(QStringLiteral("Plane-Grid"));
    // Initialise leaves the z pens as constructed.
    QCOMPARE(o.zGridMajorPen, RyPen());
    QCOMPARE(o.zGridMinorPen, RyPen());
    QCOMPARE(o.zGridMajorPen.widthF(), 1.0);
    // Initialise() and reading an empty group do not give the same grid. This colour is red here
    // and light grey after reading, and the dot size of 6 becomes 3.
    QCOMPARE(o.MinorDotColor, QColor(255, 0, 0));
    QCOMPARE(o.MajorDotSize, 6);
    QCOMPARE(o.xGridMajorPen, samplePen(QColor(150, 150, 150), Qt::SolidLine, 0.5));
    QCOMPARE(o.yGridMinorPen, samplePen(QColor(200, 200, 200), Qt::SolidLine, 0.5));

    // An initialised grid and a changed one must end up alike, which shows that these grid
    // defaults do not depend on what the record held before.
    RyOptionPlaneGrid1 changed = changedGrid();
    for (RyOptionPlaneGrid1* grid : { &o, &changed }) {
        grid->readSettings(PlaneGroup + "-Grid");
        QCOMPARE(grid->zGridMajorPen, samplePen(QColor(150, 150, 150), Qt::SolidLine, 0.5));
        QCOMPARE(grid->zGridMinorPen, samplePen(QColor(200, 200, 200), Qt::SolidLine, 0.5));
        QCOMPARE(grid->MinorDotColor, QColor(200, 200, 200));
        QCOMPARE(grid->MajorDotSize, 3);
        QVERIFY(grid->ShowGrid && grid->showGridxy && !grid->showGridyz && !grid->showGridxz);
        QVERIFY(!grid->ShowGridDots && !grid->UsePolarGrid);
        QCOMPARE(grid->PolarRays, 24);
        QCOMPARE(grid->MinorDot, 2);
        QCOMPARE(grid->MajorDot, 1);
        QCOMPARE(grid->MinorDotSize, 3);
        QCOMPARE(grid->MajorDotColor, QColor(150, 150, 150));
    }
}

void TestOptionSettings::gridRoundTrip()
{
    const RyOptionPlaneGrid1 written = changedGrid();
    written.writeSettings(SpaceGroup + "-Grid");
    // No Initialise() is needed, and no member is exempted from the comparison: what the grid
    // compares is all stored and read back.
    RyOptionPlaneGrid1 read;
    read.readSettings(SpaceGroup + "-Grid");
    QCOMPARE(read, written);
}

void TestOptionSettings::planeRoundTrip()
{
    const RyOptionPlane5 written = changedPlane();
    // If both scales were equal, a mix-up of the x and y keys would go unnoticed.
    QVERIFY(written.xScaleMeasurement != written.yScaleMeasurement);
    written.writeSettings(PlaneGroup);
    {
        QSettings settings;
        // The records inside the plane are looked up in groups beside its own, named with a
        // suffix, and not in groups nested below it.
        QCOMPARE(settings.value(PlaneGroup + "-x/NotateEnd").toString(), written.xAxisOptions.NotateEnd);
        QCOMPARE(settings.value(PlaneGroup + "-y/NotateEnd").toString(), QStringLiteral("v"));
        QCOMPARE(settings.value(PlaneGroup + "-s/Max").toString(), QStringLiteral("100"));
        QCOMPARE(settings.value(PlaneGroup + "-Grid/PolarRays").toInt(), 36);
        settings.beginGroup(PlaneGroup);
        // childKeys() counts only the keys directly in the plane's own group, so the axes and the
        // grid do not add to the 17.
        QCOMPARE(settings.childKeys().size(), 17);
    }

    RyOptionPlane5 read;
    read.Initialise(PT_PLANE, QStringLiteral("Plane"));
    // Both sides get the same 2, so the comparison fails if reading sets this member to anything
    // else.
    read.SizeFactor = 2;
    RyOptionPlane5 expected = written;
    expected.SizeFactor = 2;
    for (RyOptionAxis5* axis : { &expected.xAxisOptions, &expected.yAxisOptions, &expected.sAxisOptions }) {
        // The changed axes differ here from what is read, since these members are not read back.
        // They are set to the values that an initialised axis has.
        axis->LabelTickLocation = true;
        axis->ReverseDirection = false;
        axis->NotateMidColor = axis->ScaleColor = axis->NotateEndColor = QColor(Qt::black);
    }
    read.readSettings(PlaneGroup);
    QCOMPARE(read, expected);
    // Repeats one member as a plain number, so the test does not rest on the sample record alone.
    QCOMPARE(read.yScaleMeasurement, 2540.0);
}

void TestOptionSettings::planeFromEmptyGroup()
{
    // Starting from the changed record shows that the defaults replace what was there: the y scale
    // goes in as 2540 and comes out as 1000.
    RyOptionPlane5 o = changedPlane();
    o.readSettings(PlaneGroup);
    QCOMPARE(o.ShowOriginStyle, 1);
    QCOMPARE(o.ShowOriginRadius, 5);
    QCOMPARE(o.ShowOriginPen, samplePen(Qt::black, Qt::SolidLine, 0.5));
    QCOMPARE(o.TriGraph_GridPen, samplePen(Qt::black, Qt::SolidLine, 0.5));
    QCOMPARE(o.StandardGap, 5);
    QCOMPARE(o.AngleSystem, 0);
    QCOMPARE(o.ScaleRestriction, 0);
    QCOMPARE(o.xScaleMeasurement, 1000.0);
    QCOMPARE(o.yScaleMeasurement, 1000.0);
    QVERIFY(!o.RectBias && !o.FillBackground && !o.UseSupplementaryAxis);
    QCOMPARE(o.KeyZoomRatio, 1.33);
    QCOMPARE(o.BackgroundColor, QColor(Qt::white));
    QCOMPARE(o.TriGraph_A, QStringLiteral("A"));
    QCOMPARE(o.TriGraph_C, QStringLiteral("C"));
    // The empty groups of the records inside the plane are read by the same call, so the grid gets
    // its defaults too.
    QCOMPARE(o.gridOptions.MajorDotSize, 3);
}

void TestOptionSettings::spaceRoundTrip()
{
    const RyOptionSpace3D written = changedSpace();
    written.writeSettings(SpaceGroup);
    QCOMPARE(QSettings().value(SpaceGroup + "-z/NotateEnd").toString(), written.zAxisOptions.NotateEnd);

    RyOptionSpace3D read;
    read.Initialise(PT_SPACE, QStringLiteral("Space"));
    // Copied after Initialise() and before reading, to have something to hold the members against
    // that reading must leave alone.
    const RyOptionSpace3D initialised = read;
    read.readSettings(SpaceGroup);
    // Checked member by member and not as a whole, because the view and the resolution of the
    // written record do not come back.
    QCOMPARE(read.useShading, false);
    QCOMPARE(read.shadingOpacity, quint8(200));
    QCOMPARE(read.ScaleRestriction, 1);
    QCOMPARE(read.KeyZoomRatio, 2.0);
    QCOMPARE(read.FillBackground, true);
    QCOMPARE(read.BackgroundColor, QColor(0, 0, 40));
    QCOMPARE(read.gridOptions, written.gridOptions);
    QCOMPARE(read.zAxisOptions.Max, written.zAxisOptions.Max);
    // The placement of the z axis after a full round trip is the same 7 that the table expects for
    // a stored 3.
    QCOMPARE(read.zAxisOptions.AxisType, 7);
    QCOMPARE(read.xAxisOptions.Max, QStringLiteral("3"));
    // Neither the view nor the resolution is in the settings.
    QCOMPARE(read.surfaceResolution, initialised.surfaceResolution);
    QCOMPARE(read.viewRight, initialised.viewRight);
    QCOMPARE(read.viewDown, initialised.viewDown);
    QCOMPARE(read.viewDepth, initialised.viewDepth);
    QCOMPARE(read.screenScale, initialised.screenScale);
    QCOMPARE(read.centre, initialised.centre);
}

QTEST_MAIN(TestOptionSettings)
#include "tst_optionsettings.moc"
