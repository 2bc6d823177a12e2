// Measuring and drawing of the one-line token kinds: text, numbers, the
// degree mark, operators drawn with space around them, the minus sign,
// inverse trigonometric functions, permutations and combinations, and the
// invisible gap of aligned equations.

#include "core/Painting.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETypesetContext.h"

#include <QPainter>

#include <algorithm>

using namespace RyETypeset;

namespace
{

// Takes the place of the hyphen in negative numbers of style 1 and in expanded subtraction.
const QChar EnDash(0x2013);
// Used both as the raised decimal point and as the multiplication sign of style 1.
const QChar MiddleDot(0x00B7);

// The descent of the options' font: the align of text-like tokens, so that
// every token of a line shares the text's bottom whatever its own font.
int optionsDescent(const RyETypesetContext& context)
{
    return metrics(context.painter, context.options.Font).descent();
}

// Drawing needs a painter that can paint.
void drawString(QPainter* painter, int x, int y, const QString& text)
{
    if (isActive(painter))
        painter->drawText(x, y, text);
}

} // namespace

// The width comes from the token's own font, but height and align come from measuringMetrics,
// which measures "Cambria Math" as "Cambria" so that its tall line does not stretch the row.
void RyEToken::_extentText(RyESize& size, const RyETypesetContext& context)
{
    const QFontMetrics measuring = measuringMetrics(context.painter);
    size.width = _currentFontMetrics(context.painter).horizontalAdvance(text);
    size.height = measuring.height();
    size.align = measuring.descent();
}

void RyEToken::_extentQuoted(RyESize& size, const RyETypesetContext& context)
{
    // The quotes are removed from the stored text itself. Drawing prints that text as it stands,
    // so a quoted token has to be measured before it is drawn; measuring again finds nothing more
    // to remove.
    text.remove(QLatin1Char('"'));
    const QSize s = textSize(_currentFontMetrics(context.painter), text);
    size.width = s.width();
    size.height = s.height();
    size.align = optionsDescent(context);
}

void RyEToken::_extentNumber(RyESize& size, const RyETypesetContext& context)
{
    // The dash goes into a copy. The stored text must keep its leading "-", because _drawNumber
    // recognises a negative number by it.
    QString shown = text;
    if (shown.startsWith(QLatin1Char('-')) && context.options.NegativeNumberStyle == 1)
        shown[0] = EnDash;
    const QSize s = textSize(_currentFontMetrics(context.painter), shown);
    size.width = s.width();
    size.height = s.height();
    size.align = optionsDescent(context);
}

void RyEToken::_drawNumber(int x, int y, const RyETypesetContext& context)
{
    // The dot replaces the point in the stored text, so a later draw finds no "." (indexOf gives
    // -1) and changes nothing more.
    if (context.options.RaiseDecimal) {
        const int point = text.indexOf(QLatin1Char('.'));
        if (point >= 0)
            text[point] = MiddleDot;
    }
    QPainter* painter = context.painter;
    if (!text.startsWith(QLatin1Char('-'))) {
        drawString(painter, x, y, text);
        return;
    }
    switch (context.options.NegativeNumberStyle) {
    case 1:
        drawString(painter, x, y, EnDash + text.mid(1));
        break;
    case 2: {
        // A raised minus: the hyphen's baseline lifted by its line height
        // less the ascent, the digits right after it on the baseline.
        const QFontMetrics font = _currentFontMetrics(painter);
        // With an ascent of 12 and a descent of 4 the line height is 16, so the minus gets the
        // baseline y - 16 + 12 = y - 4, while the digits stay on y.
        const QSize minus = textSize(font, QStringLiteral("-"));
        drawString(painter, x, y - minus.height() + font.ascent(), QStringLiteral("-"));
        drawString(painter, x + minus.width(), y, text.mid(1));
        break;
    }
    default:
        drawString(painter, x, y, text);
        break;
    }
}

void RyEToken::_extentDegree(RyESize& size, const RyETypesetContext& context)
{
    // Whatever mark the source used is overwritten here, and _drawDegree prints the stored text,
    // so measuring has to come first.
    text = QChar(0x00B0);
    const QSize s = textSize(_currentFontMetrics(context.painter), text);
    size.width = s.width();
    size.height = s.height();
    // An align of 0 places the whole height above the baseline. _drawDegree matches this by
    // lifting the glyph by its descent: with ascent 12 and descent 4 the box spans y - 16 to y and
    // the glyph's baseline is y - 4.
    size.align = 0;
}

