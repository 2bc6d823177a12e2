#pragma once

#include "dialogs/RyAngleWidgets.h"
#include "dialogs/RyCurveStyleWidgets.h"
#include "dialogs/RyShadingWidgets.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTextEdit;
class QWidget;

// The form of the "Quick Entry" page: the function text and preview place
// across the top; under them on the left the "Axes" group (the two ratio
// sliders around the axes preview place, the label and maximum edits of both
// axes and the three preset buttons) over the "Inequation Shading" group; on
// the right "Selected Function", "Angle Measurement", "Find Exact Values" and
// "Show Grid". The widgets belong to the page; nothing is connected.
class Ui_RyGQuickEntryPage
{
public:
    QTextEdit* functionEntry = nullptr;
    QWidget* equationwidget = nullptr;
    QGroupBox* AxesGroup = nullptr;
    QSlider* horizontalSlider = nullptr;
    QSlider* verticalSlider = nullptr;
    QWidget* axeswidget = nullptr;
    QLabel* label = nullptr;
    QLineEdit* yAxis = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* yMax = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* xAxis = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* xMax = nullptr;
    QPushButton* freeAxesButton = nullptr;
    QPushButton* squareAxesButton = nullptr;
    QPushButton* trigAxesButton = nullptr;
    RyShadingWidgets shading;
    QGroupBox* FunctionGroup = nullptr;
    RyCurveStyleWidgets curve;
    RyAngleWidgets angle;
    QCheckBox* findExactValues = nullptr;
    QCheckBox* ShowGrid = nullptr;

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyGQuickEntryPage".
    void retranslateUi(QWidget* page);
};
