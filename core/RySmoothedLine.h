#pragma once

// A polyline drawn smoothed: one cubic Bezier segment between each pair of
// neighbouring vertices, with control points along the direction of the
// neighbours, flattened back into a fine polyline for the painter.
// Use: addPoints, finalize, then draw (or Polygon).

#include "core/RyPoint.h"
#include "core/RyVector.h"

#include <QPointF>
#include <QVector>

class QPainter;
class RyPen;

class RySmoothedLine
{
public:
    RySmoothedLine() = default;

    void addPoint(const RyPoint& p);
    void addPoints(const QVector<RyPoint>& points);

    // Sets every control point from the vertices. Call after the last vertex
    // and before flattening.
    void finalize();

    // Vertex i; (0, 0) outside 0 to vertex count - 1.
    RyPoint point(int i) const;
    int vertexCount() const { return m_count; }
    // Entry i of the list of vertices and control points (three per vertex).
    RyPoint listEntry(int i) const;

    // The first vertex minus the control point leaving it (backwards out of
    // the start), and the last vertex minus the control point arriving at it
    // (forwards out of the end); (0, 0) without a segment.
    RyVector startVector() const;
    RyVector stopVector() const;

    // Empties the vertices; the polyline keeps its points.
    void clear();

    // Flattens at `scale` and draws the result as one open polyline with the
    // pen and no brush. Nothing is drawn without vertices; one vertex is drawn
    // as a point.
    void draw(QPainter* painter, const RyPen* pen, double scale);
    // Flattens at `scale` into polyline() without drawing.
    void Polygon(double scale);
    // Empties `out`, appends the flattened points (each coordinate times
    // scale, clamped to +-300050) and adds one to `count` per point.
    void PolygonWorker(double scale, double tStart, double tEnd, QVector<QPointF>& out, int& count) const;

    const QVector<QPointF>& polyline() const { return m_polyline; }
    int polylineCount() const { return m_polylineCount; }

private:
    // Entry 3k: vertex k; 3k + 1: control leaving vertex k; 3k + 2: control
    // arriving at vertex k + 1 (the one after the last vertex stays unused).
    QVector<RyPoint> m_points;
    int m_count = 0;
    QVector<QPointF> m_polyline;
    int m_polylineCount = 0;
};
