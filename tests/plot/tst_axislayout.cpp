/*
 * Lays out axes on a painter over an image and checks the geometry that results: the ends of the
 * line, the room for titles and break marks, the label sizes, the mouse regions and the effect of
 * changing the scale. Initialise turns options and two points into this layout, leaving part of it
 * in the axis and part in the rects of the page. The rescaling tests then call SetHimetricPerUnit
 * on an axis laid out before. Text sizes are measured anew for each comparison, since they depend
 * on the fonts and the device. The last test also paints a picture.
 */
#include "core/NumberText.h"
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"
#include "plot/RyAxis5.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyPlaneMouseRects.h"

#include "AxisTestPage.h"
#include "RyTestSupport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

RY_ALSO_DECIMAL_COMMA

class TestAxisLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();
    void cleanup();

    void endTitleRoom_data();
    void endTitleRoom();
    void breakMarkRoom_data();
    void breakMarkRoom();
    void reverseDirection();
    void gridPositions_data();
    void gridPositions();
    void titleSizes();
    void numberWidths();
    void measuredThickness_data();
    void measuredThickness();
    void horizontalRegions();
    void verticalRegions();
    void rescaleRange_data();
    void rescaleRange();
    void rescaleLength_data();
    void rescaleLength();
    void rescaleZeroLengthAxis();
    void picture();

private:
    // The typeset size of a text with the number options of an axis.
    QSize numberSize(const RyOptionAxis5& o, const QString& text);

    // Holds the image, the painter and the region rects together. It is renewed for each row, so
    // regions left by one layout cannot satisfy the checks of another.
    std::unique_ptr<AxisTestPage> m_page;
};

void TestAxisLayout::init()
{
    m_page.reset(new AxisTestPage(640, 480));
}

void TestAxisLayout::cleanup()
{
    m_page.reset();
}

QSize TestAxisLayout::numberSize(const RyOptionAxis5& o, const QString& text)
{
    // The options, the font and the painter have to match what the axis uses for its numbers. With
    // a different device or font the sizes would differ by a few pixels and the comparisons would
    // fail.
    RyEOptions options(EP_NUMBERS);
    options.Font = o.ScaleFont;
    RyEquation6 equation;
    equation.Set(text, options);
    const RyESize size = equation.GetExtent(&m_page->painter, options);
    return QSize(size.width, size.height);
}

// The room is taken at the high end, except on a scale that is negative throughout, where the
// title belongs to the low end.
void TestAxisLayout::endTitleRoom_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("sizeFactor");
    QTest::addColumn<bool>("atEnd"); // else at the start

    QTest::newRow("positive, no title") << "-10"
                                        << "10"
                                        << "" << 1.0 << true;
    QTest::newRow("negative, no title") << "-10"
                                        << "-2"
                                        << "" << 1.0 << false;
    QTest::newRow("positive, title x") << "-10"
                                       << "10"
                                       << "x" << 1.0 << true;
    QTest::newRow("positive, title, size factor 3") << "-10"
                                                    << "10"
                                                    << "time" << 3.0 << true;
}

void TestAxisLayout::endTitleRoom()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, title);
    QFETCH(double, sizeFactor);
    QFETCH(bool, atEnd);

    RyOptionAxis5 o = axisOptions(min, max);
    o.NotateEnd = title;
    o.StandardGap = 5;
    o.SizeFactor = sizeFactor;
    // Without this the range -10..-2 would be broken and would take room for its mark as well, as
    // the rows of breakMarkRoom show.
    o.AllowBreakScale = false;
    RyAxis5 axis;
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);

    // A text title is measured in its font on the painter's device.
    const int titleWidth = QFontMetrics(o.NotateEndFont, &m_page->image).size(0, title).width();
    QCOMPARE(axis.endTitleSize.width(), titleWidth);
    // An empty title has no height either, not even that of one line in its font.
    QCOMPARE(axis.endTitleSize.height() == 0, title.isEmpty());
    // The gap grows with the size factor and is cut to whole pixels, while the measured title is
    // added as it is. Without a title the room is 5, so the axis ends at 545 or, for the negative
    // range, starts at 55.
    const double room = int(5 * sizeFactor) + titleWidth;
    QCOMPARE(axis.start, RyPoint(atEnd ? 50 : 50 + room, 300));
    QCOMPARE(axis.end, RyPoint(atEnd ? 550 - room : 550, 300));
    // The points handed to Initialise are kept beside the shortened ends.
    QCOMPARE(axis.beforeStart, RyPoint(50, 300));
    QCOMPARE(axis.afterEnd, RyPoint(550, 300));
    // With a size factor of 3 the ticks are 15 and the arrow size 30.
    QCOMPARE(axis.tickSize, int(5 * sizeFactor));
    QCOMPARE(axis.arrowSize, int(10 * sizeFactor));
}

