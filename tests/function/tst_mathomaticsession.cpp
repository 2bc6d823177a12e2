/*
 * Checks the session that puts algebra questions to the Mathomatic program as lines of text and
 * reads its answers. Two table-driven tests call the static reading functions on fixed text and
 * need no program. The others send commands and compare the answers, often with the session's
 * counters of exchanges, failures and starts as well. The program remembers what was entered, so
 * the order of calls within a test matters: a solve works on the equation sent before it. The last
 * test takes the same path through the C-style library calls.
 */
#include "function/Mathomatic.h"
#include "function/RyMathomaticSession.h"

#include "AlgebraProgram.h"
#include "RyTestSupport.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// Transcripts of the real program (tests/function/data/mathomatic, made by
// record.sh there) pin the reading of its answers; the remaining tests drive
// the real program.
class TestMathomaticSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsRecordedReplies_data();
    void readsRecordedReplies();
    void libraryNotation_data();
    void libraryNotation();

    void answersInLibraryNotation();
    void commandWordWithoutResultFails();
    void oneLineOnlyAndNoShell();
    void refusesLongCommands();
    void commandThatSwallowsTheStatusStaysInStep();
    void timeoutRestartsTheProgram();
    void killedProgramIsRestarted();
    void absentProgramFailsQuickly();
    void libraryCalls();
};

void TestMathomaticSession::init()
{
    // QtTest runs this before each test function and each data row, so a limit set on the shared
    // instance cannot carry over.
    RyMathomaticSession::instance().setTimeLimit(RyMathomaticSession::DefaultTimeLimitMs);
}

void TestMathomaticSession::readsRecordedReplies_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("command");
    // Rows with success false expect an empty answer, whatever text the program printed.
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("answer");

    QTest::newRow("solve") << "solve_success" << "solve y" << true << "y = ((1 - x^2)^(1/2))*sign";
    QTest::newRow("solve on an expression: no work done") << "solve_no_work" << "solve x" << false << "";
    QTest::newRow("solve failed") << "solve_failed" << "solve z" << false << "";
    QTest::newRow("rejected entry") << "entry_rejected" << "x+(1" << false << "";
    QTest::newRow("equation, constants") << "entry_equation" << "y=pi*x+e" << true << "y = (pi#*x) + e#";
    QTest::newRow("expression") << "entry_expression" << "x+1" << true << "answer = x + 1";
    QTest::newRow("numeric entry keeps the exact form") << "entry_numeric_fraction" << "1/3" << true
                                                        << "answer = 1/3";
    // sign stands for +1 or -1, so 2*sign has the values 2 and -2; the answer read here is the
    // single value -2.
    QTest::newRow("numeric entry, several solutions") << "entry_numeric_signs" << "2*sign" << true << "answer = -2";
    QTest::newRow("warning before the result") << "imaginary_warning" << "imaginary" << true << "z_imag = 0";
    QTest::newRow("exponent notation") << "simplify_exponent" << "simplify" << true
                                       << "answer = x + 0.00000000000000000001 + (2500000000000000000000000000000*y)";
    // A list comes back whole, its lines joined by line breaks with none at the end. These are the
    // three cube roots of -8: -2 and 1 ± 1.732i.
    QTest::newRow("roots: the list") << "roots_complex" << "roots 3 -8 0" << true
                                     << "1 +1.73205080757*i#\n-2\n1 -1.73205080757*i#";
    QTest::newRow("variables: the list") << "variables_c" << "variables c" << true
                                         << "double\t\tx;\ndouble\t\ty;\ndouble\t\ta;";
    QTest::newRow("status query swallowed") << "replace_swallows_status" << "replace x" << false << "";
    QTest::newRow("shell escape refused") << "shell_escape" << "!echo hello" << false << "";
    // clang-format on
}

