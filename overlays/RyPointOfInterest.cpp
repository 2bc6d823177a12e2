/*
 * Gives the notable-point record its copying, comparison, debug output and a round trip through a
 * tip text. Copy construction runs through the assignment operator, which lists the fields by
 * hand, as do the comparison and the debug output, so a new field has to be entered in all three.
 * The tip text carries only some of the fields, under keys that the saving and loading methods
 * must spell alike.
 */
#include "overlays/RyPointOfInterest.h"

#include <limits>

// QObject cannot be copied, so the base is built afresh and the assignment then fills in the
// fields.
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
    // Puts the caller's spacing setting back on return, so nospace() affects this record only.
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

namespace
{

const QString TipType = QStringLiteral("POI4");

// An index read from a tip text; anything a 16-bit index cannot hold (a
// missing or unreadable value among them) is no index.
qint16 tipIndex(const RyParameterString& tip, const QString& key)
{
    const int value = tip.GetInt(key);
    // The range is tested before narrowing: 40000 becomes -1 instead of wrapping to -25536, while
    // 32767 and -1 pass unchanged.
    return value < -1 || value > std::numeric_limits<qint16>::max() ? qint16(-1) : qint16(value);
}

} // namespace

QString RyPointOfInterest::SaveToTipString() const
{
    RyParameterString tip;
    tip.SetType(TipType);
    tip.Set(QStringLiteral("px"), point.x);
    tip.Set(QStringLiteral("py"), point.y);
    tip.Set(QStringLiteral("type"), double(type));
    tip.Set(QStringLiteral("fn"), double(fn));
    tip.Set(QStringLiteral("fn2"), double(fn2));
    tip.Set(QStringLiteral("id"), double(id));
    tip.Set(QStringLiteral("parameter"), parameter);
    return tip.text;
}

// Fields the tip text does not carry, such as the brackets, screen point and segment, keep their
// present values.
void RyPointOfInterest::LoadFromTipString(const RyParameterString& tip)
{
    // A tip of another type leaves the whole record as it was.
    if (tip.GetType() != TipType)
        return;
    point.x = tip.GetDouble(QStringLiteral("px"));
    point.y = tip.GetDouble(QStringLiteral("py"));
    parameter = tip.GetDouble(QStringLiteral("parameter"));
    type = tip.GetInt(QStringLiteral("type"));
    fn = tipIndex(tip, QStringLiteral("fn"));
    fn2 = tipIndex(tip, QStringLiteral("fn2"));
    id = tipIndex(tip, QStringLiteral("id"));
}

bool POICompare(const RyPointOfInterest& a, const RyPointOfInterest& b)
{
    // Orders by kind code alone, so two different points of one kind count as equivalent, and only
    // a stable sort keeps their sequence.
    return a.type < b.type;
}
