#pragma once

// Paints the small symbol that marks one spot: points of curves, points of
// interest, marked points, grid dots, 3D points, annotation anchors. The
// symbol's size follows one scale number; the outline is always a thin solid
// line and the fill the marker's brush made solid.

#include "core/RyPen.h"
#include "core/RyPoint.h"

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QVector>

class QPainter;

// Marker styles. Any value outside 0 to 10, negative ones too, draws the dot.
enum RyPointType : int {
    PointNone = 0,
    PointPlus = 1,
    PointDot = 2,
    PointCircle = 3,
    PointCross = 4,
    PointSquare = 5,
    PointDiamond = 6,
    PointDot2 = 7,
    PointStar = 8,
    PointWhiteCircle = 9,
    PointHollowCircle = 10,
};

class RyPointMark1
{
public:
    RyPointMark1() = default;
    virtual ~RyPointMark1() = default;

    // Paints the marker centred on `at` (device pixels); the drawing unit is
    // scale / 5. Points not strictly inside 0 < x, y < 50000 are not drawn and
    // leave the painter untouched; otherwise the marker's outline pen (solid,
    // 0.75 pt) and solid brush stay set on the painter afterwards.
    void Draw(QPainter* painter, const RyPoint& at, RyPointType type, double scale);
    void drawPoints(QPainter* painter, const QVector<RyPoint>& points, RyPointType type, double scale);

    // Shapes in the painter's current pen and brush; `unit` is the drawing
    // unit on each axis.
    static void Cross(QPainter* painter, QPointF centre, QSizeF unit);
    static void Dot(QPainter* painter, QPointF centre, QSizeF unit);
    static void Circle(QPainter* painter, QPointF centre, QSizeF unit);
    static void Ex(QPainter* painter, QPointF centre, QSizeF unit);
    static void Square(QPainter* painter, QPointF centre, QSizeF unit);
    static void Diamond(QPainter* painter, QPointF centre, QSizeF unit);

    // Assigned by the caller before drawing.
    RyPen pen;
    QBrush brush;

private:
    // The outline and fill last derived from `pen` and `brush`: markers are
    // drawn thousands of times per paint, so they are rebuilt only when the
    // caller has assigned a different pen or brush.
    void _updateDrawingTools();
    QPen m_sourcePen;
    QBrush m_sourceBrush;
    QPen m_drawPen;
    QBrush m_drawBrush;
    bool m_toolsValid = false;
};
