#pragma once

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

class RyPen;

// Readers of the fields of documents of the older generations, written by an
// archive writer of another platform: integers least significant byte first
// whatever the stream's byte order, doubles as eight raw IEEE bytes, strings
// with a variable-length count prefix, colours in the two byte orders of that
// platform, and pens, brushes and fonts as fixed byte records.
//
// Each reader consumes exactly the bytes of its field and never fails. When
// the data ends inside a field, the stream is marked ReadPastEnd and the value
// is the field's default: 0, black, a solid style, the program's default font,
// an empty text.

void readOld(QDataStream& stream, unsigned char& value);
void readOld(QDataStream& stream, signed char& value);
void readOld(QDataStream& stream, bool& value);
// Four bytes; only the first is looked at.
void readOldBOOL(QDataStream& stream, bool& value);
void readOld(QDataStream& stream, short& value);
void readOld(QDataStream& stream, unsigned short& value);
void readOld(QDataStream& stream, int& value);
void readOld(QDataStream& stream, unsigned int& value);
void readOld(QDataStream& stream, long long& value);
void readOld(QDataStream& stream, unsigned long long& value);
void readOld(QDataStream& stream, double& value);
void readOldCPoint(QDataStream& stream, QPoint& point);
// Left, top, right, bottom, with right and bottom just outside the rectangle.
void readOld(QDataStream& stream, QRect& rect);
// Blue, green, red, alpha.
void readOld(QDataStream& stream, QColor& colour);
// Red, green, blue and an unused byte; always opaque.
void readOldColorref(QDataStream& stream, QColor& colour);
// A count prefix, then that many bytes of UTF-8 up to the first NUL. A count
// above 9999 gives an empty text; its bytes are skipped as far as they go.
void readOld(QDataStream& stream, QString& text);
void readOld(QDataStream& stream, QBrush& brush);
void readOldLogBrush(QDataStream& stream, QBrush& brush);
// Width stored in hundredths of a millimetre. A RyPen's points are kept
// within the limits of RyPen::limitStoredWidth.
void readOld(QDataStream& stream, QPen& pen);
void readOld(QDataStream& stream, RyPen& pen);
void readOldLogPen(QDataStream& stream, QPen& pen);
void readOldLogPen(QDataStream& stream, RyPen& pen);
// The 52-byte font record; its colour goes to `colour`.
void readOld(QDataStream& stream, QFont& font, QColor& colour);
// The 72-byte font record of angle marks.
void readOldRyLogFontWriteFromRyFigAngleMark(QDataStream& stream, QFont& font, QColor& colour);

// The count prefix of a string.
quint64 lenQString(QDataStream& stream);

// Finds the record of a class in a document of the oldest generations, which
// carry no tags: searches the first 500,000 bytes from the read position for
// the class name (the last occurrence that is not inside its closing tag,
// or the first one when `first`) and moves to the count byte in front of it.
// False when the name is not found (or has no count byte before it); the read
// position is then after the bytes searched.
bool removeSerializeHeader(QDataStream& stream, const QString& className, bool first);

// Skips n bytes; nothing for n above 9999 or below 0.
void moveForward(QDataStream& stream, int n);
// Moves back n bytes, never before the start.
void moveBack(QDataStream& stream, int n);

// Diagnostics to the debug message stream.
qint64 markLocation(QDataStream& stream);
void lookAhead(QDataStream& stream, int n);

// Pens and brushes from the style codes of the older layout.
QPen QPenFromRyD2Pen(int code, QColor colour);
QBrush QBrushFromRyGDIBrush(int style, QColor colour);
QPen QPenFromRyGDIPen(int style, QColor colour, double width);
