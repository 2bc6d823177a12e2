#pragma once

#include "dialogs/RyPenWidgets.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The form of the tangent properties dialog. Left column: the "Function"
// group (the function list, then "at" and "delta" over their edits), the
// "Tangent or Secant" group, the preview frame, the "Tangent/Secant Pen" and
// "Normal Pen" groups and the "Display" group; right column: "Set As
// Default", a stretch, OK and Cancel. The widgets belong to the dialog the
// form is set up on; no signal is connected.
class Ui_RyDerivativeProperties
{
public:
    QGroupBox* groupBox = nullptr;
    QComboBox* firstFunction = nullptr;
    QLabel* label = nullptr; // "at"
    QLineEdit* at = nullptr;
    QLabel* label_2 = nullptr; // "delta"
    QLineEdit* delta = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QRadioButton* tangent = nullptr;
    QRadioButton* secant = nullptr;
    QFrame* frame = nullptr; // the preview's place
    QGroupBox* groupBox_2 = nullptr;
    RyPenWidgets tangentPen; // penStyle, penWidth, penColor
    QGroupBox* groupBox_5 = nullptr;
    RyPenWidgets normalPen; // penStylen, penWidthn, penColorn
    QGroupBox* groupBox_4 = nullptr;
    QCheckBox* showTangent = nullptr;
    QCheckBox* showNormal = nullptr;
    QCheckBox* showRightAngle = nullptr;
    QPushButton* setAsDefault = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyDerivativeProperties".
    void retranslateUi(QDialog* dialog);
};
