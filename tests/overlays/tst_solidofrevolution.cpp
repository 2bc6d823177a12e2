#include "RyTestSupport.h"

#include "canvas/GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralList.h"
#include "plot/Ry3DPolygon.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/RyAxis5.h"
#include "plot/RySpace3D.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

constexpr int PageWidth = 640;
constexpr int PageHeight = 480;

// A page of typed entries with integrals turned into solids, painted into a
// picture about 600 pixels wide.
struct SolidPage {
    explicit SolidPage(const QStringList& entries, bool threeD = false)
        : page(nullptr, true, true, 1.0)
    {
        page.graphOptions().mode3D = threeD;
        addEntries(page, entries);
    }

    RyIntegralFunction* add(
        int fn, const QString& from, const QString& to, int rotation, int second = -1, bool againstY = false)
    {
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = fn;
        integral->secondIndex = second;
        integral->againstYAxis = againstY;
        integral->fromText = from;
        integral->toText = to;
        integral->rotation = rotation;
        integral->brush = QBrush(QColor(0, 160, 220), Qt::SolidPattern);
        integral->pen = RyPen(QColor(0, 60, 120));
        if (page.AddIntegral(integral) < 0)
            qFatal("the page refused the integral");
        return integral;
    }

    void setConstant(const char* name, double value)
    {
        page.constants()->constant(QLatin1String(name))->setValue(value);
        page.SetAllChange();
    }

    // One range for the plane's axes, which set the integrals' sample
    // spacing, and for the three axes of the space, its box. A page in 3D
    // gives the plane the ranges of the space after each paint.
    void setRange(const QString& min, const QString& max)
    {
        RyOptionGraph4& options = page.graphOptions();
        for (RyOptionAxis5* axis : { &options.planeOptions.xAxisOptions, &options.planeOptions.yAxisOptions,
                 &options.spaceOptions.xAxisOptions, &options.spaceOptions.yAxisOptions,
                 &options.spaceOptions.zAxisOptions }) {
            axis->Min = min;
            axis->Max = max;
        }
        page.SetAllChange();
    }

    QImage paint() { return paintedPage(page, PageWidth, PageHeight); }

    // The number of samples of the outline of integral i: one per 6 pixels
    // of the plane between the bounds.
    int profileSamples(const RyIntegralFunction& integral)
    {
        const RyPlane5& plane = page.plane();
        const double width
            = std::abs(plane.S(RyPoint(integral.toValue, 0)).x - plane.S(RyPoint(integral.fromValue, 0)).x);
        return int(width / 6);
    }

    RyGraphWidget page;
};

int countOf(const QList<Ry3DElement*>& elements, Ry3DElementTypes type)
{
    return int(std::count_if(
        elements.begin(), elements.end(), [type](const Ry3DElement* e) { return e->type == type; }));
}

QPolygon cornersOf(const Ry3DElement* element)
{
    if (element->type == E3D_SURFACEPOLYGON)
        return static_cast<const Ry3DSurfacePolygon*>(element)->polygon();
    return static_cast<const Ry3DPolygon*>(element)->polygon();
}

// A pixel well inside the element's screen polygon (its corners' mean;
// the cells are small convex quadrilaterals), or null when the polygon is
// too thin to hold one off its edges.
std::optional<QPoint> pixelInside(const Ry3DElement* element)
{
    const QPolygon corners = cornersOf(element);
    const QRect bounds = corners.boundingRect();
    if (corners.size() < 3 || bounds.width() < 4 || bounds.height() < 4)
        return std::nullopt;
    QPointF sum;
    for (const QPoint& p : corners)
        sum += p;
    const QPoint centre = (sum / corners.size()).toPoint();
    if (!corners.containsPoint(centre, Qt::OddEvenFill))
        return std::nullopt;
    return centre;
}

RyAllFormatPoint pointerAt(QPoint pixel)
{
    return RyAllFormatPoint(pixel, pixel, RyPoint());
}

} // namespace

