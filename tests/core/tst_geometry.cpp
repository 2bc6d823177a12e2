/*
 * Pins the results of plane and space geometry: point and vector arithmetic, angles, rotations,
 * line and polygon functions, fitting a box into an area and clipping to a rectangle. Angles on
 * the plane take y as pointing down, as on a screen, so up is (0, -1). Simple results are compared
 * with QCOMPARE, and many that go through roots or sines with near or compareVector3D, which use
 * an absolute tolerance. The rows also fix the odd cases callers can meet: zero vectors, empty
 * shapes, INT_MIN and coordinates that are not numbers.
 */
#include "core/Geometry.h"
#include "core/RyLineDefinition.h"
#include "core/RyPoint.h"
#include "core/RyPoint3D.h"
#include "core/RyPolygon.h"
#include "core/RyVector.h"
#include "core/RyVector3D.h"

#include "RyTestSupport.h"

#include <QPolygonF>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

constexpr double pi = 3.141592653589793;
// 2π cut off after nine decimals, 1.8·10⁻¹⁰ short. Angles that wrap round are expected to use this
// value; with the full 2π the difference would exceed the tolerance of 10⁻¹² in near.
constexpr double truncatedTurn = 6.283185307;

// The tolerance is absolute, so it suits numbers of modest size. A NaN on either side gives false,
// since a comparison with it never holds.
static bool near(double a, double b, double tolerance = 1e-12)
{
    return std::fabs(a - b) <= tolerance;
}

// QFAIL returns from this helper only. The test is marked as failed, but the caller carries on
// with its next statement.
static void compareVector3D(const RyVector3D& actual, const RyVector3D& expected)
{
    if (!near(actual.x, expected.x) || !near(actual.y, expected.y) || !near(actual.z, expected.z))
        QFAIL(qPrintable(QStringLiteral("got (%1, %2, %3), expected (%4, %5, %6)")
                             .arg(actual.x)
                             .arg(actual.y)
                             .arg(actual.z)
                             .arg(expected.x)
                             .arg(expected.y)
                             .arg(expected.z)));
}

class TestGeometry : public QObject
{
    Q_OBJECT
private slots:
    void copiesKeepTheirOwnBindings();
    void pointArithmetic();
    void segmentsCross_data();
    void segmentsCross();
    void anticlockwiseAngle_data();
    void anticlockwiseAngle();
    void classifyAngle_data();
    void classifyAngle();
    void roundAngle();
    void roundAngleRefusesStepsBelowOne_data();
    void roundAngleRefusesStepsBelowOne();
    void unitVector();
    void constrainedAdd_data();
    void constrainedAdd();
    void projectionAndArea();
    void ring();
    void rotations();
    void spatialArithmetic();
    void streamsArePlainDoubles();
    void boxPlacedInside_data();
    void boxPlacedInside();
    void polylineCut_data();
    void polylineCut();
    void polygonCut_data();
    void polygonCut();
};

void TestGeometry::copiesKeepTheirOwnBindings()
{
    // A copy that still referred to the source's coordinates would change the source when written
    // to. Copy construction and assignment are different functions in C++, so both are tried on
    // RyPoint.
    RyPoint source(1, 2);
    RyPoint copy(source);
    copy.rx = 10;
    copy.ry = 20;
    QCOMPARE(source, RyPoint(1, 2));
    QCOMPARE(copy, RyPoint(10, 20));

    RyPoint assigned;
    assigned = source;
    assigned.rx = 5;
    QCOMPARE(source.x, 1.0);
    QCOMPARE(assigned.x, 5.0);
    source.ry = 7; // the source's own binding still works
    QCOMPARE(source.y, 7.0);
    QCOMPARE(assigned.y, 2.0);

    RyVector v(3, 4);
    RyVector vc = v;
    vc.rdx = -1;
    QCOMPARE(v, RyVector(3, 4));
    QCOMPARE(vc.dx, -1.0);

    RyPoint3D p3(1, 2, 3);
    RyPoint3D p3c = p3;
    p3c.rz = 9;
    QCOMPARE(p3.z, 3.0);
    QCOMPARE(p3c.z, 9.0);

    RyVector3D v3(1, 2, 3);
    RyVector3D v3c(0, 0, 0);
    v3c = v3;
    v3c.rx = 8;
    QCOMPARE(v3.x, 1.0);
    QCOMPARE(v3c, RyVector3D(8, 2, 3));

    // Values kept in containers are copies too.
    QVector<RyPoint> points { RyPoint(1, 1), RyPoint(2, 2) };
    // Appending can make the vector move its elements to new memory. The write after it checks
    // that a moved point still changes its own coordinates.
    points.append(RyPoint(3, 3));
    points[0].rx = 4;
    QCOMPARE(points.at(0), RyPoint(4, 1));
    QCOMPARE(points.at(2), RyPoint(3, 3));
}

