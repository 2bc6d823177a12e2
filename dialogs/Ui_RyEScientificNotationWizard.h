#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The form of the scientific-notation dialog: `mantissa`, "× 10" and the
// raised `exponent` in a row, then "or enter the number as a decimal" over
// the field `decimal`; OK below. The widgets belong to the dialog the form
// is set up on.
class Ui_RyEScientificNotationWizard
{
public:
    QLineEdit* mantissa = nullptr;
    QLabel* label = nullptr; // "× 10"
    QLineEdit* exponent = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* decimal = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyEScientificNotationWizard".
    void retranslateUi(QDialog* dialog);
};
