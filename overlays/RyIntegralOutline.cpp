// The outline of the integral overlay's shaded region: places added
// between samples wherever a curve leaves the chord, and the curves' values
// beside places where they have none.

#include "overlays/RyIntegralFunction.h"
#include "overlays/RyIntegralParts.h"

#include "function/RyFunction5.h"

#include <algorithm>
#include <cmath>

using namespace IntegralParts;

namespace
{

// A place of an integral's outline: its variable, the values of both
// curves there (0 for an axis), their screen points (on logarithmic axes
// only), and whether the curves have values there.
struct OutlinePlace {
    double x = 0;
    double f = 0;
    double g = 0;
    RyPoint pf;
    RyPoint pg;
    bool valued = true;
};

} // namespace

// The halving of _followCurves between two places of the outline, with
// what it reads: the curves, the plane's mapping, the plot and the room
// left for places. On linear axes the screen is an affine image of the
// plane there: a curve's distance from the chord halfway is its value's
// distance from the chord's times the pixels per unit of the values' axis,
// and the plot is a range of values.
struct RyIntegralFunction::Following {
    const RyIntegralFunction& integral;
    const RyPlane5& plane;
    bool second;
    int budget;
    bool linear = false;
    double valueScale = 0;
    double lowValue = 0;
    double highValue = 0;
    QRectF plot;

    Following(const RyIntegralFunction& integral, const RyPlane5& plane, bool second, int budget)
        : integral(integral)
        , plane(plane)
        , second(second)
        , budget(budget)
        , plot(plane.rect)
    {
        const RyAxis5* variableAxis = integral.m_inY ? plane.yAxis : plane.xAxis;
        const RyAxis5* valueAxis = integral.m_inY ? plane.xAxis : plane.yAxis;
        linear = variableAxis && valueAxis && !variableAxis->logScale && !valueAxis->logScale
            && valueAxis->max > valueAxis->min;
        if (linear) {
            const RyVector along = valueAxis->end - valueAxis->start;
            valueScale = std::hypot(along.dx, along.dy) / (valueAxis->max - valueAxis->min);
            lowValue = valueAxis->drawMin();
            highValue = valueAxis->drawMax();
        }
    }

    RyPoint pixel(double u, double v) const { return plane.S(integral._planePoint(u, v)); }
    // The screen points of a place, where they are needed.
    void place(OutlinePlace& at) const
    {
        if (linear)
            return;
        at.pf = pixel(at.x, at.f);
        if (second)
            at.pg = pixel(at.x, at.g);
    }
    // Whether the values lie beyond one end of the plot's range of values
    // (every point beyond one edge of the plot), where the cut to the plot
    // leaves that edge whatever lies between.
    bool beyondOneEnd(std::initializer_list<double> values) const
    {
        const auto all = [&values](auto beyond) { return std::all_of(values.begin(), values.end(), beyond); };
        return all([&](double v) { return v < lowValue; }) || all([&](double v) { return v > highValue; });
    }
    bool beyondOneEdge(std::initializer_list<RyPoint> points) const
    {
        const auto all = [&points](auto beyond) { return std::all_of(points.begin(), points.end(), beyond); };
        return all([&](const RyPoint& p) { return p.y < plot.top(); })
            || all([&](const RyPoint& p) { return p.y > plot.bottom(); })
            || all([&](const RyPoint& p) { return p.x < plot.left(); })
            || all([&](const RyPoint& p) { return p.x > plot.right(); });
    }
    // Whether the outline must pass through m between a and b along one
    // curve (the first, or the second): it lies farther than
    // FollowingTolerance from the chord there on the screen, or an end has
    // no value (toward a pole at a bound, where the curve runs up along its
    // asymptote) and the curve still lies on the plot.
    bool follows(const OutlinePlace& a, const OutlinePlace& b, const OutlinePlace& m, bool first) const
    {
        const double va = first ? a.f : a.g;
        const double vb = first ? b.f : b.g;
        const double vm = first ? m.f : m.g;
        if (linear) {
            if (!a.valued || !b.valued)
                return !beyondOneEnd({ a.valued ? va : vb, vm });
            return !beyondOneEnd({ va, vb, vm })
                && std::abs(vm - 0.5 * (va + vb)) * valueScale > FollowingTolerance;
        }
        const RyPoint& pa = first ? a.pf : a.pg;
        const RyPoint& pb = first ? b.pf : b.pg;
        const RyPoint& pm = first ? m.pf : m.pg;
        if (!a.valued || !b.valued)
            return !beyondOneEdge({ a.valued ? pa : pb, pm });
        return !beyondOneEdge({ pa, pb, pm })
            && std::hypot(pm.x - 0.5 * (pa.x + pb.x), pm.y - 0.5 * (pa.y + pb.y)) > FollowingTolerance;
    }
    // Appends the places between a and b, in order, halving while the
    // outline must pass halfway.
    void between(const OutlinePlace& a, const OutlinePlace& b, int depth, std::vector<double>& x,
        std::vector<double>& f, std::vector<double>& g)
    {
        if (depth >= FollowingHalvings || budget <= 0)
            return;
        OutlinePlace m;
        m.x = 0.5 * (a.x + b.x);
        if (m.x == a.x || m.x == b.x)
            return;
        m.f = integral.m_firstRead->Fox(m.x, SoftUndefinedNumber).y;
        m.g = second ? integral.m_secondRead->Fox(m.x, SoftUndefinedNumber).y : 0.0;
        if (!HasValue(m.f) || !HasValue(m.g))
            return;
        place(m);
        if (!follows(a, b, m, true) && !(second && follows(a, b, m, false)))
            return;
        --budget;
        between(a, m, depth + 1, x, f, g);
        x.push_back(m.x);
        f.push_back(m.f);
        g.push_back(m.g);
        between(m, b, depth + 1, x, f, g);
    }
};

