#pragma once

#include <QDataStream>
#include <QString>
#include <QtGlobal>

class QBrush;
class QColor;
class QFont;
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
    void byte(qint8 value);
    void size(qint32 value, int oldDivisor);
    void real(double value);
    // The colour is not part of the data-stream layout.
    void font(const QFont& font, const QColor& colour);
    void pen(const RyPen& pen);
    void plainPen(const RyPen& pen) { this->pen(pen); }
    void brush(const QBrush& brush);
    void colour(const QColor& colour);

    // Writes a tagged record: the class name, the version byte, the fields
    // that `visit(record, writer)` lists and the closing text ("/", the
    // class name, "/").
    template <typename Record, typename Visit>
    static void writeTagged(
        QDataStream& stream, const QString& tag, qint8 version, const Record& record, Visit visit)
    {
        stream << tag << version;
        RyRecordFieldWriter fields(stream);
        visit(record, fields);
        stream << QLatin1Char('/') + tag + QLatin1Char('/');
    }

    // The present layout holds every field.
    bool holds(int, int) const { return true; }

private:
    QDataStream& m_stream;
};
