#pragma once

#include "equation/RyEToken.h"

#include <QChar>

// Raised digits ("x²", "x⁻¹", "2x²³") are a power as a textbook prints it:
// the exponent is the raised run and ends where the run does. The power
// sign made for such a run keeps the raised characters as its text, so that
// the passes after it can tell it from a typed "^", whose exponent is the
// run of operands after it ("x^2/4" is x^(2/4), "x²/4" is x² over 4).

constexpr ushort RaisedMinus = 0x207B;

// The digit a raised digit stands for ("²" is 2), or -1.
inline int raisedDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        return c.unicode() >= 0x2074 && c.unicode() <= 0x2079 ? c.unicode() - 0x2070 : -1;
    }
}

inline bool isRaised(QChar c)
{
    return c.unicode() == RaisedMinus || raisedDigit(c) >= 0;
}

// Whether the token is the power sign of a run of raised digits.
inline bool isRaisedPowerSign(const RyEToken* token)
{
    return token && token->type == TK_POWER && !token->text.isEmpty() && isRaised(token->text.at(0));
}
