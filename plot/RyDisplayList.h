#pragma once

#include "plot/RyDisplayEntry.h"

#include <QDebug>
#include <QVector>

// The sampled points of one curve piece: a copyable value owned by its
// function, never shared between functions.
class RyDisplayList
{
public:
    bool operator==(const RyDisplayList& other) const;
    bool operator!=(const RyDisplayList& other) const { return !(*this == other); }

    // The samples in parameter order.
    QVector<RyDisplayEntry> entries;
    // Index of the compiled expression of the function the samples were
    // taken from; -1 for none.
    int execIndex = -1;
};

QDebug operator<<(QDebug debug, const RyDisplayList& list);
