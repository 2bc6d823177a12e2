// Arc lengths on a 2D page: a whole paint of a 1000 x 800 page of
// y = sin(x) + x/4 carrying 5 arc lengths (about 101 evaluations each),
// with the arc lengths unchanged between paints and with one stop text
// changed before every paint, against the same page without arc lengths;
// and the measuring of the 5 arc lengths alone. The debug categories are
// off. Counter: evaluations of the function per iteration.

#include "canvas/RyGraphWidget.h"
#include "overlays/RyArcLength.h"

#include <QImage>
#include <QPainter>

#include "BenchPage.h"
#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int PageWidth = 1000;
constexpr int PageHeight = 800;

struct Page : BenchPage {
    explicit Page(int arcs)
        : BenchPage(PageWidth, PageHeight)
    {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[0];
        function.options.Entered = QStringLiteral("y=sin(x)+x/4");
        page.functions().append(function);
        for (int i = 0; i < arcs; ++i) {
            auto* arc = new RyArcLength;
            arc->functionIndex = 0;
            arc->startText = QString::number(-9 + 3 * i);
            arc->stopText = QString::number(-7 + 3 * i);
            page.AddArcLength(arc);
        }
        start();
    }

    qint64 evaluations() const { return page.functions().at(0).evaluationCount; }
};

void countEvaluations(benchmark::State& state, const Page& page, qint64 before)
{
    state.counters["evaluations"]
        = benchmark::Counter(double(page.evaluations() - before), benchmark::Counter::kAvgIterations);
}

void paintPage(benchmark::State& state, int arcs, bool changeEveryPaint)
{
    Page page(arcs);
    auto* last = arcs > 0 ? static_cast<RyArcLength*>(page.page.arcLengths().at(arcs - 1)) : nullptr;
    const qint64 before = page.evaluations();
    bool odd = false;
    for (auto _ : state) {
        if (changeEveryPaint && last) {
            odd = !odd;
            last->stopText = odd ? QStringLiteral("5.5") : QStringLiteral("5");
            page.page.SetAllChange();
        }
        page.paint();
    }
    countEvaluations(state, page, before);
}

void BM_PageWithoutArcLengths(benchmark::State& state)
{
    paintPage(state, 0, false);
}
BENCHMARK(BM_PageWithoutArcLengths)->Unit(benchmark::kMillisecond);

void BM_PageWith5ArcLengths(benchmark::State& state)
{
    paintPage(state, 5, false);
}
BENCHMARK(BM_PageWith5ArcLengths)->Unit(benchmark::kMillisecond);

void BM_PageWith5ArcLengthsOneChanged(benchmark::State& state)
{
    paintPage(state, 5, true);
}
BENCHMARK(BM_PageWith5ArcLengthsOneChanged)->Unit(benchmark::kMillisecond);

// Measuring alone: the list regenerates on the regenerated page.
void BM_Measure5ArcLengths(benchmark::State& state)
{
    Page page(5);
    const qint64 before = page.evaluations();
    for (auto _ : state)
        page.page.arcLengths().RegeneratePoints(&page.page, page.page.constants());
    countEvaluations(state, page, before);
}
BENCHMARK(BM_Measure5ArcLengths)->Unit(benchmark::kMicrosecond);

} // namespace

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
