/*
 * Drives a main window through connecting to an office program, handing a picture back and
 * returning to the foreground, with the dialogs and office scripts replaced by recorders. A test
 * typically builds its window with startedWindow or twoPageWindow, attaches a RyFakeOffice
 * handler, runs one command and then compares the calls, messages, files, settings and clipboard
 * left behind. The answers to give and the messages received pass through members of the test
 * object, which init() empties before the next row. Hand-over file, companion documents and
 * pictures lie below one scratch folder, so TMPDIR has to be redirected before a window is made.
 */
#include "RyFakeOffice.h"
#include "RyTestSupport.h"
#include "WriteFaults.h"
#include "canvas/GraphPageSupport.h"

#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyStopwatch.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyGraphicBase.h"
#include "core/PlatformServices.h"
#include "core/PlatformUtilities.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <unistd.h>

#include <memory>
#include <optional>

namespace
{

// One message box as the handler in startedWindow received it. The tests compare the exact
// wording, so a changed text in the product shows up here.
struct Message {
    QString title;
    QString text;
};

// The product window with the sending to the back recorded.
class RecordingWindow : public RyGraph5
{
public:
    // Counts instead of lowering, so that a test can tell one call from none or two and the real
    // window order stays untouched.
    int lowered = 0;

protected:
    void _lowerWindow() override { ++lowered; }
};

// Replaces old content completely; a longer earlier file leaves no tail behind. False means that
// the file could not be opened or that fewer bytes than given were accepted. The file is closed on
// return, so the product can read it at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The connected product and the page count a saved document holds; -1 for
// both when it cannot be read.
QPair<int, int> storedProductAndPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { -1, -1 };
    QDataStream stream(&file);
    // Has to come before the first read, because it decides how Qt types such as QString are
    // decoded from the bytes.
    stream.setVersion(QDataStream::Qt_4_6);
    qint32 mark = 0;
    qint8 version[3] = {};
    qint8 product = 0;
    QString associated;
    // The fields follow one another without any index, so the mark, the version bytes and the
    // associated path must be read as well, although just the product is used. Leaving one out
    // would shift the start of the collection.
    stream >> mark >> version[0] >> version[1] >> version[2] >> product >> associated;
    // The pages are counted before deleteAll() runs. A stream that ends early or holds bad data
    // loses the status Ok, and then neither number is reported, even if the product byte itself
    // was read.
    RyGraphCollection collection;
    stream >> collection;
    const int pages = stream.status() == QDataStream::Ok ? collection.pages().size() : -1;
    collection.deleteAll();
    return { stream.status() == QDataStream::Ok ? int(product) : -1, pages };
}

// The application loses the focus and gets it back `away` milliseconds
// later, on the test clock.
void leaveAndComeBack(RyMainWindow& window, qint64 away)
{
    // Sets the clock back to the same start at each call, so a test can leave and return twice
    // without the first absence adding to the second.
    RyStopwatch::setTestClock(50000);
    // The arguments are the old and the new focus widget, as in QApplication::focusChanged. No new
    // widget means that the application was left, no old one means that it came back.
    window.focusChanged(window.document(), nullptr);
    RyStopwatch::advanceTestClock(away);
    window.focusChanged(nullptr, window.document());
}

// Brings both sides of a comparison to one size and pixel format, since two QImages of different
// formats do not compare as equal pixel by pixel.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Loads the expected icon through QIcon too, so that it is scaled in the same way as the icon
// taken from an action.
QImage resourceIcon(const char* name)
{
    return iconImage(QIcon(QStringLiteral(":/Toolbar/Resources/") + QLatin1String(name)));
}

} // namespace

// The data tables hold these two enums as columns, and QTest stores column values as QVariant. The
// declarations must stand before the first addColumn or QFETCH that uses the types; a QVector of a
// declared type then needs no declaration of its own.
Q_DECLARE_METATYPE(RyOfficeCall)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

// The office link of the main window, with the office programs played by
// RyFakeOffice in a scratch temporary folder: connecting and the companion
// document, breaking the connection, the return step and the focus step.
class TestOfficeLink : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot once before the tests, and init() and cleanup() around each data row.
    // A slot whose name ends in _data fills the table for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void companionOfAnOfficeDocument_data();
    void companionOfAnOfficeDocument();
    void secondConnectionLoadsTheCompanion();
    void missingOfficeDocumentIsReported_data();
    void missingOfficeDocumentIsReported();
    void connectWithFile();
    void scriptConnects_data();
    void scriptConnects();
    void failedConnectKeepsTheDefault();
    void untrustedHandOverFileIsIgnored_data();
    void untrustedHandOverFileIsIgnored();
    void saveQuestionOfAConnect_data();
    void saveQuestionOfAConnect();
    void connectsWithoutScript();
    void connectButtonRepeatsTheDefault();
    void breakingTheConnection();

    void greenTickHandsThePictureBack_data();
    void greenTickHandsThePictureBack();
    void greenTickWithoutPageOnlyBeeps();
    void greenTickFailingPartWayLeavesNoPictureForWord_data();
    void greenTickFailingPartWayLeavesNoPictureForWord();
    void redCrossSendsTheWindowBack();

    void focusStepAfterMoreThanOneSecond_data();
    void focusStepAfterMoreThanOneSecond();
    void focusStepWhenNotConnected();
    void focusStepSelectsThePageOfThePicture_data();
    void focusStepSelectsThePageOfThePicture();
    void focusStepWindowSize();
    void focusStepWithPdfClipboard_data();
    void focusStepWithPdfClipboard();

