/*
 * Starts real RyGraph5 windows in the test process and compares their menus, toolbars, tool modes,
 * pages and stored settings with what a user should find. Each test builds its own window through
 * startedWindow, drives it by triggering actions or calling slots, and reads the result back from
 * the window, its document, the film strip and the constant controller. The tests share the
 * program's QSettings, so a test that needs a stored value writes it before starting its window,
 * and cleanup empties the settings afterwards. Tests that open a modal dialog must arrange its
 * answer first, because the opening call waits for it.
 */
#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"

#include "app/RyConstantController.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "dialogs/RyGraphProperties5.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

// The product window's commands, menus, toolbars, tool modes, pages,
// constant controller bars and preferences.
class TestProductWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, and a failed check here keeps the tests from
    // running.
    void initTestCase();
    // QtTest calls this after each test function and after each data row, even when the test
    // failed, so a stored value cannot reach the next one.
    void cleanup();

    void editMenuAndHelpMenu();
    void beepsOfPagesAndDialogsReachTheWindow();
    void saveAsEntries();
    // The _data slot is not run as a test. QtTest calls it to fill the table, then runs the slot
    // of the same name once for each row.
    void connectButtonFollowsDefaultConnection_data();
    void connectButtonFollowsDefaultConnection();
    void filmStripBarHiddenAndFixedHeight();
    void embeddedObjectMenus();
    void laterCommandsDisabled();

    void mainToolbarOfUnconnectedDocument();
    void threeDPageShowsRotationButtons();
    void rotationButtonsAreExclusive();
    void toolSlotsWithoutPage();
    void modeSlotsSetPageMode();

    void filmStripShownFromSecondPage();
    void copiedPageIsIdenticalAndIndependent();
    void constantOpensControllerOnce();
    void preferencesAcceptedReachEveryPage();
    void preferencesCancelledChangeNothing();
    void preferencesWithoutPageWriteDocumentSettings();
    void filmStripSelectsAndDeletesPages();
    void windowWithPagesAndController();

private:
    // A started window with the given command line after the program name.
    static std::unique_ptr<RyGraph5> startedWindow(const QStringList& arguments = {});
    // Turns actions into their texts, with "|" for a separator, so that one list comparison covers
    // wording, order and grouping.
    static QStringList texts(const QList<QAction*>& actions);
    // Ends the next modal dialog with `result` once it is shown.
    static void answerNextDialog(int result);
};

void TestProductWindow::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
    // An embedded-object start saves its document in the temporary folder.
    static QTemporaryDir temporary;
    // The directory is static so that it outlives this function. As a local object it would be
    // removed on return, and TMPDIR would name a missing folder for the tests that follow.
    QVERIFY(temporary.isValid());
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
}

void TestProductWindow::cleanup()
{
    QSettings settings;
    settings.clear();
    // Writes the emptied settings out at once instead of leaving that to a later event loop pass.
    settings.sync();
    // Repeated after the clear, as in initTestCase, so that the next test begins under the same
    // conditions as the first.
    ryUpdateCheckOff();
}

std::unique_ptr<RyGraph5> TestProductWindow::startedWindow(const QStringList& arguments)
{
    auto window = std::make_unique<RyGraph5>();
    // The arguments are set before create(), which builds the window from them. The program name
    // takes index 0, so the caller's first argument sits at index 1, as on a real command line.
    window->setArguments(QStringList { QStringLiteral("rygraph") } + arguments);
    window->create();
    return window;
}

QStringList TestProductWindow::texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (QAction* action : actions)
        result << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return result;
}

// Call this before the command that opens the dialog. A modal dialog runs its own event loop,
// which keeps timers going, so the timer can close it while the caller is still waiting inside the
// command.
void TestProductWindow::answerNextDialog(int result)
{
    // The timer has no parent and deletes itself once it has answered a dialog. Until then it goes
    // on polling, so every call needs a dialog to follow it.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, result] {
        // The cast gives null while no modal widget is up, or when it is not a QDialog, and the
        // next tick 20 ms later looks again.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->done(result);
            timer->stop();
            // This code runs inside the timer's own signal, so deletion is put off until control
            // is back in the event loop.
            timer->deleteLater();
        }
    });
    timer->start();
}

