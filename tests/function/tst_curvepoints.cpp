/*
 * Qt Test cases pin down how an RyFunction5 turns parameters into points, decides the side of a
 * relation, snaps a point to drawn samples and proposes start, step and row count for a table of
 * values. A fixture builds functions from short texts such as X^2. A test then overwrites public
 * fields such as isValid, domain, components or pointLists and compares what the methods return
 * with values worked out by hand. Several tests also check the state a call leaves behind:
 * activeExec and currentPoints point into the function itself, so one call can change what the
 * next one works on.
 */
#include "HandCompiledFunctions.h"
#include "RyTestSupport.h"

#include "core/AngleSystem.h"
#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"

#include <QtTest>

#include <cmath>
#include <memory>

RY_ALSO_DECIMAL_COMMA

namespace
{

// The tolerance is absolute and applies to the two coordinates separately. A NaN coordinate makes
// its comparison false, so an undefined result fails instead of passing as near.
bool near(const RyPoint& a, const RyPoint& b, double tolerance = 1e-8)
{
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

// Seventeen significant digits are enough to tell two different doubles apart, so a failure
// message shows even a difference in the last bit.
QByteArray text(const RyPoint& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17).toUtf8();
}

RyDisplayEntry sample(double x, double y, double slope = 0, double second = 0, bool inside = true)
{
    RyDisplayEntry entry;
    entry.point = RyPoint(x, y);
    entry.slope = slope;
    entry.secondDerivative = second;
    entry.inside = inside;
    return entry;
}

// A point list of `count` samples (i, i^2), drawn from index `first` to
// index `last`.
RyDisplayList samples(int count, int first, int last, int execIndex = 0)
{
    RyDisplayList list;
    // Sample i sits at x = i + 0.5, not at i, which keeps an index from being mistaken for a
    // coordinate. For samples(12, 3, 9) the first entry marked inside is (3.5, 9), and seven
    // entries are inside. A range beyond the count, as in samples(5, 9, 9), marks none.
    for (int i = 0; i < count; ++i)
        list.entries.append(sample(i + 0.5, i * i, 0, 0, i >= first && i <= last));
    // The index of the function's array that the list was drawn from; updatePointEx() relies on it
    // to pick between two arrays.
    list.execIndex = execIndex;
    return list;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once for each row.
// Renaming one of the two without the other breaks the pair, and QFETCH then finds no data.
class TestCurvePoints : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void dispatcher_data();
    void dispatcher();
    void dispatcherOfAnInvalidFunction();
    void parametricPointLeavesTheFirstArrayActive();

    void relationSide_data();
    void relationSide();
    void polarRelationSide_data();
    void polarRelationSide();

    void updatePoint_data();
    void updatePoint();
    void updatePointWithoutAList();
    void updatePointEx();

    void getFox();

    void tableDefaults_data();
    void tableDefaults();
    void tableDefaultsFromExactEnds_data();
    void tableDefaultsFromExactEnds();
    void tableDefaultsFromAxes_data();
    void tableDefaultsFromAxes();
    void tableDefaultsOfPointPlots();

    void gety_data();
    void gety();

    void enteredString();
    void containsConstant_data();
    void containsConstant();
    void findConstants();
    void containsVariable_data();
    void containsVariable();

private:
    // Functions made here read their axes from this object's plane. Tests keep such functions as
    // locals, so they are gone before init() replaces the fixture.
    std::unique_ptr<HandCompiledFunctions> m_make;
};

void TestCurvePoints::init()
{
    // Qt Test calls init() before each data row as well as before each plain test, so an angle
    // system or axis text set by one row cannot leak into the next.
    m_make = std::make_unique<HandCompiledFunctions>();
}

void TestCurvePoints::dispatcher_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arrays");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("angles");
    // Kinds with a curve in x or y take their parameter from a, polar and parametric kinds take it
    // from c, and relations and complex loci use a and b as the point itself. The unused arguments
    // hold other numbers where a mix-up would show: in the first row, reading b or c instead of a
    // would give 49 or 25 instead of 9.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<RyPoint>("expected");
    const QStringList none;
    QTest::newRow("y=x^2 at a") << QStringList { "X^2" } << int(FT_CARTESIAN) << int(AS_RADIANS) << 3.0 << 7.0 << 5.0
                                << RyPoint(3, 9);
    // The parameter comes first here: y = 3 gives x = 9, and the result is (3, 9), not the plane
    // point (9, 3). UpdatePointEx() returns the swapped form, as its own test shows.
    QTest::newRow("x=y^2 as (y, x)") << QStringList { "X^2" } << int(FT_INVERSE) << int(AS_RADIANS) << 3.0 << 7.0
                                     << 5.0 << RyPoint(3, 9);
    // The angle is read in the current angle system: 90 degrees at radius 2 is (2 cos 90°, 2 sin
    // 90°) = (0, 2).
    QTest::newRow("r=2 in degrees at 90") << QStringList { "2" } << int(FT_POLAR) << int(AS_DEGREES) << 0.0 << 0.0
                                          << 90.0 << RyPoint(0, 2);
    // 200 grads are half a turn, so radius 2 lands on the negative x axis.
    QTest::newRow("r=2 in grads at 200") << QStringList { "2" } << int(FT_POLAR) << int(AS_GRADS) << 0.0 << 0.0
                                         << 200.0 << RyPoint(-2, 0);
    QTest::newRow("r=θ in radians at π/2") << QStringList { "X" } << int(FT_POLAR) << int(AS_RADIANS) << 0.0 << 0.0
                                           << M_PI / 2 << RyPoint(0, M_PI / 2);
    // θ = 30r: at r = 3 the angle is 90 degrees.
    QTest::newRow("θ=30r in degrees at r=3") << QStringList { "30*X" } << int(FT_INVERSEPOLAR) << int(AS_DEGREES)
                                             << 0.0 << 0.0 << 3.0 << RyPoint(0, 3);
    // With t = 2 the two arrays give 2 + 1 = 3 and 2 * 2 = 4. Using the 9 in a or b would give
    // (10, 18).
    QTest::newRow("parametric (t+1, 2t) at 2") << QStringList { "X+1", "2*X" } << int(FT_PARAMETRIC)
                                               << int(AS_RADIANS) << 9.0 << 9.0 << 2.0 << RyPoint(3, 4);
    // A missing second array yields y = 0; the x from the first array is still computed.
    QTest::newRow("parametric with one part") << QStringList { "X+1" } << int(FT_PARAMETRIC) << int(AS_RADIANS)
                                              << 9.0 << 9.0 << 2.0 << RyPoint(3, 0);
    QTest::newRow("relation: the plane point") << none << int(FT_RELATION) << int(AS_RADIANS) << 1.5 << -2.5 << 9.0
                                               << RyPoint(1.5, -2.5);
    QTest::newRow("complex locus: the plane point") << QStringList { "X", "X" } << int(FT_COMPLEX) << int(AS_RADIANS)
                                                    << 1.5 << -2.5 << 9.0 << RyPoint(1.5, -2.5);
    QTest::newRow("complex cis locus") << QStringList { "X", "X" } << int(FT_COMPLEXPOLAR) << int(AS_RADIANS) << 1.5
                                       << -2.5 << 9.0 << RyPoint(1.5, -2.5);
    // Kinds without a point of their own answer with the origin although the arguments are not
    // zero, so (0, 0) alone does not tell a caller that a point was found.
    QTest::newRow("slope field has no points") << QStringList { "X*Y" } << int(FT_SLOPEFIELD) << int(AS_RADIANS)
                                               << 1.0 << 2.0 << 3.0 << RyPoint(0, 0);
    QTest::newRow("surface has no points") << QStringList { "X*Y" } << int(FT_SURFACE) << int(AS_RADIANS) << 1.0
                                           << 2.0 << 3.0 << RyPoint(0, 0);
    // clang-format on
}

