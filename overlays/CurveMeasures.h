#pragma once

#include "function/RyFunctionType.h"

#include <QString>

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
// tells.) Every tool press, overlay and dialog asks this one answer.
bool takesMeasure(RyCurveMeasure measure, const RyFunction5& function);
// The same for a curve of the kind `type`.
bool takesMeasure(RyCurveMeasure measure, RyFunctionType type);

// Why a curve takes no `measure`, as the window says it when a tool is
// pressed on one. Empty for a ruler's end, which stays free instead.
QString noMeasureReason(RyCurveMeasure measure);

// Why a tool pressed at a point of interest that lies off the curve it
// belongs to (a pole, a hole, an asymptote, a point of a derivative's
// curve) makes nothing there, as the window says it. Empty for a ruler's
// end, which stays free instead.
QString offCurveReason(RyCurveMeasure measure);
