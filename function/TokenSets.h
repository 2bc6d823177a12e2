#pragma once

// The function names of execute text. Before the tokenizer scans a text, it
// replaces every name by its code letter, row by row in table order (so longer
// names that contain shorter ones come first); a code letter then stands for
// its instruction. The code letters are lower case and the text is upper-cased
// first, so a code letter never meets a letter of the text.

#include "function/RyExec.h"

struct RyTokenSet {
    const char* name; // as written in upper-cased execute text
    char code; // the lower-case letter that replaces it
    RyOpCode op;
    bool angle; // works with angles, or is hyperbolic or cis
};

constexpr int TokenSetCount = 43;
extern const RyTokenSet TokenSets[TokenSetCount];
