#include "dialogs/RyEOptionsFontPage.h"
#include "equation/RyEOptions.h"
#include "equation/RyFontSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>

#include <benchmark/benchmark.h>

#include <cmath>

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

// Storing the page reads the size typed into it, as every number field
// reads a length: "12.5" is points, "1cm" 28.35 points.
static void fontPageUpdateOptions(benchmark::State& state, const char* typed, double points)
{
    RyEOptions record(EP_TEXT);
    RyEOptionsFontPage page(&record);
    page.updateWidgets();
    auto* size = page.findChild<QComboBox*>(QStringLiteral("FontSize"));
    if (!size) {
        state.SkipWithError("no size field");
        return;
    }
    size->setEditText(QString::fromLatin1(typed));
    for (auto _ : state) {
        record.Font.setPointSizeF(10);
        page.updateOptions();
        benchmark::DoNotOptimize(record.Font.pointSizeF());
    }
    if (std::abs(record.Font.pointSizeF() - points) > 0.01)
        state.SkipWithError("the typed size was not read");
}
BENCHMARK_CAPTURE(fontPageUpdateOptions, points, "12.5", 12.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fontPageUpdateOptions, centimetres, "1cm", 28.346456693)->Unit(benchmark::kMicrosecond);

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
