#include "RyTestSupport.h"
#include "StartModeSupport.h"
#include "WriteFaults.h"
#include "canvas/GraphPageSupport.h"

#include "app/RyGraph5.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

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
    void greenTickFailingPartWayKeepsTheEarlierPicture_data();
    void greenTickFailingPartWayKeepsTheEarlierPicture();
    void statusFailingPartWayKeepsTheEarlierStatus_data();
    void statusFailingPartWayKeepsTheEarlierStatus();
    void updateWritesThePictureWithoutWindow();
    void updateOfARefusedDocumentEndsWithOne();
    void refusedNamesTouchNothing_data();
    void refusedNamesTouchNothing();
    void convertedPicturesAreMerged();
    void damagedConvertedPictureStays();
    void processEndsAfterTheUpdate();
    void processRefusesAParentName();
    void processDrawsTheParabola();
    void processShadesTheInequality();
    void processFitsTheSurface();

private:
    // The window records its messages and answers them with OK; it must
    // never ask for a file name.
    void answer(RyMainWindow& window);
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
    // The end-to-end fixture: `window`'s page with the entries on -10..10 by
    // -10..10 and the reference rectangle `size` (as a page last seen at that
    // size), saved under the embedded name without ever being painted; then
    // the built program refreshes the picture. The picture it wrote, null
    // when the process failed.
    QImage updatedByTheProgram(
        RyGraph5& window, const QStringList& entries, const QString& name, const QSize& size);

    // Whether every pixel of the picture's outer frame, `width` pixels wide,
    // is white.
    static bool whiteBorder(const QImage& picture, int width);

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
}

void TestEmbeddedObject::answer(RyMainWindow& window)
{
    window.setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                  QMessageBox::StandardButtons) {
        m_messages.append(text);
        return QMessageBox::Ok;
    });
    window.setFileNameQuestion([this](QWidget*, const QString&, const QString&, const QString&, bool) {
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
    answer(*window);
    window->setArguments({ QStringLiteral("rygraph"), mode, name });
    window->create();
    return window;
}

void TestEmbeddedObject::embeddedDocument(const QStringList& entries, const QString& name)
{
    RyGraph5 window;
    answer(window);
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
    answer(window);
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
    answer(window);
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
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TMPDIR"), m_scratch.path());
    return runRyGraph(arguments, environment);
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
    // A window to work in, OLEUPDATE of a missing document included.
    QVERIFY(!window->picturesOnly());
    QVERIFY(window->mainToolbar());
    QVERIFY(window->filmStrip());
    QVERIFY(window->constantController());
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
    QCOMPARE(fileContents(RyMainWindow::oleStatusPath()), QByteArray("UP"));
    const QString picturePath = RyMainWindow::embeddedPicturePath(QStringLiteral("obj"));
    QCOMPARE(picturePath, m_scratch.path() + QStringLiteral("/\\obj.bmp"));
    QCOMPARE(fileContents(picturePath).left(2), QByteArray("BM"));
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
    QCOMPARE(fileContents(RyMainWindow::oleStatusPath()), QByteArray("NO"));
    QVERIFY(!QFile::exists(RyMainWindow::embeddedPicturePath(QStringLiteral("obj"))));
}

void TestEmbeddedObject::redCrossLeavesThePictureAlone()
{
    embeddedDocument({ QStringLiteral("y=x^2") });
    const QString picturePath = RyMainWindow::embeddedPicturePath(QStringLiteral("obj"));
    QVERIFY(writeFile(picturePath, "earlier picture"));
    QVERIFY(writeFile(RyMainWindow::oleStatusPath(), "UP and more"));
    auto window = started(QStringLiteral("OLEEDIT"));
    const QByteArray stored = fileContents(window->currentFile());
    window->redCross();
    QCOMPARE(window->ends, QVector<int>({ 0 }));
    QCOMPARE(fileContents(RyMainWindow::oleStatusPath()), QByteArray("NO"));
    QCOMPARE(fileContents(picturePath), QByteArray("earlier picture"));
    QCOMPARE(fileContents(window->currentFile()), stored);
}

// Finishing on a full disk: the office program finds the earlier picture
// whole, never part of one, and the status says "NO" where it finds room.
void TestEmbeddedObject::greenTickFailingPartWayKeepsTheEarlierPicture_data()
{
    QTest::addColumn<int>("fault");
    for (const int fault : { RyWriteFault::SizeLimit, RyWriteFault::FullDisk })
        QTest::newRow(RyWriteFault::name(fault)) << fault;
}

void TestEmbeddedObject::greenTickFailingPartWayKeepsTheEarlierPicture()
{
    QFETCH(int, fault);
    RyWriteFault place { RyWriteFault::Kind(fault) };
    if (!place.unavailable().isEmpty())
        QSKIP(qPrintable(place.unavailable()));
    const auto restore = place.temporaryFolderHere();
    embeddedDocument({ QStringLiteral("y=x^2") });
    auto window = started(QStringLiteral("OLEEDIT"));
    window->selectedPage()->setReferenceRect(QRect(0, 0, 400, 300));
    window->document()->setExportResolution(96);
    QVERIFY(window->writeBitmap());
    const QString picturePath = RyMainWindow::embeddedPicturePath(QStringLiteral("obj"));
    const QByteArray before = fileContents(picturePath);
    QVERIFY(before.startsWith("BM"));
    QVERIFY(writeFile(RyMainWindow::oleStatusPath(), "UP"));
    const QStringList files = place.files();

    // A larger picture this time, so that it cannot take the place of the
    // earlier one either.
    window->document()->setExportResolution(150);
    QVERIFY(place.arm(fault == RyWriteFault::SizeLimit ? before.size() / 2 : 0));
    window->greenTick();
    place.disarm();
    QCOMPARE(window->ends, QVector<int>({ 0 }));
    QVERIFY(fileContents(picturePath) == before);
    QCOMPARE(place.files(), files);
    QCOMPARE(fileContents(RyMainWindow::oleStatusPath()),
        QByteArray(fault == RyWriteFault::SizeLimit ? "NO" : "UP"));
}

// A status the system stops part way is the earlier one, or none.
void TestEmbeddedObject::statusFailingPartWayKeepsTheEarlierStatus_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("earlier");
    QTest::newRow("file size limit, over UP") << int(RyWriteFault::SizeLimit) << QByteArray("UP");
    QTest::newRow("file size limit, new file") << int(RyWriteFault::SizeLimit) << QByteArray();
    QTest::newRow("full disk, new file") << int(RyWriteFault::FullDisk) << QByteArray();
}

