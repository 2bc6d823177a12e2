#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace
{

bool samePoint(const RyPoint& a, const RyPoint& b)
{
    return std::fabs(a.x - b.x) <= 1e-8 && std::fabs(a.y - b.y) <= 1e-8;
}

// Whether p and q lie on different sides of the line through `from` along
// (ex, ey); a point on the line counts with the side not below the line's value.
bool differentSides(const RyPoint& from, double ex, double ey, const RyPoint& p, const RyPoint& q)
{
    const double line = from.y * ex - from.x * ey;
    const double vp = p.y * ex - p.x * ey;
    const double vq = q.y * ex - q.x * ey;
    return (line > vp) != (line > vq);
}

// Coordinates this far out lie beyond any picture by so much that moving
// them in changes no direction a picture shows; nearer in, differences of
// two coordinates cannot overflow.
constexpr double FarOut = 1e150;

// The point with each coordinate brought within FarOut; false when one is
// not a number.
bool bounded(const QPointF& p, QPointF& out)
{
    if (std::isnan(p.x()) || std::isnan(p.y()))
        return false;
    out = QPointF(std::clamp(p.x(), -FarOut, FarOut), std::clamp(p.y(), -FarOut, FarOut));
    return true;
}

// A cut point put exactly on the edge it was cut at (0 left, 1 right, 2 top,
// 3 bottom), which rounding may have left a hair off.
QPointF onEdge(QPointF p, const QRectF& area, int edge)
{
    switch (edge) {
    case 0:
        return QPointF(area.left(), p.y());
    case 1:
        return QPointF(area.right(), p.y());
    case 2:
        return QPointF(p.x(), area.top());
    default:
        return QPointF(p.x(), area.bottom());
    }
}

} // namespace

double SlideInside(double start, double size, double low, double high)
{
    if (!std::isfinite(start))
        return low;
    if (start + size > high)
        start = high - size;
    return start < low ? low : start;
}

RyBoxPlacement PlaceBoxInside(const QRectF& box, const QRectF& area)
{
    RyBoxPlacement placed { box.topLeft(), 1 };
    if (!(area.width() > 0 && area.height() > 0) || !(box.width() > 0 && box.height() > 0))
        return placed;
    placed.scale = std::min({ 1.0, area.width() / box.width(), area.height() / box.height() });
    placed.topLeft = QPointF(SlideInside(box.left(), box.width() * placed.scale, area.left(), area.right()),
        SlideInside(box.top(), box.height() * placed.scale, area.top(), area.bottom()));
    return placed;
}

bool ClipSegment(QPointF a, QPointF b, const QRectF& area, QLineF& part, int& enterEdge, int& leaveEdge)
{
    if (!bounded(a, a) || !bounded(b, b))
        return false;
    // Liang and Barsky: the part of a + t (b - a), t in [0, 1], on the
    // inner side of all four edges.
    const QPointF d = b - a;
    const double across[4] = { -d.x(), d.x(), -d.y(), d.y() };
    const double room[4]
        = { a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y() };
    double enter = 0;
    double leave = 1;
    enterEdge = -1;
    leaveEdge = -1;
    for (int k = 0; k < 4; ++k) {
        if (across[k] == 0) {
            if (!(room[k] >= 0))
                return false;
        } else {
            const double t = room[k] / across[k];
            if (across[k] < 0 && t > enter) {
                enter = t;
                enterEdge = k;
            } else if (across[k] > 0 && t < leave) {
                leave = t;
                leaveEdge = k;
            }
        }
    }
    if (enter > leave)
        return false;
    part = QLineF(enterEdge >= 0 ? onEdge(a + enter * d, area, enterEdge) : a,
        leaveEdge >= 0 ? onEdge(a + leave * d, area, leaveEdge) : b);
    return true;
}

void ClipPolyline(const QPointF* points, int count, const QRectF& area, QVector<QPolygonF>& pieces)
{
    // The piece the last segment ended inside, -1 when it ended outside.
    int open = -1;
    for (int i = 1; i < count; ++i) {
        QLineF part;
        int enterEdge;
        int leaveEdge;
        if (!ClipSegment(points[i - 1], points[i], area, part, enterEdge, leaveEdge)) {
            open = -1;
            continue;
        }
        if (open >= 0 && enterEdge < 0) {
            pieces[open] << part.p2();
        } else {
            pieces.append(QPolygonF(QVector<QPointF> { part.p1(), part.p2() }));
            open = pieces.size() - 1;
        }
        if (leaveEdge >= 0)
            open = -1;
    }
}

namespace
{

// One step of Sutherland and Hodgman: the polygon cut to one side of a
// line: x = at (`vertical`) or y = at, keeping the side below `at` or the
// side above it; written into `out`.
void cutAlong(const QVector<QPointF>& polygon, bool vertical, bool below, double at, QVector<QPointF>& out)
{
    out.clear();
    const auto keeps = [&](const QPointF& p) {
        const double v = vertical ? p.x() : p.y();
        return below ? v <= at : v >= at;
    };
    const auto crossing = [&](const QPointF& p, const QPointF& q) {
        const double t = vertical ? (at - p.x()) / (q.x() - p.x()) : (at - p.y()) / (q.y() - p.y());
        return vertical ? QPointF(at, p.y() + t * (q.y() - p.y())) : QPointF(p.x() + t * (q.x() - p.x()), at);
    };
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QPointF& previous = polygon.at((i + n - 1) % n);
        const QPointF& current = polygon.at(i);
        if (keeps(current)) {
            if (!keeps(previous))
                out << crossing(previous, current);
            out << current;
        } else if (keeps(previous)) {
            out << crossing(previous, current);
        }
    }
}

} // namespace

QPolygonF ClipPolygon(const QPointF* points, int count, const QRectF& area)
{
    QVector<QPointF> cut;
    QVector<QPointF> scratch;
    ClipPolygon(points, count, area, cut, scratch);
    return QPolygonF(cut);
}

void ClipPolygon(
    const QPointF* points, int count, const QRectF& area, QVector<QPointF>& out, QVector<QPointF>& scratch)
{
    scratch.clear();
    for (int i = 0; i < count; ++i) {
        QPointF p;
        if (!bounded(points[i], p)) {
            out.clear();
            return;
        }
        scratch << p;
    }
    cutAlong(scratch, true, false, area.left(), out);
    cutAlong(out, true, true, area.right(), scratch);
    cutAlong(scratch, false, false, area.top(), out);
    cutAlong(out, false, true, area.bottom(), scratch);
    std::swap(out, scratch);
}

bool LineSegmentsCross(const RyPoint& a, const RyPoint& b, const RyPoint& c, const RyPoint& d)
{
    if (samePoint(a, c) || samePoint(a, d) || samePoint(b, c) || samePoint(b, d))
        return true;
    return differentSides(c, d.x - c.x, d.y - c.y, a, b) && differentSides(a, b.x - a.x, b.y - a.y, c, d);
}

RyPoint ProjectPointToLine(const RyPoint& p, double slope, double intercept)
{
    const double m = slope;
    const double k = intercept;
    const double n = 1 + m * m;
    return RyPoint((p.x + m * p.y - m * k) / n, (m * p.x + m * m * p.y + k) / n);
}

double HeronsAreaTriangle(double a, double b, double c)
{
    const double squares = a * a + b * b + c * c;
    return 0.25 * std::sqrt(squares * squares - 2 * (a * a * a * a + b * b * b * b + c * c * c * c));
}
