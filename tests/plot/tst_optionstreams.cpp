/*
 * Checks that axis, grid, plane and space options come back from a data stream, from old archives
 * and, for the axis range texts, from the settings as a document holds them. The byte builders lay
 * records out by hand, so a writer and a reader that drift together still disagree with them. The
 * version tests read such bytes into a record of known values, then compare it with an expected
 * one: fields the version has from the source, the rest from before the read. Finally
 * recordCases() gathers whole records of each form, which are cut short and damaged place by
 * place. No state is shared between tests.
 */
#include "core/Fonts.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyOptionPlaneGrid1.h"
#include "plot/RyOptionSpace3D.h"

#include "OptionRecordSamples.h"
#include "RyTestSupport.h"

#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <functional>

// The records laid out field by field as documents of each version hold
// them, independently of the records' own writers. A version is written as
// its byte; 128 to 255 stand for the negative versions a damaged document
// may hold.
static bool holds(int version, int first)
{
    // The comparison is made on plain ints, which is what lets a damaged version act as the
    // newest: a stored -1 comes here as 255, and 255 >= 7 holds for each late field. On a signed
    // byte the answer would turn round and the fields would be left out.
    return version >= first;
}

// Writes a pen in the form that goes with the record's version: a bare QPen in version 4 of the
// axis and version 2 of the grid and plane, a RyPen after that. The reader goes by the version
// byte alone, so the wrong form here would put each later field out of step.
static void addPen(RecordBytes& b, const RyPen& pen, bool plain)
{
    if (plain)
        b << pen.qPen();
    else
        b << pen;
}

// The order of these fields is the document format itself, so a field may join at the end under a
// higher version but not move. Below version 4 the record is the version byte alone, and its
// reader has to leave the axis as it was.
static QByteArray axisBytes(const RyOptionAxis5& o, int version)
{
    RecordBytes b;
    // The cast keeps the low byte, so 255 is stored as 0xff, the same byte that -1 gives.
    b << quint8(version);
    if (version < 4)
        return b.bytes();
    b << o.NotateEnd << o.NotateMid << o.NotateEndEqn << o.NotateMidEqn << o.NotateMidFont << o.ScaleFont
      << o.NotateEndFont << o.AutoMin << o.AutoMax << o.Max << o.Min << o.AutoMajor << o.AutoMinor << o.Major
      << o.Minor << o.TickStyle << o.AxisPipSize << o.ShowNegativeArrow << o.ShowPositiveArrow
      << o.ExpandScaleForArrows << o.ArrowSize << o.ArrowRatio << o.ArrowType << o.AllowBreakScale
      << o.BreakType << o.BreakWidth << o.BreakHeight << o.StandardGap << o.ScaleGap << o.LogScale
      << o.ShowAxis << o.ShowTicks << o.ShowScale;
    // Minor ticks come before major ones here, while the grid record puts major before minor. Two
    // pens swapped by mistake would still parse, and show only as wrong colours or widths.
    for (const RyPen* pen : { &o.AxisPen, &o.MinorTickPen, &o.MajorTickPen })
        addPen(b, *pen, version == 4);
    b << o.BlankUnderScale << o.ShowZero << o.RotateNotations << o.RotateScale << o.AxisType
      << o.LabelTickLocation << o.ShowTickAtZero << o.LargeGrid << o.ShowAsTime << o.Use24HourTime
      << o.ShowSeconds << o.DetectAngleCues << o.NotateEndAlt;
    // The two late fields close the record: version 5 stops before both, version 6 takes the first
    // and version 7 both.
    if (holds(version, 6))
        b << o.ReverseDirection;
    if (holds(version, 7))
        b << o.restrictGraphToGrid;
    return b.bytes();
}

// Versions 2 and 3 hold the same fields and differ in the form of their pens; version 4 adds the z
// pens and the three plane switches at the end. Versions 0 and 1 are the version byte alone.
static QByteArray gridBytes(const RyOptionPlaneGrid1& o, int version)
{
    RecordBytes b;
    b << quint8(version);
    if (version < 2)
        return b.bytes();
    b << o.ShowGrid << o.ShowGridDots << o.UsePolarGrid << o.PolarRays;
    for (const RyPen* pen : { &o.xGridMajorPen, &o.xGridMinorPen, &o.yGridMajorPen, &o.yGridMinorPen })
        addPen(b, *pen, version == 2);
    b << o.MinorDot << o.MajorDot << o.MinorDotColor << o.MajorDotColor << o.MinorDotSize << o.MajorDotSize;
    if (holds(version, 4))
        b << o.zGridMajorPen << o.zGridMinorPen << o.showGridxy << o.showGridyz << o.showGridxz;
    return b.bytes();
}

// The tag stands before the version, so a foreign tag ends the record before there is a version to
// look at. Higher versions do not count as the newest here, as they do for the axis and the grid:
// 2 and 3 have fields, while 4 and 255 stop after the version byte.
static QByteArray planeBytes(const RyOptionPlane5& o, int version, const QString& tag = "RyOptionPlane5")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionPlane5"))
        return b.bytes();
    b << quint8(version);
    if (version != 2 && version != 3)
        return b.bytes();
    // The inner records are complete ones with version bytes of their own, in the form written()
    // gives today, even inside a version 2 plane; `version` decides only about the plane's two own
    // pens. They are joined as finished bytes, hence the second RecordBytes for what follows them.
    QByteArray bytes = b.bytes() + written(o.xAxisOptions) + written(o.yAxisOptions) + written(o.sAxisOptions)
        + written(o.gridOptions);
    RecordBytes rest;
    rest << o.ShowOriginStyle << o.ShowOriginRadius;
    addPen(rest, o.ShowOriginPen, version == 2);
    rest << o.StandardGap << o.AngleSystem << o.ScaleRestriction << o.xScaleMeasurement << o.yScaleMeasurement
         << o.RectBias << o.KeyZoomRatio << o.FillBackground << o.BackgroundColor << o.UseSupplementaryAxis;
    addPen(rest, o.TriGraph_GridPen, version == 2);
    rest << o.TriGraph_A << o.TriGraph_B << o.TriGraph_C << QStringLiteral("/RyOptionPlane5/");
    return bytes + rest.bytes();
}

// Only version 0 lacks fields, so 1, 2 and 255 give the same fields behind a different version
// byte. No pen form has to be chosen, as the space holds its pens inside the axis and grid
// records.
static QByteArray spaceBytes(const RyOptionSpace3D& o, int version, const QString& tag = "RyOptionSpace3D")
{
    RecordBytes b;
    b << tag;
    if (tag != QLatin1String("RyOptionSpace3D"))
        return b.bytes();
    b << quint8(version);
    if (version == 0)
        return b.bytes();
    QByteArray bytes = b.bytes() + written(o.xAxisOptions) + written(o.yAxisOptions) + written(o.zAxisOptions)
        + written(o.gridOptions);
    RecordBytes rest;
    // Vectors and points go out component by component, x first, so this layout does not lean on
    // how their types stream themselves.
    rest << o.useShading << o.shadingOpacity << o.surfaceResolution << o.ScaleRestriction << o.KeyZoomRatio
         << o.FillBackground << o.BackgroundColor << o.viewDepth.x << o.viewDepth.y << o.viewDepth.z
         << o.viewRight.x << o.viewRight.y << o.viewRight.z << o.viewDown.x << o.viewDown.y << o.viewDown.z
         << o.screenScale.x << o.screenScale.y << o.centre.x << o.centre.y
         << QStringLiteral("/RyOptionSpace3D/");
    return bytes + rest.bytes();
}

