#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The form of the sum and product dialog: the upper bound `upper` ("10")
// over a large sign `label` ("S" in the family "Symbol", the capital sigma
// there) over the lower bound `lower` ("i=1"); OK below. The widgets
// belong to the dialog the form is set up on.
class Ui_RyESummationWizard
{
public:
    QLineEdit* upper = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lower = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyESummationWizard".
    void retranslateUi(QDialog* dialog);
};
