#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "annotation/RyAnnotation.h"
#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/RecordingPaintDevice.h"
#include "plot/RyAxis5.h"

#include <QPolygonF>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

// Where a plane point lies for a shaded region, a bound's margin given: +1
// inside, -1 outside, 0 too near a bound to tell.
using RegionTest = std::function<int(RyPoint, double)>;
Q_DECLARE_METATYPE(RegionTest)

// What the second pass of a 2D page finds on its sampled curves: the
// crossings, the shaded regions of inequalities (polygons and dots), the
// lines joining piecewise definitions, and the points of interest under the
// pointer.
class TestPageAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void twoParabolasCrossTwice();
    void plusMinusBranchesAllSearched();
    void twoPlusMinusSignsSearchFirstTwoBranches();
    void crossingFlags();
    void crossingsStopAtTwoHundred();
    void crossingSearchCost_data();
    void crossingSearchCost();
    void threeDPageKeepsLastLists();
    void crossingsInThePlane_data();
    void crossingsInThePlane();
    void touchingCurvesMeet_data();
    void touchingCurvesMeet();
    void everyMeetingShown_data();
    void everyMeetingShown();
    void equationInXAloneBesidePoles();
    void chainLinksMeetOtherEntries_data();
    void chainLinksMeetOtherEntries();

    void halfPlaneSides_data();
    void halfPlaneSides();
    void feasibleRegionOfTwoInequalities();
    void systemCornersOnTheAxes_data();
    void systemCornersOnTheAxes();
    void emptyFeasibleRegion();
    void halfPlaneInTwoPieces();
    void touchingBoundariesKeepTheirRegions_data();
    void touchingBoundariesKeepTheirRegions();
    void notPolygonalKindsGiveDots_data();
    void notPolygonalKindsGiveDots();
    void failedEntryKeepsEarlierRegions();
    void chainShadesItsBand_data();
    void chainShadesItsBand();
    void chainShadedAsItsLinks_data();
    void chainShadedAsItsLinks();
    void plainCurvesShadeNothing_data();
    void plainCurvesShadeNothing();
    void unreadSystemsShadeNothing_data();
    void unreadSystemsShadeNothing();
    void rangeBoundsItsRegion_data();
    void rangeBoundsItsRegion();
    void intervalKeepsItsCoordinate_data();
    void intervalKeepsItsCoordinate();

    void dotGrids();
    void dotsMeetWithoutSeams_data();
    void dotsMeetWithoutSeams();
    void regionColours();
    void zeroWidthPlotAddsNoDots();
    void systemPictures();

    void piecewiseLines_data();
    void piecewiseLines();
    void coincidingEnds_data();
    void coincidingEnds();

    void pointsOfInterestByKind();
    void intersectionUnderPointer();
    void uncompiledPageHasNoPoints();
    void annotationHighlights_data();
    void annotationHighlights();

private:
    // A page of the entries painted once into a 600 x 400 picture.
    static void paintPage(RyGraphWidget& page, const QStringList& entries, int width = 600, int height = 400)
    {
        addEntries(page, entries);
        paintedPage(page, width, height);
    }
    static RyGraphWidget* newPage()
    {
        auto* page = new RyGraphWidget(nullptr, false, false, 1.0);
        page->graphOptions().FRSolid = true;
        page->graphOptions().FROnly = false;
        page->graphOptions().FRAgree = true;
        return page;
    }
    // Whether some polygon region contains the plane point.
    static bool shaded(const RyGraphWidget& page, RyPoint p, int functionIndex)
    {
        for (const RyRegion& region : qAsConst(const_cast<RyGraphWidget&>(page).regions())) {
            if (!region.dots && region.functionIndex == functionIndex && polygonContains(region, p))
                return true;
        }
        return false;
    }
    // The points to 12 digits, for a failure's message.
    static QString pointsText(const QVector<RyPoint>& points)
    {
        QStringList texts;
        for (const RyPoint& p : points)
            texts << QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 12).arg(p.y, 0, 'g', 12);
        return texts.join(QLatin1Char(' '));
    }
    // The page's regions alone, drawn into a white picture of its size.
    static QImage regionsPicture(RyGraphWidget& page, QSize size)
    {
        QImage picture = whitePicture(size.width(), size.height());
        QPainter painter(&picture);
        page.DrawRegions(&painter, 1);
        return picture;
    }
};

void TestPageAnalysis::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestPageAnalysis::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

void TestPageAnalysis::twoParabolasCrossTwice()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y=x^2", "y=2-x^2" });
    const QVector<RyPointOfInterest>& list = page->intersections();
    QCOMPARE(list.size(), 2);
    const RyPoint expected[] = { RyPoint(-1, 1), RyPoint(1, 1) };
    for (int i = 0; i < 2; ++i) {
        const RyPointOfInterest& crossing = list.at(i);
        QCOMPARE(crossing.id, qint16(i));
        QCOMPARE(crossing.type, qint32(POI_INTERSECTION));
        QCOMPARE(crossing.segment, qint16(-1));
        QVERIFY(std::abs(crossing.point.x - expected[i].x) < 1e-7);
        QVERIFY(std::abs(crossing.point.y - expected[i].y) < 1e-7);
        QCOMPARE(crossing.boundaryCount, qint16(0));
        QVERIFY(crossing.onEquation);
        const RyPoint screen = page->plane().S(crossing.point);
        QCOMPARE(crossing.screenPoint, QPointF(screen.x, screen.y));

        const RyPointOfInterest& inFirst = page->functions().at(0).intersections.at(i);
        const RyPointOfInterest& inSecond = page->functions().at(1).intersections.at(i);
        QCOMPARE(inFirst.point, crossing.point);
        QCOMPARE(inSecond.point, crossing.point);
        QCOMPARE(inFirst.id, crossing.id);
        QCOMPARE(inSecond.id, crossing.id);
        QCOMPARE(inFirst.fn, qint16(0));
        QCOMPARE(inFirst.fn2, qint16(1));
        QCOMPARE(inSecond.fn, qint16(1));
        QCOMPARE(inSecond.fn2, qint16(0));
        // The segment is the sample before the crossing on each curve.
        const QVector<RyDisplayEntry>& samples = page->functions().at(0).pointLists.at(0).entries;
        QVERIFY(samples.at(inFirst.segment).point.x <= crossing.point.x);
        QVERIFY(samples.at(inFirst.segment + 1).point.x >= crossing.point.x);
    }
    QCOMPARE(page->functions().at(0).intersections.size(), 2);
    QCOMPARE(page->functions().at(1).intersections.size(), 2);
}

void TestPageAnalysis::plusMinusBranchesAllSearched()
{
    // Two circles of radius 2 written with plus-minus signs cross at
    // (0.5, ±sqrt(3.75)): one crossing of the upper branches, one of the
    // lower ones, each refined on its own branch and stored once.
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y=±sqrt(4-x^2)", "y=±sqrt(4-(x-1)^2)" });
    QVERIFY(page->functions().at(0).hasPlusMinus);
    QVERIFY(page->functions().at(1).hasPlusMinus);
    const QVector<RyPointOfInterest>& list = page->intersections();
    QCOMPARE(list.size(), 2);
    const double h = std::sqrt(3.75);
    QVector<double> heights;
    for (const RyPointOfInterest& crossing : list) {
        QVERIFY(std::abs(crossing.point.x - 0.5) < 1e-6);
        heights.append(crossing.point.y);
    }
    std::sort(heights.begin(), heights.end());
    QVERIFY(std::abs(heights.at(0) + h) < 1e-6);
    QVERIFY(std::abs(heights.at(1) - h) < 1e-6);
}

void TestPageAnalysis::twoPlusMinusSignsSearchFirstTwoBranches()
{
    // y = ±x ± 1 compiles into x + 1, 1 - x, x - 1, -x - 1; only the first
    // two meet y = 0.5 (at x = -0.5 and 0.5), not the others (at ±1.5).
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y=±x±1", "y=0.5" });
    QCOMPARE(page->functions().at(0).execArrays.size(), 4);
    QVector<double> xs;
    for (const RyPointOfInterest& crossing : page->intersections())
        xs.append(crossing.point.x);
    std::sort(xs.begin(), xs.end());
    QCOMPARE(xs.size(), 2);
    QVERIFY(std::abs(xs.at(0) + 0.5) < 1e-7);
    QVERIFY(std::abs(xs.at(1) - 0.5) < 1e-7);
}

void TestPageAnalysis::crossingFlags()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y>x^2", "y=x", "y<x+2" });
    QCOMPARE(page->functions().size(), 7);
    bool lineAndBoundary = false;
    bool twoInequalities = false;
    bool userAndEdge = false;
    bool corner = false;
    for (const RyPointOfInterest& crossing : page->intersections()) {
        const int a = crossing.fn;
        const int b = crossing.fn2;
        QVERIFY(a < b);
        const int boundaries = int(a >= 3) + int(b >= 3);
        QCOMPARE(int(crossing.boundaryCount), boundaries);
        if (a == 0 && b == 1) {
            lineAndBoundary = true;
            QVERIFY(crossing.onEquation);
        }
        if (a == 0 && b == 2) {
            twoInequalities = true;
            QVERIFY(!crossing.onEquation);
        }
        userAndEdge = userAndEdge || boundaries == 1;
        corner = corner || boundaries == 2;
    }
    QVERIFY(lineAndBoundary);
    QVERIFY(twoInequalities);
    QVERIFY(userAndEdge);
    QVERIFY(corner);
    // The four corners of the plane.
    QCOMPARE(int(std::count_if(page->intersections().cbegin(), page->intersections().cend(),
                 [](const RyPointOfInterest& c) { return c.boundaryCount == 2; })),
        4);
}

void TestPageAnalysis::crossingsStopAtTwoHundred()
{
    // 21 lines of different slopes crossing near the origin: 210 distinct
    // crossings, of which the page keeps the first 200, and each function
    // only those.
    QScopedPointer<RyGraphWidget> page(newPage());
    QStringList lines;
    for (int i = 0; i <= 20; ++i)
        lines << QStringLiteral("y=%1x+%2").arg(i / 4.0 - 2.5).arg(i * i / 100.0);
    paintPage(*page, lines);
    QCOMPARE(page->intersections().size(), RyGraphWidget::MaxIntersections);
    int inFunctions = 0;
    for (const RyFunction5& function : page->functions())
        inFunctions += function.intersections.size();
    QCOMPARE(inFunctions, 2 * RyGraphWidget::MaxIntersections);
    for (int i = 0; i < page->intersections().size(); ++i)
        QCOMPARE(page->intersections().at(i).id, qint16(i));
}

void TestPageAnalysis::crossingSearchCost_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("crossings");
    // The evaluations one search of the page's crossings may take: a
    // tenth or so above what it takes, so that reading each meeting's
    // rounding over every place again, a search read twice or a line
    // y = c read at every place fails.
    QTest::addColumn<int>("evaluations");

    QTest::newRow("sin 9x and sin x") << QStringList { "y=sin(9x)", "y=sin(x)" } << 57 << 2900;
    QTest::newRow("tan x tan 4x and 1") << QStringList { "y=tan(x)tan(4x)", "y=1" } << 28 << 3500;
    QTest::newRow("cos x cos 2x cos 3x and 1/4")
        << QStringList { "y=cos(x)cos(2x)cos(3x)", "y=1/4" } << 42 << 1600;
    QTest::newRow("tan² x + cot² x touching 2") << QStringList { "y=tan(x)^2+cot(x)^2", "y=2" } << 14 << 1500;
    QStringList ten;
    for (int i = 0; i < 5; ++i) {
        ten << QStringLiteral("y=%1x+%2").arg(i / 2.0 - 1.2).arg(i % 3);
        ten << QStringLiteral("y=%1x^2-%2").arg(0.1 + i / 10.0).arg(2 * i);
    }
    QTest::newRow("ten lines and parabolas") << ten << 55 << 4000;
}

void TestPageAnalysis::crossingSearchCost()
{
    QFETCH(QStringList, entries);
    QFETCH(int, crossings);
    QFETCH(int, evaluations);

    // The page as the pointer finds it: painted once, in radians, and the
    // crossings searched again on the curves as they were sampled.
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(page, entries);
    paintedPage(page, 1000, 800);
    for (RyFunction5& function : page.functions())
        function.SetActiveExec(0, true);
    const auto evaluated = [&page] {
        qint64 sum = 0;
        for (const RyFunction5& function : page.functions())
            sum += function.evaluationCount;
        return sum;
    };
    const qint64 before = evaluated();
    page.RegenerateIntersections();
    const qint64 taken = evaluated() - before;
    QCOMPARE(page.intersections().size(), crossings);
    QVERIFY2(taken <= evaluations, qPrintable(QStringLiteral("%1 evaluations").arg(taken)));
}

void TestPageAnalysis::threeDPageKeepsLastLists()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y=x^2", "y=2-x^2; [-5,1)", "y=x; [1,5]", "y>x" });
    const QVector<RyPointOfInterest> crossings = page->intersections();
    const QVector<RyDomainOverlay> lines = page->piecewiseLines();
    QVERIFY(!crossings.isEmpty());
    QCOMPARE(lines.size(), 1);
    QVERIFY(!page->regions().isEmpty());
    page->graphOptions().mode3D = true;
    page->SetAllChange();
    paintedPage(*page, 600, 400);
    QVERIFY(page->in3DMode());
    QCOMPARE(page->intersections(), crossings);
    QCOMPARE(page->piecewiseLines(), lines);
    QVERIFY(page->regions().isEmpty());
}

