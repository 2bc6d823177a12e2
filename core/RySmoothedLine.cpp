/*
 * Keeps vertices and control points in one list, three entries per vertex, and flattens the cubic
 * segments between them into points for the painter. addPoint leaves the control entries at (0,
 * 0); finalize fills them in from the neighbouring vertices, so it has to run before anything is
 * flattened. draw and Polygon both refill m_polyline through PolygonWorker, which walks each
 * segment in parameter steps and scales and clamps each point.
 */
#include "core/RySmoothedLine.h"

#include "core/RyPen.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// Parameter step of one segment: about 40 points per segment, finer only for
// segments longer than about 8000 units (points stay about 200 units apart).
constexpr double NormalStep = 0.02501;
// A distance of 16000 units gives a step of 200 / 16000 = 0.0125, so about 80 points.
constexpr double StepDistance = 200;
// No segment is cut into more than about 10000 pieces: a vertex thrown far
// off by a wild coordinate must not cost millions of points, all of which
// would be clamped onto the border anyway.
constexpr double SmallestStep = 1e-4;
constexpr double CoordinateLimit = 300050;
// Share of the neighbouring chords that a control point lies from its vertex.
constexpr double ControlShare = 0.35;

double clampCoordinate(double v)
{
    // NaN compares false with both limits and would pass through min and max unchanged. Infinities
    // need no such test, as they end on a limit.
    if (std::isnan(v))
        return 0;
    return std::min(std::max(v, -CoordinateLimit), CoordinateLimit);
}

double dot(const RyVector& a, const RyVector& b)
{
    return a.dx * b.dx + a.dy * b.dy;
}

RyVector timesScalar(const RyVector& v, double f)
{
    return RyVector(v.dx * f, v.dy * f);
}

// One segment in polynomial form: the coefficients are worked out once, and each point then costs
// three multiplications per coordinate.
struct Cubic {
    // Power form ((a t + b) t + c) t + p0, per coordinate.
    double ax, bx, cx, x0;
    double ay, by, cy, y0;

    Cubic(const RyPoint& p0, const RyPoint& c1, const RyPoint& c2, const RyPoint& p3)
    {
        // cx comes first because bx and ax are built from it. With x values 0, 1, 2, 3 this gives
        // cx = 3, bx = 0, ax = 0, so x = 3t, which reaches 3 at t = 1.
        cx = 3 * (c1.x - p0.x);
        bx = 3 * (c2.x - c1.x) - cx;
        ax = (p3.x - p0.x) - cx - bx;
        x0 = p0.x;
        cy = 3 * (c1.y - p0.y);
        by = 3 * (c2.y - c1.y) - cy;
        ay = (p3.y - p0.y) - cy - by;
        y0 = p0.y;
    }

    QPointF at(double t, double scale) const
    {
        const double x = ((ax * t + bx) * t + cx) * t + x0;
        const double y = ((ay * t + by) * t + cy) * t + y0;
        // The clamp follows the scaling, so the limit holds for the painter's coordinates and not
        // for the vertices.
        return QPointF(clampCoordinate(x * scale), clampCoordinate(y * scale));
    }
};

} // namespace

void RySmoothedLine::addPoint(const RyPoint& p)
{
    m_points.append(p);
    // Room for the controls leaving this vertex and arriving at the next.
    m_points.append(RyPoint(0, 0));
    m_points.append(RyPoint(0, 0));
    ++m_count;
}

void RySmoothedLine::addPoints(const QVector<RyPoint>& points)
{
    m_points.reserve(m_points.size() + 3 * points.size());
    for (const RyPoint& p : points)
        addPoint(p);
}

void RySmoothedLine::finalize()
{
    const int n = m_count;
    for (int i = 0; i < n; ++i) {
        // A reference into the list: the writes below go to the entries before and after 3i, never
        // to the vertex itself, so running finalize again after adding vertices starts from
        // unchanged vertices.
        const RyPoint& v = m_points[3 * i];
        RyVector incoming;
        RyVector outgoing;
        if (i == 0) {
            // With a single vertex 1 % n is 0, which gives a zero vector instead of a read past
            // the list.
            incoming = m_points[3 * (1 % n)] - v;
            outgoing = incoming;
        } else if (i == n - 1) {
            incoming = v - m_points[3 * (n - 2)];
            outgoing = incoming;
        } else {
            incoming = v - m_points[3 * (i - 1)];
            outgoing = m_points[3 * (i + 1)] - v;
        }

        // The two chords add up to the line from the previous vertex to the next; at the ends the
        // only chord is counted twice, which leaves its direction as it is.
        RyVector tangent(incoming.dx + outgoing.dx, incoming.dy + outgoing.dy);
        tangent.MakeUnitVector();
        const double l = dot(incoming, tangent);
        const double m = dot(tangent, outgoing);
        // Opposite signs mean the line doubles back so sharply that the tangent runs against the
        // shorter chord; reversing it makes it follow that one.
        if ((l < 0 && m > 0) || (l > 0 && m < 0))
            tangent = timesScalar(tangent, -1);
        // The distance is ControlShare times the mean of both projections: on a straight line with
        // chords of 10 and 20 it is 0.35 * 30 * 0.5 = 5.25 on either side.
        const RyVector offset = timesScalar(tangent, ControlShare * (std::fabs(l) + std::fabs(m)) * 0.5);

        // Entry 3i - 1 belongs to the segment before this vertex, which the first vertex does not
        // have.
        if (i > 0)
            m_points[3 * i - 1] = v - offset;
        m_points[3 * i + 1] = v + offset;
    }
}

