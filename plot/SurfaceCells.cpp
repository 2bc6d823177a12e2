#include "plot/SurfaceCells.h"

#include "core/Colors.h"
#include "function/RyFunction5.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/RyAxis5.h"
#include "plot/RyOptionSpace3D.h"
#include "plot/RySpace3D.h"

#include <QColor>
#include <QLoggingCategory>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace
{

Q_LOGGING_CATEGORY(surfaceLog, "ry.plot.surface", QtWarningMsg)

// Values beyond this magnitude have none.
constexpr double UndefinedLimit = 1000000000001;
// The search for a defined outer point: fiftieths of the way from the
// outer point, from 49 (98 %) down to 2 (4 %).
constexpr int SearchSteps = 50;
constexpr int SearchFirst = 49;
constexpr int SearchLast = 2;

enum Corner : int { A = 0, B = 1, C = 2, D = 3 };

// clang-format off
// By the bits of the inside corners (A 1, B 2, C 4, D 8). A vertex {P, -1}
// is corner P, {P, Q} the crossing from inside corner P toward outside
// corner Q. The normal triangle indexes the vertices.
const SurfaceCut CutTable[16] = {
    /* none  */ { 0,  0, {},                                                   { 0, 1, 2 } },
    /* A     */ { 1,  3, { { A, -1 }, { A, B }, { A, D } },                    { 0, 1, 2 } },
    /* B     */ { 2,  3, { { B, -1 }, { B, C }, { B, A } },                    { 1, 2, 0 } },
    /* A B   */ { 3,  4, { { A, -1 }, { B, -1 }, { B, C }, { A, D } },         { 0, 1, 2 } },
    /* C     */ { 4,  3, { { C, -1 }, { C, D }, { C, B } },                    { 1, 2, 0 } },
    /* A C   */ { 5,  0, {},                                                   { 0, 1, 2 } },
    /* B C   */ { 6,  4, { { B, -1 }, { C, -1 }, { C, D }, { B, A } },         { 0, 1, 2 } },
    /* A B C */ { 7,  5, { { A, -1 }, { B, -1 }, { C, -1 }, { C, D }, { A, D } }, { 0, 1, 2 } },
    /* D     */ { 8,  3, { { D, -1 }, { D, A }, { D, C } },                    { 2, 0, 1 } },
    /* A D   */ { 9,  4, { { A, -1 }, { A, B }, { D, C }, { D, -1 } },         { 0, 1, 3 } },
    /* B D   */ { 10, 0, {},                                                   { 0, 1, 2 } },
    /* A B D */ { 11, 5, { { A, -1 }, { B, -1 }, { B, C }, { D, C }, { D, -1 } }, { 0, 1, 4 } },
    /* C D   */ { 12, 4, { { C, -1 }, { D, -1 }, { D, A }, { C, B } },         { 0, 1, 2 } },
    /* A C D */ { 13, 5, { { A, -1 }, { A, B }, { C, B }, { C, -1 }, { D, -1 } }, { 0, 3, 4 } },
    /* B C D */ { 14, 5, { { D, -1 }, { D, A }, { B, A }, { B, -1 }, { C, -1 } }, { 3, 4, 0 } },
    /* all   */ { 15, 4, { { A, -1 }, { B, -1 }, { C, -1 }, { D, -1 } },       { 0, 1, 2 } },
};
// clang-format on

// (p2 - p1) × (p3 - p1) · toward: how far the triangle faces `toward`,
// times twice its area.
double facing(const RyPoint3D& p1, const RyPoint3D& p2, const RyPoint3D& p3, const RyVector3D& toward)
{
    const double ux = p2.x - p1.x, uy = p2.y - p1.y, uz = p2.z - p1.z;
    const double vx = p3.x - p1.x, vy = p3.y - p1.y, vz = p3.z - p1.z;
    return (uy * vz - uz * vy) * toward.x + (uz * vx - ux * vz) * toward.y + (ux * vy - uy * vx) * toward.z;
}

double coordinate(const RyPoint3D& p, int i)
{
    return i == 0 ? p.x : (i == 1 ? p.y : p.z);
}

bool hasValues(const RyPoint3D& p)
{
    return !isUndefinedSurfaceValue(p.x) && !isUndefinedSurfaceValue(p.y) && !isUndefinedSurfaceValue(p.z);
}

// The point where the segment from `inner` toward `outer` meets the face on
// which coordinate i is `bound`; that coordinate is the bound exactly.
RyPoint3D faceCrossing(const RyPoint3D& inner, const RyPoint3D& outer, int i, double bound)
{
    const double w = (bound - coordinate(inner, i)) / (coordinate(outer, i) - coordinate(inner, i));
    RyPoint3D p(inner.x + w * (outer.x - inner.x), inner.y + w * (outer.y - inner.y),
        inner.z + w * (outer.z - inner.z));
    (i == 0 ? p.x : (i == 1 ? p.y : p.z)) = bound;
    return p;
}

// One face of a SurfaceBounds: coordinate i at least (upper false) or at
// most (upper true) the bound.
struct Face {
    int i;
    double bound;
    bool upper;

    bool keeps(const RyPoint3D& p) const
    {
        const double v = coordinate(p, i);
        return upper ? v <= bound : v >= bound;
    }
};

// The faces of `bounds`, in the order they cut.
QVarLengthArray<Face, 6> facesOf(const SurfaceBounds& bounds)
{
    QVarLengthArray<Face, 6> faces;
    for (int i = 0; i < 3; ++i) {
        if (!bounds.cut[i])
            continue;
        faces.append(Face { i, bounds.low[i], false });
        faces.append(Face { i, bounds.high[i], true });
    }
    return faces;
}

// The outline of a cell as it is cut, in world coordinates.
using CellOutline = QVarLengthArray<RyPoint3D, 24>;

// Keeps the part of the closed outline on the inner side of the face, its
// edges taken as straight.
void cutOutline(CellOutline& outline, const Face& face)
{
    CellOutline kept;
    const int n = outline.size();
    for (int k = 0; k < n; ++k) {
        const RyPoint3D& p = outline.at(k);
        const RyPoint3D& q = outline.at((k + 1) % n);
        const bool pKept = face.keeps(p);
        if (pKept)
            kept.append(p);
        if (pKept != face.keeps(q))
            kept.append(
                pKept ? faceCrossing(p, q, face.i, face.bound) : faceCrossing(q, p, face.i, face.bound));
    }
    outline = kept;
}

// The bounds at which a cell of `kind` passes the band between its
// corners, and must be cut at the faces instead of by the cut table; false
// for a cell the table describes.
bool cellCutAtFaces(RyFunctionType kind, const RySpace3D& space, const RyPoint3D* const corners[4],
    double zMax, double zMin, SurfaceBounds& bounds)
{
    for (int k = 0; k < 4; ++k)
        if (!hasValues(*corners[k]))
            return false;
    if (kind == FT_SURFACE || kind == FT_SURFACEX || kind == FT_SURFACEY) {
        const int value = kind == FT_SURFACEX ? 0 : (kind == FT_SURFACEY ? 1 : 2);
        int inside = 0;
        bool below = false, above = false;
        for (int k = 0; k < 4; ++k) {
            const double v = coordinate(*corners[k], value);
            below = below || v < zMin;
            above = above || v > zMax;
            if (zMin <= v && v <= zMax)
                inside |= 1 << k;
        }
        if (!(below && above) && inside != (1 << A | 1 << C) && inside != (1 << B | 1 << D))
            return false;
        bounds.cut[value] = true;
        bounds.low[value] = zMin;
        bounds.high[value] = zMax;
        return true;
    }
    if (kind != FT_POLARSURFACE || !space.xAxis || !space.yAxis || !space.zAxis)
        return false;
    if (space.Visible(*corners[A]) && space.Visible(*corners[B]) && space.Visible(*corners[C])
        && space.Visible(*corners[D]))
        return false;
    const RyAxis5* axes[3] = { space.xAxis, space.yAxis, space.zAxis };
    for (int i = 0; i < 3; ++i) {
        bounds.cut[i] = true;
        bounds.low[i] = axes[i]->min;
        bounds.high[i] = axes[i]->max;
    }
    return true;
}

// The first place from `outer` toward `inner`, in fiftieths of the way from
// 49 down to 2, where the function has a value, as a sample (x, y, value);
// false where it has none there (or there is no function).
bool firstDefinedToward(
    const RyPoint3D& inner, const RyPoint3D& outer, const RyFunction5* function, RyPoint3D& found)
{
    for (int i = SearchFirst; function && i >= SearchLast; --i) {
        const double h = double(i) / SearchSteps;
        const double x = inner.x + h * (outer.x - inner.x);
        const double y = inner.y + h * (outer.y - inner.y);
        const double v = function->Fox(x, y).y;
        if (!isUndefinedSurfaceValue(v)) {
            found = RyPoint3D(x, y, v);
            return true;
        }
    }
    return false;
}

// crop3DFunction, and whether its result lies on the rim: the place toward
// an outer point without a value where the function's values end, inside
// the band (or `inner` itself, where no place on the way has one).
RyPoint3D cropToBand(const RyPoint3D& inner, const RyPoint3D& outer, double low, double high,
    const RyFunction5* function, bool& atRim)
{
    RyPoint3D o = outer;
    const bool searched = isUndefinedSurfaceValue(outer.z);
    const bool found = searched && firstDefinedToward(inner, outer, function, o);
    RyPoint3D result = inner;
    atRim = searched && (!found || (o.z >= low && o.z <= high));
    if (found && atRim) {
        result = o;
    } else if (!searched || found) {
        const double target = o.z > high ? high : (o.z < low ? low : o.z);
        const double w = (target - inner.z) / (o.z - inner.z);
        result = RyPoint3D(inner.x + w * (o.x - inner.x), inner.y + w * (o.y - inner.y), target);
    }
    qCDebug(surfaceLog) << "pointOnLine in:" << inner.x << inner.y << inner.z << " out:" << outer.x << outer.y
                        << outer.z << "result:" << result.x << result.y << result.z;
    return result;
}

// Whether a cell of a surface cut at the band (as samples (a, b, v)) has a
// corner without a value and one with a value, and the cut table would
// leave out part of it: two opposite corners alone in the band, whose
// table row has no vertices, or a corner with a value beyond the band,
// between which and the rim the surface may come back into the band
// (z = ±√(100 + 4x² − 25y²) rises from the rim beyond the box within a
// cell).
bool cutAtTheRim(const RyPoint3D samples[4], double zMin, double zMax)
{
    int defined = 0, inside = 0;
    for (int k = 0; k < 4; ++k) {
        const double v = samples[k].z;
        if (isUndefinedSurfaceValue(v))
            continue;
        defined |= 1 << k;
        if (zMin <= v && v <= zMax)
            inside |= 1 << k;
    }
    if (defined == 0 || defined == 15)
        return false;
    return inside != defined || inside == (1 << A | 1 << C) || inside == (1 << B | 1 << D);
}

// Empties `polygon` for a cell whose corner A, as a sample, is `corner`: no
// vertices and no rim marks.
void startCellPolygon(
    Ry3DSurfacePolygon& polygon, const RyPoint3D& corner, bool undefinedCorner, const QColor& fill)
{
    polygon.count = 0;
    for (bool& flag : polygon.boundaryFlags)
        flag = false;
    polygon.corner = corner;
    polygon.hasUndefinedCorner = undefinedCorner;
    polygon.fillColor = fill;
}

// A corner of a cell's outline as a sample (a, b, v), and whether it lies
// on the rim.
struct RimOutlineVertex {
    RyPoint3D sample;
    bool rim;
};
using RimOutline = QVarLengthArray<RimOutlineVertex, 24>;

// Keeps the part of the outline on the inner side of the face of the band
// at `bound` (at least it, or at most it when `upper`), its edges taken as
// straight; a corner made on the face is no rim.
void cutRimOutline(RimOutline& outline, double bound, bool upper)
{
    const Face face { 2, bound, upper };
    RimOutline kept;
    const int n = outline.size();
    for (int k = 0; k < n; ++k) {
        const RyPoint3D& p = outline.at(k).sample;
        const RyPoint3D& q = outline.at((k + 1) % n).sample;
        const bool pKept = face.keeps(p);
        if (pKept)
            kept.append(outline.at(k));
        if (pKept != face.keeps(q))
            kept.append(
                { pKept ? faceCrossing(p, q, face.i, face.bound) : faceCrossing(q, p, face.i, face.bound),
                    false });
    }
    outline = kept;
}

// The pieces of a cell cutAtTheRim describes: its outline through its
// corners with values and the places on its edges where the values end
// (found as the cut table finds them, so that the cells beside it meet it
// there), cut at the band, fanned from its first corner into pieces of up
// to five. Each piece keeps corner A, its rim corners for the joining of
// the halves of a plus-minus surface, the mean projected depth of the
// outline and the shading of its first three corners.
int fillCellAtTheRim(SurfaceCellPieces& pieces, RySpace3D* space, RyFunctionType kind,
    const RyPoint3D samples[4], double zMax, double zMin, const QColor& colour, const RyFunction5* function)
{
    RimOutline outline;
    for (int k = 0; k < 4; ++k) {
        const RyPoint3D& p = samples[k];
        const RyPoint3D& q = samples[(k + 1) % 4];
        const bool pDefined = !isUndefinedSurfaceValue(p.z);
        if (pDefined)
            outline.append({ p, false });
        if (pDefined == isUndefinedSurfaceValue(q.z)) {
            const RyPoint3D& inner = pDefined ? p : q;
            RyPoint3D end = inner;
            firstDefinedToward(inner, pDefined ? q : p, function, end);
            outline.append({ end, true });
        }
    }
    cutRimOutline(outline, zMin, false);
    cutRimOutline(outline, zMax, true);
    const int n = outline.size();
    if (n < 3)
        return 0;
    QVarLengthArray<RyPoint3D, 24> world(n), projected(n);
    double depth = 0;
    for (int k = 0; k < n; ++k) {
        world[k] = surfaceSpacePoint(kind, outline.at(k).sample);
        projected[k] = space->S(world[k]);
        depth += projected.at(k).z;
    }
    depth /= n;
    const QColor shaded = colorShadeFromDotProduct(
        colour, facing(world.at(0), world.at(1), world.at(2), space->options->viewDepth));
    const auto addVertex = [&](Ry3DSurfacePolygon& piece, int k) {
        piece.boundaryFlags[piece.count] = outline.at(k).rim;
        piece.rim[piece.count] = RyPoint(outline.at(k).sample.x, outline.at(k).sample.y);
        piece.addPoint(screenVertex(projected.at(k)));
    };
    for (int first = 1; first < n - 1 && pieces.count < SurfaceCellPieces::Capacity; first += 3) {
        Ry3DSurfacePolygon& piece = pieces.polygons[pieces.count++];
        startCellPolygon(piece, samples[A], true, shaded);
        piece.depth = 4 * depth;
        addVertex(piece, 0);
        for (int k = first; k <= std::min(first + 3, n - 1); ++k)
            addVertex(piece, k);
    }
    return pieces.count;
}

} // namespace

