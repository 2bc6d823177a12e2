#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include <benchmark/benchmark.h>

namespace
{

const QString functionText = QStringLiteral("y=2x^2+3sin(x)/(x-1)");

} // namespace

// A new equation parses a typed function: what every function entry costs at
// every regeneration of a graph (the equation and its tables are new).
static void freshEquationParse(benchmark::State& state)
{
    const RyEOptions options(EP_FUNCTIONS);
    for (auto _ : state) {
        RyEquation6 equation;
        benchmark::DoNotOptimize(equation.Set(functionText, options));
        benchmark::DoNotOptimize(equation.rootList.count());
    }
}
BENCHMARK(freshEquationParse);

// The same equation parses another text: the tables are kept.
static void reparse(benchmark::State& state)
{
    const RyEOptions options(EP_FUNCTIONS);
    RyEquation6 equation;
    equation.Set(QStringLiteral("x"), options);
    for (auto _ : state) {
        equation.forceParse = true;
        benchmark::DoNotOptimize(equation.Set(functionText, options));
    }
}
BENCHMARK(reparse);

// Set with an unchanged text and options, as before every measuring and
// painting: the cache test alone.
static void cacheHit(benchmark::State& state)
{
    const RyEOptions options(EP_FUNCTIONS);
    RyEquation6 equation;
    equation.Set(functionText, options);
    for (auto _ : state)
        benchmark::DoNotOptimize(equation.Set(functionText, options));
}
BENCHMARK(cacheHit);

BENCHMARK_MAIN();
