/*
 * Checks how a table of values and the list that owns such tables pass through QDataStream, both
 * in the present record layout and in the older archive layout taken by loadAsV4. The helpers
 * build records field by field, apart from the classes' own writers, so an error made alike in
 * writing and reading still shows. Tests feed these bytes to a reader, then check the stream
 * status, the number of bytes taken and the resulting fields. The byte count matters because a
 * reader that stops at the wrong place would misread whatever follows. Tables that a list drops or
 * replaces stay owned in its deleted half, which is checked too.
 */
#include "RyTestSupport.h"

#include "DocumentStreams.h"
#include "OverlayOptionSamples.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTableOfValuesList.h"

#include <QtTest>

#include <memory>

// The stream records of a table of values and of the page's table list.
class TestTableOfValuesRecords : public QObject
{
    Q_OBJECT

private slots:
    void tableRoundTrip();
    // Qt Test runs a slot with the _data suffix first and then calls the slot of the same name
    // without it once per row, so the two names must stay in step.
    void tableVersions_data();
    void tableVersions();
    void listKeepsOrderAndLeavesTheDeletedHalf();
    void listVersionOneReadsTagAndVersion();
    void listGoldenFile();
    void damagedListRecords();
    void oldTables_data();
    void oldTables();
    void oldLists_data();
    void oldLists();
};

namespace
{

using DocumentStreams::bytesOf;
using DocumentStreams::readFrom;
using DocumentStreams::Reading;
using DocumentStreams::readWith;

// A table with every stored field away from its default, and fields that are
// not stored filled in as a paint would.
RyTableOfValues* storedTable(int index)
{
    auto* table = new RyTableOfValues;
    table->functionIndex = index;
    table->start = QStringLiteral("pi/6");
    table->increment = QStringLiteral("1/2");
    // The index goes into the count and the origin as well as the function index, so tables in one
    // list differ and a swapped order shows: index 2 gives count 9 and origin (42, -12).
    table->count = 7 + index;
    table->automatic = false;
    table->options = changedTable();
    table->anchor = RyPoint(1.25, -3.5);
    table->origin = QPoint(40 + index, -12);
    table->valid = true;
    table->firstValues = QStringList { QStringLiteral("0") };
    table->secondValues = QStringList { QStringLiteral("1") };
    table->firstHeader = QStringLiteral("x");
    return table;
}

// The table record laid out field by field, with the given version byte.
QByteArray tableRecord(const RyTableOfValues& t, quint8 version = 3)
{
    return bytesOf([&](QDataStream& s) {
        // The order here is the stored order and has to follow the class's own operator<<. The
        // version is a single unsigned byte between the name and the first field; the class name
        // between slashes closes the record.
        s << QStringLiteral("RyTableOfValues") << version << t.functionIndex << t.start << t.increment
          << t.count << t.automatic << t.options << t.anchor << t.origin
          << QStringLiteral("/RyTableOfValues/");
    });
}

// Looks at the stored fields only, so the valid flag and the value lists need checks of their own.
// A failing QCOMPARE returns from this helper, not from the test that called it; the test is
// marked failed but runs on.
void compareStored(const RyTableOfValues& read, const RyTableOfValues& source)
{
    QCOMPARE(read.functionIndex, source.functionIndex);
    QCOMPARE(read.start, source.start);
    QCOMPARE(read.increment, source.increment);
    QCOMPARE(read.count, source.count);
    QCOMPARE(read.automatic, source.automatic);
    QCOMPARE(read.options, source.options);
    QCOMPARE(read.anchor, source.anchor);
    QCOMPARE(read.origin, source.origin);
}

const RyTableOfValues* tableAt(const RyTableOfValuesList& list, int i)
{
    // Gives null when the overlay at this index is not a table, so a caller that is unsure of the
    // type tests the result before using it.
    return dynamic_cast<const RyTableOfValues*>(list.at(i));
}

// The fields of an old archive table record.
struct OldTable {
    // The defaults describe a good version 2 record, and a test row changes just the fields it is
    // about. The origin is in old units: 660 / 22 = 30, and -440 / 22 = -20, which becomes 20 once
    // y points down, giving (30, 20) in page pixels.
    int version = 2;
    int index = 4;
    QByteArray start = "-pi";
    QByteArray increment = "pi/4";
    int count = 9;
    bool automatic = false;
    RyPoint anchor { 2.5, -1.75 };
    QPoint origin { 660, -440 };
    QByteArray closing = "/RyTableOfValues/";
};

// The old archive record of a table: the options record is
// oldTableOptionsRecord(2, 3); from version 2 on an unused integer (here
// 77, read as nothing) comes before the closing text.
QByteArray oldTableRecord(const OldTable& t)
{
    QByteArray bytes = oldHead("RyTableOfValues", t.version) + oldInt(t.index, 4) + oldText(t.start)
        + oldText(t.increment) + oldInt(t.count, 4) + oldBool(t.automatic) + oldTableOptionsRecord(2, 3)
        + oldDouble(t.anchor.x) + oldDouble(t.anchor.y) + oldInt(t.origin.x(), 4) + oldInt(t.origin.y(), 4);
    // Versions below 1 get no extra integer either, but their readers are expected to stop at the
    // head, so the rest of such a record only serves to show that it is left unread.
    if (t.version >= 2)
        bytes += oldInt(77, 4);
    return bytes + oldText(t.closing);
}

// The closing text can be replaced to try a list with a wrong end while its tables stay whole.
QByteArray oldListRecord(const QVector<OldTable>& tables, const QByteArray& closing = "/RyTableOfValuesList/")
{
    QByteArray bytes = oldHead("RyTableOfValuesList", 1) + oldInt(tables.size(), 4);
    for (const OldTable& t : tables)
        bytes += oldTableRecord(t);
    return bytes + oldText(closing);
}

// Compares what an old record stores, the origin in page pixels.
void compareOld(const RyTableOfValues& read, const OldTable& t, QPoint origin)
{
    // The expected origin comes from the caller as a finished number, so the unit conversion is
    // not worked out a second time here. The valid flag must be off, because a loaded table has
    // not had its values computed.
    QCOMPARE(read.functionIndex, t.index);
    QCOMPARE(read.start, QString::fromUtf8(t.start));
    QCOMPARE(read.increment, QString::fromUtf8(t.increment));
    QCOMPARE(read.count, t.count);
    QCOMPARE(read.automatic, t.automatic);
    QCOMPARE(read.options, oldTableOptionsRead());
    QCOMPARE(read.anchor, t.anchor);
    QCOMPARE(read.origin, origin);
    QVERIFY(!read.valid);
}

} // namespace