private:
    // A started window answering with the recorded answers.
    std::unique_ptr<RecordingWindow> startedWindow();
    // A window of two pages of different graphs, the second one selected.
    std::unique_ptr<RecordingWindow> twoPageWindow(bool identical = false);
    // An empty file in the documents folder (folders made as needed).
    QString officeDocument(const QString& name);
    // Builds the path without creating anything, so it also serves for files that are expected to
    // be missing or that the product is to write.
    QString documentPath(const QString& name) const { return m_documents->filePath(name); }
    // The picture the green tick hands to PowerPoint for page `index`.
    static QImage returnedPicture(RyMainWindow& window, int index);

    // Stays the same for the whole run, because TMPDIR names it. Just its content is renewed
    // between rows.
    QTemporaryDir m_scratch;
    // Held by pointer so that init() can give up the old folder and make another. It lies inside
    // m_scratch and is declared after it, so it is destroyed first.
    std::unique_ptr<QTemporaryDir> m_documents;
    QVector<Message> m_messages;
    // Answers are taken from the front, one for each message. With none left the answer is Ok, so
    // an unexpected second question does not block the run but shows in m_messages.
    QVector<QMessageBox::StandardButton> m_answers;
    // One entry for each file dialog, caption and filter joined by a bar, so that a single
    // comparison covers both.
    QStringList m_fileCaptions;
    // Taken from the front like m_answers. With none left the dialog returns an empty name, which
    // is how a cancelled dialog looks.
    QStringList m_fileAnswers;
    QVector<QUrl> m_shownFolders;
    int m_beeps = 0;
};

void TestOfficeLink::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
    // QSignalSpy can record the page pointer that selectionChanged carries only if its type is
    // registered.
    qRegisterMetaType<RyGraphicBase*>();
    QVERIFY(m_scratch.isValid());
    // QDir::tempPath() reads this variable on Unix, and QTemporaryDir uses it in turn. From here
    // on temporary files go to the scratch folder. The comparison after it also fixes the form the
    // tests rely on, with a slash at the end.
    qputenv("TMPDIR", QFile::encodeName(m_scratch.path()));
    QCOMPARE(tempDirectory(), m_scratch.path() + QLatin1Char('/'));
}

void TestOfficeLink::init()
{
    // The temporary folder starts empty; the documents live in it too.
    m_documents.reset();
    // The order matters: the documents folder inside is given up first, then the scratch folder
    // goes with whatever the last row left, such as a hand-over file, and is made again. The new
    // documents folder can be created only after that.
    QDir(m_scratch.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_scratch.path()));
    m_documents = std::make_unique<QTemporaryDir>();
    QVERIFY(m_documents->isValid());
    m_messages.clear();
    m_answers.clear();
    m_fileCaptions.clear();
    m_fileAnswers.clear();
    m_shownFolders.clear();
    m_beeps = 0;
    // As after the first paint on a 96 dpi screen.
    GLOBAL_ReportedDPI = 96;
    // The clipboard outlives a window, so a picture from the row before could otherwise be matched
    // by a focus step.
    QGuiApplication::clipboard()->clear();
}

// QtTest runs this after a failed row too, so the test clock and the reported resolution do not
// reach the next one.
void TestOfficeLink::cleanup()
{
    RyStopwatch::releaseTestClock();
    GLOBAL_ReportedDPI = 0;
    QSettings settings;
    // Connecting stores defaultConnect. Left in place, it would give the next window a default
    // connection, and the checks that the key is absent would fail.
    settings.clear();
    settings.sync();
    ryUpdateCheckOff();
}

std::unique_ptr<RecordingWindow> TestOfficeLink::startedWindow()
{
    auto window = std::make_unique<RecordingWindow>();
    // The handlers are set before create(), so a question asked while the window starts is already
    // recorded and opens no dialog. They capture this test object, which therefore has to outlive
    // the window.
    window->setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons) {
        m_messages.append({ title, text });
        return m_answers.isEmpty() ? QMessageBox::Ok : m_answers.takeFirst();
    });
    window->setFileNameQuestion(
        [this](QWidget*, const QString& caption, const QString&, const QString& filter, bool) {
            m_fileCaptions.append(caption + QLatin1Char('|') + filter);
            return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
        });
    window->setShowFolderHandler([this](const QUrl& folder) {
        m_shownFolders.append(folder);
        return true;
    });
    window->setBeepHandler([this] { ++m_beeps; });
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    // The same resolution that greenTickHandsThePictureBack passes to getSelectedQImage, so that
    // the sizes of the two pictures can be compared.
    window->document()->setOleResolution(96);
    return window;
}

// Page 0 is the parabola; page 1 is the circle, or the parabola again when identical is set. Tests
// rely on index 1 being selected on return, since a step that does nothing is recognised by the
// index staying 1.
std::unique_ptr<RecordingWindow> TestOfficeLink::twoPageWindow(bool identical)
{
    auto window = startedWindow();
    window->resize(900, 700);
    addEntries(*window->selectedPage(), { QStringLiteral("y=x^2-4") });
    window->newGraphic();
    addEntries(
        *window->selectedPage(), { identical ? QStringLiteral("y=x^2-4") : QStringLiteral("x^2+y^2=9") });
    // Both pages get the same rectangle, so with identical entries the two pictures cannot be told
    // apart by their size.
    for (RyGraphicBase* page : window->document()->pages())
        page->setReferenceRect(QRect(0, 0, 640, 480));
    // Nothing to save: no save question.
    window->setCurrentFile(QString());
    return window;
}

