// What a page draws at the edges of its plot: overlays whose ends lie off
// any edge are drawn along their own curves and lines only, never along the
// edge where the plane holds what lies beyond it, and points that lie on
// an edge (a computed value a hair beyond it by rounding) are drawn.

#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "canvas/RyCurveProximity.h"
#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstantSet.h"
#include "core/RyPointMark1.h"
#include "core/RySmoothedLine.h"
#include "core/RyVariable.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTangentLine.h"
#include "plot/RyPointOfInterest.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace
{

enum class Kind { CurveLength, Integral, LeftSum, Tangent, Secant, Ruler };

// The overlays' own colour, which nothing else on the page has.
const QColor Magenta(255, 0, 255);

// How far a changed pixel may lie from the overlay's own curve, line or
// area: half a wide pen, antialiasing, and an arrowhead's flank.
constexpr int Reach = 6;
// How far round a marked point (a touching point's marker and right-angle
// mark, an arrowhead at an end) changed pixels may lie.
constexpr int MarkReach = 16;

const QSize PageSizes[] = { QSize(600, 500), QSize(420, 700) };

// What an overlay is, in graph units: curves and lines (dense polylines),
// an area, and points with marks of their own. Only what lies within the
// axes' drawing ranges is the overlay's; the rest is not drawn.
struct Own {
    QVector<QVector<RyPoint>> lines;
    std::function<bool(RyPoint)> area;
    QVector<RyPoint> marks;
    // Curves drawn in screen pixels, such as a smoothly joined run of
    // points and an arc about the origin.
    QVector<QPolygonF> screenLines;
};

QVector<RyPoint> sampled(const std::function<RyPoint(double)>& at, double from, double to)
{
    constexpr int Steps = 20000;
    QVector<RyPoint> points;
    for (int i = 0; i <= Steps; ++i)
        points.append(at(from + (to - from) * i / Steps));
    return points;
}

QVector<RyPoint> straight(RyPoint a, RyPoint b)
{
    return sampled([a, b](double t) { return RyPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)); }, 0, 1);
}

// The pixels of the overlay on the page's plot.
QImage ownPixels(const RyPlane5& plane, const Own& own, QSize size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    const auto mark = [&mask](QPointF at, int radius) {
        const QPoint centre(int(std::lround(at.x())), int(std::lround(at.y())));
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (mask.rect().contains(centre + QPoint(dx, dy)) && dx * dx + dy * dy <= radius * radius)
                    mask.setPixel(centre + QPoint(dx, dy), 255);
    };
    for (const QVector<RyPoint>& line : own.lines) {
        for (const RyPoint& p : line) {
            if (plane.Visible(p))
                mark(plane.S(p).toQPointF(), 0);
        }
    }
    for (const RyPoint& p : own.marks) {
        if (plane.Visible(p))
            mark(plane.S(p).toQPointF(), MarkReach);
    }
    for (const QPolygonF& line : own.screenLines) {
        for (int i = 1; i < line.size(); ++i) {
            const QLineF piece(line.at(i - 1), line.at(i));
            const int steps = std::max(1, int(std::ceil(4 * piece.length())));
            for (int k = 0; k <= steps; ++k) {
                const QPointF q = piece.pointAt(double(k) / steps);
                if (plane.Visible(plane.L(q)))
                    mark(q, 0);
            }
        }
    }
    if (own.area) {
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const RyPoint q = plane.L(QPointF(x + 0.5, y + 0.5));
                if (plane.Visible(q) && own.area(q))
                    mask.setPixel(x, y, 255);
            }
    }
    return mask;
}

