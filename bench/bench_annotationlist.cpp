// The annotations of a graph page in a whole paint into a 1000 x 800
// picture. Rows:
// - a paint of the page of y = x^2 - 4 with 20 annotations of three
//   paragraphs and two underlined equations each when nothing changed, the
//   same page without annotations (the difference is the annotations'
//   share), and the list's drawing alone;
// - one tick of an animated constant: a steps on, the page regenerates and
//   paints, with 10 annotations linked to points of y = x^2 + a that move
//   (a tick of animation speed 8 has 25 ms);
// - a page with 1000 annotations built and painted once; counter: the
//   growth of the process's resident memory in megabytes, meaningful for
//   the first run of a process only (run it alone with
//   --benchmark_filter=pageWith1000).

#include "annotation/RyAnnotationList.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "plot/RyPointOfInterest.h"

#include <QFile>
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

// A page with one entry and a picture to paint it into.
struct Page : BenchPage {
    explicit Page(const QString& entry)
        : BenchPage(PageWidth, PageHeight)
    {
        RyFunction5 function;
        function.options = page.graphOptions().functionStyles[0];
        function.options.Entered = entry;
        page.functions().append(function);
        start();
    }

    // An annotation linked to the curve's point at x, with three paragraphs
    // and two equations, placed by its index.
    void annotate(int i, double x, bool linked)
    {
        RyPointOfInterest point;
        point.type = POI_ON_FUNCTION;
        point.fn = 0;
        point.fn2 = -1;
        point.point = RyPoint(x, 0);
        auto* annotation = new RyAnnotation(&page.annotationOptions());
        annotation->EquationMode = MarkedEquations;
        annotation->AddReplacement(QStringLiteral("$point"), QStringLiteral("?"));
        annotation->Html = QStringLiteral("<p>Note %1 at $point</p><p>The curve <u>y=x^2-4</u> and its "
                                          "slope <u>dy/dx=2x</u></p><p>A third paragraph of words.</p>")
                               .arg(i);
        if (linked) {
            annotation->ObjectType = point.type;
            annotation->ParameterString = point.SaveToTipString();
            annotation->UpdateAnchor(point.point, page.plane().S(point.point).toQPointF(), 3, 1.0);
        }
        annotation->Offset = RyVector(20 + (i % 4) * 240, 20 + (i / 4) * 150);
        if (linked)
            annotation->Offset = RyVector(10, 20 + 10 * i);
        page.annotations()->push_back(annotation);
    }
};

// The process's resident memory in kilobytes (Linux), 0 elsewhere.
double residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

} // namespace

static void paintWith20Annotations(benchmark::State& state)
{
    Page page(QStringLiteral("y=x^2-4"));
    for (int i = 0; i < 20; ++i)
        page.annotate(i, 0, false);
    page.paint();
    for (auto _ : state)
        page.paint();
}
BENCHMARK(paintWith20Annotations)->Unit(benchmark::kMillisecond);

static void paintWithoutAnnotations(benchmark::State& state)
{
    Page page(QStringLiteral("y=x^2-4"));
    for (auto _ : state)
        page.paint();
}
BENCHMARK(paintWithoutAnnotations)->Unit(benchmark::kMillisecond);

static void drawing20Annotations(benchmark::State& state)
{
    Page page(QStringLiteral("y=x^2-4"));
    for (int i = 0; i < 20; ++i)
        page.annotate(i, 0, false);
    page.paint();
    for (auto _ : state)
        page.page.annotations()->Draw(&page.painter, 1.0, QRectF());
}
BENCHMARK(drawing20Annotations)->Unit(benchmark::kMillisecond);

static void animationTickWith10LinkedAnnotations(benchmark::State& state)
{
    Page page(QStringLiteral("y=x^2+a"));
    RyConstant* a = page.page.constants()->constant(QStringLiteral("a"));
    for (int i = 0; i < 10; ++i)
        page.annotate(i, -4.5 + i, true);
    page.paint();
    int step = 0;
    for (auto _ : state) {
        a->setValue(-3 + 0.1 * (step++ % 60));
        page.page.SetAllChange();
        page.paint();
    }
}
BENCHMARK(animationTickWith10LinkedAnnotations)->Unit(benchmark::kMillisecond);

static void animationTickWithoutAnnotations(benchmark::State& state)
{
    Page page(QStringLiteral("y=x^2+a"));
    RyConstant* a = page.page.constants()->constant(QStringLiteral("a"));
    int step = 0;
    for (auto _ : state) {
        a->setValue(-3 + 0.1 * (step++ % 60));
        page.page.SetAllChange();
        page.paint();
    }
}
BENCHMARK(animationTickWithoutAnnotations)->Unit(benchmark::kMillisecond);

static void pageWith1000Annotations(benchmark::State& state)
{
    for (auto _ : state) {
        const double before = residentKilobytes();
        auto page = std::make_unique<Page>(QStringLiteral("y=x^2-4"));
        for (int i = 0; i < 1000; ++i)
            page->annotate(i, 0, false);
        page->paint();
        state.counters["residentMB"] = (residentKilobytes() - before) / 1024;
    }
}
BENCHMARK(pageWith1000Annotations)->Unit(benchmark::kMillisecond)->Iterations(1);

// Pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
