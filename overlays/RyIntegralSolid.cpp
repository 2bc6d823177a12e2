// The integral overlay's solid of revolution: its volume and the elements
// that draw it in space.

#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralParts.h"

#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"
#include "core/Noise.h"
#include "plot/Ry3DPolygon.h"
#include "plot/SurfaceCells.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace IntegralParts;

namespace
{

// Screen pixels per sample of the outline of a solid, against the axis of
// the variable or a second curve and in bands.
constexpr double PixelsPerSolidSample = 6;
constexpr double PixelsPerSolidSampleAgainstY = 3;
// A solid is swept in steps of 10 degrees, a full turn in 36.
constexpr double SweepStep = 0.17453292519943295;
constexpr int FullSweep = 36;

} // namespace

void RyIntegralFunction::_regenerateRotate(RyGraphWidget* page, RyConstantSet* constants)
{
    const RyPlane5& plane = page->plane();
    if (!_boundsUsable(plane)) {
        _setUndefined();
        _regenpointsfinish();
        _buildSolid(constants);
        return;
    }
    const int n = _sampleCount(plane, againstYAxis ? PixelsPerSolidSampleAgainstY : PixelsPerSolidSample);
    const bool second = !againstYAxis && _hasSecondCurve();
    _sampleCurves(n, second);

    m_profile.resize(size_t(2 * n));
    for (int i = 0; i < n; ++i) {
        const size_t at = size_t(i);
        const double xi = m_sampleX[at];
        const double fi = m_sampleF[at];
        const RyPoint curve = _planePoint(xi, fi);
        const RyPoint back
            = againstYAxis ? _planePoint(0, fi) : _planePoint(xi, second ? m_sampleG[at] : 0.0);
        m_profile[at] = QPointF(curve.x, curve.y);
        m_profile[size_t(2 * n - 1 - i)] = QPointF(back.x, back.y);
    }
    // The totals and the volume from the curves alone, whatever the
    // outline's samples (bounds too close on screen for an outline are
    // measured all the same).
    _exactTotals();
    volumeError = 0;
    if (rotation == 1 || rotation == 2) {
        const Quadrature::Total solid = _volumeOfSolid();
        volume = solid.known() ? solid.value : UndefinedNumber;
        volumeError = solid.known() ? solid.error : 0.0;
    }
    qCDebug(ryDebug) << "volume = " << volume;
    _regenpointsfinish();
    if (renderType != Exact) {
        // A sum is worth what its strips add up to, on a page in 3D as in
        // 2D; the solid and its volume are the region's. Its strips are
        // not drawn in 3D.
        const double solidVolume = volume;
        signedValue = 0;
        area = 0;
        _regenerateMethod(page, constants);
        volume = solidVolume;
        _beginPolygons();
    }
    _buildSolid(constants);
}

