// The structure passes of RyEquation6::Set: from the flat list with its
// logical brackets they build the nested tree (brackets, fractions and
// columns, powers, subscripts, roots, big operators, matrices, mixed
// numerals). Most are operations of the root list, which descend into the
// child lists themselves.

#include "equation/RyEquation6.h"

#include "equation/RyEToken.h"

void RyEquation6::_changeAbsoluteBars()
{
    rootList.ChangeTK_ABS();
}

void RyEquation6::_findFC(RyETokenTypes type)
{
    rootList.FindFC(type, &factory);
}

void RyEquation6::_makePowers()
{
    rootList.MakePowers(&factory);
}

void RyEquation6::_makeVectors()
{
    rootList.MakeVectors();
}

void RyEquation6::_makeSubscripts()
{
    rootList.MakeSubscripts(&factory);
}

void RyEquation6::_makeSqrt()
{
    rootList.MakeSqrt(&factory);
}

void RyEquation6::_makeRoot()
{
    rootList.MakeRoot(&factory);
}

void RyEquation6::_makeCodedraw()
{
    rootList.MakeCodedraw(&factory);
}

void RyEquation6::_makePrefix(RyETokenTypes type)
{
    rootList.MakePrefix(&factory, type);
}

void RyEquation6::_makeMidfix(RyETokenTypes type)
{
    rootList.MakeMidfix(&factory, type);
}

void RyEquation6::_makeFC(RyETokenTypes type)
{
    rootList.MakeFC(type, &factory);
}

void RyEquation6::_makeBrackets()
{
    rootList.MakeBrackets(&factory);
}

void RyEquation6::_applyBracketModifiers()
{
    rootList.ApplyBracketModifiers(&factory);
}

void RyEquation6::_findLogicalBracketsAroundIndexedVariables()
{
    FindLogicalBracketsAroundIndexedVariables();
}

void RyEquation6::_checkColumnAfterBrackets()
{
    rootList.CheckColumnAfterBrackets();
}

void RyEquation6::_makeMatricies()
{
    rootList.MakeMatricies(1, &factory);
}

void RyEquation6::_findMixedNumerals(const RyEOptions& options)
{
    rootList.FindMixedNumerals(options);
}

void RyEquation6::FindLogicalBracketsAroundIndexedVariables()
{
    rootList.FindLogicalBracketsAroundIndexedVariables();
}

void RyEquation6::AddBracketsPowerLogicalBrackets()
{
    // Only the root list: a power of a bracket group travels as one token
    // there, so that "(x+1)^2" is one group in the line. The group takes
    // the whole tower of powers after it, which is read from its top as
    // every tower is: "(x+1)^(3)^(2)" is (x+1)^9, as "x^(3)^(2)" is x^9.
    for (int u = rootList.count() - 1; u >= 0; --u) {
        if (rootList.TokenAt(u) == TK_BRACKETS && rootList.TokenAt(u + 1) == TK_POWER) {
            int end = u + 1;
            while (rootList.TokenAt(end) == TK_POWER)
                ++end;
            rootList.InsertCopyAt(end, TK_CLOSE, &factory);
            rootList.InsertCopyAt(u, TK_OPEN, &factory);
        }
    }
}
