#pragma once

#include <QString>
#include <QtGlobal>

// The steps of ticks, grid lines and grid dots, and the bounds on how many
// of them one paint draws: a typed step tiny against the range must not
// make a paint loop without end.

// Most ticks, numbers, grid lines or circles of one kind along one axis;
// beyond it that kind is left out.
constexpr int MostGridSteps = 2000;
// Most dots of one kind on a rectangular or polar dot grid.
constexpr double MostGridDots = 100000;

// A step that can be walked: positive and a value (HasValue; a typed step
// such as "2a" reads as the undefined number).
bool usableStep(double step);

// How many multiples n x step there are from n = first up to high; a count
// beyond MostGridSteps, or no count at all, gives MostGridSteps + 1.
double stepCount(double first, double high, double step);

// Whether v is a multiple of step within 1e-9: fmod leaves either a tiny
// remainder or one just short of the step, by the rounding of v.
bool nearMultiple(double v, double step);

// Every how many minor grid positions a major one stands: major / minor
// rounded half away from zero, or 1 where that is not a whole number of at
// least 1.
qint64 minorStepsPerMajor(double major, double minor);

// How many places after the decimal sign the numbers n x step need when the
// step is a decimal text ("0.0000005" needs 7): the places of the step, and at
// least the six of an ordinary number text. -1 for an exact step ("pi/4",
// "1/3", "2"), whose multiples are written by the exact arithmetic.
int decimalStepPlaces(const QString& step);
