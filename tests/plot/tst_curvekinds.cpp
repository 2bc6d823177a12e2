// Sampling of the other 2D kinds: polar and parametric curves, complex
// roots, points and vectors, slope fields and their solution curves, and the
// tracing of implicit relations.

#include "RyTestSupport.h"
#include "function/AlgebraProgram.h"
#include "function/HandCompiledFunctions.h"

#include "core/NumberText.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "plot/RyDomainOverlay.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace
{

// The runs of an implicit list: each starts at a sample with penUp.
QVector<QVector<RyPoint>> runsOf(const RyDisplayList& list)
{
    QVector<QVector<RyPoint>> runs;
    for (const RyDisplayEntry& e : list.entries) {
        if (e.penUp || runs.isEmpty())
            runs.append(QVector<RyPoint>());
        runs.last().append(e.point);
    }
    return runs;
}

bool samePoint(const RyPoint& a, const RyPoint& b, double tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// g(x, y) = left side - right side of a relation, written out.
using RelationValue = std::function<double(double, double)>;

// A point of a parametric curve at t, as the book gives it.
using CurveAt = std::function<RyPoint(double)>;

// How far (x, y) lies from the zero set of g, to first order; |g| itself
// where g is nearly flat, as at a crossing of two branches.
double distanceFromZeroSet(const RelationValue& g, double x, double y)
{
    const double h = 1e-6;
    const double gx = (g(x + h, y) - g(x - h, y)) / (2 * h);
    const double gy = (g(x, y + h) - g(x, y - h)) / (2 * h);
    return std::abs(g(x, y)) / std::max(1.0, std::hypot(gx, gy));
}

} // namespace

Q_DECLARE_METATYPE(RelationValue)
Q_DECLARE_METATYPE(CurveAt)

namespace
{

// The columns of the rows addRelationRows adds.
void addRelationColumns()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<RelationValue>("distance");
    QTest::addColumn<CurveAt>("set");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("window");
}

// Adds the row `name` for the typed relation, the distance of a point from
// its set and its set, on two pages: one of 480 x 360 pixels from -10 to 10,
// whose middle lines of the grid are the axes, and one of 1000 x 760 from
// -4.3 to 5.1 and -3.7 to 4.9, whose lines are none of them.
void addRelationRows(
    const char* name, const QString& typed, const RelationValue& distance, const CurveAt& set)
{
    QTest::addRow("%s at 480x360", name)
        << typed << distance << set << QSize(480, 360) << QRectF(-10, -10, 20, 20);
    QTest::addRow("%s at 1000x760", name)
        << typed << distance << set << QSize(1000, 760) << QRectF(-4.3, -3.7, 9.4, 8.6);
}

} // namespace

class TestCurveKinds : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void polarCircleCloses();
    void polarNegativeRadius_data();
    void polarNegativeRadius();
    void polarPlottedAsPointsIsCapped();
    void rayThroughThePole();
    void parametricCurve();
    void parametricWithEmptyFirstExpression();
    void vectorFunctionIsItsCurve();
    void parametricEntriesAsPrinted_data();
    void parametricEntriesAsPrinted();
    void parametricChordsWithinAPixel_data();
    void parametricChordsWithinAPixel();

    void complexRoots_data();
    void complexRoots();
    void complexWithoutValidExpression();

    void pointsAndVectors_data();
    void pointsAndVectors();
    void pointListFactorsReadWhole_data();
    void pointListFactorsReadWhole();
    void polarPointsAndScale();

    void slopeField_data();
    void slopeField();
    void solutionCurve();
    void solutionCurveOutsideThePlane();
    void solutionCurveEndsWhereTheFieldHasNoSlope();
    void slopeFieldWhereTheSlopeHasNoValue_data();
    void slopeFieldWhereTheSlopeHasNoValue();

    void implicitCircleIsClosed();
    void implicitWithoutZeroSet();
    void implicitLeavesAndReenters();
    void implicitDoesNotCrossAPole_data();
    void implicitDoesNotCrossAPole();
    void relationAtAnyScale_data();
    void relationAtAnyScale();
    void implicitTracingEndsOnTheFirstArray();
    void implicitThroughTheCompile();
    void unsolvedRelationsAreTraced_data();
    void unsolvedRelationsAreTraced();
    void relationsOfRootsAndLogarithms_data();
    void relationsOfRootsAndLogarithms();
    void equationsInOneCoordinateBesidePoles_data();
    void equationsInOneCoordinateBesidePoles();
    void degenerateLoci_data();
    void degenerateLoci();
    void levelSetsThatStayEmpty_data();
    void levelSetsThatStayEmpty();
    void levelSetOfOnePointIsMarked();
    void solvedCurvesOnTheirPage_data();
    void solvedCurvesOnTheirPage();
    void solvedEquationTracedWhereItsBranchesDrawNothing();
    void everyFactorOfAProduct_data();
    void everyFactorOfAProduct();
    void productsSolvedWithoutDividing_data();
    void productsSolvedWithoutDividing();

private:
    RyFunction5 _make(const QStringList& texts, RyFunctionType kind);
    // A function compiled from the entry as typed on a 2D page.
    RyFunction5 _typed(const QString& entry);
    // An implicit relation left - right = 0, as the compile leaves it.
    RyFunction5 _relation(const QString& left, const QString& right, RyOpCode relation = OP_EQUAL);
    // The typed entry drawn in red on a plot of `size` from -10 to 10.
    QImage _picture(const QString& typed, QSize size);
    // Lays the plane out in `rect` showing `window`, whose bounds are given
    // to twelve decimals (a window a millionth wide too).
    void _showWindow(QPainter* painter, const QRect& rect, const QRectF& window);
    // Checks that the row's typed relation, traced on a plot of `size`
    // showing `window`, is drawn where it holds and wherever it holds: every
    // drawn sample within a two-thousandth of the window of the book's set
    // (`distance` from it), and every place of that set in the window (`set`
    // at 0 .. 1, no place where it has no value) within two cells of a drawn
    // sample. The drawn samples in `drawn`.
    void _checkTraced(QVector<RyPoint>& drawn);

    std::unique_ptr<HandCompiledFunctions> m_make;
    std::unique_ptr<RyConstantSet> m_constants;
};

void TestCurveKinds::init()
{
    m_make.reset(new HandCompiledFunctions);
    m_constants.reset(new RyConstantSet);
}

RyFunction5 TestCurveKinds::_make(const QStringList& texts, RyFunctionType kind)
{
    RyFunction5 f = m_make->make(texts, kind);
    f.options.constantSet = m_constants.get();
    f.String2Domain(QString()); // the kind's own default domain
    return f;
}

RyFunction5 TestCurveKinds::_typed(const QString& entry)
{
    RyFunction5 f(&m_make->plane);
    f.options.constantSet = m_constants.get();
    f.options.Entered = entry;
    f.RegenerateExecs(false);
    return f;
}

RyFunction5 TestCurveKinds::_relation(const QString& left, const QString& right, RyOpCode relation)
{
    RyFunction5 f
        = _make(QStringList { left + QStringLiteral("-(") + right + QLatin1Char(')') }, FT_RELATION);
    f.leftSideExec = compiledExpression(left);
    f.rightSideExec = compiledExpression(right);
    f.relation = relation;
    return f;
}

void TestCurveKinds::polarCircleCloses()
{
    m_make->setAngleSystem(AS_DEGREES);
    RyFunction5 f = _make(QStringList { QStringLiteral("1") }, FT_POLAR);
    QCOMPARE(f.domain.high, 360.0);
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QCOMPARE(entries.size(), 1600);
    QCOMPARE(entries.first().parameter, 0.0);
    QCOMPARE(entries.last().parameter, 360.0);
    // Plane points on the unit circle, the turn closed at 360 degrees
    // exactly, no sample past it.
    for (const RyDisplayEntry& e : entries) {
        QVERIFY(std::abs(std::hypot(e.point.x, e.point.y) - 1) < 1e-12);
        QVERIFY(e.inside && !e.penUp);
    }
    QVERIFY(samePoint(entries.first().point, entries.last().point, 1e-9));
    QVERIFY(samePoint(entries.at(0).point, RyPoint(1, 0), 1e-12));
}

void TestCurveKinds::polarNegativeRadius_data()
{
    QTest::addColumn<bool>("ukPolar");
    QTest::addColumn<int>("outside");
    // r = sin θ is negative from 180 to 360 degrees: drawn there a second
    // time unless UKPolar leaves it out.
    QTest::newRow("negative radius drawn") << false << 0;
    QTest::newRow("UKPolar: first half-turn only") << true << 1;
}

void TestCurveKinds::polarNegativeRadius()
{
    QFETCH(bool, ukPolar);
    QFETCH(int, outside);
    m_make->setAngleSystem(AS_DEGREES);
    RyFunction5 f = _make(QStringList { QStringLiteral("SIN(X)") }, FT_POLAR);
    f.options.UKPolar = ukPolar;
    f.RegenerateAllBUTExec(false, false);
    for (const RyDisplayEntry& e : f.pointLists.at(0).entries) {
        const double theta = e.parameter;
        if (theta > 181 && theta < 359)
            QCOMPARE(int(!e.inside), outside);
        else if (theta > 1 && theta < 179)
            QVERIFY(e.inside);
    }
}