void TestProductWindow::editMenuAndHelpMenu()
{
    auto window = startedWindow();
    QCOMPARE(
        texts(window->editMenu()->actions()), QStringList({ "&Undo", "&Redo", "|", "Copy", "Select &All" }));
    // No help document is installed next to the test.
    QCOMPARE(window->helpMenu()->actions().first()->text(), QStringLiteral("Register for Malvor Newsletter"));
    // mid(1) skips the entry compared just above. Together the two checks fix the whole menu, so
    // an extra entry at the front would make the first one fail.
    QCOMPARE(texts(window->helpMenu()->actions()).mid(1),
        QStringList({ "Register for Email Tutorials", "Check for Updates", "|", "About Ry Graph..." }));
    QCOMPARE(texts(window->resourcesMenu()->actions()),
        QStringList({ "Register for Malvor Newsletter", "Register for Email Tutorials" }));
    QStringList bar;
    for (QAction* action : window->menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, QStringList({ "&File", "&Edit", "&Tools", "&Resources", "&Help" }));
    QCOMPARE(texts(window->toolsMenu()->actions()),
        QStringList(
            { "&Preferences...", "&Rerun Initial Preference Selection...", "|", "Connect with Word Document",
                "Connect with Powerpoint Presentation", "Connect with file...", "Open Containing Folder" }));
    // The File menu ends with the recent-file entries, hidden without files,
    // and Exit.
    const QList<QAction*> file = window->fileMenu()->actions();
    // mid(0, 7) takes the entries 0 to 6. Entry 7 is the Save As submenu, recognised by its menu
    // pointer rather than its text, and the last entry is checked on its own so that the number of
    // entries between them does not matter.
    QCOMPARE(texts(file.mid(0, 7)),
        QStringList({ "New", "Add Graphic to File", "Add Copy of Current Graphic to File", "Open...",
            "Merge a File...", "Close", "Save" }));
    QCOMPARE(file.at(7)->menu(), window->saveAsMenu());
    QCOMPARE(file.last()->text(), QStringLiteral("E&xit"));
    // The nine recent-file actions exist even when there is nothing to list. With the settings
    // cleared between tests they have no files to show and must stay invisible.
    QCOMPARE(window->recentFileActions().size(), 9);
    for (QAction* recent : window->recentFileActions())
        QVERIFY(!recent->isVisible());
}

// A command with nothing to act on beeps through the window that holds the
// page, whether the page or a dialog of the page asks it; another window
// does not hear it.
void TestProductWindow::beepsOfPagesAndDialogsReachTheWindow()
{
    std::unique_ptr<RyGraph5> window = startedWindow();
    // The second window is there to catch a beep sent to every window or to the wrong one. Each
    // window has its own counter, and this one's must still be 0 at the end.
    std::unique_ptr<RyGraph5> other = startedWindow();
    int beeps = 0;
    int otherBeeps = 0;
    window->setBeepHandler([&beeps] { ++beeps; });
    other->setBeepHandler([&otherBeeps] { ++otherBeeps; });
    RyGraphicBase* page = window->document()->selected();
    QVERIFY(page);
    // Undo has to meet an existing but empty stack, so one is created if the page has none yet.
    if (!page->undoStack())
        page->createUndo();
    window->editUndo(); // nothing to undo
    QCOMPARE(beeps, 1);
    auto* graph = qobject_cast<RyGraphWidget*>(page);
    QVERIFY(graph);
    // The dialog gets the page alone, not the window, so its beep has to find the window by way of
    // the page. It is never shown, as calling the slot directly is enough.
    RyGraphProperties5 dialog(graph);
    dialog.setAsDefault();
    // The counter is not reset between the steps: 1 after the undo, 2 after the dialog's request.
    QCOMPARE(beeps, 2);
    QCOMPARE(otherBeeps, 0);
}

void TestProductWindow::saveAsEntries()
{
    auto window = startedWindow();
    QCOMPARE(texts(window->saveAsMenu()->actions()),
        QStringList({ "Ry Graph File", "|", "SVG...", "BMP...", "JPG...", "PNG...", "TIF..." }));
    // saveAsActions holds no separator, so it has six entries against seven in the menu. Each
    // action carries its format name as data, for example "SVG" behind the text "SVG...", and the
    // native "Ry Graph File" entry carries "RYG".
    QStringList formats;
    for (QAction* action : window->saveAsActions())
        formats << action->data().toString();
    QCOMPARE(formats, QStringList({ "RYG", "SVG", "BMP", "JPG", "PNG", "TIF" }));
}