// A reading record whose run-time members all differ from changedAxis().
static RyOptionAxis5 readingAxis()
{
    RyOptionAxis5 o;
    o.Initialise(QStringLiteral("Space-y"), true);
    // These values have to stay different from those of changedAxis(). If one were the same in
    // both, a reader that wrongly replaced it would go unnoticed.
    o.NotateMidColor = QColor(1, 1, 1);
    o.ScaleColor = QColor(2, 2, 2);
    o.NotateEndColor = QColor(3, 3, 3);
    o.SizeFactor = 3;
    o.ScaleAbsolute = true;
    o.UseNotateEndAlt = true;
    o.IncludeZero = false;
    o.CategoryLabels = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    o.CategoryValues = { 1.0, 2.0 };
    return o;
}

// `source`'s stored members with `reader`'s run-time ones.
static RyOptionAxis5 storedInto(const RyOptionAxis5& source, const RyOptionAxis5& reader)
{
    RyOptionAxis5 expected = reader;
    // Starts from the source and lays the reader's run-time members over it, which leaves what a
    // correct read must produce. A new member that is not streamed has to be added here as well.
    // CategoryValues and EndNotationAlign are not put back; axisVersions() compares those two with
    // the earlier state itself.
    RyOptionAxis5 stored = source;
    stored.NotateMidColor = reader.NotateMidColor;
    stored.ScaleColor = reader.ScaleColor;
    stored.NotateEndColor = reader.NotateEndColor;
    stored.SizeFactor = reader.SizeFactor;
    stored.ScaleAbsolute = reader.ScaleAbsolute;
    stored.UseNotateEndAlt = reader.UseNotateEndAlt;
    stored.IncludeZero = reader.IncludeZero;
    stored.In3D = reader.In3D;
    stored.CategoryLabels = reader.CategoryLabels;
    expected = stored;
    return expected;
}

// Qt Test runs each private slot as a test, and a slot named with `_data` runs before its namesake
// to supply the rows that QFETCH takes by column name. A column's type and name must therefore
// match in both. The class has no members, so each test builds its own records and the order of
// the tests does not matter beyond initTestCase().
class TestOptionStreams : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void axisWriterLayout();
    void axisVersions_data();
    void axisVersions();
    void gridVersions_data();
    void gridVersions();
    void gridRaysFromDocuments_data();
    void gridRaysFromDocuments();
    void planeRoundTrip();
    void planeVersions_data();
    void planeVersions();
    void planeVersion2RoundsPens();
    void spaceRoundTrip();
    void spaceVersions_data();
    void spaceVersions();
    void oldAxis_data();
    void oldAxis();
    void oldGrid();
    void oldPlane_data();
    void oldPlane();
    void oldestPlane_data();
    void oldestPlane();
    void truncatedRecordsChangeNothing();
    void damagedRecordsStaySafe();
    void unreadableRangeReadsAsFactory_data();
    void unreadableRangeReadsAsFactory();
};

// Runs once before the other slots; if it fails, Qt Test runs none of them, so no old font is read
// without the settings in place.
void TestOptionStreams::initTestCase()
{
    // The old font reader looks at a conversion factor in the settings.
    QVERIFY(ryUseProgramSettings());
}

// Holds the writer to version 7. A field moved or added in the writer fails here even if its
// reader was changed to match, because axisBytes() has to be changed by hand.
void TestOptionStreams::axisWriterLayout()
{
    const RyOptionAxis5 o = changedAxis();
    QCOMPARE(written(o), axisBytes(o, 7));
    QCOMPARE(written(o).at(0), char(7));
}

// The flags tell how far a version reads: 7 to the end, 6 without restrictGraphToGrid, 5 and 4
// without ReverseDirection too, 3 and 0 nothing. Versions above 7, 255 included, read as 7.
void TestOptionStreams::axisVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("readsFields");
    QTest::addColumn<bool>("readsReverse");
    QTest::addColumn<bool>("readsRestrict");
    QTest::newRow("7") << 7 << true << true << true;
    QTest::newRow("6") << 6 << true << true << false;
    QTest::newRow("5") << 5 << true << false << false;
    QTest::newRow("4, plain pens") << 4 << true << false << false;
    QTest::newRow("9 as 7") << 9 << true << true << true;
    QTest::newRow("-1 as 7") << 255 << true << true << true;
    QTest::newRow("3") << 3 << false << false << false;
    QTest::newRow("0") << 0 << false << false << false;
}

void TestOptionStreams::axisVersions()
{
    QFETCH(int, version);
    QFETCH(bool, readsFields);
    QFETCH(bool, readsReverse);
    QFETCH(bool, readsRestrict);
    RyQuietMessages quiet;
    const RyOptionAxis5 source = changedAxis();
    const QByteArray bytes = axisBytes(source, version);
    RyOptionAxis5 target = readingAxis();
    // The target gets a type and its derived flags before the snapshot is taken. The record brings
    // its own AxisType, and reading it must not derive EndNotationAlign anew, which the comparison
    // at the end checks.
    target.AxisType = 1;
    target.SetAxisTypeFlags();
    const RyOptionAxis5 before = target;

    const ReadResult read = readInto(bytes, target);
    QCOMPARE(read.status, QDataStream::Ok);
    // The count matters apart from the values: inside a plane the next record begins where this
    // one ends, so an axis of version 3 must take its one byte and no more.
    QCOMPARE(read.consumed, qint64(bytes.size()));
    // The expectation is built by taking away: version 6 starts with all stored fields and then
    // gets back the target's own restrictGraphToGrid. For versions 3 and 0 it is `before` from the
    // start, and the two steps below change nothing.
    RyOptionAxis5 expected = readsFields ? storedInto(source, before) : before;
    if (!readsReverse)
        expected.ReverseDirection = before.ReverseDirection;
    if (!readsRestrict)
        expected.restrictGraphToGrid = before.restrictGraphToGrid;
    QCOMPARE(target, expected);
    // Never streamed: the derived placement and the category values.
    QCOMPARE(target.EndNotationAlign, before.EndNotationAlign);
    QCOMPARE(target.CategoryValues, before.CategoryValues);
}

// Versions 5 and 255 read as 4. Versions 3 and 2 read alike but for the pen form, and neither
// brings the z pens or the plane switches.
void TestOptionStreams::gridVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("readsFields");
    QTest::addColumn<bool>("readsSpaceFields");
    QTest::newRow("4") << 4 << true << true;
    QTest::newRow("5 as 4") << 5 << true << true;
    QTest::newRow("-1 as 4") << 255 << true << true;
    QTest::newRow("3") << 3 << true << false;
    QTest::newRow("2, plain pens") << 2 << true << false;
    QTest::newRow("1") << 1 << false << false;
    QTest::newRow("0") << 0 << false << false;
}

void TestOptionStreams::gridVersions()
{
    QFETCH(int, version);
    QFETCH(bool, readsFields);
    QFETCH(bool, readsSpaceFields);
    RyQuietMessages quiet;
    const RyOptionPlaneGrid1 source = changedGrid();
    // The writer is held to the version 4 layout first, so that the rows below test the reader
    // against bytes known to be right for that version.
    QCOMPARE(written(source), gridBytes(source, 4));
    const QByteArray bytes = gridBytes(source, version);
    RyOptionPlaneGrid1 target;
    target.Initialise(QString());
    const RyOptionPlaneGrid1 before = target;

    const ReadResult read = readInto(bytes, target);
    QCOMPARE(read.status, QDataStream::Ok);
    QCOMPARE(read.consumed, qint64(bytes.size()));
    RyOptionPlaneGrid1 expected = readsFields ? source : before;
    // Versions 2 and 3 end before these five members, so the target keeps what Initialise() gave
    // it. For versions 0 and 1 they already come from `before`.
    if (!readsSpaceFields) {
        expected.zGridMajorPen = before.zGridMajorPen;
        expected.zGridMinorPen = before.zGridMinorPen;
        expected.showGridxy = before.showGridxy;
        expected.showGridyz = before.showGridyz;
        expected.showGridxz = before.showGridxz;
    }
    QCOMPARE(target, expected);
}

