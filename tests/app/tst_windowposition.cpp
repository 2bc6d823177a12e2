#include "RyTestSupport.h"

#include "app/RyGraph5.h"
#include "canvas/RyGraphCollection.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
};

void TestWindowPosition::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
    RyMainWindow::setMessageQuestion([](QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                         QMessageBox::StandardButtons) { return QMessageBox::No; });
}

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
    QTest::qWait(300);
    const QPoint placed = window->pos();
    const QSize size = window->size();

    // Saved where it stands, opened again, three times over.
    for (int open = 1; open <= 3; ++open) {
        QVERIFY(window->saveFile(stored));
        QVERIFY(window->loadFile(stored));
        QTest::qWait(300);
        QTRY_COMPARE(window->pos(), placed);
        QCOMPARE(window->size(), size);
    }
    qInfo("platform %s: the window stays at (%d, %d)", qPrintable(QGuiApplication::platformName()),
        window->pos().x(), window->pos().y());
}

QTEST_MAIN(TestWindowPosition)
#include "tst_windowposition.moc"
