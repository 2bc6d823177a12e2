#include "equation/RyETokenFactory.h"

#include "equation/RyEToken.h"

#include <QString>
#include <QVector>

#include <new>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RY_TOKEN_POISONING 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RY_TOKEN_POISONING 1
#endif
#ifdef RY_TOKEN_POISONING
#include <sanitizer/asan_interface.h>
#endif

namespace
{

// A read or write of a cleared token, kept to be given out again, is
// reported as a use after free would be.
void markUnused(void* memory)
{
#ifdef RY_TOKEN_POISONING
    ASAN_POISON_MEMORY_REGION(memory, sizeof(RyEToken));
#else
    (void)memory;
#endif
}

void markInUse(void* memory)
{
#ifdef RY_TOKEN_POISONING
    ASAN_UNPOISON_MEMORY_REGION(memory, sizeof(RyEToken));
#else
    (void)memory;
#endif
}

} // namespace

RyETokenFactory::RyETokenFactory(int reserve)
{
    if (reserve > 0) {
        m_tokens.reserve(static_cast<size_t>(reserve));
        m_unused.reserve(static_cast<size_t>(reserve));
    }
}

RyETokenFactory::~RyETokenFactory()
{
    Clear();
    for (const Unused& unused : m_unused) {
        markInUse(unused.memory);
        ::operator delete(unused.memory);
    }
}

RyEToken* RyETokenFactory::Create(RyETokenTypes type)
{
    RyEToken* token = nullptr;
    if (m_unused.empty()) {
        token = new RyEToken;
    } else {
        Unused& unused = m_unused.back();
        markInUse(unused.memory);
        token = new (unused.memory) RyEToken;
        // Empty, as a new token's are, with the room they had.
        token->text = std::move(unused.text);
        token->secondText = std::move(unused.secondText);
        token->firstList.tokens = std::move(unused.lists[0]);
        token->secondList.tokens = std::move(unused.lists[1]);
        token->thirdList.tokens = std::move(unused.lists[2]);
        m_unused.pop_back();
    }
    token->type = type;
    m_tokens.push_back(token);
    return token;
}

RyEToken* RyETokenFactory::Copy(const RyEToken* token)
{
    return Create(token ? token->type : TK_ERROR);
}

void RyETokenFactory::Clear()
{
    // What a token's texts and child lists hold alone is kept, emptied, for
    // the token made next in its memory; the rest goes with the token.
    const auto keepText = [](QString& text, QString& into) {
        if (text.isDetached()) {
            text.truncate(0);
            into = std::move(text);
        }
    };
    const auto keepList = [](RyETokenList& list, QVector<RyEToken*>& into) {
        if (list.tokens.isDetached()) {
            list.tokens.clear();
            into = std::move(list.tokens);
        }
    };
    m_unused.reserve(m_unused.size() + m_tokens.size());
    for (RyEToken* token : m_tokens) {
        Unused unused;
        unused.memory = token;
        keepText(token->text, unused.text);
        keepText(token->secondText, unused.secondText);
        keepList(token->firstList, unused.lists[0]);
        keepList(token->secondList, unused.lists[1]);
        keepList(token->thirdList, unused.lists[2]);
        token->~RyEToken();
        markUnused(token);
        m_unused.push_back(std::move(unused));
    }
    m_tokens.clear();
}