// Solids of revolution of integrals: their volumes, the elements of the
// sweep, hit tests in 3D and how the page keeps them.
class TestSolidOfRevolution : public QObject
{
    Q_OBJECT

private slots:
    void volumes_data();
    void volumes();
    void shownVolumes_data();
    void shownVolumes();
    void sweep_data();
    void sweep();
    void boundsWithoutAValue();
    void flatRegionOnAPageIn3D();
    void unturnedIntegralForgetsItsSolid();
    void facetsOutsideTheBox();
    void hitTests();
    void laterSolidIsHit();
    void editsGiveAFreshResult_data();
    void editsGiveAFreshResult();
    void unchangedRepaintEvaluatesNothing();
    void pictures();
};

void TestSolidOfRevolution::volumes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("againstY");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("tolerance");

    // Right to the six places shown: 5e-6 of the volume.
    const auto near = [](double volume) { return 5e-6 * volume; };
    const double pi = M_PI;
    const QStringList two { "y=2" };
    const QStringList line { "y=x" };
    const QStringList band { "y=3", "y=1" };
    const QStringList parabola { "y=x^2" };
    QTest::newRow("y=2 about x") << two << "0"
                                 << "1" << -1 << false << 1 << 4 * pi << 1e-9;
    QTest::newRow("y=2 about y") << two << "0"
                                 << "1" << -1 << false << 2 << 2 * pi << 1e-9;
    QTest::newRow("y=x about x") << line << "0"
                                 << "2" << -1 << false << 1 << 8 * pi / 3 << near(8 * pi / 3);
    QTest::newRow("bounds reversed") << line << "2"
                                     << "0" << -1 << false << 1 << 8 * pi / 3 << near(8 * pi / 3);
    QTest::newRow("between y=3 and y=1 about x") << band << "0"
                                                 << "1" << 1 << false << 1 << 8 * pi << 1e-9;
    QTest::newRow("between y=3 and y=1 about y") << band << "0"
                                                 << "1" << 1 << false << 2 << 2 * pi << 1e-9;
    QTest::newRow("against y, about y") << line << "0"
                                        << "2" << -1 << true << 2 << 8 * pi / 3 << near(8 * pi / 3);
    QTest::newRow("against y, about x") << line << "0"
                                        << "2" << -1 << true << 1 << 16 * pi / 3 << near(16 * pi / 3);
    QTest::newRow("not turned") << line << "0"
                                << "2" << -1 << false << 0 << 0.0 << 0.0;
    QTest::newRow("x^2 about x") << parabola << "0"
                                 << "2" << -1 << false << 1 << 32 * pi / 5 << near(32 * pi / 5);
    QTest::newRow("x^2 about y, one side") << parabola << "1"
                                           << "2" << -1 << false << 2 << 7.5 * pi << near(7.5 * pi);
    // The halves left and right of the y axis sweep the same solid.
    QTest::newRow("x^2-4 about y, both sides") << QStringList { "y=x^2-4" } << "-2"
                                               << "2" << -1 << false << 2 << 8 * pi << near(8 * pi);
    // The left half's sweep lies inside the right half's.
    QTest::newRow("x^2 about y, both sides, unequal") << parabola << "-1"
                                                      << "2" << -1 << false << 2 << 8 * pi << near(8 * pi);
    // The halves sweep above and below the x axis: nothing overlaps.
    QTest::newRow("2x about y, both sides") << QStringList { "y=2x" } << "-1"
                                            << "2" << -1 << false << 2 << 12 * pi << near(12 * pi);
    // A region across the x axis turns into a disc of its far edge's radius.
    QTest::newRow("between y=1 and y=-2 about x") << QStringList { "y=1", "y=-2" } << "0"
                                                  << "1" << 1 << false << 1 << 4 * pi << near(4 * pi);
    QTest::newRow("sqrt(4-x^2) about x: a ball")
        << QStringList { "y=sqrt(4-x^2)" } << "-2"
        << "2" << -1 << false << 1 << 32 * pi / 3 << near(32 * pi / 3);
    // Upright at the rim: the shells there need finer samples.
    QTest::newRow("sqrt(4-x^2) about y: half a ball")
        << QStringList { "y=sqrt(4-x^2)" } << "0"
        << "2" << -1 << false << 2 << 16 * pi / 3 << near(16 * pi / 3);
    // Many waves (degrees) over few pixels of the outline.
    QTest::newRow("sin(x) over 0 to 1800 about x")
        << QStringList { "y=sin(x)" } << "0"
        << "1800" << -1 << false << 1 << 900 * pi << near(900 * pi);
    QTest::newRow("x^2 against y, about y") << parabola << "0"
                                            << "2" << -1 << true << 2 << 8 * pi << near(8 * pi);
    QTest::newRow("x^2 against y, about x") << parabola << "0"
                                            << "2" << -1 << true << 1 << 128 * pi / 5 << near(128 * pi / 5);
}

