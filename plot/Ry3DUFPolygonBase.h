#pragma once

#include "plot/Ry3DElementUserFormatted.h"

#include <QPolygon>

// A flat polygon of the picture, filled with the brush of `pen` and hit
// tested by its corners.
class Ry3DUFPolygonBase : public Ry3DElementUserFormatted
{
public:
    explicit Ry3DUFPolygonBase(Ry3DElementTypes elementType)
        : Ry3DElementUserFormatted(elementType)
    {
    }

    void draw(QPainter* painter) override = 0;
    // Whether polygon() contains p under the non-zero winding rule.
    bool closeToPoint(QPoint p) override;
    // The corners the hit test uses.
    virtual QPolygon polygon() const = 0;
    virtual void addPoint(QPoint p) = 0;

    // The outline is drawn dotted.
    bool dotted = false;
    // The outline is drawn thick (the integral overlays set it from their
    // selection).
    bool polygonHighlighted = false;

protected:
    // The corners filled with the odd-even rule in the brush of `pen` and
    // outlined with its pen, dotted and thick as the flags ask. The pen stays
    // set on the painter.
    void _drawCorners(QPainter* painter, const QPoint* corners, int count) const;
};
