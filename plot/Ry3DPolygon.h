#pragma once

#include "plot/Ry3DUFPolygonBase.h"

#include <QPoint>
#include <QPolygonF>
#include <QVector>

// A flat polygon of any number of corners, with an optional dot drawn after
// it.
class Ry3DPolygon : public Ry3DUFPolygonBase
{
public:
    static constexpr Ry3DElementTypes Type = E3D_POLYGON;

    Ry3DPolygon()
        : Ry3DUFPolygonBase(Type)
    {
    }

    void draw(QPainter* painter) override;
    QPolygon polygon() const override;
    void addPoint(QPoint p) override;
    // Appends each point of q rounded to whole pixels (halves upward), in
    // order.
    void addPolygon(const QPolygonF& q);

    QVector<QPoint> points;
    // A single dot drawn after the polygon while showMarkPoint is set.
    QPoint markPoint;
    bool showMarkPoint = false;
};