void TestSolidOfRevolution::volumes()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, second);
    QFETCH(bool, againstY);
    QFETCH(int, rotation);
    QFETCH(double, volume);
    QFETCH(double, tolerance);

    SolidPage page(entries);
    // 3 units over the plot.
    page.setRange("-0.5", "2.5");
    RyIntegralFunction* integral = page.add(0, from, to, rotation, second, againstY);
    page.paint();
    QCOMPARE(page.page.in3DMode(), rotation != 0);
    QVERIFY2(std::abs(integral->volume - volume) <= tolerance,
        qPrintable(QStringLiteral("volume %1, expected %2")
                       .arg(integral->volume, 0, 'g', 12)
                       .arg(volume, 0, 'g', 12)));
    QVERIFY(integral->volume >= 0);
    // The same at the page's own range whatever the page's size, and so
    // the spacing of the outline's samples.
    for (const QSize size : { QSize(1024, 768), QSize(800, 600) }) {
        SolidPage fresh(entries);
        const RyIntegralFunction* solid = fresh.add(0, from, to, rotation, second, againstY);
        paintedPage(fresh.page, size.width(), size.height());
        QVERIFY2(std::abs(solid->volume - volume) <= tolerance,
            qPrintable(QStringLiteral("%1x%2: volume %3")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(solid->volume, 0, 'g', 12)));
    }
    // The value and the area come from the same samples as in the plane.
    if (!againstY && second < 0 && entries == QStringList { "y=x" }) {
        const double sign = from == QLatin1String("0") ? 1 : -1;
        QVERIFY(std::abs(integral->signedValue - sign * 2) < 1e-9);
        QVERIFY(std::abs(integral->area - sign * 2) < 1e-9);
    }
}

