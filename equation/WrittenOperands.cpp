/*
 * Settles how neighbouring operands meet when a token tree is written as one line of text, mostly
 * by following a single path from an operand down to its first or last token. writtenEnd picks the
 * end token of a list, and the walks built on it pass through logical bracket pairs, which are not
 * printed, until a token type decides the answer. The trees are only read, and nothing is kept
 * between calls. A single-path loop gives up after 64 steps with a fixed answer, while holdsLetter
 * searches whole subtrees with a stack of its own.
 */
#include "equation/WrittenOperands.h"

#include "equation/BlankOperands.h"
#include "equation/BracketKind.h"
#include "equation/FactorialSign.h"
#include "equation/FunctionArguments.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"

#include <QVarLengthArray>

const RyEToken* writtenEnd(const RyETokenList& list, bool last)
{
    const int count = list.count();
    for (int n = 0; n < count; ++n) {
        // One loop serves both directions: in a list of three with `last` set, n = 0, 1, 2 visits
        // positions 2, 1, 0.
        const RyEToken* token = list.tokens.at(last ? count - 1 - n : n);
        // Null entries are passed over like blanks, so a list of nothing else gives null, as an
        // empty one does. The loops of the callers end on that null.
        if (token && token->type != TK_SPACE && token->type != TK_NOSPACE && token->type != TK_TAB)
            return token;
    }
    return nullptr;
}

bool holdsConstantValue(const RyEToken* token)
{
    // Typed numbers and substituted constants are both TK_NUMBER; a filled secondText is what
    // tells them apart.
    return token && token->type == TK_NUMBER && !token->secondText.isEmpty();
}

bool holdsValueOfConstant(const RyETokenList& list, int depth)
{
    for (const RyEToken* token : list.tokens) {
        // Only first child lists are entered, and a value more than eight levels below the
        // starting list counts as absent.
        if (holdsConstantValue(token)
            || (token && depth < 8 && holdsValueOfConstant(token->firstList, depth + 1)))
            return true;
    }
    return false;
}

bool isCompoundValue(const RyEToken* token)
{
    if (!holdsConstantValue(token))
        return false;
    const QString& text = token->text;
    // A leading minus is skipped, so "-2.5" is one plain number, while "1/3" is compound at its
    // slash and "pi/4" at its first letter.
    for (int i = text.startsWith(QLatin1Char('-')) ? 1 : 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isDigit() && c != QLatin1Char('.'))
            return true;
    }
    return false;
}

const RyEToken* endNumber(const RyEToken* token, bool last)
{
    for (int depth = 0; token && depth < 64; ++depth) {
        switch (token->type) {
        case TK_NUMBER:
            return token;
        case TK_FRACTION:
        case TK_SMALLFRACTION:
            // For 2/3 this goes to the numerator 2 when the beginning is asked for and to the
            // denominator 3 when the end is.
            token = writtenEnd(last ? token->secondList : token->firstList, last);
            break;
        case TK_POWER:
        case TK_SQRT:
        case TK_ROOT:
            // These tokens begin with their own sign, not with a number. Their content can only
            // supply the end, as the 23 of a power with exponent 23 does.
            if (!last)
                return nullptr;
            token = writtenEnd(token->firstList, last);
            break;
        case TK_BRACKETS:
            if (bracketKind(token->text) != BracketKind::Logical)
                return nullptr; // a bracket printed ends it
            token = writtenEnd(token->firstList, last);
            break;
        default:
            return nullptr;
        }
    }
    return nullptr;
}

const RyEToken* displayedEndNumber(const RyEToken* token)
{
    for (int depth = 0; token && depth < 64; ++depth) {
        switch (token->type) {
        case TK_NUMBER:
            return token;
        case TK_ROOT: {
            const RyEToken* index = writtenEnd(token->secondList, true);
            // The root token itself is returned for the unwritten index 2, so a non-null result is
            // not necessarily a TK_NUMBER, and its text need not be the number.
            if (!index)
                return token;
            token = index;
            break;
        }
        case TK_FRACTION:
        case TK_SMALLFRACTION:
            token = writtenEnd(token->secondList, true);
            break;
        case TK_POWER:
        case TK_SQRT:
            token = writtenEnd(token->firstList, true);
            break;
        case TK_BRACKETS:
            if (bracketKind(token->text) != BracketKind::Logical)
                return nullptr;
            token = writtenEnd(token->firstList, true);
            break;
        default:
            return nullptr;
        }
    }
    return nullptr;
}

