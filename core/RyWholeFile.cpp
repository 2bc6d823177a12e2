#include "core/RyWholeFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

// Bytes gathered before they are handed to the file in one write.
constexpr qint64 GatheredBytes = 64 * 1024;

QString incompleteReason()
{
    return QCoreApplication::translate("RyWholeFile", "the file could not be written completely");
}

} // namespace

RyWholeFile::RyWholeFile(const QString& fileName)
    : m_fileName(fileName)
    , m_file(fileName)
{
}

RyWholeFile::~RyWholeFile()
{
    _abandon();
}

bool RyWholeFile::writeFile(const QString& fileName, const QByteArray& bytes, QString* reason)
{
    RyWholeFile file(fileName);
    const bool written
        = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && reason)
        *reason = file.reason();
    return written;
}

bool RyWholeFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ReadWrite) != WriteOnly) {
        _fail(incompleteReason());
        return false;
    }
    // Unbuffered: every write reaches the system at once, so that a refusal
    // is seen at the write it belongs to, with its reason.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        _fail(m_file.errorString());
        return false;
    }
    m_pending.clear();
    m_pendingAt = 0;
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool RyWholeFile::commit()
{
    if (!isOpen()) {
        _fail(incompleteReason());
        return false;
    }
    _drain();
    QIODevice::close();
    if (m_failed) {
        _abandon();
        return false;
    }
    if (!m_file.commit()) {
        _fail(m_file.errorString());
        return false;
    }
    return true;
}

void RyWholeFile::discard(const QString& reason)
{
    _fail(reason);
    m_pending.clear();
    if (isOpen())
        QIODevice::close();
    _abandon();
}

bool RyWholeFile::restart()
{
    if (m_failed || !isOpen())
        return false;
    m_pending.clear();
    m_pendingAt = 0;
    if (!m_file.seek(0) || !m_file.resize(0)) {
        _fail(m_file.errorString());
        return false;
    }
    return QIODevice::seek(0);
}

bool RyWholeFile::seek(qint64 position)
{
    if (m_failed || !_drain())
        return false;
    if (!m_file.seek(position)) {
        _fail(m_file.errorString());
        return false;
    }
    m_pendingAt = position;
    return QIODevice::seek(position);
}

qint64 RyWholeFile::size() const
{
    return std::max(m_file.size(), m_pendingAt + m_pending.size());
}

qint64 RyWholeFile::readData(char*, qint64)
{
    return -1;
}

qint64 RyWholeFile::writeData(const char* data, qint64 length)
{
    if (m_failed)
        return -1;
    if (m_pending.size() + length > GatheredBytes && !_drain())
        return -1;
    // A large write gains nothing from gathering: it goes to the file as it
    // is, not copied first (a picture's rows come in writes of tens of
    // kilobytes).
    if (m_pending.isEmpty() && length >= GatheredBytes / 4) {
        if (!_writeAll(data, length))
            return -1;
        m_pendingAt += length;
        return length;
    }
    // Room for a whole gathering, kept from one to the next.
    if (m_pending.capacity() < GatheredBytes)
        m_pending.reserve(int(GatheredBytes));
    m_pending.append(data, int(length));
    return length;
}

bool RyWholeFile::_drain()
{
    if (m_failed)
        return false;
    if (m_pending.isEmpty())
        return true;
    const bool written = _writeAll(m_pending.constData(), m_pending.size());
    m_pendingAt += m_pending.size();
    m_pending.resize(0);
    return written;
}

bool RyWholeFile::_writeAll(const char* data, qint64 length)
{
    while (length > 0) {
        // The file system may take part of a write without an error; the
        // write of the rest then tells why it takes no more.
        const qint64 written = m_file.write(data, length);
        if (written <= 0) {
            _fail(m_file.error() != QFileDevice::NoError ? m_file.errorString() : QString());
            return false;
        }
        data += written;
        length -= written;
    }
    return true;
}

void RyWholeFile::_fail(const QString& reason)
{
    if (m_failed)
        return;
    m_failed = true;
    m_reason = reason.isEmpty() ? incompleteReason() : reason;
    setErrorString(m_reason);
}

void RyWholeFile::_abandon()
{
    if (!m_file.isOpen())
        return;
    // Cancelled, the commit removes the temporary file and keeps the target.
    m_file.cancelWriting();
    m_file.commit();
}
