/*
 * Checks the readers of an older binary layout by feeding them hand-built bytes and comparing the
 * values, the stream status and the position left behind. Small builders at the top put fields and
 * whole records into byte arrays, and readKind() turns one field into text so that a data table
 * can drive it. everything() and readEverything() go through the same sequence of fields, one as
 * writer and one as reader, and must change together, because the truncation test expects the
 * reader to use up exactly those bytes. The font tests share a stored setting that cleanup()
 * removes, and the logging tests share the list that capture() fills.
 */
#include "core/Fonts.h"
#include "core/ReadOld.h"
#include "core/RyPen.h"
#include "core/RyPoint.h"
#include "core/RyVector.h"

#include "OldArchiveBytes.h"
#include "RyTestSupport.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace
{

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The cast to qint64 keeps the bit pattern, so quint64(-9) reaches oldInt as -9 and gives the same
// eight bytes.
QByteArray littleEndian(quint64 value, int bytes)
{
    return oldInt(qint64(value), bytes);
}

QByteArray int32(qint32 value)
{
    return oldInt(value, 4);
}

QByteArray rawDouble(double value)
{
    return oldDouble(value);
}

// A font record: height, weight, italic, underline, strike-out, unused byte,
// 32-byte face name, colour (red, green, blue, unused), size.
QByteArray fontRecord(qint32 height, qint32 weight, quint8 italic, quint8 underline, quint8 strikeOut,
    const QByteArray& face, const QByteArray& colour, qint32 size)
{
    QByteArray data = int32(height) + int32(weight);
    // The unused byte is not zero, so a reader that took it for the start of the face name would
    // give a different family.
    data.append(char(italic)).append(char(underline)).append(char(strikeOut)).append('\x55');
    // The face always takes 32 bytes: a shorter name is filled up with NULs and a longer one is
    // cut. A name of exactly 32 bytes therefore has no NUL behind it, which fonts() uses.
    data += face.leftJustified(32, '\0', true);
    return data + colour + int32(size);
}

// Builds the 72-byte font record of the angle marks: five ints that are not used (20 bytes),
// weight (4), italic, underline and strike-out (3), five filler bytes, the face name (32), colour
// (4) and size (4). It has no height, so the size field alone decides the point size.
QByteArray angleMarkFontRecord(qint32 weight, quint8 italic, const QByteArray& face, qint32 size)
{
    QByteArray data;
    for (int i = 0; i < 5; ++i)
        data += int32(1000 + i); // not used
    data += int32(weight);
    // Underline is fixed to off and strike-out to on; angleMarkFont() checks both, so two flags
    // read in the wrong order would show up.
    data.append(char(italic)).append('\0').append('\x01');
    data += QByteArray(5, '\x77');
    data += face.leftJustified(32, '\0', true);
    return data + hex("102030ff") + int32(size);
}

QString describe(const QColor& c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Reads one field of the given kind and describes the result as text.
QString readKind(QDataStream& in, const QString& kind)
{
    if (kind == QLatin1String("uchar")) {
        // The plain numbers start out unset, so the readers have to assign a result even when the
        // data has run out. The truncated rows expect 0 from them.
        unsigned char v;
        readOld(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("schar")) {
        signed char v;
        readOld(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("bool")) {
        bool v;
        readOld(in, v);
        return QString::number(v);
    }
    // Not the same as "bool": this field takes four bytes in the stream, a "bool" only one.
    if (kind == QLatin1String("BOOL")) {
        bool v;
        readOldBOOL(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("short")) {
        short v;
        readOld(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("ushort")) {
        unsigned short v;
        readOld(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("int")) {
        int v;
        readOld(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("uint")) {
        unsigned int v;
        readOld(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("longlong")) {
        long long v;
        readOld(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("ulonglong")) {
        unsigned long long v;
        readOld(in, v);
        return QString::number(v);
    }
    if (kind == QLatin1String("double")) {
        double v;
        readOld(in, v);
        // 17 significant digits are enough to tell any two doubles apart, so a wrong last bit
        // would change the text.
        return QString::number(v, 'g', 17);
    }
    if (kind == QLatin1String("cpoint")) {
        // Here and in the kinds below, the variable starts with a value that differs from the
        // default expected of short data. A reader that returned without assigning would show up
        // as 7,7 instead of 0,0.
        QPoint v(7, 7);
        readOldCPoint(in, v);
        return QStringLiteral("%1,%2").arg(v.x()).arg(v.y());
    }
    if (kind == QLatin1String("rect")) {
        QRect v(1, 2, 3, 4);
        readOld(in, v);
        // QRect's right and bottom edges are inclusive, hence the + 1 in the sizes: 109 - 10 + 1 =
        // 100. An empty rectangle with left 0 and right -1 gives -1 - 0 + 1 = 0. The subtraction
        // is done in 64 bits because damaged edges may lie further apart than an int can hold.
        return QStringLiteral("%1,%2,%3,%4 %5x%6")
            .arg(v.left())
            .arg(v.top())
            .arg(v.right())
            .arg(v.bottom())
            .arg(qint64(v.right()) - v.left() + 1) // QRect::width() overflows on damaged data
            .arg(qint64(v.bottom()) - v.top() + 1);
    }
    if (kind == QLatin1String("color")) {
        QColor v(Qt::red);
        readOld(in, v);
        return describe(v);
    }
    if (kind == QLatin1String("colorref")) {
        QColor v(Qt::red);
        readOldColorref(in, v);
        return describe(v);
    }
    if (kind == QLatin1String("length"))
        return QString::number(lenQString(in));
    if (kind == QLatin1String("string")) {
        QString v = QStringLiteral("before");
        readOld(in, v);
        return v;
    }
    // Ends the program, since an unknown kind is a mistake in a test table and not in the data
    // being read.
    qFatal("unknown kind");
    return QString();
}

// Every reader in turn, as a record reader of the older layout would call them.
void readEverything(QDataStream& in)
{
    // The order has to match everything(). "string" comes twice because that function stores one
    // short text with a NUL inside and one of 300 bytes with a longer count. The values are
    // dropped: the callers look only at the stream, or only at whether the call returns.
    for (const char* kind : { "uchar", "schar", "bool", "BOOL", "short", "ushort", "int", "uint", "longlong",
             "ulonglong", "double", "cpoint", "rect", "color", "colorref", "string", "string" })
        readKind(in, QLatin1String(kind));
    QBrush brush;
    readOld(in, brush);
    readOldLogBrush(in, brush);
    QPen pen;
    readOld(in, pen);
    readOldLogPen(in, pen);
    RyPen ryPen;
    readOld(in, ryPen);
    readOldLogPen(in, ryPen);
    QFont font;
    QColor colour;
    readOld(in, font, colour);
    readOldRyLogFontWriteFromRyFigAngleMark(in, font, colour);
    RyPoint point;
    point.loadAsV4(in);
    RyVector vector;
    vector.loadAsV4(in);
}

// One valid instance of every field read by readEverything.
QByteArray everything()
{
    // These bytes follow the list of kinds in readEverything(). The first text has count 5 and
    // holds "ab", a NUL and "cd"; the second has the count bytes ff 2c 01, that is 300, followed
    // by 300 letters.
    QByteArray data = hex("ff") + hex("80") + hex("01") + hex("01000000") + hex("feff") + hex("feff")
        + int32(-5) + int32(7) + littleEndian(quint64(-9), 8) + littleEndian(9, 8) + rawDouble(2.5) + int32(3)
        + int32(4) + int32(10) + int32(20) + int32(110) + int32(120) + hex("102030ff") + hex("10203000")
        + hex("05616200") + hex("6364") + hex("ff2c01") + QByteArray(300, 'x');
    data += int32(1) + hex("102030ff"); // brush
    // The log brush takes 16 bytes: eight that do not matter to the result, the colour, and four
    // more that do not matter either.
    data += QByteArray(8, '\0') + hex("102030ff") + int32(0); // log brush
    data += int32(2) + hex("0000ffff") + rawDouble(3527.7777777777); // pen
    data += int32(0) + int32(65538) + hex("ff000000") + rawDouble(94); // log pen
    data += int32(3) + hex("00ff00ff") + rawDouble(100); // pen for a RyPen
    data += int32(0) + int32(65537) + hex("00ff0000") + rawDouble(47); // log pen for a RyPen
    data += fontRecord(-12, 700, 1, 0, 0, "Arial", hex("ff000000"), 470);
    data += angleMarkFontRecord(400, 0, "Symbol", 564);
    data += rawDouble(1.5) + rawDouble(-2) + rawDouble(3) + rawDouble(4);
    return data;
}

// Filled by capture() and shared by movingAround() and lookAheadLeavesThePosition(). Both clear it
// first, as it would otherwise still hold the messages of the earlier test.
QStringList capturedMessages;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages << message;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row; initTestCase() runs once at
// the start and cleanup() after each test.
class TestReadOld : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fields_data();
    void fields();
    void truncatedFieldsGiveDefaults_data();
    void truncatedFieldsGiveDefaults();
    void longStrings();
    void pensAndBrushes();
    void fonts();
    void angleMarkFont();
    void damagedFontsGiveTheDefaultFont();
    void pointsAndVectors();
    void findClassRecord();
    void findClassRecordRefusesTheFirstByte();
    void movingAround();
    void lookAheadLeavesThePosition();
    void penBuilders();
    void widePensAreLimitedAsStoredPens();
    void truncatedAndBitFlippedRecords();
    void randomBytes();
};

// If this check fails, Qt Test runs none of the test functions, so none of them reaches the
// QSettings calls in fonts() and angleMarkFont().
void TestReadOld::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestReadOld::cleanup()
{
    QSettings().remove(QStringLiteral("RyD4TextConvert"));
}

// A row holds the raw bytes, the kind passed to readKind(), the text expected from it and the
// number of bytes the reader must use up. The last column catches readers that give the right
// value but leave the stream in the wrong place for the next field.
void TestReadOld::fields_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("consumed");
    QTest::newRow("int 5") << hex("05000000") << "int"
                           << "5" << 4;
    QTest::newRow("int -1") << hex("ffffffff") << "int"
                            << "-1" << 4;
    QTest::newRow("unsigned int max") << hex("ffffffff") << "uint"
                                      << "4294967295" << 4;
    QTest::newRow("short") << hex("feff") << "short"
                           << "-2" << 2;
    QTest::newRow("unsigned short") << hex("feff") << "ushort"
                                    << "65534" << 2;
    QTest::newRow("byte") << hex("ff") << "uchar"
                          << "255" << 1;
    QTest::newRow("signed byte") << hex("ff") << "schar"
                                 << "-1" << 1;
    QTest::newRow("bool") << hex("02") << "bool"
                          << "1" << 1;
    QTest::newRow("bool false") << hex("00") << "bool"
                                << "0" << 1;
    QTest::newRow("BOOL looks at the first byte") << hex("00010101") << "BOOL"
                                                  << "0" << 4;
    QTest::newRow("BOOL true") << hex("01000000") << "BOOL"
                               << "1" << 4;
    // The low byte comes first: 00 00 00 80 01 00 00 00 is 0x180000000, or 6442450944. It needs
    // more than 32 bits, so a reader that dropped the upper half would fail.
    QTest::newRow("unsigned 64 bits") << hex("0000008001000000") << "ulonglong"
                                      << "6442450944" << 8;
    QTest::newRow("signed 64 bits") << hex("feffffffffffffff") << "longlong"
                                    << "-2" << 8;
    QTest::newRow("double") << rawDouble(-1234.5) << "double"
                            << "-1234.5" << 8;
    QTest::newRow("point") << int32(-3) + int32(40) << "cpoint"
                           << "-3,40" << 8;
    // The stored right and bottom edges lie one past the rectangle: 10, 20, 110, 120 becomes a
    // QRect with right 109 and bottom 119, and so 100 by 100.
    QTest::newRow("rectangle") << hex("0a000000140000006e00000078000000") << "rect"
                               << "10,20,109,119 100x100" << 16;
    // Colours are stored blue, green, red, alpha: 10 20 30 ff is red 48, green 32, blue 16, alpha
    // 255.
    QTest::newRow("colour") << hex("102030ff") << "color"
                            << "48,32,16,255" << 4;
    QTest::newRow("translucent colour") << hex("10203040") << "color"
                                        << "48,32,16,64" << 4;
    // The same four bytes as in the "colour" row, but here red comes first and the fourth byte is
    // not used as alpha.
    QTest::newRow("colorref") << hex("102030ff") << "colorref"
                              << "16,32,48,255" << 4;
    QTest::newRow("count 5") << hex("05") << "length"
                             << "5" << 1;
    // A count below 255 is a single byte. The byte ff says that a 16-bit count follows, here 2c 01
    // = 0x012c = 300, three bytes in all.
    QTest::newRow("count 300") << hex("ff2c01") << "length"
                               << "300" << 3;
    // A 16-bit value of 0xfffe after the first ff is not a count but the mark for wide text. The
    // count then starts afresh with a single byte, here 7. In the next row that byte is ff again,
    // so 16 bits follow: 300.
    QTest::newRow("wide-text mark") << hex("fffeff07") << "length"
                                    << "7" << 4;
    QTest::newRow("wide-text mark, long") << hex("fffeffff2c01") << "length"
                                          << "300" << 6;
    // A 16-bit value of 0xffff in turn leads to a 32-bit count: 1 + 2 + 4 = 7 bytes, with 0x2710 =
    // 10000.
    QTest::newRow("count 10000") << hex("ffffff10270000") << "length"
                                 << "10000" << 7;
    // When the 32-bit count is all ones as well, a 64-bit count follows: 1 + 2 + 4 + 8 = 15 bytes.
    QTest::newRow("64-bit count") << hex("ffffffffffffff0500000000000000") << "length"
                                  << "5" << 15;
    // The text ends at the NUL, but the whole count is still used up: 1 count byte and 5 text
    // bytes make 6. The last byte, 65, lies outside the field and must stay unread.
    QTest::newRow("text up to NUL") << hex("05616200636465") << "string"
                                    << "ab" << 6;
    // The count is in bytes, not characters: c3 a9 is one character, so three stored bytes give a
    // text of two.
    QTest::newRow("UTF-8 text") << hex("03c3a978") << "string" << QString::fromUtf8("\xc3\xa9x") << 4;
    QTest::newRow("empty text") << hex("00") << "string"
                                << "" << 1;
    // clang-format on
}

void TestReadOld::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QFETCH(int, consumed);
    // The stored layout is little-endian whatever the stream is set to. If a reader followed the
    // stream's order, 05 00 00 00 would give 5 in one pass and 83886080 in the other.
    for (QDataStream::ByteOrder order : { QDataStream::BigEndian, QDataStream::LittleEndian }) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(QDataStream::Qt_4_6);
        in.setByteOrder(order);
        QCOMPARE(readKind(in, kind), expected);
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(buffer.pos(), qint64(consumed));
    }
}

void TestReadOld::truncatedFieldsGiveDefaults_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing for a byte") << QByteArray() << "uchar"
                                        << "0";
    QTest::newRow("int") << hex("050000") << "int"
                         << "0";
    QTest::newRow("BOOL") << hex("01") << "BOOL"
                          << "0";
    QTest::newRow("unsigned 64 bits") << hex("01020304050607") << "ulonglong"
                                      << "0";
    QTest::newRow("double") << hex("00000000000004") << "double"
                            << "0";
    // The first coordinate is complete and would be 1, but the second has only one of its four
    // bytes. The point is given up as a whole, so no half-read value such as 1,0 comes back.
    QTest::newRow("point") << hex("0100000002") << "cpoint"
                           << "0,0";
    QTest::newRow("rectangle") << hex("0a000000140000006e000000") << "rect"
                               << "0,0,-1,-1 0x0";
    QTest::newRow("colour") << hex("102030") << "color"
                            << "0,0,0,255";
    QTest::newRow("colorref") << hex("10") << "colorref"
                              << "0,0,0,255";
    QTest::newRow("count") << hex("ff2c") << "length"
                           << "0";
    QTest::newRow("text") << hex("05616263") << "string"
                          << "";
    QTest::newRow("text without count") << QByteArray() << "string"
                                        << "";
    // clang-format on
}

// A field cut short gives its default, marks the stream as ReadPastEnd and uses up the bytes that
// were left. Later readers then find the end of the data and do not start in the middle of a
// broken field.
void TestReadOld::truncatedFieldsGiveDefaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QDataStream in(bytes);
    QCOMPARE(readKind(in, kind), expected);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QVERIFY(in.atEnd());
}

void TestReadOld::longStrings()
{
    // Count 10000: the bytes are skipped and the text is empty.
    QByteArray data = hex("ffffff10270000") + QByteArray(10000, 'a') + hex("03787978");
    QDataStream in(data);
    QString text = QStringLiteral("before");
    // 10000 is one more than the longest text that is read. The stream still moves over the 7
    // count bytes and the 10000 text bytes, so the following text is found in the right place.
    readOld(in, text);
    QCOMPARE(text, QString());
    QCOMPARE(in.device()->pos(), qint64(7 + 10000));
    readOld(in, text);
    QCOMPARE(text, QStringLiteral("xyx"));
    QCOMPARE(in.status(), QDataStream::Ok);

    // Exactly the longest text that is read.
    const QByteArray longest = hex("ff0f27") + QByteArray(9999, 'b');
    QDataStream inLongest(longest);
    readOld(inLongest, text);
    QCOMPARE(text.size(), 9999);

    // A count beyond the data, up to the largest 64-bit count, ends at the end
    // of the data without allocating or looping.
    for (const QByteArray& prefix : { hex("ffffff10270000"), hex("ffffffffffffffffffffffffffffff"),
             hex("ffffffffffffffffffffffffffff7f"), hex("ffffffffffff00000080") }) {
        // Only 20 bytes follow the prefix, while the first prefix already announces 10000. The
        // reader must stop at the end of the data and report it, and must also replace "before"
        // with an empty text.
        const QByteArray damaged = prefix + QByteArray(20, 'c');
        QDataStream inDamaged(damaged);
        text = QStringLiteral("before");
        readOld(inDamaged, text);
        QCOMPARE(text, QString());
        QVERIFY(inDamaged.atEnd());
        QCOMPARE(inDamaged.status(), QDataStream::ReadPastEnd);
    }
}

void TestReadOld::pensAndBrushes()
{
    // Pen: style 7 is solid; 3527.77... hundredths of a millimetre are 100 points.
    QByteArray data = int32(7) + hex("102030ff") + rawDouble(3527.777777777777);
    data += int32(-2) + hex("00000080") + rawDouble(-50);
    data += int32(3) + hex("00000000") + rawDouble(88.2);
    // A log pen has four bytes that do not matter, then style, colour and width. The style 65536
    // is read as solid and 65538, which is 2 more, as dotted. The width counts 47 units to a
    // point, so 94 gives 2 points and 4.7 gives 0.1.
    data += QByteArray(4, '\0') + int32(65536) + hex("ff000000") + rawDouble(94);
    data += QByteArray(4, '\0') + int32(65538) + hex("00ff0000") + rawDouble(4.7);
    data += int32(54) + hex("102030ff");
    data += int32(1) + hex("10203080");
    // The filler bytes 11 and 22 must not affect the brush. The colour here starts with blue, so
    // ff 00 00 ff is opaque blue, whereas the log pens above start with red.
    data += QByteArray(8, '\x11') + hex("ff0000ff") + QByteArray(4, '\x22');
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);

    QPen pen;
    readOld(in, pen);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.color(), QColor(0x30, 0x20, 0x10));
    QVERIFY(std::fabs(pen.widthF() - 100) < 1e-9);

    readOld(in, pen); // negative style is solid; a negative width is damage and gives 0
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.color(), QColor(0, 0, 0, 0x80));
    QCOMPARE(pen.widthF(), 0.0);

    RyPen ryPen;
    readOld(in, ryPen); // 88.2 hundredths of a millimetre: 2.5002 points, kept to quarter points
    QCOMPARE(ryPen.style(), Qt::DashDotLine);
    QCOMPARE(ryPen.widthF(), 2.5);
    QCOMPARE(ryPen.widthString(), QStringLiteral("2.5pt"));

    readOldLogPen(in, pen);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.color(), QColor(255, 0, 0));
    QCOMPARE(pen.widthF(), 2.0);

    readOldLogPen(in, ryPen);
    QCOMPARE(ryPen.style(), Qt::DotLine);
    QCOMPARE(ryPen.color(), QColor(0, 255, 0));
    QCOMPARE(ryPen.widthF(), 0.0); // 0.1 points to the nearest quarter

    QBrush brush;
    readOld(in, brush);
    QCOMPARE(brush.style(), Qt::NoBrush);
    readOld(in, brush);
    QCOMPARE(brush.style(), Qt::SolidPattern);
    QCOMPARE(brush.color(), QColor(0x30, 0x20, 0x10, 0x80));
    readOldLogBrush(in, brush);
    QCOMPARE(brush.style(), Qt::SolidPattern);
    QCOMPARE(brush.color(), QColor(0, 0, 255));

    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());

    // Truncated pens are solid black of width 0, truncated brushes solid black.
    const QByteArray penRecord = int32(2) + hex("102030ff") + rawDouble(100);
    const QByteArray logPenRecord = QByteArray(4, '\0') + int32(65538) + hex("102030ff") + rawDouble(100);
    // Cuts the record at every length from 0 to one byte short of complete. The pen starts out
    // red, dotted and 5 wide, so a reader that left it alone or changed only some of its parts
    // would fail the comparison.
    for (int length = 0; length < penRecord.size(); ++length) {
        QDataStream shortPen(penRecord.left(length));
        pen = QPen(Qt::red, 5, Qt::DotLine);
        readOld(shortPen, pen);
        QCOMPARE(pen, QPen(QBrush(Qt::black), 0, Qt::SolidLine));
        QCOMPARE(shortPen.status(), QDataStream::ReadPastEnd);
    }
    for (int length = 0; length < logPenRecord.size(); ++length) {
        QDataStream shortPen(logPenRecord.left(length));
        pen = QPen(Qt::red, 5, Qt::DotLine);
        readOldLogPen(shortPen, pen);
        QCOMPARE(pen, QPen(QBrush(Qt::black), 0, Qt::SolidLine));
    }
    for (int length = 0; length < 8; ++length) {
        QDataStream shortBrush((int32(54) + hex("102030ff")).left(length));
        brush = QBrush(Qt::red, Qt::CrossPattern);
        readOld(shortBrush, brush);
        QCOMPARE(brush, QBrush(Qt::black, Qt::SolidPattern));
    }
    for (int length = 0; length < 16; ++length) {
        QDataStream shortBrush((QByteArray(8, '\0') + hex("102030ff") + int32(0)).left(length));
        brush = QBrush(Qt::red, Qt::CrossPattern);
        readOldLogBrush(shortBrush, brush);
        QCOMPARE(brush, QBrush(Qt::black, Qt::SolidPattern));
    }
}

