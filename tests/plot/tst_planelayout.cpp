/*
 * Checks where the plane puts its axes, origin, mouse regions and numbers for given options, and
 * how it maps points between plane and screen. The tests typically fill an option object, pass it
 * to Initialise with the painter and regions of the recording page, and read the plane's public
 * fields. Those that look at the drawing go on to call DrawB or DrawBackgroundAndGrid and read the
 * records. Layout has to come first, since a plane without axes maps points to undefined numbers.
 * Planes are local to a test, and the page is renewed for each test function and data row.
 */
#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/Painting.h"
#include "equation/RyFontSetup.h"
#include "plot/RyLabelAxis2.h"
#include "plot/RyPlane5.h"

#include "PlaneTestSupport.h"
#include "RyTestSupport.h"

#include <QtTest>

#include <cmath>
#include <memory>

RY_ALSO_DECIMAL_COMMA

class TestPlaneLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init() { m_page.reset(new RecordingPage); }
    void cleanup() { m_page.reset(); }

    void axesCrossAtTheirZeros_data();
    void axesCrossAtTheirZeros();
    void equalScales_data();
    void equalScales();
    void fixedScales();
    void categoryAxisFreesTheScales();
    void mouseRegionsAndBounds();
    void storedSizesAndFarOriginsDoNotOverflow_data();
    void storedSizesAndFarOriginsDoNotOverflow();
    void rangeWithoutValue_data();
    void rangeWithoutValue();
    void lowestNumberShowsWhole_data();
    void lowestNumberShowsWhole();
    void visibleUsesTheGridRange();
    void mappingBeyondTheAxes_data();
    void mappingBeyondTheAxes();
    void polarMapping_data();
    void polarMapping();
    void snapping();
    void nullPainterLaysNothingOut();
    void assignmentThenLayout();
    void addAxisOfAType();
    void supplementaryAxis();
    void obliqueAndParallelogramLayouts();
    void originMarkAndZeroLabels_data();
    void originMarkAndZeroLabels();
    void faintAxesWithoutOrigin();
    void background();

private:
    // Lends its painter and its region table to the layouts, so it has to exist for as long as a
    // plane is laid out or drawn.
    std::unique_ptr<RecordingPage> m_page;
};

void TestPlaneLayout::axesCrossAtTheirZeros_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<QString>("yMin");
    QTest::addColumn<QString>("yMax");
    QTest::newRow("600 x 400, -10..10") << QRect(0, 0, 600, 400) << "-10"
                                        << "10"
                                        << "-10"
                                        << "10";
    QTest::newRow("1000 x 800, -3..8, -2..5") << QRect(0, 0, 1000, 800) << "-3"
                                              << "8"
                                              << "-2"
                                              << "5";
    // The corner away from (0, 0) shows whether left and top are added everywhere, which the rows
    // starting at the corner cannot tell.
    QTest::newRow("tall and offset, first quadrant") << QRect(100, 50, 300, 600) << "0"
                                                     << "20"
                                                     << "0"
                                                     << "50";
    QTest::newRow("negative ranges") << QRect(10, 10, 500, 500) << "-20"
                                     << "0"
                                     << "-8"
                                     << "0";
    // Zero lies far outside 1990 to 2020, yet the axis still needs a place for it, where the y
    // axis can cross.
    QTest::newRow("broken x") << QRect(0, 0, 640, 480) << "1990"
                              << "2020"
                              << "-1"
                              << "1";
    QTest::newRow("pi and log y") << QRect(0, 0, 640, 480) << "-2pi"
                                  << "2pi"
                                  << "0.1"
                                  << "1000";
}

void TestPlaneLayout::axesCrossAtTheirZeros()
{
    QFETCH(QRect, rect);
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    QFETCH(QString, yMin);
    QFETCH(QString, yMax);
    RyOptionPlane5 o = planeOptions(0, 1, 0, 1);
    // Replaces the numbers given just above by texts, so that an end such as -2pi goes through the
    // plane's own reading of typed values.
    o.SetPlane(xMin, xMax, yMin, yMax);
    // Only the last row has 1000 as its upper end, so it alone is laid out with a logarithmic y
    // axis.
    o.yAxisOptions.LogScale = yMax == QStringLiteral("1000");
    RyPlane5 plane;
    // The first layout of a new plane reports true; the repeated one at the end of this test must
    // report false.
    QVERIFY(plane.Initialise(rect, o, &m_page->painter, m_page->rects));
    QCOMPARE(plane.rect, rect);
    // The rectangle is also kept as its lower left corner and two edges, the form the
    // parallelogram layout takes. QRect's bottom() is top + height - 1, so a height of 400 from 0
    // puts the corner at y = 399. The height vector points up, hence its minus sign.
    QCOMPARE(plane.rectOrigin, RyPoint(rect.left(), rect.bottom()));
    QCOMPARE(plane.rectWidthVector, RyVector(rect.width(), 0));
    QCOMPARE(plane.rectHeightVector, RyVector(0, -rect.height()));
    QCOMPARE(plane.xAxisType, AT_NUMERIC);
    QCOMPARE(plane.yAxisType, AT_NUMERIC);

    const RyAxis5& x = *plane.xAxis;
    const RyAxis5& y = *plane.yAxis;
    QCOMPARE(plane.S(RyPoint(0, 0)), plane.originPoint);
    // The y axis stands at the x axis' zero and the x axis at the y axis' zero.
    QCOMPARE(y.start.x, x.S(0).x);
    QCOMPARE(x.start.y, y.S(0).y);
    // Holds for the broken axis too, whose zero is not part of the range.
    QVERIFY(rect.contains(plane.originPoint.toQPointF().toPoint()));
    // Every axis stays inside the rectangle.
    for (const RyAxis5* axis : { &x, &y }) {
        QVERIFY(rect.contains(axis->beforeStart.toQPointF().toPoint()));
        QVERIFY(rect.contains(axis->afterEnd.toQPointF().toPoint()));
    }

    // Screen and plane points map both ways.
    for (double fx : { 0.0, 0.1, 0.5, 0.77, 1.0 }) {
        // The start of a one-sided logarithmic scale reads back as 0.
        for (double fy : { y.logScale ? 0.01 : 0.0, 0.3, 0.5, 1.0 }) {
            // Steps evenly through the grid range, on a logarithmic axis through the exponents:
            // from 0.1 to 1000, fy = 0.5 gives 10 to the power -1 + 0.5 * 4, which is 10.
            const RyPoint p(x.gridMin + fx * (x.gridMax - x.gridMin),
                y.logScale ? std::pow(
                    10.0, std::log10(y.gridMin) + fy * (std::log10(y.gridMax) - std::log10(y.gridMin)))
                           : y.gridMin + fy * (y.gridMax - y.gridMin));
            const RyPoint back = plane.L(plane.S(p).toQPointF());
            // The tolerance is relative for large coordinates and absolute below 1: about 2e-6 at
            // 2020, and 1e-9 near zero, where a relative one would shrink to nothing.
            QVERIFY2(std::abs(back.x - p.x) <= 1e-9 * std::max(1.0, std::abs(p.x))
                    && std::abs(back.y - p.y) <= 1e-9 * std::max(1.0, std::abs(p.y)),
                qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(p.x).arg(p.y).arg(back.x).arg(back.y)));
        }
    }
    // A second layout of the same rectangle changes no thickness.
    QVERIFY(!plane.SetRect(rect, &m_page->painter, m_page->rects));
}