void TestCurvePoints::dispatcher()
{
    QFETCH(QStringList, arrays);
    QFETCH(int, kind);
    QFETCH(int, angles);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(RyPoint, expected);
    m_make->setAngleSystem(RyAngleSystem(angles));
    RyFunction5 f = m_make->make(arrays, RyFunctionType(kind));
    // Confirms the kind first, so that a wrong point is not blamed on the dispatcher when the
    // function was built as something else.
    QCOMPARE(int(f.components.GetType()), kind);
    // The sine and cosine of the polar rows leave rounding errors where the expected coordinate is
    // 0, hence the comparison by near() instead of an exact one.
    const RyPoint p = f.GetPointDispatcher(a, b, c);
    QVERIFY2(near(p, expected), text(p));
}

void TestCurvePoints::dispatcherOfAnInvalidFunction()
{
    RyFunction5 f = m_make->make(QStringLiteral("X^2"));
    // The array is still there and would give (3, 9); the flag alone turns the answer into the
    // origin.
    f.isValid = false;
    QCOMPARE(f.GetPointDispatcher(3, 1, 1), RyPoint(0, 0));

    // A point entry keeps its coordinates in the domain bounds.
    RyFunction5 point = m_make->make(QStringList(), FT_POINTS);
    // The low bound holds x and the high bound holds y, so low may exceed high here. Code that
    // sorts or checks the bounds of a domain must leave point entries out.
    point.domain.low = 1.5;
    point.domain.high = -4;
    QCOMPARE(point.GetPointDispatcher(7, 8, 9), RyPoint(1.5, -4));
    point.components.SetType(FT_POLARPOINTS, true);
    // Polar points come back as stored too: the pair is not converted from angle and radius to x
    // and y.
    QCOMPARE(point.GetPointDispatcher(7, 8, 9), RyPoint(1.5, -4));
}

void TestCurvePoints::parametricPointLeavesTheFirstArrayActive()
{
    RyFunction5 f = m_make->make({ QStringLiteral("X+1"), QStringLiteral("2*X") }, FT_PARAMETRIC);
    // Starting on the second array makes the check of index 0 below meaningful, since the call
    // itself has to switch back after evaluating 2*X.
    f.SetActiveExec(1, false);
    QCOMPARE(f.GetPointParametric(0, 0, 2), RyPoint(3, 4));
    QCOMPARE(f.activeExecIndex, 0);
    // activeExec is a pointer into the function's own execArrays, so it has to agree with
    // activeExecIndex.
    QCOMPARE(f.activeExec, &f.execArrays[0]);
}

