#pragma once

// The program's view of the desktop platform: folders taken from the
// environment, showing a file's folder, starting another program, copying a
// folder tree, the version text and test, keyboard modifiers, icon sizes for
// the screen resolution, and a few small texts.

#include "core/PlatformServices.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Horizontal logical resolution (dots per inch) of the device painted on
// last: a screen widget or a picture being rendered. 0 until the first paint.
// Written only by the painting code of the graph page and the document.
extern int GLOBAL_ReportedDPI;

// The resolution (dots per inch) that picture sizes are given in: 72, set by
// the document and its pages when they are built.
extern int GLOBAL_OSDPI;

// The screen's scaling against the 72 dots per inch of picture sizes:
// reportedDPI() / 72, set by the document widget when it is built. 1 until
// then; never 0.
extern double GLOBAL_Scaling;

// GLOBAL_ReportedDPI, or before the first paint the primary screen's logical
// horizontal resolution (rounded), or 96 without a screen. Always above 0, so
// that icon and picture sizes can be scaled by it before anything painted.
int reportedDPI();

// The program version 6.2.2.
constexpr int VersionMajor = 6;
constexpr int VersionMinor = 2;
constexpr int VersionBuild = 2;

// The product name used in file names.
extern const char* const ProductName;

// An icon size given at 96 dpi scaled to reportedDPI() (truncated).
QSize iconScaler(int width, int height);
QSize iconScaler(int side);

// The application-wide modifier state as of the last input event handled.
bool IsSHIFTpressed();
bool IsCTRLpressed();
bool IsALTpressed();

// The temporary folder, always ending in "/": TMPDIR, else TEMP, else a
// private folder of this user (mode 0700) under the system temporary path.
// Callers append file names directly.
QString tempDirectory();

// HOME (or USERPROFILE when set) followed by "/Documents/".
QString userDirectory();

// userDirectory() + "AppData\Roaming\Malvor\Ry Graph Transient.ini"; nothing
// is created.
QString transientSettings();

// Shows the folder that holds the file or folder `path` in the user's file
// manager through `showFolder` (empty: the desktop's, see
// showFolderOnDesktop) and returns at once. The parent widget is not used.
void openContainingFolder(QWidget* parent, const QString& path, const RyShowFolderHandler& showFolder);

// Starts `program` detached with the single argument `argument` (no shell is
// involved) and returns at once. False when it could not be started.
bool RyShellExecute(QString program, QString argument);

// Copies the plain files of `source` into `target` (created one level deep
// when missing; existing files are not overwritten), then each subfolder
// likewise. Returns the number of files whose copy was attempted; 0 when the
// source does not exist. Relative paths are taken against the working folder.
// Linked folders are not followed, and the target is never copied into itself.
int copyFolder(QString source, QString target);

// The whole text of the file in the locale's encoding, or an empty text.
QString RyLoadStringFromFile(const QString& path);

// "6.002.2"
QString versionString();

// True when this program's version is `major.minor.build` or later.
bool versionCheck(int major, int minor, int build);

bool mobile();
bool desktop();

// "rgb(r,g,b)" for a style sheet.
QString styleSheetString(QColor colour);
QString mobileStyleSheet();

// Suspends the calling thread for `milliseconds` (a negative time counts as
// 0). Returns 0 after a full sleep, -1 when a signal cut it short.
int qSleep(int milliseconds);

// The opening of an HTML page up to and including "<body>", lines ended by
// CR LF; the title is inserted as given.
QString HTMLHeader(QString title);
QString HTMLFooter();

// Grows the rectangle by `amount` on all four sides (shrinks when negative).
void inflateRect(QRect& rect, int amount);
