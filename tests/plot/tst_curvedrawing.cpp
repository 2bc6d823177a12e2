// Curve drawing on a laid-out plane: runs and their pens, jump and domain
// marks, out-of-range and break arrows, derivative curves, asymptotes,
// families over a constant, and pictures of typical curves.

#include "RyTestSupport.h"
#include "core/RecordingPaintDevice.h"
#include "function/AlgebraProgram.h"
#include "function/HandCompiledFunctions.h"

#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "plot/RyDomainOverlay.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

namespace
{

constexpr int PageWidth = 600;
constexpr int PageHeight = 600;

// The polylines, triangles (arrowheads) and lines one call painted.
struct Painted {
    QList<RecordedShape> polylines;
    QList<RecordedShape> triangles;
    QList<RecordedShape> lines;
    QList<RecordedShape> ellipses;
};

Painted sort(const QList<RecordedShape>& shapes)
{
    Painted p;
    for (const RecordedShape& s : shapes) {
        if (s.text.startsWith(QLatin1String("polyline")))
            p.polylines << s;
        else if (s.text.startsWith(QLatin1String("polygon ")) && s.points.size() == 3)
            p.triangles << s;
        else if (s.text.startsWith(QLatin1String("line")))
            p.lines << s;
        else if (s.text.startsWith(QLatin1String("ellipse")))
            p.ellipses << s;
    }
    return p;
}

// The points of a recorded polyline or polygon, or the ends of a line.
QVector<QPointF> pointsOf(const RecordedShape& polyline)
{
    if (!polyline.points.isEmpty())
        return polyline.points;
    QVector<QPointF> points;
    const QStringList words = polyline.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 1; i < words.size(); ++i) {
        const QStringList xy = words.at(i).split(QLatin1Char(','));
        points << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
    return points;
}

QList<RyDomainOverlay> ofKind(const QVector<RyDomainOverlay>& marks, int kind)
{
    QList<RyDomainOverlay> found;
    for (const RyDomainOverlay& m : marks)
        if (m.kind == kind)
            found << m;
    return found;
}

bool near(QPointF a, QPointF b, double tolerance = 0.5)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Whether a pixel has the curve colour (red, as drawn antialiased or not).
bool isCurvePixel(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

} // namespace

class TestCurveDrawing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void relationPens_data();
    void relationPens();
    void domainEnds_data();
    void domainEnds();
    void openEndAtAJump();
    void stepFunctionJumps_data();
    void stepFunctionJumps();
    void guessBreakLowOpen_data();
    void guessBreakLowOpen();
    void jumpBeforeAnyStoredPoint();
    void longRunsAreDrawnWhole();

    void breakArrows_data();
    void breakArrows();
    void breakArrowsWhereverTheWindowLies_data();
    void breakArrowsWhereverTheWindowLies();
    void snowPass();
    void derivativeAlone();
    void asymptotes_data();
    void asymptotes();
    void holeIsAnOpenCircle();
    void variableDot();

    void familyOfCurves();
    void familyFadeOutOfRange_data();
    void familyFadeOutOfRange();
    void familyWithoutAStep();
    void familyWithoutAConstant();
    void familyLeavesThePresentCurvesPoints();

    void noStrokeAcrossPoles_data();
    void noStrokeAcrossPoles();
    void steepLinesCrossThePlot_data();
    void steepLinesCrossThePlot();
    void jumpsAcrossThePlotStayOpen_data();
    void jumpsAcrossThePlotStayOpen();
    void parametricStepsStayOpen_data();
    void parametricStepsStayOpen();
    void jumpMarksOnlyWhereTheCurveJumps_data();
    void jumpMarksOnlyWhereTheCurveJumps();
    void parametricCurvesBreakAtPoles_data();
    void parametricCurvesBreakAtPoles();
    void pictureOfTypicalCurves();
    void pictureThroughTheCompile();

private:
    RyFunction5 _laidOut(const QString& function, const QString& denominator = QString());
    // The plane from -6 to 6 by -4 to 4 laid out on the whole of a white
    // picture of that size, which m_image becomes.
    void _layOutSmallPlot(QSize size);
    // Regenerates and draws f on a recording device; the marks collected.
    Painted _draw(RyFunction5& f, bool snow = false);
    // The function over a family of a from -steps to steps by 1 (saved
    // value 0), regenerated.
    RyFunction5 _familyOfA(const QString& function, int steps);
    // What one graded DrawFamily call with the fade paints.
    Painted _drawFamily(RyFunction5& f, double fade);

    std::unique_ptr<HandCompiledFunctions> m_make;
    std::unique_ptr<RyConstantSet> m_constants;
    QImage m_image { PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied };
    QVector<RyDomainOverlay> m_marks;
};

void TestCurveDrawing::init()
{
    m_make.reset(new HandCompiledFunctions);
    m_constants.reset(new RyConstantSet);
    m_marks.clear();
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    m_make->layOut(&painter, QRect(0, 0, PageWidth, PageHeight));
}

void TestCurveDrawing::cleanup()
{
    m_make.reset();
}

RyFunction5 TestCurveDrawing::_laidOut(const QString& function, const QString& denominator)
{
    RyFunction5 f = denominator.isEmpty() ? m_make->make(function) : m_make->make(function, denominator);
    f.options.constantSet = m_constants.get();
    return f;
}

void TestCurveDrawing::_layOutSmallPlot(QSize size)
{
    m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    m_make->plane.options.SetPlane(-6, 6, -4, 4);
    m_make->plane.SetRect(m_image.rect(), &painter, m_make->rects);
}

Painted TestCurveDrawing::_draw(RyFunction5& f, bool snow)
{
    f.RegenerateAllBUTExec(false, false);
    RecordingPaintDevice device;
    QPainter painter(&device);
    f.DrawCurve(&painter, m_marks, 255, f.options.Pen.widthF(), 1, snow);
    painter.end();
    return sort(device.shapes());
}

RyFunction5 TestCurveDrawing::_familyOfA(const QString& function, int steps)
{
    RyConstant* a = m_constants->constant(QStringLiteral("a"));
    a->setValue(0);
    a->setDelta(1);
    m_constants->setSteps(steps);
    m_constants->setFamily(0);
    RyFunction5 f = _laidOut(function);
    f.domain.lowEnd = f.domain.highEnd = 0;
    f.RegenerateAllBUTExec(false, false);
    return f;
}

Painted TestCurveDrawing::_drawFamily(RyFunction5& f, double fade)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    f.DrawFamily(&painter, m_marks, 0, fade, true, 1, false);
    painter.end();
    return sort(device.shapes());
}

void TestCurveDrawing::relationPens_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("style");
    QTest::newRow("y > x^2") << int(OP_GREATER) << int(Qt::DashLine);
    QTest::newRow("y < x^2") << int(OP_LESS) << int(Qt::DashLine);
    QTest::newRow("y >= x^2") << int(OP_GREATEREQUAL) << int(Qt::DotLine);
    QTest::newRow("y = x^2") << int(OP_EQUAL) << int(Qt::DotLine);
}

void TestCurveDrawing::relationPens()
{
    QFETCH(int, relation);
    RyFunction5 f = _laidOut(QStringLiteral("X^2"));
    f.relation = RyOpCode(relation);
    f.options.Pen.setStyle(Qt::DotLine); // the pen's own style
    const Painted painted = _draw(f);
    QCOMPARE(painted.polylines.size(), 1);
    QTEST(int(painted.polylines.at(0).pen.style()), "style");
    QCOMPARE(painted.polylines.at(0).pen.color(), f.options.Pen.color());
}

