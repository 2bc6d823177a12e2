#include "HandCompiledFunctions.h"
#include "RyTestSupport.h"

#include "function/RyNumericAnalysis.h"
#include "function/RyQuadratic.h"
#include "plot/RyPlaneCurve.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

Q_DECLARE_METATYPE(RyQuadratic)

namespace
{

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Kinds of points of interest.
const int XIntercept = POI_X_INTERCEPT;
const int Horizontal = POI_HORIZONTAL;
const int HorizontalInflection = POI_HORIZONTAL_INFLECTION;
const int NotFound = POI_NOT_FOUND;
const int Maximum = POI_LOCAL_MAXIMUM;
const int Minimum = POI_LOCAL_MINIMUM;
const int Inflection = POI_INFLECTION;

} // namespace

class TestNumericAnalysis : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void slopeAndSecondDifference();
    void parametricSlopeAtEveryPlace_data();
    void parametricSlopeAtEveryPlace();

    void refineX_data();
    void refineX();
    void refineXMovedTooFar();
    void refineSlope_data();
    void refineSlope();
    void refineSlopeOfFlatTurns_data();
    void refineSlopeOfFlatTurns();
    void refineSecondDeriv_data();
    void refineSecondDeriv();
    void refineSecondDerivsTogether_data();
    void refineSecondDerivsTogether();
    void nonFiniteIsNeverFound();
    void overflowIsUndefined_data();
    void overflowIsUndefined();
    void refinementsIgnoreMissingPoints();

    void refineIntersection_data();
    void refineIntersection();
    void refineIntersectionReadsTheActiveArray();
    void refineIntersectionInThePlane_data();
    void refineIntersectionInThePlane();

    void quadratic_data();
    void quadratic();

private:
    std::unique_ptr<HandCompiledFunctions> m_make;
};

void TestNumericAnalysis::init()
{
    m_make = std::make_unique<HandCompiledFunctions>();
}

void TestNumericAnalysis::slopeAndSecondDifference()
{
    RyFunction5 square = m_make->make(QStringLiteral("X^2"));
    QVERIFY(std::abs(RyNumericAnalysis(square).SlopeAt(3) - 6) < 1e-10);
    QVERIFY(std::abs(RyNumericAnalysis(square).SecondDerivAt(3) - 2) < 1e-3);
    // The second difference uses the function's own steps, centred on x.
    RyFunction5 cube = m_make->make(QStringLiteral("X^3"));
    cube.diffStep = 0.5;
    cube.diffStep2 = 1;
    cube.diffStepSquared = 0.25;
    // (3.375 - 2 * 1 + 0.125) / 0.25
    QCOMPARE(RyNumericAnalysis(cube).SecondDerivAt(1), 6.0);
    // No slope where the tangent would be vertical: at the end of the root's
    // domain, and where the cube root climbs through 0, whose tangent is
    // the vertical line there.
    bool vertical = true;
    QCOMPARE(
        RyNumericAnalysis(m_make->make(QStringLiteral("SQRT(X)"))).SlopeAt(0, &vertical), UndefinedNumber);
    QVERIFY(!vertical);
    RyFunction5 cubeRoot = m_make->make(QStringLiteral("X^(1/3)"));
    QCOMPARE(RyNumericAnalysis(cubeRoot).SlopeAt(0, &vertical), UndefinedNumber);
    QVERIFY(vertical);
    QVERIFY(std::abs(RyNumericAnalysis(cubeRoot).SlopeAt(8, &vertical) - 1.0 / 12) < 1e-11);
    QVERIFY(!vertical);
}

void TestNumericAnalysis::parametricSlopeAtEveryPlace_data()
{
    QTest::addColumn<double>("t");
    for (const double t : { 1.0, 1e3, 3.0 * (1 << 20), 1e9, 1e12 })
        QTest::addRow("t = %g", t) << t;
}

