#pragma once

#include "core/RyPoint3D.h"
#include "equation/RyEOptions.h"
#include "plot/Ry3DElement.h"

#include <QPointF>
#include <QString>

class RySpace3D;

// A typeset equation centred on a projected point: scale numbers and axis
// titles. Its depth key is four times the depth of the point.
class Ry3DEquation : public Ry3DElement
{
public:
    static constexpr Ry3DElementTypes Type = E3D_EQUATION;

    Ry3DEquation()
        : Ry3DElement(Type)
    {
    }

    // The equation of `linearText` at world point w projected by `space`,
    // typeset with a copy of `equationOptions`.
    void set(const RySpace3D* space, const RyPoint3D& w, const QString& linearText,
        const RyEOptions& equationOptions);
    // The same with w already projected (x and y on the screen, z the depth).
    void setScaled(const RyPoint3D& w, const QString& linearText, const RyEOptions& equationOptions);

    void draw(QPainter* painter) override;
    // A report of the element's contents for diagnosis; there is nothing to
    // report, so it does nothing.
    virtual void report() { }

    QPointF position;
    RyEOptions options;
    QString text;
};
