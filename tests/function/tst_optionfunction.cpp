/*
 * Checks how a RyOptionFunction4, the style and text options of one plotted function, is created,
 * copied, saved and restored through binary streams, QSettings and XML. The free functions above
 * the class build the input: recordBytes and the old-archive helpers lay out bytes by hand, while
 * written and readInto go through the record's own stream operators. Comparing the two sides shows
 * a change of format that a plain round trip would hide, because writer and reader could change
 * together. Most tests start from changedOptions or from a fresh record and compare whole records
 * with ==, which ignores closestPOI and constantSet, so those two are checked by themselves. The
 * settings tests need initTestCase to have named the application and init to have chosen a group.
 */
#include "core/RyXmlStreamWriter.h"
#include "function/RyOptionFunction4.h"

#include "OldArchiveBytes.h"
#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// The record laid out field by field as a document of `version` holds it,
// independently of the record's own writer. Version 8 stores plain toolkit
// pens; 10 adds the 3D and direction flags, 11 UKPolar, 12 slopeRatio.
static QByteArray recordBytes(
    const RyOptionFunction4& o, int version, const QString& tag = QStringLiteral("RyOptionFunction3"))
{
    // The Qt_4_6 stream version must match the one in written(), since QDataStream encodes some
    // types differently from version to version and writerLayout compares the two results byte for
    // byte.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    // A QString goes out as a four-byte length and two bytes per character, so the 17 characters
    // of the default tag fill bytes 0 to 37 and the version is byte 38.
    // otherTagOrOldVersionChangesNothing overwrites that byte.
    out << tag << quint8(version);
    if (version < 8)
        return bytes;
    // The three pens go through this one lambda, so a record cannot mix the two pen forms.
    auto pen = [&](const RyPen& p) {
        if (version == 8)
            out << p.qPen();
        else
            out << p;
    };
    // From here on the order is the format: the stream holds no field names, so moving one value
    // shifts the meaning of what follows it.
    out << o.Entered << o.Stripped << o.VAsym << o.HAsym << o.ShowFunctionArrows << o.ShowLow << o.ShowHigh;
    out << o.ShadeBrush;
    pen(o.Pen);
    out << o.EndCircleSize << o.PointDiscontinuitySize << o.PointStyle << o.PointSize;
    pen(o.FirstDerivPen);
    pen(o.SecondDerivPen);
    out << o.ShowFunction << o.ShowDerivative << o.ShowSecondDerivative << o.PlotAsPoints << o.PointDelta
        << o.ShowPointLines << o.VectorArrowSize << o.OutOfRangeArrowSize;
    // Later fields are appended behind the older ones, just before the closing tag, so the layout
    // of a lower version is the same run of fields cut short.
    if (version >= 10)
        out << o.ExtrudeIn3D << o.Show3DPointLines << o.ShowParameterDirection;
    if (version >= 11)
        out << o.UKPolar;
    if (version >= 12)
        out << o.slopeRatio;
    // The closing tag stays the same even when the caller passes another opening tag.
    out << QStringLiteral("/RyOptionFunction3/");
    return bytes;
}

// Gives the bytes of the record's own writer, to be held against recordBytes or fed back through
// readInto.
static QByteArray written(const RyOptionFunction4& o)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << o;
    return bytes;
}

// Reads one record into `target`; returns the stream's status and how many
// bytes were consumed.
static QDataStream::Status readInto(
    const QByteArray& bytes, RyOptionFunction4& target, qint64* consumed = nullptr)
{
    // The data has to be set before the buffer is opened, as QBuffer ignores setData while it is
    // open.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_4_6);
    in >> target;
    // The buffer's position shows where the reader stopped. Tests compare it with the record's
    // size to prove that the closing tag was taken too, or with the tag's size to prove that the
    // reader gave up early.
    if (consumed)
        *consumed = buffer.pos();
    // A status of Ok does not mean that a record was read: a foreign tag or a version below 8 also
    // leaves the stream Ok, with the target unchanged.
    return in.status();
}

static RyPen pen(QColor colour, Qt::PenStyle style, double points)
{
    RyPen p(colour);
    p.setStyle(style);
    p.setWidthF(points);
    return p;
}

// Every stored member away from its factory value.
static RyOptionFunction4 changedOptions()
{
    RyOptionFunction4 o;
    // The ² lies outside ASCII, so a text stored through a narrower encoding would come back
    // different.
    o.Entered = QStringLiteral("y = 2x² + 1 (0,5]");
    o.Stripped = QStringLiteral("2x^2+1");
    o.ShowFunction = false;
    o.ShowDerivative = true;
    o.ShowSecondDerivative = true;
    o.PlotAsPoints = true;
    o.ShowPointLines = true;
    o.Show3DPointLines = false;
    o.ShowParameterDirection = true;
    o.ExtrudeIn3D = false;
    o.PointDelta = QStringLiteral("pi/4");
    o.VAsym = false;
    o.HAsym = true;
    o.ShowFunctionArrows = false;
    o.ShowLow = false;
    o.ShowHigh = false;
    o.ShadeBrush = QBrush(QColor(10, 20, 30, 40), Qt::Dense4Pattern);
    // The three pens differ in colour, style and width, so a swap among them shows. Their widths
    // are multiples of a quarter point, which lets them pass unchanged through version 8 records
    // and the settings, where widths are rounded.
    o.Pen = pen(QColor(1, 2, 3), Qt::DashDotLine, 3.5);
    o.FirstDerivPen = pen(QColor(4, 5, 6), Qt::SolidLine, 0.75);
    o.SecondDerivPen = pen(QColor(7, 8, 9), Qt::DashLine, 1.25);
    // The six whole numbers from here to PointSize are all different, so two of them read in the
    // wrong order cannot cancel out.
    o.EndCircleSize = 7;
    o.VectorArrowSize = 11;
    o.OutOfRangeArrowSize = 12;
    o.PointDiscontinuitySize = 4;
    o.PointStyle = 6;
    o.PointSize = 9;
    o.UKPolar = true;
    o.slopeRatio = 0.333333333;
    return o;
}

