#pragma once

#include "canvas/RyGraphOverlayList.h"

#include <QDataStream>
#include <QRect>
#include <QString>

// The rulers of one graph page (RyGraphRuler objects in both halves), owned by
// the list.
class RyGraphRulerList : public RyGraphOverlayList
{
public:
    RyGraphRulerList() = default;
    // Deletes every ruler of both halves.
    ~RyGraphRulerList() override;

    // The length text of ruler i (RyGraphRuler::length); "" for an index out
    // of range.
    QString getLength(int i, bool exact, int places = 3) const;
    // The union of the active rulers' bounding rectangles; null when there
    // are none.
    QRect GetBoundingRect() const;
    // Replaces both halves by copies of the other list's rulers, half by
    // half and in order; the rulers this list held stay owned in its deleted
    // half.
    void deepCopy(const RyGraphRulerList* other);
};

// The record "RyGraphRulerList", version 1: the name, the version byte, the
// number of active rulers, their records (RyGraphRuler) in order and the
// closing text; the deleted half is not written. The reader empties the
// active half into the deleted half and appends a new ruler for every record
// it reads, whatever that record's tag; another tag or a version of 0 or
// less reads nothing more. A count the data cannot hold or a damaged record
// leaves the list as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyGraphRulerList& list);
QDataStream& operator>>(QDataStream& stream, RyGraphRulerList& list);