void TestCurvePoints::relationSide_data()
{
    // clang-format off
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("right");
    QTest::addColumn<RyPoint>("point");
    // The expected answer when asked for the side the relation describes; the next column is the
    // answer for the opposite side. They are not simple opposites: both are true on the boundary,
    // and both are false where no side exists.
    QTest::addColumn<bool>("described");
    QTest::addColumn<bool>("other");
    // At (3, 1) the left side is 1 and the right side 3, so 1 < 3 puts the point on the described
    // side.
    QTest::newRow("y<x below") << "Y" << int(OP_LESS) << "X" << RyPoint(3, 1) << true << false;
    QTest::newRow("y<x above") << "Y" << int(OP_LESS) << "X" << RyPoint(1, 3) << false << true;
    // Within the rounding of its place of the boundary (a point found on
    // it), both ways; 10⁻¹² away, whatever the window, only one.
    QTest::newRow("y<x on the boundary counts both ways") << "Y" << int(OP_LESS) << "X"
                                                          << RyPoint(2, std::nextafter(2.0, 3.0)) << true << true;
    QTest::newRow("y<x 10⁻¹² past the boundary") << "Y" << int(OP_LESS) << "X" << RyPoint(2, 2 + 1e-12) << false
                                                 << true;
    // Together with the next row this rules out a coarse tolerance: offsets of 0.00005 and 0.0002
    // both count as past the boundary.
    QTest::newRow("y<x near the boundary") << "Y" << int(OP_LESS) << "X" << RyPoint(2, 2.00005) << false << true;
    QTest::newRow("y<x just past the boundary") << "Y" << int(OP_LESS) << "X" << RyPoint(2, 2.0002) << false
                                                << true;
    // The equals sign in the operator makes no difference to the side, so <= gives the same pair
    // of answers as < at this point.
    QTest::newRow("y<=x like y<x") << "Y" << int(OP_LESSEQUAL) << "X" << RyPoint(3, 1) << true << false;
    QTest::newRow("y>x^2 inside") << "Y" << int(OP_GREATER) << "X^2" << RyPoint(1, 3) << true << false;
    QTest::newRow("y>x^2 outside") << "Y" << int(OP_GREATER) << "X^2" << RyPoint(3, 1) << false << true;
    QTest::newRow("y>=x^2 like y>x^2") << "Y" << int(OP_GREATEREQUAL) << "X^2" << RyPoint(3, 1) << false << true;
    // SQRT(-1) has no value, so the point belongs to neither side, even though y = -5 is below any
    // value a square root could take.
    QTest::newRow("undefined side") << "Y" << int(OP_LESS) << "SQRT(X)" << RyPoint(-1, -5) << false << false;
    QTest::newRow("an equation has no sides") << "Y" << int(OP_EQUAL) << "X" << RyPoint(3, 1) << false << false;
    // clang-format on
}

void TestCurvePoints::relationSide()
{
    QFETCH(QString, left);
    QFETCH(int, relation);
    QFETCH(QString, right);
    QFETCH(RyPoint, point);
    QFETCH(bool, described);
    QFETCH(bool, other);
    RyFunction5 f = m_make->makeRelation(left, RyOpCode(relation), right);
    // The two calls share the function and its active array. The second must select the left side
    // afresh, because a check ends on the right side, as the last line of this test verifies.
    QCOMPARE(f.SatisfiesRelationNoEqual(point, true), described);
    QCOMPARE(f.SatisfiesRelationNoEqual(point, false), other);
    QCOMPARE(f.activeExec, &f.rightSideExec);
}

void TestCurvePoints::polarRelationSide_data()
{
    // clang-format off
    // The sides of a polar relation read the angle first and the radius
    // second.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<RyPoint>("point");
    QTest::addColumn<bool>("described");
    // The point (-2, 0) has radius 2 and angle -180 degrees. Y stands for the radius, so the
    // limits 2.00001 and 1.99 bracket it closely and give opposite answers.
    QTest::newRow("radius 2 < 2.00001") << "Y" << "2.00001" << RyPoint(-2, 0) << true;
    QTest::newRow("radius 2 < 1.99") << "Y" << "1.99" << RyPoint(-2, 0) << false;
    // On the negative x axis the angle is -180 degrees, not 180.
    QTest::newRow("angle -180 < -179.5") << "X" << "-179.5" << RyPoint(-2, 0) << true;
    QTest::newRow("angle 0 on the positive axis") << "X" << "0.00001" << RyPoint(2, 0) << true;
    QTest::newRow("angle 90 < 89") << "X" << "89" << RyPoint(0, 3) << false;
    // Angles below the positive x axis are negative: (1, -1) is at -45 degrees, which is less than
    // -44. Counted as 315 degrees it would fail.
    QTest::newRow("angle -45 < -44") << "X" << "-44" << RyPoint(1, -1) << true;
    // clang-format on
}

void TestCurvePoints::polarRelationSide()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(RyPoint, point);
    QFETCH(bool, described);
    m_make->setAngleSystem(AS_DEGREES);
    RyFunction5 f = m_make->makeRelation(left, OP_LESS, right);
    // This flag is what turns the same X and Y from plane coordinates into angle and radius.
    // Without it the first row would compare y = 0 with the limit.
    f.components.polar = true;
    QCOMPARE(f.SatisfiesRelationNoEqual(point, true), described);
}

void TestCurvePoints::updatePoint_data()
{
    // clang-format off
    QTest::addColumn<int>("mode");
    QTest::addColumn<RyPoint>("point");
    QTest::addColumn<RyPoint>("expected");
    // Samples (0, 0) slope 5, (1, 1) slope -1, (2, 4) slope 3, second
    // derivatives 2, 0, -2.
    QTest::newRow("nearest sample") << 0 << RyPoint(1.2, 1.5) << RyPoint(1, 1);
    // (0, 0) and (1, 1) both lie at squared distance 0.5. The earlier sample wins, so a later one
    // has to be strictly nearer to replace it.
    QTest::newRow("first of two equally near") << 0 << RyPoint(0.5, 0.5) << RyPoint(0, 0);
    // On the slope curve the candidates are (0, 5), (1, -1) and (2, 3), with squared distances
    // 1.04 to the first and 4.24 to the last. Mode 0 would have picked (2, 4) instead.
    QTest::newRow("nearest on the slope curve") << 1 << RyPoint(0.2, 4) << RyPoint(0, 5);
    // The candidates are (0, 2), (1, 0) and (2, -2). The last is nearest with a squared distance
    // of 1.04, against 2.44 for the one before.
    QTest::newRow("nearest on the second derivative") << 2 << RyPoint(2.2, -1) << RyPoint(2, -2);
    QTest::newRow("unknown mode leaves the point") << 3 << RyPoint(1.2, 1.5) << RyPoint(1.2, 1.5);
    // clang-format on
}