void TestCurveDrawing::domainEnds_data()
{
    QTest::addColumn<int>("lowEnd");
    QTest::addColumn<int>("highEnd");
    QTest::addColumn<bool>("showLow");
    QTest::addColumn<bool>("showHigh");
    QTest::addColumn<QList<int>>("kinds"); // the marks in order: low end, high end
    QTest::newRow("[ ... )") << 6 << 7 << true << true
                             << QList<int> { RyDomainOverlay::ClosedEnd, RyDomainOverlay::OpenEnd };
    QTest::newRow("( ... ]") << 7 << 6 << true << true
                             << QList<int> { RyDomainOverlay::OpenEnd, RyDomainOverlay::ClosedEnd };
    QTest::newRow("braces") << 2 << 2 << true << true
                            << QList<int> { RyDomainOverlay::Chevron, RyDomainOverlay::Chevron };
    QTest::newRow("low end hidden") << 6 << 7 << false << true << QList<int> { RyDomainOverlay::OpenEnd };
    QTest::newRow("high end hidden") << 6 << 2 << true << false << QList<int> { RyDomainOverlay::ClosedEnd };
    QTest::newRow("no marks") << 0 << 0 << true << true << QList<int> {};
}

void TestCurveDrawing::domainEnds()
{
    QFETCH(int, lowEnd);
    QFETCH(int, highEnd);
    QFETCH(QList<int>, kinds);
    RyFunction5 f = _laidOut(QStringLiteral("X/2"));
    f.domain.low = -2;
    f.domain.high = 3;
    f.domain.lowEnd = lowEnd;
    f.domain.highEnd = highEnd;
    QFETCH(bool, showLow);
    QFETCH(bool, showHigh);
    f.options.ShowLow = showLow;
    f.options.ShowHigh = showHigh;
    const Painted painted = _draw(f);
    // Collected, not painted by the curve.
    QVERIFY(painted.ellipses.isEmpty());
    QCOMPARE(painted.triangles.size(), 0);
    QCOMPARE(m_marks.size(), kinds.size());
    const QPointF lowPoint = m_make->plane.S(RyPoint(-2, -1)).toQPointF();
    const QPointF highPoint = m_make->plane.S(RyPoint(3, 1.5)).toQPointF();
    for (int i = 0; i < m_marks.size(); ++i) {
        const RyDomainOverlay& mark = m_marks.at(i);
        QCOMPARE(mark.kind, kinds.at(i));
        const bool atLow = showLow && lowEnd != 0 && i == 0;
        QVERIFY(near(mark.p1, atLow ? lowPoint : highPoint, 1e-6));
        QCOMPARE(mark.size, f.options.EndCircleSize);
        QCOMPARE(mark.pen.widthF(), 1.0);
        QCOMPARE(mark.pen.color(), f.options.Pen.color());
        if (mark.kind == RyDomainOverlay::Chevron) {
            // Pointing outward: away from the curve inside the domain.
            const double outward = atLow ? -1 : 1;
            QVERIFY((mark.p1.x() - mark.p2.x()) * outward > 0);
        }
    }
}

void TestCurveDrawing::openEndAtAJump()
{
    // [0, 2) of the greatest integer: the open circle ends the piece y = 1,
    // not at the value 2 that the function takes at 2.
    RyFunction5 f = _laidOut(QStringLiteral("GINT(X)"));
    f.domain.low = 0;
    f.domain.high = 2;
    f.domain.lowEnd = 6;
    f.domain.highEnd = 7;
    _draw(f);
    const QList<RyDomainOverlay> open = ofKind(m_marks, RyDomainOverlay::OpenEnd);
    const QList<RyDomainOverlay> closed = ofKind(m_marks, RyDomainOverlay::ClosedEnd);
    QCOMPARE(open.size(), 2); // the jump at 1 and the high end
    QVERIFY(near(open.last().p1, m_make->plane.S(RyPoint(2, 1)).toQPointF(), 1e-6));
    QVERIFY(near(closed.last().p1, m_make->plane.S(RyPoint(0, 0)).toQPointF(), 1e-6));
}

void TestCurveDrawing::stepFunctionJumps_data()
{
    QTest::addColumn<bool>("usesSgn");
    QTest::addColumn<int>("leftEnd");
    QTest::addColumn<int>("rightEnd");
    QTest::newRow("greatest integer")
        << false << int(RyDomainOverlay::OpenEnd) << int(RyDomainOverlay::ClosedEnd);
    QTest::newRow("with the sign function")
        << true << int(RyDomainOverlay::OpenEnd) << int(RyDomainOverlay::OpenEnd);
}

void TestCurveDrawing::stepFunctionJumps()
{
    QFETCH(bool, usesSgn);
    RyFunction5 f = _laidOut(QStringLiteral("GINT(X)"));
    f.usesSgn = usesSgn;
    f.domain.low = -9.5;
    f.domain.high = 9.5;
    f.domain.lowEnd = f.domain.highEnd = 0;
    const Painted painted = _draw(f);
    // Twenty pieces between the nineteen jumps -9 .. 9 of the domain,
    // and no break arrow: at a jump the curve does not leave the plane, not
    // even near its border (the pieces at 8 and 9).
    QCOMPARE(painted.polylines.size(), 20);
    QCOMPARE(painted.triangles.size(), 0);
    const QList<RyDomainOverlay> lines = ofKind(m_marks, RyDomainOverlay::DottedLine);
    QCOMPARE(lines.size(), 19);
    QCOMPARE(m_marks.size(), 3 * 19);
    for (int i = 0; i < 19; ++i) {
        const int k = i - 9;
        const RyDomainOverlay& line = m_marks.at(3 * i);
        const RyDomainOverlay& left = m_marks.at(3 * i + 1);
        const RyDomainOverlay& right = m_marks.at(3 * i + 2);
        QCOMPARE(line.kind, int(RyDomainOverlay::DottedLine));
        // From the end of the left piece up to the start of the right one.
        QVERIFY(near(line.p1, m_make->plane.S(RyPoint(k, k - 1)).toQPointF(), 0.1));
        QVERIFY(near(line.p2, m_make->plane.S(RyPoint(k, k)).toQPointF(), 0.1));
        QCOMPARE(line.pen, f.options.Pen);
        QCOMPARE(left.p1, line.p1);
        QCOMPARE(right.p1, line.p2);
        QTEST(left.kind, "leftEnd");
        QTEST(right.kind, "rightEnd");
        QCOMPARE(right.size, f.options.EndCircleSize);
    }
    // Each piece after a jump starts at the jump's far point.
    QVERIFY(
        near(pointsOf(painted.polylines.at(11)).first(), m_make->plane.S(RyPoint(1, 1)).toQPointF(), 0.1));
}

void TestCurveDrawing::guessBreakLowOpen_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("jump");
    QTest::addColumn<int>("guess");
    // The samples of the jump pass lie on either side of the step.
    QTest::newRow("value on the right") << "GINT(X)" << 2.0 << 1;
    QTest::newRow("value on the left") << "-GINT(-X)" << 2.0 << 0;
    QTest::newRow("at a half") << "GINT(X-0.5)" << 2.5 << 1;
    QTest::newRow("at three quarters") << "GINT(X-0.75)" << 2.75 << 1;
    QTest::newRow("at two thirds, left") << "-GINT(0.66666666666-X)" << 2.66666666666 << 0;
    QTest::newRow("at no simple fraction") << "GINT(X-0.55)" << 2.55 << -1;
    // 3/(5 + 10^(1/x)) jumps from 3/5 to 0 at 0, where it has no value.
    QTest::newRow("no value at the jump") << "3/(5+10^(1/X))" << 0.0 << 2;
}

void TestCurveDrawing::guessBreakLowOpen()
{
    QFETCH(QString, function);
    QFETCH(double, jump);
    const RyFunction5 f = _laidOut(function);
    RyDisplayEntry a, b;
    a.point = f.Fox(jump - 0.0002, SoftUndefinedNumber);
    b.point = f.Fox(jump + 0.0002, SoftUndefinedNumber);
    QTEST(f.GuessBreakLowOpen(a, b), "guess");
}

