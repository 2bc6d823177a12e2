#pragma once

#include <QWizardPage>

// Interview page: the side of an inequation that is shaded. Its answer is kept in its picture buttons, one
// boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyGWizardPageShading : public QWizardPage
{
public:
    RyGWizardPageShading();
};
