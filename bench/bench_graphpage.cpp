// A whole paint of a graph page into a 1000 x 800 picture: layout,
// regeneration (compile, sampling, variable ranges, overlays) and drawing,
// as every hover tip, slider drag, animation tick, rotation tick and
// film-strip thumbnail makes it. The algebra front end is warm (each page is
// painted once before timing) and the debug categories are off.
//
// Rows: the 2D page of y = x^2 - 4, y = 1/(x - 3) and y = tan(x) on the
// factory plane in radians, whole and in its parts (layout, the compile of
// the first pass, the second pass with its sampling, the drawing alone); the
// 3D page of z = sin(x)cos(y) at resolution 50, shaded, turned by one
// rotation tick (5 degrees about z) before each paint, whole and in parts
// (its drawing is what the whole paint spends beyond them).
// Counter: algebra round trips per paint (0 expected).

#include "canvas/RyGraphWidget.h"
#include "core/AngleSystem.h"
#include "function/RyMathomaticSession.h"

#include <QImage>
#include <QPainter>

#include "BenchPage.h"
#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int PageWidth = 1000;
constexpr int PageHeight = 800;

// A page with the entries, painted once, and a picture to paint it into.
struct Page : BenchPage {
    Page(const QStringList& entries, bool threeD)
        : BenchPage(PageWidth, PageHeight)
    {
        RyOptionGraph4& options = page.graphOptions();
        options.planeOptions.AngleSystem = AS_RADIANS;
        options.spaceOptions.surfaceResolution = 50;
        options.spaceOptions.useShading = true;
        options.rotateZAuto = threeD;
        for (const QString& entry : entries) {
            RyFunction5 function;
            function.options = options.functionStyles[page.functions().size()];
            function.options.Entered = entry;
            page.functions().append(function);
        }
        start();
    }
};

const QStringList& page2D()
{
    static const QStringList entries = { "y=x^2-4", "y=1/(x-3)", "y=tan(x)" };
    return entries;
}

const QStringList& page3D()
{
    static const QStringList entries = { "z=sin(x)cos(y)" };
    return entries;
}

// Round trips to the algebra program per iteration since `before`.
void countRoundTrips(benchmark::State& state, int before)
{
    state.counters["round_trips"] = benchmark::Counter(
        double(RyMathomaticSession::instance().exchanges() - before), benchmark::Counter::kAvgIterations);
}

void paintPage(benchmark::State& state, const QStringList& entries, bool threeD)
{
    Page page(entries, threeD);
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        if (threeD)
            page.page.performAnimation();
        page.paint();
    }
    countRoundTrips(state, before);
    if (threeD) {
        qint64 elements = 0;
        for (const RyFunction5& function : page.page.functions())
            elements += function.elements3D.size();
        state.counters["elements"] = double(elements);
    }
}

// The layout alone (it always raises the layout flag).
void layOut(benchmark::State& state, const QStringList& entries, bool threeD)
{
    Page page(entries, threeD);
    for (auto _ : state)
        page.page.SetRect(&page.painter, 1, true, page.picture.rect());
}

// The first pass: every function compiled again from the same inputs.
void compile(benchmark::State& state, const QStringList& entries, bool threeD)
{
    Page page(entries, threeD);
    const int before = RyMathomaticSession::instance().exchanges();
    for (auto _ : state) {
        page.page.SetAllChange();
        page.page.RegenerateFunctionsPartA();
    }
    countRoundTrips(state, before);
}

// The second pass: sampling, variable ranges, analysis and overlays.
void sample(benchmark::State& state, const QStringList& entries, bool threeD)
{
    Page page(entries, threeD);
    bool complex = false;
    for (auto _ : state) {
        page.page.SetAllChange();
        page.page.RegenerateFunctionsPartB(page.page.constants(), complex);
    }
}

// The drawing alone, on a 2D page regenerated once (its second pass finds
// no flag). A 3D picture is made of the elements the second pass creates, so
// its drawing is the whole paint less the other rows.
void draw(benchmark::State& state, const QStringList& entries)
{
    Page page(entries, false);
    for (auto _ : state)
        page.page.DrawInstructions(&page.painter, 1, false);
}

void BM_Page2D(benchmark::State& state)
{
    paintPage(state, page2D(), false);
}
BENCHMARK(BM_Page2D)->Unit(benchmark::kMillisecond);

void BM_Page2DLayout(benchmark::State& state)
{
    layOut(state, page2D(), false);
}
BENCHMARK(BM_Page2DLayout)->Unit(benchmark::kMicrosecond);

void BM_Page2DCompile(benchmark::State& state)
{
    compile(state, page2D(), false);
}
BENCHMARK(BM_Page2DCompile)->Unit(benchmark::kMicrosecond);

void BM_Page2DSampling(benchmark::State& state)
{
    sample(state, page2D(), false);
}
BENCHMARK(BM_Page2DSampling)->Unit(benchmark::kMillisecond);

void BM_Page2DDrawing(benchmark::State& state)
{
    draw(state, page2D());
}
BENCHMARK(BM_Page2DDrawing)->Unit(benchmark::kMillisecond);

void BM_Page3DTurned(benchmark::State& state)
{
    paintPage(state, page3D(), true);
}
BENCHMARK(BM_Page3DTurned)->Unit(benchmark::kMillisecond);

void BM_Page3DLayout(benchmark::State& state)
{
    layOut(state, page3D(), true);
}
BENCHMARK(BM_Page3DLayout)->Unit(benchmark::kMicrosecond);

void BM_Page3DCompile(benchmark::State& state)
{
    compile(state, page3D(), true);
}
BENCHMARK(BM_Page3DCompile)->Unit(benchmark::kMicrosecond);

void BM_Page3DSampling(benchmark::State& state)
{
    sample(state, page3D(), true);
}
BENCHMARK(BM_Page3DSampling)->Unit(benchmark::kMillisecond);

} // namespace

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