// The first pixel changed from `without` to `with` farther than Reach from
// every pixel of the mask; (-1, -1) when there is none. `changed` counts the
// changed pixels.
QPoint strayPixel(const QImage& without, const QImage& with, const QImage& mask, int& changed)
{
    changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ++changed;
            bool near = false;
            for (int dy = -Reach; dy <= Reach && !near; ++dy)
                for (int dx = -Reach; dx <= Reach && !near; ++dx)
                    near = mask.rect().contains(x + dx, y + dy) && qGray(mask.pixel(x + dx, y + dy)) > 0;
            if (!near)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

RyPen magentaPen(double points)
{
    RyPen pen(Magenta);
    pen.setWidthF(points);
    return pen;
}

void setRanges(
    RyGraphWidget& page, const QString& xMin, const QString& xMax, const QString& yMin, const QString& yMax)
{
    RyOptionPlane5& plane = page.graphOptions().planeOptions;
    plane.xAxisOptions.Min = xMin;
    plane.xAxisOptions.Max = xMax;
    plane.yAxisOptions.Min = yMin;
    plane.yAxisOptions.Max = yMax;
    plane.AngleSystem = AS_DEGREES;
    page.SetAllChange();
}

RyMarkedPoint* addPoint(RyGraphWidget& page, const QString& x, const QString& y, int fn = -1, int kind = 0)
{
    auto* point = new RyMarkedPoint;
    point->xText = x;
    point->yText = y;
    point->functionIndex = fn;
    point->kind = kind;
    page.AddMarkedPoint(point);
    return point;
}

// Both axes drawn from -10 to 10 exactly, at any page size: the scale kept
// free and the ranges not widened for the arrows.
void setExactRanges(RyGraphWidget& page)
{
    RyOptionPlane5& plane = page.graphOptions().planeOptions;
    plane.ScaleRestriction = 0;
    plane.xAxisOptions.ExpandScaleForArrows = false;
    plane.yAxisOptions.ExpandScaleForArrows = false;
    setRanges(page, "-10", "10", "-10", "10");
}

// Saves the picture for a person to look at.
void save(const QImage& picture, const QString& name, QSize size)
{
    QVERIFY(picture.save(ryTestOutputPath(
        QStringLiteral("plotedges-%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height()))));
}

QString strayMessage(QSize size, QPoint stray)
{
    return QStringLiteral("%1 x %2: pixel (%3, %4) is off the drawing's own lines")
        .arg(size.width())
        .arg(size.height())
        .arg(stray.x())
        .arg(stray.y());
}

// The name of the present row's pictures.
QString pictureTag()
{
    return QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
}

// The blue of a marked point's marker.
bool blueNear(const QImage& picture, QPointF at)
{
    return colourNear(picture, at, QColor(0, 0, 255), 2, 60);
}

} // namespace

Q_DECLARE_METATYPE(Kind)
using Points = QVector<RyPoint>;

class TestPlotEdges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void overlaysDrawnOnTheirOwnLines_data();
    void overlaysDrawnOnTheirOwnLines();
    void partsOffThePlotAreNotHit();
    void pointListsDrawnOnThePlot_data();
    void pointListsDrawnOnThePlot();
    void curvesOffThePlotAreNotHit_data();
    void curvesOffThePlotAreNotHit();
    void pointsOnAnEdgeAreDrawn_data();
    void pointsOnAnEdgeAreDrawn();
    void landingPointOnTheAxisIsDrawn_data();
    void landingPointOnTheAxisIsDrawn();
    void regionEdgesReachTheirShading_data();
    void regionEdgesReachTheirShading();
};

void TestPlotEdges::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestPlotEdges::cleanup()
{
    GLOBAL_ReportedDPI = 0;
}

// Both axes from -10 to 10. Each row puts an end of the overlay off one
// edge of the plot; the first rows are the curve length of y = 0.5x + 2
// from -30 that was drawn down the plot's left edge with an end mark at
// its bottom-left corner.
void TestPlotEdges::overlaysDrawnOnTheirOwnLines_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("entry");
    // Texts of the two ends: x of the bounds, or a touching point's x and a
    // secant's width, or a ruler's "x;y" ends.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    const struct {
        const char* edge;
        const char* entry;
        const char* from;
        const char* to;
    } bounds[] = {
        { "left", "y=0.5x+2", "-30", "3" },
        { "right", "y=0.5x+2", "-3", "30" },
        { "top", "y=x*x/2", "-1", "20" },
        { "bottom", "y=-x*x/2", "-1", "20" },
        { "left and bottom", "y=0.5x+2", "-30", "30" },
    };
    for (const auto& row : bounds) {
        QTest::addRow("curve length off the %s", row.edge)
            << Kind::CurveLength << row.entry << row.from << row.to;
        QTest::addRow("integral off the %s", row.edge) << Kind::Integral << row.entry << row.from << row.to;
        QTest::addRow("left sum off the %s", row.edge) << Kind::LeftSum << row.entry << row.from << row.to;
    }
    // Touching points off each edge, their tangents and normals crossing
    // the plot, with a right-angle mark where they meet.
    QTest::newRow("tangent touching off the left") << Kind::Tangent << "y=x+18"
                                                   << "-13"
                                                   << "";
    QTest::newRow("tangent touching off the right") << Kind::Tangent << "y=18-x"
                                                    << "13"
                                                    << "";
    QTest::newRow("tangent touching off the top") << Kind::Tangent << "y=x+8"
                                                  << "5"
                                                  << "";
    QTest::newRow("tangent touching off the bottom") << Kind::Tangent << "y=x-18"
                                                     << "5"
                                                     << "";
    // Secants whose second point lies off the plot.
    QTest::newRow("secant to off the left and top") << Kind::Secant << "y=x*x/8"
                                                    << "1"
                                                    << "-16";
    QTest::newRow("secant to off the right and bottom") << Kind::Secant << "y=-x*x/8"
                                                        << "1"
                                                        << "14";
    QTest::newRow("secant to off the top") << Kind::Secant << "y=x*x"
                                           << "1"
                                           << "4";
    QTest::newRow("secant to off the bottom") << Kind::Secant << "y=-x*x"
                                              << "-1"
                                              << "-4";
    QTest::newRow("ruler off the left") << Kind::Ruler << ""
                                        << "-30;-5"
                                        << "3;3";
    QTest::newRow("ruler off the right") << Kind::Ruler << ""
                                         << "-3;-3"
                                         << "30;5";
    QTest::newRow("ruler off the top") << Kind::Ruler << ""
                                       << "-3;-3"
                                       << "5;30";
    QTest::newRow("ruler off the bottom") << Kind::Ruler << ""
                                          << "-3;3"
                                          << "5;-30";
    QTest::newRow("ruler off two edges") << Kind::Ruler << ""
                                         << "-30;-40"
                                         << "30;25";
}

void TestPlotEdges::overlaysDrawnOnTheirOwnLines()
{
    QFETCH(Kind, kind);
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    const QString tag = pictureTag();
    for (const QSize size : PageSizes) {
        RyGraphWidget page(nullptr, false, false, 1.0);
        setRanges(page, "-10", "10", "-10", "10");
        if (!entry.isEmpty())
            addEntries(page, { entry });
        const QImage without = paintedPage(page, size.width(), size.height());
        const RyPlane5& plane = page.plane();
        // The curve y = f(x) of the entry, as the test reads it.
        const auto f = [&page](double x) { return page.functions().at(0).Fox(x, 0).y; };
        const double a = from.section(QLatin1Char(';'), 0, 0).toDouble();
        const double b = to.section(QLatin1Char(';'), 0, 0).toDouble();
        Own own;
        switch (kind) {
        case Kind::CurveLength: {
            auto* arc = new RyArcLength;
            arc->functionIndex = 0;
            arc->startText = from;
            arc->stopText = to;
            arc->options.pen = magentaPen(2);
            QCOMPARE(page.AddArcLength(arc), 0);
            own.lines << sampled([&f](double x) { return RyPoint(x, f(x)); }, a, b);
            own.marks << RyPoint(a, f(a)) << RyPoint(b, f(b));
            break;
        }
        case Kind::Integral:
        case Kind::LeftSum: {
            auto* integral = new RyIntegralFunction;
            integral->functionIndex = 0;
            integral->fromText = from;
            integral->toText = to;
            integral->pen = magentaPen(1);
            integral->brush = QBrush(Magenta);
            const int strips = 10;
            if (kind == Kind::LeftSum) {
                integral->renderType = RyIntegralFunction::Left;
                integral->divisions = QString::number(strips);
            }
            QCOMPARE(page.AddIntegral(integral), 0);
            const double h = (b - a) / strips;
            const bool sum = kind == Kind::LeftSum;
            own.area = [&f, a, b, h, sum](RyPoint q) {
                if (q.x < a || q.x > b)
                    return false;
                const double height = sum ? f(a + std::floor((q.x - a) / h) * h) : f(q.x);
                return std::min(0.0, height) <= q.y && q.y <= std::max(0.0, height);
            };
            break;
        }
        case Kind::Tangent:
        case Kind::Secant: {
            auto* tangent = new RyTangentLine;
            tangent->functionIndex = 0;
            tangent->xText = from;
            tangent->kind = kind == Kind::Secant ? 1 : 0;
            if (kind == Kind::Secant)
                tangent->deltaText = QString::number(b - a);
            tangent->showNormal = kind == Kind::Tangent;
            tangent->rightAngleMark = true;
            tangent->tangentPen = magentaPen(1);
            tangent->normalPen = magentaPen(1);
            QCOMPARE(page.AddDerivative(tangent), 0);
            const RyPoint touching(a, f(a));
            const double h = 1e-6;
            const double slope
                = kind == Kind::Secant ? (f(b) - f(a)) / (b - a) : (f(a + h) - f(a - h)) / (2 * h);
            const auto line = [touching](double m) {
                return sampled(
                    [touching, m](double x) { return RyPoint(x, touching.y + m * (x - touching.x)); }, -12,
                    12);
            };
            own.lines << line(slope);
            if (kind == Kind::Tangent)
                own.lines << line(-1 / slope);
            own.marks << touching;
            if (kind == Kind::Secant)
                own.marks << RyPoint(b, f(b));
            break;
        }
        case Kind::Ruler: {
            auto* ruler = new RyGraphRuler;
            ruler->startXText = from.section(QLatin1Char(';'), 0, 0);
            ruler->startYText = from.section(QLatin1Char(';'), 1, 1);
            ruler->finishXText = to.section(QLatin1Char(';'), 0, 0);
            ruler->finishYText = to.section(QLatin1Char(';'), 1, 1);
            ruler->options.pen = magentaPen(1);
            ruler->options.showLength = false;
            QCOMPARE(page.AddRuler(ruler), 0);
            const RyPoint start(a, from.section(QLatin1Char(';'), 1, 1).toDouble());
            const RyPoint finish(b, to.section(QLatin1Char(';'), 1, 1).toDouble());
            own.lines << straight(start, finish);
            own.marks << start << finish;
            break;
        }
        }
        page.SetAllChange();
        const QImage with = paintedPage(page, size.width(), size.height());
        save(with, tag, size);
        int changed = 0;
        const QPoint stray = strayPixel(without, with, ownPixels(plane, own, size), changed);
        QVERIFY2(stray == QPoint(-1, -1), qPrintable(strayMessage(size, stray)));
        // And the overlay is drawn where it is on the plot.
        QVERIFY2(changed > 100, qPrintable(QString::number(changed)));
    }
}

// Nor does the pointer find a curve length or a ruler where the plane
// would hold their parts off the plot: at the plot's bottom-left corner.
void TestPlotEdges::partsOffThePlotAreNotHit()
{
    RyGraphWidget page(nullptr, false, false, 1.0);
    setRanges(page, "-10", "10", "-10", "10");
    addEntries(page, { QStringLiteral("y=0.5x+2") });
    auto* arc = new RyArcLength;
    arc->functionIndex = 0;
    arc->startText = QStringLiteral("-30");
    arc->stopText = QStringLiteral("30");
    page.AddArcLength(arc);
    auto* ruler = new RyGraphRuler;
    ruler->startXText = QStringLiteral("-30");
    ruler->startYText = QStringLiteral("-40");
    ruler->finishXText = QStringLiteral("30");
    ruler->finishYText = QStringLiteral("25");
    page.AddRuler(ruler);
    paintedPage(page, 600, 500);
    RyPlane5& plane = page.plane();
    const RyPoint corner = plane.S(RyPoint(plane.xAxis->drawMin(), plane.yAxis->drawMin()));
    const QPoint pixel(int(corner.x) + 3, int(corner.y) - 3);
    RyAllFormatPoint pointer(pixel, pixel, plane.L(QPointF(pixel)));
    QVERIFY(!arc->AmIClose(pointer, &plane));
    arc->moveStart(pixel);
    QCOMPARE(arc->draggedEnd, qint32(RyArcLength::NoEnd));
    QVERIFY(!ruler->AmIClose(pointer, &plane));
    // Where they are drawn, they are found.
    const RyPoint onLine = plane.S(RyPoint(0, 2));
    const QPoint there(int(onLine.x), int(onLine.y));
    RyAllFormatPoint onArc(there, there, plane.L(QPointF(there)));
    QVERIFY(arc->AmIClose(onArc, &plane));
    const RyPoint onRuler = plane.S(RyPoint(0, -7.5));
    const QPoint here(int(onRuler.x), int(onRuler.y));
    RyAllFormatPoint onRulerPointer(here, here, plane.L(QPointF(here)));
    QVERIFY(ruler->AmIClose(onRulerPointer, &plane));
}

// Lists of points and vectors with points off each edge of the plot, and
// on an edge (a hair beyond it): both axes from -10 to 10. A point is
// marked where it lies on the plot, lines and vectors are drawn along
// their own lines as far as the plot's edges, an arrowhead only where its
// tip is on the plot; nothing off the plot is drawn along an edge.
void TestPlotEdges::pointListsDrawnOnThePlot_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("axisLines"); // the lines from each point to the axes
    QTest::addColumn<Points>("segments"); // straight lines, end by end
    QTest::addColumn<Points>("smooth"); // the points of a smoothly joined run
    QTest::addColumn<Points>("marks"); // markers and arrowheads
    // "direction": chevrons along a parametric curve; "dot": the variable
    // dot.
    QTest::addColumn<QString>("shown");

    const double hair = 10.000000000001;
    const Points none;
    QTest::newRow("point off the left") << "(-30,5)" << false << none << none << none << QString();
    QTest::newRow("point off the right") << "(30,5)" << false << none << none << none << QString();
    QTest::newRow("point off the top") << "(5,30)" << false << none << none << none << QString();
    QTest::newRow("point off the bottom") << "(-5,-30)" << false << none << none << none << QString();
    QTest::newRow("points on the left and right edges")
        << QString("(-%1,5); (%1,-3)").arg(hair, 0, 'f', 12) << false << none << none
        << Points { RyPoint(-10, 5), RyPoint(10, -3) } << QString();
    QTest::newRow("points on the top and bottom edges")
        << QString("(4,%1); (-2,-%1)").arg(hair, 0, 'f', 12) << false << none << none
        << Points { RyPoint(4, 10), RyPoint(-2, -10) } << QString();

    QTest::newRow("joined from off the left")
        << "(-30,-5)+(5,5)" << false << Points { RyPoint(-30, -5), RyPoint(5, 5) } << none
        << Points { RyPoint(5, 5) } << QString();
    QTest::newRow("joined to off the right")
        << "(-5,-5)+(30,5)" << false << Points { RyPoint(-5, -5), RyPoint(30, 5) } << none
        << Points { RyPoint(-5, -5) } << QString();
    QTest::newRow("joined to off the top")
        << "(-5,-5)+(5,30)" << false << Points { RyPoint(-5, -5), RyPoint(5, 30) } << none
        << Points { RyPoint(-5, -5) } << QString();
    QTest::newRow("joined to off the bottom")
        << "(-5,5)+(3,-30)" << false << Points { RyPoint(-5, 5), RyPoint(3, -30) } << none
        << Points { RyPoint(-5, 5) } << QString();
    QTest::newRow("joined across from off the left to off the right")
        << "(-30,-8)+(30,8)" << false << Points { RyPoint(-30, -8), RyPoint(30, 8) } << none << none
        << QString();
    QTest::newRow("joined smoothly through points off the left and right")
        << "(-30,-5)~(0,5)~(30,-8)" << false << none
        << Points { RyPoint(-30, -5), RyPoint(0, 5), RyPoint(30, -8) } << Points { RyPoint(0, 5) }
        << QString();

    QTest::newRow("vector to off the right")
        << "(2,3)+<30,4>" << false << Points { RyPoint(2, 3), RyPoint(32, 7) } << none
        << Points { RyPoint(2, 3) } << QString();
    QTest::newRow("vector from off the left")
        << "(-30,-20)+<33,25>" << false << Points { RyPoint(-30, -20), RyPoint(3, 5) } << none
        << Points { RyPoint(3, 5) } << QString();
    QTest::newRow("vector to off the top")
        << "(1,1)+<3,40>" << false << Points { RyPoint(1, 1), RyPoint(4, 41) } << none
        << Points { RyPoint(1, 1) } << QString();
    QTest::newRow("vector from off the bottom")
        << "(4,-40)+<-7,38>" << false << Points { RyPoint(4, -40), RyPoint(-3, -2) } << none
        << Points { RyPoint(-3, -2) } << QString();
    QTest::newRow("vector from the origin to off the top")
        << "<5,30>" << false << Points { RyPoint(0, 0), RyPoint(5, 30) } << none << none << QString();
    QTest::newRow("vector to the right edge") << QString("(2,3)+<%1,2>").arg(hair - 2, 0, 'f', 12) << false
                                              << Points { RyPoint(2, 3), RyPoint(10, 5) } << none
                                              << Points { RyPoint(2, 3), RyPoint(10, 5) } << QString();

    QTest::newRow("lines to the axes from off the right")
        << "(30,5)" << true << Points { RyPoint(30, 5), RyPoint(0, 5), RyPoint(30, 5), RyPoint(30, 0) }
        << none << none << QString();
    QTest::newRow("lines to the axes from off the left")
        << "(-30,-5)" << true
        << Points { RyPoint(-30, -5), RyPoint(0, -5), RyPoint(-30, -5), RyPoint(-30, 0) } << none << none
        << QString();
    QTest::newRow("lines to the axes from off the top")
        << "(-6,30)" << true << Points { RyPoint(-6, 30), RyPoint(0, 30), RyPoint(-6, 30), RyPoint(-6, 0) }
        << none << none << QString();
    QTest::newRow("lines to the axes from off the bottom")
        << "(7,-30)" << true << Points { RyPoint(7, -30), RyPoint(0, -30), RyPoint(7, -30), RyPoint(7, 0) }
        << none << none << QString();
    QTest::newRow("lines to the axes from off two edges")
        << "(30,-30)" << true << none << none << none << QString();
    QTest::newRow("lines to the axes from the right edge")
        << QString("(%1,5)").arg(hair, 0, 'f', 12) << true
        << Points { RyPoint(10, 5), RyPoint(0, 5), RyPoint(10, 5), RyPoint(10, 0) } << none
        << Points { RyPoint(10, 5) } << QString();
    QTest::newRow("polar point off the right with its lines")
        << "p(20,10)" << true
        << Points { RyPoint(20 * std::cos(RyPi / 18), 20 * std::sin(RyPi / 18)), RyPoint(0, 0) } << none
        << none << QString();

    // The other marks drawn at a point: a complex number's segment from
    // the origin, the chevrons along a parametric curve and the variable
    // dot.
    QTest::newRow("complex number off the right")
        << "z=30+5i" << false << Points { RyPoint(0, 0), RyPoint(30, 5) } << none << none << QString();
    QTest::newRow("complex number off the top")
        << "z=-4+30i" << false << Points { RyPoint(0, 0), RyPoint(-4, 30) } << none << none << QString();
    QTest::newRow("parametric curve's chevrons off the left and right")
        << "x=3t-40; y=t/2" << false << Points { RyPoint(-40, 0), RyPoint(20, 10) } << none << none
        << QStringLiteral("direction");
    QTest::newRow("variable dot off the top")
        << "y=x+30" << false << none << none << none << QStringLiteral("dot");
}

