#pragma once

#include "core/NumberText.h"

// The angle unit of a plane: the unit in which angles are typed, evaluated and
// shown on a graph page. Stored as a 32-bit integer in the plane options.
enum RyAngleSystem : int { AS_DEGREES = 0, AS_RADIANS = 1, AS_GRADS = 2 };

// Angle units in one radian, 180/π and 200/π, and radians in one unit, π/180
// and π/200, each the quotient by or of the double π: every angle is turned
// with them, so that a value computed in degrees or grads is right to the
// last places a tip shows. An angle in degrees times RadiansPerDegree is the
// angle in radians.
constexpr double DegreesPerRadian = 180 / RyPi;
constexpr double GradsPerRadian = 200 / RyPi;
constexpr double RadiansPerDegree = RyPi / 180;
constexpr double RadiansPerGrad = RyPi / 200;

// True for the three codes of RyAngleSystem.
constexpr bool isAngleSystem(int code)
{
    return code == AS_DEGREES || code == AS_RADIANS || code == AS_GRADS;
}

// The unit of a stored code: a code outside 0 to 2 counts as degrees, as
// the plane reads it.
constexpr RyAngleSystem angleSystemOfCode(int code)
{
    return code == AS_RADIANS || code == AS_GRADS ? RyAngleSystem(code) : AS_DEGREES;
}

// The number of angle units in one radian: DegreesPerRadian, 1 or
// GradsPerRadian. An angle in the plane's unit divided by this factor is in
// radians. A code outside 0 to 2 counts as degrees, as the plane reads such a
// stored code.
double AngleSystemConversion(RyAngleSystem system);

// The angle factor of a function's plane, as one pair: an angle in the unit
// divided by unitsPerRadian is in radians, and the evaluator multiplies by
// radiansPerUnit (RadiansPerDegree, 1 or RadiansPerGrad). Without a plane
// both are 1.
struct RyAngleFactor {
    double unitsPerRadian = 1;
    double radiansPerUnit = 1;

    static RyAngleFactor of(RyAngleSystem system)
    {
        switch (angleSystemOfCode(system)) {
        case AS_RADIANS:
            return {};
        case AS_GRADS:
            return { GradsPerRadian, RadiansPerGrad };
        default:
            return { DegreesPerRadian, RadiansPerDegree };
        }
    }
};