// The slope of x(t) = 2t + 1 on a parametric curve whose parameter runs one
// turn about t, read over a step that is another number at every place
// (t − 10⁻¹⁰ is t itself from 2²⁰ on), to the rounding of that step (64
// roundings of t at least).
void TestNumericAnalysis::parametricSlopeAtEveryPlace()
{
    QFETCH(double, t);
    RyFunction5 curve = m_make->make(QStringList { "2*X+1", "X" }, FT_PARAMETRIC);
    curve.domain.low = t - M_PI;
    curve.domain.high = t + M_PI;
    const RyNumericAnalysis analysis(curve);
    QVERIFY(t - analysis.SlopeStepAt(t) != t);
    const double slope = analysis.SlopeFrom(t, curve.Fox(t, 0).y);
    QVERIFY2(std::abs(slope - 2) <= 0.01, qPrintable(QString::number(slope, 'g', 17)));
}

void TestNumericAnalysis::refineX_data()
{
    // clang-format off
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("expectedX");
    QTest::addColumn<int>("expectedKind");
    QTest::newRow("root of x^2-4 from the right") << "X^2-4" << 2.01 << 2.0 << XIntercept;
    QTest::newRow("root of x^2-4 from the left") << "X^2-4" << 1.99 << 2.0 << XIntercept;
    QTest::newRow("falling line") << "1-X/2" << 2.05 << 2.0 << XIntercept;
    // The probe lands where the square root is undefined: the edge of the
    // defined part is found instead, where the root is.
    QTest::newRow("edge of sqrt(x) from inside") << "SQRT(X)" << 0.001 << 0.0 << XIntercept;
    // The sampled point lies outside the defined part: walk from the probe.
    QTest::newRow("edge of sqrt(-x) from outside") << "SQRT(-X)" << 0.05 << 0.0 << XIntercept;
    QTest::newRow("undefined on both sides") << "SQRT(X)" << -0.05 << -0.15 << NotFound;
    QTest::newRow("no root near") << "X^2+1" << 0.0 << NaN << NotFound;
    // clang-format on
}

void TestNumericAnalysis::refineX()
{
    QFETCH(QString, function);
    QFETCH(double, start);
    QFETCH(double, expectedX);
    QFETCH(int, expectedKind);
    RyFunction5 f = m_make->make(function);
    // Sampled 0.04 apart, as on a page 20 wide: a start without a value
    // looks for the edge of the defined part from 0.1 lower.
    f.sampleStep = 0.04;
    f.pointsOfInterest = { poiAt(-7, -7, Horizontal), poiAt(start, f.Fox(start, 0).y, XIntercept) };
    f.RefineX(1, 0);
    const RyPointOfInterest& poi = f.pointsOfInterest.at(1);
    QCOMPARE(poi.type, expectedKind);
    if (!std::isnan(expectedX))
        QVERIFY2(std::abs(poi.point.x - expectedX) < 1e-8, qPrintable(QString::number(poi.point.x, 'g', 17)));
    if (expectedKind != NotFound)
        QVERIFY(std::abs(poi.point.y) < 1e-8);
    QCOMPARE(f.pointsOfInterest.at(0), poiAt(-7, -7, Horizontal));
}

void TestNumericAnalysis::refineXMovedTooFar()
{
    // The drawn range is 20 wide, so a root may lie 0.1 from the sample.
    RyFunction5 f = m_make->make(QStringLiteral("X^2-4"));
    f.pointsOfInterest
        = { poiAt(1.85, f.Fox(1.85, 0).y, XIntercept), poiAt(2.15, f.Fox(2.15, 0).y, XIntercept) };
    f.RefineX(0, 0);
    f.RefineX(1, 0);
    QCOMPARE(f.pointsOfInterest.at(0).type, NotFound);
    QCOMPARE(f.pointsOfInterest.at(1).type, NotFound);
    // The point is left where the search ended.
    QVERIFY(std::abs(f.pointsOfInterest.at(0).point.x - 2) < 1e-8);

    HandCompiledFunctions::setAxis(
        m_make->plane.xAxis, QStringLiteral("-100"), QStringLiteral("100"), QStringLiteral("20"));
    f.pointsOfInterest = { poiAt(1.85, f.Fox(1.85, 0).y, XIntercept) };
    f.RefineX(0, 0);
    QCOMPARE(f.pointsOfInterest.at(0).type, XIntercept);
}

