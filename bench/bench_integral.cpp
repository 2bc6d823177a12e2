// The integral overlay, which a page regenerates at every paint: a full
// regeneration (the inputs are changed before each one, so nothing is
// kept) of the exact integral of y = x^2 - 4 across plots 300, 1000 and 2000
// pixels wide; the left sum, Simpson's rule and the upper sum at 10, 1000
// and 100000 strips on a plot of 1000 pixels; the regeneration of an
// unchanged integral, which keeps its results; and the hit test over a sum
// of 1000 strips.
//
// Counters: evaluations of the function per regeneration, polygons made.

#include "canvas/RyGraphWidget.h"
#include "function/RyFunction5.h"
#include "overlays/RyIntegralFunction.h"

#include <QImage>
#include <QPainter>

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace
{

// A page of y = x^2 - 4 on x from -10 to 10, painted once into a picture
// whose plot is about `plotWidth` pixels wide, with one integral over the
// whole axis.
struct Page {
    Page(int plotWidth, int method, const QString& divisions)
        : picture(plotWidth + 60, 600, QImage::Format_ARGB32_Premultiplied)
        , page(nullptr, true, true, 1.0)
    {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[0];
        function.options.Entered = QStringLiteral("y=x^2-4");
        page.functions().append(function);
        integral = new RyIntegralFunction;
        integral->functionIndex = 0;
        integral->fromText = QStringLiteral("-10");
        integral->toText = QStringLiteral("10");
        integral->renderType = method;
        integral->divisions = divisions;
        page.AddIntegral(integral);
        page.SetAllChange();
        picture.fill(Qt::white);
        painter.begin(&picture);
        page.paint(&painter, picture.rect());
    }

    // Regenerates the integral in full: a bound text that reads as the same
    // number, but is another text, so nothing is kept.
    void regenerate(bool changed)
    {
        if (changed) {
            flip = !flip;
            integral->fromText = flip ? QStringLiteral("-10.0") : QStringLiteral("-10");
        }
        integral->RegeneratePoints(&page, page.constants());
    }

    QImage picture;
    QPainter painter;
    RyGraphWidget page;
    RyIntegralFunction* integral = nullptr;
    bool flip = false;
};

void regenerate(benchmark::State& state, int plotWidth, int method, const QString& divisions, bool changed)
{
    Page page(plotWidth, method, divisions);
    const qint64 before = page.page.functions()[0].evaluationCount;
    for (auto _ : state)
        page.regenerate(changed);
    state.counters["evaluations"] = benchmark::Counter(
        double(page.page.functions()[0].evaluationCount - before), benchmark::Counter::kAvgIterations);
    state.counters["polygons"] = double(page.integral->shadePolygons.size());
    state.counters["plot_pixels"] = double(page.page.plane().rect.width());
}

void BM_IntegralExact(benchmark::State& state)
{
    regenerate(state, int(state.range(0)), RyIntegralFunction::Exact, QStringLiteral("10"), true);
}
BENCHMARK(BM_IntegralExact)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_IntegralLeft(benchmark::State& state)
{
    regenerate(state, 1000, RyIntegralFunction::Left, QString::number(state.range(0)), true);
}
BENCHMARK(BM_IntegralLeft)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_IntegralSimpsons(benchmark::State& state)
{
    regenerate(state, 1000, RyIntegralFunction::Simpsons, QString::number(state.range(0)), true);
}
BENCHMARK(BM_IntegralSimpsons)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_IntegralMaximum(benchmark::State& state)
{
    regenerate(state, 1000, RyIntegralFunction::Maximum, QString::number(state.range(0)), true);
}
BENCHMARK(BM_IntegralMaximum)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// What every repaint of a page whose integral did not change costs it.
void BM_IntegralUnchanged(benchmark::State& state)
{
    regenerate(state, 1000, RyIntegralFunction::Exact, QStringLiteral("10"), false);
}
BENCHMARK(BM_IntegralUnchanged)->Unit(benchmark::kMicrosecond);

void BM_IntegralHitTest(benchmark::State& state)
{
    Page page(1000, RyIntegralFunction::Left, QStringLiteral("1000"));
    const RyPoint inside = page.page.plane().S(RyPoint(3, 2));
    const QPoint pixel(int(inside.x), int(inside.y));
    RyAllFormatPoint pointer(pixel, pixel, RyPoint(3, 2));
    bool hit = false;
    for (auto _ : state) {
        hit = page.integral->AmIClose(pointer, &page.page.plane());
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hit;
    state.counters["polygons"] = double(page.integral->shadePolygons.size());
}
BENCHMARK(BM_IntegralHitTest)->Unit(benchmark::kMicrosecond);

} // namespace

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