void TestReadOld::fonts()
{
    // The odd flag values show that a flag is on when it is above zero as a signed byte: 2 counts
    // as on, 0x80 is -128 and counts as off. The last colour byte, 99, must not turn up as alpha.
    const QByteArray record = fontRecord(-12, 700, 1, 0x80, 2, "Liberation Serif", hex("10203099"), 470);
    QCOMPARE(record.size(), 52);
    {
        QDataStream in(record);
        QFont font;
        QColor colour;
        readOld(in, font, colour);
        QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(font.weight(), int(QFont::Bold));
        QVERIFY(font.italic());
        QVERIFY(!font.underline()); // 0x80 is negative as a signed byte
        QVERIFY(font.strikeOut());
        QCOMPARE(colour, QColor(0x10, 0x20, 0x30));
        QVERIFY(in.atEnd());
    }

    // With this setting the point size no longer comes from the height. The expected 20 agrees
    // with the size field, 470 / 47 = 10, times 2.0, and not with the height of 12, which doubled
    // would be 24.
    QSettings().setValue(QStringLiteral("RyD4TextConvert"), 2.0);
    {
        QDataStream in(record);
        QFont font;
        QColor colour;
        readOld(in, font, colour);
        QCOMPARE(font.pointSize(), 20);
    }

    // A face name of all 32 bytes, a normal weight.
    QSettings().remove(QStringLiteral("RyD4TextConvert"));
    // No NUL ends the name here, so the reader has to stop after 32 bytes by itself. The height 9
    // is positive and the one above was -12: the sign does not matter to the point size.
    const QByteArray longName = fontRecord(9, 400, 0, 0, 0, QByteArray(32, 'F'), hex("000000ff"), 0);
    QDataStream in(longName);
    QFont font;
    QColor colour;
    readOld(in, font, colour);
    QCOMPARE(font.family(), QString(32, 'F'));
    QCOMPARE(font.weight(), int(QFont::Normal));
    QCOMPARE(font.pointSize(), 9);
    QVERIFY(!font.italic());
}

