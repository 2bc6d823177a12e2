// Saving and opening a document of 50 graph pages, each with three typed
// entries (one of them an inequality, whose boundary relations are not
// stored), a marked constant and a laid-out picture, through the main
// window as the File commands do.
//
// Rows:
// - Save: the whole document written to a file (header, 50 page records,
//   window blocks) and committed.
// - Load: the file opened into the window: the pages read, wired to the
//   window and the film strip.
// - SaveAndLoad: both, the round trip the target is about.
// Each row reports the file size and the process's peak resident memory
// (PeakRSS_MB, the largest so far in the run).

#include "QtBenchmarkMain.h"

#include "app/RyGraph5.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/RyConstant.h"
#include "core/RyConstantSet.h"
#include "function/RyFunction5.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace
{

constexpr int Pages = 50;

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

struct Document {
    Document()
    {
        window.setMessageQuestion([](QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                      QMessageBox::StandardButtons) { return QMessageBox::Ok; });
        window.setArguments({ QStringLiteral("rygraph") });
        window.create();
        const QStringList entries[] = {
            { "y=x^2-3", "y<2x+1", "y=a*sin(x)" },
            { "r=1+cos(th)", "y=ln(x)", "x^2+y^2=9" },
            { "y=e^x", "y>abs(x)-2", "y=tan(x)" },
        };
        for (int i = 0; i < Pages; ++i) {
            if (i > 0)
                window.newGraphic();
            RyGraphWidget* page = window.selectedPage();
            for (const QString& entry : entries[i % 3]) {
                RyFunction5 function;
                function.options = page->graphOptions().functionStyles[page->functions().size() % 10];
                function.options.Entered = entry;
                page->functions().append(function);
            }
            page->constants()->constant(0)->adjustValue(QString::number(i % 7 + 1));
            page->SetAllChange();
            QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&picture);
            page->paint(&painter, picture.rect());
        }
        file = folder.filePath(QStringLiteral("document.ryg"));
        window.saveFile(file);
    }

    QTemporaryDir folder;
    RyGraph5 window;
    QString file;
};

Document& document()
{
    static Document shared;
    return shared;
}

void report(benchmark::State& state)
{
    state.counters["FileKB"] = double(QFileInfo(document().file).size()) / 1024.0;
    state.counters["PeakRSS_MB"] = peakMegabytes();
}

void BM_Documents_Save(benchmark::State& state)
{
    Document& shared = document();
    for (auto _ : state)
        benchmark::DoNotOptimize(shared.window.saveFile(shared.file));
    report(state);
}

void BM_Documents_Load(benchmark::State& state)
{
    Document& shared = document();
    for (auto _ : state) {
        benchmark::DoNotOptimize(shared.window.loadFile(shared.file));
        if (shared.window.document()->pages().size() != Pages)
            state.SkipWithError("the document did not read back");
    }
    report(state);
}

void BM_Documents_SaveAndLoad(benchmark::State& state)
{
    Document& shared = document();
    for (auto _ : state) {
        benchmark::DoNotOptimize(shared.window.saveFile(shared.file));
        benchmark::DoNotOptimize(shared.window.loadFile(shared.file));
    }
    report(state);
}

} // namespace

BENCHMARK(BM_Documents_Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Documents_Load)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Documents_SaveAndLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

RY_QT_WIDGET_BENCHMARK_MAIN()
