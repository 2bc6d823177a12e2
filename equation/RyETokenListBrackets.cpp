// The bracket passes of RyETokenList: bars read as opening or closing,
// brackets paired into bracket groups, and what a group takes from beside
// it (a modifier, the limits of a column after it).

#include "equation/RyETokenList.h"

#include "equation/LogicalBracket.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/StructurePass.h"

namespace
{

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