// θ = π/4 with a range of r on both sides of 0 is the segment through the
// pole, from r = −2 (in the third quadrant) to r = 2; without one, the ray
// from the pole.
void TestCurveKinds::rayThroughThePole()
{
    const double end = std::sqrt(2.0);
    for (const char* typed : { "θ = π/4; −2 < r < 2", "θ = π/4; |r| < 2" }) {
        RyFunction5 f = _typed(QString::fromUtf8(typed));
        QVERIFY2(f.isValid, typed);
        f.RegenerateAllBUTExec(false, false);
        QCOMPARE(f.pointLists.size(), 1);
        const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
        QVERIFY2(samePoint(entries.first().point, RyPoint(-end, -end), 1e-9), typed);
        QVERIFY2(std::any_of(entries.cbegin(), entries.cend(),
                     [end](const RyDisplayEntry& e) { return samePoint(e.point, RyPoint(end, end), 1e-9); }),
            typed);
        for (const RyDisplayEntry& e : entries)
            QVERIFY2(std::abs(e.point.x - e.point.y) < 1e-9 && std::abs(e.point.x) <= end + 0.02, typed);
    }
    RyFunction5 ray = _typed(QStringLiteral("θ = π/4"));
    ray.RegenerateAllBUTExec(false, false);
    QVERIFY(samePoint(ray.pointLists.at(0).entries.first().point, RyPoint(0, 0), 1e-12));
}

void TestCurveKinds::polarPlottedAsPointsIsCapped()
{
    m_make->setAngleSystem(AS_DEGREES);
    RyFunction5 f = _make(QStringList { QStringLiteral("1") }, FT_POLAR);
    f.options.PlotAsPoints = true;
    f.options.PointDelta = QStringLiteral("30");
    f.RegenerateAllBUTExec(false, false);
    // 0, 30, ..., 360: none past the end of the range.
    QCOMPARE(f.pointLists.at(0).entries.size(), 13);
    QCOMPARE(f.pointLists.at(0).entries.last().parameter, 360.0);
    QCOMPARE(f.pointLists.at(0).entries.at(3).parameter, 90.0);

    // A step typed far too small is widened to fit the cap.
    f.options.PointDelta = QStringLiteral("0.0000001");
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QCOMPARE(entries.size(), RyFunction5::MaxPlottedSamples);
    QVERIFY(std::abs(entries.last().parameter - 360) <= 1e-9);
}

void TestCurveKinds::parametricCurve()
{
    RyFunction5 f = _make(QStringList { QStringLiteral("COS(X)"), QStringLiteral("SIN(X)") }, FT_PARAMETRIC);
    f.domain.high = 2 * M_PI;
    f.execArrays[1].valid = false; // only the first array is sampled
    m_constants->variable(QStringLiteral("t"))->set(M_PI / 2);
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QCOMPARE(entries.size(), 1601);
    for (const RyDisplayEntry& e : entries) {
        QCOMPARE(e.point, RyPoint(std::cos(e.parameter), std::sin(e.parameter)));
        QVERIFY(e.inside && !e.penUp);
    }
    QCOMPARE(entries.last().parameter, 2 * M_PI);
    // The variable's value as its text holds it.
    const double t = m_constants->variable(QStringLiteral("t"))->value();
    QCOMPARE(f.sampleParameter, t);
    QVERIFY(samePoint(f.samplePoint, RyPoint(std::cos(t), std::sin(t)), 1e-15));
    QCOMPARE(f.activeExecIndex, 0);
}

// A vector function is the curve its tip traces, over a full turn of t
// where its coordinates turn: r(t) = <cos t, sin t> is the unit circle, not
// one arrow.
void TestCurveKinds::vectorFunctionIsItsCurve()
{
    RyFunction5 f = _typed(QString::fromUtf8("r(t) = ⟨cos t, sin t⟩"));
    QCOMPARE(int(f.components.GetType()), int(FT_PARAMETRIC));
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QCOMPARE(entries.size(), 1601);
    for (const RyDisplayEntry& e : entries)
        QVERIFY(samePoint(e.point, RyPoint(std::cos(e.parameter), std::sin(e.parameter)), 1e-12));
    QCOMPARE(entries.first().parameter, 0.0);
    QVERIFY(std::abs(entries.last().parameter - 2 * M_PI) < 1e-4);
}

// Parametric curves as exercises print them, sampled from the typed entry:
// a coordinate without t is that constant for every t, and a bound on one
// side of t keeps the default span on the other (t ≤ 1 runs from 1 - 20).
void TestCurveKinds::parametricEntriesAsPrinted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<CurveAt>("book");
    const double turn = 6.2832; // the default span of a curve that turns
    QTest::newRow("x = 1; y = 5 sin t; -π/2 ≤ t ≤ π/2")
        << "x = 1; y = 5 sin t; −π/2 ≤ t ≤ π/2" << -M_PI / 2 << M_PI / 2
        << CurveAt([](double t) { return RyPoint(1, 5 * std::sin(t)); });
    QTest::newRow("x = t²; y = 2; -2 ≤ t ≤ 2")
        << "x = t²; y = 2; −2 ≤ t ≤ 2" << -2.0 << 2.0 << CurveAt([](double t) { return RyPoint(t * t, 2); });
    QTest::newRow("x = tan t; y = 2")
        << "x = tan t; y = 2" << 0.0 << turn << CurveAt([](double t) { return RyPoint(std::tan(t), 2); });
    QTest::newRow("y = 3; x = t") << "y = 3; x = t" << 0.0 << 20.0
                                  << CurveAt([](double t) { return RyPoint(t, 3); });
    QTest::newRow("r(t) = ⟨t, 2⟩") << "r(t) = ⟨t, 2⟩" << 0.0 << 20.0
                                   << CurveAt([](double t) { return RyPoint(t, 2); });
    const CurveAt parabola = [](double t) { return RyPoint(t * t + 2 * t + 1, t + 1); };
    QTest::newRow("t ≤ 1") << "x = t² + 2t + 1; y = t + 1; t ≤ 1" << -19.0 << 1.0 << parabola;
    QTest::newRow("t < 1") << "x = t² + 2t + 1; y = t + 1; t < 1" << -19.0 << 1.0 << parabola;
    QTest::newRow("1 ≥ t") << "x = t² + 2t + 1; y = t + 1; 1 ≥ t" << -19.0 << 1.0 << parabola;
    QTest::newRow("t ≥ 25") << "x = t² + 2t + 1; y = t + 1; t ≥ 25" << 25.0 << 45.0 << parabola;
    QTest::newRow("t ≥ -3") << "x = t² + 2t + 1; y = t + 1; t ≥ −3" << -3.0 << 17.0 << parabola;
    QTest::newRow("a turning curve, t ≤ 0")
        << "x = cos t; y = sin t; t ≤ 0" << -turn << 0.0
        << CurveAt([](double t) { return RyPoint(std::cos(t), std::sin(t)); });
}

void TestCurveKinds::parametricEntriesAsPrinted()
{
    QFETCH(QString, typed);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(CurveAt, book);
    RyFunction5 f = _typed(typed);
    QVERIFY(f.isValid);
    QCOMPARE(int(f.components.GetType()), int(FT_PARAMETRIC));
    QVERIFY(std::abs(f.domain.low - low) < 1e-9);
    QVERIFY(std::abs(f.domain.high - high) < 1e-9);
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QVERIFY(entries.size() >= 1601);
    // From the low end to the high end exactly, no sample beyond either.
    QVERIFY(std::abs(entries.first().parameter - low) < 1e-9);
    QVERIFY(std::abs(entries.last().parameter - high) < 1e-9);
    QVERIFY(std::all_of(entries.cbegin(), entries.cend(),
        [low, high](const RyDisplayEntry& e) { return e.parameter >= low && e.parameter <= high; }));
    for (const RyDisplayEntry& e : entries) {
        const RyPoint expected = book(e.parameter);
        QVERIFY2(samePoint(e.point, expected, 1e-9 * std::max(1.0, std::abs(expected.x))),
            qPrintable(QStringLiteral("t = %1: (%2, %3)").arg(e.parameter).arg(e.point.x).arg(e.point.y)));
    }
}

// Curves run through at speeds that differ by 10^6 along their range (the
// book's half circle for t >= 0 comes round almost wholly for t below 3 of
// its 1000): each chord drawn lies within a pixel of the curve between its
// samples, on a small plot and a large one.
void TestCurveKinds::parametricChordsWithinAPixel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<CurveAt>("book");
    QTest::addColumn<QSize>("size");
    const CurveAt halfCircle
        = [](double t) { return RyPoint((1 - t * t) / (1 + t * t), 2 * t / (1 + t * t)); };
    const CurveAt turns = [](double t) { return RyPoint(std::cos(std::log(t)), std::sin(std::log(t))); };
    const CurveAt spiral = [](double t) {
        const double r = 1 / (1 + t * t);
        return RyPoint(r * std::cos(6 * std::atan(t)), r * std::sin(6 * std::atan(t)));
    };
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) }) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable("half circle, 0 ≤ t ≤ 1000" + at))
            << "x = (1 − t²)/(1 + t²); y = 2t/(1 + t²); 0 ≤ t ≤ 1000" << halfCircle << size;
        QTest::newRow(qPrintable("half circle, −1000 ≤ t ≤ 0" + at))
            << "x = (1 − t²)/(1 + t²); y = 2t/(1 + t²); −1000 ≤ t ≤ 0" << halfCircle << size;
        QTest::newRow(qPrintable("circle in ln t, 0.001 ≤ t ≤ 1000" + at))
            << "x = cos(ln t); y = sin(ln t); 0.001 ≤ t ≤ 1000" << turns << size;
        QTest::newRow(qPrintable("spiral in atan t, 0 ≤ t ≤ 1000" + at))
            << "x = cos(6 atan t)/(1 + t²); y = sin(6 atan t)/(1 + t²); 0 ≤ t ≤ 1000" << spiral << size;
    }
}