// In these rows the room of the mark is six times the break width times the size factor: 6 * 3 * 1
// = 18 and 6 * 5 * 2 = 60. The other end gives up the gap, 5 or 10. A positive scale starts at 100
// + 18 = 118, and a negative one ends at 500 - 18 = 482.
void TestAxisLayout::breakMarkRoom_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("breakWidth");
    QTest::addColumn<double>("sizeFactor");
    QTest::addColumn<double>("startX");
    QTest::addColumn<double>("endX");

    // Empty end title: the title room is the standard gap alone.
    QTest::newRow("positive, width 3") << "2"
                                       << "10" << 3 << 1.0 << 118.0 << 495.0;
    QTest::newRow("positive, width 5, size factor 2") << "2"
                                                      << "10" << 5 << 2.0 << 160.0 << 490.0;
    QTest::newRow("negative, width 3") << "-10"
                                       << "-2" << 3 << 1.0 << 105.0 << 482.0;
}

void TestAxisLayout::breakMarkRoom()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, breakWidth);
    QFETCH(double, sizeFactor);
    QFETCH(double, startX);
    QFETCH(double, endX);

    RyOptionAxis5 o = axisOptions(min, max);
    o.NotateEnd.clear();
    o.BreakWidth = breakWidth;
    o.SizeFactor = sizeFactor;
    RyAxis5 axis;
    axis.Initialise(RyPoint(100, 200), RyPoint(500, 200), &m_page->painter, o, m_page->rects);
    QVERIFY(axis.broken);
    QCOMPARE(axis.start.x, startX);
    QCOMPARE(axis.end.x, endX);
    // A limit with a minus sign marks the negative scale, whose break lies at the high end. The
    // break point is the original point and not the shortened one.
    QCOMPARE(axis.breakPoint, max.startsWith(QLatin1Char('-')) ? axis.afterEnd : axis.beforeStart);
    // The values of the broken range start right after the break room.
    QCOMPARE(axis.S(axis.min), axis.start);
}

void TestAxisLayout::reverseDirection()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    // The points are still given from left to right; the layout exchanges them, so beforeStart
    // becomes the second one.
    o.ReverseDirection = true;
    RyAxis5 axis;
    axis.Initialise(RyPoint(100, 200), RyPoint(500, 200), &m_page->painter, o, m_page->rects);
    QCOMPARE(axis.beforeStart, RyPoint(500, 200));
    QCOMPARE(axis.afterEnd, RyPoint(100, 200));
    QCOMPARE(axis.direction, RyVector(-1, 0));
    QVERIFY(axis.S(5).x < axis.S(0).x);
    // Placed automatically as a leftward axis.
    QVERIFY(!axis.options.Vertical);
    // A leftward axis would have its normal pointing up. The flip turns it down again, which keeps
    // ticks and numbers below the line as on a rightward axis.
    QVERIFY(axis.options.FlipNormal);
    QCOMPARE(axis.normal, RyVector(0, 1));
}

// The snapped grid widens -9.3..9.3 to the next major values, -10..10. The large grid adds a
// sixteenth of the range at each end: 18.6 * 0.0625 = 1.1625, which gives 10.4625.
void TestAxisLayout::gridPositions_data()
{
    QTest::addColumn<bool>("largeGrid");
    QTest::addColumn<double>("minGridValue");
    QTest::addColumn<double>("maxGridValue");
    QTest::newRow("snapped") << false << -10.0 << 10.0;
    QTest::newRow("large grid") << true << -9.3 - 18.6 * 0.0625 << 9.3 + 18.6 * 0.0625;
}

