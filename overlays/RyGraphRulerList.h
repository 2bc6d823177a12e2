#pragma once

#include "canvas/RyGraphOverlayList.h"

#include <QDataStream>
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
    QString getLength(int i, bool exact) const;
};

// The record "RyGraphRulerList", version 1: see ListRecords.
QDataStream& operator<<(QDataStream& stream, const RyGraphRulerList& list);
QDataStream& operator>>(QDataStream& stream, RyGraphRulerList& list);
