/*
 * Retypes tokens in a subtree, counts the rows of a column chain, spreads nesting levels downward
 * and strips inverse marks from function names. The two level setters share an explicit stack of
 * token and level pairs, so deep nesting does not deepen the call stack. Each token's level is
 * stored before its children's levels are derived from it.
 */
#include "equation/RyEToken.h"

#include "equation/TokenWalk.h"

#include <QVarLengthArray>

void RyEToken::ChangeToken(RyETokenTypes from, RyETokenTypes to)
{
    // TK_ERROR acts as a wildcard here, so this method cannot retype only the error tokens of a
    // subtree.
    if (from == TK_ERROR) {
        type = to;
        return;
    }
    if (type == from)
        type = to;
    const auto change = [from, to](RyEToken* token) {
        if (token->type == from)
            token->type = to;
    };
    forEachTokenInTree(firstList, change);
    forEachTokenInTree(secondList, change);
    forEachTokenInTree(thirdList, change);
}

int RyEToken::ColumnDepth() const
{
    if (type != TK_COLUMN)
        return 0;
    // Three rows are a column whose second list starts with a column whose second list starts with
    // another token: depth reaches 1, and 1 + 2 gives 3. If the inner list is empty instead, the
    // result is 1.
    int depth = 0;
    const RyEToken* column = this;
    for (;;) {
        const RyEToken* next = column->secondList.GetAt(0);
        if (!next)
            return depth;
        if (next->type != TK_COLUMN)
            return depth + 2;
        ++depth;
        column = next;
    }
}

namespace
{

// Child lists are pushed last to first so that tokens are visited in the
// same order as a recursive descent would visit them.
template <class Level> struct LevelFrame {
    RyEToken* token;
    Level level;
};

// Null entries are skipped, so a popped frame can be dereferenced without a check.
template <class Level>
void pushList(QVarLengthArray<LevelFrame<Level>, 32>& stack, const RyETokenList& list, Level level)
{
    for (int i = list.count() - 1; i >= 0; --i) {
        if (RyEToken* token = list.tokens.at(i))
            stack.append(LevelFrame<Level> { token, level });
    }
}

} // namespace

void RyEToken::SetFractionLevel(int level, const RyEOptions&)
{
    QVarLengthArray<LevelFrame<int>, 32> stack;
    stack.append(LevelFrame<int> { this, level });
    while (!stack.isEmpty()) {
        // The frame is copied because the pushes below may overwrite or reallocate its slot.
        const LevelFrame<int> frame = stack.last();
        stack.removeLast();
        RyEToken* token = frame.token;
        token->fractionLevel = frame.level;
        // A small fraction keeps its own level; only its children go deeper, so one nested in
        // another at level 0 gets 1 and its contents 2.
        const int inner = token->type == TK_SMALLFRACTION ? frame.level + 1 : frame.level;
        pushList(stack, token->secondList, inner);
        pushList(stack, token->firstList, inner);
    }
}

void RyEToken::SetPowerParamLevel(double level, const RyEOptions&)
{
    QVarLengthArray<LevelFrame<double>, 32> stack;
    stack.append(LevelFrame<double> { this, level });
    while (!stack.isEmpty()) {
        const LevelFrame<double> frame = stack.last();
        stack.removeLast();
        RyEToken* token = frame.token;
        const double here = frame.level;
        token->powerParamLevel = here;
        double first = here;
        double second = here;
        switch (token->type) {
        case TK_POWER:
        case TK_PERMUTATION:
        case TK_COMBINATION:
            first = here + 1;
            second = here + 1;
            break;
        case TK_SUBSCRIPT:
            // Steps add up along the path: a subscript inside an exponent has level 1, its
            // contents 2.5.
            first = here + 1.5;
            second = here + 1.5;
            break;
        case TK_ROOT:
        case TK_BRACKETS:
            second = here + 1;
            break;
        case TK_CODEDRAW2:
            // Big operators: the word decides how small the limits are drawn;
            // the operand (third list) stays at the operator's level.
            if (token->text == QLatin1String("@"))
                first = here + 1.25;
            else if (token->text != QLatin1String("box") && token->text != QLatin1String("so"))
                first = here + 1;
            second = here + 1;
            // Pushed before the other two lists, the operand is visited last. For other types the
            // third list is not visited and keeps its old levels.
            pushList(stack, token->thirdList, here);
            break;
        default:
            break;
        }
        pushList(stack, token->secondList, second);
        pushList(stack, token->firstList, first);
    }
}

QString RyEToken::InverseOf() const
{
    for (const QString& mark : { QStringLiteral("-1"), QStringLiteral("\u207B\u00B9") }) {
        // The strict size test keeps a text that is only the mark from becoming empty.
        if (text.size() > mark.size() && text.endsWith(mark))
            return text.left(text.size() - mark.size());
    }
    return text.left(3);
}
