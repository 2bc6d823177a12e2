#pragma once

#include "dialogs/AxisPageFields.h"

class QGroupBox;
class QHBoxLayout;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The form of the "Axes" page: the line, end title and mid title of the x
// and y axes, the origin mark and the arrowheads. Every widget is a child of
// the page the form is set up on; no signal of the form is connected.
class Ui_RyAAxesPage
{
public:
    QVBoxLayout* outerLayout = nullptr;
    QVBoxLayout* rows = nullptr;
    QHBoxLayout* lineRow = nullptr;
    QHBoxLayout* endTitleRow = nullptr;
    QHBoxLayout* midTitleRow = nullptr;
    QSpacerItem* bottomSpacer = nullptr;

    QGroupBox* groupBox = nullptr; // "x Axis"
    QGroupBox* groupBox_2 = nullptr; // "y Axis"
    QGroupBox* groupBox_3 = nullptr; // "Origin Mark"
    QGroupBox* groupBox_4 = nullptr; // "x Axis - End of Axis Notation"
    QGroupBox* groupBox_5 = nullptr; // "y Axis - End of Axis Notation"
    QGroupBox* groupBox_7 = nullptr; // "x Axis - Mid Axis Notation"
    QGroupBox* groupBox_8 = nullptr; // "y Axis - Mid Axis Notation"
    QGroupBox* groupBox_6 = nullptr; // "Arrows"

    RyAxisLineControls xLine; // xLineStyle, xColor, xLineWidth, xShowScale, ...
    RyAxisLineControls yLine;
    // Plain auto-exclusive radio buttons, in the order of the origin styles
    // 0 to 4.
    QRadioButton* OriginNone = nullptr;
    QRadioButton* OriginCircle = nullptr;
    QRadioButton* Originx = nullptr;
    QRadioButton* Originy = nullptr;
    QRadioButton* OriginOffset = nullptr;
    RyAxisTitleControls xEnd; // xNotate, xEqn, xFontName, xFontSize, xBold, xItalic, xNotateColor
    RyAxisTitleControls yEnd;
    RyAxisTitleControls xMidTitle; // xMid, xMidEqn, xMidFontName, ..., xMidColor
    RyAxisTitleControls yMidTitle;
    RyArrowControls arrows; // arrow, showNegativeArrows, showPositiveArrows

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyAAxesPage".
    void retranslateUi(QWidget* page);
};
