/*
 * Exercises a graph page without showing a window: pages are built on the stack, given entries,
 * and laid out or painted into images. SetRect leads to a new layout; for an unchanged rectangle
 * the change flags decide whether the plane is computed again, so tests that watch a flag clear
 * them all before the step they check. The reported resolution is global and is reset between
 * tests.
 */
#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The graph page itself: construction and ownership, layout, the page's
// texts and ranking, assignment and the repaint when a constant changes.
class TestGraphPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void construction();
    void constantSetOwnership();
    void canvasSize();
    void sameRectangleWithoutFlagIsNotLaidOutAgain();
    void rectangleUpsideDownIsTenPixelsHigh();
    void report();
    void orderAt_data();
    void orderAt();
    void assignmentLeavesRulersAndArcLengths();
    void constantChangeRepaints();
    void preferencesReachEveryFunction();
};

void TestGraphPage::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestGraphPage::cleanup()
{
    // SetRect sets this process-wide value from the device it paints on, 72 in canvasSize. Qt Test
    // calls cleanup after each test function, so the next one starts from 0.
    GLOBAL_ReportedDPI = 0;
}

void TestGraphPage::construction()
{
    RyGraphWidget page(nullptr, true, true, 2.0);
    QCOMPARE(page.objectName(), QStringLiteral("RyGraph5Widget"));
    QCOMPARE(page.size(), QSize(861, 879));
    QCOMPARE(page.contextMenuPolicy(), Qt::PreventContextMenu);
    QVERIFY(page.hasMouseTracking());
    QVERIFY(page.autoFillBackground());
    QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(page.undoStack());
    QVERIFY(page.annotations());
    QCOMPARE(page.toolMode(), 0);
    QCOMPARE(page.pointedAnnotation(), -1);
    QVERIFY(!page.annotationOptions().EquationOptions.useStandardFont);
    QVERIFY(!page.editedChange() && !page.layoutChange());
    QVERIFY(!page.showAllDerivatives());

    RyGraphWidget copy(nullptr, false, false, 1.0);
    QVERIFY(!copy.undoStack());
    QVERIFY(!copy.annotations());
}

void TestGraphPage::constantSetOwnership()
{
    // A QPointer turns null when its object is deleted, so it can be asked after the page is gone
    // without touching freed memory.
    QPointer<RyConstantSet> own;
    {
        RyGraphWidget page(nullptr, false, false, 1.0);
        own = page.constants();
        QVERIFY(own);
        QVERIFY(page.ownsConstants());
    }
    QVERIFY(!own);

    // Pointed at another set, the page still deletes its own and only that.
    RyConstantSet given;
    {
        RyGraphWidget page(nullptr, false, false, 1.0);
        own = page.constants();
        QVERIFY(page.SetConstants(&given));
        // Still true although the page now uses `given`: the answer concerns the set the page
        // created itself, which it must delete at the end of this block.
        QVERIFY(page.ownsConstants());
    }
    QVERIFY(!own);

    RyConstantSet other;
    {
        RyGraphWidget page(&given, false, false, 1.0);
        QCOMPARE(page.constants(), &given);
        QVERIFY(!page.ownsConstants());
        QVERIFY(page.SetConstants(&other));
        QCOMPARE(page.constants(), &other);
        // No set at all would leave the page nothing to evaluate with.
        QVERIFY(!page.SetConstants(nullptr));
        QCOMPARE(page.constants(), &other);
        // The entry uses the constant a, so painting it needs the set that stayed in place after
        // the refused null.
        addEntries(page, { QStringLiteral("y=a*x") });
        QVERIFY(!paintedPage(page, 100, 100).isNull());
    }
    // Neither the given set nor the one that replaced it was deleted: both
    // still answer (a deleted one would trip the sanitizers here).
    QCOMPARE(given.constant(0)->name(), QStringLiteral("a"));
    QCOMPARE(other.constant(0)->name(), QStringLiteral("a"));
}

