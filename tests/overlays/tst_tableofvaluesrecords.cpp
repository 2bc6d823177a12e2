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
    void tableVersions_data();
    void tableVersions();
    void listKeepsOrderAndLeavesTheDeletedHalf();
    void listVersionOneReadsTagAndVersion();
    void listGoldenFile();
    void damagedListRecords();
};

namespace
{

using DocumentStreams::bytesOf;
using DocumentStreams::readFrom;
using DocumentStreams::Reading;

// A table with every stored field away from its default, and fields that are
// not stored filled in as a paint would.
RyTableOfValues* storedTable(int index)
{
    auto* table = new RyTableOfValues;
    table->functionIndex = index;
    table->start = QStringLiteral("pi/6");
    table->increment = QStringLiteral("1/2");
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
        s << QStringLiteral("RyTableOfValues") << version << t.functionIndex << t.start << t.increment
          << t.count << t.automatic << t.options << t.anchor << t.origin
          << QStringLiteral("/RyTableOfValues/");
    });
}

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
    return dynamic_cast<const RyTableOfValues*>(list.at(i));
}

} // namespace

void TestTableOfValuesRecords::tableRoundTrip()
{
    std::unique_ptr<RyTableOfValues> source(storedTable(2));
    const QByteArray bytes = bytesOf([&](QDataStream& s) { s << *source; });
    QCOMPARE(bytes, tableRecord(*source));

    RyTableOfValues read;
    const Reading r = readFrom(bytes, [&](QDataStream& s) { s >> read; });
    QCOMPARE(r.status, QDataStream::Ok);
    QCOMPARE(r.consumed, qint64(bytes.size()));
    compareStored(read, *source);
    // Rebuilt by the page's next paint, never stored.
    QVERIFY(!read.valid);
    QVERIFY(read.firstValues.isEmpty() && read.secondValues.isEmpty());
    QVERIFY(read.firstHeader.isEmpty());
}

void TestTableOfValuesRecords::tableVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("fieldsRead");
    QTest::newRow("version 7 in the version-3 layout") << 7 << true;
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
    const Reading r = readFrom(bytes, [&](QDataStream& s) { QVERIFY(read.readRecord(s)); });
    QCOMPARE(r.status, QDataStream::Ok);
    if (fieldsRead) {
        QCOMPARE(r.consumed, qint64(bytes.size()));
        compareStored(read, *source);
    } else {
        QCOMPARE(r.consumed, qint64(QStringLiteral("RyTableOfValues").size() * 2 + 4 + 1));
        compareStored(read, RyTableOfValues());
    }

    // Another class's record is refused after its name.
    const QByteArray other = bytesOf([](QDataStream& s) { s << QStringLiteral("RyArcLength") << qint8(3); });
    const Reading refused = readFrom(other, [&](QDataStream& s) { QVERIFY(!read.readRecord(s)); });
    QCOMPARE(refused.consumed, qint64(other.size() - 1));
}

void TestTableOfValuesRecords::listKeepsOrderAndLeavesTheDeletedHalf()
{
    RyTableOfValuesList list;
    for (int i = 0; i < 5; ++i)
        list.push_back(storedTable(i));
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

    for (int length = nameBytes + 1; length < bytes.size(); ++length) {
        RyTableOfValuesList read;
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
        flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
        RyTableOfValuesList read;
        readFrom(flipped, [&](QDataStream& s) { s >> read; });
        QVERIFY(read.count() <= 2);
    }
}

QTEST_MAIN(TestTableOfValuesRecords)
#include "tst_tableofvaluesrecords.moc"
