#pragma once

// Shared by the tests of the start modes that end the process (the
// embedded-object mode and the template installation): the product window
// with its end recorded, small file helpers, and the built program run as a
// child process.

#include "app/RyGraph5.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>

// The product window with the end of the process recorded instead.
class RecordingWindow : public RyGraph5
{
public:
    QVector<int> ends;

protected:
    void _endProcess(int status) override { ends.append(status); }
};

// The bytes of the file, empty when it cannot be read.
inline QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

#ifdef RY_GRAPH_PROGRAM
// The built program run to its end with the arguments and the environment
// variables of `environment` over the test's own, offscreen, with a settings
// folder of its own in which the update check is off; its exit code, -1 when
// it did not end normally within 60 s (a window waits for its event loop and
// never ends).
inline int runRyGraph(const QStringList& arguments, const QProcessEnvironment& environment,
    const QString& workingFolder = QString())
{
    QTemporaryDir settings;
    if (!settings.isValid())
        return -1;
    {
        QSettings store(settings.filePath(QStringLiteral("Malvor/Ry Graph 6.ini")), QSettings::IniFormat);
        store.setValue(QStringLiteral("Updates/CheckForUpdates"), false);
    }
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    all.insert(environment);
    all.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    all.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(all);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(RY_GRAPH_PROGRAM), arguments);
    // No time limit of its own: a sanitized build on a loaded machine may
    // take minutes, and a process that hangs ends with the test's timeout.
    if (!process.waitForFinished(-1))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
#endif
