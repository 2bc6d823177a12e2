/*
 * Checks how a clip path becomes the corners of a convex polygon and how shapes are cut against
 * those corners. The corners are tested by themselves first, against the fill of the clip path,
 * because the two cutting tests pass the result of convexClipCorners straight on to
 * cutToConvexClip. One cutting test flattens shape and runs into dense polylines and measures in
 * both directions with depth and distanceTo, so it needs no expected points. The other compares
 * runs with lists worked out by hand: their points, their start lengths and which ends the clip
 * made.
 */
#include "core/ClipCutting.h"

#include "RyTestSupport.h"

#include <QLineF>
#include <QPainterPath>
#include <QTransform>
#include <QtTest>

#include <algorithm>
#include <cmath>

// Test data columns hold their values as QVariant, so addColumn and QFETCH need both types known
// to the meta-type system.
Q_DECLARE_METATYPE(QPainterPath)
Q_DECLARE_METATYPE(QVector<RyCutRun>)

namespace
{

// The clip of most cases: x from 10 to 110, y from 10 to 60.
const QRectF Box(10, 10, 100, 50);

QPainterPath boxPath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// `points` must not be empty, as its first point opens the path. Closing adds a line back to the
// first point unless the path already ends there, so the closing edge is an ordinary line element
// to whoever walks the path.
QPainterPath polyline(const QVector<QPointF>& points, bool closed = false)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

// An expected run, with `start` counted along the subpath in units of the measuring transform.
// `straight` is not set here, and runsAndWhereTheyBegin does not compare it.
RyCutRun run(const QVector<QPointF>& points, double start, bool cutAtStart, bool cutAtEnd)
{
    RyCutRun made;
    made.path = polyline(points);
    made.start = start;
    made.cutAtStart = cutAtStart;
    made.cutAtEnd = cutAtEnd;
    return made;
}

QString described(const QVector<RyCutRun>& runs)
{
    QString text;
    QDebug debug(&text);
    for (const RyCutRun& r : runs)
        debug << r << '\n';
    return text;
}

// Each subpath of `path` as points along it, its curves by their own
// formula, `perSegment` to a segment.
QVector<QPolygonF> samples(const QPainterPath& path, int perSegment)
{
    // A straight segment adds just its end, since distanceTo measures to the whole segment between
    // two points and needs none in between.
    QVector<QPolygonF> subpaths;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            current = e;
            subpaths.append(QPolygonF(QVector<QPointF> { current }));
        } else if (e.isLineTo()) {
            const QPointF end = e;
            subpaths.last().append(end);
            current = end;
        } else if (e.isCurveTo()) {
            const QPointF c1 = e;
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            // k starts at 1 because the curve's start is already the last point of the subpath; at
            // k = perSegment, t is 1 and the point is the curve's end.
            for (int k = 1; k <= perSegment; ++k) {
                const double t = double(k) / perSegment;
                const double s = 1 - t;
                subpaths.last().append(
                    s * s * s * current + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * end);
            }
            current = end;
            // A curve takes three elements, the second control point and the end being data
            // elements after the first; both have been read above.
            i += 2;
        }
    }
    return subpaths;
}

// How far `point` lies inside the convex polygon: the least of its
// distances to the edges' lines, negative outside.
double depth(const QPolygonF& corners, const QPointF& point)
{
    // The cross product of edge and offset, divided by the edge's length, is the signed distance
    // to the edge's line. It is positive inside only if the corners run right along the top and
    // then down, with y pointing down; in the other order the signs flip. For Box, (60, 35) gives
    // 25, 50, 25 and 50, so 25, and (0, 35) gives -10 from the left edge. Two equal corners in a
    // row would divide by zero.
    double least = HUGE_VAL;
    for (int i = 0; i < corners.size(); ++i) {
        const QLineF edge(corners[i], corners[(i + 1) % corners.size()]);
        const QPointF d = edge.p2() - edge.p1();
        const QPointF v = point - edge.p1();
        least = std::min(least, (d.x() * v.y() - d.y() * v.x()) / edge.length());
    }
    return least;
}

// How far `point` lies from the nearest of the polylines.
double distanceTo(const QVector<QPolygonF>& polylines, const QPointF& point)
{
    // With no polylines the result stays infinite, so a point that should have been kept fails its
    // check when no run is left at all.
    double least = HUGE_VAL;
    for (const QPolygonF& line : polylines) {
        for (int i = 0; i < line.size(); ++i) {
            const QPointF a = line[i];
            // At the last point the index is held back, so d is zero and t becomes 0: the point
            // itself is measured, which also covers a polyline of a single point.
            const QPointF d = line[std::min(i + 1, int(line.size()) - 1)] - a;
            const double squared = QPointF::dotProduct(d, d);
            const double t
                = squared > 0 ? std::clamp(QPointF::dotProduct(point - a, d) / squared, 0.0, 1.0) : 0.0;
            least = std::min(least, QLineF(a + t * d, point).length());
        }
    }
    return least;
}