// A count outside 0 to 72 goes to the nearer end: 100 and the largest int become 72, and -5
// becomes 0. The rows 72 and 0 show that the ends themselves are kept.
void TestOptionStreams::gridRaysFromDocuments_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("100") << 100 << 72;
    QTest::newRow("72") << 72 << 72;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-5") << -5 << 0;
    QTest::newRow("int max") << 2147483647 << 72;
}

// A document can hold any number of rays and the grid draws that many: every
// document reader keeps the number in range.
void TestOptionStreams::gridRaysFromDocuments()
{
    QFETCH(int, stored);
    QFETCH(int, read);
    // The number goes in three ways: a streamed grid, an old archive grid and a grid inside a
    // plane. gridBytes() writes PolarRays just as it is set, so in the first case the limit can
    // only come from the reader.
    RyOptionPlaneGrid1 source = changedGrid();
    source.PolarRays = stored;
    RyOptionPlaneGrid1 target;
    QCOMPARE(readInto(gridBytes(source, 4), target).status, QDataStream::Ok);
    QCOMPARE(target.PolarRays, read);

    // Spelled out here because oldGridBytes() has a fixed 12 rays. The count is a four-byte number
    // behind the two-byte version and three switches; the four pens, dot styles, colours and dot
    // sizes after it are needed for the status to end as Ok.
    QByteArray old = oldInt(1, 2) + oldBool(true) + oldBool(false) + oldBool(true) + oldInt(stored, 4);
    for (int i = 0; i < 4; ++i)
        old += oldLogPen(Qt::gray, 0.5);
    old += oldInt(1, 4) + oldInt(2, 4) + oldColorref(Qt::red) + oldColorref(Qt::blue) + oldInt(60, 4)
        + oldInt(120, 4);
    RyOptionPlaneGrid1 oldTarget;
    QCOMPARE(loadAsV4(old, oldTarget).status, QDataStream::Ok);
    QCOMPARE(oldTarget.PolarRays, read);

    RyOptionPlane5 plane;
    plane.gridOptions.PolarRays = stored;
    RyOptionPlane5 planeTarget;
    QCOMPARE(readInto(written(plane), planeTarget).status, QDataStream::Ok);
    QCOMPARE(planeTarget.gridOptions.PolarRays, read);
}

void TestOptionStreams::planeRoundTrip()
{
    RyQuietMessages quiet;
    RyOptionPlane5 source = changedPlane();
    source.AngleSystem = 77; // kept as stored; the plane reads it as degrees
    // SizeFactor is not streamed, so this 4 must not reach the target; the expectation takes the
    // target's own factor instead.
    source.SizeFactor = 4;
    QCOMPARE(written(source), planeBytes(source, 3));

    RyOptionPlane5 target;
    target.Initialise(PT_PLANE, QStringLiteral("Plane"));
    RyOptionPlane5 expected = source;
    // The expectation must be complete before readInto() runs, since it takes the run-time members
    // out of `target` while they are still the target's own. Taken afterwards, they would agree
    // with whatever the read had left there.
    for (auto axis :
        { &RyOptionPlane5::xAxisOptions, &RyOptionPlane5::yAxisOptions, &RyOptionPlane5::sAxisOptions })
        expected.*axis = storedInto(source.*axis, target.*axis);
    expected.SizeFactor = target.SizeFactor;
    const ReadResult read = readInto(written(source), target);
    QCOMPARE(read.status, QDataStream::Ok);
    QCOMPARE(target, expected);
    QCOMPARE(target.AngleSystem, 77);
}

// Version 4 and the damaged 255 are left unread, unlike those of an axis, where higher numbers
// read as the newest. The last row carries the tag of a space record, and planeBytes() then ends
// after the tag.
void TestOptionStreams::planeVersions_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("readsFields");
    QTest::newRow("3") << "RyOptionPlane5" << 3 << true;
    QTest::newRow("2") << "RyOptionPlane5" << 2 << true;
    QTest::newRow("4") << "RyOptionPlane5" << 4 << false;
    QTest::newRow("1") << "RyOptionPlane5" << 1 << false;
    QTest::newRow("-1") << "RyOptionPlane5" << 255 << false;
    QTest::newRow("another record") << "RyOptionSpace3D" << 3 << false;
}

void TestOptionStreams::planeVersions()
{
    QFETCH(QString, tag);
    QFETCH(int, version);
    QFETCH(bool, readsFields);
    RyQuietMessages quiet;
    RyOptionPlane5 source = changedPlane();
    const QByteArray bytes = planeBytes(source, version, tag);
    RyOptionPlane5 target;
    target.Initialise(PT_PLANE, QStringLiteral("Plane"));
    const RyOptionPlane5 before = target;
    const ReadResult read = readInto(bytes, target);
    QCOMPARE(read.status, QDataStream::Ok);
    // A plane of an unread version still takes its tag and version byte: 4 bytes of length, 2 * 14
    // for the characters and 1 for the version, 33 in all. With a foreign tag, the tag alone is
    // taken.
    QCOMPARE(read.consumed, qint64(bytes.size()));
    if (readsFields) {
        // TriGraph_C is the last field before the closing tag, so a match shows that the reader
        // was still in step there, past both pens whose form depends on the version.
        QCOMPARE(target.TriGraph_C, source.TriGraph_C);
        QCOMPARE(target.gridOptions, source.gridOptions);
        QCOMPARE(target.ShowOriginPen, source.ShowOriginPen);
    } else {
        QCOMPARE(target, before);
    }
}

// Version 2 holds bare pens, and a width of 1.3 comes back from them as 1.25, along with its text.
// The colour is not affected.
void TestOptionStreams::planeVersion2RoundsPens()
{
    RyQuietMessages quiet;
    RyOptionPlane5 source = changedPlane();
    QPen thin(Qt::blue);
    thin.setWidthF(1.3);
    source.ShowOriginPen = RyPen(thin);
    source.TriGraph_GridPen = RyPen(thin);
    // Shows that RyPen itself keeps 1.3, so the 1.25 below comes from the way through version 2
    // and not from building the pen.
    QCOMPARE(source.ShowOriginPen.widthF(), 1.3);
    RyOptionPlane5 target;
    target.Initialise(PT_PLANE, QStringLiteral("Plane"));
    QCOMPARE(readInto(planeBytes(source, 2), target).status, QDataStream::Ok);
    QCOMPARE(target.ShowOriginPen.widthF(), 1.25);
    QCOMPARE(target.TriGraph_GridPen.widthF(), 1.25);
    QCOMPARE(target.ShowOriginPen.color(), QColor(Qt::blue));
    QCOMPARE(target.ShowOriginPen.widthString(), ryLocalised(QStringLiteral("1.25pt")));
}

void TestOptionStreams::spaceRoundTrip()
{
    RyQuietMessages quiet;
    const RyOptionSpace3D source = changedSpace();
    QCOMPARE(written(source), spaceBytes(source, 1));
    // Finds the version byte by offset: a streamed QString has 4 bytes of length and 2 for each of
    // the tag's 15 characters, so the version is byte 34. This check does not depend on
    // spaceBytes().
    QCOMPARE(written(source).mid(4 + 2 * 15, 1), QByteArray(1, '\x01'));

    RyOptionSpace3D target;
    target.Initialise(PT_SPACE, QStringLiteral("Space"));
    target.SizeFactor = 2;
    RyOptionSpace3D expected = source;
    // As in planeRoundTrip(), the axes' run-time members are taken from the target before it is
    // read into. The target's own SizeFactor of 2 has to survive too.
    for (auto axis :
        { &RyOptionSpace3D::xAxisOptions, &RyOptionSpace3D::yAxisOptions, &RyOptionSpace3D::zAxisOptions })
        expected.*axis = storedInto(source.*axis, target.*axis);
    expected.SizeFactor = 2;
    QCOMPARE(readInto(written(source), target).status, QDataStream::Ok);
    QCOMPARE(target, expected);
}

