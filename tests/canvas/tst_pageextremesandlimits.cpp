#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/PlatformUtilities.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyLocaleInfo.h"
#include "function/RyFunction5.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

// The points of interest and asymptotes of typed entries as a page finds
// them, at two sizes of the page, against places worked out here: the
// turning points of fast oscillations, horizontal and oblique asymptotes as
// the limits on each side, x intercepts among large values, and no point
// where a function has no bend or no value.

namespace
{

// A turning point worked out independently: its place and whether it is a
// maximum.
struct Turn {
    double x;
    bool maximum;
};

// A point of interest as a person reads it: its kind and where it is.
struct Named {
    int kind;
    double x;
    double y;
};

// The line y = slope x + intercept.
struct Line {
    double slope;
    double intercept;
};

bool operator<(const Line& a, const Line& b)
{
    return a.slope < b.slope || (a.slope == b.slope && a.intercept < b.intercept);
}

const QSize Sizes[] = { QSize(400, 400), QSize(1000, 760) };

// A page in radians (or `angles`) with the ranges "xMin xMax yMin yMax"
// (the page's own for ""), every asymptote shown, and the entries added.
void preparePage(
    RyGraphWidget& page, const QStringList& entries, const QString& ranges, RyAngleSystem angles = AS_RADIANS)
{
    page.graphOptions().planeOptions.AngleSystem = angles;
    page.graphOptions().findExactValues = false;
    setPlaneRanges(page.graphOptions().planeOptions, ranges);
    for (RyOptionFunction4& style : page.graphOptions().functionStyles) {
        style.VAsym = true;
        style.HAsym = true;
    }
    addEntries(page, entries);
}

// The same page painted at `size`.
void paintPage(RyGraphWidget& page, const QStringList& entries, const QString& ranges, QSize size,
    RyAngleSystem angles = AS_RADIANS)
{
    preparePage(page, entries, ranges, angles);
    paintedPage(page, size.width(), size.height());
}

// The page of one entry painted at `size`, with the constant a typed in its
// field as `a` (left as it is where empty).
void paintWithConstant(
    RyGraphWidget& page, const QString& entry, const QString& ranges, const QString& a, QSize size)
{
    preparePage(page, { entry }, ranges);
    if (!a.isEmpty())
        page.constants()->constant(QStringLiteral("a"))->adjustValue(a);
    paintedPage(page, size.width(), size.height());
}

QVector<RyPointOfInterest> ofKinds(const RyFunction5& f, std::initializer_list<int> kinds)
{
    QVector<RyPointOfInterest> found;
    for (const RyPointOfInterest& poi : f.pointsOfInterest)
        if (std::find(kinds.begin(), kinds.end(), poi.type) != kinds.end())
            found << poi;
    return found;
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
}

// The point of `kind` of f nearest x, into `found`; false where none lies
// within a millionth of x (of 1, nearer 0).
bool nearestOfKind(const RyFunction5& f, int kind, double x, RyPointOfInterest& found)
{
    const QVector<RyPointOfInterest> points = ofKinds(f, { kind });
    const auto nearest = std::min_element(
        points.cbegin(), points.cend(), [x](const RyPointOfInterest& a, const RyPointOfInterest& b) {
            return std::abs(a.point.x - x) < std::abs(b.point.x - x);
        });
    if (nearest == points.cend() || !near(nearest->point.x, x, 1e-6))
        return false;
    found = *nearest;
    return true;
}

QString number(double v)
{
    return QString::number(v, 'g', 15);
}

// "" when the places in x of f's points of `kind`, ascending, are the
// expected ones within a trillionth (of the place, beyond 1); otherwise the
// places found.
QString placesDiffer(const RyFunction5& f, int kind, const QVector<double>& expected)
{
    QVector<double> found;
    for (const RyPointOfInterest& poi : ofKinds(f, { kind }))
        found << poi.point.x;
    std::sort(found.begin(), found.end());
    bool same = found.size() == expected.size();
    for (int i = 0; same && i < found.size(); ++i)
        same = near(found.at(i), expected.at(i), 1e-12);
    if (same)
        return QString();
    QStringList shown;
    for (const double x : qAsConst(found))
        shown << number(x);
    return "found " + (shown.isEmpty() ? QStringLiteral("none") : shown.join(", "));
}

// Places x > 0 where g(x) = value for the values from `first` on in steps of
// `step` (g increasing), up to `most`.
QVector<double> placesWhere(
    const std::function<double(double)>& inverse, double first, double step, double most)
{
    QVector<double> places;
    for (double v = first;; v += step) {
        const double x = inverse(v);
        if (!(x <= most))
            break;
        places << x;
    }
    return places;
}

} // namespace

Q_DECLARE_METATYPE(QVector<Turn>)
Q_DECLARE_METATYPE(QVector<Line>)
Q_DECLARE_METATYPE(QVector<Named>)

class TestPageExtremesAndLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void turningPointsNamedAndPlaced_data();
    void turningPointsNamedAndPlaced();
    void asymptotesAreLimitsOnEachSide_data();
    void asymptotesAreLimitsOnEachSide();
    void exactFormsAreThePoints_data();
    void exactFormsAreThePoints();
    void pointsShownAsFarAsKnown_data();
    void pointsShownAsFarAsKnown();
    void inflectionShownAlikeOnEveryWindow_data();
    void inflectionShownAlikeOnEveryWindow();
    void inflectionsFound_data();
    void inflectionsFound();
    void interceptsAmongLargeValues_data();
    void interceptsAmongLargeValues();
    void nothingWhereValuesUnderflow_data();
    void nothingWhereValuesUnderflow();
    void asymptoteAtEveryPole_data();
    void asymptoteAtEveryPole();
    void holesWhereverTheQuotientStands_data();
    void holesWhereverTheQuotientStands();
    void samePointsForEveryMultiple_data();
    void samePointsForEveryMultiple();
    void sameNamesWhicheverWayTyped_data();
    void sameNamesWhicheverWayTyped();
    void drawnAcrossTheWholeWindow_data();
    void drawnAcrossTheWholeWindow();
    void sameNamesAtEitherEnd_data();
    void sameNamesAtEitherEnd();
    void samePointsAtEveryShift_data();
    void samePointsAtEveryShift();
    void holesOnEveryWindow_data();
    void holesOnEveryWindow();
    void pointsOnlyWhereTheCurveIs_data();
    void pointsOnlyWhereTheCurveIs();
};

void TestPageExtremesAndLimits::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestPageExtremesAndLimits::turningPointsNamedAndPlaced_data()
{
    QTest::addColumn<QString>("entry");
    // "xMin xMax yMin yMax", or "" for the page's own.
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QVector<Turn>>("turns");

    // The turns of s(u(x)) where u = u(x) is increasing on x > 0 (and odd or
    // even in x as the case says): at the u where s turns, a maximum where
    // s is 1 there.
    const auto turns = [](const std::function<double(double)>& inverse, double firstTurn, bool firstIsMaximum,
                           double most, int symmetry) {
        QVector<Turn> found;
        bool maximum = firstIsMaximum;
        for (const double x : placesWhere(inverse, firstTurn, M_PI, most)) {
            found.append({ x, maximum });
            // x^2: the same turn at -x; x^3: the turn of -u at -x.
            if (symmetry != 0)
                found.append({ -x, symmetry > 0 ? maximum : !maximum });
            maximum = !maximum;
        }
        return found;
    };
    const auto root = [](double u) { return std::sqrt(u); };
    const auto cubeRoot = [](double u) { return std::cbrt(u); };
    const auto logarithm = [](double u) { return std::log(u); };

    QVector<Turn> sineOfSquare = turns(root, M_PI / 2, true, 13, 1);
    sineOfSquare.append({ 0, false });
    QTest::newRow("2 sin(x²)") << "y = 2 sin (x²)"
                               << "" << sineOfSquare;
    // 2 sin u + cos u turns where tan u = 2, at ±√5.
    QVector<Turn> sum = turns(root, std::atan(2), true, 13, 1);
    sum.append({ 0, false });
    QTest::newRow("2 sin(x²) + cos(x²)") << "y = 2 sin (x²) + cos (x²)"
                                         << "" << sum;
    QTest::newRow("cos(x²), away from its flat top at 0") << "y = cos (x²)"
                                                          << "1 12 -2 2" << turns(root, M_PI, false, 13, 0);
    QTest::newRow("sin(x³)") << "y = sin (x³)"
                             << "-4 4 -2 2" << turns(cubeRoot, M_PI / 2, true, 5, -1);
    QTest::newRow("cos(x³), away from its flat top at 0")
        << "y = cos (x³)"
        << "0.7 4.5 -2 2" << turns(cubeRoot, M_PI, false, 5, 0);
    QTest::newRow("sin(e^x)") << "y = sin (e^x)"
                              << "-3 4.5 -2 2" << turns(logarithm, M_PI / 2, true, 5, 0);
    QTest::newRow("cos(e^x)") << "y = cos (e^x)"
                              << "-3 4.5 -2 2" << turns(logarithm, M_PI, false, 5, 0);

    // A turn is where the slope changes sign, not where it is merely small:
    // none on a constant, the turns of sin x on a millionth of it.
    QTest::newRow("cos²x + sin²x: none") << "y = cos(x)² + sin(x)²"
                                         << "" << QVector<Turn> {};
    QVector<Turn> sine;
    for (int k = -5; k <= 4; ++k)
        sine.append({ M_PI / 2 + k * M_PI, k % 2 == 0 });
    QTest::newRow("10⁻⁶ sin x") << "y = 0.000001 sin x"
                                << "-10 10 -0.000002 0.000002" << sine;
    // The slope also changes sign across a pole on which the curve runs off
    // to one side, and where a sample falls on a pole: no turn there.
    QVector<Turn> betweenPoles;
    for (int k = -40; k <= 40; ++k)
        betweenPoles.append({ k * M_PI, true });
    QTest::newRow("-1/cos²x: maxima between its poles") << "y = −1/cos² x"
                                                        << "-3 7 -20000 20000" << betweenPoles;
    QTest::newRow("ln|x² − 0.0001|: the maximum between its poles") << "y = ln|x² − 0.0001|"
                                                                    << "" << QVector<Turn> { { 0, true } };
    // -6 cosec(πx/3), sampled on its poles at multiples of 3 on this page.
    QVector<Turn> cosecant;
    for (int k = -45; k <= 45; ++k)
        cosecant.append({ 1.5 + 3 * k, k % 2 == 0 });
    QTest::newRow("6 cosec(πx/3 + π): sampled on its poles") << "m(x) = 6 cosec((π/3)x + π)"
                                                             << "-100 100 -100 100" << cosecant;
    // Far from 0, where a step of 10⁻¹⁰ rounds to nothing.
    QVector<Turn> stretched;
    for (int k = 0; k <= 3; ++k)
        stretched.append({ (M_PI / 2 + k * M_PI) * 1e6, k % 2 == 0 });
    QTest::newRow("sin(x/10⁶) on 10⁶ to 1.06·10⁷") << "y = sin(x/1000000)"
                                                   << "1000000 10600000 -2 2" << stretched;
}

// A maximum or minimum is named by how the slope changes sign about it, each
// one is found at its own place, once, none at a pole, and the curve is
// drawn through it: at every turn of the curve between its third sample and
// the last few, at two sizes of the page.
void TestPageExtremesAndLimits::turningPointsNamedAndPlaced()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(QVector<Turn>, turns);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size);
        const RyFunction5& f = page.functions().at(0);
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        QVERIFY2(!f.pointLists.isEmpty(), qPrintable(where));
        const QVector<RyDisplayEntry>& samples = f.pointLists.at(0).entries;
        const double spacing = std::abs(f.sampleStep);
        const double first = samples.first().point.x + 4 * spacing;
        const double last = samples.last().point.x - 4 * spacing;
        const QVector<RyPointOfInterest> found = ofKinds(f, { POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM });
        // No candidate is left unnamed ("Horizontal" on a constant).
        QVERIFY2(ofKinds(f, { POI_HORIZONTAL }).isEmpty(), qPrintable(where + "an unnamed turn"));

        // Each one found is a turn of that kind, where it is.
        for (const RyPointOfInterest& poi : found) {
            QVERIFY2(!turns.isEmpty(), qPrintable(where + "a turn at " + number(poi.point.x)));
            const auto at
                = std::min_element(turns.cbegin(), turns.cend(), [&poi](const Turn& a, const Turn& b) {
                      return std::abs(a.x - poi.point.x) < std::abs(b.x - poi.point.x);
                  });
            const QString shown = where + (poi.type == POI_LOCAL_MAXIMUM ? "maximum at " : "minimum at ")
                + number(poi.point.x) + " for " + (at->maximum ? "maximum at " : "minimum at ")
                + number(at->x);
            QVERIFY2(near(poi.point.x, at->x, 1e-9) && at->maximum == (poi.type == POI_LOCAL_MAXIMUM),
                qPrintable(shown));
        }
        // Each turn is found once.
        for (const Turn& turn : qAsConst(turns)) {
            if (turn.x < first || turn.x > last)
                continue;
            const int times = int(std::count_if(found.cbegin(), found.cend(),
                [&turn](const RyPointOfInterest& poi) { return near(poi.point.x, turn.x, 1e-6); }));
            QVERIFY2(times == 1,
                qPrintable(where + number(turn.x) + " found " + QString::number(times) + " times"));
        }
        // The drawn run passes through each turn on the plot.
        const double yLow = page.plane().yAxis->drawMin();
        const double yHigh = page.plane().yAxis->drawMax();
        const double tolerance = 1e-3 * (yHigh - yLow);
        for (const RyPointOfInterest& poi : found) {
            if (!(poi.point.y > yLow && poi.point.y < yHigh))
                continue;
            const auto after = std::upper_bound(samples.cbegin(), samples.cend(), poi.point.x,
                [](double x, const RyDisplayEntry& e) { return x < e.point.x; });
            if (after == samples.cbegin() || after == samples.cend())
                continue;
            const RyDisplayEntry& before = *(after - 1);
            if (!before.inside || !after->inside || after->penUp)
                continue;
            const double along = after->point.x > before.point.x
                ? (poi.point.x - before.point.x) / (after->point.x - before.point.x)
                : 0;
            const double drawn = before.point.y + along * (after->point.y - before.point.y);
            QVERIFY2(std::abs(drawn - poi.point.y) <= tolerance,
                qPrintable(where + "drawn at " + number(drawn) + " for " + number(poi.point.y)
                    + " at x = " + number(poi.point.x)));
        }
    }
}

