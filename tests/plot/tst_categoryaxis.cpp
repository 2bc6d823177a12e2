/*
 * Checks how a category axis lays out and draws its labels, ticks and grid, and how the axes of a
 * ternary diagram fit a rectangle and map shares to points. Most tests lay an axis out against a
 * recording page, clear the page, draw, and then compare the recorded lines and texts with values
 * worked out from the options. Clearing between layout and drawing matters, because the counts
 * must cover the drawing alone. The page is shared through one member that is replaced around
 * every test run. Two tests also paint onto real images and save them as pictures to look at.
 */
#include "core/NumberText.h"
#include "equation/RyFontSetup.h"
#include "plot/RyLabelAxis2.h"
#include "plot/RyOptionPlane5.h"
#include "plot/RyTriAxes2.h"

#include "AxisTestPage.h"
#include "PlaneTestSupport.h"
#include "RyTestSupport.h"

#include <QFontMetrics>
#include <QtTest>

#include <cmath>
#include <memory>

// Category axes, and the triangular axes of a ternary diagram.
class TestCategoryAxis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    // Qt Test calls init and cleanup around each data row as well as each plain test, so records
    // and mouse regions of one row can't reach the next.
    void init() { m_page.reset(new RecordingPage); }
    void cleanup() { m_page.reset(); }

    void labelModes_data();
    void labelModes();
    void ticksAndLabels_data();
    void ticksAndLabels();
    void switches();
    void withoutLabels();
    void verticalAxis();
    void gridLines_data();
    void gridLines();
    void picture();

    void triangleCorners();
    void triangleFitsItsRectangle_data();
    void triangleFitsItsRectangle();
    void triangleDrawing();

private:
    // Options of a horizontal category axis with no end title and no gap,
    // so that the whole length carries categories.
    static RyOptionAxis5 categoryOptions(const QStringList& labels);
    // The width of the widest label in the options' scale font.
    int widestLabel(const RyOptionAxis5& o) const;

    // Holds a page only between init and cleanup. Axes and metrics in the tests work on its
    // painter and device, so they must not outlive the test function.
    std::unique_ptr<RecordingPage> m_page;
};

RyOptionAxis5 TestCategoryAxis::categoryOptions(const QStringList& labels)
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("0"), QStringLiteral("1"));
    o.CategoryLabels = labels;
    o.NotateEnd.clear();
    o.StandardGap = 0;
    return o;
}

int TestCategoryAxis::widestLabel(const RyOptionAxis5& o) const
{
    // Measured for the page's own device, so that the widths share the resolution of the painter
    // the axis is laid out with.
    const QFontMetrics metrics(o.ScaleFont, &m_page->device);
    // Starting from 0 makes an empty label list give the width 0.
    int widest = 0;
    for (const QString& label : o.CategoryLabels)
        widest = std::max(widest, metrics.size(0, label).width());
    return widest;
}

void TestCategoryAxis::labelModes_data()
{
    QTest::addColumn<double>("labelPerCategory");
    QTest::addColumn<int>("mode");
    // The first column is the widest label's width divided by the width of one category, so a
    // larger number means less room for the text.
    QTest::newRow("90 of 100: upright") << 0.9 << 0;
    QTest::newRow("150 of 100: turned -60") << 1.5 << 1;
    QTest::newRow("300 of 100: turned 270") << 3.0 << 2;
    QTest::newRow("450 of 100: turned 270") << 4.5 << 2;
}

void TestCategoryAxis::labelModes()
{
    QFETCH(double, labelPerCategory);
    QFETCH(int, mode);
    const RyOptionAxis5 o = categoryOptions({ "Monday", "Tue", "W" });
    const int lw = widestLabel(o);
    // Works back from the wanted ratio to an axis length for three categories. With a label 60
    // wide and a ratio of 1.5 the length is 120, each category is 40 wide, and 60 / 40 is 1.5
    // again. Rounding to a whole number lets the later int(length) pass on exactly the same
    // length.
    const double length = std::round(3 * lw / labelPerCategory);
    RyLabelAxis2 axis;
    const int thickness
        = axis.Initialise(RyPoint(100, 300), RyPoint(100 + length, 300), &m_page->painter, o, m_page->rects);
    QCOMPARE(axis.labels, o.CategoryLabels);
    // Each label takes one unit of the axis, so three labels make the range end at 3.
    QCOMPARE(axis.max, 3.0);
    QVERIFY(std::abs(axis.CategoryWidth() - length / 3) < 1e-9);
    QCOMPARE(axis.labelWidth, lw);
    QCOMPARE(axis.labelMode, mode);
    QCOMPARE(axis.thickness, thickness);
    // Turned labels need their length across the axis.
    const int across = mode == 0 ? axis.labelHeight : mode == 1 ? int(0.94 * lw) : lw;
    // For a label width of 60 the middle mode adds int(56.4) = 56 and the last mode the full 60;
    // an upright label adds only its height.
    QCOMPARE(thickness, int(o.AxisPipSize + across + axis.midTitleSize.height() + axis.standardGap));
    // The thickness asked for by length alone has to agree with the one the full layout returned.
    QCOMPARE(axis.Height(&m_page->painter, o, int(length)), thickness);
}