void TestCurveKinds::parametricChordsWithinAPixel()
{
    QFETCH(QString, typed);
    QFETCH(CurveAt, book);
    QFETCH(QSize, size);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    _showWindow(&painter, QRect(QPoint(0, 0), size), QRectF(-1.2, -1.2, 2.4, 2.4));
    RyFunction5 f = _typed(typed);
    QVERIFY(f.isValid);
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    const RyPlane5& plane = m_make->plane;
    double farthest = 0;
    QString where;
    for (int i = 1; i < entries.size(); ++i) {
        const RyDisplayEntry& a = entries.at(i - 1);
        const RyDisplayEntry& b = entries.at(i);
        QVERIFY(!b.penUp);
        const RyPoint p = plane.S(a.point);
        const RyPoint q = plane.S(b.point);
        // The curve between the two samples, looked at in 64 steps of t,
        // against the segment drawn between them.
        for (int k = 1; k < 64; ++k) {
            const double t = a.parameter + (b.parameter - a.parameter) * k / 64;
            const RyPoint c = plane.S(book(t));
            const double dx = q.x - p.x;
            const double dy = q.y - p.y;
            const double along = std::clamp(
                ((c.x - p.x) * dx + (c.y - p.y) * dy) / std::max(dx * dx + dy * dy, 1e-300), 0.0, 1.0);
            const double off = std::hypot(c.x - p.x - along * dx, c.y - p.y - along * dy);
            if (off > farthest) {
                farthest = off;
                where = QStringLiteral("t = %1 between %2 and %3").arg(t).arg(a.parameter).arg(b.parameter);
            }
        }
    }
    QVERIFY2(farthest <= 1, qPrintable(QStringLiteral("%1 pixels off at %2").arg(farthest).arg(where)));
}

void TestCurveKinds::parametricWithEmptyFirstExpression()
{
    RyFunction5 f
        = _make(QStringList { QString(), QStringLiteral("X"), QStringLiteral("X^2") }, FT_PARAMETRIC);
    f.RegenerateAllBUTExec(false, false);
    // The empty array is passed over alone; the next two make the curve.
    QCOMPARE(f.pointLists.size(), 1);
    QCOMPARE(f.pointLists.at(0).execIndex, 1);
    for (const RyDisplayEntry& e : f.pointLists.at(0).entries)
        QCOMPARE(e.point, RyPoint(e.parameter, e.parameter * e.parameter));
}

void TestCurveKinds::complexRoots_data()
{
    QTest::addColumn<QStringList>("values"); // n, a, b, c, d
    QTest::addColumn<QVector<RyPoint>>("roots");
    const double h = std::sqrt(3.0);
    QTest::newRow("n = 1: w + c + di")
        << QStringList { "1", "2", "3", "0.5", "-1" } << QVector<RyPoint> { RyPoint(2.5, 2) };
    QTest::newRow("cube roots of 8") << QStringList { "3", "8" }
                                     << QVector<RyPoint> { RyPoint(2, 0), RyPoint(-1, h), RyPoint(-1, -h) };
    QTest::newRow("square roots of -4, moved")
        << QStringList { "2", "-4", "0", "1", "1" } << QVector<RyPoint> { RyPoint(1, 3), RyPoint(1, -1) };
    QTest::newRow("fractional n: the next whole number of points")
        << QStringList { "2.5", "1" }
        << QVector<RyPoint> { RyPoint(1, 0), RyPoint(std::cos(2 * M_PI / 2.5), std::sin(2 * M_PI / 2.5)),
               RyPoint(std::cos(4 * M_PI / 2.5), std::sin(4 * M_PI / 2.5)) };
    QTest::newRow("n = 0: no root") << QStringList { "0", "1" } << QVector<RyPoint>();
    QTest::newRow("negative n: no root") << QStringList { "-2", "1" } << QVector<RyPoint>();
}

void TestCurveKinds::complexRoots()
{
    QFETCH(QStringList, values);
    QFETCH(QVector<RyPoint>, roots);
    RyFunction5 f = _make(values, FT_COMPLEX);
    for (int i = 1; i < f.execArrays.size(); ++i)
        f.execArrays[i].valid = false;
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QCOMPARE(entries.size(), roots.size());
    for (int i = 0; i < roots.size(); ++i)
        QVERIFY2(samePoint(entries.at(i).point, roots.at(i), 1e-8), qPrintable(QString::number(i)));
    // One point of interest per root.
    QCOMPARE(f.pointsOfInterest.size(), roots.size());
    for (const RyPointOfInterest& poi : f.pointsOfInterest)
        QCOMPARE(poi.type, qint32(POI_COMPLEX_POINT));

    // A huge typed n gives the capped number of roots.
    values[0] = QStringLiteral("1000000000");
    RyFunction5 many = _make(values, FT_COMPLEX);
    for (int i = 1; i < many.execArrays.size(); ++i)
        many.execArrays[i].valid = false;
    many.RegenerateAllBUTExec(false, false);
    QCOMPARE(many.pointLists.at(0).entries.size(), RyFunction5::MaxComplexRoots);
}

void TestCurveKinds::complexWithoutValidExpression()
{
    RyFunction5 f = _make(QStringList { QStringLiteral("3"), QStringLiteral("8") }, FT_COMPLEX);
    for (RyExecArray& array : f.execArrays)
        array.valid = false;
    f.RegenerateAllBUTExec(false, false);
    QVERIFY(f.pointLists.isEmpty());
}

void TestCurveKinds::pointsAndVectors_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QVector<RyPoint>>("points");
    QTest::addColumn<QVector<int>>("connections");
    QTest::newRow("point, +, vector")
        << "(1,2)+<3,4>" << QVector<RyPoint> { RyPoint(1, 2), RyPoint(4, 6) } << QVector<int> { 0, 6 };
    QTest::newRow("a vector first starts at the origin")
        << "-<3,4>" << QVector<RyPoint> { RyPoint(-3, -4) } << QVector<int> { 6 };
    QTest::newRow("a single vector") << "<3,4>" << QVector<RyPoint> { RyPoint(3, 4) } << QVector<int> { 6 };
    QTest::newRow("printed angle brackets")
        << QString::fromUtf8("⟨4, 1⟩ + ⟨1, 1⟩") << QVector<RyPoint> { RyPoint(4, 1), RyPoint(5, 2) }
        << QVector<int> { 6, 6 };
    QTest::newRow("joined points") << "(0,0)+(1,1)~(2,0)"
                                   << QVector<RyPoint> { RyPoint(0, 0), RyPoint(1, 1), RyPoint(2, 0) }
                                   << QVector<int> { 0, 1, 2 };
    QTest::newRow("vectors in a chain")
        << "<1,0>+<0,1>-<2,2>" << QVector<RyPoint> { RyPoint(1, 0), RyPoint(1, 1), RyPoint(-1, -1) }
        << QVector<int> { 6, 6, 6 };
    QTest::newRow("a scaled vector") << "(1,1)+2<1,2>" << QVector<RyPoint> { RyPoint(1, 1), RyPoint(3, 5) }
                                     << QVector<int> { 0, 6 };
    // The factor is the whole number typed before the vector.
    QTest::newRow("a factor of a product")
        << "(1,1)+2*3<0.5,1>" << QVector<RyPoint> { RyPoint(1, 1), RyPoint(4, 7) } << QVector<int> { 0, 6 };
    QTest::newRow("a factor of a fraction")
        << "(1,1)+1/2<1,2>" << QVector<RyPoint> { RyPoint(1, 1), RyPoint(1.5, 2) } << QVector<int> { 0, 6 };
    QTest::newRow("a factor of a root")
        << "(1,1)+sqrt(4)<1,2>" << QVector<RyPoint> { RyPoint(1, 1), RyPoint(3, 5) } << QVector<int> { 0, 6 };
    QTest::newRow("a factor of a power")
        << "(1,1)+2^2<1,2>" << QVector<RyPoint> { RyPoint(1, 1), RyPoint(5, 9) } << QVector<int> { 0, 6 };
    QTest::newRow("a subtracted factor of a product")
        << "(1,1)-2*3<1,1>" << QVector<RyPoint> { RyPoint(1, 1), RyPoint(-5, -5) } << QVector<int> { 0, 6 };
    QTest::newRow("a factor without a sign")
        << "(1,1) 3/2<2,4>" << QVector<RyPoint> { RyPoint(1, 1), RyPoint(3, 6) } << QVector<int> { 0, 6 };
    // Sums of multiples of vectors: each factor scales the vector after it.
    QTest::newRow("two factored vectors")
        << QString::fromUtf8("2⟨1, −2⟩ − 3⟨0, 1⟩") << QVector<RyPoint> { RyPoint(2, -4), RyPoint(2, -7) }
        << QVector<int> { 6, 6 };
    QTest::newRow("three vectors, two factored")
        << QString::fromUtf8("⟨1, −2⟩ + 2⟨0, 4⟩ − 3⟨1, 1⟩")
        << QVector<RyPoint> { RyPoint(1, -2), RyPoint(1, 6), RyPoint(-2, 3) } << QVector<int> { 6, 6, 6 };
    QTest::newRow("four factored vectors")
        << "2<1,0> + 2<0,1> + 3<1,0> - 4<0,1>"
        << QVector<RyPoint> { RyPoint(2, 0), RyPoint(2, 2), RyPoint(5, 2), RyPoint(5, -2) }
        << QVector<int> { 6, 6, 6, 6 };
    // A capital letter before a point's brackets names it.
    QTest::newRow("named points") << "P(1, 2) Q(-3,0.5)"
                                  << QVector<RyPoint> { RyPoint(1, 2), RyPoint(-3, 0.5) }
                                  << QVector<int> { 0, 0 };
    QTest::newRow("a named point alone")
        << "A(1, 2)" << QVector<RyPoint> { RyPoint(1, 2) } << QVector<int> { 0 };
    QTest::newRow("a named point beside a vector")
        << "V(1, 2) + <3, -1>" << QVector<RyPoint> { RyPoint(1, 2), RyPoint(4, 1) } << QVector<int> { 0, 6 };
    // No point after a factor without a value has one.
    QTest::newRow("a factor without a value ends the list")
        << "(1,1)+1/0<1,2>(5,5)" << QVector<RyPoint> { RyPoint(1, 1) } << QVector<int> { 0 };
}

