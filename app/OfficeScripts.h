#pragma once

// The office link's reach into the office programs (Microsoft Word,
// Microsoft PowerPoint, Pages, Keynote): one AppleScript text per request,
// handed to the system script runner. Nothing here reads a script's answer;
// whatever the program relies on comes back through files in the temporary
// folder (tempDirectory()) or through the clipboard:
// - the hand-over file (handOverFilePath()): a connect script writes the
//   office document's POSIX path into it, without a line end;
// - the Word picture (wordReturnPicturePath()): written by the program before
//   returnWord() inserts it into the Word document;
// - the converted clipboard (convertedClipboardPath()): the PNG that
//   convertClipboard() makes of a PDF picture on the clipboard.
//
// Every request goes to the office layer its caller passes (the window's:
// RyMainWindow::setOfficeHandler); an empty one is the program's own. The
// program's own layer writes the request and its script text to the logging
// category "ry.office" (debug level, off unless asked for with
// QT_LOGGING_RULES="ry.office.debug=true"); on macOS it also runs the script
// with /usr/bin/osascript and waits at most OfficeScriptTimeout for it.
// Elsewhere it runs nothing, which to the program is an office program that
// is not running: no hand-over file appears, no picture is inserted. Tests
// pass a layer of their own that records the requests and plays the office
// program's part.

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(ryOffice)

// The requests the office layer receives.
enum class RyOfficeCall {
    AppleScript, // runAppleScript() with a script of the caller's
    ConnectWord,
    ConnectPowerPoint,
    ConnectPages,
    ConnectKeynote,
    ReturnWord,
    ReturnPowerPoint,
    ReturnPages,
    ReturnKeynote,
    ConvertClipboard,
    // The enter step before the focus step reads the clipboard: the script is
    // the copy request that is NOT sent; the program's layer only logs it.
    EnterWord,
    EnterPowerPoint,
    EnterPages,
    EnterKeynote,
    // The Windows scripting path: logged, never written to a file or run.
    VBScript,
};

// "ConnectWord" for RyOfficeCall::ConnectWord, and so on.
QString officeCallName(RyOfficeCall call);

// The layer: receives each request with its whole script text (lines ended by
// a line feed, the last one too) and returns when the request is done. Each
// request below takes the layer it goes to as `office`; empty: the
// program's own.
using RyOfficeHandler = std::function<void(RyOfficeCall call, const QString& script)>;

// The longest the program waits for one script, in milliseconds. A script
// still running then is stopped; the program goes on as if the office
// program had not answered.
constexpr int OfficeScriptTimeout = 30000;

// The hand-over file's name in the temporary folder.
extern const char* const HandOverFileName;

// tempDirectory() followed by HandOverFileName.
QString handOverFilePath();
// tempDirectory() followed by "TemporaryItems/rytemp.png": the picture the
// Word return inserts.
QString wordReturnPicturePath();
// tempDirectory() followed by "Ry_Temp.png": the clipboard's PDF picture as
// PNG after convertClipboard().
QString convertedClipboardPath();

// Hands one script to the layer and waits for it; the caller learns nothing.
void runAppleScript(const RyOfficeHandler& office, QString script);

// The hand-over tail that every connect script ends with: it turns the
// AppleScript variable filename into a POSIX path and writes it into the
// hand-over file.
QString _writeFilenameToTempfile();

// The connect scripts: the office program saves its front document, and its
// path is handed over (only Word is brought to the front).
void connectWord(const RyOfficeHandler& office);
void connectPowerPoint(const RyOfficeHandler& office);
void connectPages(const RyOfficeHandler& office);
void connectKeyNote(const RyOfficeHandler& office);

// The return scripts: PowerPoint (after deleting its selection), Pages and
// Keynote paste the clipboard into the front document; Word inserts the
// picture at wordReturnPicturePath() in place of the selection or of the last
// floating picture anchored in it.
void returnWord(const RyOfficeHandler& office);
void returnPowerPoint(const RyOfficeHandler& office);
void returnPages(const RyOfficeHandler& office);
void returnKeynote(const RyOfficeHandler& office);

// Writes the clipboard's picture as PDF and converts it to the PNG at
// convertedClipboardPath(). Neither file is deleted, so an older PNG stays
// when the clipboard holds no picture.
void convertClipboard(const RyOfficeHandler& office);

// The enter step of the focus step: asks the office program for nothing, so
// the focus step matches the picture the user copied.
void enterWord(const RyOfficeHandler& office);
void enterPowerpoint(const RyOfficeHandler& office);
void enterPages(const RyOfficeHandler& office);
void enterKeynote(const RyOfficeHandler& office);

// The Windows scripting path, offered on no platform this program runs on:
// the script is logged and handed to the layer, and no temp.vbs is written or
// run. extractFromWord() builds the script that would have Word open every
// embedded graph of its active document for conversion.
void runVBScript(const RyOfficeHandler& office, QString script);
void extractFromWord(const RyOfficeHandler& office);

// The OLE program identifier part that marks this program's embedded
// objects.
extern const char* const EmbeddedObjectClassCode;

// Starts `program` with `arguments` (no shell), writes `input` to its standard
// input and closes it, then waits at most `timeoutMilliseconds` for the
// program to end; one still running then is stopped. `output`, when given,
// receives what the program wrote to its standard output up to the first NUL
// byte, as UTF-8. True when the program ran and ended within the time.
bool runBoundedProcess(const QString& program, const QStringList& arguments, const QByteArray& input,
    int timeoutMilliseconds, QString* output = nullptr);
