/*
 * Offers three pictures of arrow styles and registers each one's button as a wizard field.
 * registerField() is protected in QWizardPage, so the shared builder reaches it through a lambda
 * that captures the page.
 */
#include "dialogs/RyAWizardPageArrows.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyAWizardPageArrows::RyAWizardPageArrows()
{
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Axis Arrows"),
        QT_TRANSLATE_NOOP("QWizardPage", "Select the style of axis arrows you prefer"),
        { { "arrowsBoth", ":/Wizard/Resources/RyAArrows1.png", QPoint(0, 0) },
            { "arrowsPositive", ":/Wizard/Resources/RyAArrows2.png", QPoint(1, 0) },
            { "arrowsNone", ":/Wizard/Resources/RyAArrows3.png", QPoint(2, 0) } },
        160, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
