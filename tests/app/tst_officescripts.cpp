/*
 * Drives the functions that build office scripts and checks what they ask for, without an office
 * program being present. Most tests pass the handler of a RyFakeOffice, which records each request
 * with its script and can answer by writing or reading files; an empty handler picks the program's
 * own layer instead. Both sides meet in a temporary folder that TMPDIR names, so initTestCase()
 * must set it before a path is asked for, and init() empties it before each test and data row. The
 * last tests start real processes through runBoundedProcess() and check its result, its output and
 * that nothing stays running.
 */
#include "RyTestSupport.h"

#include "app/OfficeScripts.h"
#include "app/RyFakeOffice.h"
#include "core/PlatformUtilities.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <functional>

#include <sys/types.h>

// The office scripts: their exact texts, the program's own layer (logs, runs
// nothing here, writes nothing), the test layer's part of the office program,
// the Windows path that writes and runs nothing, and the bounded wait.
class TestOfficeScripts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests, and init() and cleanup() around each test
    // function and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void temporaryFiles();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row.
    void scriptTexts_data();
    void scriptTexts();
    void handOverTail();
    void wordReturnScript();
    void programLayerLogsAndRunsNothing();
    void fakeOfficePlaysTheOfficeProgram();
    void windowsPathWritesAndRunsNothing();
    void boundedProcess_data();
    void boundedProcess();
    void hangingProcessIsStoppedAtTheBound();

private:
    // Kept out of the slots section, since Qt Test would otherwise run it as a test of its own.
    QStringList _temporaryEntries() const;

    // Owns the folder on disk and removes it when the test object goes.
    QTemporaryDir m_folder;
    QByteArray m_previousTmpdir;
};

using Request = std::function<void(const RyOfficeHandler& office)>;
// QTest::addColumn() and QFETCH pass values through Qt's meta-type system, so both types must be
// declared to it before they can be columns.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(RyOfficeCall)

// Messages of the "ry.office" category while a test runs.
static QStringList officeMessages;

// A message handler is a plain function pointer and cannot capture, hence the file-level list it
// appends to. Messages of other categories are dropped while it is installed.
static void recordOffice(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // Wrapping the name in a QByteArray compares the text; a bare == on two char pointers would
    // compare addresses.
    if (QByteArray(context.category) == "ry.office")
        officeMessages.append(message);
}

void TestOfficeScripts::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_previousTmpdir = qgetenv("TMPDIR");
    // The slash at the end matters: the scripts append a bare file name to TMPDIR. With "/tmp/x"
    // they would arrive at "/tmp/xryg2011.dat", beside the folder instead of in it.
    qputenv("TMPDIR", (m_folder.path() + QLatin1Char('/')).toLocal8Bit());
}

void TestOfficeScripts::init()
{
    // removeRecursively() deletes the folder itself too, so it has to be made again under the same
    // path. Tests that expect a file to be absent rely on this empty start.
    QDir(m_folder.path()).removeRecursively();
    QDir().mkpath(m_folder.path());
    officeMessages.clear();
}

void TestOfficeScripts::cleanup()
{
    // Empty rules withdraw the debug rule a test has set. Done here because a failed check returns
    // from the test at once, while cleanup() still runs.
    QLoggingCategory::setFilterRules(QString());
}

