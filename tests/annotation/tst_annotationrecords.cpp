/*
 * Checks that annotations survive being written and read, that records of earlier layouts turn
 * into the right annotation, and that damaged bytes do no harm. Records are built by saveTo, by
 * hand through streamBytes, or from old-archive helpers, then readWith passes them to one of the
 * load functions. Those functions depend on the global document generation, which readWith sets
 * before the read. The tests then compare fields, the blocks of the rich text, bytes taken and
 * stream status; a few also draw the annotation.
 */
#include "OldAnnotationBytes.h"
#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "core/LoadingGeneration.h"
#include "core/RyParameterString.h"
#include "equation/RyFontSetup.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <functional>

// Needed so that a stream status can be shown and carried as a QVariant.
Q_DECLARE_METATYPE(QDataStream::Status)

namespace
{

using Reader = std::function<bool(RyAnnotation&, QDataStream&)>;

// consumed is the buffer position after the read, and result is the return value of the load
// function. The two are independent of status: a load may return true on a corrupt stream.
struct ReadResult {
    QDataStream::Status status;
    qint64 consumed;
    bool result;
};

// Reads `bytes` into `annotation` while a document of `generation` loads.
ReadResult readWith(const QByteArray& bytes, RyAnnotation& annotation, int generation, const Reader& read)
{
    // Both globals must be set before the load function runs, because it refuses a record of the
    // wrong generation. They keep their values afterwards, so a read that bypassed this function
    // would see those of the last one.
    LoadingVersion = generation;
    FileFromQT = generation >= 5;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    const bool result = read(annotation, stream);
    return { stream.status(), buffer.pos(), result };
}

// Wraps the load functions in one callable type, so that a data row can name the reader it wants.
const Reader fromV5 = [](RyAnnotation& a, QDataStream& s) { return a.loadFromV5(s); };
const Reader fromV4 = [](RyAnnotation& a, QDataStream& s) { return a.loadFromV4(s); };
const Reader asV4 = [](RyAnnotation& a, QDataStream& s) { return a.loadAsV4(s); };
const Reader fromV3 = [](RyAnnotation& a, QDataStream& s) { return a.loadFromV3(s); };
const Reader asRyGV3 = [](RyAnnotation& a, QDataStream& s) { return a.loadAsRyGV3(s); };

} // namespace

// The macro has to stand at global scope and after the alias, which is why the unnamed namespace
// is closed before it and opened again below.
Q_DECLARE_METATYPE(Reader)

namespace
{

// Uses the same stream version as readWith, since fonts, pens and brushes are laid out by that
// version.
QByteArray written(const RyAnnotation& annotation)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    annotation.saveTo(stream);
    return bytes;
}

// Gives the bytes of whatever the callable streams. The hand-built layouts use it, so they do not
// depend on saveTo.
template <typename Write> QByteArray streamBytes(Write write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    write(stream);
    return bytes;
}

// An annotation whose every stored field differs from a new one's.
RyAnnotation sampleAnnotation()
{
    RyAnnotation a;
    a.ObjectType = 17;
    a.FunctionIndex = 2;
    a.ObjectValue = 2.5;
    a.Anchor = QPointF(120.5, 80.25);
    a.Offset = RyVector(15, -30);
    a.Font = QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    a.FontColor = QColor(10, 20, 30);
    a.AnchorPoint = RyPoint(1.5, -2);
    a.Anchored = true;
    a.Origin = QStringLiteral("RyG4");
    a.ExtraValue = 9;
    // The key $point occurs twice, once with an empty value, and one value holds an escaped
    // character. The list must come back in order, with its duplicates and texts untouched.
    a.Replacements = { { QStringLiteral("$point"), QStringLiteral("(1, 2)") },
        { QStringLiteral("$b"), QStringLiteral("b &lt; 2") }, { QStringLiteral("$point"), QString() } };
    a.ShowAnchorMarker = true;
    a.Visible = true;
    a.Margin = 20;
    a.Selected = true;
    a.EdgePoint = RyPoint(130, 90);
    a.GapPoint = RyPoint(125.5, 85);
    a.Zoom = 1.5;
    a.Html = QStringLiteral("<p>The point $point</p>");
    a.LineCount = 4;
    a.ParameterString = QStringLiteral("fn:2;*PST*:POI4");
    a.Options.RectPen = RyPen(QPen(Qt::red, 1.5, Qt::DashLine));
    a.Options.RectPen.setWidthF(1.5);
    a.Options.AnchorPen.setWidthF(0.75);
    a.Options.RectBrush = QBrush(QColor(1, 2, 3, 100), Qt::Dense3Pattern);
    a.Options.AnchorType = 5;
    a.Options.decimalPoint = 4;
    // Stored as false, yet a record reads back as shown; the tests check that separately.
    a.Shown = false;
    return a;
}

