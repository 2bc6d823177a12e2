// Sampling of y = f(x) and x = f(y): the filler, the drawn interval, the
// window test, the edge and jump passes, discontinuities from the
// denominator, the plane-rectangle mapping of the sampler, and a few
// functions through the real compile.

#include "RyTestSupport.h"
#include "function/AlgebraProgram.h"
#include "function/HandCompiledFunctions.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "plot/RyOptionSpace3D.h"
#include "plot/RySpace3D.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

QVector<double> parameters(const RyDisplayList& list)
{
    QVector<double> xs;
    for (const RyDisplayEntry& e : list.entries)
        xs << e.point.x;
    return xs;
}

QVector<RyPointOfInterest> ofKind(const RyFunction5& f, int kind)
{
    QVector<RyPointOfInterest> found;
    for (const RyPointOfInterest& poi : f.pointsOfInterest)
        if (poi.type == kind)
            found << poi;
    return found;
}

} // namespace

class TestCurveSampling : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void fillerSkipsZero();
    void plotAsPoints_data();
    void plotAsPoints();
    void degenerateRangeStillSamples();
    void twoSidedLogarithmicAxis();

    void drawnInterval_data();
    void drawnInterval();
    void emptyDomainIsWidened();
    void variableDotModes_data();
    void variableDotModes();

    void windowTest_data();
    void windowTest();
    void inverseCurve();
    void edgePassMovesSamplesToTheBorder();
    void edgeWalkOfATinyWindowEnds();
    void jumpPassMarksSteps();

    void discontinuities_data();
    void discontinuities();
    void poleBetweenTwoDrawnSamplesBreaksTheRun();
    void holeOfTheDomain();
    void pointOfInterestLimit();

    void spacePage();
    void dispatcher_data();
    void dispatcher();
    void invalidFunctionIsNotSampled();
    void paramInc_data();
    void paramInc();

    void planeRectangleMapping();

    void realCompile_data();
    void realCompile();

private:
    std::unique_ptr<HandCompiledFunctions> m_make;
    std::unique_ptr<RyConstantSet> m_constants;
};

void TestCurveSampling::init()
{
    m_make.reset(new HandCompiledFunctions);
    m_constants.reset(new RyConstantSet);
}

void TestCurveSampling::fillerSkipsZero()
{
    RyFunction5 f = m_make->make(QStringLiteral("1/X"));
    RyDisplayList filled;
    f.FillPoints(&filled, f.domain.low, f.domain.high, true, false);
    const QVector<double> xs = parameters(filled);
    QCOMPARE(xs.size(), 501);
    QCOMPARE(xs.first(), -10.0);
    QVERIFY(std::abs(xs.at(249) - -0.04) < 1e-9);
    // The value that would fall on zero moves on by a tenth of the step.
    QVERIFY(std::abs(xs.at(250) - 0.004) < 1e-9);
    QVERIFY(std::abs(xs.at(499) - 9.964) < 1e-9);
    QVERIFY(std::abs(xs.last() - 10.004) < 1e-9);
    for (int i = 1; i < xs.size(); ++i)
        QVERIFY(xs.at(i) > xs.at(i - 1));

    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QCOMPARE(entries.size(), 501);
    // The closing sample lies past the window; the edge pass moved the last
    // sample up to the window's end.
    QVERIFY(!entries.last().inside);
    QVERIFY(entries.last().penUp);
    const double last = entries.at(499).point.x;
    QVERIFY2(last <= 10 && last > 10 - 0.0004 - 1e-12, qPrintable(QString::number(last, 'g', 17)));
    QCOMPARE(entries.at(499).point.y, 1 / last);
    QCOMPARE(f.pointLists.at(0).execIndex, 0);
    QCOMPARE(f.execArrays.at(0).pointListIndex, 0);
}

void TestCurveSampling::plotAsPoints_data()
{
    QTest::addColumn<QString>("delta");
    QTest::addColumn<double>("step");
    QTest::newRow("0 means every whole number") << "0" << 1.0;
    QTest::newRow("a negative delta counts by its size") << "-0.5" << 0.5;
    QTest::newRow("a constant") << "a" << 2.0;
}

