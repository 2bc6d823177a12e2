#pragma once

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The form of the update dialog: the heading, the two version lines, the
// Download and What's New buttons, the reminder to close the program before
// installing, and OK, one under the other. The widgets belong to the dialog
// the form is set up on.
class Ui_RyUpdateAvailableDlg
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* newVersion = nullptr;
    QLabel* versionCompare = nullptr;
    QPushButton* download = nullptr;
    QPushButton* whatsNew = nullptr;
    QLabel* closeFirst = nullptr;
    QPushButton* OK = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyUpdateAvailableDlg"; "%1" and
    // the version places are filled by the dialog.
    void retranslateUi(QDialog* dialog);
};
