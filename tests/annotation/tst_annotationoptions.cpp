/*
 * Checks that an annotation options record keeps its values through the settings, the data stream
 * and the oldest archive layout. Small builders make a known record, operator<< or a
 * field-by-field layout turns it into bytes, and readWith runs a reading function over them and
 * reports status, bytes taken and the returned verdict. The data functions pair such input with
 * the record expected from it, and the test of the same name compares the two. Settings are shared
 * state, so init empties them before each row.
 */
#include "OldArchiveBytes.h"
#include "RyTestSupport.h"

#include "annotation/RyOptionsAnnotation.h"

#include <QBuffer>
#include <QSettings>
#include <QtTest>

#include <functional>

// QVariant has to know these types before addColumn and QFETCH can carry them, and the macro must
// stand at global scope.
Q_DECLARE_METATYPE(RyOptionsAnnotation)
Q_DECLARE_METATYPE(QDataStream::Status)

namespace
{

const QString Group = QStringLiteral("Annotation");

// Goes through assignment from a QPen, after which the width is a whole number of quarter points.
// The expected pens are built this way because settings and version 3 records hold toolkit pens.
RyPen fromToolkitPen(const QPen& pen)
{
    RyPen converted;
    converted = pen;
    return converted;
}

// What readSettings gives for an empty group: 1 pt black pens, a solid
// translucent white fill, no anchor, 2 places; MoveWithPoint as it was.
RyOptionsAnnotation emptyGroupRecord()
{
    RyOptionsAnnotation options;
    // Reading an empty group gives the pen of a default RyPen, not the factory pen of 0.25 pt, so
    // both pens are replaced here. AnchorType and decimalPoint keep their factory values 0 and 2.
    options.RectPen = fromToolkitPen(RyPen().qPen());
    options.AnchorPen = fromToolkitPen(RyPen().qPen());
    options.RectBrush = QBrush(QColor(255, 255, 255, 220), Qt::SolidPattern);
    // The readSettings test starts from changedRecord, where this is false, and readSettings
    // leaves it alone.
    options.MoveWithPoint = false;
    return options;
}

// The pens, brush, anchor type and places differ from the factory values, so a field that was not
// read shows up. AnchorType 6 and decimalPoint 7 lie inside the limits 7 and 10, so clamping does
// not alter them.
RyOptionsAnnotation changedRecord()
{
    RyOptionsAnnotation options;
    options.RectPen = RyPen(QPen(Qt::red, 1.5, Qt::DashLine));
    // The width is set again so that the record does not depend on how RyPen takes over a QPen's
    // width.
    options.RectPen.setWidthF(1.5);
    options.AnchorPen = RyPen(QPen(Qt::blue, 3, Qt::DotLine));
    options.AnchorPen.setWidthF(3);
    options.RectBrush = QBrush(QColor(10, 20, 30, 40), Qt::Dense4Pattern);
    options.AnchorType = 6;
    options.decimalPoint = 7;
    options.MoveWithPoint = false;
    return options;
}

// The stream version must match the one in readWith, because the bytes of a QPen or QBrush depend
// on it.
QByteArray written(const RyOptionsAnnotation& options)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << options;
    return bytes;
}

// A stream record of the given version written field by field.
QByteArray recordBytes(const RyOptionsAnnotation& o, quint8 version, const QString& tag = QString())
{
    // Builds the expected layout without operator<< of the record, so that a mistake there cannot
    // hide. Version 5 and above add the decimal places, 4 has RyPen pens, 3 has toolkit pens, and
    // below 3 the tag, version byte and closing text stand alone.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    // An empty tag stands for the record's own name; another text makes a record of a different
    // class.
    stream << (tag.isEmpty() ? QStringLiteral("RyOptionsAnnotation") : tag) << version;
    if (version >= 4)
        stream << o.RectPen << o.AnchorPen << o.RectBrush << o.AnchorType;
    else if (version == 3)
        stream << o.RectPen.qPen() << o.AnchorPen.qPen() << o.RectBrush << o.AnchorType;
    if (version >= 5)
        stream << o.decimalPoint;
    stream << QStringLiteral("/RyOptionsAnnotation/");
    return bytes;
}

// The outcome of one read: consumed is the buffer position afterwards, result is what the reading
// function returned.
struct ReadResult {
    QDataStream::Status status;
    qint64 consumed;
    bool result;
};

// Takes the reading step as a function so that operator>> and loadAsV3 share one setup. Callers
// using operator>>, which gives no verdict, return true themselves.
ReadResult readWith(const QByteArray& bytes, const std::function<bool(QDataStream&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    const bool result = read(stream);
    return { stream.status(), buffer.pos(), result };
}

} // namespace

