#pragma once

// Builders of fields in the older archive layout, for tests that hand-write
// old records: integers least significant byte first, doubles as their eight
// raw bytes, texts with a one-byte count, flags as one byte.

#include <QByteArray>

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
