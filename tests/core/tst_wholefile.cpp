/*
 * Writes files through RyWholeFile under faults and interruptions and checks that the target ends
 * up with the complete new bytes or stays as it was. RyWriteFault supplies the folder and, once
 * armed, makes writing fail after a given number of bytes; it has to be disarmed before the result
 * is inspected. The checks look at the file's bytes, the reason reported and the folder's listing,
 * so a leftover working file would show up too.
 */
#include "core/RyWholeFile.h"

#include "RyTestSupport.h"
#include "WriteFaults.h"

#include <QFile>
#include <QtTest>

namespace
{

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file, so callers that
    // must tell them apart also look at the folder's listing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 200 KB of bytes that differ from one kilobyte to the next.
QByteArray content()
{
    // The letters repeat after 26 blocks, and 200 blocks of 1024 bytes make 204800, so a lost or
    // misplaced kilobyte changes the comparison.
    QByteArray bytes;
    for (int i = 0; i < 200; ++i)
        bytes += QByteArray(1024, char('a' + i % 26));
    return bytes;
}

// Writes `bytes` into the file as `pattern` says; false when a write or
// seek was refused.
bool writeAs(RyWholeFile& file, const QByteArray& bytes, const QString& pattern)
{
    if (pattern == QLatin1String("one write"))
        return file.write(bytes) == bytes.size();
    if (pattern == QLatin1String("a byte at a time")) {
        for (const char byte : bytes)
            if (file.write(&byte, 1) != 1)
                return false;
        return true;
    }
    // The second half first, then the first, as writers that patch a
    // header at the end do.
    const int half = bytes.size() / 2;
    // The size is asked for while the position stands at the half, 102400, after the first half
    // was rewritten; it has to report the full 204800.
    return file.seek(half) && file.write(bytes.mid(half)) == bytes.size() - half && file.seek(0)
        && file.write(bytes.left(half)) == half && file.size() == bytes.size();
}

} // namespace

// The file every writer of the program writes through: whole or not at
// all, with the system's reason.
class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void writesWholeOrNothing_data();
    void writesWholeOrNothing();
    void discardedFileKeepsTheTarget();
    void refusedFolderTellsWhy();
};

void TestWholeFile::writesWholeOrNothing_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("earlier");
    // The value -1 stands for a run without a fault; the three loops make 3 * 3 * 2 = 18 rows.
    for (const int fault : { -1, int(RyWriteFault::SizeLimit), int(RyWriteFault::FullDisk) })
        for (const char* pattern : { "one write", "a byte at a time", "second half first" })
            for (const bool earlier : { true, false })
                QTest::addRow("%s, %s, %s", fault < 0 ? "no fault" : RyWriteFault::name(fault), pattern,
                    earlier ? "over an earlier file" : "new file")
                    << fault << QString::fromLatin1(pattern) << earlier;
}

void TestWholeFile::writesWholeOrNothing()
{
    QFETCH(int, fault);
    QFETCH(QString, pattern);
    QFETCH(bool, earlier);
    // A run without a fault still needs the folder this object provides, so it takes a kind that
    // is not armed.
    RyWriteFault place { fault < 0 ? RyWriteFault::SizeLimit : RyWriteFault::Kind(fault) };
    if (!place.unavailable().isEmpty())
        QSKIP(qPrintable(place.unavailable()));
    const QString path = place.filePath(QStringLiteral("file.bin"));
    const QByteArray before("the earlier file");
    if (earlier)
        QVERIFY(RyWholeFile::writeFile(path, before));
    // Taken before the file is opened, so that the comparison after a failure reveals any extra
    // file left in the folder.
    const QStringList files = place.files();

    const QByteArray bytes = content();
    // Half of it finds room.
    if (fault >= 0)
        QVERIFY(place.arm(bytes.size() / 2));
    RyWholeFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A refused write may show up here or only later, so the fault rows do not check `written`;
    // the commit has the final word.
    const bool written = writeAs(file, bytes, pattern);
    const bool committed = file.commit();
    // Lifted before any check, so that the fault cannot disturb the inspection of the folder.
    place.disarm();
    if (fault < 0) {
        QVERIFY(written && committed);
        QVERIFY(fileBytes(path) == bytes);
        QCOMPARE(place.files(), QStringList { QStringLiteral("file.bin") });
        return;
    }
    QVERIFY(!committed);
    QVERIFY(file.failed());
    QCOMPARE(file.reason(), place.reason());
    // For a new file the expected bytes are empty, which an empty leftover would match as well;
    // the listing on the next line rules that out.
    QCOMPARE(fileBytes(path), earlier ? before : QByteArray());
    QCOMPARE(place.files(), files);
}

void TestWholeFile::discardedFileKeepsTheTarget()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("file.bin"));
    QVERIFY(RyWholeFile::writeFile(path, "earlier"));

    // A writer that gives up for a reason of its own.
    {
        RyWholeFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content()), content().size());
        // The first reason given has to last: the write and the commit refused after it must not
        // replace it.
        file.discard(QStringLiteral("the picture could not be drawn"));
        QCOMPARE(file.write("more"), qint64(-1));
        QVERIFY(!file.commit());
        QCOMPARE(file.reason(), QStringLiteral("the picture could not be drawn"));
    }
    // One that never commits.
    {
        // The object is destroyed at the end of this block without a commit, which has to drop the
        // 200 KB written, before the target is read below.
        RyWholeFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content()), content().size());
    }
    QCOMPARE(fileBytes(path), QByteArray("earlier"));
    // Hidden entries are listed too, so a working file with a hidden name would be noticed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("file.bin") });
}

void TestWholeFile::refusedFolderTellsWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The subfolder "missing" is not created, so opening fails with ENOENT, and the reason has to
    // be the system's own text for that error.
    const QString path = folder.filePath(QStringLiteral("missing/file.bin"));
    QString reason;
    QVERIFY(!RyWholeFile::writeFile(path, "bytes", &reason));
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(ENOENT)));
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