void TestGraphPage::canvasSize()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    QImage picture = whitePicture(300, 200, 72);
    QPainter painter(&picture);
    page.SetRect(&painter, 1, false, picture.rect());
    QCOMPARE(GLOBAL_ReportedDPI, 72);
    // Millimetres are cut, not rounded: 300 / 72 * 25.4 = 105.8 gives 105, and 200 / 72 * 25.4 =
    // 70.6 gives 70.
    QCOMPARE(page.canvasSize(), QStringLiteral("105mm x 70mm"));
    QCOMPARE(page.referenceRect(), picture.rect());
    QCOMPARE(page.aspectRatio(), 1.0);
    QVERIFY(page.layoutChange());

    // A null painter changes nothing.
    page.SetRect(nullptr, 1, true, QRect(0, 0, 600, 600));
    QCOMPARE(page.canvasSize(), QStringLiteral("105mm x 70mm"));
}

void TestGraphPage::sameRectangleWithoutFlagIsNotLaidOutAgain()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    QImage picture = whitePicture(400, 300);
    QPainter painter(&picture);
    page.SetRect(&painter, 1, false, picture.rect());
    // The flags are lowered so that the second call finds the same rectangle and no reason to lay
    // it out.
    page.SetAllChange(false);
    const double xMax = page.plane().xAxis->max;

    // A wider range reaches the plane only through a layout.
    page.graphOptions().planeOptions.SetPlane(-20, 20, -10, 10);
    page.SetRect(&painter, 1, false, picture.rect());
    QCOMPARE(page.plane().xAxis->max, xMax);
    QVERIFY(!page.AnyChange());

    // With a flag up the same rectangle is laid out again; the flags stay.
    page.setDisplayChange(true);
    page.SetRect(&painter, 1, false, picture.rect());
    QVERIFY(page.plane().xAxis->max > xMax);
    // A layout acts on the flag without lowering it, and raises neither of the other two; lowering
    // is left to the caller.
    QVERIFY(page.displayChange());
    QVERIFY(!page.layoutChange());
    QVERIFY(!page.editedChange());

    // Adjusting the tables always raises the layout flag.
    page.SetAllChange(false);
    page.SetRect(&painter, 1, true, picture.rect());
    QVERIFY(page.layoutChange());
}

void TestGraphPage::rectangleUpsideDownIsTenPixelsHigh()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    QImage picture = whitePicture(300, 200);
    QPainter painter(&picture);
    // A QRect made from two corners counts both: the width is 299 - 0 + 1 = 300, the height 30 -
    // 50 + 1 = -19. The page keeps the top at 50 and replaces the negative height with 10.
    page.SetRect(&painter, 1, false, QRect(QPoint(0, 50), QPoint(299, 30)));
    QCOMPARE(page.referenceRect(), QRect(0, 50, 300, 10));
    QCOMPARE(page.aspectRatio(), 30.0);
}

void TestGraphPage::report()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    QCOMPARE(page.report(), QStringLiteral("Empty"));
    addEntries(page, { QStringLiteral("y=x^2"), QStringLiteral("y=2x") });
    QCOMPARE(page.report(), QStringLiteral("y=x^2"));
}

void TestGraphPage::orderAt_data()
{
    QTest::addColumn<QStringList>("entries");
    // The number at position p is the index of the entry in that place, counted from the lowest
    // value up, not the place of entry p. For 3, 1, 2 the lowest is entry 1, then 2, then 0.
    QTest::addColumn<QVector<int>>("ranks");
    QTest::addColumn<QVector<int>>("flags");
    QTest::newRow("3, 1, 2") << QStringList { "y=3", "y=1", "y=2" } << QVector<int> { 1, 2, 0 }
                             << QVector<int> { 0, 0, 0 };
    // At x = 1 both y=x and y=1 are 1, so places 0 and 1 are flagged; y=5 in place 2 has no equal.
    QTest::newRow("equal neighbours flagged")
        << QStringList { "y=5", "y=x", "y=1" } << QVector<int> { 1, 2, 0 } << QVector<int> { 1, 1, 0 };
    // A point set has no value at x: it ranks as count + 1.
    QTest::newRow("no value at x") << QStringList { "y=2", "(1,2)" } << QVector<int> { 0, 3 }
                                   << QVector<int> { 0, 0 };
}

void TestGraphPage::orderAt()
{
    QFETCH(QStringList, entries);
    QFETCH(QVector<int>, ranks);
    QFETCH(QVector<int>, flags);
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, entries);
    // Nothing is painted here, so the functions are prepared by hand before their values at x = 1
    // are ranked.
    page.RegenerateFunctionsPartA();
    const RankOrder order = page.OrderAt(1);
    for (int i = 0; i < ranks.size(); ++i) {
        QCOMPARE(order.ranks[i], ranks.at(i));
        QCOMPARE(int(order.flags[i]), flags.at(i));
    }
    for (int i = ranks.size(); i < RankOrder::Positions; ++i)
        QCOMPARE(order.ranks[i], RankOrder::AnyRank);
}

