#pragma once

#include "equation/RyETokenTypes.h"

#include <QString>
#include <QVector>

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
    // memory of the tokens, with the room of their texts and child lists, is
    // kept for the next ones: an equation is parsed again at every edit, and
    // an axis number at every paint.
    void Clear();
    // The number of tokens alive.
    int count() const { return static_cast<int>(m_tokens.size()); }

private:
    // The memory of a cleared token, for Create to build the next one in
    // (the address sanitizer sees it as freed), with the room its texts and
    // child lists had, emptied; kept outside that memory, where the leak
    // checker sees it.
    struct Unused {
        void* memory = nullptr;
        QString text;
        QString secondText;
        QVector<RyEToken*> lists[3];
    };

    std::vector<RyEToken*> m_tokens;
    // As many as were ever alive at once.
    std::vector<Unused> m_unused;
};
