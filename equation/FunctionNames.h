#pragma once

// The functions an entry calls by name, listed once: which names are
// functions, which have an inverse, and which a power applies to the value
// of. The parse (a raised minus one makes an inverse), the linear forms (a
// power on a name, an inverse written as a name) and, through the
// execute-text tokenizer (function/TokenSets.h), the evaluator all read this
// table, so that they cannot disagree about a name. The exports read none
// of it: they write a name as its token holds it, and an inverse as the
// name of the function it inverts with a power of minus one
// (RyEToken::InverseOf).

#include <QStringView>

// One function the evaluator runs. The numbers are fixed: the tokenizer
// writes each function as the code character of its number
// (function/TokenSets.h).
enum class RyFunction : unsigned char {
    Normal, // the standard normal density
    Cosec,
    LogBase, // a logarithm written with its base, "log\(b)(x)"
    Gint, // the greatest integer, floor
    Sqrt,
    Cosh,
    Sinh,
    Tanh,
    Sin,
    Cos,
    Tan,
    Abs,
    Sgn,
    Exp,
    Log, // to base 10
    Sec,
    Cot,
    Sign, // the ± placeholder the compile writes, +1 or -1 on each curve
    Cis,
    Asec,
    Ln,
    Asin,
    Acos,
    Atan,
    Acosec,
    Acot,
    Asinh, // the inverse hyperbolic functions, arcsinh or sinh⁻¹ as books print them
    Acosh,
    Atanh,
};
constexpr int RyFunctionCount = 29;

// What is true of one function, whatever name it is called by.
struct RyFunctionFacts {
    RyFunction function;
    // Trigonometric (takes or gives an angle, so its value depends on the
    // plane's angle unit), hyperbolic or cis: an entry that calls one is
    // sampled and analysed as a trigonometric one.
    bool angle;
    // A power written on the name raises the function's value: sin²x and
    // sin^2 x are (sin x)², not sin(x²).
    bool powerOnValue;
    // The name its inverse is written with ("arcsin" for sin), as a raised
    // or typed minus one on the name makes it; null where the evaluator has
    // no inverse.
    const char* inverse;
};

// clang-format off
inline constexpr RyFunctionFacts FunctionFacts[RyFunctionCount] = {
    { RyFunction::Normal, false, true,  nullptr },
    { RyFunction::Cosec,  true,  true,  "arccosec" },
    { RyFunction::LogBase, false, false, nullptr },
    { RyFunction::Gint,   false, true,  nullptr },
    { RyFunction::Sqrt,   false, false, nullptr }, // a root sign: a power on it has no one reading
    { RyFunction::Cosh,   true,  true,  "arccosh" },
    { RyFunction::Sinh,   true,  true,  "arcsinh" },
    { RyFunction::Tanh,   true,  true,  "arctanh" },
    { RyFunction::Sin,    true,  true,  "arcsin" },
    { RyFunction::Cos,    true,  true,  "arccos" },
    { RyFunction::Tan,    true,  true,  "arctan" },
    { RyFunction::Abs,    false, true,  nullptr },
    { RyFunction::Sgn,    false, true,  nullptr },
    { RyFunction::Exp,    false, true,  nullptr },
    { RyFunction::Log,    false, true,  nullptr },
    { RyFunction::Sec,    true,  true,  "arcsec" },
    { RyFunction::Cot,    true,  true,  "arccot" },
    { RyFunction::Sign,   false, false, nullptr },
    { RyFunction::Cis,    true,  true,  nullptr },
    { RyFunction::Asec,   true,  true,  nullptr },
    { RyFunction::Ln,     false, true,  nullptr },
    { RyFunction::Asin,   true,  true,  nullptr },
    { RyFunction::Acos,   true,  true,  nullptr },
    { RyFunction::Atan,   true,  true,  nullptr },
    { RyFunction::Acosec, true,  true,  nullptr },
    { RyFunction::Acot,   true,  true,  nullptr },
    // Logarithms in all but name: no angle, whatever the page's unit.
    { RyFunction::Asinh,  false, true,  nullptr },
    { RyFunction::Acosh,  false, true,  nullptr },
    { RyFunction::Atanh,  false, true,  nullptr },
};
// clang-format on

constexpr const RyFunctionFacts& factsOf(RyFunction function)
{
    return FunctionFacts[static_cast<int>(function)];
}

// One name of a function, lower case, as typed and as the execute text
// writes it.
struct RyFunctionName {
    const char* name;
    RyFunction function;
};

// Every name, in the order the tokenizer replaces them by their code
// letters: a name that holds a shorter one comes before it ("asec" before
// "sec", "sign0" before "sign"). "sign0" to "sign9" are read as "sign".
// clang-format off
inline constexpr RyFunctionName FunctionNames[] = {
    { "normal", RyFunction::Normal }, { "asec", RyFunction::Asec },     { "acosec", RyFunction::Acosec },
    { "acot", RyFunction::Acot },     { "arcsec", RyFunction::Asec },   { "arccosec", RyFunction::Acosec },
    { "arccot", RyFunction::Acot },   { "cosec", RyFunction::Cosec },   { "sign0", RyFunction::Sign },
    { "sign1", RyFunction::Sign },    { "sign2", RyFunction::Sign },    { "sign3", RyFunction::Sign },
    { "sign4", RyFunction::Sign },    { "sign5", RyFunction::Sign },    { "sign6", RyFunction::Sign },
    { "sign7", RyFunction::Sign },    { "sign8", RyFunction::Sign },    { "sign9", RyFunction::Sign },
    { "log\\", RyFunction::LogBase }, { "gint", RyFunction::Gint },     { "sqrt", RyFunction::Sqrt },
    { "sign", RyFunction::Sign },     { "arcsinh", RyFunction::Asinh }, { "arccosh", RyFunction::Acosh },
    { "arctanh", RyFunction::Atanh }, { "asinh", RyFunction::Asinh },   { "acosh", RyFunction::Acosh },
    { "atanh", RyFunction::Atanh },   { "cosh", RyFunction::Cosh },     { "sinh", RyFunction::Sinh },
    { "tanh", RyFunction::Tanh },     { "asin", RyFunction::Asin },     { "acos", RyFunction::Acos },
    { "atan", RyFunction::Atan },     { "arcsin", RyFunction::Asin },   { "arccos", RyFunction::Acos },
    { "arctan", RyFunction::Atan },   { "sin", RyFunction::Sin },       { "cos", RyFunction::Cos },
    { "tan", RyFunction::Tan },       { "abs", RyFunction::Abs },       { "sgn", RyFunction::Sgn },
    { "exp", RyFunction::Exp },       { "log", RyFunction::Log },       { "sec", RyFunction::Sec },
    { "cot", RyFunction::Cot },       { "cis", RyFunction::Cis },       { "sr", RyFunction::Sqrt },
    { "ln", RyFunction::Ln },
};
// clang-format on
constexpr int FunctionNameCount = int(sizeof(FunctionNames) / sizeof(FunctionNames[0]));

// The row of a name exactly as written (lower case), null for a name the
// evaluator does not read.
const RyFunctionName* findFunctionName(QStringView name);

// Whether a power written on the name raises the function's value.
bool powerAppliesToValue(QStringView name);

// The name of the inverse of the function of that name ("arcsin" for
// "sin"), null where the evaluator has none.
const char* inverseFunctionName(QStringView name);
