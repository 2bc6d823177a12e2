#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyDrawnSamples.h"
#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/Geometry.h"
#include "equation/RyFontSetup.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QtTest>

#include <cmath>

// What a graph page reports under the pointer, painted once first (the
// curves are sampled by the paint).
class TestHitTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void functionHits_data();
    void functionHits();
    void curveHitsAsDrawn_data();
    void curveHitsAsDrawn();
    void boundaryRelationsAreNeverHit();
    void integralHits();
    void nothingUnderThePointer();
    void tangentHits_data();
    void tangentHits();
    void rulerHits_data();
    void rulerHits();
    void tablesOfValuesUnderThePointer();
    void markedPointHits();
    void pointsOfInterestOffThePlaneAreNeverHit_data();
    void pointsOfInterestOffThePlaneAreNeverHit();
};

namespace
{

// The pointer over the plane point (x, y) of a painted page.
RyAllFormatPoint pointerAt(RyGraphWidget& page, double x, double y)
{
    const RyPoint s = page.plane().S(RyPoint(x, y));
    const QPoint pixel(int(std::lround(s.x)), int(std::lround(s.y)));
    return RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)));
}

RyAllFormatPoint pixelPointer(RyGraphWidget& page, QPoint pixel)
{
    return RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel)));
}

} // namespace

void TestHitTests::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestHitTests::functionHits_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("firstDerivative");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fn");

    // Both within reach: the earlier entry wins, even when the pointer lies
    // on the later one.
    QTest::newRow("earlier wins") << QStringList { "y=x", "y=x+0.05" } << false << 1.0 << 1.05 << 24 << 0;
    QTest::newRow("earlier wins, nearer one first")
        << QStringList { "y=x+0.05", "y=x" } << false << 1.0 << 1.0 << 24 << 0;
    QTest::newRow("entry that does not compile")
        << QStringList { "y=x", "y=x+0.05" } << false << 1.0 << 1.05 << 24 << 1;
    QTest::newRow("parametric") << QStringList { "x=t; y=2t" } << false << 1.0 << 2.0 << 25 << 0;
    QTest::newRow("on the curve, derivative shown")
        << QStringList { "y=x^2" } << true << 2.0 << 4.0 << 24 << 0;
    QTest::newRow("on the first derivative") << QStringList { "y=x^2" } << true << 3.0 << 6.0 << 31 << 0;
    QTest::newRow("derivative not shown") << QStringList { "y=x^2" } << false << 3.0 << 6.0 << 0 << -1;
}

void TestHitTests::functionHits()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, firstDerivative);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, kind);
    QFETCH(int, fn);

    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, entries);
    page.functions()[0].options.ShowDerivative = firstDerivative;
    paintedPage(page, 400, 400);
    // As the last compile leaves an entry it could not read.
    if (QByteArray(QTest::currentDataTag()) == "entry that does not compile")
        page.functions()[0].isValid = false;
    const RyPointOfInterest hit = page.FindCloseFunction(pointerAt(page, x, y));
    QCOMPARE(hit.type, kind);
    QCOMPARE(int(hit.fn), fn);
    QCOMPARE(int(hit.fn2), -1);
    if (kind == 0) {
        QCOMPARE(int(hit.id), -1);
        return;
    }
    QVERIFY(hit.id >= 0);
    // The point on the curve, near the pointer.
    QVERIFY(std::abs(hit.point.x - x) < 0.2);
    QVERIFY(std::abs(hit.point.y - y) < 0.2);
    QVERIFY(std::abs(hit.screenPoint.x() - page.plane().S(hit.point).x) < 1e-6);
}

