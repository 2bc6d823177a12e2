/*
 * Adds to the general overlay list what marked points need: a moved flag, a query for slope-field
 * seeds and storage in two archive forms. Moving a point sets the flag, because the move rewrites
 * the point's texts and leaves its coordinates as they were; the next regeneration evaluates the
 * texts and clears the flag. Storage goes through the ListRecords helpers, each reader handing
 * them a lambda that reads one point.
 */
#include "overlays/RyMarkedPointList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyMarkedPoint.h"

namespace
{
const QString RecordTag = QStringLiteral("RyMarkedPointList");
constexpr qint8 RecordVersion = 2;
// The least a marked point record takes: a reader reads at least its tag
// (a 4-byte length in the data stream), so a damaged count cannot make the
// reader loop beyond the data.
constexpr qint64 LeastPointBytes = 4;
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
    // This is the position of the last regeneration, so after a move it lags until
    // RegeneratePoints runs.
    if (const auto* marked = dynamic_cast<const RyMarkedPoint*>(at(i)))
        point = marked->point;
}

bool RyMarkedPointList::SeedsSolutionCurves() const
{
    for (const RyGraphOverlay* overlay : m_active) {
        const auto* marked = dynamic_cast<const RyMarkedPoint*>(overlay);
        // A flagged point with function index -1 does not count: its regeneration never reaches a
        // function to add a curve to.
        if (marked && marked->onSlopeField && marked->functionIndex >= 0)
            return true;
    }
    return false;
}

void RyMarkedPointList::deepCopy(const RyMarkedPointList* other)
{
    copyObjectsFrom<RyMarkedPoint>(other);
}

bool RyMarkedPointList::loadAsV4(QDataStream& stream)
{
    return ListRecords::readOldObjects<RyMarkedPoint>(
        stream, *this, RecordTag, [](QDataStream& s, RyMarkedPoint& point) {
            // The point's own result is dropped: a wrong closing text makes it false after the
            // fields are assigned, and such a point is kept as long as the stream is good.
            point.loadAsV4(s);
            return s.status() == QDataStream::Ok;
        });
}

QDataStream& operator<<(QDataStream& stream, const RyMarkedPointList& list)
{
    return ListRecords::writeObjects<RyMarkedPoint>(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyMarkedPointList& list)
{
    return ListRecords::readObjects<RyMarkedPoint>(
        stream, list, RecordTag, RecordVersion, LeastPointBytes, [](QDataStream& s, RyMarkedPoint& point) {
            s >> point;
            return s.status() == QDataStream::Ok;
        });
}