// Lets the struct be a test data column. The macro must stand at global scope, after the full
// definition and outside the unnamed namespace.
Q_DECLARE_METATYPE(OldTable)

void TestTableOfValuesRecords::tableRoundTrip()
{
    std::unique_ptr<RyTableOfValues> source(storedTable(2));
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << *source; });
    // Comparing with the hand-built record pins the layout itself; a round trip alone would also
    // pass if writer and reader both had two fields swapped.
    QCOMPARE(bytes, tableRecord(*source));

    RyTableOfValues read;
    const Reading r = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.consumed, qint64(bytes.size()));
    compareStored(read, *source);
    // Rebuilt by the page's next paint, never stored.
    QVERIFY(!read.valid);
    // The source had these lists filled, so finding them empty shows they did not travel with the
    // record.
    QVERIFY(read.firstValues.isEmpty() && read.secondValues.isEmpty());
    QVERIFY(read.firstHeader.isEmpty());
}

void TestTableOfValuesRecords::tableVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("fieldsRead");
    QTest::newRow("version 7 in the version-3 layout") << 7 << true;
    // 200 does not fit a signed byte: read as one it would be -56 and fall below 3, so this row
    // needs the version to be taken as unsigned.
    QTest::newRow("version 200 in the version-3 layout") << 200 << true;
    QTest::newRow("version 2 stops after its byte") << 2 << false;
    QTest::newRow("version 0 stops after its byte") << 0 << false;
}

