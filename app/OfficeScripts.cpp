/*
 * Builds the AppleScript and VBScript texts that ask an office program to save and name its
 * document, take a picture or convert the clipboard. The requests end in runOffice, which gives
 * the script and a tag for the call to the caller's handler or, without one, to programOffice,
 * which logs it and on macOS may feed it to osascript through runBoundedProcess. What osascript
 * prints is just logged; results come back through files in the temporary directory, so the file
 * names in the scripts and in the path functions have to agree.
 */
#include "app/OfficeScripts.h"

#include "core/PlatformUtilities.h"

#include <QProcess>

#include <algorithm>
#include <initializer_list>

Q_LOGGING_CATEGORY(ryOffice, "ry.office", QtWarningMsg)

const char* const HandOverFileName = "ryg2011.dat";
// extractFromWord looks for this text in the ProgID of Word's floating shapes.
const char* const EmbeddedObjectClassCode = "RyGraph";

// The office script runner and its arguments (macOS only).
static const char* const ScriptRunner = "/usr/bin/osascript";

// The switch has no default, so a compiler can warn when a new call has no name here. A value
// outside the enumeration gives a null string.
QString officeCallName(RyOfficeCall call)
{
    switch (call) {
    case RyOfficeCall::AppleScript:
        return QStringLiteral("AppleScript");
    case RyOfficeCall::ConnectWord:
        return QStringLiteral("ConnectWord");
    case RyOfficeCall::ConnectPowerPoint:
        return QStringLiteral("ConnectPowerPoint");
    case RyOfficeCall::ConnectPages:
        return QStringLiteral("ConnectPages");
    case RyOfficeCall::ConnectKeynote:
        return QStringLiteral("ConnectKeynote");
    case RyOfficeCall::ReturnWord:
        return QStringLiteral("ReturnWord");
    case RyOfficeCall::ReturnPowerPoint:
        return QStringLiteral("ReturnPowerPoint");
    case RyOfficeCall::ReturnPages:
        return QStringLiteral("ReturnPages");
    case RyOfficeCall::ReturnKeynote:
        return QStringLiteral("ReturnKeynote");
    case RyOfficeCall::ConvertClipboard:
        return QStringLiteral("ConvertClipboard");
    case RyOfficeCall::EnterWord:
        return QStringLiteral("EnterWord");
    case RyOfficeCall::EnterPowerPoint:
        return QStringLiteral("EnterPowerPoint");
    case RyOfficeCall::EnterPages:
        return QStringLiteral("EnterPages");
    case RyOfficeCall::EnterKeynote:
        return QStringLiteral("EnterKeynote");
    case RyOfficeCall::VBScript:
        return QStringLiteral("VBScript");
    }
    return QString();
}

// The name is appended directly, so tempDirectory() has to end in a separator. The connect scripts
// write to the same file name under TMPDIR, and the path is right only while both mean the same
// folder.
QString handOverFilePath()
{
    return tempDirectory() + QLatin1String(HandOverFileName);
}

// The script of returnWord looks for rytemp.png in the temporary items folder, so the picture has
// to be written before that script runs.
QString wordReturnPicturePath()
{
    return tempDirectory() + QStringLiteral("TemporaryItems/rytemp.png");
}

// The file that the script of convertClipboard saves; its name is spelled out again there.
QString convertedClipboardPath()
{
    return tempDirectory() + QStringLiteral("Ry_Temp.png");
}

// The lines, each ended by a line feed. The sources are UTF-8.
static QString scriptText(std::initializer_list<const char*> lines)
{
    QString script;
    for (const char* line : lines) {
        script += QString::fromUtf8(line);
        script += QLatin1Char('\n');
    }
    return script;
}

