/*
 * Starts real main windows under Qt Test and checks what they leave behind: stored settings,
 * opened addresses, dropped page pictures, repaints and the exit code of a child process. The
 * tests that need a window get it from startedWindow, which installs the answers to its questions
 * before creating it, so that no message box waits for a person. Before each test, init empties
 * the shared lists and routes web and file addresses to the open slot. Afterwards cleanup removes
 * the routing and clears the settings. The embedded-mode test starts this same program again,
 * because closing that window ends the process it runs in.
 */
#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"

#include "app/RyGraph5.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"
#include "overlays/RyMarkedPoint.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QResizeEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace
{

// Set in the environment of the child process that closes an embedded
// object's window.
const char* const ChildVariable = "RY_EMBEDDED_CLOSE_CHILD";

// A file that cannot be opened gives the same empty array as an empty one, so a missing file shows
// up as a failed comparison in the caller.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The main window's close, resize and change events, the help commands and
// addresses, and the update toggle.
class TestWindowEvents : public QObject
{
    Q_OBJECT

public slots:
    // The desktop services' handler while a test runs.
    void open(const QUrl& url) { m_opened << url.toString(QUrl::FullyEncoded); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closeStoresLayoutAndAsks_data();
    void closeStoresLayoutAndAsks();
    void closeInEmbeddedModeEndsTheProcess();
    void embeddedCloseChild();
    void resizeDropsOnlyTheSelectedPageImages();
    void selectAllRepaintsThePage_data();
    void selectAllRepaintsThePage();
    void helpCommandsOpenTheirAddresses_data();
    void helpCommandsOpenTheirAddresses();
    void loadURL_data();
    void loadURL();
    void fileExistsInTheApplicationFolder();
    void updateToggleTwiceRestores_data();
    void updateToggleTwiceRestores();

private:
    // A window started with the arguments; it records its questions and
    // answers each with m_answer, unless `answers` installs other answers.
    std::unique_ptr<RyGraph5> startedWindow(
        const QStringList& arguments = {}, const std::function<void(RyMainWindow&)>& answers = {});

    // Shared with the child process through TMPDIR: the child writes its picture and status file
    // here and the parent reads them. The folder is deleted with the test object.
    QTemporaryDir m_scratch;
    QStringList m_opened;
    QStringList m_questions;
    // Not reset by init, so it keeps the value the last test gave it. A test whose result depends
    // on the answer sets it first.
    QMessageBox::StandardButton m_answer = QMessageBox::Cancel;
};

void TestWindowEvents::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
    // A failure here makes Qt Test skip the test functions, so none of them runs without a scratch
    // folder.
    QVERIFY(m_scratch.isValid());
    // An embedded-object start saves its document in the temporary folder;
    // the child process writes into its parent's.
    if (!qEnvironmentVariableIsSet(ChildVariable))
        qputenv("TMPDIR", QFile::encodeName(m_scratch.path()));
}

void TestWindowEvents::init()
{
    m_opened.clear();
    m_questions.clear();
    for (const char* scheme : { "http", "https", "file" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

void TestWindowEvents::cleanup()
{
    for (const char* scheme : { "http", "https", "file" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    QSettings settings;
    // Removes what a closed window or the update toggle stored, so the next window does not start
    // from it. ryUpdateCheckOff has to come after this, as clear() would wipe any key written
    // earlier.
    settings.clear();
    settings.sync();
    ryUpdateCheckOff();
}

// The answers go in before setArguments and create, so a question asked during start-up is already
// covered. The default handler captures this test object, and the caller owns the window.
std::unique_ptr<RyGraph5> TestWindowEvents::startedWindow(
    const QStringList& arguments, const std::function<void(RyMainWindow&)>& answers)
{
    auto window = std::make_unique<RyGraph5>();
    if (answers) {
        answers(*window);
    } else {
        window->setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                       QMessageBox::StandardButtons) {
            m_questions << text;
            return m_answer;
        });
    }
    // The program name takes the first place, as in argv: { "OLEEDIT", "obj" } reaches the window
    // as { "rygraph", "OLEEDIT", "obj" }.
    window->setArguments(QStringList { QStringLiteral("rygraph") } + arguments);
    window->create();
    return window;
}

void TestWindowEvents::closeStoresLayoutAndAsks_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("modified, Cancel") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("modified, No") << true << int(QMessageBox::No) << true;
    // The answer here would keep a modified window open. That the window closes all the same shows
    // that the answer was not used.
    QTest::newRow("unmodified") << false << int(QMessageBox::Cancel) << true;
}

void TestWindowEvents::closeStoresLayoutAndAsks()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    m_answer = QMessageBox::StandardButton(answer);
    auto window = startedWindow();
    window->resize(700, 500);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (modified) {
        addEntries(*window->selectedPage(), { QStringLiteral("y=x") });
        window->selectedPage()->setModified(true);
    }
    QVERIFY(!window->connected());

    // QWidget::close returns false when the close event is ignored, which is how a cancelled close
    // shows itself to the caller.
    QCOMPARE(window->close(), closed);
    QCOMPARE(window->isVisible(), !closed);
    QCOMPARE(m_questions.size(), modified ? 1 : 0);
    // Written before the question, so also when the close was cancelled;
    // on disk at once.
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("mainWindowGeometry")).toByteArray(), window->saveGeometry());
    QCOMPARE(settings.value(QStringLiteral("mainWindowState")).toByteArray(), window->saveState(0));
    // Reads the file itself, because QSettings objects in one process share their values in memory
    // and would also return one that has not been written yet.
    QVERIFY(contents(settings.fileName()).contains("mainWindowGeometry="));
    if (!closed)
        QCOMPARE(window->document()->pages().size(), 1);
}