void TestPlotEdges::pointListsDrawnOnThePlot()
{
    QFETCH(QString, entry);
    QFETCH(bool, axisLines);
    QFETCH(Points, segments);
    QFETCH(Points, smooth);
    QFETCH(Points, marks);
    QFETCH(QString, shown);
    const QString tag = pictureTag();
    for (const QSize size : PageSizes) {
        // The page with the entry hidden, as its kind labels the axes, and
        // shown.
        RyGraphWidget page(nullptr, false, false, 1.0);
        setExactRanges(page);
        addEntries(page, { entry });
        RyOptionFunction4& options = page.functions()[0].options;
        options.Pen = magentaPen(1);
        options.PointStyle = PointCircle;
        options.ShowPointLines = axisLines;
        options.ShowParameterDirection = shown == QLatin1String("direction");
        options.ShowFunction = false;
        if (shown == QLatin1String("dot"))
            page.constants()->variable(QStringLiteral("x"))->setDotMode(1);
        page.SetAllChange();
        // The second paint, laid out as the axes' titles of the first
        // ask.
        paintedPage(page, size.width(), size.height());
        const QImage without = paintedPage(page, size.width(), size.height());
        page.functions()[0].options.ShowFunction = true;
        page.SetAllChange();
        const QImage with = paintedPage(page, size.width(), size.height());
        save(with, tag, size);
        const RyFunction5& function = page.functions().at(0);
        if (entry.startsWith(QLatin1Char('z')) && function.components.GetType() != FT_COMPLEX)
            QSKIP("complex numbers need the algebra program");
        QVERIFY(function.isValid);
        const RyPlane5& plane = page.plane();

        Own own;
        for (int i = 0; i + 1 < segments.size(); i += 2)
            own.lines << straight(segments.at(i), segments.at(i + 1));
        own.marks = marks;
        if (!smooth.isEmpty()) {
            RySmoothedLine line;
            for (const RyPoint& p : qAsConst(smooth))
                line.addPoint(plane.SBeyond(p));
            line.finalize();
            line.Polygon(1);
            own.screenLines << QPolygonF(line.polyline().mid(0, line.polylineCount()));
        }
        if (function.components.GetType() == FT_POLARPOINTS && axisLines) {
            // The arc of a third of the radius about the origin, from the
            // x axis through the point's angle.
            const QPointF origin = plane.SBeyond(RyPoint(0, 0)).toQPointF();
            const QPointF v = plane.SBeyond(segments.at(0)).toQPointF() - origin;
            const double radius = std::min(0.33333 * std::hypot(v.x(), v.y()), 500.0);
            const double angle = std::atan2(-v.y(), v.x());
            QPolygonF arc;
            for (int k = 0; k <= 100; ++k) {
                const double a = angle * k / 100;
                arc << origin + radius * QPointF(std::cos(a), -std::sin(a));
            }
            own.screenLines << arc;
        }

        int changed = 0;
        const QPoint stray = strayPixel(without, with, ownPixels(plane, own, size), changed);
        QVERIFY2(stray == QPoint(-1, -1), qPrintable(strayMessage(size, stray)));
        if (segments.isEmpty() && smooth.isEmpty() && marks.isEmpty()) {
            QCOMPARE(changed, 0);
        } else {
            QVERIFY2(changed > 20, qPrintable(QString::number(changed)));
        }
        for (const RyPoint& p : qAsConst(marks)) {
            QVERIFY2(colourNear(with, plane.S(p).toQPointF(), Magenta, 1, 60),
                qPrintable(QStringLiteral("%1 x %2: nothing at (%3, %4)")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(p.x)
                               .arg(p.y)));
        }
    }
}