// Curves that are not both functions of the same coordinate cross where
// their points meet in the plane, whatever parameter each reaches them at:
// every crossing is found, placed at its exact point and stored once, and
// no other point is stored, at any page size.
void TestPageAnalysis::crossingsInThePlane_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QVector<RyPoint>>("expected");
    // "xMin xMax yMin yMax" of the window; empty for -5..5 both ways.
    QTest::addColumn<QString>("ranges");
    const double r3 = std::sqrt(3.0);
    QTest::newRow("two polar circles") << QStringList { "r=2", "r=4cos(θ)" } << int(AS_RADIANS)
                                       << QVector<RyPoint> { RyPoint(1, r3), RyPoint(1, -r3) } << QString();
    // The same circles a hundred million times as large, and a
    // hundred-millionth.
    QTest::newRow("two polar circles 10⁸ large")
        << QStringList { "r=200000000", "r=400000000cos(θ)" } << int(AS_RADIANS)
        << QVector<RyPoint> { RyPoint(1e8, r3 * 1e8), RyPoint(1e8, -r3 * 1e8) }
        << QStringLiteral("-500000000 500000000 -500000000 500000000");
    QTest::newRow("two polar circles 10⁻⁸ small")
        << QStringList { "r=0.00000002", "r=0.00000004cos(θ)" } << int(AS_RADIANS)
        << QVector<RyPoint> { RyPoint(1e-8, r3 * 1e-8), RyPoint(1e-8, -r3 * 1e-8) }
        << QStringLiteral("-0.00000005 0.00000005 -0.00000005 0.00000005");
    QTest::newRow("two polar circles in degrees")
        << QStringList { "r=4cos(θ)", "r=2" } << int(AS_DEGREES)
        << QVector<RyPoint> { RyPoint(1, r3), RyPoint(1, -r3) } << QString();
    // The rose meets the cardioid at the same angle where
    // 6cos²θ - 2cosθ - 5 = 0, and with a negative radius half a turn on
    // where 6cos²θ - 2cosθ - 1 = 0; both pass through the origin.
    QVector<RyPoint> rose { RyPoint(0, 0) };
    const auto add = [&rose](double c, double radius) {
        const double s = std::sqrt(1 - c * c);
        rose << RyPoint(radius * c, radius * s) << RyPoint(radius * c, -radius * s);
    };
    const double sameAngle = (1 - std::sqrt(31.0)) / 6;
    add(sameAngle, 2 + 2 * sameAngle);
    for (const double c : { (1 + std::sqrt(7.0)) / 6, (1 - std::sqrt(7.0)) / 6 })
        add(c, 3 * (2 * c * c - 1));
    QTest::newRow("rose and cardioid")
        << QStringList { "r=3cos(2θ)", "r=2+2cos(θ)" } << int(AS_RADIANS) << rose << QString();
    const double r2 = std::sqrt(2.0);
    QTest::newRow("polar circle and y = x")
        << QStringList { "y=x", "r=2" } << int(AS_RADIANS)
        << QVector<RyPoint> { RyPoint(-r2, -r2), RyPoint(r2, r2) } << QString();
    const double x = (std::sqrt(17.0) - 1) / 2;
    QTest::newRow("x = y^2 and a polar circle")
        << QStringList { "x=y^2", "r=2" } << int(AS_RADIANS)
        << QVector<RyPoint> { RyPoint(x, std::sqrt(x)), RyPoint(x, -std::sqrt(x)) } << QString();
    QTest::newRow("spiral θ = r and a polar circle")
        << QStringList { "θ=r", "r=2" } << int(AS_RADIANS)
        << QVector<RyPoint> { RyPoint(2 * std::cos(2.0), 2 * std::sin(2.0)) } << QString();
    // A line x = c meets a function of x once, at (c, f(c)), and a line
    // y = c a function of y at (g(c), c), whether or not c is a place where
    // the curve is sampled; lines on the axes and off them, and lines meeting
    // curves of their own coordinate as controls.
    const auto rows = [](const char* name, const QStringList& entries, const QVector<RyPoint>& points) {
        QTest::newRow(name) << entries << int(AS_RADIANS) << points << QString();
    };
    rows("x = 0 and y = 2x + 1", { "x=0", "y=2x+1" }, { RyPoint(0, 1) });
    rows("y = 2x + 1 and x = 0", { "y=2x+1", "x=0" }, { RyPoint(0, 1) });
    rows("x = 1 and y = 2x + 1", { "x=1", "y=2x+1" }, { RyPoint(1, 3) });
    rows("x = -2 and y = x^2", { "x=-2", "y=x^2" }, { RyPoint(-2, 4) });
    rows("x = 0 and y = sin x", { "x=0", "y=sin(x)" }, { RyPoint(0, 0) });
    rows("x = π/2 and y = sin x", { "y=sin(x)", "x=π/2" }, { RyPoint(M_PI / 2, 1) });
    rows("x = ±2 and y = x^2", { "x=±2", "y=x^2" }, { RyPoint(-2, 4), RyPoint(2, 4) });
    rows("x = 0.5 and y = 1/x", { "x=0.5", "y=1/x" }, { RyPoint(0.5, 2) });
    rows("x = 0 and y = 1/x, no value there", { "x=0", "y=1/x" }, {});
    rows("x = -1 and y = sqrt(x), outside its domain", { "x=-1", "y=sqrt(x)" }, {});
    rows("x = 3 and y = x - 9, off the plot", { "x=3", "y=x-9" }, {});
    rows("y = 0 and x = y^2 - 4", { "y=0", "x=y^2-4" }, { RyPoint(-4, 0) });
    rows("y = 2 and x = y/2", { "x=y/2", "y=2" }, { RyPoint(1, 2) });
    rows("y = 0 and x = 2y", { "y=0", "x=2y" }, { RyPoint(0, 0) });
    rows("x = 0 and y = 0", { "x=0", "y=0" }, { RyPoint(0, 0) });
    rows("x = 3 and y = -1", { "y=-1", "x=3" }, { RyPoint(3, -1) });
    rows("x = 0 and x = y^2 - 4", { "x=0", "x=y^2-4" }, { RyPoint(0, 2), RyPoint(0, -2) });
    rows("y = 0 and y = x^2 - 4", { "y=0", "y=x^2-4" }, { RyPoint(2, 0), RyPoint(-2, 0) });
    // The pole is a common point of two polar curves through it, whatever
    // angle each reaches it at: r = √(cos 2θ) ends there at 45°, where its
    // radius runs to 0 like a square root, and r = 2cos 2θ + 1 crosses it
    // at 60°; they have no other point in common. The same a millionth and
    // a million times as large; curves that only come a hundredth of their
    // size near the pole meet nowhere.
    for (const auto& [name, scale, text] : { std::make_tuple("", 1.0, QString()),
             std::make_tuple(", a millionth as large", 1e-6, QStringLiteral("0.000001")),
             std::make_tuple(", a million times as large", 1e6, QStringLiteral("1000000")) }) {
        const QString factor = text;
        const auto radius = [&factor](const char* r) {
            const QString typed = QString::fromUtf8(r);
            return QStringLiteral("r=") + (factor.isEmpty() ? typed : factor + "(" + typed + ")");
        };
        const QString window
            = QStringLiteral("%1 %2 %1 %2")
                  .arg(QString::number(-3 * scale, 'f', 6), QString::number(3 * scale, 'f', 6));
        QTest::addRow("two polar curves meeting at the pole alone%s", name)
            << QStringList { radius("√(cos(2θ))"), radius("2cos(2θ)+1") } << int(AS_RADIANS)
            << QVector<RyPoint> { RyPoint(0, 0) } << window;
        QTest::addRow("two polar curves near the pole%s", name)
            << QStringList { radius("√(cos(2θ))+0.01"), radius("2cos(2θ)+1") } << int(AS_RADIANS)
            << QVector<RyPoint> {} << window;
    }
    // A curve of x with a curve of y, about 0 and a billion from it.
    QTest::newRow("y = x² and x = y²") << QStringList { "y=x^2", "x=y^2" } << int(AS_RADIANS)
                                       << QVector<RyPoint> { RyPoint(0, 0), RyPoint(1, 1) } << QString();
    QTest::newRow("y = (x − 10⁹)² and x = 10⁹ + y²")
        << QStringList { "y=(x-1000000000)^2", "x=1000000000+y^2" } << int(AS_RADIANS)
        << QVector<RyPoint> { RyPoint(1e9, 0), RyPoint(1e9 + 1, 1) }
        << QStringLiteral("999999997 1000000003 -3 3");
}

void TestPageAnalysis::crossingsInThePlane()
{
    QFETCH(QStringList, entries);
    QFETCH(int, angleSystem);
    QFETCH(QVector<RyPoint>, expected);
    QFETCH(QString, ranges);
    for (const QSize size : { QSize(600, 600), QSize(500, 300) }) {
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().planeOptions.AngleSystem = RyAngleSystem(angleSystem);
        page->graphOptions().planeOptions.SetPlane(-5, 5, -5, 5);
        if (!ranges.isEmpty())
            QVERIFY(setPlaneRanges(page->graphOptions().planeOptions, ranges));
        paintPage(*page, entries, size.width(), size.height());
        QVector<RyPoint> found;
        for (const RyPointOfInterest& crossing : page->intersections())
            found << crossing.point;
        const auto listed = [&found] { return pointsText(found); };
        QVERIFY2(found.size() == expected.size(), qPrintable(listed()));
        for (const RyPoint& point : expected) {
            // To a billionth of the window, and of the place far from 0.
            const double span = page->plane().xAxis->drawMax() - page->plane().xAxis->drawMin();
            const bool there = std::any_of(found.cbegin(), found.cend(), [&point, span](const RyPoint& p) {
                return std::abs(p.x - point.x) < 1e-9 * std::max(span, std::abs(point.x))
                    && std::abs(p.y - point.y) < 1e-9 * std::max(span, std::abs(point.y));
            });
            QVERIFY2(there,
                qPrintable(QStringLiteral("(%1, %2) not among %3").arg(point.x).arg(point.y).arg(listed())));
        }
        // Each stored where the plane shows it, and in both curves' lists.
        for (const RyPointOfInterest& crossing : page->intersections()) {
            const RyPoint screen = page->plane().S(crossing.point);
            QCOMPARE(crossing.screenPoint, QPointF(screen.x, screen.y));
        }
        QCOMPARE(page->functions().at(0).intersections.size(), expected.size());
        QCOMPARE(page->functions().at(1).intersections.size(), expected.size());
    }
}

void TestPageAnalysis::touchingCurvesMeet_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QVector<RyPoint>>("points");
    QTest::newRow("a parabola and its tangent")
        << QStringList { "y=x^2", "y=2x-1" } << QVector<RyPoint> { RyPoint(1, 1) };
    QTest::newRow("a parabola on the line y = 0")
        << QStringList { "y=0", "y=x^2" } << QVector<RyPoint> { RyPoint(0, 0) };
    // The plot reaches from -11.25 to 11.25.
    QTest::newRow("sin x under y = 1")
        << QStringList { "y=sin(x)", "y=1" }
        << QVector<RyPoint> { RyPoint(-7 * M_PI / 2, 1), RyPoint(-3 * M_PI / 2, 1), RyPoint(M_PI / 2, 1),
               RyPoint(5 * M_PI / 2, 1) };
    QTest::newRow("a corner on a line")
        << QStringList { "y=abs(x-1)+2", "y=2" } << QVector<RyPoint> { RyPoint(1, 2) };
    QTest::newRow("a corner of unlike sides on a line")
        << QStringList { "y=abs(x-1)+x/2", "y=1/2" } << QVector<RyPoint> { RyPoint(1, 0.5) };
    QTest::newRow("x = y^2 and its tangent")
        << QStringList { "x=y^2", "x=2y-1" } << QVector<RyPoint> { RyPoint(1, 1) };
    QTest::newRow("a parabola and a line just below it")
        << QStringList { "y=x^2", "y=2x-1.001" } << QVector<RyPoint> {};
    QTest::newRow("two lines a thousandth apart")
        << QStringList { "y=x", "y=x+0.001" } << QVector<RyPoint> {};
}

// Curves that touch meet there as curves that cross do: their meeting
// point is an intersection, at any size of the page.
void TestPageAnalysis::touchingCurvesMeet()
{
    QFETCH(QStringList, entries);
    QFETCH(QVector<RyPoint>, points);
    for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        paintPage(*page, entries, size.width(), size.height());
        QVector<RyPointOfInterest> list = page->intersections();
        std::sort(list.begin(), list.end(),
            [](const RyPointOfInterest& a, const RyPointOfInterest& b) { return a.point.x < b.point.x; });
        const QString where = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        QCOMPARE(list.size(), points.size());
        for (int i = 0; i < points.size(); ++i) {
            const RyPointOfInterest& meeting = list.at(i);
            QVERIFY2(std::abs(meeting.point.x - points.at(i).x) < 1e-7
                    && std::abs(meeting.point.y - points.at(i).y) < 1e-7,
                qPrintable(where
                    + QStringLiteral(": (%1, %2)")
                          .arg(meeting.point.x, 0, 'g', 12)
                          .arg(meeting.point.y, 0, 'g', 12)));
            QCOMPARE(meeting.type, qint32(POI_INTERSECTION));
            // Found under the pointer, in both curves' lists.
            const RyPoint s = page->plane().S(meeting.point);
            const RyPointOfInterest hit = page->FindPointOfIntersection(RyAllFormatPoint(
                QPoint(), QPoint(int(std::lround(s.x)), int(std::lround(s.y))), meeting.point));
            QCOMPARE(hit.point, meeting.point);
            QCOMPARE(page->functions().at(0).intersections.size(), points.size());
            QCOMPARE(page->functions().at(1).intersections.size(), points.size());
        }
    }
}

