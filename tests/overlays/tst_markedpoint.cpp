// The marked point on its own: start values, moves, constants in its texts,
// and the records of the point and its list in both document layouts.

#include "OldArchiveBytes.h"
#include "RyTestSupport.h"
#include "tests/overlays/DocumentStreams.h"

#include "core/NumberText.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyMarkedPointList.h"

#include <QBuffer>
#include <QtTest>

// Qt Test program for a marked point and the list that holds such points. It compares a point's
// defaults, copies, moves, hit test and constant search with fixed values, then streams points and
// lists out and back. The record tests share a few helpers: one fills a sample point, others build
// its record by hand or through the class's own stream operator, and another reads bytes back and
// reports status and bytes used. Hand-built records pin the byte layout, while old, foreign or cut
// ones show what reading leaves untouched. The last test does the same for the older archive
// format through loadAsV4.
RY_ALSO_DECIMAL_COMMA

class TestMarkedPoint : public QObject
{
    Q_OBJECT

private slots:
    void newPoint();
    void copies();
    void moves();
    // Qt Test calls a slot ending in _data before the slot of the same name, then runs that slot
    // once for each row added. The two names must therefore stay in step, and the column names and
    // types must match the QFETCH lines.
    void pointerOnAWholePixel_data();
    void pointerOnAWholePixel();
    void containsConstant_data();
    void containsConstant();
    void recordRoundTrip();
    void recordVersions_data();
    void recordVersions();
    void damagedRecordChangesNothing();
    void listRecords();
    void listReadsNothingFromVersion1();
    void listWithADamagedPoint();
    void listCountBeyondTheData();
    void oldArchive();
};

namespace
{

// The values differ from those of a new point (index -1, kind 0), so a field that is lost on the
// way through a record shows up as a difference. The colour has an alpha of 40 to prove that
// transparency is stored too.
RyMarkedPoint sample()
{
    RyMarkedPoint point;
    point.xText = QStringLiteral("pi/4");
    point.yText = QStringLiteral("-2.5");
    point.functionIndex = 3;
    point.kind = 7;
    point.options.style = 9;
    point.options.size = 12;
    point.options.color = QColor(10, 20, 30, 40);
    point.options.showConstruction = true;
    return point;
}

// The record of a point in the data-stream layout, with any version byte.
QByteArray pointRecord(const RyMarkedPoint& point, quint8 version)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(DocumentStreams::version());
    // The cast fixes the index at four bytes. The fields are the same whatever version is passed,
    // so a version 2 record made here still carries the kind, and the tests can tell whether the
    // reader takes it over.
    stream << QStringLiteral("RyMarkedPoint") << version << point.xText << point.yText
           << qint32(point.functionIndex) << point.kind << point.options << QStringLiteral("/RyMarkedPoint/");
    return bytes;
}

template <typename T> QByteArray written(const T& value)
{
    return DocumentStreams::bytesOf([&](QDataStream& stream) { stream << value; });
}

// Reads one value from the bytes and returns the stream's status. A QBuffer is used because its
// position afterwards tells how many bytes the reader took, which shows where it stopped in
// records it refuses. The stream version has to match the writer's, or the field encodings could
// differ.
template <typename T>
QDataStream::Status readInto(const QByteArray& bytes, T& value, qint64* consumed = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(DocumentStreams::version());
    stream >> value;
    if (consumed)
        *consumed = buffer.pos();
    return stream.status();
}

// Compares the fields that the record carries; parameter, selection and positions are left out. A
// failing QCOMPARE marks the test as failed but returns from this helper alone, so the calling
// test goes on to its next line.
void compareStored(const RyMarkedPoint& read, const RyMarkedPoint& written)
{
    QCOMPARE(read.xText, written.xText);
    QCOMPARE(read.yText, written.yText);
    QCOMPARE(read.functionIndex, written.functionIndex);
    QCOMPARE(read.kind, written.kind);
    QCOMPARE(read.options, written.options);
}

// The cast is unchecked, so it holds only for lists filled with RyMarkedPoint objects, as here.
RyMarkedPoint* pointOf(const RyMarkedPointList& list, int i)
{
    return static_cast<RyMarkedPoint*>(list.at(i));
}

} // namespace

