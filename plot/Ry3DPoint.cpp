/*
 * Projects a world point once in set, then draws either a filled marker or a grey number there, as
 * label decides.
 */
#include "plot/Ry3DPoint.h"

#include "core/NumberText.h"
#include "plot/RySpace3D.h"

#include <QFont>
#include <QPainter>

void Ry3DPoint::set(const RySpace3D* space, const RyPoint3D& w, const RyPen& markerPen, RyPointType style,
    int markerSize, int number)
{
    pointType = style;
    const RyPoint3D projected = space->S(w);
    position = QPointF(projected.x, projected.y);
    label = number;
    // At depth 1 the marker's key is 4 * 1.05 = 4.2, just above the 4 of a line lying at that
    // depth.
    depth = label == -1 ? 4 * (projected.z + 0.05) : projected.z;
    static_cast<RyPen&>(pen) = markerPen;
    size = markerSize;
}

void Ry3DPoint::draw(QPainter* painter)
{
    if (label < 0) {
        RyPointMark1 marker;
        marker.pen = pen;
        QColor fill = pen.color();
        // Keeps the fill opaque even where the pen's colour is translucent.
        fill.setAlpha(255);
        marker.brush = QBrush(fill, Qt::SolidPattern);
        marker.Draw(painter, RyPoint(position), pointType, size);
        return;
    }
    painter->setFont(QFont(QStringLiteral("Arial"), 12));
    painter->setPen(QColor(QStringLiteral("grey")));
    painter->drawText(position, RyC(double(label), -1));
}
