/*
 * Takes a UUID and a small code through the whole encoding and back: the pair becomes a bit
 * string, three bits at a time become cell colours, the cells are painted along the four edges of
 * a picture, and decoding reads them from the pixels again. The early tests pin each stage with
 * hand-worked values, and the later ones turn pictures, wipe edges or mix edges from two encodings
 * before decoding. Each test builds its own pictures, so the tests share nothing but the two fixed
 * UUIDs and the logging filter set before they run.
 */
#include "core/ImageIdentifier.h"

#include "RyTestSupport.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QtTest>

// The opening digits 6f1c and the closing f are checked bit by bit in bitLayout and cellColours,
// so another value here means new expectations there.
static const QUuid FirstId(QStringLiteral("{6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f}"));
static const QUuid SecondId(QStringLiteral("{01234567-89ab-cdef-0123-456789abcdef}"));

static QImage blank(int width, int height, QRgb value)
{
    // ARGB32 takes the fill value as it stands, alpha included, so 0 gives a fully transparent
    // picture and 0xFFFFFFFF an opaque white one.
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(value);
    return picture;
}

// Copies one edge band (thickness 3) of `from` onto `to`: 0 top, 1 right,
// 2 bottom, 3 left.
static void copyEdge(QImage& to, const QImage& from, int edge)
{
    const int w = to.width();
    const int h = to.height();
    // Neighbouring bands overlap in the 3 x 3 corners. At 610 pixels the corners hold no cells, so
    // replacing one edge leaves the cells of the other edges whole.
    const QRect bands[4]
        = { QRect(0, 0, w, 3), QRect(w - 3, 0, 3, h), QRect(0, h - 3, w, 3), QRect(0, 0, 3, h) };
    QPainter painter(&to);
    // Source mode replaces the target's pixels, alpha included. The default mode would blend, and
    // a transparent source pixel would then leave the old cell standing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(bands[edge].topLeft(), from.copy(bands[edge]));
}

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
// supplies the rows for the slot of the same name, which then runs once per row.
class TestImageIdentifier : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hexDigits_data();
    void hexDigits();
    void bitLayout();
    void cellColours();
    void cellGeometry_data();
    void cellGeometry();
    void roundTrip_data();
    void roundTrip();
    void majorityOfEdges_data();
    void majorityOfEdges();
    void pictureWithoutCells();
    void shortColourList();
};

void TestImageIdentifier::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("ry.images.debug=false"));
}

void TestImageIdentifier::hexDigits_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("digit");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("9") << 9 << "9";
    QTest::newRow("11") << 11 << "B";
    QTest::newRow("15") << 15 << "F";
    // Only the value modulo 16 counts: 27 is 16 + 11 and gives B, and -1 lands on 15, so a
    // negative number must not end up as a negative index.
    QTest::newRow("27 wraps") << 27 << "B";
    QTest::newRow("-1 wraps") << -1 << "F";
}

void TestImageIdentifier::hexDigits()
{
    QFETCH(int, n);
    QFETCH(QString, digit);
    QCOMPARE(hexChar(n), digit);
}

