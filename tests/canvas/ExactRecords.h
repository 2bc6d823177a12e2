#pragma once

// Overlays and annotations exactly as undo must give them back, as bytes to
// compare: the stream record as documents of record version 12 hold it,
// and the fields that undo copies but the record leaves out (the selected
// flag, a marked point's parameter and slope-field flag, a table's text
// colours).

#include "annotation/RyAnnotation.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"

#include <QByteArray>
#include <QDataStream>

template <typename Write> inline QByteArray streamed(Write write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    write(stream);
    return bytes;
}

template <typename Overlay> inline QByteArray exactly(const Overlay& overlay)
{
    return streamed([&](QDataStream& s) { s << overlay << overlay.selected; });
}

inline QByteArray exactly(const RyMarkedPoint& point)
{
    return streamed(
        [&](QDataStream& s) { s << point << point.selected << point.parameter << point.onSlopeField; });
}

inline QByteArray exactly(const RyTableOfValues& table)
{
    return streamed([&](QDataStream& s) {
        s << table << table.selected << table.options.fontColor << table.options.headerFontColor;
    });
}

inline QByteArray exactly(const RyAnnotation& annotation)
{
    return streamed([&](QDataStream& s) {
        annotation.saveTo(s);
        s << annotation.Selected;
    });
}
