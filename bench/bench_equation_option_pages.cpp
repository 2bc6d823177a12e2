#include "equation/RyEOptions.h"
#include "equation/RyFontSetup.h"
#include "equation/options/RyEOptionsFontPage.h"

#include <QApplication>
#include <QFontDatabase>

#include <benchmark/benchmark.h>

// A click on either font choice or on "Use Standard Font Size" writes the
// Fonts page into its record and loads it again, which rebuilds the family
// list from the installed fonts.
static void fontPageUpdate(benchmark::State& state)
{
    RyEOptions record(EP_TEXT);
    RyEOptionsFontPage page(&record);
    page.updateWidgets();
    for (auto _ : state) {
        page.update();
        benchmark::DoNotOptimize(record.Font.pointSizeF());
    }
    state.counters["families"] = QFontDatabase().families().size();
}
BENCHMARK(fontPageUpdate)->Unit(benchmark::kMicrosecond);

// The two halves of it.
static void fontPageUpdateWidgets(benchmark::State& state)
{
    RyEOptions record(EP_TEXT);
    RyEOptionsFontPage page(&record);
    for (auto _ : state)
        page.updateWidgets();
}
BENCHMARK(fontPageUpdateWidgets)->Unit(benchmark::kMicrosecond);

static void fontPageUpdateOptions(benchmark::State& state)
{
    RyEOptions record(EP_TEXT);
    RyEOptionsFontPage page(&record);
    page.updateWidgets();
    for (auto _ : state) {
        page.updateOptions();
        benchmark::DoNotOptimize(record.Font.pointSizeF());
    }
}
BENCHMARK(fontPageUpdateOptions)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RyFontSetup::install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
