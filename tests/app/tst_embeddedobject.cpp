#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"

#include "app/RyGraph5.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

// The product window with the end of the process recorded instead.
class RecordingWindow : public RyGraph5
{
public:
    QVector<int> ends;

protected:
    void _endProcess(int status) override { ends.append(status); }
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Embedded-object mode in one process: the start-up with OLENEW, OLEEDIT
// and OLEUPDATE, the embedded document, the picture and the status word in
// a scratch temporary folder, and the end of the process recorded.
class TestEmbeddedObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void cleanup();

    void newObjectIsSavedAtOnce_data();
    void newObjectIsSavedAtOnce();
    void editShowsTheEmbeddedGraphs();
    void refusedDocumentIsReplacedInEditMode();
    void greenTickSavesWritesThePictureAndEnds();
    void greenTickWithoutPageSaysNo();
    void redCrossLeavesThePictureAlone();
    void updateWritesThePictureWithoutWindow();
    void updateOfARefusedDocumentEndsWithOne();
    void refusedNamesTouchNothing_data();
    void refusedNamesTouchNothing();
    void convertedPicturesAreMerged();
    void damagedConvertedPictureStays();
    void processEndsAfterTheUpdate();
    void processRefusesAParentName();

private:
    std::unique_ptr<RecordingWindow> started(
        const QString& mode, const QString& name = QStringLiteral("obj"));
    // A saved one-page document of the entries under the embedded name.
    void embeddedDocument(const QStringList& entries, const QString& name = QStringLiteral("obj"));
    // A document of one page per entry saved at `path`.
    void documentOfPages(const QStringList& entries, const QString& path);
    // The number of functions of each page of a document file; empty when
    // it cannot be read.
    QVector<int> storedFunctions(const QString& path);
    QStringList temporaryFiles() const;
    // The built program run to its end with the arguments, the scratch
    // temporary folder and a settings folder of its own, offscreen; its
    // exit code, -1 when it did not end normally within 60 s.
    int runProgram(const QStringList& arguments);

    QTemporaryDir m_scratch;
    QStringList m_messages;
    int m_fileQuestions = 0;
};

void TestEmbeddedObject::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
    QVERIFY(m_scratch.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_scratch.path()));
    QCOMPARE(tempDirectory(), m_scratch.path() + QLatin1Char('/'));
    RyMainWindow::setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                         QMessageBox::StandardButtons) {
        m_messages.append(text);
        return QMessageBox::Ok;
    });
    RyMainWindow::setFileNameQuestion([this](QWidget*, const QString&, const QString&, const QString&, bool) {
        // No step here may ask for a name.
        ++m_fileQuestions;
        return QString();
    });
}

void TestEmbeddedObject::init()
{
    QDir(m_scratch.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_scratch.path()));
    m_messages.clear();
    m_fileQuestions = 0;
}

void TestEmbeddedObject::cleanupTestCase()
{
    // Not one of the steps asked for a file name.
    QCOMPARE(m_fileQuestions, 0);
}

void TestEmbeddedObject::cleanup()
{
    QSettings settings;
    settings.clear();
    settings.sync();
    ryUpdateCheckOff();
}

std::unique_ptr<RecordingWindow> TestEmbeddedObject::started(const QString& mode, const QString& name)
{
    auto window = std::make_unique<RecordingWindow>();
    window->setArguments({ QStringLiteral("rygraph"), mode, name });
    window->create();
    return window;
}

void TestEmbeddedObject::embeddedDocument(const QStringList& entries, const QString& name)
{
    RyGraph5 window;
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    addEntries(*window.selectedPage(), entries);
    // As a page the user has seen: its reference rectangle is stored.
    window.selectedPage()->setReferenceRect(QRect(0, 0, 400, 300));
    QVERIFY(window.saveFile(RyMainWindow::embeddedDocumentPath(name)));
}

void TestEmbeddedObject::documentOfPages(const QStringList& entries, const QString& path)
{
    RyGraph5 window;
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    for (int i = 0; i < entries.size(); ++i) {
        if (i > 0)
            window.newGraphic();
        addEntries(*window.selectedPage(), { entries.at(i) });
    }
    QVERIFY(window.saveFile(path));
}