// Nor does the pointer find a curve, a derivative or a complex number
// where the plane would hold it at the plot's edge: only where it is drawn.
void TestPlotEdges::curvesOffThePlotAreNotHit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("derivative");
    // In graph units, mapped as the plane maps them: a point off the plot
    // at the end of an axis.
    QTest::addColumn<RyPoint>("pointer");
    QTest::addColumn<bool>("hit");
    QTest::newRow("polar curve off the right") << "r=30" << false << RyPoint(30, 0) << false;
    QTest::newRow("polar curve on the plot") << "r=5" << false << RyPoint(5, 0) << true;
    QTest::newRow("x = f(y) off the right") << "x=y+30" << false << RyPoint(30, 0) << false;
    QTest::newRow("x = f(y) on the plot") << "x=y+3" << false << RyPoint(3, 0) << true;
    QTest::newRow("parametric curve off the left") << "x=-30+0t; y=t-10" << false << RyPoint(-30, 2) << false;
    QTest::newRow("parametric curve on the plot") << "x=-3+0t; y=t-10" << false << RyPoint(-3, 2) << true;
    QTest::newRow("derivative off the top") << "y=30x+100" << true << RyPoint(5, 30) << false;
    QTest::newRow("complex number off the right, at the edge")
        << "z=30+5i" << false << RyPoint(9.95, 5) << false;
    QTest::newRow("complex number off the right, on its line") << "z=30+5i" << false << RyPoint(6, 1) << true;
}

