/*
 * Gathers platform helpers: screen resolution and icon sizes, keyboard modifiers, standard
 * folders, folder copying, process starts, version tests and small HTML and style texts. Icon
 * sizes follow the reported resolution, with the primary screen and then 96 as fallbacks. The
 * temporary folder comes from the environment first, and otherwise from a per-user folder whose
 * type, owner and mode are checked on each request. Folder copying makes both paths absolute once,
 * then recurses with the target's canonical path passed down unchanged.
 */
#include "core/PlatformUtilities.h"

#include "core/NumberText.h"
#include "core/PlatformServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTextStream>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

int GLOBAL_ReportedDPI = 0;
int GLOBAL_OSDPI = 72;
double GLOBAL_Scaling = 1.0;

const char* const ProductName = "Ry Graph";

int reportedDPI()
{
    if (GLOBAL_ReportedDPI > 0)
        return GLOBAL_ReportedDPI;
    // The cast gives null without an application object and also for a plain QCoreApplication, so
    // the primary screen is asked for only in a GUI program.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const int dpi = screen ? RyToInt(screen->logicalDotsPerInchX(), 96) : 96;
    // A resolution of 0 or less also falls back to 96, which keeps the icon factor above 0.
    return dpi > 0 ? dpi : 96;
}

static double iconFactor()
{
    // The divisor is a double to keep the fraction: 120 dpi gives 1.25, where integer division
    // would give 1. An icon side of 16 then becomes 20.
    return reportedDPI() / 96.0;
}

QSize iconScaler(int width, int height)
{
    const double factor = iconFactor();
    return QSize(RyToInt(width * factor), RyToInt(height * factor));
}

QSize iconScaler(int side)
{
    return iconScaler(side, side);
}

bool IsSHIFTpressed()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool IsCTRLpressed()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}

bool IsALTpressed()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

// True when `path` is a real folder (not a link) owned by this user that
// nobody else may enter; tightens the mode of a folder of ours if needed.
static bool isPrivateFolder(const QByteArray& path)
{
    struct stat info;
    // lstat examines a link itself instead of what it points to, so a link fails the folder test.
    // The owner is tested before the chmod below, which is therefore tried only on a folder of
    // this user.
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return false;
    // The mask 077 picks the group and other bits: mode 0755 leaves 055, so the folder is set to
    // 0700, while 0700 leaves 0 and needs no change.
    if ((info.st_mode & 077) != 0 && chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

// A folder of this user alone under the system temporary path. Someone else
// may have taken the usual name first (the temporary path is shared): then a
// fresh folder with a unique name serves for the rest of the run.
static QString privateTemporaryFolder()
{
    // Kept between calls so that later requests get the same fallback folder. It is checked again
    // each time, and one that has been removed or replaced is given up for a new search.
    static QString unique;
    if (!unique.isEmpty() && isPrivateFolder(QFile::encodeName(unique)))
        return unique;

    const QString base = QDir::tempPath() + QLatin1Char('/');
    const QString usual = base + QStringLiteral("ry-graph-%1").arg(getuid());
    const QByteArray usualPath = QFile::encodeName(usual);
    // A folder left by an earlier run makes mkdir fail with EEXIST, which is no error here.
    // Whether new or found, the folder must pass the same check before it is used.
    if (mkdir(usualPath.constData(), 0700) == 0 || errno == EEXIST)
        if (isPrivateFolder(usualPath))
            return usual;

    QByteArray pattern = QFile::encodeName(base + QStringLiteral("ry-graph-XXXXXX"));
    // mkdtemp writes the chosen name over the X characters in place, so the pattern must be a
    // writable buffer and is decoded only after the call succeeds.
    if (mkdtemp(pattern.data())) {
        unique = QFile::decodeName(pattern);
        return unique;
    }
    // Nothing could be created: the shared temporary path itself is the last
    // resort, never the working folder.
    return QDir::tempPath();
}

QString tempDirectory()
{
    QString folder = qEnvironmentVariable("TMPDIR");
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TEMP");
    if (folder.isEmpty())
        folder = privateTemporaryFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString userDirectory()
{
    QString home = qEnvironmentVariable("USERPROFILE");
    if (home.isEmpty())
        home = qEnvironmentVariable("HOME");
    return home + QStringLiteral("/Documents/");
}

QString transientSettings()
{
    return userDirectory() + QStringLiteral("AppData\\Roaming\\Malvor\\") + QLatin1String(ProductName)
        + QStringLiteral(" Transient.ini");
}

void openContainingFolder(QWidget* /*parent*/, const QString& path, const RyShowFolderHandler& showFolder)
{
    if (path.isEmpty())
        return;
    // cleanPath drops a trailing "/", so a folder is shown in its parent too.
    showFolderOnDesktop(QFileInfo(QDir::cleanPath(path)).absolutePath(), showFolder);
}

bool RyShellExecute(QString program, QString argument)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, QStringList { argument });
}

// Copies the files of one folder before going into its subfolders, and adds up their counts. A
// failed copy still counts: three files of which one already exists in the target give 3.
static int copyFolderTree(const QString& source, const QString& target, const QString& outermostTarget)
{
    const QDir from(source);
    if (!from.exists())
        return 0;
    if (!QDir(target).exists())
        QDir().mkdir(target);

    int attempted = 0;
    const QString separator = QDir::separator();
    const QStringList files = from.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& name : files) {
        QFile::copy(source + separator + name, target + separator + name);
        ++attempted;
    }
    // A linked folder may lead back up the tree, and a target inside the
    // source would be found again as a subfolder: neither is descended into.
    const QStringList folders
        = from.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : folders) {
        const QString sub = source + separator + name;
        // When /a is copied to /a/b, the subfolder /a/b is the target itself and is skipped.
        // Canonical paths are compared so that links along either path do not hide the match.
        if (QFileInfo(sub).canonicalFilePath() == outermostTarget)
            continue;
        attempted += copyFolderTree(sub, target + separator + name, outermostTarget);
    }
    return attempted;
}