void RyEToken::_drawDegree(int x, int y, const RyETypesetContext& context)
{
    drawString(context.painter, x, y - _currentFontMetrics(context.painter).descent(), text);
}

void RyEToken::_extentSpacedSymbols(RyESize& size, const RyETypesetContext& context, int x)
{
    size.width = _currentFontMetrics(context.painter).horizontalAdvance(text);
    size.height = measuringMetrics(context.painter).height();
    size.align = optionsDescent(context);
    // x is the width already used in the list, so 0 means nothing before the operator takes room.
    // A glyph 10 wide gets 20 inside a line and 15 at its start.
    if (context.options.SpacedSymbols) {
        // Room on both sides; an operator that starts its list needs less.
        if (x != 0)
            size.width *= 2;
        else
            size.width = RyPixel(size.width * 1.5);
    }
}

void RyEToken::_drawSpacedSymbol(int x, int y, bool first, const RyETypesetContext& context)
{
    const QString glyph = text.left(1);
    // A quarter of the doubled width centres the glyph: 10 wide in an extent of 20 starts at x + 5
    // and leaves 5 on each side. The first operator of a list starts at x itself, with its extra
    // room after it.
    if (context.options.SpacedSymbols && !first)
        drawString(context.painter, x + extent.width / 4, y, glyph);
    else
        drawString(context.painter, x, y, glyph);
}

void RyEToken::_extentMultiply(RyESize& size, const RyETypesetContext& context)
{
    // The sign is chosen anew at each measurement and stored in text, which _drawSpacedSymbol
    // later prints. A changed MultiplyStyle therefore shows only once the token is dirty and
    // measured again.
    switch (context.options.MultiplyStyle) {
    case 0:
        text = QChar(0x00D7);
        break;
    case 1:
        text = MiddleDot;
        break;
    default:
        text = QStringLiteral("*");
        break;
    }
    size.width = 2 * _currentFontMetrics(context.painter).horizontalAdvance(text);
    size.height = measuringMetrics(context.painter).height();
    size.align = optionsDescent(context);
}

void RyEToken::_extentSubtract(RyESize& size, const RyETypesetContext& context)
{
    // Text is left unchanged, so the option can be switched back. _drawSubtract has to choose the
    // same glyph, or the measured width would not fit what is drawn.
    const QString glyph = context.options.ExpandSubtract ? QString(EnDash) : text;
    const QSize s = textSize(_currentFontMetrics(context.painter), glyph);
    size.width = 2 * s.width();
    size.height = s.height();
    size.align = optionsDescent(context);
}

void RyEToken::_drawSubtract(int x, int y, const RyETypesetContext& context)
{
    const QString glyph = context.options.ExpandSubtract ? QString(EnDash) : text.left(1);
    // The extent is twice the glyph's width, so a quarter of it centres the glyph: 8 wide gives
    // 16, and the glyph starts at x + 4.
    drawString(context.painter, x + extent.width / 4, y, glyph);
}

void RyEToken::_extentArcSinCosTan(RyESize& size, const RyETypesetContext& context)
{
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const QSize name = textSize(font, InverseOf());
    size.width = name.width();
    size.height = name.height();

    // The "-1" is made once and kept: measuring again reuses it.
    if (!m_inverseExponent && context.factory) {
        m_inverseExponent = context.factory->Create(TK_NUMBER);
        m_inverseExponent->text = QStringLiteral("-1");
    }
    // Emptying the list first keeps a repeated measurement from adding a second "-1". Without a
    // factory and with no exponent made earlier the list stays empty, and its Draw returns at
    // once.
    firstList.RemoveAll();
    if (m_inverseExponent) {
        // A clean token would return its cached size, so the kept exponent is marked dirty to be
        // measured again at the level set below. The list is marked for the same reason.
        m_inverseExponent->dirty = true;
        firstList.Add(m_inverseExponent);
    }
    firstList.SetPowerParamLevel(powerParamLevel + 1, context.options);
    firstList.dirty = true;
    const RyESize exponent
        = firstList.GetExtent(context.painter, context.options, context.factory, context.spanFormats);
    // Measuring the list sets other fonts on the painter, so the token's own selection is made
    // again.
    SelectGUI(context.painter, context.options, context.spanFormats);

    size.width += exponent.width;
    // The raised exponent needs room above the name. A name 20 high with descent 4 gives r = 6,
    // height 26 and align -2, so the box reaches 28 above the baseline instead of 16.
    const int r = RyPixel(0.3 * size.height);
    size.height += r;
    size.align = font.descent() - r;
}

