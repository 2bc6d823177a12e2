#pragma once

#include "core/RyPoint3D.h"
#include "plot/Ry3DElementUserFormatted.h"

#include <QPointF>

class RyPen;
class RySpace3D;

// A straight line between two projected points: axis segments, ticks, grid
// lines, vectors and the guide lines of points. Its depth key is twice the
// sum of the depths of its ends.
class Ry3DLine : public Ry3DElementUserFormatted
{
public:
    static constexpr Ry3DElementTypes Type = E3D_LINE;

    Ry3DLine()
        : Ry3DElementUserFormatted(Type)
    {
    }

    // The line between world points a and b, projected by `space`, in a copy
    // of `linePen`; dotted makes the copy's style a dotted line.
    void set(
        const RySpace3D* space, const RyPoint3D& a, const RyPoint3D& b, const RyPen& linePen, bool dotted);
    // The same with a and b already projected (x and y on the screen, z the
    // depth).
    void setScaled(const RyPoint3D& a, const RyPoint3D& b, const RyPen& linePen, bool dotted);

    void draw(QPainter* painter) override;

    // The same type and the same two ends, in either order (exact).
    bool operator==(const Ry3DLine& other) const;
    bool operator!=(const Ry3DLine& other) const { return !(*this == other); }

    QPointF p1;
    QPointF p2;
};
