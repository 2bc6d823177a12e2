/*
 * Checks how a space with three axes is fitted to a page, projected, painted from far to near,
 * searched under the pointer and copied. A test fills an options object and hands it to
 * Initialise; the space keeps a pointer to it and writes the fitted scale, centre and scale
 * restriction back, so the tests read results from the same object, which must outlive the space.
 * Given a page and a painter, Initialise also lays the axes out, and later changes to the options
 * take effect through SetRect. Elements are made and owned by the space, become part of the
 * picture through addDrawingElements, and are deleted by startDrawing.
 */
#include "core/NumberText.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DPoint.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/RyAxis5.h"
#include "plot/RyLabelAxis2.h"
#include "plot/RySpace3D.h"

#include "RyTestSupport.h"
#include "SpaceTestSupport.h"
#include "core/RecordingPaintDevice.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

RY_ALSO_DECIMAL_COMMA

Q_DECLARE_METATYPE(RyAngleSystem)

namespace
{

// False for a NaN or an infinity in any coordinate, which is what a division by an empty span or a
// zero diameter would leave behind.
bool finite(const RyPoint3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Ranges without the widening for arrowheads, so that the drawn spans are
// the typed ones.
RyOptionSpace3D plainRanges(const QString& xMax, const QString& yMax, const QString& zMax)
{
    // Every range starts at 0, so the typed maximum is also the span: "10", "2" and "1" give spans
    // of 10, 2 and 1.
    RyOptionSpace3D o
        = spaceOptions(QStringLiteral("0"), xMax, QStringLiteral("0"), yMax, QStringLiteral("0"), zMax);
    for (RyOptionAxis5* axis : { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions })
        axis->ExpandScaleForArrows = false;
    return o;
}

// The line belongs to the space, so the caller must not delete it. Both ends get a quarter of the
// wanted depth: for -2 they lie at -0.5, and drawPaintsFarthestFirst reads -2 back from the
// element.
Ry3DLine* lineIn(RySpace3D& space, QColor colour, double depth)
{
    Ry3DLine* line = space.newElement<Ry3DLine>();
    line->setScaled(RyPoint3D(10, 10, depth / 4), RyPoint3D(20, 20, depth / 4), RyPen(colour), false);
    return line;
}

} // namespace

class TestSpace3D : public QObject
{
    Q_OBJECT
private slots:
    void equalisingFactors_data();
    void equalisingFactors();
    void categoryAxisFreesTheScales();
    void firstLayoutFitsLaterOnesKeep();
    void rangeChangeTakesEffectAtOnce_data();
    void rangeChangeTakesEffectAtOnce();
    void fitHoldsTheAxesAsDrawn_data();
    void fitHoldsTheAxesAsDrawn();
    void emptyRangeFitsAboutTheMiddle();
    void emptyYRangeSpansOneUnit();
    void rangesAsTheAxesReadThem_data();
    void rangesAsTheAxesReadThem();
    void pointOnAxis_data();
    void pointOnAxis();
    void mappingQueries();
    void newElementsByType();
    void drawPaintsFarthestFirst();
    void hitTest();
    void nearerSurfaceWins();
    void startDrawingEmptiesTheLists();
    void assignmentMatchesTheAxisKinds();
    void wheelAndKeys();
    void background();
    void previewAxes();
};

void TestSpace3D::equalisingFactors_data()
{
    QTest::addColumn<int>("restriction");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    // The factor is the longest span divided by the axis's own: with spans of 10, 2 and 1 that is
    // 10/10 = 1, 10/2 = 5 and 10/1 = 10.
    QTest::newRow("free scales stretch the short axes") << 0 << 1.0 << 5.0 << 10.0;
    QTest::newRow("equal scales") << 1 << 1.0 << 1.0 << 1.0;
}

void TestSpace3D::equalisingFactors()
{
    QFETCH(int, restriction);
    RyOptionSpace3D o = plainRanges(QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1"));
    o.ScaleRestriction = restriction;
    AxisTestPage page(400, 300);
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    // Exactly the typed span, which confirms that the widening for arrowheads is off; the factors
    // expected below would not hold with it.
    QCOMPARE(space.xAxis->drawMax() - space.xAxis->drawMin(), 10.0);
    QTEST(space.xScale, "x");
    QTEST(space.yScale, "y");
    QTEST(space.zScale, "z");
    // The world box is then drawn with equally long axes under free scales.
    if (restriction == 0) {
        const RyPoint3D origin = space.S(RyPoint3D(0, 0, 0));
        const RyPoint3D x = space.S(RyPoint3D(10, 0, 0));
        const RyPoint3D y = space.S(RyPoint3D(0, 2, 0));
        // After scaling, 10 units of x and 2 units of y are both 10 long (10 x 1 and 2 x 5), so
        // their projections from the origin must have the same length on the page.
        QVERIFY(
            std::fabs(std::hypot(x.x - origin.x, x.y - origin.y) - std::hypot(y.x - origin.x, y.y - origin.y))
            < 1e-9);
    }
}

void TestSpace3D::categoryAxisFreesTheScales()
{
    for (int which = 0; which < 3; ++which) {
        RyOptionSpace3D o = spaceOptions();
        // Asks for equal scales, which cannot be kept beside a category axis. Initialise resets
        // the value in the caller's own options, not in a copy.
        o.ScaleRestriction = 1;
        RyOptionAxis5* axes[] = { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions };
        axes[which]->CategoryLabels = QStringList { QStringLiteral("red"), QStringLiteral("green") };
        // A colour of its own, by which the axis's lines are picked out from those of the other
        // axes and the grid further down.
        axes[which]->AxisPen.setColor(QColor(1, 2, 3));
        RySpace3D space;
        space.Initialise(o);
        QVERIFY(space.hasLabelAxis);
        QCOMPARE(o.ScaleRestriction, 0);
        const RyAxisType kinds[] = { space.xAxisType, space.yAxisType, space.zAxisType };
        QCOMPARE(kinds[which], AT_CATEGORY);
        const RyAxis5* axisObjects[] = { space.xAxis, space.yAxis, space.zAxis };
        // The type flag and the class of the axis object have to agree, so both are checked, here
        // and for the next axis, which must stay numeric.
        QVERIFY(dynamic_cast<const RyLabelAxis2*>(axisObjects[which]));
        QVERIFY(!dynamic_cast<const RyLabelAxis2*>(axisObjects[(which + 1) % 3]));
        QCOMPARE(kinds[(which + 1) % 3], AT_NUMERIC);

        // The layout sets it again after the options were changed.
        o.ScaleRestriction = 1;
        AxisTestPage page(300, 200);
        space.SetRect(page.image.rect(), &page.painter, page.rects);
        QCOMPARE(o.ScaleRestriction, 0);

        // In the picture the category axis runs over its categories, 0 to 2,
        // in six segments like a numeric one.
        o.gridOptions.ShowGrid = true;
        o.gridOptions.showGridxy = o.gridOptions.showGridxz = o.gridOptions.showGridyz = true;
        // The lists are emptied before the axes and the grid are added, so the elements searched
        // below come from this picture only.
        space.startDrawing();
        space.addAxesElements();
        space.addGridElements();
        // The pointer was taken before SetRect and is used again after it, so a layout has to keep
        // the axis objects and only change their values.
        const RyAxis5* category = axisObjects[which];
        QCOMPARE(category->min, 0.0);
        QCOMPARE(category->max, 2.0);
        QList<QPointF> ends;
        for (const Ry3DElement* element : qAsConst(space.drawElements)) {
            // The type must be tested before the static_cast, which does no check of its own.
            if (element->type != E3D_LINE)
                continue;
            const Ry3DLine* line = static_cast<const Ry3DLine*>(element);
            if (line->pen.color() == QColor(1, 2, 3))
                ends << line->p1 << line->p2;
        }
        const auto screen = [&space, which](double v) {
            // Turns the loop index into an axis code for pointOnAxis: 0 gives 1 for x, 1 gives 2
            // for y, and 2 gives 7 for z, because code 3 is y as well.
            const RyPoint3D p = space.S(RySpace3D::pointOnAxis(v, which == 2 ? 7 : which + 1));
            return QPointF(p.x, p.y);
        };
        QVERIFY(ends.contains(screen(0)));
        QVERIFY(ends.contains(screen(2)));
    }
    // Without labels the numeric axes stay and the restriction is kept.
    RyOptionSpace3D o = spaceOptions();
    o.ScaleRestriction = 1;
    RySpace3D space;
    space.Initialise(o);
    QVERIFY(!space.hasLabelAxis);
    QCOMPARE(o.ScaleRestriction, 1);
    QCOMPARE(space.xAxisType, AT_NUMERIC);
}

void TestSpace3D::firstLayoutFitsLaterOnesKeep()
{
    RyOptionSpace3D o = spaceOptions();
    AxisTestPage page(400, 300);
    RySpace3D space;
    QVERIFY(!space.SetRect(page.image.rect(), &page.painter, page.rects)); // no options yet: nothing
    QVERIFY(!space.xAxis);
    QVERIFY(space.firstLayout);

    // The result is false although the layout was done; the cleared firstLayout is what shows that
    // it took place.
    QVERIFY(!space.Initialise(page.image.rect(), o, &page.painter, page.rects));
    QVERIFY(!space.firstLayout);
    const double d = space.diameter();
    // 0.5 x the diagonal of a cube of side 2.2 x 20.
    QVERIFY(std::fabs(d - 0.5 * std::sqrt(3.0) * 44) < 1e-9);
    // Each direction is fitted by itself, page size over diameter. The diameter is about 38.1
    // here, so the scales are about 10.5 across and 7.87 down.
    QCOMPARE(o.screenScale, RyPoint(400 / d, 300 / d));
    QVERIFY(std::fabs(o.centre.x - 200) < 1e-9 && std::fabs(o.centre.y - 150) < 1e-9);
    const RyPoint3D origin = space.S(RyPoint3D(0, 0, 0));
    QVERIFY(std::fabs(origin.x - 200) < 1e-9 && std::fabs(origin.y - 150) < 1e-9);
    // The axes are laid out along their projected ends.
    const RyPoint3D xEnd = space.S(RyPoint3D(10, 0, 0));
    QCOMPARE(space.xAxis->afterEnd, RyPoint(xEnd.x, xEnd.y));

    // A second layout in another rectangle keeps scale and centre.
    const RyPoint scale = o.screenScale;
    const RyPoint centre = o.centre;
    // Only the page rectangle changes. Scale and centre belong to the user's view after the first
    // fit, so resizing must not throw them away.
    space.SetRect(QRect(50, 20, 200, 100), &page.painter, page.rects);
    QCOMPARE(o.screenScale, scale);
    QCOMPARE(o.centre, centre);
    QCOMPARE(space.pageRect, QRect(50, 20, 200, 100));

    // A refit request fits once and is cleared.
    space.refitRequested = true;
    space.SetRect(QRect(50, 20, 200, 100), &page.painter, page.rects);
    QVERIFY(!space.refitRequested);
    QCOMPARE(o.screenScale, RyPoint(200 / d, 100 / d));
    QVERIFY(std::fabs(o.centre.x - 150) < 1e-9 && std::fabs(o.centre.y - 70) < 1e-9);

    // Without a painter nothing changes.
    space.refitRequested = true;
    // The request must survive a call that cannot lay anything out, otherwise the fit would be
    // lost before a painter is there.
    space.SetRect(QRect(0, 0, 10, 10), nullptr, page.rects);
    QVERIFY(space.refitRequested);
    QCOMPARE(space.pageRect, QRect(50, 20, 200, 100));
}

// A layout after a change of an axis range draws what every later layout
// draws: the equalising factors come from the axes as laid out for the new
// ranges, not from the previous layout.
void TestSpace3D::rangeChangeTakesEffectAtOnce_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("restriction");
    QTest::newRow("z max 25, equal lengths") << 2 << "25" << 0;
    QTest::newRow("x max 40, equal lengths") << 0 << "40" << 0;
    QTest::newRow("y max 3, equal lengths") << 1 << "3" << 0;
    QTest::newRow("z max 25, world proportions") << 2 << "25" << 1;
}

void TestSpace3D::rangeChangeTakesEffectAtOnce()
{
    QFETCH(int, axis);
    QFETCH(QString, max);
    QFETCH(int, restriction);
    RyOptionSpace3D o = spaceOptions();
    o.ScaleRestriction = restriction;
    AxisTestPage page(400, 300);
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    RyOptionAxis5* axes[] = { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions };
    // Changed in the options only, after the first layout. The space sees the new text through its
    // pointer when SetRect runs next.
    axes[axis]->Max = max;
    // Collects what a stale layout would get wrong: the three factors, a projected point off the
    // axes and the end of the z axis on the page.
    const auto layout = [&] {
        space.SetRect(page.image.rect(), &page.painter, page.rects);
        const RyPoint3D corner = space.S(RyPoint3D(3, 4, 5));
        return QVector<double> { space.xScale, space.yScale, space.zScale, corner.x, corner.y,
            space.zAxis->afterEnd.x, space.zAxis->afterEnd.y };
    };
    const QVector<double> first = layout();
    // The second call changes nothing in the options, so it must repeat the first. If the first
    // had taken its factors from the old axes, the second would differ.
    QCOMPARE(first, layout());
}

// A fit puts the ends of the three axes, as they are drawn, inside the
// page: also when unequal ranges are drawn equally long, when a range
// reaches farther on one side of the origin than on the other, and when a
// limit is typed as an expression, read as the axes read it in the page's
// angle unit.
void TestSpace3D::fitHoldsTheAxesAsDrawn_data()
{
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<int>("restriction");
    QTest::addColumn<RyAngleSystem>("angles");
    const QStringList equal = { "-10", "10", "-10", "10", "-10", "10" };
    const QStringList longZ = { "-10", "10", "-10", "10", "-10", "40" };
    const QStringList shortY = { "-10", "10", "-2", "2", "-10", "10" };
    const QStringList onOneSide = { "0", "30", "-10", "10", "5", "8" };
    const QStringList rootZ = { "-10", "10", "-10", "10", "-10", "sqrt(1600)" };
    // In degrees this is 80 x 0.5 = 40, the same end as in the row with sqrt(1600). In radians
    // sin(30) is about -0.988 and the end would be near -79, so the unit decides whether the fit
    // is right.
    const QStringList sineZ = { "-10", "10", "-10", "10", "-10", "80sin(30)" };
    QTest::newRow("equal ranges") << equal << 0 << AS_RADIANS;
    QTest::newRow("z to 40, drawn as long as x and y") << longZ << 0 << AS_RADIANS;
    QTest::newRow("z to 40, world proportions") << longZ << 1 << AS_RADIANS;
    QTest::newRow("short y, drawn as long as x and z") << shortY << 0 << AS_RADIANS;
    QTest::newRow("ranges on one side of the origin") << onOneSide << 0 << AS_RADIANS;
    QTest::newRow("z to sqrt(1600), world proportions") << rootZ << 1 << AS_RADIANS;
    QTest::newRow("z to 80sin(30) in degrees, world proportions") << sineZ << 1 << AS_DEGREES;
}

void TestSpace3D::fitHoldsTheAxesAsDrawn()
{
    QFETCH(QStringList, ranges);
    QFETCH(int, restriction);
    QFETCH(RyAngleSystem, angles);
    RyOptionSpace3D o = spaceOptions();
    o.ScaleRestriction = restriction;
    RyOptionAxis5* axes[] = { &o.xAxisOptions, &o.yAxisOptions, &o.zAxisOptions };
    for (int i = 0; i < 3; ++i) {
        // The list holds minimum and maximum in turn for x, y and z: entries 0 and 1 are x, 2 and
        // 3 are y, 4 and 5 are z.
        axes[i]->Min = ranges.at(2 * i);
        axes[i]->Max = ranges.at(2 * i + 1);
    }
    AxisTestPage page(400, 300);
    RySpace3D space;
    // Comes before Initialise, because the fit made there already evaluates the typed limits.
    space.setAngleSystem(angles);
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    // Read with the same angle unit as the space uses, so the corners tested are those of the
    // drawn ranges even when a limit is an expression.
    const double x[] = { o.xAxisOptions.GetMin(angles), o.xAxisOptions.GetMax(angles) };
    const double y[] = { o.yAxisOptions.GetMin(angles), o.yAxisOptions.GetMax(angles) };
    const double z[] = { o.zAxisOptions.GetMin(angles), o.zAxisOptions.GetMax(angles) };
    for (const double a : x)
        for (const double b : y)
            for (const double c : z) {
                const RyPoint3D corner = space.S(RyPoint3D(a, b, c));
                // Page pixels run from 0 to 399 across and 0 to 299 down, so 400 and 300 already
                // count as outside.
                QVERIFY2(corner.x >= 0 && corner.x < 400 && corner.y >= 0 && corner.y < 300,
                    qPrintable(QStringLiteral("(%1, %2, %3) at (%4, %5)")
                                   .arg(a)
                                   .arg(b)
                                   .arg(c)
                                   .arg(corner.x)
                                   .arg(corner.y)));
            }
    // The origin in the middle, as before.
    const RyPoint3D origin = space.S(RyPoint3D(0, 0, 0));
    // Holds for the one-sided ranges too: the fit makes room by the scale and does not shift the
    // origin to centre the box.
    QVERIFY(std::fabs(origin.x - 200) < 1e-9 && std::fabs(origin.y - 150) < 1e-9);
}

void TestSpace3D::emptyRangeFitsAboutTheMiddle()
{
    // Every range empty: the diameter is 0 and the fit must not divide by it.
    RyOptionSpace3D o = spaceOptions(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    AxisTestPage page(400, 300);
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    QCOMPARE(space.diameter(), 0.0);
    // With no diameter to divide the page by, the scale falls back to 1 in both directions, and
    // the centre is still the middle of the page.
    QCOMPARE(o.screenScale, RyPoint(1, 1));
    QCOMPARE(o.centre, RyPoint(200, 150));
    for (double v : { -1.0, 0.0, 1.0 })
        QVERIFY(finite(space.S(RyPoint3D(v, v, v))));
    QVERIFY(std::isfinite(space.xScale) && std::isfinite(space.yScale) && std::isfinite(space.zScale));

    // A fresh space projects finitely before any layout (its axes have span 0).
    RyOptionSpace3D fresh = spaceOptions();
    RySpace3D unlaid;
    // This form of Initialise takes no page and lays nothing out, so the factors have to cope with
    // axes whose spans are still 0: they stay 1 instead of becoming 0/0.
    unlaid.Initialise(fresh);
    QRectF box;
    unlaid.StartBoundingRect(box, RyPoint3D(1, 2, 3));
    QCOMPARE(unlaid.xScale, 1.0);
    QCOMPARE(unlaid.yScale, 1.0);
    QCOMPARE(unlaid.zScale, 1.0);
    QVERIFY(finite(unlaid.S(RyPoint3D(1, 2, 3))));
}

void TestSpace3D::emptyYRangeSpansOneUnit()
{
    RyOptionSpace3D o = spaceOptions(QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("2"),
        QStringLiteral("2"), QStringLiteral("-3"), QStringLiteral("-3"));
    AxisTestPage page(400, 300);
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    // Drops the depth, since the axes store their ends as flat page points.
    const auto at = [&space](const RyPoint3D& w) {
        const RyPoint3D p = space.S(w);
        return RyPoint(p.x, p.y);
    };
    // The added unit goes upward from the typed value: y runs from 2 to 3 and z from -3 to -2. The
    // typed value stays the start of the axis.
    QCOMPARE(space.yAxis->beforeStart, at(RyPoint3D(0, 2, 0)));
    QCOMPARE(space.yAxis->afterEnd, at(RyPoint3D(0, 3, 0)));
    QCOMPARE(space.zAxis->beforeStart, at(RyPoint3D(0, 0, -3)));
    QCOMPARE(space.zAxis->afterEnd, at(RyPoint3D(0, 0, -2)));
    // The x range is used as typed.
    QCOMPARE(space.xAxis->beforeStart, at(RyPoint3D(-10, 0, 0)));
}

void TestSpace3D::rangesAsTheAxesReadThem_data()
{
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("axisReadsIt");
    // The backquote marks degrees, and the number is kept as typed: 360` is 360 on the axis and
    // not 2 pi.
    QTest::newRow("degrees") << "0"
                             << "360`" << 0.0 << 360.0 << true;
    QTest::newRow("degrees at both ends") << "-90`"
                                          << "90`" << -90.0 << 90.0 << true;
    QTest::newRow("pi") << "-pi"
                        << "2pi" << -RyPi << 2 * RyPi << true;
    // An end without a value lies at 0 in the box (the axis itself keeps
    // such an end undefined).
    QTest::newRow("no value") << "-10"
                              << "ten" << -10.0 << 0.0 << false;
    // The division by zero has no finite value, so this end is treated like one that cannot be
    // read and lies at 0.
    QTest::newRow("beyond the doubles") << "-1/0"
                                        << "5" << 0.0 << 5.0 << false;
}

void TestSpace3D::rangesAsTheAxesReadThem()
{
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, axisReadsIt);
    RyOptionSpace3D o = spaceOptions(
        xMin, xMax, QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("-10"), QStringLiteral("10"));
    const double k = RyOptionSpace3D::extentFactor;
    const double span = k * (high - low);
    // Half the diagonal of the box, each side widened by k; y and z both span 20. With k at 2.2,
    // as in firstLayoutFitsLaterOnesKeep, the row from -10 to 0 has an x side of 22, and 0.5 x
    // sqrt(484 + 2 x 1936) = 33.
    const double diameter = 0.5 * std::sqrt(span * span + 2 * (20 * k) * (20 * k));
    RySpace3D bound;
    bound.Initialise(o);
    // Measured before any layout, so the diameter has to come from the typed limits and not from
    // the axes.
    QVERIFY(std::fabs(bound.diameter() - diameter) < 1e-9);
    // The upper corner is white only if the colour scale reads the x limit in the same way;
    // another reading would give less red.
    QCOMPARE(bound.color(RyPoint3D(high, 10, 10)), QColor(255, 255, 255));
    // Rows with an end that has no value stop here, because the laid-out axis and the box disagree
    // about that end.
    if (!axisReadsIt)
        return;

    // Laid out, the x axis runs between the projections of the ends read,
    // near the page (a one-sided range may reach past its edge, as the
    // origin stands in the middle).
    AxisTestPage page(400, 300);
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    const RyPoint3D start = space.S(RyPoint3D(low, 0, 0));
    const RyPoint3D end = space.S(RyPoint3D(high, 0, 0));
    QCOMPARE(space.xAxis->beforeStart, RyPoint(start.x, start.y));
    QCOMPARE(space.xAxis->afterEnd, RyPoint(end.x, end.y));
    for (const RyPoint3D& p : { start, end })
        QVERIFY(std::fabs(p.x) < 2000 && std::fabs(p.y) < 2000);
}

void TestSpace3D::pointOnAxis_data()
{
    QTest::addColumn<int>("axisType");
    QTest::addColumn<RyPoint3D>("expected");
    // Codes 1 and 5 stand for x, 2, 3, 4 and 6 for y, and 7 for z. The value 3 lands in the one
    // coordinate that the code names.
    QTest::newRow("0: none") << 0 << RyPoint3D(0, 0, 0);
    QTest::newRow("1: x") << 1 << RyPoint3D(3, 0, 0);
    QTest::newRow("2: y") << 2 << RyPoint3D(0, 3, 0);
    QTest::newRow("3: y") << 3 << RyPoint3D(0, 3, 0);
    QTest::newRow("4: y") << 4 << RyPoint3D(0, 3, 0);
    QTest::newRow("5: x") << 5 << RyPoint3D(3, 0, 0);
    QTest::newRow("6: y") << 6 << RyPoint3D(0, 3, 0);
    QTest::newRow("7: z") << 7 << RyPoint3D(0, 0, 3);
    // Codes on either side of the valid range give the origin instead of failing, so a caller gets
    // a usable point for any number.
    QTest::newRow("8: origin") << 8 << RyPoint3D(0, 0, 0);
    QTest::newRow("-1: origin") << -1 << RyPoint3D(0, 0, 0);
}

void TestSpace3D::pointOnAxis()
{
    QFETCH(int, axisType);
    QFETCH(RyPoint3D, expected);
    QCOMPARE(RySpace3D::pointOnAxis(3, axisType), expected);
}

void TestSpace3D::mappingQueries()
{
    RyOptionSpace3D o = spaceOptions(QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("0"),
        QStringLiteral("5"), QStringLiteral("-1"), QStringLiteral("1"));
    RySpace3D space;
    // Before Initialise there are no axis objects, and the queries must answer without touching
    // them: not visible, and an undefined limit.
    QVERIFY(!space.Visible(RyPoint3D(0, 0, 0))); // no axes
    QCOMPARE(space.xMin(), UndefinedNumber);
    AxisTestPage page(400, 300);
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);

