#pragma once

#include <QDataStream>
#include <QString>
#include <QtGlobal>

class QBrush;
class QColor;
class QFont;
class RyPen;

// Reads the fields of an option record in one of the two layouts documents
// have used: the data stream of the present file generation, or the archive
// layout of the oldest documents (integers least significant byte first,
// sizes in finer units, fonts with their colour, pens and colours as fixed
// byte records). A record lists its fields once, in a visitor that a
// RyRecordFieldWriter walks as well, and asks holds() before the fields that
// later versions added.
//
// Every read goes through readers that never trust a count: a damaged or
// short record sets the stream's status, and the caller, which reads into a
// copy, then keeps the record as it was.
class RyRecordFieldReader
{
public:
    enum Layout { DataStream, OldArchive };

    // `version` is the record's own version. In the data stream, versions
    // below `firstRyPenVersion` hold plain toolkit pens, later ones the pen
    // with its width in points and width text.
    RyRecordFieldReader(QDataStream& stream, Layout layout, int version, int firstRyPenVersion = 0);

    void text(QString& value);
    void flag(bool& value);
    void integer(qint32& value);
    // A 32-bit count of the elements that follow, each at least this many
    // bytes long in the two layouts. A negative count reads as 0; so does a
    // count whose elements cannot lie in the data that remains, which also
    // refuses the stream (ryCountFits).
    qint32 count(int leastStreamBytes, int leastOldBytes);
    // A signed byte.
    void byte(qint8& value);
    // A size in points. The old archive stores it multiplied by `oldDivisor`;
    // it is divided back, truncating toward zero.
    void size(qint32& value, int oldDivisor);
    void real(double& value);
    // The old archive keeps a colour inside each font record; the data stream
    // stores none, and `colour` is left alone.
    void font(QFont& font, QColor& colour);
    // The old archive keeps this pen as its extended pen record.
    void pen(RyPen& pen);
    // A pen that the old archive keeps as its plain pen record (a style code
    // of 0 to 4, the colour and the width in hundredths of a millimetre);
    // in the data stream the same as pen().
    void plainPen(RyPen& pen);
    void brush(QBrush& brush);
    void colour(QColor& colour);
    // Reads the text that closes a record: the class name between two "/".
    // True when it is that text.
    bool closingTag(const QString& tag);

    // Reads the fields that `visit(copy, *this)` lists, then the closing
    // text of `tag`, into a copy of `record`, and keeps the copy only when
    // the stream is still good. True when the closing text was right.
    template <typename Record, typename Visit> bool readInto(Record& record, const QString& tag, Visit visit)
    {
        Record read(record);
        visit(read, *this);
        const bool closed = closingTag(tag);
        if (m_stream.status() != QDataStream::Ok)
            return false;
        record = read;
        return closed;
    }

    // Whether a read has failed: the data ended, or a count or record did
    // not fit.
    bool failed() const { return m_stream.status() != QDataStream::Ok; }

    // Whether the record goes on to fields that first came with these
    // versions of the two layouts (INT_MAX: never in that layout).
    bool holds(int firstStreamVersion, int firstOldVersion) const;

    // Reads the class name and version byte that open a tagged record of the
    // data stream. False when the stream fails or the name is another
    // class's, which is read but nothing after it.
    static bool readTag(QDataStream& stream, const QString& tag, quint8& version);
    // Reads the class name and 16-bit version that open a record of the old
    // archive. False when the name is another class's, which is read but
    // nothing after it, or when the version is 0 or less.
    static bool readOldTag(QDataStream& stream, const QString& tag, short& version);

    // Reads a whole tagged record of the data stream: the class name and
    // version byte, then, from `firstVersion` on, the fields that `visit`
    // lists and the closing text, as readInto does. Another class's name or
    // an earlier version reads nothing more and gives false; otherwise the
    // result of readInto.
    template <typename Record, typename Visit>
    static bool readTagged(QDataStream& stream, const QString& tag, quint8 firstVersion, Record& record,
        Visit visit, int firstRyPenVersion = 0)
    {
        quint8 version = 0;
        if (!readTag(stream, tag, version) || version < firstVersion)
            return false;
        RyRecordFieldReader fields(stream, DataStream, version, firstRyPenVersion);
        return fields.readInto(record, tag, visit);
    }
    // The same for a record of the old archive, whose tag is followed by a
    // 16-bit version that must be above 0.
    template <typename Record, typename Visit>
    static bool readOldTagged(QDataStream& stream, const QString& tag, Record& record, Visit visit)
    {
        short version = 0;
        if (!readOldTag(stream, tag, version))
            return false;
        RyRecordFieldReader fields(stream, OldArchive, version);
        return fields.readInto(record, tag, visit);
    }

private:
    QDataStream& m_stream;
    Layout m_layout;
    int m_version;
    int m_firstRyPenVersion;
};