void TestPageExtremesAndLimits::asymptotesAreLimitsOnEachSide_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    // The heights of the horizontal asymptotes on the plot, ascending, and
    // the oblique ones.
    QTest::addColumn<QVector<double>>("horizontal");
    QTest::addColumn<QVector<Line>>("oblique");

    const QVector<Line> none;
    // Rational functions of a precalculus book: the ratio of the leading
    // coefficients on both sides.
    QTest::newRow("(3x² − 5x + 1)/(7x² + 2x − 11)") << "r(x) = (3x² − 5x + 1)/(7x² + 2x − 11)"
                                                    << "" << QVector<double> { 3.0 / 7 } << none;
    QTest::newRow("11(x² + 1)(x − 7)/(23(x − 1)(x² + 4))") << "g(x) = (11(x² + 1)(x − 7))/(23(x − 1)(x² + 4))"
                                                           << "" << QVector<double> { 11.0 / 23 } << none;
    QTest::newRow("19(x − 2)(x − 3)²(x + 1)/(17(x + 1)(x − 4)²(x − 5))")
        << "r(x) = (19(x − 2)(x − 3)²(x + 1))/(17(x + 1)(x − 4)²(x − 5))"
        << "" << QVector<double> { 19.0 / 17 } << none;
    QTest::newRow("(−71x² + 33x)/(83x² + 1)") << "y = (−71x² + 33x)/(83x² + 1)"
                                              << "" << QVector<double> { -71.0 / 83 } << none;
    QTest::newRow("2 + 1/x") << "y = 2 + 1/x"
                             << "" << QVector<double> { 2 } << none;
    // Values large and small: the same limits, scaled.
    QTest::newRow("10⁻⁶ (3x² − 5x + 1)/(7x² + 2x − 11)")
        << "y = 0.000001(3x² − 5x + 1)/(7x² + 2x − 11)"
        << "-10 10 -0.00001 0.00001" << QVector<double> { 3e-6 / 7 } << none;
    QTest::newRow("10⁶ (3x² − 5x + 1)/(7x² + 2x − 11)")
        << "y = 1000000(3x² − 5x + 1)/(7x² + 2x − 11)"
        << "-10 10 -1000000 1000000" << QVector<double> { 3e6 / 7 } << none;
    QTest::newRow("5 + 10⁶/(x² + 1)") << "y = 5 + 1000000/(x² + 1)"
                                      << "" << QVector<double> { 5 } << none;
    // A limit on each side.
    QTest::newRow("|x − 4|/(x + 2)") << "y = |x − 4|/(x + 2)"
                                     << "" << QVector<double> { -1, 1 } << none;
    QTest::newRow("x/√(x² − 9)") << "y = x/√(x² − 9)"
                                 << "" << QVector<double> { -1, 1 } << none;
    QTest::newRow("√(4x² + 1)/(x − 3)") << "y = √(4x² + 1)/(x − 3)"
                                        << "" << QVector<double> { -2, 2 } << none;
    QTest::newRow("tan⁻¹ x") << "y = tan⁻¹ x"
                             << "" << QVector<double> { -M_PI / 2, M_PI / 2 } << none;
    QTest::newRow("2 tan⁻¹(x/3) + 1") << "y = 2 tan⁻¹(x/3) + 1"
                                      << "" << QVector<double> { 1 - M_PI, 1 + M_PI } << none;
    // Typed without blanks, the power runs on through the "/": e^(x/(1 +
    // 2e^x)), which tends to 0 and to 1; with a blank beside the "/", e^x
    // is divided by 1 + 2e^x.
    QTest::newRow("e^(x/(1 + 2e^x))") << "y = e^x/(1 + 2e^x)"
                                      << "" << QVector<double> { 0, 1 } << none;
    QTest::newRow("e^x / (1 + 2e^x)") << "y = e^x / (1 + 2e^x)"
                                      << "" << QVector<double> { 0, 0.5 } << none;
    QTest::newRow("e^x: only on the left") << "y = e^x"
                                           << "" << QVector<double> { 0 } << none;
    // Limits approached as slowly as a power of x.
    QTest::newRow("1/√|x|") << "y = 1/√|x|"
                            << "" << QVector<double> { 0 } << none;
    QTest::newRow("2 + 1/√x") << "y = 2 + 1/√x"
                              << "" << QVector<double> { 2 } << none;
    QTest::newRow("ln x / x") << "y = ln x / x"
                              << "" << QVector<double> { 0 } << none;
    QTest::newRow("3/(5 + 10^(1/x))") << "j(x) = 3/(5 + 10^(1/x))"
                                      << "" << QVector<double> { 0.5 } << none;
    // Oblique asymptotes, on each side where the function goes on.
    QTest::newRow("(x² + 1)/(x − 3)") << "y = (x² + 1)/(x − 3)"
                                      << "" << QVector<double> {} << QVector<Line> { { 1, 3 } };
    QTest::newRow("x²/(x − 4)") << "y = x²/(x − 4)"
                                << "" << QVector<double> {} << QVector<Line> { { 1, 4 } };
    QTest::newRow("x²/(x − 4); x ≤ 3: on the left only")
        << "y = x²/(x − 4); x ≤ 3"
        << "" << QVector<double> {} << QVector<Line> { { 1, 4 } };
    QTest::newRow("√(x² + 4x): a line on each side")
        << "y = √(x² + 4x)"
        << "" << QVector<double> {} << QVector<Line> { { -1, -2 }, { 1, 2 } };
    QTest::newRow("(2x³ − 3x² + 1)/(x² + 1)") << "y = (2x³ − 3x² + 1)/(x² + 1)"
                                              << "" << QVector<double> {} << QVector<Line> { { 2, -3 } };
    QTest::newRow("√(x² + 1): y = ±x") << "y = √(x² + 1)"
                                       << "" << QVector<double> {} << QVector<Line> { { -1, 0 }, { 1, 0 } };
    QTest::newRow("x + e^(−x): y = x on the right") << "y = x + e^(−x)"
                                                    << "" << QVector<double> {} << QVector<Line> { { 1, 0 } };
    // None where the function has no limit, or is the line itself.
    QTest::newRow("|x − 1| + 4: sides that are lines") << "h(x) = |x − 1| + 4"
                                                       << "" << QVector<double> {} << none;
    QTest::newRow("sin x: none") << "y = sin x"
                                 << "" << QVector<double> {} << none;
    QTest::newRow("sin(πx): none") << "y = sin(πx)"
                                   << "" << QVector<double> {} << none;
    QTest::newRow("x − ⌊x⌋: none") << "y = x − int(x)"
                                   << "" << QVector<double> {} << none;
    QTest::newRow("ln x: none") << "y = ln x"
                                << "" << QVector<double> {} << none;
    QTest::newRow("ln(ln x): none") << "y = ln(ln x)"
                                    << "" << QVector<double> {} << none;
    QTest::newRow("x^(1/5) + 1000x: none") << "y = x^(1/5) + 1000x"
                                           << "-10 10 -20000 20000" << QVector<double> {} << none;
    QTest::newRow("x²: none") << "y = x²"
                              << "" << QVector<double> {} << none;
    QTest::newRow("x: a line is none of its own") << "y = x"
                                                  << "" << QVector<double> {} << none;
    QTest::newRow("3: a constant is none of its own") << "y = 3"
                                                      << "" << QVector<double> {} << none;
    QTest::newRow("20 + 1/x: off the plot") << "y = 20 + 1/x"
                                            << "" << QVector<double> {} << none;
    QTest::newRow("1/x on x ≥ −50: only the right") << "y = 1/x; x ≥ −50"
                                                    << "" << QVector<double> { 0 } << none;

    // Each side decided from how the function behaves there. Oscillations
    // that die away come to the middle of their narrowing band.
    QTest::newRow("sin x / x") << "y = sin(x)/x"
                               << "" << QVector<double> { 0 } << none;
    QTest::newRow("cos x / x") << "y = cos(x)/x"
                               << "" << QVector<double> { 0 } << none;
    QTest::newRow("(2x + sin x)/x") << "y = (2x + sin x)/x"
                                    << "" << QVector<double> { 2 } << none;
    QTest::newRow("2 + sin x / √x: on the right") << "y = 2 + sin(x)/√x"
                                                  << "" << QVector<double> { 2 } << none;
    QTest::newRow("x + sin x / x: y = x") << "y = x + sin(x)/x"
                                          << "" << QVector<double> {} << QVector<Line> { { 1, 0 } };
    QTest::newRow("10⁻⁶ (2 + sin x / √x)") << "y = 0.000001(2 + sin(x)/√x)"
                                           << "-10 10 -0.00001 0.00001" << QVector<double> { 2e-6 } << none;
    QTest::newRow("10⁶ (2 + sin x / √x)") << "y = 1000000(2 + sin(x)/√x)"
                                          << "-10 10 -10000000 10000000" << QVector<double> { 2e6 } << none;
    QTest::newRow("3/7 + sin x / x") << "y = 3/7 + sin(x)/x"
                                     << "" << QVector<double> { 3.0 / 7 } << none;
    QTest::newRow("tan⁻¹ x + sin x / x") << "y = tan⁻¹ x + sin(x)/x"
                                         << "" << QVector<double> { -M_PI / 2, M_PI / 2 } << none;
    QTest::newRow("2x + cos x / x: y = 2x") << "y = 2x + cos(x)/x"
                                            << "" << QVector<double> {} << QVector<Line> { { 2, 0 } };
    // A limit approached slowly is its own, not the nearest simple number;
    // none where it is approached more slowly than a power of x.
    QTest::newRow("2.00003 + 1/√x") << "y = 2.00003 + 1/√x"
                                    << "" << QVector<double> { 2.00003 } << none;
    QTest::newRow("1 + 2/ln² x: none") << "y = 1 + 2/ln(x)^2"
                                       << "" << QVector<double> {} << none;
    // None where the function keeps oscillating, outliers and all, or runs
    // off to its poles however far out.
    QTest::newRow("tan 40x: none") << "y = tan(40x)"
                                   << "-1000 1000 -1000 1000" << QVector<double> {} << none;
    QTest::newRow("tan x / x: none") << "y = tan(x)/x"
                                     << "" << QVector<double> {} << none;
    // A scale far from 1: the function settles only far beyond the window.
    QTest::newRow("x/(x + 10⁶)") << "y = x/(x + 1000000)"
                                 << "" << QVector<double> { 1 } << none;
    QTest::newRow("x/(x + 10⁶) on x ±10⁷") << "y = x/(x + 1000000)"
                                           << "-10000000 10000000 -10 10" << QVector<double> { 1 } << none;
    QTest::newRow("10⁶ x/(x + 10⁶)") << "y = 1000000x/(x + 1000000)"
                                     << "-10 10 -2000000 2000000" << QVector<double> { 1000000 } << none;
    QTest::newRow("x/(x + 10⁹)") << "y = x/(x + 1000000000)"
                                 << "" << QVector<double> { 1 } << none;
    QTest::newRow("x/(x + 10⁹) on x ±10⁹")
        << "y = x/(x + 1000000000)"
        << "-1000000000 1000000000 -10 10" << QVector<double> { 1 } << none;
    QTest::newRow("1/(1 + (x/10⁹)²)") << "y = 1/(1 + (x/1000000000)²)"
                                      << "" << QVector<double> { 0 } << none;
    QTest::newRow("1/(1 + (x/10⁹)²) on x ±10⁹")
        << "y = 1/(1 + (x/1000000000)²)"
        << "-1000000000 1000000000 -2 2" << QVector<double> { 0 } << none;
    // A scale past the furthest readings: none, rather than the value the
    // function keeps near 0 taken for its line.
    // On a window as wide as the scale, where the curve bends.
    QTest::newRow("1/(1 + (x/10¹⁷)²) on x ±3·10¹⁷: none")
        << "y = 1/(1 + (x/100000000000000000)²)"
        << "-300000000000000000 300000000000000000 -0.5 1.5" << QVector<double> {} << none;
    QTest::newRow("2 − 1/(1 + (x/10¹⁹)²) on x ±3·10¹⁹: none")
        << "y = 2 − 1/(1 + (x/10000000000000000000)²)"
        << "-30000000000000000000 30000000000000000000 0.5 2.5" << QVector<double> {} << none;
    QTest::newRow("1/(1 + (x/10¹⁷)²) on x ±10: none") << "y = 1/(1 + (x/100000000000000000)²)"
                                                      << "" << QVector<double> {} << none;
    // Past a scale of about 10²⁰ the curve on x ±10 is the line its value
    // at 0 makes, to its rounding: a line is none of its own.
    QTest::newRow("1/(1 + (x/10²¹)²) on x ±10: none") << "y = 1/(1 + (x/1000000000000000000000)²)"
                                                      << "" << QVector<double> {} << none;
    // A limit approached as a slow power of x is its own.
    QTest::newRow("2 + x^(−0.25)") << "y = 2 + x^(−0.25)"
                                   << "" << QVector<double> { 2 } << none;
    // Values whose digits cancel far out: none where the readings lose the
    // limit (x(√(x² + 1) − x) and x²(√(x⁴ + 1) − x²) read 0 there, and
    // come to 1/2).
    QTest::newRow("√(x² + x) − x: 1/2 on the right, y = −2x − 1/2 on the left")
        << "y = √(x² + x) − x"
        << "" << QVector<double> { 0.5 } << QVector<Line> { { -2, -0.5 } };
    QTest::newRow("x²(√(x⁴ + 1) − x²)") << "y = x²(√(x⁴ + 1) − x²)"
                                        << "" << QVector<double> {} << none;
    // A rational or radical function less its oblique part, as a calculus
    // book sets it: far out the difference cancels, and its readings carry
    // the rounding of the parts (about 0.008 at 5·10¹³), which is no
    // movement away from the line. Its line and no other, on the page's
    // window and on one ten times as wide.
    const struct {
        const char* entry;
        QVector<double> horizontal;
        QVector<Line> oblique;
    } cancelling[] = {
        { "y = x²/(x + 1) − x", { -1 }, {} },
        { "y = (2x² + 3)/(x − 1) − 2x", { 2 }, {} },
        { "y = (x² + 1)/(x + 1) − x", { -1 }, {} },
        { "y = x²/(x − 3) − x", { 3 }, {} },
        { "y = (x² − 1)/(x + 2) − x", { -2 }, {} },
        { "y = (3x³ − x² + 2)/(x² + 1) − 3x", { -1 }, {} },
        { "y = (x³ + 1)/(x² + 1) − x", { 0 }, {} },
        { "y = x(√(x² + 1) − x)", { 0.5 }, {} },
        { "y = √(4x² + x) − 2x", { 0.25 }, { { -4, -0.25 } } },
        { "y = √(x² + 6x) − x", { 3 }, { { -2, -3 } } },
    };
    for (const auto& form : cancelling)
        for (const char* ranges : { "", "-100 100 -10 10" })
            QTest::addRow("%s on %s", form.entry, *ranges ? ranges : "the page's window")
                << form.entry << ranges << form.horizontal << form.oblique;
    // Logistic curves: 0 on the left, and on the right the ratio of the
    // coefficients of the exponential, at every rate. Far out the
    // exponential overflows even extended values and the quotient has no
    // value; the line is read before that.
    for (const char* rate : { "(1/37)", "0.03", "0.1", "(1/100)", "0.02", "(1/2)", "5" })
        for (const char* ranges : { "", "-400 300 -0.05 0.25" })
            QTest::addRow(
                "75e^(%sx) / (34 + 420e^(%sx)) on %s", rate, rate, *ranges ? ranges : "the page's window")
                << QStringLiteral("p(x) = 75e^(%1x) / (34 + 420e^(%1x))").arg(rate) << ranges
                << QVector<double> { 0, 75.0 / 420 } << none;
    QTest::newRow("e^(x/2) / (1 + e^(x/2))") << "y = e^(x/2) / (1 + e^(x/2))"
                                             << "" << QVector<double> { 0, 1 } << none;
    // An oblique line on one side: where the function has no values on the
    // other, or runs off there; on the page's window and on one that starts
    // near 0, where the function already lies near its line at the edge.
    const struct {
        const char* entry;
        QVector<Line> oblique;
    } oneSided[] = {
        { "y = x/3 + ln(x)/x", { { 1.0 / 3, 0 } } },
        { "y = x/3 + 1/√x", { { 1.0 / 3, 0 } } },
        { "y = x/3 + x²e^(−x)", { { 1.0 / 3, 0 } } },
        { "y = (x² + 4x² ln x + x²e^x)/(x³ + x ln x + 3xe^x)", { { 1.0 / 3, 0 } } },
        { "y = x/3 + 1/x", { { 1.0 / 3, 0 } } },
        { "y = √(x² + x)", { { -1, -0.5 }, { 1, 0.5 } } },
        { "y = 2x + 5 + e^(−x)", { { 2, 5 } } },
    };
    for (const auto& form : oneSided)
        for (const char* ranges : { "", "-1 30 -10 20" })
            QTest::addRow("%s on %s", form.entry, *ranges ? ranges : "the page's window")
                << form.entry << ranges << QVector<double> {} << form.oblique;
    // Hyperbolic functions and their quotients: tanh x comes to 1 on the
    // right and to −1 on the left however it is typed.
    QTest::newRow("tanh x") << "y = tanh x"
                            << "" << QVector<double> { -1, 1 } << none;
    QTest::newRow("sinh x / cosh x") << "y = sinh(x)/cosh(x)"
                                     << "" << QVector<double> { -1, 1 } << none;
    QTest::newRow("cosh x / sinh x") << "y = cosh(x)/sinh(x)"
                                     << "" << QVector<double> { -1, 1 } << none;
    QTest::newRow("3 tanh(x/40) − 1") << "y = 3tanh(x/40) − 1"
                                      << "" << QVector<double> { -4, 2 } << none;
    QTest::newRow("1/cosh x") << "y = 1/cosh(x)"
                              << "" << QVector<double> { 0 } << none;
    QTest::newRow("(e^(3x) + sinh x)/cosh² x: y = 0 on the left") << "y = (e^(3x) + sinh x)/cosh²x"
                                                                  << "" << QVector<double> { 0 } << none;
    QTest::newRow("sinh x: none") << "y = sinh x"
                                  << "" << QVector<double> {} << none;
    QTest::newRow("cosh x: none") << "y = cosh x"
                                  << "" << QVector<double> {} << none;
    // Exponentials of every base: the line the constant added makes, on
    // both sides for a power of −x², on the left for a power of x.
    for (int base = 2; base <= 20; ++base) {
        QTest::addRow("%d^(−x²) − 1/4", base)
            << QStringLiteral("f(x) = %1^(−x²) − 1/4").arg(base) << "" << QVector<double> { -0.25 } << none;
        QTest::addRow("%d^x − 3", base)
            << QStringLiteral("y = %1^x − 3").arg(base) << "" << QVector<double> { -3 } << none;
    }
    // None on a side with a bound.
    QTest::newRow("tan⁻¹ x; x ≥ −200000: only the right") << "y = tan⁻¹ x; x ≥ −200000"
                                                          << "" << QVector<double> { M_PI / 2 } << none;
    QTest::newRow("tan⁻¹ x; −200000 ≤ x ≤ 200000: none") << "y = tan⁻¹ x; −200000 ≤ x ≤ 200000"
                                                         << "" << QVector<double> {} << none;
}