void TestCurveSampling::plotAsPoints()
{
    QFETCH(QString, delta);
    QFETCH(double, step);
    m_constants->constant(QStringLiteral("a"))->setValue(2);
    RyFunction5 f = m_make->make(QStringLiteral("X^2"));
    f.options.constantSet = m_constants.get();
    f.options.PlotAsPoints = true;
    f.options.PointDelta = delta;
    f.RegenerateAllBUTExec(false, false);
    const QVector<double> xs = parameters(f.pointLists.at(0));
    const int members = int(20 / step) + 1;
    QCOMPARE(xs.size(), members + 1); // and the closing sample
    for (int i = 0; i < members; ++i)
        QVERIFY2(std::abs(xs.at(i) - (-10 + i * step)) < 1e-9, qPrintable(QString::number(xs.at(i))));
    // Zero is a sample of its own.
    QVERIFY(std::any_of(xs.begin(), xs.end(), [](double x) { return std::abs(x) < 1e-12; }));
    QVERIFY(std::abs(xs.last() - (10 + step)) < 1e-9);
}

void TestCurveSampling::degenerateRangeStillSamples()
{
    RyFunction5 f = m_make->make(QStringLiteral("X"));
    RyDisplayList list;
    f.FillPoints(&list, 20, 30, true, false); // entirely right of the axis
    QVERIFY(!list.entries.isEmpty());
    QVERIFY(list.entries.size() <= 6);
    QVERIFY(std::abs(list.entries.first().point.x - (10 - 4e-8)) < 1e-12);
}

void TestCurveSampling::twoSidedLogarithmicAxis()
{
    RyAxis5* x = m_make->plane.xAxis;
    x->logScale = true;
    // Magnitudes 0.1 to 10 on both sides of zero.
    x->logPosLow = -1;
    x->logPosHigh = 1;
    x->logNegLow = -1;
    x->logNegHigh = 1;
    RyFunction5 f = m_make->make(QStringLiteral("X"));
    RyDisplayList list;
    f.FillPoints(&list, -100000000.0, 10000000.0, true, false);
    const QVector<double> xs = parameters(list);
    int negatives = 0;
    while (negatives < xs.size() && xs.at(negatives) < 0)
        ++negatives;
    // 250 steps on each side, the negative side first and toward zero.
    QVERIFY2(negatives == 250, qPrintable(QString::number(negatives)));
    QVERIFY(std::abs(xs.first() - -10.0) < 1e-5);
    // The last negative sample lies within a step of -0.1 (its exponents
    // were moved on by a tenth of a step at 0).
    QVERIFY(xs.at(negatives - 1) <= -0.1 && xs.at(negatives - 1) > -0.1 * std::pow(10, 0.008));
    QVERIFY(std::abs(xs.at(negatives) - 0.1) < 1e-12);
    for (int i = 1; i < xs.size(); ++i)
        QVERIFY(xs.at(i) > xs.at(i - 1));
    // The exponent 0 is stepped over like any parameter near zero.
    QCOMPARE(xs.size(), 501); // 250 on each side and the closing sample
    // The closing sample is a value like all others, not an exponent.
    QVERIFY(xs.last() > 9.9);
}

void TestCurveSampling::drawnInterval_data()
{
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("lowEnd");
    QTest::addColumn<int>("highEnd");
    QTest::addColumn<double>("drawnLow");
    QTest::addColumn<double>("drawnHigh");
    QTest::addColumn<int>("lowEndAfter");
    QTest::addColumn<int>("highEndAfter");
    // y = x: both ends inside the view keep their marks.
    QTest::newRow("[2, 5)") << 10.0 << 2.0 << 5.0 << 6 << 7 << 2.0 << 5.0 << 6 << 7;
    QTest::newRow("ends beyond the axes") << 10.0 << -20.0 << 20.0 << 6 << 2 << -10.0 << 10.0 << 1 << 1;
    QTest::newRow("no mark stays no mark") << 10.0 << -20.0 << 20.0 << 0 << 0 << -10.0 << 10.0 << 0 << 0;
    // At x = 12 the value lies above the y range: the mark gives way to the
    // arrow.
    QTest::newRow("value outside the y range") << 20.0 << 2.0 << 12.0 << 6 << 6 << 2.0 << 12.0 << 6 << 1;
}