void TestNumericAnalysis::refineSlope_data()
{
    // clang-format off
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("expectedX");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("expectedKind");
    // The sampler reports a turning point at the first sample past it; the
    // probe looks back for the change of sign of the slope.
    QTest::newRow("maximum of sin") << "SIN(X)" << 1.6 << M_PI / 2 << 1e-3 << Maximum;
    QTest::newRow("minimum of sin") << "SIN(X)" << 4.75 << 3 * M_PI / 2 << 1e-3 << Minimum;
    QTest::newRow("minimum of a parabola") << "(X-1)^2" << 1.2 << 1.0 << 1e-3 << Minimum;
    QTest::newRow("maximum of a parabola") << "4-X^2" << 0.3 << 0.0 << 1e-3 << Maximum;
    // The slope of x^3 does not change sign: a flat inflection, where the
    // second difference vanishes.
    QTest::newRow("x^3 at 0") << "X^3" << 0.0 << 0.0 << 1e-9 << HorizontalInflection;
    QTest::newRow("x^3 near 0") << "X^3" << 0.02 << 0.0 << 1e-9 << HorizontalInflection;
    // 4 - e^(-(x-2)^2) is 4 within a few of its last bits here: the slope
    // keeps its sign and the second difference is rounding alone, so there
    // is no inflection, flat or not.
    QTest::newRow("flat to the last bits: none") << "4-EXP(-(X-2)^2)" << -2.7385 << std::nan("") << 0.0
                                                 << NotFound;
    // clang-format on
}

void TestNumericAnalysis::refineSlope()
{
    QFETCH(QString, function);
    QFETCH(double, start);
    QFETCH(double, expectedX);
    QFETCH(double, tolerance);
    QFETCH(int, expectedKind);
    RyFunction5 f = m_make->make(function);
    f.pointsOfInterest = { poiAt(start, f.Fox(start, 0).y, Horizontal) };
    f.RefineSlope(0, 0);
    const RyPointOfInterest& poi = f.pointsOfInterest.at(0);
    QCOMPARE(poi.type, expectedKind);
    if (std::isnan(expectedX))
        return;
    QVERIFY2(
        std::abs(poi.point.x - expectedX) < tolerance, qPrintable(QString::number(poi.point.x, 'g', 17)));
    QCOMPARE(poi.point.y, f.Fox(poi.point.x, 0).y);
}

void TestNumericAnalysis::refineSlopeOfFlatTurns_data()
{
    QTest::addColumn<QString>("function");
    // The samples, 0.01 apart, between which the sampled slope changed
    // sign: the one before and the one the candidate was found at.
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("expectedX");
    QTest::addColumn<int>("expectedKind");
    // Tops and bottoms whose values lie within rounding of their own over
    // several samples, where every slope about them is rounding: each at
    // the middle of its flat stretch.
    QTest::newRow("1/(x^10 - 1): top at 0") << "1/(X^10-1)" << 0.02 << 0.03 << 0.0 << Maximum;
    QTest::newRow("1/(x^10 - 1): top at 0, from the left")
        << "1/(X^10-1)" << -0.03 << -0.02 << 0.0 << Maximum;
    QTest::newRow("x^12 + 1: bottom at 0") << "X^12+1" << 0.04 << 0.05 << 0.0 << Minimum;
    QTest::newRow("(x - 1000)^8 + 1: bottom at 1000")
        << "(X-1000)^8+1" << 1000.01 << 1000.02 << 1000.0 << Minimum;
    // None where the values only underflow to a constant beside an end of
    // the defined part, or run off at a pole.
    QTest::newRow("3/(5 + 10^(1/x)): none beside 0") << "3/(5+10^(1/X))" << 0.003 << 0.004 << NaN << NotFound;
    QTest::newRow("-1/x²: none at its pole") << "-1/X^2" << -0.005 << 0.005 << NaN << NotFound;
}

// A turn the slopes cannot tell, read from the samples it was found
// between.
void TestNumericAnalysis::refineSlopeOfFlatTurns()
{
    QFETCH(QString, function);
    QFETCH(double, from);
    QFETCH(double, start);
    QFETCH(double, expectedX);
    QFETCH(int, expectedKind);
    RyFunction5 f = m_make->make(function);
    f.sampleStep = 0.01;
    RyPointOfInterest poi = poiAt(start, f.Fox(start, 0).y, Horizontal);
    RyNumericAnalysis(f).RefineSlope(poi, 0, from);
    QCOMPARE(poi.type, expectedKind);
    if (std::isnan(expectedX))
        return;
    QVERIFY2(std::abs(poi.point.x - expectedX) <= 1e-12 * std::max(1.0, std::abs(expectedX)),
        qPrintable(QString::number(poi.point.x, 'g', 17)));
    QCOMPARE(poi.point.y, f.Fox(poi.point.x, 0).y);
}

