/*
 * Asks one question with three pictures and registers the radio button of each as a wizard field
 * under its own name.
 */
#include "dialogs/RyAWizardPageOrigin.h"

#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyAWizardPageOrigin::RyAWizardPageOrigin()
{
    // registerField() is a protected member of QWizardPage, so the page passes it on inside a
    // lambda.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Origin Marking"),
        QT_TRANSLATE_NOOP("QWizardPage", "How do you prefer the origin to be marked?"),
        { { "origin1", ":/Wizard/Resources/RyAOrigin1.png", QPoint(0, 0) },
            { "origin2", ":/Wizard/Resources/RyAOrigin2.png", QPoint(1, 0) },
            { "origin3", ":/Wizard/Resources/RyAOrigin3.png", QPoint(2, 0) } },
        160, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