QStringList TestOfficeScripts::_temporaryEntries() const
{
    // Hidden entries are asked for as well, so that a dot file left behind also counts as
    // something written.
    return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

void TestOfficeScripts::temporaryFiles()
{
    const QString folder = m_folder.path() + QLatin1Char('/');
    QCOMPARE(tempDirectory(), folder);
    QCOMPARE(handOverFilePath(), folder + "ryg2011.dat");
    // This picture lies one folder deeper than the others, and that folder has to exist before a
    // picture can be saved there.
    QCOMPARE(wordReturnPicturePath(), folder + "TemporaryItems/rytemp.png");
    QCOMPARE(convertedClipboardPath(), folder + "Ry_Temp.png");
}

// The hand-over tail, as every connect script ends.
static const char* const Tail = "set fileName2 to POSIX path of filename\n"
                                "set tempFile to system attribute \"TMPDIR\"\n"
                                "set tempFile to tempFile & \"ryg2011.dat\"\n"
                                "set fileName2 to POSIX path of filename\n"
                                "set newFile to (open for access tempFile with write permission)\n"
                                "set eof newFile to 0\n"
                                "write filename2 to newFile\n"
                                "close access newFile\n";

// Each row holds a function to call, the kind of request it must make and the whole script. Texts
// are compared character for character, so tabs, uneven indents and the last line end count too.
void TestOfficeScripts::scriptTexts_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<RyOfficeCall>("call");
    QTest::addColumn<QString>("script");

    // The tail stands after "end try". If the office program fails, filename was never set, the
    // tail's first line stops the script, and no file is opened. "set eof" to 0 empties an older
    // file, so a shorter path leaves no remains of a longer one.
    const QString tail = QString::fromUtf8(Tail);
    // Word's path and name are joined with a colon: "Macintosh HD:Users:a" and "Report.docx" give
    // "Macintosh HD:Users:a:Report.docx". The tail's "POSIX path of" turns that into a path with
    // slashes.
    QTest::newRow("connect Word") << Request(connectWord) << RyOfficeCall::ConnectWord
                                  << "try\n"
                                     "tell application \"Microsoft Word\"\n"
                                     "    activate\n"
                                     "\t reopen\n"
                                     "    save active document\n"
                                     "    set filename to path of active document & \":\" & name of active "
                                     "document\n"
                                     "end tell\n"
                                     "end try\n"
            + tail;
    // The presentation's full name already includes its folder, so nothing is joined here as it is
    // for Word.
    QTest::newRow("connect PowerPoint") << Request(connectPowerPoint) << RyOfficeCall::ConnectPowerPoint
                                        << "try\n"
                                           "tell application \"Microsoft Powerpoint\"\n"
                                           "    save active presentation\n"
                                           "    set filename to full name of active presentation\n"
                                           "end tell\n"
                                           "end try\n"
            + tail;
    QTest::newRow("connect Pages") << Request(connectPages) << RyOfficeCall::ConnectPages
                                   << "try\n"
                                      "tell application \"Pages\"\n"
                                      "    set doc to first document\n"
                                      "\t  save doc\n"
                                      "    set filename to file of doc\n"
                                      "end tell\n"
                                      "end try\n"
            + tail;
    QTest::newRow("connect Keynote") << Request(connectKeyNote) << RyOfficeCall::ConnectKeynote
                                     << "try\n"
                                        "tell application \"Keynote\"\n"
                                        "    set doc to first slideshow\n"
                                        "\t  save doc\n"
                                        "    set filename to file of doc\n"
                                        "end tell\n"
                                        "end try\n"
            + tail;
    // The selection is deleted first so that the pasted picture takes its place; the Pages and
    // Keynote rows below paste without deleting.
    QTest::newRow("return PowerPoint: delete the selection, paste")
        << Request(returnPowerPoint) << RyOfficeCall::ReturnPowerPoint
        << "try\n"
           "tell application \"Microsoft Powerpoint\"\n"
           "   activate\n"
           "   delete selection\n"
           "end tell\n"
           "tell application \"System Events\" to keystroke \"v\" using {command down}\n"
           "end try\n";
    QTest::newRow("return Pages: paste")
        << Request(returnPages) << RyOfficeCall::ReturnPages
        << "try\n"
           "tell application \"Pages\"\n"
           "    activate\n"
           "end tell\n"
           "tell application \"System Events\" to keystroke \"v\" using {command "
           "down}\n"
           "end try\n";
    QTest::newRow("return Keynote: paste") << Request(returnKeynote) << RyOfficeCall::ReturnKeynote
                                           << "try\n"
                                              "tell application \"Keynote\"\n"
                                              "    activate\n"
                                              "end tell\n"
                                              "tell application \"System Events\" to keystroke \"v\" using "
                                              "{command down}\n"
                                              "end try\n";
    // The bytes c2 ab and c2 bb are the UTF-8 guillemets around "class PDF". The literal is split
    // after \xab because the "c" of "class" is a hex digit and would be read into the escape. The
    // inner try in the error branch covers a close that fails because the file was never opened.
    QTest::newRow("convert the clipboard")
        << Request(convertClipboard) << RyOfficeCall::ConvertClipboard
        << QString::fromUtf8("set myPath to system attribute \"TMPDIR\"\n"
                             "set myPath to myPath & \"Ry_Temp.pdf\"\n"
                             "set destPath to system attribute \"TMPDIR\"\n"
                             "set destPath to destPath & \"Ry_Temp.png\"\n"
                             "try\n"
                             "set myFile to (open for access myPath with "
                             "write permission)\n"
                             "set eof myFile to 0\n"
                             "write (the clipboard as (\xc2\xab"
                             "class PDF \xc2\xbb)) to myFile\n"
                             "close access myFile\n"
                             "tell application \"Image Events\"\n"
                             "launch\n"
                             "set imageFile to (open myPath)\n"
                             "save imageFile as PNG in destPath\n"
                             "end tell\n"
                             "on error\n"
                             "try\n"
                             "close access myFile\n"
                             "end try\n"
                             "end try\n");
    // The enter step hands over the copy request it does not send.
    QTest::newRow("enter Word")
        << Request(enterWord) << RyOfficeCall::EnterWord
        << "try\ntell application \"Microsoft Word\"\ncopy object selection\nend tell\nend "
           "try\n";
    QTest::newRow("enter Pages")
        << Request(enterPages) << RyOfficeCall::EnterPages
        << "try\ntell application \"Pages\"\ncopy object selection\nend tell\nend try\n";
    QTest::newRow("enter Keynote")
        << Request(enterKeynote) << RyOfficeCall::EnterKeynote
        << "try\ntell application \"Keynote\"\ncopy object selection\nend tell\nend "
           "try\n";
    // Unlike the other three enter scripts, this one brings the program to the front and sends the
    // copy keystroke.
    QTest::newRow("enter PowerPoint")
        << Request(enterPowerpoint) << RyOfficeCall::EnterPowerPoint
        << "try\ntell application \"Microsoft Powerpoint\"\nactivate\nend tell\n"
           "tell application \"System Events\" to keystroke \"c\" using {command "
           "down}\nend try\n";
    // A lambda supplies the second argument, since a Request takes the handler alone. The caller's
    // text must arrive unchanged.
    QTest::newRow("a script of the caller's")
        << Request([](const RyOfficeHandler& office) { runAppleScript(office, QStringLiteral("beep\n")); })
        << RyOfficeCall::AppleScript << "beep\n";
}

