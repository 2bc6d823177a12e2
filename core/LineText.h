#pragma once

// The equation of a straight line y = m x + b as labels and tips show it.

#include <QString>

// "y = m x + b" written as a reader writes a line, from its slope and
// intercept as they are shown (numbers as RyC writes them, or exact values):
// a slope shown as "1" or "-1" is no coefficient ("y = x + 2", "y = -x"), a
// term shown as "0" is left out ("y = 3", "y = 2x"), a negative intercept is
// subtracted ("y = 2x - 3"), and a line with no term left is "y = 0".
QString LineEquationText(const QString& slope, const QString& intercept);
