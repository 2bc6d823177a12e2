#pragma once

#include "dialogs/AxisPageFields.h"

class QGroupBox;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The form of the "Axes 3D" page: the line and end title of the x, y and z
// axes and the arrowheads, kept at their natural size in the top left
// corner. Every widget is a child of the page the form is set up on; no
// signal of the form is connected.
class Ui_RyAAxes3DPage
{
public:
    QVBoxLayout* outerLayout = nullptr;
    QHBoxLayout* contentRow = nullptr;
    QVBoxLayout* column = nullptr;
    QHBoxLayout* lineRow = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QSpacerItem* rightSpacer = nullptr;
    QSpacerItem* bottomSpacer = nullptr;

    QGroupBox* groupBox = nullptr; // "x Axis": its line
    QGroupBox* groupBox_2 = nullptr; // "y Axis"
    QGroupBox* groupBox_7 = nullptr; // "z Axis"
    QGroupBox* groupBox_4 = nullptr; // "x Axis": its title
    QGroupBox* groupBox_5 = nullptr; // "y Axis"
    QGroupBox* groupBox_8 = nullptr; // "z Axis"
    QGroupBox* groupBox_6 = nullptr; // "Arrows"

    RyAxisLineControls xLine; // xLineStyle, xColor, xLineWidth, xShowScale, ...
    RyAxisLineControls yLine;
    RyAxisLineControls zLine;
    RyAxisTitleControls xTitle; // xNotate, xEqn, xFontName, xFontSize, xBold, xItalic, xNotateColor
    RyAxisTitleControls yTitle;
    RyAxisTitleControls zTitle;
    RyArrowControls arrows; // arrow, showNegativeArrows, showPositiveArrows

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyAAxes3DPage".
    void retranslateUi(QWidget* page);
};
