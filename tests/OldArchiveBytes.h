#pragma once

// Builders of fields in the older archive layout, for tests that hand-write
// old records: integers least significant byte first, doubles as their eight
// raw bytes, texts with a one-byte count, flags as one byte.

#include <QByteArray>
#include <QColor>

#include <cstring>

inline QByteArray oldInt(qint64 value, int bytes)
{
    QByteArray data;
    for (int i = 0; i < bytes; ++i)
        data.append(char((quint64(value) >> (8 * i)) & 0xFF));
    return data;
}

inline QByteArray oldDouble(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return oldInt(qint64(bits), 8);
}

inline QByteArray oldText(const QByteArray& text)
{
    return char(text.size()) + text;
}

inline QByteArray oldBool(bool flag)
{
    return QByteArray(1, flag ? '\x01' : '\0');
}

// Fields of the old archive layout: a colour reference (red, green, blue, an
// unused byte), a pen record (four unused bytes, style code, colour reference,
// width in old drawing units of 1/47 point) and a font record of 52 bytes.
inline QByteArray oldColorref(const QColor& c)
{
    const char bytes[] = { char(c.red()), char(c.green()), char(c.blue()), '\0' };
    return QByteArray(bytes, 4);
}

inline QByteArray oldLogPen(const QColor& colour, double points, int styleCode = 0)
{
    return QByteArray(4, '\0') + oldInt(styleCode, 4) + oldColorref(colour) + oldDouble(points * 47);
}

inline QByteArray oldFont(const QByteArray& family, int height, bool bold, bool italic, const QColor& colour)
{
    QByteArray face = family.left(31);
    face.append(QByteArray(32 - face.size(), '\0'));
    const char flags[] = { char(italic ? 1 : 0), '\0', '\0', '\0' };
    return oldInt(height, 4) + oldInt(bold ? 700 : 400, 4) + QByteArray(flags, 4) + face + oldColorref(colour)
        + oldInt(height * 47, 4);
}

// A colour as brushes and plain pens keep it: blue, green, red, alpha.
inline QByteArray oldColour(const QColor& c)
{
    const char bytes[] = { char(c.blue()), char(c.green()), char(c.red()), char(c.alpha()) };
    return QByteArray(bytes, 4);
}

// A style (54 no fill, anything else solid) and a colour.
inline QByteArray oldBrush(int style, const QColor& colour)
{
    return oldInt(style, 4) + oldColour(colour);
}

// Eight unused bytes, a colour and four unused bytes; always solid.
inline QByteArray oldLogBrush(const QColor& colour)
{
    return QByteArray(8, '\0') + oldColour(colour) + QByteArray(4, '\0');
}

// A style code 0 to 4, a colour and the width in hundredths of a millimetre
// (multiplied by the reader's own factor, so that the points come back
// exactly).
inline QByteArray oldPlainPen(int style, const QColor& colour, double points)
{
    return oldInt(style, 4) + oldColour(colour) + oldDouble(points * 35.27777777777777);
}

// The opening of a record: its class name and a 16-bit version.
inline QByteArray oldHead(const QByteArray& tag, int version)
{
    return oldText(tag) + oldInt(version, 2);
}

// The closing text of a record: "/" + name + "/".
inline QByteArray oldClosing(const QByteArray& tag)
{
    return oldText("/" + tag + "/");
}
