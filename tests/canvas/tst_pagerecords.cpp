/*
 * Checks how a graph page and a collection of pages are written to a binary stream and read back.
 * The tests build pages, turn them into bytes, sometimes patch or cut those bytes, then read them
 * into other objects and compare fields, stream status and bytes. Some rebuild the expected bytes
 * independently, so a writer and reader that drift together are still caught. Reading depends on
 * the globals LoadingVersion and FileFromQT, which are set again before each test.
 */
#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "canvas/ListRecords.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/LoadingGeneration.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyMarkedPoint.h"

#include "GraphPageSupport.h"
#include "RyTestSupport.h"
#include "overlays/DocumentStreams.h"
#include "plot/OptionRecordSamples.h"

#include <QtTest>

#include <memory>

using DocumentStreams::bytesOf;
using DocumentStreams::readFrom;

namespace
{

// Pages that are written and pages that are read start from the same arguments, so a difference
// after a read comes from the record. The unique_ptr frees the page even when a failed QCOMPARE
// leaves the test early.
std::unique_ptr<RyGraphWidget> documentPage()
{
    return std::make_unique<RyGraphWidget>(nullptr, true, true, 1.0);
}

QByteArray pageBytes(const RyGraphWidget& page)
{
    return bytesOf([&](QDataStream& stream) { stream << page; });
}

QByteArray collectionBytes(const RyGraphCollection& collection)
{
    return bytesOf([&](QDataStream& stream) { stream << collection; });
}

// The page record laid out field by field from the record's table, each
// embedded record in its own stream form.
QByteArray pageLayout(RyGraphWidget& page, int storedFunctions)
{
    // The record is built in two halves because the constants write themselves to a QDataStream
    // through saveTo, between the annotation and rectangle fields and the rulers.
    RecordBytes b;
    b << QStringLiteral("RyGraphWidget") << qint8(6) << page.showAllDerivatives() << qint32(storedFunctions);
    // Takes only the leading storedFunctions entries, since functions() can also hold relations
    // that are not part of the record.
    for (int i = 0; i < storedFunctions; ++i)
        b << page.functions().at(i);
    b << page.graphOptions() << page.tangents() << page.integrals() << page.markedPoints()
      << page.tablesOfValues() << *page.annotations() << page.windowRect() << page.referenceRect();
    QByteArray bytes = b.bytes();
    bytes += bytesOf([&](QDataStream& stream) { page.constants()->saveTo(stream); });
    RecordBytes tail;
    tail << page.rulers() << page.arcLengths() << QStringLiteral("/RyGraphWidget/");
    return bytes + tail.bytes();
}

// The texts of the stored constants a, b, c, d and m.
QStringList constantTexts(const RyConstantSet& set)
{
    QStringList texts;
    // Indexes 0 to 4 follow the order a, b, c, d, m, so constant(4) elsewhere is m. The bar keeps
    // value "1" with step "23" distinct from "12" with "3".
    for (int i = 0; i < 5; ++i)
        texts << set.constant(i)->valueText() + QLatin1Char('|') + set.constant(i)->deltaText();
    return texts;
}

} // namespace

// QtTest runs the private slots in the order declared and pairs each test with the slot of the
// same name ending in _data. The class lives in a .cpp file, so the moc output must be included at
// its end.
class TestPageRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void golden();
    void pageRoundTrip();
    void boundaryRelationsAreNotStored();
    void versionFivePageHasNoRulers();
    void foreignPageTagRefusesTheStream();
    void collectionSelection_data();
    void collectionSelection();
    void damagedCollectionIsEmptied();
    void olderGenerationWithoutGraph();
    void unreadableLimitsOpenWithTheirScale_data();
    void unreadableLimitsOpenWithTheirScale();
    void contentRecordLeavesOutHowThePageIsShown_data();
    void contentRecordLeavesOutHowThePageIsShown();
};

// Runs once before the tests. If the settings cannot be set up, QVERIFY returns before clear(), so
// nothing is wiped, and QtTest then skips the tests.
void TestPageRecords::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    QSettings().clear();
}

// As after the collection tag of a current document.
void TestPageRecords::init()
{
    LoadingVersion = 5;
    FileFromQT = true;
}

