#pragma once

#include "plot/Ry3DUFPolygonBase.h"

#include <QPoint>

// A flat polygon of up to four corners, the strips of solids of revolution.
class Ry3DFourgon : public Ry3DUFPolygonBase
{
public:
    static constexpr Ry3DElementTypes Type = E3D_FOURGON;
    static constexpr int Capacity = 4;

    Ry3DFourgon()
        : Ry3DUFPolygonBase(Type)
    {
    }

    // Draws the corners set so far.
    void draw(QPainter* painter) override;
    // All four corner slots, whatever count says; slots not set are (0, 0).
    QPolygon polygon() const override;
    // Stores p while fewer than four corners are set; later points are
    // dropped.
    void addPoint(QPoint p) override;

    QPoint points[Capacity];
    int count = 0;
};