QString TestOfficeLink::officeDocument(const QString& name)
{
    const QString path = documentPath(name);
    // A name may contain folders: "R.doc/R.doc" needs the folder R.doc before the file can be
    // written in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFile(path, "office");
    return path;
}

// Produces the picture by a real green tick copy as product 2, which goes to the clipboard and not
// to a file as for Word. The product and the selected page are put back afterwards, but the
// clipboard is overwritten, so callers set its content after the call.
QImage TestOfficeLink::returnedPicture(RyMainWindow& window, int index)
{
    const int product = window.connectedProduct();
    const int selected = window.document()->selectedIndex();
    window.setConnectedProduct(2);
    window.document()->selectIndex(index);
    window.greenTickCopy();
    window.document()->selectIndex(selected);
    window.setConnectedProduct(product);
    return QGuiApplication::clipboard()->image();
}

// Connecting and the companion document.

void TestOfficeLink::companionOfAnOfficeDocument_data()
{
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("handedOver");
    QTest::addColumn<QString>("associated");
    QTest::newRow("Word document") << "Report.docx"
                                   << "Report.docx"
                                   << "Report.docx";
    // On disk R.docx is a plain file, so the path handed over leads nowhere. Its last two parts
    // are equal and one is dropped, which makes the companion R.docx.ryg.
    QTest::newRow("Word's doubled name") << "R.docx"
                                         << "R.docx/R.docx"
                                         << "R.docx";
    // Here the folder R.doc and the file R.doc inside it both exist. The path is kept whole and
    // the companion is R.doc/R.doc.ryg.
    QTest::newRow("doubled .doc stays") << "R.doc/R.doc"
                                        << "R.doc/R.doc"
                                        << "R.doc/R.doc";
    QTest::newRow("different names stay") << "x/y.docx"
                                          << "x/y.docx"
                                          << "x/y.docx";
    QTest::newRow("trailing line feed") << "Sheet.pages"
                                        << "Sheet.pages\n"
                                        << "Sheet.pages";
    // Both corrections apply to one path. The line feed has to be disregarded for the comparison,
    // as "T.docx" and "T.docx\n" would otherwise count as different names.
    QTest::newRow("doubled name with line feed") << "T.docx"
                                                 << "T.docx/T.docx\n"
                                                 << "T.docx";
}

// Starts with two pages, so that the single page found afterwards proves that the old document was
// replaced and not extended. The companion is read back from disk, which shows that connecting
// writes it at once.
void TestOfficeLink::companionOfAnOfficeDocument()
{
    QFETCH(QString, created);
    QFETCH(QString, handedOver);
    QFETCH(QString, associated);
    officeDocument(created);
    auto window = twoPageWindow();
    QVERIFY(window->openRelatedFile(documentPath(handedOver)));
    const QString companion = documentPath(associated) + QStringLiteral(".ryg");
    QCOMPARE(window->associatedDocument(), documentPath(associated));
    QCOMPARE(window->currentFile(), companion);
    QCOMPARE(window->document()->pages().size(), 1);
    QVERIFY(window->document()->selected());
    // Made before the connect command sets a product.
    QCOMPARE(storedProductAndPages(companion), qMakePair(0, 1));
    QVERIFY(m_messages.isEmpty());
}

void TestOfficeLink::secondConnectionLoadsTheCompanion()
{
    const QString office = officeDocument(QStringLiteral("Report.docx"));
    const QString companion = office + QStringLiteral(".ryg");
    {
        // This window is gone at the end of the block, so the second one can get its pages only
        // from the saved file. One page comes with the new companion and two are added, which
        // gives the 3 expected below.
        auto window = startedWindow();
        QVERIFY(window->openRelatedFile(office));
        window->newGraphic();
        window->newGraphic();
        QVERIFY(window->fileSave());
    }
    QCOMPARE(storedProductAndPages(companion).second, 3);
    auto window = startedWindow();
    QVERIFY(window->openRelatedFile(office));
    QCOMPARE(window->document()->pages().size(), 3);
    QCOMPARE(window->currentFile(), companion);

    // A document of the program's own format is its own companion.
    auto other = startedWindow();
    QVERIFY(other->openRelatedFile(companion));
    QCOMPARE(other->currentFile(), companion);
    QCOMPARE(other->document()->pages().size(), 3);
    // Adding the suffix again would have made a second file ending in .ryg.ryg.
    QVERIFY(!QFile::exists(companion + QStringLiteral(".ryg")));
    QVERIFY(m_messages.isEmpty());
}

void TestOfficeLink::missingOfficeDocumentIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // An empty path is told apart from a missing file: the message asks for a running application
    // and names no path.
    QTest::newRow("no document handed over")
        << QString()
        << "Unable to connect.  Please ensure that the application you wish to connect to is running and the "
           "desired file is open.";
    // The message names the companion, with .ryg added, while the window remembers the path as it
    // was handed over.
    QTest::newRow("missing file") << "/a/B.pages"
                                  << "Unable to connect to /a/B.pages.ryg.  The file was not found.";
    // The path exists, but a folder cannot be an office document and is reported like a missing
    // file.
    QTest::newRow("a folder") << "/tmp"
                              << "Unable to connect to /tmp.ryg.  The file was not found.";
}

void TestOfficeLink::missingOfficeDocumentIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    auto window = twoPageWindow();
    // Gives the window a file name of its own, so that a failed connection that cleared or
    // replaced the name would be noticed.
    window->setCurrentFile(documentPath(QStringLiteral("mine.ryg")));
    QVERIFY(!window->openRelatedFile(path));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Unable to Connect"));
    QCOMPARE(m_messages.at(0).text, message);
    // The document is untouched; the failed path is remembered.
    QCOMPARE(window->document()->pages().size(), 2);
    QCOMPARE(window->currentFile(), documentPath(QStringLiteral("mine.ryg")));
    QCOMPARE(window->associatedDocument(), path);
}

