#include "RyTestSupport.h"

#include "app/RyGraph5.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphicBase.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
    window->resize(800, 600);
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

QTEST_MAIN(TestWindowPosition)
#include "tst_windowposition.moc"
