// Curve proximity on a laid-out plane: the pointer near a curve, its
// derivative curves, a parametric curve, a relation, a complex number, and
// near points of interest.

#include "RyTestSupport.h"
#include "function/HandCompiledFunctions.h"

#include "canvas/RyCurveProximity.h"

#include "core/RyConstantSet.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

// Each test builds a function on one 600 by 600 pixel plane, lets it generate its samples, turns a
// plane point into pixels with plane.S, and passes that pointer to curveNear or
// pointsOfInterestNear. The two calls report through reference arguments, so several tests preset
// these to impossible values to tell written results from untouched ones.
class TestCurveProximity : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void pointerAboveACurve_data();
    void pointerAboveACurve();
    void snappedToTheGrid();
    void nearerBranch();
    void firstDerivative();
    void parametricEveryFifthSample();
    void implicitRelation();
    void complexSegment_data();
    void complexSegment();
    void otherKindsAreNeverClose();
    void pointsOfInterest_data();
    void pointsOfInterest();
    void foundListIsCapped();

private:
    RyFunction5 _make(const QStringList& texts, RyFunctionType kind = FT_CARTESIAN);

    std::unique_ptr<HandCompiledFunctions> m_make;
    std::unique_ptr<RyConstantSet> m_constants;
    QImage m_image { 600, 600, QImage::Format_ARGB32_Premultiplied };
};

// Qt Test calls this before each test function and again before each data row, so changes to the
// plane or the constants never reach the next row.
void TestCurveProximity::init()
{
    m_make.reset(new HandCompiledFunctions);
    m_constants.reset(new RyConstantSet);
    QPainter painter(&m_image);
    m_make->layOut(&painter, QRect(0, 0, 600, 600));
}

// Builds a function and samples it. The constant set must be assigned before the regeneration, and
// it is a raw pointer into m_constants, so the returned function may not be used after the next
// init().
RyFunction5 TestCurveProximity::_make(const QStringList& texts, RyFunctionType kind)
{
    RyFunction5 f = m_make->make(texts, kind);
    f.options.constantSet = m_constants.get();
    f.String2Domain(QString());
    f.RegenerateAllBUTExec(false, false);
    return f;
}

void TestCurveProximity::pointerAboveACurve_data()
{
    QTest::addColumn<double>("pixels");
    QTest::addColumn<bool>("close");
    // The limit applies to the squared distance in pixels: 3 gives 9 and is accepted, 4 gives 16
    // and is refused.
    QTest::newRow("on the curve") << 0.0 << true;
    QTest::newRow("3 pixels above: 9 < 10") << 3.0 << true;
    QTest::newRow("4 pixels above: 16") << 4.0 << false;
}

void TestCurveProximity::pointerAboveACurve()
{
    QFETCH(double, pixels);
    RyFunction5 f = _make(QStringList { QStringLiteral("X^2/4") });
    const QPointF on = m_make->plane.S(RyPoint(2, 1)).toQPointF();
    RyPoint point;
    QPointF screen;
    // No list has index -2, so a later 0 proves that curveNear wrote it.
    int list = -2;
    double parameter = 0;
    // Screen y grows downward, so subtracting pixels moves the pointer above the curve.
    QTEST(curveNear(f, on - QPointF(0, pixels), point, screen, list, parameter), "close");
    // Checked for the refused 4-pixel row as well: the parameter has to be reported even when the
    // result is false.
    QCOMPARE(parameter, 2.0);
    if (pixels < 4) {
        QCOMPARE(point, RyPoint(2, 1));
        QCOMPARE(screen, on);
        QCOMPARE(list, 0);
    }
}

