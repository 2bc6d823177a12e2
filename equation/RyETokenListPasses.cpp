// The parse passes of RyETokenList that run before the structure passes:
// modifiers, scientific notation, combinations and permutations, negative
// numbers and lower-case vectors. Each works right to left on its list, so
// that insertions never move a position still to be examined, and calls
// itself on the child lists of the tokens it examines. Child lists exist
// only below modifiers at this stage, so the recursion stays shallow.

#include "equation/RyETokenList.h"

#include "core/NumberText.h"
#include "equation/FactorialSign.h"
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"

namespace
{

// Calls the pass on the non-empty child lists of one token. A null token is tolerated, so callers
// can hand over the result of GetAt unchecked.
template <class Pass> void forEachChildList(RyEToken* token, Pass pass)
{
    if (!token)
        return;
    for (RyETokenList* child : { &token->firstList, &token->secondList, &token->thirdList }) {
        if (!child->isEmpty())
            pass(*child);
    }
}

// Exactly one letter from ASCII a to z: "ab", "A" and an empty text do not count.
bool isLowerCaseLetter(const QString& text)
{
    return text.size() == 1 && text.at(0).unicode() >= 'a' && text.at(0).unicode() <= 'z';
}

// A variable of lower-case letters only, an operand of "nCr".
bool isLowerCaseVariable(const RyETokenList& list, int i)
{
    return list.TokenAt(i) == TK_VARIABLE && isLowerCase(list.InfoAt(i));
}

// Matches a text of exactly one character: "ij" is not one of "ijk", although both of its letters
// are.
bool isOneOf(const QString& text, const char* letters)
{
    if (text.size() != 1)
        return false;
    for (const char* c = letters; *c; ++c) {
        if (text.at(0) == QLatin1Char(*c))
            return true;
    }
    return false;
}

// The minus of "-3" joins the number.
void joinMinus(RyEToken* number)
{
    number->Reassign(TK_NUMBER, QLatin1Char('-') + number->text, QString());
}

// What a minus after it is a sign of, not a subtraction.
bool governsSign(RyETokenTypes type)
{
    switch (type) {
    case TK_SEPARATOR:
    case TK_ADD:
    case TK_SUBTRACT:
    case TK_DIVIDE:
    case TK_MULTIPLY:
    case TK_RAW:
    case TK_OPEN:
    case TK_EQUAL:
        return true;
    // After a number, a letter or a closing bracket the minus subtracts, so "5-3" keeps its three
    // tokens.
    default:
        return false;
    }
}

} // namespace

// A mark takes the operand typed before it into its firstList; the exception is the bar over
// recurring digits, which takes the number after it. A mark at position 0 has nothing before it
// and is left as it is.
void RyETokenList::ApplyModifiers(RyETokenFactory* factory)
{
    const int n = count();
    if (n < 2 || !factory)
        return;
    int p = n - 1;
    while (p >= 1) {
        int examined = p;
        RyEToken* mark = GetAt(p);
        if (mark && mark->type == TK_MODIFIER) {
            RyEToken* before = GetAt(p - 1);
            const RyETokenTypes beforeType = TokenAt(p - 1);
            const RyETokenTypes afterType = TokenAt(p + 1);
            if (beforeType == TK_VARIABLE || beforeType == TK_GREEK) {
                mark->firstList.RemoveAll();
                mark->firstList.Add(before);
                RemoveAt(p - 1);
                // Removing the letter moved the mark to p - 1, so its child lists are searched
                // there and the walk goes on at p - 2.
                examined = p - 1;
            } else if (mark->text == QLatin1String("_")
                && (beforeType == TK_NUMBER
                    || (beforeType == TK_QUOTED && before->text == QLatin1String(".")))
                && afterType == TK_NUMBER) {
                // The bar over recurring digits: "0.1_6".
                mark->firstList.RemoveAll();
                // In "0.1_6" the 6 goes under the bar and 0.1 stays whole. This case has to be
                // tested before the plain number case below, which would put the 1 of 0.1 under
                // the bar instead.
                mark->firstList.Add(GetAt(p + 1));
                RemoveAt(p + 1);
                examined = p - 1;
            } else if (beforeType == TK_NUMBER) {
                // A mark after a number decorates its last digit only.
                const QString digits = before->text;
                RyEToken* last = factory->Create(TK_NUMBER);
                last->text = digits.right(1);
                mark->firstList.RemoveAll();
                mark->firstList.Add(last);
                // "123" with a mark leaves 12 here and puts 3 in the mark. A single digit leaves a
                // number with empty text, which keeps its place in the list.
                before->Reassign(TK_NUMBER, digits.left(digits.size() - 1), QString());
            } else if (beforeType == TK_MODIFIER) {
                // Of two marks in a row the right one decorates a blank; the left one is examined
                // next and takes its own operand.
                RyEToken* blank = factory->Create(TK_SPACE);
                blank->text = QStringLiteral(" ");
                mark->firstList.RemoveAll();
                mark->firstList.Add(blank);
            }
        }
        forEachChildList(GetAt(examined), [factory](RyETokenList& child) { child.ApplyModifiers(factory); });
        p = examined - 1;
    }
}

