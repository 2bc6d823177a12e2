// Tracing of implicit relations: the zero set of g(x, y) = left side - right
// side, followed from cell to cell over a grid of 150 x 150 cells covering
// the window (plot/RyImplicitGrid.h). Where g touches 0 without changing
// sign (a degenerate locus), plot/TouchingLoci.h finds it.

#include "function/RyFunction5.h"

#include "plot/LinesOfOneVariable.h"
#include "plot/RyImplicitGrid.h"
#include "plot/TouchingLoci.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Evaluates g at one point by activating each side's program in turn before calling Fox, so the
// right side's program is still active on return. The result is undefined if either side is. A
// non-null size receives the sum of the magnitudes, a scale for judging how small the difference
// is: sides 3 and 5 give -2 with size 8.
double RyFunction5::_relationValue(double x, double y, double* size)
{
    _activateSideArray(leftSideExec);
    const double left = Fox(x, y).y;
    _activateSideArray(rightSideExec);
    const double right = Fox(x, y).y;
    if (size)
        *size = std::abs(left) + std::abs(right);
    return HasValue(left) && HasValue(right) ? left - right : UndefinedNumber;
}

// Bisects along x with y held fixed, starting from p, where g is gp. The unnamed fourth argument
// is ignored.
double RyFunction5::RefineGridX(double p, double gp, double q, double, double y)
{
    return RyImplicitGrid::Bisect([this, y](double m) { return _relationValue(m, y); }, p, gp, q);
}

double RyFunction5::RefineGridY(double p, double gp, double q, double, double x)
{
    return RyImplicitGrid::Bisect([this, x](double m) { return _relationValue(x, m); }, p, gp, q);
}

void RyFunction5::GenerateImplicitPoints(double xLow, double xHigh, double yLow, double yHigh)
{
    // The list has to exist first, because _traceSides only appends through currentPoints.
    CreateNewPointsList();
    _traceSides(xLow, xHigh, yLow, yHigh);
}

// Falls back to tracing the relation when the points already sampled contain no drawable run; a
// single run anywhere leaves them as they are.
void RyFunction5::TraceSolvedEquation()
{
    if (!solvedEquation || !isValid || !plane || !plane->xAxis || !plane->yAxis)
        return;
    // Two neighbouring samples with values at two places make a run; a
    // single one (x = 0 of y = ±√(−x²)) draws nothing as a curve.
    for (const RyDisplayList& list : qAsConst(pointLists)) {
        const QVector<RyDisplayEntry>& entries = list.entries;
        for (int i = 1; i < entries.size(); ++i) {
            const RyPoint& before = entries.at(i - 1).point;
            const RyPoint& here = entries.at(i).point;
            if (HasValue(before) && HasValue(here) && (before.x != here.x || before.y != here.y))
                return;
        }
    }
    // The interval sampled (drawLow .. drawHigh, of y for x = f(y)) across
    // the page.
    const bool inY = components.GetType() == FT_INVERSE;
    const double xLow = inY ? plane->xMin() : drawLow;
    const double xHigh = inY ? plane->xAxis->drawMax() : drawHigh;
    const double yLow = inY ? drawLow : plane->yAxis->drawMin();
    const double yHigh = inY ? drawHigh : plane->yAxis->drawMax();
    // Written as a negation so that a NaN bound also returns here.
    if (!(xLow < xHigh && yLow < yHigh))
        return;
    pointLists.append(RyDisplayList());
    RyDisplayList& list = pointLists.last();
    list.breakArrows = false;
    list.traced = true;
    // currentPoints points into pointLists, so nothing may be appended to pointLists while the
    // trace is writing.
    currentPoints = &list;
    _traceSides(xLow, xHigh, yLow, yHigh);
    // Tracing leaves a side's program active, so exec 0 is selected again for later evaluations.
    SetActiveExec(0, true);
}