// Runs the command twice on one window, first with no file answer and then with a real file. The
// first run must leave product 0 and both pages, or the second would not start from an unconnected
// window.
void TestOfficeLink::connectWithFile()
{
    auto window = twoPageWindow();
    // Cancelled: the empty name is reported like an office program without
    // a document.
    window->connectToOther();
    QCOMPARE(m_fileCaptions, QStringList { QStringLiteral("Connect To File|Files (*.*)") });
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).text,
        QStringLiteral(
            "Unable to connect.  Please ensure that the application you wish to connect to is running "
            "and the desired file is open."));
    QCOMPARE(window->connectedProduct(), 0);
    QCOMPARE(window->document()->pages().size(), 2);

    const QString office = officeDocument(QStringLiteral("Notes.txt"));
    m_fileAnswers << office;
    window->connectToOther();
    QCOMPARE(window->connectedProduct(), 5);
    QVERIFY(window->connected());
    QCOMPARE(window->currentFile(), office + QStringLiteral(".ryg"));
    // The product is already 5 on disk, unlike after a bare openRelatedFile, which stores 0. The
    // connect command therefore sets the product and saves the companion itself.
    QCOMPARE(storedProductAndPages(window->currentFile()), qMakePair(5, 1));
    // Never the default connection.
    QVERIFY(!QSettings().contains(QStringLiteral("defaultConnect")));
    QCOMPARE(window->connectAction()->text(), QStringLiteral("Connect with file..."));
}

// The slot is given by name so that one test body serves four commands. The product number is the
// value expected in the window, in the saved companion and in the defaultConnect setting.
void TestOfficeLink::scriptConnects_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<RyOfficeCall>("call");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::newRow("Word") << "connectToWord" << RyOfficeCall::ConnectWord << 1 << "Connect with Word Document"
                          << "wordMac.png";
    QTest::newRow("PowerPoint") << "connectToPowerpoint" << RyOfficeCall::ConnectPowerPoint << 2
                                << "Connect with Powerpoint Presentation"
                                << "powerpointMac.png";
    QTest::newRow("Pages") << "connectToPages" << RyOfficeCall::ConnectPages << 3 << "Connect with Pages File"
                           << "pagesMac.png";
    QTest::newRow("Keynote") << "connectToKeynote" << RyOfficeCall::ConnectKeynote << 4
                             << "Connect with Keynote File"
                             << "keynoteMac.png";
}

void TestOfficeLink::scriptConnects()
{
    QFETCH(QString, slot);
    QFETCH(RyOfficeCall, call);
    QFETCH(int, product);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    RyFakeOffice office;
    office.handOverPath = officeDocument(QStringLiteral("Lesson.docx"));
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    // invokeMethod returns false when the window has no slot of that name, so a renamed command
    // fails here and not in a later check.
    QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable(slot)));

    QCOMPARE(office.calls(), QVector<RyOfficeCall> { call });
    // The hand-over file is used up by the connection. If it stayed, a later focus step would open
    // the same document again.
    QVERIFY(!QFile::exists(handOverFilePath()));
    QCOMPARE(window->connectedProduct(), product);
    QVERIFY(window->connected());
    QCOMPARE(window->associatedDocument(), office.handOverPath);
    const QString companion = office.handOverPath + QStringLiteral(".ryg");
    QCOMPARE(window->currentFile(), companion);
    // Stored with its product, so that it connects itself when read again.
    QCOMPARE(storedProductAndPages(companion), qMakePair(product, 1));
    QCOMPARE(QSettings().value(QStringLiteral("defaultConnect")).toInt(), product);
    QCOMPARE(window->defaultConnection(), product);
    QCOMPARE(window->connectMenu()->defaultAction()->text(), text);
    QCOMPARE(window->connectAction()->text(), text);
    QCOMPARE(iconImage(window->connectAction()->icon()), resourceIcon(qPrintable(icon)));
    QVERIFY(window->openFolderAction()->isEnabled());
    // isVisibleTo asks whether the toolbar would show together with the window, so the answer does
    // not depend on the window being on screen.
    QVERIFY(window->filmStripToolbar()->isVisibleTo(window.get()));
    QVERIFY(m_messages.isEmpty());
}

// Separates two things that a successful connection changes together. Product 2 is stored and
// Word, product 1, fails to answer: the setting stays 2, while the button already shows Word.
void TestOfficeLink::failedConnectKeepsTheDefault()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("defaultConnect"), 2);
    }
    RyFakeOffice office; // not running: no hand-over file
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    window->connectToWord();
    QCOMPARE(office.calls(), QVector<RyOfficeCall> { RyOfficeCall::ConnectWord });
    QCOMPARE(window->connectedProduct(), 0);
    QCOMPARE(QSettings().value(QStringLiteral("defaultConnect")).toInt(), 2);
    // The button repeats the product chosen last.
    QCOMPARE(window->connectAction()->text(), QStringLiteral("Connect with Word Document"));
    QCOMPARE(window->document()->pages().size(), 2);
    QVERIFY(m_messages.isEmpty());
}

void TestOfficeLink::untrustedHandOverFileIsIgnored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("relative path") << "relative";
    QTest::newRow("file of another user") << "other user";
    QTest::newRow("link to a file") << "link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("path of a folder") << "folder path";
}

