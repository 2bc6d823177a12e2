/*
 * Fills one wizard page with two picture choices by handing its texts, images and field names to
 * buildInterviewPage.
 */
#include "dialogs/RyGWizardPageOtherAsymptotes.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyGWizardPageOtherAsymptotes::RyGWizardPageOtherAsymptotes()
{
    // The picture numbers do not follow the order of the choices: the first, "On", uses Other2 and
    // "Off" uses Other1.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Horizontal and Oblique Asymptotes"),
        QT_TRANSLATE_NOOP("QWizardPage",
            "Should I detect and draw horizontal and oblique asymptotes by default?  Please note that "
            "sometimes I might detect asymptotes erroneously"),
        { { "otherAsymptotesOn", ":/Wizard/Resources/RyGAsymptotesOther2.png", QPoint(0, 0) },
            { "otherAsymptotesOff", ":/Wizard/Resources/RyGAsymptotesOther1.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