void TestSolidOfRevolution::shownVolumes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("againstY");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("around");

    const QString aboutX = QStringLiteral("rotated around x axis");
    const QString aboutY = QStringLiteral("rotated around y axis");
    // pi/4 (e^18 - 1): all fourteen digits shown are right.
    QTest::newRow("sqrt(x) e^(x^2) about x: the last places of a large value")
        << QStringList { "y=sqrt(x) e^(x^2)" } << "0"
        << "3" << -1 << false << 1 << "51569218.383794" << aboutX;
    // Improper volumes: pi times the integral of 1/sqrt x, and shells of
    // height 1/x, 2 pi x / x, though the region's area diverges; pi times
    // the integral of 1/x diverges.
    QTest::newRow("x^(-1/4) about x: improper, 2pi") << QStringList { "y=x^(-1/4)" } << "0"
                                                     << "1" << -1 << false << 1 << "6.283185" << aboutX;
    QTest::newRow("1/x about y: improper, 2pi") << QStringList { "y=1/x" } << "0"
                                                << "1" << -1 << false << 2 << "6.283185" << aboutY;
    QTest::newRow("1/sqrt(x) about x: diverges") << QStringList { "y=1/sqrt(x)" } << "0"
                                                 << "1" << -1 << false << 1 << "Undefined" << aboutX;
    // Curves x = f(y) turn about the axis named, along y.
    QTest::newRow("x = y+1 with x = (y-1)^2 about y: 72pi/5")
        << QStringList { "x=y+1", "x=(y-1)^2" } << "0"
        << "3" << 1 << false << 2 << "45.238934" << aboutY;
    QTest::newRow("x = y+1 with x = (y-1)^2 about x: 27pi/2")
        << QStringList { "x=y+1", "x=(y-1)^2" } << "0"
        << "3" << 1 << false << 1 << "42.411501" << aboutX;
    // A curve x = f(y) with a relation the compile solved for y, read
    // along y as x = 8 - 4y, in either order: washers of 8 - 4y and 4y².
    QTest::newRow("x = 4y^2 with x + 4y = 8 about y: 1152pi/5")
        << QStringList { "x=4y^2", "x+4y=8" } << "-2"
        << "1" << 1 << false << 2 << "723.822947" << aboutY;
    QTest::newRow("x + 4y = 8 with x = 4y^2 about y: 1152pi/5")
        << QStringList { "x+4y=8", "x=4y^2" } << "-2"
        << "1" << 1 << false << 2 << "723.822947" << aboutY;
    // y = x² solved for x has two branches: the one that meets x = y² at
    // the bounds, x = √y. Washers of √y and y².
    QTest::newRow("x = y^2 with y = x^2 about y: 3pi/10") << QStringList { "x=y^2", "y=x^2" } << "0"
                                                          << "1" << 1 << false << 2 << "0.942478" << aboutY;
    // Where y = x² has no point there is no region and no solid.
    QTest::newRow("x = y^2 with y = x^2 below 0 about y: none")
        << QStringList { "x=y^2", "y=x^2" } << "-2"
        << "-1" << 1 << false << 2 << "Undefined" << aboutY;
    // Two relations the compile solves for y with plus-minus signs, y² = 8x
    // also for x as one curve: their upper halves meet at 3 and 5, where
    // the region lies along x. Washers of √(8x) and √(x² + 15), 4π/3;
    // shells about y, 2π times the integral of x(√(8x) − √(x² + 15)).
    QTest::newRow("y² = 8x with y² − x² = 15 about x: 4pi/3")
        << QStringList { "y² = 8x", "y² − x² = 15" } << "3"
        << "5" << 1 << false << 1 << "4.18879" << aboutX;
    QTest::newRow("y² − x² = 15 with y² = 8x about x: 4pi/3")
        << QStringList { "y² − x² = 15", "y² = 8x" } << "3"
        << "5" << 1 << false << 1 << "4.18879" << aboutX;
    QTest::newRow("y² = 8x with y² − x² = 15 about y") << QStringList { "y² = 8x", "y² − x² = 15" } << "3"
                                                       << "5" << 1 << false << 2 << "2.976085" << aboutY;
    QTest::newRow("y = √(8x) with y = √(x² + 15) about x: 4pi/3")
        << QStringList { "y = √(8x)", "y = √(x² + 15)" } << "3"
        << "5" << 1 << false << 1 << "4.18879" << aboutX;
    QTest::newRow("x = y+1 about y: 21pi") << QStringList { "x=y+1" } << "0"
                                           << "3" << -1 << false << 2 << "65.973446" << aboutY;
    QTest::newRow("x = sqrt(y) in bands against x, about y: pi/2")
        << QStringList { "x=sqrt(y)" } << "0"
        << "1" << -1 << true << 2 << "1.570796" << aboutY;
}

// The volume the window shows, to its places, at any page size.
void TestSolidOfRevolution::shownVolumes()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, second);
    QFETCH(bool, againstY);
    QFETCH(int, rotation);
    QFETCH(QString, volume);
    QFETCH(QString, around);

    for (const QSize size : { QSize(640, 480), QSize(1600, 1000) }) {
        SolidPage page(entries);
        page.add(0, from, to, rotation, second, againstY);
        paintedPage(page.page, size.width(), size.height());
        RyIntegralList& list = page.page.integrals();
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        QCOMPARE(list.getVolume(0, page.page.constants()) + at, ryLocalised(volume) + at);
        QCOMPARE(list.getRotatedString(0), around);
    }
}

