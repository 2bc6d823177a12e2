#include "widgets/ResourceIcons.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

namespace
{

// Owned here; emptied while the application object is destroyed, so that
// no pixmap outlives it.
QHash<QString, QIcon>& decodedIcons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

void forgetDecodedIcons()
{
    decodedIcons().clear();
}

} // namespace

QIcon resourceIcon(const QString& path)
{
    if (!path.startsWith(QLatin1Char(':')))
        return QIcon(path);
    QHash<QString, QIcon>& icons = decodedIcons();
    const auto found = icons.constFind(path);
    if (found != icons.constEnd())
        return *found;
    const QIcon icon(path);
    // A picture not found (its resource not registered yet) is not kept.
    if (icon.isNull())
        return icon;
    if (icons.isEmpty())
        qAddPostRoutine(forgetDecodedIcons);
    icons.insert(path, icon);
    return icon;
}