// A collection of one default page with one entry, as a new document with
// an empty settings store writes it.
void TestPageRecords::golden()
{
    RyGraphCollection collection;
    auto page = documentPage();
    addEntries(*page, { QStringLiteral("y=x^2") });
    RecordBytes head;
    // After the tag come one byte and the 32-bit page count, here 1. The tail holds the selected
    // index, 0 for the only page, and the closing tag.
    head << QStringLiteral("RyGraphCollection") << qint8(1) << qint32(1);
    RecordBytes tail;
    tail << qint32(0) << QStringLiteral("/RyGraphCollection/");
    // The layout must be taken before release(), which leaves the pointer null.
    const QByteArray layout = head.bytes() + pageLayout(*page, 1) + tail.bytes();
    collection.addGraphic(page.release());

    const QByteArray golden = goldenBytes(QStringLiteral("RyGraphCollection.v12"), layout);
    // Checking the golden bytes against the hand-built layout first tells a changed layout or
    // golden file apart from a changed writer, which the next comparison catches.
    QCOMPARE(golden, layout);
    QCOMPARE(collectionBytes(collection), golden);
    collection.deleteAll();
}

// Values are moved away from those of a new page before writing, so a field the reader skipped
// shows up as a difference.
void TestPageRecords::pageRoundTrip()
{
    auto page = documentPage();
    addEntries(*page, { QStringLiteral("y=sin(x)"), QStringLiteral("y=a*x+b"), QStringLiteral("x^2+y^2=4") });
    page->setShowAllDerivatives(true);
    page->graphOptions().mode3D = true;
    // A view some layout fitted, which the read page keeps.
    page->graphOptions().spaceOptions.screenScale = RyPoint(12.5, 9.75);
    page->graphOptions().spaceOptions.centre = RyPoint(320, 240);
    // Flipped rather than set, so it differs from a new page whatever the default is.
    page->graphOptions().JoinDomainJumps = !page->graphOptions().JoinDomainJumps;
    page->setWindowRect(QRect(10, 20, 800, 600));
    page->setReferenceRect(QRect(0, 0, 640, 480));
    page->constants()->constant(0)->adjustValue(QStringLiteral("3/4"));
    page->constants()->constant(4)->setDeltaText(QStringLiteral("0.25"));
    page->AddMarkedPoint(new RyMarkedPoint);
    const QByteArray bytes = pageBytes(*page);

    auto read = documentPage();
    const auto reading = readFrom(bytes, [&](QDataStream& stream) { stream >> *read; });
    QCOMPARE(reading.status, QDataStream::Ok);
    // The reader must stop exactly at the end of the record. In a collection the next page follows
    // at once, and one byte too many or too few would shift everything after it.
    QCOMPARE(reading.consumed, qint64(bytes.size()));
    QCOMPARE(read->showAllDerivatives(), true);
    QCOMPARE(read->functions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read->functions().at(i).options.Entered, page->functions().at(i).options.Entered);
        QCOMPARE(read->functions().at(i).options.Pen, page->functions().at(i).options.Pen);
        // Compares pointers: the functions read must refer to the constants of the page that now
        // holds them, not to another set.
        QCOMPARE(read->functions().at(i).options.constantSet, read->constants());
    }
    QVERIFY(read->graphOptions().mode3D);
    QVERIFY(read->graphOptions() == page->graphOptions());
    QCOMPARE(read->windowRect(), QRect(10, 20, 800, 600));
    QCOMPARE(read->referenceRect(), QRect(0, 0, 640, 480));
    QCOMPARE(constantTexts(*read->constants()), constantTexts(*page->constants()));
    QCOMPARE(read->markedPoints().count(), 1);
    // A read page reports all four kinds of change, so whatever depends on them is brought up to
    // date.
    QVERIFY(read->editedChange() && read->displayChange() && read->layoutChange() && read->generalChange());
    // The page no longer counts as awaiting its first layout, in keeping with the stored scale and
    // centre it has to retain.
    QVERIFY(!read->space().firstLayout);
    // The record is stable: what was read writes the same bytes.
    QCOMPARE(pageBytes(*read), bytes);
}