void TestProductWindow::connectButtonFollowsDefaultConnection_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("text");
    // An invalid QVariant stands for a key that is not stored. That case differs from a stored but
    // unsupported number: the first gives the general file text, while 5, 12 and -3 give the same
    // text as 1.
    QTest::newRow("absent") << QVariant() << QStringLiteral("Connect with file...");
    QTest::newRow("Word") << QVariant(1) << QStringLiteral("Connect with Word Document");
    QTest::newRow("5 keeps Word") << QVariant(5) << QStringLiteral("Connect with Word Document");
    QTest::newRow("12 keeps Word") << QVariant(12) << QStringLiteral("Connect with Word Document");
    QTest::newRow("negative keeps Word") << QVariant(-3) << QStringLiteral("Connect with Word Document");
    QTest::newRow("Pages") << QVariant(3) << QStringLiteral("Connect with Pages File");
    QTest::newRow("LaTeX") << QVariant(9) << QStringLiteral("Connect with LaTeX");
}

void TestProductWindow::connectButtonFollowsDefaultConnection()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, text);
    // The value goes into the settings before the window starts, so the comparison is about the
    // text the window has from its start. An invalid value writes nothing and leaves the key
    // absent.
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("defaultConnect"), stored);
    auto window = startedWindow();
    QCOMPARE(window->connectAction()->text(), text);
    // The toolbar button and its drop-down menu must name the same target, so the menu's default
    // action is compared as well as the button's text.
    QCOMPARE(window->connectMenu()->defaultAction()->text(), text);
    QCOMPARE(window->connectAction()->menu(), window->connectMenu());
}

void TestProductWindow::filmStripBarHiddenAndFixedHeight()
{
    auto window = startedWindow();
    QToolBar* bar = window->filmStripToolbar();
    QVERIFY(bar);
    QCOMPARE(bar->objectName(), QStringLiteral("Graphs"));
    // isHidden is used because this window is not shown: isVisible would be false for any of its
    // widgets and would prove nothing.
    QVERIFY(bar->isHidden());
    // Equal minimum and maximum heights are what fix the bar at 82 pixels.
    QCOMPARE(bar->minimumHeight(), 82);
    QCOMPARE(bar->maximumHeight(), 82);
    QCOMPARE(window->toolBarArea(bar), Qt::BottomToolBarArea);
    // The strip must be the bar's sole content. widgetForAction returns the widget placed for an
    // action, so this compares the strip itself and not a copy of it.
    QVERIFY(
        bar->actions().size() == 1 && bar->widgetForAction(bar->actions().first()) == window->filmStrip());
}

void TestProductWindow::embeddedObjectMenus()
{
    // The first argument selects the embedded start, which the window reports as mode 2. The menus
    // then shrink to what an embedded object can use, while the Edit menu stays as in a normal
    // window.
    auto window = startedWindow({ QStringLiteral("OLEEDIT"), QStringLiteral("object") });
    QCOMPARE(window->embeddedObjectMode(), 2);
    const QList<QAction*> file = window->fileMenu()->actions();
    QCOMPARE(file.size(), 2);
    // Compares the action objects and not their texts, so the shortened menu must reuse the
    // window's own Save action and Save As menu.
    QCOMPARE(file.at(0), window->saveAction());
    QCOMPARE(file.at(1)->menu(), window->saveAsMenu());
    QCOMPARE(texts(window->toolsMenu()->actions()), QStringList({ "&Preferences..." }));
    QCOMPARE(
        texts(window->editMenu()->actions()), QStringList({ "&Undo", "&Redo", "|", "Copy", "Select &All" }));
    // The bar of an embedded object: Save, Print, Copy, return buttons, the
    // editor, the modes and About.
    QCOMPARE(texts(window->mainToolbar()->actions()).mid(0, 8),
        QStringList({ "Save", "Print", "Copy", "Copy Graphic and Return", "Return without Update", "|",
            "Edit Graph", "Select Mode" }));
}

void TestProductWindow::laterCommandsDisabled()
{
    auto window = startedWindow();
    // There is no connection after a plain start, so there is no folder to open.
    QVERIFY(!window->openFolderAction()->isEnabled());
    // Help, the update toggle and the interview's rerun work.
    for (QAction* action : window->helpMenu()->actions() + window->toolsMenu()->actions().mid(0, 2))
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    for (QAction* action : window->saveAsActions())
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    for (QAction* action :
        { window->newAction(), window->openAction(), window->saveAction(), window->closeAction(),
            window->addGraphicAction(), window->addCopyAction(), window->undoAction(), window->redoAction(),
            window->selectAllAction(), window->preferencesAction(), window->aboutAction(),
            window->exitAction(), window->editGraphAction(), window->printAction(), window->copyAction() })
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    // The office link works; its folder command waits for a connection.
    for (QAction* action : { window->connectAction(), window->greenTickAction(), window->redCrossAction() })
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
}

