// Surfaces in the 3D space: the sampling grid, its mesh of polylines or its
// shaded cells cut at the box, the joined halves of a plus-minus surface,
// the section lines at the variables' values, and the 3D forms of
// y = f(x) and x = f(y) curves.

#include "function/RyFunction5.h"

#include "core/Colors.h"
#include "core/RyConstantSet.h"
#include "core/RyVariable.h"
#include "plot/Ry3DLine.h"
#include "plot/Ry3DPolyLine.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/RyOptionSpace3D.h"
#include "plot/RySpace3D.h"
#include "plot/SurfaceCells.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace
{

constexpr double FullTurn = 6.283185307179586;
// Pieces a shaded column is cut into at most, whatever its step.
constexpr int MaxColumnPieces = 4 * RyFunction5::MaxSurfaceResolution;
// Width of the section lines, in points.
constexpr int SectionLineWidth = 4;
// Corners of two polygons closer than this in x and y belong to the same
// grid cell.
constexpr double SameCorner = 1e-12;
// Refining undefined boundaries: steps across a gap.
constexpr int RefineSteps = 100;

// The samples of one grid parameter: min + i × step for i = 0 .. count - 1,
// the last exactly at max.
struct GridRange {
    double min = 0;
    double max = 0;
    double step = 0;
    int count = 0;

    // The first sample is min itself: with a resolution of 0 the step is
    // infinite.
    double at(int i) const
    {
        if (i == 0)
            return min;
        return i == count - 1 ? max : min + i * step;
    }
};

// The range min .. max at n steps. A step that is not greater than 0 is 1,
// so a range of no width gives one sample; a resolution of 0 gives the one
// sample min; false when the step is not a number.
bool gridRange(double min, double max, int n, GridRange& range)
{
    double step = (max - min) / n;
    if (!(step > 0) && !std::isnan(step))
        step = 1;
    if (std::isnan(step))
        return false;
    range.min = min;
    range.max = max;
    range.step = step;
    if (!(min <= max))
        range.count = 0;
    else if (min == max || n == 0 || std::isinf(step))
        range.count = 1;
    else
        range.count = n + 1;
    return true;
}

// The plane point of a sample of y = f(x), or of x = f(y), which stores
// (y, x).
RyPoint planePoint(const RyDisplayEntry& entry, bool inverse)
{
    return inverse ? RyPoint(entry.point.y, entry.point.x) : entry.point;
}

// The depth key, points, colours, width and world data of a filled cell.
void copyCell(const Ry3DSurfacePolygon& from, Ry3DSurfacePolygon* to)
{
    to->depth = from.depth;
    std::copy(std::begin(from.points), std::end(from.points), std::begin(to->points));
    to->count = from.count;
    to->edgeWidth = from.edgeWidth;
    to->fillColor = from.fillColor;
    to->edgeColor = from.edgeColor;
    to->corner = from.corner;
    std::copy(std::begin(from.boundaryFlags), std::end(from.boundaryFlags), std::begin(to->boundaryFlags));
    std::copy(std::begin(from.rim), std::end(from.rim), std::begin(to->rim));
    to->hasUndefinedCorner = from.hasUndefinedCorner;
}

// The vertices of the cells of one grid place (`place`) at the place `at` of
// the rim: the halves' vertices there, each once, become their mean.
void joinRimVertex(const QVector<Ry3DSurfacePolygon*>& place, const RyPoint& at)
{
    // The halves' vertices at this place of the rim, each once.
    QVarLengthArray<QPoint, 4> halves;
    for (const Ry3DSurfacePolygon* polygon : place)
        for (int v = 0; v < polygon->count; ++v)
            if (polygon->boundaryFlags[v] && polygon->rim[v] == at && !halves.contains(polygon->points[v]))
                halves.append(polygon->points[v]);
    if (halves.size() < 2)
        return;
    // Their mean, truncated toward zero as the vertices are.
    int x = 0, y = 0;
    for (const QPoint& h : halves) {
        x += h.x();
        y += h.y();
    }
    const QPoint mid(x / int(halves.size()), y / int(halves.size()));
    for (Ry3DSurfacePolygon* polygon : place)
        for (int v = 0; v < polygon->count; ++v)
            if (polygon->boundaryFlags[v] && polygon->rim[v] == at)
                polygon->points[v] = mid;
}

} // namespace