// Rewrites "2E3" as 2*10^(3) and "2E-3" as 2*10^(-3). Only a capital E directly between the
// numbers counts, and only a minus is looked past, so "2E+3" is left alone.
void RyETokenList::FindScientificNotation(RyETokenFactory* factory)
{
    const int n = count();
    if (n < 3 || !factory)
        return;
    for (int k = n - 2; k >= 1; --k) {
        RyEToken* e = GetAt(k);
        const bool minus = TokenAt(k + 1) == TK_SUBTRACT;
        // With "2E-" at the end of the list, k + 2 is one past the last token, so this test relies
        // on TokenAt accepting such a position.
        if (e && e->type == TK_VARIABLE && e->text == QLatin1String("E") && TokenAt(k - 1) == TK_NUMBER
            && TokenAt(minus ? k + 2 : k + 1) == TK_NUMBER) {
            // The closing bracket goes in first because it stands furthest right. The other three
            // all go in at k + 1, each pushing the earlier ones along, hence their reverse order:
            // 2 E - 3 becomes 2 E 10 ^ ( - 3 ).
            InsertCopyAt(k + (minus ? 3 : 2), TK_CLOSE, factory);
            InsertCopyAt(k + 1, TK_OPEN, factory);
            InsertCopyAt(k + 1, TK_POWER, factory);
            InsertCopyAt(k + 1, TK_NUMBER, factory);
            RyEToken* ten = GetAt(k + 1);
            ten->text = QStringLiteral("10");
            ten->dirty = true;
            e->Reassign(TK_MULTIPLY, QStringLiteral("*"), QString());
        }
        forEachChildList(GetAt(k), [factory](RyETokenList& child) { child.FindScientificNotation(factory); });
    }
}

// Retypes the letter in place, so no position shifts. "5C3" and "nCr" match, while the C in "ACB"
// stays a variable because its neighbours are capitals.
void RyETokenList::FindCombPerm()
{
    const int n = count();
    if (n < 3)
        return;
    for (int k = n - 2; k >= 1; --k) {
        RyEToken* token = GetAt(k);
        if (token && token->type == TK_VARIABLE
            && (token->text == QLatin1String("C") || token->text == QLatin1String("P"))) {
            const RyETokenTypes right = TokenAt(k + 1);
            const RyETokenTypes left = TokenAt(k - 1);
            const bool rightFits
                = right == TK_NUMBER || right == TK_OPEN || isLowerCaseVariable(*this, k + 1);
            // The left side must end an operand, so a closing bracket fits here where the right
            // side wants an opening one.
            const bool leftFits = left == TK_NUMBER || left == TK_CLOSE || isLowerCaseVariable(*this, k - 1);
            if (rightFits && leftFits) {
                if (token->text == QLatin1String("C"))
                    token->Reassign(TK_COMBINATION, QStringLiteral("C"), QString());
                else
                    token->Reassign(TK_PERMUTATION, QStringLiteral("P"), QString());
            }
        }
        forEachChildList(token, [](RyETokenList& child) { child.FindCombPerm(); });
    }
}

