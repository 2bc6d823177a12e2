#pragma once

// One running `mathomatic` program driven through pipes, answering one
// command line at a time the way the Mathomatic library does: a success flag
// and a one-line answer in the library's notation (pi#, e#, i#).
//
// The program is started on first use and restarted after a timeout or after
// it has ended. Every exchange is closed by a status query and a sentinel line
// whose echo marks the end of the answer, so an answer can never be mistaken
// for the next one. When the program cannot be started, every call fails at
// once for the restart pause: a page recompiles every function at every
// paint, and trying to start a missing program for each would make every
// paint slow. Nothing waits longer than the time limit.
//
// Not thread-safe: one session is used from one thread only.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

class RyMathomaticSession
{
public:
    // Command lines of this many bytes or more are refused.
    static constexpr int MaximumCommandBytes = 2000;
    static constexpr int DefaultTimeLimitMs = 4000;
    static constexpr int DefaultRestartPauseMs = 10000;

    RyMathomaticSession();
    ~RyMathomaticSession();
    RyMathomaticSession(const RyMathomaticSession&) = delete;
    RyMathomaticSession& operator=(const RyMathomaticSession&) = delete;

    // The session behind matho_process and clear_all.
    static RyMathomaticSession& instance();
    // That session when it has been made already, else null (so that calls at
    // program exit make none).
    static RyMathomaticSession* existing();

    // Sends one command line: the text up to the first line break or zero
    // byte. True when the program reports success and printed a result.
    // `answer` (may be null) receives the last result line in library notation,
    // or an empty text when there is none.
    bool process(const QByteArray& command, QString* answer);

    // Forgets every equation entered so far. Sent together with the next
    // command line, so it costs no exchange of its own.
    void clearAll();

    // Ends the running program, if any; the next call starts a new one.
    void stop();

    // Starts the program now unless it runs or a failed start is being
    // waited out, so that its start overlaps other work of the caller; the
    // first command line then finds it running. A failed start here is
    // counted like any other and tried again by the next command line.
    void startEarly();

    // Longest wait, in milliseconds, for the program to start or to answer one
    // command line.
    void setTimeLimit(int milliseconds);
    int timeLimit() const { return m_timeLimitMs; }

    // How long, in milliseconds, after a failed start no new start is tried;
    // calls in that time fail at once, as transport failures.
    void setRestartPause(int milliseconds);
    int restartPause() const { return m_restartPauseMs; }
    // Ends the pause after a failed start: the next call tries to start the
    // program again (as after the program has been installed).
    void retryNow();

    // Times the program was started or a start was tried.
    int startAttempts() const { return m_startAttempts; }

    // The program's process id, 0 when it is not running.
    qint64 processId() const;

    // Completed exchanges with the program (one per command line sent).
    int exchanges() const { return m_exchanges; }

    // Calls that failed because the program could not be started, ended
    // before it answered or was not tried in the restart pause: their result
    // says nothing about the command.
    int transportFailures() const { return m_transportFailures; }

    // Calls that failed because the program did not answer within the time
    // limit. The command is taken to be too hard: asking again would only
    // make the caller wait again.
    int timeouts() const { return m_timeouts; }

    // Reads the program's output for one command line: the lines it printed,
    // then the output of the status query, up to (not including) the sentinel.
    // Returns the program's success for the line as described for process().
    // `command` is the line that was sent (some commands print lists instead
    // of result lines).
    static bool readReply(const QString& command, const QString& output, QString* answer);

    // A result text in library notation: the whole identifiers pi, e and i
    // become pi#, e# and i#, numbers in exponent notation become plain
    // decimals.
    static QString toLibraryNotation(const QString& text);

    // Characters of a library identifier: letters, digits, "_", "#" (as in
    // i#) and the special characters "\", "[" and "]".
    static bool isIdentifierCharacter(QChar c);

private:
    enum Outcome { Answered, Ended, TimedOut };
    // Sends one line with the status query and the sentinel; `output` gets
    // what the program printed before the sentinel.
    Outcome _exchange(const QByteArray& line, QString& output);
    bool _ensureRunning();
    bool _failTransport();
    bool _inRestartPause() const;
    // Starts the restart pause, then fails as _failTransport.
    bool _failStart();

    std::unique_ptr<QProcess> m_process;
    QByteArray m_sentinelStem; // random per session, so no answer can forge it
    bool m_clearPending = false;
    int m_timeLimitMs = DefaultTimeLimitMs;
    int m_restartPauseMs = DefaultRestartPauseMs;
    QElapsedTimer m_sinceFailedStart; // invalid when the last start did not fail
    int m_startAttempts = 0;
    int m_exchanges = 0;
    int m_transportFailures = 0;
    int m_timeouts = 0;
    quint64 m_sentinelCount = 0;
};
