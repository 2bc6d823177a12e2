#include "function/RyMathomaticSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace
{

// The program and its options: quiet (no prompts), no line editing, test mode
// (no start-up file, no colours, unlimited width, no questions from
// "calculate"), unbuffered output, and security level 4 (no shell escapes, no
// file access).
const char* const ProgramName = "mathomatic";
const char* const ProgramOptions[] = { "-q", "-r", "-t", "-u", "-s", "4" };

// Sent once after the start: one-line answers, and the identifier characters
// of the library form.
const char* const StartLines = "set no display2d\n"
                               "set special_variable_characters \\[]\n";

const char* const StatusQuery = "version status";
const QLatin1String StatusLine("The last main prompt return value is ");
const QLatin1String VersionLine("Mathomatic version ");

// Ends together with this program: the child gets SIGKILL when the thread that
// started it (the GUI thread) ends, even after a crash.
class RyChildProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
#ifdef Q_OS_LINUX
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    }
};

RyMathomaticSession* existingSession = nullptr;

void stopExistingSession()
{
    // Runs in the application object's destructor, while Qt can still take
    // the process object apart cleanly.
    if (existingSession)
        existingSession->stop();
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// `digits` with the decimal point after `pointPosition` of them (which may lie
// outside the digits), without superfluous zeros.
QString placeDecimalPoint(const QString& digits, int pointPosition)
{
    QString whole, fraction;
    if (pointPosition <= 0) {
        fraction = QString(-pointPosition, QLatin1Char('0')) + digits;
    } else if (pointPosition >= digits.size()) {
        whole = digits + QString(pointPosition - digits.size(), QLatin1Char('0'));
    } else {
        whole = digits.left(pointPosition);
        fraction = digits.mid(pointPosition);
    }
    int leading = 0;
    while (leading < whole.size() - 1 && whole[leading] == QLatin1Char('0'))
        ++leading;
    whole = whole.mid(leading);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
}

// Reads the number starting at `at` into `out`, rewriting exponent notation as
// a plain decimal; returns the index after the number.
int copyNumber(const QString& text, int at, QString& out)
{
    const int start = at;
    QString digits;
    int pointPosition = -1;
    while (
        at < text.size() && (isAsciiDigit(text[at]) || (text[at] == QLatin1Char('.') && pointPosition < 0))) {
        if (text[at] == QLatin1Char('.'))
            pointPosition = digits.size();
        else
            digits += text[at];
        ++at;
    }
    if (pointPosition < 0)
        pointPosition = digits.size();

    // An exponent needs "e", an optional sign and at least one digit;
    // otherwise the "e" is the next identifier.
    int exponentEnd = at;
    if (exponentEnd < text.size()
        && (text[exponentEnd] == QLatin1Char('e') || text[exponentEnd] == QLatin1Char('E'))) {
        ++exponentEnd;
        if (exponentEnd < text.size()
            && (text[exponentEnd] == QLatin1Char('+') || text[exponentEnd] == QLatin1Char('-')))
            ++exponentEnd;
        const int exponentDigits = exponentEnd;
        while (exponentEnd < text.size() && isAsciiDigit(text[exponentEnd]))
            ++exponentEnd;
        if (exponentEnd == exponentDigits)
            exponentEnd = at;
    }
    if (exponentEnd == at) {
        out += text.midRef(start, at - start);
        return at;
    }
    bool ok = false;
    const int exponent = text.midRef(at + 1, exponentEnd - at - 1).toInt(&ok);
    // Beyond the range of doubles the program never prints; such a text is
    // kept as it is rather than spelled out digit by digit.
    if (!ok || exponent > 400 || exponent < -400)
        out += text.midRef(start, exponentEnd - start);
    else
        out += placeDecimalPoint(digits, pointPosition + exponent);
    return exponentEnd;
}

// True when `word` names the command `name`; the program accepts the first
// four letters of longer names.
bool isCommandWord(const QString& word, const QString& name)
{
    if (word.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    return word.size() >= 4 && name.startsWith(word, Qt::CaseInsensitive);
}

} // namespace

RyMathomaticSession::RyMathomaticSession()
{
    m_sentinelStem = "@@RYCAS-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "-";
}

RyMathomaticSession::~RyMathomaticSession()
{
    if (existingSession == this)
        existingSession = nullptr;
    stop();
}

RyMathomaticSession& RyMathomaticSession::instance()
{
    static RyMathomaticSession session;
    if (!existingSession) {
        existingSession = &session;
        qAddPostRoutine(stopExistingSession);
    }
    return session;
}

RyMathomaticSession* RyMathomaticSession::existing()
{
    return existingSession;
}

void RyMathomaticSession::setTimeLimit(int milliseconds)
{
    m_timeLimitMs = qMax(1, milliseconds);
}

void RyMathomaticSession::setRestartPause(int milliseconds)
{
    m_restartPauseMs = qMax(0, milliseconds);
}

void RyMathomaticSession::retryNow()
{
    m_sinceFailedStart.invalidate();
}

bool RyMathomaticSession::_inRestartPause() const
{
    return m_sinceFailedStart.isValid() && m_sinceFailedStart.elapsed() < m_restartPauseMs;
}

qint64 RyMathomaticSession::processId() const
{
    return m_process && m_process->state() == QProcess::Running ? m_process->processId() : 0;
}

void RyMathomaticSession::clearAll()
{
    // A program that is not running holds nothing to clear; a new one starts
    // empty.
    if (m_process)
        m_clearPending = true;
}

void RyMathomaticSession::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
    m_process.reset();
    m_clearPending = false;
}

