#pragma once

// Instruction sequences written as text for the tests of the function folder:
// "x 2 x 2 ^ * +" is the array of those seven instructions. A word is a
// number (OP_NUMBER) or the written form of an operation code (RyExec::
// ReportOp, the first code that has it); "q" is θ and "h" is φ.

#include "RyTestSupport.h"

#include "core/NumberText.h"
#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyExecArray.h"
#include "function/RyFunction5.h"

#include <QStringList>

// QCOMPARE of an evaluated value (in a test function, which it may leave).
// QCOMPARE's fuzzy comparison of doubles takes every number within about 1
// of the undefined number 1000000000001.2 for it, so where either side is
// undefined both must be exactly that.
#define RY_COMPARE_VALUE(actual, expected)                                                                   \
    do {                                                                                                     \
        const double ryActual = (actual);                                                                    \
        const double ryExpected = (expected);                                                                \
        if (ryActual == UndefinedNumber || ryExpected == UndefinedNumber)                                    \
            QCOMPARE(QString::number(ryActual, 'g', 17), QString::number(ryExpected, 'g', 17));              \
        else                                                                                                 \
            QCOMPARE(ryActual, ryExpected);                                                                  \
    } while (false)

inline RyOpCode opFromText(const QString& word)
{
    for (int code = 1; code < RyOpCodeCount; ++code)
        if (code != OP_NUMBER && RyExec(RyOpCode(code), 0).ReportOp() == word)
            return RyOpCode(code);
    return OP_END;
}

inline RyExecArray ops(const QString& words)
{
    RyExecArray array;
    const QStringList list = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : list) {
        bool isNumber = false;
        const double value = word.toDouble(&isNumber);
        if (isNumber)
            array.AddExec(OP_NUMBER, value);
        else
            array.AddExec(opFromText(word));
    }
    return array;
}

// The postfix operations that take two operands and those that take one
// (OP_LOGBASE pops a second, its base, and discards it); the index of a
// constant a, b, c, d, m, k, or -1.
inline bool isBinary(RyOpCode op)
{
    return op == OP_ADD || op == OP_SUBTRACT || op == OP_MULTIPLY || op == OP_DIVIDE || op == OP_POWER;
}

inline bool isFunction(RyOpCode op)
{
    switch (op) {
    case OP_SIN:
    case OP_COS:
    case OP_TAN:
    case OP_SEC:
    case OP_COSEC:
    case OP_COT:
    case OP_ASIN:
    case OP_ACOS:
    case OP_ATAN:
    case OP_ASEC:
    case OP_ACOSEC:
    case OP_ACOT:
    case OP_SINH:
    case OP_COSH:
    case OP_TANH:
    case OP_ASINH:
    case OP_ACOSH:
    case OP_ATANH:
    case OP_EXP:
    case OP_LN:
    case OP_LOG:
    case OP_LOGBASE:
    case OP_SQRT:
    case OP_ABS:
    case OP_GINT:
    case OP_SGN:
    case OP_NORMAL:
    case OP_FACTORIAL:
        return true;
    default:
        return false;
    }
}

inline int constantIndex(RyOpCode op)
{
    const RyOpCode constants[] = { OP_A, OP_B, OP_C, OP_D, OP_M, OP_K };
    for (int i = 0; i < 6; ++i)
        if (constants[i] == op)
            return i;
    return -1;
}

// The postfix array of an execute text ("SIN(X)^2"), as the compile leaves it.
inline RyExecArray compiledExpression(const QString& text)
{
    RyExecArray array;
    (void)String2RawExec(RyExecuteText::written(text), array); // the evaluator's tests give unread texts too
    RawExec2FunctionExec(array, false);
    return array;
}

// An entry typed with a decimal point, "," between coordinates and ";"
// between parts, in the form the running locale types it: with a decimal
// comma the parts are separated by ":" and the coordinates by ";".
inline QString typedInLocale(QString entry)
{
    if (ryDecimalComma()) {
        entry.replace(QLatin1Char(';'), QLatin1Char(':'));
        entry.replace(QLatin1Char(','), QLatin1Char(';'));
        entry.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return entry;
}
