/*
 * Drives real main windows through save, load, merge, close and the recent-file list, and checks
 * the result both in memory and in the bytes on disk. A test builds its window with
 * startedWindow() or threePageWindow(), which route message boxes and file dialogs to hooks; the
 * hooks record what was asked and take their replies from queues the test fills beforehand. The
 * small byte helpers write documents by hand, so that headers can be altered, cut or fuzzed and
 * then read back through the window. Queues, records and the temporary folder are renewed before
 * each test, while the program settings and the globals LoadingVersion and FileFromQT are shared
 * by the whole process.
 */
#include "RyTestSupport.h"
#include "WriteFaults.h"
#include "canvas/GraphPageSupport.h"
#include "canvas/OldGraphOptionBytes.h"
#include "function/OldFunctionBytes.h"
#include "plot/OptionRecordSamples.h"

#include "app/RyGraph5.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyGraphicBase.h"
#include "core/LoadingGeneration.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <sys/resource.h>

#include <memory>

namespace
{

// One message the window asked or told, as the hook in answer() saw it. The offered buttons are
// not kept, so a test can check icon, title and text but not the choice of answers.
struct Message {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// One request for a file name. Tests tell Open from Save by the caption and by the save flag the
// window passed to the hook.
struct FileQuestion {
    QString caption;
    QString filter;
    bool save;
};

// A page of no graph kind: the document record cannot hold it.
class ForeignPage : public RyGraphicBase
{
public:
    // The empty bodies just make the class concrete. failingSaveKeepsDocumentAndFile() needs a
    // page that exists in the document, not one that shows anything.
    void drawThumb(QPainter*, QColor, int, int, int, int) override { }
    void paint(QPainter*, QRect) override { }
    void selectAll() override { }
};

// The process's peak resident memory so far.
long peakKilobytes()
{
    rusage usage {};
    // The figure is a high-water mark that does not fall when memory is freed. The difference
    // between two calls therefore shows only growth beyond the earlier peak. Linux reports it in
    // kilobytes.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened gives an empty array, the same as an empty file.
    // saveQuestionOfClose() relies on this when it searches a file that was not written.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    // WriteOnly truncates, so a test can reuse one name for copy after copy without old bytes
    // remaining behind a shorter one. A partial write counts as failure because the written count
    // is compared with the full size.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The header a document starts with.
QByteArray headerBytes(int product, const QString& associated)
{
    // The field order is the file format: a four-byte mark, then one byte each for major version,
    // minor version, build and product, then the text. With the big-endian mark the file starts 00
    // 00 00 04 06 02 02, so the major version sits at offset 4, which laterMajorVersionIsRefused()
    // overwrites.
    RecordBytes header;
    header << qint32(4) << qint8(6) << qint8(2) << qint8(2) << qint8(product) << associated;
    return header.bytes();
}

QByteArray collectionBytes(const RyGraphicCollection* document)
{
    RecordBytes bytes;
    // The cast result is dereferenced unchecked, so the document passed in must really be a
    // RyGraphCollection.
    bytes << *qobject_cast<const RyGraphCollection*>(document);
    return bytes.bytes();
}

// The number of pages a saved document holds, -1 when it cannot be read.
int storedPageCount(const QString& path)
{
    // Reads the file without a main window, so that checking what was stored cannot change the
    // window under test, its current file or the recent files.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QDataStream stream(&file);
    // The encoding of Qt types depends on the stream version, so it is fixed here to the one the
    // hand-written fuzz header also uses.
    stream.setVersion(QDataStream::Qt_4_6);
    qint32 mark = 0;
    qint8 version[4] = {};
    QString associated;
    // The header values are read only to move the stream to the collection; a wrong mark or
    // version is not noticed here.
    stream >> mark >> version[0] >> version[1] >> version[2] >> version[3] >> associated;
    RyGraphCollection collection;
    stream >> collection;
    // The status is tested after the collection and before the window blocks, which are not read.
    // The count has to be taken before deleteAll() empties the collection.
    const int count = stream.status() == QDataStream::Ok ? collection.pages().size() : -1;
    collection.deleteAll();
    return count;
}

// A text as documents store it, UTF-16 big-endian.
QByteArray utf16(const char* text)
{
    // mid(4) drops the 32-bit length that precedes a stored string, leaving the bare characters,
    // which can then be searched for inside a whole file. "y=2x" becomes the eight bytes 00 79 00
    // 3d 00 32 00 78.
    RecordBytes bytes;
    bytes << QString::fromLatin1(text);
    return bytes.bytes().mid(4);
}

QStringList enteredTexts(const RyGraphWidget* page)
{
    QStringList texts;
    // The loop is bounded by the stored count rather than by the length of the function list. The
    // first page of threePageWindow() shows the difference: painting lets boundary relations join
    // its entries, yet the round trip expects exactly 2 texts.
    for (int i = 0; i < page->StoredFunctionCount(); ++i)
        texts << page->functions().at(i).options.Entered;
    return texts;
}

QStringList constantTexts(const RyGraphWidget* page)
{
    QStringList texts;
    // Value and step text are joined with a bar, so one list comparison covers both. If either
    // text of any of the five constants is lost, the entry differs and the failure names it.
    for (int i = 0; i < 5; ++i) {
        const RyConstant* constant = page->constants()->constant(i);
        texts << constant->valueText() + QLatin1Char('|') + constant->deltaText();
    }
    return texts;
}

RyGraphWidget* graphPage(RyMainWindow& window, int i)
{
    // The index must be that of an existing page. The result is null for a page that is not a
    // RyGraphWidget.
    return qobject_cast<RyGraphWidget*>(window.document()->pages().at(i));
}

} // namespace

// Saving, reading and merging documents, and the file commands of the main
// window, with every message box and file dialog answered by recording
// hooks.
class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void goldenDocument();
    void roundTripOfThreePages();
    void laterMajorVersionIsRefused_data();
    void laterMajorVersionIsRefused();
    void olderGenerationOpensItsGraph_data();
    void olderGenerationOpensItsGraph();
    void damagedFilesAreReadOrRefused();
    void fuzzedCollectionsAreReadOrRefused_data();
    void fuzzedCollectionsAreReadOrRefused();
    void familyFadeOutOfRangeIsBounded_data();
    void familyFadeOutOfRangeIsBounded();
    void failingSaveKeepsDocumentAndFile_data();
    void failingSaveKeepsDocumentAndFile();
    void savingPartWayKeepsTheEarlierFile_data();
    void savingPartWayKeepsTheEarlierFile();
    void mergeAppendsPages();
    void mergeEndingWithoutPageCreatesOneAndSaves();

