#pragma once

#include <QWizardPage>

// Interview page: how the origin is marked. Its answer is kept in its picture buttons, one
// boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyAWizardPageOrigin : public QWizardPage
{
public:
    RyAWizardPageOrigin();
};