bool numberAtEnd(const RyEToken* token, bool last)
{
    return endNumber(token, last) != nullptr;
}

bool needsBracketsAsBase(const RyETokenList& list)
{
    const RyETokenList* written = &list;
    for (int depth = 0; depth < 64; ++depth) {
        const RyEToken* only = writtenEnd(*written, false);
        // The same pointer from both ends means exactly one written token. An empty list and a
        // list of several tokens both ask for brackets.
        if (!only || only != writtenEnd(*written, true))
            return true;
        switch (only->type) {
        case TK_NUMBER:
            // 2.5 stands alone as a base, whereas "-2" and a constant's "1/3" need brackets.
            return isCompoundValue(only) || only->text.startsWith(QLatin1Char('-'));
        case TK_VARIABLE:
        case TK_GREEK:
            return false;
        case TK_BRACKETS:
            // A logical pair is not written: what it holds is the base.
            if (bracketKind(only->text) != BracketKind::Logical)
                return true;
            written = &only->firstList;
            break;
        default:
            return true;
        }
    }
    return true;
}

const RyEToken* firstWritten(const RyEToken* token)
{
    for (int depth = 0; token && depth < 64; ++depth) {
        const bool logical = token->type == TK_BRACKETS && bracketKind(token->text) == BracketKind::Logical;
        if (!logical && token->type != TK_FRACTION && token->type != TK_SMALLFRACTION)
            return token;
        // Position 0 is taken as it stands, unlike in writtenEnd: a leading TK_SPACE is itself the
        // result.
        token = token->firstList.isEmpty() ? nullptr : token->firstList.tokens.at(0);
    }
    return nullptr;
}

bool negativeValueBefore(const RyEToken* token, const RyEToken* next)
{
    // A compound value such as "-1/3" is left out because it is written in brackets anyway; a
    // plain "-2" before a TK_POWER gives true.
    return holdsConstantValue(token) && token->text.startsWith(QLatin1Char('-')) && !isCompoundValue(token)
        && ((next && next->type == TK_POWER) || isFactorialSign(next));
}

