#pragma once

#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyETokenList.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>

// Builds a token tree from a one-line description, through the factory:
//   NAME"text"/"second text"[first list][second list][third list]
// NAME is the type without "TK_" (NUMBER, BRACKETS, ...), TYPE<n> a raw type
// value, null a null entry; texts and lists are optional, tokens are
// separated by blanks, and inside quotes \" and \\ stand for " and \.
class TreeReader
{
public:
    TreeReader(RyETokenFactory& factory, const QString& description)
        : m_factory(factory)
        , m_text(description)
    {
    }

    RyETokenList read()
    {
        RyETokenList list = _list();
        if (m_position != m_text.size())
            qFatal("tree description: unexpected '%s'", qPrintable(m_text.mid(m_position)));
        return list;
    }

private:
    QChar _peek() const { return m_position < m_text.size() ? m_text.at(m_position) : QChar(); }

    RyETokenList _list()
    {
        RyETokenList list;
        while (m_position < m_text.size() && _peek() != QLatin1Char(']')) {
            if (_peek() == QLatin1Char(' ')) {
                ++m_position;
                continue;
            }
            list.Add(_token());
        }
        return list;
    }

    RyEToken* _token()
    {
        const int start = m_position;
        while (_peek().isLetterOrNumber() || _peek() == QLatin1Char('-') || _peek() == QLatin1Char('_'))
            ++m_position;
        const QString name = m_text.mid(start, m_position - start);
        if (name == QLatin1String("null"))
            return nullptr;
        RyEToken* token = m_factory.Create(_type(name));
        if (_peek() == QLatin1Char('"'))
            token->text = _quoted();
        if (_peek() == QLatin1Char('/')) {
            ++m_position;
            token->secondText = _quoted();
        }
        RyETokenList* const lists[3] = { &token->firstList, &token->secondList, &token->thirdList };
        for (RyETokenList* list : lists) {
            if (_peek() != QLatin1Char('['))
                break;
            ++m_position;
            *list = _list();
            if (_peek() != QLatin1Char(']'))
                qFatal("tree description: unclosed list in '%s'", qPrintable(m_text));
            ++m_position;
        }
        return token;
    }

    static RyETokenTypes _type(const QString& name)
    {
        if (name.startsWith(QLatin1String("TYPE")))
            return static_cast<RyETokenTypes>(name.mid(4).toInt());
        for (int value = 0; value < RyETokenTypeCount; ++value) {
            const auto type = static_cast<RyETokenTypes>(value);
            if (tokenTypeName(type) == QLatin1String("TK_") + name)
                return type;
        }
        qFatal("tree description: unknown type %s", qPrintable(name));
        return TK_ERROR;
    }

    QString _quoted()
    {
        if (_peek() != QLatin1Char('"'))
            qFatal("tree description: a text must be quoted in '%s'", qPrintable(m_text));
        ++m_position;
        QString text;
        while (m_position < m_text.size() && _peek() != QLatin1Char('"')) {
            if (_peek() == QLatin1Char('\\'))
                ++m_position;
            text += _peek();
            ++m_position;
        }
        ++m_position;
        return text;
    }

    RyETokenFactory& m_factory;
    const QString m_text;
    int m_position = 0;
};

// Builds small token trees by hand, shaped as the parser shapes them
// (powers after their base, bracket groups holding their contents, matrices
// holding their cells column by column); every token belongs to the
// fixture's factory.
class TreeBuilder
{
public:
    using Tokens = std::initializer_list<RyEToken*>;

    explicit TreeBuilder(RyETokenFactory& factory)
        : m_factory(factory)
    {
    }

    // A token with its text and first, second and third child lists.
    RyEToken* token(RyETokenTypes type, const QString& text = QString(), Tokens first = {},
        Tokens second = {}, Tokens third = {})
    {
        RyEToken* made = m_factory.Create(type);
        made->text = text;
        for (RyEToken* t : first)
            made->firstList.Add(t);
        for (RyEToken* t : second)
            made->secondList.Add(t);
        for (RyEToken* t : third)
            made->thirdList.Add(t);
        return made;
    }

    // A token of a type outside the enumeration, as a damaged tree holds.
    RyEToken* tokenOfType(int type, const QString& text = QString())
    {
        RyEToken* made = token(TK_ERROR, text);
        made->type = static_cast<RyETokenTypes>(type);
        return made;
    }

