#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "function/RyFunction5.h"
#include "plot/RyAxis5.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

// The page's lists as a teacher reads them off the window, at two page
// sizes, on the window a book names, the page's own and one more: every
// point listed lies on the window, each line is listed once and at its
// own height, the intercepts of a curve x = f(y) are named on a page in
// degrees as in radians, the x intercepts are where the curve meets
// y = 0, and a closed curve has no end for an arrowhead to show.

namespace
{

const QSize Sizes[] = { QSize(600, 400), QSize(1000, 760) };

// The kinds of the points on a curve the page lists.
const int CurvePointKinds[]
    = { POI_Y_INTERCEPT, POI_X_INTERCEPT, POI_HORIZONTAL_INFLECTION, POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM,
          POI_TURNING_POINT, POI_VERTICAL_INFLECTION, POI_X_INTERCEPT_OF_X_CURVE, POI_INFLECTION };

bool isCurvePoint(int kind)
{
    return std::find(std::begin(CurvePointKinds), std::end(CurvePointKinds), kind)
        != std::end(CurvePointKinds);
}

// The window a page draws after a paint.
struct Window {
    double xMin, xMax, yMin, yMax;

    explicit Window(RyGraphWidget& page)
        : xMin(page.plane().xAxis->drawMin())
        , xMax(page.plane().xAxis->drawMax())
        , yMin(page.plane().yAxis->drawMin())
        , yMax(page.plane().yAxis->drawMax())
    {
    }
    // The least a tip shows, a millionth of the window each way: a point
    // within it of an edge is on the edge.
    double xTolerance() const { return 1e-6 * (xMax - xMin); }
    double yTolerance() const { return 1e-6 * (yMax - yMin); }
    bool showsX(double x) const { return x >= xMin - xTolerance() && x <= xMax + xTolerance(); }
    QString text() const
    {
        return QStringLiteral("x %1..%2, y %3..%4").arg(xMin).arg(xMax).arg(yMin).arg(yMax);
    }
};

// The page with the entries on "xMin xMax yMin yMax" (its own window for
// ""), every asymptote shown, arrows where curves leave the window as
// `arrows` says, painted at `size`.
void paintPage(RyGraphWidget& page, const QStringList& entries, const QString& ranges, QSize size,
    RyAngleSystem angles = AS_RADIANS, bool arrows = true)
{
    page.graphOptions().planeOptions.AngleSystem = angles;
    if (!ranges.isEmpty())
        setPlaneRanges(page.graphOptions().planeOptions, ranges);
    for (RyOptionFunction4& style : page.graphOptions().functionStyles) {
        style.VAsym = true;
        style.HAsym = true;
        style.ShowFunctionArrows = arrows;
    }
    addEntries(page, entries);
    paintedPage(page, size.width(), size.height());
}

// Where on the page each window is read: "" for the page's own.
QString where(const QString& ranges, QSize size)
{
    return QStringLiteral("%1 at %2 x %3: ")
        .arg(ranges.isEmpty() ? QStringLiteral("the page's window") : ranges)
        .arg(size.width())
        .arg(size.height());
}

// The places x0 + k step for every whole k with |x| <= reach.
QVector<double> every(double x0, double step, double reach)
{
    QVector<double> places;
    for (int k = int(std::ceil((-reach - x0) / step)); x0 + k * step <= reach; ++k)
        places << x0 + k * step;
    return places;
}

// "" where `found` and those of `expected` within [low, high] are the
// same places one for one, within `tolerance`; otherwise both.
QString placesDiffer(
    QVector<double> found, const QVector<double>& expected, double low, double high, double tolerance)
{
    QVector<double> shown;
    for (const double x : expected)
        if (x >= low - tolerance && x <= high + tolerance)
            shown << x;
    std::sort(found.begin(), found.end());
    std::sort(shown.begin(), shown.end());
    bool same = found.size() == shown.size();
    for (int i = 0; same && i < found.size(); ++i)
        same = std::abs(found.at(i) - shown.at(i)) <= tolerance;
    if (same)
        return QString();
    const auto text = [](const QVector<double>& places) {
        QStringList numbers;
        for (const double x : places)
            numbers << QString::number(x, 'g', 15);
        return numbers.isEmpty() ? QStringLiteral("none") : numbers.join(QStringLiteral(", "));
    };
    return QStringLiteral("found %1, expected %2").arg(text(found), text(shown));
}

// Adds `differs` to the problems, after `what`, unless it is "".
void note(QStringList& problems, const char* what, const QString& differs)
{
    if (!differs.isEmpty())
        problems << QString::fromUtf8(what) + differs;
}

// What `read(page, window)` finds wrong with the page of the entries, on
// each of the windows at each size, each problem after where it was read.
template <typename Read>
QStringList readPages(
    const QStringList& entries, const QStringList& windows, RyAngleSystem angles, const Read& read)
{
    QStringList wrong;
    for (const QString& ranges : windows) {
        for (const QSize size : Sizes) {
            RyGraphWidget page(nullptr, true, true, 1.0);
            paintPage(page, entries, ranges, size, angles);
            for (const QString& problem : read(page, Window(page)))
                wrong << where(ranges, size) + problem;
        }
    }
    return wrong;
}

} // namespace

class TestPageLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pointsOnTheWindow_data();
    void pointsOnTheWindow();
    void linesOnceAtTheirHeights_data();
    void linesOnceAtTheirHeights();
    void interceptsOfCurvesInY_data();
    void interceptsOfCurvesInY();
    void axisTouchedByTheCurveAlone_data();
    void axisTouchedByTheCurveAlone();
    void noArrowheadsOnAClosedCurve_data();
    void noArrowheadsOnAClosedCurve();
};

void TestPageLists::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestPageLists::pointsOnTheWindow_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("windows");
    // The inflections and the turning points of all the entries together,
    // as the book has them: those of the window's span of x are listed,
    // above or below the window too.
    QTest::addColumn<QVector<double>>("inflections");
    QTest::addColumn<QVector<double>>("turns");
    const double pi = M_PI;
    const auto row
        = [](const char* name, QStringList entries, QStringList windows, QVector<double> inflections,
              QVector<double> turns) { QTest::newRow(name) << entries << windows << inflections << turns; };
    const QVector<double> cosine = every(pi / 2, pi, 2000);
    row("cos x: its inflections on −3..3 alone", { "y = cos x" }, { "-3 3 -2 2", "", "-20 20 -2 2" }, cosine,
        every(0, pi, 2000));
    // The book's piecewise definition: a parabola left of 0, cos x right of
    // it, which bends the same way through 0; its top there is an end of
    // both pieces, a turning point of neither.
    const auto rightOfZero = [](const QVector<double>& places) {
        QVector<double> right;
        for (const double x : places)
            if (x > 0)
                right << x;
        return right;
    };
    row("1 − x²/2 then cos x", { "f(x) = 1 − x²/2 if x < 0", "f(x) = cos(x) if x ≥ 0" },
        { "-3 3 -2 2", "", "-1 8 -2 2" }, rightOfZero(cosine), rightOfZero(every(0, pi, 2000)));
    row("sin x", { "y = sin x" }, { "-4 4 -2 2", "", "-30 30 -2 2" }, every(0, pi, 2000),
        every(pi / 2, pi, 2000));
    // Turns above and below every window.
    row("4 sin x", { "y = 4sin x" }, { "-4 4 -2 2", "", "-30 30 -1 1" }, every(0, pi, 2000),
        every(pi / 2, pi, 2000));
    // Its one inflection, at x = 2, off the last window.
    row("x e^(−x)", { "y = x e^(−x)" }, { "-1 6 -1 1", "", "-1 1.5 -1 1" }, { 2 }, { 1 });
    row("x³ − 3x: its intercept and inflection at 0 off 0.5..3", { "y = x³ − 3x" },
        { "-3 3 -5 5", "", "0.5 3 -5 5" }, { 0 }, { -1, 1 });
}

void TestPageLists::pointsOnTheWindow()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, windows);
    QFETCH(QVector<double>, inflections);
    QFETCH(QVector<double>, turns);
    const QStringList wrong
        = readPages(entries, windows, AS_RADIANS, [&](RyGraphWidget& page, const Window& window) {
              QStringList problems;
              QVector<double> found, turnsFound;
              for (const RyFunction5& f : page.functions()) {
                  for (const RyPointOfInterest& poi : f.pointsOfInterest) {
                      if (isCurvePoint(poi.type) && !window.showsX(poi.point.x))
                          problems << QStringLiteral("kind %1 at (%2, %3) listed off %4")
                                          .arg(poi.type)
                                          .arg(poi.point.x, 0, 'g', 15)
                                          .arg(poi.point.y, 0, 'g', 15)
                                          .arg(window.text());
                      if (poi.type == POI_INFLECTION || poi.type == POI_HORIZONTAL_INFLECTION)
                          found << poi.point.x;
                      if (poi.type == POI_LOCAL_MAXIMUM || poi.type == POI_LOCAL_MINIMUM)
                          turnsFound << poi.point.x;
                  }
              }
              // Those the window shows are still listed, each once.
              note(problems, "inflections: ",
                  placesDiffer(found, inflections, window.xMin, window.xMax, window.xTolerance()));
              note(problems, "turning points: ",
                  placesDiffer(turnsFound, turns, window.xMin, window.xMax, window.xTolerance()));
              return problems;
          });
    RY_VERIFY2(wrong.isEmpty(), wrong.join(QStringLiteral("\n")));
}

