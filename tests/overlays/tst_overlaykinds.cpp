/*
 * Checks the overlay lists and their overlays: byte-exact reading and writing of list records,
 * ownership, copying, texts, hit tests and selection. A table of type-erased list descriptions
 * lets one test body run against several list classes; a data function puts an index into that
 * table in its rows, and the test looks the description up, makes a fresh list and feeds it a
 * record built by hand. Tests specific to one kind use the concrete classes directly. A shared
 * count of living test overlays ties the tests together, since it must be back at zero after each
 * of them.
 */
#include "OldArchiveBytes.h"
#include "RyTestOverlay.h"
#include "RyTestSupport.h"
#include "tests/overlays/DocumentStreams.h"

#include "overlays/RyArcLength.h"
#include "overlays/RyArcLengthList.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyGraphRulerList.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyMarkedPointList.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTableOfValuesList.h"
#include "overlays/RyTangentLine.h"

#include <QBuffer>
#include <QtTest>

#include <functional>
#include <memory>

// Expected texts below either branch on ryDecimalComma() or pass through ryLocalised(), so they
// hold with a decimal point as well as with a decimal comma.
RY_ALSO_DECIMAL_COMMA

namespace
{

using DocumentStreams::readWith;
using Read = DocumentStreams::Reading;

// One of the six overlay lists, reached through the overlay list base.
struct ListKind {
    // Serves three purposes: the class name inside the record, the stem of the golden file's name
    // and the name of the test row.
    QString tag;
    // The version the list writes today. The type matters: a qint8 goes into the stream as one
    // byte, and the expected positions in listRecordReaders_data count on that.
    qint8 version;
    // Hands over a new list that the caller owns; the tests put it into a unique_ptr straight
    // away.
    std::function<RyGraphOverlayList*()> make;
    // The list passed to write, read and the two loaders must come from make of the same ListKind,
    // because they cast it down without a check.
    std::function<void(QDataStream&, const RyGraphOverlayList&)> write;
    std::function<void(QDataStream&, RyGraphOverlayList&)> read;
    // The readers of the older archive layout, where the list has them.
    std::function<bool(QDataStream&, RyGraphOverlayList&)> loadAsV4;
    std::function<bool(QDataStream&, RyGraphOverlayList&)> loadAsV3;
    // The list reads its objects' records: a count is checked against the
    // data that remains, and one that cannot fit moves the stream to its end.
    bool readsRecords = false;
    // Whether the list's objects have records that are tested with the
    // objects themselves (the rows of refused counts do not apply).
    bool readsObjects = false;
};

// Fills in what every kind has. The two older loaders stay empty std::functions, and
// oldArchiveListReaders_data tests for that to decide which rows to make.
template <typename List> ListKind kind(const char* tag, qint8 version)
{
    ListKind k;
    k.tag = QString::fromLatin1(tag);
    k.version = version;
    k.make = [] { return new List; };
    // The cast to the concrete class picks that class's stream operator; through the base
    // reference the overload for List would not be considered.
    k.write = [](QDataStream& s, const RyGraphOverlayList& l) { s << static_cast<const List&>(l); };
    k.read = [](QDataStream& s, RyGraphOverlayList& l) { s >> static_cast<List&>(l); };
    return k;
}

// Builds on kind() and adds the V4 loader. It compiles only for a List that has a loadAsV4 member,
// which is why the loaders are not set in kind() itself.
template <typename List> ListKind kindWithV4(const char* tag, qint8 version)
{
    ListKind k = kind<List>(tag, version);
    k.loadAsV4 = [](QDataStream& s, RyGraphOverlayList& l) { return static_cast<List&>(l).loadAsV4(s); };
    return k;
}

// Adds the V3 loader to a kind that has V4, so a list with V3 but without V4 cannot be described
// this way. Passing readsRecords as true has the same effect as wrapping the result in
// withObjectRecords().
template <typename List> ListKind kindWithV3(const char* tag, qint8 version, bool readsRecords = false)
{
    ListKind k = kindWithV4<List>(tag, version);
    k.loadAsV3 = [](QDataStream& s, RyGraphOverlayList& l) { return static_cast<List&>(l).loadAsV3(s); };
    k.readsRecords = readsRecords;
    return k;
}

// Takes the description by value and returns the changed copy, so it can be nested with
// withObjectRecords() in either order inside the table. Setting the flag drops the rows that
// refuse a count of 1 or 7 and the test that writing a filled list fails.
ListKind readingObjects(ListKind k)
{
    k.readsObjects = true;
    return k;
}

// Changes the expected stop position of a refused count: the end of the data instead of the byte
// after the count.
ListKind withObjectRecords(ListKind k)
{
    k.readsRecords = true;
    return k;
}

const QVector<ListKind>& kinds()
{
    // Built on the first call and constant afterwards. A position in this table is the kindIndex
    // of the data rows, so a new entry is picked up by all the tests that loop over the table; it
    // also needs its own golden file for emptyListRecords.
    static const QVector<ListKind> all {
        withObjectRecords(kindWithV3<RyIntegralList>("RyIntegralList", 2)),
        kindWithV3<RyDerivativeList>("RyDerivativeList", 2, true),
        readingObjects(kindWithV4<RyMarkedPointList>("RyMarkedPointList", 2)),
        readingObjects(withObjectRecords(kindWithV4<RyTableOfValuesList>("RyTableOfValuesList", 2))),
        readingObjects(kind<RyGraphRulerList>("RyGraphRulerList", 1)),
        withObjectRecords(kind<RyArcLengthList>("RyArcLengthList", 1)),
    };
    return all;
}

// A list record in the data-stream layout with the given version and count,
// and nothing after the count but the closing text.
QByteArray listRecord(const QString& tag, qint8 version, qint32 count)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The format version has to be set before the first write, and to the same value as in the
    // tests that compare bytes, as it governs how Qt encodes the values.
    stream.setVersion(DocumentStreams::version());
    // A QString is written as a 4-byte length and two bytes per character, the version takes one
    // byte and the count four. For "RyIntegralList", with 14 characters, the name ends after 4 +
    // 28 = 32 bytes, the version after 33 and the count after 37.
    stream << tag << version << count << QLatin1Char('/') + tag + QLatin1Char('/');
    return bytes;
}

