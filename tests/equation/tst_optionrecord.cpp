/*
 * Checks how RyEOptions records are written and read in two binary layouts, a QDataStream one and
 * an older little-endian one. Helpers build record bytes by hand from the values of distinctive(),
 * and a test loads them into a readingRecord(), whose marked fields show what the reader changed
 * and what it left. The global FileFromQT decides which layout a reader accepts, so it has to be
 * set before a load; init() sets it to true and tests of the older layout set it to false. Later
 * tests feed wrong tags, unread versions, wrong closings, cut records and flipped bits.
 */
#include "core/LoadingGeneration.h"
#include "equation/RyEOptions.h"

#include "RyTestSupport.h"

#include <QBuffer>
#include <QtTest>

#include <array>
#include <cstring>

namespace
{

const QString closingText = QStringLiteral("/RyEOptions/");

// The encoding of QFont, QPen and QColor depends on the stream version, so writer and reader must
// both be fixed to the same one. The stream is returned so that the call can start a chain of <<
// or >>.
QDataStream& documentStream(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    return stream;
}

// Serialises through the record's own operator<<. The tests also use the bytes as an equality
// check: two records with the same bytes agree in the fields of the layout.
QByteArray recordOf(const RyEOptions& options)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    documentStream(stream) << options;
    return bytes;
}

// What a reader may change, as one comparable text: the record's own
// layout plus the one field that only the older layout carries.
QByteArray readableFields(const RyEOptions& options)
{
    // FontColor has to be added by hand because recordOf() does not contain it; without it a
    // change made by the older reader would go unseen. HexArgb keeps the alpha as well.
    return recordOf(options) + options.FontColor.name(QColor::HexArgb).toLatin1();
}

// A record in which every field of the layout differs from preset 0.
RyEOptions distinctive()
{
    RyEOptions o(EP_TEXT);
    o.LowerCase = 2;
    o.DisplayVect = 1;
    o.DoubleCaps = 3;
    o.TabWidth = 40;
    o.VerticalSpacing = 2500;
    o.RaiseDecimal = true;
    o.DetectColumnVectors = false;
    o.FunctionsItalic = true;
    o.FunctionsBold = true;
    o.VariablesItalic = false;
    o.VariablesBold = true;
    o.GreekItalic = true;
    o.GreekBold = true;
    // C, Q and Z are letters 2, 16 and 25 counted from 0, the indexes that both hand-written
    // records test for in their letter loops.
    o.Letters_C = o.Letters_Q = o.Letters_Z = true;
    o.Font = QFont(QStringLiteral("DejaVu Sans"), 17, QFont::Bold, true);
    o.UsePhiVariant = o.UseSigmaVariant = o.UseThetaVariant = o.UseUpsilonVariant = true;
    o.PowerRaise = 0.45;
    o.FractionGap = 4;
    o.SqrtGap = 9;
    o.SqrtThickness1 = 120;
    o.SqrtThickness2 = 250;
    o.MultiplyStyle = 2;
    o.FracLevelMax = 7;
    o.PowerLevelMax = 8;
    o.FracLevelRatio = 0.15;
    o.PowerLevelRatio = 0.85;
    o.VectorArrowSize = 33;
    o.GeneralPen = QPen(QColor(200, 10, 10), 2, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin);
    o.IntegralStyle = 1;
    o.PermCombStyle = 1;
    o.UseDuzedazurEntry = false;
    o.UseIndicatedVectors = false;
    o.UseAutomaticVectors = false;
    o.UseOneFont = false;
    o.UnitsBold = o.UnitsItalic = false;
    o.QuoteBold = true;
    o.QuoteItalic = false;
    o.UnitsFont = QStringLiteral("Arial");
    o.QuoteFont = QStringLiteral("Courier");
    o.FunctionFont = QStringLiteral("Helvetica");
    o.VectorFont = QStringLiteral("Verdana");
    o.GreekColor = QColor(1, 0, 0);
    o.VariableColor = QColor(0, 2, 0);
    o.FunctionColor = QColor(0, 0, 3);
    o.UnitColor = QColor(4, 4, 0);
    o.QuoteColor = QColor(5, 0, 5);
    // The alpha of 128 survives only in the data-stream layout. The older one stores three colour
    // bytes, so its test expects plain (6, 6, 6).
    o.VectorColor = QColor(6, 6, 6, 128);
    o.UnitsList = QStringLiteral("kg,m,s");
    o.MacroList = QStringLiteral("pp%3.14%");
    o.ShrinkNonAlgebraicFractions = false;
    o.ExpandSubtract = false;
    o.NegativeNumberStyle = 2;
    o.MatrixVerticalSpacing = 50;
    o.MatrixHorizontalSpacing = 700;
    o.MatrixAlign = 2;
    o.UseWordFont = true;
    // Differs from the 3 in readingRecord() and from the 5 that older versions lead to, so the gap
    // found after a read tells which of the three cases happened.
    o.BoxGap = 7;
    o.UseWingdings = false;
    o.VerticalAlignStyle = 1;
    o.WipeBackground = true;
    o.AlignEquals = true;
    o.ArrowHeadStyle = 1;
    o.useStandardFont = o.useStandardFontSize = true;
    o.logicAnd = QStringLiteral("1001");
    o.logicOr = QStringLiteral("1002");
    o.logicImplies = QStringLiteral("1003");
    o.logicNot = QStringLiteral("1004");
    o.logicQed = QStringLiteral("1005");
    o.logicIff = QStringLiteral("1006");
    o.logicNor = QStringLiteral("1007");
    o.forceEquationsToStandard = false;
    return o;
}

