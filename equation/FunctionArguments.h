#pragma once

#include "equation/BlankOperands.h"
#include "equation/FactorialSign.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"

// What a function takes as its argument, for the passes that bracket it
// (RyEquation6) and those that take a function as one operand of "/", "÷"
// and the separator (the fraction and division-sign passes of RyETokenList):
// asked in one place, so that the two cannot disagree where an argument ends.

// What an unbracketed argument is made of: numbers, letters, units, powers
// and bracket groups ("sin 2x", "sin 2(x + 1)", "sin x²").
inline bool isArgumentToken(RyETokenTypes type)
{
    return type == TK_NUMBER || type == TK_UNIT || type == TK_GREEK || type == TK_VARIABLE || type == TK_POWER
        || type == TK_OPEN;
}

// The end (exclusive) of the argument run from `start`: argument tokens, and
// everything inside a bracket opened within the run, the closing bracket
// that ends it included. An unclosed bracket runs to the end of the list.
inline int argumentRunEnd(const RyETokenList& list, int start)
{
    int depth = 0;
    int j = start;
    for (; j < list.count(); ++j) {
        const RyETokenTypes type = list.TokenAt(j);
        if (depth > 0) {
            if (type == TK_OPEN)
                ++depth;
            else if (type == TK_CLOSE)
                --depth;
            continue;
        }
        if (!isArgumentToken(type))
            break;
        if (type == TK_OPEN)
            ++depth;
    }
    return j;
}

// Whether the token may stand in a number in brackets: digits (with a
// decimal sign last, "5."), π, e, the signs of arithmetic, factorial signs,
// brackets and blanks.
inline bool belongsToNumber(const RyEToken* token)
{
    if (!token)
        return false;
    switch (token->type) {
    case TK_NUMBER:
    case TK_ADD:
    case TK_SUBTRACT:
    case TK_MULTIPLY:
    case TK_DIVIDE:
    case TK_POWER:
    case TK_OPEN:
    case TK_CLOSE:
    case TK_SPACE:
    case TK_NOSPACE:
        return true;
    case TK_GREEK:
        return token->text == QLatin1String("p") || token->text == QStringLiteral("\u03C0");
    case TK_VARIABLE:
        return token->text == QLatin1String("e");
    case TK_QUOTED:
        return token->text == QLatin1String("."); // "5." ends in its decimal sign
    default:
        return isFactorialSign(token);
    }
}

// Whether the token is a letter that stands for a variable or a constant of
// the page, not for a number every page knows (e, π).
inline bool isLetterOperand(const RyEToken* token)
{
    return token && (token->type == TK_VARIABLE || token->type == TK_GREEK) && !belongsToNumber(token);
}

// Whether the token is the letter of a variable a curve is drawn in: x, y,
// z, t, r or θ. The unit i, e, π and a constant's letter are no variable.
inline bool isVariableLetter(const RyEToken* token)
{
    if (!token)
        return false;
    if (token->type == TK_GREEK)
        return token->text == QStringLiteral("\u03B8");
    if (token->type != TK_VARIABLE || token->text.size() != 1)
        return false;
    const QChar letter = token->text.at(0);
    return letter == QLatin1Char('x') || letter == QLatin1Char('y') || letter == QLatin1Char('z')
        || letter == QLatin1Char('t') || letter == QLatin1Char('r');
}

// A function's name, a number in brackets and the variable's letter right
// after the bracket, as a book prints the argument's factor: "cos (π/3)x"
// is cos((π/3)x) as "cos 2x" is cos(2x). The end (exclusive) of such an
// argument whose bracket opens at `opening`: the bracket and the argument
// run after it ("cos (π/3)x²" takes x²). -1 where the bracket is never
// closed, holds anything but a number, or no variable follows it at once (a
// blank or a sign between, "cos(π/3) x", "cos(π/3)*x", leaves the call an
// operand of its own, as "cos(x)x" is; so do i, e, π and a constant's
// letter: "ln(5)i" is i·ln 5, "cos(2)a" is a·cos 2).
inline int bracketedFactorArgumentEnd(const RyETokenList& list, int opening)
{
    const int closing = list.FindClosingBracket(opening);
    if (closing < 0 || !isVariableLetter(list.GetAt(closing + 1)))
        return -1;
    bool number = false;
    for (int j = opening + 1; j < closing; ++j) {
        const RyEToken* token = list.GetAt(j);
        if (!belongsToNumber(token))
            return -1;
        number = number || token->type == TK_NUMBER || token->type == TK_GREEK || token->type == TK_VARIABLE;
    }
    return number ? argumentRunEnd(list, closing + 1) : -1;
}

// Whether the head's bracketed argument may be followed by its factor's
// letter: a function's name or an inverse function's, not a root sign or an
// arc ("√(2)x" is √2 times x).
inline bool takesBracketedFactor(RyETokenTypes head)
{
    return head == TK_FUNCTION || head == TK_ARCSINCOSTAN;
}

// Words written before their argument: "sin x", "sqrt(x)", "arc AB".
inline bool isPrefixHead(RyETokenTypes type)
{
    return type == TK_FUNCTION || type == TK_ARCSINCOSTAN || type == TK_SQRT || type == TK_ARC;
}

// The end (exclusive) of a bracket group opening at `opening`; an unclosed
// group runs to the end of the list.
inline int groupEnd(const RyETokenList& list, int opening)
{
    const int closing = list.FindClosingBracket(opening);
    return closing < 0 ? list.count() : closing + 1;
}

// The end (exclusive) of the power signs with their exponent groups from
// `j` on: a power written after a call raises the call's value, so it
// belongs to the operand the call is.
inline int powersEnd(const RyETokenList& list, int j)
{
    while (list.TokenAt(j) == TK_POWER && list.TokenAt(j + 1) == TK_OPEN)
        j = groupEnd(list, j + 1);
    return j;
}

// A function written with its argument is one operand of "/", "&" and the
// separator, so that "1/sin(x)" has the denominator sin(x) and "sin(x)/x"
// the numerator sin(x), rather than an empty denominator or the sine of a
// fraction. The end (exclusive) of such an operand whose head is at `head`:
// the head; for a function a power or subscript sign with its group, or a
// number right after it ("sin^2", "log2"); then, after any blanks, the
// bracketed argument with the powers after it ("2/sin(x)^2" is 2 over
// sin²x, as "2/(x)^2" is 2 over x²), a function's number in brackets with
// the letters it is the factor of ("1/cos (π/3)x"), or a run of operand
// tokens and bracket groups.
inline int functionOperandEnd(const RyETokenList& list, int head)
{
    int j = head + 1;
    if (list.TokenAt(head) == TK_FUNCTION) {
        const RyETokenTypes sign = list.TokenAt(j);
        if ((sign == TK_POWER || sign == TK_SUBSCRIPT) && list.TokenAt(j + 1) == TK_OPEN)
            j = groupEnd(list, j + 1);
        else if (sign == TK_NUMBER)
            ++j;
    }
    int k = j;
    while (isBlank(list.TokenAt(k)))
        ++k;
    if (list.TokenAt(k) == TK_OPEN) {
        const int factorEnd
            = takesBracketedFactor(list.TokenAt(head)) ? bracketedFactorArgumentEnd(list, k) : -1;
        return factorEnd >= 0 ? factorEnd : powersEnd(list, groupEnd(list, k));
    }
    const int end = argumentRunEnd(list, k);
    return end > k ? end : j;
}