void TestPageLists::linesOnceAtTheirHeights_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QVector<double>>("poles");
    // The heights of the horizontal lines, exactly as the book writes them.
    QTest::addColumn<QVector<double>>("heights");
    const QStringList windows { "", "-50 50 -5 5", "-10 30 -2 2" };
    const auto row = [&](const char* entry, QVector<double> poles, QVector<double> heights) {
        QTest::newRow(entry) << QString::fromUtf8(entry) << windows << poles << heights;
    };
    // A pole where both the logarithm's argument and the divisor vanish.
    row("y = ln(x + 3)/(x + 3)", { -3 }, { 0 });
    row("y = ln(x)/x", { 0 }, { 0 });
    row("y = ln(2x + 1)/(2x + 1)", { -0.5 }, { 0 });
    row("y = (x − 1)/(x² + 2)", {}, { 0 });
    row("y = (5x − 1)/(x² + 3)", {}, { 0 });
    // Controls: a pole found once by the divisor alone; lines away from 0,
    // and one on each side.
    row("y = 1/(x − 3)", { 3 }, { 0 });
    row("y = (2x + 1)/(x − 3)", { 3 }, { 2 });
    row("y = tanh x", {}, { -1, 1 });
}

void TestPageLists::linesOnceAtTheirHeights()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, windows);
    QFETCH(QVector<double>, poles);
    QFETCH(QVector<double>, heights);
    const QStringList wrong
        = readPages({ entry }, windows, AS_RADIANS, [&](RyGraphWidget& page, const Window& window) {
              QVector<double> polesFound, heightsFound;
              for (const RyPointOfInterest& poi : page.functions().at(0).pointsOfInterest) {
                  if (poi.type == POI_VERTICAL_ASYMPTOTE)
                      polesFound << poi.point.x;
                  else if (poi.type == POI_HORIZONTAL_ASYMPTOTE)
                      heightsFound << poi.point.y;
              }
              QStringList problems;
              note(problems, "poles: ", placesDiffer(polesFound, poles, window.xMin, window.xMax, 0));
              note(problems, "lines: ", placesDiffer(heightsFound, heights, window.yMin, window.yMax, 0));
              return problems;
          });
    RY_VERIFY2(wrong.isEmpty(), wrong.join(QStringLiteral("\n")));
}

void TestPageLists::interceptsOfCurvesInY_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("windows");
    // The places in y where the curve x = f(y) meets the y axis.
    QTest::addColumn<QVector<double>>("zeros");
    const QStringList degrees { "-3 3 360 720", "", "-3 3 -360 360" };
    const auto row = [&](const char* entry, QVector<double> zeros) {
        QTest::newRow(entry) << QString::fromUtf8(entry) << int(AS_DEGREES) << degrees << zeros;
    };
    row("x = 2cos y", every(90, 180, 4000));
    row("x = 2sin y", every(0, 180, 4000));
    row("x = cos y", every(90, 180, 4000));
    row("x = tan y", every(0, 180, 4000));
    row("x = sin(y − 30)", every(30, 180, 4000));
    // Controls: a line, which the sampling meets on a sample, and the same
    // curve in radians.
    row("x = y − 450", { 450 });
    QTest::newRow("x = 2cos y in radians")
        << QStringLiteral("x = 2cos y") << int(AS_RADIANS)
        << QStringList { "-3 3 6.2831853 12.566371", "", "-3 3 -20 20" } << every(M_PI / 2, M_PI, 100);
}

void TestPageLists::interceptsOfCurvesInY()
{
    QFETCH(QString, entry);
    QFETCH(int, angles);
    QFETCH(QStringList, windows);
    QFETCH(QVector<double>, zeros);
    const QStringList wrong = readPages(
        { entry }, windows, RyAngleSystem(angles), [&](RyGraphWidget& page, const Window& window) {
            QStringList problems;
            QVector<double> found;
            for (const RyPointOfInterest& poi : page.functions().at(0).pointsOfInterest) {
                if (poi.type != POI_Y_INTERCEPT)
                    continue;
                found << poi.point.y;
                if (!(std::abs(poi.point.x) <= window.xTolerance()))
                    problems << QStringLiteral("y intercept at x = %1").arg(poi.point.x);
            }
            note(problems,
                "y intercepts: ", placesDiffer(found, zeros, window.yMin, window.yMax, window.yTolerance()));
            return problems;
        });
    RY_VERIFY2(wrong.isEmpty(), wrong.join(QStringLiteral("\n")));
}