void TestNumericAnalysis::refineSecondDeriv_data()
{
    // clang-format off
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("expectedX");
    QTest::addColumn<int>("expectedKind");
    // The second difference is centred: the inflections lie where it
    // vanishes.
    QTest::newRow("inflection of x^3-x") << "X^3-X" << 0.05 << 0.0 << Inflection;
    QTest::newRow("inflection of sin") << "SIN(X)" << 3.0 << M_PI << Inflection;
    QTest::newRow("flat inflection of x^3") << "X^3" << -0.04 << 0.0 << HorizontalInflection;
    // Only a change of sign makes one: not the bottom of x^4, nor ln x
    // flattening out.
    QTest::newRow("x^4 at its bottom has none") << "X^4" << 0.05 << std::nan("") << NotFound;
    QTest::newRow("ln x has none") << "LN(X)" << 8.0 << std::nan("") << NotFound;
    QTest::newRow("a constant has none") << "3" << 1.0 << 1.0 << NotFound;
    // clang-format on
}

void TestNumericAnalysis::refineSecondDeriv()
{
    QFETCH(QString, function);
    QFETCH(double, start);
    QFETCH(double, expectedX);
    QFETCH(int, expectedKind);
    RyFunction5 f = m_make->make(function);
    f.pointsOfInterest = { poiAt(start, f.Fox(start, 0).y, Inflection) };
    f.RefineSecondDeriv(0, 0);
    const RyPointOfInterest& poi = f.pointsOfInterest.at(0);
    QCOMPARE(poi.type, expectedKind);
    if (!std::isnan(expectedX))
        QVERIFY2(std::abs(poi.point.x - expectedX) < 1e-9, qPrintable(QString::number(poi.point.x, 'g', 17)));
}

void TestNumericAnalysis::refineSecondDerivsTogether_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVector<double>>("starts");
    QTest::newRow("x^3 - x, the probe landing on both sides")
        << "X^3-X" << QVector<double> { 0.05, -0.3, 2, -7, 0, 1e-5 };
    QTest::newRow("sine, many inflections") << "SIN(X)" << QVector<double> { 3, 0.2, -9.5, 6, 1.5707963 };
    QTest::newRow("flat inflection of x^3") << "X^3" << QVector<double> { -0.04, 0.3, 5 };
    QTest::newRow("a constant: no change of the second difference") << "3" << QVector<double> { 1, -2 };
    QTest::newRow("a line and a parabola mixed with undefined starts")
        << "SQRT(X)+X^2" << QVector<double> { -1, 0, 4, NaN, 1e300 };
    QTest::newRow("poles") << "1/(X-3)" << QVector<double> { 2.9, 3.1, -4 };
}

void TestNumericAnalysis::refineSecondDerivsTogether()
{
    // All at once is one at a time, bit for bit, with no more evaluations
    // (ends that meet in one place read what tells their kinds once);
    // records not named and indices out of range are left alone.
    QFETCH(QString, function);
    QFETCH(QVector<double>, starts);
    RyFunction5 together = m_make->make(function);
    QVector<int> named;
    for (const double start : starts) {
        named << together.pointsOfInterest.size();
        together.pointsOfInterest << poiAt(start, together.Fox(start, 0).y, Inflection);
        together.pointsOfInterest << poiAt(start, 1, Inflection);
    }
    named << -1 << together.pointsOfInterest.size();
    RyFunction5 alone = together;
    for (RyFunction5* f : { &together, &alone }) {
        f->diffStep = 1e-5;
        f->diffStep2 = 2e-5;
        f->diffStepSquared = 1e-10;
        f->evaluationCount = 0;
    }
    together.RefineSecondDerivs(named, 0);
    for (const int n : named)
        alone.RefineSecondDeriv(n, 0);
    QVERIFY2(together.evaluationCount <= alone.evaluationCount,
        qPrintable(QStringLiteral("%1 evaluations together, %2 one at a time")
                       .arg(together.evaluationCount)
                       .arg(alone.evaluationCount)));
    QCOMPARE(together.pointsOfInterest.size(), alone.pointsOfInterest.size());
    const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; };
    for (int i = 0; i < alone.pointsOfInterest.size(); ++i) {
        const RyPointOfInterest& a = alone.pointsOfInterest.at(i);
        const RyPointOfInterest& b = together.pointsOfInterest.at(i);
        QVERIFY2(a.type == b.type && sameBits(a.point.x, b.point.x) && sameBits(a.point.y, b.point.y),
            qPrintable(QStringLiteral("record %1: (%2, %3) kind %4 one at a time, (%5, %6) kind %7 together")
                           .arg(i)
                           .arg(a.point.x, 0, 'g', 17)
                           .arg(a.point.y, 0, 'g', 17)
                           .arg(a.type)
                           .arg(b.point.x, 0, 'g', 17)
                           .arg(b.point.y, 0, 'g', 17)
                           .arg(b.type)));
    }
}

