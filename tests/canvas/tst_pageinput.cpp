/*
 * Builds graph pages and documents in memory and drives them by direct calls and hand-made Qt
 * events, then reads back return values, list counts, option fields and signal counts. Page tests
 * call the page's own methods, while the wheel and resize tests go through
 * QCoreApplication::sendEvent to the document. The tests share no fields, so each one sets up what
 * it needs. Only the program settings are common to them, applied in initTestCase, which Qt Test
 * runs first.
 */
#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyG5UiInterface.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "canvas/RyUndo.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTangentLine.h"

#include <QSignalSpy>
#include <QtTest>

// What a page does with its input, its overlays and the turning of its 3D
// view, and what the graph document hands its pages.
class TestPageInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addingNeedsAFunction();
    void integralBetweenTwoFunctions();
    void deleteSelectionWithoutSelection();
    void findOnNothingClearsTheCurrentIndex();
    void deleteCurrentKeepsTheOverlay();
    void pageWithoutUndoIgnoresAllButThePress();
    void rotationToggles();
    void rotationTick();
    void documentWheelWithoutPage();
    void documentResizeTellsTheSelectedPage();
    void documentHearsFocusMoves();
    void documentSettings();
};

void TestPageInput::initTestCase()
{
    // A failure here makes Qt Test skip the other tests, so none of them runs on other settings.
    QVERIFY(ryUseProgramSettings());
}

void TestPageInput::addingNeedsAFunction()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x", "y=2x", "y=3x", "y=4x", "y=5x" });
    // Lowered first, so that the flag read below can only have been raised by an AddDerivative
    // call.
    page.setDisplayChange(false);
    auto* beyond = new RyTangentLine;
    // Five entries have the indices 0 to 4, so 5 is the first one past the end and 4, used below,
    // the last one accepted.
    beyond->functionIndex = 5;
    QCOMPARE(page.AddDerivative(beyond), -1);
    QCOMPARE(page.tangents().count(), 0);
    QVERIFY(!page.displayChange());
    // A refused overlay never enters the list and stays the caller's to delete; accepted ones are
    // left to the page.
    delete beyond;

    auto* last = new RyTangentLine;
    last->functionIndex = 4;
    QCOMPARE(page.AddDerivative(last), 0);
    QVERIFY(page.displayChange());

    auto* integral = new RyIntegralFunction;
    // The lower bound: -1 names no function and is refused just as an index past the end is.
    integral->functionIndex = -1;
    QCOMPARE(page.AddIntegral(integral), -1);
    QCOMPARE(page.integrals().count(), 0);
    delete integral;

    // Marked points, rulers and arc lengths need no function check.
    QCOMPARE(page.AddMarkedPoint(new RyMarkedPoint), 0);
    QCOMPARE(page.AddMarkedPoint(new RyMarkedPoint), 1);
}

void TestPageInput::integralBetweenTwoFunctions()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x", "y=x^2" });
    auto* against = new RyIntegralFunction;
    against->functionIndex = 0;
    QCOMPARE(page.AddIntegral(against), 0);
    QVERIFY(!against->betweenFunctions);

    auto* between = new RyIntegralFunction;
    between->functionIndex = 1;
    // Index 0 is a real second function and must not be taken for "none". The test never sets
    // betweenFunctions itself; it only reads it after AddIntegral.
    between->secondIndex = 0;
    QCOMPARE(page.AddIntegral(between), 1);
    QVERIFY(between->betweenFunctions);
    QCOMPARE(page.integrals().at(1), between);
}

void TestPageInput::deleteSelectionWithoutSelection()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    page.AddDerivative(tangent);
    page.AddMarkedPoint(new RyMarkedPoint);
    // Being current is not being selected: both overlays are current here, yet DeleteSelection
    // must leave them in their lists.
    page.currentTangent = 0;
    page.currentMarkedPoint = 0;

    RyUndo* undo = page.undoStack();
    QCOMPARE(undo->OpenNew(), 0);
    // Returns true because there are overlays to go through, although none is removed; the page
    // with empty lists below returns false. Either way of reading the result as "something was
    // deleted" would be wrong.
    QVERIFY(page.DeleteSelection(undo));
    undo->CloseNew();
    // An undo step opened and closed with nothing recorded in it must not count as a step.
    QCOMPARE(undo->GetNumUndo(), 0);
    QCOMPARE(page.tangents().count(), 1);
    QCOMPARE(page.markedPoints().count(), 1);
    QCOMPARE(page.currentTangent, -1);
    QCOMPARE(page.currentMarkedPoint, -1);

    // Empty lists everywhere: nothing to report.
    RyGraphWidget empty(nullptr, true, true, 1.0);
    QVERIFY(!empty.DeleteSelection(empty.undoStack()));
}

