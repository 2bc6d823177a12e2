#pragma once

#include "equation/BlankOperands.h"
#include "equation/RyEToken.h"

// The division sign of printed text divides what stands before it by the
// one factor after it, left to right with the products around it, as a
// textbook reads it. It is typed as "÷", or as a slash with a blank beside
// it: "sin x / x" is sin x over x, "x / 2 / 2" is x over 4, while the
// unspaced slash keeps the program's fraction notation ("sin x/2" is the
// sine of x/2, "a/b/c" is a over b/c).
//
// "÷" is a TK_DIVIDE that never builds a fraction: the execute text writes
// it as the "/" of the evaluator, and the text of the token keeps the sign,
// so that it is drawn as typed. A spaced slash builds the fraction of its
// dividend over its divisor, so that the typeset entry shows it as read.
constexpr ushort DivisionSignCharacter = 0x00F7;

inline bool isDivisionSign(const RyEToken* token)
{
    return token && token->type == TK_DIVIDE && token->text.size() == 1
        && token->text.at(0).unicode() == DivisionSignCharacter;
}

// Whether the token at `index` is a slash with a blank right before or right
// after it. Asked before the fraction bars group their operands, while the
// blanks stand where they were typed.
inline bool isSpacedSlash(const RyETokenList& list, int index)
{
    const RyEToken* token = list.GetAt(index);
    return token && token->type == TK_DIVIDE && token->text == QLatin1String("/")
        && (isBlank(list.TokenAt(index - 1)) || isBlank(list.TokenAt(index + 1)));
}

// A division sign without one reading ("1÷2x", "1 / 2x", a sign with no
// dividend or divisor) is left raw: drawn as typed, and written in the
// execute text as "÷", which no evaluator reads, so that the entry is not
// drawn.
inline void leaveUnread(RyEToken* sign)
{
    sign->type = TK_RAW;
    sign->dirty = true;
}

inline bool isUnreadDivisionSign(const RyEToken& token)
{
    return token.type == TK_RAW && token.text.size() == 1
        && (token.text.at(0) == QLatin1Char('/') || token.text.at(0).unicode() == DivisionSignCharacter);
}

// Whether the exports write the token as their division sign "÷": a "÷"
// that divides, a "/" the fraction passes left over, and a sign left
// without one reading, which the flat form writes as "÷" too. Every format
// writes all three alike.
inline bool isWrittenAsDivisionSign(const RyEToken& token)
{
    return token.type == TK_DIVIDE || isUnreadDivisionSign(token);
}