void TestPageLists::axisTouchedByTheCurveAlone_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QVector<double>>("roots");
    const QStringList windows { "", "-3 3 -1 4", "-0.5 0.5 -0.000001 0.000001" };
    const auto row = [&](const char* entry, QVector<double> roots, QStringList on = {}) {
        QTest::newRow(entry) << QString::fromUtf8(entry) << (on.isEmpty() ? windows : on) << roots;
    };
    // Above the axis by 10^-14, which no rounding of its values reaches.
    row("y = x² + 0.00000000000001", {});
    row("y = x² + 0.001", {});
    row("y = 10⁻¹²(x² + 0.00000000000001)", {});
    // Touches: on the axis, off the origin, far out, of every size.
    row("y = x²", { 0 });
    row("y = (x − 1)²", { 1 });
    row("y = −(x + 2)²", { -2 }, { "", "-3 3 -4 1", "-2.5 -1.5 -0.01 0.01" });
    row("y = 10⁻¹²(x − 0.25)²", { 0.25 });
    row("y = cos x + 1", every(M_PI, 2 * M_PI, 100), { "", "-4 4 -1 3", "-20 20 -1 3" });
    row("y = (x − 1000000)²", { 1000000 }, { "999999 1000001 -1 1", "999990 1000010 -10 100" });
}

void TestPageLists::axisTouchedByTheCurveAlone()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, windows);
    QFETCH(QVector<double>, roots);
    const QStringList wrong
        = readPages({ entry, "y = 0" }, windows, AS_RADIANS, [&](RyGraphWidget& page, const Window& window) {
              QVector<double> intercepts, crossings;
              for (const RyPointOfInterest& poi : page.functions().at(0).pointsOfInterest)
                  if (poi.type == POI_X_INTERCEPT)
                      intercepts << poi.point.x;
              for (const RyPointOfInterest& meeting : page.intersections())
                  crossings << meeting.point.x;
              // The x intercepts are the meetings with y = 0, and the book's.
              const double tolerance = window.xTolerance();
              QStringList problems;
              note(problems,
                  "x intercepts: ", placesDiffer(intercepts, roots, window.xMin, window.xMax, tolerance));
              note(problems, "crossings with y = 0 against x intercepts: ",
                  placesDiffer(crossings, intercepts, window.xMin, window.xMax, tolerance));
              return problems;
          });
    RY_VERIFY2(wrong.isEmpty(), wrong.join(QStringLiteral("\n")));
}

void TestPageLists::noArrowheadsOnAClosedCurve_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    // Whether the curve leaves the window, where an arrowhead shows that it
    // goes on.
    QTest::addColumn<bool>("leaves");
    const auto row = [](const char* name, const char* entry, const char* window, bool leaves) {
        QTest::newRow(name) << QString::fromUtf8(entry) << QString::fromUtf8(window) << leaves;
    };
    // Solved as two halves, each of which ends where the root has no value.
    const char* circle = "(x − 4)² + (y − 3)² = 9";
    const char* general = "x² + y² − 2x − 4y − 20 = 0";
    row("circle on the book's window", circle, "0 11 -1 10", false);
    row("circle on the page's window", circle, "", false);
    row("circle with its left end near the edge", circle, "0.5 12 -1 8", false);
    row("general form on the book's window", general, "-5 15 -4 14", false);
    row("general form on the page's window", general, "", false);
    row("general form near two edges", general, "-4.5 8 -3.5 9", false);
    // Traced whole, a path that ends on its first point near the window's
    // bottom edge.
    row("traced loop", "x² + y² + sin(x y) = 4", "-2.5 8 -2.5 8", false);
    // Controls: curves that leave the window, a circle among them.
    row("circle cut by the window", circle, "5 11 -1 5", true);
    row("parabola leaving the top", "y = x²", "-3 3 -1 4", true);
    row("traced loop cut by the window", "x² + y² + sin(x y) = 4", "-1 3 -1 3", true);
}

void TestPageLists::noArrowheadsOnAClosedCurve()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(bool, leaves);
    for (const QSize size : Sizes) {
        RyGraphWidget withArrows(nullptr, true, true, 1.0);
        paintPage(withArrows, { entry }, window, size);
        RyGraphWidget without(nullptr, true, true, 1.0);
        paintPage(without, { entry }, window, size, AS_RADIANS, false);
        const QImage arrowed = paintedPage(withArrows, size.width(), size.height());
        const QImage plain = paintedPage(without, size.width(), size.height());
        arrowed.save(
            QStringLiteral("pagelists-arrows-%1-%2.png").arg(QTest::currentDataTag()).arg(size.width()));
        RY_VERIFY2((arrowed != plain) == leaves,
            qPrintable(where(window, size)
                + (leaves ? QStringLiteral("no arrowhead where the curve leaves the window")
                          : QStringLiteral("an arrowhead on a curve that does not leave the window"))));
    }
}

QTEST_MAIN(TestPageLists)
#include "tst_pagelists.moc"