// The annotation options record: factory values, the settings group
// "Annotation" with its clamps, the stream record of versions 3 to 5 and the
// record of the oldest documents.
class TestAnnotationOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void factoryValues();
    void readSettings_data();
    void readSettings();
    void equationOptionsFromTheirGroup();
    void settingsRoundTrip();
    void settingsRoundTripToQuarterPoints();
    void assignment();
    void streamRecord_data();
    void streamRecord();
    void goldenRecord();
    void damagedRecordsChangeNothing();
    void oldestRecord_data();
    void oldestRecord();
};

void TestAnnotationOptions::initTestCase()
{
    // When this check fails, QtTest runs none of the test functions, so they do not touch the
    // settings without this setup.
    QVERIFY(ryUseProgramSettings());
}

void TestAnnotationOptions::init()
{
    // QtTest calls init before each data row as well, so a key stored for one row is gone in the
    // next.
    QSettings().clear();
}

void TestAnnotationOptions::factoryValues()
{
    QSettings settings;
    // Both switches are stored as on first, so the false values checked at the end come from the
    // constructor and not from an empty store.
    settings.setValue(QStringLiteral("Default Equation Options/useStandardFont"), true);
    settings.setValue(QStringLiteral("Default Equation Options/useStandardFontSize"), true);
    settings.sync();
    const RyOptionsAnnotation options;
    QCOMPARE(options.RectPen.widthF(), 0.25);
    QCOMPARE(options.AnchorPen.widthF(), 0.25);
    QCOMPARE(options.RectPen.color(), QColor(Qt::black));
    QCOMPARE(options.RectPen.style(), Qt::SolidLine);
    // The factory brush draws nothing although its colour is already the translucent white;
    // reading an empty group turns the same colour into a solid fill.
    QCOMPARE(options.RectBrush.style(), Qt::NoBrush);
    QCOMPARE(options.RectBrush.color(), QColor(255, 255, 255, 220));
    QCOMPARE(options.AnchorType, 0);
    QVERIFY(options.MoveWithPoint);
    QCOMPARE(options.decimalPoint, 2);
    QVERIFY(!options.EquationOptions.useStandardFont);
    QVERIFY(!options.EquationOptions.useStandardFontSize);
}

// One key is stored per row, and the expected record is that of an empty group with at most one
// field changed. That also shows that a missing key falls back to its default.
void TestAnnotationOptions::readSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<RyOptionsAnnotation>("expected");

    const RyOptionsAnnotation empty = emptyGroupRecord();
    // An empty key tells the test to store nothing.
    QTest::newRow("empty group") << QString() << QVariant() << empty;

    RyOptionsAnnotation pen = empty;
    // 2.3 pt is 9.2 quarter points, which round to 9, so 2.25 pt is expected. The width is checked
    // below in numbers because the expected pen comes from the same conversion as the pen read.
    const QPen dashed(Qt::red, 2.3, Qt::DashLine);
    pen.RectPen = fromToolkitPen(dashed);
    QTest::newRow("RectPen") << "RectPen" << QVariant(dashed) << pen;
    QCOMPARE(pen.RectPen.widthF(), 2.25); // to the nearest quarter point

    RyOptionsAnnotation anchorPen = empty;
    const QPen dotted(Qt::green, 0.5, Qt::DotLine);
    anchorPen.AnchorPen = fromToolkitPen(dotted);
    QTest::newRow("AnchorPen") << "AnchorPen" << QVariant(dotted) << anchorPen;

    RyOptionsAnnotation brush = empty;
    brush.RectBrush = QBrush(QColor(1, 2, 3, 4), Qt::Dense4Pattern);
    QTest::newRow("RectBrush") << "RectBrush" << QVariant(brush.RectBrush) << brush;

    // Copies the empty-group record and sets one integer through a pointer to member. The value
    // goes in unclamped, so the rows must name the clamped result themselves.
    const auto withInteger = [&empty](qint32 RyOptionsAnnotation::*field, int value) {
        RyOptionsAnnotation options = empty;
        options.*field = value;
        return options;
    };
    QTest::newRow("AnchorType 5") << "AnchorType" << QVariant(5)
                                  << withInteger(&RyOptionsAnnotation::AnchorType, 5);
    QTest::newRow("AnchorType 9 to 7")
        << "AnchorType" << QVariant(9) << withInteger(&RyOptionsAnnotation::AnchorType, 7);
    // 8 is the first value past the upper limit of 7, so this row catches a limit that is off by
    // one.
    QTest::newRow("AnchorType 8 to 7")
        << "AnchorType" << QVariant(8) << withInteger(&RyOptionsAnnotation::AnchorType, 7);
    QTest::newRow("AnchorType -3 to 0")
        << "AnchorType" << QVariant(-3) << withInteger(&RyOptionsAnnotation::AnchorType, 0);
    // A text that is no number converts to 0.
    QTest::newRow("AnchorType text to 0") << "AnchorType" << QVariant(QStringLiteral("many"))
                                          << withInteger(&RyOptionsAnnotation::AnchorType, 0);
    QTest::newRow("decimalPoint 4") << "decimalPoint" << QVariant(4)
                                    << withInteger(&RyOptionsAnnotation::decimalPoint, 4);
    QTest::newRow("decimalPoint 12 to 10")
        << "decimalPoint" << QVariant(12) << withInteger(&RyOptionsAnnotation::decimalPoint, 10);
    QTest::newRow("decimalPoint -1 to 0")
        << "decimalPoint" << QVariant(-1) << withInteger(&RyOptionsAnnotation::decimalPoint, 0);
    // 0 is a valid number of places and must not be taken for a missing key, which would give 2.
    QTest::newRow("decimalPoint 0") << "decimalPoint" << QVariant(0)
                                    << withInteger(&RyOptionsAnnotation::decimalPoint, 0);
    // The stored true must be ignored: the record read into has false and keeps it.
    QTest::newRow("MoveWithPoint is no key") << "MoveWithPoint" << QVariant(true) << empty;
}

