#pragma once

#include "equation/RyESize.h"

#include <QSize>

class QPainter;
class RyEOptions;

// The bracket and bar of a long division before a dividend of a given
// extent. Sizes in device pixels; no state. `fallbackHeight` is the height
// used when the dividend is empty (the font's height).
class RyEDivideRender
{
public:
    // Width of bracket plus dividend, and the height, with the descent of
    // the painter's current font below.
    static QSize GetExtent(QPainter* painter, RyESize inner, int fallbackHeight, const RyEOptions& options);
    // Paints the closing bracket arc at x and the bar over the dividend,
    // whose baseline is y; returns how far right of x the dividend starts.
    static int Draw(
        QPainter* painter, int x, int y, RyESize inner, int fallbackHeight, const RyEOptions& options);
};