// Only scripts that ask something of an office program are run; the enter
// step's copy requests and the Windows scripts are never sent.
static bool isSent(RyOfficeCall call)
{
    // A call added to the enumeration is sent by default; one that must not run needs a case here.
    switch (call) {
    case RyOfficeCall::EnterWord:
    case RyOfficeCall::EnterPowerPoint:
    case RyOfficeCall::EnterPages:
    case RyOfficeCall::EnterKeynote:
    case RyOfficeCall::VBScript:
        return false;
    default:
        return true;
    }
}

// The program's own layer.
static void programOffice(RyOfficeCall call, const QString& script)
{
    // Logged before the test below, so scripts that are not sent show up in the debug output too.
    qCDebug(ryOffice).noquote() << officeCallName(call) << "\n" << script;
    if (!isSent(call))
        return;
#if defined(Q_OS_MACOS)
    QString output;
    // The script goes in through standard input, which osascript reads when no file is named, so
    // its quotes and line breaks need no shell or argument escaping. The option -l fixes the
    // language.
    const bool ended = runBoundedProcess(QLatin1String(ScriptRunner),
        { QStringLiteral("-l"), QStringLiteral("AppleScript") }, script.toUtf8(), OfficeScriptTimeout,
        &output);
    qCDebug(ryOffice).noquote() << output;
    if (!ended)
        qCDebug(ryOffice) << "The office script did not end within" << OfficeScriptTimeout << "ms";
#else
    qCDebug(ryOffice) << "Not run: no" << ScriptRunner << "on this platform";
#endif
}

// A handler replaces programOffice altogether, including its isSent test: it also receives the
// enter requests and the Windows scripts.
static void runOffice(const RyOfficeHandler& office, RyOfficeCall call, const QString& script)
{
    if (office)
        office(call, script);
    else
        programOffice(call, script);
}

void runAppleScript(const RyOfficeHandler& office, QString script)
{
    runOffice(office, RyOfficeCall::AppleScript, script);
}

// The common tail of the connect scripts. It expects the variable filename, set by the part before
// it; if that part failed, the first line here raises an error and the script stops before the
// hand-over file is opened. Setting the end of file to 0 drops the old content, so a shorter path
// leaves no rest of a longer one. AppleScript ignores case in names: fileName2 and filename2 are
// the same variable.
QString _writeFilenameToTempfile()
{
    // The first line appears twice; the second is redundant but harmless.
    return scriptText(
               { "set fileName2 to POSIX path of filename", "set tempFile to system attribute \"TMPDIR\"" })
        + QStringLiteral("set tempFile to tempFile & \"") + QLatin1String(HandOverFileName)
        + QStringLiteral("\"\n")
        + scriptText({ "set fileName2 to POSIX path of filename",
            "set newFile to (open for access tempFile with write permission)", "set eof newFile to 0",
            "write filename2 to newFile", "close access newFile" });
}

// clang-format off
void connectWord(const RyOfficeHandler& office)
{
    // Word gives the folder and the name apart, so they are joined by a colon, the separator of
    // classic Mac paths: "Disk:Docs" and "a.docx" make "Disk:Docs:a.docx", which the tail turns
    // into a POSIX path.
    runOffice(office, RyOfficeCall::ConnectWord, scriptText({
        "try",
        "tell application \"Microsoft Word\"",
        "    activate",
        "\t reopen",
        "    save active document",
        "    set filename to path of active document & \":\" & name of active document",
        "end tell",
        "end try",
    }) + _writeFilenameToTempfile());
}

void connectPowerPoint(const RyOfficeHandler& office)
{
    // The full name already includes the folder, so nothing is joined here.
    runOffice(office, RyOfficeCall::ConnectPowerPoint, scriptText({
        "try",
        "tell application \"Microsoft Powerpoint\"",
        "    save active presentation",
        "    set filename to full name of active presentation",
        "end tell",
        "end try",
    }) + _writeFilenameToTempfile());
}