void TestMarkedPoint::newPoint()
{
    const RyMarkedPoint point;
    QCOMPARE(point.functionIndex, -1);
    QVERIFY(!point.valid && !point.selected && !point.onSlopeField);
    QCOMPARE(point.kind, 0);
    QCOMPARE(point.parameter, 0.0);
    QCOMPARE(point.point, RyPoint(UndefinedNumber, UndefinedNumber));
    QCOMPARE(point.screenPoint, RyPoint(UndefinedNumber, UndefinedNumber));
    QVERIFY(point.xText.isEmpty() && point.yText.isEmpty());
    QVERIFY(!point.function);
    QCOMPARE(point.options, RyOptionMarkedPoint());

    RyOptionMarkedPoint look;
    look.style = 5;
    look.size = 20;
    look.color = Qt::red;
    look.showConstruction = true;
    look.saveAsDefault = true;
    const RyMarkedPoint styled(look);
    // The flag is cleared in the expected look before comparing: a point built from a look with
    // saveAsDefault set is expected to hold it unset, with style, size, colour and construction
    // lines taken over.
    look.saveAsDefault = false;
    QCOMPARE(styled.options, look);
    QCOMPARE(styled.point, point.point);

    // At no pixel: the pointer never finds it, not at the corner either.
    RyAllFormatPoint corner;
    corner.pixelPosition = QPoint(0, 0);
    QVERIFY(!RyMarkedPoint().AmIClose(corner, nullptr));
}

void TestMarkedPoint::copies()
{
    RyMarkedPoint source = sample();
    source.parameter = 0.75;
    source.onSlopeField = true;
    source.selected = true;
    source.valid = true;
    source.point = RyPoint(1, 2);
    source.screenPoint = RyPoint(30, 40);
    source.boundingRect = QRect(1, 2, 3, 4);
    RyMarkedPoint copy;
    // Assignment to an existing point is what is tested here, not the copy constructor. It takes
    // over the state that records leave out, such as parameter and selection, but not the bounding
    // rectangle, which stays null.
    copy = source;
    compareStored(copy, source);
    QCOMPARE(copy.parameter, 0.75);
    QVERIFY(copy.onSlopeField && copy.selected && copy.valid);
    QCOMPARE(copy.point, source.point);
    QCOMPARE(copy.screenPoint, source.screenPoint);
    QVERIFY(copy.boundingRect.isNull());
}

void TestMarkedPoint::moves()
{
    RyMarkedPoint point;
    point.xText = QStringLiteral("pi/4");
    point.yText = QStringLiteral("2");
    point.parameter = 0.5;
    QCOMPARE(point.ParameterString(), ryLocalised(QStringLiteral("t = 0.5")));
    // A move replaces the formula with a number: pi/4 is 0.785398, plus 0.25 gives 1.035398, kept
    // to six decimals. The y text goes from 2 to 1. The third argument is added to the parameter,
    // so 0 leaves it at 0.5 and the next call brings it to 0.625.
    point.MoveBy(0.25, -1, 0);
    QCOMPARE(point.xText, ryLocalised(QStringLiteral("1.035398")));
    QCOMPARE(point.yText, QStringLiteral("1"));
    point.MoveBy(0, 0, 0.125);
    QCOMPARE(point.parameter, 0.625);
    // A moved text still reads whatever the decimal sign.
    QCOMPARE(RyC(point.xText, true), 1.035398);

    RyAllFormatPoint to;
    to.graphPosition = RyPoint(-1.23456789, 1e-9);
    // The target's graph position replaces both texts, rounded to six decimals: -1.23456789
    // becomes -1.234568, and 1e-9 becomes a plain 0 without sign or exponent. The parameter keeps
    // its 0.625.
    point.MoveTo(RyAllFormatPoint(), to, 1);
    QCOMPARE(point.xText, ryLocalised(QStringLiteral("-1.234568")));
    QCOMPARE(point.yText, QStringLiteral("0"));
    QCOMPARE(point.parameter, 0.625);

    // An unreadable text stays undefined when moved.
    point.xText = QStringLiteral("x");
    point.MoveBy(1, 0, 0);
    // The shift is added to the undefined number itself, so the expected value is that number plus
    // 1.
    QCOMPARE(RyC(point.xText, true), UndefinedNumber + 1);
}

void TestMarkedPoint::pointerOnAWholePixel_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("close");
    QTest::newRow("on it") << QPoint(0, 0) << true;
    QTest::newRow("(2, 2): 2.83 away") << QPoint(2, 2) << true;
    QTest::newRow("(-2, 2)") << QPoint(-2, 2) << true;
    // The rows bracket the hit distance: exactly 3 pixels away still counts, while the root of 10,
    // about 3.16, does not. The distance is straight-line, since (2, 2) is closer than (1, 3).
    QTest::newRow("(1, 3): the root of 10 away") << QPoint(1, 3) << false;
    QTest::newRow("(-3, -1)") << QPoint(-3, -1) << false;
    QTest::newRow("(3, 0)") << QPoint(3, 0) << true;
}