// A record of the data-stream layout written field by field, with the
// values of distinctive() (the pen 2 points wide).
QByteArray handRecord(int version, const QString& closing = closingText)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    documentStream(s);
    // The cast makes the version a single byte; a plain int would take four and shift everything
    // after it.
    s << QStringLiteral("RyEOptions") << quint8(version);
    s << qint32(2) << qint32(1) << qint32(3) << qint32(40) << qint32(2500);
    s << true << false << true << true << false << true << true << true;
    for (int letter = 0; letter < 26; ++letter)
        s << (letter == 2 || letter == 16 || letter == 25);
    s << QFont(QStringLiteral("DejaVu Sans"), 17, QFont::Bold, true);
    s << true << true << true << true;
    s << 0.45;
    s << qint32(4) << qint32(9) << qint32(120) << qint32(250) << qint32(2) << qint32(7) << qint32(8);
    s << 0.15 << 0.85;
    s << qint32(33);
    const QPen pen(QColor(200, 10, 10), 2, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin);
    if (version >= 7)
        s << pen << 2.0 << QStringLiteral("2pt");
    else
        s << pen;
    s << qint32(1);
    s << false << false << false << false << false << false << true << false;
    s << QStringLiteral("Arial") << QStringLiteral("Courier") << QStringLiteral("Helvetica")
      << QStringLiteral("Verdana");
    s << QColor(1, 0, 0) << QColor(0, 2, 0) << QColor(0, 0, 3) << QColor(4, 4, 0) << QColor(5, 0, 5)
      << QColor(6, 6, 6, 128);
    s << QStringLiteral("kg,m,s") << QStringLiteral("pp%3.14%");
    s << false << false;
    s << qint32(2) << qint32(50) << qint32(700) << qint32(2);
    s << true;
    s << qint32(7) << qint32(1);
    s << false;
    s << qint32(1);
    s << true << true;
    s << qint32(1);
    if (version >= 6)
        s << true << true;
    if (version >= 8) {
        // Converted to QString because a const char* is streamed in a different form, as a byte
        // count and 8-bit characters with a terminating zero.
        for (const char* sign : { "1001", "1002", "1003", "1004", "1005", "1006", "1007" })
            s << QString::fromLatin1(sign);
    }
    if (version >= 9)
        s << false;
    s << closing;
    return bytes;
}

