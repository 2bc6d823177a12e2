// The typesetting frame of tokens and token lists: measuring by type, laying
// a list out on one baseline, drawing, and the stroke that cancels struck-out
// text.

#include "core/Painting.h"
#include "equation/DivisionSign.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"
#include "equation/RyETypesetContext.h"
#include "equation/RyStrikeOutInfo.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

using namespace RyETypeset;

namespace
{

// Lists nested deeper than this measure as nothing and are not drawn, so that
// a pathological input cannot exhaust the call stack of the recursive
// layout. Real mathematics stays far below it.
constexpr int MaximumNesting = 120;
// Counts the lists being laid out on the call stack, measuring and drawing together. It is a plain
// int without locking, so only one thread may typeset at a time.
int nesting = 0;

// Counting in constructor and destructor keeps the number right on every way out of a function,
// including the early return for a list that is too deep.
struct NestingGuard {
    NestingGuard() { ++nesting; }
    ~NestingGuard() { --nesting; }
    // The guard has already counted its own list, so the 120th nested list is still laid out and
    // the 121st is not.
    bool tooDeep() const { return nesting > MaximumNesting; }
};

// Kinds measured and drawn as their text in their own font.
bool isPlainText(RyETokenTypes type)
{
    // Both GetExtent and Draw ask this from their default branch, so a kind added here is measured
    // and drawn alike. TK_QUOTED is drawn as plain text too, but has its own case because
    // measuring it strips the quotes.
    switch (type) {
    case TK_FUNCTION:
    case TK_SEPARATOR:
    case TK_UNIT:
    case TK_SYMBOL:
    case TK_GREEK:
    case TK_RAW:
    case TK_SPACE:
    case TK_OPEN:
    case TK_CLOSE:
    case TK_VARIABLE:
    case TK_WHOLENUMBER:
    case TK_WDSYMBOL:
    case TK_UNBOLDSYMBOL:
    case TK_DOUBLESTRUCK:
    case TK_MTEXTRASYMBOL:
    case TK_SPACEDCOLON:
    case TK_EQUATIONNUMBER:
        return true;
    default:
        return false;
    }
}

// Whether the token's span format is struck out.
bool isStruck(const RyEToken* token, const QList<RyFontColor>& spanFormats)
{
    // An index outside the span formats, negative or too large, counts as not struck out.
    return token->formatIndex >= 0 && token->formatIndex < spanFormats.size()
        && spanFormats.at(token->formatIndex).font.strikeOut();
}

} // namespace