// The places where two curves y = f(x) meet, from their equations solved by
// hand: every one the window shows is listed once, where the curves meet,
// however many lie between two samples, crossing or touching, at any size
// of the page. The window reaches from -11.25 to 11.25 both ways unless the
// row sets it.
void TestPageAnalysis::everyMeetingShown_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QVector<RyPoint>>("expected");
    // The places a + k step for every whole k that land in [-500, 500], at
    // the height of y(x): the page's window picks those it shows.
    const auto family = [](double a, double step, const std::function<double(double)>& y) {
        QVector<RyPoint> points;
        for (int k = int(std::ceil((-500 - a) / step)); a + k * step <= 500; ++k)
            points << RyPoint(a + k * step, y(a + k * step));
        return points;
    };
    const auto level = [](double c) { return [c](double) { return c; }; };
    const double pi = M_PI;
    // tan x = x + 1/2 has one root on each branch of tan x, worked to 20
    // places with arbitrary precision.
    QVector<RyPoint> tanLine;
    for (const double x : { -10.89971250669482811, -7.7162830864329085282, -4.4653556696608729067,
             0.97501719326412652128, 4.5155912929610628476, 7.7331129528108733791, 10.908141067271740109 })
        tanLine << RyPoint(x, 0.5);
    QTest::newRow("tan x - x and 1/2, near the poles")
        << QStringList { "y=tan(x)-x", "y=1/2" } << int(AS_RADIANS) << QString() << tanLine;
    // sin 9x = sin x: 9x = x + 2kπ or 9x = π - x + 2kπ; both at π/2 + kπ.
    const auto sine = [](double x) { return std::sin(x); };
    QTest::newRow("sin 9x and sin x") << QStringList { "y=sin(9x)", "y=sin(x)" } << int(AS_RADIANS)
                                      << QString() << family(0, pi / 4, sine) + family(pi / 10, pi / 5, sine);
    // sin 5x = cos 2x: 7x = π/2 + 2kπ or 3x = π/2 + 2kπ; both at 3π/2 + 2kπ,
    // where the curves touch.
    const auto cos2x = [](double x) { return std::cos(2 * x); };
    QTest::newRow("sin 5x and cos 2x, crossing and touching")
        << QStringList { "y=sin(5x)", "y=cos(2x)" } << int(AS_RADIANS) << QString()
        << family(pi / 14, 2 * pi / 7, cos2x) + family(pi / 6, 2 * pi / 3, cos2x);
    // sin 3x - sin x = 2 cos 2x sin x.
    QTest::newRow("sin 3x and sin x") << QStringList { "y=sin(3x)", "y=sin(x)" } << int(AS_RADIANS)
                                      << QString() << family(0, pi, sine) + family(pi / 4, pi / 2, sine);
    // tan x tan 4x = 1 where cos 5x = 0 and cos x is not 0; half the roots
    // lie 0.0785 from a pole of tan 4x.
    QVector<RyPoint> tanProduct;
    for (const RyPoint& p : family(pi / 10, pi / 5, level(1))) {
        if (std::abs(std::cos(p.x)) > 1e-9)
            tanProduct << p;
    }
    QTest::newRow("tan x tan 4x and 1, beside poles")
        << QStringList { "y=tan(x)tan(4x)", "y=1" } << int(AS_RADIANS) << QString() << tanProduct;
    // 4 cos x cos 2x cos 3x - 1 = cos 2x + cos 4x + cos 6x = cos 4x (2 cos 2x + 1).
    QTest::newRow("cos x cos 2x cos 3x and 1/4")
        << QStringList { "y=cos(x)cos(2x)cos(3x)", "y=1/4" } << int(AS_RADIANS) << QString()
        << family(pi / 8, pi / 4, level(0.25)) + family(pi / 3, pi, level(0.25))
            + family(-pi / 3, pi, level(0.25));
    // tan²x + cot²x - 2 = (tan x - cot x)²: touches only.
    QTest::newRow("tan²x + cot²x and 2, touching") << QStringList { "y=tan(x)^2+cot(x)^2",
        "y=2" } << int(AS_RADIANS) << QString() << family(pi / 4, pi / 2, level(2));
    // With s = sin²x: 2 - 2s - 4s(1 - s) = 2(2s - 1)(s - 1): crossings where
    // s = 1/2, touches where s = 1.
    QTest::newRow("2sin²x + sin²2x and 2")
        << QStringList { "y=2sin(x)^2+sin(2x)^2", "y=2" } << int(AS_RADIANS) << QString()
        << family(pi / 4, pi / 2, level(2)) + family(pi / 2, pi, level(2));
    // sec x - cosec x = 4/3: with t = sin x - cos x, 2t² + 3t - 2 = 0, so
    // √2 sin(x - π/4) = 1/2.
    const double shift = std::asin(std::sqrt(2.0) / 4);
    QTest::newRow("sec x - cosec x and 4/3")
        << QStringList { "y=sec(x)-cosec(x)", "y=4/3" } << int(AS_RADIANS) << QString()
        << family(pi / 4 + shift, 2 * pi, level(4.0 / 3))
            + family(5 * pi / 4 - shift, 2 * pi, level(4.0 / 3));
    // Touches: 3tan(θ - 15°) = tan(θ + 15°) where θ = 45° + 180°k, at √3;
    // 8tan²(x/2) = 1 + sec x where tan²(x/2) = 1/2, at 4.
    QTest::newRow("two tangents touching, in degrees")
        << QStringList { "y=3tan(θ-15)", "y=tan(θ+15)" } << int(AS_DEGREES)
        << QStringLiteral("-390 390 -11 11") << family(45, 180, level(std::sqrt(3.0)));
    const double half = 2 * std::atan(std::sqrt(0.5));
    QTest::newRow("8tan²(x/2) and 1 + sec x, touching")
        << QStringList { "y=8tan(x/2)^2", "y=1+sec(x)" } << int(AS_RADIANS) << QString()
        << family(half, 2 * pi, level(4)) + family(-half, 2 * pi, level(4));
    // Tangent crossings: the curves share their tangent where they cross.
    QTest::newRow("sin x and its tangent at 0") << QStringList { "y=sin(x)", "y=x" } << int(AS_RADIANS)
                                                << QString() << QVector<RyPoint> { RyPoint(0, 0) };
    QTest::newRow("a cubic and its tangent at 1/3, between samples") << QStringList { "y=(x-1/3)^3+1",
        "y=1" } << int(AS_RADIANS) << QString() << QVector<RyPoint> { RyPoint(1.0 / 3, 1) };
    // Two crossings a twentieth of a sample step apart, between two samples.
    QTest::newRow("two crossings between samples")
        << QStringList { "y=(x-1/50)^2", "y=0.000001" } << int(AS_RADIANS) << QString()
        << QVector<RyPoint> { RyPoint(0.019, 1e-6), RyPoint(0.021, 1e-6) };
    // Two curves x = f(y), searched along y.
    const double root2 = std::sqrt(2.0);
    QTest::newRow("x = y² and x = 4 - y²")
        << QStringList { "x=y^2", "x=4-y^2" } << int(AS_RADIANS) << QString()
        << QVector<RyPoint> { RyPoint(2, -root2), RyPoint(2, root2) };
    // The same crossings on windows a billionth wide and a billion from 0:
    // none is taken for another found before it.
    QVector<RyPoint> tiny;
    for (int k = -3; k <= 3; ++k)
        tiny << RyPoint(k * pi * 1e-10, 0);
    QTest::newRow("sin(10¹⁰x) and 0, a window 2·10⁻⁹ wide")
        << QStringList { "y=sin(10000000000x)", "y=0" } << int(AS_RADIANS)
        << QStringLiteral("-0.000000001 0.000000001 -2 2") << tiny;
    QTest::newRow("10⁻¹⁰sin x and 0.5·10⁻¹⁰")
        << QStringList { "y=0.0000000001sin(x)", "y=0.00000000005" } << int(AS_RADIANS)
        << QStringLiteral("-10 10 -0.0000000002 0.0000000002")
        << family(pi / 6, 2 * pi, level(5e-11)) + family(5 * pi / 6, 2 * pi, level(5e-11));
    QVector<RyPoint> far;
    for (int k = -2; k <= 2; ++k) {
        for (const double a : { pi / 6, 5 * pi / 6 })
            far << RyPoint(1e9 + a + 2 * k * pi, 0.5);
    }
    QTest::newRow("sin(x − 10⁹) and 1/2, a billion from 0")
        << QStringList { "y=sin(x-1000000000)", "y=1/2" } << int(AS_RADIANS)
        << QStringLiteral("999999990 1000000010 -2 2") << far;
    // Curves that run off together about a pole meet nowhere: sec x - tan x
    // = cos x/(1 + sin x) changes sign at π/2 + 2kπ, where both have no
    // value. A gap of 10⁻⁸ at height 1000 is 10⁵ times the rounding of the
    // values there: no touch; the same parabola on the line touches it.
    QTest::newRow("sec x and tan x, running off together")
        << QStringList { "y=sec(x)", "y=tan(x)" } << int(AS_RADIANS)
        << QStringLiteral("-10 10 -200000000 200000000") << QVector<RyPoint> {};
    QTest::newRow("x² + 1000.00000001 and 1000, 10⁻⁸ apart")
        << QStringList { "y=x^2+1000.00000001", "y=1000" } << int(AS_RADIANS)
        << QStringLiteral("-10 10 990 1010") << QVector<RyPoint> {};
    QTest::newRow("x² + 1000 and 1000, touching")
        << QStringList { "y=x^2+1000", "y=1000" } << int(AS_RADIANS) << QStringLiteral("-10 10 990 1010")
        << QVector<RyPoint> { RyPoint(0, 1000) };
    // Relations solved for y as two halves, which end where the conic
    // stands upright: meetings there lie at the ends of the halves alone.
    // x² - y² = 1 and (x + 1)² + y² = 4 cross where 2x² + 2x - 4 = 0 and
    // touch at (1, 0); the hyperbola touches the unit circle and the
    // ellipse x² + 2y² = 1 at (±1, 0), and (x - 2)² + y² = 1 at (1, 0).
    const double root3 = std::sqrt(3.0);
    QTest::newRow("x² − y² = 1 and x² + 2x + y² = 3")
        << QStringList { "x^2-y^2=1", "x^2+2x+y^2=3" } << int(AS_RADIANS) << QString()
        << QVector<RyPoint> { RyPoint(-2, -root3), RyPoint(-2, root3), RyPoint(1, 0) };
    QTest::newRow("x² − y² = 1 and x² + y² = 1, touching") << QStringList { "x^2-y^2=1",
        "x^2+y^2=1" } << int(AS_RADIANS) << QString() << QVector<RyPoint> { RyPoint(-1, 0), RyPoint(1, 0) };
    QTest::newRow("x² + 2y² = 1 and x² − y² = 1, touching") << QStringList { "x^2+2y^2=1",
        "x^2-y^2=1" } << int(AS_RADIANS) << QString() << QVector<RyPoint> { RyPoint(-1, 0), RyPoint(1, 0) };
    QTest::newRow("x² − y² = 1 and x² − 4x + y² = −3, touching") << QStringList { "x^2-y^2=1",
        "x^2-4x+y^2=-3" } << int(AS_RADIANS) << QString() << QVector<RyPoint> { RyPoint(1, 0) };
    // A line through the vertices of an upright conic: y = 1 ± √(x² + 4x +
    // 1) meets y = 1 at -2 ± √3, and y = (-1 ± √(1 - 8x - 8x²))/4 meets
    // y = -1/4 at (-1 ± √(3/2))/2; a turned ellipse, x² + xy + y² = 3,
    // meets y = -1 at its vertex (2, -1) and at (-1, -1).
    QTest::newRow("(x + y + 1)(x − y + 3) = 3 and y = 1")
        << QStringList { "(x+y+1)(x-y+3)=3", "y=1" } << int(AS_RADIANS) << QString()
        << QVector<RyPoint> { RyPoint(-2 - root3, 1), RyPoint(-2 + root3, 1) };
    const double root32 = std::sqrt(1.5);
    QTest::newRow("x² + x + 2y² + y = 0 and y = −1/4")
        << QStringList { "x^2+x+2y^2+y=0", "y=-1/4" } << int(AS_RADIANS) << QString()
        << QVector<RyPoint> { RyPoint((-1 - root32) / 2, -0.25), RyPoint((-1 + root32) / 2, -0.25) };
    QTest::newRow("x² + xy + y² = 3 and y = −1") << QStringList { "x^2+xy+y^2=3",
        "y=-1" } << int(AS_RADIANS) << QString() << QVector<RyPoint> { RyPoint(-1, -1), RyPoint(2, -1) };
    // 2cos²x - cos x - 1 = (2cos x + 1)(cos x - 1): crossings at ±120° and
    // 240°, touches at 0 and at 360°, the end of its domain.
    QTest::newRow("2cos²x − cos x − 1 on −180..360 and 0, in degrees")
        << QStringList { QString::fromUtf8("y=2cos(x)^2-cos(x)-1; -180≤x≤360"), "y=0" } << int(AS_DEGREES)
        << QStringLiteral("-200 400 -3 3")
        << QVector<RyPoint> { RyPoint(-120, 0), RyPoint(0, 0), RyPoint(120, 0), RyPoint(240, 0),
               RyPoint(360, 0) };
    // tan θ + 1/2 on 0° < θ < 90° meets y = 3/2 at 45°, on a window whose
    // samples of both curves lie a rounding either side of it, and on one
    // where they do not.
    for (const char* ranges : { "-10 100 -1 4", "-100 100 -1 4" })
        QTest::addRow("tan θ + 1/2 on 0..90 and 3/2, in degrees, window '%s'", ranges)
            << QStringList { QString::fromUtf8("y=tan(θ)+0.5; 0<θ<90"), "y=1.5" } << int(AS_DEGREES)
            << QString(ranges) << QVector<RyPoint> { RyPoint(45, 1.5) };
    // Controls: a valley that stays above the line, curves parted by a
    // pole, and a step function beside a line between its steps.
    QTest::newRow("a valley just above the line") << QStringList { "y=(x-1/50)^2", "y=-0.000001" }
                                                  << int(AS_RADIANS) << QString() << QVector<RyPoint> {};
    QTest::newRow("1/x and -1/x") << QStringList { "y=1/x", "y=-1/x" } << int(AS_RADIANS) << QString()
                                  << QVector<RyPoint> {};
    QTest::newRow("a step function and a line between its steps")
        << QStringList { "y=int(x)", "y=x+1/2" } << int(AS_RADIANS) << QStringLiteral("-5.3 5.3 -5.3 5.3")
        << QVector<RyPoint> {};
}