// Writers of the older archive layout: little-endian, strings with a count byte.
class OldRecord
{
public:
    // The count has to fit in one byte, so texts must stay under 256 bytes; the longest one used
    // here has 12. Like the other writers it returns the object, so a record can be written as one
    // chain.
    OldRecord& text(const QByteArray& text)
    {
        m_bytes += char(text.size());
        m_bytes += text;
        return *this;
    }
    // Lowest byte first, whatever the host's byte order. The cast to unsigned keeps the shifts
    // well defined for negative values: -17 becomes EF FF FF FF.
    OldRecord& int32(qint32 value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes += char((quint32(value) >> (8 * i)) & 0xFF);
        return *this;
    }
    OldRecord& uint16(quint16 value)
    {
        m_bytes += char(value & 0xFF);
        m_bytes += char(value >> 8);
        return *this;
    }
    OldRecord& flag(bool value)
    {
        m_bytes += char(value ? 1 : 0);
        return *this;
    }
    // Copies the bit pattern of the double into an integer and writes it lowest byte first. For
    // example 94.0 is 0x4057800000000000 and comes out as 00 00 00 00 00 80 57 40.
    OldRecord& real(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i)
            m_bytes += char((bits >> (8 * i)) & 0xFF);
        return *this;
    }
    // Red, green, blue and an unused byte.
    OldRecord& colorref(int red, int green, int blue)
    {
        m_bytes += char(red);
        m_bytes += char(green);
        m_bytes += char(blue);
        m_bytes += char(0);
        return *this;
    }
    OldRecord& raw(const QByteArray& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A record of the older archive layout with the values of distinctive(), its
// font colour (9, 8, 7).
QByteArray handOldRecord(int version, const QByteArray& closing = "/RyEOptions/")
{
    OldRecord r;
    r.text("RyEOptions").uint16(quint16(version));
    r.int32(2).int32(1).int32(3).int32(40).int32(2500);
    for (bool flag : { true, false, true, true, false, true, true, true })
        r.flag(flag);
    for (int letter = 0; letter < 26; ++letter)
        r.flag(letter == 2 || letter == 16 || letter == 25);
    // Font record: height, weight, italic, underline, strike-out, a spare
    // byte, 32 bytes of face name, colour, size.
    QByteArray face("DejaVu Sans");
    // The face name has a fixed width and no count byte, so the 11 characters are followed by 21
    // zero bytes. A shorter field would move the colour and size behind it.
    face.append(QByteArray(32 - face.size(), '\0'));
    r.int32(-17).int32(700).flag(true).flag(false).flag(false).flag(false).raw(face);
    // The size is in 47ths of a point: 17 * 47 = 799, which stands for the 17 points that
    // compareCommonFields() expects.
    r.colorref(9, 8, 7).int32(17 * 47);
    r.flag(true).flag(true).flag(true).flag(true);
    r.real(0.45);
    for (int value : { 4, 9, 120, 250, 2, 7, 8 })
        r.int32(value);
    r.real(0.15).real(0.85);
    r.int32(33);
    // Extended pen: 4 unused bytes, dash style, colour, width (47ths of a point).
    r.int32(0).int32(65537).colorref(200, 10, 10).real(94);
    r.int32(1);
    for (bool flag : { false, false, false, false, false, false, true, false })
        r.flag(flag);
    r.text("Arial").text("Courier").text("Helvetica").text("Verdana");
    r.colorref(1, 0, 0).colorref(0, 2, 0).colorref(0, 0, 3).colorref(4, 4, 0).colorref(5, 0, 5).colorref(
        6, 6, 6);
    r.text("kg,m,s").text("pp%3.14%");
    r.flag(false).flag(false);
    r.int32(2).int32(50).int32(700).int32(2);
    r.flag(true);
    if (version >= 2)
        r.int32(7).int32(1).flag(false).int32(1).flag(true);
    if (version >= 3)
        r.flag(true);
    if (version >= 4)
        r.int32(1);
    if (version >= 6)
        r.flag(true).flag(true);
    r.text(closing);
    return r.bytes();
}

// A preset 0 record whose fields outside the layout and box gap are marked,
// so that it shows what a reader touched.
RyEOptions readingRecord()
{
    RyEOptions options(EP_TEXT);
    options.BoxGap = 3;
    options.FontColor = QColor(11, 12, 13);
    // These three flags are in neither layout; compareCommonFields() checks that they are still
    // true after a load.
    options.UsePiVariant = true;
    options.redTicks = true;
    options.ThickVinculum = true;
    return options;
}

// The fields every layout of every version carries, against distinctive().
void compareCommonFields(const RyEOptions& o)
{
    QCOMPARE(o.LowerCase, 2);
    QCOMPARE(o.DisplayVect, 1);
    QCOMPARE(o.DoubleCaps, 3);
    QCOMPARE(o.TabWidth, 40);
    QCOMPARE(o.VerticalSpacing, 2500);
    QCOMPARE(o.RaiseDecimal, true);
    QCOMPARE(o.DetectColumnVectors, false);
    QCOMPARE(o.FunctionsBold, true);
    QCOMPARE(o.VariablesItalic, false);
    QCOMPARE(o.GreekBold, true);
    QCOMPARE(o.Letters_B, false);
    QCOMPARE(o.Letters_C, true);
    QCOMPARE(o.Letters_Q, true);
    QCOMPARE(o.Letters_Z, true);
    QCOMPARE(o.Font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(o.Font.pointSize(), 17);
    QCOMPARE(o.Font.bold(), true);
    QCOMPARE(o.Font.italic(), true);
    QCOMPARE(o.UseUpsilonVariant, true);
    QCOMPARE(o.PowerRaise, 0.45);
    QCOMPARE(o.FractionGap, 4);
    QCOMPARE(o.SqrtGap, 9);
    QCOMPARE(o.SqrtThickness1, 120);
    QCOMPARE(o.SqrtThickness2, 250);
    QCOMPARE(o.MultiplyStyle, 2);
    QCOMPARE(o.FracLevelMax, 7);
    QCOMPARE(o.PowerLevelMax, 8);
    QCOMPARE(o.FracLevelRatio, 0.15);
    QCOMPARE(o.PowerLevelRatio, 0.85);
    QCOMPARE(o.VectorArrowSize, 33);
    QCOMPARE(o.GeneralPen.style(), Qt::DashLine);
    QCOMPARE(o.GeneralPen.color(), QColor(200, 10, 10));
    QCOMPARE(o.GeneralPen.widthF(), 2.0);
    // Only data-stream records from version 7 on carry the width as text. For the others the same
    // text is expected, to go with the width of 2.
    QCOMPARE(o.GeneralPen.widthString(), QStringLiteral("2pt"));
    QCOMPARE(o.IntegralStyle, 1);
    QCOMPARE(o.UseDuzedazurEntry, false);
    QCOMPARE(o.UseOneFont, false);
    QCOMPARE(o.UnitsBold, false);
    QCOMPARE(o.QuoteBold, true);
    QCOMPARE(o.UnitsFont, QStringLiteral("Arial"));
    QCOMPARE(o.QuoteFont, QStringLiteral("Courier"));
    QCOMPARE(o.FunctionFont, QStringLiteral("Helvetica"));
    QCOMPARE(o.VectorFont, QStringLiteral("Verdana"));
    QCOMPARE(o.GreekColor, QColor(1, 0, 0));
    QCOMPARE(o.VariableColor, QColor(0, 2, 0));
    QCOMPARE(o.FunctionColor, QColor(0, 0, 3));
    QCOMPARE(o.UnitColor, QColor(4, 4, 0));
    QCOMPARE(o.QuoteColor, QColor(5, 0, 5));
    QCOMPARE(o.UnitsList, QStringLiteral("kg,m,s"));
    QCOMPARE(o.MacroList, QStringLiteral("pp%3.14%"));
    QCOMPARE(o.ShrinkNonAlgebraicFractions, false);
    QCOMPARE(o.ExpandSubtract, false);
    QCOMPARE(o.NegativeNumberStyle, 2);
    QCOMPARE(o.MatrixVerticalSpacing, 50);
    QCOMPARE(o.MatrixHorizontalSpacing, 700);
    QCOMPARE(o.MatrixAlign, 2);
    QCOMPARE(o.UseWordFont, true);
    // Never in a record.
    QCOMPARE(o.UsePiVariant, true);
    QCOMPARE(o.redTicks, true);
    QCOMPARE(o.ThickVinculum, true);
}

// The fields that later versions added, in the parts they came in: the first
// `partsHeld` parts against distinctive(), the rest as readingRecord() has them.
void compareLaterParts(const RyEOptions& o, int partsHeld)
{
    const RyEOptions d = distinctive();
    const RyEOptions r = readingRecord();
    // Both operands are const objects of this function, so the reference binds to one of them
    // without a copy and stays valid to the end.
    const RyEOptions& boxGapPart = partsHeld >= 1 ? d : r;
    QCOMPARE(o.PermCombStyle, boxGapPart.PermCombStyle);
    QCOMPARE(o.UseWingdings, boxGapPart.UseWingdings);
    QCOMPARE(o.VerticalAlignStyle, boxGapPart.VerticalAlignStyle);
    QCOMPARE(o.WipeBackground, boxGapPart.WipeBackground);
    QCOMPARE(o.AlignEquals, (partsHeld >= 2 ? d : r).AlignEquals);
    QCOMPARE(o.ArrowHeadStyle, (partsHeld >= 3 ? d : r).ArrowHeadStyle);
    const RyEOptions& standardFontPart = partsHeld >= 4 ? d : r;
    QCOMPARE(o.useStandardFont, standardFontPart.useStandardFont);
    QCOMPARE(o.useStandardFontSize, standardFontPart.useStandardFontSize);
    QCOMPARE(o.logicList(), (partsHeld >= 5 ? d : r).logicList());
    QCOMPARE(o.forceEquationsToStandard, (partsHeld >= 6 ? d : r).forceEquationsToStandard);
}

// Rows of version, the number of later parts that version holds (see
// compareLaterParts) and the box gap read into a record whose gap is 3.
void addLayoutRows(std::initializer_list<std::array<int, 3>> rows)
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("partsHeld");
    QTest::addColumn<int>("boxGap");
    for (const auto& row : rows)
        QTest::addRow("version %d", row[0]) << row[0] << row[1] << row[2];
}

} // namespace

