#pragma once

// The stream records of the owning lists of a page (overlays of each kind,
// annotations): the class name, a version byte, the number of active objects,
// one record per active object, and the closing text "/" + name + "/". The
// deleted half is never written.
//
// The records of the objects themselves come with the objects' own code.
// Until a kind's objects can write and read themselves, its list stores only
// the empty form with write() and read(): writing a list that holds objects
// fails the stream (nothing is written), and reading refuses a count above 0
// by marking the stream corrupt, so such a file is refused rather than
// misread. Lists whose objects have records use writeObjects() and
// readObjects().

#include "canvas/RyObjectVector.h"
#include "core/GuardedRead.h"
#include "core/ReadOld.h"

#include <QDataStream>
#include <QString>

namespace ListRecords
{

inline QString closing(const QString& tag)
{
    return QLatin1Char('/') + tag + QLatin1Char('/');
}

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

// Reads the class name, the version byte and the count that open a list
// record. False when the stream fails, the name is another class's or the
// version (signed) is below `firstVersion`; nothing is read after the name or
// the version that stops it.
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

// Reads a record written by write(). Another tag is read and nothing after
// it; a version byte (signed) below `firstVersion` is read and nothing after
// it. A count of 0 or less empties the active half (its objects move to the
// deleted half, still owned) and the closing text is read without checking
// it; a count above 0 leaves the list as it was and the stream corrupt.
template <typename T>
QDataStream& read(QDataStream& stream, RyObjectVector<T>& list, const QString& tag, qint8 firstVersion)
{
    qint32 count = 0;
    if (!readHead(stream, tag, firstVersion, count))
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

// Writes the record of a list of Concrete objects, each with its own record
// (`stream << object`), in the order of the active half. A list holding an
// object of another class is not written at all and fails the stream.
template <typename Concrete, typename T>
QDataStream& writeObjects(
    QDataStream& stream, const RyObjectVector<T>& list, const QString& tag, qint8 version)
{
    for (const T* object : list.activeHalf()) {
        if (!dynamic_cast<const Concrete*>(object)) {
            stream.setStatus(QDataStream::WriteFailed);
            return stream;
        }
    }
    stream << tag << version << qint32(list.count());
    for (const T* object : list.activeHalf())
        stream << *static_cast<const Concrete*>(object);
    stream << closing(tag);
    return stream;
}

// Reads a record written by writeObjects(). Another tag is read and nothing
// after it; a version byte (signed) below `firstVersion` is read and nothing
// after it. Otherwise the count (0 or less: none), then each object into a
// new default Concrete with `readObject(stream, object)`, which answers false
// when the record is not that object's, and the closing text, which is not
// checked. Only a record read whole changes the list: its active half is
// emptied into the deleted half (still owned: undo records may name those
// objects) and the objects read are appended in order. A count that cannot
// fit in the data that remains (each object at least `leastObjectBytes`
// long), an object record of another class or a short record leaves the
// list as it was and the stream failed.
template <typename Concrete, typename T, typename ReadObject>
QDataStream& readObjects(QDataStream& stream, RyObjectVector<T>& list, const QString& tag, qint8 firstVersion,
    qint64 leastObjectBytes, ReadObject readObject)
{
    qint32 count = 0;
    if (!readHead(stream, tag, firstVersion, count) || !ryCountFits(stream, count, leastObjectBytes))
        return stream;
    QVector<T*> read;
    for (qint32 i = 0; i < count; ++i) {
        auto* object = new Concrete;
        read.append(object);
        if (!readObject(stream, *object)) {
            if (stream.status() == QDataStream::Ok)
                stream.setStatus(QDataStream::ReadCorruptData);
            break;
        }
    }
    QString end;
    if (stream.status() == QDataStream::Ok)
        stream >> end;
    if (stream.status() != QDataStream::Ok) {
        qDeleteAll(read);
        return stream;
    }
    list.emptyActiveHalf();
    for (T* object : read)
        list.push_back(object);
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
    QString name;
    ::readOld(stream, name);
    if (stream.status() != QDataStream::Ok || name != tag)
        return false;
    short version = 0;
    ::readOld(stream, version);
    if (stream.status() != QDataStream::Ok || version <= 0)
        return false;
    int count = 0;
    ::readOld(stream, count);
    if (stream.status() != QDataStream::Ok)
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

} // namespace ListRecords
