/*
 * Supplies the ruler-specific side of an overlay list: the base keeps plain overlays, and the code
 * here names RyGraphRuler as the type to cast to, copy, write and read.
 */
#include "overlays/RyGraphRulerList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyGraphRuler.h"

namespace
{
const QString RecordTag = QStringLiteral("RyGraphRulerList");
constexpr qint8 RecordVersion = 1;
// The shortest ruler record: a tag alone, as an empty text.
constexpr qint64 LeastRulerBytes = 4;
} // namespace

RyGraphRulerList::~RyGraphRulerList()
{
    deleteOwned();
}

QString RyGraphRulerList::getLength(int i, bool exact, int places) const
{
    // The cast passes null on as null, so a missing ruler ends as an empty text.
    const auto* ruler = dynamic_cast<const RyGraphRuler*>(at(i));
    return ruler ? ruler->length(exact, places) : QString();
}

QRect RyGraphRulerList::GetBoundingRect() const
{
    // A null rectangle adds nothing to a union, so one ruler alone gives exactly its own
    // rectangle.
    QRect united;
    for (const RyGraphOverlay* ruler : m_active)
        united |= ruler->boundingRect;
    return united;
}

void RyGraphRulerList::deepCopy(const RyGraphRulerList* other)
{
    copyObjectsFrom<RyGraphRuler>(other);
}

QDataStream& operator<<(QDataStream& stream, const RyGraphRulerList& list)
{
    return ListRecords::writeObjects<RyGraphRuler>(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyGraphRulerList& list)
{
    return ListRecords::readObjects<RyGraphRuler>(
        stream, list, RecordTag, RecordVersion, LeastRulerBytes, [](QDataStream& s, RyGraphRuler& ruler) {
            s >> ruler;
            // Reading a ruler reports damage only through the stream's status.
            return s.status() == QDataStream::Ok;
        });
}