// The same in the older archive layout.
QByteArray oldListRecord(const QString& tag, short version, int count, const QString& closing)
{
    // Here the version takes two bytes, not one. The closing text is a parameter, unlike in
    // listRecord(), so that a row can supply a wrong one.
    return oldText(tag.toUtf8()) + oldInt(version, 2) + oldInt(count, 4) + oldText(closing.toUtf8());
}

QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(RY_TEST_SOURCE_DIR "/data/") + name);
    // A file that cannot be opened yields a readable message instead of an empty array, so the
    // comparison in the test fails and prints the name of the file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("missing golden file ") + name.toUtf8();
    return file.readAll();
}

} // namespace

// Needed for the QDataStream::Status columns of the data tables, and it has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QDataStream::Status)

// The six overlay kinds and their lists as far as they exist: the lists'
// records of an empty list, their owning of both halves, copies, and the
// marked point's and ruler's own texts and hit tests.
class TestOverlayKinds : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void emptyListRecords_data();
    void emptyListRecords();
    void listRecordReaders_data();
    void listRecordReaders();
    void oldArchiveListReaders_data();
    void oldArchiveListReaders();
    void readingKeepsEarlierOverlays_data();
    void readingKeepsEarlierOverlays();
    void writingAListWithOverlaysFails_data();
    void writingAListWithOverlaysFails();
    void destroyingAListDestroysBothHalves_data();
    void destroyingAListDestroysBothHalves();

    void deepCopies();
    void markedPointTexts();
    void markedPointHitAndSelection_data();
    void markedPointHitAndSelection();
    void markedPointList();
    void rulerLength_data();
    void rulerLength();
    void rulerHitAndSelection_data();
    void rulerHitAndSelection();
    void integralsAndTheirList();
    void copiesOfTheOtherKinds();

private:
    // Not a slot on purpose: Qt Test runs private slots as tests, and this is a helper for the
    // data functions.
    void kindRows();
};

// Qt Test calls this after every test function and every data row. An overlay that a list failed
// to destroy therefore shows up at the row that leaked it, not at the end of the run.
void TestOverlayKinds::cleanup()
{
    QCOMPARE(RyTestOverlay::alive, 0);
}

// Makes one row per kind. Only the index travels in the row, since an int needs no metatype
// declaration while a ListKind would.
void TestOverlayKinds::kindRows()
{
    QTest::addColumn<int>("kindIndex");
    for (int i = 0; i < kinds().size(); ++i)
        QTest::newRow(qPrintable(kinds()[i].tag)) << i;
}

