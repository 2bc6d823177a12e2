// Curves at their poles and corners, typed as a teacher types them and
// drawn on plots of two sizes at several zooms: no stroke across a pole,
// an asymptote at every pole, branches drawn up to the border of the plot,
// and a curve drawn up to a corner or cusp.

#include "RyTestSupport.h"
#include "core/RecordingPaintDevice.h"
#include "function/HandCompiledFunctions.h"

#include "core/RyConstantSet.h"
#include "plot/RyDomainOverlay.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>

namespace
{

struct Window {
    double xMin, xMax, yMin, yMax;
};

// The points of each polyline a drawing painted, in screen pixels.
QVector<QVector<QPointF>> polylines(const QList<RecordedShape>& shapes)
{
    QVector<QVector<QPointF>> found;
    for (const RecordedShape& s : shapes)
        if (s.text.startsWith(QLatin1String("polyline ")))
            found << s.points;
    return found;
}

// The corners of each triangle painted (arrowheads).
QVector<QPointF> triangleCorners(const QList<RecordedShape>& shapes)
{
    QVector<QPointF> corners;
    for (const RecordedShape& s : shapes)
        if (s.text.startsWith(QLatin1String("polygon ")) && s.points.size() == 3)
            corners << s.points;
    return corners;
}

// The vertical lines painted: their screen x.
QVector<double> verticalLines(const QList<RecordedShape>& shapes)
{
    QVector<double> xs;
    for (const RecordedShape& s : shapes) {
        if (!s.text.startsWith(QLatin1String("line")))
            continue;
        const QStringList words = s.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 3)
            continue;
        const QStringList from = words.at(1).split(QLatin1Char(','));
        const QStringList to = words.at(2).split(QLatin1Char(','));
        if (std::abs(from.at(0).toDouble() - to.at(0).toDouble()) < 1e-6)
            xs << from.at(0).toDouble();
    }
    return xs;
}

// Where a trigonometric function of a x + b has its poles within [low, high]:
// a x + b = offset + kπ.
QList<double> polesOf(double a, double b, double offset, double low, double high)
{
    QList<double> poles;
    for (int k = -200; k <= 200; ++k) {
        const double x = (offset + k * M_PI - b) / a;
        if (x >= low && x <= high)
            poles << x;
    }
    std::sort(poles.begin(), poles.end());
    return poles;
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestCurvePoles : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void poles_data();
    void poles();
    void cornersAreDrawnTo_data();
    void cornersAreDrawnTo();
    void oneRuleForPoles_data();
    void oneRuleForPoles();
    void polarBranchesApartAtPoles_data();
    void polarBranchesApartAtPoles();

private:
    // Lays the plane out on a page of `size` with the window, and compiles
    // and samples the typed entry on it.
    std::unique_ptr<RyFunction5> _sampled(const QString& typed, QSize size, const Window& window);
    // Draws the plane and the curve on the page for a person to look at,
    // saved under the name of the test row.
    bool _savePicture(RyFunction5& f);

    std::unique_ptr<HandCompiledFunctions> m_make;
    std::unique_ptr<RyConstantSet> m_constants;
    QImage m_image;
};

void TestCurvePoles::init()
{
    m_make.reset(new HandCompiledFunctions);
    m_constants.reset(new RyConstantSet);
}

std::unique_ptr<RyFunction5> TestCurvePoles::_sampled(const QString& typed, QSize size, const Window& window)
{
    m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::white);
    {
        QPainter painter(&m_image);
        m_make->plane.options.Initialise(PT_PLANE, QStringLiteral("Plane"));
        m_make->plane.options.AngleSystem = AS_RADIANS;
        m_make->plane.options.SetPlane(window.xMin, window.xMax, window.yMin, window.yMax);
        m_make->plane.SetRect(m_image.rect(), &painter, m_make->rects);
    }
    std::unique_ptr<RyFunction5> f(new RyFunction5(&m_make->plane));
    f->options.Entered = typed;
    f->options.constantSet = m_constants.get();
    f->options.Pen = RyPen(QColor(Qt::red));
    f->options.Pen.setWidthF(2);
    f->RegenerateExecs(false);
    if (f->isValid)
        f->RegenerateAllBUTExec(false, false);
    return f;
}

