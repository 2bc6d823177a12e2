// Measuring and drawing of the symbols the engine builds itself: the integral
// sign stacked from pieces, summation and product signs with limits above and
// below, "lim" with the expression under it, a frame around an argument, a
// slash through it and a rule at its left.

#include "core/Painting.h"
#include "equation/RyEBracketsRender.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETypesetContext.h"

#include <QPainter>

#include <algorithm>

using namespace RyETypeset;

namespace
{

const QChar IntegralSign(0x222B);

// The glyph of a summation or product sign; empty for other words.
QString operatorGlyph(const QString& word)
{
    // Two words share the summation sign. The glyphs are the Greek capital letters U+03A3 and
    // U+03A0, not the mathematical operators U+2211 and U+220F.
    if (word == QLatin1String("sigma") || word == QLatin1String("sum"))
        return QString(QChar(0x03A3));
    if (word == QLatin1String("product"))
        return QString(QChar(0x03A0));
    return QString();
}

// Words whose sign carries limits and is followed by an operand.
bool isBigOperator(const QString& word)
{
    // _extentCodeDraw stores operatorExtent for just these words, and _drawCodeDraw reads it in
    // the branches for the same words. A new operator needs both.
    return word == QLatin1String("int") || !operatorGlyph(word).isEmpty();
}

// Without an active painter this does nothing, so the callers need no check of their own.
void drawLine(QPainter* painter, int x1, int y1, int x2, int y2)
{
    if (isActive(painter))
        painter->drawLine(x1, y1, x2, y2);
}

} // namespace

void RyEToken::_extentCodeDraw(RyESize& size, const RyETypesetContext& context)
{
    const RyESize e1 = measureList(firstList, context);
    const RyESize e2 = measureList(secondList, context);
    const RyESize e3 = measureList(thirdList, context);
    // Measuring the lists changed the painter's font.
    SelectGUI(context.painter, context.options, context.spanFormats);
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const int d = font.descent();
    // The size of a "2" is the least room that "box", "so" and "@" reserve for their argument, so
    // these still show something when the argument is empty.
    const QSize two = textSize(font, QStringLiteral("2"));
    const int a1 = e1.height != 0 ? e1.align : 0;

    // A word that matches none of the branches keeps this cleared size.
    size = RyESize();
    if (text == QLatin1String("int")) {
        const int style = context.options.IntegralStyle;
        RyESize contents;
        if (style == 0) {
            // A sign at least two lines tall, taller for tall limits.
            contents.height
                = cappedExtent(std::max(1.2 * (double(e1.height) + e2.height), 2.0 * font.height()));
            const RyESize sign = RyEBracketsRender::GetExtent(
                context.painter, QString(IntegralSign), contents, context.options.Font);
            // In style 0 the limits stand to the right of the sign, so the wider one adds to the
            // width. About a third of the sign lies below the baseline, and half of the lower
            // limit hangs below the sign: a sign 60 high with a lower limit 20 high gives an align
            // of about 30.
            size.width = cappedExtent(double(sign.width) + std::max(e1.width, e2.width));
            size.align = cappedExtent(0.3333 * sign.height + 0.5 * e1.height);
            size.height = cappedExtent(0.2 * e2.height + 0.5 * e1.height + sign.height);
        } else if (style == 1) {
            contents.height = 2 * font.height();
            const RyESize sign = RyEBracketsRender::GetExtent(
                context.painter, QString(IntegralSign), contents, context.options.Font);
            // In style 1 the limits stand below and above the sign, so the widest of the three
            // sets the width and the heights simply add up.
            size.width = std::max({ sign.width, e1.width, e2.width });
            size.align = cappedExtent(e1.height + 0.3333 * sign.height);
            size.height = cappedExtent(double(e2.height) + e1.height + sign.height);
        }
    } else if (!operatorGlyph(text).isEmpty()) {
        const QSize sign = textSize(font, operatorGlyph(text));
        size.width = std::max({ sign.width(), e1.width, e2.width });
        // The lower limit hangs from the glyph's baseline, which is drawn one descent below y.
        // With a descent of 4, a sign 20 high and two limits 14 high, align is 18 and height 20 +
        // 28 - 6 = 42.
        size.align = cappedExtent(double(e1.height) + d);
        size.height = cappedExtent(double(sign.height()) + e1.height + e2.height - 1.5 * d);
    } else if (text == QLatin1String("lim")) {
        const QSize word = textSize(font, QStringLiteral("lim"));
        size.width = std::max(word.width(), e1.width);
        size.align = cappedExtent(double(d) + e1.height - a1);
        // The expression starts at the baseline of the word and so shares the space of its
        // descent, which is therefore subtracted once: 20 + 14 - 4 = 30. Without an expression the
        // word's height is enough.
        size.height = e1.height > 0 ? cappedExtent(double(word.height()) + e1.height - d) : word.height();
    } else if (text == QLatin1String("box")) {
        const int g = context.options.BoxGap;
        size.width = cappedExtent(double(std::max(two.width(), e1.width)) + 2 * g);
        // The vertical room of 2 * g is split unevenly, with half a gap below the contents and one
        // and a half above.
        size.align = cappedExtent(0.5 * g + a1);
        size.height = cappedExtent(double(std::max(two.height(), e1.height)) + 2 * g);
    } else if (text == QLatin1String("so")) {
        size.width = std::max(two.width(), e1.width);
        size.align = a1;
        size.height = std::max(two.height(), e1.height);
    } else if (text == QLatin1String("@")) {
        const int m = std::max(two.height(), e1.height);
        size.width = cappedExtent(e1.width + 0.25 * two.width());
        size.align = cappedExtent(0.6 * m);
        size.height = cappedExtent(1.6 * m);
    }

    if (isBigOperator(text)) {
        // The extent has to be saved before the operand is added, because _drawCodeDraw starts the
        // operand at operatorExtent.width.
        operatorExtent = size;
        size.width = cappedExtent(double(size.width) + e3.width);
        size.height = std::max(size.height, e3.height);
    }
}

