/*
 * Fills one wizard page with two picture choices by handing its texts, images and field names to
 * buildInterviewPage.
 */
#include "dialogs/RyGWizardPageShading.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyGWizardPageShading::RyGWizardPageShading()
{
    // The macro yields the source text unchanged; it only marks it for translation tools.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Inequation Shading"),
        QT_TRANSLATE_NOOP("QWizardPage", "Which side should be shaded?"),
        { { "shadeAgree", ":/Wizard/Resources/RyGRegion1.png", QPoint(0, 0) },
            { "shadeNotAgree", ":/Wizard/Resources/RyGRegion2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
