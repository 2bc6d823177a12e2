// Drawing of points and vectors, complex numbers, traced relations, slope
// fields and parametric direction marks on a laid-out plane, and a picture
// of every kind together.

#include "RyTestSupport.h"
#include "core/RecordingPaintDevice.h"
#include "function/AlgebraProgram.h"
#include "function/HandCompiledFunctions.h"

#include "core/RyConstantSet.h"
#include "core/RyPointMark1.h"
#include "plot/RyDomainOverlay.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

namespace
{

constexpr int PageSize = 600;

// Keeps the recorded order, which pointLines relies on. The word must be followed by a space or be
// the whole text, so a longer keyword that merely begins with it is not taken.
QList<RecordedShape> startingWith(const QList<RecordedShape>& shapes, const QString& word)
{
    QList<RecordedShape> found;
    for (const RecordedShape& s : shapes)
        if (s.text.startsWith(word + QLatin1Char(' ')) || s.text == word)
            found << s;
    return found;
}

// The numbers of a recorded "line x1,y1 x2,y2".
QLineF lineOf(const RecordedShape& shape)
{
    const QStringList words = shape.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList a = words.at(1).split(QLatin1Char(','));
    const QStringList b = words.at(2).split(QLatin1Char(','));
    return QLineF(a.at(0).toDouble(), a.at(1).toDouble(), b.at(0).toDouble(), b.at(1).toDouble());
}

// Compares each coordinate by itself, so the accepted area is a square, limits included. A NaN in
// either point makes it false.
bool near(QPointF a, QPointF b, double tolerance = 0.01)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

} // namespace

// The tests build a function on the plane in m_make, draw it with _draw into a recording device
// and check the recorded shapes, largely against positions projected by that same plane. End marks
// and chevrons are read from m_marks. pictureOfEveryKind paints into m_image instead.
class TestPointSetDrawing : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so no plane, constants or
    // marks carry over.
    void init();

    void separateAndSmoothPoints();
    void vectors_data();
    void vectors();
    void pointLines();
    void polarPointLines();
    void complexNumber();
    void implicitPaths();
    void slopeField();
    void slopeFieldWithoutSteps();
    void slopeFieldOnThePlotOnly();
    void domainEndsOnThePlotOnly();
    void parameterDirection();
    void pictureOfEveryKind();

private:
    RyFunction5 _compiled(const QString& entry);
    // With regenerate false the point lists are drawn as they stand, which lets implicitPaths edit
    // them first.
    QList<RecordedShape> _draw(RyFunction5& f, bool regenerate = true);
    // The marks of one kind the drawing collected.
    QList<RyDomainOverlay> _marksOfKind(int kind) const;

    // Owns the plane that the functions point to, so a function must not be used once init has
    // replaced it.
    std::unique_ptr<HandCompiledFunctions> m_make;
    std::unique_ptr<RyConstantSet> m_constants;
    QImage m_image { PageSize, PageSize, QImage::Format_ARGB32_Premultiplied };
    // Filled by DrawCurve and not emptied by _draw; only init and parameterDirection clear it.
    QVector<RyDomainOverlay> m_marks;
};

void TestPointSetDrawing::init()
{
    m_make.reset(new HandCompiledFunctions);
    m_constants.reset(new RyConstantSet);
    m_marks.clear();
    m_image.fill(Qt::white);
    // Local, so the painter ends with this function and a test can open its own on m_image: an
    // image takes one painter at a time.
    QPainter painter(&m_image);
    m_make->layOut(&painter, QRect(0, 0, PageSize, PageSize));
}

RyFunction5 TestPointSetDrawing::_compiled(const QString& entry)
{
    RyFunction5 f(&m_make->plane);
    f.options.constantSet = m_constants.get();
    f.options.Entered = entry;
    f.options.PointStyle = PointCircle;
    f.RegenerateExecs(false);
    return f;
}

QList<RecordedShape> TestPointSetDrawing::_draw(RyFunction5& f, bool regenerate)
{
    if (regenerate)
        f.RegenerateAllBUTExec(false, false);
    RecordingPaintDevice device;
    QPainter painter(&device);
    f.DrawCurve(&painter, m_marks, 255, f.options.Pen.widthF(), 1, false);
    painter.end();
    return device.shapes();
}