bool writtenAsBase(const RyEToken* token)
{
    for (int depth = 0; token && depth < 64; ++depth) {
        switch (token->type) {
        // A typed number passes, and so does a constant's 3. A constant's "-2" fails because the
        // power would take only the 2, but "-1/3" passes since its brackets hold it together.
        case TK_NUMBER:
            return !holdsConstantValue(token) || !token->text.startsWith(QLatin1Char('-'))
                || isCompoundValue(token);
        case TK_VARIABLE:
        case TK_GREEK:
        case TK_SQRT:
        case TK_POWER:
        case TK_FUNCTION:
        case TK_ARCSINCOSTAN:
            return true;
        case TK_RAW:
            return isFactorialSign(token);
        case TK_BRACKETS: {
            if (bracketKind(token->text) != BracketKind::Logical)
                return true;
            const RyEToken* first = writtenEnd(token->firstList, false);
            const RyEToken* last = writtenEnd(token->firstList, true);
            // A group with different ends qualifies only in the shape of sin(x): a function name
            // first and a typed pair last. A group with one written token is judged by that token
            // in the next round, and an empty one ends the loop with false.
            if (first && last && first != last)
                return (first->type == TK_FUNCTION || first->type == TK_ARCSINCOSTAN)
                    && last->type == TK_BRACKETS && bracketKind(last->text) == BracketKind::Typed;
            token = first;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

bool isFunctionArgument(const RyETokenList& list, int index)
{
    // Asked of every group the display form writes: the list's tokens are
    // read directly, `index` lying within it or one past its end.
    if (index > list.count())
        return false;
    // For "sin", a power, a blank and then the group at index 3, the search steps back over
    // positions 2 and 1 and finds the name at 0. A number or letter in between ends it, since the
    // name then already has its argument.
    for (int j = index - 1; j >= 0; --j) {
        const RyEToken* token = list.tokens.at(j);
        const RyETokenTypes type = token ? token->type : TK_ERROR;
        if (type == TK_FUNCTION || type == TK_ARCSINCOSTAN)
            return true;
        if (!isBlank(type) && type != TK_POWER && type != TK_SUBSCRIPT)
            return false;
    }
    return false;
}

bool writtenBareArgument(const RyETokenList& list, int index)
{
    const RyEToken* group = list.GetAt(index);
    if (!group || group->type != TK_BRACKETS || bracketKind(group->text) != BracketKind::Logical
        || !isFunctionArgument(list, index))
        return false;
    const RyETokenList& argument = group->firstList;
    int i = skipBlanks(argument, 0);
    // The blank may be inside the group or just before it. `index` is at least 1 here, because
    // isFunctionArgument has found a name in front of it.
    const bool blankBefore = i > 0 || isBlank(list.TokenAt(index - 1));
    const RyEToken* first = argument.GetAt(i);
    if (!first)
        return false;
    if (first->type == TK_NUMBER) {
        if (first->text.startsWith(QLatin1Char('-')) || !blankBefore || isCompoundValue(first))
            return false;
        ++i;
    }
    // Letters may each carry one power, so 2x^2y passes. A power directly after the number is
    // neither a variable nor a Greek letter, so 2^3 goes into brackets.
    for (; i < argument.count(); ++i) {
        const RyETokenTypes type = argument.TokenAt(i);
        if (type != TK_VARIABLE && type != TK_GREEK)
            return false;
        if (argument.TokenAt(i + 1) == TK_POWER)
            ++i;
    }
    return true;
}

bool holdsLetter(const RyETokenList& list)
{
    // A stack of its own rather than recursion: deeply nested input cannot
    // exhaust the call stack.
    QVarLengthArray<const RyETokenList*, 32> lists;
    lists.append(&list);
    while (!lists.isEmpty()) {
        // The lists are not taken in reading order, which does not matter: one letter anywhere
        // settles the answer.
        const RyETokenList* within = lists.last();
        lists.removeLast();
        for (const RyEToken* token : within->tokens) {
            if (!token)
                continue;
            if (isLetterOperand(token))
                return true;
            lists.append(&token->firstList);
            // A column is written, and read, as its first row alone: the
            // letters of its other rows are no part of its value.
            if (token->type == TK_COLUMN)
                continue;
            lists.append(&token->secondList);
            lists.append(&token->thirdList);
        }
    }
    return false;
}

OperandEnd operandEnd(const RyEToken* token)
{
    // The token passed in comes without its list, so the argument tests can apply only from the
    // second round on, once a logical group has been entered.
    const RyETokenList* list = nullptr;
    int index = -1;
    for (int depth = 0; token && depth < 64; ++depth) {
        // This must come before the step into a logical pair below, or an unbracketed argument
        // would be entered like any other group. For a logical group holding "sin" and the
        // argument x, round one moves to the argument and round two returns BareArgument.
        if (list && isFunctionArgument(*list, index) && token->type == TK_BRACKETS) {
            if (writtenBareArgument(*list, index))
                return OperandEnd::BareArgument;
            return holdsLetter(token->firstList) ? OperandEnd::Other : OperandEnd::NumberArgument;
        }
        // A column as the argument ("cos a&()x") is written as its first
        // row in brackets, which the function takes as its argument.
        if (list && isFunctionArgument(*list, index) && token->type == TK_COLUMN)
            return holdsLetter(token->firstList) ? OperandEnd::Other : OperandEnd::NumberArgument;
        if (token->type != TK_BRACKETS || bracketKind(token->text) != BracketKind::Logical)
            return OperandEnd::Other;
        list = &token->firstList;
        // The position is kept as well as the token, which writtenEnd would not give, because
        // isFunctionArgument has to look back from it.
        index = list->count() - 1;
        while (index >= 0 && isBlank(list->TokenAt(index)))
            --index;
        token = list->GetAt(index);
    }
    return OperandEnd::Other;
}