void TestEmbeddedObject::statusFailingPartWayKeepsTheEarlierStatus()
{
    QFETCH(int, fault);
    QFETCH(QByteArray, earlier);
    RyWriteFault place { RyWriteFault::Kind(fault) };
    if (!place.unavailable().isEmpty())
        QSKIP(qPrintable(place.unavailable()));
    const auto restore = place.temporaryFolderHere();
    embeddedDocument({ QStringLiteral("y=x^2") });
    auto window = started(QStringLiteral("OLEEDIT"));
    if (!earlier.isEmpty())
        QVERIFY(writeFile(RyMainWindow::oleStatusPath(), earlier));
    const QStringList files = place.files();

    QVERIFY(place.arm(fault == RyWriteFault::SizeLimit ? 1 : 0));
    window->redCross();
    place.disarm();
    QCOMPARE(window->ends, QVector<int>({ 0 }));
    QCOMPARE(place.files(), files);
    QCOMPARE(fileContents(RyMainWindow::oleStatusPath()), earlier);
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
    // Only what the picture needs was built: the document, no actions,
    // menus, toolbars, film strip or controller. (The menu bar and status bar
    // of the form are left out when the process itself was started so; this
    // window was made before its arguments were given.)
    QVERIFY(window->picturesOnly());
    QVERIFY(!window->editGraphAction());
    QVERIFY(!window->constantController());
    QVERIFY(!window->filmStrip());
    QVERIFY(window->findChildren<QMenu*>().isEmpty());
    QVERIFY(window->findChildren<QToolBar*>().isEmpty());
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
    answer(window);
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
    answer(*window);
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
    answer(window);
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

QImage TestEmbeddedObject::updatedByTheProgram(
    RyGraph5& window, const QStringList& entries, const QString& name, const QSize& size)
{
    window.setArguments({ QStringLiteral("rygraph") });
    window.create();
    RyGraphWidget& page = *window.selectedPage();
    page.graphOptions().planeOptions.SetPlane(-10, 10, -10, 10);
    addEntries(page, entries);
    page.setReferenceRect(QRect(QPoint(0, 0), size));
    if (!window.saveFile(RyMainWindow::embeddedDocumentPath(name)) || page.functions().at(0).isValid)
        return QImage();
    if (runProgram({ QStringLiteral("OLEUPDATE"), name }) != 0)
        return QImage();
    return QImage(RyMainWindow::embeddedPicturePath(name), "BMP");
}

bool TestEmbeddedObject::whiteBorder(const QImage& picture, int width)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool frame
                = x < width || y < width || x >= picture.width() - width || y >= picture.height() - width;
            if (frame && picture.pixel(x, y) != 0xFFFFFFFFu)
                return false;
        }
    }
    return true;
}

