#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"
#include "plot/OptionRecordSamples.h"

#include "app/RyConstantController.h"
#include "app/RyConstantRangeWidget.h"
#include "app/RyConstantWidget.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{

// Each saved document's name in the test's folder.
const char* const SavedName = "flow.ryg";

} // namespace

// The product window as a person uses it: flows of commands through the
// real window, with the hooks the program offers for its message boxes, file
// dialogs, function editor and context menus answered by the test, and the
// window's state (film strip, toolbars, controller, title, modified mark,
// every page painting) checked after each step.
class TestWindowFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closeThenOpenTwoPageDocument();
    void toolbarAndControllerFollowTheSelectedPage_data();
    void toolbarAndControllerFollowTheSelectedPage();
    void thumbnailsShowTheirPageAsItIsNow_data();
    void thumbnailsShowTheirPageAsItIsNow();
    void selectingPagesKeepsTheDocumentUnmodified();
    void teacherPreparesAWorksheet();
    void randomWalk();

    void surfacePageIsThreeDAtOnce();

private:
    // The started window, shown and painted.
    void start();
    // Lays the window's document out and paints it and the film strip, as
    // the screen would after each step.
    void paintAll();
    // The first of the window's invariants that does not hold, "" when all
    // hold.
    QString brokenInvariant();
    // The first page whose next paint differs from the paint after it, ""
    // when every page paints the same twice.
    QString firstPaintMismatch();
    // Types the entries into the selected page through the function editor
    // hook, as the graph editor does, replacing what the page had when
    // `replace` is set.
    void typeEntries(const QStringList& entries, bool replace = false);
    // A left-button press, drag and release on the document from plane point
    // `from` to `to` of the selected page.
    void dragOnPage(QPointF from, QPointF to);
    void rightClickOnPage(QPointF at);
    QPoint documentPosition(QPointF planePoint);
    // Saves to the test folder's document through Save As.
    void saveAs();
    // A two-page document: a 2D page with the constant a, then a 3D page.
    void buildTwoPageDocument();
    QString path(const QString& name) const { return m_folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<RyGraph5> m_window;
    QStringList m_messages;
    QVector<QMessageBox::StandardButton> m_answers;
    QStringList m_fileAnswers;
    std::function<void(RyGraphWidget*)> m_nextEdit;
    QStringList m_menus;
    QString m_menuChoice;
    // Whether the document should count as modified now.
    bool m_expectModified = false;
};

void TestWindowFlows::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    ryUpdateCheckOff();
}

void TestWindowFlows::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_messages.clear();
    m_answers.clear();
    m_fileAnswers.clear();
    m_menus.clear();
    m_menuChoice.clear();
    m_expectModified = false;
    RyMainWindow::setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                         QMessageBox::StandardButtons) {
        m_messages.append(text);
        return m_answers.isEmpty() ? QMessageBox::No : m_answers.takeFirst();
    });
    RyMainWindow::setFileNameQuestion([this](QWidget*, const QString&, const QString&, const QString&, bool) {
        return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
    });
    RyG5UiInterface::setFunctionEditor([this](RyGraphWidget* page, const QString&) {
        if (!m_nextEdit)
            return false;
        m_nextEdit(page);
        m_nextEdit = nullptr;
        return true;
    });
    RyG5UiInterface::setMenuRunner([this](QMenu& menu, QPoint) {
        for (QAction* action : menu.actions()) {
            m_menus.append(action->text());
            if (!action->isSeparator() && action->text() == m_menuChoice) {
                action->trigger();
                break;
            }
        }
    });
    RyGraphicThumbnails::setDeleteQuestion([](QWidget*) { return true; });
}

void TestWindowFlows::cleanup()
{
    m_window.reset();
    RyG5UiInterface::setFunctionEditor({});
    RyG5UiInterface::setMenuRunner({});
    RyMainWindow::setMessageQuestion({});
    RyMainWindow::setFileNameQuestion({});
    RyGraphicThumbnails::setDeleteQuestion({});
    QSettings settings;
    settings.clear();
    settings.sync();
    ryUpdateCheckOff();
}