namespace
{

// The curves of curveHitsAsDrawn as the mathematics has them, each along a
// parameter.
enum class TrueCurve { Parabola, Tangent, Circle, Cusp };

RyPoint trueCurveAt(TrueCurve curve, double s)
{
    switch (curve) {
    case TrueCurve::Parabola:
        return RyPoint(s, s * s / 4);
    case TrueCurve::Tangent: // the branch through 0, along its height
        return RyPoint(std::atan(s), s);
    case TrueCurve::Circle:
        return RyPoint(5 * std::cos(s), 5 * std::sin(s));
    case TrueCurve::Cusp:
        return RyPoint(3 * s * s, 4 * s * s * s);
    }
    return RyPoint();
}

// The screen distance from `pixel` to the curve, read over 400,001 of its
// points, which lie far less than a pixel apart on the page over the whole
// window.
double pixelsFromTrueCurve(const RyPlane5& plane, TrueCurve curve, QPointF pixel)
{
    const double low = curve == TrueCurve::Circle ? 0 : curve == TrueCurve::Cusp ? -3 : -1000;
    const double high = curve == TrueCurve::Circle ? 2 * M_PI : curve == TrueCurve::Cusp ? 3 : 1000;
    constexpr int Points = 400000;
    double nearest = INFINITY;
    for (int k = 0; k <= Points; ++k) {
        double s = low + (high - low) * k / Points;
        // The tangent's heights crowd about 0, where its branch is flat,
        // and stand apart far off, where it stands upright.
        if (curve == TrueCurve::Tangent)
            s = std::copysign(s * s / 1000, s);
        const QPointF at = plane.S(trueCurveAt(curve, s)).toQPointF();
        nearest = std::min(nearest, std::hypot(at.x() - pixel.x(), at.y() - pixel.y()));
    }
    return nearest;
}

} // namespace

// The pointer finds a curve where it is drawn, within the reach of about
// three pixels: beside the steep parts of tan x, at the upright points of a
// circle, on a parametric curve whose samples run fast, on a parabola; and
// nothing a few pixels farther off. A hit's screen point lies on the curve
// as the mathematics has it, within the pointer's reach, over pixels
// painted in the curve's colour. Once the page is painted, a move reads the
// function at most once for each of its branches, and only the samples of
// the stretches within reach of the pointer.
void TestHitTests::curveHitsAsDrawn_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("curve");
    QTest::addColumn<QPointF>("on"); // a point of the curve
    QTest::addColumn<QPoint>("offset"); // of the pointer from its pixel
    QTest::addColumn<bool>("hit");
    QTest::addColumn<QSize>("size");

    const QPointF steepTop(std::atan(8.0), 8);
    const QPointF steepBottom(-std::atan(8.0), -8);
    for (const QSize size : { QSize(400, 400), QSize(900, 600) }) {
        const auto row = [&](const QByteArray& name, const QString& entry, TrueCurve curve, QPointF on,
                             QPoint offset, bool hit) {
            QTest::addRow("%s, %dx%d", name.constData(), size.width(), size.height())
                << entry << int(curve) << on << offset << hit << size;
        };
        const QString tangent = QStringLiteral("y = tan x");
        row("tan x, 2 pixels left of its steep part below π/2", tangent, TrueCurve::Tangent, steepTop,
            QPoint(-2, 0), true);
        row("tan x, 2 pixels right of its steep part below π/2", tangent, TrueCurve::Tangent, steepTop,
            QPoint(2, 0), true);
        row("tan x, 6 pixels left of its steep part below π/2", tangent, TrueCurve::Tangent, steepTop,
            QPoint(-6, 0), false);
        row("tan x, 2 pixels right of its steep part above −π/2", tangent, TrueCurve::Tangent, steepBottom,
            QPoint(2, 0), true);
        row("tan x, 6 pixels right of its steep part above −π/2", tangent, TrueCurve::Tangent, steepBottom,
            QPoint(6, 0), false);
        const QString circle = QStringLiteral("x² + y² = 25");
        row("x² + y² = 25 at (5, 0)", circle, TrueCurve::Circle, QPointF(5, 0), QPoint(0, 0), true);
        row("x² + y² = 25, 2 pixels right of (5, 0)", circle, TrueCurve::Circle, QPointF(5, 0), QPoint(2, 0),
            true);
        row("x² + y² = 25, 6 pixels inside (5, 0)", circle, TrueCurve::Circle, QPointF(5, 0), QPoint(-6, 0),
            false);
        row("x² + y² = 25, 2 pixels left of (−5, 0)", circle, TrueCurve::Circle, QPointF(-5, 0),
            QPoint(-2, 0), true);
        row("x² + y² = 25, 2 pixels inside (−5, 0)", circle, TrueCurve::Circle, QPointF(-5, 0), QPoint(2, 1),
            true);
        row("x² + y² = 25, 6 pixels left of (−5, 0)", circle, TrueCurve::Circle, QPointF(-5, 0),
            QPoint(-6, 0), false);
        // Its samples lie farther apart than the reach about t = 1.
        const QString cusp = QStringLiteral("x = 3t²; y = 4t³; −3 ≤ t ≤ 3");
        for (const double t : { 0.99, 1.0, 1.01, -1.3 }) {
            const QPointF on(3 * t * t, 4 * t * t * t);
            const QByteArray name = "x = 3t², y = 4t³ at t = " + QByteArray::number(t);
            row(name, cusp, TrueCurve::Cusp, on, QPoint(0, 0), true);
            // About 6 pixels across the curve.
            row(name + ", 6 pixels off", cusp, TrueCurve::Cusp, on, t > 0 ? QPoint(5, 3) : QPoint(6, -2),
                false);
        }
        const QString parabola = QStringLiteral("y = x²/4");
        row("y = x²/4 at (2, 1)", parabola, TrueCurve::Parabola, QPointF(2, 1), QPoint(0, 0), true);
        row("y = x²/4, 2 pixels above (2, 1)", parabola, TrueCurve::Parabola, QPointF(2, 1), QPoint(0, -2),
            true);
        row("y = x²/4, 6 pixels above (2, 1)", parabola, TrueCurve::Parabola, QPointF(2, 1), QPoint(0, -6),
            false);
        row("y = x²/4, 2 pixels left of (−6, 9)", parabola, TrueCurve::Parabola, QPointF(-6, 9),
            QPoint(-2, 0), true);
    }
}

