/*
 * Fills one wizard page with two picture choices by handing its texts, images and field names to
 * buildInterviewPage.
 */
#include "dialogs/RyGWizardPageFeasibleRegion.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyGWizardPageFeasibleRegion::RyGWizardPageFeasibleRegion()
{
    // The compiler joins the split literals, so the whole sentence is the translation key;
    // rewording any part loses existing translations.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Systems of Inequations"),
        QT_TRANSLATE_NOOP("QWizardPage",
            "When drawing systems of inequations (for linear programming), should I graph half-planes or "
            "just the feasible region?"),
        { { "feasibleRegionOn", ":/Wizard/Resources/RyGFeasible1.png", QPoint(0, 0) },
            { "feasibleRegionOff", ":/Wizard/Resources/RyGFeasible2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
