/*
 * Collects corners in a growing list, painted and hit tested through the base class.
 */
#include "plot/Ry3DPolygon.h"

#include "core/Painting.h"

#include <QPainter>

#include <cmath>

void Ry3DPolygon::draw(QPainter* painter)
{
    _drawCorners(painter, points.constData(), points.size());
    // Uses the outline pen that _drawCorners left on the painter.
    if (showMarkPoint)
        painter->drawLine(markPoint, markPoint);
}

QPolygon Ry3DPolygon::polygon() const
{
    return QPolygon(points);
}

void Ry3DPolygon::addPoint(QPoint p)
{
    points.append(p);
}

void Ry3DPolygon::addPolygon(const QPolygonF& q)
{
    points.reserve(points.size() + q.size());
    // Adding 0.5 before floor turns 2.5 into 3 and -2.5 into -2.
    for (const QPointF& p : q)
        points.append(QPoint(RyPixel(std::floor(p.x() + 0.5)), RyPixel(std::floor(p.y() + 0.5))));
}