void TestAnnotationOptions::readSettings()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(RyOptionsAnnotation, expected);
    if (!key.isEmpty()) {
        QSettings settings;
        settings.setValue(Group + QLatin1Char('/') + key, stored);
        settings.sync();
    }
    // Starting from changed values proves that readSettings resets a field whose key is missing
    // instead of leaving it as it was.
    RyOptionsAnnotation read = changedRecord();
    read.readSettings(Group);
    QCOMPARE(read, expected);
}

void TestAnnotationOptions::equationOptionsFromTheirGroup()
{
    // readSettings takes the two standard-font switches as stored; only the
    // factory values turn them off.
    QSettings settings;
    // One switch is stored and the other left out, so the test sees both the stored value and the
    // default false.
    settings.setValue(QStringLiteral("Default Equation Options/useStandardFont"), true);
    settings.sync();
    RyOptionsAnnotation options;
    QVERIFY(!options.EquationOptions.useStandardFont);
    options.readSettings(Group);
    QVERIFY(options.EquationOptions.useStandardFont);
    QVERIFY(!options.EquationOptions.useStandardFontSize);
}

void TestAnnotationOptions::settingsRoundTrip()
{
    RyOptionsAnnotation stored = changedRecord();
    stored.MoveWithPoint = true;
    stored.EquationOptions.useStandardFont = true;
    stored.writeSettings(Group);
    // Nothing may land at the top level, outside the given group.
    QCOMPARE(QSettings().childKeys().size(), 0);
    QSettings settings;
    settings.beginGroup(Group);
    // The five keys are the two pens, the brush, the anchor type and the decimal places.
    QCOMPARE(settings.childKeys().size(), 5);
    settings.endGroup();

    RyOptionsAnnotation read;
    // The opposite of the stored value, so a MoveWithPoint that did reach the settings would
    // change the result.
    read.MoveWithPoint = false;
    read.readSettings(Group);
    RyOptionsAnnotation expected = changedRecord();
    expected.RectPen = fromToolkitPen(stored.RectPen.qPen());
    expected.AnchorPen = fromToolkitPen(stored.AnchorPen.qPen());
    QCOMPARE(read, expected); // neither MoveWithPoint nor the equation options
}

void TestAnnotationOptions::settingsRoundTripToQuarterPoints()
{
    RyOptionsAnnotation stored;
    // 1.3 pt is 5.2 quarter points and comes back as 5, or 1.25 pt; 0.1 pt is 0.4 quarter points
    // and comes back as 0.
    stored.RectPen.setWidthF(1.3);
    stored.AnchorPen.setWidthF(0.1);
    stored.RectBrush = QBrush(QColor(255, 255, 200, 128), Qt::SolidPattern);
    stored.AnchorType = 4;
    stored.decimalPoint = 0;
    stored.writeSettings(Group);

    RyOptionsAnnotation read;
    read.readSettings(Group);
    QCOMPARE(read.RectPen.widthF(), 1.25);
    QCOMPARE(read.AnchorPen.widthF(), 0.0);
    QCOMPARE(read.RectBrush, stored.RectBrush);
    QCOMPARE(read.AnchorType, 4);
    QCOMPARE(read.decimalPoint, 0);
}

