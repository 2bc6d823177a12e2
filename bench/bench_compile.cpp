// RegenerateExecs for typical entries. Every paint of a page recompiles every
// function, so the figure that matters is the warm one: the same function
// compiled again from the same inputs. The cold one forgets what the algebra
// front end remembered and sends every group to the running `mathomatic`
// program again; the full one compiles again with the front end warm.

#include "function/RyAlgebraSystem1.h"
#include "function/RyFunction5.h"
#include "function/RyMathomaticSession.h"
#include "plot/RyPlane5.h"

#include "QtBenchmarkMain.h"

namespace
{

const char* const Entries[] = {
    "y=x^2", // explicit: no library
    "x^2+y^2=1", // solved for y: two branches
    "(z-1)^3=8i", // complex: real and imaginary parts
    "x=cos(t); y=sin(t); z=t/10", // three parametric parts
};

void compileEntry(benchmark::State& state, bool warm)
{
    RyPlane5 plane;
    RyFunction5 function(&plane);
    function.options.Entered = QString::fromUtf8(Entries[state.range(0)]);
    state.SetLabel(Entries[state.range(0)]);
    CAS.clearCache();
    function.RegenerateExecs(false);
    if (!function.isValid) {
        state.SkipWithError("the entry did not compile (is mathomatic installed?)");
        return;
    }
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        if (!warm)
            CAS.clearCache();
        function.RegenerateExecs(false);
        benchmark::DoNotOptimize(function.execArrays.data());
    }
    state.counters["round_trips"] = benchmark::Counter(
        double(RyMathomaticSession::instance().exchanges() - before), benchmark::Counter::kAvgIterations);
}

// The whole compile with the algebra front end warm, as a function compiles
// after its entry changed or while a constant it uses changes: the entry
// alternates with itself followed by a blank, which compiles to the same.
void BM_CompileFull(benchmark::State& state)
{
    RyPlane5 plane;
    RyFunction5 function(&plane);
    const QString entered[2]
        = { QString::fromUtf8(Entries[state.range(0)]), QString::fromUtf8(Entries[state.range(0)]) + ' ' };
    state.SetLabel(Entries[state.range(0)]);
    CAS.clearCache();
    int turn = 0;
    for (auto _ : state) {
        function.options.Entered = entered[turn];
        turn = 1 - turn;
        function.RegenerateExecs(false);
        benchmark::DoNotOptimize(function.execArrays.data());
    }
}
BENCHMARK(BM_CompileFull)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_CompileCold(benchmark::State& state)
{
    compileEntry(state, false);
}
BENCHMARK(BM_CompileCold)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_CompileWarm(benchmark::State& state)
{
    compileEntry(state, true);
}
BENCHMARK(BM_CompileWarm)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace

// The program is driven through QProcess, which wants an application object.
RY_QT_BENCHMARK_MAIN()
