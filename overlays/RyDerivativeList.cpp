#include "overlays/RyDerivativeList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyTangentLine.h"

namespace
{
const QString RecordTag = QStringLiteral("RyDerivativeList");
constexpr qint8 RecordVersion = 2;
} // namespace

RyDerivativeList::~RyDerivativeList()
{
    deleteOwned();
}

QString RyDerivativeList::GetDisplayDerivative(int, RyConstantSet*)
{
    return QString();
}

QString RyDerivativeList::GetDisplayTangentLine(int, RyConstantSet*)
{
    return QString();
}

QString RyDerivativeList::GetDisplayNormalLine(int, RyConstantSet*)
{
    return QString();
}

void RyDerivativeList::UpdatePoint(RyPoint&, int) { }

void RyDerivativeList::deepCopy(const RyDerivativeList* other)
{
    copyObjectsFrom<RyTangentLine>(other);
}

bool RyDerivativeList::loadAsV4(QDataStream& stream)
{
    return ListRecords::readOld(stream, *this, RecordTag);
}

bool RyDerivativeList::loadAsV3(QDataStream& stream)
{
    return ListRecords::readOld(stream, *this, RecordTag);
}

QDataStream& operator<<(QDataStream& stream, const RyDerivativeList& list)
{
    return ListRecords::write(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyDerivativeList& list)
{
    return ListRecords::read(stream, list, RecordTag, RecordVersion);
}
