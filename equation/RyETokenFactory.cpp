#include "equation/RyETokenFactory.h"

#include "equation/RyEToken.h"

RyETokenFactory::RyETokenFactory(int reserve)
{
    if (reserve > 0)
        m_tokens.reserve(static_cast<size_t>(reserve));
}

RyETokenFactory::~RyETokenFactory()
{
    Clear();
}

RyEToken* RyETokenFactory::Create(RyETokenTypes type)
{
    RyEToken* token = new RyEToken;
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
    for (RyEToken* token : m_tokens)
        delete token;
    m_tokens.clear();
}
