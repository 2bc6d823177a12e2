#include "annotation/RyAutoEquateRenderer.h"
#include "equation/RyEOptions.h"

#include "QtBenchmarkMain.h"

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace
{

// A typical annotation of three paragraphs with two recognised formulas and
// a live point value, exported as the annotation editor exports it.
QString annotationText(const QString& point)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("The tangent at (1, 2) is y = 3x - 1 here"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Its slope is m = 3/4 and the point is ") + point);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Area under the curve"));
    return document.toHtml();
}

// set, size and drawText as one repaint of an annotation does.
void repaint(
    RyAutoEquateRenderer& renderer, const QString& html, const RyEOptions& options, QPainter& painter)
{
    renderer.set(html, options, true);
    benchmark::DoNotOptimize(renderer.size(&painter));
    renderer.drawText(&painter, 10, 10, 0x21, 0, false);
}

} // namespace

// The cache hit of every repaint: nothing changed since the last layout.
static void unchangedRepaint(benchmark::State& state)
{
    const RyEOptions options(EP_TEXT);
    const QString html = annotationText(QStringLiteral("(2.5, 4)"));
    RyAutoEquateRenderer renderer;
    QImage image(800, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    repaint(renderer, html, options, painter);
    for (auto _ : state)
        repaint(renderer, html, options, painter);
}
BENCHMARK(unchangedRepaint);

// A live "$point" value that changes at every repaint: the recogniser, the
// hidden document and the one changed run run again.
static void changedPointRepaint(benchmark::State& state)
{
    const RyEOptions options(EP_TEXT);
    QStringList texts;
    for (int i = 0; i < 64; ++i)
        texts << annotationText(QStringLiteral("(%1, 4)").arg(i));
    RyAutoEquateRenderer renderer;
    QImage image(800, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    int i = 0;
    for (auto _ : state)
        repaint(renderer, texts.at(i++ % texts.size()), options, painter);
}
BENCHMARK(changedPointRepaint);

RY_QT_GUI_BENCHMARK_MAIN()
