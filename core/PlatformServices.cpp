#include "core/PlatformServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

static RyShowFolderHandler& showFolderHandler()
{
    static RyShowFolderHandler handler;
    return handler;
}

// The desktop's own way: QDesktopServices hands the URL to the platform
// (xdg-open or the desktop portal on Linux), which starts the file manager
// detached. It needs the GUI application object.
static bool desktopShowFolder(const QUrl& folder)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(folder);
}

RyShowFolderHandler setShowFolderHandler(RyShowFolderHandler handler)
{
    RyShowFolderHandler previous = std::move(showFolderHandler());
    showFolderHandler() = std::move(handler);
    return previous;
}

bool showFolderOnDesktop(const QString& folderPath)
{
    if (folderPath.isEmpty())
        return false;
    const QUrl url = QUrl::fromLocalFile(QDir(folderPath).absolutePath());
    const RyShowFolderHandler& handler = showFolderHandler();
    return handler ? handler(url) : desktopShowFolder(url);
}

static RyBeepHandler& beepHandler()
{
    static RyBeepHandler handler;
    return handler;
}

RyBeepHandler setBeepHandler(RyBeepHandler handler)
{
    RyBeepHandler previous = std::move(beepHandler());
    beepHandler() = std::move(handler);
    return previous;
}

void systemBeep()
{
    if (const RyBeepHandler& handler = beepHandler())
        handler();
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}