bool TestCurvePoles::_savePicture(RyFunction5& f)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_make->plane.DrawBackgroundAndGrid(&painter);
    m_make->plane.DrawB(&painter, false, false);
    QVector<RyDomainOverlay> marks;
    f.DrawCurve(&painter, marks, 255, 2, 1, false);
    painter.end();
    QString name
        = QStringLiteral("curvepoles-%1-%2.png").arg(QTest::currentTestFunction(), QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
    return m_image.save(ryTestOutputPath(name));
}

void TestCurvePoles::poles_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Window>("window");
    QTest::addColumn<QList<double>>("poles");
    QTest::addColumn<double>("period"); // of the poles; 0 for none

    const double pi = M_PI;
    // a x + b inside the function; tan and sec have their poles where it is
    // π/2 + kπ, cot and cosec where it is kπ.
    const struct {
        const char* typed;
        double a, b, offset;
    } trigonometric[] = {
        { "y = (1/3)tan(−2x − π) + 1", -2, -pi, pi / 2 },
        { "y = (1/3)cot(2x + 3π/2) + 1", 2, 3 * pi / 2, 0 },
        { "y = tan(x/3 + π/6) − 2", 1.0 / 3, pi / 6, pi / 2 },
        { "y = −cot(4x − π/3)", 4, -pi / 3, 0 },
        { "y = sec(3x − π/4)", 3, -pi / 4, pi / 2 },
        { "y = 2 cosec(−x/2 + π/3)", -0.5, pi / 3, 0 },
        { "y = −sec(x/2 + π)", 0.5, pi, pi / 2 },
    };
    const Window windows[]
        = { { -10, 10, -10, 10 }, { -2, 2, -3, 3 }, { -25, 25, -40, 40 }, { -1, 3, -5, 8 } };
    const QSize sizes[] = { QSize(480, 360), QSize(1000, 760) };
    for (const QSize size : sizes) {
        for (const Window& w : windows) {
            for (const auto& t : trigonometric)
                QTest::addRow("%s, x %g..%g, y %g..%g at %dx%d", t.typed, w.xMin, w.xMax, w.yMin, w.yMax,
                    size.width(), size.height())
                    << QString::fromUtf8(t.typed) << size << w << polesOf(t.a, t.b, t.offset, -1000, 1000)
                    << pi / std::abs(t.a);
        }
        const Window standard = windows[0];
        QTest::addRow("g(x) = 1/(x² + x − 12) at %dx%d", size.width(), size.height())
            << QStringLiteral("g(x) = 1/(x² + x − 12)") << size << standard << QList<double> { -4, 3 } << 0.0;
        QTest::addRow("x tan x on (−π/2, π/2) at %dx%d", size.width(), size.height())
            << QStringLiteral("y = x tan x; (−π/2, π/2)") << size << Window { -3, 3, -4, 12 }
            << QList<double> { -pi / 2, pi / 2 } << 0.0;
    }
}

