/*
 * Passes each field straight to the wrapped stream, so the order of calls is the layout of the
 * record and must match the order in which it is read.
 */
#include "core/RyRecordFieldWriter.h"

#include "core/RyPen.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QString>

RyRecordFieldWriter::RyRecordFieldWriter(QDataStream& stream)
    : m_stream(stream)
{
}

void RyRecordFieldWriter::text(const QString& value)
{
    m_stream << value;
}

void RyRecordFieldWriter::flag(bool value)
{
    m_stream << value;
}

void RyRecordFieldWriter::integer(qint32 value)
{
    m_stream << value;
}

void RyRecordFieldWriter::byte(qint8 value)
{
    m_stream << value;
}

// The divisor is ignored, as the data-stream side of the reader does not divide either.
void RyRecordFieldWriter::size(qint32 value, int)
{
    m_stream << value;
}

void RyRecordFieldWriter::real(double value)
{
    m_stream << value;
}

void RyRecordFieldWriter::font(const QFont& font, const QColor&)
{
    m_stream << font;
}

// The reader expects this form only from its first RyPen version on, so the record's written
// version must not be lower.
void RyRecordFieldWriter::pen(const RyPen& pen)
{
    m_stream << pen;
}

void RyRecordFieldWriter::brush(const QBrush& brush)
{
    m_stream << brush;
}

void RyRecordFieldWriter::colour(const QColor& colour)
{
    m_stream << colour;
}
