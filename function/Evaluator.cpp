/*
 * Computes factorials by plain multiplication, once the argument is known to have one.
 */
#include "function/Evaluator.h"

#include "core/NumberText.h"

#include <cmath>

double factorial(double n)
{
    // 171! is beyond the largest double.
    if (!(n >= 0 && n <= 170) || n != std::floor(n))
        return UndefinedNumber;
    double product = 1;
    // NaN was refused above too, so int(n) is defined; 0 and 1 skip the loop.
    for (int i = 2; i <= int(n); ++i)
        product *= i;
    return product;
}