QList<RyDomainOverlay> TestPointSetDrawing::_marksOfKind(int kind) const
{
    QList<RyDomainOverlay> found;
    for (const RyDomainOverlay& mark : m_marks)
        if (mark.kind == kind)
            found << mark;
    return found;
}

void TestPointSetDrawing::separateAndSmoothPoints()
{
    RyFunction5 f = _compiled(QStringLiteral("(0,0)~(1,1)~(2,0); (5,5)"));
    QCOMPARE(int(f.components.GetType()), int(FT_POINTS));
    const QList<RecordedShape> shapes = _draw(f);
    // Four markers, and one smoothed curve through the first three points:
    // the separate point after them is not joined.
    QCOMPARE(startingWith(shapes, QStringLiteral("ellipse")).size(), 4);
    const QList<RecordedShape> curves = startingWith(shapes, QStringLiteral("polyline"));
    QCOMPARE(curves.size(), 1);
    const QStringList words = curves.at(0).text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The keyword and the three entered points would make 4 words. More than 4 means that the
    // curve has points in between and is not just the entered points joined.
    QVERIFY(words.size() > 4);
    const auto pointOf = [](const QString& word) {
        const QStringList xy = word.split(QLatin1Char(','));
        return QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    };
    QVERIFY(near(pointOf(words.at(1)), m_make->plane.S(RyPoint(0, 0)).toQPointF(), 0.5));
    QVERIFY(near(pointOf(words.last()), m_make->plane.S(RyPoint(2, 0)).toQPointF(), 0.5));
}

void TestPointSetDrawing::vectors_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<RyPoint>("from");
    QTest::addColumn<RyPoint>("to");
    QTest::newRow("a single vector starts at the origin") << "<3,4>" << RyPoint(0, 0) << RyPoint(3, 4);
    QTest::newRow("a vector added to a point starts there")
        << "(1,2)+<3,4>" << RyPoint(1, 2) << RyPoint(4, 6);
}

void TestPointSetDrawing::vectors()
{
    QFETCH(QString, entry);
    QFETCH(RyPoint, from);
    QFETCH(RyPoint, to);
    RyFunction5 f = _compiled(entry);
    f.options.VectorArrowSize = 12;
    const QList<RecordedShape> shapes = _draw(f);
    const QList<RecordedShape> lines = startingWith(shapes, QStringLiteral("line"));
    QCOMPARE(lines.size(), 1);
    const QLineF line = lineOf(lines.at(0));
    QVERIFY(near(line.p1(), m_make->plane.S(from).toQPointF()));
    QVERIFY(near(line.p2(), m_make->plane.S(to).toQPointF()));
    // The arrowhead: a triangle with its tip at the vector's end, 12 pixels
    // long.
    const QList<RecordedShape> heads = startingWith(shapes, QStringLiteral("polygon"));
    QCOMPARE(heads.size(), 1);
    const QStringList corners = heads.at(0).text.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1);
    QCOMPARE(corners.size(), 3);
    const QPointF tip = m_make->plane.S(to).toQPointF();
    // Largest distance from the tip to a corner. The corner at the tip adds about 0, so this
    // measures the rear corners in whatever order the three come.
    double reach = 0;
    bool tipFound = false;
    for (const QString& corner : corners) {
        const QStringList xy = corner.split(QLatin1Char(','));
        const QPointF p(xy.at(0).toDouble(), xy.at(1).toDouble());
        tipFound |= near(p, tip, 0.5);
        reach = std::max(reach, std::hypot(p.x() - tip.x(), p.y() - tip.y()));
    }
    QVERIFY(tipFound);
    // A band around the set size of 12 rather than an exact length, since the distance to a rear
    // corner also depends on the width of the head.
    QVERIFY2(reach > 8 && reach < 14, qPrintable(QString::number(reach)));
}

