/*
 * Turns Qt messages into lines for one shared file, or for stderr while that file is closed; the
 * file is readied before the handler that uses it is installed.
 */
#include "core/LogHandler.h"

#include <cstdio>
#include <cstdlib>

QFile logfile;

static RyLogClock _logClock = nullptr;

void setLogClock(RyLogClock clock)
{
    _logClock = clock;
}

static const char* levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return " Debug: ";
    case QtWarningMsg:
        return " Warning: ";
    case QtCriticalMsg:
        return " Critical: ";
    case QtFatalMsg:
        return " Fatal: ";
    default:
        // Null marks a type that gets no line, such as QtInfoMsg; the handler then only flushes.
        return nullptr;
    }
}

void SetFileBasedLogging(QString fileName)
{
    // An open QFile cannot be opened again, so a repeated call closes it first.
    logfile.close();
    logfile.setFileName(fileName);
    logfile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    qInstallMessageHandler(SimpleLoggingHandler);
}

void SimpleLoggingHandler(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    const bool toFile = logfile.isOpen();
    if (const char* level = levelWord(type)) {
        const QTime now = _logClock ? _logClock() : QTime::currentTime();
        // Characters outside Latin-1 become "?".
        const QByteArray line
            = (now.toString(QStringLiteral("HH:mm:ss")) + QLatin1String(level) + message + QLatin1Char('\n'))
                  .toLatin1();
        if (toFile)
            logfile.write(line);
        else
            std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    }
    if (toFile)
        logfile.flush();
    else
        std::fflush(stderr);
    // abort() runs no destructors, so a line still buffered in QFile would be lost without the
    // flush above.
    if (type == QtFatalMsg)
        std::abort();
}