void TestPlaneLayout::equalScales_data()
{
    QTest::addColumn<bool>("rectBias");
    QTest::newRow("axis shortened") << false;
    QTest::newRow("range widened") << true;
}

void TestPlaneLayout::equalScales()
{
    QFETCH(bool, rectBias);
    const QRect rect(0, 0, 600, 400);
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    // Laid out without a restriction, as the measure for what the restricted plane changes.
    RyPlane5 free;
    free.Initialise(rect, o, &m_page->painter, m_page->rects);
    const double xScale = free.xAxis->GetHiMetricPerUnit(&m_page->painter);
    const double yScale = free.yAxis->GetHiMetricPerUnit(&m_page->painter);
    // The wide x axis has the coarser scale (more length per unit).
    QVERIFY(xScale > 1.2 * yScale);

    o.ScaleRestriction = 1;
    // Chooses what gives way to make the units equal: the length of the axis when false, its range
    // when true.
    o.RectBias = rectBias;
    RyPlane5 plane;
    plane.Initialise(rect, o, &m_page->painter, m_page->rects);
    const RyAxis5& x = *plane.xAxis;
    const RyAxis5& y = *plane.yAxis;
    // One unit has the same length on both axes (within the whole pixels of
    // a shortened axis).
    const double restricted = x.GetHiMetricPerUnit(&m_page->painter);
    QVERIFY2(std::abs(restricted / y.GetHiMetricPerUnit(&m_page->painter) - 1) < 0.01,
        qPrintable(QString::number(restricted / y.GetHiMetricPerUnit(&m_page->painter))));
    // In both modes only the x axis adapts; the y axis, with less length per unit, keeps its
    // range.
    QCOMPARE(y.min, free.yAxis->min);
    QCOMPARE(y.max, free.yAxis->max);
    if (!rectBias) {
        // Shortened about its middle; the range stays.
        QCOMPARE(x.min, free.xAxis->min);
        QCOMPARE(x.max, free.xAxis->max);
        QVERIFY(x.end.x - x.start.x < 0.8 * (free.xAxis->end.x - free.xAxis->start.x));
        // The sum of both ends is twice the middle, so 2 allows the middle to move by one pixel.
        QVERIFY(std::abs((x.start.x + x.end.x) - (free.xAxis->start.x + free.xAxis->end.x)) <= 2);
    } else {
        // Full length; the range widened by the ratio of the scales.
        QCOMPARE(x.start, free.xAxis->start);
        QCOMPARE(x.end, free.xAxis->end);
        // If a free x unit were 1.5 times as long as a y unit, an end at 10 would move to 15. Both
        // ends grow by the same factor, so zero keeps its share of the axis.
        QVERIFY(std::abs(x.max / free.xAxis->max - xScale / yScale) < 1e-9);
        QVERIFY(std::abs(x.min / free.xAxis->min - xScale / yScale) < 1e-9);
        // The minor grid follows the wider range.
        QCOMPARE(x.maxGridIndex, int(std::floor(x.gridMax / x.minorStep + 1e-9)));
    }
    // The y axis moved with the x axis' zero, and the origin with it.
    QCOMPARE(y.start.x, x.S(0).x);
    QCOMPARE(plane.originPoint, plane.S(RyPoint(0, 0)));
}

void TestPlaneLayout::fixedScales()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    // This mode takes the length of a unit from the two measurements, separately for each axis;
    // here an x unit is twice as long as a y unit.
    o.ScaleRestriction = 2;
    o.xScaleMeasurement = 1000; // one centimetre per unit
    o.yScaleMeasurement = 500;
    RyPlane5 plane;
    plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    QVERIFY(std::abs(plane.xAxis->GetHiMetricPerUnit(&m_page->painter) / 1000 - 1) < 0.01);
    QVERIFY(std::abs(plane.yAxis->GetHiMetricPerUnit(&m_page->painter) / 500 - 1) < 0.01);
    QCOMPARE(plane.originPoint, plane.S(RyPoint(0, 0)));
}

