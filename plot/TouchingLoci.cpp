#include "plot/TouchingLoci.h"

#include "core/BracketedSearch.h"
#include "core/DefinedEdge.h"
#include "core/NumberText.h"
#include "plot/RyImplicitGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace TouchingLoci
{

// Steps of that search at most: from a bracket of two cells down to the
// resolution of doubles takes about 80.
constexpr int MostSearchSteps = 200;
// Every this many steps (a bracket of 2 % of the one before) the values at
// the bracket's ends are compared with those before: a valley that touches
// 0, like a root of any order down to a fourth, leaves them less than
// `LevelsOff` of what they were; one that stays above 0 levels off.
constexpr int LevelCheckSteps = 8;
constexpr double LevelsOff = 0.5;

constexpr double NoValue = std::numeric_limits<double>::infinity();

bool nonNegative(double v)
{
    return v >= 0;
}

// The least value of phi over [a, b] (phi(a) = fa, phi(b) = fb), and its
// place, by golden sections until the bracket can be cut no further or its
// values level off above 0; stops early where phi falls below `floor`.
template <typename Phi>
double leastOf(const Phi& phi, double a, double fa, double b, double fb, double floor, double& place)
{
    double least = fa;
    place = a;
    const auto keep = [&](double t, double v) {
        if (v < least) {
            least = v;
            place = t;
        }
    };
    keep(b, fb);
    GoldenSection<Phi> search(phi, a, b);
    if (!search.ordered())
        return least;
    search.readInner();
    keep(search.left, search.leftValue);
    keep(search.right, search.rightValue);
    search.lowValue = fa;
    search.highValue = fb;
    double ends = std::max(fa, fb);
    for (int step = 1; step <= MostSearchSteps && least >= floor; ++step) {
        search.cut(search.leftValue <= search.rightValue);
        if (!search.ordered())
            break;
        keep(search.newPlace(), search.readNew());
        if (step % LevelCheckSteps == 0) {
            const double now = std::max(search.lowValue, search.highValue);
            if (now > LevelsOff * ends)
                break;
            ends = now;
        }
    }
    return least;
}

// A place along a line of the grid where g touches 0, the depth of its
// valley there (the larger of g's values a cell away, in size) and the sign
// of the valley's sides.
struct Touch {
    double at;
    double depth;
    double sign;
};

// The places along one line of the grid's corners where g touches 0:
// value(k) is g at its corner k of n, place(k) that corner's coordinate
// along the line, along(t, size) g at the coordinate t (Relation's size).
// A valley's bottom is a corner, or a run of corners of one value, whose
// neighbours either side lie farther from 0 with one sign, or have no value
// (the edge of the domain lies between); a bottom at an end of the line,
// where g may go on falling beyond the window, is none.
template <typename Value, typename Place, typename Along>
std::vector<Touch> touchesOn(int n, const Value& value, const Place& place, const Along& along)
{
    std::vector<Touch> found;
    for (int k = 1; k + 1 < n; ++k) {
        const double here = value(k);
        if (!HasValue(here))
            continue;
        int last = k;
        while (last + 1 < n && value(last + 1) == here)
            ++last;
        const int first = k;
        k = last;
        if (last + 1 >= n)
            continue;
        const double low = value(first - 1), high = value(last + 1);
        const bool lowValue = HasValue(low), highValue = HasValue(high);
        if (!lowValue && !highValue)
            continue;
        if (lowValue && highValue && nonNegative(low) != nonNegative(high))
            continue; // a change of sign, which the tracing follows
        // The sign the valley's sides keep.
        const double sign = nonNegative(lowValue ? low : high) ? 1 : -1;
        const double bottom = sign * here;
        const double lowSide = lowValue ? sign * low : 0;
        const double highSide = highValue ? sign * high : 0;
        if ((lowValue && !(bottom < lowSide)) || (highValue && !(bottom < highSide)))
            continue;
        const double depth = std::max(lowSide, highSide);
        // Beside a stretch without a value the valley may end at the edge of
        // the domain, however the values fall toward it.
        if (lowValue && highValue && bottom > ValleyFall * depth)
            continue;
        double size = 0;
        along(place(lowSide >= highSide ? first - 1 : last + 1), &size);
        if (!(depth > RoundingPart * size))
            continue;

        const auto phi = [&along, sign](double t) {
            const double v = along(t, nullptr);
            return HasValue(v) ? sign * v : NoValue;
        };
        const auto valueAt = [&along](double t) { return along(t, nullptr); };
        double a = place(first - 1), fa = lowSide;
        if (!lowValue) {
            a = DefinedEdge::lastDefined(valueAt, place(first), a);
            fa = phi(a);
        }
        double b = place(last + 1), fb = highSide;
        if (!highValue) {
            b = DefinedEdge::lastDefined(valueAt, place(last), b);
            fb = phi(b);
        }
        if (a > b) {
            std::swap(a, b);
            std::swap(fa, fb);
        }
        const double reach = TouchDepth * depth;
        double at = 0;
        const double least = leastOf(phi, a, fa, b, fb, -reach, at);
        if (std::abs(least) <= reach)
            found.push_back({ at, depth, sign });
    }
    return found;
}

// The cell columns (or rows) a coordinate t along a line of `cells` cells
// from `low` by `step` borders: one, or two where t is a corner's.
std::vector<int> cellsAlong(double t, double low, double step, int cells, double& snapped)
{
    const int nearest = int(std::lround((t - low) / step));
    if (nearest >= 0 && nearest <= cells
        && std::abs(t - (low + nearest * step)) <= SnapPart * std::abs(step)) {
        snapped = low + nearest * step;
        std::vector<int> both;
        for (const int c : { nearest - 1, nearest })
            if (c >= 0 && c < cells)
                both.push_back(c);
        return both;
    }
    snapped = t;
    const int c = std::clamp(int(std::floor((t - low) / step)), 0, cells - 1);
    return { c };
}

// The points where g touches 0, each once by its coordinates, with the depth
// of its valley and the cells on whose border it lies.
struct TouchPoints {
    std::map<std::pair<double, double>, int> ids;
    std::vector<RyPoint> points;
    std::vector<double> depths;
    std::map<int, std::vector<int>> onCell; // by column * Cells + row

    // The point (x, y), found with the valley `depth`, on the border of the
    // cells of the given columns and rows.
    void add(double x, double y, double depth, const std::vector<int>& columns, const std::vector<int>& rows)
    {
        const auto key = std::make_pair(x, y);
        auto known = ids.find(key);
        if (known == ids.end()) {
            known = ids.emplace(key, int(points.size())).first;
            points.push_back(RyPoint(x, y));
            depths.push_back(depth);
        }
        for (const int column : columns)
            for (const int row : rows) {
                std::vector<int>& list = onCell[column * RyImplicitGrid::Cells + row];
                if (std::find(list.begin(), list.end(), known->second) == list.end())
                    list.push_back(known->second);
            }
    }
};

// The cells on either side of line j of corners.
std::vector<int> cellsBeside(int j)
{
    std::vector<int> both;
    for (const int c : { j - 1, j })
        if (c >= 0 && c < RyImplicitGrid::Cells)
            both.push_back(c);
    return both;
}

// Whether sign·g at (x, y) is 0 as seen a step (dx, dy) either way from
// it: no place there lies nearer 0, beyond the rounding of its sides (g
// keeps its sign about a point of its set), and g at (x, y) is rounding of
// its sides, or lies beside the edge of g's domain, or within TouchDepth of
// the larger value there. A valley found along one line passes this test
// across the line too only where its bottom is the set's: g may be far
// steeper along the line than across it, as 10¹²x² + y² on the line y = 5,
// whose bottom 25 is 0 beside the 10¹⁰ a cell along.
bool levelAbout(const Relation& g, double sign, double x, double y, double dx, double dy)
{
    double hereSize = 0;
    const double here = g(x, y, &hereSize);
    if (!HasValue(here))
        return false;
    bool edge = false;
    double depth = 0;
    for (const double side : { -1.0, 1.0 }) {
        double size = 0;
        const double there = g(x + side * dx, y + side * dy, &size);
        if (!HasValue(there)) {
            edge = true;
            continue;
        }
        if (sign * there < sign * here - RoundingPart * size)
            return false;
        depth = std::max(depth, sign * there);
    }
    return edge || std::abs(here) <= RoundingPart * hereSize || std::abs(here) <= TouchDepth * depth;
}

// The valleys of g that reach 0 along every line of the grid's corners, the
// lines along x (rows) first, then those along y (columns).
TouchPoints touchesOnGridLines(const RyImplicitGrid& grid, const Relation& g)
{
    constexpr int Cells = RyImplicitGrid::Cells;
    constexpr int Corners = RyImplicitGrid::Corners;
    TouchPoints touches;
    for (const bool alongX : { true, false }) {
        for (int line = 0; line < Corners; ++line) {
            const double fixed = alongX ? grid.yAt(line) : grid.xAt(line);
            const auto value = [&grid, alongX, line](
                                   int k) { return alongX ? grid.corner(k, line) : grid.corner(line, k); };
            const auto place = [&grid, alongX](int k) { return alongX ? grid.xAt(k) : grid.yAt(k); };
            const auto along = [&g, alongX, fixed](double t, double* size) {
                return alongX ? g(t, fixed, size) : g(fixed, t, size);
            };
            // The valley is found along the line alone; its bottom is a
            // point of the set where it is one across the line too.
            const double acrossX = alongX ? 0 : grid.dx, acrossY = alongX ? grid.dy : 0;
            for (const Touch& touch : touchesOn(Corners, value, place, along)) {
                if (!levelAbout(g, touch.sign, alongX ? touch.at : fixed, alongX ? fixed : touch.at, acrossX,
                        acrossY))
                    continue;
                double snapped = touch.at;
                const std::vector<int> across = cellsAlong(
                    touch.at, alongX ? grid.xLow : grid.yLow, alongX ? grid.dx : grid.dy, Cells, snapped);
                if (alongX)
                    touches.add(snapped, fixed, touch.depth, across, cellsBeside(line));
                else
                    touches.add(fixed, snapped, touch.depth, cellsBeside(line), across);
            }
        }
    }
    return touches;
}

// In each cell, the segment between its two points farthest apart, by the
// points' indices, the lower first.
std::set<std::pair<int, int>> cellSegments(const TouchPoints& touches)
{
    std::set<std::pair<int, int>> segments;
    for (const auto& cell : touches.onCell) {
        const std::vector<int>& list = cell.second;
        double longest = -1;
        std::pair<int, int> ends(-1, -1);
        for (size_t m = 0; m < list.size(); ++m)
            for (size_t n = m + 1; n < list.size(); ++n) {
                const RyPoint& p = touches.points[list[m]];
                const RyPoint& q = touches.points[list[n]];
                const double length = std::hypot(p.x - q.x, p.y - q.y);
                if (length > longest) {
                    longest = length;
                    ends = std::minmax(list[m], list[n]);
                }
            }
        if (ends.first >= 0)
            segments.insert(ends);
    }
    return segments;
}

// A run that ends where no line of the grid meets the locus again goes on
// to where it ends between two lines: from its last point `end`, a cell's
// diagonal on in the direction from `before` (within the window), to the
// last place where g is 0 as the valley of `end` (of `depth`) was.
void extendRun(QVector<RyPoint>& run, const RyPoint& end, const RyPoint& before, double depth,
    const RyImplicitGrid& grid, const Relation& g)
{
    const double length = std::hypot(end.x - before.x, end.y - before.y);
    if (!(length > 0))
        return;
    double reach = std::hypot(grid.dx, grid.dy) / length;
    const double ux = end.x - before.x, uy = end.y - before.y;
    const auto limit = [&reach](double from, double step, double low, double high) {
        if (step > 0)
            reach = std::min(reach, (high - from) / step);
        else if (step < 0)
            reach = std::min(reach, (low - from) / step);
    };
    limit(end.x, ux, grid.xLow, grid.xHigh);
    limit(end.y, uy, grid.yLow, grid.yHigh);
    if (!(reach > 0))
        return;
    // Along the coordinate that changes more, so that an end on a round
    // number of it is found there exactly.
    const bool alongX = std::abs(ux) >= std::abs(uy);
    const double from = alongX ? end.x : end.y;
    const double to = from + reach * (alongX ? ux : uy);
    const double limitDepth = TouchDepth * depth;
    const auto pointAt = [&](double t) {
        const double s = (t - from) / (to - from) * reach;
        return alongX ? RyPoint(t, end.y + s * uy) : RyPoint(end.x + s * ux, t);
    };
    const auto holds = [&](double t) {
        const RyPoint p = pointAt(t);
        const double v = g(p.x, p.y, nullptr);
        return HasValue(v) && std::abs(v) <= limitDepth;
    };
    const double last = holds(to) ? to : DefinedEdge::stretchEnd(holds, from, to);
    if (last != from)
        run.append(pointAt(last));
}

// The segments joined into runs where they share their ends: first from
// each point that is no inner point of a run (an end or a branching), then
// from what is left, which are closed loops.
class RunJoiner
{
public:
    RunJoiner(const TouchPoints& touches, const std::set<std::pair<int, int>>& segments,
        const RyImplicitGrid& grid, const Relation& g)
        : m_touches(touches)
        , m_grid(grid)
        , m_g(g)
        , m_next(touches.points.size())
    {
        for (const auto& segment : segments) {
            m_next[segment.first].push_back(segment.second);
            m_next[segment.second].push_back(segment.first);
        }
    }

    QVector<QVector<RyPoint>> runs()
    {
        const int count = int(m_touches.points.size());
        for (int p = 0; p < count; ++p)
            if (m_next[p].size() != 2)
                _walk(p);
        for (int p = 0; p < count; ++p)
            _walk(p);
        return m_runs;
    }

private:
    // The runs from point `from` along each of its segments not yet walked.
    void _walk(int from)
    {
        for (const int first : m_next[from]) {
            if (m_walked.count(std::minmax(from, first)))
                continue;
            QVector<RyPoint> run { _point(from) };
            if (m_next[from].size() == 1) {
                _extend(run, from, first);
                std::reverse(run.begin(), run.end());
            }
            int at = from, to = first;
            while (true) {
                m_walked.insert(std::minmax(at, to));
                run.append(_point(to));
                if (m_next[to].size() != 2 || to == from)
                    break;
                const int onward = m_next[to][0] == at ? m_next[to][1] : m_next[to][0];
                if (m_walked.count(std::minmax(to, onward)))
                    break;
                at = to;
                to = onward;
            }
            if (m_next[to].size() == 1)
                _extend(run, to, at);
            m_runs.append(run);
        }
    }
    void _extend(QVector<RyPoint>& run, int endId, int beforeId) const
    {
        extendRun(run, _point(endId), _point(beforeId), m_touches.depths[endId], m_grid, m_g);
    }
    const RyPoint& _point(int id) const { return m_touches.points[id]; }

    const TouchPoints& m_touches;
    const RyImplicitGrid& m_grid;
    const Relation& m_g;
    std::vector<std::vector<int>> m_next;
    std::set<std::pair<int, int>> m_walked;
    QVector<QVector<RyPoint>> m_runs;
};

// Where sign·g, whose least value on the grid about the corner (x, y) is
// `bottom`, reaches 0 (within `reach`, and 0 a cell either way along both
// axes as levelAbout asks) near it: the least of it found by searches along
// x and along y in turn, each within a cell (dx, dy) either side of the
// place found so far, until it reaches 0 or no longer falls.
bool touchesNear(const Relation& g, double sign, double x, double y, double bottom, double dx, double dy,
    double reach, RyPoint& at)
{
    const auto reached = [&](double least) {
        return std::abs(least) <= reach && levelAbout(g, sign, x, y, dx, 0)
            && levelAbout(g, sign, x, y, 0, dy);
    };
    // Rounds of the two searches at most: a bottom that is no round
    // neighbourhood, (x - y)² + (x + y)²/100 say, takes some tens.
    constexpr int MostRounds = 100;
    // A round that leaves more than this part of the least before has
    // found a bottom above 0.
    constexpr double RoundFall = 0.9;
    const auto phi2 = [&g, sign](double px, double py) {
        const double v = g(px, py, nullptr);
        return HasValue(v) ? sign * v : NoValue;
    };
    double least = bottom;
    for (int round = 0; round < MostRounds && !reached(least); ++round) {
        const double before = least;
        double place = x;
        const auto alongX = [&phi2, &y](double t) { return phi2(t, y); };
        const double inX = leastOf(alongX, x - dx, alongX(x - dx), x + dx, alongX(x + dx), -reach, place);
        if (inX < least) {
            least = inX;
            x = place;
        }
        place = y;
        const auto alongY = [&phi2, &x](double t) { return phi2(x, t); };
        const double inY = leastOf(alongY, y - dy, alongY(y - dy), y + dy, alongY(y + dy), -reach, place);
        if (inY < least) {
            least = inY;
            y = place;
        }
        if (least < -reach || !(least < RoundFall * before))
            break;
    }
    at = RyPoint(x, y);
    return reached(least);
}

// A block of cells: columns lowColumn..highColumn, rows lowRow..highRow.
struct CellBlock {
    int lowColumn;
    int highColumn;
    int lowRow;
    int highRow;
};

// The part of the block that lies in the grid.
CellBlock inGrid(CellBlock block)
{
    constexpr int Cells = RyImplicitGrid::Cells;
    block.lowColumn = std::max(block.lowColumn, 0);
    block.lowRow = std::max(block.lowRow, 0);
    block.highColumn = std::min(block.highColumn, Cells - 1);
    block.highRow = std::min(block.highRow, Cells - 1);
    return block;
}

// Whether no cell of the block holds a point found on the lines but `own`
// (-1: none).
bool holdsNoOtherPoint(const TouchPoints& touches, const CellBlock& block, int own)
{
    constexpr int Cells = RyImplicitGrid::Cells;
    for (int column = block.lowColumn; column <= block.highColumn; ++column)
        for (int row = block.lowRow; row <= block.highRow; ++row) {
            const auto cell = touches.onCell.find(column * Cells + row);
            if (cell != touches.onCell.end()
                && std::any_of(
                    cell->second.cbegin(), cell->second.cend(), [own](int id) { return id != own; }))
                return false;
        }
    return true;
}

// Whether the corners of the block's cells all have values, none two of
// opposite signs: no traced curve crosses the block.
bool cornersKeepOneSign(const RyImplicitGrid& grid, const CellBlock& block)
{
    bool positive = false, negative = false;
    for (int i = block.lowColumn; i <= block.highColumn + 1; ++i)
        for (int j = block.lowRow; j <= block.highRow + 1; ++j) {
            const double v = grid.corner(i, j);
            if (!HasValue(v))
                return false;
            positive = positive || v > 0;
            negative = negative || v < 0;
        }
    return !(positive && negative);
}

// Whether the cells of the block (clipped to the grid) leave a point there
// on its own: no other point found on the lines, which a curve of the set
// would leave, and no change of sign, which a traced curve crosses.
bool quietCells(const RyImplicitGrid& grid, const TouchPoints& touches, const CellBlock& block, int own)
{
    const CellBlock cells = inGrid(block);
    return holdsNoOtherPoint(touches, cells, own) && cornersKeepOneSign(grid, cells);
}

// The points found on the lines with no other point nor a change of sign in
// the cells about them, a cell either way.
std::vector<RyPoint> lonePointsOnLines(const RyImplicitGrid& grid, const TouchPoints& touches)
{
    std::vector<RyPoint> lone;
    for (size_t id = 0; id < touches.points.size(); ++id) {
        const RyPoint& p = touches.points[id];
        const int column = int(std::floor((p.x - grid.xLow) / grid.dx));
        const int row = int(std::floor((p.y - grid.yLow) / grid.dy));
        if (quietCells(grid, touches, { column - 1, column + 1, row - 1, row + 1 }, int(id)))
            lone.push_back(p);
    }
    return lone;
}

// A corner of the grid, between its lines, at the bottom of a valley of g:
// the sign of its value and its neighbours', the distance of its value
// from 0 (`bottom`), the valley's depth (the neighbour farthest from 0) and
// that neighbour's corner.
struct CornerValley {
    double sign;
    double bottom;
    double depth;
    int deepestColumn;
    int deepestRow;
};

// Whether the corner (i, j) lies nearer 0 than its eight neighbours, all of
// one sign with it, by as much as ValleyFall asks.
bool cornerValleyAt(const RyImplicitGrid& grid, int i, int j, CornerValley& valley)
{
    const double here = grid.corner(i, j);
    if (!HasValue(here))
        return false;
    valley = { nonNegative(here) ? 1.0 : -1.0, 0, 0, i, j };
    valley.bottom = valley.sign * here;
    for (int dj = -1; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di) {
            if (di == 0 && dj == 0)
                continue;
            const double v = grid.corner(i + di, j + dj);
            if (!HasValue(v) || nonNegative(v) != nonNegative(here) || !(valley.sign * v >= valley.bottom))
                return false;
            if (valley.sign * v > valley.depth) {
                valley.depth = valley.sign * v;
                valley.deepestColumn = i + di;
                valley.deepestRow = j + dj;
            }
        }
    return valley.bottom <= ValleyFall * valley.depth;
}

// Whether a point of `found` lies within a cell of (x, y) along both axes.
bool nearAny(const std::vector<RyPoint>& found, const RyImplicitGrid& grid, double x, double y)
{
    return std::any_of(found.cbegin(), found.cend(), [&](const RyPoint& p) {
        return std::abs(p.x - x) <= std::abs(grid.dx) && std::abs(p.y - y) <= std::abs(grid.dy);
    });
}

// Adds to `found` the bottoms of the valleys of g about corners of the
// grid, between its lines, that reach 0 on their own: no point of `found`
// nor of the lines near them, no change of sign in the cells about them,
// and a valley deeper than the rounding of g's sides.
void addValleyPointsBetweenLines(
    const RyImplicitGrid& grid, const Relation& g, const TouchPoints& touches, std::vector<RyPoint>& found)
{
    constexpr int Corners = RyImplicitGrid::Corners;
    for (int j = 1; j + 1 < Corners; ++j)
        for (int i = 1; i + 1 < Corners; ++i) {
            CornerValley valley;
            if (!cornerValleyAt(grid, i, j, valley))
                continue;
            const double x = grid.xAt(i), y = grid.yAt(j);
            if (nearAny(found, grid, x, y) || !quietCells(grid, touches, { i - 2, i + 1, j - 2, j + 1 }, -1))
                continue;
            double size = 0;
            g(grid.xAt(valley.deepestColumn), grid.yAt(valley.deepestRow), &size);
            if (!(valley.depth > RoundingPart * size))
                continue;
            RyPoint at;
            if (touchesNear(
                    g, valley.sign, x, y, valley.bottom, grid.dx, grid.dy, TouchDepth * valley.depth, at)
                && !nearAny(found, grid, at.x, at.y))
                found.push_back(at);
        }
}

// The points where g touches 0 away from every other point of its set: a
// point found on a line of the grid, and the bottom of a valley of g about a
// corner of the grid, between the lines, that reaches 0. Either is a point
// on its own where the cells about it (a cell either way) hold no other
// point found on the lines and no change of sign (at the crossing of
// sin x = cos y its sides touch along a line).
std::vector<RyPoint> isolatedTouches(
    const RyImplicitGrid& grid, const Relation& g, const TouchPoints& touches)
{
    std::vector<RyPoint> found = lonePointsOnLines(grid, touches);
    addValleyPointsBetweenLines(grid, g, touches, found);
    return found;
}

QVector<QVector<RyPoint>> Trace(const RyImplicitGrid& grid, const Relation& g)
{
    const TouchPoints touches = touchesOnGridLines(grid, g);
    QVector<QVector<RyPoint>> runs = RunJoiner(touches, cellSegments(touches), grid, g).runs();
    for (const RyPoint& point : isolatedTouches(grid, g, touches))
        runs.append(QVector<RyPoint> { point });
    return runs;
}

} // namespace TouchingLoci
