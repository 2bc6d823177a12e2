#pragma once

#include "dialogs/AxisPageForms.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class RyBreakCombo;
class RyColorButton;

// The form of the "Scales" page: the limits, steps and logarithmic switch of
// the x and y axes, the scale restriction with the fixed scale's
// millimetres per unit, the scale numbers' font and the broken scales. Every
// widget is a child of the page the form is set up on; no signal of the form
// is connected.
class Ui_RyAScalesPage
{
public:
    QGridLayout* outerLayout = nullptr;
    QHBoxLayout* axisRow = nullptr;
    QHBoxLayout* fontRow = nullptr;
    QHBoxLayout* scalesLayout = nullptr;
    QVBoxLayout* restrictionColumn = nullptr;
    QGridLayout* measurementGrid = nullptr;
    QVBoxLayout* brokenLayout = nullptr;
    QSpacerItem* rightSpacer = nullptr;
    QSpacerItem* measurementSpacer = nullptr;
    QSpacerItem* bottomSpacer = nullptr;

    QGroupBox* groupBox_2 = nullptr; // "x Axis"
    QGroupBox* groupBox_3 = nullptr; // "y Axis"
    QGroupBox* groupBox_5 = nullptr; // "Scales"
    QGroupBox* groupBox = nullptr; // "Scale Font"
    QGroupBox* groupBox_4 = nullptr; // "Broken Scales"

    RyAxisScaleForm xScales; // label .. label_4; xMin, xAutoMin, ...
    RyAxisScaleForm yScales; // label_8, label_6, label_7, label_5; yMin, ...
    QCheckBox* xLog = nullptr;
    QCheckBox* yLog = nullptr;
    // Plain auto-exclusive radio buttons, in the order of the restrictions
    // 0 to 2.
    QRadioButton* scalesFree = nullptr;
    QRadioButton* scalesEqualAspect = nullptr;
    QRadioButton* scalesFixed = nullptr;
    QLineEdit* xScale = nullptr; // millimetres per x unit
    QLabel* label_9 = nullptr;
    QLineEdit* yScale = nullptr;
    QLabel* label_10 = nullptr;
    RyFontControls font; // FontName, FontSize, Bold, Italic
    RyColorButton* FontColor = nullptr;
    QCheckBox* allowBroken = nullptr;
    RyBreakCombo* breakStyle = nullptr;

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyAScalesPage".
    void retranslateUi(QWidget* page);
};
