#pragma once

// Curve proximity, as the page's hover and press ask it: whether a screen
// point (the pointer) lies on or near a function's curve as drawn, its
// derivative curves or its points of interest. Distances are squared screen
// pixels; a hit lies within a squared distance below 10 (about three
// pixels).

#include "plot/RyPointOfInterest.h"

#include <QPointF>
#include <QVector>

class RyFunction5;

// Whether `screenPoint` lies within about three pixels of the function's
// curve, and the curve point, its screen point, the index of its point list
// and its parameter there. The function's hitFirstDerivative and
// hitSecondDerivative tell a hit on a derivative curve; its first array
// (and the first point list, for the kinds drawn from samples) is active
// afterwards.
bool curveNear(RyFunction5& f, QPointF screenPoint, RyPoint& point, QPointF& hitScreenPoint, int& listIndex,
    double& parameter);

// Appends copies of the function's points of interest near `screenPoint`,
// stamped with `functionIndex`.
void pointsOfInterestNear(
    const RyFunction5& f, QPointF screenPoint, QVector<RyPointOfInterest>& found, int functionIndex);