void TestMathomaticSession::readsRecordedReplies()
{
    QFETCH(QString, file);
    QFETCH(QString, command);
    QFETCH(bool, success);
    QFETCH(QString, answer);
    QFile transcript(QFINDTESTDATA("data/mathomatic/" + file + ".txt"));
    QVERIFY2(transcript.open(QIODevice::ReadOnly), qPrintable(file));
    // The old content shows that a failed reading clears the answer rather than leaving it
    // untouched.
    QString read = QStringLiteral("stale");
    QCOMPARE(
        RyMathomaticSession::readReply(command, QString::fromUtf8(transcript.readAll()), &read), success);
    QCOMPARE(read, answer);
}

void TestMathomaticSession::libraryNotation_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The constants e, pi and i gain a # only where they stand as whole words.
    QTest::newRow("constants") << "x = -1*(e - y)/pi" << "x = -1*(e# - y)/pi#";
    QTest::newRow("imaginary unit") << "z = 3 + (2*i)" << "z = 3 + (2*i#)";
    QTest::newRow("inside identifiers untouched") << "y_imag = sign*epsilon + pie + i2 + xi"
                                                  << "y_imag = sign*epsilon + pie + i2 + xi";
    // Converting twice does no harm: a constant that already has its # gets no second one.
    QTest::newRow("already library notation") << "pi#*e#*i#" << "pi#*e#*i#";
    // The exponent is written out by moving the point: five places left gives 0.0000125, and in
    // the E2 row below two places right turns 1.23456 into 123.456.
    QTest::newRow("negative exponent") << "1.25e-5*x" << "0.0000125*x";
    QTest::newRow("positive exponent") << "2.5e+3" << "2500";
    QTest::newRow("exponent within the digits") << "1.23456E2" << "123.456";
    // Without digits after it, e is no exponent but the constant. In the next row the minus is
    // followed by x, so it stays a subtraction.
    QTest::newRow("e after a number is a factor") << "2e" << "2e#";
    QTest::newRow("e before a sign without digits") << "3e-x" << "3e#-x";
    QTest::newRow("plain numbers kept") << "0.5 + 10 + 007" << "0.5 + 10 + 007";
    // Written out, this number would have a million digits, so the text stays as it is.
    QTest::newRow("huge exponent kept") << "1e999999" << "1e999999";
    // clang-format on
}

void TestMathomaticSession::libraryNotation()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(RyMathomaticSession::toLibraryNotation(text), expected);
}

void TestMathomaticSession::answersInLibraryNotation()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyMathomaticSession session;
    QString answer;
    QVERIFY(session.process("y=pi*x+e", &answer));
    QCOMPARE(answer, QStringLiteral("y = (pi#*x) + e#"));
    // Solves the equation the previous call entered: y = pi*x + e gives x = (y - e)/pi, which the
    // program writes with -1 and the difference turned round.
    QVERIFY(session.process("solve x", &answer));
    QCOMPARE(answer, QStringLiteral("x = -1*(e# - y)/pi#"));
    // The library's own notation is accepted as input.
    QVERIFY(session.process("2*i#+pi#", &answer));
    // Only the prefix and the presence of i# are checked, which leaves the order of the terms
    // open.
    QVERIFY2(answer.startsWith(QLatin1String("answer = ")), qPrintable(answer));
    QVERIFY2(answer.contains(QLatin1String("i#")), qPrintable(answer));
    QCOMPARE(session.exchanges(), 3);
    QCOMPARE(session.transportFailures(), 0);
}

void TestMathomaticSession::commandWordWithoutResultFails()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyMathomaticSession session;
    QString answer;
    QVERIFY(session.process("x+1", &answer));
    QCOMPARE(answer, QStringLiteral("answer = x + 1"));
    // x+1 has no equals sign, so there is nothing to solve; the answer of the call before must not
    // remain.
    QVERIFY(!session.process("solve x", &answer)); // "No work done."
    QCOMPARE(answer, QString());
    QVERIFY(!session.process("x+(1", &answer));
    // clear_all: the equation entered before is gone.
    QVERIFY(session.process("x^2=4", &answer));
    session.clearAll();
    QVERIFY(!session.process("solve x", &answer));
}