int RyFunction5::surfaceGridSteps(int resolution)
{
    return std::clamp(resolution, 0, MaxSurfaceResolution);
}

bool RyFunction5::functionTypeIs3D(RyFunctionType kind)
{
    return kind >= FT_SURFACE && kind <= FT_PARAMETRIC3D;
}

void RyFunction5::_sampleSurface(RyFunctionType kind)
{
    if (!space || !space->options)
        return;
    GenerateSurface(kind);
    fix3DPoints(kind);
    if (!space->options->useShading)
        generateContourLines(currentPoints);
    else
        fillSurfacePolygons(currentPoints);
}

void RyFunction5::GenerateSurface(RyFunctionType kind)
{
    CreateNewPointsList();
    RyDisplayList& list = *currentPoints;
    list.rowLength = 0;
    list.rowCount = 0;
    if (!space || !space->options || !space->xAxis || !space->yAxis || !space->zAxis)
        return;
    const RyAxis5& xAxis = *space->xAxis;
    const RyAxis5& yAxis = *space->yAxis;
    const RyAxis5& zAxis = *space->zAxis;
    // The grid over the two coordinates the value is a function of, in the
    // order of the compiled array's arguments.
    double aMin = 0, aMax = 0, bMin = 0, bMax = 0;
    switch (kind) {
    case FT_SURFACE:
        aMin = space->xMin();
        aMax = xAxis.drawMax();
        bMin = yAxis.drawMin();
        bMax = yAxis.drawMax();
        break;
    case FT_SURFACEX: // x = f(y, z), compiled as a function of (z, y)
        aMin = zAxis.drawMin();
        aMax = zAxis.drawMax();
        bMin = yAxis.drawMin();
        bMax = yAxis.drawMax();
        break;
    case FT_SURFACEY: // y = f(x, z)
        aMin = space->xMin();
        aMax = xAxis.drawMax();
        bMin = zAxis.drawMin();
        bMax = zAxis.drawMax();
        break;
    case FT_POLARSURFACE:
        aMax = bMax = FullTurn;
        break;
    default:
        return;
    }
    const int n = surfaceGridSteps(space->options->surfaceResolution);
    GridRange a, b;
    if (!gridRange(aMin, aMax, n, a) || !gridRange(bMin, bMax, n, b))
        return;

    // A row per value of a; the evaluator takes a block of first arguments
    // at one second argument, so the grid is filled a column (one b) at a
    // time.
    list.rowCount = a.count;
    list.rowLength = b.count;
    list.points3D.resize(a.count * b.count);
    QVarLengthArray<double, MaxSurfaceResolution + 1> as(a.count);
    QVarLengthArray<double, MaxSurfaceResolution + 1> values(a.count);
    for (int r = 0; r < a.count; ++r)
        as[r] = a.at(r);
    for (int k = 0; k < b.count; ++k) {
        const double bk = b.at(k);
        Fox(as.constData(), a.count, bk, values.data());
        for (int r = 0; r < a.count; ++r) {
            RyPoint3D& p = list.points3D[r * b.count + k];
            p.x = as[r];
            p.y = bk;
            p.z = values[r];
        }
    }

    // The section lines, as points of space (a spherical surface keeps the
    // sampling layout).
    const RyConstantSet* constants = options.constantSet;
    const RyVariable* xVariable = constants ? constants->variable(QStringLiteral("x")) : nullptr;
    const RyVariable* yVariable = constants ? constants->variable(QStringLiteral("y")) : nullptr;
    surfaceGridA.clear();
    surfaceGridB.clear();
    if (xVariable) {
        const double xv = xVariable->value();
        for (int k = 0; k < b.count; ++k) {
            const RyPoint3D p = surfaceSpacePoint(kind, RyPoint3D(xv, b.at(k), Fox(xv, b.at(k)).y));
            if (space->Visible(p))
                surfaceGridA.append(p);
        }
    }
    if (yVariable) {
        const double yv = yVariable->value();
        for (int r = 0; r < a.count; ++r) {
            const RyPoint3D p = surfaceSpacePoint(kind, RyPoint3D(a.at(r), yv, Fox(a.at(r), yv).y));
            if (space->Visible(p))
                surfaceGridB.append(p);
        }
    }
}