void TestCategoryAxis::ticksAndLabels_data()
{
    QTest::addColumn<bool>("ticksAtMiddles");
    QTest::addColumn<QList<double>>("ticks");
    // The three categories cover 0 to 3, so their middles are 0.5, 1.5 and 2.5. Ticks between
    // categories fall on the inner borders 1 and 2 only; the tick at 3 belongs to the end of the
    // axis and is checked apart.
    QTest::newRow("ticks at the middles") << true << QList<double> { 0.5, 1.5, 2.5 };
    QTest::newRow("ticks between") << false << QList<double> { 1, 2 };
}

void TestCategoryAxis::ticksAndLabels()
{
    QFETCH(bool, ticksAtMiddles);
    QFETCH(QList<double>, ticks);
    RyOptionAxis5 o = categoryOptions({ "red", "green", "blue" });
    o.LabelTickLocation = ticksAtMiddles;
    // Different colours let the test tell which pen drew a tick.
    o.MinorTickPen.setColor(QColor(0, 150, 0));
    o.MajorTickPen.setColor(QColor(0, 0, 150));
    RyLabelAxis2 axis;
    axis.Initialise(RyPoint(100, 300), RyPoint(400, 300), &m_page->painter, o, m_page->rects);
    // The label positions checked further down hold for upright text, so the mode is confirmed
    // first.
    QCOMPARE(axis.labelMode, 0);
    m_page->clear();
    axis.Draw(&m_page->painter, false, false);

    const QVector<Tick> drawn = horizontalTicks(m_page->records(PaintRecord::Line), axis, 300);
    // Ticks are split by length: those of exactly one pip mark categories, longer ones count as
    // full. Values are rounded to six decimals so that floating point noise doesn't upset the
    // comparison with the table.
    QList<double> half;
    QList<double> full;
    for (const Tick& t : drawn)
        (t.length == o.AxisPipSize ? half : full) << std::round(t.value * 1e6) / 1e6;
    QCOMPARE(half, ticks);
    // The end tick at the last category's end.
    QCOMPARE(full, QList<double> { 3 });
    // On a horizontal axis only ticks are vertical lines; the test on x leaves out the axis line
    // itself.
    for (const PaintRecord& r : m_page->records(PaintRecord::Line)) {
        if (r.line.x1() == r.line.x2())
            QCOMPARE(r.pen.color(), r.line.length() == o.AxisPipSize ? QColor(0, 150, 0) : QColor(0, 0, 150));
    }
    // Each label centred below its category's middle.
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    QCOMPARE(texts.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(textNear(texts, axis.S(i + 0.5).x, 2), o.CategoryLabels.at(i));
        QVERIFY(texts.at(i).at.y() > 300 + o.AxisPipSize);
    }
}