// There is no upper limit for a space record: 2 and 255 read as 1, and only 0 or a foreign tag
// leaves the record unread.
void TestOptionStreams::spaceVersions_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("readsFields");
    QTest::newRow("1") << "RyOptionSpace3D" << 1 << true;
    QTest::newRow("2 as 1") << "RyOptionSpace3D" << 2 << true;
    QTest::newRow("-1 as 1") << "RyOptionSpace3D" << 255 << true;
    QTest::newRow("0") << "RyOptionSpace3D" << 0 << false;
    QTest::newRow("another record") << "RyOptionPlane5" << 1 << false;
}

void TestOptionStreams::spaceVersions()
{
    QFETCH(QString, tag);
    QFETCH(int, version);
    QFETCH(bool, readsFields);
    RyQuietMessages quiet;
    RyOptionSpace3D source = changedSpace();
    // The view is taken as stored, even when it is no unit frame.
    source.viewDepth = RyVector3D(0, 0, 2);
    const QByteArray bytes = spaceBytes(source, version, tag);
    RyOptionSpace3D target;
    target.Initialise(PT_SPACE, QStringLiteral("Space"));
    const RyOptionSpace3D before = target;
    const ReadResult read = readInto(bytes, target);
    QCOMPARE(read.status, QDataStream::Ok);
    QCOMPARE(read.consumed, qint64(bytes.size()));
    // The checks are spread over the record, from the grid before the plain fields to the centre
    // just ahead of the closing tag, so that a reader that loses step fails at one of them.
    if (readsFields) {
        QCOMPARE(target.viewDepth, RyVector3D(0, 0, 2));
        QCOMPARE(target.viewRight, source.viewRight);
        QCOMPARE(target.shadingOpacity, quint8(200));
        QCOMPARE(target.surfaceResolution, quint8(80));
        QCOMPARE(target.centre, source.centre);
        QCOMPARE(target.gridOptions, source.gridOptions);
    } else {
        QCOMPARE(target, before);
    }
}

// The old archive layout of an axis with the fields of archive `version`.
static QByteArray oldAxisBytes(int version)
{
    // The archive version takes two bytes, while the other whole numbers of this layout take four.
    // From 0 down nothing follows, so such an axis is two bytes long, which oldPlaneBytes() uses
    // for one of its axes.
    QByteArray data = oldInt(version, 2);
    if (version <= 0)
        return data;
    data += oldText("t") + oldText("mid") + oldBool(true) + oldBool(false);
    // The three fonts go in the order middle text, scale, end text, each with its colour. The
    // colours end up in members beside the fonts, which the newer stream form does not hold.
    data += oldFont("Arial", 14, true, false, QColor(1, 2, 3));
    data += oldFont("Courier", 10, false, false, QColor(4, 5, 6));
    data += oldFont("Times New Roman", 16, false, true, QColor(7, 8, 9));
    data += oldBool(true) + oldBool(false) + oldText("20") + oldText("-20") + oldBool(false) + oldBool(true);
    data += oldText("5") + oldText("2.5");
    data += oldInt(3, 4) + oldInt(100, 4); // tick style; tick length 100 / 20
    data += oldBool(false) + oldBool(true) + oldBool(false);
    data += oldInt(-25, 4) + oldDouble(2.5) + oldInt(2, 4); // arrow size -25 / 20, ratio, type
    // After the switch and break type 4 come lengths in finer units than the record's own. 45 / 20
    // gives a BreakWidth of 2, 20 / 20 a BreakHeight of 1 and 39 / 20 a StandardGap of 1, the
    // fraction being dropped. ScaleGap goes by ten instead: 50 gives 5.
    data += oldBool(false) + oldInt(4, 4) + oldInt(45, 4) + oldInt(20, 4) + oldInt(39, 4) + oldInt(50, 4);
    data += oldBool(true) + oldBool(true) + oldBool(false) + oldBool(true);
    // The second pen is given 65537 as its style and is expected back dashed in oldAxis(); the
    // first, with the default, comes back solid.
    data += oldLogPen(QColor(10, 20, 30), 1.5) + oldLogPen(QColor(40, 50, 60), 0.75, 65537)
        + oldLogPen(QColor(70, 80, 90), 2);
    data += oldBool(true) + oldBool(true) + oldBool(false) + oldBool(false) + oldInt(4, 4);
    data += oldBool(false) + oldBool(true) + oldBool(true) + oldBool(true) + oldBool(true) + oldBool(true);
    // Version 2 added the switch for DetectAngleCues and version 3 the text for NotateEndAlt, each
    // behind all that was there before.
    if (version >= 2)
        data += oldBool(true);
    if (version >= 3)
        data += oldText("Re(t)");
    return data;
}

void TestOptionStreams::oldAxis_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("3") << 3;
    QTest::newRow("2") << 2;
    QTest::newRow("1") << 1;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
}

void TestOptionStreams::oldAxis()
{
    QFETCH(int, version);
    // The four bytes of "next" stand for whatever follows in an archive. The reader must stop
    // right before them, hence the size less 4 in the check of `consumed`.
    const QByteArray bytes = oldAxisBytes(version) + QByteArray("next");
    RyOptionAxis5 o;
    o.Initialise(QStringLiteral("Plane-x"), false);
    const RyOptionAxis5 before = o;
    const ReadResult read = loadAsV4(bytes, o);
    // An axis of version 0 or below counts as success, with its two bytes taken and nothing
    // changed. A plane of version 0, in oldPlane(), reports failure.
    QVERIFY(read.result);
    QCOMPARE(read.status, QDataStream::Ok);
    QCOMPARE(read.consumed, qint64(bytes.size() - 4));
    if (version <= 0) {
        QCOMPARE(o, before);
        return;
    }
    QCOMPARE(o.NotateEnd, QStringLiteral("t"));
    QCOMPARE(o.NotateMid, QStringLiteral("mid"));
    QVERIFY(o.NotateEndEqn && !o.NotateMidEqn);
    QCOMPARE(o.NotateMidFont.family(), QStringLiteral("Arial"));
    QCOMPARE(o.NotateMidFont.pointSize(), 14);
    QVERIFY(o.NotateMidFont.bold());
    QCOMPARE(o.NotateMidColor, QColor(1, 2, 3));
    QCOMPARE(o.ScaleColor, QColor(4, 5, 6));
    QVERIFY(o.NotateEndFont.italic());
    QCOMPARE(o.NotateEndColor, QColor(7, 8, 9));
    QVERIFY(o.AutoMin && !o.AutoMax);
    QCOMPARE(o.Max, QStringLiteral("20"));
    QCOMPARE(o.Min, QStringLiteral("-20"));
    QVERIFY(!o.AutoMajor && o.AutoMinor);
    QCOMPARE(o.Major, QStringLiteral("5"));
    QCOMPARE(o.Minor, QStringLiteral("2.5"));
    QCOMPARE(o.TickStyle, 3);
    QCOMPARE(o.AxisPipSize, 5);
    // -25 / 20 is -1.25 and the fraction is dropped towards zero, so the size is -1; rounding down
    // would give -2.
    QCOMPARE(o.ArrowSize, -1);
    QCOMPARE(o.ArrowRatio, 2.5);
    QCOMPARE(o.ArrowType, 2);
    QCOMPARE(o.BreakType, 4);
    QCOMPARE(o.BreakWidth, 2);
    QCOMPARE(o.BreakHeight, 1);
    QCOMPARE(o.StandardGap, 1);
    QCOMPARE(o.ScaleGap, 5);
    QCOMPARE(o.AxisPen, samplePen(QColor(10, 20, 30), Qt::SolidLine, 1.5));
    QCOMPARE(o.MinorTickPen, samplePen(QColor(40, 50, 60), Qt::DashLine, 0.75));
    QCOMPARE(o.AxisType, 4);
    QVERIFY(!o.LabelTickLocation && o.ShowTickAtZero && o.ShowSeconds);
    QCOMPARE(o.DetectAngleCues, version >= 2);
    // In versions 1 and 2 the archive ends before this text, so the axis has "Re(z)" rather than
    // the stored "Re(t)".
    QCOMPARE(o.NotateEndAlt, version >= 3 ? QStringLiteral("Re(t)") : QStringLiteral("Re(z)"));
    // Never in the archive.
    QCOMPARE(o.ReverseDirection, before.ReverseDirection);
    QCOMPARE(o.restrictGraphToGrid, before.restrictGraphToGrid);
}

