// Curves drawn to the ends of their parameter's range and of their domain,
// typed as the books print them, on plots of two sizes and zoomed in on an
// end: a curve ends on its end exactly, neither short of it nor past it.

#include "RyTestSupport.h"
#include "core/RecordingPaintDevice.h"
#include "function/AlgebraProgram.h"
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

} // namespace

Q_DECLARE_METATYPE(Window)

class TestCurveEnds : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void curveEndsOnItsEnds_data();
    void curveEndsOnItsEnds();

private:
    std::unique_ptr<HandCompiledFunctions> m_make;
    std::unique_ptr<RyConstantSet> m_constants;
};

void TestCurveEnds::init()
{
    m_make.reset(new HandCompiledFunctions);
    m_constants.reset(new RyConstantSet);
}

void TestCurveEnds::curveEndsOnItsEnds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Window>("window");
    // The curve's ends in the plane, and the box its whole range spans.
    QTest::addColumn<QList<QPointF>>("ends");
    QTest::addColumn<QRectF>("extent");

    const double pi = M_PI;
    const Window standard { -10, 10, -10, 10 };
    const struct {
        const char* name;
        const char* typed;
        QList<QPointF> ends;
        // Left, least y, width, height; as wide as the plot's reach where
        // the curve runs on out of it.
        QRectF extent;
        Window zoomed; // about an end
    } cases[] = {
        // Parametric curves with a bounded t: (t + 1)², t + 1 for t ≤ 1
        // runs from t = −19 to (4, 2); t², 2 on −2 ≤ t ≤ 2 turns back at
        // (0, 2) and ends at (4, 2) twice.
        { "parabola, t ≤ 1", "x = t² + 2t + 1; y = t + 1; t ≤ 1", { QPointF(324, -18), QPointF(4, 2) },
            QRectF(0, -18, 324, 20), { 3, 5, 1, 3 } },
        { "segment, −2 ≤ t ≤ 2", "x = t²; y = 2; −2 ≤ t ≤ 2", { QPointF(4, 2) }, QRectF(0, 2, 4, 0),
            { 3.5, 4.5, 1.5, 2.5 } },
        { "half circle, 0 ≤ t ≤ π", "x = 3cos t; y = 3sin t; 0 ≤ t ≤ π", { QPointF(3, 0), QPointF(-3, 0) },
            QRectF(-3, 0, 6, 3), { -3.5, -2.5, -0.5, 0.5 } },
        // A polar spiral over a θ range: (θ cos θ, θ sin θ) ends at (−π, 0).
        { "spiral, 0 ≤ θ ≤ π", "r = θ; 0 ≤ θ ≤ π", { QPointF(0, 0), QPointF(-pi, 0) },
            QRectF(-pi, 0, pi + 0.57, 2), { -3.5, -2.5, -0.5, 0.5 } },
        // Roots whose domain ends where nobody typed it: the even root of
        // −x at 0, the half circle at ±2.
        { "eighth root of −x", "F(x) = ⁸√(−x) − 2", { QPointF(0, -2) }, QRectF(-1e6, -2, 1e6, 1e6),
            { -0.5, 0.5, -2.5, -1.5 } },
        { "fourth root of x", "y = ∜x", { QPointF(0, 0) }, QRectF(0, 0, 1e6, 1e6), { -0.5, 0.5, -0.5, 0.5 } },
        { "half circle √(4 − x²)", "y = √(4 − x²)", { QPointF(-2, 0), QPointF(2, 0) }, QRectF(-2, 0, 4, 2),
            { 1.5, 2.5, -0.5, 0.5 } },
        { "x = √(y + 1)", "x = √(y + 1)", { QPointF(0, -1) }, QRectF(0, -1, 1e6, 1e6),
            { -0.5, 0.5, -1.5, -0.5 } },
        // The same in t and θ: the curve ends where its coordinate has no
        // value beyond.
        { "parametric eighth root", "x = t; y = ⁸√(−t) − 2; −1 ≤ t ≤ 1", { QPointF(-1, -1), QPointF(0, -2) },
            QRectF(-1, -2, 1, 1), { -0.5, 0.5, -2.5, -1.5 } },
        { "polar eighth root", "r = ⁸√(θ − 1)", { QPointF(0, 0) }, QRectF(-1.24, -1.24, 2.48, 2.48),
            { -0.5, 0.5, -0.5, 0.5 } },
        // Domains typed after the entry.
        { "x(4 − x); 0 ≤ x ≤ 4", "y = x(4 − x); 0 ≤ x ≤ 4", { QPointF(0, 0), QPointF(4, 0) },
            QRectF(0, 0, 4, 4), { 3.5, 4.5, -0.5, 0.5 } },
        { "x = y²; −1 ≤ y ≤ 2", "x = y²; −1 ≤ y ≤ 2", { QPointF(1, -1), QPointF(4, 2) }, QRectF(0, -1, 4, 3),
            { 3.5, 4.5, 1.5, 2.5 } },
    };
    for (const auto& c : cases) {
        for (const QSize size : { QSize(1600, 1000), QSize(480, 360) })
            QTest::addRow("%s at %dx%d", c.name, size.width(), size.height())
                << QString::fromUtf8(c.typed) << size << standard << c.ends << c.extent;
        QTest::addRow("%s, zoomed in", c.name)
            << QString::fromUtf8(c.typed) << QSize(1000, 760) << c.zoomed << c.ends << c.extent;
    }
}