    QVERIFY(space.Visible(RyPoint3D(0, 0, 0)));
    // The limits count as inside, tried with a mix of upper and lower ends; 0.01 beyond one of
    // them is already outside.
    QVERIFY(space.Visible(RyPoint3D(space.xAxis->max, space.yAxis->min, space.zAxis->max)));
    QVERIFY(!space.Visible(RyPoint3D(space.xAxis->max + 0.01, 0, 0)));
    QVERIFY(!space.Visible(RyPoint3D(0, 0, UndefinedNumber)));
    // A comparison with NaN is false, so a test written as "below min or above max" would let this
    // point through.
    QVERIFY(!space.Visible(RyPoint3D(0, std::nan(""), 0)));
    QCOMPARE(space.xMin(), space.xAxis->drawMin());

    // Each coordinate is snapped by its own axis, since the axes may have different steps.
    const RyPoint3D snapped = space.ToGrid(RyPoint3D(1.26, 0.74, 0.33), 1);
    QCOMPARE(snapped.x, space.xAxis->ToGrid(1.26, 1));
    QCOMPARE(snapped.z, space.zAxis->ToGrid(0.33, 1));
    // The argument divides the minor step, so 2 gives half steps.
    QCOMPARE(space.Increments(2).y, space.yAxis->minorStep / 2);