// On the drawn polylines: no segment has its ends on either side of a pole;
// every pole on the plot has its vertical asymptote, as a point of interest
// on the pole and as a line at its screen x; and the branches on either side
// of it are drawn up to the border of the plot, with an arrowhead where
// they run off its top or bottom.
void TestCurvePoles::poles()
{
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QFETCH(Window, window);
    QFETCH(QList<double>, poles);
    QFETCH(double, period);
    std::unique_ptr<RyFunction5> f = _sampled(typed, size, window);
    QVERIFY(f->isValid);
    RyPlane5& plane = m_make->plane;

    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        QVector<RyDomainOverlay> marks;
        f->DrawCurve(&painter, marks, 255, 2, 1, false);
    }
    QVERIFY(_savePicture(*f));
    const QVector<QVector<QPointF>> runs = polylines(device.shapes());
    const QVector<double> lines = verticalLines(device.shapes());
    const QVector<QPointF> arrowCorners = triangleCorners(device.shapes());
    QVERIFY(!runs.isEmpty());

    // The poles on the plot, a few pixels in from its sides.
    const double left = plane.ScreenLeft() + 3;
    const double right = plane.ScreenRight() - 3;
    // The border of the drawn window, where a curve leaves it.
    const double top = plane.S(RyPoint(0, plane.yAxis->drawMax())).y;
    const double bottom = plane.S(RyPoint(0, plane.yAxis->drawMin())).y;
    for (const double pole : poles) {
        const double x = plane.S(RyPoint(pole, 0)).x;
        if (!(x > left && x < right))
            continue;
        const QString where = QStringLiteral(" at the pole %1").arg(pole, 0, 'g', 10);
        for (const QVector<QPointF>& run : runs)
            for (int i = 1; i < run.size(); ++i)
                RY_VERIFY2((run.at(i - 1).x() - x) * (run.at(i).x() - x) > 0, "a stroke" + where);

        bool asymptote = false;
        for (const RyPointOfInterest& poi : qAsConst(f->pointsOfInterest))
            asymptote
                = asymptote || (poi.type == POI_VERTICAL_ASYMPTOTE && std::abs(poi.point.x - pole) < 1e-6);
        RY_VERIFY2(asymptote, "no asymptote" + where);
        RY_VERIFY2(
            std::any_of(lines.cbegin(), lines.cend(), [x](double at) { return std::abs(at - x) < 0.5; }),
            "no asymptote line" + where);

        // The drawn points nearest to the pole on either side, within half
        // a period of it (or anywhere for a single pole), lie on the border
        // of the plot.
        const double reach = period > 0 ? plane.S(RyPoint(pole + period / 2, 0)).x - x : 1e9;
        for (const int side : { -1, 1 }) {
            const QPointF* nearest = nullptr;
            for (const QVector<QPointF>& run : runs)
                for (const QPointF& p : run) {
                    const double d = (p.x() - x) * side;
                    if (d > 0 && d < std::abs(reach) && (!nearest || d < (nearest->x() - x) * side))
                        nearest = &p;
                }
            if (!nearest)
                continue; // no branch on that side within the plot
            // Or its side, where the branch leaves the plot there.
            const double edgeLeft = plane.S(RyPoint(plane.xMin(), 0)).x;
            const double edgeRight = plane.S(RyPoint(plane.xAxis->drawMax(), 0)).x;
            RY_VERIFY2(std::abs(nearest->y() - top) <= 1 || std::abs(nearest->y() - bottom) <= 1
                    || std::abs(nearest->x() - edgeLeft) <= 1 || std::abs(nearest->x() - edgeRight) <= 1,
                QStringLiteral("a branch ends at (%1, %2)%3, short of the border %4 %5")
                    .arg(nearest->x())
                    .arg(nearest->y())
                    .arg(where)
                    .arg(top)
                    .arg(bottom));
            // A branch that runs off the top or bottom has an arrowhead there.
            if (std::abs(nearest->y() - top) <= 1 || std::abs(nearest->y() - bottom) <= 1)
                RY_VERIFY2(std::any_of(arrowCorners.cbegin(), arrowCorners.cend(),
                               [nearest](const QPointF& c) { return QLineF(c, *nearest).length() < 1.5; }),
                    QStringLiteral("no arrowhead at (%1, %2)%3")
                        .arg(nearest->x())
                        .arg(nearest->y())
                        .arg(where));
        }
    }
}