void TestCurveSampling::drawnInterval()
{
    QFETCH(double, xMax);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, lowEnd);
    QFETCH(int, highEnd);
    m_make->plane.xAxis->max = m_make->plane.xAxis->gridMax = xMax;
    RyFunction5 f = m_make->make(QStringLiteral("X"));
    f.domain.low = low;
    f.domain.high = high;
    f.domain.lowEnd = lowEnd;
    f.domain.highEnd = highEnd;
    f.RegenerateDomain(false);
    QTEST(f.drawLow, "drawnLow");
    QTEST(f.drawHigh, "drawnHigh");
    QTEST(int(f.domain.lowEnd), "lowEndAfter");
    QTEST(int(f.domain.highEnd), "highEndAfter");
}

void TestCurveSampling::emptyDomainIsWidened()
{
    RyFunction5 f = m_make->make(QStringLiteral("X"));
    f.domain.low = 3;
    f.domain.high = 1;
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.domain.high, 3.01);
    const RyDisplayList& list = f.pointLists.at(0);
    QVERIFY(list.entries.first().point.x >= 3);
    QVERIFY(list.entries.at(list.entries.size() - 2).point.x <= 3.01);
    QVERIFY(list.entries.first().inside);
}

void TestCurveSampling::variableDotModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("lowEnd");
    QTest::addColumn<int>("highEnd");
    QTest::newRow("0 whole curve") << 0 << -100000000.0 << 10000000.0 << 1 << 1;
    QTest::newRow("1 curve and dot") << 1 << -100000000.0 << 10000000.0 << 1 << 1;
    QTest::newRow("2 up to the dot") << 2 << -100000000.0 << 2.5 << 1 << 0;
    QTest::newRow("3 just the dot") << 3 << 2.5 << 2.5 << 0 << 0;
    QTest::newRow("4 from the dot") << 4 << 2.5 << 10000000.0 << 0 << 1;
}

void TestCurveSampling::variableDotModes()
{
    QFETCH(int, mode);
    RyVariable* x = m_constants->variable(QStringLiteral("x"));
    x->set(QStringLiteral("2.5"));
    x->setDotMode(mode);
    RyFunction5 f = m_make->make(QStringLiteral("X^2"));
    f.options.constantSet = m_constants.get();
    f.RegenerateDomain(false);
    QTEST(f.domain.low, "low");
    QTEST(f.domain.high, "high");
    QTEST(int(f.domain.lowEnd), "lowEnd");
    QTEST(int(f.domain.highEnd), "highEnd");
    if (mode >= 2)
        QCOMPARE(mode == 4 ? f.domain.lowText : f.domain.highText, QString("2.5"));
}

void TestCurveSampling::windowTest_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("inside");
    QTest::newRow("on the x axis' drawMax") << "X" << 10.0 << true;
    QTest::newRow("past the x axis' drawMax") << "X" << 11.0 << false;
    QTest::newRow("on the y axis' drawMax") << "X" << -10.0 << true;
    QTest::newRow("above the y range") << "X+1" << 10.0 << false;
    QTest::newRow("below the y range") << "X-1" << -10.0 << false;
    QTest::newRow("undefined") << "SQRT(X)" << -1.0 << false;
    QTest::newRow("defined") << "SQRT(X)" << 1.0 << true;
    // The first whole number at or below the domain's low end -2.6.
    QTest::newRow("below the domain") << "X" << -3.0 << false;
    QTest::newRow("above the domain") << "X" << 6.0 << false;
}

void TestCurveSampling::windowTest()
{
    QFETCH(QString, function);
    QFETCH(double, x);
    RyFunction5 f = m_make->make(function);
    // Whole numbers only, so that samples fall on the range ends exactly.
    f.options.PlotAsPoints = true;
    f.options.PointDelta = QStringLiteral("1");
    if (QTest::currentDataTag() == QLatin1String("below the domain")
        || QTest::currentDataTag() == QLatin1String("above the domain")) {
        f.domain.low = -2.6;
        f.domain.high = 5;
    }
    f.RegenerateAllBUTExec(false, false);
    for (const RyDisplayEntry& e : f.pointLists.at(0).entries) {
        if (e.point.x != x)
            continue;
        QFETCH(bool, inside);
        QCOMPARE(e.inside, inside);
        QCOMPARE(e.penUp, !inside);
        QCOMPARE(int(e.jump), 0);
        return;
    }
    QFAIL("no sample at x");
}

