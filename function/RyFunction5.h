#pragma once

// One typed function line of a graph page. This part of the class turns the
// execute text of an expression into instructions (String2RawExec, Translate,
// ReplaceFunctionNotation), converts them into postfix order
// (RawExec2FunctionExec), and records which constants and which kinds of
// functions the entry uses. The evaluator that runs the postfix arrays is
// EvaluatePostfix (function/Evaluator.h).

#include "function/RyExecArray.h"

#include <QString>

class RyFunction5 {
public:
    // The execute text as instructions in written (infix) order; `out` is
    // reset first. Function names become single instructions (TokenSets),
    // numbers OP_NUMBER instructions, implied products explicit OP_MULTIPLY
    // instructions, and a minus is told apart as subtraction or sign. The
    // system locale's decimal sign and list separator are read as "." and ",".
    // Nothing is reported: what cannot be read gives fewer instructions or an
    // OP_END, which ends the expression for the converter and the evaluator.
    void String2RawExec(QString text, RyExecArray& out);
    // The instruction of one token of the scanner; OP_END for anything it does
    // not know (a token with a blank in it among them). Sets the use flags
    // below as it goes.
    RyOpCode Translate(const QString& token);
    // Rewrites the notation f(x) in an infix array: F*(X) stands for y, F*(Y)
    // for x and F*(θ) for r.
    static void ReplaceFunctionNotation(RyExecArray& array);
    // Converts an infix array into postfix order in place. With
    // `secondAsFirst`, y and φ read the first argument like x; θ always does.
    // Precedence from tightest: factorial (written after its operand), power
    // (right-associative), product and quotient, sum and difference; a
    // function is written after its bracketed argument. Everything from the
    // first OP_END on is dropped. An expression that needs more than the
    // operator stack holds (about 200 nested brackets or waiting operators)
    // gives an empty array.
    static void RawExec2FunctionExec(RyExecArray& array, bool secondAsFirst);

    // Set by Translate while the entry is tokenized; only ever set to true,
    // the compile clears them before it starts.
    bool usesConstant = false; // any of a, b, c, d, m, k
    bool usesA = false;
    bool usesB = false;
    bool usesC = false;
    bool usesD = false;
    bool usesM = false;
    bool usesK = false;
    bool usesTrig = false; // a trigonometric, inverse trigonometric, hyperbolic or cis function
    bool usesSgn = false;
};
