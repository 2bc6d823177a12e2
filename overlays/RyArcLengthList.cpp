/*
 * Gives the results of each arc length's last measurement as texts, and hands copying and the list
 * record to shared list helpers that are told the element type. Nothing is measured here, so an
 * arc length must be regenerated before its texts change.
 */
#include "overlays/RyArcLengthList.h"

#include "canvas/ListRecords.h"
#include "core/NumberText.h"
#include "overlays/RyArcLength.h"

namespace
{
const QString RecordTag = QStringLiteral("RyArcLengthList");
constexpr qint8 RecordVersion = 1;
// The shortest arc length record: its class name and version byte.
constexpr qint64 LeastArcLengthBytes = 4 + 2 * 11 + 1;

// Active arc length i, or null.
const RyArcLength* arcAt(const RyArcLengthList& list, int i)
{
    // The cast yields null for a null entry and for an overlay of another class, so one null test
    // in each getter covers both.
    return dynamic_cast<const RyArcLength*>(list.at(i));
}

} // namespace

RyArcLengthList::~RyArcLengthList()
{
    deleteOwned();
}

QString RyArcLengthList::GetStart(int i, RyConstantSet*, int places)
{
    const RyArcLength* arc = arcAt(*this, i);
    return arc ? ResultText(arc->startValue(), places) : QString();
}

QString RyArcLengthList::GetStop(int i, RyConstantSet*, int places)
{
    const RyArcLength* arc = arcAt(*this, i);
    return arc ? ResultText(arc->stopValue(), places) : QString();
}

QString RyArcLengthList::GetLength(int i, RyConstantSet*, int places)
{
    const RyArcLength* arc = arcAt(*this, i);
    return arc ? ResultText(arc->arcLength, places) : QString();
}

void RyArcLengthList::deepCopy(const RyArcLengthList* other)
{
    copyObjectsFrom<RyArcLength>(other);
}

QDataStream& operator<<(QDataStream& stream, const RyArcLengthList& list)
{
    return ListRecords::writeObjects<RyArcLength>(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyArcLengthList& list)
{
    // The bool of readRecord also tells of another class's record, which the stream operator has
    // no way to return.
    return ListRecords::readObjects<RyArcLength>(stream, list, RecordTag, RecordVersion, LeastArcLengthBytes,
        [](QDataStream& s, RyArcLength& arc) { return arc.readRecord(s); });
}