void TestPageRecords::boundaryRelationsAreNotStored()
{
    auto page = documentPage();
    addEntries(*page, { QStringLiteral("y<x"), QStringLiteral("y>x^2-3") });
    paintedPage(*page, 400, 300);
    // Two entries were typed, yet the painted page holds six functions. Only two count as stored,
    // and the record must carry just those.
    QCOMPARE(page->functions().size(), 6);
    QCOMPARE(page->StoredFunctionCount(), 2);

    auto read = documentPage();
    const QByteArray bytes = pageBytes(*page);
    QCOMPARE(readFrom(bytes, [&](QDataStream& stream) { stream >> *read; }).status, QDataStream::Ok);
    QCOMPARE(read->functions().size(), 2);
    // The second function read is the second typed entry, so no boundary relation took its place
    // in the record.
    QCOMPARE(read->functions().at(1).options.Entered, QStringLiteral("y>x^2-3"));
}

// Version 5 wrote no rulers and arc lengths: the page keeps its own.
void TestPageRecords::versionFivePageHasNoRulers()
{
    auto page = documentPage();
    addEntries(*page, { QStringLiteral("y=x") });
    QByteArray bytes = pageBytes(*page);
    // The two lists are written on their own to learn how many bytes they take at the end of the
    // record, just before the closing tag.
    const QByteArray lists
        = bytesOf([&](QDataStream& stream) { stream << page->rulers() << page->arcLengths(); });
    const QByteArray closing
        = bytesOf([](QDataStream& stream) { stream << QStringLiteral("/RyGraphWidget/"); });
    // Confirms that the tail really is lists plus closing tag before it is cut by length;
    // otherwise the chop would remove other fields.
    QVERIFY(bytes.endsWith(lists + closing));
    bytes.chop(lists.size() + closing.size());
    bytes += closing;
    // QDataStream writes a QString as a 4-byte length and two bytes per character. The 13
    // characters of the tag take 26 bytes, so the version byte is at 4 + 26 = 30.
    const int versionAt = 4 + 2 * QStringLiteral("RyGraphWidget").size();
    QCOMPARE(bytes.at(versionAt), char(6));
    bytes[versionAt] = char(5);

    auto read = documentPage();
    // The page that was written has no ruler and this one has one. A count of 1 after the read
    // shows that the list was left alone, not cleared.
    read->AddRuler(new RyGraphRuler);
    const auto reading = readFrom(bytes, [&](QDataStream& stream) { stream >> *read; });
    QCOMPARE(reading.status, QDataStream::Ok);
    QCOMPARE(reading.consumed, qint64(bytes.size()));
    QCOMPARE(read->functions().size(), 1);
    QCOMPARE(read->rulers().count(), 1);
}

// The string and version byte are well formed, so only the tag can be refused. QDataStream keeps
// its first error, so ReadCorruptData also shows that the reader stopped before running past the
// end.
void TestPageRecords::foreignPageTagRefusesTheStream()
{
    auto page = documentPage();
    const QByteArray bytes
        = bytesOf([](QDataStream& stream) { stream << QStringLiteral("RyOther") << qint8(6); });
    const auto reading = readFrom(bytes, [&](QDataStream& stream) { stream >> *page; });
    QCOMPARE(reading.status, QDataStream::ReadCorruptData);
    QVERIFY(page->editedChange());
}

void TestPageRecords::collectionSelection_data()
{
    // "stored" is the index patched into the bytes and "selected" the one expected after reading.
    // With three pages the valid indexes are 0 to 2, so 7 turns into -1, no selection.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("selected");
    QTest::newRow("third page") << 2 << 2;
    QTest::newRow("first page") << 0 << 0;
    QTest::newRow("none") << -1 << -1;
    QTest::newRow("beyond the pages") << 7 << -1;
}

void TestPageRecords::collectionSelection()
{
    QFETCH(int, stored);
    QFETCH(int, selected);
    RyGraphCollection written;
    for (const QString& entry : { QStringLiteral("y=x"), QStringLiteral("y=2x"), QStringLiteral("y=3x") }) {
        auto page = documentPage();
        addEntries(*page, { entry });
        written.addGraphic(page.release());
    }
    // The index is patched into finished bytes, so values that point at no page can be tried too.
    QByteArray bytes = collectionBytes(written);
    written.deleteAll();
    // The selected index is the 32-bit number before the closing tag.
    const QByteArray closing
        = bytesOf([](QDataStream& stream) { stream << QStringLiteral("/RyGraphCollection/"); });
    const QByteArray index = bytesOf([&](QDataStream& stream) { stream << qint32(stored); });
    // Four bytes replace four, so nothing else in the record moves.
    bytes.replace(bytes.size() - closing.size() - 4, 4, index);

    // Deliberately wrong values: finding 5 and true afterwards proves that reading the collection
    // sets them itself.
    LoadingVersion = 0;
    FileFromQT = false;
    RyGraphCollection read;
    auto old = documentPage();
    // The collection already holds a page. Ending with three pages rather than four shows that
    // reading replaces the old contents.
    read.addGraphic(old.release());
    const auto reading = readFrom(bytes, [&](QDataStream& stream) { stream >> read; });
    QCOMPARE(reading.status, QDataStream::Ok);
    QCOMPARE(read.pages().size(), 3);
    QCOMPARE(read.selectedIndex(), selected);
    const auto* third = qobject_cast<RyGraphWidget*>(read.pages().at(2));
    QCOMPARE(third->functions().at(0).options.Entered, QStringLiteral("y=3x"));
    QCOMPARE(LoadingVersion, 5);
    QCOMPARE(FileFromQT, true);
    read.deleteAll();
}

