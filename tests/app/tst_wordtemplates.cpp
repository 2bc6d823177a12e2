#include "RyTestSupport.h"
#include "StartModeSupport.h"

#include "app/RyGraph5.h"
#include "core/PlatformUtilities.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// What the installation's copy of template `name` holds.
QByteArray templateBytes(const QString& name)
{
    // The name is part of the content, so a template copied under another one's name fails the
    // comparison: RyGraph.dotm holds "template RyGraph.dotm".
    return "template " + name.toUtf8();
}

} // namespace

// The office template installation: the start with "WORD" in one process
// (the user's documents folder and the templates of the installation in
// scratch folders) and as the built program.
class TestWordTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before every test function and again before each data row, so no row sees
    // the files or messages of the one before.
    void init();
    void cleanupTestCase();

    void templatesGoToTheStartupFolder_data();
    void templatesGoToTheStartupFolder();
    void withoutStartupFolderNothingIsTouched_data();
    void withoutStartupFolderNothingIsTouched();
    void olderCopiesAreReplaced();
    void undeletableCopyIsReported();
    void withoutReplaceNothingIsRemovedOrReported();
    void missingTemplateIsSkipped();
    void actionOfRunningWindowInstalls();
    void processInstallsAndEnds();

private:
    // Starts the window with "WORD" in this process.
    void startWithWord();
    // The Word data folder below the scratch user folder with `subfolders`.
    QString wordFolder(const QStringList& subfolders);
    // The template files of `folder` (names only, sorted).
    static QStringList templatesIn(const QString& folder);
    // Writes the installation's templates into `folder`; the ones written
    // are removed again at the end.
    void installTemplates(const QString& folder);

    // The window records its messages' titles and texts and answers OK.
    void recordMessages(RyMainWindow& window);

    // Stands for the user's profile. USERPROFILE keeps pointing at this path although init()
    // deletes and recreates the folder.
    QTemporaryDir m_user;
    // Filled in step with m_titles: the same index in both belongs to one message.
    QStringList m_messages;
    QStringList m_titles;
    // Full paths of the templates this run wrote itself. Files that were there already are not
    // listed, so cleanupTestCase() leaves them alone.
    QStringList m_installed;
};

void TestWordTemplates::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    QVERIFY(m_user.isValid());
    // Must come before the first lookup of the Word folder. The comparison after it proves that
    // the lookup follows the variable; if it fails, Qt Test skips all test functions, and none of
    // them writes to a real profile.
    qputenv("USERPROFILE", QFile::encodeName(m_user.path()));
    QCOMPARE(RyMainWindow::wordDataFolder(),
        m_user.path() + QStringLiteral("/Documents/AppData/Roaming/Microsoft/Word/"));
    // The folder above the test's own folder stands for the installation.
    const QString source = RyMainWindow::wordTemplateSourceFolder();
    // For a test program in /b/tests/app the source folder is /b/tests/, closing slash included;
    // file names are appended to it directly.
    QCOMPARE(source, QFileInfo(QCoreApplication::applicationDirPath()).path() + QLatin1Char('/'));
    installTemplates(source);
}

// The window keeps a function that writes to this object's lists. Answering at once also keeps a
// message from waiting for a click in an unattended run.
void TestWordTemplates::recordMessages(RyMainWindow& window)
{
    window.setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                  QMessageBox::StandardButtons) {
        m_titles.append(title);
        m_messages.append(text);
        return QMessageBox::Ok;
    });
}

void TestWordTemplates::init()
{
    // Removes the folder itself as well as its content, hence the mkpath() that follows.
    QDir(m_user.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_user.path()));
    m_messages.clear();
    m_titles.clear();
}

void TestWordTemplates::cleanupTestCase()
{
    for (const QString& path : qAsConst(m_installed))
        QFile::remove(path);
    qunsetenv("USERPROFILE");
}

