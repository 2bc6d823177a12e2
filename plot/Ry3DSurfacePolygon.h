#pragma once

#include "core/RyPoint.h"
#include "core/RyPoint3D.h"
#include "plot/Ry3DElement.h"

#include <QBrush>
#include <QColor>
#include <QPoint>
#include <QPolygon>

// One shaded cell of a surface, of up to five corners (a quadrilateral cut
// by a face of the box). Its depth key and the world data below are set by
// the surface filler; the element itself only draws and answers its corners.
class Ry3DSurfacePolygon : public Ry3DElement
{
public:
    static constexpr Ry3DElementTypes Type = E3D_SURFACEPOLYGON;
    static constexpr int Capacity = 5;

    Ry3DSurfacePolygon()
        : Ry3DElement(Type)
    {
    }

    // Fills the corners set so far with fillColor (odd-even rule) and
    // outlines them in edgeColor, edgeWidth wide (4 when highlighted), in
    // the style of the painter's current pen.
    void draw(QPainter* painter) override;
    // Stores p while fewer than five corners are set; later points are
    // dropped.
    void addPoint(QPoint p);
    // The corners set so far.
    QPolygon polygon() const;

    QPoint points[Capacity];
    int count = 0;
    // Outline width in the painter's units.
    double edgeWidth = 0.1;
    QColor fillColor;
    QColor edgeColor;
    // Kept for the surface filler: a world corner of the quadrilateral the
    // polygon was made from, which of its corners lie on the rim where the
    // surface's values end, the place (a, b) of the grid of each such
    // corner (shared by the cells and the plus-minus halves that reach the
    // rim there), whether a corner had no value, and the sheet.
    RyPoint3D corner;
    bool boundaryFlags[Capacity] = { false, false, false, false, false };
    RyPoint rim[Capacity];
    bool hasUndefinedCorner = false;
    // The compiled array (the half of a plus-minus surface) the cell was
    // sampled from, -1 for none.
    int sheet = -1;
    bool highlighted = false;

private:
    // The brush of fillColor, its own to this cell (made at the first draw).
    QBrush m_fill;
};
