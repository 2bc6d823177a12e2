#pragma once

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSlider;
class RyColorButton;
class RyPointStyleCombo;

// The form of the marked point properties dialog: marker style and size
// under their labels, the colour, the construction-lines switch; "Set As
// Default", OK and Cancel on the right. The widgets belong to the dialog
// the form is set up on; no signal is connected.
class Ui_RyMarkedPointProperties
{
public:
    QLabel* label_7 = nullptr; // "Point Style"
    QLabel* label_8 = nullptr; // "Size"
    RyPointStyleCombo* PointStyle = nullptr;
    QSlider* PointSize = nullptr;
    RyColorButton* PointColor = nullptr;
    QCheckBox* showConstructionLines = nullptr;
    QPushButton* setAsDefault = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyMarkedPointProperties".
    void retranslateUi(QDialog* dialog);
};
