// The main window's own window events, the Help and Resources commands and
// the update toggle.

#include "app/RyMainWindow.h"

#include "app/RyUpdateChecker.h"
#include "canvas/RyGraphicBase.h"
#include "canvas/RyGraphicCollection.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace
{

// The application's folder for "%APP%" (letter case significant).
QString withApplicationFolder(QString text)
{
    return text.replace(QLatin1String("%APP%"), QCoreApplication::applicationDirPath());
}

} // namespace

void RyMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_embeddedObjectMode != NotEmbedded) {
        // The office program waits for the picture and the status file; the
        // green tick writes both and ends the process.
        event->ignore();
        greenTick();
        return;
    }
    {
        // Before the save question, so that a cancelled close keeps them too.
        QSettings settings;
        settings.setValue(QStringLiteral("mainWindowGeometry"), saveGeometry());
        settings.setValue(QStringLiteral("mainWindowState"), saveState(0));
        settings.sync();
    }
    if (ensureSaved())
        event->accept();
    else
        event->ignore();
}

void RyMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (RyGraphicBase* page = m_document ? m_document->selected() : nullptr)
        page->deleteCachedImages();
}

void RyMainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
}

bool RyMainWindow::fileExists(QString path)
{
    return QFileInfo::exists(withApplicationFolder(std::move(path)));
}

void RyMainWindow::loadURL(const QString& address, bool mustExist)
{
    const QString resolved = withApplicationFolder(address);
    if (mustExist && !QFileInfo::exists(resolved))
        return;
    // A file address made by hand from an absolute path would have four
    // slashes ("file:///" and the path's own).
    const QUrl url
        = QDir::isAbsolutePath(resolved) ? QUrl::fromLocalFile(resolved) : QUrl(resolved, QUrl::TolerantMode);
    QDesktopServices::openUrl(url);
}

void RyMainWindow::checkForUpdates(bool force)
{
    m_updateChecker->check(force);
}

void RyMainWindow::helpReadFile()
{
    suspendFocusIn();
    loadURL(QLatin1String(HelpDocument), false);
}

void RyMainWindow::helpReadPDF()
{
    suspendFocusIn();
    loadURL(QLatin1String(ManualDocument), false);
}

void RyMainWindow::helpReadWhatsNew()
{
    suspendFocusIn();
    loadURL(QLatin1String(WhatsNewDocument), false);
}

void RyMainWindow::helpReadQuickRef()
{
    suspendFocusIn();
    loadURL(QLatin1String(QuickReferenceDocument), false);
}

void RyMainWindow::helpRegisterMalvorNews()
{
    suspendFocusIn();
    loadURL(QLatin1String(NewsletterPage), false);
}

void RyMainWindow::helpRegisterEmailTutes()
{
    suspendFocusIn();
    loadURL(QLatin1String(EmailTutorialsPage), false);
}

void RyMainWindow::helpCheckForUpdates()
{
    RyUpdateChecker::setCheckEnabled(!RyUpdateChecker::checkEnabled());
}