void TestMathomaticSession::oneLineOnlyAndNoShell()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QTemporaryDir folder;
    // This file would appear if any of the touch commands below reached a shell. It is looked for
    // once, after all of them.
    const QString marker = folder.filePath(QStringLiteral("shell-ran"));
    RyMathomaticSession session;
    QString answer;
    // The text after a line break is never sent.
    QVERIFY(session.process("x+1\n!touch " + marker.toLocal8Bit(), &answer));
    QCOMPARE(answer, QStringLiteral("answer = x + 1"));
    QVERIFY(session.process("x+2\r\nsolve x", &answer));
    QCOMPARE(answer, QStringLiteral("answer = x + 2"));
    // Shell escapes are refused by the program.
    QVERIFY(!session.process("!touch " + marker.toLocal8Bit(), &answer));
    // The zero byte is appended as a character because a plain literal would end there. The call
    // must fail as a whole, not run the part before or after it.
    QVERIFY(!session.process(QByteArray("x") + '\0' + "\n!touch " + marker.toLocal8Bit(), &answer));
    QVERIFY(!QFile::exists(marker));
    // Still in step: each answer belongs to its own question.
    QVERIFY(session.process("2+3", &answer));
    QCOMPARE(answer, QStringLiteral("answer = 5"));
    QVERIFY(session.process("y=2*x", &answer));
    QCOMPARE(answer, QStringLiteral("y = 2*x"));
    QCOMPARE(session.transportFailures(), 0);
}

void TestMathomaticSession::refusesLongCommands()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyMathomaticSession session;
    QByteArray longest = "x";
    // Starts at 1 byte and grows by 2, so 999 rounds give 1999 bytes, the longest command tried
    // here that is accepted.
    while (longest.size() < RyMathomaticSession::MaximumCommandBytes - 1)
        longest += "+x";
    QCOMPARE(longest.size(), 1999);
    QString answer;
    QVERIFY(session.process(longest, &answer));
    QCOMPARE(session.exchanges(), 1);
    // At 2000 bytes the command is refused. The exchange count stays at 1, so the refusal comes
    // from the session before anything is sent.
    QVERIFY(!session.process(longest + "+", &answer));
    QCOMPARE(answer, QString());
    QCOMPARE(session.exchanges(), 1);
    // Only the first line counts.
    QVERIFY(session.process("x+3\n" + longest + longest, &answer));
    QCOMPARE(answer, QStringLiteral("answer = x + 3"));
}

void TestMathomaticSession::commandThatSwallowsTheStatusStaysInStep()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyMathomaticSession session;
    QString answer;
    QVERIFY(session.process("x+y", &answer));
    // "replace x" reads the next line as the value of x.
    QVERIFY(!session.process("replace x", &answer));
    QVERIFY(session.process("y=3", &answer));
    QCOMPARE(answer, QStringLiteral("y = 3"));
    QCOMPARE(session.transportFailures(), 0);
}

void TestMathomaticSession::timeoutRestartsTheProgram()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyMathomaticSession session;
    // A short limit in milliseconds keeps the wait below brief, but the ordinary commands in this
    // test must finish within it too.
    session.setTimeLimit(300);
    QString answer;
    QVERIFY(session.process("x+y", &answer));
    const qint64 first = session.processId();
    QVERIFY(first > 0);
    // "replace x y" reads the status query and the sentinel as values: no end
    // of the answer ever comes. The call gives up at the time limit, once:
    // no exchange completed and no new start tried in it.
    QVERIFY(!session.process("replace x y", &answer));
    QCOMPARE(session.timeouts(), 1);
    QCOMPARE(session.transportFailures(), 0);
    QCOMPARE(session.exchanges(), 1);
    QCOMPARE(session.startAttempts(), 1);
    // An id of 0 means no program is running after the timeout; the next call starts one.
    QCOMPARE(session.processId(), 0);
    QVERIFY(session.process("y=4", &answer));
    QCOMPARE(answer, QStringLiteral("y = 4"));
    QCOMPARE(session.startAttempts(), 2);
    // The two exchanges are x+y and y=4; the command that timed out is not counted.
    QCOMPARE(session.exchanges(), 2);
    QVERIFY(session.processId() > 0 && session.processId() != first);
}

