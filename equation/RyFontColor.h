#pragma once

#include <QColor>
#include <QDebug>
#include <QFont>

// The character format of one span of formatted equation text. An equation
// keeps a list of them; a token refers to one by its format index.
struct RyFontColor {
    QFont font;
    QColor color;
};

inline bool operator==(const RyFontColor& a, const RyFontColor& b)
{
    return a.font == b.font && a.color == b.color;
}

inline bool operator!=(const RyFontColor& a, const RyFontColor& b)
{
    return !(a == b);
}

inline QDebug operator<<(QDebug debug, const RyFontColor& format)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyFontColor(" << format.font << ", " << format.color << ')';
    return debug;
}