// Fields of the older archive generations: integers least significant byte
// first, doubles as raw bytes, texts with a one-byte count, colours blue,
// green, red, alpha (colour references red, green, blue, unused).
// An old pen: style code (1 dash), colour, width in hundredths of a millimetre.
static QByteArray oldPen(int style, QColor c, double points)
{
    // The bytes go into the array with an explicit length of 4 further down, because a colour such
    // as Qt::red holds zero bytes that would end a C string early.
    const char colour[] = { char(c.blue()), char(c.green()), char(c.red()), '\xff' };
    // An inch has 72 points and 2540 hundredths of a millimetre, so 3 points are stored as 3 *
    // 2540 / 72, about 105.83.
    return oldInt(style, 4) + QByteArray(colour, 4) + oldDouble(points * 2540 / 72);
}

// The tag's characters are those of the newer record, but with a one-byte count in front: 18 bytes
// here against 38 in a QDataStream record. Both old readers, loadAsV4 and loadAsV3, are given this
// tag.
static const QByteArray OldTag = oldText("RyOptionFunction3");
static const QByteArray OldClosing = oldText("/RyOptionFunction3/");

// A record of the newer old generation, with the fields its version holds.
static QByteArray olderArchiveV4(int version, qint32 endCircle = 100, qint32 pointStyle = 4)
{
    // The blocks below add up: a version holds the fields of each threshold it reaches, so version
    // 3 has the same fields as version 1, and version 0 has none between the version number and
    // the closing tag.
    QByteArray data = OldTag + oldInt(version, 2);
    if (version >= 1) {
        data += oldText("y=x^2") + oldText("x^2");
        data += oldBool(false) + oldBool(true) + oldBool(false) + oldBool(false) + oldBool(false);
        data += oldInt(54, 4) + QByteArray("\x10\x20\x30\xff", 4); // no fill
        data += oldPen(1, QColor(200, 100, 50), 3);
        data += oldInt(endCircle, 4) + oldInt(-70, 4); // divided by 20: 5 (or clamped), -3
    }
    // olderArchive expects the point size stored here as 27 to come back as 5, and pen styles 2
    // and 3 to come back as dotted and dash-dotted lines.
    if (version >= 4)
        data += oldInt(pointStyle, 4) + oldInt(27, 4) + oldPen(2, Qt::red, 1) + oldPen(3, Qt::green, 0.5);
    // In order these are ShowFunction, ShowDerivative, ShowSecondDerivative, PlotAsPoints and
    // PointDelta. Each value differs from the factory one, so a skipped field is noticed.
    if (version >= 5)
        data += oldBool(false) + oldBool(true) + oldBool(true) + oldBool(true) + oldText("0.5");
    if (version >= 6)
        data += oldBool(true);
    // The arrow sizes are stored twentyfold like the circle sizes: 200 reads as 10 and 140 as 7.
    if (version >= 7)
        data += oldInt(200, 4) + oldInt(140, 4);
    return data + OldClosing;
}

// Runs one of the two old readers over the bytes and returns its answer. False does not promise an
// untouched target: after a wrong closing tag the fields already read stay in it, unlike with the
// newer stream operator.
static bool loadOld(const QByteArray& bytes, RyOptionFunction4& target, bool v4, qint64* consumed = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    const bool found = v4 ? target.loadAsV4(in) : target.loadAsV3(in);
    if (consumed)
        *consumed = buffer.pos();
    return found;
}

// Qt Test calls initTestCase once and init before each test and each data row; a slot ending in
// _data supplies the rows for the slot of the same name. The tests build their own records and
// share nothing but m_group, so they can run alone or in any order.
class TestOptionFunction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newRecordHasTheStyleOfLineZero();
    void initializePalette_data();
    void initializePalette();
    void setPenColorChangesTheCurvePenOnly();
    void copyLeavesClosestPOI();
    void writerLayout();
    void roundTrip();
    void olderVersions_data();
    void olderVersions();
    void versionEightPensRoundToQuarterPoints();
    void everyVersionKeepsThePenLimits_data();
    void everyVersionKeepsThePenLimits();
    void otherTagOrOldVersionChangesNothing_data();
    void otherTagOrOldVersionChangesNothing();
    void readerClampsIntoRange_data();
    void readerClampsIntoRange();
    void truncatedRecordChangesNothing();
    void damagedRecordStaysSafe();
    void settingsFromEmptyGroup();
    void settingsClamp_data();
    void settingsClamp();
    void settingsRoundTrip();
    void olderArchive_data();
    void olderArchive();
    void olderArchiveClampsSizes();
    void olderArchiveTags();
    void oldestArchive();
    void damagedOlderArchivesStaySafe();
    void xmlElement();

private:
    // First part of the settings group's name. The record's settings methods add a dash and the
    // index they are given, so index 7 is stored under this text followed by "-7".
    QString m_group;
};

void TestOptionFunction::initTestCase()
{
    // A QSettings made without arguments finds its storage through these two names, so they must
    // be set before any settings test runs. They also keep the test's keys apart from those of
    // other programs.
    QCoreApplication::setOrganizationName(QStringLiteral("RyTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_optionfunction"));
}

void TestOptionFunction::init()
{
    // A fresh group per test, so no test reads what another wrote.
    static int counter = 0;
    m_group = QStringLiteral("RyG-Functions%1").arg(++counter);
}