void TestCurveKinds::pointsAndVectors()
{
    QFETCH(QString, entry);
    QFETCH(QVector<RyPoint>, points);
    QFETCH(QVector<int>, connections);
    RyFunction5 f(&m_make->plane);
    f.options.constantSet = m_constants.get();
    f.options.Entered = entry;
    f.RegenerateExecs(false);
    QCOMPARE(int(f.components.GetType()), int(FT_POINTS));
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QCOMPARE(entries.size(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        QVERIFY2(samePoint(entries.at(i).point, points.at(i), 1e-12), qPrintable(QString::number(i)));
        QCOMPARE(int(entries.at(i).connection), connections.at(i));
    }
    QCOMPARE(f.pointsOfInterest.size(), points.size());
    QCOMPARE(f.pointsOfInterest.last().type, qint32(POI_POINT));
    QCOMPARE(f.pointsOfInterest.last().screenPoint, m_make->plane.S(points.last()).toQPointF());
}

// A factor of a point list that does not read whole as a number leaves the
// entry undrawn, never drawn with the part of it that was read.
void TestCurveKinds::pointListFactorsReadWhole_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("numbers side by side") << "(1,1)+2 3<1,2>";
    QTest::newRow("subtracted numbers side by side") << "(1,1)-2 3<1,2>";
    QTest::newRow("a variable") << "(1,1)+x<1,2>";
    QTest::newRow("a sign without its operand") << "(1,1)+2*<1,2>";
    QTest::newRow("after the last vector") << "(1,1)+<1,2> 2 3";
}

void TestCurveKinds::pointListFactorsReadWhole()
{
    QFETCH(QString, entry);
    RyFunction5 f(&m_make->plane);
    f.options.constantSet = m_constants.get();
    f.options.Entered = entry;
    f.RegenerateExecs(false);
    QCOMPARE(int(f.components.GetType()), int(FT_POINTS));
    QVERIFY(!f.isValid);
}

void TestCurveKinds::polarPointsAndScale()
{
    m_make->setAngleSystem(AS_DEGREES);
    RyFunction5 f(&m_make->plane);
    f.options.constantSet = m_constants.get();
    f.options.Entered = QStringLiteral("p(2,90)");
    f.RegenerateExecs(false);
    QCOMPARE(int(f.components.GetType()), int(FT_POLARPOINTS));
    f.RegenerateAllBUTExec(false, false);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QCOMPARE(entries.size(), 1);
    QVERIFY(samePoint(entries.at(0).point, RyPoint(0, 2), 1e-9));
    QCOMPARE(f.pointsOfInterest.at(0).type, qint32(POI_VECTOR_POINT));
    // The point read last is the function's stored point.
    QCOMPARE(f.GetPointDispatcher(0, 0, 0), RyPoint(2, 90));
}

void TestCurveKinds::slopeField_data()
{
    QTest::addColumn<double>("minorStep");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("samples");
    QTest::newRow("minor step 1, ratio 1") << 1.0 << 1.0 << 11 * 11;
    QTest::newRow("ratio a third") << 1.0 << 0.333333333 << 4 * 4;
    QTest::newRow("ratio 2") << 1.0 << 2.0 << 21 * 21;
    QTest::newRow("no minor step") << 0.0 << 1.0 << 0;
    QTest::newRow("ratio 0") << 1.0 << 0.0 << 0;
    QTest::newRow("negative ratio") << 1.0 << -1.0 << 0;
    QTest::newRow("a tiny step is capped")
        << 1e-7 << 1.0 << RyFunction5::MaxSlopeFieldSteps * RyFunction5::MaxSlopeFieldSteps;
}

void TestCurveKinds::slopeField()
{
    QFETCH(double, minorStep);
    QFETCH(double, ratio);
    for (RyAxis5* axis : { m_make->plane.xAxis, m_make->plane.yAxis }) {
        HandCompiledFunctions::setAxis(axis, QStringLiteral("-5"), QStringLiteral("5"), QStringLiteral("1"));
        axis->minorStep = minorStep;
    }
    RyFunction5 f = _make(QStringList { QStringLiteral("X-Y") }, FT_SLOPEFIELD);
    f.options.slopeRatio = ratio;
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    QTEST(int(entries.size()), "samples");
    if (entries.isEmpty())
        return;
    // Row by row from the bottom left, each with the field's value.
    QCOMPARE(entries.first().point, RyPoint(-5, -5));
    for (const RyDisplayEntry& e : entries)
        QCOMPARE(e.slope, e.point.x - e.point.y);
    QVERIFY(entries.at(1).point.y == -5 && entries.at(1).point.x > -5);
    QCOMPARE(f.pointsOfInterest.size(), std::min(entries.size(), RyFunction5::MaxPointsOfInterest));
    QCOMPARE(f.pointsOfInterest.at(1).type, qint32(POI_SLOPE_FIELD));
    QCOMPARE(f.pointsOfInterest.at(1).parameter, entries.at(1).slope);
}

void TestCurveKinds::solutionCurve()
{
    m_make->plane.xAxis->minorStep = 1;
    RyFunction5 f = _make(QStringList { QStringLiteral("X") }, FT_SLOPEFIELD); // y' = x
    f.options.slopeRatio = 1;
    f.RegenerateAllBUTExec(false, false);
    const int before = f.pointLists.size();
    f.AddDifferentialCurve(RyPoint(0, 0));
    QCOMPARE(f.pointLists.size(), before + 1);
    const RyDisplayList& curve = f.pointLists.last();
    QVERIFY(!curve.breakArrows);
    QVERIFY(curve.entries.size() > 100 && curve.entries.size() <= 1600);
    // The solution y = x^2 / 2, by steps of 0.02, each sample at its own x
    // (the steps are exact for a slope of x alone): the start lies among
    // the samples, which run from left to right.
    bool startFound = false;
    for (int i = 0; i < curve.entries.size(); ++i) {
        const RyDisplayEntry& e = curve.entries.at(i);
        startFound |= e.point == RyPoint(0, 0);
        if (i > 0)
            QVERIFY(std::abs(e.point.x - curve.entries.at(i - 1).point.x - 0.02) < 1e-12);
        QVERIFY2(
            std::abs(e.point.y - e.point.x * e.point.x / 2) < 1e-9, qPrintable(QString::number(e.point.x)));
    }
    QVERIFY(startFound);
    // It ends where it leaves the plane.
    QVERIFY(!curve.entries.last().inside);
    // Steps of a thousandth of a minor step would cross the plane in more
    // samples than a list holds: the walk stops at 1600.
    m_make->plane.xAxis->minorStep = 0.01;
    f.AddDifferentialCurve(RyPoint(0, 0));
    QCOMPARE(f.pointLists.last().entries.size(), 1600);
    QVERIFY(f.pointLists.last().entries.last().inside);
    // Nothing for other kinds.
    RyFunction5 g = _make(QStringList { QStringLiteral("X") }, FT_CARTESIAN);
    g.RegenerateAllBUTExec(false, false);
    g.AddDifferentialCurve(RyPoint(0, 0));
    QCOMPARE(g.pointLists.size(), 1);
}

void TestCurveKinds::solutionCurveOutsideThePlane()
{
    m_make->plane.xAxis->minorStep = 1;
    RyFunction5 f = _make(QStringList { QStringLiteral("X") }, FT_SLOPEFIELD);
    f.options.slopeRatio = 1;
    f.RegenerateAllBUTExec(false, false);
    // The solution y = x²/2 − 1250 never comes into the plane: the list
    // holds the start alone.
    f.AddDifferentialCurve(RyPoint(50, 0));
    QCOMPARE(f.pointLists.last().entries.size(), 1);
    QCOMPARE(f.pointLists.last().entries.at(0).point, RyPoint(50, 0));
    QVERIFY(f.pointLists.last().entries.at(0).penUp);

    // y = x²/2 through (20, 200) crosses it: the walk comes from the point
    // to the plane and keeps what it draws there, with the samples just
    // outside where it enters and leaves.
    f.AddDifferentialCurve(RyPoint(20, 200));
    const QVector<RyDisplayEntry>& crossing = f.pointLists.last().entries;
    int inside = 0;
    for (const RyDisplayEntry& e : crossing) {
        QVERIFY2(
            std::abs(e.point.y - e.point.x * e.point.x / 2) < 1e-6, qPrintable(QString::number(e.point.x)));
        inside += e.inside ? 1 : 0;
    }
    // |x| ≤ √20 by steps of 0.02.
    QVERIFY2(inside >= 446 && inside <= 448, qPrintable(QString::number(inside)));
    QCOMPARE(crossing.size(), inside + 2);
    QVERIFY(!crossing.first().inside && !crossing.last().inside);
}

// y' = sqrt(x) has no slope left of the y axis: the solution through
// (1, 2/3), y = 2/3 x^(3/2), ends at the axis. No step is taken with the
// undefined number, which would add a sample far below the window and draw
// a line from the curve straight down to its edge.
void TestCurveKinds::solutionCurveEndsWhereTheFieldHasNoSlope()
{
    m_make->plane.xAxis->minorStep = 1;
    RyFunction5 f = _make(QStringList { QStringLiteral("SQRT(X)") }, FT_SLOPEFIELD);
    f.options.slopeRatio = 1;
    f.RegenerateAllBUTExec(false, false);
    f.AddDifferentialCurve(RyPoint(1, 2.0 / 3));
    const QVector<RyDisplayEntry>& samples = f.pointLists.last().entries;
    QVERIFY(samples.size() > 100);
    double leftmost = 1;
    for (const RyDisplayEntry& e : samples) {
        QVERIFY2(e.point.x > -1e-9, qPrintable(QString::number(e.point.x)));
        const double solution = 2.0 / 3 * std::pow(std::max(e.point.x, 0.0), 1.5);
        QVERIFY2(std::abs(e.point.y - solution) < 1e-3, qPrintable(QString::number(e.point.y)));
        leftmost = std::min(leftmost, e.point.x);
    }
    QVERIFY2(leftmost < 0.05, qPrintable(QString::number(leftmost)));
}

