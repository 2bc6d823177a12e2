// Writing a long curve to an SVG file through the clip-cutting device, as the
// SVG export of a page does: the curve whole inside the plot, and the same
// curve leaving and re-entering the plot many times, so that the plot's clip
// cuts it. The counter "bytes" is the size of the file written.

#include "QtBenchmarkMain.h"

#include "core/RyClipCuttingDevice.h"

#include <QBuffer>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>

#include <cmath>

namespace
{

constexpr int Side = 1000;

// `count` points of a wave across the picture, its peaks at 50 and 950.
QPolygonF wave(int count)
{
    QPolygonF points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double x = 50 + 900.0 * i / (count - 1);
        points.append(QPointF(x, 500 + 450 * std::sin(x / 15)));
    }
    return points;
}

void BM_SvgLongCurve(benchmark::State& state)
{
    const bool cut = state.range(0) != 0;
    const QPolygonF curve = wave(int(state.range(1)));
    // The plot: the whole picture, or a band the wave leaves at each peak.
    const QRectF plot = cut ? QRectF(0, 200, Side, 600) : QRectF(0, 0, Side, Side);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(QSize(Side, Side));
        generator.setViewBox(QRect(0, 0, Side, Side));
        RyClipCuttingDevice device(&generator);
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(plot);
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawPolyline(curve);
        painter.end();
        bytes = file.size();
    }
    state.counters["bytes"] = double(bytes);
    state.SetItemsProcessed(state.iterations() * curve.size());
}
BENCHMARK(BM_SvgLongCurve)
    ->ArgNames({ "cut", "points" })
    ->Args({ 0, 8000 })
    ->Args({ 1, 8000 })
    ->Unit(benchmark::kMillisecond);

} // namespace

RY_QT_GUI_BENCHMARK_MAIN()