void TestCurveDrawing::jumpBeforeAnyStoredPoint()
{
    RyFunction5 f = _laidOut(QStringLiteral("X"));
    f.domain.lowEnd = f.domain.highEnd = 0;
    RyDisplayList list;
    RyDisplayEntry e;
    e.point = RyPoint(1, 1);
    list.entries << e; // neither pen up nor inside
    e.point = RyPoint(1.5, 3);
    e.inside = true;
    e.penUp = true;
    e.jump = 1;
    list.entries << e;
    e.point = RyPoint(2, 3);
    e.penUp = false;
    e.jump = 0;
    list.entries << e;
    list.execIndex = 0;
    f.pointLists = { list };
    f.currentPoints = &f.pointLists[0];
    RecordingPaintDevice device;
    QPainter painter(&device);
    f.DrawCurveMain(&painter, m_marks, f.options.Pen, 255, 1);
    painter.end();
    // Only the far side is marked; the run starts there.
    QCOMPARE(m_marks.size(), 1);
    QVERIFY(near(m_marks.at(0).p1, m_make->plane.S(RyPoint(1.5, 3)).toQPointF(), 1e-9));
    const Painted painted = sort(device.shapes());
    QCOMPARE(painted.polylines.size(), 1);
    QCOMPARE(pointsOf(painted.polylines.at(0)).size(), 2);
}

void TestCurveDrawing::longRunsAreDrawnWhole()
{
    RyFunction5 f = _laidOut(QStringLiteral("X"));
    f.domain.lowEnd = f.domain.highEnd = 0;
    RyDisplayList list;
    const int count = 4000;
    for (int i = 0; i < count; ++i) {
        RyDisplayEntry e;
        e.point = RyPoint(-9 + 18.0 * i / count, std::sin(i * 0.01));
        e.inside = true;
        list.entries << e;
    }
    list.execIndex = 0;
    f.pointLists = { list };
    f.currentPoints = &f.pointLists[0];
    RecordingPaintDevice device;
    QPainter painter(&device);
    f.DrawCurveMain(&painter, m_marks, f.options.Pen, 255, 1);
    painter.end();
    const Painted painted = sort(device.shapes());
    QCOMPARE(painted.polylines.size(), 3); // 1610, 1610 and the rest
    int drawn = 0;
    QPointF last;
    for (int i = 0; i < painted.polylines.size(); ++i) {
        const QVector<QPointF> points = pointsOf(painted.polylines.at(i));
        QVERIFY(points.size() <= RyFunction5::ScreenPointCount);
        if (i > 0) // each part continues from the last point of the one before
            QVERIFY(near(points.first(), last, 1e-3));
        drawn += points.size() - (i > 0 ? 1 : 0);
        last = points.last();
    }
    QCOMPARE(drawn, count);
    QVERIFY(near(last, m_make->plane.S(list.entries.last().point).toQPointF(), 1e-3));
}

void TestCurveDrawing::breakArrows_data()
{
    QTest::addColumn<bool>("arrowsOn");
    QTest::addColumn<bool>("asPoints");
    QTest::addColumn<int>("arrows");
    QTest::newRow("shown") << true << false << 2;
    QTest::newRow("arrows off") << false << false << 0;
    QTest::newRow("plotted as points") << true << true << 0;
}

void TestCurveDrawing::breakArrows()
{
    QFETCH(bool, arrowsOn);
    QFETCH(bool, asPoints);
    // Leaves the top near x = -4 and comes back near x = 4.
    RyFunction5 f = _laidOut(QStringLiteral("12-X^2/40"));
    f.options.Pen.setStyle(Qt::SolidLine);
    f.options.ShowFunctionArrows = arrowsOn;
    f.options.PlotAsPoints = asPoints;
    f.options.PointDelta = QStringLiteral("0.25");
    f.domain.lowEnd = f.domain.highEnd = 0;
    const Painted painted = _draw(f);
    QTEST(int(painted.triangles.size()), "arrows");
    const int size = f.options.OutOfRangeArrowSize;
    const double top = m_make->plane.S(RyPoint(0, m_make->plane.yAxis->drawMax())).y;
    for (const RecordedShape& triangle : painted.triangles) {
        const QVector<QPointF> corners = pointsOf(triangle);
        // Tip in the middle, at the top border, pointing up; the wings one
        // size back along the curve.
        const QPointF tip = corners.at(1);
        const QPointF base = (corners.at(0) + corners.at(2)) / 2;
        RY_VERIFY2(std::abs(tip.y() - top) < 1, triangle.text);
        RY_VERIFY2(base.y() > tip.y(), triangle.text);
        RY_VERIFY2(std::abs(QLineF(tip, base).length() - size) < 0.01, triangle.text);
        QCOMPARE(triangle.brush.color(), f.options.Pen.color());
    }
}

// An arrow marks where a curve leaves the window, whichever place the window
// shows: a curve shifted with its window gets the same arrows.
void TestCurveDrawing::breakArrowsWhereverTheWindowLies_data()
{
    QTest::addColumn<QString>("function"); // in U = X - shift, about the origin
    QTest::addColumn<double>("shift");
    QTest::addColumn<int>("arrows");
    for (const double shift : { 0.0, 50.0, -50.0, -1000.0, 1e6 }) {
        const QByteArray at = QByteArray::number(shift);
        // Leaves the top near u = -9 and comes back near u = 9.
        QTest::newRow("parabola leaving the top, shifted by " + at)
            << QStringLiteral("12-U^2/40") << shift << 2;
        // Ends inside, at (±3, 0): no arrow.
        QTest::newRow("upper half circle, shifted by " + at) << QStringLiteral("(9-U^2)^0.5") << shift << 0;
        QTest::newRow("lower half circle, shifted by " + at) << QStringLiteral("-(9-U^2)^0.5") << shift << 0;
    }
}

void TestCurveDrawing::breakArrowsWhereverTheWindowLies()
{
    QFETCH(QString, function);
    QFETCH(double, shift);
    {
        QPainter painter(&m_image);
        m_make->plane.options.SetPlane(shift - 10, shift + 10, shift - 10, shift + 10);
        m_make->plane.SetRect(m_image.rect(), &painter, m_make->rects);
    }
    const QString around = QStringLiteral("(X-(%1))").arg(shift, 0, 'g', 17);
    RyFunction5 f = _laidOut(
        QStringLiteral("%1+(%2)").arg(shift, 0, 'g', 17).arg(function.replace(QLatin1Char('U'), around)));
    f.options.Pen.setStyle(Qt::SolidLine);
    f.options.ShowFunctionArrows = true;
    f.domain.lowEnd = f.domain.highEnd = 0;
    const Painted painted = _draw(f);
    QTEST(int(painted.triangles.size()), "arrows");
}

void TestCurveDrawing::snowPass()
{
    RyFunction5 f = _laidOut(QStringLiteral("12-X^2/40"));
    f.options.ShowDerivative = true;
    f.domain.lowEnd = f.domain.highEnd = 0;
    const Painted painted = _draw(f, true);
    QCOMPARE(painted.triangles.size(), 0);
    QCOMPARE(painted.polylines.size(), 2); // the two pieces, no derivative
    for (const RecordedShape& line : painted.polylines) {
        QCOMPARE(line.pen.color(), QColor(QStringLiteral("snow")));
        QCOMPARE(line.pen.widthF(), 0.01);
    }
}

void TestCurveDrawing::derivativeAlone()
{
    RyFunction5 f = _laidOut(QStringLiteral("X^2/4"));
    f.options.ShowFunction = false;
    f.options.ShowDerivative = true;
    f.domain.lowEnd = f.domain.highEnd = 0;
    const Painted painted = _draw(f);
    QCOMPARE(painted.triangles.size(), 0);
    QCOMPARE(painted.polylines.size(), 1);
    QCOMPARE(painted.polylines.at(0).pen.color(), f.options.FirstDerivPen.color());
    QCOMPARE(painted.polylines.at(0).pen.style(), f.options.FirstDerivPen.style());
    // The derivative x / 2 across the drawn range.
    const QVector<QPointF> points = pointsOf(painted.polylines.at(0));
    const double low = m_make->plane.xMin();
    const double high = m_make->plane.xAxis->drawMax();
    QVERIFY(near(points.first(), m_make->plane.S(RyPoint(low, low / 2)).toQPointF(), 2));
    QVERIFY(near(points.last(), m_make->plane.S(RyPoint(high, high / 2)).toQPointF(), 3));
    QVERIFY(m_marks.isEmpty());
}

