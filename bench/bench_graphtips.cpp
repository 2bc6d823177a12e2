// The hover tip of a 2D page, which runs at every pointer move with all
// seven hit tests: a page of 10 curves (lines, parabolas and cubics) with
// their points of interest and crossings, painted once into 1000 x 800; the
// pointer walks a fixed path of 64 pixels across the plot, over curves,
// crossings and empty plane alike. Time per call.

#include "QtBenchmarkMain.h"

#include "canvas/RyGraphWidget.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

void BM_CheckGraphTipRyD(benchmark::State& state)
{
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    RyGraphWidget page(nullptr, true, true, 1.0);
    for (int i = 0; i < 10; ++i) {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[i];
        function.options.Entered = i % 3 == 0 ? QStringLiteral("y=%1x+%2").arg(i / 4.0 - 1.2).arg(i % 3)
            : i % 3 == 1                      ? QStringLiteral("y=%1x^2-%2").arg(0.1 + i / 20.0).arg(i)
                                              : QStringLiteral("y=x^3/%1-x").arg(i + 2);
        page.functions().append(function);
    }
    page.SetAllChange();
    picture.fill(Qt::white);
    QPainter painter(&picture);
    page.paint(&painter, picture.rect());

    QVector<RyAllFormatPoint> path;
    for (int k = 0; k < 64; ++k) {
        const QPoint pixel(100 + k * 12, 80 + (k * 37) % 640);
        path.append(RyAllFormatPoint(pixel, pixel, page.plane().L(QPointF(pixel))));
    }
    int step = 0;
    int shown = 0;
    for (auto _ : state) {
        RyAnnotation tip(&page.annotationOptions());
        shown += page.CheckGraphTipRyD(tip, path.at(step++ % path.size()));
        benchmark::DoNotOptimize(tip.Visible);
    }
    state.counters["crossings"] = double(page.intersections().size());
    state.counters["tips shown"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CheckGraphTipRyD)->Unit(benchmark::kMicrosecond);

} // namespace

RY_QT_WIDGET_BENCHMARK_MAIN()
