#pragma once

#include <QWizardPage>

// Interview page: the multiplication sign; multiply1 to multiply3 show
// MultiplyStyle 0 to 2.
// Each picture is a radio button and a boolean wizard field; nothing reads
// the answers yet.
class RyEWizardPageMultiply : public QWizardPage
{
public:
    RyEWizardPageMultiply();
};
