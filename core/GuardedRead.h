#pragma once

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QPen>

// Readers of the toolkit's own colour, pen and brush records that never trust
// the counts inside them nor take a QColor::Spec value the toolkit does not
// have (its own reader takes any byte, and copying such a colour is
// undefined). The toolkit reserves room for a dash pattern or a
// gradient's stops by the count it reads, so one damaged count would ask for
// gigabytes; these readers first walk the record without reading it and only
// hand it to the toolkit when every part of it lies within the data that
// remains.
//
// On a record that does not fit, the value is left at the toolkit's default,
// the stream is marked ReadCorruptData and moved to the end of its data, so
// later reads fail instead of reading from the middle of the record. A device
// that cannot seek back (a socket or pipe) is trusted as it is.

// Whether the pen (brush) record at the read position fits; the read position
// is left unchanged.
bool ryPenRecordFits(QDataStream& stream);
bool ryBrushRecordFits(QDataStream& stream);

// Whether `spec` is one of the toolkit's QColor::Spec values.
bool ryColourSpecValid(int spec);

// A colour whose QColor::Spec is none of the toolkit's is refused as a
// record that does not fit: the colour stays invalid, the stream is marked
// ReadCorruptData and moved to its end (on a device that can seek).
QDataStream& ryReadColour(QDataStream& stream, QColor& colour);
QDataStream& ryReadPen(QDataStream& stream, QPen& pen);
QDataStream& ryReadBrush(QDataStream& stream, QBrush& brush);

// Whether `count` elements of at least `leastBytesEach` bytes each can lie in
// the data that remains after the read position. When they cannot, the
// stream is refused as above (ReadCorruptData, moved to the end of its data),
// so a damaged count never makes a reader loop or reserve by it. A negative
// count fits (it reads as none); so does any count on a device that cannot
// seek.
bool ryCountFits(QDataStream& stream, qint64 count, qint64 leastBytesEach);
