/*
 * Decodes the fields of a record, sending each read either to the stream's own operators and
 * guarded readers or to the older archive's readers. Layout and version are fixed at construction,
 * while the position and status of the wrapped stream are shared by all reads, so fields must be
 * asked for in the order they were stored. The static tag readers come first, as they supply the
 * version to construct with; the closing text is read last.
 */
#include "core/RyRecordFieldReader.h"

#include "core/GuardedRead.h"
#include "core/ReadOld.h"
#include "core/RyPen.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QPen>
#include <QString>

// The stream is held by reference and must outlive the reader.
RyRecordFieldReader::RyRecordFieldReader(
    QDataStream& stream, Layout layout, int version, int firstRyPenVersion)
    : m_stream(stream)
    , m_layout(layout)
    , m_version(version)
    , m_firstRyPenVersion(firstRyPenVersion)
{
}

void RyRecordFieldReader::text(QString& value)
{
    if (m_layout == OldArchive)
        readOld(m_stream, value);
    else
        m_stream >> value;
}

void RyRecordFieldReader::flag(bool& value)
{
    if (m_layout == OldArchive)
        readOld(m_stream, value);
    else
        m_stream >> value;
}

void RyRecordFieldReader::integer(qint32& value)
{
    if (m_layout == OldArchive)
        readOld(m_stream, value);
    else
        m_stream >> value;
}

qint32 RyRecordFieldReader::count(int leastStreamBytes, int leastOldBytes)
{
    qint32 value = 0;
    integer(value);
    if (m_stream.status() != QDataStream::Ok || value < 0)
        return 0;
    // The same element can have a different least size in each layout, so the limit must match the
    // layout being read.
    const int leastBytes = m_layout == OldArchive ? leastOldBytes : leastStreamBytes;
    return ryCountFits(m_stream, value, leastBytes) ? value : 0;
}

void RyRecordFieldReader::byte(qint8& value)
{
    if (m_layout == OldArchive) {
        signed char old = 0;
        readOld(m_stream, old);
        value = old;
    } else {
        m_stream >> value;
    }
}

void RyRecordFieldReader::size(qint32& value, int oldDivisor)
{
    integer(value);
    // The divisor must not be 0. With a divisor of 10, a stored 125 becomes 12.
    if (m_layout == OldArchive)
        value /= oldDivisor;
}

void RyRecordFieldReader::real(double& value)
{
    if (m_layout == OldArchive)
        readOld(m_stream, value);
    else
        m_stream >> value;
}

void RyRecordFieldReader::font(QFont& font, QColor& colour)
{
    if (m_layout == OldArchive)
        readOld(m_stream, font, colour);
    else
        m_stream >> font;
}

void RyRecordFieldReader::pen(RyPen& pen)
{
    if (m_layout == OldArchive) {
        readOldLogPen(m_stream, pen);
    } else if (m_version >= m_firstRyPenVersion) {
        // With a first version of 3, a record of version 3 comes here and one of version 2 takes
        // the branch below.
        m_stream >> pen;
    } else {
        // The toolkit pen alone: the points come from its width, rounded to
        // quarter points.
        QPen toolkitPen;
        ryReadPen(m_stream, toolkitPen);
        pen.setFromStoredPen(toolkitPen);
    }
}

// The parameter hides the method of the same name, so the call to it needs the explicit this.
void RyRecordFieldReader::plainPen(RyPen& pen)
{
    if (m_layout == OldArchive)
        readOld(m_stream, pen);
    else
        this->pen(pen);
}

void RyRecordFieldReader::brush(QBrush& brush)
{
    if (m_layout == OldArchive)
        readOld(m_stream, brush);
    else
        ryReadBrush(m_stream, brush);
}

void RyRecordFieldReader::colour(QColor& colour)
{
    if (m_layout == OldArchive)
        readOldColorref(m_stream, colour);
    else
        ryReadColour(m_stream, colour);
}

bool RyRecordFieldReader::closingTag(const QString& tag)
{
    // The text is consumed even when it is wrong. For the tag "Axis" the expected text is
    // "/Axis/".
    QString closing;
    text(closing);
    return closing == QLatin1Char('/') + tag + QLatin1Char('/');
}

bool RyRecordFieldReader::holds(int firstStreamVersion, int firstOldVersion) const
{
    // In the data stream, holds(3, INT_MAX) is true from version 3 on; in the archive the same
    // call asks for INT_MAX.
    return m_version >= (m_layout == OldArchive ? firstOldVersion : firstStreamVersion);
}

bool RyRecordFieldReader::readTag(QDataStream& stream, const QString& tag, quint8& version)
{
    QString name;
    stream >> name;
    // The status is tested before the name counts, and on either failure the caller's version
    // keeps its value.
    if (stream.status() != QDataStream::Ok || name != tag)
        return false;
    stream >> version;
    return stream.status() == QDataStream::Ok;
}

bool RyRecordFieldReader::readOldTag(QDataStream& stream, const QString& tag, short& version)
{
    QString name;
    readOld(stream, name);
    if (name != tag)
        return false;
    readOld(stream, version);
    return version > 0;
}