    void untitledTitleAndRecentFiles();
    void embeddedObjectTitleKeepsRecentFiles();
    void saveQuestionOfClose_data();
    void saveQuestionOfClose();
    void saveQuestionAnsweredInTheMessageBox();
    void connectedDocumentSavesAfterEachChange();
    void changesMarkTheDocumentModified();

private:
    // The window records its messages and file-name questions and answers
    // them from m_answers and m_fileAnswers (OK and no name when empty).
    void answer(RyMainWindow& window);
    std::unique_ptr<RyGraph5> startedWindow();
    // A window holding the three pages of the round trip, the second one
    // selected, connected product 2 and associated document "/x/y.pptx".
    std::unique_ptr<RyGraph5> threePageWindow();
    // Only joins the name to the folder; nothing is created. A name such as "missing/document.ryg"
    // therefore points into a folder that does not exist, as the failing save needs.
    QString path(const QString& name) const { return m_folder->filePath(name); }

    // Replaced in init(), which deletes the previous test's folder together with its files.
    std::unique_ptr<QTemporaryDir> m_folder;
    QVector<Message> m_messages;
    // Replies are taken from the front, one for each message, so they must be queued in the order
    // the window will ask. Windows of the same test share the queue.
    QVector<QMessageBox::StandardButton> m_answers;
    QVector<FileQuestion> m_fileQuestions;
    QStringList m_fileAnswers;
};

void TestDocuments::initTestCase()
{
    // Checked first because the tests write to and clear the default QSettings. When
    // initTestCase() fails, Qt Test does not run the test functions at all.
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
    // An embedded-object start saves its document in the temporary folder.
    static QTemporaryDir temporary;
    // The folder is static so that the path put in TMPDIR below stays valid until the process
    // ends. On Unix QTemporaryDir takes its parent from TMPDIR as well, so the folders made in
    // init() end up inside it.
    QVERIFY(temporary.isValid());
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
}

void TestDocuments::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Runs before each data row too. An answer left over from one row would otherwise reply to the
    // first question of the next and shift the replies after it.
    m_messages.clear();
    m_answers.clear();
    m_fileQuestions.clear();
    m_fileAnswers.clear();
}

void TestDocuments::answer(RyMainWindow& window)
{
    // The hooks capture this test object and use its queues directly, so a window must not outlive
    // it. The tests keep their windows in local variables.
    window.setMessageQuestion([this](QWidget*, QMessageBox::Icon icon, const QString& title,
                                  const QString& text, QMessageBox::StandardButtons) {
        m_messages.append({ icon, title, text });
        // With nothing queued the reply is OK, so plain notices need no preparation. A test that
        // expects a real choice, such as the save question, has to queue its button.
        return m_answers.isEmpty() ? QMessageBox::Ok : m_answers.takeFirst();
    });
    window.setFileNameQuestion(
        [this](QWidget*, const QString& caption, const QString&, const QString& filter, bool save) {
            m_fileQuestions.append({ caption, filter, save });
            // An empty name is what a cancelled file dialog gives. A test simulates Cancel by
            // queueing nothing.
            return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
        });
}

void TestDocuments::cleanup()
{
    // Recent files and the last directory are kept in the settings, so they are emptied here or
    // the next test would start with this one's list.
    QSettings settings;
    settings.clear();
    settings.sync();
    // Has to follow the clear: called earlier, anything it keeps in the settings would be wiped.
    ryUpdateCheckOff();
}

std::unique_ptr<RyGraph5> TestDocuments::startedWindow()
{
    // The order matters. The hooks are in place before create(), so a question asked while
    // starting is recorded instead of opening a box that waits for a user. The argument list holds
    // the program name alone, so no file and no embedded-object start is requested.
    auto window = std::make_unique<RyGraph5>();
    answer(*window);
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    return window;
}

std::unique_ptr<RyGraph5> TestDocuments::threePageWindow()
{
    auto window = startedWindow();
    // Within the smallest screen the tests run on (the offscreen one of
    // 800 x 600), frame included: a window read back takes it whole.
    window->resize(760, 540);
    // The three pages differ on purpose. The first carries relations, the second a 3D graph with
    // its own reference rectangle, the third changed constants and a flipped option. A field that
    // is read into the wrong page, or not at all, then shows up when the pages are compared.
    RyGraphWidget* first = window->selectedPage();
    addEntries(*first, { QStringLiteral("y>x^2-4"), QStringLiteral("y<4-x") });
    // Regenerated: the boundary relations join the entries.
    paintedPage(*first, 400, 300);

    window->newGraphic();
    RyGraphWidget* second = window->selectedPage();
    addEntries(*second, { QStringLiteral("z=sin(x)*cos(y)") });
    second->graphOptions().mode3D = true;
    second->setReferenceRect(QRect(0, 0, 640, 480));

    window->newGraphic();
    RyGraphWidget* third = window->selectedPage();
    addEntries(*third, { QStringLiteral("y=a*x^2+b*x+c") });
    // Entered as a fraction to show that the text itself is stored: the round trip expects "3/4"
    // back, not 0.75.
    third->constants()->constant(0)->adjustValue(QStringLiteral("3/4"));
    third->constants()->constant(1)->setDeltaText(QStringLiteral("0.25"));
    third->constants()->constant(4)->adjustValue(QStringLiteral("-2"));
    third->constants()->setFamily(2);
    third->constants()->setSpeed(7);
    // Flipped rather than set, so the value differs from the default whichever way the default
    // stands.
    third->graphOptions().JoinDomainJumps = !third->graphOptions().JoinDomainJumps;

    // newGraphic() leaves the third page selected. Choosing the middle one means that a reader
    // falling back to the first or last page would fail the check for index 1.
    window->document()->selectIndex(1);
    window->setConnectedProduct(2);
    window->setAssociatedDocument(QStringLiteral("/x/y.pptx"));
    return window;
}

