#pragma once

#include "core/RyPen.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QMetaType>

// A pen with a fill: by default the default pen and a solid light grey brush.
// The highlight flag is not streamed.
class RyPenBrush : public RyPen
{
public:
    RyPenBrush()
        : brush(QColor(QStringLiteral("lightgray")), Qt::SolidPattern)
    {
    }

    bool operator==(const RyPenBrush& other) const
    {
        return RyPen::operator==(other) && brush == other.brush && highlight == other.highlight;
    }
    bool operator!=(const RyPenBrush& other) const { return !(*this == other); }

    QBrush brush;
    bool highlight = false;
};

// Stream form: the pen's form, then the toolkit brush.
QDataStream& operator<<(QDataStream& stream, const RyPenBrush& pen);
QDataStream& operator>>(QDataStream& stream, RyPenBrush& pen);
QDebug operator<<(QDebug debug, const RyPenBrush& pen);

Q_DECLARE_METATYPE(RyPenBrush)