void TestReadOld::angleMarkFont()
{
    QSettings().setValue(QStringLiteral("RyD4TextConvert"), 2.0); // not used by this record
    // Weight 401 already counts as bold, just above the 400 of a normal font. The setting of 2.0
    // would make the size 24 if this reader applied it.
    const QByteArray record = angleMarkFontRecord(401, 1, "Symbol", 564);
    QCOMPARE(record.size(), 72);
    QDataStream in(record);
    QFont font;
    QColor colour;
    readOldRyLogFontWriteFromRyFigAngleMark(in, font, colour);
    QCOMPARE(font.family(), QStringLiteral("Symbol"));
    QCOMPARE(font.pointSizeF(), 12.0); // 564 / 47
    QCOMPARE(font.weight(), int(QFont::Bold));
    QVERIFY(font.italic());
    QVERIFY(!font.underline());
    QVERIFY(font.strikeOut());
    QCOMPARE(colour, QColor(0x10, 0x20, 0x30));
    QVERIFY(in.atEnd());
}

void TestReadOld::damagedFontsGiveTheDefaultFont()
{
    RyQuietMessages quiet;
    const QByteArray record = fontRecord(-12, 700, 1, 0, 0, "Arial", hex("ff000000"), 470);
    const QByteArray angleRecord = angleMarkFontRecord(700, 1, "Arial", 470);
    // Even with a single byte missing at the end, when face, weight and colour have been read, the
    // result is the default font in black and not a mixture. Courier and red make sure that both
    // are really assigned.
    for (int length = 0; length < record.size(); ++length) {
        QDataStream in(record.left(length));
        QFont font(QStringLiteral("Courier"));
        QColor colour(Qt::red);
        readOld(in, font, colour);
        QCOMPARE(font, RyDefaultFont());
        QCOMPARE(colour, QColor(Qt::black));
        QVERIFY(in.atEnd());
    }
    for (int length = 0; length < angleRecord.size(); ++length) {
        QDataStream in(angleRecord.left(length));
        QFont font(QStringLiteral("Courier"));
        QColor colour(Qt::red);
        readOldRyLogFontWriteFromRyFigAngleMark(in, font, colour);
        QCOMPARE(font, RyDefaultFont());
        QCOMPARE(colour, QColor(Qt::black));
    }
    // Extreme heights and sizes stay within int.
    for (qint32 height : { std::numeric_limits<qint32>::min(), 0, std::numeric_limits<qint32>::max() }) {
        QDataStream in(
            fontRecord(height, 0, 0, 0, 0, "A", hex("00000000"), std::numeric_limits<qint32>::min()));
        QFont font;
        QColor colour;
        readOld(in, font, colour);
        QVERIFY(font.pointSize() > 0);
    }
}

