#include "plot/GridSteps.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

bool usableStep(double step)
{
    return step > 0 && std::isfinite(step) && step != UndefinedNumber;
}

double stepCount(double first, double high, double step)
{
    const double count = std::floor(high / step) - first + 1;
    if (!std::isfinite(count) || count > MostGridSteps)
        return MostGridSteps + 1;
    return std::max(count, 0.0);
}
