#include "dialogs/RyAWizardPageGridEdge.h"

#include "dialogs/InterviewPages.h"

#include <QRadioButton>

RyAWizardPageGridEdge::RyAWizardPageGridEdge()
{
    buildInterviewPage(this, "Grid", "Should I extend the grid to the edge of the plane?",
        { { "gridEdgeOff", ":/Wizard/Resources/RyAGridEdge1.png", QPoint(0, 0) },
            { "gridEdgeOn", ":/Wizard/Resources/RyAGridEdge2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