void TestAxisLayout::gridPositions()
{
    QFETCH(bool, largeGrid);
    QFETCH(double, minGridValue);
    QFETCH(double, maxGridValue);

    RyOptionAxis5 o = axisOptions(QStringLiteral("-9.3"), QStringLiteral("9.3"));
    o.LargeGrid = largeGrid;
    RyAxis5 axis;
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);
    QCOMPARE(axis.minGridValue, minGridValue);
    QCOMPARE(axis.maxGridValue, maxGridValue);
    // With the large grid the scale itself is widened to the same limit, not just the grid.
    if (largeGrid)
        QCOMPARE(axis.maxGridValue, axis.max);
    // Both vectors are offsets from the zero of the scale and not from the start of the axis.
    QCOMPARE(axis.minGridVector, axis.S(minGridValue) - axis.S(0));
    QCOMPARE(axis.maxGridVector, axis.S(maxGridValue) - axis.S(0));
    // The fractions are those of the snapped ends in both cases.
    QCOMPARE(axis.firstGridFraction, axis.R(-10));
    // The upper fraction carries one percent extra and the lower one does not, so the two are not
    // mirror images even on this symmetric range.
    QCOMPARE(axis.lastGridFraction, axis.R(10) * 1.01);
}

void TestAxisLayout::titleSizes()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    o.NotateEnd = QStringLiteral("x^2");
    // Sends the end title through the typesetter, while the middle title stays plain text. The two
    // sizes therefore have to be measured in different ways.
    o.NotateEndEqn = true;
    o.NotateMid = QStringLiteral("distance in m");
    RyAxis5 axis;
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);

    // These options repeat those expected for the end title. LowerCase matters to the measured
    // width, and its value in the axis is checked below.
    RyEOptions titleOptions(EP_TEXT);
    titleOptions.LowerCase = 0;
    titleOptions.Font = o.NotateEndFont;
    RyEquation6 equation;
    equation.Set(o.NotateEnd, titleOptions);
    const RyESize typeset = equation.GetExtent(&m_page->painter, titleOptions);
    // Two sizes of zero would also be equal, so the typeset size has to be a real one first.
    QVERIFY(typeset.width > 0);
    QCOMPARE(axis.endTitleSize, QSize(typeset.width, typeset.height));
    QCOMPARE(axis.midTitleSize, QFontMetrics(o.NotateMidFont, &m_page->image).size(0, o.NotateMid));
    QCOMPARE(axis.endTitleOptions.LowerCase, 0);

    // The alternative end title replaces the title while it is chosen.
    o.UseNotateEndAlt = true;
    o.NotateEndAlt.clear();
    // The same axis is laid out again. The size has to drop to zero, which shows that nothing of
    // the first title is kept.
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);
    QCOMPARE(axis.endTitleSize, QSize(0, 0));
}

void TestAxisLayout::numberWidths()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    RyAxis5 axis;
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);
    const QSize high = numberSize(o, QStringLiteral("10"));
    const QSize step = numberSize(o, axis.majorText);
    QCOMPARE(axis.maxLabelWidth, high.width());
    QCOMPARE(axis.minLabelWidth, numberSize(o, QStringLiteral("-10")).width());
    // The shared label width covers the high end and the step. The low end, with its minus sign,
    // stays out of it and has a field of its own.
    QCOMPARE(axis.labelWidth, std::max(high.width(), step.width()));
    QCOMPARE(axis.labelHeight, std::max(high.height(), step.height()));

    // As a time of day the high end reads "10:00 am"; the low end never does.
    o.ShowAsTime = true;
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);
    QCOMPARE(axis.maxLabelWidth, numberSize(o, QStringLiteral("10:00 am")).width());
    QCOMPARE(axis.minLabelWidth, numberSize(o, QStringLiteral("-10")).width());

    // A logarithmic scale makes room for its lowest decade label, and for
    // no negative one when it has no negative side (this axis had one before).
    o = axisOptions(QStringLiteral("0"), QStringLiteral("1000"));
    o.LogScale = true;
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);
    QCOMPARE(axis.posLowDecade, 6);
    const int zeroWidth = numberSize(o, QStringLiteral("0")).width();
    const int decadeWidth = numberSize(o, QStringLiteral("0.1")).width();
    // Makes sure that the two texts differ in width; otherwise the next comparison could not tell
    // room for "0.1" from room for "0".
    QVERIFY(decadeWidth > zeroWidth);
    QCOMPARE(axis.minLabelWidth, decadeWidth);
}

