#include "plot/Ry3DSurfacePolygon.h"

#include <QPainter>

void Ry3DSurfacePolygon::draw(QPainter* painter)
{
    // The cells of a surface share their outline, and QPainter keeps a pen
    // equal to its own: a pen is made only where the colour or the width
    // differs from the painter's (a pen made for every cell allocates).
    const double width = highlighted ? 4.0 : edgeWidth;
    const QPen& current = painter->pen();
    const QBrush& outline = current.brush();
    if (outline.style() != Qt::SolidPattern || outline.color() != edgeColor
        || !outline.transform().isIdentity() || current.widthF() != width) {
        QPen edge = current;
        edge.setColor(edgeColor);
        edge.setWidthF(width);
        painter->setPen(edge);
    }
    // Made again only when the fill colour changed: the cell is drawn at
    // every paint.
    if (m_fill.style() != Qt::SolidPattern || m_fill.color() != fillColor)
        m_fill = QBrush(fillColor, Qt::SolidPattern);
    painter->setBrush(m_fill);
    if (count > 0)
        painter->drawPolygon(points, count, Qt::OddEvenFill);
}

void Ry3DSurfacePolygon::addPoint(QPoint p)
{
    if (count < Capacity)
        points[count++] = p;
}

QPolygon Ry3DSurfacePolygon::polygon() const
{
    QPolygon corners(count);
    for (int i = 0; i < count; ++i)
        corners[i] = points[i];
    return corners;
}
