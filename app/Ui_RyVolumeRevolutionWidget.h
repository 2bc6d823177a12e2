#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>

class QWidget;

// The form of the volume-of-revolution row: a slider over the 36 sectors
// of a solid and the animate button. Written by hand; the widgets belong to
// the row.
class Ui_RyVolumeRevolutionWidget
{
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QSlider* valueSlider = nullptr;
    QPushButton* animate = nullptr;

    void setupUi(QWidget* row);
    // The texts, translated in the context "RyVolumeRevolutionWidget".
    void retranslateUi(QWidget* row);
};