void TestPageInput::findOnNothingClearsTheCurrentIndex()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    paintedPage(page, 400, 300);
    // Deliberately stale indices: the page has neither rulers nor tangents. A miss has to reset
    // them to -1, or later code could use them to index an empty list.
    page.currentRuler = 3;
    page.currentTangent = 2;
    const RyAllFormatPoint nowhere(QPoint(5, 5), QPoint(5, 5), page.plane().L(QPointF(5, 5)));
    QCOMPARE(page.FindRuler(nowhere), -1);
    QCOMPARE(page.currentRuler, -1);
    QCOMPARE(page.FindDerivative(nowhere), -1);
    QCOMPARE(page.currentTangent, -1);
}

void TestPageInput::deleteCurrentKeepsTheOverlay()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    auto* point = new RyMarkedPoint;
    page.AddMarkedPoint(point);
    // With no current point the delete does nothing, so the count stays 1.
    page.currentMarkedPoint = -1;
    page.DeleteCurrentMarkedPoint();
    QCOMPARE(page.markedPoints().count(), 1);

    page.currentMarkedPoint = 0;
    page.DeleteCurrentMarkedPoint();
    QCOMPARE(page.currentMarkedPoint, -1);
    QCOMPARE(page.markedPoints().count(), 0);
    // The list still holds it (and deletes it with the page).
    QCOMPARE(page.markedPoints().deletedAt(0), point);
    // An index past the end is ignored, and the deleted count stays at 1.
    page.DeleteMarkedPoint(7);
    QCOMPARE(page.markedPoints().deletedCount(), 1);
}

void TestPageInput::pageWithoutUndoIgnoresAllButThePress()
{
    // With both flags false, a left double click sends no signal and editGraph hands back the
    // number it was given. The same event on a page with both flags true signals once.
    RyGraphWidget copy(nullptr, false, false, 1.0);
    QSignalSpy copySelect(&copy, &RyGraphWidget::changeToSelectMode);
    QMouseEvent twice(
        QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    copy.mouseDoubleClickEvent(&twice);
    QCOMPARE(copySelect.count(), 0);
    QCOMPARE(copy.editGraph(42), 42);

    RyGraphWidget page(nullptr, true, true, 1.0);
    QSignalSpy pageSelect(&page, &RyGraphWidget::changeToSelectMode);
    page.mouseDoubleClickEvent(&twice);
    QCOMPARE(pageSelect.count(), 1);
    QMouseEvent right(
        QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    page.mouseDoubleClickEvent(&right);
    QCOMPARE(pageSelect.count(), 1);

    page.setMouseMode(8);
    QCOMPARE(page.toolMode(), 8);
}

void TestPageInput::rotationToggles()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyOptionGraph4& o = page.graphOptions();
    page.toggleRotateX2Auto();
    QVERIFY(o.rotateX2Auto);
    QVERIFY(page.rotationTimer().isActive());
    QCOMPARE(page.rotationTimer().interval(), 100);

    // Opposite turns about one axis exclude each other: switching on X switches X2 off.
    page.toggleRotateXAuto();
    QVERIFY(o.rotateXAuto);
    QVERIFY(!o.rotateX2Auto);

    // Z goes on before X goes off, so one direction is left and the timer has to keep running. It
    // stops only when Z goes off too.
    page.toggleRotateZAuto();
    page.toggleRotateXAuto();
    QVERIFY(!o.rotateXAuto);
    QVERIFY(page.rotationTimer().isActive());

    page.toggleRotateZAuto();
    QVERIFY(!page.rotationTimer().isActive());

    // autoRotate has its own toggle and plays no part in the directions'.
    page.toggleAuto3D();
    QVERIFY(o.autoRotate);
    QVERIFY(page.rotationTimer().isActive());
    page.toggleAuto3D();
    QVERIFY(!page.rotationTimer().isActive());

    // The return value is the new state: true on entering 3D, false on leaving it.
    QVERIFY(page.toggle3DMode());
    QVERIFY(o.mode3D);
    QVERIFY(!page.toggle3DMode());
}

void TestPageInput::rotationTick()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyOptionSpace3D& view = page.graphOptions().spaceOptions;
    view.viewRight = RyVector3D(1, 0, 0);
    view.viewDown = RyVector3D(0, 0, -1);
    page.graphOptions().rotateYAuto = true;
    page.graphOptions().rotateZ2Auto = true;
    QSignalSpy update(&page, &RyGraphicBase::needUpdate);
    // Called directly in place of a timer tick, so the test takes one step without waiting.
    page.performAnimation();
    QCOMPARE(update.count(), 1);

    // Worked out by hand: (1, 0, 0) turned by -5 degrees about y and then by
    // +5 degrees about z, and (0, 0, -1) likewise.
    RyVector3D right(1, 0, 0);
    // 0.08726646 is 5 degrees in radians cut to eight decimals, about 2.6e-9 short of the exact
    // value. The 1e-12 allowed below is much tighter, so page and test need the same constant.
    right.rotateY(-0.08726646);
    right.rotateZ(0.08726646);
    RyVector3D down(0, 0, -1);
    down.rotateY(-0.08726646);
    down.rotateZ(0.08726646);
    QVERIFY(std::abs(view.viewRight.x - right.x) < 1e-12 && std::abs(view.viewRight.y - right.y) < 1e-12
        && std::abs(view.viewRight.z - right.z) < 1e-12);
    QVERIFY(std::abs(view.viewDown.x - down.x) < 1e-12 && std::abs(view.viewDown.y - down.y) < 1e-12
        && std::abs(view.viewDown.z - down.z) < 1e-12);
    // The turn about y moves (1, 0, 0) out of the x-y plane, the turn about z
    // then gives it a y part.
    QVERIFY(std::abs(std::abs(view.viewRight.z) - std::sin(0.08726646)) < 1e-9);
    QVERIFY(std::abs(std::abs(view.viewRight.y) - std::cos(0.08726646) * std::sin(0.08726646)) < 1e-9);
}