void TestAnnotationOptions::assignment()
{
    // Assignment carries what neither the settings nor the record hold.
    RyOptionsAnnotation source = changedRecord();
    source.MoveWithPoint = false;
    source.EquationOptions.useStandardFont = true;
    source.EquationOptions.useStandardFontSize = true;
    source.EquationOptions.MultiplyStyle = 2;
    source.EquationOptions.Font = QFont(QStringLiteral("Serif"), 19);
    RyOptionsAnnotation target;
    target = source;
    QCOMPARE(target, source);
    // These fields are checked one by one, so the test does not depend on which of them the
    // comparison operator looks at.
    QVERIFY(!target.MoveWithPoint);
    QVERIFY(target.EquationOptions.useStandardFont && target.EquationOptions.useStandardFontSize);
    QCOMPARE(target.EquationOptions.MultiplyStyle, 2);
    QCOMPARE(target.EquationOptions.Font.pointSize(), 19);
    QCOMPARE(target.RectPen.widthF(), 1.5);
    QCOMPARE(target.RectPen.widthString(), source.RectPen.widthString());
}

void TestAnnotationOptions::streamRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RyOptionsAnnotation>("expected");
    QTest::addColumn<qint64>("consumed");

    // A field that a record does not hold must keep the value it had in this object, so the
    // expected records borrow from it.
    const RyOptionsAnnotation reading; // what the record is read into
    RyOptionsAnnotation stored = changedRecord();
    stored.MoveWithPoint = reading.MoveWithPoint; // not in the record
    // In the consumed column -1 stands for the whole length of the bytes.
    QTest::newRow("version 5") << written(changedRecord()) << stored << qint64(-1);
    QTest::newRow("layout of version 5") << recordBytes(changedRecord(), 5) << stored << qint64(-1);
    QTest::newRow("version 9 as 5") << recordBytes(changedRecord(), 9) << stored << qint64(-1);
    // The version byte has to be read unsigned: as a signed byte 200 would be -56, lower than the
    // versions that hold fields.
    QTest::newRow("version 200 as 5") << recordBytes(changedRecord(), 200) << stored << qint64(-1);

    RyOptionsAnnotation four = stored;
    four.decimalPoint = reading.decimalPoint;
    QTest::newRow("version 4: no places") << recordBytes(changedRecord(), 4) << four << qint64(-1);

    RyOptionsAnnotation three = four;
    three.RectPen = fromToolkitPen(changedRecord().RectPen.qPen());
    three.AnchorPen = fromToolkitPen(changedRecord().AnchorPen.qPen());
    QTest::newRow("version 3: toolkit pens") << recordBytes(changedRecord(), 3) << three << qint64(-1);

    QTest::newRow("version 2: closing text only") << recordBytes(changedRecord(), 2) << reading << qint64(-1);
    QTest::newRow("version 0") << recordBytes(changedRecord(), 0) << reading << qint64(-1);
    const QByteArray annotationTag = recordBytes(changedRecord(), 5, QStringLiteral("RyAnnotation"));
    // The reader stops after the name: a 4-byte length and 12 characters of 2 bytes, 28 bytes in
    // all. The status stays Ok and the record is unchanged.
    QTest::newRow("another class: only its name") << annotationTag << reading << qint64(4 + 2 * 12);

    // An out-of-range width is not simply cut to a limit of 2 pt: 30 pt reads as 2 pt, while the 3
    // pt anchor pen of the rows above comes back as 3 pt.
    RyOptionsAnnotation wide = four;
    wide.RectPen.setWidthF(2);
    wide.AnchorPen.setWidthF(0);
    RyOptionsAnnotation wideStored = changedRecord();
    wideStored.RectPen.setWidthF(30);
    {
        RyQuietMessages quiet; // the toolkit warns of the negative width
        wideStored.AnchorPen.setWidthF(-1);
    }
    QTest::newRow("version 4: 30 pt reads 2 pt, -1 pt reads 0")
        << recordBytes(wideStored, 4) << wide << qint64(-1);

    // Decimal places reach the number formatter; an unknown anchor style
    // only draws no mark.
    RyOptionsAnnotation outOfRange = stored;
    // The stream takes the anchor type as stored, whereas readSettings would turn 40 into 7.
    outOfRange.AnchorType = 40;
    outOfRange.decimalPoint = 15;
    RyOptionsAnnotation clamped = outOfRange;
    clamped.decimalPoint = 10;
    QTest::newRow("places 15 read 10, anchor style 40 reads 40")
        << written(outOfRange) << clamped << qint64(-1);
    outOfRange.decimalPoint = -4;
    clamped.decimalPoint = 0;
    QTest::newRow("places -4 read 0") << recordBytes(outOfRange, 9) << clamped << qint64(-1);
}

