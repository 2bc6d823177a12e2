#pragma once

// The first step of compiling an expression: its execute text (the linear
// form the equation engine writes) becomes instructions in written (infix)
// order. The postfix conversion (function/PostfixConversion.h) then puts them
// into evaluation order.

#include "function/RyExecArray.h"
#include "function/RyUseFlags.h"

#include <QString>

// The execute text as instructions in written order; `out` is reset first.
// Function names become single instructions (TokenSets), numbers OP_NUMBER
// instructions, implied products explicit OP_MULTIPLY instructions, and a
// minus is told apart as subtraction or sign. The system locale's decimal sign
// and list separator are read as "." and ",". Nothing is reported: what cannot
// be read gives fewer instructions or an OP_END, which ends the expression for
// the converter and the evaluator. Returns what the text uses.
RyUseFlags String2RawExec(QString text, RyExecArray& out);

// The instruction of one token of the scanner; OP_END for anything it does not
// know (a token with a blank in it among them). Adds what the token uses to
// `flags`.
RyOpCode Translate(const QString& token, RyUseFlags& flags);

// Rewrites the notation f(x) in an infix array: F*(X) stands for y, F*(Y) for
// x and F*(θ) for r.
void ReplaceFunctionNotation(RyExecArray& array);
