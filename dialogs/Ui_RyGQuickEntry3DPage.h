#pragma once

#include "dialogs/RyAngleWidgets.h"
#include "dialogs/RyCurveStyleWidgets.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QTextEdit;
class QWidget;

// The form of the "Quick Entry 3D" page: the function text and preview place
// across the top; under them on the left the "Axes" group (the three ratio
// sliders x, y, z beside the label and maximum edits of the three axes, the
// axes preview place under them); on the right "Selected Function", "Angle
// Measurement" and "Render Style" (shaded with an opacity or contour lines,
// the number of divisions, "Show Grid"). The widgets belong to the page;
// nothing is connected.
class Ui_RyGQuickEntry3DPage
{
public:
    QTextEdit* functionEntry = nullptr;
    QWidget* equationwidget = nullptr;
    QGroupBox* AxesGroup = nullptr;
    QSlider* xSlider = nullptr;
    QSlider* ySlider = nullptr;
    QSlider* zSlider = nullptr;
    QLabel* label = nullptr;
    QLineEdit* yAxis = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* yMax = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* xAxis = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* xMax = nullptr;
    QLabel* label_10 = nullptr;
    QLineEdit* zAxis = nullptr;
    QLabel* label_11 = nullptr;
    QLineEdit* zMax = nullptr;
    QWidget* axeswidget = nullptr;
    QGroupBox* FunctionGroup = nullptr;
    RyCurveStyleWidgets curve;
    RyAngleWidgets angle;
    QGroupBox* groupBox_3 = nullptr;
    QRadioButton* shaded = nullptr;
    QLabel* label_9 = nullptr;
    QSlider* ShadeOpacity = nullptr;
    QRadioButton* contourLines = nullptr;
    QFrame* line = nullptr;
    QLabel* label_12 = nullptr;
    QSlider* xDivisions = nullptr;
    QCheckBox* ShowGrid = nullptr;

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyGQuickEntry3DPage".
    void retranslateUi(QWidget* page);
};
