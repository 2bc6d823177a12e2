#pragma once

#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"

#include <QVarLengthArray>

// What the structure passes of RyETokenList share. They turn the flat token
// list, in which logical brackets (TK_OPEN and TK_CLOSE with empty text) fix
// the extent of every operand, into the nested tree of fractions, columns,
// powers, roots, big operators, bracket groups and matrices.
//
// Most passes work on one list at a time and hand the child lists they reach
// to a queue instead of calling themselves: a list's pass reads and changes
// only that list (and the child lists of the tokens it builds), so the order
// in which lists are done does not change the result, and a deeply nested
// line cannot exhaust the call stack.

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

inline void enqueue(ListQueue& queue, RyETokenList& list)
{
    if (!list.isEmpty())
        queue.append(&list);
}

// The non-empty first, second and third child lists of the token.
inline void enqueueChildren(ListQueue& queue, RyEToken* token)
{
    if (!token)
        return;
    enqueue(queue, token->firstList);
    enqueue(queue, token->secondList);
    enqueue(queue, token->thirdList);
}

// The child lists of every token of the list, once the list is done. Tokens
// that a pass moves into a new token's child lists are reached through that
// token, so every list of the tree is done once, however deep the nesting.
inline void enqueueChildrenOfAll(ListQueue& queue, const RyETokenList& list)
{
    for (RyEToken* token : list)
        enqueueChildren(queue, token);
}

// A blank " ", which stands in for an empty operand.
inline RyEToken* newBlank(RyETokenFactory* factory)
{
    RyEToken* blank = factory->Create(TK_SPACE);
    blank->text = QStringLiteral(" ");
    return blank;
}

// A bracket pair token of the given text ("(,)": its opening and closing).
inline RyEToken* newBrackets(RyETokenFactory* factory, const QString& text)
{
    RyEToken* brackets = factory->Create(TK_BRACKETS);
    brackets->text = text;
    return brackets;
}

// Moves tokens from..to (inclusive) of `list`, in order, to the end of
// `target`; nothing when the range is empty. The range is clipped to the list.
inline void moveRange(RyETokenList& list, int from, int to, RyETokenList& target)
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
inline void removeRange(RyETokenList& list, int from, int to)
{
    from = qMax(from, 0);
    to = qMin(to, list.count() - 1);
    if (to >= from)
        list.tokens.remove(from, to - from + 1);
}
