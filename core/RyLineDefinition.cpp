/*
 * Measures a segment with hypot, which avoids overflow in the intermediate squares, and prints its
 * end points for debug output.
 */
#include "core/RyLineDefinition.h"

#include <cmath>

double RyLineDefinition::length() const
{
    return std::hypot(end.x() - start.x(), end.y() - start.y());
}

QDebug operator<<(QDebug debug, const RyLineDefinition& line)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyLineDefinition(" << line.start.x() << ", " << line.start.y() << " -> "
                    << line.end.x() << ", " << line.end.y() << ')';
    return debug;
}
