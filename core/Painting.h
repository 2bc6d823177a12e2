#pragma once

// Drawing helpers shared by axes, curves, overlays and the marker painters.
// Coordinates are device pixels, y growing downwards.

#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

// Truncation toward zero for pixel coordinates computed in doubles; values
// beyond the int range saturate and a value that is not a number gives 0, so
// a wild coordinate never makes the conversion undefined.
int RyPixel(double value);

// Draws `text` in the painter's current font, turned by `angle` degrees
// (clockwise on the screen) about the anchor (x, y). The alignment flags place
// the anchor: Qt::AlignLeft / Qt::AlignRight on the left or right edge
// (centre otherwise), Qt::AlignTop / Qt::AlignBottom on the top or bottom edge
// (middle otherwise), and 0x10 on the baseline whatever the other two say.
// Returns the text's width and height.
QSizeF drawText(QPainter* painter, int x, int y, int flags, const QString& text, double angle);

// Ellipses drawn only when position and size lie in sane ranges (0 to
// 1000000, sizes above 0), so that a point thrown far off the page by a wild
// coordinate never reaches the painter. A failing guard draws nothing.
void safeDrawEllipse(QPainter* painter, int x, int y, int width, int height);
void safeDrawEllipse(QPainter* painter, QPoint centre, int rx, int ry);
void safeDrawEllipse(QPainter* painter, QPointF centre, int rx, int ry);

// Selection marks belong to the screen: the thick outline of a selected
// annotation or table, the wider pen of a selected overlay, the larger
// marker of a selected point, the band the pointer drags to select. They are
// drawn only while a RyScreenPainting lives, which the document opens while
// it paints its page on the screen; every picture, copy, print, office
// picture and thumbnail shows the page with nothing marked. What is selected
// stays as it is.
bool selectionMarksShown();

// Shows selection marks while it lives (GUI thread; painting is never
// entered twice at once).
class RyScreenPainting
{
public:
    RyScreenPainting();
    ~RyScreenPainting();
    RyScreenPainting(const RyScreenPainting&) = delete;
    RyScreenPainting& operator=(const RyScreenPainting&) = delete;

private:
    bool m_before;
};