// In each case a real office document exists that the hand-over file could lead to, or its folder
// does, so a window that followed it would leave traces: one page in place of two, a companion on
// disk or a current file.
void TestOfficeLink::untrustedHandOverFileIsIgnored()
{
    QFETCH(QString, kind);
    const QString office = officeDocument(QStringLiteral("Report.docx"));
    const QString handOver = handOverFilePath();
    // The current folder belongs to the whole process, so the relative case has to give it back
    // for the rows after it.
    const QString working = QDir::currentPath();
    if (kind == QLatin1String("relative")) {
        // It would name the office document from where the program started.
        QVERIFY(QDir::setCurrent(m_documents->path()));
        QVERIFY(writeFile(handOver, "Report.docx"));
    } else if (kind == QLatin1String("other user")) {
        if (::getuid() != 0)
            QSKIP("only the superuser can give a file to another user");
        QVERIFY(writeFile(handOver, office.toUtf8()));
        QCOMPARE(::chown(QFile::encodeName(handOver).constData(), 65534, 65534), 0);
    } else if (kind == QLatin1String("link")) {
        const QString target = documentPath(QStringLiteral("target.dat"));
        QVERIFY(writeFile(target, office.toUtf8()));
        // The content behind the link is a valid path to an existing document, so the link itself
        // is the reason for refusing it. The check at the end makes sure that the target was not
        // deleted along with it.
        QVERIFY(QFile::link(target, handOver));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(handOver));
    } else {
        // A regular file of the same user with an absolute path in it. It is the path that fails,
        // because it names a folder, and this case alone produces a message.
        QVERIFY(writeFile(handOver, m_documents->path().toUtf8()));
    }
    auto window = twoPageWindow();
    const bool opened = window->checkForFileInstructions();
    // Comes before the checks, because a failing QVERIFY leaves the function at once.
    QDir::setCurrent(working);
    QVERIFY(!opened);
    QCOMPARE(window->document()->pages().size(), 2);
    QVERIFY(!QFile::exists(office + QStringLiteral(".ryg")));
    QVERIFY(window->currentFile().isEmpty());
    // Only the folder path is a path the user may hear about.
    QCOMPARE(m_messages.size(), kind == QLatin1String("folder path") ? 1 : 0);
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::exists(documentPath(QStringLiteral("target.dat"))));
}

void TestOfficeLink::saveQuestionOfAConnect_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("connects");
    QTest::newRow("Cancel changes nothing") << QMessageBox::Cancel << false;
    QTest::newRow("No asks once and connects") << QMessageBox::No << true;
}

void TestOfficeLink::saveQuestionOfAConnect()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, connects);
    RyFakeOffice office;
    office.handOverPath = officeDocument(QStringLiteral("Report.docx"));
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    // twoPageWindow leaves nothing to save, so the question appears only because of this line.
    window->selectedPage()->setModified(true);
    m_answers << answer;
    window->connectToWord();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).text,
        QStringLiteral("The file has been modified.\nDo you want to save your changes?"));
    // The question comes before the script: after Cancel the office program was not even called,
    // and pages, companion and setting are as before. After No the unsaved pages are given up for
    // the one page of the companion.
    QCOMPARE(office.calls().isEmpty(), !connects);
    QCOMPARE(window->connectedProduct(), connects ? 1 : 0);
    QCOMPARE(window->document()->pages().size(), connects ? 1 : 2);
    QCOMPARE(QFile::exists(office.handOverPath + QStringLiteral(".ryg")), connects);
    QCOMPARE(QSettings().contains(QStringLiteral("defaultConnect")), connects);
    if (!connects)
        QVERIFY(window->document()->isModified());
}

// Products 6 and 7 have no document to ask for. They change the product, the default and the
// button, but keep both pages and the empty file name, and no script is called.
void TestOfficeLink::connectsWithoutScript()
{
    RyFakeOffice office;
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    window->connectToOneNote();
    QCOMPARE(window->connectedProduct(), 6);
    QCOMPARE(QSettings().value(QStringLiteral("defaultConnect")).toInt(), 6);
    QCOMPARE(window->connectAction()->text(), QStringLiteral("Connect with OneNote"));
    // OneNote keeps the icon the button has.
    QCOMPARE(iconImage(window->connectAction()->icon()), resourceIcon("BlueLink.png"));
    window->connectToLibreMath();
    QCOMPARE(window->connectedProduct(), 7);
    QCOMPARE(QSettings().value(QStringLiteral("defaultConnect")).toInt(), 7);
    QCOMPARE(iconImage(window->connectAction()->icon()), resourceIcon("libreOffice.png"));
    // Neither of these two commands changes the connection, so the product stays 7 from the
    // command before.
    window->connectToMathML();
    window->connectToLatex();
    QCOMPARE(window->connectedProduct(), 7);
    QVERIFY(office.calls().isEmpty());
    QCOMPARE(window->document()->pages().size(), 2);
    QVERIFY(window->currentFile().isEmpty());
}

void TestOfficeLink::connectButtonRepeatsTheDefault()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("defaultConnect"), 3);
    }
    RyFakeOffice office;
    office.handOverPath = officeDocument(QStringLiteral("Sheet.pages"));
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    // With unsaved changes both the button and the command behind it have a reason to ask. One
    // answer is prepared; a second question would get Ok and raise the message count to 2.
    window->selectedPage()->setModified(true);
    m_answers << QMessageBox::No;
    window->connectAction()->trigger();
    QCOMPARE(office.calls(), QVector<RyOfficeCall> { RyOfficeCall::ConnectPages });
    QCOMPARE(window->connectedProduct(), 3);
    // The button and the command it repeats ask once.
    QCOMPARE(m_messages.size(), 1);
}

