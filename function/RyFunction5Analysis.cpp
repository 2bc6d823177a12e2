// The crossings and touches of two curves.

#include "function/RyFunction5.h"

#include "core/BracketedSearch.h"
#include "function/RyNumericAnalysis.h"

#include <algorithm>
#include <cmath>

namespace
{

// A crossing is found where the two values meet within this part of their
// size, as the numeric analysis finds a value.
constexpr double ValueTolerance = RyNumericAnalysis::ValueTolerance;
// Two curves touch where their gap turns and is 0 within this part of
// their values there and of the gap beside. The turn is found by a central
// difference over this part of the samples' bracket.
constexpr double TouchTolerance = 1e-10;
constexpr double TouchDifference = 1e-4;

} // namespace

bool RyFunction5::_isWrittenInY() const
{
    return components.typed && components.inverse && !components.unclassified;
}

bool RyFunction5::_isFunctionOfOneCoordinate() const
{
    const RyFunctionType kind = components.GetType();
    return kind == FT_CARTESIAN || kind == FT_INVERSE;
}

RyPoint RyFunction5::RefineIntersection(
    RyFunction5* other, RyPoint start, int expression, const CrossingParameters* near)
{
    const RyPoint notFound(SoftUndefinedNumber, SoftUndefinedNumber);
    SetActiveExec(expression, true);
    if (!other)
        return notFound;
    if (!_isFunctionOfOneCoordinate() || !other->_isFunctionOfOneCoordinate()) {
        // A polar or parametric curve reaches a crossing at a parameter of
        // its own, which is no coordinate of the other curve.
        CrossingParameters from;
        if (near)
            from = *near;
        else {
            int index = 0;
            if (!_nearestSample(start, from.first, index)
                || !other->_nearestSample(start, from.second, index))
                return notFound;
        }
        return _crossingInPlane(*other, from);
    }
    const bool thisInY = _isWrittenInY();
    const bool otherInY = other->_isWrittenInY();
    if (thisInY != otherInY) {
        const RyPoint crossing = otherInY ? _crossingWithInverse(*this, *other, start)
                                          : _crossingWithInverse(*other, *this, start);
        return HasValue(crossing) ? crossing : notFound;
    }

    // Both in the same variable u: Newton on f - g, with the crossing of the
    // two tangents as each step.
    const double u0 = thisInY ? start.y : start.x;
    const double f0 = _value(u0);
    const double g0 = other->_value(u0);
    const double fSlope0 = RyNumericAnalysis(*this).SlopeFrom(u0, f0);
    const double gSlope0 = RyNumericAnalysis(*other).SlopeFrom(u0, g0);
    if (f0 == g0 || fSlope0 == gSlope0)
        return notFound;
    // 1.1 times the Newton step, so that u0 and u1 usually lie either side.
    const double u1 = u0 - 1.1 * (f0 - g0) / (fSlope0 - gSlope0);
    const double f1 = _value(u1);
    const double g1 = other->_value(u1);
    const bool fromU1 = f1 - g1 > f0 - g0;
    double u = fromU1 ? u1 : u0;
    double f = fromU1 ? f1 : f0;
    double g = fromU1 ? g1 : g0;
    // Both functions' values are read to a part of their size there.
    const double tolerance = ValueTolerance
        * std::max({ std::abs(f0), std::abs(g0), RyNumericAnalysis(*this).ValueSizeAbout(u0),
            RyNumericAnalysis(*other).ValueSizeAbout(u0) });
    for (int i = 0; i < 30; ++i) {
        const double fSlope = RyNumericAnalysis(*this).SlopeFrom(u, f);
        const double gSlope = RyNumericAnalysis(*other).SlopeFrom(u, g);
        u = ((g - u * gSlope) - (f - u * fSlope)) / (fSlope - gSlope);
        if (!std::isfinite(u))
            return notFound;
        f = _value(u);
        g = other->_value(u);
        if (std::abs(f - g) < tolerance)
            break;
    }
    if (!(std::abs(f - g) < tolerance))
        return notFound;
    const RyPoint crossing = thisInY ? RyPoint(f, u) : RyPoint(u, f);
    return HasValue(crossing) ? crossing : notFound;
}

