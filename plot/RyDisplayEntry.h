#pragma once

#include "core/RyPoint.h"

#include <QDebug>

// One sample of a curve piece.
class RyDisplayEntry
{
public:
    bool operator==(const RyDisplayEntry& other) const;
    bool operator!=(const RyDisplayEntry& other) const { return !(*this == other); }

    // The sample in the coordinates of the curve's kind (for y = f(x) the
    // pair (x, f(x)); for x = f(y) the parameter y first).
    RyPoint point;
    // First and second derivative at the sample.
    double slope = 0;
    double secondDerivative = 0;
    // The sample lies within the window and the domain: drawing adds it to
    // the polyline.
    bool inside = false;
};

QDebug operator<<(QDebug debug, const RyDisplayEntry& entry);
