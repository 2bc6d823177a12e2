/*
 * Builds smoothed curves from a few vertices and checks their control points, end vectors and
 * flattened polylines. Vertices go in first, finalize() follows, and then Polygon() or draw()
 * flattens the curve at a given scale into the polyline the line holds. Drawing goes to a
 * recording device, so shapes can be compared by text, pen and brush. Each test builds its own
 * lines, and none relies on another's state.
 */
#include "core/RyPen.h"
#include "core/RySmoothedLine.h"

#include "RecordingPaintDevice.h"
#include "RyTestSupport.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

// Each axis is compared on its own. A NaN coordinate fails the comparison, so it is never near.
static bool near(const RyPoint& a, const RyPoint& b, double tolerance = 1e-9)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

static RySmoothedLine finalized(const QVector<RyPoint>& vertices)
{
    // finalize() comes last because the tangent at a vertex depends on its neighbours on both
    // sides.
    RySmoothedLine line;
    line.addPoints(vertices);
    line.finalize();
    return line;
}

class TestSmoothedLine : public QObject
{
    Q_OBJECT
private slots:
    void straightSegment();
    void cornerBulgesOutwards();
    void hairpinReversesTheTangent();
    void repeatedVertexGetsZeroTangent();
    void longSegmentsTakeSmallerSteps();
    void wildVertexStaysCheap();
    void scaleAndClamp();
    void walkingBackwards();
    void drawUsesThePenAndNoBrush();
    void fewerThanTwoVertices();
    void clearKeepsThePolyline();
};

void TestSmoothedLine::straightSegment()
{
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(100, 0) });
    QCOMPARE(line.vertexCount(), 2);
    // Vertex k sits at entry 3k, the control leaving it at 3k + 1 and the one arriving at the next
    // vertex at 3k + 2. End controls lie 0.35 of the segment inwards, here 35 of 100.
    QCOMPARE(line.listEntry(1), RyPoint(35, 0));
    QCOMPARE(line.listEntry(2), RyPoint(65, 0));
    QCOMPARE(line.listEntry(5), RyPoint(0, 0)); // after the last vertex: unused
    // Both vectors point out of the line, from control to end vertex: 0 - 35 and 100 - 65.
    QCOMPARE(line.startVector(), RyVector(-35, 0));
    QCOMPARE(line.stopVector(), RyVector(35, 0));
    QCOMPARE(line.point(1), RyPoint(100, 0));
    // An index outside the vertices, on either side, yields the origin.
    QCOMPARE(line.point(2), RyPoint(0, 0));
    QCOMPARE(line.point(-1), RyPoint(0, 0));

    RecordingPaintDevice device;
    QPainter painter(&device);
    RyPen pen;
    line.draw(&painter, &pen, 1);
    painter.end();
    // draw() fills the polyline too: 40 steps over this segment make 41 points.
    QCOMPARE(line.polylineCount(), 41);
    QCOMPARE(line.polyline().size(), 41);
    QCOMPARE(line.polyline().first(), QPointF(0, 0));
    QCOMPARE(line.polyline().last(), QPointF(100, 0));
    for (int i = 1; i < 41; ++i) {
        QCOMPARE(line.polyline().at(i).y(), 0.0);
        QVERIFY(line.polyline().at(i).x() > line.polyline().at(i - 1).x());
    }
}

void TestSmoothedLine::cornerBulgesOutwards()
{
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(100, 0), RyPoint(100, 100) });
    QVERIFY(near(line.listEntry(1), RyPoint(35, 0)));
    // The middle tangent is the mean of both segments' 0.35 parts, ((35, 0) + (0, 35)) / 2 =
    // (17.5, 17.5), subtracted here and added for entry 4.
    QVERIFY(near(line.listEntry(2), RyPoint(82.5, -17.5)));
    QVERIFY(near(line.listEntry(4), RyPoint(117.5, 17.5)));
    QVERIFY(near(line.listEntry(5), RyPoint(100, 65)));
    QVERIFY(near(RyPoint(line.stopVector().dx, line.stopVector().dy), RyPoint(0, 35)));

    line.Polygon(1);
    // The two pieces share the middle vertex: 2 * 40 + 1.
    QCOMPARE(line.polylineCount(), 81);
    QCOMPARE(line.polyline().last(), QPointF(100, 100));
    double rightmost = 0;
    for (const QPointF& p : line.polyline())
        rightmost = std::max(rightmost, p.x());
    QVERIFY(rightmost > 100);
}

void TestSmoothedLine::hairpinReversesTheTangent()
{
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(100, 0), RyPoint(50, 1) });
    // Without the reversal the control leaving the middle vertex would lie
    // beyond it, and the one arriving before it.
    QVERIFY(line.listEntry(4).x < 100);
    QVERIFY(line.listEntry(2).x > 100);
    // Equal vectors on both sides mean the curve passes the vertex without a kink, even when
    // reversed.
    const RyVector in = line.point(1) - line.listEntry(2);
    const RyVector out = line.listEntry(4) - line.point(1);
    QVERIFY(std::fabs(in.dx - out.dx) < 1e-9 && std::fabs(in.dy - out.dy) < 1e-9);
}

void TestSmoothedLine::repeatedVertexGetsZeroTangent()
{
    // The outer vertices coincide, so the parts (3.5, 3.5) and (-3.5, -3.5) cancel and both
    // controls fall on the middle vertex.
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(10, 10), RyPoint(0, 0) });
    QCOMPARE(line.listEntry(2), RyPoint(10, 10));
    QCOMPARE(line.listEntry(4), RyPoint(10, 10));
}