void TestMarkedPoint::pointerOnAWholePixel()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, close);
    RyMarkedPoint point;
    point.screenPoint = RyPoint(120, 80);
    RyAllFormatPoint pointer;
    pointer.pixelPosition = QPoint(120, 80) + offset;
    QCOMPARE(point.AmIClose(pointer, nullptr), close);
    RyMarkedPointList list;
    list.push_back(new RyMarkedPoint(point));
    // The list answers with the index of the point hit, here 0 as it holds one point, or -1 when
    // none is near. It must agree with the point's own answer.
    QCOMPARE(list.AtPoint(pointer, nullptr), close ? 0 : -1);
}

void TestMarkedPoint::containsConstant_data()
{
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("contains");
    QTest::newRow("1/m, any constant") << "1/m"
                                       << "2"
                                       << "" << true;
    QTest::newRow("2/3, any constant") << "2/3"
                                       << "2"
                                       << "" << false;
    QTest::newRow("the c of cos(1) is no constant") << "cos(1)"
                                                    << "0"
                                                    << "" << false;
    QTest::newRow("pi has none") << "pi/2"
                                 << "1"
                                 << "" << false;
    QTest::newRow("y text counts") << "1"
                                   << "2b"
                                   << "" << true;
    // An empty name asks for any constant, yet k does not count then; it is found only when asked
    // for by name, as the next row shows.
    QTest::newRow("k is not tested without a name") << "k"
                                                    << "1"
                                                    << "" << false;
    QTest::newRow("named, present") << "1"
                                    << "2k"
                                    << "k" << true;
    QTest::newRow("named, absent") << "a"
                                   << "1"
                                   << "b" << false;
    QTest::newRow("named, a capital reads as the constant") << "A"
                                                            << "1"
                                                            << "a" << true;
    QTest::newRow("the letters of a function name none") << "acos(0)"
                                                         << "abs(1)"
                                                         << "" << false;
}

void TestMarkedPoint::containsConstant()
{
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(QString, name);
    QFETCH(bool, contains);
    RyMarkedPoint point;
    point.xText = xText;
    point.yText = yText;
    QCOMPARE(point.ContainsConstant(name), contains);
    RyMarkedPointList list;
    auto* listed = new RyMarkedPoint;
    *listed = point;
    list.push_back(listed);
    QCOMPARE(list.ContainsConstant(name), contains);
}

void TestMarkedPoint::recordRoundTrip()
{
    const RyMarkedPoint point = sample();
    const QByteArray bytes = written(point);
    // Writing always has to give version 3. Comparing with the hand-built record catches a change
    // of field order or width that a round trip alone would miss, because reader and writer could
    // change together.
    QCOMPARE(bytes, pointRecord(point, 3));
    RyMarkedPoint read;
    // The record has no parameter, so a value set beforehand must survive reading.
    read.parameter = 4;
    qint64 consumed = 0;
    QCOMPARE(readInto(bytes, read, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    compareStored(read, point);
    QVERIFY(!read.valid);
    QVERIFY(!read.onSlopeField);
    QCOMPARE(read.parameter, 4.0);
}

void TestMarkedPoint::recordVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("slopeField");
    QTest::addColumn<qint64>("consumed");

    RyMarkedPoint slope = sample();
    slope.kind = 30;
    // Size of the class name in the stream: a four-byte length and 13 characters of two bytes, 30
    // in all. A reader that stops after the version byte has used 31.
    const qint64 tag = 4 + 2 * 13;
    // In the last column, -1 stands for the whole record. Version 2 records are read to the end
    // too, but their kind comes out as 0, so the slope-field flag stays off even where the bytes
    // say 30.
    QTest::newRow("version 3") << pointRecord(sample(), 3) << true << 7 << false << qint64(-1);
    QTest::newRow("version 2: kind 0") << pointRecord(sample(), 2) << true << 0 << false << qint64(-1);
    QTest::newRow("version 200 read as 3") << pointRecord(sample(), 200) << true << 7 << false << qint64(-1);
    QTest::newRow("slope-field sample") << pointRecord(slope, 3) << true << 30 << true << qint64(-1);
    QTest::newRow("slope-field kind of version 2")
        << pointRecord(slope, 2) << true << 0 << false << qint64(-1);
    QTest::newRow("version 1: nothing after it")
        << pointRecord(sample(), 1) << false << 0 << false << tag + 1;
    // The first 30 bytes are replaced by another class name, also 13 characters long. The reader
    // stops right after the name, before the version byte, and the status stays Ok.
    QTest::newRow("another class") << written(QStringLiteral("RyTangentLine"))
            + pointRecord(sample(), 3).mid(tag)
                                   << false << 0 << false << qint64(4 + 2 * 13);
}

void TestMarkedPoint::recordVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QFETCH(int, kind);
    QFETCH(bool, slopeField);
    QFETCH(qint64, consumed);
    RyMarkedPoint point;
    point.kind = 0;
    qint64 at = 0;
    QCOMPARE(readInto(bytes, point, &at), QDataStream::Ok);
    QCOMPARE(at, consumed < 0 ? qint64(bytes.size()) : consumed);
    QCOMPARE(point.xText, read ? sample().xText : QString());
    QCOMPARE(point.functionIndex, read ? 3 : -1);
    QCOMPARE(point.kind, kind);
    QCOMPARE(point.onSlopeField, slopeField);
}