// Qt Test runs the private slots as tests, except init() and cleanupTestCase(), and takes the rows
// for a test from the slot of the same name ending in _data.
class TestOptionRecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void roundTrip();
    void dataStreamLayouts_data();
    void dataStreamLayouts();
    void olderArchiveLayouts_data();
    void olderArchiveLayouts();
    void wrongTagConsumesOnlyTheTag_data();
    void wrongTagConsumesOnlyTheTag();
    void versionsThatAreNotRead_data();
    void versionsThatAreNotRead();
    void eachReaderWaitsForItsLayout();
    void closingStringIsCompared();
    void damagedRecords_data();
    void damagedRecords();
};

// Qt Test calls this before each test function and again before each data row, so a test that sets
// FileFromQT to false does not affect the next one.
void TestOptionRecord::init()
{
    FileFromQT = true;
}

void TestOptionRecord::cleanupTestCase()
{
    FileFromQT = false;
}

// Covers writer and reader together, with no hand-made bytes. Comparing the rewritten bytes also
// catches fields that compareCommonFields() does not look at.
void TestOptionRecord::roundTrip()
{
    RyEOptions written = distinctive();
    QByteArray bytes = recordOf(written);

    QDataStream in(bytes);
    documentStream(in);
    RyEOptions read = readingRecord();
    QVERIFY(read.loadQT(in));
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);
    // Every field of the layout came back: the record writes the same bytes.
    QCOMPARE(recordOf(read), bytes);
    compareCommonFields(read);
    QCOMPARE(read.BoxGap, 7);
    QCOMPARE(read.logicIff, QStringLiteral("1006"));
    QCOMPARE(read.forceEquationsToStandard, false);
    // This layout has no font colour, so the marked one must still be there.
    QCOMPARE(read.FontColor, QColor(11, 12, 13));

    // The pen keeps the width its record reader allows.
    written.GeneralPen.setWidthF(30);
    bytes = recordOf(written);
    QDataStream wide(bytes);
    documentStream(wide) >> read;
    QCOMPARE(wide.status(), QDataStream::Ok);
    QCOMPARE(read.GeneralPen.widthF(), 2.0);
    QCOMPARE(read.GeneralPen.widthString(), QStringLiteral("2pt"));
}

