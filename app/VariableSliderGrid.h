#pragma once

// The grid of a variable row's slider: position p stands for the value
// minimum + p x increment. Both are computed in floating point and clamped
// into the slider's range before they become ints, so a value that is not a
// number, the undefined number or a value far off the grid never overflows.

// The top of the slider range: (maximum - minimum) / increment + 1 truncated,
// one position past the grid's end; 0 for an increment of 0 or less or a
// range that is not a number.
int variableSliderTop(double minimum, double maximum, double increment);
// The position of the value, truncated toward zero and clamped to 0..top; a
// value that is not a number, or an increment of 0 or less, gives 0.
int variableSliderPosition(double value, double minimum, double increment, int top);