// The embedded-object window ends its process: the closing runs in a child
// process, this test program run again with the variable ChildVariable set
// (embeddedCloseChild below), in the scratch temporary folder and a
// settings folder of its own.
void TestWindowEvents::closeInEmbeddedModeEndsTheProcess()
{
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    {
        // The inner block ends the life of this object before the child starts. Its destructor
        // writes the value to disk, where the child can find it.
        QSettings store(settings.filePath(QStringLiteral("Malvor/Ry Graph 6.ini")), QSettings::IniFormat);
        store.setValue(QStringLiteral("Updates/CheckForUpdates"), false);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This variable does two things in the child: embeddedCloseChild runs instead of being
    // skipped, and initTestCase leaves TMPDIR pointing at the parent's scratch folder.
    environment.insert(QLatin1String(ChildVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("TMPDIR"), m_scratch.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The argument limits the child to that one test function, otherwise it would run the whole
    // suite and start children of its own.
    process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("embeddedCloseChild") });
    // No time limit of its own: a sanitized build on a loaded machine may
    // take minutes, and a child that hangs ends with the test's timeout.
    if (!process.waitForFinished(-1))
        QFAIL("the child did not end");
    // Checked before the exit code, which has no meaning after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 1: the page was never shown, 3: it asked a question, 4: it asked for
    // a file name, 5: the window closed and the process went on.
    QCOMPARE(process.exitCode(), 0);
    // An exit code of 0 would also come from a skipped test function, so the files written by the
    // closing window are checked too. "BM" is the signature at the start of a bitmap file.
    const QByteArray picture = contents(RyMainWindow::embeddedPicturePath(QStringLiteral("obj")));
    QVERIFY(picture.startsWith("BM"));
    QCOMPARE(contents(RyMainWindow::oleStatusPath()), QByteArray("UP"));
}

// In an ordinary run of the suite this is skipped. In the child, each wrong turn ends the process
// with a code of its own, through std::_Exit so that no destructor or later test can change the
// code the parent reads.
void TestWindowEvents::embeddedCloseChild()
{
    if (!qEnvironmentVariableIsSet(ChildVariable))
        QSKIP("runs only in the child process of closeInEmbeddedModeEndsTheProcess");
    auto window = startedWindow({ QStringLiteral("OLEEDIT"), QStringLiteral("obj") }, [](RyMainWindow& w) {
        w.setMessageQuestion(
            [](QWidget*, QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
                std::_Exit(3);
                // Never reached; it gives the lambda a return type that fits the handler.
                return QMessageBox::Cancel;
            });
        w.setFileNameQuestion([](QWidget*, const QString&, const QString&, const QString&, bool) {
            std::_Exit(4);
            return QString();
        });
    });
    window->show();
    addEntries(*window->selectedPage(), { QStringLiteral("y=x^2") });
    window->selectedPage()->setModified(true);
    // Closed once the page has been on the screen, as a user closes it.
    QTRY_VERIFY_WITH_TIMEOUT(!window->selectedPage()->referenceRect().isEmpty(), 20000);
    // In embedded mode this call is expected to end the process, so reaching the next line is
    // itself the failure.
    window->close();
    std::_Exit(5);
}

void TestWindowEvents::resizeDropsOnlyTheSelectedPageImages()
{
    auto window = startedWindow();
    window->newGraphic();
    QCOMPARE(window->document()->pages().size(), 2);
    for (RyGraphicBase* page : window->document()->pages()) {
        // The window is never shown, so the pages get a rectangle by hand before their pictures
        // are made. With a picture present on both, a null one after the event can only mean that
        // it was dropped.
        page->setReferenceRect(QRect(0, 0, 400, 300));
        QVERIFY(!page->getImageFingerPrint().isNull());
    }
    RyGraphicBase* selected = window->document()->selected();
    RyGraphicBase* other = window->document()->pages().at(0);
    QVERIFY(selected == window->document()->pages().at(1));

    // The event is sent straight to the window, whose real size stays as it was. sendEvent returns
    // after the event has been handled, so the pictures can be checked at once.
    QResizeEvent event(QSize(900, 700), window->size());
    QCoreApplication::sendEvent(window.get(), &event);
    QVERIFY(selected->fingerprintPicture().isNull());
    QVERIFY(!other->fingerprintPicture().isNull());

    // A document without pages has nothing to drop.
    m_answer = QMessageBox::No;
    QVERIFY(window->fileClose());
    QResizeEvent again(QSize(800, 600), QSize(900, 700));
    QVERIFY(!window->document()->selected());
    // Nothing is compared afterwards: the check is that the resize handler gets through with no
    // selected page.
    QCoreApplication::sendEvent(window.get(), &again);
}

namespace
{

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    // Returns false so that the widget still receives the event; true would swallow the paint
    // being counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

void TestWindowEvents::selectAllRepaintsThePage_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("Ctrl+A") << true;
    QTest::newRow("Edit > Select All") << false;
}

void TestWindowEvents::selectAllRepaintsThePage()
{
    QFETCH(bool, byKeyboard);
    auto window = startedWindow();
    window->resize(900, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    RyGraphWidget* page = window->selectedPage();
    auto* point = new RyMarkedPoint;
    point->xText = QStringLiteral("1");
    point->yText = QStringLiteral("2");
    page->AddMarkedPoint(point);
    page->SetAllChange(true);
    window->document()->repaint();
    QVERIFY(!point->selected);

    PaintCounter paints;
    // The counter is declared after the window and so is destroyed before it, also when a failed
    // check leaves the test early. Qt drops the filter of a destroyed object.
    window->document()->installEventFilter(&paints);
    // Ctrl goes down first, as a key of its own that the page takes.
    if (byKeyboard)
        QTest::keyPress(window.get(), Qt::Key_Control);
    // Lets paints that are already due happen before the count is set to zero, so that later ones
    // belong to Select All.
    QCoreApplication::processEvents();
    paints.count = 0;
    // The page asks its document (and the film strip) to repaint.
    QSignalSpy repaintAsked(page, &RyGraphicBase::needUpdate);
    if (byKeyboard) {
        // Sends the A key alone. QTest::keyClick with the Control modifier would add its own press
        // and release of Control, which is already held down here.
        QTest::simulateEvent(window.get(), true, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"), false);
        QTest::simulateEvent(window.get(), false, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"), false);
        QTest::keyRelease(window.get(), Qt::Key_Control);
    } else
        window->selectAllAction()->trigger();
    QVERIFY(point->selected);
    // Selection and request are checked before events are processed: both happen within the
    // command, while the painting itself waits for the event loop.
    QCOMPARE(repaintAsked.count(), 1);
    // What the next Delete removes is shown before it.
    QCoreApplication::processEvents();
    QVERIFY(paints.count > 0);
    window->document()->removeEventFilter(&paints);
}

void TestWindowEvents::helpCommandsOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");
    // Percent-encoded like the addresses the open slot records, so a folder with a space in its
    // name still compares equal.
    const QString folder
        = QUrl::fromLocalFile(QCoreApplication::applicationDirPath()).toString(QUrl::FullyEncoded);
    QTest::newRow("help file") << "helpReadFile" << folder + "/RyGraphHelp.html";
    QTest::newRow("manual") << "helpReadPDF" << folder + "/RyGraphManual.pdf";
    QTest::newRow("what's new") << "helpReadWhatsNew" << folder + "/RyGraphWhatsNew.pdf";
    QTest::newRow("quick reference") << "helpReadQuickRef" << folder + "/RyGraphQuickReference.pdf";
    QTest::newRow("newsletter") << "helpRegisterMalvorNews"
                                << "https://www.malvor.com/newsletter.php";
    QTest::newRow("tutorials") << "helpRegisterEmailTutes"
                               << "https://www.malvor.com/emailtutes.php";
}

void TestWindowEvents::helpCommandsOpenTheirAddresses()
{
    QFETCH(QString, command);
    QFETCH(QString, address);
    auto window = startedWindow();
    // Not installed next to the test: the command opens it all the same.
    QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable(command)));
    QCOMPARE(m_opened, QStringList({ address }));
    if (address.startsWith(QLatin1String("file:")))
        QVERIFY(
            address.startsWith(QLatin1String("file:///")) && !address.startsWith(QLatin1String("file:////")));
}

void TestWindowEvents::loadURL_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("mustExist");
    QTest::addColumn<QStringList>("opened");
    const QString program = QCoreApplication::applicationFilePath();
    const QString folder = QCoreApplication::applicationDirPath();
    // The %20 must arrive as it is; encoding the address a second time would turn it into %2520.
    QTest::newRow("web address") << "https://example.org/a.php?b=1&c=%20d" << false
                                 << QStringList { "https://example.org/a.php?b=1&c=%20d" };
    // A web address is not an existing file, so with mustExist set nothing is opened.
    QTest::newRow("web address that must exist") << "https://example.org/a.php" << true << QStringList();
    QTest::newRow("missing file") << "/no/such/folder/manual.pdf" << false
                                  << QStringList { "file:///no/such/folder/manual.pdf" };
    QTest::newRow("missing file that must exist") << "/no/such/folder/manual.pdf" << true << QStringList();
    QTest::newRow("existing file that must exist")
        << program << true << QStringList { QUrl::fromLocalFile(program).toString(QUrl::FullyEncoded) };
    QTest::newRow("application folder")
        << "%APP%/" + QFileInfo(program).fileName() << true
        << QStringList { QUrl::fromLocalFile(program).toString(QUrl::FullyEncoded) };
    // Both placeholders are replaced. With the program in /b the address becomes /b//b.pdf, the
    // double slash coming from the folder's own leading one.
    QTest::newRow("every %APP%")
        << "%APP%/%APP%.pdf" << false
        << QStringList { QUrl::fromLocalFile(folder + "/" + folder + ".pdf").toString(QUrl::FullyEncoded) };
    QTest::newRow("a space in the path")
        << "/no/such/my notes.pdf" << false << QStringList { "file:///no/such/my%20notes.pdf" };
}

