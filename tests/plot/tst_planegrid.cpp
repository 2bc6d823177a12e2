/*
 * Checks what DrawGrid paints by recording the painter's calls and reading them back in plane
 * coordinates. Each test fills its options and hands them to drawGrid, which lays the plane out,
 * clears the record and draws the grid; the test then counts lines and paths or turns dots back
 * into plane points. The page is new for each test function and data row, while one plane serves
 * them all and is laid out again by each drawGrid call. The fonts are installed once, before the
 * first layout.
 */
#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/RyPointMark1.h"
#include "equation/RyFontSetup.h"
#include "plot/RyPlane5.h"

#include "PlaneTestSupport.h"
#include "RyTestSupport.h"

#include <QSet>
#include <QtTest>

#include <cmath>
#include <memory>

class TestPlaneGrid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init() { m_page.reset(new RecordingPage); }
    void cleanup() { m_page.reset(); }

    void rectangularLines();
    void rectangularDots();
    void dotsWithMajorBelowMinor();
    void polarLines();
    void polarLineSwitches();
    void polarDots();
    void raysAreBounded_data();
    void raysAreBounded();
    void tinyStepsDrawNoDots();
    void hiddenGrid();

private:
    // Lays the plane out on a 600 x 600 page and draws its grid alone.
    RyPlane5& drawGrid(const RyOptionPlane5& o);
    // The plane points of the dots drawn in a colour, rounded to 1e-6.
    QSet<QPair<double, double>> dots(const QColor& colour) const;

    std::unique_ptr<RecordingPage> m_page;
    // Outlives the page of each test, so what it holds at the start of a test comes from the one
    // before; call drawGrid before reading it.
    RyPlane5 m_plane;
};

namespace
{

// The pen's colour is the one thing that tells a minor dot from a major one in the record, as both
// use the same mark.
const QColor MinorColour(255, 0, 0);
const QColor MajorColour(0, 0, 255);

RyOptionPlane5 dotOptions(double xMin, double xMax, double yMin, double yMax)
{
    RyOptionPlane5 o = planeOptions(xMin, xMax, yMin, yMax);
    RyOptionPlaneGrid1& g = o.gridOptions;
    g.ShowGridDots = true;
    g.MinorDot = PointDot;
    g.MajorDot = PointDot;
    g.MinorDotColor = MinorColour;
    g.MajorDotColor = MajorColour;
    return o;
}

double rounded(double v)
{
    // Makes points comparable by exact equality in a set: 2.9999999999 becomes 3. Adding 0.0 turns
    // a minus zero, as left by rounding -1e-9, into plain zero.
    return std::round(v * 1e6) / 1e6 + 0.0;
}

} // namespace

RyPlane5& TestPlaneGrid::drawGrid(const RyOptionPlane5& o)
{
    m_plane.Initialise(QRect(0, 0, 600, 600), o, &m_page->painter, m_page->rects);
    // Has to stand between layout and drawing, so that the record holds the grid alone.
    m_page->clear();
    m_plane.DrawGrid(&m_page->painter);
    // This is the shared plane itself, so a reference kept by a test changes with the next
    // drawGrid call.
    return m_plane;
}

QSet<QPair<double, double>> TestPlaneGrid::dots(const QColor& colour) const
{
    QSet<QPair<double, double>> found;
    for (const PaintRecord& r : m_page->records(PaintRecord::Path)) {
        if (r.pen.color() != colour)
            continue;
        // A dot is taken to lie at the centre of its path's bounds, mapped back from the screen
        // with the current layout.
        const RyPoint p = m_plane.L(r.bounds.center());
        // A set keeps one entry per place, so a dot drawn twice at the same point does not show
        // here.
        found.insert({ rounded(p.x), rounded(p.y) });
    }
    return found;
}

