/*
 * Limits a number with two plain comparisons, upper limit first.
 */
#include "core/SettingsClamp.h"

#include <cmath>

int checkSetting(int value, int low, int high)
{
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}

double checkSetting(double value, double low, double high)
{
    // NaN compares false with both limits and would pass through unchanged.
    if (std::isnan(value))
        return low;
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}
