#include "RyTestSupport.h"

#include "app/RyGraph5.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphicBase.h"

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <tuple>

namespace
{

// Waits until a window manager has placed and framed the window: its frame
// stays where it is over five looks a tenth of a second apart. A loaded
// machine may take seconds to map and frame it, so there is no fixed pause.
bool settled(const QWidget& window)
{
    QRect last = window.frameGeometry();
    int still = 0;
    for (int look = 0; look < 600 && still < 5; ++look) {
        QTest::qWait(100);
        const QRect now = window.frameGeometry();
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return still >= 5;
}

} // namespace

// Where the window stands after a saved document is opened again. CTest
// runs this on an X display under xvfb-run, once without a window manager
// and once with openbox (tests/app/window-position.sh), and once offscreen.
class TestWindowPosition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openingKeepsTheSavedPosition_data();
    void openingKeepsTheSavedPosition();
    void mergedPagesKeepTheWindowOnTheScreen();
    void restoredWindowStaysWholeOnItsScreen_data();
    void restoredWindowStaysWholeOnItsScreen();
    void documentOpenedAtStartStaysWholeOnItsScreen_data();
    void documentOpenedAtStartStaysWholeOnItsScreen();
};

void TestWindowPosition::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
}

namespace
{

// Every message the window shows is answered with No.
void answerNo(RyMainWindow& window)
{
    window.setMessageQuestion([](QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                  QMessageBox::StandardButtons) { return QMessageBox::No; });
}

// A block of the toolkit's saved geometry (its format 3.0) of a window
// whose frame and inside were both `rect` on the first screen, that screen
// `screenWidth` pixels wide. The toolkit takes no block of a screen 0.8
// times as wide as the window's or less, or 1.25 times or more.
QByteArray savedGeometry(const QRect& rect, int screenWidth)
{
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rect << rect << qint32(0) << quint8(0)
           << quint8(0) << qint32(screenWidth) << rect;
    return block;
}

// A byte array as a document stores it: its length, then its bytes.
QByteArray stored(const QByteArray& bytes)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream << bytes;
    return record;
}