// The fields of the version-5 record, and the two carried in its parameter
// string; Offset within rounding when the box is fixed on the page.
void compareStored(const RyAnnotation& read, const RyAnnotation& written)
{
    // A failed check returns from this helper alone, so the calling test goes on after it. Shown
    // is left out on purpose, because it does not come back as written.
    QCOMPARE(read.ObjectType, written.ObjectType);
    QCOMPARE(read.FunctionIndex, written.FunctionIndex);
    QCOMPARE(read.ObjectValue, written.ObjectValue);
    QCOMPARE(read.Anchor, written.Anchor);
    if (written.Options.MoveWithPoint) {
        QCOMPARE(read.Offset, written.Offset);
    } else {
        // For a box fixed on the page the record holds Offset minus Anchor, and reading adds the
        // anchor again. The two steps may leave a rounding error, so an exact comparison would be
        // too strict.
        QVERIFY(qAbs(read.Offset.dx - written.Offset.dx) < 1e-9);
        QVERIFY(qAbs(read.Offset.dy - written.Offset.dy) < 1e-9);
    }
    QCOMPARE(read.Font, written.Font);
    QCOMPARE(read.FontColor, written.FontColor);
    QCOMPARE(read.AnchorPoint, written.AnchorPoint);
    QCOMPARE(read.Anchored, written.Anchored);
    QCOMPARE(read.Origin, written.Origin);
    QCOMPARE(read.ExtraValue, written.ExtraValue);
    QCOMPARE(read.Replacements, written.Replacements);
    QCOMPARE(read.ShowAnchorMarker, written.ShowAnchorMarker);
    QCOMPARE(read.Visible, written.Visible);
    QCOMPARE(read.Margin, written.Margin);
    QCOMPARE(read.Border, written.Border);
    QCOMPARE(read.Selected, written.Selected);
    QCOMPARE(read.EdgePoint, written.EdgePoint);
    QCOMPARE(read.GapPoint, written.GapPoint);
    QCOMPARE(read.Zoom, written.Zoom);
    QCOMPARE(read.Html, written.Html);
    QCOMPARE(read.LineCount, written.LineCount);
    QCOMPARE(read.ParameterString, written.ParameterString);
    QCOMPARE(read.Options, written.Options);
    QCOMPARE(read.EquationMode, written.EquationMode);
}

// The texts of the blocks of a rich text.
QStringList blocks(const QString& html)
{
    // A document has at least one block, so even an empty rich text gives a list with one empty
    // string.
    QTextDocument document;
    document.setHtml(html);
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

QTextCharFormat firstCharacterFormat(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QTextCursor cursor(&document);
    // charFormat describes the character before the cursor, so the cursor has to step over the
    // first one.
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

// The version-4 record in the data stream, with lines of plain text, one
// pair, toolkit pens of 1.3 and 2.6 points and a text set in 16-point
// "DejaVu Serif", red.
QByteArray fourthStreamRecord(const QStringList& lines, qint32 count = -2)
{
    return streamBytes([&](QDataStream& s) {
        // -2 means that the true number of lines is written. Another value goes into the record as
        // it is, which lets a test store a count that does not fit.
        s << QStringLiteral("RyAnnotation") << qint8(4) << (count == -2 ? qint32(lines.size()) : count);
        for (const QString& line : lines)
            s << line << qint32(7);
        s << qint32(1) << QStringLiteral("$x") << QStringLiteral("1.5") << QStringLiteral("fn:1");
        // Of the four flags, the third is Shown and is stored false.
        s << qint32(18) << qint32(3) << 4.5 << true << true << false << true;
        s << QPointF(40, 50) << RyPoint(2, 3) << qint32(6) << RyVector(12, -8) << qint32(18) << true << false
          << RyPoint(7, 8) << RyPoint(9, 10);
        // The anchor pen comes first and the pen of the box second. Both have the same type, so an
        // exchange would show only in their values.
        s << QPen(Qt::blue, 1.3, Qt::DashLine) << QPen(Qt::red, 2.6) << QBrush(QColor(1, 2, 3, 100));
        s << QFont(QStringLiteral("DejaVu Serif"), 16) << QColor(200, 0, 0) << qint32(11) << false
          << QStringLiteral("RyG4") << QStringLiteral("/RyAnnotation/");
    });
}

QByteArray tipBytes(const QByteArrayList& lines, short version = 1)
{
    // A record of version 0 ends right after its version number, without body or closing text.
    QByteArray bytes = oldText("RyTipInfo") + oldInt(version, 2);
    if (version > 0)
        bytes += tipBody(lines) + oldInt(0, 4) + oldText("x") + oldInt(4, 4) + oldDouble(6.5)
            + oldText("/RyTipInfo/");
    return bytes;
}

} // namespace

// The stream records of an annotation: the version-5 record written and read,
// the version-4 record of the data stream, the old-archive records
// "RyAnnotation", "RyTipInfo" and "RyGAnnotation", which reader reads in
// which document generation, and damaged records.
class TestAnnotationRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void currentRecord_data();
    void currentRecord();
    void fixedBoxStaysInPlace();
    void absentOutline();
    void goldenRecord();

    void fourthStreamLayout_data();
    void fourthStreamLayout();
    void oldAnnotation_data();
    void oldAnnotation();
    void oldAnnotationVersions_data();
    void oldAnnotationVersions();
    void tipRecord_data();
    void tipRecord();
    void oldestRecord();

    void generations_data();
    void generations();

    void damagedRecords_data();
    void damagedRecords();
    void hugePairCount();
    void negativeLineCount();
};

