#pragma once

#include "core/RyPoint3D.h"
#include "plot/RyDisplayEntry.h"

#include <QDebug>
#include <QPointF>
#include <QVector>

// The sampled points of one compiled expression, or of one piece of a curve:
// a copyable value (copying copies every vector) owned by its function, never
// shared between functions.
class RyDisplayList
{
public:
    // Samples a list of y = f(x) or x = f(y) holds at most: 501 from the
    // filler, one closing sample and the borders the edge pass adds where
    // the curve crosses the window between two samples. Room for them is
    // reserved when the sampler creates a list, so that filling it never
    // reallocates.
    static constexpr int ReservedEntries = 600;

    bool operator==(const RyDisplayList& other) const;
    bool operator!=(const RyDisplayList& other) const { return !(*this == other); }

    // The samples in parameter order.
    QVector<RyDisplayEntry> entries;
    // 3D samples of surfaces and 3D curves.
    QVector<RyPoint3D> points3D;
    // Screen polylines and polygons: implicit paths, contours, shaded pieces.
    QVector<QVector<QPointF>> polygons;
    // Surfaces: the points in each row and the number of rows of points3D.
    int rowLength = 0;
    int rowCount = 0;
    // Curve drawing puts arrows where the curve leaves and re-enters the
    // drawing area only on lists with this set.
    bool breakArrows = true;
    // Index of the compiled expression of the function the samples were
    // taken from; -1 for none.
    int execIndex = -1;
    // The paths where the sides of a solved equation are equal, traced where
    // its branches drew nothing (RyFunction5::TraceSolvedEquation): drawn
    // as a relation's paths, a path of one point as a point.
    bool traced = false;
};

QDebug operator<<(QDebug debug, const RyDisplayList& list);
