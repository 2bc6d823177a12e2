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

inline void makeLogical(RyEToken* bracket)
{
    if (!bracket || isBarBracket(bracket))
        return;
    bracket->text.clear();
    bracket->dirty = true;
}