void connectPages(const RyOfficeHandler& office)
{
    // Here filename becomes a reference to a file instead of text; the tail's POSIX path step
    // makes text of it.
    runOffice(office, RyOfficeCall::ConnectPages, scriptText({
        "try",
        "tell application \"Pages\"",
        "    set doc to first document",
        "\t  save doc",
        "    set filename to file of doc",
        "end tell",
        "end try",
    }) + _writeFilenameToTempfile());
}

void connectKeyNote(const RyOfficeHandler& office)
{
    runOffice(office, RyOfficeCall::ConnectKeynote, scriptText({
        "try",
        "tell application \"Keynote\"",
        "    set doc to first slideshow",
        "\t  save doc",
        "    set filename to file of doc",
        "end tell",
        "end try",
    }) + _writeFilenameToTempfile());
}

// Pages and Keynote: bring the program to the front and paste.
static QString pasteReturn(const char* application)
{
    // The keystroke goes to whatever program is in front, so the activation has to come first, and
    // the picture must already be on the clipboard. macOS lets System Events send keys only with
    // the user's permission; a refusal is swallowed by the try block.
    return scriptText({ "try" })
        + QStringLiteral("tell application \"%1\"\n").arg(QLatin1String(application))
        + scriptText({
            "    activate",
            "end tell",
            "tell application \"System Events\" to keystroke \"v\" using {command down}",
            "end try",
        });
}

// The strict comparisons with t_start - 1 and t_end + 1 include both ends: a selection from 10 to
// 20 takes pictures whose anchor ends at 10 through 20. The loop leaves pic and its saved position
// at the last picture found, and that one alone is deleted, after the new picture has been made at
// its anchor. The relative vertical position is set before the top because Word measures the top
// from it.
void returnWord(const RyOfficeHandler& office)
{
    // Replaces the last floating picture anchored in the selection by the
    // picture file, at the same anchor and position; otherwise replaces the
    // selected text (or the insertion point) by an inline picture.
    const QString script = scriptText({
        "try",
        "set tfile to path to temporary items as string",
        "set tfile2 to tfile & \"rytemp.png\"",
        "tell application \"Microsoft Word\" to activate",
        "activate",
        "tell application \"Microsoft Word\" to set {start of content:t_start, end of content:t_end} to text object of selection",
        "tell application \"Microsoft Word\" to set float to shapes of active document whose end of content of its anchor > t_start - 1 and end of content of its anchor < t_end + 1",
        "tell application \"Microsoft Word\" to set numpics to count of float",
        "if numpics > 0 then --replacing a floating image",
        "tell application \"Microsoft Word\" to repeat with pic in float",
        "tell application \"Microsoft Word\" to set rvp to relative vertical position of pic",
        "tell application \"Microsoft Word\" to set a to anchor of pic",
        "tell application \"Microsoft Word\" to set t to top of pic",
        "tell application \"Microsoft Word\" to set l to left position of pic",
        "end repeat",
        "tell application \"Microsoft Word\" to tell active document to set np to make new picture at a with properties {file name:tfile2, save with document:true, anchor:a}",
        "tell application \"Microsoft Word\" to set relative vertical position of np to rvp",
        "tell application \"Microsoft Word\" to set top of np to t",
        "tell application \"Microsoft Word\" to set left position of np to l",
        "tell application \"Microsoft Word\" to delete pic",
        "else",
        "tell application \"Microsoft Word\" to set x to text object of selection",
        "if (t_end - t_start > 0) then --something selected",
        "tell application \"Microsoft Word\" to delete selection",
        "end if",
        "tell application \"Microsoft Word\" to tell active document to make new inline picture at before x with properties {file name:tfile2, save with document:true}",
        "end if",
        "end try",
    });
    // Also logged when a handler takes the call, since programOffice is not reached then.
    qCDebug(ryOffice) << "Return to Word";
    qCDebug(ryOffice).noquote() << script;
    runOffice(office, RyOfficeCall::ReturnWord, script);
}