// Spells out the factory values as literals. Other tests use a fresh record to mean "nothing was
// changed", so a factory value that moves should fail here first, where the member is named.
void TestOptionFunction::newRecordHasTheStyleOfLineZero()
{
    const RyOptionFunction4 o;
    const QColor blue(0, 0, 255);
    QCOMPARE(o.Pen.color(), blue);
    QCOMPARE(o.FirstDerivPen.color(), blue);
    QCOMPARE(o.SecondDerivPen.color(), blue);
    QCOMPARE(o.Pen.style(), Qt::SolidLine);
    QCOMPARE(o.FirstDerivPen.style(), Qt::DashLine);
    QCOMPARE(o.SecondDerivPen.style(), Qt::DotLine);
    for (const RyPen* p : { &o.Pen, &o.FirstDerivPen, &o.SecondDerivPen }) {
        // The width is compared with a tolerance, so a width converted from another unit with a
        // tiny rounding error still counts as 2 points.
        QVERIFY2(std::fabs(p->widthF() - 2.0) < 1e-9, qPrintable(QString::number(p->widthF())));
        QVERIFY(p->dataValid());
    }
    QCOMPARE(o.ShadeBrush.style(), Qt::SolidPattern);
    QCOMPARE(o.ShadeBrush.color(), QColor(0, 0, 255, 60));

    QVERIFY(o.Entered.isEmpty() && o.Stripped.isEmpty());
    QCOMPARE(o.PointDelta, QStringLiteral("1"));
    QVERIFY(o.ShowFunction && !o.ShowDerivative && !o.ShowSecondDerivative && !o.PlotAsPoints);
    QVERIFY(!o.ShowPointLines && o.Show3DPointLines && !o.ShowParameterDirection && o.ExtrudeIn3D);
    QVERIFY(o.VAsym && !o.HAsym && o.ShowFunctionArrows && o.ShowLow && o.ShowHigh && !o.UKPolar);
    QCOMPARE(o.EndCircleSize, 5);
    QCOMPARE(o.VectorArrowSize, 10);
    QCOMPARE(o.OutOfRangeArrowSize, 10);
    QCOMPARE(o.PointDiscontinuitySize, 3);
    QCOMPARE(o.PointStyle, 3);
    QCOMPARE(o.PointSize, 5);
    QCOMPARE(o.slopeRatio, 1.0);
    QCOMPARE(o.constantSet, nullptr);
    // -1 is the value of a new record; reading, assigning and Initialize leave the member as they
    // find it.
    QCOMPARE(o.closestPOI, qint64(-1));
}

void TestOptionFunction::initializePalette_data()
{
    // clang-format off
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0 blue") << 0 << QColor(0, 0, 255);
    QTest::newRow("1 red") << 1 << QColor(255, 0, 0);
    QTest::newRow("4 grey") << 4 << QColor(127, 127, 127);
    QTest::newRow("8 light blue") << 8 << QColor(165, 203, 247);
    QTest::newRow("9 light grey") << 9 << QColor(195, 195, 195);
    // Out of range: the palette is never read outside its ten colours.
    QTest::newRow("10 as 0") << 10 << QColor(0, 0, 255);
    // In C++ -1 % 10 is -1, so a bare remainder would not give a valid index here. The expected
    // colour is that of index 9, as if the palette went round in a circle.
    QTest::newRow("-1 as 9") << -1 << QColor(195, 195, 195);
    // clang-format on
}

void TestOptionFunction::initializePalette()
{
    QFETCH(int, n);
    QFETCH(QColor, colour);

    // Starting from a record with changed members makes Initialize prove that it resets them; on a
    // fresh record a forgotten member would go unnoticed.
    RyOptionFunction4 o = changedOptions();
    o.closestPOI = 4;
    o.Initialize(n);
    QCOMPARE(o.Pen.color(), colour);
    QCOMPARE(o.FirstDerivPen.color(), colour);
    QCOMPARE(o.SecondDerivPen.color(), colour);
    // The shading takes the pen's colour at alpha 60, so the expected brush colour is derived from
    // the row's colour and not listed apart.
    QColor shade = colour;
    shade.setAlpha(60);
    QCOMPARE(o.ShadeBrush.color(), shade);

    // Everything else of the style is the factory one; texts and closestPOI
    // are left alone.
    RyOptionFunction4 factory;
    // This record reaches Initialize from factory values and the other from changed ones. That
    // they end up equal shows that the result depends on n and not on what was there before.
    factory.Initialize(n);
    factory.Entered = o.Entered;
    factory.Stripped = o.Stripped;
    QCOMPARE(o, factory);
    QCOMPARE(o.Entered, changedOptions().Entered);
    QCOMPARE(o.closestPOI, qint64(4));
}

// Unlike Initialize, which recolours the three pens and the shading together, setPenColor must
// leave the derivative pens and the brush in their factory blue.
void TestOptionFunction::setPenColorChangesTheCurvePenOnly()
{
    RyOptionFunction4 o;
    o.setPenColor(Qt::red);
    QCOMPARE(o.Pen.color(), QColor(Qt::red));
    QCOMPARE(o.FirstDerivPen.color(), QColor(0, 0, 255));
    QCOMPARE(o.SecondDerivPen.color(), QColor(0, 0, 255));
    QCOMPARE(o.ShadeBrush.color(), QColor(0, 0, 255, 60));
}

// Assignment and copy construction treat closestPOI differently: the assigned record keeps its own
// 3, and the constructed one starts at -1. Neither takes the source's 17. The constantSet pointer
// is copied by both, so the records then point to the same object.
void TestOptionFunction::copyLeavesClosestPOI()
{
    RyOptionFunction4 source = changedOptions();
    source.closestPOI = 17;
    source.constantSet = reinterpret_cast<RyConstantSet*>(&source); // any address; never dereferenced

    RyOptionFunction4 assigned;
    assigned.closestPOI = 3;
    assigned = source;
    // This holds although closestPOI is 3 on one side and 17 on the other, because == leaves that
    // member out; hence its separate check below.
    QCOMPARE(assigned, source);
    QCOMPARE(assigned.constantSet, source.constantSet);
    QCOMPARE(assigned.closestPOI, qint64(3));

    const RyOptionFunction4 copy(source);
    QCOMPARE(copy, source);
    QCOMPARE(copy.constantSet, source.constantSet);
    QCOMPARE(copy.closestPOI, qint64(-1));
}

// Pins the current format, version 12, byte for byte. A deliberate change of the writer needs a
// matching branch in recordBytes, which keeps the older layouts available to the reader tests.
void TestOptionFunction::writerLayout()
{
    QCOMPARE(written(changedOptions()), recordBytes(changedOptions(), 12));
    QCOMPARE(written(RyOptionFunction4()), recordBytes(RyOptionFunction4(), 12));
}

