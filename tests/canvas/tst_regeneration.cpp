/*
 * Paints graph pages into images and checks what regeneration left behind: function lists,
 * compiled programs, samples, constants, variable ranges and pixels. A test builds a page, types
 * entries with addEntries, adjusts options, and then paints, since painting is what brings the
 * page up to date. Changes written straight into a painted page's functions or options are
 * followed by SetAllChange before the next paint. Tests share no page, so a state left by one
 * cannot reach another through it. The later tests compare two pages, or two paints of one page,
 * instead of fixed expected values.
 */
#include "RyTestSupport.h"

#include "GraphPageSupport.h"
#include "function/AlgebraProgram.h"

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "equation/RyEOptions.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyMarkedPoint.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

RY_ALSO_DECIMAL_COMMA

// The regeneration cycle: compile, the 3D decision, sampling, variable
// ranges, the boundary relations of inequalities, active constants, and that
// a repaint gives what a fresh page gives without asking the algebra
// program again.
class TestRegeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void boundaryRelationsDoNotAccumulate();
    void threeDPageGetsNoBoundaryRelations();
    // Qt Test finds tests by slot name: it calls the slot with the suffix _data first, then runs
    // the plain one once for each row. Rename such a pair together, or the test loses its table
    // and its QFETCH calls fail.
    void lastFunctionDecidesThreeD_data();
    void lastFunctionDecidesThreeD();
    void activeConstants();
    void noConstantFromAFunctionName_data();
    void noConstantFromAFunctionName();
    void failedFunctionLeavesOthersDrawn();
    void variableRanges_data();
    void variableRanges();
    void secondRegenerationFindsNothingToDo();
    void verticalAsymptotes_data();
    void verticalAsymptotes();
    void editThenRepaintEqualsFreshPage_data();
    void editThenRepaintEqualsFreshPage();
    void repaintMakesNoAlgebraRoundTrip();
};

void TestRegeneration::initTestCase()
{
    // Runs once, before the first test. If this check fails, Qt Test runs none of the others, so
    // no page is judged under the wrong settings.
    QVERIFY(ryUseProgramSettings());
}

void TestRegeneration::cleanup()
{
    // Qt Test calls this after every test function and after every data row, so a DPI value left
    // in this global does not change the size or layout of the next page.
    GLOBAL_ReportedDPI = 0;
}

void TestRegeneration::boundaryRelationsDoNotAccumulate()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y>x"), QStringLiteral("y=x^2") });
    // Three paints, because a boundary relation added again instead of replaced would show only
    // from the second paint on: 2 entries and 4 boundaries make 6, and a leak would give 10. The
    // typed entries must also keep indexes 0 and 1, with the boundaries behind them.
    for (int paint = 0; paint < 3; ++paint) {
        paintedPage(page, 400, 300);
        QCOMPARE(page.functions().size(), 6);
        QVERIFY(!page.functions().at(0).isSystemRelation);
        QVERIFY(!page.functions().at(1).isSystemRelation);
        for (int i = 2; i < 6; ++i) {
            const RyFunction5& boundary = page.functions().at(i);
            QVERIFY(boundary.isSystemRelation);
            QVERIFY(boundary.isValid);
            QVERIFY(boundary.options.ShowFunction);
            QVERIFY(!boundary.options.ShowDerivative);
        }
    }
    // Inside the edges by parts of each axis' span: 0.0002 and 0.00017 on a
    // span of 20.
    const RyPlane5& plane = page.plane();
    // The inset grows with the range. On an axis from -10 to 10 the width is 20 and the first
    // boundary reads x>-9.9998; at a width of 40 the inset doubles to 0.0004. The expected text
    // goes through ShortestText because the boundary is stored as an entry, not as a number.
    const double width = plane.xAxis->drawMax() - plane.xMin();
    const double height = plane.yAxis->drawMax() - plane.yAxis->drawMin();
    QCOMPARE(page.functions().at(2).options.Entered,
        QStringLiteral("x>") + ShortestText(plane.xMin() + 0.0002 * (width / 20)));
    QCOMPARE(page.functions().at(5).options.Entered,
        QStringLiteral("y<") + ShortestText(plane.yAxis->drawMax() - 0.00017 * (height / 20)));
    // The inequality y>x and its four boundaries count as relations, the curve y=x^2 does not: 5
    // of the 6 functions.
    QCOMPARE(page.NumberRelations(), 5);
    QVERIFY(!page.regions().isEmpty());

    // Without inequalities they go again.
    page.functions().remove(0);
    // Removing y>x at index 0 leaves the four boundaries in the list. They are taken out here, and
    // the paint must not bring them back, now that y=x^2 is the one entry left.
    page.RemoveSystemFunctions();
    page.SetAllChange();
    paintedPage(page, 400, 300);
    QCOMPARE(page.functions().size(), 1);
    QVERIFY(page.regions().isEmpty());
}