// A document of one default page with "y=x^2", laid out from the header's
// table and the collection's golden record, with empty window blocks.
void TestDocuments::goldenDocument()
{
    QFile collectionFile(QStringLiteral(RY_TEST_SOURCE_DIR "/../canvas/data/RyGraphCollection.v12"));
    QVERIFY(collectionFile.open(QIODevice::ReadOnly));
    const QByteArray collection = collectionFile.readAll();
    RecordBytes blocks;
    // Two byte arrays end a document, the window geometry and then the toolbar state, as
    // roundTripOfThreePages() checks. They are empty here because their content depends on the
    // window.
    blocks << QByteArray() << QByteArray();
    const QByteArray layout = headerBytes(2, QStringLiteral("/x/y.pptx")) + collection + blocks.bytes();
    const QByteArray golden = goldenBytes(QStringLiteral("Document.v12"), layout);
    // Ties the stored golden file to the layout built above from its parts. A change of format in
    // either one stops the test before anything is loaded.
    QCOMPARE(golden, layout);
    QVERIFY(golden.startsWith(QByteArray::fromHex("00000004060202")));

    const QString stored = path(QStringLiteral("golden.ryg"));
    QVERIFY(writeBytes(stored, golden));
    // Both globals start from values the load has to change. If loadFile() left them alone, the
    // checks for 5 and true below would fail instead of passing on what an earlier test left.
    LoadingVersion = 0;
    FileFromQT = false;
    auto window = startedWindow();
    QVERIFY(window->loadFile(stored));
    QCOMPARE(LoadingVersion, 5);
    QCOMPARE(FileFromQT, true);
    QCOMPARE(window->document()->pages().size(), 1);
    QCOMPARE(enteredTexts(window->selectedPage()), QStringList { QStringLiteral("y=x^2") });
    QCOMPARE(window->connectedProduct(), 2);
    QCOMPARE(window->associatedDocument(), QStringLiteral("/x/y.pptx"));
    QCOMPARE(window->currentFile(), stored);

    const QString again = path(QStringLiteral("again.ryg"));
    QVERIFY(window->saveFile(again));
    // Header and collection must come back byte for byte. The tail is cut off on both sides
    // because the golden file has empty window blocks, while the second save writes those of a
    // real window.
    QCOMPARE(
        fileBytes(again).left(golden.size() - blocks.bytes().size()), golden.chopped(blocks.bytes().size()));
    QVERIFY(m_messages.isEmpty());
}

void TestDocuments::roundTripOfThreePages()
{
    auto window = threePageWindow();
    const QString first = path(QStringLiteral("first.ryg"));
    QVERIFY(window->saveFile(first));
    const QByteArray a = fileBytes(first);
    // The expected start of the file is built from the live document rather than from the saved
    // bytes, so the save is checked against an independent composition.
    const QByteArray body = headerBytes(2, QStringLiteral("/x/y.pptx")) + collectionBytes(window->document());
    QVERIFY(a.startsWith(body));
    RecordBytes blocks;
    // The window is not touched between the save and this line, so asking again for geometry and
    // state gives the bytes that should end the file.
    blocks << window->saveGeometry() << window->saveState(0);
    QCOMPARE(a.mid(body.size()), blocks.bytes());
    QCOMPARE(window->currentFile(), first);

    auto read = startedWindow();
    // A size unlike the saved one. The later check for 760 x 540 can then pass only if the load
    // restored it.
    read->resize(500, 400);
    QVERIFY(read->loadFile(first));
    const QString second = path(QStringLiteral("second.ryg"));
    QVERIFY(read->saveFile(second));
    QCOMPARE(fileBytes(second).left(body.size()), body);

    QCOMPARE(read->document()->pages().size(), 3);
    QCOMPARE(read->document()->selectedIndex(), 1);
    QCOMPARE(read->connectedProduct(), 2);
    QCOMPARE(read->associatedDocument(), QStringLiteral("/x/y.pptx"));
    QCOMPARE(read->size(), QSize(760, 540));
    for (int i = 0; i < 3; ++i) {
        // The pages are compared field by field as well as through the bytes above, so a failure
        // tells which property was lost.
        const RyGraphWidget* was = graphPage(*window, i);
        const RyGraphWidget* is = graphPage(*read, i);
        QCOMPARE(enteredTexts(is), enteredTexts(was));
        QVERIFY(is->graphOptions() == was->graphOptions());
        QCOMPARE(is->windowRect(), was->windowRect());
        QCOMPARE(is->referenceRect(), was->referenceRect());
        QCOMPARE(constantTexts(is), constantTexts(was));
    }
    // The loop compares the two windows with each other, and a value that was not set in the first
    // place would match on both sides. These checks hold the read pages to the fixed values
    // threePageWindow() set.
    QCOMPARE(enteredTexts(graphPage(*read, 0)).size(), 2);
    QVERIFY(graphPage(*read, 1)->graphOptions().mode3D);
    QCOMPARE(graphPage(*read, 2)->constants()->constant(0)->valueText(), QStringLiteral("3/4"));
    QCOMPARE(graphPage(*read, 2)->constants()->constant(1)->deltaText(), QStringLiteral("0.25"));
    QCOMPARE(graphPage(*read, 2)->constants()->familyIndex(), 2);
    QCOMPARE(graphPage(*read, 2)->constants()->speed(), 7);
    QVERIFY(m_messages.isEmpty());
}

void TestDocuments::laterMajorVersionIsRefused_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<bool>("read");
    // The limit is the program's own major version, 6. The bytes 0x80 and 0xff would be -128 and
    // -1 as signed numbers, below the limit, so these rows require the version to be taken as
    // unsigned.
    QTest::newRow("6 is read") << 6 << true;
    QTest::newRow("5 is read") << 5 << true;
    QTest::newRow("7 is refused") << 7 << false;
    QTest::newRow("0x80 is refused") << 0x80 << false;
    QTest::newRow("0xff is refused") << 0xff << false;
}

void TestDocuments::laterMajorVersionIsRefused()
{
    QFETCH(int, major);
    QFETCH(bool, read);
    auto window = threePageWindow();
    const QString stored = path(QStringLiteral("document.ryg"));
    QVERIFY(window->saveFile(stored));
    QByteArray bytes = fileBytes(stored);
    // Offset 4 follows the four-byte mark; the next two bytes are the minor version and the build.
    bytes[4] = char(major);
    // Minor version and build are never looked at.
    bytes[5] = char(99);
    bytes[6] = char(0xee);
    QVERIFY(writeBytes(stored, bytes));

    // Saving above put the file on the recent list. The list is emptied so that finding it empty
    // at the end shows the refused file was not added.
    QSettings().remove(QStringLiteral("recentFileList"));
    auto other = startedWindow();
    // These differ from the 2 and "/x/y.pptx" in the file. If the header were applied before the
    // version is rejected, they would be overwritten and the checks at the end would fail.
    other->setConnectedProduct(5);
    other->setAssociatedDocument(QStringLiteral("/kept.docx"));
    QCOMPARE(other->loadFile(stored), read);
    if (read) {
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(other->document()->pages().size(), 3);
        QCOMPARE(other->currentFile(), stored);
        return;
    }
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().icon, QMessageBox::Warning);
    QCOMPARE(m_messages.first().text, QStringLiteral("Cannot read file ") + stored);
    QVERIFY(other->currentFile().isEmpty());
    QCOMPARE(other->windowTitle(), QStringLiteral("Ry Graph 6 - Ry Graph.ryg"));
    QCOMPARE(other->document()->pages().size(), 1);
    QCOMPARE(other->connectedProduct(), 5);
    QCOMPARE(other->associatedDocument(), QStringLiteral("/kept.docx"));
    QVERIFY(!other->connected());
    QVERIFY(QSettings().value(QStringLiteral("recentFileList")).toStringList().isEmpty());
}