void TestOverlayKinds::emptyListRecords_data()
{
    kindRows();
}

// The record of an empty list is the golden file taken from its layout
// (class name, version, count 0, closing text), and it reads back.
void TestOverlayKinds::emptyListRecords()
{
    QFETCH(int, kindIndex);
    const ListKind& k = kinds()[kindIndex];
    // A failed QCOMPARE returns from the function at once; the unique_ptr then still frees the
    // list and the overlays in it.
    std::unique_ptr<RyGraphOverlayList> list(k.make());
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(DocumentStreams::version());
        k.write(stream, *list);
        QCOMPARE(stream.status(), QDataStream::Ok);
    }
    // The golden file pins the format to bytes stored on disk. The second comparison then proves
    // that listRecord() builds the same bytes, which the other tests rely on when they use it to
    // make input.
    QCOMPARE(bytes, golden(k.tag + QStringLiteral(".empty.v12")));
    QCOMPARE(bytes, listRecord(k.tag, k.version, 0));

    // The stream operator gives no result of its own, so the lambda returns a fixed true and the
    // outcome is judged by the stream's status and the number of bytes consumed.
    const Read read = readWith(bytes, [&](QDataStream& s) {
        k.read(s, *list);
        return true;
    });
    QCOMPARE(read.status, QDataStream::Ok);
    QCOMPARE(read.consumed, qint64(bytes.size()));
    QCOMPARE(list->count(), 0);
}

void TestOverlayKinds::listRecordReaders_data()
{
    QTest::addColumn<int>("kindIndex");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDataStream::Status>("status");
    // The expected stop position in bytes; -1 stands for the whole record, whatever its length.
    QTest::addColumn<qint64>("consumed");
    for (int i = 0; i < kinds().size(); ++i) {
        const ListKind& k = kinds()[i];
        // Cuts a record down to its name to get the name's length in bytes. The positions below
        // are then this size plus 1 for the version, or plus 5 for version and count.
        const QByteArray tagBytes = listRecord(k.tag, 0, 0).left(4 + 2 * k.tag.size());
        const QByteArray name = k.tag.toLatin1();
        // A list that checks the count against the remaining data jumps to the end when it
        // refuses, hence -1. Otherwise reading stops right behind the count.
        const qint64 refusedAt = k.readsRecords ? -1 : tagBytes.size() + 5;
        if (!k.readsObjects) {
            QTest::newRow(name + ": count 1 refused")
                << i << listRecord(k.tag, k.version, 1) << QDataStream::ReadCorruptData << refusedAt;
            QTest::newRow(name + ": count 7 refused")
                << i << listRecord(k.tag, k.version, 7) << QDataStream::ReadCorruptData << refusedAt;
        }
        // A negative count is not an error: the closing text is still read and the list ends up
        // empty, just as with a count of 0.
        QTest::newRow(name + ": count -3 read as empty")
            << i << listRecord(k.tag, k.version, -3) << QDataStream::Ok << qint64(-1);
        // A version above the current one is accepted, and the record is read to its end as usual.
        QTest::newRow(name + ": later version read")
            << i << listRecord(k.tag, 100, 0) << QDataStream::Ok << qint64(-1);
        // An older version ends the reading right after its byte without an error status. For a
        // list at version 2 the byte is 1, for a list at version 1 it is 0.
        QTest::newRow(name + ": version too old, nothing after it")
            << i << listRecord(k.tag, qint8(k.version - 1), 0) << QDataStream::Ok
            << qint64(tagBytes.size() + 1);
        QTest::newRow(name + ": negative version byte")
            << i << listRecord(k.tag, -1, 0) << QDataStream::Ok << qint64(tagBytes.size() + 1);
        // With a foreign class name nothing beyond the name is consumed: "RyOther" has 7
        // characters, so 4 bytes of length and 14 of text.
        QTest::newRow(name + ": another class, only its name")
            << i << listRecord(QStringLiteral("RyOther"), k.version, 0) << QDataStream::Ok << qint64(4 + 14);
        // Name, version and count are intact, and the closing text is missing. The reader meets
        // the end of the data there and must leave the list as it was.
        QTest::newRow(name + ": cut after the count")
            << i << listRecord(k.tag, k.version, 0).left(tagBytes.size() + 5) << QDataStream::ReadPastEnd
            << qint64(-1);
    }
}