void TestPlaneLayout::categoryAxisFreesTheScales()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    o.ScaleRestriction = 1;
    o.xAxisOptions.CategoryLabels = QStringList { "red", "green", "blue" };
    RyPlane5 plane;
    // This form gets no rectangle and no painter, yet it already settles the options and creates
    // axes of the right type.
    plane.Initialise(o);
    // The restriction is lifted in the plane's own options as soon as an axis has category labels.
    QCOMPARE(plane.options.ScaleRestriction, 0);
    QVERIFY(plane.hasCategoryAxis);
    QCOMPARE(plane.xAxisType, AT_CATEGORY);
    QVERIFY(dynamic_cast<RyLabelAxis2*>(plane.xAxis));
    QCOMPARE(plane.yAxisType, AT_NUMERIC);

    RyPlane5 laidOut;
    laidOut.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    QCOMPARE(laidOut.options.ScaleRestriction, 0);
    // The range of a category axis follows from its labels: three labels make it end at 3.
    QCOMPARE(laidOut.xAxis->max, 3.0);
    QCOMPARE(laidOut.S(RyPoint(0, 0)), laidOut.originPoint);

    // Without labels the x axis becomes numeric again.
    o.SetPlane(-10, 10, -10, 10);
    // SetPlane has dropped the labels, so this layout puts a numeric axis in the place of the
    // label axis. A pointer to xAxis taken before a layout may therefore be out of date after it.
    laidOut.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    QCOMPARE(laidOut.xAxisType, AT_NUMERIC);
    QVERIFY(!dynamic_cast<RyLabelAxis2*>(laidOut.xAxis));
    QVERIFY(!laidOut.hasCategoryAxis);
}

void TestPlaneLayout::mouseRegionsAndBounds()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    RyPlane5 plane;
    plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    // The low end of x and the high end of y make the upper left corner of the plot, and the other
    // two ends the lower right one.
    const RyPoint a = plane.S(RyPoint(plane.xAxis->min, plane.yAxis->max));
    const RyPoint b = plane.S(RyPoint(plane.xAxis->max, plane.yAxis->min));
    const QRect area = m_page->rects.regions[APR_PLOT_AREA];
    QCOMPARE(area.topLeft(), QPoint(RyPixel(a.x), RyPixel(a.y)));
    // The width is the rounded difference of the two places, which can be a pixel off the
    // difference of the rounded places.
    QCOMPARE(area.width(), RyPixel(b.x - a.x));
    const QRect origin = m_page->rects.regions[APR_ORIGIN];
    QCOMPARE(origin.size(), QSize(10, 10));
    // A QRect 10 wide reaches from left to left + 9, and center() rounds that middle down to left
    // + 4, hence the 4 after taking off the radius of 5.
    QCOMPARE(
        origin.center(), QPoint(RyPixel(plane.originPoint.x - 5) + 4, RyPixel(plane.originPoint.y - 5) + 4));
    for (const QRect& region : m_page->rects.regions) {
        // Entries of the table that were not set stay null and have no place to check.
        if (!region.isNull())
            QVERIFY(plane.boundingRect.contains(region));
    }
    QVERIFY(!m_page->rects.regions[APR_HORIZONTAL_NUMBERS].isNull());
    QVERIFY(!m_page->rects.regions[APR_VERTICAL_NUMBERS].isNull());
}

// Sizes are taken from documents as stored, and the origin of a range far
// from zero lies far off the screen: the regions are still what they mean
// (no integer wraps round), so a point in the middle of the plot finds the
// plot area unless the origin mark really covers it.
void TestPlaneLayout::storedSizesAndFarOriginsDoNotOverflow_data()
{
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<int>("originRadius");
    QTest::addColumn<int>("pipSize");
    QTest::addColumn<int>("middleRegion");
    // A mark this large covers the plot, so the origin is the right answer for the middle.
    QTest::newRow("origin radius 1660944389") << -10.0 << 10.0 << 1660944389 << 5 << int(APR_ORIGIN);
    // A negative radius leaves no mark, so the point belongs to the plot area.
    QTest::newRow("origin radius -30") << -10.0 << 10.0 << -30 << 5 << int(APR_PLOT_AREA);
    // Zero lies 1e15 units away on a range 10 wide, which is 1e14 axis lengths to the right, far
    // beyond what an int can hold in pixels.
    QTest::newRow("origin far to the right") << -1e15 << -1e15 + 10 << 5 << 5 << int(APR_PLOT_AREA);
    QTest::newRow("origin far to the left") << 1e15 << 1e15 + 10 << 5 << 5 << int(APR_PLOT_AREA);
    QTest::newRow("very wide range") << -1e300 << 1e300 << 1660944389 << 5 << int(APR_ORIGIN);
    // The strip of the horizontal axis grows with its ticks until it covers the whole plot.
    QTest::newRow("tick size 2000000000") << -10.0 << 10.0 << 5 << 2000000000 << int(APR_HORIZONTAL_LINE);
}

void TestPlaneLayout::storedSizesAndFarOriginsDoNotOverflow()
{
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(int, originRadius);
    QFETCH(int, pipSize);
    QFETCH(int, middleRegion);
    RyOptionPlane5 o = planeOptions(xMin, xMax, -10, 10);
    o.ShowOriginRadius = originRadius;
    o.xAxisOptions.AxisPipSize = pipSize;
    o.yAxisOptions.AxisPipSize = pipSize;
    RyPlane5 plane;
    plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    const QRect area = m_page->rects.regions[APR_PLOT_AREA];
    QVERIFY(area.width() > 100 && area.height() > 100);
    for (const QRect& region : m_page->rects.regions) {
        // A coordinate that wrapped round would put the right edge left of the left one and show
        // up as a negative size.
        QVERIFY(region.width() >= 0 && region.height() >= 0);
        QCOMPARE(region, region.normalized());
    }
    // Just off the middle, clear of the axes' own lines.
    const QPoint middle = area.center() + QPoint(area.width() / 5, -area.height() / 5);
    // The point lies in the plot area in each row, so the rows that expect something else also
    // show that the mark and the axis strip are looked up ahead of the plot area.
    QCOMPARE(int(m_page->rects.GetAxisRegion(middle)), middleRegion);
}