void TestPlaneGrid::rectangularLines()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -5, 5);
    // Only two of the grid's pens get a marked colour, so vertical major and horizontal minor
    // lines can be counted apart from the rest.
    o.gridOptions.xGridMajorPen.setColor(MajorColour);
    o.gridOptions.yGridMinorPen.setColor(MinorColour);
    const RyPlane5& plane = drawGrid(o);
    int vertical = 0;
    int horizontalMinor = 0;
    for (const PaintRecord& r : m_page->records(PaintRecord::Line)) {
        if (r.line.x1() == r.line.x2()) {
            // Across the y axis' grid range.
            QCOMPARE(r.line.y1(), plane.yAxis->S(-5).y);
            QCOMPARE(r.line.y2(), plane.yAxis->S(5).y);
            vertical += r.pen.color() == MajorColour;
        } else {
            QCOMPARE(r.line.x1(), plane.xAxis->S(-10).x);
            horizontalMinor += r.pen.color() == MinorColour;
        }
    }
    QCOMPARE(vertical, 5); // -10, -5, 0, 5, 10
    // Minor step 0.5 under major 2: every index but the multiples of 4.
    QCOMPARE(plane.yAxis->minorText, QStringLiteral("0.5"));
    // From -5 to 5 in steps of 0.5 the index runs from -10 to 10, which is 21 lines; the major
    // ones at -8, -4, 0, 4 and 8 leave 16.
    QCOMPARE(horizontalMinor, 16);
}

void TestPlaneGrid::rectangularDots()
{
    const RyPlane5& plane = drawGrid(dotOptions(-10, 10, -10, 10));
    // The loop below is built on these automatic steps; if they change, its 5 and its step of 1
    // have to change too.
    QCOMPARE(plane.xAxis->majorText, QStringLiteral("5"));
    QCOMPARE(plane.xAxis->minorText, QStringLiteral("1"));
    QSet<QPair<double, double>> minor;
    QSet<QPair<double, double>> major;
    for (int j = -10; j <= 10; ++j) {
        for (int k = -10; k <= 10; ++k) {
            // Crossings on an axis get no dot.
            if (j == 0 || k == 0)
                continue;
            // A dot is major only where both coordinates are multiples of 5: (5, 10) is, (5, 3) is
            // not. With zero left out that makes 4 values each way, so 16 dots.
            if (j % 5 == 0 && k % 5 == 0)
                major.insert({ double(j), double(k) });
            else
                minor.insert({ double(j), double(k) });
        }
    }
    QCOMPARE(dots(MinorColour), minor);
    QCOMPARE(dots(MajorColour), major);
    QCOMPARE(major.size(), 16);
}

void TestPlaneGrid::dotsWithMajorBelowMinor()
{
    RyOptionPlane5 o = dotOptions(-4, 4, -4, 4);
    for (RyOptionAxis5* axis : { &o.xAxisOptions, &o.yAxisOptions }) {
        // With automatic steps off, the typed texts decide, and the major step can be smaller than
        // the minor one.
        axis->AutoMajor = false;
        axis->AutoMinor = false;
        axis->Major = QStringLiteral("0.5");
        axis->Minor = QStringLiteral("2");
    }
    drawGrid(o);
    // Every crossing off the axes counts as a minor one.
    QCOMPARE(dots(MinorColour),
        (QSet<QPair<double, double>> { { -4, -4 }, { -4, -2 }, { -4, 2 }, { -4, 4 }, { -2, -4 }, { -2, -2 },
            { -2, 2 }, { -2, 4 }, { 2, -4 }, { 2, -2 }, { 2, 2 }, { 2, 4 }, { 4, -4 }, { 4, -2 }, { 4, 2 },
            { 4, 4 } }));
    // Major dots stay inside the grid range at both ends.
    QCOMPARE(dots(MajorColour).size(), 16 * 16);
    // The 256 dots come from 17 multiples of 0.5 between -4 and 4, less the zero on the axis, in
    // each direction.
    for (const auto& p : dots(MajorColour))
        QVERIFY(std::abs(p.first) <= 4 && std::abs(p.second) <= 4);
}

