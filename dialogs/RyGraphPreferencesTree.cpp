/*
 * Assembles the preferences dialog by giving each page a pointer to the live data it edits. The
 * tree itself holds no settings, so storing is left to the pages.
 */
#include "dialogs/RyGraphPreferencesTree.h"

#include "canvas/RyGraphWidget.h"
#include "dialogs/RyAxesPreferencesPage.h"
#include "dialogs/RyG5ResetPreferencesPage.h"
#include "dialogs/RyGeneralPreferencesPage.h"
#include "dialogs/RyGraphPreferencesPage.h"

RyGraphPreferencesTree::RyGraphPreferencesTree(
    RyGraphicCollection* document, RyGraphWidget* selectedPage, QString settingsFile, QWidget* parent)
    : RyTreeProperties(false, parent)
    , m_selectedPage(selectedPage)
    , m_settingsFile(settingsFile)
{
    setWindowTitle(tr("Ry Graph Preferences"));
    // The option pages point into the selected page's own record, so that widget must outlive
    // them. A null selection is passed on as null options.
    RyOptionGraph4* options = selectedPage ? &selectedPage->graphOptions() : nullptr;
    auto* axes = new RyAxesPreferencesPage(options ? &options->planeOptions : nullptr);
    addWidget(tr("Axes"), axes);
    addWidget(tr("Graph"), new RyGraphPreferencesPage(options));
    addWidget(tr("General"), new RyGeneralPreferencesPage(document));
    addWidget(tr("Reset"), new RyG5ResetPreferencesPage(document, selectedPage, settingsFile));
    resizeandlock();
    setCurrentItem(axes);
}

void RyGraphPreferencesTree::setAsDefault() { }