void TestOfficeLink::breakingTheConnection()
{
    RyFakeOffice office;
    office.handOverPath = officeDocument(QStringLiteral("sub/Report.docx"));
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    window->connectToWord();
    QCOMPARE(window->connectedProduct(), 1);
    // The document lies in the folder "sub", so the URL recorded must name that folder and neither
    // the file nor the documents folder above it.
    window->openFolderAction()->trigger();
    QCOMPARE(m_shownFolders, QVector<QUrl> { QUrl::fromLocalFile(documentPath(QStringLiteral("sub"))) });
    QCOMPARE(m_beeps, 0);

    window->connectBreak();
    QCOMPARE(window->connectedProduct(), 0);
    QVERIFY(!window->openFolderAction()->isEnabled());
    QCOMPARE(iconImage(window->connectAction()->icon()), resourceIcon("BlueLink.png"));
    QVERIFY(!window->filmStripToolbar()->isVisibleTo(window.get()));
    // The document stays the companion.
    QCOMPARE(window->currentFile(), office.handOverPath + QStringLiteral(".ryg"));
    // Called directly, since a disabled action ignores trigger(). Without a connection it beeps,
    // and the count of shown folders stays at 1.
    window->openConnectedFolder();
    QCOMPARE(m_beeps, 1);
    QCOMPARE(m_shownFolders.size(), 1);
}

// The return step.

void TestOfficeLink::greenTickHandsThePictureBack_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QVector<RyOfficeCall>>("calls");
    QTest::newRow("Word") << 1 << QVector<RyOfficeCall> { RyOfficeCall::ReturnWord };
    QTest::newRow("PowerPoint") << 2 << QVector<RyOfficeCall> { RyOfficeCall::ReturnPowerPoint };
    QTest::newRow("Pages") << 3 << QVector<RyOfficeCall> { RyOfficeCall::ReturnPages };
    QTest::newRow("Keynote") << 4 << QVector<RyOfficeCall> { RyOfficeCall::ReturnKeynote };
    QTest::newRow("file") << 5 << QVector<RyOfficeCall>();
    QTest::newRow("OneNote") << 6 << QVector<RyOfficeCall>();
    QTest::newRow("LibreOffice") << 7 << QVector<RyOfficeCall>();
}

void TestOfficeLink::greenTickHandsThePictureBack()
{
    QFETCH(int, product);
    QFETCH(QVector<RyOfficeCall>, calls);
    RyFakeOffice office;
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    window->setConnectedProduct(product);
    const QString companion = documentPath(QStringLiteral("companion.ryg"));
    window->setCurrentFile(companion);
    window->setConnected(true);
    // Drawn before the green tick and compared by size. The second argument is true for product 6
    // alone, the one whose picture has a white corner.
    const QImage expected = window->document()->getSelectedQImage(96, product == 6, false, false);
    QVERIFY(!expected.isNull());

    window->greenTick();
    QCOMPARE(office.calls(), calls);
    const QString wordPicture = m_scratch.path() + QStringLiteral("/TemporaryItems/rytemp.png");
    // Word takes its picture from a file and the other products from the clipboard. The file must
    // be absent for them, so that no stale picture is left in the folder.
    QCOMPARE(QFile::exists(wordPicture), product == 1);
    const QImage handed = product == 1 ? QImage(wordPicture) : QGuiApplication::clipboard()->image();
    QCOMPARE(handed.size(), expected.size());
    if (!calls.isEmpty())
        QCOMPARE(office.returnedPicture.size(), expected.size());
    // A corner outside the plot: white for OneNote, transparent elsewhere.
    const QColor corner = handed.pixelColor(0, 0);
    if (product == 6)
        QCOMPARE(corner, QColor(Qt::white));
    else
        QCOMPARE(corner.alpha(), 0);
    // No companion existed before, as setCurrentFile just sets the name. The green tick thus saves
    // the document too, with its product and both pages.
    QCOMPARE(storedProductAndPages(companion), qMakePair(product, 2));
    QCOMPARE(window->lowered, 1);
    QCOMPARE(m_beeps, 0);
}

void TestOfficeLink::greenTickWithoutPageOnlyBeeps()
{
    RyFakeOffice office;
    auto window = startedWindow();
    window->setOfficeHandler(office.handler());
    window->setConnectedProduct(1);
    const QString wordPicture = m_scratch.path() + QStringLiteral("/TemporaryItems/rytemp.png");
    QVERIFY(QDir().mkpath(QFileInfo(wordPicture).absolutePath()));
    // Lies where Word would look for its picture. The empty call list below therefore matters:
    // with no page selected, nothing may ask Word to insert this one.
    QVERIFY(writeFile(wordPicture, "an earlier picture"));
    QVERIFY(window->fileClose());
    QVERIFY(!window->document()->selected());
    window->greenTick();
    QCOMPARE(m_beeps, 1);
    QVERIFY(office.calls().isEmpty());
    QCOMPARE(window->lowered, 0);
}

// A picture for Word that the system stops part way (a full disk) is not
// left for Word to insert, and the window says why.
void TestOfficeLink::greenTickFailingPartWayLeavesNoPictureForWord_data()
{
    QTest::addColumn<int>("fault");
    // The kinds travel through the table as int and are turned back into RyWriteFault::Kind in the
    // test, so the enum needs no metatype declaration.
    for (const int fault : { RyWriteFault::SizeLimit, RyWriteFault::FullDisk })
        QTest::newRow(RyWriteFault::name(fault)) << fault;
}

