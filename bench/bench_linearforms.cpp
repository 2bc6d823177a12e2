#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "equation/LinearForms.h"
#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include <benchmark/benchmark.h>

namespace
{

const QString functionText = QStringLiteral("y=2x^2+3sin(x)/(x-1)-log\\2(x)");

} // namespace

// The execute text of a parsed function entry, as every compile takes it.
static void executeString(benchmark::State& state)
{
    RyEquation6 equation;
    equation.Set(functionText, RyEOptions(EP_FUNCTIONS));
    for (auto _ : state)
        benchmark::DoNotOptimize(equation.GetExecuteText(true).text);
}
BENCHMARK(executeString);

static void flatString(benchmark::State& state)
{
    RyEquation6 equation;
    equation.Set(functionText, RyEOptions(EP_FUNCTIONS));
    for (auto _ : state)
        benchmark::DoNotOptimize(equation.GetFlatString());
}
BENCHMARK(flatString);

static void displayString(benchmark::State& state)
{
    RyEquation6 equation;
    equation.Set(functionText, RyEOptions(EP_FUNCTIONS));
    for (auto _ : state)
        benchmark::DoNotOptimize(equation.GetDisplayString(false, true));
}
BENCHMARK(displayString);

// A whole substitution: a new equation with its tables, a parse, the values
// put in and the display text.
static void substitute(benchmark::State& state)
{
    RyConstantSet constants;
    constants.constant(0)->setValue(3);
    const QString text = QStringLiteral("a*x^2+b*x+c");
    for (auto _ : state)
        benchmark::DoNotOptimize(Substitute(text, &constants, EP_FUNCTIONS));
}
BENCHMARK(substitute);

BENCHMARK_MAIN();