void RyEToken::_drawArcSinCosTan(int x, int y, const RyETypesetContext& context)
{
    const QString name = InverseOf();
    const QFontMetrics font = _currentFontMetrics(context.painter);
    drawString(context.painter, x, y, name);
    // The exponent follows the name directly, its baseline lifted by 1.1 * PowerRaise of the
    // ascent: about 11 pixels for a PowerRaise of 0.5 and an ascent of 20. The context's strikeOut
    // is dereferenced, which is valid only while drawing.
    firstList.Draw(context.painter, x + font.horizontalAdvance(name),
        RyPixel(y - 1.1 * context.options.PowerRaise * font.ascent()), context.options, context.factory,
        context.spanFormats, *context.strikeOut);
}

void RyEToken::_extentPermComb(RyESize& size, const RyETypesetContext& context)
{
    const QString letter = type == TK_COMBINATION ? QStringLiteral("C") : QStringLiteral("P");
    // The first child list holds r and the second n. Both are measured before the letter, and
    // since that changes the painter's font, the token's own is selected again afterwards.
    const RyESize r
        = firstList.GetExtent(context.painter, context.options, context.factory, context.spanFormats);
    const RyESize n
        = secondList.GetExtent(context.painter, context.options, context.factory, context.spanFormats);
    SelectGUI(context.painter, context.options, context.spanFormats);
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const QSize letterSize = textSize(font, letter);

    size.height = letterSize.height() + font.descent();
    // Style 0 stacks n and r to the right of the letter; styles 1 and 2 put n before it and r
    // after it. With n 8, the letter 12 and r 5 wide, the widths are 12 + 8 = 20 and 8 + 12 + 5 =
    // 25.
    switch (context.options.PermCombStyle) {
    case 0:
        size.width = std::max(r.width, n.width) + letterSize.width();
        size.height += font.descent();
        break;
    case 1:
    case 2:
        size.width = n.width + letterSize.width() + r.width;
        break;
    default:
        size.width = letterSize.width();
        break;
    }
    size.align = 2 * optionsDescent(context);
}

void RyEToken::_drawPermComb(int x, int y, const RyETypesetContext& context)
{
    const QString letter = type == TK_COMBINATION ? QStringLiteral("C") : QStringLiteral("P");
    QPainter* painter = context.painter;
    // These are the sizes stored by _extentPermComb, so the token must have been measured before
    // it is drawn.
    const RyESize& r = firstList.extent;
    const RyESize& n = secondList.extent;
    const int lw = _currentFontMetrics(painter).horizontalAdvance(letter);
    // r's bottom on the token's bottom; n near the token's top.
    const int bottom = y + extent.align - r.align;
    // The token's top edge plus r's ascent. For y = 100, a token 30 high with align 8 and an r 12
    // high with align 3, the top baseline is 100 - 22 + 9 = 87 and the bottom one 100 + 8 - 3 =
    // 105.
    const int top = y - (extent.height - extent.align) + (r.height - r.align);

    const auto drawList = [&](RyETokenList& list, int atX, int atY) {
        list.Draw(
            painter, atX, atY, context.options, context.factory, context.spanFormats, *context.strikeOut);
    };
    // Drawing a list leaves its own font on the painter, so the letter's font is selected each
    // time just before it is written.
    const auto drawLetter = [&](int atX) {
        SelectGUI(painter, context.options, context.spanFormats);
        drawString(painter, atX, y, letter);
    };
    switch (context.options.PermCombStyle) {
    case 0:
        drawList(secondList, x + lw, top);
        drawLetter(x);
        drawList(firstList, x + lw, bottom);
        break;
    case 1:
    case 2:
        // Styles 1 and 2 differ only in n's height: level with r in style 1, near the top in style
        // 2.
        drawList(secondList, x, context.options.PermCombStyle == 1 ? bottom : top);
        drawLetter(x + n.width);
        drawList(firstList, x + n.width + lw, bottom);
        break;
    default:
        drawList(firstList, x, bottom);
        break;
    }
}

void RyEToken::_extentDelta(RyESize& size, const RyETypesetContext& context)
{
    // The spacer is measured but never painted: TK_DELTA has no case in RyEToken::Draw, so all it
    // does is shift the tokens after it.
    size.width = tokenValue;
    size.height = _currentFontMetrics(context.painter).height();
    size.align = optionsDescent(context);
}
