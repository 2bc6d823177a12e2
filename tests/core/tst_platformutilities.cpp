/*
 * Checks helpers that touch the system: icon scaling, modifier keys, folders taken from the
 * environment, desktop requests, beeps, starting programs, copying folders and small texts. Some
 * of these depend on state shared by the whole process, namely environment variables, the working
 * folder and GLOBAL_ReportedDPI, so the tests put it back when done. Requests to the desktop go
 * through handlers passed in by the test, which record the call and open nothing. File tests work
 * in a QTemporaryDir that is removed with its object. The code uses POSIX calls such as lstat,
 * chmod and getuid.
 */
#include "core/PlatformServices.h"
#include "core/PlatformUtilities.h"

#include "RyTestSupport.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

RY_ALSO_DECIMAL_COMMA

// Sets or clears environment variables for one test and puts them back after.
class EnvironmentGuard
{
public:
    // List each variable the test is going to change: set() itself saves nothing. The names are
    // kept as pointers, so pass string literals or other text that outlives the guard.
    explicit EnvironmentGuard(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_saved.append({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
    }
    ~EnvironmentGuard()
    {
        // Runs also when a failed QCOMPARE or QVERIFY returns early from the test, so later tests
        // still see the old environment.
        for (const Saved& saved : m_saved)
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
    }
    // A null value removes the variable, while "" sets it to empty. The folder tests depend on
    // this difference.
    static void set(const char* name, const char* value)
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        // qgetenv() gives an empty value both for an unset variable and for an empty one, so this
        // flag is needed to restore the right state.
        bool wasSet;
    };
    QVector<Saved> m_saved;
};

static void writeFile(const QString& path, const QByteArray& content)
{
    // WriteOnly truncates an existing file. The file is flushed and closed when this object goes
    // out of scope, so callers can read it at once.
    QFile file(path);
    // On failure this leaves only the helper: the test is marked as failed, but the caller carries
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class TestPlatformUtilities : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void iconSizes_data();
    void iconSizes();
    void iconSizeBeforeFirstPaint();
    void keyboardModifiers();
    void temporaryFolder_data();
    void temporaryFolder();
    void privateTemporaryFolder();
    void documentsFolder();
    void containingFolderIsShownAsData_data();
    void containingFolderIsShownAsData();
    void refusedFolderRequest();
    void beepGoesToTheNearestAnswer();
    void startsProgramWithOneArgument();
    void folderCopy();
    void folderCopyDoesNotLoop();
    void textFile();
    void version_data();
    void version();
    void smallTexts();
    void sleeping();
    void rectangleGrowth_data();
    void rectangleGrowth();
};

// Qt Test calls this after each test function, and after each data row. Setting 0 brings back the
// state before the first paint, so that one test's resolution does not reach the next.
void TestPlatformUtilities::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

void TestPlatformUtilities::iconSizes_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected");
    // Sizes scale by dpi/96 and are truncated: at 100 dpi, 16 gives 16.67 and thus 16; at 144 dpi,
    // 7 gives 10.5 and thus 10.
    QTest::newRow("72") << 72 << 16 << 16 << QSize(12, 12);
    QTest::newRow("96") << 96 << 16 << 16 << QSize(16, 16);
    QTest::newRow("100 truncates") << 100 << 16 << 16 << QSize(16, 16);
    QTest::newRow("144") << 144 << 16 << 16 << QSize(24, 24);
    QTest::newRow("144, not square") << 144 << 20 << 7 << QSize(30, 10);
    QTest::newRow("300") << 300 << 32 << 48 << QSize(100, 150);
}

void TestPlatformUtilities::iconSizes()
{
    QFETCH(int, dpi);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, expected);
    GLOBAL_ReportedDPI = dpi;
    QCOMPARE(iconScaler(width, height), expected);
    // The form with one argument must give the same square as passing the size twice.
    if (width == height)
        QCOMPARE(iconScaler(width), expected);
}