void TestCurveSampling::inverseCurve()
{
    RyFunction5 f = m_make->make(QStringLiteral("X^2"), FT_INVERSE); // x = y^2
    f.GeneratePoints(false);
    const RyDisplayList& sampled = f.pointLists.at(0);
    // Stored as (y, x) until the regeneration turns them into plane points.
    const RyDisplayEntry& e = sampled.entries.at(300);
    QVERIFY(std::abs(e.point.y - e.point.x * e.point.x) < 1e-12);
    // Slope dy/dx of x = y^2 is 1 / 2y.
    QVERIFY(std::abs(e.slope - 1 / (2 * e.point.x)) < 0.05);
    // The window test compares the value with the x range.
    for (const RyDisplayEntry& s : sampled.entries)
        QCOMPARE(s.inside, std::abs(s.point.x) <= 10 && s.point.y <= 10 && s.point.y >= -10);

    f.RegenerateAllBUTExec(false, false);
    for (const RyDisplayEntry& s : f.pointLists.at(0).entries)
        QVERIFY(std::abs(s.point.x - s.point.y * s.point.y) < 1e-12);
}

void TestCurveSampling::edgePassMovesSamplesToTheBorder()
{
    RyFunction5 f = m_make->make(QStringLiteral("X^2-4"));
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    int first = -1, last = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries.at(i).inside)
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    QVERIFY(first > 0);
    // The curve meets y = 10 at x = ±√14; the inside samples move to within
    // a hundredth of the spacing of it, still inside.
    const double border = std::sqrt(14.0);
    QVERIFY2(std::abs(entries.at(first).point.x + border) <= 0.0004 + 1e-12,
        qPrintable(QString::number(entries.at(first).point.x, 'g', 12)));
    QVERIFY(std::abs(entries.at(last).point.x - border) <= 0.0004 + 1e-12);
    QVERIFY(entries.at(first).point.y <= 10 && entries.at(first).point.y > 9.99);
    QVERIFY(entries.at(last).point.y <= 10 && entries.at(last).point.y > 9.99);
    QVERIFY(std::abs(f.sampleStep - 0.04) < 1e-12);
}

void TestCurveSampling::edgeWalkOfATinyWindowEnds()
{
    // Samples 2e-9 apart near a million: a hundredth of that no longer moves
    // the parameter, so the walks at the window crossings must stop.
    HandCompiledFunctions::setAxis(m_make->plane.xAxis, QStringLiteral("1000000"),
        QStringLiteral("1000000.000001"), QStringLiteral("1"));
    HandCompiledFunctions::setAxis(
        m_make->plane.yAxis, QStringLiteral("-0.5"), QStringLiteral("0.5"), QStringLiteral("1"));
    RyFunction5 f = m_make->make(QStringLiteral("SIN(X*1000000000)"));
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QVERIFY(entries.size() <= RyDisplayList::ReservedEntries);
    int crossings = 0;
    for (int i = 1; i < entries.size(); ++i)
        crossings += entries.at(i).inside != entries.at(i - 1).inside;
    QVERIFY(crossings > 10);
    // A window so far out that not even the filler's step moves it.
    HandCompiledFunctions::setAxis(m_make->plane.xAxis, QStringLiteral("1e17"),
        QStringLiteral("1.000000000000001e17"), QStringLiteral("1"));
    RyFunction5 g = m_make->make(QStringLiteral("GINT(X)"));
    g.RegenerateAllBUTExec(false, false);
    QVERIFY(g.pointLists.at(0).entries.size() <= 502);
}

void TestCurveSampling::jumpPassMarksSteps()
{
    RyFunction5 f = m_make->make(QStringLiteral("GINT(X)"));
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QVector<double> jumps;
    for (int i = 1; i < entries.size(); ++i) {
        const RyDisplayEntry& e = entries.at(i);
        if (e.jump != 1)
            continue;
        QVERIFY(e.penUp);
        QVERIFY(e.inside);
        const double k = std::round(e.point.x);
        jumps << k;
        // The two samples now stand a hundredth of the spacing apart on
        // either side of the step, with the values of their pieces.
        QVERIFY2(e.point.x >= k && e.point.x - k <= 0.00045, qPrintable(QString::number(e.point.x, 'g', 12)));
        QCOMPARE(e.point.y, k);
        QVERIFY(entries.at(i - 1).point.x < k);
        QCOMPARE(entries.at(i - 1).point.y, k - 1);
    }
    QVector<double> expected;
    for (int k = -9; k <= 9; ++k)
        expected << k;
    QCOMPARE(jumps, expected);
}