void TestSolidOfRevolution::sweep_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<bool>("endCaps");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("face");

    QTest::newRow("v = 9") << 9.0 << true << 9 << true;
    QTest::newRow("v = 9.9 truncated") << 9.9 << true << 9 << true;
    QTest::newRow("v = 9, no end caps") << 9.0 << false << 9 << true;
    QTest::newRow("v = 36") << 36.0 << true << 36 << false;
    QTest::newRow("v = 40") << 40.0 << true << 36 << false;
    QTest::newRow("v = -1") << -1.0 << true << 36 << false;
    QTest::newRow("v = 0") << 0.0 << true << 0 << true;
}

void TestSolidOfRevolution::sweep()
{
    QFETCH(double, v);
    QFETCH(bool, endCaps);
    QFETCH(int, steps);
    QFETCH(bool, face);

    SolidPage page({ "y=sqrt(x)+1" });
    page.setRange("-4", "4");
    page.setConstant("v", v);
    RyIntegralFunction* integral = page.add(0, "1", "3", 1);
    integral->showEndCaps = endCaps;
    page.paint();

    const int n = page.profileSamples(*integral);
    QVERIFY(n > 10);
    const QList<Ry3DElement*>& elements = integral->elements3D;
    const int ends = endCaps ? 2 * steps : 0;
    QCOMPARE(countOf(elements, E3D_SURFACEPOLYGON), steps * (2 * n - 2) + ends);
    QCOMPARE(countOf(elements, E3D_POLYGON), face ? 1 : 0);
    QCOMPARE(elements.size(), steps * (2 * n - 2) + ends + (face ? 1 : 0));
    // Every cell lies in the box and is drawn.
    for (const Ry3DElement* element : elements) {
        if (element->type == E3D_SURFACEPOLYGON)
            QCOMPARE(static_cast<const Ry3DSurfacePolygon*>(element)->count, 4);
    }
    if (endCaps && steps > 0) {
        // The end at the upper bound follows the curve's cells: its cells
        // start on the circle of radius f(3) at x = 3.
        const auto* cap = static_cast<const Ry3DSurfacePolygon*>(elements.at(steps * (n - 1)));
        QCOMPARE(cap->corner.x, 3.0);
        QVERIFY(std::abs(std::hypot(cap->corner.y, cap->corner.z) - (std::sqrt(3.0) + 1)) < 1e-9);
    }
    if (face) {
        // The flat region, turned to the leading edge: every outline point,
        // drawn in the pen colour.
        const auto* leading = static_cast<const Ry3DPolygon*>(elements.last());
        QCOMPARE(leading->type, E3D_POLYGON);
        QCOMPARE(leading->points.size(), 2 * n);
        QCOMPARE(leading->pen.brush.color(), integral->pen.color());
        QCOMPARE(leading->pen.color(), integral->pen.color());
    }
    // The page hands them to the space for its picture.
    for (const Ry3DElement* element : elements)
        QVERIFY(page.page.space().drawElements.contains(const_cast<Ry3DElement*>(element)));
}

// A bound that is no finite number builds no solid: no cells, a leading
// face without points, no value for any total.
void TestSolidOfRevolution::boundsWithoutAValue()
{
    SolidPage page({ "y=x+1" });
    page.setConstant("v", 9);
    RyIntegralFunction* integral = page.add(0, "0", "1/0", 1);
    page.paint();
    QVERIFY(page.page.in3DMode());
    QCOMPARE(countOf(integral->elements3D, E3D_SURFACEPOLYGON), 0);
    QCOMPARE(integral->elements3D.size(), 1);
    QVERIFY(static_cast<const Ry3DPolygon*>(integral->elements3D.first())->points.isEmpty());
    QCOMPARE(integral->volume, UndefinedNumber);
    QCOMPARE(integral->signedValue, UndefinedNumber);
    QCOMPARE(integral->area, UndefinedNumber);
}