void RyFunction5::fix3DPoints(RyFunctionType kind)
{
    if (!currentPoints)
        return;
    for (RyPoint3D& p : currentPoints->points3D) {
        const double a = p.x, b = p.y, v = p.z;
        switch (kind) {
        case FT_SURFACEX:
        case FT_SURFACEY:
            p = surfaceSpacePoint(kind, p);
            break;
        case FT_POLARSURFACE:
            p = RyPoint3D(v * std::sin(b) * std::cos(a), v * std::sin(b) * std::sin(a), v * std::cos(b));
            break;
        default:
            return;
        }
    }
}

void RyFunction5::_emitRun(QVector<QPointF>& run)
{
    if (run.isEmpty() || !space)
        return;
    Ry3DPolyLine* line = space->newElement<Ry3DPolyLine>();
    static_cast<RyPen&>(line->pen) = options.Pen;
    line->points = run;
    elements3D.append(line);
    run.clear();
}

void RyFunction5::generateContourLines(RyDisplayList* list)
{
    if (!list || !space || !space->options || !space->xAxis || !space->yAxis || !space->zAxis)
        return;
    const int rows = list->rowCount;
    const int length = list->rowLength;
    const QVector<RyPoint3D>& grid = list->points3D;
    if (rows < 1 || length < 1 || grid.size() < rows * length)
        return;

    // A line is cut where the value leaves the range of the axis that holds
    // it, the crossing found on the grid's samples.
    const RyFunctionType kind = SurfaceKind();
    const RyAxis5& valueAxis = kind == FT_SURFACEX ? *space->xAxis
        : kind == FT_SURFACEY                      ? *space->yAxis
                                                   : *space->zAxis;
    const double low = valueAxis.drawMin();
    const double high = valueAxis.drawMax();
    // A line with values at both ends is cut at the faces where it leaves
    // the box (the value's axis, whose faces alone a grid of the other two
    // coordinates can cross, or all three for a spherical surface); toward
    // a sample without a value the crossing is searched on the function.
    SurfaceBounds bounds;
    const RyAxis5* axes[3] = { space->xAxis, space->yAxis, space->zAxis };
    for (int i = 0; i < 3; ++i) {
        bounds.cut[i] = kind == FT_POLARSURFACE || axes[i] == &valueAxis;
        bounds.low[i] = axes[i]->drawMin();
        bounds.high[i] = axes[i]->drawMax();
    }
    const auto project = [this](const RyPoint3D& p) {
        const RyPoint3D s = space->S(p);
        return QPointF(s.x, s.y);
    };
    const auto crossing = [&](const RyPoint3D& inner, const RyPoint3D& outer) {
        RyPoint3D from = inner, to = outer;
        if (cutSurfaceSegment(bounds, from, to))
            return project(to);
        return project(surfaceSpacePoint(
            kind, crop3DFunction(surfaceSample(kind, inner), surfaceSample(kind, outer), low, high, this)));
    };

    QVector<QPointF> screen(grid.size());
    QVector<char> inside(grid.size());
    for (int i = 0; i < grid.size(); ++i) {
        const RyPoint3D s = space->S(grid.at(i));
        screen[i] = QPointF(s.x, s.y);
        inside[i] = space->Visible(grid.at(i));
    }

    QVector<QPointF> run;
    run.reserve(std::max(rows, length) + 2);
    const auto addToRun = [&run](const QPointF& p) {
        if (!std::isnan(p.x()))
            run.append(p);
    };
    // One line of `count` samples, the j-th at grid index first + j × stride.
    const auto walk = [&](int first, int stride, int count, int minimum) {
        for (int j = 0; j < count; ++j) {
            const int i = first + j * stride;
            if (inside.at(i)) {
                if (run.isEmpty() && j > 0)
                    addToRun(crossing(grid.at(i), grid.at(i - stride)));
                addToRun(screen.at(i));
            } else if (!run.isEmpty()) {
                addToRun(crossing(grid.at(i - stride), grid.at(i)));
                _emitRun(run);
            } else if (j > 0 && !inside.at(i - stride)) {
                // Both ends outside: a steep surface may still pass through
                // the box between them, from face to face.
                RyPoint3D from = grid.at(i - stride), to = grid.at(i);
                if (cutSurfaceSegment(bounds, from, to) && !(from == to)) {
                    addToRun(project(from));
                    addToRun(project(to));
                    _emitRun(run);
                }
            }
        }
        if (run.size() >= minimum)
            _emitRun(run);
        run.clear();
    };

    if (rows < 2) {
        walk(0, 1, length, 2);
    } else {
        for (int k = 0; k < length; ++k)
            walk(k, length, rows, 2);
        for (int r = 0; r < rows; ++r)
            walk(r * length, 1, length, 1);
    }
    _addSectionLines();
}

