#pragma once

#include <QPointF>
#include <QPolygonF>

// A polygon with cyclic vertex access.
class RyPolygon : public QPolygonF
{
public:
    using QPolygonF::QPolygonF;
    RyPolygon() = default;
    RyPolygon(const QPolygonF& polygon)
        : QPolygonF(polygon)
    {
    }

    // The vertex at i taken cyclically (-1 is the last); a null point when
    // the polygon is empty.
    QPointF ring(int i) const;
};
