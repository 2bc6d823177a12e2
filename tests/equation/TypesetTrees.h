#pragma once

// Token trees built by hand for the typesetting tests and the benchmark,
// shaped as the parser shapes them (powers after their base, fractions
// holding numerator and denominator, matrices holding their cells column by
// column).

#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETokenFactory.h"
#include "equation/RyEquation6.h"

#include "TreeBuilder.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

// The tree builder with what only the typesetting tests need.
class TypesetTreeBuilder : public TreeBuilder
{
public:
    using TreeBuilder::TreeBuilder;

    // A token that measures as the given size: already measured, and left
    // so until something marks it dirty.
    RyEToken* sized(int width, int height, int descent)
    {
        RyEToken* made = token(TK_DELTA);
        made->extent.width = width;
        made->extent.height = height;
        made->extent.align = descent;
        made->dirty = false;
        return made;
    }
};

// Makes the tokens the equation's tree, with the nesting levels set as a
// parse sets them and everything marked for measuring. The source text only
// makes the equation non-empty.
inline void setTree(RyEquation6& equation, const QString& source, std::initializer_list<RyEToken*> tokens,
    const RyEOptions& options)
{
    equation.rootList.RemoveAll();
    for (RyEToken* t : tokens)
        equation.rootList.Add(t);
    equation.sourceText = source;
    equation.rootList.SetFractionLevel(0, options);
    equation.rootList.SetPowerParamLevel(0.0, options);
    equation.rootList.RecalcExtent();
    equation.measure = true;
}

// Typical entries of the program, each as the tree a full parse gives.
inline QStringList typicalEntries()
{
    return { QStringLiteral("y=x^2+1"), QStringLiteral("y=(x+1)/(x-2)"), QStringLiteral("f(x)=sqrt(x^2+1)"),
        QStringLiteral("(1&2 3&4)"), QStringLiteral("x_1^2") };
}

// Builds the tree of one of typicalEntries() into the equation; false for
// any other text.
inline bool buildTypicalEntry(RyEquation6& equation, const QString& entry, const RyEOptions& options)
{
    equation.factory.Clear();
    TypesetTreeBuilder b(equation.factory);
    const auto op
        = [&b](RyETokenTypes type, const char* text) { return b.token(type, QString::fromLatin1(text)); };
    if (entry == QLatin1String("y=x^2+1")) {
        setTree(equation, entry,
            { b.variable("y"), op(TK_EQUAL, "="), b.variable("x"), b.power({ b.number("2") }),
                op(TK_ADD, "+"), b.number("1") },
            options);
    } else if (entry == QLatin1String("y=(x+1)/(x-2)")) {
        setTree(equation, entry,
            { b.variable("y"), op(TK_EQUAL, "="),
                b.fraction({ b.variable("x"), op(TK_ADD, "+"), b.number("1") },
                    { b.variable("x"), op(TK_SUBTRACT, "-"), b.number("2") }) },
            options);
    } else if (entry == QLatin1String("f(x)=sqrt(x^2+1)")) {
        setTree(equation, entry,
            { b.variable("f"), op(TK_OPEN, "("), b.variable("x"), op(TK_CLOSE, ")"), op(TK_EQUAL, "="),
                b.token(TK_SQRT, QStringLiteral("sqrt"),
                    { b.variable("x"), b.power({ b.number("2") }), op(TK_ADD, "+"), b.number("1") }) },
            options);
    } else if (entry == QLatin1String("(1&2 3&4)")) {
        setTree(equation, entry,
            { op(TK_OPEN, "("),
                b.token(TK_MATRIX, QString(),
                    { b.number("1"), b.number("2"), op(TK_SPACE, " "), b.number("3"), b.number("4") }),
                op(TK_CLOSE, ")") },
            options);
    } else if (entry == QLatin1String("x_1^2")) {
        setTree(equation, entry,
            { b.variable("x"), b.subscript({ b.number("1") }), b.power({ b.number("2") }) }, options);
    } else {
        return false;
    }
    return true;
}

// Entries with brackets, drawn symbols, vectors and arcs: tall brackets, a
// brace around a three-row column, an integral with limits, a sum, vectors
// and an arc.
inline QStringList symbolEntries()
{
    return { QStringLiteral("y=((x+1)/(x-2))^2"), QStringLiteral("s={-1&0&1}"),
        QStringLiteral("int(0,1)x^2 dx"), QStringLiteral("sum(k=1,n)k^2"), QStringLiteral("AB=-->(u+v)+w"),
        QStringLiteral("arc AB=5") };
}

// Builds the tree of one of symbolEntries() into the equation; false for
// any other text.
inline bool buildSymbolEntry(RyEquation6& equation, const QString& entry, const RyEOptions& options)
{
    equation.factory.Clear();
    TypesetTreeBuilder b(equation.factory);
    const auto op
        = [&b](RyETokenTypes type, const char* text) { return b.token(type, QString::fromLatin1(text)); };
    const QStringList entries = symbolEntries();
    if (entry == entries.at(0)) {
        RyEToken* fraction = b.fraction({ b.variable("x"), op(TK_ADD, "+"), b.number("1") },
            { b.variable("x"), op(TK_SUBTRACT, "-"), b.number("2") });
        setTree(equation, entry,
            { b.variable("y"), op(TK_EQUAL, "="), b.token(TK_BRACKETS, QStringLiteral("(,)"), { fraction }),
                b.power({ b.number("2") }) },
            options);
    } else if (entry == entries.at(1)) {
        RyEToken* rows = b.token(TK_COLUMN, QString(), { b.number("-1") },
            { b.token(TK_COLUMN, QString(), { b.number("0") }, { b.number("1") }) });
        setTree(equation, entry,
            { b.variable("s"), op(TK_EQUAL, "="), b.token(TK_BRACKETS, QStringLiteral("{,}"), { rows }) },
            options);
    } else if (entry == entries.at(2)) {
        setTree(equation, entry,
            { b.token(TK_CODEDRAW2, QStringLiteral("int"), { b.number("0") }, { b.number("1") },
                { b.variable("x"), b.power({ b.number("2") }), op(TK_SPACE, " "), b.variable("d"),
                    b.variable("x") }) },
            options);
    } else if (entry == entries.at(3)) {
        setTree(equation, entry,
            { b.token(TK_CODEDRAW2, QStringLiteral("sum"),
                { b.variable("k"), op(TK_EQUAL, "="), b.number("1") }, { b.variable("n") },
                { b.variable("k"), b.power({ b.number("2") }) }) },
            options);
    } else if (entry == entries.at(4)) {
        setTree(equation, entry,
            { op(TK_ABVECTOR, "AB"), op(TK_EQUAL, "="),
                b.token(TK_IVRIGHT, QString(), { b.variable("u"), op(TK_ADD, "+"), b.variable("v") }),
                op(TK_ADD, "+"), op(TK_LCVECTOR, "w") },
            options);
    } else if (entry == entries.at(5)) {
        setTree(equation, entry,
            { b.token(TK_ARC, QStringLiteral("arc"), { b.variable("A"), b.variable("B") }), op(TK_EQUAL, "="),
                b.number("5") },
            options);
    } else {
        return false;
    }
    return true;
}
