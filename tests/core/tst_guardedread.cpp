/*
 * Tests the guarded readers for streamed colours, brushes, pens and RyPenBrush values against
 * records written by the toolkit's own stream operators. Sample values are written with a chosen
 * stream layout and a trailing marker, then read back whole, cut short, with single bits flipped,
 * or with chosen bytes overwritten. An accepted record must leave the stream exactly at the
 * marker; where a refused one is checked in detail, the status is not Ok and the target is back at
 * its default value. Writer and reader have to be set to the same layout. The tests that patch
 * bytes work out their offsets by hand for the first layout in the list.
 */
#include "core/GuardedRead.h"
#include "core/RyPen.h"
#include "core/RyPenBrush.h"

#include "RyTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace
{

// Stands right after the value in a record. It is not zero, so a variable that starts at 0 tells a
// marker that was read from one that was not. Loops that cut records short subtract its four bytes
// to find where the value itself ends.
constexpr qint32 marker = 0x1234567;

// Builds one brush for each shape of record: plain, gradient, texture and transformed. The order
// matters, since bitFlippedRecords() takes the linear gradient by its index 3. The texture needs a
// QPixmap, which needs the application object, so call this from a running test and not from a
// static initialiser.
QList<QBrush> sampleBrushes()
{
    QLinearGradient linear(0, 0, 10, 5);
    linear.setColorAt(0, Qt::red);
    linear.setColorAt(0.5, Qt::green);
    linear.setColorAt(1, Qt::blue);
    QRadialGradient radial(QPointF(1, 2), 3, QPointF(0.5, 0.5));
    radial.setColorAt(0, Qt::yellow);
    QConicalGradient conical(QPointF(4, 4), 30);
    conical.setColorAt(1, Qt::cyan);
    QImage pattern(3, 2, QImage::Format_ARGB32);
    pattern.fill(QColor(10, 20, 30, 40));
    QBrush transformed(Qt::red, Qt::DiagCrossPattern);
    transformed.setTransform(QTransform::fromScale(2, 3));
    return { QBrush(), QBrush(Qt::red), QBrush(QColor(1, 2, 3, 4), Qt::Dense5Pattern), QBrush(linear),
        QBrush(radial), QBrush(conical), QBrush(QPixmap::fromImage(pattern)), transformed };
}

// Three pens with settings of their own, then one 3 wide around each sample brush. A pen record
// holds a whole brush record, so the pen tests also go through gradients, textures and transforms.
QList<QPen> samplePens()
{
    QPen dashed(Qt::blue, 2.5, Qt::CustomDashLine, Qt::RoundCap, Qt::BevelJoin);
    dashed.setDashPattern({ 1, 2, 3, 4, 5, 6 });
    dashed.setDashOffset(1.5);
    QPen cosmetic(Qt::DotLine);
    cosmetic.setCosmetic(true);
    QList<QPen> pens { QPen(), dashed, cosmetic };
    for (const QBrush& brush : sampleBrushes())
        pens.append(QPen(brush, 3));
    return pens;
}

// What the stream form of a pen carries (the toolkit's own comparison also
// looks at a default-width flag that older stream versions do not hold).
bool samePen(const QPen& a, const QPen& b)
{
    // The reals are compared exactly. That suits values stored at double precision, and callers
    // use this just for version 4.6 records written that way.
    return a.style() == b.style() && a.capStyle() == b.capStyle() && a.joinStyle() == b.joinStyle()
        && a.widthF() == b.widthF() && a.brush() == b.brush() && a.miterLimit() == b.miterLimit()
        && a.dashPattern() == b.dashPattern() && a.dashOffset() == b.dashOffset()
        && a.isCosmetic() == b.isCosmetic();
}

// The stream settings that shape the bytes. A record does not say which ones it was written with,
// so they travel beside it.
struct Layout {
    int version;
    QDataStream::ByteOrder order;
    QDataStream::FloatingPointPrecision precision;
};

// The first entry is the one that tests with hand-counted offsets use: version 4.6, high byte
// first, reals of 8 bytes. Moving another entry to the front shifts or reverses the bytes they
// patch. The next two vary the byte order and the precision, the rest the version.
QList<Layout> layouts()
{
    return { { QDataStream::Qt_4_6, QDataStream::BigEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_4_6, QDataStream::LittleEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_4_6, QDataStream::BigEndian, QDataStream::SinglePrecision },
        { QDataStream::Qt_4_0, QDataStream::BigEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_4_2, QDataStream::BigEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_4_3, QDataStream::BigEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_4_4, QDataStream::BigEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_4_5, QDataStream::BigEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_5_0, QDataStream::BigEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_5_5, QDataStream::BigEndian, QDataStream::DoublePrecision },
        { QDataStream::Qt_5_15, QDataStream::BigEndian, QDataStream::DoublePrecision } };
}

// Call this on a new stream before anything is written or read, with the same layout on both
// sides; otherwise field sizes and byte order differ and the marker is not found where it is
// expected.
void setUp(QDataStream& stream, const Layout& layout)
{
    stream.setVersion(layout.version);
    stream.setByteOrder(layout.order);
    stream.setFloatingPointPrecision(layout.precision);
}

// Writes with the toolkit's operator for T and not with the guarded code, so the readers are
// measured against the real format. The result ends in the four marker bytes, which are not part
// of the value.
template <typename T> QByteArray record(const T& value, const Layout& layout)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    setUp(out, layout);
    out << value << marker;
    return bytes;
}

