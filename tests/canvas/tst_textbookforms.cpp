#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "function/RyFunction5.h"
#include "overlays/RyIntegralFunction.h"
#include "plot/RyAxis5.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

// The forms calculus and precalculus books set, each with what the book
// says of it (its vertical and far lines, holes, extremes, inflections,
// roots, crossings, values, areas and solids), read off the page as a
// student reads it: on the page's own window and on one more, at two page
// sizes. Every rule of the searches answers for every row here, so a change
// made for one form shows at once what it does to the others. A row names
// only what the book names; for each kind it names, the page must show
// those points or lines on the window and no others.

namespace
{

constexpr double Undefined = std::numeric_limits<double>::quiet_NaN();

// The line y = slope x + intercept; a horizontal line has slope 0.
struct Line {
    double slope;
    double intercept;
};

// The integral of the row's first entry (between it and the second where
// `between`) from `from` to `to` as typed in its fields, turned about the x
// axis for a solid where `rotation` is 1 (2: about the y axis), read along
// y where `alongY`: its signed value, area and volume as the book has them
// (NaN where the book names none). Worked by `method` over `divisions`
// strips where that is a sum, which has no value where `noValue`.
struct Integral {
    QString from;
    QString to;
    bool between = false;
    int rotation = 0;
    bool alongY = false;
    double value = Undefined;
    double area = Undefined;
    double volume = Undefined;
    int method = RyIntegralFunction::Exact;
    QString divisions = QStringLiteral("10");
    bool noValue = false;
};

// What the book says of a form. A kind left unset is not looked at; set,
// it lists every point of that kind the form has (none for an empty list).
struct Book {
    std::optional<QVector<double>> poles; // vertical asymptotes x = a
    std::optional<QVector<Line>> lines; // horizontal and oblique far lines
    std::optional<QVector<RyPoint>> holes;
    std::optional<QVector<RyPoint>> maxima;
    std::optional<QVector<RyPoint>> minima;
    std::optional<QVector<RyPoint>> inflections; // horizontal and upright ones too
    std::optional<QVector<double>> roots;
    std::optional<QVector<RyPoint>> yIntercepts;
    std::optional<QVector<RyPoint>> crossings; // of the row's two curves
    // The corners of the region of the row's inequalities, where their
    // boundaries meet inside the window (not where the window cuts them).
    std::optional<QVector<RyPoint>> corners;
    QVector<RyPoint> values; // (x, f(x)); f(x) NaN where it has none
    QVector<Integral> integrals;
    // An equation in x alone: the lines x = c it draws across the window,
    // each also listed as its point (c, 0), as x = c lists it.
    std::optional<QVector<double>> verticals;
    // An inequality: points where it holds, and where it fails (the page
    // shades where it fails, as it does by default).
    QVector<RyPoint> holding;
    QVector<RyPoint> failing;
    // Why the page does not yet show what the book does, while a fault is
    // open: the row is then expected to fail, and passes only once that is
    // mended and the marker removed.
    QString fault;

    Book& pole(QVector<double> v) { return poles = std::move(v), *this; }
    Book& line(QVector<Line> v) { return lines = std::move(v), *this; }
    Book& hole(QVector<RyPoint> v) { return holes = std::move(v), *this; }
    Book& maximum(QVector<RyPoint> v) { return maxima = std::move(v), *this; }
    Book& minimum(QVector<RyPoint> v) { return minima = std::move(v), *this; }
    Book& inflection(QVector<RyPoint> v) { return inflections = std::move(v), *this; }
    Book& root(QVector<double> v) { return roots = std::move(v), *this; }
    Book& yIntercept(QVector<RyPoint> v) { return yIntercepts = std::move(v), *this; }
    Book& crossing(QVector<RyPoint> v) { return crossings = std::move(v), *this; }
    Book& corner(QVector<RyPoint> v) { return corners = std::move(v), *this; }
    Book& value(double x, double y) { return values.append(RyPoint(x, y)), *this; }
    Book& integral(Integral i) { return integrals.append(std::move(i)), *this; }
    Book& knownFault(const char* why) { return fault = QString::fromUtf8(why), *this; }
    Book& vertical(QVector<double> v) { return verticals = std::move(v), *this; }
    Book& holds(QVector<RyPoint> v) { return holding = std::move(v), *this; }
    Book& fails(QVector<RyPoint> v) { return failing = std::move(v), *this; }
};

// The points (x0 + k step, height(k)) for every whole k with |x| ≤ reach:
// the poles, turns and crossings of periodic forms, past any window a row
// uses.
QVector<RyPoint> every(double x0, double step, double reach, const std::function<double(int)>& height)
{
    QVector<RyPoint> points;
    for (int k = int(std::ceil((-reach - x0) / step)); x0 + k * step <= reach; ++k)
        points << RyPoint(x0 + k * step, height(k));
    return points;
}

QVector<double> placesOf(const QVector<RyPoint>& points)
{
    QVector<double> places;
    for (const RyPoint& p : points)
        places << p.x;
    return places;
}

const QSize Sizes[] = { QSize(600, 400), QSize(1000, 760) };

QString number(double v)
{
    return QString::number(v, 'g', 12);
}

QString pointsText(const QVector<RyPoint>& points)
{
    QStringList shown;
    for (const RyPoint& p : points)
        shown << QStringLiteral("(%1, %2)").arg(number(p.x), number(p.y));
    return shown.isEmpty() ? QStringLiteral("none") : shown.join(QStringLiteral(", "));
}

// The page's window as it stands after a paint.
struct Window {
    double xMin, xMax, yMin, yMax;

