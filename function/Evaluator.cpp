#include "function/Evaluator.h"

#include "core/NumberText.h"

#include <cmath>

double factorial(int n)
{
    if (n < 0)
        return UndefinedNumber;
    double product = 1;
    for (int i = 2; i <= n && std::isfinite(product); ++i)
        product *= i;
    return std::isfinite(product) ? product : UndefinedNumber;
}