RyPoint RySmoothedLine::point(int i) const
{
    if (i < 0 || i >= m_count)
        return RyPoint(0, 0);
    return m_points[3 * i];
}

RyPoint RySmoothedLine::listEntry(int i) const
{
    if (i < 0 || i >= m_points.size())
        return RyPoint(0, 0);
    return m_points[i];
}

RyVector RySmoothedLine::startVector() const
{
    if (m_count < 1)
        return RyVector(0, 0);
    return m_points[0] - m_points[1];
}

RyVector RySmoothedLine::stopVector() const
{
    if (m_count < 2)
        return RyVector(0, 0);
    const int last = 3 * (m_count - 1);
    return m_points[last] - m_points[last - 1];
}

void RySmoothedLine::clear()
{
    m_points.clear();
    m_count = 0;
}

void RySmoothedLine::draw(QPainter* painter, const RyPen* pen, double scale)
{
    if (!painter || !pen || m_count == 0)
        return;
    // PolygonWorker empties the points but only adds to the count, so the count is reset here.
    m_polylineCount = 0;
    PolygonWorker(scale, 0, 1, m_polyline, m_polylineCount);
    painter->setPen(pen->qPen());
    painter->setBrush(Qt::NoBrush);
    if (m_polylineCount == 1)
        painter->drawPoint(m_polyline.first());
    else
        painter->drawPolyline(m_polyline.constData(), m_polylineCount);
}

void RySmoothedLine::Polygon(double scale)
{
    m_polylineCount = 0;
    PolygonWorker(scale, 0, 1, m_polyline, m_polylineCount);
}

void RySmoothedLine::PolygonWorker(
    double scale, double tStart, double tEnd, QVector<QPointF>& out, int& count) const
{
    out.clear();
    const int size = m_points.size();
    if (m_count == 1) {
        // No segment: the single vertex stands for the whole line.
        out.append(QPointF(clampCoordinate(m_points[0].x * scale), clampCoordinate(m_points[0].y * scale)));
        ++count;
        return;
    }
    // An infinite tEnd could keep the stepping loops below from ending.
    if (m_count == 0 || !std::isfinite(tStart) || !std::isfinite(tEnd))
        return;

    int last = 0;
    // The last vertex starts no segment: nine entries, three vertices, give a = 0 and a = 3, while
    // a = 6 is left out.
    for (int a = 0; a < size - 4 || (a == 0 && size == 4); a += 3) {
        const RyPoint& p0 = m_points[a];
        const RyPoint& c1 = m_points[a + 1];
        const RyPoint& c2 = m_points[a + 2];
        const RyPoint& p3 = m_points[a + 3];

        double step = NormalStep;
        const double longest = std::max(DistanceBetweenPoints(p3, p0), DistanceBetweenPoints(c2, c1));
        // Coinciding points make this infinite, so the normal step stays. Above 2000000 units the
        // result falls below SmallestStep and is raised to it.
        const double shorter = StepDistance / longest;
        if (shorter < step)
            step = std::max(shorter, SmallestStep);

        const Cubic cubic(p0, c1, c2, p3);
        if (tStart > tEnd) {
            for (double t = tStart; t > tEnd; t -= step) {
                out.append(cubic.at(t, scale));
                ++count;
            }
        } else {
            // tEnd is left out, because over the full range 0 to 1 the next segment starts on that
            // same vertex. The normal step gives 40 points here, so a line of two vertices has 41
            // with the closing point.
            for (double t = tStart; t < tEnd; t += step) {
                out.append(cubic.at(t, scale));
                ++count;
            }
        }
        last = a;
    }
    // Adds the end point that the loops leave out, for the last segment only.
    out.append(
        Cubic(m_points[last], m_points[last + 1], m_points[last + 2], m_points[last + 3]).at(tEnd, scale));
    ++count;
}