void TestWindowEvents::loadURL()
{
    QFETCH(QString, address);
    QFETCH(bool, mustExist);
    QFETCH(QStringList, opened);
    auto window = startedWindow();
    window->loadURL(address, mustExist);
    QCOMPARE(m_opened, opened);
}

void TestWindowEvents::fileExistsInTheApplicationFolder()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(RyMainWindow::fileExists(QStringLiteral("%APP%/") + name));
    // The placeholder alone stands for the folder, so a directory counts as existing too.
    QVERIFY(RyMainWindow::fileExists(QStringLiteral("%APP%")));
    QVERIFY(!RyMainWindow::fileExists(QStringLiteral("%APP%/RyGraphManual.pdf")));
    // Letter case counts.
    QVERIFY(!RyMainWindow::fileExists(QStringLiteral("%app%/") + name));
}

void TestWindowEvents::updateToggleTwiceRestores_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: absent
    QTest::addColumn<bool>("checked");
    // Without a stored value the check for updates counts as on.
    QTest::newRow("absent") << QVariant() << true;
    QTest::newRow("on") << QVariant(true) << true;
    QTest::newRow("off") << QVariant(false) << false;
}

void TestWindowEvents::updateToggleTwiceRestores()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, checked);
    QSettings settings;
    // Removes the key first, so that the "absent" row really starts without one whatever was
    // stored before the test.
    settings.remove(QStringLiteral("Updates/CheckForUpdates"));
    if (stored.isValid())
        settings.setValue(QStringLiteral("Updates/CheckForUpdates"), stored);
    settings.sync();
    auto window = startedWindow();
    QAction* toggle = window->checkForUpdatesAction();
    QVERIFY(toggle->isEnabled());
    QCOMPARE(toggle->isChecked(), checked);
    // The key is in the group Updates, which an INI file writes as a section heading, so the line
    // itself holds only the last part. Starting checked, the file shows "CheckForUpdates=false"
    // after the first trigger and "CheckForUpdates=true" after the second.
    const QByteArray line = "CheckForUpdates=";
    toggle->trigger();
    QCOMPARE(toggle->isChecked(), !checked);
    QVERIFY(contents(settings.fileName()).contains(line + (checked ? "false" : "true")));
    toggle->trigger();
    QCOMPARE(toggle->isChecked(), checked);
    QVERIFY(contents(settings.fileName()).contains(line + (checked ? "true" : "false")));
}

// The test class is declared in a source file rather than a header, so its moc output has to be
// included after it.
QTEST_MAIN(TestWindowEvents)
#include "tst_windowevents.moc"