// The second row lifts the mark above the 5 pixels that are the least value in both sums, so that
// each branch of the maximum is used.
void TestAxisLayout::measuredThickness_data()
{
    QTest::addColumn<QString>("midTitle");
    QTest::addColumn<int>("breakHeight");
    QTest::newRow("no titles") << "" << 5;
    QTest::newRow("no titles, tall break mark") << "" << 12;
    QTest::newRow("middle title") << "time in s" << 5;
}

void TestAxisLayout::measuredThickness()
{
    QFETCH(QString, midTitle);
    QFETCH(int, breakHeight);

    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    o.NotateEnd.clear();
    o.NotateMid = midTitle;
    o.BreakHeight = breakHeight;
    // There is no Initialise here: Height and Width are handed the options and have to work out
    // the thickness from them alone.
    RyAxis5 axis;
    // An empty title counts as zero, although its font would still report the height of a line.
    const int midHeight = midTitle.isEmpty() ? 0 : QFontMetrics(o.NotateMidFont, &m_page->image).height();

    // Horizontal: the labels are the high grid end "10" and the major step "5".
    const int labelHeight
        = std::max(numberSize(o, QStringLiteral("10")).height(), numberSize(o, "5").height());
    QVERIFY(labelHeight > 0);
    // The sum is cut to whole pixels once, at the end. Without a title, a mark of 12 and a label
    // height of 15 give 12 + 19.5 and thus 31.
    QCOMPARE(
        axis.Height(&m_page->painter, o, 0), int(midHeight + std::max(breakHeight, 5) + 1.3 * labelHeight));

    // Vertical: the widest label, the ticks and the middle title turned.
    const int widest = std::max({ numberSize(o, QStringLiteral("-10")).width(),
        numberSize(o, QStringLiteral("10")).width(), numberSize(o, QStringLiteral("5")).width() });
    // The label of the low end counts here, as it is usually the widest because of its sign. The
    // middle title is turned, so its height adds to the width.
    QCOMPARE(axis.Width(&m_page->painter, o, 0), widest + std::max(5, breakHeight) + 5 + midHeight);

    // A wide end title sets the least thickness of a vertical axis.
    o.NotateEnd = QStringLiteral("a very long end title indeed");
    // The end title is centred over the line, so half of it reaches to one side. That half
    // replaces the sum when it is larger.
    const int endWidth = QFontMetrics(o.NotateEndFont, &m_page->image).size(0, o.NotateEnd).width();
    QCOMPARE(axis.Width(&m_page->painter, o, 0),
        std::max(widest + std::max(5, breakHeight) + 5 + midHeight, endWidth / 2));
}

void TestAxisLayout::horizontalRegions()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    o.NotateMid = QStringLiteral("time");
    RyAxis5 axis;
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);
    const int ra = axis.arrowRatio * axis.arrowSize;
    // Fixes the length of the arrowhead first, since the regions below are worked out from it.
    QCOMPARE(ra, 20);

    const QRect line = m_page->rects.regions[APR_HORIZONTAL_LINE];
    const QRect arrow = m_page->rects.regions[APR_HORIZONTAL_ARROW];
    const QRect numbers = m_page->rects.regions[APR_HORIZONTAL_NUMBERS];
    const QRect mid = m_page->rects.regions[APR_HORIZONTAL_MID_TITLE];
    const QRect endTitle = m_page->rects.regions[APR_HORIZONTAL_END_TITLE];
    // The line band runs from the first point to the arrowhead, a tick to each side.
    QCOMPARE(line.left(), 50);
    QCOMPARE(line.top(), 295);
    QCOMPARE(line.height(), 10);
    // QRect::right() is the last column inside the rectangle, so one more gives the first column
    // after it. The line band and the arrow region meet without gap or overlap.
    QCOMPARE(line.right() + 1, arrow.left());
    // The arrowhead, then the end title up to the second point.
    QCOMPARE(arrow.width(), ra);
    QCOMPARE(arrow.right() + 1, endTitle.left());
    QCOMPARE(endTitle.right() + 1, 550);
    QCOMPARE(endTitle.size(), axis.endTitleSize);
    // A title of odd height cannot be centred exactly on whole pixels, hence the tolerance of one.
    QVERIFY(qAbs(endTitle.center().y() - 300) <= 1);
    // The numbers below the line, the middle title below them, centred.
    QCOMPARE(numbers.top(), 305);
    QCOMPARE(numbers.height(), axis.labelHeight + 5);
    // The number band is 5 pixels taller than the labels, so the title region begins inside it.
    // With a label height of 15 the band ends at 325 and the title starts at 320.
    QCOMPARE(mid.top(), 305 + axis.labelHeight);
    QCOMPARE(mid.size(), axis.midTitleSize);
    QVERIFY(qAbs(mid.center().x() - axis.S(0).x) < 2);
    QCOMPARE(axis.midTitleRect, mid);
    // The offset is the distance from the line to the top of the middle title, the 305 above less
    // the 300 of the line.
    QCOMPARE(axis.titleOffset, 5 + axis.labelHeight);
    // A point on the line finds the line band; below it the numbers.
    QCOMPARE(m_page->rects.GetAxisRegion(QPoint(300, 300)), APR_HORIZONTAL_LINE);
    QCOMPARE(m_page->rects.GetAxisRegion(QPoint(300, 310)), APR_HORIZONTAL_NUMBERS);
    QCOMPARE(m_page->rects.GetAxisRegion(mid.center()), APR_HORIZONTAL_MID_TITLE);
    // Fifty pixels above the line lies outside every band, since the numbers are on the lower
    // side.
    QCOMPARE(m_page->rects.GetAxisRegion(QPoint(300, 250)), APR_NONE);
}