void TestOfficeScripts::scriptTexts()
{
    QFETCH(Request, request);
    QFETCH(RyOfficeCall, call);
    QFETCH(QString, script);

    RyFakeOffice office;
    request(office.handler());
    // Exactly one request for each call. A failure here returns, so requests[0] below is not read
    // from an empty list.
    QCOMPARE(office.requests.size(), 1);
    // Comparing the names instead of the enum values lets a failure show which calls were mixed
    // up.
    QCOMPARE(officeCallName(office.requests[0].call), officeCallName(call));
    QCOMPARE(office.requests[0].script, script);
}

void TestOfficeScripts::handOverTail()
{
    const QStringList lines = _writeFilenameToTempfile().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9); // eight lines, each ended
    QCOMPARE(lines.last(), QString());
    // The line that sets fileName2 stands in the tail twice, and the repetition is part of the
    // expected text.
    QCOMPARE(lines[0], lines[3]);
    // Ties the name in the script to the constant, so that the two cannot drift apart.
    QCOMPARE(lines[2], QStringLiteral("set tempFile to tempFile & \"%1\"").arg(HandOverFileName));
}

void TestOfficeScripts::wordReturnScript()
{
    RyFakeOffice office;
    returnWord(office.handler());
    QCOMPARE(office.calls(), QVector<RyOfficeCall>({ RyOfficeCall::ReturnWord }));
    const QStringList lines = office.requests[0].script.split(QLatin1Char('\n'));
    // Twenty-eight lines, each ended, split into 29 pieces with an empty last one. Indexes count
    // from 0, so "end try" is piece 27. The checks below pick out the lines where the script
    // branches or inserts; the others are covered by the count alone.
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[0], QStringLiteral("try"));
    QCOMPARE(lines[2], QStringLiteral("set tfile2 to tfile & \"rytemp.png\""));
    QCOMPARE(lines[5],
        QStringLiteral("tell application \"Microsoft Word\" to set {start of content:t_start, end of "
                       "content:t_end} to text object of selection"));
    QCOMPARE(lines[8], QStringLiteral("if numpics > 0 then --replacing a floating image"));
    QCOMPARE(lines[15],
        QStringLiteral(
            "tell application \"Microsoft Word\" to tell active document to set np to make new picture "
            "at a with properties {file name:tfile2, save with document:true, anchor:a}"));
    // A selection from 10 to 15 gives 5 and counts as something selected; a bare insertion point
    // from 10 to 10 gives 0.
    QCOMPARE(lines[22], QStringLiteral("if (t_end - t_start > 0) then --something selected"));
    QCOMPARE(lines[25],
        QStringLiteral(
            "tell application \"Microsoft Word\" to tell active document to make new inline picture at "
            "before x with properties {file name:tfile2, save with document:true}"));
    QCOMPARE(lines[27], QStringLiteral("end try"));
}

