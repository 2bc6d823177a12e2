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
    for (RyEToken* token : m_unused) {
        markInUse(token);
        delete token;
    }
}

RyEToken* RyETokenFactory::Create(RyETokenTypes type)
{
    RyEToken* token = nullptr;
    if (m_unused.empty()) {
        token = new RyEToken;
    } else {
        token = m_unused.back();
        m_unused.pop_back();
        markInUse(token);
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
    m_unused.reserve(m_unused.size() + m_tokens.size());
    for (RyEToken* token : m_tokens) {
        _renew(token);
        markUnused(token);
        m_unused.push_back(token);
    }
    m_tokens.clear();
}

void RyETokenFactory::_renew(RyEToken* token)
{
    // What the token's texts and child lists hold alone is kept, emptied,
    // for the token that is made next in its place.
    QString text = std::move(token->text);
    QString secondText = std::move(token->secondText);
    QVector<RyEToken*> first = std::move(token->firstList.tokens);
    QVector<RyEToken*> second = std::move(token->secondList.tokens);
    QVector<RyEToken*> third = std::move(token->thirdList.tokens);
    token->~RyEToken();
    new (token) RyEToken;
    const auto keepText = [](QString& kept, QString& into) {
        if (kept.isDetached()) {
            kept.truncate(0);
            into = std::move(kept);
        }
    };
    const auto keepList = [](QVector<RyEToken*>& kept, RyETokenList& into) {
        if (kept.isDetached()) {
            kept.clear();
            into.tokens = std::move(kept);
        }
    };
    keepText(text, token->text);
    keepText(secondText, token->secondText);
    keepList(first, token->firstList);
    keepList(second, token->secondList);
    keepList(third, token->thirdList);
}
