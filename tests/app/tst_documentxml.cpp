/*
 * Checks how a RyGraph5 window writes its document as XML with saveXML and takes it back with
 * loadXML. Each test starts one or more windows through startedWindow, saves a file or writes one
 * by hand in the temporary folder, then compares the file's text or the window's state with what
 * is expected. Messages of the window go into the shared m_messages list instead of a box, so a
 * test can demand silence or an exact warning. init and cleanup run around each test and each data
 * row, giving it a new folder, an empty list and cleared settings.
 */
#include "RyTestSupport.h"
#include "WriteFaults.h"
#include "canvas/GraphPageSupport.h"

#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace
{
// The start elements of the file, in document order, with their depth.
QStringList elementsOf(const QString& path)
{
    QFile file(path);
    // The one-entry list equals no expected list, so a file that cannot be opened fails the
    // comparison.
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("unreadable") };
    QStringList names;
    QXmlStreamReader reader(&file);
    // The name is recorded before the depth goes up, so the root has no leading space: <a><b/></a>
    // gives "a" and " b".
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            names << QString(depth++, QLatin1Char(' ')) + reader.name().toString();
        else if (reader.isEndElement())
            --depth;
    }
    // An extra entry makes malformed XML fail the comparison even when its elements up to the
    // error were right.
    if (reader.hasError())
        names << QStringLiteral("error");
    return names;
}

// Empty both for a file that cannot be opened and for one without content; a caller that must tell
// them apart has to check separately.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

// The product window's XML form of a document.
class TestDocumentXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedFileHoldsHeaderOnly();
    void readingSavedFileChangesProductAndDocumentOnly();
    void readingCollectionAppendsPages();
    void unknownProductCodeIsKept_data();
    void unknownProductCodeIsKept();
    void unreadableFileChangesNothing();
    void failedSaveWarns();
    void savingPartWayKeepsTheEarlierFile_data();
    void savingPartWayKeepsTheEarlierFile();

private:
    std::unique_ptr<RyGraph5> startedWindow();

    // Replaced in init; destroying the old QTemporaryDir removes its folder, so no file of one
    // test reaches the next.
    std::unique_ptr<QTemporaryDir> m_folder;
    // One entry per message, as "title|text".
    QStringList m_messages;
};

void TestDocumentXml::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
}

void TestDocumentXml::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_messages.clear();
}

void TestDocumentXml::cleanup()
{
    QSettings settings;
    settings.clear();
    settings.sync();
    // Called again after the clear, as initTestCase does before the first test.
    ryUpdateCheckOff();
}

std::unique_ptr<RyGraph5> TestDocumentXml::startedWindow()
{
    auto window = std::make_unique<RyGraph5>();
    // Set before create(), so that messages raised during the start are recorded too. The function
    // keeps a pointer to this test object, so a window must not outlive it.
    window->setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons) {
        m_messages << title + QLatin1Char('|') + text;
        return QMessageBox::Ok;
    });
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    return window;
}

void TestDocumentXml::savedFileHoldsHeaderOnly()
{
    auto window = startedWindow();
    // An entry and a second page give the document content that would show up in the file if pages
    // were written.
    addEntries(*window->selectedPage(), { QStringLiteral("y=x^2") });
    window->newGraphic();
    window->setConnectedProduct(2);
    // The ampersand checks the escaping: the file must hold &amp; in its place.
    window->setAssociatedDocument(QStringLiteral("/x/y & z.pptx"));
    const QString path = m_folder->filePath(QStringLiteral("document.xml"));
    QVERIFY(window->saveXML(path));

    QCOMPARE(elementsOf(path),
        QStringList({ "RyGraph", " Version", "  major", "  minor", "  build", " connectedProduct",
            " associatedFile" }));
    const QByteArray xml = contentOf(path);
    QVERIFY(xml.contains("<RyGraph productcode=\"4\">"));
    QVERIFY(xml.contains("<major>6</major>"));
    QVERIFY(xml.contains("<minor>2</minor>"));
    QVERIFY(xml.contains("<build>2</build>"));
    QVERIFY(xml.contains("<connectedProduct>2</connectedProduct>"));
    QVERIFY(xml.contains("<associatedFile>/x/y &amp; z.pptx</associatedFile>"));
    QVERIFY(!xml.contains("RyGraphCollection"));
    QVERIFY(m_messages.isEmpty());

    // The pages are not in the file: it does not become the current file,
    // and the document stays modified, so that the save question still
    // asks for them.
    window->selectedPage()->setModified(true);
    QVERIFY(window->saveXML(path));
    QVERIFY(window->currentFile().isEmpty());
    QVERIFY(window->document()->isModified());
}

