#pragma once

#include "dialogs/Ui_RyEScientificNotationWizard.h"
#include "widgets/RyFieldsDialog.h"

// The scientific-notation dialog of the annotation editor: a mantissa and
// an exponent, or a decimal number that the editor writes in scientific
// notation. The dialog only collects texts and has OK only (Escape or the
// window's close button rejects it). The decimal is marked while it reads
// as no number where it is written, and while all three fields are empty
// (scientificDecimalRefusal); OK then stays open at it.
class RyEScientificNotationWizard : public RyFieldsDialog
{
    Q_OBJECT

public:
    explicit RyEScientificNotationWizard(QWidget* parent = nullptr);
    ~RyEScientificNotationWizard() override;

    // The fields, by their object names.
    const Ui_RyEScientificNotationWizard& form() const { return m_ui; }

private:
    Ui_RyEScientificNotationWizard m_ui;
};
