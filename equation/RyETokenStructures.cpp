// Measuring and drawing of the two-dimensional token kinds: powers and
// subscripts, built-up and small fractions, columns, matrices, square and
// n-th roots, and long division.

#include "core/Painting.h"
#include "equation/RyEDivideRender.h"
#include "equation/RyEOptions.h"
#include "equation/RyERootRender.h"
#include "equation/RyEToken.h"
#include "equation/RyETypesetContext.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

using namespace RyETypeset;

namespace
{

// Gap between a built-up fraction's bar and its parts, and between the rows
// of a column, in pixels; the FractionGap option is for small fractions.
constexpr int FixedGap = 2;

// The draw methods below read firstList.extent and secondList.extent instead of measuring again,
// so the matching _extent method has to run before its _draw method.
RyESize measure(RyETokenList& list, const RyETypesetContext& context)
{
    return list.GetExtent(context.painter, context.options, context.factory, context.spanFormats);
}

// Drawing dereferences context.strikeOut, so it must not be null here; measuring does not touch
// it.
void draw(RyETokenList& list, int x, int y, const RyETypesetContext& context)
{
    list.Draw(
        context.painter, x, y, context.options, context.factory, context.spanFormats, *context.strikeOut);
}

// An empty part of a fraction or column is measured as one average
// character of the token's font.
RyESize orOneCharacter(RyESize part, const QFontMetrics& font)
{
    // The test is on height, so a part with zero width but some height keeps its own extent. The
    // change is made to a copy: the list's stored extent still has height 0, which is what the
    // draw methods check for.
    if (part.height == 0) {
        part = RyESize();
        part.width = font.averageCharWidth();
        part.height = font.height();
    }
    return part;
}

// Separators of matrix columns.
bool isColumnEnd(const RyEToken* token)
{
    // A null token is not a separator; walkMatrix counts it as a row without calling cell for it.
    return token && (token->type == TK_SPACE || token->type == TK_NOSPACE);
}

// Walks the cells of a matrix's list: calls cell(token, column, row) for
// every cell token that fits the 20 x 20 tables, and gap(column) for every
// separator that follows another one.
template <class Cell, class Gap> void walkMatrix(const RyETokenList& list, Cell cell, Gap gap)
{
    // For the list a, b, separator, c, separator, separator, d the calls are a at column 0 row 0,
    // b at column 0 row 1, c at column 1 row 0, gap(1), then d at column 2 row 0. Measuring and
    // drawing share this walk, so both index the matrix tables alike.
    int column = 0;
    int row = 0;
    bool afterSeparator = false;
    for (RyEToken* token : list) {
        if (isColumnEnd(token)) {
            // The first separator of a run has already advanced column, so column - 1 is the
            // column just closed. That number is not checked against the table size here; a
            // callback that indexes with it has to do so.
            if (afterSeparator)
                gap(column - 1);
            else
                ++column;
            afterSeparator = true;
            row = 0;
            continue;
        }
        afterSeparator = false;
        // Cells past the twentieth row or column are skipped but still counted, so they are
        // neither measured into the tables nor drawn, and they do not shift the others.
        if (token && column < RyEToken::MatrixTableSize && row < RyEToken::MatrixTableSize)
            cell(token, column, row);
        ++row;
    }
}

// The matrix spacing options count hundredths of a millimetre.
double spacingPixels(int hundredthsOfMillimetre, const QPainter* painter)
{
    int dpi = 96;
    if (isActive(painter) && painter->device())
        dpi = painter->device()->logicalDpiX();
    // With a resolution of 0 the spacing would collapse to nothing, and a negative one would turn
    // it negative.
    if (dpi <= 0)
        dpi = 96;
    // An inch is 2540 hundredths of a millimetre. At 254 dpi a pixel is 10 of them, so an option
    // value of 100 gives 10 pixels; at 96 dpi it gives about 3.8.
    return hundredthsOfMillimetre / (2540.0 / dpi);
}

} // namespace

void RyEToken::_extentPower(RyESize& size, const RyETypesetContext& context, RyESize previous)
{
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const RyESize exponent = measure(firstList, context);
    // The exponent's bottom sits 0.3 of the font height plus the descent
    // below the top of the base.
    const double overlap = 0.3 * font.height() + font.descent();
    // With a font height of 20 and a descent of 4 the overlap is 10. A base of height 20 and align
    // 4 under an exponent of height 14 and align 3 gives raise 3 + 16 - 10 = 9 and height 14 + 20
    // - 10 = 24. The baseline stays that of the base, so align is copied from it.
    size = exponent;
    size.raise = RyPixel(exponent.align + (previous.height - previous.align) - overlap);
    size.height = RyPixel(exponent.height + previous.height - overlap);
    size.align = previous.align;
}