void TestGeometry::pointArithmetic()
{
    const RyPoint a(5, 7);
    const RyPoint b(2, 3);
    QCOMPARE(a - b, RyVector(3, 4));
    QCOMPARE(b + RyVector(3, 4), a);
    QCOMPARE(a - RyVector(3, 4), b);
    RyPoint c = b;
    c += RyVector(1, 1);
    QCOMPARE(c, RyPoint(3, 4));
    c -= RyVector(2, 0);
    QCOMPARE(c, RyPoint(1, 4));
    QCOMPARE(DistanceBetweenPoints(a, b), 5.0);
    QCOMPARE(RyLineDefinition(QPointF(2, 3), QPointF(5, 7)).length(), 5.0);

    // Ordering looks at x only.
    QVERIFY(RyPoint(1, 9) < RyPoint(2, 0));
    QVERIFY(!(RyPoint(1, 0) < RyPoint(1, 9)));
    QVERIFY(!(RyPoint(1, 9) < RyPoint(1, 0)));
}

void TestGeometry::segmentsCross_data()
{
    QTest::addColumn<RyPoint>("a");
    QTest::addColumn<RyPoint>("b");
    QTest::addColumn<RyPoint>("c");
    QTest::addColumn<RyPoint>("d");
    QTest::addColumn<bool>("crosses");
    QTest::newRow("shared end point")
        << RyPoint(0, 0) << RyPoint(1, 1) << RyPoint(1, 1) << RyPoint(2, 0) << true;
    QTest::newRow("collinear overlap")
        << RyPoint(0, 0) << RyPoint(2, 0) << RyPoint(1, 0) << RyPoint(3, 0) << false;
    QTest::newRow("diagonals cross") << RyPoint(0, 0) << RyPoint(2, 2) << RyPoint(0, 2) << RyPoint(2, 0)
                                     << true;
    QTest::newRow("parallel") << RyPoint(0, 0) << RyPoint(2, 0) << RyPoint(0, 1) << RyPoint(2, 1) << false;
    QTest::newRow("lines cross beyond the segments")
        << RyPoint(0, 0) << RyPoint(1, 1) << RyPoint(3, 0) << RyPoint(2, 1) << false;
    // Ends count as shared when they differ by rounding: 5·10⁻⁹ in both coordinates passes, 2·10⁻⁸
    // does not, so the limit lies between.
    QTest::newRow("ends 5e-9 apart are shared")
        << RyPoint(0, 0) << RyPoint(1, 1) << RyPoint(1 + 5e-9, 1 + 5e-9) << RyPoint(5, 7) << true;
    QTest::newRow("ends 2e-8 apart are not shared")
        << RyPoint(0, 0) << RyPoint(1, 1) << RyPoint(1 + 2e-8, 1 + 2e-8) << RyPoint(5, 7) << false;
    // c touches the line of a-b; d lies on the side of the smaller value.
    QTest::newRow("touching from the smaller side")
        << RyPoint(0, 0) << RyPoint(2, 0) << RyPoint(1, 0) << RyPoint(1, -1) << true;
    // The touching end is the same as above and the other end alone decides, so a touch is counted
    // from one side and not from the other.
    QTest::newRow("touching from the larger side")
        << RyPoint(0, 0) << RyPoint(2, 0) << RyPoint(1, 0) << RyPoint(1, 1) << false;
}

void TestGeometry::segmentsCross()
{
    QFETCH(RyPoint, a);
    QFETCH(RyPoint, b);
    QFETCH(RyPoint, c);
    QFETCH(RyPoint, d);
    QFETCH(bool, crosses);
    QCOMPARE(LineSegmentsCross(a, b, c, d), crosses);
}

