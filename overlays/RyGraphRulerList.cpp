#include "overlays/RyGraphRulerList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyGraphRuler.h"

namespace
{
const QString RecordTag = QStringLiteral("RyGraphRulerList");
constexpr qint8 RecordVersion = 1;
} // namespace

RyGraphRulerList::~RyGraphRulerList()
{
    deleteOwned();
}

QString RyGraphRulerList::getLength(int i, bool exact) const
{
    const auto* ruler = dynamic_cast<const RyGraphRuler*>(at(i));
    return ruler ? ruler->length(exact) : QString();
}

QDataStream& operator<<(QDataStream& stream, const RyGraphRulerList& list)
{
    return ListRecords::write(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyGraphRulerList& list)
{
    return ListRecords::read(stream, list, RecordTag, RecordVersion);
}