void TestAnnotationRecords::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestAnnotationRecords::init()
{
    // Runs before each data row too, so the annotations are built from default settings.
    QSettings().clear();
}

void TestAnnotationRecords::currentRecord_data()
{
    QTest::addColumn<bool>("moveWithPoint");
    QTest::addColumn<int>("equationMode");
    QTest::addColumn<QString>("parameters");

    // The modes 0, 1 and 2 are spread over the rows together with both states of MoveWithPoint,
    // since these two values travel as extra entries in the parameter string.
    QTest::newRow("every field") << true << 2 << QStringLiteral("fn:2;*PST*:POI4");
    QTest::newRow("box fixed on the page, plain text") << false << 0 << QStringLiteral("fn:2");
    QTest::newRow("marked equations") << true << 1 << QStringLiteral("fn:2");
    QTest::newRow("no parameters") << false << 2 << QString();
    // Taking the extra entries out again must not tidy up the rest: the leading, doubled and
    // trailing semicolons have to come back as they were.
    QTest::newRow("empty entries kept") << true << 0 << QStringLiteral(";a:1;;");
}

void TestAnnotationRecords::currentRecord()
{
    QFETCH(bool, moveWithPoint);
    QFETCH(int, equationMode);
    QFETCH(QString, parameters);
    RyAnnotation annotation = sampleAnnotation();
    annotation.SetMoveWithPoint(moveWithPoint);
    annotation.EquationMode = equationMode;
    annotation.ParameterString = parameters;
    const QByteArray bytes = written(annotation);

    RyAnnotation read;
    const ReadResult result = readWith(bytes, read, 6, fromV5);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    QVERIFY(result.result);
    // This also compares the parameter string, so the entries added for writing must be gone after
    // reading.
    compareStored(read, annotation);
    QVERIFY(read.Shown); // written false
    QCOMPARE(read.Options.MoveWithPoint, moveWithPoint);
}

void TestAnnotationRecords::fixedBoxStaysInPlace()
{
    RyAnnotation annotation = sampleAnnotation();
    // A record reads back as shown, so the original must be shown too or the two pictures would
    // differ.
    annotation.Shown = true;
    annotation.Selected = false;
    annotation.Options.AnchorType = 3;
    annotation.SetMoveWithPoint(false);
    annotation.EquationMode = PlainTextEquations;
    const RyVector topLeft = annotation.Offset; // at zoom 1

    // A reader that knows nothing of the two keys places the box right.
    QByteArray bytes = written(annotation);
    // Decodes the first fields by hand, in the order tag, version byte, two integers, double,
    // anchor and offset, to see the raw offset before the load function changes it.
    QDataStream literal(bytes);
    literal.setVersion(QDataStream::Qt_4_6);
    QString tag;
    qint8 version = 0;
    qint32 objectType = 0, functionIndex = 0;
    double objectValue = 0;
    QPointF anchor;
    RyVector storedOffset;
    literal >> tag >> version >> objectType >> functionIndex >> objectValue >> anchor >> storedOffset;
    QCOMPARE(anchor, annotation.Anchor);
    // A reader that adds the anchor to the offset must land on the fixed top left corner. The
    // stored offset is therefore the corner minus the anchor.
    QVERIFY(qAbs(storedOffset.dx + anchor.x() - topLeft.dx) < 1e-9);
    QVERIFY(qAbs(storedOffset.dy + anchor.y() - topLeft.dy) < 1e-9);
    // The first 4 bytes of a streamed string are its length; they are cut off so that just the
    // text is searched for. The two extra entries follow the annotation's own ones, separated by
    // semicolons.
    QVERIFY(bytes.contains(streamBytes([](QDataStream& s) {
        s << QStringLiteral("fn:2;*PST*:POI4;RyMoveWithPoint:0;RyEquationMode:0");
    }).mid(4)));

    // This program brings it back where it was drawn.
    RyAnnotation read;
    QVERIFY(readWith(bytes, read, 5, fromV5).result);
    QVERIFY(!read.Options.MoveWithPoint);
    QCOMPARE(read.EquationMode, PlainTextEquations);
    QImage before(400, 300, QImage::Format_ARGB32_Premultiplied);
    QImage after = before;
    // A new image has undefined pixels, so both must be filled or the comparison below would be
    // left to chance.
    before.fill(Qt::white);
    after.fill(Qt::white);
    {
        QPainter painter(&before);
        annotation.Draw(&painter, 1.0);
    }
    {
        QPainter painter(&after);
        read.Draw(&painter, 1.0);
    }
    // Guards against comparing two empty pages: something must really have been laid out.
    QVERIFY(!annotation.Rect.isEmpty());
    QCOMPARE(read.Rect, annotation.Rect);
    QCOMPARE(after, before);
    after.save(ryTestOutputPath(QStringLiteral("annotation-record-fixed-box.png")));
}

