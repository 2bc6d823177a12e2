/*
 * Draws the mark at the end of a line: open, filled and notched heads, sectors, bars, circles and
 * slashes, alone or in groups. Draw finds the direction from the two points, sets the painter's
 * pen and brush, and places one or more basic shapes along the line. The shape methods rely on
 * that pen and brush, and take the direction afresh from the two points they are given, so an
 * offset point must stay on the same side of the line's start.
 */
#include "core/RyArrowMark1.h"

#include "core/AngleSystem.h"
#include "core/Painting.h"
#include "core/RyVector.h"

#include <QLineF>
#include <QPainter>
#include <QPointF>

#include <cmath>

namespace
{

constexpr double SamePointTolerance = 1e-8;

// v scaled to the length (a negative length reverses it); a zero vector stays zero.
RyVector scaledToLength(const RyVector& v, double length)
{
    return v.scaledTo(length);
}

// A quarter turn that keeps the length: (4, 0) becomes (0, 4).
RyVector perpendicular(const RyVector& v)
{
    return RyVector(-v.dy, v.dx);
}

RyVector timesScalar(const RyVector& v, double f)
{
    return RyVector(v.dx * f, v.dy * f);
}

// The wings shared by the open, filled and notched heads: D reaches back s
// along the line, the wing points A and B lie s / 2 to either side of it.
struct Wings {
    RyVector back;
    RyPoint a;
    RyPoint b;

    // For p (10, 0), q (0, 0) and s 4, back is (4, 0), and the wings are (6, 2) and (6, -2). A
    // negative s puts the wings beyond p, but A and B keep their sides because side is reversed
    // twice. If p equals q, both wings fall on p.
    Wings(const RyPoint& p, const RyPoint& q, double s)
    {
        back = scaledToLength(p - q, s);
        const RyVector side = scaledToLength(perpendicular(back), s * 0.5);
        a = p - back + side;
        b = p - back - side;
    }
};

} // namespace

QRect RyArrowMark1::Draw(
    QPainter* painter, const RyPoint& tip, const RyPoint& from, RyArrowType type, int size, bool advance)
{
    // Integer division: size 7 gives 3, so offsets in multiples of dir can fall slightly short of
    // the same part of s.
    const int half = size / 2;
    const RyVector dir = scaledToLength(tip - from, half);
    const RyPoint t = advance ? tip + dir : tip;
    const double s = size;
    const QRect bounds(
        QPoint(RyPixel(t.x - s), RyPixel(t.y - s)), QPoint(RyPixel(t.x + s), RyPixel(t.y + s)));
    // A null painter serves to ask for the bounds without drawing.
    if (!painter)
        return bounds;

    // A dashed line must not break up its mark, so the style is forced to solid. The painter keeps
    // this pen and brush after the call.
    QPen outline = pen.qPen();
    outline.setStyle(Qt::SolidLine);
    outline.setCapStyle(Qt::RoundCap);
    QBrush fill = brush;
    fill.setStyle(Qt::SolidPattern);
    painter->setPen(outline);
    painter->setBrush(fill);

    switch (type) {
    case ArrowOpen:
        Lines(painter, t, from, s);
        break;
    case ArrowTriangle:
        Triangle(painter, t, from, s);
        break;
    case ArrowNotched:
        Chevron(painter, t, from, s);
        break;
    case ArrowSector:
        Sector(painter, t, from, s);
        break;
    // Bars, circles and slashes mark the end point itself, so they are placed at tip and ignore
    // advance, unlike the heads placed at t.
    case ArrowBar:
        Bar(painter, tip, from, s);
        break;
    case ArrowFilledCircle:
        FilledCircle(painter, tip, from, s);
        break;
    case ArrowWhiteCircle:
        WhiteCircle(painter, tip, from, s);
        break;
    case ArrowOpenCircle:
        OpenCircle(painter, tip, from, s);
        break;
    case ArrowDoubleOpen:
        Lines(painter, t - dir, from, s);
        Lines(painter, t, from, s);
        break;
    case ArrowSlash:
        Slash(painter, tip, from, s);
        break;
    // At size 10 dir is 5 long, so the slashes lie 2 to either side of tip, 4 apart; the triple
    // form keeps the same spacing.
    case ArrowDoubleSlash:
        Slash(painter, tip - timesScalar(dir, 0.4), from, s);
        Slash(painter, tip + timesScalar(dir, 0.4), from, s);
        break;
    case ArrowTripleSlash:
        Slash(painter, tip - timesScalar(dir, 0.8), from, s);
        Slash(painter, tip, from, s);
        Slash(painter, tip + timesScalar(dir, 0.8), from, s);
        break;
    case ArrowDoubleTriangle:
        Triangle(painter, t - dir, from, s);
        Triangle(painter, t, from, s);
        break;
    case ArrowDoubleNotched:
        Chevron(painter, t - dir, from, s);
        Chevron(painter, t, from, s);
        break;
    // The negative size turns the rear head round. At size 10 its tip is 15 behind t and its wings
    // 5 behind, while the front head has its tip 10 past t and its wings level with t.
    case ArrowOpenBackToBack:
        Lines(painter, t - timesScalar(dir, 3), from, -s);
        Lines(painter, t + timesScalar(dir, 2), from, s);
        break;
    case ArrowTriangleBackToBack:
        Triangle(painter, t - timesScalar(dir, 3), from, -s);
        Triangle(painter, t + timesScalar(dir, 2), from, s);
        break;
    case ArrowNotchedBackToBack:
        Chevron(painter, t - timesScalar(dir, 3), from, -s);
        Chevron(painter, t + timesScalar(dir, 2), from, s);
        break;
    case ArrowOpenWithBar:
        Lines(painter, t, from, s);
        Bar(painter, t, from, s);
        break;
    case ArrowDoubleBar:
        Bar(painter, tip - timesScalar(dir, 0.25), from, s);
        Bar(painter, tip + timesScalar(dir, 0.25), from, s);
        break;
    case ArrowTripleBar:
        Bar(painter, tip, from, s);
        Bar(painter, tip - timesScalar(dir, 0.5), from, s);
        Bar(painter, tip + timesScalar(dir, 0.5), from, s);
        break;
    // Two dir make a whole size when it is even, so the rear tip just touches the base of the
    // front triangle.
    case ArrowTwoTriangles:
        Triangle(painter, t - timesScalar(dir, 2), from, s);
        Triangle(painter, t, from, s);
        break;
    }
    return bounds;
}