// Saves the window's document at `path` with `geometry` in place of the
// window's own.
void saveWithGeometry(RyGraph5& window, const QString& path, const QByteArray& geometry)
{
    QVERIFY(window.saveFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const QByteArray here = stored(window.saveGeometry());
    QCOMPARE(bytes.count(here), 1);
    bytes.replace(here, stored(geometry));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

void TestWindowPosition::openingKeepsTheSavedPosition_data()
{
    QTest::addColumn<bool>("moved");
    QTest::newRow("where the window manager put it") << false;
    QTest::newRow("moved by the program") << true;
}

void TestWindowPosition::openingKeepsTheSavedPosition()
{
    QFETCH(bool, moved);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString stored = folder.filePath(QStringLiteral("placed.ryg"));
    auto window = std::make_unique<RyGraph5>();
    answerNo(*window);
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    // As large as it fits its screen, with room to be moved.
    window->resize(QSize(800, 600).boundedTo(window->screen()->availableSize() * 0.7));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (moved) {
        window->move(160, 120);
        QTRY_COMPARE(window->pos(), QPoint(160, 120));
    }
    // A window manager may place and frame the window a moment later.
    QVERIFY(settled(*window));
    const QPoint placed = window->pos();
    const QSize size = window->size();

    // Saved where it stands, opened again, three times over.
    for (int open = 1; open <= 3; ++open) {
        QVERIFY(window->saveFile(stored));
        QVERIFY(window->loadFile(stored));
        QVERIFY(settled(*window));
        QTRY_COMPARE(window->pos(), placed);
        QCOMPARE(window->size(), size);
    }
    qInfo("platform %s: the window stays at (%d, %d)", qPrintable(QGuiApplication::platformName()),
        window->pos().x(), window->pos().y());
}

// A merged page remembers the window taller than it was; selecting it never
// makes the window larger than the screen's available area, nor puts any of
// it outside.
void TestWindowPosition::mergedPagesKeepTheWindowOnTheScreen()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString merged = folder.filePath(QStringLiteral("merged.ryg"));
    auto window = std::make_unique<RyGraph5>();
    answerNo(*window);
    window->setArguments({ QStringLiteral("rygraph") });
    window->create();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect available = window->screen()->availableGeometry();
    // As tall as the screen leaves room for, frame included.
    QVERIFY(settled(*window));
    const QSize frame = window->frameGeometry().size() - window->size();
    window->move(available.topLeft());
    window->resize(QSize(available.width() * 3 / 4, available.height()) - frame);
    QTRY_VERIFY(available.contains(window->frameGeometry()));
    window->newGraphic();
    QVERIFY(window->saveFile(merged));
    QCOMPARE(window->mergeFile(merged, false), 2);
    const QVector<RyGraphicBase*> pages = window->document()->pages();
    QCOMPARE(pages.size(), 4);
    // The merged pages remember the window 75 pixels taller.
    QCOMPARE(pages.at(2)->windowRect().height(), window->height() + 75);
    for (RyGraphicBase* page : { pages.at(2), pages.at(0), pages.at(3), pages.at(1) }) {
        window->changeSelection(page);
        QVERIFY(settled(*window));
        QVERIFY2(available.contains(window->frameGeometry()),
            qPrintable(QStringLiteral("page %1: the window at %2, %3, %4 x %5 on a screen of %6, %7, %8 x %9")
                           .arg(page->pageIndex())
                           .arg(window->frameGeometry().x())
                           .arg(window->frameGeometry().y())
                           .arg(window->frameGeometry().width())
                           .arg(window->frameGeometry().height())
                           .arg(available.x())
                           .arg(available.y())
                           .arg(available.width())
                           .arg(available.height())));
    }
}

void TestWindowPosition::restoredWindowStaysWholeOnItsScreen_data()
{
    // Where and how large the window was stored, in parts of the free area
    // of the screen it opens on (x, y, width, height); how wide the screen
    // it was stored on was, as a part of this one's width; whether the
    // settings stored it at the last quit rather than a document.
    QTest::addColumn<QRectF>("part");
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("past the right and bottom edges") << QRectF(0.45, 0.22, 0.9, 0.9) << 1.0 << false;
    QTest::newRow("larger than the screen") << QRectF(0.3, 0.25, 1.9, 1.8) << 1.0 << false;
    QTest::newRow("above and left of the screen") << QRectF(-0.25, -0.25, 0.5, 0.5) << 1.0 << false;
    QTest::newRow("on a screen no longer there") << QRectF(2, 1.5, 0.5, 0.5) << 1.0 << false;
    // A laptop's lesson on a projector a fifth narrower.
    QTest::newRow("from a wider screen") << QRectF(0.5, 0.3, 1.1, 0.9) << 1.25 << false;
    // A lesson saved beside a 4K screen: the toolkit does not take its
    // geometry, and the window stays as it is.
    QTest::newRow("from a 4K screen") << QRectF(0.45, 0.22, 0.9, 0.9) << 4.8 << false;
    QTest::newRow("at start, past the right and bottom edges") << QRectF(0.45, 0.22, 0.9, 0.9) << 1.0 << true;
    QTest::newRow("at start, larger than the screen") << QRectF(0.3, 0.25, 1.9, 1.8) << 1.0 << true;
}

// A window restored where and as large as it stood on another screen keeps
// its whole frame on the screen it opens on: moved back in, and shrunk only
// where it is larger than that screen.
void TestWindowPosition::restoredWindowStaysWholeOnItsScreen()
{
    QFETCH(QRectF, part);
    QFETCH(double, screenWidth);
    QFETCH(bool, atStart);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect storedRect(available.x() + qRound(part.x() * available.width()),
        available.y() + qRound(part.y() * available.height()), qRound(part.width() * available.width()),
        qRound(part.height() * available.height()));
    const QByteArray geometry = savedGeometry(storedRect, qRound(screenWidth * screen->geometry().width()));
    const bool taken = screenWidth < 1.25 + 1e-9;

    std::unique_ptr<RyGraph5> window;
    QSize before;
    if (atStart) {
        QSettings().setValue(QStringLiteral("mainWindowGeometry"), geometry);
        window = std::make_unique<RyGraph5>();
        answerNo(*window);
        window->setArguments({ QStringLiteral("rygraph") });
        window->create();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QSettings().remove(QStringLiteral("mainWindowGeometry"));
    } else {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString document = folder.filePath(QStringLiteral("lesson.ryg"));
        window = std::make_unique<RyGraph5>();
        answerNo(*window);
        window->setArguments({ QStringLiteral("rygraph") });
        window->create();
        // Nearly as large as the screen, as a teacher keeps it.
        window->resize(available.size() * 0.85);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(settled(*window));
        before = window->size();
        // Saved here, then given the geometry the other screen stored.
        saveWithGeometry(*window, document, geometry);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window->loadFile(document));
    }
    QVERIFY(settled(*window));
    const QRect frame = window->frameGeometry();
    const QString where = QStringLiteral("stored at %1, now at %2 on a screen of %3")
                              .arg(describe(storedRect), describe(frame), describe(available));
    QVERIFY2(available.contains(frame), qPrintable(where));
    if (!taken) {
        QCOMPARE(window->size(), before);
        return;
    }
    // Shrunk only where it must be: a window that fits keeps its size, one
    // that does not fills the screen (give or take a title bar at start,
    // when its frame is not drawn yet).
    const QSize room = available.size() - (frame.size() - window->size());
    const int slack = atStart ? 40 : 0;
    for (const auto& [shown, wanted, most] : { std::tuple(window->width(), storedRect.width(), room.width()),
             std::tuple(window->height(), storedRect.height(), room.height()) }) {
        if (wanted <= most)
            QCOMPARE(shown, wanted);
        else
            QVERIFY2(shown <= most && shown >= most - slack, qPrintable(where));
    }
}