void TestPlaneLayout::rangeWithoutValue_data()
{
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<QString>("yMin");
    QTest::addColumn<QString>("yMax");
    QTest::newRow("x end") << "-10"
                           << "ten"
                           << "-10"
                           << "10";
    QTest::newRow("x start") << "ten"
                             << "10"
                             << "-10"
                             << "10";
    QTest::newRow("y start") << "-10"
                             << "10"
                             << "minus ten"
                             << "10";
    QTest::newRow("y end") << "-10"
                           << "10"
                           << "-10"
                           << "ten";
    QTest::newRow("every end") << "a"
                               << "b"
                               << "c"
                               << "d";
}

// A range end typed without a value leaves the axis undefined there; the
// page still lays out and draws, and its mouse regions stay on the page.
void TestPlaneLayout::rangeWithoutValue()
{
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    QFETCH(QString, yMin);
    QFETCH(QString, yMax);
    // The range given here is only a start; the typed ends replace it on the next line.
    RyOptionPlane5 o = planeOptions(0, 1, 0, 1);
    o.SetPlane(xMin, xMax, yMin, yMax);
    RyPlane5 plane;
    const QRect rect(0, 0, 600, 400);
    plane.Initialise(rect, o, &m_page->painter, m_page->rects);
    // The three drawing calls have to come through with an undefined axis end. What they paint is
    // not compared, only the regions are.
    plane.DrawBackgroundAndGrid(&m_page->painter);
    plane.DrawGrid(&m_page->painter);
    plane.DrawB(&m_page->painter, false, false);
    // Mouse regions stay near the page: inside the plane's bounds, which
    // reach no further than a number row beyond the rectangle.
    QVERIFY(rect.adjusted(-50, -50, 50, 50).contains(plane.boundingRect));
    for (const QRect& region : m_page->rects.regions) {
        if (!region.isNull())
            QVERIFY(plane.boundingRect.contains(region));
    }
}

void TestPlaneLayout::lowestNumberShowsWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("max"); // the x axis runs from -max to max
    QTest::addColumn<QString>("lowest"); // its first number as drawn
    // The numbers are drawn with an en dash as their minus sign, although the range is typed with
    // a plain hyphen.
    const QString dash(QChar(0x2013));
    for (const int width : { 600, 1024 }) {
        QTest::addRow("tiny, %d wide", width) << width << "0.000000001" << dash + "0.000000001";
        QTest::addRow("ten, %d wide", width) << width << "10" << dash + "10";
        QTest::addRow("thousands, %d wide", width) << width << "10000" << dash + "10000";
    }
}

// The first number of the x axis, centred on its tick at the axis' start,
// lies on the page with its sign.
void TestPlaneLayout::lowestNumberShowsWhole()
{
    QFETCH(int, width);
    QFETCH(QString, max);
    QFETCH(QString, lowest);
    RyOptionPlane5 o = planeOptions(0, 1, 0, 1);
    // The typed ends and the expected number both pass through ryLocalised, so they carry the same
    // decimal sign.
    o.SetPlane(
        ryLocalised(QLatin1Char('-') + max), ryLocalised(max), QStringLiteral("-10"), QStringLiteral("10"));
    RyPlane5 plane;
    const QRect rect(0, 0, width, width * 3 / 4);
    m_page->clear();
    QVERIFY(plane.Initialise(rect, o, &m_page->painter, m_page->rects));
    plane.DrawB(&m_page->painter, false, false);
    const double row = plane.xAxis->S(0).y;
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    // Points into texts, which therefore has to stay alive and unchanged until the last check.
    const PaintRecord* first = nullptr;
    for (const PaintRecord& r : texts) {
        // The numbers of the x axis stand in the 40 pixels below it; the leftmost text in that
        // strip is the lowest number.
        if (r.at.y() > row && r.at.y() < row + 40 && (!first || r.at.x() < first->at.x()))
            first = &r;
    }
    // Leaves the test when nothing was found, before the pointer is used.
    QVERIFY(first);
    QCOMPARE(first->text, ryLocalised(lowest));
    // The sign is the leftmost character, so it is the first thing to be lost if the text starts
    // left of the page.
    QVERIFY2(first->at.x() >= rect.left(), qPrintable(QString::number(first->at.x())));
}

void TestPlaneLayout::visibleUsesTheGridRange()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    RyPlane5 plane;
    // Before a layout there is no range, so not even the origin is visible.
    QVERIFY(!plane.Visible(RyPoint(0, 0)));
    plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    // 10.3 lies in the room widened for the arrows.
    QVERIFY(plane.Visible(RyPoint(10.3, 0)));
    // The ends of the grid range count as visible.
    QVERIFY(plane.Visible(RyPoint(-10, 10)));
    // One undefined coordinate is enough to hide a point.
    QVERIFY(!plane.Visible(RyPoint(0, UndefinedNumber)));
    QVERIFY(!plane.Visible(RyPoint(11.5, 0)));
    o.xAxisOptions.restrictGraphToGrid = true;
    plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    // The range of x now ends at the grid's 10. Only the x axis has the switch, so 10.3 still
    // shows in the y direction below.
    QVERIFY(!plane.Visible(RyPoint(10.3, 0)));
    QVERIFY(plane.Visible(RyPoint(10, 10.3)));
    QCOMPARE(plane.xMin(), -10.0);
}