void TestOfficeScripts::programLayerLogsAndRunsNothing()
{
    QVERIFY(!ryOffice().isDebugEnabled()); // off unless asked for

    QLoggingCategory::setFilterRules(QStringLiteral("ry.office.debug=true"));
    // No check stands between installing and restoring the handler: a failing one would return and
    // leave recordOffice in place for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(recordOffice);
    connectWord({});
    connectPowerPoint({});
    connectPages({});
    connectKeyNote({});
    returnWord({});
    returnPowerPoint({});
    returnPages({});
    returnKeynote({});
    convertClipboard({});
    enterWord({});
    runAppleScript({}, QStringLiteral("beep"));
    qInstallMessageHandler(previous);

    // Nothing ran: no hand-over file, no converted picture, nothing at all in
    // the temporary folder, and nothing waited for: each of the ten requests
    // that ask an office program for something (the enter step asks none)
    // was told at once that no script runner is here.
    QCOMPARE(_temporaryEntries(), QStringList());
    // Four connects, four returns, the conversion and the caller's script make ten; enterWord() is
    // the eleventh call and adds no such message.
    QCOMPARE(officeMessages.filter(QStringLiteral("Not run: no")).size(), 10);
    // Joined into one text, so the checks below hold whichever message carries a fragment.
    const QString log = officeMessages.join(QLatin1Char('\n'));
    QVERIFY(log.contains(QStringLiteral("ConnectWord")));
    QVERIFY(log.contains(QStringLiteral("    save active document")));
    QVERIFY(log.contains(QStringLiteral("Return to Word")));
    QVERIFY(log.contains(QStringLiteral("Ry_Temp.pdf")));
    QVERIFY(log.contains(QStringLiteral("copy object selection")));
}

void TestOfficeScripts::fakeOfficePlaysTheOfficeProgram()
{
    RyFakeOffice office;

    // Not running: no hand-over file.
    connectWord(office.handler());
    QVERIFY(!QFile::exists(handOverFilePath()));

    // Running: the path without a line end.
    office.handOverPath = QStringLiteral("/Users/a/Report.docx");
    connectPages(office.handler());
    QFile handOver(handOverFilePath());
    QVERIFY(handOver.open(QIODevice::ReadOnly));
    // Comparing all the bytes shows that neither a line end nor anything else follows the path.
    QCOMPARE(handOver.readAll(), QByteArray("/Users/a/Report.docx"));

    // The Word return takes the picture file the program left.
    returnWord(office.handler());
    // No picture file exists yet, so this return is recorded but yields no picture.
    QVERIFY(office.returnedPicture.isNull());
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(10, 120, 200));
    // QImage::save() creates no folders, so the subfolder comes first.
    QVERIFY(QDir().mkpath(tempDirectory() + QStringLiteral("TemporaryItems")));
    QVERIFY(picture.save(wordReturnPicturePath()));
    returnWord(office.handler());
    QCOMPARE(office.returnedPicture.size(), picture.size());
    // PNG keeps pixels exactly, so one opaque pixel can be compared without a tolerance.
    QCOMPARE(office.returnedPicture.pixel(5, 5), picture.pixel(5, 5));

    // The others paste the clipboard.
    QImage clip(20, 10, QImage::Format_ARGB32);
    // The clipboard picture is 20 x 10 while the file still there is 40 x 30, so the size alone
    // tells which of the two was taken.
    clip.fill(QColor(200, 0, 0));
    QGuiApplication::clipboard()->setImage(clip);
    returnKeynote(office.handler());
    QCOMPARE(office.returnedPicture.size(), clip.size());

    // The conversion writes the PNG only when there is a picture to convert.
    convertClipboard(office.handler());
    QVERIFY(!QFile::exists(convertedClipboardPath()));
    office.convertedPicture = picture;
    convertClipboard(office.handler());
    QCOMPARE(QImage(convertedClipboardPath()).size(), picture.size());

    // Requests that had no effect are recorded too: the first Word return and the first conversion
    // are in the list, in call order.
    QCOMPARE(office.calls(),
        QVector<RyOfficeCall>({ RyOfficeCall::ConnectWord, RyOfficeCall::ConnectPages,
            RyOfficeCall::ReturnWord, RyOfficeCall::ReturnWord, RyOfficeCall::ReturnKeynote,
            RyOfficeCall::ConvertClipboard, RyOfficeCall::ConvertClipboard }));
}