void TestWindowFlows::start()
{
    m_window = std::make_unique<RyGraph5>();
    m_window->setArguments({ QStringLiteral("rygraph") });
    m_window->create();
    m_window->resize(1000, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    paintAll();
}

void TestWindowFlows::paintAll()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window->document()->repaint();
    m_window->filmStrip()->thumbnails()->repaint();
    QCoreApplication::processEvents();
}

QString TestWindowFlows::brokenInvariant()
{
    RyGraph5& w = *m_window;
    const RyGraphicCollection* document = w.document();
    RyGraphicThumbnails* row = w.filmStrip()->thumbnails();
    if (row->pages() != document->pages())
        return QStringLiteral("the film strip's pages are not the document's");
    if (!document->pages().isEmpty() && row->selectedIndex() != document->selectedIndex())
        return QStringLiteral("film strip selects %1, document %2")
            .arg(row->selectedIndex())
            .arg(document->selectedIndex());
    if (row->keptPictureCount() > document->pages().size())
        return QStringLiteral("the film strip keeps pictures of pages that are gone");

    RyGraphWidget* page = w.selectedPage();
    if (document->pages().isEmpty() != !page)
        return QStringLiteral("a document with pages selects none");
    RyConstantController* controller = w.constantController();
    if (page) {
        const bool threeD = page->in3DMode();
        if (w.modeGroup()->isVisible() == threeD)
            return QStringLiteral("mode buttons %1 on a %2 page")
                .arg(threeD ? "shown" : "hidden", threeD ? "3D" : "2D");
        if (w.rotationGroup()->isVisible() != threeD || w.zUpAction()->isVisible() != threeD
            || w.zLeftAction()->isVisible() != threeD || w.zRightAction()->isVisible() != threeD)
            return QStringLiteral("rotation buttons %1 on a %2 page")
                .arg(threeD ? "hidden" : "shown", threeD ? "3D" : "2D");
        const RyOptionGraph4& options = page->graphOptions();
        const bool rotations[] = { options.rotateXAuto, options.rotateX2Auto, options.rotateYAuto,
            options.rotateY2Auto, options.rotateZAuto, options.rotateZ2Auto };
        const QAction* rotationActions[] = { w.rotateXAction(), w.rotateX2Action(), w.rotateYAction(),
            w.rotateY2Action(), w.rotateZAction(), w.rotateZ2Action() };
        for (int i = 0; i < 6; ++i)
            if (rotationActions[i]->isChecked() != rotations[i])
                return QStringLiteral("rotation button %1 does not follow the page").arg(i);
        if (w.force3DAction()->isChecked() != options.mode3D)
            return QStringLiteral("\"Use 3D Axes\" does not follow the page");
        if (controller->graphWidget() != page || controller->constantSet() != page->constants())
            return QStringLiteral("the controller is bound to another page");
        if (w.controllerExpanded()) {
            for (int i = 0; i < 6; ++i)
                if (controller->constantRow(i)->isVisibleTo(controller)
                    != page->constants()->constant(i)->active())
                    return QStringLiteral("the controller's row %1 is not the page's").arg(i);
        }
    } else {
        if (controller->graphWidget() || controller->constantSet() || controller->rangeRow()->constantSet())
            return QStringLiteral("the controller keeps a page after Close");
        if (w.force3DAction()->isChecked())
            return QStringLiteral("\"Use 3D Axes\" checked without a page");
    }

    // The window starts with the application's name alone.
    const QString shown = w.currentFile().isEmpty() ? QStringLiteral("Ry Graph.ryg") : w.currentFile();
    if (w.windowTitle() != QStringLiteral("Ry Graph 6 - ") + shown
        && !(w.currentFile().isEmpty() && w.windowTitle() == QStringLiteral("Ry Graph 6")))
        return QStringLiteral("title \"%1\"").arg(w.windowTitle());
    if (document->isModified() != m_expectModified)
        return QStringLiteral("the document %1 modified").arg(m_expectModified ? "is not" : "is");

    // Every page paints, and its cell shows it as it is now.
    for (int i = 0; i < document->pages().size(); ++i) {
        RyGraphicBase* each = document->pages().at(i);
        const QImage kept = row->keptPicture(each);
        if (!kept.isNull() && kept != row->drawnPicture(i))
            return QStringLiteral("the thumbnail of page %1 is not the page as it is now").arg(i + 1);
    }
    return QString();
}