void TestGeometry::anticlockwiseAngle_data()
{
    QTest::addColumn<RyVector>("from");
    QTest::addColumn<RyVector>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("right to up (screen y down)") << RyVector(1, 0) << RyVector(0, -1) << pi / 2;
    QTest::newRow("right to down") << RyVector(1, 0) << RyVector(0, 1) << truncatedTurn - pi / 2;
    // The same direction gives a full turn and not 0, so a search for the smallest angle does not
    // stop at the direction it started from.
    QTest::newRow("same direction is a full turn") << RyVector(1, 0) << RyVector(2, 0) << truncatedTurn;
    QTest::newRow("up to right") << RyVector(0, -1) << RyVector(1, 0) << truncatedTurn - pi / 2;
    QTest::newRow("left to down") << RyVector(-1, 0) << RyVector(0, 1) << pi / 2;
    // A zero vector has no direction. The answer 1000 is larger than any turn and has to be tested
    // for before it is used as an angle.
    QTest::newRow("to a zero vector") << RyVector(1, 0) << RyVector(0, 0) << 1000.0;
}

void TestGeometry::anticlockwiseAngle()
{
    QFETCH(RyVector, from);
    QFETCH(RyVector, to);
    QFETCH(double, expected);
    QVERIFY2(near(from.ACWAngle(to), expected), qPrintable(QString::number(from.ACWAngle(to), 'g', 17)));
}

void TestGeometry::classifyAngle_data()
{
    QTest::addColumn<RyVector>("vector");
    QTest::addColumn<int>("expected");
    // 1 is right, 2 left, 3 up, 4 down and 0 no direction. The longer component decides; on a tie,
    // as here, it is the vertical one.
    QTest::newRow("diagonal down counts as vertical") << RyVector(1, 1) << 4;
    QTest::newRow("diagonal up counts as vertical") << RyVector(1, -1) << 3;
    QTest::newRow("mostly left") << RyVector(-2, 1) << 2;
    QTest::newRow("mostly right") << RyVector(2, -1) << 1;
    QTest::newRow("zero") << RyVector(0, 0) << 0;
    QTest::newRow("below the tolerance") << RyVector(1e-9, -1e-9) << 0;
}

void TestGeometry::classifyAngle()
{
    QFETCH(RyVector, vector);
    QFETCH(int, expected);
    QCOMPARE(vector.ClassifyAngle(), expected);
}

void TestGeometry::roundAngle()
{
    // The vector points about 42 degrees up, so the nearest step of 45 is the diagonal, whose
    // components are length·√0.5. The length has to survive the turn.
    RyVector v(1, -0.9);
    const double length = v.length();
    v.roundAngle(45);
    QVERIFY(near(v.dx, length * std::sqrt(0.5)));
    QVERIFY(near(v.dy, -length * std::sqrt(0.5)));

    RyVector down(0.1, 3); // about -88 degrees snaps to -90
    down.roundAngle(30);
    QVERIFY(near(down.dx, 0, 1e-12));
    QVERIFY(near(down.dy, std::hypot(0.1, 3)));

    RyVector zero(0, 0);
    zero.roundAngle(15);
    QCOMPARE(zero, RyVector(0, 0));
}

void TestGeometry::roundAngleRefusesStepsBelowOne_data()
{
    QTest::addColumn<int>("degrees");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -45;
    // INT_MIN has no positive counterpart in an int, so a check that first took the magnitude
    // would overflow.
    QTest::newRow("most negative") << INT_MIN;
}

void TestGeometry::roundAngleRefusesStepsBelowOne()
{
    QFETCH(int, degrees);
    RyVector v(1, -0.9);
    v.roundAngle(degrees);
    QCOMPARE(v, RyVector(1, -0.9));
}

void TestGeometry::unitVector()
{
    RyVector v(3, 4);
    v.MakeUnitVector();
    QVERIFY(near(v.dx, 0.6) && near(v.dy, 0.8));
    RyVector zero(0, 0);
    zero.MakeUnitVector();
    QCOMPARE(zero, RyVector(0, 0));
}

