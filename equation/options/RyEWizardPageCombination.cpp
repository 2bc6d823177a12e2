/*
 * Builds the page with three picture choices side by side and registers each one as a wizard field
 * under its own name.
 */
#include "equation/options/RyEWizardPageCombination.h"

#include "equation/options/OptionPictures.h"
#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyEWizardPageCombination::RyEWizardPageCombination()
{
    initInterviewPictures();
    // registerField() is a protected member of QWizardPage, so the shared builder gets it through
    // a lambda that captures this page.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Combinations and Permutations"),
        QT_TRANSLATE_NOOP("QWizardPage", "How do you want combinations and permutations rendered?"),
        { { "comb1", ":/Interview/Resources/RyEComb1.png", QPoint(0, 0) },
            { "comb2", ":/Interview/Resources/RyEComb2.png", QPoint(1, 0) },
            { "comb3", ":/Interview/Resources/RyEComb3.png", QPoint(2, 0) } },
        160, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
