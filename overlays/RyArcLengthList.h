#pragma once

#include "canvas/RyGraphOverlayList.h"

#include <QDataStream>
#include <QString>

class RyConstantSet;

// The arc lengths of one graph page (RyArcLength objects in both halves),
// owned by the list, and their texts for hover tips and the placeholders
// "$start", "$stop" and "$length" of linked annotations.
class RyArcLengthList : public RyGraphOverlayList
{
public:
    RyArcLengthList() = default;
    // Deletes every arc length of both halves.
    ~RyArcLengthList() override;

    // Start x, stop x and length of active arc length i from its last
    // measurement, as RyC(value, places) or "Undefined" where there is none;
    // "" when i is not an index of the active half. The constants are not
    // used.
    QString GetStart(int i, RyConstantSet* constants, int places = 4);
    QString GetStop(int i, RyConstantSet* constants, int places = 4);
    QString GetLength(int i, RyConstantSet* constants, int places = 4);

    // Replaces both halves by copies of the other list's arc lengths, half by
    // half and in order; the arc lengths this list held stay owned, in its
    // deleted half.
    void deepCopy(const RyArcLengthList* other);
};

// The record "RyArcLengthList", version 1: the class name, the version byte,
// the count of active arc lengths, their records in order and the closing
// text; the deleted half is not written. Reading: another tag reads nothing
// more, a version of 0 or less nothing after its byte; a whole record empties
// the active half into the deleted half and appends the arc lengths read. A
// damaged record leaves the list as it was and the stream failed.
QDataStream& operator<<(QDataStream& stream, const RyArcLengthList& list);
QDataStream& operator>>(QDataStream& stream, RyArcLengthList& list);