void TestCategoryAxis::switches()
{
    RyOptionAxis5 o = categoryOptions({ "red", "green", "blue" });
    o.NotateMid = QStringLiteral("colour");
    RyLabelAxis2 axis;
    // Lays the axis out anew on each call, so changes made to o between calls reach the next
    // drawing.
    auto draw = [&](bool noText, bool faint) {
        axis.Initialise(RyPoint(100, 300), RyPoint(400, 300), &m_page->painter, o, m_page->rects);
        m_page->clear();
        axis.Draw(&m_page->painter, noText, faint);
    };
    auto tickCount = [&] { return horizontalTicks(m_page->records(PaintRecord::Line), axis, 300).size(); };
    // noText plays no part.
    draw(true, false);
    // Four texts are the three labels and the middle title; four ticks are the three category
    // ticks and the end tick.
    QCOMPARE(m_page->records(PaintRecord::Text).size(), 4);
    QCOMPARE(tickCount(), 4);
    // Faint: line and titles in the axis pen; no ticks or labels.
    draw(false, true);
    QCOMPARE(tickCount(), 0);
    QCOMPARE(m_page->records(PaintRecord::Text).size(), 1);
    QCOMPARE(m_page->records(PaintRecord::Line).size(), 1);
    QCOMPARE(m_page->records(PaintRecord::Line).first().pen.color(), o.AxisPen.color());
    // No labels without ticks; no labels without the scale.
    o.ShowTicks = false;
    draw(false, false);
    // The one text left is the middle title, which depends on neither the ticks nor the scale.
    QCOMPARE(m_page->records(PaintRecord::Text).size(), 1);
    o.ShowTicks = true;
    o.ShowScale = false;
    draw(false, false);
    QCOMPARE(m_page->records(PaintRecord::Text).size(), 1);
    // Hiding the scale takes away the labels but leaves all four ticks.
    QCOMPARE(tickCount(), 4);
}

void TestCategoryAxis::withoutLabels()
{
    RyLabelAxis2 axis;
    RyOptionAxis5 o = categoryOptions({});
    axis.Initialise(RyPoint(100, 300), RyPoint(400, 300), &m_page->painter, o, m_page->rects);
    // With no labels the range ends at 1.1 rather than at the label count 0, so it never becomes
    // empty.
    QCOMPARE(axis.max, 1.1);
    QCOMPARE(axis.MaxLabelSize(&m_page->painter), QSize(0, 0));
    m_page->clear();
    axis.Draw(&m_page->painter, false, false);
    // The line and the end tick, no category tick or label.
    const QVector<Tick> ticks = horizontalTicks(m_page->records(PaintRecord::Line), axis, 300);
    QCOMPARE(ticks.size(), 1);
    QCOMPARE(ticks.first().length, 2.0 * o.AxisPipSize);
    QVERIFY(m_page->records(PaintRecord::Text).isEmpty());
}

void TestCategoryAxis::verticalAxis()
{
    RyOptionAxis5 o = categoryOptions({ "low", "middle", "high" });
    o.AxisType = 2;
    RyLabelAxis2 axis;
    // Runs from y = 500 up to y = 200, since screen y grows downward; the first category is
    // therefore the lowest.
    const int thickness
        = axis.Initialise(RyPoint(300, 500), RyPoint(300, 200), &m_page->painter, o, m_page->rects);
    QVERIFY(axis.options.Vertical);
    QCOMPARE(axis.labelMode, 0);
    // Across a vertical axis an upright label needs its width, where a horizontal axis needs its
    // height.
    QCOMPARE(thickness, o.AxisPipSize + widestLabel(o) + axis.standardGap);
    QCOMPARE(axis.Width(&m_page->painter, o, 300), thickness);
    // Read before Draw, so the region must come from the layout. Its right edge meets the outer
    // end of the ticks.
    const QRect numbers = m_page->rects.regions[APR_VERTICAL_NUMBERS];
    QCOMPARE(numbers.right(), 300 - o.AxisPipSize);
    m_page->clear();
    axis.Draw(&m_page->painter, false, false);
    // Labels stand left of the line, each level with its category's middle.
    const QVector<PaintRecord> texts = m_page->records(PaintRecord::Text);
    QCOMPARE(texts.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The recorded position is the left end of the text, so its advance is added to find the
        // right end.
        QVERIFY(
            texts.at(i).at.x() + QFontMetricsF(texts.at(i).font).horizontalAdvance(texts.at(i).text) < 300);
        // Categories are 100 apart here, so a tolerance of 12 can't mistake a neighbour's label
        // for the right one.
        QVERIFY(std::abs(texts.at(i).at.y() - axis.S(i + 0.5).y) < 12);
    }
}

void TestCategoryAxis::gridLines_data()
{
    QTest::addColumn<bool>("ticksAtMiddles");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QList<double>>("minorLines");
    QTest::addColumn<QList<double>>("majorLines");
    // Steps of 0.5 and 1 give minor lines at 0.5, 1.5, 2.5 and major lines at 1, 2, 3. Ticks at
    // the middles shift every line back by 0.5, which gives 0, 1, 2 and 0.5, 1.5, 2.5.
    QTest::newRow("moved back half a category")
        << true << "" << QList<double> { 0, 1, 2 } << QList<double> { 0.5, 1.5, 2.5 };
    QTest::newRow("at the steps") << false << "" << QList<double> { 0.5, 1.5, 2.5 }
                                  << QList<double> { 1, 2, 3 };
    // A major step of "0" drops the major lines, and no minor lines take their places.
    QTest::newRow("major switched off")
        << false << "0" << QList<double> { 0.5, 1.5, 2.5 } << QList<double> {};
}

