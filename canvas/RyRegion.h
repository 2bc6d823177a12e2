#pragma once

#include "core/RyPoint.h"

#include <QVector>

// One shaded region of the inequalities of a page: the half-plane of one
// entry, or the feasible region of the whole system.
struct RyRegion {
    // Room a region being built reserves for its points.
    static constexpr int ReservedPoints = 5000;

    RyRegion() { points.reserve(ReservedPoints); }
    RyRegion(const RyRegion& other)
        : functionIndex(other.functionIndex)
        , dots(other.dots)
        , points(other.points)
    {
        points.reserve(ReservedPoints);
    }
    RyRegion& operator=(const RyRegion& other) = default;

    // The entry whose half-plane this is; -1 for the feasible region.
    int functionIndex = -1;
    // False: the points are the corners of a closed polygon in plane units;
    // true: they are the centres of dots in device pixels.
    bool dots = false;
    QVector<RyPoint> points;
};

// The regions of a page, in the order they were built and are drawn.
class RyRegionVector : public QVector<RyRegion>
{
public:
    // A copy of region i; i must be in range.
    RyRegion GetAt(int i) const { return at(i); }
};
