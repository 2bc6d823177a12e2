#pragma once

// The steps of ticks, grid lines and grid dots, and the bounds on how many
// of them one paint draws: a typed step tiny against the range must not
// make a paint loop without end.

// Most ticks, numbers, grid lines or circles of one kind along one axis;
// beyond it that kind is left out.
constexpr int MostGridSteps = 2000;
// Most dots of one kind on a rectangular or polar dot grid.
constexpr double MostGridDots = 100000;

// A step that can be walked: positive, finite and not the undefined number
// (a typed step such as "2a" reads as it).
bool usableStep(double step);

// How many multiples n x step there are from n = first up to high; a count
// beyond MostGridSteps, or no count at all, gives MostGridSteps + 1.
double stepCount(double first, double high, double step);