void TestDocumentXml::readingSavedFileChangesProductAndDocumentOnly()
{
    const QString path = m_folder->filePath(QStringLiteral("document.xml"));
    {
        // The writer is gone before the reading window is made, so the values can only come from
        // the file.
        auto writer = startedWindow();
        writer->setConnectedProduct(2);
        writer->setAssociatedDocument(QStringLiteral("/x/y.pptx"));
        QVERIFY(writer->saveXML(path));
    }

    auto window = startedWindow();
    addEntries(*window->selectedPage(), { QStringLiteral("y=x^2"), QStringLiteral("y<x") });
    window->newGraphic();
    window->document()->selectIndex(0);
    // Both values differ from those in the file (7 against 2, /a/b.docx against /x/y.pptx), so the
    // comparisons pass only if loading replaced them.
    window->setConnectedProduct(7);
    window->setAssociatedDocument(QStringLiteral("/a/b.docx"));
    // These are pointers: the later comparison demands the very same page objects in the same
    // order, not merely equal ones.
    const QVector<RyGraphicBase*> pages = window->document()->pages();
    const QString title = window->windowTitle();
    const bool connected = window->connected();

    {
        RyQuietMessages quiet;
        window->loadXML(path);
    }
    QCOMPARE(window->connectedProduct(), 2);
    QCOMPARE(window->associatedDocument(), QStringLiteral("/x/y.pptx"));
    QCOMPARE(window->document()->pages(), pages);
    QCOMPARE(window->document()->selectedIndex(), 0);
    QCOMPARE(window->selectedPage()->functions().size(), 2);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->connected(), connected);
}

