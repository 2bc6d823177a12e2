#include "equation/RyETokenFactory.h"

#include "equation/RyEToken.h"

#include <new>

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

// A read or write of a deleted token's kept memory is reported as a use
// after free would be.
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
    for (void* memory : m_unused) {
        markInUse(memory);
        ::operator delete(memory);
    }
}

RyEToken* RyETokenFactory::Create(RyETokenTypes type)
{
    RyEToken* token = nullptr;
    if (m_unused.empty()) {
        token = new RyEToken;
    } else {
        void* memory = m_unused.back();
        m_unused.pop_back();
        markInUse(memory);
        token = new (memory) RyEToken;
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
        token->~RyEToken();
        markUnused(token);
        m_unused.push_back(token);
    }
    m_tokens.clear();
}
