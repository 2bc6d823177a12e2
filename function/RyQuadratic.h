#pragma once

#include <QDebug>

// The parabola y = a x² + b x + c, as Simpson's-rule shading fits it through
// three samples of a curve.
class RyQuadratic
{
public:
    // The parabola through the three points (a straight line when they are
    // collinear); a = b = c = 0 when two of the x values are equal.
    void SetThreePoints(double x1, double y1, double x2, double y2, double x3, double y3);
    // a x² + b x + c.
    double Fox(double x) const { return a * x * x + b * x + c; }

    bool operator==(const RyQuadratic& other) const { return a == other.a && b == other.b && c == other.c; }
    bool operator!=(const RyQuadratic& other) const { return !(*this == other); }

    double a = 0;
    double b = 0;
    double c = 0;
};

QDebug operator<<(QDebug debug, const RyQuadratic& quadratic);