void TestPlotEdges::curvesOffThePlotAreNotHit()
{
    QFETCH(QString, entry);
    QFETCH(bool, derivative);
    QFETCH(RyPoint, pointer);
    QFETCH(bool, hit);
    for (const QSize size : PageSizes) {
        RyGraphWidget page(nullptr, false, false, 1.0);
        setExactRanges(page);
        addEntries(page, { entry });
        page.functions()[0].options.ShowDerivative = derivative;
        paintedPage(page, size.width(), size.height());
        RyFunction5& function = page.functions()[0];
        if (entry.startsWith(QLatin1Char('z')) && function.components.GetType() != FT_COMPLEX)
            QSKIP("complex numbers need the algebra program");
        const RyPlane5& plane = page.plane();
        const QPointF at = plane.S(pointer).toQPointF();
        RyPoint point;
        QPointF hitAt;
        int list = -1;
        double parameter = 0;
        const bool found = curveNear(function, at, point, hitAt, list, parameter);
        QVERIFY2(found == hit,
            qPrintable(QStringLiteral("%1 x %2: found at (%3, %4)")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(hitAt.x())
                           .arg(hitAt.y())));
    }
}

// A marked point a hair beyond each edge of the plot (as a computed value
// on the edge may be) is drawn on the edge; one three pixels beyond is not.
void TestPlotEdges::pointsOnAnEdgeAreDrawn_data()
{
    QTest::addColumn<int>("edge"); // 0 left, 1 right, 2 bottom, 3 top
    QTest::newRow("left") << 0;
    QTest::newRow("right") << 1;
    QTest::newRow("bottom") << 2;
    QTest::newRow("top") << 3;
}

