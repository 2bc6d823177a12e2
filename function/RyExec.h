#pragma once

// One instruction of a compiled expression: an operation code with one number.

#include <QDebug>
#include <QString>
#include <QVector>

// The numbers are fixed: code elsewhere compares and writes them directly, and
// the operator tables of the postfix converter and the evaluator are built on
// them. 14 is unused.
enum RyOpCode : int {
    OP_END = 0, // end of the expression; also what an unknown token becomes
    OP_X = 1,
    OP_Y = 2,
    OP_Z = 3,
    OP_R = 4,
    OP_T = 5,
    OP_THETA = 6,
    OP_A = 7,
    OP_B = 8,
    OP_C = 9,
    OP_D = 10,
    OP_M = 11,
    OP_S = 12, // the slope y'
    OP_PHI = 13,
    OP_NUMBER = 15,
    OP_MULTIPLY = 16,
    OP_DIVIDE = 17,
    OP_ADD = 18,
    OP_SUBTRACT = 19,
    OP_POWER = 20,
    OP_SIN = 21,
    OP_COS = 22,
    OP_TAN = 23,
    OP_ASIN = 24,
    OP_ACOS = 25,
    OP_ATAN = 26,
    OP_ABS = 27,
    OP_GINT = 28, // greatest integer (floor)
    OP_OPEN = 29,
    OP_CLOSE = 30,
    OP_EXP = 31,
    OP_LN = 32,
    OP_LOG = 33,
    OP_LOGBASE = 34, // logarithm written with a base
    OP_SQRT = 35,
    OP_COSH = 36,
    OP_SINH = 37,
    OP_TANH = 38,
    OP_SEC = 39,
    OP_COSEC = 40,
    OP_COT = 41,
    OP_CIS = 42,
    OP_EQUAL = 43,
    OP_PI = 44,
    OP_E = 45,
    OP_I = 46,
    OP_F = 47, // the f of the notation f(x)
    OP_NORMAL = 48, // standard normal density
    OP_GREATER = 49,
    OP_GREATEREQUAL = 50,
    OP_LESS = 51,
    OP_LESSEQUAL = 52,
    OP_SEPARATOR = 53, // ";" or ":"
    OP_DELETED = 54, // marked for removal by StripDeleted
    OP_OPEN2 = 55,
    OP_CLOSE2 = 56,
    OP_NOTEQUAL = 57,
    OP_COMMA = 58,
    OP_SIGN = 59, // the plus-minus placeholder, replaced by +1 or -1 before conversion
    OP_SGN = 60,
    OP_FACTORIAL = 61, // written after its operand
    OP_SWAP = 62, // temporary mark while two variables are exchanged
    OP_K = 63,
    OP_ASEC = 64,
    OP_ACOSEC = 65,
    OP_ACOT = 66,
    OP_TILDE = 67,
    OP_ASINH = 68,
    OP_ACOSH = 69,
    OP_ATANH = 70,
};

constexpr int RyOpCodeCount = 71;

class RyExec
{
public:
    RyExec() = default;
    RyExec(RyOpCode op, double value)
        : op(op)
        , value(value)
    {
    }

    void Reset();

    // The instruction as text: its symbol or function name, the number of an
    // OP_NUMBER with up to eight decimals in the system locale, and the empty
    // text for codes that have no written form.
    QString ReportOp() const;

    bool operator==(const RyExec& other) const { return op == other.op && value == other.value; }
    bool operator!=(const RyExec& other) const { return !(*this == other); }

    RyOpCode op = OP_END;
    double value = 0; // the number of an OP_NUMBER, 0 otherwise
};

Q_DECLARE_TYPEINFO(RyExec, Q_PRIMITIVE_TYPE);

QDebug operator<<(QDebug debug, const RyExec& exec);

// Brackets of either kind, OP_OPEN and OP_OPEN2 as one kind.
bool IsOpeningBracket(RyOpCode op);
bool IsClosingBracket(RyOpCode op);
// The index of the bracket that closes the one at `open`; -1 when it is
// never closed.
int ClosingBracket(const QVector<RyExec>& execs, int open);
// The place of a page constant a, b, c, d, m or k in that order; -1 for
// any other code.
int ConstantIndex(RyOpCode op);