// The steps share one try block, so an error in one of them skips those after it, the paste
// included.
void returnPowerPoint(const RyOfficeHandler& office)
{
    // The selection is deleted first, so that a selected old picture is
    // replaced by the pasted one.
    runOffice(office, RyOfficeCall::ReturnPowerPoint, scriptText({
        "try",
        "tell application \"Microsoft Powerpoint\"",
        "   activate",
        "   delete selection",
        "end tell",
        "tell application \"System Events\" to keystroke \"v\" using {command down}",
        "end try",
    }));
}

void returnPages(const RyOfficeHandler& office)
{
    runOffice(office, RyOfficeCall::ReturnPages, pasteReturn("Pages"));
}

void returnKeynote(const RyOfficeHandler& office)
{
    runOffice(office, RyOfficeCall::ReturnKeynote, pasteReturn("Keynote"));
}

// The PDF data goes to Ry_Temp.pdf first, because Image Events opens files, not the clipboard.
// That file is emptied before the write and closed before Image Events opens it. The error branch
// closes it again, inside a try of its own, since the failure may have come before the file was
// open or after it was closed.
void convertClipboard(const RyOfficeHandler& office)
{
    // «class PDF » is AppleScript's name of the clipboard's PDF flavour; the
    // chevrons are U+00AB and U+00BB.
    runOffice(office, RyOfficeCall::ConvertClipboard, scriptText({
        "set myPath to system attribute \"TMPDIR\"",
        "set myPath to myPath & \"Ry_Temp.pdf\"",
        "set destPath to system attribute \"TMPDIR\"",
        "set destPath to destPath & \"Ry_Temp.png\"",
        "try",
        "set myFile to (open for access myPath with write permission)",
        "set eof myFile to 0",
        "write (the clipboard as (\u00abclass PDF \u00bb)) to myFile",
        "close access myFile",
        "tell application \"Image Events\"",
        "launch",
        "set imageFile to (open myPath)",
        "save imageFile as PNG in destPath",
        "end tell",
        "on error",
        "try",
        "close access myFile",
        "end try",
        "end try",
    }));
}
// clang-format on

// The copy request an enter step could send; it is handed to the layer but
// never run.
static QString copyRequest(const char* application)
{
    return scriptText({ "try" }) + QStringLiteral("tell application \"%1\"\n").arg(QLatin1String(application))
        + scriptText({ "copy object selection", "end tell", "end try" });
}

void enterWord(const RyOfficeHandler& office)
{
    runOffice(office, RyOfficeCall::EnterWord, copyRequest("Microsoft Word"));
}

// Copies by a Command-C keystroke instead of a copy command, so the script brings PowerPoint to
// the front first.
void enterPowerpoint(const RyOfficeHandler& office)
{
    runOffice(office, RyOfficeCall::EnterPowerPoint,
        scriptText({ "try", "tell application \"Microsoft Powerpoint\"", "activate", "end tell",
            "tell application \"System Events\" to keystroke \"c\" using {command down}", "end try" }));
}

void enterPages(const RyOfficeHandler& office)
{
    runOffice(office, RyOfficeCall::EnterPages, copyRequest("Pages"));
}

void enterKeynote(const RyOfficeHandler& office)
{
    runOffice(office, RyOfficeCall::EnterKeynote, copyRequest("Keynote"));
}

// isSent refuses this call, so without a handler the script is logged and nothing runs.
void runVBScript(const RyOfficeHandler& office, QString script)
{
    qCDebug(ryOffice) << "Start running VBScript";
    qCDebug(ryOffice).noquote() << script;
    runOffice(office, RyOfficeCall::VBScript, script);
    qCDebug(ryOffice) << "Finish calling VB script";
}