void RyEToken::_extentSubscript(RyESize& size, const RyETypesetContext& context, RyESize previous)
{
    const RyESize index = measure(firstList, context);
    // The negative raise lowers the index's baseline by the depth of the preceding token. With
    // previous.align 4 and an index of height 14 and align 3, raise is -4, align 7 and height 21,
    // which leaves the full index height of 14 above the main baseline.
    size = index;
    size.raise = -previous.align;
    size.height = index.height + previous.align + index.align;
    size.align = index.align + previous.align;
}

void RyEToken::_extentFraction(RyESize& size, const RyETypesetContext& context)
{
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const RyESize n = measure(firstList, context);
    const RyESize d = orOneCharacter(measure(secondList, context), font);
    size.width = std::max(n.width, d.width);
    // One gap lies on each side of the bar. Placing 0.8 of the denominator's height below the
    // baseline puts the bar somewhat above it: for a denominator 20 high, align is 16 and
    // _drawFraction sets the bar at y + 16 - 20 - 2 = y - 6.
    size.height = n.height + d.height + 2 * FixedGap;
    size.align = RyPixel(0.8 * d.height);
}

void RyEToken::_drawFraction(int x, int y, const RyETypesetContext& context)
{
    const RyESize n = firstList.extent;
    const RyESize d = secondList.extent.height == 0 ? n : secondList.extent;
    // Positions are worked out upwards from the token's bottom, y + extent.align: first the
    // denominator, then a gap, the bar, a second gap and the numerator. Subtracting a part's align
    // turns the position of its bottom into the baseline that draw expects. The narrower part is
    // centred in the common width.
    draw(firstList, x + (extent.width - n.width) / 2, y + extent.align - d.height - n.align - 2 * FixedGap,
        context);
    draw(secondList, x + (extent.width - d.width) / 2, y + extent.align - d.align, context);
    // Drawing the two lists can leave the painter with their settings, so the token's own are
    // selected again before the bar is drawn.
    SelectGUI(context.painter, context.options, context.spanFormats);
    if (isActive(context.painter)) {
        const int bar = y + extent.align - d.height - FixedGap;
        context.painter->drawLine(x, bar, x + extent.width, bar);
    }
}

void RyEToken::_extentSmallFraction(RyESize& size, const RyETypesetContext& context)
{
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const RyESize n = measure(firstList, context);
    const RyESize d = orOneCharacter(measure(secondList, context), font);
    // The gap stays fractional until the sums are complete, so it is rounded only once per result.
    // With FractionGap 10 and two parts 20 high, the gap is 3, the height 46, tokenValue 23 and
    // align 16.
    const double gap = 0.3 * context.options.FractionGap;
    size.width = std::max(n.width, d.width);
    size.height = RyPixel(n.height + d.height + 2 * gap);
    tokenValue = RyPixel(d.height + gap);
    size.align = RyPixel(0.8 * d.height);
}

void RyEToken::_drawSmallFraction(int x, int y, const RyETypesetContext& context)
{
    const RyESize n = firstList.extent;
    const RyESize d = secondList.extent.height == 0 ? n : secondList.extent;
    // This has to be the same formula as in _extentSmallFraction, because extent was computed with
    // it.
    const double gap = 0.3 * context.options.FractionGap;
    draw(firstList, x + (extent.width - n.width) / 2, RyPixel(y + extent.align - d.height - gap - n.align),
        context);
    draw(secondList, x + (extent.width - d.width) / 2, y + extent.align - d.align, context);
    SelectGUI(context.painter, context.options, context.spanFormats);
    if (isActive(context.painter))
        context.painter->drawLine(x, y - n.align, x + extent.width, y - n.align);
}

void RyEToken::_extentColumn(RyESize& size, const RyETypesetContext& context)
{
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const RyESize a = measure(firstList, context);
    const RyESize b = orOneCharacter(measure(secondList, context), font);
    size.width = std::max(a.width, b.width);
    // The two gaps separate the rows just as in a fraction, but no bar is drawn between them. With
    // a lower row 20 high and a font descent of 4, align is 14 and tokenValue 22.
    size.height = a.height + b.height + 2 * FixedGap;
    tokenValue = FixedGap + b.height;
    size.align = RyPixel(font.descent() + 0.5 * b.height);
}

void RyEToken::_drawColumn(int x, int y, const RyETypesetContext& context)
{
    const RyESize a = firstList.extent;
    const RyESize b = secondList.extent.height == 0 ? a : secondList.extent;
    // For that same example the lower row's bottom is at y + 14 and the upper row's at y + 14 - 20
    // - 4 = y - 10, so the baseline runs through the lower row near its top.
    draw(firstList, x + (extent.width - a.width) / 2, y + extent.align - b.height - a.align - 2 * FixedGap,
        context);
    draw(secondList, x + (extent.width - b.width) / 2, y + extent.align - b.align, context);
}

