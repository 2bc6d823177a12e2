#pragma once

#include "app/Ui_RyUpdateAvailableDlg.h"

#include <QDialog>
#include <QString>

// The dialog that announces a newer version: the running version against the
// new one, a button that opens the download page and one that opens the
// release notes (the dialog stays open), and OK.
class RyUpdateAvailableDlg : public QDialog
{
    Q_OBJECT

public:
    explicit RyUpdateAvailableDlg(QWidget* parent = nullptr);

    // The version line: the running version and `major`.`minor`, each
    // minor number written with at least three digits (6.002 for 6.2).
    void setNewVersion(int major, int minor);
    // The heading "Ry Graph <major> Available" and the line announcing a
    // major update.
    void setMajorUpdate(int major);

    // The pages the two buttons open; only http and https addresses are
    // ever opened.
    QString downloadAddress() const { return m_downloadAddress; }
    void setDownloadAddress(const QString& address) { m_downloadAddress = address; }
    QString whatsNewAddress() const { return m_whatsNewAddress; }
    void setWhatsNewAddress(const QString& address) { m_whatsNewAddress = address; }

    Ui_RyUpdateAvailableDlg ui;

public slots:
    void download();
    void whatsNew();

private:
    QString m_downloadAddress;
    QString m_whatsNewAddress;
};