// Text for failure messages. The version appears as QDataStream's own number, so Qt_4_6 is shown
// as 12.
QString describe(const Layout& layout)
{
    return QStringLiteral("version %1, %2, %3")
        .arg(layout.version)
        .arg(layout.order == QDataStream::BigEndian ? "big-endian" : "little-endian")
        .arg(layout.precision == QDataStream::DoublePrecision ? "double" : "single");
}

// Flips every bit of the record in turn and reads it back; the readers must
// neither crash nor allocate without bound.
template <typename T, typename Reader>
void flipEveryBit(const QByteArray& bytes, const Layout& layout, Reader read)
{
    // Bit 19, for example, is byte 2 with mask 1 << 3. Each round starts from a fresh copy, so
    // just one bit is wrong at a time. The result is not checked, because many flips still give a
    // valid record, such as one with another colour. Flips in the last four bytes touch only the
    // marker.
    for (int bit = 0; bit < bytes.size() * 8; ++bit) {
        QByteArray damaged = bytes;
        damaged[bit / 8] = char(damaged.at(bit / 8) ^ (1 << (bit % 8)));
        QDataStream in(damaged);
        setUp(in, layout);
        T value;
        read(in, value);
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named after another with _data added
// supplies that one's rows. A new test must be declared here to run.
class TestGuardedRead : public QObject
{
    Q_OBJECT
private slots:
    void walkerAgreesWithTheToolkit();
    void truncatedRecordsDoNotFit();
    void hugeDashCountIsRefused();
    void hugeStopCountIsRefused();
    void bitFlippedRecords();
    void damagedPenRecords();
    void sequentialDevicesAreTrusted();
    void countsFitTheData();
    void colourSpecValues_data();
    void colourSpecValues();
    void foreignColourSpecIsRefused_data();
    void foreignColourSpecIsRefused();
    void foreignGradientModesAreRefused_data();
    void foreignGradientModesAreRefused();
    void gradientsReadBackTheSame_data();
    void gradientsReadBackTheSame();
};

void TestGuardedRead::walkerAgreesWithTheToolkit()
{
    for (const Layout& layout : layouts()) {
        for (const QBrush& brush : sampleBrushes()) {
            const QByteArray bytes = record(brush, layout);
            QDataStream in(bytes);
            setUp(in, layout);
            QVERIFY2(ryBrushRecordFits(in), qPrintable(describe(layout)));
            // The check has to put the stream back where it was, since the read that follows
            // starts from the same record.
            QCOMPARE(in.device()->pos(), 0);
            QBrush back;
            qint32 after = 0;
            ryReadBrush(in, back) >> after;
            QCOMPARE(in.status(), QDataStream::Ok);
            // A reader that took one byte too few or too many would still end with status Ok, but
            // would find something else than the marker here.
            QVERIFY2(after == marker,
                qPrintable(describe(layout) + " brush style " + QString::number(brush.style())));
        }
        // The pen read back is compared field by field only for version 4.6 with double precision,
        // which two of the layouts have. For the others, the check, the status and the marker have
        // to do.
        for (const QPen& pen : samplePens()) {
            const QByteArray bytes = record(pen, layout);
            QDataStream in(bytes);
            setUp(in, layout);
            QVERIFY2(ryPenRecordFits(in), qPrintable(describe(layout)));
            QPen back;
            qint32 after = 0;
            ryReadPen(in, back) >> after;
            QCOMPARE(in.status(), QDataStream::Ok);
            QVERIFY2(
                after == marker, qPrintable(describe(layout) + " pen style " + QString::number(pen.style())));
            // Patterns compare by identity, so only the others can be compared whole.
            if (layout.version == QDataStream::Qt_4_6 && layout.precision == QDataStream::DoublePrecision
                && pen.brush().style() != Qt::TexturePattern)
                QVERIFY(samePen(back, pen));
        }
    }
}

void TestGuardedRead::truncatedRecordsDoNotFit()
{
    const Layout layout = layouts().first();
    for (const QPen& pen : samplePens()) {
        const QByteArray bytes = record(pen, layout);
        // The length of the pen alone. Each shorter length is tried, from 0 to size - 1, so the
        // cut falls inside every field and also between fields.
        const int size = bytes.size() - int(sizeof(marker));
        for (int length = 0; length < size; ++length) {
            QDataStream in(bytes.left(length));
            setUp(in, layout);
            QVERIFY(!ryPenRecordFits(in));
            // Starts out red so that the comparison with QPen() shows the reader resets its target
            // on failure and does not merely leave it alone.
            QPen back(Qt::red);
            ryReadPen(in, back);
            QVERIFY(in.status() != QDataStream::Ok);
            QCOMPARE(back, QPen());
        }
    }
}

void TestGuardedRead::hugeDashCountIsRefused()
{
    const Layout layout = layouts().first();
    QPen dashed(Qt::CustomDashLine);
    dashed.setDashPattern({ 1, 2, 3, 4 });
    QByteArray bytes = record(dashed, layout);
    // The count of dashes stands 4 + 8 dashes + 8 offset + 4 marker bytes from the end.
    const int at = bytes.size() - 4 - 4 * 8 - 8 - 4;
    // Makes sure the offset really points at the count, so that a change in layout fails here and
    // not in some misleading way further on.
    QCOMPARE(bytes.mid(at, 4), QByteArray::fromHex("00000004"));
    // Overwrites the highest byte, turning the count 4 into 0x7f000004, over two thousand million
    // dashes or about 17 GB at 8 bytes each. The reader must refuse this before it makes room for
    // them.
    bytes[at] = char(0x7f);

    QDataStream in(bytes);
    setUp(in, layout);
    QVERIFY(!ryPenRecordFits(in));
    QPen back;
    qint32 after = 0;
    ryReadPen(in, back) >> after;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(back, QPen());
    QCOMPARE(after, 0); // nothing more is read from a refused record
}

void TestGuardedRead::hugeStopCountIsRefused()
{
    const Layout layout = layouts().first();
    QLinearGradient linear(0, 0, 1, 1);
    linear.setColorAt(0, Qt::red);
    QByteArray bytes = record(QBrush(linear), layout);
    // style, colour, type, spread, mode, interpolation, then the count of stops.
    const int at = 1 + 11 + 4 * 4;
    QCOMPARE(bytes.mid(at, 4), QByteArray::fromHex("00000001"));
    // The count 1 becomes 0xff000001: negative as a signed number, over four thousand million as
    // an unsigned one. It has to be refused under either reading.
    bytes[at] = char(0xff);

    QDataStream in(bytes);
    setUp(in, layout);
    QBrush back;
    ryReadBrush(in, back);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(back, QBrush());
}

void TestGuardedRead::bitFlippedRecords()
{
    RyQuietMessages quiet;
    const Layout layout = layouts().first();
    for (const QPen& pen : samplePens())
        flipEveryBit<QPen>(record(pen, layout), layout, [](QDataStream& in, QPen& p) { ryReadPen(in, p); });
    for (const QBrush& brush : sampleBrushes())
        flipEveryBit<QBrush>(
            record(brush, layout), layout, [](QDataStream& in, QBrush& b) { ryReadBrush(in, b); });

    // Goes through the stream operator of RyPenBrush itself, not through ryReadPen() or
    // ryReadBrush(). Index 3 is the linear gradient, so the record has a list of stops to damage.
    RyPenBrush penBrush;
    penBrush.brush = sampleBrushes().at(3);
    flipEveryBit<RyPenBrush>(
        record(penBrush, layout), layout, [](QDataStream& in, RyPenBrush& p) { in >> p; });
}

void TestGuardedRead::damagedPenRecords()
{
    RyQuietMessages quiet;
    const Layout layout = layouts().first();
    RyPenBrush original;
    SetRyPen(original, Qt::DashLine, 1.5, Qt::darkRed, -1);
    const QByteArray bytes = record(original, layout);
    for (int length = 0; length < bytes.size() - int(sizeof(marker)); ++length) {
        QDataStream in(bytes.left(length));
        setUp(in, layout);
        RyPenBrush back;
        // Gives the target values of its own first, so that the comparison below shows it was
        // reset.
        back.brush = Qt::NoBrush;
        back.setWidthF(7.0);
        in >> back;
        QVERIFY(in.status() != QDataStream::Ok);
        QCOMPARE(back, RyPenBrush());
    }
}

void TestGuardedRead::sequentialDevicesAreTrusted()
{
    // A device that cannot seek back is read as the toolkit reads it.
    class Sequential : public QIODevice
    {
    public:
        explicit Sequential(const QByteArray& data)
            : m_data(data)
        {
        }
        bool isSequential() const override { return true; }
        // The base class counts what it has already buffered from readData(); that has to be added
        // to what is left in m_data, or the stream would see too little.
        qint64 bytesAvailable() const override { return m_data.size() - m_at + QIODevice::bytesAvailable(); }

    protected:
        qint64 readData(char* data, qint64 size) override
        {
            // Returns 0 once the data is used up. m_at only moves forward, so bytes handed out
            // cannot be fetched again.
            const qint64 n = qMin<qint64>(size, m_data.size() - m_at);
            memcpy(data, m_data.constData() + m_at, size_t(n));
            m_at += n;
            return n;
        }
        qint64 writeData(const char*, qint64) override { return -1; }

    private:
        QByteArray m_data;
        qint64 m_at = 0;
    };
    const Layout layout = layouts().first();
    QPen dashed(Qt::CustomDashLine);
    dashed.setDashPattern({ 2, 1 });
    Sequential device(record(dashed, layout));
    device.open(QIODevice::ReadOnly);
    QDataStream in(&device);
    setUp(in, layout);
    // The answer is yes although the record cannot be walked and then rewound. The pen read next
    // still has to come out whole, so the check must not use up any bytes.
    QVERIFY(ryPenRecordFits(in));
    QPen back;
    ryReadPen(in, back);
    QString text;
    QDebug(&text) << back << dashed << in.status();
    QVERIFY2(samePen(back, dashed), qPrintable(text));
}

void TestGuardedRead::countsFitTheData()
{
    const QByteArray bytes(20, '\x01');
    QDataStream in(bytes);
    qint32 first = 0;
    in >> first; // 16 bytes remain
    // Two items of 8 bytes use up the 16 that remain, so an exact fit is accepted. Zero and
    // negative counts ask for nothing and are accepted too, with the status left at Ok.
    QVERIFY(ryCountFits(in, 2, 8));
    QVERIFY(ryCountFits(in, 0, 8));
    QVERIFY(ryCountFits(in, -5, 8));
    QCOMPARE(in.status(), QDataStream::Ok);
    // 0x7fffffff times 8 does not fit in 32 bits, so the size must be worked out in a wider type
    // or by division. A refusal also marks the stream as corrupt. Had the next read gone through,
    // it would have given 0x01010101 and not 0.
    QVERIFY(!ryCountFits(in, 0x7fffffff, 8));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    qint32 after = 0;
    in >> after;
    QCOMPARE(after, 0); // nothing more is read

    QDataStream three(bytes); // 21 bytes asked of 20
    QVERIFY(!ryCountFits(three, 3, 7));
}

// One row for each spec from QColor::Invalid to QColor::ExtendedRgb, the values a reader must let
// through. The extended colour uses 0.25, 0.5 and 0.75, which binary fractions hold exactly, so
// the comparison is not upset by rounding.
void TestGuardedRead::colourSpecValues_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("invalid") << QColor();
    QTest::newRow("rgb") << QColor(1, 2, 3, 4);
    QTest::newRow("hsv") << QColor::fromHsv(100, 50, 25);
    QTest::newRow("cmyk") << QColor::fromCmyk(1, 2, 3, 4);
    QTest::newRow("hsl") << QColor::fromHsl(200, 10, 20);
    QTest::newRow("extended rgb") << QColor::fromRgbF(0.25, 0.5, 0.75).convertTo(QColor::ExtendedRgb);
}

void TestGuardedRead::colourSpecValues()
{
    QFETCH(QColor, colour);
    const Layout layout = layouts().first();
    QDataStream in(record(colour, layout));
    setUp(in, layout);
    // Red at first, so that the row with the invalid colour shows the target is overwritten there
    // as well.
    QColor back(Qt::red);
    qint32 after = 0;
    ryReadColour(in, back) >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, colour);
    QCOMPARE(after, marker);
}