// A failed check in here returns only from this helper. The test is marked as failed, but the
// caller goes on, so its own clean-up steps still run.
void TestWordTemplates::startWithWord()
{
    RecordingWindow window;
    recordMessages(window);
    window.setArguments({ QStringLiteral("rygraph"), QStringLiteral("word") });
    window.create();
    // Exactly one end, with status 0: a second end or another status fails.
    QCOMPARE(window.ends, QVector<int>({ 0 }));
    // Nothing of the window was built.
    QVERIFY(!window.document());
}

// mkpath() creates the missing parents too, so an empty name creates just the data folder, while
// an empty list creates nothing. The returned path ends in a slash.
QString TestWordTemplates::wordFolder(const QStringList& subfolders)
{
    const QString folder = RyMainWindow::wordDataFolder();
    for (const QString& name : subfolders)
        QDir().mkpath(folder + name);
    return folder;
}

QStringList TestWordTemplates::templatesIn(const QString& folder)
{
    // QDir::Files leaves out folders, so a folder named like a template is not counted. Tests that
    // block a template with such a folder rely on this.
    return QDir(folder).entryList({ QStringLiteral("*.dotm") }, QDir::Files, QDir::Name);
}

void TestWordTemplates::installTemplates(const QString& folder)
{
    for (const QString& name : RyMainWindow::wordTemplateNames()) {
        const QString path = folder + name;
        // The existence check comes first, so a file already there is neither overwritten nor
        // recorded for removal.
        if (!QFileInfo::exists(path) && writeFile(path, templateBytes(name)))
            m_installed.append(path);
    }
    // The later counts of 5, 6 and 7 rest on these six templates being in place.
    QCOMPARE(templatesIn(folder).size(), 6);
}

void TestWordTemplates::templatesGoToTheStartupFolder_data()
{
    QTest::addColumn<QStringList>("subfolders");
    QTest::addColumn<QString>("startup");
    QTest::newRow("Startup and Templates")
        << QStringList { "Startup", "Templates" } << QStringLiteral("Startup");
    // A translated Word: the only subfolder, found ignoring letter case.
    QTest::newRow("single Demarrage") << QStringList { "Demarrage" } << QStringLiteral("Demarrage");
    // "STARTUP" in any letter case wins over the last name.
    QTest::newRow("lower-case startup") << QStringList { "startup", "Zeta" } << QStringLiteral("startup");
    // Neither name is a form of "Startup", so the last in name order is taken.
    QTest::newRow("last by name") << QStringList { "Alpha", "Beta" } << QStringLiteral("Beta");
}

void TestWordTemplates::templatesGoToTheStartupFolder()
{
    QFETCH(QStringList, subfolders);
    QFETCH(QString, startup);
    const QString folder = wordFolder(subfolders);
    // Checks the choice of folder by itself first, so a wrong choice shows up apart from a failed
    // copy.
    QCOMPARE(RyMainWindow::wordStartupFolder(), folder + startup + QLatin1Char('/'));
    startWithWord();
    const QStringList names = RyMainWindow::wordTemplateNames();
    QStringList sorted = names;
    sorted.sort();
    // The folder listing comes sorted by name, so the expected names are sorted before comparing.
    QCOMPARE(templatesIn(folder + startup), sorted);
    for (const QString& name : names)
        QCOMPARE(fileContents(folder + startup + QLatin1Char('/') + name), templateBytes(name));
    for (const QString& other : subfolders) {
        if (other != startup)
            QVERIFY(templatesIn(folder + other).isEmpty());
    }
    QVERIFY(m_messages.isEmpty());
}

void TestWordTemplates::withoutStartupFolderNothingIsTouched_data()
{
    QTest::addColumn<bool>("dataFolder");
    QTest::newRow("no Word folder") << false;
    QTest::newRow("Word folder without subfolder") << true;
}

