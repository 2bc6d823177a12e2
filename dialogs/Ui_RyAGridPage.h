#pragma once

#include "dialogs/AxisPageFields.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpacerItem;
class QWidget;
class RyPointStyleCombo;

// The point marks at the crossings of one kind of grid line: marker, size
// (a slider of 1 to 30 once the page sets its range) and colour.
struct RyGridPointControls {
    RyPointStyleCombo* style = nullptr;
    QSlider* size = nullptr;
    RyColorButton* colour = nullptr;
};

// The form of the "Grid" page: "Show Grid"; "Lines" with the major and
// minor pens of x and y; "Points" with the major and minor point marks; and
// the polar grid with its ray count. Every widget is a child of the page the
// form is set up on; no signal of the form is connected.
class Ui_RyAGridPage
{
public:
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr; // "Lines" and the pens
    QGridLayout* gridLayout = nullptr; // the four pen boxes
    QHBoxLayout* horizontalLayout_8 = nullptr; // "Points" and the marks
    QHBoxLayout* polarRow = nullptr; // inside frame_3
    QSpacerItem* horizontalSpacer = nullptr; // right of the rows
    QSpacerItem* polarSpacer = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QFrame* frame = nullptr; // sunken line under "Show Grid"
    QFrame* frame_2 = nullptr; // sunken line between lines and points
    QFrame* frame_3 = nullptr; // raised box of the polar grid

    QGroupBox* groupBox = nullptr; // "x Major"
    QGroupBox* groupBox_2 = nullptr; // "y Major"
    QGroupBox* groupBox_3 = nullptr; // "x Minor"
    QGroupBox* groupBox_4 = nullptr; // "y Minor"
    QGroupBox* groupBox_5 = nullptr; // "Major Point"
    QGroupBox* groupBox_6 = nullptr; // "Minor Point"

    QCheckBox* showGrid = nullptr;
    // Auto-exclusive: both are children of the page.
    QRadioButton* lines = nullptr;
    QRadioButton* points = nullptr;
    // xMajorLineStyle, xMajorLineWidth, xMajorColor, ...; no z pens.
    RyGridPenControls pens;
    RyGridPointControls major; // PointStyleMajor, PointSizeMajor, PointColorMajor
    RyGridPointControls minor; // PointStyleMinor, PointSizeMinor, PointColorMinor
    QCheckBox* polarGrid = nullptr;
    QLabel* label = nullptr; // "Rays"
    QLineEdit* polarRays = nullptr; // a whole number from 0 to MostPolarRays

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyAGridPage".
    void retranslateUi(QWidget* page);
};