namespace
{

QByteArray emptyOldList(const char* tag)
{
    // An old record is framed by its tag: RyIntegralList opens with that name and closes with
    // /RyIntegralList/. The zero between them is the count, so no entries follow it.
    return oldText(tag) + oldInt(1, 2) + oldInt(0, 4) + oldText(QByteArray("/") + tag + "/");
}

} // namespace

void TestDocuments::olderGenerationOpensItsGraph_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("functions");
    QTest::addColumn<int>("divisions");
    // The archive's class header, then the page: its name, version 4, "show
    // all derivatives", the records of its generation and the closing tag,
    // followed by the annotation list.
    const QByteArray archive = QByteArray::fromHex("ffff0100");
    QTest::newRow("previous generation, no functions") << archive + oldText("RyFuncGraph4") + oldInt(4, 2)
            + oldBool(true) + oldInt(0, 4) + oldGraphBytes(4, 120, false, "/RyOptionGraph4/")
            + emptyOldList("RyDerivativeList") + emptyOldList("RyIntegralList")
            + emptyOldList("RyMarkedPointList") + emptyOldList("RyTableOfValuesList")
            + oldText("/RyFuncGraph4/") + emptyOldList("RyAnnotationList")
                                                       << 4 << 0 << 120;
    // Built in pieces because function records stand between the graph and the lists. The expected
    // 10 functions rest on the loop below, and the 300 on the number passed here.
    QByteArray oldest
        = archive + oldText("RyGraphData3") + oldInt(4, 2) + oldBool(true) + oldestGraphBytes(1, 300);
    for (int i = 0; i < 10; ++i)
        oldest += oldestFunctionRecord();
    oldest += emptyOldList("RyDerivativeList") + emptyOldList("RyIntegralList") + oldText("/RyGraphData3/")
        + emptyOldList("RyGAnnotationList");
    QTest::newRow("oldest generation, ten functions") << oldest << 3 << 10 << 300;
}

// A document of an older archive generation: its single graph is read; the
// window keeps its geometry and its office link.
void TestDocuments::olderGenerationOpensItsGraph()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, generation);
    QFETCH(int, functions);
    QFETCH(int, divisions);
    const QString old = path(QStringLiteral("old.ryg"));
    QVERIFY(writeBytes(old, bytes));

    auto window = startedWindow();
    // An older file brings no window blocks and no office link, so geometry, product and document
    // are given recognisable values that must still be there after the load.
    window->setGeometry(40, 50, 700, 500);
    window->setConnectedProduct(4);
    window->setAssociatedDocument(QStringLiteral("/talk.key"));
    QVERIFY(window->loadFile(old));
    QCOMPARE(LoadingVersion, generation);
    // The counterpart of goldenDocument(), where a present file sets this flag to true.
    QCOMPARE(FileFromQT, false);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(window->document()->pages().size(), 1);
    RyGraphWidget* page = window->selectedPage();
    QVERIFY(page->showAllDerivatives());
    QCOMPARE(page->functions().size(), functions);
    if (functions > 0)
        QCOMPARE(page->functions().first().options.Entered, QStringLiteral("y=2x"));
    QCOMPARE(page->graphOptions().FRDivisions, divisions);
    QCOMPARE(window->geometry(), QRect(40, 50, 700, 500));
    QCOMPARE(window->connectedProduct(), 4);
    QCOMPARE(window->associatedDocument(), QStringLiteral("/talk.key"));
    QCOMPARE(window->currentFile(), old);

    // Saved again, it is a document of the present generation.
    const QString again = path(QStringLiteral("again.ryg"));
    // Saving is the step that converts: the old bytes are read once, and what is written starts
    // with the present mark and version.
    QVERIFY(window->saveFile(again));
    QVERIFY(fileBytes(again).startsWith(QByteArray::fromHex("00000004060202")));

    // The same graph cut short is refused.
    QVERIFY(writeBytes(old, bytes.left(bytes.size() - 30)));
    QVERIFY(!window->loadFile(old));
    QCOMPARE(m_messages.size(), 1);
}

// Truncated and bit-flipped copies of a saved document: each is read
// completely or refused with the message, and a refused one is never the
// current file.
void TestDocuments::damagedFilesAreReadOrRefused()
{
    // One page carrying most kinds of record: entries with boundary
    // relations, constants, a family; the header with an office link.
    auto window = startedWindow();
    RyGraphWidget* page = window->selectedPage();
    addEntries(*page, { QStringLiteral("y>x^2-4"), QStringLiteral("y<4-x"), QStringLiteral("y=a*sin(x)+b") });
    page->constants()->constant(0)->adjustValue(QStringLiteral("3/4"));
    page->constants()->setFamily(1);
    paintedPage(*page, 200, 150);
    window->setConnectedProduct(2);
    window->setAssociatedDocument(QStringLiteral("/x/y.pptx"));
    const QString original = path(QStringLiteral("original.ryg"));
    QVERIFY(window->saveFile(original));
    const QByteArray bytes = fileBytes(original);
    window.reset();

    auto reader = startedWindow();
    // A fixed seed gives the same damaged copies on each run, so a copy number printed by a
    // failure can be reproduced.
    QRandomGenerator random(20261213);
    const QString damaged = path(QStringLiteral("damaged.ryg"));
    int refused = 0;
    QElapsedTimer clock;
    clock.start();
    // Taken after the original has been built and saved, so that work is already part of the mark.
    // The bound checked after the loop is 128 * 1024 kilobytes, that is 128 MB of growth.
    const long peakBefore = peakKilobytes();
    // Even copies are truncated and odd ones have bits flipped, 150 of each. At least a third,
    // 100, must be refused; the margin allows for cuts that fall within the trailing window
    // blocks.
    constexpr int Copies = 300;
    for (int copy = 0; copy < Copies; ++copy) {
        QByteArray changed = bytes;
        if (copy % 2 == 0) {
            // bounded() excludes its argument, so at least one byte is lost and the copy may even
            // be empty.
            changed.truncate(random.bounded(bytes.size()));
        } else {
            // One to four single-bit changes. Each mask has one bit set: a draw of 3 gives 0x08.
            // The length stays the same, so damaged counts and sizes meet a file that is otherwise
            // complete.
            const int flips = 1 + random.bounded(4);
            for (int i = 0; i < flips; ++i)
                changed.data()[random.bounded(changed.size())] ^= char(1 << random.bounded(8));
        }
        QVERIFY(writeBytes(damaged, changed));
        // The reading itself for every copy; the whole Open, with its
        // message and the window's state, for every eighth.
        if (copy % 8 != 0) {
            // Multiples of 8 are even, so the whole Open below works on truncated copies, and the
            // flipped ones pass through loadFileHelper() here. The helper fills a collection of
            // the test's own and leaves the reader's document in place.
            RyGraphCollection collection;
            QByteArray geometry;
            if (reader->loadFileHelper(damaged, &collection, geometry)) {
                // A copy that was read may have set the product from its header. Putting it back
                // to 0 lets the refusal branch check that a refused copy did not change it.
                reader->setConnectedProduct(0);
                // Draws the selected page of copies 1, 17, 33 and so on, if they were read. Values
                // that pass the reader can still upset the drawing, but painting each copy would
                // take longer.
                if (copy % 16 == 1 && collection.selected())
                    paintedPage(*qobject_cast<RyGraphWidget*>(collection.selected()), 120, 90);
            } else {
                ++refused;
                // A refusal must leave nothing half read: the pages that came before the damage
                // are gone from the collection as well.
                QVERIFY(collection.pages().isEmpty());
                QCOMPARE(reader->connectedProduct(), 0);
            }
            collection.deleteAll();
            continue;
        }
        // Cleared for each copy, so the count of one message below refers to this load alone.
        m_messages.clear();
        if (reader->loadFile(damaged)) {
            QVERIFY2(m_messages.isEmpty(), qPrintable(QString::number(copy)));
            QCOMPARE(reader->currentFile(), damaged);
            // A copy read whole may carry the office link: let go of it.
            reader->setConnectedProduct(0);
            reader->setConnected(false);
        } else {
            ++refused;
            QCOMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages.first().text, QStringLiteral("Cannot read file ") + damaged);
            // An earlier copy may have been read and become the current file under this same name.
            // The refusal must clear it, or a later Save would write over the damaged file.
            QVERIFY(reader->currentFile().isEmpty());
            QCOMPARE(reader->document()->pages().size(), 1);
            QVERIFY(!reader->connected());
        }
        QVERIFY(reader->document()->selected());
    }
    // Every truncation before the window blocks is refused.
    QVERIFY2(refused >= Copies / 3, qPrintable(QString::number(refused)));
    qInfo() << refused << "of" << Copies << "copies refused in" << clock.elapsed() << "ms";
