// The constant controller panel's re-layout right after a function edit:
// the page's change flags are up, and the layout asks the page eight times
// whether it contains a variable or a constant, each time with a first
// pass (compile) of every function. The compile cache of the functions
// should make all but the first of them cheap.
//
// Rows, on a page of five functions with constants a and b:
// - Layout: flags up, same entries (every first pass restores the last compile).
// - LayoutAfterEntryEdit: one entry really changes before each layout
//   (alternating between two texts), so one function compiles anew.
// - FirstPass: one first pass alone, for comparison.
// Counter: algebra round trips per layout (0 expected once warm).

#include "QtBenchmarkMain.h"

#include "app/RyConstantController.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstantSet.h"
#include "function/RyMathomaticSession.h"

#include <benchmark/benchmark.h>

namespace
{

struct Panel {
    Panel()
        : page(nullptr, true, true, 1.0)
    {
        const QStringList entries
            = { "y=a x^2+b", "y=sin(a x)", "y=1/(x-b)", "r=1+cos(th)", "x=cos(t); y=a sin(t)" };
        for (const QString& entry : entries) {
            RyFunction5 function;
            function.options = page.graphOptions().functionStyles[page.functions().size()];
            function.options.Entered = entry;
            page.functions().append(function);
        }
        page.SetAllChange();
        page.FindActiveConstants(*page.constants());
        panel.setConstants(page.constants());
        panel.setGraphWidget(&page);
        panel.updateLayout();
    }

    RyGraphWidget page;
    RyConstantController panel;
};

void countRoundTrips(benchmark::State& state, int before)
{
    state.counters["round_trips"] = benchmark::Counter(
        double(RyMathomaticSession::instance().exchanges() - before), benchmark::Counter::kAvgIterations);
}

void BM_ControllerLayout(benchmark::State& state)
{
    Panel panel;
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        panel.page.SetAllChange();
        panel.panel.updateLayout();
    }
    countRoundTrips(state, before);
}
BENCHMARK(BM_ControllerLayout)->Unit(benchmark::kMicrosecond);

void BM_ControllerLayoutAfterEntryEdit(benchmark::State& state)
{
    Panel panel;
    const QString texts[] = { QStringLiteral("y=a x^2+b"), QStringLiteral("y=a x^2+2b") };
    int edit = 0;
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        edit = 1 - edit;
        panel.page.functions()[0].options.Entered = texts[edit];
        panel.page.SetAllChange();
        panel.panel.updateLayout();
    }
    countRoundTrips(state, before);
}
BENCHMARK(BM_ControllerLayoutAfterEntryEdit)->Unit(benchmark::kMicrosecond);

void BM_ControllerFirstPass(benchmark::State& state)
{
    Panel panel;
    for (auto _ : state) {
        panel.page.SetAllChange();
        panel.page.RegenerateFunctionsPartA();
    }
}
BENCHMARK(BM_ControllerFirstPass)->Unit(benchmark::kMicrosecond);

} // namespace

// The panel is made of widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