void TestMarkedPoint::damagedRecordChangesNothing()
{
    const QByteArray bytes = pointRecord(sample(), 3);
    // The cuts fall inside the class name (10), right after the version byte (31), just behind the
    // function index (60), further on (100), and one byte short of the end. The last one shows
    // that fields may be taken over only once the closing text has been read whole.
    for (int cut : { 10, 31, 60, 100, int(bytes.size()) - 1 }) {
        RyMarkedPoint point;
        point.xText = QStringLiteral("kept");
        QVERIFY(readInto(bytes.left(cut), point) != QDataStream::Ok);
        QCOMPARE(point.xText, QStringLiteral("kept"));
        QCOMPARE(point.functionIndex, -1);
        QCOMPARE(point.options, RyOptionMarkedPoint());
    }
}

void TestMarkedPoint::listRecords()
{
    RyMarkedPointList list;
    for (int i = 0; i < 3; ++i) {
        auto* point = new RyMarkedPoint(sample());
        *point = sample();
        point->xText = QString::number(i);
        point->kind = i == 1 ? 24 : 7;
        list.push_back(point);
    }
    // The third point moves to the deleted half, so the record must hold a count of 2 and the
    // points with texts 0 and 1. The differing texts and kinds would expose a swapped order.
    list.MovePtrToDeleted(list.at(2));
    const QByteArray bytes = written(list);

    RyMarkedPointList read;
    auto* earlier = new RyMarkedPoint;
    read.push_back(earlier);
    qint64 consumed = 0;
    QCOMPARE(readInto(bytes, read, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    // The active half only, in order; what the list held stays its own.
    QCOMPARE(read.count(), 2);
    for (int i = 0; i < 2; ++i)
        compareStored(*pointOf(read, i), *pointOf(list, i));
    // Points already in the list before reading are not dropped: they move to the deleted half,
    // and the points read become the active ones.
    QCOMPARE(read.deletedHalf(), QVector<RyGraphOverlay*> { earlier });

    // The layout: name, version 2, the count, the points, the closing text.
    QByteArray expected;
    {
        QDataStream stream(&expected, QIODevice::WriteOnly);
        stream.setVersion(DocumentStreams::version());
        stream << QStringLiteral("RyMarkedPointList") << qint8(2) << qint32(2);
    }
    expected += written(*pointOf(list, 0)) + written(*pointOf(list, 1))
        + written(QStringLiteral("/RyMarkedPointList/"));
    QCOMPARE(bytes, expected);
}

void TestMarkedPoint::listReadsNothingFromVersion1()
{
    RyMarkedPointList list;
    list.push_back(new RyMarkedPoint);
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(DocumentStreams::version());
        stream << QStringLiteral("RyMarkedPointList") << qint8(1) << qint32(1) << pointRecord(sample(), 3);
    }
    qint64 consumed = 0;
    QCOMPARE(readInto(bytes, list, &consumed), QDataStream::Ok);
    // Name and version take 4 + 2 * 17 + 1 = 39 bytes, and reading stops there with status Ok. The
    // list's own point stays active instead of moving to the deleted half.
    QCOMPARE(consumed, qint64(4 + 2 * 17 + 1));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.deletedCount(), 0);
}

void TestMarkedPoint::listWithADamagedPoint()
{
    RyMarkedPointList source;
    for (int i = 0; i < 2; ++i)
        source.push_back(new RyMarkedPoint(sample()));
    const QByteArray bytes = written(source);
    RyMarkedPointList list;
    auto* earlier = new RyMarkedPoint;
    list.push_back(earlier);
    // The list's closing text takes 4 + 2 * 19 = 42 bytes, so cutting 60 also removes 18 of the 34
    // bytes that close the second point. The first point is still complete, but it must not reach
    // the list either.
    QVERIFY(readInto(bytes.left(bytes.size() - 60), list) != QDataStream::Ok);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0), earlier);
    QCOMPARE(list.deletedCount(), 0);
}

