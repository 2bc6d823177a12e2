/*
 * Gives planar points their distance, their stream form of x then y, a debug print and the reading
 * of the older layout.
 */
#include "core/RyPoint.h"

#include "core/ReadOld.h"

#include <cmath>

double DistanceBetweenPoints(const RyPoint& a, const RyPoint& b)
{
    // From (0, 0) to (3, 4) this is the root of 9 + 16, so 5.
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

QDataStream& operator<<(QDataStream& stream, const RyPoint& point)
{
    return stream << point.x << point.y;
}

QDataStream& operator>>(QDataStream& stream, RyPoint& point)
{
    return stream >> point.x >> point.y;
}

QDebug operator<<(QDebug debug, const RyPoint& point)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyPoint(" << point.x << ", " << point.y << ')';
    return debug;
}

bool RyPoint::loadAsV4(QDataStream& stream)
{
    readOld(stream, x);
    readOld(stream, y);
    return true;
}