// Spells the bits out in index order, so a failed comparison shows readable text and mid() can cut
// out single fields.
static QString bitText(const QBitArray& bits)
{
    QString text;
    for (int i = 0; i < bits.size(); ++i)
        text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void TestImageIdentifier::bitLayout()
{
    // "C0B4A" = 1100 0000 1011 0100 1010, then the code 3, 128 zero bits, a final 0.
    const QBitArray bits = idToBits(QUuid(), 3);
    // The fields add up to 20 + 4 + 128 + 1 = 153 bits, which divides by three into 51 colours;
    // the final 0 fills the last group.
    QCOMPARE(bits.size(), ImageIDBitCount);
    QCOMPARE(bitText(bits),
        QStringLiteral("11000000101101001010") + QStringLiteral("0011") + QString(128, QLatin1Char('0'))
            + QLatin1Char('0'));

    // The UUID's digits in text order: 6f1c... gives 0110 1111 0001 1100.
    const QString withId = bitText(idToBits(FirstId, 12));
    // Code 12 is 1100 with the highest bit first. The code takes bits 20 to 23, so the UUID starts
    // at bit 24 and its last digit at 24 + 31 * 4 = 148.
    QCOMPARE(withId.mid(20, 4), QStringLiteral("1100"));
    QCOMPARE(withId.mid(24, 16), QStringLiteral("0110111100011100"));
    QCOMPARE(withId.mid(148, 4), QStringLiteral("1111")); // the last digit "f"
}

void TestImageIdentifier::cellColours()
{
    // Bits 0..2 are 110, bits 3..5 are 000.
    const QList<QColor> opaque = idToColors(FirstId, false, 5);
    QCOMPARE(opaque.size(), ImageIDColorCount);
    // In opaque cells a 1 is stored as 255 and a 0 as 253, one bit per channel, so 110 gives 255,
    // 255, 253.
    QCOMPARE(opaque.at(0), QColor(255, 255, 253, 255));
    QCOMPARE(opaque.at(1), QColor(253, 253, 253, 255));

    const QList<QColor> transparent = idToColors(FirstId, true, 5);
    QCOMPARE(transparent.size(), ImageIDColorCount);
    // In transparent cells the channels are 255 or 0 and alpha is 1, not 0.
    QCOMPARE(transparent.at(0), QColor(255, 255, 0, 1));
    QCOMPARE(transparent.at(1), QColor(0, 0, 0, 1));
    QCOMPARE(transparent.last(), QColor(255, 255, 0, 1)); // "f" 11 then 1, 0: bits 150..152
}

void TestImageIdentifier::cellGeometry_data()
{
    // 610 x 610: cells of 10 pixels. Colour 0 sits in cell 5 of each edge
    // read clockwise, 3 pixels deep; five cells at each end of every edge
    // stay untouched.
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("expected");
    const QRgb colour0 = qRgb(255, 255, 253);
    const QRgb colour1 = qRgb(253, 253, 253);
    const QRgb untouched = qRgb(0, 0, 0);
    // Along the top, cells 5 to 55 carry the 51 colours, which is x from 50 to 559; 49 and 560 are
    // the nearest pixels that must stay as they were.
    QTest::newRow("top, first pixel") << QPoint(50, 0) << colour0;
    QTest::newRow("top, last pixel") << QPoint(59, 2) << colour0;
    QTest::newRow("top, below the band") << QPoint(50, 3) << untouched;
    QTest::newRow("top, before the cell") << QPoint(49, 0) << untouched;
    QTest::newRow("top, end cells") << QPoint(560, 0) << untouched;
    QTest::newRow("right, first pixel") << QPoint(607, 50) << colour0;
    QTest::newRow("right, last pixel") << QPoint(609, 59) << colour0;
    QTest::newRow("right, inside the band") << QPoint(606, 55) << untouched;
    // Clockwise, the bottom edge runs from right to left. Cell 5 therefore covers x from 610 - 60
    // = 550 to 559, and colour 1 follows at 540 to 549.
    QTest::newRow("bottom, first pixel") << QPoint(550, 607) << colour0;
    QTest::newRow("bottom, last pixel") << QPoint(559, 609) << colour0;
    QTest::newRow("bottom, colour 1 to the left") << QPoint(549, 609) << colour1;
    // The left edge runs upwards, so its cell 5 lies near the bottom, at y from 550 to 559.
    QTest::newRow("left, first pixel") << QPoint(0, 550) << colour0;
    QTest::newRow("left, last pixel") << QPoint(2, 559) << colour0;
    QTest::newRow("left, inside the band") << QPoint(3, 555) << untouched;
    QTest::newRow("corner") << QPoint(0, 0) << untouched;
    QTest::newRow("far corner") << QPoint(609, 609) << untouched;
}

void TestImageIdentifier::cellGeometry()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, expected);
    QImage picture = blank(610, 610, qRgb(0, 0, 0));
    encodeImageID(picture, FirstId, false, 5, 3);
    // Kept for looking at by eye. Every row paints the same picture, so each run of the slot just
    // writes the file again.
    picture.save(ryTestOutputPath(QStringLiteral("image-identifier-opaque.png")));
    QCOMPARE(picture.pixel(pixel), expected);
}

void TestImageIdentifier::roundTrip_data()
{
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("turn"); // quarter turns clockwise; -1 anticlockwise
    QTest::addColumn<bool>("wipeTwoEdges");

    const QRgb white = 0xFFFFFFFFu;
    const QRgb clear = 0u;
    // Two backgrounds, two cell kinds and four turns make 16 rows, each named after its values so
    // that a failing combination can be told from the log.
    for (const QRgb background : { white, clear })
        for (const bool transparent : { false, true })
            for (const int turn : { 0, 1, -1, 2 })
                QTest::addRow("%s picture, %s cells, turn %d", background ? "white" : "transparent",
                    transparent ? "transparent" : "opaque", turn)
                    << background << transparent << turn << false;
    QTest::newRow("two edges wiped, opaque") << white << false << 0 << true;
    QTest::newRow("two edges wiped, transparent") << white << true << 0 << true;
    // The wipe follows the turn, so the bands lost are the top and left of the turned picture,
    // which were the left and bottom edges when it was encoded.
    QTest::newRow("two edges wiped after a turn") << white << true << 1 << true;
}

void TestImageIdentifier::roundTrip()
{
    QFETCH(QRgb, background);
    QFETCH(bool, transparent);
    QFETCH(int, turn);
    QFETCH(bool, wipeTwoEdges);

    QImage picture = blank(610, 610, background);
    encodeImageID(picture, FirstId, transparent, 11, 3);
    // Each edge is read clockwise, so a turned edge still reads in the right direction at its new
    // place, and the decoder is not told about the turn.
    if (turn != 0)
        picture = picture.transformed(QTransform().rotate(90.0 * turn));
    QCOMPARE(picture.size(), QSize(610, 610));
    if (wipeTwoEdges) {
        const QImage white = blank(610, 610, 0xFFFFFFFFu);
        // Wiping the top and left leaves the right and bottom edges, and two that agree are
        // enough.
        copyEdge(picture, white, 0);
        copyEdge(picture, white, 3);
    }
    const RyImageID found = decodeImageID(picture);
    QCOMPARE(found.first, FirstId);
    QCOMPARE(found.second, 11);
}