void TestCategoryAxis::gridLines()
{
    QFETCH(bool, ticksAtMiddles);
    QFETCH(QString, major);
    QFETCH(QList<double>, minorLines);
    QFETCH(QList<double>, majorLines);
    RyOptionAxis5 o = categoryOptions({ "a", "b", "c" });
    o.LabelTickLocation = ticksAtMiddles;
    o.Major = major;
    RyLabelAxis2 axis;
    axis.Initialise(RyPoint(100, 300), RyPoint(400, 300), &m_page->painter, o, m_page->rects);
    // The category layout leaves the steps to an earlier range preparation.
    QVERIFY(axis.minorText.isEmpty());
    axis.minorText = QStringLiteral("0.5");
    axis.majorText = QStringLiteral("1");
    // The indices count minor steps: 0 to 6 in steps of 0.5 spans the whole range from 0 to 3.
    axis.minGridIndex = 0;
    axis.maxGridIndex = 6;
    m_page->clear();
    RyPen minorPen(QColor(200, 200, 200));
    RyPen majorPen(QColor(150, 150, 150));
    axis.DrawGrid(&m_page->painter, minorPen, majorPen, RyVector(0, -50), RyVector(0, -150));
    QList<double> minor;
    QList<double> majorFound;
    for (const PaintRecord& r : m_page->records(PaintRecord::Line)) {
        // Turns the line's first point back into an axis value; the pen colour then decides which
        // list it joins.
        const double v = std::round(axis.L(r.line.p1()) * 1e6) / 1e6;
        (r.pen.color() == minorPen.color() ? minor : majorFound) << v;
    }
    QCOMPARE(minor, minorLines);
    QCOMPARE(majorFound, majorLines);

    axis.logScale = true;
    m_page->clear();
    // On a logarithmic scale the same call must paint nothing at all.
    axis.DrawGrid(&m_page->painter, minorPen, majorPen, RyVector(0, -50), RyVector(0, -150));
    QVERIFY(m_page->device.engine.records.isEmpty());
}

void TestCategoryAxis::picture()
{
    AxisTestPage page(640, 360);
    page.painter.setRenderHint(QPainter::Antialiasing);
    const QStringList labels { "January", "February", "March", "April", "May", "June" };
    // Six labels share each length, leaving at most about 93, 50 and 18 per category, so that each
    // row shows the label mode with its own number.
    const double lengths[3] = { 560, 300, 110 };
    for (int row = 0; row < 3; ++row) {
        RyOptionAxis5 o = categoryOptions(labels);
        o.NotateEnd = QStringLiteral("month");
        o.StandardGap = 5;
        RyLabelAxis2 axis;
        const double y = 30 + row * 100;
        axis.Initialise(RyPoint(40, y), RyPoint(40 + lengths[row], y), &page.painter, o, page.rects);
        QCOMPARE(axis.labelMode, row);
        axis.Draw(&page.painter, false, false);
    }
    page.painter.end();
    QVERIFY(page.image.save(ryTestOutputPath(QStringLiteral("category_axes.png"))));
}

void TestCategoryAxis::triangleCorners()
{
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    RyTriAxes2 tri;
    QCOMPARE(tri.Initialise(QRect(0, 0, 500, 500), &o, &m_page->painter, m_page->rects), 0);
    QVERIFY(tri.side > 0);
    // The origin is the lower left corner. An equilateral triangle is 0.866 times its side high,
    // and the height is subtracted because screen y grows downward.
    const RyPoint apex(tri.originX + tri.side / 2.0, tri.originY - tri.side * 0.866025403);
    auto near = [](const RyPoint& a, const RyPoint& b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
    };
    // The first share pulls toward the apex, the second to the lower right corner and the third to
    // the lower left.
    QVERIFY(near(tri.S(1, 0, 0), apex));
    QVERIFY(near(tri.S(0, 1, 0), RyPoint(tri.originX + tri.side, tri.originY)));
    QVERIFY(near(tri.S(0, 0, 1), RyPoint(tri.originX, tri.originY)));
    // The centre lies a third of the height up, halfway across.
    QVERIFY(near(
        tri.S(1, 1, 1), RyPoint(tri.originX + tri.side / 2.0, tri.originY - tri.side * 0.866025403 / 3)));
    // Shares are normalised by their sum.
    QVERIFY(near(tri.S(20, 30, 50), tri.S(0.2, 0.3, 0.5)));
    // Shares that add up to 0 can't be normalised, so the result is the undefined point.
    QCOMPARE(tri.S(0, 0, 0), RyPoint(UndefinedNumber, UndefinedNumber));
    QCOMPARE(tri.titleB, QStringLiteral("B"));
    QVERIFY(m_page->rects == RyPlaneMouseRects());
}

