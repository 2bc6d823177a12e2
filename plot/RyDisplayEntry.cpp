/*
 * Compares curve samples field by field and prints them for debugging.
 */
#include "plot/RyDisplayEntry.h"

bool RyDisplayEntry::operator==(const RyDisplayEntry& other) const
{
    // The derivatives are compared exactly, so a sample whose slope is NaN is unequal even to
    // itself.
    return point == other.point && slope == other.slope && secondDerivative == other.secondDerivative
        && inside == other.inside && penUp == other.penUp && jump == other.jump
        && connection == other.connection && parameter == other.parameter;
}

QDebug operator<<(QDebug debug, const RyDisplayEntry& entry)
{
    // Restores the stream's settings on return, so that nospace() does not carry over to the
    // caller's further output.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyDisplayEntry(" << entry.point << ", slope " << entry.slope << ", second "
                    << entry.secondDerivative << (entry.inside ? ", inside" : ", outside")
                    << (entry.penUp ? ", pen up" : "") << ", jump " << int(entry.jump) << ", connection "
                    << entry.connection << ", parameter " << entry.parameter << ")";
    return debug;
}
