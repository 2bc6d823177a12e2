/*
 * Stores a label with its screen position and depth key; set projects the world point and leaves
 * the rest to setScaled.
 */
#include "plot/Ry3DText.h"

#include "core/Painting.h"
#include "core/RyPen.h"
#include "plot/RySpace3D.h"

#include <QPainter>

void Ry3DText::set(const RySpace3D* space, const RyPoint3D& w, const QString& words, const QFont& textFont,
    const QColor& colour)
{
    setScaled(space->S(w), words, textFont, colour);
}

void Ry3DText::setScaled(
    const RyPoint3D& w, const QString& words, const QFont& textFont, const QColor& colour)
{
    position = QPointF(w.x, w.y);
    font = textFont;
    color = colour;
    text = words;
    // Matches the scale of a line's key: at depth 3 both give 12.
    depth = 4 * w.z;
}

void Ry3DText::draw(QPainter* painter)
{
    painter->setPen(RyPen(color).qPen());
    painter->setFont(font);
    drawText(painter, RyPixel(position.x()), RyPixel(position.y()), alignment, text, 0);
}