void TestOverlayKinds::listRecordReaders()
{
    QFETCH(int, kindIndex);
    QFETCH(QByteArray, bytes);
    QFETCH(QDataStream::Status, status);
    QFETCH(qint64, consumed);
    const ListKind& k = kinds()[kindIndex];
    std::unique_ptr<RyGraphOverlayList> list(k.make());
    // One overlay sits in the list beforehand, so that the test can tell a list that was emptied
    // from one the reader did not touch.
    auto* earlier = new RyTestOverlay(4);
    list->push_back(earlier);
    const Read read = readWith(bytes, [&](QDataStream& s) {
        k.read(s, *list);
        return true;
    });
    QCOMPARE(read.status, status);
    QCOMPARE(read.consumed, consumed < 0 ? qint64(bytes.size()) : consumed);
    // Only a record read whole empties the active half.
    const bool readWhole = status == QDataStream::Ok && consumed < 0;
    QCOMPARE(list->count(), readWhole ? 0 : 1);
    QCOMPARE(list->deletedCount(), readWhole ? 1 : 0);
}

void TestOverlayKinds::oldArchiveListReaders_data()
{
    QTest::addColumn<int>("kindIndex");
    QTest::addColumn<bool>("v3");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QDataStream::Status>("status");
    // How many overlays remain active out of the one put in beforehand: 0 if the loader got as far
    // as emptying the list, 1 if it gave up earlier.
    QTest::addColumn<int>("active");
    for (int i = 0; i < kinds().size(); ++i) {
        const ListKind& k = kinds()[i];
        const QString closing = QLatin1Char('/') + k.tag + QLatin1Char('/');
        for (bool v3 : { false, true }) {
            // An empty std::function converts to false, so a list without the loader in question
            // gets no rows for it.
            if (!(v3 ? bool(k.loadAsV3) : bool(k.loadAsV4)))
                continue;
            const QByteArray name = k.tag.toLatin1() + (v3 ? " V3: " : " V4: ");
            QTest::newRow(name + "empty")
                << i << v3 << oldListRecord(k.tag, 1, 0, closing) << true << QDataStream::Ok << 0;
            // The loader reports failure here, yet the active half is already empty: the closing
            // text is compared after the earlier overlays were moved out. The stream itself has no
            // error, so the status stays Ok.
            QTest::newRow(name + "wrong closing text")
                << i << v3 << oldListRecord(k.tag, 1, 0, QStringLiteral("/x/")) << false << QDataStream::Ok
                << 0;
            if (!k.readsObjects)
                QTest::newRow(name + "count 1 refused") << i << v3 << oldListRecord(k.tag, 1, 1, closing)
                                                        << false << QDataStream::ReadCorruptData << 1;
            // A version or a class name that does not match is reported through the false result
            // alone; the status stays Ok and the list is left alone. A caller has to look at the
            // result, not just at the stream.
            QTest::newRow(name + "version 0")
                << i << v3 << oldListRecord(k.tag, 0, 0, closing) << false << QDataStream::Ok << 1;
            QTest::newRow(name + "another class")
                << i << v3 << oldListRecord(QStringLiteral("RyOther"), 1, 0, closing) << false
                << QDataStream::Ok << 1;
            QTest::newRow(name + "cut short")
                << i << v3 << oldListRecord(k.tag, 1, 0, closing).left(k.tag.size() + 4) << false
                << QDataStream::ReadPastEnd << 1;
        }
    }
}

void TestOverlayKinds::oldArchiveListReaders()
{
    QFETCH(int, kindIndex);
    QFETCH(bool, v3);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(QDataStream::Status, status);
    QFETCH(int, active);
    const ListKind& k = kinds()[kindIndex];
    std::unique_ptr<RyGraphOverlayList> list(k.make());
    list->push_back(new RyTestOverlay(4));
    const Read read
        = readWith(bytes, [&](QDataStream& s) { return v3 ? k.loadAsV3(s, *list) : k.loadAsV4(s, *list); });
    QCOMPARE(read.result, result);
    QCOMPARE(read.status, status);
    QCOMPARE(list->count(), active);
    // Whether loading succeeds or fails, the earlier overlay is in exactly one of the two halves
    // and is never dropped.
    QCOMPARE(list->count() + list->deletedCount(), 1);
}

void TestOverlayKinds::readingKeepsEarlierOverlays_data()
{
    kindRows();
}

