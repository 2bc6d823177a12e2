#pragma once

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The form of the column vector dialog "Column Vector": a column of seven
// cells, "c00" at the top to "c60" at the foot, between a large "(" and
// ")", and a button box with OK only. The widgets belong to the dialog the
// form is set up on.
class Ui_RyEColumnVectorWizard
{
public:
    static constexpr int Rows = 7;

    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr; // "("
    QVBoxLayout* verticalLayout = nullptr;
    QLineEdit* c00 = nullptr;
    QLineEdit* c10 = nullptr;
    QLineEdit* c20 = nullptr;
    QLineEdit* c30 = nullptr;
    QLineEdit* c40 = nullptr;
    QLineEdit* c50 = nullptr;
    QLineEdit* c60 = nullptr;
    QLabel* label_2 = nullptr; // ")"
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyEColumnVectorWizard".
    void retranslateUi(QDialog* dialog);
    // The cell of `row`, 0 (top) to 6.
    QLineEdit* cell(int row) const;
};