void TestGeometry::constrainedAdd_data()
{
    QTest::addColumn<RyVector>("vector");
    QTest::addColumn<RyPoint>("point");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    // The line through (4, 4) with slope 1/2 reaches y = 7 at x = 10 and y = 2 at x = 0. The start
    // is the end on the right, also when the vector points left, as the last row shows.
    QTest::newRow("rising to the right")
        << RyVector(2, 1) << RyPoint(4, 4) << QPointF(10, 7) << QPointF(0, 2);
    QTest::newRow("falling to the right")
        << RyVector(1, -1) << RyPoint(5, 5) << QPointF(10, 0) << QPointF(0, 10);
    // A vector along an axis gives no line across the rectangle: both ends are the point itself.
    QTest::newRow("horizontal") << RyVector(1, 0) << RyPoint(4, 4) << QPointF(4, 4) << QPointF(4, 4);
    QTest::newRow("vertical") << RyVector(0, 1) << RyPoint(4, 4) << QPointF(4, 4) << QPointF(4, 4);
    QTest::newRow("pointing left") << RyVector(-2, -1) << RyPoint(4, 4) << QPointF(10, 7) << QPointF(0, 2);
}

void TestGeometry::constrainedAdd()
{
    QFETCH(RyVector, vector);
    QFETCH(RyPoint, point);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    const QRect rect(QPoint(0, 0), QPoint(10, 10)); // right and bottom inclusive
    const RyLineDefinition line = vector.ConstrainedAdd(point, rect);
    QCOMPARE(line, RyLineDefinition(start, end));
}

void TestGeometry::projectionAndArea()
{
    // The two numbers are the slope and the intercept: (0, 2) falls on y = x at (1, 1).
    QCOMPARE(ProjectPointToLine(RyPoint(0, 2), 1, 0), RyPoint(1, 1));
    QCOMPARE(ProjectPointToLine(RyPoint(3, 5), 0, 2), RyPoint(3, 2));
    const RyPoint foot = ProjectPointToLine(RyPoint(1, 7), 2, 1); // on y = 2x + 1
    QVERIFY(near(foot.y, 2 * foot.x + 1));
    // The line runs along (1, 2), so the way from the foot to the point must have a dot product of
    // 0 with it. The foot is (2.6, 6.2) and the way (-1.6, 0.8).
    QVERIFY(near(((RyPoint(1, 7) - foot).dx) * 1 + (RyPoint(1, 7) - foot).dy * 2, 0));

    QCOMPARE(HeronsAreaTriangle(3, 4, 5), 6.0);
    QVERIFY(near(HeronsAreaTriangle(2, 2, 2), std::sqrt(3.0)));
    // Sides 1, 1 and 5 form no triangle: the product under the root is 3.5·2.5·2.5·(-1.5),
    // negative, and the caller gets NaN.
    QVERIFY(std::isnan(HeronsAreaTriangle(1, 1, 5)));
}

void TestGeometry::ring()
{
    const RyPolygon square(QVector<QPointF> { QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1) });
    // The index runs round the corners in both directions, so -1 is corner 3 and 5 is corner 1. In
    // C++ the remainder of a negative number is negative or 0 and has to be lifted into range.
    QCOMPARE(square.ring(-1), QPointF(0, 1));
    QCOMPARE(square.ring(5), QPointF(1, 0));
    QCOMPARE(square.ring(2), QPointF(1, 1));
    QCOMPARE(square.ring(-8), QPointF(0, 0));
    // 2³¹ is a multiple of 4, so INT_MIN lands on corner 0, and INT_MAX, one below such a
    // multiple, on corner 3. Negating the index first would overflow.
    QCOMPARE(square.ring(INT_MIN), QPointF(0, 0));
    QCOMPARE(square.ring(INT_MAX), QPointF(0, 1));
    // Without corners there is nothing to take a remainder by; the answer is the null point, which
    // cannot be told from a corner at the origin.
    QVERIFY(RyPolygon().ring(0).isNull());
    QVERIFY(RyPolygon().ring(-3).isNull());
}