void TestOptionFunction::roundTrip()
{
    const RyOptionFunction4 source = changedOptions();
    const QByteArray bytes = written(source);

    RyOptionFunction4 target;
    // Both run-time members get values that differ from the source's, so a reader that overwrote
    // or reset them would be caught.
    target.closestPOI = 2;
    target.constantSet = reinterpret_cast<RyConstantSet*>(&target);
    qint64 consumed = 0;
    QCOMPARE(readInto(bytes, target, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    QCOMPARE(target, source);
    // Run-time state is not in the record.
    QCOMPARE(target.closestPOI, qint64(2));
    QCOMPARE(target.constantSet, reinterpret_cast<RyConstantSet*>(&target));
}

void TestOptionFunction::olderVersions_data()
{
    // clang-format off
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("has3DFlags");
    QTest::addColumn<bool>("hasUKPolar");
    QTest::addColumn<bool>("hasSlopeRatio");
    QTest::newRow("9") << 9 << false << false << false;
    QTest::newRow("10") << 10 << true << false << false;
    QTest::newRow("11") << 11 << true << true << false;
    // recordBytes gives version 13 the same fields as version 12 with a higher number in front, so
    // the reader has to accept a newer number and read the fields it knows.
    QTest::newRow("13 reads as 12") << 13 << true << true << true;
    // clang-format on
}

void TestOptionFunction::olderVersions()
{
    QFETCH(int, version);
    QFETCH(bool, has3DFlags);
    QFETCH(bool, hasUKPolar);
    QFETCH(bool, hasSlopeRatio);

    const RyOptionFunction4 source = changedOptions();
    const QByteArray bytes = recordBytes(source, version);
    RyOptionFunction4 target;
    // 0.5 is neither the factory 1.0 nor the source's 0.333333333. After reading a record without
    // this field, it therefore tells "left alone" apart from "reset" and from "read".
    target.slopeRatio = 0.5;
    const RyOptionFunction4 before = target;
    qint64 consumed = 0;
    QCOMPARE(readInto(bytes, target, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));

    // A flag the version lacks has to keep the target's earlier value; one it holds has to be the
    // source's.
    const RyOptionFunction4& with3D = has3DFlags ? source : before;
    QCOMPARE(target.ExtrudeIn3D, with3D.ExtrudeIn3D);
    QCOMPARE(target.Show3DPointLines, with3D.Show3DPointLines);
    QCOMPARE(target.ShowParameterDirection, with3D.ShowParameterDirection);
    QCOMPARE(target.UKPolar, (hasUKPolar ? source : before).UKPolar);
    QCOMPARE(target.slopeRatio, (hasSlopeRatio ? source : before).slopeRatio);

    // Everything of the older versions is read.
    RyOptionFunction4 expected = source;
    // The five members checked above are taken over from the target, so the comparison of whole
    // records covers all the remaining ones at once.
    expected.ExtrudeIn3D = target.ExtrudeIn3D;
    expected.Show3DPointLines = target.Show3DPointLines;
    expected.ShowParameterDirection = target.ShowParameterDirection;
    expected.UKPolar = target.UKPolar;
    expected.slopeRatio = target.slopeRatio;
    QCOMPARE(target, expected);
}

void TestOptionFunction::versionEightPensRoundToQuarterPoints()
{
    RyOptionFunction4 source = changedOptions();
    // 1.3 lies between 1.25 and 1.5 and comes back as the nearer quarter, 1.25. The other pens
    // already have quarter widths and do not move.
    source.Pen = pen(Qt::green, Qt::DotLine, 1.3);
    RyOptionFunction4 target;
    const RyOptionFunction4 before = target;
    QCOMPARE(readInto(recordBytes(source, 8), target), QDataStream::Ok);

    QCOMPARE(target.Pen.color(), QColor(Qt::green));
    QCOMPARE(target.Pen.style(), Qt::DotLine);
    QCOMPARE(target.Pen.widthF(), 1.25);
    QCOMPARE(target.FirstDerivPen.widthF(), 0.75);
    QCOMPARE(target.SecondDerivPen.style(), Qt::DashLine);
    QCOMPARE(target.Entered, source.Entered);
    QCOMPARE(target.OutOfRangeArrowSize, source.OutOfRangeArrowSize);
    QCOMPARE(target.ExtrudeIn3D, before.ExtrudeIn3D);
    QCOMPARE(target.slopeRatio, before.slopeRatio);
}

// Whatever version a record has, its pens are read within the limits the
// present reader keeps (over 25 points gives 2, below 0 gives 0), so a record
// read, written and read again is written the same.
void TestOptionFunction::everyVersionKeepsThePenLimits_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("points");
    // 30 and 1000 lie over the limit of 25 and become 2, not 25. 24.75 is under it and is a whole
    // number of quarters, so the rounding of version 8 leaves it alone as well.
    for (const int version : { 8, 12 }) {
        QTest::addRow("version %d, 1000 points", version) << version << 1000.0 << 2.0;
        QTest::addRow("version %d, 30 points", version) << version << 30.0 << 2.0;
        QTest::addRow("version %d, 24.75 points", version) << version << 24.75 << 24.75;
    }
    // Widths the toolkit pen of version 8 cannot be given by its setter (a
    // stored one can: the fuzz seeds hold such records).
    QTest::newRow("version 12, 1.5e82 points") << 12 << 1.5e82 << 2.0;
    QTest::newRow("version 12, -3 points") << 12 << -3.0 << 0.0;
}

void TestOptionFunction::everyVersionKeepsThePenLimits()
{
    QFETCH(int, version);
    QFETCH(double, stored);
    QFETCH(double, points);
    RyOptionFunction4 source = changedOptions();
    for (RyPen* p : { &source.Pen, &source.FirstDerivPen, &source.SecondDerivPen })
        p->setWidthF(stored);
    RyOptionFunction4 target;
    QCOMPARE(readInto(recordBytes(source, version), target), QDataStream::Ok);
    for (const RyPen* p : { &target.Pen, &target.FirstDerivPen, &target.SecondDerivPen })
        QCOMPARE(p->widthF(), points);

    // The replaced widths lie within the limits themselves, so a second pass has nothing left to
    // change and the bytes must agree.
    const QByteArray once = written(target);
    RyOptionFunction4 again;
    QCOMPARE(readInto(once, again), QDataStream::Ok);
    QCOMPARE(written(again), once);
}

void TestOptionFunction::otherTagOrOldVersionChangesNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("version");
    QTest::addColumn<qint64>("consumed");

    // That is 4 + 2 * 17 = 38 bytes. A known tag with an old version costs one byte more, 39,
    // while a foreign tag stops the reader before the version byte.
    const qint64 tagBytes = 4 + 2 * QStringLiteral("RyOptionFunction3").size();
    QTest::newRow("version 7: tag and version only") << "RyOptionFunction3" << 7 << tagBytes + 1;
    QTest::newRow("version 0") << "RyOptionFunction3" << 0 << tagBytes + 1;
    QTest::newRow("another record: tag only") << "RyOptionFunction2" << 12 << tagBytes;
    QTest::newRow("empty tag") << "" << 12 << qint64(4);
    // clang-format on
}

