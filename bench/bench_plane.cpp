#include "plot/RyOptionPlane5.h"
#include "plot/RyPlane5.h"
#include "plot/RyPlaneMouseRects.h"

#include "QtBenchmarkMain.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

// A page of 1000 x 800 pixels with its painter, as a graph page paints.
struct Page {
    Page()
        : image(1000, 800, QImage::Format_ARGB32_Premultiplied)
        , painter(&image)
    {
        image.fill(Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        options.Initialise(PT_PLANE, QStringLiteral("Plane"));
        plane.Initialise(options);
    }
    QImage image;
    QPainter painter;
    RyPlaneMouseRects rects;
    RyOptionPlane5 options;
    RyPlane5 plane;
};

} // namespace

// What every paint of a 2D page pays before its curves: the layout, then
// background, grid and axes of the default plane (-10..10, grid, numbers,
// arrows, origin mark).
static void planeLayoutAndDrawing(benchmark::State& state)
{
    Page page;
    for (auto _ : state) {
        page.plane.SetRect(page.image.rect(), &page.painter, page.rects);
        page.plane.DrawBackgroundAndGrid(&page.painter);
        page.plane.DrawB(&page.painter, false, false);
    }
}
BENCHMARK(planeLayoutAndDrawing)->Unit(benchmark::kMicrosecond);

// The parts alone.
static void planeLayout(benchmark::State& state)
{
    Page page;
    for (auto _ : state)
        benchmark::DoNotOptimize(page.plane.SetRect(page.image.rect(), &page.painter, page.rects));
}
BENCHMARK(planeLayout)->Unit(benchmark::kMicrosecond);

static void planeGrid(benchmark::State& state)
{
    Page page;
    page.plane.SetRect(page.image.rect(), &page.painter, page.rects);
    for (auto _ : state)
        page.plane.DrawBackgroundAndGrid(&page.painter);
}
BENCHMARK(planeGrid)->Unit(benchmark::kMicrosecond);

static void planeAxes(benchmark::State& state)
{
    Page page;
    page.plane.SetRect(page.image.rect(), &page.painter, page.rects);
    for (auto _ : state)
        page.plane.DrawB(&page.painter, false, false);
}
BENCHMARK(planeAxes)->Unit(benchmark::kMicrosecond);

// The axes without scale numbers and titles: the rest of planeAxes is typesetting.
static void planeAxesNoText(benchmark::State& state)
{
    Page page;
    page.plane.SetRect(page.image.rect(), &page.painter, page.rects);
    for (auto _ : state)
        page.plane.DrawB(&page.painter, false, true);
}
BENCHMARK(planeAxesNoText)->Unit(benchmark::kMicrosecond);

RY_QT_GUI_BENCHMARK_MAIN()
