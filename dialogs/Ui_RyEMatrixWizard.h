#pragma once

class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The form of the matrix dialog "Matrix": a grid of 7 rows by 8 columns of
// cells between a large "[" and "]", and a button box with OK only. The
// cell of row r and column c is named "c" followed by the two digits. The
// widgets belong to the dialog the form is set up on.
class Ui_RyEMatrixWizard
{
public:
    static constexpr int Rows = 7;
    static constexpr int Columns = 8;

    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr; // "["
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    // clang-format off
    QLineEdit* c00 = nullptr;
    QLineEdit* c01 = nullptr;
    QLineEdit* c02 = nullptr;
    QLineEdit* c03 = nullptr;
    QLineEdit* c04 = nullptr;
    QLineEdit* c05 = nullptr;
    QLineEdit* c06 = nullptr;
    QLineEdit* c07 = nullptr;
    QLineEdit* c10 = nullptr;
    QLineEdit* c11 = nullptr;
    QLineEdit* c12 = nullptr;
    QLineEdit* c13 = nullptr;
    QLineEdit* c14 = nullptr;
    QLineEdit* c15 = nullptr;
    QLineEdit* c16 = nullptr;
    QLineEdit* c17 = nullptr;
    QLineEdit* c20 = nullptr;
    QLineEdit* c21 = nullptr;
    QLineEdit* c22 = nullptr;
    QLineEdit* c23 = nullptr;
    QLineEdit* c24 = nullptr;
    QLineEdit* c25 = nullptr;
    QLineEdit* c26 = nullptr;
    QLineEdit* c27 = nullptr;
    QLineEdit* c30 = nullptr;
    QLineEdit* c31 = nullptr;
    QLineEdit* c32 = nullptr;
    QLineEdit* c33 = nullptr;
    QLineEdit* c34 = nullptr;
    QLineEdit* c35 = nullptr;
    QLineEdit* c36 = nullptr;
    QLineEdit* c37 = nullptr;
    QLineEdit* c40 = nullptr;
    QLineEdit* c41 = nullptr;
    QLineEdit* c42 = nullptr;
    QLineEdit* c43 = nullptr;
    QLineEdit* c44 = nullptr;
    QLineEdit* c45 = nullptr;
    QLineEdit* c46 = nullptr;
    QLineEdit* c47 = nullptr;
    QLineEdit* c50 = nullptr;
    QLineEdit* c51 = nullptr;
    QLineEdit* c52 = nullptr;
    QLineEdit* c53 = nullptr;
    QLineEdit* c54 = nullptr;
    QLineEdit* c55 = nullptr;
    QLineEdit* c56 = nullptr;
    QLineEdit* c57 = nullptr;
    QLineEdit* c60 = nullptr;
    QLineEdit* c61 = nullptr;
    QLineEdit* c62 = nullptr;
    QLineEdit* c63 = nullptr;
    QLineEdit* c64 = nullptr;
    QLineEdit* c65 = nullptr;
    QLineEdit* c66 = nullptr;
    QLineEdit* c67 = nullptr;
    // clang-format on
    QLabel* label_2 = nullptr; // "]"
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyEMatrixWizard".
    void retranslateUi(QDialog* dialog);
    // The cell of `row` (0 to 6) and `column` (0 to 7).
    QLineEdit* cell(int row, int column) const;
};
