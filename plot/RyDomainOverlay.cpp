/*
 * Paints one stored mark, compares marks and prints them. Circles and chevrons go through a
 * temporary arrow marker that carries the mark's pen, while the dotted line is drawn directly with
 * the painter.
 */
#include "plot/RyDomainOverlay.h"

#include "core/Painting.h"
#include "core/RyArrowMark1.h"

#include <QPainter>

void RyDomainOverlay::Draw(QPainter* painter, double scale) const
{
    if (!painter)
        return;
    RyArrowMark1 marker;
    marker.pen = pen;
    marker.brush = QBrush(pen.color(), Qt::SolidPattern);
    switch (kind) {
    case OpenEnd:
        marker.Draw(painter, p1, p2, ArrowWhiteCircle, RyPixel(size * scale), false);
        break;
    case ClosedEnd:
        marker.Draw(painter, p1, p2, ArrowFilledCircle, RyPixel(size * scale), false);
        break;
    case DottedLine: {
        // The style is changed on a copy, so the stored pen keeps its own; the painter keeps the
        // dotted pen afterwards.
        QPen dotted = pen.qPen();
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawLine(p1, p2);
        break;
    }
    case Chevron:
        // Doubled before truncation: size 3 at scale 1.5 gives 9, not twice the truncated 4.
        marker.Draw(painter, p1, p2, ArrowNotched, RyPixel(2 * size * scale), false);
        break;
    default:
        break;
    }
}

bool RyDomainOverlay::operator==(const RyDomainOverlay& other) const
{
    return kind == other.kind && p1 == other.p1 && p2 == other.p2 && size == other.size && pen == other.pen;
}

QDebug operator<<(QDebug debug, const RyDomainOverlay& mark)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyDomainOverlay(kind " << mark.kind << ", " << mark.p1 << ", " << mark.p2 << ", size "
                    << mark.size << ", " << mark.pen << ")";
    return debug;
}
