/*
 * Gives compiled instructions a readable form and answers small questions about their codes. The
 * written forms sit in one table indexed by operation code, which ReportOp reads and the debug
 * operator prints through; the bracket scan rests on the two bracket tests, so both bracket kinds
 * nest together.
 */
#include "function/RyExec.h"

#include "core/NumberText.h"

void RyExec::Reset()
{
    op = OP_END;
    value = 0;
}

// Written forms by code; nullptr where a code has none.
// clang-format off
static const char* const opTexts[RyOpCodeCount] = {
    nullptr, "x",   "y",    "z",    "r",     "t",    "q",      "a",    "b",      "c",   "d",      "m",
    "s",     "h",   nullptr, nullptr, "*",   "/",    "+",      "-",    "^",      "sin", "cos",    "tan",
    "asin",  "acos", "atan", "abs",  "gint", "(",    ")",      "exp",  "ln",     "log", "log\\",  "sqrt",
    "cosh",  "sinh", "tanh", "sec",  "cosec", "cot", "cis",    "=",    "pi",     "e",   "i",      "f",
    "normal", ">",  ">=",   "<",    "<=",    ";",    nullptr,  "(",    ")",      nullptr, nullptr, "sign",
    "sgn",   "!",   nullptr, "k",   "asec",  "acosec", "acot", "~",      "asinh", "acosh", "atanh",
};
// clang-format on

QString RyExec::ReportOp() const
{
    if (op == OP_NUMBER)
        return RyC(value, 8);
    // The range tests must come first, since they keep a code outside 0 to 70 from indexing past
    // the table.
    if (op < 0 || op >= RyOpCodeCount || !opTexts[op])
        return QString();
    return QString::fromLatin1(opTexts[op]);
}

QDebug operator<<(QDebug debug, const RyExec& exec)
{
    // Restores the caller's spacing on return, undoing nospace().
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyExec(" << int(exec.op) << ' ' << exec.ReportOp();
    if (exec.op != OP_NUMBER && exec.value != 0)
        debug << ", " << exec.value;
    debug << ')';
    return debug;
}

bool IsOpeningBracket(RyOpCode op)
{
    return op == OP_OPEN || op == OP_OPEN2;
}

bool IsClosingBracket(RyOpCode op)
{
    return op == OP_CLOSE || op == OP_CLOSE2;
}

// Depth counts from `open`, which must itself be an opening bracket: for ( x ( y ) ) from 0 it
// runs 1, 2, 1, 0 and gives 5.
int ClosingBracket(const QVector<RyExec>& execs, int open)
{
    int depth = 0;
    for (int i = open; i < execs.size(); ++i) {
        if (IsOpeningBracket(execs.at(i).op))
            ++depth;
        else if (IsClosingBracket(execs.at(i).op) && --depth == 0)
            return i;
    }
    return -1;
}

int ConstantIndex(RyOpCode op)
{
    switch (op) {
    case OP_A:
        return 0;
    case OP_B:
        return 1;
    case OP_C:
        return 2;
    case OP_D:
        return 3;
    case OP_M:
        return 4;
    case OP_K:
        return 5;
    default:
        return -1;
    }
}