void TestRegeneration::threeDPageGetsNoBoundaryRelations()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    // Set before the first paint, because regeneration reads the mode. The entry y>x gets four
    // boundaries on a 2D page, so a list of size 1 shows that the mode suppressed them.
    page.graphOptions().mode3D = true;
    addEntries(page, { QStringLiteral("y>x") });
    paintedPage(page, 400, 300);
    QVERIFY(page.in3DMode());
    QCOMPARE(page.functions().size(), 1);
    QVERIFY(page.regions().isEmpty());
}

void TestRegeneration::lastFunctionDecidesThreeD_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("threeD");
    // Points stay points on a 3D page, where y = x would be a surface.
    const QString points = ryDecimalComma() ? QStringLiteral("(1;2)") : QStringLiteral("(1,2)");
    QTest::newRow("2D curve") << QStringList { "y=x^2" } << false;
    QTest::newRow("surface") << QStringList { "z=x*y" } << true;
    // This row and the next hold the same two entries in opposite order and expect opposite
    // answers. A rule such as "any surface makes the page 3D" would pass one of them and fail the
    // other.
    QTest::newRow("surface, then 2D points") << QStringList { "z=x*y", points } << false;
    QTest::newRow("2D points, then surface") << QStringList { points, "z=x*y" } << true;
}

void TestRegeneration::lastFunctionDecidesThreeD()
{
    QFETCH(QStringList, entries);
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, entries);
    paintedPage(page, 400, 300);
    QTEST(page.automatic3D(), "threeD");
    QTEST(page.in3DMode(), "threeD");
}