void TestCategoryAxis::triangleFitsItsRectangle_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("byHeight");
    // A side of 900 would need a height of about 779, so the 300 high rectangle is limited by
    // height. In the narrow one a side of 300 needs only about 260 of the 900.
    QTest::newRow("wide and flat") << QRect(0, 0, 900, 300) << true;
    QTest::newRow("tall and narrow") << QRect(50, 0, 300, 900) << false;
}

void TestCategoryAxis::triangleFitsItsRectangle()
{
    QFETCH(QRect, rect);
    QFETCH(bool, byHeight);
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    RyTriAxes2 tri;
    tri.Initialise(rect, &o, &m_page->painter, m_page->rects);
    const QRect& area = tri.area;
    QVERIFY(rect.contains(area));
    // QRect::bottom() is one less than top plus height, hence the added 1.
    if (byHeight)
        QCOMPARE(tri.side, int((area.bottom() + 1 - area.top()) / 0.866025403));
    else
        QCOMPARE(tri.side, area.right() + 1 - area.left());
    // Centred across the rectangle, and inside the area.
    QVERIFY(std::abs(tri.originX + tri.side / 2.0 - (rect.left() + rect.right()) / 2.0) <= 1);
    QVERIFY(tri.S(1, 0, 0).y >= area.top() - 1);
    QVERIFY(tri.originY <= area.bottom() + 1);
}

void TestCategoryAxis::triangleDrawing()
{
    RyOptionPlane5 o;
    o.Initialise(PT_PLANE, QStringLiteral("Plane"));
    o.TriGraph_A = QStringLiteral("sand");
    o.TriGraph_GridPen.setColor(QColor(100, 100, 200));
    RyTriAxes2 unlaid;
    // Drawing before any layout has to leave the page empty.
    unlaid.Draw(&m_page->painter);
    QVERIFY(m_page->device.engine.records.isEmpty());

    RyTriAxes2 tri;
    tri.Initialise(QRect(0, 0, 600, 560), &o, &m_page->painter, m_page->rects);
    m_page->clear();
    tri.Draw(&m_page->painter);
    // 33 grid lines and 3 arrow shafts in the grid pen, 3 notched heads.
    int gridLines = 0;
    for (const PaintRecord& r : m_page->records(PaintRecord::Line))
        gridLines += r.pen.color() == QColor(100, 100, 200);
    QCOMPARE(gridLines, 36);
    QCOMPARE(m_page->records(PaintRecord::Polygon).size(), 3);
    // The numbers 0 .. 100 on each scale, and the three titles.
    int hundreds = 0;
    // "100" appears once per scale, so three hits show that each scale is numbered to its end.
    for (const PaintRecord& r : m_page->records(PaintRecord::Text))
        hundreds += r.text == QStringLiteral("100");
    QCOMPARE(hundreds, 3);
    // Eleven numbers on each of three scales, plus the titles, make 36 texts.
    QCOMPARE(m_page->records(PaintRecord::Text).size(), 3 * 11 + 3);
    QVERIFY(!m_page->device.engine.text(QStringLiteral("sand")).text.isEmpty());

    QImage image(600, 560, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RyPlaneMouseRects rects;
    // The same object is laid out again for another painter, so a second layout must fully replace
    // the first.
    tri.Initialise(image.rect(), &o, &painter, rects);
    tri.Draw(&painter);
    painter.end();
    QVERIFY(image.save(ryTestOutputPath(QStringLiteral("triangular_axes.png"))));
}

QTEST_MAIN(TestCategoryAxis)
#include "tst_categoryaxis.moc"
