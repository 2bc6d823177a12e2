#pragma once

class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The form of the piecewise-function dialog "Piecewise Defined Function":
// under the headings "Functions" and "Domains" five rows of a function
// ("f1" to "f5") beside its domain ("f1_2" to "f5_2"), and a button box
// with OK only. The widgets belong to the dialog the form is set up on.
class Ui_RyEPDFWizard
{
public:
    static constexpr int Pieces = 5;

    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr; // "Functions"
    QLabel* label_2 = nullptr; // "Domains"
    QLineEdit* f1 = nullptr;
    QLineEdit* f1_2 = nullptr;
    QLineEdit* f2 = nullptr;
    QLineEdit* f2_2 = nullptr;
    QLineEdit* f3 = nullptr;
    QLineEdit* f3_2 = nullptr;
    QLineEdit* f4 = nullptr;
    QLineEdit* f4_2 = nullptr;
    QLineEdit* f5 = nullptr;
    QLineEdit* f5_2 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyEPDFWizard".
    void retranslateUi(QDialog* dialog);
    // The function and the domain of piece 0 (top) to 4.
    QLineEdit* function(int piece) const;
    QLineEdit* domain(int piece) const;
};