void RyArrowMark1::Lines(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    const Wings w(p, q, s);
    const QLineF segments[2]
        = { QLineF(w.a.toQPointF(), p.toQPointF()), QLineF(w.b.toQPointF(), p.toQPointF()) };
    painter->drawLines(segments, 2);
}

void RyArrowMark1::Bar(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    const RyVector side = scaledToLength(perpendicular(p - q), s * 0.5);
    painter->drawLine(QLineF((p + side).toQPointF(), (p - side).toQPointF()));
}

void RyArrowMark1::Triangle(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    const Wings w(p, q, s);
    const QPointF corners[3] = { w.a.toQPointF(), p.toQPointF(), w.b.toQPointF() };
    painter->drawPolygon(corners, 3, Qt::OddEvenFill);
}

void RyArrowMark1::Chevron(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    const Wings w(p, q, s);
    // The fourth corner is the notch, halfway between the tip and the line joining the wings.
    const QPointF corners[4]
        = { w.a.toQPointF(), p.toQPointF(), w.b.toQPointF(), (p - timesScalar(w.back, 0.5)).toQPointF() };
    painter->drawPolygon(corners, 4, Qt::OddEvenFill);
}

void RyArrowMark1::Sector(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    if (std::fabs(p.x - q.x) <= SamePointTolerance && std::fabs(p.y - q.y) <= SamePointTolerance)
        return;
    const Wings w(p, q, s);
    const RyVector e = w.b - p;
    const RyVector f = w.a - p;
    const bool eIsZero = std::fabs(e.dx) <= SamePointTolerance && std::fabs(e.dy) <= SamePointTolerance;
    // Qt measures pie angles anticlockwise while y runs down, hence the negated dy. For the wing
    // (-4, -2) the start is about 153.4 degrees, and drawPie takes it in sixteenths of a degree.
    const double start = eIsZero ? 1000 : std::atan2(-e.dy, e.dx);
    const double span = e.ACWAngle(f);
    const QRect square(RyPixel(p.x - s), RyPixel(p.y - s), RyPixel(2 * s), RyPixel(2 * s));
    painter->drawPie(square, RyPixel(start * DegreesPerRadian * 16), RyPixel(span * DegreesPerRadian * 16));
}

// A circle has no direction, so the second point is unused; the fill is whatever brush the painter
// holds, which the white and open circles replace first.
void RyArrowMark1::FilledCircle(QPainter* painter, const RyPoint& p, const RyPoint&, double s)
{
    safeDrawEllipse(painter, p.toQPointF(), RyPixel(s), RyPixel(s));
}

void RyArrowMark1::WhiteCircle(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    FilledCircle(painter, p, q, s);
}

void RyArrowMark1::OpenCircle(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    painter->setBrush(Qt::NoBrush);
    FilledCircle(painter, p, q, s);
}

// The stroke leans, because its ends are shifted along the line as well as across it: for p (10,
// 0), q (0, 0) and s 4 it runs from (9, -2) to (11, 2), with p at its middle.
void RyArrowMark1::Slash(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    const RyVector along = scaledToLength(p - q, 0.25 * s);
    const RyVector side = scaledToLength(perpendicular(along), s * 0.5);
    painter->drawLine(QLineF((p - along - side).toQPointF(), (p + along + side).toQPointF()));
}

void RyArrowMark1::BackSlash(QPainter* painter, const RyPoint& p, const RyPoint& q, double s)
{
    const RyVector along = scaledToLength(p - q, s);
    const RyVector side = scaledToLength(perpendicular(along), s);
    painter->drawLine(QLineF((p - along + side).toQPointF(), (p - side).toQPointF()));
}