void TestSolidOfRevolution::flatRegionOnAPageIn3D()
{
    // A page shown in 3D from the start, never laid out as a plane.
    SolidPage page({ "y=sqrt(x)" }, true);
    page.setConstant("v", 9);
    RyIntegralFunction* integral = page.add(0, "0", "4", 0);
    page.paint();
    QVERIFY(page.page.in3DMode());
    QCOMPARE(integral->elements3D.size(), 1);
    const auto* face = static_cast<const Ry3DPolygon*>(integral->elements3D.first());
    QCOMPARE(face->type, E3D_POLYGON);
    QCOMPARE(face->points.size(), 2 * page.profileSamples(*integral));
    QCOMPARE(face->pen.brush.color(), integral->pen.color());
    QCOMPARE(integral->volume, 0.0);
    QVERIFY(std::abs(integral->signedValue - 16.0 / 3) < 1e-8);
    QVERIFY(!page.page.integrals().need3D());
}

// The space deletes the elements of a picture when it starts the next one:
// an integral no longer turned must not keep them.
void TestSolidOfRevolution::unturnedIntegralForgetsItsSolid()
{
    // On a page in 3D of its own: the flat region replaces the solid.
    SolidPage surface({ "y=x" }, true);
    RyIntegralFunction* inSpace = surface.add(0, "0", "2", 1);
    surface.paint();
    QVERIFY(inSpace->elements3D.size() > 100);
    inSpace->rotation = 0;
    surface.page.SetAllChange();
    surface.paint();
    QCOMPARE(inSpace->elements3D.size(), 1);
    QCOMPARE(inSpace->elements3D.first()->type, E3D_POLYGON);
    QVERIFY(surface.page.space().drawElements.contains(inSpace->elements3D.first()));
    QCOMPARE(inSpace->volume, 0.0);

    // On a page in 2D: back to the shading, no elements.
    SolidPage plane({ "y=x" });
    RyIntegralFunction* onPlane = plane.add(0, "0", "2", 2);
    plane.paint();
    QVERIFY(plane.page.in3DMode());
    onPlane->rotation = 0;
    plane.page.SetAllChange();
    plane.paint();
    QVERIFY(!plane.page.in3DMode());
    QVERIFY(onPlane->elements3D.isEmpty());
    QCOMPARE(onPlane->shadePolygons.size(), 1);
    // Painted twice more, nothing of the old solid comes back.
    plane.page.SetAllChange();
    plane.paint();
    QVERIFY(onPlane->elements3D.isEmpty());
}

// Cells with a corner beyond the range of an axis are neither drawn nor hit.
void TestSolidOfRevolution::facetsOutsideTheBox()
{
    SolidPage page({ "y=x" });
    page.setRange("-5", "5");
    RyIntegralFunction* integral = page.add(0, "0", "8", 1);
    page.paint();
    // The box the space lays out holds the option ranges, a little widened.
    const RySpace3D& space = page.page.space();
    const auto outside = [](const RyAxis5* axis, double c) { return c < axis->min || c > axis->max; };
    int drawn = 0;
    int left = 0;
    for (const Ry3DElement* element : integral->elements3D) {
        const auto* cell = static_cast<const Ry3DSurfacePolygon*>(element);
        // Corner A of every cell is the outline point it was swept from.
        const RyPoint3D& a = cell->corner;
        if (outside(space.xAxis, a.x) || outside(space.yAxis, a.y) || outside(space.zAxis, a.z)) {
            QCOMPARE(cell->count, 0);
            ++left;
        } else if (cell->count == 4) {
            ++drawn;
        }
    }
    QVERIFY(drawn > 100);
    QVERIFY(left > 100);
    // Beyond x = 5 nothing of the solid is hit: the far end of the x axis
    // at the height of the turned curve.
    const RyPoint3D far = space.S(RyPoint3D(4.9, 0, -4.9));
    const RyPoint3D beyond = space.S(RyPoint3D(7, 0, -7));
    const QPoint farPixel(int(far.x), int(far.y));
    const QPoint beyondPixel(int(beyond.x), int(beyond.y));
    RyAllFormatPoint inside = pointerAt(farPixel);
    RyAllFormatPoint beyondPointer = pointerAt(beyondPixel);
    QVERIFY(integral->AmIClose3D(inside, nullptr));
    QVERIFY(!integral->AmIClose3D(beyondPointer, nullptr));
}