void RyEToken::_drawCodeDraw(int x, int y, const RyETypesetContext& context)
{
    QPainter* painter = context.painter;
    const QFontMetrics font = _currentFontMetrics(painter);
    const int d = font.descent();
    const QSize two = textSize(font, QStringLiteral("2"));
    const RyESize c1 = firstList.extent;
    const RyESize c2 = secondList.extent;
    const int th = extent.height;
    const int ta = extent.align;

    if (text == QLatin1String("int")) {
        const int style = context.options.IntegralStyle;
        if (style == 0 || style == 1) {
            // The drawn sign is two lines of the equation font tall.
            const QFont& equationFont = context.options.Font;
            RyESize sign;
            // The sign is sized from the equation font in the options, not from the token's
            // current font.
            sign.height = RyPixel(2.0 * metrics(painter, equationFont).height());
            sign.align = RyPixel(0.33 * sign.height);
            QString glyph(IntegralSign);
            const int wI = RyEBracketsRender::GetExtent(painter, glyph, sign, equationFont).width;
            // The pieces stand a quarter of their width right of the given x.
            int glyphX = x;
            // In style 0 the lower limit begins further left than the upper one, following the
            // slant of the sign: for wI 20 the offsets are 14 and 19.
            int firstX = RyPixel(x + 0.7 * wI);
            int secondX = RyPixel(x + 0.95 * wI);
            if (style == 1) {
                // All three are centred in the widest one. With wI 20 and limits 30 and 10 wide,
                // the sign starts at x + 5, the lower limit at x and the upper limit at x + 10.
                const int column = std::max({ c1.width, c2.width, wI });
                glyphX = x + (column - wI) / 2;
                firstX = x + (column - c1.width) / 2;
                secondX = x + (column - c2.width) / 2;
            }
            // The colour is read before the limits are drawn, as drawing them may change the pen.
            // Without a painter it is an invalid QColor.
            const QColor colour = painter ? painter->pen().color() : QColor();
            // A font too large for stacked pieces gets the plain sign.
            if (!RyEBracketsRender::Draw(
                    painter, RyPixel(glyphX - 0.25 * wI), y, glyph, sign, equationFont, colour))
                writeText(painter, glyphX, y, glyph);
            // The first list rests on the token's bottom edge and the second hangs from its top
            // edge.
            drawList(firstList, firstX, y + ta - c1.align, context);
            drawList(secondList, secondX, y - th + ta + c2.height - c2.align, context);
        }
        drawList(thirdList, x + operatorExtent.width, y, context);
    } else if (!operatorGlyph(text).isEmpty()) {
        const QString glyph = operatorGlyph(text);
        const QSize sign = textSize(font, glyph);
        // This is the same maximum as in _extentCodeDraw, so the limits stay inside the width
        // after which the operand begins.
        const int column = std::max({ c1.width, c2.width, sign.width() });
        writeText(painter, x + (column - sign.width()) / 2, y + d, glyph);
        drawList(firstList, x + (column - c1.width) / 2, y + d + c1.height - c1.align, context);
        drawList(secondList, x + (column - c2.width) / 2, RyPixel(y - sign.height() + 2.5 * d), context);
        drawList(thirdList, x + operatorExtent.width, y, context);
    } else if (text == QLatin1String("lim")) {
        const int lw = font.horizontalAdvance(QStringLiteral("lim"));
        const int column = std::max(c1.width, lw);
        writeText(painter, x + (column - lw) / 2, y, QStringLiteral("lim"));
        // The expression's top on the baseline of "lim".
        drawList(firstList, x + (column - c1.width) / 2, y + c1.height - c1.align, context);
    } else if (text == QLatin1String("box")) {
        const int g = context.options.BoxGap;
        drawList(firstList, x + g, y, context);
        SelectGUI(painter, context.options, context.spanFormats);
        const int w = std::max(c1.width, two.width());
        const int h = std::max(c1.height, two.height());
        // For g 4, contents 20 high and c1.align 4, the frame runs from y - 22 to y + 6, which is
        // the measured height of 28.
        const int bottom = RyPixel(y + c1.align + 0.5 * g);
        const int top = RyPixel(y + c1.align - h - 1.5 * g);
        const int right = x + 2 * g + w;
        drawLine(painter, x, bottom, right, bottom);
        drawLine(painter, right, bottom, right, top);
        drawLine(painter, right, top, x, top);
        drawLine(painter, x, top, x, bottom);
    } else if (text == QLatin1String("so")) {
        drawList(firstList, x, y, context);
        SelectGUI(painter, context.options, context.spanFormats);
        const int w = std::max(c1.width, two.width());
        const int h = std::max(c1.height, two.height());
        // The slash is drawn after the argument and so lies over it, from the upper left down to
        // the baseline at the right.
        drawLine(painter, x + w, y, x, y - h);
    } else if (text == QLatin1String("@")) {
        // The rule rises from the token's bottom edge and is at least 1.6 times as tall as a "2",
        // so it stays visible beside an empty argument. It is drawn before the list, while the
        // painter still has its settings from the caller.
        const int length = RyPixel(std::max(1.6 * two.height(), double(c1.height)));
        drawLine(painter, x, y + ta, x, y + ta - length);
        drawList(firstList, RyPixel(x + 0.25 * two.width()), y + ta - c1.align, context);
    }
}