// A minus at the very start has no token before it to judge it by, so it is handled first.
// Elsewhere the token before decides: "5*-3" becomes 5, * and -3. In "--3" the second minus joins
// the number and the first stays a token of its own.
void RyETokenList::FindNegativeNumbers()
{
    // The reduced parse leaves the minus as raw text.
    if (count() >= 2
        && (TokenAt(0) == TK_SUBTRACT || (TokenAt(0) == TK_RAW && InfoAt(0) == QLatin1String("-")))
        && TokenAt(1) == TK_NUMBER) {
        joinMinus(GetAt(1));
        RemoveAt(0);
    }
    // Counted only now, since the step above may have shortened the list.
    const int n = count();
    if (n < 3)
        return;
    int k = n - 2;
    while (k >= 1) {
        int examined = k;
        RyEToken* number = GetAt(k + 1);
        if (TokenAt(k) == TK_SUBTRACT && number && number->type == TK_NUMBER
            && !number->text.startsWith(QLatin1Char('-'))) {
            // Blanks are looked past, so "5* -3" is judged by the multiplication sign.
            int governing = k - 1;
            while (governing >= 0 && (TokenAt(governing) == TK_SPACE || TokenAt(governing) == TK_NOSPACE))
                --governing;
            // A factorial sign ends its operand as a number does: "3!-2" is
            // 3! minus 2, and "3!-2 3/4" 3! minus two and three quarters.
            if (governing >= 0 && governsSign(TokenAt(governing)) && !isFactorialSign(*this, governing)) {
                joinMinus(number);
                RemoveAt(k);
                // The joined number now stands at k and starts with a minus, so a further minus at
                // k - 1 could not join it; the walk searches the child lists there and moves on.
                examined = k - 1;
            }
        }
        forEachChildList(GetAt(examined), [](RyETokenList& child) { child.FindNegativeNumbers(); });
        k = examined - 1;
    }
}

// Setting 1 judges a whole list at once and then retypes its letters; setting 2 judges letter by
// letter; other values change nothing. Each child list is judged by its own tokens, whatever the
// outcome for its parent.
void RyETokenList::FindLowerCaseVectors(const RyEOptions& options)
{
    if (options.LowerCase == 1) {
        bool equalsSeen = false;
        bool unitVectorSeen = false;
        bool excluded = false;
        for (RyEToken* token : qAsConst(tokens)) {
            if (!token)
                continue;
            if (token->type == TK_EQUAL) {
                equalsSeen = true;
            } else if (token->type == TK_VARIABLE) {
                const bool unitVector = isOneOf(token->text, "ijk");
                // "v=i+j" qualifies because v stands before the equals sign; "v=ai" does not,
                // because a stands after it. An x, y, z or Z rules the list out on either side.
                if (isOneOf(token->text, "xyzZ") || (equalsSeen && !unitVector))
                    excluded = true;
                if (unitVector)
                    unitVectorSeen = true;
            }
            forEachChildList(token, [&options](RyETokenList& child) { child.FindLowerCaseVectors(options); });
        }
        if (!unitVectorSeen || excluded)
            return;
        // In "ai+bj" this turns a and b into vectors along with i and j.
        for (RyEToken* token : qAsConst(tokens)) {
            if (token && token->type == TK_VARIABLE && isLowerCaseLetter(token->text))
                token->Reassign(TK_LCVECTOR, token->text, QString());
        }
    } else if (options.LowerCase == 2) {
        for (RyEToken* token : qAsConst(tokens)) {
            // The one-letter test must come first, as it ensures there is a character for at(0) to
            // read.
            if (token && token->type == TK_VARIABLE && isLowerCaseLetter(token->text)
                && options.isVectorLetter(token->text.at(0)))
                token->Reassign(TK_LCVECTOR, token->text, QString());
            forEachChildList(token, [&options](RyETokenList& child) { child.FindLowerCaseVectors(options); });
        }
    }
}
