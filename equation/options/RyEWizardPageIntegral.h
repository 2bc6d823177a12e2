#pragma once

#include <QWizardPage>

// Interview page: where the limits of an integral stand; integral1 and
// integral2 show IntegralStyle 0 and 1.
// Each picture is a radio button and a boolean wizard field; nothing reads
// the answers yet.
class RyEWizardPageIntegral : public QWizardPage
{
public:
    RyEWizardPageIntegral();
};
