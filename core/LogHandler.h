#pragma once

// A message handler that writes every debug, warning, critical and fatal
// message as one time-stamped Latin-1 line ("09:15:02 Warning: Bad value") to
// a log file. Until SetFileBasedLogging is called the toolkit's own handling
// stays in force.

#include <QFile>
#include <QString>
#include <QTime>
#include <QtGlobal>

// The log file: no name and closed until SetFileBasedLogging opens it.
extern QFile logfile;

// Names and opens (truncates) the log file and installs SimpleLoggingHandler.
void SetFileBasedLogging(QString fileName);

// Writes the message's line to the log file and flushes it; to stderr when the
// file is not open (never back through the message handler). Informational
// messages write nothing. A fatal message aborts the program after the flush.
void SimpleLoggingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The clock that stamps log lines; nullptr restores the local time of day.
using RyLogClock = QTime (*)();
void setLogClock(RyLogClock clock);
