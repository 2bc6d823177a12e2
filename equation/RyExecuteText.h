#pragma once

#include <QString>

#include <utility>

// The execute text of a parsed line (RyEquation6::GetExecuteText) with the
// parse's answer whether the line has one reading: not where numbers stand
// side by side ("2 3", "x^2 1/2", "π/2 1/2", "√2 3"), which is no product a
// textbook writes, nor where a logarithm's base group is never closed
// ("log_(x + 1"), which leaves no argument. A text without one reading is
// never compiled, whatever is written between the numbers; the tokenizer
// takes the answer with the text (String2RawExec), which reads no bare text,
// so that no reader can lose it.
struct RyExecuteText {
    // Whoever makes one gives the answer.
    RyExecuteText(QString text, bool whole)
        : text(std::move(text))
        , whole(whole)
    {
    }

    // A text no parse answered for, which has the one reading its own
    // characters give: one the program writes itself (an instruction array
    // written back, the algebra library's answer) or an execute text given
    // as such. Never a text parsed from what was typed.
    static RyExecuteText written(QString text) { return { std::move(text), true }; }

    QString text;
    bool whole;
};