#ifndef __SANITIZE_ADDRESS__
    // No count read from a damaged copy was trusted with memory: the peak
    // grew by far less than one huge allocation would take.
    QVERIFY2(
        peakKilobytes() - peakBefore < 128 * 1024, qPrintable(QString::number(peakKilobytes() - peakBefore)));
#endif
    // After 300 loads, good and bad, the window must still hold a document that can be saved.
    QVERIFY(reader->saveFile(path(QStringLiteral("after.ryg"))));
}

void TestDocuments::fuzzedCollectionsAreReadOrRefused_data()
{
    QTest::addColumn<QString>("input");
    // One data row for each file in the seed folder, sorted by name so that the order does not
    // depend on the file system. A new seed needs no change here.
    const QDir seeds(QStringLiteral(RY_DOCUMENT_SEEDS));
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    // An empty or missing folder would give no rows; this makes it a failure instead.
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << seeds.filePath(name);
}

// The collection records the document fuzzer found damaging, behind the
// header of a present document: each is read whole or refused with the
// message, and a refused file never becomes the one Save writes over.
void TestDocuments::fuzzedCollectionsAreReadOrRefused()
{
    QFETCH(QString, input);
    QFile seed(input);
    QVERIFY(seed.open(QIODevice::ReadOnly));
    QByteArray bytes;
    {
        // The inner block ends the stream before the record is appended to the same byte array.
        // The header takes its mark and major version from RyGraph5, so the seeds remain behind a
        // header that is accepted if those constants change.
        QDataStream header(&bytes, QIODevice::WriteOnly);
        header.setVersion(QDataStream::Qt_4_6);
        header << RyGraph5::DocumentMark << quint8(RyGraph5::DocumentMajorVersion) << qint8(0) << qint8(0)
               << qint8(0) << QString();
    }
    bytes += seed.readAll();
    const QString damaged = path(QStringLiteral("fuzzed.ryg"));
    QVERIFY(writeBytes(damaged, bytes));

    auto window = startedWindow();
    m_messages.clear();
    if (window->loadFile(damaged)) {
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(window->currentFile(), damaged);
        // A record can be read without complaint and still hold values the drawing cannot bear, so
        // each page is painted too.
        for (RyGraphicBase* page : window->document()->pages())
            paintedPage(*qobject_cast<RyGraphWidget*>(page), 120, 90);
    } else {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("Cannot read file ") + damaged);
        QVERIFY(window->currentFile().isEmpty());
        QCOMPARE(window->document()->pages().size(), 1);
        // Refusing must not write: the bytes on disk are still those the test put there.
        QCOMPARE(fileBytes(damaged), bytes);
    }
    QVERIFY(window->document()->selected());
}

// Documents a user could open, each a page "y=a*x" drawn as the graded family
// of a whose fade is out of range: the fade is read within 0..1 (NaN as the
// program's own 0.5), and the page is drawn with alphas the toolkit accepts.
void TestDocuments::familyFadeOutOfRangeIsBounded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("fade");
    // Each row pairs a stored file with the fade expected after reading: NaN becomes 0.5, and 2 is
    // cut down to 1.
    QTest::newRow("fade NaN") << QStringLiteral("family-fade-nan.ryg") << 0.5;
    QTest::newRow("fade 2 over 31 steps") << QStringLiteral("family-fade-2-steps-31.ryg") << 1.0;
}

void TestDocuments::familyFadeOutOfRangeIsBounded()
{
    QFETCH(QString, file);
    QFETCH(double, fade);
    const QString document = path(file);
    // The test opens a copy, so nothing it does can change the source data. QFile::copy() fails
    // when the target exists, which the fresh folder of each row rules out.
    QVERIFY(QFile::copy(QStringLiteral(RY_TEST_SOURCE_DIR "/data/") + file, document));

    auto window = startedWindow();
    window->resize(900, 700);
    QVERIFY(window->loadFile(document));
    QVERIFY(m_messages.isEmpty());
    RyGraphWidget* page = window->selectedPage();
    QCOMPARE(page->functions().size(), 1);
    QCOMPARE(page->functions().first().options.Entered, QStringLiteral("y=a*x"));
    const RyConstantSet* constants = page->constants();
    QVERIFY(constants->graded());
    QCOMPARE(constants->familyIndex(), 0);
    // The bounded value must already be in the constants after loading, before anything is
    // painted.
    QCOMPARE(constants->familyFade(), fade);

    {
        // The object's life marks the stretch in which messages are recorded, here the painting
        // alone. The warnings are read after the block and joined into one text, so a failure
        // prints them all.
        const RyRecordedMessages recording;
        paintedPage(*page, 900, 700).save(ryTestOutputPath(QStringLiteral("opened-%1.png").arg(file)));
    }
    QCOMPARE(RyRecordedMessages::warnings().join(QLatin1Char('\n')), QString());
}

