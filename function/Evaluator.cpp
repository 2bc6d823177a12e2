#include "function/Evaluator.h"

#include "core/NumberText.h"
#include "function/RyExecArray.h"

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

double EvaluatePostfix(const RyExecArray& exec, double x, double y, double angleFactor,
                       const RyConstantSet* constants)
{
    return exec.Prepared(constants != nullptr).Run(x, y, angleFactor, constants);
}
