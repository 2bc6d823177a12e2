#include "overlays/RyTableOfValuesList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyTableOfValues.h"

namespace
{
const QString RecordTag = QStringLiteral("RyTableOfValuesList");
constexpr qint8 RecordVersion = 2;
} // namespace

RyTableOfValuesList::~RyTableOfValuesList()
{
    deleteOwned();
}

bool RyTableOfValuesList::AdjustDrawWindow(QRect&, int)
{
    return false;
}

void RyTableOfValuesList::deepCopy(const RyTableOfValuesList* other)
{
    copyObjectsFrom<RyTableOfValues>(other);
}

bool RyTableOfValuesList::loadAsV4(QDataStream& stream)
{
    return ListRecords::readOld(stream, *this, RecordTag);
}

QDataStream& operator<<(QDataStream& stream, const RyTableOfValuesList& list)
{
    return ListRecords::write(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyTableOfValuesList& list)
{
    return ListRecords::read(stream, list, RecordTag, RecordVersion);
}