// An undo record may still name an overlay the reader takes out of the
// active half: it stays the list's, in the deleted half.
void TestOverlayKinds::readingKeepsEarlierOverlays()
{
    QFETCH(int, kindIndex);
    const ListKind& k = kinds()[kindIndex];
    std::unique_ptr<RyGraphOverlayList> list(k.make());
    auto* active = new RyTestOverlay(0);
    auto* deleted = new RyTestOverlay(1);
    list->push_back(active);
    list->push_back(deleted);
    list->MovePtrToDeleted(deleted);
    readWith(listRecord(k.tag, k.version, 0), [&](QDataStream& s) {
        k.read(s, *list);
        return true;
    });
    QCOMPARE(list->count(), 0);
    // The order counts too: overlays taken out by the reader go behind those that were deleted
    // before.
    QCOMPARE(list->deletedHalf(), (QVector<RyGraphOverlay*> { deleted, active }));
}

void TestOverlayKinds::writingAListWithOverlaysFails_data()
{
    QTest::addColumn<int>("kindIndex");
    for (int i = 0; i < kinds().size(); ++i) {
        // Kinds whose lists write their overlays' records are left out, as the expected failure
        // does not apply to them.
        if (!kinds()[i].readsObjects)
            QTest::newRow(qPrintable(kinds()[i].tag)) << i;
    }
}

// A list that holds overlays it cannot write (every kind until its overlays
// have records of their own) is not written at all, so that no file is
// saved that cannot be read back.
void TestOverlayKinds::writingAListWithOverlaysFails()
{
    QFETCH(int, kindIndex);
    const ListKind& k = kinds()[kindIndex];
    std::unique_ptr<RyGraphOverlayList> list(k.make());
    list->push_back(new RyTestOverlay(0));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    k.write(stream, *list);
    QCOMPARE(stream.status(), QDataStream::WriteFailed);
    // The failure has to come before the first byte: a name or count already written would leave a
    // broken record behind.
    QVERIFY(bytes.isEmpty());

    // Only the deleted half holds overlays: they are not written.
    list->MovePtrToDeleted(list->at(0));
    QByteArray empty;
    QDataStream emptyStream(&empty, QIODevice::WriteOnly);
    emptyStream.setVersion(DocumentStreams::version());
    k.write(emptyStream, *list);
    QCOMPARE(emptyStream.status(), QDataStream::Ok);
    QCOMPARE(empty, listRecord(k.tag, k.version, 0));
}

void TestOverlayKinds::destroyingAListDestroysBothHalves_data()
{
    kindRows();
}

void TestOverlayKinds::destroyingAListDestroysBothHalves()
{
    QFETCH(int, kindIndex);
    std::unique_ptr<RyGraphOverlayList> list(kinds()[kindIndex].make());
    for (int i = 0; i < 4; ++i)
        list->push_back(new RyTestOverlay(i));
    list->MovePtrToDeleted(list->at(1));
    // Three overlays are active now, at positions 0 to 2, so the 3 is not a position but matches
    // the overlay made with 3. It leaves the active half yet stays alive, which the count of 4
    // below confirms.
    list->RemoveFn(3, false);
    QCOMPARE(list->count(), 2);
    QCOMPARE(RyTestOverlay::alive, 4);
    // Deletes through the base class pointer, and overlays from both halves must go with the list.
    list.reset();
    QCOMPARE(RyTestOverlay::alive, 0);
}

void TestOverlayKinds::deepCopies()
{
    RyMarkedPointList source;
    for (int i = 0; i < 3; ++i) {
        auto* point = new RyMarkedPoint;
        point->functionIndex = i;
        point->point = RyPoint(i, 2 * i);
        point->options.size = 10 + i;
        // Only the middle point is selected, so the comparison below sees both values of the flag.
        // A deep copy keeps it, unlike the assignments in copiesOfTheOtherKinds.
        point->selected = i == 1;
        source.push_back(point);
    }
    // Leaves points 0 and 1 active and point 2 deleted, so that both halves have something to
    // copy.
    source.MovePtrToDeleted(source.at(2));

    RyMarkedPointList copy;
    auto* earlier = new RyMarkedPoint;
    copy.push_back(earlier);
    copy.deepCopy(&source);
    QCOMPARE(copy.count(), 2);
    // One is the copy of the source's deleted point, the other is the point the copy held before.
    QCOMPARE(copy.deletedCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto* original = static_cast<RyMarkedPoint*>(source.at(i));
        const auto* copied = static_cast<RyMarkedPoint*>(copy.at(i));
        QVERIFY(copied != original);
        QCOMPARE(copied->functionIndex, original->functionIndex);
        QCOMPARE(copied->point, original->point);
        QCOMPARE(copied->options, original->options);
        QCOMPARE(copied->selected, original->selected);
    }
    QVERIFY(copy.deletedAt(0) != source.deletedAt(0));
    QCOMPARE(copy.deletedAt(0)->functionIndex, 2);
    // What the list held before stays its own, behind the copies.
    QCOMPARE(copy.deletedAt(1), earlier);
}

