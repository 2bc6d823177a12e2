// The passes of RyETokenList that give signs their operands: powers and
// subscripts, vector arrows, square roots and roots, prefix and midfix
// operators, and the big operators with their limits and bodies.

#include "equation/RyETokenList.h"

#include "equation/BlankOperands.h"
#include "equation/LogicalBracket.h"
#include "equation/RaisedPowers.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/StructurePass.h"

namespace
{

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

} // namespace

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