void TestCurveKinds::slopeFieldWhereTheSlopeHasNoValue_data()
{
    QTest::addColumn<QString>("typed");
    // The field's slope, UndefinedNumber where it has none.
    QTest::addColumn<RelationValue>("slope");
    // Not 0 where the slope has no value but runs off toward the place.
    QTest::addColumn<RelationValue>("runsOff");
    // Whether the field has a slope left of the y axis.
    QTest::addColumn<bool>("left");
    const auto undefinedUnless = [](bool defined, double value) { return defined ? value : UndefinedNumber; };
    const RelationValue onTheYAxis = [](double x, double) { return x == 0; };
    QTest::newRow("√x y′ = y + 2x") << QStringLiteral("√x y′ = y + 2x")
                                    << RelationValue([=](double x, double y) {
                                           return undefinedUnless(x > 0, (y + 2 * x) / std::sqrt(x));
                                       })
                                    << RelationValue([](double x, double y) { return x == 0 && y != 0; })
                                    << false;
    QTest::newRow("y′ = 8x − ln x − 3x⁴") << QStringLiteral(
        "y′ = 8x − ln x − 3x⁴") << RelationValue([=](double x, double) {
        return undefinedUnless(x > 0, 8 * x - std::log(x) - 3 * std::pow(x, 4));
    }) << onTheYAxis << false;
    QTest::newRow("x²y′ = xy − ln x") << QStringLiteral(
        "x²y′ = xy − ln x") << RelationValue([=](double x, double y) {
        return undefinedUnless(x > 0, (x * y - std::log(x)) / (x * x));
    }) << onTheYAxis << false;
    QTest::newRow("xy′ = y + 2x ln x") << QStringLiteral(
        "xy′ = y + 2x ln x") << RelationValue([=](double x, double y) {
        return undefinedUnless(x > 0, (y + 2 * x * std::log(x)) / x);
    }) << onTheYAxis << false;
    // Controls: a slope everywhere, and one that runs off on the x axis,
    // where the field stands upright, but at the origin, where it is 0/0.
    QTest::newRow("y′ = x + y") << QStringLiteral("y′ = x + y")
                                << RelationValue([](double x, double y) { return x + y; })
                                << RelationValue([](double, double) { return 0; }) << true;
    QTest::newRow("dy/dx = x/y") << QStringLiteral("dy/dx = x/y") << RelationValue([=](double x, double y) {
        return undefinedUnless(y != 0, x / y);
    }) << RelationValue([](double x, double y) { return y == 0 && x != 0; })
                                 << true;
}

// A slope field has a segment at every place of its grid where the slope
// has a value, and where it runs off (upright there), and none where it has
// no value: √x and ln x have none left of the y axis. The solution curves
// right of it are drawn as before.
void TestCurveKinds::slopeFieldWhereTheSlopeHasNoValue()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(RelationValue, slope);
    QFETCH(RelationValue, runsOff);
    QFETCH(bool, left);
    const QImage image = _picture(typed, QSize(480, 480));
    RyFunction5 f = _typed(typed);
    QCOMPARE(int(f.components.GetType()), int(FT_SLOPEFIELD));
    f.RegenerateAllBUTExec(false, false);
    const RyPlane5& plane = m_make->plane;
    QCOMPARE(plane.xAxis->minorStep, 1.0);
    QCOMPARE(plane.yAxis->minorStep, 1.0);
    QCOMPARE(f.options.slopeRatio, 1.0);

    // Every place of the grid from -10 to 10 by 1 with a slope, or where
    // the slope runs off, is a sample with the field's value there.
    const QVector<RyDisplayEntry>& samples = f.pointLists.at(0).entries;
    int expected = 0;
    for (int y = -10; y <= 10; ++y)
        for (int x = -10; x <= 10; ++x)
            if (HasValue(slope(x, y)) || runsOff(x, y) != 0)
                ++expected;
    QCOMPARE(samples.size(), expected);
    for (const RyDisplayEntry& e : samples) {
        const double value = slope(e.point.x, e.point.y);
        const QString at = QStringLiteral("(%1, %2)").arg(e.point.x).arg(e.point.y);
        if (!HasValue(value))
            QVERIFY2(!HasValue(e.slope) && runsOff(e.point.x, e.point.y) != 0, qPrintable(at));
        else
            QVERIFY2(std::abs(e.slope - value) <= 1e-9 * std::max(1.0, std::abs(value)), qPrintable(at));
    }

    // No red left of the y axis (half a grid step from it), and segments
    // right of it.
    const double axis = plane.S(RyPoint(-0.5, 0)).x;
    int leftInk = 0, rightInk = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) < 150)
                ++(x < axis ? leftInk : rightInk);
        }
    QVERIFY2(left ? leftInk > 1000 : leftInk == 0, qPrintable(QString::number(leftInk)));
    QVERIFY2(rightInk > 1000, qPrintable(QString::number(rightInk)));

    // The solution through (1, 1) is drawn as before, right of the axis.
    f.AddDifferentialCurve(RyPoint(1, 1));
    const QVector<RyDisplayEntry>& curve = f.pointLists.last().entries;
    QVERIFY2(curve.size() > 50, qPrintable(QString::number(curve.size())));
    if (!left) {
        for (const RyDisplayEntry& e : curve)
            QVERIFY(e.point.x > -1e-9);
    }
}

void TestCurveKinds::implicitCircleIsClosed()
{
    RyFunction5 f = _relation(QStringLiteral("X^2+Y^2"), QStringLiteral("25"));
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    const QVector<QVector<RyPoint>> runs = runsOf(f.pointLists.at(0));
    QVERIFY(!runs.isEmpty());
    int points = 0;
    for (const QVector<RyPoint>& run : runs) {
        QVERIFY(run.size() > 2);
        QVERIFY2(samePoint(run.first(), run.last(), 1e-8), qPrintable(QString::number(run.size())));
        for (const RyPoint& p : run)
            QVERIFY(std::abs(std::hypot(p.x, p.y) - 5) < 20.0 / 150 / 64 * 2);
        points += run.size();
    }
    // About one point per cell along the circle, and no cell twice.
    QVERIFY2(points > 200 && points < 500, qPrintable(QString::number(points)));
}

void TestCurveKinds::implicitWithoutZeroSet()
{
    RyFunction5 f = _relation(QStringLiteral("X^2+Y^2"), QStringLiteral("-1"));
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(f.pointLists.size(), 1);
    QVERIFY(f.pointLists.at(0).entries.isEmpty());
}

void TestCurveKinds::implicitLeavesAndReenters()
{
    // A circle of radius 12 about the origin leaves the window -10 .. 10 at
    // every side: four arcs, each run from border to border.
    RyFunction5 f = _relation(QStringLiteral("X^2+Y^2"), QStringLiteral("144"));
    f.RegenerateAllBUTExec(false, false);
    const QVector<QVector<RyPoint>> runs = runsOf(f.pointLists.at(0));
    QCOMPARE(runs.size(), 4);
    const auto onBorder = [](const RyPoint& p) {
        const double cell = 20.0 / 150;
        return std::abs(std::abs(p.x) - 10) <= cell || std::abs(std::abs(p.y) - 10) <= cell;
    };
    for (const QVector<RyPoint>& run : runs) {
        QVERIFY(onBorder(run.first()));
        QVERIFY(onBorder(run.last()));
        QVERIFY(!samePoint(run.first(), run.last(), 1));
    }
}

void TestCurveKinds::implicitDoesNotCrossAPole_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("1/x = y") << "1/X"
                             << "Y";
    QTest::newRow("10^6/x = 10^6 y") << "1000000/X"
                                     << "1000000*Y";
}

// Whatever the scale of its sides, a relation is not traced across its pole.
void TestCurveKinds::implicitDoesNotCrossAPole()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    RyFunction5 f = _relation(left, right);
    f.RegenerateAllBUTExec(false, false);
    const QVector<QVector<RyPoint>> runs = runsOf(f.pointLists.at(0));
    QVERIFY(runs.size() >= 2);
    for (const QVector<RyPoint>& run : runs) {
        for (int i = 1; i < run.size(); ++i)
            QVERIFY(!(run.at(i - 1).x < 0 && run.at(i).x > 0) && !(run.at(i - 1).x > 0 && run.at(i).x < 0));
        for (const RyPoint& p : run)
            QVERIFY2(std::abs(p.x * p.y - 1) < 0.2, qPrintable(QStringLiteral("%1 %2").arg(p.x).arg(p.y)));
    }
}

QImage TestCurveKinds::_picture(const QString& typed, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_make->layOut(&painter, image.rect());
    RyFunction5 f = _typed(typed);
    f.options.Pen = RyPen(QColor(Qt::red));
    f.RegenerateAllBUTExec(false, false);
    QVector<RyDomainOverlay> marks;
    f.DrawCurve(&painter, marks, 255, 2, 1, false);
    painter.end();
    QString name = QStringLiteral("curvekinds-%1.png").arg(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
    image.save(ryTestOutputPath(name));
    return image;
}

void TestCurveKinds::_showWindow(QPainter* painter, const QRect& rect, const QRectF& window)
{
    m_make->layOut(painter, rect);
    const auto text = [](double v) { return RyC(v, 12); };
    m_make->plane.options.SetPlane(
        text(window.left()), text(window.right()), text(window.top()), text(window.bottom()));
    m_make->plane.SetRect(rect, painter, m_make->rects);
}

void TestCurveKinds::relationAtAnyScale_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) })
        for (const char* scale : { "1000", "10000", "1000000" })
            QTest::addRow("%s y = %s sin(x y) at %dx%d", scale, scale, size.width(), size.height())
                << QStringLiteral("%1 y = %1 sin(x y)").arg(QLatin1String(scale)) << size;
}