    // The depth difference along the view.
    const RyVector3D& n = o.viewDepth;
    // The result is the dot product of the view's depth direction with the difference of the
    // points, a signed depth and not a measure in degrees or radians.
    QCOMPARE(space.angle(RyPoint3D(1, 2, 3), RyPoint3D(0, 0, 0)), n.x * 1 + n.y * 2 + n.z * 3);

    // Colours from the place within the ranges: red x, green y, blue z.
    QCOMPARE(space.color(RyPoint3D(-10, 0, -1)), QColor(0, 0, 0));
    QCOMPARE(space.color(RyPoint3D(10, 5, 1)), QColor(255, 255, 255));
    // Halfway is 0.5 x 255 = 127.5, cut to 127 for red and green. The z value 50 is far above its
    // limit of 1 and is held at 255.
    QCOMPARE(space.color(RyPoint3D(0, 2.5, 50)), QColor(127, 127, 255));
    // NaN counts as 0 and -7 is held at the lower limit, so neither can give a colour out of
    // range.
    QCOMPARE(space.color(RyPoint3D(std::nan(""), -7, 0)), QColor(0, 0, 127));
}

void TestSpace3D::newElementsByType()
{
    RySpace3D space;
    for (int t = 0; t <= 8; ++t) {
        Ry3DElement* element = space.new3DElement(Ry3DElementTypes(t));
        QVERIFY(element);
        QCOMPARE(int(element->type), t);
        QCOMPARE(element->depth, 0.0);
        // An owner of -1 means that the element belongs to no function yet; addDrawingElements
        // fills it in.
        QCOMPARE(element->owner, -1);
    }
    QVERIFY(!space.new3DElement(Ry3DElementTypes(9)));
    QVERIFY(!space.new3DElement(Ry3DElementTypes(-1)));
    // Both refused types left nothing behind, and the nine elements made are owned but not drawn
    // until they are handed to addDrawingElements.
    QCOMPARE(space.ownedElements.size(), 9);
    QVERIFY(space.drawElements.isEmpty());
    // The list keeps the order of creation, so index 2 holds the element made for type 2.
    QVERIFY(dynamic_cast<Ry3DSurfacePolygon*>(space.ownedElements.at(2)));
}