void TestOverlayKinds::markedPointTexts()
{
    RyMarkedPoint point;
    point.point = RyPoint(1.5707963267948966, 1);
    point.parameter = -0.125;
    // With a decimal comma the coordinates are separated by a semicolon, since a comma would be
    // ambiguous. The value is rounded to 8 decimals.
    QCOMPARE(point.PointString(),
        ryDecimalComma() ? QStringLiteral("( 1,57079633 ; 1 )") : QStringLiteral("( 1.57079633 , 1 )"));
    QCOMPARE(point.ParameterString(), ryLocalised(QStringLiteral("t = -0.125")));
    // A coordinate as small as 1e-9 is shown as 0, not in exponent form.
    point.point = RyPoint(-2, 1e-9);
    QCOMPARE(
        point.PointString(), ryDecimalComma() ? QStringLiteral("( -2 ; 0 )") : QStringLiteral("( -2 , 0 )"));
}

void TestOverlayKinds::markedPointHitAndSelection_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("close");
    // The screen point is (100.5, 50.25); the radius is the root of 10.
    QTest::newRow("on it") << QPoint(100, 50) << true;
    // The distance is measured from the unrounded point, so this is 2.5 across and 0.25 down: 6.25
    // + 0.0625 = 6.3125, below 10. One pixel further gives 12.25 + 0.0625 = 12.3125, which is
    // outside.
    QTest::newRow("3 pixels right") << QPoint(103, 50) << true;
    QTest::newRow("3.5 pixels away") << QPoint(104, 50) << false;
    // 2.5² + 1.75² = 6.25 + 3.0625 = 9.3125 is just within 10; the next row, with 12.25 + 3.0625 =
    // 15.3125, is not.
    QTest::newRow("diagonal 2.5, 1.75") << QPoint(98, 52) << true;
    QTest::newRow("diagonal 3.5, 1.75") << QPoint(97, 52) << false;
    QTest::newRow("far") << QPoint(0, 0) << false;
}

void TestOverlayKinds::markedPointHitAndSelection()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, close);
    RyMarkedPoint point;
    point.screenPoint = RyPoint(100.5, 50.25);
    RyAllFormatPoint at;
    at.pixelPosition = pointer;
    QCOMPARE(point.AmIClose(at, nullptr), close);

    // The rectangle holds the point truncated to (100, 50), edges included.
    QVERIFY(point.SelectRect(QRect(QPoint(90, 40), QPoint(100, 50))));
    QVERIFY(point.selected);
    // A miss clears the flag that the hit before it set, so each call to SelectRect decides the
    // selection anew.
    QVERIFY(!point.SelectRect(QRect(QPoint(101, 40), QPoint(120, 60))));
    QVERIFY(!point.selected);
    // This x is far beyond the range of an int, and converting it would be undefined in C++. Such
    // a point must count as outside even for a rectangle that spans about a thousand million
    // pixels to either side.
    point.screenPoint = RyPoint(1000000000001.2, 50);
    QVERIFY(!point.SelectRect(QRect(INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX)));
}

void TestOverlayKinds::markedPointList()
{
    RyMarkedPointList list;
    auto* point = new RyMarkedPoint;
    point->point = RyPoint(3, 4);
    list.push_back(point);
    // The start value (9, 9) differs from the stored point, so an index out of range, 1 or -1 in a
    // list of one, is seen to leave the argument unchanged.
    RyPoint found(9, 9);
    list.UpdatePoint(found, 1);
    QCOMPARE(found, RyPoint(9, 9));
    list.UpdatePoint(found, -1);
    QCOMPARE(found, RyPoint(9, 9));
    list.UpdatePoint(found, 0);
    QCOMPARE(found, RyPoint(3, 4));

    QVERIFY(!list.moved);
    list.MoveBy(0, 1, 0, 0);
    QVERIFY(list.moved);
    // Regenerating the points clears the moved flag, and it must cope with null arguments when the
    // list holds a point.
    list.RegeneratePoints(nullptr, nullptr);
    QVERIFY(!list.moved);
    list.MoveTo(5, RyAllFormatPoint(), RyAllFormatPoint(), 1);
    QVERIFY(list.moved);
}

