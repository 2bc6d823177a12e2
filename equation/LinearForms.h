#pragma once

// The linear texts of a parsed equation, written back from its token tree:
// the flat form (every grouping made explicit by parentheses), the execute
// form the function compiler reads, and the display form shown to people
// with the constants' current values put in.
//
// The members that write them are declared with their classes (RyEToken,
// RyETokenList, RyEquation6) and defined in LinearForms.cpp; the free
// functions they share are declared here.

#include "equation/RyEOptions.h"
#include "equation/RyETokenTypes.h"

#include <QString>

class RyConstantSet;

// Two neighbouring tokens of a list (blanks and no-space marks not counted)
// whose types form one of these pairs get a "*" between them in the flat
// form: a number, a variable, a bracket group, a Greek letter or a power
// followed by a number, a variable, a bracket group or a Greek letter, and a
// fraction followed by a variable or a Greek letter.
struct RyETokenTypePair {
    RyETokenTypes previous;
    RyETokenTypes current;
};

inline constexpr RyETokenTypePair ImplicitProductPairs[22] = {
    { TK_NUMBER, TK_NUMBER },
    { TK_NUMBER, TK_VARIABLE },
    { TK_NUMBER, TK_BRACKETS },
    { TK_NUMBER, TK_GREEK },
    { TK_VARIABLE, TK_NUMBER },
    { TK_VARIABLE, TK_VARIABLE },
    { TK_VARIABLE, TK_BRACKETS },
    { TK_VARIABLE, TK_GREEK },
    { TK_BRACKETS, TK_NUMBER },
    { TK_BRACKETS, TK_VARIABLE },
    { TK_BRACKETS, TK_BRACKETS },
    { TK_BRACKETS, TK_GREEK },
    { TK_GREEK, TK_NUMBER },
    { TK_GREEK, TK_VARIABLE },
    { TK_GREEK, TK_BRACKETS },
    { TK_GREEK, TK_GREEK },
    { TK_POWER, TK_NUMBER },
    { TK_POWER, TK_VARIABLE },
    { TK_POWER, TK_BRACKETS },
    { TK_POWER, TK_GREEK },
    { TK_FRACTION, TK_VARIABLE },
    { TK_FRACTION, TK_GREEK },
};

// Whether the pair is one of ImplicitProductPairs. Any int value of either
// type is allowed.
bool isImplicitProduct(RyETokenTypes previous, RyETokenTypes current);

// One expression of an entry with the current values of the constants a,
// b, c, d and m put in, in display form: parsed under the preset (quoted
// text always recognised), substituted, and written back from its tree with
// the brackets and product signs its reading needs, numbers in the locale's
// form. A product sign is left out only where the product reads the same
// without it ("2*x" is shown 2x, "x*2" keeps its sign, and "xa" with a = 2
// is x*2, never x², the square); a constant's negative value that a power
// takes is written in brackets. The name of a function where an entry's
// text begins, a(x) = … at the start of the text or of int's integrand,
// stays as typed (RyETokenList::Substitute). Without a constant set the
// text comes back unchanged. The set's one-shot substitution flags are set
// again on the way; a name is no constant and leaves them alone. The text
// shown of a whole entry is made of this text of each of its pieces.
QString Substitute(const QString& text, RyConstantSet* constants, EquationProducts preset);