void TestImageIdentifier::majorityOfEdges_data()
{
    QTest::addColumn<QList<int>>("edgesOfSecond"); // edges carrying SecondId, the rest FirstId
    QTest::addColumn<QUuid>("winner");
    QTest::addColumn<int>("code");
    QTest::newRow("odd one on top") << QList<int> { 0 } << FirstId << 1;
    QTest::newRow("odd one on the right") << QList<int> { 1 } << FirstId << 1;
    QTest::newRow("odd one at the bottom") << QList<int> { 2 } << FirstId << 1;
    QTest::newRow("odd one on the left") << QList<int> { 3 } << FirstId << 1;
    // In the order top, right, bottom, left the edges read second, first, second, first. Two
    // against two is a tie, and the identifier met first wins, here SecondId from the top edge.
    QTest::newRow("two pairs, second first in the list") << QList<int> { 0, 2 } << SecondId << 2;
    QTest::newRow("two pairs, first first in the list") << QList<int> { 1, 3 } << FirstId << 1;
    QTest::newRow("three of the second") << QList<int> { 0, 1, 3 } << SecondId << 2;
}

void TestImageIdentifier::majorityOfEdges()
{
    QFETCH(QList<int>, edgesOfSecond);
    QFETCH(QUuid, winner);
    QFETCH(int, code);

    QImage picture = blank(610, 610, 0xFFFFFFFFu);
    encodeImageID(picture, FirstId, false, 1, 3);
    QImage other = blank(610, 610, 0xFFFFFFFFu);
    encodeImageID(other, SecondId, false, 2, 3);
    for (int edge : edgesOfSecond)
        copyEdge(picture, other, edge);

    // The code must come from the winning edges too, so each UUID is paired with a code of its
    // own.
    const RyImageID found = decodeImageID(picture);
    QCOMPARE(found.first, winner);
    QCOMPARE(found.second, code);
}

void TestImageIdentifier::pictureWithoutCells()
{
    QImage plain = blank(610, 610, 0xFFFFFFFFu);
    // A null UUID with code -1 is the answer for nothing found.
    QCOMPARE(decodeImageID(plain), RyImageID(QUuid(), -1));

    // Two readable edges that disagree give nothing.
    QImage picture = blank(610, 610, 0xFFFFFFFFu);
    encodeImageID(picture, FirstId, false, 1, 3);
    QImage other = blank(610, 610, 0xFFFFFFFFu);
    encodeImageID(other, SecondId, false, 2, 3);
    // The top now carries SecondId, the bottom still carries FirstId, and the other two edges are
    // plain white.
    copyEdge(picture, other, 0);
    copyEdge(picture, plain, 1);
    copyEdge(picture, plain, 3);
    QCOMPARE(decodeImageID(picture), RyImageID(QUuid(), -1));

    // Too small for whole cells: nothing painted, nothing found, no crash.
    QImage small = blank(40, 30, 0xFFFFFFFFu);
    // An edge of 61 cells needs at least 61 pixels for cells one pixel wide, and 40 x 30 falls
    // short both ways.
    encodeImageID(small, FirstId, false, 1, 3);
    QCOMPARE(small, blank(40, 30, 0xFFFFFFFFu));
    QCOMPARE(decodeImageID(small), RyImageID(QUuid(), -1));
    QImage null;
    encodeImageID(null, FirstId, true, 1, 3);
    QCOMPARE(decodeImageID(null), RyImageID(QUuid(), -1));
}

void TestImageIdentifier::shortColourList()
{
    QList<QColor> none;
    QCOMPARE(colorsToId(none), RyImageID(QUuid(), -1));

    // The marker and code alone (8 colours = 24 bits) with the UUID bits
    // missing read as the null UUID, which counts as not found.
    QList<QColor> colours = idToColors(FirstId, false, 4).mid(0, 8);
    // The marker is complete, so the code 4 is reported even though the UUID is null.
    QCOMPARE(_colorsToId(colours, false), RyImageID(QUuid(), 4));
    // Read as transparent cells, the marker's zeros turn into ones, so the marker no longer
    // matches and the code is dropped as well.
    QCOMPARE(_colorsToId(colours, true).second, -1); // 253 counts as 1 in this reading

    QList<QColor> full = idToColors(FirstId, true, 4);
    // Here the kind of cell is not passed in, and the transparent colours must still be
    // recognised.
    QCOMPARE(colorsToId(full), RyImageID(FirstId, 4));
}

// Q_OBJECT stands in a source file here, so the moc output has to be included at the end for the
// class to link.
QTEST_MAIN(TestImageIdentifier)
#include "tst_imageidentifier.moc"