void TestSpace3D::drawPaintsFarthestFirst()
{
    RySpace3D space;
    QList<Ry3DElement*> list;
    // Two depths, each used twice and added in turn, so that the result shows both the sorting and
    // the order among equals.
    list << lineIn(space, Qt::red, 5) << lineIn(space, Qt::blue, -2) << lineIn(space, Qt::green, 5)
         << lineIn(space, Qt::black, -2);
    space.addDrawingElements(list, 4);
    for (const Ry3DElement* element : qAsConst(space.drawElements))
        QCOMPARE(element->owner, 4);

    RecordingPaintDevice device;
    QPainter painter(&device);
    space.draw(&painter);
    painter.end();
    QList<QColor> order;
    for (const RecordedShape& shape : device.shapes())
        order << shape.pen.color();
    // Farthest first; equal keys keep the order in which they were added.
    QCOMPARE(order, (QList<QColor> { Qt::blue, Qt::black, Qt::red, Qt::green }));
    // The list itself is sorted by draw, not a copy of it; findCloseElement depends on that order
    // in nearerSurfaceWins.
    QCOMPARE(space.drawElements.first()->depth, -2.0);
}

void TestSpace3D::hitTest()
{
    FlatSpace flat;
    RySpace3D& space = flat.space;
    QCOMPARE(space.findCloseElement(QPointF(0, 0)), -1); // nothing painted

    Ry3DPoint* point = space.newElement<Ry3DPoint>();
    point->set(&space, RyPoint3D(100, 100, 0), RyPen(), PointDot, 5, -1);
    QList<Ry3DElement*> function { point };
    space.addDrawingElements(function, 3);
    // Axis and grid elements lie right under the pointer but are never hit.
    Ry3DLine* axis = space.newElement<Ry3DLine>();
    axis->setScaled(RyPoint3D(90, 100, 1), RyPoint3D(120, 100, 1), RyPen(), false);
    QList<Ry3DElement*> axes { axis };
    space.addDrawingElements(axes, 8);

    // The reach is 10 pixels with the limit left out: 9.9 away is a hit, 10 is not. No draw is
    // needed before a point can be found.
    QCOMPARE(space.findCloseElement(QPointF(109.9, 100)), 3);
    QCOMPARE(space.findCloseElement(QPointF(100, 90.1)), 3);
    QCOMPARE(space.findCloseElement(QPointF(110, 100)), -1);
    // The offsets are 6 and 8, each below 10, but the distance is sqrt(36 + 64) = 10. Testing the
    // coordinates one by one would wrongly hit.
    QCOMPARE(space.findCloseElement(QPointF(106, 108)), -1); // 10 pixels on the diagonal
    QCOMPARE(space.findCloseElement(QPointF(115, 100)), -1); // on the line only
}

