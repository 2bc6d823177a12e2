#include "plot/AngleSystem.h"

double AngleSystemConversion(RyAngleSystem system)
{
    switch (system) {
    case AS_RADIANS:
        return 1.0;
    case AS_GRADS:
        return 63.66197724;
    case AS_DEGREES:
    default:
        return 57.29577951;
    }
}
