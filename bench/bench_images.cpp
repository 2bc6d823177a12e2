// Picture utilities on page-sized and poster-sized renderings.

#include "core/ImageUtilities.h"

#include <QBuffer>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

// A white picture with a small drawing near its middle, as a rendered graph
// with wide empty margins.
static QImage posterPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(OpaqueWhite);
    for (int y = height / 2 - 200; y < height / 2 + 200; ++y)
        for (int x = width / 2 - 300; x < width / 2 + 300; x += 7)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    return picture;
}

static void BM_closeCrop(benchmark::State& state)
{
    QLoggingCategory::setFilterRules(QStringLiteral("ry.images.debug=false"));
    const QImage source = posterPicture(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QImage picture = source; // shared: cropping only reads it, then copies the rectangle
        const QRect rect = closeCrop(picture, 10, OpaqueWhite, OpaqueWhite);
        benchmark::DoNotOptimize(rect);
    }
    state.SetBytesProcessed(state.iterations() * qint64(source.sizeInBytes()));
}
BENCHMARK(BM_closeCrop)->Args({ 10000, 7500 })->Args({ 1920, 1080 })->Unit(benchmark::kMillisecond);

static void BM_compareFingerprints(benchmark::State& state)
{
    QImage a = posterPicture(1920, 1080);
    QImage b = a.copy();
    b.setPixel(5, 5, qRgb(1, 2, 3));
    fingerPrint(a);
    fingerPrint(b);
    for (auto _ : state)
        benchmark::DoNotOptimize(compareFingerprints(a, b, UINT_MAX));
}
BENCHMARK(BM_compareFingerprints);

// The office picture's file: a page-sized opaque picture written as BMP.
static void BM_writeOpaqueBmp(benchmark::State& state)
{
    QImage picture = posterPicture(int(state.range(0)), int(state.range(1)));
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        device.seek(0);
        benchmark::DoNotOptimize(writeOpaqueBmp(picture, device));
    }
    state.SetBytesProcessed(state.iterations() * qint64(picture.sizeInBytes()));
}
BENCHMARK(BM_writeOpaqueBmp)->Args({ 1920, 1080 })->Args({ 753, 523 })->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
