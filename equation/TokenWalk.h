#pragma once

#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"

#include <QVarLengthArray>

// Walks a token tree without recursion, so that a deeply nested input (a
// long run of brackets, say) cannot exhaust the call stack.
//
// visit(list, index) is called for every position of `root` and of every
// child list below it, in reading order: a token, then its first, second and
// third child lists, then the token after it. The visitor may change the
// list at that position and returns the token whose child lists are walked
// next (nullptr to skip them). enterList(list) is called once for each list
// before its positions, `root` first.
template <class Visitor, class ListVisitor>
void walkTokenTree(RyETokenList& root, Visitor visit, ListVisitor enterList)
{
    struct Frame {
        RyETokenList* list;
        int next;
    };
    QVarLengthArray<Frame, 32> stack;
    enterList(root);
    stack.append(Frame { &root, 0 });
    while (!stack.isEmpty()) {
        RyETokenList* list = stack.last().list;
        const int index = stack.last().next;
        if (index >= list->count()) {
            stack.removeLast();
            continue;
        }
        stack.last().next = index + 1;
        RyEToken* token = visit(*list, index);
        if (!token)
            continue;
        // Pushed last to first, so that the first child list is walked first.
        RyETokenList* const children[3] = { &token->thirdList, &token->secondList, &token->firstList };
        for (RyETokenList* child : children) {
            if (child->isEmpty())
                continue;
            stack.append(Frame { child, 0 });
        }
        for (int c = 2; c >= 0; --c)
            enterList(*children[c]);
    }
}

// The same for a visitor of tokens alone; null entries are skipped.
template <class TokenVisitor> void forEachTokenInTree(RyETokenList& root, TokenVisitor visitToken)
{
    walkTokenTree(
        root,
        [&](RyETokenList& list, int index) -> RyEToken* {
            RyEToken* token = list.tokens.at(index);
            if (token)
                visitToken(token);
            return token;
        },
        [](RyETokenList&) {});
}