void TestCurvePoles::cornersAreDrawnTo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) }) {
        QTest::addRow("cusp of (x − 3)^(2/3) + 2 at %dx%d", size.width(), size.height())
            << QStringLiteral("f(x) = (x − 3)^(2/3) + 2") << size << 3.0 << 2.0;
        QTest::addRow("cusp of x^(5/3) − 5x^(2/3) at %dx%d", size.width(), size.height())
            << QStringLiteral("y = x^(5/3) − 5x^(2/3)") << size << 0.0 << 0.0;
        QTest::addRow("corner of 2|x + 1/3| − 1 at %dx%d", size.width(), size.height())
            << QStringLiteral("y = 2abs(x + 1/3) − 1") << size << -1.0 / 3 << -1.0;
    }
}

// A curve is drawn up to the point where it has a value and its slope has
// none: a vertex of its drawn run stands on that point.
void TestCurvePoles::cornersAreDrawnTo()
{
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QFETCH(double, x);
    QFETCH(double, y);
    std::unique_ptr<RyFunction5> f = _sampled(typed, size, Window { -10, 10, -10, 10 });
    QVERIFY(f->isValid);
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        QVector<RyDomainOverlay> marks;
        f->DrawCurve(&painter, marks, 255, 2, 1, false);
    }
    const QPointF corner = m_make->plane.S(RyPoint(x, y)).toQPointF();
    double nearest = 1e9;
    for (const QVector<QPointF>& run : polylines(device.shapes()))
        for (const QPointF& p : run)
            nearest = std::min(nearest, QLineF(p, corner).length());
    QVERIFY2(
        nearest < 0.01, qPrintable(QStringLiteral("the nearest drawn point is %1 pixels away").arg(nearest)));

    // And the sample is the point itself, within rounding.
    bool sampled = false;
    for (const RyDisplayEntry& e : qAsConst(f->pointLists.at(0).entries))
        sampled = sampled || (e.inside && std::abs(e.point.x - x) < 1e-7 && std::abs(e.point.y - y) < 1e-4);
    QVERIFY(sampled);
}