void TestOfficeScripts::windowsPathWritesAndRunsNothing()
{
    {
        RyFakeOffice office;
        extractFromWord(office.handler());
        QCOMPARE(office.calls(), QVector<RyOfficeCall>({ RyOfficeCall::VBScript }));
        const QString script = office.requests[0].script;
        QVERIFY(script.startsWith(QStringLiteral("On Error Resume Next\n")));
        // tempDirectory() ends in a slash, so the file name follows it directly.
        QVERIFY(script.contains(QStringLiteral("\"%1rygExtract.ini\"").arg(tempDirectory())));
        QVERIFY(script.contains(QStringLiteral("\"%1rygExtractFinished.ini\"").arg(tempDirectory())));
        QVERIFY(script.contains(QStringLiteral("ini.WriteLine \"[Extract]\"")));
        QVERIFY(script.contains(QStringLiteral("ini.WriteLine \"number=0\"")));
        // InStr looks for the class code anywhere in the ProgID, so the two need not be equal.
        QVERIFY(script.contains(
            QStringLiteral("InStr(shape.OLEFormat.ProgID, \"%1\")").arg(EmbeddedObjectClassCode)));
    }
    // The program's layer: no temp.vbs, nothing run.
    runVBScript({}, QStringLiteral("WScript.Echo \"x\"\n"));
    // With an empty handler the same call must leave the folder untouched, hidden files included.
    extractFromWord({});
    QCOMPARE(_temporaryEntries(), QStringList());
}

void TestOfficeScripts::boundedProcess_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QString>("output");

    // The length is given because a plain literal would end at the NUL: 3 letters, 2 bytes for the
    // accented one, the NUL and "rest" make 10. cat ends when its input does, so the row also
    // needs the input channel to be closed after writing.
    QTest::newRow("output up to the first NUL, as UTF-8")
        << "/bin/cat" << QStringList() << QByteArray("caf\xc3\xa9\0rest", 10) << true
        << QString::fromUtf8("caf\xc3\xa9");
    // An exit code of 3 still counts as ended: the result tells whether the program finished by
    // itself, not whether it succeeded.
    QTest::newRow("no output") << "/bin/sh" << QStringList({ "-c", "exit 3" }) << QByteArray() << true
                               << QString();
    QTest::newRow("missing program") << "/nonexistent/osascript" << QStringList() << QByteArray("x") << false
                                     << QString();
    // The shell prints and then kills itself. The result is false, yet the output written before
    // that is kept.
    QTest::newRow("killed by a signal")
        << "/bin/sh" << QStringList({ "-c", "printf done; kill -9 $$" }) << QByteArray() << false << "done";
}

void TestOfficeScripts::boundedProcess()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, ended);
    QFETCH(QString, output);

    // Starts with a leftover text, so the rows expecting no output show that it is replaced even
    // when the program cannot be started.
    QString written = QStringLiteral("stale");
    QCOMPARE(runBoundedProcess(program, arguments, input, 10000, &written), ended);
    QCOMPARE(written, output);
}

void TestOfficeScripts::hangingProcessIsStoppedAtTheBound()
{
    // The program prints its process id and never ends by itself: only the
    // bound ends the wait, and the program is stopped there, gone when the
    // call returns.
    QString output;
    // exec replaces the shell with sleep under the same process id, so the printed number is that
    // of the process that hangs. Without it, sleep could be a child that outlives the stopped
    // shell.
    QVERIFY(!runBoundedProcess(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("printf $$; exec sleep 100000") }, QByteArray(), 300,
        &output));
    bool isNumber = false;
    const qint64 processId = output.toLongLong(&isNumber);
    // Zero or a negative number would make kill() address a process group, the test's own for 0,
    // and the check below would say nothing about the program.
    QVERIFY2(isNumber && processId > 0, qPrintable(output));
    // Signal 0 delivers nothing and just asks whether the process exists. A killed process that
    // has not been waited for still exists, so ESRCH shows that it was reaped as well.
    QCOMPARE(::kill(pid_t(processId), 0), -1);
    QCOMPARE(errno, ESRCH);
}

// The clipboard test needs the application object this macro creates. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOfficeScripts)
#include "tst_officescripts.moc"
