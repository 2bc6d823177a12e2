#pragma once

#include "canvas/RyGraphOverlayList.h"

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
    // 20 pixels of its edges; true when it changed. No table has a place on
    // the page yet, so the rectangle stays as it is.
    bool AdjustDrawWindow(QRect& rect, int scale);

    // Replaces both halves by copies of the other list's tables. The tables
    // this list held stay owned, at the end of the deleted half.
    void deepCopy(const RyTableOfValuesList* other);

    // The record "RyTableOfValuesList" of the older archive layout: see
    // ListRecords::readOld.
    bool loadAsV4(QDataStream& stream);
};

// The record "RyTableOfValuesList", version 2: see ListRecords.
QDataStream& operator<<(QDataStream& stream, const RyTableOfValuesList& list);
QDataStream& operator>>(QDataStream& stream, RyTableOfValuesList& list);
