/*
 * Shares painting and hit testing among flat polygons, whose subclasses supply the corners.
 */
#include "plot/Ry3DUFPolygonBase.h"

#include <QPainter>

bool Ry3DUFPolygonBase::closeToPoint(QPoint p)
{
    return polygon().containsPoint(p, Qt::WindingFill);
}

void Ry3DUFPolygonBase::_drawCorners(QPainter* painter, const QPoint* corners, int count) const
{
    painter->setBrush(pen.brush);
    QPen outline = _drawingPen(polygonHighlighted);
    if (dotted)
        outline.setStyle(Qt::DotLine);
    // Set even without corners, because Ry3DPolygon draws its dot with this pen.
    painter->setPen(outline);
    if (count > 0)
        painter->drawPolygon(corners, count, Qt::OddEvenFill);
}
