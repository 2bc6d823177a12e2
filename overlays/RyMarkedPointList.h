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
    // Whether an active point seeds a slope field's solution curve: such a
    // point adds to its function's drawing at each regeneration, so it can
    // be regenerated only together with its function.
    bool SeedsSolutionCurves() const;

    // Replaces both halves by copies of the other list's points. The points
    // this list held stay owned, at the end of the deleted half.
    void deepCopy(const RyMarkedPointList* other);

    // The record "RyMarkedPointList" of the older archive layout: the active
    // half is replaced by the points read (RyMarkedPoint::loadAsV4). A
    // record that fails on the way changes nothing; false then, and when
    // the closing text is wrong.
    bool loadAsV4(QDataStream& stream);

    bool moved = false;
};

// The record "RyMarkedPointList", version 2: the count and the records of
// the active points (ListRecords::writeObjects). The reader replaces the
// active half by the points read; the points it held stay owned in the
// deleted half. Another tag or a version below 2 reads nothing more; a
// record that fails on the way changes nothing.
QDataStream& operator<<(QDataStream& stream, const RyMarkedPointList& list);
QDataStream& operator>>(QDataStream& stream, RyMarkedPointList& list);
