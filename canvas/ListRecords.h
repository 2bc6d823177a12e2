#pragma once

// The stream records of the owning lists of a page (overlays of each kind,
// annotations): the class name, a version byte, the number of active objects,
// one record per active object, and the closing text "/" + name + "/". The
// deleted half is never written.
//
// The records of the objects themselves come with the objects' own code;
// a list whose objects write and read themselves uses writeObjects() and
// readObjects(). Until a kind's objects can, its list stores only the empty
// form with write() and read(): writing a list that holds objects fails the
// stream (nothing is written), and reading refuses a count above 0 by
// marking the stream corrupt, so such a file is refused rather than misread.

#include "canvas/RyObjectVector.h"
#include "core/GuardedRead.h"
#include "core/ReadOld.h"

#include <QDataStream>
#include <QString>
#include <QVector>

namespace ListRecords
{

inline QString closing(const QString& tag)
{
    return QLatin1Char('/') + tag + QLatin1Char('/');
}

namespace Detail
{

    // Reads the class name, the version byte (signed) and the count that open a
    // list record of the data stream. False when the stream fails, the name is
    // another class's (nothing read after it) or the version is below
    // `firstVersion` (nothing read after it).
    inline bool readHead(QDataStream& stream, const QString& tag, qint8 firstVersion, qint32& count)
    {
        QString name;
        stream >> name;
        if (stream.status() != QDataStream::Ok || name != tag)
            return false;
        qint8 version = 0;
        stream >> version;
        if (stream.status() != QDataStream::Ok || version < firstVersion)
            return false;
        stream >> count;
        return stream.status() == QDataStream::Ok;
    }

    // The same in the older archive layout: the name, a 16-bit version above 0
    // and a 32-bit count.
    inline bool readOldHead(QDataStream& stream, const QString& tag, int& count)
    {
        QString name;
        ::readOld(stream, name);
        if (stream.status() != QDataStream::Ok || name != tag)
            return false;
        short version = 0;
        ::readOld(stream, version);
        if (stream.status() != QDataStream::Ok || version <= 0)
            return false;
        ::readOld(stream, count);
        return stream.status() == QDataStream::Ok;
    }

} // namespace Detail

// Writes the record of a list whose objects have no record yet.
template <typename T>
QDataStream& write(QDataStream& stream, const RyObjectVector<T>& list, const QString& tag, qint8 version)
{
    if (list.count() > 0) {
        stream.setStatus(QDataStream::WriteFailed);
        return stream;
    }
    stream << tag << version << qint32(0) << closing(tag);
    return stream;
}

// Reads a record written by write(). Another tag is read and nothing after
// it; a version byte (signed) below `firstVersion` is read and nothing after
// it. A count of 0 or less empties the active half (its objects move to the
// deleted half, still owned) and the closing text is read without checking
// it; a count above 0 leaves the list as it was and the stream corrupt.
template <typename T>
QDataStream& read(QDataStream& stream, RyObjectVector<T>& list, const QString& tag, qint8 firstVersion)
{
    qint32 count = 0;
    if (!Detail::readHead(stream, tag, firstVersion, count))
        return stream;
    if (count > 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    QString end;
    stream >> end;
    if (stream.status() == QDataStream::Ok)
        list.emptyActiveHalf();
    return stream;
}

// Reads the list record of the older archive layout: the class name, a 16-bit
// version above 0, a 32-bit count, the objects and the closing text. False
// with another name or a version of 0 or less (nothing more read), with a
// count above 0 (the list unchanged and the stream corrupt) or a short
// record; otherwise the active half is emptied as by read() and the answer
// is whether the closing text was right.
template <typename T> bool readOld(QDataStream& stream, RyObjectVector<T>& list, const QString& tag)
{
    int count = 0;
    if (!Detail::readOldHead(stream, tag, count))
        return false;
    if (count > 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QString end;
    ::readOld(stream, end);
    if (stream.status() != QDataStream::Ok)
        return false;
    list.emptyActiveHalf();
    return end == closing(tag);
}

// The record of a list whose objects write their own: the count of active
// objects, then `writeObject(stream, object)` for each, in list order.
template <typename T, typename WriteObject>
QDataStream& writeObjects(QDataStream& stream, const RyObjectVector<T>& list, const QString& tag,
    qint8 version, WriteObject writeObject)
{
    stream << tag << version << qint32(list.count());
    for (const T* object : list.activeHalf())
        writeObject(stream, *object);
    stream << closing(tag);
    return stream;
}

namespace Detail
{

    // Reads `count` objects, each into a new default Concrete with
    // `readObject(stream, object)`, and the closing text; on success the active
    // half is emptied (its objects stay owned in the deleted half) and the new
    // objects appended. A record that fails on the way leaves the list as it was
    // and deletes what was read. False on failure, else whether the closing text
    // was right.
    template <typename Concrete, typename T, typename ReadObject, typename ReadEnd>
    bool readCounted(QDataStream& stream, RyObjectVector<T>& list, const QString& tag, qint64 count,
        qint64 leastObjectBytes, ReadObject readObject, ReadEnd readEnd)
    {
        if (!ryCountFits(stream, count, leastObjectBytes))
            return false;
        QVector<Concrete*> read;
        for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            read.append(new Concrete);
            readObject(stream, *read.last());
        }
        QString end;
        readEnd(stream, end);
        if (stream.status() != QDataStream::Ok) {
            qDeleteAll(read);
            return false;
        }
        list.emptyActiveHalf();
        for (Concrete* object : read)
            list.push_back(object);
        return end == closing(tag);
    }

} // namespace Detail

// Reads a record written by writeObjects(). Another tag is read and nothing
// after it; a version byte (signed) below `firstVersion` is read and nothing
// after it. Otherwise the objects (none for a count of 0 or less) are read
// as Detail::readCounted does; each record is at least `leastObjectBytes`
// long, so a count that the remaining data cannot hold refuses the stream.
template <typename Concrete, typename T, typename ReadObject>
QDataStream& readObjects(QDataStream& stream, RyObjectVector<T>& list, const QString& tag, qint8 firstVersion,
    qint64 leastObjectBytes, ReadObject readObject)
{
    qint32 count = 0;
    if (!Detail::readHead(stream, tag, firstVersion, count))
        return stream;
    Detail::readCounted<Concrete>(stream, list, tag, count, leastObjectBytes, readObject,
        [](QDataStream& s, QString& end) { s >> end; });
    return stream;
}

// The same in the older archive layout: the class name, a 16-bit version
// above 0, a 32-bit count, the objects and the closing text. False with
// another name or a version of 0 or less (nothing more read), on failure,
// or when the closing text was wrong.
template <typename Concrete, typename T, typename ReadObject>
bool readOldObjects(QDataStream& stream, RyObjectVector<T>& list, const QString& tag, qint64 leastObjectBytes,
    ReadObject readObject)
{
    int count = 0;
    if (!Detail::readOldHead(stream, tag, count))
        return false;
    return Detail::readCounted<Concrete>(stream, list, tag, count, leastObjectBytes, readObject,
        [](QDataStream& s, QString& end) { ::readOld(s, end); });
}

} // namespace ListRecords
