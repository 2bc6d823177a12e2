#pragma once

// The angle unit of a plane: the unit in which angles are typed, evaluated and
// shown on a graph page. Stored as a 32-bit integer in the plane options.
enum RyAngleSystem : int { AS_DEGREES = 0, AS_RADIANS = 1, AS_GRADS = 2 };

// Angle units in one radian. The ten-digit literals are the program's own
// factors (not 180/pi and 200/pi); results computed with them are what saved
// documents and users expect.
constexpr double DegreesPerRadian = 57.29577951;
constexpr double GradsPerRadian = 63.66197724;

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
// radiansPerUnit (the reciprocal, computed once). Without a plane both are 1.
struct RyAngleFactor {
    double unitsPerRadian = 1;
    double radiansPerUnit = 1;

    static RyAngleFactor of(RyAngleSystem system)
    {
        const double units = AngleSystemConversion(system);
        return { units, 1 / units };
    }
};
