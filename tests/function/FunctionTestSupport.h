#pragma once

// Instruction sequences written as text for the tests of the function folder:
// "x 2 x 2 ^ * +" is the array of those seven instructions. A word is a
// number (OP_NUMBER) or the written form of an operation code (RyExec::
// ReportOp, the first code that has it); "q" is θ and "h" is φ.

#include "function/RyExecArray.h"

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
