#pragma once

// Paints an arrowhead or end mark at the end of a line, oriented along the
// line from a second point through the tip: ends of axes, rulers and arc
// lengths, vectors, domain boundaries, the arrows of the 3D view.

#include "core/RyPen.h"
#include "core/RyPoint.h"

#include <QBrush>
#include <QRect>

class QPainter;

// Arrow styles; any other value draws nothing.
enum RyArrowType : int {
    ArrowOpen = 1,
    ArrowTriangle = 2,
    ArrowNotched = 3,
    ArrowSector = 4,
    ArrowBar = 5,
    ArrowFilledCircle = 6,
    ArrowWhiteCircle = 7,
    ArrowOpenCircle = 8,
    ArrowDoubleOpen = 9,
    ArrowSlash = 10,
    ArrowDoubleSlash = 11,
    ArrowTripleSlash = 12,
    ArrowDoubleTriangle = 13,
    ArrowDoubleNotched = 14,
    ArrowOpenBackToBack = 15,
    ArrowTriangleBackToBack = 16,
    ArrowNotchedBackToBack = 17,
    ArrowOpenWithBar = 18,
    ArrowDoubleBar = 19,
    ArrowTripleBar = 20,
    ArrowTwoTriangles = 21,
};

class RyArrowMark1
{
public:
    RyArrowMark1() = default;
    virtual ~RyArrowMark1() = default;

    // Paints the mark at `tip`, pointing away from `from`, `size` pixels long
    // (circles have radius size). With `advance` the heads are moved half the
    // size beyond the tip. The marker's pen (solid, round caps, its own width)
    // and solid brush stay set on the painter. Returns the square of half-side
    // size around the (advanced) tip, whatever the type.
    QRect Draw(
        QPainter* painter, const RyPoint& tip, const RyPoint& from, RyArrowType type, int size, bool advance);

    // Primitives in the painter's current pen and brush, pointing from Q
    // through P; a negative size turns them round.
    static void Lines(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void Bar(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void Triangle(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void Chevron(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void Sector(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void FilledCircle(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void WhiteCircle(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void OpenCircle(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void Slash(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);
    static void BackSlash(QPainter* painter, const RyPoint& p, const RyPoint& q, double s);

    // Assigned by the caller before drawing.
    RyPen pen;
    QBrush brush;
};
