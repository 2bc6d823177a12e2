#pragma once

#include "core/AngleSystem.h"

// The options of the two-dimensional coordinate system of a graph page.
class RyOptionPlane5
{
public:
    // The page's angle unit, a RyAngleSystem code (0 degrees, 1 radians,
    // 2 grads). Kept as a plain int: documents and settings may hold any
    // 32-bit value, which RyPlane5::AngleSystem() reads safely.
    int AngleSystem = AS_DEGREES;
};