void TestAnnotationRecords::absentOutline()
{
    // A new annotation keeps its outline; a record of an earlier writer that
    // stored Border false means no outline.
    RyAnnotation annotation = sampleAnnotation();
    RyAnnotation read;
    QVERIFY(readWith(written(annotation), read, 6, fromV5).result);
    QCOMPARE(read.Options.RectPen.widthF(), 1.5);
    QVERIFY(read.Border);

    annotation.Border = false;
    RyAnnotation withoutOutline;
    QVERIFY(readWith(written(annotation), withoutOutline, 6, fromV5).result);
    // The missing outline is carried over as a pen of width 0 with its colour kept, and Border
    // itself comes back true. After reading, the pen width alone tells whether there is an
    // outline.
    QCOMPARE(withoutOutline.Options.RectPen.widthF(), 0.0);
    QCOMPARE(withoutOutline.Options.RectPen.color(), annotation.Options.RectPen.color());
    QVERIFY(withoutOutline.Border);
}

void TestAnnotationRecords::goldenRecord()
{
    // A fixed annotation, its record laid out field by field.
    RyAnnotation annotation = sampleAnnotation();
    annotation.SetMoveWithPoint(false);
    annotation.EquationMode = MarkedEquations;
    // Spells out the version 5 record as a second source beside saveTo. Most values are written as
    // plain numbers, so a field written in the wrong place or type changes the bytes. The fixed
    // box shows in the offset, stored relative to the anchor, and in the entry RyMoveWithPoint:0.
    const QByteArray layout = streamBytes([&](QDataStream& s) {
        const RyAnnotation& a = annotation;
        s << QStringLiteral("RyAnnotation") << qint8(5) << qint32(17) << qint32(2) << 2.5 << a.Anchor
          << RyVector(a.Offset.dx - a.Anchor.x(), a.Offset.dy - a.Anchor.y()) << a.Font << a.FontColor
          << a.AnchorPoint << true << QStringLiteral("RyG4") << qint32(9) << qint32(3);
        for (const RyAnnoReplace& pair : a.Replacements)
            s << pair.key << pair.value;
        s << true << true << qint32(20) << true << true << a.EdgePoint << a.GapPoint << 1.5 << a.Html
          << qint32(4) << QStringLiteral("fn:2;*PST*:POI4;RyMoveWithPoint:0;RyEquationMode:1") << a.Options
          << false << QStringLiteral("/RyAnnotation/");
    });
    const QByteArray golden = goldenBytes(QStringLiteral("RyAnnotation.v12"), layout);
    // The golden bytes are checked against the hand-built layout before the writer is, so a
    // failure tells which of the two has moved.
    QCOMPARE(golden, layout);
    QCOMPARE(written(annotation), golden);
}

void TestAnnotationRecords::fourthStreamLayout_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("text");

    const QString p = QStringLiteral("p"), q = QStringLiteral("q"), r = QStringLiteral("r");
    QTest::newRow("three lines") << QStringList { p, q, r } << QStringList { p, q, r };
    // A lone empty line still yields its line break, hence two empty blocks, whereas no lines at
    // all give one.
    QTest::newRow("one empty line: the break stays")
        << QStringList { QString() } << QStringList { QString(), QString() };
    QTest::newRow("one line") << QStringList { p } << QStringList { p };
    QTest::newRow("no lines") << QStringList() << QStringList { QString() };
}

