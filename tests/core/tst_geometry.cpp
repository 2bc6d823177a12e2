#include "core/Geometry.h"
#include "core/RyLineDefinition.h"
#include "core/RyPoint.h"
#include "core/RyPoint3D.h"
#include "core/RyPolygon.h"
#include "core/RyVector.h"
#include "core/RyVector3D.h"

#include "RyTestSupport.h"

#include <QtTest>

#include <climits>
#include <cmath>

constexpr double pi = 3.141592653589793;
constexpr double truncatedTurn = 6.283185307;

static bool near(double a, double b, double tolerance = 1e-12)
{
    return std::fabs(a - b) <= tolerance;
}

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
};

void TestGeometry::copiesKeepTheirOwnBindings()
{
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
    QTest::newRow("ends 5e-9 apart are shared")
        << RyPoint(0, 0) << RyPoint(1, 1) << RyPoint(1 + 5e-9, 1 + 5e-9) << RyPoint(5, 7) << true;
    QTest::newRow("ends 2e-8 apart are not shared")
        << RyPoint(0, 0) << RyPoint(1, 1) << RyPoint(1 + 2e-8, 1 + 2e-8) << RyPoint(5, 7) << false;
    // c touches the line of a-b; d lies on the side of the smaller value.
    QTest::newRow("touching from the smaller side")
        << RyPoint(0, 0) << RyPoint(2, 0) << RyPoint(1, 0) << RyPoint(1, -1) << true;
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
    QTest::newRow("same direction is a full turn") << RyVector(1, 0) << RyVector(2, 0) << truncatedTurn;
    QTest::newRow("up to right") << RyVector(0, -1) << RyVector(1, 0) << truncatedTurn - pi / 2;
    QTest::newRow("left to down") << RyVector(-1, 0) << RyVector(0, 1) << pi / 2;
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
    QTest::newRow("rising to the right")
        << RyVector(2, 1) << RyPoint(4, 4) << QPointF(10, 7) << QPointF(0, 2);
    QTest::newRow("falling to the right")
        << RyVector(1, -1) << RyPoint(5, 5) << QPointF(10, 0) << QPointF(0, 10);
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
    QCOMPARE(ProjectPointToLine(RyPoint(0, 2), 1, 0), RyPoint(1, 1));
    QCOMPARE(ProjectPointToLine(RyPoint(3, 5), 0, 2), RyPoint(3, 2));
    const RyPoint foot = ProjectPointToLine(RyPoint(1, 7), 2, 1); // on y = 2x + 1
    QVERIFY(near(foot.y, 2 * foot.x + 1));
    QVERIFY(near(((RyPoint(1, 7) - foot).dx) * 1 + (RyPoint(1, 7) - foot).dy * 2, 0));

    QCOMPARE(HeronsAreaTriangle(3, 4, 5), 6.0);
    QVERIFY(near(HeronsAreaTriangle(2, 2, 2), std::sqrt(3.0)));
    QVERIFY(std::isnan(HeronsAreaTriangle(1, 1, 5)));
}

void TestGeometry::ring()
{
    const RyPolygon square(QVector<QPointF> { QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1) });
    QCOMPARE(square.ring(-1), QPointF(0, 1));
    QCOMPARE(square.ring(5), QPointF(1, 0));
    QCOMPARE(square.ring(2), QPointF(1, 1));
    QCOMPARE(square.ring(-8), QPointF(0, 0));
    QCOMPARE(square.ring(INT_MIN), QPointF(0, 0));
    QCOMPARE(square.ring(INT_MAX), QPointF(0, 1));
    QVERIFY(RyPolygon().ring(0).isNull());
    QVERIFY(RyPolygon().ring(-3).isNull());
}

void TestGeometry::rotations()
{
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

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