QVector<int> TestEmbeddedObject::storedFunctions(const QString& path)
{
    RyGraph5 window;
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    QVector<int> counts;
    if (!window.loadFile(path))
        return counts;
    for (RyGraphicBase* page : window.document()->pages())
        counts.append(qobject_cast<RyGraphWidget*>(page)->functions().size());
    return counts;
}

QStringList TestEmbeddedObject::temporaryFiles() const
{
    return QDir(m_scratch.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

int TestEmbeddedObject::runProgram(const QStringList& arguments)
{
    QTemporaryDir settings;
    if (!settings.isValid())
        return -1;
    {
        QSettings store(settings.filePath(QStringLiteral("Malvor/Ry Graph 6.ini")), QSettings::IniFormat);
        store.setValue(QStringLiteral("Updates/CheckForUpdates"), false);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), m_scratch.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(RY_GRAPH_PROGRAM), arguments);
    // A window would wait for its event loop and never end.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestEmbeddedObject::newObjectIsSavedAtOnce_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("existing");
    QTest::newRow("new") << QStringLiteral("OLENEW") << false;
    QTest::newRow("new over an existing one") << QStringLiteral("OLENEW") << true;
    QTest::newRow("edit of a missing one") << QStringLiteral("OLEEDIT") << false;
    QTest::newRow("update of a missing one") << QStringLiteral("OLEUPDATE") << false;
}

void TestEmbeddedObject::newObjectIsSavedAtOnce()
{
    QFETCH(QString, mode);
    QFETCH(bool, existing);
    if (existing)
        embeddedDocument({ QStringLiteral("y=x"), QStringLiteral("y=2x") });
    const QString path = RyMainWindow::embeddedDocumentPath(QStringLiteral("obj"));
    auto window = started(mode);
    QVERIFY(window->ends.isEmpty());
    QCOMPARE(window->currentFile(), path);
    QVERIFY(window->connected());
    QCOMPARE(window->document()->pages().size(), 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("Ry Graph 6 - Inserted Object"));
    QCOMPARE(storedFunctions(path), QVector<int>({ 0 }));
    QCOMPARE(temporaryFiles(), QStringList({ QStringLiteral("obj.temp") }));
    QVERIFY(m_messages.isEmpty());
}

void TestEmbeddedObject::editShowsTheEmbeddedGraphs()
{
    embeddedDocument({ QStringLiteral("y=x^2"), QStringLiteral("y=1/x") });
    auto window = started(QStringLiteral("oleedit"));
    QVERIFY(window->ends.isEmpty());
    QCOMPARE(window->document()->pages().size(), 1);
    QCOMPARE(window->selectedPage()->functions().size(), 2);
    QCOMPARE(window->selectedPage()->functions().at(1).options.Entered, QStringLiteral("y=1/x"));
    QVERIFY(window->connected());
    QCOMPARE(window->currentFile(), RyMainWindow::embeddedDocumentPath(QStringLiteral("obj")));
}

void TestEmbeddedObject::refusedDocumentIsReplacedInEditMode()
{
    const QString path = RyMainWindow::embeddedDocumentPath(QStringLiteral("obj"));
    QVERIFY(writeFile(path, "not a document"));
    auto window = started(QStringLiteral("OLEEDIT"));
    QCOMPARE(m_messages, QStringList({ QStringLiteral("Cannot read file %1").arg(path) }));
    // The edits have a file to go to: a new document under the same name.
    QCOMPARE(window->currentFile(), path);
    QVERIFY(window->connected());
    QCOMPARE(storedFunctions(path), QVector<int>({ 0 }));
}

void TestEmbeddedObject::greenTickSavesWritesThePictureAndEnds()
{
    embeddedDocument({ QStringLiteral("y=x^2") });
    auto window = started(QStringLiteral("OLEEDIT"));
    window->resize(800, 600);
    window->selectedPage()->setReferenceRect(QRect(0, 0, 400, 300));
    addEntries(*window->selectedPage(), { QStringLiteral("y=x+1") });
    window->selectedPage()->setModified(true);
    window->greenTick();
    QCOMPARE(window->ends, QVector<int>({ 0 }));
    const QString documentPath = RyMainWindow::embeddedDocumentPath(QStringLiteral("obj"));
    QCOMPARE(storedFunctions(documentPath), QVector<int>({ 2 }));
    QCOMPARE(contents(RyMainWindow::oleStatusPath()), QByteArray("UP"));
    const QString picturePath = RyMainWindow::embeddedPicturePath(QStringLiteral("obj"));
    QCOMPARE(picturePath, m_scratch.path() + QStringLiteral("/\\obj.bmp"));
    QCOMPARE(contents(picturePath).left(2), QByteArray("BM"));
    const QImage picture(picturePath, "BMP");
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
}

void TestEmbeddedObject::greenTickWithoutPageSaysNo()
{
    auto window = started(QStringLiteral("OLENEW"));
    window->document()->deleteAll();
    window->greenTick();
    QCOMPARE(window->ends, QVector<int>({ 0 }));
    QCOMPARE(contents(RyMainWindow::oleStatusPath()), QByteArray("NO"));
    QVERIFY(!QFile::exists(RyMainWindow::embeddedPicturePath(QStringLiteral("obj"))));
}

void TestEmbeddedObject::redCrossLeavesThePictureAlone()
{
    embeddedDocument({ QStringLiteral("y=x^2") });
    const QString picturePath = RyMainWindow::embeddedPicturePath(QStringLiteral("obj"));
    QVERIFY(writeFile(picturePath, "earlier picture"));
    QVERIFY(writeFile(RyMainWindow::oleStatusPath(), "UP and more"));
    auto window = started(QStringLiteral("OLEEDIT"));
    const QByteArray stored = contents(window->currentFile());
    window->redCross();
    QCOMPARE(window->ends, QVector<int>({ 0 }));
    QCOMPARE(contents(RyMainWindow::oleStatusPath()), QByteArray("NO"));
    QCOMPARE(contents(picturePath), QByteArray("earlier picture"));
    QCOMPARE(contents(window->currentFile()), stored);
}

void TestEmbeddedObject::updateWritesThePictureWithoutWindow()
{
    embeddedDocument({ QStringLiteral("y=x^2") });
    auto window = started(QStringLiteral("OLEUPDATE"));
    QCOMPARE(window->ends, QVector<int>({ 0 }));
    QVERIFY(!window->isVisible());
    QVERIFY(!QFile::exists(RyMainWindow::oleStatusPath()));
    const QImage picture(RyMainWindow::embeddedPicturePath(QStringLiteral("obj")), "BMP");
    QVERIFY(!picture.isNull());
    QVERIFY(m_messages.isEmpty());
    // Never painted: the screen's resolution stands for the last paint's.
    const double factor = window->document()->exportResolution() / double(reportedDPI());
    QCOMPARE(picture.width(), int(400 * factor));
    QCOMPARE(picture.height(), int(300 * factor));
    picture.save(ryTestOutputPath(QStringLiteral("embedded-update.png")));
}

void TestEmbeddedObject::updateOfARefusedDocumentEndsWithOne()
{
    QVERIFY(writeFile(RyMainWindow::embeddedDocumentPath(QStringLiteral("obj")), "not a document"));
    auto window = started(QStringLiteral("OLEUPDATE"));
    QCOMPARE(window->ends, QVector<int>({ RyMainWindow::EmbeddedPictureNotWritten }));
    // Nobody is there to answer a message.
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(temporaryFiles(), QStringList({ QStringLiteral("obj.temp") }));
}

void TestEmbeddedObject::refusedNamesTouchNothing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << QStringLiteral("OLEEDIT") << QStringLiteral("../x");
    QTest::newRow("absolute") << QStringLiteral("OLENEW") << QStringLiteral("/tmp/x");
    QTest::newRow("dot") << QStringLiteral("OLEUPDATE") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("OLEEDIT") << QStringLiteral("..");
    QTest::newRow("empty") << QStringLiteral("OLENEW") << QString();
}

