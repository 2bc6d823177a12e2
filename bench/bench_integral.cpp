// The integral overlay, which a page regenerates at every paint: a full
// regeneration (the inputs are changed before each one, so nothing is
// kept) of the exact integral of y = x^2 - 4 across plots 300, 1000 and 2000
// pixels wide; the left sum, Simpson's rule and the upper sum at 10, 1000
// and 100000 strips on a plot of 1000 pixels; the lower sum of
// y = sin(3x) + x/4, with a valley inside strips, at 10 and 1000 strips
// and across a pole, of y = 1/x + sin(3x), at 10; the exact integral across
// the pole of ln|x|, 1/sqrt|x| and 1/x; the regeneration of an
// unchanged integral, which keeps its results; and the hit test over a sum
// of 1000 strips.
//
// Solids of revolution: the regeneration of a full solid about the x axis
// over 600 pixels (v = 36, about 7,200 elements), sampled anew or from the
// kept outline, with and without the union of the elements' screen
// polygons (the hit region the 3D hit test does without); the 3D hit test
// over that solid; and a 1920 x 1080 paint of a page with three integrals,
// one of them a solid, regenerated in full as while dragging (budget 16 ms).
//
// Counters: evaluations of the function per regeneration, polygons made.

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/RyFunction5.h"
#include "overlays/RyIntegralFunction.h"
#include "plot/Ry3DPolygon.h"
#include "plot/Ry3DSurfacePolygon.h"
#include "plot/RySpace3D.h"

#include <QRegion>