void TestReadOld::pointsAndVectors()
{
    const QByteArray data = rawDouble(1.5) + rawDouble(-2) + rawDouble(3) + rawDouble(4) + hex("0000");
    QDataStream in(data);
    // The bytes are little-endian all the same; the readers must not follow the stream's byte
    // order.
    in.setByteOrder(QDataStream::BigEndian);
    RyPoint point;
    QVERIFY(point.loadAsV4(in));
    QCOMPARE(point, RyPoint(1.5, -2));
    RyVector vector;
    QVERIFY(vector.loadAsV4(in));
    QCOMPARE(vector, RyVector(3, 4));
    // Only two bytes are left, too few for one double. loadAsV4() still returns true, so its
    // result does not tell a caller that the data ran out; the stream status has to do that.
    QVERIFY(point.loadAsV4(in)); // data ends: the coordinates are 0
    QCOMPARE(point, RyPoint(0, 0));
}

void TestReadOld::findClassRecord()
{
    // Oldest generation: no closing tags, so the last occurrence is the record.
    const QByteArray untagged = "abc" + hex("07") + "RyThing" + "xyz" + hex("07") + "RyThing" + "12"
        + hex("07") + "RyThing" + "end";
    QByteArray bytes = untagged;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QVERIFY(removeSerializeHeader(in, QStringLiteral("RyThing"), false));
    // The stream is left at the count byte in front of the name and not at the name itself, so the
    // next readOld() can read the name as an ordinary text.
    QCOMPARE(buffer.pos(), qint64(untagged.lastIndexOf("RyThing") - 1));
    QString name;
    readOld(in, name);
    QCOMPARE(name, QStringLiteral("RyThing"));

    buffer.seek(0);
    QVERIFY(removeSerializeHeader(in, QStringLiteral("RyThing"), true));
    QCOMPARE(buffer.pos(), qint64(3));

    // With a closing tag the search settles on the record the tag closes.
    QByteArray tagged
        = "ab" + hex("07") + "RyThing" + "data" + hex("09") + "/RyThing/" + hex("07") + "RyThing";
    QBuffer taggedBuffer(&tagged);
    taggedBuffer.open(QIODevice::ReadOnly);
    QDataStream inTagged(&taggedBuffer);
    QVERIFY(removeSerializeHeader(inTagged, QStringLiteral("RyThing"), false));
    QCOMPARE(taggedBuffer.pos(), qint64(2));

    // Not found: false, and the position is after the bytes searched.
    QByteArray other = QByteArray("nothing to see") + QByteArray(600000, 'z');
    QBuffer otherBuffer(&other);
    otherBuffer.open(QIODevice::ReadOnly);
    QDataStream inOther(&otherBuffer);
    QVERIFY(!removeSerializeHeader(inOther, QStringLiteral("RyThing"), false));
    // The data is 600014 bytes long, so the search gives up after the first 500000 and does not go
    // through the rest.
    QCOMPARE(otherBuffer.pos(), qint64(500000));
}

