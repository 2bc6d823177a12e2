#include "overlays/RyPointOfInterest.h"

RyPointOfInterest::RyPointOfInterest(const RyPointOfInterest& other)
    : QObject()
    , point(other.point)
    , type(other.type)
{
}

RyPointOfInterest& RyPointOfInterest::operator=(const RyPointOfInterest& other)
{
    point = other.point;
    type = other.type;
    return *this;
}

bool RyPointOfInterest::operator==(const RyPointOfInterest& other) const
{
    return point == other.point && type == other.type;
}

QDebug operator<<(QDebug debug, const RyPointOfInterest& poi)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyPointOfInterest(kind " << poi.type << ", " << poi.point << ")";
    return debug;
}
