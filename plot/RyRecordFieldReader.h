#pragma once

#include <QtGlobal>

class QColor;
class QDataStream;
class QFont;
class QString;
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
    // A size in points. The old archive stores it multiplied by `oldDivisor`;
    // it is divided back, truncating toward zero.
    void size(qint32& value, int oldDivisor);
    void real(double& value);
    // The old archive keeps a colour inside each font record; the data stream
    // stores none, and `colour` is left alone.
    void font(QFont& font, QColor& colour);
    void pen(RyPen& pen);
    void colour(QColor& colour);

    // Whether the record goes on to fields that first came with these
    // versions of the two layouts (INT_MAX: never in that layout).
    bool holds(int firstStreamVersion, int firstOldVersion) const;

    // Reads the class name and version byte that open a tagged record of the
    // data stream. False when the stream fails or the name is another
    // class's, which is read but nothing after it.
    static bool readTag(QDataStream& stream, const QString& tag, quint8& version);

private:
    QDataStream& m_stream;
    Layout m_layout;
    int m_version;
    int m_firstRyPenVersion;
};
