/*
 * Writes a token tree as one line of text. A token becomes its type name, its quoted text if it
 * has some, and its child lists in square brackets; tokens of one list are parted by spaces. Lists
 * and tokens are written by two functions that call each other, passing down a depth that bounds
 * the recursion.
 */
#include "equation/TokenDump.h"

#include "equation/RyEToken.h"
#include "equation/RyETokenList.h"

namespace
{

// Deeper trees are cut off, so that a dump never exhausts the stack.
constexpr int maximumDepth = 200;

void appendList(QString& out, const RyETokenList& list, int depth);

void appendQuoted(QString& out, const QString& text)
{
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u{") + QString::number(c.unicode(), 16) + QLatin1Char('}');
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
}

void appendToken(QString& out, const RyEToken* token, int depth)
{
    if (!token) {
        out += QStringLiteral("null");
        return;
    }
    const QString name = tokenTypeName(token->type);
    if (name.isEmpty())
        out += QStringLiteral("TYPE") + QString::number(static_cast<int>(token->type));
    else
        out += name.mid(3); // without "TK_"
    if (!token->text.isEmpty())
        appendQuoted(out, token->text);
    const RyETokenList* lists[3] = { &token->firstList, &token->secondList, &token->thirdList };
    // Only trailing empty lists are dropped. An empty list before a filled one is kept as [], so a
    // token with just a second list reads [][...] and position still tells which list is which.
    int shown = 3;
    while (shown > 0 && lists[shown - 1]->isEmpty())
        --shown;
    // A token without children is written in full even at the limit.
    if (shown > 0 && depth >= maximumDepth) {
        out += QStringLiteral("[...]");
        return;
    }
    for (int i = 0; i < shown; ++i) {
        out += QLatin1Char('[');
        appendList(out, *lists[i], depth + 1);
        out += QLatin1Char(']');
    }
}

void appendList(QString& out, const RyETokenList& list, int depth)
{
    bool first = true;
    for (const RyEToken* token : list) {
        if (!first)
            out += QLatin1Char(' ');
        first = false;
        appendToken(out, token, depth);
    }
}

} // namespace

QString dumpTokens(const RyETokenList& list)
{
    QString out;
    appendList(out, list, 0);
    return out;
}

QString dumpToken(const RyEToken* token)
{
    QString out;
    appendToken(out, token, 0);
    return out;
}
