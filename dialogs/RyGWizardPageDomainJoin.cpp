/*
 * Fills one wizard page with two picture choices by handing its texts, images and field names to
 * buildInterviewPage.
 */
#include "dialogs/RyGWizardPageDomainJoin.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyGWizardPageDomainJoin::RyGWizardPageDomainJoin()
{
    // registerField is protected in QWizardPage, so the helper gets it as a lambda made inside the
    // class.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Piecewise Defined Functions"),
        QT_TRANSLATE_NOOP("QWizardPage", "Should I join domain end points on piecewise defined functions?"),
        { { "domainJoin", ":/Wizard/Resources/RyGDomainJoin1.png", QPoint(0, 0) },
            { "domainNotJoin", ":/Wizard/Resources/RyGDomainJoin2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
