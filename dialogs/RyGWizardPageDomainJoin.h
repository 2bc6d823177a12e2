#pragma once

#include <QWizardPage>

// Interview page: whether the pieces of a piecewise function are joined. Its answer is kept in its picture
// buttons, one boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyGWizardPageDomainJoin : public QWizardPage
{
public:
    RyGWizardPageDomainJoin();
};