void TestPlotEdges::pointsOnAnEdgeAreDrawn()
{
    QFETCH(int, edge);
    for (const QSize size : PageSizes) {
        RyGraphWidget page(nullptr, false, false, 1.0);
        setRanges(page, "0", "50", "0", "15");
        const QImage empty = paintedPage(page, size.width(), size.height());
        const RyPlane5& plane = page.plane();
        const RyAxis5& axis = edge < 2 ? *plane.xAxis : *plane.yAxis;
        const double limit = edge % 2 == 0 ? axis.drawMin() : axis.drawMax();
        const double outward = edge % 2 == 0 ? -1 : 1;
        const double pixel = (axis.drawMax() - axis.drawMin()) / (axis.end - axis.start).length();
        const auto placed = [&](double beyond) {
            const QString limitText = QString::number(limit + outward * beyond, 'f', 15);
            return edge < 2 ? addPoint(page, limitText, "7") : addPoint(page, "20", limitText);
        };
        const RyMarkedPoint* hair = placed(1e-12 * (std::abs(limit) + 1));
        const RyMarkedPoint* far = placed(3 * pixel);
        const QImage picture = paintedPage(page, size.width(), size.height());
        save(picture, QStringLiteral("point-on-%1").arg(QTest::currentDataTag()), size);
        const RyPoint onEdge = edge < 2 ? RyPoint(limit, 7) : RyPoint(20, limit);
        QVERIFY(plane.OnPlot(hair->point));
        QVERIFY(std::abs(hair->screenPoint.x - plane.S(onEdge).x) < 0.01);
        QVERIFY(std::abs(hair->screenPoint.y - plane.S(onEdge).y) < 0.01);
        QVERIFY(blueNear(picture, plane.S(onEdge).toQPointF()));
        // The one beyond is neither drawn nor placed.
        QVERIFY(!plane.OnPlot(far->point));
        QCOMPARE(far->screenPoint.x, UndefinedNumber);
        // Nothing else changed but round the point on the edge.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != empty.pixel(x, y))
                    QVERIFY(QLineF(QPointF(x, y), plane.S(onEdge).toQPointF()).length() < 12);
    }
}