void TestDocuments::failingSaveKeepsDocumentAndFile_data()
{
    QTest::addColumn<QString>("target");
    // The first two targets cannot be opened for writing. The third is the existing file itself,
    // where the path is good but a page cannot be stored.
    QTest::newRow("folder missing") << QStringLiteral("missing/document.ryg");
    QTest::newRow("folder is a file") << QStringLiteral("plain/document.ryg");
    QTest::newRow("page of no graph kind") << QStringLiteral("document.ryg");
}

void TestDocuments::failingSaveKeepsDocumentAndFile()
{
    QFETCH(QString, target);
    // Written for each row, not just the second, so the number of files expected at the end is 2
    // in each case: this one and document.ryg.
    QVERIFY(writeBytes(path(QStringLiteral("plain")), "not a folder"));
    auto window = startedWindow();
    const QString previous = path(QStringLiteral("document.ryg"));
    // A good save first gives the test a file, a title and a current name that the failing save
    // has to leave alone.
    QVERIFY(window->saveFile(previous));
    const QByteArray before = fileBytes(previous);
    // Saving clears the modified marks, so the mark is set afterwards. It must survive the failed
    // save, or closing would drop the changes without a question.
    window->selectedPage()->setModified(true);
    if (target == QLatin1String("document.ryg"))
        window->document()->addGraphic(new ForeignPage);
    const QString title = window->windowTitle();

    const QString fileName = path(target);
    QVERIFY(!window->saveFile(fileName));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().icon, QMessageBox::Warning);
    QCOMPARE(m_messages.first().title, QStringLiteral("Ry Graph"));
    // The text is the file name, a new line and a reason ending in a full stop. The reason depends
    // on the system, so only the frame around it is checked.
    QVERIFY2(m_messages.first().text.startsWith(QStringLiteral("Cannot write file ") + fileName + ":\n"),
        qPrintable(m_messages.first().text));
    QVERIFY(m_messages.first().text.endsWith(QLatin1Char('.')));
    QVERIFY(window->document()->isModified());
    QCOMPARE(window->currentFile(), previous);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(fileBytes(previous), before);
    // Still two files: the failed save left neither a temporary nor a partly written one behind.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 2);
}

// A save the system stops part way (a full disk) keeps the earlier file
// whole, leaves no file under a new name, and tells the system's reason.
void TestDocuments::savingPartWayKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("newName");
    // Two kinds of failure times Save and Save As give four rows.
    for (const int fault : { RyWriteFault::SizeLimit, RyWriteFault::FullDisk })
        for (const bool newName : { false, true })
            QTest::addRow("%s, %s", RyWriteFault::name(fault), newName ? "Save As under a new name" : "Save")
                << fault << newName;
}

void TestDocuments::savingPartWayKeepsTheEarlierFile()
{
    QFETCH(int, fault);
    QFETCH(bool, newName);
    RyWriteFault place { RyWriteFault::Kind(fault) };
    // Not each system can provide each kind of failure. Such a row is skipped with the reason
    // instead of being counted as passed.
    if (!place.unavailable().isEmpty())
        QSKIP(qPrintable(place.unavailable()));
    auto window = threePageWindow();
    const QString previous = place.filePath(QStringLiteral("document.ryg"));
    QVERIFY(window->saveFile(previous));
    const QByteArray before = fileBytes(previous);
    // The listing is compared again after the failure, which shows up both a leftover temporary
    // file and a file under the new name.
    const QStringList files = place.files();
    window->selectedPage()->setModified(true);
    const QString title = window->windowTitle();

    const QString target = newName ? place.filePath(QStringLiteral("renamed.ryg")) : previous;
    // For the size limit, half the earlier file's length makes the write start and then stop: with
    // 10000 bytes the limit is 5000. The other kind is given 0.
    QVERIFY(place.arm(fault == RyWriteFault::SizeLimit ? before.size() / 2 : 0));
    if (newName) {
        m_fileAnswers << target;
        QVERIFY(!window->fileSaveAs());
    } else {
        QVERIFY(!window->fileSave());
    }
    // Lifted before the checks, so that the failure applies to the save alone.
    place.disarm();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text,
        QStringLiteral("Cannot write file ") + target + QStringLiteral(":\n") + place.reason()
            + QLatin1Char('.'));
    QCOMPARE(fileBytes(previous), before);
    QCOMPARE(place.files(), files);
    QCOMPARE(window->currentFile(), previous);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->document()->isModified());
}

void TestDocuments::mergeAppendsPages()
{
    auto source = threePageWindow();
    const QString merged = path(QStringLiteral("three.ryg"));
    QVERIFY(source->saveFile(merged));
    source.reset();

    auto window = startedWindow();
    const QString own = path(QStringLiteral("own.ryg"));
    QVERIFY(window->saveFile(own));
    const QString title = window->windowTitle();
    // Kept from before the merge, since the expected rectangle of the merged pages is worked out
    // from it below.
    const QRect geometry = window->geometry();
    m_fileAnswers << merged;
    window->fileMerge();
    QCOMPARE(m_fileQuestions.size(), 1);
    QCOMPARE(m_fileQuestions.first().caption, QStringLiteral("Open File"));
    QCOMPARE(m_fileQuestions.first().filter, QStringLiteral("Ry Graph (*.ryg)"));
    // The window's own page plus the three merged ones. They are appended, so the last has index 3
    // and becomes the selected one.
    QCOMPARE(window->document()->pages().size(), 4);
    QCOMPARE(window->document()->selectedIndex(), 3);
    QCOMPARE(enteredTexts(graphPage(*window, 3)), QStringList { QStringLiteral("y=a*x^2+b*x+c") });
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().title, QStringLiteral("Merge File"));
    QCOMPARE(m_messages.first().text, QStringLiteral("3 graphics merged from ") + merged);
    // A merge brings in pages but not the other file's name: Save must still write to the window's
    // own document. Product and associated document, on the other hand, are taken from the merged
    // header.
    QCOMPARE(window->currentFile(), own);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->connectedProduct(), 2);
    QCOMPARE(window->associatedDocument(), QStringLiteral("/x/y.pptx"));
    // The command clears the connected state the header set.
    QVERIFY(!window->connected());
    // Expected for the first merged page: the earlier geometry with the same left, top and right
    // edges and the bottom moved down by 75.
    QRect taller = geometry;
    taller.setBottom(taller.bottom() + 75);
    QCOMPARE(graphPage(*window, 1)->windowRect(), taller);
    QCOMPARE(QSettings().value(QStringLiteral("lastDirectory")).toString(), m_folder->path());

    // Merged pages are shown and selected like the document's own.
    QVERIFY(!window->filmStripToolbar()->isHidden());
    window->changeSelection(graphPage(*window, 2));
    QCOMPARE(window->document()->selectedIndex(), 2);

    // Merging through the office link keeps the connected state.
    QVERIFY(window->mergeFile(merged, false) == 3);
    QVERIFY(window->connected());
}