void TestMathomaticSession::killedProgramIsRestarted()
{
    REQUIRE_ALGEBRA_PROGRAM();
    RyMathomaticSession session;
    QString answer;
    QVERIFY(session.process("x^2+y^2=1", &answer));
    const qint64 first = session.processId();
    // The session is not told of the kill and has to find out during the next call.
    QCOMPARE(::kill(pid_t(first), SIGKILL), 0);
    // The equation went with the program: solving it cannot succeed.
    QVERIFY(!session.process("solve y", &answer));
    QVERIFY(session.process("y=5", &answer));
    QCOMPARE(answer, QStringLiteral("y = 5"));

    // A line that starts from an empty program is sent again to a new one.
    const qint64 second = session.processId();
    // The check for a positive id matters before the kill below: kill with 0 would signal the
    // test's own process group.
    QVERIFY(second > 0 && second != first);
    QCOMPARE(::kill(pid_t(second), SIGKILL), 0);
    // With the state cleared, nothing the dead program knew is needed, so the next entry succeeds
    // at once, unlike the solve after the first kill.
    session.clearAll();
    QVERIFY(session.process("x^2=9", &answer));
    QCOMPARE(answer, QStringLiteral("x^2 = 9"));
    QVERIFY(session.process("solve x", &answer));
    QCOMPARE(answer, QStringLiteral("x = 3*sign"));
}

void TestMathomaticSession::absentProgramFailsQuickly()
{
    QTemporaryDir emptyFolder;
    const QByteArray path = qgetenv("PATH");
    // PATH now names only an empty folder, so the start cannot find the program.
    qputenv("PATH", emptyFolder.path().toLocal8Bit());
    RyMathomaticSession session;
    QString answer = QStringLiteral("stale");
    for (int i = 0; i < 5; ++i)
        QVERIFY(!session.process("x+1", &answer));
    qputenv("PATH", path);
    QCOMPARE(answer, QString());
    // Every failed call counts as a transport failure, including the four that did not try a
    // start.
    QCOMPARE(session.transportFailures(), 5);
    QCOMPARE(session.exchanges(), 0);
    // One start was tried; the other calls fell in the pause after it and
    // failed without trying.
    QCOMPARE(session.startAttempts(), 1);
    // The requirement stands here and not at the top because the checks above need no installed
    // program.
    REQUIRE_ALGEBRA_PROGRAM();
    // The program is back, but the pause has not run out.
    QVERIFY(!session.process("x+1", &answer));
    QCOMPARE(session.startAttempts(), 1);
    QCOMPARE(session.transportFailures(), 6);
    // Ends the pause early. The call just before failed within it, while the next one makes the
    // second start.
    session.retryNow();
    QVERIFY(session.process("x+1", &answer));
    QCOMPARE(session.startAttempts(), 2);
}

void TestMathomaticSession::libraryCalls()
{
    REQUIRE_ALGEBRA_PROGRAM();
    QCOMPARE(matho_init(), 1);
    // A non-null starting value, never dereferenced, shows that a failing call sets the pointer to
    // null itself.
    char* output = reinterpret_cast<char*>(1);
    QCOMPARE(matho_process(nullptr, &output), 0);
    QCOMPARE(output, nullptr);
    // The library calls share one state, so the test empties it before entering its equation.
    clear_all();
    QCOMPARE(matho_process("x^2+y^2=1", &output), 1);
    // Each answer is copied into a QString before the next call reuses the pointer, and nothing is
    // freed here.
    QCOMPARE(QString::fromUtf8(output), QStringLiteral("x^2 + y^2 = 1"));
    QCOMPARE(matho_process("solve y", &output), 1);
    QCOMPARE(QString::fromUtf8(output), QStringLiteral("y = ((1 - x^2)^(1/2))*sign"));
    clear_all();
    // The same command succeeded above; after clear_all it has no equation to work on and the
    // earlier answer's pointer is replaced by null.
    QCOMPARE(matho_process("solve y", &output), 0);
    QCOMPARE(output, nullptr);
}

QTEST_GUILESS_MAIN(TestMathomaticSession)
#include "tst_mathomaticsession.moc"
