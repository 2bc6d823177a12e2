// Tracing of implicit relations: the zero set of g(x, y) = left side - right
// side, followed from cell to cell over a grid of 150 x 150 cells covering
// the window, each crossing of a cell side found by six halvings. A change
// of sign across a pole is no crossing, by the one pole rule (core/Poles.h),
// and g has no value where either side has none. Where g touches 0 without
// changing sign (a degenerate locus), plot/TouchingLoci.h finds it.

#include "function/RyFunction5.h"

#include "core/DefinedEdge.h"
#include "core/Poles.h"
#include "plot/RyImplicitGrid.h"
#include "plot/TouchingLoci.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Halvings of a cell side toward a crossing.
constexpr int Halvings = 6;
// Halvings that place a change of sign the pole rule is asked about, from
// the sixty-fourth of a side the crossing's halvings leave: to a billionth
// of the side, within a tenth of the nearest distance the rule reads at.
constexpr int PoleHalvings = 24;
// A path's last exit within this of its first point closes the loop.
constexpr double ClosingTolerance = 1e-8;

enum Side { AnySide = 0, Bottom = 1, Top = 2, Left = 3, Right = 4 };

bool positive(double g)
{
    return g >= 0;
}

// The halvings of a cell side from p to q toward a change of sign of g,
// keeping the half across which the sign changes: the ends and their
// values move with the halving. The last place halved at.
template <typename G> double bisectSide(const G& g, double& p, double& gp, double& q, double& gq)
{
    double m = p;
    for (int i = 0; i < Halvings; ++i) {
        m = (p + q) * 0.5;
        const double gm = g(m);
        if (positive(gm) != positive(gp)) {
            q = m;
            gq = gm;
        } else {
            gp = gm;
            p = m;
        }
    }
    return m;
}

// Where g, from p (where it has the value gp) toward q (where it has none),
// takes the other sign before its values end: true, with p and q narrowed
// to a bracket of that change of sign and gp and gq their values. False
// where g keeps its sign up to the last place with a value: the relation
// has no point on that part, however the values beyond the edge would be
// read.
template <typename G> bool otherSignBeforeEdge(const G& g, double& p, double& gp, double& q, double& gq)
{
    for (int i = 0; i < DefinedEdge::Halvings; ++i) {
        const double m = p + (q - p) / 2;
        if (m == p || m == q)
            return false;
        const double gm = g(m);
        if (!HasValue(gm)) {
            q = m;
        } else if (positive(gm) != positive(gp)) {
            q = m;
            gq = gm;
            return true;
        } else {
            p = m;
            gp = gm;
        }
    }
    return false;
}

// Whether the relation g crosses 0 on a cell side from p to q (gp and gq at
// its corners), and where (`at`). Its sign changes there by passing 0 or by
// running off (a pole, where the relation has no point); which of them, the
// pole rule decides at the side's length, whatever the scale of g. A
// crossing whose ends both end nearer 0 than the larger corner needs no more
// looking at: toward a pole the values grow. A side with a value at one end
// only has a crossing where g changes sign within the part that has values.
template <typename G> bool sideCrossing(const G& g, double p, double gp, double q, double gq, double& at)
{
    const double length = std::abs(q - p);
    if (HasValue(gp) != HasValue(gq)) {
        if (!HasValue(gp)) {
            std::swap(p, q);
            std::swap(gp, gq);
        }
        if (!otherSignBeforeEdge(g, p, gp, q, gq))
            return false;
    }
    if (!HasValue(gp) || !HasValue(gq) || positive(gp) == positive(gq))
        return false;
    const double cornerP = std::abs(gp);
    const double cornerQ = std::abs(gq);
    at = bisectSide(g, p, gp, q, gq);
    if (!HasValue(gp) || !HasValue(gq))
        return false;
    if (std::max(std::abs(gp), std::abs(gq)) < std::max(cornerP, cornerQ))
        return true;
    return !Poles::poleAt(g, Poles::signChangeBetween(g, p, gp, q, gq, length, PoleHalvings), length);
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

// The grid record of a tracing, published as the function's implicitWork
// while it lives.
class TracingScope
{
public:
    TracingScope(RyImplicitGrid*& slot, double xLow, double xHigh, double yLow, double yHigh)
        : m_grid(new RyImplicitGrid(xLow, xHigh, yLow, yHigh))
        , m_slot(slot)
    {
        m_slot = m_grid.get();
    }
    ~TracingScope() { m_slot = nullptr; }
    TracingScope(const TracingScope&) = delete;
    TracingScope& operator=(const TracingScope&) = delete;

private:
    std::unique_ptr<RyImplicitGrid> m_grid;
    RyImplicitGrid*& m_slot;
};

} // namespace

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
    return _bisectRelation(p, gp, q, [this, y](double m) { return _relationValue(m, y); });
}