void TestCurvePoints::updatePoint()
{
    QFETCH(int, mode);
    QFETCH(RyPoint, point);
    QFETCH(RyPoint, expected);
    RyFunction5 f = m_make->make(QStringLiteral("X^2"));
    RyDisplayList list;
    list.entries = { sample(0, 0, 5, 2), sample(1, 1, -1, 0), sample(2, 4, 3, -2) };
    // The filled list stands second, behind an empty one. Searching the first list by mistake
    // would leave the point where it was.
    f.pointLists = { RyDisplayList(), list };
    f.UpdatePoint(point, 1, mode);
    QCOMPARE(point, expected);
    // Choosing the list happens in the row with the unknown mode too, although the point stays
    // unchanged there. The pointer refers into pointLists, so replacing those lists means choosing
    // again.
    QCOMPARE(f.currentPoints, &f.pointLists[1]);
}

void TestCurvePoints::updatePointWithoutAList()
{
    RyFunction5 f = m_make->make(QStringLiteral("X^2"));
    f.pointLists = { RyDisplayList() };
    f.SetActiveExec(0, true);
    RyPoint p(1, 2);
    // Index 1 is just past the single list and -1 is before it. Both leave the point alone and
    // clear currentPoints instead of keeping an earlier choice.
    f.UpdatePoint(p, 1, 0);
    QCOMPARE(p, RyPoint(1, 2));
    QVERIFY(!f.currentPoints);
    f.UpdatePoint(p, -1, 0);
    QVERIFY(!f.currentPoints);
    // An empty list that exists is still chosen. A non-null currentPoints therefore does not
    // promise that there are entries to read.
    f.UpdatePoint(p, 0, 0); // an empty list
    QCOMPARE(p, RyPoint(1, 2));
    QCOMPARE(f.currentPoints, &f.pointLists[0]);
}

void TestCurvePoints::updatePointEx()
{
    RyFunction5 f = m_make->make({ QStringLiteral("X^2"), QStringLiteral("X+10") }, FT_CARTESIAN);
    // Three maxima and one minimum, so the search has to filter by kind and then by distance. From
    // (1.8, 1.8) the maximum at (2, 2) is about 0.28 away and the one at (1, 1) about 1.13.
    f.pointsOfInterest = { poiAt(1, 1, POI_LOCAL_MAXIMUM), poiAt(5, 5, POI_LOCAL_MINIMUM),
        poiAt(2, 2, POI_LOCAL_MAXIMUM), poiAt(-3, 9, POI_LOCAL_MAXIMUM) };

    RyPoint p(1.8, 1.8);
    f.UpdatePointEx(p, POI_LOCAL_MAXIMUM, 0);
    QCOMPARE(p, RyPoint(2, 2));
    p = RyPoint(1.8, 1.8);
    f.UpdatePointEx(p, POI_INFLECTION, 0); // no point of that kind
    QCOMPARE(p, RyPoint(1.8, 1.8));

    // A point on the function follows the array of the first point list, at
    // the parameter (x of y = f(x)) whatever the point held.
    f.UpdatePointEx(p, POI_ON_FUNCTION, 0);
    QCOMPARE(p, RyPoint(1.8, 1.8)); // no point list yet
    // The list names array 1, which is X+10. Parameter 1.5 then gives 11.5, while the first array
    // would have given 2.25.
    f.pointLists = { samples(3, 0, 2, 1) };
    f.UpdatePointEx(p, POI_ON_FUNCTION, 1.5);
    QCOMPARE(p, RyPoint(1.5, 11.5));
    QCOMPARE(f.activeExecIndex, 1);
    p = RyPoint(7, 0);
    // The parameter 3 decides the result, 3 + 10 = 13; the 7 held by the point plays no part.
    f.UpdatePointEx(p, POI_ON_PARAMETRIC_FUNCTION, 3);
    QCOMPARE(p, RyPoint(3, 13));
    // A function that cannot be evaluated leaves the point alone.
    f.isValid = false;
    // An evaluation would have moved the point to (1, 11).
    f.UpdatePointEx(p, POI_ON_FUNCTION, 1);
    QCOMPARE(p, RyPoint(3, 13));

    // x = f(y): the parameter is y, and the point comes out as (x, y).
    RyFunction5 g = m_make->make(QStringLiteral("X^2"), FT_INVERSE);
    g.pointLists = { samples(3, 0, 2, 0) };
    p = RyPoint(0, 0);
    // With y = 2 the array gives x = 4, and the result is a true plane point. GetPointDispatcher()
    // puts the parameter first for the same kind of function.
    g.UpdatePointEx(p, POI_ON_FUNCTION, 2);
    QCOMPARE(p, RyPoint(4, 2));
}