void TestMarkedPoint::listCountBeyondTheData()
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(DocumentStreams::version());
        // The count fits a qint32 but no points follow it, just the closing text. Reading has to
        // end with ReadCorruptData and leave the list's point in place, so the count cannot be
        // taken at face value.
        stream << QStringLiteral("RyMarkedPointList") << qint8(2) << qint32(2000000000)
               << QStringLiteral("/RyMarkedPointList/");
    }
    RyMarkedPointList list;
    list.push_back(new RyMarkedPoint);
    QCOMPARE(readInto(bytes, list), QDataStream::ReadCorruptData);
    QCOMPARE(list.count(), 1);
}

void TestMarkedPoint::oldArchive()
{
    // Builds a point in the older layout, with byte widths given as the second argument of oldInt.
    // The size is written as 120 and expected back as 12, so it is stored in tenths. The colour
    // has no alpha, and the selection is part of the record, unlike in the newer layout.
    const auto oldPoint
        = [](int version, const QByteArray& x, int fn, int kind, bool selected, const QByteArray& closing) {
              QByteArray look = oldText("RyOptionMarkedPoint") + oldInt(2, 2) + oldInt(9, 4) + oldInt(120, 4)
                  + oldColorref(QColor(10, 20, 30)) + oldBool(true) + oldText("/RyOptionMarkedPoint/");
              return oldText("RyMarkedPoint") + oldInt(version, 2) + oldText(x) + oldText("2") + oldInt(fn, 4)
                  + oldInt(kind, 4) + oldBool(selected) + look + oldText(closing);
          };

    RyMarkedPoint point;
    {
        // QDataStream keeps its own shared copy of the byte array, so the temporary may go away
        // after this line.
        QDataStream stream(oldPoint(1, "1.5", 2, 6, true, "/RyMarkedPoint/"));
        QVERIFY(point.loadAsV4(stream));
    }
    QCOMPARE(point.xText, QStringLiteral("1.5"));
    QCOMPARE(point.yText, QStringLiteral("2"));
    QCOMPARE(point.functionIndex, 2);
    // The record says 6, but a version 1 point is expected to keep kind 0.
    QCOMPARE(point.kind, 0);
    QVERIFY(point.selected);
    QCOMPARE(point.options.style, 9);
    QCOMPARE(point.options.size, 12);
    QCOMPARE(point.options.color, QColor(10, 20, 30));
    QVERIFY(point.options.showConstruction);

    // A wrong closing text reads the point and answers false; version 0
    // reads nothing.
    RyMarkedPoint other;
    {
        QDataStream stream(oldPoint(1, "3", 0, 6, false, "/x/"));
        QVERIFY(!other.loadAsV4(stream));
        QCOMPARE(other.xText, QStringLiteral("3"));
    }
    RyMarkedPoint untouched;
    {
        QDataStream stream(oldPoint(0, "3", 0, 6, false, "/RyMarkedPoint/"));
        QVERIFY(!untouched.loadAsV4(stream));
        QVERIFY(untouched.xText.isEmpty());
    }

    // The list: two points after a count of 2.
    RyMarkedPointList list;
    auto* earlier = new RyMarkedPoint;
    list.push_back(earlier);
    const QByteArray record = oldText("RyMarkedPointList") + oldInt(1, 2) + oldInt(2, 4)
        + oldPoint(1, "1", 0, 6, false, "/RyMarkedPoint/") + oldPoint(1, "2", 1, 7, true, "/RyMarkedPoint/")
        + oldText("/RyMarkedPointList/");
    {
        QDataStream stream(record);
        QVERIFY(list.loadAsV4(stream));
    }
    // Both loaded points are active, and the earlier one has moved to the deleted half, as with
    // the newer layout.
    QCOMPARE(list.count(), 2);
    QCOMPARE(pointOf(list, 1)->xText, QStringLiteral("2"));
    QVERIFY(pointOf(list, 1)->selected);
    QCOMPARE(list.deletedHalf(), QVector<RyGraphOverlay*> { earlier });
    // Cut short: nothing changes.
    {
        QDataStream stream(record.left(record.size() - 30));
        QVERIFY(!list.loadAsV4(stream));
    }
    // These are the two points of the successful load above; the failed one neither adds to them
    // nor retires them.
    QCOMPARE(list.count(), 2);
}

// Supplies main, which runs the slots. As the class is declared in this source file and uses
// Q_OBJECT, the moc output has to be included after it, or its meta-object code would be missing
// at link time.
QTEST_MAIN(TestMarkedPoint)
#include "tst_markedpoint.moc"