void TestPageInput::documentWheelWithoutPage()
{
    RyGraphCollection document(nullptr);
    // An angle delta of 120 is one notch of a common wheel. Left unaccepted, the event can go on
    // to a parent widget.
    QWheelEvent turn(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&document, &turn);
    QVERIFY(!turn.isAccepted());
}

void TestPageInput::documentResizeTellsTheSelectedPage()
{
    RyGraphCollection document(nullptr);
    auto* left = new RyGraphWidget(nullptr, true, true, 1.0);
    auto* right = new RyGraphWidget(nullptr, true, true, 1.0);
    left->graphOptions().mode3D = right->graphOptions().mode3D = true;
    document.addGraphic(left);
    document.addGraphic(right);
    document.selectIndex(0);
    // Cleared after adding and selecting, so that only the resize can set them.
    left->space().refitRequested = right->space().refitRequested = false;

    QResizeEvent resize(QSize(500, 400), QSize(400, 300));
    QCoreApplication::sendEvent(&document, &resize);
    QVERIFY(left->space().refitRequested);
    QVERIFY(!right->space().refitRequested);

    // A 2D page waits for its next paint.
    left->graphOptions().mode3D = false;
    left->space().refitRequested = false;
    QCoreApplication::sendEvent(&document, &resize);
    QVERIFY(!left->space().refitRequested);
    document.deleteAll();
}

void TestPageInput::documentHearsFocusMoves()
{
    RyGraphCollection document(nullptr);
    auto* page = new RyGraphWidget(nullptr, true, true, 1.0);
    document.addGraphic(page);
    QSignalSpy focus(&document, &RyGraphicCollection::uiMovingFocus);
    // Emitted from the page's controller, not the document: addGraphic alone has to have set up
    // the path to uiMovingFocus.
    emit page->controller()->movingFocus();
    QCOMPARE(focus.count(), 1);
    document.deleteAll();
}

void TestPageInput::documentSettings()
{
    RyGraphCollection document(nullptr);
    QVERIFY(document.hasMouseTracking());
    QCOMPARE(document.contextMenuPolicy(), Qt::PreventContextMenu);
    // The document keeps its factor at 1.0 whatever is asked for here.
    document.setDisplayFactor(2.5);
    QCOMPARE(document.displayFactor(), 1.0);
    // inherits compares meta-object names, so this holds only while the class carries its own
    // Q_OBJECT.
    QVERIFY(document.inherits("RyGraphCollection"));
}

// Creates the application object before the slots run, which Qt requires before any widget is
// built.
QTEST_MAIN(TestPageInput)
#include "tst_pageinput.moc"