bool cutSurfaceSegment(const SurfaceBounds& bounds, RyPoint3D& a, RyPoint3D& b)
{
    if (!hasValues(a) || !hasValues(b))
        return false;
    RyPoint3D p = a, q = b;
    for (const Face& face : facesOf(bounds)) {
        const bool pKept = face.keeps(p), qKept = face.keeps(q);
        if (!pKept && !qKept)
            return false;
        if (!pKept)
            p = faceCrossing(q, p, face.i, face.bound);
        else if (!qKept)
            q = faceCrossing(p, q, face.i, face.bound);
    }
    a = p;
    b = q;
    return true;
}

int fillSurfaceCell(SurfaceCellPieces& pieces, RySpace3D* space, const RyPoint3D& a, const RyPoint3D& b,
    const RyPoint3D& c, const RyPoint3D& d, double zMax, double zMin, const QColor& colour,
    const RyFunction5* function)
{
    pieces.count = 0;
    if (!space || !space->options)
        return 0;
    const RyPoint3D* corners[4] = { &a, &b, &c, &d };
    const RyFunctionType kind = function ? function->SurfaceKind() : FT_NONE;
    if (function && (kind == FT_SURFACE || kind == FT_SURFACEX || kind == FT_SURFACEY)) {
        const RyPoint3D samples[4] = { surfaceSample(kind, a), surfaceSample(kind, b), surfaceSample(kind, c),
            surfaceSample(kind, d) };
        if (cutAtTheRim(samples, zMin, zMax))
            return fillCellAtTheRim(pieces, space, kind, samples, zMax, zMin, colour, function);
    }
    SurfaceBounds bounds;
    if (!function || !cellCutAtFaces(kind, *space, corners, zMax, zMin, bounds)) {
        if (fillSurfacePolygonFromFunction(
                &pieces.polygons[0], space, a, b, c, d, zMax, zMin, colour, function))
            pieces.count = 1;
        return pieces.count;
    }

    CellOutline outline;
    for (const RyPoint3D* corner : corners)
        outline.append(*corner);
    for (const Face& face : facesOf(bounds))
        cutOutline(outline, face);
    const int n = outline.size();
    if (n < 3)
        return 0;
    QVarLengthArray<RyPoint3D, 24> projected(n);
    double depth = 0;
    for (int k = 0; k < n; ++k) {
        projected[k] = space->S(outline.at(k));
        depth += projected.at(k).z;
    }
    depth /= n;
    const QColor shaded = colorShadeFromDotProduct(colour, facing(a, b, c, space->options->viewDepth));
    // Fanned from the first vertex: 1 .. 4, 4 .. 7, 7 .. 10, ...
    for (int first = 1; first < n - 1 && pieces.count < SurfaceCellPieces::Capacity; first += 3) {
        Ry3DSurfacePolygon& piece = pieces.polygons[pieces.count++];
        startCellPolygon(piece, surfaceSample(kind, a), false, shaded);
        piece.depth = 4 * depth;
        piece.addPoint(screenVertex(projected.at(0)));
        for (int k = first; k <= std::min(first + 3, n - 1); ++k)
            piece.addPoint(screenVertex(projected.at(k)));
    }
    return pieces.count;
}