void TestNumericAnalysis::nonFiniteIsNeverFound()
{
    // y = 0 has a zero slope: the Newton step divides 0 by 0. f(NaN) is 0,
    // so only the position tells that nothing was found.
    RyFunction5 flat = m_make->make(QStringLiteral("0"));
    flat.pointsOfInterest = { poiAt(1, 0, XIntercept) };
    flat.RefineX(0, 0);
    QCOMPARE(flat.pointsOfInterest.at(0).type, NotFound);

    // A point handed over at NaN: the slope keeps no sign, and the flat
    // inflection it falls back to lies at NaN too.
    RyFunction5 square = m_make->make(QStringLiteral("X^2"));
    square.pointsOfInterest = { poiAt(NaN, NaN, Horizontal), poiAt(NaN, NaN, Inflection) };
    square.RefineSlope(0, 0);
    QCOMPARE(square.pointsOfInterest.at(0).type, NotFound);
    square.RefineSecondDeriv(1, 0);
    QCOMPARE(square.pointsOfInterest.at(1).type, NotFound);

    // e^x - e^x is undefined where e^x overflows even extended precision
    // (e^20000), as is f(NaN).
    RyFunction5 overflow = m_make->make(QStringLiteral("EXP(X)-EXP(X)"));
    QCOMPARE(overflow.Fox(20000, 0).y, UndefinedNumber);
    QCOMPARE(overflow.Fox(NaN, 0).y, UndefinedNumber);
    overflow.pointsOfInterest = { poiAt(20000, NaN, XIntercept) };
    overflow.RefineX(0, 0);
    QCOMPARE(overflow.pointsOfInterest.at(0).type, NotFound);
}

void TestNumericAnalysis::overflowIsUndefined_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::newRow("infinity minus infinity") << "EXP(X)-EXP(X)" << 100000.0;
    QTest::newRow("e to a square") << "E^(X^2)" << 30.0;
    QTest::newRow("a high power") << "X^400" << 10.0;
}

void TestNumericAnalysis::overflowIsUndefined()
{
    // Where the value overflows, the readers of a function see the undefined
    // number, never an infinity or NaN.
    QFETCH(QString, text);
    QFETCH(double, x);
    const RyFunction5 f = m_make->make(text);
    QCOMPARE(f.Gety(x), UndefinedNumber);
    QVERIFY(std::isfinite(RyNumericAnalysis(f).SlopeAt(x)));
    QVERIFY(std::isfinite(RyNumericAnalysis(f).SecondDerivAt(x)));
    QVERIFY(std::isfinite(f.Gety(x / 2)));
}

void TestNumericAnalysis::refinementsIgnoreMissingPoints()
{
    RyFunction5 f = m_make->make(QStringLiteral("X^2-4"));
    f.pointsOfInterest = { poiAt(2.01, 0, XIntercept) };
    f.RefineX(1, 0);
    f.RefineSlope(-1, 0);
    f.RefineSecondDeriv(5, 0);
    QCOMPARE(f.pointsOfInterest, QVector<RyPointOfInterest> { poiAt(2.01, 0, XIntercept) });
}