void TestHitTests::curveHitsAsDrawn()
{
    QFETCH(QString, entry);
    QFETCH(int, curve);
    QFETCH(QPointF, on);
    QFETCH(QPoint, offset);
    QFETCH(bool, hit);
    QFETCH(QSize, size);

    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    addEntries(page, { entry });
    const QImage painted = paintedPage(page, size.width(), size.height());
    const RyPlane5& plane = page.plane();
    const QPoint pixel = plane.S(RyPoint(on.x(), on.y())).toQPointF().toPoint() + offset;
    const RyAllFormatPoint pointer(pixel, pixel, plane.L(QPointF(pixel)));
    // The reach is under √10 pixels; each row lies well within it or well
    // beyond it.
    const double away = pixelsFromTrueCurve(plane, TrueCurve(curve), pixel);
    QVERIFY2(hit ? away < 2.5 : away > 4.5, qPrintable(QString::number(away)));

    const RyPointOfInterest found = page.FindCloseFunction(pointer);
    QCOMPARE(found.type != 0, hit);
    if (hit) {
        const QPointF screen = found.screenPoint;
        QVERIFY(QLineF(screen, pixel).length() < std::sqrt(10.0));
        const double offCurve = pixelsFromTrueCurve(plane, TrueCurve(curve), screen);
        QVERIFY2(offCurve < 1, qPrintable(QString::number(offCurve)));
        QVERIFY(QLineF(plane.S(found.point).toQPointF(), screen).length() < 1e-6);
        QVERIFY(colourNear(painted, screen, penColour(page, found.fn), 1));
    }

    // The same move again: the function is read at most once for each
    // branch, and no more samples than two stretches of each list.
    qint64 evaluations = 0;
    int branches = 0;
    int lists = 0;
    for (const RyFunction5& f : qAsConst(page.functions())) {
        evaluations -= f.evaluationCount;
        branches += f.execArrays.size();
        lists += f.pointLists.size();
    }
    const qint64 samples = RyDrawnSamples::samplesRead();
    QCOMPARE(page.FindCloseFunction(pointer).type, found.type);
    for (const RyFunction5& f : qAsConst(page.functions()))
        evaluations += f.evaluationCount;
    QVERIFY2(evaluations <= branches, qPrintable(QString::number(evaluations)));
    const qint64 read = RyDrawnSamples::samplesRead() - samples;
    QVERIFY2(read <= 2 * RyDrawnSamples::Stretch * lists, qPrintable(QString::number(read)));
}

