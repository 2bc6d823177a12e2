#pragma once

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QFontComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class RyColorButton;
class RyFontSizeCombo;
class RyLineWidthCombo;

// The form of the table of values properties dialog. Top row: the "Style"
// group (four vertical and four horizontal styles under their labels) and,
// beside it, the "Entries" group of the values above the sample frame;
// middle row: the "Shading" and "Pen" groups and the "Heading" group above
// the font "Entries" group; bottom row: "Set Color From Function", "Set As
// Default", OK and Cancel. The widgets belong to the dialog the form is set
// up on; no signal is connected.
class Ui_RyTableProperties
{
public:
    QGroupBox* groupBox_5 = nullptr; // "Style"
    QLabel* label = nullptr; // "Vertical"
    QRadioButton* line = nullptr;
    QRadioButton* tee = nullptr;
    QRadioButton* ladder = nullptr;
    QRadioButton* grid = nullptr;
    QLabel* label_2 = nullptr; // "Horizontal"
    QRadioButton* line_2 = nullptr;
    QRadioButton* tee_2 = nullptr;
    QRadioButton* ladder_2 = nullptr;
    QRadioButton* grid_2 = nullptr;
    QGroupBox* groupBox_6 = nullptr; // "Entries": the values
    QCheckBox* Automatic = nullptr;
    QLineEdit* decimalPlace = nullptr;
    QLabel* label_3 = nullptr; // "Decimal Places"
    QLabel* label_4 = nullptr; // "Start From"
    QLabel* label_5 = nullptr; // "Increment"
    QLabel* label_6 = nullptr; // "Count"
    QLineEdit* startFrom = nullptr;
    QLineEdit* increment = nullptr;
    QLineEdit* count = nullptr;
    QFrame* frame = nullptr; // where the sample table is painted
    QGroupBox* groupBox_3 = nullptr; // "Shading"
    RyColorButton* ShadeColor = nullptr;
    QLabel* label_9 = nullptr; // "Opacity"
    QSlider* ShadeOpacity = nullptr;
    QGroupBox* groupBox_2 = nullptr; // "Pen"
    RyLineWidthCombo* penWidth = nullptr;
    RyColorButton* penColor = nullptr;
    QGroupBox* groupBox = nullptr; // "Heading"
    QFontComboBox* FontName = nullptr;
    RyFontSizeCombo* FontSize = nullptr;
    RyColorButton* FontColor = nullptr;
    QGroupBox* groupBox_4 = nullptr; // "Entries": the entries' font
    QFontComboBox* FontName_2 = nullptr;
    RyFontSizeCombo* FontSize_2 = nullptr;
    RyColorButton* FontColor_2 = nullptr;
    QCheckBox* setColorFromFunction = nullptr;
    QPushButton* setAsDefault = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts, translated in the context "RyTableProperties".
    void retranslateUi(QDialog* dialog);
};
