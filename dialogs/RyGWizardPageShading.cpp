#include "dialogs/RyGWizardPageShading.h"

#include "dialogs/InterviewPages.h"

#include <QRadioButton>

RyGWizardPageShading::RyGWizardPageShading()
{
    buildInterviewPage(this, "Inequation Shading", "Which side should be shaded?",
        { { "shadeAgree", ":/Wizard/Resources/RyGRegion1.png", QPoint(0, 0) },
            { "shadeNotAgree", ":/Wizard/Resources/RyGRegion2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
