#pragma once

#include "core/RyPoint.h"

// Whether segment a-b crosses segment c-d. End points closer than 1e-8 in
// both coordinates count as shared, and shared end points cross. Collinear
// segments never cross otherwise.
bool LineSegmentsCross(const RyPoint& a, const RyPoint& b, const RyPoint& c, const RyPoint& d);

// The foot of the perpendicular from p to the line y = slope * x + intercept.
RyPoint ProjectPointToLine(const RyPoint& p, double slope, double intercept);

// The area of a triangle from its side lengths; not a number when the sides
// violate the triangle inequality.
double HeronsAreaTriangle(double a, double b, double c);