void TestCurveProximity::snappedToTheGrid()
{
    RyFunction5 f = _make(QStringList { QStringLiteral("SIN(X)") });
    const double tenth = m_make->plane.xAxis->minorStep / 10;
    QVERIFY(tenth > 0);
    // The uneven step spreads 16 pointers over the curve, at -9.3, -8.063, -6.826 and so on up to
    // 9.255, instead of placing them on the grid that the result must snap to.
    for (double x = -9.3; x < 9.5; x += 1.237) {
        const QPointF pointer = m_make->plane.S(RyPoint(x, std::sin(x))).toQPointF();
        RyPoint point;
        QPointF screen;
        int list;
        double parameter;
        QVERIFY(curveNear(f, pointer, point, screen, list, parameter));
        const double steps = point.x / tenth;
        QVERIFY2(std::abs(steps - std::round(steps)) < 1e-6, qPrintable(QString::number(point.x, 'g', 12)));
        // The value has to be computed at the snapped x. Keeping the pointer's own y would leave
        // the point slightly off the curve.
        QCOMPARE(point.y, std::sin(point.x));
        QCOMPARE(f.activeExecIndex, 0);
    }
}

void TestCurveProximity::nearerBranch()
{
    RyFunction5 f = _make(QStringList { QStringLiteral("SQRT(X)"), QStringLiteral("-SQRT(X)") });
    QCOMPARE(f.pointLists.size(), 2);
    for (const int sign : { 1, -1 }) {
        // One pixel below the branch is within reach, while the other branch is 4 plane units away
        // at x = 4, so only the choice of branch is tested.
        const QPointF pointer = m_make->plane.S(RyPoint(4, sign * 2)).toQPointF() + QPointF(0, 1);
        RyPoint point;
        QPointF screen;
        int list;
        double parameter;
        QVERIFY(curveNear(f, pointer, point, screen, list, parameter));
        QCOMPARE(point, RyPoint(4, sign * 2.0));
        // The reported list is an index into pointLists, which the expression knows as its
        // pointListIndex; here both run in the order of the texts.
        QCOMPARE(list, f.execArrays.at(sign > 0 ? 0 : 1).pointListIndex);
        QCOMPARE(list, sign > 0 ? 0 : 1);
    }
}

void TestCurveProximity::firstDerivative()
{
    // Built without _make because ShowDerivative has to be set before the points are generated.
    RyFunction5 f = m_make->make(QStringList { QStringLiteral("X^2/4") }, FT_CARTESIAN);
    f.options.constantSet = m_constants.get();
    f.options.ShowDerivative = true;
    f.RegenerateAllBUTExec(false, false);
    // y' = x/2 at x = -6 is -3, far from the curve's 9.
    const QPointF pointer = m_make->plane.S(RyPoint(-6, -3)).toQPointF();
    RyPoint point;
    QPointF screen;
    int list;
    double parameter;
    QVERIFY(curveNear(f, pointer, point, screen, list, parameter));
    QVERIFY(f.hitFirstDerivative);
    QVERIFY(!f.hitSecondDerivative);
    QVERIFY(std::abs(point.x + 6) < 0.1 && std::abs(point.y + 3) < 0.1);
    QCOMPARE(list, 0);

    // Without the derivative shown, nothing is there.
    f.options.ShowDerivative = false;
    // The option changes with no regeneration in between, so curveNear itself must respect it. The
    // flag left by the previous hit must also be cleared by this miss.
    QVERIFY(!curveNear(f, pointer, point, screen, list, parameter));
    QVERIFY(!f.hitFirstDerivative);
}

void TestCurveProximity::parametricEveryFifthSample()
{
    RyFunction5 f = _make(QStringList { QStringLiteral("X-10"), QStringLiteral("0") }, FT_PARAMETRIC);
    // 1000 samples along the x axis, from x = -10 by 0.02.
    QVector<RyDisplayEntry>& entries = f.pointLists[0].entries;
    // Replaces the generated samples with known ones. Each parameter equals its index, so the
    // reported parameter names the sample that was chosen.
    entries.resize(1000);
    for (int i = 0; i < 1000; ++i) {
        entries[i].point = RyPoint(-10 + i * 0.02, 0);
        entries[i].parameter = i;
    }
    RyPoint point;
    QPointF screen;
    int list;
    double parameter;
    // At sample 500 (examined) and sample 502 (not: the nearest examined is
    // 500 or 505).
    QVERIFY(curveNear(f, m_make->plane.S(entries.at(500).point).toQPointF(), point, screen, list, parameter));
    QCOMPARE(parameter, 500.0);
    QCOMPARE(list, 0);
    // Sample 502 lies at x = 0.04, between the examined samples at 0 and 0.1. The result must be
    // one of the stored samples, not a point interpolated under the pointer.
    QVERIFY(curveNear(f, m_make->plane.S(entries.at(502).point).toQPointF(), point, screen, list, parameter));
    QVERIFY(int(parameter) % 5 == 0);
    QCOMPARE(point, entries.at(int(parameter)).point);
    QVERIFY(!curveNear(f, m_make->plane.S(RyPoint(0, 1)).toQPointF(), point, screen, list, parameter));
}

