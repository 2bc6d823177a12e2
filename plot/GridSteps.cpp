/*
 * Counts the steps along an axis under a fixed bound, matches values to multiples of a step, and
 * finds how many decimals its labels need.
 */
#include "plot/GridSteps.h"

#include "core/NumberText.h"
#include "core/RyEExtendedFraction.h"

#include <algorithm>
#include <cmath>

bool usableStep(double step)
{
    return step > 0 && HasValue(step);
}

double stepCount(double first, double high, double step)
{
    // Here first is a multiple's index, not a coordinate: first 2, high 10, step 3 gives 3 - 2 + 1
    // = 2, for 6 and 9.
    const double count = std::floor(high / step) - first + 1;
    if (!std::isfinite(count) || count > MostGridSteps)
        return MostGridSteps + 1;
    return std::max(count, 0.0);
}

bool nearMultiple(double v, double step)
{
    const double r = std::abs(std::fmod(v, step));
    // The second test catches remainders just short of the step: fmod(0.3, 0.1) is about 0.1, not
    // 0.
    return r <= 1e-9 || std::abs(step) - r <= 1e-9;
}

qint64 minorStepsPerMajor(double major, double minor)
{
    const double nearest = std::round(major / minor);
    // The 1e18 bound keeps the cast within qint64.
    return std::isfinite(nearest) && std::abs(nearest) >= 1 && std::abs(nearest) < 1e18 ? qint64(nearest) : 1;
}

int decimalStepPlaces(const QString& step)
{
    if (RyEExtendedFraction::TestNum(step) != 1)
        return -1;
    int places = 0;
    bool afterSign = false;
    for (const QChar c : step) {
        if (afterSign && c.isDigit())
            ++places;
        else if (afterSign)
            break;
        else
            afterSign = c == QLatin1Char('.') || c == QLatin1Char(',') || c == QChar(0x00B7);
    }
    return std::max(places, 6);
}
