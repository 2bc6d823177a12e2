#pragma once

class QDialog;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QLineEdit;

// The form of the derivative-at-a-point dialog: "d" over a fraction bar
// over "dx", the field `function`, a vertical bar and, low beside it, the
// field `point` (opening with "x="); OK below. The widgets belong to the
// dialog the form is set up on.
class Ui_RyEDerivativeAtPointWizard
{
public:
    QLabel* label = nullptr; // "d"
    QFrame* line = nullptr; // the fraction bar
    QLabel* label_2 = nullptr; // "dx"
    QLineEdit* function = nullptr;
    QFrame* line_2 = nullptr; // the bar of evaluation at the point
    QLineEdit* point = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyEDerivativeAtPointWizard".
    void retranslateUi(QDialog* dialog);
};
