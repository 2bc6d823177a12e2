/*
 * Builds the page with three picture choices for the multiplication sign, each registered as a
 * wizard field.
 */
#include "equation/options/RyEWizardPageMultiply.h"

#include "equation/options/OptionPictures.h"
#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyEWizardPageMultiply::RyEWizardPageMultiply()
{
    // The pictures are addressed by resource path, so their bundle is registered before the
    // builder receives the paths.
    initInterviewPictures();
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Multiplication Sign"),
        QT_TRANSLATE_NOOP("QWizardPage", "Which multiplication sign should I use as the default?"),
        { { "multiply1", ":/Interview/Resources/RyEMultiply1.png", QPoint(0, 0) },
            { "multiply2", ":/Interview/Resources/RyEMultiply2.png", QPoint(1, 0) },
            { "multiply3", ":/Interview/Resources/RyEMultiply3.png", QPoint(2, 0) } },
        160, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
