#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The form of the bounds dialog: `subject` between two tall square brackets
// (`label` "[" and `label_2` "]"), then a column of the bounds `upper` (top)
// and `lower` (bottom); OK below. The widgets belong to the dialog the form
// is set up on.
class Ui_RyEBoundsWizard
{
public:
    QLabel* label = nullptr;
    QLineEdit* subject = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* upper = nullptr;
    QLineEdit* lower = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyEBoundsWizard".
    void retranslateUi(QDialog* dialog);
};