// What is drawn on the plot is mapped past the axes' ends at their own
// scale, where S holds it at an end, and cut to the plot before that:
// within the ranges both give the same point; a line running off the plot
// stops on its edge at its own slope; what lies off the plot draws nothing
// along its edge; a point a hair off an edge is on the plot.
void TestPlaneLayout::mappingBeyondTheAxes_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("upright") << "upright" << false;
    QTest::newRow("ranges away from zero") << "away" << false;
    QTest::newRow("parallelogram") << "slanted" << false;
    QTest::newRow("logarithmic y") << "upright" << true;
}

void TestPlaneLayout::mappingBeyondTheAxes()
{
    QFETCH(QString, layout);
    QFETCH(bool, logarithmic);
    RyOptionPlane5 o
        = layout == QLatin1String("away") ? planeOptions(2, 8, 5, 20) : planeOptions(-10, 10, -10, 10);
    if (logarithmic) {
        // The ends are replaced along with the scale, because -10 to 10 has no place on a
        // logarithmic axis.
        o.yAxisOptions.LogScale = true;
        o.yAxisOptions.Min = QStringLiteral("1");
        o.yAxisOptions.Max = QStringLiteral("1000");
    }
    RyPlane5 plane;
    if (layout == QLatin1String("slanted"))
        plane.Initialise(
            RyPoint(50, 450), RyVector(500, 0), RyVector(100, -400), o, &m_page->painter, m_page->rects);
    else
        plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    // These are the ends up to which the axes draw, including the room for the arrows, and not the
    // grid's ends.
    const double x0 = plane.xAxis->drawMin(), x1 = plane.xAxis->drawMax();
    const double y0 = plane.yAxis->drawMin(), y1 = plane.yAxis->drawMax();
    // Two thirds along x and one third up y, off the centre, so that swapped axes or a wrong sign
    // would show. On the logarithmic axis 10 is a plain value between 1 and 1000.
    const RyPoint inside((x0 + 2 * x1) / 3, logarithmic ? 10 : (2 * y0 + y1) / 3);
    for (const RyPoint& p : { inside, RyPoint(x0, y0), RyPoint(x1, y1), RyPoint(x0, y1) }) {
        QCOMPARE(plane.SBeyond(p), plane.S(p));
        QVERIFY(plane.OnPlot(p));
    }
    // Mapping past the ends still keeps an undefined coordinate undefined, instead of turning it
    // into some far place.
    QCOMPARE(plane.SBeyond(RyPoint(UndefinedNumber, 1)).x, UndefinedNumber);

    // Far off to the left (and below, on a linear y axis): S holds the point
    // at the axes' ends; the line from inside keeps its slope to the edge.
    const RyPoint far(x0 - 3 * (x1 - x0), logarithmic ? 1e-9 : y0 - (y1 - y0));
    // The far point lies three plot widths to the left of the start and one plot height below it.
    // With a logarithmic y it is 1e-9 instead, since that scale has no zero and no negative
    // values.
    QVector<QPolygonF> pieces;
    const RyPoint segment[2] = { inside, far };
    plane.PlotPolyline(segment, 2, pieces);
    QCOMPARE(pieces.size(), 1);
    // Cutting keeps the end that is on the plot as it was and moves only the other one.
    QCOMPARE(pieces[0].size(), 2);
    QCOMPARE(pieces[0][0], plane.S(inside).toQPointF());
    const QPointF cut = pieces[0][1];
    const QPointF a = plane.SBeyond(inside).toQPointF();
    const QPointF b = plane.SBeyond(far).toQPointF();
    // On the line through both ends' own places, on the plot's outline.
    const double across = (b.x() - a.x()) * (cut.y() - a.y()) - (b.y() - a.y()) * (cut.x() - a.x());
    // The cross product divided by the length of the line is the distance of the cut point from
    // that line, here in pixels.
    QVERIFY2(std::abs(across) / QLineF(a, b).length() < 1e-6, qPrintable(QString::number(across)));
    const QPolygonF area = plane.PlotArea();
    bool onOutline = false;
    // The plot area has four corners, and the remainder joins the last one to the first. Each side
    // is taken as an endless line, and being on one of the four is enough.
    for (int i = 0; i < 4; ++i) {
        const QLineF side(area[i], area[(i + 1) % 4]);
        const QPointF d = side.p2() - side.p1();
        const double off = (d.x() * (cut.y() - side.y1()) - d.y() * (cut.x() - side.x1())) / side.length();
        onOutline = onOutline || std::abs(off) < 1e-6;
    }
    QVERIFY(onOutline);
    QVERIFY(!plane.OnPlot(far));
    // Nothing of a segment that lies off the plot, though S puts both its
    // ends on the plot's edge.
    pieces.clear();
    const RyPoint off[2] = { far, RyPoint(x0 - (x1 - x0), inside.y) };
    // Both ends are left of the plot. Cut after S had held them at the axis' end, the segment
    // would become a stroke along the left edge.
    plane.PlotPolyline(off, 2, pieces);
    QVERIFY(pieces.isEmpty());
    QLineF line;
    // PlotSegment reports false when nothing of the segment is left; otherwise it fills the line,
    // with the same cut point as the polyline above.
    QVERIFY(!plane.PlotSegment(off[0], off[1], line));
    QVERIFY(plane.PlotSegment(inside, far, line));
    QCOMPARE(line.p2(), cut);

    // A hair off an edge is on the plot, and drawn on the edge; a pixel off
    // is not.
    const double pixel
        = (x1 - x0) / QLineF(plane.xAxis->start.toQPointF(), plane.xAxis->end.toQPointF()).length();
    // The length of a pixel in plane units is the range divided by the axis' length on the screen:
    // 21 units over 500 pixels make 0.042. A billionth of that is the kind of error rounding
    // leaves behind.
    const RyPoint hair(x1 + 1e-9 * pixel, inside.y);
    QVERIFY(plane.OnPlot(hair));
    QVERIFY(!plane.OnPlot(RyPoint(x1 + pixel, inside.y)));
    pieces.clear();
    const RyPoint toHair[2] = { inside, hair };
    plane.PlotPolyline(toHair, 2, pieces);
    QCOMPARE(pieces.size(), 1);
    // The end is compared with the edge itself, so the hair beyond it has gone from the drawn
    // point.
    QCOMPARE(pieces[0][1], plane.S(RyPoint(x1, inside.y)).toQPointF());
}