void TestDocumentXml::readingCollectionAppendsPages()
{
    const QString path = m_folder->filePath(QStringLiteral("pages.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written by hand because saveXML puts no collection in its file. The two pages differ in
    // ShowAllDeriv, and associatedFile stands after the collection on purpose.
    file.write("<?xml version=\"1.0\"?>\n<RyGraph productcode=\"4\"><Version><major>6</major></Version>"
               "<connectedProduct>1</connectedProduct>"
               "<RyGraphCollection version=\"1\"><selected>0</selected>"
               "<RyGraphWidget version=\"5\"><ShowAllDeriv>1</ShowAllDeriv></RyGraphWidget>"
               "<RyGraphWidget version=\"5\"><ShowAllDeriv>0</ShowAllDeriv></RyGraphWidget>"
               "</RyGraphCollection>"
               "<associatedFile>/p/q.docx</associatedFile></RyGraph>\n");
    // Closing flushes the buffered text; before that loadXML could find an incomplete file.
    file.close();

    auto window = startedWindow();
    RyGraphicBase* held = window->document()->selected();
    {
        RyQuietMessages quiet;
        window->loadXML(path);
    }
    // The elements after the collection are read as well.
    QCOMPARE(window->connectedProduct(), 1);
    QCOMPARE(window->associatedDocument(), QStringLiteral("/p/q.docx"));
    // The page the window started with and the two from the file.
    QCOMPARE(window->document()->pages().size(), 3);
    QCOMPARE(window->document()->pages().first(), held);
    // "selected" 0 names the page held before.
    QCOMPARE(window->document()->selectedIndex(), 0);
    QVERIFY(qobject_cast<RyGraphWidget*>(window->document()->pages().at(1))->showAllDerivatives());
    // They join the window as added pages do.
    QCOMPARE(window->filmStrip()->thumbnails()->pages(), window->document()->pages());
}

void TestDocumentXml::unknownProductCodeIsKept_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");
    QTest::newRow("9 LaTeX") << "9" << 9;
    QTest::newRow("0 none") << "0" << 0;
    QTest::newRow("10 is no product") << "10" << 4;
    // 258 is 256 + 2, so cutting it to a byte would turn it into the acceptable code 2.
    QTest::newRow("258, which a byte would keep as 2") << "258" << 4;
    QTest::newRow("-1") << "-1" << 4;
    // A failed QString::toInt gives 0, which is itself an accepted code, so the failure has to be
    // told apart from a real 0.
    QTest::newRow("not a number") << "Word" << 4;
}

void TestDocumentXml::unknownProductCodeIsKept()
{
    QFETCH(QString, code);
    QFETCH(int, expected);
    const QString path = m_folder->filePath(QStringLiteral("code.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("<RyGraph><connectedProduct>%1</connectedProduct></RyGraph>").arg(code).toUtf8());
    file.close();

    auto window = startedWindow();
    // 4 is none of the codes accepted in the rows, so a kept value cannot be mistaken for one that
    // was read.
    window->setConnectedProduct(4);
    {
        RyQuietMessages quiet;
        window->loadXML(path);
    }
    QCOMPARE(window->connectedProduct(), expected);
}

void TestDocumentXml::unreadableFileChangesNothing()
{
    auto window = startedWindow();
    window->setConnectedProduct(3);
    window->setAssociatedDocument(QStringLiteral("/k.key"));
    // A path that does not exist, and a folder in place of a file.
    for (const QString& path : { m_folder->filePath(QStringLiteral("missing.xml")), m_folder->path() }) {
        RyQuietMessages quiet;
        window->loadXML(path);
    }
    // Not XML at all.
    const QString garbage = m_folder->filePath(QStringLiteral("garbage.xml"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given because the data holds zero bytes, at which a write without it would
    // stop.
    file.write("\x04\x00\x00\x00<<connectedProduct>1", 23);
    file.close();
    {
        RyQuietMessages quiet;
        window->loadXML(garbage);
    }
    QCOMPARE(window->connectedProduct(), 3);
    QCOMPARE(window->associatedDocument(), QStringLiteral("/k.key"));
    QCOMPARE(window->document()->pages().size(), 1);
    QVERIFY(m_messages.isEmpty());
}

void TestDocumentXml::failedSaveWarns()
{
    // A folder that is a file: tests may run as root, so permissions would
    // not stop the writing.
    QFile blocker(m_folder->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = m_folder->filePath(QStringLiteral("blocker/document.xml"));

    auto window = startedWindow();
    QVERIFY(!window->saveXML(path));
    QCOMPARE(m_messages.size(), 1);
    // The system's reason after the line break varies, so only the text before it and the closing
    // full stop are compared.
    QVERIFY2(m_messages.first().startsWith(
                 QStringLiteral("Ry Graph|Cannot write file ") + QDir::toNativeSeparators(path) + ":\n"),
        qPrintable(m_messages.first()));
    QVERIFY(m_messages.first().endsWith(QLatin1Char('.')));
    QVERIFY(!QFile::exists(path));
}

// A save the system stops part way (a full disk) keeps the earlier file
// and tells the system's reason.
void TestDocumentXml::savingPartWayKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("fault");
    for (const int fault : { RyWriteFault::SizeLimit, RyWriteFault::FullDisk })
        QTest::newRow(RyWriteFault::name(fault)) << fault;
}

void TestDocumentXml::savingPartWayKeepsTheEarlierFile()
{
    QFETCH(int, fault);
    RyWriteFault place { RyWriteFault::Kind(fault) };
    // A fault that cannot be produced on this machine skips the row instead of failing it.
    if (!place.unavailable().isEmpty())
        QSKIP(qPrintable(place.unavailable()));
    auto window = startedWindow();
    const QString path = place.filePath(QStringLiteral("document.xml"));
    // This save runs before the fault is armed and provides the whole file that the failing one
    // must leave alone.
    QVERIFY(window->saveXML(path));
    const QByteArray before = contentOf(path);
    // The list of files is compared again at the end, so that a partial or temporary file left
    // behind is noticed.
    const QStringList files = place.files();

    // Changes what the second save would write; with equal content an overwritten file would look
    // like a kept one.
    window->setAssociatedDocument(QStringLiteral("/a folder/of the office document.pptx"));
    // Half the earlier size stops the writing part way: a file of 300 bytes gives a limit of 150.
    // The full disk takes no size, hence 0.
    QVERIFY(place.arm(fault == RyWriteFault::SizeLimit ? before.size() / 2 : 0));
    QVERIFY(!window->saveXML(path));
    place.disarm();
    QCOMPARE(contentOf(path), before);
    QCOMPARE(place.files(), files);
    // Here the reason is known from the fault, so the whole message is compared, and it must be
    // the only one.
    QCOMPARE(m_messages,
        QStringList { QStringLiteral("Ry Graph|Cannot write file ") + QDir::toNativeSeparators(path)
            + QStringLiteral(":\n") + place.reason() + QLatin1Char('.') });
}

// Supplies main(), which runs the private slots in the order of their declaration. The moc output
// is included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestDocumentXml)
#include "tst_documentxml.moc"