void TestRegeneration::activeConstants()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=a*x^2+b") });
    RyConstantSet& set = *page.constants();
    // Switched on although no entry uses c: the search must also turn off constants that are no
    // longer needed, not just turn on a and b.
    set.constant(QStringLiteral("c"))->setActive(true);
    QVERIFY(page.FindActiveConstants(set));
    const QStringList active = { "a", "b" };
    for (const char* name : { "a", "b", "c", "d", "m", "k" })
        QCOMPARE(set.constant(QLatin1String(name))->active(), active.contains(QLatin1String(name)));
    // Only the first pass ran: the next paint still regenerates in full.
    QVERIFY(page.editedChange());

    RyGraphWidget plain(nullptr, false, false, 1.0);
    addEntries(plain, { QStringLiteral("y=x") });
    QVERIFY(!plain.FindActiveConstants(*plain.constants()));

    // A page using a constant says so when it is painted.
    QSignalSpy found(&page, &RyGraphWidget::constantFound);
    QSignalSpy laidOut(&page, &RyGraphWidget::setRectCalled);
    paintedPage(page, 300, 200);
    QCOMPARE(found.count(), 1);
    QCOMPARE(laidOut.count(), 1);
    QSignalSpy plainFound(&plain, &RyGraphWidget::constantFound);
    paintedPage(plain, 300, 200);
    QCOMPARE(plainFound.count(), 0);

    // Marked points and rulers whose coordinates follow a constant name it
    // too, so that its row lets the teacher change it.
    auto* point = new RyMarkedPoint;
    point->xText = QStringLiteral("1/m");
    point->yText = QStringLiteral("2");
    plain.AddMarkedPoint(point);
    auto* ruler = new RyGraphRuler;
    ruler->startXText = ruler->startYText = QStringLiteral("0");
    ruler->finishXText = QStringLiteral("3");
    // A number directly before a letter is a product, so 2d uses the constant d just as 2*d would.
    ruler->finishYText = QStringLiteral("2d");
    plain.AddRuler(ruler);
    RyConstantSet& plainSet = *plain.constants();
    QVERIFY(plain.FindActiveConstants(plainSet));
    const QStringList named = { "d", "m" };
    for (const char* name : { "a", "b", "c", "d", "m", "k" })
        QCOMPARE(plainSet.constant(QLatin1String(name))->active(), named.contains(QLatin1String(name)));
    QVERIFY(ruler->ContainsConstant(QString()));
    // The ruler must answer for its own texts: m is in use on this page, but by the marked point,
    // while the ruler's one constant is d.
    QVERIFY(!ruler->ContainsConstant(QStringLiteral("m")));
    // The c of cos is none.
    point->xText = QStringLiteral("cos(1)");
    ruler->finishYText = QStringLiteral("acos(0)");
    QVERIFY(!plain.FindActiveConstants(plainSet));
}

void TestRegeneration::noConstantFromAFunctionName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("active");
    // Every name of the function list of typed entries, with a constant
    // letter in it or not: its letters make no constant.
    const QStringList names
        = RyEOptions(EP_FUNCTIONS).FunctionNames.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Guards the table itself: if the list came back empty or split wrongly, the loop below would
    // add few or no rows and the test would pass without testing the names.
    QVERIFY(names.contains(QStringLiteral("arg")) && names.contains(QStringLiteral("tanh")));
    for (const QString& name : names)
        QTest::addRow("y = %s(x)", qPrintable(name))
            << QStringLiteral("y = %1(x)").arg(name) << QStringList();
    // A book's region of the complex plane.
    QTest::newRow("−π/4 < arg z < π/4") << QStringLiteral("−π/4 < arg z < π/4") << QStringList();
    QTest::newRow("0 < Arg(z) < π/2") << QStringLiteral("0 < Arg(z) < π/2") << QStringList();
    QTest::newRow("-pi/4 < arg z < pi/4") << QStringLiteral("-pi/4 < arg z < pi/4") << QStringList();
    // The constants themselves still count, beside names.
    QTest::newRow("y = a·arg(x) + b") << QStringLiteral("y = a·arg(x) + b") << QStringList { "a", "b" };
    QTest::newRow("y = m tanh(k x)") << QStringLiteral("y = m tanh(k x)") << QStringList { "m", "k" };
    // The sharpest of these rows: a and b occur only inside abs and must stay off, while d before
    // it and c within its brackets must both be found.
    QTest::newRow("y = d·abs(x − c)") << QStringLiteral("y = d·abs(x − c)") << QStringList { "c", "d" };
}

// The page's constant rows come from the letters of its entries that are
// constants, never from letters inside a function's name.
void TestRegeneration::noConstantFromAFunctionName()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, active);
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { entry });
    paintedPage(page, 600, 500);
    RyConstantSet& set = *page.constants();
    QCOMPARE(page.FindActiveConstants(set), !active.isEmpty());
    // All six letters are checked, so a constant wrongly switched on fails as surely as a missing
    // one. The letter is passed as the message, because the row name alone would not tell which
    // one failed.
    for (const char* name : { "a", "b", "c", "d", "m", "k" })
        QVERIFY2(set.constant(QLatin1String(name))->active() == active.contains(QLatin1String(name)), name);
}