void TestPlaneLayout::polarMapping_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<double>("unitsPerRadian");
    QTest::newRow("degrees") << int(AS_DEGREES) << DegreesPerRadian;
    QTest::newRow("radians") << int(AS_RADIANS) << 1.0;
    QTest::newRow("grads") << int(AS_GRADS) << GradsPerRadian;
}

void TestPlaneLayout::polarMapping()
{
    QFETCH(int, system);
    QFETCH(double, unitsPerRadian);
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    o.AngleSystem = system;
    RyPlane5 plane;
    plane.Initialise(QRect(0, 0, 600, 600), o, &m_page->painter, m_page->rects);

    // On the negative x axis the angle is -pi, on the positive one 0.
    const RyPoint west = plane.L(plane.S(RyPoint(-4, 0)).toQPointF(), true);
    QVERIFY(std::abs(west.x - 4) < 1e-9);
    // Half a turn is given as the negative value, so in degrees the point reads as -180 and not as
    // 180.
    QCOMPARE(west.y, -RyPi * unitsPerRadian);
    QCOMPARE(plane.L(plane.S(RyPoint(3, 0)).toQPointF(), true).y, 0.0);

    // A quarter turn at radius 2, given (r, angle), (angle, r) and swapped Cartesian.
    const double quarter = RyPi / 2 * unitsPerRadian;
    const RyPoint up = plane.S(RyPoint(0, 2));
    // The third argument of S says that the angle is meant, the fourth that the two values are
    // swapped. In degrees the three are (2, 90), (90, 2) and the Cartesian (2, 0) read as (0, 2),
    // all the same point.
    for (const RyPoint& p : { plane.S(RyPoint(2, quarter), true, false),
             plane.S(RyPoint(quarter, 2), true, true), plane.S(RyPoint(2, 0), false, true) }) {
        QVERIFY(std::abs(p.x - up.x) < 1e-6 && std::abs(p.y - up.y) < 1e-6);
    }
    const RyPoint polar = plane.L(up.toQPointF(), true, true);
    // With its third argument set, L still gives the radius first and the angle second.
    QVERIFY(std::abs(polar.x - 2) < 1e-9 && std::abs(polar.y - quarter) < 1e-9);
}

void TestPlaneLayout::snapping()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    RyPlane5 plane;
    plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    QCOMPARE(plane.xAxis->minorStep, 1.0);
    // The second argument divides the minor step: 1 / 2 makes a raster of 0.5, on which 0.26 goes
    // to 0.5 and -0.74 to -0.5.
    QCOMPARE(plane.ToGrid(RyPoint(0.26, -0.74), 2), RyPoint(0.5, -0.5));
    // With 0 parts there is no raster and the point comes back unchanged, without a division by
    // zero.
    QCOMPARE(plane.ToGrid(RyPoint(0.26, -0.74), 0), RyPoint(0.26, -0.74));
    // A tenth of the minor step in each direction.
    QCOMPARE(plane.Increments(10), RyVector(0.1, 0.1));
    QCOMPARE(plane.ScreenLeft(), RyPixel(plane.xAxis->start.x));
    QCOMPARE(plane.ScreenRight(), RyPixel(plane.xAxis->end.x));
    // Screen y grows downwards, so the end of the y axis is the top and its start the bottom.
    QCOMPARE(plane.ScreenTop(), RyPixel(plane.yAxis->end.y));
    QCOMPARE(plane.ScreenBottom(), RyPixel(plane.yAxis->start.y));
}

void TestPlaneLayout::nullPainterLaysNothingOut()
{
    RyPlane5 plane;
    // Without a painter the layout stops before it creates any axis, and reports no change.
    QVERIFY(!plane.SetRect(QRect(0, 0, 600, 400), nullptr, m_page->rects));
    QCOMPARE(plane.xAxis, nullptr);
    QCOMPARE(plane.xAxisType, AT_NONE);
    QCOMPARE(plane.S(RyPoint(1, 1)), RyPoint(UndefinedNumber, UndefinedNumber));
    // Drawing a plane that was never laid out has to be harmless, as a caller may draw before the
    // first layout has succeeded.
    plane.DrawB(&m_page->painter, false, false);
    plane.DrawGrid(&m_page->painter);
    QVERIFY(m_page->device.engine.records.isEmpty());
}

