#pragma once

// The points of a relation g(x, y) = 0 where g touches 0 without changing
// sign: a degenerate locus, which the tracing of sign changes cannot see.
// |z - 1| + |z + 1| = 2 is the segment from -1 to 1, where the sum of the
// distances is least; |z - 1| - |z + 1| = 2 the ray from -1 to the left;
// √(9 - x² - y²) = 0 the circle of radius 3, at the edge of the root's
// domain, beyond which its side has no value.
//
// Along each line of the grid's corners, a corner whose value lies nearer 0
// than its neighbours' (of one sign) is the bottom of a valley of g; its
// least value between them, found to the resolution of doubles, is a point
// of the relation where it is 0 to well within the valley's depth (the
// values a cell away) and no farther from 0 than g a cell across the line,
// which a valley far steeper along the line than across it would leave
// (10¹²x² + y² = 0 away from y = 0). The points found are joined cell by cell: the two of
// them farthest apart on the border of a cell make a segment, and the
// segments that share their ends make one run. A valley about a corner of
// the grid, between its lines, whose least value is 0 (as seen a cell along
// either axis) is a point of the relation on its own.

#include "core/Noise.h"
#include "core/RyPoint.h"

#include <QVector>

#include <functional>

class RyImplicitGrid;

namespace TouchingLoci
{

// g at (x, y), UndefinedNumber where it has none; with `size`, also the size
// of the numbers whose difference it is (|left side| + |right side|).
using Relation = std::function<double(double x, double y, double* size)>;

// A valley whose least value is at most this part of its values a cell away
// reaches 0: a root of the second order within a thousandth of a cell of
// the line, a square root's end within a millionth.
constexpr double TouchDepth = 1e-6;
// A corner is the bottom of a valley worth searching when its value is at
// most this part of the larger of its neighbours': a touching root of order
// p, anywhere between them, leaves at most (1/3)^p, and p = 1/2 (a square
// root of a touching root) at most 0.58.
constexpr double ValleyFall = 2.0 / 3;
// Values a cell away of at most this part of the sides' sizes are their
// rounding, not a valley (a relation that holds everywhere, such as
// sin² x + cos² x = 1).
constexpr double RoundingPart = Noise::GridRoundingShare;
// A point within this part of a cell of a line of the grid lies on it.
constexpr double SnapPart = 1e-6;

// The runs of the points where g touches 0 on the lines of the grid, in a
// fixed order; a closed run ends on its first point. After them, a run of
// one point for each point of the set that is no part of a run, on the
// lines or between them (x² + y² = 0 at the origin).
QVector<QVector<RyPoint>> Trace(const RyImplicitGrid& grid, const Relation& g);

} // namespace TouchingLoci