// Horizontal and oblique asymptotes are the limits of the function on each
// side where its domain goes on, each shown once, to the resolution of
// doubles, at two sizes of the page; and a tip names each as the number it
// is, at every number of places, exact forms on or off.
void TestPageExtremesAndLimits::asymptotesAreLimitsOnEachSide()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(QVector<double>, horizontal);
    QFETCH(QVector<Line>, oblique);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size);
        const RyFunction5& f = page.functions().at(0);
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        QVector<double> heights;
        QVector<Line> lines;
        for (const RyPointOfInterest& poi : ofKinds(f, { POI_HORIZONTAL_ASYMPTOTE }))
            heights << poi.point.y;
        for (const RyPointOfInterest& poi : ofKinds(f, { POI_OBLIQUE_ASYMPTOTE }))
            lines.append({ poi.parameter, poi.point.y });
        std::sort(heights.begin(), heights.end());
        std::sort(lines.begin(), lines.end());
        QStringList shown;
        for (const double h : qAsConst(heights))
            shown << "y = " + number(h);
        for (const Line& line : qAsConst(lines))
            shown << "y = " + number(line.slope) + "x + " + number(line.intercept);
        const QString found = where + shown.join(", ");
        QVERIFY2(heights.size() == horizontal.size() && lines.size() == oblique.size(), qPrintable(found));
        const double scale = std::max(1.0, std::abs(page.plane().yAxis->drawMax()));
        for (int i = 0; i < heights.size(); ++i)
            QVERIFY2(std::abs(heights.at(i) - horizontal.at(i)) <= 1e-12 * scale, qPrintable(found));
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(near(lines.at(i).slope, oblique.at(i).slope, 1e-12)
                    && near(lines.at(i).intercept, oblique.at(i).intercept, 1e-10),
                qPrintable(found));

        // A tip names each as its number, at every number of places and with
        // exact forms or without, as it names the limit itself.
        const RyPoint resolution = page.plane().valueResolution();
        for (RyPointOfInterest poi : ofKinds(f, { POI_HORIZONTAL_ASYMPTOTE, POI_OBLIQUE_ASYMPTOTE })) {
            RyPointOfInterest exact = poi;
            if (poi.type == POI_HORIZONTAL_ASYMPTOTE) {
                exact.point.y
                    = *std::min_element(horizontal.cbegin(), horizontal.cend(), [&poi](double a, double b) {
                          return std::abs(a - poi.point.y) < std::abs(b - poi.point.y);
                      });
            } else {
                const Line line = *std::min_element(oblique.cbegin(), oblique.cend(), [&poi](Line a, Line b) {
                    return std::abs(a.slope - poi.parameter) < std::abs(b.slope - poi.parameter);
                });
                exact.parameter = line.slope;
                exact.point.y = line.intercept;
            }
            // The places that keep the number within the digits a double
            // computed from others holds.
            const double size = std::max({ 1.0, std::abs(exact.point.y), std::abs(exact.parameter) });
            const int mostPlaces = std::min(
                RyPointOfInterest::MostShownPlaces, ShownDigits - 1 - int(std::floor(std::log10(size))));
            for (int places = 0; places <= mostPlaces; ++places) {
                for (const bool exactValues : { false, true }) {
                    QCOMPARE(poi.PointString(nullptr, AS_RADIANS, exactValues, places, resolution),
                        exact.PointString(nullptr, AS_RADIANS, exactValues, places, resolution));
                }
            }
        }
    }
}

void TestPageExtremesAndLimits::exactFormsAreThePoints_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kind");
    // The point's place and value, worked out here, and whether an exact
    // form is one of them.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("formed");

    // The points of 2 sin(x²) lie some 10⁻⁷ from forms the table's
    // tolerance takes: -√(71π/2) from -√1130 π/10, √(5π) from √8023 π/71,
    // the inflection where tan(x²) = 1/(2x²) from 206π/69.
    const auto twoSinSquare = [](double x) { return 2 * std::sin(x * x); };
    double low = 9.3, high = 9.45; // f'' = 4cos(x²) - 8x² sin(x²) changes sign once
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2;
        const auto second = [](double x) { return 4 * std::cos(x * x) - 8 * x * x * std::sin(x * x); };
        ((second(middle) > 0) == (second(low) > 0) ? low : high) = middle;
    }
    const double minimum = -std::sqrt(71 * M_PI / 2);
    QTest::newRow("2 sin(x²): minimum at -√(71π/2)")
        << "y = 2 sin (x²)" << int(POI_LOCAL_MINIMUM) << minimum << twoSinSquare(minimum) << false;
    QTest::newRow("2 sin(x²): root at √(5π)")
        << "y = 2 sin (x²)" << int(POI_X_INTERCEPT) << std::sqrt(5 * M_PI) << 0.0 << false;
    QTest::newRow("2 sin(x²): inflection")
        << "y = 2 sin (x²)" << int(POI_INFLECTION) << low << twoSinSquare(low) << false;
    // Points that are their forms keep them: a turn, a root where the
    // curve only touches the axis, an inflection, a flat maximum whose
    // place the values tell only to 10⁻⁸, a pole.
    QTest::newRow("sin x: maximum at π/2")
        << "y = sin x" << int(POI_LOCAL_MAXIMUM) << M_PI / 2 << 1.0 << true;
    QTest::newRow("x² − 2: root at √2")
        << "y = x² − 2" << int(POI_X_INTERCEPT) << std::sqrt(2.0) << 0.0 << true;
    QTest::newRow("(3x − 1)²: root at 1/3")
        << "y = (3x − 1)²" << int(POI_X_INTERCEPT) << 1.0 / 3 << 0.0 << true;
    QTest::newRow("1/(1 + x²): inflection at √3/3")
        << "y = 1/(1 + x²)" << int(POI_INFLECTION) << std::sqrt(3.0) / 3 << 0.75 << true;
    QTest::newRow("ln x / x: maximum at e")
        << "y = ln x / x" << int(POI_LOCAL_MAXIMUM) << M_E << 1 / M_E << true;
    QTest::newRow("sin x + 1: root at -π/2, touching")
        << "y = sin x + 1" << int(POI_X_INTERCEPT) << -M_PI / 2 << 0.0 << true;
    QTest::newRow("|x|/(1 + cos x): pole at π, where 1 + cos x rounds to 0")
        << "y = |x|/(1 + cos x)" << int(POI_VERTICAL_ASYMPTOTE) << M_PI << 0.0 << true;
}

// A tip names each point as the point it is: with exact forms on, the forms
// of the place and value worked out here where they are the point's, and
// their decimals where no form is, at two sizes of the page.
void TestPageExtremesAndLimits::exactFormsAreThePoints()
{
    QFETCH(QString, entry);
    QFETCH(int, kind);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, formed);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, "", size);
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        RyPointOfInterest found;
        QVERIFY2(nearestOfKind(page.functions().at(0), kind, x, found),
            qPrintable(where + "none at " + number(x)));
        const RyPointOfInterest* nearest = &found;
        RyPointOfInterest worked;
        worked.type = kind;
        worked.point = RyPoint(x, y);
        const RyPoint resolution = page.plane().valueResolution();
        const QString decimals = worked.PointString(nullptr, AS_RADIANS, false, 4, resolution);
        const QString shown = nearest->PointString(nullptr, AS_RADIANS, true, 4, resolution);
        if (formed) {
            QCOMPARE(shown, worked.PointString(nullptr, AS_RADIANS, true, 4, resolution));
            QVERIFY2(shown != decimals, qPrintable(where + shown));
        } else {
            QCOMPARE(shown, decimals);
        }
    }
}

