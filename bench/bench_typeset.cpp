#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include "QtBenchmarkMain.h"
#include "tests/equation/TypesetTrees.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

// One equation per typical entry, built once.
struct Entries {
    explicit Entries(const RyEOptions& options)
    {
        for (const QString& entry : typicalEntries()) {
            equations.emplace_back(new RyEquation6);
            buildTypicalEntry(*equations.back(), entry, options);
        }
    }
    std::vector<std::unique_ptr<RyEquation6>> equations;
};

// Measures (from scratch when `remeasure`) and paints every equation once.
void paintAll(Entries& entries, QPainter& painter, const RyEOptions& options, bool remeasure)
{
    for (auto& equation : entries.equations) {
        if (remeasure) {
            equation->rootList.RecalcExtent();
            equation->measure = true;
        }
        benchmark::DoNotOptimize(equation->GetExtent(&painter, options));
        equation->Draw(&painter, 10, 100, options);
    }
}

void run(benchmark::State& state, bool remeasure)
{
    const RyEOptions options(EP_TEXT);
    Entries entries(options);
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (auto _ : state)
        paintAll(entries, painter, options, remeasure);
    state.SetItemsProcessed(state.iterations() * int64_t(entries.equations.size()));
}

} // namespace

// Measuring from scratch and painting, as after every parse: each equation
// is marked dirty, measured with GetExtent and drawn into an image.
static void measureAndDraw(benchmark::State& state)
{
    run(state, true);
}
BENCHMARK(measureAndDraw);

// Repainting unchanged equations: sizes come from the caches.
static void repaint(benchmark::State& state)
{
    run(state, false);
}
BENCHMARK(repaint);

RY_QT_GUI_BENCHMARK_MAIN()
