#pragma once

// The function names of execute text, as the tokenizer reads them: the rows
// of the one table of function names (equation/FunctionNames.h) in upper
// case, each with its code letter and instruction. Before the tokenizer scans
// a text, it replaces every name by its code letter, row by row in table
// order (so longer names that contain shorter ones come first); a code letter
// then stands for its instruction. The code letters are lower case (a to z,
// then the Greek alpha, beta, gamma) and the text is upper-cased first, so a
// code letter never meets a letter of the text.

#include "equation/FunctionNames.h"
#include "function/RyExec.h"

#include <array>

// The instruction the evaluator runs for a function.
constexpr RyOpCode opCodeOf(RyFunction function)
{
    switch (function) {
    case RyFunction::Normal:
        return OP_NORMAL;
    case RyFunction::Cosec:
        return OP_COSEC;
    case RyFunction::LogBase:
        return OP_LOGBASE;
    case RyFunction::Gint:
        return OP_GINT;
    case RyFunction::Sqrt:
        return OP_SQRT;
    case RyFunction::Cosh:
        return OP_COSH;
    case RyFunction::Sinh:
        return OP_SINH;
    case RyFunction::Tanh:
        return OP_TANH;
    case RyFunction::Sin:
        return OP_SIN;
    case RyFunction::Cos:
        return OP_COS;
    case RyFunction::Tan:
        return OP_TAN;
    case RyFunction::Abs:
        return OP_ABS;
    case RyFunction::Sgn:
        return OP_SGN;
    case RyFunction::Exp:
        return OP_EXP;
    case RyFunction::Log:
        return OP_LOG;
    case RyFunction::Sec:
        return OP_SEC;
    case RyFunction::Cot:
        return OP_COT;
    case RyFunction::Sign:
        return OP_SIGN;
    case RyFunction::Cis:
        return OP_CIS;
    case RyFunction::Asec:
        return OP_ASEC;
    case RyFunction::Ln:
        return OP_LN;
    case RyFunction::Asin:
        return OP_ASIN;
    case RyFunction::Acos:
        return OP_ACOS;
    case RyFunction::Atan:
        return OP_ATAN;
    case RyFunction::Acosec:
        return OP_ACOSEC;
    case RyFunction::Acot:
        return OP_ACOT;
    case RyFunction::Asinh:
        return OP_ASINH;
    case RyFunction::Acosh:
        return OP_ACOSH;
    case RyFunction::Atanh:
        return OP_ATANH;
    }
    return OP_END;
}

struct RyTokenSet {
    char name[12]; // as written in upper-cased execute text
    char16_t code; // the lower-case letter that replaces it (codeLetterOf)
    RyOpCode op;
    bool angle; // works with angles, or is hyperbolic or cis
};

constexpr int TokenSetCount = FunctionNameCount;

// The code letter of a function: a lower-case letter that upper-casing
// changes, so that none is left in an upper-cased text; not θ or φ, which a
// token read alone names as a variable (Translate).
constexpr char16_t codeLetterOf(RyFunction function)
{
    const int n = static_cast<int>(function);
    return n < 26 ? char16_t(u'a' + n) : char16_t(u'\u03B1' + (n - 26));
}
static_assert(RyFunctionCount <= 26 + 7, "a code letter for each function, a to z and alpha to eta");

constexpr bool isCodeLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'\u03B1' && c < u'\u03B8');
}

constexpr bool namesFitTokenSets()
{
    for (const RyFunctionName& row : FunctionNames) {
        int length = 0;
        while (row.name[length] != 0)
            ++length;
        if (length + 1 > int(sizeof RyTokenSet::name))
            return false;
    }
    return true;
}
static_assert(namesFitTokenSets(), "every function name fits a token set with its end");

constexpr std::array<RyTokenSet, TokenSetCount> makeTokenSets()
{
    std::array<RyTokenSet, TokenSetCount> sets {};
    for (int i = 0; i < TokenSetCount; ++i) {
        const RyFunctionName& row = FunctionNames[i];
        RyTokenSet& set = sets[i];
        for (int c = 0; row.name[c] != 0 && c + 1 < int(sizeof set.name); ++c) {
            const char letter = row.name[c];
            set.name[c] = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
        }
        set.code = codeLetterOf(row.function);
        set.op = opCodeOf(row.function);
        set.angle = factsOf(row.function).angle;
    }
    return sets;
}

inline constexpr std::array<RyTokenSet, TokenSetCount> TokenSets = makeTokenSets();
