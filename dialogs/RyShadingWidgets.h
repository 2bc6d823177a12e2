#pragma once

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QWidget;
class RyColorButton;
class RyGraphWidget;
class RyOptionFunction4;
class RyShadeStyleCombo;

// The shading of inequations: "HalfPlanes" (each inequation shades its own
// half plane with its own brush) or "FeasibleRegion" (only the region where
// all hold, with FRBrush), "SolidShading", and the brush in use: "ShadeStyle",
// "ShadeColor" and "ShadeOpacity" (the colour's alpha, 10 to 255).
struct RyShadingWidgets {
    QGroupBox* groupBox = nullptr;
    QRadioButton* HalfPlanes = nullptr;
    QRadioButton* FeasibleRegion = nullptr;
    QCheckBox* SolidShading = nullptr;
    RyShadeStyleCombo* ShadeStyle = nullptr;
    RyColorButton* ShadeColor = nullptr;
    QLabel* label_9 = nullptr;
    QSlider* ShadeOpacity = nullptr;

    QGroupBox* build(QWidget* parent);
    void retranslate(const char* context);
    // The mode from FROnly; the brush widgets from FRBrush in feasible-region
    // mode, else from the shade brush of the style of line `selected`;
    // "SolidShading" from FRSolid, enabled only in feasible-region mode.
    void load(const RyGraphWidget& graph, int selected) const;
    // FROnly and FRSolid from the widgets; the brush into FRBrush, or in
    // half-plane mode into the function of line `selected` (nothing while
    // the line has none).
    void store(RyGraphWidget& graph, int selected) const;
    // As store, but the half-plane brush goes into `style` (a default style)
    // and FRSolid is left alone.
    void storeDefault(RyGraphWidget& graph, RyOptionFunction4& style, int selected) const;
};
