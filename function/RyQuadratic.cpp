/*
 * Solves for a parabola's coefficients by eliminating c, then b, and back-substituting from a.
 */
#include "function/RyQuadratic.h"

void RyQuadratic::SetThreePoints(double x1, double y1, double x2, double y2, double x3, double y3)
{
    a = b = c = 0;
    const double delta = x2 - x1;
    const double q = x2 * x2 - x1 * x1;
    // Algebraically (x2 - x1)(x3 - x1)(x3 - x2), hence zero when two x values coincide; x = 0, 1,
    // 2 gives 4 * 1 - 1 * 2 = 2.
    const double denominator = (x3 * x3 - x1 * x1) * delta - q * (x3 - x1);
    if (denominator == 0 || delta == 0)
        return;
    a = ((y3 - y1) * delta - (x3 - x1) * (y2 - y1)) / denominator;
    b = (y2 - y1 - q * a) / delta;
    c = y1 - a * x1 * x1 - b * x1;
}

QDebug operator<<(QDebug debug, const RyQuadratic& quadratic)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyQuadratic(" << quadratic.a << ", " << quadratic.b << ", " << quadratic.c << ')';
    return debug;
}
