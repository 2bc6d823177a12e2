/*
 * Maps a variable's range, step and value to whole slider positions; both functions leave the
 * final conversion to clampedInt.
 */
#include "app/VariableSliderGrid.h"

#include <cmath>
#include <limits>

namespace
{

// Clamps in floating point, then truncates toward zero; NaN gives 0.
int clampedInt(double position, int top)
{
    // Negated because a comparison with NaN is false, so NaN also returns here and never reaches
    // the cast.
    if (!(position > 0))
        return 0;
    if (position >= double(top))
        return top;
    return int(position);
}

} // namespace

int variableSliderTop(double minimum, double maximum, double increment)
{
    if (!(increment > 0))
        return 0;
    // A range of 0 to 1 in steps of 0.25 gives 4 + 1 = 5, although the maximum itself lies at
    // position 4.
    return clampedInt((maximum - minimum) / increment + 1, std::numeric_limits<int>::max() - 1);
}

int variableSliderPosition(double value, double minimum, double increment, int top)
{
    if (!(increment > 0) || top <= 0)
        return 0;
    // With minimum 0 and increment 0.25, the value 0.6 gives 2.4 and thus position 2.
    return clampedInt((value - minimum) / increment, top);
}
