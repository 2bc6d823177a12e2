#pragma once

#include <QWizardPage>

// Interview page: how a lowercase vector is marked; vector1 to vector4
// show DisplayVect 0 (bold) to 3 (arrow above).
// Each picture is a radio button and a boolean wizard field; nothing reads
// the answers yet.
class RyEWizardPageVector : public QWizardPage
{
public:
    RyEWizardPageVector();
};