void TestWordTemplates::withoutStartupFolderNothingIsTouched()
{
    QFETCH(bool, dataFolder);
    // The empty name creates the data folder without any subfolder.
    if (dataFolder)
        wordFolder({ QString() });
    QVERIFY(RyMainWindow::wordStartupFolder().isEmpty());
    // The working folder holds a file of a template's name, which a
    // literal reading would delete.
    const QString working = QDir::currentPath();
    // With an empty startup folder, folder plus name is just "RyGraph.dotm", which resolves
    // against the working folder. Working in the scratch folder makes such a deletion or copy
    // visible.
    QDir::setCurrent(m_user.path());
    QVERIFY(writeFile(m_user.filePath(QStringLiteral("RyGraph.dotm")), "user's own"));
    startWithWord();
    // Restored ahead of the outcome checks, since a failing one returns at once and init() deletes
    // the scratch folder before the next test.
    QDir::setCurrent(working);
    QCOMPARE(fileContents(m_user.filePath(QStringLiteral("RyGraph.dotm"))), QByteArray("user's own"));
    QCOMPARE(templatesIn(m_user.path()), QStringList({ QStringLiteral("RyGraph.dotm") }));
    if (dataFolder)
        QVERIFY(templatesIn(RyMainWindow::wordDataFolder()).isEmpty());
    QVERIFY(m_messages.isEmpty());
}

void TestWordTemplates::olderCopiesAreReplaced()
{
    const QString startup = wordFolder({ QStringLiteral("Startup") }) + QStringLiteral("Startup/");
    QVERIFY(writeFile(startup + QStringLiteral("RyGraph.dotm"), "older"));
    QVERIFY(writeFile(startup + QStringLiteral("Other.dotm"), "someone else's"));
    startWithWord();
    QCOMPARE(fileContents(startup + QStringLiteral("RyGraph.dotm")),
        templateBytes(QStringLiteral("RyGraph.dotm")));
    QCOMPARE(fileContents(startup + QStringLiteral("Other.dotm")), QByteArray("someone else's"));
    // The six templates plus Other.dotm.
    QCOMPARE(templatesIn(startup).size(), 7);
    QVERIFY(m_messages.isEmpty());
}

void TestWordTemplates::undeletableCopyIsReported()
{
    // A folder in the place of a template cannot be removed (as a template
    // Word holds open) nor copied over.
    const QString startup = wordFolder({ QStringLiteral("Startup") }) + QStringLiteral("Startup/");
    const QString blocked = startup + QStringLiteral("RyGeometry.dotm");
    // The subfolder makes the blocking folder non-empty, so removing it as an empty directory
    // fails as well.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
    startWithWord();
    QCOMPARE(m_titles, QStringList({ QStringLiteral("Problem With Word Integration") }));
    // Both failures, removing and copying, arrive in one message, with CRLF line ends and one line
    // for each failed copy.
    const QString expected
        = QStringLiteral("Cannot remove existing files. This is usually caused by Word being "
                         "open. Please close Word and try again.\r\n\r\n"
                         "Cannot copy files to required location. The following copies "
                         "have failed.\r\n\r\nFailed copying ")
        + RyMainWindow::wordTemplateSourceFolder() + QStringLiteral("RyGeometry.dotm to ") + blocked
        + QStringLiteral("\r\n");
    QCOMPARE(m_messages, QStringList({ expected }));
    // Nothing is rolled back: the other five are in place.
    QCOMPARE(templatesIn(startup).size(), 5);
    QVERIFY(QFileInfo(blocked).isDir());
}

void TestWordTemplates::withoutReplaceNothingIsRemovedOrReported()
{
    const QString startup = wordFolder({ QStringLiteral("Startup") }) + QStringLiteral("Startup/");
    QVERIFY(writeFile(startup + QStringLiteral("RyGraph.dotm"), "older"));
    QVERIFY(QDir().mkpath(startup + QStringLiteral("RyGeometry.dotm")));
    RecordingWindow window;
    recordMessages(window);
    // Called directly on a window that was never created; false asks for existing files to be
    // kept.
    window.copyWordTemplateFileToUserProfile(false);
    QCOMPARE(fileContents(startup + QStringLiteral("RyGraph.dotm")), QByteArray("older"));
    QCOMPARE(fileContents(startup + QStringLiteral("RyTables.dotm")),
        templateBytes(QStringLiteral("RyTables.dotm")));
    // The older RyGraph.dotm and four new copies; RyGeometry.dotm is a folder and does not count.
    QCOMPARE(templatesIn(startup).size(), 5);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(window.ends.isEmpty());
}

