#pragma once

#include "function/RyFunctionType.h"

#include <QString>

#include <memory>

class RyFunction5;

// What the creation tools make on a curve and the overlays' dialogs offer
// it for: an integral, a tangent (or secant), a curve length, and the end of
// a ruler that follows the curve.
enum class RyCurveMeasure { Integral, Tangent, CurveLength, RulerEnd };

// Whether `function` takes `measure`, by the kind of its curve: integrals,
// curve lengths and ruler ends work on curves y = f(x) and x = f(y), and
// tangents on those and on relations in x and y; none of them on polar or
// parametric curves, points, complex loci, slope fields or surfaces. (The
// compile may leave the Cartesian flag set on a polar curve: only the kind
// tells.) A relation the algebra library solves for one curve y = f(x) or
// x = f(y) (y³ = x², traced whole for a factor the solving divided out)
// takes the integral and the curve length that curve takes, read along it
// (RyMeasuredCurve), and its tangents as a relation; a ruler's end follows
// the curves as drawn and stays free on it. Every tool press, overlay and
// dialog asks this one answer.
bool takesMeasure(RyCurveMeasure measure, const RyFunction5& function);
// The same for a curve of the kind `type`, as a relation the library does
// not solve for one curve.
bool takesMeasure(RyCurveMeasure measure, RyFunctionType type);

// Whether the curve a measure reads of `function` is written x = f(y): a
// curve x = f(y), or a relation the library solves for one (for y only
// with plus-minus signs, for x as one: x + y² = 4 as x = 4 − y²).
bool measuredInY(const RyFunction5& function);

// The curve an integral or a curve length reads along its variable: the
// function itself, or of a relation the algebra library solves for one
// curve (also one it solves for y only with plus-minus signs and for x as
// one), that curve (RyFunction5::ReadAsSolvedCurve), kept while the
// relation's compile is the same. Owned by the overlay that reads it.
class RyMeasuredCurve
{
public:
    RyMeasuredCurve();
    ~RyMeasuredCurve();
    RyMeasuredCurve(const RyMeasuredCurve&) = delete;
    RyMeasuredCurve& operator=(const RyMeasuredCurve&) = delete;

    // The curve `function` is read as (null for null); good until the next
    // call or until `function` changes.
    const RyFunction5* of(const RyFunction5* function);

private:
    // The relation and the compile the solved curve was read from (a
    // compile of serial 0 is never known to be the same).
    const RyFunction5* m_relation = nullptr;
    quint64 m_compile = 0;
    bool m_solved = false;
    std::unique_ptr<RyFunction5> m_curve;
};

// Why a curve takes no `measure`, as the window says it when a tool is
// pressed on one. Empty for a ruler's end, which stays free instead.
QString noMeasureReason(RyCurveMeasure measure);

// Why a tool pressed at a point of interest that lies off the curve it
// belongs to (a pole, a hole, an asymptote, a point of a derivative's
// curve) makes nothing there, as the window says it. Empty for a ruler's
// end, which stays free instead.
QString offCurveReason(RyCurveMeasure measure);
