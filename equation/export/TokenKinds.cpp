/*
 * Classifies equation tokens for the exporters through constant lookup tables. A numeric token
 * type is used directly as an index into a table of structures, whose row order is checked while
 * compiling. Operator words and modifier marks go through a shared linear search over small word
 * tables, which yields None when nothing matches. The lookups change no state.
 */
#include "equation/export/TokenKinds.h"

#include <array>

namespace
{

using S = TokenStructure;

// One row for each type, at the index of its value.
// clang-format off
constexpr std::array<TokenKind, RyETokenTypeCount> kinds = { {
    { TK_ERROR, S::Silent },
    { TK_NUMBER, S::Number },
    { TK_POWER, S::Script },
    { TK_FUNCTION, S::Name },
    { TK_ARCSINCOSTAN, S::Name },
    { TK_SQRT, S::Radical },
    { TK_ROOT, S::Radical },
    { TK_ROOTBASE, S::Placeholder },
    { TK_CODEDRAW2, S::BigOperator },
    { TK_SEPARATOR, S::Sign },
    { TK_UNIT, S::Text },
    { TK_SYMBOL, S::Symbol },
    { TK_SPACEDSYMBOL, S::Symbol },
    { TK_GREEK, S::Symbol },
    { TK_MODIFIER, S::Accent },
    { TK_ADD, S::Sign },
    { TK_SUBTRACT, S::Sign },
    { TK_DIVIDE, S::Sign },
    { TK_MULTIPLY, S::Sign },
    { TK_RAW, S::Text },
    { TK_QUOTED, S::Text },
    { TK_SPACE, S::Sign },
    { TK_NOSPACE, S::Silent },
    { TK_OPEN, S::Silent },
    { TK_CLOSE, S::Silent },
    { TK_OPENLOGICAL, S::Silent },
    { TK_CLOSELOGICAL, S::Silent },
    { TK_VARIABLE, S::Name },
    { TK_SUBSCRIPT, S::Script },
    { TK_ABVECTOR, S::Vector },
    { TK_EQUAL, S::Sign },
    { TK_LCVECTOR, S::Vector },
    { TK_BRACKETS, S::Group },
    { TK_FRACTION, S::Fraction },
    { TK_COLUMN, S::Stack },
    { TK_PARAMETER, S::Silent },
    { TK_IVRIGHT, S::Accent },
    { TK_IVLEFT, S::Accent },
    { TK_IVBOTH, S::Accent },
    { TK_GREATER, S::Sign },
    { TK_LESS, S::Sign },
    { TK_DEGREE, S::Sign },
    { TK_TAB, S::Silent },
    { TK_MATRIX, S::Stack },
    { TK_ABS, S::Silent },
    { TK_ARC, S::Accent },
    { TK_LONGDIV, S::LongDivision },
    { TK_PERMUTATION, S::Count },
    { TK_COMBINATION, S::Count },
    { TK_WHOLENUMBER, S::Text },
    { TK_WDSYMBOL, S::Symbol },
    { TK_DELTA, S::Silent },
    { TK_SMALLFRACTION, S::Fraction },
    { TK_UNBOLDSYMBOL, S::Symbol },
    { TK_EQUATIONMARKER, S::Silent },
    { TK_DOUBLESTRUCK, S::Symbol },
    { TK_MTEXTRASYMBOL, S::Symbol },
    { TK_COLUMNBREAK, S::Unknown },
    { TK_SPACEDCOLON, S::Text },
    { TK_EQUATIONNUMBER, S::Symbol },
} };
// clang-format on

constexpr bool eachRowAtItsType()
{
    // Rows past the last one written would be zero-filled, so a row missing at the end fails here
    // too: its type 0 differs from its index.
    for (int i = 0; i < RyETokenTypeCount; ++i) {
        if (kinds[i].type != i)
            return false;
    }
    return true;
}
// Lookup never compares the type it finds, so a new or moved enum value must stop the build until
// its row is in place.
static_assert(eachRowAtItsType(), "a token kind row stands at another type's index");

// Shares TK_ERROR with row 0 but not its structure: row 0 is Silent, this is Unknown. Tell them
// apart by structure, not by type.
constexpr TokenKind unknownKind { TK_ERROR, S::Unknown };

} // namespace

// Type -1 becomes the largest unsigned value and so gets unknownKind. The returned reference
// points to static data and stays valid.
const TokenKind& tokenKind(int type)
{
    // Compared as unsigned, so a damaged negative type is unknown too.
    if (static_cast<unsigned>(type) >= kinds.size())
        return unknownKind;
    return kinds[type];
}

namespace
{

// A word and the kind it names, compared as written.
template <class Kind> struct Word {
    const char* text;
    Kind kind;
};

// The whole text must match, including case: "Sum" or an empty string gives `none`. The first
// matching row wins, and the table size is deduced from the array.
template <class Kind, size_t count>
Kind kindOfWord(const QString& text, const Word<Kind> (&words)[count], Kind none)
{
    for (const Word<Kind>& word : words) {
        if (text == QLatin1String(word.text))
            return word.kind;
    }
    return none;
}

} // namespace

BigOperatorWord bigOperatorWord(const QString& text)
{
    // Static, so the table is set up once and not on each call.
    static const Word<BigOperatorWord> words[] = {
        // "sigma" is a sum too.
        { "lim", BigOperatorWord::Limit },
        { "int", BigOperatorWord::Integral },
        { "sigma", BigOperatorWord::Sum },
        { "sum", BigOperatorWord::Sum },
        { "product", BigOperatorWord::Product },
        { "box", BigOperatorWord::Box },
        { "@", BigOperatorWord::EvaluationBar },
    };
    return kindOfWord(text, words, BigOperatorWord::None);
}

ModifierMark modifierMark(const QString& text)
{
    // Since whole strings are compared, "::" cannot be taken for ":" and the order of the rows
    // doesn't matter.
    static const Word<ModifierMark> marks[] = {
        { "_", ModifierMark::Bar },
        { "^^", ModifierMark::Hat },
        { ":", ModifierMark::Dot },
        { "::", ModifierMark::DoubleDot },
    };
    return kindOfWord(text, marks, ModifierMark::None);
}
