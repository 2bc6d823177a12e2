#pragma once

#include <QWizardPage>

// Interview page: the sign of negative numbers; negative1 to negative3
// show NegativeNumberStyle 0 to 2.
// Each picture is a radio button and a boolean wizard field; nothing reads
// the answers yet.
class RyEWizardPageNegative : public QWizardPage
{
public:
    RyEWizardPageNegative();
};
