/*
 * Runs the property pages on a hidden working copy of a graph. The constructor copies options and
 * functions in and picks 2D or 3D pages by the graph's mode; acceptFields copies both back and
 * rebinds the functions. Without acceptFields the copy is simply deleted, and the live options and
 * functions stay as they were.
 */
#include "dialogs/RyGraphProperties5.h"

#include "canvas/RyGraphWidget.h"
#include "core/PlatformServices.h"
#include "dialogs/RyAAxes3DPage.h"
#include "dialogs/RyAAxesPage.h"
#include "dialogs/RyAGrid3DPage.h"
#include "dialogs/RyAGridPage.h"
#include "dialogs/RyAScales3DPage.h"
#include "dialogs/RyAScalesPage.h"
#include "dialogs/RyGFunctionsPage.h"
#include "dialogs/RyGQuickEntry3DPage.h"
#include "dialogs/RyGQuickEntryPage.h"

#include <QPushButton>

// The graph is dereferenced at once, so it must not be null; runEditor checks this before making a
// dialog.
RyGraphProperties5::RyGraphProperties5(RyGraphWidget* graph, QWidget* parent)
    : RyTreeProperties(true, parent)
    , m_graph(graph)
    , m_copy(new RyGraphWidget(nullptr, false, false, 1.0))
{
    m_copy->graphOptions() = m_graph->graphOptions();
    m_copy->functions() = m_graph->functions();
    ui.applyButton->hide();

    // The pages keep pointers into this record, so the copy must stay in place while they are in
    // use.
    RyOptionGraph4& options = m_copy->graphOptions();
    if (m_graph->in3DMode()) {
        setWindowTitle(tr("3D Graph Properties"));
        addWidget(tr("Axes 3D"), new RyAAxes3DPage(&options.spaceOptions));
        // The angle system is kept in the plane options, even for a 3D graph, so it is passed
        // separately.
        addWidget(
            tr("Scales 3D"), new RyAScales3DPage(&options.spaceOptions, &options.planeOptions.AngleSystem));
        addWidget(tr("Grid 3D"), new RyAGrid3DPage(&options.spaceOptions));
        addWidget(tr("Function Properties"), new RyGFunctionsPage(m_copy));
        m_quickEntry3D = new RyGQuickEntry3DPage(m_copy);
        addWidget(tr("Quick Entry 3D"), m_quickEntry3D);
    } else {
        setWindowTitle(tr("Graph Properties"));
        addWidget(tr("Axes"), new RyAAxesPage(&options.planeOptions));
        addWidget(tr("Scales"), new RyAScalesPage(&options.planeOptions));
        addWidget(tr("Grid"), new RyAGridPage(&options.planeOptions));
        addWidget(tr("Function Properties"), new RyGFunctionsPage(m_copy));
        m_quickEntry = new RyGQuickEntryPage(m_copy);
        addWidget(tr("Quick Entry"), m_quickEntry);
    }
    resizeandlock();
    if (m_quickEntry3D)
        setCurrentItem(m_quickEntry3D);
    else
        setCurrentItem(m_quickEntry);
    // Set on the live page as the dialog opens, not in acceptFields, so it does not depend on how
    // the dialog is closed.
    m_graph->space().refitRequested = true;
}

RyGraphProperties5::~RyGraphProperties5()
{
    // The base destructor runs after this body, so the pages briefly outlive the copy and must not
    // use it while being destroyed.
    delete m_copy;
    m_copy = nullptr;
}

void RyGraphProperties5::setFirstKey(QString key)
{
    if (m_graph->in3DMode()) {
        if (m_quickEntry3D)
            m_quickEntry3D->setFirstKey(key);
    } else if (m_quickEntry) {
        m_quickEntry->setFirstKey(key);
    }
}

void RyGraphProperties5::acceptFields()
{
    // Brings the current page's edits into the copy first; otherwise they would be missing from
    // what is copied below.
    updateFromPage();
    m_graph->graphOptions() = m_copy->graphOptions();
    m_graph->functions() = m_copy->functions();
    // The copies still point into the working copy, which dies with the
    // dialog: anything touching them before the page's next regeneration
    // would read freed memory.
    m_graph->BindFunctions();
    QDialog::accept();
}

void RyGraphProperties5::setAsDefault()
{
    updateDefaultsFromPage();
    // Writes the working copy's record, so edits not yet accepted become part of the defaults.
    m_copy->graphOptions().writeSettings(QStringLiteral("RyG"));
    systemBeep(m_graph);
}

bool RyGraphProperties5::runEditor(RyGraphWidget* graph, const QString& firstKey)
{
    if (!graph)
        return false;
    RyGraphProperties5 dialog(graph);
    // The key has to be handed over before exec, which blocks until the dialog closes.
    dialog.setFirstKey(firstKey);
    return dialog.exec() == QDialog::Accepted;
}
