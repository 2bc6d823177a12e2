/*
 * Streams a pen followed by its fill brush, and on a failed read resets both together while the
 * highlight flag survives.
 */
#include "core/RyPenBrush.h"

#include "core/GuardedRead.h"

QDataStream& operator<<(QDataStream& stream, const RyPenBrush& pen)
{
    return stream << static_cast<const RyPen&>(pen) << pen.brush;
}

QDataStream& operator>>(QDataStream& stream, RyPenBrush& pen)
{
    QBrush brush;
    stream >> static_cast<RyPen&>(pen);
    ryReadBrush(stream, brush);
    if (stream.status() != QDataStream::Ok) {
        // A damaged record gives the default pen and brush.
        const bool highlight = pen.highlight;
        // The pen part may already be overwritten by now, so the whole object is reset instead of
        // being left half read.
        pen = RyPenBrush();
        pen.highlight = highlight;
        return stream;
    }
    pen.brush = brush;
    return stream;
}

QDebug operator<<(QDebug debug, const RyPenBrush& pen)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << static_cast<const RyPen&>(pen) << " + " << pen.brush;
    return debug;
}
