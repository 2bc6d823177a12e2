#include "core/Geometry.h"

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

} // namespace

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