// True when the two sides together read exactly one of x and y. For x² = 4 it returns true with
// alongX true, for y² = 4 true with alongX false; x = y and 1 = 1 both return false. alongX has
// meaning only when the result is true.
bool RyFunction5::readsOneCoordinate(bool& alongX) const
{
    if (components.GetType() != FT_RELATION || !relationLinks.isEmpty())
        return false;
    const auto reads = [this](RyOpCode variable) {
        const auto isVariable = [variable](const RyExec& exec) { return exec.op == variable; };
        return std::any_of(leftSideExec.execs.cbegin(), leftSideExec.execs.cend(), isVariable)
            || std::any_of(rightSideExec.execs.cbegin(), rightSideExec.execs.cend(), isVariable);
    };
    const bool x = reads(OP_X), y = reads(OP_Y);
    alongX = x;
    return x != y;
}

double RyFunction5::_relationAlong(bool alongX, double t, double across)
{
    return alongX ? _relationValue(t, across) : _relationValue(across, t);
}

// Since g does not change across the lines, one search in a single variable replaces the whole
// grid. Each zero found becomes a straight line over the window: x² = 4 has zeros at -2 and 2,
// hence two vertical lines.
void RyFunction5::_traceLines(bool alongX, double xLow, double xHigh, double yLow, double yHigh)
{
    constexpr int Cells = RyImplicitGrid::Cells;
    const double low = alongX ? xLow : yLow, high = alongX ? xHigh : yHigh;
    const double acrossLow = alongX ? yLow : xLow, acrossHigh = alongX ? yHigh : xHigh;
    // Any fixed value would serve for the other coordinate, as neither side reads it; acrossLow is
    // simply at hand.
    const auto g = [this, alongX, acrossLow](double t) { return _relationAlong(alongX, t, acrossLow); };
    const double step = (acrossHigh - acrossLow) / Cells;
    for (const LinesOfOneVariable::Line& line : LinesOfOneVariable::Find(g, low, high, Cells)) {
        // The bound is inclusive so the line reaches the far edge: 150 steps, 151 points.
        for (int j = 0; j <= Cells; ++j) {
            const double across = acrossLow + j * step;
            RyDisplayEntry entry;
            entry.point = alongX ? RyPoint(line.at, across) : RyPoint(across, line.at);
            entry.inside = true;
            entry.penUp = j == 0;
            currentPoints->entries.append(entry);
        }
    }
}

void RyFunction5::_traceSides(double xLow, double xHigh, double yLow, double yHigh)
{
    bool alongX = false;
    if (readsOneCoordinate(alongX)) {
        _traceLines(alongX, xLow, xHigh, yLow, yHigh);
        return;
    }
    RyImplicitGrid grid(xLow, xHigh, yLow, yHigh);
    constexpr int Corners = RyImplicitGrid::Corners;

    // g at every corner, a row of corners at a time for each side.
    std::vector<double> xs(Corners), left(Corners), right(Corners);
    for (int i = 0; i < Corners; ++i)
        xs[i] = grid.xAt(i);
    // Switching programs once per side and row takes 302 activations for 151 rows; calling
    // _relationValue at each corner would take 45602.
    for (int j = 0; j < Corners; ++j) {
        const double y = grid.yAt(j);
        _activateSideArray(leftSideExec);
        Fox(xs.data(), Corners, y, left.data());
        _activateSideArray(rightSideExec);
        Fox(xs.data(), Corners, y, right.data());
        // Corners are stored row by row, so i = 2, j = 1 lands at index 153. The array must be
        // complete before the tracing below uses the grid.
        for (int i = 0; i < Corners; ++i)
            grid.corners[j * Corners + i]
                = HasValue(left[i]) && HasValue(right[i]) ? left[i] - right[i] : UndefinedNumber;
    }

    grid.TracePaths([this](double x, double y) { return _relationValue(x, y); }, currentPoints->entries);
    // Where the relation holds without changing sign, which no crossing of
    // a cell side shows.
    const QVector<QVector<RyPoint>> touching = TouchingLoci::Trace(
        grid, [this](double x, double y, double* size) { return _relationValue(x, y, size); });
    for (const QVector<RyPoint>& run : touching) {
        for (int i = 0; i < run.size(); ++i) {
            RyDisplayEntry entry;
            entry.point = run.at(i);
            entry.inside = true;
            // Lifting the pen at the first point keeps a run from being joined to whatever was
            // appended before it.
            entry.penUp = i == 0;
            currentPoints->entries.append(entry);
        }
    }
}
