/*
 * Streams a point in space as x, y, z, an order that reading must share with writing, and prints
 * the same three for debugging.
 */
#include "core/RyPoint3D.h"

QDataStream& operator<<(QDataStream& stream, const RyPoint3D& point)
{
    return stream << point.x << point.y << point.z;
}

QDataStream& operator>>(QDataStream& stream, RyPoint3D& point)
{
    return stream >> point.x >> point.y >> point.z;
}

QDebug operator<<(QDebug debug, const RyPoint3D& point)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyPoint3D(" << point.x << ", " << point.y << ", " << point.z << ')';
    return debug;
}