// Turns about the centre of Box, (10 + 100 / 2, 10 + 50 / 2) = (60, 35). QTransform applies the
// call made last to the points first, so the centre moves to the origin, the path turns, and the
// centre moves back.
QPainterPath turned(const QPainterPath& path, double degrees)
{
    QTransform turn;
    turn.translate(60, 35);
    turn.rotate(degrees);
    turn.translate(-60, -35);
    return turn.map(path);
}

} // namespace

// Lines and curves cut to a convex clip, as the SVG export cuts what a plot
// clips: what is left is exactly what lies inside, in runs that know how far
// along their line they begin.
class TestClipCutting : public QObject
{
    Q_OBJECT
private slots:
    void convexClips_data();
    void convexClips();
    void keepsWhatLiesInside_data();
    void keepsWhatLiesInside();
    void runsAndWhereTheyBegin_data();
    void runsAndWhereTheyBegin();
};

void TestClipCutting::convexClips_data()
{
    QTest::addColumn<QPainterPath>("clip");
    QTest::addColumn<int>("corners"); // 0: not a convex polygon

    QTest::newRow("rectangle") << boxPath(Box) << 4;
    QTest::newRow("rectangle drawn the other way round")
        << polyline({ { 10, 10 }, { 10, 60 }, { 110, 60 }, { 110, 10 } }, true) << 4;
    QTest::newRow("turned rectangle") << turned(boxPath(Box), 30) << 4;
    QTest::newRow("parallelogram") << polyline({ { 0, 0 }, { 100, 0 }, { 130, 50 }, { 30, 50 } }, true) << 4;
    // Seven points for four corners: (60, 10) lies on the top edge, (110, 10) comes twice, and the
    // last point repeats the first.
    QTest::newRow("corners repeated and on an edge")
        << polyline({ { 10, 10 }, { 60, 10 }, { 110, 10 }, { 110, 10 }, { 110, 60 }, { 10, 60 }, { 10, 10 } })
        << 4;
    // A fill closes an open subpath by itself, so these three points are a triangle.
    QTest::newRow("not closed") << polyline({ { 10, 10 }, { 110, 10 }, { 110, 60 } }) << 3;
    QPainterPath round;
    round.addEllipse(Box);
    QTest::newRow("ellipse") << round << 0;
    QTest::newRow("dented") << polyline({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 50, 20 }, { 0, 50 } }, true)
                            << 0;
    QPainterPath two = boxPath(Box);
    two.addRect(QRectF(200, 10, 20, 20));
    QTest::newRow("two parts") << two << 0;
    // The star turns the same way at every corner, as a convex polygon does, but goes round twice
    // and crosses itself, so the direction of the turns alone cannot tell the two apart.
    QTest::newRow("star") << polyline({ { 50, 0 }, { 80, 90 }, { 5, 35 }, { 95, 35 }, { 20, 90 } }, true)
                          << 0;
    QTest::newRow("no area") << boxPath(QRectF(10, 10, 100, 0)) << 0;
    QTest::newRow("empty") << QPainterPath() << 0;
}

