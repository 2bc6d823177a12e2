#pragma once

// The angle unit of a plane: the unit in which angles are typed, evaluated and
// shown on a graph page. Stored as a 32-bit integer in the plane options.
enum RyAngleSystem : int { AS_DEGREES = 0, AS_RADIANS = 1, AS_GRADS = 2 };

// The number of angle units in one radian: 57.29577951 for degrees, 1 for
// radians, 63.66197724 for grads. The ten-digit literals are the program's
// own factors (not 180/pi and 200/pi); results computed with them are what
// saved documents and users expect. An angle in the plane's unit divided by
// this factor is in radians. A code outside 0 to 2 counts as degrees, as the
// plane reads such a stored code.
double AngleSystemConversion(RyAngleSystem system);