void TestCurvePoints::getFox()
{
    RyFunction5 f = m_make->make({ QStringLiteral("X^2"), QStringLiteral("X") }, FT_CARTESIAN);
    f.SetActiveExec(1, false);
    // The second array was active and would have given 3. GetFox() goes back to the first one, and
    // the index check after it confirms that the switch stays.
    QCOMPARE(f.GetFox(3), RyPoint(3, 9));
    QCOMPARE(f.activeExecIndex, 0);

    RyFunction5 curve = m_make->make({ QStringLiteral("X+1"), QStringLiteral("2*X") }, FT_PARAMETRIC);
    QCOMPARE(curve.GetFox(2), RyPoint(3, 4));
    QCOMPARE(curve.activeExecIndex, 0);

    m_make->setAngleSystem(AS_DEGREES);
    // For a polar function the result is the pair (angle, radius): 30 / 2 = 15. It is not turned
    // into plane coordinates, and the parameter is in the current angle unit.
    QCOMPARE(m_make->make(QStringLiteral("X/2"), FT_POLAR).GetFox(30), RyPoint(30, 15));

    // A relation has no value for a single parameter and gives the origin, as an invalid function
    // does.
    QCOMPARE(m_make->make(QStringLiteral("X"), FT_RELATION).GetFox(2), RyPoint(0, 0));
    f.isValid = false;
    QCOMPARE(f.GetFox(3), RyPoint(0, 0));
}

void TestCurvePoints::tableDefaults_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("rows");
    // The domain of the fixture's functions starts at "-1.5" and runs to 8.5.
    const QString low = QStringLiteral("-1.5");
    // Start and step come from the fixture's x axis, not from the domain: 20 / 2 = 10 steps and
    // one more row for the start make 11.
    QTest::newRow("y=f(x): the x axis") << int(FT_CARTESIAN) << int(AS_RADIANS) << "-10" << "2" << 11;
    // Twelve steps of 30 degrees cover a full turn, and the starting row makes 13. In radians and
    // grads the step is likewise a twelfth of a turn, written as pi/6 and 100/3 to stay exact.
    QTest::newRow("polar in degrees") << int(FT_POLAR) << int(AS_DEGREES) << low << "30" << 13;
    QTest::newRow("polar in radians") << int(FT_POLAR) << int(AS_RADIANS) << low << "pi/6" << 13;
    QTest::newRow("polar in grads") << int(FT_POLAR) << int(AS_GRADS) << low << "100/3" << 13;
    QTest::newRow("θ=f(r)") << int(FT_INVERSEPOLAR) << int(AS_DEGREES) << low << "1" << 13;
    QTest::newRow("parametric: a twentieth of the domain")
        << int(FT_PARAMETRIC) << int(AS_RADIANS) << low << (ryDecimalComma() ? "0,5" : "0.5") << 21;
    // Kinds without a default of their own get start 0, step 0 and 13 rows. A step of 0 is thus a
    // possible answer, and callers must not divide by it unchecked.
    QTest::newRow("relation") << int(FT_RELATION) << int(AS_RADIANS) << "0" << "0" << 13;
    QTest::newRow("slope field") << int(FT_SLOPEFIELD) << int(AS_RADIANS) << "0" << "0" << 13;
    // clang-format on
}

void TestCurvePoints::tableDefaults()
{
    QFETCH(int, kind);
    QFETCH(int, angles);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(int, rows);
    m_make->setAngleSystem(RyAngleSystem(angles));
    RyFunction5 f = m_make->make(QStringLiteral("X"), RyFunctionType(kind));
    f.domain.low = -1.5;
    f.domain.high = 8.5;
    // The start is expected exactly as this text spells it, while the parametric step is newly
    // written and follows the decimal separator in use.
    f.domain.lowText = QStringLiteral("-1.5");
    QCOMPARE(f.GetTableOfValuesStart(), start);
    QCOMPARE(f.GetTableOfValuesInc(), step);
    QCOMPARE(f.GetTableOfValuesCount(), rows);
    // Every step text reads as the number it stands for.
    if (kind == FT_POLAR)
        QVERIFY(
            std::abs(RyC(step, true) * 12 - 2 * M_PI * AngleSystemConversion(RyAngleSystem(angles))) < 1e-6);
}

// Numbers and texts of the ends are given separately because they can disagree, and the rows
// settle which one counts. From pi/2 to pi the start is recovered from the value as pi/2, although
// the text says 1.570796.
void TestCurvePoints::tableDefaultsFromExactEnds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("low");
    QTest::addColumn<QString>("lowText");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("highText");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    // A written domain keeps its ends' values; its texts are rounded.
    QTest::newRow("0 to pi") << int(FT_PARAMETRIC) << 0.0 << "0" << M_PI << "3.141593"
                             << "0"
                             << "pi/20";
    QTest::newRow("pi/2 to pi") << int(FT_PARAMETRIC) << M_PI / 2 << "1.570796" << M_PI << "3.141593"
                                << "pi/2"
                                << "pi/40";
    QTest::newRow("-pi to pi") << int(FT_PARAMETRIC) << -M_PI << "-3.141593" << M_PI << "3.141593"
                               << "-pi"
                               << "pi/10";
    // Here the text is the exact one: 6.2832 is only close to a full turn, yet the step is a
    // twentieth of 2pi, which is pi/10.
    QTest::newRow("the full turn, 2pi rounded") << int(FT_PARAMETRIC) << 0.0 << "0" << 6.2832 << "2pi"
                                                << "0"
                                                << "pi/10";
    QTest::newRow("1 to pi: no one fraction") << int(FT_PARAMETRIC) << 1.0 << "1" << M_PI << "3.141593"
                                              << "1" << RoundTripText((M_PI - 1) / 20);
    QTest::newRow("decimal ends stay decimals") << int(FT_PARAMETRIC) << 0.5 << "0.5" << 2.5 << "2.5"
                                                << "0.5"
                                                << "0.1";
    // The difference between 3.14 and pi is about 0.0016, too much to be taken for rounding, so
    // the step stays 3.14 / 20 = 0.157.
    QTest::newRow("3.14 is not pi") << int(FT_PARAMETRIC) << 0.0 << "0" << 3.14 << "3.14"
                                    << "0"
                                    << "0.157";
    QTest::newRow("an end no fraction holds")
        << int(FT_PARAMETRIC) << 0.0 << "0" << std::sqrt(2.0) << "1.414214"
        << "0" << RoundTripText(std::sqrt(2.0) / 20);
    // A polar table takes its start from the domain but not its step: three quarters of pi over
    // twenty steps would be 3pi/80, while the expected step is a twelfth of a turn.
    QTest::newRow("polar from pi/4") << int(FT_POLAR) << M_PI / 4 << "0.785398" << M_PI << "3.141593"
                                     << "pi/4"
                                     << "pi/6";
}