void TestWordTemplates::missingTemplateIsSkipped()
{
    const QString source = RyMainWindow::wordTemplateSourceFolder() + QStringLiteral("RyTables.dotm");
    QVERIFY(QFile::rename(source, source + QStringLiteral(".aside")));
    const QString startup = wordFolder({ QStringLiteral("Startup") }) + QStringLiteral("Startup/");
    startWithWord();
    // Put back before the checks, because a failing check returns at once and the other tests need
    // all six templates in the source folder.
    QVERIFY(QFile::rename(source + QStringLiteral(".aside"), source));
    QCOMPARE(templatesIn(startup).size(), 5);
    QVERIFY(!QFileInfo::exists(startup + QStringLiteral("RyTables.dotm")));
    QVERIFY(m_messages.isEmpty());
}

void TestWordTemplates::actionOfRunningWindowInstalls()
{
    const QString startup = wordFolder({ QStringLiteral("Startup") }) + QStringLiteral("Startup/");
    QVERIFY(writeFile(startup + QStringLiteral("RyGraph.dotm"), "older"));
    RecordingWindow window;
    recordMessages(window);
    // Without the word argument create() builds the whole window, so the document exists and the
    // action can be triggered.
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    QAction* action = window.integrateWordAction();
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Integrate Malvor Products Into Word"));
    QVERIFY(action->isEnabled());
    action->trigger();
    // As from the command line: older copies replaced, the window goes on.
    QCOMPARE(fileContents(startup + QStringLiteral("RyGraph.dotm")),
        templateBytes(QStringLiteral("RyGraph.dotm")));
    QCOMPARE(templatesIn(startup).size(), 6);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(window.ends.isEmpty());
    QVERIFY(window.document());
}

void TestWordTemplates::processInstallsAndEnds()
{
    // The built program's installation: the folder above its own.
    const QString program = QStringLiteral(RY_GRAPH_PROGRAM);
    // For a program /b/app/rygraph the templates go to /b/. They are recorded like the others and
    // removed at the end of the run.
    installTemplates(QFileInfo(QFileInfo(program).absolutePath()).path() + QLatin1Char('/'));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("USERPROFILE"), m_user.path());
    const auto run = [&] { return runRyGraph({ QStringLiteral("WORD") }, environment, m_user.path()); };

    // Without a Word folder: status 0 and nothing written.
    QCOMPARE(run(), 0);
    // The scratch folder is still empty, so the program did not create a Word folder of its own
    // either.
    QCOMPARE(QDir(m_user.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    const QString folder = wordFolder({ QStringLiteral("Startup"), QStringLiteral("Templates") });
    QCOMPARE(run(), 0);
    QCOMPARE(templatesIn(folder + QStringLiteral("Startup")).size(), 6);
    QCOMPARE(fileContents(folder + QStringLiteral("Startup/RyGraph.dotm")),
        templateBytes(QStringLiteral("RyGraph.dotm")));
    QVERIFY(templatesIn(folder + QStringLiteral("Templates")).isEmpty());

    // A translated Word's only subfolder.
    QVERIFY(QDir(folder).removeRecursively());
    // The whole data folder was removed first: a Startup folder left from the previous run would
    // win over this one.
    wordFolder({ QStringLiteral("Demarrage") });
    QCOMPARE(run(), 0);
    QCOMPARE(templatesIn(folder + QStringLiteral("Demarrage")).size(), 6);
}

QTEST_MAIN(TestWordTemplates)
#include "tst_wordtemplates.moc"