void RyEToken::_extentMatrix(RyESize& size, const RyETypesetContext& context, int)
{
    size = RyESize();
    // Other token types leave with the cleared size, and their matrix tables stay untouched.
    if (type != TK_MATRIX)
        return;
    // The extent of the list as a whole is not used. The call is made for the extents of the
    // single cells, which the walks below read.
    measure(firstList, context);
    // These tables are members because _drawMatrix reads them later. They are cleared on each
    // measurement since the maxima below would otherwise keep larger values from an earlier one.
    std::fill(std::begin(matrixRowY), std::end(matrixRowY), 0);
    std::fill(std::begin(matrixColWidth), std::end(matrixColWidth), 0);
    std::fill(std::begin(matrixColX), std::end(matrixColX), 0);
    int rowDescent[MatrixTableSize] = {};
    int extraGaps[MatrixTableSize] = {};

    // Row heights for now, and the widest cell of every column.
    walkMatrix(
        firstList,
        [&](RyEToken* cell, int c, int r) {
            // matrixRowY serves two purposes: it collects row heights here and is turned into
            // baselines further down, so the total height has to be taken in between.
            matrixRowY[r] = std::max(matrixRowY[r], cell->extent.height);
            rowDescent[r] = std::max(rowDescent[r], cell->extent.align);
            matrixColWidth[c] = std::max(matrixColWidth[c], cell->extent.width);
        },
        [&](int c) {
            // walkMatrix limits only the cells to the table size, so the column number is checked
            // here before it is used as an index.
            if (c >= 0 && c < MatrixTableSize)
                ++extraGaps[c];
        });

    // Every cell reaches down as far as the deepest cell of the matrix.
    const int deepest = std::max(0, *std::max_element(std::begin(rowDescent), std::end(rowDescent)));
    // With row descents of 4 and 7, the cells of the first row gain 3 and those of the second gain
    // 0. rowDescent itself is not changed, because the baselines below are computed from the
    // original values.
    walkMatrix(
        firstList, [&](RyEToken* cell, int, int r) { cell->extent.align += deepest - rowDescent[r]; },
        [](int) {});

    const double hs = spacingPixels(context.options.MatrixHorizontalSpacing, context.painter);
    const double vs = spacingPixels(context.options.MatrixVerticalSpacing, context.painter);

    // A repeated separator widens the space after its column by half the horizontal spacing. With
    // hs 10, widths 30 and 20 and one extra separator after the first column, the total is 35 + 20
    // + 10 = 65.
    size.width = RyPixel(matrixColWidth[0] + extraGaps[0] * 0.5 * hs);
    for (int c = 1; c < MatrixTableSize; ++c) {
        if (matrixColWidth[c] > 0)
            size.width = RyPixel(size.width + matrixColWidth[c] + hs + extraGaps[c] * 0.5 * hs);
    }
    // Rows without height add neither height nor spacing, so the unused rest of the table costs
    // nothing.
    size.height = matrixRowY[0];
    for (int r = 1; r < MatrixTableSize; ++r) {
        if (matrixRowY[r] > 0)
            size.height = RyPixel(size.height + matrixRowY[r] + vs);
    }

    // Row baselines from the matrix's top: each row below the first also
    // gets the vertical spacing, as in the height above.
    for (int r = 1; r < MatrixTableSize; ++r) {
        if (matrixRowY[r] != 0)
            matrixRowY[r] = RyPixel(matrixRowY[r] + vs);
    }
    // The running sum gives the bottom of each row, and only then are the descents subtracted;
    // done earlier, they would add up from row to row. Heights of 20 and 24 with vs 5 and descents
    // 4 and 6 become 20 and 29, then bottoms 20 and 49, then baselines 16 and 43.
    for (int r = 1; r < MatrixTableSize; ++r)
        matrixRowY[r] += matrixRowY[r - 1];
    for (int r = 0; r < MatrixTableSize; ++r)
        matrixRowY[r] -= rowDescent[r];

    // The left edges use the same spacing as the width: in the example with widths 30 and 20 the
    // second column starts at 30 + 10 + 5 = 45 and ends at 65.
    matrixColX[0] = 0;
    for (int c = 0; c + 1 < MatrixTableSize; ++c)
        matrixColX[c + 1] = matrixColX[c] + RyPixel(matrixColWidth[c] + hs + extraGaps[c] * 0.5 * hs);

    // Half of the height lies below the baseline, so the matrix is centred on it.
    size.align = RyPixel(0.5 * size.height);
}

