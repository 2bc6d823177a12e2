#pragma once

// The first step of compiling an expression: its execute text (the linear
// form the equation engine writes) becomes instructions in written (infix)
// order. The postfix conversion (function/PostfixConversion.h) then puts them
// into evaluation order.

#include "equation/RyExecuteText.h"
#include "function/RyExecArray.h"
#include "function/RyUseFlags.h"

#include <QString>

// What reading an execute text tells besides its instructions. Every reader
// of an execute text gets it with the instructions, so that none can use
// what was read of a text without knowing whether it was read whole.
struct [[nodiscard]] RyRawReading {
    RyUseFlags uses; // what the text uses
    // Whether the text was read whole: nothing left unread (no OP_END) and
    // every instruction in its place, as an expression or entry reads (every
    // operator between two operands, every function and opening bracket
    // before one, brackets paired and never empty, the relations of an entry
    // outside brackets and in one of its forms: one "=" or "≠", or
    // inequalities that all point one way), or as a list of them whose items
    // are separated by "," (the coordinates of a point, the ends of an
    // interval, in brackets or in <>) or, outside brackets, by ";" and ":".
    // An item that fails makes the whole text fail. A text that is not read
    // whole is not drawn, never drawn as what was read of it. The empty text
    // reads as nothing and is whole.
    bool whole = true;
    // Whether a list sign ("," ";" ":") stands in the text.
    bool list = false;
    // An expression or entry read whole, what a compiled array must be: no
    // list.
    bool expression() const { return whole && !list; }
};

// The execute text as instructions in written (infix) order; `out` is reset
// first. Function names become single instructions (TokenSets), numbers
// OP_NUMBER instructions, implied products explicit OP_MULTIPLY instructions,
// and a minus is told apart as subtraction or sign. The system locale's
// decimal sign and list separator are read as "." and ",". What cannot be
// read (a token that matches nothing, a number with two decimal points, a
// minus with nothing after it) leaves an OP_END in its place, which ends the
// expression for the converter and the evaluator, and the text is not whole.
// Every letter is read as itself: the name of a function at the head of an
// entry (k(x) = …) is read before, with the entry's parts
// (function/PrintedNotations.h). Not whole
// either where the parse found no one reading of the text: the text comes
// with the parse's answer (RyExecuteText), or is one no parse answered for
// (RyExecuteText::written).
RyRawReading String2RawExec(const RyExecuteText& text, RyExecArray& out);

// The place an instruction takes in the written (infix) order of an
// expression.
enum class RyWrittenRole {
    Operand, // a number, a letter, a constant; the ± placeholder stands for ±1
    Function, // written before its argument
    Operator, // + - * / ^, between two operands
    Relation, // between the sides of an entry
    Factorial, // written after its operand
    Opening,
    Closing,
    Unread, // OP_END, and what has no place in an expression
};
RyWrittenRole WrittenRole(RyOpCode op);

// The instruction of one token of the scanner; OP_END for anything it does not
// know (a token with a blank in it among them). Adds what the token uses to
// `flags`.
RyOpCode Translate(const QString& token, RyUseFlags& flags);