void RyIntegralFunction::_followCurves(const RyPlane5& plane, bool second)
{
    Following following(*this, plane, second, MostFollowingSamples * std::max(_plotExtent(plane), 1));
    // A sample whose value was counted as 0 may have had none.
    const auto hasValue = [](const RyFunction5* curve, double x, double value) {
        return value != 0 || HasValue(curve->Fox(x, SoftUndefinedNumber).y);
    };
    std::vector<double>& x = m_followX;
    std::vector<double>& f = m_followF;
    std::vector<double>& g = m_followG;
    x.clear();
    f.clear();
    g.clear();
    const size_t n = m_sampleX.size();
    OutlinePlace last;
    for (size_t i = 0; i < n; ++i) {
        OutlinePlace at;
        at.x = m_sampleX[i];
        at.f = m_sampleF[i];
        at.g = second ? m_sampleG[i] : 0.0;
        at.valued = hasValue(m_firstRead, at.x, at.f) && (!second || hasValue(m_secondRead, at.x, at.g));
        following.place(at);
        if (i > 0 && (last.valued || at.valued))
            following.between(last, at, 0, x, f, g);
        x.push_back(at.x);
        f.push_back(at.f);
        g.push_back(at.g);
        last = at;
    }
    std::swap(m_sampleX, x);
    std::swap(m_sampleF, f);
    if (second)
        std::swap(m_sampleG, g);
}

void RyIntegralFunction::_outline(
    const RyFunction5* curve, const std::vector<double>& values, int n, std::vector<RyPoint>& outline) const
{
    outline.clear();
    const double forward = toValue < fromValue ? -1 : 1;
    for (int i = 0; i < n; ++i) {
        const size_t at = size_t(i);
        const double x = m_sampleX[at];
        // A sample without a value (counted as 0) where the curve has
        // values beside it: the outline reaches there from each side that
        // lies between the bounds to where the curve tends on that side,
        // up along an asymptote or to the limit at a gap.
        if (values[at] != 0 || HasValue(curve->Fox(x, SoftUndefinedNumber).y)) {
            outline.push_back(RyPoint(x, values[at]));
            continue;
        }
        const double before = i > 0 ? curve->ValueBeside(x, -forward) : UndefinedNumber;
        const double after = i + 1 < n ? curve->ValueBeside(x, forward) : UndefinedNumber;
        if (!HasValue(before) && !HasValue(after)) {
            outline.push_back(RyPoint(x, 0));
            continue;
        }
        if (i > 0)
            outline.push_back(RyPoint(x, definedOrZero(before)));
        if (i + 1 < n)
            outline.push_back(RyPoint(x, definedOrZero(after)));
    }
}