void TestGeometry::rotations()
{
    // Positive angles turn y towards z, z towards x and x towards y, one pair for each axis.
    RyVector3D v(0, 1, 0);
    v.rotateX(pi / 2);
    compareVector3D(v, RyVector3D(0, 0, 1));

    v = RyVector3D(1, 0, 0);
    v.rotateY(pi / 2);
    compareVector3D(v, RyVector3D(0, 0, -1));

    v = RyVector3D(1, 0, 0);
    v.rotateZ(pi / 2);
    compareVector3D(v, RyVector3D(0, 1, 0));

    // Each new component comes from the old ones.
    v = RyVector3D(1, 2, 3);
    v.rotateZ(pi);
    compareVector3D(v, RyVector3D(-1, -2, 3));

    // About an axis: the opposite sense of the axis rotations, any axis length.
    const RyVector3D start(0.3, -1.2, 2.5);
    RyVector3D byAxis = start;
    byAxis.rotate(RyVector3D(2, 0, 0), 0.7);
    RyVector3D byX = start;
    byX.rotateX(-0.7);
    compareVector3D(byAxis, byX);

    byAxis = start;
    byAxis.rotate(RyVector3D(0, 0, 5), 1.1);
    RyVector3D byZ = start;
    byZ.rotateZ(-1.1);
    compareVector3D(byAxis, byZ);

    // A diagonal axis keeps the length and leaves the axis itself in place.
    RyVector3D onAxis(1, 1, 1);
    onAxis.rotate(RyVector3D(1, 1, 1), 2.0);
    compareVector3D(onAxis, RyVector3D(1, 1, 1));
    RyVector3D off(1, 0, 0);
    // A third of a turn about the diagonal swaps the axes round. In the sense used here x goes to
    // z; the axis rotations' sense would take it to y.
    off.rotate(RyVector3D(1, 1, 1), 2 * pi / 3);
    compareVector3D(off, RyVector3D(0, 0, 1));

    // A zero axis is used as it is: only the cosine terms remain.
    RyVector3D scaled(1, 2, 3);
    scaled.rotate(RyVector3D(0, 0, 0), pi / 3);
    compareVector3D(scaled, RyVector3D(0.5, 1, 1.5));
}

void TestGeometry::spatialArithmetic()
{
    const RyPoint3D a(1, 2, 3);
    QCOMPARE(RyPoint3D(4, 6, 8) - a, RyVector3D(3, 4, 5));
    QCOMPARE(a + RyVector3D(1, 1, 1), RyPoint3D(2, 3, 4));
    QCOMPARE(a + RyVector(10, 20), RyPoint3D(11, 22, 3));
    QCOMPARE(RyPoint3D(RyVector3D(7, 8, 9)), RyPoint3D(7, 8, 9));
}

void TestGeometry::streamsArePlainDoubles()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << RyPoint(1.5, -2) << RyVector(3, 4) << RyPoint3D(5, 6, 7) << RyVector3D(8, 9, 10);
    }
    QByteArray plain;
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        for (double d : { 1.5, -2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0 })
            out << d;
    }
    // Ten doubles and nothing else, 80 bytes: a header or an extra field in one of the types would
    // show up here. Both streams use the same version, which fixes how Qt writes its types.
    QCOMPARE(bytes, plain);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    RyPoint p;
    RyVector v;
    RyPoint3D p3;
    RyVector3D v3;
    in >> p >> v >> p3 >> v3;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(p, RyPoint(1.5, -2));
    QCOMPARE(v, RyVector(3, 4));
    QCOMPARE(p3, RyPoint3D(5, 6, 7));
    QCOMPARE(v3, RyVector3D(8, 9, 10));
}