// A relation whose sides are multiplied by one number is the same relation:
// the same picture, pixel for pixel but for a few of rounding.
void TestCurveKinds::relationAtAnyScale()
{
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    const QImage plain = _picture(QStringLiteral("y = sin(x y)"), size);
    const QImage scaled = _picture(typed, size);
    const auto inked = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 150; };
    int plainInk = 0, scaledInk = 0, apart = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const bool p = inked(plain.pixel(x, y));
            const bool q = inked(scaled.pixel(x, y));
            plainInk += p;
            scaledInk += q;
            apart += p != q;
        }
    QVERIFY2(plainInk > 1000, qPrintable(QString::number(plainInk)));
    QVERIFY2(apart <= plainInk / 100,
        qPrintable(QStringLiteral("%1 pixels inked, %2 for the multiple, %3 apart")
                       .arg(plainInk)
                       .arg(scaledInk)
                       .arg(apart)));
}

void TestCurveKinds::_checkTraced(QVector<RyPoint>& drawn)
{
    QFETCH(QString, typed);
    QFETCH(RelationValue, distance);
    QFETCH(CurveAt, set);
    QFETCH(QSize, size);
    QFETCH(QRectF, window);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    m_make->layOut(&painter, image.rect());
    m_make->plane.options.SetPlane(window.left(), window.right(), window.top(), window.bottom());
    m_make->plane.SetRect(image.rect(), &painter, m_make->rects);
    RyFunction5 f = _typed(typed);
    QVERIFY(f.isValid);
    f.RegenerateAllBUTExec(false, false);
    const RyAxis5& xAxis = *m_make->plane.xAxis;
    const RyAxis5& yAxis = *m_make->plane.yAxis;
    const double width = xAxis.drawMax() - xAxis.drawMin();
    const double tolerance = width / 2000;
    const double cell = width / 150;
    // Traced, or sampled as a solution's branches where they have values.
    drawn.clear();
    for (const RyDisplayList& list : qAsConst(f.pointLists))
        for (const RyDisplayEntry& entry : list.entries)
            if (HasValue(entry.point))
                drawn.append(entry.point);
    int off = 0;
    QString first;
    for (const RyPoint& p : qAsConst(drawn)) {
        if (distance(p.x, p.y) > tolerance && off++ == 0)
            first = QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17);
    }
    QVERIFY2(off == 0,
        qPrintable(QStringLiteral("%1 of %2 drawn samples off the relation, the first %3")
                       .arg(off)
                       .arg(drawn.size())
                       .arg(first)));
    int places = 0, missed = 0;
    for (int i = 0; i <= 2000; ++i) {
        const RyPoint q = set(i / 2000.0);
        if (!HasValue(q) || q.x < xAxis.drawMin() || q.x > xAxis.drawMax() || q.y < yAxis.drawMin()
            || q.y > yAxis.drawMax())
            continue;
        ++places;
        const bool near = std::any_of(drawn.cbegin(), drawn.cend(),
            [&](const RyPoint& p) { return std::hypot(p.x - q.x, p.y - q.y) <= 2 * cell; });
        if (!near && missed++ == 0)
            first = QStringLiteral("(%1, %2)").arg(q.x).arg(q.y);
    }
    QVERIFY(places > 100);
    QVERIFY2(missed == 0,
        qPrintable(QStringLiteral("%1 of %2 places of the set not drawn, the first %3")
                       .arg(missed)
                       .arg(places)
                       .arg(first)));
}

// Relations whose sides are roots and logarithms of expressions in x and y
// are drawn where they hold, and not along the edge of the sides' domain,
// where a side has no value beyond.
void TestCurveKinds::relationsOfRootsAndLogarithms_data()
{
    addRelationColumns();
    const double turn = 2 * M_PI;
    const auto circle = [turn](double radius) {
        return std::make_pair(
            RelationValue([radius](double x, double y) { return std::abs(std::hypot(x, y) - radius); }),
            CurveAt([radius, turn](double t) {
                return RyPoint(radius * std::cos(turn * t), radius * std::sin(turn * t));
            }));
    };
    const auto addCircle = [&](const char* name, const QString& typed, double radius) {
        const auto c = circle(radius);
        addRelationRows(name, typed, c.first, c.second);
    };
    addCircle("√(9 − x² − y²) = 2", QStringLiteral("√(9 − x² − y²) = 2"), std::sqrt(5.0));
    addCircle("√(16 − x² − y²) = 3", QStringLiteral("√(16 − x² − y²) = 3"), std::sqrt(7.0));
    addCircle("√(x² + y² − 4) = 1", QStringLiteral("√(x² + y² − 4) = 1"), std::sqrt(5.0));
    // Within a six-hundredth of the edge of the root's domain.
    addCircle("√(9 − x² − y²) = 0.1", QStringLiteral("√(9 − x² − y²) = 0.1"), std::sqrt(8.99));
    addCircle("ln(x² + y²) = 1", QStringLiteral("ln(x² + y²) = 1"), std::exp(0.5));
    // The line x + y = e, across the window.
    addRelationRows(
        "ln(x + y) = 1", QStringLiteral("ln(x + y) = 1"),
        [](double x, double y) { return std::abs(x + y - M_E) / std::sqrt(2.0); },
        [](double t) { return RyPoint(-12 + 24 * t, M_E + 12 - 24 * t); });
    // Hyperbolas xy = c, both branches.
    const auto hyperbola = [](double c) {
        return std::make_pair(
            RelationValue([c](double x, double y) { return std::abs(x * y - c) / std::hypot(x, y); }),
            CurveAt([c](double t) {
                const double x = t < 0.5 ? 0.05 + 24 * t : -0.05 - 24 * (t - 0.5);
                return RyPoint(x, c / x);
            }));
    };
    const auto one = hyperbola(1), four = hyperbola(4);
    addRelationRows("ln(x y) = 0", QStringLiteral("ln(x y) = 0"), one.first, one.second);
    addRelationRows("√(x y) = 2", QStringLiteral("√(x y) = 2"), four.first, four.second);
    // The arc of y = 4 − x² for |x| ≤ 2.
    addRelationRows(
        "√(4 − x²) = √y", QStringLiteral("√(4 − x²) = √(y)"),
        [](double x, double y) {
            return std::abs(x) > 2 ? std::hypot(std::abs(x) - 2, y)
                                   : std::abs(y - 4 + x * x) / std::hypot(2 * x, 1.0);
        },
        [](double t) { return RyPoint(-2 + 4 * t, 4 - (-2 + 4 * t) * (-2 + 4 * t)); });
}

void TestCurveKinds::relationsOfRootsAndLogarithms()
{
    QVector<RyPoint> drawn;
    _checkTraced(drawn);
}

// An equation in x alone holds on a vertical line at each of its roots,
// and one in y alone on a horizontal line, also where a root lies beside a
// pole of a side, between the same two corners of the grid: tan x tan 4x = 1
// holds where cos 5x = 0 (but not where cos x = 0), half its roots 0.0785
// from a pole of tan 4x.
void TestCurveKinds::equationsInOneCoordinateBesidePoles_data()
{
    addRelationColumns();
    QVector<double> roots;
    for (int k = -25; k <= 25; ++k) {
        const double x = M_PI / 10 + k * M_PI / 5;
        if (std::abs(std::cos(x)) > 1e-9)
            roots << x;
    }
    const auto nearest = [roots](double v) {
        double d = std::numeric_limits<double>::infinity();
        for (const double r : roots)
            d = std::min(d, std::abs(v - r));
        return d;
    };
    // Place t of the lines, each from -15 to 15 across.
    const auto along = [roots](double t, bool vertical) {
        const double at = t * roots.size();
        const int line = std::min(int(at), int(roots.size()) - 1);
        const double across = -15 + 30 * (at - line);
        return vertical ? RyPoint(roots.at(line), across) : RyPoint(across, roots.at(line));
    };
    addRelationRows(
        "tan x tan 4x = 1", QStringLiteral("tan(x)tan(4x)=1"),
        [nearest](double x, double) { return nearest(x); }, [along](double t) { return along(t, true); });
    addRelationRows(
        "tan y tan 4y = 1", QStringLiteral("tan(y)tan(4y)=1"),
        [nearest](double, double y) { return nearest(y); }, [along](double t) { return along(t, false); });
}

void TestCurveKinds::equationsInOneCoordinateBesidePoles()
{
    QVector<RyPoint> drawn;
    _checkTraced(drawn);
}

