/*
 * Gathers curve samples in order and joins them; a skipped sample leaves no gap, as its neighbours
 * are connected.
 */
#include "plot/Ry3DPolyLine.h"

#include <QPainter>

#include <cmath>

void Ry3DPolyLine::addPoint(QPointF p)
{
    if (!std::isnan(p.x()))
        points.append(p);
}

void Ry3DPolyLine::draw(QPainter* painter)
{
    if (points.isEmpty())
        return;
    painter->setPen(pen.qPen());
    painter->drawPolyline(points.constData(), points.size());
}