void TestAnnotationRecords::fourthStreamLayout()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, text);
    const QByteArray bytes = fourthStreamRecord(lines);
    RyAnnotation read;
    // The annotation starts with values of its own, so the checks below can tell what the record
    // adds, what it replaces and what it leaves alone.
    read.Replacements = { { QStringLiteral("$a"), QStringLiteral("1") } };
    read.Options.EquationOptions.useStandardFont = true;
    read.Font = QFont(QStringLiteral("DejaVu Sans"), 9);
    read.FontColor = Qt::green;
    read.LineCount = 5;
    // The current reader also takes this layout; the version byte 4 in the record decides, not the
    // generation.
    const ReadResult result = readWith(bytes, read, 6, fromV5);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    QVERIFY(result.result);

    QCOMPARE(blocks(read.Html), text);
    const QTextCharFormat format = firstCharacterFormat(read.Html);
    // An empty first line has no character whose format could be checked.
    if (!lines.value(0).isEmpty()) {
        QCOMPARE(format.fontFamily(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(format.fontPointSize(), 16.0);
        QCOMPARE(format.foreground().color(), QColor(200, 0, 0));
    }
    // The text's font and colour are not the annotation's.
    QCOMPARE(read.Font, QFont(QStringLiteral("DejaVu Sans"), 9));
    QCOMPARE(read.FontColor, QColor(Qt::green));
    QCOMPARE(read.LineCount, 5);

    // Pairs from the record are added behind the one already present instead of replacing it.
    QCOMPARE(read.Replacements.size(), 2);
    QCOMPARE(read.Replacements[1], (RyAnnoReplace { QStringLiteral("$x"), QStringLiteral("1.5") }));
    QCOMPARE(read.ParameterString, QStringLiteral("fn:1"));
    QCOMPARE(read.ObjectType, 18);
    QCOMPARE(read.FunctionIndex, 3);
    QCOMPARE(read.ObjectValue, 4.5);
    QVERIFY(read.Anchored);
    QVERIFY(read.ShowAnchorMarker);
    QVERIFY(read.Shown); // stored false
    QVERIFY(read.Visible);
    QCOMPARE(read.Anchor, QPointF(40, 50));
    QCOMPARE(read.AnchorPoint, RyPoint(2, 3));
    QCOMPARE(read.Options.AnchorType, 6);
    // Was set before the read: the record turns the standard font off, so that the font stored
    // with the text counts.
    QVERIFY(!read.Options.EquationOptions.useStandardFont);
    // Taken as stored although MoveWithPoint reads false below. In this layout the anchor is not
    // added, unlike in a version 5 record of a fixed box.
    QCOMPARE(read.Offset, RyVector(12, -8));
    QCOMPARE(read.Margin, 18);
    QVERIFY(read.Border);
    QVERIFY(!read.Selected);
    QCOMPARE(read.EdgePoint, RyPoint(7, 8));
    QCOMPARE(read.GapPoint, RyPoint(9, 10));
    // Toolkit pens: points to the nearest quarter point.
    QCOMPARE(read.Options.AnchorPen.widthF(), 1.25);
    QCOMPARE(read.Options.AnchorPen.style(), Qt::DashLine);
    QCOMPARE(read.Options.AnchorPen.color(), QColor(Qt::blue));
    // 2.6 pt is 10.4 quarter points and becomes 10, or 2.5 pt; in the same way 1.3 pt above is 5.2
    // and becomes 1.25 pt.
    QCOMPARE(read.Options.RectPen.widthF(), 2.5);
    QCOMPARE(read.Options.RectBrush, QBrush(QColor(1, 2, 3, 100)));
    QCOMPARE(read.ExtraValue, 11);
    QVERIFY(!read.Options.MoveWithPoint);
    QCOMPARE(read.Origin, QStringLiteral("RyG4"));
}

void TestAnnotationRecords::oldAnnotation_data()
{
    QTest::addColumn<QPoint>("storedAnchor");
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<int>("storedMargin");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QPointF>("storedOffset");
    QTest::addColumn<RyVector>("offset");

    QTest::newRow("anchor (90, -70), margin 400, offset (11, -33)")
        << QPoint(90, -70) << QPointF(4, 3) << 400 << 16 << QPointF(11, -33) << RyVector(0.5, 1.5);
    QTest::newRow("anchor (-23, 67), margin 24")
        << QPoint(-23, 67) << QPointF(-1, -3) << 24 << 0 << QPointF(220, 440) << RyVector(10, -20);
    QTest::newRow("anchor (45, 45), margin 350")
        << QPoint(45, 45) << QPointF(2, -2) << 350 << 14 << QPointF(-11, 0) << RyVector(-0.5, 0);
}

void TestAnnotationRecords::oldAnnotation()
{
    QFETCH(QPoint, storedAnchor);
    QFETCH(QPointF, anchor);
    QFETCH(int, storedMargin);
    QFETCH(int, margin);
    QFETCH(QPointF, storedOffset);
    QFETCH(RyVector, offset);
    // The other fields keep the helper's defaults, which the fixed values checked below rely on.
    OldFields fields;
    fields.anchor = storedAnchor;
    fields.margin = storedMargin;
    fields.offsetX = storedOffset.x();
    fields.offsetY = storedOffset.y();
    const QByteArray bytes = oldAnnotationRecord(fields);

    RyAnnotation read;
    const ReadResult result = readWith(bytes, read, 4, fromV4);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    QVERIFY(result.result);
    QCOMPARE(read.Anchor, anchor);
    QCOMPARE(read.Margin, margin);
    QCOMPARE(read.Offset, offset);

    QCOMPARE(blocks(read.Html), (QStringList { QStringLiteral("first"), QStringLiteral("second") }));
    // Here the font and colour become those of the annotation, unlike in the version 4 record of
    // the data stream, which applies them to the text alone.
    QCOMPARE(read.Font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(read.Font.pointSize(), 16);
    QVERIFY(read.Font.italic());
    QCOMPARE(read.FontColor, QColor(200, 0, 0));
    const QTextCharFormat format = firstCharacterFormat(read.Html);
    QCOMPARE(format.fontFamily(), QStringLiteral("DejaVu Serif"));
    QVERIFY(format.foreground().style() == Qt::NoBrush); // no colour applied
    QCOMPARE(read.Replacements, (QVector<RyAnnoReplace> { { QStringLiteral("$k"), QStringLiteral("v") } }));
    QCOMPARE(read.ParameterString, QStringLiteral("fn:1"));
    QCOMPARE(read.ObjectType, 18);
    QVERIFY(read.Shown);
    QCOMPARE(read.AnchorPoint, RyPoint(2, 3));
    QCOMPARE(read.Options.AnchorType, 6);
    QCOMPARE(read.EdgePoint, RyPoint(7, 8));
    QCOMPARE(read.GapPoint, RyPoint(9, 10));
    QCOMPARE(read.Options.AnchorPen.style(), Qt::DashLine);
    QCOMPARE(read.Options.AnchorPen.color(), QColor(Qt::blue));
    QCOMPARE(read.Options.AnchorPen.widthF(), 1.0);
    QCOMPARE(read.Options.RectPen.widthF(), 2.0);
    QCOMPARE(read.Options.RectBrush.color(), QColor(1, 2, 3));
    QCOMPARE(read.ExtraValue, 11);
}

void TestAnnotationRecords::oldAnnotationVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("moveWithPoint");
    QTest::addColumn<QString>("origin");

    // A field that the version does not hold keeps the value of a new annotation: MoveWithPoint
    // true and an empty Origin.
    QTest::newRow("version 1: neither") << 1 << true << QString();
    QTest::newRow("version 2: MoveWithPoint") << 2 << false << QString();
    QTest::newRow("version 3: MoveWithPoint and Origin") << 3 << false << QStringLiteral("RyG4");
    QTest::newRow("version 0: the end tag only") << 0 << true << QString();
}

void TestAnnotationRecords::oldAnnotationVersions()
{
    QFETCH(int, version);
    QFETCH(bool, moveWithPoint);
    QFETCH(QString, origin);
    OldFields fields;
    fields.version = short(version);
    const QByteArray bytes = oldAnnotationRecord(fields);
    RyAnnotation read;
    const ReadResult result = readWith(bytes, read, 4, asV4);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    QVERIFY(result.result);
    QCOMPARE(read.Options.MoveWithPoint, moveWithPoint);
    QCOMPARE(read.Origin, origin);
    // A new annotation is not shown and a read record turns that on. Version 0 has no fields, so
    // the annotation stays hidden and without pairs although the read succeeds.
    QCOMPARE(read.Shown, version > 0);
    QCOMPARE(read.Replacements.size(), version > 0 ? 1 : 0);
}

void TestAnnotationRecords::tipRecord_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("text");

    // The record holds ten lines. Empty ones at the end are dropped, but an empty line between two
    // others must stay, or the text would close up.
    QTest::newRow("a, empty, b and seven empty lines") << QByteArrayList { "a", "",
        "b" } << QStringList { QStringLiteral("a"), QString(), QStringLiteral("b") };
    QTest::newRow("x and nine empty lines") << QByteArrayList { "x" } << QStringList { QStringLiteral("x") };
    QTest::newRow("ten lines") << QByteArrayList { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" }
                               << QStringList { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                      QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                      QStringLiteral("9") };
}

void TestAnnotationRecords::tipRecord()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, text);
    const QByteArray bytes = tipBytes(lines);
    RyAnnotation read;
    // Both switches are turned on first, because reading has to turn them off; a new annotation
    // alone would not prove it.
    read.Options.EquationOptions.useStandardFont = true;
    read.Options.EquationOptions.useStandardFontSize = true;
    const ReadResult result = readWith(bytes, read, 3, fromV3);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    QVERIFY(result.result);
    QCOMPARE(blocks(read.Html), text);
    // The centre of the rectangle (10, 20) to (31, 45), in whole units.
    QCOMPARE(read.EdgePoint, RyPoint(20, 32));
    QCOMPARE(read.FunctionIndex, 4);
    QCOMPARE(read.ObjectValue, 6.5);
    QVERIFY(read.Shown);
    QVERIFY(read.Visible);
    QVERIFY(!read.Options.EquationOptions.useStandardFont);
    QVERIFY(!read.Options.EquationOptions.useStandardFontSize);
    QVERIFY(!read.Anchored);
}