void TestHitTests::boundaryRelationsAreNeverHit()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y<x" });
    paintedPage(page, 400, 400);
    int boundaries = 0;
    for (const RyFunction5& f : page.functions())
        boundaries += f.isSystemRelation;
    QVERIFY(boundaries > 0);
    // Along the plane's edges, where the boundary relations run.
    const QRectF r(page.plane().rect);
    for (double t = 0.1; t < 1.0; t += 0.2) {
        for (QPointF p : { QPointF(r.left() + 1, r.top() + t * r.height()),
                 QPointF(r.right() - 1, r.top() + t * r.height()),
                 QPointF(r.left() + t * r.width(), r.top() + 1),
                 QPointF(r.left() + t * r.width(), r.bottom() - 1) }) {
            const QPoint pixel = p.toPoint();
            const RyPointOfInterest hit
                = page.FindCloseFunction(RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel))));
            QVERIFY(hit.fn == -1 || !page.functions().at(hit.fn).isSystemRelation);
        }
    }
}

// The integrals' shading is hit inside, the top-most first; a solid is only
// hit in 3D.
void TestHitTests::integralHits()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2", "y=x" });
    auto* under = new RyIntegralFunction;
    under->functionIndex = 0;
    under->fromText = QStringLiteral("-1");
    under->toText = QStringLiteral("2");
    QCOMPARE(page.AddIntegral(under), 0);
    auto* between = new RyIntegralFunction;
    between->functionIndex = 0;
    between->secondIndex = 1;
    between->fromText = QStringLiteral("0");
    between->toText = QStringLiteral("1");
    between->renderType = RyIntegralFunction::Left;
    between->divisions = QStringLiteral("2");
    QCOMPARE(page.AddIntegral(between), 1);
    paintedPage(page, 400, 400);

    // Under the curve, left of both bounds of the second.
    RyAllFormatPoint pointer = pointerAt(page, 1.5, 1);
    RyPointOfInterest hit = page.FindCloseIntegral(pointer);
    QCOMPARE(hit.type, qint32(POI_HIT_INTEGRAL));
    QCOMPARE(int(hit.id), 0);
    QCOMPARE(int(hit.fn), 0);
    QCOMPARE(int(hit.fn2), -1);
    QCOMPARE(hit.point, pointer.graphPosition);

    // Inside both: the later one, with its second function. Its second
    // strip reaches from y = x at 0.5 up to y = x^2 there.
    pointer = pointerAt(page, 0.75, 0.4);
    hit = page.FindCloseIntegral(pointer);
    QCOMPARE(int(hit.id), 1);
    QCOMPARE(int(hit.fn2), 1);

    // Above the curve, below the axis, and a solid in 2D: nothing.
    for (const RyAllFormatPoint& away : { pointerAt(page, 1.5, 3), pointerAt(page, 1.5, -0.5) })
        QCOMPARE(page.FindCloseIntegral(away).type, 0);
    QCOMPARE(int(page.FindCloseVolume(pointerAt(page, 1.5, 1)).id), -1);
}