QVector<RyFunction5::Touch> RyFunction5::TouchingPoints(RyFunction5& other)
{
    QVector<Touch> found;
    if (!currentPoints || !other.currentPoints || !_isFunctionOfOneCoordinate()
        || !other._isFunctionOfOneCoordinate() || _isWrittenInY() != other._isWrittenInY())
        return found;
    const bool inY = _isWrittenInY();
    // The lists hold plane points: the parameter is y for x = f(y).
    const auto parameterOf = [inY](const RyDisplayEntry& e) { return inY ? e.point.y : e.point.x; };
    const auto valueOf = [inY](const RyDisplayEntry& e) { return inY ? e.point.x : e.point.y; };
    const auto defined = [](double v) { return HasValue(v); };
    const QVector<RyDisplayEntry>& mine = currentPoints->entries;
    const QVector<RyDisplayEntry>& theirs = other.currentPoints->entries;

    // The gap at the last three usable samples of this curve, the other
    // curve's value read on its chord.
    struct Gap {
        int sample;
        int otherSample; // the other's sample before
        double parameter;
        double size;
    };
    Gap last[3];
    int usable = 0;
    int l = 0;
    for (int k = 0; k < mine.size(); ++k) {
        const RyDisplayEntry& e = mine.at(k);
        const double u = parameterOf(e);
        while (l + 2 < theirs.size() && parameterOf(theirs.at(l + 1)) <= u)
            ++l;
        const bool onChord = l + 1 < theirs.size() && parameterOf(theirs.at(l)) <= u
            && u <= parameterOf(theirs.at(l + 1)) && defined(valueOf(theirs.at(l)))
            && defined(valueOf(theirs.at(l + 1)));
        if (!e.inside || !defined(valueOf(e)) || !onChord) {
            usable = 0;
            continue;
        }
        const double u0 = parameterOf(theirs.at(l)), u1 = parameterOf(theirs.at(l + 1));
        const double v0 = valueOf(theirs.at(l)), v1 = valueOf(theirs.at(l + 1));
        const double along = u1 > u0 ? (u - u0) / (u1 - u0) : 0;
        last[0] = last[1];
        last[1] = last[2];
        last[2] = { k, l, u, valueOf(e) - (v0 + along * (v1 - v0)) };
        usable = std::min(usable + 1, 3);
        if (usable < 3)
            continue;
        // The middle gap the smallest, with the same sign either side (it
        // may itself be 0): no chords cross there.
        const double before = last[0].size, middle = last[1].size, after = last[2].size;
        if (!((before > 0 && after > 0) || (before < 0 && after < 0))
            || (middle != 0 && (middle > 0) != (before > 0))
            || !(std::abs(middle) < std::abs(before) && std::abs(middle) <= std::abs(after)))
            continue;
        RyPoint point;
        if (!_touchingBetween(other, last[0].parameter, last[2].parameter, point))
            continue;
        const double at = inY ? point.y : point.x;
        const Gap& side = at < last[1].parameter ? last[0] : last[1];
        found.append({ point, side.sample, side.otherSample, last[0].parameter, last[2].parameter });
    }
    return found;
}

bool RyFunction5::_touchingBetween(RyFunction5& other, double low, double high, RyPoint& point)
{
    const auto gap = [this, &other](double u) { return _value(u) - other._value(u); };
    // The gap's turn: where its central difference changes sign.
    const double h = (high - low) * TouchDifference;
    const auto rise = [&gap, h](double u) { return gap(u + h) - gap(u - h); };
    const double riseLow = rise(low);
    const double riseHigh = rise(high);
    // Both curves have values at the two samples' places.
    for (const double u : { low, high })
        if (!HasValue(_value(u)) || !HasValue(other._value(u)))
            return false;
    const double gapBeside = std::max(std::abs(gap(low)), std::abs(gap(high)));
    if (!((riseLow < 0 && riseHigh > 0) || (riseLow > 0 && riseHigh < 0)))
        return false;
    for (int i = 0; i < TurningHalvings; ++i) {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high)
            break;
        const double r = rise(middle);
        if (r == 0) {
            low = high = middle;
            break;
        }
        ((r < 0) == (riseLow < 0) ? low : high) = middle;
    }
    // Beside a corner of the gap (a kink of one curve on the other) its
    // central difference changes sign up to a step away: the smallest gap
    // itself is searched there.
    const double u
        = extremeBetween([&gap](double v) { return std::abs(gap(v)); }, low - 2 * h, high + 2 * h, true);
    const double f = _value(u);
    const double g = other._value(u);
    if (!HasValue(RyPoint(u, f)) || !HasValue(RyPoint(u, g)))
        return false;
    // 0 within the rounding of the two values and of the gap at the
    // samples either side; a gap left between curves that come near each
    // other is far larger.
    const double scale = std::max({ std::abs(f), std::abs(g), gapBeside });
    if (!(std::abs(f - g) <= TouchTolerance * scale))
        return false;
    point = _isWrittenInY() ? RyPoint(f, u) : RyPoint(u, f);
    return true;
}