void TestAnnotationRecords::oldestRecord()
{
    const QByteArray bytes = oldestBytes({ "one", "", "two" });
    RyAnnotation read;
    const ReadResult result = readWith(bytes, read, 3, asRyGV3);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(bytes.size()));
    QVERIFY(result.result);
    QCOMPARE(read.Font.family(), QStringLiteral("DejaVu Sans"));
    // The stored size is halved, 24 to 12, and the text below has to carry the halved size as
    // well.
    QCOMPARE(read.Font.pointSizeF(), 12.0); // stored 24
    QCOMPARE(read.FontColor, QColor(0, 0, 200));
    QCOMPARE(read.AnchorPoint, RyPoint(2.5, -1.25));
    QCOMPARE(read.EdgePoint, RyPoint(20, 32));
    QCOMPARE(blocks(read.Html), (QStringList { QStringLiteral("one"), QString(), QStringLiteral("two") }));
    QCOMPARE(firstCharacterFormat(read.Html).fontPointSize(), 12.0);
    QVERIFY(read.Shown);
    QVERIFY(read.Visible);
    QVERIFY(!read.Options.EquationOptions.useStandardFont);
}

void TestAnnotationRecords::generations_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<int>("generation");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<qint64>("consumed"); // -1: all
    // Another tag inside a list of the present layout can only be damage.
    QTest::addColumn<bool>("damaged");

    const QByteArray current = written(sampleAnnotation());
    const QByteArray old = oldAnnotationRecord(OldFields());
    const QByteArray tip = tipBytes({ "a" });
    const QByteArray oldest = oldestBytes({ "a" });
    // Stops after the version byte, which is enough because a reader must not go on past a foreign
    // tag.
    const QByteArray otherTag
        = streamBytes([](QDataStream& s) { s << QStringLiteral("RyOther") << qint8(5); });
    const QByteArray oldOtherTag = oldText("RyOther") + oldInt(1, 2);

    // The generation is checked before the first byte is taken. A refused read therefore leaves
    // the stream where it was, free for another reader.
    QTest::newRow("v5 in generation 4") << fromV5 << 4 << current << false << qint64(0) << false;
    QTest::newRow("v5 in generation 5") << fromV5 << 5 << current << true << qint64(-1) << false;
    QTest::newRow("v5 in generation 6") << fromV5 << 6 << current << true << qint64(-1) << false;
    // The reader stops behind the tag, 4 bytes of length and 7 characters of 2 bytes, or 18. It
    // returns true, so only the stream status reports the damage.
    QTest::newRow("v5, another tag") << fromV5 << 6 << otherTag << true << qint64(4 + 2 * 7) << true;
    // The version byte sits at offset 28, behind a 4-byte length and 12 characters of 2 bytes. It
    // is replaced by 3: the reader takes 29 bytes and stops with the status Ok, leaving the rest
    // of the record unread.
    QTest::newRow("v5, version byte 3")
        << fromV5 << 6 << current.left(4 + 2 * 12) + '\x03' + current.mid(4 + 2 * 12 + 1) << true
        << qint64(4 + 2 * 12 + 1) << false;
    QTest::newRow("v4 in generation 5") << fromV4 << 5 << old << false << qint64(0) << false;
    QTest::newRow("v4 in generation 3") << fromV4 << 3 << old << false << qint64(0) << false;
    QTest::newRow("v4 in generation 4") << fromV4 << 4 << old << true << qint64(-1) << false;
    // In the old archive a foreign tag is no damage: the read returns false with the status Ok.
    // The tag takes 8 bytes, one more than its 7 characters.
    QTest::newRow("v4, another tag") << fromV4 << 4 << oldOtherTag << false << qint64(8) << false;
    QTest::newRow("as v4 in generation 6") << asV4 << 6 << old << false << qint64(0) << false;
    QTest::newRow("v3 in generation 4") << fromV3 << 4 << tip << false << qint64(0) << false;
    QTest::newRow("v3 in generation 3") << fromV3 << 3 << tip << true << qint64(-1) << false;
    QTest::newRow("v3, another tag") << fromV3 << 3 << oldOtherTag << false << qint64(8) << false;
    // Tag and version are the whole record here, so all of it is used up although the result is
    // false.
    QTest::newRow("v3, version 0") << fromV3 << 3 << tipBytes({ "a" }, 0) << false << qint64(-1) << false;
    QTest::newRow("RyG in generation 5") << asRyGV3 << 5 << oldest << false << qint64(0) << false;
    QTest::newRow("RyG in generation 3") << asRyGV3 << 3 << oldest << true << qint64(-1) << false;
    // RyTipInfo has 9 characters and so takes 10 bytes; nothing behind the tag is read.
    QTest::newRow("RyG, a tip record") << asRyGV3 << 3 << tip << false << qint64(10) << false;
}