void TestClipCutting::convexClips()
{
    QFETCH(QPainterPath, clip);
    QFETCH(int, corners);
    const QPolygonF found = convexClipCorners(clip);
    QCOMPARE(found.size(), corners);
    if (corners == 0)
        return;
    // The inside is where the clip's own fill is.
    const QRectF box = clip.boundingRect();
    // A grid of 21 by 21 points that reaches 5 units beyond the clip's bounds on each side, so
    // that points outside are asked about too.
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) {
            const QPointF p(
                box.left() - 5 + (box.width() + 10) * i / 20, box.top() - 5 + (box.height() + 10) * j / 20);
            // On an edge rounding may decide either way, so such points are left out. In the "not
            // closed" triangle i = j = 10 gives (60, 35), the middle of its slanted edge.
            if (std::abs(depth(found, p)) < 1e-9)
                continue;
            QVERIFY2(insideConvexClip(found, p) == clip.contains(p),
                qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
}

// Cut, a shape leaves what of it lies inside the clip and nothing else; a
// shape the clip does not cut is left whole.
void TestClipCutting::keepsWhatLiesInside_data()
{
    QTest::addColumn<QPainterPath>("shape");
    QTest::addColumn<QPainterPath>("clip");
    QTest::addColumn<bool>("whole");

    const QPainterPath box = boxPath(Box);
    const QPainterPath zigzag
        = polyline({ { 0, 30 }, { 30, 0 }, { 50, 70 }, { 70, 20 }, { 90, 80 }, { 130, 40 }, { 60, 35 } });
    QTest::newRow("polyline in and out") << zigzag << box << false;
    QTest::newRow("polyline in and out of a turned rectangle") << zigzag << turned(box, 25) << false;
    QTest::newRow("polyline inside") << polyline({ { 20, 20 }, { 100, 50 }, { 50, 15 } }) << box << true;
    // Both ends of the first line lie on x = 10 and the last point on y = 60: the border counts as
    // inside, so nothing is cut.
    QTest::newRow("polyline along an edge")
        << polyline({ { 10, 30 }, { 10, 50 }, { 60, 60 } }) << box << true;
    // Nothing is left of this one, and that is not "whole" either.
    QTest::newRow("polyline outside") << polyline({ { 0, 0 }, { 200, 0 }, { 200, 100 } }) << box << false;
    QTest::newRow("closed polygon") << polyline({ { 50, 30 }, { 150, 20 }, { 60, 100 } }, true) << box
                                    << false;
    QPainterPath wave(QPointF(0, 40));
    wave.cubicTo(QPointF(40, -40), QPointF(80, 120), QPointF(120, 20));
    QTest::newRow("curve out at the top and bottom") << wave << box << false;
    QTest::newRow("curve in a turned rectangle") << wave << turned(box, -20) << false;
    // Out by a tenth between two roots close together.
    QPainterPath dip(QPointF(20, 30));
    // At t = 1/2 the height is (30 + 3 * 3.2 + 3 * 3.2 + 30) / 8 = 9.9, against the edge at 10.
    // The curve is outside from about t = 0.465 to 0.535, and both its ends are inside, so looking
    // at the ends alone would miss it.
    dip.cubicTo(QPointF(50, 3.2), QPointF(70, 3.2), QPointF(100, 30));
    QTest::newRow("curve dipping out a little") << dip << box << false;
    QPainterPath grazing(QPointF(20, 40));
    // Here the top is (40 + 0 + 0 + 40) / 8 = 10, exactly on the edge: a double root that must not
    // split the curve.
    grazing.cubicTo(QPointF(50, 0), QPointF(70, 0), QPointF(100, 40));
    QTest::newRow("curve touching an edge") << grazing << box << true;
    QPainterPath arc;
    arc.addEllipse(QRectF(60, 20, 80, 80));
    QTest::newRow("circle over a corner") << arc << box << false;
    // The circle lies wholly inside, yet `whole` speaks for the shape as a whole, and its other
    // subpaths are cut.
    QPainterPath mixed = zigzag;
    mixed.addEllipse(QRectF(20, 20, 30, 30));
    mixed.moveTo(200, 200);
    mixed.lineTo(0, 0);
    QTest::newRow("several subpaths") << mixed << box << false;
}

void TestClipCutting::keepsWhatLiesInside()
{
    QFETCH(QPainterPath, shape);
    QFETCH(QPainterPath, clip);
    QFETCH(bool, whole);
    const QPolygonF corners = convexClipCorners(clip);
    QVERIFY(!corners.isEmpty());
    const RyCutLines cut = cutToConvexClip(shape, corners, QTransform(), true);
    QCOMPARE(cut.whole, whole);

    // Sampled more finely than the runs, so that the chords standing in for a curve stay well
    // within the 1e-2 allowed below.
    const QVector<QPolygonF> original = samples(shape, 1000);
    QVector<QPolygonF> left;
    for (const RyCutRun& r : cut.runs) {
        // Each run must be a single subpath, with one move at its start, and must call itself
        // straight exactly when it holds no curve.
        QCOMPARE(r.path.elementAt(0).type, QPainterPath::MoveToElement);
        bool straight = true;
        for (int i = 1; i < r.path.elementCount(); ++i) {
            QVERIFY(!r.path.elementAt(i).isMoveTo());
            straight = straight && r.path.elementAt(i).isLineTo();
        }
        QCOMPARE(r.straight, straight);
        left += samples(r.path, 200);
    }
    // Nothing outside, nothing that is not on the shape.
    for (const QPolygonF& line : qAsConst(left))
        for (const QPointF& p : line) {
            const QString at = QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
            // The bound at the clip is tight, as cut points should lie on its edge up to rounding;
            // the distance to the shape is looser because it is measured to chords of the curves.
            QVERIFY2(depth(corners, p) > -1e-9, qPrintable(at));
            QVERIFY2(distanceTo(original, p) < 1e-2, qPrintable(at));
        }
    // Nothing inside lost.
    for (const QPolygonF& line : original)
        for (const QPointF& p : line) {
            // Points within 1e-2 of the border are passed over, where a cut may fall to either
            // side of them.
            if (depth(corners, p) > 1e-2)
                QVERIFY2(
                    distanceTo(left, p) < 1e-2, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
}

// Runs begin where a line enters the clip and end where it leaves, know
// which of their ends the clip made, and count how far along their subpath
// they begin, so that a dash pattern carries on along them.
void TestClipCutting::runsAndWhereTheyBegin_data()
{
    QTest::addColumn<QPainterPath>("shape");
    QTest::addColumn<bool>("joinClosed");
    QTest::addColumn<double>("scale"); // of the measuring transform
    QTest::addColumn<QVector<RyCutRun>>("runs");

    // Enters at (10, 20), 10 along, and leaves at (50, 60). It comes back at (80, 60), after 50 +
    // 60 + 30 + 20 = 160.
    const QPainterPath outAndIn
        = polyline({ { 0, 20 }, { 50, 20 }, { 50, 80 }, { 80, 80 }, { 80, 30 }, { 120, 30 } });
    QTest::newRow("out, in, out, in, out")
        << outAndIn << true << 1.0
        << QVector<RyCutRun> { run({ { 10, 20 }, { 50, 20 }, { 50, 60 } }, 10, true, true),
               run({ { 80, 60 }, { 80, 30 }, { 110, 30 } }, 160, true, true) };
    // The transform scales the lengths alone, 10 to 20 and 160 to 320; the points of the runs stay
    // in the shape's own coordinates.
    QTest::newRow("measured in device pixels")
        << outAndIn << true << 2.0
        << QVector<RyCutRun> { run({ { 10, 20 }, { 50, 20 }, { 50, 60 } }, 20, true, true),
               run({ { 80, 60 }, { 80, 30 }, { 110, 30 } }, 320, true, true) };

    // A triangle from inside out across the right edge and back.
    const QPainterPath triangle = polyline({ { 90, 30 }, { 130, 30 }, { 90, 50 } }, true);
    // The slanted side is about 44.72 long and crosses x = 110 halfway, at (110, 40). The way
    // there is 40 + 22.36 = 62.36, which is what 40 + back / 2 - 20 comes to below.
    const double back = 40 + std::hypot(40, 20); // to (90, 50)
    // The run goes on through the triangle's start at (90, 30), so one run covers the inside and
    // the clip made both its ends. Unjoined, in the next row, it breaks there, and the two ends at
    // the start are not cuts.
    QTest::newRow("closed, its start inside, joined")
        << triangle << true << 1.0
        << QVector<RyCutRun> { run(
               { { 110, 40 }, { 90, 50 }, { 90, 30 }, { 110, 30 } }, 40 + back / 2 - 20, true, true) };
    QTest::newRow("closed, its start inside, not joined (dashes start again at the start)")
        << triangle << false << 1.0
        << QVector<RyCutRun> { run({ { 90, 30 }, { 110, 30 } }, 0, false, true),
               run({ { 110, 40 }, { 90, 50 }, { 90, 30 } }, 40 + back / 2 - 20, true, false) };

    // The second line begins its run at 10, not at 40 + 10 = 50, and the third, wholly outside,
    // leaves no run.
    QPainterPath lines;
    lines.moveTo(0, 40);
    lines.lineTo(40, 40);
    lines.moveTo(100, 0);
    lines.lineTo(100, 100);
    lines.moveTo(200, 0);
    lines.lineTo(300, 0);
    QTest::newRow("lines apart, each measured from its own start")
        << lines << true << 1.0
        << QVector<RyCutRun> { run({ { 10, 40 }, { 40, 40 } }, 10, true, false),
               run({ { 100, 10 }, { 100, 60 } }, 10, true, true) };
    // The line meets Box in the single point (10, 10), and a run without length is not wanted.
    QTest::newRow("a line only touching a corner")
        << polyline({ { 0, 20 }, { 20, 0 } }) << true << 1.0 << QVector<RyCutRun> {};
}

void TestClipCutting::runsAndWhereTheyBegin()
{
    QFETCH(QPainterPath, shape);
    QFETCH(bool, joinClosed);
    QFETCH(double, scale);
    QFETCH(QVector<RyCutRun>, runs);
    const RyCutLines cut = cutToConvexClip(
        shape, convexClipCorners(boxPath(Box)), QTransform::fromScale(scale, scale), joinClosed);
    // The sizes are compared first because the loop indexes both lists. Paths are equal element by
    // element, so a run with an extra point or the opposite direction fails even if it would draw
    // the same line.
    bool same = cut.runs.size() == runs.size();
    for (int i = 0; same && i < runs.size(); ++i)
        same = cut.runs[i].path == runs[i].path && std::abs(cut.runs[i].start - runs[i].start) < 1e-9
            && cut.runs[i].cutAtStart == runs[i].cutAtStart && cut.runs[i].cutAtEnd == runs[i].cutAtEnd;
    QVERIFY2(
        same, qPrintable(QStringLiteral("got\n%1expected\n%2").arg(described(cut.runs), described(runs))));
}

QTEST_MAIN(TestClipCutting)
#include "tst_clipcutting.moc"