void TestTableOfValuesRecords::tableVersions()
{
    QFETCH(int, version);
    QFETCH(bool, fieldsRead);
    std::unique_ptr<RyTableOfValues> source(storedTable(3));
    const QByteArray bytes = tableRecord(*source, quint8(version));
    RyTableOfValues read;
    // The answer is true even for versions 0 and 2: it says the name matched, not that fields were
    // read.
    const Reading r = readFrom(bytes, [&](QDataStream& s) { QVERIFY(read.readRecord(s)); });
    QCOMPARE(r.status, QDataStream::Ok);
    if (fieldsRead) {
        QCOMPARE(r.consumed, qint64(bytes.size()));
        compareStored(read, *source);
    } else {
        // QDataStream writes a QString as a 4-byte length and two bytes per character, so the
        // 15-letter name takes 34 bytes and the version one more: 35.
        QCOMPARE(r.consumed, qint64(QStringLiteral("RyTableOfValues").size() * 2 + 4 + 1));
        compareStored(read, RyTableOfValues());
    }

    // Another class's record is refused after its name.
    const QByteArray other = bytesOf([](QDataStream& s) { s << QStringLiteral("RyArcLength") << qint8(3); });
    const Reading refused = readFrom(other, [&](QDataStream& s) { QVERIFY(!read.readRecord(s)); });
    // The one byte left over is the version, which must stay unread when the name does not match.
    QCOMPARE(refused.consumed, qint64(other.size() - 1));
}

void TestTableOfValuesRecords::listKeepsOrderAndLeavesTheDeletedHalf()
{
    RyTableOfValuesList list;
    for (int i = 0; i < 5; ++i)
        list.push_back(storedTable(i));
    // Taking out the middle table leaves function indexes 0, 1, 3 and 4, so the record must close
    // the gap and keep the order.
    RyGraphOverlay* removed = list.at(2);
    list.MovePtrToDeleted(removed);
    QCOMPARE(list.count(), 4);

    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << list; });
    QByteArray expected = bytesOf(
        [](QDataStream& s) { s << QStringLiteral("RyTableOfValuesList") << qint8(2) << qint32(4); });
    for (int i = 0; i < 4; ++i)
        expected += tableRecord(*tableAt(list, i));
    expected += bytesOf([](QDataStream& s) { s << QStringLiteral("/RyTableOfValuesList/"); });
    QCOMPARE(bytes, expected);

    RyTableOfValuesList read;
    // This table sits in the deleted half before the read and must still be its first entry
    // afterwards.
    auto* kept = new RyTableOfValues;
    read.push_back(kept);
    read.MovePtrToDeleted(kept);
    const Reading r = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.consumed, qint64(bytes.size()));
    QCOMPARE(read.count(), 4);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(tableAt(read, i));
        compareStored(*tableAt(read, i), *tableAt(list, i));
        QVERIFY(!tableAt(read, i)->valid);
    }
    QCOMPARE(read.deletedAt(0), kept);
}

void TestTableOfValuesRecords::listVersionOneReadsTagAndVersion()
{
    const QByteArray bytes = bytesOf([](QDataStream& s) {
        // The count promises three tables but none follow. The reader stops after the version
        // byte, 19 * 2 + 4 + 1 = 43 bytes in, so the count is never used and the table already in
        // the list stays.
        s << QStringLiteral("RyTableOfValuesList") << qint8(1) << qint32(3)
          << QStringLiteral("/RyTableOfValuesList/");
    });
    RyTableOfValuesList list;
    list.push_back(new RyTableOfValues);
    const Reading r = readFrom(bytes, [&](QDataStream& s) { s >> list; });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.consumed, qint64(QStringLiteral("RyTableOfValuesList").size() * 2 + 4 + 1));
    QCOMPARE(list.count(), 1);
}

// A list holding one factory table fixes the byte layout of both records.
void TestTableOfValuesRecords::listGoldenFile()
{
    RyTableOfValuesList list;
    list.push_back(new RyTableOfValues);
    const QByteArray expected
        = bytesOf([](QDataStream& s) { s << QStringLiteral("RyTableOfValuesList") << qint8(2) << qint32(1); })
        + tableRecord(RyTableOfValues())
        + bytesOf([](QDataStream& s) { s << QStringLiteral("/RyTableOfValuesList/"); });
    const QByteArray golden = goldenBytes(QStringLiteral("RyTableOfValuesList.v12"), expected);
    // Three sources must agree: the golden bytes, the hand-built layout and, on the next line,
    // what the list writes. A change to the layout therefore fails here even when reading still
    // works.
    QCOMPARE(golden, expected);
    QCOMPARE(bytesOf([&](QDataStream& s) { s << list; }), golden);

    RyTableOfValuesList read;
    const Reading r = readFrom(golden, [&](QDataStream& s) { s >> read; });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(read.count(), 1);
    compareStored(*tableAt(read, 0), RyTableOfValues());
}

