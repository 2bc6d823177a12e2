#pragma once

#include <QWizardPage>

// The first page of the interview: what it is for, in three paragraphs; no
// choices.
class RyGWizardPageIntro : public QWizardPage
{
public:
    RyGWizardPageIntro();
};