void TestRegeneration::failedFunctionLeavesOthersDrawn()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    // Without grid lines, a coloured pixel near the test points can be put down to a curve.
    page.graphOptions().planeOptions.gridOptions.ShowGrid = false;
    // The entry with nothing after its equals sign stands in the middle, so that a failure that
    // ended the loop over the functions would lose the line behind it.
    addEntries(page, { QStringLiteral("y=x^2"), QStringLiteral("y="), QStringLiteral("y=x+3") });
    const QImage picture = paintedPage(page, 600, 600);
    QVERIFY(page.functions().at(0).isValid);
    QVERIFY(!page.functions().at(1).isValid);
    QVERIFY(page.functions().at(2).isValid);
    QCOMPARE(page.NumberFunctions(), 2);
    const RyPlane5& plane = page.plane();
    // Points on one curve and clear of the other: 2.5^2 = 6.25, where the line is at 5.5; and
    // -6.5+3 = -3.5, where the parabola is at 42.25. The pen index counts the failed entry too, so
    // the line has index 2.
    QVERIFY(colourNear(picture, plane.S(RyPoint(2.5, 6.25)).toQPointF(), penColour(page, 0)));
    QVERIFY(colourNear(picture, plane.S(RyPoint(-6.5, -3.5)).toQPointF(), penColour(page, 2)));
}

void TestRegeneration::variableRanges_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<double>("tMax");
    QTest::addColumn<double>("tStep");
    // The step is π/16 rounded to eight decimals, and 32 of them make one turn, 6.28318528. The
    // maximum is written as that product because the fuzzy comparison of doubles is fine enough to
    // tell it from 2π. In degrees a turn is 36 steps of 10.
    QTest::newRow("trigonometry in radians")
        << "x=cos(t); y=t" << int(AS_RADIANS) << 32 * 0.19634954 << 0.19634954;
    QTest::newRow("trigonometry in degrees") << "x=cos(t); y=t" << int(AS_DEGREES) << 360.0 << 10.0;
    QTest::newRow("no trigonometry") << "x=t^2; y=t" << int(AS_RADIANS) << 20.0 << 0.25;
}

void TestRegeneration::variableRanges()
{
    QFETCH(QString, entry);
    QFETCH(int, angleSystem);
    RyGraphWidget page(nullptr, false, false, 1.0);
    page.graphOptions().planeOptions.AngleSystem = angleSystem;
    page.graphOptions().planeOptions.SetPlane(-10, 10, -5, 5);
    addEntries(page, { entry });
    QSignalSpy controller(&page, &RyGraphWidget::updateConstantController);
    paintedPage(page, 400, 300);
    QCOMPARE(controller.count(), 1);
    const RyVariable* t = page.constants()->variable(QStringLiteral("t"));
    QCOMPARE(t->minimum(), 0.0);
    QTEST(t->maximum(), "tMax");
    QTEST(t->increment(), "tStep");
    // x and y run over the drawn ranges in fifths of the major steps, the
    // ends whole steps at or below them.
    const RyPlane5& plane = page.plane();
    const RyVariable* x = page.constants()->variable(QStringLiteral("x"));
    // The major step is held as text and is evaluated first. A major step of 2 gives an increment
    // of 0.4; a left edge at -9.9 would then give a minimum of -10, the last whole step not above
    // it.
    QCOMPARE(x->increment(), RyC(plane.xAxis->majorText, true) / 5);
    QVERIFY(x->minimum() <= plane.xMin() && x->minimum() > plane.xMin() - x->increment());
    QVERIFY(x->maximum() <= plane.xAxis->drawMax() && x->maximum() > plane.xAxis->drawMax() - x->increment());
    const RyVariable* y = page.constants()->variable(QStringLiteral("y"));
    QCOMPARE(y->increment(), RyC(plane.yAxis->majorText, true) / 5);
    QVERIFY(y->minimum() <= plane.yAxis->drawMin() && y->minimum() > plane.yAxis->drawMin() - y->increment());
    const RyVariable* r = page.constants()->variable(QStringLiteral("r"));
    QCOMPARE(r->minimum(), 0.0);
    QCOMPARE(r->increment(), x->increment());
}