// Each end in the window is a vertex of a drawn run, within a hundredth of a
// pixel, and no vertex lies beyond the box the curve spans over its range.
void TestCurveEnds::curveEndsOnItsEnds()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QFETCH(Window, window);
    QFETCH(QList<QPointF>, ends);
    QFETCH(QRectF, extent);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    RyPlane5& plane = m_make->plane;
    {
        QPainter painter(&image);
        plane.options.Initialise(PT_PLANE, QStringLiteral("Plane"));
        plane.options.AngleSystem = AS_RADIANS;
        plane.options.SetPlane(window.xMin, window.xMax, window.yMin, window.yMax);
        plane.SetRect(image.rect(), &painter, m_make->rects);
    }
    RyFunction5 f(&plane);
    f.options.Entered = typed;
    f.options.constantSet = m_constants.get();
    f.options.Pen = RyPen(QColor(Qt::red));
    f.options.Pen.setWidthF(2);
    f.RegenerateExecs(false);
    QVERIFY(f.isValid);
    f.RegenerateAllBUTExec(false, false);

    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        QVector<RyDomainOverlay> marks;
        f.DrawCurve(&painter, marks, 255, 2, 1, false);
    }
    const QVector<QPolygonF> runs = device.polylines();
    QVERIFY(!runs.isEmpty());

    // The picture, for a person to look at.
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        plane.DrawBackgroundAndGrid(&painter);
        plane.DrawB(&painter, false, false);
        QVector<RyDomainOverlay> marks;
        f.DrawCurve(&painter, marks, 255, 2, 1, false);
    }
    QString name = QStringLiteral("curveends-%1.png").arg(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
    QVERIFY(image.save(ryTestOutputPath(name)));

    const QRectF shown(QPointF(window.xMin, window.yMin), QPointF(window.xMax, window.yMax));
    for (const QPointF& end : qAsConst(ends)) {
        if (!shown.contains(end))
            continue;
        const QPointF at = plane.S(RyPoint(end.x(), end.y())).toQPointF();
        double nearest = 1e9;
        for (const QPolygonF& run : runs)
            for (const QPointF& p : run)
                nearest = std::min(nearest, QLineF(p, at).length());
        QVERIFY2(nearest < 0.01,
            qPrintable(QStringLiteral("the end (%1, %2) is %3 pixels from the nearest drawn point")
                           .arg(end.x())
                           .arg(end.y())
                           .arg(nearest)));
    }
    // A hundredth of a pixel beyond the box is beyond the curve.
    const QPointF corner = plane.S(RyPoint(extent.left(), extent.top())).toQPointF();
    const QPointF opposite = plane.S(RyPoint(extent.right(), extent.bottom())).toQPointF();
    const QRectF box = QRectF(corner, opposite).normalized().adjusted(-0.01, -0.01, 0.01, 0.01);
    for (const QPolygonF& run : runs)
        for (const QPointF& p : run)
            QVERIFY2(box.contains(p),
                qPrintable(QStringLiteral("a drawn point at (%1, %2) lies beyond the curve")
                               .arg(plane.L(p).x)
                               .arg(plane.L(p).y)));
}

QTEST_MAIN(TestCurveEnds)
#include "tst_curveends.moc"
