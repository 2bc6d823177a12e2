// The fraction and column passes of RyETokenList: the operands of "/", "&"
// and the separator found and bracketed (FindFC), then built into fraction
// and column tokens (MakeFC); a power's factorial signs kept with it; and
// the mixed numerals, "2 1/2", among the fractions built.

#include "equation/RyETokenList.h"

#include "equation/BlankOperands.h"
#include "equation/BracketKind.h"
#include "equation/DivisionSign.h"
#include "equation/FactorialSign.h"
#include "equation/FunctionArguments.h"
#include "equation/LogicalBracket.h"
#include "equation/RaisedPowers.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/StructurePass.h"

#include <algorithm>

namespace
{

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

// Brackets the right operand of the operator at p. A bracket group typed
// there is the operand: its brackets become the operand's logical group,
// unless a power or factorial signs follow it, which the operand takes with
// the group, whose brackets stay drawn. Any other operand is the run
// rightOperandEnd reads.
void bracketRightOperand(RyETokenList& list, int p, RyETokenTypes type, RyETokenFactory* factory)
{
    const int q = p + 1;
    if (list.TokenAt(q) != TK_OPEN) {
        const int end = rightOperandEnd(list, q, type);
        list.InsertCopyAt(end, TK_CLOSE, factory);
        list.InsertCopyAt(end, TK_CLOSE, factory);
        list.InsertCopyAt(q, TK_OPEN, factory);
        return;
    }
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
}

// The left operand of the operator at p that is the bracket group closing
// at r (opening at `opening`, -1 when none does): its brackets become its
// logical group. A bracket typed right after a number stays drawn: "2(3)/4"
// is 2 times (3)/4, as it reads, never shown as 2 3/4, a mixed numeral, nor
// taken for numbers side by side. Answers the operator's new position.
int groupBracketsBefore(RyETokenList& list, int p, int r, int opening, RyETokenFactory* factory)
{
    int before = opening - 1;
    while (before >= 0 && isBlank(list.TokenAt(before)))
        --before;
    const bool afterNumber = opening >= 0 && list.TokenAt(before) == TK_NUMBER;
    if (!afterNumber)
        makeLogical(list.GetAt(r));
    if (opening < 0)
        return p;
    if (!afterNumber)
        makeLogical(list.GetAt(opening));
    list.InsertCopyAt(opening, TK_OPEN, factory);
    return p + 1;
}

// Brackets the left operand of the operator at p (> 0) and answers the
// operator's new position. The operand is, with the factorial signs it
// ends with ("3!/x", "(n+1)!/n!"): a power with its base ("x²/3", "3x²/2",
// "(x+1)²/2"); a function with its argument, whose brackets stay drawn; a
// bracket group; or the run leftOperandStart reads.
int bracketLeftOperand(RyETokenList& list, int p, RyETokenTypes type, RyETokenFactory* factory)
{
    // The last token of the operand before its factorial signs.
    int r = p - 1;
    while (r > 0 && isFactorialSign(list, r))
        --r;
    const bool factorial = r < p - 1;
    const int opening = list.TokenAt(r) == TK_CLOSE ? list.FindOpeningBracket(r) : -1;
    const int head = opening >= 0 ? functionHeadBefore(list, opening) : -1;
    const int raised = opening >= 0 ? raisedPowerStart(list, opening, type) : -1;
    // Without factorial signs a bracket group keeps its place; with them
    // it is grouped with them, its brackets drawn.
    if (!factorial && raised < 0 && head < 0 && list.TokenAt(r) == TK_CLOSE)
        return groupBracketsBefore(list, p, r, opening, factory);
    const int start = raised >= 0     ? raised
        : head >= 0                   ? head
        : opening >= 0                ? opening
        : list.TokenAt(r) == TK_CLOSE ? 0
                                      : leftOperandStart(list, r, type);
    list.InsertCopyAt(p, TK_CLOSE, factory);
    list.InsertCopyAt(start, TK_OPEN, factory);
    list.InsertCopyAt(start, TK_OPEN, factory);
    return p + 3;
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
        bracketRightOperand(list, p, type, factory);
        if (p == 0) {
            // No left operand: an empty one.
            list.InsertCopyAt(0, TK_CLOSE, factory);
            list.InsertCopyAt(0, TK_OPEN, factory);
            list.InsertCopyAt(0, TK_OPEN, factory);
            return;
        }
        // Operators inside the left operand are found by the same walk.
        p = bracketLeftOperand(list, p, type, factory) - 1;
    }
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

void RyETokenList::MakeFC(RyETokenTypes type, RyETokenFactory* factory)
{
    if (!factory)
        return;
    runOnLists(*this,
        [type, factory](RyETokenList& list, ListQueue& queue) { makeFCInList(list, type, factory, queue); });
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