void TestPageExtremesAndLimits::pointsShownAsFarAsKnown_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<int>("kind");
    // The turn's place and value, worked out here.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // Turns whose places are roots and quotients of roots, among forms that
    // lie near: (3 + √21)/2 is 3.791287847, 53e/38 3.791287813.
    const auto quotient = [](double x) { return (x * x + 2 * x) / (x * x + 3); };
    const double high = (3 + std::sqrt(21.0)) / 2;
    const double low = (3 - std::sqrt(21.0)) / 2;
    for (const char* ranges : { "", "3.7 12 0 2" })
        QTest::addRow("(x² + 2x)/(x² + 3): maximum at (3 + √21)/2, window '%s'", ranges)
            << "h(x) = (x² + 2x)/(x² + 3)" << QString(ranges) << int(POI_LOCAL_MAXIMUM) << high
            << quotient(high);
    for (const char* ranges : { "", "-0.8 3 -1 2" })
        QTest::addRow("(x² + 2x)/(x² + 3): minimum at (3 − √21)/2, window '%s'", ranges)
            << "h(x) = (x² + 2x)/(x² + 3)" << QString(ranges) << int(POI_LOCAL_MINIMUM) << low
            << quotient(low);
    const double sixOverTwo = std::sqrt(6.0) / 2;
    for (const char* ranges : { "", "1.2 9 -1 1" })
        QTest::addRow("x e^(−x²/3): maximum at √6/2, window '%s'", ranges)
            << "y = x e^(−x²/3)" << QString(ranges) << int(POI_LOCAL_MAXIMUM) << sixOverTwo
            << sixOverTwo * std::exp(-0.5);
    const double rootTwo = std::sqrt(2.0);
    for (const char* ranges : { "", "-1.42 3 -10 10" })
        QTest::addRow("x³ − 6x: maximum at −√2, window '%s'", ranges)
            << "y = x³ − 6x" << QString(ranges) << int(POI_LOCAL_MAXIMUM) << -rootTwo << 4 * rootTwo;
    // Flat tops and bottoms, of order 4 to 12, at 0 and far from it: the
    // slope over a small part of a sample spacing is rounding about them.
    for (const int order : { 4, 6, 8, 10, 12 }) {
        const QString power = QString::number(order);
        for (const char* ranges : { "", "-0.05 3 -3 1" })
            QTest::addRow("1/(x^%d − 1): flat maximum at 0, window '%s'", order, ranges) << "f(x) = 1/(x^"
                    + power + " − 1)" << QString(ranges) << int(POI_LOCAL_MAXIMUM) << 0.0 << -1.0;
        QTest::addRow("x^%d + 1: flat minimum at 0", order)
            << "y = x^" + power + " + 1" << QString("-0.04 4 0 3") << int(POI_LOCAL_MINIMUM) << 0.0 << 1.0;
    }
    QTest::newRow("1/((x − 1000)^10 − 1): flat maximum at 1000")
        << "y = 1/((x − 1000)^10 − 1)"
        << "990 1010 -3 1" << int(POI_LOCAL_MAXIMUM) << 1000.0 << -1.0;
    QTest::newRow("(x − 3)^8 − 5: flat minimum at 3") << "y = (x − 3)^8 − 5"
                                                      << "" << int(POI_LOCAL_MINIMUM) << 3.0 << -5.0;
    // On a page 10¹⁰ wide, where the values a sample spacing apart differ
    // by some 10⁻¹¹ of their size.
    for (const char* ranges : { "-10000000000 10000000000 -2 2", "-100000000 20000000000 -1 2" })
        QTest::addRow("1/(1 + (x/10¹³)²): maximum at 0, window '%s'", ranges)
            << "y = 1/(1 + (x/10000000000000)²)" << QString(ranges) << int(POI_LOCAL_MAXIMUM) << 0.0 << 1.0;
    for (const char* ranges :
        { "-10000000000 10000000000 -10000000000 10000000000", "-100000000 20000000000 -1 10000000000" })
        QTest::addRow("x²/(x + 10⁹): minimum at 0, window '%s'", ranges)
            << "y = x²/(x + 1000000000)" << QString(ranges) << int(POI_LOCAL_MINIMUM) << 0.0 << 0.0;
    // Far from 0, where a search of the slope over a reach of |x|/32 puts
    // the turn some tenths off: x² /(x + 10⁹) turns at -2·10⁹.
    for (const char* ranges : { "-10000000000 10000000000 -10000000000 10000000000",
             "-2050000000 3000000000 -6000000000 1000000000" })
        QTest::addRow("x²/(x + 10⁹): maximum at -2·10⁹, window '%s'", ranges)
            << "y = x²/(x + 1000000000)" << QString(ranges) << int(POI_LOCAL_MAXIMUM) << -2e9 << -4e9;
    // Inflections and roots, far from 0 in y, where the second difference
    // over a difference step is much rounding of values of 10⁶, and among
    // radicals and logarithms.
    for (const char* ranges : { "1 7 999997 1000003", "3.1 9 999997 1000003" }) {
        QTest::addRow("10⁶ + 2 sin x: inflection at π, window '%s'", ranges)
            << "y = 1000000 + 2sin x" << QString(ranges) << int(POI_INFLECTION) << M_PI << 1e6;
        QTest::addRow("10⁶ + 2 sin x: inflection at 2π, window '%s'", ranges)
            << "y = 1000000 + 2sin x" << QString(ranges) << int(POI_INFLECTION) << 2 * M_PI << 1e6;
    }
    for (const char* ranges : { "0 3 -3 1", "2.6 9 -3 1" })
        QTest::addRow("10⁶ + 2 sin x − 1000001: root at 5π/6, window '%s'", ranges)
            << "y = 1000000 + 2sin x − 1000001" << QString(ranges) << int(POI_X_INTERCEPT) << 5 * M_PI / 6
            << 0.0;
    for (const char* ranges : { "97 105 -10 10", "97.9 110 -5 20" })
        QTest::addRow("(x − 104)∛(x − 100): inflection at 98, window '%s'", ranges)
            << "y = (x − 104)∛(x − 100)" << QString(ranges) << int(POI_INFLECTION) << 98.0
            << 6 * std::cbrt(2.0);
    for (const char* ranges : { "1.5 10 -10 10", "7.3 30 0 10" })
        QTest::addRow("x/ln x: inflection at e², window '%s'", ranges)
            << "y = x/ln x" << QString(ranges) << int(POI_INFLECTION) << std::exp(2.0) << std::exp(2.0) / 2;
    for (const char* ranges : { "-1000 1000 -1000000 1000000", "999 1010 -100 100000" })
        QTest::addRow("x³ − 10⁹: root at 1000, window '%s'", ranges)
            << "y = x³ − 1000000000" << QString(ranges) << int(POI_X_INTERCEPT) << 1000.0 << 0.0;
}

// A tip shows the coordinates of a turn, an inflection or a root right to
// every place it shows, at every number of places asked, and an exact form
// only of the point's own number, at two sizes of the page.
void TestPageExtremesAndLimits::pointsShownAsFarAsKnown()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(int, kind);
    QFETCH(double, x);
    QFETCH(double, y);
    const QString separator = QStringLiteral(" %1 ").arg(RyLocaleInfo().argumentSeparator);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size);
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        RyPointOfInterest found;
        QVERIFY2(nearestOfKind(page.functions().at(0), kind, x, found),
            qPrintable(where + "none at " + number(x)));
        const RyPointOfInterest* nearest = &found;
        const RyPoint resolution = page.plane().valueResolution();
        RyPointOfInterest worked;
        worked.type = kind;
        worked.point = RyPoint(x, y);
        // Each coordinate shown lies within half its last place of the
        // worked one.
        for (int places = 0; places <= RyPointOfInterest::MostShownPlaces; ++places) {
            const QString shown = nearest->PointString(nullptr, AS_RADIANS, false, places, resolution);
            const QStringList parts = shown.mid(2, shown.size() - 4).split(separator);
            QCOMPARE(parts.size(), 2);
            for (int k = 0; k < 2; ++k) {
                const QString text = parts.at(k).trimmed();
                const int decimal = text.indexOf(RyLocaleInfo().decimalSign);
                const int shownPlaces = decimal < 0 ? 0 : int(text.size()) - decimal - 1;
                const double worth = k == 0 ? x : y;
                const double off = std::abs(RyC(text, true) - worth);
                QVERIFY2(
                    off <= 0.5 * std::pow(10.0, -shownPlaces) * (1 + 1e-9) || off <= 1e-14 * std::abs(worth),
                    qPrintable(where + shown + " at " + QString::number(places) + " places, for " + number(x)
                        + ", " + number(y)));
            }
        }
        // An exact form only where it is the worked number's.
        QCOMPARE(nearest->PointString(nullptr, AS_RADIANS, true, 4, resolution),
            worked.PointString(nullptr, AS_RADIANS, true, 4, resolution));
    }
}

void TestPageExtremesAndLimits::inflectionShownAlikeOnEveryWindow_data()
{
    // The entry, the constant a as typed in its field (none where empty),
    // the inflection's place and value worked out here, and the windows
    // that show it.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("a");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QStringList>("windows");

    // A sine lifted by 1000, whose second differences about an inflection
    // read a rounding of 1000 at neighbouring places.
    QTest::newRow("sin(ax) + 1000, a = π/4, at 104")
        << "y = sin(ax) + 1000" << QString("π/4") << 104.0 << 1000.0
        << QStringList { "100 110 998 1002", "96 104.5 998 1002", "103 105 998 1002" };
    QTest::newRow("sin x + 1000 at 32π") << "y = sin x + 1000" << QString() << 32 * M_PI << 1000.0
                                         << QStringList { "100 110 998 1002", "96 104.5 998 1002" };
    QTest::newRow("sin x + 1000 at 32π, narrow")
        << "y = sin x + 1000" << QString() << 32 * M_PI << 1000.0
        << QStringList { "100 110 998 1002", "100.4 100.6 998 1002" };
    // Windows a millionth wide, on which the bends between samples all lie
    // within the rounding of their values.
    QTest::newRow("sin x at π, narrow")
        << "y = sin x" << QString() << M_PI << 0.0
        << QStringList { "3.1415921 3.1415931 -0.000001 0.000001", "3.1415924 3.1415934 -0.000001 0.000001" };
    QTest::newRow("10¹² sin x at π, narrow")
        << "y = 10¹² sin x" << QString() << M_PI << 0.0
        << QStringList { "3.1415921 3.1415931 -1000000 1000000", "3.1415924 3.1415934 -1000000 1000000" };
}

// An inflection's place is shown to the same places on every window that
// shows it, each right, at two sizes of the page.
void TestPageExtremesAndLimits::inflectionShownAlikeOnEveryWindow()
{
    QFETCH(QString, entry);
    QFETCH(QString, a);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QStringList, windows);
    QStringList shown;
    for (const QString& ranges : qAsConst(windows)) {
        for (const QSize size : Sizes) {
            RyGraphWidget page(nullptr, true, true, 1.0);
            paintWithConstant(page, entry, ranges, a, size);
            const QString where
                = QStringLiteral("%1, %2 x %3: ").arg(ranges).arg(size.width()).arg(size.height());
            RyPointOfInterest found;
            QVERIFY2(nearestOfKind(page.functions().at(0), POI_INFLECTION, x, found),
                qPrintable(where + "none at " + number(x)));
            QVERIFY2(std::abs(found.point.x - x) <= found.knownTo.x
                    && std::abs(found.point.y - y) <= found.knownTo.y,
                qPrintable(where + "placed off what it knows"));
            shown << where
                    + found.PointString(nullptr, AS_RADIANS, false, RyPointOfInterest::MostShownPlaces,
                        page.plane().valueResolution());
        }
    }
    const auto asFirst = [&](const QString& text) {
        return text.section(QStringLiteral(": "), 1) == shown.first().section(QStringLiteral(": "), 1);
    };
    // The bends are read over steps from the sample spacing up to some
    // tens of it: on a window a fiftieth as wide they know the place to
    // some 10⁻⁶, where on the wider one to 10⁻⁹.
    QEXPECT_FAIL(
        "sin x + 1000 at 32π, narrow", "bends read over steps from the window's sample spacing", Abort);
    QVERIFY2(
        std::all_of(shown.cbegin(), shown.cend(), asFirst), qPrintable(shown.join(QStringLiteral("; "))));
}

void TestPageExtremesAndLimits::inflectionsFound_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    // The inflections' places, ascending, and their values.
    QTest::addColumn<QVector<double>>("places");
    QTest::addColumn<QVector<double>>("values");

    // Of a radical: (x − 104)∛(x − 100) bends the other way at 98, besides
    // its vertical inflection at 100.
    const double cubeRootTwo = std::cbrt(2.0);
    for (const char* ranges : { "97 105 -10 10", "97.9 110 -5 20" })
        QTest::addRow("(x − 104)∛(x − 100), window '%s'", ranges)
            << "y = (x − 104)∛(x − 100)" << QString(ranges) << QVector<double> { 98, 100 }
            << QVector<double> { 6 * cubeRootTwo, 0 };
    // Of logarithms: x/ln x at e², ln x / x at e^(3/2).
    const double e2 = std::exp(2.0);
    for (const char* ranges : { "1.5 10 -10 10", "7.3 30 0 10" })
        QTest::addRow("x/ln x, window '%s'", ranges)
            << "y = x/ln x" << QString(ranges) << QVector<double> { e2 } << QVector<double> { e2 / 2 };
    const double e32 = std::exp(1.5);
    for (const char* ranges : { "1.5 10 -1 1", "4.4 20 0 1" })
        QTest::addRow("ln x / x, window '%s'", ranges)
            << "y = ln x / x" << QString(ranges) << QVector<double> { e32 } << QVector<double> { 1.5 / e32 };
    // Far from 0 in y: the second difference over the difference step is
    // all rounding of values of 10⁶.
    QTest::newRow("10⁶ + 2 sin x on 1 to 7")
        << "y = 1000000 + 2sin x"
        << "1 7 999997 1000003" << QVector<double> { M_PI, 2 * M_PI } << QVector<double> { 1e6, 1e6 };
    QTest::newRow("10⁶ + 2 sin x on 3.1 to 9")
        << "y = 1000000 + 2sin x"
        << "3.1 9 999997 1000003" << QVector<double> { M_PI, 2 * M_PI } << QVector<double> { 1e6, 1e6 };
}

// Each inflection is found, once, at its place and value, and none
// elsewhere, at two sizes of the page.
void TestPageExtremesAndLimits::inflectionsFound()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(QVector<double>, places);
    QFETCH(QVector<double>, values);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size);
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        QVector<RyPointOfInterest> found = ofKinds(
            page.functions().at(0), { POI_INFLECTION, POI_HORIZONTAL_INFLECTION, POI_VERTICAL_INFLECTION });
        std::sort(found.begin(), found.end(),
            [](const RyPointOfInterest& a, const RyPointOfInterest& b) { return a.point.x < b.point.x; });
        QStringList shown;
        for (const RyPointOfInterest& poi : qAsConst(found))
            shown << "(" + number(poi.point.x) + ", " + number(poi.point.y) + ")";
        bool same = found.size() == places.size();
        for (int i = 0; same && i < found.size(); ++i)
            same = near(found.at(i).point.x, places.at(i), 1e-6)
                && std::abs(found.at(i).point.y - values.at(i))
                    <= 1e-6 * std::max(1.0, std::abs(values.at(i)));
        QVERIFY2(same, qPrintable(where + "found " + shown.join(", ")));
    }
}

void TestPageExtremesAndLimits::interceptsAmongLargeValues_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QVector<double>>("roots");

    // Zoom series: the values at the samples beside each root run to tens of
    // thousands and more where the plot reaches that far.
    for (const int reach : { 1200, 2000, 3000, 5000, 20000 }) {
        const QString x = QString::number(reach);
        const QString y = QString::number(double(reach) * reach, 'f', 0);
        QTest::addRow("x² − 1000000, x to ±%d", reach)
            << "y = x² − 1000000" << QStringLiteral("-%1 %1 -%2 %2").arg(x, y)
            << QVector<double> { -1000, 1000 };
    }
    for (const char* entry : { "y = −200000(x − 5.01)", "y = 1000000(x − 5.01)", "y = −1000000(x − 5.01)",
             "y = 10^12 (x − 5.01)" }) {
        for (const char* ranges : { "", "-7 13 -10 10", "4 6 -1 1", "-10 10 -100000 100000",
                 "-10 10 -1000000 1000000", "0 10 -10000000 10000000", "-100 100 -100000000 100000000" })
            QTest::addRow("%s on %s", entry, *ranges ? ranges : "the page's own ranges")
                << QString::fromUtf8(entry) << QString::fromLatin1(ranges) << QVector<double> { 5.01 };
    }
    // Roots beyond a hundred thousand, on a window that reaches them.
    QTest::newRow("x² − 10¹², x to ±2·10⁶")
        << "y = x² − 1000000000000"
        << "-2000000 2000000 -4000000000000 4000000000000" << QVector<double> { -1000000, 1000000 };
    // Curves that never meet the axis, sampled near their poles, where the
    // values beside run to 10¹⁵ and more: no root at a pole.
    for (const char* entry :
        { "y = 2/sin(x)^2", "y = sec x", "y = 1/(x − 2)", "m(x) = 6 cosec((π/3)x + π)" }) {
        for (const char* ranges : { "", "-100 100 -1000 1000", "-100 100 -100 100" })
            QTest::addRow("%s on %s: none", entry, *ranges ? ranges : "the page's own ranges")
                << QString::fromUtf8(entry) << QString::fromLatin1(ranges) << QVector<double> {};
    }
}

// Each x intercept is found however large the values beside it, at its
// place, at two sizes of the page.
void TestPageExtremesAndLimits::interceptsAmongLargeValues()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(QVector<double>, roots);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size);
        const QString differ = placesDiffer(page.functions().at(0), POI_X_INTERCEPT, roots);
        QVERIFY2(differ.isEmpty(),
            qPrintable(QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height()) + differ));
    }
}