void TestPlaneLayout::assignmentThenLayout()
{
    RyOptionPlane5 o = planeOptions(-3, 8, -2, 5);
    o.xAxisOptions.CategoryLabels = QStringList { "a", "b" };
    RyPlane5 source;
    source.Initialise(QRect(0, 0, 640, 480), o, &m_page->painter, m_page->rects);
    // Set only to show that assignment leaves it behind: it belongs to the next drawing of one
    // plane and not to its settings.
    source.noOrigin = true;

    // A new plane has no axes: the types it takes are its own, so the next
    // layout still creates both.
    RyPlane5 copy;
    copy = source;
    QCOMPARE(copy.xAxisType, AT_NONE);
    QCOMPARE(copy.options, source.options);
    QCOMPARE(copy.originPoint, source.originPoint);
    QCOMPARE(copy.rect, source.rect);
    QCOMPARE(copy.xThickness, source.xThickness);
    QVERIFY(copy.hasCategoryAxis);
    QVERIFY(!copy.noOrigin);
    // The bounds come from a layout of the plane's own, so they stay empty until the next one.
    QVERIFY(copy.boundingRect.isNull());
    // The options came over with the assignment, so SetRect alone is enough to create the right
    // axes.
    copy.SetRect(QRect(0, 0, 640, 480), &m_page->painter, m_page->rects);
    QCOMPARE(copy.xAxisType, AT_CATEGORY);
    QVERIFY(dynamic_cast<RyLabelAxis2*>(copy.xAxis));
    QCOMPARE(copy.S(RyPoint(1, 1)), source.S(RyPoint(1, 1)));

    // Laid-out axes are assigned in place, whatever their kind.
    RyPlane5 numeric;
    numeric.Initialise(QRect(0, 0, 300, 300), planeOptions(-1, 1, -1, 1), &m_page->painter, m_page->rects);
    RyAxis5* const own = numeric.xAxis;
    numeric = source;
    QCOMPARE(numeric.xAxis, own);
    // For the moment the type and the options disagree: the axis is still the numeric one, but
    // with the source's values, so it maps as the source does.
    QCOMPARE(numeric.xAxisType, AT_NUMERIC);
    QCOMPARE(numeric.S(RyPoint(1, 1)), source.S(RyPoint(1, 1)));
    numeric.SetRect(QRect(0, 0, 640, 480), &m_page->painter, m_page->rects);
    // The next layout brings the type into line with the options, so own must not be used from
    // here on.
    QCOMPARE(numeric.xAxisType, AT_CATEGORY);
}

void TestPlaneLayout::addAxisOfAType()
{
    RyPlane5 plane;
    plane.AddxAxis(AT_CATEGORY);
    RyAxis5* const category = plane.xAxis;
    QVERIFY(dynamic_cast<RyLabelAxis2*>(category));
    plane.AddxAxis(AT_CATEGORY);
    // Asking for the type that is already there keeps the same object, so pointers to it stay
    // good.
    QCOMPARE(plane.xAxis, category);
    plane.AddxAxis(AT_NONE);
    // AT_NONE and a value outside the enum are both ignored and remove nothing.
    plane.AddxAxis(RyAxisType(7));
    QCOMPARE(plane.xAxis, category);
    QCOMPARE(plane.xAxisType, AT_CATEGORY);
    plane.AddyAxis(AT_NUMERIC);
    QCOMPARE(plane.yAxisType, AT_NUMERIC);
    plane.AddSupplementaryAxis(AT_NUMERIC);
    RyAxis5* const first = plane.sAxis;
    QVERIFY(first);
    plane.AddSupplementaryAxis(AT_NUMERIC);
    // Asks only for an axis to be there after a second call, not for the same object, so first
    // must not be relied on any more.
    QVERIFY(plane.sAxis);
    QVERIFY(!dynamic_cast<RyLabelAxis2*>(plane.sAxis));
}

void TestPlaneLayout::supplementaryAxis()
{
    RyOptionPlane5 o;
    o.Initialise(PT_TWO_VALUE_AXES, QStringLiteral("Plane"));
    o.sAxisOptions.SizeFactor = 1;
    RyPlane5 plane;
    plane.Initialise(QRect(0, 0, 640, 480), o, &m_page->painter, m_page->rects);
    QVERIFY(plane.sAxis);
    // At the x axis' high end, spanning the y axis' height, inside the rectangle.
    QCOMPARE(plane.sAxis->start.x, plane.xAxis->S(10).x);
    // Compared at the outer ends, below the start of the numbers, so both vertical axes begin at
    // the same height.
    QCOMPARE(plane.sAxis->beforeStart.y, plane.yAxis->beforeStart.y);
    QVERIFY(plane.sAxis->start.x < 640);
    plane.DrawB(&m_page->painter, false, false);
    // The supplementary axis' line is drawn.
    bool line = false;
    for (const PaintRecord& r : m_page->records(PaintRecord::Line))
        line = line || (r.line.x1() == plane.sAxis->start.x && r.line.x2() == plane.sAxis->end.x);
    // The line is known by its two exact x values, which are those of the laid-out axis.
    QVERIFY(line);

    o.UseSupplementaryAxis = false;
    plane.Initialise(QRect(0, 0, 640, 480), o, &m_page->painter, m_page->rects);
    // Switching the option off takes the axis away again and leaves a null pointer, so callers
    // have to test sAxis after each layout.
    QCOMPARE(plane.sAxis, nullptr);
}

void TestPlaneLayout::obliqueAndParallelogramLayouts()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    RyPlane5 oblique;
    oblique.InitialiseOblique(QRect(0, 0, 600, 400), RyVector(40, 30), o, &m_page->painter, m_page->rects);
    QCOMPARE(oblique.rect, QRect(0, 0, 600, 400));
    QCOMPARE(oblique.obliqueVector, RyVector(40, 30));
    // The x axis leaves room on the left for the 40 pixels of the oblique vector.
    QVERIFY(oblique.xAxis->beforeStart.x >= 40);
    // The upper end of the y axis lies above the rectangle, whose top is at 0; the upright layouts
    // keep both ends inside.
    QVERIFY(oblique.yAxis->afterEnd.y < 0);

    RyPlane5 slanted;
    QVERIFY(slanted.Initialise(
        RyPoint(50, 450), RyVector(500, 0), RyVector(100, -400), o, &m_page->painter, m_page->rects));
    // The corners are (50, 450), (550, 450), (650, 50) and (150, 50), so the box runs from 50 to
    // 650 and from 50 to 450. Its lower right corner is set one pixel further on, at (651, 451).
    QCOMPARE(slanted.rect, QRect(QPoint(50, 50), QPoint(651, 451)));
    // The axes cross at their zeros; ticks run parallel to the other axis.
    QCOMPARE(slanted.S(RyPoint(0, 0)), slanted.originPoint);
    const RyPoint xZero = slanted.xAxis->S(0);
    const RyPoint yZero = slanted.yAxis->S(0);
    QVERIFY(std::abs(xZero.x - yZero.x) < 1e-6 && std::abs(xZero.y - yZero.y) < 1e-6);
    QCOMPARE(slanted.xAxis->normal2, slanted.yAxis->direction);
    QVERIFY(!slanted.yAxis->options.RotateNotations);
    // A point moves along both slanted axes from the origin.
    const RyPoint p = slanted.S(RyPoint(3, -4));
    // V gives the step on the screen for a distance along one axis, so the two steps added to the
    // origin must lead to the same place as S.
    const RyPoint expected = slanted.originPoint + slanted.xAxis->V(3) + slanted.yAxis->V(-4);
    QVERIFY(std::abs(p.x - expected.x) < 1e-6 && std::abs(p.y - expected.y) < 1e-6);
    // The y axis leans to the right as it rises, so going down it also leads to the left.
    QVERIFY(slanted.yAxis->V(-4).dx < 0);
}

