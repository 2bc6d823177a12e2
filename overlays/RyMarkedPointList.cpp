#include "overlays/RyMarkedPointList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyMarkedPoint.h"

namespace
{
const QString RecordTag = QStringLiteral("RyMarkedPointList");
constexpr qint8 RecordVersion = 2;
} // namespace

RyMarkedPointList::~RyMarkedPointList()
{
    deleteOwned();
}

void RyMarkedPointList::RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants)
{
    RyGraphOverlayList::RegeneratePoints(page, constants);
    moved = false;
}

void RyMarkedPointList::MoveBy(int i, double dx, double dy, double dz)
{
    RyGraphOverlayList::MoveBy(i, dx, dy, dz);
    moved = true;
}

void RyMarkedPointList::MoveTo(int i, RyAllFormatPoint from, RyAllFormatPoint to, double zoom)
{
    RyGraphOverlayList::MoveTo(i, from, to, zoom);
    moved = true;
}

void RyMarkedPointList::UpdatePoint(RyPoint& point, int i) const
{
    if (const auto* marked = dynamic_cast<const RyMarkedPoint*>(at(i)))
        point = marked->point;
}

void RyMarkedPointList::deepCopy(const RyMarkedPointList* other)
{
    copyObjectsFrom<RyMarkedPoint>(other);
}

bool RyMarkedPointList::loadAsV4(QDataStream& stream)
{
    return ListRecords::readOld(stream, *this, RecordTag);
}

QDataStream& operator<<(QDataStream& stream, const RyMarkedPointList& list)
{
    return ListRecords::write(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyMarkedPointList& list)
{
    return ListRecords::read(stream, list, RecordTag, RecordVersion);
}