void TestPlatformUtilities::iconSizeBeforeFirstPaint()
{
    // While no resolution has been reported, the scaler has to fall back on the primary screen.
    // Scaling by 0 would give empty icons.
    GLOBAL_ReportedDPI = 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // The screen's resolution is cut to a whole number before dividing, so the expected value has
    // to do the same.
    const double factor = int(screen->logicalDotsPerInchX()) / 96.0;
    QCOMPARE(iconScaler(20), QSize(int(20 * factor), int(20 * factor)));
    QVERIFY(!iconScaler(16, 16).isEmpty());
}

void TestPlatformUtilities::keyboardModifiers()
{
    QWidget widget;
    widget.show();
    // Key events are sent to the widget only once its window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QTest::keyPress(&widget, Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(IsSHIFTpressed());
    QVERIFY(IsALTpressed());
    QVERIFY(!IsCTRLpressed());
    // This press carries Control alone. The earlier Shift must be forgotten, because the state
    // follows the latest event and does not add up.
    QTest::keyPress(&widget, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!IsSHIFTpressed());
    QVERIFY(IsCTRLpressed());
    QTest::keyRelease(&widget, Qt::Key_B, Qt::NoModifier);
    QVERIFY(!IsCTRLpressed());
}

void TestPlatformUtilities::temporaryFolder_data()
{
    QTest::addColumn<QByteArray>("tmpdir"); // null: unset
    QTest::addColumn<QByteArray>("temp");
    QTest::addColumn<QString>("expected");
    // TMPDIR goes before TEMP, and a final slash is added only where it is missing.
    QTest::newRow("TMPDIR unchanged")
        << QByteArray("/var/folders/x/T/") << QByteArray() << "/var/folders/x/T/";
    QTest::newRow("TMPDIR without slash")
        << QByteArray("/scratch/me") << QByteArray("/other") << "/scratch/me/";
    // QByteArray("") is empty but not null, so the variable is set to nothing. That must count the
    // same as unset and lead on to TEMP.
    QTest::newRow("empty TMPDIR, TEMP") << QByteArray("") << QByteArray("/temp/ann") << "/temp/ann/";
    QTest::newRow("unset TMPDIR, TEMP") << QByteArray() << QByteArray("/temp/bob/") << "/temp/bob/";
}

void TestPlatformUtilities::temporaryFolder()
{
    QFETCH(QByteArray, tmpdir);
    QFETCH(QByteArray, temp);
    QFETCH(QString, expected);
    EnvironmentGuard guard { "TMPDIR", "TEMP" };
    // isNull() and not isEmpty(): an empty value has to reach the environment as an empty
    // variable.
    EnvironmentGuard::set("TMPDIR", tmpdir.isNull() ? nullptr : tmpdir.constData());
    EnvironmentGuard::set("TEMP", temp.isNull() ? nullptr : temp.constData());
    QCOMPARE(tempDirectory(), expected);
}

