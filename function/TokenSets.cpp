#include "function/TokenSets.h"

// clang-format off
const RyTokenSet TokenSets[TokenSetCount] = {
    { "NORMAL", 'a', OP_NORMAL, false },  { "ASEC", 't', OP_ASEC, true },      { "ACOSEC", 'y', OP_ACOSEC, true },
    { "ACOT", 'z', OP_ACOT, true },       { "ARCSEC", 't', OP_ASEC, true },    { "ARCCOSEC", 'y', OP_ACOSEC, true },
    { "ARCCOT", 'z', OP_ACOT, true },     { "COSEC", 'b', OP_COSEC, true },    { "SIGN0", 'r', OP_SIGN, false },
    { "SIGN1", 'r', OP_SIGN, false },     { "SIGN2", 'r', OP_SIGN, false },    { "SIGN3", 'r', OP_SIGN, false },
    { "SIGN4", 'r', OP_SIGN, false },     { "SIGN5", 'r', OP_SIGN, false },    { "SIGN6", 'r', OP_SIGN, false },
    { "SIGN7", 'r', OP_SIGN, false },     { "SIGN8", 'r', OP_SIGN, false },    { "SIGN9", 'r', OP_SIGN, false },
    { "LOG\\", 'c', OP_LOGBASE, false },  { "GINT", 'd', OP_GINT, false },     { "SQRT", 'e', OP_SQRT, false },
    { "SIGN", 'r', OP_SIGN, false },      { "COSH", 'f', OP_COSH, true },      { "SINH", 'g', OP_SINH, true },
    { "TANH", 'h', OP_TANH, true },       { "ASIN", 'v', OP_ASIN, true },      { "ACOS", 'w', OP_ACOS, true },
    { "ATAN", 'x', OP_ATAN, true },       { "ARCSIN", 'v', OP_ASIN, true },    { "ARCCOS", 'w', OP_ACOS, true },
    { "ARCTAN", 'x', OP_ATAN, true },     { "SIN", 'i', OP_SIN, true },        { "COS", 'j', OP_COS, true },
    { "TAN", 'k', OP_TAN, true },         { "ABS", 'l', OP_ABS, false },       { "SGN", 'm', OP_SGN, false },
    { "EXP", 'n', OP_EXP, false },        { "LOG", 'o', OP_LOG, false },       { "SEC", 'p', OP_SEC, true },
    { "COT", 'q', OP_COT, true },         { "CIS", 's', OP_CIS, true },        { "SR", 'e', OP_SQRT, false },
    { "LN", 'u', OP_LN, false },
};
// clang-format on
