// A repaint of the film strip's row with ten pages, nine of them visible in
// a row 1100 pixels wide: every visible page drawn again into its cell, or
// the cells' kept pictures, which the pages drop only when they change.
//
// Rows:
// - DrawEveryPage: the row keeps no pictures; each repaint lays out and
//   draws every visible page.
// - KeptPictures: the pictures are kept (the first repaint, outside the
//   timing, makes them); a repaint copies them.
// - KeptPicturesOnePageChanged: one page announces a change before each
//   repaint (as a constant animation does), so one cell is drawn again.
// - OneCellRepainted: only the first cell is repainted, as when its page is
//   drawn in the document; its page is unchanged, so its kept picture is
//   copied.

#include "QtBenchmarkMain.h"

#include "app/RyGraphicThumbnails.h"
#include "canvas/RyGraphWidget.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

struct Row {
    Row()
    {
        const QStringList entries = { "y=x^2", "y=sin(x)", "y=1/x", "r=1+cos(th)", "y=x^3-3x", "x^2+y^2<9",
            "y=ln(x)", "y=abs(x)-2", "y=e^x", "y=tan(x)" };
        for (const QString& entry : entries) {
            auto page = std::make_unique<RyGraphWidget>(nullptr, false, true, 1.0);
            RyFunction5 function;
            function.options = page->graphOptions().functionStyles[0];
            function.options.Entered = entry;
            page->functions().append(function);
            page->SetAllChange();
            // Laid out once, as the document has done before the strip shows.
            QImage picture(600, 400, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&picture);
            page->paint(&painter, picture.rect());
            row.addWidget(page.get());
            pages.push_back(std::move(page));
        }
        row.resize(1100, RyGraphicThumbnails::CellHeight);
        row.setScrollOffset(0);
    }

    void repaint() { row.render(&target); }
    void repaintFirstCell()
    {
        row.render(&target, QPoint(),
            QRegion(0, 0, RyGraphicThumbnails::CellWidth, RyGraphicThumbnails::CellHeight));
    }

    std::vector<std::unique_ptr<RyGraphWidget>> pages;
    RyGraphicThumbnails row;
    QImage target { 1100, RyGraphicThumbnails::CellHeight, QImage::Format_ARGB32_Premultiplied };
};

void BM_FilmStrip_DrawEveryPage(benchmark::State& state)
{
    Row row;
    row.row.setKeepPictures(false);
    row.repaint();
    for (auto _ : state)
        row.repaint();
}
BENCHMARK(BM_FilmStrip_DrawEveryPage)->Unit(benchmark::kMillisecond);

void BM_FilmStrip_KeptPictures(benchmark::State& state)
{
    Row row;
    row.repaint();
    for (auto _ : state)
        row.repaint();
}
BENCHMARK(BM_FilmStrip_KeptPictures)->Unit(benchmark::kMillisecond);

void BM_FilmStrip_KeptPicturesOnePageChanged(benchmark::State& state)
{
    Row row;
    row.repaint();
    for (auto _ : state) {
        row.pages.front()->updateAll();
        row.repaint();
    }
}
BENCHMARK(BM_FilmStrip_KeptPicturesOnePageChanged)->Unit(benchmark::kMillisecond);

void BM_FilmStrip_OneCellRepainted(benchmark::State& state)
{
    Row row;
    row.repaint();
    for (auto _ : state)
        row.repaintFirstCell();
}
BENCHMARK(BM_FilmStrip_OneCellRepainted)->Unit(benchmark::kMillisecond);

} // namespace

// The row is a widget.
RY_QT_WIDGET_BENCHMARK_MAIN()