void TestCurveProximity::implicitRelation()
{
    RyFunction5 f = m_make->make(QStringList { QStringLiteral("X^2+Y^2-25") }, FT_RELATION);
    f.options.constantSet = m_constants.get();
    // Both sides of the equation are supplied by hand, and before the regeneration, which needs
    // them to trace the curve.
    f.leftSideExec = compiledExpression(QStringLiteral("X^2+Y^2"));
    f.rightSideExec = compiledExpression(QStringLiteral("25"));
    f.RegenerateAllBUTExec(false, false);
    RyPoint point;
    QPointF screen;
    int list = -2;
    double parameter;
    QVERIFY(curveNear(f, m_make->plane.S(RyPoint(3, 4)).toQPointF(), point, screen, list, parameter));
    // The traced points only approximate the circle of radius 5, hence the tolerance. The centre,
    // 5 units from the curve, must miss.
    QVERIFY(std::abs(std::hypot(point.x, point.y) - 5) < 0.01);
    QCOMPARE(list, 0);
    QVERIFY(!curveNear(f, m_make->plane.S(RyPoint(0, 0)).toQPointF(), point, screen, list, parameter));
}

void TestCurveProximity::complexSegment_data()
{
    QTest::addColumn<RyPoint>("pointer");
    QTest::addColumn<bool>("close");
    // The segment runs from the origin to (3, 4). The pointer (1.6, 1.9) is 0.14 units off its
    // line, while the last two rows lie exactly on that line but half a unit past either end, so a
    // distance to the endless line would wrongly accept them.
    QTest::newRow("on the segment") << RyPoint(1.5, 2) << true;
    QTest::newRow("beside the middle") << RyPoint(1.6, 1.9) << true;
    QTest::newRow("beyond the point") << RyPoint(3.3, 4.4) << false;
    QTest::newRow("behind the origin") << RyPoint(-0.3, -0.4) << false;
}