void TestRegeneration::verticalAsymptotes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yLimit"); // the y axis runs from -yLimit to yLimit
    QTest::addColumn<QVector<double>>("poles");
    const QVector<double> none;
    // Where a curve simply ends it has no asymptote, whatever its value.
    QTest::newRow("arcsin in degrees ends at -90 and 90")
        << "y=arcsin(x)" << int(AS_DEGREES) << -3.0 << 3.0 << 200.0 << none;
    QTest::newRow("arccos in degrees ends at 180 and 0")
        << "y=arccos(x)" << int(AS_DEGREES) << -3.0 << 3.0 << 200.0 << none;
    QTest::newRow("arcsin in radians") << "y=arcsin(x)" << int(AS_RADIANS) << -3.0 << 3.0 << 2.0 << none;
    QTest::newRow("square root raised to 5")
        << "y=sqrt(x)+5" << int(AS_RADIANS) << -10.0 << 10.0 << 10.0 << none;
    // A pole is marked at every y range.
    for (const double y : { 1.0, 5.0, 10.0 }) {
        QTest::addRow("tan in degrees, y to %g", y)
            << "y=tan(x)" << int(AS_DEGREES) << 0.0 << 360.0 << y << QVector<double> { 90, 270 };
        // The odd multiples of π/2 within -5 to 5 are ±1.571 and ±4.712; the next, 7.854, is off
        // the page. Poles are listed in ascending order, as the test compares them by index.
        QTest::addRow("tan in radians, y to %g", y)
            << "y=tan(x)" << int(AS_RADIANS) << -5.0 << 5.0 << y
            << QVector<double> { -3 * RyPi / 2, -RyPi / 2, RyPi / 2, 3 * RyPi / 2 };
        QTest::addRow("1/x, y to %g", y)
            << "y=1/x" << int(AS_RADIANS) << -10.0 << 10.0 << y << QVector<double> { 0 };
        // Unlike 1/x and tan, this curve goes up on both sides of its pole, so a search that
        // looked only for a change of sign would miss it.
        QTest::addRow("1/(x-2)^2, y to %g", y)
            << "y=1/(x-2)^2" << int(AS_RADIANS) << -10.0 << 10.0 << y << QVector<double> { 2 };
    }
    QTest::newRow("logarithm at 0") << "y=ln(x)" << int(AS_RADIANS) << -10.0 << 10.0 << 10.0
                                    << QVector<double> { 0 };
    // Where a logarithm ends, whether its curve leaves the page before the
    // end or is drawn down to it; a square root's end is none at any range.
    for (const double y : { 2.0, 5.0, 10.0 }) {
        QTest::addRow("ln(x+1), y to %g", y)
            << "y=ln(x+1)" << int(AS_RADIANS) << -10.0 << 10.0 << y << QVector<double> { -1 };
        QTest::addRow("ln(x-2), y to %g", y)
            << "y=ln(x-2)" << int(AS_RADIANS) << -10.0 << 10.0 << y << QVector<double> { 2 };
        QTest::addRow("ln(2x+1), y to %g", y)
            << "y=ln(2x+1)" << int(AS_RADIANS) << -10.0 << 10.0 << y << QVector<double> { -0.5 };
        QTest::addRow("-ln(3-x), y to %g", y)
            << "y=-ln(3-x)" << int(AS_RADIANS) << -10.0 << 10.0 << y << QVector<double> { 3 };
        // Ends at the point (-1, -3), which lies below the page for a limit of 2 and on it for 5
        // and 10. Neither case may be taken for a pole.
        QTest::addRow("sqrt(x+1)-3, y to %g", y)
            << "y=sqrt(x+1)-3" << int(AS_RADIANS) << -10.0 << 10.0 << y << none;
    }
}