void TestGeometry::boxPlacedInside_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<double>("scale");
    const QRectF area(0, 0, 200, 100);
    QTest::newRow("fits: stays") << QRectF(10, 10, 50, 20) << area << QPointF(10, 10) << 1.0;
    QTest::newRow("touching the far edges: stays")
        << QRectF(150, 80, 50, 20) << area << QPointF(150, 80) << 1.0;
    // A box that fits by size is moved and not shrunk: 200 - 50 = 150 puts its right edge on the
    // area's.
    QTest::newRow("across the right edge") << QRectF(180, 10, 50, 20) << area << QPointF(150, 10) << 1.0;
    QTest::newRow("across the bottom edge") << QRectF(10, 90, 50, 20) << area << QPointF(10, 80) << 1.0;
    QTest::newRow("above and left") << QRectF(-30, -5, 50, 20) << area << QPointF(0, 0) << 1.0;
    QTest::newRow("far beyond the corner") << QRectF(5000, 4000, 50, 20) << area << QPointF(150, 80) << 1.0;
    QTest::newRow("taller: half size, against the top")
        << QRectF(20, 30, 50, 200) << area << QPointF(20, 0) << 0.5;
    // 200/400 and 100/400 compete and the smaller, 0.25, makes both sides fit: the box becomes 100
    // by 100 and stays at x = 100, just reaching the right edge.
    QTest::newRow("wider and taller: the smaller factor")
        << QRectF(100, 0, 400, 400) << area << QPointF(100, 0) << 0.25;
    QTest::newRow("wider, beyond the right edge: a fifth, against it")
        << QRectF(300, 50, 1000, 10) << area << QPointF(0, 50) << 0.2;
    QTest::newRow("area away from the origin")
        << QRectF(0, 0, 10, 10) << QRectF(100, 50, 200, 100) << QPointF(100, 50) << 1.0;
    QTest::newRow("no area: where it is") << QRectF(-30, 500, 50, 20) << QRectF() << QPointF(-30, 500) << 1.0;
    QTest::newRow("a box without size: where it is")
        << QRectF(300, 300, 0, 20) << area << QPointF(300, 300) << 1.0;
    // A NaN coordinate ends at the area's left edge, while the good one, 10, is kept.
    QTest::newRow("a corner that is not a number")
        << QRectF(std::nan(""), 10, 50, 20) << area << QPointF(0, 10) << 1.0;
}

void TestGeometry::boxPlacedInside()
{
    QFETCH(QRectF, box);
    QFETCH(QRectF, area);
    QFETCH(QPointF, topLeft);
    QFETCH(double, scale);
    const RyBoxPlacement placed = PlaceBoxInside(box, area);
    QCOMPARE(placed.topLeft, topLeft);
    QCOMPARE(placed.scale, scale);
    // What callers can count on: the scaled box lies in the area, edges included. An empty area or
    // box is left out, as the placement then stays where the box was.
    if (!area.isEmpty() && !box.isEmpty())
        QVERIFY(area.contains(QRectF(placed.topLeft, box.size() * placed.scale)));
}

void TestGeometry::polylineCut_data()
{
    using Line = QVector<QPointF>;
    QTest::addColumn<Line>("line");
    QTest::addColumn<QVector<Line>>("pieces");
    const double nan = std::nan("");
    QTest::newRow("inside: as it is") << Line { { 10, 10 }, { 50, 20 }, { 90, 90 } }
                                      << QVector<Line> { { { 10, 10 }, { 50, 20 }, { 90, 90 } } };
    QTest::newRow("across: cut at both sides")
        << Line { { -100, 50 }, { 200, 50 } } << QVector<Line> { { { 0, 50 }, { 100, 50 } } };
    // A point far off the page, as an end at a pole maps: the part inside
    // keeps the segment's slope of 2.
    QTest::newRow("towards a far point: its own slope")
        << Line { { 50, 50 }, { 1e12, 2e12 - 50 } } << QVector<Line> { { { 50, 50 }, { 75, 100 } } };
    QTest::newRow("steep, off the bottom: cut on the edge itself") << Line { { 50, 19.61028508178036 },
        { 50, 82263187.75402747 } } << QVector<Line> { { { 50, 19.61028508178036 }, { 50, 100 } } };
    // The way back from (150, 50) to (50, 80) meets x = 100 halfway, at y = 65. The two pieces
    // stay apart and are not joined along the edge.
    QTest::newRow("out and back in: two pieces") << Line { { 10, 50 }, { 150, 50 },
        { 50, 80 } } << QVector<Line> { { { 10, 50 }, { 100, 50 } }, { { 100, 65 }, { 50, 80 } } };
    // The point before the break stands alone, and a piece needs at least two points, so it is
    // dropped.
    QTest::newRow("a point that is not a number breaks it") << Line { { 10, 10 }, { nan, 5 }, { 20, 20 },
        { 30, 30 } } << QVector<Line> { { { 20, 20 }, { 30, 30 } } };
    QTest::newRow("a point at infinity: straight up towards it")
        << Line { { 10, 10 }, { 20, 20 }, { 30, -std::numeric_limits<double>::infinity() } }
        << QVector<Line> { { { 10, 10 }, { 20, 20 }, { 20, 0 } } };
    QTest::newRow("outside: nothing") << Line { { -10, -10 }, { -10, 200 } } << QVector<Line> {};
    QTest::newRow("one point: nothing") << Line { { 10, 10 } } << QVector<Line> {};
}

