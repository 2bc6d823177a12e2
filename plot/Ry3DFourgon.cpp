/*
 * Gathers corners in a fixed array through addPoint; drawing reads the first count, the hit test
 * all slots.
 */
#include "plot/Ry3DFourgon.h"

void Ry3DFourgon::draw(QPainter* painter)
{
    _drawCorners(painter, points, count);
}

QPolygon Ry3DFourgon::polygon() const
{
    QPolygon corners(Capacity);
    for (int i = 0; i < Capacity; ++i)
        corners[i] = points[i];
    return corners;
}

void Ry3DFourgon::addPoint(QPoint p)
{
    if (count < Capacity)
        points[count++] = p;
}
