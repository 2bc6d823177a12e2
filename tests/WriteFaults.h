#pragma once

// A folder in which writing can be made to fail part way, as on a full disk:
// once armed, no file grows more than a given number of bytes further, and
// the system refuses the rest with its own reason.
//
// - SizeLimit: a limit on the size of every file the process writes
//   (RLIMIT_FSIZE); the system says "File too large". Any user may set it,
//   so tests of this kind always run.
// - FullDisk: a small file system of its own (tmpfs) filled to the given
//   free space; the system says "No space left on device". Mounting needs
//   privileges: without them unavailable() says why, and the test skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <sys/mount.h>
#include <sys/resource.h>

class RyWriteFault
{
public:
    enum Kind { SizeLimit, FullDisk };

    explicit RyWriteFault(Kind kind)
        : m_kind(kind)
    {
        if (!m_folder.isValid()) {
            m_unavailable = QStringLiteral("no temporary folder");
            return;
        }
        if (m_kind == FullDisk) {
            // Room for a few pictures of a page at screen resolution.
            const QByteArray options = "size=16m,mode=0700";
            if (::mount(
                    "tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData())
                != 0) {
                m_unavailable = QStringLiteral("cannot mount a small file system here (%1)")
                                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
                return;
            }
            m_mounted = true;
        }
    }

    ~RyWriteFault()
    {
        disarm();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }

    RyWriteFault(const RyWriteFault&) = delete;
    RyWriteFault& operator=(const RyWriteFault&) = delete;

    // The fault's name in a row of a test's table.
    static const char* name(int kind) { return kind == SizeLimit ? "file size limit" : "full disk"; }

    // Empty when the fault can be made here, else why not.
    QString unavailable() const { return m_unavailable; }

    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // The process's temporary folder (TMPDIR) is this folder until the
    // returned guard goes, for writers that put their files there.
    auto temporaryFolderHere() const
    {
        const QByteArray earlier = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
        return qScopeGuard([earlier] { qputenv("TMPDIR", earlier); });
    }

    // From now on a file stops at `bytes` bytes (SizeLimit), or the folder's
    // file system has `bytes` free, rounded down to whole pages (FullDisk).
    bool arm(qint64 bytes)
    {
        if (!m_unavailable.isEmpty())
            return false;
        if (m_kind == FullDisk)
            return _fill(bytes);
        if (getrlimit(RLIMIT_FSIZE, &m_savedLimit) != 0)
            return false;
        // The signal would end the process; a refused write is what is
        // looked for.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_savedLimit;
        limit.rlim_cur = rlim_t(bytes);
        m_limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return m_limited;
    }

    // Writing is as before; the folder keeps its files.
    void disarm()
    {
        if (m_limited) {
            setrlimit(RLIMIT_FSIZE, &m_savedLimit);
            std::signal(SIGXFSZ, m_savedHandler);
            m_limited = false;
        }
        QFile::remove(fillerPath());
    }

    // The system's text for the refusal.
    QString reason() const
    {
        return QString::fromLocal8Bit(std::strerror(m_kind == FullDisk ? ENOSPC : EFBIG));
    }

    // The names of the files in the folder, temporary ones included.
    QStringList files() const
    {
        QStringList names = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QString fillerPath() const { return m_folder.filePath(QStringLiteral(".filler")); }

    bool _fill(qint64 free)
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(64 * 1024, 'f');
        while (filler.write(block) == block.size()) { }
        // The file system is full now; giving back whole pages leaves the
        // free space asked for.
        constexpr qint64 page = 4096;
        const qint64 returned = (free / page) * page;
        return filler.resize(std::max<qint64>(0, filler.size() - returned));
    }

    Kind m_kind;
    QTemporaryDir m_folder;
    QString m_unavailable;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_savedLimit {};
    void (*m_savedHandler)(int) = SIG_DFL;
};