// The defaults of a table of a curve in a parameter start from the domain's
// first end and step a twentieth of it, exactly where the ends are exact
// (whatever the rounding of their texts) and else as the decimal that reads
// as the step, so that the last row falls on the domain's end.
void TestCurvePoints::tableDefaultsFromExactEnds()
{
    QFETCH(int, kind);
    QFETCH(double, low);
    QFETCH(QString, lowText);
    QFETCH(double, high);
    QFETCH(QString, highText);
    RyFunction5 f = m_make->make(QStringLiteral("X"), RyFunctionType(kind));
    f.domain.low = low;
    f.domain.lowText = ryLocalised(lowText);
    f.domain.high = high;
    f.domain.highText = ryLocalised(highText);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QCOMPARE(f.GetTableOfValuesStart(), ryLocalised(start));
    QCOMPARE(f.GetTableOfValuesInc(), ryLocalised(step));
}

void TestCurvePoints::tableDefaultsFromAxes_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("rows");
    QTest::newRow("-10 to 10 by 2") << int(FT_CARTESIAN) << "-10" << "10" << "2" << 11;
    // From 0 to 3 by 0.5 there are six steps, hence seven rows, read from the y axis because y is
    // the parameter.
    QTest::newRow("x=f(y): the y axis") << int(FT_INVERSE) << "0" << "3" << "0.5" << 7;
    // No row past the maximum; the maximum's own though the quotient of the
    // decimals falls short of a whole number of steps.
    QTest::newRow("a step that does not divide") << int(FT_CARTESIAN) << "0" << "10" << "4" << 3;
    QTest::newRow("tenths up to 1") << int(FT_CARTESIAN) << "0" << "1" << "0.1" << 11;
    // In doubles 0.3 / 0.1 comes out just below 3. Plain truncation would lose the row at 0.3, so
    // the count needs a small allowance before it is cut to a whole number.
    QTest::newRow("tenths up to 0.3") << int(FT_CARTESIAN) << "0" << "0.3" << "0.1" << 4;
    QTest::newRow("thirds") << int(FT_CARTESIAN) << "0" << "1" << "1/3" << 4;
    QTest::newRow("a step in pi") << int(FT_CARTESIAN) << "0" << "2pi" << "pi/4" << 9;
    // The count comes out negative: (0 - 10) / 2 + 1 = -4. Code that uses it as a size or a loop
    // limit has to expect this.
    QTest::newRow("reversed axis") << int(FT_CARTESIAN) << "10" << "0" << "2" << -4;
    // A step that is zero, negative or unreadable, or an end that is unreadable, falls back to 13
    // rows.
    QTest::newRow("step 0") << int(FT_CARTESIAN) << "-10" << "10" << "0" << 13;
    QTest::newRow("negative step") << int(FT_CARTESIAN) << "-10" << "10" << "-2" << 13;
    QTest::newRow("unreadable step") << int(FT_CARTESIAN) << "-10" << "10" << "two" << 13;
    QTest::newRow("unreadable end") << int(FT_CARTESIAN) << "-10" << "ten" << "2" << 13;
    // The texts as the axis reads them: "1e1" is e, "sqrt(100)" is 10.
    QTest::newRow("1e1 is e") << int(FT_CARTESIAN) << "0" << "1e1" << "1" << 3;
    // The distance is about 12.718, so twelve whole steps fit and give 13 rows. The number equals
    // the fallback but is a real count.
    QTest::newRow("-10 to e") << int(FT_CARTESIAN) << "-10" << "1e1" << "1" << 13;
    QTest::newRow("an expression") << int(FT_CARTESIAN) << "0" << "sqrt(100)" << "1" << 11;
    QTest::newRow("a quotient by 0") << int(FT_CARTESIAN) << "0" << "1/0" << "1" << 13;
    // clang-format on
}

void TestCurvePoints::tableDefaultsFromAxes()
{
    QFETCH(int, kind);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, step);
    QFETCH(int, rows);
    // The other axis must not be read.
    RyAxis5* axis = kind == FT_CARTESIAN ? m_make->plane.xAxis : m_make->plane.yAxis;
    // Reading the wrong axis would show at once: -99 to 99 by 9 makes 23 rows, a number no data
    // row expects.
    HandCompiledFunctions::setAxis(kind == FT_CARTESIAN ? m_make->plane.yAxis : m_make->plane.xAxis,
        QStringLiteral("-99"), QStringLiteral("99"), QStringLiteral("9"));
    axis->minText = min;
    axis->maxText = max;
    axis->majorText = step;
    RyFunction5 f = m_make->make(QStringLiteral("X"), RyFunctionType(kind));
    // Start and step are the axis texts handed through as written, even an unreadable step such as
    // "two". Reading them as numbers matters for the row count alone.
    QCOMPARE(f.GetTableOfValuesStart(), min);
    QCOMPARE(f.GetTableOfValuesInc(), step);
    QCOMPARE(f.GetTableOfValuesCount(), rows);

    // Without a plane there is no axis to read.
    f.plane = nullptr;
    QCOMPARE(f.GetTableOfValuesStart(), QStringLiteral("0"));
    QCOMPARE(f.GetTableOfValuesInc(), QStringLiteral("0"));
    QCOMPARE(f.GetTableOfValuesCount(), 13);
}

