/*
 * Stores an arrowhead as projected screen points, so that draw needs no space; set has to run
 * first, and again whenever the projection changes.
 */
#include "plot/Ry3DArrow.h"

#include "core/RyPen.h"
#include "plot/RySpace3D.h"

void Ry3DArrow::set(const RySpace3D* space, const RyPoint3D& a, const RyPoint3D& b, const RyPen& arrowPen,
    RyArrowType style, int headSize)
{
    const RyPoint3D projectedTip = space->S(a);
    const RyPoint3D projectedTail = space->S(b);
    tip = QPointF(projectedTip.x, projectedTip.y);
    tail = QPointF(projectedTail.x, projectedTail.y);
    pen = arrowPen.qPen();
    arrowType = style;
    size = headSize;
    // Ry3DEquation scales its depth by 4 too, so both sort on one scale.
    depth = 4 * projectedTip.z;
}

void Ry3DArrow::draw(QPainter* painter)
{
    RyArrowMark1 head;
    head.pen = RyPen(pen);
    QColor fill = pen.color();
    // Only the fill loses its transparency; the outline pen keeps its own.
    fill.setAlpha(255);
    head.brush = QBrush(fill, Qt::SolidPattern);
    head.Draw(painter, RyPoint(tip), RyPoint(tail), arrowType, size, false);
}