// Versions 6 and 7 hold the same parts but differ in the pen's form and in the gap: the record
// says 7 in both, version 6 leads to 5 and version 7 to 7. Rows 12 and 255, the largest a version
// byte can hold, require newer numbers to be read like 9.
void TestOptionRecord::dataStreamLayouts_data()
{
    // Versions 5 and 6 carry a box gap that is not taken.
    addLayoutRows(
        { { 5, 3, 5 }, { 6, 4, 5 }, { 7, 4, 7 }, { 8, 5, 7 }, { 9, 6, 7 }, { 12, 6, 7 }, { 255, 6, 7 } });
}

void TestOptionRecord::dataStreamLayouts()
{
    QFETCH(int, version);
    QFETCH(int, partsHeld);
    QFETCH(int, boxGap);
    const QByteArray bytes = handRecord(version);
    // Ties the hand-written layout to the real writer, which produces version 9. If a field is
    // added to the writer, this comparison fails until handRecord() follows.
    if (version == 9)
        QCOMPARE(bytes, recordOf(distinctive()));

    QDataStream in(bytes);
    documentStream(in);
    RyEOptions o = readingRecord();
    QVERIFY(o.loadQT(in));
    QVERIFY(in.atEnd());
    compareCommonFields(o);
    compareLaterParts(o, partsHeld);
    QCOMPARE(o.BoxGap, boxGap);
    QCOMPARE(o.VectorColor, QColor(6, 6, 6, 128));
    QCOMPARE(o.FontColor, QColor(11, 12, 13));
}