QPoint screenVertex(const RyPoint3D& screen)
{
    const auto truncated = [](double v) {
        constexpr double Limit = 1 << 30;
        if (!(v > -Limit))
            return v < 0 ? -int(Limit) : 0;
        return v < Limit ? int(std::trunc(v)) : int(Limit);
    };
    return QPoint(truncated(screen.x), truncated(screen.y));
}

bool isUndefinedSurfaceValue(double v)
{
    return !(std::abs(v) <= UndefinedLimit);
}

RyPoint3D surfaceSpacePoint(RyFunctionType kind, const RyPoint3D& sample)
{
    switch (kind) {
    case FT_SURFACEX:
        return RyPoint3D(sample.z, sample.y, sample.x);
    case FT_SURFACEY:
        return RyPoint3D(sample.x, sample.z, sample.y);
    default:
        return sample;
    }
}

RyPoint3D surfaceSample(RyFunctionType kind, const RyPoint3D& spacePoint)
{
    // Each exchange is its own inverse.
    return surfaceSpacePoint(kind, spacePoint);
}

const SurfaceCut& surfaceCutFor(int insideCorners)
{
    return CutTable[insideCorners & 15];
}

RyPoint3D crop3DFunction(
    const RyPoint3D& inner, const RyPoint3D& outer, double low, double high, const RyFunction5* function)
{
    bool atRim = false;
    return cropToBand(inner, outer, low, high, function, atRim);
}

