#pragma once

#include "dialogs/RyAngleWidgets.h"
#include "dialogs/RyCurveStyleWidgets.h"
#include "dialogs/RyShadingWidgets.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;
class RyColorButton;
class RyLineStyleCombo;
class RyLineWidthCombo;

// The form of the "Function Properties" page: the function text, the
// preview place, the "Selected Function" group (curve style, marks,
// derivatives and their pens, the point delta), the "Inequation Shading" and
// "Angle Measurement" groups. The widgets belong to the page the form is set
// up on; no signal of the form is connected.
class Ui_RyGFunctionsPage
{
public:
    QTextEdit* functionEntry = nullptr;
    QWidget* equationwidget = nullptr;
    QGroupBox* FunctionGroup = nullptr;
    RyCurveStyleWidgets curve;
    QCheckBox* showVerticalAsymptotes = nullptr;
    QCheckBox* showOtherAsymptotes = nullptr;
    QCheckBox* showOutOfRangeArrows = nullptr;
    QCheckBox* showLowDomainMark = nullptr;
    QCheckBox* showHighDomainMark = nullptr;
    QCheckBox* showFunction = nullptr;
    QCheckBox* showPointLines = nullptr;
    QCheckBox* show1stDerivative = nullptr;
    QCheckBox* show2ndDerivative = nullptr;
    QCheckBox* plotAsPoints = nullptr;
    QLabel* label = nullptr; // "Δ"
    QLineEdit* lineEdit = nullptr; // the point delta
    RyLineStyleCombo* LineStyle_1 = nullptr;
    RyLineWidthCombo* LineWidth_1 = nullptr;
    RyColorButton* FunctionColor_1 = nullptr;
    RyLineStyleCombo* LineStyle_2 = nullptr;
    RyLineWidthCombo* LineWidth_2 = nullptr;
    RyColorButton* FunctionColor_2 = nullptr;
    RyShadingWidgets shading;
    RyAngleWidgets angle;

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyGFunctionsPage".
    void retranslateUi(QWidget* page);
};
