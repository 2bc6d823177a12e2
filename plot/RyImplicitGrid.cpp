// The cell walk of the tracing of implicit relations: from the edge cells
// and then from every cell, each path followed from cell to cell across the
// sides where g changes sign.

#include "plot/RyImplicitGrid.h"

#include "plot/CellSideCrossings.h"

#include <algorithm>
#include <cmath>

namespace
{

using CellSideCrossings::nonNegative;

// A path's last exit within this of its first point closes the loop.
constexpr double ClosingTolerance = 1e-8;

enum Side { AnySide = 0, Bottom = 1, Top = 2, Left = 3, Right = 4 };

// Whether the relation crosses 0 on a side, and where (CellSideCrossings).
template <typename G> bool sideCrossing(const G& g, double p, double gp, double q, double gq, double& at)
{
    return CellSideCrossings::crossingOnSide(g, p, gp, q, gq, at);
}

// sideCrossing of a side shared by two cells, found once.
template <typename G>
bool knownSideCrossing(
    RyImplicitGrid::Side& side, const G& g, double p, double gp, double q, double gq, double& at)
{
    if (side.state == RyImplicitGrid::Side::Unknown) {
        const bool crosses = sideCrossing(g, p, gp, q, gq, side.at);
        side.state = crosses ? RyImplicitGrid::Side::Crossing : RyImplicitGrid::Side::None;
    }
    at = side.at;
    return side.state == RyImplicitGrid::Side::Crossing;
}

int opposite(int side)
{
    switch (side) {
    case Bottom:
        return Top;
    case Top:
        return Bottom;
    case Left:
        return Right;
    case Right:
        return Left;
    default:
        return AnySide;
    }
}

// A sample of a traced path: inside, starting a run when `newRun`.
void appendSample(QVector<RyDisplayEntry>& entries, const RyPoint& p, bool newRun)
{
    RyDisplayEntry entry;
    entry.point = p;
    entry.inside = true;
    entry.penUp = newRun;
    entries.append(entry);
}

} // namespace

void RyImplicitGrid::TracePaths(const Relation& g, QVector<RyDisplayEntry>& entries)
{
    _markRootsBesidePoles(g);
    const auto trace = [&](int startColumn, int startRow, int entrySide, bool reverse) {
        column = startColumn;
        row = startRow;
        FindPaths(g, entries, xAt(startColumn), yAt(startRow), entrySide, reverse);
    };
    // The edge cells, each entered from its outer side.
    for (int c = 0; c < Cells; ++c)
        trace(c, 0, Bottom, false);
    for (int c = 0; c < Cells; ++c)
        trace(c, Cells - 1, Top, false);
    for (int r = 0; r < Cells; ++r)
        trace(0, r, Left, false);
    for (int r = 0; r < Cells; ++r)
        trace(Cells - 1, r, Right, false);
    // The rest, the edge cells not yet passed through included: a path found
    // from a cell is traced both ways from it.
    for (int r = 0; r < Cells; ++r) {
        for (int c = 0; c < Cells; ++c) {
            const int before = entries.size();
            trace(c, r, AnySide, false);
            if (entries.size() > before) {
                column = c;
                row = r;
                setVisited(false);
                trace(c, r, AnySide, true);
            }
        }
    }
}

void RyImplicitGrid::CalcGrid()
{
    if (isVisited())
        return;
    // The corners were evaluated once for the whole grid, at the positions
    // the cell's origin and size give.
    const int i = column, j = row;
    g00 = corner(i, j);
    g10 = corner(i + 1, j);
    g01 = corner(i, j + 1);
    g11 = corner(i + 1, j + 1);
    s00 = nonNegative(g00);
    s10 = nonNegative(g10);
    s01 = nonNegative(g01);
    s11 = nonNegative(g11);
}

bool RyImplicitGrid::GridContainsCurve(
    const Relation& g, double x0, double x1, double y0, double y1, int entrySide)
{
    if (isVisited())
        return false;
    bool found = false;
    bool pending = false;
    RyPoint pendingPoint;
    int pendingSide = AnySide;
    enteredHere = false;
    leftHere = false;
    const auto enter = [&](const RyPoint& p, int side) {
        pointA = p;
        sideA = side;
        enteredHere = true;
        found = true;
    };
    const auto leave = [&](const RyPoint& p, int side) {
        pointB = p;
        sideB = side;
        leftHere = true;
    };
    const auto setPending = [&](const RyPoint& p, int side) {
        pending = true;
        pendingPoint = p;
        pendingSide = side;
    };

    // The relation along each side.
    const auto alongBottom = [&g, y0](double x) { return g(x, y0); };
    const auto alongTop = [&g, y1](double x) { return g(x, y1); };
    const auto alongLeft = [&g, x0](double y) { return g(x0, y); };
    const auto alongRight = [&g, x1](double y) { return g(x1, y); };
    const int i = column, j = row;
    double at = 0;
    if (knownSideCrossing(sideAlongX(i, j), alongBottom, x0, g00, x1, g10, at)) {
        const RyPoint p(at, y0);
        if (entrySide == AnySide || entrySide == Bottom)
            enter(p, Bottom);
        else
            setPending(p, Bottom);
    }
    if (knownSideCrossing(sideAlongX(i, j + 1), alongTop, x0, g01, x1, g11, at)) {
        const RyPoint p(at, y1);
        if ((entrySide == AnySide || entrySide == Top) && !found) {
            enter(p, Top);
        } else if (entrySide == Top || found) {
            leave(p, Top);
            found = true;
        } else {
            setPending(p, Top);
        }
    }
    if (knownSideCrossing(sideAlongY(i, j), alongLeft, y0, g00, y1, g01, at)) {
        const RyPoint p(x0, at);
        if ((entrySide == AnySide || entrySide == Left) && !found)
            enter(p, Left);
        else if (found)
            leave(p, Left);
        else
            setPending(p, Left);
    }
    if (knownSideCrossing(sideAlongY(i + 1, j), alongRight, y0, g10, y1, g11, at)) {
        const RyPoint p(x1, at);
        if ((entrySide == AnySide || entrySide == Right) && !found) {
            enter(p, Right);
        } else if (entrySide == Right || found) {
            leave(p, Right);
            found = true;
        } else {
            setPending(p, Right);
        }
    }
    if (pending) {
        leave(pendingPoint, pendingSide);
        found = true;
    }
    setVisited(true);
    return found;
}

