#pragma once

#include "dialogs/RyArrowWidgets.h"
#include "dialogs/RyPenWidgets.h"

class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the arc length properties dialog: "Start" and "Stop" over
// their edits, the "Arrows" and "Pen" groups side by side; "Set As Default",
// OK and Cancel on the right. The widgets belong to the dialog the form is
// set up on; no signal is connected.
class Ui_RyArcLengthProperties
{
public:
    QLabel* label = nullptr; // "Start"
    QLineEdit* startPoint = nullptr;
    QLabel* label_2 = nullptr; // "Stop"
    QLineEdit* finishPoint = nullptr;
    RyArrowWidgets arrows; // groupBox_3: arrowStyle, arrowSize
    QGroupBox* groupBox_2 = nullptr; // "Pen"
    RyPenWidgets pen; // penStyle, penWidth, penColor
    QPushButton* setAsDefault = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyArcLengthProperties".
    void retranslateUi(QDialog* dialog);
};
