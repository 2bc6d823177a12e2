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
// (NaN where the book names none).
struct Integral {
    QString from;
    QString to;
    bool between = false;
    int rotation = 0;
    bool alongY = false;
    double value = Undefined;
    double area = Undefined;
    double volume = Undefined;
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
    bool same = found.size() == shown.size();
    for (int i = 0; same && i < found.size(); ++i)
        same = std::abs(found.at(i).x - shown.at(i).x) <= window.xTolerance()
            && std::abs(found.at(i).y - shown.at(i).y) <= window.yTolerance();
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
        const bool wide = window[1] == '1';
        reciprocalPower("x·3^(1/x)", "y = x·3^(1/x)", window, std::log(3.0), true);
        reciprocalPower("x·√2^(1/x)", "y = x·√2^(1/x)", window, std::log(2.0) / 2, true,
            wide ? "on a window 200 wide the pole at 0 is lost, and the step from the last sample with a "
                   "value "
                   "to 0 lists an x intercept at -0.00047, where the values underflow"
                 : nullptr);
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
            for (const RyPoint& v : book.values)
                check(qPrintable(QStringLiteral("f(%1)").arg(number(v.x))),
                    numberDiffers("", f.Gety(v.x), v.y));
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
            }
        }
    }
    if (!book.fault.isEmpty())
        QEXPECT_FAIL("", qPrintable(book.fault), Continue);
    RY_VERIFY2(wrong.isEmpty(), wrong.join(QStringLiteral("\n")));
}

QTEST_MAIN(TestTextbookForms)
#include "tst_textbookforms.moc"
