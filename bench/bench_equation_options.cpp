#include "equation/RyEOptions.h"
#include "equation/RyESearchReplaceTables.h"

#include <benchmark/benchmark.h>

// What every function entry costs at every regeneration before its parse:
// the options of typed function text and the tables loaded from them.
static void optionsAndTablesForFunctionText(benchmark::State& state)
{
    for (auto _ : state) {
        RyEOptions options(EP_FUNCTIONS);
        RyESearchReplaceTables tables;
        tables.LoadSearchReplace(options);
        benchmark::DoNotOptimize(tables.mainTable.count());
    }
}
BENCHMARK(optionsAndTablesForFunctionText);

static void optionsForFunctionText(benchmark::State& state)
{
    for (auto _ : state) {
        RyEOptions options(EP_FUNCTIONS);
        benchmark::DoNotOptimize(options.Preset);
    }
}
BENCHMARK(optionsForFunctionText);

// The record an equation keeps of the options of its last parse.
static void assigningOptions(benchmark::State& state)
{
    const RyEOptions source(EP_FUNCTIONS);
    RyEOptions target(EP_TEXT);
    for (auto _ : state) {
        target = source;
        benchmark::DoNotOptimize(target.Preset);
    }
}
BENCHMARK(assigningOptions);

// A vocabulary seen for the first time: the tables are filled and sorted.
static void tablesOfANewVocabulary(benchmark::State& state)
{
    RyEOptions options(EP_TEXT);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        options.UnitsList = QStringLiteral("cm,km,mm,L,mL,cL,kL,ML,mg,kg,u%1").arg(++round);
        RyESearchReplaceTables tables;
        state.ResumeTiming();
        tables.LoadSearchReplace(options);
        benchmark::DoNotOptimize(tables.mainTable.count());
    }
}
BENCHMARK(tablesOfANewVocabulary);

BENCHMARK_MAIN();