void TestPageAnalysis::everyMeetingShown()
{
    QFETCH(QStringList, entries);
    QFETCH(int, angleSystem);
    QFETCH(QString, ranges);
    QFETCH(QVector<RyPoint>, expected);
    for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().planeOptions.AngleSystem = RyAngleSystem(angleSystem);
        if (!ranges.isEmpty())
            QVERIFY(setPlaneRanges(page->graphOptions().planeOptions, ranges));
        paintPage(*page, entries, size.width(), size.height());
        const RyFunctionType kind = page->functions().at(0).components.GetType();
        QVERIFY(kind == FT_CARTESIAN || kind == FT_INVERSE);
        QCOMPARE(page->functions().at(1).components.GetType(), kind);
        const RyAxis5& xAxis = *page->plane().xAxis;
        const RyAxis5& yAxis = *page->plane().yAxis;
        QVector<RyPoint> shown;
        for (const RyPoint& p : expected) {
            if (p.x >= xAxis.drawMin() && p.x <= xAxis.drawMax() && p.y >= yAxis.drawMin()
                && p.y <= yAxis.drawMax())
                shown << p;
        }
        QVector<RyPoint> found;
        for (const RyPointOfInterest& meeting : page->intersections())
            found << meeting.point;
        // In the order of the curves' own coordinate, then of the other
        // (the two halves of a relation meet a curve at one place).
        const auto byParameter = [kind](const RyPoint& a, const RyPoint& b) {
            return kind == FT_INVERSE ? std::pair(a.y, a.x) < std::pair(b.y, b.x)
                                      : std::pair(a.x, a.y) < std::pair(b.x, b.y);
        };
        std::sort(shown.begin(), shown.end(), byParameter);
        shown.erase(std::unique(shown.begin(), shown.end(),
                        [&](const RyPoint& a, const RyPoint& b) {
                            return std::abs(a.x - b.x) < 1e-9 * (xAxis.drawMax() - xAxis.drawMin())
                                && std::abs(a.y - b.y) < 1e-9 * (yAxis.drawMax() - yAxis.drawMin());
                        }),
            shown.end());
        std::sort(found.begin(), found.end(), byParameter);
        const auto listed = [&found] { return pointsText(found); };
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        QVERIFY2(found.size() == shown.size(),
            qPrintable(where + QStringLiteral("%1 expected, found %2").arg(shown.size()).arg(listed())));
        // Each in place to a millionth of the window, the least the tips
        // show.
        const double xTolerance = 1e-6 * (xAxis.drawMax() - xAxis.drawMin());
        const double yTolerance = 1e-6 * (yAxis.drawMax() - yAxis.drawMin());
        for (int i = 0; i < shown.size(); ++i) {
            QVERIFY2(std::abs(found.at(i).x - shown.at(i).x) <= xTolerance
                    && std::abs(found.at(i).y - shown.at(i).y) <= yTolerance,
                qPrintable(where
                    + QStringLiteral("(%1, %2) expected among %3")
                          .arg(shown.at(i).x, 0, 'g', 12)
                          .arg(shown.at(i).y, 0, 'g', 12)
                          .arg(listed())));
        }
        // Under the pointer there, and in both curves' lists.
        for (const RyPointOfInterest& meeting : page->intersections()) {
            const RyPoint s = page->plane().S(meeting.point);
            const RyPointOfInterest hit = page->FindPointOfIntersection(RyAllFormatPoint(
                QPoint(), QPoint(int(std::lround(s.x)), int(std::lround(s.y))), meeting.point));
            QCOMPARE(hit.type, qint32(POI_INTERSECTION));
        }
        QCOMPARE(page->functions().at(0).intersections.size(), shown.size());
        QCOMPARE(page->functions().at(1).intersections.size(), shown.size());
    }
}

// Every link of a chain of inequalities meets the other entries of the page
// and the chain's other links, each half of a link solved in two: the
// crossings listed (not those with the page's boundaries) are those of the
// same curves typed apart, at two sizes of the page. The two halves of one
// link, which end on each other where the conic stands upright, are one
// curve and no corner.
void TestPageAnalysis::chainLinksMeetOtherEntries_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QVector<RyPoint>>("expected");
    const double half = std::sqrt(0.5), whole = std::sqrt(2.0);
    const QVector<RyPoint> corners { RyPoint(-whole, -whole), RyPoint(-half, -half), RyPoint(half, half),
        RyPoint(whole, whole) };
    QTest::newRow("1 ≤ x² + y² ≤ 4 and y ≤ x")
        << QStringList { QString::fromUtf8("1≤x^2+y^2≤4"), QString::fromUtf8("y≤x") } << corners;
    QTest::newRow("the same typed apart") << QStringList { QString::fromUtf8("x^2+y^2≥1"),
        QString::fromUtf8("x^2+y^2≤4"), QString::fromUtf8("y≤x") }
                                          << corners;
    // The parabolas x = 2y² - 1 and x = y² meet where y² = 1; the band
    // |y| ≤ 1, traced as a relation, meets nothing.
    const QVector<RyPoint> parabolas { RyPoint(1, -1), RyPoint(1, 1) };
    QTest::newRow("2y² − 1 ≤ x ≤ y² and |y| ≤ 1")
        << QStringList { QString::fromUtf8("2y^2-1≤x≤y^2"), QString::fromUtf8("|y|≤1") } << parabolas;
    QTest::newRow("the parabolas typed apart") << QStringList { QString::fromUtf8("2y^2-1≤x"),
        QString::fromUtf8("x≤y^2"), QString::fromUtf8("|y|≤1") }
                                               << parabolas;
    QTest::newRow("0 ≤ y ≤ 4 − x² alone") << QStringList { QString::fromUtf8("0≤y≤4-x^2") }
                                          << QVector<RyPoint> { RyPoint(-2, 0), RyPoint(2, 0) };
    QTest::newRow("1 ≤ x² + y² ≤ 4 alone")
        << QStringList { QString::fromUtf8("1≤x^2+y^2≤4") } << QVector<RyPoint> {};
}

void TestPageAnalysis::chainLinksMeetOtherEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(QVector<RyPoint>, expected);
    for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        paintPage(*page, entries, size.width(), size.height());
        QVector<RyPoint> found;
        for (const RyPointOfInterest& crossing : page->intersections()) {
            if (crossing.boundaryCount == 0)
                found << crossing.point;
        }
        std::sort(found.begin(), found.end(),
            [](const RyPoint& a, const RyPoint& b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
        const QString listed
            = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height()) + pointsText(found);
        QVERIFY2(found.size() == expected.size(), qPrintable(listed));
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(std::abs(found.at(i).x - expected.at(i).x) < 1e-9
                    && std::abs(found.at(i).y - expected.at(i).y) < 1e-9,
                qPrintable(listed));
    }
}

// tan x tan 4x = 1 holds where cos 5x = 0 but cos x is not: a vertical line
// at each of the 28 roots the window shows, half of them 0.0785 from a pole
// of tan 4x, each drawn across the page and no other line drawn.
void TestPageAnalysis::equationInXAloneBesidePoles()
{
    for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        paintPage(*page, { "tan(x)tan(4x)=1" }, size.width(), size.height());
        const RyFunction5& relation = page->functions().at(0);
        QCOMPARE(relation.components.GetType(), FT_RELATION);
        const RyAxis5& xAxis = *page->plane().xAxis;
        const RyAxis5& yAxis = *page->plane().yAxis;
        QVector<double> roots;
        for (int k = -40; k <= 40; ++k) {
            const double x = M_PI / 10 + k * M_PI / 5;
            if (x >= xAxis.drawMin() && x <= xAxis.drawMax() && std::abs(std::cos(x)) > 1e-9)
                roots << x;
        }
        QCOMPARE(roots.size(), 28);
        // The lowest and highest point drawn on each root's line, within a
        // thousandth of the window of it.
        const double near = (xAxis.drawMax() - xAxis.drawMin()) / 1000;
        QVector<double> lowest(roots.size(), std::numeric_limits<double>::infinity());
        QVector<double> highest(roots.size(), -std::numeric_limits<double>::infinity());
        for (const RyDisplayList& list : relation.pointLists) {
            for (const RyDisplayEntry& entry : list.entries) {
                const auto line = std::find_if(roots.cbegin(), roots.cend(),
                    [&](double r) { return std::abs(entry.point.x - r) <= near; });
                QVERIFY2(line != roots.cend(), qPrintable(pointsText({ entry.point })));
                const int i = int(line - roots.cbegin());
                lowest[i] = std::min(lowest.at(i), entry.point.y);
                highest[i] = std::max(highest.at(i), entry.point.y);
            }
        }
        const double cell = (yAxis.drawMax() - yAxis.drawMin()) / 100;
        for (int i = 0; i < roots.size(); ++i) {
            QVERIFY2(lowest.at(i) <= yAxis.drawMin() + cell && highest.at(i) >= yAxis.drawMax() - cell,
                qPrintable(QStringLiteral("%1 x %2: the line x = %3 drawn from %4 to %5")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(roots.at(i))
                               .arg(lowest.at(i))
                               .arg(highest.at(i))));
        }
    }
}

void TestPageAnalysis::halfPlaneSides_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("where it holds") << true;
    QTest::newRow("where it fails") << false;
}

void TestPageAnalysis::halfPlaneSides()
{
    QFETCH(bool, agree);
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FRAgree = agree;
    paintPage(*page, { "y>x+1" });
    QCOMPARE(page->regions().size(), 1);
    const RyRegion& region = page->regions().at(0);
    QCOMPARE(region.functionIndex, 0);
    QVERIFY(!region.dots);
    QCOMPARE(shaded(*page, RyPoint(-5, 5), 0), agree);
    QCOMPARE(shaded(*page, RyPoint(5, -5), 0), !agree);
    // The line's crossings with the left and top edges and the plane's
    // corner above (agree) or below the line are corners of the polygon.
    const auto hasVertexNear = [&region](RyPoint p) {
        return std::any_of(region.points.cbegin(), region.points.cend(),
            [&p](const RyPoint& q) { return std::abs(q.x - p.x) < 0.01 && std::abs(q.y - p.y) < 0.01; });
    };
    const double left = page->plane().xAxis->drawMin();
    const double right = page->plane().xAxis->drawMax();
    const double bottom = page->plane().yAxis->drawMin();
    const double top = page->plane().yAxis->drawMax();
    QVERIFY(hasVertexNear(RyPoint(left, left + 1)));
    QVERIFY(hasVertexNear(RyPoint(top - 1, top)));
    QVERIFY(hasVertexNear(agree ? RyPoint(left, top) : RyPoint(right, bottom)));
    QVERIFY(!hasVertexNear(agree ? RyPoint(right, bottom) : RyPoint(left, top)));
}

void TestPageAnalysis::feasibleRegionOfTwoInequalities()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FROnly = true;
    paintPage(*page, { "y<x+1", "y>-x-1" });
    QCOMPARE(page->regions().size(), 1);
    const RyRegion& region = page->regions().at(0);
    QCOMPARE(region.functionIndex, -1);
    QVERIFY(!region.dots);
    QVERIFY(std::any_of(region.points.cbegin(), region.points.cend(),
        [](const RyPoint& q) { return std::abs(q.x + 1) < 1e-6 && std::abs(q.y) < 1e-6; }));
    QVERIFY(shaded(*page, RyPoint(5, 0), -1));
    QVERIFY(!shaded(*page, RyPoint(-5, 0), -1));
    QVERIFY(!shaded(*page, RyPoint(0, 5), -1));
}

// Systems of linear programming lessons whose corners lie on the axes
// and on lines x = c: the feasible region is one polygon with every corner
// found, at two sizes of the page.
void TestPageAnalysis::systemCornersOnTheAxes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QVector<RyPoint>>("corners");
    QTest::addColumn<QVector<RyPoint>>("inside");
    QTest::addColumn<QVector<RyPoint>>("outside");
    QTest::addColumn<QString>("ranges"); // of the plane; empty for the default
    using Points = QVector<RyPoint>;
    QTest::newRow("five constraints")
        << QStringList { "x + y ≤ 7", "x + 2y ≤ 12", "2x + y ≤ 12", "x ≥ 0", "y ≥ 0" }
        << Points { { 0, 0 }, { 6, 0 }, { 5, 2 }, { 2, 5 }, { 0, 6 } }
        << Points { { 1, 1 }, { 4, 1 }, { 1, 5 }, { 3, 3 }, { 0.2, 5.7 } }
        << Points { { -1, 1 }, { 1, -1 }, { 6, 1.5 }, { 3, 5 }, { 0.5, 6 } } << QString();
    QTest::newRow("x ≥ 2y") << QStringList { "x ≥ 2y", "x + y ≤ 6", "y ≥ 0" }
                            << Points { { 0, 0 }, { 6, 0 }, { 4, 2 } } << Points { { 3, 1 }, { 5, 0.5 } }
                            << Points { { 1, 1 }, { 3, -0.5 }, { 5, 1.5 } } << QString();
    QTest::newRow("corner on the y axis above the origin")
        << QStringList { "y ≥ 1", "x ≥ 0", "x + y ≤ 5" } << Points { { 0, 1 }, { 4, 1 }, { 0, 5 } }
        << Points { { 1, 2 }, { 0.3, 4.5 } } << Points { { -1, 2 }, { 1, 0.5 }, { 3, 3 } } << QString();
    QTest::newRow("a line x = 3") << QStringList { "x ≤ 3", "y ≤ 2x + 1", "y ≥ 0" }
                                  << Points { { -0.5, 0 }, { 3, 0 }, { 3, 7 } }
                                  << Points { { 1, 1 }, { 2.5, 5 } }
                                  << Points { { 3.5, 1 }, { 0, 2 }, { 1, -0.5 } } << QString();
    QTest::newRow("under a parabola")
        << QStringList { "y ≤ 4 - x^2", "x ≥ 0", "y ≥ 0" } << Points { { 0, 0 }, { 2, 0 }, { 0, 4 } }
        << Points { { 0.5, 0.5 }, { 1, 2.5 } } << Points { { 1.8, 1.5 }, { -0.5, 1 }, { 1, -0.5 } }
        << QString();
    // On a first-quadrant window the corners on the axes lie on its edges,
    // and are found there.
    QTest::newRow("five constraints, first quadrant")
        << QStringList { "x + y ≤ 7", "x + 2y ≤ 12", "2x + y ≤ 12", "x ≥ 0", "y ≥ 0" }
        << Points { { 0, 0 }, { 6, 0 }, { 5, 2 }, { 2, 5 }, { 0, 6 } } << Points { { 1, 1 }, { 0.2, 5.7 } }
        << Points { { 6, 1.5 }, { 3, 5 } } << QStringLiteral("0 10 0 10");
    // The same system a million times as large and a millionth: the same
    // polygon on windows as much larger and smaller.
    const auto scaled = [](const Points& points, double k) {
        Points result;
        for (const RyPoint& p : points)
            result << RyPoint(p.x * k, p.y * k);
        return result;
    };
    for (const auto& [name, k, text] : { std::make_tuple("a million times", 1e6, QStringLiteral("000000")),
             std::make_tuple("a millionth", 1e-6, QString()) }) {
        const auto c
            = [&](int n) { return k > 1 ? QString::number(n) + text : QString::number(n * 1e-6, 'f', 6); };
        QTest::newRow(qPrintable(QStringLiteral("five constraints, %1").arg(name)))
            << QStringList { "x + y ≤ " + c(7), "x + 2y ≤ " + c(12), "2x + y ≤ " + c(12), "x ≥ 0", "y ≥ 0" }
            << scaled({ { 0, 0 }, { 6, 0 }, { 5, 2 }, { 2, 5 }, { 0, 6 } }, k)
            << scaled({ { 1, 1 }, { 4, 1 }, { 1, 5 }, { 3, 3 }, { 0.2, 5.7 } }, k)
            << scaled({ { 6, 1.5 }, { 3, 5 }, { 0.5, 6 } }, k)
            << QStringLiteral("%1 %2 %1 %2").arg(c(-1), c(10));
    }
    QTest::newRow("x ≥ 2y, first quadrant")
        << QStringList { "x ≥ 2y", "x + y ≤ 6", "y ≥ 0" } << Points { { 0, 0 }, { 6, 0 }, { 4, 2 } }
        << Points { { 3, 1 } } << Points { { 1, 1 }, { 5, 1.5 } } << QStringLiteral("0 10 0 10");
}