// A projectile launched at 20 m/s lands where its path crosses y = 0, a
// point of interest found by refining a root: its height there is 0 or a
// hair either side of it. A point marked there, with the y axis from 0, is
// drawn, and so is the anchor line of a note on it, whatever the angle.
void TestPlotEdges::landingPointOnTheAxisIsDrawn_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QString>("yMin");
    for (int degrees : { 30, 44, 45, 46, 60 }) {
        QTest::addRow("%d degrees, y from 0", degrees) << degrees << "0";
        QTest::addRow("%d degrees, y from -1", degrees) << degrees << "-1";
    }
}

void TestPlotEdges::landingPointOnTheAxisIsDrawn()
{
    QFETCH(int, degrees);
    QFETCH(QString, yMin);
    for (const QSize size : PageSizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        page.graphOptions().findExactValues = false;
        setRanges(page, "0", "50", yMin, "15");
        addEntries(page, { QStringLiteral("y=x*tan(%1)-9.8*x*x/(800*cos(%1)*cos(%1))").arg(degrees) });
        // Not the marker's blue.
        page.functions()[0].options.Pen.setColor(QColor(0, 160, 0));
        RyMarkedPoint* landing = addPoint(page, "35", "0", 0, POI_X_INTERCEPT);
        const QImage picture = paintedPage(page, size.width(), size.height());
        save(picture, QStringLiteral("landing-%1-%2").arg(degrees).arg(yMin), size);
        const double range = 400 * std::sin(2 * degrees * RyPi / 180) / 9.8;
        QVERIFY2(std::abs(landing->point.x - range) < 1e-6, qPrintable(landing->PointString()));
        QVERIFY2(std::abs(landing->point.y) < 1e-6, qPrintable(QString::number(landing->point.y, 'g', 17)));
        const RyPlane5& plane = page.plane();
        const QPointF at = plane.S(RyPoint(range, 0)).toQPointF();
        QVERIFY2(blueNear(picture, at), qPrintable(landing->PointString()));
        QVERIFY(QLineF(landing->screenPoint.toQPointF(), at).length() < 0.01);

        // A note on the point, made from its tip, keeps its anchor line.
        RyAnnotation tip(&page.annotationOptions());
        QVERIFY(page.CheckGraphTipRyD(
            tip, RyAllFormatPoint(at.toPoint(), at.toPoint(), plane.L(QPointF(at.toPoint())))));
        QCOMPARE(tip.ObjectType, qint32(POI_HIT_MARKED_POINT));
        auto* note = new RyAnnotation(tip);
        page.annotations()->push_back(note);
        page.updateAnnotations();
        QVERIFY(note->AnchorInView);
    }
}