void TestCurveDrawing::asymptotes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("value");
    QTest::addColumn<RyPoint>("from");
    QTest::addColumn<RyPoint>("to");
    QTest::newRow("vertical") << int(POI_VERTICAL_ASYMPTOTE) << 0.0 << 0.0 << RyPoint(3, 0) << RyPoint(3, 0);
    QTest::newRow("horizontal") << int(POI_HORIZONTAL_ASYMPTOTE) << 0.0 << 2.0 << RyPoint() << RyPoint();
    QTest::newRow("oblique through the sides")
        << int(POI_OBLIQUE_ASYMPTOTE) << 0.5 << 1.0 << RyPoint(-10, -4) << RyPoint(10, 6);
    QTest::newRow("oblique through top and bottom")
        << int(POI_OBLIQUE_ASYMPTOTE) << 4.0 << 0.0 << RyPoint(2.5, 10) << RyPoint(-2.5, -10);
    QTest::newRow("oblique of slope 0")
        << int(POI_OBLIQUE_ASYMPTOTE) << 0.0 << -3.0 << RyPoint(-10, -3) << RyPoint(10, -3);
    QTest::newRow("oblique outside") << int(POI_OBLIQUE_ASYMPTOTE) << 1.0 << 30.0 << RyPoint() << RyPoint();
}

void TestCurveDrawing::asymptotes()
{
    QFETCH(int, kind);
    QFETCH(double, slope);
    QFETCH(double, value);
    QFETCH(RyPoint, from);
    QFETCH(RyPoint, to);
    // The border of the drawn range where the tests name ±10.
    RyPlane5& plane = m_make->plane;
    const auto border = [&plane](RyPoint p) {
        if (p.x == -10)
            p.x = plane.xMin();
        if (p.x == 10)
            p.x = plane.xAxis->drawMax();
        if (p.y == -10)
            p.y = plane.yAxis->drawMin();
        if (p.y == 10)
            p.y = plane.yAxis->drawMax();
        return p;
    };
    RyFunction5 f = _laidOut(QStringLiteral("X"));
    f.options.HAsym = true;
    f.pointsOfInterest = { poiAt(kind == POI_VERTICAL_ASYMPTOTE ? 3 : 0, value, kind) };
    f.pointsOfInterest[0].parameter = slope;
    RecordingPaintDevice device;
    QPainter painter(&device);
    f.DrawCurveDiscontinuities(&painter, f.options.Pen, 200, 1);
    painter.end();
    const Painted painted = sort(device.shapes());
    if (QTest::currentDataTag() == QLatin1String("oblique outside")) {
        QVERIFY(painted.lines.isEmpty());
        return;
    }
    QCOMPARE(painted.lines.size(), 1);
    const RecordedShape& line = painted.lines.at(0);
    QCOMPARE(line.pen.style(), Qt::DashLine);
    QCOMPARE(line.pen.widthF(), 1.0);
    QCOMPARE(line.pen.color().alpha(), 200);
    const QVector<QPointF> ends = pointsOf(line);
    if (kind == POI_VERTICAL_ASYMPTOTE) {
        const double x = plane.S(RyPoint(3, 0)).x;
        QCOMPARE(line.text,
            QStringLiteral("line %1,%2 %1,%3").arg(x).arg(plane.ScreenTop()).arg(plane.ScreenBottom()));
    } else if (kind == POI_HORIZONTAL_ASYMPTOTE) {
        const double y = plane.S(RyPoint(0, 2)).y;
        QCOMPARE(line.text,
            QStringLiteral("line %1,%2 %3,%2")
                .arg(plane.ScreenLeft())
                .arg(QString::number(y, 'g', 10))
                .arg(plane.ScreenRight()));
    } else {
        const RyPoint a = border(from), b = border(to);
        // The visible crossings of y = m x + c with the border.
        const RyPoint first
            = slope == 4.0 ? RyPoint((a.y - value) / slope, a.y) : RyPoint(a.x, slope * a.x + value);
        const RyPoint second
            = slope == 4.0 ? RyPoint((b.y - value) / slope, b.y) : RyPoint(b.x, slope * b.x + value);
        // Either way round.
        const QPointF p = plane.S(first).toQPointF();
        const QPointF q = plane.S(second).toQPointF();
        QVERIFY2((near(ends.at(0), p, 1e-3) && near(ends.at(1), q, 1e-3))
                || (near(ends.at(0), q, 1e-3) && near(ends.at(1), p, 1e-3)),
            qPrintable(line.text));
    }
}

void TestCurveDrawing::holeIsAnOpenCircle()
{
    RyFunction5 f = _laidOut(QStringLiteral("(X^2-1)/(X-1)"), QStringLiteral("X-1"));
    f.domain.lowEnd = f.domain.highEnd = 0;
    f.options.Pen.setStyle(Qt::DashLine);
    const Painted painted = _draw(f);
    QCOMPARE(painted.ellipses.size(), 1);
    const RecordedShape& hole = painted.ellipses.at(0);
    const int radius = f.options.PointDiscontinuitySize;
    const QPointF centre = m_make->plane.S(RyPoint(1, 2)).toQPointF();
    QVERIFY2(hole.text.endsWith(QStringLiteral(" %1x%1").arg(2 * radius)), qPrintable(hole.text));
    const QStringList corner = hole.text.section(QLatin1Char(' '), 1, 1).split(QLatin1Char(','));
    QVERIFY(near(QPointF(corner.at(0).toDouble() + radius, corner.at(1).toDouble() + radius), centre, 1));
    QCOMPARE(hole.brush.color(), QColor(Qt::white));
    QCOMPARE(hole.pen.style(), Qt::SolidLine);
    // The pole's candidate became a hole, so no asymptote line is drawn.
    QVERIFY(painted.lines.isEmpty());
}

void TestCurveDrawing::variableDot()
{
    RyVariable* x = m_constants->variable(QStringLiteral("x"));
    x->set(QStringLiteral("2"));
    RyFunction5 f = _laidOut(QStringLiteral("X^2/4"));
    f.domain.lowEnd = f.domain.highEnd = 0;
    _draw(f);
    QVERIFY(m_marks.isEmpty()); // dot mode 0: no dot
    x->setDotMode(1);
    _draw(f);
    QCOMPARE(m_marks.size(), 1);
    QCOMPARE(m_marks.at(0).kind, int(RyDomainOverlay::ClosedEnd));
    QCOMPARE(m_marks.at(0).size, f.options.PointSize);
    QVERIFY(near(m_marks.at(0).p1, m_make->plane.S(RyPoint(2, 1)).toQPointF(), 1e-9));
}

void TestCurveDrawing::familyOfCurves()
{
    RyFunction5 f = _familyOfA(QStringLiteral("X+A"), 2);
    const RyDisplayList before = f.pointLists.at(0);
    const Painted painted = _drawFamily(f, 0.5);
    QCOMPARE(painted.polylines.size(), 5);
    const int alphas[] = { 105, 155, 255, 155, 105 };
    const double widths[] = { 0.475, 0.65, 1, 0.65, 0.475 };
    for (int i = 0; i < 5; ++i) {
        const RecordedShape& line = painted.polylines.at(i);
        QCOMPARE(line.pen.color().alpha(), alphas[i]);
        QVERIFY(std::abs(line.pen.widthF() - widths[i] * f.options.Pen.widthF()) < 1e-6);
        // Member i is y = x + (i - 2): at x = 0 it passes through (0, i - 2).
        const QVector<QPointF> points = pointsOf(line);
        const RyPoint first = m_make->plane.L(points.first(), false, false);
        RY_VERIFY2(std::abs(first.y - first.x - (i - 2)) < 0.05, line.text);
    }
    QCOMPARE(m_constants->constant(0)->valueText(), QString("0"));
    QCOMPARE(f.pointLists.at(0), before);
}