void TestAxisLayout::verticalRegions()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("Plane-y"));
    o.NotateMid = QStringLiteral("height");
    RyAxis5 axis;
    // The first point is the lower one, so the arrow and the end title take their room at the top.
    axis.Initialise(RyPoint(300, 450), RyPoint(300, 50), &m_page->painter, o, m_page->rects);
    QVERIFY(axis.options.Vertical);
    const int ra = axis.arrowRatio * axis.arrowSize;

    const QRect line = m_page->rects.regions[APR_VERTICAL_LINE];
    const QRect arrow = m_page->rects.regions[APR_VERTICAL_ARROW];
    const QRect numbers = m_page->rects.regions[APR_VERTICAL_NUMBERS];
    const QRect mid = m_page->rects.regions[APR_VERTICAL_MID_TITLE];
    const QRect endTitle = m_page->rects.regions[APR_VERTICAL_END_TITLE];
    // The line band, normalised upward from the first point to the arrowhead.
    QCOMPARE(line.left(), 295);
    QCOMPARE(line.width(), 10);
    // The rectangle has its top above its bottom although the axis runs upward; an unnormalised
    // one would contain no point.
    QVERIFY(line.bottom() >= 449 && line.bottom() <= 451);
    QVERIFY(qAbs(line.top() - (50 + axis.endTitleSize.height() + ra)) <= 1);
    // Across the axis the head takes the arrow size to each side, and along it the length ra.
    QCOMPARE(arrow.width(), 2 * axis.arrowSize);
    QVERIFY(qAbs(arrow.top() - (50 + axis.endTitleSize.height())) <= 1);
    // The end title above the arrowhead, centred on the line.
    QCOMPARE(endTitle.top(), 50);
    QCOMPARE(endTitle.size(), axis.endTitleSize);
    QVERIFY(qAbs(endTitle.center().x() - 300) <= 1);
    // The numbers left of the ticks; the turned middle title left of them.
    QCOMPARE(numbers.right() + 1, 300 - 5);
    QCOMPARE(numbers.width(), axis.labelWidth + 5);
    // Here the two regions meet exactly. The number band starts at 295 - (labelWidth + 5), which
    // is the column where the title ends.
    QCOMPARE(mid.right() + 1, 300 - 10 - axis.labelWidth);
    // The title is drawn turned by a right angle, so its region has width and height exchanged.
    QCOMPARE(mid.size(), axis.midTitleSize.transposed());
    QVERIFY(qAbs(mid.center().y() - axis.S(0).y) <= 1);
    QCOMPARE(axis.midTitleRect, mid);
    QCOMPARE(m_page->rects.GetAxisRegion(QPoint(300, 250)), APR_VERTICAL_LINE);
    QCOMPARE(m_page->rects.GetAxisRegion(QPoint(290, 250)), APR_VERTICAL_NUMBERS);
}

