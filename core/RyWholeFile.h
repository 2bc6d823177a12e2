#pragma once

// A file written whole or not at all. What is written goes to a temporary
// file beside the target (in the same folder, so that putting it in place
// is a rename within one file system) and replaces the target only when
// every byte has reached the temporary file. A write that fails part way,
// on a full disk or past a size limit, leaves the earlier file as it was
// and no file where there was none, and keeps the system's reason ("No
// space left on device") for the message the window shows.
//
// The device counts a write as done only when all of its bytes were taken:
// the file system may take part of a write without an error, and only the
// next write, for the rest, tells why it takes no more. Writers that do not
// check every write (the toolkit's SVG generator, its PDF writer) still
// leave nothing but whole files.
//
// Usage: open(QIODevice::WriteOnly), write through any writer, then
// commit(); on false, reason() says why. A writer that fails for a reason
// of its own calls discard(reason). Seeking is allowed (TIFF writers seek
// back); reading is not.

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

class RyWholeFile : public QIODevice
{
public:
    explicit RyWholeFile(const QString& fileName);
    // A file not committed is discarded: the target stays as it was.
    ~RyWholeFile() override;

    RyWholeFile(const RyWholeFile&) = delete;
    RyWholeFile& operator=(const RyWholeFile&) = delete;

    // Writes `bytes` to the file whole; false with `reason` (when given)
    // set to the system's reason.
    static bool writeFile(const QString& fileName, const QByteArray& bytes, QString* reason = nullptr);

    // The name of the file that is replaced.
    QString fileName() const { return m_fileName; }

    // Creates the temporary file; `mode` must ask for writing only. False
    // with the reason when the folder or the file refuses.
    bool open(OpenMode mode) override;

    // Puts the temporary file in the target's place when nothing failed;
    // otherwise removes it. False with the reason.
    bool commit();
    // Gives up what was written: the target stays as it was. `reason` is
    // kept unless the file had already failed with one of its own.
    void discard(const QString& reason);
    // Drops what was written so far, so that another writer can start
    // afresh; false when the file failed.
    bool restart();

    // True once a write, seek or the commit failed, or after discard().
    bool failed() const { return m_failed; }
    // Why the file was not written; empty while nothing failed.
    QString reason() const { return m_reason; }

    bool isSequential() const override { return false; }
    bool seek(qint64 position) override;
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    // Hands the gathered bytes to the temporary file; false on failure.
    bool _drain();
    // Writes all `length` bytes to the temporary file; false on failure.
    bool _writeAll(const char* data, qint64 length);
    void _fail(const QString& reason);
    // Removes the temporary file; the target is not touched.
    void _abandon();

    QString m_fileName;
    QSaveFile m_file;
    // Bytes gathered for one write to the temporary file, which they take
    // from offset m_pendingAt on: few calls into the system for writers
    // that write a few bytes at a time.
    QByteArray m_pending;
    qint64 m_pendingAt = 0;
    QString m_reason;
    bool m_failed = false;
};
