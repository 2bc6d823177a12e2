/*
 * Offers four pictures, one for no broken scales and three for ways to show them, and registers
 * their buttons as wizard fields.
 */
#include "dialogs/RyAWizardPageBrokenScales.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyAWizardPageBrokenScales::RyAWizardPageBrokenScales()
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction and passes them on untranslated, under
    // the context QWizardPage.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Broken Scales"),
        QT_TRANSLATE_NOOP(
            "QWizardPage", "Should I allow broken scales?  If so, how would you like them shown?"),
        { { "brokenNone", ":/Wizard/Resources/RyABrokenScales0.png", QPoint(0, 0) },
            { "broken1", ":/Wizard/Resources/RyABrokenScales1.png", QPoint(1, 0) },
            { "broken2", ":/Wizard/Resources/RyABrokenScales2.png", QPoint(0, 1) },
            { "broken3", ":/Wizard/Resources/RyABrokenScales3.png", QPoint(1, 1) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
