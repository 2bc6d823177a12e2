#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"

#include "tests/equation/TypesetTrees.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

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

} // namespace

// Measuring from scratch and painting, as after every parse: each equation
// is marked dirty, measured with GetExtent and drawn into an image.
static void measureAndDraw(benchmark::State& state)
{
    const RyEOptions options(EP_TEXT);
    Entries entries(options);
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (auto _ : state) {
        for (auto& equation : entries.equations) {
            equation->rootList.RecalcExtent();
            equation->measure = true;
            benchmark::DoNotOptimize(equation->GetExtent(&painter, options));
            equation->Draw(&painter, 10, 100, options);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(entries.equations.size()));
}
BENCHMARK(measureAndDraw);

// Repainting unchanged equations: sizes come from the caches.
static void repaint(benchmark::State& state)
{
    const RyEOptions options(EP_TEXT);
    Entries entries(options);
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (auto _ : state) {
        for (auto& equation : entries.equations) {
            benchmark::DoNotOptimize(equation->GetExtent(&painter, options));
            equation->Draw(&painter, 10, 100, options);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(entries.equations.size()));
}
BENCHMARK(repaint);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    RyFontSetup::install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