void TestPageExtremesAndLimits::nothingWhereValuesUnderflow_data()
{
    QTest::addColumn<QString>("ranges");
    // A zoom series toward the jump, where the curve is 3/5 and 0 to ever
    // more of its last bits.
    QTest::newRow("the page's own ranges") << "";
    QTest::newRow("x -1 to 1") << "-1 1 -0.5 1";
    QTest::newRow("x -0.5 to 0.5") << "-0.5 0.5 -0.4 1";
    QTest::newRow("x -0.3 to 0.1") << "-0.3 0.1 -0.1 0.7";
    QTest::newRow("x -0.2 to 0.05") << "-0.2 0.05 -0.05 0.65";
    QTest::newRow("x -0.05 to 0.05") << "-0.05 0.05 -0.1 0.7";
}

// 3/(5 + 10^(1/x)) (a limits exercise) is 0 to the last bit just right of
// 0, where 10^(1/x) overflows, and 3/5 to the last bits a little way left
// of it, and bends one way only on each side (its inflections lie near -1.09
// and 0.737): no inflection, flat or not, and no turn stands between them,
// however far the page zooms in. It has no value at 0, where it jumps from
// 3/5 to 0: both ends of the jump are open.
void TestPageExtremesAndLimits::nothingWhereValuesUnderflow()
{
    QFETCH(QString, ranges);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { QStringLiteral("j(x) = 3/(5 + 10^(1/x))") }, ranges, size);
        const RyFunction5& f = page.functions().at(0);
        const QString where = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        for (const RyPointOfInterest& poi : f.pointsOfInterest) {
            if (std::abs(poi.point.x) > 0.7)
                continue;
            const bool bend = poi.type == POI_INFLECTION || poi.type == POI_HORIZONTAL_INFLECTION
                || poi.type == POI_VERTICAL_INFLECTION || poi.type == POI_LOCAL_MAXIMUM
                || poi.type == POI_LOCAL_MINIMUM;
            QVERIFY2(!bend,
                qPrintable(where + ": kind " + QString::number(poi.type) + " at " + number(poi.point.x)));
        }
        int ends = 0;
        for (const RyDomainOverlay& mark : page.domainMarks()) {
            const RyPoint at = page.plane().L(mark.p1);
            if (std::abs(at.x) > 0.01)
                continue;
            QVERIFY2(mark.kind != RyDomainOverlay::ClosedEnd,
                qPrintable(where + ": a closed end at " + number(at.x) + ", " + number(at.y)));
            ends += mark.kind == RyDomainOverlay::OpenEnd;
        }
        QCOMPARE(ends, 2);
    }
}

void TestPageExtremesAndLimits::asymptoteAtEveryPole_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QVector<double>>("poles");

    // The page's own x range, -11.25 to 11.25, holds the poles of tan x and
    // sec x out to ±7π/2 = ±10.9956, a few samples in from its edges: the
    // curves that run off to the same side of both (even powers, sums of
    // them) leave the window there at the edge and come back beside the
    // pole.
    QVector<double> odd;
    for (int k = -4; k <= 3; ++k)
        odd << (2 * k + 1) * M_PI / 2;
    QTest::newRow("tan²x + 5tan x + 4") << "y = tan²x + 5tan x + 4"
                                        << "" << odd;
    QTest::newRow("2sec²x − 2sec x − 4") << "y = 2sec²x − 2sec x − 4"
                                         << "" << odd;
    QTest::newRow("tan²x") << "y = tan²x"
                           << "" << odd;
    QTest::newRow("sec²x") << "y = sec²x"
                           << "" << odd;
    QTest::newRow("tan x, which changes sign there") << "y = tan x"
                                                     << "" << odd;
    QTest::newRow("1/(x + 10.9956)²") << "y = 1/(x + 10.9956)²"
                                      << "" << QVector<double> { -10.9956 };
    QTest::newRow("1/(x − 10.9956)²") << "y = 1/(x − 10.9956)²"
                                      << "" << QVector<double> { 10.9956 };

    // Poles that swing or grow slowly while they run off, on the page's own
    // window and a narrower one: a bounded factor that oscillates does not
    // hide the pole, nor does growth slower than a logarithm's; beside them
    // powers that run off, and curves that do not (their size shrinks, or
    // swings without growing, or comes to 0 on both sides).
    const struct {
        const char* entry;
        QVector<double> poles;
    } running[] = {
        { "y = (2 + sin(1/x))/x", { 0 } },
        { "y = (2 + sin(1/x))/x²", { 0 } },
        { "y = ln(−ln|x|)", { -1, 0, 1 } },
        { "y = 1/x", { 0 } },
        { "y = 1/|x|^0.1", { 0 } },
        { "y = x sin(1/x)", {} },
        { "y = sin(1/x)", {} },
        { "y = e^(−1/x²)", {} },
        // A part that overflows or underflows beside the pole leaves a
        // stretch without values about it, on one side or both: the one
        // asymptote stands at the pole, not at the edges of that stretch.
        { "y = e^(1/x)", { 0 } },
        { "y = e^(−1/x)", { 0 } },
        { "y = e^x / x^100", { 0 } },
        { "y = 2/(x − 0.3)^100", { 0.3 } },
        { "y = 1/(x − π)^100", { M_PI } },
        // Typed without blanks the power runs on through the "/":
        // e^(x/x^100), which runs off to the right of 0 only.
        { "y = e^x/x^100", { 0 } },
    };
    for (const auto& r : running) {
        const QString entry = QString::fromUtf8(r.entry);
        QTest::newRow(qPrintable(entry + ", the page's window")) << entry << "" << r.poles;
        QTest::newRow(qPrintable(entry + ", x −1..3")) << entry << "-1 3 -10 10" << r.poles;
    }

    // Slow limits beside slow poles: a power of −ln|x| runs off at 0 where
    // it is positive and comes to 0 where it is negative, however slowly
    // (1/(−ln|x|)^0.25 is 0.257 at 10⁻¹⁰⁰); its poles at ±1 stand. Divisors
    // whose values underflow about a zero of theirs, and about none: the
    // zeros of their factors are the poles, whatever the stretch where they
    // underflowed. On the page's window and on one that shows them apart.
    const struct {
        const char* entry;
        const char* window;
        QVector<double> poles;
    } placed[] = {
        { "y = 1/(−ln|x|)^0.25", "-2 2 -2 4", { -1, 1 } },
        { "y = 1/(−ln|x|)^0.2", "-2 2 -2 4", { -1, 1 } },
        { "y = 1/(−ln|x|)^0.3", "-2 2 -2 4", { -1, 1 } },
        { "y = 2 + 1/(−ln|x|)^0.25", "-2 2 -2 4", { -1, 1 } },
        { "y = 1 − 1/(−ln|x|)^0.1", "-2 2 -2 4", { -1, 1 } },
        { "y = 1/ln|x|", "-2 2 -4 4", { -1, 1 } },
        { "y = (−ln|x|)^0.25", "-2 2 -2 4", { 0 } },
        { "y = ln(−ln|x|)", "-2 2 -4 4", { -1, 0, 1 } },
        { "y = 1/(x² − 0.000001)^50", "-0.01 0.01 -10 10", { -0.001, 0.001 } },
        { "y = 1/(x^50(x − 0.001)^50)", "-0.01 0.01 -10 10", { 0, 0.001 } },
        { "y = 1/e^(800x² − 800)", "-2 2 -10 10", {} },
        { "y = 1/(x^100 + x^102)", "-0.01 0.01 -10 10", { 0 } },
        { "y = 1/(x^100 − x^101)", "-0.5 1.5 -10 10", { 0, 1 } },
        { "y = 1/(x^100 + (x − 0.001)^100)", "-0.01 0.01 -10 10", {} },
        { "y = 1/x^99", "-1 1 -10 10", { 0 } },
        { "y = 1/x^101", "-1 1 -10 10", { 0 } },
        { "y = 1/(x^100 e^(100x))", "-1 3 -10 10", { 0 } },
        { "y = (1.01 + sin(1/x))/x", "-1 1 -100 100", { 0 } },
        { "y = (2 + sin(1/x²))/x", "-1 1 -100 100", { 0 } },
    };
    for (const auto& r : placed) {
        const QString entry = QString::fromUtf8(r.entry);
        QTest::newRow(qPrintable(entry + ", the page's window")) << entry << "" << r.poles;
        QTest::newRow(qPrintable(entry + ", " + r.window)) << entry << r.window << r.poles;
    }

    // Exponentials in 1/x at several rates, which overflow over a stretch
    // before their pole narrower than a sample spacing on a wide window,
    // on windows 10 to 2000 wide; beside them one that has no pole.
    const struct {
        const char* entry;
        QVector<double> poles;
    } rates[] = {
        { "y = e^(−1/x)", { 0 } },
        { "y = e^(−0.5/x)", { 0 } },
        { "y = e^(−3/x)", { 0 } },
        { "y = 2^(−1/x)", { 0 } },
        { "y = x e^(−1/x)", { 0 } },
        { "y = x² e^(−1/x)", { 0 } },
        { "y = e^(1/x)", { 0 } },
        { "y = e^(−1/x²)", {} },
    };
    for (const auto& r : rates)
        for (const char* window :
            { "-5 5 -20 20", "-50 50 -20 20", "-100 100 -20 20", "-200 200 -20 20", "-1000 1000 -20 20" })
            QTest::newRow(qPrintable(QString::fromUtf8(r.entry) + ", " + window))
                << QString::fromUtf8(r.entry) << window << r.poles;
}

// A vertical asymptote stands at every pole on the plot, however near the
// plot's edge, whichever way the curve runs off, at two sizes of the page.
void TestPageExtremesAndLimits::asymptoteAtEveryPole()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(QVector<double>, poles);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size);
        const QString differ = placesDiffer(page.functions().at(0), POI_VERTICAL_ASYMPTOTE, poles);
        QVERIFY2(differ.isEmpty(),
            qPrintable(QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height()) + differ));
    }
}

void TestPageExtremesAndLimits::holesWhereverTheQuotientStands_data()
{
    QTest::addColumn<QString>("entry");
    // The holes, ascending in x, and the poles.
    QTest::addColumn<QVector<RyPoint>>("holes");
    QTest::addColumn<QVector<double>>("poles");

    // Typed without brackets about the numerator, the slash takes only the
    // bracket before it: (x + 1)((x − 1)/(x − 1)), the same function, with
    // no value where the divisor is 0, whatever the product makes of it.
    QTest::newRow("(x + 1)(x − 1)/(x − 1)")
        << "f(x) = (x + 1)(x − 1)/(x − 1)" << QVector<RyPoint> { { 1, 2 } } << QVector<double> {};
    QTest::newRow("((x + 1)(x − 1))/(x − 1)")
        << "f(x) = ((x + 1)(x − 1))/(x − 1)" << QVector<RyPoint> { { 1, 2 } } << QVector<double> {};
    QTest::newRow("2(x + 3)(x + 1)/(x² − 2x − 3)")
        << "f(x) = 2(x + 3)(x + 1)/(x² − 2x − 3)" << QVector<RyPoint> { { -1, -1 } } << QVector<double> { 3 };
    QTest::newRow("(x + 2)(x + 4)/(x² + 3x − 4)")
        << "f(x) = (x + 2)(x + 4)/(x² + 3x − 4)" << QVector<RyPoint> { { -4, 0.4 } } << QVector<double> { 1 };
    QTest::newRow("((x + 2)(x + 4))/(x² + 3x − 4)")
        << "f(x) = ((x + 2)(x + 4))/(x² + 3x − 4)" << QVector<RyPoint> { { -4, 0.4 } }
        << QVector<double> { 1 };
    QTest::newRow("5(x − 3)(x − 6)³/(6(x + 2)³(x − 3))")
        << "r(x) = 5(x − 3)(x − 6)³/(6(x + 2)³(x − 3))" << QVector<RyPoint> { { 3, -9.0 / 50 } }
        << QVector<double> { -2 };
    // Whatever the cancelling factor: trigonometric, exponential,
    // logarithmic, negative powers.
    QTest::newRow("cos x/((π/2) − x)")
        << "y = cos(x)/((π/2) − x)" << QVector<RyPoint> { { M_PI / 2, 1 } } << QVector<double> {};
    QTest::newRow("x²/(e^x − x − 1)")
        << "y = x²/(e^x − x − 1)" << QVector<RyPoint> { { 0, 2 } } << QVector<double> {};
    QTest::newRow("(x ln(x))/(x² − 1)")
        << "y = (x ln(x))/(x² − 1)" << QVector<RyPoint> { { 1, 0.5 } } << QVector<double> {};
    QTest::newRow("(x ln(x))/(x − 1)")
        << "y = (x ln(x))/(x − 1)" << QVector<RyPoint> { { 1, 1 } } << QVector<double> {};
    QTest::newRow("(x + x^(−2))/(2x + x^(−2))")
        << "y = (x + x^(−2))/(2x + x^(−2))" << QVector<RyPoint> { { 0, 1 } }
        << QVector<double> { -std::cbrt(0.5) };
    QTest::newRow("(5 + x^(−1))/(1 + 2x^(−1))")
        << "y = (5 + x^(−1))/(1 + 2x^(−1))" << QVector<RyPoint> { { 0, 0.5 } } << QVector<double> { -2 };
    QTest::newRow("sin x / x") << "y = sin(x)/x" << QVector<RyPoint> { { 0, 1 } } << QVector<double> {};
    // Where the quotient runs off, a pole and no hole.
    QTest::newRow("cos x/(π − x)") << "y = cos(x)/(π − x)" << QVector<RyPoint> {} << QVector<double> { M_PI };
    QTest::newRow("(x + 1)/(e^x − 1)")
        << "y = (x + 1)/(e^x − 1)" << QVector<RyPoint> {} << QVector<double> { 0 };
    QTest::newRow("(x^(−1))/(1 + x^(−2))")
        << "y = (x^(−1))/(1 + x^(−2))" << QVector<RyPoint> { { 0, 0 } } << QVector<double> {};
    // An excluded value is a hole where the function has the same finite
    // limit either side of it, and where it runs off no point is listed
    // there but its pole.
    QTest::newRow("1/x²; x ≠ 0") << "f(x) = 1/x²; x ≠ 0" << QVector<RyPoint> {} << QVector<double> { 0 };
    QTest::newRow("1/x; x ≠ 0") << "f(x) = 1/x; x ≠ 0" << QVector<RyPoint> {} << QVector<double> { 0 };
    QTest::newRow("x²; x ≠ 1") << "f(x) = x²; x ≠ 1" << QVector<RyPoint> { { 1, 1 } } << QVector<double> {};
    QTest::newRow("(x² − 1)/(x − 1); x ≠ 3")
        << "f(x) = (x² − 1)/(x − 1); x ≠ 3" << QVector<RyPoint> { { 1, 2 }, { 3, 4 } } << QVector<double> {};
    // A divisor that only comes near 0 makes no hole, nor does a divisor
    // at an end of the domain.
    QTest::newRow("x/(x² + 0.000001)")
        << "y = x/(x² + 0.000001)" << QVector<RyPoint> {} << QVector<double> {};
    QTest::newRow("x²/x; x > 0") << "y = x²/x; x > 0" << QVector<RyPoint> {} << QVector<double> {};
}

