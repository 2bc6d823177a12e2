#pragma once

#include <QDebug>

// Where a relation sign sits in the root list of an equation, for lining up
// stacked equations at their relation signs. Positions and widths are device
// pixels from the list's left edge; -1 marks a value not found or not set.
struct RyEAnchor {
    int index = -1; // position of the sign in the root list; -1 without one
    int width = 0; // the sign's width
    int x = -1; // its left edge
    int nextX = -1; // left edge of the first later token that is not a blank
    int spaceAfter = -1; // nextX - (x + width)
    // Only for the first sign after the start of the list:
    int prevRight = -1; // right edge of the token before the sign
    int spaceBefore = -1; // x - prevRight
    int leftWidth = -1; // width of the left-hand side
    int gapIndex = -1; // where the gap that pads the left-hand side goes

    bool found() const { return index >= 0; }
};

inline bool operator==(const RyEAnchor& a, const RyEAnchor& b)
{
    return a.index == b.index && a.width == b.width && a.x == b.x && a.nextX == b.nextX
        && a.spaceAfter == b.spaceAfter && a.prevRight == b.prevRight && a.spaceBefore == b.spaceBefore
        && a.leftWidth == b.leftWidth && a.gapIndex == b.gapIndex;
}

inline bool operator!=(const RyEAnchor& a, const RyEAnchor& b)
{
    return !(a == b);
}

inline QDebug operator<<(QDebug debug, const RyEAnchor& anchor)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyEAnchor(index " << anchor.index << ", width " << anchor.width << ", x " << anchor.x
                    << ", nextX " << anchor.nextX << ", spaceAfter " << anchor.spaceAfter << ", prevRight "
                    << anchor.prevRight << ", spaceBefore " << anchor.spaceBefore << ", leftWidth "
                    << anchor.leftWidth << ", gapIndex " << anchor.gapIndex << ')';
    return debug;
}