void TestHitTests::nothingUnderThePointer()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    paintedPage(page, 400, 400);
    const RyAllFormatPoint away = pointerAt(page, 5, -5);
    const QList<RyPointOfInterest> results { page.FindCloseFunction(away), page.FindCloseIntegral(away),
        page.FindCloseTangentLine(away), page.FindCloseMarkedPoint(away), page.FindCloseRuler(away),
        page.FindCloseArcLength(away), page.FindCloseVolume(away) };
    for (const RyPointOfInterest& hit : results) {
        QCOMPARE(hit.type, 0);
        QCOMPARE(int(hit.fn), -1);
        QCOMPARE(int(hit.id), -1);
    }
    QCOMPARE(int(page.FindCloseFunction3D(away).fn), -1);
}

void TestHitTests::tangentHits_data()
{
    QTest::addColumn<bool>("normal");
    QTest::addColumn<double>("off");
    QTest::addColumn<bool>("close");
    QTest::newRow("1 pixel off the tangent") << false << 1.0 << true;
    QTest::newRow("5 pixels off the tangent") << false << 5.0 << false;
    QTest::newRow("1 pixel off the hidden normal") << true << 1.0 << true;
    QTest::newRow("5 pixels off the hidden normal") << true << 5.0 << false;
}

// The tangent to y = x^2 at 1 is y = 2x - 1, its normal y = -0.5x + 1.5; the
// pointer stands beside them far from the curve, at x = -3 and x = 5.
void TestHitTests::tangentHits()
{
    QFETCH(bool, normal);
    QFETCH(double, off);
    QFETCH(bool, close);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    auto* tangent = new RyTangentLine;
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("1");
    QCOMPARE(page.AddDerivative(tangent), 0);
    paintedPage(page, 400, 400);
    QVERIFY(!tangent->showNormal);

    const RyPlane5& plane = page.plane();
    const double m = normal ? tangent->normalSlope : tangent->slope;
    const double b = normal ? tangent->normalIntercept : tangent->intercept;
    const double x = normal ? 5 : -3;
    const RyPoint on = plane.S(RyPoint(x, m * x + b));
    const RyVector along = (plane.S(RyPoint(x + 1, m * (x + 1) + b)) - on).scaledTo(1);
    const RyVector across(-along.dy, along.dx);
    // The whole pixel nearest to `off` pixels away from the line.
    QPoint pixel;
    double best = 1e9;
    for (double t = off - 1; t <= off + 1; t += 0.05) {
        const RyPoint p = on + across * t;
        const QPoint candidate(int(std::lround(p.x)), int(std::lround(p.y)));
        const RyVector d = RyPoint(candidate.x(), candidate.y()) - on;
        const double distance = std::abs(d.dx * across.dx + d.dy * across.dy);
        if (std::abs(distance - off) < best) {
            best = std::abs(distance - off);
            pixel = candidate;
        }
    }
    QVERIFY(best < 0.5);

    const RyPoint graph = plane.L(QPointF(pixel));
    const RyPointOfInterest hit = page.FindCloseTangentLine(RyAllFormatPoint(pixel, pixel, graph));
    QCOMPARE(hit.type, close ? 17 : 0);
    QCOMPARE(int(hit.id), close ? 0 : -1);
    QCOMPARE(page.FindDerivative(RyAllFormatPoint(pixel, pixel, graph)), close ? 0 : -1);
    QCOMPARE(page.currentTangent, close ? 0 : -1);
    if (!close)
        return;
    QCOMPARE(int(hit.fn), 0);
    // The record holds the foot of the perpendicular on the line it hit.
    const RyPoint foot = ProjectPointToLine(graph, m, b);
    QVERIFY(std::abs(hit.point.x - foot.x) < 1e-9 && std::abs(hit.point.y - foot.y) < 1e-9);
    QVERIFY(std::abs(hit.point.y - (m * hit.point.x + b)) < 1e-6);
    const RyPoint screen = plane.S(hit.point);
    QVERIFY(std::abs(hit.screenPoint.x() - screen.x) < 1e-9);

    RyAllFormatPoint record(QPoint(7, 7), pixel, graph);
    QVERIFY(tangent->AmIClose(record, &page.plane()));
    QCOMPARE(record.globalPosition, QPoint(0, 0));
    QCOMPARE(record.graphPosition, foot);
    QCOMPARE(record.pixelPosition, QPoint(int(screen.x), int(screen.y)));
}