void TestGraphPage::assignmentLeavesRulersAndArcLengths()
{
    RyGraphWidget source(nullptr, false, false, 1.0);
    addEntries(source, { QStringLiteral("y=x") });
    // The source has a ruler and no arc length, the target the reverse, so a list that was copied
    // and one that was cleared would both show.
    source.rulers().push_back(new RyGraphRuler);
    source.graphOptions().JoinDomainJumps = false;
    source.setShowAllDerivatives(true);

    RyGraphWidget copy(nullptr, false, false, 1.0);
    copy.arcLengths().push_back(new RyArcLength);
    copy.SetAllChange(false);
    copy = source;
    QCOMPARE(copy.rulers().count(), 0);
    QCOMPARE(copy.arcLengths().count(), 1);
    // Functions hold pointers to their page's plane and space. Copied unchanged, these would lead
    // into the source and dangle once it is gone, so the assignment has to redirect them.
    QCOMPARE(copy.functions().size(), 1);
    QCOMPARE(copy.functions().at(0).options.Entered, QStringLiteral("y=x"));
    // The copied functions belong to this page's plane and space.
    QCOMPARE(copy.functions().at(0).plane, &copy.plane());
    QCOMPARE(copy.functions().at(0).space, &copy.space());
    QVERIFY(!copy.graphOptions().JoinDomainJumps);
    QVERIFY(copy.showAllDerivatives());
    QVERIFY(copy.editedChange());
}

void TestGraphPage::constantChangeRepaints()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    RyConstantSet constants;
    page.SetConstants(&constants);
    QSignalSpy repaints(&page, &RyGraphicBase::needUpdate);
    constants.constant(QStringLiteral("a"))->setValue(2.5);
    QCOMPARE(repaints.count(), 1);
    // The same value again is no change.
    constants.constant(QStringLiteral("a"))->adjustValue(QStringLiteral("2.5"));
    QCOMPARE(repaints.count(), 1);
    // Connecting the same set again does not double the repaints.
    page.SetConstants(&constants);
    constants.constant(QStringLiteral("b"))->adjustValue(-1.0);
    // One more than before; a second connection to the same set would have made it 3.
    QCOMPARE(repaints.count(), 2);
}

void TestGraphPage::preferencesReachEveryFunction()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x"), QStringLiteral("y=2x") });
    page.SetAllChange(false);
    RyOptionGraph4 preferences = page.graphOptions();
    // Style 0 has to reach both functions, while style 3 is used by neither and must arrive in the
    // page's options.
    preferences.functionStyles[0].EndCircleSize = 17;
    preferences.functionStyles[3].EndCircleSize = 23;
    preferences.planeOptions.xAxisOptions.ArrowSize = 21;
    preferences.planeOptions.BackgroundColor = QColor(1, 2, 3);
    preferences.JoinDomainJumps = false;
    // Negated, so that the inequality checked near the end holds only if the page kept its old
    // value.
    preferences.FRSolid = !page.graphOptions().FRSolid;
    page.UpdateExtendedOptions(preferences);
    QCOMPARE(page.functions().at(0).options.EndCircleSize, 17);
    QCOMPARE(page.functions().at(1).options.EndCircleSize, 17);
    QCOMPARE(page.graphOptions().functionStyles[3].EndCircleSize, 23);
    QCOMPARE(page.graphOptions().planeOptions.xAxisOptions.ArrowSize, 21);
    QCOMPARE(page.graphOptions().planeOptions.BackgroundColor, QColor(1, 2, 3));
    QVERIFY(!page.graphOptions().JoinDomainJumps);
    // Not a preference that travels.
    QVERIFY(page.graphOptions().FRSolid != preferences.FRSolid);
    // Taking over preferences does not count as a change: the flags cleared above stay down.
    QVERIFY(!page.AnyChange());
}

// Supplies main() with the application object that has to exist before a widget is built.
QTEST_MAIN(TestGraphPage)
#include "tst_graphpage.moc"