Quadrature::Total RyIntegralFunction::_volumeOfSolid()
{
    Quadrature::Total total;
    if (fromValue == toValue)
        return total;
    const auto value = [](double y) { return definedOrZero(y); };
    // In the curve's own frame: u its variable, v its values; turned about
    // the axis of u (1) or of v (2).
    const int turn = _frameRotation();

    if (againstYAxis) {
        // The bands of a curve that runs off have no size (see _exactTotals).
        if (!m_poles.empty()) {
            total.error = std::numeric_limits<double>::infinity();
            return total;
        }
        // Horizontal bands from the axis of values out to the curve, v
        // monotone and u, v of one sign between two splits: discs of radius
        // u about the axis of values, pi u^2 |dv|, shells of radius |v| and
        // length |u| about the axis of the variable, 2 pi |u v| |dv|, each
        // integrated by parts over the part.
        Split start { fromValue, value(_f(fromValue)), false };
        for (size_t k = 0; k <= m_splits.size(); ++k) {
            const Split end = k < m_splits.size() ? Split { m_splits[k].x, value(_f(m_splits[k].x)), false }
                                                  : Split { toValue, value(_f(toValue)), false };
            const double a = start.x;
            const double b = end.x;
            const double va = start.value;
            const double vb = end.value;
            Quadrature::Total part;
            double ends = 0;
            if (turn == 2) {
                part = _partTotal([&](double u) { return 2 * M_PI * u * value(_f(u)); }, start, end);
                ends = M_PI * (b * b * vb - a * a * va);
            } else {
                part = _partTotal(
                    [&](double u) {
                        const double v = value(_f(u));
                        return M_PI * v * v;
                    },
                    start, end);
                ends = M_PI * (b * vb * vb - a * va * va);
            }
            if (!part.known())
                return part;
            total.value += std::abs(ends - part.value);
            total.error += part.error + Noise::ofSum(ends);
            total.magnitude += part.magnitude + std::abs(ends);
            start = end;
        }
        return total;
    }

    // The parts of the exact integral: the bounds, its splits and poles.
    bool poleAtFrom = false;
    bool poleAtTo = false;
    const double spacing = _totalSpacing();
    for (const double pole : m_poles) {
        poleAtFrom = poleAtFrom || Poles::samePole(pole, fromValue, spacing);
        poleAtTo = poleAtTo || Poles::samePole(pole, toValue, spacing);
    }
    const auto overParts = [&](const auto& integrand) {
        Quadrature::Total sum;
        const Split from { fromValue, 0.0, poleAtFrom };
        const Split to { toValue, 0.0, poleAtTo };
        const Split* start = &from;
        for (size_t k = 0; k <= m_splits.size(); ++k) {
            const Split& end = k < m_splits.size() ? m_splits[k] : to;
            sum += _partTotal(integrand, *start, end);
            start = &end;
        }
        sum.value = std::abs(sum.value);
        return sum;
    };

    if (turn == 1) {
        // The cross-section at u: a washer between the two edges of the
        // region when both lie on one side of the axis, the disc of the
        // farther edge when the region reaches across it.
        return overParts([&](double u) {
            const double f = value(_f(u));
            const double g = value(_g(u));
            return f * g >= 0 ? M_PI * std::abs(f * f - g * g) : M_PI * std::max(f * f, g * g);
        });
    }

    // About the axis of values, shells: the region's section at u sweeps a
    // shell of radius |u|.
    const double low = std::min(fromValue, toValue);
    const double high = std::max(fromValue, toValue);
    if (low >= 0 || high <= 0) {
        return overParts(
            [&](double u) { return 2 * M_PI * std::abs(u) * std::abs(value(_f(u)) - value(_g(u))); });
    }
    // Where the region lies on both sides of the axis, the sections at u
    // and -u sweep the same shell, and where they overlap the solid holds
    // that part once: radii from 0 to the farther bound, split at the
    // nearer one and at the poles' distances from the axis.
    const auto section = [&](double u, double& bottom, double& top) {
        if (u < low || u > high)
            return false;
        const double f = value(_f(u));
        const double g = value(_g(u));
        bottom = std::min(f, g);
        top = std::max(f, g);
        return true;
    };
    const auto shell = [&](double r) {
        double bottom1 = 0, top1 = 0, bottom2 = 0, top2 = 0;
        const bool right = section(r, bottom1, top1);
        const bool left = r > 0 && section(-r, bottom2, top2);
        double height = (right ? top1 - bottom1 : 0.0) + (left ? top2 - bottom2 : 0.0);
        if (right && left)
            height -= std::max(0.0, std::min(top1, top2) - std::max(bottom1, bottom2));
        return 2 * M_PI * r * height;
    };
    const double nearer = std::min(-low, high);
    const double farther = std::max(-low, high);
    std::vector<Split> radii { { 0, 0, false }, { nearer, 0, false }, { farther, 0, false } };
    for (const double pole : m_poles)
        radii.push_back({ std::abs(pole), 0, true });
    std::sort(radii.begin(), radii.end(), [](const Split& a, const Split& b) { return a.x < b.x; });
    // One place once, a pole where any of its copies is one.
    std::vector<Split> places;
    for (const Split& place : radii) {
        if (!places.empty() && Poles::samePole(places.back().x, place.x, spacing))
            places.back().pole = places.back().pole || place.pole;
        else
            places.push_back(place);
    }
    for (size_t k = 1; k < places.size(); ++k)
        total += _partTotal(shell, places[k - 1], places[k]);
    total.value = std::abs(total.value);
    return total;
}