void TestPlaneGrid::polarLines()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -5, 5);
    o.gridOptions.UsePolarGrid = true;
    // Gives both axes the same length per unit, so the circles are round and one radius in pixels
    // fits both directions.
    o.ScaleRestriction = 1;
    const RyPlane5& plane = drawGrid(o);
    const double unit = plane.xAxis->V(1).dx;
    // Screen y grows downwards, so V(1).dy is negative and the sum is the difference between the
    // two unit lengths.
    QVERIFY(std::abs(unit + plane.yAxis->V(1).dy) < 0.01 * unit);

    // Circles about the origin up to R = 5: minor 1 .. 4, major 5.
    QList<double> radii;
    for (const PaintRecord& r : m_page->records(PaintRecord::Path)) {
        QVERIFY(std::abs(r.bounds.center().x() - plane.originPoint.x) < 1.5);
        QVERIFY(std::abs(r.bounds.center().y() - plane.originPoint.y) < 1.5);
        // Half the width of the path in units of the x axis, rounded to a tenth so that
        // whole-pixel effects drop out: 2.98 counts as 3.
        radii << std::round(r.bounds.width() / 2 / unit * 10) / 10;
    }
    std::sort(radii.begin(), radii.end());
    QCOMPARE(radii, (QList<double> { 1, 2, 3, 4, 5 }));

    // 24 rays every 15 degrees, out to R.
    const QVector<PaintRecord> rays = m_page->records(PaintRecord::Line);
    QCOMPARE(rays.size(), 24);
    for (int k = 0; k < 24; ++k) {
        // Taken by index, so the rays must be drawn in order of their angle, starting on the
        // positive x axis.
        const QLineF& l = rays.at(k).line;
        QCOMPARE(l.p1(), plane.originPoint.toQPointF());
        const RyPoint end = plane.L(l.p2(), true);
        QVERIFY(std::abs(end.x - 5) < 1e-6);
        // L gives angles below zero for the lower half, so -90 becomes 270 here.
        double angle = std::fmod(end.y + 360, 360.0);
        // The first ray can come back a hair below zero, which the line above turns into almost
        // 360; this brings it back next to 0.
        if (k == 0 && angle > 359)
            angle -= 360;
        QVERIFY2(std::abs(angle - 15 * k) < 1e-6, qPrintable(QString::number(angle)));
        QCOMPARE(rays.at(k).pen.color(), o.gridOptions.xGridMajorPen.color());
    }
}

void TestPlaneGrid::polarLineSwitches()
{
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    o.gridOptions.UsePolarGrid = true;
    // The steps of the x axis set the radii of the circles.
    o.xAxisOptions.Minor = QStringLiteral("0");
    drawGrid(o);
    // Minor circles are switched off by the typed text even with automatic steps.
    QCOMPARE(m_page->records(PaintRecord::Path).size(), 2); // 5 and 10
    o.xAxisOptions.Major = QStringLiteral("0");
    drawGrid(o);
    QCOMPARE(m_page->records(PaintRecord::Path).size(), 0);
    // The rays do not depend on the circle steps: all 24 are still there with both steps at 0.
    QCOMPARE(m_page->records(PaintRecord::Line).size(), 24);

    // A range that does not reach beyond zero on every side has no rays.
    RyOptionPlane5 quadrant = planeOptions(0, 10, 0, 10);
    quadrant.gridOptions.UsePolarGrid = true;
    drawGrid(quadrant);
    // Nothing at all is recorded, so the circles go along with the rays.
    QVERIFY(m_page->device.engine.records.isEmpty());
}

