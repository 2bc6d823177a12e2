#pragma once

#include "canvas/RyGraphWidget.h"

#include <QImage>
#include <QPainter>

// A graph page and the picture it is painted into, for the benchmarks that
// paint whole pages. The painter stays open on the picture for the life of
// the fixture, as a widget's paint event would hold it.
struct BenchPage {
    BenchPage(int width, int height)
        : picture(width, height, QImage::Format_ARGB32_Premultiplied)
        , page(nullptr, true, true, 1.0)
    {
    }

    // Marks every part of the page changed and paints it once on a white
    // picture, so that the measured paints start from a laid-out page.
    void start()
    {
        page.SetAllChange();
        picture.fill(Qt::white);
        painter.begin(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        paint();
    }

    void paint() { page.paint(&painter, picture.rect()); }

    QImage picture;
    QPainter painter;
    RyGraphWidget page;
};
