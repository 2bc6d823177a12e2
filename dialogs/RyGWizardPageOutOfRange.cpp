/*
 * Fills one wizard page with two picture choices by handing its texts, images and field names to
 * buildInterviewPage.
 */
#include "dialogs/RyGWizardPageOutOfRange.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyGWizardPageOutOfRange::RyGWizardPageOutOfRange()
{
    // The lambda captures this page, so each button is registered as a field of this page.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Out of Range Arrows"),
        QT_TRANSLATE_NOOP("QWizardPage", "Should I add arrowheads to functions which leave the plane?"),
        { { "outOfRangeOn", ":/Wizard/Resources/RyGOutOfRange1.png", QPoint(0, 0) },
            { "outOfRangeOff", ":/Wizard/Resources/RyGOutOfRange2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
