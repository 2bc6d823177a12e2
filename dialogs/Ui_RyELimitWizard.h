#pragma once

class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;

// The form of the limit dialog: in an untitled group box, behind which the
// dialog paints "lim" over an arrow, the fields `variable` and `limit` at
// the left and right below the sign; OK below. The widgets belong to the
// dialog the form is set up on.
class Ui_RyELimitWizard
{
public:
    QGroupBox* groupBox = nullptr;
    QLineEdit* variable = nullptr;
    QLineEdit* limit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyELimitWizard".
    void retranslateUi(QDialog* dialog);
};