// A relation whose sides are equal on a curve without changing sign there
// (a degenerate locus of a complex-analysis book, a level curve at the edge
// of its root's domain) is drawn as that curve, to its ends.
void TestCurveKinds::degenerateLoci_data()
{
    addRelationColumns();
    // The segment from a to b of the real axis.
    const auto segment = [](double a, double b) {
        return std::make_pair(RelationValue([a, b](double x, double y) {
            return std::hypot(std::max({ a - x, x - b, 0.0 }), y);
        }),
            CurveAt([a, b](double t) { return RyPoint(a + (b - a) * t, 0); }));
    };
    const auto ellipse = segment(-1, 1), fromZero = segment(0, 2), ray = segment(-30, -1);
    addRelationRows(
        "|z − 1| + |z + 1| = 2", QStringLiteral("|z − 1| + |z + 1| = 2"), ellipse.first, ellipse.second);
    addRelationRows(
        "|z| + |z − 2| = 2", QStringLiteral("|z| + |z − 2| = 2"), fromZero.first, fromZero.second);
    addRelationRows("|z − 1| − |z + 1| = 2", QStringLiteral("|z − 1| − |z + 1| = 2"), ray.first, ray.second);
    addRelationRows(
        "√(9 − x² − y²) = 0", QStringLiteral("√(9 − x² − y²) = 0"),
        [](double x, double y) { return std::abs(std::hypot(x, y) - 3); },
        [](double t) { return RyPoint(3 * std::cos(2 * M_PI * t), 3 * std::sin(2 * M_PI * t)); });
    // Level sets of one point, where the difference of the sides has its
    // least or greatest value 0: on the lines of the grid's corners or
    // between them, at a smooth bottom or at a corner of the sides.
    const auto point = [](double a, double b) {
        return std::make_pair(RelationValue([a, b](double x, double y) { return std::hypot(x - a, y - b); }),
            CurveAt([a, b](double) { return RyPoint(a, b); }));
    };
    const auto origin = point(0, 0), off = point(1, -2), corner = point(2, 1);
    addRelationRows("9 − x² − y² = 9", QStringLiteral("9 − x² − y² = 9"), origin.first, origin.second);
    addRelationRows("x² + y² = 0", QStringLiteral("x² + y² = 0"), origin.first, origin.second);
    addRelationRows(
        "(x − 1)² + (y + 2)² = 0", QStringLiteral("(x − 1)² + (y + 2)² = 0"), off.first, off.second);
    addRelationRows("2(x − 1)² + (x − 1)(y + 2) + (y + 2)² = 0",
        QStringLiteral("2(x − 1)² + (x − 1)(y + 2) + (y + 2)² = 0"), off.first, off.second);
    addRelationRows(
        "|x − 2| + |y − 1| = 0", QStringLiteral("|x − 2| + |y − 1| = 0"), corner.first, corner.second);
    // The same point set shifted far from the origin, on pages about it,
    // multiplied by a small number, and a million times steeper along x.
    const auto farOff = point(1e9, 0);
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) })
        QTest::addRow("(x − 10⁹)² + y² = 0 at %dx%d", size.width(), size.height())
            << QStringLiteral("(x − 10⁹)² + y² = 0") << farOff.first << farOff.second << size
            << (size.width() == 480 ? QRectF(1e9 - 10, -10, 20, 20) : QRectF(1e9 - 4.3, -3.7, 9.4, 8.6));
    addRelationRows("10⁻¹²(x² + y²) = 0", QStringLiteral("10⁻¹²(x² + y²) = 0"), origin.first, origin.second);
    addRelationRows("10¹²x² + y² = 0", QStringLiteral("10¹²x² + y² = 0"), origin.first, origin.second);
    // A segment across the lines of the grid: x = 0 for −1 ≤ y ≤ 1.
    addRelationRows(
        "|x| + |y − 1| + |y + 1| = 2", QStringLiteral("|x| + |y − 1| + |y + 1| = 2"),
        [](double x, double y) {
            return std::hypot(x, std::max({ -1 - y, y - 1, 0.0 }));
        },
        [](double t) { return RyPoint(0, -1 + 2 * t); });
}

void TestCurveKinds::degenerateLoci()
{
    QFETCH(QString, typed);
    QFETCH(CurveAt, set);
    QFETCH(QSize, size);
    QVector<RyPoint> drawn;
    _checkTraced(drawn);
    if (QTest::currentTestFailed() || !typed.startsWith(QLatin1Char('|')))
        return;
    // The ends of a segment in the window are drawn where they are, within
    // a pixel.
    const RyAxis5& xAxis = *m_make->plane.xAxis;
    const double pixel = (xAxis.drawMax() - xAxis.drawMin()) / size.width();
    double low = xAxis.drawMax(), high = xAxis.drawMin();
    for (const RyPoint& p : qAsConst(drawn)) {
        low = std::min(low, p.x);
        high = std::max(high, p.x);
    }
    const double first = std::max(set(0).x, xAxis.drawMin());
    QVERIFY2(std::abs(low - first) < pixel, qPrintable(QString::number(low, 'g', 17)));
    QVERIFY2(std::abs(high - set(1).x) < pixel, qPrintable(QString::number(high, 'g', 17)));
}

// A relation whose sides come near each other without meeting has no set,
// however near: nothing is drawn.
void TestCurveKinds::levelSetsThatStayEmpty_data()
{
    QTest::addColumn<QString>("typed");
    for (const char* typed : { "x² + y² = −1", "9 − x² − y² = 10", "(x − 1)² + (y + 2)² + 1/1000 = 0",
             "|x − 2| + |y − 1| = −1/1000", "√(9 − x² − y²) = −1", "x⁴ + y² + 1 = 0",
             "10⁻¹²(x² + y²) = −10⁻¹²", "10¹²x² + y² = −1" })
        QTest::newRow(typed) << QString::fromUtf8(typed);
}

void TestCurveKinds::levelSetsThatStayEmpty()
{
    QFETCH(QString, typed);
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) }) {
        const QImage image = _picture(typed, size);
        RyFunction5 f = _typed(typed);
        f.RegenerateAllBUTExec(false, false);
        for (const RyDisplayList& list : qAsConst(f.pointLists))
            for (const RyDisplayEntry& entry : list.entries)
                QVERIFY2(!entry.inside,
                    qPrintable(QStringLiteral("(%1, %2)").arg(entry.point.x).arg(entry.point.y)));
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 150;
        QCOMPARE(ink, 0);
    }
}

// A level set of one point is drawn as a mark there that shows at a glance.
void TestCurveKinds::levelSetOfOnePointIsMarked()
{
    const QImage image = _picture(QStringLiteral("(x − 1)² + (y + 2)² = 0"), QSize(480, 360));
    const RyPoint at = m_make->plane.S(RyPoint(1, -2));
    int ink = 0, far = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) < 150)
                ++(std::hypot(x - at.x, y - at.y) <= 6 ? ink : far);
        }
    QVERIFY2(ink >= 9, qPrintable(QString::number(ink)));
    QCOMPARE(far, 0);
}

// A circle or ellipse the algebra library solves is drawn as its two
// branches, with their points of interest, on a page that shows it,
// wherever it lies and however small or steep it is: every sample on it,
// its ends where they are, its highest and lowest points found.
void TestCurveKinds::solvedCurvesOnTheirPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QSizeF>("axes"); // the half axes along x and y
    QTest::addColumn<QRectF>("window");
    QTest::addColumn<QSize>("size");
    struct Ellipse {
        const char* typed;
        QPointF centre;
        QSizeF axes;
        QRectF window;
    };
    const Ellipse ellipses[] = {
        { "x² + y² = 9", QPointF(0, 0), QSizeF(3, 3), QRectF(-10, -10, 20, 20) },
        { "(x − 50)² + (y − 30)² = 9", QPointF(50, 30), QSizeF(3, 3), QRectF(44, 24, 12, 12) },
        { "(x − 50)² + (y − 30)² = 9", QPointF(50, 30), QSizeF(3, 3), QRectF(40, 20, 20, 20) },
        { "(x − 105)² + y² = 4", QPointF(105, 0), QSizeF(2, 2), QRectF(100, -5, 10, 10) },
        { "(x − 5000)² + y² = 1", QPointF(5000, 0), QSizeF(1, 1), QRectF(4997, -3, 6, 6) },
        { "x² + y² = 10⁻¹⁴", QPointF(0, 0), QSizeF(1e-7, 1e-7), QRectF(-3e-7, -3e-7, 6e-7, 6e-7) },
        { "(x − 300)²/4 + (y + 7)²/9 = 1", QPointF(300, -7), QSizeF(2, 3), QRectF(296, -12, 8, 10) },
        { "10¹²x² + y² = 1", QPointF(0, 0), QSizeF(1e-6, 1), QRectF(-3e-6, -2, 6e-6, 4) },
    };
    for (const Ellipse& e : ellipses)
        for (const QSize size : { QSize(480, 360), QSize(1000, 760) })
            QTest::addRow("%s on %g wide at %dx%d", e.typed, e.window.width(), size.width(), size.height())
                << QString::fromUtf8(e.typed) << e.centre << e.axes << e.window << size;
}

void TestCurveKinds::solvedCurvesOnTheirPage()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QPointF, centre);
    QFETCH(QSizeF, axes);
    QFETCH(QRectF, window);
    QFETCH(QSize, size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    _showWindow(&painter, image.rect(), window);
    RyFunction5 f = _typed(typed);
    f.RegenerateAllBUTExec(false, false);
    QCOMPARE(int(f.components.GetType()), int(FT_CARTESIAN));
    QCOMPARE(f.execArrays.size(), 2);
    QVERIFY(std::none_of(
        f.pointLists.cbegin(), f.pointLists.cend(), [](const RyDisplayList& list) { return list.traced; }));

    const RyAxis5& xAxis = *m_make->plane.xAxis;
    const RyAxis5& yAxis = *m_make->plane.yAxis;
    const double pixel = (xAxis.drawMax() - xAxis.drawMin()) / size.width();
    const double yPixel = (yAxis.drawMax() - yAxis.drawMin()) / size.height();
    const double a = axes.width(), b = axes.height();
    double low = xAxis.drawMax(), high = xAxis.drawMin();
    int drawn = 0;
    for (const RyDisplayList& list : qAsConst(f.pointLists))
        for (const RyDisplayEntry& entry : list.entries) {
            if (!entry.inside)
                continue;
            const RyPoint& p = entry.point;
            // Off the ellipse by a hundredth of a pixel at most, in either
            // direction.
            const double u = (p.x - centre.x()) / a, v = (p.y - centre.y()) / b;
            QVERIFY2(std::abs(std::hypot(u, v) - 1) < std::min(pixel / a, yPixel / b) / 100,
                qPrintable(QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17)));
            low = std::min(low, p.x);
            high = std::max(high, p.x);
            ++drawn;
        }
    QVERIFY2(drawn > 100, qPrintable(QString::number(drawn)));
    QVERIFY2(std::abs(low - (centre.x() - a)) < pixel, qPrintable(QString::number(low, 'g', 17)));
    QVERIFY2(std::abs(high - (centre.x() + a)) < pixel, qPrintable(QString::number(high, 'g', 17)));

    const auto found = [&f, pixel, yPixel](int kind, double x, double y) {
        return std::any_of(
            f.pointsOfInterest.cbegin(), f.pointsOfInterest.cend(), [&](const RyPointOfInterest& p) {
                return p.type == kind && std::abs(p.point.x - x) < pixel / 1000
                    && std::abs(p.point.y - y) < yPixel / 1000;
            });
    };
    QVERIFY(found(POI_LOCAL_MAXIMUM, centre.x(), centre.y() + b));
    QVERIFY(found(POI_LOCAL_MINIMUM, centre.x(), centre.y() - b));
}

