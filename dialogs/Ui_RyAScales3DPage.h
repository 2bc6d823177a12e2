#pragma once

#include "dialogs/AxisPageForms.h"

class QGroupBox;
class QHBoxLayout;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class RyColorButton;

// The form of the "Scales 3D" page: the limits and steps of the x, y and z
// axes, the scale restriction and the scale numbers' font, kept at their
// natural size in the top left corner. Every widget is a child of the page
// the form is set up on; no signal of the form is connected.
class Ui_RyAScales3DPage
{
public:
    QVBoxLayout* outerLayout = nullptr;
    QHBoxLayout* contentRow = nullptr;
    QVBoxLayout* column = nullptr;
    QHBoxLayout* axisRow = nullptr;
    QHBoxLayout* scalesLayout = nullptr;
    QVBoxLayout* restrictionColumn = nullptr;
    QHBoxLayout* fontRow = nullptr;
    QSpacerItem* rightSpacer = nullptr;
    QSpacerItem* bottomSpacer = nullptr; // keeps the column at least 468 wide

    QGroupBox* groupBox_2 = nullptr; // "x Axis"
    QGroupBox* groupBox_3 = nullptr; // "y Axis"
    QGroupBox* groupBox_4 = nullptr; // "z Axis"
    QGroupBox* groupBox_5 = nullptr; // "Scales"
    QGroupBox* groupBox = nullptr; // "Scale Font"

    RyAxisScaleForm xScales; // label .. label_4; xMin, xAutoMin, ...
    RyAxisScaleForm yScales; // label_8, label_6, label_7, label_5; yMin, ...
    RyAxisScaleForm zScales; // label_9 .. label_12; zMin, ...
    // Plain auto-exclusive radio buttons, in the order of the restrictions
    // 0 and 1.
    QRadioButton* scalesFree = nullptr;
    QRadioButton* scalesEqualAspect = nullptr;
    RyFontControls font; // FontName, FontSize, Bold, Italic
    RyColorButton* FontColor = nullptr;

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyAScales3DPage".
    void retranslateUi(QWidget* page);
};