// An old grid record of version 1 with 12 rays. The dot sizes are parameters because they are the
// numbers that get converted, and callers try different ones; they are stored in twentieths of
// what the record holds.
static QByteArray oldGridBytes(int sizeOfMinorDots, int sizeOfMajorDots)
{
    QByteArray data = oldInt(1, 2) + oldBool(true) + oldBool(true) + oldBool(false) + oldInt(12, 4);
    data += oldLogPen(QColor(1, 1, 1), 0.5) + oldLogPen(QColor(2, 2, 2), 0.25) + oldLogPen(QColor(3, 3, 3), 1)
        + oldLogPen(QColor(4, 4, 4), 2);
    data += oldInt(3, 4) + oldInt(4, 4) + oldColorref(QColor(5, 6, 7)) + oldColorref(QColor(8, 9, 10));
    data += oldInt(sizeOfMinorDots, 4) + oldInt(sizeOfMajorDots, 4);
    return data;
}

void TestOptionStreams::oldGrid()
{
    const QByteArray bytes = oldGridBytes(60, 130);
    RyOptionPlaneGrid1 o;
    o.Initialise(QString());
    const RyOptionPlaneGrid1 before = o;
    const ReadResult read = loadAsV4(bytes, o);
    QVERIFY(read.result);
    QCOMPARE(read.consumed, qint64(bytes.size()));
    // 60 / 20 is 3, and 130 / 20 is 6.5, of which the fraction is dropped to leave 6.
    QCOMPARE(o.MinorDotSize, 3);
    QCOMPARE(o.MajorDotSize, 6);
    QVERIFY(o.ShowGrid && o.ShowGridDots && !o.UsePolarGrid);
    QCOMPARE(o.PolarRays, 12);
    QCOMPARE(o.yGridMinorPen, samplePen(QColor(4, 4, 4), Qt::SolidLine, 2));
    QCOMPARE(o.MinorDot, 3);
    QCOMPARE(o.MajorDot, 4);
    QCOMPARE(o.MinorDotColor, QColor(5, 6, 7));
    QCOMPARE(o.MajorDotColor, QColor(8, 9, 10));
    QCOMPARE(o.zGridMajorPen, before.zGridMajorPen);
    QCOMPARE(o.showGridxy, before.showGridxy);

    RyOptionPlaneGrid1 unchanged = before;
    // A grid of version 0 is its two version bytes. The 40 bytes behind it would spoil the record
    // if they were read, so they show that the reader stops at once and still reports success.
    const ReadResult none = loadAsV4(oldInt(0, 2) + QByteArray(40, '\x05'), unchanged);
    QVERIFY(none.result);
    QCOMPARE(none.consumed, qint64(2));
    QCOMPARE(unchanged, before);
}

// An old "RyOptionPlane4" record.
static QByteArray oldPlaneBytes(const QByteArray& tag, int version, int radius, const QByteArray& closing)
{
    // With a foreign tag or a version below 1, the record ends after the version. The tag and the
    // closing text are parameters so that both ends can be made wrong separately.
    QByteArray data = oldText(tag) + oldInt(version, 2);
    if (tag != "RyOptionPlane4" || version < 1)
        return data;
    // The three axes have different archive versions on purpose: x is full, y lacks the two later
    // fields and s is only two bytes. Each inner record has to be read by its own version for the
    // grid behind them to be found.
    data += oldAxisBytes(3) + oldAxisBytes(1) + oldAxisBytes(0) + oldGridBytes(40, 80);
    data += oldInt(2, 4) + oldInt(radius, 4) + oldLogPen(QColor(0, 0, 200), 1.25) + oldInt(100, 4);
    data += oldInt(1, 4) + oldInt(2, 4) + oldDouble(500) + oldDouble(750) + oldBool(true) + oldDouble(1.5);
    data += oldBool(true) + oldColorref(QColor(250, 250, 200)) + oldBool(true) + oldLogPen(Qt::gray, 0.5);
    data += oldText("P") + oldText("Q") + oldText("R") + oldText(closing);
    return data;
}

// Radii are stored in twentieths: 100 gives 5, 60 gives 3, and -30 gives -1 as the fraction of
// -1.5 is dropped. A wrong closing tag makes the result false, but the fields are already read and
// stay; that row also shows version 2 being accepted.
void TestOptionStreams::oldPlane_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QByteArray>("closing");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("readsFields");
    QTest::addColumn<int>("radiusRead");
    QTest::newRow("radius 100") << QByteArray("RyOptionPlane4") << 1 << 100 << QByteArray("/RyOptionPlane4/")
                                << true << true << 5;
    QTest::newRow("radius -30") << QByteArray("RyOptionPlane4") << 1 << -30 << QByteArray("/RyOptionPlane4/")
                                << true << true << -1;
    QTest::newRow("wrong closing tag")
        << QByteArray("RyOptionPlane4") << 2 << 60 << QByteArray("/RyOptionPlane5/") << false << true << 3;
    QTest::newRow("version 0") << QByteArray("RyOptionPlane4") << 0 << 100 << QByteArray() << false << false
                               << 0;
    QTest::newRow("another record") << QByteArray("RyOptionAxes2") << 1 << 100 << QByteArray() << false
                                    << false << 0;
}

void TestOptionStreams::oldPlane()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, version);
    QFETCH(int, radius);
    QFETCH(QByteArray, closing);
    QFETCH(bool, result);
    QFETCH(bool, readsFields);
    QFETCH(int, radiusRead);
    const QByteArray bytes = oldPlaneBytes(tag, version, radius, closing);
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    const RyOptionPlane5 before = o;
    const ReadResult read = loadAsV4(bytes, o);
    // The result and the stream status are separate answers. A wrong tag, version or closing text
    // gives a false result while the status stays Ok, since the bytes themselves could be read.
    QCOMPARE(read.result, result);
    QCOMPARE(read.status, QDataStream::Ok);
    // Another record's tag is all that is read of it.
    QCOMPARE(read.consumed, qint64(tag == "RyOptionPlane4" ? bytes.size() : oldText(tag).size()));
    if (!readsFields) {
        QCOMPARE(o, before);
        return;
    }
    QCOMPARE(o.ShowOriginRadius, radiusRead);
    QCOMPARE(o.xAxisOptions.NotateEnd, QStringLiteral("t"));
    QCOMPARE(o.yAxisOptions.DetectAngleCues, false); // archive version 1
    QCOMPARE(o.sAxisOptions, before.sAxisOptions); // archive version 0
    QCOMPARE(o.gridOptions.MinorDotSize, 2);
    QCOMPARE(o.gridOptions.MajorDotSize, 4);
    QCOMPARE(o.ShowOriginStyle, 2);
    QCOMPARE(o.ShowOriginPen, samplePen(QColor(0, 0, 200), Qt::SolidLine, 1.25));
    QCOMPARE(o.StandardGap, 5);
    QCOMPARE(o.AngleSystem, 1);
    QCOMPARE(o.ScaleRestriction, 2);
    QCOMPARE(o.xScaleMeasurement, 500.0);
    QCOMPARE(o.yScaleMeasurement, 750.0);
    QVERIFY(o.RectBias && o.FillBackground && o.UseSupplementaryAxis);
    QCOMPARE(o.KeyZoomRatio, 1.5);
    QCOMPARE(o.BackgroundColor, QColor(250, 250, 200));
    QCOMPARE(o.TriGraph_A, QStringLiteral("P"));
    QCOMPARE(o.TriGraph_C, QStringLiteral("R"));
}