RyPoint RyFunction5::_crossingWithInverse(
    const RyFunction5& explicitFunction, const RyFunction5& inverseFunction, RyPoint start)
{
    const RyFunction5& f = explicitFunction; // y = f(x)
    const RyFunction5& g = inverseFunction; // x = g(y)
    const double x0 = start.x;
    const double y0 = start.y;
    const double gy0 = g._value(y0);
    const double gSlope = RyNumericAnalysis(g).SlopeFrom(y0, gy0);
    if (gSlope == 0) {
        // x = g(y) runs vertically there: a line x = g(y0) meets y = f(x) at
        // f(g(y0)). Where g only turns (x = -y^2 at its vertex) that point
        // need not lie on it.
        const RyPoint crossing(gy0, f._value(gy0));
        if (std::abs(g._value(crossing.y) - crossing.x)
            < ValueTolerance * std::max(std::abs(gy0), RyNumericAnalysis(g).ValueSizeAbout(y0)))
            return crossing;
        return RyPoint(SoftUndefinedNumber, SoftUndefinedNumber);
    }

    // The gap between y = f(u) and the height at which x = g(y) reaches
    // x = u, searched from f(u).
    const auto gap = [&f, &g](double u) {
        const double fu = f._value(u);
        return fu - RyNumericAnalysis(g).Inverse(fu, u);
    };
    const double fx0 = f._value(x0);
    const double e0 = fx0 - RyNumericAnalysis(g).Inverse(fx0, x0);
    const double x1 = x0 - 1.1 * e0 / (RyNumericAnalysis(f).SlopeFrom(x0, fx0) - 1 / gSlope);
    const Bisection b = bisect(x0, e0, x1, gap(x1), 0, gap);
    if (!(std::abs(b.middleValue)
            < ValueTolerance * std::max(std::abs(fx0), RyNumericAnalysis(f).ValueSizeAbout(x0))))
        return RyPoint(SoftUndefinedNumber, SoftUndefinedNumber);
    return RyPoint(b.middle, f._value(b.middle));
}

RyPoint RyFunction5::_crossingInPlane(RyFunction5& other, CrossingParameters near)
{
    const RyPoint notFound(SoftUndefinedNumber, SoftUndefinedNumber);
    // The gap between the two curve points at parameters (t, s).
    struct Gap {
        RyPoint a; // this curve's point
        double x = 0; // a - the other curve's point
        double y = 0;
        double size = 0; // the larger coordinate of the gap
    };
    const auto gapAt = [this, &other](double t, double s, Gap& gap) {
        RyPoint b;
        if (!PlanePointAt(t, gap.a) || !other.PlanePointAt(s, b))
            return false;
        gap.x = gap.a.x - b.x;
        gap.y = gap.a.y - b.y;
        gap.size = std::max(std::abs(gap.x), std::abs(gap.y));
        return std::isfinite(gap.size);
    };
    // The velocity of a curve at parameter u, by a central difference (one
    // sided where the curve ends on one side).
    const auto velocity = [](RyFunction5& curve, double u, RyPoint& v) {
        const double h = 1e-6 * std::max(1.0, std::abs(u));
        RyPoint before, after, at;
        const bool hasBefore = curve.PlanePointAt(u - h, before);
        const bool hasAfter = curve.PlanePointAt(u + h, after);
        if (hasBefore && hasAfter)
            v = RyPoint((after.x - before.x) / (2 * h), (after.y - before.y) / (2 * h));
        else if (curve.PlanePointAt(u, at) && (hasBefore || hasAfter))
            v = hasAfter ? RyPoint((after.x - at.x) / h, (after.y - at.y) / h)
                         : RyPoint((at.x - before.x) / h, (at.y - before.y) / h);
        else
            return false;
        return std::isfinite(v.x) && std::isfinite(v.y);
    };

    double t = near.first;
    double s = near.second;
    Gap gap;
    if (!gapAt(t, s, gap))
        return notFound;
    // The crossing is found to a part of the gap the search starts from and
    // of the size of the curves' points there.
    const double scale = std::max({ gap.size, std::abs(gap.a.x), std::abs(gap.a.y) });
    // Newton steps on both parameters, each halved until the gap shrinks;
    // the search ends where no step shrinks it any more. Where a curve has a
    // cusp on the crossing (a cardioid at the origin) the steps only halve
    // the gap, so there are enough of them to reach the rounding of doubles.
    for (int i = 0; i < 100 && gap.size > 0; ++i) {
        RyPoint va, vb;
        if (!velocity(*this, t, va) || !velocity(other, s, vb))
            break;
        // gap(t + dt, s + ds) = gap + va dt - vb ds = 0, solved for dt and
        // ds by Cramer's rule.
        const double determinant = vb.x * va.y - va.x * vb.y;
        if (!(std::abs(determinant) > 0) || !std::isfinite(determinant))
            break;
        const double dt = (gap.x * vb.y - vb.x * gap.y) / determinant;
        const double ds = (va.x * gap.y - va.y * gap.x) / -determinant;
        bool shrunk = false;
        for (double step = 1; step > 1e-3 && !shrunk; step /= 2) {
            Gap next;
            if (gapAt(t + step * dt, s + step * ds, next) && next.size < gap.size) {
                t += step * dt;
                s += step * ds;
                gap = next;
                shrunk = true;
            }
        }
        if (!shrunk)
            break;
    }
    if (!(gap.size <= ValueTolerance * scale))
        return notFound;
    // On the curves as they are drawn.
    double low = 0, high = 0;
    if ((_sampledParameters(low, high) && (t < low || t > high))
        || (other._sampledParameters(low, high) && (s < low || s > high)))
        return notFound;
    return gap.a;
}