int copyFolder(QString source, QString target)
{
    source = QDir(source).absolutePath();
    target = QDir(target).absolutePath();
    if (!QDir(source).exists())
        return 0;
    if (!QDir(target).exists())
        QDir().mkdir(target);
    // The target must exist by now, because canonicalFilePath gives an empty text for a missing
    // path and the test against copying the target into itself would then match no folder.
    return copyFolderTree(source, target, QFileInfo(target).canonicalFilePath());
}

QString RyLoadStringFromFile(const QString& path)
{
    QFile file(path);
    // Text mode turns CR LF line ends into a single LF while reading. A file that cannot be opened
    // looks to the caller like an empty one.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    return stream.readAll();
}

QString versionString()
{
    // Only the minor number is padded, with zeros to three digits in base 10, so 12 would appear
    // as 012.
    return QStringLiteral("%1.%2.%3")
        .arg(VersionMajor)
        .arg(VersionMinor, 3, 10, QLatin1Char('0'))
        .arg(VersionBuild);
}

bool versionCheck(int major, int minor, int build)
{
    // The first part that differs decides, and later parts are then ignored: against 6.2.2, a
    // request for 6.1.9 is met because 1 is below 2, whatever the build.
    if (major != VersionMajor)
        return major < VersionMajor;
    if (minor != VersionMinor)
        return minor < VersionMinor;
    return build <= VersionBuild;
}

bool mobile()
{
    return false;
}

bool desktop()
{
    return true;
}

QString styleSheetString(QColor colour)
{
    // The alpha of the colour is left out, so a translucent colour comes out as an opaque one.
    return QStringLiteral("rgb(") + RyC(colour.red(), -1) + QLatin1Char(',') + RyC(colour.green(), -1)
        + QLatin1Char(',') + RyC(colour.blue(), -1) + QLatin1Char(')');
}

QString mobileStyleSheet()
{
    return QStringLiteral("QWidget {background-color: white;}");
}

int qSleep(int milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    timespec duration;
    duration.tv_sec = milliseconds / 1000;
    // nanosleep needs the nanoseconds below one billion, hence the split: 1500 ms becomes 1 s and
    // 500000000 ns.
    duration.tv_nsec = long(milliseconds % 1000) * 1000000L;
    return nanosleep(&duration, nullptr);
}

QString HTMLHeader(QString title)
{
    return QStringLiteral("<!DOCTYPE html>\r\n"
                          "<html>\r\n"
                          "<head>\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\">\r\n"
                          "<title>")
        + title
        + QStringLiteral("</title>\r\n"
                         "</head>\r\n"
                         "<body>\r\n");
}

QString HTMLFooter()
{
    // Closes the body and html elements that HTMLHeader leaves open, so the page content belongs
    // between the two texts.
    return QStringLiteral("</body></html>");
}

void inflateRect(QRect& rect, int amount)
{
    // Both dimensions change by twice the amount: 3 turns a width of 10 into 16, and -3 turns it
    // into 4.
    rect.adjust(-amount, -amount, amount, amount);
}