    RyEToken* number(const QString& text) { return token(TK_NUMBER, text); }
    RyEToken* variable(const QString& letter) { return token(TK_VARIABLE, letter); }
    RyEToken* space() { return token(TK_SPACE, QStringLiteral(" ")); }

    // B(text)[contents]: a bracket group, text "open,close" ("(,)"; "," for
    // logical brackets), with the scripts written after its closing bracket.
    RyEToken* brackets(const QString& text, Tokens contents, Tokens scripts = {})
    {
        return token(TK_BRACKETS, text, contents, scripts);
    }
    // A bracket group carrying a bar (modifier 4), as the parser leaves it:
    // its text emptied.
    RyEToken* barredBrackets(Tokens contents)
    {
        RyEToken* made = brackets(QString(), contents);
        made->modifier = 4;
        return made;
    }

    RyEToken* power(Tokens exponent) { return token(TK_POWER, QStringLiteral("^"), exponent); }
    RyEToken* subscript(Tokens index) { return token(TK_SUBSCRIPT, QStringLiteral("\\"), index); }
    RyEToken* fraction(Tokens numerator, Tokens denominator)
    {
        return token(TK_FRACTION, QStringLiteral("/"), numerator, denominator);
    }
    // A fraction over two single numbers.
    RyEToken* fraction(const QString& numerator, const QString& denominator, RyETokenTypes type = TK_FRACTION)
    {
        return token(type, QStringLiteral("/"), { number(numerator) }, { number(denominator) });
    }

    // A big-operator word ("int", "sum", "lim", "box" ...): lower limit,
    // upper limit, operand.
    RyEToken* codeDraw(const QString& word, Tokens lower = {}, Tokens upper = {}, Tokens operand = {})
    {
        return token(TK_CODEDRAW2, word, lower, upper, operand);
    }

    // A matrix from its cell list as given (cells column by column, blanks
    // between the columns).
    RyEToken* matrix(Tokens cells) { return token(TK_MATRIX, QString(), cells); }
    // A matrix from a pattern: "B" a bracket group holding the number of its
    // position in the list, " " a TK_SPACE token, "!" a TK_NOSPACE token.
    // "BB BB" is two columns of two rows.
    RyEToken* matrix(const QString& pattern)
    {
        RyEToken* made = token(TK_MATRIX);
        for (int i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            if (c == QLatin1Char('B'))
                made->firstList.Add(brackets(QStringLiteral(","), { number(QString::number(i)) }));
            else if (c == QLatin1Char(' '))
                made->firstList.Add(space());
            else
                made->firstList.Add(token(TK_NOSPACE, QStringLiteral("!!")));
        }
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
    // A column vector as the parser builds it from "(a,b,c)": each row one
    // logical bracket group; a chain token holds a row and, as the first of
    // its second list, the rest; the last row is its bracket group itself.
    RyEToken* columnOf(Tokens rows)
    {
        RyEToken* top = nullptr;
        RyEToken* current = nullptr;
        int left = static_cast<int>(rows.size());
        for (RyEToken* row : rows) {
            RyEToken* holder = left == 1 && current ? row : token(TK_COLUMN, QString(), { row });
            if (current)
                current->secondList.Add(holder);
            else
                top = holder;
            current = holder;
            --left;
        }
        return top;
    }

    // The token with the character format of the span at `index`.
    static RyEToken* formatted(RyEToken* token, int index)
    {
        token->formatIndex = index;
        return token;
    }

    // A list of tokens of the given types, each with an empty text.
    RyETokenList listOf(std::initializer_list<RyETokenTypes> types)
    {
        RyETokenList list;
        for (RyETokenTypes type : types)
            list.Add(token(type));
        return list;
    }

    // A list from a one-line description (TreeReader):
    // tree("VARIABLE\"x\" POWER[NUMBER\"2\"]").
    RyETokenList tree(const QString& description) { return TreeReader(m_factory, description).read(); }

    // A list of the given tokens.
    RyETokenList list(Tokens tokens)
    {
        RyETokenList made;
        for (RyEToken* token : tokens)
            made.Add(token);
        return made;
    }

private:
    RyETokenFactory& m_factory;
};