// A fade outside 0..1 (one a document held, or NaN) draws every member with
// an alpha the toolkit accepts and a positive width: it is kept within 0..1,
// and NaN draws as the program's own 0.5.
void TestCurveDrawing::familyFadeOutOfRange_data()
{
    QTest::addColumn<double>("fade");
    QTest::addColumn<int>("steps");
    // Member by member, low to high.
    QTest::addColumn<QVector<int>>("alphas");
    const QVector<int> alike(5, 255);
    const QVector<int> middleOnly = { 55, 55, 255, 55, 55 };
    QTest::newRow("2 over 31 steps: 63 members alike") << 2.0 << 31 << QVector<int>(63, 255);
    QTest::newRow("1.5") << 1.5 << 2 << alike;
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 2 << alike;
    QTest::newRow("-0.5") << -0.5 << 2 << middleOnly;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 2 << middleOnly;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 2
                         << QVector<int> { 105, 155, 255, 155, 105 };
}

void TestCurveDrawing::familyFadeOutOfRange()
{
    QFETCH(double, fade);
    QFETCH(int, steps);
    QFETCH(QVector<int>, alphas);
    // Every member y = a x crosses the plane.
    RyFunction5 f = _familyOfA(QStringLiteral("A*X"), steps);
    const Painted painted = _drawFamily(f, fade);
    QCOMPARE(painted.polylines.size(), alphas.size());
    for (int i = 0; i < alphas.size(); ++i) {
        const QPen& pen = painted.polylines.at(i).pen;
        QCOMPARE(pen.color().alpha(), alphas.at(i));
        // Width factors 0.3 (alpha 55) to 1 (alpha 255).
        const double width = (0.3 + 0.7 * (alphas.at(i) - 55) / 200.0) * f.options.Pen.widthF();
        RY_VERIFY2(std::abs(pen.widthF() - width) < 1e-6, QString::number(pen.widthF()));
    }
}

void TestCurveDrawing::familyWithoutAStep()
{
    RyConstant* a = m_constants->constant(QStringLiteral("a"));
    a->setValue(1);
    a->setDeltaText(QStringLiteral("0"));
    m_constants->setFamily(0);
    RyFunction5 f = _laidOut(QStringLiteral("X+A"));
    f.domain.lowEnd = f.domain.highEnd = 0;
    f.RegenerateAllBUTExec(false, false);
    RecordingPaintDevice device;
    QPainter painter(&device);
    f.DrawFamily(&painter, m_marks, 0, 0.5, true, 1, false);
    painter.end();
    const Painted painted = sort(device.shapes());
    QCOMPARE(painted.polylines.size(), 1);
    QCOMPARE(painted.polylines.at(0).pen.color().alpha(), 255);
    QCOMPARE(painted.polylines.at(0).pen.widthF(), f.options.Pen.widthF());
    QCOMPARE(a->valueText(), QString("1"));
    a->setDeltaText(QStringLiteral("-1"));
    f.DrawFamily(nullptr, m_marks, 0, 0.5, true, 1, false);
    QCOMPARE(a->valueText(), QString("1"));
}

// After drawing its members a family leaves the points of the present
// value's curve: those its last regeneration found while nothing they were
// made from has changed, found again after a change it did not see.
void TestCurveDrawing::familyLeavesThePresentCurvesPoints()
{
    RyFunction5 f = _familyOfA(QStringLiteral("X^2-A"), 2);
    // As a compile records it: the kept points are keyed on a's value.
    f.usesA = true;
    RyConstant* a = m_constants->constant(QStringLiteral("a"));
    a->setValue(4);
    f.RegenerateAllBUTExec(false, false);
    const auto roots = [&f]() {
        QVector<double> found;
        for (const RyPointOfInterest& poi : f.pointsOfInterest)
            if (poi.type == POI_X_INTERCEPT)
                found << std::round(poi.point.x * 1e6) / 1e6;
        std::sort(found.begin(), found.end());
        return found;
    };
    QCOMPARE(roots(), (QVector<double> { -2, 2 }));
    const qint64 searched = f.pointSearchCount;
    const QVector<RyPointOfInterest> points = f.pointsOfInterest;
    _drawFamily(f, 0.5);
    QCOMPARE(f.pointSearchCount, searched);
    QCOMPARE(f.pointsOfInterest, points);
    QCOMPARE(a->value(), 4.0);

    a->setValue(9);
    _drawFamily(f, 0.5);
    QCOMPARE(f.pointSearchCount, searched + 1);
    QCOMPARE(roots(), (QVector<double> { -3, 3 }));
}

void TestCurveDrawing::familyWithoutAConstant()
{
    RyFunction5 f = _laidOut(QStringLiteral("X"));
    f.domain.lowEnd = f.domain.highEnd = 0;
    f.RegenerateAllBUTExec(false, false);
    RecordingPaintDevice device;
    QPainter painter(&device);
    f.DrawFamily(&painter, m_marks, 0, 0.5, true, 1, false);
    f.options.constantSet = nullptr;
    f.DrawFamily(&painter, m_marks, 0, 0.5, true, 1, false);
    painter.end();
    const Painted painted = sort(device.shapes());
    QCOMPARE(painted.polylines.size(), 2);
    for (const RecordedShape& line : painted.polylines)
        QCOMPARE(line.pen.widthF(), f.options.Pen.widthF());
}

void TestCurveDrawing::noStrokeAcrossPoles_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QList<double>>("poles");
    QTest::addColumn<double>("yRange");
    QTest::newRow("1/(x-3)") << "1/(X-3)"
                             << "X-3" << QList<double> { 3 } << 10.0;
    QTest::newRow("tan x") << "TAN(X)"
                           << ""
                           << QList<double> { -5 * M_PI / 2, -3 * M_PI / 2, -M_PI / 2, M_PI / 2, 3 * M_PI / 2,
                                  5 * M_PI / 2 }
                           << 10.0;
    QTest::newRow("1/(x-3), tall window") << "1/(X-3)"
                                          << "X-3" << QList<double> { 3 } << 1000.0;
}

void TestCurveDrawing::noStrokeAcrossPoles()
{
    QFETCH(QString, function);
    QFETCH(QString, denominator);
    QFETCH(QList<double>, poles);
    QFETCH(double, yRange);
    if (yRange != 10) {
        QPainter painter(&m_image);
        m_make->plane.options.SetPlane(-10, 10, -yRange, yRange);
        m_make->plane.SetRect(QRect(0, 0, PageWidth, PageHeight), &painter, m_make->rects);
    }
    RyFunction5 f = _laidOut(function, denominator);
    f.options.Pen = RyPen(QColor(Qt::red));
    f.options.Pen.setWidthF(2);
    // The strokes alone: no asymptote line, no arrowhead at the border.
    f.options.VAsym = false;
    f.options.ShowFunctionArrows = false;
    f.RegenerateAllBUTExec(false, false);

    // No segment of any run has its ends on either side of a pole.
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        f.DrawCurve(&painter, m_marks, 255, 2, 1, false);
    }
    const Painted painted = sort(device.shapes());
    QVERIFY(painted.polylines.size() > poles.size());
    for (const RecordedShape& polyline : painted.polylines) {
        const QVector<QPointF> points = pointsOf(polyline);
        for (int i = 1; i < points.size(); ++i) {
            for (double pole : poles) {
                const double x = m_make->plane.S(RyPoint(pole, 0)).x;
                RY_VERIFY2((points.at(i - 1).x() - x) * (points.at(i).x() - x) > 0,
                    QStringLiteral("a stroke across the pole %1").arg(pole));
            }
        }
    }

    // And on the picture, in the window of ±10: no curve pixel in the pole's
    // column between y = -5 and 5, where the curve keeps away from the pole
    // by several pixels and a stroke across it would pass.
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        f.DrawCurve(&painter, m_marks, 255, 2, 1, false);
    }
    QString name = QStringLiteral("curvedrawing-poles-%1.png").arg(QTest::currentDataTag());
    name.replace(QLatin1Char(' '), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    QVERIFY(m_image.save(ryTestOutputPath(name)));
    if (yRange != 10)
        return;
    const int top = int(m_make->plane.S(RyPoint(0, 5)).y);
    const int bottom = int(m_make->plane.S(RyPoint(0, -5)).y);
    for (double pole : poles) {
        const int column = int(m_make->plane.S(RyPoint(pole, 0)).x);
        for (int x = column - 1; x <= column + 1; ++x)
            for (int y = top; y <= bottom; ++y)
                RY_VERIFY2(!isCurvePixel(m_image.pixel(x, y)),
                    QStringLiteral("curve pixel at (%1, %2) across the pole %3").arg(x).arg(y).arg(pole));
    }
}