void TestPageAnalysis::systemCornersOnTheAxes()
{
    QFETCH(QStringList, entries);
    QFETCH(QVector<RyPoint>, corners);
    QFETCH(QVector<RyPoint>, inside);
    QFETCH(QVector<RyPoint>, outside);
    QFETCH(QString, ranges);
    for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
        const QString where = QStringLiteral(" at %1 x %2").arg(size.width()).arg(size.height());
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().FROnly = true;
        QVERIFY(ranges.isEmpty() || setPlaneRanges(page->graphOptions().planeOptions, ranges));
        addEntries(*page, entries);
        paintedPage(*page, size.width(), size.height())
            .save(ryTestOutputPath(
                QStringLiteral("system-corners-%1%2.png")
                    .arg(QString(QTest::currentDataTag()).replace(QLatin1Char('/'), '_'), where)));
        for (const RyFunction5& function : page->functions())
            QVERIFY(function.isValid);
        QCOMPARE(page->regions().size(), 1);
        const RyRegion& region = page->regions().at(0);
        QCOMPARE(region.functionIndex, -1);
        QVERIFY2(!region.dots, qPrintable(where));
        // A corner of two curves is found to about 10⁻⁹ of the window.
        const double span = ranges.isEmpty() ? 10 : std::abs(ranges.split(QLatin1Char(' ')).at(1).toDouble());
        const auto near = [span](const RyPoint& p, const RyPoint& q) {
            return std::abs(p.x - q.x) < 1e-8 * span && std::abs(p.y - q.y) < 1e-8 * span;
        };
        for (const RyPoint& corner : corners) {
            const QString at = QStringLiteral("(%1, %2)").arg(corner.x).arg(corner.y) + where;
            QVERIFY2(std::any_of(region.points.cbegin(), region.points.cend(),
                         [&](const RyPoint& q) { return near(q, corner); }),
                qPrintable(at + QStringLiteral(" is no corner of the polygon")));
            QVERIFY2(std::any_of(page->intersections().cbegin(), page->intersections().cend(),
                         [&](const RyPointOfInterest& crossing) { return near(crossing.point, corner); }),
                qPrintable(at + QStringLiteral(" is no crossing")));
        }
        for (const RyPoint& p : inside)
            QVERIFY2(shaded(*page, p, -1),
                qPrintable(QStringLiteral("(%1, %2) not shaded").arg(p.x).arg(p.y) + where));
        for (const RyPoint& p : outside)
            QVERIFY2(!shaded(*page, p, -1),
                qPrintable(QStringLiteral("(%1, %2) shaded").arg(p.x).arg(p.y) + where));
    }
}

void TestPageAnalysis::emptyFeasibleRegion()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FROnly = true;
    paintPage(*page, { "y>x+5", "y<x-5" });
    QVERIFY(page->regions().isEmpty());
}

void TestPageAnalysis::halfPlaneInTwoPieces()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FRAgree = false;
    paintPage(*page, { "y>x^2-15" });
    QCOMPARE(page->regions().size(), 2);
    for (const RyRegion& region : page->regions()) {
        QCOMPARE(region.functionIndex, 0);
        QVERIFY(!region.dots);
    }
    QVERIFY(shaded(*page, RyPoint(-8, 0), 0));
    QVERIFY(shaded(*page, RyPoint(8, 0), 0));
    QVERIFY(!shaded(*page, RyPoint(0, 0), 0));
}

// Inequalities whose boundaries touch: the page lists the touching point,
// and the regions are the polygons they were, the point no corner of them,
// as feasible regions and as half-planes, at two sizes of the page.
void TestPageAnalysis::touchingBoundariesKeepTheirRegions_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("feasible");
    QTest::addColumn<RyPoint>("touch");
    QTest::addColumn<int>("regions");
    QTest::addColumn<QVector<RyPoint>>("inside"); // of the first region's function index
    QTest::addColumn<QVector<RyPoint>>("outside");
    using Points = QVector<RyPoint>;
    // One polygon, pinched at the touching point.
    QTest::newRow("between y = 0 and y = x²")
        << QStringList { "y ≤ x^2", "y ≥ 0" } << true << RyPoint(0, 0) << 1 << Points { { 3, 1 }, { -3, 1 } }
        << Points { { 0, 1 }, { 0, -1 }, { 3, -1 } };
    QTest::newRow("above y = x² and y = 0")
        << QStringList { "y ≥ x^2", "y ≥ 0" } << true << RyPoint(0, 0) << 1 << Points { { 0, 1 }, { 1, 4 } }
        << Points { { 2, 1 }, { 0, -1 } };
    QTest::newRow("a parabola on its tangent, half-planes")
        << QStringList { "y ≥ x^2 + 1", "y ≤ 2x" } << false << RyPoint(1, 2) << 2 << Points { { 0, 5 } }
        << Points { { 3, 5 } };
}

void TestPageAnalysis::touchingBoundariesKeepTheirRegions()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, feasible);
    QFETCH(RyPoint, touch);
    QFETCH(int, regions);
    QFETCH(QVector<RyPoint>, inside);
    QFETCH(QVector<RyPoint>, outside);
    for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
        const QString where = QStringLiteral(" at %1 x %2").arg(size.width()).arg(size.height());
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().FROnly = feasible;
        addEntries(*page, entries);
        paintedPage(*page, size.width(), size.height())
            .save(ryTestOutputPath(
                QStringLiteral("touching-boundaries-%1%2.png").arg(QString(QTest::currentDataTag()), where)));
        const auto atTouch = [&](const RyPointOfInterest& p) {
            return std::abs(p.point.x - touch.x) < 1e-7 && std::abs(p.point.y - touch.y) < 1e-7;
        };
        const QVector<RyPointOfInterest>& listed = page->intersections();
        QVERIFY2(std::count_if(listed.cbegin(), listed.cend(), atTouch) == 1, qPrintable(where));
        // Named under the pointer.
        const RyPoint s = page->plane().S(touch);
        const RyPointOfInterest hit = page->FindPointOfIntersection(
            RyAllFormatPoint(QPoint(), QPoint(int(std::lround(s.x)), int(std::lround(s.y))), touch));
        QVERIFY2(hit.type == POI_INTERSECTION && atTouch(hit), qPrintable(where));
        for (const RyFunction5& function : page->functions())
            QVERIFY2(std::none_of(function.intersections.cbegin(), function.intersections.cend(), atTouch),
                qPrintable(where));
        QCOMPARE(page->regions().size(), regions);
        for (const RyRegion& region : page->regions())
            QVERIFY2(!region.dots, qPrintable(where));
        const int index = page->regions().first().functionIndex;
        for (const RyPoint& p : inside)
            QVERIFY2(shaded(*page, p, index),
                qPrintable(QStringLiteral("(%1, %2) not shaded").arg(p.x).arg(p.y) + where));
        for (const RyPoint& p : outside)
            QVERIFY2(!shaded(*page, p, index),
                qPrintable(QStringLiteral("(%1, %2) shaded").arg(p.x).arg(p.y) + where));
    }
}

void TestPageAnalysis::notPolygonalKindsGiveDots_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("feasible");
    QTest::newRow("polar inequality, half-planes") << QStringList { "y>x", "r<3" } << false;
    QTest::newRow("implicit inequality, feasible region")
        << QStringList { "y<x+1", "sin(x)+x/5<cos(y)+y/5" } << true;
}

void TestPageAnalysis::notPolygonalKindsGiveDots()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, feasible);
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FROnly = feasible;
    paintPage(*page, entries);
    QVERIFY(!page->CanFRSolid());
    QCOMPARE(page->regions().size(), feasible ? 1 : 2);
    for (const RyRegion& region : page->regions()) {
        QVERIFY(region.dots);
        QVERIFY(!region.points.isEmpty());
    }
}

// A chain of inequalities is drawn as both its bounds, each crossing other
// curves, and shaded where every one of its inequalities holds, as a system
// of those inequalities is (by dots: the polygon walk follows one curve per
// entry). Each dot is tested against the chain as written, dots within a
// dot's width of a bound counting for either side, and every part of the
// region has dots.
void TestPageAnalysis::chainShadesItsBand_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("feasible");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<RegionTest>("region"); // +1 inside, -1 outside, 0 near a bound
    QTest::addColumn<QList<QPointF>>("covered"); // a dot near each
    QTest::addColumn<QList<QPointF>>("crossings");
    using Points = QList<QPointF>;
    const auto between = [](double v, double low, double high, double margin) {
        return v > low + margin && v < high - margin ? 1 : v < low - margin || v > high + margin ? -1 : 0;
    };
    const RegionTest band = [between](RyPoint p, double m) { return between(p.y, 1, 3, m); };
    QTest::newRow("1 < y < 3") << QStringList { "1 < y < 3" } << false << true << band
                               << Points { { 0, 2 }, { -8, 1.5 }, { 8, 2.5 } } << Points {};
    QTest::newRow("1 < y < 3, other side") << QStringList { "1 < y < 3" } << false << false
                                           << RegionTest([band](RyPoint p, double m) { return -band(p, m); })
                                           << Points { { 0, 0 }, { 0, 4 } } << Points {};
    QTest::newRow("-2 <= x <= 3") << QStringList { "-2 <= x <= 3" } << false << true
                                  << RegionTest(
                                         [between](RyPoint p, double m) { return between(p.x, -2, 3, m); })
                                  << Points { { -1.5, 4 }, { 2.5, -4 } } << Points {};
    QTest::newRow("0 ≤ y ≤ x") << QStringList { "0 ≤ y ≤ x" } << false << true
                               << RegionTest(
                                      [between](RyPoint p, double m) { return between(p.y, 0, p.x, m); })
                               << Points { { 3, 1 }, { 4, 3.5 } } << Points {};
    QTest::newRow("feasible region with y < 2 - x") << QStringList { "1 < y < 3",
        "y < 2 - x" } << true << true << RegionTest([band](RyPoint p, double m) {
        const int below = p.y < 2 - p.x - m ? 1 : p.y > 2 - p.x + m ? -1 : 0;
        return std::min(band(p, m), below);
    }) << Points { { -2, 2 }, { -8, 1.5 } } << Points { { 1, 1 }, { -1, 3 } };
}

void TestPageAnalysis::chainShadesItsBand()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, feasible);
    QFETCH(bool, agree);
    QFETCH(RegionTest, region);
    QFETCH(QList<QPointF>, covered);
    QFETCH(QList<QPointF>, crossings);
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FROnly = feasible;
    page->graphOptions().FRAgree = agree;
    paintPage(*page, entries);
    const RyFunction5& chain = page->functions().at(0);
    QVERIFY(chain.isValid);
    QCOMPARE(chain.pointLists.size(), 2);
    QCOMPARE(page->regions().size(), 1);
    const RyRegion& shading = page->regions().at(0);
    QCOMPARE(shading.functionIndex, feasible ? -1 : 0);
    QVERIFY(shading.dots);
    // The width of a dot in plane units, on the wider axis.
    const RyPlane5& plane = page->plane();
    const RyPoint origin = plane.L(QPointF(0, 0));
    const double pixel = std::max(
        std::abs(plane.L(QPointF(1, 0)).x - origin.x), std::abs(plane.L(QPointF(0, 1)).y - origin.y));
    const double margin = 2 * page->dotRadius() * pixel;
    QVector<RyPoint> dots;
    for (const RyPoint& dot : shading.points) {
        const RyPoint p = plane.L(QPointF(dot.x, dot.y));
        QVERIFY2(region(p, margin) >= 0, qPrintable(QStringLiteral("dot at (%1, %2)").arg(p.x).arg(p.y)));
        dots.append(p);
    }
    for (const QPointF& q : covered)
        QVERIFY2(std::any_of(dots.cbegin(), dots.cend(),
                     [&q, margin](const RyPoint& p) {
                         return std::abs(p.x - q.x()) <= margin && std::abs(p.y - q.y()) <= margin;
                     }),
            qPrintable(QStringLiteral("no dot near (%1, %2)").arg(q.x()).arg(q.y())));
    for (const QPointF& q : crossings)
        QVERIFY2(std::any_of(page->intersections().cbegin(), page->intersections().cend(),
                     [&q](const RyPointOfInterest& crossing) {
                         return std::abs(crossing.point.x - q.x()) < 1e-6
                             && std::abs(crossing.point.y - q.y()) < 1e-6;
                     }),
            qPrintable(QStringLiteral("no crossing at (%1, %2)").arg(q.x()).arg(q.y())));
}

