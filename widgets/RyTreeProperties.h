#pragma once

#include "widgets/RyFieldsDialog.h"
#include "widgets/Ui_RyTreeProperties.h"

#include <QSet>
#include <QVector>

class QListWidgetItem;
class RyPropertiesPage;

// The frame of every page-based dialog: a list of page titles beside a stack
// of pages, with "Set As Default", "Apply", OK and Cancel underneath. The
// dialog owns its pages and drives them: the page being left writes its
// widgets into its record, the page being shown reloads its widgets, and OK
// writes back the page on show. Cancel writes nothing back, but what pages
// wrote on earlier page switches stays in their records, so a dialog that must
// drop edits on Cancel gives its pages a working copy. A field marked as
// refused keeps what was typed in it while its page writes back and reloads;
// OK with one on any page shown so far writes nothing and opens that page
// at the field.
//
// A derived dialog adds its pages with addWidget, calls resizeandlock() and
// then setCurrentItem with the page to open on.
class RyTreeProperties : public RyFieldsDialog
{
    Q_OBJECT

public:
    // "Set As Default" is shown only with `showSetAsDefault`. "Apply" is
    // connected to nothing; dialogs that do not want it hide it.
    explicit RyTreeProperties(bool showSetAsDefault, QWidget* parent = nullptr);
    ~RyTreeProperties() override;

    // Adds the page to the stack (making it the stack's current page) and its
    // title to the list, and takes the page over. No page operation runs.
    void addWidget(QString title, RyPropertiesPage* page);
    // Dialogs call it once after their last addWidget. It does nothing: the
    // frame sizes itself through its layouts.
    void resizeandlock();

    // The page on show writes its widgets back (update) or stores its
    // defaults (updateDefaults); nothing happens while no page is current.
    void updateFromPage();
    void updateDefaultsFromPage();

    // Opens the page: its row becomes current (loading its widgets), the
    // stack shows it and it takes the keyboard focus. A null page does
    // nothing, and leaves the focus where it is.
    virtual void setCurrentItem(RyPropertiesPage* page);

    // The first marked field of the pages shown so far, in the list's order.
    // A page never shown holds no values yet and writes none.
    QLineEdit* refusedField() const override;

public slots:
    // What "Set As Default" stores; each dialog defines its defaults.
    virtual void setAsDefault() = 0;
    void currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

protected:
    // The page on show writes back, then the dialog closes with Accepted.
    void acceptFields() override;
    // Opens the field's page.
    void showField(QLineEdit* field) override;

    Ui_RyTreeProperties ui;

private:
    static RyPropertiesPage* _pageOf(const QListWidgetItem* item);
    // Runs the page's write-back or reload, and gives each field of the
    // page that was marked as refused the text typed in it back: a page
    // keeps what it refused in view, marked, until it is mended, also
    // across page switches, and OK finds it there.
    void _keepingRefusedTexts(RyPropertiesPage* page, void (RyPropertiesPage::*operation)());

    RyPropertiesPage* m_currentPage = nullptr; // the page last made current through the list
    bool m_showSetAsDefault;
    QVector<RyPropertiesPage*> m_pages; // owned, in order of addition
    QSet<const RyPropertiesPage*> m_shownPages; // of m_pages, loaded at least once
};