// The length of the axis is fixed in these rows, so the range changes by the inverse of the
// factor. For 20..30 at twice the scale, 5 units remain and the end nearest to zero stays. Ranges
// across zero change about zero instead, as -4..12 becomes -8..24 at half the scale.
void TestAxisLayout::rescaleRange_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<double>("factor"); // wanted / present
    QTest::addColumn<bool>("rangeMode");
    QTest::addColumn<double>("newMin");
    QTest::addColumn<double>("newMax");

    QTest::newRow("twice the scale halves the range about zero") << "-10"
                                                                 << "10" << 2.0 << false << -5.0 << 5.0;
    QTest::newRow("range mode, half the scale") << "-4"
                                                << "12" << 0.5 << true << -8.0 << 24.0;
    QTest::newRow("positive range keeps its low end") << "20"
                                                      << "30" << 2.0 << false << 20.0 << 25.0;
    QTest::newRow("negative range keeps its high end") << "-30"
                                                       << "-20" << 2.0 << false << -25.0 << -20.0;
}

void TestAxisLayout::rescaleRange()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(double, factor);
    QFETCH(bool, rangeMode);
    QFETCH(double, newMin);
    QFETCH(double, newMax);

    RyOptionAxis5 o = axisOptions(min, max);
    // The expected ends are computed from the typed limits, so the range must not be widened for
    // the arrows first.
    o.ExpandScaleForArrows = false;
    o.NotateEnd.clear();
    RyAxis5 axis;
    axis.Initialise(RyPoint(50, 300), RyPoint(550, 300), &m_page->painter, o, m_page->rects);
    const double present = axis.GetHiMetricPerUnit(&m_page->painter);
    // A himetric unit is a hundredth of a millimetre, 2540 to the inch. At 96 dots per inch and 24
    // pixels per unit the scale is 2540 / 96 * 24 = 635.
    QCOMPARE(
        present, 2540.0 / m_page->image.logicalDpiX() * (axis.end.x - axis.start.x) / (axis.max - axis.min));
    const RyPoint start = axis.start;
    const RyPoint end = axis.end;
    // The value 77 is a marker: where it is found again after the call, the argument was not
    // written.
    int shiftA = 77;
    int shiftB = 77;
    axis.SetHimetricPerUnit(&m_page->painter, present * factor, rangeMode, shiftA, shiftB);
    QCOMPARE(axis.min, newMin);
    QCOMPARE(axis.max, newMax);
    QCOMPARE(axis.gridMin, newMin);
    QCOMPARE(axis.gridMax, newMax);
    QCOMPARE(axis.start, start);
    QCOMPARE(axis.end, end);
    // A change of the range moves nothing on the screen. The first shift is left untouched and the
    // second is set to zero.
    QCOMPARE(shiftA, 77);
    QCOMPARE(shiftB, 0);
    QVERIFY(qAbs(axis.GetHiMetricPerUnit(&m_page->painter) / (present * factor) - 1) < 1e-12);
}

void TestAxisLayout::rescaleLength_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("across zero") << "-5"
                                 << "15" << false;
    QTest::newRow("across zero, vertical") << "-5"
                                           << "15" << true;
    QTest::newRow("positive, broken") << "50"
                                      << "60" << false;
    QTest::newRow("negative, broken") << "-60"
                                      << "-50" << false;
}