void TestNumericAnalysis::refineIntersection_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<RyPoint>("start");
    QTest::addColumn<RyPoint>("expected");
    const RyPoint none(SoftUndefinedNumber, SoftUndefinedNumber);
    const int yOfX = FT_CARTESIAN;
    const int xOfY = FT_INVERSE;
    QTest::newRow("y=x, y=2-x") << "X" << yOfX << "2-X" << yOfX << RyPoint(0.9, 0.9) << RyPoint(1, 1);
    QTest::newRow("start exactly on the crossing") << "X" << yOfX << "2-X" << yOfX << RyPoint(1, 1) << none;
    QTest::newRow("parallel lines") << "X" << yOfX << "X+1" << yOfX << RyPoint(0.5, 1) << none;
    QTest::newRow("parabola and line") << "X^2" << yOfX << "X+2" << yOfX << RyPoint(1.8, 3.5) << RyPoint(2, 4);
    QTest::newRow("undefined start") << "X" << yOfX << "2-X" << yOfX << RyPoint(NaN, NaN) << none;
    // Both written in y: the search runs along y, the result is (x, y).
    QTest::newRow("x=y, x=2y-1") << "X" << xOfY << "2*X-1" << xOfY << RyPoint(0.8, 0.9) << RyPoint(1, 1);
    // One of each: y = 2 - x meets x = y^2 at (1, 1) and at (4, -2).
    QTest::newRow("y=2-x, x=y^2") << "2-X" << yOfX << "X^2" << xOfY << RyPoint(0.9, 1.1) << RyPoint(1, 1);
    QTest::newRow("x=y^2, y=2-x") << "X^2" << xOfY << "2-X" << yOfX << RyPoint(0.9, 1.1) << RyPoint(1, 1);
    QTest::newRow("y=2-x, x=y^2, other crossing") << "2-X" << yOfX << "X^2" << xOfY << RyPoint(3.8, -1.9)
                                                  << RyPoint(4, -2);
    // x = 3 is vertical where its slope in y is 0.
    QTest::newRow("vertical line") << "X/2" << yOfX << "3" << xOfY << RyPoint(2.5, 1) << RyPoint(3, 1.5);
    QTest::newRow("y=x^2+1, x=-(y^2)-1 never meet") << "X^2+1" << yOfX << "-(X^2)-1" << xOfY << RyPoint(0.5, 0.5)
                                                    << none;
    // Where x = -y^2 - 1 turns its slope in y is 0 too, but it is no line.
    QTest::newRow("turning x=g(y) is no vertical line") << "X^2+1" << yOfX << "-(X^2)-1" << xOfY << RyPoint(0, 0)
                                                        << none;
    // clang-format on
}

void TestNumericAnalysis::refineIntersection()
{
    QFETCH(QString, first);
    QFETCH(int, firstKind);
    QFETCH(QString, second);
    QFETCH(int, secondKind);
    QFETCH(RyPoint, start);
    QFETCH(RyPoint, expected);
    RyFunction5 f = m_make->make(first, RyFunctionType(firstKind));
    RyFunction5 g = m_make->make(second, RyFunctionType(secondKind));
    const RyPoint crossing = RyPlaneCurve(f).RefineIntersection(&g, start);
    if (expected.x == SoftUndefinedNumber) {
        QCOMPARE(crossing, expected);
        return;
    }
    QVERIFY2(std::abs(crossing.x - expected.x) < 1e-7 && std::abs(crossing.y - expected.y) < 1e-7,
        qPrintable(QStringLiteral("%1, %2").arg(crossing.x, 0, 'g', 17).arg(crossing.y, 0, 'g', 17)));
}

void TestNumericAnalysis::refineIntersectionReadsTheActiveArray()
{
    // The search reads each curve as its function has it selected and
    // changes the selection of neither: along the second array, y = x, the
    // crossing with y = 2 - x is (1, 1); along the first, y = x + 5,
    // (-1.5, 3.5).
    RyFunction5 f = m_make->make({ QStringLiteral("X+5"), QStringLiteral("X") }, FT_CARTESIAN);
    RyFunction5 g = m_make->make(QStringLiteral("2-X"));
    f.SetActiveExec(1, false);
    const RyFunction5::Selection selected = f.selection();
    RyPoint crossing = RyPlaneCurve(f).RefineIntersection(&g, RyPoint(0.9, 1.1));
    QVERIFY(std::abs(crossing.x - 1) < 1e-7 && std::abs(crossing.y - 1) < 1e-7);
    QCOMPARE(f.activeExecIndex, 1);
    QCOMPARE(f.selection().execPlace, selected.execPlace);
    QCOMPARE(f.selection().listPlace, selected.listPlace);

    f.SetActiveExec(0, false);
    crossing = RyPlaneCurve(f).RefineIntersection(&g, RyPoint(-1.4, 3.4));
    QVERIFY(std::abs(crossing.x + 1.5) < 1e-7 && std::abs(crossing.y - 3.5) < 1e-7);
    QCOMPARE(f.activeExecIndex, 0);
    QCOMPARE(RyPlaneCurve(f).RefineIntersection(nullptr, RyPoint(0, 0)),
        RyPoint(SoftUndefinedNumber, SoftUndefinedNumber));
}