// A QColor::Spec byte the toolkit does not know, anywhere a colour is
// stored: the record is damaged.
void TestGuardedRead::foreignColourSpecIsRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("spec");
    // The order must match the list of records in foreignColourSpecIsRefused(), which uses these
    // numbers as indexes.
    enum { Colour, Brush, Pen, Stop };
    // A brush is its style byte, then its colour; a pen (from version 4.3 on)
    // its style, cap and join, the cosmetic flag, the width, then its brush; a
    // gradient's stops follow the style, colour, type, spread, coordinate
    // mode, interpolation and the count of stops, each its position first.
    for (const int spec : { 6, 97, 255 }) {
        QTest::addRow("colour, spec %d", spec) << int(Colour) << 0 << spec;
        QTest::addRow("brush, spec %d", spec) << int(Brush) << 1 << spec;
        QTest::addRow("pen, spec %d", spec) << int(Pen) << 2 + 1 + 8 + 1 << spec;
        QTest::addRow("gradient stop, spec %d", spec) << int(Stop) << 1 + 11 + 4 * 4 + 4 + 8 << spec;
    }
}

void TestGuardedRead::foreignColourSpecIsRefused()
{
    QFETCH(int, which);
    QFETCH(int, at);
    QFETCH(int, spec);
    const Layout layout = layouts().first();
    QLinearGradient linear(0, 0, 1, 1);
    linear.setColorAt(0.5, Qt::red);
    const QList<QByteArray> records { record(QColor(Qt::red), layout), record(QBrush(Qt::red), layout),
        record(QPen(Qt::red), layout), record(QBrush(linear), layout) };
    QByteArray bytes = records.at(which);
    // Each sample colour is stored as RGB, so this confirms that the offset hits a spec byte
    // before it is overwritten.
    QCOMPARE(int(quint8(bytes.at(at))), int(QColor::Rgb));
    bytes[at] = char(spec);

    QDataStream in(bytes);
    setUp(in, layout);
    qint32 after = 0;
    if (which == 0) {
        QColor back(Qt::blue);
        ryReadColour(in, back) >> after;
        QVERIFY(!back.isValid());
    } else if (which == 2) {
        QPen back(Qt::blue);
        ryReadPen(in, back) >> after;
        QCOMPARE(back, QPen());
    } else {
        QBrush back(Qt::blue);
        ryReadBrush(in, back) >> after;
        QCOMPARE(back, QBrush());
    }
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(after, 0);
}