void TestOverlayKinds::rulerLength_data()
{
    QTest::addColumn<RyPoint>("start");
    QTest::addColumn<RyPoint>("finish");
    QTest::addColumn<int>("startFunction");
    QTest::addColumn<int>("finishFunction");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("length");
    QTest::newRow("3 4 5") << RyPoint(0, 0) << RyPoint(3, 4) << -1 << -1 << false << QStringLiteral("5");
    QTest::newRow("3 places") << RyPoint(0, 0) << RyPoint(1, 1) << -1 << -1 << false
                              << QStringLiteral("1.414");
    QTest::newRow("exact, both attached")
        << RyPoint(0, 0) << RyPoint(1, 1) << 0 << 1 << true << QStringLiteral("sr(2)");
    // The root form needs both ends attached to a function. With -1 at either end the length falls
    // back to 3 decimals, even if the exact form is asked for.
    QTest::newRow("exact, one end free")
        << RyPoint(0, 0) << RyPoint(1, 1) << 0 << -1 << true << QStringLiteral("1.414");
    // The ends are 0.0005 apart, which is within 0.001 and gives a plain 0.
    QTest::newRow("at most 0.001") << RyPoint(2, 2) << RyPoint(2.0005, 2) << -1 << -1 << false
                                   << QStringLiteral("0");
}

void TestOverlayKinds::rulerLength()
{
    QFETCH(RyPoint, start);
    QFETCH(RyPoint, finish);
    QFETCH(int, startFunction);
    QFETCH(int, finishFunction);
    QFETCH(bool, exact);
    QFETCH(QString, length);
    auto* ruler = new RyGraphRuler;
    ruler->startPoint = start;
    ruler->finishPoint = finish;
    ruler->functionIndex = startFunction;
    ruler->finishFunction = finishFunction;
    QCOMPARE(ruler->length(exact), ryLocalised(length));

    RyGraphRulerList list;
    // From here on the list owns the ruler, so the test must not delete it.
    list.push_back(ruler);
    QCOMPARE(list.getLength(0, exact), ryLocalised(length));
    QCOMPARE(list.getLength(1, exact), QString());
    QCOMPARE(list.getLength(-1, exact), QString());
}

void TestOverlayKinds::rulerHitAndSelection_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("close");
    // The ruler runs from (10, 10) to (110, 10).
    QTest::newRow("on the line") << QPoint(60, 10) << true;
    QTest::newRow("4 pixels off") << QPoint(60, 14) << true;
    QTest::newRow("5 pixels off") << QPoint(60, 15) << false;
    // This pointer lies on the ruler's extension, 5 pixels before its start: the ends bound the
    // hit area, not just the distance from the line.
    QTest::newRow("beyond the start") << QPoint(5, 10) << false;
    QTest::newRow("at the finish") << QPoint(110, 12) << true;
}

void TestOverlayKinds::rulerHitAndSelection()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, close);
    RyGraphRuler ruler;
    ruler.startScreenPoint = RyPoint(10, 10);
    ruler.finishScreenPoint = RyPoint(110, 10);
    RyAllFormatPoint at;
    at.pixelPosition = pointer;
    QCOMPARE(ruler.AmIClose(at, nullptr), close);

    // A ruler of length 0 is never hit.
    RyGraphRuler point;
    point.startScreenPoint = point.finishScreenPoint = RyPoint(60, 10);
    at.pixelPosition = QPoint(60, 10);
    QVERIFY(!point.AmIClose(at, nullptr));

    // Both ends must lie in the rectangle. Moving its left edge from 10 to 11 loses the start, and
    // the ruler is deselected although the finish is still inside.
    QVERIFY(ruler.SelectRect(QRect(QPoint(10, 0), QPoint(110, 20))));
    QVERIFY(!ruler.SelectRect(QRect(QPoint(11, 0), QPoint(110, 20))));
    QVERIFY(!ruler.selected);
}

