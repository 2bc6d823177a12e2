// A whole paint of a 2D page (1000 x 800) of the slope field y' = x - y with
// 10 marked points on slope-field samples, each seeding a solution curve (up
// to 2 x 1600 steps): unchanged between paints, with one point moved by a
// key step before each paint, and, for comparison, the field without points.
// Every paint regenerates the page, as its layout raises a change flag.

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "overlays/RyMarkedPoint.h"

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
    explicit Page(int points)
        : BenchPage(PageWidth, PageHeight)
    {
        RyFunction5 field;
        field.options = page.graphOptions().functionStyles[0];
        field.options.Entered = QStringLiteral("y'=x-y");
        page.functions().append(field);
        for (int i = 0; i < points; ++i) {
            auto* point = new RyMarkedPoint(page.graphOptions().markedPointOptions);
            point->xText = RyC(-9 + 2 * i, 0);
            point->yText = RyC(i % 2 ? 3 : -3, 0);
            point->functionIndex = 0;
            point->kind = 30;
            point->onSlopeField = true;
            page.AddMarkedPoint(point);
        }
        start();
    }
};

void BM_SlopeFieldWithoutPoints(benchmark::State& state)
{
    Page page(0);
    for (auto _ : state)
        page.paint();
}
BENCHMARK(BM_SlopeFieldWithoutPoints)->Unit(benchmark::kMillisecond);

void BM_TenSolutionPointsUnchanged(benchmark::State& state)
{
    Page page(10);
    for (auto _ : state)
        page.paint();
}
BENCHMARK(BM_TenSolutionPointsUnchanged)->Unit(benchmark::kMillisecond);

void BM_TenSolutionPointsOneMoved(benchmark::State& state)
{
    Page page(10);
    double step = 0.1;
    for (auto _ : state) {
        page.page.markedPoints().MoveBy(3, 0, step, 0);
        step = -step;
        page.paint();
    }
}
BENCHMARK(BM_TenSolutionPointsOneMoved)->Unit(benchmark::kMillisecond);

} // namespace

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
