// Marker painting and the smoothed line, the two drawing paths a curve with
// many points goes through on every paint.

#include "core/RyPointMark1.h"
#include "core/RySmoothedLine.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>

static void BM_PointMarkers(benchmark::State& state)
{
    const RyPointType type = RyPointType(state.range(0));
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RyPointMark1 mark;
    mark.brush = QBrush(Qt::red);
    QVector<RyPoint> points;
    points.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        points.append(RyPoint(1 + (i * 37) % 998, 1 + (i * 53) % 998));
    for (auto _ : state)
        mark.drawPoints(&painter, points, type, 10);
    state.SetItemsProcessed(state.iterations() * points.size());
}
BENCHMARK(BM_PointMarkers)
    ->Arg(PointDot)
    ->Arg(PointPlus)
    ->Arg(PointSquare)
    ->Arg(PointDiamond)
    ->Unit(benchmark::kMillisecond);

static QVector<RyPoint> _wave(int count)
{
    QVector<RyPoint> vertices;
    vertices.reserve(count);
    for (int i = 0; i < count; ++i)
        vertices.append(RyPoint(i * 0.5, 300 + 200 * std::sin(i * 0.01)));
    return vertices;
}

static void BM_SmoothedLineFlatten(benchmark::State& state)
{
    const QVector<RyPoint> vertices = _wave(2000);
    for (auto _ : state) {
        RySmoothedLine line;
        line.addPoints(vertices);
        line.finalize();
        line.Polygon(1);
        benchmark::DoNotOptimize(line.polyline().constData());
    }
    state.SetItemsProcessed(state.iterations() * vertices.size());
}
BENCHMARK(BM_SmoothedLineFlatten)->Unit(benchmark::kMillisecond);

static void BM_SmoothedLineDraw(benchmark::State& state)
{
    const QVector<RyPoint> vertices = _wave(2000);
    QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RyPen pen;
    RySmoothedLine line;
    line.addPoints(vertices);
    line.finalize();
    for (auto _ : state)
        line.draw(&painter, &pen, 1);
    state.SetItemsProcessed(state.iterations() * vertices.size());
}
BENCHMARK(BM_SmoothedLineDraw)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
