/*
 * Offers two actions on the settings file, each run only after the user answers OK. Resetting
 * removes the file, then has the document and the selected page read their settings again and
 * write them back, so the order of these steps matters.
 */
#include "dialogs/RyG5ResetPreferencesPage.h"

#include "canvas/RyGraphWidget.h"
#include "canvas/RyGraphicCollection.h"

#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

RyG5ResetPreferencesPage::RyG5ResetPreferencesPage(
    RyGraphicCollection* document, RyGraphWidget* selectedPage, QString settingsFile, QWidget* parent)
    : RyPropertiesPage(parent)
    , m_selectedPage(selectedPage)
    , m_document(document)
    , m_settingsFile(settingsFile)
{
    ui.setupUi(this);
    connect(ui.reset, &QPushButton::clicked, this, &RyG5ResetPreferencesPage::reset);
    connect(ui.editConfig, &QPushButton::clicked, this, &RyG5ResetPreferencesPage::editConfig);
}

void RyG5ResetPreferencesPage::reset()
{
    if (QMessageBox::question(this, tr("Reset"), tr("Reset All Options to Factory Defaults"),
            QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    // A failed removal is not reported: the rereads below then keep what the
    // file holds.
    if (!m_settingsFile.isEmpty())
        QFile::remove(m_settingsFile);
    // The reread must follow the removal, or it would bring back the stored values. Writing
    // afterwards puts the reread settings into storage again.
    if (m_document) {
        m_document->readSettings();
        m_document->writeSettings(QStringLiteral("BaseDoc"));
    }
    if (m_selectedPage) {
        // The graph options are read from and written to the same group, "RyG".
        m_selectedPage->graphOptions().readSettings(QStringLiteral("RyG"));
        m_selectedPage->graphOptions().writeSettings(QStringLiteral("RyG"));
    }
}

void RyG5ResetPreferencesPage::editConfig()
{
    if (QMessageBox::question(this, tr("Edit"),
            tr("You should only edit the configuration file if requested by Malvor Software"),
            QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    // The file can be absent, for instance after a reset that had nothing to write back.
    // fromLocalFile() is needed because a plain path with a drive letter would be parsed as a URL
    // scheme.
    if (!m_settingsFile.isEmpty() && QFile::exists(m_settingsFile))
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_settingsFile));
}
