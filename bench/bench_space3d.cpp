#include "plot/RyOptionSpace3D.h"
#include "plot/RyPlaneMouseRects.h"
#include "plot/RySpace3D.h"

#include "QtBenchmarkMain.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

// An empty 3D box of the factory options (-10 to 10 on every axis, the xy
// grid) on a page of 1000 x 800, laid out once as a page does at its first
// paint.
struct EmptyBox {
    EmptyBox(double turn, bool numbered)
        : image(1000, 800, QImage::Format_ARGB32_Premultiplied)
        , painter(&image)
    {
        options.Initialise(PT_SPACE, QStringLiteral("Space"));
        for (RyOptionAxis5* axis : { &options.xAxisOptions, &options.yAxisOptions, &options.zAxisOptions }) {
            axis->ShowTicks = numbered;
            axis->ShowScale = numbered;
        }
        space.Initialise(image.rect(), options, &painter, rects);
        // The rotation timer turns the view in place after the first fit.
        options.rotateZ(turn);
        space.SetRect(image.rect(), &painter, rects);
    }

    QImage image;
    QPainter painter;
    RyPlaneMouseRects rects;
    RyOptionSpace3D options;
    RySpace3D space;
};

// One picture of the box as every paint of a 3D page makes it: the previous
// elements freed, the axis and grid elements made, sorted and painted.
void paintBox(benchmark::State& state, double turn, bool withLayout, bool numbered = false)
{
    EmptyBox box(turn, numbered);
    for (auto _ : state) {
        if (withLayout)
            box.space.SetRect(box.image.rect(), &box.painter, box.rects);
        box.space.startDrawing();
        box.space.addAxesElements();
        box.space.addGridElements();
        box.space.draw(&box.painter);
    }
    state.counters["elements"] = box.space.drawElements.size();
}

void BM_EmptyBox(benchmark::State& state)
{
    paintBox(state, 0, false);
}
BENCHMARK(BM_EmptyBox)->Unit(benchmark::kMillisecond);

void BM_EmptyBoxTurned(benchmark::State& state)
{
    paintBox(state, 0.1, false);
}
BENCHMARK(BM_EmptyBoxTurned)->Unit(benchmark::kMillisecond);

// The same with the space laid out again, as the page does before it paints.
void BM_EmptyBoxTurnedWithLayout(benchmark::State& state)
{
    paintBox(state, 0.1, true);
}
BENCHMARK(BM_EmptyBoxTurnedWithLayout)->Unit(benchmark::kMillisecond);

// With ticks and typeset scale numbers on the three axes, which the 3D
// factory options leave off.
void BM_NumberedBoxTurnedWithLayout(benchmark::State& state)
{
    paintBox(state, 0.1, true, true);
}
BENCHMARK(BM_NumberedBoxTurnedWithLayout)->Unit(benchmark::kMillisecond);

} // namespace

RY_QT_GUI_BENCHMARK_MAIN()