void TestCurvePoles::oneRuleForPoles_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Window>("window");
    QTest::addColumn<QList<double>>("poles");
    QTest::addColumn<QList<double>>("hole"); // x, y; empty for none

    const double pi = M_PI;
    const Window standard { -10, 10, -10, 10 };
    // ln's branches reach -3 within 0.05 of the pole, -10 only within 5e-5
    // of it, between two samples that then hide it.
    const Window low { -5, 5, -3, 3 };
    const struct {
        const char* name;
        const char* typed;
        Window window;
        QList<double> poles;
        QList<double> hole;
    } cases[] = {
        { "tan", "y = tan(2x + 1)", standard, polesOf(2, 1, pi / 2, -10, 10), {} },
        { "cot", "y = cot(−3x + π/4)", standard, polesOf(-3, pi / 4, 0, -10, 10), {} },
        { "sec", "y = sec(x/2)", standard, polesOf(0.5, 0, pi / 2, -10, 10), {} },
        { "cosec", "y = cosec(3x − 1)", standard, polesOf(3, -1, 0, -10, 10), {} },
        { "1/(x − 3)", "y = 1/(x − 3)", standard, { 3 }, {} },
        { "x + 1/x", "y = x + 1/x", standard, { 0 }, {} },
        // Poles without a change of sign, at 0 as anywhere else.
        { "1/x²", "y = 1/x²", standard, { 0 }, {} },
        { "1/(x − 2)²", "y = 1/(x − 2)²", standard, { 2 }, {} },
        { "ln|x|", "y = ln|x|", low, { 0 }, {} },
        { "ln|x − 1|", "y = ln|x − 1|", low, { 1 }, {} },
        // A logarithm's pole lies between two samples of about equal value,
        // inside a tall window: its argument reaches 0 there.
        { "ln|x|, tall", "y = ln|x|", standard, { 0 }, {} },
        { "ln of x²", "y = ln(x^2)", standard, { 0 }, {} },
        { "log|x − 1|, x −7.3..12.1", "y = log|x − 1|", { -7.3, 12.1, -10, 10 }, { 1 }, {} },
        { "ln|x + 0.37|, x −3..3", "y = ln|x + 0.37|", { -3, 3, -10, 10 }, { -0.37 }, {} },
        { "2 ln|3x − 1| + 1", "y = 2 ln|3x − 1| + 1", standard, { 1.0 / 3 }, {} },
        { "log₂(x² − 4x + 4)", "y = log_2(x^2 − 4x + 4)", standard, { 2 }, {} },
        { "ln of x, tall", "y = ln x", standard, { 0 }, {} },
        { "x ln|x|", "y = x ln|x|", standard, {}, {} },
        { "ln of x² + 1", "y = ln(x^2 + 1)", standard, {}, {} },
        // Steep or tall, but finite: no pole.
        { "atan(1000x)", "y = atan(1000x)", standard, {}, {} },
        { "x/(x² + 0.000001)", "y = x/(x² + 0.000001)", standard, {}, {} },
        { "1/((x − 1)² + 0.001)", "y = 1/((x − 1)² + 0.001)", standard, {}, {} },
        { "1/(x² + 0.001)", "y = 1/(x² + 0.001)", standard, {}, {} },
        // Roots of the denominator that are no poles: holes where the curve
        // meets itself, however large its value, and nothing where it jumps
        // or has no value on either side.
        { "sin(x)/x", "y = sin(x)/x", standard, {}, { 0, 1 } },
        { "(2000x² − 2000)/(x − 1)", "y = (2000x² − 2000)/(x − 1)", standard, {}, { 1, 4000 } },
        { "(x − 3)²/(x − 3)", "y = (x − 3)²/(x − 3)", standard, {}, { 3, 0 } },
        { "|x|/x", "y = |x|/x", standard, {}, {} },
        { "x√(x − 1)/x", "y = x√(x − 1)/x", standard, {}, {} },
        // Poles the pole test's bracket used to miss: on the side of the
        // smaller end, two in one bracket, and one between two drawn samples
        // of about equal value; with a zoom.
        { "ln|x² − 0.25|", "y = ln|x² − 0.25|", standard, { -0.5, 0.5 }, {} },
        { "ln|x² − 0.25|, zoomed", "y = ln|x² − 0.25|", { -1, 1, -10, 3 }, { -0.5, 0.5 }, {} },
        { "ln|x² − 0.0001|", "y = ln|x² − 0.0001|", standard, { -0.01, 0.01 }, {} },
        { "ln|x² − 0.0001|, zoomed", "y = ln|x² − 0.0001|", { -0.05, 0.05, -12, -5 }, { -0.01, 0.01 }, {} },
        { "1/√|x| + 1/√|x − 1| + 1/√|x − 2|", "y = 1/√|x| + 1/√|x − 1| + 1/√|x − 2|", standard, { 0, 1, 2 },
            {} },
        { "1/√|x| + 1/√|x − 1| + 1/√|x − 2|, zoomed", "y = 1/√|x| + 1/√|x − 1| + 1/√|x − 2|",
            { -0.5, 2.5, 0, 12 }, { 0, 1, 2 }, {} },
        // Poles closer together than a tenth of the plot's unit.
        { "tan(40x)", "y = tan(40x)", standard, polesOf(40, 0, pi / 2, -10, 10), {} },
    };
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) })
        for (const auto& c : cases)
            QTest::addRow("%s at %dx%d", c.name, size.width(), size.height())
                << QString::fromUtf8(c.typed) << size << c.window << c.poles << c.hole;
}

