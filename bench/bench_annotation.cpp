#include "annotation/RyAnnotation.h"
#include "annotation/RyOptionsAnnotation.h"

#include "QtBenchmarkMain.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace
{

// A page's annotation options (as read from its settings group), its hover
// tip and the picture it paints on.
struct TipPage {
    TipPage() { options.readSettings(QStringLiteral("Annotation")); }

    // What the page does for the hover tip at one pointer move over a
    // curve: a note made from the page's options and plain text with two
    // live values, copied into the tip, and the tip drawn.
    void hoverTipCycle(const QString& point)
    {
        RyAnnotation built(&options);
        built.setFromPlainText(QStringLiteral("Point on $f\n$point"));
        built.AddReplacement(QStringLiteral("$f"), QStringLiteral("y = x^2"));
        built.AddReplacement(QStringLiteral("$point"), point);
        built.Options.AnchorType = 3;
        built.Anchor = QPointF(200, 150);
        built.ShowAnchorMarker = true;
        built.Show(true);
        tip = built;
        tip.Draw(&painter, 1.0);
    }

    RyOptionsAnnotation options;
    RyAnnotation tip;
    QImage image { 800, 400, QImage::Format_ARGB32_Premultiplied };
    QPainter painter { &image };
};

} // namespace

// The pointer moves along the curve: a new point at every move.
static void hoverTipMoving(benchmark::State& state)
{
    QStringList points;
    for (int i = 0; i < 64; ++i)
        points << QStringLiteral("(%1, %2)").arg(2 + i / 100.0).arg((2 + i / 100.0) * (2 + i / 100.0));
    TipPage page;
    int i = 0;
    for (auto _ : state)
        page.hoverTipCycle(points.at(i++ % points.size()));
}
BENCHMARK(hoverTipMoving)->Unit(benchmark::kMicrosecond);

// The pointer rests: the same point again.
static void hoverTipResting(benchmark::State& state)
{
    TipPage page;
    for (auto _ : state)
        page.hoverTipCycle(QStringLiteral("(2, 4)"));
}
BENCHMARK(hoverTipResting)->Unit(benchmark::kMicrosecond);

// A paint of the page without a pointer move: the tip drawn again as it is.
static void tipRepaint(benchmark::State& state)
{
    TipPage page;
    page.hoverTipCycle(QStringLiteral("(2, 4)"));
    for (auto _ : state)
        page.tip.Draw(&page.painter, 1.0);
}
BENCHMARK(tipRepaint)->Unit(benchmark::kMicrosecond);

RY_QT_GUI_BENCHMARK_MAIN()