// A lesson named on the command line (`rygraph lesson.ryg`), as a teacher
// starts it on a classroom's screen: the window opens whole on the screen,
// at the size a plain start gives where the toolkit does not take the
// geometry the document stored, and within the screen where it does.
void TestWindowPosition::documentOpenedAtStartStaysWholeOnItsScreen_data()
{
    // The geometry the document stored, in parts of the free area of this
    // screen; how wide the screen it was stored on was, as a part of this
    // one's width; whether the settings hold a geometry from the last quit.
    QTest::addColumn<QRectF>("part");
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<bool>("storedAtQuit");
    QTest::newRow("from a screen twice as wide, fresh settings")
        << QRectF(0.1, 0.1, 0.5, 0.7) << 2.0 << false;
    QTest::newRow("from a screen twice as wide, settings stored")
        << QRectF(0.1, 0.1, 0.5, 0.7) << 2.0 << true;
    QTest::newRow("larger than this screen, fresh settings") << QRectF(0.2, 0.2, 1.3, 1.4) << 1.0 << false;
    QTest::newRow("within this screen, fresh settings") << QRectF(0.1, 0.05, 0.6, 0.8) << 1.0 << false;
}

void TestWindowPosition::documentOpenedAtStartStaysWholeOnItsScreen()
{
    QFETCH(QRectF, part);
    QFETCH(double, screenWidth);
    QFETCH(bool, storedAtQuit);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const auto within = [&available](const QRectF& p) {
        return QRect(available.x() + qRound(p.x() * available.width()),
            available.y() + qRound(p.y() * available.height()), qRound(p.width() * available.width()),
            qRound(p.height() * available.height()));
    };
    const QRect storedRect = within(part);
    const bool taken = screenWidth < 1.25;

    // The lesson, saved by one window and given the geometry of the screen
    // it was stored beside.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString document = folder.filePath(QStringLiteral("lesson.ryg"));
    {
        RyGraph5 writer;
        answerNo(writer);
        writer.setArguments({ QStringLiteral("rygraph") });
        writer.create();
        saveWithGeometry(
            writer, document, savedGeometry(storedRect, qRound(screenWidth * screen->geometry().width())));
        if (QTest::currentTestFailed())
            return;
    }

    const QRect quitRect = within(QRectF(0.15, 0.1, 0.6, 0.75));
    if (storedAtQuit)
        QSettings().setValue(
            QStringLiteral("mainWindowGeometry"), savedGeometry(quitRect, screen->geometry().width()));
    else
        QSettings().remove(QStringLiteral("mainWindowGeometry"));
    auto window = std::make_unique<RyGraph5>();
    answerNo(*window);
    window->setArguments({ QStringLiteral("rygraph"), document });
    window->create();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSettings().remove(QStringLiteral("mainWindowGeometry"));
    QVERIFY(settled(*window));
    QCOMPARE(window->document()->pages().size(), 1);

    const QRect frame = window->frameGeometry();
    const QString where = QStringLiteral("stored at %1, now at %2 on a screen of %3")
                              .arg(describe(storedRect), describe(frame), describe(available));
    QVERIFY2(available.contains(frame), qPrintable(where));
    const QSize room = available.size() - (frame.size() - window->size());
    if (!taken) {
        // As a plain start: the size stored at the last quit, else the first
        // start's, nine tenths of the free area at most.
        const QSize plain = storedAtQuit
            ? quitRect.size()
            : QSize(RyGraph5::FirstStartWidth, RyGraph5::FirstStartHeight).boundedTo(available.size() * 0.9);
        QVERIFY2(window->size() == plain.boundedTo(room), qPrintable(where));
        return;
    }
    for (const auto& [shown, wanted, most] : { std::tuple(window->width(), storedRect.width(), room.width()),
             std::tuple(window->height(), storedRect.height(), room.height()) }) {
        if (wanted <= most)
            QCOMPARE(shown, wanted);
        else
            QVERIFY2(shown <= most && shown >= most - 40, qPrintable(where));
    }
}

QTEST_MAIN(TestWindowPosition)
#include "tst_windowposition.moc"
