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

} // namespace

bool showFolderOnDesktop(const QString& folderPath, const RyShowFolderHandler& showFolder)
{
    if (folderPath.isEmpty())
        return false;
    const QUrl url = QUrl::fromLocalFile(QDir(folderPath).absolutePath());
    return showFolder ? showFolder(url) : desktopShowFolder(url);
}

RyBeepAnswer::RyBeepAnswer(QObject* owner, RyBeepHandler beepHandler)
    : QObject(owner)
    , handler(std::move(beepHandler))
{
}

namespace
{

// The answer of the nearest of `from` and the objects that own it that has
// one; null where none has.
const RyBeepAnswer* nearestAnswer(const QObject* from)
{
    // Parents and owners cannot come round to an object twice in a
    // program's own objects; the count only guards against a mistake.
    constexpr int MostOwners = 1000;
    const QObject* owner = from;
    for (int step = 0; owner && step < MostOwners; ++step) {
        for (const QObject* child : owner->children())
            if (const auto* answer = dynamic_cast<const RyBeepAnswer*>(child))
                return answer;
        const auto* owned = dynamic_cast<const RyBeepOwned*>(owner);
        owner = owner->parent() ? owner->parent() : owned ? owned->beepOwner() : nullptr;
    }
    return nullptr;
}

} // namespace

void systemBeep(const QObject* from)
{
    const RyBeepAnswer* answer = nearestAnswer(from);
    if (answer && answer->handler)
        answer->handler();
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}