void TestDocuments::mergeEndingWithoutPageCreatesOneAndSaves()
{
    auto window = startedWindow();
    // Closing empties the document, so after a merge that fails there is no page left to show.
    QVERIFY(window->fileClose());
    QVERIFY(window->document()->pages().isEmpty());
    const QString damaged = path(QStringLiteral("damaged.ryg"));
    // Five bytes: the mark and the major version. The file ends before the minor version, so the
    // header itself is incomplete.
    QVERIFY(writeBytes(damaged, QByteArray::fromHex("0000000406")));
    const QString named = path(QStringLiteral("named.ryg"));
    m_fileAnswers << named;
    // The return value is the number of pages merged, 0 here, whereas three pages merged through
    // the same method give 3.
    QCOMPARE(window->mergeFile(damaged, true), 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, QStringLiteral("Cannot read file ") + damaged);
    QCOMPARE(window->document()->pages().size(), 1);
    // Untitled: saving asked for a name.
    QCOMPARE(m_fileQuestions.size(), 1);
    QCOMPARE(m_fileQuestions.first().caption, QStringLiteral("Save File"));
    QVERIFY(m_fileQuestions.first().save);
    QCOMPARE(storedPageCount(named), 1);
    QCOMPARE(window->currentFile(), named);
}

void TestDocuments::untitledTitleAndRecentFiles()
{
    auto window = startedWindow();
    window->fileNew();
    QCOMPARE(window->windowTitle(), QStringLiteral("Ry Graph 6 - Ry Graph.ryg"));
    QCOMPARE(RyMainWindow::majorVersion(), 6);
    QCOMPARE(RyMainWindow::minorVersion(), 2);
    QCOMPARE(RyMainWindow::buildVersion(), 2);

    const QString first = path(QStringLiteral("first.ryg"));
    m_fileAnswers << first;
    QVERIFY(window->fileSaveAs());
    QCOMPARE(window->windowTitle(), QStringLiteral("Ry Graph 6 - ") + first);
    // Opening and saving the same file again must not add it twice; the list is compared with a
    // single entry below.
    m_fileAnswers << first;
    window->fileOpen();
    QVERIFY(window->fileSave());
    m_fileAnswers << first;
    window->fileOpen();
    QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), QStringList { first });
    QCOMPARE(window->currentFile(), first);

    window->fileNew();
    window->fileNewEmpty();
    QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), QStringList { first });
    QCOMPARE(window->windowTitle(), QStringLiteral("Ry Graph 6 - Ry Graph.ryg"));
    QVERIFY(window->document()->pages().isEmpty());
    // fileNewEmpty() left no page, so one is added for the saves that follow.
    window->newGraphic();

    QStringList expected { first };
    // Ten names in all, first.ryg and file2 to file10, with the newest in front. The list keeps
    // nine, so the oldest, first.ryg, drops off the end.
    for (int i = 2; i <= 10; ++i) {
        const QString name = path(QStringLiteral("file%1.ryg").arg(i));
        QVERIFY(window->saveFile(name));
        expected.prepend(name);
    }
    expected.removeLast();
    QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), expected);
    // Held by reference: the same actions are looked at again after the list has been reordered,
    // and their texts must have changed in place.
    const QVector<QAction*>& recent = window->recentFileActions();
    QCOMPARE(recent.first()->text(), QStringLiteral("&1 file10.ryg"));
    QCOMPARE(recent.last()->text(), QStringLiteral("&9 file2.ryg"));
    for (QAction* action : recent)
        QVERIFY(action->isVisible());

    // An entry opens its file and moves to the front.
    recent.at(4)->trigger();
    // With file10 at index 0, index 4 is file6.
    QCOMPARE(window->currentFile(), path(QStringLiteral("file6.ryg")));
    QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList().first(),
        path(QStringLiteral("file6.ryg")));
    QCOMPARE(recent.first()->text(), QStringLiteral("&1 file6.ryg"));
    QVERIFY(m_messages.isEmpty());
}

void TestDocuments::embeddedObjectTitleKeepsRecentFiles()
{
    const QString object = path(QStringLiteral("object.ryg"));
    const QString other = path(QStringLiteral("other.ryg"));
    // The object's name is placed on the list beforehand. The final check expects it gone, so it
    // is not enough for setCurrentFile() to leave the list as it was.
    QSettings().setValue(QStringLiteral("recentFileList"), QStringList { other, object });
    auto window = std::make_unique<RyGraph5>();
    answer(*window);
    // startedWindow() cannot be used, because the arguments that mark an embedded object must be
    // set before create().
    window->setArguments({ QStringLiteral("rygraph"), QStringLiteral("OLEEDIT"), QStringLiteral("object") });
    window->create();
    window->setCurrentFile(object);
    QCOMPARE(window->windowTitle(), QStringLiteral("Ry Graph 6 - Inserted Object"));
    QCOMPARE(window->currentFile(), object);
    QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), QStringList { other });
}

void TestDocuments::saveQuestionOfClose_data()
{
    QTest::addColumn<bool>("titled");
    // The buttons are passed as plain integers and turned back into StandardButton in the test.
    // NoButton stands for a box dismissed with Escape.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes saves the titled document")
        << true << int(QMessageBox::Yes) << QString() << true << true;
    QTest::newRow("Yes asks a name for an untitled one")
        << false << int(QMessageBox::Yes) << QStringLiteral("named.ryg") << true << true;
    QTest::newRow("Yes, name dialog cancelled, keeps it")
        << false << int(QMessageBox::Yes) << QString() << false << false;
    QTest::newRow("No discards") << true << int(QMessageBox::No) << QString() << true << false;
    QTest::newRow("Cancel keeps everything")
        << true << int(QMessageBox::Cancel) << QString() << false << false;
    QTest::newRow("Escape keeps everything")
        << true << int(QMessageBox::NoButton) << QString() << false << false;
}

