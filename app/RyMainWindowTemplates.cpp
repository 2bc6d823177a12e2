// Office template installation: the Word macro templates that start the
// office link are copied from the program's installation into Word's
// startup folder.

#include "app/OfficeScripts.h"
#include "app/RyMainWindow.h"

#include "core/PlatformUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

const QStringList& RyMainWindow::wordTemplateNames()
{
    // This program's own template first, then those of the maker's other
    // programs.
    static const QStringList names { QStringLiteral("RyGraph.dotm"), QStringLiteral("RyGeometry.dotm"),
        QStringLiteral("RyStatistics.dotm"), QStringLiteral("RyEquations.dotm"),
        QStringLiteral("RyProbability.dotm"), QStringLiteral("RyTables.dotm") };
    return names;
}

QString RyMainWindow::wordTemplateSourceFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    return folder.left(folder.lastIndexOf(QLatin1Char('/'))) + QLatin1Char('/');
}

QString RyMainWindow::wordDataFolder()
{
    return userDirectory() + QStringLiteral("AppData/Roaming/Microsoft/Word/");
}

QString RyMainWindow::wordStartupFolder()
{
    const QDir folder(wordDataFolder());
    // Real subfolders only: "." or ".." would put the templates into the
    // data folder itself or above it.
    const QStringList names
        = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    if (names.isEmpty())
        return QString();
    // Word's own "Startup" wherever it is, whatever its letter case; else
    // the last subfolder by name (a translated Word names it itself, as
    // "Demarrage").
    QString chosen = names.first();
    for (const QString& name : names) {
        if (name.toUpper() == QLatin1String("STARTUP")) {
            chosen = name;
            break;
        }
    }
    return folder.absolutePath() + QLatin1Char('/') + chosen + QLatin1Char('/');
}

void RyMainWindow::copyWordTemplateFileToUserProfile(bool replace)
{
    qCDebug(ryOffice) << "Timer start" << QTime::currentTime();
    const QString prefix = wordStartupFolder();
    bool removeFailed = false;
    bool copyFailed = false;
    QString failures;
    // Without a startup folder nothing is touched: the names alone would
    // reach files of the working folder.
    if (!prefix.isEmpty()) {
        const QString source = wordTemplateSourceFolder();
        for (const QString& name : wordTemplateNames()) {
            const QString target = prefix + name;
            if (replace && QFileInfo::exists(target) && !QFile::remove(target))
                removeFailed = true;
            const QString from = source + name;
            if (!QFileInfo::exists(from))
                continue;
            // An older copy that could not be removed is not overwritten.
            const bool copied = QFile::copy(from, target);
            if (replace && !copied) {
                failures += QStringLiteral("Failed copying ") + from + QStringLiteral(" to ") + target
                    + QStringLiteral("\r\n");
                copyFailed = true;
            }
            qCDebug(ryOffice) << "QFile::copy" << copied;
        }
    }
    // Everything that failed in one message; what was copied stays.
    if (removeFailed || copyFailed) {
        QString text;
        if (removeFailed)
            text += QStringLiteral("Cannot remove existing files. This is usually caused by Word being open. "
                                   "Please close Word and try again.\r\n\r\n");
        if (copyFailed)
            text += QStringLiteral("Cannot copy files to required location. The following copies have "
                                   "failed.\r\n\r\n")
                + failures;
        askUser(this, QMessageBox::Information, QStringLiteral("Problem With Word Integration"), text);
    }
    qCDebug(ryOffice) << "Timer stop" << QTime::currentTime();
}