void TestEmbeddedObject::refusedNamesTouchNothing()
{
    QFETCH(QString, mode);
    QFETCH(QString, name);
    const QString settingsFile = QSettings().fileName();
    QFile::remove(settingsFile);
    RecordingWindow window;
    window.setArguments({ QStringLiteral("rygraph"), mode, name });
    window.create();
    QCOMPARE(window.ends, QVector<int>({ RyMainWindow::EmbeddedNameRefused }));
    QVERIFY(!window.document());
    QVERIFY(temporaryFiles().isEmpty());
    QVERIFY(!QFile::exists(settingsFile));
}

void TestEmbeddedObject::convertedPicturesAreMerged()
{
    const QString office = m_scratch.filePath(QStringLiteral("lesson.docx"));
    QVERIFY(writeFile(office, "office"));
    documentOfPages({ QStringLiteral("y=x") }, RyMainWindow::convertedPicturePath(office, 0));
    documentOfPages(
        { QStringLiteral("y=x^2"), QStringLiteral("y=x^3") }, RyMainWindow::convertedPicturePath(office, 1));
    documentOfPages({ QStringLiteral("y=1/x") }, RyMainWindow::convertedPicturePath(office, 3));
    QCOMPARE(RyMainWindow::convertedPicturePath(office, 3), office + QStringLiteral("ryg0003.temp"));
    QSettings().remove(QStringLiteral("recentFileList"));

    auto window = std::make_unique<RecordingWindow>();
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    // Opening the office document's companion, which does not exist yet,
    // takes in the converted pictures.
    QVERIFY(window->openRelatedFile(office));
    QCOMPARE(window->embeddedObjectMode(), 0);
    QCOMPARE(window->document()->pages().size(), 3);
    QVERIFY(!QFile::exists(RyMainWindow::convertedPicturePath(office, 0)));
    QVERIFY(!QFile::exists(RyMainWindow::convertedPicturePath(office, 1)));
    QVERIFY(QFile::exists(RyMainWindow::convertedPicturePath(office, 3)));
    QCOMPARE(storedFunctions(office + QStringLiteral(".ryg")), QVector<int>({ 1, 1, 1 }));
    QVERIFY(m_messages.isEmpty());
    // The converted files never become recent files.
    for (const QString& recent : QSettings().value(QStringLiteral("recentFileList")).toStringList())
        QVERIFY2(!recent.endsWith(QStringLiteral(".temp")), qPrintable(recent));
    // Without a first converted file nothing is merged.
    QVERIFY(!window->mergeOLEConvertFiles(office));
    QCOMPARE(window->document()->pages().size(), 3);
}

