#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

class QWidget;

// The form of a variable row: "x =" and the value edit over the slider, then
// the five display-mode buttons and the animate button. Written by hand; the
// widgets belong to the row.
class Ui_RyVariableWidget
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* variableName = nullptr;
    QLineEdit* value = nullptr;
    QSlider* valueSlider = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* normal = nullptr;
    QPushButton* addDot = nullptr;
    QPushButton* upToDot = nullptr;
    QPushButton* justDot = nullptr;
    QPushButton* fromDot = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* animate = nullptr;

    void setupUi(QWidget* row);
    // The texts, translated in the context "RyVariableWidget".
    void retranslateUi(QWidget* row);
};
