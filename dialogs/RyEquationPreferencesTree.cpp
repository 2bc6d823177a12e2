/*
 * Builds the seven option pages over one shared record and stores that record as the default
 * settings on request. All pages get the same pointer, so what one page writes is what the others
 * load later.
 */
#include "dialogs/RyEquationPreferencesTree.h"

#include "core/PlatformServices.h"
#include "dialogs/RyEOptionsFontPage.h"
#include "dialogs/RyEOptionsMatixPage.h"
#include "dialogs/RyEOptionsStylePage.h"
#include "equation/RyEOptions.h"
#include "equation/options/RyEOptionsLogicPage.h"
#include "equation/options/RyEOptionsMacrosPage.h"
#include "equation/options/RyEOptionsUnits.h"
#include "equation/options/RyEOptionsVectorPage.h"

RyEquationPreferencesTree::RyEquationPreferencesTree(RyEOptions* options, QWidget* parent)
    : RyTreeProperties(true, parent)
    , m_options(options)
{
    setWindowTitle(tr("Equation Options"));
    // Kept in a member because the dialog opens on this page once all the pages have been added.
    m_fontPage = new RyEOptionsFontPage(m_options);
    addWidget(tr("Fonts"), m_fontPage);
    addWidget(tr("Vectors"), new RyEOptionsVectorPage(m_options));
    addWidget(tr("Styles"), new RyEOptionsStylePage(m_options));
    addWidget(tr("Logic Symbols"), new RyEOptionsLogicPage(m_options));
    addWidget(tr("Units"), new RyEOptionsUnits(m_options));
    addWidget(tr("Matrix"), new RyEOptionsMatixPage(m_options));
    addWidget(tr("Shortcuts"), new RyEOptionsMacrosPage(m_options));
    resizeandlock();
    setCurrentItem(m_fontPage);
}

void RyEquationPreferencesTree::setAsDefault()
{
    if (!m_options)
        return;
    // Has to come before writeSettings(): edits on the page on show are not in the record until
    // this call, and the settings would miss them.
    updateDefaultsFromPage();
    m_options->writeSettings(QStringLiteral("Default Equation Options"));
    systemBeep(this);
}