// The size is cached: until dirty is set again, x and previous have no effect. Several routines
// also rewrite the text or fill child lists while measuring, and drawing relies on the result, so
// measuring comes first.
RyESize RyEToken::GetExtent(QPainter* painter, int x, RyESize previous, const RyEOptions& options,
    RyETokenFactory* factory, const QList<RyFontColor>& spanFormats)
{
    if (!dirty)
        return extent;
    // Has to precede the routines below, which take their metrics from the token's font and the
    // painter's current one.
    SelectGUI(painter, options, spanFormats);
    const RyETypesetContext context { painter, options, factory, spanFormats, nullptr };
    RyESize size;
    switch (type) {
    case TK_NUMBER:
        _extentNumber(size, context);
        break;
    // Exponents and subscripts are the only kinds that are given the size of the token before
    // them.
    case TK_POWER:
        _extentPower(size, context, previous);
        break;
    case TK_SUBSCRIPT:
        _extentSubscript(size, context, previous);
        break;
    case TK_SQRT:
        _extentSqrt(size, context);
        break;
    case TK_ROOT:
        _extentRoot(size, context);
        break;
    case TK_FRACTION:
        _extentFraction(size, context);
        break;
    case TK_SMALLFRACTION:
        _extentSmallFraction(size, context);
        break;
    case TK_COLUMN:
        _extentColumn(size, context);
        break;
    case TK_MATRIX:
        _extentMatrix(size, context, x);
        break;
    case TK_LONGDIV:
        _extentLongDiv(size, context);
        break;
    case TK_ARCSINCOSTAN:
        _extentArcSinCosTan(size, context);
        break;
    case TK_SPACEDSYMBOL:
    case TK_ADD:
    case TK_EQUAL:
    case TK_GREATER:
    case TK_LESS:
        _extentSpacedSymbols(size, context, x);
        break;
    case TK_MULTIPLY:
        _extentMultiply(size, context);
        break;
    case TK_DIVIDE:
        // A "/" left over from the fraction passes takes no room.
        if (isDivisionSign(this))
            _extentSpacedSymbols(size, context, x);
        break;
    case TK_SUBTRACT:
        _extentSubtract(size, context);
        break;
    case TK_QUOTED:
        _extentQuoted(size, context);
        break;
    case TK_DEGREE:
        _extentDegree(size, context);
        break;
    case TK_PERMUTATION:
    case TK_COMBINATION:
        _extentPermComb(size, context);
        break;
    case TK_DELTA:
        _extentDelta(size, context);
        break;
    case TK_BRACKETS:
        _extentBrackets(size, context);
        break;
    case TK_MODIFIER:
        _extentModifier(size, context);
        break;
    case TK_ABVECTOR:
        _extentABVector(size, context);
        break;
    case TK_LCVECTOR:
        _extentLCVector(size, context);
        break;
    case TK_IVRIGHT:
    case TK_IVLEFT:
    case TK_IVBOTH:
        _extentIndicatedVector(size, context);
        break;
    case TK_ARC:
        _extentArc(size, context);
        break;
    case TK_CODEDRAW2:
        _extentCodeDraw(size, context);
        break;
    // With a TabWidth of 40, a tab at x = 50 is 40 - 10 = 30 wide and ends at the stop 80. A tab
    // that already stands on a stop gets the full 40.
    case TK_TAB:
        // Tab stops count from the start of the list being measured. A tab
        // width of 0 (allowed by the settings) gives no stops at all.
        if (options.TabWidth > 0)
            size.width = options.TabWidth - x % options.TabWidth;
        break;
    default:
        // Markers of the parse and the kinds without a routine of their own
        // take no room.
        if (isPlainText(type))
            _extentText(size, context);
        break;
    }
    // The whole size is replaced, adjust included, so the shifts stored by SetRenderLevel and
    // SetInternalLevels have to be applied after measuring.
    extent = size;
    dirty = false;
    return extent;
}

