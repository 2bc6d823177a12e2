#pragma once

#include <QWizardPage>

// Interview page: whether vertical asymptotes are drawn. Its answer is kept in its picture buttons, one
// boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyGWizardPageVerticalAsymptotes : public QWizardPage
{
public:
    RyGWizardPageVerticalAsymptotes();
};
