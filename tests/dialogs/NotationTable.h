#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// What each inserting slot of the annotation editor puts into its text, by
// slot name: plain notation, or a template in which "<*>" stands for the
// selected text. The degree mark comes first, then the symbols, the Greek
// letters, the equation numbers and the templates.
inline QList<QPair<QByteArray, QString>> fixedNotation()
{
    // clang-format off
    const QList<QPair<const char*, QString>> plain = {
        { "degreeSign", "`" }, { "lessEqual", "<=" }, { "greaterEqual", ">=" }, { "notEqual", "<>" },
        { "congruence", "~=" }, { "approximatelyEqual", "~~" }, { "congruence2", "-=" },
        { "plusMinus", "+-" }, { "divide", "/ " }, { "arrow", "->" }, { "implies", "=>" },
        { "inf", "inf" }, { "tri", "tri" }, { "ang", "ang" }, { "perp", "perp" }, { "setAnd", "$and" },
        { "setOr", "$or" }, { "element", "element" }, { "notelement", "notelement" },
        { "subset", "subset" }, { "notsubset", "notsubset" }, { "propersubset", "propersubset" },
        { "prop", "prop" }, { "tf", "tf" }, { "pd", "pd" }, { "te", "te" }, { "fa", "fa" },
        { "nabla", "nabla" }, { "au", "au" }, { "dp", "dp" },
        { "hat", "^^" }, { "dot", ":" }, { "doubleDot", "::" }, { "shortDivision", "div" },
    };
    const QList<QPair<const char*, QString>> templates = {
        { "squareRoot", "sr(<*>)" }, { "power", "^(<*>)" }, { "subscript", "\\(<*>)" },
        { "bar", "(<*>)_" }, { "arc", "arc(<*>)" }, { "box", "box(<*>)" }, { "vectorLeft", "<--(<*>)" },
        { "vectorRight", "-->(<*>)" }, { "vectorBoth", "<->(<*>)" },
    };
    // clang-format on
    QList<QPair<QByteArray, QString>> rows;
    for (const auto& row : plain)
        rows.append({ row.first, row.second });
    for (const char* greek : { "pi", "th", "al", "be", "ch", "de", "ep", "ph", "ga", "la", "mu", "rh", "si",
             "ze", "om", "et", "io", "ka", "nu", "xi", "ta", "up", "ps", "SI", "DE", "OM", "GA", "TH", "PI",
             "LA", "XI", "UP", "PH", "PS" })
        rows.append({ greek, QString::fromLatin1(greek) });
    for (int digit = 0; digit <= 9; ++digit)
        rows.append({ "e" + QByteArray::number(digit), QStringLiteral(" (%1) ").arg(digit) });
    for (const auto& row : templates)
        rows.append({ row.first, row.second });
    return rows;
}