void TestOptionFunction::otherTagOrOldVersionChangesNothing()
{
    QFETCH(QString, tag);
    QFETCH(int, version);
    QFETCH(qint64, consumed);

    // The full body follows, so a reader that went on would change the record.
    QByteArray bytes = recordBytes(changedOptions(), 12, tag);
    // The version is patched in afterwards because recordBytes itself would end after the version
    // byte for a number below 8, and no body would follow.
    bytes[4 + 2 * tag.size()] = char(version);
    RyOptionFunction4 target;
    qint64 read = 0;
    // A record that is not for this reader is no stream error, so the caller can go on with the
    // same stream.
    QCOMPARE(readInto(bytes, target, &read), QDataStream::Ok);
    QCOMPARE(read, consumed);
    QCOMPARE(target, RyOptionFunction4());
}

void TestOptionFunction::readerClampsIntoRange_data()
{
    // clang-format off
    QTest::addColumn<double>("slopeRatio");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pointStyle");
    QTest::addColumn<double>("slopeRead");
    QTest::addColumn<int>("sizeRead");
    QTest::addColumn<int>("styleRead");
    QTest::addColumn<int>("pointSizeRead");

    QTest::newRow("in range") << 0.5 << 40 << 8 << 0.5 << 40 << 8 << 40;
    QTest::newRow("zero ratio and style") << 0.0 << 0 << 0 << 0.1 << 0 << 1 << 0;
    QTest::newRow("negative") << -3.0 << -5 << -1 << 0.1 << 0 << 1 << 0;
    // The same stored 1000 is expected back as two numbers: the circle and arrow sizes stop at
    // 100, PointSize at 50.
    QTest::newRow("too large") << 10.0 << 1000 << 12 << 5.0 << 100 << 8 << 50;
    // Comparisons with NaN are false, so a limit check written as two plain comparisons would let
    // it through. It has to end at the lower limit, 0.1, while infinity goes to the upper one, 5.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 3 << 3 << 0.1 << 3 << 3 << 3;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 3 << 3 << 5.0 << 3 << 3 << 3;
    // clang-format on
}

void TestOptionFunction::readerClampsIntoRange()
{
    QFETCH(double, slopeRatio);
    QFETCH(int, size);
    QFETCH(int, pointStyle);
    QFETCH(double, slopeRead);
    QFETCH(int, sizeRead);
    QFETCH(int, styleRead);
    QFETCH(int, pointSizeRead);

    RyOptionFunction4 source;
    source.slopeRatio = slopeRatio;
    source.EndCircleSize = size;
    source.VectorArrowSize = size;
    source.OutOfRangeArrowSize = size;
    source.PointDiscontinuitySize = size;
    source.PointSize = size;
    source.PointStyle = pointStyle;

    RyOptionFunction4 target;
    // The record comes from recordBytes and not from the record's own writer, so what is tested is
    // the reader's clamping alone.
    QCOMPARE(readInto(recordBytes(source, 12), target), QDataStream::Ok);
    QCOMPARE(target.slopeRatio, slopeRead);
    QCOMPARE(target.EndCircleSize, sizeRead);
    QCOMPARE(target.VectorArrowSize, sizeRead);
    QCOMPARE(target.OutOfRangeArrowSize, sizeRead);
    QCOMPARE(target.PointDiscontinuitySize, sizeRead);
    QCOMPARE(target.PointStyle, styleRead);
    QCOMPARE(target.PointSize, pointSizeRead);
}

// Tries each proper prefix, from no bytes to all but the last. Even with just the last byte of the
// closing tag missing the target must be untouched, so the reader may not store fields in it
// before the whole record has been read.
void TestOptionFunction::truncatedRecordChangesNothing()
{
    RyQuietMessages quiet;
    const QByteArray bytes = written(changedOptions());
    for (int length = 0; length < bytes.size(); ++length) {
        RyOptionFunction4 target;
        target.closestPOI = 1;
        const QDataStream::Status status = readInto(bytes.left(length), target);
        QVERIFY2(status != QDataStream::Ok, qPrintable(QString::number(length)));
        QVERIFY2(target == RyOptionFunction4(), qPrintable(QString::number(length)));
        QCOMPARE(target.closestPOI, qint64(1));
    }
}

// Any damage gives either an unchanged record or one whose numbers lie in
// their ranges; never a crash or a huge allocation (the sanitizer build
// checks the rest).
void TestOptionFunction::damagedRecordStaysSafe()
{
    RyQuietMessages quiet;
    const QByteArray bytes = written(changedOptions());
    // A failed QVERIFY2 returns from the lambda alone, so the loops go on to the remaining
    // damages. The text in `what` names the byte and the change, which is needed to repeat a
    // failure.
    auto check = [](const QByteArray& damaged, const QString& what) {
        RyOptionFunction4 target;
        readInto(damaged, target);
        // Written as "inside the range" on purpose: a NaN fails both comparisons and is reported,
        // whereas a test for "outside the range" would miss it.
        QVERIFY2(target.slopeRatio >= 0.1 && target.slopeRatio <= 5.0, qPrintable(what));
        QVERIFY2(target.PointStyle >= 1 && target.PointStyle <= 8, qPrintable(what));
        QVERIFY2(target.PointSize >= 0 && target.PointSize <= 50, qPrintable(what));
        for (qint32 size : { target.EndCircleSize, target.VectorArrowSize, target.OutOfRangeArrowSize,
                 target.PointDiscontinuitySize })
            QVERIFY2(size >= 0 && size <= 100, qPrintable(what));
        QVERIFY2(target.Pen.widthF() >= 0 && target.Pen.widthF() <= 25, qPrintable(what));
    };
    // Each byte is damaged in 11 ways: its eight single-bit flips and three fixed values. Bytes
    // that hold lengths are among them, so counts far larger than the data are tried too.
    for (int i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray damaged = bytes;
            damaged[i] = char(damaged[i] ^ (1 << bit));
            check(damaged, QStringLiteral("bit %1 of byte %2").arg(bit).arg(i));
        }
        for (char value : { char(0x00), char(0xff), char(0x7f) }) {
            QByteArray damaged = bytes;
            damaged[i] = value;
            check(damaged, QStringLiteral("byte %1 set to %2").arg(i).arg(int(uchar(value))));
        }
    }
}

