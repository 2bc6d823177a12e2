#pragma once

class QGridLayout;
class QLabel;
class QSlider;
class QWidget;
class RyColorButton;
class RyLineStyleCombo;
class RyLineWidthCombo;
class RyOptionFunction4;
class RyPointStyleCombo;

// The style of the selected function's curve and points: the labels "Line
// Style", "Width", "Point Style" and "Size" over their widgets, then the
// colour button. "LineWidth" is editable and marked while its text is
// refused (makeWidthField); "PointSize" runs from 1 to 30.
struct RyCurveStyleWidgets {
    QLabel* label_5 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_8 = nullptr;
    RyLineStyleCombo* LineStyle = nullptr;
    RyLineWidthCombo* LineWidth = nullptr;
    RyPointStyleCombo* PointStyle = nullptr;
    QSlider* PointSize = nullptr;
    RyColorButton* FunctionColor = nullptr;

    // The five widgets in a grid (labels over widgets, colour last).
    QGridLayout* build(QWidget* parent);
    void retranslate(const char* context);
    // Colour, width text, pen style, marker and size from `style`. A style
    // no item carries leaves its combo without a current item.
    void load(const RyOptionFunction4& style) const;
    // The same fields into `style`; a combo without a current item, and a
    // refused width (storeWidthField), leave their fields as stored.
    void store(RyOptionFunction4& style) const;
};