void TestPageAnalysis::chainShadedAsItsLinks_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<RegionTest>("region"); // +1 inside, -1 outside, 0 near a bound
    const auto between = [](double v, double low, double high, double margin) {
        return v > low + margin && v < high - margin ? 1 : v < low - margin || v > high + margin ? -1 : 0;
    };
    QTest::newRow("-1 < y < 2") << "-1 < y < 2" << QStringList { "-1 < y", "y < 2" }
                                << RegionTest(
                                       [between](RyPoint p, double m) { return between(p.y, -1, 2, m); });
    QTest::newRow("0 ≤ x ≤ 3") << "0 ≤ x ≤ 3" << QStringList { "0 ≤ x", "x ≤ 3" }
                               << RegionTest(
                                      [between](RyPoint p, double m) { return between(p.x, 0, 3, m); });
    QTest::newRow("1 < y < x + 2") << "1 < y < x + 2" << QStringList { "1 < y", "y < x + 2" }
                                   << RegionTest([between](RyPoint p, double m) {
                                          return std::min(
                                              between(p.y, 1, 1000, m), between(p.y - p.x, -1000, 2, m));
                                      });
}

// With "ONLY Feasible Region" a chain of inequalities is shaded as the
// system of its links: where all of them hold, as when the links are typed
// on lines of their own, whichever side half-planes would shade. Dots are
// drawn pixel for pixel alike; a chain is shaded by dots where its links
// make a polygon, over the same region.
void TestPageAnalysis::chainShadedAsItsLinks()
{
    QFETCH(QString, chain);
    QFETCH(QStringList, links);
    QFETCH(RegionTest, region);
    const QSize size(600, 400);
    for (const bool solid : { false, true }) {
        for (const bool agree : { false, true }) {
            const QString options
                = QStringLiteral("%1, %2").arg(solid ? "solid" : "dots", agree ? "agree" : "other side");
            const auto system = [&](const QStringList& entries) {
                auto* page = newPage();
                page->graphOptions().FROnly = true;
                page->graphOptions().FRSolid = solid;
                page->graphOptions().FRAgree = agree;
                addEntries(*page, entries);
                const QString file
                    = QStringLiteral("system-%1-%2.png").arg(entries.join(QStringLiteral(", ")), options);
                paintedPage(*page, size.width(), size.height()).save(ryTestOutputPath(file));
                return page;
            };
            QScopedPointer<RyGraphWidget> chained(system({ chain }));
            QScopedPointer<RyGraphWidget> typedApart(system(links));
            QVERIFY(chained->functions().at(0).isValid);
            QCOMPARE(chained->regions().size(), 1);
            QCOMPARE(chained->regions().at(0).functionIndex, -1);
            if (!solid) {
                QCOMPARE(chained->regions().at(0).points, typedApart->regions().at(0).points);
                QVERIFY2(
                    regionsPicture(*chained, size) == regionsPicture(*typedApart, size), qPrintable(options));
                continue;
            }
            const RyPlane5& plane = chained->plane();
            const double pixel = std::abs(plane.L(QPointF(1, 0)).x - plane.L(QPointF(0, 0)).x);
            const double margin = 3 * chained->dotRadius() * pixel;
            for (double x = -9.75; x < 10; x += 0.5) {
                for (double y = -9.75; y < 10; y += 0.5) {
                    const RyPoint p(x, y);
                    const int side = region(p, margin);
                    if (side == 0)
                        continue;
                    const QString where = QStringLiteral("(%1, %2), ").arg(x).arg(y) + options;
                    QVERIFY2(shadedAt(*chained, p) == (side > 0), qPrintable(where));
                    QVERIFY2(shadedAt(*typedApart, p) == (side > 0), qPrintable(where));
                }
            }
        }
    }
}

void TestPageAnalysis::plainCurvesShadeNothing_data()
{
    QTest::addColumn<bool>("solid");
    QTest::addColumn<bool>("agree");
    QTest::newRow("polygons") << true << true;
    QTest::newRow("polygons, other side") << true << false;
    QTest::newRow("dots") << false << true;
    QTest::newRow("dots, other side") << false << false;
}

void TestPageAnalysis::plainCurvesShadeNothing()
{
    // A curve drawn beside an inequality is a curve, not a region: only the
    // inequality's side is shaded.
    QFETCH(bool, solid);
    QFETCH(bool, agree);
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FRSolid = solid;
    page->graphOptions().FRAgree = agree;
    paintPage(*page, { "y=x^2", "y>x+1" });
    QVERIFY(!page->regions().isEmpty());
    for (const RyRegion& region : page->regions())
        QCOMPARE(region.functionIndex, 1);
}

// An entry that cannot be read is not drawn, and takes no part in the
// system: a system none of whose inequalities is read (subscripted
// variables, letters that are no constants) shades nothing, as one such
// entry alone does; read entries beside an unread one are shaded as they
// are alone. On the book's window (the first quadrant to 25) and on the
// default one, at two page sizes, as a feasible region or half-planes, as
// polygons or dots. A control: the same system typed in x and y shades its
// feasible region, unbounded above right of (10, 3).
void TestPageAnalysis::unreadSystemsShadeNothing_data()
{
    QTest::addColumn<QStringList>("entries");
    // Whether the points are those of the system's feasible region (half-planes
    // shade more), or of every shading.
    QTest::addColumn<bool>("system");
    QTest::addColumn<QList<QPointF>>("inside");
    QTest::addColumn<QList<QPointF>>("outside");
    using Points = QList<QPointF>;
    const Points anywhere = { { 1, 1 }, { 20, 20 }, { 5, 1 }, { 1, 5 } };
    QTest::newRow("a linear programme in x₁ and x₂") << QStringList { "3x₁ + 2x₂ ≥ 36", "6x₁ + 10x₂ ≥ 90",
        "x₁, x₂ ≥ 0" } << false << Points {} << anywhere;
    QTest::newRow("letters that are no constants")
        << QStringList { "y ≥ 2p", "x ≤ 2q" } << false << Points {} << anywhere;
    QTest::newRow("one unread inequality") << QStringList { "x₁ ≥ 0" } << false << Points {} << anywhere;
    QTest::newRow("unread inequalities beside a curve")
        << QStringList { "3x₁ + 2x₂ ≥ 36", "y = x", "x₁ ≥ 0" } << false << Points {} << anywhere;
    QTest::newRow("a read inequality beside an unread one")
        << QStringList { "y ≥ 2p", "y ≥ x" } << false << Points { { 1, 5 }, { 20, 22 } }
        << Points { { 5, 1 } };
    QTest::newRow("control: the programme in x and y")
        << QStringList { "3x + 2y ≥ 36", "6x + 10y ≥ 90", "x ≥ 0", "y ≥ 0" } << true
        << Points { { 20, 20 }, { 16, 1 } } << Points { { 1, 1 }, { 9, 3 } };
}

void TestPageAnalysis::unreadSystemsShadeNothing()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, system);
    QFETCH(QList<QPointF>, inside);
    QFETCH(QList<QPointF>, outside);
    const auto text = [](const QPointF& p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); };
    for (const char* window : { "-1 26 -1 26", "" }) {
        for (const QSize size : { QSize(600, 400), QSize(1000, 760) }) {
            for (const bool feasible : { true, false }) {
                for (const bool solid : { true, false }) {
                    QScopedPointer<RyGraphWidget> page(newPage());
                    page->graphOptions().FROnly = feasible;
                    page->graphOptions().FRSolid = solid;
                    setPlaneRanges(page->graphOptions().planeOptions, QString::fromLatin1(window));
                    paintPage(*page, entries, size.width(), size.height());
                    if (system && !feasible)
                        continue;
                    const QString where = QStringLiteral(" on %1 at %2 x %3, %4, %5")
                                              .arg(window)
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(feasible ? "feasible region" : "half-planes")
                                              .arg(solid ? "polygons" : "dots");
                    const RyAxis5& x = *page->plane().xAxis;
                    const RyAxis5& y = *page->plane().yAxis;
                    const auto shows = [&](const QPointF& p) {
                        return p.x() > x.drawMin() && p.x() < x.drawMax() && p.y() > y.drawMin()
                            && p.y() < y.drawMax();
                    };
                    for (const QPointF& p : inside)
                        if (shows(p))
                            QVERIFY2(shadedAt(*page, RyPoint(p.x(), p.y())),
                                qPrintable(text(p) + QStringLiteral(" not shaded") + where));
                    for (const QPointF& p : outside)
                        if (shows(p))
                            QVERIFY2(!shadedAt(*page, RyPoint(p.x(), p.y())),
                                qPrintable(text(p) + QStringLiteral(" shaded") + where));
                    if (inside.isEmpty())
                        QVERIFY2(page->regions().isEmpty(), qPrintable(QStringLiteral("shaded") + where));
                }
            }
        }
    }
}

// A range or interval typed after an inequality bounds its region as it
// bounds its curve. A polar inequality with a θ range shades the points
// whose angle in the range satisfies it: the first petal of the rose
// 2 sin(2θ) without the opposite one that the same inequality would give at
// the angles of the third quadrant; strict and non-strict bounds alike,
// bounds on either side of θ, one-sided ranges, in radians and degrees. An
// inequality in x and y shades only within its interval of x (or of y),
// each kind alike: the points beyond it that satisfy the inequality are
// outside the region. On the other side the complement is shaded. As
// polygons and dots, half-planes and a feasible region.
void TestPageAnalysis::rangeBoundsItsRegion_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("ranges"); // of the plane; empty for the default
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<bool>("feasible");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<QList<QPointF>>("inside");
    QTest::addColumn<QList<QPointF>>("outside");
    using Points = QList<QPointF>;
    const auto polar = [](const char* name, const QString& entry, int angleSystem, bool agree,
                           const Points& inside, const Points& outside) {
        QTest::newRow(name) << QStringList { entry } << QStringLiteral("-3 3 -3 3") << angleSystem << false
                            << agree << inside << outside;
    };
    const Points firstPetal { { 0.7, 0.7 }, { 1, 0.5 }, { 0.5, 1 } };
    const Points otherPetals { { -0.7, -0.7 }, { -1, -0.5 }, { -0.5, -1 }, { -0.7, 0.7 }, { 0.7, -0.7 } };
    polar("0 ≤ r ≤ 2 sin(2θ); 0 ≤ θ ≤ π/2", "0 ≤ r ≤ 2 sin(2θ); 0 ≤ θ ≤ π/2", AS_RADIANS, true, firstPetal,
        otherPetals);
    polar("strict bounds", "0 < r < 2sin(2θ); 0 < θ < pi/2", AS_RADIANS, true, firstPetal, otherPetals);
    polar("range written downwards", "0 ≤ r ≤ 2 sin(2θ); π/2 ≥ θ ≥ 0", AS_RADIANS, true, firstPetal,
        otherPetals);
    polar("one inequality", "r ≤ 2 sin(2θ); 0 ≤ θ ≤ π/2", AS_RADIANS, true, firstPetal, otherPetals);
    polar("other side", "0 ≤ r ≤ 2 sin(2θ); 0 ≤ θ ≤ π/2", AS_RADIANS, false,
        otherPetals + Points { { 2, 2 } }, firstPetal);
    polar("half disc, one-sided range", "r < 2; π ≥ θ", AS_RADIANS, true,
        Points { { 0, 1 }, { -1.5, 0.5 }, { 1.5, 0.5 } },
        Points { { 0, -1 }, { 1, -0.5 }, { -1.5, -0.5 }, { 0, 2.5 } });
    polar("outside a circle, degrees", "r > 1; 90 ≤ θ ≤ 180", AS_DEGREES, true,
        Points { { -2, 1 }, { -0.5, 2 } }, Points { { -0.5, 0.5 }, { 2, 1 }, { -2, -1 }, { 2, -1 } });

    const auto plane = [](const char* name, const QStringList& entries, bool feasible, bool agree,
                           const Points& inside, const Points& outside) {
        QTest::newRow(name) << entries << QString() << int(AS_RADIANS) << feasible << agree << inside
                            << outside;
    };
    const Points aboveParabola { { 0, 3 }, { 0.5, 0.5 }, { -0.8, 5 }, { 0.85, 9 } };
    const Points beyondParabola { { 2, 6 }, { -2, 6 }, { 1.5, 9 }, { -3, 10 } };
    const Points belowParabola { { 0, -1 }, { 0.9, 0.5 } };
    plane("y ≥ x²; −1 ≤ x ≤ 1", { "y ≥ x²; −1 ≤ x ≤ 1" }, false, true, aboveParabola,
        beyondParabola + belowParabola);
    plane("y ≥ x²; −1 ≤ x ≤ 1, other side", { "y ≥ x²; −1 ≤ x ≤ 1" }, false, false,
        beyondParabola + belowParabola, aboveParabola);
    plane("x² + y² ≤ 9; 0 ≤ x ≤ 2", { "x² + y² ≤ 9; 0 ≤ x ≤ 2" }, false, true,
        { { 1, 0 }, { 1.5, -2 }, { 0.2, 2.5 } }, { { -1, 0 }, { 2.5, 0 }, { 0, 4 } });
    // sin x ≤ 1/2 or sin x = 1 in [0, π]: [0, π/6], π/2 and [5π/6, π].
    plane("2sin²x − 3sin x + 1 ≥ 0; 0 ≤ x ≤ π", { "2sin²x − 3sin x + 1 ≥ 0; 0 ≤ x ≤ π" }, false, true,
        { { 0.2, 0 }, { 3, 5 }, { 0.3, -8 } }, { { -0.5, 0 }, { 3.5, 0 }, { 1.2, 0 }, { -8, 3 }, { 8, 0 } });
    plane("x ≥ y²; −1 ≤ y ≤ 2", { "x ≥ y²; −1 ≤ y ≤ 2" }, false, true,
        { { 3, 0 }, { 5, 1.5 }, { 1.5, -0.9 } }, { { 3, 2.5 }, { 5, -1.5 }, { 0.5, 1 } });
    plane("y < 2x + 1; x > 1", { "y < 2x + 1; x > 1" }, false, true, { { 3, 0 }, { 1.5, 3.5 } },
        { { 0, -5 }, { 0.5, 1 }, { 3, 8 } });
    plane("a chain, 0 ≤ y ≤ x; 0 ≤ x ≤ 2", { "0 ≤ y ≤ x; 0 ≤ x ≤ 2" }, false, true,
        { { 1.5, 1 }, { 1, 0.5 } }, { { 3, 1 }, { 1, 1.5 }, { -1, -0.5 }, { 1, -0.5 } });
    plane("feasible region", { "y ≥ x²; −1 ≤ x ≤ 1", "y ≤ 4" }, true, true, { { 0, 2 }, { 0.9, 3.5 } },
        { { 1.5, 3 }, { -1.5, 3 }, { 0, 5 }, { 0.9, 0.5 } });
}

