#pragma once

#include "core/RyPoint.h"

#include <QRect>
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

// The lattice of a page's dot grids, in device pixels: the dot radius, the
// centre of the first dot and the step from one column (x) and row (y) to
// the next (negative where the pixels run the other way); a step is 0 along
// a logarithmic axis, whose dots are not evenly spaced.
struct RyDotGrid {
    double radius = 0;
    RyPoint origin;
    RyPoint step;

    // The square drawn for the dot centred at `centre`: int(2 radius) pixels
    // wide (at least 1) from int(centre - radius). Along an axis whose step
    // lies within half a pixel of that width the dots are meant to meet, and
    // the fraction of a pixel by which the step exceeds it would open a
    // one-pixel seam wherever it adds up: there a dot fills its cell of the
    // lattice from edge to edge, and neighbouring cells share their edges.
    QRect dotAt(const RyPoint& centre) const;

    bool operator==(const RyDotGrid& other) const
    {
        return radius == other.radius && origin == other.origin && step == other.step;
    }
};

// The regions of a page, in the order they were built and are drawn.
class RyRegionVector : public QVector<RyRegion>
{
public:
    // A copy of region i; i must be in range.
    RyRegion GetAt(int i) const { return at(i); }
};
