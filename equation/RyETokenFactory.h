#pragma once

#include "equation/RyETokenTypes.h"

#include <vector>

class RyEToken;

// The one owner of the tokens of an equation. Tokens are made only by
// Create and Copy and live until Clear or the factory's destruction deletes
// them all at once; a token taken out of every list stays alive until then.
class RyETokenFactory
{
public:
    // Room for `reserve` tokens before the store grows.
    explicit RyETokenFactory(int reserve = 100);
    virtual ~RyETokenFactory();
    RyETokenFactory(const RyETokenFactory&) = delete;
    RyETokenFactory& operator=(const RyETokenFactory&) = delete;

    // A new empty token of the type (no text, no children, dirty). Never null.
    RyEToken* Create(RyETokenTypes type);
    // A new empty token of the given token's type; nothing else is copied.
    // A null token gives a TK_ERROR token.
    RyEToken* Copy(const RyEToken* token);

    // Deletes every token made so far; the store keeps its room, and the
    // tokens, made new, are kept for the next ones with the room of their
    // texts and child lists: an equation is parsed again at every edit, and
    // an axis number at every paint.
    void Clear();
    // The number of tokens alive.
    int count() const { return static_cast<int>(m_tokens.size()); }

private:
    // Makes a cleared token new, keeping the room its texts and child lists
    // had.
    static void _renew(RyEToken* token);

    std::vector<RyEToken*> m_tokens;
    // Cleared tokens, each as a new one, as many as were ever alive at once,
    // for Create to give out again; the address sanitizer sees them as freed.
    std::vector<RyEToken*> m_unused;
};
