#pragma once

#include "equation/RyEToken.h"

#include <QChar>
#include <QString>

// Raised digits ("x²", "x⁻¹", "2x²³") are a power as a textbook prints it:
// the exponent is the raised run and ends where the run does. The power
// sign made for such a run keeps the raised characters as its text, so that
// the passes after it can tell it from a typed "^", whose exponent is the
// run of operands after it ("x^2/4" is x^(2/4), "x²/4" is x² over 4). A
// number typed right after a letter or a bracket is such an exponent too.

constexpr ushort RaisedMinus = 0x207B;

// The printed roots with their index in the sign.
constexpr ushort CubeRootSign = 0x221B; // ∛
constexpr ushort FourthRootSign = 0x221C; // ∜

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

// The index of a printed root sign as typed: 3 for "∛", 4 for "∜", the
// raised digits before "√" ("⁵√" is 5); empty for any other text, "√"
// among them.
inline QString printedRootIndex(const QString& sign)
{
    if (sign.size() == 1)
        return sign.at(0).unicode() == CubeRootSign  ? QStringLiteral("3")
            : sign.at(0).unicode() == FourthRootSign ? QStringLiteral("4")
                                                     : QString();
    if (sign.size() < 2 || sign.back().unicode() != 0x221A)
        return QString();
    QString index;
    for (int i = 0; i + 1 < sign.size(); ++i) {
        const int digit = raisedDigit(sign.at(i));
        if (digit < 0)
            return QString();
        index += QLatin1Char(char('0' + digit));
    }
    return index;
}

inline bool isRaised(QChar c)
{
    return c.unicode() == RaisedMinus || raisedDigit(c) >= 0;
}

// Whether the power sign's exponent ends where it was written: the sign of a
// run of raised digits, which keeps the raised characters as its text, or
// of a number typed right after its base ("x2", "(x + 1)2"), which keeps
// that number as its text. A typed "^" (text "^") takes the operand run
// after it instead.
inline bool endsItsExponent(const RyEToken* token)
{
    if (!token || token->type != TK_POWER || token->text.isEmpty())
        return false;
    const QChar first = token->text.at(0);
    return isRaised(first) || (first >= QLatin1Char('0') && first <= QLatin1Char('9'))
        || first == QLatin1Char('.') || first == QLatin1Char(',');
}