void RyMathomaticSession::startEarly()
{
    if (!_inRestartPause())
        _ensureRunning();
}

bool RyMathomaticSession::_ensureRunning()
{
    if (m_process && m_process->state() == QProcess::Running)
        return true;
    stop();
    ++m_startAttempts;
    m_process.reset(new RyChildProcess);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    QStringList options;
    for (const char* option : ProgramOptions)
        options << QLatin1String(option);
    m_process->start(QLatin1String(ProgramName), options);
    if (!m_process->waitForStarted(m_timeLimitMs))
        return false;
    // Their "Success." lines lead the first answer, where nothing reads them.
    m_process->write(StartLines);
    return true;
}

bool RyMathomaticSession::_failTransport()
{
    ++m_transportFailures;
    stop();
    return false;
}

bool RyMathomaticSession::_failStart()
{
    m_sinceFailedStart.start();
    return _failTransport();
}

bool RyMathomaticSession::process(const QByteArray& command, QString* answer)
{
    if (answer)
        answer->clear();

    // The program reads one line: a line break would start a second command
    // and put the answers out of step with the questions.
    QByteArray line = command;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == '\n' || line[i] == '\r' || line[i] == '\0') {
            line.truncate(i);
            break;
        }
    }
    if (line.size() >= MaximumCommandBytes)
        return false;

    for (int attempt = 0;; ++attempt) {
        const bool wasRunning = m_process && m_process->state() == QProcess::Running;
        if (!wasRunning && _inRestartPause())
            return _failTransport();
        if (!_ensureRunning())
            return _failStart();
        // A line that follows clear_all, or goes to a new program, does not
        // depend on what the program held: if the program turns out to have
        // ended, a new one can answer it just as well.
        const bool fromEmpty = m_clearPending || !wasRunning;
        QString output;
        switch (_exchange(line, output)) {
        case Answered:
            m_sinceFailedStart.invalidate();
            ++m_exchanges;
            return readReply(QString::fromLatin1(line), output, answer);
        case Ended:
            if (fromEmpty && attempt == 0) {
                stop();
                continue;
            }
            // Not a failed start: the line itself may have ended the program.
            return _failTransport();
        case TimedOut:
            // The program may still be busy with the line: only a new one is
            // sure to be in step.
            ++m_timeouts;
            stop();
            return false;
        }
    }
}

RyMathomaticSession::Outcome RyMathomaticSession::_exchange(const QByteArray& line, QString& output)
{
    const QByteArray sentinel = m_sentinelStem + QByteArray::number(++m_sentinelCount) + "@@";
    QByteArray request;
    if (m_clearPending)
        request += "clear all\n";
    m_clearPending = false;
    request += line + '\n' + StatusQuery + '\n' + "echo " + sentinel + '\n';
    m_process->write(request);

    QElapsedTimer clock;
    clock.start();
    QByteArray received;
    const QByteArray sentinelLine = sentinel + '\n';
    for (;;) {
        received += m_process->readAll();
        int at = received.indexOf(sentinelLine);
        while (at > 0 && received[at - 1] != '\n')
            at = received.indexOf(sentinelLine, at + 1);
        if (at >= 0) {
            output = QString::fromUtf8(received.left(at));
            return Answered;
        }
        // End of stream: the program has ended.
        if (m_process->state() != QProcess::Running)
            return Ended;
        const qint64 remaining = m_timeLimitMs - clock.elapsed();
        if (remaining <= 0)
            return TimedOut;
        m_process->waitForReadyRead(int(remaining));
    }
}

