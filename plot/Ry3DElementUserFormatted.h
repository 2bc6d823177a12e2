#pragma once

#include "core/RyPenBrush.h"
#include "plot/Ry3DElement.h"

#include <QPen>
#include <QPoint>

// An element drawn with a pen and brush its creator chooses: lines,
// polylines, point markers and the flat polygons of solids and curves.
class Ry3DElementUserFormatted : public Ry3DElement
{
public:
    explicit Ry3DElementUserFormatted(Ry3DElementTypes elementType)
        : Ry3DElement(elementType)
    {
    }

    void draw(QPainter* painter) override = 0;
    // Whether screen point p lies on the element; only polygons answer yes.
    virtual bool closeToPoint(QPoint p);

    // Outline pen and fill; the default pen and a solid light grey brush.
    RyPenBrush pen;
    // A highlighted line is drawn thick.
    bool highlighted = false;

protected:
    // The toolkit pen of `pen`; thick: as wide as the larger of three times
    // the pen's width and 4.
    QPen _drawingPen(bool thick) const;
};