void TestSpace3D::nearerSurfaceWins()
{
    FlatSpace flat;
    RySpace3D& space = flat.space;
    // Makes a square of side 20 from y = 0 down. With left edges at 0 and 10, the two squares
    // share the strip from x = 10 to 20.
    const auto square = [&space](int left, double depth) {
        Ry3DSurfacePolygon* cell = space.newElement<Ry3DSurfacePolygon>();
        for (const QPoint& p :
            { QPoint(left, 0), QPoint(left + 20, 0), QPoint(left + 20, 20), QPoint(left, 20) })
            cell->addPoint(p);
        cell->depth = depth;
        return cell;
    };
    // The nearer surface is handed over first; painting order puts it last.
    QList<Ry3DElement*> nearer { square(0, 3) };
    QList<Ry3DElement*> farther { square(10, 1) };
    space.addDrawingElements(nearer, 1);
    space.addDrawingElements(farther, 2);
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Must run before the searches: it orders the elements by depth, and where two surfaces cover
    // the pointer the one painted last is found. The image only serves as a target.
    space.draw(&painter);
    painter.end();

    QCOMPARE(space.findCloseElement(QPointF(15, 10)), 1); // where both lie
    QCOMPARE(space.findCloseElement(QPointF(25, 10)), 2); // the farther alone
    QCOMPARE(space.findCloseElement(QPointF(5, 10)), 1);
    QCOMPARE(space.findCloseElement(QPointF(35, 25)), -1);
}

