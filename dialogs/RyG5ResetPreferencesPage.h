#pragma once

#include "dialogs/Ui_RyG5ResetPreferencesPage.h"
#include "widgets/RyPropertiesPage.h"

#include <QString>

class RyGraphWidget;
class RyGraphicCollection;

// The "Reset" page of the preferences. Its two buttons act at once, each
// after a question: "Reset" removes the settings file and makes the document
// settings and the selected page's graph options reread their defaults and
// store them again; "Edit Configuration File" opens the settings file with
// the desktop's application for it. Neither is undone by the dialog's Cancel.
// Document and page are not owned; without a page only the document settings
// are reread.
class RyG5ResetPreferencesPage : public RyPropertiesPage
{
    Q_OBJECT

public:
    RyG5ResetPreferencesPage(RyGraphicCollection* document, RyGraphWidget* selectedPage, QString settingsFile,
        QWidget* parent = nullptr);

public slots:
    void reset();
    void editConfig();

private:
    RyGraphWidget* m_selectedPage;
    RyGraphicCollection* m_document;
    QString m_settingsFile; // full path
    Ui_ryg5resetpreferencespage ui;
};