void TestCurvePoints::tableDefaultsOfPointPlots()
{
    RyFunction5 f = m_make->make(QStringLiteral("X^2"));
    f.options.PlotAsPoints = true;
    // The step is returned as this text, with the constant left in it; it is not evaluated to a
    // number.
    f.options.PointDelta = QStringLiteral("a/2");
    // No point list yet.
    QCOMPARE(f.GetTableOfValuesStart(), QStringLiteral("0"));
    QCOMPARE(f.GetTableOfValuesInc(), QStringLiteral("a/2"));
    QCOMPARE(f.GetTableOfValuesCount(), 13);

    // Samples at x = i + 0.5, drawn from index 3 to index 9.
    f.pointLists = { samples(12, 3, 9), samples(4, 0, 3) };
    // Cleared so that the getter itself has to choose the first list. The second list would have
    // given a start of 0.5 and four rows.
    f.currentPoints = nullptr;
    QCOMPARE(f.GetTableOfValuesStart(), ryDecimalComma() ? QStringLiteral("3,5") : QStringLiteral("3.5"));
    QCOMPARE(f.currentPoints, &f.pointLists[0]);
    // Drawn samples are counted, not the whole list: indices 3 to 9 make 7 of the 12.
    QCOMPARE(f.GetTableOfValuesCount(), 7);

    // x = f(y) starts at the y of the first drawn sample.
    f.components.SetType(FT_INVERSE, true);
    // Sample 3 is (3.5, 9), so the start changes from its x to its y when the kind changes, with
    // the lists left as they were.
    QCOMPARE(f.GetTableOfValuesStart(), QStringLiteral("9"));
    // A parametric curve starts at the domain's start, exactly.
    f.components.SetType(FT_PARAMETRIC, true);
    f.domain.low = -M_PI;
    f.domain.lowText = ryLocalised(QStringLiteral("-3.141593"));
    QCOMPARE(f.GetTableOfValuesStart(), QStringLiteral("-pi"));
    f.components.SetType(FT_RELATION, true);
    QCOMPARE(f.GetTableOfValuesStart(), QStringLiteral("0"));
    // The start falls back to 0 for a relation, but the rows are still counted from the drawn
    // samples.
    QCOMPARE(f.GetTableOfValuesCount(), 7);

    // Nothing drawn: a table without rows.
    f.components.SetType(FT_CARTESIAN, true);
    f.pointLists = { samples(5, 9, 9) };
    QCOMPARE(f.GetTableOfValuesStart(), QStringLiteral("0"));
    // A list with nothing inside gives 0 rows, whereas having no list at all gave 13 above.
    QCOMPARE(f.GetTableOfValuesCount(), 0);
}

void TestCurvePoints::gety_data()
{
    // clang-format off
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    const double none = RyFunction5::NoYFound;
    QTest::newRow("y=x^2") << "X^2" << int(FT_CARTESIAN) << 3.0 << 9.0;
    // An undefined value is returned as it is and is not replaced by NoYFound, so callers have two
    // different results to test for.
    QTest::newRow("y=sqrt(x) undefined comes through") << "SQRT(X)" << int(FT_CARTESIAN) << -1.0 << UndefinedNumber;
    QTest::newRow("x=2y+1 at x=5") << "2*X+1" << int(FT_INVERSE) << 5.0 << 2.0;
    // y^2 + y = 2 holds for y = 1 and y = -2; the expected answer is the positive root.
    QTest::newRow("x=y^2+y at x=2") << "X^2+X" << int(FT_INVERSE) << 2.0 << 1.0;
    // This would need y^2 = -1, so there is no y to report.
    QTest::newRow("x=y^2+1 never reaches 0") << "X^2+1" << int(FT_INVERSE) << 0.0 << none;
    QTest::newRow("polar") << "X" << int(FT_POLAR) << 1.0 << none;
    QTest::newRow("relation") << "X" << int(FT_RELATION) << 1.0 << none;
    // clang-format on
}

void TestCurvePoints::gety()
{
    QFETCH(QString, function);
    QFETCH(int, kind);
    QFETCH(double, x);
    QFETCH(double, expected);
    RyFunction5 f = m_make->make(function, RyFunctionType(kind));
    const double y = f.Gety(x);
    // The special results pass through the same subtraction as ordinary ones. That requires them
    // to be finite, since infinity minus infinity is NaN and would fail the comparison.
    QVERIFY2(std::abs(y - expected) < 1e-6, qPrintable(QString::number(y, 'g', 17)));
    f.isValid = false;
    QCOMPARE(f.Gety(x), RyFunction5::NoYFound);
}

void TestCurvePoints::enteredString()
{
    RyFunction5 f = m_make->make(QStringLiteral("A*X"));
    f.options.Entered = QStringLiteral("y=2*a");
    RyConstantSet constants;
    constants.constant(0)->setValue(3);
    // The text comes from options.Entered, not from the array A*X. Constant 0 is the letter a, and
    // its value 3 replaces that letter; without a constant set the text stays as entered.
    QCOMPARE(f.GetEnteredString(&constants), QStringLiteral("y=2*3"));
    QCOMPARE(f.GetEnteredString(nullptr), QStringLiteral("y=2*a"));
}

