#pragma once

#include <QWizardPage>

// Interview page: arrowheads where a curve leaves the plane. Its answer is kept in its picture buttons, one
// boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyGWizardPageOutOfRange : public QWizardPage
{
public:
    RyGWizardPageOutOfRange();
};