void RyEToken::_drawMatrix(int x, int y, const RyETypesetContext& context)
{
    // The matrixRowY values count from the top edge, while y is the baseline. For height 50 and
    // align 25 the top is y - 25.
    const int top = y - extent.height + extent.align;
    const RyEToken* first = firstList.GetAt(0);
    walkMatrix(
        firstList,
        [&](RyEToken* cell, int c, int r) {
            // Cells are left-aligned in their column unless MatrixAlign is 1 for centred or 2 for
            // right-aligned; other values keep dx at 0.
            int dx = 0;
            if (context.options.MatrixAlign == 1)
                dx = (matrixColWidth[c] - cell->extent.width) / 2;
            else if (context.options.MatrixAlign == 2)
                dx = matrixColWidth[c] - cell->extent.width;
            cell->Draw(context.painter, x + matrixColX[c] + dx, top + matrixRowY[r], cell == first,
                context.options, context.factory, context.spanFormats, *context.strikeOut);
        },
        [](int) {});
}

void RyEToken::_extentSqrt(RyESize& size, const RyETypesetContext& context)
{
    const QFontMetrics font = _currentFontMetrics(context.painter);
    const RyESize radicand = measure(firstList, context);
    SelectGUI(context.painter, context.options, context.spanFormats);
    size = radicand;
    if (radicand.width == 0) {
        // The pen width in points, taken as pixels of room around nothing.
        const double pen = context.options.GeneralPen.widthF();
        size.width = font.averageCharWidth();
        size.height = RyPixel(font.height() + 2 * pen);
        size.align = RyPixel(radicand.align + pen);
    }
    // The sign is sized around the radicand or its one-character replacement. Only width and
    // height are taken from it, so align stays as set above.
    const QSize sign = RyERootRender::GetExtent(context.painter, size, context.options);
    size.width = sign.width();
    size.height = sign.height();
}

void RyEToken::_drawSqrt(int x, int y, const RyETypesetContext& context)
{
    RyESize radicand = firstList.extent;
    if (radicand.width == 0) {
        const QFontMetrics font = _currentFontMetrics(context.painter);
        radicand.width = font.averageCharWidth();
        radicand.height = font.height();
    }
    // The sign is placed by the token's bottom, not its baseline. The returned dx is the distance
    // from the sign's left edge to where the radicand begins.
    const int dx = RyERootRender::Draw(context.painter, x, y + extent.align, radicand, context.options);
    draw(firstList, x + dx, y, context);
}

void RyEToken::_extentRoot(RyESize& size, const RyETypesetContext& context)
{
    const RyESize radicand = measure(firstList, context);
    const RyESize index = measure(secondList, context);
    SelectGUI(context.painter, context.options, context.spanFormats);
    size = radicand;
    const QSize sign = RyERootRender::GetExtent(context.painter, radicand, context.options);
    size.width = sign.width() + index.width;
    // The index starts a third of the way up the sign, so it adds height only when it reaches past
    // the sign's top: a sign 30 high with an index 25 high gives max(30, 10 + 25) = 35.
    size.height = std::max(sign.height(), sign.height() / 3 + index.height);
}

void RyEToken::_drawRoot(int x, int y, const RyETypesetContext& context)
{
    const RyESize radicand = firstList.extent;
    const RyESize index = secondList.extent;
    draw(secondList, x, y - radicand.height / 3, context);
    SelectGUI(context.painter, context.options, context.spanFormats);
    // The sign moves left from the index's right edge by three quarters of Slope times the index
    // height, which tucks the index over the slanted stroke. A taller index therefore overlaps
    // more.
    const int xr = x + RyPixel(index.width - 0.75 * RyPixel(RyERootRender::Slope * index.height));
    const int dx = RyERootRender::Draw(context.painter, xr, y + extent.align, radicand, context.options);
    draw(firstList, xr + dx, y, context);
}

void RyEToken::_extentLongDiv(RyESize& size, const RyETypesetContext& context)
{
    const RyESize dividend = measure(firstList, context);
    const RyESize divisor = measure(secondList, context);
    // The settings are selected again before the font height is read, because measuring the lists
    // may have left another font on the painter.
    SelectGUI(context.painter, context.options, context.spanFormats);
    const QSize bracket = RyEDivideRender::GetExtent(
        context.painter, dividend, _currentFontMetrics(context.painter).height(), context.options);
    size = dividend;
    size.width = bracket.width() + divisor.width;
    size.height = bracket.height();
}

void RyEToken::_drawLongDiv(int x, int y, const RyETypesetContext& context)
{
    const RyESize dividend = firstList.extent;
    const RyESize divisor = secondList.extent;
    draw(secondList, x, y, context);
    SelectGUI(context.painter, context.options, context.spanFormats);
    // Divisor, bracket and dividend follow each other from left to right, with both lists on the
    // baseline y. Unlike the root sign, the bracket is also placed by the baseline.
    const int x1 = x + divisor.width;
    const int dx = RyEDivideRender::Draw(
        context.painter, x1, y, dividend, _currentFontMetrics(context.painter).height(), context.options);
    draw(firstList, x1 + dx, y, context);
}
