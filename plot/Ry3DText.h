#pragma once

#include "core/RyPoint3D.h"
#include "plot/Ry3DElement.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class RySpace3D;

// A plain text centred on a projected point: axis titles not typeset. Its
// depth key is four times the depth of the point.
class Ry3DText : public Ry3DElement
{
public:
    static constexpr Ry3DElementTypes Type = E3D_TEXT;

    Ry3DText()
        : Ry3DElement(Type)
    {
    }

    // The text at world point w projected by `space`.
    void set(const RySpace3D* space, const RyPoint3D& w, const QString& words, const QFont& textFont,
        const QColor& colour);
    // The same with w already projected (x and y on the screen, z the depth).
    void setScaled(const RyPoint3D& w, const QString& words, const QFont& textFont, const QColor& colour);

    void draw(QPainter* painter) override;

    QPointF position;
    QFont font;
    QColor color;
    QString text;
    // Toolkit alignment flags: centred both ways.
    int alignment = Qt::AlignHCenter | Qt::AlignVCenter;
};
