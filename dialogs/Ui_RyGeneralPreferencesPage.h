#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

// The form of the "General" preferences page. The widgets belong to the page
// the form is set up on; no signal of the form is connected.
class Ui_RyGeneralPreferencesPage
{
public:
    QLabel* label = nullptr;
    QComboBox* copyResolution = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* exportResolution = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* oleResolution = nullptr;
    QCheckBox* transparentPNG = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* viewZoom = nullptr;

    void setupUi(QWidget* page);
    // The texts, translated in the context "RyGeneralPreferencesPage".
    void retranslateUi(QWidget* page);
};
