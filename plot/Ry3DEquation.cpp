/*
 * Holds an equation's text, options and projected centre until painting. A world point enters
 * through set, which projects it and passes it on to setScaled; a point already projected goes to
 * setScaled directly.
 */
#include "plot/Ry3DEquation.h"

#include "core/Painting.h"
#include "equation/RyEquation6.h"
#include "plot/RySpace3D.h"

void Ry3DEquation::set(
    const RySpace3D* space, const RyPoint3D& w, const QString& linearText, const RyEOptions& equationOptions)
{
    setScaled(space->S(w), linearText, equationOptions);
}

void Ry3DEquation::setScaled(const RyPoint3D& w, const QString& linearText, const RyEOptions& equationOptions)
{
    position = QPointF(w.x, w.y);
    options = equationOptions;
    text = linearText;
    depth = 4 * w.z;
}

void Ry3DEquation::draw(QPainter* painter)
{
    // Built afresh from the stored text at each paint, centred on position both ways.
    RyEquation6 equation;
    equation.horizontalAlignment = Qt::AlignHCenter;
    equation.verticalAlignment = Qt::AlignVCenter;
    equation.Set(text, options);
    equation.Draw(painter, RyPixel(position.x()), RyPixel(position.y()), options);
}
