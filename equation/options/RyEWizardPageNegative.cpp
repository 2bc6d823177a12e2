/*
 * Builds the page with three picture choices for the look of negative numbers, each registered as
 * a wizard field.
 */
#include "equation/options/RyEWizardPageNegative.h"

#include "equation/options/OptionPictures.h"
#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyEWizardPageNegative::RyEWizardPageNegative()
{
    initInterviewPictures();
    // The QPoint values differ in x alone, 0 to 2, in the order of the names negative1 to
    // negative3.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Negative Numbers"),
        QT_TRANSLATE_NOOP("QWizardPage", "How should I display negative numbers?"),
        { { "negative1", ":/Interview/Resources/RyENegative1.png", QPoint(0, 0) },
            { "negative2", ":/Interview/Resources/RyENegative2.png", QPoint(1, 0) },
            { "negative3", ":/Interview/Resources/RyENegative3.png", QPoint(2, 0) } },
        160, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