void TestProductWindow::mainToolbarOfUnconnectedDocument()
{
    auto window = startedWindow();
    QCOMPARE(window->mainToolbar()->objectName(), QStringLiteral("Main Ry Graph Toolbar"));
    const QStringList modes { "Select Mode", "Table of Values Mode", "Integral Mode", "Curve Length Mode",
        "Tangent/Secant Mode", "Points Mode", "Ruler Mode", "Zoom Mode" };
    // The expected list is joined from three parts, 9 + 8 + 2 entries, and compared as a whole, so
    // an added, missing or moved button makes the test fail.
    QCOMPARE(texts(window->mainToolbar()->actions()),
        QStringList(
            { "New", "Open...", "Save", "Print", "Copy", "Connect with file...", "|", "Edit Graph", "|" })
            + modes + QStringList({ "|", "About Ry Graph..." }));

    // With a second page in the document the bar gains the two add commands between Print and
    // Copy. Copy therefore moves from index 4 to index 6.
    window->newGraphic();
    QCOMPARE(texts(window->mainToolbar()->actions()).mid(0, 9),
        QStringList({ "New", "Open...", "Save", "Print", "Add Graphic to File",
            "Add Copy of Current Graphic to File", "Copy", "Connect with file...", "|" }));
}

void TestProductWindow::threeDPageShowsRotationButtons()
{
    auto window = startedWindow();
    RyGraphWidget* page = window->selectedPage();
    // Brings the button groups in line with the page before the starting state is checked.
    window->updateControllerToolbar();
    QVERIFY(window->modeGroup()->isVisible());
    QVERIFY(!window->rotationGroup()->isVisible());
    // Actions and action groups keep a visibility of their own, so these checks work although the
    // window has not been shown yet.
    QVERIFY(!window->zUpAction()->isVisible());

    window->force3DAction()->trigger();
    QVERIFY(page->graphOptions().mode3D);
    QVERIFY(window->force3DAction()->isChecked());
    QVERIFY(!window->modeGroup()->isVisible());
    // The actions are checked one by one as well, because the group's flag alone does not show
    // that its members followed it.
    for (QAction* action : window->modeGroup()->actions())
        QVERIFY(!action->isVisible());
    QVERIFY(window->rotationGroup()->isVisible());
    QVERIFY(window->rotateXAction()->isVisible());
    QVERIFY(window->zUpAction()->isVisible() && window->zLeftAction()->isVisible()
        && window->zRightAction()->isVisible());
    window->resize(900, 650);
    // The window has to be on screen for the button checks below: unlike an action, a widget
    // counts as visible only when its parents are shown too.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->grab().save(ryTestOutputPath(QStringLiteral("main-window-3d.png"))));
    // The collapsed bar shows the orientation and rotation buttons.
    for (QAction* action : { window->zUpAction(), window->rotateXAction(), window->rotateZAction() }) {
        QWidget* button = window->collapsedControllerBar()->widgetForAction(action);
        // widgetForAction gives null for an action that is not in this bar, so the pointer is
        // tested before it is used.
        QVERIFY(button && button->isVisible());
    }

    // The command is a toggle, so a second trigger must undo the first and bring the mode buttons
    // back.
    window->force3DAction()->trigger();
    QVERIFY(!page->graphOptions().mode3D);
    QVERIFY(window->modeGroup()->isVisible());
    QVERIFY(!window->rotationGroup()->isVisible());
}