void TestPlatformUtilities::privateTemporaryFolder()
{
    EnvironmentGuard guard { "TMPDIR", "TEMP" };
    // QDir::tempPath() also reads TMPDIR: with it empty the system's own
    // temporary path holds the private folder.
    EnvironmentGuard::set("TMPDIR", "");
    EnvironmentGuard::set("TEMP", nullptr);

    const QString folder = tempDirectory();
    QVERIFY(folder.endsWith(QLatin1Char('/')));
    QVERIFY(folder.startsWith(QDir::tempPath() + QLatin1Char('/')));
    // The result must be a folder inside the temporary path, not that path itself with a slash
    // added.
    QVERIFY(folder.length() > QDir::tempPath().length() + 1);
    struct stat info;
    QCOMPARE(lstat(QFile::encodeName(folder).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, getuid());
    // The mask leaves just the permission bits: 0700 lets the owner in and nobody else.
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(tempDirectory(), folder); // the same folder for the whole run

    // Opened up by someone: closed again.
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    QCOMPARE(tempDirectory(), folder);
    QCOMPARE(lstat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
}

void TestPlatformUtilities::documentsFolder()
{
    EnvironmentGuard guard { "HOME", "USERPROFILE" };
    EnvironmentGuard::set("USERPROFILE", nullptr);
    EnvironmentGuard::set("HOME", "/Users/ann");
    QCOMPARE(userDirectory(), QStringLiteral("/Users/ann/Documents/"));
    // The settings name is simply appended to the documents folder. On POSIX systems a backslash
    // is an ordinary character in a file name, so it separates nothing here.
    QCOMPARE(transientSettings(),
        QStringLiteral("/Users/ann/Documents/AppData\\Roaming\\Malvor\\Ry Graph Transient.ini"));
    // HOME is still set, which shows that USERPROFILE goes first.
    EnvironmentGuard::set("USERPROFILE", "/profiles/bob");
    QCOMPARE(userDirectory(), QStringLiteral("/profiles/bob/Documents/"));
    EnvironmentGuard::set("USERPROFILE", nullptr);
    // With neither variable set, the base is empty and the result starts at the root.
    EnvironmentGuard::set("HOME", nullptr);
    QCOMPARE(userDirectory(), QStringLiteral("/Documents/"));
}

void TestPlatformUtilities::containingFolderIsShownAsData_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file") << "/home/ann/Documents/graph.ryg"
                          << "/home/ann/Documents";
    // The last part of the path is dropped whether it names a file or a folder, and a final slash
    // makes no difference.
    QTest::newRow("folder shows its parent") << "/home/ann/Documents"
                                             << "/home/ann";
    QTest::newRow("folder with a final slash") << "/home/ann/Documents/"
                                               << "/home/ann";
    // Quotes, semicolons and $( ) have to arrive as plain characters of the folder name, with
    // nothing run or split.
    QTest::newRow("quotes and script text") << "/tmp/a \"b\"; rm -rf ~/x/$(id)/f.ryg"
                                            << "/tmp/a \"b\"; rm -rf ~/x/$(id)";
    // In a URL, %, # and ? have meanings of their own. They must be encoded on the way in so that
    // toLocalFile() gives the same name back.
    QTest::newRow("url characters") << "/tmp/50% #1?/f"
                                    << "/tmp/50% #1?";
    QTest::newRow("relative") << "graphs/f.ryg" << QDir::currentPath() + "/graphs";
}

void TestPlatformUtilities::containingFolderIsShownAsData()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QList<QUrl> shown;
    // Stands in for the desktop: it notes the URL and reports success, so no file manager opens
    // during the test.
    const RyShowFolderHandler recording = [&shown](const QUrl& url) {
        shown.append(url);
        return true;
    };
    openContainingFolder(nullptr, path, recording);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().isLocalFile());
    QCOMPARE(shown.first().toLocalFile(), folder);

    // An empty path must not reach the handler, so the list still holds one entry.
    openContainingFolder(nullptr, QString(), recording);
    QCOMPARE(shown.size(), 1);
}

void TestPlatformUtilities::refusedFolderRequest()
{
    int calls = 0;
    const RyShowFolderHandler refusing = [&calls](const QUrl&) {
        ++calls;
        return false;
    };
    // The handler's refusal is handed back to the caller. The empty path below also gives false,
    // but without a call, so the count stays at 1.
    QVERIFY(!showFolderOnDesktop(QStringLiteral("/tmp"), refusing));
    QVERIFY(!showFolderOnDesktop(QString(), refusing));
    QCOMPARE(calls, 1);
}

void TestPlatformUtilities::beepGoesToTheNearestAnswer()
{
    // A window with a page in it, and a dialog the page owns: a beep asked
    // anywhere goes to the nearest answer above where it was asked, and to
    // none where the objects have none; an answer goes with its owner.
    QStringList heard;
    // The objects are declared after the list, so they are destroyed before it, and no handler can
    // outlive the list it writes to.
    QObject window;
    auto* page = new QObject(&window);
    auto* dialog = new QObject(page);
    QObject elsewhere;
    // The answer is created with its object as owner, which deletes it; nothing here has to free
    // it.
    new RyBeepAnswer(&window, [&heard] { heard << QStringLiteral("window"); });
    // Only the window answers so far, so all three calls end there. After the page gets its own
    // answer, the dialog's beep stops at the page, and the window's own beep still goes to the
    // window.
    systemBeep(dialog);
    systemBeep(page);
    systemBeep(&window);
    auto* pageAnswer = new RyBeepAnswer(page, [&heard] { heard << QStringLiteral("page"); });
    systemBeep(dialog);
    systemBeep(&window);
    // This object has no answer above it, and a null object has nowhere to start from: neither
    // adds to the list.
    systemBeep(&elsewhere);
    systemBeep(nullptr);
    QCOMPARE(heard,
        QStringList({ QStringLiteral("window"), QStringLiteral("window"), QStringLiteral("window"),
            QStringLiteral("page"), QStringLiteral("window") }));
    // An empty handler answers with the desktop's beep: the window's is not
    // asked.
    pageAnswer->handler = RyBeepHandler();
    systemBeep(dialog);
    QCOMPARE(heard.size(), 5);
    // Once the page's answer is gone, the search goes on up to the window again.
    delete pageAnswer;
    systemBeep(dialog);
    QCOMPARE(heard.mid(5), QStringList({ QStringLiteral("window") }));
}