// The gradient's spread, coordinate mode and interpolation mode, each a
// 32-bit number after the brush's style, colour and gradient type.
void TestGuardedRead::foreignGradientModesAreRefused_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<bool>("refused");
    // Offset 16; the coordinate mode follows at 20 and the interpolation at 24. For each field one
    // row holds the highest known value, which must pass, and one the next number up, which must
    // not. 4191744 is 0x3ff600: its low byte is 0, so the whole number has to be looked at, not
    // just that byte.
    const int spread = 1 + 11 + 4;
    QTest::newRow("spread: repeat") << spread << quint32(QGradient::RepeatSpread) << false;
    QTest::newRow("spread 3") << spread << quint32(3) << true;
    QTest::newRow("spread 4191744") << spread << quint32(4191744) << true;
    QTest::newRow("coordinate mode: object") << spread + 4 << quint32(QGradient::ObjectMode) << false;
    QTest::newRow("coordinate mode 4") << spread + 4 << quint32(4) << true;
    QTest::newRow("interpolation: component")
        << spread + 8 << quint32(QGradient::ComponentInterpolation) << false;
    QTest::newRow("interpolation 2") << spread + 8 << quint32(2) << true;
}

void TestGuardedRead::foreignGradientModesAreRefused()
{
    QFETCH(int, at);
    QFETCH(quint32, mode);
    QFETCH(bool, refused);
    const Layout layout = layouts().first();
    QRadialGradient radial(QPointF(1, 2), 3, QPointF(1.5, 2.5));
    radial.setColorAt(0.25, Qt::red);
    QByteArray bytes = record(QBrush(radial), layout);
    // The modes start at small values, so their upper three bytes are zero; a wrong offset is
    // likely to show up here.
    QCOMPARE(bytes.mid(at, 3), QByteArray(3, '\0'));
    // Writes the mode with its high byte first, as the layout does: 3 becomes 00 00 00 03.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(mode >> (24 - 8 * i));

    QDataStream in(bytes);
    setUp(in, layout);
    QBrush back(Qt::blue);
    qint32 after = 0;
    ryReadBrush(in, back) >> after;
    // Both outcomes are pinned down: an accepted mode leaves the stream at the marker, a refused
    // one sets the status, and the read after it gives 0.
    QCOMPARE(in.status(), refused ? QDataStream::ReadCorruptData : QDataStream::Ok);
    QCOMPARE(after, refused ? 0 : marker);
    if (refused)
        QCOMPARE(back, QBrush());
}