void TestPointSetDrawing::pointLines()
{
    RyFunction5 f = _compiled(QStringLiteral("(3,4)"));
    f.options.ShowPointLines = true;
    const QList<RecordedShape> lines = startingWith(_draw(f), QStringLiteral("line"));
    // The order is part of the check: the first line runs level from (3,4) to (0,4) on the y axis,
    // the second straight down to (3,0) on the x axis.
    QCOMPARE(lines.size(), 2);
    const QPointF at = m_make->plane.S(RyPoint(3, 4)).toQPointF();
    const QPointF onY = m_make->plane.S(RyPoint(0, 4)).toQPointF();
    const QPointF onX = m_make->plane.S(RyPoint(3, 0)).toQPointF();
    QVERIFY(near(lineOf(lines.at(0)).p1(), at, 1) && near(lineOf(lines.at(0)).p2(), onY, 1));
    QVERIFY(near(lineOf(lines.at(1)).p1(), at, 1) && near(lineOf(lines.at(1)).p2(), onX, 1));
    for (const RecordedShape& line : lines)
        QCOMPARE(line.pen.style(), Qt::DashLine);
}

void TestPointSetDrawing::polarPointLines()
{
    // Set before compiling and drawing, so that 90 means degrees and the point lies at (0,6),
    // straight above the origin.
    m_make->setAngleSystem(AS_DEGREES);
    RyFunction5 f = _compiled(QStringLiteral("p(6,90)"));
    f.options.ShowPointLines = true;
    const QList<RecordedShape> shapes = _draw(f);
    // The radius, dashed, from the point to the origin.
    const QList<RecordedShape> lines = startingWith(shapes, QStringLiteral("line"));
    QCOMPARE(lines.size(), 1);
    const QPointF origin = m_make->plane.S(RyPoint(0, 0)).toQPointF();
    QVERIFY(near(lineOf(lines.at(0)).p2(), origin, 1));
    QCOMPARE(lines.at(0).pen.style(), Qt::DashLine);
    // A quarter arc of a third of that radius about the origin.
    const QList<RecordedShape> arcs = startingWith(shapes, QStringLiteral("path"));
    QCOMPARE(arcs.size(), 1);
    // With the point straight above the origin, the difference of the two heights is the full
    // radius in pixels. Screen y grows downward, so the origin has the larger one.
    const double radius = 0.33333 * (origin.y() - m_make->plane.S(RyPoint(0, 6)).y);
    // A quarter circle about the origin fits in a square whose side is its radius, so width and
    // height are both compared with it.
    const QRectF bounds = arcs.at(0).path.boundingRect();
    QVERIFY2(std::abs(bounds.width() - radius) < 1.5 && std::abs(bounds.height() - radius) < 1.5,
        qPrintable(QStringLiteral("%1 %2 %3").arg(bounds.width()).arg(bounds.height()).arg(radius)));
    QVERIFY(bounds.left() >= origin.x() - 1 && bounds.bottom() <= origin.y() + 1);
}

