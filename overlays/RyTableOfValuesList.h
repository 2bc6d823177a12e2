#pragma once

#include "canvas/RyGraphOverlayList.h"
#include "core/RyPoint.h"

#include <QDataStream>
#include <QRect>

// The tables of values of one graph page (RyTableOfValues objects in both
// halves), owned by the list.
class RyTableOfValuesList : public RyGraphOverlayList
{
public:
    RyTableOfValuesList() = default;
    // Deletes every table of both halves.
    ~RyTableOfValuesList() override;

    // Shrinks the page's drawing rectangle away from tables that lie within
    // 20 pixels of its edges (as measured by their last drawing): on each
    // edge by the largest table's offset plus 10 pixels. True when it
    // changed. The int is not used.
    bool AdjustDrawWindow(QRect& rect, int scale);
    // The page every table is drawn whole inside, in the painter's units,
    // from the next drawing on (RyTableOfValues::pageArea); null: where the
    // origins put them.
    void SetPageArea(QRect page);
    // The union of the active tables' bounding rectangles; null (0, 0, -1,
    // -1) when there are none.
    QRect GetBoundingRect() const;
    // Whether any active table's bounding rectangle holds the point,
    // truncated to pixels.
    bool PointInTables(RyPoint point) const;
    // Flips table i between its vertical and horizontal form; nothing for an
    // index outside the active half.
    void ChangeOrientation(int i);
    // Puts table i on the application clipboard as an HTML table and as
    // tab-separated text (RyTableOfValues::clipboardHtml and clipboardText);
    // nothing for an index outside the active half.
    void CopyToClipboard(int i);

    // Replaces both halves by copies of the other list's tables. The tables
    // this list held stay owned, at the end of the deleted half.
    void deepCopy(const RyTableOfValuesList* other);

    // The record "RyTableOfValuesList" of the older archive layout, each table
    // by RyTableOfValues::loadAsV4 (a table whose own closing text is wrong
    // still counts): see ListRecords::readOldObjects.
    bool loadAsV4(QDataStream& stream);
};

// The record "RyTableOfValuesList", version 2: the name, the version byte, the
// number of active tables, their records (RyTableOfValues) in order and the
// closing text; the deleted half is not written. The reader replaces the
// active half (whose tables move to the deleted half, still owned) only when
// the whole record could be read: see ListRecords::readObjects.
QDataStream& operator<<(QDataStream& stream, const RyTableOfValuesList& list);
QDataStream& operator>>(QDataStream& stream, RyTableOfValuesList& list);
