#pragma once

class QGroupBox;
class QRadioButton;
class QWidget;

// "Angle Measurement": "Degrees" (angle system 0) or "Radians" (1).
struct RyAngleWidgets {
    QGroupBox* groupBox_2 = nullptr;
    QRadioButton* Degrees = nullptr;
    QRadioButton* Radians = nullptr;

    QGroupBox* build(QWidget* parent);
    void retranslate(const char* context);
    // "Radians" for any system but degrees (grads among them).
    void load(int angleSystem) const;
    int angleSystem() const;
};