void TestPointSetDrawing::complexNumber()
{
    // 3 + 4i as the compile leaves it: n, a, b.
    RyFunction5 f = m_make->make(
        QStringList { QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4") }, FT_COMPLEX);
    f.options.constantSet = m_constants.get();
    f.options.PointStyle = PointCircle;
    // Indexes 1 and 2 are marked not valid while index 0 stays as make set it; the line must still
    // end at (3, 4).
    f.execArrays[1].valid = f.execArrays[2].valid = false;
    const QList<RecordedShape> shapes = _draw(f);
    const QList<RecordedShape> lines = startingWith(shapes, QStringLiteral("line"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(near(lineOf(lines.at(0)).p1(), m_make->plane.S(RyPoint(0, 0)).toQPointF()));
    QVERIFY(near(lineOf(lines.at(0)).p2(), m_make->plane.S(RyPoint(3, 4)).toQPointF()));
    QCOMPARE(startingWith(shapes, QStringLiteral("ellipse")).size(), 1);
}

void TestPointSetDrawing::implicitPaths()
{
    // The traced expression is the left side minus the right side, zero on a circle of radius 2.
    // The two sides are also given separately, together with the relation.
    RyFunction5 f = m_make->make(QStringList { QStringLiteral("X^2+Y^2-4") }, FT_RELATION);
    f.options.constantSet = m_constants.get();
    f.leftSideExec = compiledExpression(QStringLiteral("X^2+Y^2"));
    f.rightSideExec = compiledExpression(QStringLiteral("4"));
    f.relation = OP_LESS;
    // Traced here and not in _draw, because the break below has to be put in between tracing and
    // drawing.
    f.RegenerateAllBUTExec(false, false);
    // The traced circle split into two paths, as a tracing may leave it.
    RyDisplayList& list = f.pointLists[0];
    const int half = list.entries.size() / 2;
    // A raised pen starts a new path at this entry: entries 0 to half - 1 form the first polyline,
    // the rest the second. The list must not be empty, or the index is out of range.
    list.entries[half].penUp = true;
    const QList<RecordedShape> polylines = startingWith(_draw(f, false), QStringLiteral("polyline"));
    QCOMPARE(polylines.size(), 2);
    // Each path is drawn whole, from its first point on; a strict relation
    // is dashed.
    const int total
        = polylines.at(0).text.count(QLatin1Char(' ')) + polylines.at(1).text.count(QLatin1Char(' '));
    // One space stands before each point, so counting spaces counts points. A path that lost the
    // point at the break would leave the total one short.
    QCOMPARE(total, list.entries.size());
    QCOMPARE(polylines.at(0).pen.style(), Qt::DashLine);
}

void TestPointSetDrawing::slopeField()
{
    QPainter painter(&m_image);
    m_make->layOut(&painter, QRect(0, 0, 500, 500));
    painter.end();
    // A plane of 500 x 500 pixels with 10 minor steps from -10 to 10.
    m_make->plane.rect = QRect(0, 0, 500, 500);
    // Set directly on the axes after the layout, so that the numbers below hold exactly: 20 units
    // on 500 pixels make 25 pixels a unit and 50 a step.
    for (RyAxis5* axis : { m_make->plane.xAxis, m_make->plane.yAxis }) {
        axis->min = -10;
        axis->max = 10;
        axis->minorStep = 2;
    }
    RyFunction5 f = m_make->make(QStringList { QStringLiteral("0*X") }, FT_SLOPEFIELD);
    f.options.constantSet = m_constants.get();
    f.options.slopeRatio = 1;
    const QList<RecordedShape> lines = startingWith(_draw(f), QStringLiteral("line"));
    // From -10 to 10 in steps of 2, both ends included, there are 11 places on each axis.
    QCOMPARE(lines.size(), 11 * 11);
    for (const RecordedShape& shape : lines) {
        const QLineF line = lineOf(shape);
        // Horizontal, half-length int(0.8 x 25) = 20 pixels.
        QVERIFY(std::abs(line.dy()) < 1e-9);
        QVERIFY2(std::abs(std::abs(line.dx()) - 40) < 1e-9, qPrintable(shape.text));
        QCOMPARE(shape.pen.color().alpha(), 150);
    }
}

void TestPointSetDrawing::slopeFieldWithoutSteps()
{
    // A step of 0 would never advance a sampling loop, so the field has to give up with no samples
    // and no shapes. The list at index 0 must exist all the same, since the last check reads it.
    for (RyAxis5* axis : { m_make->plane.xAxis, m_make->plane.yAxis })
        axis->minorStep = 0;
    RyFunction5 f = m_make->make(QStringList { QStringLiteral("X") }, FT_SLOPEFIELD);
    f.options.constantSet = m_constants.get();
    f.options.slopeRatio = 1;
    QVERIFY(_draw(f).isEmpty());
    QVERIFY(f.pointLists.at(0).entries.isEmpty());
}

// A field sampled over the axes' typed ranges, wider than the plot they
// were laid out with: a sample off the plot has no segment (the plane would
// hold it at the plot's edge), and one on it points along the field.
void TestPointSetDrawing::slopeFieldOnThePlotOnly()
{
    QPainter painter(&m_image);
    m_make->layOut(&painter, QRect(0, 0, 500, 500));
    painter.end();
    RyPlane5& plane = m_make->plane;
    for (RyAxis5* axis : { plane.xAxis, plane.yAxis }) {
        // The typed range decides where samples are taken, min and max what is on the plot. Giving
        // them different values, 10 and 5, lets the test tell which one is used where.
        axis->minText = QStringLiteral("-10");
        axis->maxText = QStringLiteral("10");
        axis->min = axis->gridMin = -5;
        axis->max = axis->gridMax = 5;
        axis->minorStep = 2;
    }
    RyFunction5 f = m_make->make(QStringList { QStringLiteral("X/2") }, FT_SLOPEFIELD);
    f.options.constantSet = m_constants.get();
    f.options.slopeRatio = 1;
    const QList<RecordedShape> lines = startingWith(_draw(f), QStringLiteral("line"));
    // Samples off the plot stay in the list; they are left out only when the segments are drawn.
    QCOMPARE(f.pointLists.at(0).entries.size(), 11 * 11);
    // x and y from -4 to 4.
    QCOMPARE(lines.size(), 5 * 5);
    for (const RecordedShape& shape : lines) {
        const QLineF line = lineOf(shape);
        const RyPoint centre = plane.L(line.center());
        QVERIFY2(plane.Visible(centre), qPrintable(shape.text));
        QVERIFY(std::abs(centre.x - std::round(centre.x)) < 1e-6);
        // A point one pixel farther along the segment, converted back to the plane. Measuring the
        // slope there takes out the downward screen y and the scales of the axes, so at x = 4 it
        // must be 2.
        const RyPoint ahead = plane.L(line.center() + line.unitVector().p2() - line.unitVector().p1());
        const double slope = (ahead.y - centre.y) / (ahead.x - centre.x);
        QVERIFY2(std::abs(slope - centre.x / 2) < 1e-6, qPrintable(shape.text));
    }
}

// x = y^2 over the closed interval from -1 to 4, on a plane whose x axis
// is shorter than its y axis: the end at y = 4 lies at x = 16, off the
// plot, and has no mark (the plane would hold it at the plot's edge).
void TestPointSetDrawing::domainEndsOnThePlotOnly()
{
    QPainter painter(&m_image);
    m_make->layOut(&painter, QRect(0, 0, 500, 500));
    painter.end();
    RyPlane5& plane = m_make->plane;
    // With y reaching 20, a value of 16 checked against the y axis would pass. Only a check
    // against the x axis leaves the upper end out, so mixing up the axes shows.
    plane.yAxis->min = plane.yAxis->gridMin = -20;
    plane.yAxis->max = plane.yAxis->gridMax = 20;
    RyFunction5 f = m_make->make(QStringLiteral("X^2"), FT_INVERSE);
    f.options.constantSet = m_constants.get();
    f.options.ShowLow = f.options.ShowHigh = true;
    f.domain.low = -1;
    f.domain.high = 4;
    f.domain.lowEnd = f.domain.highEnd = 6;
    _draw(f);
    const QList<RyDomainOverlay> ends = _marksOfKind(RyDomainOverlay::ClosedEnd);
    QCOMPARE(ends.size(), 1);
    // The low end y = -1 gives x = 1, so the remaining mark is at (1, -1) and not at (-1, 1).
    QVERIFY(near(ends.at(0).p1, plane.S(RyPoint(1, -1)).toQPointF()));
}

void TestPointSetDrawing::parameterDirection()
{
    RyFunction5 f
        = m_make->make(QStringList { QStringLiteral("X-4"), QStringLiteral("X/2-2") }, FT_PARAMETRIC);
    // As t goes from 0 to 8, x runs from -4 to 4 and y from -2 to 2: a straight line rising to the
    // right.
    f.options.constantSet = m_constants.get();
    f.domain.low = 0;
    f.domain.high = 8;
    f.options.ShowParameterDirection = true;
    _draw(f);
    const QList<RyDomainOverlay> chevrons = _marksOfKind(RyDomainOverlay::Chevron);
    QCOMPARE(chevrons.size(), 3);
    const QVector<RyDisplayEntry>& entries = f.pointLists.at(0).entries;
    // The marks stand at a third, two thirds and the whole of the entry count less 4, in
    // whole-number division; 304 entries would give n = 300 and the indexes 100, 200 and 300.
    const int n = entries.size() - 4;
    const int at[] = { n / 3, 2 * n / 3, n };
    for (int i = 0; i < 3; ++i) {
        QVERIFY(near(chevrons.at(i).p1, m_make->plane.S(entries.at(at[i]).point).toQPointF()));
        // Pointing toward increasing t: up and to the right.
        QVERIFY(chevrons.at(i).p1.x() > chevrons.at(i).p2.x());
        QVERIFY(chevrons.at(i).p1.y() < chevrons.at(i).p2.y());
    }

    // A jump of y from -1 to 1 just before the first chevron's sample: the
    // chevron points along the curve, to the right, not up across the jump.
    RyFunction5 jumping = m_make->make(
        QStringList { QStringLiteral("X-4"), QStringLiteral("2*GINT(X-2.663)+1") }, FT_PARAMETRIC);
    // The step is at t = 2.663, just short of 2.667, a third of 8. There GINT goes from -1 to 0,
    // and y from 2 x -1 + 1 = -1 to 1.
    jumping.options.constantSet = m_constants.get();
    jumping.domain.low = 0;
    jumping.domain.high = 8;
    jumping.options.ShowParameterDirection = true;
    // Removes the chevrons of the straight line, so that the count below is for this curve alone.
    m_marks.clear();
    _draw(jumping);
    const QList<RyDomainOverlay> along = _marksOfKind(RyDomainOverlay::Chevron);
    QCOMPARE(along.size(), 3);
    for (const RyDomainOverlay& chevron : along) {
        QVERIFY(chevron.p1.x() > chevron.p2.x());
        // Level, because the curve is flat between its jumps; a direction taken from two points
        // across a jump would be steep.
        QVERIFY(std::abs(chevron.p1.y() - chevron.p2.y()) < 1e-9);
    }
}

void TestPointSetDrawing::pictureOfEveryKind()
{
    REQUIRE_ALGEBRA_PROGRAM();
    m_make->setAngleSystem(AS_RADIANS);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    // This painter stays open to the end: grid, curves and marks go into m_image one over the
    // other, so _draw with its recording device is not used.
    m_make->layOut(&painter, QRect(0, 0, PageSize, PageSize));
    m_make->plane.DrawBackgroundAndGrid(&painter);
    m_make->plane.DrawB(&painter, false, false);
    const char* entries[] = { "x^2+y^2=25", "sin(x)=cos(y)", "r=4sin(3θ)", "x=4cos(3t); y=4sin(2t)",
        "(1,1)~(3,4)~(6,2); (-8,6)+<3,-2>", "z^3=27i", "x^2+4y^2<16" };
    // Copies of a function are not compiled: the page keeps these.
    std::vector<std::unique_ptr<RyFunction5>> functions;
    for (int i = 0; i < int(sizeof entries / sizeof *entries); ++i) {
        functions.emplace_back(new RyFunction5(&m_make->plane));
        RyFunction5& f = *functions.back();
        // Comes first, so that it cannot replace the values set after it.
        f.options.Initialize(i);
        f.options.constantSet = m_constants.get();
        f.options.Entered = QString::fromUtf8(entries[i]);
        f.options.ShowParameterDirection = true;
        f.RegenerateExecs(false);
        QVERIFY2(f.isValid, entries[i]);
        f.RegenerateAllBUTExec(false, false);
    }
    QCOMPARE(int(functions.at(1)->components.GetType()), int(FT_RELATION));
    QCOMPARE(int(functions.at(2)->components.GetType()), int(FT_POLAR));
    QCOMPARE(int(functions.at(3)->components.GetType()), int(FT_PARAMETRIC));
    QCOMPARE(int(functions.at(4)->components.GetType()), int(FT_POINTS));
    QCOMPARE(int(functions.at(5)->components.GetType()), int(FT_COMPLEX));
    QCOMPARE(functions.at(5)->pointLists.at(0).entries.size(), 3);
    for (auto& f : functions)
        f->DrawCurve(&painter, m_marks, 255, f->options.Pen.widthF(), 1, false);
    // Painted after all the curves, so that no curve covers a mark.
    for (const RyDomainOverlay& mark : qAsConst(m_marks))
        mark.Draw(&painter, 1);
    painter.end();
    QVERIFY(m_image.save(ryTestOutputPath(QStringLiteral("curve_kinds.png"))));
}

QTEST_MAIN(TestPointSetDrawing)
#include "tst_pointsetdrawing.moc"
