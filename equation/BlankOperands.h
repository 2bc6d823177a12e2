#pragma once

#include "equation/RyETokenList.h"

// A blank typed beside an operator sign is no operand: "1 / x" is 1 over x
// as "1/x" is, "x ^ 2" is x squared, "3 root 8" the cube root of 8. Every
// pass that takes an operand from beside a sign looks past the blanks for
// it; where it finds one there, the blanks between the sign and the operand
// are dropped, so that the operand stands next to its sign as the later
// passes and the typesetting expect, and the sign is drawn as without them.
// Where no operand stands beyond the blanks they stay, and the operand is
// empty as before.

inline bool isBlank(RyETokenTypes type)
{
    return type == TK_SPACE || type == TK_NOSPACE;
}

// The first position from `start` whose token is no blank, or the count.
inline int skipBlanks(const RyETokenList& list, int start)
{
    int j = start;
    while (j < list.count() && isBlank(list.TokenAt(j)))
        ++j;
    return j;
}

// Drops the blanks right after `sign` when `isOperand(position)` holds for
// the position of the token after them.
template <class IsOperand> void dropBlanksAfter(RyETokenList& list, int sign, IsOperand isOperand)
{
    int beyond = sign + 1;
    while (isBlank(list.TokenAt(beyond)))
        ++beyond;
    if (beyond == sign + 1 || beyond >= list.count() || !isOperand(beyond))
        return;
    list.tokens.remove(sign + 1, beyond - sign - 1);
}

// Drops the blanks right before `sign` when `isOperand(position)` holds for
// the position of the token before them; answers how many were dropped, by
// which the sign moved to the left.
template <class IsOperand> int dropBlanksBefore(RyETokenList& list, int sign, IsOperand isOperand)
{
    int beyond = sign - 1;
    while (beyond >= 0 && isBlank(list.TokenAt(beyond)))
        --beyond;
    if (beyond == sign - 1 || beyond < 0 || !isOperand(beyond))
        return 0;
    const int dropped = sign - 1 - beyond;
    list.tokens.remove(beyond + 1, dropped);
    return dropped;
}

// Whether the token at `position` closes a bracket group: a closing bracket
// that matches nothing before it is no operand.
inline bool closesGroup(const RyETokenList& list, int position)
{
    return list.TokenAt(position) == TK_CLOSE && list.FindOpeningBracket(position) >= 0;
}

// A predicate on the position of a token for the two above, from one on its
// type.
template <class TypeTest> auto typeAt(const RyETokenList& list, TypeTest test)
{
    return [&list, test](int position) { return test(list.TokenAt(position)); };
}