// An "RyOptionAxes2" record of the oldest documents, in the form `loadAsV3`
// reads or, with `axesOptionsForm`, the one `loadAsV3AxesOptions` reads.
static QByteArray oldestPlaneBytes(int version, bool axesOptionsForm, bool noOrigin)
{
    // Unlike the later forms, this one has no inner records: axis, grid and plane fields stand in
    // one list, with pairs for x and y and single entries for what both axes share. The bytes
    // after the version are written even for versions that the readers refuse.
    QByteArray data = oldText("RyOptionAxes2") + oldInt(version, 2);
    data += oldText("u") + oldText("v") + oldText("along u") + oldText("along v");
    data += oldFont("Arial", 11, false, false, QColor(1, 1, 1));
    data += oldFont("Courier", 9, true, false, QColor(2, 2, 2));
    data += oldFont("Times New Roman", 15, false, true, QColor(3, 3, 3));
    data += oldBool(false) + oldBool(true) + oldBool(true) + oldInt(36, 4);
    data += oldLogPen(QColor(4, 4, 4), 0.5) + oldLogPen(QColor(5, 5, 5), 0.25) + oldLogPen(QColor(6, 6, 6), 1)
        + oldLogPen(QColor(7, 7, 7), 0.75);
    // This block has no counterpart in the options. loadAsV3() has to step over it to reach the
    // dot styles, and the other form goes straight on to them, so reading one form with the
    // other's reader loses step here.
    if (!axesOptionsForm)
        data += oldText("gone") + oldInt(1, 2) + oldInt(1, 4) + oldInt(2, 4) + oldInt(3, 4) + oldInt(4, 4)
            + oldText("gone");
    data += oldInt(5, 4) + oldInt(6, 4) + oldColorref(QColor(8, 8, 8)) + oldColorref(QColor(9, 9, 9));
    data += oldBool(true) + oldBool(false) + oldBool(false) + oldBool(true); // AutoMax x y, AutoMin x y
    data += oldText("11") + oldText("12") + oldText("-11") + oldText("-12");
    // Four automatic step flags: true, false, false, true.
    data += oldBool(true) + oldBool(false) + oldBool(false) + oldBool(true);
    data += oldText("3") + oldText("4") + oldText("1") + oldText("2");
    data += oldBool(noOrigin) + oldInt(80, 4) + oldLogPen(QColor(10, 10, 10), 1.5);
    data += oldBool(false) + oldBool(true) + oldBool(false);
    // Break type, width and height, then tick style, tick length and arrow size. The lengths are
    // in twentieths: 60, 80, 140 and 200 come out as 3, 4, 7 and 10, as does the 120 of the gap on
    // the next line as 6.
    data += oldInt(2, 4) + oldInt(60, 4) + oldInt(80, 4) + oldInt(1, 4) + oldInt(140, 4) + oldInt(200, 4);
    data += oldDouble(3.0) + oldInt(120, 4) + oldBool(true);
    data += oldBool(true) + oldBool(false) + oldBool(false) + oldBool(true); // LogScale x y, ShowAxis x y
    data += oldBool(true) + oldBool(false) + oldBool(false) + oldBool(true); // ShowTicks, ShowScale
    data += oldInt(1, 4) + oldLogPen(QColor(11, 11, 11), 1) + oldLogPen(QColor(12, 12, 12), 2);
    data += oldInt(1, 4) + oldBool(true) + oldDouble(600) + oldDouble(700) + oldBool(true) + oldDouble(2.5);
    // Version 3 of the axes options form has two more numbers before the closing tag. The result
    // and the byte count in oldestPlane() hold only if the reader passes over them.
    if (axesOptionsForm && version >= 3)
        data += oldInt(98, 4) + oldInt(99, 4);
    data += oldText("/RyOptionAxes2/");
    return data;
}

// loadAsV3() takes version 1 and refuses 0, while the axes options form is read from version 2 on
// and refused at 1. The "no origin" row is the one that turns that flag on.
void TestOptionStreams::oldestPlane_data()
{
    QTest::addColumn<bool>("axesOptionsForm");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("noOrigin");
    QTest::addColumn<bool>("result");
    QTest::newRow("loadAsV3") << false << 1 << false << true;
    QTest::newRow("loadAsV3, no origin") << false << 1 << true << true;
    QTest::newRow("loadAsV3, version 0") << false << 0 << false << false;
    QTest::newRow("axes options 2") << true << 2 << false << true;
    QTest::newRow("axes options 3") << true << 3 << false << true;
    QTest::newRow("axes options 1") << true << 1 << false << false;
}

