#pragma once

#include "dialogs/RyArrowWidgets.h"
#include "dialogs/RyPenWidgets.h"

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RyColorButton;
class RyFontSizeCombo;

// The form of the ruler properties dialog. Left column: "Start Point" and
// "Finish Point" over their edits, the "Arrows" and "Pen" groups side by
// side, "Show Length", the font name, then font size, bold, italic and text
// colour in a row; right column: "Set As Default", OK and Cancel. The
// widgets belong to the dialog the form is set up on; no signal is
// connected.
class Ui_RyGraphRulerProperties
{
public:
    QLabel* label = nullptr; // "Start Point"
    QLineEdit* startPoint = nullptr;
    QLabel* label_2 = nullptr; // "Finish Point"
    QLineEdit* finishPoint = nullptr;
    RyArrowWidgets arrows; // groupBox_3: arrowStyle, arrowSize
    QGroupBox* groupBox_2 = nullptr; // "Pen"
    RyPenWidgets pen; // penStyle, penWidth, penColor
    QCheckBox* showLength = nullptr;
    QFontComboBox* FontName = nullptr;
    RyFontSizeCombo* FontSize = nullptr;
    QPushButton* Bold = nullptr;
    QPushButton* Italic = nullptr;
    RyColorButton* FontColor = nullptr;
    QPushButton* setAsDefault = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyGraphRulerProperties".
    void retranslateUi(QDialog* dialog);
};