void TestDocuments::saveQuestionOfClose()
{
    QFETCH(bool, titled);
    QFETCH(int, answer);
    QFETCH(QString, chosenName);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    auto window = startedWindow();
    const QString titledFile = path(QStringLiteral("titled.ryg"));
    if (titled)
        QVERIFY(window->saveFile(titledFile));
    // This entry is added after the first save, so finding its text in the file later proves that
    // closing saved again.
    addEntries(*window->selectedPage(), { QStringLiteral("y=2x") });
    window->selectedPage()->setModified(true);
    // The name is queued only if the row has one. For the cancelled dialog the file queue stays
    // empty and the hook replies with no name.
    m_answers << QMessageBox::StandardButton(answer);
    if (!chosenName.isEmpty())
        m_fileAnswers << path(chosenName);

    QCOMPARE(window->fileClose(), closed);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().icon, QMessageBox::Warning);
    QCOMPARE(m_messages.first().title, QStringLiteral("Ry Graph"));
    QCOMPARE(m_messages.first().text,
        QStringLiteral("The file has been modified.\nDo you want to save your changes?"));
    QCOMPARE(window->document()->pages().isEmpty(), closed);
    if (!closed)
        QVERIFY(window->document()->isModified());
    // For an untitled document without a chosen name, "none" is a file that does not exist. It
    // reads as empty, so the search for the entry gives false, as the row expects.
    const QString target = titled ? titledFile : path(chosenName.isEmpty() ? "none" : chosenName);
    QCOMPARE(fileBytes(target).contains(utf16("y=2x")), saved);
    // A closed document's file is no longer the window's; a kept one keeps
    // its name.
    QCOMPARE(window->currentFile(), closed || !titled ? QString() : titledFile);
}

// The default question is a real message box; answered by pressing its
// button, the answer reaches the caller.
void TestDocuments::saveQuestionAnsweredInTheMessageBox()
{
    auto window = startedWindow();
    // An empty function takes the recording hook out again, so the window puts up its own box.
    window->setMessageQuestion({});
    window->selectedPage()->setModified(true);
    QString shownText;
    // fileClose() does not return while the box is open. The timer is therefore started beforehand
    // and fires once an event loop runs, which is then the box's own. Capturing shownText by
    // reference is sound because the call runs while this function is still waiting.
    QTimer::singleShot(0, [&shownText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownText = box->text();
        QCOMPARE(box->defaultButton(), nullptr);
        box->button(QMessageBox::Cancel)->click();
    });
    QVERIFY(!window->fileClose());
    QCOMPARE(shownText, QStringLiteral("The file has been modified.\nDo you want to save your changes?"));
    QCOMPARE(window->document()->pages().size(), 1);
}

void TestDocuments::connectedDocumentSavesAfterEachChange()
{
    const QString companion = path(QStringLiteral("companion.ryg"));
    {
        // The window that writes the companion is gone before the next one opens it. The product
        // of 1 in the header is what makes the loaded document a connected one.
        auto source = startedWindow();
        source->setConnectedProduct(1);
        QVERIFY(source->saveFile(companion));
    }
    auto window = startedWindow();
    // As the office link opens it.
    QVERIFY(window->loadFile(companion));
    QVERIFY(window->connected());

    window->newGraphic();
    QCOMPARE(storedPageCount(companion), 2);
    // Removing the file before a command makes its return the proof of a save. Selecting a page
    // does not change the page count, so an older file would have passed the check too.
    QFile::remove(companion);
    window->changeSelection(window->document()->pages().first());
    QCOMPARE(storedPageCount(companion), 2);
    window->deleteGraphic(window->document()->pages().last());
    QCOMPARE(storedPageCount(companion), 1);
    // The save question saves without asking.
    QFile::remove(companion);
    QVERIFY(window->ensureSaved());
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(storedPageCount(companion), 1);

    // Close saves first, then lets go of the companion: the emptied
    // document is never written over it.
    QFile::remove(companion);
    // One page on disk shows the order: saved while the page was still there, emptied afterwards.
    QVERIFY(window->fileClose());
    QCOMPARE(storedPageCount(companion), 1);
    QVERIFY(!window->connected());
    QFile::remove(companion);
    QVERIFY(window->ensureSaved());
    QVERIFY(!QFile::exists(companion));

    // After Open, Merge or New the document no longer saves itself.
    QVERIFY(window->loadFile(path(QStringLiteral("none.ryg"))) == false);
    // The failed load above recorded a warning, which is of no interest here.
    m_messages.clear();
    {
        auto source = startedWindow();
        source->setConnectedProduct(1);
        QVERIFY(source->saveFile(companion));
    }
    // Product 1 in this header would connect the window, as loadFile() did before. Unchanged bytes
    // after newGraphic() show that opening through the menu did not.
    const QByteArray before = fileBytes(companion);
    m_fileAnswers << companion;
    window->fileOpen();
    QVERIFY(window->connected() == false);
    window->newGraphic();
    QCOMPARE(fileBytes(companion), before);

    // Loading directly connects the window again, so that fileNew(), and fileMerge() further down,
    // each start from the connected state they have to end.
    QVERIFY(window->loadFile(companion));
    window->fileNew();
    QVERIFY(!window->connected());
    QVERIFY(window->loadFile(companion));
    m_fileAnswers << companion;
    window->fileMerge();
    QVERIFY(!window->connected());
}

// The commands that change the document mark it, so that the save
// question asks before the change is lost; saving clears the marks.
void TestDocuments::changesMarkTheDocumentModified()
{
    auto window = startedWindow();
    QVERIFY(!window->document()->isModified());
    // An editor that returns false stands for a cancelled edit, and the document must stay
    // unmarked. The second one adds an entry and returns true, which must mark it.
    window->pageEditors().functionEditor = [](RyGraphWidget*, const QString&) { return false; };
    window->editGraphic();
    QVERIFY(!window->document()->isModified());
    window->pageEditors().functionEditor = [](RyGraphWidget* page, const QString&) {
        addEntries(*page, { QStringLiteral("y=x/2") });
        return true;
    };
    window->editGraphic();
    QVERIFY(window->document()->isModified());

    const QString stored = path(QStringLiteral("document.ryg"));
    // Saves and confirms that the mark is gone. It runs before each command, so a mark found
    // afterwards comes from that command.
    const auto saved = [&] { return window->saveFile(stored) && !window->document()->isModified(); };
    QVERIFY(saved());
    window->newGraphic();
    QVERIFY(window->document()->isModified());
    QVERIFY(saved());
    window->deleteGraphic(window->document()->pages().last());
    QVERIFY(window->document()->isModified());
    QVERIFY(saved());
    window->editUndo();
    QVERIFY(window->document()->isModified());
    QVERIFY(saved());
    // The controller reports its rows also when it only loads them from a
    // newly bound set; only a changed constant marks the page.
    window->updateCurrentGraphic();
    QVERIFY(!window->document()->isModified());
    // The constant is changed directly, behind the window's back; updateCurrentGraphic() then has
    // to notice the difference and set the mark.
    window->selectedPage()->constants()->constant(0)->adjustValue(QStringLiteral("5"));
    window->updateCurrentGraphic();
    QVERIFY(window->document()->isModified());

    // New and Open start unmodified.
    m_answers << QMessageBox::No;
    window->fileNew();
    QVERIFY(!window->document()->isModified());
    m_fileAnswers << stored;
    window->fileOpen();
    QVERIFY(!window->document()->isModified());
}

// Provides main() with a QApplication, which the widgets need. The moc output is included below
// because the class is declared in this source file and not in a header.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
