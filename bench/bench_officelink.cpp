// Selecting the page that made a picture coming back from an office program
// (RyGraphicCollection::selectFromImage) in a document of 50 graph pages, the
// picture being page 37 as the green tick hands it over: transparent,
// cropped, at 300 dots per inch.
//
// Rows:
// - WarmCache: every page's fingerprint is cached (made once by
//   RyFingerPrinter before the timing); a match reduces the picture and
//   compares 50 fingerprints.
// - ColdCache: every page dropped its fingerprint before each match (as a
//   change does), so the match renders and reduces all 50 pages.
// - WarmCacheFingerprintOnly: the picture is already 30 x 30, so only the
//   comparisons are timed.

#include "QtBenchmarkMain.h"

#include "canvas/RyFingerPrinter.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/PlatformUtilities.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace
{

constexpr int PageCount = 50;
constexpr int MatchedPage = 37;

struct Document {
    Document()
    {
        GLOBAL_ReportedDPI = 96;
        for (int i = 0; i < PageCount; ++i) {
            RyGraphWidget* page = document.newDocumentPage();
            RyFunction5 function;
            function.options = page->graphOptions().functionStyles[0];
            function.options.Entered = QStringLiteral("y=%1sin(x)+x^2/%2").arg(1 + i % 7).arg(2 + i);
            page->functions().append(function);
            page->SetAllChange();
            // Laid out once, as the window has done before any match.
            QImage picture(600, 400, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&picture);
            page->paint(&painter, picture.rect());
            document.addGraphic(page);
        }
        picture = document.getQImage(MatchedPage, 300, false, true, false);
    }
    ~Document() { document.deleteAll(); }

    void match(benchmark::State& state, const QImage& from)
    {
        QImage copy = from;
        if (!document.selectFromImage(&copy) || document.selectedIndex() != MatchedPage)
            state.SkipWithError("the picture did not select its page");
    }

    RyGraphCollection document;
    QImage picture;
};

void BM_SelectFromImage_WarmCache(benchmark::State& state)
{
    Document document;
    RyFingerPrinter(&document.document).process();
    for (auto _ : state)
        document.match(state, document.picture);
}
BENCHMARK(BM_SelectFromImage_WarmCache)->Unit(benchmark::kMillisecond);

void BM_SelectFromImage_ColdCache(benchmark::State& state)
{
    Document document;
    for (auto _ : state) {
        state.PauseTiming();
        for (RyGraphicBase* page : document.document.pages())
            page->deleteCachedImages();
        state.ResumeTiming();
        document.match(state, document.picture);
    }
}
BENCHMARK(BM_SelectFromImage_ColdCache)->Unit(benchmark::kMillisecond);

void BM_SelectFromImage_WarmCacheFingerprintOnly(benchmark::State& state)
{
    Document document;
    RyFingerPrinter(&document.document).process();
    const QImage small = document.picture.scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (auto _ : state)
        document.match(state, small);
}
BENCHMARK(BM_SelectFromImage_WarmCacheFingerprintOnly)->Unit(benchmark::kMicrosecond);

} // namespace

// The pages are widgets.
RY_QT_WIDGET_BENCHMARK_MAIN()
