#pragma once

#include <QWizardPage>

// Interview page: the decimal point on the base line (decimal1) or raised
// (decimal2), the choice stored as RaiseDecimal.
// Each picture is a radio button and a boolean wizard field; nothing reads
// the answers yet.
class RyEWizardPageDecimal : public QWizardPage
{
public:
    RyEWizardPageDecimal();
};