// Does not look at dirty: the routines place their parts by the extents of the last measurement,
// and that same extent is returned.
RyESize RyEToken::Draw(QPainter* painter, int x, int y, bool first, const RyEOptions& options,
    RyETokenFactory* factory, const QList<RyFontColor>& spanFormats, RyStrikeOutInfo& strikeOut)
{
    SelectGUI(painter, options, spanFormats);
    // The caller's strikeOut travels in the context, so child lists continue the same struck-out
    // run.
    const RyETypesetContext context { painter, options, factory, spanFormats, &strikeOut };
    switch (type) {
    case TK_NUMBER:
        _drawNumber(x, y, context);
        break;
    case TK_POWER:
    case TK_SUBSCRIPT:
        _drawRaisedList(x, y, context);
        break;
    case TK_SQRT:
        _drawSqrt(x, y, context);
        break;
    case TK_ROOT:
        _drawRoot(x, y, context);
        break;
    case TK_FRACTION:
        _drawFraction(x, y, context);
        break;
    case TK_SMALLFRACTION:
        _drawSmallFraction(x, y, context);
        break;
    case TK_COLUMN:
        _drawColumn(x, y, context);
        break;
    case TK_MATRIX:
        _drawMatrix(x, y, context);
        break;
    case TK_LONGDIV:
        _drawLongDiv(x, y, context);
        break;
    case TK_ARCSINCOSTAN:
        _drawArcSinCosTan(x, y, context);
        break;
    case TK_SPACEDSYMBOL:
    case TK_ADD:
    case TK_EQUAL:
    case TK_GREATER:
    case TK_LESS:
    // Multiplication has its own measuring routine but shares this drawing, which prints the sign
    // that measuring stored in text.
    case TK_MULTIPLY:
        _drawSpacedSymbol(x, y, first, context);
        break;
    case TK_DIVIDE:
        // The same test as in GetExtent, so a "/" that was given no room is not painted either.
        if (isDivisionSign(this))
            _drawSpacedSymbol(x, y, first, context);
        break;
    case TK_SUBTRACT:
        _drawSubtract(x, y, context);
        break;
    case TK_DEGREE:
        _drawDegree(x, y, context);
        break;
    case TK_PERMUTATION:
    case TK_COMBINATION:
        _drawPermComb(x, y, context);
        break;
    case TK_QUOTED:
        _drawText(x, y, context);
        break;
    case TK_BRACKETS:
        _drawBrackets(x, y, context);
        break;
    case TK_MODIFIER:
        _drawModifier(x, y, context);
        break;
    case TK_ABVECTOR:
        _drawABVector(x, y, context);
        break;
    case TK_LCVECTOR:
        _drawLCVector(x, y, context);
        break;
    case TK_IVRIGHT:
        _drawIVRight(x, y, context);
        break;
    case TK_IVLEFT:
        _drawIVLeft(x, y, context);
        break;
    case TK_IVBOTH:
        _drawIVBoth(x, y, context);
        break;
    case TK_ARC:
        _drawArc(x, y, context);
        break;
    case TK_CODEDRAW2:
        _drawCodeDraw(x, y, context);
        break;
    default:
        if (isPlainText(type))
            _drawText(x, y, context);
        break;
    }
    return extent;
}

void RyEToken::SetRenderLevel(int level, const RyEOptions&)
{
    // RyETokenList::Draw adds adjust to the baseline. Since y grows downwards, a positive level
    // lowers the token and a negative one lifts it.
    extent.adjust = level;
}

void RyEToken::_drawText(int x, int y, const RyETypesetContext& context)
{
    if (isActive(context.painter))
        context.painter->drawText(x, y, text);
}

void RyEToken::_drawRaisedList(int x, int y, const RyETypesetContext& context)
{
    // The raise is subtracted from y, so a positive value lifts the child list and a negative one
    // lowers it.
    firstList.Draw(context.painter, x, y - extent.raise, context.options, context.factory,
        context.spanFormats, *context.strikeOut);
}

RyESize RyETokenList::GetExtent(QPainter* painter, const RyEOptions& options, RyETokenFactory* factory,
    const QList<RyFontColor>& spanFormats)
{
    if (!dirty)
        return extent;
    const NestingGuard guard;
    // Returns without storing anything: the list stays dirty, and its extent keeps its former
    // value.
    if (guard.tooDeep())
        return RyESize();

    // "Cambria Math" has a tall line; the list's descent starts from its text font.
    const QFont font = measuringFont(options.Font);
    if (isActive(painter))
        painter->setFont(font);
    const int descent = metrics(painter, font).descent();

    RyESize size;
    // This align survives only in an empty list, because the first entry of the loop replaces it.
    size.align = descent;
    // Starting at 0 keeps tokens with a negative align from pulling the line's bottom above the
    // baseline.
    int largestDescent = 0;
    RyESize previous;
    // Each token is measured at its offset from the list's start, which tabs and spaced operators
    // depend on. Ascent and descent grow separately: a token 16 high with align 4 gives 12 and 4,
    // and a following one 26 high with align -2 raises the ascent to 28, so the line is 32 high
    // with align 4.
    for (RyEToken* token : qAsConst(tokens)) {
        // A null entry stands for a TK_ERROR token: no room.
        const RyESize t = token
            ? token->GetExtent(painter, size.width, previous, options, factory, spanFormats)
            : RyESize();
        size.width += t.width;
        const int ascent = std::max(size.height - size.align, t.height - t.align);
        largestDescent = std::max(largestDescent, t.align);
        size.height = ascent + largestDescent;
        size.align = largestDescent;
        previous = t;
    }
    extent = size;
    dirty = false;
    return extent;
}

