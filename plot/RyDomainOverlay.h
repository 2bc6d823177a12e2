#pragma once

#include "core/RyPen.h"

#include <QDebug>
#include <QPointF>

class QPainter;

// A mark that curve drawing collects instead of painting at once: end
// circles at jumps and domain ends, dotted jump lines, and chevrons at brace
// ends and along parametric curves. The page keeps the marks of one paint in
// a vector and paints them after every curve, so that no curve covers one.
class RyDomainOverlay
{
public:
    enum Kind : int {
        OpenEnd = 0, // a white-filled circle
        ClosedEnd = 1, // a filled circle
        DottedLine = 2, // from p1 to p2
        Chevron = 3, // tip at p1, pointing away from p2
    };

    RyDomainOverlay() = default;
    RyDomainOverlay(int kind, QPointF p1, QPointF p2, int size, const RyPen& pen)
        : kind(kind)
        , p1(p1)
        , p2(p2)
        , size(size)
        , pen(pen)
    {
    }

    // Paints the mark; sizes are multiplied by `scale` and truncated. Any
    // kind other than the four above paints nothing.
    void Draw(QPainter* painter, double scale) const;

    bool operator==(const RyDomainOverlay& other) const;
    bool operator!=(const RyDomainOverlay& other) const { return !(*this == other); }

    int kind = OpenEnd;
    // Screen points in device pixels: p1 the mark, the start of the line or
    // the tip of the chevron; p2 the end of the line or the point the chevron
    // points away from (not read by the circles).
    QPointF p1;
    QPointF p2;
    // Pixels before scaling: the circle's radius, or half the chevron's size.
    int size = 0;
    // Its colour also fills circles and chevrons.
    RyPen pen;
};

QDebug operator<<(QDebug debug, const RyDomainOverlay& mark);
