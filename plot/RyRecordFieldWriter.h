#pragma once

#include <QtGlobal>

class QColor;
class QDataStream;
class QFont;
class QString;
class RyPen;

// Writes the fields of an option record in the data-stream layout of the
// present file generation, walking the same visitor as RyRecordFieldReader:
// integers as 32-bit signed, flags as one byte, pens in the RyPen form.
class RyRecordFieldWriter
{
public:
    explicit RyRecordFieldWriter(QDataStream& stream);

    void text(const QString& value);
    void flag(bool value);
    void integer(qint32 value);
    void size(qint32 value, int oldDivisor);
    void real(double value);
    // The colour is not part of the data-stream layout.
    void font(const QFont& font, const QColor& colour);
    void pen(const RyPen& pen);
    void colour(const QColor& colour);

    // The present layout holds every field.
    bool holds(int, int) const { return true; }

private:
    QDataStream& m_stream;
};