void RyImplicitGrid::FindPaths(
    const Relation& g, QVector<RyDisplayEntry>& entries, double x, double y, int entrySide, bool reverse)
{
    const auto append = [&entries](const RyPoint& p, bool newRun) { appendSample(entries, p, newRun); };
    CalcGrid();
    const bool found = GridContainsCurve(g, x, xAt(column + 1), y, yAt(row + 1), entrySide);
    if (found && !enteredHere) {
        // An edge cell that the curve crosses without reaching the edge is
        // left for a path that passes through it.
        setVisited(false);
        return;
    }
    // A cell with a single crossing (the other side jumps) starts no path.
    if (!found || !leftHere)
        return;

    const RyPoint start = pointA;
    const int startSize = entries.size();
    append(start, true);
    int exitSide;
    if (reverse) {
        // The cell's own piece is the start of the forward path already:
        // this path runs the other way from its entry point.
        exitSide = sideA;
    } else {
        append(pointB, false);
        exitSide = sideB;
    }
    RyPoint last = entries.last().point;

    int nextEntry = opposite(exitSide);
    _stepAcross(exitSide);
    constexpr int Last = Cells - 1;
    while (column >= 0 && column <= Last && row >= 0 && row <= Last && !isVisited()) {
        const double x0 = xAt(column), y0 = yAt(row);
        CalcGrid();
        if (GridContainsCurve(g, x0, xAt(column + 1), y0, yAt(row + 1), nextEntry)) {
            // Entered but not left: the path ends at a side that jumps.
            if (!leftHere)
                break;
            append(pointB, false);
            last = pointB;
            nextEntry = opposite(sideB);
        }
        // Without a crossing the path goes straight on.
        _stepAcross(sideB);
    }

    if (entries.size() == startSize + 1) {
        // Nothing beyond the start point: no path.
        entries.removeLast();
        return;
    }
    if (std::abs(last.x - start.x) <= ClosingTolerance && std::abs(last.y - start.y) <= ClosingTolerance
        && entries.size() > startSize + 2)
        append(start, false);
}

bool RyImplicitGrid::_linesAlike(bool columns) const
{
    for (int i = 0; i < Corners; ++i) {
        for (int j = 1; j < Corners; ++j) {
            const double first = columns ? corner(0, i) : corner(i, 0);
            const double here = columns ? corner(j, i) : corner(i, j);
            if (!(here == first || (!HasValue(here) && !HasValue(first))))
                return false;
        }
    }
    return true;
}

void RyImplicitGrid::_markRootsBesidePoles(const Relation& g)
{
    const bool inX = _linesAlike(false);
    const bool inY = _linesAlike(true);
    if (inX == inY)
        return;
    // Along the first row of corners for x alone, the first column for y.
    const auto along = [&g, inX, this](double t) { return inX ? g(t, yLow) : g(xLow, t); };
    for (int i = 0; i < Cells; ++i) {
        const double p = inX ? xAt(i) : yAt(i);
        const double q = inX ? xAt(i + 1) : yAt(i + 1);
        const double gp = inX ? corner(i, 0) : corner(0, i);
        const double gq = inX ? corner(i + 1, 0) : corner(0, i + 1);
        double at = 0;
        double from = p, to = q, atFrom = gp, atTo = gq;
        if (!HasValue(gp) || !HasValue(gq) || nonNegative(gp) != nonNegative(gq)
            || !CellSideCrossings::rootBesidePole(along, from, atFrom, to, atTo, at))
            continue;
        for (int k = 0; k < Corners; ++k) {
            Side& side = inX ? sideAlongX(i, k) : sideAlongY(k, i);
            side.state = Side::Crossing;
            side.at = at;
        }
    }
}

void RyImplicitGrid::_stepAcross(int side)
{
    switch (side) {
    case Bottom:
        --row;
        break;
    case Top:
        ++row;
        break;
    case Left:
        --column;
        break;
    case Right:
        ++column;
        break;
    default:
        break;
    }
}

double RyImplicitGrid::Bisect(const std::function<double(double)>& g, double p, double gp, double q)
{
    double gq = 0; // not read: the halving keeps the sign of p's end
    return CellSideCrossings::bisectSide(g, p, gp, q, gq);
}
