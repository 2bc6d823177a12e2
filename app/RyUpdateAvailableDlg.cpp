/*
 * Fills the update dialog and opens its two pages through the desktop. The constructor puts the
 * product name into the form's texts; the caller then supplies version and addresses, and for a
 * major version calls setMajorUpdate, which replaces the newVersion text written by the
 * constructor.
 */
#include "app/RyUpdateAvailableDlg.h"

#include "app/RyVersionsDataLine.h"
#include "core/PlatformUtilities.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace
{

QString minorText(int minor)
{
    // Three is a minimum width: 2 gives 002 and 20 gives 020, which keeps them apart, while 1234
    // stays whole.
    return QStringLiteral("%1").arg(minor, 3, 10, QLatin1Char('0'));
}

void openWebAddress(const QString& address)
{
    // An address never set is empty, has no scheme or host, and so opens nothing. The check and
    // the opening parse the text equally strictly.
    if (RyVersionsDataLine::isWebAddress(address))
        QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace

RyUpdateAvailableDlg::RyUpdateAvailableDlg(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    const QString product = QLatin1String(ProductName);
    ui.newVersion->setText(ui.newVersion->text().arg(product));
    ui.download->setText(ui.download->text().arg(product));
    ui.closeFirst->setText(ui.closeFirst->text().arg(product));
    connect(ui.OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.download, &QPushButton::clicked, this, &RyUpdateAvailableDlg::download);
    connect(ui.whatsNew, &QPushButton::clicked, this, &RyUpdateAvailableDlg::whatsNew);
}

void RyUpdateAvailableDlg::setNewVersion(int major, int minor)
{
    ui.versionCompare->setText(tr("Current Version %1.%2   -  New Version  %3.%4")
                                   .arg(VersionMajor)
                                   .arg(minorText(VersionMinor))
                                   .arg(major)
                                   .arg(minorText(minor)));
}

void RyUpdateAvailableDlg::setMajorUpdate(int major)
{
    ui.label->setText(tr("%1 %2 Available").arg(QLatin1String(ProductName)).arg(major));
    ui.newVersion->setText(tr("A new MAJOR version update is available for download"));
}

void RyUpdateAvailableDlg::download()
{
    openWebAddress(m_downloadAddress);
}

void RyUpdateAvailableDlg::whatsNew()
{
    openWebAddress(m_whatsNewAddress);
}
