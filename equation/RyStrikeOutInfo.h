#pragma once

#include <QDebug>
#include <QRectF>

// The struck-out run of formatted equation text that is open while one
// equation is drawn. Struck tokens are not painted struck through; the run is
// cancelled by one diagonal stroke across the union of their boxes, drawn
// when the run ends. Shared by every list drawn during one RyEquation6::Draw,
// so a run continues across child lists.
struct RyStrikeOutInfo {
    bool active = false; // a run is open
    QRectF rect; // union of the boxes of the struck tokens drawn so far, device pixels

    // After each stroke: inactive, with the rectangle at (-1, -1) and empty.
    void reset()
    {
        active = false;
        rect = QRectF(-1, -1, 0, 0);
    }
};

inline bool operator==(const RyStrikeOutInfo& a, const RyStrikeOutInfo& b)
{
    return a.active == b.active && a.rect == b.rect;
}

inline bool operator!=(const RyStrikeOutInfo& a, const RyStrikeOutInfo& b)
{
    return !(a == b);
}

inline QDebug operator<<(QDebug debug, const RyStrikeOutInfo& info)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RyStrikeOutInfo(" << (info.active ? "active, " : "inactive, ") << info.rect << ')';
    return debug;
}
