/*
 * Formats a point's three positions as debug text.
 */
#include "canvas/RyAllFormatPoint.h"

QDebug operator<<(QDebug debug, const RyAllFormatPoint& point)
{
    // Restores the caller's spacing on return, since nospace() changes the stream itself.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyAllFormatPoint(global " << point.globalPosition << ", pixel " << point.pixelPosition
                    << ", graph " << point.graphPosition.x << ", " << point.graphPosition.y << ")";
    return debug;
}
