#pragma once

#include <QWizardPage>

// Interview page: whether horizontal and oblique asymptotes are drawn. Its answer is kept in its picture
// buttons, one boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyGWizardPageOtherAsymptotes : public QWizardPage
{
public:
    RyGWizardPageOtherAsymptotes();
};
