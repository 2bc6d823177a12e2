/*
 * Fills the form with the product name, full version and icon at construction; after that the box
 * only has to close itself.
 */
#include "app/RyAboutDialog.h"

#include "core/PlatformUtilities.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

RyAboutDialog::RyAboutDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    ui.product->setText(QStringLiteral("%1 - V%2").arg(QLatin1String(ProductName), versionString()));
    // Looked up in the working folder; without the file the label stays
    // empty.
    const QString iconFile = QStringLiteral("RyGraph.ico");
    if (QFile::exists(iconFile))
        ui.icon->setPixmap(QIcon(iconFile).pixmap(32, 32, QIcon::Normal, QIcon::Off));
    // The title takes only the major version, while the label above carries the whole version
    // string.
    setWindowTitle(QLatin1String(ProductName) + QLatin1Char(' ') + QString::number(VersionMajor));
    connect(ui.ok, &QPushButton::clicked, this, &QDialog::accept);
}