void TestPageAnalysis::rangeBoundsItsRegion()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, ranges);
    QFETCH(int, angleSystem);
    QFETCH(bool, feasible);
    QFETCH(bool, agree);
    QFETCH(QList<QPointF>, inside);
    QFETCH(QList<QPointF>, outside);
    for (const bool solid : { true, false }) {
        for (const QSize size : { QSize(600, 400), QSize(900, 900) }) {
            QScopedPointer<RyGraphWidget> page(newPage());
            page->graphOptions().FROnly = feasible;
            page->graphOptions().FRAgree = agree;
            page->graphOptions().FRSolid = solid;
            RyOptionPlane5& plane = page->graphOptions().planeOptions;
            plane.AngleSystem = RyAngleSystem(angleSystem);
            QVERIFY(ranges.isEmpty() || setPlaneRanges(plane, ranges));
            addEntries(*page, entries);
            const QString where = QStringLiteral(" at %1 x %2, %3")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(solid ? "solid" : "dots");
            paintedPage(*page, size.width(), size.height())
                .save(ryTestOutputPath(
                    QStringLiteral("bounded-region-%1%2.png")
                        .arg(QString(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('_')),
                            where)));
            for (const RyFunction5& function : page->functions())
                QVERIFY(function.isValid);
            QVERIFY(!page->regions().isEmpty());
            for (const QPointF& p : inside)
                QVERIFY2(shadedAt(*page, RyPoint(p.x(), p.y())),
                    qPrintable(QStringLiteral("(%1, %2) not shaded").arg(p.x()).arg(p.y()) + where));
            for (const QPointF& p : outside)
                QVERIFY2(!shadedAt(*page, RyPoint(p.x(), p.y())),
                    qPrintable(QStringLiteral("(%1, %2) shaded").arg(p.x()).arg(p.y()) + where));
        }
    }
}

// An interval typed after a relation bounds the coordinate it names on the
// drawn curve, as it does on the region: an interval in y on a curve of x
// (and one in x on a curve of y) keeps the curve's points whose value lies
// in it, over the whole window, and not those whose parameter does. An
// interval naming the curve's own variable keeps working as before.
void TestPageAnalysis::intervalKeepsItsCoordinate_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("inY"); // the interval bounds y, else x
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QVector<RyPoint>>("drawn"); // points on the kept curve
    using Points = QVector<RyPoint>;
    const double r8 = std::sqrt(8.0);
    const double r5 = std::sqrt(5.0);
    QTest::newRow("circle, y in [0, 2]") << "x² + y² ≤ 9; 0 ≤ y ≤ 2" << true << 0.0 << 2.0
                                         << Points { { r8, 1 }, { -r8, 1 }, { r5, 2 }, { -r5, 2 } };
    QTest::newRow("circle equation, y in [0, 2]")
        << "x² + y² = 9; 0 ≤ y ≤ 2" << true << 0.0 << 2.0 << Points { { r8, 1 }, { -r8, 1 } };
    QTest::newRow("parabola, y in [1, 4]")
        << "y ≥ x²; 1 ≤ y ≤ 4" << true << 1.0 << 4.0 << Points { { 1.5, 2.25 }, { -1.5, 2.25 }, { 2, 4 } };
    QTest::newRow("curve of y, x in [1, 4]")
        << "x ≥ y²; 1 ≤ x ≤ 4" << false << 1.0 << 4.0 << Points { { 2.25, 1.5 }, { 2.25, -1.5 } };
    // Left implicit: sin x + x/5 = cos y + y/5, solved for x at y = 1/2, 1
    // and 3/2.
    QTest::newRow("implicit, y in [0, 2]")
        << "sin(x) + x/5 ≤ cos(y) + y/5; 0 ≤ y ≤ 2" << true << 0.0 << 2.0
        << Points { { 0.9174974955959553, 0.5 }, { 0.6551440704491854, 1 }, { 0.3131936291507793, 1.5 } };
    QTest::newRow("circle, x in [0, 2]")
        << "x² + y² ≤ 9; 0 ≤ x ≤ 2" << false << 0.0 << 2.0 << Points { { 1, r8 }, { 1, -r8 } };
    QTest::newRow("parabola, x in [-1, 1]")
        << "y = x²; −1 ≤ x ≤ 1" << false << -1.0 << 1.0 << Points { { 0.5, 0.25 }, { -0.9, 0.81 } };
    QTest::newRow("curve of y, y in [-1, 1]")
        << "x = y²; −1 ≤ y ≤ 1" << true << -1.0 << 1.0 << Points { { 0.25, 0.5 }, { 0.81, -0.9 } };
}

void TestPageAnalysis::intervalKeepsItsCoordinate()
{
    QFETCH(QString, entry);
    QFETCH(bool, inY);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QVector<RyPoint>, drawn);
    for (const QSize size : { QSize(600, 400), QSize(900, 900) }) {
        const QString where = QStringLiteral(" at %1 x %2").arg(size.width()).arg(size.height());
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        addEntries(*page, { entry });
        paintedPage(*page, size.width(), size.height());
        const RyFunction5& function = page->functions().at(0);
        QVERIFY(function.isValid);
        QVector<RyPoint> points; // the drawn samples in the plane
        for (const RyDisplayList& list : function.pointLists)
            for (const RyDisplayEntry& sample : list.entries)
                if (sample.inside)
                    points.append(sample.point);
        QVERIFY2(!points.isEmpty(), qPrintable(where));
        // The ends of the kept pieces are met to a small part of the
        // interval.
        const double reach = 1e-6 * (high - low);
        for (const RyPoint& p : points) {
            const double v = inY ? p.y : p.x;
            QVERIFY2(v >= low - reach && v <= high + reach,
                qPrintable(QStringLiteral("(%1, %2) drawn").arg(p.x).arg(p.y) + where));
        }
        for (const RyPoint& p : drawn)
            QVERIFY2(std::any_of(points.cbegin(), points.cend(),
                         [&](const RyPoint& q) { return std::hypot(q.x - p.x, q.y - p.y) < 0.1; }),
                qPrintable(QStringLiteral("(%1, %2) not drawn").arg(p.x).arg(p.y) + where));
    }
}

void TestPageAnalysis::failedEntryKeepsEarlierRegions()
{
    // The walk of the second entry is made to fail by crossings that point
    // past the end of its samples: it falls back to dots, and the first
    // entry keeps its polygon.
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y>x+1", "y<-x/2" });
    QCOMPARE(page->regions().size(), 2);
    QVERIFY(!page->regions().at(0).dots);
    QVERIFY(!page->regions().at(1).dots);
    for (RyPointOfInterest& crossing : page->functions()[1].intersections)
        crossing.segment = 30000;
    page->RegenerateHalfPlanes(0);
    QCOMPARE(page->regions().size(), 2);
    QCOMPARE(page->regions().at(0).functionIndex, 0);
    QVERIFY(!page->regions().at(0).dots);
    QCOMPARE(page->regions().at(1).functionIndex, 1);
    QVERIFY(page->regions().at(1).dots);
}

void TestPageAnalysis::dotGrids()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FRSolid = false;
    page->graphOptions().FRDivisions = 100;
    // y > -1000 holds everywhere: every grid point is a dot.
    paintPage(*page, { "y>-1000" }, 700, 400);
    const RyPlane5& plane = page->plane();
    const int width
        = int(plane.S(RyPoint(plane.xAxis->max, 0)).x) - int(plane.S(RyPoint(plane.xAxis->min, 0)).x);
    const int height
        = int(plane.S(RyPoint(0, plane.yAxis->min)).y) - int(plane.S(RyPoint(0, plane.yAxis->max)).y);
    QVERIFY(width > height);
    const int columns = std::min(width, 100);
    const int rows = int(columns / (double(width) / height));
    QCOMPARE(page->regions().size(), 1);
    QVERIFY(page->regions().at(0).dots);
    QCOMPARE(page->dotRadius(), width / (2.0 * columns));
    // x and y run from the low end while below the high end: the rounding
    // of the steps may add one more column or row.
    const int dots = page->regions().at(0).points.size();
    QVERIFY2(dots >= columns * rows && dots <= (columns + 1) * (rows + 1), qPrintable(QString::number(dots)));

    // The feasible region divides the width by 5 first and has smaller dots.
    QScopedPointer<RyGraphWidget> feasible(newPage());
    feasible->graphOptions().FRSolid = false;
    feasible->graphOptions().FRDivisions = 100;
    feasible->graphOptions().FROnly = true;
    paintPage(*feasible, { "y>-1000", "y>-2000" }, 700, 400);
    page.swap(feasible);
    const int feasibleColumns = std::min(width / 5, 100);
    const int feasibleRows = int(feasibleColumns / (double(width) / height));
    QCOMPARE(page->regions().size(), 1);
    QCOMPARE(page->regions().at(0).functionIndex, -1);
    QCOMPARE(page->dotRadius(), width / (2.5 * feasibleColumns));
    const int feasibleDots = page->regions().at(0).points.size();
    // The boundary relations lie just inside the edges: the grid points on
    // the lower edges are outside.
    QVERIFY(feasibleDots >= (feasibleColumns - 1) * (feasibleRows - 1)
        && feasibleDots <= (feasibleColumns + 1) * (feasibleRows + 1));
}

// Dots whose spacing lies within half a pixel of their width meet: the
// shading has no white seam across it where the fractions of a pixel add
// up, and no pixel is covered twice (a darker line under a translucent
// brush). Wider spacings keep the look of separate dots. The grid is made
// to fit the plot's width: 2r a little above 2 pixels, or about 2.9.
void TestPageAnalysis::dotsMeetWithoutSeams_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("dotWidth"); // 2r, a little above
    QTest::addColumn<bool>("meet");
    for (const QSize size : { QSize(600, 400), QSize(1224, 500) }) {
        const QString at = QStringLiteral(", %1 x %2").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable("y > -1000" + at)) << "y > -1000" << size << 2.0 << true;
        QTest::newRow(qPrintable("|z − 2 + 3i| ≥ 2" + at)) << "|z − 2 + 3i| ≥ 2" << size << 2.0 << true;
        QTest::newRow(qPrintable("separate dots" + at)) << "y > -1000" << size << 2.8 << false;
    }
}

void TestPageAnalysis::dotsMeetWithoutSeams()
{
    QFETCH(QString, entry);
    QFETCH(QSize, size);
    QFETCH(double, dotWidth);
    QFETCH(bool, meet);
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FRSolid = false;
    // The axes of a complex page take their titles at the first paint.
    paintPage(*page, { entry }, size.width(), size.height());
    paintedPage(*page, size.width(), size.height());
    const RyPlane5& plane = page->plane();
    const int width
        = int(plane.S(RyPoint(plane.xAxis->max, 0)).x) - int(plane.S(RyPoint(plane.xAxis->min, 0)).x);
    page->graphOptions().FRDivisions = int(width / dotWidth) - 1;
    page->SetAllChange();
    paintedPage(*page, size.width(), size.height());
    QVERIFY2(
        std::abs(2 * page->dotRadius() - dotWidth) < 0.1, qPrintable(QString::number(page->dotRadius())));
    const QImage picture = regionsPicture(*page, size);
    picture.save(ryTestOutputPath(QStringLiteral("dots-%1.png").arg(QTest::currentDataTag())));

    // The box of the shading, and the colours in it.
    const QRgb white = qRgb(255, 255, 255);
    int left = size.width(), right = -1, top = size.height(), bottom = -1;
    QSet<QRgb> colours;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if (c == white)
                continue;
            colours.insert(c);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    QVERIFY(right > left + 100 && bottom > top + 100);
    QCOMPARE(colours.size(), 1);
    const auto whiteRow = [&](int y) {
        for (int x = left; x <= right; ++x)
            if (picture.pixel(x, y) != white)
                return false;
        return true;
    };
    const auto whiteColumn = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (picture.pixel(x, y) != white)
                return false;
        return true;
    };
    QVector<int> rows, columns;
    for (int y = top; y <= bottom; ++y)
        if (whiteRow(y))
            rows.append(y);
    for (int x = left; x <= right; ++x)
        if (whiteColumn(x))
            columns.append(x);
    if (meet) {
        QVERIFY2(rows.isEmpty(), qPrintable(QStringLiteral("white rows at %1").arg(rows.value(0))));
        QVERIFY2(columns.isEmpty(), qPrintable(QStringLiteral("white columns at %1").arg(columns.value(0))));
    } else {
        QVERIFY(rows.size() > (bottom - top) / 10 && columns.size() > (right - left) / 10);
    }
}

void TestPageAnalysis::regionColours()
{
    // A blue entry with a solid shading brush, FRBrush at alpha 60: its
    // half-plane is blue at alpha 60; the feasible region is FRBrush.
    for (bool feasible : { false, true }) {
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().FRBrush = QBrush(QColor(200, 0, 0, 60), Qt::SolidPattern);
        page->graphOptions().FROnly = feasible;
        page->graphOptions().planeOptions.FillBackground = false;
        page->graphOptions().planeOptions.gridOptions.ShowGrid = false;
        QStringList entries { "y>-8" };
        if (feasible)
            entries << "y>-9";
        addEntries(*page, entries);
        for (RyFunction5& function : page->functions()) {
            function.options.Pen.setColor(Qt::blue);
            function.options.ShadeBrush = QBrush(Qt::green, Qt::SolidPattern);
        }
        QImage picture(600, 400, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            page->paint(&painter, picture.rect());
        }
        const RyPoint at = page->plane().S(RyPoint(3.3, 3.3));
        const QColor colour = picture.pixelColor(int(at.x), int(at.y));
        QCOMPARE(colour.alpha(), 60);
        QCOMPARE(colour.rgb(), feasible ? QColor(200, 0, 0).rgb() : QColor(Qt::blue).rgb());
    }
}