void TestPlotEdges::regionEdgesReachTheirShading_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("range"); // of both axes, "" for the page's own
    QTest::addColumn<int>("rays");
    QTest::newRow("sector of arg z") << "−π/4 < arg z < π/4" << QString() << 2;
    QTest::newRow("sector of arg z, zoomed out") << "−π/4 < arg z < π/4"
                                                 << "40" << 2;
    QTest::newRow("theta above a sixth of pi") << "θ > π/6" << QString() << 1;
    // The other kinds of region reach the edge as well.
    QTest::newRow("below a line") << "y < x/2" << QString() << 1;
    QTest::newRow("between hyperbola branches") << "x^2 − y^2 < 4" << QString() << 2;
    QTest::newRow("inside a spiral") << "r < 2θ" << QString() << 1;
}

// A region's shading fills the plot at every radius, so its boundary runs
// as far: each ray θ = f(r) that bounds a sector is drawn from the pole to
// the plot's edge, at both page sizes and zoomed out, not to r = 10 alone.
void TestPlotEdges::regionEdgesReachTheirShading()
{
    QFETCH(QString, entry);
    QFETCH(QString, range);
    QFETCH(int, rays);
    for (const QSize size : PageSizes) {
        RyGraphWidget page(nullptr, false, false, 1.0);
        RyOptionPlane5& options = page.graphOptions().planeOptions;
        options.AngleSystem = AS_RADIANS;
        if (!range.isEmpty()) {
            RyOptionPlane5& plane = options;
            plane.xAxisOptions.Min = plane.yAxisOptions.Min = QLatin1Char('-') + range;
            plane.xAxisOptions.Max = plane.yAxisOptions.Max = range;
        }
        addEntries(page, { entry });
        const QImage picture = paintedPage(page, size.width(), size.height());
        save(picture, pictureTag(), size);
        const RyFunction5& function = page.functions().at(0);
        QVERIFY(!page.regions().isEmpty());
        const RyPlane5& plane = page.plane();
        const double xMax = plane.xAxis->drawMax(), yMin = plane.yAxis->drawMin(),
                     yMax = plane.yAxis->drawMax();
        const double pixel = (xMax - plane.xMin()) / size.width();
        QCOMPARE(function.pointLists.size(), rays);
        for (const RyDisplayList& list : function.pointLists) {
            // The farthest point drawn (the samples hold plane points once
            // the page has drawn them).
            RyPoint far(0, 0);
            for (const RyDisplayEntry& sample : list.entries) {
                if (!sample.penUp && std::hypot(sample.point.x, sample.point.y) > std::hypot(far.x, far.y))
                    far = sample.point;
            }
            const bool onEdge = std::abs(far.x - plane.xMin()) < pixel || std::abs(far.x - xMax) < pixel
                || std::abs(far.y - yMax) < pixel || std::abs(far.y - yMin) < pixel;
            QVERIFY2(onEdge && plane.Visible(far),
                qPrintable(QStringLiteral("%1 x %2: the ray ends at (%3, %4)")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(far.x)
                               .arg(far.y)));
        }
    }
}

QTEST_MAIN(TestPlotEdges)
#include "tst_plotedges.moc"