void RyFunction5::_addSectionLines()
{
    const RyConstantSet* constants = options.constantSet;
    if (!constants || !space)
        return;
    const struct {
        const char* name;
        const QVector<RyPoint3D>& samples;
    } sections[] = { { "x", surfaceGridA }, { "y", surfaceGridB } };
    for (const auto& section : sections) {
        const RyVariable* variable = constants->variable(QLatin1String(section.name));
        if (!variable || variable->dotMode() == 0)
            continue;
        Ry3DPolyLine* line = space->newElement<Ry3DPolyLine>();
        RyPen pen = options.Pen;
        pen.setWidth(SectionLineWidth);
        static_cast<RyPen&>(line->pen) = pen;
        for (const RyPoint3D& p : section.samples) {
            const RyPoint3D s = space->S(p);
            line->addPoint(QPointF(s.x, s.y));
        }
        elements3D.append(line);
    }
}

void RyFunction5::fillSurfacePolygons(RyDisplayList* list)
{
    if (!list || !space || !space->options)
        return;
    const RyOptionSpace3D& spaceOptions = *space->options;
    const QColor colour = options.Pen.color();
    const QColor edge = ColorShade(colour, 0.2);
    // The band of the axis that holds the surface's value.
    const RyFunctionType kind = SurfaceKind();
    const RyOptionAxis5& valueAxis = kind == FT_SURFACEX ? spaceOptions.xAxisOptions
        : kind == FT_SURFACEY                            ? spaceOptions.yAxisOptions
                                                         : spaceOptions.zAxisOptions;
    const double zMax = valueAxis.GetMax(space->angleSystem());
    const double zMin = valueAxis.GetMin(space->angleSystem());
    const int rows = list->rowCount;
    const int length = list->rowLength;
    const QVector<RyPoint3D>& grid = list->points3D;
    if (grid.size() >= rows * length) {
        SurfaceCellPieces cell;
        for (int r = 0; r + 1 < rows; ++r) {
            for (int k = 0; k + 1 < length; ++k) {
                const RyPoint3D& a = grid.at(r * length + k);
                const RyPoint3D& b = grid.at(r * length + k + 1);
                const RyPoint3D& c = grid.at((r + 1) * length + k + 1);
                const RyPoint3D& d = grid.at((r + 1) * length + k);
                const int pieces = fillSurfaceCell(cell, space, a, b, c, d, zMax, zMin, colour, this);
                for (int i = 0; i < pieces; ++i) {
                    Ry3DSurfacePolygon* element = space->newElement<Ry3DSurfacePolygon>();
                    copyCell(cell.polygons[i], element);
                    element->sheet = activeExecIndex;
                    element->fillColor.setAlpha(spaceOptions.shadingOpacity);
                    element->edgeColor = edge;
                    element->edgeWidth = options.Pen.widthF();
                    elements3D.append(element);
                }
            }
        }
    }
    alignUndefinedPolygons();
    _addSectionLines();
}

