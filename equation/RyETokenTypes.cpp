/*
 * Turns a token type into its enumerator's name by using the value as an index into a fixed table.
 */
#include "equation/RyETokenTypes.h"

QString tokenTypeName(RyETokenTypes type)
{
    // Position must equal value: names[20] is "TK_QUOTED" because TK_QUOTED is 20. A list that is
    // too short still compiles and ends in null pointers, so a new type needs its name here as
    // well as a higher count.
    static const char* const names[RyETokenTypeCount] = { "TK_ERROR", "TK_NUMBER", "TK_POWER", "TK_FUNCTION",
        "TK_ARCSINCOSTAN", "TK_SQRT", "TK_ROOT", "TK_ROOTBASE", "TK_CODEDRAW2", "TK_SEPARATOR", "TK_UNIT",
        "TK_SYMBOL", "TK_SPACEDSYMBOL", "TK_GREEK", "TK_MODIFIER", "TK_ADD", "TK_SUBTRACT", "TK_DIVIDE",
        "TK_MULTIPLY", "TK_RAW", "TK_QUOTED", "TK_SPACE", "TK_NOSPACE", "TK_OPEN", "TK_CLOSE",
        "TK_OPENLOGICAL", "TK_CLOSELOGICAL", "TK_VARIABLE", "TK_SUBSCRIPT", "TK_ABVECTOR", "TK_EQUAL",
        "TK_LCVECTOR", "TK_BRACKETS", "TK_FRACTION", "TK_COLUMN", "TK_PARAMETER", "TK_IVRIGHT", "TK_IVLEFT",
        "TK_IVBOTH", "TK_GREATER", "TK_LESS", "TK_DEGREE", "TK_TAB", "TK_MATRIX", "TK_ABS", "TK_ARC",
        "TK_LONGDIV", "TK_PERMUTATION", "TK_COMBINATION", "TK_WHOLENUMBER", "TK_WDSYMBOL", "TK_DELTA",
        "TK_SMALLFRACTION", "TK_UNBOLDSYMBOL", "TK_EQUATIONMARKER", "TK_DOUBLESTRUCK", "TK_MTEXTRASYMBOL",
        "TK_COLUMNBREAK", "TK_SPACEDCOLON", "TK_EQUATIONNUMBER" };
    const int index = static_cast<int>(type);
    // Must come before the lookup, since a token can hold values such as -1 or 60.
    if (index < 0 || index >= RyETokenTypeCount)
        return QString();
    return QLatin1String(names[index]);
}