void RyIntegralFunction::_rotateIntegralVectors(RyVector3D& a, RyVector3D& b) const
{
    if (rotation == 1) {
        a.rotateX(SweepStep);
        b.rotateX(SweepStep);
    } else if (rotation == 2) {
        a.rotateY(-SweepStep);
        b.rotateY(-SweepStep);
    }
}

void RyIntegralFunction::_buildSolid(RyConstantSet* constants)
{
    if (!space || !space->options)
        return;
    const bool turned = rotation == 1 || rotation == 2;
    // The sweep follows the constant v, so animating v from 0 to 36 builds
    // the solid; any other value shows it whole.
    int steps = FullSweep;
    if (const RyConstant* v = constants ? constants->constant(QStringLiteral("v")) : nullptr) {
        const double value = v->value();
        if (value >= 0 && value <= FullSweep)
            steps = int(value);
    }
    const QColor c1 = brush.color();
    const QColor c2 = pen.color();
    const int size = int(m_profile.size());
    const int n = size / 2;

    if (turned && size > 0) {
        // Ring j is the outline turned by j steps, each made from the one
        // before by one step, so every corner is turned as often as the
        // sweep has stepped.
        m_rings.resize(size_t(steps + 1) * size_t(size));
        for (int i = 0; i < size; ++i)
            m_rings[size_t(i)] = RyPoint3D(m_profile[size_t(i)].x(), m_profile[size_t(i)].y(), 0);
        for (int j = 1; j <= steps; ++j) {
            const size_t from = size_t(j - 1) * size_t(size);
            const size_t to = from + size_t(size);
            for (int i = 0; i + 1 < size; i += 2) {
                RyVector3D a(m_rings[from + i].x, m_rings[from + i].y, m_rings[from + i].z);
                RyVector3D b(m_rings[from + i + 1].x, m_rings[from + i + 1].y, m_rings[from + i + 1].z);
                _rotateIntegralVectors(a, b);
                m_rings[to + i] = RyPoint3D(a);
                m_rings[to + i + 1] = RyPoint3D(b);
            }
        }
        const auto sweep = [&](int s, int t) {
            for (int j = 0; j < steps; ++j) {
                const RyPoint3D& a = m_rings[size_t(j) * size_t(size) + size_t(s)];
                const RyPoint3D& b = m_rings[size_t(j) * size_t(size) + size_t(t)];
                const RyPoint3D& a1 = m_rings[size_t(j + 1) * size_t(size) + size_t(s)];
                const RyPoint3D& b1 = m_rings[size_t(j + 1) * size_t(size) + size_t(t)];
                auto* cell = space->newElement<Ry3DSurfacePolygon>();
                fillSurfacePolygonFromFunction(cell, space, a, b, b1, a1, 0, 0, c1, nullptr);
                cell->fillColor.setAlpha(c1.alpha());
                cell->edgeColor = c2;
                cell->edgeWidth = pen.widthF();
                cell->highlighted = drawnSelected();
                elements3D.append(cell);
            }
        };
        for (int i = 0; i + 1 < n; ++i)
            sweep(i, i + 1);
        if (showEndCaps)
            sweep(n - 1, n);
        for (int i = n; i + 1 < size; ++i)
            sweep(i, i + 1);
        if (showEndCaps)
            sweep(size - 1, 0);
    }

    if (turned && steps >= FullSweep)
        return;
    // The flat region at the leading edge of an unfinished sweep, or the
    // region itself on a page in 3D, filled with the pen colour.
    auto* face = space->newElement<Ry3DPolygon>();
    face->points.reserve(size);
    double depth = 0;
    for (const QPointF& p : m_profile) {
        RyVector3D w(p.x(), p.y(), 0);
        if (rotation == 1)
            w.rotateX(SweepStep * steps);
        else if (rotation == 2)
            w.rotateY(-SweepStep * steps);
        const RyPoint3D screen = space->S(RyPoint3D(w));
        face->addPoint(screenVertex(screen));
        depth += screen.z;
    }
    // Sorted among the cells of the solid by its mean depth, on the scale
    // of their keys.
    if (size > 0)
        face->depth = 4 * depth / size;
    face->pen.brush = QBrush(c2, Qt::SolidPattern);
    face->pen.setColor(c2);
    face->polygonHighlighted = drawnSelected();
    elements3D.append(face);
}