// A hole stands wherever the curve has no value but meets itself there (a
// divisor of the entry is 0, whatever its form, or the value is excluded),
// with the curve's limit as its value, however the quotient is bracketed,
// and no point is listed without a value, at two sizes of the page.
void TestPageExtremesAndLimits::holesWhereverTheQuotientStands()
{
    QFETCH(QString, entry);
    QFETCH(QVector<RyPoint>, holes);
    QFETCH(QVector<double>, poles);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, QString(), size);
        const RyFunction5& f = page.functions().at(0);
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        for (const RyPointOfInterest& poi : f.pointsOfInterest) {
            if (poi.type == POI_NOT_FOUND || poi.type == POI_VERTICAL_ASYMPTOTE)
                continue;
            QVERIFY2(HasValue(poi.point),
                qPrintable(where
                    + QStringLiteral("%1 at (%2, %3)")
                          .arg(poi.Description(nullptr, false), number(poi.point.x), number(poi.point.y))));
        }
        QVector<double> places;
        for (const RyPoint& hole : qAsConst(holes))
            places << hole.x;
        const QString differ = placesDiffer(f, POI_POINT_DISCONTINUITY, places);
        QVERIFY2(differ.isEmpty(), qPrintable(where + "holes " + differ));
        // Each at the curve's limit there.
        for (const RyPointOfInterest& poi : ofKinds(f, { POI_POINT_DISCONTINUITY })) {
            const auto hole = std::find_if(holes.cbegin(), holes.cend(),
                [&poi](const RyPoint& h) { return near(poi.point.x, h.x, 1e-12); });
            QVERIFY2(near(poi.point.y, hole->y, 1e-10),
                qPrintable(where + "a hole at height " + number(poi.point.y)));
        }
        const QString differPoles = placesDiffer(f, POI_VERTICAL_ASYMPTOTE, poles);
        QVERIFY2(differPoles.isEmpty(), qPrintable(where + "poles " + differPoles));
    }
}

void TestPageExtremesAndLimits::samePointsForEveryMultiple_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("ranges");
    // How many points the function has on the page: a multiple that finds
    // none of them would pass by comparing nothing.
    QTest::addColumn<int>("count");

    QTest::newRow("x³ + x: an inflection that is not flat") << "x³ + x"
                                                            << "-3 3 -10 10" << 3;
    QTest::newRow("x³: a flat one") << "x³"
                                    << "-3 3 -10 10" << 3;
    QTest::newRow("x² − 4: roots and a minimum off the axis") << "x² − 4"
                                                              << "" << 4;
    QTest::newRow("1/x: a pole and a limit") << "1/x"
                                             << "-10 10 -1 1" << 2;
    QTest::newRow("sin x") << "sin x"
                           << "-4 4 -2 2" << 9;
    QTest::newRow("e^(−x²): a bell") << "e^(−x²)"
                                     << "-3 3 -0.5 1.5" << 5;
    QTest::newRow("(3x² − 5x + 1)/(7x² + 2x − 11)") << "(3x² − 5x + 1)/(7x² + 2x − 11)"
                                                    << "" << 7;
    QTest::newRow("x + 1/x: an oblique line") << "x + 1/x"
                                              << "" << 4;
    QTest::newRow("(x² − 1)/(x − 1): a hole") << "(x² − 1)/(x − 1)"
                                              << "-4 4 -4 4" << 3;
    QTest::newRow("√(x + 4): an end on the axis") << "√(x + 4)"
                                                  << "-5 5 -1 4" << 2;
}

// A function and every multiple of it, on a page whose y range is as many
// times the first's, have the same points named the same at the same places
// (horizontal and oblique asymptotes and holes at the multiple of the
// function's height), at two sizes of the page.
void TestPageExtremesAndLimits::samePointsForEveryMultiple()
{
    QFETCH(QString, function);
    QFETCH(QString, ranges);
    QFETCH(int, count);
    const QStringList ends = (ranges.isEmpty() ? QStringLiteral("-10 10 -10 10") : ranges).split(' ');
    // The kinds shown, and where each is, in units of the first function.
    // Those on the plot: a search may reach points far beyond it.
    const auto shown = [](RyGraphWidget& page, double multiple) {
        const RyFunction5& f = page.functions().at(0);
        const double xLow = page.plane().xMin();
        const double xHigh = page.plane().xAxis->drawMax();
        QVector<QPair<int, RyPoint>> points;
        for (const RyPointOfInterest& poi : f.pointsOfInterest) {
            const bool line = poi.type == POI_HORIZONTAL_ASYMPTOTE || poi.type == POI_OBLIQUE_ASYMPTOTE;
            if (poi.type == POI_NOT_FOUND || (!line && !(poi.point.x >= xLow && poi.point.x <= xHigh)))
                continue;
            const bool height = poi.type == POI_HORIZONTAL_ASYMPTOTE || poi.type == POI_OBLIQUE_ASYMPTOTE
                || poi.type == POI_POINT_DISCONTINUITY;
            const double slope = poi.type == POI_OBLIQUE_ASYMPTOTE ? poi.parameter / multiple : 0;
            points.append({ poi.type,
                RyPoint(poi.type == POI_OBLIQUE_ASYMPTOTE ? slope : poi.point.x,
                    height ? poi.point.y / multiple : 0) });
        }
        std::sort(
            points.begin(), points.end(), [](const QPair<int, RyPoint>& a, const QPair<int, RyPoint>& b) {
                return a.first < b.first || (a.first == b.first && a.second.x < b.second.x);
            });
        return points;
    };
    const auto text = [](const QVector<QPair<int, RyPoint>>& points) {
        QStringList list;
        for (const auto& p : points)
            list << QStringLiteral("%1 at %2, %3").arg(p.first).arg(number(p.second.x), number(p.second.y));
        return list.join("; ");
    };
    for (const QSize size : Sizes) {
        QVector<QPair<int, RyPoint>> first;
        for (const int power : { 0, -12, -9, -6, -3, 3, 6, 9, 12 }) {
            const double multiple = std::pow(10.0, power);
            // Typed as a teacher types them: 0.000001, 1000000.
            const QString factor
                = power < 0 ? "0." + QString(-power - 1, '0') + "1" : "1" + QString(power, '0');
            const QString entry = power == 0 ? "y = " + function : "y = " + factor + "(" + function + ")";
            const auto scaled = [&](const QString& end) {
                if (power == 0)
                    return end;
                const double v = end.toDouble() * multiple;
                return QString::number(v, 'f', std::max(0, -power + 3));
            };
            const QString pageRanges
                = QStringList { ends.at(0), ends.at(1), scaled(ends.at(2)), scaled(ends.at(3)) }.join(' ');
            RyGraphWidget page(nullptr, true, true, 1.0);
            paintPage(page, { entry }, pageRanges, size);
            const QVector<QPair<int, RyPoint>> found = shown(page, multiple);
            const QString where = QStringLiteral("%1 x %2, %3 on %4: ")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(entry, pageRanges);
            if (power == 0) {
                first = found;
                QVERIFY2(first.size() == count, qPrintable(where + text(found)));
                continue;
            }
            bool same = found.size() == first.size();
            for (int i = 0; same && i < found.size(); ++i)
                same = found.at(i).first == first.at(i).first
                    && near(found.at(i).second.x, first.at(i).second.x, 1e-9)
                    && near(found.at(i).second.y, first.at(i).second.y, 1e-9);
            QVERIFY2(same, qPrintable(where + text(found) + "\n for " + text(first)));
        }
    }
}

void TestPageExtremesAndLimits::sameNamesWhicheverWayTyped_data()
{
    QTest::addColumn<QString>("entry");
    // Every inflection on the plot, of whatever kind, and the roots where
    // the curve stands vertical.
    QTest::addColumn<QVector<Named>>("points");

    const double cubeRootOfTwo = std::cbrt(2.0);
    // The cube root stands vertical where it passes its inflection, the
    // cube lies flat there: the same curve typed either way round.
    QTest::newRow("y = ∛x") << "y = ∛x"
                            << QVector<Named> { { POI_VERTICAL_INFLECTION, 0, 0 }, { POI_X_INTERCEPT, 0, 0 },
                                   { POI_Y_INTERCEPT, 0, 0 } };
    QTest::newRow("x = y³") << "x = y³"
                            << QVector<Named> { { POI_VERTICAL_INFLECTION, 0, 0 },
                                   { POI_Y_INTERCEPT, 0, 0 } };
    QTest::newRow("y = ∛x + 1") << "y = ∛x + 1"
                                << QVector<Named> { { POI_VERTICAL_INFLECTION, 0, 1 },
                                       { POI_X_INTERCEPT, -1, 0 } };
    QTest::newRow("x = (y − 1)³") << "x = (y − 1)³" << QVector<Named> { { POI_VERTICAL_INFLECTION, 0, 1 } };
    QTest::newRow("y = ∛(x − 2)") << "y = ∛(x − 2)"
                                  << QVector<Named> { { POI_VERTICAL_INFLECTION, 2, 0 },
                                         { POI_X_INTERCEPT, 2, 0 }, { POI_Y_INTERCEPT, 0, -cubeRootOfTwo } };
    QTest::newRow("x^(2/3)(6 − x)^(1/3)")
        << "y = x^(2/3)(6 − x)^(1/3)"
        << QVector<Named> { { POI_VERTICAL_INFLECTION, 6, 0 }, { POI_X_INTERCEPT, 6, 0 } };
    QTest::newRow("y = x³") << "y = x³" << QVector<Named> { { POI_HORIZONTAL_INFLECTION, 0, 0 } };
    QTest::newRow("x = ∛y") << "x = ∛y" << QVector<Named> { { POI_HORIZONTAL_INFLECTION, 0, 0 } };
}

// The same point of a curve is named the same whichever way the curve is
// typed, y = f(x) or x = f(y): a vertical inflection where it stands
// vertical, a root there too, at two sizes of the page.
void TestPageExtremesAndLimits::sameNamesWhicheverWayTyped()
{
    QFETCH(QString, entry);
    QFETCH(QVector<Named>, points);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, QString(), size);
        const RyFunction5& f = page.functions().at(0);
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        const auto at = [](const RyPointOfInterest& poi, const Named& named) {
            return poi.type == named.kind && std::abs(poi.point.x - named.x) <= 1e-12
                && std::abs(poi.point.y - named.y) <= 1e-12;
        };
        for (const Named& named : qAsConst(points)) {
            QVERIFY2(std::any_of(f.pointsOfInterest.cbegin(), f.pointsOfInterest.cend(),
                         [&](const RyPointOfInterest& poi) { return at(poi, named); }),
                qPrintable(where
                    + QStringLiteral("no point of kind %1 at (%2, %3)")
                          .arg(named.kind)
                          .arg(number(named.x), number(named.y))));
        }
        for (const RyPointOfInterest& poi :
            ofKinds(f, { POI_INFLECTION, POI_HORIZONTAL_INFLECTION, POI_VERTICAL_INFLECTION })) {
            QVERIFY2(std::any_of(
                         points.cbegin(), points.cend(), [&](const Named& named) { return at(poi, named); }),
                qPrintable(where
                    + QStringLiteral("kind %1 at (%2, %3)")
                          .arg(poi.type)
                          .arg(number(poi.point.x), number(poi.point.y))));
        }
    }
}

void TestPageExtremesAndLimits::drawnAcrossTheWholeWindow_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    // Where the drawn curve starts and ends: the window's edges where the
    // entry bounds no side (NaN), else the typed bound.
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");

    const double edge = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("2 + 1/x on x ±10⁶") << "y = 2 + 1/x"
                                       << "-1000000 1000000 -10 10" << edge << edge;
    QTest::newRow("x² − 10¹² on x ±2·10⁶") << "y = x² − 1000000000000"
                                           << "-2000000 2000000 -4000000000000 4000000000000" << edge << edge;
    QTest::newRow("sin x on x ±10⁷") << "y = sin x"
                                     << "-10000000 10000000 -2 2" << edge << edge;
    QTest::newRow("atan x, x ≥ −200000, on x ±300000") << "y = atan(x); x ≥ −200000"
                                                       << "-300000 300000 -2 2" << -200000.0 << edge;
    QTest::newRow("x ≤ 5 on the page's own ranges") << "y = x; x ≤ 5"
                                                    << "" << edge << 5.0;
}

// A function without a typed bound on a side is drawn to the window's edge
// on that side however wide the window, at two sizes of the page.
void TestPageExtremesAndLimits::drawnAcrossTheWholeWindow()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(double, from);
    QFETCH(double, to);
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size);
        const RyFunction5& f = page.functions().at(0);
        const double xLow = page.plane().xMin();
        const double xHigh = page.plane().xAxis->drawMax();
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const RyDisplayList& list : f.pointLists)
            for (const RyDisplayEntry& d : list.entries)
                if (d.inside && HasValue(d.point)) {
                    low = std::min(low, d.point.x);
                    high = std::max(high, d.point.x);
                }
        // Within a hundredth of the window's width of each end.
        const double slack = (xHigh - xLow) / 100;
        const double wantLow = std::isnan(from) ? xLow : from;
        const double wantHigh = std::isnan(to) ? xHigh : to;
        QVERIFY2(std::abs(low - wantLow) <= slack && std::abs(high - wantHigh) <= slack,
            qPrintable(QStringLiteral("%1 x %2: drawn from %3 to %4 on %5 to %6")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(number(low), number(high), number(wantLow), number(wantHigh))));
    }
}

