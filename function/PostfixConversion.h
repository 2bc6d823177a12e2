#pragma once

#include "function/RyExecArray.h"

// Converts an infix array (function/ExecuteTextTokenizer.h) into postfix order
// in place. With `secondAsFirst`, y and φ read the first argument like x; θ
// always does. Precedence from tightest: factorial (written after its
// operand), power (right-associative), product and quotient, sum and
// difference; a function is written after its bracketed argument. Everything
// from the first OP_END on is dropped. An expression that needs more than the
// operator stack holds (about 200 nested brackets or waiting operators) gives
// an empty array.
void RawExec2FunctionExec(RyExecArray& array, bool secondAsFirst);