void TestSpace3D::startDrawingEmptiesTheLists()
{
    RySpace3D space;
    QList<Ry3DElement*> handedOut;
    for (int t = 0; t <= 8; ++t)
        handedOut << space.new3DElement(Ry3DElementTypes(t));
    space.addDrawingElements(handedOut, 0);
    // Each element is in both lists but may be deleted only once. The pointers in handedOut are
    // dangling from here on and are not used again.
    space.startDrawing();
    // The elements are deleted, not just forgotten (the sanitizer build
    // reports them as leaks otherwise).
    QVERIFY(space.ownedElements.isEmpty());
    QVERIFY(space.drawElements.isEmpty());
    QCOMPARE(space.findCloseElement(QPointF(0, 0)), -1);

    // The next picture starts from nothing.
    space.new3DElement(E3D_LINE);
    QCOMPARE(space.ownedElements.size(), 1);
}

void TestSpace3D::assignmentMatchesTheAxisKinds()
{
    RyOptionSpace3D labelled = spaceOptions();
    labelled.yAxisOptions.CategoryLabels = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    AxisTestPage page(400, 300);
    RySpace3D source;
    source.Initialise(page.image.rect(), labelled, &page.painter, page.rects);

    RyOptionSpace3D plain = spaceOptions();
    RySpace3D target;
    target.Initialise(plain);
    // Made before the assignment, to show that it survives and is still the only element
    // afterwards.
    Ry3DElement* kept = target.new3DElement(E3D_LINE);
    target = source;
    // The pointer is shared, not the options copied, so labelled must outlive both spaces and a
    // change to it reaches both.
    QCOMPARE(target.options, &labelled);
    QCOMPARE(target.yAxisType, AT_CATEGORY);
    QCOMPARE(target.xAxisType, AT_NUMERIC);
    QVERIFY(target.hasLabelAxis);
    QCOMPARE(target.pageRect, page.image.rect());
    QCOMPARE(target.xAxis->max, source.xAxis->max);
    QCOMPARE(target.zAxis->afterEnd, source.zAxis->afterEnd);
    // The axis objects are separate although their values agree. Sharing them would tie the layout
    // of one space to the other and leave both owning the same objects.
    QVERIFY(target.xAxis != source.xAxis);
    // Elements and layout flags stay this space's own.
    QCOMPARE(target.ownedElements, QList<Ry3DElement*> { kept });
    // Still set although the source has been laid out, so the target's next SetRect counts as its
    // first.
    QVERIFY(target.firstLayout);

    // A space without axes takes none.
    RySpace3D empty;
    // The old axes must go and the pointers be cleared; keeping them would leave axes whose types
    // say there are none.
    target = empty;
    QVERIFY(!target.xAxis && !target.yAxis && !target.zAxis);
    QCOMPARE(target.zAxisType, AT_NONE);
}