// Version 1 has no box gap, so the 3 of readingRecord() stays. Later versions carry 7, yet the
// result is 5.
void TestOptionRecord::olderArchiveLayouts_data()
{
    // From version 2 on the box gap is read and not taken.
    addLayoutRows(
        { { 1, 0, 3 }, { 2, 1, 5 }, { 3, 2, 5 }, { 4, 3, 5 }, { 5, 3, 5 }, { 6, 4, 5 }, { 7, 4, 5 } });
}

void TestOptionRecord::olderArchiveLayouts()
{
    QFETCH(int, version);
    QFETCH(int, partsHeld);
    QFETCH(int, boxGap);
    // Needed in every row, because init() has set it back to true; operator>> would otherwise not
    // take the older layout.
    FileFromQT = false;
    const QByteArray bytes = handOldRecord(version);

    // The older layout is little-endian whatever the stream is set to.
    QDataStream in(bytes);
    documentStream(in);
    in.setByteOrder(QDataStream::BigEndian);
    RyEOptions o = readingRecord();
    in >> o;
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);
    compareCommonFields(o);
    compareLaterParts(o, partsHeld);
    QCOMPARE(o.BoxGap, boxGap);
    QCOMPARE(o.FontColor, QColor(9, 8, 7));
    QCOMPARE(o.VectorColor, QColor(6, 6, 6));

    // Reads the same bytes through loadPreQT() directly, for its return value, on a stream with
    // neither version nor byte order set.
    QDataStream again(bytes);
    RyEOptions other = readingRecord();
    QVERIFY(other.loadPreQT(again));
}

void TestOptionRecord::wrongTagConsumesOnlyTheTag_data()
{
    QTest::addColumn<bool>("fromQt");
    QTest::newRow("data-stream layout") << true;
    QTest::newRow("older archive layout") << false;
}

// A foreign tag must leave the stream right behind that tag and the record unchanged, in both
// layouts.
void TestOptionRecord::wrongTagConsumesOnlyTheTag()
{
    QFETCH(bool, fromQt);
    FileFromQT = fromQt;
    QByteArray bytes;
    qint64 tagSize = 0;
    if (fromQt) {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        documentStream(out) << QStringLiteral("RyFunction5");
        tagSize = bytes.size();
        // Fills up with the remains of a real record so that a reader going too far would find
        // bytes to consume. The foreign tag takes 4 + 2 * 11 = 26 bytes here, and 1 + 11 = 12 in
        // the older layout.
        bytes += handRecord(9).mid(tagSize);
    } else {
        bytes = OldRecord().text("RyFunction5").bytes();
        tagSize = bytes.size();
        bytes += handOldRecord(6).mid(tagSize);
    }

    // An own buffer makes the read position visible; QDataStream does not read ahead, so pos() is
    // exactly what the reader consumed.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    documentStream(in);
    RyEOptions o = readingRecord();
    const QByteArray before = readableFields(o);
    in >> o;
    QCOMPARE(buffer.pos(), tagSize);
    QCOMPARE(readableFields(o), before);
}

// Each number lies below the lowest version read in its layout, which is 5 for the data stream and
// 1 for the older archive.
void TestOptionRecord::versionsThatAreNotRead_data()
{
    QTest::addColumn<bool>("fromQt");
    QTest::addColumn<int>("version");
    QTest::newRow("data stream 4") << true << 4;
    QTest::newRow("data stream 0") << true << 0;
    QTest::newRow("older archive 0") << false << 0;
}

