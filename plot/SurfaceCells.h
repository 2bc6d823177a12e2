#pragma once

// Shaded cells of surfaces: one grid cell of four world corners becomes a
// polygon of up to five screen vertices, or a few where the surface passes
// the band between its corners, cut where the surface leaves the height
// band (or the box) or has no value. Used by the surface sampler and by the
// solids of revolution of integrals.

#include "core/RyPoint3D.h"
#include "function/RyFunctionType.h"
#include "plot/Ry3DSurfacePolygon.h"

class QColor;
class QPoint;
class RyFunction5;
class RySpace3D;

// One row of the cut table: how a cell is cut for one set of inside
// corners. Corners are 0 A, 1 B, 2 C, 3 D, in order around the cell.
struct SurfaceCut {
    // A vertex: corner `inside` itself, or with `outside` >= 0 the crossing
    // from corner `inside` toward corner `outside`.
    struct Vertex {
        int inside;
        int outside;
    };
    // The inside corners, bit i for corner i.
    int insideCorners;
    int count;
    Vertex vertices[5];
    // The triangle the shading is taken from when a corner has no value,
    // as indices into `vertices`.
    int normal[3];
};

// The row of the cut table for the inside corners `insideCorners` (bit i
// for corner i, 0 .. 15).
const SurfaceCut& surfaceCutFor(int insideCorners);

// A sample (a, b, v) of a surface grid as the point of space it stands
// for, and back: the value v is z of z = f(x, y) (a = x, b = y), x of
// x = f(y, z) (a = z, b = y) and y of y = f(x, z) (a = x, b = z). Points of
// other kinds are taken as they are.
RyPoint3D surfaceSpacePoint(RyFunctionType kind, const RyPoint3D& sample);
RyPoint3D surfaceSample(RyFunctionType kind, const RyPoint3D& spacePoint);

// Fills `polygon` (it creates no element) from the cell A, B, C, D in world
// coordinates: corner A, which corners had no value (|z| beyond the
// undefined limit), the vertices by the cut table, each the projection of
// the space truncated toward zero; the depth key 4 × the mean projected
// depth (of the inside corners when a corner had no value); the fill
// colour shaded by the cell's facing. A surface z = f(x, y), x = f(y, z) or
// y = f(x, z) cuts cells where its value leaves the band zMin .. zMax of
// the axis that holds the value, crossings found by crop3DFunction on the
// grid's samples; `corner` is then A as its sample (a, b, v). With any
// other kind or no function a cell is filled only when its four corners
// lie in the box. False when no corner is inside (or, without
// cutting, one is outside); true otherwise, also for a cell of only two
// opposite corners inside, which gets no vertices.
bool fillSurfacePolygonFromFunction(Ry3DSurfacePolygon* polygon, RySpace3D* space, const RyPoint3D& a,
    const RyPoint3D& b, const RyPoint3D& c, const RyPoint3D& d, double zMax, double zMin,
    const QColor& colour, const RyFunction5* function);

// The faces a surface is cut at: coordinate i of space (0 x, 1 y, 2 z) is
// held to low[i] .. high[i] where cut[i] is set, ends included.
struct SurfaceBounds {
    bool cut[3] = { false, false, false };
    double low[3] = { 0, 0, 0 };
    double high[3] = { 0, 0, 0 };
};

// Cuts the segment a-b of space to `bounds`: an end beyond a face moves along
// the segment onto that face, reckoned from the end on the inner side (the
// coordinate of a point on a face is the bound itself), so that two cells or
// lines that share the segment cut it alike. Faces are taken low before
// high, x before y before z. False, leaving a and b, when no part of the
// segment lies within the bounds or a coordinate of an end has no value.
bool cutSurfaceSegment(const SurfaceBounds& bounds, RyPoint3D& a, RyPoint3D& b);

// The shaded polygons one grid cell of a surface is drawn as.
struct SurfaceCellPieces {
    // A cell cut by two faces has at most eight vertices, by the six faces
    // of the box about a dozen; five pieces of up to five vertices hold 17.
    static constexpr int Capacity = 5;
    Ry3DSurfacePolygon polygons[Capacity];
    int count = 0;
};

// The pieces of the cell A, B, C, D (world corners in order around it) of
// the surface of `function`, returned as their number. A cell the cut
// table describes is one piece filled by fillSurfacePolygonFromFunction
// (none where that returns false). The table keeps nothing of a cell whose
// surface crosses the band between its corners, so such a cell is cut at
// the faces instead: a surface z = f(x, y), x = f(y, z) or y = f(x, z) whose
// four values are defined and of which one corner lies below the band and
// one above, or exactly two opposite corners inside it; a spherical surface
// whose corners are defined and not all in the box of the axes' ranges. Its
// outline, with the edges taken as straight, keeps what lies within the
// band (or the box), and is split into pieces of up to five vertices
// fanned from the first; every piece has the cell's shading (from A, B, C),
// the mean projected depth of the whole outline, corner A as its sample,
// and no undefined corner or flags.
int fillSurfaceCell(SurfaceCellPieces& pieces, RySpace3D* space, const RyPoint3D& a, const RyPoint3D& b,
    const RyPoint3D& c, const RyPoint3D& d, double zMax, double zMin, const QColor& colour,
    const RyFunction5* function);

// The point between `inner` (inside the band low .. high in z) and `outer`
// where the surface crosses the band. When outer has no value, the first
// place from outer toward inner, in fiftieths of the way down to 4 %,
// where the function has a value is taken as the outer point, and is the
// result when it lies within the band; with no such place (or no function)
// the result is `inner`. A crossing of two points of equal height has no
// number as coordinates. Each call writes a line to the logging category
// ry.plot.surface at debug level.
RyPoint3D crop3DFunction(
    const RyPoint3D& inner, const RyPoint3D& outer, double low, double high, const RyFunction5* function);

// Whether a surface value counts as having none: beyond the undefined
// limit in magnitude (1000000000001), or not a number. Narrower than
// HasValue on purpose: a surface also takes every finite value past the
// limit as none, so that its lines stop and its cells are cut there.
bool isUndefinedSurfaceValue(double v);

// A projected point as a polygon vertex: each coordinate truncated toward
// zero. Coordinates that are no number or lie far off the page (only an
// uncomputable crossing gives them) are held to the integer range.
QPoint screenVertex(const RyPoint3D& screen);