void TestPageAnalysis::zeroWidthPlotAddsNoDots()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    page->graphOptions().FRSolid = false;
    addEntries(*page, { "y>x" });
    page->ForceRegenerate();
    // Never laid out: the plane has no width.
    QVERIFY(page->regions().isEmpty());
    page->RegenerateFeasibleRegionAsDots();
    QVERIFY(page->regions().isEmpty());
    QVERIFY(page->RegenerateHalfPlaneForFunctionAsDots(0, 0));
    QVERIFY(page->regions().isEmpty());
}

void TestPageAnalysis::systemPictures()
{
    // The system of linear programming lessons: below a line and above a
    // parabola, as a polygon and as dots.
    for (bool solid : { true, false }) {
        QScopedPointer<RyGraphWidget> page(newPage());
        page->graphOptions().FROnly = true;
        page->graphOptions().FRSolid = solid;
        addEntries(*page, { "y<x+1", "y>x^2-9" });
        const QImage picture = paintedPage(*page, 700, 500);
        picture.save(ryTestOutputPath(solid ? "system-polygon.png" : "system-dots.png"));
        QCOMPARE(page->regions().size(), 1);
        QCOMPARE(page->regions().at(0).dots, !solid);
        const QColor fill = page->graphOptions().FRBrush.color();
        const auto tinted = [&](RyPoint p) {
            const RyPoint s = page->plane().S(p);
            const QColor c = picture.pixelColor(int(s.x), int(s.y));
            return c.green() > c.red() + 20;
        };
        const auto tintedNear = [&](RyPoint p) {
            for (double dx = -0.3; dx <= 0.3; dx += 0.05) {
                for (double dy = -0.3; dy <= 0.3; dy += 0.05) {
                    if (tinted(RyPoint(p.x + dx, p.y + dy)))
                        return true;
                }
            }
            return false;
        };
        Q_UNUSED(fill);
        QVERIFY(tintedNear(RyPoint(0, -2)));
        QVERIFY(tintedNear(RyPoint(2, 0)));
        QVERIFY(!tintedNear(RyPoint(-3, 5)));
        QVERIFY(!tintedNear(RyPoint(0, -9.5)));
        QVERIFY(!tintedNear(RyPoint(4, 9)));
    }
}

void TestPageAnalysis::piecewiseLines_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("lines");
    QTest::addColumn<RyPoint>("from");
    QTest::addColumn<RyPoint>("to");
    QTest::newRow("jump") << QStringList { "y=x; [-5,1)", "y=x+2; [1,5]" } << 1 << RyPoint(1, 1)
                          << RyPoint(1, 3);
    QTest::newRow("jump, other order")
        << QStringList { "y=x+2; [1,5]", "y=x; [-5,1)" } << 1 << RyPoint(1, 1) << RyPoint(1, 3);
    QTest::newRow("no jump: zero length")
        << QStringList { "y=x; [-5,1)", "y=2x-1; [1,5]" } << 1 << RyPoint(1, 1) << RyPoint(1, 1);
    QTest::newRow("bounds 1e-7 apart")
        << QStringList { "y=x; [-5,1)", "y=x+2; [1.0000001,5]" } << 0 << RyPoint() << RyPoint();
    QTest::newRow("no domains") << QStringList { "y=x", "y=x+2" } << 0 << RyPoint() << RyPoint();
    // A piece with no value at its open end, where it tends to the value at
    // which its neighbour ends: the pieces meet, and the line between them
    // has no length, whichever piece ends and whichever begins.
    QTest::newRow("meet where one piece has a removable gap")
        << QStringList { "f(x) = 4x² − 8x + 4; x ≤ 1", "f(x) = (x − 1)² sin(1/(x − 1)); x > 1" } << 1
        << RyPoint(1, 0) << RyPoint(1, 0);
    QTest::newRow("meet at 0, open end on the right")
        << QStringList { "f(x) = x³ − 7x²; x ≤ 0", "f(x) = x³ cos(1/x); x > 0" } << 1 << RyPoint(0, 0)
        << RyPoint(0, 0);
    QTest::newRow("meet at 0, open end on the left")
        << QStringList { "f(x) = x³ cos(1/x); x < 0", "f(x) = x² − 7x; x ≥ 0" } << 1 << RyPoint(0, 0)
        << RyPoint(0, 0);
    // A real jump beside a piece that ends in a gap still gets its line, to
    // where the piece ends.
    QTest::newRow("jump to a piece with a removable gap")
        << QStringList { "y=x; x≤1", "y=2+(x−1)² sin(1/(x−1)); x>1" } << 1 << RyPoint(1, 1) << RyPoint(1, 2);
}

void TestPageAnalysis::piecewiseLines()
{
    QFETCH(QStringList, entries);
    QFETCH(int, lines);
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, entries);
    QCOMPARE(page->piecewiseLines().size(), lines);
    if (lines == 0)
        return;
    QFETCH(RyPoint, from);
    QFETCH(RyPoint, to);
    const RyDomainOverlay& line = page->piecewiseLines().at(0);
    QCOMPARE(line.kind, int(RyDomainOverlay::DottedLine));
    QCOMPARE(line.pen.color(), QColor(128, 128, 128));
    QCOMPARE(line.pen.style(), Qt::DotLine);
    const RyPoint s1 = page->plane().S(from);
    const RyPoint s2 = page->plane().S(to);
    QVERIFY(std::abs(line.p1.x() - s1.x) < 1e-6 && std::abs(line.p1.y() - s1.y) < 1e-6);
    QVERIFY(std::abs(line.p2.x() - s2.x) < 1e-6 && std::abs(line.p2.y() - s2.y) < 1e-6);
    // None of these pieces has a jump or a pole of its own.
    for (const RyDomainOverlay& mark : page->domainMarks())
        QVERIFY(mark.kind != RyDomainOverlay::DottedLine);
    for (const RyFunction5& function : page->functions()) {
        for (const RyPointOfInterest& point : function.pointsOfInterest)
            QVERIFY(point.type != POI_VERTICAL_ASYMPTOTE);
    }
}

void TestPageAnalysis::coincidingEnds_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<RyPoint>("closed");
    QTest::addColumn<QVector<RyPoint>>("open");
    QTest::newRow("closed end first, open end after it") << QStringList { "f(x) = x cos x; x ≥ 0",
        "f(x) = √(x² + x⁴); x < 0" } << RyPoint(0, 0) << QVector<RyPoint>();
    QTest::newRow("open end first") << QStringList { "f(x) = √(x² + x⁴); x < 0", "f(x) = x cos x; x ≥ 0" }
                                    << RyPoint(0, 0) << QVector<RyPoint>();
    QTest::newRow("open end of a removable gap on a closed end")
        << QStringList { "f(x) = 4x² − 8x + 4; x ≤ 1", "f(x) = (x − 1)² sin(1/(x − 1)); x > 1" }
        << RyPoint(1, 0) << QVector<RyPoint>();
    QTest::newRow("a jump keeps both circles")
        << QStringList { "y=x; x<1", "y=x+2; x≥1" } << RyPoint(1, 3) << QVector<RyPoint> { RyPoint(1, 1) };
}

// Where one piece ends in a closed circle and its neighbour in an open one
// at the same point, the function has its value there: the point is drawn
// filled, whichever entry comes first. Where they do not meet, both circles
// show, the open one white inside.
void TestPageAnalysis::coincidingEnds()
{
    QFETCH(QStringList, entries);
    QFETCH(RyPoint, closed);
    QFETCH(QVector<RyPoint>, open);
    QScopedPointer<RyGraphWidget> page(newPage());
    addEntries(*page, entries);
    for (const QSize size : { QSize(600, 400), QSize(900, 700) }) {
        const QImage picture = paintedPage(*page, size.width(), size.height());
        picture.save(ryTestOutputPath(QStringLiteral("coinciding-ends-%1-%2x%3.png")
                                          .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))
                                          .arg(size.width())
                                          .arg(size.height())));
        const QPointF filled = page->plane().S(closed).toQPointF();
        QVERIFY2(!colourNear(picture, filled, Qt::white, 0, 30),
            qPrintable(
                QStringLiteral("white at the closed end at %1x%2").arg(size.width()).arg(size.height())));
        int closedMarks = 0;
        for (const RyDomainOverlay& mark : page->domainMarks()) {
            if (mark.kind == RyDomainOverlay::ClosedEnd && QLineF(mark.p1, filled).length() < 0.5)
                ++closedMarks;
        }
        QCOMPARE(closedMarks, 1);
        for (const RyPoint& end : open)
            QVERIFY(colourNear(picture, page->plane().S(end).toQPointF(), Qt::white, 0, 30));
    }
}

void TestPageAnalysis::pointsOfInterestByKind()
{
    // At the vertex of y = x^2 lie its y intercept, x intercept and
    // minimum.
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y=x^2" });
    const RyPoint s = page->plane().S(RyPoint(0, 0));
    QVERIFY(page->FindPOI(QPoint(int(std::lround(s.x)), int(std::lround(s.y)))));
    const QVector<RyPointOfInterest>& found = page->foundPoints();
    QVERIFY(found.size() >= 2);
    for (int i = 1; i < found.size(); ++i)
        QVERIFY(found.at(i - 1).type <= found.at(i).type);
    QVERIFY(found.first().type < found.last().type);
}

void TestPageAnalysis::intersectionUnderPointer()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y>x", "y=1-x" });
    const auto pointerAt = [&page](RyPoint p, int dx = 0, int dy = 0) {
        const RyPoint s = page->plane().S(p);
        return RyAllFormatPoint(QPoint(), QPoint(int(std::lround(s.x)) + dx, int(std::lround(s.y)) + dy), p);
    };
    // The crossing of the two curves.
    const RyPointOfInterest hit = page->FindPointOfIntersection(pointerAt(RyPoint(0.5, 0.5)));
    QCOMPARE(hit.type, qint32(POI_INTERSECTION));
    QCOMPARE(hit.boundaryCount, qint16(0));
    QVERIFY(std::abs(hit.point.x - 0.5) < 1e-7);
    QCOMPARE(page->FindPointOfIntersection(pointerAt(RyPoint(0.5, 0.5), 12, 0)).type, qint32(POI_NONE));
    // Corners of the plane and crossings with its edges are never found.
    for (const RyPointOfInterest& crossing : page->intersections()) {
        if (crossing.boundaryCount == 0)
            continue;
        const RyPointOfInterest none = page->FindPointOfIntersection(
            RyAllFormatPoint(QPoint(), crossing.screenPoint.toPoint(), crossing.point));
        QCOMPARE(none.type, qint32(POI_NONE));
        QCOMPARE(none.fn, qint16(-1));
    }
    // Of two crossings near the pointer the earlier in the list wins.
    RyPointOfInterest near = hit;
    near.id = 77;
    page->intersections().prepend(near);
    QCOMPARE(page->FindPointOfIntersection(pointerAt(RyPoint(0.5, 0.5), 1, 0)).id, qint16(77));
}

void TestPageAnalysis::uncompiledPageHasNoPoints()
{
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y=", "=" });
    QCOMPARE(page->NumberFunctions(), 0);
    for (int x = 0; x < 600; x += 7) {
        for (int y = 0; y < 400; y += 7)
            QVERIFY(!page->FindPOI(QPoint(x, y)));
    }
    QVERIFY(page->intersections().isEmpty());
}

void TestPageAnalysis::annotationHighlights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QStringList>("shapes");

    const QStringList marker { "ellipse" };
    QTest::newRow("point: lines to both axes") << int(POI_POINT) << "" << QStringList { "line", "line" };
    QTest::newRow("vector point: angle arc and radius")
        << int(POI_VECTOR_POINT) << "" << QStringList { "path", "line" };
    QTest::newRow("vertical asymptote") << int(POI_VERTICAL_ASYMPTOTE) << "" << QStringList { "line" };
    QTest::newRow("horizontal asymptote") << int(POI_HORIZONTAL_ASYMPTOTE) << "" << QStringList { "line" };
    QTest::newRow("oblique asymptote y = x")
        << int(POI_OBLIQUE_ASYMPTOTE) << "*PST*:POI4;px:0;py:0;type:29;fn:0;fn2:-1;id:0;parameter:1"
        << QStringList { "line" };
    QTest::newRow("integral: nothing") << int(POI_HIT_INTEGRAL) << "" << QStringList();
    QTest::newRow("maximum: marker") << int(POI_LOCAL_MAXIMUM) << "" << marker;
}

void TestPageAnalysis::annotationHighlights()
{
    QFETCH(int, kind);
    QFETCH(QString, tip);
    QFETCH(QStringList, shapes);
    QScopedPointer<RyGraphWidget> page(newPage());
    paintPage(*page, { "y=x^2" });
    RyAnnotation annotation;
    annotation.ObjectType = kind;
    annotation.AnchorPoint = RyPoint(2, 4);
    annotation.ParameterString = tip;
    annotation.Options.AnchorPen = RyPen(QColor(200, 0, 0));

    RecordingPaintDevice device;
    QPainter painter(&device);
    page->DrawHighlightPOI(&painter, annotation, 1.0);
    painter.end();
    QStringList drawn;
    for (const RecordedShape& shape : device.shapes()) {
        drawn << shape.text.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(shape.pen.color().rgb(), QColor(200, 0, 0).rgb());
        if (shape.text.startsWith(QLatin1String("line")))
            QCOMPARE(shape.pen.style(), Qt::DashLine);
    }
    QCOMPARE(drawn, shapes);
    if (kind == POI_POINT) {
        const auto text = [&](RyPoint a, RyPoint b) {
            const QPointF p = page->plane().S(a).toQPointF();
            const QPointF q = page->plane().S(b).toQPointF();
            return QStringLiteral("line %1,%2 %3,%4")
                .arg(QString::number(p.x(), 'g', 10), QString::number(p.y(), 'g', 10),
                    QString::number(q.x(), 'g', 10), QString::number(q.y(), 'g', 10));
        };
        QCOMPARE(device.shapes().at(0).text, text(RyPoint(2, 4), RyPoint(0, 4)));
        QCOMPARE(device.shapes().at(1).text, text(RyPoint(2, 4), RyPoint(2, 0)));
    }
}

QTEST_MAIN(TestPageAnalysis)
#include "tst_pageanalysis.moc"
