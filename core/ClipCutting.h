#pragma once

// Cutting lines and curves to a convex clip: what of a stroked shape a
// painter that clips would show, as lines and curves again, for a target that
// writes no clip (an SVG file) and should keep its lines as lines.

#include <QDebug>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

// The corners of `clip` in order, turning left (x right, y up) or, which is
// the same, clockwise on a screen whose y runs down, when the clip is one
// convex polygon: a rectangle, turned or not, a parallelogram. An empty
// polygon when it is anything else (curved, in several parts, dented,
// crossing itself, or with no area).
QPolygonF convexClipCorners(const QPainterPath& clip);

// Whether `point` lies in the convex polygon `corners` (as
// `convexClipCorners` gives it) or on its edge.
bool insideConvexClip(const QPolygonF& corners, const QPointF& point);

// One run of a subpath left by the cut: a single subpath of lines and cubic
// curves, unbroken inside the clip.
struct RyCutRun {
    QPainterPath path;
    // How far along the subpath it was cut from the run begins (lengths
    // measured after the measuring transform): where a dash pattern along
    // the run carries on from.
    double start = 0;
    // The run has no curves: its path is a polyline.
    bool straight = true;
    // The clip cut the subpath where the run begins, where it ends; an end
    // of the subpath itself is no cut.
    bool cutAtStart = false;
    bool cutAtEnd = false;

    bool operator==(const RyCutRun& other) const
    {
        return path == other.path && start == other.start && straight == other.straight
            && cutAtStart == other.cutAtStart && cutAtEnd == other.cutAtEnd;
    }
};

QDebug operator<<(QDebug debug, const RyCutRun& run);

// What of the subpaths of a shape lies inside a convex clip.
struct RyCutLines {
    QVector<RyCutRun> runs;
    // Nothing was cut off: every subpath lies inside the clip as it is.
    bool whole = true;
};

// Cuts every subpath of `shape` (its lines exactly, its cubic curves into
// parts of themselves) to the convex polygon `corners`. Lengths for the runs'
// starts are measured after `measure` (the device's transform, for a pen whose
// dashes are counted in device pixels). With `joinClosed`, a closed subpath
// (one that ends where it starts) whose start lies inside the clip gives one
// run through its start rather than two that meet there, so that a pen joins
// its corner there as it does for the whole subpath.
RyCutLines cutToConvexClip(
    const QPainterPath& shape, const QPolygonF& corners, const QTransform& measure, bool joinClosed);