void TestEmbeddedObject::damagedConvertedPictureStays()
{
    const QString office = m_scratch.filePath(QStringLiteral("lesson.docx"));
    QVERIFY(writeFile(office, "office"));
    QVERIFY(writeFile(RyMainWindow::convertedPicturePath(office, 0), "damaged"));
    documentOfPages({ QStringLiteral("y=x") }, RyMainWindow::convertedPicturePath(office, 1));
    RecordingWindow window;
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    // A new companion: the document is empty while the damaged file is read.
    QVERIFY(window.openRelatedFile(office));
    QCOMPARE(m_fileQuestions, 0);
    QCOMPARE(window.document()->pages().size(), 1);
    QCOMPARE(window.selectedPage()->functions().size(), 1);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().startsWith(QStringLiteral("Cannot read file")));
    QVERIFY(QFile::exists(RyMainWindow::convertedPicturePath(office, 0)));
    QVERIFY(!QFile::exists(RyMainWindow::convertedPicturePath(office, 1)));
    QVERIFY(QFile::exists(office + QStringLiteral(".ryg")));
}

void TestEmbeddedObject::processEndsAfterTheUpdate()
{
    embeddedDocument({ QStringLiteral("y=x^2") });
    QCOMPARE(runProgram({ QStringLiteral("OLEUPDATE"), QStringLiteral("obj") }), 0);
    QCOMPARE(temporaryFiles(), QStringList({ QStringLiteral("\\obj.bmp"), QStringLiteral("obj.temp") }));
    const QImage picture(RyMainWindow::embeddedPicturePath(QStringLiteral("obj")), "BMP");
    QVERIFY(!picture.isNull());
    // The stored 400 x 300 page at 300 dpi over the (offscreen) screen's
    // resolution, as no paint reported one.
    const double factor = 300.0 / reportedDPI();
    QCOMPARE(picture.size(), QSize(int(400 * factor), int(300 * factor)));
    QCOMPARE(picture.dotsPerMeterX(), 11811);
    QCOMPARE(picture.dotsPerMeterY(), 11811);
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::white));
}

void TestEmbeddedObject::processRefusesAParentName()
{
    QCOMPARE(runProgram({ QStringLiteral("OLEEDIT"), QStringLiteral("../x") }),
        int(RyMainWindow::EmbeddedNameRefused));
    QVERIFY(temporaryFiles().isEmpty());
    QVERIFY(!QFile::exists(m_scratch.filePath(QStringLiteral("../x.temp"))));
}

QTEST_MAIN(TestEmbeddedObject)
#include "tst_embeddedobject.moc"
