#pragma once

// How the operands of a parsed token tree are written by the linear forms
// (LinearForms.cpp): the tokens a written operand begins and ends with, the
// numbers at its ends, the constant's values it holds, whether it stands as
// a power's base or a function's argument as written. Each walk is bounded
// in depth, so that deeply nested input reads as an operand of no kind.

class RyEToken;
class RyETokenList;

// The first or last token of a list that is written, passing over blanks.
const RyEToken* writtenEnd(const RyETokenList& list, bool last);

// Whether a number token holds a constant's value put in for its letter
// (RyETokenList::Substitute keeps the letter as the characters it replaced).
bool holdsConstantValue(const RyEToken* token);

// Whether a list of numbers and brackets of numbers, as a mixed numeral's
// fraction is made of, holds a constant's value put in.
bool holdsValueOfConstant(const RyETokenList& list, int depth = 0);

// Whether a token holds a constant's value that is more than one plain
// number, as the value's own text gives it ("1/3", "sqrt(2)", "pi/4"): it
// is written in brackets, which keep it one operand wherever it stands.
bool isCompoundValue(const RyEToken* token);

// The number a token, as a textbook prints it, begins (or, with `last`,
// ends) with, or null: a number, a fraction whose numerator begins with one
// or whose denominator ends with one, a power whose exponent or a root whose
// radicand ends with one, a bracket pair that the page does not show around
// such a token. Numbers that meet side by side so ("x^2 3", "pi/2 3",
// "√2 3", "2.5 3/4") are no product a textbook writes.
const RyEToken* endNumber(const RyEToken* token, bool last);

// The number the display form of a token ends with, or null: as endNumber
// gives the last, where a root, written as the power of its radicand, ends
// with its index (the index 2 of a root without one is written too).
const RyEToken* displayedEndNumber(const RyEToken* token);

bool numberAtEnd(const RyEToken* token, bool last);

// Whether the display form of a list needs brackets to stand as the base of
// a power: anything but one number without a sign, letter or Greek letter.
bool needsBracketsAsBase(const RyETokenList& list);

// The token whose text a token's display form begins with, through
// logical brackets and the numerators of fractions.
const RyEToken* firstWritten(const RyEToken* token);

// Whether a constant's negative value must be written in brackets before
// `next`: a power or a factorial takes the whole value, "a²" with a = -2 is
// (-2)^(2) and never -(2^(2)), as a typed -2^2 is.
bool negativeValueBefore(const RyEToken* token, const RyEToken* next);

// Whether the display form of a token, standing before "^", is read back as
// the base of that power alone: a number without a sign, a letter, a square
// root, a group in typed brackets or bars, a function's call with its
// argument in brackets (sin(x)^(2) is (sin x)²), a power before it (x^(3)^(2)
// is a tower, read from the top as it was), a factorial sign (4!^(2) is
// (4!)²), a function's name (sin^(2)x), or a logical group of one of them.
// A root, written as a power of its radicand, and a fraction are not.
bool writtenAsBase(const RyEToken* token);

// Whether the token at `index` is the argument of a function: the function's
// name stands before it, with its power or its logarithm's base between.
bool isFunctionArgument(const RyETokenList& list, int index);

// Whether the function's argument at `index`, a logical group, is written
// without brackets and read back as that argument, as "sin 2x" and "cos x²"
// are typed: a number without a sign, then letters, each with its power. A
// number right after the name would be read as the name's power ("sin2" is
// sin², so "sina" with a = 2 is shown sin(2)): it keeps the blank typed
// before it. Anything else is written in brackets, which a function takes
// whole: "sin x/2" is sin((x)/(2)).
bool writtenBareArgument(const RyETokenList& list, int index);

// Whether a tree holds a letter that stands for a variable or a constant
// (not e or π).
bool holdsLetter(const RyETokenList& list);

// How an operand written ends, where the next factor is written after it
// without a sign: a function's argument without brackets, which a factor
// right after it would join ("sin x" and "y" are sin(xy) as "sin xy"), or a
// function's argument in brackets that holds no letter, which a letter right
// after it would join as the argument's factor ("cos(2)x" is cos(2x)).
enum class OperandEnd { Other, BareArgument, NumberArgument };

OperandEnd operandEnd(const RyEToken* token);
