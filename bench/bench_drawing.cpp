// Marker painting, the smoothed line that joins typed point lists, and the
// plain polylines of function curves: the drawing paths a page with many
// points goes through on every paint. Pens are in points (the toolkit width
// of a pen at its default resolution); rows run at 1, 2 (the default pen of
// a function) and 4 pt.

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

static QVector<RyPoint> wavePoints(int count)
{
    QVector<RyPoint> vertices;
    vertices.reserve(count);
    for (int i = 0; i < count; ++i)
        vertices.append(RyPoint(i * 0.5, 300 + 200 * std::sin(i * 0.01)));
    return vertices;
}

static void BM_SmoothedLineFlatten(benchmark::State& state)
{
    const QVector<RyPoint> vertices = wavePoints(2000);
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
    const QVector<RyPoint> vertices = wavePoints(2000);
    QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RyPen pen;
    pen.setWidthF(double(state.range(0)));
    RySmoothedLine line;
    line.addPoints(vertices);
    line.finalize();
    for (auto _ : state)
        line.draw(&painter, &pen, 1);
    state.SetItemsProcessed(state.iterations() * vertices.size());
    state.SetLabel(std::to_string(state.range(0)) + " pt");
}
BENCHMARK(BM_SmoothedLineDraw)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// A page of three function curves of 1000 samples each, drawn as plain
// antialiased polylines into a 1000 x 800 picture: a parabola, a wave and a
// steep cubic that leaves the picture.
static void BM_CurvePage(benchmark::State& state)
{
    constexpr int Samples = 1000;
    QVector<QPointF> curves[3];
    for (int i = 0; i < Samples; ++i) {
        const double x = i * 999.0 / (Samples - 1);
        const double u = (x - 500) / 100; // -5 .. 5
        curves[0].append(QPointF(x, 700 - 25 * u * u));
        curves[1].append(QPointF(x, 400 - 150 * std::sin(2 * u)));
        curves[2].append(QPointF(x, 400 - 4 * (u * u * u - 6 * u)));
    }
    QImage image(1000, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    RyPen pens[3] = { RyPen(Qt::red), RyPen(Qt::blue), RyPen(Qt::darkGreen) };
    for (RyPen& pen : pens)
        pen.setWidthF(double(state.range(0)));
    for (auto _ : state) {
        image.fill(Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int c = 0; c < 3; ++c) {
            painter.setPen(pens[c].qPen());
            painter.drawPolyline(curves[c].constData(), curves[c].size());
        }
    }
    state.SetItemsProcessed(state.iterations() * 3 * Samples);
    state.SetLabel(std::to_string(state.range(0)) + " pt");
}
BENCHMARK(BM_CurvePage)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