void TestSolidOfRevolution::hitTests()
{
    SolidPage page({ "y=sqrt(x)+1" });
    page.setRange("-4", "4");
    page.setConstant("v", 27);
    RyIntegralFunction* integral = page.add(0, "1", "3", 1);
    page.paint();
    RySpace3D* space = &page.page.space();
    QVERIFY(integral->elements3D.size() > 100);

    // Inside every element, the hidden ones behind the front of the solid
    // and the leading face included.
    QRect bounds;
    int tested = 0;
    for (const Ry3DElement* element : integral->elements3D) {
        bounds |= cornersOf(element).boundingRect();
        if (const std::optional<QPoint> pixel = pixelInside(element)) {
            RyAllFormatPoint pointer = pointerAt(*pixel);
            QVERIFY(integral->AmIClose3D(pointer, space));
            ++tested;
        }
    }
    QVERIFY(tested > 100);
    // Outside all of them.
    for (const QPoint pixel : { bounds.topLeft() - QPoint(3, 3), bounds.bottomRight() + QPoint(3, 3),
             QPoint(bounds.left() - 3, bounds.center().y()), QPoint(5, 5) }) {
        RyAllFormatPoint pointer = pointerAt(pixel);
        QVERIFY(!integral->AmIClose3D(pointer, space));
    }
    // What the list and the page find.
    RyAllFormatPoint centre = pointerAt(*pixelInside(integral->elements3D.at(10)));
    QCOMPARE(page.page.integrals().At3DPoint(centre, space), 0);
    RyAllFormatPoint corner = pointerAt(QPoint(5, 5));
    QCOMPARE(page.page.integrals().At3DPoint(corner, space), -1);
}

void TestSolidOfRevolution::laterSolidIsHit()
{
    SolidPage page({ "y=sqrt(x)+1", "y=2" });
    RyIntegralFunction* first = page.add(0, "1", "3", 1);
    RyIntegralFunction* second = page.add(1, "1", "3", 1);
    page.paint();
    RySpace3D* space = &page.page.space();
    RyIntegralList& list = page.page.integrals();
    // A point of both solids: the later one is found.
    const std::optional<QPoint> pixel = pixelInside(second->elements3D.at(5));
    QVERIFY(pixel);
    RyAllFormatPoint both = pointerAt(*pixel);
    QVERIFY(first->AmIClose3D(both, space));
    QCOMPARE(list.At3DPoint(both, space), 1);
    QVERIFY(list.need3D());

    // need3D follows the rotations of the active integrals only.
    second->rotation = 0;
    QVERIFY(list.need3D());
    first->rotation = 0;
    QVERIFY(!list.need3D());
    first->rotation = 2;
    first->selected = true;
    QVERIFY(list.DeleteSelected(nullptr));
    QVERIFY(!list.need3D());

    RyIntegralList empty;
    QCOMPARE(empty.At3DPoint(both, space), -1);
    QVERIFY(!empty.need3D());
}