void TestPlatformUtilities::startsProgramWithOneArgument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A shell would split this at the blank and run the second command.
    const QString target = dir.filePath(QStringLiteral("made by touch; touch spoiled"));
    QVERIFY(RyShellExecute(QStringLiteral("touch"), target));
    // The program runs on its own, and the call can return before the file exists, hence the check
    // that keeps trying for a while.
    QTRY_VERIFY(QFileInfo::exists(target));
    // Exactly one file with the full name shows that the argument reached the program in one
    // piece.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
        QStringList { QStringLiteral("made by touch; touch spoiled") });

    // A program that cannot be started and an empty program name both give false.
    QVERIFY(!RyShellExecute(QStringLiteral("/nonexistent/program"), target));
    QVERIFY(!RyShellExecute(QString(), target));
}

void TestPlatformUtilities::folderCopy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source"));
    const QString target = dir.filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/sub")));
    writeFile(source + QStringLiteral("/a.txt"), "alpha");
    writeFile(source + QStringLiteral("/b.txt"), "beta");
    writeFile(source + QStringLiteral("/.hidden"), "hidden");
    writeFile(source + QStringLiteral("/sub/c.txt"), "gamma");

    // Counts files, not folders, and includes those in subfolders: a.txt, b.txt and sub/c.txt make
    // 3. The hidden file is neither copied nor counted.
    QCOMPARE(copyFolder(source, target), 3);
    QCOMPARE(RyLoadStringFromFile(target + QStringLiteral("/a.txt")), QStringLiteral("alpha"));
    QCOMPARE(RyLoadStringFromFile(target + QStringLiteral("/sub/c.txt")), QStringLiteral("gamma"));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/.hidden")));

    // Again: every copy is attempted and fails, nothing is overwritten.
    writeFile(target + QStringLiteral("/b.txt"), "kept");
    QCOMPARE(copyFolder(source, target), 3);
    QCOMPARE(RyLoadStringFromFile(target + QStringLiteral("/b.txt")), QStringLiteral("kept"));

    // A missing source gives 0 and must not leave an empty target folder behind.
    QCOMPARE(copyFolder(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("t2"))), 0);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("t2"))));

    // Relative paths are taken against the working folder.
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const int relative = copyFolder(QStringLiteral("source"), QStringLiteral("relative"));
    // The working folder belongs to the whole process. It is put back before the checks, because a
    // failing check would return at once and leave later tests in a folder that is about to be
    // removed.
    QDir::setCurrent(working);
    QCOMPARE(relative, 3);
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("relative/sub/c.txt"))));
}

void TestPlatformUtilities::folderCopyDoesNotLoop()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/sub")));
    writeFile(source + QStringLiteral("/sub/c.txt"), "gamma");
    // The link inside sub points back to source, so following it would never end. It is skipped,
    // and c.txt remains the only file counted.
    QVERIFY(QFile::link(source, source + QStringLiteral("/sub/up")));
    QCOMPARE(copyFolder(source, dir.filePath(QStringLiteral("target"))), 1);

    // A target inside the source is not copied into itself.
    QCOMPARE(copyFolder(source, source + QStringLiteral("/copy")), 1);
    QVERIFY(QFileInfo::exists(source + QStringLiteral("/copy/sub/c.txt")));
    QVERIFY(!QFileInfo::exists(source + QStringLiteral("/copy/copy")));
}

