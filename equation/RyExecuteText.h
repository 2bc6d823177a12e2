#pragma once

#include <QString>

// The execute text of a parsed line (RyEquation6::GetExecuteText) with the
// parse's answer whether the line has one reading: not where numbers stand
// side by side ("2 3", "x^2 1/2", "π/2 1/2", "√2 3"), which is no product a
// textbook writes. A text without one reading is never compiled; the
// tokenizer takes the answer with the text (String2RawExec).
struct RyExecuteText {
    QString text;
    bool whole = true;
};