// Half the scale without range mode takes the other way from rescaleRange: the range is kept and
// the axis gets shorter.
void TestAxisLayout::rescaleLength()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, vertical);

    RyOptionAxis5 o = axisOptions(min, max);
    RyAxis5 axis;
    if (vertical)
        axis.Initialise(RyPoint(300, 451), RyPoint(300, 51), &m_page->painter, o, m_page->rects);
    else
        axis.Initialise(RyPoint(51, 300), RyPoint(551, 300), &m_page->painter, o, m_page->rects);
    // Picks the coordinate that runs along the axis, so that the same checks serve both
    // orientations.
    const auto along = [&](const RyPoint& p) { return vertical ? p.y : p.x; };
    const double present = axis.GetHiMetricPerUnit(&m_page->painter);
    const double oldMin = axis.min;
    const double oldMax = axis.max;
    const double oldStart = along(axis.start);
    const double oldEnd = along(axis.end);
    // The old position of zero has to be taken before the call, because the call changes the axis
    // in place.
    const double oldZero = along(axis.S(0));
    const RyVector maxGridVector = axis.maxGridVector;
    int shiftA = 77;
    int shiftB = 77;
    axis.SetHimetricPerUnit(&m_page->painter, present / 2, false, shiftA, shiftB);

    // The range stays; the axis is half as long about its middle.
    QCOMPARE(axis.min, oldMin);
    QCOMPARE(axis.max, oldMax);
    const double middle = int(0.5 * (oldStart + oldEnd));
    // Each end is halved as a distance from the middle and cut towards zero twice. Ends at 51 and
    // 546 have the middle 298. The start becomes 298 - 123 = 175 and the end 298 + 124 = 422.
    QCOMPARE(along(axis.start), middle + int(int(oldStart - middle) / 2.0));
    QCOMPARE(along(axis.end), middle + int(int(oldEnd - middle) / 2.0));
    QCOMPARE(axis.maxGridVector, RyVector(maxGridVector.dx / 2, maxGridVector.dy / 2));
    // The shifts report how far the fixed value of the scale has moved. Across zero this is the
    // zero itself and only the second shift is written. Otherwise both carry the movement of the
    // end nearest to zero.
    if (axis.gridMin <= 0 && axis.gridMax >= 0) {
        QCOMPARE(shiftA, 77);
        QCOMPARE(shiftB, int(along(axis.S(0)) - int(oldZero)));
        // Zero lies a quarter of the way along -5..15 and not in the middle, so shortening the
        // axis has to move it.
        QVERIFY(shiftB != 0);
    } else if (axis.gridMin > 0) {
        QCOMPARE(shiftA, int(along(axis.start) - oldStart));
        QCOMPARE(shiftB, shiftA);
    } else {
        QCOMPARE(shiftA, int(along(axis.end) - oldEnd));
        QCOMPARE(shiftB, shiftA);
    }
}

void TestAxisLayout::rescaleZeroLengthAxis()
{
    RyOptionAxis5 o = axisOptions(QStringLiteral("-10"), QStringLiteral("10"));
    o.NotateEnd.clear();
    // With no gap and no title, nothing is taken from the line, and both ends stay on the one
    // point given.
    o.StandardGap = 0;
    RyAxis5 axis;
    axis.Initialise(RyPoint(200, 200), RyPoint(200, 200), &m_page->painter, o, m_page->rects);
    QCOMPARE(axis.GetHiMetricPerUnit(&m_page->painter), 0.0);
    // Markers that show whether the call writes the step texts anew. It has to do so even when
    // there is no length to scale.
    axis.majorText = QStringLiteral("stale");
    axis.minorText = QStringLiteral("stale");
    const double min = axis.min;
    const double max = axis.max;
    int shiftA = 77;
    int shiftB = 77;
    axis.SetHimetricPerUnit(&m_page->painter, 1000, false, shiftA, shiftB);
    QCOMPARE(axis.majorText, QStringLiteral("5"));
    QCOMPARE(axis.minorText, QStringLiteral("1"));
    QCOMPARE(axis.min, min);
    QCOMPARE(axis.max, max);
    QCOMPARE(shiftA, 77);
    QCOMPARE(shiftB, 0);
    // Nor does a wanted scale that is not a positive number change anything else.
    axis.Initialise(RyPoint(50, 200), RyPoint(550, 200), &m_page->painter, o, m_page->rects);
    const RyPoint end = axis.end;
    // Zero and a negative scale are tried, one in each mode. Neither may change the range or the
    // ends.
    axis.SetHimetricPerUnit(&m_page->painter, 0, false, shiftA, shiftB);
    axis.SetHimetricPerUnit(&m_page->painter, -5, true, shiftA, shiftB);
    QCOMPARE(axis.min, min);
    QCOMPARE(axis.end, end);
}

