#pragma once

#include "core/RyArrowMark1.h"
#include "core/RyPoint3D.h"
#include "plot/Ry3DElement.h"

#include <QPen>
#include <QPointF>

class RyPen;
class RySpace3D;

// An arrowhead at a projected tip, pointing away from a second projected
// point: the ends of axes and of vectors. Its depth key is four times the
// depth of the tip.
class Ry3DArrow : public Ry3DElement
{
public:
    static constexpr Ry3DElementTypes Type = E3D_ARROW;

    Ry3DArrow()
        : Ry3DElement(Type)
    {
    }

    // The head at world point a, pointing away from world point b, both
    // projected by `space`; `headSize` in pixels.
    void set(const RySpace3D* space, const RyPoint3D& a, const RyPoint3D& b, const RyPen& arrowPen,
        RyArrowType style, int headSize);

    // The head in `pen`, filled in the pen's colour made opaque.
    void draw(QPainter* painter) override;

    QPointF tip;
    QPointF tail;
    QPen pen;
    RyArrowType arrowType = ArrowTriangle;
    int size = 0;
};
