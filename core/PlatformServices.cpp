#include "core/PlatformServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

namespace
{

// The desktop's own way: QDesktopServices hands the URL to the platform
// (xdg-open or the desktop portal on Linux), which starts the file manager
// detached. It needs the GUI application object.
bool desktopShowFolder(const QUrl& folder)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(folder);
}

// The beep handling made last of those alive; null when none is. Each one
// links to the one before it, and takes itself out of the chain when it goes.
RyBeepHandling* latestBeepHandling = nullptr;

} // namespace

bool showFolderOnDesktop(const QString& folderPath, const RyShowFolderHandler& showFolder)
{
    if (folderPath.isEmpty())
        return false;
    const QUrl url = QUrl::fromLocalFile(QDir(folderPath).absolutePath());
    return showFolder ? showFolder(url) : desktopShowFolder(url);
}

RyBeepHandling::RyBeepHandling(RyBeepHandler handler)
    : m_handler(std::move(handler))
    , m_before(latestBeepHandling)
{
    latestBeepHandling = this;
}

RyBeepHandling::~RyBeepHandling()
{
    // Handlings usually go in the reverse order they were made; one that goes
    // earlier is taken out of the middle of the chain.
    RyBeepHandling** link = &latestBeepHandling;
    while (*link && *link != this)
        link = &(*link)->m_before;
    if (*link)
        *link = m_before;
}

void systemBeep()
{
    if (latestBeepHandling && latestBeepHandling->m_handler)
        latestBeepHandling->m_handler();
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}