void TestSpace3D::wheelAndKeys()
{
    RyOptionSpace3D o = spaceOptions();
    // Two different scales, so that zooming shows up as a common factor that keeps their ratio.
    o.screenScale = RyPoint(10, 20);
    RySpace3D space;
    space.Initialise(o);
    QWheelEvent forward(QPointF(), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    space.wheelEvent(&forward);
    // One wheel notch of 120 enlarges by 1.2: 10 becomes 12 and 20 becomes 24.
    QVERIFY(std::fabs(o.screenScale.x - 12) < 1e-12 && std::fabs(o.screenScale.y - 24) < 1e-12);
    QWheelEvent back(QPointF(), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    space.wheelEvent(&back);
    // The way back divides by 1.2 and so returns to the start; multiplying by 0.8 would give 9.6
    // instead of 10.
    QVERIFY(std::fabs(o.screenScale.x - 10) < 1e-12 && std::fabs(o.screenScale.y - 20) < 1e-12);

    // The expected view is made on a copy turned by the options' own method, so the test says that
    // key A is one such turn of 0.1 without repeating the arithmetic.
    RyOptionSpace3D turned = o;
    turned.rotateY(0.1);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    space.keyEvent(&key);
    QCOMPARE(o.viewRight, turned.viewRight);
    QCOMPARE(o.viewDown, turned.viewDown);
    QCOMPARE(o.viewDepth, turned.viewDepth);
}

void TestSpace3D::background()
{
    RyOptionSpace3D o = spaceOptions();
    AxisTestPage page(100, 80);
    RySpace3D space;
    space.Initialise(QRect(10, 10, 50, 40), o, &page.painter, page.rects);
    space.DrawBackgroundAndGrid(&page.painter);
    QCOMPARE(page.image.pixelColor(20, 20), QColor(Qt::white)); // not filled

    // Changed after the layout and without another one: DrawBackground reads the options when it
    // is called.
    o.FillBackground = true;
    o.BackgroundColor = QColor(200, 220, 255);
    space.DrawBackground(&page.painter);
    // The painter has to end before the pixels are read back.
    page.painter.end();
    QCOMPARE(page.image.pixelColor(20, 20), o.BackgroundColor);
    // The rectangle starts at (10, 10) and is 50 x 40, so it covers x from 10 to 59 and y from 10
    // to 49. This is its last pixel, and the next check takes the first one beyond it.
    QCOMPARE(page.image.pixelColor(59, 49), o.BackgroundColor);
    QCOMPARE(page.image.pixelColor(60, 50), QColor(Qt::white));
    QCOMPARE(page.image.pixelColor(5, 5), QColor(Qt::white));
}

void TestSpace3D::previewAxes()
{
    RyOptionSpace3D o = spaceOptions();
    o.SizeFactor = 2;
    o.xAxisOptions.NotateEndAlt = QStringLiteral("Re");
    AxisTestPage page(400, 300);
    RySpace3D space;
    space.Initialise(page.image.rect(), o, &page.painter, page.rects);
    // The layout was made on the image and the painting goes elsewhere, so the recorded lines show
    // positions stored in the axes and not ones worked out for the device.
    RecordingPaintDevice device;
    QPainter painter(&device);
    space.DrawB(&painter, true, true);
    painter.end();
    // Each axis painted straight along its laid-out line, in order x, y, z.
    QStringList lines;
    for (const QString& text : device.texts())
        if (text.startsWith(QStringLiteral("line")))
            lines << text;
    // Ten significant digits in the same form as the recorded text, because the lines are compared
    // as strings.
    const auto segment = [](const RyAxis5* axis) {
        return QStringLiteral("line %1,%2 %3,%4")
            .arg(QString::number(axis->start.x, 'g', 10), QString::number(axis->start.y, 'g', 10),
                QString::number(axis->end.x, 'g', 10), QString::number(axis->end.y, 'g', 10));
    };
    // mid gives an empty list when nothing was recorded, so the comparison fails cleanly where
    // at(0) would stop the program.
    QCOMPARE(lines.mid(0, 1), QStringList { segment(space.xAxis) });
    QVERIFY(lines.contains(segment(space.yAxis)));
    // A missing z line has index -1 and fails this as well, so no separate check is needed for it;
    // the line above rules out -1 for y.
    QVERIFY(lines.indexOf(segment(space.yAxis)) < lines.indexOf(segment(space.zAxis)));
    for (const RyAxis5* axis : { space.xAxis, space.yAxis, space.zAxis }) {
        // DrawB passes the size factor of the space on to every axis and switches each to its
        // alternative end label, also y and z, for which this test sets no such text.
        QCOMPARE(axis->options.SizeFactor, 2.0);
        QVERIFY(axis->options.UseNotateEndAlt);
    }
    // No text without the titles and numbers.
    for (const QString& text : device.texts())
        QVERIFY2(!text.startsWith(QStringLiteral("text")), qPrintable(text));
}

QTEST_MAIN(TestSpace3D)
#include "tst_space3d.moc"
