#pragma once

class QWidget;

// The form of a graph page. It has no child widgets: the page draws
// everything itself. Written by hand rather than generated.
class Ui_RyGraph5Widget
{
public:
    // Names the page "RyGraph5Widget" when it has no name, sizes it to 861 x
    // 879, sets its title and connects slots by name.
    void setupUi(QWidget* page);
    // The title, translated in the context "RyGraph5Widget".
    void retranslateUi(QWidget* page);
};