void TestRegeneration::verticalAsymptotes()
{
    QFETCH(QString, entry);
    QFETCH(int, angleSystem);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yLimit);
    QFETCH(QVector<double>, poles);
    RyGraphWidget page(nullptr, false, false, 1.0);
    page.graphOptions().planeOptions.AngleSystem = angleSystem;
    page.graphOptions().planeOptions.SetPlane(xMin, xMax, -yLimit, yLimit);
    addEntries(page, { entry });
    page.functions()[0].options.VAsym = true;
    const QImage picture = paintedPage(page, 800, 600);
    QVector<double> found;
    for (const RyPointOfInterest& poi : page.functions().at(0).pointsOfInterest)
        if (poi.type == POI_VERTICAL_ASYMPTOTE)
            found << poi.point.x;
    // Sorted because the points of interest need not come in order of x. The sizes are compared
    // before any indexing, which also catches a pole that was marked twice.
    std::sort(found.begin(), found.end());
    QCOMPARE(found.size(), poles.size());
    // Within a sample spacing (a walked asymptote stops at the last sample
    // walk before the edge).
    const double spacing = (xMax - xMin) / 400;
    for (int i = 0; i < poles.size(); ++i)
        QVERIFY2(std::abs(found.at(i) - poles.at(i)) < spacing, qPrintable(QString::number(found.at(i))));
    // Each drawn as a dashed line down the plot: against the page without
    // its asymptotes, the pixels about the pole's column change in some two
    // rows of three.
    page.functions()[0].options.VAsym = false;
    page.SetAllChange();
    const QImage without = paintedPage(page, 800, 600);
    RyPlane5& plane = page.plane();
    for (const double pole : poles) {
        const int x = int(plane.S(RyPoint(pole, 0)).x);
        const int top = int(plane.ScreenTop()) + 2;
        const int bottom = int(plane.ScreenBottom()) - 2;
        int changed = 0;
        // Each row adds 0 or 1. A strip three pixels wide allows for the rounding of the column,
        // and the limit of half the rows leaves room below the two thirds that the dashes cover:
        // of 90 rows some 60 change and more than 45 must.
        for (int y = top; y < bottom; ++y)
            changed += without.copy(x - 1, y, 3, 1) != picture.copy(x - 1, y, 3, 1);
        QVERIFY2(changed > (bottom - top) / 2,
            qPrintable(QStringLiteral("at %1: %2 rows of %3").arg(pole).arg(changed).arg(bottom - top)));
    }
}

void TestRegeneration::secondRegenerationFindsNothingToDo()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(page, { QStringLiteral("y=x") });
    QImage picture = whitePicture(300, 200);
    // Declared after the picture, so it is destroyed first; a QPainter must not outlive the image
    // it paints on.
    QPainter painter(&picture);
    page.SetRect(&painter, 1, true, picture.rect());
    // The return value tells whether there was work to do. The first call uses up the pending
    // change, so the second must find none.
    QVERIFY(page.ForceRegenerate());
    QVERIFY(!page.ForceRegenerate());
    // A moved marked point alone must start a regeneration, which also has to clear the flag;
    // otherwise every later call would regenerate again.
    page.markedPoints().moved = true;
    QVERIFY(page.ForceRegenerate());
    QVERIFY(!page.markedPoints().moved);
    QVERIFY(!page.ForceRegenerate());
}

namespace
{

// What a page made of its functions at its last regeneration.
struct Result {
    QStringList compiled;
    QVector<QVector<RyDisplayList>> samples;
    QImage picture;
};

Result paintAndRead(RyGraphWidget& page)
{
    Result result;
    // Paint first, then read: the arrays and point lists are filled by the regeneration that the
    // paint sets off.
    result.picture = paintedPage(page, 500, 400);
    for (const RyFunction5& function : page.functions()) {
        QString arrays;
        // The separator keeps the borders between arrays in the comparison: without it, "ab" and
        // "c" would join to the same text as "a" and "bc".
        for (const RyExecArray& array : function.execArrays)
            arrays += array.GetExecuteString() + QLatin1Char('|');
        result.compiled << arrays;
        result.samples << function.pointLists;
    }
    return result;
}

} // namespace

