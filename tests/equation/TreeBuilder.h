#pragma once

#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"

#include <initializer_list>

// Builds small token trees by hand; every token belongs to the fixture's factory.
class TreeBuilder
{
public:
    explicit TreeBuilder(RyETokenFactory& factory)
        : m_factory(factory)
    {
    }

    RyEToken* token(RyETokenTypes type, const QString& text = QString())
    {
        RyEToken* made = m_factory.Create(type);
        made->text = text;
        return made;
    }

    RyEToken* number(const QString& text) { return token(TK_NUMBER, text); }

    // A list of tokens of the given types, each with an empty text.
    RyETokenList listOf(std::initializer_list<RyETokenTypes> types)
    {
        RyETokenList list;
        for (RyETokenTypes type : types)
            list.Add(token(type));
        return list;
    }

    // A list of the given tokens.
    RyETokenList list(std::initializer_list<RyEToken*> tokens)
    {
        RyETokenList made;
        for (RyEToken* token : tokens)
            made.Add(token);
        return made;
    }

    // A column of the numbers 1 to rows, nested as row plus the rest.
    RyEToken* column(int rows)
    {
        RyEToken* top = token(TK_COLUMN);
        RyEToken* current = top;
        for (int row = 1; row < rows; ++row) {
            current->firstList.Add(number(QString::number(row)));
            if (row + 1 < rows) {
                RyEToken* rest = token(TK_COLUMN);
                current->secondList.Add(rest);
                current = rest;
            } else {
                current->secondList.Add(number(QString::number(rows)));
            }
        }
        return top;
    }

    // A fraction over two single numbers.
    RyEToken* fraction(const QString& numerator, const QString& denominator, RyETokenTypes type = TK_FRACTION)
    {
        RyEToken* made = token(type, QStringLiteral("/"));
        made->firstList.Add(number(numerator));
        made->secondList.Add(number(denominator));
        return made;
    }

private:
    RyETokenFactory& m_factory;
};