// Every prefix of a list record and every single flipped bit: no crash, no
// hang; a prefix is reported by the stream and leaves the list unchanged.
void TestTableOfValuesRecords::damagedListRecords()
{
    RyTableOfValuesList list;
    list.push_back(storedTable(1));
    list.push_back(storedTable(2));
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << list; });
    const int nameBytes = QStringLiteral("RyTableOfValuesList").size() * 2 + 4;

    // The shortest prefix holds the whole name and version byte, 43 bytes, and lacks the table
    // count. The complete record is left out, since reading it succeeds.
    for (int length = nameBytes + 1; length < bytes.size(); ++length) {
        RyTableOfValuesList read;
        // Keeping the pointer lets the test tell an untouched list from one that was refilled with
        // the same number of tables.
        auto* before = new RyTableOfValues;
        read.push_back(before);
        const Reading r = readFrom(bytes.left(length), [&](QDataStream& s) { s >> read; });
        QVERIFY2(r.status != QDataStream::Ok, qPrintable(QString::number(length)));
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.at(0), before);
    }

    RyQuietMessages quiet;
    for (int bit = 0; bit < bytes.size() * 8; ++bit) {
        QByteArray flipped = bytes;
        // Bits are numbered through the whole record, lowest bit of a byte first: bit 13 is byte 1
        // with mask 1 << 5.
        flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
        RyTableOfValuesList read;
        // The stream status is not checked, because a flipped bit inside a number, say, still
        // leaves a readable record.
        readFrom(flipped, [&](QDataStream& s) { s >> read; });
        // The list started empty and the record holds two tables, so a damaged count must not lead
        // to more than that.
        QVERIFY(read.count() <= 2);
    }
}

// Old archive tables: the answer, the bytes taken, and the fields (when
// `taken`) with the origin turned from old units (22 per pixel, y upward,
// truncated toward zero) into page pixels.
void TestTableOfValuesRecords::oldTables_data()
{
    QTest::addColumn<OldTable>("table");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<qint64>("consumed");

    const OldTable v2;
    // Stands for the length of the row's own record, which is not known until the test builds it.
    const qint64 all = -1;
    QTest::newRow("version 2 skips one integer") << v2 << true << true << QPoint(30, 20) << all;
    OldTable v1 = v2;
    v1.version = 1;
    QTest::newRow("version 1 has no extra integer") << v1 << true << true << QPoint(30, 20) << all;
    OldTable truncated = v2;
    // Shows the rounding: -23 / 22 gives -1, where rounding down would give -2; 45 / 22 gives 2,
    // turned to -2 by the flipped y axis.
    truncated.origin = QPoint(-23, 45);
    QTest::newRow("origin truncated toward zero") << truncated << true << true << QPoint(-1, -2) << all;
    OldTable wrongEnd = v2;
    wrongEnd.closing = "/RyTableOfValue/";
    QTest::newRow("wrong end tag: fields read, false") << wrongEnd << false << true << QPoint(30, 20) << all;
    OldTable v0 = v2;
    v0.version = 0;
    // Reading is expected to end right after the name and version. The size serves both rows
    // below, as version 0 and version -3 take the same space.
    const qint64 head = oldHead("RyTableOfValues", 0).size();
    QTest::newRow("version 0") << v0 << false << false << QPoint() << head;
    OldTable negative = v2;
    negative.version = -3;
    QTest::newRow("version -3") << negative << false << false << QPoint() << head;
}

