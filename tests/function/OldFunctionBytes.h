#pragma once

// Function records of the oldest archive generation, laid out field by
// field, for the tests of their reader and of older documents.

#include "OldArchiveBytes.h"

#include <QByteArray>

// The oldest function record, version 3, around an options record of that
// generation whose fields are all zero bytes.
inline QByteArray oldestFunctionRecord(const QByteArray& closing = "/RyFunctionData3/")
{
    QByteArray options = oldText("RyOptionFunction3") + oldInt(3, 2);
    options += QByteArray(5, '\0'); // VAsym .. ShowHigh
    options += QByteArray(4 + 8, '\0'); // colour and two numbers, unused
    options += QByteArray(4 + 4 + 4 + 8, '\0'); // extended pen record
    options += oldInt(0, 4) + oldText("") + oldInt(0, 2) + QByteArray(16, '\0') + oldText("") + oldInt(0, 4);
    options += oldText("/RyOptionFunction3/");
    return oldText("RyFunctionData3") + oldInt(3, 2) + oldText("y=2x") + oldText("unused") + options
        + oldBool(true) + oldBool(true) + oldBool(false) + oldInt(7, 4) + oldBool(true) + oldText(closing);
}