// A record cut anywhere or with a count beyond its data keeps no page and
// leaves the stream failed.
void TestPageRecords::damagedCollectionIsEmptied()
{
    RyGraphCollection written;
    for (int i = 0; i < 2; ++i) {
        auto page = documentPage();
        addEntries(*page, { QStringLiteral("y=x") });
        written.addGraphic(page.release());
    }
    const QByteArray bytes = collectionBytes(written);
    written.deleteAll();
    // The count follows the tag and one byte: 4 + 2 * 17 + 1 = 39.
    const int countAt = 4 + 2 * QStringLiteral("RyGraphCollection").size() + 1;
    QByteArray hugeCount = bytes;
    hugeCount.replace(countAt, 4, QByteArray::fromHex("7fffffff"));
    // The first cut falls inside the closing tag, when both pages are already complete, and they
    // must still be dropped. The last case claims 2147483647 pages with data for two.
    for (const QByteArray& damaged :
        { bytes.left(bytes.size() - 3), bytes.left(bytes.size() / 2), hugeCount }) {
        RyGraphCollection read;
        const auto reading = readFrom(damaged, [&](QDataStream& stream) { stream >> read; });
        QVERIFY(reading.status != QDataStream::Ok);
        QCOMPARE(read.pages().size(), 0);
        QCOMPARE(read.selectedIndex(), -1);
    }
}

// The bytes start with no collection tag. Taken as a string length, the first four would mean
// about 1.85 billion bytes, while only 26 are there.
void TestPageRecords::olderGenerationWithoutGraph()
{
    RyGraphCollection read;
    const QByteArray bytes("not a document of any kind");
    const auto reading = readFrom(bytes, [&](QDataStream& stream) { stream >> read; });
    QVERIFY(reading.status != QDataStream::Ok);
    QCOMPARE(read.pages().size(), 0);
}

// A page stored with axis limits it cannot read, or with a range typed
// backwards, opens with the factory limits in their place and draws its
// whole scale, at any size.
void TestPageRecords::unreadableLimitsOpenWithTheirScale_data()
{
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::newRow("unreadable minimum") << "\u221A(x)"
                                        << "10";
    QTest::newRow("backwards range") << "5"
                                     << "-5";
    // The two texts differ but both amount to 2, so the range has to be judged by value, not by
    // comparing strings.
    QTest::newRow("empty range") << "sqrt(4)"
                                 << "2";
}

void TestPageRecords::unreadableLimitsOpenWithTheirScale()
{
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    auto page = documentPage();
    addEntries(*page, { QStringLiteral("y=x^2") });
    RyOptionPlane5& stored = page->graphOptions().planeOptions;
    stored.xAxisOptions.Min = xMin;
    stored.xAxisOptions.Max = xMax;
    // On the y axis only the maximum is unreadable. It is replaced by 10 while the valid minimum
    // -2 stays, so one bad bound does not reset its partner.
    stored.yAxisOptions.Max = QStringLiteral("abc");
    stored.yAxisOptions.Min = QStringLiteral("-2");
    const QByteArray bytes = pageBytes(*page);

    auto read = documentPage();
    QCOMPARE(readFrom(bytes, [&](QDataStream& stream) { stream >> *read; }).status, QDataStream::Ok);
    // The limits are checked before any painting, so it is the read that puts them right.
    const RyOptionPlane5& plane = read->graphOptions().planeOptions;
    QCOMPARE(plane.xAxisOptions.Min, QStringLiteral("-10"));
    QCOMPARE(plane.xAxisOptions.Max, QStringLiteral("10"));
    QCOMPARE(plane.yAxisOptions.Max, QStringLiteral("10"));
    QCOMPARE(plane.yAxisOptions.Min, QStringLiteral("-2"));
    // Painting the same page twice also shows that the margin is worked out afresh and does not
    // grow. For x, -10 to 10 spans 20, and a sixteenth is 1.25.
    for (const QSize size : { QSize(500, 400), QSize(900, 700) }) {
        paintedPage(*read, size.width(), size.height());
        // Each range and a sixteenth of it on each side for the arrows.
        QCOMPARE(read->plane().xAxis->min, -11.25);
        QCOMPARE(read->plane().xAxis->max, 11.25);
        // From -2 to 10 the span is 12 and a sixteenth is 0.75, giving -2.75 and 10.75.
        QCOMPARE(read->plane().yAxis->min, -2.75);
        QCOMPARE(read->plane().yAxis->max, 10.75);
    }
}