void RyETokenList::Draw(QPainter* painter, int x, int y, const RyEOptions& options, RyETokenFactory* factory,
    const QList<RyFontColor>& spanFormats, RyStrikeOutInfo& strikeOut)
{
    if (!isActive(painter) || tokens.isEmpty())
        return;
    const NestingGuard guard;
    if (guard.tooDeep())
        return;

    int advance = 0;
    RyESize previous;
    for (int i = 0; i < tokens.size(); ++i) {
        RyEToken* token = tokens.at(i);
        RyESize t;
        if (token) {
            // The token's own adjust shifts it off the common baseline. Only the entry at index 0
            // counts as first, which decides where a spaced operator puts its glyph.
            token->Draw(painter, x + advance, y + token->extent.adjust, i == 0, options, factory, spanFormats,
                strikeOut);
            // For a token that is already measured this returns the stored size, and the position
            // passed in plays no part.
            t = token->GetExtent(painter, x + advance, previous, options, factory, spanFormats);
        }

        if (token && isStruck(token, spanFormats)) {
            // The box runs from the token's ascent to its descent around the shifted baseline: at
            // y = 100 with adjust 0, height 20 and align 5 it covers 85 to 105.
            const QRectF box(x + advance, y + t.adjust - (t.height - t.align), t.width, t.height);
            // Neighbouring struck tokens merge into one box and so share one stroke: boxes from 10
            // to 20 and from 20 to 35 become one from 10 to 35. A struck bracket pair extends a
            // run that is already active but does not open one.
            if (strikeOut.active) {
                strikeOut.rect = strikeOut.rect.united(box);
            } else if (token->type != TK_BRACKETS) {
                strikeOut.rect = box;
                strikeOut.active = true;
            }
        } else if (strikeOut.active) {
            // The first token that is not struck, or a null entry, ends the run with one diagonal
            // from top left to bottom right. A run still open after the last token stays in
            // strikeOut for the caller to carry on or close.
            painter->drawLine(QLineF(strikeOut.rect.topLeft(), strikeOut.rect.bottomRight()));
            strikeOut.reset();
        }
        advance += t.width;
        previous = t;
    }
}

void RyETokenList::SetInternalLevels(const RyEOptions&)
{
    // Every list reached through first and second child lists, without
    // recursion; the order does not matter, each list is settled by itself.
    QVarLengthArray<RyETokenList*, 32> pending;
    // Works on the extents of a finished measurement, so the lists have to be measured before this
    // call.
    pending.append(this);
    while (!pending.isEmpty()) {
        RyETokenList* list = pending.last();
        pending.removeLast();
        const RyEToken* before = nullptr;
        for (RyEToken* token : qAsConst(list->tokens)) {
            if (!token) {
                // A null entry separates its neighbours, so a power behind it is not matched with
                // a bracket in front of it.
                before = nullptr;
                continue;
            }
            if (!token->firstList.isEmpty())
                pending.append(&token->firstList);
            if (!token->secondList.isEmpty())
                pending.append(&token->secondList);
            // Only a power directly after a bracket pair and shorter than it is moved; one as tall
            // as the pair or taller keeps its level.
            if (before && before->type == TK_BRACKETS && token->type == TK_POWER
                && token->extent.height < before->extent.height) {
                // With a list align of 10, brackets 40 high with align 10 and a power 20 high,
                // adjust becomes 10 + 30 - 16 = 24. Drawing adds this to y and then subtracts the
                // raise, so the exponent's baseline is y + 24 - raise.
                token->extent.adjust = RyPixel(list->extent.align
                    + (before->extent.height - before->extent.align) - 0.8 * token->extent.height);
            }
            before = token;
        }
    }
}
