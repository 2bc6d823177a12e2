#pragma once

// The algebra program in tests: whether it is installed, and PATHs on which
// it is missing or replaced by one that never answers.

#include "function/RyAlgebraSystem1.h"
#include "function/RyMathomaticSession.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

inline bool ryHaveAlgebraProgram()
{
    return !QStandardPaths::findExecutable(QStringLiteral("mathomatic")).isEmpty();
}

// Skips the rest of a test that needs the real algebra program.
#define REQUIRE_ALGEBRA_PROGRAM()                                                                            \
    if (!ryHaveAlgebraProgram())                                                                             \
    QSKIP("the algebra program mathomatic is not installed")

// While it lives, the program's PATH holds only one folder, empty or with a
// stand-in "mathomatic". The shared session is stopped, its restart pause
// ended and the algebra answers forgotten on the way in and out, so nothing
// of the real program leaks in or of the stand-in out.
class RyAlgebraProgramPath
{
public:
    RyAlgebraProgramPath(const RyAlgebraProgramPath&) = delete;
    RyAlgebraProgramPath& operator=(const RyAlgebraProgramPath&) = delete;
    ~RyAlgebraProgramPath()
    {
        RyMathomaticSession::instance().stop();
        RyMathomaticSession::instance().retryNow();
        qputenv("PATH", m_path);
        CAS.clearCache();
    }

    // Puts the PATH of the system back at once, and nothing else: the
    // session, its restart pause and the remembered answers stay, as when the
    // program is installed while Ry Graph runs.
    void restoreSystemPath() { qputenv("PATH", m_path); }

protected:
    // `script`: the shell script of a stand-in program, or empty for none.
    explicit RyAlgebraProgramPath(const QByteArray& script)
        : m_path(qgetenv("PATH"))
    {
        if (!script.isEmpty()) {
            QFile program(m_folder.filePath(QStringLiteral("mathomatic")));
            if (program.open(QIODevice::WriteOnly)) {
                program.write(script);
                program.close();
                program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        }
        RyMathomaticSession::instance().stop();
        RyMathomaticSession::instance().retryNow();
        qputenv("PATH", m_folder.path().toLocal8Bit());
        CAS.clearCache();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

// No algebra program at all.
class RyWithoutAlgebraProgram : public RyAlgebraProgramPath
{
public:
    RyWithoutAlgebraProgram()
        : RyAlgebraProgramPath(QByteArray())
    {
    }
};

// A program that reads every line and never answers, so that every exchange
// runs into the time limit, however fast the machine is. (The PATH holds only
// its folder, so the script names its tools by their full paths.)
class RySilentAlgebraProgram : public RyAlgebraProgramPath
{
public:
    RySilentAlgebraProgram()
        : RyAlgebraProgramPath("#!/bin/sh\nexec /bin/cat >/dev/null\n")
    {
    }
};

// A program that answers every line at once, always with failure (the status
// query reports 0 and nothing is printed before it), so that every entry that
// needs the algebra library compiles as it does when the library cannot help,
// quickly: for fuzzing the entry compile.
class RyFailingAlgebraProgram : public RyAlgebraProgramPath
{
public:
    RyFailingAlgebraProgram()
        : RyAlgebraProgramPath("#!/bin/sh\n"
                               "while IFS= read -r line; do\n"
                               "  case \"$line\" in\n"
                               "  'echo '*) printf '%s\\n' \"${line#echo }\" ;;\n"
                               "  'version status') printf 'Mathomatic version 0\\n"
                               "The last main prompt return value is 0\\n' ;;\n"
                               "  esac\n"
                               "done\n")
    {
    }
};
