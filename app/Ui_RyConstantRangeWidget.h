#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

class QWidget;

// The form of the animation range row: the "Speed" and "Range" sliders
// beside the one-way/reversing and solid/graded buttons, and the range text
// under them. Written by hand; the widgets belong to the row.
class Ui_RyConstantRangeWidget
{
public:
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QSlider* speed = nullptr;
    QLabel* label_2 = nullptr;
    QSlider* range = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QPushButton* reverseAnimation = nullptr;
    QPushButton* showGraduatedFamilyCurves = nullptr;
    QLabel* rangeInfo = nullptr;

    void setupUi(QWidget* row);
    // The texts, translated in the context "RyConstantRangeWidget".
    void retranslateUi(QWidget* row);
};
