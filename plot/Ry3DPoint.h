#pragma once

#include "core/RyPoint3D.h"
#include "core/RyPointMark1.h"
#include "plot/Ry3DElementUserFormatted.h"

#include <QPointF>

class RySpace3D;

// A point marker, or a number written in its place.
class Ry3DPoint : public Ry3DElementUserFormatted
{
public:
    static constexpr Ry3DElementTypes Type = E3D_POINT;

    Ry3DPoint()
        : Ry3DElementUserFormatted(Type)
    {
    }

    // The marker at world point w projected by `space`, in a copy of
    // `markerPen`. A label of -1 draws the marker, with the depth key 4 x
    // (depth + 0.05) so that it covers a line ending at the same place; a
    // label of 0 or more writes that number instead, with the depth as key.
    void set(const RySpace3D* space, const RyPoint3D& w, const RyPen& markerPen, RyPointType style,
        int markerSize, int number);

    void draw(QPainter* painter) override;

    QPointF position;
    RyPointType pointType = PointDot;
    int size = 0;
    // -1: the marker; 0 or more: this number instead.
    int label = -1;
};