    // A millionth of the window each way: the least a tip shows.
    double xTolerance() const { return 1e-6 * (xMax - xMin); }
    double yTolerance() const { return 1e-6 * (yMax - yMin); }
    // Whether the point shows, on the window's edges too: a point placed
    // within the least a tip shows outside an edge is drawn on it (an
    // inflection at the window's low end found a rounding before it).
    bool showsX(double x) const { return x >= xMin - xTolerance() && x <= xMax + xTolerance(); }
    bool shows(const RyPoint& p) const
    {
        return showsX(p.x) && p.y >= yMin - yTolerance() && p.y <= yMax + yTolerance();
    }
};

// "" where the points found that the window shows are the points expected
// that it shows, one for one within a millionth of the window; otherwise
// what differs.
QString pointsDiffer(QVector<RyPoint> found, const QVector<RyPoint>& expected, const Window& window)
{
    QVector<RyPoint> shown;
    for (const RyPoint& p : expected)
        if (window.shows(p))
            shown << p;
    found.erase(
        std::remove_if(found.begin(), found.end(), [&](const RyPoint& p) { return !window.shows(p); }),
        found.end());
    const auto byX
        = [](const RyPoint& a, const RyPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    std::sort(shown.begin(), shown.end(), byX);
    std::sort(found.begin(), found.end(), byX);
    // One for one: each expected point takes a found point near it that no
    // other took (points of one x, found a rounding apart, sort either way).
    bool same = found.size() == shown.size();
    QVector<bool> taken(found.size(), false);
    for (int i = 0; same && i < shown.size(); ++i) {
        same = false;
        for (int j = 0; !same && j < found.size(); ++j) {
            same = !taken.at(j) && std::abs(found.at(j).x - shown.at(i).x) <= window.xTolerance()
                && std::abs(found.at(j).y - shown.at(i).y) <= window.yTolerance();
            if (same)
                taken[j] = true;
        }
    }
    return same ? QString()
                : QStringLiteral("found %1, expected %2").arg(pointsText(found), pointsText(shown));
}

QVector<RyPoint> pointsOfKinds(const RyFunction5& f, std::initializer_list<int> kinds)
{
    QVector<RyPoint> found;
    for (const RyPointOfInterest& poi : f.pointsOfInterest)
        if (std::find(kinds.begin(), kinds.end(), poi.type) != kinds.end())
            found << poi.point;
    return found;
}

// Whether a point of this kind lies on a curve (its intercepts, turns and
// inflections), where the page lists it only on the window.
bool onCurve(int kind)
{
    static const int kinds[]
        = { POI_Y_INTERCEPT, POI_X_INTERCEPT, POI_HORIZONTAL_INFLECTION, POI_LOCAL_MAXIMUM, POI_LOCAL_MINIMUM,
              POI_TURNING_POINT, POI_VERTICAL_INFLECTION, POI_X_INTERCEPT_OF_X_CURVE, POI_INFLECTION };
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// The places in x as points on the x axis, so that they compare as points
// whose height the window always shows.
QVector<RyPoint> onAxis(const QVector<double>& places, const Window& window)
{
    QVector<RyPoint> points;
    for (const double x : places)
        points << RyPoint(x, (window.yMin + window.yMax) / 2);
    return points;
}

// Whether the line crosses the window (a far line the window does not show
// is not listed on it).
bool crosses(const Line& line, const Window& window)
{
    const double left = line.slope * window.xMin + line.intercept;
    const double right = line.slope * window.xMax + line.intercept;
    return std::max(left, right) >= window.yMin && std::min(left, right) <= window.yMax;
}

QString linesDiffer(const RyFunction5& f, QVector<Line> book, const Window& window)
{
    QVector<Line> found;
    for (const RyPointOfInterest& poi : f.pointsOfInterest) {
        if (poi.type == POI_HORIZONTAL_ASYMPTOTE)
            found.append({ 0, poi.point.y });
        else if (poi.type == POI_OBLIQUE_ASYMPTOTE)
            found.append({ poi.parameter, poi.point.y });
    }
    const auto hidden = [&window](const Line& line) { return !crosses(line, window); };
    found.erase(std::remove_if(found.begin(), found.end(), hidden), found.end());
    book.erase(std::remove_if(book.begin(), book.end(), hidden), book.end());
    const auto order = [](const Line& a, const Line& b) {
        return a.slope < b.slope || (a.slope == b.slope && a.intercept < b.intercept);
    };
    std::sort(found.begin(), found.end(), order);
    std::sort(book.begin(), book.end(), order);
    const auto close
        = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
    bool same = found.size() == book.size();
    for (int i = 0; same && i < found.size(); ++i)
        same = close(found.at(i).slope, book.at(i).slope)
            && close(found.at(i).intercept, book.at(i).intercept);
    if (same)
        return QString();
    const auto text = [](const QVector<Line>& lines) {
        QStringList shown;
        for (const Line& l : lines)
            shown << QStringLiteral("y = %1x + %2").arg(number(l.slope), number(l.intercept));
        return shown.isEmpty() ? QStringLiteral("none") : shown.join(QStringLiteral(", "));
    };
    return QStringLiteral("lines found %1, expected %2").arg(text(found), text(book));
}

// "" where `found` is `expected` to the places a tip shows of it (a
// millionth of its size, or of 1 below 1), or both have no value.
QString numberDiffers(const char* what, double found, double expected)
{
    if (std::isnan(expected))
        return HasValue(found) ? QStringLiteral("%1 %2 where there is none").arg(what, number(found))
                               : QString();
    if (HasValue(found) && std::abs(found - expected) <= 1e-6 * std::max(1.0, std::abs(expected)))
        return QString();
    return QStringLiteral("%1 %2, expected %3")
        .arg(what, HasValue(found) ? number(found) : "none", number(expected));
}

// The places of the lines x = c the function draws from the window's
// bottom to its top, each once; and into `other`, a text of what else it
// draws (a dot, a piece of a line, a curve).
QVector<double> verticalLines(const RyFunction5& f, const Window& window, QString& other)
{
    QVector<double> found;
    for (const RyDisplayList& list : f.pointLists) {
        QVector<RyPoint> run;
        const auto endRun = [&] {
            if (run.isEmpty())
                return;
            double low = run.first().y, high = low;
            bool upright = true;
            for (const RyPoint& p : run) {
                upright = upright && std::abs(p.x - run.first().x) <= window.xTolerance();
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
            // From the bottom to the top, to a hundredth of the window.
            const double reach = 1e4 * window.yTolerance();
            const bool across = low <= window.yMin + reach && high >= window.yMax - reach;
            if (upright && across && run.size() > 1) {
                if (std::none_of(found.cbegin(), found.cend(),
                        [&](double x) { return std::abs(x - run.first().x) <= window.xTolerance(); }))
                    found << run.first().x;
            } else if (window.showsX(run.first().x)) {
                other = QStringLiteral("a run of %1 points from (%2, %3)")
                            .arg(run.size())
                            .arg(number(run.first().x), number(run.first().y));
            }
            run.clear();
        };
        for (const RyDisplayEntry& entry : list.entries) {
            if (entry.penUp)
                endRun();
            if (entry.inside && HasValue(entry.point))
                run << entry.point;
            else
                endRun();
        }
        endRun();
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Book)

class TestTextbookForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void asTheBookHasIt_data();
    void asTheBookHasIt();
};

void TestTextbookForms::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
}

void TestTextbookForms::asTheBookHasIt_data()
{
    QTest::addColumn<QStringList>("entries");
    // "xMin xMax yMin yMax" of the second window; the first is the page's
    // own.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("angles");
    QTest::addColumn<Book>("book");

    const auto row = [](const char* name, QStringList entries, const char* window, const Book& book,
                         int angles = AS_RADIANS) {
        QTest::newRow(name) << entries << QString::fromUtf8(window) << angles << book;
    };
    const double pi = M_PI;
    const double e = M_E;
    const double root2 = std::sqrt(2.0);
    const double root3 = std::sqrt(3.0);

    // Rational functions: poles at the zeros of the denominator, the far
    // line of the quotient's polynomial part, turns and inflections.
    row("(x² + 1)/x", { "y = (x² + 1)/x" }, "-40 40 -60 60",
        Book().pole({ 0 }).line({ { 1, 0 } }).maximum({ { -1, -2 } }).minimum({ { 1, 2 } }).inflection({}));
    row("x²/(x − 1)", { "y = x²/(x − 1)" }, "-30 30 -40 40",
        Book().pole({ 1 }).line({ { 1, 1 } }).maximum({ { 0, 0 } }).minimum({ { 2, 4 } }).inflection({}));
    row("(2x + 1)/(x − 3)", { "y = (2x + 1)/(x − 3)" }, "-100 100 -20 20",
        Book().pole({ 3 }).line({ { 0, 2 } }).maximum({}).minimum({}).root({ -0.5 }));
    row("1/(x² + 1)", { "y = 1/(x² + 1)" }, "-3 3 -1 2",
        Book()
            .pole({})
            .line({ { 0, 0 } })
            .maximum({ { 0, 1 } })
            .minimum({})
            .inflection({ { -1 / root3, 0.75 }, { 1 / root3, 0.75 } }));
    row("x/(x² + 1)", { "y = x/(x² + 1)" }, "-5 5 -1 1",
        Book()
            .pole({})
            .line({ { 0, 0 } })
            .maximum({ { 1, 0.5 } })
            .minimum({ { -1, -0.5 } })
            .inflection({ { -root3, -root3 / 4 }, { 0, 0 }, { root3, root3 / 4 } }));
    row("3x²/(x² − 4)", { "y = 3x²/(x² − 4)" }, "-20 20 -20 20",
        Book().pole({ -2, 2 }).line({ { 0, 3 } }).maximum({ { 0, 0 } }).minimum({}).inflection({}));
    row("x³/(x² − 1)", { "y = x³/(x² − 1)" }, "-12 12 -12 12",
        Book()
            .pole({ -1, 1 })
            .line({ { 1, 0 } })
            .maximum({ { -root3, -3 * root3 / 2 } })
            .minimum({ { root3, 3 * root3 / 2 } }));
    row("(2x² + 3)/(x − 1): y = 2x + 2", { "y = (2x² + 3)/(x − 1)" }, "-50 50 -100 100",
        Book().pole({ 1 }).line({ { 2, 2 } }));

    // Removable points: a hole at the limit, no value, no pole and no point
    // of another kind there.
    row("(x² − 4)/(x − 2)", { "y = (x² − 4)/(x − 2)" }, "1 3 3 5",
        Book().hole({ { 2, 4 } }).pole({}).maximum({}).minimum({}).value(2, Undefined).value(3, 5));
    row("sin(x)/x", { "y = sin(x)/x" }, "-1 1 0.5 1.5",
        Book().hole({ { 0, 1 } }).pole({}).line({ { 0, 0 } }).value(0, Undefined));
    row("(1 − cos x)/x²", { "y = (1 − cos x)/x²" }, "-0.5 0.5 0.4 0.6",
        Book().hole({ { 0, 0.5 } }).pole({}).value(0, Undefined));
    row("x sin(1/x)", { "y = x sin(1/x)" }, "-0.2 0.2 -0.2 0.2", Book().hole({ { 0, 0 } }).pole({}));

    // Far lines of exponential and logarithmic forms.
    row("x e^(−x)", { "y = x e^(−x)" }, "-1 6 -1 1",
        Book()
            .pole({})
            .line({ { 0, 0 } })
            .maximum({ { 1, 1 / e } })
            .minimum({})
            .inflection({ { 2, 2 / (e * e) } }));
    row("e^(−x²)", { "y = e^(−x²)" }, "-3 3 -0.5 1.5",
        Book()
            .pole({})
            .line({ { 0, 0 } })
            .maximum({ { 0, 1 } })
            .inflection({ { -1 / root2, std::exp(-0.5) }, { 1 / root2, std::exp(-0.5) } }));
    // Typed with the numerator in brackets: unspaced, e^(x/2)/(…) keeps its
    // quotient in the exponent.
    row("logistic e^(x/2)/(1 + e^(x/2))", { "y = (e^(x/2))/(1 + e^(x/2))" }, "-30 30 -1 2",
        Book().pole({}).line({ { 0, 0 }, { 0, 1 } }).inflection({ { 0, 0.5 } }));
    row("logistic 1/(1 + e^(−x))", { "y = 1/(1 + e^(−x))" }, "-20 20 -1 2",
        Book().pole({}).line({ { 0, 0 }, { 0, 1 } }).inflection({ { 0, 0.5 } }));
    row("x ln x", { "y = x ln x" }, "0 2 -1 1",
        Book().minimum({ { 1 / e, -1 / e } }).maximum({}).root({ 1 }));
    row("ln(x² + 1)", { "y = ln(x² + 1)" }, "-4 4 -1 3",
        Book().minimum({ { 0, 0 } }).maximum({}).inflection({ { -1, std::log(2.0) }, { 1, std::log(2.0) } }));
    row("tanh x", { "y = tanh x" }, "-5 5 -2 2",
        Book().line({ { 0, -1 }, { 0, 1 } }).inflection({ { 0, 0 } }));

    // Trigonometric forms: poles of tan and sec, turns of sin.
    row("tan x", { "y = tan x" }, "-2 2 -10 10",
        Book().pole(placesOf(every(pi / 2, pi, 40, [](int) { return 0; }))).maximum({}).minimum({}));
    row("sin x", { "y = sin x" }, "-4 4 -2 2",
        Book()
            .maximum(every(pi / 2, 2 * pi, 40, [](int) { return 1; }))
            .minimum(every(-pi / 2, 2 * pi, 40, [](int) { return -1; }))
            .inflection(every(0, pi, 40, [](int) { return 0; })));

    // Radicals with one line each side.
    row("√(x² + x): y = x + 1/2 and y = −x − 1/2", { "y = √(x² + x)" }, "-60 60 -10 70",
        Book().line({ { -1, -0.5 }, { 1, 0.5 } }).pole({}));

    // Crossings of curves with curves and lines, worked by hand.
    row("x² with x + 2", { "y = x²", "y = x + 2" }, "-3 3 -1 6", Book().crossing({ { -1, 1 }, { 2, 4 } }));
    row("circle with a line", { "x² + y² = 25", "y = x + 1" }, "-6 6 -6 6",
        Book().crossing({ { -4, -3 }, { 3, 4 } }));
    row("sin x with cos x", { "y = sin x", "y = cos x" }, "-4 4 -2 2",
        Book().crossing(every(pi / 4, pi, 40, [=](int k) { return k % 2 == 0 ? 1 / root2 : -1 / root2; })));

    // Far lines as the limits on each side, each side its own.
    row("(3x² − 5x + 1)/(7x² + 2x − 11): y = 3/7", { "r(x) = (3x² − 5x + 1)/(7x² + 2x − 11)" },
        "-100 100 -5 5",
        Book().line({ { 0, 3.0 / 7 } }).pole({ (-2 - std::sqrt(312.0)) / 14, (-2 + std::sqrt(312.0)) / 14 }));
    row("11(x² + 1)(x − 7)/(23(x − 1)(x² + 4)): y = 11/23",
        { "g(x) = (11(x² + 1)(x − 7))/(23(x − 1)(x² + 4))" }, "-200 200 -5 5",
        Book().line({ { 0, 11.0 / 23 } }).pole({ 1 }));
    row("tan⁻¹ x: y = ±π/2", { "y = tan⁻¹ x" }, "-100 100 -3 3",
        Book().line({ { 0, -pi / 2 }, { 0, pi / 2 } }).pole({}).inflection({ { 0, 0 } }));
    row("|x − 4|/(x + 2): y = −1 and y = 1", { "y = |x − 4|/(x + 2)" }, "-50 50 -5 5",
        Book().line({ { 0, -1 }, { 0, 1 } }).pole({ -2 }).root({ 4 }));
    row("x/√(x² − 9): y = ±1", { "y = x/√(x² − 9)" }, "-50 50 -5 5",
        Book().line({ { 0, -1 }, { 0, 1 } }).pole({ -3, 3 }));
    row("e^x/(1 + 2e^x): y = 0 and y = 1/2", { "y = e^x / (1 + 2e^x)" }, "-30 30 -1 1",
        Book().line({ { 0, 0 }, { 0, 0.5 } }).pole({}).inflection({ { -std::log(2.0), 0.25 } }));
    row("(x² + 1)/(x − 3): y = x + 3", { "y = (x² + 1)/(x − 3)" }, "-40 40 -40 60",
        Book()
            .line({ { 1, 3 } })
            .pole({ 3 })
            .maximum({ { 3 - std::sqrt(10.0), 6 - 2 * std::sqrt(10.0) } })
            .minimum({ { 3 + std::sqrt(10.0), 6 + 2 * std::sqrt(10.0) } }));
    row("x²/(x − 4): y = x + 4", { "y = x²/(x − 4)" }, "-40 40 -40 60",
        Book().line({ { 1, 4 } }).pole({ 4 }).maximum({ { 0, 0 } }).minimum({ { 8, 16 } }));
    row("cos(x)/x: y = 0", { "y = cos(x)/x" }, "-60 60 -2 2", Book().line({ { 0, 0 } }).pole({ 0 }));
    row("(2x + sin x)/x: y = 2", { "y = (2x + sin x)/x" }, "-60 60 -1 5",
        Book().line({ { 0, 2 } }).pole({}).hole({ { 0, 3 } }));
    row("2 + sin(x)/√x: y = 2 on its side", { "y = 2 + sin(x)/√x" }, "-10 200 0 4",
        Book().line({ { 0, 2 } }).pole({}));
    row("x + sin(x)/x: y = x", { "y = x + sin(x)/x" }, "-60 60 -60 60",
        Book().line({ { 1, 0 } }).pole({}).hole({ { 0, 1 } }));
    row("x/(x + 1000000): y = 1", { "y = x/(x + 1000000)" }, "-10000000 10000000 -5 5",
        Book().line({ { 0, 1 } }).pole({ -1000000 }));

    // Holes of every form: a cancelling factor unbracketed, in a
    // trigonometric, exponential, logarithmic or radical quotient.
    row("(x + 1)(x − 1)/(x − 1)", { "f(x) = (x + 1)(x − 1)/(x − 1)" }, "0 3 0 4",
        Book().hole({ { 1, 2 } }).pole({}).value(1, Undefined));
    row("2(x + 3)(x + 1)/(x² − 2x − 3)", { "f(x) = 2(x + 3)(x + 1)/(x² − 2x − 3)" }, "-3 1 -4 2",
        Book().hole({ { -1, -1 } }).pole({ 3 }).line({ { 0, 2 } }));
    row("(x + 2)(x + 4)/(x² + 3x − 4)", { "f(x) = (x + 2)(x + 4)/(x² + 3x − 4)" }, "-6 -2 -1 1",
        Book().hole({ { -4, 0.4 } }).pole({ 1 }).line({ { 0, 1 } }));
    row("cos(x)/(π/2 − x)", { "y = cos(x)/((π/2) − x)" }, "1 2 0.5 1.5",
        Book().hole({ { pi / 2, 1 } }).pole({}));
    row("x²/(e^x − x − 1)", { "y = x²/(e^x − x − 1)" }, "-5 5 -1 6", Book().hole({ { 0, 2 } }).pole({}));
    row("x ln(x)/(x² − 1)", { "y = (x ln(x))/(x² − 1)" }, "0.5 1.5 0 1",
        Book().hole({ { 1, 0.5 } }).pole({}).maximum({}));
    row("x ln(x)/(x − 1)", { "y = (x ln(x))/(x − 1)" }, "0.5 1.5 0 2", Book().hole({ { 1, 1 } }).pole({}));
    row("(x + x⁻²)/(2x + x⁻²)", { "y = (x + x^(−2))/(2x + x^(−2))" }, "-0.5 0.5 0 2",
        Book().hole({ { 0, 1 } }).pole({ -std::cbrt(0.5) }).line({ { 0, 0.5 } }));
    row("(5 + x⁻¹)/(1 + 2x⁻¹)", { "y = (5 + x^(−1))/(1 + 2x^(−1))" }, "-1 1 -1 2",
        Book().hole({ { 0, 0.5 } }).pole({ -2 }).line({ { 0, 5 } }));
    QVector<double> tangentPoles = placesOf(every(pi, 2 * pi, 40, [](int) { return 0; }));
    tangentPoles.removeAll(pi);
    row("(π − x)tan(x/2)", { "y = (π − x)tan(x/2)" }, "2 4 0 4",
        Book().hole({ { pi, 2 } }).pole(tangentPoles).maximum({}));
    // Its least values lie between its poles at 2kπ, where tan(x/2) = x/2;
    // none at the hole, whose limit √2 it never takes.
    QVector<double> cosinePoles = placesOf(every(0, 2 * pi, 40, [](int) { return 0; }));
    cosinePoles.removeAll(0.0);
    QVector<RyPoint> between;
    for (const RyPoint& p : QVector<RyPoint> { { 8.98681891581813, 6.5101042321036 },
             { 15.4505036738754, 11.0163075432841 }, { 21.8082433188578, 15.4854686182644 },
             { 28.1323878256629, 19.9428087888029 }, { 34.4415105438615, 24.3948524133978 } })
        between << p << RyPoint(-p.x, p.y);
    row("|x|/√(1 − cos x)", { "y = |x|/√(1 − cos x)" }, "-1 1 0 3",
        Book().hole({ { 0, root2 } }).pole(cosinePoles).minimum(between));
    row("sin(x)sinh(x)/x²", { "y = sin(x)sinh(x)/x²" }, "-1 1 0 2", Book().hole({ { 0, 1 } }).pole({}));
    row("(cos x − 1 + x²/2)/x⁴", { "y = (cos(x) − 1 + x²/2)/x⁴" }, "-0.5 0.5 0 0.1",
        Book().hole({ { 0, 1.0 / 24 } }).pole({}).minimum({}).maximum({}));
    row("x²/(e^x + e^(−x) − 2)", { "y = x²/(e^x + e^(−x) − 2)" }, "-1 1 0 2",
        Book().hole({ { 0, 1 } }).pole({}));
    row("sin(x)/sin(x + π): −1 with holes", { "y = sin(x)/sin(x + π)" }, "-7 7 -2 1",
        Book()
            .hole({ { -3 * pi, -1 }, { -2 * pi, -1 }, { -pi, -1 }, { 0, -1 }, { pi, -1 }, { 2 * pi, -1 },
                { 3 * pi, -1 } })
            .pole({}));

    // Extremes and inflections books set.
    row("x/ln x", { "y = x/ln x" }, "1.5 10 0 10",
        Book().minimum({ { e, e } }).maximum({}).inflection({ { e * e, e * e / 2 } }).pole({ 1 }));
    row("10⁶ + 2 sin x", { "y = 1000000 + 2sin x" }, "1 7 999990 1000010",
        Book()
            .maximum({ { -3 * pi / 2, 1000002 }, { pi / 2, 1000002 }, { 5 * pi / 2, 1000002 } })
            .minimum({ { -5 * pi / 2, 999998 }, { -pi / 2, 999998 }, { 3 * pi / 2, 999998 } })
            .inflection({ { -3 * pi, 1e6 }, { -2 * pi, 1e6 }, { -pi, 1e6 }, { 0, 1e6 }, { pi, 1e6 },
                { 2 * pi, 1e6 }, { 3 * pi, 1e6 } }));
    row("∛x + 1: an upright inflection", { "y = ∛x + 1" }, "-2 2 -1 3",
        Book().inflection({ { 0, 1 } }).root({ -1 }).maximum({}).minimum({}));
    row("∛(x − 2)", { "y = ∛(x − 2)" }, "0 4 -2 2", Book().inflection({ { 2, 0 } }).root({ 2 }));
    row("(x − 1)² from its minimum", { "y = (x − 1)²" }, "1 4 -1 10",
        Book().minimum({ { 1, 0 } }).maximum({}));
    row("tan²x + 5tan x + 4: every pole", { "y = tan²x + 5tan x + 4" }, "-11.25 11.25 -20 20",
        Book().pole(placesOf(every(pi / 2, pi, 40, [](int) { return 0; }))));
    row("2cos 2x in degrees from its maximum", { "y = 2cos 2x" }, "0 180 -3 3",
        Book().maximum({ { 0, 2 }, { 180, 2 } }).minimum({ { 90, -2 } }), AS_DEGREES);

    // Crossings: every one the window shows, lines x = c too.
    row("tan x − x with y = 1/2", { "y = tan x − x", "y = 1/2" }, "-15 15 -5 5", Book().crossing([] {
        QVector<RyPoint> found;
        for (const double x : { -32.9559215884855, -29.8110265832429, -26.6653376455723, -23.5185289387051,
                 -20.3700677184872, -17.2190186447695, -14.0635732069164, -10.8997125066948,
                 -7.71628308643291, -4.46535566966087, 0.975017193264127, 4.51559129296106, 7.73311295281087,
                 10.9081410672717, 14.0686338222896, 17.2223935780088, 20.3724788770916, 23.5203375400701,
                 26.6667444566263, 29.8121521001303, 32.9568425065237 })
            found << RyPoint(x, 0.5);
        return found;
    }()));
    row("a circle with y = x", { "x² + y² = 1", "y = x" }, "-2 2 -2 2",
        Book().crossing({ { -1 / root2, -1 / root2 }, { 1 / root2, 1 / root2 } }));
    row("y = x² with x = y²", { "y = x²", "x = y²" }, "-1 2 -1 2", Book().crossing({ { 0, 0 }, { 1, 1 } }));
    row("x² − y² = 1 with x² − 4x + y² = −3", { "x² − y² = 1", "x² − 4x + y² = −3" }, "-1 4 -2 2",
        Book().crossing({ { 1, 0 } }));
    row("a line with a parabola, far out", { "y = (x − 1000000)²", "y = 4" }, "999990 1000010 -1 10",
        Book().crossing({ { 999998, 4 }, { 1000002, 4 } }));
    row("x = 0 with y = 2x + 1", { "x = 0", "y = 2x + 1" }, "-3 3 -3 3", Book().crossing({ { 0, 1 } }));

    // Polynomials and the classic curve sketches.
    row("x³ − 3x", { "y = x³ − 3x" }, "-3 3 -4 4",
        Book()
            .maximum({ { -1, 2 } })
            .minimum({ { 1, -2 } })
            .inflection({ { 0, 0 } })
            .root({ -root3, 0, root3 })
            .pole({})
            .line({}));
    row("x⁴ − 2x²", { "y = x⁴ − 2x²" }, "-2 2 -2 2",
        Book()
            .maximum({ { 0, 0 } })
            .minimum({ { -1, -1 }, { 1, -1 } })
            .inflection({ { -1 / root3, -5.0 / 9 }, { 1 / root3, -5.0 / 9 } })
            .root({ -root2, 0, root2 }));
    row("x e^x", { "y = x e^x" }, "-6 1 -1 1",
        Book()
            .minimum({ { -1, -1 / e } })
            .maximum({})
            .inflection({ { -2, -2 / (e * e) } })
            .line({ { 0, 0 } }));
    row("ln x / x", { "y = ln x / x" }, "0.5 20 -1 1",
        Book()
            .maximum({ { e, 1 / e } })
            .minimum({})
            .inflection({ { std::exp(1.5), 1.5 * std::exp(-1.5) } })
            .line({ { 0, 0 } })
            .root({ 1 }));
    row("x² e^(−x)", { "y = x² e^(−x)" }, "-1 10 -0.5 1",
        Book()
            .minimum({ { 0, 0 } })
            .maximum({ { 2, 4 / (e * e) } })
            .inflection({ { 2 - root2, std::pow(2 - root2, 2) * std::exp(root2 - 2) },
                { 2 + root2, std::pow(2 + root2, 2) * std::exp(-2 - root2) } })
            .line({ { 0, 0 } }));
    row("x − 2 sin x", { "y = x − 2 sin x" }, "0 6.283185307 -2 8",
        Book()
            .minimum(every(pi / 3, 2 * pi, 40, [=](int k) { return pi / 3 + 2 * k * pi - root3; }))
            .maximum(every(5 * pi / 3, 2 * pi, 40, [=](int k) { return 5 * pi / 3 + 2 * k * pi + root3; })));
    row("|x² − 4|: corners and a top", { "y = |x² − 4|" }, "-3 3 -1 6",
        Book().minimum({ { -2, 0 }, { 2, 0 } }).maximum({ { 0, 4 } }).root({ -2, 2 }));
    row("1/x", { "y = 1/x" }, "-100 100 -1 1",
        Book().pole({ 0 }).line({ { 0, 0 } }).maximum({}).minimum({}).inflection({}).root({}));
    row("1/x²", { "y = 1/x²" }, "-100 100 -1 2", Book().pole({ 0 }).line({ { 0, 0 } }).minimum({}).root({}));
    row("(x − 1)/(x² − 1)", { "y = (x − 1)/(x² − 1)" }, "0 2 0 1",
        Book().hole({ { 1, 0.5 } }).pole({ -1 }).line({ { 0, 0 } }));
    row("x/(x² − 4)", { "y = x/(x² − 4)" }, "-10 10 -3 3",
        Book().pole({ -2, 2 }).line({ { 0, 0 } }).inflection({ { 0, 0 } }).maximum({}).minimum({}));
    row("e^(1/x)", { "y = e^(1/x)" }, "-5 5 -1 5", Book().pole({ 0 }).line({ { 0, 1 } }));
    row("(x² − 10¹²)/(x − 10⁶): a hole far out", { "y = (x² − 1000000000000)/(x − 1000000)" },
        "999990 1000010 1999990 2000010",
        Book().hole({ { 1e6, 2e6 } }).pole({}).maximum({}).minimum({}).inflection({}));
    row("sin x in degrees", { "y = sin x" }, "0 360 -2 2",
        Book()
            .maximum(every(90, 360, 4000, [](int) { return 1; }))
            .minimum(every(270, 360, 4000, [](int) { return -1; })),
        AS_DEGREES);

    // Values as the book has them, none where there is none.
    row("values of √(x² − 3)", { "y = √(x² − 3)" }, "-4 4 -1 3",
        Book().value(2, 1).value(0, Undefined).value(-2, 1).value(1.5, Undefined));
    row("values of ln x", { "y = ln x" }, "-1 5 -3 3",
        Book().value(-1, Undefined).value(e, 1).value(0, Undefined));
    row("values of x!", { "y = x!" }, "-1 5 -1 30", Book().value(3, 6).value(0, 1).value(2.5, Undefined));
    row("values of tanh x far out", { "y = tanh x" }, "-5 5 -2 2", Book().value(300, 1).value(-800, -1));
    row("values of sinh x near the largest double", { "y = sinh x" }, "-5 5 -5 5",
        Book().value(700, std::sinh(700.0)).value(720, Undefined));

    // Forms the last round of books and a student far from 0 found the page
    // does not yet show as the book has them.
    const auto cancelling = [&](const char* name, const char* entry, double pole, double height) {
        row(name, { entry }, "-100 100 -100 100",
            Book().pole({ pole }).line({ { 0, height } }).maximum({}).minimum({}).inflection({}));
    };
    cancelling("x²/(x + 1) − x: y = −1", "y = x²/(x + 1) − x", -1, -1);
    cancelling("(2x² + 3)/(x − 1) − 2x: y = 2", "y = (2x² + 3)/(x − 1) − 2x", 1, 2);
    cancelling("(x² + 1)/(x + 1) − x: y = −1", "y = (x² + 1)/(x + 1) − x", -1, -1);
    cancelling("x²/(x − 3) − x: y = 3", "y = x²/(x − 3) − x", 3, 3);
    cancelling("(x² − 1)/(x + 2) − x: y = −2", "y = (x² − 1)/(x + 2) − x", -2, -2);
    row("x(√(x² + 1) − x): y = 1/2", { "y = x(√(x² + 1) − x)" }, "-100 100 -100 100",
        Book().line({ { 0, 0.5 } }).pole({}).inflection({}));
    for (const char* rate : { "1/37", "0.03", "0.1" })
        QTest::addRow("logistic at the rate %s: y = 0 and y = 5/28", rate)
            << QStringList { QStringLiteral("p(x) = (75e^((%1)x))/(34 + 420e^((%1)x))").arg(rate) }
            << "-400 400 -1 1" << int(AS_RADIANS) << Book().line({ { 0, 0 }, { 0, 5.0 / 28 } }).pole({});
    row("x/3 + ln(x)/x: y = x/3 on its side", { "y = x/3 + ln(x)/x" }, "-1 30 -5 15",
        Book().line({ { 1.0 / 3, 0 } }));
    row("x/3 + x²e^(−x): y = x/3 on the right", { "y = x/3 + x²e^(−x)" }, "-1 30 -5 15",
        Book().line({ { 1.0 / 3, 0 } }));
    row("the book's quotient with y = x/3", { "y = (x² + 4x² ln x + x²e^x)/(x³ + x ln x + 3xe^x)" },
        "-1 30 -5 15", Book().line({ { 1.0 / 3, 0 } }));
    row("(2 + sin(1/x))/x: a pole that oscillates", { "y = (2 + sin(1/x))/x" }, "-1 1 -100 100",
        Book().pole({ 0 }));
    row("(2 + sin(1/x))/x²", { "y = (2 + sin(1/x))/x²" }, "-1 1 -100 100", Book().pole({ 0 }));
    row("ln(−ln|x|): three poles", { "y = ln(−ln|x|)" }, "-1.5 1.5 -5 5", Book().pole({ -1, 0, 1 }));
    row("e^(−1/x): one pole", { "y = e^(−1/x)" }, "-5 5 -1 5", Book().pole({ 0 }).line({ { 0, 1 } }));
    row("e^x/x¹⁰⁰: the pole at 0", { "y = e^x / x^100" }, "-1 3 -10 10", Book().pole({ 0 }));
    row("values where one part underflows and another overflows", { "y = e^(−x)cosh(x)" }, "-5 5 -1 2",
        Book().value(720, 0.5).value(744, 0.5).value(745, 0.5).value(800, 0.5).value(1000, 0.5));
    row("(e^x + 1)e^(−x) far out", { "y = (e^x + 1)e^(−x)" }, "-5 5 -1 3",
        Book().value(746, 1).value(800, 1));
    row("e^(−2x)cosh(x)² far out", { "y = e^(−2x)cosh(x)²" }, "-5 5 -1 3",
        Book().value(373, 0.25).value(800, 0.25));
    row("ln(e^x) far left", { "y = ln(e^x)" }, "-5 5 -5 5", Book().value(-746, -746).value(-800, -800));
    row("e^x e^(−x) far out", { "y = e^x e^(−x)" }, "-5 5 -1 3", Book().value(-800, 1).value(800, 1));

    row("sin(x)/sin(x + π): no y intercept at the hole", { "y = sin(x)/sin(x + π)" }, "-7 7 -2 1",
        Book().hole(every(0, pi, 40, [](int) { return -1; })).pole({}).yIntercept({}));
    row("arctan(1/(x − 250)): no point at the jump", { "y = arctan(1/(x − 250))" }, "245 255 -2 2",
        Book().inflection({}).maximum({}).minimum({}));
    row("arctan(1/x): no point at the jump", { "y = arctan(1/x)" }, "-1 1 -2 2",
        Book().inflection({}).maximum({}).minimum({}));
    for (const char* power : { "10", "12" }) {
        for (const char* window : { "-0.9 0.5 -3 1", "-0.01 0.95 -3 1" })
            QTest::addRow("1/(x^%s − 1) on %s: the flat maximum", power, window)
                << QStringList { QStringLiteral("f(x) = 1/(x^%1 − 1)").arg(power) } << window
                << int(AS_RADIANS) << Book().maximum({ { 0, -1 } }).pole({ -1, 1 });
    }
    row("sin((π/4)x) + 1000 from an inflection", { "y = sin((π/4)x) + 1000" }, "100 110 990 1010",
        Book()
            .inflection(every(0, 4, 2000, [](int) { return 1000; }))
            .maximum(every(2, 8, 2000, [](int) { return 1001; }))
            .minimum(every(6, 8, 2000, [](int) { return 999; })));
    // sin x about π and a multiple, whose bends between samples all lie
    // within the rounding of their values.
    const QVector<RyPoint> atPi = every(0, pi, 40, [](int) { return 0; });
    const Book inflectionAtPi = Book().inflection(atPi).root(placesOf(atPi));
    row("sin x on a ten-millionth about π", { "y = sin x" }, "3.1415921 3.1415931 -0.000001 0.000001",
        inflectionAtPi);
    row("10⁻¹² sin x on a ten-millionth about π", { "y = 10⁻¹² sin x" },
        "3.1415921 3.1415931 -0.000000000000000001 0.000000000000000001", inflectionAtPi);
    row("arcsin(sin x): a zigzag with no inflection", { "f(x) = arcsin(sin x)" }, "4.3 5.1 -2 2",
        Book()
            .inflection({})
            .maximum(every(pi / 2, 2 * pi, 40, [=](int) { return pi / 2; }))
            .minimum(every(-pi / 2, 2 * pi, 40, [=](int) { return -pi / 2; })));
    row("two close inflections", { "y = (x²(3x⁴ + 2x⁵) + x(x⁷ + 4x²))/(x²(4x² + 1) + x³(x⁶ + 3x))" },
        "-4 4 -4 4",
        Book()
            .inflection({ { -0.807044616201586, -0.442996895894012 },
                { -0.755909756105249, -0.483906304779452 }, { 0.485343173598842, 0.819044248028405 },
                { 1.03054072081481, 1.14063651863662 }, { 2.01305361458403, 1.16317087894204 } })
            .pole({ -1.49419345877451 })
            .hole({ { 0, 0 } }));

    row("sec x with tan x: no meeting where they run off", { "y = sec x", "y = tan x" },
        "-10 10 -200000000 200000000", Book().crossing({}));
    row("x² + 1000.00000001 with 1000: no touch", { "y = x² + 1000.00000001", "y = 1000" }, "-10 10 990 1010",
        Book().crossing({}));
    row("hyperbola and circle touching at (1, 0)", { "x² − y² = 1", "x² + 2x + y² = 3" }, "-3 3 -3 3",
        Book().crossing({ { -2, -root3 }, { -2, root3 }, { 1, 0 } }));
    row("x² − y² = 1 with the unit circle", { "x² − y² = 1", "x² + y² = 1" }, "-3 3 -3 3",
        Book().crossing({ { -1, 0 }, { 1, 0 } }));
    row("x² + 2y² = 1 with x² − y² = 1", { "x² + 2y² = 1", "x² − y² = 1" }, "-3 3 -3 3",
        Book().crossing({ { -1, 0 }, { 1, 0 } }));
    row("an upright hyperbola across y = 1", { "(x + y + 1)(x − y + 3) = 3", "y = 1" }, "-6 2 -3 5",
        Book().crossing({ { -2 - root3, 1 }, { -2 + root3, 1 } }));
    row("an ellipse across y = −1/4", { "x² + x + 2y² + y = 0", "y = −1/4" }, "-2 1 -1 1",
        Book().crossing({ { (-1 - std::sqrt(1.5)) / 2, -0.25 }, { (-1 + std::sqrt(1.5)) / 2, -0.25 } }));
    row("tan θ + 0.5 on 0..90 with 1.5, degrees", { "y = tan θ + 0.5; 0 < θ < 90", "y = 1.5" },
        "-10 100 -1 4", Book().crossing({ { 45, 1.5 } }), AS_DEGREES);
    row("2cos²x − cos x − 1 with 0, degrees", { "y = 2cos²x − cos x − 1; −180 ≤ x ≤ 360", "y = 0" },
        "-200 400 -3 3", Book().crossing({ { -120, 0 }, { 0, 0 }, { 120, 0 }, { 240, 0 }, { 360, 0 } }),
        AS_DEGREES);
    row("an annulus cut by y ≤ x: four corners", { "1 ≤ x² + y² ≤ 4", "y ≤ x" }, "-3 3 -3 3",
        Book().corner(
            { { -root2, -root2 }, { -root2 / 2, -root2 / 2 }, { root2 / 2, root2 / 2 }, { root2, root2 } }));
    row("two parabolas and |y| ≤ 1", { "2y² − 1 ≤ x ≤ y²", "|y| ≤ 1" }, "-2 2 -2 2",
        Book().corner({ { 1, -1 }, { 1, 1 } }));
    row("two polar curves meeting at the pole", { "r = √(cos(2θ))", "r = 2cos(2θ) + 1" }, "-3 3 -3 3",
        Book().crossing({ { 0, 0 } }));

    // Far lines of products and quotients whose parts leave the doubles'
    // range far out while the whole comes to a line: e typed is e itself,
    // so that e^(−x) and the cosh beside it cancel to the last digit there;
    // with a control whose parts never leave it. A quotient whose divisor
    // rounds to 0 about its zero (within 10^-8 of it) has its hole there.
    const auto cancellingParts = [&](const char* name, const char* entry, double height,
                                     QVector<double> roots) {
        row(name, { entry }, "0 20 0 2", Book().line({ { 0, height } }).pole({}).root(std::move(roots)));
    };
    cancellingParts("e^(−x)cosh x: y = 1/2 on the right", "y = e^(−x)cosh x", 0.5, {});
    cancellingParts("cosh(x)/e^x: y = 1/2 on the right", "y = cosh(x) / e^x", 0.5, {});
    cancellingParts("e^(−x)sinh x: y = 1/2 on the right", "y = e^(−x)sinh x", 0.5, { 0 });
    cancellingParts("e^(−2x)cosh(2x): y = 1/2 on the right", "y = e^(−2x)cosh(2x)", 0.5, {});
    cancellingParts("2e^(−x)cosh x: y = 1 on the right", "y = 2e^(−x)cosh x", 1, {});
    cancellingParts("sinh(x)/e^x: y = 1/2 on the right", "y = sinh(x)/e^x", 0.5, { 0 });
    cancellingParts("cosh(x)/e^(x + 1): y = 1/(2e) on the right", "y = cosh(x)/e^(x + 1)", 0.5 / e, {});
    cancellingParts("(1 + e^(−2x))/2: y = 1/2 on the right", "y = (1 + e^(−2x))/2", 0.5, {});
    row("x²/(exp(x) + exp(−x) − 2): the hole at 0", { "y = x²/(exp(x) + exp(−x) − 2)" }, "-1 1 0 2",
        Book().hole({ { 0, 1 } }).pole({}).maximum({}));
    // Values whose parts leave the doubles' range where the whole does not.
    Book ones;
    for (const double x : { 700.0, 710.0, 720.0, 745.0, 746.0, -710.0, -745.0 })
        ones.value(x, 1);
    row("1/(e^x e^(−x)) where e^x overflows", { "y = 1/(e^x e^(−x))" }, "-5 5 -1 3", ones);
    row("e^(2x)e^(−x)e^400 where e^(2x) underflows", { "y = e^(2x) e^(−x) e^400" }, "-5 5 -1 3",
        Book().value(-370, std::exp(30.0)).value(-380, std::exp(20.0)).value(-400, 1));
    row("ln(e^(2x)e^(−x)) where e^(2x) underflows", { "y = ln(e^(2x) e^(−x))" }, "-5 5 -5 5",
        Book().value(-300, -300).value(-372, -372).value(-373, -373).value(-500, -500).line({}));
    row("e^(−x)/e^(−2x) where e^(−2x) overflows", { "y = e^(−x) / e^(−2x)" }, "-5 5 -1 3",
        Book().value(-355, std::exp(-355.0)).value(-356, std::exp(-356.0)).value(-500, std::exp(-500.0)));
    // x·b^(1/x) ("a minimum at x = ln b" for b above 1, a maximum for b below
    // it) comes to 0 on one side of 0 without reaching it: its values there
    // underflow to 0 (about −10^-680 for b = 3 at −0.0012) and are no root
    // and no extreme; on the other side it runs off. Its far line is
    // y = x + ln b.
    const auto reciprocalPower = [&](const char* name, const char* entry, const char* window, double logBase,
                                     bool minimum, const char* fault = nullptr) {
        const RyPoint turn(logBase, e * logBase);
        Book book = Book().root({}).pole({ 0 }).line({ { 1, logBase } }).inflection({});
        if (fault)
            book.knownFault(fault);
        book.minimum(minimum ? QVector<RyPoint> { turn } : QVector<RyPoint> {});
        book.maximum(minimum ? QVector<RyPoint> {} : QVector<RyPoint> { turn });
        QTest::addRow("%s on %s", name, window) << QStringList { QString::fromUtf8(entry) }
                                                << QString::fromUtf8(window) << int(AS_RADIANS) << book;
    };
    for (const char* window : { "-6.6 6.6 -6 10", "-0.01 0.01 -0.01 0.01", "-100 100 -100 100" }) {
        reciprocalPower("x·3^(1/x)", "y = x·3^(1/x)", window, std::log(3.0), true);
        reciprocalPower("x·√2^(1/x)", "y = x·√2^(1/x)", window, std::log(2.0) / 2, true);
        reciprocalPower("x(π/4)^(1/x)", "y = x(π/4)^(1/x)", window, std::log(pi / 4), false);
        reciprocalPower("x·0.5^(1/x)", "y = x·0.5^(1/x)", window, std::log(0.5), false);
        reciprocalPower("x e^(1/x)", "y = x e^(1/x)", window, 1, true);
    }
    row("x³·3^(1/x): a minimum at ln(3)/3", { "y = x³·3^(1/x)" }, "-2 2 -1 3",
        Book()
            .root({})
            .pole({ 0 })
            .minimum({ { std::log(3.0) / 3, std::pow(std::log(3.0) / 3, 3) * std::exp(3.0) } })
            .maximum({}));
    row("x·3^(1/x) − 1: no root", { "y = x·3^(1/x) − 1" }, "-3 3 -3 5",
        Book().root({}).pole({ 0 }).minimum({ { std::log(3.0), e * std::log(3.0) - 1 } }).maximum({}));

    // Areas and solids.
    row("area under x² from 0 to 1", { "y = x²" }, "-2 2 -1 3",
        Book().integral({ "0", "1", false, 0, false, 1.0 / 3, 1.0 / 3 }));
    row("area between x² and x from 0 to 1", { "y = x", "y = x²" }, "-2 2 -1 3",
        Book().integral({ "0", "1", true, 0, false, 1.0 / 6, 1.0 / 6 }));
    row("solid of √x from 0 to 4 about the x axis", { "y = √x" }, "-1 5 -3 3",
        Book().integral({ "0", "4", false, 1, false, Undefined, Undefined, 8 * pi }));
    row("area under sin x from 0 to π", { "y = sin x" }, "-1 4 -2 2",
        Book().integral({ "0", "pi", false, 0, false, 2, 2 }));
    row("area between x² and 2 − x²", { "y = 2 − x²", "y = x²" }, "-2 2 -1 3",
        Book().integral({ "-1", "1", true, 0, false, 8.0 / 3, 8.0 / 3 }));
    row("area under 1/x from 1 to e", { "y = 1/x" }, "0 4 -1 3",
        Book().integral({ "1", "e", false, 0, false, 1, 1 }));
    row("improper area under 1/√x from 0 to 1", { "y = 1/√x" }, "-1 2 -1 5",
        Book().integral({ "0", "1", false, 0, false, 2, 2 }));
    row("solid of x² from 0 to 1 about the x axis", { "y = x²" }, "-1 2 -1 2",
        Book().integral({ "0", "1", false, 1, false, Undefined, Undefined, pi / 5 }));
    row("area between x = y + 2 and x = y², along y", { "x = y + 2", "x = y²" }, "-2 5 -3 3",
        Book().integral({ "-1", "2", true, 0, false, 4.5, 4.5 }));
    row("area between y = √x and y = x − 2 as the book sets it", { "y = √x", "y = x − 2" }, "-1 5 -3 3",
        Book().integral({ "0", "4", true, 0, false, 16.0 / 3, 16.0 / 3 }));
    row("a signed area: x from −1 to 2", { "y = x" }, "-3 3 -3 3",
        Book().integral({ "-1", "2", false, 0, false, 1.5, 2.5 }));

    // Inequalities in x whose sides are far smaller than 1, each as the
    // book solves it, and the same multiplied through by 10¹⁰; the line
    // where the sides are equal is drawn and listed.
    const auto smallSides = [&](const char* name, const char* left, const char* sign, const char* right,
                                const char* window, const Book& book) {
        row(name, { QStringLiteral("%1 %2 %3").arg(left, sign, right) }, window, book);
        QTest::addRow("%s, times 10¹⁰", name)
            << QStringList { QStringLiteral("10000000000·%1 %2 10000000000·%3").arg(left, sign, right) }
            << QString::fromUtf8(window) << int(AS_RADIANS) << book;
    };
    smallSides("(1/9)^x ≤ (1/243)^4: x ≥ 10", "(1/9)^x", "≤", "(1/243)^4", "-5 20 -10 10",
        Book()
            .holds({ { 10.5, 0 }, { 15, 5 }, { 19, -8 } })
            .fails({ { 9.5, 0 }, { 7.5, 2 }, { 0, 0 }, { -4, -5 } })
            .vertical({ 10 }));
    smallSides("(1/10)^x ≤ 10^(−12): x ≥ 12", "(1/10)^x", "≤", "10^(−12)", "-5 20 -10 10",
        Book()
            .holds({ { 12.5, 0 }, { 18, 3 } })
            .fails({ { 11.5, 0 }, { 7.5, 0 }, { 0, 0 } })
            .vertical({ 12 }));
    smallSides("x²/10⁹ ≤ 1/10⁸: |x| ≤ √10", "x²/1000000000", "≤", "1/100000000", "-10 10 -10 10",
        Book()
            .holds({ { 0, 0 }, { 3, 5 }, { -3, -5 } })
            .fails({ { 3.5, 0 }, { -3.5, 2 }, { 8, 0 } })
            .vertical({ -std::sqrt(10.0), std::sqrt(10.0) }));
    smallSides("e^(−x) ≥ e^(−30): x ≤ 30", "e^(−x)", "≥", "e^(−30)", "0 40 -10 10",
        Book().holds({ { 29.5, 0 }, { 5, 0 } }).fails({ { 30.5, 0 }, { 38, 5 } }).vertical({ 30 }));
    smallSides("2^(−x) < 2^(−1000): x > 1000", "2^(−x)", "<", "2^(−1000)", "990 1010 -10 10",
        Book().holds({ { 1000.5, 0 }, { 1008, 5 } }).fails({ { 999.5, 0 }, { 992, -5 } }).vertical({ 1000 }));
    row("control: x ≥ 10", { "x ≥ 10" }, "-5 20 -10 10",
        Book().holds({ { 10.5, 0 } }).fails({ { 9.5, 0 } }).vertical({ 10 }));
    row("control: x² ≤ 10", { "x² ≤ 10" }, "-10 10 -10 10",
        Book().holds({ { 3, 0 } }).fails({ { 3.5, 0 } }).vertical({ -std::sqrt(10.0), std::sqrt(10.0) }));
    // A constant over a polynomial in x: shaded where it fails, changing
    // only at the pole, where no line is drawn.
    row("1/(x − 2) < 0: x < 2", { "1/(x − 2) < 0" }, "-5 5 -5 5",
        Book().holds({ { 0, 0 }, { 1.5, 3 }, { -8, -8 } }).fails({ { 3, 0 }, { 8, -5 } }).vertical({}));
    row("1/x < 0: x < 0", { "1/x < 0" }, "-5 5 -5 5",
        Book().holds({ { -1, 0 }, { -8, 5 } }).fails({ { 1, 0 }, { 8, -5 } }).vertical({}));
    row("2/(x − 1) > 0: x > 1", { "2/(x − 1) > 0" }, "-5 5 -5 5",
        Book().holds({ { 2, 0 }, { 9, 1 } }).fails({ { 0, 0 }, { -5, 1 } }).vertical({}));
    row("−3/(x + 4) ≥ 0: x < −4", { "−3/(x + 4) ≥ 0" }, "-6 2 -5 5",
        Book().holds({ { -5, 0 }, { -9, 3 } }).fails({ { -3, 0 }, { 0, 0 }, { 8, 8 } }).vertical({}));
    row("1/(x² + 1) > 0: every x", { "1/(x² + 1) > 0" }, "-5 5 -5 5",
        Book().holds({ { 0, 0 }, { 5, 5 }, { -7, 2 } }).vertical({}));
    row("5/(x² + 1) < 0: no x", { "5/(x² + 1) < 0" }, "-5 5 -5 5",
        Book().fails({ { 0, 0 }, { 4, 4 }, { -7, 2 } }).vertical({}));
    row("control: (x² + 3)/(3x − 2) ≤ 0: x < 2/3", { "(x² + 3)/(3x − 2) ≤ 0" }, "-2 2 -2 2",
        Book().holds({ { 0, 0 }, { -8, 5 } }).fails({ { 1, 0 }, { 8, -5 } }).vertical({}));

    // Equations in x alone, each solution a line x = c across the window,
    // listed as its point (c, 0) as x = c lists it: no line where a side
    // has no value, a whole line at a root of even order, and a line
    // wherever the sides meet, solved by the algebra program or not.
    row("(2x² − 2x)/(x − x³) = 0: no solution", { "(2x² − 2x)/(x − x³) = 0" }, "-3 3 -3 3",
        Book().vertical({}));
    row("(x² − 4)/(x − 2) = 0: x = −2", { "(x² − 4)/(x − 2) = 0" }, "-5 5 -5 5", Book().vertical({ -2 }));
    row("(x − 1)²/(x − 1) = 0: no solution", { "(x − 1)²/(x − 1) = 0" }, "0 2 -1 1", Book().vertical({}));
    row("1/(x − 2) = 0: no solution", { "1/(x − 2) = 0" }, "0 4 -2 2", Book().vertical({}));
    row("x/sin x = 0: no solution at the hole", { "x/sin x = 0" }, "-1 1 -2 2", Book().vertical({}),
        AS_RADIANS);
    row("3^(2x) − 18·3^x + 81 = 0: x = 2", { "3^(2x) − 18·3^x + 81 = 0" }, "0 4 -2 2",
        Book().vertical({ 2 }));
    const QVector<double> multiplesOfPi = placesOf(every(0, pi, 40, [](int) { return 0; }));
    row("sin²x = 0: x = kπ", { "sin²x = 0" }, "-7 7 -2 2", Book().vertical(multiplesOfPi), AS_RADIANS);
    row("cos²x = 0: x = π/2 + kπ", { "cos²x = 0" }, "-7 7 -2 2",
        Book().vertical(placesOf(every(pi / 2, pi, 40, [](int) { return 0; }))), AS_RADIANS);
    row("sin²x = 0 in degrees: x = 180k", { "sin²x = 0" }, "-400 400 -2 2",
        Book().vertical(placesOf(every(0, 180, 4000, [](int) { return 0; }))), AS_DEGREES);
    row("(x − 1)²(x + 2) = 0: x = −2 and 1", { "(x − 1)²(x + 2) = 0" }, "-3 3 -3 3",
        Book().vertical({ -2, 1 }));
    row("2^x + 3^x = 5: x = 1", { "2^x + 3^x = 5" }, "-2 3 -2 2", Book().vertical({ 1 }));
    row("x + e^x = 2: x = 2 − W(e²)", { "x + e^x = 2" }, "-2 2 -2 2",
        Book().vertical({ 0.4428544010023887 }));
    row("e^(2x) + e^x = 6: x = ln 2", { "e^(2x) + e^x = 6" }, "-2 2 -2 2",
        Book().vertical({ std::log(2.0) }));
    row("√(x − 2) = 0: x = 2, the end of its values", { "√(x − 2) = 0" }, "0 4 -2 2", Book().vertical({ 2 }));
    row("tan x = 0: x = kπ, none at the poles", { "tan x = 0" }, "-7 7 -2 2", Book().vertical(multiplesOfPi),
        AS_RADIANS);
    row("x² + 10⁻¹⁴ = 0: no solution", { "x² + 0.00000000000001 = 0" }, "-1 1 -1 1", Book().vertical({}));
    row("(x − 10⁶)² = 0 far out: x = 10⁶", { "(x − 1000000)² = 0" }, "999990 1000010 -1 1",
        Book().vertical({ 1e6 }));
    row("(x − 3)²/10¹² = 0: x = 3", { "(x − 3)²/1000000000000 = 0" }, "0 5 -1 1", Book().vertical({ 3 }));
    row("x³ − x = 0: x = −1, 0 and 1", { "x³ − x = 0" }, "-2 2 -2 2", Book().vertical({ -1, 0, 1 }));
    row("sin x = 0: x = kπ", { "sin x = 0" }, "-7 7 -2 2", Book().vertical(multiplesOfPi), AS_RADIANS);
    row("control: x² = 4", { "x² = 4" }, "-3 3 -3 3", Book().vertical({ -2, 2 }));
    row("control: x = 3", { "x = 3" }, "0 5 -2 2", Book().vertical({ 3 }));
    QVector<RyPoint> onTheYAxis;
    for (const double y : multiplesOfPi)
        onTheYAxis << RyPoint(0, y);
    row("sin²y = 0: y = kπ", { "sin²y = 0" }, "-2 2 -7 7", Book().yIntercept(onTheYAxis), AS_RADIANS);

    // Loci typed as the relations that define them, with roots or bars,
    // which the page traces: they cross every other curve where the same
    // conics typed as polynomials (solved, the controls) do, and touch a
    // line where it is tangent.
    const double root27 = std::sqrt(27.0);
    const double root20 = std::sqrt(20.0);
    const auto locus = [&](const char* name, const char* traced, const char* polynomial, const char* other,
                           const char* window, const QVector<RyPoint>& crossings) {
        row(qPrintable(QStringLiteral("%1 with %2").arg(QString::fromUtf8(name), QString::fromUtf8(other))),
            { traced, other }, window, Book().crossing(crossings));
        if (polynomial)
            row(qPrintable(QStringLiteral("%1 as a polynomial with %2")
                               .arg(QString::fromUtf8(name), QString::fromUtf8(other))),
                { polynomial, other }, window, Book().crossing(crossings));
    };
    const char* ellipseByFoci = "√((x − 3)² + y²) + √((x − 9)² + y²) = 12";
    locus("the ellipse by its foci", ellipseByFoci, "(x − 6)²/36 + y²/27 = 1", "y = 0", "-2 14 -7 7",
        { { 0, 0 }, { 12, 0 } });
    locus("the ellipse by its foci", ellipseByFoci, "(x − 6)²/36 + y²/27 = 1", "x = 6", "-2 14 -7 7",
        { { 6, -root27 }, { 6, root27 } });
    locus("the hyperbola by its foci", "|√((x − 4)² + y²) − √((x + 4)² + y²)| = 2", "x² − y²/15 = 1", "y = 0",
        "-6 6 -6 6", { { -1, 0 }, { 1, 0 } });
    const char* parabolaByFocus = "√(x² + (y + 3)²) = |y − 3|";
    locus("the parabola by focus and directrix", parabolaByFocus, "x² = −12y", "y = −3", "-8 8 -8 4",
        { { -6, -3 }, { 6, -3 } });
    locus("the parabola by focus and directrix", parabolaByFocus, "x² = −12y", "x = 0", "-8 8 -8 4",
        { { 0, 0 } });
    const char* ellipseByFocus = "√(x² + (y − 4)²) = (2/3)|y − 9|";
    locus("the ellipse by focus and directrix", ellipseByFocus, "9x² + 5y² = 180", "y = 0", "-7 7 -8 8",
        { { -root20, 0 }, { root20, 0 } });
    locus("the ellipse by focus and directrix", ellipseByFocus, "9x² + 5y² = 180", "x = 0", "-7 7 -8 8",
        { { 0, -6 }, { 0, 6 } });
    locus("the circle as a distance", "√(x² + y²) = 5", "x² + y² = 25", "y = 3", "-6 6 -6 6",
        { { -4, 3 }, { 4, 3 } });
    locus("the circle as a distance", "√(x² + y²) = 5", "x² + y² = 25", "y = 5", "-6 6 -6 6", { { 0, 5 } });
    locus("the diamond", "|x| + |y| = 4", nullptr, "y = 1", "-5 5 -5 5", { { -3, 1 }, { 3, 1 } });
    const double shoulder = (std::sqrt(17.0) - 1) / 2;
    locus("the diamond", "|x| + |y| = 4", nullptr, "y = x²", "-5 5 -5 5",
        { { -shoulder, 4 - shoulder }, { shoulder, 4 - shoulder } });
    QVector<RyPoint> diamondOnCircle;
    for (const double a : { 2 + std::sqrt(0.5), 2 - std::sqrt(0.5) })
        diamondOnCircle << RyPoint(a, 4 - a) << RyPoint(-a, 4 - a) << RyPoint(a, a - 4) << RyPoint(-a, a - 4);
    locus("the diamond", "|x| + |y| = 4", nullptr, "√(x² + y²) = 3", "-5 5 -5 5", diamondOnCircle);
    locus("the diamond", "|x| + |y| = 4", nullptr, "r = 3", "-5 5 -5 5", diamondOnCircle);
    // With an ellipse solved in two branches: x² + y² = 25 and
    // x²/36 + y²/16 = 1 give y² = 8.8, x² = 16.2.
    QVector<RyPoint> circleOnEllipse;
    for (const double sx : { -1.0, 1.0 })
        for (const double sy : { -1.0, 1.0 })
            circleOnEllipse << RyPoint(sx * std::sqrt(16.2), sy * std::sqrt(8.8));
    locus("the circle as a distance", "√(x² + y²) = 5", "x² + y² = 25", "x²/36 + y²/16 = 1", "-7 7 -6 6",
        circleOnEllipse);
    // The boundary of a disc typed as a distance crosses a line as its
    // circle does (and the page's edges, which the region takes for
    // corners: the window's inside alone is looked at).
    for (const char* disc : { "√(x² + y²) ≤ 5", "x² + y² ≤ 25" })
        QTest::addRow("the disc %s with y = 3", disc)
            << QStringList { disc, "y = 3" } << QStringLiteral("-6 6 -6 6") << int(AS_RADIANS)
            << Book().corner({ { -4, 3 }, { 4, 3 } });

    // Regions whose boundaries touch list the touching point, the system's
    // only point where the regions meet there alone; boundaries that cross
    // are the controls.
    row("touching discs", { "x² + y² − 2x − 4y − 20 ≤ 0", "(x − 9)² + (y − 8)² ≤ 25" }, "-6 15 -4 14",
        Book().corner({ { 5, 5 } }));
    row("y ≥ x² with y ≤ 0", { "y ≥ x²", "y ≤ 0" }, "-3 3 -3 3", Book().corner({ { 0, 0 } }));
    row("y ≥ x² + 1 with y ≤ 2x", { "y ≥ x² + 1", "y ≤ 2x" }, "-2 4 -2 6", Book().corner({ { 1, 2 } }));
    row("discs touching inside", { "x² + y² ≤ 25", "(x − 2)² + y² ≤ 9" }, "-6 6 -6 6",
        Book().corner({ { 5, 0 } }));
    row("a disc typed as a distance on its tangent", { "√(x² + y²) ≤ 5", "y ≥ 5" }, "-6 6 -6 6",
        Book().corner({ { 0, 5 } }));
    row("crossing discs", { "x² + y² ≤ 25", "(x − 6)² + y² ≤ 25" }, "-6 12 -6 6",
        Book().corner({ { 3, -4 }, { 3, 4 } }));
    row("y ≥ x² with y ≤ 1", { "y ≥ x²", "y ≤ 1" }, "-3 3 -3 3", Book().corner({ { -1, 1 }, { 1, 1 } }));

    // Parametric curves cross the other curves, within the range of t
    // drawn (0 to 20 where none is typed).
    row("two vector lines", { "r(t) = ⟨1 + t, 3 + t⟩; −5 ≤ t ≤ 5", "r(t) = ⟨1 + t, 1 + 3t⟩; −5 ≤ t ≤ 5" },
        "-3 6 -3 8", Book().crossing({ { 2, 4 } }));
    row("x = t, y = t² from −3 to 3 with y = 2", { "x = t; y = t²; −3 ≤ t ≤ 3", "y = 2" }, "-3 3 -1 5",
        Book().crossing({ { -root2, 2 }, { root2, 2 } }));
    row("x = t, y = t² with y = 2", { "x = t; y = t²", "y = 2" }, "-3 3 -1 5",
        Book().crossing({ { root2, 2 } }));
    row("x = t, y = t² from −3 to 3 with the diamond", { "x = t; y = t²; −3 ≤ t ≤ 3", "|x| + |y| = 4" },
        "-5 5 -5 5", Book().crossing({ { -shoulder, 4 - shoulder }, { shoulder, 4 - shoulder } }));
    row("the circle x = 3cos t, y = 3sin t with y = x", { "x = 3cos t; y = 3sin t", "y = x" }, "-4 4 -4 4",
        Book().crossing({ { -3 / root2, -3 / root2 }, { 3 / root2, 3 / root2 } }));
    row("the circle x = 3cos t, y = 3sin t with r = 6cos θ", { "x = 3cos t; y = 3sin t", "r = 6cos θ" },
        "-4 7 -4 4", Book().crossing({ { 1.5, -1.5 * root3 }, { 1.5, 1.5 * root3 } }));

    // The page's lists: the points of the window alone, each line once at
    // its height, the y intercepts of x = f(y) in degrees, and the axis
    // touched only where the curve reaches it.
    row("cos x on −3..3: its points on the window alone", { "y = cos x" }, "-3 3 -2 2",
        Book()
            .inflection(every(pi / 2, pi, 2000, [](int) { return 0; }))
            .maximum(every(0, 2 * pi, 2000, [](int) { return 1; }))
            .minimum(every(pi, 2 * pi, 2000, [](int) { return -1; })));
    row("1 − x²/2 then cos x: no inflection off the window",
        { "f(x) = 1 − x²/2 if x < 0", "f(x) = cos(x) if x ≥ 0" }, "-3 3 -2 2",
        Book().root({ -root2 }).inflection({}).maximum({}).minimum({}));
    const double uAtInflection = std::exp(1.5);
    row("ln(x + 3)/(x + 3): one pole", { "y = ln(x + 3)/(x + 3)" }, "-4 20 -2 1",
        Book()
            .pole({ -3 })
            .line({ { 0, 0 } })
            .root({ -2 })
            .maximum({ { e - 3, 1 / e } })
            .inflection({ { uAtInflection - 3, 1.5 / uAtInflection } }));
    row("ln(x)/x: one pole", { "y = ln(x)/x" }, "-1 20 -2 1",
        Book()
            .pole({ 0 })
            .line({ { 0, 0 } })
            .root({ 1 })
            .maximum({ { e, 1 / e } })
            .inflection({ { uAtInflection, 1.5 / uAtInflection } }));
    row("(x − 1)/(x² + 2): y = 0", { "y = (x − 1)/(x² + 2)" }, "-10 10 -1 1",
        Book()
            .pole({})
            .line({ { 0, 0 } })
            .root({ 1 })
            .maximum({ { 1 + root3, root3 / (6 + 2 * root3) } })
            .minimum({ { 1 - root3, -root3 / (6 - 2 * root3) } }));
    QVector<RyPoint> onYAxis;
    for (const double y : placesOf(every(90, 180, 4000, [](int) { return 0; })))
        onYAxis << RyPoint(0, y);
    row("x = 2cos y in degrees: its y intercepts", { "x = 2cos y" }, "-3 3 360 720",
        Book().yIntercept(onYAxis).inflection(onYAxis), AS_DEGREES);
    row("x² + 10⁻¹⁴ with y = 0: no touch", { "y = x² + 0.00000000000001", "y = 0" }, "-3 3 -1 4",
        Book().root({}).crossing({}).minimum({ { 0, 1e-14 } }));

    // Bars right inside square brackets: a modulus in brackets.
    row("[|x − 1| + 2]", { "y = [|x − 1| + 2]" }, "-3 3 -1 5",
        Book().value(0.7, 2.3).value(-1, 4).value(1, 2).root({}));
    row("2[|x| − 3] + 1", { "y = 2[|x| − 3] + 1" }, "-5 5 -6 6",
        Book().value(0, -5).value(-2, -1).value(0.7, -3.6).root({ -2.5, 2.5 }));
    row("[|x| + |x − 1|]", { "y = [|x| + |x − 1|]" }, "-3 3 -1 5",
        Book().value(0.5, 1).value(-1, 3).value(2, 3));
    // A logarithm to a base the computer holds to its rounding.
    row("log to the base 1/3 of 3⁵", { "y = log_(1/3)(3^5)" }, "-2 2 -6 1", Book().value(0, -5).value(1, -5));

    // Sums whose samples fall on a hole take the hole's value, as the books
    // work them; one on a pole has none. Simpson's rule with the books' n =
    // 4 (2 strips of the dialog, each with its midpoint).
    const auto sum = [](const char* from, const char* to, int method, const char* divisions, double value) {
        Integral i { from, to, false, 0, false, value, Undefined, Undefined, method, divisions };
        return i;
    };
    row("Simpson's rule of sin x/x on [−π, π], n = 4", { "y = sin(x)/x" }, "-5 5 -1 2",
        Book()
            .hole({ { 0, 1 } })
            .integral(sum("-pi", "pi", RyIntegralFunction::Simpsons, "2", 8.0 / 3 + pi / 3)));
    row("trapezium rule of sin x/x on [−π, π], 4 strips", { "y = sin(x)/x" }, "-5 5 -1 2",
        Book().hole({ { 0, 1 } }).integral(sum("-pi", "pi", RyIntegralFunction::Trapezium, "4", 2 + pi / 2)));
    row("left sum of (x² − 1)/(x − 1) on [0, 2], 4 strips", { "y = (x² − 1)/(x − 1)" }, "-1 3 -1 4",
        Book().hole({ { 1, 2 } }).integral(sum("0", "2", RyIntegralFunction::Left, "4", 3.5)));
    Integral onAPole = sum("-1", "1", RyIntegralFunction::Left, "4", Undefined);
    onAPole.noValue = true;
    row("left sum of 1/x on [−1, 1], 4 strips", { "y = 1/x" }, "-2 2 -5 5",
        Book().pole({ 0 }).integral(onAPole));

    // Slow limits beside slow poles, divisors whose values underflow about
    // their zeros or about none, and exponentials in 1/x on wide windows:
    // the poles where the factors of the divisors vanish, whatever the
    // values leave the doubles' range over.
    row("1/(−ln|x|)^0.25: 0 at 0, poles at ±1", { "y = 1/(−ln(|x|))^0.25" }, "-2 2 -2 4",
        Book().pole({ -1, 1 }));
    row("2 + 1/(−ln|x|)^0.25: 2 at 0", { "y = 2 + 1/(−ln(|x|))^0.25" }, "-2 2 -2 6", Book().pole({ -1, 1 }));
    row("1 − 1/(−ln|x|)^0.1: 1 at 0", { "y = 1 − 1/(−ln(|x|))^0.1" }, "-2 2 -4 4", Book().pole({ -1, 1 }));
    row("(−ln|x|)^0.25: a slow pole at 0", { "y = (−ln(|x|))^0.25" }, "-1 1 -1 3", Book().pole({ 0 }));
    row("1/(x² − 10⁻⁶)^50: poles at ±0.001", { "y = 1/(x² − 0.000001)^50" }, "-0.01 0.01 -10 10",
        Book().pole({ -0.001, 0.001 }));
    row("1/(x⁵⁰(x − 0.001)⁵⁰): poles at 0 and 0.001", { "y = 1/(x^50(x − 0.001)^50)" }, "-0.01 0.01 -10 10",
        Book().pole({ 0, 0.001 }));
    row("1/e^(800x² − 800): no pole", { "y = 1/e^(800x² − 800)" }, "-2 2 -10 10", Book().pole({}));
    row("1/x⁹⁹: one pole", { "y = 1/x^99" }, "-1 1 -10 10", Book().pole({ 0 }));
    row("1/x¹⁰¹: one pole", { "y = 1/x^101" }, "-1 1 -10 10", Book().pole({ 0 }));
    row("1/(x¹⁰⁰e^(100x)): a pole at 0", { "y = 1/(x^100 e^(100x))" }, "-1 3 -10 10", Book().pole({ 0 }));
    row("(1.01 + sin(1/x))/x: a pole that oscillates", { "y = (1.01 + sin(1/x))/x" }, "-1 1 -100 100",
        Book().pole({ 0 }));
    row("(2 + sin(1/x²))/x: one pole", { "y = (2 + sin(1/x²))/x" }, "-1 1 -100 100", Book().pole({ 0 }));
    for (const char* window : { "-100 100 -20 20", "-200 200 -20 20", "-1000 1000 -20 20" }) {
        for (const char* entry : { "y = e^(−1/x)", "y = 2^(−1/x)", "y = x e^(−1/x)", "y = e^(−0.5/x)" })
            QTest::addRow("%s on %s: one pole", entry, window)
                << QStringList { QString::fromUtf8(entry) } << window << int(AS_RADIANS)
                << Book().pole({ 0 });
    }

    // Windows of subnormal width at 0.
    row("x on a window 10^-320 wide", { "y = x" }, "0 10^(-320) -10 10",
        Book().root({ 0 }).yIntercept({ { 0, 0 } }).maximum({}).minimum({}).inflection({}));
    row("|x| on a window 10^-310 wide", { "y = |x|" }, "0 10^(-310) -10 10",
        Book().root({ 0 }).yIntercept({ { 0, 0 } }).minimum({ { 0, 0 } }).maximum({}));

    // Windows out to 10^306, where the numbers are written with a power of ten.
    row("sinh 705 on a window to 2·10^306", { "y = sinh(705)" }, "-10 10 0 2*10^306",
        Book()
            .yIntercept({ { 0, std::sinh(705.0) } })
            .root({})
            .maximum({})
            .minimum({})
            .value(3, std::sinh(705.0)));
    row("10^50 on a window to 2·10^50", { "y = 10^50" }, "-10 10 0 2*10^50",
        Book().yIntercept({ { 0, 1e50 } }).root({}).value(-7, 1e50));

    // Curves that cross and touch many times: sin 9x = sin x where 9x = x +
    // 2kπ or 9x = π − x + 2kπ (both at π/2 + kπ, where they touch);
    // tan² x + cot² x ≥ 2, touching it where tan² x = 1.
    row("sin 9x with sin x", { "y = sin 9x", "y = sin x" }, "-4 4 -2 2", Book().crossing([=] {
        QVector<RyPoint> meetings = every(0, pi / 4, 40, [=](int k) { return std::sin(k * pi / 4); });
        for (const RyPoint& p :
            every(pi / 10, pi / 5, 40, [=](int k) { return std::sin(pi / 10 + k * pi / 5); })) {
            if (std::none_of(meetings.cbegin(), meetings.cend(),
                    [&](const RyPoint& q) { return std::abs(q.x - p.x) < 1e-9; }))
                meetings << p;
        }
        return meetings;
    }()));
    row("tan² x + cot² x touching y = 2", { "y = tan² x + cot² x", "y = 2" }, "-4 4 -1 6",
        Book().crossing(every(pi / 4, pi / 2, 40, [](int) { return 2; })));
}

void TestTextbookForms::asTheBookHasIt()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, window);
    QFETCH(int, angles);
    QFETCH(Book, book);
    QStringList wrong;
    for (const QString& ranges : { QString(), window }) {
        for (const QSize size : Sizes) {
            RyGraphWidget page(nullptr, true, true, 1.0);
            page.graphOptions().planeOptions.AngleSystem = RyAngleSystem(angles);
            if (!ranges.isEmpty())
                QVERIFY(setPlaneRanges(page.graphOptions().planeOptions, ranges));
            for (RyOptionFunction4& style : page.graphOptions().functionStyles) {
                style.VAsym = true;
                style.HAsym = true;
            }
            addEntries(page, entries);
            QVector<RyIntegralFunction*> integrals;
            for (const Integral& i : book.integrals) {
                auto* integral = new RyIntegralFunction;
                integral->functionIndex = 0;
                integral->secondIndex = i.between ? 1 : -1;
                integral->againstYAxis = i.alongY;
                integral->fromText = i.from;
                integral->toText = i.to;
                integral->rotation = i.rotation;
                integral->renderType = i.method;
                integral->divisions = i.divisions;
                QVERIFY(page.AddIntegral(integral) >= 0);
                integrals << integral;
            }
            paintedPage(page, size.width(), size.height());

            const RyFunction5& f = page.functions().at(0);
            const Window shown { page.plane().xAxis->drawMin(), page.plane().xAxis->drawMax(),
                page.plane().yAxis->drawMin(), page.plane().yAxis->drawMax() };
            const QString where = QStringLiteral("%1, %2 x %3: ")
                                      .arg(ranges.isEmpty() ? QStringLiteral("the page's window") : ranges)
                                      .arg(size.width())
                                      .arg(size.height());
            const auto check = [&](const char* kind, const QString& differs) {
                if (!differs.isEmpty())
                    wrong << where + QStringLiteral("%1: %2").arg(kind, differs);
            };
            if (book.poles) {
                QVector<double> found;
                for (const RyPoint& p : pointsOfKinds(f, { POI_VERTICAL_ASYMPTOTE }))
                    found << p.x;
                check("poles", pointsDiffer(onAxis(found, shown), onAxis(*book.poles, shown), shown));
            }
            if (book.lines)
                check("far lines", linesDiffer(f, *book.lines, shown));
            if (book.holes)
                check(
                    "holes", pointsDiffer(pointsOfKinds(f, { POI_POINT_DISCONTINUITY }), *book.holes, shown));
            if (book.maxima)
                check("maxima", pointsDiffer(pointsOfKinds(f, { POI_LOCAL_MAXIMUM }), *book.maxima, shown));
            if (book.minima)
                check("minima", pointsDiffer(pointsOfKinds(f, { POI_LOCAL_MINIMUM }), *book.minima, shown));
            if (book.inflections)
                check("inflections",
                    pointsDiffer(pointsOfKinds(f,
                                     { POI_INFLECTION, POI_HORIZONTAL_INFLECTION, POI_VERTICAL_INFLECTION }),
                        *book.inflections, shown));
            if (book.roots) {
                QVector<RyPoint> found;
                for (const RyPoint& p : pointsOfKinds(f, { POI_X_INTERCEPT }))
                    found << RyPoint(p.x, 0);
                QVector<RyPoint> expected;
                for (const double x : *book.roots)
                    expected << RyPoint(x, 0);
                const Window axis { shown.xMin, shown.xMax, -1, 1 };
                check("roots", pointsDiffer(found, expected, axis));
            }
            if (book.yIntercepts)
                check("y intercepts",
                    pointsDiffer(pointsOfKinds(f, { POI_Y_INTERCEPT }), *book.yIntercepts, shown));
            if (book.crossings) {
                QVector<RyPoint> found;
                for (const RyPointOfInterest& meeting : page.intersections())
                    found << meeting.point;
                check("crossings", pointsDiffer(found, *book.crossings, shown));
            }
            if (book.corners) {
                // A thousandth of the window in from its edges.
                const Window inside { shown.xMin + 1e3 * shown.xTolerance(),
                    shown.xMax - 1e3 * shown.xTolerance(), shown.yMin + 1e3 * shown.yTolerance(),
                    shown.yMax - 1e3 * shown.yTolerance() };
                QVector<RyPoint> found;
                for (const RyPointOfInterest& meeting : page.intersections())
                    found << meeting.point;
                check("corners", pointsDiffer(found, *book.corners, inside));
            }
            // Nothing is listed off the window's span of the curve's
            // variable (x, or y for x = f(y)), of any entry: no curve there
            // is drawn and no tip reaches it.
            for (const RyFunction5& g : page.functions()) {
                // Polar curves keep some points as (angle, radius).
                const RyFunctionType kind = g.components.GetType();
                if (kind != FT_CARTESIAN && kind != FT_INVERSE)
                    continue;
                const auto along = [&](const RyPoint& p) {
                    return kind == FT_INVERSE ? shown.shows(RyPoint(shown.xMin, p.y)) : shown.showsX(p.x);
                };
                for (const RyPointOfInterest& poi : g.pointsOfInterest)
                    if (onCurve(poi.type) && !along(poi.point))
                        check("listed off the window",
                            QStringLiteral("kind %1 at %2").arg(poi.type).arg(pointsText({ poi.point })));
            }
            for (const RyPoint& v : book.values)
                check(qPrintable(QStringLiteral("f(%1)").arg(number(v.x))),
                    numberDiffers("", f.Gety(v.x), v.y));
            if (book.verticals) {
                QString other;
                const QVector<double> drawn = verticalLines(f, shown, other);
                check(
                    "lines drawn", pointsDiffer(onAxis(drawn, shown), onAxis(*book.verticals, shown), shown));
                if (!other.isEmpty())
                    check("drawn besides its lines", other);
                QVector<RyPoint> listed;
                for (const RyPoint& p : pointsOfKinds(f, { POI_X_INTERCEPT_OF_X_CURVE }))
                    listed << RyPoint(p.x, p.y);
                QVector<RyPoint> expected;
                for (const double x : *book.verticals)
                    expected << RyPoint(x, 0);
                const Window axis { shown.xMin, shown.xMax, -1, 1 };
                check("lines listed", pointsDiffer(listed, expected, axis));
            }
            for (const RyPoint& p : book.holding)
                if (shown.shows(p) && shadedAt(page, p))
                    check("set",
                        QStringLiteral("shaded at (%1, %2), where it holds").arg(number(p.x), number(p.y)));
            for (const RyPoint& p : book.failing)
                if (shown.shows(p) && !shadedAt(page, p))
                    check("set",
                        QStringLiteral("not shaded at (%1, %2), where it fails")
                            .arg(number(p.x), number(p.y)));
            for (int i = 0; i < integrals.size(); ++i) {
                const Integral& expected = book.integrals.at(i);
                const RyIntegralFunction& found = *integrals.at(i);
                const QString bounds
                    = QStringLiteral("integral from %1 to %2").arg(expected.from, expected.to);
                if (!std::isnan(expected.value))
                    check(qPrintable(bounds), numberDiffers("value", found.signedValue, expected.value));
                if (!std::isnan(expected.area))
                    check(qPrintable(bounds), numberDiffers("area", found.area, expected.area));
                if (!std::isnan(expected.volume))
                    check(qPrintable(bounds), numberDiffers("volume", found.volume, expected.volume));
                if (expected.noValue)
                    check(qPrintable(bounds), numberDiffers("value", found.signedValue, Undefined));
            }
        }
    }
    if (!book.fault.isEmpty())
        QEXPECT_FAIL("", qPrintable(book.fault), Continue);
    RY_VERIFY2(wrong.isEmpty(), wrong.join(QStringLiteral("\n")));
}

QTEST_MAIN(TestTextbookForms)
#include "tst_textbookforms.moc"