void TestCurveDrawing::steepLinesCrossThePlot_data()
{
    QTest::addColumn<QString>("function");
    // The line y = slope (x - root), or x = slope (y - root).
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("root");
    QTest::addColumn<bool>("inY");
    QTest::addColumn<QSize>("size");
    const struct {
        const char* name;
        const char* function;
        double slope;
        double root;
        bool inY;
    } lines[] = {
        { "1000(x - 2)", "1000*(X-2)", 1000, 2, false },
        { "500(x - 2)", "500*(X-2)", 500, 2, false },
        { "300(x - 2)", "300*(X-2)", 300, 2, false },
        { "100(x - 2)", "100*(X-2)", 100, 2, false },
        { "1000x", "1000*X", 1000, 0, false },
        { "30x", "30*X", 30, 0, false },
        { "-700(x + 1)", "-700*(X+1)", -700, -1, false },
        { "10^6 (x - 1)", "1000000*(X-1)", 1e6, 1, false },
        { "x = 1000(y - 1)", "1000*(X-1)", 1000, 1, true },
    };
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) })
        for (const auto& line : lines)
            QTest::addRow("%s at %dx%d", line.name, size.width(), size.height())
                << line.function << line.slope << line.root << line.inY << size;
}

// A continuous curve that crosses the whole plot between two samples is
// drawn across it, with an arrowhead at either border pointing along it.
void TestCurveDrawing::steepLinesCrossThePlot()
{
    QFETCH(QString, function);
    QFETCH(double, slope);
    QFETCH(double, root);
    QFETCH(bool, inY);
    QFETCH(QSize, size);
    _layOutSmallPlot(size);
    const RyPlane5& plane = m_make->plane;
    RyFunction5 f = m_make->make(function, inY ? FT_INVERSE : FT_CARTESIAN);
    f.options.constantSet = m_constants.get();
    f.options.Pen = RyPen(QColor(Qt::red));
    f.options.Pen.setWidthF(2);
    f.RegenerateAllBUTExec(false, false);
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        f.DrawCurve(&painter, m_marks, 255, 2, 1, false);
    }
    QString name = QStringLiteral("curvedrawing-steep-%1.png").arg(QTest::currentDataTag());
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    QVERIFY(m_image.save(ryTestOutputPath(name)));

    // The line's point whose value (y of y = f(x), x of x = f(y)) is v, and
    // the range of values the plot shows.
    const auto pointAt = [&](double v) {
        const double parameter = root + v / slope;
        return inY ? RyPoint(v, parameter) : RyPoint(parameter, v);
    };
    const double low = inY ? plane.xMin() : plane.yAxis->drawMin();
    const double high = inY ? plane.xAxis->drawMax() : plane.yAxis->drawMax();

    // The curve's pixels all the way along the line, from border to border.
    for (int i = 0; i <= 40; ++i) {
        const double v = low + (high - low) * (0.005 + 0.99 * i / 40);
        const RyPoint at = plane.S(pointAt(v));
        bool drawn = false;
        for (int dx = -1; dx <= 1 && !drawn; ++dx)
            for (int dy = -1; dy <= 1 && !drawn; ++dy)
                drawn = isCurvePixel(m_image.pixel(int(at.x) + dx, int(at.y) + dy));
        RY_VERIFY2(drawn, QStringLiteral("no curve at the value %1").arg(v));
    }

    // An arrowhead at either border, each with its tip on the border and
    // pointing out of the plot along the line.
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        f.DrawCurve(&painter, m_marks, 255, 2, 1, false);
    }
    const Painted painted = sort(device.shapes());
    QCOMPARE(painted.triangles.size(), 2);
    const QPointF middle = plane.S(pointAt((low + high) / 2)).toQPointF();
    QList<bool> atHigh;
    for (const RecordedShape& triangle : painted.triangles) {
        const QVector<QPointF> corners = pointsOf(triangle);
        const QPointF tip = corners.at(1);
        const QPointF pointing = tip - (corners.at(0) + corners.at(2)) / 2;
        const RyPoint tipInPlane = plane.L(tip, false, false);
        const double v = inY ? tipInPlane.x : tipInPlane.y;
        atHigh << (v > (low + high) / 2);
        RY_VERIFY2(std::abs(v - (atHigh.last() ? high : low)) < 0.05, triangle.text);
        // Outward: from the line's middle toward the tip.
        const QPointF outward = plane.S(pointAt(atHigh.last() ? high : low)).toQPointF() - middle;
        const double sine = (pointing.x() * outward.y() - pointing.y() * outward.x())
            / (std::hypot(pointing.x(), pointing.y()) * std::hypot(outward.x(), outward.y()));
        RY_VERIFY2(std::abs(sine) < 0.02, triangle.text);
        RY_VERIFY2(QPointF::dotProduct(pointing, outward) > 0, triangle.text);
    }
    QVERIFY(atHigh.at(0) != atHigh.at(1));
}

void TestCurveDrawing::jumpsAcrossThePlotStayOpen_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QList<double>>("breaks");
    QTest::addColumn<QSize>("size");
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) }) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable("tan x" + at))
            << "TAN(X)"
            << "" << QList<double> { -3 * M_PI / 2, -M_PI / 2, M_PI / 2, 3 * M_PI / 2 } << size;
        QTest::newRow(qPrintable("1/(x - 2)" + at)) << "1/(X-2)"
                                                    << "X-2" << QList<double> { 2 } << size;
        QTest::newRow(qPrintable("-1/(x - 2)^3" + at)) << "-1/(X-2)^3"
                                                       << "(X-2)^3" << QList<double> { 2 } << size;
        // From -8 to 8 at 0, with the pieces on either side in the plot.
        QTest::newRow(qPrintable("8 sgn x - 2x" + at)) << "8*SGN(X)-2*X"
                                                       << "" << QList<double> { 0 } << size;
        // From -9 to 1 at -4 and from -7 to 3 at 0, where the curve enters
        // the plot, and from -5 to 5 at 4.
        QTest::newRow(qPrintable("10 floor(x/4) - 2x + 3" + at)) << "10*GINT(X/4)-2*X+3"
                                                                 << "" << QList<double> { -4, 0, 4 } << size;
        // From -10 to 6 across the plot at c, halfway between two samples,
        // where the function has a value of its own in the plot.
        QTest::newRow(qPrintable("8 sgn(x - c) - 2x" + at))
            << "8*SGN(X-0.9882000000000216)-2*X"
            << "" << QList<double> { 0.9882000000000216 } << size;
    }
}

// Only a true discontinuity, a pole or a jump, leaves a gap across the plot.
void TestCurveDrawing::jumpsAcrossThePlotStayOpen()
{
    QFETCH(QString, function);
    QFETCH(QString, denominator);
    QFETCH(QList<double>, breaks);
    QFETCH(QSize, size);
    _layOutSmallPlot(size);
    RyFunction5 f = _laidOut(function, denominator);
    f.options.VAsym = false;
    f.RegenerateAllBUTExec(false, false);
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        f.DrawCurve(&painter, m_marks, 255, 2, 1, false);
    }
    const Painted painted = sort(device.shapes());
    QVERIFY(painted.polylines.size() > breaks.size());
    // A piece may end on the break (a jump's far side starts there), but no
    // stroke reaches from one side of it to the other.
    for (const RecordedShape& polyline : painted.polylines) {
        const QVector<QPointF> points = pointsOf(polyline);
        for (int i = 1; i < points.size(); ++i)
            for (const double at : breaks) {
                const double x = m_make->plane.S(RyPoint(at, 0)).x;
                const double left = std::min(points.at(i - 1).x(), points.at(i).x());
                const double right = std::max(points.at(i - 1).x(), points.at(i).x());
                RY_VERIFY2(
                    !(left < x - 0.5 && right > x + 0.5), QStringLiteral("a stroke across %1").arg(at));
            }
    }
}