void TestAnnotationRecords::generations()
{
    QFETCH(Reader, reader);
    QFETCH(int, generation);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(qint64, consumed);
    QFETCH(bool, damaged);
    RyAnnotation read;
    const ReadResult outcome = readWith(bytes, read, generation, reader);
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.status, damaged ? QDataStream::ReadCorruptData : QDataStream::Ok);
    QCOMPARE(outcome.consumed, consumed < 0 ? qint64(bytes.size()) : consumed);
    // A refused read must not touch the annotation, and Shown would be the sign of it, since
    // reading a record sets it.
    if (consumed == 0)
        QVERIFY(!read.Shown);
}

void TestAnnotationRecords::damagedRecords_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<int>("generation");
    QTest::addColumn<QByteArray>("bytes");

    RyAnnotation annotation = sampleAnnotation();
    // A fixed box adds its entry to the parameter string and stores a relative offset, so the
    // damage below reaches these parts too.
    annotation.SetMoveWithPoint(false);
    QTest::newRow("version 5") << fromV5 << 6 << written(annotation);
    QTest::newRow("version 4 in the data stream") << fromV5 << 5 << fourthStreamRecord({ "p", "q" });
    QTest::newRow("old archive RyAnnotation") << fromV4 << 4 << oldAnnotationRecord(OldFields());
    QTest::newRow("RyTipInfo") << fromV3 << 3 << tipBytes({ "a", "b" });
    QTest::newRow("RyGAnnotation") << asRyGV3 << 3 << oldestBytes({ "a", "b" });
}

