// The structure passes of RyEquation6::Set: from the flat list with its
// logical brackets they build the nested tree (brackets, fractions and
// columns, powers, subscripts, roots, big operators, matrices, mixed
// numerals). Until they are written the parse ends with the flat list, and
// every operator keeps the logical brackets that fix its operands.

#include "equation/RyEquation6.h"

void RyEquation6::_changeAbsoluteBars() { }
void RyEquation6::_findFC(RyETokenTypes) { }
void RyEquation6::_makePowers() { }
void RyEquation6::_makeVectors() { }
void RyEquation6::_makeSubscripts() { }
void RyEquation6::_makeSqrt() { }
void RyEquation6::_makeRoot() { }
void RyEquation6::_makeCodedraw() { }
void RyEquation6::_makePrefix(RyETokenTypes) { }
void RyEquation6::_makeMidfix(RyETokenTypes) { }
void RyEquation6::_makeFC(RyETokenTypes) { }
void RyEquation6::_makeBrackets() { }
void RyEquation6::AddBracketsPowerLogicalBrackets() { }
void RyEquation6::_applyBracketModifiers() { }
void RyEquation6::_findLogicalBracketsAroundIndexedVariables() { }
void RyEquation6::_checkColumnAfterBrackets() { }
void RyEquation6::_makeMatricies() { }
void RyEquation6::_findMixedNumerals(const RyEOptions&) { }