void TestCurveDrawing::parametricStepsStayOpen_data()
{
    QTest::addColumn<QString>("y");
    QTest::addColumn<QSize>("size");
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) }) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        // A step halfway between two samples of t, where the function has a
        // value of its own between the two sides.
        QTest::newRow(qPrintable("2 sgn(t - c)" + at)) << "2*SGN(X-0.5046875)" << size;
        QTest::newRow(qPrintable("2 sgn(t - c) + t" + at)) << "2*SGN(X-0.5046875)+X" << size;
    }
}

// x = t, y = a step at t = c: no stroke joins the two sides of the step.
void TestCurveDrawing::parametricStepsStayOpen()
{
    QFETCH(QString, y);
    QFETCH(QSize, size);
    _layOutSmallPlot(size);
    RyFunction5 f = m_make->make({ QStringLiteral("X"), y }, FT_PARAMETRIC);
    f.options.constantSet = m_constants.get();
    f.domain.low = 0;
    f.domain.high = 1;
    f.domain.lowEnd = f.domain.highEnd = 0;
    const Painted painted = _draw(f);
    QVERIFY(painted.polylines.size() >= 2);
    const double step = m_make->plane.S(RyPoint(0.5046875, 0)).x;
    for (const RecordedShape& polyline : painted.polylines) {
        const QVector<QPointF> points = pointsOf(polyline);
        for (int i = 1; i < points.size(); ++i) {
            const double left = std::min(points.at(i - 1).x(), points.at(i).x());
            const double right = std::max(points.at(i - 1).x(), points.at(i).x());
            const double rise = std::abs(points.at(i).y() - points.at(i - 1).y());
            RY_VERIFY2(!(left <= step && right >= step && rise > 10),
                QStringLiteral("a stroke across the step: %1").arg(polyline.text));
        }
    }
}

void TestCurveDrawing::jumpMarksOnlyWhereTheCurveJumps_data()
{
    QTest::addColumn<QString>("function");
    // Where the curve jumps in the plot from -10 to 10, and whether each of
    // them is found by the samples' slopes.
    QTest::addColumn<QList<double>>("jumps");
    QTest::addColumn<bool>("everyJumpMarked");
    QTest::addColumn<QSize>("size");
    const struct {
        const char* name;
        const char* function;
        QList<double> jumps;
        bool everyJumpMarked;
    } curves[] = {
        // Smooth curves whose slope changes fast enough between samples to
        // look like a step.
        { "(x - 3)^3 (x - 2)^2", "(X-3)^3*(X-2)^2", {}, true },
        { "x^3 - 3x", "X^3-3*X", {}, true },
        { "(x + 1)^2 (x - 2)^3 / 4", "(X+1)^2*(X-2)^3/4", {}, true },
        { "-2x (x - 1)(x + 3)", "-2*X*(X-1)*(X+3)", {}, true },
        { "x^5 - 5x^3 + 4x", "X^5-5*X^3+4*X", {}, true },
        { "3 sin 4x", "3*SIN(4*X)", {}, true },
        // Steps, a large one and smaller ones than a hundredth, whose
        // function has a value of its own in the middle of the step.
        { "x/4 + 3 sgn(x - 1)", "X/4+3*SGN(X-1)", { 1 }, true },
        { "x + 0.005 sgn(x - 1)", "X+0.005*SGN(X-1)", { 1 }, true },
        { "x^2/4 + 0.004 floor(x)", "X^2/4+0.004*GINT(X)", { -3, -2, -1, 0, 1, 2, 3 }, false },
    };
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) })
        for (const auto& curve : curves)
            QTest::addRow("%s at %dx%d", curve.name, size.width(), size.height())
                << curve.function << curve.jumps << curve.everyJumpMarked << size;
}

// A smooth curve is drawn whole, without the circles and the dotted line of
// a jump; a step, however small, keeps them, where it is.
void TestCurveDrawing::jumpMarksOnlyWhereTheCurveJumps()
{
    QFETCH(QString, function);
    QFETCH(QList<double>, jumps);
    QFETCH(bool, everyJumpMarked);
    QFETCH(QSize, size);
    m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&m_image);
        m_make->plane.SetRect(m_image.rect(), &painter, m_make->rects);
    }
    RyFunction5 f = _laidOut(function);
    f.options.VAsym = false;
    f.RegenerateAllBUTExec(false, false);
    QList<double> marked;
    for (const RyDisplayEntry& entry : f.pointLists.at(0).entries)
        if (entry.jump == 1)
            marked << entry.point.x;
    for (const double x : qAsConst(marked))
        RY_VERIFY2(
            std::any_of(jumps.cbegin(), jumps.cend(), [x](double at) { return std::abs(x - at) < 1e-3; }),
            QStringLiteral("a jump marked at %1").arg(x, 0, 'g', 12));
    if (everyJumpMarked)
        QCOMPARE(marked.size(), jumps.size());
    else
        QVERIFY(!marked.isEmpty());
    _draw(f);
    QCOMPARE(ofKind(m_marks, RyDomainOverlay::DottedLine).size(), marked.size());
}

namespace
{

// Parametric curves whose points satisfy an equation F(x, y) = 0, from
// which the distance of a drawn point to the curve is read.
struct ParametricCurve {
    const char* name;
    const char* x; // x(t) and y(t), in X for t
    const char* y;
    double low, high; // the domain of t
    double (*x_t)(double);
    double (*y_t)(double);
    double (*equation)(double x, double y);
};

const ParametricCurve parametricCurves[] = {
    { "x = sec t, y = tan t", "1/COS(X)", "TAN(X)", 0, 2 * M_PI, [](double t) { return 1 / std::cos(t); },
        [](double t) { return std::tan(t); }, [](double x, double y) { return x * x - y * y - 1; } },
    { "x = t, y = 1/cos t", "X", "1/COS(X)", -2 * M_PI, 2 * M_PI, [](double t) { return t; },
        [](double t) { return 1 / std::cos(t); }, [](double x, double y) { return y * std::cos(x) - 1; } },
    // Whole across the plot between its poles: a line traced once a period.
    { "x = tan t, y = 2", "TAN(X)", "2", 0, 2 * M_PI, [](double t) { return std::tan(t); },
        [](double) { return 2.0; }, [](double, double y) { return y - 2; } },
    // A pole without a change of sign.
    { "x = t, y = 1/t^2", "X", "1/X^2", -5, 5, [](double t) { return t; },
        [](double t) { return 1 / (t * t); }, [](double x, double y) { return y * x * x - 1; } },
    // Continuous: leaves the plot at the top and bottom and comes back.
    { "x = 3 cos t, y = 20 sin t", "3*COS(X)", "20*SIN(X)", 0, 2 * M_PI,
        [](double t) { return 3 * std::cos(t); }, [](double t) { return 20 * std::sin(t); },
        [](double x, double y) { return x * x / 9 + y * y / 400 - 1; } },
    // Continuous and steep: crosses the whole plot between two samples.
    { "x = 100000 (t - 1/2), y = 1", "100000*(X-0.5)", "1", 0, 1, [](double t) { return 100000 * (t - 0.5); },
        [](double) { return 1.0; }, [](double, double y) { return y - 1; } },
    // Polar curves, in radians over a turn: a line, a parabola and a
    // hyperbola of two branches.
    { "r = sec θ", "1/COS(X)", nullptr, 0, 2 * M_PI, [](double) { return 1.0; },
        [](double t) { return std::tan(t); }, [](double x, double) { return x - 1; } },
    { "r = 1/(1 - cos θ)", "1/(1-COS(X))", nullptr, 0, 2 * M_PI,
        [](double t) { return std::cos(t) / (1 - std::cos(t)); },
        [](double t) { return std::sin(t) / (1 - std::cos(t)); },
        [](double x, double y) { return y * y - 2 * x - 1; } },
    { "r = 1/(1 - 2 cos θ)", "1/(1-2*COS(X))", nullptr, 0, 2 * M_PI,
        [](double t) { return std::cos(t) / (1 - 2 * std::cos(t)); },
        [](double t) { return std::sin(t) / (1 - 2 * std::cos(t)); },
        [](double x, double y) { return (1 + 2 * x) * (1 + 2 * x) - x * x - y * y; } },
};

} // namespace

