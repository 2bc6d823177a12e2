#pragma once

#include "plot/Ry3DElementUserFormatted.h"

#include <QPointF>
#include <QVector>

// An open polyline of projected points: a sampled 3D curve. Its depth key
// is chosen by its creator. The points grow as needed, so a curve of any
// number of samples is kept whole.
class Ry3DPolyLine : public Ry3DElementUserFormatted
{
public:
    static constexpr Ry3DElementTypes Type = E3D_POLYLINE;

    Ry3DPolyLine()
        : Ry3DElementUserFormatted(Type)
    {
    }

    // Appends p; a point whose x is not a number is skipped.
    void addPoint(QPointF p);

    void draw(QPainter* painter) override;
    // A report of the element's contents for diagnosis; there is nothing to
    // report, so it does nothing.
    virtual void report() { }

    QVector<QPointF> points;
};