// Follows one rotation at a time through button, page option and timer. The steps build on each
// other: X, then Y in place of X, then Y2 in place of Y, then none. At most one direction is on,
// and having none on is allowed.
void TestProductWindow::rotationButtonsAreExclusive()
{
    auto window = startedWindow();
    RyGraphWidget* page = window->selectedPage();
    window->force3DAction()->trigger();

    window->rotateXAction()->trigger();
    QVERIFY(window->rotateXAction()->isChecked());
    QVERIFY(page->graphOptions().rotateXAuto);
    QVERIFY(page->rotationTimer().isActive());

    window->rotateYAction()->trigger();
    QVERIFY(!window->rotateXAction()->isChecked());
    QVERIFY(window->rotateYAction()->isChecked());
    // A reference, not a copy, so the later checks read the values as each trigger leaves them.
    const RyOptionGraph4& options = page->graphOptions();
    QVERIFY(!options.rotateXAuto && !options.rotateX2Auto);
    QVERIFY(options.rotateYAuto);
    QVERIFY(!options.rotateZAuto && !options.rotateZ2Auto);

    // The second direction about the same axis replaces the first.
    window->rotateY2Action()->trigger();
    QVERIFY(options.rotateY2Auto && !options.rotateYAuto);
    QVERIFY(window->rotateY2Action()->isChecked() && !window->rotateYAction()->isChecked());

    // A second click on the checked button stops the rotation.
    window->rotateY2Action()->trigger();
    QVERIFY(!options.rotateY2Auto);
    QVERIFY(!window->rotateY2Action()->isChecked());
    // With no direction left the timer must stop as well, otherwise the page would go on being
    // woken for nothing.
    QVERIFY(!page->rotationTimer().isActive());

    // Automatic rotation is a separate option with its own button. It is tested after the axis
    // rotations have ended, so the two cannot be confused.
    window->autoRotateAction()->trigger();
    QVERIFY(options.autoRotate);
    QVERIFY(window->autoRotateAction()->isChecked());
    window->autoRotateAction()->trigger();
    QVERIFY(!options.autoRotate);
    QVERIFY(!window->autoRotateAction()->isChecked());
}

void TestProductWindow::toolSlotsWithoutPage()
{
    auto window = startedWindow();
    // 3D is switched on first so that the action is checked while a page exists. At the end,
    // without a page, it must be unchecked.
    window->force3DAction()->trigger();
    window->document()->deleteAll();
    // The strip keeps its own list of pages beside the document's, so both have to be emptied.
    window->filmStrip()->clear();
    QVERIFY(!window->selectedPage());

    for (QAction* action : { window->selectModeAction(), window->integralModeAction(),
             window->tangentModeAction(), window->tableModeAction(), window->pointsModeAction(),
             window->zoomModeAction(), window->arcLengthModeAction(), window->rulerModeAction(),
             window->rotateXAction(), window->rotateYAction(), window->rotateZAction(),
             window->rotateX2Action(), window->zUpAction(), window->zLeftAction(), window->zRightAction(),
             window->autoRotateAction(), window->force3DAction(), window->editGraphAction(),
             window->moreToolsAction(), window->lessToolsAction() })
        action->trigger();
    window->editUndo();
    window->editRedo();
    window->editSelectAll();
    window->updateControllerToolbar();
    window->updateCurrentGraphic();
    QVERIFY(!window->force3DAction()->isChecked());
    // With no page there is no size to report, so the text must be empty.
    QCOMPARE(window->canvasSize(), QString());
    QVERIFY(window->document()->pages().isEmpty());
}

void TestProductWindow::modeSlotsSetPageMode()
{
    auto window = startedWindow();
    RyGraphWidget* page = window->selectedPage();
    // Pairs each button with the mode number the page must then hold. Select mode, 0, comes last
    // so that it has to replace the 8 left by the ruler, instead of matching a value the page
    // already had.
    const QList<QPair<QAction*, int>> modes { { window->integralModeAction(), 1 },
        { window->zoomModeAction(), 3 }, { window->tangentModeAction(), 4 },
        { window->pointsModeAction(), 5 }, { window->tableModeAction(), 6 },
        { window->arcLengthModeAction(), 7 }, { window->rulerModeAction(), 8 },
        { window->selectModeAction(), 0 } };
    for (const auto& mode : modes) {
        mode.first->trigger();
        QCOMPARE(page->toolMode(), mode.second);
        QVERIFY(mode.first->isChecked());
    }
    // Moves the page away from mode 0 first, so that the signal below has something to change.
    window->rulerModeAction()->trigger();
    // A double click on the page asks for the select mode.
    emit page->changeToSelectMode();
    QCOMPARE(page->toolMode(), 0);
    QVERIFY(window->selectModeAction()->isChecked());
    // Each page keeps its own mode.
    window->integralModeAction()->trigger();
    // A new page becomes the selected one and starts in mode 0, while the first page, still held
    // in `page`, keeps the 1 set just before.
    window->newGraphic();
    QCOMPARE(window->selectedPage()->toolMode(), 0);
    QCOMPARE(page->toolMode(), 1);
}