void TestSolidOfRevolution::editsGiveAFreshResult_data()
{
    QTest::addColumn<QString>("edit");
    for (const char* edit :
        { "bound", "v", "constant in the integrand", "rotation", "end caps", "against the y axis", "colour" })
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

// After each edit a paint gives what a page built fresh with the edited
// integral gives, picture and numbers.
void TestSolidOfRevolution::editsGiveAFreshResult()
{
    QFETCH(QString, edit);
    const auto build = [](SolidPage& page) {
        page.setRange("-5", "5");
        page.setConstant("a", 1);
        page.setConstant("v", 20);
        return page.add(0, "1", "3", 1);
    };
    // The edit, as the dialogs and the constant controller make it.
    const auto apply = [&edit](SolidPage& page, RyIntegralFunction* integral) {
        if (edit == QLatin1String("bound"))
            integral->toText = QStringLiteral("2.5");
        else if (edit == QLatin1String("v"))
            page.setConstant("v", 30);
        else if (edit == QLatin1String("constant in the integrand"))
            page.setConstant("a", 2);
        else if (edit == QLatin1String("rotation"))
            integral->rotation = 2;
        else if (edit == QLatin1String("end caps"))
            integral->showEndCaps = false;
        else if (edit == QLatin1String("against the y axis"))
            integral->againstYAxis = true;
        else if (edit == QLatin1String("colour"))
            integral->brush = QBrush(QColor(200, 60, 0), Qt::SolidPattern);
        page.page.SetAllChange();
    };
    SolidPage edited({ "y=a*sqrt(x)+1" });
    RyIntegralFunction* integral = build(edited);
    const QImage before = edited.paint();
    apply(edited, integral);
    const QImage after = edited.paint();

    SolidPage fresh({ "y=a*sqrt(x)+1" });
    RyIntegralFunction* expected = build(fresh);
    apply(fresh, expected);
    const QImage picture = fresh.paint();

    QCOMPARE(integral->volume, expected->volume);
    QCOMPARE(integral->signedValue, expected->signedValue);
    QCOMPARE(integral->area, expected->area);
    QCOMPARE(integral->elements3D.size(), expected->elements3D.size());
    QVERIFY(after != before);
    QVERIFY(after == picture);
}

void TestSolidOfRevolution::unchangedRepaintEvaluatesNothing()
{
    SolidPage page({ "y=sqrt(x)+1", "y=1" });
    page.setConstant("v", 20);
    RyIntegralFunction* solid = page.add(0, "1", "3", 1, 1);
    RyIntegralFunction* flat = page.add(1, "0", "2", 0);
    page.paint();
    const double volume = solid->volume;
    const int elements = solid->elements3D.size();
    const qint64 first = page.page.functions()[0].evaluationCount;
    const qint64 second = page.page.functions()[1].evaluationCount;
    // The space starts a new picture; the integrals build their elements
    // again from the kept outlines.
    page.page.space().startDrawing();
    page.page.integrals().RegeneratePoints(&page.page, page.page.constants());
    QCOMPARE(page.page.functions()[0].evaluationCount, first);
    QCOMPARE(page.page.functions()[1].evaluationCount, second);
    QCOMPARE(solid->volume, volume);
    QCOMPARE(solid->elements3D.size(), elements);
    QCOMPARE(flat->elements3D.size(), 1);
    QVERIFY(page.page.space().ownedElements.contains(solid->elements3D.first()));
}

void TestSolidOfRevolution::pictures()
{
    const struct {
        const char* file;
        double v;
        bool endCaps;
    } looks[] = {
        { "solid-sqrt-three-quarters.png", 27, true },
        { "solid-sqrt-full-open.png", 36, false },
    };
    for (const auto& look : looks) {
        SolidPage page({ "y=sqrt(x)" });
        page.setRange("-4", "4");
        page.setConstant("v", look.v);
        RyIntegralFunction* integral = page.add(0, "0", "4", 1);
        integral->showEndCaps = look.endCaps;
        const QImage picture = page.paint();
        QVERIFY(picture.save(ryTestOutputPath(QString::fromLatin1(look.file))));
        RySpace3D& space = page.page.space();
        // The top of the solid (the curve turned by a quarter turn) is a
        // shade of the brush's blue; above it, beyond the radius sqrt(2) at
        // x = 2, nothing of the solid.
        const auto bluish = [&picture](const RyPoint3D& p) {
            const QColor c = picture.pixelColor(int(p.x), int(p.y));
            return c.blue() > c.red() + 60 && c.blue() > c.green();
        };
        QVERIFY(bluish(space.S(RyPoint3D(2, 0, std::sqrt(2.0) - 0.1))));
        QVERIFY(!bluish(space.S(RyPoint3D(2, 0, 2.5))));
    }

    // About the y axis the region under the curve becomes a dome over a
    // disc of radius 4, hollowed by the turned curve.
    SolidPage page({ "y=sqrt(x)" });
    page.setRange("-4", "4");
    page.setConstant("v", 27);
    page.add(0, "0", "4", 2);
    const QImage picture = page.paint();
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("solid-sqrt-about-y.png"))));
}

QTEST_MAIN(TestSolidOfRevolution)
#include "tst_solidofrevolution.moc"