void TestPageExtremesAndLimits::sameNamesAtEitherEnd_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<QString>("ranges");
    // Every point of interest at one place of the curve, as a person reads
    // it: at one end of the window, at the other, inside it.
    QTest::addColumn<QVector<Named>>("points");

    const auto at = [](double x, double y, std::initializer_list<int> kinds) {
        QVector<Named> named;
        for (const int kind : kinds)
            named.append({ kind, x, y });
        return named;
    };
    const auto rows = [&](const char* name, const char* entry, bool degrees, const char* left,
                          const char* right, const char* inside, const QVector<Named>& points) {
        const char* ranges[] = { left, right, inside };
        const char* where[] = { "left end", "right end", "inside" };
        for (int k = 0; k < 3; ++k)
            QTest::addRow("%s, %s", name, where[k]) << entry << degrees << ranges[k] << points;
    };
    rows("2cos 2x in degrees, maximum", "y = 2cos 2x", true, "0 180 -3 3", "-180 0 -3 3", "-90 90 -3 3",
        at(0, 2, { POI_Y_INTERCEPT, POI_LOCAL_MAXIMUM }));
    rows("2cos 2x in degrees, maximum at 180", "y = 2cos 2x", true, "180 270 -3 3", "0 180 -3 3",
        "90 270 -3 3", at(180, 2, { POI_LOCAL_MAXIMUM }));
    rows("sin x in degrees, root", "y = sin x", true, "0 360 -2 2", "-360 0 -2 2", "-180 180 -2 2",
        at(0, 0, { POI_Y_INTERCEPT, POI_X_INTERCEPT, POI_INFLECTION }));
    rows("cos x, maximum", "y = cos x", false, "0 7 -2 2", "-7 0 -2 2", "-3 3 -2 2",
        at(0, 1, { POI_Y_INTERCEPT, POI_LOCAL_MAXIMUM }));
    rows("x² + 1, minimum", "y = x² + 1", false, "0 3 -1 5", "-3 0 -1 5", "-3 3 -1 5",
        at(0, 1, { POI_Y_INTERCEPT, POI_LOCAL_MINIMUM }));
    rows("(x − 1)², minimum on the axis", "y = (x − 1)²", false, "1 4 -1 5", "-2 1 -1 5", "0 4 -1 5",
        at(1, 0, { POI_X_INTERCEPT, POI_LOCAL_MINIMUM }));
    rows("x − 2, root", "y = x − 2", false, "2 5 -3 3", "-1 2 -3 3", "0 4 -3 3",
        at(2, 0, { POI_X_INTERCEPT }));
    rows("x³, flat inflection", "y = x³", false, "0 3 -2 2", "-3 0 -2 2", "-3 3 -2 2",
        at(0, 0, { POI_Y_INTERCEPT, POI_X_INTERCEPT, POI_HORIZONTAL_INFLECTION }));
}

// A point of the curve that the window shows is named the same whichever end
// of the window it lies on, and as inside it, at two sizes of the page.
void TestPageExtremesAndLimits::sameNamesAtEitherEnd()
{
    QFETCH(QString, entry);
    QFETCH(bool, degrees);
    QFETCH(QString, ranges);
    QFETCH(QVector<Named>, points);
    const double x = points.first().x;
    const double y = points.first().y;
    QVector<int> expected;
    for (const Named& named : qAsConst(points))
        expected << named.kind;
    std::sort(expected.begin(), expected.end());
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size, degrees ? AS_DEGREES : AS_RADIANS);
        const RyFunction5& f = page.functions().at(0);
        QVector<int> kinds;
        QStringList shown;
        for (const RyPointOfInterest& poi : f.pointsOfInterest) {
            if (poi.type == POI_NOT_FOUND || !near(poi.point.x, x, 1e-9) || !near(poi.point.y, y, 1e-9))
                continue;
            kinds << poi.type;
            shown << poi.Description(nullptr, false);
        }
        std::sort(kinds.begin(), kinds.end());
        QVERIFY2(kinds == expected,
            qPrintable(QStringLiteral("%1 x %2: at (%3, %4) %5")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(number(x), number(y), shown.isEmpty() ? "nothing" : shown.join(", "))));
    }
}

void TestPageExtremesAndLimits::samePointsAtEveryShift_data()
{
    // The function with "c" for the shift, "x0 x1 y0 y1" of its window about
    // c, and its points there (x from c).
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QVector<Named>>("points");

    QTest::newRow("(x − c)² + 1") << "(x − c)² + 1"
                                  << "-1000 1000 -10 1000000"
                                  << QVector<Named> { { POI_LOCAL_MINIMUM, 0, 1 } };
    QVector<Named> sine;
    for (int k = -3; k <= 3; ++k) {
        sine.append({ POI_X_INTERCEPT, 100 * M_PI * k, 0 });
        sine.append({ POI_INFLECTION, 100 * M_PI * k, 0 });
    }
    for (int k = -4; k <= 3; ++k)
        sine.append({ k % 2 == 0 ? POI_LOCAL_MAXIMUM : POI_LOCAL_MINIMUM, 100 * (M_PI / 2 + M_PI * k),
            k % 2 == 0 ? 1.0 : -1.0 });
    QTest::newRow("sin((x − c)/100)") << "sin((x − c)/100)"
                                      << "-1000 1000 -2 2" << sine;
    QTest::newRow("((x − c)/100)³ − 3(x − c)/100")
        << "((x − c)/100)³ − 3(x − c)/100"
        << "-1000 1000 -10 10"
        << QVector<Named> { { POI_LOCAL_MAXIMUM, -100, 2 }, { POI_LOCAL_MINIMUM, 100, -2 },
               { POI_INFLECTION, 0, 0 }, { POI_X_INTERCEPT, 0, 0 },
               { POI_X_INTERCEPT, -100 * std::sqrt(3.0), 0 }, { POI_X_INTERCEPT, 100 * std::sqrt(3.0), 0 } };
}

// A function shifted by c, on a window shifted with it, has the same points
// named the same at every shift from 10³ to 10¹², each shown as its own
// place and value, at two sizes of the page: every step and tolerance of
// the searches is relative to the place and the values where it is asked.
void TestPageExtremesAndLimits::samePointsAtEveryShift()
{
    QFETCH(QString, function);
    QFETCH(QString, ranges);
    QFETCH(QVector<Named>, points);
    const QStringList ends = ranges.split(' ');
    const QVector<int> kinds = { POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM, POI_X_INTERCEPT, POI_INFLECTION,
        POI_HORIZONTAL_INFLECTION };
    for (const QSize size : Sizes) {
        for (int power = 3; power <= 12; ++power) {
            // Half past a power of ten, where no sample falls on a point.
            const QString shift = "1" + QString(power, '0') + ".5";
            const double c = std::pow(10.0, power) + 0.5;
            QString entry = "y = " + function;
            entry.replace(QLatin1String("c"), shift);
            const QString pageRanges
                = QStringLiteral("%1 %2 %3 %4")
                      .arg(QString::number(c + ends.at(0).toDouble(), 'f', 1),
                          QString::number(c + ends.at(1).toDouble(), 'f', 1), ends.at(2), ends.at(3));
            RyGraphWidget page(nullptr, true, true, 1.0);
            paintPage(page, { entry }, pageRanges, size);
            const RyFunction5& f = page.functions().at(0);
            const RyPoint resolution = page.plane().valueResolution();
            const double xLow = page.plane().xMin();
            const double xHigh = page.plane().xAxis->drawMax();
            // Four places, or as many as a double holds beside the shift's
            // digits (two at 10¹²).
            const int places = std::min(4, 15 - (power + 1));
            const auto text = [&](int kind, double x, double y) {
                RyPointOfInterest poi;
                poi.type = kind;
                poi.point = RyPoint(x, y);
                return QStringLiteral("%1 %2").arg(kind).arg(
                    poi.PointString(nullptr, AS_RADIANS, false, places, resolution));
            };
            QStringList found, expected;
            for (const RyPointOfInterest& poi : f.pointsOfInterest)
                if (kinds.contains(poi.type) && poi.point.x >= xLow && poi.point.x <= xHigh)
                    found << text(poi.type, poi.point.x, poi.point.y);
            for (const Named& named : qAsConst(points))
                if (c + named.x >= xLow && c + named.x <= xHigh)
                    expected << text(named.kind, c + named.x, named.y);
            found.sort();
            expected.sort();
            QVERIFY2(found == expected,
                qPrintable(QStringLiteral("%1 x %2, %3 on %4:\n found    %5\n expected %6")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(entry, pageRanges, found.join("; "), expected.join("; "))));
        }
    }
}

void TestPageExtremesAndLimits::holesOnEveryWindow_data()
{
    // The entry, "xMin xMax yMin yMax" of its window, the holes and poles
    // on it (ascending in x), and whether the curve is straight there (no
    // turn and no inflection at all).
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QVector<RyPoint>>("holes");
    QTest::addColumn<QVector<double>>("poles");
    QTest::addColumn<bool>("straight");
    QTest::addColumn<bool>("degrees");

    // Each function on a window that holds its point near the middle and on
    // one that holds it near an edge or far out.
    const auto both
        = [](const char* name, const QString& entry, const QString& middle, const QString& edge,
              const QVector<RyPoint>& holes, const QVector<double>& poles = {},
              const QVector<double>& edgePoles = {}, bool straight = false, bool degrees = false) {
              QTest::newRow(qPrintable(QStringLiteral("%1, middle").arg(name)))
                  << entry << middle << holes << poles << straight << degrees;
              QTest::newRow(qPrintable(QStringLiteral("%1, edge").arg(name)))
                  << entry << edge << holes << edgePoles << straight << degrees;
          };
    // Removable points of every form: trigonometric, hyperbolic,
    // exponential, radical, absolute value.
    both("x²/(e^x − x − 1)", "y = x²/(e^x − x − 1)", "-5 5 -1 6", "-0.2 3 -1 6", { { 0, 2 } });
    both("(π − x)tan(x/2)", "y = (π − x)tan(x/2)", "2 4 0 4", "3.1 8 -10 10", { { M_PI, 2 } });
    // tan and its kin run off where their divisor, the cosine or sine of
    // their argument, is 0: a hole where a factor cancels that, a pole
    // elsewhere, also far from 0 and in degrees.
    both("(x − π/2)tan x", "y = (x − π/2)tan(x)", "0 3 -3 1", "1.56 6 -5 5", { { M_PI / 2, -1 } }, {},
        { 3 * M_PI / 2 });
    both("(x − 201π/2)tan x", "y = (x − 201π/2)tan(x)", "310 320 -3 1", "315.7 330 -5 5",
        { { 201 * M_PI / 2, -1 } }, { 199 * M_PI / 2, 203 * M_PI / 2 },
        { 203 * M_PI / 2, 205 * M_PI / 2, 207 * M_PI / 2, 209 * M_PI / 2 });
    QTest::newRow("sin x cot x, middle")
        << "y = sin(x)cot(x)"
        << "-1 1 0 2" << QVector<RyPoint> { { 0, 1 } } << QVector<double> {} << false << false;
    QTest::newRow("sin x cot x, edge") << "y = sin(x)cot(x)"
                                       << "-0.01 3.5 -1.5 2" << QVector<RyPoint> { { 0, 1 }, { M_PI, -1 } }
                                       << QVector<double> {} << false << false;
    both("tan x", "y = tan(x)", "-5 5 -10 10", "1.5 12 -10 10", {},
        { -3 * M_PI / 2, -M_PI / 2, M_PI / 2, 3 * M_PI / 2 },
        { M_PI / 2, 3 * M_PI / 2, 5 * M_PI / 2, 7 * M_PI / 2 });
    both("x tan x", "y = x tan(x)", "-2 2 -10 10", "1.5 5 -10 10", {}, { -M_PI / 2, M_PI / 2 },
        { M_PI / 2, 3 * M_PI / 2 });
    both("x sec x", "y = x sec(x)", "-2 2 -10 10", "1.5 5 -10 10", {}, { -M_PI / 2, M_PI / 2 },
        { M_PI / 2, 3 * M_PI / 2 });
    both("(x − 90)tan x, degrees", "y = (x − 90)tan(x)", "0 170 -100 0", "89 400 -100 100",
        { { 90, -180 / M_PI } }, {}, { 270 }, false, true);
    both("tan x, degrees", "y = tan(x)", "-200 200 -10 10", "89 300 -10 10", {}, { -90, 90 }, { 90, 270 },
        false, true);
    both("|x|/√(1 − cos x)", "y = |x|/√(1 − cos x)", "-1 1 0 3", "-0.01 5 0 3", { { 0, M_SQRT2 } });
    both("(1 − cos x)/x²", "y = (1 − cos x)/x²", "-3 3 -0.2 0.7", "-0.001 0.03 0.4 0.6", { { 0, 0.5 } });
    both("(cos x − 1 + x²/2)/x⁴", "y = (cos(x) − 1 + x²/2)/x⁴", "-2 2 0 0.1", "-0.0005 0.02 0 0.1",
        { { 0, 1.0 / 24 } });
    both("sin x sinh x/x²", "y = sin(x)sinh(x)/x²", "-2 2 -1 2", "-0.001 0.05 0 2", { { 0, 1 } });
    both("(cosh x − 1)/x²", "y = (cosh(x) − 1)/x²", "-2 2 -1 2", "-0.3 6 0 2", { { 0, 0.5 } });
    both("(√(x + 1) − 1)/x", "y = (√(x + 1) − 1)/x", "-0.5 0.5 0 1", "-0.01 9 0 1", { { 0, 0.5 } });
    both("(2^x − 1)/x", "y = (2^x − 1)/x", "-1 1 0 2", "-0.01 3 0 4", { { 0, std::log(2.0) } });
    both("|sin x|/|x|", "y = |sin(x)|/|x|", "-1 1 0 2", "-0.02 3 0 2", { { 0, 1 } });
    // |x sin(1/x)| ≤ |x|: the limit is 0, however fast it turns; sin(1/x)
    // has none.
    both("x sin(1/x)", "y = x sin(1/x)", "-0.5 0.5 -0.5 0.5", "-0.001 0.2 -0.2 0.2", { { 0, 0 } });
    both("sin(1/x)", "y = sin(1/x)", "-0.5 0.5 -1.5 1.5", "-0.001 0.2 -1.5 1.5", {});
    // No pole where a quotient cancels to a finite value, whatever its
    // rounding: −1 with holes at kπ, a hole among cancelling exponentials,
    // and a line with a hole far from 0.
    QTest::newRow("sin x/sin(x + π), middle")
        << "y = sin(x)/sin(x + π)"
        << "-1 1 -2 1" << QVector<RyPoint> { { 0, -1 } } << QVector<double> {} << true << false;
    QTest::newRow("sin x/sin(x + π), edge")
        << "y = sin(x)/sin(x + π)"
        << "-6.5 0.5 -2 1" << QVector<RyPoint> { { -2 * M_PI, -1 }, { -M_PI, -1 }, { 0, -1 } }
        << QVector<double> {} << true << false;
    QTest::newRow("sin x/sin(x + π), seven holes")
        << "y = sin(x)/sin(x + π)"
        << "-10 10 -2 1"
        << QVector<RyPoint> { { -3 * M_PI, -1 }, { -2 * M_PI, -1 }, { -M_PI, -1 }, { 0, -1 }, { M_PI, -1 },
               { 2 * M_PI, -1 }, { 3 * M_PI, -1 } }
        << QVector<double> {} << true << false;
    both("x²/(e^x + e^(−x) − 2)", "y = x²/(e^x + e^(−x) − 2)", "-3 3 0 2", "-0.01 4 0 2", { { 0, 1 } });
    for (int power = 3; power <= 9; ++power) {
        const double a = std::pow(10.0, power);
        const QString shift = "1" + QString(power, '0');
        const QString entry
            = QStringLiteral("y = (x² − %1)/(x − %2)").arg("1" + QString(2 * power, '0'), shift);
        const QString middle
            = QStringLiteral("%1 %2 %3 %4")
                  .arg(QString::number(a - 10, 'f', 0), QString::number(a + 10, 'f', 0),
                      QString::number(2 * a - 10, 'f', 0), QString::number(2 * a + 10, 'f', 0));
        const QString edge
            = QStringLiteral("%1 %2 %3 %4")
                  .arg(QString::number(a - 0.5, 'f', 1), QString::number(a + 20, 'f', 0),
                      QString::number(2 * a - 10, 'f', 0), QString::number(2 * a + 30, 'f', 0));
        both(qPrintable(QStringLiteral("(x² − a²)/(x − a), a = 10^%1").arg(power)), entry, middle, edge,
            { { a, 2 * a } }, {}, {}, true);
    }
    // A pole where the curve runs off on one side only, at its place.
    both("e^(−1/x)", "y = e^(−1/x)", "-2 2 -1 5", "-0.01 3 -1 5", {}, { 0 }, { 0 });
    both("e^(1/x)", "y = e^(1/x)", "-2 2 -1 5", "-3 0.01 -1 5", {}, { 0 }, { 0 });
    both("e^(1/x²)", "y = e^(1/x²)", "-2 2 0 10", "-0.01 3 0 10", {}, { 0 }, { 0 });
    // Values past the largest double with no domain's end among them: no
    // pole.
    both("e^(e^x)", "y = e^(e^x)", "0 8 0 10", "6 7 0 10", {});
    // A hole is no extreme, and stands at its limit at the domain's end.
    both("cos x/((π/2) − x)", "y = cos(x)/((π/2) − x)", "0 3 -1 2", "1.5 6 -1 2", { { M_PI / 2, 1 } });
    both("(x ln x)/(x² − 1)", "y = (x ln(x))/(x² − 1)", "0 2 0 1", "0.95 6 0 1", { { 1, 0.5 } });
    both("√(x³)/(0.1x)", "y = √(x³)/(0.1x)", "-1 1 -1 10", "-0.001 0.5 -1 10", { { 0, 0 } });
    both("√(x³)/x", "y = √(x³)/x", "-1 1 -1 2", "-0.001 0.5 -1 1", { { 0, 0 } });
}

