#pragma once

class QLabel;
class QPushButton;
class QWidget;

// The form of the "Reset" preferences page. The widgets belong to the page the
// form is set up on.
class Ui_ryg5resetpreferencespage
{
public:
    QLabel* label = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* editConfig = nullptr;

    void setupUi(QWidget* page);
    // The texts, translated in the context "ryg5resetpreferencespage".
    void retranslateUi(QWidget* page);
};