void TestOverlayKinds::integralsAndTheirList()
{
    RyIntegralFunction integral;
    QCOMPARE(integral.functionIndex, -1);
    // A new integral has -2 here, but Clear() sets -1, so a cleared integral is not equal to a new
    // one in this field.
    QCOMPARE(integral.secondIndex, -2);
    integral.functionIndex = 2;
    integral.secondIndex = 3;
    integral.betweenFunctions = true;
    integral.valid = true;
    integral.Clear();
    QCOMPARE(integral.functionIndex, -1);
    QCOMPARE(integral.secondIndex, -1);
    QVERIFY(!integral.betweenFunctions);
    QVERIFY(!integral.valid);

    RyIntegralList list;
    RyAllFormatPoint pointer;
    QCOMPARE(list.At3DPoint(pointer, nullptr), -1);
    auto* first = new RyIntegralFunction;
    first->functionIndex = 0;
    first->secondIndex = 1;
    first->betweenFunctions = true;
    list.push_back(first);
    QCOMPARE(list.At3DPoint(pointer, nullptr), -1);
    QVERIFY(!list.need3D());
    // The positions just outside a list of one give empty texts and false. Position 0 gives "0"
    // for the value, so an empty text marks a missing integral and not a zero one.
    for (int i : { -1, 1 }) {
        QCOMPARE(list.Getintegral(i, nullptr), QString());
        QCOMPARE(list.getRotatedString(i), QString());
        QVERIFY(!list.GetAreaDifferent(i));
    }
    QCOMPARE(list.Getintegral(0, nullptr), QStringLiteral("0"));
    QCOMPARE(list.getRotatedString(0), QString());

    RyIntegralList copy;
    copy.deepCopy(&list);
    const auto* copied = static_cast<RyIntegralFunction*>(copy.at(0));
    QCOMPARE(copied->functionIndex, 0);
    QCOMPARE(copied->secondIndex, 1);
    QVERIFY(copied->betweenFunctions);
}

void TestOverlayKinds::copiesOfTheOtherKinds()
{
    RyDerivativeList tangents;
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 4;
    tangents.push_back(tangent);
    RyDerivativeList tangentCopy;
    tangentCopy.deepCopy(&tangents);
    QCOMPARE(tangentCopy.at(0)->functionIndex, 4);
    QVERIFY(tangentCopy.at(0) != tangent);

    RyTableOfValuesList tables;
    auto* table = new RyTableOfValues;
    table->functionIndex = 5;
    tables.push_back(table);
    // The only table is in the deleted half, so the copy must have it there as well and show no
    // active table.
    tables.MovePtrToDeleted(table);
    RyTableOfValuesList tableCopy;
    tableCopy.deepCopy(&tables);
    QCOMPARE(tableCopy.count(), 0);
    QCOMPARE(tableCopy.deletedAt(0)->functionIndex, 5);
    QRect rect(0, 0, 300, 200);
    // Without an active table there is nothing to make room for: the result is false and the
    // rectangle keeps its size.
    QVERIFY(!tableCopy.AdjustDrawWindow(rect, 1));
    QCOMPARE(rect, QRect(0, 0, 300, 200));

    // Rulers and arc lengths copy by assignment (undo snapshots): not the
    // selected flag.
    RyGraphRuler ruler;
    ruler.functionIndex = 1;
    ruler.finishFunction = 2;
    ruler.options.arrowSize = 9;
    ruler.selected = true;
    ruler.valid = true;
    // Constructed first and assigned afterwards, as an initialisation in one step would run the
    // copy constructor instead of the assignment under test.
    RyGraphRuler rulerCopy;
    rulerCopy = ruler;
    QCOMPARE(rulerCopy.finishFunction, 2);
    QCOMPARE(rulerCopy.options, ruler.options);
    QVERIFY(rulerCopy.valid);
    QVERIFY(!rulerCopy.selected);

    RyArcLength arc;
    arc.functionIndex = 3;
    arc.startPoint = RyPoint(1, 2);
    arc.options.arrowStyle = 2;
    arc.arcLength = 7;
    arc.selected = true;
    RyArcLength arcCopy;
    arcCopy = arc;
    QCOMPARE(arcCopy.functionIndex, 3);
    QCOMPARE(arcCopy.startPoint, RyPoint(1, 2));
    QCOMPARE(arcCopy.options, arc.options);
    // The computed length does not come along with the assignment, while the index, the start
    // point and the options do.
    QCOMPARE(arcCopy.arcLength, 0.0);
    QVERIFY(!arcCopy.selected);
}

// Supplies main(). The include after it brings in the moc code, which a class with Q_OBJECT needs
// when it is defined in a source file, and it has to follow the class definition.
QTEST_MAIN(TestOverlayKinds)
#include "tst_overlaykinds.moc"
