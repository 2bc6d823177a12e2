/*
 * Applies page-wide operations to the tables of values on a graph page and reads and writes them
 * as one record. Drawing needs two steps from here: AdjustDrawWindow shrinks the plane's rectangle
 * to clear tables at its edges, and SetPageArea gives each table the area it must stay inside.
 * Calls that take an index go through tableAt, while the archive functions hand the list framing
 * to ListRecords and each table's fields to RyTableOfValues.
 */
#include "overlays/RyTableOfValuesList.h"

#include "canvas/ListRecords.h"
#include "overlays/RyTableOfValues.h"

#include <algorithm>

namespace
{
const QString RecordTag = QStringLiteral("RyTableOfValuesList");
constexpr qint8 RecordVersion = 2;
// The shortest table record that reads: its name (34 bytes) and a version
// byte below 3.
constexpr qint64 LeastTableBytes = 35;
} // namespace

RyTableOfValuesList::~RyTableOfValuesList()
{
    deleteOwned();
}

namespace
{
// The gap kept between the plane and a table at the page's edge, in pixels.
constexpr int EdgeGap = 10;

RyTableOfValues* tableAt(RyTableOfValuesList& list, int i)
{
    // An index out of range or an overlay of another class gives null, which the callers take as
    // nothing to do.
    return i >= 0 && i < list.count() ? dynamic_cast<RyTableOfValues*>(list.at(i)) : nullptr;
}
} // namespace

bool RyTableOfValuesList::AdjustDrawWindow(QRect& rect, int)
{
    // Every offset is measured against the unchanged rectangle, so the order of the tables does
    // not matter. Each side keeps its largest offset, not the sum: offsets 80 and 120 on the right
    // move a right edge of 799 to 799 - 120 - 10 = 669.
    int right = 0;
    int bottom = 0;
    int left = 0;
    int top = 0;
    for (const RyGraphOverlay* overlay : m_active) {
        const auto* table = dynamic_cast<const RyTableOfValues*>(overlay);
        if (!table)
            continue;
        right = std::max(right, table->RightOffset(rect));
        bottom = std::max(bottom, table->BottomOffset(rect));
        left = std::max(left, table->LeftOffset(rect));
        top = std::max(top, table->TopOffset(rect));
    }
    if (right != 0)
        rect.setRight(rect.right() - right - EdgeGap);
    if (bottom != 0)
        rect.setBottom(rect.bottom() - bottom - EdgeGap);
    if (left != 0)
        rect.setLeft(rect.left() + left + EdgeGap);
    if (top != 0)
        rect.setTop(rect.top() + top + EdgeGap);
    return right != 0 || bottom != 0 || left != 0 || top != 0;
}

// Needed again after a copy or a load, since pageArea is neither copied nor stored.
void RyTableOfValuesList::SetPageArea(QRect page)
{
    for (RyGraphOverlay* overlay : m_active) {
        if (auto* table = dynamic_cast<RyTableOfValues*>(overlay))
            table->pageArea = page;
    }
}

QRect RyTableOfValuesList::GetBoundingRect() const
{
    // Starts null, which a union ignores, so an empty list returns a null rectangle.
    QRect united;
    for (const RyGraphOverlay* table : m_active)
        united |= table->boundingRect;
    return united;
}

bool RyTableOfValuesList::PointInTables(RyPoint point) const
{
    for (const RyGraphOverlay* overlay : m_active) {
        const auto* table = dynamic_cast<const RyTableOfValues*>(overlay);
        if (table && table->PointInTable(point))
            return true;
    }
    return false;
}

void RyTableOfValuesList::ChangeOrientation(int i)
{
    if (RyTableOfValues* table = tableAt(*this, i))
        table->ChangeOrientation();
}

void RyTableOfValuesList::CopyToClipboard(int i)
{
    if (RyTableOfValues* table = tableAt(*this, i))
        table->_copytoclip();
}

void RyTableOfValuesList::deepCopy(const RyTableOfValuesList* other)
{
    copyObjectsFrom<RyTableOfValues>(other);
}

bool RyTableOfValuesList::loadAsV4(QDataStream& stream)
{
    // A table whose closing text is wrong still counts as read.
    return ListRecords::readOldObjects<RyTableOfValues>(
        stream, *this, RecordTag, [](QDataStream& s, RyTableOfValues& table) {
            table.loadAsV4(s);
            return s.status() == QDataStream::Ok;
        });
}

QDataStream& operator<<(QDataStream& stream, const RyTableOfValuesList& list)
{
    return ListRecords::writeObjects<RyTableOfValues>(stream, list, RecordTag, RecordVersion);
}

QDataStream& operator>>(QDataStream& stream, RyTableOfValuesList& list)
{
    // Here readRecord's own result counts, so another class's record is reported as a failure even
    // while the stream is still good.
    return ListRecords::readObjects<RyTableOfValues>(stream, list, RecordTag, RecordVersion, LeastTableBytes,
        [](QDataStream& s, RyTableOfValues& table) { return table.readRecord(s); });
}
