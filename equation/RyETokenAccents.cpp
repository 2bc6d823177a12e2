// Measuring and drawing of accents (dots, hat, bar), the vector marks of
// vectors named by two points, lower-case vector letters and indicated
// vectors, and arcs over letters. The marks themselves are RyEModifierRender's.

#include "core/Painting.h"
#include "equation/RyEModifierRender.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"
#include "equation/RyETypesetContext.h"

#include <QPainter>

#include <algorithm>

using namespace RyETypeset;

namespace
{

// Letters without ascender: an accent over one of them alone sits lower.
bool isShortLetter(QChar c)
{
    return QStringLiteral("acegijmnoqrsuvwxyz").contains(c);
}

// A base that takes no room is given one average character and one line
// of the token's font, so that its mark still shows.
// Measuring the base changed the painter's font, so the token's own is
// selected again first.
RyESize baseOf(const RyEToken& token, RyESize measured, const RyETypesetContext& context)
{
    token.SelectGUI(context.painter, context.options, context.spanFormats);
    if (measured.width == 0) {
        const QFontMetrics font = RyEToken::_currentFontMetrics(context.painter);
        measured.width = font.averageCharWidth();
        measured.height = font.height();
    }
    return measured;
}

// The extent of a base with its mark: the mark's width and height, the
// base's align, adjust and raise.
RyESize withMark(RyESize base, const QString& kind, const RyETypesetContext& context, bool descender)
{
    const QSize marked
        = RyEModifierRender::GetExtent(context.painter, kind, base, context.options, descender);
    base.width = marked.width();
    base.height = marked.height();
    return base;
}

} // namespace

RyESize RyETokenList::GetExtentForModifier(QPainter* painter, const RyEOptions& options,
    RyETokenFactory* factory, const QList<RyFontColor>& spanFormats)
{
    if (!dirty)
        return extent;
    RyESize size;
    RyEToken* only = tokens.size() == 1 ? tokens.at(0) : nullptr;
    if (only && only->type == TK_VARIABLE) {
        size = only->GetExtent(painter, 0, RyESize(), options, factory, spanFormats);
        if (!only->text.isEmpty() && isShortLetter(only->text.at(0)))
            size.height = RyPixel(size.height * 0.75);
    } else if (!tokens.isEmpty()) {
        size = GetExtent(painter, options, factory, spanFormats);
    }
    extent = size;
    dirty = false;
    return extent;
}

void RyEToken::_extentModifier(RyESize& size, const RyETypesetContext& context)
{
    const RyESize measured = firstList.GetExtentForModifier(
        context.painter, context.options, context.factory, context.spanFormats);
    size = withMark(baseOf(*this, measured, context), text, context, false);
}

void RyEToken::_drawModifier(int x, int y, const RyETypesetContext& context)
{
    const RyESize measured = firstList.GetExtentForModifier(
        context.painter, context.options, context.factory, context.spanFormats);
    RyEModifierRender::Draw(
        context.painter, x, y, text, baseOf(*this, measured, context), context.options, false);
    drawList(firstList, x, y, context);
}

void RyEToken::_extentArc(RyESize& size, const RyETypesetContext& context)
{
    size = withMark(
        baseOf(*this, measureList(firstList, context), context), QStringLiteral("arc"), context, false);
}

void RyEToken::_drawArc(int x, int y, const RyETypesetContext& context)
{
    const RyESize base = baseOf(*this, measureList(firstList, context), context);
    RyEModifierRender::Draw(context.painter, x, y, QStringLiteral("arc"), base, context.options, false);
    drawList(firstList, x, y, context);
}

void RyEToken::_extentIndicatedVector(RyESize& size, const RyETypesetContext& context)
{
    // The three directions take the same room.
    size = withMark(
        baseOf(*this, measureList(firstList, context), context), QStringLiteral("IVLEFT"), context, false);
}

void RyEToken::_drawIndicatedVector(int x, int y, const RyETypesetContext& context, const QString& kind)
{
    // The contents as last measured.
    RyEModifierRender::Draw(
        context.painter, x, y, kind, baseOf(*this, firstList.extent, context), context.options, false);
    drawList(firstList, x, y, context);
}

void RyEToken::_drawIVLeft(int x, int y, const RyETypesetContext& context)
{
    _drawIndicatedVector(x, y, context, QStringLiteral("IVLEFT"));
}

void RyEToken::_drawIVRight(int x, int y, const RyETypesetContext& context)
{
    _drawIndicatedVector(x, y, context, QStringLiteral("IVRIGHT"));
}

void RyEToken::_drawIVBoth(int x, int y, const RyETypesetContext& context)
{
    _drawIndicatedVector(x, y, context, QStringLiteral("IVBOTH"));
}

void RyEToken::_extentABVector(RyESize& size, const RyETypesetContext& context)
{
    const QSize letters = textSize(_currentFontMetrics(context.painter), text);
    RyESize base;
    base.width = letters.width();
    base.height = letters.height();
    base.align = metrics(context.painter, context.options.Font).descent();
    size = withMark(base, QStringLiteral("AB"), context, false);
}

void RyEToken::_drawABVector(int x, int y, const RyETypesetContext& context)
{
    const QSize letters = textSize(_currentFontMetrics(context.painter), text);
    RyESize base;
    base.width = letters.width();
    base.height = letters.height();
    RyEModifierRender::Draw(context.painter, x, y, QStringLiteral("AB"), base, context.options, false);
    writeText(context.painter, x, y, text);
}

void RyEToken::_extentLCVector(RyESize& size, const RyETypesetContext& context)
{
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const QSize letter = textSize(font, text);
    const bool descender = HasDescender(text);
    RyESize base;
    base.width = letter.width();
    base.height = letter.height();
    base.align = RyPixel(1.5 * metrics(context.painter, context.options.Font).descent());
    // A tilde goes below the descender.
    if (descender && context.options.DisplayVect == 2)
        base.align = RyPixel(base.align + 1.5 * font.descent());
    size = withMark(base, QStringLiteral("LC"), context, descender);
}

void RyEToken::_drawLCVector(int x, int y, const RyETypesetContext& context)
{
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const int average = font.averageCharWidth();
    int letterWidth = font.horizontalAdvance(text);
    if (letterWidth == 0)
        letterWidth = average;
    RyESize base;
    base.width = std::max(average, letterWidth);
    base.height = font.height();
    RyEModifierRender::Draw(
        context.painter, x, y, QStringLiteral("LC"), base, context.options, HasDescender(text));
    // Centred on the average character width, not on the box.
    writeText(context.painter, x + (average - letterWidth) / 2, y, text);
}
