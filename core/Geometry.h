#pragma once

#include "core/RyPoint.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

// Whether segment a-b crosses segment c-d. End points closer than 1e-8 in
// both coordinates count as shared, and shared end points cross. Collinear
// segments never cross otherwise.
bool LineSegmentsCross(const RyPoint& a, const RyPoint& b, const RyPoint& c, const RyPoint& d);

// The foot of the perpendicular from p to the line y = slope * x + intercept.
RyPoint ProjectPointToLine(const RyPoint& p, double slope, double intercept);

// The area of a triangle from its side lengths; not a number when the sides
// violate the triangle inequality.
double HeronsAreaTriangle(double a, double b, double c);

// Where a box is drawn whole inside an area, both in the same units: the
// drawn box's top-left corner and the factor its size is drawn at.
struct RyBoxPlacement {
    QPointF topLeft;
    // 1, or less for a box larger than the area.
    double scale = 1;
};

// A box that fits the area keeps its size and slides, on each axis where it
// crosses an edge, just far enough to lie against that edge inside. A box
// wider or taller than the area is first made smaller by the one factor
// that makes it fit both ways. An empty area, or a box without size, keeps
// the box where it is.
RyBoxPlacement PlaceBoxInside(const QRectF& box, const QRectF& area);

// The start of an extent of `size` from `start`, slid into [low, high]:
// `start` when the extent lies inside, else against the edge it crosses;
// `low` when it is longer than the room or `start` is not finite.
double SlideInside(double start, double size, double low, double high);

// The part of segment a-b in the rectangle, in `part`, with the edges it was
// cut at (0 left, 1 right, 2 top, 3 bottom; -1 for an end inside). False
// when no part of it lies in the rectangle or an end is not a number.
bool ClipSegment(QPointF a, QPointF b, const QRectF& area, QLineF& part, int& enterEdge, int& leaveEdge);

// The parts of the polyline that lie in the rectangle, each a run of points
// cut where the line leaves and enters it, appended to `pieces`. A segment
// with an end that is not finite is left out.
void ClipPolyline(const QPointF* points, int count, const QRectF& area, QVector<QPolygonF>& pieces);

// The polygon cut to the rectangle: the same region inside it under either
// fill rule, its edges running along the rectangle's sides where it left.
// Empty when nothing is left or a corner is not finite.
QPolygonF ClipPolygon(const QPointF* points, int count, const QRectF& area);
// The same into `out`, with `scratch` for the steps between; both keep their
// room for the next polygon. `points` may not lie in either.
void ClipPolygon(
    const QPointF* points, int count, const QRectF& area, QVector<QPointF>& out, QVector<QPointF>& scratch);
