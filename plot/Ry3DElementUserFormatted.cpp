/*
 * Supplies the defaults for pen-drawn elements: no point hits, and a wider pen on request.
 */
#include "plot/Ry3DElementUserFormatted.h"

#include <algorithm>

bool Ry3DElementUserFormatted::closeToPoint(QPoint)
{
    return false;
}

QPen Ry3DElementUserFormatted::_drawingPen(bool thick) const
{
    QPen drawing = pen.qPen();
    if (thick)
        drawing.setWidthF(std::max(3 * pen.widthF(), 4.0));
    return drawing;
}
