#pragma once

#include "dialogs/AxisPageFields.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The form of the "Grid 3D" page: "Show Grid", the three plane boxes and the
// major and minor pens of the grids on the xy, yz and xz planes, kept at
// their natural size at the left of the page. The controls are named after
// the axes of their pens, the boxes after the planes those pens draw. Every
// widget is a child of the page the form is set up on; no signal of the form
// is connected.
class Ui_RyAGrid3DPage
{
public:
    QHBoxLayout* horizontalLayout_14 = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr; // the plane boxes
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QGridLayout* gridLayout = nullptr; // the six pen boxes
    QSpacerItem* horizontalSpacer = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QFrame* frame = nullptr; // sunken line over the pens

    QGroupBox* groupBox = nullptr; // "xy Major"
    QGroupBox* groupBox_2 = nullptr; // "yz Major"
    QGroupBox* groupBox_8 = nullptr; // "xz Major"
    QGroupBox* groupBox_3 = nullptr; // "xy Minor"
    QGroupBox* groupBox_4 = nullptr; // "yz Minor"
    QGroupBox* groupBox_7 = nullptr; // "xz Minor"

    QCheckBox* showGrid = nullptr;
    QCheckBox* showGridxy = nullptr;
    QCheckBox* showGridyz = nullptr;
    QCheckBox* showGridxz = nullptr;
    RyGridPenControls pens; // xMajorLineStyle, xMajorLineWidth, xMajorColor, ...

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyAGrid3DPage"; the window title
    // is "RyAGridPage".
    void retranslateUi(QWidget* page);
};