double RyFunction5::RefineGridY(double p, double gp, double q, double, double x)
{
    return _bisectRelation(p, gp, q, [this, x](double m) { return _relationValue(x, m); });
}

double RyFunction5::_bisectRelation(double p, double gp, double q, const std::function<double(double)>& g)
{
    double gq = 0; // not read: the bisection keeps the sign of p's end
    return bisectSide(g, p, gp, q, gq);
}

void RyFunction5::CalcGrid(double, double, double, double)
{
    RyImplicitGrid* grid = implicitWork;
    if (!grid || grid->isVisited())
        return;
    // The corners were evaluated once for the whole grid, at the positions
    // the cell's origin and size give.
    const int i = grid->column, j = grid->row;
    grid->g00 = grid->corner(i, j);
    grid->g10 = grid->corner(i + 1, j);
    grid->g01 = grid->corner(i, j + 1);
    grid->g11 = grid->corner(i + 1, j + 1);
    grid->s00 = positive(grid->g00);
    grid->s10 = positive(grid->g10);
    grid->s01 = positive(grid->g01);
    grid->s11 = positive(grid->g11);
}

bool RyFunction5::GridContainsCurve(double x0, double x1, double y0, double y1, int entrySide)
{
    RyImplicitGrid* grid = implicitWork;
    if (!grid || grid->isVisited())
        return false;
    bool found = false;
    bool pending = false;
    RyPoint pendingPoint;
    int pendingSide = AnySide;
    grid->enteredHere = false;
    grid->leftHere = false;
    const auto enter = [&](const RyPoint& p, int side) {
        grid->pointA = p;
        grid->sideA = side;
        grid->enteredHere = true;
        found = true;
    };
    const auto leave = [&](const RyPoint& p, int side) {
        grid->pointB = p;
        grid->sideB = side;
        grid->leftHere = true;
    };
    const auto setPending = [&](const RyPoint& p, int side) {
        pending = true;
        pendingPoint = p;
        pendingSide = side;
    };

    // The relation along each side.
    const auto alongBottom = [this, y0](double x) { return _relationValue(x, y0); };
    const auto alongTop = [this, y1](double x) { return _relationValue(x, y1); };
    const auto alongLeft = [this, x0](double y) { return _relationValue(x0, y); };
    const auto alongRight = [this, x1](double y) { return _relationValue(x1, y); };
    const int i = grid->column, j = grid->row;
    double at = 0;
    if (knownSideCrossing(grid->sideAlongX(i, j), alongBottom, x0, grid->g00, x1, grid->g10, at)) {
        const RyPoint p(at, y0);
        if (entrySide == AnySide || entrySide == Bottom)
            enter(p, Bottom);
        else
            setPending(p, Bottom);
    }
    if (knownSideCrossing(grid->sideAlongX(i, j + 1), alongTop, x0, grid->g01, x1, grid->g11, at)) {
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
    if (knownSideCrossing(grid->sideAlongY(i, j), alongLeft, y0, grid->g00, y1, grid->g01, at)) {
        const RyPoint p(x0, at);
        if ((entrySide == AnySide || entrySide == Left) && !found)
            enter(p, Left);
        else if (found)
            leave(p, Left);
        else
            setPending(p, Left);
    }
    if (knownSideCrossing(grid->sideAlongY(i + 1, j), alongRight, y0, grid->g10, y1, grid->g11, at)) {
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
    grid->setVisited(true);
    return found;
}

void RyFunction5::FindPaths(double x, double y, int entrySide, bool reverse)
{
    RyImplicitGrid* grid = implicitWork;
    if (!grid || !currentPoints)
        return;
    QVector<RyDisplayEntry>& entries = currentPoints->entries;
    const auto append = [&entries](const RyPoint& p, bool newRun) {
        RyDisplayEntry entry;
        entry.point = p;
        entry.inside = true;
        entry.penUp = newRun;
        entries.append(entry);
    };
    const auto cellOrigin = [grid](double& x0, double& y0) {
        x0 = grid->xAt(grid->column);
        y0 = grid->yAt(grid->row);
    };

    CalcGrid(x, x + grid->dx, y, y + grid->dy);
    const bool found
        = GridContainsCurve(x, grid->xAt(grid->column + 1), y, grid->yAt(grid->row + 1), entrySide);
    if (found && !grid->enteredHere) {
        // An edge cell that the curve crosses without reaching the edge is
        // left for a path that passes through it.
        grid->setVisited(false);
        return;
    }
    // A cell with a single crossing (the other side jumps) starts no path.
    if (!found || !grid->leftHere)
        return;

    const RyPoint start = grid->pointA;
    const int startSize = entries.size();
    append(start, true);
    int exitSide;
    if (reverse) {
        // The cell's own piece is the start of the forward path already:
        // this path runs the other way from its entry point.
        exitSide = grid->sideA;
    } else {
        append(grid->pointB, false);
        exitSide = grid->sideB;
    }
    RyPoint last = entries.last().point;

    int nextEntry = opposite(exitSide);
    const auto step = [grid](int side) {
        switch (side) {
        case Bottom:
            --grid->row;
            break;
        case Top:
            ++grid->row;
            break;
        case Left:
            --grid->column;
            break;
        case Right:
            ++grid->column;
            break;
        default:
            break;
        }
    };
    step(exitSide);
    constexpr int Last = RyImplicitGrid::Cells - 1;
    while (grid->column >= 0 && grid->column <= Last && grid->row >= 0 && grid->row <= Last
        && !grid->isVisited()) {
        double x0, y0;
        cellOrigin(x0, y0);
        CalcGrid(x0, x0 + grid->dx, y0, y0 + grid->dy);
        if (GridContainsCurve(x0, grid->xAt(grid->column + 1), y0, grid->yAt(grid->row + 1), nextEntry)) {
            // Entered but not left: the path ends at a side that jumps.
            if (!grid->leftHere)
                break;
            append(grid->pointB, false);
            last = grid->pointB;
            nextEntry = opposite(grid->sideB);
        }
        // Without a crossing the path goes straight on.
        step(grid->sideB);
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

void RyFunction5::GenerateImplicitPoints(double xLow, double xHigh, double yLow, double yHigh)
{
    CreateNewPointsList();
    TracingScope scope(implicitWork, xLow, xHigh, yLow, yHigh);
    RyImplicitGrid* grid = implicitWork;
    constexpr int Cells = RyImplicitGrid::Cells;
    constexpr int Corners = RyImplicitGrid::Corners;

    // g at every corner, a row of corners at a time for each side.
    std::vector<double> xs(Corners), left(Corners), right(Corners);
    for (int i = 0; i < Corners; ++i)
        xs[i] = grid->xAt(i);
    for (int j = 0; j < Corners; ++j) {
        const double y = grid->yAt(j);
        _activateSideArray(leftSideExec);
        Fox(xs.data(), Corners, y, left.data());
        _activateSideArray(rightSideExec);
        Fox(xs.data(), Corners, y, right.data());
        for (int i = 0; i < Corners; ++i)
            grid->corners[j * Corners + i]
                = HasValue(left[i]) && HasValue(right[i]) ? left[i] - right[i] : UndefinedNumber;
    }

    const auto trace = [this, grid](int column, int row, int entrySide, bool reverse) {
        grid->column = column;
        grid->row = row;
        FindPaths(grid->xAt(column), grid->yAt(row), entrySide, reverse);
    };
    // The edge cells, each entered from its outer side.
    for (int column = 0; column < Cells; ++column)
        trace(column, 0, Bottom, false);
    for (int column = 0; column < Cells; ++column)
        trace(column, Cells - 1, Top, false);
    for (int row = 0; row < Cells; ++row)
        trace(0, row, Left, false);
    for (int row = 0; row < Cells; ++row)
        trace(Cells - 1, row, Right, false);
    // The rest, the edge cells not yet passed through included: a path found
    // from a cell is traced both ways from it.
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            const int before = currentPoints->entries.size();
            trace(column, row, AnySide, false);
            if (currentPoints->entries.size() > before) {
                grid->column = column;
                grid->row = row;
                grid->setVisited(false);
                trace(column, row, AnySide, true);
            }
        }
    }
    // Where the relation holds without changing sign, which no crossing of
    // a cell side shows.
    const QVector<QVector<RyPoint>> touching = TouchingLoci::Trace(
        *grid, [this](double x, double y, double* size) { return _relationValue(x, y, size); });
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
