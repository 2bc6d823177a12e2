// The most expensive 2D paint: a page with inequalities, whose second pass
// appends the four boundary relations, compiles and samples everything
// twice, searches the crossings of every pair of curves and shades the
// feasible region. Painted into a 1000 x 800 picture with the algebra front
// end warm (each page is painted once before timing).
//
// Rows: the implicit relation sin(x) + x/5 = cos(y) + y/5 (which the algebra
// program leaves implicit) with the system y < x + 1, y > x^2 - 9 shaded as
// the feasible region, as a polygon and as dots; a page of 20 lines and
// parabolas, for the cost of the crossings (up to 200 of them); a system
// of five lines with corners on the axes; and the feasible region of two
// polar inequalities, one with a θ range, as dots.
// The crossing search alone is timed again on sampled pages: pairs of
// trigonometric curves that cross and touch many times, ten lines and
// parabolas, polar curves with a circle, relations traced in halves,
// relations the page traces whole and parametric curves, each search
// counted in evaluations of the curves; and those last pages painted whole.

#include "canvas/RyGraphWidget.h"

#include <QImage>
#include <QPainter>

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace
{

// The entries appended as the function editor does, each in the default
// style of its line, every change flag raised.
void appendEntries(RyGraphWidget& page, const QStringList& entries)
{
    for (const QString& entry : entries) {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[page.functions().size() % 10];
        function.options.Entered = entry;
        page.functions().append(function);
    }
    page.SetAllChange();
}

void paintEntries(benchmark::State& state, const QStringList& entries, bool solid)
{
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    RyGraphWidget page(nullptr, true, true, 1.0);
    RyOptionGraph4& options = page.graphOptions();
    options.FROnly = true;
    options.FRSolid = solid;
    appendEntries(page, entries);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    page.paint(&painter, picture.rect());
    if (entries.first().startsWith(QLatin1String("sin"))
        && page.functions().first().components.GetType() != FT_RELATION) {
        state.SkipWithError("the implicit relation was made explicit");
        return;
    }
    for (auto _ : state)
        page.paint(&painter, picture.rect());
    state.counters["crossings"] = double(page.intersections().size());
    state.counters["regions"] = double(page.regions().size());
}

const QStringList& systemPage()
{
    static const QStringList entries = { "sin(x)+x/5=cos(y)+y/5", "y<x+1", "y>x^2-9" };
    return entries;
}

void BM_SystemPolygon(benchmark::State& state)
{
    paintEntries(state, systemPage(), true);
}
BENCHMARK(BM_SystemPolygon)->Unit(benchmark::kMillisecond);

void BM_SystemDots(benchmark::State& state)
{
    paintEntries(state, systemPage(), false);
}
BENCHMARK(BM_SystemDots)->Unit(benchmark::kMillisecond);

void BM_TwentyCurves(benchmark::State& state)
{
    QStringList entries;
    for (int i = 0; i < 10; ++i) {
        entries << QStringLiteral("y=%1x+%2").arg(i / 4.0 - 1.2).arg(i % 3);
        entries << QStringLiteral("y=%1x^2-%2").arg(0.1 + i / 20.0).arg(i);
    }
    paintEntries(state, entries, true);
}
BENCHMARK(BM_TwentyCurves)->Unit(benchmark::kMillisecond);

// A system of a linear programming lesson with corners on both axes, where
// the lines x = 0 and y = 0 cross the others, as a polygon.
void BM_SystemOnTheAxes(benchmark::State& state)
{
    paintEntries(state, { "x + y ≤ 7", "x + 2y ≤ 12", "2x + y ≤ 12", "x ≥ 0", "y ≥ 0" }, true);
}
BENCHMARK(BM_SystemOnTheAxes)->Unit(benchmark::kMillisecond);

void BM_PolarRegionDots(benchmark::State& state)
{
    paintEntries(state, { QStringLiteral("0 ≤ r ≤ 2 sin(2θ); 0 ≤ θ ≤ π/2"), QStringLiteral("r < 3") }, true);
}
BENCHMARK(BM_PolarRegionDots)->Unit(benchmark::kMillisecond);

// The entries' page painted once at 1000 x 800 in radians; then only its
// crossings are searched again, on the curves as they were sampled.
void searchCrossings(benchmark::State& state, const QStringList& entries)
{
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    RyGraphWidget page(nullptr, true, true, 1.0);
    page.graphOptions().planeOptions.AngleSystem = AS_RADIANS;
    appendEntries(page, entries);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    page.paint(&painter, picture.rect());
    // Drawing leaves no list selected; the regeneration searches the first.
    for (RyFunction5& function : page.functions())
        function.SetActiveExec(0, true);
    const auto evaluations = [&page] {
        qint64 sum = 0;
        for (const RyFunction5& function : page.functions())
            sum += function.evaluationCount;
        return sum;
    };
    const qint64 before = evaluations();
    for (auto _ : state)
        page.RegenerateIntersections();
    state.counters["crossings"] = double(page.intersections().size());
    state.counters["evaluations"]
        = benchmark::Counter(double(evaluations() - before), benchmark::Counter::kAvgIterations);
}

// Pairs of trigonometric curves that cross or touch many times.
void BM_CrossingSearchPair(benchmark::State& state)
{
    static const QStringList pairs[] = { { "y=sin(9x)", "y=sin(x)" }, { "y=tan(x)tan(4x)", "y=1" },
        { "y=cos(x)cos(2x)cos(3x)", "y=1/4" }, { "y=tan(x)^2+cot(x)^2", "y=2" } };
    searchCrossings(state, pairs[state.range(0)]);
}
BENCHMARK(BM_CrossingSearchPair)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Ten lines and parabolas: every pair searched, fewer than 200 crossings.
void BM_CrossingSearchTenCurves(benchmark::State& state)
{
    QStringList entries;
    for (int i = 0; i < 5; ++i) {
        entries << QStringLiteral("y=%1x+%2").arg(i / 2.0 - 1.2).arg(i % 3);
        entries << QStringLiteral("y=%1x^2-%2").arg(0.1 + i / 10.0).arg(2 * i);
    }
    searchCrossings(state, entries);
}
BENCHMARK(BM_CrossingSearchTenCurves)->Unit(benchmark::kMillisecond);

// Relations traced in halves: a hyperbola touching the unit circle at its
// vertices, and a chain of inequalities whose parabolas meet each other.
void BM_CrossingSearchRelations(benchmark::State& state)
{
    static const QStringList pages[] = { { "x^2-y^2=1", "x^2+y^2=1" }, { "2y^2-1≤x≤y^2", "|y|≤1" } };
    searchCrossings(state, pages[state.range(0)]);
}
BENCHMARK(BM_CrossingSearchRelations)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_CrossingSearchPolar(benchmark::State& state)
{
    searchCrossings(state, { "r=3cos(2θ)", "r=2+2cos(θ)", "r=2", "y=x", "x=y^2" });
}
BENCHMARK(BM_CrossingSearchPolar)->Unit(benchmark::kMillisecond);

// Loci typed as the relations that define them, which the page traces: an
// ellipse by its foci with a line along each axis, a diamond with a circle
// traced too; and two parametric vector lines.
const QStringList& tracedPage(int i)
{
    static const QStringList pages[] = { { "√((x-3)^2+y^2)+√((x-9)^2+y^2)=12", "y=0", "x=6" },
        { "|x|+|y|=4", "√(x^2+y^2)=3" }, { "r(t)=⟨1+t,3+t⟩; -5≤t≤5", "r(t)=⟨1+t,1+3t⟩; -5≤t≤5" } };
    return pages[i];
}

void BM_CrossingSearchTraced(benchmark::State& state)
{
    searchCrossings(state, tracedPage(int(state.range(0))));
}
BENCHMARK(BM_CrossingSearchTraced)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same pages painted whole: the tracing and the crossings together.
void BM_TracedPage(benchmark::State& state)
{
    paintEntries(state, tracedPage(int(state.range(0))), true);
}
BENCHMARK(BM_TracedPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
