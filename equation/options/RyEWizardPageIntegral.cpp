/*
 * Builds the page with two picture choices for the integral style, each registered as a wizard
 * field.
 */
#include "equation/options/RyEWizardPageIntegral.h"

#include "equation/options/OptionPictures.h"
#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyEWizardPageIntegral::RyEWizardPageIntegral()
{
    initInterviewPictures();
    // The names given here become the field names, which have to be unique across all pages of one
    // wizard.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Integral Style"),
        QT_TRANSLATE_NOOP("QWizardPage", "Pick the style of integral you wish to be the default?"),
        { { "integral1", ":/Interview/Resources/RyEIntegral1.png", QPoint(0, 0) },
            { "integral2", ":/Interview/Resources/RyEIntegral2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
