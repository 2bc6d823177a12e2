#pragma once

// The rewrites that turn the flat form of an equation into its execute form
// (RyEquation6::GetExecuteText): the power of a function made the power of
// its value, a logarithm to a base made a quotient of common logarithms,
// and every minus made a product by -1. Each works on the text in place.

#include <QString>

// The index of the ")" that closes the "(" at `position`, counting nested
// pairs; `position` itself when the character there is not "("; -1 when
// `position` lies outside the text or the bracket is never closed.
int FindClosingBracket(const QString& text, int position);

// (sin^(n)*(x)) becomes ((sin(x))^(n)), and so for every function whose
// power applies to its value (equation/FunctionNames.h).
void rewriteFunctionPowers(QString& text);

// (log\(b)(x)) becomes ((log(x))/(log(b))), in brackets of its own.
void rewriteLogarithmBases(QString& text);

// Every "-" becomes "-1*".
void expandMinusSigns(QString& text);