// Supplies main() with the application object that widgets need before any page is built.
QTEST_MAIN(TestPageRecords)
// The content record tells every change of what the page holds, and leaves
// out what only shows the page: which annotations are chosen, the window's
// rectangle and the layout's, which constants the drawing found in use. The
// stored record keeps them all.
void TestPageRecords::contentRecordLeavesOutHowThePageIsShown_data()
{
    // "change" is a key matched by the if chain in the test. Its last branch takes any key not
    // named before, so a new row needs a branch of its own.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("contentChanges");
    QTest::newRow("annotation selected") << "select annotation" << false;
    QTest::newRow("marked point selected") << "select point" << false;
    QTest::newRow("window rectangle") << "window" << false;
    QTest::newRow("reference rectangle") << "layout" << false;
    QTest::newRow("constant found unused") << "inactive" << false;
    QTest::newRow("annotation moved") << "move annotation" << true;
    QTest::newRow("entry typed") << "entry" << true;
    // The bound becomes "10.0", the same number as the factory "10". It still counts as a change,
    // because the record goes by the text.
    QTest::newRow("axis bound") << "axis" << true;
    QTest::newRow("constant value") << "constant" << true;
    QTest::newRow("marked point added") << "point" << true;
}

void TestPageRecords::contentRecordLeavesOutHowThePageIsShown()
{
    QFETCH(QString, change);
    QFETCH(bool, contentChanges);
    auto page = documentPage();
    addEntries(*page, { QStringLiteral("y=a*x") });
    auto* annotation = new RyAnnotation(&page->annotationOptions());
    annotation->setFromPlainText(QStringLiteral("vertex"));
    page->annotations()->push_back(annotation);
    page->AddMarkedPoint(new RyMarkedPoint);
    page->setWindowRect(QRect(10, 20, 800, 600));
    page->setReferenceRect(QRect(0, 0, 640, 480));
    const QByteArray content = page->contentRecord();
    const QByteArray stored = pageBytes(*page);
    // Taking the record again, after the page was also written, must give the same bytes. Only
    // then can a later difference be put down to the change made below.
    QCOMPARE(page->contentRecord(), content);

    if (change == "select annotation")
        page->annotations()->SetSelect(0, true);
    else if (change == "select point")
        page->markedPoints().SetSelect(0, true);
    else if (change == "window")
        page->setWindowRect(QRect(10, 20, 900, 700));
    else if (change == "layout")
        page->setReferenceRect(QRect(0, 0, 700, 500));
    else if (change == "inactive")
        page->constants()->constant(0)->setActive(!page->constants()->constant(0)->active());
    else if (change == "move annotation")
        annotation->Offset = RyVector(annotation->Offset.dx + 5, annotation->Offset.dy);
    else if (change == "entry")
        addEntries(*page, { QStringLiteral("y=2") });
    else if (change == "axis")
        page->graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("10.0");
    else if (change == "constant")
        page->constants()->constant(0)->adjustValue(QStringLiteral("2"));
    else
        page->AddMarkedPoint(new RyMarkedPoint);
    // Compares the outcome with the expected flag, so a row fails both when a content change goes
    // unnoticed and when a display change leaks into the record.
    QCOMPARE(page->contentRecord() != content, contentChanges);
    // The marked points keep no selection in the record at all.
    if (change != "select point")
        QVERIFY(pageBytes(*page) != stored);
}

#include "tst_pagerecords.moc"
