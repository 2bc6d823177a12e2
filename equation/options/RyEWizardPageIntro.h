#pragma once

#include <QWizardPage>

// The first page of the equation-convention interview: what it is for, in
// three paragraphs; no choices. No dialog shows the interview yet.
class RyEWizardPageIntro : public QWizardPage
{
public:
    RyEWizardPageIntro();
};
