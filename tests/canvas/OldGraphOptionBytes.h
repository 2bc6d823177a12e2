#pragma once

// The graph options records of the two older archive generations, laid out
// field by field, for the tests of their readers and of older documents.

#include "OldArchiveBytes.h"
#include "canvas/RyOptionGraph4.h"

#include <QByteArray>

// An embedded record of the old archive that its reader refuses at once: a
// foreign tag, which is all it reads.
inline const QByteArray RefusedRecord = oldText("none");

// The previous generation: each embedded record by its own old reader (all
// but the integral and points-of-interest options refuse a foreign tag
// here), then the record's own fields.
inline QByteArray oldGraphBytes(int version, int divisions, bool joinDomainJumps, const QByteArray& closing)
{
    QByteArray bytes = oldText("RyOptionGraph4") + oldInt(version, 2);
    bytes += RefusedRecord; // plane
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i)
        bytes += RefusedRecord;
    bytes += RefusedRecord; // tangent
    bytes += oldText("RyOptionIntegral") + oldInt(1, 2) + oldInt(0, 4) + oldInt(0x40302010, 4)
        + oldBool(false) + oldInt(4, 4) + oldText("8") + oldText("/RyOptionIntegral/");
    bytes += RefusedRecord + RefusedRecord; // marked point, table
    bytes += oldBool(false) + oldBool(true) + oldInt(0, 4) + oldInt(0xff0000ff, 4) + oldInt(divisions, 4)
        + oldBool(false) + oldBool(false) + oldBool(false);
    bytes += oldText("RyOptionPOI") + oldInt(1, 2);
    for (int i = 0; i < 12; ++i)
        bytes += oldInt(i, 4);
    bytes += oldText("/RyOptionPOI/") + oldInt(9, 4);
    if (version >= 3)
        bytes += oldDouble(1.5) + oldInt(1, 4) + oldInt(2, 4) + oldBool(true) + oldBool(true);
    if (version >= 4)
        bytes += oldBool(joinDomainJumps);
    return bytes + oldText(closing);
}

// The oldest generation, with the page's annotation options at their place.
inline QByteArray oldestGraphBytes(int version, int divisions)
{
    QByteArray bytes = oldText("RyOptionGraph3") + oldInt(version, 2) + oldBool(true);
    bytes += RefusedRecord; // plane
    for (int i = 0; i < RyOptionGraph4::FunctionStyles; ++i)
        bytes += RefusedRecord;
    bytes += oldText("annotation look");
    bytes += RefusedRecord; // tangent
    bytes += oldText("RyOptionIntegral") + oldInt(1, 2) + QByteArray(8, '\0') + oldInt(0x40302010, 4)
        + QByteArray(4, '\0') + oldBool(false) + oldText("/RyOptionIntegral/");
    bytes += oldBool(false) + oldBool(true) + QByteArray(8, '\0') + oldInt(0xff0000ff, 4)
        + QByteArray(4, '\0') + oldInt(divisions, 4) + oldBool(false) + oldInt(0x00112233, 4) + oldBool(false)
        + oldBool(false) + oldBool(true);
    bytes += oldText("RyOptionPOI") + oldInt(1, 2);
    for (int i = 0; i < 12; ++i)
        bytes += oldText("DP") + oldInt(i, 4);
    bytes += oldText("/RyOptionPOI/");
    for (int i = 0; i < 7; ++i)
        bytes += oldText("unused");
    return bytes + oldInt(9, 4) + oldText("/RyOptionGraph3/");
}
