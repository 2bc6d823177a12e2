#pragma once

class QDialog;
class QDialogButtonBox;
class QFrame;
class QLineEdit;

// The form of the integral dialog: a raised panel `frame`, behind which the
// dialog paints the integral sign, beside a column of the bounds `upper`
// (top) and `lower` (bottom); OK below. The widgets belong to the dialog
// the form is set up on.
class Ui_RyEIntegralWizard
{
public:
    QFrame* frame = nullptr;
    QLineEdit* upper = nullptr;
    QLineEdit* lower = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyEIntegralWizard".
    void retranslateUi(QDialog* dialog);
};
