// The structure passes of RyETokenList: they turn the flat token list, in
// which logical brackets (TK_OPEN and TK_CLOSE with empty text) fix the
// extent of every operand, into the nested tree of fractions, columns,
// powers, roots, big operators, bracket groups and matrices.
//
// Most passes work on one list at a time and hand the child lists they reach
// to a queue instead of calling themselves: a list's pass reads and changes
// only that list (and the child lists of the tokens it builds), so the order
// in which lists are done does not change the result, and a deeply nested
// line cannot exhaust the call stack.

#include "equation/RyETokenList.h"

#include "core/NumberText.h"
#include "equation/BlankOperands.h"
#include "equation/BracketKind.h"
#include "equation/DivisionSign.h"
#include "equation/FactorialSign.h"
#include "equation/FunctionArguments.h"
#include "equation/LogicalBracket.h"
#include "equation/RaisedPowers.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace
{

using ListQueue = QVarLengthArray<RyETokenList*, 32>;

// Runs `pass(list, queue)` on `root` and then on every list the pass put in
// the queue.
template <class Pass> void runOnLists(RyETokenList& root, Pass pass)
{
    ListQueue queue;
    queue.append(&root);
    while (!queue.isEmpty()) {
        RyETokenList* list = queue.last();
        queue.removeLast();
        pass(*list, queue);
    }
}

void enqueue(ListQueue& queue, RyETokenList& list)
{
    if (!list.isEmpty())
        queue.append(&list);
}

// The non-empty first, second and third child lists of the token.
void enqueueChildren(ListQueue& queue, RyEToken* token)
{
    if (!token)
        return;
    enqueue(queue, token->firstList);
    enqueue(queue, token->secondList);
    enqueue(queue, token->thirdList);
}

// A blank " ", which stands in for an empty operand.
RyEToken* newBlank(RyETokenFactory* factory)
{
    RyEToken* blank = factory->Create(TK_SPACE);
    blank->text = QStringLiteral(" ");
    return blank;
}

// Moves tokens from..to (inclusive) of `list`, in order, to the end of
// `target`; nothing when the range is empty. The range is clipped to the list.
void moveRange(RyETokenList& list, int from, int to, RyETokenList& target)
{
    from = qMax(from, 0);
    to = qMin(to, list.count() - 1);
    if (to < from)
        return;
    for (int i = from; i <= to; ++i)
        target.Add(list.tokens.at(i));
    list.tokens.remove(from, to - from + 1);
}

// Removes tokens from..to (inclusive), clipped to the list.
void removeRange(RyETokenList& list, int from, int to)
{
    from = qMax(from, 0);
    to = qMin(to, list.count() - 1);
    if (to >= from)
        list.tokens.remove(from, to - from + 1);
}

// --- Fractions and columns ------------------------------------------------

// Tokens that belong to an operand of "/", "&" or the separator without
// brackets: juxtaposed numbers, letters, units and powers stay together.
bool isPlainOperand(RyETokenTypes type)
{
    return type == TK_NUMBER || type == TK_POWER || type == TK_UNIT || type == TK_GREEK
        || type == TK_VARIABLE;
}

// The start of the left operand run that ends at r (r + 1 when it is empty).
int leftOperandStart(const RyETokenList& list, int r, RyETokenTypes type)
{
    int start = r + 1;
    while (start > 0) {
        const RyETokenTypes before = list.TokenAt(start - 1);
        const bool inColumn = type == TK_SEPARATOR && (before == TK_SUBTRACT || before == TK_FRACTION);
        if (!isPlainOperand(before) && !inColumn)
            break;
        --start;
    }
    return start;
}

// Words written before their argument: "sin x", "sqrt(x)", "arc AB".
bool isPrefixHead(RyETokenTypes type)
{
    return type == TK_FUNCTION || type == TK_ARCSINCOSTAN || type == TK_SQRT || type == TK_ARC;
}

// The end (exclusive) of a bracket group opening at `opening`; an unclosed
// group runs to the end of the list.
int groupEnd(const RyETokenList& list, int opening)
{
    const int closing = list.FindClosingBracket(opening);
    return closing < 0 ? list.count() : closing + 1;
}

// The end (exclusive) of the power signs with their exponent groups from
// `j` on: a power written after a call raises the call's value, so it
// belongs to the operand the call is.
int powersEnd(const RyETokenList& list, int j)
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
int functionOperandEnd(const RyETokenList& list, int head)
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

// The head of a function whose bracketed argument opens at `opening`, or -1:
// "sin(x)", "sin (x)", "sin^2(x)", "log\2(x)", "log2(x)".
int functionHeadBefore(const RyETokenList& list, int opening)
{
    int k = opening - 1;
    while (isBlank(list.TokenAt(k)))
        --k;
    const RyETokenTypes before = list.TokenAt(k);
    if (isPrefixHead(before))
        return k;
    if (before == TK_NUMBER && list.TokenAt(k - 1) == TK_FUNCTION)
        return k - 1;
    if (before == TK_CLOSE) {
        const int a = list.FindOpeningBracket(k);
        const RyETokenTypes sign = list.TokenAt(a - 1);
        if (a >= 2 && (sign == TK_POWER || sign == TK_SUBSCRIPT) && list.TokenAt(a - 2) == TK_FUNCTION)
            return a - 2;
    }
    return -1;
}

// The start of the base of the power whose sign is at `sign`, or -1: the one
// number, letter or unit right before it, or the bracket group that ends
// there with the function whose argument it is; a factorial sign before the
// power is raised with its operand ("x!²").
int powerBaseStart(const RyETokenList& list, int sign)
{
    int base = sign - 1;
    while (base > 0 && isFactorialSign(list, base))
        --base;
    const RyETokenTypes type = list.TokenAt(base);
    if (type == TK_CLOSE) {
        const int opening = list.FindOpeningBracket(base);
        if (opening < 0)
            return -1;
        const int head = functionHeadBefore(list, opening);
        return head >= 0 ? head : opening;
    }
    const bool operand = type == TK_NUMBER || type == TK_VARIABLE || type == TK_GREEK || type == TK_UNIT;
    return base >= 0 && operand ? base : -1;
}

// The start of the left operand that ends with the power whose exponent
// group opens at `opening` and ends where it was written (endsItsExponent),
// or -1 when that group is no such power's: its base (a run of operand
// tokens, a bracket group, or a function with its bracketed argument) and
// the power.
int raisedPowerStart(const RyETokenList& list, int opening, RyETokenTypes type)
{
    if (opening < 2 || !endsItsExponent(list.GetAt(opening - 1)))
        return -1;
    const int start = powerBaseStart(list, opening - 1);
    if (start < 0)
        return -1;
    return isPlainOperand(list.TokenAt(start)) ? leftOperandStart(list, start, type) : start;
}

// Whether the token is a number or a constant whose value every page knows:
// the constants a, b, c, d, m and k, e and π. A bracket typed right after
// one is its product with it, as a letter after it is ("2(x)" as "2x",
// "a(x)" as "ax").
bool isCoefficient(const RyEToken* token)
{
    if (!token)
        return false;
    if (token->type == TK_NUMBER)
        return true;
    if (token->text.size() != 1)
        return false;
    const QChar letter = token->text.at(0).toLower();
    if (token->type == TK_GREEK)
        return letter == QLatin1Char('p') || letter == QChar(0x03C0); // π, by name or typed
    return token->type == TK_VARIABLE && QStringView(u"abcdmke").contains(letter);
}

// The end (exclusive) of the right operand run from q: a leading minus, then
// a function with its argument, or plain operand tokens, each power sign
// with its exponent group and each factorial sign after what it follows. A
// bracket group typed right after a number or a constant of a fraction's
// denominator is the product it is beside it ("1/2(x)" is 1/2x, one over
// 2x, and "1/a(x)" is 1/ax), with its powers and factorial signs.
int rightOperandEnd(const RyETokenList& list, int q, RyETokenTypes type)
{
    int j = q;
    if (list.TokenAt(j) == TK_SUBTRACT)
        ++j;
    if (isPrefixHead(list.TokenAt(j)))
        return functionOperandEnd(list, j);
    const int first = j;
    while (j < list.count()) {
        const RyETokenTypes here = list.TokenAt(j);
        if (here == TK_POWER && list.TokenAt(j + 1) == TK_OPEN) {
            const int closing = list.FindClosingBracket(j + 1);
            if (closing < 0)
                return list.count();
            j = closing + 1;
        } else if (isPlainOperand(here) || (type == TK_SEPARATOR && here == TK_FRACTION)) {
            ++j;
        } else if (j > first && isFactorialSign(list, j)) {
            ++j;
        } else if (type == TK_DIVIDE && here == TK_OPEN && j > first && isCoefficient(list.GetAt(j - 1))) {
            j = factorialsEnd(list, powersEnd(list, groupEnd(list, j)));
        } else {
            break;
        }
    }
    return j;
}

void findFCInList(RyETokenList& list, RyETokenTypes type, RyETokenFactory* factory, ListQueue& queue)
{
    int p = list.count() - 1;
    while (p >= 0) {
        RyEToken* token = list.GetAt(p);
        // The division signs, "÷" and the slash with a blank beside it, are
        // read by FindDivisionSigns. (Blanks beside the separators and
        // column breaks of a grid mark its columns and empty cells.)
        if (!token || token->type != type || isDivisionSign(token)
            || (type == TK_DIVIDE && isSpacedSlash(list, p))) {
            enqueueChildren(queue, token);
            --p;
            continue;
        }

        // The right operand.
        const int q = p + 1;
        if (list.TokenAt(q) == TK_OPEN) {
            const int closing = list.FindClosingBracket(q);
            if (closing < 0) {
                // Never closed: the operand runs to the end of the list.
                makeLogical(list.GetAt(q));
                list.InsertCopyAt(list.count(), TK_CLOSE, factory);
                list.InsertCopyAt(list.count(), TK_CLOSE, factory);
            } else if (list.TokenAt(closing + 1) == TK_POWER || isFactorialSign(list, closing + 1)) {
                // "1/(x+1)^2", "1/(n+1)!": the brackets stay drawn, and the
                // operand is the group with its power and exponent and its
                // factorial signs.
                list.InsertCopyAt(q, TK_OPEN, factory);
                int end = closing + 2;
                if (list.TokenAt(end) == TK_POWER) {
                    ++end;
                    if (list.TokenAt(end) == TK_OPEN) {
                        const int exponentEnd = list.FindClosingBracket(end);
                        end = exponentEnd < 0 ? list.count() : exponentEnd + 1;
                    }
                }
                end = factorialsEnd(list, end);
                list.InsertCopyAt(end, TK_CLOSE, factory);
                list.InsertCopyAt(end, TK_CLOSE, factory);
            } else {
                makeLogical(list.GetAt(q));
                makeLogical(list.GetAt(closing));
                list.InsertCopyAt(closing + 1, TK_CLOSE, factory);
            }
        } else {
            const int end = rightOperandEnd(list, q, type);
            list.InsertCopyAt(end, TK_CLOSE, factory);
            list.InsertCopyAt(end, TK_CLOSE, factory);
            list.InsertCopyAt(q, TK_OPEN, factory);
        }

        // The left operand.
        if (p == 0) {
            list.InsertCopyAt(0, TK_CLOSE, factory);
            list.InsertCopyAt(0, TK_OPEN, factory);
            list.InsertCopyAt(0, TK_OPEN, factory);
            return;
        }
        // The last token of the operand before its factorial signs.
        int r = p - 1;
        while (r > 0 && isFactorialSign(list, r))
            --r;
        const bool factorial = r < p - 1;
        int operatorAt = p;
        const int opening = list.TokenAt(r) == TK_CLOSE ? list.FindOpeningBracket(r) : -1;
        const int head = opening >= 0 ? functionHeadBefore(list, opening) : -1;
        const int raised = opening >= 0 ? raisedPowerStart(list, opening, type) : -1;
        if (factorial) {
            // "3!/x", "(n+1)!/n!": the operand with its factorial signs; a
            // bracket group keeps its brackets drawn.
            const int start = raised >= 0     ? raised
                : head >= 0                   ? head
                : opening >= 0                ? opening
                : list.TokenAt(r) == TK_CLOSE ? 0
                                              : leftOperandStart(list, r, type);
            list.InsertCopyAt(p, TK_CLOSE, factory);
            list.InsertCopyAt(start, TK_OPEN, factory);
            list.InsertCopyAt(start, TK_OPEN, factory);
            operatorAt += 3;
        } else if (raised >= 0) {
            // "x²/3", "3x²/2", "(x+1)²/2": the power with its base.
            list.InsertCopyAt(p, TK_CLOSE, factory);
            list.InsertCopyAt(raised, TK_OPEN, factory);
            list.InsertCopyAt(raised, TK_OPEN, factory);
            operatorAt += 3;
        } else if (head >= 0) {
            // The function with its argument, whose brackets stay drawn.
            list.InsertCopyAt(p, TK_CLOSE, factory);
            list.InsertCopyAt(head, TK_OPEN, factory);
            list.InsertCopyAt(head, TK_OPEN, factory);
            operatorAt += 3;
        } else if (list.TokenAt(r) == TK_CLOSE) {
            // A bracket typed right after a number stays drawn: "2(3)/4" is
            // 2 times (3)/4, as it reads, never shown as 2 3/4, a mixed
            // numeral, nor taken for numbers side by side.
            int before = opening - 1;
            while (before >= 0 && isBlank(list.TokenAt(before)))
                --before;
            const bool afterNumber = opening >= 0 && list.TokenAt(before) == TK_NUMBER;
            if (!afterNumber)
                makeLogical(list.GetAt(r));
            if (opening >= 0) {
                if (!afterNumber)
                    makeLogical(list.GetAt(opening));
                list.InsertCopyAt(opening, TK_OPEN, factory);
                ++operatorAt;
            }
        } else {
            const int start = leftOperandStart(list, r, type);
            list.InsertCopyAt(p, TK_CLOSE, factory);
            list.InsertCopyAt(start, TK_OPEN, factory);
            list.InsertCopyAt(start, TK_OPEN, factory);
            operatorAt += 3;
        }
        // Operators inside the left operand are found by the same walk.
        p = operatorAt - 1;
    }
}

// The child lists of every token of the list, once the list is done. Tokens
// that a pass moves into a new token's child lists are reached through that
// token, so every list of the tree is done once, however deep the nesting.
void enqueueChildrenOfAll(ListQueue& queue, const RyETokenList& list)
{
    for (RyEToken* token : list)
        enqueueChildren(queue, token);
}

// --- Division signs ----------------------------------------------------------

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

void makeFCInList(RyETokenList& list, RyETokenTypes type, RyETokenFactory* factory, ListQueue& queue)
{
    int f = list.count() - 1;
    while (f >= 0) {
        RyEToken* token = list.GetAt(f);
        if (!token || token->type != type || isDivisionSign(token)) {
            --f;
            continue;
        }
        // h: the right closing (f + 1 itself when that is no opening, for
        // instance a column built earlier); t: the left opening.
        const int h = list.FindClosingBracket(f + 1);
        const int t = list.FindOpeningBracket(f - 1);
        const bool fraction = type == TK_DIVIDE;

        RyEToken* structure = factory->Create(fraction ? TK_FRACTION : TK_COLUMN);
        if (fraction)
            structure->text = QStringLiteral("/");
        // Without a left opening (a closing bracket that matched nothing)
        // the left operand is everything from the start of the list.
        const int leftStart = t >= 0 ? t : 0;
        for (int i = leftStart; i < f; ++i)
            structure->firstList.Add(list.tokens.at(i));
        const int last = h >= f + 1 ? h : f;
        for (int i = f + 1; i <= last; ++i)
            structure->secondList.Add(list.tokens.at(i));

        // The group closing after the right operand and the group opening
        // before the left one give way to the structure token. Where the
        // expected bracket is missing (the pattern was broken up by an
        // earlier pass) the token there stays.
        if (h >= f + 1 && list.TokenAt(h + 1) == TK_CLOSE)
            list.RemoveAt(h + 1);
        removeRange(list, leftStart, last);
        int at = leftStart;
        if (t >= 1 && list.TokenAt(t - 1) == TK_OPEN) {
            at = t - 1;
            list.SetAt(at, structure);
        } else {
            list.InsertAt(at, structure);
        }
        if (fraction) {
            // Every fraction stands alone in its own logical group.
            list.InsertCopyAt(at + 1, TK_CLOSE, factory);
            list.InsertCopyAt(at, TK_OPEN, factory);
        }
        f = at - 1;
    }
    enqueueChildrenOfAll(queue, list);
}

// --- Powers, subscripts and arrows -----------------------------------------

// A script sign at p takes the bracket group after it (to the end of the
// list when that group is never closed) into a new token of its type.
void buildScript(RyETokenList& list, int p, RyETokenTypes type, RyETokenFactory* factory)
{
    // A sign typed last in the line got no operand group; the only tokens
    // after it are closings of groups around it (a fraction's denominator, a
    // function's argument), which it must not take: the sign ends its group
    // and stays empty, as at the very end of the line.
    int e = p;
    if (list.TokenAt(p + 1) != TK_CLOSE) {
        e = list.FindClosingBracket(p + 1);
        if (e < 0)
            e = list.count() - 1;
    }
    RyEToken* script = factory->Create(type);
    moveRange(list, p + 1, e, script->firstList);
    list.SetAt(p, script);
}

bool isArrow(RyETokenTypes type)
{
    return type == TK_IVRIGHT || type == TK_IVLEFT || type == TK_IVBOTH;
}

void makeVectorsInList(RyETokenList& list, ListQueue& queue)
{
    if (list.count() < 2)
        return;
    for (int m = list.count() - 1; m >= 0; --m) {
        RyEToken* token = list.GetAt(m);
        // An arrow that already holds its operand (met again inside the group
        // of another arrow) keeps it.
        if (token && isArrow(token->type) && token->firstList.isEmpty()) {
            const RyETokenTypes next = list.TokenAt(m + 1);
            if (next == TK_NUMBER || next == TK_GREEK || next == TK_VARIABLE) {
                token->firstList.Add(list.GetAt(m + 1));
                list.RemoveAt(m + 1);
            } else if (next == TK_OPEN) {
                int e = list.FindClosingBracket(m + 1);
                if (e < 0)
                    e = list.count() - 1;
                makeLogical(list.GetAt(m + 1));
                if (list.TokenAt(e) == TK_CLOSE)
                    makeLogical(list.GetAt(e));
                moveRange(list, m + 1, e, token->firstList);
            }
        }
    }
    enqueueChildrenOfAll(queue, list);
}

// --- Roots, arcs and midfix operators --------------------------------------

enum class SignOperands { After, BeforeAndAfter, Midfix };

void makeSignsInList(
    RyETokenList& list, RyETokenTypes type, SignOperands operands, RyETokenFactory* factory, ListQueue& queue)
{
    int p = list.count() - 1;
    while (p >= 0) {
        RyEToken* sign = list.GetAt(p);
        enqueueChildren(queue, sign);
        // A token built already (a printed root, built with the square
        // roots) holds its operands: it is no sign.
        if (!sign || sign->type != type || !sign->firstList.isEmpty() || !sign->secondList.isEmpty()) {
            --p;
            continue;
        }
        RyEToken* built = factory->Create(type);
        if (type != TK_ARC)
            built->text = sign->text;
        // A printed root with its index ("∛x", "⁵√x") is the root of that
        // index, as "3root x" is.
        const QString index = type == TK_SQRT ? printedRootIndex(sign->secondText) : QString();
        if (!index.isEmpty()) {
            built->type = TK_ROOT;
            built->text = QStringLiteral("root");
            RyEToken* number = factory->Create(TK_NUMBER);
            number->text = index;
            built->secondList.Add(number);
        }

        // The operand after the sign, without drawn brackets. A prefix
        // written with blanks before its argument ("sqrt x") takes the
        // bracket group after the blanks; the blanks stay behind it.
        int start = p + 1;
        if (operands == SignOperands::After) {
            int h = start;
            while (isBlank(list.TokenAt(h)))
                ++h;
            if (list.TokenAt(h) == TK_OPEN)
                start = h;
        }
        int e = list.FindClosingBracket(start);
        if (e < 0)
            e = list.count() - 1;
        if (list.TokenAt(start) == TK_OPEN)
            makeLogical(list.GetAt(start));
        if (e > p && list.TokenAt(e) == TK_CLOSE)
            makeLogical(list.GetAt(e));
        moveRange(list, start, e, built->firstList);
        list.SetAt(p, built);

        // The bracket group before it: the root's index, the left operand.
        bool tookBefore = false;
        if (operands != SignOperands::After && p > 0) {
            const int a = list.FindOpeningBracket(p - 1);
            if (a >= 0) {
                makeLogical(list.GetAt(a));
                makeLogical(list.GetAt(p - 1));
                moveRange(list, a, p - 1, built->secondList);
                p = a;
                tookBefore = true;
            }
        }

        if (operands == SignOperands::Midfix) {
            if (built->secondList.isEmpty())
                built->secondList.Add(newBlank(factory));
            if (built->firstList.count() == 2 && built->firstList.TokenAt(0) == TK_OPEN
                && built->firstList.TokenAt(1) == TK_CLOSE)
                built->firstList.InsertAt(1, newBlank(factory));
            // Signs further left in this list are left as they are.
            if (!tookBefore)
                return;
        }
        p -= 1;
    }
}

// --- Big operators ----------------------------------------------------------

bool takesBody(const QString& word)
{
    return word == QLatin1String("int") || word == QLatin1String("sigma") || word == QLatin1String("sum")
        || word == QLatin1String("product");
}

// Moves the upper limit, tokens `from` to `to`, into `upper`. The brackets
// inside the limits pair up among themselves, so a closing bracket here that
// finds no opening here was opened in the lower limit: the split at the
// separator cut that pair in two. A logical one (the group the column pass
// put around the separator, or brackets emptied by it) is left out: its
// opening stays in the lower limit as an invisible group, and in the upper
// limit it would be a closing bracket that matches nothing. A typed one stays
// and is drawn.
void takeUpperLimit(const RyETokenList& list, int from, int to, RyETokenList& upper)
{
    int depth = 0;
    for (int i = from; i <= to; ++i) {
        const RyETokenTypes type = list.TokenAt(i);
        if (type == TK_OPEN) {
            ++depth;
        } else if (type == TK_CLOSE) {
            if (depth == 0 && list.InfoAt(i).isEmpty())
                continue;
            depth = qMax(0, depth - 1);
        }
        upper.Add(list.GetAt(i));
    }
}

// Moves the body of a big operator, from `start` (after one blank there),
// into `body`: the tokens up to the next blank outside brackets, or to the
// closing bracket of a group around the whole operator. A blank or a closing
// bracket inside a group of the body stays in it, so that a bracket pair
// (one the parse made around a fraction, a typed one) is never cut in two.
void takeBody(RyETokenList& list, int start, RyETokenList& body)
{
    if (list.TokenAt(start) == TK_SPACE)
        ++start;
    int depth = 0;
    while (start < list.count()) {
        const RyETokenTypes next = list.TokenAt(start);
        if (depth <= 0 && (next == TK_SPACE || next == TK_CLOSE))
            break;
        body.Add(list.GetAt(start));
        list.RemoveAt(start);
        if (next == TK_OPEN)
            ++depth;
        else if (next == TK_CLOSE)
            --depth;
    }
}

void makeCodedrawInList(RyETokenList& list, RyETokenFactory* factory, ListQueue& queue)
{
    enqueueChildrenOfAll(queue, list);

    for (int c = list.count() - 1; c >= 0; --c) {
        RyEToken* word = list.GetAt(c);
        if (!word || word->type != TK_CODEDRAW2)
            continue;
        const bool body = takesBody(word->text);
        bool limits = false;

        if (list.TokenAt(c + 1) == TK_OPEN && !list.InfoAt(c + 1).isEmpty()) {
            limits = true;
            const int x = list.FindClosingBracket(c + 1);
            const int e = x >= 0 ? x - 1 : list.count() - 1;
            int separator = -1;
            for (int i = e; i > c; --i) {
                if (list.TokenAt(i) == TK_SEPARATOR) {
                    separator = i;
                    break;
                }
            }
            word->firstList.RemoveAll();
            word->secondList.RemoveAll();
            word->thirdList.RemoveAll();
            const int lowerEnd = separator >= 0 ? separator - 1 : e;
            for (int i = c + 2; i <= lowerEnd; ++i)
                word->firstList.Add(list.GetAt(i));
            if (separator >= 0)
                takeUpperLimit(list, separator + 1, e, word->secondList);

            if (body && x >= 0)
                takeBody(list, x + 1, word->thirdList);

            if (word->text == QLatin1String("lim")) {
                // The direction of approach, "x->0+", is drawn raised.
                const int lastLimit = word->firstList.count() - 1;
                const RyETokenTypes sign = word->firstList.TokenAt(lastLimit);
                if (sign == TK_ADD || sign == TK_SUBTRACT) {
                    RyEToken* raised = factory->Create(TK_POWER);
                    raised->firstList.AddCopy(sign, factory);
                    word->firstList.SetAt(lastLimit, raised);
                }
            }
            // The tokens moved into the limits were built by this walk
            // already (they stand right of the word); they are not walked
            // again, which would rebuild a word among them and lose its limits.
            removeRange(list, c + 1, x >= 0 ? x : e);
        }

        if ((word->text == QLatin1String("box") || word->text == QLatin1String("so"))
            && word->firstList.isEmpty())
            word->firstList.InsertAt(0, newBlank(factory));

        if (body && !limits)
            takeBody(list, c + 1, word->thirdList);
    }
}

// --- Brackets ---------------------------------------------------------------

RyEToken* newBrackets(RyETokenFactory* factory, const QString& text)
{
    RyEToken* brackets = factory->Create(TK_BRACKETS);
    brackets->text = text;
    return brackets;
}

// The tokens of `out` after position `opening` become the contents of
// `brackets`, which takes the opening's place.
void closeGroup(QVector<RyEToken*>& out, int opening, RyEToken* brackets, RyETokenFactory* factory)
{
    for (int i = opening + 1; i < out.size(); ++i)
        brackets->firstList.Add(out.at(i));
    if (brackets->firstList.isEmpty())
        brackets->firstList.Add(newBlank(factory));
    out.resize(opening);
    out.append(brackets);
}

// Pairs innermost first, as a stack does: a closing bracket pairs with the
// last opening not yet paired; a closing bracket with no opening left stays;
// the openings never closed take, from the last to the first, everything
// after them.
void makeBracketsInList(RyETokenList& list, RyETokenFactory* factory, ListQueue& queue)
{
    bool anyBracket = false;
    for (RyEToken* token : list) {
        enqueueChildren(queue, token);
        if (token && (token->type == TK_OPEN || token->type == TK_CLOSE))
            anyBracket = true;
    }
    if (!anyBracket)
        return;

    QVector<RyEToken*> out;
    out.reserve(list.count());
    QVarLengthArray<int, 16> openings;
    for (RyEToken* token : list) {
        const RyETokenTypes type = token ? token->type : TK_ERROR;
        if (type == TK_OPEN) {
            openings.append(out.size());
            out.append(token);
        } else if (type == TK_CLOSE && !openings.isEmpty()) {
            const int opening = openings.last();
            openings.removeLast();
            const QString text = out.at(opening)->text + QLatin1Char(',') + token->text;
            closeGroup(out, opening, newBrackets(factory, text), factory);
        } else {
            out.append(token);
        }
    }
    while (!openings.isEmpty()) {
        const int opening = openings.last();
        openings.removeLast();
        closeGroup(out, opening, newBrackets(factory, out.at(opening)->text + QLatin1Char(',')), factory);
    }
    list.tokens = out;
}

// --- Matrices ---------------------------------------------------------------

// The matrix for the run of columns and blanks from i to t, or null when
// the run is too large for a matrix.
RyEToken* buildMatrix(const RyETokenList& list, int i, int t, RyETokenFactory* factory)
{
    int deepest = 0;
    int columns = 0;
    for (int k = i; k <= t; ++k) {
        const RyEToken* token = list.GetAt(k);
        if (token && token->type == TK_COLUMN) {
            ++columns;
            deepest = qMax(deepest, token->ColumnDepth());
        }
    }
    // The typesetting lays a matrix out in fixed tables; a larger one would
    // not fit them.
    if (columns > RyEToken::MatrixTableSize || deepest > RyEToken::MatrixTableSize)
        return nullptr;

    RyEToken* matrix = factory->Create(TK_MATRIX);
    for (int k = i; k <= t; ++k) {
        RyEToken* token = list.GetAt(k);
        if (!token)
            continue;
        if (token->type != TK_COLUMN) {
            matrix->firstList.Add(token); // a blank between two columns
            continue;
        }
        const int depth = token->ColumnDepth();
        for (int row = 0; row < depth; ++row) {
            RyEToken* cell = token->GetColumnRow(row);
            matrix->firstList.Add(cell ? cell : newBrackets(factory, QString()));
        }
        for (int row = depth; row < deepest; ++row)
            matrix->firstList.Add(newBrackets(factory, QString()));
    }
    return matrix;
}

// The last position of the run of blanks and columns after i.
int matrixRunEnd(const RyETokenList& list, int i)
{
    int t = i;
    for (;;) {
        const RyETokenTypes next = list.TokenAt(t + 1);
        if (!isBlank(next) && next != TK_COLUMN)
            return t;
        ++t;
    }
}

// --- Mixed numerals ---------------------------------------------------------

// A whole number as typed: digits alone, with a minus before them where
// `signed` ("-2 1/2" is minus two and a half).
bool isTypedWholeNumber(const RyEToken* token, bool sign)
{
    if (!token || token->type != TK_NUMBER)
        return false;
    const QString& text = token->text;
    const int first = sign && text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (first >= text.size())
        return false;
    return std::all_of(text.cbegin() + first, text.cend(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// The numerator or denominator of a mixed numeral: a whole number as typed,
// alone, in no bracket but the group the parse gives every operand of "/"
// ("2 (3)/4" is 2 times (3)/4).
bool isTypedWholeOperand(const RyETokenList& list)
{
    if (list.count() != 1)
        return false;
    const RyEToken* token = list.GetAt(0);
    if (token && token->type == TK_BRACKETS && bracketKind(token->text) == BracketKind::Logical)
        return token->firstList.count() == 1 && isTypedWholeNumber(token->firstList.GetAt(0), false);
    return isTypedWholeNumber(token, false);
}

} // namespace

void RyETokenList::ChangeTK_ABS()
{
    int depth = 0;
    bool lastClosed = true;
    RyETokenTypes previous = TK_RAW;
    for (RyEToken* token : qAsConst(tokens)) {
        const RyETokenTypes type = token ? token->type : TK_ERROR;
        if (type == TK_ABS) {
            bool opens;
            if (previous != TK_ABS || depth == 0)
                opens = depth == 0;
            else
                opens = !lastClosed; // "||": repeat what the bar before did
            if (opens) {
                token->Reassign(TK_OPEN, QStringLiteral("|"), QString());
                ++depth;
            } else {
                token->Reassign(TK_CLOSE, QStringLiteral("|"), QString());
                --depth;
            }
            lastClosed = !opens;
        }
        previous = type;
    }
}

void RyETokenList::FindFC(RyETokenTypes type, RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(*this,
        [type, factory](RyETokenList& list, ListQueue& queue) { findFCInList(list, type, factory, queue); });
}

void RyETokenList::EncloseFactorialsOfPowers(RyETokenFactory* factory)
{
    if (!factory)
        return;
    for (int i = count() - 1; i >= 3; --i) {
        RyEToken* sign = GetAt(i);
        if (!sign || sign->type != TK_RAW || !sign->text.startsWith(QLatin1Char('!'))
            || TokenAt(i - 1) != TK_CLOSE)
            continue;
        // A relation typed right after the sign ("x²!≤y") stays raw text of
        // its own.
        if (sign->text.size() > 1 && sign->text.at(1) != QLatin1Char('!')) {
            SplitAt(i, 0, 0, TK_RAW, factory, QString(), QString());
            RemoveAt(i); // the empty text before the sign
        }
        if (!isFactorialSign(*this, i))
            continue;
        const int opening = FindOpeningBracket(i - 1);
        if (opening < 1 || !endsItsExponent(GetAt(opening - 1)))
            continue;
        const int start = powerBaseStart(*this, opening - 1);
        if (start < 0)
            continue;
        InsertCopyAt(i, TK_CLOSE, factory);
        InsertCopyAt(start, TK_OPEN, factory);
    }
}

void RyETokenList::FindDivisionSigns(RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(*this,
        [factory](RyETokenList& list, ListQueue& queue) { findDivisionSignsInList(list, factory, queue); });
}

void RyETokenList::MakeFC(RyETokenTypes type, RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(*this,
        [type, factory](RyETokenList& list, ListQueue& queue) { makeFCInList(list, type, factory, queue); });
}

void RyETokenList::MakePowers(RyETokenFactory* factory)
{
    if (!factory)
        return;
    for (int p = count() - 1; p >= 0; --p) {
        if (TokenAt(p) == TK_POWER)
            buildScript(*this, p, TK_POWER, factory);
    }
}

void RyETokenList::MakeSubscripts(RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(*this, [factory](RyETokenList& list, ListQueue& queue) {
        for (int p = list.count() - 1; p >= 0; --p) {
            RyEToken* token = list.GetAt(p);
            enqueueChildren(queue, token);
            if (token && token->type == TK_SUBSCRIPT)
                buildScript(list, p, TK_SUBSCRIPT, factory);
        }
    });
}

void RyETokenList::MakeVectors()
{
    runOnLists(*this, [](RyETokenList& list, ListQueue& queue) { makeVectorsInList(list, queue); });
}

void RyETokenList::MakeSqrt(RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(*this, [factory](RyETokenList& list, ListQueue& queue) {
        makeSignsInList(list, TK_SQRT, SignOperands::After, factory, queue);
    });
}

void RyETokenList::MakeRoot(RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(*this, [factory](RyETokenList& list, ListQueue& queue) {
        makeSignsInList(list, TK_ROOT, SignOperands::BeforeAndAfter, factory, queue);
    });
}

void RyETokenList::MakePrefix(RyETokenFactory* factory, RyETokenTypes type)
{
    if (!factory)
        return;
    runOnLists(*this, [factory, type](RyETokenList& list, ListQueue& queue) {
        makeSignsInList(list, type, SignOperands::After, factory, queue);
    });
}

void RyETokenList::MakeMidfix(RyETokenFactory* factory, RyETokenTypes type)
{
    if (!factory)
        return;
    runOnLists(*this, [factory, type](RyETokenList& list, ListQueue& queue) {
        makeSignsInList(list, type, SignOperands::Midfix, factory, queue);
    });
}

void RyETokenList::MakeCodedraw(RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(
        *this, [factory](RyETokenList& list, ListQueue& queue) { makeCodedrawInList(list, factory, queue); });
}

void RyETokenList::MakeBrackets(RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(
        *this, [factory](RyETokenList& list, ListQueue& queue) { makeBracketsInList(list, factory, queue); });
}

void RyETokenList::ApplyBracketModifiers(RyETokenFactory*)
{
    int i = count() - 1;
    while (i >= 1) {
        RyEToken* mark = GetAt(i);
        RyEToken* brackets = GetAt(i - 1);
        if (mark && mark->type == TK_MODIFIER && mark->text == QLatin1String("_") && brackets
            && brackets->type == TK_BRACKETS) {
            brackets->text.clear();
            brackets->modifier = 4;
            brackets->dirty = true;
            RemoveAt(i);
            i -= 2;
        } else {
            i -= 1;
        }
    }
}

void RyETokenList::FindLogicalBracketsAroundIndexedVariables()
{
    runOnLists(*this, [](RyETokenList& list, ListQueue& queue) {
        for (int i = list.count() - 1; i >= 0; --i) {
            RyEToken* token = list.GetAt(i);
            if (!token)
                continue;
            // Bars around an indexed variable stay: |x\1-x\2| is a distance.
            if (token->type == TK_BRACKETS && !isBarBracket(token) && token->firstList.count() >= 2
                && token->firstList.TokenAt(0) == TK_VARIABLE
                && token->firstList.TokenAt(1) == TK_SUBSCRIPT) {
                token->text.clear();
                token->dirty = true;
            }
            enqueue(queue, token->firstList);
        }
    });
}

void RyETokenList::CheckColumnAfterBrackets()
{
    runOnLists(*this, [](RyETokenList& list, ListQueue& queue) {
        for (int i = 0; i < list.count(); ++i) {
            RyEToken* brackets = list.GetAt(i);
            if (!brackets)
                continue;
            enqueue(queue, brackets->firstList);
            RyEToken* column = list.GetAt(i + 1);
            if (brackets->type != TK_BRACKETS || !column || column->type != TK_COLUMN
                || column->ColumnDepth() != 2)
                continue;

            RyEToken* upper = column->firstList.GetAt(0);
            if (upper && upper->type != TK_BRACKETS && upper->type != TK_FRACTION)
                upper = nullptr;
            if (upper && upper->firstList.TokenAt(0) == TK_POWER) {
                // A first row typed as "^b" loses the power sign.
                RyEToken* operand = upper->firstList.GetAt(0)->firstList.GetAt(0);
                if (operand && operand->type == TK_BRACKETS)
                    operand = operand->firstList.GetAt(0);
                if (operand)
                    upper->firstList.SetAt(0, operand);
            }
            RyEToken* lower = column->secondList.GetAt(0);
            if (lower)
                lower->ChangeToken(TK_FRACTION, TK_SMALLFRACTION);
            if (upper)
                upper->ChangeToken(TK_FRACTION, TK_SMALLFRACTION);
            // The bracket draws its first limit at the top: the first row.
            if (upper)
                brackets->secondList.Add(upper);
            if (lower)
                brackets->secondList.Add(lower);
            list.RemoveAt(i + 1);
        }
    });
}

namespace
{

bool isEntryBlank(RyETokenTypes type)
{
    return type == TK_SPACE || type == TK_NOSPACE;
}

// The closing bracket of a grid of the entry dialogs after its columns.
bool closesGrid(const RyEToken* opening, const RyEToken* closing)
{
    if (!closing || closing->type != TK_CLOSE)
        return false;
    const QString& open = opening->text;
    const QString& close = closing->text;
    return (open == QLatin1String("[") && close == QLatin1String("]"))
        || (open == QLatin1String("(") && close == QLatin1String(")"))
        || (open == QLatin1String("{") && close == QLatin1String("#"));
}

// The flat list with the closing bracket of every opening one, found once
// so that the entry notation is read in one pass however deep the brackets.
struct MatchedList {
    explicit MatchedList(const RyETokenList& tokens)
        : list(tokens)
        , closing(tokens.count(), -1)
        , outside(tokens.count(), false)
    {
        QVarLengthArray<int, 32> open;
        for (int i = 0; i < tokens.count(); ++i) {
            const RyETokenTypes type = tokens.TokenAt(i);
            if (type == TK_OPEN) {
                outside[i] = open.isEmpty();
                open.append(i);
            } else if (type == TK_CLOSE && !open.isEmpty()) {
                closing[open.last()] = i;
                open.removeLast();
                outside[i] = open.isEmpty();
            }
        }
    }
    RyETokenTypes type(int i) const { return list.TokenAt(i); }

    const RyETokenList& list;
    QVector<int> closing; // -1 for an unclosed opening and for other tokens
    // Brackets of a pair that stands in no other pair. The notation is read
    // there only: inside a group the big operators read the separator as the
    // divider of their limits.
    QVector<bool> outside;
};

// Reads the columns of a grid from i (after its opening bracket and, for a
// brace, its two blanks): each column an optional separator, then cells,
// each a bracket group, joined by separators, then two blanks. Answers the
// position after the last column, or -1 when the tokens are no such columns
// or no column stands there. The separators and cell brackets read are
// collected for the caller.
int readGridColumns(
    const MatchedList& m, int i, QVarLengthArray<int, 32>& separators, QVarLengthArray<int, 32>& cellBrackets)
{
    int columns = 0;
    while (m.type(i) == TK_OPEN || m.type(i) == TK_SEPARATOR) {
        if (m.type(i) == TK_SEPARATOR) {
            // A column whose first cell stands below the top row.
            separators.append(i);
            ++i;
        }
        for (;;) {
            if (m.type(i) != TK_OPEN || m.closing.at(i) < 0)
                return -1;
            cellBrackets.append(i);
            cellBrackets.append(m.closing.at(i));
            i = m.closing.at(i) + 1;
            if (m.type(i) != TK_SEPARATOR)
                break;
            separators.append(i);
            ++i;
        }
        if (!isEntryBlank(m.type(i)) || !isEntryBlank(m.type(i + 1)))
            return -1;
        i += 2;
        ++columns;
    }
    return columns > 0 ? i : -1;
}

// Whether a token ends a bound of "[F]lower,upper" outside brackets.
bool endsBound(RyETokenTypes type)
{
    return isEntryBlank(type) || type == TK_SEPARATOR || type == TK_CLOSE || type == TK_EQUAL
        || type == TK_GREATER || type == TK_LESS || type == TK_TAB || type == TK_ERROR;
}

// The end (exclusive) of a bound from i: bracket groups are taken whole, and
// the bound ends at a blank, a separator, a relation or a closing bracket
// outside them. -1 when a bracket of the bound is never closed.
int boundEnd(const MatchedList& m, int i)
{
    while (i < m.list.count() && !endsBound(m.type(i))) {
        if (m.type(i) == TK_OPEN) {
            if (m.closing.at(i) < 0)
                return -1;
            i = m.closing.at(i);
        }
        ++i;
    }
    return i;
}

// Whether the list can hold any entry notation: two blanks in a row (the
// end of a grid's column), or "]" followed by a separator later on. Most
// lines hold neither and are left at that.
bool mayHoldEntryNotation(const RyETokenList& list)
{
    bool squareClosing = false;
    for (int i = 0; i < list.count(); ++i) {
        const RyETokenTypes type = list.TokenAt(i);
        if (isEntryBlank(type) && isEntryBlank(list.TokenAt(i + 1)))
            return true;
        if (type == TK_CLOSE && list.GetAt(i)->text == QLatin1String("]"))
            squareClosing = true;
        else if (type == TK_SEPARATOR && squareClosing)
            return true;
    }
    return false;
}

} // namespace

void RyETokenList::FindEntryNotation(RyETokenFactory* factory)
{
    if (!factory || !mayHoldEntryNotation(*this))
        return;
    const MatchedList matched(*this);
    // Bounds move tokens; they are rebuilt after the walk, from the right so
    // that the positions found stay valid.
    QVarLengthArray<QPair<int, QPair<int, int>>, 4> bounds; // "]", separator, end
    for (int i = 0; i + 1 < count(); ++i) {
        RyEToken* token = GetAt(i);
        if (!token)
            continue;
        if (token->type == TK_OPEN) {
            if (!matched.outside.at(i))
                continue;
            int first = i + 1;
            if (token->text == QLatin1String("{")) {
                if (!isEntryBlank(TokenAt(first)) || !isEntryBlank(TokenAt(first + 1)))
                    continue;
                first += 2;
            }
            QVarLengthArray<int, 32> separators;
            QVarLengthArray<int, 32> cellBrackets;
            const int end = readGridColumns(matched, first, separators, cellBrackets);
            if (end < 0 || !closesGrid(token, GetAt(end)))
                continue;
            for (int s : separators)
                GetAt(s)->Reassign(TK_COLUMNBREAK, QStringLiteral("&"), QString());
            for (int b : cellBrackets)
                makeLogical(GetAt(b));
            i = end;
            continue;
        }
        if (token->type != TK_CLOSE || token->text != QLatin1String("]") || !matched.outside.at(i))
            continue;
        const int lowerEnd = boundEnd(matched, i + 1);
        if (lowerEnd <= i + 1 || TokenAt(lowerEnd) != TK_SEPARATOR)
            continue;
        const int upperEnd = boundEnd(matched, lowerEnd + 1);
        if (upperEnd <= lowerEnd + 1)
            continue;
        bounds.append({ i, { lowerEnd, upperEnd } });
        i = upperEnd - 1;
    }
    // "[F]lower,upper" becomes "[F](upper)&(lower)" in logical brackets: the
    // column's first row is the upper bound.
    for (int b = bounds.size() - 1; b >= 0; --b) {
        const int closing = bounds.at(b).first;
        const int separator = bounds.at(b).second.first;
        const int end = bounds.at(b).second.second;
        const QVector<RyEToken*> lower = tokens.mid(closing + 1, separator - closing - 1);
        const QVector<RyEToken*> upper = tokens.mid(separator + 1, end - separator - 1);
        RyEToken* columnBreak = GetAt(separator);
        columnBreak->Reassign(TK_COLUMNBREAK, QStringLiteral("&"), QString());
        QVector<RyEToken*> column;
        column.reserve(end - closing + 3);
        column << factory->Create(TK_OPEN) << upper << factory->Create(TK_CLOSE) << columnBreak
               << factory->Create(TK_OPEN) << lower << factory->Create(TK_CLOSE);
        tokens.remove(closing + 1, end - closing - 1);
        for (int k = 0; k < column.size(); ++k)
            tokens.insert(closing + 1 + k, column.at(k));
    }
}

void RyETokenList::MakeMatricies(int minimum, RyETokenFactory* factory)
{
    if (!factory)
        return;
    const int m = qBound(0, minimum, 1);

    // A column's rows are searched before the column itself becomes part of
    // a matrix, so this pass keeps its own stack of lists being walked.
    struct Frame {
        RyETokenList* list;
        int i;
        int stage; // 0: search the first child list, 1: the second, 2: the token itself
        int plainUntil; // positions up to here belong to a run left as columns
    };
    QVarLengthArray<Frame, 32> stack;
    stack.append(Frame { this, 0, 0, -1 });
    while (!stack.isEmpty()) {
        Frame& frame = stack.last();
        RyETokenList& list = *frame.list;
        if (frame.i >= list.count()) {
            stack.removeLast();
            continue;
        }
        RyEToken* token = list.GetAt(frame.i);
        if (frame.stage == 0) {
            frame.stage = 1;
            if (token && !token->firstList.isEmpty())
                stack.append(Frame { &token->firstList, 0, 0, -1 });
            continue;
        }
        if (frame.stage == 1) {
            frame.stage = 2;
            if (token && !token->secondList.isEmpty())
                stack.append(Frame { &token->secondList, 0, 0, -1 });
            continue;
        }
        if (token && token->type == TK_COLUMN && frame.i > frame.plainUntil) {
            const int t = matrixRunEnd(list, frame.i);
            if (t - frame.i >= m) {
                if (RyEToken* matrix = buildMatrix(list, frame.i, t, factory)) {
                    removeRange(list, frame.i + 1, t);
                    list.SetAt(frame.i, matrix);
                } else {
                    frame.plainUntil = t;
                }
            }
        }
        frame.i += 1;
        frame.stage = 0;
    }
}

RyEToken* RyETokenList::MixedNumeralFraction(int k) const
{
    const RyEToken* whole = GetAt(k);
    const RyEToken* blank = GetAt(k + 1);
    RyEToken* fraction = GetAt(k + 2);
    if (!whole || whole->type != TK_NUMBER || !blank || !fraction)
        return nullptr;
    // The blank, or the empty token that FindMixedNumerals leaves for it.
    if (!isBlank(blank->type) && !(blank->type == TK_ERROR && blank->text.isEmpty()))
        return nullptr;
    // The fraction stands bare or alone in the group the parse gives it; a
    // bracket typed after the whole number makes a product ("2 (3/4)").
    if (fraction->type == TK_BRACKETS) {
        if (bracketKind(fraction->text) != BracketKind::Logical || fraction->firstList.count() != 1)
            return nullptr;
        fraction = fraction->firstList.GetAt(0);
    }
    if (!fraction || (fraction->type != TK_FRACTION && fraction->type != TK_SMALLFRACTION)
        || !isTypedWholeOperand(fraction->firstList) || !isTypedWholeOperand(fraction->secondList)
        || !isTypedWholeNumber(whole, true))
        return nullptr;
    return fraction;
}

void RyETokenList::FindMixedNumerals(const RyEOptions&)
{
    runOnLists(*this, [](RyETokenList& list, ListQueue& queue) {
        for (int k = list.count() - 3; k >= 0; --k) {
            if (RyEToken* fraction = list.MixedNumeralFraction(k)) {
                fraction->ChangeToken(TK_FRACTION, TK_SMALLFRACTION);
                list.GetAt(k + 1)->Reassign(TK_ERROR, QString(), QString());
            }
            enqueueChildren(queue, list.GetAt(k));
        }
    });
}

RyEToken* RyEToken::GetColumnRow(int n) const
{
    if (type != TK_COLUMN || n < 0)
        return nullptr;
    const RyEToken* column = this;
    for (;;) {
        if (n == 0)
            return column->firstList.GetAt(0);
        RyEToken* rest = column->secondList.GetAt(0);
        if (!rest || rest->type != TK_COLUMN)
            return rest; // the last row, whatever n is
        column = rest;
        --n;
    }
}