void TestPlaneGrid::polarDots()
{
    RyOptionPlane5 o = dotOptions(-10, 10, -5, 5);
    o.gridOptions.UsePolarGrid = true;
    const RyPlane5& plane = drawGrid(o);
    QCOMPARE(plane.xAxis->minorText, QStringLiteral("1"));
    // 20 dots on each circle: none on the rays at 0, 90, 180 and 270 degrees.
    const QSet<QPair<double, double>> minor = dots(MinorColour);
    const QSet<QPair<double, double>> major = dots(MajorColour);
    // Of the 24 rays 4 lie on the axes, which leaves 20 dots a circle, on the minor circles 1 to 4
    // and the major circle 5.
    QCOMPARE(minor.size(), 4 * 20);
    QCOMPARE(major.size(), 20);
    for (const auto& p : minor + major) {
        QVERIFY(std::abs(p.first) > 1e-3 && std::abs(p.second) > 1e-3);
        // Measured in plane units, so the radius is whole even though a unit may have different
        // lengths on the two axes here.
        const double r = std::hypot(p.first, p.second);
        QVERIFY(std::abs(r - std::round(r)) < 1e-4);
    }
}

void TestPlaneGrid::raysAreBounded_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("drawn");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("72") << 72 << 72;
    // The stored count is held between 0 and 72 when drawing, so a huge number from a document
    // cannot make the drawing endless.
    QTest::newRow("a million") << 1000000 << 72;
}

void TestPlaneGrid::raysAreBounded()
{
    QFETCH(int, stored);
    QFETCH(int, drawn);
    RyOptionPlane5 o = planeOptions(-10, 10, -10, 10);
    o.gridOptions.UsePolarGrid = true;
    o.gridOptions.PolarRays = stored;
    drawGrid(o);
    QCOMPARE(m_page->records(PaintRecord::Line).size(), drawn);
    o.gridOptions.ShowGridDots = true;
    drawGrid(o);
    // Dots on the circles at 1 .. 10 only where there are rays.
    QVERIFY(m_page->records(PaintRecord::Path).size() <= 10 * drawn);
    // With dots switched on and no rays there is no path at all, so no circle is drawn in their
    // place.
    QCOMPARE(m_page->records(PaintRecord::Path).isEmpty(), drawn == 0);
}

void TestPlaneGrid::tinyStepsDrawNoDots()
{
    RyOptionPlane5 o = dotOptions(-1000, 1000, -1000, 1000);
    o.xAxisOptions.AutoMinor = false;
    // Over 2000 units this step would mean 20 million positions on the x axis alone. Such minor
    // dots are left out as a whole, while the major ones keep their own step.
    o.xAxisOptions.Minor = QStringLiteral("0.0001");
    drawGrid(o);
    QVERIFY(dots(MinorColour).isEmpty());
    QVERIFY(!dots(MajorColour).isEmpty());

    // The same limit holds for circles: a radius of 1000 in these steps would make 10 million of
    // them.
    o.gridOptions.UsePolarGrid = true;
    drawGrid(o);
    QVERIFY(dots(MinorColour).isEmpty());
    QVERIFY(!dots(MajorColour).isEmpty());
}

void TestPlaneGrid::hiddenGrid()
{
    RyOptionPlane5 o = dotOptions(-10, 10, -10, 10);
    o.gridOptions.ShowGrid = false;
    // DrawGrid itself obeys ShowGrid when it draws dots, unlike with the lines below.
    drawGrid(o);
    QVERIFY(m_page->device.engine.records.isEmpty());
    // Lines are drawn whenever asked: callers test ShowGrid.
    o.gridOptions.ShowGridDots = false;
    drawGrid(o);
    QVERIFY(!m_page->records(PaintRecord::Line).isEmpty());
    m_page->clear();
    // Uses the layout of the last drawGrid call, where ShowGrid is still false; here the plane
    // tests the switch itself before it draws lines.
    m_plane.DrawBackgroundAndGrid(&m_page->painter);
    QVERIFY(m_page->device.engine.records.isEmpty());
}

QTEST_MAIN(TestPlaneGrid)
#include "tst_planegrid.moc"