// An absent key does not leave the member alone: readSettings puts a default of its own there,
// while a missing pen key keeps the pen.
void TestOptionFunction::settingsFromEmptyGroup()
{
    RyOptionFunction4 o = changedOptions();
    const RyOptionFunction4 before = o;
    o.readSettings(m_group, 3);

    QVERIFY(o.VAsym && !o.HAsym && o.ShowFunctionArrows && o.ShowLow && o.ShowHigh && !o.UKPolar);
    QCOMPARE(o.EndCircleSize, 5);
    // These defaults are not the factory values: a new record has 10 for both arrow sizes and 3
    // for PointDiscontinuitySize, but an empty group gives 5 for all three.
    QCOMPARE(o.VectorArrowSize, 5);
    QCOMPARE(o.OutOfRangeArrowSize, 5);
    QCOMPARE(o.PointDiscontinuitySize, 5);
    QCOMPARE(o.PointStyle, 3);
    QCOMPARE(o.PointSize, 5);
    QCOMPARE(o.slopeRatio, 1.0);
    // Pens and everything outside the settings keep their values.
    QCOMPARE(o.Pen, before.Pen);
    QCOMPARE(o.FirstDerivPen, before.FirstDerivPen);
    QCOMPARE(o.SecondDerivPen, before.SecondDerivPen);
    QCOMPARE(o.ShadeBrush, before.ShadeBrush);
    QCOMPARE(o.Entered, before.Entered);
    QCOMPARE(o.ShowFunction, before.ShowFunction);
    QCOMPARE(o.ExtrudeIn3D, before.ExtrudeIn3D);
}

void TestOptionFunction::settingsClamp_data()
{
    // clang-format off
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("read");

    QTest::newRow("PointStyle 12") << "PointStyle" << QVariant(12) << QVariant(8);
    QTest::newRow("PointStyle 0") << "PointStyle" << QVariant(0) << QVariant(1);
    // Text that is no number converts to 0 and is then clamped, so the result is the lower limit 1
    // and not the default 3. The same path takes slopeRatio from "x" to 0.1.
    QTest::newRow("PointStyle not a number") << "PointStyle" << QVariant("abc") << QVariant(1);
    QTest::newRow("slopeRatio 10") << "slopeRatio" << QVariant(10.0) << QVariant(5.0);
    QTest::newRow("slopeRatio 0") << "slopeRatio" << QVariant(0.0) << QVariant(0.1);
    QTest::newRow("slopeRatio not a number") << "slopeRatio" << QVariant("x") << QVariant(0.1);
    QTest::newRow("PointSize 51") << "PointSize" << QVariant(51) << QVariant(50);
    QTest::newRow("EndCircleSize -1") << "EndCircleSize" << QVariant(-1) << QVariant(0);
    QTest::newRow("VectorArrowSize 101") << "VectorArrowSize" << QVariant(101) << QVariant(100);
    QTest::newRow("OutOfRangeArrowSize 7") << "OutOfRangeArrowSize" << QVariant(7) << QVariant(7);
    QTest::newRow("PointDiscontinuitySize 1000")
        << "PointDiscontinuitySize" << QVariant(1000) << QVariant(100);
    // clang-format on
}

void TestOptionFunction::settingsClamp()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);

    {
        // The block ends the life of this QSettings, which writes pending changes out, before the
        // record reads the group.
        QSettings settings;
        settings.setValue(m_group + QStringLiteral("-0/") + key, stored);
        // A pen key holding something else is ignored.
        settings.setValue(m_group + QStringLiteral("-0/Pen"), QStringLiteral("not a pen"));
    }
    RyOptionFunction4 o;
    o.readSettings(m_group, 0);
    // Picks the member the row's key belongs to. The last branch takes any key not named before
    // it, so a row with a new key needs a branch of its own here.
    const QVariant value = key == QLatin1String("PointStyle") ? QVariant(o.PointStyle)
        : key == QLatin1String("slopeRatio")                  ? QVariant(o.slopeRatio)
        : key == QLatin1String("PointSize")                   ? QVariant(o.PointSize)
        : key == QLatin1String("EndCircleSize")               ? QVariant(o.EndCircleSize)
        : key == QLatin1String("VectorArrowSize")             ? QVariant(o.VectorArrowSize)
        : key == QLatin1String("OutOfRangeArrowSize")         ? QVariant(o.OutOfRangeArrowSize)
                                                              : QVariant(o.PointDiscontinuitySize);
    QCOMPARE(value, read);
    QCOMPARE(o.Pen, RyOptionFunction4().Pen);
}

void TestOptionFunction::settingsRoundTrip()
{
    RyOptionFunction4 source = changedOptions();
    source.writeSettings(m_group, 7);
    {
        QSettings settings;
        settings.beginGroup(m_group + QStringLiteral("-7"));
        // The 16 keys are the 13 plain members set in `expected` below and the three pens. A new
        // setting has to be added to both places.
        QCOMPARE(settings.childKeys().size(), 16);
    }

    RyOptionFunction4 target;
    target.readSettings(m_group, 7);
    // Only the settings keys travel; the pens' widths are quarter points
    // already, so they come back unchanged.
    RyOptionFunction4 expected;
    // `expected` starts from factory values, so the texts, the shading and the display flags,
    // which the source has changed, must not turn up in the target.
    expected.VAsym = source.VAsym;
    expected.HAsym = source.HAsym;
    expected.ShowFunctionArrows = source.ShowFunctionArrows;
    expected.ShowLow = source.ShowLow;
    expected.ShowHigh = source.ShowHigh;
    expected.EndCircleSize = source.EndCircleSize;
    expected.VectorArrowSize = source.VectorArrowSize;
    expected.OutOfRangeArrowSize = source.OutOfRangeArrowSize;
    expected.UKPolar = source.UKPolar;
    expected.PointDiscontinuitySize = source.PointDiscontinuitySize;
    expected.PointStyle = source.PointStyle;
    expected.PointSize = source.PointSize;
    expected.slopeRatio = source.slopeRatio;
    QCOMPARE(target.Pen.color(), source.Pen.color());
    QCOMPARE(target.Pen.style(), source.Pen.style());
    QCOMPARE(target.Pen.widthF(), source.Pen.widthF());
    QCOMPARE(target.FirstDerivPen.widthF(), source.FirstDerivPen.widthF());
    QCOMPARE(target.SecondDerivPen.color(), source.SecondDerivPen.color());
    // Taking the pens from the target removes them from the comparison of whole records; the
    // checks above have already compared selected properties of them with the source.
    expected.Pen = target.Pen;
    expected.FirstDerivPen = target.FirstDerivPen;
    expected.SecondDerivPen = target.SecondDerivPen;
    QCOMPARE(target, expected);
}