void TestGeometry::polylineCut()
{
    using Line = QVector<QPointF>;
    QFETCH(Line, line);
    QFETCH(QVector<Line>, pieces);
    QVector<QPolygonF> cut;
    ClipPolyline(line.constData(), line.size(), QRectF(0, 0, 100, 100), cut);
    QCOMPARE(cut.size(), pieces.size());
    for (int i = 0; i < cut.size(); ++i) {
        QCOMPARE(cut.at(i).size(), pieces.at(i).size());
        for (int k = 0; k < cut.at(i).size(); ++k)
            QVERIFY2(near(cut.at(i).at(k).x(), pieces.at(i).at(k).x(), 1e-9)
                    && near(cut.at(i).at(k).y(), pieces.at(i).at(k).y(), 1e-9),
                qPrintable(QStringLiteral("piece %1, point %2: %3, %4")
                               .arg(i)
                               .arg(k)
                               .arg(cut.at(i).at(k).x())
                               .arg(cut.at(i).at(k).y())));
    }
    // A cut lies on the side it was cut at, not a rounding off it.
    for (const QPolygonF& piece : qAsConst(cut)) {
        for (const QPointF& p : piece) {
            for (const double v : { p.x(), p.y() }) {
                // The comparison above allows 10⁻⁹, so a cut at 99.9999999999 would pass it. Here
                // a coordinate within 10⁻⁶ of a side has to equal it exactly.
                for (const double side : { 0.0, 100.0 })
                    QVERIFY(!(std::abs(v - side) < 1e-6) || v == side);
            }
        }
    }
}

// The cut polygon covers what the polygon covers inside the rectangle, under
// the odd-even rule, and nothing outside it.
void TestGeometry::polygonCut_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<bool>("empty");
    QTest::newRow("inside") << QPolygonF({ { 10, 10 }, { 90, 20 }, { 50, 80 } }) << false;
    QTest::newRow("a strip up to a far point")
        << QPolygonF({ { 40, 90 }, { 60, 90 }, { 60, -1e13 }, { 40, -3e12 } }) << false;
    QTest::newRow("a crossed strip beyond three sides")
        << QPolygonF({ { -50, 20 }, { 150, 90 }, { 150, 20 }, { -50, 300 } }) << false;
    // No edge of this polygon touches the rectangle, so a cut that only kept crossings and inner
    // corners would come out empty.
    QTest::newRow("round the rectangle: all of it")
        << QPolygonF({ { -10, -10 }, { 110, -10 }, { 110, 110 }, { -10, 110 } }) << false;
    QTest::newRow("beside it: nothing") << QPolygonF({ { 200, 0 }, { 300, 0 }, { 250, 50 } }) << true;
    // Unlike a polyline, which goes on after the break, a polygon with such a corner is dropped as
    // a whole.
    QTest::newRow("a corner that is not a number")
        << QPolygonF({ { 10, 10 }, { std::nan(""), 20 }, { 50, 80 } }) << true;
}

void TestGeometry::polygonCut()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(bool, empty);
    const QRectF area(0, 0, 100, 100);
    const QPolygonF cut = ClipPolygon(polygon.constData(), polygon.size(), area);
    QCOMPARE(cut.isEmpty(), empty);
    if (empty)
        return;
    for (const QPointF& p : cut)
        QVERIFY(area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(p));
    // Samples off the grid of edges, so that none lies on an edge.
    for (double y = 0.5; y < 100; y += 3)
        for (double x = 0.25; x < 100; x += 3)
            QVERIFY2(polygon.containsPoint({ x, y }, Qt::OddEvenFill)
                    == cut.containsPoint({ x, y }, Qt::OddEvenFill),
                qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
}

// QPolygonF and the other Qt types used here are plain values, so a test without a GUI application
// is enough. The .moc file is included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