void TestOptionRecord::versionsThatAreNotRead()
{
    QFETCH(bool, fromQt);
    QFETCH(int, version);
    FileFromQT = fromQt;
    QByteArray bytes = fromQt ? handRecord(version) : handOldRecord(version);
    // Tag and version only. A QString is a 4-byte length and 2 bytes per character, so 4 + 20 + 1
    // = 25; the older form has a count byte, 10 characters and a 2-byte version, 13 in all. The
    // reader must stop there.
    const qint64 headerSize = fromQt ? 4 + 2 * 10 + 1 : 1 + 10 + 2;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    documentStream(in);
    RyEOptions o = readingRecord();
    const QByteArray before = readableFields(o);
    QVERIFY(fromQt ? !o.loadQT(in) : !o.loadPreQT(in));
    QCOMPARE(buffer.pos(), headerSize);
    QCOMPARE(readableFields(o), before);
}

// The bytes are a valid version 9 record, so the first refusal can only come from FileFromQT.
// Position 0 shows that even the tag was not touched, which is why the second check can go on with
// the same stream.
void TestOptionRecord::eachReaderWaitsForItsLayout()
{
    QByteArray bytes = handRecord(9);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    documentStream(in);
    RyEOptions o = readingRecord();

    FileFromQT = false;
    QVERIFY(!o.loadQT(in));
    QCOMPARE(buffer.pos(), 0);
    FileFromQT = true;
    QVERIFY(!o.loadPreQT(in));
    QCOMPARE(buffer.pos(), 0);
}

void TestOptionRecord::closingStringIsCompared()
{
    // The fields read before a wrong closing string stay.
    QDataStream in(handRecord(9, QStringLiteral("/RyEOptionz/")));
    documentStream(in);
    RyEOptions o = readingRecord();
    QVERIFY(!o.loadQT(in));
    QVERIFY(in.atEnd());
    compareCommonFields(o);
    QCOMPARE(o.forceEquationsToStandard, false);

    FileFromQT = false;
    QDataStream old(handOldRecord(6, "RyEOptions"));
    RyEOptions p = readingRecord();
    QVERIFY(!p.loadPreQT(old));
    compareCommonFields(p);
}

void TestOptionRecord::damagedRecords_data()
{
    QTest::addColumn<bool>("fromQt");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("data-stream layout 9") << true << recordOf(distinctive());
    QTest::newRow("data-stream layout 6") << true << handRecord(6);
    QTest::newRow("older archive layout 6") << false << handOldRecord(6);
}

// Two kinds of damage: every possible truncation, which must change nothing, and every single
// flipped bit, where only coming back is required because a changed value may still be a valid
// one.
void TestOptionRecord::damagedRecords()
{
    QFETCH(bool, fromQt);
    QFETCH(QByteArray, record);
    FileFromQT = fromQt;
    RyQuietMessages quiet;
    const QByteArray untouched = readableFields(readingRecord());

    // Cut short anywhere: nothing read, the record as it was.
    for (int size = 0; size < record.size(); ++size) {
        QDataStream in(record.left(size));
        documentStream(in);
        RyEOptions o = readingRecord();
        const bool read = fromQt ? o.loadQT(in) : o.loadPreQT(in);
        if (read || readableFields(o) != untouched)
            QFAIL(qPrintable(QStringLiteral("cut at %1 of %2").arg(size).arg(record.size())));
    }

    // Any one bit flipped: the reader comes back, whatever it read.
    int completeReads = 0;
    for (int bit = 0; bit < record.size() * 8; ++bit) {
        QByteArray damaged = record;
        // Bit 13, for example, is bit 5 of byte 1, so that byte is XORed with 0x20.
        damaged[bit / 8] = char(damaged.at(bit / 8) ^ (1 << (bit % 8)));
        QDataStream in(damaged);
        documentStream(in);
        RyEOptions o = readingRecord();
        in >> o;
        // Counts by stream status alone, without looking at the fields. The check after the loop
        // makes sure that not every flip ended in a stream error.
        if (in.status() == QDataStream::Ok)
            ++completeReads;
    }
    QVERIFY(completeReads > 0);
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestOptionRecord)
#include "tst_optionrecord.moc"
