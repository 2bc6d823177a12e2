#pragma once

// The stream records of the owning lists of a page (overlays of each kind,
// annotations): the class name, a version byte, the number of active objects,
// one record per active object, and the closing text "/" + name + "/". The
// deleted half is never written.
//
// The records of the objects themselves come with the objects' own code:
// the lists write them with writeObjects and read them with readObjects and
// readOldObjects; the annotation list reads its objects on its own terms with
// readHead and readOldHead.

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

// Reads the class name, the 16-bit version and the 32-bit count that open a
// list record of the older archive layout. False when the stream fails or
// the name is another class's or the version is 0 or less; nothing is read
// after the name or the version that stops it.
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

// Writes the record with one record per active object, each written by its
// class's operator<<. A list holding an object of another class is not
// written at all: the stream fails and nothing is written.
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

namespace Detail
{

    // Reads `count` objects with `readOne(stream, object)`, which answers whether
    // the record was one of the object's class that it could read. The count is
    // not trusted: reading stops at the first failure, which leaves the stream
    // failed (a record of another class marks it corrupt), deletes what was read
    // and answers false.
    template <typename Concrete, typename T, typename ReadOne>
    bool readEach(QDataStream& stream, qint64 count, QVector<T*>& objects, ReadOne readOne)
    {
        for (qint64 i = 0; i < count; ++i) {
            auto* object = new Concrete;
            const bool recognised = readOne(stream, *object);
            if (stream.status() == QDataStream::Ok && !recognised)
                stream.setStatus(QDataStream::ReadCorruptData);
            if (stream.status() != QDataStream::Ok) {
                delete object;
                qDeleteAll(objects);
                objects.clear();
                return false;
            }
            objects.append(object);
        }
        return true;
    }

    // The active half becomes the objects read; those it held move to the
    // deleted half, still owned.
    template <typename T> void replaceActive(RyObjectVector<T>& list, const QVector<T*>& objects)
    {
        list.emptyActiveHalf();
        for (T* object : objects)
            list.push_back(object);
    }

} // namespace Detail

// Reads a record written by writeObjects(), each object by
// `readOne(stream, object)` (see Detail::readEach). Another tag is read and
// nothing after it; a version byte (signed) below `firstVersion` is read and
// nothing after it. A count that the data left
// cannot hold (each object at least `leastObjectBytes` long) refuses the
// stream at once. The objects are taken only when the whole record was read:
// then they replace the active half, whose objects move to the deleted half.
// A count of 0 or less reads no object.
template <typename Concrete, typename T, typename ReadOne>
QDataStream& readObjects(QDataStream& stream, RyObjectVector<T>& list, const QString& tag, qint8 firstVersion,
    qint64 leastObjectBytes, ReadOne readOne)
{
    qint32 count = 0;
    if (!readHead(stream, tag, firstVersion, count) || !ryCountFits(stream, count, leastObjectBytes))
        return stream;
    QVector<T*> objects;
    if (!Detail::readEach<Concrete>(stream, count, objects, readOne))
        return stream;
    QString end;
    stream >> end;
    if (stream.status() != QDataStream::Ok) {
        qDeleteAll(objects);
        return stream;
    }
    Detail::replaceActive(list, objects);
    return stream;
}

// The older archive layout of the same: the objects are read by
// `readOne(stream, object)`, their old readers. False as readOldHead()
// answers, and when an object cannot be read (the list unchanged, the stream failed);
// otherwise the objects replace the active half (its objects move to the
// deleted half, still owned) and the answer is whether the closing text was
// right.
template <typename Concrete, typename T, typename ReadOne>
bool readOldObjects(QDataStream& stream, RyObjectVector<T>& list, const QString& tag, ReadOne readOne)
{
    int count = 0;
    QVector<T*> objects;
    if (!readOldHead(stream, tag, count) || !Detail::readEach<Concrete>(stream, count, objects, readOne))
        return false;
    QString end;
    ::readOld(stream, end);
    if (stream.status() != QDataStream::Ok) {
        qDeleteAll(objects);
        return false;
    }
    Detail::replaceActive(list, objects);
    return end == closing(tag);
}

} // namespace ListRecords