void TestHitTests::rulerHits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("id");
    // Ruler 0 runs from (-8, -4) to (-2, -4), ruler 1 from (-5, -6) up to
    // (-5, 2), the start of ruler 1 attached to the function.
    QTest::newRow("on ruler 0") << -7.0 << -4.0 << 0;
    QTest::newRow("on ruler 1") << -5.0 << 0.0 << 1;
    QTest::newRow("where they cross: the later one") << -5.0 << -4.0 << 1;
    QTest::newRow("beyond the end of ruler 0") << -1.0 << -4.0 << -1;
}

void TestHitTests::rulerHits()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, id);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x+20" });
    auto* across = new RyGraphRuler;
    across->startXText = QStringLiteral("-8");
    across->finishXText = QStringLiteral("-2");
    across->startYText = across->finishYText = QStringLiteral("-4");
    auto* upwards = new RyGraphRuler;
    upwards->startXText = upwards->finishXText = QStringLiteral("-5");
    upwards->startYText = QStringLiteral("-6");
    upwards->finishYText = QStringLiteral("2");
    // Kind 24 at x = -5 on y = x + 20 would be (-5, 15): a kind the line
    // has no point of leaves the end where its texts put it.
    upwards->functionIndex = 0;
    upwards->startKind = 7;
    page.AddRuler(across);
    page.AddRuler(upwards);
    paintedPage(page, 400, 400);
    const RyAllFormatPoint pointer = pointerAt(page, x, y);
    const RyPointOfInterest hit = page.FindCloseRuler(pointer);
    QCOMPARE(int(hit.id), id);
    QCOMPARE(page.FindRuler(pointer), id);
    QCOMPARE(page.currentRuler, id);
    if (id < 0) {
        QCOMPARE(hit.type, 0);
        return;
    }
    QCOMPARE(hit.type, 33);
    QCOMPARE(int(hit.fn), id == 1 ? 0 : -1);
    QCOMPARE(int(hit.fn2), -1);
    QCOMPARE(hit.point, pointer.graphPosition);
}

void TestHitTests::tablesOfValuesUnderThePointer()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x" });
    // Two vertical tables, the second 10 pixels right of and below the first.
    auto* below = new RyTableOfValues;
    below->functionIndex = 0;
    below->automatic = false;
    below->start = QStringLiteral("0");
    below->count = 3;
    below->options.style = 3;
    below->origin = QPoint(200, 40);
    auto* above = new RyTableOfValues;
    *above = *below;
    above->origin = QPoint(210, 50);
    page.AddTableOfValues(below);
    page.AddTableOfValues(above);
    // Tables are placed and measured by the page's paint.
    QCOMPARE(page.FindTableOfValues(RyAllFormatPoint(QPoint(205, 55), QPoint(205, 55), RyPoint())), -1);
    paintedPage(page, 400, 400);
    const auto at = [](QPoint pixel) { return RyAllFormatPoint(pixel, pixel, RyPoint()); };

    // Where both lie the later one (drawn on top) answers.
    QCOMPARE(page.FindTableOfValues(at(QPoint(205, 55))), 1);
    QCOMPARE(page.currentTableOfValues, 1);
    QCOMPARE(page.FindTableOfValues(at(below->boundingRect.topLeft())), 0);
    QCOMPARE(page.currentTableOfValues, 0);
    QCOMPARE(page.FindTableOfValues(at(QPoint(5, 5))), -1);
    QCOMPARE(page.currentTableOfValues, -1);

    // A drag of the first table through the page's list keeps the pointer's
    // offset; the moved table is hit where it now lies.
    const QPoint press = below->boundingRect.topLeft() + QPoint(2, 3);
    QCOMPARE(page.FindTableOfValues(at(press)), 0);
    page.tablesOfValues().MoveTo(0, at(press), at(press + QPoint(40, 30)), 1.0);
    QCOMPARE(below->origin, QPoint(240, 70));
    page.SetAllChange();
    paintedPage(page, 400, 400);
    const QPoint onlyBelow(below->boundingRect.left() + 2, below->boundingRect.bottom() - 2);
    QVERIFY(!above->boundingRect.contains(onlyBelow));
    QCOMPARE(page.FindTableOfValues(at(onlyBelow)), 0);
}

