#include "RyTestSupport.h"

#include "app/RyGraph5.h"
#include "app/WindowIcons.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

// Start-up of the main window: the application's identity in the settings
// store, the window restored from the settings, the first graph page, the
// command line, and the WORD start that ends before any window part.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startWithoutArguments();
    void startRestoresStoredWindow();
    void firstWindowShowsGraphPage();
    void wordEndsBeforeAnyWindow_data();
    void wordEndsBeforeAnyWindow();
    void plainFileName_data();
    void plainFileName();
    void secondArgumentStaysInTemporaryFolder();
    void embeddedObjectModeFromFirstArgument_data();
    void embeddedObjectModeFromFirstArgument();
    void editCommandsNeedASelectedPage();
    void lazyIconsDrawAsTheirFiles_data();
    void lazyIconsDrawAsTheirFiles();

private:
    // The window records its messages in m_messages and answers them OK.
    void recordMessages(RyMainWindow& window);
    // The messages the windows showed, answered with OK.
    QStringList m_messages;
};

void TestMainWindow::initTestCase()
{
    // No update check: the store the program will use, named without
    // setting the application's identity, which the start-up tests check.
    QSettings program(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Malvor"), QStringLiteral("Ry Graph 6"));
    program.setValue(QStringLiteral("Updates/CheckForUpdates"), false);
    program.sync();
}

void TestMainWindow::recordMessages(RyMainWindow& window)
{
    // An office document that is missing is reported in a message box.
    window.setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                  QMessageBox::StandardButtons) {
        m_messages.append(text);
        return QMessageBox::Ok;
    });
}

void TestMainWindow::startWithoutArguments()
{
    RyGraph5 window;
    recordMessages(window);
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();

    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Ry Graph 6"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("6.002.2"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Malvor"));
    QCOMPARE(QSettings::defaultFormat(), QSettings::IniFormat);
    QVERIFY(QSettings().fileName().endsWith(QStringLiteral("Malvor/Ry Graph 6.ini")));

    QVERIFY(qobject_cast<RyGraphCollection*>(window.document()));
    QCOMPARE(window.centralWidget(), window.document());
    QCOMPARE(window.document()->pages().size(), 1);
    QCOMPARE(window.document()->selectedIndex(), 0);
    QVERIFY(window.selectedPage());
    QCOMPARE(window.embeddedObjectMode(), 0);
    // mainWindowState2 absent: a normal window. No stored geometry: the
    // first-start size, within the screen.
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.size(),
        QSize(RyMainWindow::FirstStartWidth, RyMainWindow::FirstStartHeight)
            .boundedTo(QGuiApplication::primaryScreen()->availableSize() * 0.9));
    QCOMPARE(window.windowTitle(), QStringLiteral("Ry Graph 6"));

    QCOMPARE(window.editGraphAction()->text(), QStringLiteral("Edit Graph"));
    QCOMPARE(window.editGraphAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QVERIFY(window.mainToolbar()->actions().contains(window.editGraphAction()));
}

void TestMainWindow::startRestoresStoredWindow()
{
    QByteArray geometry;
    {
        RyGraph5 first;
        recordMessages(first);
        first.setArguments({ QStringLiteral("rygraph") });
        first.create();
        first.setGeometry(40, 50, 640, 480);
        geometry = first.saveGeometry();
    }
    {
        QSettings settings;
        settings.setValue(QStringLiteral("mainWindowGeometry"), geometry);
        settings.setValue(QStringLiteral("mainWindowState2"), int(Qt::WindowMaximized));
    }
    RyGraph5 window;
    recordMessages(window);
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    QCOMPARE(window.geometry().size(), QSize(640, 480));
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QSettings().remove(QStringLiteral("mainWindowGeometry"));
    QSettings().remove(QStringLiteral("mainWindowState2"));
}

void TestMainWindow::firstWindowShowsGraphPage()
{
    RyGraph5 window;
    recordMessages(window);
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("main-window-start.png"))));

    // The page draws its axes into the document: dark pixels inside the
    // central widget, not a blank area.
    const QRect area = window.document()->geometry();
    QVERIFY(area.width() > 400 && area.height() > 300);
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 100)
                ++dark;
    QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
}

void TestMainWindow::wordEndsBeforeAnyWindow_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("upper") << QStringLiteral("WORD");
    QTest::newRow("lower") << QStringLiteral("word");
    QTest::newRow("mixed") << QStringLiteral("WoRd");
}

void TestMainWindow::wordEndsBeforeAnyWindow()
{
    QFETCH(QString, argument);
    QProcess process;
    process.start(QStringLiteral(RY_GRAPH_PROGRAM), { argument });
    QVERIFY(process.waitForStarted());
    // The program ends by itself; a window would wait for its event loop,
    // and the test would end with its timeout. No time limit of its own: a
    // sanitized build on a loaded machine may take minutes to start.
    QVERIFY2(process.waitForFinished(-1), "the program did not end");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void TestMainWindow::plainFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("name") << QStringLiteral("doc12") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("parent") << QStringLiteral("../x") << false;
    QTest::newRow("absolute") << QStringLiteral("/tmp/x") << false;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
    QTest::newRow("dots inside") << QStringLiteral("a..b") << true;
}