void TestCurveSampling::discontinuities_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("1/x") << "1/X"
                         << "X" << int(POI_VERTICAL_ASYMPTOTE) << 0.0 << 0.0;
    QTest::newRow("1/(x-3)") << "1/(X-3)"
                             << "X-3" << int(POI_VERTICAL_ASYMPTOTE) << 3.0 << 0.0;
    // The denominator does not change sign: its pole is found where the
    // curve runs off the plot, as a point of interest of the search after
    // the denominator's.
    QTest::newRow("1/x^2: no sign change") << "1/X^2"
                                           << "X^2" << int(POI_VERTICAL_ASYMPTOTE) << 0.0 << 0.0;
    QTest::newRow("(x^2-1)/(x-1): a hole") << "(X^2-1)/(X-1)"
                                           << "X-1" << int(POI_POINT_DISCONTINUITY) << 1.0 << 2.0;
    QTest::newRow("no denominator") << "X^2"
                                    << "" << -1 << 0.0 << 0.0;
}

void TestCurveSampling::discontinuities()
{
    QFETCH(QString, function);
    QFETCH(QString, denominator);
    QFETCH(int, kind);
    RyFunction5 f = m_make->make(function, denominator);
    f.RegenerateAllBUTExec(false, false);
    QVERIFY(ofKind(f, POI_DENOMINATOR_ZERO).isEmpty());
    // Only the function's own list is left.
    QCOMPARE(f.pointLists.size(), 1);
    QCOMPARE(f.activeExecIndex, 0);
    QCOMPARE(f.currentPoints, &f.pointLists[0]);
    if (kind < 0) {
        QVERIFY(ofKind(f, POI_VERTICAL_ASYMPTOTE).isEmpty());
        QVERIFY(ofKind(f, POI_POINT_DISCONTINUITY).isEmpty());
        return;
    }
    const QVector<RyPointOfInterest> found = ofKind(f, kind);
    QCOMPARE(found.size(), 1);
    QFETCH(double, x);
    QFETCH(double, y);
    QVERIFY(std::abs(found.at(0).point.x - x) < 1e-7);
    QVERIFY(std::abs(found.at(0).point.y - y) < 1e-4);
    QCOMPARE(int(found.at(0).id) == 0, !denominator.contains(QLatin1String("^2")));
    QVERIFY(!f.NotCalculatedVAsym(x + 0.05, 0.1) || kind != POI_VERTICAL_ASYMPTOTE);
    QVERIFY(f.NotCalculatedVAsym(x + 0.5, 0.1));
}

void TestCurveSampling::poleBetweenTwoDrawnSamplesBreaksTheRun()
{
    HandCompiledFunctions::setAxis(
        m_make->plane.yAxis, QStringLiteral("-1000"), QStringLiteral("1000"), QStringLiteral("100"));
    // Both branches of y = ±1/(x - 3), which share the denominator.
    RyFunction5 f
        = m_make->make(QStringList { QStringLiteral("1/(X-3)"), QStringLiteral("-1/(X-3)") }, FT_CARTESIAN);
    f.denominatorExec = compiledExpression(QStringLiteral("X-3"));
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 2);
    for (const RyDisplayList& list : qAsConst(f.pointLists)) {
        const QVector<RyDisplayEntry>& entries = list.entries;
        int after = -1;
        for (int i = 1; i < entries.size(); ++i)
            if (entries.at(i - 1).point.x < 3 && entries.at(i).point.x > 3)
                after = i;
        QVERIFY(after > 0);
        // Both samples beside the pole are drawn, but not joined.
        QVERIFY(entries.at(after - 1).inside && entries.at(after).inside);
        QVERIFY(!entries.at(after - 1).penUp);
        QVERIFY(entries.at(after).penUp);
        QCOMPARE(int(entries.at(after).jump), 0);
    }
}

void TestCurveSampling::holeOfTheDomain()
{
    RyFunction5 f = m_make->make(QStringLiteral("X^2"));
    f.domain.hasExcludedValue = true;
    f.domain.excludedValue = 2;
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyPointOfInterest> holes = ofKind(f, POI_POINT_DISCONTINUITY);
    QCOMPARE(holes.size(), 1);
    QCOMPARE(holes.at(0).point, RyPoint(2, 4));
    // With its screen point from the plane mapping.
    QCOMPARE(holes.at(0).screenPoint, m_make->plane.S(RyPoint(2, 4)).toQPointF());
}

