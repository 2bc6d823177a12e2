#pragma once

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The form of the "Graph" preferences page. The widgets belong to the page
// the form is set up on; no signal of the form is connected.
class Ui_RyGraphPreferencesPage
{
public:
    QGroupBox* groupBox = nullptr; // "Half Planes"
    QCheckBox* shadeAcceptRegion = nullptr;
    QLabel* label = nullptr;
    QLineEdit* dotsDensity = nullptr;
    QGroupBox* groupBox_2 = nullptr; // "General"
    QLabel* label_2 = nullptr;
    QLineEdit* keyZoomRatio = nullptr;
    QCheckBox* rightClickOnAxes = nullptr;
    QCheckBox* joinDomainBreaks = nullptr;
    QCheckBox* ukPolar = nullptr;
    QGroupBox* groupBox_3 = nullptr; // "Functions"
    QLabel* label_3 = nullptr;
    QLineEdit* domainSize = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* discontinuitySize = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* vectorArrowSize = nullptr;
    QLabel* label_6 = nullptr;
    QLineEdit* outOfRangeArrowSize = nullptr;

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyGraphPreferencesPage".
    void retranslateUi(QWidget* page);
};