void TestOptionStreams::oldestPlane()
{
    QFETCH(bool, axesOptionsForm);
    QFETCH(int, version);
    QFETCH(bool, noOrigin);
    QFETCH(bool, result);
    const QByteArray bytes = oldestPlaneBytes(version, axesOptionsForm, noOrigin);
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    // A text of its own makes the s axis recognisable, so that a reader which wrongly filled or
    // reset it would fail the comparison with `before` at the end.
    o.sAxisOptions.Max = QStringLiteral("99");
    const RyOptionPlane5 before = o;
    // Both readers take the same kind of stream and record, so the row's form picks one here, and
    // it must be the form that the bytes were built with.
    const ReadResult read = readWith(bytes, o, [axesOptionsForm](QDataStream& in, RyOptionPlane5& plane) {
        return axesOptionsForm ? plane.loadAsV3AxesOptions(in) : plane.loadAsV3(in);
    });
    QCOMPARE(read.result, result);
    QCOMPARE(read.status, QDataStream::Ok);
    if (!result) {
        // A refused version costs the tag and its two version bytes. The rest of the record is
        // there but must stay unread, and the status remains Ok.
        QCOMPARE(read.consumed, qint64(oldText("RyOptionAxes2").size() + 2));
        QCOMPARE(o, before);
        return;
    }
    QCOMPARE(read.consumed, qint64(bytes.size()));
    const RyOptionAxis5& x = o.xAxisOptions;
    const RyOptionAxis5& y = o.yAxisOptions;
    QCOMPARE(x.NotateEnd, QStringLiteral("u"));
    QCOMPARE(y.NotateEnd, QStringLiteral("v"));
    QCOMPARE(y.NotateMid, QStringLiteral("along v"));
    // What the list holds once goes to both axes.
    for (const RyOptionAxis5* axis : { &x, &y }) {
        QCOMPARE(axis->NotateMidFont.family(), QStringLiteral("Arial"));
        QCOMPARE(axis->ScaleColor, QColor(2, 2, 2));
        QVERIFY(axis->NotateEndFont.italic());
        QVERIFY(!axis->ShowNegativeArrow && axis->ShowPositiveArrow && !axis->AllowBreakScale);
        QCOMPARE(axis->BreakType, 2);
        QCOMPARE(axis->BreakWidth, 3);
        QCOMPARE(axis->BreakHeight, 4);
        QCOMPARE(axis->TickStyle, 1);
        QCOMPARE(axis->AxisPipSize, 7);
        QCOMPARE(axis->ArrowSize, 10);
        QCOMPARE(axis->ArrowRatio, 3.0);
        QCOMPARE(axis->StandardGap, 6);
        QVERIFY(axis->BlankUnderScale);
    }
    // The record has no switch for this. The same shared fields leave it on for x after loadAsV3()
    // and off after loadAsV3AxesOptions(); for y it is off in both.
    QCOMPARE(x.DetectAngleCues, !axesOptionsForm);
    QCOMPARE(y.DetectAngleCues, false);
    QVERIFY(!o.gridOptions.ShowGrid && o.gridOptions.ShowGridDots && o.gridOptions.UsePolarGrid);
    QCOMPARE(o.gridOptions.PolarRays, 36);
    QCOMPARE(o.gridOptions.yGridMinorPen.color(), QColor(7, 7, 7));
    QCOMPARE(o.gridOptions.MinorDot, 5);
    QCOMPARE(o.gridOptions.MajorDotColor, QColor(9, 9, 9));
    QVERIFY(x.AutoMax && !y.AutoMax && !x.AutoMin && y.AutoMin);
    QCOMPARE(x.Max, QStringLiteral("11"));
    QCOMPARE(y.Max, QStringLiteral("12"));
    QCOMPARE(x.Min, QStringLiteral("-11"));
    QCOMPARE(y.Min, QStringLiteral("-12"));
    // The two forms order the automatic step flags differently.
    if (axesOptionsForm)
        QVERIFY(x.AutoMajor && !x.AutoMinor && !y.AutoMajor && y.AutoMinor);
    else
        QVERIFY(x.AutoMajor && !y.AutoMajor && !x.AutoMinor && y.AutoMinor);
    QCOMPARE(x.Major, QStringLiteral("3"));
    QCOMPARE(y.Minor, QStringLiteral("2"));
    // The readers take the flag differently: false gives style 1 from loadAsV3() but 0 from
    // loadAsV3AxesOptions(), and true gives 0 from loadAsV3().
    QCOMPARE(o.ShowOriginStyle, axesOptionsForm || noOrigin ? 0 : 1);
    QCOMPARE(o.ShowOriginRadius, 4);
    QCOMPARE(o.ShowOriginPen.color(), QColor(10, 10, 10));
    QVERIFY(x.LogScale && !y.LogScale && !x.ShowAxis && y.ShowAxis);
    QVERIFY(x.ShowTicks && !y.ShowTicks && !x.ShowScale && y.ShowScale);
    QCOMPARE(o.AngleSystem, 1);
    QCOMPARE(x.AxisPen, samplePen(QColor(11, 11, 11), Qt::SolidLine, 1));
    QCOMPARE(y.AxisPen, samplePen(QColor(12, 12, 12), Qt::SolidLine, 2));
    QCOMPARE(o.ScaleRestriction, 1);
    QVERIFY(o.RectBias);
    QCOMPARE(o.xScaleMeasurement, 600.0);
    QCOMPARE(o.yScaleMeasurement, 700.0);
    QCOMPARE(o.KeyZoomRatio, 2.5);
    // Not in the record.
    QCOMPARE(o.sAxisOptions, before.sAxisOptions);
    QCOMPARE(o.TriGraph_A, before.TriGraph_A);
    QCOMPARE(o.BackgroundColor, before.BackgroundColor);
}

// One reader of each record with the bytes of a whole record.
struct RecordCase {
    // Names the case in failure messages. It is a bare pointer, which is enough for the string
    // literals that recordCases() passes.
    const char* name;
    QByteArray bytes;
    // Reads the bytes into a fresh record; true when the record is as it was
    // and every number the drawing relies on is in range.
    std::function<bool(const QByteArray&, QDataStream::Status&)> read;
};

// The general form is for records without a number to check, such as the axis. The grid's
// specialisation has to stand before those of the plane and space, which call it.
template <typename Record> static bool rangesHold(const Record&)
{
    return true;
}
template <> bool rangesHold(const RyOptionPlaneGrid1& grid)
{
    return grid.PolarRays >= 0 && grid.PolarRays <= RyOptionPlaneGrid1::MostPolarRays;
}
template <> bool rangesHold(const RyOptionPlane5& plane)
{
    return rangesHold(plane.gridOptions);
}
template <> bool rangesHold(const RyOptionSpace3D& space)
{
    return rangesHold(space.gridOptions);
}

// A reading case: `fresh` builds the record, `read` reads into it. The
// outcome tells whether the record is unchanged and its ranges hold.
template <typename Record, typename Fresh, typename Read>
static RecordCase recordCase(const char* name, const QByteArray& bytes, Fresh fresh, Read read)
{
    // The two callables are captured by value because the returned case outlives this call. Each
    // run builds a fresh record, so damage from one run cannot reach the next.
    return { name, bytes, [fresh, read](const QByteArray& data, QDataStream::Status& status) {
                Record record = fresh();
                const Record before = record;
                status = readWith(data, record, read).status;
                // A failed stream demands an unchanged record, while an Ok status allows changes,
                // since damaged bytes may still form a valid record. The ranges must hold in both
                // cases.
                return rangesHold(record) && (status == QDataStream::Ok || record == before);
            } };
}

static QList<RecordCase> recordCases()
{
    auto axis = [] { return readingAxis(); };
    auto grid = [] {
        RyOptionPlaneGrid1 g;
        g.Initialise(QString());
        return g;
    };
    auto plane = [] {
        RyOptionPlane5 p;
        p.Initialise(PT_PLANE, QStringLiteral("Plane"));
        return p;
    };
    auto space = [] {
        RyOptionSpace3D s;
        s.Initialise(PT_SPACE, QStringLiteral("Space"));
        return s;
    };
    // The stream operator has no success value of its own, so this returns true and a failure
    // shows in the stream status. Like `v4`, it takes `auto&` so that one lambda serves several
    // record types.
    auto streamed = [](QDataStream& in, auto& record) {
        in >> record;
        return true;
    };
    auto v4 = [](QDataStream& in, auto& record) { return record.loadAsV4(in); };
    auto v3 = [](QDataStream& in, RyOptionPlane5& record) { return record.loadAsV3(in); };
    auto v3Axes = [](QDataStream& in, RyOptionPlane5& record) { return record.loadAsV3AxesOptions(in); };
    // Record must be named in each call, as it cannot be deduced from the arguments. The older
    // versions have cases of their own because they take other paths through the readers. A new
    // record form belongs in this list, which both damage tests go through.
    return {
        recordCase<RyOptionAxis5>("axis", written(changedAxis()), axis, streamed),
        recordCase<RyOptionAxis5>("axis, version 4", axisBytes(changedAxis(), 4), axis, streamed),
        recordCase<RyOptionPlaneGrid1>("grid", written(changedGrid()), grid, streamed),
        recordCase<RyOptionPlaneGrid1>("grid, version 2", gridBytes(changedGrid(), 2), grid, streamed),
        recordCase<RyOptionPlane5>("plane", written(changedPlane()), plane, streamed),
        recordCase<RyOptionPlane5>("plane, version 2", planeBytes(changedPlane(), 2), plane, streamed),
        recordCase<RyOptionSpace3D>("space", written(changedSpace()), space, streamed),
        recordCase<RyOptionAxis5>("old axis", oldAxisBytes(3), axis, v4),
        recordCase<RyOptionPlaneGrid1>("old grid", oldGridBytes(60, 130), grid, v4),
        recordCase<RyOptionPlane5>(
            "old plane", oldPlaneBytes("RyOptionPlane4", 1, 100, "/RyOptionPlane4/"), plane, v4),
        recordCase<RyOptionPlane5>("oldest plane", oldestPlaneBytes(1, false, false), plane, v3),
        recordCase<RyOptionPlane5>("oldest axes options", oldestPlaneBytes(3, true, false), plane, v3Axes),
    };
}

