#pragma once

#include "core/RyPoint.h"

#include <QDebug>
#include <QtGlobal>

// One sample of a curve piece.
//
// The filler creates samples with only the parameter (point.x) and
// `connection` set; the generator of the function's kind sets the rest. A
// sample with `penUp` set and `inside` clear lies outside the window or the
// domain; one with `penUp` and `jump` set starts a new run after a jump.
class RyDisplayEntry
{
public:
    bool operator==(const RyDisplayEntry& other) const;
    bool operator!=(const RyDisplayEntry& other) const { return !(*this == other); }

    // The sample in the coordinates of the curve's kind: (x, f(x)) for
    // y = f(x), the parameter y first for x = f(y), (angle, radius) or
    // (radius, angle) for polar kinds until the regeneration turns them into
    // plane points.
    RyPoint point;
    // First and second derivative at the sample (the generators store the
    // difference quotient with the previous sample first).
    double slope = 0;
    double secondDerivative = 0;
    // The sample lies within the window and the domain: drawing adds it to
    // the polyline.
    bool inside = false;
    // The polyline is broken at this sample (outside, jump, asymptote).
    bool penUp = false;
    // 1: a jump discontinuity lies between the previous sample and this one.
    quint8 jump = 0;
    // Point and vector kinds: how the sample joins the previous one; 0 for
    // every other sample.
    qint16 connection = 0;
    // Polar and parametric kinds: the parameter of the sample, kept when the
    // point becomes a plane point.
    double parameter = 0;
};

QDebug operator<<(QDebug debug, const RyDisplayEntry& entry);
