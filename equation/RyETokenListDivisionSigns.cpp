// The division-sign pass of RyETokenList (FindDivisionSigns): "÷" and the
// slash with a blank beside it divide the term before them by the one
// factor after them, left to right.

#include "equation/RyETokenList.h"

#include "equation/BlankOperands.h"
#include "equation/DivisionSign.h"
#include "equation/FactorialSign.h"
#include "equation/FunctionArguments.h"
#include "equation/LogicalBracket.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/StructurePass.h"

namespace
{

// What a dividend may end with, right before its division sign.
bool endsDividend(RyETokenTypes type)
{
    switch (type) {
    case TK_NUMBER:
    case TK_VARIABLE:
    case TK_GREEK:
    case TK_UNIT:
    case TK_CLOSE:
    case TK_MODIFIER:
    case TK_ABVECTOR:
    case TK_LCVECTOR:
        return true;
    default:
        return false;
    }
}

// What a term of products is made of besides bracket groups and blanks:
// the dividend of a division sign runs back over these to the start of its
// term ("2 sin x / 3" divides 2 sin x), and stops at a sum, a relation, a
// separator or the bracket that encloses it.
bool isTermFactor(const RyEToken* token)
{
    if (!token)
        return false;
    switch (token->type) {
    case TK_DIVIDE:
        return isDivisionSign(token);
    case TK_MULTIPLY:
    case TK_FUNCTION:
    case TK_ARCSINCOSTAN:
    case TK_SQRT:
    case TK_ARC:
    case TK_SUBSCRIPT:
    case TK_POWER:
        return true;
    default:
        return isFactorialSign(token) || (endsDividend(token->type) && token->type != TK_CLOSE);
    }
}

// The start of the term that ends at `last`.
int termStart(const RyETokenList& list, int last)
{
    int start = last + 1;
    for (int j = last; j >= 0; --j) {
        const RyETokenTypes type = list.TokenAt(j);
        if (isBlank(type))
            continue;
        if (type == TK_CLOSE) {
            const int opening = list.FindOpeningBracket(j);
            if (opening < 0)
                break;
            j = start = opening;
        } else if (isTermFactor(list.GetAt(j))) {
            start = j;
        } else {
            break;
        }
    }
    return start;
}

// What may follow a divisor right after it: a sign that ends its operand.
// Anything else, above all an implied product ("1÷2x", "6÷2(1+2)"), leaves
// the divisor without one reading: the left-to-right rule divides by 2
// alone, while many read 2x as one term. After a blank the quotient is
// multiplied by what follows ("1 / 2 x" is x/2), unless that is a number:
// numbers side by side are no product.
bool followsDivisor(RyETokenTypes type)
{
    switch (type) {
    case TK_ADD:
    case TK_SUBTRACT:
    case TK_MULTIPLY:
    case TK_DIVIDE:
    case TK_CLOSE:
    case TK_SEPARATOR:
    case TK_COLUMNBREAK:
    case TK_EQUAL:
    case TK_GREATER:
    case TK_LESS:
    case TK_SPACEDSYMBOL:
        return true;
    default:
        return false;
    }
}

// A relation sign typed as its own character ("≥", "≤", "≠"), which the
// parse leaves as typed for the compile to read: like ">=" it ends the
// operand before it.
bool isTypedRelationSign(const RyETokenList& list, int i)
{
    static const QString signs = QStringLiteral("\u2265\u2264\u2260");
    const QString text = list.InfoAt(i);
    return list.TokenAt(i) == TK_RAW && text.size() == 1 && signs.contains(text.at(0));
}

// Whether the tokens from..to (inclusive) are one bracket group.
bool isOneGroup(const RyETokenList& list, int from, int to)
{
    return list.TokenAt(from) == TK_OPEN && list.FindClosingBracket(from) == to;
}

// Whether the bracket group from `opening` to `closing` holds a fraction
// bar's operands and nothing else, also inside further brackets of its own:
// "(x/2)", or the logical group FindFC made of "x/2".
bool holdsFraction(const RyETokenList& list, int opening, int closing)
{
    while (isOneGroup(list, opening + 1, closing - 1)) {
        ++opening;
        --closing;
    }
    int depth = 0;
    for (int j = opening + 1; j < closing; ++j) {
        const RyEToken* token = list.GetAt(j);
        const RyETokenTypes type = token ? token->type : TK_ERROR;
        if (type == TK_OPEN)
            ++depth;
        else if (type == TK_CLOSE)
            --depth;
        else if (depth == 0 && type == TK_DIVIDE && !isDivisionSign(token))
            return true;
    }
    return false;
}

// The end (exclusive) of the divisor that starts at `start`, or -1 where it
// has no one reading. The divisor is one factor with its sign and its
// powers: a number, a letter, a bracket group (a bracket never closed runs
// to the end of the list), a function or a root with its argument. A
// fraction is none: "x÷1/2" would divide by 1/2 where the left-to-right
// rule divides by 1 first.
int divisorEnd(const RyETokenList& list, int start)
{
    int j = start;
    if (list.TokenAt(j) == TK_SUBTRACT || list.TokenAt(j) == TK_ADD)
        j = skipBlanks(list, j + 1);
    const RyETokenTypes type = list.TokenAt(j);
    if (type == TK_OPEN) {
        const int closing = list.FindClosingBracket(j);
        if (closing < 0)
            return list.count();
        // A fraction "/" made: "x÷1/2" or "x / (1)/2" (not "x / (1/2)").
        if (list.InfoAt(j).isEmpty() && holdsFraction(list, j, closing))
            return -1;
        j = closing + 1;
    } else if (isPrefixHead(type)) {
        j = functionOperandEnd(list, j);
    } else if (type == TK_NUMBER || type == TK_VARIABLE || type == TK_GREEK || type == TK_UNIT) {
        ++j;
    } else {
        return -1;
    }
    // Its powers and indices with their groups, its factorial signs, and a
    // number that is the power of what it follows ("x2").
    for (;;) {
        const RyETokenTypes here = list.TokenAt(j);
        if ((here == TK_POWER || here == TK_SUBSCRIPT) && list.TokenAt(j + 1) == TK_OPEN) {
            j = groupEnd(list, j + 1);
        } else if (isFactorialSign(list, j)) {
            ++j;
        } else if (here == TK_NUMBER
            && (list.TokenAt(j - 1) == TK_VARIABLE || list.TokenAt(j - 1) == TK_CLOSE
                || list.TokenAt(j - 1) == TK_GREEK || list.TokenAt(j - 1) == TK_UNIT)) {
            ++j;
        } else {
            break;
        }
    }
    const int next = skipBlanks(list, j);
    if (next == list.count())
        return j;
    if (next > j)
        return list.TokenAt(next) == TK_NUMBER ? -1 : j;
    return followsDivisor(list.TokenAt(next)) || isTypedRelationSign(list, next) ? j : -1;
}

// Puts drawn brackets around tokens from..to (inclusive).
void bracketDrawn(RyETokenList& list, int from, int to, RyETokenFactory* factory)
{
    RyEToken* closing = factory->Create(TK_CLOSE);
    closing->text = QStringLiteral(")");
    list.InsertAt(to + 1, closing);
    RyEToken* opening = factory->Create(TK_OPEN);
    opening->text = QStringLiteral("(");
    list.InsertAt(from, opening);
}

// Groups a spaced slash at p with its dividend (dividendStart up to
// dividendEnd, exclusive) and its divisor (divisorStart up to divisorEnd) as
// FindFC groups a fraction bar's operands, so that it becomes the fraction
// of the two: the blanks beside the slash go, and a typed bracket pair that
// is a whole operand becomes its logical pair. Answers the slash's new
// position.
int groupSpacedSlash(RyETokenList& list, int p, int dividendStart, int dividendEnd, int divisorStart,
    int divisorEnd, RyETokenFactory* factory)
{
    // The divisor first: nothing before it moves.
    if (list.TokenAt(divisorStart) == TK_SUBTRACT || list.TokenAt(divisorStart) == TK_ADD) {
        // "1 / - x": the sign stands next to its factor.
        const int factor = skipBlanks(list, divisorStart + 1);
        list.tokens.remove(divisorStart + 1, factor - divisorStart - 1);
        divisorEnd -= factor - divisorStart - 1;
    }
    if (isOneGroup(list, divisorStart, divisorEnd - 1)
        && !holdsFraction(list, divisorStart, divisorEnd - 1)) {
        makeLogical(list.GetAt(divisorStart));
        makeLogical(list.GetAt(divisorEnd - 1));
        list.InsertCopyAt(divisorEnd, TK_CLOSE, factory);
    } else if (list.TokenAt(divisorStart) == TK_OPEN && list.FindClosingBracket(divisorStart) < 0) {
        // Never closed: the operand runs to the end of the list.
        makeLogical(list.GetAt(divisorStart));
        list.InsertCopyAt(list.count(), TK_CLOSE, factory);
        list.InsertCopyAt(list.count(), TK_CLOSE, factory);
    } else {
        list.InsertCopyAt(divisorEnd, TK_CLOSE, factory);
        list.InsertCopyAt(divisorEnd, TK_CLOSE, factory);
        list.InsertCopyAt(divisorStart, TK_OPEN, factory);
    }
    list.tokens.remove(p + 1, divisorStart - p - 1);
    list.tokens.remove(dividendEnd, p - dividendEnd);
    p = dividendEnd;
    if (isOneGroup(list, dividendStart, dividendEnd - 1)) {
        if (!holdsFraction(list, dividendStart, dividendEnd - 1)) {
            makeLogical(list.GetAt(dividendStart));
            makeLogical(list.GetAt(dividendEnd - 1));
            list.InsertCopyAt(dividendStart, TK_OPEN, factory);
            return p + 1;
        }
        // A fraction that an earlier slash made is drawn in brackets, so
        // that x/2 over 2 does not look like x over 2/2.
        if (list.InfoAt(dividendStart).isEmpty()) {
            bracketDrawn(list, dividendStart, dividendEnd - 1, factory);
            p += 2;
        }
    }
    list.InsertCopyAt(p, TK_CLOSE, factory);
    list.InsertCopyAt(dividendStart, TK_OPEN, factory);
    list.InsertCopyAt(dividendStart, TK_OPEN, factory);
    return p + 3;
}

void findDivisionSignsInList(RyETokenList& list, RyETokenFactory* factory, ListQueue& queue)
{
    // Left to right, so that each sign divides all that its left holds:
    // "x / 2 / 2" is x/2 over 2. The groups are still flat in the list, so
    // the signs inside a divisor come after it.
    for (int p = 0; p < list.count(); ++p) {
        RyEToken* sign = list.GetAt(p);
        const bool divisionSign = isDivisionSign(sign);
        if (!divisionSign && !isSpacedSlash(list, p))
            continue;
        int last = p - 1;
        while (last >= 0 && isBlank(list.TokenAt(last)))
            --last;
        const int dividend = last >= 0 && (endsDividend(list.TokenAt(last)) || isFactorialSign(list, last))
            ? termStart(list, last)
            : p;
        const int start = skipBlanks(list, p + 1);
        const int end = dividend <= last ? divisorEnd(list, start) : -1;
        if (end < 0) {
            leaveUnread(sign);
        } else if (divisionSign) {
            // In brackets, so that a sign of the divisor stays its own: 6÷-2
            // is 6/(-2).
            list.InsertCopyAt(end, TK_CLOSE, factory);
            list.InsertCopyAt(start, TK_OPEN, factory);
        } else {
            p = groupSpacedSlash(list, p, dividend, last + 1, start, end, factory);
        }
    }
    enqueueChildrenOfAll(queue, list);
}

} // namespace

void RyETokenList::FindDivisionSigns(RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(*this,
        [factory](RyETokenList& list, ListQueue& queue) { findDivisionSignsInList(list, factory, queue); });
}
