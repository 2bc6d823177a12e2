#pragma once

#include "equation/RyEToken.h"

// A typed bracket that the parse takes as the brackets of an operand (an
// exponent, a numerator, a radicand) is made logical: its text is emptied,
// so that it still groups but is not drawn. Absolute-value bars ("|", and
// the bar brackets "|[", "]|", "[|", "|]") are no mere grouping: they keep
// their text, so that |x|/2 stays the absolute value over 2.
inline bool isBarBracket(const RyEToken* bracket)
{
    return bracket && bracket->text.contains(QLatin1Char('|'));
}

// The typed text stays as the characters the logical bracket replaced
// (secondText), which its bracket group keeps (typedButNotDrawn): a number
// before a bracket typed reads as a product with it however it is drawn.
inline void makeLogical(RyEToken* bracket)
{
    if (!bracket || isBarBracket(bracket))
        return;
    if (!bracket->text.isEmpty())
        bracket->secondText = bracket->text;
    bracket->text.clear();
    bracket->dirty = true;
}

// Whether a bracket group opens with a bracket that was typed and that the
// parse made logical, as around a numerator in "2(3)/x".
inline bool typedButNotDrawn(const RyEToken* brackets)
{
    return brackets && brackets->type == TK_BRACKETS && !brackets->secondText.isEmpty();
}
