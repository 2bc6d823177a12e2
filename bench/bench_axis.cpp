#include "plot/RyAxis5.h"
#include "plot/RyOptionAxis5.h"
#include "plot/RyPlaneMouseRects.h"

#include "QtBenchmarkMain.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// A painter on an image of a page's size; axes are laid out with it.
struct Page {
    Page()
        : image(800, 600, QImage::Format_ARGB32_Premultiplied)
        , painter(&image)
    {
    }
    QImage image;
    QPainter painter;
    RyPlaneMouseRects rects;
};

RyOptionAxis5 axisOptions(const char* min, const char* max, bool log)
{
    RyOptionAxis5 o;
    o.Initialise(QStringLiteral("Plane-x"), false);
    o.Min = QString::fromLatin1(min);
    o.Max = QString::fromLatin1(max);
    o.LogScale = log;
    return o;
}

// The kinds of scale every sample maps through.
enum Scale { Linear, TwoSidedLog, Broken };

void layOut(RyAxis5& axis, Page& page, Scale scale)
{
    const RyOptionAxis5 o = scale == Linear ? axisOptions("-10", "10", false)
        : scale == TwoSidedLog              ? axisOptions("-100", "1000", true)
                                            : axisOptions("50", "60", false);
    axis.Initialise(RyPoint(40, 300), RyPoint(760, 300), &page.painter, o, page.rects);
}

// 1024 values spread over the range and a little beyond, as a curve's samples are.
std::vector<double> samples(const RyAxis5& axis)
{
    std::vector<double> values;
    const double span = axis.max - axis.min;
    for (int i = 0; i < 1024; ++i)
        values.push_back(axis.min - 0.05 * span + 1.1 * span * i / 1023);
    return values;
}

void mapToScreen(benchmark::State& state, Scale scale)
{
    Page page;
    RyAxis5 axis;
    layOut(axis, page, scale);
    const std::vector<double> values = samples(axis);
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(axis.S(v));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(values.size()));
}

void mapToValue(benchmark::State& state, Scale scale)
{
    Page page;
    RyAxis5 axis;
    layOut(axis, page, scale);
    std::vector<QPointF> points;
    for (double v : samples(axis)) {
        const RyPoint p = axis.S(v);
        points.emplace_back(p.x, p.y);
    }
    for (auto _ : state) {
        for (const QPointF& p : points)
            benchmark::DoNotOptimize(axis.L(p));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(points.size()));
}

} // namespace

// S per call (items per second), on each kind of scale.
static void S_linear(benchmark::State& state)
{
    mapToScreen(state, Linear);
}
BENCHMARK(S_linear);

static void S_twoSidedLog(benchmark::State& state)
{
    mapToScreen(state, TwoSidedLog);
}
BENCHMARK(S_twoSidedLog);

static void S_broken(benchmark::State& state)
{
    mapToScreen(state, Broken);
}
BENCHMARK(S_broken);

// L per call.
static void L_linear(benchmark::State& state)
{
    mapToValue(state, Linear);
}
BENCHMARK(L_linear);

static void L_twoSidedLog(benchmark::State& state)
{
    mapToValue(state, TwoSidedLog);
}
BENCHMARK(L_twoSidedLog);

static void L_broken(benchmark::State& state)
{
    mapToValue(state, Broken);
}
BENCHMARK(L_broken);

// One layout of an x axis with typeset numbers and titles, as a page does
// five to seven times per paint. The equations keep their parse between
// layouts of the same texts, as they do between paints.
static void layoutWithTypesetNumbers(benchmark::State& state)
{
    Page page;
    RyAxis5 axis;
    RyOptionAxis5 o = axisOptions("-3", "8", false);
    o.NotateMid = QStringLiteral("time in s");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            axis.Initialise(RyPoint(40, 300), RyPoint(760, 300), &page.painter, o, page.rects));
}
BENCHMARK(layoutWithTypesetNumbers);

// The same with a new range each time, so every number is parsed and
// measured afresh (a zoom or a drag of the range).
static void layoutOfChangingRange(benchmark::State& state)
{
    Page page;
    RyAxis5 axis;
    RyOptionAxis5 o = axisOptions("-3", "8", false);
    int i = 0;
    for (auto _ : state) {
        o.Max = QString::number(8 + (i++ % 50));
        benchmark::DoNotOptimize(
            axis.Initialise(RyPoint(40, 300), RyPoint(760, 300), &page.painter, o, page.rects));
    }
}
BENCHMARK(layoutOfChangingRange);

// The thickness a plane asks for before it lays its axes out.
static void heightMeasurement(benchmark::State& state)
{
    Page page;
    RyAxis5 axis;
    const RyOptionAxis5 o = axisOptions("-10", "10", false);
    for (auto _ : state)
        benchmark::DoNotOptimize(axis.Height(&page.painter, o, 0));
}
BENCHMARK(heightMeasurement);

// The same with a new range each time, as a zoom or a drag of the range
// asks at every paint: nothing measured before is asked again.
static void heightOfChangingRange(benchmark::State& state)
{
    Page page;
    RyAxis5 axis;
    RyOptionAxis5 o = axisOptions("-10", "10", false);
    int i = 0;
    for (auto _ : state) {
        o.Max = QString::number(10 + (i++ % 50));
        benchmark::DoNotOptimize(axis.Height(&page.painter, o, 0));
    }
}
BENCHMARK(heightOfChangingRange);

RY_QT_GUI_BENCHMARK_MAIN()
