// The most expensive 2D paint: a page with inequalities, whose second pass
// appends the four boundary relations, compiles and samples everything
// twice, searches the crossings of every pair of curves and shades the
// feasible region. Painted into a 1000 x 800 picture with the algebra front
// end warm (each page is painted once before timing).
//
// Rows: the implicit relation sin(x) + x/5 = cos(y) + y/5 (which the algebra
// program leaves implicit) with the system y < x + 1, y > x^2 - 9 shaded as
// the feasible region, as a polygon and as dots; a page of 20 lines and
// parabolas, for the cost of the crossings (up to 200 of them); a system
// of five lines with corners on the axes; and the feasible region of two
// polar inequalities, one with a θ range, as dots.

#include "canvas/RyGraphWidget.h"

#include <QImage>
#include <QPainter>

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace
{

void paintEntries(benchmark::State& state, const QStringList& entries, bool solid)
{
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyOptionGraph4& options = page.graphOptions();
    options.FROnly = true;
    options.FRSolid = solid;
    for (const QString& entry : entries) {
        RyFunction5 function;
        function.options = options.functionStyles[page.functions().size() % 10];
        function.options.Entered = entry;
        page.functions().append(function);
    }
    page.SetAllChange();
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    page.paint(&painter, picture.rect());
    if (entries.first().startsWith(QLatin1String("sin"))
        && page.functions().first().components.GetType() != FT_RELATION) {
        state.SkipWithError("the implicit relation was made explicit");
        return;
    }
    for (auto _ : state)
        page.paint(&painter, picture.rect());
    state.counters["crossings"] = double(page.intersections().size());
    state.counters["regions"] = double(page.regions().size());
}

const QStringList& systemPage()
{
    static const QStringList entries = { "sin(x)+x/5=cos(y)+y/5", "y<x+1", "y>x^2-9" };
    return entries;
}

void BM_SystemPolygon(benchmark::State& state)
{
    paintEntries(state, systemPage(), true);
}
BENCHMARK(BM_SystemPolygon)->Unit(benchmark::kMillisecond);

void BM_SystemDots(benchmark::State& state)
{
    paintEntries(state, systemPage(), false);
}
BENCHMARK(BM_SystemDots)->Unit(benchmark::kMillisecond);

void BM_TwentyCurves(benchmark::State& state)
{
    QStringList entries;
    for (int i = 0; i < 10; ++i) {
        entries << QStringLiteral("y=%1x+%2").arg(i / 4.0 - 1.2).arg(i % 3);
        entries << QStringLiteral("y=%1x^2-%2").arg(0.1 + i / 20.0).arg(i);
    }
    paintEntries(state, entries, true);
}
BENCHMARK(BM_TwentyCurves)->Unit(benchmark::kMillisecond);

// A system of a linear programming lesson with corners on both axes, where
// the lines x = 0 and y = 0 cross the others, as a polygon.
void BM_SystemOnTheAxes(benchmark::State& state)
{
    paintEntries(state, { "x + y ≤ 7", "x + 2y ≤ 12", "2x + y ≤ 12", "x ≥ 0", "y ≥ 0" }, true);
}
BENCHMARK(BM_SystemOnTheAxes)->Unit(benchmark::kMillisecond);

void BM_PolarRegionDots(benchmark::State& state)
{
    paintEntries(state, { QStringLiteral("0 ≤ r ≤ 2 sin(2θ); 0 ≤ θ ≤ π/2"), QStringLiteral("r < 3") }, true);
}
BENCHMARK(BM_PolarRegionDots)->Unit(benchmark::kMillisecond);

} // namespace

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
