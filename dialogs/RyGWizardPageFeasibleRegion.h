#pragma once

#include <QWizardPage>

// Interview page: half-planes or only the feasible region of a system. Its answer is kept in its picture
// buttons, one boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyGWizardPageFeasibleRegion : public QWizardPage
{
public:
    RyGWizardPageFeasibleRegion();
};