void TestSmoothedLine::longSegmentsTakeSmallerSteps()
{
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(16000, 0) });
    // The step follows the unscaled length; the scale only shrinks the output, to 160.
    line.Polygon(0.01);
    // Step 200 / 16000; the parameter is accumulated, so 81 walked points
    // (the last just below 1) and the closing point.
    QCOMPARE(line.polylineCount(), 82);
    QCOMPARE(line.polyline().last(), QPointF(160, 0));
}

void TestSmoothedLine::wildVertexStaysCheap()
{
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(1e12, 5), RyPoint(10, 10) });
    line.Polygon(1);
    // A step of 200 / 1e12 would mean billions of points, so the count per segment has a ceiling.
    QVERIFY2(line.polylineCount() <= 2 * 10001 + 1, qPrintable(QString::number(line.polylineCount())));
    for (const QPointF& p : line.polyline())
        QVERIFY(std::fabs(p.x()) <= 300050 && std::fabs(p.y()) <= 300050);

    RySmoothedLine broken = finalized({ RyPoint(0, 0), RyPoint(std::nan(""), 5), RyPoint(10, 10) });
    broken.Polygon(1);
    QVERIFY(broken.polylineCount() > 0);
    for (const QPointF& p : broken.polyline())
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
}

void TestSmoothedLine::scaleAndClamp()
{
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(100, 0) });
    line.Polygon(2);
    QCOMPARE(line.polyline().first(), QPointF(0, 0));
    QCOMPARE(line.polyline().last(), QPointF(200, 0));

    // Each coordinate is clamped separately: -1e6 becomes -300050 while the 0 beside it stays.
    RySmoothedLine far = finalized({ RyPoint(0, -1e6), RyPoint(1e6, 0) });
    far.Polygon(1);
    QCOMPARE(far.polyline().first(), QPointF(0, -300050));
    QCOMPARE(far.polyline().last(), QPointF(300050, 0));
}

void TestSmoothedLine::walkingBackwards()
{
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(100, 0) });
    // The old point and the 5 show how the outputs differ: out is replaced, count is added to.
    QVector<QPointF> out { QPointF(7, 7) };
    int count = 5;
    line.PolygonWorker(1, 1, 0, out, count);
    QCOMPARE(count, 5 + 41);
    QCOMPARE(out.size(), 41);
    QCOMPARE(out.first(), QPointF(100, 0));
    QCOMPARE(out.last(), QPointF(0, 0));

    // Stepping could never reach an infinite end, so the result is empty.
    line.PolygonWorker(1, 0, HUGE_VAL, out, count);
    QCOMPARE(out.size(), 0);
}

void TestSmoothedLine::drawUsesThePenAndNoBrush()
{
    RySmoothedLine line = finalized({ RyPoint(10, 10), RyPoint(50, 20), RyPoint(90, 10) });
    RecordingPaintDevice device;
    QPainter painter(&device);
    // Set so that the NoBrush check below means something.
    painter.setBrush(Qt::red);
    RyPen pen;
    pen.setWidthF(2.5);
    pen.setColor(Qt::blue);
    line.draw(&painter, &pen, 1);
    painter.end();
    QCOMPARE(device.shapes().size(), 1);
    const RecordedShape shape = device.shapes().first();
    QVERIFY(shape.text.startsWith("polyline 10,10 "));
    QVERIFY(shape.text.endsWith(" 90,10"));
    // One space precedes each of the 81 points.
    QCOMPARE(shape.text.count(' '), 81);
    QCOMPARE(shape.pen, pen.qPen());
    QCOMPARE(shape.brush.style(), Qt::NoBrush);
}

void TestSmoothedLine::fewerThanTwoVertices()
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    RyPen pen;

    RySmoothedLine empty;
    empty.finalize();
    QCOMPARE(empty.startVector(), RyVector(0, 0));
    QCOMPARE(empty.stopVector(), RyVector(0, 0));
    empty.draw(&painter, &pen, 1);
    QCOMPARE(device.texts(), QStringList());
    empty.Polygon(1);
    QCOMPARE(empty.polylineCount(), 0);

    RySmoothedLine single = finalized({ RyPoint(12, 34) });
    QCOMPARE(single.startVector(), RyVector(0, 0));
    QCOMPARE(single.stopVector(), RyVector(0, 0));
    // A lone vertex is drawn as a scaled point: 12 * 2 = 24, 34 * 2 = 68.
    single.draw(&painter, &pen, 2);
    QCOMPARE(single.polylineCount(), 1);
    QCOMPARE(device.texts(), QStringList { "point 24,68" });

    // Without a painter or a pen nothing is drawn, so the device still holds one shape.
    single.draw(nullptr, &pen, 1);
    single.draw(&painter, nullptr, 1);
    painter.end();
    QCOMPARE(device.texts().size(), 1);
}

void TestSmoothedLine::clearKeepsThePolyline()
{
    RySmoothedLine line = finalized({ RyPoint(0, 0), RyPoint(100, 0) });
    line.Polygon(1);
    line.clear();
    QCOMPARE(line.vertexCount(), 0);
    QCOMPARE(line.point(0), RyPoint(0, 0));
    // clear() drops the vertices, but the last flattened polyline stays readable.
    QCOMPARE(line.polylineCount(), 41);
    QCOMPARE(line.polyline().last(), QPointF(100, 0));

    line.addPoint(RyPoint(5, 5));
    line.addPoint(RyPoint(6, 5));
    line.finalize();
    QCOMPARE(line.vertexCount(), 2);
    QCOMPARE(line.point(0), RyPoint(5, 5));
}

QTEST_MAIN(TestSmoothedLine)
#include "tst_smoothedline.moc"