// A gradient read, written and read again is written the same: the focal
// point of a radial gradient (the toolkit would move it into the circle, and
// through the centre for a negative radius) and stops at positions that are
// not numbers (which the toolkit would reorder) included.
void TestGuardedRead::gradientsReadBackTheSame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const Layout layout = layouts().first();
    QRadialGradient inside(QPointF(1, 2), 3, QPointF(1.5, 2.5));
    inside.setColorAt(0.25, Qt::red);
    QTest::newRow("focal point inside") << record(QBrush(inside), layout);
    // Centre (0, 0), focal point (5, 5), radius -1: stored as written below.
    QByteArray outside = record(QBrush(inside), layout);
    // Comes to 51: the fields up to the modes, the count of stops, then the single stop with its
    // position of 8 bytes and colour of 11. The five reals from there on are the centre, the focal
    // point and the radius.
    const int points = 1 + 11 + 4 * 4 + 4 + (8 + 11);
    QByteArray values;
    QDataStream out(&values, QIODevice::WriteOnly);
    setUp(out, layout);
    out << 0.0 << 0.0 << 5.0 << 5.0 << -1.0;
    // Puts 40 bytes in place of 40, so what follows, the marker included, stays where it was. The
    // bytes are patched because building such a gradient through the toolkit would already change
    // it.
    outside.replace(points, values.size(), values);
    QTest::newRow("focal point outside, negative radius") << outside;
    QLinearGradient linear(0, 0, 1, 1);
    linear.setColorAt(0.25, Qt::red);
    linear.setColorAt(0.75, Qt::blue);
    QByteArray notNumbers = record(QBrush(linear), layout);
    const int stops = 1 + 11 + 4 * 4 + 4;
    const QByteArray nan = QByteArray::fromHex("7ff8000000000000");
    notNumbers.replace(stops, 8, nan);
    // The second stop begins 19 bytes after the first, past its position and colour. With both
    // positions not a number, comparing them gives no order, so the stops must simply keep the one
    // they were stored in.
    notNumbers.replace(stops + 8 + 11, 8, nan);
    QTest::newRow("two stops at no number") << notNumbers;
}

void TestGuardedRead::gradientsReadBackTheSame()
{
    QFETCH(QByteArray, bytes);
    const Layout layout = layouts().first();
    // Reads a brush and writes it again. Since a record ends in the marker it is not empty, so an
    // empty result can only mean that the read failed.
    const auto readWritten = [&layout](const QByteArray& from) {
        QDataStream in(from);
        setUp(in, layout);
        QBrush brush;
        ryReadBrush(in, brush);
        return in.status() == QDataStream::Ok ? record(brush, layout) : QByteArray();
    };
    const QByteArray once = readWritten(bytes);
    QVERIFY(!once.isEmpty());
    // Compares bytes, not brushes, because a position that is not a number is unequal even to
    // itself. The two sides are the first and second rewriting, not the bytes the row supplied.
    QCOMPARE(readWritten(once), once);
}

// Supplies main() with the application object that the pixmap brush needs. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGuardedRead)
#include "tst_guardedread.moc"
