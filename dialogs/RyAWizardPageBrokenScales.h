#pragma once

#include <QWizardPage>

// Interview page: whether and how broken scales are shown. Its answer is kept in its picture buttons, one
// boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyAWizardPageBrokenScales : public QWizardPage
{
public:
    RyAWizardPageBrokenScales();
};
