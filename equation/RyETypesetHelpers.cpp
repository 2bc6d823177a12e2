// Child lists and plain text for the typesetting routines of tokens.

#include "core/Painting.h"
#include "equation/RyETokenList.h"
#include "equation/RyETypesetContext.h"

#include <QPainter>

#include <algorithm>

namespace RyETypeset
{

// Negative extents are limited too: the value RyPixel returns is held between -MaximumExtent and
// MaximumExtent.
int cappedExtent(double pixels)
{
    return std::clamp(RyPixel(pixels), -MaximumExtent, MaximumExtent);
}

RyESize measureList(RyETokenList& list, const RyETypesetContext& context)
{
    return list.GetExtent(context.painter, context.options, context.factory, context.spanFormats);
}

void drawList(RyETokenList& list, int x, int y, const RyETypesetContext& context)
{
    // The context's strikeOut must be non-null by the time a list is drawn; measureList never
    // reads it.
    list.Draw(
        context.painter, x, y, context.options, context.factory, context.spanFormats, *context.strikeOut);
}

void writeText(QPainter* painter, int x, int y, const QString& text)
{
    // QPainter takes y as the baseline of the text, not its top edge.
    if (isActive(painter) && !text.isEmpty())
        painter->drawText(x, y, text);
}

} // namespace RyETypeset
