/*
 * Checks the log handler by the bytes it leaves behind: tests point logging at a file in a
 * temporary folder, send a message directly or through Qt, and compare the whole content. The
 * message handler, the clock and logfile are shared by the process, so init() fixes the clock at
 * 09:15:02 and remembers QtTest's handler, and cleanup() undoes all three. The fatal message is
 * sent in a forked child, because it ends the process that sends it.
 */
#include "core/LogHandler.h"

#include "RyTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

static QTime fixedClock()
{
    return QTime(9, 15, 2);
}

static QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened from passing for an empty log, which one row
    // of lines() expects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class TestLogHandler : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init() and cleanup() around each test, and for lines() around each row.
    void init();
    void cleanup();
    void lines_data();
    void lines();
    void installedHandlerEmptiesTheFileFirst();
    void closedFileWritesToStandardError();
    void fatalMessageAborts();

private:
    QTemporaryDir m_dir;
    QtMessageHandler m_testHandler = nullptr;
};

void TestLogHandler::init()
{
    QVERIFY(m_dir.isValid());
    setLogClock(fixedClock);
    // QtTest's own handler, to be put back after each test.
    m_testHandler = qInstallMessageHandler(nullptr);
    // Installing null returned the current handler but also took it out, so it goes straight back
    // in.
    qInstallMessageHandler(m_testHandler);
}

void TestLogHandler::cleanup()
{
    qInstallMessageHandler(m_testHandler);
    logfile.close();
    setLogClock(nullptr);
}

void TestLogHandler::lines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("warning") << int(QtWarningMsg) << "Bad value"
                             << QByteArray("09:15:02 Warning: Bad value\n");
    QTest::newRow("empty debug") << int(QtDebugMsg) << "" << QByteArray("09:15:02 Debug: \n");
    QTest::newRow("critical spanning lines")
        << int(QtCriticalMsg) << "first\nsecond" << QByteArray("09:15:02 Critical: first\nsecond\n");
    // Expected in Latin-1: pi has no code there and becomes "?", while each e-acute, two bytes in
    // UTF-8, becomes the one byte E9.
    QTest::newRow("outside Latin-1") << int(QtWarningMsg)
                                     << QString::fromUtf8("2\xcf\x80 r, \xc3\xa9t\xc3\xa9")
                                     << QByteArray("09:15:02 Warning: 2? r, \xe9t\xe9\n");
    QTest::newRow("informational writes nothing") << int(QtInfoMsg) << "hello" << QByteArray();
}

void TestLogHandler::lines()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QByteArray, line);

    const QString path = m_dir.filePath(QStringLiteral("lines.log"));
    // Every row reuses lines.log, so the comparison relies on opening to drop the previous row's
    // text.
    SetFileBasedLogging(path);
    QVERIFY(logfile.isOpen());
    const QMessageLogContext context;
    SimpleLoggingHandler(QtMsgType(type), context, message);
    // Flushed at once: readable while the file is still open.
    QCOMPARE(readAll(path), line);
}

void TestLogHandler::installedHandlerEmptiesTheFileFirst()
{
    const QString path = m_dir.filePath(QStringLiteral("existing.log"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an old session's lines\n");
    }
    SetFileBasedLogging(path);
    qWarning("Bad value");
    qDebug() << "x =" << 3;
    qInstallMessageHandler(m_testHandler);
    QCOMPARE(readAll(path), QByteArray("09:15:02 Warning: Bad value\n09:15:02 Debug: x = 3\n"));
}

void TestLogHandler::closedFileWritesToStandardError()
{
    // Opening fails: the lines go to stderr, which this test points at a file.
    SetFileBasedLogging(m_dir.filePath(QStringLiteral("no/such/folder/x.log")));
    QVERIFY(!logfile.isOpen());

    const QString capture = m_dir.filePath(QStringLiteral("stderr.txt"));
    std::fflush(stderr);
    // Keeps the real stderr reachable while its descriptor number leads to the capture file.
    const int savedError = dup(STDERR_FILENO);
    QVERIFY(savedError >= 0);
    FILE* captured = std::fopen(QFile::encodeName(capture).constData(), "w");
    QVERIFY(captured);
    dup2(fileno(captured), STDERR_FILENO);

    // Raised through the installed handler: writing back through it would recurse.
    qWarning("Lost file");

    // Must come before the descriptor is switched back, or text still buffered would miss the
    // capture file.
    std::fflush(stderr);
    dup2(savedError, STDERR_FILENO);
    close(savedError);
    std::fclose(captured);
    qInstallMessageHandler(m_testHandler);
    QCOMPARE(readAll(capture), QByteArray("09:15:02 Warning: Lost file\n"));
}

void TestLogHandler::fatalMessageAborts()
{
    const QString path = m_dir.filePath(QStringLiteral("fatal.log"));
    // fork copies unwritten buffers, so pending text could otherwise come out twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Called directly: qFatal would abort after any handler that returns.
        SetFileBasedLogging(path);
        SimpleLoggingHandler(QtFatalMsg, QMessageLogContext(), QStringLiteral("Cannot go on"));
        // Reached only if the handler returns; the child then exits normally and the WIFSIGNALED
        // check fails.
        _exit(3);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status), "the child was not ended by a signal");
    QCOMPARE(WTERMSIG(status), SIGABRT);
    QCOMPARE(readAll(path), QByteArray("09:15:02 Fatal: Cannot go on\n"));
}

QTEST_GUILESS_MAIN(TestLogHandler)
#include "tst_loghandler.moc"