// A solved equation keeps its solution on every page: where its branches
// draw nothing there, its sides are traced into a list of their own, which
// holds the point of a one-point set and nothing for a curve off the page.
// Painted again, the page puts back the lists it sampled without
// evaluating, and a copy keeps them.
void TestCurveKinds::solvedEquationTracedWhereItsBranchesDrawNothing()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QImage image(QSize(480, 360), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    RyFunction5 f(&m_make->plane);
    f.options.constantSet = m_constants.get();
    const auto paint = [&](const QString& typed, const QRectF& window) {
        _showWindow(&painter, image.rect(), window);
        f.options.Entered = typed;
        f.RegenerateExecs(false);
        f.RegenerateAllBUTExec(false, false);
        QCOMPARE(int(f.components.GetType()), int(FT_CARTESIAN));
    };
    const auto traced = [&f]() {
        const auto list = std::find_if(
            f.pointLists.cbegin(), f.pointLists.cend(), [](const RyDisplayList& l) { return l.traced; });
        return list == f.pointLists.cend() ? nullptr : &*list;
    };
    const QString circle = QStringLiteral("(x − 50)² + (y − 30)² = 9");
    const QRectF about(44, 24, 12, 12), origin(-10, -10, 20, 20);
    paint(circle, about);
    QVERIFY(!traced());
    const QVector<RyDisplayList> lists = f.pointLists;
    const QVector<RyPointOfInterest> points = f.pointsOfInterest;

    // Left of the circle: nothing of it on the page, traced or sampled.
    paint(circle, origin);
    QVERIFY(traced());
    QVERIFY(traced()->entries.isEmpty());
    const qint64 evaluations = f.evaluationCount;
    paint(circle, origin);
    QCOMPARE(f.evaluationCount, evaluations);

    paint(circle, about);
    QCOMPARE(f.pointLists, lists);
    QCOMPARE(f.pointsOfInterest, points);

    // A point: one traced entry, put back and copied.
    paint(QStringLiteral("x² + y² = 0"), origin);
    QVERIFY(traced());
    QCOMPARE(traced()->entries.size(), 1);
    QVERIFY(std::hypot(traced()->entries.at(0).point.x, traced()->entries.at(0).point.y) < 1e-6);
    const QVector<RyDisplayList> point = f.pointLists;
    const qint64 pointEvaluations = f.evaluationCount;
    paint(QStringLiteral("x² + y² = 0"), origin);
    QCOMPARE(f.evaluationCount, pointEvaluations);
    QCOMPARE(f.pointLists, point);
    const RyFunction5 copy(f);
    QCOMPARE(copy.pointLists, point);
}

void TestCurveKinds::everyFactorOfAProduct_data()
{
    addRelationColumns();
    // The lines x = a and y = m x + c together: the distance from the
    // nearer, and the places of both (x = a first).
    const auto lines = [](double a, double m, double c) {
        return std::make_pair(RelationValue([=](double x, double y) {
            return std::min(std::abs(x - a), std::abs(y - m * x - c) / std::hypot(1.0, m));
        }),
            CurveAt([=](double t) {
                return t < 0.5 ? RyPoint(a, -20 + 80 * t)
                               : RyPoint(-20 + 80 * (t - 0.5), m * (-20 + 80 * (t - 0.5)) + c);
            }));
    };
    const auto yAxisAndOne = lines(0, 0, 1), lineOneAndXAxis = lines(1, 0, 0), axes = lines(0, 0, 0),
               yAxisAndDiagonal = lines(0, 1, 0);
    for (const char* typed : { "xy − x = 0", "x(y − 1) = 0", "xy = x" })
        addRelationRows(typed, QString::fromUtf8(typed), yAxisAndOne.first, yAxisAndOne.second);
    addRelationRows(
        "xy − y = 0", QStringLiteral("xy − y = 0"), lineOneAndXAxis.first, lineOneAndXAxis.second);
    addRelationRows("xy = 0", QStringLiteral("xy = 0"), axes.first, axes.second);
    addRelationRows(
        "x² − xy = 0", QStringLiteral("x² − xy = 0"), yAxisAndDiagonal.first, yAxisAndDiagonal.second);
    // Products of two lines off the axes, one of them slanted.
    const auto twoAndMinusThree = lines(2, 0, -3), minusThreeAndSlanted = lines(-3, 2, 1);
    addRelationRows("(x − 2)(y + 3) = 0", QStringLiteral("(x − 2)(y + 3) = 0"), twoAndMinusThree.first,
        twoAndMinusThree.second);
    addRelationRows("(y − 2x − 1)(x + 3) = 0", QStringLiteral("(y − 2x − 1)(x + 3) = 0"),
        minusThreeAndSlanted.first, minusThreeAndSlanted.second);
}

// A relation that the algebra library makes explicit only by dividing by a
// factor is traced whole: the factor's own line is drawn too (x = 0 of
// x y − x = 0, which the explicit y = 1 leaves out).
void TestCurveKinds::everyFactorOfAProduct()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QVector<RyPoint> drawn;
    _checkTraced(drawn);
}

void TestCurveKinds::productsSolvedWithoutDividing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("branches");
    // Every branch is the library's answer: the curve stays explicit.
    QTest::newRow("x² = 4") << QStringLiteral("x² = 4") << int(FT_INVERSE) << 2;
    QTest::newRow("(x − 1)(x + 2) = 0") << QStringLiteral("(x − 1)(x + 2) = 0") << int(FT_INVERSE) << 2;
    // x = 0 twice is no factor divided out.
    QTest::newRow("x² = x³") << QStringLiteral("x² = x³") << int(FT_INVERSE) << 2;
    // x is the denominator of y = 1/x, where xy = 1 has no point.
    QTest::newRow("xy = 1") << QStringLiteral("xy = 1") << int(FT_CARTESIAN) << 1;
    QTest::newRow("x² + y² = 25") << QStringLiteral("x² + y² = 25") << int(FT_CARTESIAN) << 2;
    QTest::newRow("2y = 4x") << QStringLiteral("2y = 4x") << int(FT_CARTESIAN) << 1;
}

void TestCurveKinds::productsSolvedWithoutDividing()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    RyFunction5 f = _typed(typed);
    QVERIFY(f.isValid);
    QTEST(int(f.components.GetType()), "kind");
    QTEST(int(f.execArrays.size()), "branches");
}

void TestCurveKinds::implicitTracingEndsOnTheFirstArray()
{
    RyFunction5 f = _relation(QStringLiteral("SIN(X)"), QStringLiteral("COS(Y)"));
    f.RegenerateAllBUTExec(false, false);
    QVERIFY(f.pointLists.at(0).entries.size() > 100);
    // The tracing leaves the right side active; the regeneration ends with
    // the first expression.
    QCOMPARE(f.activeExecIndex, 0);
}

void TestCurveKinds::implicitThroughTheCompile()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyFunction5 f(&m_make->plane);
    f.options.constantSet = m_constants.get();
    f.options.Entered = QStringLiteral("sin(x)=cos(y)");
    f.RegenerateExecs(false);
    QCOMPARE(int(f.components.GetType()), int(FT_RELATION));
    f.RegenerateAllBUTExec(false, false);
    const QVector<QVector<RyPoint>> runs = runsOf(f.pointLists.at(0));
    QVERIFY(runs.size() > 4);
    for (const QVector<RyPoint>& run : runs)
        for (const RyPoint& p : run)
            QVERIFY(std::abs(std::sin(p.x) - std::cos(p.y)) < 0.02);
}

// An entry whose leading variable stands on the other side too and that the
// library cannot solve is traced where its two sides are equal: every drawn
// point lies on the curve, and no asymptote is marked.
void TestCurveKinds::unsolvedRelationsAreTraced_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<RelationValue>("relation");
    QTest::newRow("y = sin(x y)") << "y = sin(x y)"
                                  << RelationValue([](double x, double y) { return y - std::sin(x * y); });
    QTest::newRow("y = cos(x y)") << "y = cos(x y)"
                                  << RelationValue([](double x, double y) { return y - std::cos(x * y); });
    QTest::newRow("x = sin(x y)") << "x = sin(x y)"
                                  << RelationValue([](double x, double y) { return x - std::sin(x * y); });
    QTest::newRow("y = x + sin(x y)")
        << "y = x + sin(x y)" << RelationValue([](double x, double y) { return y - x - std::sin(x * y); });
}

void TestCurveKinds::unsolvedRelationsAreTraced()
{
    QFETCH(QString, typed);
    QFETCH(RelationValue, relation);
    RyFunction5 f = _typed(typed);
    QCOMPARE(int(f.components.GetType()), int(FT_RELATION));
    QVERIFY(f.isValid);
    f.RegenerateAllBUTExec(false, false);
    int points = 0;
    for (const RyDisplayList& list : qAsConst(f.pointLists)) {
        for (const RyDisplayEntry& entry : list.entries) {
            const RyPoint& p = entry.point;
            QVERIFY2(distanceFromZeroSet(relation, p.x, p.y) < 0.01,
                qPrintable(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y)));
            ++points;
        }
    }
    QVERIFY2(points > 100, qPrintable(QString::number(points)));
    for (const RyPointOfInterest& poi : qAsConst(f.pointsOfInterest))
        QVERIFY(poi.type != POI_VERTICAL_ASYMPTOTE && poi.type != POI_DENOMINATOR_ZERO);
}

QTEST_MAIN(TestCurveKinds)
#include "tst_curvekinds.moc"