void TestAnnotationOptions::streamRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(RyOptionsAnnotation, expected);
    QFETCH(qint64, consumed);
    RyOptionsAnnotation read;
    RyQuietMessages quiet; // the toolkit warns of the negative pen width
    const ReadResult result = readWith(bytes, [&](QDataStream& s) {
        s >> read;
        return true;
    });
    QCOMPARE(result.status, QDataStream::Ok);
    // A negative count in the row means that the reader must use up the whole record, closing text
    // included.
    QCOMPARE(result.consumed, consumed < 0 ? qint64(bytes.size()) : consumed);
    QCOMPARE(read, expected);
}

void TestAnnotationOptions::goldenRecord()
{
    const RyOptionsAnnotation factory;
    // Ties three byte strings together: the golden bytes must equal the layout built by hand, and
    // operator<< must give the same. The factory record is used, so a changed default shows here
    // too.
    const QByteArray layout = recordBytes(factory, 5);
    const QByteArray golden = goldenBytes(QStringLiteral("RyOptionsAnnotation.v12"), layout);
    QCOMPARE(golden, layout);
    QCOMPARE(written(factory), golden);
}

void TestAnnotationOptions::damagedRecordsChangeNothing()
{
    const QByteArray bytes = written(changedRecord());
    // Tries each length short of the whole record, with a fresh object each time. Even a record
    // that lacks just its last byte must leave the object alone, so the reader may not hand over
    // fields before the closing text is complete.
    for (int length = 0; length < bytes.size(); ++length) {
        RyOptionsAnnotation read;
        const ReadResult result = readWith(bytes.left(length), [&](QDataStream& s) {
            s >> read;
            return true;
        });
        QVERIFY2(result.status != QDataStream::Ok, qPrintable(QString::number(length)));
        QCOMPARE(read, RyOptionsAnnotation());
    }
}

void TestAnnotationOptions::oldestRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QDataStream::Status>("status");

    // An old font record (52 bytes, its colour inside), two extended pen
    // records, a brush record, the anchor style and six unused integers.
    const QByteArray font = QByteArray(52, '\0');
    const QByteArray pen = oldInt(0, 4) + oldInt(0, 4) + oldInt(0x0000FF, 4) + oldDouble(0);
    const QByteArray brush = QByteArray(8, '\0') + oldInt(0x00FF00, 4) + QByteArray(4, '\0');
    const QByteArray fields = font + pen + pen + brush + oldInt(3, 4) + QByteArray(24, '\0');
    const QByteArray tag = oldText("RyOptionsAnnotation");
    const QByteArray closing = oldText("/RyOptionsAnnotation/");
    QTest::newRow("version 1") << tag + oldInt(1, 2) + fields + closing << true << true << QDataStream::Ok;
    // Here the fields are already taken over when the closing text turns out wrong, so the result
    // is false although the record has changed and the stream is Ok.
    QTest::newRow("wrong closing text")
        << tag + oldInt(1, 2) + fields + oldText("/x/") << false << true << QDataStream::Ok;
    QTest::newRow("version 0: closing text only")
        << tag + oldInt(0, 2) + closing << true << false << QDataStream::Ok;
    // A foreign tag ends the read with false but is no stream error.
    QTest::newRow("another class") << oldText("RyAnnotation") + oldInt(1, 2) << false << false
                                   << QDataStream::Ok;
    // 70 bytes reach 18 bytes beyond the 52 of the font, into the pens. Running out of data there
    // must leave the record as it was.
    QTest::newRow("cut short") << tag + oldInt(1, 2) + fields.left(70) << false << false
                               << QDataStream::ReadPastEnd;
}

void TestAnnotationOptions::oldestRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(bool, changed);
    QFETCH(QDataStream::Status, status);
    RyOptionsAnnotation read;
    const ReadResult outcome = readWith(bytes, [&](QDataStream& s) { return read.loadAsV3(s); });
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.status, status);
    QCOMPARE(read != RyOptionsAnnotation(), changed);
    if (changed) {
        // The anchor style comes from the record, the brush reads as solid, and the places keep
        // their default because this layout has none.
        QCOMPARE(read.AnchorType, 3);
        QCOMPARE(read.RectBrush.style(), Qt::SolidPattern);
        QCOMPARE(read.decimalPoint, 2);
    }
}

QTEST_MAIN(TestAnnotationOptions)
#include "tst_annotationoptions.moc"
