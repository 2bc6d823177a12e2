// A function's curve in the plane: its points along its own parameter, the
// point nearest to a plane point, and its crossings and touches with
// another curve.

#include "plot/RyPlaneCurve.h"

#include "core/BracketedSearch.h"
#include "core/Noise.h"
#include "function/RyFunction5.h"
#include "function/RyNumericAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// How close two curves must come to count as crossing: the part a search
// counts a value reached within (Noise::ReachedShare) of the larger of
// their values where the search starts and of those a little way either
// side (RyNumericAnalysis::ValueSizeAbout), as the root searches of the
// numeric analysis take it, so that two functions and every multiple of
// both have the same crossings. A search in the plane takes it of the gap
// it starts from and of the size of the curves' points there.
constexpr double CrossingTolerance = Noise::ReachedShare;

const RyPoint NoCrossing(SoftUndefinedNumber, SoftUndefinedNumber);

// f(x) of a function read as one of a single variable, as Fox gives it.
double valueOf(const RyFunction5& f, double x)
{
    return f.Fox(x, SoftUndefinedNumber).y;
}

} // namespace

bool RyPlaneCurve::_isFunctionOfOneCoordinate() const
{
    const RyFunctionType kind = m_function.components.GetType();
    return kind == FT_CARTESIAN || kind == FT_INVERSE;
}

bool RyPlaneCurve::IsLineOfConstant() const
{
    const RyExecArray* array = m_function.activeExec;
    if (!_isFunctionOfOneCoordinate() || !array || array->execs.isEmpty())
        return false;
    return std::none_of(array->execs.cbegin(), array->execs.cend(), [](const RyExec& exec) {
        return exec.op == OP_X || exec.op == OP_Y || exec.op == OP_Z || exec.op == OP_R || exec.op == OP_T
            || exec.op == OP_THETA || exec.op == OP_PHI;
    });
}

RyPoint RyPlaneCurve::RefineIntersection(
    const RyFunction5* other, RyPoint start, const CrossingParameters* near) const
{
    const RyFunction5& f = m_function;
    if (!other)
        return NoCrossing;
    RyPlaneCurve otherCurve(*other);
    if (!_isFunctionOfOneCoordinate() || !otherCurve._isFunctionOfOneCoordinate()) {
        // A polar or parametric curve reaches a crossing at a parameter of
        // its own, which is no coordinate of the other curve.
        CrossingParameters from;
        if (near)
            from = *near;
        else {
            int index = 0;
            if (!_nearestSample(start, from.first, index)
                || !otherCurve._nearestSample(start, from.second, index))
                return NoCrossing;
        }
        return _crossingInPlane(otherCurve, from);
    }
    const bool thisInY = f.isWrittenInY();
    const bool otherInY = other->isWrittenInY();
    if (thisInY != otherInY) {
        const RyPoint crossing
            = otherInY ? _crossingWithInverse(f, *other, start) : _crossingWithInverse(*other, f, start);
        return HasValue(crossing) ? crossing : NoCrossing;
    }

    // Both in the same variable u: Newton on f - g, with the crossing of the
    // two tangents as each step.
    const double u0 = thisInY ? start.y : start.x;
    const double f0 = valueOf(f, u0);
    const double g0 = valueOf(*other, u0);
    const RyNumericAnalysis fAnalysis(f);
    const RyNumericAnalysis gAnalysis(*other);
    const double fSlope0 = fAnalysis.SlopeFrom(u0, f0);
    const double gSlope0 = gAnalysis.SlopeFrom(u0, g0);
    if (f0 == g0 || fSlope0 == gSlope0)
        return NoCrossing;
    // 1.1 times the Newton step, so that u0 and u1 usually lie either side.
    const double u1 = u0 - 1.1 * (f0 - g0) / (fSlope0 - gSlope0);
    const double f1 = valueOf(f, u1);
    const double g1 = valueOf(*other, u1);
    const bool fromU1 = f1 - g1 > f0 - g0;
    double u = fromU1 ? u1 : u0;
    double fu = fromU1 ? f1 : f0;
    double gu = fromU1 ? g1 : g0;
    // Both functions' values are read to a part of their size there.
    const double tolerance = CrossingTolerance
        * std::max(
            { std::abs(f0), std::abs(g0), fAnalysis.ValueSizeAbout(u0), gAnalysis.ValueSizeAbout(u0) });
    for (int i = 0; i < 30; ++i) {
        const double fSlope = fAnalysis.SlopeFrom(u, fu);
        const double gSlope = gAnalysis.SlopeFrom(u, gu);
        u = ((gu - u * gSlope) - (fu - u * fSlope)) / (fSlope - gSlope);
        if (!std::isfinite(u))
            return NoCrossing;
        fu = valueOf(f, u);
        gu = valueOf(*other, u);
        if (std::abs(fu - gu) < tolerance)
            break;
    }
    if (!(std::abs(fu - gu) < tolerance))
        return NoCrossing;
    const RyPoint crossing = thisInY ? RyPoint(fu, u) : RyPoint(u, fu);
    return HasValue(crossing) ? crossing : NoCrossing;
}

