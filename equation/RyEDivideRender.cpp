/*
 * Measures and paints the bracket and bar of a long division. Both methods derive every distance
 * from one height h, so they match only when given the same extent and fallback height.
 */
#include "equation/RyEDivideRender.h"

#include "core/Painting.h"
#include "equation/RyETypesetContext.h"

#include <QPainter>
#include <QRect>

using namespace RyETypeset;

namespace
{

int bracketHeight(RyESize inner, int fallbackHeight)
{
    return inner.height != 0 ? inner.height : fallbackHeight;
}

} // namespace

QSize RyEDivideRender::GetExtent(QPainter* painter, RyESize inner, int fallbackHeight, const RyEOptions&)
{
    const int h = bracketHeight(inner, fallbackHeight);
    const int descent = metrics(painter, currentFont(painter)).descent();
    return QSize(RyPixel(inner.width + 0.5 * h), descent + h);
}

int RyEDivideRender::Draw(
    QPainter* painter, int x, int y, RyESize inner, int fallbackHeight, const RyEOptions&)
{
    const int h = bracketHeight(inner, fallbackHeight);
    if (isActive(painter)) {
        const int top = y - h + inner.align;
        // The right half of an ellipse: a closing bracket.
        painter->drawArc(QRect(RyPixel(x - 0.25 * h), top, RyPixel(0.5 * h), h), -90 * 16, 180 * 16);
        painter->drawLine(x, top, RyPixel(x + inner.width + 0.33 * h), top);
    }
    // With h = 30 the dividend starts about 10 right of x, clear of the arc, which reaches 0.25 *
    // h = 7.5.
    return RyPixel(0.33 * h);
}
