#pragma once

// The line a curve y = f(x) comes to far out on one side of the plane, as
// the point search shows it for "Show Other Asymptotes": y = height where f
// tends to a limit there, y = slope x + height where f(x)/x tends to a
// slope other than 0 and f(x) - slope x to a limit.
//
// Each side is decided from the function's own values out there, read at
// √2 times the powers of two: first out to about 10^8, and where those
// readings decide no line, on out to about 5 x 10^13. A limit is the
// extrapolation of the readings as a series in 1/x, from the nearest
// reading out of which they settle as one does (rational functions, e^-x,
// and those whose scale lies far from 1: x/(x + 10^9), 1/(1 + (x/10^9)^2),
// tan^-1(x/10^11)), or else the band the readings keep narrowing into, by
// at least a power of x (x^(-1/5)), where they come to it slowly (1/√x,
// 2 + x^(-1/4), ln x / x) or in an oscillation that dies away (sin x / x,
// 2 + sin x / √x). Readings that move away from a limit as they reach out,
// by more than the rounding they carry, have not come to it: those of a
// difference that cancels far out (x²/(x + 1) - x) carry the rounding of
// its parts. Where such readings lose the digits that tell the limit
// (x(√(x² + 1) - x) past about 2 x 10^4), it is decided from those before;
// where the function has values no further out (an exponential that
// overflows), from those that have. Where the readings decide neither way
// there is no line: a limit approached more slowly than x^(-1/5)
// (x^(-1/10), 1/ln x) gets none, as does a function that settles only past
// about 10^11, where too few readings lie beyond its scale
// (1/(1 + (x/10^13)^2)). A function whose scale lies past about 10^16
// keeps its value near 0, to its rounding, at every reading out to 10^8
// (1/(1 + (x/10^17)^2) reads 1 there); the further readings, which move away from that value, tell that
// it has not come to a line there: it gets none. Past a scale of about
// 10^20 the function is its value near 0, to its rounding, at every
// reading, and that value (or the line through it, e^(-x/10^21)) is taken
// for its line. A function that comes to its line faster than any power
// of x (4^(-x²)) may read as the line itself, to its rounding, from the
// second reading on. Poles that no reading comes near
// (tan(x/1000) / (x/1000)) are not seen: such a function reads as an
// oscillation that dies away.

#include <functional>

namespace FarLines
{

// f at x: a double, UndefinedNumber (or any mark HasValue refuses) where f
// has no value.
using Value = std::function<double(double x)>;

struct Line {
    // False where the readings decided no line: f has no limit on that side,
    // or comes to one too slowly or too far out to be read.
    bool found = false;
    bool oblique = false;
    // An oblique line on which f lies, to its rounding, wherever it was read
    // beyond |x| = `beyond` (a corner's side, as of |x - 1|): f is that line
    // out there rather than tending to it.
    bool onLine = false;
    double slope = 0;
    double height = 0;
    // How far the slope and the height are known: the readings decide them
    // no closer.
    double slopeKnownTo = 0;
    double heightKnownTo = 0;
};

// The line f comes to as x goes to minus infinity (side < 0) or to plus
// infinity (otherwise), decided within small parts of `scale` (the size of
// the function's values as drawn) or of the limit, so that c f, for any
// c other than 0, comes to c times the line of f.
Line OnSide(const Value& f, int side, double scale, double beyond);

} // namespace FarLines
