#pragma once

#include "canvas/RyGraphOverlayList.h"
#include "core/RyPoint.h"

#include <QDataStream>

// The marked points of one graph page (RyMarkedPoint objects in both halves),
// owned by the list. It keeps a moved flag: set when points were dragged or
// moved by keys, cleared when the list regenerates them, so that the page can
// regenerate moved points when nothing else changed.
class RyMarkedPointList : public RyGraphOverlayList
{
public:
    RyMarkedPointList() = default;
    // Deletes every marked point of both halves.
    ~RyMarkedPointList() override;

    // Regenerates every point; the moved flag is cleared.
    void RegeneratePoints(RyGraphWidget* page, RyConstantSet* constants) override;
    // Move point i; the moved flag is set.
    void MoveBy(int i, double dx, double dy, double dz) override;
    void MoveTo(int i, RyAllFormatPoint from, RyAllFormatPoint to, double zoom) override;

    // `point` becomes the graph position of marked point i; unchanged for an
    // index out of range.
    void UpdatePoint(RyPoint& point, int i) const;

    // Replaces both halves by copies of the other list's points. The points
    // this list held stay owned, at the end of the deleted half.
    void deepCopy(const RyMarkedPointList* other);

    // The record "RyMarkedPointList" of the older archive layout: see
    // ListRecords::readOld.
    bool loadAsV4(QDataStream& stream);

    bool moved = false;
};

// The record "RyMarkedPointList", version 2: see ListRecords.
QDataStream& operator<<(QDataStream& stream, const RyMarkedPointList& list);
QDataStream& operator>>(QDataStream& stream, RyMarkedPointList& list);
