#pragma once

#include "canvas/RyGraphOverlayList.h"

#include <QDataStream>
#include <QString>

class RyConstantSet;

// The arc lengths of one graph page (RyArcLength objects in both halves),
// owned by the list.
//
// The texts answer "" until the arc lengths measure their curves.
class RyArcLengthList : public RyGraphOverlayList
{
public:
    RyArcLengthList() = default;
    // Deletes every arc length of both halves.
    ~RyArcLengthList() override;

    // Start x, stop x and length of arc length i (up to 4 places).
    QString GetStart(int i, RyConstantSet* constants);
    QString GetStop(int i, RyConstantSet* constants);
    QString GetLength(int i, RyConstantSet* constants);
};

// The record "RyArcLengthList", version 1: see ListRecords.
QDataStream& operator<<(QDataStream& stream, const RyArcLengthList& list);
QDataStream& operator>>(QDataStream& stream, RyArcLengthList& list);
