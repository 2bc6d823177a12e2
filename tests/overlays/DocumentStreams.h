#pragma once

// Writing and reading records the way a document of the current generation
// holds them (data-stream version 12), for the record tests of the overlays.

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <functional>

namespace DocumentStreams
{

inline QDataStream::Version version()
{
    return QDataStream::Qt_4_6; // data-stream version 12 of documents
}

// The bytes that `write` puts on a fresh document stream.
inline QByteArray bytesOf(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(version());
    write(stream);
    return bytes;
}

struct Reading {
    QDataStream::Status status;
    // Bytes taken from the data.
    qint64 consumed;
    // What the reader answered (readWith only).
    bool result = false;
};

// Runs `reader` on a document stream over the bytes and keeps its answer.
inline Reading readWith(const QByteArray& bytes, const std::function<bool(QDataStream&)>& reader)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(version());
    const bool result = reader(stream);
    return { stream.status(), buffer.pos(), result };
}

// Runs `read` on a document stream over the bytes.
inline Reading readFrom(const QByteArray& bytes, const std::function<void(QDataStream&)>& read)
{
    return readWith(bytes, [&](QDataStream& stream) {
        read(stream);
        return true;
    });
}

} // namespace DocumentStreams
