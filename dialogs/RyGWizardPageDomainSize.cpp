/*
 * Fills one wizard page with three picture choices by handing its texts, images and field names to
 * buildInterviewPage.
 */
#include "dialogs/RyGWizardPageDomainSize.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyGWizardPageDomainSize::RyGWizardPageDomainSize()
{
    // A QWizard keeps the fields of its pages in one namespace, so these names must be unique
    // across the whole wizard.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Domains and Point Discontinuities"),
        QT_TRANSLATE_NOOP("QWizardPage", "What size should I draw domain marks and point discontinuities?"),
        { { "domainSize1", ":/Wizard/Resources/RyGDomainSize1.png", QPoint(0, 0) },
            { "domainSize2", ":/Wizard/Resources/RyGDomainSize2.png", QPoint(1, 0) },
            { "domainSize3", ":/Wizard/Resources/RyGDomainSize3.png", QPoint(2, 0) } },
        160, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
