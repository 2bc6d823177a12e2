/*
 * Does the arithmetic of plane vectors: length, direction, snapping to an angle step and cutting a
 * line at a rectangle. Angles come from directionOf, which negates dy because y grows downwards,
 * so code that turns an angle back into coordinates has to negate the sine as well. The stream
 * operators and loadAsV4 take dx before dy.
 */
#include "core/RyVector.h"

#include "core/DebugLog.h"
#include "core/NumberText.h"
#include "core/ReadOld.h"
#include "core/RyPoint.h"

#include <cmath>

namespace
{

// A full turn as the angle arithmetic has always used it (truncated).
constexpr double fullTurn = 6.283185307;
// The direction of a vector too short to have one.
constexpr double noDirection = 1000.0;
constexpr double tolerance = 1e-8;

double directionOf(const RyVector& v)
{
    if (std::fabs(v.dx) <= tolerance && std::fabs(v.dy) <= tolerance)
        return noDirection;
    return std::atan2(-v.dy, v.dx);
}

} // namespace

double RyVector::length() const
{
    return std::sqrt(dx * dx + dy * dy);
}

void RyVector::MakeUnitVector()
{
    const double l = length();
    // Only an exact zero is caught, which is enough to keep the division below from dividing by
    // zero.
    if (l == 0) {
        dx = 0;
        dy = 0;
        return;
    }
    dx /= l;
    dy /= l;
}

RyVector RyVector::scaledTo(double newLength) const
{
    const double current = length();
    if (current == 0)
        return RyVector(0, 0);
    const double f = newLength / current;
    return RyVector(dx * f, dy * f);
}

double RyVector::ACWAngle(const RyVector& other) const
{
    const double a1 = directionOf(*this);
    const double a2 = directionOf(other);
    // Strictly greater, so equal directions fall through and give a full turn. From straight up
    // (1.5708) to right (0) the result is 0 - 1.5708 + 6.2832 = 4.7124.
    if (a2 > a1)
        return a2 - a1;
    return a2 - a1 + fullTurn;
}

int RyVector::ClassifyAngle() const
{
    if (std::fabs(dx) <= tolerance && std::fabs(dy) <= tolerance)
        return 0;
    if (std::fabs(dx) > std::fabs(dy))
        return dx > 0 ? 1 : 2;
    return dy < 0 ? 3 : 4;
}

void RyVector::roundAngle(int degrees)
{
    if (degrees <= 0)
        return;
    const double a = directionOf(*this);
    // Counts the angle in steps and rounds to a whole number of them: 50 degrees with a step of 45
    // is 1.11 steps, so q is 1 and the direction becomes 45 degrees.
    const double q = RyRound(a * 360.0 / (6.283185307179586 * degrees), 0);
    const double snapped = q * degrees * 2 * 3.141592653589793 / 360.0;
    qCDebug(ryDebug) << "roundAngle angle 1" << a;
    qCDebug(ryDebug) << "roundAngle angle 2" << snapped;
    // Taken before dx is overwritten, as length() reads both coordinates.
    const double l = length();
    dx = l * std::cos(snapped);
    dy = l * std::sin(-snapped);
}

RyLineDefinition RyVector::ConstrainedAdd(const RyPoint& p, const QRect& rect) const
{
    // Either zero would be a divisor below.
    if (dx == 0 || dy == 0)
        return RyLineDefinition(p.toQPointF(), p.toQPointF());

    // Each t is the multiple of the vector that leads from p to the line of that edge, negative
    // when the edge lies behind.
    const double tRight = (rect.right() - p.x) / dx;
    const double tLeft = (rect.left() - p.x) / dx;
    const double tBottom = (rect.bottom() - p.y) / dy;
    const double tTop = (rect.top() - p.y) / dy;

    double t1, t2;
    // A line with this slope runs down to the right on the screen, so its right end meets the
    // right or the bottom edge, whichever is nearer. From (50, 50) along (1, 1) with right edge
    // 100 and bottom edge 80, t is the smaller of 50 and 30, which ends the line at (80, 80). This
    // takes p to lie inside the rectangle.
    if (dy / dx > 0) {
        t1 = std::min(std::fabs(tRight), std::fabs(tBottom));
        t2 = std::min(std::fabs(tLeft), std::fabs(tTop));
    } else {
        t1 = std::min(std::fabs(tRight), std::fabs(tTop));
        t2 = std::min(std::fabs(tLeft), std::fabs(tBottom));
    }
    // The comparison used sizes only; the sign of the side edge's t restores the direction.
    if (tRight < 0)
        t1 = -t1;
    if (tLeft < 0)
        t2 = -t2;
    return RyLineDefinition(QPointF(p.x + t1 * dx, p.y + t1 * dy), QPointF(p.x + t2 * dx, p.y + t2 * dy));
}

QDataStream& operator<<(QDataStream& stream, const RyVector& vector)
{
    return stream << vector.dx << vector.dy;
}

QDataStream& operator>>(QDataStream& stream, RyVector& vector)
{
    return stream >> vector.dx >> vector.dy;
}

QDebug operator<<(QDebug debug, const RyVector& vector)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyVector(" << vector.dx << ", " << vector.dy << ')';
    return debug;
}

bool RyVector::loadAsV4(QDataStream& stream)
{
    readOld(stream, dx);
    readOld(stream, dy);
    return true;
}
