#pragma once

#include "function/RyExecArray.h"

#include <QDebug>

// One inequality of a chain such as 1 < y < 3 or a ≤ x ≤ b: its two sides,
// compiled on their own in postfix order, and the relation between them as
// written (left side, relation, right side). A point lies in the region of
// the chain where every link holds.
struct RyRelationLink {
    RyExecArray left;
    RyExecArray right;
    RyOpCode relation = OP_LESS;
    // The index in the function's execArrays of the first array of this
    // link's boundary (a boundary solved with plus-minus signs has more).
    int firstArray = 0;

    bool operator==(const RyRelationLink& other) const
    {
        return left.execs == other.left.execs && right.execs == other.right.execs
            && relation == other.relation && firstArray == other.firstArray;
    }
    bool operator!=(const RyRelationLink& other) const { return !(*this == other); }
};

inline QDebug operator<<(QDebug debug, const RyRelationLink& link)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyRelationLink(" << link.left.GetExecuteString() << ' ' << int(link.relation) << ' '
                    << link.right.GetExecuteString() << ", from array " << link.firstArray << ')';
    return debug;
}