void TestWindowFlows::typeEntries(const QStringList& entries, bool replace)
{
    bool changed = false;
    m_nextEdit = [entries, replace, &changed](RyGraphWidget* page) {
        // What the user typed and chose: the stripped form is what the
        // compile made of it, which a page compiled before it is shown
        // already has again by the time the window compares.
        const auto typed = [page] {
            QVector<RyOptionFunction4> list;
            for (const RyFunction5& function : page->functions()) {
                if (function.isSystemRelation)
                    continue;
                list.append(function.options);
                list.last().Stripped.clear();
            }
            return list;
        };
        const QVector<RyOptionFunction4> before = typed();
        if (replace)
            page->functions().clear();
        addEntries(*page, entries);
        // Typing the same entries again changes nothing.
        changed = typed() != before;
    };
    m_window->editGraphic();
    m_nextEdit = nullptr;
    m_expectModified = m_expectModified || changed;
}

QPoint TestWindowFlows::documentPosition(QPointF planePoint)
{
    RyGraphWidget* page = m_window->selectedPage();
    const QPointF pixel = page->plane().S(RyPoint(planePoint.x(), planePoint.y())).toQPointF();
    return (pixel * m_window->document()->zoom()).toPoint();
}

void TestWindowFlows::dragOnPage(QPointF from, QPointF to)
{
    QWidget* document = m_window->document();
    const QPoint start = documentPosition(from);
    const QPoint end = documentPosition(to);
    QTest::mouseMove(document, start);
    QTest::mousePress(document, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint middle = (start + end) / 2;
    QMouseEvent move(QEvent::MouseMove, middle, document->mapToGlobal(middle), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(document, &move);
    QMouseEvent last(
        QEvent::MouseMove, end, document->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(document, &last);
    QTest::mouseRelease(document, Qt::LeftButton, Qt::NoModifier, end);
}

void TestWindowFlows::rightClickOnPage(QPointF at)
{
    QWidget* document = m_window->document();
    const QPoint position = documentPosition(at);
    QMouseEvent move(QEvent::MouseMove, position, document->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(document, &move);
    QTest::mousePress(document, Qt::RightButton, Qt::NoModifier, position);
    QTest::mouseRelease(document, Qt::RightButton, Qt::NoModifier, position);
}

void TestWindowFlows::saveAs()
{
    m_fileAnswers << path(QLatin1String(SavedName));
    QVERIFY(m_window->fileSaveAs());
    m_expectModified = false;
}

void TestWindowFlows::buildTwoPageDocument()
{
    start();
    typeEntries({ QStringLiteral("y=a*x^2"), QStringLiteral("y<x") });
    m_window->newGraphic();
    typeEntries({ QStringLiteral("z=sin(x)*cos(y)") });
    m_window->selectedPage()->graphOptions().mode3D = true;
    m_window->force3DCheckButton();
    m_window->force3DCheckButton();
    paintAll();
}

// Close, then Open of a document of a 2D page with a constant and a 3D
// page: nothing may keep or paint a page Close deleted.
void TestWindowFlows::closeThenOpenTwoPageDocument()
{
    buildTwoPageDocument();
    saveAs();
    QCOMPARE(brokenInvariant(), QString());

    QVERIFY(m_window->fileClose());
    paintAll();
    QVERIFY(m_window->filmStrip()->thumbnails()->pages().isEmpty());
    QCOMPARE(m_window->filmStrip()->thumbnails()->selectedIndex(), -1);
    QCOMPARE(m_window->filmStrip()->thumbnails()->keptPictureCount(), 0);
    QCOMPARE(brokenInvariant(), QString());

    m_fileAnswers << path(QLatin1String(SavedName));
    m_window->fileOpen();
    paintAll();
    QCOMPARE(m_window->document()->pages().size(), 2);
    QCOMPARE(brokenInvariant(), QString());
    // Again, now that the read pages have painted.
    m_fileAnswers << path(QLatin1String(SavedName));
    QVERIFY(m_window->fileClose());
    m_window->fileOpen();
    paintAll();
    QCOMPARE(m_window->document()->pages().size(), 2);
    QCOMPARE(brokenInvariant(), QString());
    QVERIFY(m_messages.isEmpty());
}

// Each way of changing the selected page, or whether it is 3D, leaves the
// toolbar and the controller with that page.
void TestWindowFlows::toolbarAndControllerFollowTheSelectedPage_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("film strip: 3D page to 2D page") << "select first";
    QTest::newRow("film strip: 2D page to 3D page") << "select second";
    QTest::newRow("arrow button to the next page") << "next";
    QTest::newRow("delete the selected 3D page") << "delete";
    QTest::newRow("Add Graphic") << "add";
    QTest::newRow("Add Copy of the 2D page") << "copy";
    QTest::newRow("Open") << "open";
    QTest::newRow("Merge") << "merge";
    QTest::newRow("New") << "new";
    QTest::newRow("Use 3D Axes on the 2D page") << "force 3D";
    QTest::newRow("edit turns the 2D page into a surface") << "edit to 3D";
    QTest::newRow("undo of that edit") << "undo edit";
    QTest::newRow("entry with d replaced by one with a") << "replace constant";
    QTest::newRow("integral turned into a solid") << "solid";
    QTest::newRow("undo of the solid") << "undo solid";
    QTest::newRow("redo of the solid") << "redo solid";
}

void TestWindowFlows::toolbarAndControllerFollowTheSelectedPage()
{
    QFETCH(QString, step);
    buildTwoPageDocument();
    m_window->expandController();
    saveAs();
    RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
    QCOMPARE(brokenInvariant(), QString());

    const auto selectFirst = [&] {
        row->setSelected(m_window->document()->pages().at(0));
        paintAll();
    };
    if (step == "select first") {
        selectFirst();
    } else if (step == "select second") {
        selectFirst();
        QCOMPARE(brokenInvariant(), QString());
        row->setSelected(m_window->document()->pages().at(1));
    } else if (step == "next") {
        selectFirst();
        row->incStart();
    } else if (step == "delete") {
        row->deleteSelection();
        m_expectModified = true;
    } else if (step == "add") {
        m_window->newGraphic();
        m_expectModified = true;
    } else if (step == "copy") {
        selectFirst();
        m_window->newCopyGraphic();
        m_expectModified = true;
    } else if (step == "open") {
        selectFirst();
        m_fileAnswers << path(QLatin1String(SavedName));
        m_window->fileOpen();
    } else if (step == "merge") {
        selectFirst();
        m_fileAnswers << path(QLatin1String(SavedName));
        m_window->fileMerge();
    } else if (step == "new") {
        m_window->fileNew();
    } else if (step == "force 3D") {
        selectFirst();
        m_window->force3DCheckButton();
        m_expectModified = true;
    } else if (step == "edit to 3D" || step == "undo edit") {
        selectFirst();
        typeEntries({ QStringLiteral("z=x*y") }, true);
        if (step == "undo edit") {
            paintAll();
            QCOMPARE(brokenInvariant(), QString());
            m_window->editUndo();
        }
    } else if (step == "replace constant") {
        selectFirst();
        typeEntries({ QStringLiteral("y=d*x") }, true);
        paintAll();
        QCOMPARE(brokenInvariant(), QString());
        typeEntries({ QStringLiteral("y=a*x") }, true);
    } else {
        selectFirst();
        typeEntries({ QStringLiteral("y=x^2") }, true);
        paintAll();
        m_window->integralModeAction()->trigger();
        dragOnPage(QPointF(1, 8), QPointF(2, 8));
        QCOMPARE(m_window->selectedPage()->integrals().count(), 1);
        m_window->selectModeAction()->trigger();
        paintAll();
        m_menuChoice = QStringLiteral("Rotate Around x Axis");
        rightClickOnPage(QPointF(1.5, 1));
        QVERIFY2(m_menus.contains(m_menuChoice), qPrintable(m_menus.join(", ")));
        m_expectModified = true;
        if (step != "solid") {
            paintAll();
            QVERIFY(m_window->selectedPage()->in3DMode());
            QCOMPARE(brokenInvariant(), QString());
            m_window->editUndo();
            if (step == "redo solid") {
                paintAll();
                QVERIFY(!m_window->selectedPage()->in3DMode());
                QCOMPARE(brokenInvariant(), QString());
                m_window->editRedo();
            }
        }
    }
    paintAll();
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::thumbnailsShowTheirPageAsItIsNow_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("entries typed into an added page") << "type";
    QTest::newRow("undo") << "undo";
    QTest::newRow("redo") << "redo";
    QTest::newRow("constant changed") << "constant";
    QTest::newRow("page selected") << "select";
}

void TestWindowFlows::thumbnailsShowTheirPageAsItIsNow()
{
    QFETCH(QString, step);
    start();
    typeEntries({ QStringLiteral("y=x") });
    m_window->addGraphicAction()->trigger();
    paintAll();
    RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
    RyGraphWidget* added = m_window->selectedPage();
    const QImage empty = row->keptPicture(added);
    QVERIFY(!empty.isNull());

    typeEntries({ QStringLiteral("y=a*x^2-3") });
    paintAll();
    const QImage typed = row->keptPicture(added);
    QVERIFY(typed != empty);
    if (step == "undo" || step == "redo") {
        m_window->editUndo();
        paintAll();
        if (step == "redo") {
            m_window->editRedo();
            paintAll();
        }
    } else if (step == "constant") {
        m_window->selectedPage()->constants()->constant(0)->adjustValue(QStringLiteral("-2"));
        m_window->updateCurrentGraphic();
        paintAll();
    } else if (step == "select") {
        row->setSelected(m_window->document()->pages().at(0));
        paintAll();
    }
    QCOMPARE(brokenInvariant(), QString());
    const QImage kept = row->keptPicture(m_window->document()->pages().at(1));
    kept.save(ryTestOutputPath(QStringLiteral("flow_thumbnail_%1.png").arg(step)));
    // Undo takes the entries back.
    QCOMPARE(kept != typed, step == "undo" || step == "constant");
}

// Opening a saved document and only clicking between its pages changes
// nothing: Close asks no question.
void TestWindowFlows::selectingPagesKeepsTheDocumentUnmodified()
{
    buildTwoPageDocument();
    m_window->newGraphic();
    saveAs();
    m_fileAnswers << path(QLatin1String(SavedName));
    m_window->fileOpen();
    paintAll();
    RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
    for (int i : { 0, 1, 2, 1, 0 }) {
        row->setSelected(m_window->document()->pages().at(i));
        paintAll();
        QCOMPARE(brokenInvariant(), QString());
    }
    row->incStart();
    row->decStart();
    paintAll();
    QCOMPARE(brokenInvariant(), QString());
    QVERIFY(m_window->fileClose());
    QCOMPARE(m_messages, QStringList());
}

// A teacher's worksheet from start to saved file, with the window's state
// checked after every step.
void TestWindowFlows::teacherPreparesAWorksheet()
{
    start();
    QCOMPARE(brokenInvariant(), QString());
    const auto step = [&](const char* what, const std::function<void()>& action) {
        action();
        paintAll();
        const QString broken = brokenInvariant();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(what, broken)));
    };
    step("type a parabola with a constant", [&] { typeEntries({ QStringLiteral("y=a*x^2-4") }); });
    step("integral", [&] {
        m_window->integralModeAction()->trigger();
        dragOnPage(QPointF(-1, 8), QPointF(1, 8));
    });
    QCOMPARE(m_window->selectedPage()->integrals().count(), 1);
    step("tangent", [&] {
        m_window->tangentModeAction()->trigger();
        dragOnPage(QPointF(2, 0), QPointF(2, 0));
    });
    QCOMPARE(m_window->selectedPage()->tangents().count(), 1);
    step("table of values", [&] {
        m_window->tableModeAction()->trigger();
        dragOnPage(QPointF(-2, 0), QPointF(-2, 0));
    });
    QCOMPARE(m_window->selectedPage()->tablesOfValues().count(), 1);
    step("marked point", [&] {
        m_window->pointsModeAction()->trigger();
        dragOnPage(QPointF(-6, 6), QPointF(-6, 6));
    });
    QCOMPARE(m_window->selectedPage()->markedPoints().count(), 1);
    step("annotation from the tip", [&] {
        m_window->selectModeAction()->trigger();
        m_menuChoice = QStringLiteral("Add Annotation");
        rightClickOnPage(QPointF(2, 0));
    });
    step("undo", [&] { m_window->editUndo(); });
    step("redo", [&] { m_window->editRedo(); });
    step("save", [&] { saveAs(); });
    step("add a 3D page", [&] {
        m_window->addGraphicAction()->trigger();
        typeEntries({ QStringLiteral("z=x^2-y^2") });
    });
    step("add a copy", [&] {
        m_window->addCopyAction()->trigger();
        m_expectModified = true;
    });
    step("select the first page",
        [&] { m_window->filmStrip()->thumbnails()->setSelected(m_window->document()->pages().at(0)); });
    step("delete the first page", [&] { m_window->filmStrip()->thumbnails()->deleteSelection(); });
    step("save", [&] {
        QVERIFY(m_window->fileSave());
        m_expectModified = false;
    });
    step("export a picture", [&] {
        m_fileAnswers << path(QStringLiteral("worksheet.svg"));
        QVERIFY(m_window->fileSaveAsSVG());
    });
    step("close", [&] { QVERIFY(m_window->fileClose()); });
    step("open recent", [&] {
        QAction* recent = m_window->recentFileActions().first();
        QVERIFY(recent->isVisible());
        recent->trigger();
    });
    QCOMPARE(m_window->document()->pages().size(), 2);
    // Merged pages arrive unmodified.
    step("merge", [&] {
        m_fileAnswers << path(QLatin1String(SavedName));
        m_window->fileMerge();
    });
    QCOMPARE(m_window->document()->pages().size(), 4);
    QVERIFY(QFileInfo(path(QStringLiteral("worksheet.svg"))).size() > 0);
}

// A seeded random walk over the window's commands with the invariants
// checked after each step. RY_WALK_STEPS and RY_WALK_SEED choose a longer
// or another walk.
void TestWindowFlows::randomWalk()
{
    const int steps
        = qEnvironmentVariableIsSet("RY_WALK_STEPS") ? qEnvironmentVariableIntValue("RY_WALK_STEPS") : 300;
    const quint32 seed = qEnvironmentVariableIsSet("RY_WALK_SEED")
        ? quint32(qEnvironmentVariableIntValue("RY_WALK_SEED"))
        : 20261213u;
    QRandomGenerator random(seed);
    start();
    const QStringList entries
        = { "y=x^2", "y=a*sin(b*x)", "z=x*y", "y<x+c", "z=sin(x)+d", "r=t", "x^2+y^2=9", "y=m*x+k" };
    RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
    const QString saved = path(QLatin1String(SavedName));
    bool savedOnce = false;
    const auto pages = [&] { return int(m_window->document()->pages().size()); };
    const auto page2D = [&] { return m_window->selectedPage() && !m_window->selectedPage()->in3DMode(); };
    // Each command does what a user may do in the window's state; a change
    // of the document marks it modified.
    const auto changed = [&] { m_expectModified = true; };
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    const Command commands[] = {
        { "type", [&] { typeEntries({ entries.at(int(random.bounded(entries.size()))) }, false); } },
        { "retype", [&] { typeEntries({ entries.at(int(random.bounded(entries.size()))) }, true); } },
        { "select",
            [&] {
                if (pages() > 0)
                    row->setSelected(m_window->document()->pages().at(int(random.bounded(pages()))));
            } },
        { "arrows", [&] { random.bounded(2) == 0 ? row->incStart() : row->decStart(); } },
        { "add",
            [&] {
                m_expectModified = m_expectModified || pages() > 0;
                m_window->newGraphic();
            } },
        { "copy",
            [&] {
                m_expectModified = m_expectModified || pages() > 0;
                m_window->newCopyGraphic();
            } },
        { "delete",
            [&] {
                if (pages() > 1) {
                    row->deleteSelection();
                    changed();
                }
            } },
        { "undo",
            [&] {
                if (pages() > 0) {
                    m_window->editUndo();
                    changed();
                }
            } },
        { "redo",
            [&] {
                if (pages() > 0) {
                    m_window->editRedo();
                    changed();
                }
            } },
        { "Use 3D Axes",
            [&] {
                if (pages() > 0) {
                    m_window->force3DCheckButton();
                    changed();
                }
            } },
        { "integral",
            [&] {
                if (page2D()) {
                    m_window->integralModeAction()->trigger();
                    dragOnPage(QPointF(-1, 9), QPointF(1, 9));
                    m_window->selectModeAction()->trigger();
                    m_expectModified = m_expectModified || m_window->document()->isModified();
                }
            } },
        { "marked point",
            [&] {
                if (page2D()) {
                    m_window->pointsModeAction()->trigger();
                    dragOnPage(QPointF(3, 3), QPointF(3, 3));
                    m_window->selectModeAction()->trigger();
                    changed();
                }
            } },
        { "save",
            [&] {
                if (pages() > 0) {
                    m_fileAnswers << saved;
                    QVERIFY(m_window->fileSaveAs());
                    m_expectModified = false;
                    savedOnce = true;
                }
            } },
        { "close",
            [&] {
                QVERIFY(m_window->fileClose());
                m_expectModified = false;
            } },
        { "open",
            [&] {
                if (savedOnce) {
                    m_fileAnswers << saved;
                    m_window->fileOpen();
                    m_expectModified = false;
                }
            } },
        // Merged pages arrive unmodified.
        { "merge",
            [&] {
                if (savedOnce && pages() < 8) {
                    m_fileAnswers << saved;
                    m_window->fileMerge();
                }
            } },
        { "new",
            [&] {
                m_window->fileNew();
                m_expectModified = false;
            } },
        { "controller",
            [&] { random.bounded(2) == 0 ? m_window->expandController() : m_window->collapseController(); } },
        // The z range of the page, through the editor (the page's 3D axes
        // whether it is shown in 3D or not).
        { "z maximum",
            [&] {
                if (pages() > 0) {
                    const QString max = QString::number(5 + random.bounded(36));
                    m_nextEdit = [max](RyGraphWidget* page) {
                        page->graphOptions().spaceOptions.zAxisOptions.Max = max;
                    };
                    const bool differs
                        = m_window->selectedPage()->graphOptions().spaceOptions.zAxisOptions.Max != max;
                    m_window->editGraphic();
                    m_nextEdit = nullptr;
                    m_expectModified = m_expectModified || differs;
                }
            } },
    };
    const int commandCount = int(sizeof(commands) / sizeof(commands[0]));

    QElapsedTimer clock;
    clock.start();
    QStringList trail;
    for (int i = 0; i < steps; ++i) {
        const Command& command = commands[random.bounded(commandCount)];
        command.run();
        trail << QLatin1String(command.name);
        QString broken = firstPaintMismatch();
        paintAll();
        if (broken.isEmpty())
            broken = brokenInvariant();
        QVERIFY2(broken.isEmpty(),
            qPrintable(QStringLiteral("step %1 (%2) of seed %3: %4; last steps: %5")
                           .arg(i)
                           .arg(QLatin1String(command.name))
                           .arg(seed)
                           .arg(broken)
                           .arg(trail.mid(std::max(0, int(trail.size()) - 8)).join(", "))));
    }
    qInfo("random walk: %d steps of seed %u in %lld ms", steps, seed, qint64(clock.elapsed()));
}

QString TestWindowFlows::firstPaintMismatch()
{
    const RyGraphicCollection* document = m_window->document();
    for (int i = 0; i < document->pages().size(); ++i) {
        RyGraphicBase* page = document->pages().at(i);
        // Where the page was last drawn; a page never drawn as the window
        // would draw it.
        QRect rect = page->referenceRect();
        if (rect.width() <= 0 || rect.height() <= 0)
            rect = document->zoomedRect();
        const auto paint = [&] {
            QImage picture = whitePicture(rect.right() + 1, rect.bottom() + 1, reportedDPI());
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            page->paint(&painter, rect);
            return picture;
        };
        const QImage first = paint();
        if (first != paint()) {
            first.save(ryTestOutputPath(QStringLiteral("windowflows-first-paint.png")));
            return QStringLiteral("the first paint of page %1 differs from the second").arg(i + 1);
        }
    }
    return QString();
}

// A page whose only entry is a surface is 3D as soon as it is typed, with
// the 3D tools, before its first paint; the surface lies inside the page in
// every home orientation and after an edit of the z range, every first paint
// equals the second, and the pictures at 96 and 300 dots per inch show the
// surface where the screen does.
void TestWindowFlows::surfacePageIsThreeDAtOnce()
{
    start();
    typeEntries({ QStringLiteral("z=x^2-y^2") }, true);
    RyGraphWidget* page = m_window->selectedPage();
    QVERIFY(page->in3DMode());
    QVERIFY(m_window->rotationGroup()->isVisible());
    QVERIFY(!m_window->modeGroup()->isVisible());

    const auto orientation = [this](QAction* action) {
        return [this, action] {
            action->trigger();
            // A home orientation leaves the page unmodified.
            m_expectModified = false;
        };
    };
    const std::pair<QString, std::function<void()>> steps[] = {
        { QStringLiteral("as typed"), [] {} },
        { QStringLiteral("z up"), orientation(m_window->zUpAction()) },
        { QStringLiteral("z left"), orientation(m_window->zLeftAction()) },
        { QStringLiteral("z right"), orientation(m_window->zRightAction()) },
        { QStringLiteral("z maximum 40"),
            [this] {
                m_nextEdit = [](RyGraphWidget* edited) {
                    edited->graphOptions().spaceOptions.zAxisOptions.Max = QStringLiteral("40");
                };
                m_window->editGraphic();
                m_expectModified = true;
            } },
    };
    for (const auto& step : steps) {
        const QString& name = step.first;
        step.second();
        QCOMPARE(firstPaintMismatch(), QString());
        paintAll();
        QCOMPARE(brokenInvariant(), QString());
        const QImage screen = m_window->document()->grab().toImage();
        screen.save(ryTestOutputPath(QStringLiteral("windowflows-saddle-%1.png").arg(name)));
        const QRectF box = colouredBox(screen);
        QVERIFY2(box.left() > 0 && box.top() > 0 && box.right() < 1 && box.bottom() < 1, qPrintable(name));
        for (const int resolution : { 96, 300 }) {
            const QImage picture = page->getQImage(resolution, 0, true, false, false);
            picture.save(ryTestOutputPath(
                QStringLiteral("windowflows-saddle-%1-%2dpi.png").arg(name).arg(resolution)));
            const QString mismatch = boxMismatch(colouredBox(picture), picture.size(), box, screen.size());
            QVERIFY2(mismatch.isEmpty(),
                qPrintable(QStringLiteral("%1 at %2 dpi: ").arg(name).arg(resolution) + mismatch));
        }
    }
}

QTEST_MAIN(TestWindowFlows)
#include "tst_windowflows.moc"
