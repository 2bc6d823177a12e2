#include "KeyTyping.h"
#include "ProductWindowSupport.h"
#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"
#include "plot/OptionRecordSamples.h"

#include "annotation/RyAnnotationList.h"
#include "app/DialogEditors.h"
#include "app/RyConstantController.h"
#include "app/RyConstantRangeWidget.h"
#include "app/RyConstantWidget.h"
#include "app/RyFilmStrip.h"
#include "app/RyGraph5.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyOverlayKinds.h"
#include "core/AngleSystem.h"
#include "core/LineText.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyPoint3D.h"
#include "dialogs/ModalAnswer.h"
#include "dialogs/RyAScalesPage.h"
#include "dialogs/RyGQuickEntryPage.h"
#include "function/Evaluator.h"
#include "function/TypedNumberReader.h"
#include "overlays/CurveMeasures.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyDerivativeList.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"
#include "plot/Ry3DPoint.h"
#include "widgets/RefusedFields.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLineF>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace
{

// Each saved document's name in the test's folder.
const char* const SavedName = "flow.ryg";

// A step of a flow: what the user does, named for the message of a failure.
struct FlowStep {
    QString what;
    std::function<void()> action;
};

QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hands every event of the watched objects to a function.
class EventWatcher : public QObject
{
public:
    explicit EventWatcher(std::function<bool(QObject*, QEvent*)> watch)
        : m_watch(std::move(watch))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override { return m_watch(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_watch;
};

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
    void everyChangeShowsInItsThumbnailAtOnce_data();
    void everyChangeShowsInItsThumbnailAtOnce();
    void filmStripShowsAsManyPagesAsFit_data();
    void filmStripShowsAsManyPagesAsFit();
    void saveAfterCloseKeepsTheClosedFile();
    void openingADocumentAgainKeepsItUnmodified_data();
    void openingADocumentAgainKeepsItUnmodified();
    void documentsOpenedOneAfterAnotherStayUnmodified_data();
    void documentsOpenedOneAfterAnotherStayUnmodified();
    void clicksOnANewPageKeepItUnmodified();
    void lookingAtAPageKeepsItUnmodified();
    void selectAllThenDeleteEmptiesThePage();
    void teacherPreparesAWorksheet();
    void windowWritesNoDebugLinesByDefault();
    void randomWalk();
    void reopenedDocumentKeepsItsOverlaysInPlace_data();
    void reopenedDocumentKeepsItsOverlaysInPlace();
    void reopenedDocumentKeepsItsMarkedPointsOnTheirCurves();

    void tipsFollowTheEdits_data();
    void tipsFollowTheEdits();
    void editPropertiesEditsTheOverlayTheTipNames_data();
    void editPropertiesEditsTheOverlayTheTipNames();
    void editPropertiesFromASolidEditsItsIntegral();
    void tipsLieInsideThePage_data();
    void tipsLieInsideThePage();
    void tangentToolOnAStraightLine();
    void studentChecksIntegralAndCurveLengthTips();
    void areaOfAnOscillationTheSamplesAlias();
    void lowerAndUpperSumsWithSamplesOnRoots();
    void annotationOfASumBesideASolid();
    void lowerSumsAcrossAPole();
    void integralUpToAnAsymptote();
    void tipsLeaveWithThePointer_data();
    void tipsLeaveWithThePointer();
    void anchoredAnnotationsFollowTheView_data();
    void anchoredAnnotationsFollowTheView();
    void labelsLeaveAndComeBackWithTheirPoints();
    void labelOnAnInterceptFollowsEdits();

    void surfacePageIsThreeDAtOnce();

    void unreadableAxisLimitKeepsTheScale_data();
    void unreadableAxisLimitKeepsTheScale();
    void typedRootSignDrawsItsRoot();
    void functionsNamedAsPrintedAreTheirCurves();
    void namedFunctionsAreLabelledByTheirNames();
    void tableStepsByAnExpression();
    void integralToARoot();
    void measuresFromAnInflection();
    void tangentAtARoot();
    void tangentToolOnARelation_data();
    void tangentToolOnARelation();
    void tangentToolSnapsToThePointPressed_data();
    void tangentToolSnapsToThePointPressed();
    void tangentToolAtEveryPointOfARelation_data();
    void tangentToolAtEveryPointOfARelation();
    void pressesWithoutAMoveActWhereTheyPress_data();
    void pressesWithoutAMoveActWhereTheyPress();
    void creationToolsSayWhyACurveTakesNone_data();
    void creationToolsSayWhyACurveTakesNone();
    void sumWithoutAStripCountStaysReachable();
    void integralBetweenCurvesOfBothForms();
    void solidBetweenTwoRelations();
    void tangentAtAnAngleInDegrees();
    void verticalTangentOfACubeRoot();
    void verticalTangentsOfRelations_data();
    void verticalTangentsOfRelations();
    void tangentWithoutALineIsRefused();
    void tangentToolOnAFastParametricCurve();
    void tangentsFarFromZero_data();
    void tangentsFarFromZero();
    void integralRegionsShadedAndReachedAtAnyWidth();
    void tableSteppedByAConstant();
    void undoPutsBackADraggedTable();
    void worksheetEntriesDrawnAsWritten();
    void printedExercisesDrawnAsTheBookMeans();
    void chainsAsPrintedAreTheirNamedCurves();
    void piecewiseDomainAsPrinted();
    void pointsNamedInSpaceAsPrinted();
    void solutionCurveWhereverTheWindowIs_data();
    void solutionCurveWhereverTheWindowIs();
    void relationsDrawnWhereTheyHold();
    void productAndSlopeFieldAsTheBookMeans();
    void levelSetOfOnePointAndFarCircle();

private:
    // The started window, shown and painted, with this test's answers.
    void start();
    // The test's answers to the window's questions, its function editor
    // and its context menus.
    void answer(RyGraph5& window);
    // Lays the window's document out and paints it and the film strip, as
    // the screen would after each step.
    void paintAll();
    // The first of the window's invariants that does not hold, "" when all
    // hold.
    QString brokenInvariant();
    // Lets the window paint what it has scheduled, as the screen would when
    // the user stops, without asking any widget to paint.
    void settle();
    // The film strip's invariants: its visible cells (the selected page
    // among them, no blank room while pages are hidden), and each visible
    // cell showing its page as the page is drawn now. Where `compared` is
    // given, it receives the indices of the pages whose cell was drawn and
    // found equal.
    QString brokenFilmStrip(QVector<int>* compared = nullptr);
    // A document of `count` pages, y=x+1, y=x+2, ..., saved as `name`; the
    // first page is the window's blank page when it has one.
    void saveNumberedPages(int count, const QString& name);
    // The first page whose next paint differs from the paint after it, ""
    // when every page paints the same twice. A page whose record, rectangle
    // and resolution are those of its last check is painted once and
    // compared with the picture of that check.
    QString firstPaintMismatch();
    // Types the entries into the selected page through the function editor
    // hook, as the graph editor does, replacing what the page had when
    // `replace` is set.
    void typeEntries(const QStringList& entries, bool replace = false);
    // Types the entry into the selected page and sets its axes' ranges to
    // the texts xMin, xMax, yMin, yMax, as the Scales page would; the page,
    // painted.
    RyGraphWidget* typeEntryOnAxes(const QString& entry, const QStringList& ranges);
    // The selected page's record as a document stores it; empty without a
    // page.
    QByteArray selectedPageRecord();
    // Opens the real graph properties dialog on the selected page, as the
    // Edit command does, runs `answer` on it once it is up and lets the
    // window paint what follows. True when the dialog came up and was
    // closed by `answer`.
    bool editInPropertiesDialog(const std::function<void(QDialog*)>& answer);
    // Types the four ranges into the Scales page of the real properties
    // dialog of the selected page and presses OK.
    void editScales(const QString& xMin, const QString& xMax, const QString& yMin, const QString& yMax);
    // Types `keys` at the end of the function box of the real properties
    // dialog as it opens on the selected page, and presses OK: "\n" as
    // Return, a sign beyond ASCII as a keyboard layout or a character
    // picker gives it. The dialog is saved as the test output
    // windowflows-<picture>-dialog.png. True when it came up and was closed.
    bool typeInFunctionBox(const QString& keys, const QString& picture);
    // The text of the function box of the real properties dialog as it
    // opens on the selected page (Quick Entry, or Quick Entry 3D on a 3D
    // page), closed again with Cancel.
    QString shownInFunctionBox();
    // Chooses "Edit Properties..." in the menu of a right click at plane
    // point `at` of the selected page and runs `answer` on the overlay's
    // real properties dialog once it is up. True when it came up and was
    // closed by `answer`.
    bool editOverlayProperties(QPointF at, const std::function<void(QDialog*)>& answer,
        const QString& entry = QStringLiteral("Edit Properties..."));
    // Replaces the text of a field of a dialog as a user does: select all,
    // type.
    static void retype(QDialog* dialog, const char* field, const QString& text);
    // The tangent that the tangent tool puts on the curve at plane point
    // `at` of the selected page, the window left in select mode and
    // painted; null when the page holds another number of tangents than 1.
    const RyTangentLine* placeTangent(QPointF at);
    // A page of its own at `size` (the window's first, or a new graphic)
    // with the entry typed, on the axes' ranges where given, and tangents 2
    // points wide, as "Set As Default" of a tangent's dialog leaves them.
    RyGraphWidget* tangentPageAt(QSize size, bool first, const QString& entry, const QStringList& axes = {});
    // The tangent under the pointer at plane point `onLine` moved to `typed`
    // in its dialog's "at" field, which takes it: false where no dialog
    // answered.
    bool retypeTangentAt(QPointF onLine, const QString& typed);
    // The one table of the page, placed with the table tool on its curve at
    // `at`; null when the page does not hold exactly one after it.
    const RyTableOfValues* placeTable(QPointF at);
    // A started window whose page holds y = x^2 and its tangent, placed with
    // the tool and moved to the root of 2 in its properties, typed sqrt(2);
    // null when that failed.
    // A left-button press, drag and release on the document from plane point
    // `from` to `to` of the selected page.
    void dragOnPage(QPointF from, QPointF to);
    // The same drag between two positions on the document widget.
    void dragOnDocument(QPoint start, QPoint end);
    void rightClickOnPage(QPointF at);
    // Sets the bounds of the page's integral under `at` through its
    // properties dialog (the context menu's "Edit Properties...").
    void editIntegralBounds(QPointF at, const QString& from, const QString& to);
    // The selected page with the entry typed, in radians; `scales` sets its
    // axes as the Scales page would. Painted.
    RyGraphWidget* pageInRadians(
        const QString& entry, const std::function<void(RyOptionPlane5&)>& scales = {});
    // A page of the entry in radians with one integral dragged out from
    // plane point `from` to `to`; the window left in select mode. `scales`
    // sets the page's axes as the Scales page would.
    RyGraphWidget* pageWithIntegral(const QString& entry, QPointF from, QPointF to,
        const std::function<void(RyOptionPlane5&)>& scales = {});
    // Sets the bounds, method and strips of the selected page's first
    // integral as its properties dialog would, through "Edit Properties..."
    // on a right click at plane point `at`.
    void editFirstIntegral(
        QPointF at, const QString& from, const QString& to, int method, const char* strips);
    // The window resized, and the tip shown with the pointer over plane
    // point `at` of the selected page: its text followed by the size.
    QString tipOverPageAt(QSize size, QPointF at);
    QPoint documentPosition(QPointF planePoint);
    // Saves to the test folder's document through Save As.
    void saveAs();
    // Saves the document, opens the file and saves it again: the same bytes
    // (the test fails otherwise). Leaves the document saved and opened.
    void saveOpenSaveKeepsTheBytes();
    // A two-page document: a 2D page with the constant a, then a 3D page.
    void buildTwoPageDocument();
    // Runs the steps in order while the window's invariants hold after each;
    // the first step after which one does not, and what, "" when none.
    QString runSteps(const QVector<FlowStep>& steps);
    QString path(const QString& name) const { return m_folder->filePath(name); }
    // The pointer moved over the document, no button held, to a document
    // position or to a plane point of the selected page.
    void hoverAt(QPoint position);
    void hoverOnPage(QPointF planePoint) { hoverAt(documentPosition(planePoint)); }
    // The pointer moved by the window system to a position of a widget of
    // the window, no button held: the toolkit derives the enter and leave
    // events of the widgets from it.
    void pointerTo(QWidget* widget, QPoint position);
    // What is wrong with the selected page's hover tip: one that is shown
    // must be the tip built now at the pointer position the page last saw,
    // naming what lies there with its current values. "" when it is.
    QString staleTip();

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
    // A page's picture at its last first-paint check, under everything it
    // was painted from; the page is null once it has been deleted.
    struct CheckedPaint {
        QPointer<RyGraphicBase> page;
        QByteArray key;
        QImage picture;
    };
    QHash<const RyGraphicBase*, CheckedPaint> m_checkedPaints;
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
    m_checkedPaints.clear();
}

void TestWindowFlows::answer(RyGraph5& window)
{
    window.setMessageQuestion([this](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                  QMessageBox::StandardButtons) {
        m_messages.append(text);
        return m_answers.isEmpty() ? QMessageBox::No : m_answers.takeFirst();
    });
    window.setFileNameQuestion([this](QWidget*, const QString&, const QString&, const QString&, bool) {
        return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
    });
    window.pageEditors().functionEditor = [this](RyGraphWidget* page, const QString&) {
        if (!m_nextEdit)
            return false;
        m_nextEdit(page);
        m_nextEdit = nullptr;
        return true;
    };
    window.pageEditors().menuRunner = [this](QMenu& menu, QPoint) {
        for (QAction* action : menu.actions()) {
            m_menus.append(action->text());
            if (!action->isSeparator() && action->text() == m_menuChoice) {
                action->trigger();
                break;
            }
        }
    };
}

void TestWindowFlows::cleanup()
{
    closeProductWindow(m_window);
}

void TestWindowFlows::start()
{
    QVERIFY(startProductWindow(m_window, [this](RyGraph5& window) { answer(window); }));
    m_window->filmStrip()->thumbnails()->setDeleteQuestion([](QWidget*) { return true; });
}

void TestWindowFlows::paintAll()
{
    paintProductWindow(*m_window);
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
        if (!w.currentFile().isEmpty())
            return QStringLiteral("the closed file %1 is still the window's").arg(w.currentFile());
    }

    // The window starts with the application's name alone.
    const QString shown = w.currentFile().isEmpty() ? QStringLiteral("Ry Graph.ryg") : w.currentFile();
    if (w.windowTitle() != QStringLiteral("Ry Graph 6 - ") + shown
        && !(w.currentFile().isEmpty() && w.windowTitle() == QStringLiteral("Ry Graph 6")))
        return QStringLiteral("title \"%1\"").arg(w.windowTitle());
    if (document->isModified() != m_expectModified)
        return QStringLiteral("the document %1 modified").arg(m_expectModified ? "is not" : "is");
    // The cells the strip shows are drawn and compared there; nothing
    // between that and the loop below changes a page.
    QVector<int> compared;
    const QString strip = brokenFilmStrip(&compared);
    if (!strip.isEmpty())
        return strip;
    if (const QString tip = staleTip(); !tip.isEmpty())
        return tip;

    // Every page paints, and its cell shows it as it is now.
    for (int i = 0; i < document->pages().size(); ++i) {
        if (compared.contains(i))
            continue;
        RyGraphicBase* each = document->pages().at(i);
        const QImage kept = row->keptPicture(each);
        if (!kept.isNull() && kept != row->drawnPicture(i))
            return QStringLiteral("the thumbnail of page %1 is not the page as it is now").arg(i + 1);
    }
    return QString();
}

void TestWindowFlows::settle()
{
    // A paint may schedule another (a page that turned 3D lays itself out
    // again).
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString TestWindowFlows::brokenFilmStrip(QVector<int>* compared)
{
    RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
    // A hidden strip's width is whatever it was when last shown.
    if (!row->isVisible())
        return QString();
    const int count = row->pages().size();
    const double cell = RyGraphicThumbnails::CellWidth;
    const double offset = row->scrollOffset();
    const int width = row->width();
    if (count > 0 && (offset < 0 || offset > std::max(0.0, count * cell - width)))
        return QStringLiteral("the film strip scrolled to %1 leaves blank room: %2 pages in %3 pixels")
            .arg(offset)
            .arg(count)
            .arg(width);
    const int selected = row->selectedIndex();
    if (selected >= 0) {
        const double left = selected * cell - offset;
        if (left < 0 || (left + cell > width && left != 0))
            return QStringLiteral(
                "the selected page %1 is not in the film strip's view (its cell at %2 of %3)")
                .arg(selected + 1)
                .arg(left)
                .arg(width);
    }
    for (int i = 0; i < count; ++i) {
        const double left = i * cell - offset;
        if (left + cell <= 0 || left >= width)
            continue;
        const QImage shown = row->keptPicture(row->pages().at(i));
        if (shown.isNull())
            return QStringLiteral("the thumbnail of page %1 is not shown").arg(i + 1);
        if (shown != row->drawnPicture(i))
            return QStringLiteral("the thumbnail of page %1 shows the page as it was").arg(i + 1);
        if (compared)
            compared->append(i);
    }
    return QString();
}

void TestWindowFlows::saveNumberedPages(int count, const QString& name)
{
    for (int i = 0; i < count; ++i) {
        // The first entries go into the blank page the window starts with.
        RyGraphWidget* page = m_window->selectedPage();
        if (i > 0 || !page || !page->functions().isEmpty())
            m_window->newGraphic();
        typeEntries({ QStringLiteral("y=x+%1").arg(i + 1) });
    }
    m_fileAnswers << path(name);
    QVERIFY(m_window->fileSaveAs());
    m_expectModified = false;
    paintAll();
}

void TestWindowFlows::typeEntries(const QStringList& entries, bool replace)
{
    m_nextEdit = [entries, replace](RyGraphWidget* page) {
        if (replace)
            page->functions().clear();
        addEntries(*page, entries);
    };
    // Typing the same entries again changes nothing. The page is compared
    // once the editor has closed: the entries typed are compiled only then,
    // so a retyped entry differs from the one it replaces while the editor
    // is open.
    const QByteArray before = selectedPageRecord();
    m_window->editGraphic();
    m_nextEdit = nullptr;
    m_expectModified = m_expectModified || selectedPageRecord() != before;
}

RyGraphWidget* TestWindowFlows::typeEntryOnAxes(const QString& entry, const QStringList& ranges)
{
    typeEntries({ entry });
    RyGraphWidget* page = m_window->selectedPage();
    RyOptionPlane5& axes = page->graphOptions().planeOptions;
    axes.xAxisOptions.Min = ranges.value(0);
    axes.xAxisOptions.Max = ranges.value(1);
    axes.yAxisOptions.Min = ranges.value(2);
    axes.yAxisOptions.Max = ranges.value(3);
    page->SetAllChange(true);
    paintAll();
    return page;
}

QByteArray TestWindowFlows::selectedPageRecord()
{
    RyGraphWidget* page = m_window->selectedPage();
    return page ? (RecordBytes() << *page).bytes() : QByteArray();
}

bool TestWindowFlows::editInPropertiesDialog(const std::function<void(QDialog*)>& answer)
{
    const bool answered = answerGraphProperties(*m_window, m_nextEdit, answer);
    settle();
    paintAll();
    return answered;
}

namespace
{

// The function box of the page a properties dialog opens on: Quick Entry,
// or Quick Entry 3D on a 3D page.
QTextEdit* shownFunctionBox(QDialog* dialog)
{
    const QList<QTextEdit*> boxes = dialog->findChildren<QTextEdit*>(QStringLiteral("functionEntry"));
    const auto shown
        = std::find_if(boxes.cbegin(), boxes.cend(), [](QTextEdit* box) { return box->isVisible(); });
    return shown == boxes.cend() ? nullptr : *shown;
}

} // namespace

QString TestWindowFlows::shownInFunctionBox()
{
    QString shown;
    const bool answered = editInPropertiesDialog([&](QDialog* dialog) {
        if (QTextEdit* entry = shownFunctionBox(dialog))
            shown = entry->toPlainText();
        standardButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    return answered ? shown : QStringLiteral("(no dialog)");
}

bool TestWindowFlows::typeInFunctionBox(const QString& keys, const QString& picture)
{
    return editInPropertiesDialog([&](QDialog* dialog) {
        // The page the dialog opens on.
        QTextEdit* entry = shownFunctionBox(dialog);
        if (!entry)
            return;
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_End, Qt::ControlModifier);
        typeKeys(entry, keys);
        dialog->grab().save(ryTestOutputPath(QStringLiteral("windowflows-%1-dialog.png").arg(picture)));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
}

void TestWindowFlows::editScales(
    const QString& xMin, const QString& xMax, const QString& yMin, const QString& yMax)
{
    QVERIFY(editInPropertiesDialog([&](QDialog* dialog) {
        auto* tree = dialog->findChild<QListWidget*>(QStringLiteral("tree"));
        tree->setCurrentItem(tree->findItems(QStringLiteral("Scales"), Qt::MatchExactly).value(0));
        auto* page = dialog->findChild<RyAScalesPage*>();
        QVERIFY(page);
        const std::pair<const char*, QString> fields[]
            = { { "xMin", xMin }, { "xMax", xMax }, { "yMin", yMin }, { "yMax", yMax } };
        for (const auto& [field, text] : fields) {
            auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(field));
            QVERIFY2(edit && edit->isVisible(), field);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text);
            QCOMPARE(edit->text(), text);
        }
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    }));
}

bool TestWindowFlows::editOverlayProperties(
    QPointF at, const std::function<void(QDialog*)>& answer, const QString& entry)
{
    // The product's overlay dialogs, as the program installs them; this
    // test's own editors of functions and notes stay.
    const RyPageEditors before = installProductOverlayDialogs(*m_window);
    ModalAnswer modal(answer);
    m_menuChoice = entry;
    rightClickOnPage(at);
    const bool chosen = m_menus.contains(m_menuChoice);
    m_menuChoice.clear();
    m_window->pageEditors() = before;
    settle();
    paintAll();
    return chosen && modal.answered && !modal.stuck;
}

void TestWindowFlows::retype(QDialog* dialog, const char* field, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY2(edit, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
    QVERIFY2(edit->toolTip().isEmpty(), qPrintable(edit->toolTip()));
}

const RyTableOfValues* TestWindowFlows::placeTable(QPointF at)
{
    m_window->tableModeAction()->trigger();
    dragOnPage(at, at);
    m_window->selectModeAction()->trigger();
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    if (!page || page->tablesOfValues().count() != 1)
        return nullptr;
    return static_cast<const RyTableOfValues*>(page->tablesOfValues().at(0));
}

RyGraphWidget* TestWindowFlows::tangentPageAt(
    QSize size, bool first, const QString& entry, const QStringList& axes)
{
    if (!first)
        m_window->newGraphic();
    m_window->resize(size);
    RyGraphWidget* page = nullptr;
    if (axes.isEmpty()) {
        typeEntries({ entry });
        page = m_window->selectedPage();
    } else {
        page = typeEntryOnAxes(entry, axes);
    }
    page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    page->graphOptions().derivativeOptions.pen.setWidthF(2);
    page->SetAllChange(true);
    paintAll();
    return page;
}

bool TestWindowFlows::retypeTangentAt(QPointF onLine, const QString& typed)
{
    const bool answered = editOverlayProperties(onLine, [&typed](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("at"));
        retypeKeys(edit, typed);
        QCOMPARE(fieldRefusal(edit), QString());
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
    paintAll();
    return answered;
}

const RyTangentLine* TestWindowFlows::placeTangent(QPointF at)
{
    m_window->tangentModeAction()->trigger();
    dragOnPage(at, at);
    m_window->selectModeAction()->trigger();
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    if (!page || page->tangents().count() != 1)
        return nullptr;
    return dynamic_cast<const RyTangentLine*>(page->tangents().at(0));
}

QPoint TestWindowFlows::documentPosition(QPointF planePoint)
{
    return ::documentPosition(*m_window, planePoint);
}

void TestWindowFlows::dragOnPage(QPointF from, QPointF to)
{
    dragOnDocument(documentPosition(from), documentPosition(to));
}

void TestWindowFlows::dragOnDocument(QPoint start, QPoint end)
{
    ::dragOnDocument(m_window->document(), start, end);
}

void TestWindowFlows::editIntegralBounds(QPointF at, const QString& from, const QString& to)
{
    const auto previous = std::exchange(m_window->pageEditors().overlayEditor(RyOverlayKind::Integral),
        [from, to](RyOverlayKind kind, RyGraphWidget* edited, RyGraphOverlay*) {
            auto* integral
                = static_cast<RyIntegralFunction*>(edited->integrals().at(edited->currentOverlay(kind)));
            integral->fromText = from;
            integral->toText = to;
            return true;
        });
    m_menuChoice = QStringLiteral("Edit Properties...");
    rightClickOnPage(at);
    m_window->pageEditors().overlayEditor(RyOverlayKind::Integral) = previous;
}

void TestWindowFlows::rightClickOnPage(QPointF at)
{
    rightClickOnDocument(m_window->document(), documentPosition(at));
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

// Whatever path changes a page, its thumbnail shows the change as soon as
// the window has painted, without the pointer passing over the strip.
void TestWindowFlows::everyChangeShowsInItsThumbnailAtOnce_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("Graph Properties") << "properties";
    QTest::newRow("Graph Properties twice") << "properties twice";
    QTest::newRow("Graph Properties: options only") << "options";
    QTest::newRow("editor from the film strip") << "strip editor";
    QTest::newRow("marked point tool") << "tool";
    QTest::newRow("undo of Graph Properties") << "undo";
    QTest::newRow("redo of Graph Properties") << "redo";
    QTest::newRow("constant changed") << "constant";
    QTest::newRow("animation ended") << "animation";
}

void TestWindowFlows::everyChangeShowsInItsThumbnailAtOnce()
{
    QFETCH(QString, step);
    start();
    typeEntries({ QStringLiteral("y=x") });
    m_window->newGraphic();
    typeEntries({ QStringLiteral("y=a*x^2-3") });
    m_window->newGraphic();
    typeEntries({ QStringLiteral("x^2+y^2=9") });
    m_window->filmStrip()->thumbnails()->setSelected(m_window->document()->pages().at(1));
    paintAll();
    QCOMPARE(brokenInvariant(), QString());
    RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
    const QImage before = row->keptPicture(m_window->document()->pages().at(1));

    const auto properties = [&](const QStringList& entries) {
        typeEntries(entries, true);
        settle();
    };
    if (step == "properties") {
        properties({ QStringLiteral("y=-x") });
    } else if (step == "properties twice") {
        properties({ QStringLiteral("y=-x") });
        properties({ QStringLiteral("y=x^3") });
    } else if (step == "options") {
        m_nextEdit
            = [](RyGraphWidget* page) { page->graphOptions().planeOptions.gridOptions.ShowGrid = false; };
        m_window->editGraphic();
        m_expectModified = true;
    } else if (step == "strip editor") {
        // A right click on the first cell opens that page's editor.
        m_nextEdit = [](RyGraphWidget* page) { addEntries(*page, { QStringLiteral("y=4") }); };
        const QPoint first(20, 30);
        QTest::mousePress(row, Qt::RightButton, Qt::NoModifier, first);
        QTest::mouseRelease(row, Qt::RightButton, Qt::NoModifier, first);
        QCOMPARE(m_window->document()->selectedIndex(), 0);
        m_expectModified = true;
    } else if (step == "tool") {
        m_window->pointsModeAction()->trigger();
        dragOnPage(QPointF(2, 1), QPointF(2, 1));
        m_window->selectModeAction()->trigger();
        m_expectModified = true;
    } else if (step == "undo" || step == "redo") {
        properties({ QStringLiteral("y=-x") });
        m_window->editUndo();
        if (step == "redo") {
            settle();
            m_window->editRedo();
        }
    } else if (step == "constant") {
        m_window->expandController();
        settle();
        m_window->selectedPage()->constants()->constant(0)->adjustValue(QStringLiteral("-2"));
        emit m_window->constantController()->constantChanged();
        m_expectModified = true;
    } else {
        RyConstantSet* constants = m_window->selectedPage()->constants();
        constants->setAnimate(QStringLiteral("a"));
        QTest::qWait(200);
        constants->stopAnimation();
        m_expectModified = m_window->document()->isModified();
    }
    settle();
    const QString broken = brokenFilmStrip();
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    if (step != "animation" && step != "undo" && step != "strip editor")
        QVERIFY(row->keptPicture(m_window->selectedPage()) != before);
    paintAll();
    QCOMPARE(brokenInvariant(), QString());
}

// The strip shows as many pages as fit, the selected one among them, and
// leaves no blank room while pages are hidden.
void TestWindowFlows::filmStripShowsAsManyPagesAsFit_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("Open of a 7-page document") << "open";
    QTest::newRow("delete the last page") << "delete last";
    QTest::newRow("Merge") << "merge";
    QTest::newRow("Add Graphic beyond the strip's room") << "add";
    QTest::newRow("window made wider") << "wider";
}

void TestWindowFlows::filmStripShowsAsManyPagesAsFit()
{
    QFETCH(QString, step);
    start();
    RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
    const auto visibleCells = [&] {
        QVector<int> cells;
        for (int i = 0; i < row->pages().size(); ++i) {
            const double left = i * RyGraphicThumbnails::CellWidth - row->scrollOffset();
            if (left >= 0 && left + RyGraphicThumbnails::CellWidth <= row->width())
                cells << i + 1;
        }
        return cells;
    };
    const QVector<int> allSeven = { 1, 2, 3, 4, 5, 6, 7 };
    saveNumberedPages(7, QStringLiteral("seven.ryg"));
    QVERIFY2(row->width() >= 7 * RyGraphicThumbnails::CellWidth, "the strip has room for seven pages");
    if (step == "open") {
        QVERIFY(m_window->fileClose());
        m_fileAnswers << path(QStringLiteral("seven.ryg"));
        m_window->fileOpen();
        settle();
        QCOMPARE(m_window->document()->pages().size(), 7);
        QCOMPARE(visibleCells(), allSeven);
    } else if (step == "delete last") {
        m_window->newGraphic();
        m_expectModified = true;
        settle();
        row->setSelected(m_window->document()->pages().last());
        row->deleteSelection();
        settle();
        QCOMPARE(visibleCells(), allSeven);
    } else if (step == "merge") {
        QVERIFY(m_window->fileClose());
        saveNumberedPages(3, QStringLiteral("three.ryg"));
        QVERIFY(m_window->fileClose());
        saveNumberedPages(4, QStringLiteral("four.ryg"));
        m_fileAnswers << path(QStringLiteral("three.ryg"));
        m_window->fileMerge();
        settle();
        QCOMPARE(m_window->document()->pages().size(), 7);
        QCOMPARE(visibleCells(), allSeven);
    } else if (step == "add") {
        // Each page keeps the window size it was made with: the first one
        // is selected, and the window takes its size, before counting.
        row->setSelected(m_window->document()->pages().first());
        settle();
        while (m_window->document()->pages().size() <= row->width() / RyGraphicThumbnails::CellWidth + 1)
            m_window->newGraphic();
        m_expectModified = true;
        row->setSelected(m_window->document()->pages().first());
        settle();
        QCOMPARE(visibleCells().first(), 1);
        m_window->newGraphic();
        settle();
        QCOMPARE(visibleCells().size(), row->width() / RyGraphicThumbnails::CellWidth);
        QCOMPARE(visibleCells().last(), m_window->document()->pages().size());
    } else {
        m_window->resize(500, 760);
        row->setSelected(m_window->document()->pages().last());
        settle();
        QVERIFY(visibleCells().size() < 7);
        QCOMPARE(visibleCells().last(), 7);
        m_window->resize(1000, 760);
        settle();
        QCOMPARE(visibleCells(), allSeven);
    }
    row->grab().save(
        ryTestOutputPath(QStringLiteral("flow_film_strip_%1.png").arg(QString(step).replace(' ', '_'))));
    const QString broken = brokenFilmStrip();
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    paintAll();
    QCOMPARE(brokenInvariant(), QString());
}

// Close gives up the document and its name: Save afterwards neither
// writes over the closed file nor reports success, and the title no longer
// names it.
void TestWindowFlows::saveAfterCloseKeepsTheClosedFile()
{
    buildTwoPageDocument();
    saveAs();
    const QString saved = path(QLatin1String(SavedName));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    // The emptied film strip is drawn again: the closed pages' thumbnails
    // do not stay on screen.
    RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
    QVERIFY(row->isVisible());
    int rowPaints = 0;
    const auto counter = [&rowPaints](QObject*, QEvent* event) {
        rowPaints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    };
    EventWatcher watcher(counter);
    row->installEventFilter(&watcher);
    QVERIFY(m_window->fileClose());
    QTRY_VERIFY(rowPaints > 0);
    row->removeEventFilter(&watcher);
    paintAll();
    QCOMPARE(brokenInvariant(), QString());
    QVERIFY(!m_window->windowTitle().contains(QLatin1String(SavedName)));
    QVERIFY(!m_window->fileSave());
    QVERIFY(!m_window->fileSaveAs());
    m_window->saveAction()->trigger();
    paintAll();
    QCOMPARE(brokenInvariant(), QString());
    QVERIFY(!m_window->windowTitle().contains(QLatin1String(SavedName)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_fileAnswers, QStringList());
}

// A document only opened and looked at is unmodified however often it is
// opened in one run, and saving it again gives the same bytes each time.
void TestWindowFlows::openingADocumentAgainKeepsItUnmodified_data()
{
    QTest::addColumn<QString>("made");
    QTest::newRow("sample document with variables") << "sample";
    QTest::newRow("constant moved away from its range's centre") << "moved constant";
}

void TestWindowFlows::openingADocumentAgainKeepsItUnmodified()
{
    QFETCH(QString, made);
    QString document = path(QStringLiteral("TwoPages.ryg"));
    if (made == "sample") {
        QVERIFY(QFile::copy(QStringLiteral(RY_TEST_SOURCE_DIR "/data/TwoPages.ryg"), document));
        start();
    } else {
        // The value of a, not the centre its range was made around, is stored.
        buildTwoPageDocument();
        m_window->filmStrip()->thumbnails()->setSelected(m_window->document()->pages().at(0));
        m_window->selectedPage()->constants()->constant(0)->adjustValue(QStringLiteral("5/2"));
        m_window->updateCurrentGraphic();
        saveAs();
        document = path(QLatin1String(SavedName));
        QVERIFY(m_window->fileClose());
    }
    QByteArray firstSaved;
    for (int round = 0; round < 4; ++round) {
        m_fileAnswers << document;
        m_window->fileOpen();
        paintAll();
        QCOMPARE(m_window->document()->pages().size(), 2);
        const QString broken = brokenInvariant();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("open %1: %2").arg(round + 1).arg(broken)));
        if (round % 2 == 0) {
            const QString resaved = path(QStringLiteral("resaved%1.ryg").arg(round));
            m_fileAnswers << resaved;
            QVERIFY(m_window->fileSaveAs());
            QFile file(resaved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            if (round == 0)
                firstSaved = bytes;
            QVERIFY2(
                bytes == firstSaved, qPrintable(QStringLiteral("open %1 saves other bytes").arg(round + 1)));
        }
        QVERIFY(m_window->fileClose());
        QCOMPARE(m_messages, QStringList());
    }
}

// Documents opened one after another and only looked at, each with the
// controller showing its constants: none is modified, Ctrl+W closes it
// without a question, and its file keeps every byte. Two of them hold
// family settings out of the controller's range (a fade that is not a
// number; a fade of 2 over 31 steps each way).
void TestWindowFlows::documentsOpenedOneAfterAnotherStayUnmodified_data()
{
    QTest::addColumn<QStringList>("documents");
    const QString nan = QStringLiteral("family-fade-nan.ryg");
    const QString wide = QStringLiteral("family-fade-2-steps-31.ryg");
    const QString sample = QStringLiteral("TwoPages.ryg");
    const QString made = QLatin1String(SavedName);
    QTest::newRow("fade NaN, then 31 steps") << QStringList { nan, wide };
    QTest::newRow("31 steps, then fade NaN") << QStringList { wide, nan };
    QTest::newRow("sample, 31 steps, sample, fade NaN") << QStringList { sample, wide, sample, nan };
    QTest::newRow("made by the program, then 31 steps, then it again") << QStringList { made, wide, made };
}

void TestWindowFlows::documentsOpenedOneAfterAnotherStayUnmodified()
{
    QFETCH(QStringList, documents);
    for (const char* name : { "family-fade-nan.ryg", "family-fade-2-steps-31.ryg", "TwoPages.ryg" })
        QVERIFY(QFile::copy(
            QStringLiteral(RY_TEST_SOURCE_DIR "/data/") + QLatin1String(name), path(QLatin1String(name))));
    start();
    if (documents.contains(QLatin1String(SavedName))) {
        // A family of a over 30 steps, graded, at speed 8, chosen in the
        // controller.
        typeEntries({ QStringLiteral("y=a*x^2+b") });
        m_window->expandController();
        paintAll();
        RyConstantController* controller = m_window->constantController();
        controller->constantRow(0)->ui.familyOfCurves->click();
        controller->rangeRow()->ui.range->setValue(RyConstantSet::MaximumSteps);
        controller->rangeRow()->ui.speed->setValue(RyConstantSet::MaximumSpeed);
        paintAll();
        QCOMPARE(m_window->selectedPage()->constants()->familyIndex(), 0);
        QCOMPARE(m_window->selectedPage()->constants()->steps(), RyConstantSet::MaximumSteps);
        saveAs();
        QVERIFY(m_window->fileClose());
        paintAll();
        QCOMPARE(brokenInvariant(), QString());
    }
    for (const QString& name : documents) {
        const QString document = path(name);
        const QByteArray bytes = fileBytes(document);
        QVERIFY(!bytes.isEmpty());
        m_fileAnswers << document;
        m_window->openAction()->trigger();
        paintAll();
        settle();
        QCOMPARE(m_window->currentFile(), document);
        if (name.startsWith(QLatin1String("family")))
            QVERIFY2(m_window->controllerExpanded(), qPrintable(name));
        const QString broken = brokenInvariant();
        QVERIFY2(broken.isEmpty(), qPrintable(name + QStringLiteral(": ") + broken));

        QTest::keyClick(m_window.get(), Qt::Key_W, Qt::ControlModifier);
        paintAll();
        QVERIFY2(m_messages.isEmpty(), qPrintable(name + QStringLiteral(": ") + m_messages.join(' ')));
        QVERIFY2(
            m_window->document()->pages().isEmpty(), qPrintable(name + QStringLiteral(" is not closed")));
        QVERIFY2(fileBytes(document) == bytes, qPrintable(name + QStringLiteral(" was written")));
        QCOMPARE(brokenInvariant(), QString());
    }
}

QString TestWindowFlows::runSteps(const QVector<FlowStep>& steps)
{
    for (const FlowStep& step : steps) {
        step.action();
        paintAll();
        if (const QString broken = brokenInvariant(); !broken.isEmpty())
            return step.what + QStringLiteral(": ") + broken;
    }
    return QString();
}

// A new page that is only clicked on, in each way that adds or moves
// nothing: it stays unmodified after every step, and Ctrl+W asks nothing.
void TestWindowFlows::clicksOnANewPageKeepItUnmodified()
{
    start();
    QVector<FlowStep> steps = {
        { "click", [&] { dragOnPage(QPointF(3, 4), QPointF(3, 4)); } },
        { "click on an axis", [&] { dragOnPage(QPointF(0, 4), QPointF(0, 4)); } },
        { "rubber band over nothing", [&] { dragOnPage(QPointF(2, 2), QPointF(6, 7)); } },
        { "right click, editor cancelled", [&] { rightClickOnPage(QPointF(3, 4)); } },
    };
    // The tools that work on a curve find none. The marked point tool puts
    // a free point wherever it is clicked, and a ruler dragged measures
    // between any two points.
    for (QAction* tool : { m_window->integralModeAction(), m_window->tangentModeAction(),
             m_window->tableModeAction(), m_window->arcLengthModeAction(), m_window->rulerModeAction() }) {
        steps.append({ tool->text(), [tool] { tool->trigger(); } });
        steps.append({ tool->text() + QStringLiteral(": click on nothing"),
            [&] { dragOnPage(QPointF(3, 4), QPointF(3, 4)); } });
        if (tool != m_window->rulerModeAction())
            steps.append({ tool->text() + QStringLiteral(": drag over nothing"),
                [&] { dragOnPage(QPointF(2, 2), QPointF(6, 7)); } });
    }
    steps += {
        { "select mode", [&] { m_window->selectModeAction()->trigger(); } },
        { "Delete with nothing selected", [&] { QTest::keyClick(m_window->document(), Qt::Key_Delete); } },
        { "Undo with nothing to undo", [&] { m_window->undoAction()->trigger(); } },
        { "Redo with nothing to redo", [&] { m_window->redoAction()->trigger(); } },
    };
    QCOMPARE(runSteps(steps), QString());
    QTest::keyClick(m_window.get(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(m_messages, QStringList());
    QVERIFY(m_window->document()->pages().isEmpty());
}

// A saved page with a curve, a tangent and an annotation, looked at in each
// way that changes nothing: selecting and deselecting, a press and release
// where the tangent is, a click on an axis, a menu left without a choice. It
// stays unmodified; an undo, a delete and a pan by the keys then change it.
void TestWindowFlows::lookingAtAPageKeepsItUnmodified()
{
    start();
    m_nextEdit = [](RyGraphWidget* page) {
        addEntries(*page, { QStringLiteral("y=0.25x^2") });
        // As a teacher may type it; a value written back drops the ".0".
        page->graphOptions().planeOptions.xAxisOptions.Max = QStringLiteral("10.0");
    };
    m_window->editGraphic();
    paintAll();
    m_window->tangentModeAction()->trigger();
    hoverOnPage(QPointF(2, 1));
    paintAll();
    dragOnPage(QPointF(2, 1), QPointF(2, 1));
    m_window->selectModeAction()->trigger();
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(QPointF(-2, 1));
    m_menuChoice.clear();
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->tangents().count(), 1);
    QCOMPARE(page->annotations()->count(), 1);
    saveAs();
    paintAll();
    QCOMPARE(brokenInvariant(), QString());

    QCOMPARE(runSteps({
                 { "click on the tangent", [&] { dragOnPage(QPointF(2, 1), QPointF(2, 1)); } },
                 { "press and release on the selected tangent",
                     [&] { dragOnPage(QPointF(2, 1), QPointF(2, 1)); } },
                 { "click on an empty spot", [&] { dragOnPage(QPointF(5, -3), QPointF(5, -3)); } },
                 { "click on an axis", [&] { dragOnPage(QPointF(0, -3), QPointF(0, -3)); } },
                 { "Select All", [&] { m_window->selectAllAction()->trigger(); } },
                 { "click on an empty spot after Select All",
                     [&] { dragOnPage(QPointF(5, -3), QPointF(5, -3)); } },
                 { "right click on the curve, menu left", [&] { rightClickOnPage(QPointF(3, 2.25)); } },
             }),
        QString());
    QCOMPARE(page->graphOptions().planeOptions.xAxisOptions.Max, QStringLiteral("10.0"));
    QVERIFY(!m_menus.isEmpty());
    QCOMPARE(page->tangents().count(), 1);

    QCOMPARE(runSteps({
                 { "Delete with the tangent selected",
                     [&] {
                         dragOnPage(QPointF(2, 1), QPointF(2, 1));
                         QTest::keyClick(m_window->document(), Qt::Key_Delete);
                         m_expectModified = true;
                     } },
                 { "save", [&] { saveAs(); } },
                 { "Undo",
                     [&] {
                         m_window->undoAction()->trigger();
                         m_expectModified = true;
                     } },
                 { "save", [&] { saveAs(); } },
                 { "arrow key moves the axes",
                     [&] {
                         QTest::keyClick(m_window->document(), Qt::Key_Right);
                         m_expectModified = true;
                     } },
             }),
        QString());
    QCOMPARE(page->tangents().count(), 1);
    QVERIFY(page->graphOptions().planeOptions.xAxisOptions.Max != QStringLiteral("10.0"));
}

// A page with one object of every kind: Edit > Select All takes them all,
// Delete leaves the page without any, and one Undo brings every one back.
void TestWindowFlows::selectAllThenDeleteEmptiesThePage()
{
    start();
    typeEntries({ QStringLiteral("y=x^2-4") });
    paintAll();
    const struct {
        QAction* tool;
        QPointF from;
        QPointF to;
    } made[] = {
        { m_window->integralModeAction(), QPointF(-1, -3), QPointF(1, -3) },
        { m_window->tangentModeAction(), QPointF(2, 0), QPointF(2, 0) },
        { m_window->pointsModeAction(), QPointF(-6, 6), QPointF(-6, 6) },
        { m_window->tableModeAction(), QPointF(-2, 0), QPointF(-2, 0) },
        { m_window->rulerModeAction(), QPointF(3, -6), QPointF(6, -6) },
        { m_window->arcLengthModeAction(), QPointF(3, 5), QPointF(3.5, 8.25) },
    };
    for (const auto& each : made) {
        each.tool->trigger();
        dragOnPage(each.from, each.to);
        paintAll();
    }
    m_window->selectModeAction()->trigger();
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(QPointF(2, 0));
    m_menuChoice = QStringLiteral("Add Blank Annotation");
    rightClickOnPage(QPointF(-3, 5));
    m_menuChoice.clear();
    paintAll();
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    for (const RyOverlayKind kind : AllOverlayKinds)
        QVERIFY2(page->overlayList(kind).count() == 1, qPrintable(QString::number(int(kind))));
    QCOMPARE(page->annotations()->count(), 2);
    QSet<const void*> objects;
    for (const RyOverlayKind kind : AllOverlayKinds)
        objects.insert(page->overlayList(kind).at(0));
    for (int i = 0; i < 2; ++i)
        objects.insert(page->annotations()->at(i));

    QVERIFY(m_window->editMenu()->actions().contains(m_window->selectAllAction()));
    QCOMPARE(runSteps({
                 { "Edit > Select All", [&] { m_window->selectAllAction()->trigger(); } },
                 { "Delete", [&] { QTest::keyClick(m_window->document(), Qt::Key_Delete); } },
             }),
        QString());
    for (const RyOverlayKind kind : AllOverlayKinds)
        QVERIFY2(page->overlayList(kind).count() == 0, qPrintable(QString::number(int(kind))));
    QCOMPARE(page->annotations()->count(), 0);

    // Each comes back at the end of its list.
    QCOMPARE(runSteps({ { "Edit > Undo", [&] { m_window->undoAction()->trigger(); } } }), QString());
    QSet<const void*> back;
    for (const RyOverlayKind kind : AllOverlayKinds)
        back.insert(page->overlayList(kind).at(0));
    for (int i = 0; i < page->annotations()->count(); ++i)
        back.insert(page->annotations()->at(i));
    QCOMPARE(back, objects);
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

namespace
{

// The debug lines and the warnings of the program's own categories
// ("default" for plain qDebug, "ry." for its categories) last recorded.
QStringList programLines()
{
    QStringList lines;
    for (const RyRecordedMessages::Message& message : RyRecordedMessages::messages())
        if (message.category.startsWith(QLatin1String("ry."))
            || (message.category == QLatin1String("default") && message.type == QtDebugMsg))
            lines.append(message.category + QLatin1String(": ") + message.text);
    return lines;
}

} // namespace

// A session of the usual commands writes nothing to the terminal: the
// program's debug lines are off unless switched on (QT_LOGGING_RULES).
void TestWindowFlows::windowWritesNoDebugLinesByDefault()
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QSKIP("the logging rules are set from outside");
    {
        const RyRecordedMessages recording;
        buildTwoPageDocument();
        m_window->expandController();
        saveAs();
        RyGraphicThumbnails* row = m_window->filmStrip()->thumbnails();
        row->setSelected(m_window->document()->pages().at(0));
        paintAll();
        m_window->selectedPage()->constants()->constant(0)->adjustValue(QStringLiteral("2"));
        m_window->updateCurrentGraphic();
        m_window->editUndo();
        m_window->newGraphic();
        row->deleteSelection();
        QVERIFY(m_window->fileSave());
        QVERIFY(m_window->fileClose());
        m_fileAnswers << path(QLatin1String(SavedName));
        m_window->fileOpen();
        m_fileAnswers << path(QLatin1String(SavedName));
        m_window->fileMerge();
        m_window->fileNew();
        paintAll();
    }
    QCOMPARE(programLines(), QStringList());

    // Switched on, the page change reports itself.
    QLoggingCategory::setFilterRules(QStringLiteral("ry.debug.debug=true"));
    {
        const RyRecordedMessages recording;
        m_window->newGraphic();
        m_window->filmStrip()->thumbnails()->setSelected(m_window->document()->pages().at(0));
    }
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(programLines().filter(QStringLiteral("RyMainWindow::changeSelection")).size() > 0,
        qPrintable(programLines().join(QLatin1Char('\n'))));
}

// A seeded random walk over the window's commands with the invariants
// checked after each step. RY_WALK_STEPS and RY_WALK_SEED choose a longer
// or another walk; RY_WALK_OWN_ENTRY leaves it to a run of its own (the
// test entry app_tst_windowflows_walk).
void TestWindowFlows::randomWalk()
{
    if (qEnvironmentVariableIsSet("RY_WALK_OWN_ENTRY"))
        QSKIP("the random walk runs as a test entry of its own, app_tst_windowflows_walk");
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
    const QString sample = path(QStringLiteral("TwoPages.ryg"));
    QVERIFY(QFile::copy(QStringLiteral(RY_TEST_SOURCE_DIR "/data/TwoPages.ryg"), sample));
    const auto bytesOf = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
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
        // Only an undo or redo that changed the page marks it: with nothing
        // to take, or taking a move that ended where it began, it does not.
        { "undo",
            [&] {
                if (pages() > 0) {
                    const QByteArray before = selectedPageRecord();
                    m_window->editUndo();
                    m_expectModified = m_expectModified || selectedPageRecord() != before;
                }
            } },
        { "redo",
            [&] {
                if (pages() > 0) {
                    const QByteArray before = selectedPageRecord();
                    m_window->editRedo();
                    m_expectModified = m_expectModified || selectedPageRecord() != before;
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
        // A click on a point already there only selects it.
        { "marked point",
            [&] {
                if (page2D()) {
                    const RyMarkedPointList& points = m_window->selectedPage()->markedPoints();
                    const int before = points.count();
                    m_window->pointsModeAction()->trigger();
                    dragOnPage(QPointF(3, 3), QPointF(3, 3));
                    m_window->selectModeAction()->trigger();
                    if (points.count() > before)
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
        // Ctrl+S: without pages there is nothing to save, and no file on
        // disk changes.
        { "Ctrl+S",
            [&] {
                const QByteArray before = bytesOf(saved);
                const bool titled = !m_window->currentFile().isEmpty();
                m_window->saveAction()->trigger();
                if (pages() == 0)
                    QCOMPARE(bytesOf(saved), before);
                else if (titled)
                    m_expectModified = false;
            } },
        // A document only opened is unmodified however often it is opened.
        { "open sample",
            [&] {
                m_fileAnswers << sample;
                m_window->fileOpen();
                m_expectModified = false;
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
        // The pointer comes to rest over the page, on a point some entry
        // passes through or anywhere.
        { "hover",
            [&] {
                static const QPointF onEntries[]
                    = { { 1, 1 }, { 0, 0 }, { 2, 4 }, { 3, 3 }, { 0, 3 }, { -1, 1 }, { 3, 0 }, { 0, 9 } };
                QWidget* document = m_window->document();
                if (random.bounded(4) != 0 && m_window->selectedPage())
                    hoverOnPage(onEntries[random.bounded(int(std::size(onEntries)))]);
                else
                    hoverAt(QPoint(int(random.bounded(std::max(1, document->width()))),
                        int(random.bounded(std::max(1, document->height())))));
            } },
        // Ctrl+E with the pointer resting on something the tip names.
        { "retype under the tip",
            [&] {
                if (m_window->selectedPage()) {
                    hoverOnPage(QPointF(1, 1));
                    typeEntries({ entries.at(int(random.bounded(entries.size()))) }, true);
                }
            } },
        { "constant",
            [&] {
                RyGraphWidget* page = m_window->selectedPage();
                const char* const names[] = { "a", "b", "c", "d", "m", "k" };
                const char* const values[] = { "-2", "0.5", "3" };
                RyConstant* constant
                    = page ? page->constants()->constant(QLatin1String(names[random.bounded(6)])) : nullptr;
                if (!constant)
                    return;
                constant->adjustValue(QLatin1String(values[random.bounded(3)]));
                m_window->updateCurrentGraphic();
                m_expectModified = m_expectModified || m_window->document()->isModified();
            } },
        { "save, open, save",
            [&] {
                if (pages() > 0) {
                    saveOpenSaveKeepsTheBytes();
                    savedOnce = true;
                }
            } },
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
        // The first paint of every page, before the window paints anything.
        QString broken = firstPaintMismatch();
        // What the screen shows before anything is asked to paint.
        settle();
        if (broken.isEmpty())
            broken = brokenFilmStrip();
        if (broken.isEmpty()) {
            paintAll();
            broken = brokenInvariant();
        }
        RY_VERIFY2(broken.isEmpty(),
            QStringLiteral("step %1 (%2) of seed %3: %4; last steps: %5")
                .arg(i)
                .arg(QLatin1String(command.name))
                .arg(seed)
                .arg(broken)
                .arg(trail.mid(std::max(0, int(trail.size()) - 8)).join(", ")));
    }
    qInfo("random walk: %d steps of seed %u in %lld ms", steps, seed, qint64(clock.elapsed()));
}

void TestWindowFlows::hoverAt(QPoint position)
{
    QWidget* document = m_window->document();
    QMouseEvent move(QEvent::MouseMove, position, document->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(document, &move);
}

void TestWindowFlows::pointerTo(QWidget* widget, QPoint position)
{
    QTest::mouseMove(m_window->windowHandle(), widget->mapTo(m_window.get(), position));
}

namespace
{

QString tipText(const RyAnnotation& tip)
{
    return QTextDocumentFragment::fromHtml(tip.substituted(tip.Html)).toPlainText().simplified();
}

} // namespace

QString TestWindowFlows::staleTip()
{
    RyGraphWidget* page = m_window->selectedPage();
    if (!page || !page->tip().Shown || !page->tip().Visible)
        return QString();
    const RyAnnotation& shown = page->tip();
    const RyAllFormatPoint last = page->controller()->currentPoint();
    const RyAllFormatPoint now(
        last.globalPosition, last.pixelPosition, page->plane().L(QPointF(last.pixelPosition)));
    RyAnnotation fresh(&page->annotationOptions());
    const bool found
        = page->in3DMode() ? page->CheckGraphTip3D(fresh, now) : page->CheckGraphTipRyD(fresh, now);
    if (!found)
        return QStringLiteral("the tip shows \"%1\" where nothing is").arg(tipText(shown));
    if (fresh.ObjectType != shown.ObjectType || fresh.FunctionIndex != shown.FunctionIndex
        || tipText(fresh) != tipText(shown) || fresh.AnchorPoint != shown.AnchorPoint)
        return QStringLiteral("the tip shows \"%1\" (kind %2) where \"%3\" (kind %4) is")
            .arg(tipText(shown))
            .arg(shown.ObjectType)
            .arg(tipText(fresh))
            .arg(fresh.ObjectType);
    return QString();
}

// A tip that was shown before an edit of the page shows what lies under the
// pointer after it, with the values of now, or nothing.
void TestWindowFlows::tipsFollowTheEdits_data()
{
    QTest::addColumn<QString>("step");
    // Whether something lies under the pointer after the step.
    QTest::addColumn<bool>("tipAfter");
    QTest::newRow("entry replaced by one elsewhere") << "replace elsewhere" << false;
    QTest::newRow("entry replaced by one through the pointer") << "replace through" << true;
    QTest::newRow("entry turned into a surface under the pointer") << "surface" << true;
    QTest::newRow("undo of the replacement") << "undo" << true;
    QTest::newRow("constant of a tangent changed") << "tangent constant" << true;
}

void TestWindowFlows::tipsFollowTheEdits()
{
    QFETCH(QString, step);
    QFETCH(bool, tipAfter);
    start();
    if (step == "tangent constant") {
        // The tangent of y = x^2 + m x at x = 2 is y = (4 + m) x - 4 for
        // every m: it passes through (0, -4) whatever m is.
        typeEntries({ QStringLiteral("y=x^2+m*x") });
        paintAll();
        m_window->selectedPage()
            ->constants()
            ->constant(QStringLiteral("m"))
            ->adjustValue(QStringLiteral("1"));
        m_window->updateCurrentGraphic();
        m_window->tangentModeAction()->trigger();
        dragOnPage(QPointF(2, 6), QPointF(2, 6));
        m_window->selectModeAction()->trigger();
        QCOMPARE(m_window->selectedPage()->tangents().count(), 1);
        paintAll();
        hoverOnPage(QPointF(0, -4));
    } else {
        typeEntries({ QStringLiteral("y=x^2") });
        paintAll();
        hoverOnPage(QPointF(1, 1));
    }
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    QVERIFY(page->tip().Visible);
    const QString before = tipText(page->tip());
    QCOMPARE(staleTip(), QString());

    if (step == "replace elsewhere")
        typeEntries({ QStringLiteral("y=x+5") }, true);
    else if (step == "replace through" || step == "undo")
        typeEntries({ QStringLiteral("y=3x-2") }, true);
    else if (step == "surface")
        typeEntries({ QStringLiteral("z=x*y") }, true);
    else {
        page->constants()->constant(QStringLiteral("m"))->adjustValue(QStringLiteral("3"));
        m_window->updateCurrentGraphic();
    }
    paintAll();
    if (step == "undo") {
        QVERIFY(tipText(page->tip()).contains(QLatin1String("3x")));
        m_window->editUndo();
        paintAll();
    }
    m_window->document()->grab().save(ryTestOutputPath(QStringLiteral("flow_tip_after_%1.png").arg(step)));
    QCOMPARE(staleTip(), QString());
    QCOMPARE(page->tip().Visible, tipAfter);
    if (tipAfter)
        QVERIFY2(tipText(page->tip()) != before || step == "undo", qPrintable(before));
}

// A tip goes when the pointer leaves the page or the window, and when the
// page it belongs to is no longer shown; the page shows none until the
// pointer moves over it again.
void TestWindowFlows::tipsLeaveWithThePointer_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("pointer moved to the menu bar") << "menu bar";
    QTest::newRow("pointer left the window") << "window";
    QTest::newRow("another page added while the pointer rests") << "page";
    QTest::newRow("another page selected while the pointer rests") << "switch";
    QTest::newRow("a dialog opened while the pointer rests") << "dialog";
    QTest::newRow("undo from the Edit menu") << "undo";
    QTest::newRow("redo from the Edit menu") << "redo";
}

void TestWindowFlows::tipsLeaveWithThePointer()
{
    QFETCH(QString, step);
    start();
    typeEntries({ QStringLiteral("y=x^2") });
    if (step == "undo" || step == "redo")
        typeEntries({ QStringLiteral("y=x^2"), QStringLiteral("y=-x") }, true);
    if (step == "redo")
        m_window->editUndo();
    RyGraphWidget* page = m_window->selectedPage();
    RyGraphicThumbnails* strip = m_window->filmStrip()->thumbnails();
    if (step == "switch") {
        m_window->addGraphicAction()->trigger();
        m_expectModified = m_expectModified || m_window->document()->isModified();
        strip->setSelected(page);
    }
    paintAll();
    QWidget* document = m_window->document();
    QWidget* menuBar = m_window->menuWidget();
    // In from the menu bar, to rest on the parabola.
    pointerTo(menuBar, QPoint(20, menuBar->height() / 2));
    pointerTo(document, documentPosition(QPointF(1, 1)));
    paintAll();
    QVERIFY(page->tip().Shown && page->tip().Visible);
    const QImage withTip = document->grab().toImage();

    if (step == "menu bar") {
        pointerTo(menuBar, QPoint(20, menuBar->height() / 2));
    } else if (step == "window") {
        // As the window system says it.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window->windowHandle(), &leave);
    } else if (step == "page") {
        m_window->addGraphicAction()->trigger();
        QVERIFY(m_window->selectedPage() != page);
        m_expectModified = m_expectModified || m_window->document()->isModified();
    } else if (step == "switch") {
        strip->setSelected(m_window->document()->pages().at(1));
        QVERIFY(m_window->selectedPage() != page);
    } else if (step == "dialog") {
        QString title;
        QTimer closer;
        closer.setInterval(0);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                title = dialog->windowTitle();
                dialog->close();
                closer.stop();
            }
        });
        closer.start();
        m_window->aboutAction()->trigger();
        QVERIFY(!title.isEmpty());
    } else {
        pointerTo(menuBar, QPoint(20, menuBar->height() / 2));
        (step == "undo" ? m_window->undoAction() : m_window->redoAction())->trigger();
        QCOMPARE(page->functions().size(), step == "undo" ? 1 : 2);
    }
    paintAll();
    document->grab().save(
        ryTestOutputPath(QStringLiteral("flow_tip_gone_%1.png").arg(step.replace(' ', '_'))));
    QVERIFY(!page->tip().Shown && !page->tip().Visible);
    if (m_window->selectedPage() == page)
        QVERIFY(document->grab().toImage() != withTip);

    // Back on the page, still without a tip until the pointer moves there.
    strip->setSelected(page);
    paintAll();
    QVERIFY(!page->tip().Shown && !page->tip().Visible);
    QCOMPARE(brokenInvariant(), QString());
    pointerTo(document, documentPosition(QPointF(-2, -6)));
    QVERIFY(!page->tip().Visible);
    pointerTo(document, documentPosition(QPointF(1, 1)));
    QVERIFY(page->tip().Shown && page->tip().Visible);
}

Q_DECLARE_METATYPE(RyOverlayKind)

// "Edit Properties..." from the hover tip edits the overlay the tip names,
// also where it lies over (or under) an overlay of another kind.
void TestWindowFlows::editPropertiesEditsTheOverlayTheTipNames_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("tipKind");
    QTest::addColumn<RyOverlayKind>("edited");
    QTest::newRow("integral") << QPointF(5, 7.5) << 18 << RyOverlayKind::Integral;
    QTest::newRow("arc length over the integral") << QPointF(-4, 6) << 34 << RyOverlayKind::ArcLength;
    QTest::newRow("ruler over the integral") << QPointF(4, 3) << 33 << RyOverlayKind::Ruler;
    QTest::newRow("marked point over the integral") << QPointF(-4, 2) << 26 << RyOverlayKind::MarkedPoint;
    QTest::newRow("tangent") << QPointF(6, -1) << 17 << RyOverlayKind::Tangent;
}

void TestWindowFlows::editPropertiesEditsTheOverlayTheTipNames()
{
    QFETCH(QPointF, at);
    QFETCH(int, tipKind);
    QFETCH(RyOverlayKind, edited);
    start();
    typeEntries({ QStringLiteral("y=9"), QStringLiteral("y=6"), QStringLiteral("y=0.25x^2-9") });
    paintAll();
    // The integral under y = 9 from -8 to 8 covers the arc length of y = 6,
    // the ruler and the marked point; the tangent of the parabola at x = 4,
    // y = 2x - 13, passes outside it.
    RyGraphWidget* page = m_window->selectedPage();
    auto* integral = new RyIntegralFunction;
    integral->functionIndex = 0;
    integral->fromText = QStringLiteral("-8");
    integral->toText = QStringLiteral("8");
    page->AddIntegral(integral);
    auto* arc = new RyArcLength;
    arc->functionIndex = 1;
    arc->startText = QStringLiteral("-6");
    arc->stopText = QStringLiteral("-2");
    page->AddArcLength(arc);
    auto* ruler = new RyGraphRuler;
    ruler->startXText = QStringLiteral("2");
    ruler->startYText = QStringLiteral("3");
    ruler->finishXText = QStringLiteral("6");
    ruler->finishYText = QStringLiteral("3");
    page->AddRuler(ruler);
    auto* point = new RyMarkedPoint;
    point->xText = QStringLiteral("-4");
    point->yText = QStringLiteral("2");
    page->AddMarkedPoint(point);
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 2;
    tangent->xText = QStringLiteral("4");
    page->AddDerivative(tangent);
    page->SetAllChange();
    page->updateAll();
    paintAll();

    QList<RyOverlayKind> opened;
    RyPageEditors& editors = m_window->pageEditors();
    const RyPageEditors before = editors;
    for (const RyOverlayKind kind : AllOverlayKinds)
        editors.overlayEditor(kind) = [&opened](RyOverlayKind kind, RyGraphWidget*, RyGraphOverlay*) {
            opened.append(kind);
            return false;
        };
    bool functionsEdited = false;
    m_nextEdit = [&functionsEdited](RyGraphWidget*) { functionsEdited = true; };

    hoverOnPage(at);
    paintAll();
    m_window->document()->grab().save(
        ryTestOutputPath(QStringLiteral("flow_edit_from_tip_%1.png").arg(QTest::currentDataTag())));
    const int shownKind = page->tip().Visible ? page->tip().ObjectType : 0;
    m_menuChoice = QStringLiteral("Edit Properties...");
    rightClickOnPage(at);
    m_nextEdit = nullptr;
    editors = before;

    QCOMPARE(shownKind, tipKind);
    QVERIFY2(m_menus.contains(m_menuChoice), qPrintable(m_menus.join(", ")));
    QVERIFY(!functionsEdited);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(int(opened.first()), int(edited));
}

// A student checks the tips against values worked out by hand: an integral
// dragged out and given its bounds in its properties shows its value and
// area to their places at every window size; an integrand without bound and
// a curve length that does not exist show "Undefined"; a curve length on an
// entry changed to a polar one is no longer drawn or measured.
void TestWindowFlows::studentChecksIntegralAndCurveLengthTips()
{
    start();
    typeEntries({ QStringLiteral("y=x^3-3x") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    m_window->integralModeAction()->trigger();
    dragOnPage(QPointF(-2, 1), QPointF(2, 1));
    QCOMPARE(page->integrals().count(), 1);
    m_window->selectModeAction()->trigger();
    paintAll();

    // The properties dialog writes the bounds -2 and 2 into the page's
    // current integral.
    editIntegralBounds(QPointF(-1, 1), QStringLiteral("-2"), QStringLiteral("2"));
    paintAll();
    const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
    QCOMPARE(integral->fromText, QStringLiteral("-2"));

    // The integral of x^3 - 3x over -2..2 is 0; the region's area, split at
    // 0 and the roots +-sqrt(3), is 5.
    for (const QSize size : { QSize(1000, 760), QSize(1250, 990) }) {
        m_window->resize(size);
        paintAll();
        hoverOnPage(QPointF(-1, 1));
        paintAll();
        QVERIFY(page->tip().Visible);
        const QString text = tipText(page->tip());
        QVERIFY2(text.endsWith(QLatin1String("= 0 Area = 5")), qPrintable(text));
        QCOMPARE(staleTip(), QString());
    }

    // An integrand without bound on the interval has no integral.
    typeEntries({ QStringLiteral("y=1/x") }, true);
    paintAll();
    hoverOnPage(QPointF(1, 0.5));
    paintAll();
    QVERIFY(page->tip().Visible);
    QVERIFY2(tipText(page->tip()).endsWith(QLatin1String("= Undefined")), qPrintable(tipText(page->tip())));
    m_window->document()->grab().save(ryTestOutputPath(QStringLiteral("flow_undefined_integral.png")));

    // A curve length of ln x from 1 to 0, where ln has no value.
    page->DeleteIntegral(0);
    typeEntries({ QStringLiteral("y=ln(x)") }, true);
    paintAll();
    m_window->arcLengthModeAction()->trigger();
    // From the x intercept (1, 0) to the pointer near the asymptote, whose
    // x snaps to fifths of the step: 0.
    dragOnPage(QPointF(1, 0), QPointF(0.08, std::log(0.08)));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->arcLengths().count(), 1);
    const auto* arc = static_cast<const RyArcLength*>(page->arcLengths().at(0));
    QCOMPARE(arc->startText, QStringLiteral("1"));
    QCOMPARE(arc->stopText, QStringLiteral("0"));
    hoverOnPage(QPointF(0.5, std::log(0.5)));
    paintAll();
    QVERIFY(page->tip().Visible);
    QVERIFY2(tipText(page->tip()).endsWith(QLatin1String("= Undefined")), qPrintable(tipText(page->tip())));
    m_window->document()->grab().save(ryTestOutputPath(QStringLiteral("flow_undefined_curve_length.png")));
    // Drawn where the curve is: no point of the section off the page.
    for (const QPointF& point : arc->polyline)
        QVERIFY(std::isnan(point.x()) || page->plane().rect.adjusted(-1, -1, 1, 1).contains(point.toPoint()));

    // The entry changed to a polar curve: the curve length measures nothing.
    typeEntries({ QStringLiteral("r=2") }, true);
    paintAll();
    QVERIFY(arc->polyline.isEmpty());
    QCOMPARE(page->arcLengths().GetLength(0, page->constants()), QStringLiteral("Undefined"));
    QCOMPARE(brokenInvariant(), QString());
}

// The tip of an integral from a bound near which the curve oscillates faster
// than its samples resolve shows its value and its area (the humps of |f|
// added up, none cancelling), each right to every place shown, at two
// window sizes: ∫ sin(1/x²)/x over 0.001..1 is (Si(10⁶) - Si(1))/2, the
// area half of ∫ |sin u|/u over 1..10⁶ (mpmath).
void TestWindowFlows::areaOfAnOscillationTheSamplesAlias()
{
    start();
    m_window->selectedPage()->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    typeEntries({ QStringLiteral("y=sin(1/x^2)/x") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    m_window->integralModeAction()->trigger();
    dragOnPage(QPointF(0.2, 1), QPointF(0.8, 1));
    QCOMPARE(page->integrals().count(), 1);
    m_window->selectModeAction()->trigger();
    paintAll();
    editIntegralBounds(QPointF(0.5, -0.5), QStringLiteral("0.001"), QStringLiteral("1"));
    paintAll();
    for (const QSize size : { QSize(1000, 760), QSize(1250, 990) }) {
        m_window->resize(size);
        paintAll();
        hoverOnPage(QPointF(0.5, -0.5));
        paintAll();
        QVERIFY(page->tip().Visible);
        const QString text = tipText(page->tip());
        QVERIFY2(text.endsWith(QStringLiteral("= %1 Area = %2")
                                   .arg(RyC(0.31235615983796803326, -1), RyC(4.4810340454076169622, 4))),
            qPrintable(text));
    }
    m_window->document()->grab().save(ryTestOutputPath(QStringLiteral("flow_aliased_area.png")));
}

// A student checks the lower and upper sums of y = cos x in radians from 0
// to 3pi/2 against values worked out strip by strip: at both window sizes
// the strips' samples fall on pi/2 and 3pi/2, or beside them, and the sums
// keep their values, with every strip drawn on the page.
RyGraphWidget* TestWindowFlows::pageInRadians(
    const QString& entry, const std::function<void(RyOptionPlane5&)>& scales)
{
    m_nextEdit = [&entry, &scales](RyGraphWidget* page) {
        page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        if (scales)
            scales(page->graphOptions().planeOptions);
        addEntries(*page, { entry });
    };
    m_window->editGraphic();
    m_nextEdit = nullptr;
    m_expectModified = true;
    paintAll();
    return m_window->selectedPage();
}

RyGraphWidget* TestWindowFlows::pageWithIntegral(
    const QString& entry, QPointF from, QPointF to, const std::function<void(RyOptionPlane5&)>& scales)
{
    RyGraphWidget* page = pageInRadians(entry, scales);
    m_window->integralModeAction()->trigger();
    dragOnPage(from, to);
    m_window->selectModeAction()->trigger();
    paintAll();
    return page;
}

void TestWindowFlows::editFirstIntegral(
    QPointF at, const QString& from, const QString& to, int method, const char* strips)
{
    const auto previous = std::exchange(m_window->pageEditors().overlayEditor(RyOverlayKind::Integral),
        [&](RyOverlayKind kind, RyGraphWidget* edited, RyGraphOverlay*) {
            auto* integral
                = static_cast<RyIntegralFunction*>(edited->integrals().at(edited->currentOverlay(kind)));
            integral->fromText = from;
            integral->toText = to;
            integral->renderType = method;
            integral->divisions = QLatin1String(strips);
            return true;
        });
    m_menuChoice = QStringLiteral("Edit Properties...");
    rightClickOnPage(at);
    m_window->pageEditors().overlayEditor(RyOverlayKind::Integral) = previous;
    paintAll();
}

QString TestWindowFlows::tipOverPageAt(QSize size, QPointF at)
{
    m_window->resize(size);
    paintAll();
    hoverOnPage(at);
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    const QString where = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
    return page->tip().Visible ? tipText(page->tip()) + where : QStringLiteral("no tip") + where;
}

void TestWindowFlows::lowerAndUpperSumsWithSamplesOnRoots()
{
    start();
    RyGraphWidget* page = pageWithIntegral(QStringLiteral("y=cos(x)"), QPointF(1, 0.5), QPointF(4, 0.5));
    QCOMPARE(page->integrals().count(), 1);

    // Exact values computed apart from each strip's extreme: the sum and
    // the strips' sizes.
    const struct {
        int method;
        const char* strips;
        double sum, area;
    } sums[] = {
        { RyIntegralFunction::Minimum, "50", -1.1406313394730500861, 3.0468771456350121599 },
        { RyIntegralFunction::Maximum, "7", 0.030973864649351347579, 2.6676799181979357150 },
    };
    for (const auto& sum : sums) {
        editFirstIntegral(
            QPointF(M_PI, -0.5), QStringLiteral("0"), QStringLiteral("3pi/2"), sum.method, sum.strips);
        const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
        QCOMPARE(integral->divisions, QLatin1String(sum.strips));
        const QString expected = QStringLiteral("Sum = %1 Area = %2").arg(RyC(sum.sum, -1), RyC(sum.area, 4));
        for (const QSize size : { QSize(1024, 768), QSize(1100, 820) }) {
            const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
            QVERIFY(tipOverPageAt(size, QPointF(M_PI, -0.5)).endsWith(expected + at));
            QCOMPARE(staleTip(), QString());
            // Every strip reaches from the axis to its extreme, within the
            // plot: none to the undefined number.
            QCOMPARE(integral->shadePolygons.size(), QString::fromLatin1(sum.strips).toInt());
            const QRectF plot = QRectF(page->plane().rect).adjusted(-1, -1, 1, 1);
            for (const QVector<QPointF>& strip : integral->shadePolygons)
                for (const QPointF& corner : strip)
                    QVERIFY2(plot.contains(corner), qPrintable(at));
        }
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("flow_sums_of_cos_%1.png").arg(QLatin1String(sum.strips))));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher annotates a midpoint sum of 8 strips of y = 4 - x^2 over 0..2
// (5.34375), then adds the exact integral over the same bounds (16/3) and
// turns it about the x axis: the annotation keeps showing the sum's value,
// in 3D at two window sizes, back in 2D after an undo, after the sum is
// deleted and restored behind the solid's integral, and after the document
// is saved and opened again.
void TestWindowFlows::annotationOfASumBesideASolid()
{
    start();
    typeEntries({ QStringLiteral("y=4-x^2") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    // The properties dialog puts the integral the tip names over 0..2,
    // with the method and strips given.
    const auto addIntegral = [&](int method, const QString& strips) {
        m_window->integralModeAction()->trigger();
        dragOnPage(QPointF(0, 8), QPointF(2, 8));
        m_window->selectModeAction()->trigger();
        paintAll();
        const auto previous = std::exchange(m_window->pageEditors().overlayEditor(RyOverlayKind::Integral),
            [&](RyOverlayKind kind, RyGraphWidget* edited, RyGraphOverlay*) {
                auto* integral
                    = static_cast<RyIntegralFunction*>(edited->integrals().at(edited->currentOverlay(kind)));
                integral->fromText = QStringLiteral("0");
                integral->toText = QStringLiteral("2");
                integral->renderType = method;
                integral->divisions = strips;
                return true;
            });
        m_menuChoice = QStringLiteral("Edit Properties...");
        rightClickOnPage(QPointF(1, 1));
        m_window->pageEditors().overlayEditor(RyOverlayKind::Integral) = previous;
        paintAll();
    };
    const auto annotationText = [this] {
        const RyAnnotationList* list = m_window->selectedPage()->annotations();
        return list->count() == 1 ? tipText(*list->at(0))
                                  : QStringLiteral("%1 annotations").arg(list->count());
    };
    const QString sum = ryLocalised("Sum = 5.34");

    addIntegral(RyIntegralFunction::Midpoint, QStringLiteral("8"));
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(QPointF(1, 1));
    paintAll();
    QCOMPARE(annotationText(), sum);

    addIntegral(RyIntegralFunction::Exact, QString());
    QCOMPARE(page->integrals().count(), 2);
    QCOMPARE(page->integrals().Getintegral(1, page->constants(), 2), ryLocalised("5.33"));
    m_menuChoice = QStringLiteral("Rotate Around x Axis");
    rightClickOnPage(QPointF(1, 1));
    paintAll();
    QVERIFY(page->in3DMode());
    for (const QSize size : { QSize(1000, 760), QSize(1250, 990) }) {
        m_window->resize(size);
        paintAll();
        QCOMPARE(annotationText(), sum);
    }
    m_window->document()->grab().save(ryTestOutputPath(QStringLiteral("flow_sum_annotation_in_3d.png")));
    m_expectModified = true;
    QCOMPARE(brokenInvariant(), QString());

    m_window->editUndo();
    paintAll();
    QVERIFY(!page->in3DMode());
    QCOMPARE(annotationText(), sum);
    m_window->editRedo();
    paintAll();
    QVERIFY(page->in3DMode());
    QCOMPARE(annotationText(), sum);

    // Everything selected and deleted, then the deletion undone: the sum
    // comes back after the solid's integral.
    const RyGraphOverlay* sumIntegral = page->integrals().at(0);
    m_window->selectAllAction()->trigger();
    QTest::keyClick(m_window->document(), Qt::Key_Delete);
    paintAll();
    QCOMPARE(page->integrals().count(), 0);
    m_window->editUndo();
    paintAll();
    QCOMPARE(page->integrals().count(), 2);
    QCOMPARE(page->integrals().activeHalf().indexOf(const_cast<RyGraphOverlay*>(sumIntegral)), 1);
    QCOMPARE(annotationText(), sum);
    QCOMPARE(brokenInvariant(), QString());

    saveOpenSaveKeepsTheBytes();
    m_expectModified = false;
    page = m_window->selectedPage();
    QVERIFY(page->in3DMode());
    QCOMPARE(annotationText(), sum);
    QCOMPARE(brokenInvariant(), QString());
}

// A student takes the lower sums of y = 1/(x - pi/2) in radians from 0 to
// pi, and of y = ln x - 20x from 0 to 1: each strip beside the pole falls
// without bound, so the sums have no value, whatever the window's size and
// however near the pole the strips' samples fall.
void TestWindowFlows::lowerSumsAcrossAPole()
{
    start();
    // The integral is dragged out and edited where the curve lies below
    // the axis; the tip is read over a strip of the sum, which without a
    // value reaches up from the axis.
    const struct {
        const char* entry;
        const char *from, *to, *strips;
        QPointF click, hover;
    } sums[] = {
        { "y=1/(x-pi/2)", "0", "pi", "50", QPointF(M_PI / 4, -0.5), QPointF(M_PI / 4, -0.5) },
        { "y=ln(x)-20x", "0", "1", "1", QPointF(0.5, -0.5), QPointF(0.5, 0.5) },
    };
    for (const auto& sum : sums) {
        if (&sum != sums)
            m_window->newGraphic();
        RyGraphWidget* page = pageWithIntegral(
            QLatin1String(sum.entry), sum.click - QPointF(0.2, 0), sum.click + QPointF(0.2, 0));
        QCOMPARE(page->integrals().count(), 1);
        editFirstIntegral(sum.click, QLatin1String(sum.from), QLatin1String(sum.to),
            RyIntegralFunction::Minimum, sum.strips);
        QCOMPARE(static_cast<const RyIntegralFunction*>(page->integrals().at(0))->renderType,
            int(RyIntegralFunction::Minimum));
        for (const QSize size : { QSize(1024, 768), QSize(1100, 820) }) {
            const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
            const QString tip = tipOverPageAt(size, sum.hover);
            QVERIFY2(tip.endsWith(QStringLiteral("= Undefined") + at), qPrintable(tip));
            QCOMPARE(staleTip(), QString());
        }
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A student integrates (x^2 + 1)/(x - 1) from 0 to 1, up to its pole: the
// tip says there is no value, and the region is drawn where it is, below
// the axis, down along the asymptote; nothing of it above the axis.
void TestWindowFlows::integralUpToAnAsymptote()
{
    start();
    // The page zoomed to -3 <= x <= 3 and -10 <= y <= 10 on the Scales page.
    RyGraphWidget* page = pageWithIntegral(
        QStringLiteral("y=(x^2+1)/(x-1)"), QPointF(0.2, -1), QPointF(0.6, -1), [](RyOptionPlane5& plane) {
            plane.xAxisOptions.Min = QStringLiteral("-3");
            plane.xAxisOptions.Max = QStringLiteral("3");
            plane.yAxisOptions.Min = QStringLiteral("-10");
            plane.yAxisOptions.Max = QStringLiteral("10");
        });
    QCOMPARE(page->integrals().count(), 1);
    editFirstIntegral(
        QPointF(0.4, -0.5), QStringLiteral("0"), QStringLiteral("1"), RyIntegralFunction::Exact, "10");
    const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
    QCOMPARE(integral->toText, QStringLiteral("1"));
    for (const QSize size : { QSize(720, 560), QSize(1000, 760) }) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        const QString tip = tipOverPageAt(size, QPointF(0.5, -0.5));
        QVERIFY2(tip.endsWith(QStringLiteral("= Undefined") + at), qPrintable(tip));
        const QImage picture = m_window->document()->grab().toImage();
        picture.save(ryTestOutputPath(
            QStringLiteral("flow_integral_to_asymptote_%1x%2.png").arg(size.width()).arg(size.height())));
        const double axis = page->plane().S(RyPoint(0, 0)).y;
        for (const QVector<QPointF>& polygon : integral->shadePolygons)
            for (const QPointF& p : polygon)
                QVERIFY2(p.y() >= axis - 0.5,
                    qPrintable(QStringLiteral("(%1, %2) above the axis at %3").arg(p.x()).arg(p.y()).arg(axis)
                        + at));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// In 3D, "Edit Properties..." from the tip of a solid of revolution edits
// the integral it was turned from.
void TestWindowFlows::editPropertiesFromASolidEditsItsIntegral()
{
    start();
    typeEntries({ QStringLiteral("y=x^2") });
    paintAll();
    m_window->integralModeAction()->trigger();
    dragOnPage(QPointF(1, 8), QPointF(2, 8));
    m_window->selectModeAction()->trigger();
    paintAll();
    m_menuChoice = QStringLiteral("Rotate Around x Axis");
    rightClickOnPage(QPointF(1.5, 1));
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    QVERIFY(page->in3DMode());

    // A pixel of the solid: of a coarse grid over the page, the one nearest
    // the middle of the solid's axis on the screen whose tip names it (each
    // tip is a search of the picture, so the search starts where the solid
    // is).
    QWidget* document = m_window->document();
    const RyPoint3D middle = page->space().S(RyPoint3D(1.5, 0, 0));
    const QPointF centre = QPointF(middle.x, middle.y) * m_window->document()->zoom();
    QVector<QPoint> grid;
    for (int y = 5; y < document->height(); y += 8) {
        for (int x = 5; x < document->width(); x += 8)
            grid << QPoint(x, y);
    }
    const auto distance = [centre](QPoint p) { return QLineF(centre, p).length(); };
    std::stable_sort(
        grid.begin(), grid.end(), [&distance](QPoint a, QPoint b) { return distance(a) < distance(b); });
    QPoint solid(-1, -1);
    for (const QPoint p : qAsConst(grid)) {
        const RyAllFormatPoint pointer = page->controller()->pointerAt(p, p, page);
        RyAnnotation tip(&page->annotationOptions());
        if (page->CheckGraphTip3D(tip, pointer) && tip.ObjectType == 38) {
            solid = p;
            break;
        }
    }
    QVERIFY(solid.x() >= 0);

    QList<RyOverlayKind> opened;
    RyPageEditors& editors = m_window->pageEditors();
    const RyPageEditors before = editors;
    for (const RyOverlayKind kind : AllOverlayKinds)
        editors.overlayEditor(kind) = [&opened](RyOverlayKind kind, RyGraphWidget*, RyGraphOverlay*) {
            opened.append(kind);
            return false;
        };
    hoverAt(solid);
    paintAll();
    QCOMPARE(page->tip().ObjectType, 38);
    m_menus.clear();
    m_menuChoice = QStringLiteral("Edit Properties...");
    QTest::mousePress(document, Qt::RightButton, Qt::NoModifier, solid);
    QTest::mouseRelease(document, Qt::RightButton, Qt::NoModifier, solid);
    editors = before;
    QVERIFY2(m_menus.contains(m_menuChoice), qPrintable(m_menus.join(", ")));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(int(opened.first()), int(RyOverlayKind::Integral));
}

// A hover tip near any edge of the page, with the film strip and the
// expanded controller beside it, lies wholly inside the page.
// A straight line has no inflection: the tip where the pointer rests on it
// names the line, and the tangent tool puts its tangent where the pointer
// is, the line itself, with the line's own texts.
void TestWindowFlows::tangentToolOnAStraightLine()
{
    start();
    typeEntries({ QStringLiteral("y=3-x; 1<=x<=3") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    hoverOnPage(QPointF(2, 1));
    paintAll();
    QVERIFY(page->tip().Visible);
    QCOMPARE(page->tip().ObjectType, int(POI_ON_FUNCTION));
    QVERIFY2(!tipText(page->tip()).contains(QLatin1String("Inflection")), qPrintable(tipText(page->tip())));

    const RyTangentLine* tangent = placeTangent(QPointF(2, 1));
    QVERIFY(tangent);
    // Where the pointer pressed, to within a pixel.
    const RyPoint pressed
        = page->plane().L(QPointF(documentPosition(QPointF(2, 1))) / m_window->document()->zoom());
    const double pixelWidth = std::abs(page->plane().L(QPointF(1, 0)).x - page->plane().L(QPointF(0, 0)).x);
    QVERIFY2(std::abs(tangent->touchingPoint.x - pressed.x) <= pixelWidth, qPrintable(tangent->xText));
    QCOMPARE(tangent->touchingPoint.y, 3 - tangent->touchingPoint.x);
    QCOMPARE(tangent->tangentLineText, ryLocalised("y = -1x+ 3"));
    const QString normalIntercept = RyC(tangent->touchingPoint.y - tangent->touchingPoint.x, -1);
    QCOMPARE(tangent->normalLineText,
        QStringLiteral("y = 1x") + (normalIntercept.startsWith('-') ? " " : "+ ") + normalIntercept);
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::tipsLieInsideThePage_data()
{
    QTest::addColumn<QString>("edge");
    QTest::newRow("bottom") << "bottom";
    QTest::newRow("right") << "right";
    QTest::newRow("top") << "top";
    QTest::newRow("left") << "left";
    QTest::newRow("top right corner, two lines") << "corner";
    QTest::newRow("bottom right corner") << "bottom right";
}

void TestWindowFlows::tipsLieInsideThePage()
{
    QFETCH(QString, edge);
    start();
    typeEntries({ QStringLiteral("y=1") });
    m_window->newGraphic();
    m_window->expandController();
    // A cubic reaches the top and the bottom edges, a line y = 1 the left and
    // right ones, a line y = -9.6 the bottom right corner, the cubic's
    // derivative the top right corner (its tip has two lines, the name of
    // the derivative and the entry).
    typeEntries({ QStringLiteral("y=0.125x^3"), QStringLiteral("y=1"), QStringLiteral("y=-9.6") });
    paintAll();
    QVERIFY(m_window->filmStrip()->isVisible());
    RyGraphWidget* page = m_window->selectedPage();
    QWidget* document = m_window->document();
    const double zoom = m_window->document()->zoom();
    // The page in page pixels, and a point of a curve 20 pixels inside the
    // edge, or at the end of the axis range (-10 to 10) where that comes
    // first: curves are found within the range.
    const QRectF pageRect(0, 0, document->width() / zoom, document->height() / zoom);
    const auto planeAt = [&](double x, double y) { return page->plane().L(QPointF(x, y)); };
    const auto inRange = [](double v) { return std::clamp(v, -9.9, 9.9); };
    const double inside = 20;
    QPointF at;
    if (edge == "bottom" || edge == "top") {
        const double y = inRange(planeAt(0, edge == "top" ? inside : pageRect.height() - inside).y);
        at = QPointF(std::cbrt(8 * y), y);
    } else if (edge == "left" || edge == "right") {
        at = QPointF(inRange(planeAt(edge == "left" ? inside : pageRect.width() - inside, 0).x), 1);
    } else if (edge == "bottom right") {
        at = QPointF(inRange(planeAt(pageRect.width() - inside, 0).x), -9.6);
    } else {
        page->functions()[0].options.ShowDerivative = true;
        page->SetAllChange();
        paintAll();
        // The derivative 3x^2/8 where it comes near the top or the right.
        const double x = std::min(inRange(planeAt(pageRect.width() - inside, 0).x),
            std::sqrt(8.0 / 3 * inRange(planeAt(0, inside).y)));
        at = QPointF(x, 3 * x * x / 8);
    }
    hoverOnPage(at);
    paintAll();
    document->grab().save(ryTestOutputPath(QStringLiteral("flow_tip_at_%1.png").arg(edge)));
    const RyAnnotation& tip = page->tip();
    QVERIFY2(tip.Visible, qPrintable(QStringLiteral("nothing at %1, %2").arg(at.x()).arg(at.y())));
    const QRectF box(tip.Rect.topLeft(), tip.Rect.size());
    QVERIFY2(pageRect.contains(box),
        qPrintable(QStringLiteral("tip %1,%2 %3x%4 on a page of %5x%6")
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height())
                       .arg(pageRect.width())
                       .arg(pageRect.height())));
    // Nothing pointed at is hidden under the box.
    QVERIFY(!box.contains(QPointF(page->controller()->currentPoint().pixelPosition)));
}

void TestWindowFlows::anchoredAnnotationsFollowTheView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resized");
    QTest::newRow("1000 x 760") << QSize(1000, 760) << QSize(1250, 990);
    QTest::newRow("1250 x 990") << QSize(1250, 990) << QSize(900, 700);
}

// A teacher's page of the open box V(x) = x(20 - 2x)^2 with an annotation
// made from the tip of its local maximum and one made on the curve (moving
// with its point), zoomed, panned, rescaled, resized and switched away from
// and back, with undo and redo: after each step every marker and anchor line
// is at its point where the page now shows it, and a point off the plot has
// neither.
void TestWindowFlows::anchoredAnnotationsFollowTheView()
{
    QFETCH(QSize, size);
    QFETCH(QSize, resized);
    start();
    m_window->resize(size);
    typeEntries({ QStringLiteral("y=x(20-2x)^2; 0<=x<=10") });
    RyGraphWidget* page = m_window->selectedPage();
    RyOptionPlane5& axes = page->graphOptions().planeOptions;
    axes.xAxisOptions.Min = QStringLiteral("-1");
    axes.xAxisOptions.Max = QStringLiteral("11");
    axes.yAxisOptions.Min = QStringLiteral("-100");
    axes.yAxisOptions.Max = QStringLiteral("700");
    page->SetAllChange(true);
    paintAll();

    const auto curve = [](double x) { return x * (20 - 2 * x) * (20 - 2 * x); };
    const RyPoint maximum(10.0 / 3, 16000.0 / 27);
    const RyPoint onCurve(7, curve(7));
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(maximum.toQPointF());
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(onCurve.toQPointF());
    m_menuChoice.clear();
    paintAll();
    const RyAnnotationList* list = page->annotations();
    QCOMPARE(list->count(), 2);
    QVERIFY2(
        tipText(*list->at(0)).startsWith(QStringLiteral("Local Maximum")), qPrintable(tipText(*list->at(0))));
    QCOMPARE(list->at(0)->ObjectType, int(POI_LOCAL_MAXIMUM));
    QCOMPARE(list->at(1)->ObjectType, int(POI_ON_FUNCTION));
    QVERIFY(list->at(1)->Options.MoveWithPoint);
    const double curveX = list->at(1)->AnchorPoint.x;
    QVERIFY2(std::abs(curveX - onCurve.x) < 0.05, qPrintable(QString::number(curveX)));
    // Where each box stands from its anchor or the page: no view changes it.
    const RyVector offsets[] = { list->at(0)->Offset, list->at(1)->Offset };

    // What is wrong with the two anchors after a step, "" when nothing: each
    // stays at its point of the curve, drawn at that point's place on the
    // page when the point is on the plot, without marker and line when not.
    // `maximumShown` and `curvePointShown` say which points the step leaves
    // on the plot.
    const auto misplaced = [&](const QString& step, bool maximumShown, bool curvePointShown) -> QString {
        const RyPlane5& plane = page->plane();
        for (int i = 0; i < 2; ++i) {
            const RyAnnotation& a = *list->at(i);
            const RyPoint point = a.AnchorPoint;
            const QString name = i == 0 ? QStringLiteral("the maximum's") : QStringLiteral("the curve's");
            if (i == 0 && (std::abs(point.x - maximum.x) > 1e-3 || std::abs(point.y - maximum.y) > 1e-3))
                return QStringLiteral("after %1 %2 point is %3, %4")
                    .arg(step, name)
                    .arg(point.x)
                    .arg(point.y);
            if (i == 1 && (std::abs(point.x - curveX) > 0.05 || std::abs(point.y - curve(point.x)) > 0.5))
                return QStringLiteral("after %1 %2 point is %3, %4")
                    .arg(step, name)
                    .arg(point.x)
                    .arg(point.y);
            RyPoint at;
            const bool shown = plane.PlotPoint(point, at);
            if (shown != (i == 0 ? maximumShown : curvePointShown))
                return QStringLiteral("after %1 %2 point is %3 the plot, x %4 to %5, y %6 to %7")
                    .arg(step, name, shown ? QStringLiteral("on") : QStringLiteral("off"))
                    .arg(plane.xAxis->min)
                    .arg(plane.xAxis->max)
                    .arg(plane.yAxis->min)
                    .arg(plane.yAxis->max);
            if (a.AnchorInView != shown)
                return QStringLiteral("after %1 %2 anchor is %3 with its point %4 the plot")
                    .arg(step, name, a.AnchorInView ? QStringLiteral("drawn") : QStringLiteral("not drawn"),
                        shown ? QStringLiteral("on") : QStringLiteral("off"));
            // Off the plot nothing of the annotation is drawn, not even its
            // box pushed to the page's edge.
            if (a.Rect.isEmpty() == shown)
                return QStringLiteral("after %1 %2 box is %3 with its point %4 the plot")
                    .arg(step, name, shown ? QStringLiteral("not drawn") : QStringLiteral("drawn"),
                        shown ? QStringLiteral("on") : QStringLiteral("off"));
            if (a.Offset != offsets[i])
                return QStringLiteral("after %1 %2 offset moved").arg(step, name);
            const QPointF marker = a.Anchor * a.Zoom;
            if (shown && QLineF(marker, at.toQPointF()).length() > 1)
                return QStringLiteral("after %1 %2 marker is at %3, %4, its point at %5, %6")
                    .arg(step, name)
                    .arg(marker.x())
                    .arg(marker.y())
                    .arg(at.x)
                    .arg(at.y);
            // The line starts the gap away from the marker, toward the box.
            if (shown
                && QLineF(a.LineStart.toQPointF(), at.toQPointF()).length() > RyAnnotation::AnchorGap + 1)
                return QStringLiteral("after %1 %2 anchor line starts at %3, %4, its point at %5, %6")
                    .arg(step, name)
                    .arg(a.LineStart.x)
                    .arg(a.LineStart.y)
                    .arg(at.x)
                    .arg(at.y);
        }
        return QString();
    };
    QCOMPARE(misplaced(QStringLiteral("the annotations were made"), true, true), QString());

    QWidget* document = m_window->document();
    const auto key = [&](Qt::Key pressed) {
        QTest::keyClick(document, pressed);
        paintAll();
    };
    const auto keys = [&](Qt::Key pressed, int count) {
        for (int i = 0; i < count; ++i)
            key(pressed);
    };
    const auto wheel = [&](int delta) {
        const QPointF at(document->width() / 2.0, document->height() / 2.0);
        QWheelEvent event(at, document->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(document, &event);
        paintAll();
    };
    struct ViewStep {
        QString what;
        std::function<void()> action;
        bool maximumShown;
        bool curvePointShown;
    };
    const QVector<ViewStep> steps = {
        { QStringLiteral("a click of the zoom tool"),
            [&] {
                m_window->zoomModeAction()->trigger();
                const QPoint at = documentPosition(QPointF(6.5, 250));
                QTest::mouseClick(document, Qt::LeftButton, Qt::NoModifier, at);
                m_window->selectModeAction()->trigger();
                paintAll();
            },
            false, true },
        { QStringLiteral("undo of the zoom"),
            [&] {
                m_window->editUndo();
                paintAll();
            },
            true, true },
        { QStringLiteral("redo of the zoom"),
            [&] {
                m_window->editRedo();
                paintAll();
            },
            false, true },
        { QStringLiteral("a switch to a new page and back"),
            [&] {
                m_window->newGraphic();
                paintAll();
                m_window->filmStrip()->thumbnails()->setSelected(m_window->document()->pages().at(0));
                paintAll();
            },
            false, true },
        { QStringLiteral("a resize"),
            [&] {
                m_window->resize(resized);
                paintAll();
            },
            false, true },
        { QStringLiteral("undo of the zoom again"),
            [&] {
                m_window->editUndo();
                paintAll();
            },
            true, true },
        { QStringLiteral("the Shift-wheel in"), [&] { wheel(-120); }, true, true },
        { QStringLiteral("the Shift-wheel out"), [&] { wheel(120); }, true, true },
        { QStringLiteral("Page Down"), [&] { key(Qt::Key_PageDown); }, true, true },
        { QStringLiteral("three arrow keys right"), [&] { keys(Qt::Key_Right, 3); }, false, true },
        { QStringLiteral("six arrow keys left"), [&] { keys(Qt::Key_Left, 6); }, true, true },
        { QStringLiteral("three more arrow keys left"), [&] { keys(Qt::Key_Left, 3); }, true, false },
        { QStringLiteral("Home"), [&] { key(Qt::Key_Home); }, false, false },
        { QStringLiteral("undo of Home"),
            [&] {
                m_window->editUndo();
                paintAll();
            },
            true, false },
        { QStringLiteral("a Scales edit to 0..12 by -50..650"),
            [&] {
                editScales(
                    QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("-50"), QStringLiteral("650"));
            },
            true, true },
        { QStringLiteral("a Scales edit to 8..12 by -50..650"),
            [&] {
                editScales(
                    QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("-50"), QStringLiteral("650"));
            },
            false, false },
        { QStringLiteral("undo of the Scales edit"),
            [&] {
                m_window->editUndo();
                paintAll();
            },
            true, true },
        { QStringLiteral("a resize back"),
            [&] {
                m_window->resize(size);
                paintAll();
            },
            true, true },
    };
    m_expectModified = true;
    for (const ViewStep& step : steps) {
        step.action();
        QCOMPARE(misplaced(step.what, step.maximumShown, step.curvePointShown), QString());
        QCOMPARE(brokenInvariant(), QString());
    }
    document->grab().save(ryTestOutputPath(QStringLiteral("flow_anchors_%1.png").arg(size.width())));
}

// A teacher's page of y = a sin(x) in degrees, x from -360 to 360 and y
// from -3 to 3, with a label made from the tip of its maximum (90, a),
// filled in magenta. Whatever takes the point off the plot (a constant, an
// edit of the entry, arrow keys, the zoom tool, the Scales page) leaves no
// trace of the label on the page and nothing of it to click; it is back
// where it was once the point is, and follows the point's place when the
// window is resized.
void TestWindowFlows::labelsLeaveAndComeBackWithTheirPoints()
{
    start();
    RyGraphWidget* page = typeEntryOnAxes(QStringLiteral("y=a sin(x)"), { "-360", "360", "-3", "3" });
    const auto typeA = [&](const QString& value) {
        if (!m_window->controllerExpanded())
            m_window->moreToolsAction()->trigger();
        paintAll();
        RyConstantWidget* row = m_window->constantController()->constantRow(0);
        QCOMPARE(row->ui.constantName->text(), QStringLiteral("a ="));
        row->ui.value->setFocus();
        row->ui.value->selectAll();
        QTest::keyClicks(row->ui.value, value);
        QTest::keyClick(row->ui.value, Qt::Key_Enter);
        paintAll();
    };
    typeA(QStringLiteral("1"));
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(QPointF(90, 1));
    m_menuChoice.clear();
    paintAll();
    RyAnnotationList* list = page->annotations();
    QCOMPARE(list->count(), 1);
    RyAnnotation& label = *list->at(0);
    QCOMPARE(label.ObjectType, int(POI_LOCAL_MAXIMUM));
    const QColor magenta(255, 0, 255);
    label.Options.RectBrush = QBrush(magenta);
    m_expectModified = true;
    // A click away, where nothing lies: the label is no longer the one
    // the keys move, and no tip covers the page.
    hoverOnPage(QPointF(-300, 2.5));
    QTest::mouseClick(
        m_window->document(), Qt::LeftButton, Qt::NoModifier, documentPosition(QPointF(-300, 2.5)));
    paintAll();
    QVERIFY(!page->tip().Visible);
    const QRectF beside = label.Rect;
    const RyVector offset = label.Offset;
    QVERIFY(!beside.isEmpty());
    QWidget* document = m_window->document();

    // What is wrong after a step, "" when nothing: the label is drawn
    // exactly while its point, the maximum (90, a), is on the plot, its
    // offset kept; `at` is where its box must be then (an empty box: where
    // the point's place puts it).
    const auto wrong = [&](const QString& step, bool onPlot, const QRectF& at = QRectF()) -> QString {
        const RyPoint point = label.AnchorPoint;
        if (std::abs(point.x - 90) > 1e-3)
            return QStringLiteral("after %1 the label is on (%2, %3)").arg(step).arg(point.x).arg(point.y);
        RyPoint placed;
        if (page->plane().PlotPoint(point, placed) != onPlot)
            return QStringLiteral("after %1 the maximum is %2 the plot").arg(step, onPlot ? "off" : "on");
        if (label.Offset != offset)
            return QStringLiteral("after %1 the label's offset changed").arg(step);
        const QImage picture = document->grab().toImage();
        bool magentaShown = false;
        for (int y = 0; y < picture.height() && !magentaShown; ++y)
            for (int x = 0; x < picture.width() && !magentaShown; ++x)
                magentaShown = picture.pixelColor(x, y) == magenta;
        if (magentaShown != onPlot)
            return QStringLiteral("after %1 the label is %2 with its point %3 the plot")
                .arg(step, onPlot ? "not drawn" : "drawn", onPlot ? "on" : "off");
        const QPoint centre = beside.center().toPoint();
        const bool hit = list->PointOnAnnotationRect(RyAllFormatPoint(centre, centre, RyPoint())) == 0;
        if (!onPlot && hit)
            return QStringLiteral("after %1 a click finds the label that is not drawn").arg(step);
        if (onPlot && !at.isEmpty() && label.Rect != at)
            return QStringLiteral("after %1 the label is not back where it was").arg(step);
        if (onPlot && at.isEmpty()
            && QLineF(label.Rect.topLeft(), (label.Anchor + QPointF(offset.dx, offset.dy)) * label.Zoom)
                    .length()
                > 0.5)
            return QStringLiteral("after %1 the label is not beside its point").arg(step);
        return QString();
    };
    const auto undo = [&]() {
        m_window->editUndo();
        paintAll();
    };
    QCOMPARE(wrong(QStringLiteral("the label was made"), true, beside), QString());

    typeA(QStringLiteral("4"));
    QCOMPARE(wrong(QStringLiteral("a = 4"), false), QString());
    typeA(QStringLiteral("1"));
    QCOMPARE(wrong(QStringLiteral("a = 1 again"), true, beside), QString());

    typeEntries({ QStringLiteral("y=4a sin(x)") }, true);
    paintAll();
    QCOMPARE(wrong(QStringLiteral("the entry edited to y = 4a sin(x)"), false), QString());
    typeEntries({ QStringLiteral("y=a sin(x)") }, true);
    paintAll();
    QCOMPARE(wrong(QStringLiteral("the entry edited back"), true, beside), QString());

    // The arrow keys pan by a step: (90, 1) leaves the plot at the left.
    int presses = 0;
    RyPoint placed;
    while (presses < 20 && page->plane().PlotPoint(label.AnchorPoint, placed)) {
        QTest::keyClick(document, Qt::Key_Right);
        paintAll();
        ++presses;
    }
    QCOMPARE(wrong(QStringLiteral("arrow keys right"), false), QString());
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(document, Qt::Key_Left);
        paintAll();
    }
    QCOMPARE(wrong(QStringLiteral("as many arrow keys left"), true, beside), QString());

    m_window->zoomModeAction()->trigger();
    QTest::mouseClick(document, Qt::LeftButton, Qt::NoModifier, documentPosition(QPointF(-250, -2)));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(wrong(QStringLiteral("a click of the zoom tool"), false), QString());
    undo();
    QCOMPARE(wrong(QStringLiteral("undo of the zoom"), true, beside), QString());

    editScales(QStringLiteral("-360"), QStringLiteral("60"), QStringLiteral("-3"), QStringLiteral("3"));
    QCOMPARE(wrong(QStringLiteral("x up to 60 on the Scales page"), false), QString());
    undo();
    QCOMPARE(wrong(QStringLiteral("undo of the Scales edit"), true, beside), QString());

    const QSize size = m_window->size();
    m_window->resize(760, 600);
    paintAll();
    QCOMPARE(wrong(QStringLiteral("a smaller window"), true), QString());
    document->grab().save(ryTestOutputPath(QStringLiteral("flow_label_at_its_point.png")));
    m_window->resize(size);
    paintAll();
    QCOMPARE(wrong(QStringLiteral("the window's size again"), true, beside), QString());
    QCOMPARE(list->count(), 1);
    QCOMPARE(brokenInvariant(), QString());
}

// A label made on the x intercept of y = (2x + 1)/(x - 3) follows it through
// edits of the entry, their undoing and redoing, at two window sizes: it
// stands on the intercept of the curve as it is and names it, and while the
// curve has no intercept on the plot it is not drawn, and not lost: it is
// saved, and comes back with its intercept.
void TestWindowFlows::labelOnAnInterceptFollowsEdits()
{
    start();
    typeEntries({ QStringLiteral("y=(2x+1)/(x-3)") });
    paintAll();
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(QPointF(-0.5, 0));
    m_menuChoice.clear();
    paintAll();
    QCOMPARE(m_window->selectedPage()->annotations()->count(), 1);
    QCOMPARE(m_window->selectedPage()->annotations()->at(0)->ObjectType, int(POI_X_INTERCEPT));
    const QColor magenta(255, 0, 255);
    m_window->selectedPage()->annotations()->at(0)->Options.RectBrush = QBrush(magenta);
    m_expectModified = true;
    // Away from the curve, so that no tip covers the page.
    hoverOnPage(QPointF(6, 8));
    paintAll();

    // What is wrong after a step, "" when nothing: the selected page holds
    // the one label, which stands on the intercept at x and reads "x
    // Intercept" and its coordinates; with no x (NAN) it is not drawn.
    const auto wrong = [&](const QString& step, double x, const QString& xText) -> QString {
        RyGraphWidget* page = m_window->selectedPage();
        RyAnnotationList* list = page->annotations();
        if (list->count() != 1)
            return QStringLiteral("after %1 the page holds %2 labels").arg(step).arg(list->count());
        const RyAnnotation& label = *list->at(0);
        const QImage picture = m_window->document()->grab().toImage();
        bool magentaShown = false;
        for (int y = 0; y < picture.height() && !magentaShown; ++y)
            for (int i = 0; i < picture.width() && !magentaShown; ++i)
                magentaShown = picture.pixelColor(i, y) == magenta;
        if (std::isnan(x)) {
            if (magentaShown || !label.PointOffPlot())
                return QStringLiteral("after %1 the label is drawn at (%2, %3)")
                    .arg(step)
                    .arg(label.AnchorPoint.x)
                    .arg(label.AnchorPoint.y);
            return QString();
        }
        if (!magentaShown || label.PointOffPlot())
            return QStringLiteral("after %1 the label is not drawn").arg(step);
        if (std::abs(label.AnchorPoint.x - x) > 1e-7 || std::abs(label.AnchorPoint.y) > 1e-7)
            return QStringLiteral("after %1 the label is on (%2, %3)")
                .arg(step)
                .arg(label.AnchorPoint.x, 0, 'g', 17)
                .arg(label.AnchorPoint.y);
        const RyPoint s = page->plane().S(label.AnchorPoint);
        if (std::abs(label.Anchor.x() - s.x) > 0.5 || std::abs(label.Anchor.y() - s.y) > 0.5)
            return QStringLiteral("after %1 the label's anchor is not at its point").arg(step);
        const QString shown = tipText(label);
        const QString expected
            = QStringLiteral("x Intercept ( %1 %2 0 )").arg(xText, RyLocaleInfo().argumentSeparator);
        if (shown != expected)
            return QStringLiteral("after %1 the label reads \"%2\"").arg(step, shown);
        return QString();
    };
    const auto edit = [&](const QString& entry) {
        typeEntries({ entry }, true);
        paintAll();
    };
    const auto undo = [&]() {
        m_window->editUndo();
        paintAll();
    };
    const auto redo = [&]() {
        m_window->editRedo();
        paintAll();
    };
    // The exact value -1/2 as the label's text holds it.
    const QString half = QStringLiteral("(-1)/2");
    const QString two = QStringLiteral("-2");
    QCOMPARE(wrong(QStringLiteral("the label was made"), -0.5, half), QString());

    const QSize size = m_window->size();
    for (const QSize windowSize : { size, QSize(760, 600) }) {
        m_window->resize(windowSize);
        paintAll();
        const QString at = QStringLiteral(" at %1 x %2").arg(windowSize.width()).arg(windowSize.height());
        QCOMPARE(wrong(QStringLiteral("the window's size") + at, -0.5, half), QString());
        edit(QStringLiteral("y=(2x+4)/(x-3)"));
        QCOMPARE(wrong(QStringLiteral("the edit to (2x + 4)/(x - 3)") + at, -2, two), QString());
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("flow_label_follows_edit_%1.png").arg(windowSize.width())));
        undo();
        QCOMPARE(wrong(QStringLiteral("undo") + at, -0.5, half), QString());
        redo();
        QCOMPARE(wrong(QStringLiteral("redo") + at, -2, two), QString());

        // The intercept at -15 lies off the plot; then there is none.
        edit(QStringLiteral("y=(2x+30)/(x-3)"));
        QCOMPARE(wrong(QStringLiteral("the edit to (2x + 30)/(x - 3)") + at, NAN, QString()), QString());
        edit(QStringLiteral("y=1/(x-3)"));
        QCOMPARE(wrong(QStringLiteral("the edit to 1/(x - 3)") + at, NAN, QString()), QString());
        undo();
        QCOMPARE(wrong(QStringLiteral("undo of 1/(x - 3)") + at, NAN, QString()), QString());
        undo();
        QCOMPARE(wrong(QStringLiteral("undo of (2x + 30)/(x - 3)") + at, -2, two), QString());
        undo();
        QCOMPARE(wrong(QStringLiteral("undo of (2x + 4)/(x - 3)") + at, -0.5, half), QString());
    }
    m_window->resize(size);
    edit(QStringLiteral("y=1/(x-3)"));
    QCOMPARE(wrong(QStringLiteral("the edit to 1/(x - 3)"), NAN, QString()), QString());

    // A label whose point is gone is kept and saved; it comes back with the
    // point.
    saveAs();
    m_fileAnswers << path(QLatin1String(SavedName));
    m_window->fileOpen();
    paintAll();
    m_window->selectedPage()->annotations()->at(0)->Options.RectBrush = QBrush(magenta);
    QCOMPARE(wrong(QStringLiteral("the document was opened"), NAN, QString()), QString());
    edit(QStringLiteral("y=(2x+1)/(x-3)"));
    QCOMPARE(wrong(QStringLiteral("the edit back to (2x + 1)/(x - 3)"), -0.5, half), QString());
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::saveOpenSaveKeepsTheBytes()
{
    const auto savedBytes = [this] {
        QFile file(path(QLatin1String(SavedName)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    saveAs();
    const QByteArray first = savedBytes();
    m_fileAnswers << path(QLatin1String(SavedName));
    m_window->fileOpen();
    paintAll();
    saveAs();
    QVERIFY2(savedBytes() == first, "saving an opened document changed the file");
}

// A teacher's paper of several pages, each with annotations, a secant, an
// arc length and a table of values, saved, closed and opened again: every
// table and annotation is where it was relative to the graph, and saving
// again writes the same bytes.
void TestWindowFlows::reopenedDocumentKeepsItsOverlaysInPlace_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("controllerOpen");
    QTest::newRow("controller opened by hand") << "y=x^2-4" << true;
    QTest::newRow("controller closed on pages with a constant") << "y=a*x^2-4" << false;
}

void TestWindowFlows::reopenedDocumentKeepsItsOverlaysInPlace()
{
    QFETCH(QString, entry);
    QFETCH(bool, controllerOpen);
    start();
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            m_window->addGraphicAction()->trigger();
        typeEntries({ entry });
        paintAll();
        m_window->tangentModeAction()->trigger();
        dragOnPage(QPointF(2, 0), QPointF(3, 5));
        m_window->arcLengthModeAction()->trigger();
        dragOnPage(QPointF(0, -4), QPointF(1, -3));
        m_window->tableModeAction()->trigger();
        dragOnPage(QPointF(-2, 0), QPointF(-2, 0));
        m_window->selectModeAction()->trigger();
        paintAll();
        // The table goes near the page's right edge, a blank annotation
        // below it.
        const double zoom = m_window->document()->zoom();
        const int right = m_window->document()->width();
        const QRect table = m_window->selectedPage()->tablesOfValues().GetBoundingRect();
        dragOnDocument((QPointF(table.center()) * zoom).toPoint(),
            QPoint(right - int(table.width() * zoom / 2) - 4, int(table.center().y() * zoom) - 150));
        m_menuChoice = QStringLiteral("Add Annotation");
        rightClickOnPage(QPointF(-2, 0));
        m_menuChoice = QStringLiteral("Add Blank Annotation");
        rightClickOnPage(QPointF(3, 5));
        paintAll();
        const QRectF box = m_window->selectedPage()->annotations()->at(1)->Rect;
        dragOnDocument((box.center() * zoom).toPoint(),
            QPoint(right - int(box.width() * zoom / 2) - 4, int(box.center().y() * zoom) + 100));
        paintAll();
    }
    controllerOpen ? m_window->expandController() : m_window->collapseController();
    paintAll();
    QCOMPARE(m_window->controllerExpanded(), controllerOpen);
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->tangents().count(), 1);
    QCOMPARE(page->arcLengths().count(), 1);
    QCOMPARE(page->tablesOfValues().count(), 1);
    QCOMPARE(page->annotations()->count(), 2);

    // The boxes of the selected page's table and annotations, in page
    // pixels from the plane's origin.
    const auto boxes = [this] {
        RyGraphWidget* shown = m_window->selectedPage();
        const QPointF origin = shown->plane().S(RyPoint(0, 0)).toQPointF();
        QVector<QRectF> found { QRectF(shown->tablesOfValues().GetBoundingRect()) };
        for (int i = 0; i < shown->annotations()->count(); ++i)
            found << shown->annotations()->at(i)->Rect;
        for (QRectF& box : found)
            box.translate(-origin);
        return found;
    };
    const QVector<QRectF> placed = boxes();
    saveOpenSaveKeepsTheBytes();
    QCOMPARE(brokenInvariant(), QString());
    QCOMPARE(boxes(), placed);
    QCOMPARE(m_window->controllerExpanded(), controllerOpen);
}

// Points marked on a polar circle, a parametric ellipse and a line, one of
// them moved along its curve by a key, are where they were after Save and
// Open, to the eight places their tips show; saving again writes the same
// bytes.
void TestWindowFlows::reopenedDocumentKeepsItsMarkedPointsOnTheirCurves()
{
    start();
    typeEntries(
        { QStringLiteral("r=2"), QStringLiteral("x=3cos(t)+4; y=2sin(t)+5"), QStringLiteral("y=x/2-6") },
        true);
    paintAll();
    const QPointF on[] = { QPointF(2 * std::cos(2.52), 2 * std::sin(2.52)),
        QPointF(4 + 3 * std::cos(1.0), 5 + 2 * std::sin(1.0)), QPointF(5, -3.5) };
    m_window->pointsModeAction()->trigger();
    for (const QPointF& at : on) {
        dragOnPage(at, at);
        paintAll();
    }
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->markedPoints().count(), 3);
    const auto point = [this](int i) {
        return static_cast<const RyMarkedPoint*>(m_window->selectedPage()->markedPoints().at(i));
    };
    QCOMPARE(point(0)->kind, qint32(POI_ON_FUNCTION));
    QCOMPARE(point(1)->kind, qint32(POI_ON_PARAMETRIC_FUNCTION));
    QCOMPARE(point(2)->kind, qint32(POI_ON_FUNCTION));
    // The point on the circle a step along it.
    m_window->selectModeAction()->trigger();
    const QPointF placed = point(0)->point.toQPointF();
    dragOnPage(placed, placed);
    QCOMPARE(page->currentMarkedPoint, 0);
    QTest::keyClick(m_window->document(), Qt::Key_Right);
    paintAll();
    QVERIFY(point(0)->point.toQPointF() != placed);
    QVERIFY(std::abs(std::hypot(point(0)->point.x, point(0)->point.y) - 2) < 1e-12);
    m_expectModified = true;
    QCOMPARE(brokenInvariant(), QString());

    QStringList texts;
    QVector<RyPoint> points;
    for (int i = 0; i < 3; ++i) {
        texts << point(i)->PointString() + point(i)->ParameterString();
        points << point(i)->point;
    }
    // A name no record holds tells the page read from the file from this one
    // (which may be built again at the same address).
    page->setObjectName(QStringLiteral("page before saving"));
    saveOpenSaveKeepsTheBytes();
    QCOMPARE(brokenInvariant(), QString());
    QVERIFY(m_window->selectedPage()->objectName() != QLatin1String("page before saving"));
    QCOMPARE(m_window->selectedPage()->markedPoints().count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(point(i)->PointString() + point(i)->ParameterString(), texts.at(i));
        QVERIFY(std::abs(point(i)->point.x - points.at(i).x) < 1e-9);
        QVERIFY(std::abs(point(i)->point.y - points.at(i).y) < 1e-9);
    }
}

QString TestWindowFlows::firstPaintMismatch()
{
    const RyGraphicCollection* document = m_window->document();
    for (auto kept = m_checkedPaints.begin(); kept != m_checkedPaints.end();)
        kept = kept->page ? std::next(kept) : m_checkedPaints.erase(kept);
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
        // Everything the picture is made from: the page's record (entries,
        // options, overlays, annotations, constants, rectangles), the
        // rectangle drawn and the screen resolution.
        const auto key = [&] {
            const auto* graph = qobject_cast<const RyGraphWidget*>(page);
            return graph ? (RecordBytes() << rect << reportedDPI() << *graph).bytes() : QByteArray();
        };
        CheckedPaint& checked = m_checkedPaints[page];
        const QByteArray before = key();
        const QImage first = paint();
        if (checked.page == page && !before.isEmpty() && before == checked.key) {
            // Nothing the page is painted from changed since its last
            // check: its first paint now is the picture of that check.
            if (first != checked.picture) {
                first.save(ryTestOutputPath(QStringLiteral("windowflows-first-paint.png")));
                checked.picture.save(ryTestOutputPath(QStringLiteral("windowflows-checked-paint.png")));
                return QStringLiteral("the first paint of page %1 differs from its paint before this step, "
                                      "which nothing it is painted from changed")
                    .arg(i + 1);
            }
            continue;
        }
        QImage second = paint();
        if (first != second) {
            first.save(ryTestOutputPath(QStringLiteral("windowflows-first-paint.png")));
            return QStringLiteral("the first paint of page %1 differs from the second").arg(i + 1);
        }
        // Painting may lay the page out afresh: the key of the page at rest.
        checked = { page, key(), std::move(second) };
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

    // A home orientation keeps the mark of the entries typed, not yet saved.
    const auto orientation = [](QAction* action) { return [action] { action->trigger(); }; };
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

// A teacher types a limit or step the axis cannot read on the "Scales" page
// of the real properties dialog and presses OK: the field is marked while it
// holds the text, OK leaves the dialog open at it, and after Cancel the page
// keeps its stored range and the window shows the page with the scale it
// had.
void TestWindowFlows::unreadableAxisLimitKeepsTheScale_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("y maximum, root of a variable") << "yMax"
                                                   << "\u221Ax";
    QTest::newRow("x minimum above the maximum") << "xMin"
                                                 << "12";
    QTest::newRow("y maximum, a word") << "yMax"
                                       << "abc";
    QTest::newRow("y maximum, emptied") << "yMax" << QString();
    QTest::newRow("x minimum, beyond the doubles") << "xMin"
                                                   << "1/0";
    QTest::newRow("y major step, a word") << "yMajor"
                                          << "abc";
}

void TestWindowFlows::unreadableAxisLimitKeepsTheScale()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    start();
    typeEntries({ QStringLiteral("y=x^2") });
    settle();
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    RyOptionAxis5& yOptions = page->graphOptions().planeOptions.yAxisOptions;
    yOptions.AutoMajor = false;
    yOptions.Major = QStringLiteral("5");
    page->SetAllChange(true);
    paintAll();
    const RyOptionPlane5 stored = page->graphOptions().planeOptions;
    const auto range = [page] {
        const RyPlane5& plane = page->plane();
        return QVector<double> { plane.xAxis->min, plane.xAxis->max, plane.yAxis->min, plane.yAxis->max };
    };
    const QVector<double> shown = range();
    QCOMPARE(shown[3], 11.25); // 10 and a sixteenth of the range for the arrow
    const QImage before = m_window->document()->grab().toImage();

    bool marked = false;
    bool stayedOpen = false;
    const bool answered = editInPropertiesDialog([&](QDialog* dialog) {
        auto* tree = dialog->findChild<QListWidget*>(QStringLiteral("tree"));
        tree->setCurrentItem(tree->findItems(QStringLiteral("Scales"), Qt::MatchExactly).value(0));
        auto* scales = dialog->findChild<RyAScalesPage*>();
        auto* edit = scales ? scales->findChild<QLineEdit*>(field) : nullptr;
        if (!edit || !edit->isVisible())
            return;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Typed, or pasted as one would the program's own root sign.
        edit->insert(typed);
        marked = edit->text() == typed && !edit->toolTip().isEmpty();
        dialog->grab().save(ryTestOutputPath(QStringLiteral("windowflows-scales-marked-%1.png").arg(field)));
        // OK leaves the dialog open at the marked field; Cancel closes it.
        standardButton(dialog, QDialogButtonBox::Ok)->click();
        stayedOpen = dialog->isVisible() && dialog->focusWidget() == edit && edit->text() == typed;
        standardButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(answered);
    QVERIFY(page->graphOptions().planeOptions == stored);
    QCOMPARE(range(), shown);
    QVERIFY(marked);
    QVERIFY(stayedOpen);
    const QImage after = m_window->document()->grab().toImage();
    after.save(ryTestOutputPath(QStringLiteral("windowflows-unreadable-%1.png").arg(field)));
    QVERIFY(after == before);
    m_expectModified = m_window->document()->isModified();
    QCOMPARE(brokenInvariant(), QString());
}

// A student types "y=√x" into the function box of the real properties
// dialog as it opens, the radical sign as the program writes it in its
// exact values, and presses OK: the page draws the root of x, and a table
// of values on the curve gives each root to its places, undefined left of 0.
void TestWindowFlows::typedRootSignDrawsItsRoot()
{
    start();
    const bool answered = typeInFunctionBox(QStringLiteral("y=\u221Ax"), QStringLiteral("root-sign"));
    QVERIFY(answered);
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->functions().size(), 1);
    const RyFunction5& root = page->functions().at(0);
    QCOMPARE(root.options.Entered, QStringLiteral("y=\u221Ax"));
    QVERIFY(root.isValid);

    const QColor pen = penColour(*page, 0);
    // The same curve in a window of another size.
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(QStringLiteral("windowflows-root-sign-%1.png").arg(size.width())));
        for (const QPointF& on : { QPointF(1, 1), QPointF(4, 2), QPointF(6.25, 2.5), QPointF(9, 3) })
            QVERIFY2(colourNear(shown, documentPosition(on), pen), qPrintable(QString::number(on.x())));
        // Nothing left of 0, nor at the negative root.
        for (const QPointF& off : { QPointF(-4, 2), QPointF(-6, 5), QPointF(4, -2) })
            QVERIFY2(!colourNear(shown, documentPosition(off), pen), qPrintable(QString::number(off.x())));
    }

    m_window->tableModeAction()->trigger();
    dragOnPage(QPointF(4, 2), QPointF(4, 2));
    paintAll();
    QCOMPARE(page->tablesOfValues().count(), 1);
    const auto* table = static_cast<const RyTableOfValues*>(page->tablesOfValues().at(0));
    QVERIFY(!table->firstValues.isEmpty());
    QCOMPARE(table->secondValues.size(), table->firstValues.size());
    const double shownError = 0.5 * std::pow(10.0, -table->options.decimalPlaces) + 1e-12;
    int roots = 0;
    for (int i = 0; i < table->firstValues.size(); ++i) {
        const double x = table->firstValues.at(i).toDouble();
        const QString& y = table->secondValues.at(i);
        if (x < 0) {
            QCOMPARE(y, QStringLiteral("Undefined"));
            continue;
        }
        ++roots;
        bool number = false;
        QVERIFY2(std::abs(y.toDouble(&number) - std::sqrt(x)) <= shownError, qPrintable(y));
        QVERIFY2(number, qPrintable(y));
    }
    QVERIFY(roots >= 2);
    QCOMPARE(brokenInvariant(), QString());
}

// Exercises as a textbook prints them, functions named k, s and z: each is
// its curve on the plane, never the constant k with its slider, a slope
// field or a surface that turns the page 3D.
void TestWindowFlows::functionsNamedAsPrintedAreTheirCurves()
{
    start();
    const QStringList lines = { QStringLiteral("k(x) = (x \u2212 3)\u00B3(x \u2212 2)\u00B2"),
        QStringLiteral("s(x) = 4/(x \u2212 2)\u00B2"),
        QStringLiteral("z(x) = (x + 2)\u00B2(x \u2212 5)/((x \u2212 3)(x + 1)(x + 4))") };
    QVERIFY(typeInFunctionBox(lines.join(QLatin1Char('\n')), QStringLiteral("named-functions")));
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->functions().size(), 3);
    QVERIFY(!page->in3DMode());
    QVERIFY(!page->constants()->constant(QStringLiteral("k"))->active());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(page->functions().at(i).options.Entered, lines.at(i));
        QCOMPARE(page->functions().at(i).components.GetType(), FT_CARTESIAN);
    }
    // Points of each curve worked out by hand, away from the others.
    const std::pair<int, QVector<QPointF>> on[] = {
        { 0, { QPointF(4, 4), QPointF(1.5, -0.84375) } },
        { 1, { QPointF(0, 1), QPointF(3, 4) } },
        { 2, { QPointF(-5, 2.8125), QPointF(0, 5.0 / 3) } },
    };
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(QStringLiteral("windowflows-named-functions-%1.png").arg(size.width())));
        for (const auto& [line, points] : on)
            for (const QPointF& point : points)
                QVERIFY2(colourNear(shown, documentPosition(point), penColour(*page, line)),
                    qPrintable(lines.at(line) + QStringLiteral(" at %1").arg(point.x())));
        // No vertical line where (x − 3)³(x − 2)² = x, as k = 1 once read.
        for (const QPointF& off : { QPointF(4.1, -5), QPointF(4.1, -2) })
            QVERIFY2(!colourNear(shown, documentPosition(off), penColour(*page, 0)), qPrintable(lines.at(0)));
    }
}

// A teacher types a(x) = x² beside y = a x − 4, sets a to 2, shades the
// integral of a from 0 to 1 and puts a tangent on it at x = -2, and keeps
// both tips as annotations: they name the function a(x), as the exercise
// does, while the line's tip shows the constant's value; the integral is
// 1/3 and the slope -4 at every window size.
void TestWindowFlows::namedFunctionsAreLabelledByTheirNames()
{
    start();
    typeEntries({ QStringLiteral("a(x) = x\u00B2"), QStringLiteral("y = a x \u2212 4") });
    RyGraphWidget* page = m_window->selectedPage();
    page->constants()->constant(QStringLiteral("a"))->adjustValue(QStringLiteral("2"));
    m_window->updateCurrentGraphic();
    paintAll();
    m_expectModified = true;

    m_window->integralModeAction()->trigger();
    dragOnPage(QPointF(0, 0), QPointF(1, 1));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->integrals().count(), 1);
    editFirstIntegral(
        QPointF(0.7, 0.1), QStringLiteral("0"), QStringLiteral("1"), RyIntegralFunction::Exact, "");
    const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
    QCOMPARE(integral->firstCurve, &page->functions()[0]);
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(QPointF(0.7, 0.1));
    paintAll();
    QCOMPARE(page->annotations()->count(), 1);

    const RyTangentLine* tangent = placeTangent(QPointF(-2, 4));
    QVERIFY(tangent);
    QCOMPARE(tangent->function, &page->functions()[0]);
    m_menuChoice = QStringLiteral("Add Annotation");
    rightClickOnPage(QPointF(-3, 8)); // on the tangent y = -4x - 4, off the curve
    paintAll();
    QCOMPARE(page->annotations()->count(), 2);

    // As the annotations show them, blanks simplified, at their places.
    const QString integralLabel = QStringLiteral("int(0%1) a(x) = x^(2) dx = %2")
                                      .arg(ryDecimalComma() ? QStringLiteral(";1") : QStringLiteral(",1"))
                                      .arg(ryLocalised("0.33"));
    const QString tangentLabel = QStringLiteral("d/dx a(x) = x^(2) @(x =-2) = -4 y = -4x - 4 Normal ")
        + ryLocalised("y = 0.25x + 4.5");
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-named-labels-%1.png").arg(size.width())));
        const QString integralText = tipText(*page->annotations()->at(0));
        const QString tangentText = tipText(*page->annotations()->at(1));
        QCOMPARE(integralText, integralLabel);
        QCOMPARE(tangentText, tangentLabel);
        // The curves' own tips: the name, and the line with a's value, its
        // minus sign as it is read.
        QCOMPARE(tipOverPageAt(size, QPointF(2, 4)),
            QStringLiteral("a(x) = x^(2) at %1x%2").arg(size.width()).arg(size.height()));
        QCOMPARE(tipOverPageAt(size, QPointF(4, 4)),
            QStringLiteral("y = 2 x - 4 at %1x%2").arg(size.width()).arg(size.height()));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher tabulates y = 100e^(-0.3x) from 0 in steps of its half-life,
// typed as ln(2)/0.3 in the table's properties: every step halves y.
void TestWindowFlows::tableStepsByAnExpression()
{
    start();
    typeEntries({ QStringLiteral("y=100e^(-0.3x)") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    const QPointF onCurve(8, 100 * std::exp(-2.4));
    m_window->tableModeAction()->trigger();
    dragOnPage(onCurve, onCurve);
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->tablesOfValues().count(), 1);
    const auto* table = static_cast<const RyTableOfValues*>(page->tablesOfValues().at(0));
    // A right click on the table away from the curve, as a teacher opens
    // its properties: the table's menu. (Where the curve is drawn across the
    // table, its tip names the curve, and the curve's menu comes up.)
    const QRect drawn = table->GetBoundingRect();
    const QPointF onTable
        = page->plane().L(QPointF(drawn.left() + drawn.width() / 8.0, drawn.center().y())).toQPointF();
    // The menu offers the table's properties, its copy and its layout.
    rightClickOnPage(onTable);
    QCOMPARE(m_menus,
        QStringList({ QStringLiteral("Edit Table Properties..."), QStringLiteral("Copy Data to Clipboard"),
            QStringLiteral("Change Orientation") }));
    QCOMPARE(page->currentTableOfValues, 0);
    m_menus.clear();
    const bool answered = editOverlayProperties(
        onTable,
        [](QDialog* dialog) {
            auto* automatic = dialog->findChild<QCheckBox*>(QStringLiteral("Automatic"));
            if (automatic->isChecked())
                automatic->click();
            retype(dialog, "startFrom", QStringLiteral("0"));
            retype(dialog, "increment", QStringLiteral("ln(2)/0.3"));
            retype(dialog, "count", QStringLiteral("4"));
            dialog->grab().save(ryTestOutputPath(QStringLiteral("windowflows-table-increment-dialog.png")));
            standardButton(dialog, QDialogButtonBox::Ok)->click();
        },
        QStringLiteral("Edit Table Properties..."));
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    m_expectModified = true;
    QCOMPARE(table->increment, QStringLiteral("ln(2)/0.3"));
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-table-increment-%1.png").arg(size.width())));
        QCOMPARE(table->firstValues,
            QStringList({ ryLocalised("0"), ryLocalised("2.310491"), ryLocalised("4.620981"),
                ryLocalised("6.931472") }));
        QCOMPARE(table->secondValues,
            QStringList({ ryLocalised("100"), ryLocalised("50"), ryLocalised("25"), ryLocalised("12.5") }));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A student integrates 1/(1+x^2) from -1 to the root of 3, typed sqrt(3):
// the value is 7pi/12 to its places and the shading reaches the root, at
// every window size.
void TestWindowFlows::integralToARoot()
{
    start();
    typeEntries({ QStringLiteral("y=1/(1+x^2)") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    m_window->integralModeAction()->trigger();
    dragOnPage(QPointF(-1, 0.25), QPointF(1, 0.25));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->integrals().count(), 1);
    const bool answered = editOverlayProperties(QPointF(0, 0.25), [](QDialog* dialog) {
        retype(dialog, "lowBound", QStringLiteral("-1"));
        retype(dialog, "highBound", QStringLiteral("sqrt(3)"));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    m_expectModified = true;
    const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
    QCOMPARE(integral->toText, QStringLiteral("sqrt(3)"));
    for (const QSize& size : { QSize(1000, 760), QSize(1250, 990) }) {
        m_window->resize(size);
        paintAll();
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-integral-root-%1.png").arg(size.width())));
        QCOMPARE(page->integrals().Getintegral(0, page->constants()), ryLocalised("1.832596"));
        hoverOnPage(QPointF(0.5, 0.25));
        paintAll();
        QVERIFY(page->tip().Visible);
        const QString text = tipText(page->tip());
        QVERIFY2(text.contains(ryLocalised("1.832596")), qPrintable(text));
        // The shading ends at the root of 3, not at 0.
        QCOMPARE(integral->shadePolygons.size(), 1);
        double right = -1e9;
        for (const QPointF& p : integral->shadePolygons.first())
            right = std::max(right, p.x());
        QVERIFY(std::abs(right - page->plane().S(RyPoint(std::sqrt(3.0), 0)).x) < 3.5);
    }
    QCOMPARE(brokenInvariant(), QString());
}

// An integral and a curve length dragged out from the inflections of
// e^(-x²/2) with the tools start at the inflections themselves, -1 and 1,
// as their tips, dialogs and values show them, at two window sizes. The
// values are written out: the integral from -1 to 1 is sqrt(2 pi) erf(1 /
// sqrt 2) = 1.7112487838, the length from -1 to 1.98 is 3.2668633682 (both
// by numeric integration to 30 digits).
void TestWindowFlows::measuresFromAnInflection()
{
    start();
    RyGraphWidget* page = typeEntryOnAxes(QStringLiteral("y=e^(-x²/2)"), { "-3", "3", "-1", "2" });
    m_expectModified = true;
    const auto onCurve = [](double x) { return QPointF(x, std::exp(-x * x / 2)); };
    const QSize size = m_window->size();
    for (const QSize windowSize : { size, QSize(760, 600) }) {
        m_window->resize(windowSize);
        paintAll();
        const QString where = QStringLiteral("%1 x %2").arg(windowSize.width()).arg(windowSize.height());
        m_window->integralModeAction()->trigger();
        dragOnPage(onCurve(-1), onCurve(1));
        m_window->selectModeAction()->trigger();
        paintAll();
        QCOMPARE(page->integrals().count(), 1);
        const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
        QCOMPARE(integral->fromText, QStringLiteral("-1"));
        QCOMPARE(integral->toText, QStringLiteral("1"));
        QCOMPARE(page->integrals().Getintegral(0, page->constants()), ryLocalised("1.711249"));
        hoverOnPage(QPointF(0, 0.3));
        paintAll();
        QVERIFY2(page->tip().Visible, qPrintable(where));
        const QString integralTip = tipText(page->tip());
        QVERIFY2(
            integralTip.contains(ryLocalised("1.711249")) && !integralTip.contains(ryLocalised("1.000001")),
            qPrintable(where + ": " + integralTip));
        // Its dialog shows the bounds as they are.
        QString low, high;
        const bool answered = editOverlayProperties(QPointF(0, 0.3), [&](QDialog* dialog) {
            low = dialog->findChild<QLineEdit*>(QStringLiteral("lowBound"))->text();
            high = dialog->findChild<QLineEdit*>(QStringLiteral("highBound"))->text();
            standardButton(dialog, QDialogButtonBox::Cancel)->click();
        });
        QVERIFY2(answered, qPrintable(m_menus.join(", ")));
        QCOMPARE(low, QStringLiteral("-1"));
        QCOMPARE(high, QStringLiteral("1"));
        m_window->document()->grab().save(ryTestOutputPath(
            QStringLiteral("windowflows-inflection-integral-%1.png").arg(windowSize.width())));
        m_window->editUndo();
        paintAll();

        m_window->arcLengthModeAction()->trigger();
        dragOnPage(onCurve(-1), onCurve(1.98));
        m_window->selectModeAction()->trigger();
        paintAll();
        QCOMPARE(page->arcLengths().count(), 1);
        const auto* arc = static_cast<const RyArcLength*>(page->arcLengths().at(0));
        QCOMPARE(arc->startText, QStringLiteral("-1"));
        QCOMPARE(arc->stopText, ryLocalised("1.98"));
        QCOMPARE(page->arcLengths().GetLength(0, page->constants(), -1), ryLocalised("3.266863"));
        hoverOnPage(onCurve(1.5));
        paintAll();
        const QString lengthTip = tipText(page->tip());
        QVERIFY2(lengthTip.contains(ryLocalised("3.266863")), qPrintable(where + ": " + lengthTip));
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-inflection-length-%1.png").arg(windowSize.width())));
        m_window->editUndo();
        paintAll();
        QCOMPARE(page->integrals().count() + page->arcLengths().count(), 0);
    }
    QCOMPARE(brokenInvariant(), QString());
}

// The tangent of x^2 placed with the tool and moved to the root of 2 in its
// properties, typed sqrt(2): y = 2.828427x - 2. Then a teacher opens its
// properties again and types "2 3" over it, and then "5 7": every key
// applies the field, the field is marked, OK stays at it, and Cancel leaves
// the tangent at the root of 2, not at the 2 or 5 that the first key gave,
// at every window size.
void TestWindowFlows::tangentToolOnARelation_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("sin(y) + y = x³ + x at (0, 0)") << "sin(y) + y = x³ + x" << QPointF(0, 0);
    QTest::newRow("x³ + y³ = 9xy at (2, 4)") << "x³ + y³ = 9xy" << QPointF(2, 4);
    QTest::newRow("x = y² - 2y at (3, 3)") << "x = y² − 2y" << QPointF(3, 3);
}

// The tangent tool pressed on a relation or a curve x = f(y) touches it
// where it was pressed, with the curve's slope there; the tangent's dialog
// offers the same curves the tool takes.
void TestWindowFlows::tangentToolOnARelation()
{
    QFETCH(QString, entry);
    QFETCH(QPointF, at);
    start();
    installToolNotice(*m_window);
    typeEntries({ QStringLiteral("r = 2"), entry });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    page->SetAllChange();
    paintAll();
    hoverOnPage(at);
    paintAll();
    QVERIFY(page->tip().Visible);
    QCOMPARE(page->tip().ObjectType, int(POI_ON_FUNCTION));

    const RyTangentLine* tangent = placeTangent(at);
    QVERIFY2(tangent, qPrintable(m_messages.join(", ")));
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(", ")));
    m_expectModified = true;
    QCOMPARE(tangent->functionIndex, 1);
    QVERIFY(tangent->valid);
    m_window->document()->grab().save(ryTestOutputPath(
        QStringLiteral("windowflows-tangent-on-a-relation-%1.png")
            .arg(QTest::currentDataTag())
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"))));
    // Where the pointer pressed, to within a pixel, and on the curve there.
    const RyPoint touching = tangent->touchingPoint;
    const double pixel = std::abs(page->plane().L(QPointF(1, 0)).x - page->plane().L(QPointF(0, 0)).x);
    QVERIFY2(std::hypot(touching.x - at.x(), touching.y - at.y()) <= 2 * pixel,
        qPrintable(QStringLiteral("(%1, %2)").arg(touching.x).arg(touching.y)));
    const RyFunction5& curve = page->functions().at(1);
    const auto gap = [&curve](double x, double y) {
        return curve.isWrittenInY() ? x - curve.Fox(y, SoftUndefinedNumber).y
                                    : curve.RelationValue(RyPoint(x, y));
    };
    QVERIFY(std::abs(gap(touching.x, touching.y)) < 1e-9);
    // The slope -F_x / F_y there.
    const double h = 1e-5;
    const double fx = (gap(touching.x + h, touching.y) - gap(touching.x - h, touching.y)) / (2 * h);
    const double fy = (gap(touching.x, touching.y + h) - gap(touching.x, touching.y - h)) / (2 * h);
    QVERIFY2(std::abs(tangent->slope + fx / fy) < 1e-6 * (1 + std::abs(fx / fy)),
        qPrintable(QStringLiteral("%1, not %2").arg(tangent->slope).arg(-fx / fy)));

    // Its dialog lists what the tool takes: the curve, not the polar one.
    const QPointF onLine(touching.x + 1, touching.y + tangent->slope);
    QStringList listed;
    const bool answered = editOverlayProperties(onLine, [&listed](QDialog* dialog) {
        auto* functions = dialog->findChild<QComboBox*>(QStringLiteral("firstFunction"));
        for (int i = 0; functions && i < functions->count(); ++i)
            listed << functions->itemText(i);
        standardButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    QCOMPARE(listed, QStringList { entry });
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::tangentToolSnapsToThePointPressed_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("tipKind");
    const int onCurve = POI_ON_FUNCTION;
    // At the origin the slope is (3x² + 1)/(cos y + 1) = 1/2.
    QTest::newRow("sin(y) + y = x³ + x at (0, 0)")
        << "sin(y) + y = x³ + x" << QPointF(0, 0) << "y = 0.5x+ 0" << onCurve;
    // -F_x/F_y = -(3x² - 9y)/(3y² - 9x) = 24/30 at (2, 4).
    QTest::newRow("x³ + y³ = 9xy at (2, 4)")
        << "x³ + y³ = 9xy" << QPointF(2, 4) << "y = 0.8x+ 2.4" << onCurve;
    // The branch pressed, not the one below it at the same x.
    QTest::newRow("x² + y² = 25 at (3, 4)")
        << "x² + y² = 25" << QPointF(3, 4) << "y = -0.75x+ 6.25" << onCurve;
    QTest::newRow("x² + y² = 25 at (3, -4)")
        << "x² + y² = 25" << QPointF(3, -4) << "y = 0.75x -6.25" << onCurve;
    // The curve y = f(x) the tool snaps on alike.
    QTest::newRow("y = x³ + x at (0.5, 0.625)")
        << "y = x³ + x" << QPointF(0.5, 0.625) << "y = 1.75x -0.25" << onCurve;
    // The turning point of a curve x = f(y), where its tangent stands
    // upright.
    QTest::newRow("x = y² − 2y at its turning point (-1, 1)")
        << "x = y² − 2y" << QPointF(-1, 1) << "x = -1" << int(POI_TURNING_POINT);
}

// The tangent tool pressed on a relation snaps as it does on a curve y =
// f(x): to the point of the curve at the tenth of a step nearest the
// press, which a teacher reads off the grid, whatever the window's size;
// pressed at the turning point of a curve x = f(y), it touches it there.
void TestWindowFlows::tangentToolSnapsToThePointPressed()
{
    QFETCH(QString, entry);
    QFETCH(QPointF, at);
    QFETCH(QString, line);
    QFETCH(int, tipKind);
    start();
    RyGraphWidget* page = pageInRadians(entry);
    for (const QSize size : { QSize(1600, 1000), QSize(800, 600) }) {
        m_window->resize(size);
        paintAll();
        while (page->tangents().count() > 0)
            page->DeleteDerivative(0);
        paintAll();
        // A press a third of a pixel beside the point, where the pointer
        // lands on the grid's point.
        const QPointF beside
            = page->plane()
                  .L(page->plane().S(RyPoint(at.x(), at.y())).toQPointF() + QPointF(0.3, -0.3))
                  .toQPointF();
        hoverOnPage(beside);
        paintAll();
        QVERIFY(page->tip().Visible);
        QCOMPARE(page->tip().ObjectType, tipKind);
        const RyTangentLine* tangent = placeTangent(beside);
        const QString where = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        QVERIFY2(tangent, qPrintable(where));
        m_expectModified = true;
        QCOMPARE(tangent->touchingPoint.x, at.x());
        QVERIFY2(std::abs(tangent->touchingPoint.y - at.y()) <= 1e-9 * std::max(1.0, std::abs(at.y())),
            qPrintable(QString::number(tangent->touchingPoint.y, 'g', 17) + where));
        QCOMPARE(tangent->tangentLineText + where, line + where);
    }
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::tangentToolAtEveryPointOfARelation_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QPointF>("at");
    // e^y = x² + y: x = ±√(e^y − y), upright at (±1, 0); the folium
    // x³ + y³ = 9xy upright where 3y² = 9x.
    const auto exponential = [](double y) { return std::sqrt(std::exp(y) - y); };
    for (const double y : { 1.3, -2.26, 0.35, -0.3, 2.1 }) {
        QTest::addRow("e^y = x² + y at y = %g", y) << "e^y = x² + y" << QPointF(exponential(y), y);
        QTest::addRow("e^y = x² + y at y = %g, x < 0", y) << "e^y = x² + y" << QPointF(-exponential(y), y);
    }
    // On the folium's loop (t, the slope y/x of the line through the
    // origin): x = 9t/(1 + t³), y = 9t²/(1 + t³).
    for (const double t : { 0.5, 1.2, 2.5, 0.75, 1.5 })
        QTest::addRow("x³ + y³ = 9xy at t = %g", t)
            << "x³ + y³ = 9xy" << QPointF(9 * t / (1 + t * t * t), 9 * t * t / (1 + t * t * t));
}

// The tangent tool pressed anywhere on a relation, on either branch and
// beside its upright points, touches the curve at a point it has, with
// the slope -F_x / F_y there, at every page size.
void TestWindowFlows::tangentToolAtEveryPointOfARelation()
{
    QFETCH(QString, entry);
    QFETCH(QPointF, at);
    start();
    installToolNotice(*m_window);
    bool first = true;
    for (const QSize size : { QSize(1600, 1000), QSize(800, 600) }) {
        const QString where = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        RyGraphWidget* page = tangentPageAt(size, first, entry);
        first = false;
        hoverOnPage(at);
        paintAll();
        QVERIFY2(page->tip().Visible, qPrintable(where));
        const RyTangentLine* tangent = placeTangent(at);
        QVERIFY2(tangent && tangent->valid, qPrintable(m_messages.join(", ") + where));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(", ") + where));
        m_expectModified = true;
        const RyPoint touching = tangent->touchingPoint;
        const double x = touching.x;
        const double y = touching.y;
        // F and its partials, by hand.
        const bool folium = entry.startsWith(QLatin1Char('x'));
        const double f = folium ? x * x * x + y * y * y - 9 * x * y : std::exp(y) - x * x - y;
        const double fx = folium ? 3 * x * x - 9 * y : -2 * x;
        const double fy = folium ? 3 * y * y - 9 * x : std::exp(y) - 1;
        const QString point = QStringLiteral("(%1, %2)").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17) + where;
        QVERIFY2(std::abs(f) <= 1e-9 * (std::abs(fx) + std::abs(fy)), qPrintable(point));
        if (tangent->vertical) {
            // Snapped to the upright point the tip names, the pointer
            // pressed within its reach.
            QVERIFY2(std::abs(fy) <= 1e-6 * std::abs(fx), qPrintable(point));
            QCOMPARE(tangent->tangentLineText + where, QStringLiteral("x = ") + RyC(x, -1) + where);
            m_messages.clear();
            continue;
        }
        const double slope = -fx / fy;
        // On the branch pressed: within the tenth of the grid's step the
        // tool snaps to along the curve.
        QVERIFY2(std::abs(x - at.x()) <= 0.1 && std::abs(y - at.y()) <= 0.1 * (1 + std::abs(slope)),
            qPrintable(point));
        QCOMPARE(RyC(tangent->slope, 6) + where, RyC(slope, 6) + where);
        QCOMPARE(page->tangents().GetDisplayTangentLine(0, page->constants(), 6) + where,
            LineEquationText(RyC(slope, 6), RyC(y - slope * x, 6)) + where);
        m_messages.clear();
    }
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::pressesWithoutAMoveActWhereTheyPress_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1600x1000") << QSize(1600, 1000);
    QTest::newRow("800x600") << QSize(800, 600);
}

// A touch screen, a board's pen or a press right after a dialog closed
// sends a press with no move before it: each of the six creation tools acts
// on the point pressed, never on the point the pointer last hovered over.
void TestWindowFlows::pressesWithoutAMoveActWhereTheyPress()
{
    QFETCH(QSize, size);
    start();
    m_window->resize(size);
    paintAll();
    RyGraphWidget* page = pageInRadians(QStringLiteral("y = x² − 4"));
    typeEntries({ QStringLiteral("y = sin(x)") });
    paintAll();
    QCOMPARE(page->functions().size(), 2);
    const QString where = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
    QWidget* document = m_window->document();
    const auto send = [document](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, document->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(document, &event);
    };
    // The number of overlays of each kind, in the order of AllOverlayKinds;
    // `added` counts one more of that kind.
    const auto counts = [page](std::optional<RyOverlayKind> added = std::nullopt) {
        QStringList all;
        for (const RyOverlayKind kind : AllOverlayKinds)
            all << QString::number(page->overlayList(kind).count() + (added == kind ? 1 : 0));
        return all.join(QLatin1Char(' '));
    };
    // A press alone at `from`, the pen drawn on to `to` (none when they
    // are the same point) and lifted there, making one overlay of `kind`.
    const auto pressAlone = [&](RyOverlayKind kind, QPointF from, QPointF to) {
        const QString expected = counts(kind);
        const QPoint start = documentPosition(from);
        const QPoint end = documentPosition(to);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        if (end != start) {
            send(QEvent::MouseMove, (start + end) / 2, Qt::LeftButton);
            send(QEvent::MouseMove, end, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, end, Qt::NoButton);
        paintAll();
        m_expectModified = true;
        QCOMPARE(counts() + where, expected + where);
    };
    const auto number = [](const QString& text) { return text.toDouble(); };
    const auto sine = [](double x) { return QPointF(x, std::sin(x)); };

    // The pointer last hovered over the parabola's lowest point.
    hoverOnPage(QPointF(0, -4));
    paintAll();
    QVERIFY(page->tip().Visible);

    const QVector<FlowStep> steps {
        { QStringLiteral("a marked point pressed at (-3.5, 8.25)"),
            [&] {
                m_window->pointsModeAction()->trigger();
                pressAlone(RyOverlayKind::MarkedPoint, QPointF(-3.5, 8.25), QPointF(-3.5, 8.25));
                const auto* point = dynamic_cast<const RyMarkedPoint*>(page->markedPoints().at(0));
                QVERIFY(point);
                QCOMPARE(point->functionIndex, 0);
                QCOMPARE(point->xText + where, QStringLiteral("-3.5") + where);
                QCOMPARE(point->yText + where, QStringLiteral("8.25") + where);
            } },
        { QStringLiteral("a table pressed on the sine at x = -5"),
            [&] {
                m_window->tableModeAction()->trigger();
                pressAlone(RyOverlayKind::TableOfValues, sine(-5), sine(-5));
                const auto* table = dynamic_cast<const RyTableOfValues*>(page->tablesOfValues().at(0));
                QVERIFY(table);
                QCOMPARE(table->functionIndex, 1);
                // The corner at the pixel pressed.
                QCOMPARE(table->origin, page->controller()->pressPoint().pixelPosition);
                const QPoint pressed = documentPosition(sine(-5));
                QVERIFY2((table->origin * m_window->document()->zoom() - pressed).manhattanLength() <= 2,
                    qPrintable(where));
            } },
        { QStringLiteral("a tangent pressed at (3, 5)"),
            [&] {
                m_window->tangentModeAction()->trigger();
                pressAlone(RyOverlayKind::Tangent, QPointF(3, 5), QPointF(3, 5));
                const auto* tangent = dynamic_cast<const RyTangentLine*>(page->tangents().at(0));
                QVERIFY(tangent);
                QCOMPARE(tangent->functionIndex, 0);
                QCOMPARE(tangent->kind, 0);
                QCOMPARE(tangent->touchingPoint.x, 3.0);
                QVERIFY2(
                    std::abs(tangent->slope - 6) < 1e-9, qPrintable(QString::number(tangent->slope) + where));
            } },
        { QStringLiteral("a curve length pressed on the sine at x = 7, drawn to x = 4"),
            [&] {
                m_window->arcLengthModeAction()->trigger();
                pressAlone(RyOverlayKind::ArcLength, sine(7), sine(4));
                const auto* arc = dynamic_cast<const RyArcLength*>(page->arcLengths().at(0));
                QVERIFY(arc);
                QCOMPARE(arc->functionIndex, 1);
                QCOMPARE(number(arc->startText), 7.0);
                QCOMPARE(number(arc->stopText), 4.0);
            } },
        { QStringLiteral("an integral pressed at (-1, -3), drawn to (1, -3)"),
            [&] {
                m_window->integralModeAction()->trigger();
                pressAlone(RyOverlayKind::Integral, QPointF(-1, -3), QPointF(1, -3));
                const auto* integral = dynamic_cast<const RyIntegralFunction*>(page->integrals().at(0));
                QVERIFY(integral);
                QCOMPARE(integral->functionIndex, 0);
                QCOMPARE(number(integral->fromText), -1.0);
                QCOMPARE(number(integral->toText), 1.0);
            } },
        { QStringLiteral("a ruler pressed at (-3, 5), drawn to the sine at x = -7"),
            [&] {
                m_window->rulerModeAction()->trigger();
                pressAlone(RyOverlayKind::Ruler, QPointF(-3, 5), sine(-7));
                const auto* ruler = dynamic_cast<const RyGraphRuler*>(page->rulers().at(0));
                QVERIFY(ruler);
                QCOMPARE(ruler->functionIndex, 0);
                QCOMPARE(ruler->finishFunction, 1);
                QCOMPARE(QPointF(number(ruler->startXText), number(ruler->startYText)), QPointF(-3, 5));
                QCOMPARE(number(ruler->finishXText), -7.0);
            } },
    };
    QCOMPARE(runSteps(steps), QString());
    m_window->selectModeAction()->trigger();
    m_window->document()->grab().save(ryTestOutputPath(
        QStringLiteral("windowflows-presses-alone-%1x%2.png").arg(size.width()).arg(size.height())));
}

void TestWindowFlows::creationToolsSayWhyACurveTakesNone_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("tipKind");
    const QStringList polar { QStringLiteral("r = 2") };
    const QStringList parametric { QStringLiteral("x = 2cos(t); y = 2sin(t)") };
    // The tip of a petal of the rose, the "Polar Turning Point (2, pi/6)",
    // and of the one at 5pi/6.
    const QStringList rose { QStringLiteral("r = 2sin(3θ)") };
    const QPointF petal(std::sqrt(3.0), 1);
    const QPointF otherPetal(-std::sqrt(3.0), 1);
    // A polar region and a parametric ellipse that meet at (2, 0), the
    // region's turning point, which the tip names as their crossing.
    const QStringList regionAndEllipse { QStringLiteral("r ≤ 1 + cos(θ)"),
        QStringLiteral("x = 2cos(t); y = sin(t)") };
    const QString tangent = noMeasureReason(RyCurveMeasure::Tangent);
    const QString integral = noMeasureReason(RyCurveMeasure::Integral);
    const QString length = noMeasureReason(RyCurveMeasure::CurveLength);
    const int onCurve = POI_ON_FUNCTION;
    const int turning = POI_POLAR_TURNING_POINT;
    QTest::newRow("tangent on a polar curve") << polar << QPointF(0, 2) << "tangent" << tangent << onCurve;
    QTest::newRow("tangent on a parametric curve")
        << parametric << QPointF(0, 2) << "tangent" << tangent << int(POI_ON_PARAMETRIC_FUNCTION);
    QTest::newRow("integral on a polar curve") << polar << QPointF(0, 2) << "integral" << integral << onCurve;
    QTest::newRow("integral on a relation")
        << QStringList { "x³ + y³ = 9xy" } << QPointF(2, 4) << "integral" << integral << onCurve;
    QTest::newRow("curve length on a parametric curve")
        << parametric << QPointF(0, 2) << "arc length" << length << int(POI_ON_PARAMETRIC_FUNCTION);
    QTest::newRow("tangent at a petal tip") << rose << petal << "tangent" << tangent << turning;
    QTest::newRow("integral at a petal tip") << rose << petal << "integral" << integral << turning;
    QTest::newRow("curve length at a petal tip") << rose << otherPetal << "arc length" << length << turning;
    QTest::newRow("integral where a polar region meets an ellipse")
        << regionAndEllipse << QPointF(2, 0) << "integral" << integral << int(POI_INTERSECTION);
    // A point of interest of a curve the tools take that lies off it.
    const QStringList pole { QStringLiteral("y = 1/(x − 2)") };
    QTest::newRow("tangent at a vertical asymptote")
        << pole << QPointF(2, 0) << "tangent" << offCurveReason(RyCurveMeasure::Tangent)
        << int(POI_VERTICAL_ASYMPTOTE);
    QTest::newRow("curve length at a vertical asymptote")
        << pole << QPointF(2, 0) << "arc length" << offCurveReason(RyCurveMeasure::CurveLength)
        << int(POI_VERTICAL_ASYMPTOTE);
}

// A creation tool pressed on a curve of a kind it does not take, or at one
// of its points, or at a point of interest off a curve it takes, makes
// nothing, and the window says why.
void TestWindowFlows::creationToolsSayWhyACurveTakesNone()
{
    QFETCH(QStringList, entries);
    QFETCH(QPointF, at);
    QFETCH(QString, tool);
    QFETCH(QString, reason);
    QFETCH(int, tipKind);
    start();
    installToolNotice(*m_window);
    typeEntries(entries);
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    page->SetAllChange();
    paintAll();
    const QByteArray before = selectedPageRecord();
    hoverOnPage(at);
    paintAll();
    QVERIFY(page->tip().Visible);
    if (tipKind >= 0)
        QCOMPARE(page->tip().ObjectType, tipKind);
    QAction* action = tool == QLatin1String("tangent") ? m_window->tangentModeAction()
        : tool == QLatin1String("integral")            ? m_window->integralModeAction()
                                                       : m_window->arcLengthModeAction();
    action->trigger();
    dragOnPage(at, at);
    QCOMPARE(m_messages, QStringList { reason });
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->tangents().count() + page->integrals().count() + page->arcLengths().count(), 0);
    QCOMPARE(selectedPageRecord(), before);
    QCOMPARE(brokenInvariant(), QString());

    // Pressed on a curve it takes, the tool says nothing.
    m_messages.clear();
    typeEntries(entries + QStringList { QStringLiteral("y = x/4") });
    paintAll();
    // Away from the other curves and their crossings.
    hoverOnPage(QPointF(6, 1.5));
    paintAll();
    QVERIFY(page->tip().Visible);
    action->trigger();
    dragOnPage(QPointF(6, 1.5), QPointF(7, 1.75));
    m_window->selectModeAction()->trigger();
    paintAll();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(", ")));
    QCOMPARE(page->tangents().count() + page->integrals().count() + page->arcLengths().count(), 1);
    m_expectModified = true;
    QCOMPARE(brokenInvariant(), QString());
}

// An integral whose strips are counted by the constant a, at a = 2.5, has
// no sum and draws no strips; it still answers the pointer where its region
// lies, with its tip ("Undefined") and its dialog, where the teacher mends
// the count, at two window sizes.
void TestWindowFlows::sumWithoutAStripCountStaysReachable()
{
    start();
    RyGraphWidget* page = pageWithIntegral(QStringLiteral("y=x^2"), QPointF(0.5, 0.1), QPointF(1.5, 0.1));
    QCOMPARE(page->integrals().count(), 1);
    page->constants()->constant(0)->adjustValue(QStringLiteral("2"));
    editFirstIntegral(
        QPointF(1, 0.1), QStringLiteral("0"), QStringLiteral("2"), RyIntegralFunction::Left, "a");
    m_expectModified = true;
    const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
    QCOMPARE(integral->divisions, QStringLiteral("a"));
    QCOMPARE(integral->shadePolygons.size(), 2);
    page->constants()->constant(0)->adjustValue(QStringLiteral("5/2"));
    m_window->updateCurrentGraphic();
    paintAll();
    QVERIFY(integral->shadePolygons.isEmpty());
    // Inside the region under the curve, where no strip is drawn.
    const QPointF inside(1.5, 1);
    for (const QSize size : { QSize(1000, 760), QSize(1250, 990) }) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        const QString tip = tipOverPageAt(size, inside);
        QVERIFY2(tip.endsWith(QStringLiteral("= Undefined") + at), qPrintable(tip));
        QCOMPARE(page->tip().ObjectType, int(POI_HIT_INTEGRAL));
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-sum-without-strips-%1.png").arg(size.width())));
        QCOMPARE(staleTip(), QString());
        // Above the curve nothing is hit.
        const QString above = tipOverPageAt(size, QPointF(0.5, 3));
        QVERIFY2(!above.contains(QLatin1String("Undefined")), qPrintable(above));
    }
    // A right click there opens the integral's dialog, not the page's, and
    // the count typed there draws the strips.
    const bool answered = editOverlayProperties(inside, [](QDialog* dialog) {
        retype(dialog, "divisions", QStringLiteral("4"));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    QCOMPARE(integral->divisions, QStringLiteral("4"));
    QCOMPARE(integral->shadePolygons.size(), 4);
    // 0 + 1/4 + 1 + 9/4, each strip 1/2 wide.
    QCOMPARE(page->integrals().Getintegral(0, page->constants()), ryLocalised("1.75"));
    QCOMPARE(brokenInvariant(), QString());
}

// The integral tool dragged from crossing to crossing of a curve x = f(y)
// and a line y = x bounds the region by heights and measures it along y,
// the line read as x = y; right to its places at two window sizes.
void TestWindowFlows::integralBetweenCurvesOfBothForms()
{
    start();
    typeEntries({ QStringLiteral("x = y² − 2y"), QStringLiteral("y = x") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    m_window->integralModeAction()->trigger();
    dragOnPage(QPointF(0, 0), QPointF(3, 3));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->integrals().count(), 1);
    m_expectModified = true;
    const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
    QVERIFY(integral->betweenFunctions);
    QVERIFY(integral->writtenInY());
    QCOMPARE(integral->fromText, QStringLiteral("0"));
    QCOMPARE(integral->toText, QStringLiteral("3"));
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-integral-both-forms-%1.png").arg(size.width())));
        QCOMPARE(page->integrals().Getarea(0, page->constants()), ryLocalised("4.5"));
        QCOMPARE(
            page->integrals().Getintegral(0, page->constants()).remove(QLatin1Char('-')), ryLocalised("4.5"));
        const QString label = page->integrals().Getequation(0, page->constants());
        QVERIFY2(label.endsWith(QLatin1String("dy")), qPrintable(label));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A textbook's solid: the region between y² = 8x and y² − x² = 15, dragged
// with the integral tool from crossing to crossing of their upper halves,
// turned about the x axis: 4π/3 = 4.18879, at two window sizes.
void TestWindowFlows::solidBetweenTwoRelations()
{
    start();
    // On a window about the region, a sliver 0.09 high at x = 4.
    RyGraphWidget* page = typeEntryOnAxes(QStringLiteral("y² = 8x"), { "2", "6", "4", "7" });
    typeEntries({ QStringLiteral("y² − x² = 15") });
    paintAll();
    m_window->integralModeAction()->trigger();
    dragOnPage(QPointF(3, std::sqrt(24.0)), QPointF(5, std::sqrt(40.0)));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->integrals().count(), 1);
    m_expectModified = true;
    const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
    QVERIFY(integral->betweenFunctions);
    QCOMPARE(integral->fromText, QStringLiteral("3"));
    QCOMPARE(integral->toText, QStringLiteral("5"));
    // The integral of √(8x) − √(x² + 15) from 3 to 5 (mpmath), right to the
    // places shown.
    QCOMPARE(ryShownPlacesWrong(page->integrals().Getarea(0, page->constants()), { 0.119174275168948227 }, 4),
        QString());
    m_menuChoice = QStringLiteral("Rotate Around x Axis");
    rightClickOnPage(QPointF(4, (std::sqrt(31.0) + std::sqrt(32.0)) / 2));
    paintAll();
    QCOMPARE(integral->rotation, 1);
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-solid-between-relations-%1.png").arg(size.width())));
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        QCOMPARE(page->integrals().getVolume(0, page->constants()) + at, ryLocalised("4.18879") + at);
    }
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::tangentAtARoot()
{
    start();
    typeEntries({ QStringLiteral("y=x^2") });
    paintAll();
    const RyTangentLine* tangent = placeTangent(QPointF(1, 1));
    QVERIFY(tangent);
    // On the tangent, away from the curve.
    const double slope = 2 * tangent->touchingPoint.x;
    const QPointF onLine(3, tangent->touchingPoint.y + slope * (3 - tangent->touchingPoint.x));
    const bool answered = editOverlayProperties(onLine, [](QDialog* dialog) {
        retype(dialog, "at", QStringLiteral("sqrt(2)"));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    m_expectModified = true;
    const auto atTheRoot = [&]() {
        QCOMPARE(tangent->xText, QStringLiteral("sqrt(2)"));
        for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
            m_window->resize(size);
            paintAll();
            QCOMPARE(tangent->touchingPoint.x, std::sqrt(2.0));
            QCOMPARE(tangent->tangentLineText, ryLocalised("y = 2.828427x -2"));
        }
        QCOMPARE(brokenInvariant(), QString());
    };
    atTheRoot();
    if (QTest::currentTestFailed())
        return;

    // On the tangent at the root of 2, away from the curve.
    const QPointF onRootLine(3, 2 * std::sqrt(2.0) * 3 - 2);
    for (const QString& typed : { QStringLiteral("2 3"), QStringLiteral("5 7") }) {
        bool marked = false;
        bool stayedOpen = false;
        const bool reopened = editOverlayProperties(onRootLine, [&](QDialog* dialog) {
            auto* at = dialog->findChild<QLineEdit*>(QStringLiteral("at"));
            at->setFocus();
            at->selectAll();
            QTest::keyClick(at, Qt::Key_Backspace);
            QTest::keyClicks(at, typed);
            marked = at->text() == typed && !at->toolTip().isEmpty() && !at->styleSheet().isEmpty();
            dialog->grab().save(ryTestOutputPath(QStringLiteral("windowflows-tangent-marked-dialog.png")));
            // OK stays at the marked field; Cancel closes the dialog.
            standardButton(dialog, QDialogButtonBox::Ok)->click();
            stayedOpen = dialog->isVisible() && dialog->focusWidget() == at;
            standardButton(dialog, QDialogButtonBox::Cancel)->click();
        });
        QVERIFY2(reopened, qPrintable(m_menus.join(", ")));
        QVERIFY2(marked, qPrintable(typed));
        QVERIFY2(stayedOpen, qPrintable(typed));
        atTheRoot();
        if (QTest::currentTestFailed())
            return;
    }
}

// On a page in degrees (a new page's unit) a teacher types the tangent's
// position of y = sin(x) as asin(0.5): the point is at 30, as the entry
// y = asin(0.5) on that page would give, not at the radian value 0.5236.
void TestWindowFlows::tangentAtAnAngleInDegrees()
{
    start();
    typeEntries({ QStringLiteral("y=sin(x)") });
    // The trigonometric axes of the quick entry: 0 to 360 degrees.
    const bool trigAxes = editInPropertiesDialog([](QDialog* dialog) {
        auto* quickEntry = dialog->findChild<RyGQuickEntryPage*>();
        auto* trig
            = quickEntry ? quickEntry->findChild<QPushButton*>(QStringLiteral("trigAxesButton")) : nullptr;
        if (!trig || !trig->isVisible())
            return;
        trig->click();
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
    QVERIFY(trigAxes);
    m_expectModified = true;
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->plane().AngleSystem(), AS_DEGREES);
    QCOMPARE(page->plane().xAxis->max > 359, true);
    const RyTangentLine* tangent = placeTangent(QPointF(90, 1));
    QVERIFY(tangent);
    // On the tangent, away from the curve.
    const double slope = tangent->slope;
    const QPointF onLine(130, tangent->touchingPoint.y + slope * (130 - tangent->touchingPoint.x));
    const bool answered = editOverlayProperties(onLine, [](QDialog* dialog) {
        retype(dialog, "at", QStringLiteral("asin(0.5)"));
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    QCOMPARE(tangent->xText, QStringLiteral("asin(0.5)"));
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-tangent-degrees-%1.png").arg(size.width())));
        // 30 to the ninth place (the program's units per radian have ten
        // digits), and so to every place shown.
        QVERIFY2(std::abs(tangent->touchingPoint.x - 30) < 1e-8,
            qPrintable(QString::number(tangent->touchingPoint.x, 'g', 17)));
        QVERIFY(std::abs(tangent->touchingPoint.y - 0.5) < 1e-9);
        QCOMPARE(tangent->xDisplayText, ryLocalised("30"));
        // The slope per degree: cos(30°) x pi/180.
        QCOMPARE(tangent->tangentLineText, ryLocalised("y = 0.015115x+ 0.04655"));
        QVERIFY2(tangent->derivativeText.endsWith(QStringLiteral("@(x =") + ryLocalised("30")
                     + QStringLiteral(") = ") + ryLocalised("0.015115")),
            qPrintable(tangent->derivativeText));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A student puts the tangent of y = (x-1)^(1/3) + 1 at 1, where the curve
// stands vertical: the tangent is the line x = 1, drawn vertical across the
// plot, its normal the line y = 1, and its tip names no slope, which does
// not exist there (not the 34.796834 of a difference quotient), at every
// window size.
void TestWindowFlows::verticalTangentOfACubeRoot()
{
    start();
    typeEntries({ QStringLiteral("y=(x-1)^(1/3)+1") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    const RyTangentLine* tangent = placeTangent(QPointF(2, 2));
    QVERIFY(tangent && tangent->valid);
    // On the tangent at (2, 2), slope 1/3, away from the curve.
    const QPointF onLine(5, 2 + (5 - tangent->touchingPoint.x) * tangent->slope);
    const bool answered = editOverlayProperties(onLine, [](QDialog* dialog) {
        retype(dialog, "at", QStringLiteral("1"));
        dialog->findChild<QComboBox*>(QStringLiteral("penWidth"))->setEditText(QStringLiteral("2"));
        dialog->findChild<QComboBox*>(QStringLiteral("penWidthn"))->setEditText(QStringLiteral("2"));
        dialog->findChild<QCheckBox*>(QStringLiteral("showNormal"))->setChecked(true);
        standardButton(dialog, QDialogButtonBox::Ok)->click();
    });
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    m_expectModified = true;
    QCOMPARE(tangent->xText, QStringLiteral("1"));
    const QColor tangentColour = tangent->tangentPen.color();
    const QColor normalColour = tangent->normalPen.color();
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(QStringLiteral("windowflows-vertical-tangent-%1.png").arg(size.width())));
        QVERIFY(tangent->valid);
        QCOMPARE(tangent->tangentLineText, QStringLiteral("x = 1"));
        QCOMPARE(tangent->normalLineText, QStringLiteral("y = 1"));
        QCOMPARE(page->tangents().Getslope(0), QStringLiteral("Undefined"));
        // Up and down the line x = 1 and across the line y = 1, away from
        // the curve.
        for (double y : { -3.0, -2.0, 3.5, 5.0 })
            QVERIFY2(colourNear(shown, documentPosition(QPointF(1, y)), tangentColour, 1),
                qPrintable(QString::number(y)));
        for (double x : { -6.0, -3.0, 5.0, 8.0 })
            QVERIFY2(colourNear(shown, documentPosition(QPointF(x, 1)), normalColour, 1),
                qPrintable(QString::number(x)));
        hoverOnPage(QPointF(1, 4));
        paintAll();
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-vertical-tangent-tip-%1.png").arg(size.width())));
        QVERIFY(page->tip().Visible);
        const QString text = tipText(page->tip());
        for (const char* named : { "x = 1", "y = 1", "Undefined" })
            QVERIFY2(text.contains(QLatin1String(named)), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("34.79")), qPrintable(text));
    }
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::verticalTangentsOfRelations_data()
{
    QTest::addColumn<QString>("entry");
    // Where the tool is pressed, and the text then typed at "at" in the
    // tangent's dialog (none: the tool's tangent is looked at).
    QTest::addColumn<QPointF>("pressed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPointF>("touching");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("normal");
    QTest::newRow("x² + 4y² = 16: the tool on its x intercept (4, 0)")
        << "x² + 4y² = 16" << QPointF(4, 0) << "" << QPointF(4, 0) << "x = 4"
        << "y = 0";
    QTest::newRow("x² + 4y² = 16: at 4 in the dialog")
        << "x² + 4y² = 16" << QPointF(0, 2) << "4" << QPointF(4, 0) << "x = 4"
        << "y = 0";
    QTest::newRow("y² = x³ + 1: at −1 in the dialog")
        << "y² = x³ + 1" << QPointF(0, 1) << QString::fromUtf8("\u22121") << QPointF(-1, 0) << "x = -1"
        << "y = 0";
    // A printed exercise: the tangent at (2√3, √3) is x = 2√3.
    QTest::newRow("x² − xy + y² = 9: at 2√3 in the dialog")
        << "x² − xy + y² = 9" << QPointF(0, 3) << QString::fromUtf8("2\u221a3")
        << QPointF(2 * std::sqrt(3.0), std::sqrt(3.0)) << "x = 3.464102"
        << "y = 1.732051";
    // Upright at a place that is no whole number: the vertex (√3, 0) of a
    // hyperbola, typed and pressed.
    QTest::newRow("x² − y² = 3: at √3 in the dialog")
        << "x² − y² = 3" << QPointF(2, 1) << QString::fromUtf8("\u221a3") << QPointF(std::sqrt(3.0), 0)
        << "x = 1.732051"
        << "y = 0";
    // x = ±√(e^y − y), each branch upright at y = 0: the dialog moves a
    // tangent of either branch to its upright point, the tool makes it there.
    const double onBranch = std::sqrt(std::exp(1.3) - 1.3);
    QTest::newRow("e^y = x² + y: at 1 in the dialog")
        << "e^y = x² + y" << QPointF(onBranch, 1.3) << "1" << QPointF(1, 0) << "x = 1"
        << "y = 0";
    QTest::newRow("e^y = x² + y: at −1 in the dialog")
        << "e^y = x² + y" << QPointF(-onBranch, 1.3) << QString::fromUtf8("\u22121") << QPointF(-1, 0)
        << "x = -1"
        << "y = 0";
    QTest::newRow("e^y = x² + y: the tool on (−1, 0)")
        << "e^y = x² + y" << QPointF(-1, 0) << "" << QPointF(-1, 0) << "x = -1"
        << "y = 0";
    QTest::newRow("y² = x: the tool on its vertex (0, 0)")
        << "y² = x" << QPointF(0, 0) << "" << QPointF(0, 0) << "x = 0"
        << "y = 0";
    QTest::newRow("y² = x: at 0 in the dialog")
        << "y² = x" << QPointF(4, 2) << "0" << QPointF(0, 0) << "x = 0"
        << "y = 0";
    QTest::newRow("y² + y − 2x = 0: at −1/8 in the dialog")
        << "y² + y − 2x = 0" << QPointF(1, 1) << QString::fromUtf8("\u22121/8") << QPointF(-0.125, -0.5)
        << "x = -0.125"
        << "y = -0.5";
    QTest::newRow("y² + y − 2x = 0: the tool on its vertex")
        << "y² + y − 2x = 0" << QPointF(-0.125, -0.5) << "" << QPointF(-0.125, -0.5) << "x = -0.125"
        << "y = -0.5";
    QTest::newRow("circle: the tool on its upright point")
        << "x(x − 1) + (y − 2)(y − 3) = 0" << QPointF(0.5 + std::sqrt(0.5), 2.5) << ""
        << QPointF(0.5 + std::sqrt(0.5), 2.5) << "x = 1.207107"
        << "y = 2.5";
    QTest::newRow("circle: at 1/2 + √(2)/2 in the dialog")
        << "x(x − 1) + (y − 2)(y − 3) = 0" << QPointF(0.5, 2.5 + std::sqrt(0.5))
        << QString::fromUtf8("1/2 + \u221a(2)/2") << QPointF(0.5 + std::sqrt(0.5), 2.5) << "x = 1.207107"
        << "y = 2.5";
    QTest::newRow("x² − y² = 3: the tool on its vertex (√3, 0)")
        << "x² − y² = 3" << QPointF(std::sqrt(3.0), 0) << "" << QPointF(std::sqrt(3.0), 0) << "x = 1.732051"
        << "y = 0";
}

// Where a relation stands upright, its tangent is the vertical line through
// the point and its normal the horizontal one, made by the tool pressed on
// the point or typed in the tangent's dialog: drawn, named in its tip and
// in its texts, at every window size.
void TestWindowFlows::verticalTangentsOfRelations()
{
    QFETCH(QString, entry);
    QFETCH(QPointF, pressed);
    QFETCH(QString, typed);
    QFETCH(QPointF, touching);
    QFETCH(QString, line);
    QFETCH(QString, normal);
    start();
    bool first = true;
    for (const QSize size : { QSize(1600, 1000), QSize(800, 600) }) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        RyGraphWidget* page = tangentPageAt(size, first, entry);
        first = false;
        hoverOnPage(pressed);
        paintAll();
        QVERIFY2(page->tip().Visible, qPrintable(at));
        if (typed.isEmpty() && touching.y() == 0)
            QVERIFY2(tipText(page->tip()).contains(QLatin1String("x Intercept (")),
                qPrintable(tipText(page->tip()) + at));
        const RyTangentLine* tangent = placeTangent(pressed);
        QVERIFY2(tangent, qPrintable(at));
        m_expectModified = true;
        if (!typed.isEmpty()) {
            QVERIFY2(tangent->valid && !tangent->vertical, qPrintable(at));
            const QPointF onLine(tangent->touchingPoint.x + 1, tangent->touchingPoint.y + tangent->slope);
            QVERIFY2(retypeTangentAt(onLine, typed), qPrintable(m_menus.join(", ") + at));
            QCOMPARE(tangent->xText, typed);
        }
        paintAll();
        QVERIFY2(tangent->valid && tangent->vertical, qPrintable(at));
        QVERIFY2(std::abs(tangent->touchingPoint.x - touching.x()) < 1e-9
                && std::abs(tangent->touchingPoint.y - touching.y()) < 1e-6,
            qPrintable(
                QStringLiteral("(%1, %2)").arg(tangent->touchingPoint.x).arg(tangent->touchingPoint.y) + at));
        QCOMPARE(tangent->tangentLineText + at, line + at);
        QCOMPARE(tangent->normalLineText + at, normal + at);
        QVERIFY2(tangent->derivativeText.endsWith(QLatin1String("= \"Undefined\"")),
            qPrintable(tangent->derivativeText));
        // Drawn along the line, away from the curve: above the point and
        // below it, where the tool's tip at a small window covers neither
        // (on the y axis, which is drawn over half its width).
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(
            QStringLiteral("windowflows-vertical-tangent-of-a-relation-%1-%2.png")
                .arg(QTest::currentDataTag())
                .arg(size.width())
                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"))));
        const QColor colour = tangent->tangentPen.color();
        const auto drawnAt = [&](double dy) {
            return colourNear(shown, documentPosition(touching + QPointF(0, dy)), colour, 2, 64);
        };
        QVERIFY2(drawnAt(4.4) && (drawnAt(-4.4) || size.width() < 1600), qPrintable(at));
        // Its tip on the line names both lines.
        hoverOnPage(touching + QPointF(0, 4));
        paintAll();
        QVERIFY2(page->tip().Visible, qPrintable(at));
        const QString tip = tipText(page->tip());
        for (const QString& named : { line, normal })
            QVERIFY2(tip.contains(named), qPrintable(tip + at));
        QCOMPARE(staleTip(), QString());
    }
    QCOMPARE(brokenInvariant(), QString());
}

void TestWindowFlows::tangentsFarFromZero_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("axes");
    // Where the tool is pressed, and the text then typed at "at" in the
    // tangent's dialog (none: the tool's tangent is looked at, on the bell).
    QTest::addColumn<QPointF>("pressed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("normalIntercept");
    // The fewest places each number shows (all of them right): at 10⁹ the
    // slope's last bits times x, or the values' rounding, leave fewer.
    QTest::addColumn<int>("fewest");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto bell = [](double x) { return std::exp(-(x - 5000) * (x - 5000) / 2); };
    for (const double x : { 4998.5, 4997.3, 5001.5 })
        QTest::addRow("the tool on the bell at %g", x)
            << "y=e^(-(x-5000)²/2)" << QStringList { "4996", "5004", "-0.2", "1.2" } << QPointF(x, bell(x))
            << "" << nan << nan << nan << 6;
    // (u² (u − 3))' = −2.8125 at u = 1.25; the lines through (10⁶ + 1.25,
    // −2.734375).
    QTest::newRow("(x − 10⁶)²(x − 10⁶ − 3) at 1000001.25 in the dialog")
        << "y=(x-1000000)²(x-1000003)" << QStringList { "999998", "1000006", "-10", "10" }
        << QPointF(1000003.5, 6.125) << "1000001.25" << -2.8125 << 2812500.78125 << -355558.734375 << 6;
    QTest::newRow("(x − 10⁹)²(x − 10⁹ − 3) at 1000000001.25 in the dialog")
        << "y=(x-1000000000)²(x-1000000003)" << QStringList { "999999998", "1000000006", "-10", "10" }
        << QPointF(1000000003.5, 6.125) << "1000000001.25" << -2.8125 << 2812500000.78125 << -355555558.734375
        << 3;
    // At a place no double holds, by the tool and by the dialog: the lines
    // at 10⁶ + 1.3 and 10⁹ + 1.3 themselves (mpmath), as the tool names the
    // place it snaps to and the dialog reads it typed.
    const struct {
        const char* shift;
        const char* at;
        double intercept;
        double normalIntercept;
        int fewest;
    } typed[] = { { "1000", "1001.3", 2730.676, -369.6495567765567765567766, 6 },
        { "1000000", "1000001.3", 2730000.676, -366303.7154908424908424908, 6 },
        { "1000000000", "1000000001.3", 2730000000.676, -366300369.6495567765567766, 3 } };
    for (const auto& row : typed) {
        const double shift = QString(row.shift).toDouble();
        const QStringList axes { QString::number(shift - 2, 'f', 0), QString::number(shift + 6, 'f', 0),
            "-10", "10" };
        const QString entry = QStringLiteral("y=(x-%1)²(x-%2)").arg(row.shift).arg(shift + 3, 0, 'f', 0);
        const QPointF pressed(shift + 1.3, 1.69 * (1.3 - 3));
        QTest::addRow("the tool on (x − %s)²(x − %s − 3) at %s", row.shift, row.shift, row.at)
            << entry << axes << pressed << "" << -2.73 << row.intercept << row.normalIntercept << row.fewest;
        QTest::addRow("(x − %s)²(x − %s − 3) at %s in the dialog", row.shift, row.shift, row.at)
            << entry << axes << QPointF(shift + 3.5, 6.125) << row.at << -2.73 << row.intercept
            << row.normalIntercept << row.fewest;
    }
    // sin(x − s) at s + 0.7: slope cos 0.7, the lines through
    // (s + 0.7, sin 0.7) (mpmath). At 10⁶ the rounding of sin's values
    // over the slope's steps, times x / slope², leaves the normal's
    // intercept known to five places.
    const struct {
        const char* shift;
        const char* at;
        double intercept;
        double normalIntercept;
        int fewest;
    } sines[] = { { "1000", "1000.7", -764.7333591283498771005665, 1309.018698902645076637258, 6 },
        { "1000000", "1000000.7", -764842.0784563322877067047, 1307460.819172762921081435, 5 },
        { "1000000000", "1000000000.7", -764842187.1756602701173108, 1307459261.29303303892588, 3 } };
    for (const auto& row : sines) {
        const double shift = QString(row.shift).toDouble();
        const QStringList axes { QString::number(shift - 1, 'f', 0), QString::number(shift + 7, 'f', 0), "-2",
            "2" };
        const QString entry = QStringLiteral("y=sin(x-%1)").arg(row.shift);
        const double slope = 0.76484218728448842625586;
        QTest::addRow("the tool on sin(x − %s) at %s", row.shift, row.at)
            << entry << axes << QPointF(shift + 0.7, std::sin(0.7)) << "" << slope << row.intercept
            << row.normalIntercept << row.fewest;
        QTest::addRow("sin(x − %s) at %s in the dialog", row.shift, row.at)
            << entry << axes << QPointF(shift + 2, std::sin(2.0)) << row.at << slope << row.intercept
            << row.normalIntercept << row.fewest;
    }
    QTest::newRow("10⁶ + 2 sin x at π in the dialog")
        << "y=1000000+2sin(x)" << QStringList { "-1", "7", "999996", "1000004" } << QPointF(M_PI / 2, 1000002)
        << QString::fromUtf8("\u03c0") << -2.0 << 1000006.283185307179586 << 999998.4292036732051037 << 6;
    QTest::newRow("10⁹ + 2 sin x at π in the dialog")
        << "y=1000000000+2sin(x)" << QStringList { "-1", "7", "999999996", "1000000004" }
        << QPointF(M_PI / 2, 1000000002) << QString::fromUtf8("\u03c0") << -2.0 << 1000000006.283185307179586
        << 999999998.4292036732051037 << 3;
}

// Far from 0, on a window about the point, the tool makes a curve's tangent
// and the dialog moves it as they do at 0: a line drawn, its slope and both
// lines shown to the places they are known, every place shown right, at two
// window sizes.
void TestWindowFlows::tangentsFarFromZero()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, axes);
    QFETCH(QPointF, pressed);
    QFETCH(QString, typed);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(double, normalIntercept);
    QFETCH(int, fewest);
    start();
    bool first = true;
    for (const QSize size : { QSize(1600, 1000), QSize(800, 600) }) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        RyGraphWidget* page = tangentPageAt(size, first, entry, axes);
        first = false;
        hoverOnPage(pressed);
        paintAll();
        QVERIFY2(page->tip().Visible, qPrintable(at));
        const RyTangentLine* tangent = placeTangent(pressed);
        QVERIFY2(tangent && tangent->valid, qPrintable(at));
        m_expectModified = true;
        if (typed.isEmpty() && !std::isnan(slope)) {
            // The tool snapped to the place pressed, a tenth of the grid's
            // step, and names it.
            QCOMPARE(tangent->xText + at, RyC(pressed.x(), 6) + at);
        } else if (typed.isEmpty()) {
            // The bell's slope at the x the tool took.
            const double x = tangent->touchingPoint.x;
            const double y = std::exp(-(x - 5000) * (x - 5000) / 2);
            slope = -(x - 5000) * y;
            intercept = y - slope * x;
            normalIntercept = y + x / slope;
        } else {
            const QPointF onLine(
                tangent->touchingPoint.x + 0.1, tangent->touchingPoint.y + 0.1 * tangent->slope);
            QVERIFY2(retypeTangentAt(onLine, typed), qPrintable(m_menus.join(", ") + at));
        }
        QVERIFY2(tangent->valid, qPrintable(tangent->noLineReason() + at));
        RyDerivativeList& list = page->tangents();
        const QString derivative = list.GetDisplayDerivative(0, page->constants(), 6);
        QCOMPARE(
            ryShownPlacesWrong(derivative.mid(derivative.lastIndexOf(QLatin1String("= "))), { slope }, fewest)
                + at,
            at);
        QCOMPARE(ryShownPlacesWrong(
                     list.GetDisplayTangentLine(0, page->constants(), 6), { slope, intercept }, fewest)
                + at,
            at);
        QCOMPARE(ryShownPlacesWrong(list.GetDisplayNormalLine(0, page->constants(), 6),
                     { -1 / slope, normalIntercept }, fewest)
                + at,
            at);
        // Drawn: the tangent's colour a unit before the point along it,
        // away from the curve, or a unit after it where the tool's tip
        // covers that.
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(
            QStringLiteral("windowflows-tangent-far-from-0-%1-%2.png")
                .arg(QTest::currentDataTag())
                .arg(size.width())
                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"))));
        const auto drawnAt = [&](double dx) {
            const QPointF beside(tangent->touchingPoint.x + dx, tangent->touchingPoint.y + dx * slope);
            return colourNear(shown, documentPosition(beside), tangent->tangentPen.color(), 2);
        };
        QVERIFY2(drawnAt(-1) || drawnAt(1), qPrintable(at));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A tangent with no line to draw is not kept without a word: its dialog
// refuses an x where the curve has no point, and the tool pressed where
// the curve has no one slope says why and makes nothing.
void TestWindowFlows::tangentWithoutALineIsRefused()
{
    start();
    installToolNotice(*m_window);
    typeEntries({ QStringLiteral("x² + 4y² = 16") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    const RyTangentLine* tangent = placeTangent(QPointF(0, 2));
    QVERIFY(tangent && tangent->valid);
    m_expectModified = true;
    QString refusal;
    bool stayedOpen = false;
    const bool answered = editOverlayProperties(QPointF(3, 2), [&](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("at"));
        retypeKeys(edit, QStringLiteral("5"));
        refusal = fieldRefusal(edit);
        standardButton(dialog, QDialogButtonBox::Ok)->click();
        stayedOpen = dialog->isVisible();
        standardButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    QVERIFY2(refusal.contains(QLatin1String("no point")), qPrintable(refusal));
    QVERIFY(stayedOpen);
    QCOMPARE(tangent->xText, QStringLiteral("0"));
    QVERIFY(tangent->valid);
    QCOMPARE(tangent->tangentLineText, QStringLiteral("y = 0x+ 2"));

    // Where the folium's branches cross at the origin it has no one slope.
    typeEntries({ QStringLiteral("x³ + y³ = 9xy") }, true);
    paintAll();
    page->DeleteDerivative(0);
    paintAll();
    hoverOnPage(QPointF(0, 0));
    paintAll();
    QVERIFY(page->tip().Visible);
    m_messages.clear();
    m_window->tangentModeAction()->trigger();
    dragOnPage(QPointF(0, 0), QPointF(0, 0));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->tangents().count(), 0);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(QLatin1String("no one tangent")), qPrintable(m_messages.first()));
    QCOMPARE(brokenInvariant(), QString());
}

// x = 3t², y = 4t³ runs fast at t = 1, where its drawn samples lie farther
// apart than the pointer's reach: the pointer on its point (3, 4), as
// beside it, finds the curve, and the tangent tool pressed there says why
// it makes no tangent, at every window size.
void TestWindowFlows::tangentToolOnAFastParametricCurve()
{
    start();
    installToolNotice(*m_window);
    bool first = true;
    for (const QSize size : { QSize(1600, 1000), QSize(800, 600) }) {
        RyGraphWidget* page = tangentPageAt(size, first, QStringLiteral("x = 3t²; y = 4t³; −3 ≤ t ≤ 3"));
        first = false;
        for (const double t : { 0.99, 1.0, 1.01 }) {
            const QString at
                = QStringLiteral(" at t = %1, %2x%3").arg(t).arg(size.width()).arg(size.height());
            const QPointF point(3 * t * t, 4 * t * t * t);
            hoverOnPage(point);
            paintAll();
            QVERIFY2(page->tip().Visible, qPrintable(at));
            QCOMPARE(page->tip().ObjectType, int(POI_ON_PARAMETRIC_FUNCTION));
            m_messages.clear();
            QVERIFY2(!placeTangent(point), qPrintable(at));
            QCOMPARE(page->tangents().count(), 0);
            QCOMPARE(m_messages.size(), 1);
            QVERIFY2(m_messages.first().contains(QLatin1String("takes no tangent")),
                qPrintable(m_messages.first() + at));
        }
    }
    QCOMPARE(brokenInvariant(), QString());
}

namespace
{

// The area of polygons in pixels, odd-even as they are filled: the sum of
// each one's (signed, for a region that crosses its axis) shoelace area.
double shadedPixels(const QVector<QVector<QPointF>>& polygons)
{
    double total = 0;
    for (const QVector<QPointF>& polygon : polygons) {
        double twice = 0;
        for (int i = 0; i < polygon.size(); ++i) {
            const QPointF& a = polygon.at(i);
            const QPointF& b = polygon.at((i + 1) % polygon.size());
            twice += a.x() * b.y() - b.x() * a.y();
        }
        total += twice / 2;
    }
    return std::abs(total);
}

// 1/(x |ln x| ln²|ln x|), whose antiderivative is 1/ln|ln x|, below the
// height `top` from 0 to e^-e: the integral of min(f, top), f falling on
// the interval (from the place where it comes down to `top`, by halving).
double logLogBelow(double top)
{
    const auto f = [](double x) {
        const double l = -std::log(x);
        return 1 / (x * l * std::log(l) * std::log(l));
    };
    double low = 1e-300;
    double high = std::exp(-std::exp(1.0));
    for (int i = 0; i < 2000 && low < high; ++i) {
        const double middle = std::sqrt(low) * std::sqrt(high);
        (f(middle) > top ? low : high) = middle;
        if (middle == low && middle == high)
            break;
    }
    return top * high + 1 - 1 / std::log(-std::log(high));
}

} // namespace

// A student integrates over stretches a few pixels wide and over humps
// between two samples: at both window sizes each region is shaded as the
// area it measures (the shaded pixels within a pixel's height along its
// width of the measured area, on the plot), its tip names its value with
// the pointer inside it, and a right click there opens its own dialog.
void TestWindowFlows::integralRegionsShadedAndReachedAtAnyWidth()
{
    // The regions, their values (computed apart), a place inside each, for
    // a region that runs up off the plot the area below a height, and the
    // vertical asymptote at its edge (none: NaN), which takes the pointer
    // within 3 pixels of it.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* entry;
        const char *from, *to;
        double value;
        QPointF inside;
        double (*below)(double top);
        double asymptote;
    } regions[] = {
        { "y=x^2", "1", "1.1", 0.331 / 3, QPointF(1.05, 0.5), nullptr, none },
        { "y=1/(x (ln x)^2)", "0.135335", "0.4", 0.59135719115009655861, QPointF(0.27, 1), nullptr, none },
        { "y=1/(x abs(ln x) ln(abs(ln x))^2)", "0", "e^(-e)", 1.0, QPointF(0.055, 2), logLogBelow, 0.0 },
        { "y=sin(1/x)/x", "0.250348", "0.657957", 0.42144380589957304388, QPointF(0.5, 0.9), nullptr, none },
    };
    start();
    for (const auto& region : regions) {
        if (&region != regions)
            m_window->newGraphic();
        m_window->resize(1000, 760);
        RyGraphWidget* page = pageWithIntegral(QLatin1String(region.entry), QPointF(1, 0.2), QPointF(3, 0.2));
        QCOMPARE(page->integrals().count(), 1);
        const bool answered = editOverlayProperties(QPointF(2, 0.1), [&region](QDialog* dialog) {
            retype(dialog, "lowBound", QLatin1String(region.from));
            retype(dialog, "highBound", QLatin1String(region.to));
            standardButton(dialog, QDialogButtonBox::Ok)->click();
        });
        QVERIFY2(answered, qPrintable(m_menus.join(", ")));
        const auto* integral = static_cast<const RyIntegralFunction*>(page->integrals().at(0));
        QCOMPARE(integral->toText, QLatin1String(region.to));
        for (const QSize size : { QSize(1600, 1000), QSize(800, 600) }) {
            const QString at
                = QStringLiteral(" %1 at %2x%3").arg(region.entry).arg(size.width()).arg(size.height());
            m_window->resize(size);
            paintAll();
            m_window->document()->grab().save(ryTestOutputPath(
                QStringLiteral("windowflows-integral-region-%1-%2.png")
                    .arg(region.entry)
                    .arg(size.width())
                    .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"))));
            const QString value = ryLocalised(RyC(region.value, -1));
            QCOMPARE(page->integrals().Getintegral(0, page->constants()) + at, value + at);
            // Shaded as measured: the plane's pixels per unit on each axis,
            // the region's width, and the plot's top in the plane.
            const RyPlane5& plane = page->plane();
            const RyPoint origin = plane.S(RyPoint(0, 0));
            const RyPoint unit = plane.S(RyPoint(1, 1));
            const double across = unit.x - origin.x;
            const double up = origin.y - unit.y;
            const double from = TypedNumberValue(QLatin1String(region.from), nullptr, AS_RADIANS);
            const double to = TypedNumberValue(QLatin1String(region.to), nullptr, AS_RADIANS);
            const double width = (to - from) * across;
            const double top = plane.L(plane.PlotArea().boundingRect().topLeft()).y;
            const double measured = (region.below ? region.below(top) : region.value) * across * up;
            const double shaded = shadedPixels(integral->shadePolygons);
            QVERIFY2(std::abs(shaded - measured) <= std::max(1.0, width),
                qPrintable(QStringLiteral("%1 pixels shaded, %2 measured, %3 wide")
                               .arg(shaded)
                               .arg(measured)
                               .arg(width)
                    + at));
            // The tip with the pointer inside.
            hoverOnPage(region.inside);
            paintAll();
            QVERIFY2(page->tip().Visible, qPrintable(at));
            const QString tip = tipText(page->tip());
            const double fromAsymptote = std::abs(
                plane.S(RyPoint(region.inside.x(), 0)).x - plane.S(RyPoint(region.asymptote, 0)).x);
            if (!std::isnan(region.asymptote) && fromAsymptote < std::sqrt(10.0)) {
                QVERIFY2(tip.contains(QLatin1String("Vertical Asymptote")), qPrintable(tip + at));
                continue;
            }
            QVERIFY2(tip.contains(QStringLiteral("= ") + value), qPrintable(tip + at));
            QCOMPARE(staleTip(), QString());
            // A right click there opens the integral's dialog.
            QString title;
            const bool reached = editOverlayProperties(region.inside, [&title](QDialog* dialog) {
                title = dialog->windowTitle();
                standardButton(dialog, QDialogButtonBox::Cancel)->click();
            });
            QVERIFY2(reached, qPrintable(m_menus.join(", ") + at));
            QCOMPARE(title + at, QStringLiteral("Integral Properties") + at);
        }
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher steps a table of y = x^2 by the constant a: the constant's row
// comes up in the panel, and a value typed there steps the table, at every
// window size.
void TestWindowFlows::tableSteppedByAConstant()
{
    start();
    typeEntries({ QStringLiteral("y=x^2") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    QVERIFY(!page->constants()->constant(0)->active());
    const RyTableOfValues* table = placeTable(QPointF(2, 4));
    QVERIFY(table);
    const QRect drawn = table->GetBoundingRect();
    const QPointF onTable
        = page->plane().L(QPointF(drawn.left() + drawn.width() / 8.0, drawn.center().y())).toQPointF();
    const bool answered = editOverlayProperties(
        onTable,
        [](QDialog* dialog) {
            auto* automatic = dialog->findChild<QCheckBox*>(QStringLiteral("Automatic"));
            if (automatic->isChecked())
                automatic->click();
            retype(dialog, "startFrom", QStringLiteral("0"));
            retype(dialog, "increment", QStringLiteral("a"));
            retype(dialog, "count", QStringLiteral("3"));
            standardButton(dialog, QDialogButtonBox::Ok)->click();
        },
        QStringLiteral("Edit Table Properties..."));
    QVERIFY2(answered, qPrintable(m_menus.join(", ")));
    m_expectModified = true;
    paintAll();
    QCOMPARE(table->increment, QStringLiteral("a"));
    QVERIFY(page->constants()->constant(0)->active());
    if (!m_window->controllerExpanded())
        m_window->moreToolsAction()->trigger();
    paintAll();
    RyConstantWidget* row = m_window->constantController()->constantRow(0);
    QVERIFY(row->isVisibleTo(m_window->constantController()));
    QCOMPARE(row->ui.constantName->text(), QStringLiteral("a ="));
    row->ui.value->setFocus();
    row->ui.value->selectAll();
    QTest::keyClicks(row->ui.value, QStringLiteral("2"));
    QTest::keyClick(row->ui.value, Qt::Key_Enter);
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        m_window->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-table-by-a-%1.png").arg(size.width())));
        QCOMPARE(table->firstValues, QStringList({ "0", "2", "4" }));
        QCOMPARE(table->secondValues, QStringList({ "0", "4", "16" }));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher types the step of a as sqrt(2), places a table and drags it by
// its edge: one Ctrl+Z puts the table back where it stood, one Ctrl+Y
// takes it where it was dragged, and the step field shows sqrt(2) as typed
// all along, at two window sizes.
void TestWindowFlows::undoPutsBackADraggedTable()
{
    start();
    typeEntries({ QStringLiteral("y=a*x^2") });
    if (!m_window->controllerExpanded())
        m_window->moreToolsAction()->trigger();
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    RyConstantWidget* row = m_window->constantController()->constantRow(0);
    QVERIFY(row->isVisibleTo(m_window->constantController()));
    const QString typed = QStringLiteral("sqrt(2)");
    row->ui.delta->setFocus();
    row->ui.delta->selectAll();
    QTest::keyClicks(row->ui.delta, typed);
    QTest::keyClick(row->ui.delta, Qt::Key_Enter);
    paintAll();
    QCOMPARE(page->constants()->constant(0)->delta(), std::sqrt(2.0));
    QCOMPARE(row->ui.delta->text(), typed);

    const RyTableOfValues* table = placeTable(QPointF(2, 4));
    QVERIFY(table);
    const QPoint placed = table->origin;
    const QRect drawn = table->GetBoundingRect();
    // Pressed just inside its left edge, dragged over several moves.
    const QPointF edge = page->plane().L(QPointF(drawn.left() + 2, drawn.center().y())).toQPointF();
    dragOnPage(edge, edge + QPointF(-3, -2));
    paintAll();
    const QPoint dragged = table->origin;
    QVERIFY(dragged != placed);
    m_expectModified = true;

    const QSize size = m_window->size();
    const auto step = [&](const QString& name, QAction* action, QPoint where) {
        action->trigger();
        paintAll();
        QVERIFY2(table->origin == where, qPrintable(name));
        // The rows are loaded again at the undo, the redo and a new size.
        for (const QSize& shown : { QSize(720, 560), size }) {
            m_window->resize(shown);
            paintAll();
            QVERIFY2(row->ui.delta->text() == typed, qPrintable(name + ": " + row->ui.delta->text()));
            QCOMPARE(page->constants()->constant(0)->delta(), std::sqrt(2.0));
        }
    };
    step(QStringLiteral("undo"), m_window->undoAction(), placed);
    step(QStringLiteral("redo"), m_window->redoAction(), dragged);
    QCOMPARE(brokenInvariant(), QString());
}

// A student types entries from a worksheet into the function box of the real
// properties dialog, one per line, under y = x + 1 on the page: the "÷", the
// sin² and the raised two are drawn as written (3/x, (sin x)², x²), the line
// "y = x**2", which has no reading in the program, is kept as typed and not
// drawn, as no line the program cannot read is, and the rest of the page
// stays as it was, at two window sizes.
void TestWindowFlows::worksheetEntriesDrawnAsWritten()
{
    start();
    typeEntries({ QStringLiteral("y=x+1") });
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    const RyOptionPlane5 planeBefore = page->graphOptions().planeOptions;
    const auto axes = [page]() {
        const RyPlane5& plane = page->plane();
        return QVector<double> { plane.xAxis->min, plane.xAxis->max, plane.yAxis->min, plane.yAxis->max };
    };
    const QVector<double> axesBefore = axes();

    const QStringList lines = { QStringLiteral("y=3\u00F7x"), QStringLiteral("y = sin\u00B2(x)"),
        QStringLiteral("y = x**2"), QStringLiteral("y=x\u00B2") };
    const bool answered
        = typeInFunctionBox(QLatin1Char('\n') + lines.join(QLatin1Char('\n')), QStringLiteral("worksheet"));
    QVERIFY(answered);
    m_expectModified = true;
    QCOMPARE(page->functions().size(), 5);
    QCOMPARE(page->functions().at(0).options.Entered, QStringLiteral("y=x+1"));
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(page->functions().at(i + 1).options.Entered, lines.at(i));
    // Each line draws in a colour of its own.
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            QVERIFY(penColour(*page, i) != penColour(*page, j));

    const bool degrees = page->plane().AngleSystem() == AS_DEGREES;
    const auto sineSquared = [degrees](double x) {
        const double s = std::sin(degrees ? x * RyPi / 180 : x);
        return s * s;
    };
    struct Drawn {
        int line;
        std::function<double(double)> value;
    };
    const Drawn drawn[] = { { 0, [](double x) { return x + 1; } }, { 1, [](double x) { return 3 / x; } },
        { 2, sineSquared }, { 4, [](double x) { return x * x; } } };
    const RyFunction5& unread = page->functions().at(3);
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(QStringLiteral("windowflows-worksheet-%1.png").arg(size.width())));
        for (const Drawn& line : drawn) {
            const RyFunction5& function = page->functions().at(line.line);
            QVERIFY2(function.isValid, qPrintable(function.options.Entered));
            for (const double x : { 0.5, 1.5, 2.5, 30.0, 45.0 }) {
                const double value = function.Fox(x, SoftUndefinedNumber).y;
                QVERIFY2(std::abs(value - line.value(x)) <= 1e-9 * std::max(1.0, std::abs(line.value(x))),
                    qPrintable(
                        QStringLiteral("%1 at %2: %3").arg(function.options.Entered).arg(x).arg(value)));
            }
        }
        // The pens on the curves, away from where they cross.
        for (const QPointF& on : { QPointF(1, 3), QPointF(3, 1), QPointF(-3, -1) })
            QVERIFY2(colourNear(shown, documentPosition(on), penColour(*page, 1)),
                qPrintable(QString::number(on.x())));
        for (const QPointF& on : { QPointF(-2, 4), QPointF(2.5, 6.25) })
            QVERIFY2(colourNear(shown, documentPosition(on), penColour(*page, 4)),
                qPrintable(QString::number(on.x())));
        for (const QPointF& on : { QPointF(-4, -3), QPointF(4, 5) })
            QVERIFY2(colourNear(shown, documentPosition(on), penColour(*page, 0)),
                qPrintable(QString::number(on.x())));
        // Nothing of "y = x**2": neither x² nor the 2 its dropped sign
        // would leave.
        QVERIFY(!unread.isValid);
        for (const QPointF& off : { QPointF(-2, 4), QPointF(2.5, 6.25), QPointF(-4, 2), QPointF(4, 2) })
            QVERIFY2(!colourNear(shown, documentPosition(off), penColour(*page, 3)),
                qPrintable(QString::number(off.x())));
        QCOMPARE(axes(), axesBefore);
    }
    QVERIFY(page->graphOptions().planeOptions == planeBefore);
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher types exercises as the book prints them: a differential
// equation, a vector function with the printed brackets and a locus of z.
// The equation is a slope field with the book's slopes and no slider for d,
// the vector function the circle its tip traces, the locus its line.
void TestWindowFlows::printedExercisesDrawnAsTheBookMeans()
{
    start();
    const QStringList lines = { QStringLiteral("dy/dx = x \u2212 y"),
        QStringLiteral("r(t) = \u27E84cos t, 4sin t\u27E9"), QStringLiteral("Re(z) = 2") };
    QVERIFY(typeInFunctionBox(lines.join(QLatin1Char('\n')), QStringLiteral("printed-exercises")));
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->functions().size(), 3);
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        const RyFunction5& field = page->functions().at(0);
        const RyFunction5& circle = page->functions().at(1);
        const RyFunction5& line = page->functions().at(2);
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(
            ryTestOutputPath(QStringLiteral("windowflows-printed-exercises-%1.png").arg(size.width())));
        QVERIFY(field.isValid && circle.isValid && line.isValid);
        QCOMPARE(field.components.GetType(), FT_SLOPEFIELD);
        for (const QPointF& at : { QPointF(1, -2), QPointF(3, 3), QPointF(-2, 0.5) })
            QCOMPARE(field.Fox(at.x(), at.y()).y, at.x() - at.y());
        QVERIFY(!page->constants()->constant(QStringLiteral("d"))->active());
        QCOMPARE(circle.components.GetType(), FT_PARAMETRIC);
        for (const QPointF& on : { QPointF(0, 4), QPointF(-4, 0), QPointF(0, -4) })
            QVERIFY2(colourNear(shown, documentPosition(on), penColour(*page, 1)),
                qPrintable(QString::number(on.x())));
        QCOMPARE(line.components.GetType(), FT_INVERSE);
        for (const QPointF& on : { QPointF(2, 6), QPointF(2, -7) })
            QVERIFY2(colourNear(shown, documentPosition(on), penColour(*page, 2)),
                qPrintable(QString::number(on.y())));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher types a book's graphs as it prints them, y = g(x) = …, one of
// them named z: each is the curve of its name on the plane, as g(x) = … is
// (they were not drawn, and y = z(x) = … turned the page into an empty 3D
// box), and Quick Entry shows them as typed. Points worked out by hand, at
// two window sizes.
void TestWindowFlows::chainsAsPrintedAreTheirNamedCurves()
{
    start();
    const QStringList lines = { QStringLiteral("y = g(x) = e^(\u22120.25x)"),
        QStringLiteral("y = h(x) = 2e^x + 1"), QStringLiteral("y = w(x) = 3ln(x) + 4"),
        QStringLiteral("y = z(x) = \u22120.2 ln(2x \u2212 5) + 1") };
    QVERIFY(typeInFunctionBox(lines.join(QLatin1Char('\n')), QStringLiteral("chains")));
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->functions().size(), 4);
    QVERIFY(!page->in3DMode());
    QVERIFY(m_window->modeGroup()->isVisible()); // the 2D tools
    for (int i = 0; i < 4; ++i) {
        const RyFunction5& f = page->functions().at(i);
        QCOMPARE(f.options.Entered, lines.at(i));
        QVERIFY(f.isValid);
        QCOMPARE(f.components.GetType(), FT_CARTESIAN);
        QVERIFY(!f.usesConstant);
    }
    const double e = std::exp(1.0);
    const std::pair<int, QVector<QPointF>> on[] = {
        { 0, { QPointF(0, 1), QPointF(4, 1 / e), QPointF(-4, e) } },
        { 1, { QPointF(0, 3), QPointF(-2, 2 / (e * e) + 1), QPointF(0.5, 2 * std::sqrt(e) + 1) } },
        { 2, { QPointF(1, 4), QPointF(0.5, 3 * std::log(0.5) + 4), QPointF(0.2, 3 * std::log(0.2) + 4) } },
        { 3, { QPointF(3, 1), QPointF(5, 1 - 0.2 * std::log(5.0)), QPointF(2.6, 1 - 0.2 * std::log(0.2)) } },
    };
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(QStringLiteral("windowflows-chains-%1.png").arg(size.width())));
        for (const auto& [line, points] : on)
            for (const QPointF& point : points)
                QVERIFY2(colourNear(shown, documentPosition(point), penColour(*page, line)),
                    qPrintable(lines.at(line) + QStringLiteral(" at %1").arg(point.x())));
        // ln(2x − 5) has no value left of x = 2.5.
        QVERIFY(!colourNear(shown, documentPosition(QPointF(1.5, 1)), penColour(*page, 3)));
    }
    QCOMPARE(shownInFunctionBox(), lines.join(QLatin1Char('\n')));
    QVERIFY(!page->in3DMode());
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher types a piece of a piecewise function as the precalculus book
// prints it, its conditions joined by a comma: the piece is drawn between
// its open ends at x = 1 and x = 3.5 with an open hole at x = 2, and nowhere
// else (it was drawn from x = 1 to the window's edge). At two window sizes.
void TestWindowFlows::piecewiseDomainAsPrinted()
{
    start();
    const QString piece = QStringLiteral("f(x) = 1 \u2212 (3/4)(x \u2212 1); 1 < x < 3.5, x \u2260 2");
    QVERIFY(typeInFunctionBox(piece, QStringLiteral("piecewise")));
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->functions().size(), 1);
    const RyFunction5& f = page->functions().at(0);
    QCOMPARE(f.options.Entered, piece);
    QVERIFY(f.isValid);
    QCOMPARE(f.components.GetType(), FT_CARTESIAN);
    const QColor pen = penColour(*page, 0);
    const auto value = [](double x) { return 1 - 0.75 * (x - 1); };
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(QStringLiteral("windowflows-piecewise-%1.png").arg(size.width())));
        for (const double x : { 1.5, 2.5, 3.0 })
            QVERIFY2(colourNear(shown, documentPosition(QPointF(x, value(x))), pen),
                qPrintable(QString::number(x)));
        for (const double x : { -2.0, 0.0, 4.5, 6.0 })
            QVERIFY2(!colourNear(shown, documentPosition(QPointF(x, value(x))), pen),
                qPrintable(QString::number(x)));
        // The hole is open: white within its ring.
        const QColor centre = shown.pixelColor(documentPosition(QPointF(2, value(2))));
        QVERIFY2(
            centre.red() > 235 && centre.green() > 235 && centre.blue() > 235, qPrintable(centre.name()));
        // Every drawn sample lies within the domain, its open ends drawn to.
        const QVector<RyDisplayEntry>& samples = f.pointLists.at(0).entries;
        QVERIFY(!samples.isEmpty());
        for (const RyDisplayEntry& sample : samples) {
            if (sample.inside)
                QVERIFY2(sample.point.x >= 1 && sample.point.x <= 3.5,
                    qPrintable(QString::number(sample.point.x)));
        }
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher types a vectors chapter's points in space as the book names
// them, on a 3D page through Quick Entry 3D: A(1, 4, 2), M = (1, 4, 2) and
// Q(1, 4, 2) are each the point (1, 4, 2), drawn where (1, 4, 2) is, with
// no slider for a or m, and Quick Entry 3D shows them as typed (A(1, 4, 2)
// was the plane y = a with a's slider, shown as a(1, 4, 2), and Q(1, 4, 2)
// was nothing). On a 2D page A(1, 4, 2) is the point in space as (1, 4, 2)
// is, never the line y = a.
void TestWindowFlows::pointsNamedInSpaceAsPrinted()
{
    start();
    m_window->force3DCheckButton();
    paintAll();
    RyGraphWidget* page = m_window->selectedPage();
    QVERIFY(page->in3DMode());
    const QStringList lines = { QStringLiteral("A(1, 4, 2)"), QStringLiteral("M = (1, 4, 2)"),
        QStringLiteral("Q(1, 4, 2)"), QStringLiteral("(1, 4, 2)") };
    QVERIFY(typeInFunctionBox(lines.join(QLatin1Char('\n')), QStringLiteral("points-in-space")));
    m_expectModified = true;
    QCOMPARE(page->functions().size(), 4);
    // The marker of each point, where the page's projection puts it.
    const auto marker = [](const RyFunction5& f) {
        QVector<QPointF> markers;
        for (const Ry3DElement* element : f.elements3D) {
            if (element->type == E3D_POINT && static_cast<const Ry3DPoint*>(element)->label < 0)
                markers << static_cast<const Ry3DPoint*>(element)->position;
        }
        return markers;
    };
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        m_window->document()->grab().save(
            ryTestOutputPath(QStringLiteral("windowflows-points-in-space-%1.png").arg(size.width())));
        const QVector<QPointF> unnamed = marker(page->functions().at(3));
        QCOMPARE(unnamed.size(), 1);
        for (int i = 0; i < 4; ++i) {
            const RyFunction5& f = page->functions().at(i);
            QCOMPARE(f.options.Entered, lines.at(i));
            QVERIFY(f.isValid);
            QCOMPARE(f.components.GetType(), FT_POINTS3D);
            QCOMPARE(marker(f), unnamed);
        }
    }
    for (const char* constant : { "a", "m", "k" })
        QVERIFY2(!page->constants()->constant(QLatin1String(constant))->active(), constant);
    QCOMPARE(shownInFunctionBox(), lines.join(QLatin1Char('\n')));

    // A 2D page.
    m_window->newGraphic();
    paintAll();
    QVERIFY(typeInFunctionBox(QStringLiteral("A(1, 4, 2)"), QStringLiteral("point-in-space-on-2d")));
    RyGraphWidget* plane = m_window->selectedPage();
    QCOMPARE(plane->functions().size(), 1);
    QCOMPARE(plane->functions().at(0).options.Entered, QStringLiteral("A(1, 4, 2)"));
    QCOMPARE(plane->functions().at(0).components.GetType(), FT_POINTS3D);
    QVERIFY(!plane->constants()->constant(QStringLiteral("a"))->active());
    QCOMPARE(shownInFunctionBox(), QStringLiteral("A(1, 4, 2)"));
    QCOMPARE(brokenInvariant(), QString());
}

// The closed form of a solution y(x).
using Solution = std::function<double(double)>;
Q_DECLARE_METATYPE(Solution)

// A teacher marks the initial value (0, 1) of a differential equation on
// its slope field, then zooms (on the Scales page) to where the solution
// peaks, away from the point: the solution curve through the point is
// still drawn there, each drawn sample within a pixel of the closed form,
// up to its peak, at two window sizes.
void TestWindowFlows::solutionCurveWhereverTheWindowIs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Solution>("solution");
    QTest::addColumn<QStringList>("zoom"); // xMin, xMax, yMin, yMax
    QTest::addColumn<QPointF>("peak");
    QTest::newRow("dy/dx = y sin(x)")
        << QStringLiteral("dy/dx = y sin(x)") << Solution([](double x) { return std::exp(1 - std::cos(x)); })
        << QStringList { "1.00", "5.24", "5.01", "9.27" } << QPointF(RyPi, std::exp(2.0));
    QTest::newRow("y' = y cos(x)") << QStringLiteral("y' = y cos(x)")
                                   << Solution([](double x) { return std::exp(std::sin(x)); })
                                   << QStringList { "1", "3.12", "2.02", "3.05" }
                                   << QPointF(RyPi / 2, std::exp(1.0));
}

void TestWindowFlows::solutionCurveWhereverTheWindowIs()
{
    QFETCH(QString, entry);
    QFETCH(Solution, solution);
    QFETCH(QStringList, zoom);
    QFETCH(QPointF, peak);
    start();
    RyGraphWidget* page = pageInRadians(entry);
    QCOMPARE(page->functions().size(), 1);
    QCOMPARE(page->functions().at(0).components.GetType(), FT_SLOPEFIELD);

    m_window->pointsModeAction()->trigger();
    dragOnPage(QPointF(0, 1), QPointF(0, 1));
    m_window->selectModeAction()->trigger();
    paintAll();
    QCOMPARE(page->markedPoints().count(), 1);
    const auto* marked = static_cast<const RyMarkedPoint*>(page->markedPoints().at(0));
    QVERIFY(marked->onSlopeField);
    QCOMPARE(marked->point, RyPoint(0, 1));
    QCOMPARE(brokenInvariant(), QString());

    editScales(zoom.at(0), zoom.at(1), zoom.at(2), zoom.at(3));
    paintAll();
    const RyOptionPlane5& axes = page->graphOptions().planeOptions;
    QCOMPARE(QStringList({ axes.xAxisOptions.Min, axes.xAxisOptions.Max, axes.yAxisOptions.Min,
                 axes.yAxisOptions.Max }),
        zoom);
    QVERIFY(!page->plane().Visible(marked->point));

    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        m_window->document()->grab().save(ryTestOutputPath(
            QStringLiteral("windowflows-solution-%1-%2.png")
                .arg(QTest::currentDataTag())
                .arg(size.width())
                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"))));
        const RyFunction5& field = page->functions().at(0);
        QVERIFY(field.pointLists.size() >= 2);
        const QVector<RyDisplayEntry>& curve = field.pointLists.last().entries;
        const RyPlane5& plane = page->plane();
        const double pixel = std::abs(plane.L(QPointF(0, 1)).y - plane.L(QPointF(0, 0)).y);
        int drawn = 0;
        double highest = -1e300;
        for (const RyDisplayEntry& e : curve) {
            if (!e.inside)
                continue;
            ++drawn;
            highest = std::max(highest, e.point.y);
            QVERIFY2(std::abs(e.point.y - solution(e.point.x)) <= pixel,
                qPrintable(QStringLiteral("y(%1) = %2, the solution %3")
                               .arg(e.point.x)
                               .arg(e.point.y)
                               .arg(solution(e.point.x))));
        }
        // The curve crosses the window: drawn from side to side, peak
        // included.
        QVERIFY2(drawn > 100, qPrintable(QString::number(drawn)));
        QVERIFY2(std::abs(highest - peak.y()) <= pixel, qPrintable(QString::number(highest)));
        const QImage shown = m_window->document()->grab().toImage();
        QVERIFY(colourNear(shown, documentPosition(peak), penColour(*page, 0)));
    }
    QCOMPARE(brokenInvariant(), QString());
}

// A teacher types the degenerate ellipse of a complex-analysis book and a
// level curve of a multivariable book: the segment from -1 to 1 is drawn,
// and the circle of radius √5 alone, not the circle of radius 3 where the
// root's domain ends, in a window of either size.
void TestWindowFlows::relationsDrawnWhereTheyHold()
{
    start();
    QVERIFY(typeInFunctionBox(
        QStringLiteral("|z \u2212 1| + |z + 1| = 2\n\u221A(9 \u2212 x\u00B2 \u2212 y\u00B2) = 2"),
        QStringLiteral("relations")));
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->functions().size(), 2);
    QVERIFY(page->functions().at(0).isValid && page->functions().at(1).isValid);
    const QColor segment = penColour(*page, 0), level = penColour(*page, 1);
    QVERIFY(segment != level);
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        QCOMPARE(brokenInvariant(), QString());
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(QStringLiteral("windowflows-relations-%1.png").arg(size.width())));
        for (const double x : { -0.95, -0.5, 0.25, 0.95 })
            QVERIFY2(
                colourNear(shown, documentPosition(QPointF(x, 0)), segment), qPrintable(QString::number(x)));
        for (const double x : { -1.5, 1.5 })
            QVERIFY2(
                !colourNear(shown, documentPosition(QPointF(x, 0)), segment), qPrintable(QString::number(x)));
        for (int i = 0; i < 8; ++i) {
            const double angle = (i + 0.5) * M_PI / 4;
            const QPointF direction(std::cos(angle), std::sin(angle));
            QVERIFY2(colourNear(shown, documentPosition(std::sqrt(5.0) * direction), level),
                qPrintable(QString::number(i)));
            QVERIFY2(
                !colourNear(shown, documentPosition(3 * direction), level), qPrintable(QString::number(i)));
        }
    }
}

// A teacher types a level curve that is a product, xy − x = 0, and a slope
// field whose slope has no value left of the y axis, √x y′ = y + 2x: the
// page draws both lines of the product, and the field's segments right of
// the axis alone, at two window sizes.
void TestWindowFlows::productAndSlopeFieldAsTheBookMeans()
{
    start();
    QVERIFY(typeInFunctionBox(QStringLiteral("xy \u2212 x = 0\n\u221Ax y\u2032 = y + 2x"),
        QStringLiteral("product-and-slope-field")));
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->functions().size(), 2);
    QVERIFY(page->functions().at(0).isValid && page->functions().at(1).isValid);
    QCOMPARE(int(page->functions().at(0).components.GetType()), int(FT_RELATION));
    QCOMPARE(int(page->functions().at(1).components.GetType()), int(FT_SLOPEFIELD));
    // The product's pen is blue, the field's red; the field's segments are
    // drawn in a light shade of it, and the product shows through them.
    QCOMPARE(penColour(*page, 0), QColor(Qt::blue));
    QCOMPARE(penColour(*page, 1), QColor(Qt::red));
    const auto productInk = [](const QColor& c) { return c.blue() > 90 && c.green() < 60; };
    const auto fieldInk = [](const QColor& c) { return c.red() > 200 && c.green() < 150 && c.blue() < 150; };
    const auto inkNear = [](const QImage& shown, QPoint at, const auto& ink) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (shown.rect().contains(p) && ink(shown.pixelColor(p)))
                    return true;
            }
        return false;
    };
    const auto named = [](QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); };
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        paintAll();
        QCOMPARE(brokenInvariant(), QString());
        const QImage shown = m_window->document()->grab().toImage();
        shown.save(
            ryTestOutputPath(QStringLiteral("windowflows-product-and-slope-field-%1.png").arg(size.width())));
        // The lines x = 0 and y = 1.
        for (const QPointF& on :
            { QPointF(0, -6.5), QPointF(0, 0.3), QPointF(0, 4.5), QPointF(-7, 1), QPointF(6.5, 1) })
            QVERIFY2(inkNear(shown, documentPosition(on), productInk), qPrintable(named(on)));
        for (const QPointF& off : { QPointF(3, 4), QPointF(-4, -3) })
            QVERIFY2(!inkNear(shown, documentPosition(off), productInk), qPrintable(named(off)));
        // The field's segments stand on the grid points right of the axis.
        for (const QPointF& on : { QPointF(3, 2), QPointF(5, -4), QPointF(7, 6) })
            QVERIFY2(inkNear(shown, documentPosition(on), fieldInk), qPrintable(named(on)));
        for (const QPointF& off : { QPointF(-3, 2), QPointF(-5, -4), QPointF(-7, 6) })
            QVERIFY2(!inkNear(shown, documentPosition(off), fieldInk), qPrintable(named(off)));
    }
}

// A teacher types the level z = 9 of z = 9 − x² − y², the point (0, 0), and
// a circle far from the origin: the page marks the point and draws nothing
// of the circle, and on the scales about the circle draws the circle, with
// its highest and lowest points, and nothing of the point, at two window
// sizes; both stay curves the algebra program solved.
void TestWindowFlows::levelSetOfOnePointAndFarCircle()
{
    start();
    QVERIFY(typeInFunctionBox(
        QStringLiteral("9 \u2212 x\u00B2 \u2212 y\u00B2 = 9\n(x \u2212 50)\u00B2 + (y \u2212 30)\u00B2 = 9"),
        QStringLiteral("point-and-far-circle")));
    m_expectModified = true;
    RyGraphWidget* page = m_window->selectedPage();
    QCOMPARE(page->functions().size(), 2);
    for (const RyFunction5& f : page->functions()) {
        QVERIFY(f.isValid);
        QCOMPARE(int(f.components.GetType()), int(FT_CARTESIAN));
    }
    const QColor point = penColour(*page, 0), circle = penColour(*page, 1);
    QVERIFY(point != circle);
    const auto named = [](QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); };
    // The box of the coloured pixels, in pixels of the picture.
    const auto inkBox = [](const QImage& shown) {
        const QRectF box = colouredBox(shown);
        return QRectF(box.left() * shown.width(), box.top() * shown.height(), box.width() * shown.width(),
            box.height() * shown.height());
    };
    for (const QSize& size : { QSize(1000, 760), QSize(720, 560) }) {
        m_window->resize(size);
        editScales(QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("-10"), QStringLiteral("10"));
        paintAll();
        QCOMPARE(brokenInvariant(), QString());
        QImage shown = m_window->document()->grab().toImage();
        shown.save(
            ryTestOutputPath(QStringLiteral("windowflows-point-and-far-circle-%1.png").arg(size.width())));
        // The point's mark at the origin is all the colour of the page.
        const QPoint origin = documentPosition(QPointF(0, 0));
        QVERIFY(colourNear(shown, origin, point));
        const QRectF marked = inkBox(shown);
        QVERIFY2(marked.contains(origin) && marked.width() < 16 && marked.height() < 16,
            qPrintable(QStringLiteral("%1 %2 %3 %4")
                           .arg(marked.left())
                           .arg(marked.top())
                           .arg(marked.width())
                           .arg(marked.height())));

        editScales(QStringLiteral("44"), QStringLiteral("56"), QStringLiteral("24"), QStringLiteral("36"));
        paintAll();
        QCOMPARE(brokenInvariant(), QString());
        shown = m_window->document()->grab().toImage();
        shown.save(ryTestOutputPath(QStringLiteral("windowflows-far-circle-%1.png").arg(size.width())));
        for (const QPointF& on : { QPointF(53, 30), QPointF(47, 30), QPointF(50, 33), QPointF(50, 27),
                 QPointF(50 + 3 / std::sqrt(2.0), 30 - 3 / std::sqrt(2.0)) })
            QVERIFY2(colourNear(shown, documentPosition(on), circle), qPrintable(named(on)));
        QVERIFY(!colourNear(shown, documentPosition(QPointF(50, 30)), circle, 4));
        // Nothing beside the circle (its end arrows at x = 47 reach a few
        // pixels out).
        const QRectF drawn = inkBox(shown);
        const QPoint low = documentPosition(QPointF(47, 27)), high = documentPosition(QPointF(53, 33));
        QVERIFY2(drawn.left() > low.x() - 8 && drawn.right() < high.x() + 8 && drawn.top() > high.y() - 8
                && drawn.bottom() < low.y() + 8,
            qPrintable(QStringLiteral("%1 %2 %3 %4")
                           .arg(drawn.left())
                           .arg(drawn.top())
                           .arg(drawn.right())
                           .arg(drawn.bottom())));
        const QVector<RyPointOfInterest>& points = page->functions().at(1).pointsOfInterest;
        for (const auto& expected : { std::make_pair(POI_LOCAL_MAXIMUM, QPointF(50, 33)),
                 std::make_pair(POI_LOCAL_MINIMUM, QPointF(50, 27)) }) {
            const auto kind = expected.first;
            const QPointF at = expected.second;
            QVERIFY2(std::any_of(points.cbegin(), points.cend(),
                         [&](const RyPointOfInterest& p) {
                             return p.type == kind && std::abs(p.point.x - at.x()) < 1e-9
                                 && std::abs(p.point.y - at.y()) < 1e-9;
                         }),
                qPrintable(named(at)));
        }
    }
}

QTEST_MAIN(TestWindowFlows)
#include "tst_windowflows.moc"
