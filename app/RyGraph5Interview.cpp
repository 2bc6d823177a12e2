// The first-start interview of the product window.

#include "app/RyGraph5.h"

#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/DebugLog.h"
#include "dialogs/InterviewAnswers.h"

#include <QDebug>
#include <QWizard>

void RyGraph5::runInterview()
{
    if (!m_document || m_document->interviewed())
        return;
    // The answers are read from and written to the selected page; without
    // one there is nothing to ask about.
    RyGraphWidget* page = selectedPage();
    if (!page)
        return;
    if (!m_document->interviewFlag()) {
        addInterviewPages(*m_interviewWizard);
        m_document->setInterviewFlag(true);
    }
    // Back to the first page with every answer cleared, then the page's
    // options checked.
    m_interviewWizard->restart();
    presetInterviewFields(*m_interviewWizard, page->graphOptions());
    m_interviewWizard->setWindowTitle(tr("Ry Graph Preferences"));
    m_interviewWizard->show();
}

void RyGraph5::rerunInterview()
{
    m_document->setInterviewed(false);
    runInterview();
    m_document->setInterviewed(true);
}

void RyGraph5::interviewComplete(int result)
{
    qCDebug(ryDebug) << "loadPreferencesFromWizard result" << result;
    if (result != QDialog::Accepted)
        return;
    // The document may have changed while the wizard was open; its pages
    // only, never one that left it.
    RyGraphWidget* page = selectedPage();
    if (!page)
        return;
    applyInterviewFields(*m_interviewWizard, page->graphOptions());
    m_document->setInterviewed(true);
    page->graphOptions().writeSettings(QStringLiteral("RyG"));
    m_document->writeSettings(QStringLiteral("RyG"));
    _spreadPreferences(*page);
}

void RyGraph5::_spreadPreferences(const RyGraphWidget& source)
{
    // A copy: the source page is among the pages it goes to.
    RyOptionGraph4 preferences = source.graphOptions();
    for (RyGraphicBase* each : m_document->pages()) {
        if (auto* graph = qobject_cast<RyGraphWidget*>(each)) {
            graph->UpdateExtendedOptions(preferences);
            graph->updateAll();
        }
    }
}