void TestHitTests::markedPointHits()
{
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { "y=x^2" });
    // Never regenerated: at no pixel, not even the corner.
    auto* point = new RyMarkedPoint;
    point->xText = point->yText = QStringLiteral("1");
    point->functionIndex = 0;
    point->kind = POI_ON_FUNCTION;
    point->parameter = 1;
    page.AddMarkedPoint(point);
    QCOMPARE(page.FindCloseMarkedPoint(pixelPointer(page, QPoint(0, 0))).type, 0);
    paintedPage(page, 400, 400);
    const QPoint pixel(int(point->screenPoint.x), int(point->screenPoint.y));
    const RyPointOfInterest hit = page.FindCloseMarkedPoint(pixelPointer(page, pixel + QPoint(2, 1)));
    QCOMPARE(hit.type, 26);
    QCOMPARE(int(hit.fn), 0);
    QCOMPARE(int(hit.id), 0);
    QCOMPARE(hit.point, point->point);
    QCOMPARE(page.FindMarkedPoint(pixelPointer(page, pixel)), 0);
    QCOMPARE(page.currentMarkedPoint, 0);
    QCOMPARE(page.FindCloseMarkedPoint(pixelPointer(page, pixel + QPoint(5, 0))).type, 0);
    QCOMPARE(page.FindCloseMarkedPoint(pixelPointer(page, QPoint(0, 0))).type, 0);
    QCOMPARE(page.FindMarkedPoint(pixelPointer(page, QPoint(0, 0))), -1);
}

void TestHitTests::pointsOfInterestOffThePlaneAreNeverHit_data()
{
    QTest::addColumn<QString>("entry");
    // Records held as (angle, radius) or (t, x(t)), left unconverted.
    QTest::newRow("polar") << "r=2+sin(3θ)";
    QTest::newRow("parametric") << "x=t^2-1; y=t";
}

void TestHitTests::pointsOfInterestOffThePlaneAreNeverHit()
{
    QFETCH(QString, entry);
    RyGraphWidget page(nullptr, true, true, 1.0);
    addEntries(page, { entry });
    paintedPage(page, 400, 400);
    int unconverted = 0;
    for (const RyPointOfInterest& poi : page.functions().at(0).pointsOfInterest) {
        if (poi.type == POI_NOT_FOUND || poi.type == POI_POLAR_TURNING_POINT
            || poi.type == POI_VARIABLE_VALUE_POLAR || poi.type == POI_VARIABLE_VALUE_PARAMETRIC)
            continue;
        ++unconverted;
        QVERIFY(!QRectF(0, 0, 50000, 50000).contains(poi.screenPoint));
    }
    QVERIFY(unconverted > 0);
    for (const QPoint corner : { QPoint(0, 0), QPoint(1, 1) }) {
        page.FindPOI(corner);
        for (const RyPointOfInterest& poi : page.foundPoints())
            QVERIFY2(poi.type == POI_POLAR_TURNING_POINT, qPrintable(QString::number(poi.type)));
    }
}

QTEST_MAIN(TestHitTests)
#include "tst_hittests.moc"