// A place without a value where the curve has one finite limit from both
// sides is a hole at that limit on every window that shows it, at two sizes
// of the page; it is never named a turn or an inflection, and no pole is
// listed where the curve does not run off: rounding is read as no point.
void TestPageExtremesAndLimits::holesOnEveryWindow()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(QVector<RyPoint>, holes);
    QFETCH(QVector<double>, poles);
    QFETCH(bool, straight);
    QFETCH(bool, degrees);
    QStringList faults;
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintPage(page, { entry }, ranges, size, degrees ? AS_DEGREES : AS_RADIANS);
        const RyFunction5& f = page.functions().at(0);
        const double xLow = page.plane().xMin();
        const double xHigh = page.plane().xAxis->drawMax();
        const double width = xHigh - xLow;
        const QString where = QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height());
        QVector<double> places;
        for (const RyPoint& hole : qAsConst(holes))
            places << hole.x;
        const QString differ = placesDiffer(f, POI_POINT_DISCONTINUITY, places);
        if (!differ.isEmpty())
            faults << where + "holes " + differ;
        for (const RyPointOfInterest& poi : ofKinds(f, { POI_POINT_DISCONTINUITY })) {
            const auto hole = std::find_if(holes.cbegin(), holes.cend(),
                [&poi](const RyPoint& h) { return near(poi.point.x, h.x, 1e-12); });
            if (hole != holes.cend() && !near(poi.point.y, hole->y, 1e-9))
                faults << where + "a hole at height " + number(poi.point.y);
        }
        const QString differPoles = placesDiffer(f, POI_VERTICAL_ASYMPTOTE, poles);
        if (!differPoles.isEmpty())
            faults << where + "poles " + differPoles;
        for (const RyPointOfInterest& poi :
            ofKinds(f, { POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM, POI_INFLECTION, POI_HORIZONTAL_INFLECTION })) {
            if (poi.point.x < xLow || poi.point.x > xHigh)
                continue;
            const bool atHole = std::any_of(holes.cbegin(), holes.cend(),
                [&](const RyPoint& h) { return std::abs(poi.point.x - h.x) <= 1e-5 * width; });
            if (straight || atHole)
                faults << where
                        + QStringLiteral("%1 at (%2, %3)")
                              .arg(poi.Description(nullptr, false), number(poi.point.x), number(poi.point.y));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

namespace
{

// What pointsOnlyWhereTheCurveIs compares.
enum ComparedKinds { YIntercepts = 1, Turns = 2, Inflections = 4 };

bool isInflection(int kind)
{
    return kind == POI_INFLECTION || kind == POI_HORIZONTAL_INFLECTION || kind == POI_VERTICAL_INFLECTION;
}

bool compared(int kind, int kinds)
{
    return ((kinds & YIntercepts) && kind == POI_Y_INTERCEPT)
        || ((kinds & Turns) && (kind == POI_LOCAL_MAXIMUM || kind == POI_LOCAL_MINIMUM))
        || ((kinds & Inflections) && isInflection(kind));
}

} // namespace

void TestPageExtremesAndLimits::pointsOnlyWhereTheCurveIs_data()
{
    // The entry, its window, the value of the constant a in it as typed in
    // its field (none where empty), the kinds compared, whether only those on the window's x range
    // are, and every one of them the function has there (an inflection of
    // any kind as POI_INFLECTION), ascending in x.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("a");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<bool>("onWindow");
    QTest::addColumn<QVector<Named>>("points");
    const auto row = [](const QString& name, const QString& entry, const QString& ranges, int kinds,
                         bool onWindow, const QVector<Named>& points, const QString& a = QString()) {
        QTest::newRow(qPrintable(QStringLiteral("%1, window '%2'").arg(name, ranges)))
            << entry << ranges << a << kinds << onWindow << points;
    };

    // No y intercept where the function has no value at 0: a hole or a
    // pole there, however the evaluator rounds its parts (sin(π) is
    // 1.2·10⁻¹⁶, so that the quotient reads 0 at 0 and −1 a rounding away).
    for (const char* ranges : { "-7 7 -3 3", "" }) {
        row("sin x/sin(x + π)", "y = sin(x)/sin(x + π)", ranges, YIntercepts, false, {});
        row("sin x/x", "y = sin(x)/x", ranges, YIntercepts, false, {});
        row("1/sin(x + π)", "y = 1/sin(x + π)", ranges, YIntercepts, false, {});
    }
    for (const char* ranges : { "-3 3 -1 4", "-0.2 5 -1 6" })
        row("(x² − 1)/(x − 1)", "y = (x² − 1)/(x − 1)", ranges, YIntercepts, false,
            { { POI_Y_INTERCEPT, 0, 1 } });

    // No turn or inflection at a jump: arctan(1/x) bends one way on each
    // side and falls throughout.
    for (const char* ranges : { "245 255 -2 2", "249.99 252 -2 2" })
        row("arctan(1/(x − 250))", "y = arctan(1/(x − 250))", ranges, Turns | Inflections, false, {});
    for (const char* ranges : { "", "-0.01 3 -2 2" })
        row("arctan(1/x)", "y = arctan(1/x)", ranges, Turns | Inflections, false, {});

    // A top so flat that values round to it over many sample spacings,
    // near the window's middle and near its edge.
    for (const char* ranges : { "-10 10 -3 3", "-0.9 0.5 -3 3", "-0.01 0.95 -3 3" }) {
        row("1/(x¹⁰ − 1)", "f(x) = 1/(x¹⁰ − 1)", ranges, Turns, false, { { POI_LOCAL_MAXIMUM, 0, -1 } });
        row("1/(x¹² − 1)", "f(x) = 1/(x¹² − 1)", ranges, Turns, false, { { POI_LOCAL_MAXIMUM, 0, -1 } });
        row("1/(x² − 1)", "y = 1/(x² − 1)", ranges, Turns, false, { { POI_LOCAL_MAXIMUM, 0, -1 } });
    }

    // Inflections at the window's ends and on a window a millionth wide.
    row("sin(ax) + 1000, a = π/4", "y = sin(ax) + 1000", "100 110 998 1002", Inflections, true,
        { { POI_INFLECTION, 100, 1000 }, { POI_INFLECTION, 104, 1000 }, { POI_INFLECTION, 108, 1000 } },
        "π/4");
    row("sin(ax) + 1000, a = π/4", "y = sin(ax) + 1000", "96 104 998 1002", Inflections, true,
        { { POI_INFLECTION, 96, 1000 }, { POI_INFLECTION, 100, 1000 }, { POI_INFLECTION, 104, 1000 } },
        "π/4");
    for (const char* ranges :
        { "3.1415921 3.1415931 -0.000001 0.000001", "3.1415924 3.1415934 -0.000001 0.000001" })
        row("sin x", "y = sin x", ranges, Inflections, true, { { POI_INFLECTION, M_PI, 0 } });
    // The same bend shifted, and curves with no change of bend on a window
    // as narrow.
    for (const char* ranges :
        { "103.1415921 103.1415931 -0.000001 0.000001", "103.1415924 103.1415934 -0.000001 0.000001" })
        row("sin(x − 10²)", "y = sin(x − 10²)", ranges, Inflections, true,
            { { POI_INFLECTION, 100 + M_PI, 0 } });
    for (const char* entry : { "y = x", "y = x²", "y = |x − 1|", "y = e^x", "y = x³ + 1000" })
        row(entry, entry, "2.0000001 2.0000011 -2000 2000", Inflections, true, {});

    // A zigzag is straight between its corners: it turns at each corner
    // and has no inflection.
    QVector<Named> corners;
    for (int k = -4; k <= 3; ++k)
        corners.append({ k % 2 == 0 ? POI_LOCAL_MAXIMUM : POI_LOCAL_MINIMUM, M_PI / 2 + k * M_PI,
            k % 2 == 0 ? M_PI / 2 : -M_PI / 2 });
    for (const char* entry : { "f(x) = arcsin(sin x)", "f(x) = sin⁻¹(sin x)" }) {
        row(entry, entry, "", Turns | Inflections, true, corners);
        row(entry, entry, "4.3 5.1 -2 2", Turns | Inflections, true,
            { { POI_LOCAL_MINIMUM, 3 * M_PI / 2, -M_PI / 2 } });
    }
    for (const char* ranges : { "", "0.9 5 -1 4" }) {
        row("|x − 1|", "y = |x − 1|", ranges, Turns | Inflections, true, { { POI_LOCAL_MINIMUM, 1, 0 } });
        row("x", "y = x", ranges, Turns | Inflections, true, {});
    }

    // Two inflections two sample spacings apart (worked out as the zeros of
    // the second derivative's numerator, to 20 places); a hole at 0.
    const QVector<Named> close { { POI_INFLECTION, -0.80704461620158597, -0.44299689589401245 },
        { POI_INFLECTION, -0.75590975610524852, -0.48390630477945221 } };
    QVector<Named> all = close;
    all << Named { POI_INFLECTION, 0.48534317359884175, 0.81904424802840470 }
        << Named { POI_INFLECTION, 1.0305407208148098, 1.1406365186366229 }
        << Named { POI_INFLECTION, 2.0130536145840270, 1.1631708789420413 };
    const QString quotient = "y = (x²(3x⁴ + 2x⁵) + x(x⁷ + 4x²))/(x²(4x² + 1) + x³(x⁶ + 3x))";
    row("two close inflections", quotient, "-4 4 -4 4", Inflections, true, all);
    row("two close inflections", quotient, "-1.5 0 -4 4", Inflections, true, close);
    // On the page's own window they lie a sample spacing apart.
    row("two close inflections", quotient, "", Inflections, true, all);

    // Nearly straight about its inflection at e^(3/2), ln x / x is sampled
    // there many spacings apart.
    for (const char* ranges : { "0.5 20 -1 1", "4.4 100 -1 1" })
        row("ln x / x", "y = ln x / x", ranges, Inflections, true,
            { { POI_INFLECTION, std::exp(1.5), 1.5 * std::exp(-1.5) } });

    // x(√(x² + 1) − x) bends down everywhere; its values far out carry the
    // rounding of a difference that cancels.
    for (const char* ranges : { "", "0 1000 0 1" })
        row("x(√(x² + 1) − x)", "y = x(√(x² + 1) − x)", ranges, Inflections, false, {});
}

// Each point of the kinds compared is one the function has, at its place
// and value, and none is missing: none where the function has no value or
// no turn or bend, every one a window shows, at two sizes of the page.
void TestPageExtremesAndLimits::pointsOnlyWhereTheCurveIs()
{
    QFETCH(QString, entry);
    QFETCH(QString, ranges);
    QFETCH(QString, a);
    QFETCH(int, kinds);
    QFETCH(bool, onWindow);
    QFETCH(QVector<Named>, points);
    QStringList faults;
    for (const QSize size : Sizes) {
        RyGraphWidget page(nullptr, true, true, 1.0);
        paintWithConstant(page, entry, ranges, a, size);
        const double xLow = page.plane().xMin();
        const double xHigh = page.plane().xAxis->drawMax();
        const double edge = 1e-9 * (xHigh - xLow);
        QVector<RyPointOfInterest> found;
        for (const RyPointOfInterest& poi : page.functions().at(0).pointsOfInterest)
            if (compared(poi.type, kinds)
                && (!onWindow || (poi.point.x >= xLow - edge && poi.point.x <= xHigh + edge)))
                found << poi;
        std::sort(found.begin(), found.end(),
            [](const RyPointOfInterest& p, const RyPointOfInterest& q) { return p.point.x < q.point.x; });
        QVector<Named> shownHere;
        for (const Named& point : qAsConst(points))
            if (!onWindow || (point.x >= xLow - edge && point.x <= xHigh + edge))
                shownHere << point;
        bool same = found.size() == shownHere.size();
        for (int i = 0; same && i < found.size(); ++i) {
            const Named& expected = shownHere.at(i);
            const RyPointOfInterest& poi = found.at(i);
            same = (isInflection(expected.kind) ? isInflection(poi.type) : poi.type == expected.kind)
                && near(poi.point.x, expected.x, 1e-6) && near(poi.point.y, expected.y, 1e-6);
        }
        if (same)
            continue;
        QStringList shown;
        for (const RyPointOfInterest& poi : qAsConst(found))
            shown << QStringLiteral("%1 (%2, %3)")
                         .arg(poi.Description(nullptr, false), number(poi.point.x), number(poi.point.y));
        faults << QStringLiteral("%1 x %2: found %3")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(shown.isEmpty() ? QStringLiteral("none") : shown.join(", "));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

QTEST_MAIN(TestPageExtremesAndLimits)
#include "tst_pageextremesandlimits.moc"