void TestPlatformUtilities::textFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    // The bytes c3 a9 are é in UTF-8. Reading must decode them and turn the CR LF pair into a
    // single line feed.
    writeFile(path, "first\r\nsecond \xc3\xa9\n");
    QCOMPARE(RyLoadStringFromFile(path), QStringLiteral("first\nsecond \u00e9\n"));
    QCOMPARE(RyLoadStringFromFile(dir.filePath(QStringLiteral("missing.txt"))), QString());
    // A folder cannot be read as text and gives an empty string, just like a missing file.
    QCOMPARE(RyLoadStringFromFile(dir.path()), QString());
}

// The question is whether the program, at 6.2.2, has reached the given version. Parts are compared
// from left to right and the first difference decides, so 5.99.99 is reached although 99 is above
// 2, while 6.2.3 is not.
void TestPlatformUtilities::version_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("reached");
    QTest::newRow("5.0.10") << 5 << 0 << 10 << true;
    QTest::newRow("6.1.9") << 6 << 1 << 9 << true;
    QTest::newRow("6.2.2") << 6 << 2 << 2 << true;
    QTest::newRow("6.2.0") << 6 << 2 << 0 << true;
    QTest::newRow("6.2.3") << 6 << 2 << 3 << false;
    QTest::newRow("6.3.0") << 6 << 3 << 0 << false;
    QTest::newRow("7.0.0") << 7 << 0 << 0 << false;
    QTest::newRow("5.99.99") << 5 << 99 << 99 << true;
}

void TestPlatformUtilities::version()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(bool, reached);
    QCOMPARE(versionCheck(major, minor, build), reached);
    // The minor number is padded to three digits here; the build number is not.
    QCOMPARE(versionString(), QStringLiteral("6.002.2"));
}

void TestPlatformUtilities::smallTexts()
{
    QCOMPARE(styleSheetString(QColor(0, 128, 255)), QStringLiteral("rgb(0,128,255)"));
    QCOMPARE(styleSheetString(Qt::black), QStringLiteral("rgb(0,0,0)"));
    QCOMPARE(mobileStyleSheet(), QStringLiteral("QWidget {background-color: white;}"));
    QVERIFY(!mobile());
    QVERIFY(desktop());

    const QString header = HTMLHeader(QStringLiteral("Table"));
    QVERIFY(header.startsWith(
        QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                       "content=\"text/html;charset=utf-8\">\r\n")));
    QVERIFY(header.endsWith(QStringLiteral("<title>Table</title>\r\n</head>\r\n<body>\r\n")));
    // One line end each for doctype, html, head, meta, title, closing head and body.
    QCOMPARE(header.count(QStringLiteral("\r\n")), 7);
    QCOMPARE(HTMLFooter(), QStringLiteral("</body></html>"));
}

void TestPlatformUtilities::sleeping()
{
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(qSleep(30), 0);
    // Only a lower limit is checked, as a busy machine may well sleep longer.
    QVERIFY(timer.elapsed() >= 30);
    QCOMPARE(qSleep(0), 0);
    // A negative time is accepted and returns 0, like a sleep of 0.
    QCOMPARE(qSleep(-5), 0);
}

void TestPlatformUtilities::rectangleGrowth_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<QRect>("expected");
    // Both corner points of a QRect belong to it. Growing by 2 moves each edge outwards, so the
    // span 10 to 20 becomes 8 to 22 and the width goes from 11 to 15.
    QTest::newRow("grow") << 2 << QRect(QPoint(8, 8), QPoint(22, 22));
    QTest::newRow("shrink") << -2 << QRect(QPoint(12, 12), QPoint(18, 18));
    QTest::newRow("zero") << 0 << QRect(QPoint(10, 10), QPoint(20, 20));
}

void TestPlatformUtilities::rectangleGrowth()
{
    QFETCH(int, amount);
    QFETCH(QRect, expected);
    QRect rect(QPoint(10, 10), QPoint(20, 20));
    // Changes the rectangle in place; a negative amount moves the edges inwards.
    inflateRect(rect, amount);
    QCOMPARE(rect, expected);
}

// A full application object is needed here, because the tests show a widget and ask for the
// primary screen.
QTEST_MAIN(TestPlatformUtilities)
#include "tst_platformutilities.moc"