void TestProductWindow::filmStripShownFromSecondPage()
{
    auto window = startedWindow();
    QCOMPARE(window->document()->pages().size(), 1);
    QVERIFY(window->filmStripToolbar()->isHidden());
    // The strip lists the single page even while its bar is hidden, so showing the bar later needs
    // no catching up.
    QCOMPARE(window->filmStrip()->thumbnails()->pages().size(), 1);
    window->addGraphicAction()->trigger();
    QCOMPARE(window->document()->pages().size(), 2);
    QVERIFY(!window->filmStripToolbar()->isHidden());
    QCOMPARE(window->filmStrip()->thumbnails()->pages().size(), 2);
    // The added page goes to the end and is selected, so with two pages the index is 1 in the
    // document and in the page itself.
    QCOMPARE(window->document()->selectedIndex(), 1);
    QCOMPARE(window->selectedPage()->pageIndex(), 1);
    // The controller follows the new page's constants.
    QCOMPARE(window->constantController()->constantSet(), window->selectedPage()->constants());
}

void TestProductWindow::copiedPageIsIdenticalAndIndependent()
{
    auto window = startedWindow();
    RyGraphWidget* source = window->selectedPage();
    addEntries(*source, { QStringLiteral("y=a*x^2"), QStringLiteral("x^2+y^2<9") });
    // The page's list takes over the new object. Ruler and arc length give the copy something to
    // duplicate that lives behind pointers, where copying the pointer alone would leave both pages
    // sharing it.
    source->rulers().push_back(new RyGraphRuler);
    source->arcLengths().push_back(new RyArcLength);
    source->constants()->constant(0)->adjustValue(QStringLiteral("3"));
    source->constants()->constant(0)->setDeltaText(QStringLiteral("1/2"));
    source->constants()->constant(5)->adjustValue(QStringLiteral("-2"));
    // The axis limit is not compared by itself below. It is covered by the picture comparison, as
    // a copy with another limit would be drawn differently.
    source->graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("4");
    // The picture is taken before copying and serves twice: the copy must match it, and so must
    // the source after the copy has been edited.
    const QImage before = paintedPage(*source, 300, 200);

    window->addCopyAction()->trigger();
    RyGraphWidget* copy = window->selectedPage();
    QVERIFY(copy != source);
    QCOMPARE(window->document()->pages().size(), 2);
    QCOMPARE(copy->functions().size(), source->functions().size());
    QCOMPARE(copy->functions().at(0).options.Entered, QStringLiteral("y=a*x^2"));
    QCOMPARE(copy->rulers().count(), 1);
    QCOMPARE(copy->arcLengths().count(), 1);
    QVERIFY(copy->constants() != source->constants());
    QCOMPARE(copy->constants()->constant(0)->valueText(), QStringLiteral("3"));
    QCOMPARE(copy->constants()->constant(0)->deltaText(), QStringLiteral("1/2"));
    QCOMPARE(copy->constants()->constant(5)->valueText(), QStringLiteral("-2"));
    // Each constant refers back to its set. In the copy that must be the copy's own set, or a
    // change there would be reported to the source page.
    QCOMPARE(copy->constants()->constant(0)->constantSet(), copy->constants());
    QCOMPARE(paintedPage(*copy, 300, 200), before);

    // Later edits of either leave the other alone.
    copy->functions()[0].options.Entered = QStringLiteral("y=x");
    copy->SetAllChange();
    copy->constants()->constant(0)->adjustValue(QStringLiteral("1"));
    // Remove takes the ruler out of the list and hands it back, so the caller has to delete it.
    // The source must still count one ruler afterwards.
    delete copy->rulers().Remove(0);
    QCOMPARE(source->functions().at(0).options.Entered, QStringLiteral("y=a*x^2"));
    QCOMPARE(source->constants()->constant(0)->valueText(), QStringLiteral("3"));
    QCOMPARE(source->rulers().count(), 1);
    source->SetAllChange();
    QCOMPARE(paintedPage(*source, 300, 200), before);
    // The other direction: an edit of the source must not show in the copy.
    source->functions()[1].options.Entered = QStringLiteral("y=1");
    QCOMPARE(copy->functions().at(1).options.Entered, QStringLiteral("x^2+y^2<9"));
}

