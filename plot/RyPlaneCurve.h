#pragma once

// The curve of a function's active array as a curve in the plane, read
// along its own parameter (x of y = f(x), y of x = f(y), the angle or the
// radius of a polar curve, t of a parametric one): its point at a
// parameter, the parameter nearest to a plane point, and where it crosses
// or touches the curve of another function. The crossings of a page, the
// curves through the pole and the points marked on a curve are searched
// here.
//
// The curve read is the one its owner selected: the function's active array
// and current point list (SetActiveExec), as the numeric analysis reads it.
// The searches read the functions through their const interface: they
// evaluate them (the evaluation counts grow) and change nothing else. A
// RyPlaneCurve holds its function by reference and is made where it is used.

#include "core/RyPoint.h"
#include "plot/RyDisplayList.h"

#include <QVector>

class RyFunction5;

class RyPlaneCurve
{
public:
    explicit RyPlaneCurve(const RyFunction5& function)
        : m_function(function)
    {
    }

    // The curve parameters of two curves near one of their crossings: the
    // value of each curve's own variable (x, y, the angle or r, t).
    struct CrossingParameters {
        double first = 0; // this curve's
        double second = 0; // the other's
    };
    // The crossing of this curve and that of `other` near `start` (a plane
    // point). Two curves y = f(x), two curves x = f(y), or one of each, are
    // read as functions of one coordinate and searched along it. Any other
    // pair (a polar or parametric curve in it) is searched in the plane for
    // the two parameters at which the curves reach the same point, from
    // `near` or, without it, from the samples of their current lists
    // nearest to `start`; the crossing must lie within the parameters those
    // lists span. Each curve is the array its function has active.
    // (SoftUndefinedNumber, SoftUndefinedNumber) when the search does not
    // converge.
    RyPoint RefineIntersection(
        const RyFunction5* other, RyPoint start, const CrossingParameters* near = nullptr) const;
    // Whether this curve and `other` are two curves y = f(x) or two curves
    // x = f(y), which MeetingsAlong searches.
    bool IsReadAlongTheSameCoordinate(const RyFunction5& other) const;
    // Whether the curve is a line y = c or x = c: a curve y = f(x) or
    // x = f(y) whose active array names no variable (c may hold
    // constants), which has one value, the same at every place.
    bool IsLineOfConstant() const;
    // A place where this curve and another meet.
    struct Meeting {
        RyPoint point; // in the plane
        int sample = 0; // the index of this curve's sample before it
        int otherSample = 0; // and of the other curve's
        bool touch = false; // the curves meet there without crossing
        // How far its coordinates are known: the place as far as the gap
        // stays within its rounding, the height as far as the curve moves
        // over that.
        RyPoint knownTo;
    };
    // Every place where this curve and `other`, two curves y = f(x) or two
    // curves x = f(y) (with the arrays each has active), cross or touch
    // within the parameters both current lists span, in parameter order:
    // the gap between them is read along the places of both lists' samples,
    // and searched wherever it changes sign between two of them or turns
    // toward 0, so that a pair of crossings between two samples, a tangent
    // crossing and a touch are found as well as a plain crossing. Empty for
    // any other pair.
    QVector<Meeting> MeetingsAlong(const RyFunction5& other) const;
    // The curve point at `parameter` of the active array as a plane point:
    // (t, f(t)) for y = f(x), (f(t), t) for x = f(y), the polar point of r =
    // f(θ) or θ = f(r) (angles in the plane's unit), (x(t), y(t)) for a
    // parametric curve. False where the curve has no point there, and for
    // every other kind.
    bool PlanePointAt(double parameter, RyPoint& point) const;
    // The parameter of a sample of `function`'s current list: x of y = f(x),
    // y of x = f(y), the kept parameter of polar and parametric samples.
    static double SampleParameter(const RyFunction5& function, const RyDisplayEntry& sample);
    // The parameter of the point of the curve nearest to plane point p: the
    // nearest sample of the current point list, refined between its
    // neighbours; `distance` is how far p lies from that curve point. False
    // when the list holds no defined sample.
    bool NearestParameter(RyPoint p, double& parameter, double& distance) const;
    // The parameter between low and high of the point of the active array's
    // curve nearest to plane point p, by a golden-section search, which ends
    // at the rounding of doubles (the distance of a point on the curve falls
    // to 0 like |t - t0|, so its comparisons stay sharp); `distance` is how
    // far p lies from it. False when the curve has no point there.
    bool NearestParameterBetween(
        RyPoint p, double low, double high, double& parameter, double& distance) const;

private:
    // Whether the kind is y = f(x) or x = f(y).
    bool _isFunctionOfOneCoordinate() const;
    // The parameters the current list's samples span; false without samples.
    bool _sampledParameters(double& low, double& high) const;
    // The parameter of the current list's sample nearest to p; false
    // without a defined sample. `index` gets the sample's index.
    bool _nearestSample(RyPoint p, double& parameter, int& index) const;
    // The crossing of y = f(x) (`explicitFunction`) and x = g(y)
    // (`inverseFunction`) near start.
    static RyPoint _crossingWithInverse(
        const RyFunction5& explicitFunction, const RyFunction5& inverseFunction, RyPoint start);
    // The crossing of this curve and `other` in the plane, by Newton steps
    // on both parameters from `near`.
    RyPoint _crossingInPlane(const RyPlaneCurve& other, CrossingParameters near) const;
    // The gap between the two curve points at parameters (t, s).
    struct PlaneGap {
        RyPoint a; // this curve's point
        double x = 0; // a - the other curve's point
        double y = 0;
        double size = 0; // the larger coordinate of the gap
    };
    // The gap between this curve's point at t and `other`'s at s; false
    // where either has no point or the gap is no finite number.
    bool _gapAt(const RyPlaneCurve& other, double t, double s, PlaneGap& gap) const;
    // The velocity of the curve at parameter u, by a central difference
    // (one sided where the curve ends on one side); false where it has no
    // finite one.
    bool _velocityAt(double u, RyPoint& velocity) const;
    // One Newton step of the plane search from (t, s), where the gap is
    // `gap`, halved until the gap shrinks: true, with t, s and gap moved,
    // where a step shrank it.
    bool _shrinkGap(const RyPlaneCurve& other, double& t, double& s, PlaneGap& gap) const;

    const RyFunction5& m_function;
};
