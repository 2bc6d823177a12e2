#pragma once

// Shared by the axis tests: axis options with a range, and a white page with
// an active painter to lay axes out with.

#include "plot/RyOptionAxis5.h"
#include "plot/RyPlaneMouseRects.h"

#include <QImage>
#include <QPainter>
#include <QString>

// Factory options of a 2D axis of the group ("Plane-x", "Plane-y") with the
// given range texts.
inline RyOptionAxis5 axisOptions(
    const QString& min, const QString& max, const QString& group = QStringLiteral("Plane-x"))
{
    RyOptionAxis5 o;
    o.Initialise(group, false);
    o.Min = min;
    o.Max = max;
    return o;
}

// An image of the given size, its painter and the mouse regions of the layouts.
struct AxisTestPage {
    AxisTestPage(int width, int height)
        : image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        painter.begin(&image);
    }

    QImage image;
    QPainter painter;
    RyPlaneMouseRects rects;
};
