/*
 * Measures and paints a radical sign scaled to its radicand. Both methods derive the rising part
 * from Slope and the radicand's height, so the offset Draw returns matches the room GetExtent
 * reserved; both must see the same font.
 */
#include "equation/RyERootRender.h"

#include "core/Painting.h"
#include "equation/RyETypesetContext.h"

#include <QLineF>
#include <QPainter>
#include <QPointF>

using namespace RyETypeset;

QSize RyERootRender::GetExtent(QPainter* painter, RyESize inner, const RyEOptions&)
{
    const int descent = measuringMetrics(painter).descent();
    return QSize(RyPixel(inner.width + Slope * inner.height), descent + inner.height);
}

int RyERootRender::Draw(QPainter* painter, int x, int y, RyESize inner, const RyEOptions&)
{
    const double h = inner.height;
    const int e = metrics(painter, currentFont(painter)).descent() / 2;
    // An inactive painter skips only the painting; the offset is still returned.
    if (isActive(painter)) {
        // The hook, as fractions of the radicand's height.
        const QPointF hook[5] = {
            { double(x), y - 0.25 * h - e },
            { x + 0.04166667 * h, y - 0.29166667 * h - e },
            { x + 0.29166667 * h, y - 0.04166667 * h - e },
            { x + 0.304158019 * h, y - 0.112508647 * h - e },
            { x + 0.08333333 * h, y - 0.33333333 * h - e },
        };
        painter->drawPolygon(hook, 5, Qt::OddEvenFill);
        const int top = y - inner.height - e;
        // With h = 100 the stroke climbs from x + 30.4 to x + 46.8, where the bar begins.
        const QPointF summit(x + Slope * h, top);
        painter->drawLine(QLineF(hook[3], summit));
        painter->drawLine(QLineF(summit, QPointF(x + Slope * h + inner.width, top)));
    }
    return RyPixel(Slope * h);
}