void TestProductWindow::constantOpensControllerOnce()
{
    auto window = startedWindow();
    window->resize(900, 700);
    // Typed on the quick-entry page: one function that uses a.
    window->pageEditors().functionEditor = [](RyGraphWidget* page, const QString&) {
        page->functions().clear();
        addEntries(*page, { QStringLiteral("y=a*x") });
        return true;
    };
    // Grabbing the document makes it paint without a visible window. The controller is revealed in
    // the course of painting, so the checks for it come after a call of this.
    auto paintDocument = [&] { window->document()->grab(); };
    paintDocument();
    QVERIFY(!window->controllerExpanded());
    QVERIFY(window->expandedControllerBar()->isHidden());
    QVERIFY(!window->collapsedControllerBar()->isHidden());

    window->editGraphAction()->trigger();
    paintDocument();
    QVERIFY(window->controllerExpanded());
    QVERIFY(!window->expandedControllerBar()->isHidden());
    QVERIFY(window->collapsedControllerBar()->isHidden());

    window->lessToolsAction()->trigger();
    QVERIFY(window->expandedControllerBar()->isHidden());
    // Repainting the same function must leave the panel closed after the user has closed it. Two
    // paints are made to catch a reveal that is merely delayed by one.
    window->selectedPage()->updateAll();
    paintDocument();
    paintDocument();
    QVERIFY(!window->controllerExpanded());
    QVERIFY(window->expandedControllerBar()->isHidden());

    // The next function edit reveals it again.
    window->editGraphAction()->trigger();
    paintDocument();
    QVERIFY(window->controllerExpanded());

    window->lessToolsAction()->trigger();
    // Opening by the button needs no paint, unlike the automatic reveal, so the bar is checked at
    // once.
    window->moreToolsAction()->trigger();
    QVERIFY(!window->expandedControllerBar()->isHidden());
}

void TestProductWindow::preferencesAcceptedReachEveryPage()
{
    auto window = startedWindow();
    window->newGraphic();
    window->newGraphic();
    QCOMPARE(window->document()->pages().size(), 3);
    // The middle page of three is selected, so the settings have to reach pages on both sides of
    // it, and not just the first or the last.
    window->changeSelection(window->document()->pages().at(1));
    RyGraphWidget* selected = window->selectedPage();
    QCOMPARE(selected, window->document()->pages().at(1));
    // Negating the current values makes the selected page differ from its own defaults whatever
    // those are.
    selected->graphOptions().JoinDomainJumps = !selected->graphOptions().JoinDomainJumps;
    selected->graphOptions().findExactValues = !selected->graphOptions().findExactValues;
    selected->graphOptions().functionStyles[0].EndCircleSize = 17;
    window->document()->setCopyResolution(150);

    // The dialog is accepted just as it opens, so the values that spread are the ones it took from
    // the selected page and the document.
    answerNextDialog(QDialog::Accepted);
    window->toolsPreferences();

    for (RyGraphicBase* each : window->document()->pages()) {
        auto* page = qobject_cast<RyGraphWidget*>(each);
        QCOMPARE(page->graphOptions().JoinDomainJumps, selected->graphOptions().JoinDomainJumps);
        QCOMPARE(page->graphOptions().findExactValues, selected->graphOptions().findExactValues);
        QCOMPARE(page->graphOptions().functionStyles[0].EndCircleSize, 17);
    }
    QSettings settings;
    // Accepting also stores the values: the document's under BaseDoc, the graph options in a group
    // whose name contains "RyG".
    QCOMPARE(settings.value(QStringLiteral("BaseDoc/copyResolution")).toInt(), 150);
    QVERIFY(!settings.childGroups().filter(QStringLiteral("RyG")).isEmpty());
}

void TestProductWindow::preferencesCancelledChangeNothing()
{
    auto window = startedWindow();
    window->newGraphic();
    window->newGraphic();
    RyGraphWidget* selected = window->selectedPage();
    RyGraphWidget* first = qobject_cast<RyGraphWidget*>(window->document()->pages().at(0));
    const bool join = first->graphOptions().JoinDomainJumps;
    // Derived from the first page's value, so the two pages certainly differ and a spread of the
    // setting would show on the first page.
    selected->graphOptions().JoinDomainJumps = !join;
    window->document()->setCopyResolution(150);

    answerNextDialog(QDialog::Rejected);
    window->toolsPreferences();

    QCOMPARE(first->graphOptions().JoinDomainJumps, join);
    QSettings settings;
    // The settings were empty when the test began, so a single key here would mean that cancelling
    // had written something.
    QVERIFY(settings.allKeys().filter(QStringLiteral("BaseDoc")).isEmpty());
    QVERIFY(settings.childGroups().filter(QStringLiteral("RyG")).isEmpty());
}

