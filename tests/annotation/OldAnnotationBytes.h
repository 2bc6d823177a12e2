#pragma once

// Old-archive annotation records written field by field, for the tests of
// the annotation readers and of the list records that hold them.

#include "OldArchiveBytes.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QColor>
#include <QPoint>

// Old-archive fields: a plain pen (style code, colour blue, green, red,
// alpha, width in hundredths of a millimetre) and a brush (style, colour).
inline QByteArray oldPen(int style, const QColor& c, double hundredthsOfMillimetre)
{
    const char colour[] = { char(c.blue()), char(c.green()), char(c.red()), char(c.alpha()) };
    return oldInt(style, 4) + QByteArray(colour, 4) + oldDouble(hundredthsOfMillimetre);
}

inline QByteArray oldBrush(const QColor& c)
{
    const char colour[] = { char(c.blue()), char(c.green()), char(c.red()), char(c.alpha()) };
    return oldInt(0, 4) + QByteArray(colour, 4);
}

struct OldFields {
    short version = 3;
    QByteArrayList lines { "first", "second" };
    QPoint anchor { 90, -70 };
    double offsetX = 11;
    double offsetY = -33;
    int margin = 400;
    bool moveWithPoint = false;
};

// The old-archive record "RyAnnotation".
inline QByteArray oldAnnotationRecord(const OldFields& f)
{
    QByteArray bytes = oldText("RyAnnotation") + oldInt(f.version, 2);
    if (f.version > 0) {
        bytes += oldInt(f.lines.size(), 4);
        for (const QByteArray& line : f.lines)
            bytes += oldText(line) + oldInt(0, 4);
        bytes += oldInt(1, 4) + oldText("$k") + oldText("v") + oldText("fn:1");
        bytes += oldInt(18, 4) + oldInt(3, 4) + oldDouble(4.5);
        bytes += oldBool(true) + oldBool(true) + oldBool(false) + oldBool(true);
        bytes += oldInt(f.anchor.x(), 4) + oldInt(f.anchor.y(), 4) + oldDouble(2) + oldDouble(3);
        bytes += oldInt(6, 4) + oldDouble(f.offsetX) + oldDouble(f.offsetY) + oldInt(f.margin, 4);
        bytes += oldBool(true) + oldBool(false) + oldDouble(7) + oldDouble(8) + oldDouble(9) + oldDouble(10);
        bytes += oldPen(1, Qt::blue, 35.2777777777) + oldPen(0, Qt::red, 70.5555555555);
        bytes += oldBrush(QColor(1, 2, 3, 255));
        bytes += oldFont("DejaVu Serif", 16, false, true, QColor(200, 0, 0)) + oldInt(11, 4);
        if (f.version >= 2)
            bytes += oldBool(f.moveWithPoint);
        if (f.version >= 3)
            bytes += oldText("RyG4");
    }
    return bytes + oldText("/RyAnnotation/");
}

// The rectangle and ten lines of a tip record.
inline QByteArray tipBody(const QByteArrayList& lines)
{
    QByteArray bytes = oldInt(10, 4) + oldInt(20, 4) + oldInt(31, 4) + oldInt(45, 4);
    for (int i = 0; i < 10; ++i)
        bytes += oldText(lines.value(i)) + oldInt(0, 4);
    return bytes;
}

// The oldest annotation record "RyGAnnotation" around a tip record.
inline QByteArray oldestBytes(const QByteArrayList& lines)
{
    const QByteArray tip
        = oldText("RyTipInfo") + oldInt(1, 2) + tipBody(lines) + oldInt(0, 4) + oldText("/RyTipInfo/");
    QByteArray bytes = oldText("RyGAnnotation") + oldInt(1, 2) + tip;
    bytes += oldBool(true) + oldBool(true) + oldInt(1, 4) + oldInt(2, 4) + oldInt(3, 4) + oldInt(4, 4)
        + oldText("s") + oldInt(5, 4);
    bytes += oldFont("DejaVu Sans", 24, true, false, QColor(0, 0, 200));
    bytes += QByteArray(48, '\x7f');
    bytes += QByteArray(6 * 4, '\x01') + oldDouble(1) + oldDouble(2) + QByteArray(4 * 4, '\x02')
        + oldDouble(3) + oldDouble(4) + QByteArray(5 * 4, '\x03');
    bytes += oldDouble(2.5) + oldDouble(-1.25) + oldText("/RyGAnnotation/");
    return bytes;
}
