#pragma once

class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;

// The form of the nth-root dialog: in an untitled group box, behind which
// the dialog paints a root sign, the index `root` at the upper left and the
// radicand `subject` at the lower right; OK below. The widgets belong to the
// dialog the form is set up on.
class Ui_RyERootWizard
{
public:
    QGroupBox* groupBox = nullptr;
    QLineEdit* root = nullptr;
    QLineEdit* subject = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyERootWizard".
    void retranslateUi(QDialog* dialog);
};
