// Tables of values on a graph page: every paint of a 2D page refills each
// table from its function and draws it, cell by typeset cell, which makes
// long tables the most expensive overlay to paint.
//
// Rows: a whole paint of the page of y = x^2 - 1/x on the factory plane in
// radians (1000 x 800 picture), holding one vertical grid table of 0, 10,
// 100 and 1000 rows counted from 0 in steps of 1/3 (exact fractions in the
// argument column), painted once before timing, so every paint reuses the
// typeset cells (arg 0 is the page alone); the drawing of the 100-row table
// alone with its cells kept (an unchanged repaint) and with none kept (a
// fresh copy per drawing, what every paint would cost without keeping
// them); the refill of the 100-row table alone.

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "overlays/RyTableOfValues.h"

#include <QImage>
#include <QPainter>

#include "BenchPage.h"
#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int PageWidth = 1000;
constexpr int PageHeight = 800;

// A page of one function and one table of `rows` entries, painted once.
struct TablePage : BenchPage {
    explicit TablePage(int rows)
        : BenchPage(PageWidth, PageHeight)
    {
        RyOptionGraph4& options = page.graphOptions();
        options.planeOptions.AngleSystem = AS_RADIANS;
        RyFunction5 function;
        function.options = options.functionStyles[0];
        function.options.Entered = QStringLiteral("y=x^2-1/x");
        page.functions().append(function);
        table = new RyTableOfValues;
        table->functionIndex = 0;
        table->automatic = false;
        table->start = QStringLiteral("0");
        table->increment = QStringLiteral("1/3");
        table->count = rows;
        table->options.style = 3;
        table->origin = QPoint(PageWidth / 2, 10);
        page.AddTableOfValues(table);
        start();
    }

    RyTableOfValues* table = nullptr; // owned by the page
};

void BM_PaintPageWithTable(benchmark::State& state)
{
    TablePage fixture(int(state.range(0)));
    for (auto _ : state)
        fixture.paint();
    state.counters["rows"] = double(fixture.table->firstValues.size());
}
BENCHMARK(BM_PaintPageWithTable)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrawTableCellsKept(benchmark::State& state)
{
    TablePage fixture(100);
    for (auto _ : state)
        fixture.table->Draw(&fixture.painter, nullptr, nullptr, 1.0, false, false);
}
BENCHMARK(BM_DrawTableCellsKept)->Unit(benchmark::kMillisecond);

void BM_DrawTableNothingKept(benchmark::State& state)
{
    TablePage fixture(100);
    for (auto _ : state) {
        RyTableOfValues fresh;
        fresh = *fixture.table;
        fresh.Draw(&fixture.painter, nullptr, nullptr, 1.0, false, false);
    }
}
BENCHMARK(BM_DrawTableNothingKept)->Unit(benchmark::kMillisecond);

void BM_RefillTable(benchmark::State& state)
{
    TablePage fixture(100);
    for (auto _ : state)
        fixture.table->RegeneratePoints(&fixture.page, nullptr);
}
BENCHMARK(BM_RefillTable)->Unit(benchmark::kMicrosecond);

} // namespace

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