void TestProductWindow::preferencesWithoutPageWriteDocumentSettings()
{
    auto window = startedWindow();
    window->document()->deleteAll();
    window->filmStrip()->clear();
    window->document()->setExportResolution(600);
    answerNextDialog(QDialog::Accepted);
    window->toolsPreferences();
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("BaseDoc/exportResolution")).toInt(), 600);
    // Without a page there are no graph options to store, so the document's group is written and
    // no "RyG" group appears.
    QVERIFY(settings.childGroups().filter(QStringLiteral("RyG")).isEmpty());
}

void TestProductWindow::filmStripSelectsAndDeletesPages()
{
    auto window = startedWindow();
    window->newGraphic();
    window->newGraphic();
    RyGraphicThumbnails* row = window->filmStrip()->thumbnails();
    // A copy of the list, which keeps the original order after a deletion. Entry 0 dangles once
    // its page is deleted, but entries 1 and 2 remain usable.
    const QVector<RyGraphicBase*> pages = window->document()->pages();
    QCOMPARE(row->pages(), pages);

    // Selecting the first page in the row selects it in the document, and
    // the window takes the size that page remembers.
    pages.at(0)->setWindowRect(QRect(10, 10, 700, 500));
    window->resize(800, 600);
    row->setSelected(pages.at(0));
    QCOMPARE(window->document()->selectedIndex(), 0);
    QCOMPARE(window->size(), QSize(700, 500));
    // Leaving a page stores the window's size in it. Page 2 was selected when the window became
    // 800 by 600, so it remembers that, while the window takes 700 by 500 from page 0.
    QCOMPARE(pages.at(2)->windowRect().size(), QSize(800, 600));
    QCOMPARE(window->constantController()->constantSet(), window->selectedPage()->constants());

    // Deleting the selected first page leaves the first remaining one
    // selected.
    QPointer<RyGraphicBase> deleted = pages.at(0);
    // Answers the confirmation with yes in place of a message box, which would block the test.
    row->setDeleteQuestion([](QWidget*) { return true; });
    row->deleteSelection();
    QCOMPARE(window->document()->pages().size(), 2);
    QCOMPARE(window->document()->selected(), pages.at(1));
    QCOMPARE(row->pages().size(), 2);
    QCOMPARE(window->constantController()->constantSet(), window->selectedPage()->constants());
    // The page removed from the document is deleted.
    QTRY_VERIFY(deleted.isNull());
}

void TestProductWindow::windowWithPagesAndController()
{
    auto window = startedWindow();
    addEntries(*window->selectedPage(), { QStringLiteral("y=sin(x)") });
    window->newGraphic();
    // The constants a and b on the selected page are what make the controller open by itself once
    // the window paints.
    addEntries(*window->selectedPage(), { QStringLiteral("y=a*x^2+b"), QStringLiteral("y=x") });
    window->resize(1100, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The panel opens after a paint, so the test waits for it. The short wait that follows lets
    // the layout settle before the picture and the geometry are taken.
    QTRY_VERIFY(window->controllerExpanded());
    QTest::qWait(50);
    const QImage picture = window->grab().toImage();
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("main-window-pages.png"))));

    // The film strip under the graph, the controller panel at its right.
    const QRect strip = window->filmStripToolbar()->geometry();
    const QRect document = window->document()->geometry();
    QVERIFY(window->filmStripToolbar()->isVisible());
    // QRect::bottom() is top + height - 1, so a document from 100 with height 50 ends at 149 and a
    // bar directly below starts at 150. The same holds for right() and the panel.
    QVERIFY(strip.top() >= document.bottom());
    QCOMPARE(strip.height(), 82);
    QVERIFY(window->expandedControllerBar()->isVisible());
    QVERIFY(window->expandedControllerBar()->geometry().left() >= document.right());
    QVERIFY(window->constantController()->isVisible());
    // The selected page's curve of a x^2 + b in the graph area.
    const QColor pen = penColour(*window->selectedPage(), 0);
    // Scans the graph area pixel by pixel for the first function's pen colour. Both loop
    // conditions test `found`, so the search ends at the first match.
    bool found = false;
    for (int y = document.top(); y <= document.bottom() && !found; ++y)
        for (int x = document.left(); x <= document.right() && !found; ++x)
            found = colourNear(picture, QPointF(x, y), pen, 0, 20);
    QVERIFY(found);
}

// Creates the QApplication that the widgets need and runs the test slots. The .moc include after
// it is required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestProductWindow)
#include "tst_productwindow.moc"
