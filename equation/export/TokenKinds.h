#pragma once

#include "equation/RyETokenTypes.h"

#include <QString>

// How the export formats (MathML, LaTeX, LibreOffice formula text, Office
// Math) see each token type, written once for all of them. A format's token
// converter asks tokenKind() first: a silent kind writes nothing and an
// unknown one writes the format's "Confused" mark, in every format alike;
// for the other kinds the converter writes its own texts. What a bracket
// group draws is its BracketKind (equation/BracketKind.h), what a big
// operator or a modifier draws is read from its word by bigOperatorWord()
// and modifierMark() below.

// The shape of a token's output.
enum class TokenStructure {
    // Writes nothing: tokens that only steer the parse or the layout (marks,
    // unmatched brackets, aligner spacers) and the types it never makes.
    Silent,
    // No kind the formats know (the column break, left only where it split
    // no column, and any value outside the list): the format's "Confused".
    Unknown,
    // The root index type, which the parser never makes: written as its
    // own type name, so that one in a damaged tree shows.
    Placeholder,
    // Digits with the locale's decimal sign.
    Number,
    // Takes the output before it as its base (power, subscript): the only
    // kinds whose converter absorbs the text handed to it.
    Script,
    // A function name, an inverse function or a variable.
    Name,
    // A text written as it stands (escaped where a format needs it).
    Text,
    // A character looked up in the format's symbol table.
    Symbol,
    // A fixed sign: an operator, a relation, the separator, the blank or
    // the degree mark.
    Sign,
    // A vector, by the options' vector styles.
    Vector,
    // A mark over the first child list (the modifier by its mark, the
    // arrows, the arc).
    Accent,
    // A square root, or a root whose index is the second child list.
    Radical,
    // A limit, integral, sum, product or box, by its word; child lists are
    // its limits and its operand.
    BigOperator,
    // A bracket group around the first child list, by its BracketKind.
    Group,
    // The first child list over the second; nothing without a numerator.
    Fraction,
    // Rows: a column chain, or a matrix's cells column by column.
    Stack,
    // A permutation or combination count with its two numbers as scripts.
    Count,
    // A long division: the dividend (first child list).
    LongDivision,
};

struct TokenKind {
    RyETokenTypes type;
    TokenStructure structure;

    bool silent() const { return structure == TokenStructure::Silent; }
    bool unknown() const { return structure == TokenStructure::Unknown; }
    bool takesBase() const { return structure == TokenStructure::Script; }
    // Whether the format writes its own text for the kind; the silent and
    // unknown kinds' output is settledOutput().
    bool written() const { return !silent() && !unknown(); }
    // Nothing for a silent kind, the format's `confused` mark otherwise.
    QString settledOutput(const QString& confused) const { return unknown() ? confused : QString(); }
};

// The kind of a token type; the unknown kind (with type TK_ERROR) for a
// value outside the list, negative ones included.
const TokenKind& tokenKind(int type);

// The words of a TK_CODEDRAW2 token that the formats draw.
enum class BigOperatorWord {
    None,
    Limit, // "lim"
    Integral, // "int"
    Sum, // "sum", and "sigma"
    Product, // "product"
    Box, // "box"
    // "@", the evaluation bar [F(x)] at a; only Office Math draws it, the
    // other formats write nothing for it.
    EvaluationBar,
};

BigOperatorWord bigOperatorWord(const QString& text);

// The marks of a TK_MODIFIER token that the formats draw over its first
// child list; any other mark writes nothing.
enum class ModifierMark {
    None,
    Bar, // "_"
    Hat, // "^^"
    Dot, // ":"
    DoubleDot, // "::"
};

ModifierMark modifierMark(const QString& text);