void TestPlaneLayout::originMarkAndZeroLabels_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("circle");
    QTest::addColumn<bool>("xZero");
    QTest::addColumn<bool>("yZero");
    QTest::newRow("none") << 0 << false << false << false;
    QTest::newRow("circle") << 1 << true << false << false;
    QTest::newRow("x form") << 2 << false << true << false;
    QTest::newRow("y form") << 3 << false << false << true;
    // This style shows the zero of the x axis as well; originStyleFour is what sets it apart from
    // the x form.
    QTest::newRow("offset") << 4 << false << true << false;
}

void TestPlaneLayout::originMarkAndZeroLabels()
{
    QFETCH(int, style);
    QFETCH(bool, circle);
    QFETCH(bool, xZero);
    QFETCH(bool, yZero);
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    o.ShowOriginStyle = style;
    RyPlane5 plane;
    plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    // Drops whatever the layout left in the record before the drawing that is checked.
    m_page->clear();
    plane.DrawB(&m_page->painter, false, false);
    // Read after DrawB, together with what it painted, so that flags and drawing are checked
    // against each other.
    QCOMPARE(plane.xAxis->showZeroLabel, xZero);
    QCOMPARE(plane.yAxis->showZeroLabel, yZero);
    QCOMPARE(plane.xAxis->originStyleFour, style == 4);

    bool drawnCircle = false;
    // The mark is known by its place, within half a pixel of the origin, and by its width of about
    // 10, twice the radius of 5.
    for (const PaintRecord& r : m_page->records(PaintRecord::Path)) {
        drawnCircle = drawnCircle
            || (std::abs(r.bounds.center().x() - plane.originPoint.x) < 0.5
                && std::abs(r.bounds.center().y() - plane.originPoint.y) < 0.5
                && std::abs(r.bounds.width() - 10) < 1.5);
    }
    QCOMPARE(drawnCircle, circle);
    bool zero = false;
    for (const PaintRecord& r : m_page->records(PaintRecord::Text))
        zero = zero || r.text == QStringLiteral("0");
    // The whole text has to be 0, so numbers such as 10 do not count.
    QCOMPARE(zero, xZero || yZero);
}

void TestPlaneLayout::faintAxesWithoutOrigin()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    RyPlane5 plane;
    plane.Initialise(QRect(0, 0, 600, 400), o, &m_page->painter, m_page->rects);
    m_page->clear();
    plane.noOrigin = true;
    plane.DrawB(&m_page->painter, false, false);
    // The flag holds for one drawing: DrawB resets it, so the calls below draw the full axes
    // again.
    QVERIFY(!plane.noOrigin);
    // Two faint axis lines and nothing else.
    QCOMPARE(m_page->device.engine.records.size(), 2);

    // Alternative end titles and no text.
    m_page->clear();
    // The second argument swaps the titles at the axes' ends for those of the complex plane.
    plane.DrawB(&m_page->painter, true, false);
    QVERIFY(!m_page->device.engine.text(QStringLiteral("Re(z)")).text.isEmpty());
    QVERIFY(!m_page->device.engine.text(QStringLiteral("Im(z)")).text.isEmpty());
    m_page->clear();
    plane.DrawB(&m_page->painter, false, true);
    // The third argument leaves out all text, numbers and titles alike.
    QVERIFY(m_page->records(PaintRecord::Text).isEmpty());
}

void TestPlaneLayout::background()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    o.gridOptions.ShowGrid = false;
    RyPlane5 plane;
    plane.Initialise(QRect(10, 20, 300, 200), o, &m_page->painter, m_page->rects);
    m_page->clear();
    plane.DrawBackgroundAndGrid(&m_page->painter);
    // With neither a grid nor a fill the call must not paint anything, not even an empty
    // rectangle.
    QVERIFY(m_page->device.engine.records.isEmpty());

    // Changed on the plane after the layout, without a new one: the fill and its colour are read
    // when drawing.
    plane.options.FillBackground = true;
    plane.options.BackgroundColor = QColor(250, 240, 200);
    plane.DrawBackgroundAndGrid(&m_page->painter);
    QCOMPARE(m_page->device.engine.records.size(), 1);
    // The fill covers the whole rectangle given to the layout, and not just the plot area between
    // the axes.
    QCOMPARE(m_page->device.engine.records.first().bounds, QRectF(10, 20, 300, 200));
    // The painter keeps the colour as its background after the call, so whatever is drawn next can
    // use it.
    QCOMPARE(m_page->painter.background().color(), QColor(250, 240, 200));
}

QTEST_MAIN(TestPlaneLayout)
#include "tst_planelayout.moc"