// An edit of a page, as a column of a data table.
using Edit = std::function<void(RyGraphWidget&)>;
// addColumn and QFETCH handle values through Qt's meta-type system, so the type must be declared
// to it before the data function below uses it.
Q_DECLARE_METATYPE(Edit)

void TestRegeneration::editThenRepaintEqualsFreshPage_data()
{
    QTest::addColumn<Edit>("edit");
    // Each lambda is wrapped in Edit because the row operator takes the type of its operand as it
    // is, and a bare lambda has a type of its own that does not match the column.
    QTest::newRow("entry text") << Edit(
        [](RyGraphWidget& page) { page.functions()[0].options.Entered = QStringLiteral("y=x^3-2x"); });
    QTest::newRow("3D flag") << Edit([](RyGraphWidget& page) { page.graphOptions().mode3D = true; });
    QTest::newRow("angle system") << Edit(
        [](RyGraphWidget& page) { page.graphOptions().planeOptions.AngleSystem = AS_DEGREES; });
    QTest::newRow("constant value") << Edit(
        [](RyGraphWidget& page) { page.constants()->constant(QStringLiteral("a"))->setValue(3); });
    QTest::newRow("domain") << Edit([](RyGraphWidget& page) {
        page.functions()[1].options.Entered = QStringLiteral("y=a*sin(x) {-2<x<4}");
    });
}

void TestRegeneration::editThenRepaintEqualsFreshPage()
{
    QFETCH(Edit, edit);
    const QStringList entries = { "y=x^2-4", "y=a*sin(x)", "x^2+y^2=9" };
    RyGraphWidget edited(nullptr, false, false, 1.0);
    edited.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(edited, entries);
    // The result is dropped on purpose: this paint fills the page with compiled programs and
    // samples of the old state, which the edit then has to replace.
    paintAndRead(edited);
    edit(edited);
    // The edits write directly into options and constants, so the page is told here that
    // everything may have changed. The fresh page needs no such call, as it gets the same edit
    // before its first paint.
    edited.SetAllChange();
    const Result repainted = paintAndRead(edited);

    RyGraphWidget fresh(nullptr, false, false, 1.0);
    fresh.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(fresh, entries);
    edit(fresh);
    const Result first = paintAndRead(fresh);

    // Compared from cause to effect, so the first failure names the stage: the compiled programs,
    // then the samples, then the pixels. No tolerance is allowed, since both pages do the same
    // calculation.
    QCOMPARE(repainted.compiled, first.compiled);
    QVERIFY(repainted.samples == first.samples);
    QVERIFY(repainted.picture == first.picture);
}

void TestRegeneration::repaintMakesNoAlgebraRoundTrip()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyGraphWidget page(nullptr, false, false, 1.0);
    addEntries(
        page, { QStringLiteral("x^2+y^2=9"), QStringLiteral("y>x^2-3"), QStringLiteral("(z-1)^3=8i") });
    paintedPage(page, 400, 300);
    // Both must have compiled, or an unchanged count could merely mean that the entries had
    // failed. Boundary relations of the inequality come after the typed entries, so these indexes
    // hold.
    QVERIFY(page.functions().at(0).isValid);
    QVERIFY(page.functions().at(2).isValid);
    // Read after the first paint, which may ask the algebra program as often as it needs. The two
    // paints that follow change nothing on the page and must leave the count where it is.
    const int before = RyMathomaticSession::instance().exchanges();
    paintedPage(page, 400, 300);
    paintedPage(page, 400, 300);
    QCOMPARE(RyMathomaticSession::instance().exchanges(), before);
}

// Supplies main with the application object in place before any page is built. The moc include has
// to follow because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestRegeneration)
#include "tst_regeneration.moc"