RyPoint RyPlaneCurve::_crossingWithInverse(
    const RyFunction5& explicitFunction, const RyFunction5& inverseFunction, RyPoint start)
{
    const RyFunction5& f = explicitFunction; // y = f(x)
    const RyFunction5& g = inverseFunction; // x = g(y)
    // The curves meet at a height y where y = f(g(y)): the gap between the
    // height f reaches over x = g(y) and y itself, searched along y, where
    // both curves are read at their own variable (neither is inverted).
    struct Reading {
        double y, x, height, gap;
    };
    const auto read = [&f, &g](double y) {
        const double x = valueOf(g, y);
        const double height = valueOf(f, x);
        return Reading { y, x, height, height - y };
    };
    const Reading r0 = read(start.y);
    if (!HasValue(r0.gap))
        return NoCrossing;
    // Secant steps from the start, over a step as long as the gap there:
    // the step to where the secant meets 0 and a tenth more usually lies
    // across the crossing, else twice as far. Derivatives are not asked:
    // far from 0 (x = 10^9 + y^2) a small step of y leaves x where it was.
    Reading r = r0;
    if (r0.gap != 0) {
        const Reading beside = read(r0.y + r0.gap);
        const double secant = (beside.gap - r0.gap) / r0.gap;
        if (!HasValue(beside.gap) || !std::isfinite(secant) || secant == 0)
            return NoCrossing;
        for (const double reach : { 1.1, 2.2 }) {
            const Reading r1 = read(r0.y - reach * r0.gap / secant);
            if (HasValue(r1.gap) && (r1.gap > 0) != (r0.gap > 0)) {
                r = read(
                    bracketedRoot([&read](double y) { return read(y).gap; }, r0.y, r0.gap, r1.y, r1.gap));
                break;
            }
        }
    }
    // Met where the gap is within a part of the heights, and within the
    // rounding f carries at x: x far from 0 rounds to steps that f moves
    // by its slope times them (the slope read over the search's span).
    if (!HasValue(r.x) || !HasValue(r.height))
        return NoCrossing;
    const double fSlope = r.x != r0.x ? (r.height - r0.height) / (r.x - r0.x) : 0.0;
    const double rounding = CrossingTolerance
            * std::max({ std::abs(r.y), std::abs(r.height), RyNumericAnalysis(f).ValueSizeAbout(r.x) })
        + Noise::placeRounding(r.x, fSlope);
    if (!(std::abs(r.gap) <= rounding))
        return NoCrossing;
    return RyPoint(r.x, r.height);
}

bool RyPlaneCurve::_gapAt(const RyPlaneCurve& other, double t, double s, PlaneGap& gap) const
{
    RyPoint b;
    if (!PlanePointAt(t, gap.a) || !other.PlanePointAt(s, b))
        return false;
    gap.x = gap.a.x - b.x;
    gap.y = gap.a.y - b.y;
    gap.size = std::max(std::abs(gap.x), std::abs(gap.y));
    return std::isfinite(gap.size);
}