void TestOfficeLink::greenTickFailingPartWayLeavesNoPictureForWord()
{
    QFETCH(int, fault);
    RyWriteFault place { RyWriteFault::Kind(fault) };
    // Not every machine can produce both faults, so the row is skipped with the reason given and
    // does not fail.
    if (!place.unavailable().isEmpty())
        QSKIP(qPrintable(place.unavailable()));
    // Must come before wordReturnPicturePath(), so that the path is formed with the temporary
    // folder already moved to the faulty place. The variable keeps the move in force until the
    // test ends.
    const auto restore = place.temporaryFolderHere();
    RyFakeOffice office;
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    window->setConnectedProduct(1);
    const QString wordPicture = wordReturnPicturePath();
    window->greenTick();
    // The first green tick has no fault and measures the picture. If it takes 6000 bytes, the
    // limit below becomes 3000, and the larger second picture is sure to stop part way.
    const qint64 size = QFileInfo(wordPicture).size();
    QVERIFY(size > 0);
    QVERIFY(m_messages.isEmpty());

    // A larger picture this time, so that it cannot take the place of the
    // earlier one either.
    addEntries(*window->selectedPage(), { QStringLiteral("y=sin(5x)"), QStringLiteral("y=x^3/10-2") });
    QVERIFY(place.arm(fault == RyWriteFault::SizeLimit ? size / 2 : 0));
    window->greenTick();
    // Ended before the checks, so that a failing one does not leave the fault active for whatever
    // is written next.
    place.disarm();
    // Hidden files are listed too, so a half-written file under a temporary name would also be
    // found. An empty folder further means that the first, complete picture is gone and cannot be
    // taken for the new one.
    QCOMPARE(
        QDir(QFileInfo(wordPicture).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).text,
        QStringLiteral("Cannot write file ") + wordPicture + QStringLiteral(":\n") + place.reason()
            + QLatin1Char('.'));
}

// The red cross lowers the window like the green tick but calls no office script. It still fills
// the clipboard, with the program's own format and a PNG side by side.
void TestOfficeLink::redCrossSendsTheWindowBack()
{
    RyFakeOffice office;
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    window->setConnectedProduct(1);
    window->redCross();
    QCOMPARE(window->lowered, 1);
    QVERIFY(office.calls().isEmpty());
    // The selected page is copied as Copy copies it.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasFormat(QStringLiteral("Malvor")));
    QVERIFY(!QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG").isNull());
}

// The focus step.

void TestOfficeLink::focusStepAfterMoreThanOneSecond_data()
{
    QTest::addColumn<int>("away");
    QTest::addColumn<bool>("runs");
    QTest::newRow("1000 ms") << 1000 << false;
    QTest::newRow("1001 ms") << 1001 << true;
}

// The absence must exceed 1000 ms. At 1001 the hand-over file is read and removed, its companion
// opened and the Pages script called; at 1000 the file is still there and the current file name
// still empty.
void TestOfficeLink::focusStepAfterMoreThanOneSecond()
{
    QFETCH(int, away);
    QFETCH(bool, runs);
    RyFakeOffice office;
    const QString document = officeDocument(QStringLiteral("Report.docx"));
    QVERIFY(writeFile(handOverFilePath(), document.toUtf8()));
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    window->setConnectedProduct(3);
    QSignalSpy cleared(window.get(), &RyMainWindow::clearClipboard);
    leaveAndComeBack(*window, away);
    QCOMPARE(cleared.count(), runs ? 1 : 0);
    QCOMPARE(QFile::exists(handOverFilePath()), !runs);
    QCOMPARE(office.calls().contains(RyOfficeCall::EnterPages), runs);
    QCOMPARE(window->currentFile(), runs ? document + QStringLiteral(".ryg") : QString());

    // A focus change inside the application is no return.
    RyStopwatch::advanceTestClock(5000);
    // Both widgets belong to the application, so this is no departure followed by a return. The
    // 5000 ms just added must not start the step, and the signal count stays as it was.
    window->focusChanged(window->document(), window->filmStrip());
    QCOMPARE(cleared.count(), runs ? 1 : 0);
}

// The step runs, as the signal shows, but without a product the clipboard is not matched. Page 0
// is on it and page 1 stays selected.
void TestOfficeLink::focusStepWhenNotConnected()
{
    RyFakeOffice office;
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    QGuiApplication::clipboard()->setImage(returnedPicture(*window, 0));
    QSignalSpy cleared(window.get(), &RyMainWindow::clearClipboard);
    leaveAndComeBack(*window, 2000);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(window->document()->selectedIndex(), 1);
    QVERIFY(office.calls().isEmpty());
    // Left for the user.
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
}

void TestOfficeLink::focusStepSelectsThePageOfThePicture_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("identical");
    QTest::addColumn<int>("copied");
    QTest::addColumn<int>("selected");
    // A copied value of -1 stands for the plain magenta picture, which belongs to no page. A
    // document with a single page selects it all the same.
    QTest::newRow("one page, any picture") << 1 << false << -1 << 0;
    // Both pages produce the picture of page 1, and the search takes the first match, so page 0 is
    // selected.
    QTest::newRow("two identical pages: the first") << 2 << true << 1 << 0;
    QTest::newRow("first of two") << 2 << false << 0 << 0;
    QTest::newRow("second of two") << 2 << false << 1 << 1;
}

