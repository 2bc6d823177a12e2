#pragma once

class QWidget;

// The form of the constant controller panel: only the panel's own settings.
// It creates no child widgets: the panel makes its headings and rows and
// places them by hand.
class Ui_RyConstantController
{
public:
    void setupUi(QWidget* panel);
    // The title, translated in the context "RyConstantController".
    void retranslateUi(QWidget* panel);
};