bool RyPlaneCurve::_velocityAt(double u, RyPoint& velocity) const
{
    const double h = 1e-6 * std::max(1.0, std::abs(u));
    RyPoint before, after, at;
    const bool hasBefore = PlanePointAt(u - h, before);
    const bool hasAfter = PlanePointAt(u + h, after);
    if (hasBefore && hasAfter)
        velocity = RyPoint((after.x - before.x) / (2 * h), (after.y - before.y) / (2 * h));
    else if (PlanePointAt(u, at) && (hasBefore || hasAfter))
        velocity = hasAfter ? RyPoint((after.x - at.x) / h, (after.y - at.y) / h)
                            : RyPoint((at.x - before.x) / h, (at.y - before.y) / h);
    else
        return false;
    return std::isfinite(velocity.x) && std::isfinite(velocity.y);
}

bool RyPlaneCurve::_shrinkGap(const RyPlaneCurve& other, double& t, double& s, PlaneGap& gap) const
{
    RyPoint va, vb;
    if (!_velocityAt(t, va) || !other._velocityAt(s, vb))
        return false;
    // gap(t + dt, s + ds) = gap + va dt - vb ds = 0, solved for dt and ds
    // by Cramer's rule.
    const double determinant = vb.x * va.y - va.x * vb.y;
    if (!(std::abs(determinant) > 0) || !std::isfinite(determinant))
        return false;
    const double dt = (gap.x * vb.y - vb.x * gap.y) / determinant;
    const double ds = (va.x * gap.y - va.y * gap.x) / -determinant;
    // The full step overshoots where the curves bend sharply between the
    // parameters and the crossing; a part of it still shrinks the gap.
    for (double step = 1; step > 1e-3; step /= 2) {
        PlaneGap next;
        if (_gapAt(other, t + step * dt, s + step * ds, next) && next.size < gap.size) {
            t += step * dt;
            s += step * ds;
            gap = next;
            return true;
        }
    }
    return false;
}

RyPoint RyPlaneCurve::_crossingInPlane(const RyPlaneCurve& other, CrossingParameters near) const
{
    double t = near.first;
    double s = near.second;
    PlaneGap gap;
    if (!_gapAt(other, t, s, gap))
        return NoCrossing;
    // The crossing is found to a part of the gap the search starts from and
    // of the size of the curves' points there.
    const double scale = std::max({ gap.size, std::abs(gap.a.x), std::abs(gap.a.y) });
    // Newton steps on both parameters, each halved until the gap shrinks;
    // the search ends where no step shrinks it any more. Where a curve has a
    // cusp on the crossing (a cardioid at the origin) the steps only halve
    // the gap, so there are enough of them to reach the rounding of doubles.
    for (int i = 0; i < 100 && gap.size > 0; ++i) {
        if (!_shrinkGap(other, t, s, gap))
            break;
    }
    if (!(gap.size <= CrossingTolerance * scale))
        return NoCrossing;
    // On the curves as they are drawn.
    double low = 0, high = 0;
    if ((_sampledParameters(low, high) && (t < low || t > high))
        || (other._sampledParameters(low, high) && (s < low || s > high)))
        return NoCrossing;
    return gap.a;
}

bool RyPlaneCurve::PlanePointAt(double parameter, RyPoint& point) const
{
    const RyFunction5& f = m_function;
    // A value the evaluator could not give places no point, not even an
    // angle.
    switch (f.components.GetType()) {
    case FT_CARTESIAN:
        point = RyPoint(parameter, valueOf(f, parameter));
        return HasValue(point.y);
    case FT_INVERSE:
        point = RyPoint(valueOf(f, parameter), parameter);
        return HasValue(point.x);
    case FT_POLAR:
    case FT_INVERSEPOLAR: {
        const double value = valueOf(f, parameter);
        point = f.PolarPlanePoint(parameter, value);
        return HasValue(value);
    }
    case FT_PARAMETRIC:
        // x(t) and y(t) of the first two arrays, as GetPointParametric reads
        // them, without making either active.
        point = RyPoint(
            f.FoxOf(0, parameter, SoftUndefinedNumber).y, f.FoxOf(1, parameter, SoftUndefinedNumber).y);
        return HasValue(point.x) && HasValue(point.y);
    default:
        return false;
    }
}

