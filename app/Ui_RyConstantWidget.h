#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

class QWidget;

// The form of a constant row: "a =", the value edit, "Δ =", the step edit and
// the jog slider beside the family and animate buttons. Written by hand; the
// widgets belong to the row it is set up on.
class Ui_RyConstantWidget
{
public:
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* constantName = nullptr;
    QLineEdit* value = nullptr;
    QLabel* constantName_2 = nullptr;
    QLineEdit* delta = nullptr;
    QSlider* valueSlider = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QPushButton* familyOfCurves = nullptr;
    QPushButton* animate = nullptr;

    void setupUi(QWidget* row);
    // The texts, translated in the context "RyConstantWidget".
    void retranslateUi(QWidget* row);
};