void TestCurvePoints::containsConstant_data()
{
    // clang-format off
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("pointStep");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("expected");
    // The function itself has no constant, so the answer must come from the text of the point
    // step.
    QTest::newRow("y=x, step a/2") << "X" << "a/2" << int(OP_A) << true;
    QTest::newRow("y=x, step 0.5") << "X" << "0.5" << int(OP_A) << false;
    QTest::newRow("y=ax") << "A*X" << "0.5" << int(OP_A) << true;
    QTest::newRow("y=ax asked for b") << "A*X" << "0.5" << int(OP_B) << false;
    QTest::newRow("y=kx") << "K*X" << "1" << int(OP_K) << true;
    QTest::newRow("the step's letters are case-sensitive") << "X" << "A/2" << int(OP_A) << false;
    // The code OP_X asks for any constant at all, not for the variable x.
    QTest::newRow("any constant: in the text") << "M*X" << "1" << int(OP_X) << true;
    QTest::newRow("any constant: in the step") << "X" << "d" << int(OP_X) << true;
    // The letters of pi do not count as constants.
    QTest::newRow("any constant: none") << "X" << "pi/4" << int(OP_X) << false;
    // clang-format on
}

void TestCurvePoints::containsConstant()
{
    QFETCH(QString, function);
    QFETCH(QString, pointStep);
    QFETCH(int, code);
    QFETCH(bool, expected);
    // String2RawExec() is called on this very object to set its flags, so the function is not
    // taken from the fixture. Its return value is dropped because the flags are what the query
    // needs.
    RyFunction5 f; // the use flags are set while the text is tokenized
    RyExecArray array;
    (void)f.String2RawExec(RyExecuteText::written(function), array);
    f.options.PointDelta = pointStep;
    QCOMPARE(f.ContainsConstant(code), expected);
}

void TestCurvePoints::findConstants()
{
    // The arrays hold nothing but X, so constants and trigonometry have to be found through the
    // components added next.
    RyFunction5 f = m_make->make({ QStringLiteral("X"), QStringLiteral("X") }, FT_PARAMETRIC);
    f.components.AddComponent(QStringLiteral("A*X"), QStringLiteral("x=at"), FC_FIRST);
    f.components.AddComponent(QStringLiteral("SIN(M*X)"), QStringLiteral("y=sin(mt)"), FC_SECOND);
    // K appears in neither component. The scan adds flags and does not reset those already set, so
    // a caller wanting a fresh answer must clear them first.
    f.usesK = true; // nothing is cleared
    f._findconstants();
    QVERIFY(f.usesA && f.usesM && f.usesK && f.usesConstant && f.usesTrig);
    QVERIFY(!f.usesB && !f.usesC && !f.usesD);
    // The scan must not leave extra arrays behind from reading the two components.
    QCOMPARE(f.execArrays.size(), 2);
}

void TestCurvePoints::containsVariable_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("x of y=f(x)") << int(FT_CARTESIAN) << int(OP_X) << true;
    QTest::newRow("x of a surface") << int(FT_SURFACE) << int(OP_X) << true;
    QTest::newRow("x of x=f(y)") << int(FT_INVERSE) << int(OP_X) << false;
    QTest::newRow("x of a slope field") << int(FT_SLOPEFIELD) << int(OP_X) << false;
    QTest::newRow("y of x=f(y)") << int(FT_INVERSE) << int(OP_Y) << true;
    QTest::newRow("y of y=f(x)") << int(FT_CARTESIAN) << int(OP_Y) << false;
    // z and φ are results or second directions rather than the tested parameter, so the answer is
    // false even for the surfaces.
    QTest::newRow("z never") << int(FT_SURFACE) << int(OP_Z) << false;
    QTest::newRow("φ never") << int(FT_POLARSURFACE) << int(OP_PHI) << false;
    QTest::newRow("r of θ=f(r)") << int(FT_INVERSEPOLAR) << int(OP_R) << true;
    QTest::newRow("r of r=f(θ)") << int(FT_POLAR) << int(OP_R) << false;
    QTest::newRow("t of a parametric curve") << int(FT_PARAMETRIC) << int(OP_T) << true;
    QTest::newRow("t of a 3D curve") << int(FT_PARAMETRIC3D) << int(OP_T) << true;
    QTest::newRow("θ of r=f(θ)") << int(FT_POLAR) << int(OP_THETA) << true;
    QTest::newRow("θ of a polar surface") << int(FT_POLARSURFACE) << int(OP_THETA) << true;
    // For a code that is no variable the kind alone decides: true for y=f(x), parametric curves
    // and surfaces, false for slope fields and points.
    QTest::newRow("other code: y=f(x)") << int(FT_CARTESIAN) << int(OP_A) << true;
    QTest::newRow("other code: parametric") << int(FT_PARAMETRIC) << int(OP_A) << true;
    QTest::newRow("other code: surface") << int(FT_SURFACE) << int(OP_A) << true;
    QTest::newRow("other code: slope field") << int(FT_SLOPEFIELD) << int(OP_A) << false;
    QTest::newRow("other code: points") << int(FT_POINTS) << int(OP_A) << false;
    // clang-format on
}

void TestCurvePoints::containsVariable()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(bool, expected);
    const RyFunction5 f = m_make->make(QStringLiteral("X"), RyFunctionType(kind));
    QCOMPARE(int(f.components.GetType()), kind);
    QCOMPARE(f.ContainsVariable(true, code), expected);
    // The first argument makes no difference to the answer in any of these rows.
    QCOMPARE(f.ContainsVariable(false, code), expected);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCurvePoints)
#include "tst_curvepoints.moc"
