#pragma once

#include "core/RyPoint.h"

#include <QDebug>
#include <QPoint>

// The pointer position of one mouse event in the three forms that hit tests
// and tips read. The input controller builds one per event.
class RyAllFormatPoint
{
public:
    RyAllFormatPoint() = default;
    RyAllFormatPoint(QPoint global, QPoint pixel, RyPoint graph)
        : globalPosition(global)
        , pixelPosition(pixel)
        , graphPosition(graph)
    {
    }

    bool operator==(const RyAllFormatPoint& other) const
    {
        return globalPosition == other.globalPosition && pixelPosition == other.pixelPosition
            && graphPosition == other.graphPosition;
    }
    bool operator!=(const RyAllFormatPoint& other) const { return !(*this == other); }

    // The event's screen position, rounded to whole pixels.
    QPoint globalPosition;
    // The widget position rounded to whole pixels, then divided by the page's
    // display zoom and truncated: a pixel of the page at zoom 1, the point
    // every hit test and tip uses.
    QPoint pixelPosition;
    // The plane point under pixelPosition, in graph units.
    RyPoint graphPosition;
};

QDebug operator<<(QDebug debug, const RyAllFormatPoint& point);
