#pragma once

// The lines of a relation in one coordinate alone: g(t) = left side - right
// side, t the x (or the y) of the plane, holds on the whole line x = t
// (y = t) wherever g(t) = 0. g is read at the places of the tracing grid's
// corners along the window, and each line is placed to the resolution of
// doubles:
// - where g changes sign between two readings and that is no pole (the one
//   rule of the implicit tracer, plot/CellSideCrossings.h);
// - where it changes sign back beside a pole between two readings of one
//   sign;
// - at the bottom of a valley of g that reaches 0 within the rounding its
//   values carry there (core/Noise.h): a root of even order, (3^x - 9)² at
//   2, sin² x at every kπ; a valley that dips across 0 between two
//   readings holds two roots;
// - at the end of the stretch where g has values, where it comes to 0 there
//   (√(x - 2) at 2).
// A place where g has no value is on no line: (x² - 4)/(x - 2) = 0 holds at
// -2 alone. g is called as g(t) and answers a double, which may be the
// undefined number or no number at all.

#include <functional>
#include <vector>

namespace LinesOfOneVariable
{

using Relation = std::function<double(double)>;

struct Line {
    double at = 0; // the place along the coordinate
    bool touch = false; // g comes to 0 there without changing sign
};

// The lines between low and high (low < high), g read at `readings` + 1
// places evenly from low to high: in increasing order, each once.
std::vector<Line> Find(const Relation& g, double low, double high, int readings);

// How far the place `at` of a line is known: how far either way of it g
// stays within the rounding its values carry at `at` (core/Noise.h), up to
// `reach`; 0 where g has no value there. A simple root is known to a few
// roundings of its place, a double one to about the square root of its
// values' rounding.
double KnownTo(const Relation& g, double at, double reach);

} // namespace LinesOfOneVariable
