#include "core/RyPenBrush.h"

QDataStream& operator<<(QDataStream& stream, const RyPenBrush& pen)
{
    return stream << static_cast<const RyPen&>(pen) << pen.brush;
}

QDataStream& operator>>(QDataStream& stream, RyPenBrush& pen)
{
    QBrush brush;
    stream >> static_cast<RyPen&>(pen) >> brush;
    if (stream.status() != QDataStream::Ok)
        brush = RyPenBrush().brush;
    pen.brush = brush;
    return stream;
}

QDebug operator<<(QDebug debug, const RyPenBrush& pen)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << static_cast<const RyPen&>(pen) << " + " << pen.brush;
    return debug;
}
