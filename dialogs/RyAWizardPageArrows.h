#pragma once

#include <QWizardPage>

// Interview page: the arrowheads of the axes. Its answer is kept in its picture buttons, one
// boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyAWizardPageArrows : public QWizardPage
{
public:
    RyAWizardPageArrows();
};