bool RyMathomaticSession::isIdentifierCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('\\')
        || c == QLatin1Char('[') || c == QLatin1Char(']');
}

bool RyMathomaticSession::readReply(const QString& command, const QString& output, QString* answer)
{
    if (answer)
        answer->clear();
    QStringList lines = output.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }

    // The status query's answer: without it the command line swallowed the
    // query (a command that asks for input), and nothing it printed counts.
    int statusAt = -1;
    for (int i = lines.size() - 1; i >= 0 && statusAt < 0; --i) {
        if (lines[i].startsWith(StatusLine))
            statusAt = i;
    }
    if (statusAt < 0)
        return false;
    bool ok = false;
    const int returnValue = lines[statusAt].mid(StatusLine.size()).section(QLatin1Char(' '), 0, 0).toInt(&ok);
    int commandEnd = statusAt;
    while (commandEnd >= 0 && !lines[commandEnd].startsWith(VersionLine))
        --commandEnd;
    lines = lines.mid(0, commandEnd >= 0 ? commandEnd : statusAt);

    const QString word = command.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    QStringList results;
    if (isCommandWord(word, QStringLiteral("roots")) || isCommandWord(word, QStringLiteral("variables"))) {
        // These print a list, one member a line; the list is the answer.
        static const QRegularExpression rootsHeading(QStringLiteral("^The \\d+ roots of .* are:$"));
        const bool roots = isCommandWord(word, QStringLiteral("roots"));
        bool inList = !roots;
        for (const QString& l : qAsConst(lines)) {
            const QString member = l.trimmed();
            if (inList && !member.isEmpty() && !l.startsWith(QLatin1String("Success.")))
                results << member;
            if (roots && rootsHeading.match(l).hasMatch()) {
                inList = true;
                results.clear();
            }
        }
        if (!results.isEmpty())
            results = QStringList(results.join(QLatin1Char('\n')));
    } else {
        static const QRegularExpression equationSpace(QStringLiteral("^#\\d+: (.*)$"));
        // A numeric entry is calculated at once: " answer = 5".
        static const QRegularExpression calculated(QStringLiteral("^ ([^ ]+ = .*)$"));
        for (const QString& l : qAsConst(lines)) {
            QRegularExpressionMatch m = equationSpace.match(l);
            if (!m.hasMatch())
                m = calculated.match(l);
            if (!m.hasMatch())
                continue;
            QString result = m.captured(1);
            // " answer = 0.33333333333333, with fractions it is: 1/3": the
            // exact form is the one the program keeps.
            const QLatin1String exact(", with fractions it is: ");
            const int fractionAt = result.indexOf(exact);
            if (fractionAt >= 0)
                result = result.left(result.indexOf(QLatin1String(" = ")) + 3)
                    + result.mid(fractionAt + exact.size());
            if (!result.contains(QLatin1Char('=')))
                result.prepend(QLatin1String("answer = "));
            results << result;
        }
    }
    // A command that printed no result did nothing ("No work done."), even
    // when the program calls that a success.
    if (results.isEmpty())
        return false;
    if (answer)
        *answer = toLibraryNotation(results.last());
    return ok && returnValue != 0;
}

QString RyMathomaticSession::toLibraryNotation(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    int at = 0;
    while (at < text.size()) {
        const QChar c = text[at];
        if (isAsciiDigit(c)
            || (c == QLatin1Char('.') && at + 1 < text.size() && isAsciiDigit(text[at + 1]))) {
            at = copyNumber(text, at, out);
        } else if (isIdentifierCharacter(c)) {
            int end = at;
            while (end < text.size() && isIdentifierCharacter(text[end]))
                ++end;
            const QStringRef identifier = text.midRef(at, end - at);
            out += identifier;
            if (identifier == QLatin1String("pi") || identifier == QLatin1String("e")
                || identifier == QLatin1String("i"))
                out += QLatin1Char('#');
            at = end;
        } else {
            out += c;
            ++at;
        }
    }
    return out;
}