double RyPlaneCurve::SampleParameter(const RyFunction5& function, const RyDisplayEntry& sample)
{
    switch (function.components.GetType()) {
    case FT_CARTESIAN:
        return sample.point.x;
    case FT_INVERSE:
        return sample.point.y;
    default:
        return sample.parameter;
    }
}

bool RyPlaneCurve::_sampledParameters(double& low, double& high) const
{
    const RyDisplayList* samples = m_function.currentPoints;
    if (!samples || samples->entries.isEmpty())
        return false;
    low = SampleParameter(m_function, samples->entries.first());
    high = SampleParameter(m_function, samples->entries.last());
    if (low > high)
        std::swap(low, high);
    return true;
}

bool RyPlaneCurve::_nearestSample(RyPoint p, double& parameter, int& index) const
{
    if (!m_function.currentPoints)
        return false;
    const QVector<RyDisplayEntry>& samples = m_function.currentPoints->entries;
    double best = -1;
    for (int i = 0; i < samples.size(); ++i) {
        const RyPoint& q = samples.at(i).point;
        if (!HasValue(q))
            continue;
        const double d2 = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        if (std::isfinite(d2) && (best < 0 || d2 < best)) {
            best = d2;
            index = i;
        }
    }
    if (best < 0)
        return false;
    parameter = SampleParameter(m_function, samples.at(index));
    return true;
}

bool RyPlaneCurve::NearestParameter(RyPoint p, double& parameter, double& distance) const
{
    const RyFunction5& f = m_function;
    if (!f.isValid)
        return false;
    int index = 0;
    double nearest = 0;
    if (!_nearestSample(p, nearest, index))
        return false;
    // The nearest curve point lies between the samples on either side of
    // the nearest one.
    const QVector<RyDisplayEntry>& samples = f.currentPoints->entries;
    const double low = SampleParameter(f, samples.at(std::max(index - 1, 0)));
    const double high = SampleParameter(f, samples.at(std::min(index + 1, samples.size() - 1)));
    return NearestParameterBetween(p, low, high, parameter, distance);
}

bool RyPlaneCurve::NearestParameterBetween(
    RyPoint p, double low, double high, double& parameter, double& distance) const
{
    const auto distanceAt = [this, p](double t) {
        RyPoint q;
        if (!PlanePointAt(t, q))
            return std::numeric_limits<double>::infinity();
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        return std::isfinite(d) ? d : std::numeric_limits<double>::infinity();
    };
    if (low > high)
        std::swap(low, high);
    const double first = low;
    const double last = high;
    // A golden-section search run until the bracket is as narrow as doubles
    // allow, not bracketedMinimum: on a point of the curve the distance has a
    // corner at its minimum, where parabolic steps gain nothing and a
    // tolerance of the root of the spacing of doubles would move the point
    // off the texts it was read from.
    GoldenSection<decltype(distanceAt)> search(distanceAt, low, high);
    search.readInner();
    for (int i = 0; i < 100 && search.left < search.right; ++i) {
        search.cut(search.leftValue <= search.rightValue);
        search.readNew();
    }
    parameter = search.leftValue <= search.rightValue ? search.left : search.right;
    distance = std::min(search.leftValue, search.rightValue);
    // An end itself when the search found nothing nearer inside.
    for (const double end : { first, last }) {
        const double d = distanceAt(end);
        if (d < distance) {
            parameter = end;
            distance = d;
        }
    }
    return std::isfinite(distance);
}
