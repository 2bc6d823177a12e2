#pragma once

#include <QWizardPage>

// Interview page: whether the grid runs to the edge of the plane. Its answer is kept in its picture buttons,
// one boolean wizard field each; see InterviewAnswers.h for what the fields mean.
class RyAWizardPageGridEdge : public QWizardPage
{
public:
    RyAWizardPageGridEdge();
};