void TestMainWindow::plainFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(RyMainWindow::isPlainFileName(name), plain);
}

void TestMainWindow::secondArgumentStaysInTemporaryFolder()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString temporary = root.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(temporary));
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.toLocal8Bit());

    auto touch = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    const QString outside = root.path() + QStringLiteral("/xtemp");
    const QString inside = temporary + QStringLiteral("/xtemp");
    const QString bare = temporary + QStringLiteral("/temp");
    QVERIFY(touch(outside));
    QVERIFY(touch(inside));
    QVERIFY(touch(bare));

    auto start = [this](const QStringList& arguments) {
        RyGraph5 window;
        recordMessages(window);
        window.setArguments(arguments);
        window.create();
    };
    const QString program = QStringLiteral("rygraph");
    const QString office = root.path() + QStringLiteral("/lesson.docx");
    start({ program, office, QStringLiteral("../x") });
    QVERIFY(QFile::exists(outside));
    start({ program, office, outside.chopped(4) });
    QVERIFY(QFile::exists(outside));
    QVERIFY(QFile::exists(inside));
    QVERIFY(QFile::exists(bare));

    start({ program, office, QStringLiteral("x") });
    QVERIFY(!QFile::exists(inside));
    start({ program, office });
    QVERIFY(!QFile::exists(bare));
    QVERIFY(QFile::exists(outside));

    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
}

void TestMainWindow::embeddedObjectModeFromFirstArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("mode");
    QTest::newRow("new") << QStringLiteral("OLENEW") << 1;
    QTest::newRow("edit lower case") << QStringLiteral("oleedit") << 2;
    QTest::newRow("update") << QStringLiteral("OleUpdate") << 4;
    QTest::newRow("office path") << QStringLiteral("/nowhere/lesson.docx") << 0;
}

void TestMainWindow::embeddedObjectModeFromFirstArgument()
{
    QFETCH(QString, argument);
    QFETCH(int, mode);
    m_messages.clear();
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    RyGraph5 window;
    recordMessages(window);
    window.setArguments({ QStringLiteral("rygraph"), argument, QStringLiteral("name") });
    window.create();
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
    QCOMPARE(window.embeddedObjectMode(), mode);
    QCOMPARE(window.secondArgument(), QStringLiteral("name"));
    // A missing embedded object is made anew, with one page; a missing
    // office document makes none.
    QCOMPARE(window.document()->pages().size(), mode == 0 ? 0 : 1);
    QCOMPARE(QFile::exists(temporary.filePath(QStringLiteral("name.temp"))), mode != 0);
    if (mode == 0)
        QCOMPARE(m_messages,
            QStringList {
                QStringLiteral("Unable to connect to /nowhere/lesson.docx.ryg.  The file was not found.") });
}

void TestMainWindow::editCommandsNeedASelectedPage()
{
    RyGraph5 window;
    recordMessages(window);
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    QSignalSpy undoRedo(&window, &RyMainWindow::undoRedoCalled);
    {
        RyQuietMessages quiet; // the beep of an empty undo stack
        window.editUndo();
        window.editRedo();
    }
    QCOMPARE(undoRedo.count(), 2);
    window.editSelectAll();

    // After the document was emptied (as after Close) nothing happens.
    window.document()->deleteAll();
    window.editUndo();
    window.editRedo();
    window.editSelectAll();
    QCOMPARE(undoRedo.count(), 2);
}

void TestMainWindow::lazyIconsDrawAsTheirFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("toolbar button") << QStringLiteral(":/Toolbar/Resources/ToolbarEdit.png");
    QTest::newRow("window icon") << QStringLiteral(":/RyGraph5/RyGraph.png");
    QTest::newRow("controller button") << QStringLiteral(":/Constants/RyGAnimateUp.png");
    QTest::newRow("missing file") << QStringLiteral(":/Toolbar/Resources/NoSuchIcon.png");
}

void TestMainWindow::lazyIconsDrawAsTheirFiles()
{
    QFETCH(QString, file);
    // The icon bundles are registered by the windows that use them.
    RyGraph5 window;
    recordMessages(window);
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    // Made before any question, as a window makes its icons; asked in the
    // order a toolbar asks.
    const QIcon lazy = lazyIcon(file);
    const QIcon eager(file);
    QCOMPARE(lazy.isNull(), eager.isNull());
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());
    for (const QSize size : { QSize(16, 16), QSize(24, 24), QSize(25, 25), QSize(64, 48) }) {
        QCOMPARE(lazy.actualSize(size), eager.actualSize(size));
        for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active })
            QCOMPARE(lazy.pixmap(size, mode).toImage(), eager.pixmap(size, mode).toImage());
    }
    // A copy, as QAction::setIcon keeps one, draws alike too.
    QIcon copy = lazyIcon(file);
    const QIcon kept = copy;
    copy = QIcon();
    QCOMPARE(kept.pixmap(24, 24).toImage(), eager.pixmap(24, 24).toImage());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
