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
class QSlider;
class RyColorButton;
class RyShadeStyleCombo;

// The form of the integral properties dialog. Left column: the heading, the
// function block (first function over the lower bound, "and", "from" and
// "to" stacked, second function over the upper bound, the two "Swap"
// buttons), the preview frame, "Show Area if Different", the "Style" group
// of eight methods and the divisions, then the "Shading" and "Pen" groups
// side by side; middle column: the "Volumes of Solids of Rotation" group;
// right column: "Set As Default", OK and Cancel. The widgets belong to the
// dialog the form is set up on; no signal is connected.
class Ui_RyIntegralProperties
{
public:
    QLabel* label = nullptr; // "Calculate the integral between"
    QComboBox* firstFunction = nullptr;
    QLineEdit* lowBound = nullptr;
    QLabel* label_2 = nullptr; // "and"
    QLabel* label_3 = nullptr; // "from"
    QLabel* label_4 = nullptr; // "to"
    QComboBox* secondFunction = nullptr;
    QLineEdit* highBound = nullptr;
    QPushButton* swapFunctions = nullptr;
    QPushButton* swapBounds = nullptr;
    QFrame* frame = nullptr; // the preview's place
    QCheckBox* showArea = nullptr;
    QGroupBox* groupBox = nullptr; // "Style"
    QRadioButton* styleIntegral = nullptr;
    QRadioButton* styleMinimum = nullptr;
    QRadioButton* styleLeft = nullptr;
    QRadioButton* styleTrapezium = nullptr;
    QRadioButton* styleMaximum = nullptr;
    QRadioButton* styleRight = nullptr;
    QRadioButton* styleSimpsonsRule = nullptr;
    QRadioButton* styleMidpoint = nullptr;
    QLabel* label_5 = nullptr; // "Divisions"
    QLineEdit* divisions = nullptr;
    QGroupBox* groupBox_3 = nullptr; // "Shading"
    RyShadeStyleCombo* ShadeStyle = nullptr;
    RyColorButton* ShadeColor = nullptr;
    QLabel* label_9 = nullptr; // "Opacity"
    QSlider* ShadeOpacity = nullptr;
    QGroupBox* groupBox_2 = nullptr; // "Pen"
    RyPenWidgets pen; // penStyle, penWidth, penColor
    QGroupBox* groupBox_4 = nullptr; // "Volumes of Solids of Rotation"
    QRadioButton* noRotate = nullptr;
    QRadioButton* xRotate = nullptr;
    QRadioButton* yRotate = nullptr;
    QCheckBox* showEndCaps = nullptr;
    QPushButton* setAsDefault = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyIntegralProperties"; the two
    // function lists are left alone.
    void retranslateUi(QDialog* dialog);
};