// Curves that are not both functions of one coordinate meet where their
// points coincide, each at a parameter of its own: the search starts from
// the two parameters the crossing chords give and ends on the exact point.
void TestNumericAnalysis::refineIntersectionInThePlane_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<RyPoint>("near"); // the first curve's parameter, the second's
    QTest::addColumn<RyPoint>("expected");
    const RyPoint none(SoftUndefinedNumber, SoftUndefinedNumber);
    const int polar = FT_POLAR;
    const QStringList circle { "2*cos(X)", "2*sin(X)" };
    const double r2 = std::sqrt(2.0);
    const double r3 = std::sqrt(3.0);
    // The circles r = 2 and r = 4cos(θ) meet at θ = ±π/3 on both.
    QTest::newRow("two polar circles") << QStringList { "2" } << polar << QStringList { "4*cos(X)" } << polar
                                       << int(AS_RADIANS) << RyPoint(1.0, 1.1) << RyPoint(1, r3);
    QTest::newRow("two polar circles in degrees") << QStringList { "4*cos(X)" } << polar << QStringList { "2" }
                                                  << polar << int(AS_DEGREES) << RyPoint(-57, -62)
                                                  << RyPoint(1, -r3);
    // r = 3cos(2θ) at θ = 2.2 has a negative radius: its point meets the
    // cardioid r = 2 + 2cos(θ) half a turn on, where 6cos²θ - 2cosθ - 1 = 0.
    const double c = (1 - std::sqrt(7.0)) / 6;
    const double rose = 3 * (2 * c * c - 1);
    QTest::newRow("rose and cardioid at other angles") << QStringList { "3*cos(2*X)" } << polar
        << QStringList { "2+2*cos(X)" } << polar << int(AS_RADIANS) << RyPoint(std::acos(c) - 0.02, std::acos(c) - RyPi + 0.03)
        << RyPoint(rose * c, rose * std::sqrt(1 - c * c));
    QTest::newRow("polar circle and y = x") << QStringList { "2" } << polar << QStringList { "X" } << int(FT_CARTESIAN)
                                            << int(AS_RADIANS) << RyPoint(0.7, 1.5) << RyPoint(r2, r2);
    const double x = (std::sqrt(17.0) - 1) / 2;
    QTest::newRow("x = y^2 and a polar circle") << QStringList { "X^2" } << int(FT_INVERSE) << QStringList { "2" }
                                                << polar << int(AS_RADIANS) << RyPoint(-1.2, -0.7)
                                                << RyPoint(x, -std::sqrt(x));
    QTest::newRow("spiral θ = r and a polar circle") << QStringList { "X" } << int(FT_INVERSEPOLAR)
                                                     << QStringList { "2" } << polar << int(AS_RADIANS)
                                                     << RyPoint(2.1, 1.9) << RyPoint(2 * std::cos(2.0), 2 * std::sin(2.0));
    QTest::newRow("parametric circle and y = x") << circle << int(FT_PARAMETRIC) << QStringList { "X" }
                                                 << int(FT_CARTESIAN) << int(AS_RADIANS) << RyPoint(0.7, 1.5)
                                                 << RyPoint(r2, r2);
    QTest::newRow("y = x and a parametric circle") << QStringList { "X" } << int(FT_CARTESIAN) << circle
                                                   << int(FT_PARAMETRIC) << int(AS_RADIANS) << RyPoint(-1.5, 3.8)
                                                   << RyPoint(-r2, -r2);
    QTest::newRow("parametric circle and x = y^2") << circle << int(FT_PARAMETRIC) << QStringList { "X^2" }
                                                   << int(FT_INVERSE) << int(AS_RADIANS) << RyPoint(0.8, 1.2)
                                                   << RyPoint(x, std::sqrt(x));
    QTest::newRow("parametric circle and polar circle") << circle << int(FT_PARAMETRIC) << QStringList { "4*cos(X)" }
                                                        << polar << int(AS_RADIANS) << RyPoint(1.1, 1.0)
                                                        << RyPoint(1, r3);
    QTest::newRow("circles that never meet") << QStringList { "1" } << polar << QStringList { "3" } << polar
                                             << int(AS_RADIANS) << RyPoint(1, 1) << none;
    QTest::newRow("undefined parameters") << QStringList { "2" } << polar << QStringList { "4*cos(X)" } << polar
                                          << int(AS_RADIANS) << RyPoint(NaN, 1) << none;
    // clang-format on
}

