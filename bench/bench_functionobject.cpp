// The function object is copied and recompiled at every repaint of a page:
// the cost of a copy of a compiled and sampled function, and of the compile
// steps that read the entry (dissection and domain).

#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyFunction5.h"
#include "plot/RyPlane5.h"

#include <benchmark/benchmark.h>

namespace
{

// A function with four compiled arrays, each paired with a point list of
// 500 samples, and a few points of interest.
RyFunction5 sampledFunction(RyPlane5* plane)
{
    RyFunction5 f(plane);
    f.options.Entered = QStringLiteral("y=x^2-4; [-3, 3]");
    for (int i = 0; i < 4; ++i) {
        RyExecArray exec;
        (void)String2RawExec(RyExecuteText::written(QStringLiteral("X^2-4")), exec);
        RawExec2FunctionExec(exec, false);
        exec.pointListIndex = i;
        f.execArrays.append(exec);
        RyDisplayList list;
        list.entries.resize(500);
        f.pointLists.append(list);
    }
    f.pointsOfInterest.resize(6);
    f.SetActiveExec(0, true);
    return f;
}

void BM_CopyFunction(benchmark::State& state)
{
    RyPlane5 plane;
    const RyFunction5 source = sampledFunction(&plane);
    for (auto _ : state) {
        RyFunction5 copy(source);
        benchmark::DoNotOptimize(copy.activeExec);
    }
}
BENCHMARK(BM_CopyFunction);

void BM_AssignFunction(benchmark::State& state)
{
    RyPlane5 plane;
    const RyFunction5 source = sampledFunction(&plane);
    RyFunction5 target(&plane);
    for (auto _ : state) {
        target = source;
        benchmark::DoNotOptimize(target.activeExec);
    }
}
BENCHMARK(BM_AssignFunction);

// A new function builds the factory style of its options record.
void BM_NewFunction(benchmark::State& state)
{
    for (auto _ : state) {
        RyFunction5 f;
        benchmark::DoNotOptimize(f.activeExec);
    }
}
BENCHMARK(BM_NewFunction);

void BM_DissectEntered(benchmark::State& state)
{
    static const char* const entries[] = { "y=x^2-4; [-3, 3]", "x=cos t; y=sin t; t<=5", "(1,2); <3,4>",
        "r(t) = <cos t, sin t>", "P(1, 2)" };
    RyPlane5 plane;
    RyFunction5 f(&plane);
    f.options.Entered = QString::fromLatin1(entries[state.range(0)]);
    for (auto _ : state) {
        f.priv_ClearRegenExecFlags();
        f.DissectEntered();
        benchmark::DoNotOptimize(f.components.items.size());
    }
    state.SetLabel(entries[state.range(0)]);
}
BENCHMARK(BM_DissectEntered)->DenseRange(0, 4);

} // namespace

BENCHMARK_MAIN();