void RyFunction5::alignUndefinedPolygons()
{
    // Only cut cells take part; gathering them first keeps the pairing
    // quadratic in the rim, not in the whole surface.
    QVector<Ry3DSurfacePolygon*> cut;
    for (Ry3DElement* element : qAsConst(elements3D)) {
        if (element->type != E3D_SURFACEPOLYGON)
            continue;
        Ry3DSurfacePolygon* polygon = static_cast<Ry3DSurfacePolygon*>(element);
        if (polygon->hasUndefinedCorner)
            cut.append(polygon);
    }
    // The cells of one grid place, of every half (a cell may be drawn in
    // pieces): each place of the rim they reach takes the midpoint of the
    // halves' vertices there, so that the halves close on one rim. Only
    // the first half keeps its mark: a later half joins one earlier.
    QVector<Ry3DSurfacePolygon*> place;
    for (int i = 0; i + 1 < cut.size(); ++i) {
        Ry3DSurfacePolygon* p = cut.at(i);
        if (!p->hasUndefinedCorner)
            continue;
        place = { p };
        for (int j = i + 1; j < cut.size(); ++j) {
            Ry3DSurfacePolygon* q = cut.at(j);
            if (q->hasUndefinedCorner && std::abs(p->corner.x - q->corner.x) <= SameCorner
                && std::abs(p->corner.y - q->corner.y) <= SameCorner)
                place.append(q);
        }
        if (place.size() < 2)
            continue;
        for (const Ry3DSurfacePolygon* first : qAsConst(place)) {
            for (int v = 0; v < first->count; ++v) {
                if (!first->boundaryFlags[v])
                    continue;
                joinRimVertex(place, first->rim[v]);
            }
        }
        for (Ry3DSurfacePolygon* q : qAsConst(place))
            if (q->sheet != p->sheet)
                q->hasUndefinedCorner = false;
    }
}

void RyFunction5::_addContourLine(double z)
{
    if (!currentPoints || !space)
        return;
    const bool inverse = components.GetType() == FT_INVERSE;
    QVector<QPointF> run;
    bool broken = false;
    for (const RyDisplayEntry& entry : qAsConst(currentPoints->entries)) {
        const RyPoint q = planePoint(entry, inverse);
        const RyPoint3D p(q.x, q.y, z);
        bool add = false;
        if (!broken) {
            if (entry.penUp) {
                _emitRun(run);
                broken = true;
            } else {
                add = entry.inside;
            }
        } else if (!entry.penUp && space->Visible(p)) {
            add = true;
            broken = false;
        }
        if (add) {
            const RyPoint3D s = space->S(p);
            if (!std::isnan(s.x))
                run.append(QPointF(s.x, s.y));
        }
    }
    _emitRun(run);
}

