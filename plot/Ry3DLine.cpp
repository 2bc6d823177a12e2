/*
 * Keeps a line as two screen ends and a depth key; set projects world points and hands them to
 * setScaled, which stores them for draw.
 */
#include "plot/Ry3DLine.h"

#include "plot/RySpace3D.h"

#include <QPainter>

void Ry3DLine::set(
    const RySpace3D* space, const RyPoint3D& a, const RyPoint3D& b, const RyPen& linePen, bool dotted)
{
    setScaled(space->S(a), space->S(b), linePen, dotted);
}

void Ry3DLine::setScaled(const RyPoint3D& a, const RyPoint3D& b, const RyPen& linePen, bool dotted)
{
    // Replaces only the RyPen part of pen; the dotted style must follow, or this assignment would
    // undo it.
    static_cast<RyPen&>(pen) = linePen;
    if (dotted)
        pen.setStyle(Qt::DotLine);
    p1 = QPointF(a.x, a.y);
    p2 = QPointF(b.x, b.y);
    // Ends at depths 1 and 3 give 2 * (1 + 3) = 8, four times their mean.
    depth = 2 * (a.z + b.z);
}

void Ry3DLine::draw(QPainter* painter)
{
    painter->setPen(_drawingPen(highlighted));
    painter->drawLine(p1, p2);
}

namespace
{

// QPointF's own == forgives tiny differences; lines compare exactly.
bool samePoint(const QPointF& a, const QPointF& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

} // namespace

bool Ry3DLine::operator==(const Ry3DLine& other) const
{
    return type == other.type
        && ((samePoint(p1, other.p1) && samePoint(p2, other.p2))
            || (samePoint(p1, other.p2) && samePoint(p2, other.p1)));
}