void TestReadOld::findClassRecordRefusesTheFirstByte()
{
    // The name at byte 0 has no count byte in front of it.
    QByteArray bytes = QByteArray("RyThing") + "rest";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QVERIFY(!removeSerializeHeader(in, QStringLiteral("RyThing"), true));
    // Stepping back from byte 0 to a count byte would lead to position -1.
    QVERIFY(buffer.pos() >= 0);
    buffer.seek(0);
    QVERIFY(!removeSerializeHeader(in, QStringLiteral("RyThing"), false));
    buffer.seek(0);
    // An empty name would match everywhere, so it counts as not found.
    QVERIFY(!removeSerializeHeader(in, QString(), false));
}

void TestReadOld::movingAround()
{
    QByteArray bytes(20000, 'q');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    moveForward(in, 100);
    QCOMPARE(buffer.pos(), qint64(100));
    // 19900 bytes are still left, so it is the size of the step that is refused and not the end of
    // the data. Negative steps are ignored too.
    moveForward(in, 10000); // ignored
    QCOMPARE(buffer.pos(), qint64(100));
    moveForward(in, -5);
    QCOMPARE(buffer.pos(), qint64(100));
    moveBack(in, 30);
    QCOMPARE(buffer.pos(), qint64(70));
    moveBack(in, 500); // never before the start
    QCOMPARE(buffer.pos(), qint64(0));
    moveBack(in, -40); // never forward
    QCOMPARE(buffer.pos(), qint64(0));

    // The position line is written only when the debug lines are switched on.
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    // markLocation() returns the position whether or not it writes a line. This call comes before
    // the debug lines are switched on, so the one message counted below has to be from the call at
    // position 42.
    QCOMPARE(markLocation(in), qint64(0));
    QLoggingCategory::setFilterRules(QStringLiteral("ry.debug.debug=true"));
    moveForward(in, 42);
    QCOMPARE(markLocation(in), qint64(42));
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    QCOMPARE(capturedMessages.size(), 1);
    QVERIFY(capturedMessages.first().startsWith(QLatin1String("DataStream Position: 42")));

    // Skipping past the end stops at the end.
    QByteArray few("abc");
    QDataStream inFew(few);
    moveForward(inFew, 10);
    QVERIFY(inFew.atEnd());
    QCOMPARE(inFew.status(), QDataStream::ReadPastEnd);
}

