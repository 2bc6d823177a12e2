#pragma once

class QDialog;
class QLabel;
class QPushButton;

// The form of the about box: the icon at the left, the version line to its
// right at the top, "OK" at the bottom right. The widgets belong to the
// dialog the form is set up on.
class Ui_RyAboutDialog
{
public:
    QLabel* icon = nullptr;
    QLabel* product = nullptr;
    QPushButton* ok = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyAboutDialog".
    void retranslateUi(QDialog* dialog);
};