void TestEmbeddedObject::processDrawsTheParabola()
{
    // From a document file to a picture in a real process: the page was
    // never painted, so the program regenerates it for the picture alone.
    RyGraph5 window;
    answer(window);
    const QImage picture = updatedByTheProgram(
        window, { QStringLiteral("y=x^2") }, QStringLiteral("parabola"), QSize(500, 400));
    QVERIFY(!picture.isNull());
    picture.save(ryTestOutputPath(QStringLiteral("embedded-process-parabola.png")));
    // No status file in this mode; the process ended on its own, so its
    // window was never shown (the start shows it only after create()).
    QCOMPARE(
        temporaryFiles(), QStringList({ QStringLiteral("\\parabola.bmp"), QStringLiteral("parabola.temp") }));
    // The reference rectangle at 300 dpi over the offscreen screen's 100.
    QCOMPARE(reportedDPI(), 100);
    const double factor = window.document()->exportResolution() / double(reportedDPI());
    QCOMPARE(factor, 3.0);
    QCOMPARE(picture.size(), QSize(1500, 1200));
    QCOMPARE(picture.dotsPerMeterX(), 11811);
    QCOMPARE(picture.dotsPerMeterY(), 11811);
    QVERIFY(whiteBorder(picture, 3));

    // Where the curve must be: this process lays the same page out in its
    // reference rectangle, the picture is that scaled by the factor.
    RyGraphWidget& page = *window.selectedPage();
    paintedPage(page, 500, 400, reportedDPI());
    const QColor pen = penColour(page, 0);
    const auto at = [&](double x, double y) { return page.plane().S(RyPoint(x, y)).toQPointF() * factor; };
    QVERIFY(colourNear(picture, at(-2, 4), pen, 3));
    QVERIFY(colourNear(picture, at(2, 4), pen, 3));
    QVERIFY(colourNear(picture, at(0, 0), pen, 3));
    QVERIFY(!colourNear(picture, at(2, -4), pen, 3));
    QVERIFY(!colourNear(picture, at(-4.5, 3), pen, 3));
}

void TestEmbeddedObject::processShadesTheInequality()
{
    RyGraph5 window;
    answer(window);
    const QImage picture = updatedByTheProgram(
        window, { QStringLiteral("y>x^2-4") }, QStringLiteral("shaded"), QSize(400, 400));
    QVERIFY(!picture.isNull());
    picture.save(ryTestOutputPath(QStringLiteral("embedded-process-inequality.png")));
    QCOMPARE(picture.size(), QSize(1200, 1200));

    RyGraphWidget& page = *window.selectedPage();
    paintedPage(page, 400, 400, reportedDPI());
    const double factor = 3.0;
    const auto at = [&](double x, double y) { return page.plane().S(RyPoint(x, y)).toQPointF() * factor; };
    // The shading colour laid over the white page.
    const QColor shade = page.functions().at(0).options.ShadeBrush.color();
    const double alpha = shade.alphaF();
    const auto over = [alpha](int channel) { return int(std::lround(channel * alpha + 255 * (1 - alpha))); };
    const QColor shaded(over(shade.red()), over(shade.green()), over(shade.blue()));
    QVERIFY(alpha > 0.1 && alpha < 0.9);
    // By default the side on which the inequality fails is shaded: below
    // the parabola (points clear of grid lines and the boundary) ...
    QVERIFY(!page.graphOptions().FRAgree);
    QVERIFY(colourNear(picture, at(0.5, -6.5), shaded, 2, 12));
    QVERIFY(colourNear(picture, at(5.5, 5.5), shaded, 2, 12));
    QVERIFY(colourNear(picture, at(-5.5, 5.5), shaded, 2, 12));
    // ... and not above it.
    QVERIFY(!colourNear(picture, at(0.5, 2.5), shaded, 2, 12));
    QVERIFY(!colourNear(picture, at(-1.5, 5.5), shaded, 2, 12));
    QVERIFY(!colourNear(picture, at(3.5, 9.5), shaded, 2, 12));
    QVERIFY(whiteBorder(picture, 3));
}

void TestEmbeddedObject::processFitsTheSurface()
{
    // A 3D page saved before it was ever drawn has no fitted view: the
    // picture shows the surface as the page draws it, not in a corner.
    RyGraph5 window;
    answer(window);
    const QImage picture = updatedByTheProgram(
        window, { QStringLiteral("z=x^2-y^2") }, QStringLiteral("saddle"), QSize(500, 400));
    QVERIFY(!picture.isNull());
    picture.save(ryTestOutputPath(QStringLiteral("embedded-process-saddle.png")));
    QCOMPARE(picture.size(), QSize(1500, 1200));
    const QImage screen = paintedPage(*window.selectedPage(), 500, 400, reportedDPI());
    const QRectF box = colouredBox(screen);
    QVERIFY(box.width() > 0.5 && box.height() > 0.5);
    const QString mismatch = boxMismatch(colouredBox(picture), picture.size(), box, screen.size());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestEmbeddedObject)
#include "tst_embeddedobject.moc"