void TestReadOld::lookAheadLeavesThePosition()
{
    QByteArray bytes = QByteArray("AB") + hex("00") + "C" + QByteArray(60, 'x');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(0);
    QDataStream in(&buffer);

    capturedMessages.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("ry.debug.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    // Of the 64 bytes, 40 are shown. The NUL at index 2 appears as a blank in the text line and as
    // 0 in the list of byte values.
    lookAhead(in, 40);
    lookAhead(in, 10000);
    lookAhead(in, -1);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(buffer.pos(), qint64(0));
    const QStringList first = capturedMessages.mid(0, 4);
    QCOMPARE(first.at(0), QString("Look ahead: AB C" + QString(36, 'x')));
    QVERIFY(first.at(1).startsWith(QLatin1String("Bytes: 65 66 0 67 120")));
    QVERIFY(first.at(2).startsWith(QLatin1String("Bytes: 120")));
    QVERIFY(first.at(2).endsWith(QLatin1String(" 0 0"))); // beyond the 40 bytes read
    QVERIFY(first.at(3).startsWith(QLatin1String("Position: 0")));
    // The four messages above show that the first call writes two of these rows, so the calls with
    // 10000 and -1 add five more between them. Sizes out of range still give output and do not
    // move the stream.
    QCOMPARE(capturedMessages.filter(QStringLiteral("Bytes:")).size(), 2 + 4 + 1);
}

void TestReadOld::penBuilders()
{
    const QPen d2 = QPenFromRyD2Pen(32808, Qt::red);
    QCOMPARE(d2.style(), Qt::DotLine);
    QCOMPARE(d2.widthF(), 1.5);
    QCOMPARE(d2.color(), QColor(Qt::red));
    QCOMPARE(QPenFromRyD2Pen(32801, Qt::red).style(), Qt::SolidLine);
    QCOMPARE(QPenFromRyD2Pen(32804, Qt::red).style(), Qt::DashDotDotLine);
    QCOMPARE(QPenFromRyD2Pen(32811, Qt::red).widthF(), 4.0);
    // A number that stands for no pen keeps the style and width of a default QPen.
    QCOMPARE(QPenFromRyD2Pen(1, Qt::blue).style(), QPen().style());
    QCOMPARE(QPenFromRyD2Pen(1, Qt::blue).widthF(), QPen().widthF());

    QCOMPARE(QBrushFromRyGDIBrush(54, Qt::red).style(), Qt::NoBrush);
    QCOMPARE(QBrushFromRyGDIBrush(0, Qt::red), QBrush(Qt::red, Qt::SolidPattern));

    // Widths use the same scale as in the stored log pens: 94 / 47 = 2 points. The unknown style
    // 99 falls back to a solid line.
    const QPen gdi = QPenFromRyGDIPen(1, Qt::green, 94);
    QCOMPARE(gdi.style(), Qt::DashLine);
    QCOMPARE(gdi.widthF(), 2.0);
    QCOMPARE(gdi.color(), QColor(Qt::green));
    QCOMPARE(QPenFromRyGDIPen(99, Qt::green, 47).style(), Qt::SolidLine);
}

void TestReadOld::widePensAreLimitedAsStoredPens()
{
    // 1000 mm and 3000 logical units: far above the 25 points a stored pen
    // may have. Read as the present record reads them, they stay the same
    // pen through saving and reading again.
    QByteArray data = int32(0) + hex("102030ff") + rawDouble(100000);
    data += QByteArray(4, '\0') + int32(0) + hex("102030ff") + rawDouble(3000);
    data += int32(0) + hex("102030ff") + rawDouble(881.9); // 25 points
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    RyPen pens[3];
    readOld(in, pens[0]);
    readOldLogPen(in, pens[1]);
    readOld(in, pens[2]);
    QCOMPARE(in.status(), QDataStream::Ok);
    // A width above 25 points is replaced by 2 and not cut down to 25. 100000 hundredths of a
    // millimetre are about 2835 points and 3000 / 47 is about 64, so both pens change. 881.9 is
    // 24.999 points, which rounds to 25 by quarters and is still allowed. Only RyPen has this
    // limit: pensAndBrushes() reads a QPen of 100 points.
    QCOMPARE(pens[0].widthF(), 2.0);
    QCOMPARE(pens[1].widthF(), 2.0);
    QCOMPARE(pens[2].widthF(), 25.0);
    for (const RyPen& pen : pens) {
        QByteArray saved;
        QDataStream out(&saved, QIODevice::WriteOnly);
        // Writer and reader need the same version, because QDataStream's format for Qt types
        // depends on it.
        out.setVersion(QDataStream::Qt_4_6);
        out << pen;
        QDataStream back(saved);
        back.setVersion(QDataStream::Qt_4_6);
        RyPen reloaded;
        back >> reloaded;
        QCOMPARE(reloaded, pen);
    }
}

void TestReadOld::truncatedAndBitFlippedRecords()
{
    RyQuietMessages quiet;
    const QByteArray valid = everything();
    {
        // The undamaged data has to be read without error and down to the last byte. Otherwise the
        // cuts and flips below would start from data that everything() and readEverything() do not
        // agree on.
        QDataStream in(valid);
        readEverything(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
    }
    for (int length = 0; length < valid.size(); ++length) {
        QDataStream in(valid.left(length));
        readEverything(in);
        // QDataStream keeps its first error, so a cut anywhere in the sequence is still visible
        // after the last reader.
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
        QVERIFY(in.atEnd());
    }
    for (int bit = 0; bit < valid.size() * 8; ++bit) {
        QByteArray damaged = valid;
        // Flips one bit at a time: bit 10, for example, is in byte 1 with the mask 1 << 2 = 4. No
        // result is compared, because a flipped bit may still give valid data; the readers only
        // have to come to an end.
        damaged[bit / 8] = char(damaged.at(bit / 8) ^ (1 << (bit % 8)));
        QDataStream in(damaged);
        readEverything(in);
    }
}

void TestReadOld::randomBytes()
{
    RyQuietMessages quiet;
    // The fixed seed gives the same 2000 inputs in every run, so a failure can be repeated.
    // Lengths go from 0 to 399 bytes, as bounded() leaves out its upper limit.
    QRandomGenerator random(20240607);
    for (int round = 0; round < 2000; ++round) {
        QByteArray data(int(random.bounded(400)), '\0');
        for (char& c : data)
            c = char(random.bounded(256));
        if (round % 3 == 0) // counts of all sizes
            data.prepend(hex("ffffffff"));
        QDataStream in(data);
        readEverything(in);
        QVERIFY(in.device()->pos() <= data.size());
    }
}

QTEST_MAIN(TestReadOld)
#include "tst_readold.moc"
