#pragma once

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

class QDialog;
class RyPageScroller;

// The form of the page dialogs: the list of page titles ("tree", 150 to 250
// pixels wide) beside the page stack ("stackedWidget", in the scroll area
// "pageScroller"), and under them one row
// of "Set As Default", "Apply", a stretch and the OK and Cancel box. Written
// by hand rather than generated, so that the dialogs of other folders that
// derive from the frame can reach its widgets. The widgets belong to the
// dialog the form is set up on.
class Ui_RyTreeProperties
{
public:
    QListWidget* tree = nullptr;
    RyPageScroller* pageScroller = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QPushButton* setAsDefault = nullptr;
    QPushButton* applyButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    // Builds the widgets on the dialog and connects the box's accepted() to
    // the dialog's accept() and rejected() to its reject().
    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyTreeProperties".
    void retranslateUi(QDialog* dialog);
};
