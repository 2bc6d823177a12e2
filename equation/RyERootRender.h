#pragma once

#include "equation/RyESize.h"

#include <QSize>

class QPainter;
class RyEOptions;

// The radical sign around a radicand of a given extent: a hook, a rising
// stroke and the bar over the radicand. Sizes in device pixels; no state.
class RyERootRender
{
public:
    // Width and height of the sign with the radicand in it, measured in the
    // painter's current font (its descent gives the room below the hook).
    static QSize GetExtent(QPainter* painter, RyESize inner, const RyEOptions& options);
    // Paints the sign with its foot line at y in the painter's pen and
    // brush; returns how far right of x the radicand starts.
    static int Draw(QPainter* painter, int x, int y, RyESize inner, const RyEOptions& options);

    // Width of the sign's rising part per pixel of the radicand's height.
    static constexpr double Slope = 0.46799365;
};
