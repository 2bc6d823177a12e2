/*
 * Fills one wizard page with two picture choices by handing its texts, images and field names to
 * buildInterviewPage.
 */
#include "dialogs/RyGWizardPageVerticalAsymptotes.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyGWizardPageVerticalAsymptotes::RyGWizardPageVerticalAsymptotes()
{
    // Code that reads the answer must use these exact field names, since wizard fields are looked
    // up by string.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Vertical Asymptotes"),
        QT_TRANSLATE_NOOP("QWizardPage", "Should I draw vertical asymptotes?"),
        { { "vertAsymptotesOn", ":/Wizard/Resources/RyGAsymptotes1.png", QPoint(0, 0) },
            { "vertAsymptotesOff", ":/Wizard/Resources/RyGAsymptotes2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
