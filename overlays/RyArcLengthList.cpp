#include "overlays/RyArcLengthList.h"

#include "canvas/ListRecords.h"

namespace
{
const QString RecordTag = QStringLiteral("RyArcLengthList");
constexpr qint8 RecordVersion = 1;
} // namespace

RyArcLengthList::~RyArcLengthList()
{
    deleteOwned();
}

QString RyArcLengthList::GetStart(int, RyConstantSet*)
{
    return QString();
}

QString RyArcLengthList::GetStop(int, RyConstantSet*)
{
    return QString();
}

QString RyArcLengthList::GetLength(int, RyConstantSet*)
{
    return QString();
}

QDataStream& operator<<(QDataStream& stream, const RyArcLengthList& list)
{
    return ListRecords::write(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyArcLengthList& list)
{
    return ListRecords::read(stream, list, RecordTag, RecordVersion);
}