void TestOptionFunction::olderArchive_data()
{
    // clang-format off
    QTest::addColumn<int>("version");
    for (int version : { 0, 1, 3, 4, 5, 6, 7 })
        QTest::newRow(qPrintable(QString::number(version))) << version;
    // clang-format on
}

void TestOptionFunction::olderArchive()
{
    QFETCH(int, version);
    const QByteArray bytes = olderArchiveV4(version);
    const RyOptionFunction4 before;
    RyOptionFunction4 o;
    qint64 consumed = 0;
    QVERIFY(loadOld(bytes, o, true, &consumed));
    QCOMPARE(consumed, qint64(bytes.size()));

    // The expected record grows with the version just as olderArchiveV4 does. Members of later
    // versions stay at factory values, so the final comparison also shows that the reader did not
    // touch them.
    RyOptionFunction4 expected;
    if (version >= 1) {
        expected.Entered = QStringLiteral("y=x^2");
        expected.Stripped = QStringLiteral("x^2");
        expected.VAsym = false;
        expected.HAsym = true;
        expected.ShowFunctionArrows = false;
        expected.ShowLow = false;
        expected.ShowHigh = false;
        // The stored bytes 10 20 30 are blue, green and red, so red is 0x30 and blue 0x10.
        expected.ShadeBrush = QBrush(QColor(0x30, 0x20, 0x10), Qt::NoBrush);
        // The pen is copied from the result to keep it out of the final comparison, and its
        // colour, style and width are checked one by one below.
        expected.Pen = o.Pen;
        expected.EndCircleSize = 5;
        // Truncated toward zero, then kept within 0..100.
        expected.PointDiscontinuitySize = 0;
        QCOMPARE(o.Pen.color(), QColor(200, 100, 50));
        QCOMPARE(o.Pen.style(), Qt::DashLine);
        QCOMPARE(o.Pen.widthF(), 3.0);
    }
    if (version >= 4) {
        expected.PointStyle = 4;
        expected.PointSize = 5;
        expected.FirstDerivPen = o.FirstDerivPen;
        expected.SecondDerivPen = o.SecondDerivPen;
        QCOMPARE(o.FirstDerivPen.color(), QColor(Qt::red));
        QCOMPARE(o.FirstDerivPen.style(), Qt::DotLine);
        QCOMPARE(o.SecondDerivPen.style(), Qt::DashDotLine);
        QCOMPARE(o.SecondDerivPen.widthF(), 0.5);
    }
    if (version >= 5) {
        expected.ShowFunction = false;
        expected.ShowDerivative = true;
        expected.ShowSecondDerivative = true;
        expected.PlotAsPoints = true;
        expected.PointDelta = QStringLiteral("0.5");
    }
    if (version >= 6)
        expected.ShowPointLines = true;
    if (version >= 7) {
        expected.VectorArrowSize = 10;
        expected.OutOfRangeArrowSize = 7;
    }
    QCOMPARE(o, expected);
}

// 100000 divided by 20 is 5000, which is cut to 100; point style 12 is cut to 8.
void TestOptionFunction::olderArchiveClampsSizes()
{
    RyOptionFunction4 o;
    QVERIFY(loadOld(olderArchiveV4(7, 100000, 12), o, true));
    QCOMPARE(o.EndCircleSize, 100);
    QCOMPARE(o.PointStyle, 8);
}

void TestOptionFunction::olderArchiveTags()
{
    // Another record: only its tag is read.
    QByteArray other = olderArchiveV4(7);
    // Byte 0 is the text's count and byte 1 its first letter. With the count intact the reader
    // still takes the whole tag, which is why the bytes consumed equal the tag's size.
    other[1] = 'X';
    RyOptionFunction4 o;
    qint64 consumed = 0;
    QVERIFY(!loadOld(other, o, true, &consumed));
    QCOMPARE(consumed, qint64(OldTag.size()));
    QCOMPARE(o, RyOptionFunction4());
    QVERIFY(!loadOld(other, o, false, &consumed));
    QCOMPARE(consumed, qint64(OldTag.size()));

    // A wrong closing tag: false, and what was read stays.
    QByteArray badClosing = olderArchiveV4(7);
    // The last byte is the closing slash and the one before it the 3, so the damage lies inside
    // the closing tag while its length and all fields stay intact.
    badClosing[badClosing.size() - 2] = 'X';
    QVERIFY(!loadOld(badClosing, o, true));
    QCOMPARE(o.Entered, QStringLiteral("y=x^2"));
    QCOMPARE(o.OutOfRangeArrowSize, 7);
}

