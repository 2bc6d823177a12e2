#pragma once

#include <QWizardPage>

// Interview page: the size of domain marks and point discontinuities. Its answer is kept in its picture
// buttons, one boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyGWizardPageDomainSize : public QWizardPage
{
public:
    RyGWizardPageDomainSize();
};