void TestTableOfValuesRecords::oldTables()
{
    QFETCH(OldTable, table);
    QFETCH(bool, result);
    QFETCH(bool, taken);
    QFETCH(QPoint, origin);
    QFETCH(qint64, consumed);
    const QByteArray bytes = oldTableRecord(table);
    RyTableOfValues read;
    // Set beforehand so that compareOld can tell that loading clears the flag, rather than finding
    // the default.
    read.valid = true;
    const Reading r = readWith(bytes, [&](QDataStream& s) { return read.loadAsV4(s); });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.result, result);
    QCOMPARE(r.consumed, consumed < 0 ? qint64(bytes.size()) : consumed);
    if (taken)
        compareOld(read, table, origin);
    else
        compareStored(read, RyTableOfValues());

    // Another class's record is refused after its name.
    const QByteArray other = oldHead("RyTableOfValuesList", 1) + oldInt(0, 4);
    RyTableOfValues refused;
    const Reading o = readWith(other, [&](QDataStream& s) { return refused.loadAsV4(s); });
    QVERIFY(!o.result);
    // Only the name is taken; the version that follows it in the head stays in the stream.
    QCOMPARE(o.consumed, qint64(oldText("RyTableOfValuesList").size()));
}

// Old archive lists: the answer, the stream's state and the tables the list
// then holds (functions indexes in order; the one table it held before reads
// as index 99).
void TestTableOfValuesRecords::oldLists_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("streamOk");
    QTest::addColumn<QVector<int>>("indexes");

    OldTable first;
    first.index = 1;
    OldTable second;
    second.index = 2;
    second.version = 1;
    // One old unit step of 22 each way becomes (1, -1) in page pixels, which the test checks on
    // the second table.
    second.origin = QPoint(22, 22);
    const QByteArray two = oldListRecord({ first, second });
    QTest::newRow("two tables") << two << true << true << QVector<int> { 1, 2 };
    // A good record without tables still replaces the contents: the list ends up empty and the
    // earlier table moves to the deleted half.
    QTest::newRow("none") << oldListRecord({}) << true << true << QVector<int> {};
    QTest::newRow("wrong list end tag keeps the tables")
        << oldListRecord({ first, second }, "/RyTableOfValues/") << false << true << QVector<int> { 1, 2 };
    // Read alone, a table with a wrong closing text answers false, as the table rows above expect.
    // Inside a list that answer must not stop the reading or drop the table.
    OldTable wrongEnd = second;
    wrongEnd.closing = "/x/";
    QTest::newRow("a table's wrong end tag still counts")
        << oldListRecord({ first, wrongEnd }) << true << true << QVector<int> { 1, 2 };
    // Forty bytes cover the list's closing text and reach into the second table. The first table
    // is complete, yet it must not appear in the list: tables are taken over together or not at
    // all.
    QTest::newRow("cut inside a table: the list unchanged")
        << two.left(two.size() - 40) << false << false << QVector<int> { 99 };
    // Puts a version 0 head in front of an otherwise good body, so the version alone causes the
    // refusal.
    QTest::newRow("version 0") << oldHead("RyTableOfValuesList", 0)
            + two.mid(oldHead("RyTableOfValuesList", 1).size())
                               << false << true << QVector<int> { 99 };
}

void TestTableOfValuesRecords::oldLists()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(bool, streamOk);
    QFETCH(QVector<int>, indexes);
    RyTableOfValuesList list;
    auto* before = new RyTableOfValues;
    // 99 is used by no table in the records, so finding it afterwards means the old contents were
    // kept.
    before->functionIndex = 99;
    list.push_back(before);
    const Reading r = readWith(bytes, [&](QDataStream& s) { return list.loadAsV4(s); });
    QCOMPARE(r.result, result);
    QCOMPARE(r.status == QDataStream::Ok, streamOk);
    QCOMPARE(list.count(), indexes.size());
    for (int i = 0; i < indexes.size(); ++i) {
        QCOMPARE(tableAt(list, i)->functionIndex, indexes[i]);
        QVERIFY(!tableAt(list, i)->valid);
    }
    // Only the rows with two tables have a second origin to check.
    if (indexes.size() > 1)
        QCOMPARE(tableAt(list, 1)->origin, QPoint(1, -1));
    // The table it held stays owned, in the deleted half.
    if (indexes != QVector<int> { 99 })
        QCOMPARE(list.deletedAt(0), before);
}

QTEST_MAIN(TestTableOfValuesRecords)
#include "tst_tableofvaluesrecords.moc"
