#include "overlays/RyPointOfInterest.h"

RyPointOfInterest::RyPointOfInterest(const RyPointOfInterest& other)
    : QObject()
{
    *this = other;
}

RyPointOfInterest& RyPointOfInterest::operator=(const RyPointOfInterest& other)
{
    point = other.point;
    bracketAfter = other.bracketAfter;
    bracketBefore = other.bracketBefore;
    screenPoint = other.screenPoint;
    type = other.type;
    fn = other.fn;
    fn2 = other.fn2;
    segment = other.segment;
    sortKey = other.sortKey;
    id = other.id;
    regionUsed = other.regionUsed;
    located = other.located;
    onEquation = other.onEquation;
    boundaryCount = other.boundaryCount;
    parameter = other.parameter;
    return *this;
}

bool RyPointOfInterest::operator==(const RyPointOfInterest& other) const
{
    return point == other.point && bracketAfter == other.bracketAfter && bracketBefore == other.bracketBefore
        && screenPoint == other.screenPoint && type == other.type && fn == other.fn && fn2 == other.fn2
        && segment == other.segment && sortKey == other.sortKey && id == other.id
        && regionUsed == other.regionUsed && located == other.located && onEquation == other.onEquation
        && boundaryCount == other.boundaryCount && parameter == other.parameter;
}

QDebug operator<<(QDebug debug, const RyPointOfInterest& poi)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyPointOfInterest(kind " << poi.type << ", " << poi.point << ", after "
                    << poi.bracketAfter << ", before " << poi.bracketBefore << ", screen " << poi.screenPoint
                    << ", fn " << poi.fn << ", fn2 " << poi.fn2 << ", segment " << poi.segment
                    << ", sort key " << poi.sortKey << ", id " << poi.id
                    << (poi.regionUsed ? ", region used" : "") << (poi.located ? ", located" : "")
                    << (poi.onEquation ? ", on an equation" : "") << ", boundaries " << poi.boundaryCount
                    << ", parameter " << poi.parameter << ")";
    return debug;
}

bool POICompare(const RyPointOfInterest& a, const RyPointOfInterest& b)
{
    return a.type < b.type;
}