void TestAnnotationRecords::damagedRecords()
{
    QFETCH(Reader, reader);
    QFETCH(int, generation);
    QFETCH(QByteArray, bytes);
    RyQuietMessages quiet; // damaged pens make the toolkit warn

    // Cuts the record at each length short of the whole. The closing text comes last, so even one
    // missing byte has to show in the stream status.
    for (int length = 0; length < bytes.size(); ++length) {
        RyAnnotation read;
        const ReadResult result = readWith(bytes.left(length), read, generation, reader);
        QVERIFY2(result.status != QDataStream::Ok, qPrintable(QStringLiteral("cut at %1").arg(length)));
        QVERIFY(result.consumed <= length);
    }
    // One bit turned over in each byte in turn: whatever comes out, the
    // reader ends and the annotation can be drawn and written again.
    QImage page(200, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    for (int i = 0; i < bytes.size(); ++i) {
        QByteArray flipped = bytes;
        // Byte i has bit i modulo 8 turned over, so byte 10 gets bit 2 changed. The status is not
        // checked, because a changed letter or number can still make a valid record.
        flipped[i] = char(flipped[i] ^ (1 << (i % 8)));
        RyAnnotation read;
        const ReadResult result = readWith(flipped, read, generation, reader);
        QVERIFY(result.consumed <= flipped.size());
        // Drawing and writing are the real test: sizes, fonts or counts spoilt by the flip must
        // not stop either. The pixels are not compared, so the page needs no filling.
        read.Draw(&painter, 1.0);
        QVERIFY(!written(read).isEmpty());
    }
}

void TestAnnotationRecords::hugePairCount()
{
    // The record up to its pair count, then a count of 2^31 - 1 and 10 bytes.
    const QByteArray whole = written(RyAnnotation());
    const QByteArray head = streamBytes([](QDataStream& s) {
        const RyAnnotation a;
        s << QStringLiteral("RyAnnotation") << qint8(5) << qint32(0) << qint32(0) << 0.0 << a.Anchor
          << a.Offset << a.Font << a.FontColor << a.AnchorPoint << false << QString() << qint32(0);
    });
    // Makes sure that the hand-built head is exactly the start of a real record, so that the bytes
    // added next are read as the pair count.
    QVERIFY(whole.startsWith(head));
    // The count is given most significant byte first, the default order of QDataStream. Ten bytes
    // cannot hold that many pairs, so the reader must give up instead of reserving room for them.
    const QByteArray bytes = head + QByteArray("\x7f\xff\xff\xff", 4) + QByteArray(10, '\x01');
    RyAnnotation read;
    const ReadResult result = readWith(bytes, read, 6, fromV5);
    // The current reader reports such damage through the status and still returns true, while the
    // old-archive reader below returns false. A caller has to look at both.
    QVERIFY(result.result);
    QCOMPARE(result.status, QDataStream::ReadCorruptData);
    QVERIFY(read.Replacements.isEmpty());

    // The same count in the old archive.
    OldFields fields;
    fields.lines.clear();
    QByteArray old = oldAnnotationRecord(fields);
    // The count is the 4-byte integer right before the text of the first key, so its place is
    // found from that key.
    const int pairCount = old.indexOf(oldText("$k")) - 4;
    old = old.left(pairCount) + oldInt(0x7fffffff, 4) + QByteArray(10, '\x01');
    RyAnnotation oldRead;
    const ReadResult oldResult = readWith(old, oldRead, 4, fromV4);
    QVERIFY(!oldResult.result);
    QCOMPARE(oldResult.status, QDataStream::ReadCorruptData);
    QVERIFY(oldRead.Replacements.isEmpty());
}

void TestAnnotationRecords::negativeLineCount()
{
    // -3 is used because -2 would tell the helper to write the true count. A negative count has to
    // be read as no lines, not as an error.
    const QByteArray stream = fourthStreamRecord({}, -3);
    RyAnnotation read;
    const ReadResult result = readWith(stream, read, 6, fromV5);
    QCOMPARE(result.status, QDataStream::Ok);
    QCOMPARE(result.consumed, qint64(stream.size()));
    QCOMPARE(blocks(read.Html), QStringList { QString() });
    // Origin is the last field before the closing text, so its right value shows that the fields
    // in between were read at their proper places.
    QCOMPARE(read.Origin, QStringLiteral("RyG4"));

    OldFields fields;
    // No line may follow the count that is replaced below; its bytes would be read as the next
    // field.
    fields.lines.clear();
    QByteArray old = oldAnnotationRecord(fields);
    // The tag takes 13 bytes, 12 characters and one more, and the version number 2, so the count
    // starts at offset 15.
    old.replace(13 + 2, 4, oldInt(-1, 4)); // the line count after tag and version
    RyAnnotation oldRead;
    const ReadResult oldResult = readWith(old, oldRead, 4, fromV4);
    QCOMPARE(oldResult.status, QDataStream::Ok);
    QVERIFY(oldResult.result);
    QCOMPARE(oldRead.Origin, QStringLiteral("RyG4"));
}

QTEST_MAIN(TestAnnotationRecords)
#include "tst_annotationrecords.moc"
