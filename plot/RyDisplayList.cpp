#include "plot/RyDisplayList.h"

bool RyDisplayList::operator==(const RyDisplayList& other) const
{
    return execIndex == other.execIndex && entries == other.entries;
}

QDebug operator<<(QDebug debug, const RyDisplayList& list)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyDisplayList(exec " << list.execIndex << ", " << list.entries.size() << " entries)";
    return debug;
}
