/*
 * Lays out the interview page on lowercase vectors: four pictures in one row, passed with title
 * and question to the shared page builder.
 */
#include "equation/options/RyEWizardPageVector.h"

#include "equation/options/OptionPictures.h"
#include "widgets/InterviewPages.h"

#include <QCoreApplication>
#include <QRadioButton>

RyEWizardPageVector::RyEWizardPageVector()
{
    initInterviewPictures();
    // registerField is a protected member of QWizardPage, so the builder gets it wrapped in a
    // lambda made here.
    buildInterviewPage(this, QT_TRANSLATE_NOOP("QWizardPage", "Lowercase Vectors"),
        QT_TRANSLATE_NOOP("QWizardPage", "How should I display lowercase vectors?"),
        { { "vector1", ":/Interview/Resources/RyEVector1.png", QPoint(0, 0) },
            { "vector2", ":/Interview/Resources/RyEVector2.png", QPoint(1, 0) },
            { "vector3", ":/Interview/Resources/RyEVector3.png", QPoint(2, 0) },
            { "vector4", ":/Interview/Resources/RyEVector4.png", QPoint(3, 0) } },
        90, [this](const QString& name, QRadioButton* button) { registerField(name, button); });
}