void RyFunction5::_addSurfaceColumn(
    RyPoint p1, RyPoint p2, double zFrom, double zTo, double zStep, const QColor& fill, const QColor& edge)
{
    if (!space || !space->options || !(zStep > 0) || !(zFrom <= zTo))
        return;
    // By index, the last piece ending exactly at zTo; a step that does not
    // divide the height evenly leaves a shorter last piece.
    const double ratio = (zTo - zFrom) / zStep;
    if (!std::isfinite(ratio))
        return;
    const int pieces = int(std::min<double>(MaxColumnPieces, std::ceil(ratio - 1e-9)));
    Ry3DSurfacePolygon piece;
    for (int i = 0; i < pieces; ++i) {
        const double bottom = zFrom + i * zStep;
        const double top = i + 1 == pieces ? zTo : zFrom + (i + 1) * zStep;
        const RyPoint3D a(p1.x, p1.y, bottom), b(p1.x, p1.y, top), c(p2.x, p2.y, top), d(p2.x, p2.y, bottom);
        if (!fillSurfacePolygonFromFunction(&piece, space, a, b, c, d, zTo, zFrom, fill, this))
            continue;
        Ry3DSurfacePolygon* element = space->newElement<Ry3DSurfacePolygon>();
        copyCell(piece, element);
        element->fillColor.setAlpha(space->options->shadingOpacity);
        element->edgeColor = edge;
        element->edgeWidth = options.Pen.widthF();
        elements3D.append(element);
    }
}

void RyFunction5::_addZLine(RyPoint p, double z1, double z2)
{
    if (!space)
        return;
    Ry3DLine* line = space->newElement<Ry3DLine>();
    line->set(space, RyPoint3D(p.x, p.y, z1), RyPoint3D(p.x, p.y, z2), options.Pen, false);
    elements3D.append(line);
}

void RyFunction5::_extrudeExplicit(bool inverse)
{
    if (!space || !space->options || !currentPoints)
        return;
    if (!options.ExtrudeIn3D) {
        _addContourLine(0);
        return;
    }
    const RyOptionSpace3D& spaceOptions = *space->options;
    const double zMin = spaceOptions.zAxisOptions.GetMin(space->angleSystem());
    const double zMax = spaceOptions.zAxisOptions.GetMax(space->angleSystem());
    const int n = surfaceGridSteps(spaceOptions.surfaceResolution);
    const double zStep = (zMax - zMin) / n;
    const QVector<RyDisplayEntry>& entries = currentPoints->entries;
    if (spaceOptions.useShading) {
        const QColor colour = options.Pen.color();
        const QColor shade = ColorShade(colour, 0.2);
        for (int i = 0; i + 1 < entries.size(); ++i) {
            if (entries.at(i).penUp || entries.at(i + 1).penUp)
                continue;
            _addSurfaceColumn(planePoint(entries.at(i), inverse), planePoint(entries.at(i + 1), inverse),
                zMin, zMax, zStep, colour, shade);
        }
        return;
    }
    // The level lines by index, the last exactly at the top; none between
    // when the resolution is 0.
    GridRange levels;
    if (gridRange(zMin, zMax, n, levels)) {
        for (int i = 0; i < levels.count; ++i)
            _addContourLine(levels.at(i));
    }
    for (int i = 0; i + 1 < entries.size(); ++i) {
        if (!entries.at(i).penUp)
            _addZLine(planePoint(entries.at(i), inverse), zMin, zMax);
    }
}

void RyFunction5::_adjust3DSurface(RyDisplayList* list)
{
    if (!list)
        return;
    QVector<RyPoint3D>& grid = list->points3D;
    for (int i = 1; i < grid.size(); ++i) {
        const bool before = isUndefinedSurfaceValue(grid.at(i - 1).z);
        const bool here = isUndefinedSurfaceValue(grid.at(i).z);
        if (before == here)
            continue;
        const double from = grid.at(i - 1).y;
        const double to = grid.at(i).y;
        sampleStep = (to - from) / RefineSteps;
        if (!(from < to))
            continue;
        for (int s = 0; s < RefineSteps; ++s) {
            const double y = from + s * sampleStep;
            if (here) {
                const double v = Fox(grid.at(i).x, y).y;
                if (isUndefinedSurfaceValue(v)) {
                    grid[i].y = y - sampleStep;
                    grid[i].z = Fox(grid.at(i).x, y - sampleStep).y;
                    break;
                }
            } else {
                const double v = Fox(grid.at(i - 1).x, y).y;
                if (!isUndefinedSurfaceValue(v)) {
                    grid[i - 1].y = y;
                    grid[i - 1].z = v;
                    break;
                }
            }
        }
    }
}
