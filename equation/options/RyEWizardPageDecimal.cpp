/*
 * Builds the page with two picture choices for the height of the decimal point, each registered as
 * a wizard field.
 */
#include "equation/options/RyEWizardPageDecimal.h"

#include "equation/options/OptionPictures.h"
#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyEWizardPageDecimal::RyEWizardPageDecimal()
{
    initInterviewPictures();
    // QT_TRANSLATE_NOOP only marks the texts for translation in the context "QWizardPage" and
    // passes the literals on unchanged.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Decimal Point Location"),
        QT_TRANSLATE_NOOP("QWizardPage",
            "Do you want me to raise the decimal point? Locations that use , as a decimal point should leave "
            "this as lowered."),
        { { "decimal1", ":/Interview/Resources/RyEDecimal1.png", QPoint(0, 0) },
            { "decimal2", ":/Interview/Resources/RyEDecimal2.png", QPoint(1, 0) } },
        240, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
