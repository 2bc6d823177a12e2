#pragma once

// Instruction sequences written as text for the tests of the function folder:
// "x 2 x 2 ^ * +" is the array of those seven instructions. A word is a
// number (OP_NUMBER) or the written form of an operation code (RyExec::
// ReportOp, the first code that has it); "q" is θ and "h" is φ.

#include "RyTestSupport.h"

#include "function/ExecuteTextTokenizer.h"
#include "function/PostfixConversion.h"
#include "function/RyExecArray.h"
#include "function/RyFunction5.h"

#include <QStringList>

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

// The postfix array of an execute text ("SIN(X)^2"), as the compile leaves it.
inline RyExecArray compiledExpression(const QString& text)
{
    RyExecArray array;
    String2RawExec(text, array);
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
