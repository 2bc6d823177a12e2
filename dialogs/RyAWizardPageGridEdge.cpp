/*
 * Offers two pictures, grid extension off and on, and registers both buttons as wizard fields. The
 * field names are shared by the whole wizard, so they must stay unique.
 */
#include "dialogs/RyAWizardPageGridEdge.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyAWizardPageGridEdge::RyAWizardPageGridEdge()
{
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Grid"),
        QT_TRANSLATE_NOOP("QWizardPage", "Should I extend the grid to the edge of the plane?"),
        { { "gridEdgeOff", ":/Wizard/Resources/RyAGridEdge1.png", QPoint(0, 0) },
            { "gridEdgeOn", ":/Wizard/Resources/RyAGridEdge2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