void TestOptionFunction::oldestArchive()
{
    // The first five flags are VAsym, HAsym, ShowFunctionArrows, ShowLow and ShowHigh. In the pen,
    // 65538 is 0x10002, whose low part is style 2, a dotted line, and the colour reference c8 64
    // 32 is red 200, green 100, blue 50.
    const QByteArray body = oldBool(false) + oldBool(true) + oldBool(false) + oldBool(true) + oldBool(false)
        + QByteArray("\x01\x02\x03\x00", 4) + oldInt(5, 4) + oldInt(6, 4) // not used
        + QByteArray(4, '\0') + oldInt(65538, 4) + QByteArray("\xc8\x64\x32\x00", 4) + oldDouble(94)
        + oldInt(120, 4) // end circle 6
        + oldText("unused") + oldInt(7, 2) + oldInt(1, 4) + oldInt(2, 4) + oldInt(3, 4) + oldInt(4, 4)
        + oldText("");
    // Kept apart from the body so that the same body can also be followed directly by the closing
    // tag. 80 divided by 20 gives 4.
    const QByteArray discontinuity = oldInt(80, 4); // 4

    RyOptionFunction4 o;
    qint64 consumed = 0;
    QVERIFY(loadOld(OldTag + oldInt(3, 2) + body + discontinuity + OldClosing, o, false, &consumed));
    QVERIFY(!o.VAsym && o.HAsym && !o.ShowFunctionArrows && o.ShowLow && !o.ShowHigh);
    QCOMPARE(o.Pen.color(), QColor(200, 100, 50));
    QCOMPARE(o.Pen.style(), Qt::DotLine);
    QCOMPARE(o.Pen.widthF(), 2.0);
    QCOMPARE(o.EndCircleSize, 6);
    QCOMPARE(o.PointDiscontinuitySize, 4);
    QCOMPARE(o.Entered, QString());

    // The closing tag four bytes early is found on the second look.
    RyOptionFunction4 early;
    const QByteArray short4 = OldTag + oldInt(3, 2) + body + OldClosing;
    QVERIFY(loadOld(short4, early, false, &consumed));
    // Full consumption shows that the reader, having gone back for the tag, leaves the stream
    // right behind it and not four bytes off.
    QCOMPARE(consumed, qint64(short4.size()));

    // Versions below 3 hold no fields.
    RyOptionFunction4 v2;
    QVERIFY(loadOld(OldTag + oldInt(2, 2) + OldClosing, v2, false));
    QCOMPARE(v2, RyOptionFunction4());

    // Not there at all: false.
    QVERIFY(!loadOld(OldTag + oldInt(2, 2) + oldText("something else"), v2, false));
}

void TestOptionFunction::damagedOlderArchivesStaySafe()
{
    RyQuietMessages quiet;
    const QByteArray v4 = olderArchiveV4(7);
    // The filler stands in for the fields. Seven is a small count wherever it is taken for a
    // text's length, so reading can go on through several fields.
    const QByteArray v3 = OldTag + oldInt(3, 2) + QByteArray(80, '\x07') + OldClosing;
    for (const QByteArray& bytes : { v4, v3 }) {
        for (int length = 0; length <= bytes.size(); ++length) {
            RyOptionFunction4 o;
            // A shortened archive must be refused by the newer old reader; at full length either
            // answer is accepted, since the second archive is not in its layout. The reader for
            // the oldest layout merely has to return.
            QVERIFY(!loadOld(bytes.left(length), o, true) || length == bytes.size());
            loadOld(bytes.left(length), o, false);
        }
        for (int i = 0; i < bytes.size(); ++i) {
            for (char value : { char(0x00), char(0xff), char(0x80) }) {
                QByteArray damaged = bytes;
                damaged[i] = value;
                // Both readers get each damaged archive, including the one laid out for the other.
                // Whatever they answer, the numbers left in the record have to lie in their
                // ranges.
                for (bool v4Reader : { true, false }) {
                    RyOptionFunction4 o;
                    loadOld(damaged, o, v4Reader);
                    QVERIFY(o.PointStyle >= 1 && o.PointStyle <= 8);
                    QVERIFY(o.EndCircleSize >= 0 && o.EndCircleSize <= 100);
                    QVERIFY(o.PointSize >= 0 && o.PointSize <= 50);
                }
            }
        }
    }
}

void TestOptionFunction::xmlElement()
{
    RyOptionFunction4 o = changedOptions();
    QString xml;
    RyXmlStreamWriter writer(&xml);
    o.writeXML(writer);

    QXmlStreamReader reader(xml);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("RyOptionsFunction"));
    // The XML element has a version number of its own, 9, which is unrelated to the 12 of the
    // binary record.
    QCOMPARE(reader.attributes().value(QStringLiteral("version")).toString(), QStringLiteral("9"));
    QStringList names;
    QMap<QString, QString> texts;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        names << name;
        const QString type = reader.attributes().value(QStringLiteral("type")).toString();
        // Children with a type attribute, here the brush and the pens, are noted by that type and
        // skipped whole, because readElementText reports an error when it meets a nested element.
        if (type.isEmpty())
            texts[name] = reader.readElementText();
        else {
            texts[name] = type;
            reader.skipCurrentElement();
        }
    }
    // The loop above ends on malformed XML just as it does at the closing element, so the error
    // has to be asked for separately.
    QVERIFY(!reader.hasError());
    // The order counts, as the lists are compared item by item. ExtrudeIn3D,
    // ShowParameterDirection, UKPolar and slopeRatio are in the binary record but not in this
    // element.
    const QStringList expected = { "Entered", "Stripped", "VAsym", "HAsym", "ShowFunctionArrows", "ShowLow",
        "ShowHigh", "ShadeBrush", "Pen", "EndCircleSize", "PointDiscontinuitySize", "PointStyle", "PointSize",
        "FirstDerivPen", "SecondDerivPen", "ShowFunction", "ShowDerivative", "ShowSecondDerivative",
        "PlotAsPoints", "PointDelta", "ShowPointLines", "Show3DPointLines", "VectorArrowSize",
        "OutOfRangeArrowSize" };
    QCOMPARE(names, expected);
    QCOMPARE(texts["Entered"], o.Entered);
    // Flags are written as 1 and 0, not as true and false.
    QCOMPARE(texts["HAsym"], QStringLiteral("1"));
    QCOMPARE(texts["VAsym"], QStringLiteral("0"));
    QCOMPARE(texts["ShadeBrush"], QStringLiteral("QBrush"));
    QCOMPARE(texts["SecondDerivPen"], QStringLiteral("RyPen"));
    QCOMPARE(texts["OutOfRangeArrowSize"], QStringLiteral("12"));
    QCOMPARE(texts["PointDelta"], QStringLiteral("pi/4"));
}

QTEST_MAIN(TestOptionFunction)
#include "tst_optionfunction.moc"
