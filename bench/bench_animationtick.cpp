// One tick of a constant's animation on a graph page, as the page's paint
// handler sees it: the set steps the constant a (its change signal asks for
// a repaint) and the page is painted into a 640 x 480 picture. The page
// holds five functions, of which only the first uses a; the others read
// nothing the tick changes. Painted once before timing, and the animation
// runs through its range, so that every value of a comes back.
//
// Rows: the tick with its repaint (time per tick; counter evaluations, the
// function evaluations per tick), and the same repaint without a tick
// (nothing changed) for comparison.
//
// Debug categories are off.

#include "BenchPage.h"
#include "QtBenchmarkMain.h"

#include "canvas/RyGraphWidget.h"
#include "core/RyConstantSet.h"

#include <benchmark/benchmark.h>

namespace
{

struct Page : BenchPage {
    Page()
        : BenchPage(640, 480)
    {
        const QStringList entries
            = { "y=a sin(x)", "y=x^2-4", "y=1/(x-3)", "y=tan(x)", "x=3cos(t); y=2sin(t); [0,2pi]" };
        for (const QString& entry : entries) {
            RyFunction5 function;
            function.options = page.graphOptions().functionStyles[page.functions().size()];
            function.options.Entered = entry;
            page.functions().append(function);
        }
        start();
        page.constants()->startAnimation(QStringLiteral("a"));
    }

    qint64 evaluations() const
    {
        qint64 sum = 0;
        for (const RyFunction5& function : page.functions())
            sum += function.evaluationCount;
        return sum;
    }
};

void BM_AnimationTick(benchmark::State& state)
{
    Page page;
    const qint64 before = page.evaluations();
    for (auto _ : state) {
        page.page.constants()->animateTimer();
        page.paint();
    }
    state.counters["evaluations"]
        = benchmark::Counter(double(page.evaluations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMillisecond);

void BM_RepaintWithoutTick(benchmark::State& state)
{
    Page page;
    for (auto _ : state)
        page.paint();
}
BENCHMARK(BM_RepaintWithoutTick)->Unit(benchmark::kMillisecond);

} // namespace

RY_QT_WIDGET_BENCHMARK_MAIN()