void TestCurveSampling::pointOfInterestLimit()
{
    // The sampled denominator changes sign about a hundred times; only ten
    // more points fit.
    RyFunction5 f = m_make->make(QStringLiteral("1/SIN(40*X)"), QStringLiteral("SIN(40*X)"));
    for (int i = 0; i < 1990; ++i)
        f.pointsOfInterest.append(poiAt(0, 0, POI_LOCAL_MAXIMUM));
    f.GenerateDiscontinuities();
    QCOMPARE(f.pointsOfInterest.size(), RyFunction5::MaxPointsOfInterest);
    QCOMPARE(int(f.pointsOfInterest.last().id), 1999);
}

void TestCurveSampling::spacePage()
{
    RyOptionSpace3D spaceOptions;
    spaceOptions.surfaceResolution = 50;
    RySpace3D space;
    space.options = &spaceOptions;
    RyFunction5 f = m_make->make(QStringLiteral("1/(X-3)"), QStringLiteral("X-3"));
    f.space = &space;
    f.options.ExtrudeIn3D = false;
    f.RegenerateAllBUTExec(false, true);
    // Only the lists: no discontinuities and no points of interest.
    QVERIFY(f.pointsOfInterest.isEmpty());
    QCOMPARE(f.pointLists.size(), 1);
    QCOMPARE(f.pointLists.at(0).entries.size(), 501);
    QCOMPARE(f.activeExecIndex, 0);
    // Extruded curves take the space's resolution.
    f.options.ExtrudeIn3D = true;
    f.RegenerateAllBUTExec(false, true);
    const QVector<double> xs = parameters(f.pointLists.at(0));
    // 25 on each side of zero and the closing sample, and the two borders
    // of the window either side of the pole at 3.
    QCOMPARE(xs.size(), 53);
    QVERIFY(std::abs(xs.at(1) - xs.at(0) - 0.4) < 1e-12);
    // x = f(y) keeps its stored order (y, x) on a 3D page.
    RyFunction5 g = m_make->make(QStringLiteral("X^2"), FT_INVERSE);
    g.RegenerateAllBUTExec(false, true);
    const RyDisplayEntry& e = g.pointLists.at(0).entries.at(100);
    QCOMPARE(e.point.y, e.point.x * e.point.x);
}

void TestCurveSampling::dispatcher_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("arrays");
    QTest::addColumn<int>("consumed");
    QTest::addColumn<int>("lists");
    QTest::newRow("y = f(x)") << int(FT_CARTESIAN) << QStringList { "X" } << 1 << 1;
    QTest::newRow("x = f(y)") << int(FT_INVERSE) << QStringList { "X" } << 1 << 1;
    QTest::newRow("y = f(x), empty") << int(FT_CARTESIAN) << QStringList { "" } << 1 << 0;
    QTest::newRow("parametric") << int(FT_PARAMETRIC) << QStringList { "X", "X" } << 2 << 1;
    QTest::newRow("parametric, x(t) empty") << int(FT_PARAMETRIC) << QStringList { "", "X" } << 1 << 0;
    QTest::newRow("3D parametric") << int(FT_PARAMETRIC3D) << QStringList { "X", "X", "X" } << 3 << 0;
    QTest::newRow("unplottable") << int(FT_UNCLASSIFIED) << QStringList { "X" } << 1 << 0;
}

void TestCurveSampling::dispatcher()
{
    QFETCH(int, kind);
    QFETCH(QStringList, arrays);
    RyFunction5 f = m_make->make(arrays, RyFunctionType(kind));
    QTEST(f.GeneratePointsDispatcher(false), "consumed");
    QTEST(int(f.pointLists.size()), "lists");
}

void TestCurveSampling::invalidFunctionIsNotSampled()
{
    RyFunction5 f = m_make->make(QStringLiteral("X"));
    f.isValid = false;
    f.domain.low = -20;
    f.domain.lowEnd = 6;
    f.RegenerateAllBUTExec(false, false);
    QVERIFY(f.pointLists.isEmpty());
    QVERIFY(f.pointsOfInterest.isEmpty());
    QCOMPARE(f.domain.lowEnd, 6);
    QCOMPARE(f.GeneratePointsDispatcher(false), 1);
}