void TestCurveProximity::complexSegment()
{
    QFETCH(RyPoint, pointer);
    RyFunction5 f = m_make->make(
        QStringList { QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4") }, FT_COMPLEX);
    f.options.constantSet = m_constants.get();
    // The rows still expect the segment toward (3, 4) with these two expressions marked invalid.
    f.execArrays[1].valid = f.execArrays[2].valid = false;
    f.RegenerateAllBUTExec(false, false);
    const QPointF at = m_make->plane.S(pointer).toQPointF();
    RyPoint point(7, 7);
    QPointF screen;
    int list = -2;
    double parameter;
    QTEST(curveNear(f, at, point, screen, list, parameter), "close");
    QFETCH(bool, close);
    if (close) {
        QCOMPARE(screen, at); // the pointer itself
        QCOMPARE(list, 0);
        QCOMPARE(point, RyPoint(7, 7)); // not written
    }
}

void TestCurveProximity::otherKindsAreNeverClose()
{
    // The pointer at the origin would lie on y = x, so only the kind of the function can make this
    // a miss.
    RyFunction5 f = _make(QStringList { QStringLiteral("X") }, FT_SLOPEFIELD);
    RyPoint point;
    QPointF screen;
    int list;
    double parameter;
    QVERIFY(!curveNear(f, m_make->plane.S(RyPoint(0, 0)).toQPointF(), point, screen, list, parameter));
    RyFunction5 none(&m_make->plane);
    QVERIFY(!curveNear(none, QPointF(300, 300), point, screen, list, parameter));
}

void TestCurveProximity::pointsOfInterest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("offset"); // of the pointer from the point's screen point
    QTest::addColumn<bool>("found");
    // Only the distance across an asymptote counts: the 150 pixels along this one, and the 200
    // along the horizontal one, make no difference.
    QTest::newRow("vertical asymptote, 2 pixels beside")
        << int(POI_VERTICAL_ASYMPTOTE) << QPointF(2, 150) << true;
    QTest::newRow("vertical asymptote, 4 pixels beside")
        << int(POI_VERTICAL_ASYMPTOTE) << QPointF(4, 0) << false;
    QTest::newRow("horizontal asymptote, 3 pixels above")
        << int(POI_HORIZONTAL_ASYMPTOTE) << QPointF(200, -3) << true;
    QTest::newRow("a point, 3 pixels away") << int(POI_LOCAL_MINIMUM) << QPointF(3, 0) << true;
    // The squared distance is 4 + 9 = 13, too far although each offset alone would pass. Slope
    // points reach further: 9 pixels hit and 11 miss.
    QTest::newRow("a point, 2 and 3 pixels away") << int(POI_LOCAL_MINIMUM) << QPointF(2, 3) << false;
    QTest::newRow("none found is never near") << int(POI_NOT_FOUND) << QPointF(0, 0) << false;
    QTest::newRow("slope point, 9 pixels away") << int(POI_SLOPE_FIELD) << QPointF(9, 0) << true;
    QTest::newRow("slope point, 11 pixels away") << int(POI_SLOPE_FIELD) << QPointF(11, 0) << false;
}

void TestCurveProximity::pointsOfInterest()
{
    QFETCH(int, kind);
    QFETCH(QPointF, offset);
    RyFunction5 f = m_make->make(QStringLiteral("X"));
    f.options.slopeRatio = 1;
    RyPointOfInterest poi = poiAt(2, 3, kind);
    // The point is appended by hand, with no regeneration, so its screen position is set here.
    poi.screenPoint = m_make->plane.S(poi.point).toQPointF();
    f.pointsOfInterest.append(poi);
    QVector<RyPointOfInterest> hits;
    // The last argument is the function's number, which must come back as fn in the hit.
    pointsOfInterestNear(f, poi.screenPoint + offset, hits, 4);
    QFETCH(bool, found);
    QCOMPARE(hits.size(), found ? 1 : 0);
    if (found) {
        QCOMPARE(hits.at(0).fn, qint16(4));
        QCOMPARE(hits.at(0).type, qint32(kind));
    }
}

void TestCurveProximity::foundListIsCapped()
{
    RyFunction5 f = m_make->make(QStringLiteral("X"));
    RyPointOfInterest poi = poiAt(0, 0, POI_POINT);
    poi.screenPoint = QPointF(100, 100);
    // All 300 points lie exactly under the pointer, so only the cap can hold the result at 200;
    // equal points are not merged.
    f.pointsOfInterest.fill(poi, 300);
    QVector<RyPointOfInterest> found;
    pointsOfInterestNear(f, QPointF(100, 100), found, 0);
    QCOMPARE(found.size(), 200);
    // An oblique asymptote y = x + 1 under the pointer, away from its point.
    RyFunction5 g = m_make->make(QStringLiteral("X"));
    RyPointOfInterest line = poiAt(0, 1, POI_OBLIQUE_ASYMPTOTE);
    // For an oblique asymptote the parameter is the slope: through (0, 1) with slope 1 the line
    // reaches (5, 6).
    line.parameter = 1;
    g.pointsOfInterest.append(line);
    found.clear();
    pointsOfInterestNear(g, m_make->plane.S(RyPoint(5, 6)).toQPointF() + QPointF(1, 1), found, 1);
    QCOMPARE(found.size(), 1);
    found.clear();
    // (5, 7) is one unit above the line, which is at 6 there, and so out of reach.
    pointsOfInterestNear(g, m_make->plane.S(RyPoint(5, 7)).toQPointF(), found, 1);
    QVERIFY(found.isEmpty());
}

QTEST_MAIN(TestCurveProximity)
#include "tst_curveproximity.moc"