#include <QImage>
#include <QPainter>

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace
{

// A page of y = x^2 - 4 (or `entry`, angles in radians) on x from -10 to
// 10, painted once into a picture whose plot is about `plotWidth` pixels
// wide, with one integral over the whole axis.
struct Page {
    Page(
        int plotWidth, int method, const QString& divisions, const QString& entry = QStringLiteral("y=x^2-4"))
        : picture(plotWidth + 60, 600, QImage::Format_ARGB32_Premultiplied)
        , page(nullptr, true, true, 1.0)
    {
        page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[0];
        function.options.Entered = entry;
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

void regenerate(benchmark::State& state, int plotWidth, int method, const QString& divisions, bool changed,
    const QString& entry = QStringLiteral("y=x^2-4"))
{
    Page page(plotWidth, method, divisions, entry);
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

void BM_IntegralMinimumWave(benchmark::State& state)
{
    regenerate(state, 1000, RyIntegralFunction::Minimum, QString::number(state.range(0)), true,
        QStringLiteral("y=sin(3x)+x/4"));
}
BENCHMARK(BM_IntegralMinimumWave)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_IntegralMinimumAcrossPole(benchmark::State& state)
{
    regenerate(state, 1000, RyIntegralFunction::Minimum, QStringLiteral("10"), true,
        QStringLiteral("y=1/x+sin(3x)"));
}
BENCHMARK(BM_IntegralMinimumAcrossPole)->Unit(benchmark::kMicrosecond);

// The exact integral across a pole at 0, improper on both sides of it:
// ln|x| and 1/sqrt|x| converge there, 1/x does not.
void BM_IntegralExactAcrossPole(benchmark::State& state)
{
    static const QString entries[]
        = { QStringLiteral("y=ln(abs(x))"), QStringLiteral("y=1/sqrt(abs(x))"), QStringLiteral("y=1/x") };
    regenerate(state, 1000, RyIntegralFunction::Exact, QStringLiteral("10"), true, entries[state.range(0)]);
}
BENCHMARK(BM_IntegralExactAcrossPole)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The exact integral across a pole at 0 toward which the curve oscillates
// ever faster: sin(1/x)/sqrt|x| (whose area is the integral of its size
// there), (2 + sin(1/x))/sqrt|x|, and sin(1/x)/x, whose area diverges.
void BM_IntegralExactOscillatingPole(benchmark::State& state)
{
    static const QString entries[] = { QStringLiteral("y=sin(1/x)/sqrt(abs(x))"),
        QStringLiteral("y=(2+sin(1/x))/sqrt(abs(x))"), QStringLiteral("y=sin(1/x)/x") };
    regenerate(state, 1000, RyIntegralFunction::Exact, QStringLiteral("10"), true, entries[state.range(0)]);
}
BENCHMARK(BM_IntegralExactOscillatingPole)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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

// A page of y = x/4 + 3 with one integral from -10 to 10 turned about the
// x axis, painted once into a picture whose plot is about 600 pixels wide.
struct SolidPage {
    SolidPage()
        : picture(660, 600, QImage::Format_ARGB32_Premultiplied)
        , page(nullptr, true, true, 1.0)
    {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[0];
        function.options.Entered = QStringLiteral("y=x/4+3");
        page.functions().append(function);
        page.constants()->constant(QStringLiteral("v"))->setValue(36);
        integral = new RyIntegralFunction;
        integral->functionIndex = 0;
        integral->fromText = QStringLiteral("-10");
        integral->toText = QStringLiteral("10");
        integral->rotation = 1;
        page.AddIntegral(integral);
        page.SetAllChange();
        picture.fill(Qt::white);
        painter.begin(&picture);
        page.paint(&painter, picture.rect());
    }

    // A new picture of the space, and the solid built for it; sampled anew
    // when `changed` (a bound text of the same number).
    void regenerate(bool changed)
    {
        page.space().startDrawing();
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

// The union of the screen polygons of the solid's elements.
QRegion hitRegion(const RyIntegralFunction& integral)
{
    QRegion region;
    for (const Ry3DElement* element : integral.elements3D) {
        QPolygon corners;
        if (element->type == E3D_SURFACEPOLYGON)
            corners = static_cast<const Ry3DSurfacePolygon*>(element)->polygon();
        else
            corners = static_cast<const Ry3DPolygon*>(element)->polygon();
        region += QRegion(corners, Qt::OddEvenFill);
    }
    return region;
}

// range(0): 1 samples anew, 0 builds from the kept outline; range(1): 1
// also builds the hit region.
void BM_SolidRegenerate(benchmark::State& state)
{
    SolidPage page;
    const bool changed = state.range(0) != 0;
    const bool region = state.range(1) != 0;
    const qint64 before = page.page.functions()[0].evaluationCount;
    int rects = 0;
    for (auto _ : state) {
        page.regenerate(changed);
        if (region)
            rects = hitRegion(*page.integral).rectCount();
    }
    state.counters["evaluations"] = benchmark::Counter(
        double(page.page.functions()[0].evaluationCount - before), benchmark::Counter::kAvgIterations);
    state.counters["elements"] = double(page.integral->elements3D.size());
    state.counters["region_rects"] = rects;
    state.counters["plot_pixels"] = double(page.page.plane().rect.width());
}
BENCHMARK(BM_SolidRegenerate)
    ->Args({ 1, 0 })
    ->Args({ 0, 0 })
    ->Args({ 1, 1 })
    ->ArgNames({ "sampled", "region" })
    ->Unit(benchmark::kMillisecond);

// The 3D hit test over every element of the solid, a miss (the worst case).
void BM_SolidHitTest(benchmark::State& state)
{
    SolidPage page;
    RyAllFormatPoint pointer(QPoint(2, 2), QPoint(2, 2), RyPoint());
    bool hit = true;
    for (auto _ : state) {
        hit = page.integral->AmIClose3D(pointer, &page.page.space());
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hit;
    state.counters["elements"] = double(page.integral->elements3D.size());
}
BENCHMARK(BM_SolidHitTest)->Unit(benchmark::kMicrosecond);

// A full-HD paint of y = x^2/4, y = sin(x) + 2 and y = x/4 + 3 with an
// integral under each, the last turned into a solid (so the page is in 3D and
// the other two are flat regions), every paint regenerating the page.
void BM_PagePaintWithSolid(benchmark::State& state)
{
    QImage picture(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    RyGraphWidget page(nullptr, true, true, 1.0);
    const char* entries[] = { "y=x^2/4", "y=sin(x)+2", "y=x/4+3" };
    for (int i = 0; i < 3; ++i) {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[i];
        function.options.Entered = QString::fromLatin1(entries[i]);
        page.functions().append(function);
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = i;
        integral->fromText = QStringLiteral("-4");
        integral->toText = QStringLiteral("4");
        integral->rotation = i == 2 ? 1 : 0;
        page.AddIntegral(integral);
    }
    int elements = 0;
    for (auto _ : state) {
        page.SetAllChange();
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        page.paint(&painter, picture.rect());
        elements = page.space().drawElements.size();
    }
    state.counters["elements"] = elements;
    state.counters["in_3d"] = page.in3DMode();
}
BENCHMARK(BM_PagePaintWithSolid)->Unit(benchmark::kMillisecond);

} // namespace

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
