#include "plot/Ry3DSurfacePolygon.h"

#include <QPainter>

void Ry3DSurfacePolygon::draw(QPainter* painter)
{
    QPen edge = painter->pen();
    edge.setColor(edgeColor);
    edge.setWidthF(highlighted ? 4.0 : edgeWidth);
    painter->setPen(edge);
    painter->setBrush(QBrush(fillColor, Qt::SolidPattern));
    if (count > 0)
        painter->drawPolygon(points, count, Qt::OddEvenFill);
}

void Ry3DSurfacePolygon::addPoint(QPoint p)
{
    if (count < Capacity)
        points[count++] = p;
}

QPolygon Ry3DSurfacePolygon::polygon() const
{
    QPolygon corners(count);
    for (int i = 0; i < count; ++i)
        corners[i] = points[i];
    return corners;
}
