#pragma once

#include "equation/RyEToken.h"

// The division sign "÷" divides what stands before it by the operand after
// it, left to right with the products around it, as a textbook reads it:
// it is a TK_DIVIDE that never builds a fraction, and the execute text
// writes it as the "/" of the evaluator. The text of the token keeps the
// sign, so that it is drawn as typed.
constexpr ushort DivisionSignCharacter = 0x00F7;

inline bool isDivisionSign(const RyEToken* token)
{
    return token && token->type == TK_DIVIDE && token->text.size() == 1
        && token->text.at(0).unicode() == DivisionSignCharacter;
}
