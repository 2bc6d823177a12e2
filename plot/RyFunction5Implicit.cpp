// Tracing of implicit relations: the zero set of g(x, y) = left side - right
// side, followed from cell to cell over a grid of 150 x 150 cells covering
// the window (plot/RyImplicitGrid.h). Where g touches 0 without changing
// sign (a degenerate locus), plot/TouchingLoci.h finds it.

#include "function/RyFunction5.h"

#include "plot/RyImplicitGrid.h"
#include "plot/TouchingLoci.h"

#include <cmath>
#include <vector>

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
    CreateNewPointsList();
    RyImplicitGrid grid(xLow, xHigh, yLow, yHigh);
    constexpr int Corners = RyImplicitGrid::Corners;

    // g at every corner, a row of corners at a time for each side.
    std::vector<double> xs(Corners), left(Corners), right(Corners);
    for (int i = 0; i < Corners; ++i)
        xs[i] = grid.xAt(i);
    for (int j = 0; j < Corners; ++j) {
        const double y = grid.yAt(j);
        _activateSideArray(leftSideExec);
        Fox(xs.data(), Corners, y, left.data());
        _activateSideArray(rightSideExec);
        Fox(xs.data(), Corners, y, right.data());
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
            entry.penUp = i == 0;
            currentPoints->entries.append(entry);
        }
    }
}
