#pragma once

#include <QString>

// The type of every token of a parsed equation. Stored as a 32-bit int in
// each token, so a value outside the list (from a damaged record, say) can
// still be held; tokenTypeName() tells such values apart.
enum RyETokenTypes : int {
    TK_ERROR = 0, // no type: TokenAt outside a list; "this token" for ChangeToken
    TK_NUMBER = 1, // digits with at most one decimal sign, or a substituted constant
    TK_POWER = 2, // "^"; once built, the exponent is in the first child list
    TK_FUNCTION = 3, // a name of the options' function list
    TK_ARCSINCOSTAN = 4, // a name of the inverse-function list ("sin-1" ...)
    TK_SQRT = 5, // "sqrt" or "sr"; once built, the radicand
    TK_ROOT = 6, // "root"; once built, index and radicand
    TK_ROOTBASE = 7, // root index; the parser never makes one
    TK_CODEDRAW2 = 8, // a big-operator word ("int", "sum", "lim" ...)
    TK_SEPARATOR = 9, // the locale's argument separator ("," or ";")
    TK_UNIT = 10, // a unit name
    TK_SYMBOL = 11, // a named symbol
    TK_SPACEDSYMBOL = 12, // a relation symbol, drawn with space around it
    TK_GREEK = 13, // a Greek letter
    TK_MODIFIER = 14, // a modifier mark ("::", ":", "^^", "_")
    TK_ADD = 15, // "+"
    TK_SUBTRACT = 16, // "-"
    TK_DIVIDE = 17, // "/"
    TK_MULTIPLY = 18, // "*"
    TK_RAW = 19, // text not parsed yet
    TK_QUOTED = 20, // quoted text, and a lone "."
    TK_SPACE = 21, // " "
    TK_NOSPACE = 22, // U+00A0 or "!!"
    TK_OPEN = 23, // an opening bracket; with empty text a logical bracket
    TK_CLOSE = 24, // a closing bracket; with empty text a logical bracket
    TK_OPENLOGICAL = 25, // the parser never makes one
    TK_CLOSELOGICAL = 26, // the parser never makes one
    TK_VARIABLE = 27, // one letter A to Z or a to z
    TK_SUBSCRIPT = 28, // "\" or U+00A7; once built, the index in the first child list
    TK_ABVECTOR = 29, // a vector named by two capitals
    TK_EQUAL = 30, // "="
    TK_LCVECTOR = 31, // a lower-case letter taken as a vector
    TK_BRACKETS = 32, // a bracket pair; text "open,close", contents in the first child list
    TK_FRACTION = 33, // numerator in the first, denominator in the second child list
    TK_COLUMN = 34, // this row in the first, the remaining rows in the second child list
    TK_PARAMETER = 35, // the parser never makes one
    TK_IVRIGHT = 36, // "-->"
    TK_IVLEFT = 37, // "<--"
    TK_IVBOTH = 38, // "<->"
    TK_GREATER = 39, // ">"
    TK_LESS = 40, // "<"
    TK_DEGREE = 41, // "`" where no table made it a symbol
    TK_TAB = 42, // the tab mark U+00BB
    TK_MATRIX = 43, // a matrix
    TK_ABS = 44, // "|", turned into brackets by the absolute-value pass
    TK_ARC = 45, // the prefix "arc"
    TK_LONGDIV = 46, // the midfix "div"
    TK_PERMUTATION = 47, // a permutation count
    TK_COMBINATION = 48, // a combination count
    TK_WHOLENUMBER = 49, // the whole part of a mixed numeral
    TK_WDSYMBOL = 50, // a tick or cross
    TK_DELTA = 51, // a spacer of the equation aligner; its width in tokenValue
    TK_SMALLFRACTION = 52, // a numeric fraction drawn small
    TK_UNBOLDSYMBOL = 53, // a symbol never drawn bold (marks, logic signs)
    TK_EQUATIONMARKER = 54, // the parser never makes one ("#" becomes TK_CLOSE)
    TK_DOUBLESTRUCK = 55, // a number-set letter
    TK_MTEXTRASYMBOL = 56, // a symbol of the extra-symbol list
    TK_COLUMNBREAK = 57, // "&", splits the rows of a column
    TK_SPACEDCOLON = 58, // " :"
    TK_EQUATIONNUMBER = 59 // a circled number "(0)" to "(9)"
};

constexpr int RyETokenTypeCount = 60;

// The enumerator's name ("TK_NUMBER"), or an empty text for a value outside
// 0 to 59.
QString tokenTypeName(RyETokenTypes type);