void TestCurveDrawing::parametricCurvesBreakAtPoles_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<double>("zoom"); // the plot from -6 to 6 by -4 to 4, times zoom
    QTest::addColumn<QSize>("size");
    for (const QSize size : { QSize(480, 360), QSize(1000, 760) })
        for (const double zoom : { 1.0, 100.0 })
            for (int i = 0; i < int(std::size(parametricCurves)); ++i)
                QTest::addRow(
                    "%s, zoom %g, %dx%d", parametricCurves[i].name, zoom, size.width(), size.height())
                    << i << zoom << size;
}

// A parametric curve is drawn where it is and nowhere else: no stroke joins
// the two sides of a pole, or the place where the curve leaves the plot to
// the place where it comes back, and every part of it on the plot is drawn,
// up to the plot's border.
void TestCurveDrawing::parametricCurvesBreakAtPoles()
{
    QFETCH(int, curve);
    QFETCH(double, zoom);
    QFETCH(QSize, size);
    const ParametricCurve& c = parametricCurves[curve];
    _layOutSmallPlot(size);
    RyPlane5& plane = m_make->plane;
    if (zoom != 1) {
        QPainter painter(&m_image);
        plane.options.SetPlane(-6 * zoom, 6 * zoom, -4 * zoom, 4 * zoom);
        plane.SetRect(m_image.rect(), &painter, m_make->rects);
    }
    RyFunction5 f = c.y ? m_make->make({ QString::fromLatin1(c.x), QString::fromLatin1(c.y) }, FT_PARAMETRIC)
                        : m_make->make({ QString::fromLatin1(c.x) }, FT_POLAR);
    f.options.constantSet = m_constants.get();
    f.options.Pen = RyPen(QColor(Qt::red));
    f.options.Pen.setWidthF(2);
    f.domain.low = c.low;
    f.domain.high = c.high;
    f.domain.lowEnd = f.domain.highEnd = 0;
    f.RegenerateAllBUTExec(false, false);
    RecordingPaintDevice device;
    {
        QPainter painter(&device);
        f.DrawCurve(&painter, m_marks, 255, 2, 1, false);
    }
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        f.DrawCurve(&painter, m_marks, 255, 2, 1, false);
    }
    QString name = QStringLiteral("curvedrawing-parametric-%1.png").arg(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
    QVERIFY(m_image.save(ryTestOutputPath(name)));

    // The distance of a screen point from the curve, in pixels, to first
    // order: |F| over the size of F's gradient in screen units.
    const auto distance = [&](QPointF at) {
        const auto F = [&](QPointF q) {
            const RyPoint p = plane.L(q);
            return c.equation(p.x, p.y);
        };
        const double dx = (F(at + QPointF(0.5, 0)) - F(at - QPointF(0.5, 0)));
        const double dy = (F(at + QPointF(0, 0.5)) - F(at - QPointF(0, 0.5)));
        return std::abs(F(at)) / std::hypot(dx, dy);
    };

    // Every stroke lies along the curve.
    const Painted painted = sort(device.shapes());
    for (const RecordedShape& polyline : painted.polylines) {
        const QVector<QPointF> points = pointsOf(polyline);
        for (int i = 1; i < points.size(); ++i) {
            const QPointF from = points.at(i - 1), to = points.at(i);
            const int steps = std::max(1, int(std::ceil(QLineF(from, to).length())));
            for (int k = 0; k <= steps; ++k) {
                const QPointF at = from + (to - from) * (double(k) / steps);
                RY_VERIFY2(distance(at) <= 1.5,
                    QStringLiteral("a stroke from (%1, %2) to (%3, %4) leaves the curve at (%5, %6)")
                        .arg(from.x())
                        .arg(from.y())
                        .arg(to.x())
                        .arg(to.y())
                        .arg(at.x())
                        .arg(at.y()));
            }
        }
    }

    // Every point of the curve on the plot, but for a rim of two pixels, has
    // the curve's colour within two pixels of it.
    const QRectF plot = plane.PlotArea().boundingRect().adjusted(2, 2, -2, -2);
    int checked = 0;
    constexpr int Points = 100000;
    for (int i = 0; i <= Points; ++i) {
        const double t = c.low + (c.high - c.low) * i / Points;
        const RyPoint onCurve(c.x_t(t), c.y_t(t));
        if (!std::isfinite(onCurve.x) || !std::isfinite(onCurve.y))
            continue;
        const QPointF at = plane.S(onCurve).toQPointF();
        if (!plot.contains(at))
            continue;
        ++checked;
        bool drawn = false;
        for (int dx = -2; dx <= 2 && !drawn; ++dx)
            for (int dy = -2; dy <= 2 && !drawn; ++dy)
                drawn = isCurvePixel(m_image.pixel(int(at.x()) + dx, int(at.y()) + dy));
        RY_VERIFY2(
            drawn, QStringLiteral("no curve at t = %1, (%2, %3)").arg(t).arg(onCurve.x).arg(onCurve.y));
    }
    QVERIFY(checked > 0);
}

void TestCurveDrawing::pictureOfTypicalCurves()
{
    QStringList functions { "X^2-4", "1/(X-3)", "TAN(X)" };
    QStringList denominators { "", "X-3", "" };
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_make->plane.DrawBackgroundAndGrid(&painter);
    m_make->plane.DrawB(&painter, false, false);
    for (int i = 0; i < functions.size(); ++i) {
        RyFunction5 f = _laidOut(functions.at(i), denominators.at(i));
        f.options.Initialize(i);
        f.options.constantSet = m_constants.get();
        f.RegenerateAllBUTExec(false, false);
        f.DrawCurve(&painter, m_marks, 255, f.options.Pen.widthF(), 1, false);
    }
    for (const RyDomainOverlay& mark : qAsConst(m_marks))
        mark.Draw(&painter, 1);
    painter.end();
    QVERIFY(m_image.save(ryTestOutputPath(QStringLiteral("curvedrawing-typical.png"))));
}

void TestCurveDrawing::pictureThroughTheCompile()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_make->plane.DrawBackgroundAndGrid(&painter);
    m_make->plane.DrawB(&painter, false, false);
    const QStringList entries { "y=x^2-4", "y=1/(x-3)", "y=tan(x)", "x=(y^2)/4-6", "y=gint(x/2) [-6,4)" };
    for (int i = 0; i < entries.size(); ++i) {
        RyFunction5 f(&m_make->plane);
        f.options.Initialize(i);
        f.options.Entered = entries.at(i);
        f.options.constantSet = m_constants.get();
        f.RegenerateExecs(false);
        RY_VERIFY2(f.isValid, entries.at(i));
        f.RegenerateAllBUTExec(false, false);
        f.DrawCurve(&painter, m_marks, 255, f.options.Pen.widthF(), 1, false);
    }
    for (const RyDomainOverlay& mark : qAsConst(m_marks))
        mark.Draw(&painter, 1);
    painter.end();
    QVERIFY(m_image.save(ryTestOutputPath(QStringLiteral("curvedrawing-compiled.png"))));
}

QTEST_MAIN(TestCurveDrawing)
#include "tst_curvedrawing.moc"