void TestCurveSampling::paramInc_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<double>("step");
    QTest::newRow("r = f(θ), radians") << int(FT_POLAR) << int(AS_RADIANS) << 0.087266462;
    QTest::newRow("r = f(θ), degrees") << int(FT_POLAR) << int(AS_DEGREES) << 5.0;
    QTest::newRow("r = f(θ), grads") << int(FT_POLAR) << int(AS_GRADS) << 5.0;
    QTest::newRow("θ = f(r)") << int(FT_INVERSEPOLAR) << int(AS_RADIANS) << 0.5;
    QTest::newRow("parametric") << int(FT_PARAMETRIC) << int(AS_RADIANS) << 0.5;
    QTest::newRow("y = f(x)") << int(FT_CARTESIAN) << int(AS_RADIANS) << 0.0;
}

void TestCurveSampling::paramInc()
{
    QFETCH(int, kind);
    QFETCH(int, angleSystem);
    m_make->setAngleSystem(RyAngleSystem(angleSystem));
    RyFunction5 f = m_make->make(QStringList { "X", "X" }, RyFunctionType(kind));
    f.domain.low = -20;
    f.domain.high = 30;
    QTEST(f.ParamInc(), "step");
    f.isValid = false;
    QCOMPARE(f.ParamInc(), 0.0);
}

void TestCurveSampling::planeRectangleMapping()
{
    RyFunction5 f = m_make->make(QStringLiteral("X"));
    // Left 100, right 500, top 50, bottom 350; both ranges -10 .. 10.
    m_make->plane.rect = QRect(QPoint(100, 50), QPoint(500, 350));
    QCOMPARE(f.nx(0), 300.0);
    QCOMPARE(f.nx(10), 500.0);
    QCOMPARE(f.nx(10.75), 515.0); // up to 15 pixels beyond the edge
    QCOMPARE(f.nx(11), 100.0); // further out lands on the left edge
    QCOMPARE(f.nx(-11), 100.0);
    QCOMPARE(f.nx(UndefinedNumber), 100.0);
    QCOMPARE(f.ny(0), 200.0);
    QCOMPARE(f.ny(10), 50.0);
    QCOMPARE(f.ny(20), 35.0); // clamped 15 pixels above the top
    QCOMPARE(f.ny(-20), 350.0);
    for (double v : { -7.5, 0.0, 3.25, 10.0 }) {
        QVERIFY(std::abs(f.revx(f.nx(v)) - v) < 1e-12);
        QVERIFY(std::abs(f.revy(f.ny(v)) - v) < 1e-12);
    }
    QCOMPARE(f.revx(0), -10.0);
    QCOMPARE(f.revx(10000), 25.0); // 15 plane units beyond the range at most
    QCOMPARE(f.revy(10000), -25.0);

    RyFunction5 unbound;
    QCOMPARE(unbound.nx(1), UndefinedNumber);
    QCOMPARE(unbound.revy(1), UndefinedNumber);
}

void TestCurveSampling::realCompile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("asymptotes");
    QTest::addColumn<double>("at");
    QTest::newRow("y=1/(x-3)") << "y=1/(x-3)" << 1 << 3.0;
    QTest::newRow("y=x^2-4") << "y=x^2-4" << 0 << 0.0;
    QTest::newRow("x=y^2") << "x=y^2" << 0 << 0.0;
}

void TestCurveSampling::realCompile()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    RyFunction5 f(&m_make->plane);
    f.options.Entered = typed;
    f.options.constantSet = m_constants.get();
    f.RegenerateExecs(false);
    QVERIFY(f.isValid);
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    QVERIFY(f.pointLists.at(0).entries.size() > 400);
    const QVector<RyPointOfInterest> asymptotes = ofKind(f, POI_VERTICAL_ASYMPTOTE);
    QTEST(int(asymptotes.size()), "asymptotes");
    QFETCH(double, at);
    for (const RyPointOfInterest& poi : asymptotes)
        QVERIFY(std::abs(poi.point.x - at) < 1e-7);
    // Every sample is a plane point of the curve.
    const bool inverse = f.components.GetType() == FT_INVERSE;
    for (const RyDisplayEntry& e : f.pointLists.at(0).entries) {
        if (!e.inside)
            continue;
        const RyPoint expected = inverse ? RyPoint(f.Fox(e.point.y, SoftUndefinedNumber).y, e.point.y)
                                         : f.Fox(e.point.x, SoftUndefinedNumber);
        QCOMPARE(e.point, expected);
    }
}

QTEST_MAIN(TestCurveSampling)
#include "tst_curvesampling.moc"