void TestNumericAnalysis::refineIntersectionInThePlane()
{
    QFETCH(QStringList, first);
    QFETCH(int, firstKind);
    QFETCH(QStringList, second);
    QFETCH(int, secondKind);
    QFETCH(int, angleSystem);
    QFETCH(RyPoint, near);
    QFETCH(RyPoint, expected);
    m_make->setAngleSystem(RyAngleSystem(angleSystem));
    RyFunction5 f = m_make->make(first, RyFunctionType(firstKind));
    RyFunction5 g = m_make->make(second, RyFunctionType(secondKind));
    const RyPlaneCurve::CrossingParameters parameters { near.x, near.y };
    // The start point is the plane point near the crossing; it is not read
    // where the parameters are given.
    const RyPoint crossing = RyPlaneCurve(f).RefineIntersection(&g, RyPoint(0, 0), &parameters);
    if (expected.x == SoftUndefinedNumber) {
        QCOMPARE(crossing, expected);
        return;
    }
    QVERIFY2(std::abs(crossing.x - expected.x) < 1e-12 && std::abs(crossing.y - expected.y) < 1e-12,
        qPrintable(QStringLiteral("%1, %2").arg(crossing.x, 0, 'g', 17).arg(crossing.y, 0, 'g', 17)));
}

void TestNumericAnalysis::quadratic_data()
{
    // clang-format off
    QTest::addColumn<QVector<double>>("points");
    QTest::addColumn<RyQuadratic>("expected");
    const auto q = [](double a, double b, double c) {
        RyQuadratic quadratic;
        quadratic.a = a;
        quadratic.b = b;
        quadratic.c = c;
        return quadratic;
    };
    QTest::newRow("y=x^2") << QVector<double> { 0, 0, 1, 1, 2, 4 } << q(1, 0, 0);
    QTest::newRow("points in any order") << QVector<double> { 2, 4, 0, 0, 1, 1 } << q(1, 0, 0);
    QTest::newRow("a line") << QVector<double> { 0, 1, 1, 3, 2, 5 } << q(0, 2, 1);
    QTest::newRow("y=-x^2+3x-2") << QVector<double> { 1, 0, 2, 0, 3, -2 } << q(-1, 3, -2);
    QTest::newRow("x1 = x2") << QVector<double> { 1, 1, 1, 2, 3, 4 } << q(0, 0, 0);
    QTest::newRow("x1 = x3") << QVector<double> { 1, 1, 2, 2, 1, 4 } << q(0, 0, 0);
    QTest::newRow("x2 = x3") << QVector<double> { 0, 1, 2, 2, 2, 4 } << q(0, 0, 0);
    // clang-format on
}

void TestNumericAnalysis::quadratic()
{
    QFETCH(QVector<double>, points);
    QFETCH(RyQuadratic, expected);
    RyQuadratic quadratic;
    quadratic.a = quadratic.b = quadratic.c = 9; // every coefficient is set again
    quadratic.SetThreePoints(points[0], points[1], points[2], points[3], points[4], points[5]);
    QCOMPARE(quadratic, expected);
    if (expected != RyQuadratic())
        for (int i = 0; i < 6; i += 2)
            QCOMPARE(quadratic.Fox(points[i]), points[i + 1]);
}

QTEST_GUILESS_MAIN(TestNumericAnalysis)
#include "tst_numericanalysis.moc"
