#pragma once

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class RyColorButton;

// The form of the "Axes" preferences page. The widgets belong to the page the
// form is set up on; no signal of the form is connected.
class Ui_RyAxesPreferencesPage
{
public:
    QGroupBox* BackgroundRectangle = nullptr;
    QCheckBox* fillBackground = nullptr;
    RyColorButton* backgroundColor = nullptr;
    QGroupBox* groupBox = nullptr; // "Sizes"
    QLabel* label = nullptr;
    QLineEdit* originRadius = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* breakWidth = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* breakHeight = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* axisTickSize = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* arrowSize = nullptr;
    QGroupBox* groupBox_2 = nullptr; // "Tick Style"; its radio buttons exclude one another
    QRadioButton* bothSides = nullptr;
    QRadioButton* aboveRight = nullptr;
    QRadioButton* aboveLeft = nullptr;
    QRadioButton* belowRight = nullptr;
    QRadioButton* belowLeft = nullptr;
    QGroupBox* groupBox_3 = nullptr; // "Misc"
    QCheckBox* blankUnderScale = nullptr;
    QCheckBox* allowSpaceForArrows = nullptr;
    QCheckBox* expandGridToEdge = nullptr;
    QCheckBox* restrictGraphToGrid = nullptr;

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyAxesPreferencesPage".
    void retranslateUi(QWidget* page);
};