// Which places of a record of `size` bytes a damage test tries: every one in
// the normal build; under the address sanitizer, which makes every
// allocation slow, the first and last 64 and an even spread of about 150
// between.
class DamagePlaces
{
public:
    explicit DamagePlaces(int size)
        : m_size(size)
#ifdef __SANITIZE_ADDRESS__
        , m_stride(std::max(1, size / 150))
#else
        , m_stride(1)
#endif
    {
    }
    bool tried(int i) const
    {
        // The ends are tried in full, as tags and versions stand there. A record of up to 128
        // bytes is covered completely whatever the stride.
        return i < 64 || i >= m_size - 64 || i % m_stride == 0;
    }

private:
    int m_size;
    int m_stride;
};

void TestOptionStreams::truncatedRecordsChangeNothing()
{
    RyQuietMessages quiet;
    for (const RecordCase& c : recordCases()) {
        QDataStream::Status status = QDataStream::Ok;
        // The whole record must read well first; otherwise the failures below would prove nothing
        // about the cut.
        QVERIFY2(c.read(c.bytes, status), c.name);
        QVERIFY2(status == QDataStream::Ok, c.name);
        const DamagePlaces places(c.bytes.size());
        // Starts at 0, the empty input, and stops one byte short of the whole record, so even a
        // missing last byte has to be noticed.
        for (int length = 0; length < c.bytes.size(); ++length) {
            if (!places.tried(length))
                continue;
            const QString what = QStringLiteral("%1 cut to %2 bytes").arg(c.name).arg(length);
            // With a status other than Ok, as the next line demands, a true result here means that
            // the record equals its state before the read. A reader must therefore gather its
            // fields first and hand them over only once the end has been reached.
            QVERIFY2(c.read(c.bytes.left(length), status), qPrintable(what));
            QVERIFY2(status != QDataStream::Ok, qPrintable(what));
        }
    }
}

// Any damage gives either an unchanged record with the stream failed, or a
// record whose numbers lie in their ranges; never a crash, a hang or a huge
// allocation (the sanitizer build checks the rest). Each byte tried has one
// of its bits flipped (a different one from byte to byte) and is set to 0xff.
void TestOptionStreams::damagedRecordsStaySafe()
{
    RyQuietMessages quiet;
    for (const RecordCase& c : recordCases()) {
        const DamagePlaces places(c.bytes.size());
        for (int i = 0; i < c.bytes.size(); ++i) {
            if (!places.tried(i))
                continue;
            QByteArray flipped = c.bytes;
            // The bit moves with the place: byte 0 has bit 0 flipped, byte 9 bit 1. The change
            // goes into a copy, so each try has one fault only.
            flipped[i] = char(flipped[i] ^ (1 << (i % 8)));
            QByteArray set = c.bytes;
            // In the leading byte of a text length this claims billions of bytes, which the reader
            // must refuse without setting them aside. In a version byte it gives the -1 of the
            // version tests, which an axis or grid reads as its newest form.
            set[i] = char(0xff);
            QDataStream::Status status;
            // The status is not demanded to fail, because many changes only give another valid
            // value; read() sets it and weighs it itself.
            QVERIFY2(c.read(flipped, status),
                qPrintable(QStringLiteral("%1: bit %2 of byte %3").arg(c.name).arg(i % 8).arg(i)));
            QVERIFY2(c.read(set, status),
                qPrintable(QStringLiteral("%1: byte %2 set to 0xff").arg(c.name).arg(i)));
        }
    }
}

// A limit or step text that an axis cannot read comes back from a document
// or the settings as its factory text, so that what is read draws its
// scale; every text it can read comes back as it was, degree marks on the
// limits included.
void TestOptionStreams::unreadableRangeReadsAsFactory_data()
{
    // Each text is judged alone first, then Max and Min as a pair. If the pair is not in rising
    // order, both go back to 10 and -10 while the steps keep their own texts.
    QTest::addColumn<QStringList>("stored"); // Max, Min, Major, Minor
    QTest::addColumn<QStringList>("read");
    const QStringList factory { "10", "-10", "2", "1" };
    QTest::newRow("words and nothing") << QStringList { "abc", "", "x", "two" } << factory;
    QTest::newRow("beyond the doubles") << QStringList { "1/0", "-1/0", "1/0", "0/0" } << factory;
    QTest::newRow("root sign of a number") << QStringList { "\u221A2", "-1", "0.5", "\u221A2" }
                                           << QStringList { "\u221A2", "-1", "0.5", "\u221A2" };
    QTest::newRow("root sign of a variable")
        << QStringList { "\u221Ax", "-1", "0.5", "\u221Ax" } << QStringList { "10", "-1", "0.5", "1" };
    QTest::newRow("backwards range") << QStringList { "-5", "5", "1", "0.5" }
                                     << QStringList { "10", "-10", "1", "0.5" };
    QTest::newRow("empty range") << QStringList { "pi", "pi", "1", "0.5" }
                                 << QStringList { "10", "-10", "1", "0.5" };
    // Here the order of the two checks shows: "abc" becomes 10 first, and 10 against a Min of 20
    // is backwards, so the readable 20 is replaced as well.
    QTest::newRow("backwards once read")
        << QStringList { "abc", "20", "1", "0.5" } << QStringList { "10", "-10", "1", "0.5" };
    QTest::newRow("the undefined number")
        << QStringList { "1000000000001.2", "-3", "1", "0.5" } << QStringList { "10", "-3", "1", "0.5" };
    // The marks are kept on the limits but not on a step: "90`" as Major becomes 2, while the
    // plain 15 next to it stays.
    QTest::newRow("degree marks") << QStringList { "360`", "-90`", "90`", "15" }
                                  << QStringList { "360`", "-90`", "2", "15" };
    const QStringList shown { "2\u03C0", "\u2212\u03C0", "\u03C0/2", "0" };
    QTest::newRow("signs the program shows") << shown << shown;
}

void TestOptionStreams::unreadableRangeReadsAsFactory()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, read);
    // Gives the four texts in the order of the `stored` and `read` columns, Max, Min, Major,
    // Minor, so one comparison covers them all.
    const auto texts = [](const RyOptionAxis5& o) { return QStringList { o.Max, o.Min, o.Major, o.Minor }; };
    RyOptionAxis5 source = changedAxis();
    // The texts are set directly on the members and so get into the source as they are. The same
    // source then goes through a streamed axis, the y axis of a plane and the settings, which must
    // all give the same four texts.
    source.Max = stored[0];
    source.Min = stored[1];
    source.Major = stored[2];
    source.Minor = stored[3];

    RyOptionAxis5 fromDocument = readingAxis();
    QCOMPARE(readInto(written(source), fromDocument).status, QDataStream::Ok);
    QCOMPARE(texts(fromDocument), read);

    RyOptionPlane5 plane;
    plane.Initialise(PT_PLANE, QStringLiteral("Plane"));
    plane.yAxisOptions = source;
    RyOptionPlane5 fromPlane;
    fromPlane.Initialise(PT_PLANE, QStringLiteral("Plane"));
    QCOMPARE(readInto(planeBytes(plane, 3), fromPlane).status, QDataStream::Ok);
    QCOMPARE(texts(fromPlane.yAxisOptions), read);

    const QString group = QStringLiteral("TestRange-y");
    source.writeSettings(group);
    RyOptionAxis5 fromSettings;
    fromSettings.Initialise(group, false);
    fromSettings.readSettings(group);
    // Removed before the comparison, because a failing QCOMPARE leaves the function at once and
    // would leave the group behind in the settings.
    QSettings().remove(group);
    QCOMPARE(texts(fromSettings), read);
}

// Supplies main() with an application object and runs the slots. The moc output is included after
// it because a Q_OBJECT class defined in a source file needs its generated code in the same unit.
QTEST_MAIN(TestOptionStreams)
#include "tst_optionstreams.moc"