// Drawing, asymptotes and holes decide a pole alike: an asymptote stands at
// every pole on the plot and nowhere else, no stroke crosses a pole, and a
// root of the denominator that is no pole is a hole or nothing.
void TestCurvePoles::oneRuleForPoles()
{
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QFETCH(Window, window);
    QFETCH(QList<double>, poles);
    QFETCH(QList<double>, hole);
    std::unique_ptr<RyFunction5> f = _sampled(typed, size, window);
    QVERIFY(f->isValid);
    RyPlane5& plane = m_make->plane;
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        QVector<RyDomainOverlay> marks;
        f->DrawCurve(&painter, marks, 255, 2, 1, false);
    }
    QVERIFY(_savePicture(*f));
    const QVector<QVector<QPointF>> runs = polylines(device.shapes());
    QVERIFY(!runs.isEmpty());

    const auto onPlot = [&](double x) { return x > window.xMin && x < window.xMax; };
    const auto nearPole = [&](double x) {
        return std::any_of(
            poles.cbegin(), poles.cend(), [x](double pole) { return std::abs(x - pole) < 1e-5; });
    };
    QList<double> asymptotes;
    QList<RyPoint> holes;
    for (const RyPointOfInterest& poi : qAsConst(f->pointsOfInterest)) {
        if (poi.type == POI_VERTICAL_ASYMPTOTE && onPlot(poi.point.x))
            asymptotes << poi.point.x;
        if (poi.type == POI_POINT_DISCONTINUITY)
            holes << poi.point;
    }
    for (const double x : qAsConst(asymptotes))
        RY_VERIFY2(nearPole(x), QStringLiteral("an asymptote at %1, where there is no pole").arg(x));
    for (const double pole : poles) {
        if (!onPlot(pole))
            continue;
        RY_VERIFY2(std::any_of(asymptotes.cbegin(), asymptotes.cend(),
                       [pole](double x) { return std::abs(x - pole) < 1e-5; }),
            QStringLiteral("no asymptote at the pole %1").arg(pole));
        const double x = plane.S(RyPoint(pole, 0)).x;
        for (const QVector<QPointF>& run : runs)
            for (int i = 1; i < run.size(); ++i)
                RY_VERIFY2((run.at(i - 1).x() - x) * (run.at(i).x() - x) > 0,
                    QStringLiteral("a stroke across the pole %1").arg(pole));
    }
    if (hole.isEmpty()) {
        QCOMPARE(holes.size(), 0);
    } else {
        QCOMPARE(holes.size(), 1);
        QVERIFY2(std::abs(holes.at(0).x - hole.at(0)) < 1e-6 && std::abs(holes.at(0).y - hole.at(1)) < 1e-3,
            qPrintable(QStringLiteral("a hole at (%1, %2)").arg(holes.at(0).x).arg(holes.at(0).y)));
    }
}

void TestCurvePoles::polarBranchesApartAtPoles_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("480x360") << QSize(480, 360);
    QTest::newRow("1000x760") << QSize(1000, 760);
}

// r = 1/(1 − 2cos θ), or r − 2x = 1, is the hyperbola √(x² + y²) = |1 + 2x|,
// whose branches run off where cos θ = 1/2: every drawn stroke lies on it,
// none joins the branches across a pole.
void TestCurvePoles::polarBranchesApartAtPoles()
{
    QFETCH(QSize, size);
    std::unique_ptr<RyFunction5> f
        = _sampled(QStringLiteral("r = 1/(1 − 2cos θ)"), size, Window { -10, 10, -10, 10 });
    QVERIFY(f->isValid);
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        QVector<RyDomainOverlay> marks;
        f->DrawCurve(&painter, marks, 255, 2, 1, false);
    }
    QVERIFY(_savePicture(*f));
    const QVector<QVector<QPointF>> runs = polylines(device.shapes());
    QVERIFY(!runs.isEmpty());
    for (const QVector<QPointF>& run : runs)
        for (int i = 1; i < run.size(); ++i) {
            const RyPoint p = m_make->plane.L((run.at(i - 1) + run.at(i)) / 2);
            const double off = std::abs(std::hypot(p.x, p.y) - std::abs(1 + 2 * p.x));
            RY_VERIFY2(off < 0.05, QStringLiteral("a stroke through (%1, %2)").arg(p.x).arg(p.y));
        }
}

QTEST_MAIN(TestCurvePoles)
#include "tst_curvepoles.moc"
