/*
 * Compares whole sample lists and prints a summary of one for debugging.
 */
#include "plot/RyDisplayList.h"

bool RyDisplayList::operator==(const RyDisplayList& other) const
{
    // Every field takes part, execIndex included, so the same samples taken from different
    // expressions compare unequal.
    return entries == other.entries && points3D == other.points3D && polygons == other.polygons
        && rowLength == other.rowLength && rowCount == other.rowCount && breakArrows == other.breakArrows
        && execIndex == other.execIndex && traced == other.traced;
}

QDebug operator<<(QDebug debug, const RyDisplayList& list)
{
    QDebugStateSaver saver(debug);
    // Only the sizes of the vectors are printed; either break arrows text also closes the
    // parenthesis.
    debug.nospace() << "RyDisplayList(exec " << list.execIndex << ", " << list.entries.size() << " entries, "
                    << list.points3D.size() << " 3D points, " << list.polygons.size() << " polygons, rows "
                    << list.rowCount << " x " << list.rowLength << (list.traced ? ", traced" : "")
                    << (list.breakArrows ? ", break arrows)" : ", no break arrows)");
    return debug;
}
