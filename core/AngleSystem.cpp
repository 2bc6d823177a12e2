/*
 * Turns an angle unit's code into its count per radian, a divisor that is never zero.
 */
#include "core/AngleSystem.h"

double AngleSystemConversion(RyAngleSystem system)
{
    switch (system) {
    case AS_RADIANS:
        return 1.0;
    case AS_GRADS:
        return GradsPerRadian;
    case AS_DEGREES:
    default:
        return DegreesPerRadian;
    }
}