// The starting page is pages - 1 - selected: with two pages and 0 expected it is 1, with 1
// expected it is 0. The step therefore has to change the selection to pass. With one page the
// result is 0, the only index there is.
void TestOfficeLink::focusStepSelectsThePageOfThePicture()
{
    QFETCH(int, pages);
    QFETCH(bool, identical);
    QFETCH(int, copied);
    QFETCH(int, selected);
    RyFakeOffice office;
    auto window = pages == 1 ? startedWindow() : twoPageWindow(identical);
    window->setOfficeHandler(office.handler());
    QImage picture(40, 25, QImage::Format_ARGB32);
    picture.fill(Qt::magenta);
    if (copied >= 0)
        picture = returnedPicture(*window, copied);
    // Start from the other page.
    window->document()->selectIndex(pages - 1 - selected);
    QGuiApplication::clipboard()->setImage(picture);
    window->setConnectedProduct(2);
    QSignalSpy cleared(window.get(), &RyMainWindow::clearClipboard);
    // Created after the setup, so selections made while preparing the window are not counted.
    QSignalSpy marked(window->filmStrip(), &RyFilmStrip::selectionChanged);
    leaveAndComeBack(*window, 1500);
    QCOMPARE(window->document()->selectedIndex(), selected);
    QCOMPARE(office.calls(), QVector<RyOfficeCall> { RyOfficeCall::EnterPowerPoint });
    QCOMPARE(cleared.count(), 1);
    // The film strip follows.
    QVERIFY(!marked.isEmpty());
    // Several signals may arrive during the step, and the last one decides what the film strip
    // marks.
    QCOMPARE(marked.last().at(0).value<RyGraphicBase*>(), window->document()->selected());
}

void TestOfficeLink::focusStepWindowSize()
{
    RyFakeOffice office;
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    window->setConnectedProduct(4);
    // Both pictures are taken before the rectangles are set up, because returnedPicture switches
    // pages on its way.
    const QImage first = returnedPicture(*window, 0);
    const QImage second = returnedPicture(*window, 1);
    RyGraphicBase* firstPage = window->document()->pages().at(0);
    RyGraphicBase* secondPage = window->document()->pages().at(1);
    // An empty rectangle stands for a page that has no remembered window size.
    firstPage->setWindowRect(QRect());
    window->setGeometry(QRect(40, 50, 1000, 760));
    // Read back and not assumed, since the window system may grant other values than those
    // requested. The later checks compare with what the window really has.
    const QRect before = window->geometry();

    // The first page was never shown: the window keeps its size.
    QGuiApplication::clipboard()->setImage(first);
    leaveAndComeBack(*window, 1500);
    QCOMPARE(window->document()->selected(), firstPage);
    QCOMPARE(window->geometry(), before);
    // The page left behind remembers the window.
    QCOMPARE(secondPage->windowRect(), before);

    // The second page remembers a size: the window takes it where it is.
    secondPage->setWindowRect(QRect(300, 300, 950, 720));
    QGuiApplication::clipboard()->setImage(second);
    leaveAndComeBack(*window, 1500);
    QCOMPARE(window->document()->selected(), secondPage);
    // Just the size is taken from the page: 950 by 720 applies, while its position 300, 300 is
    // ignored in favour of the corner the window had.
    QCOMPARE(window->geometry(), QRect(before.topLeft(), QSize(950, 720)));
}

void TestOfficeLink::focusStepWithPdfClipboard_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("selected");
    // The PDF is not converted for Pages although the fake could do it, so no picture is compared
    // and page 1 stays selected.
    QTest::newRow("Pages: nothing converted") << 3 << true << false << 1;
    QTest::newRow("Word: the converted picture") << 1 << true << true << 0;
    QTest::newRow("PowerPoint: the converted picture") << 2 << true << true << 0;
    // The fake has no picture to give, while a PNG of page 0 still lies at the conversion path.
    // Selecting page 0 would mean that this old file had been used, so 1 is expected.
    QTest::newRow("Word: no conversion, old PNG not used") << 1 << false << true << 1;
}

// The window starts on page 1 and the converted picture shows page 0, so a change to 0 proves that
// the conversion result was matched.
void TestOfficeLink::focusStepWithPdfClipboard()
{
    QFETCH(int, product);
    QFETCH(bool, converted);
    QFETCH(bool, converts);
    QFETCH(int, selected);
    RyFakeOffice office;
    auto window = twoPageWindow();
    window->setOfficeHandler(office.handler());
    const QImage first = returnedPicture(*window, 0);
    if (converted)
        office.convertedPicture = first;
    // A PNG of an earlier step.
    QVERIFY(first.save(convertedClipboardPath(), "PNG"));
    // The clipboard takes ownership in setMimeData, so the object is not deleted here.
    auto* pdf = new QMimeData;
    pdf->setData(QStringLiteral("application/pdf"), "%PDF-1.4 a picture");
    QGuiApplication::clipboard()->setMimeData(pdf);
    window->setConnectedProduct(product);
    leaveAndComeBack(*window, 1500);
    QCOMPARE(office.calls().contains(RyOfficeCall::ConvertClipboard), converts);
    QCOMPARE(window->document()->selectedIndex(), selected);
    // The clipboard is emptied once its PDF was converted.
    const QMimeData* left = QGuiApplication::clipboard()->mimeData();
    // The PDF has to be gone in the Word row without a result as well: the attempt at converting
    // empties the clipboard, not its success. An empty clipboard may return no data object, hence
    // the test of the pointer first.
    QCOMPARE(left && left->hasFormat(QStringLiteral("application/pdf")), !converts);
}

// Creates the QApplication that the windows and the clipboard need before the tests run. The
// generated file included below is required because the Q_OBJECT class is defined in this source
// and not in a header.
QTEST_MAIN(TestOfficeLink)
#include "tst_officelink.moc"