// The layout of an x and a y axis, with their regions outlined: the numbers
// at the major steps, the titles in their regions.
void TestAxisLayout::picture()
{
    RyOptionAxis5 xo = axisOptions(QStringLiteral("-3"), QStringLiteral("8"));
    xo.NotateMid = QStringLiteral("time in s");
    RyOptionAxis5 yo = axisOptions(QStringLiteral("-2pi"), QStringLiteral("2pi"), QStringLiteral("Plane-y"));
    yo.NotateMid = QStringLiteral("angle");
    yo.NotateEnd = QStringLiteral("θ");
    RyAxis5 x;
    RyAxis5 y;
    // The x axis crosses the y axis at its zero, and the y axis the x axis at its zero.
    y.Initialise(RyPoint(320, 450), RyPoint(320, 30), &m_page->painter, yo, m_page->rects);
    const double crossing = y.S(0).y;
    x.Initialise(RyPoint(60, crossing), RyPoint(620, crossing), &m_page->painter, xo, m_page->rects);
    // The first layout of y served to find the height of its zero, which moving the axis sideways
    // does not alter. This second one replaces the regions left at the old place. Both axes can
    // share the rects because horizontal and vertical regions have separate entries.
    y.Initialise(RyPoint(x.S(0).x, 450), RyPoint(x.S(0).x, 30), &m_page->painter, yo, m_page->rects);

    QPainter& p = m_page->painter;
    p.setRenderHint(QPainter::Antialiasing);
    for (RyAxis5* axis : { &x, &y }) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(axis->beforeStart.toQPointF(), axis->afterEnd.toQPointF());
        const double step = RyC(axis->majorText, true);
        // Starts at the first multiple of the step inside the grid: from -3 with step 2,
        // ceil(-1.5) * 2 = -2. The small allowance keeps the last multiple when the repeated
        // additions overshoot it slightly.
        for (double v = std::ceil(axis->gridMin / step) * step; v <= axis->gridMax + 1e-9; v += step) {
            const RyPoint at = axis->S(v);
            const QPointF tick(axis->normal.dx * axis->tickSize, axis->normal.dy * axis->tickSize);
            p.drawLine(at.toQPointF() - tick, at.toQPointF() + tick);
            // The other axis passes here. The comparison has a tolerance because the running sum
            // may miss zero by a rounding error.
            if (std::abs(v) < 1e-9)
                continue;
            axis->numberEquation.horizontalAlignment
                = axis->options.Vertical ? Qt::AlignRight : Qt::AlignHCenter;
            axis->numberEquation.verticalAlignment = axis->options.Vertical ? Qt::AlignVCenter : Qt::AlignTop;
            axis->numberEquation.Set(RyC(v, 3), axis->numberOptions);
            // Two tick lengths along the normal leave one tick length free between the tip and the
            // number. The alignment set above decides which edge of the number lies on this point.
            const QPointF place = at.toQPointF() + 2 * tick;
            axis->numberEquation.Draw(&p, int(place.x()), int(place.y()), axis->numberOptions);
        }
    }
    p.setPen(QPen(QColor(0, 120, 255), 1));
    for (int i = 0; i < RyPlaneMouseRects::RegionCount; ++i)
        m_page->rects.drawRect(&p, RyAxisPlaneRegion(i));
    p.setPen(Qt::darkRed);
    p.setFont(xo.NotateMidFont);
    p.drawText(x.midTitleRect, Qt::AlignCenter, xo.NotateMid);
    p.setFont(xo.NotateEndFont);
    p.drawText(m_page->rects.regions[APR_HORIZONTAL_END_TITLE], Qt::AlignCenter, xo.NotateEnd);
    p.drawText(m_page->rects.regions[APR_VERTICAL_END_TITLE], Qt::AlignCenter, yo.NotateEnd);
    // The y axis' middle title is drawn turned.
    p.setFont(yo.NotateMidFont);
    // The rotation applies to the painter as a whole and is undone below, so that later drawing
    // would not be turned too.
    p.save();
    p.translate(y.midTitleRect.center());
    p.rotate(-90);
    // The origin is now the centre of the region, so the rectangle is laid around it with width
    // and height exchanged. A region 20 wide and 60 high becomes (-30, -10, 60, 20).
    p.drawText(QRect(-y.midTitleRect.height() / 2, -y.midTitleRect.width() / 2, y.midTitleRect.height(),
                   y.midTitleRect.width()),
        Qt::AlignCenter, yo.NotateMid);
    p.restore();
    // The painter is ended before the image is saved, so the file holds the finished drawing.
    // Nothing can be painted on this page afterwards.
    p.end();
    QVERIFY(m_page->image.save(ryTestOutputPath(QStringLiteral("axis_layout.png"))));

    // The numbers' band lies beside the line on the side of the ticks.
    QVERIFY(m_page->rects.regions[APR_HORIZONTAL_NUMBERS].top() > crossing);
    QVERIFY(m_page->rects.regions[APR_VERTICAL_NUMBERS].right() < y.beforeStart.x);
}

// The moc output of this class has to follow it, because the class is declared here and not in a
// header.
QTEST_MAIN(TestAxisLayout)
#include "tst_axislayout.moc"
