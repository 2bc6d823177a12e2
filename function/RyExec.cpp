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
    "sgn",   "!",   nullptr, "k",   "asec",  "acosec", "acot", "~",
};
// clang-format on

QString RyExec::ReportOp() const
{
    if (op == OP_NUMBER)
        return RyC(value, 8);
    if (op < 0 || op >= RyOpCodeCount || !opTexts[op])
        return QString();
    return QString::fromLatin1(opTexts[op]);
}

QDebug operator<<(QDebug debug, const RyExec& exec)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyExec(" << int(exec.op) << ' ' << exec.ReportOp();
    if (exec.op != OP_NUMBER && exec.value != 0)
        debug << ", " << exec.value;
    debug << ')';
    return debug;
}
