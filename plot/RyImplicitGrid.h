#pragma once

#include "core/RyPoint.h"
#include "function/Evaluator.h"
#include "plot/CellSideCrossings.h"
#include "plot/RyDisplayEntry.h"

#include <QVector>

#include <functional>
#include <vector>

// The tracing of one implicit relation over a grid of Cells x Cells cells
// covering the window: its work record and the walk from cell to cell.
//
// g = left side - right side is evaluated once at every grid corner before
// the tracing starts (`corners`, set by the caller), so that neighbouring
// cells read the same values on their shared sides and their crossings
// coincide exactly. Each crossing of a cell side is found by six halvings
// of g along it. A change of sign across a pole is no crossing, by the one
// pole rule (core/Poles.h), and g has no value where either side has none.
class RyImplicitGrid
{
public:
    // Cells along each axis, and corners along each axis.
    static constexpr int Cells = 150;
    static constexpr int Corners = Cells + 1;
    // Halvings of a cell side toward a crossing.
    static constexpr int Halvings = CellSideCrossings::Halvings;

    // g at (x, y), UndefinedNumber where it has none.
    using Relation = std::function<double(double x, double y)>;

    RyImplicitGrid(double low_x, double high_x, double low_y, double high_y)
        : dx((high_x - low_x) / Cells)
        , dy((high_y - low_y) / Cells)
        , xLow(low_x)
        , yLow(low_y)
        , xHigh(high_x)
        , yHigh(high_y)
        , corners(Corners * Corners, 0.0)
        , visited(Cells * Cells, false)
        , horizontalSides(Corners * Cells)
        , verticalSides(Corners * Cells)
    {
    }

    // Every path of g's zero set that crosses cell sides, appended to
    // `entries`: each a run whose first sample has penUp, all of them
    // inside. The edge cells are traced first, each entered from its outer
    // side (bottom row, top row, left column, right column), then every
    // cell row by row, a path found from a cell being traced both ways from
    // it. A closed path ends on its first point.
    void TracePaths(const Relation& g, QVector<RyDisplayEntry>& entries);

    // The cell walk, on the current cell (column, row), whose origin is
    // (x0, y0) and far corner (x1, y1).
    // The corner values and signs of the current cell, unless visited.
    void CalcGrid();
    // Where the zero set crosses the current cell's sides: pointA (entering
    // by entrySide, 0 any) and pointB (leaving); marks the cell visited.
    bool GridContainsCurve(const Relation& g, double x0, double x1, double y0, double y1, int entrySide);
    // Traces one path from the current cell at (x, y) into `entries`,
    // onward from its exit side, or from its entry side when `reverse`.
    void FindPaths(
        const Relation& g, QVector<RyDisplayEntry>& entries, double x, double y, int entrySide, bool reverse);

    // The halvings of [p, q] toward the change of sign of g (a function of
    // the place along one side), whose value at p is gp: the last midpoint.
    static double Bisect(const std::function<double(double)>& g, double p, double gp, double q);

    // What the tracing found on one cell side: each side is shared by two
    // cells and asked from both, and gives both the same answer.
    struct Side {
        enum State : signed char { Unknown, None, Crossing };
        State state = Unknown;
        double at = 0; // the crossing's x on a side along x, its y on one along y
    };
    // The side along x from corner (i, j) to (i + 1, j), and the side along
    // y from corner (i, j) to (i, j + 1).
    Side& sideAlongX(int i, int j) { return horizontalSides[j * Cells + i]; }
    Side& sideAlongY(int i, int j) { return verticalSides[i * Cells + j]; }

    // The plane coordinates of corner column i and corner row j.
    double xAt(int i) const { return xLow + i * dx; }
    double yAt(int j) const { return yLow + j * dy; }
    // g at corner (i, j).
    double corner(int i, int j) const { return corners.at(j * Corners + i); }
    bool isVisited() const { return visited.at(column * Cells + row); }
    void setVisited(bool on) { visited[column * Cells + row] = on; }

    // Corner values of the current cell: g at (x0, y0), (x0, y1), (x1, y0)
    // and (x1, y1).
    double g00 = 0, g01 = 0, g10 = 0, g11 = 0;
    // Cell width and height, and the traced window.
    double dx, dy;
    double xLow, yLow, xHigh, yHigh;
    // Each corner value >= 0.
    bool s00 = false, s01 = false, s10 = false, s11 = false;
    // Where the path enters and leaves the current cell, and on which side:
    // 1 bottom, 2 top, 3 left, 4 right.
    RyPoint pointA { SoftUndefinedNumber, SoftUndefinedNumber };
    RyPoint pointB { SoftUndefinedNumber, SoftUndefinedNumber };
    int sideA = 0;
    int sideB = 0;
    // Whether the last GridContainsCurve set pointA and pointB itself (a
    // point it did not set is left over from an earlier cell).
    bool enteredHere = false;
    bool leftHere = false;
    // The current cell, 0 .. Cells - 1 each.
    int column = 0;
    int row = 0;
    // g at every corner, row by row from the bottom (UndefinedNumber where
    // it has no value).
    QVector<double> corners;
    // Cells already examined, by column * Cells + row.
    QVector<bool> visited;
    // The sides along x, by row of corners * Cells + column, and along y, by
    // column of corners * Cells + row.
    std::vector<Side> horizontalSides;
    std::vector<Side> verticalSides;

private:
    // Makes the neighbour across `side` of the current cell current.
    void _stepAcross(int side);
    // A relation in one coordinate alone (every row of corners alike, or
    // every column) holds on lines across the window, one at each root. A
    // side whose corners have one sign may hold a root beside a pole of the
    // relation, across which the sign changes back: each such side of one
    // line of corners is searched once, and the root marked as the crossing
    // of every side across from it.
    void _markRootsBesidePoles(const Relation& g);
    // Whether every row of corners has the values of the first row (the
    // relation is one of x alone), or with `columns`, every column those of
    // the first column.
    bool _linesAlike(bool columns) const;
};