bool fillSurfacePolygonFromFunction(Ry3DSurfacePolygon* polygon, RySpace3D* space, const RyPoint3D& a,
    const RyPoint3D& b, const RyPoint3D& c, const RyPoint3D& d, double zMax, double zMin,
    const QColor& colour, const RyFunction5* function)
{
    if (!polygon || !space || !space->options)
        return false;
    const RyPoint3D* corners[4] = { &a, &b, &c, &d };
    // Only the surfaces of one value over a grid of two coordinates are cut
    // at the band; every other cell is drawn whole or not at all. Their
    // corners are compared and cut as grid samples (a, b, v).
    const RyFunctionType kind = function ? function->SurfaceKind() : FT_NONE;
    const bool cutAtBand = kind == FT_SURFACE || kind == FT_SURFACEX || kind == FT_SURFACEY;
    RyPoint3D samples[4];
    for (int i = 0; i < 4; ++i)
        samples[i] = cutAtBand ? surfaceSample(kind, *corners[i]) : *corners[i];
    bool undefinedCorner = false;
    for (const RyPoint3D& sample : samples)
        undefinedCorner = undefinedCorner || isUndefinedSurfaceValue(sample.z);
    startCellPolygon(*polygon, samples[A], undefinedCorner, colour);

    int inside = 0;
    for (int i = 0; i < 4; ++i) {
        const double v = samples[i].z;
        if (cutAtBand ? (zMin <= v && v <= zMax) : space->Visible(*corners[i]))
            inside |= 1 << i;
    }
    if (inside == 0 || (!cutAtBand && inside != 15))
        return false;

    RyPoint3D projected[4];
    for (int i = 0; i < 4; ++i)
        projected[i] = space->S(*corners[i]);

    const SurfaceCut& cut = surfaceCutFor(inside);
    RyPoint3D world[5];
    bool atRim[5] = { false, false, false, false, false };
    for (int i = 0; i < cut.count; ++i) {
        const SurfaceCut::Vertex& vertex = cut.vertices[i];
        RyPoint3D screen;
        if (vertex.outside < 0) {
            world[i] = *corners[vertex.inside];
            screen = projected[vertex.inside];
        } else {
            const RyPoint3D crossing
                = cropToBand(samples[vertex.inside], samples[vertex.outside], zMin, zMax, function, atRim[i]);
            polygon->rim[i] = RyPoint(crossing.x, crossing.y);
            world[i] = surfaceSpacePoint(kind, crossing);
            screen = space->S(world[i]);
        }
        polygon->addPoint(screenVertex(screen));
    }

    double depth = (projected[A].z + projected[B].z + projected[C].z + projected[D].z) / 4;
    RyPoint3D p1 = a, p2 = b, p3 = c;
    if (polygon->hasUndefinedCorner && cut.count > 0) {
        double sum = 0;
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            if (inside & (1 << i)) {
                sum += projected[i].z;
                ++n;
            }
        }
        depth = sum / n;
        p1 = world[cut.normal[0]];
        p2 = world[cut.normal[1]];
        p3 = world[cut.normal[2]];
        // The rim is where the halves of a plus-minus surface meet; a
        // crossing of the band is each half's own.
        for (int i = 0; i < cut.count; ++i)
            polygon->boundaryFlags[i] = atRim[i];
    }
    polygon->depth = 4 * depth;

    polygon->fillColor = colorShadeFromDotProduct(colour, facing(p1, p2, p3, space->options->viewDepth));
    return true;
}
