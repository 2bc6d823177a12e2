#pragma once

#include <QDebug>

// The measured extent of a token, a token list or an equation, in device
// pixels of the painter that measured it. All zero until the measuring code
// writes it; nothing else does.
struct RyESize {
    int width = 0; // horizontal advance
    int height = 0; // ascent plus descent
    int align = 0; // descent below the baseline
    int adjust = 0; // shift of the token's baseline from its list's, positive downward
    int raise = 0; // how far the first child list sits above the baseline, positive upward
};

inline bool operator==(const RyESize& a, const RyESize& b)
{
    return a.width == b.width && a.height == b.height && a.align == b.align && a.adjust == b.adjust
        && a.raise == b.raise;
}

inline bool operator!=(const RyESize& a, const RyESize& b)
{
    return !(a == b);
}

inline QDebug operator<<(QDebug debug, const RyESize& size)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyESize(" << size.width << ", " << size.height << ", align " << size.align
                    << ", adjust " << size.adjust << ", raise " << size.raise << ')';
    return debug;
}
