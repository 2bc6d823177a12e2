#pragma once

#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"

// The factorial sign "!" stays a raw token through the parse: the execute
// text writes it as typed, after its operand. It belongs to the operand it
// is written after, also beside a fraction bar or a division sign: "x/3!" is
// x over 3!, "3!/x" is 3! over x and "x ÷ 3!" divides by 3!.

inline bool isFactorialSign(const RyEToken* token)
{
    return token && token->type == TK_RAW && token->text.size() == 1 && token->text.at(0) == QLatin1Char('!');
}

inline bool isFactorialSign(const RyETokenList& list, int index)
{
    return isFactorialSign(list.GetAt(index));
}

// The end (exclusive) of the factorial signs from `index` on.
inline int factorialsEnd(const RyETokenList& list, int index)
{
    while (isFactorialSign(list, index))
        ++index;
    return index;
}