// A VBScript string literal: quotes doubled.
static QString vbString(QString text)
{
    // Doubling is how VBScript writes a quote inside a literal: a"b becomes "a""b". The outer
    // quotes are included, so the places that insert the result add none.
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Builds a script that saves the active Word document, writes its name to rygExtract.ini,
// activates the embedded objects one after another with pauses between them, and creates
// rygExtractFinished.ini last, as the sign that the loops are over. Inline shapes are activated
// without a test, floating ones by their ProgID.
void extractFromWord(const RyOfficeHandler& office)
{
    const QString folder = tempDirectory();
    const QString extractFile = vbString(folder + QStringLiteral("rygExtract.ini"));
    const QString finishedFile = vbString(folder + QStringLiteral("rygExtractFinished.ini"));
    const QString classCode = vbString(QLatin1String(EmbeddedObjectClassCode));
    QString script;
    // GetObject with its first argument left out attaches to a Word that is already running. With
    // On Error Resume Next a failing statement does not stop the script, so it still goes on to
    // the finished file.
    script += QStringLiteral("On Error Resume Next\n"
                             "Set word = GetObject(, \"Word.Application\")\n"
                             "Set document = word.ActiveDocument\n"
                             "document.Save\n"
                             "Set files = CreateObject(\"Scripting.FileSystemObject\")\n");
    // True lets the call overwrite a file left by an earlier run. Each placeholder is filled on
    // its own piece of text, so a percent sign in the path is not taken for another placeholder.
    script += QStringLiteral("Set ini = files.CreateTextFile(%1, True)\n").arg(extractFile);
    script += QStringLiteral("ini.WriteLine \"[Extract]\"\n"
                             "ini.WriteLine \"fileName=\" & document.FullName\n"
                             "ini.WriteLine \"number=0\"\n"
                             "ini.Close\n"
                             "WScript.Sleep 2000\n"
                             "For Each shape In document.InlineShapes\n"
                             "    shape.Activate\n"
                             "    WScript.Sleep 500\n"
                             "Next\n"
                             "For Each shape In document.Shapes\n");
    // InStr counts from 1 and gives 0 when nothing is found, so the code may stand anywhere in the
    // ProgID.
    script += QStringLiteral("    If InStr(shape.OLEFormat.ProgID, %1) > 0 Then\n").arg(classCode);
    script += QStringLiteral("        shape.Activate\n"
                             "        WScript.Sleep 500\n"
                             "    End If\n"
                             "Next\n"
                             "WScript.Sleep 500\n");
    script += QStringLiteral("Set finished = files.CreateTextFile(%1, True)\n").arg(finishedFile);
    script += QStringLiteral("finished.Write \"Finished\"\n"
                             "finished.Close\n");
    runVBScript(office, script);
}

// Runs a program with the given input and waits for its end. The limit applies to the start and to
// the run separately, so with 5000 ms a call can take about 10 seconds, plus up to one more after
// a kill. The output is cleared first and stays empty when the program does not start.
bool runBoundedProcess(const QString& program, const QStringList& arguments, const QByteArray& input,
    int timeoutMilliseconds, QString* output)
{
    if (output)
        output->clear();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadWrite);
    // QProcess takes a negative time as no limit, so a negative timeout is raised to 0.
    if (!process.waitForStarted(std::max(timeoutMilliseconds, 0)))
        return false;
    process.write(input);
    // Signals the end of the input. A program that reads its standard input to the end would
    // otherwise wait until the timeout.
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(std::max(timeoutMilliseconds, 0));
    // Read before the kill below, so what a timed-out program has printed so far still reaches the
    // caller.
    QByteArray bytes = process.readAllStandardOutput();
    const int nul = bytes.indexOf('\0');
    // The text ends at the first zero byte: "ab", a zero byte and "cd" give "ab".
    if (nul >= 0)
        bytes.truncate(nul);
    if (output)
        *output = QString::fromUtf8(bytes);
    if (!ended) {
        // Waits up to a second after the kill, so that the process has normally ended before its
        // QProcess object is destroyed.
        process.kill();
        process.waitForFinished(1000);
    }
    // A crash counts as failure, but a non-zero exit code does not: a script that ended with an
    // error still gives true.
    return ended && process.exitStatus() == QProcess::NormalExit;
}
