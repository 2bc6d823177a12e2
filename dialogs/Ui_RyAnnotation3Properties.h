#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QFontComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTextEdit;
class QToolButton;
class RyAnchorStyleCombo;
class RyColorButton;
class RyFontSizeCombo;
class RyLineStyleCombo;
class RyLineWidthCombo;

// The form of the annotation editor. Left column, top to bottom: the text
// editor, the "Font" group (family and size over the row of formatting
// buttons), a line, the four box groups "Anchor Line", "Anchor Style",
// "Rectangle Line" and "Background" in a grid, a line, the "Equation
// Helpers" buttons, and "Move With Point" with the decimal places. Right
// column: "Set As Default" halfway down the free space, OK and Cancel one
// above the other at its foot. The widgets belong to the dialog the form is
// set up on; no signal is connected and the tab order is the order of
// creation.
class Ui_RyAnnotation3Properties
{
public:
    QGroupBox* groupBox_7 = nullptr; // no title; holds textEdit
    QTextEdit* textEdit = nullptr;
    QGroupBox* groupBox_8 = nullptr; // "Font"
    QFontComboBox* FontName = nullptr;
    RyFontSizeCombo* FontSize = nullptr;
    QPushButton* Bold = nullptr;
    QPushButton* Italic = nullptr;
    QPushButton* StrikeOut = nullptr;
    QPushButton* Increase = nullptr;
    QPushButton* Decrease = nullptr;
    QPushButton* justifyLeft = nullptr;
    QPushButton* justifyCentre = nullptr;
    QPushButton* justifyRight = nullptr;
    RyColorButton* FontColor = nullptr;
    QCheckBox* autoequate = nullptr; // "Auto"
    QPushButton* Equation = nullptr; // underline marks an equation
    QFrame* line = nullptr;
    QGroupBox* groupBox_9 = nullptr; // "Anchor Line"
    RyLineStyleCombo* penStyle = nullptr;
    RyLineWidthCombo* penWidth = nullptr;
    RyColorButton* penColor = nullptr;
    QGroupBox* groupBox_10 = nullptr; // "Anchor Style"
    RyAnchorStyleCombo* anchorStyle = nullptr;
    QGroupBox* groupBox_11 = nullptr; // "Rectangle Line"
    RyLineStyleCombo* penStyle_2 = nullptr;
    RyLineWidthCombo* penWidth_2 = nullptr;
    RyColorButton* penColor_2 = nullptr;
    QGroupBox* groupBox_12 = nullptr; // "Background"
    RyColorButton* ShadeColor = nullptr;
    QLabel* label_10 = nullptr; // "Opacity"
    QSlider* ShadeOpacity = nullptr;
    QFrame* line_2 = nullptr;
    QGroupBox* groupBox = nullptr; // "Equation Helpers"
    QPushButton* degrees = nullptr;
    QToolButton* symbols = nullptr;
    QToolButton* greekLetters = nullptr;
    QToolButton* UCGreekLetters = nullptr;
    QToolButton* equationTools = nullptr;
    QToolButton* wizards = nullptr;
    QToolButton* equationNumbers = nullptr;
    QToolButton* grids = nullptr;
    QPushButton* options = nullptr;
    QCheckBox* moveWithPoint = nullptr;
    QLabel* label = nullptr; // "Decimal Places"
    QComboBox* decimalPoints = nullptr; // items "0" to "10": index = places
    QPushButton* setAsDefault = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    // The texts and the items of decimalPoints, translated in the context
    // "RyAnnotation3Properties".
    void retranslateUi(QDialog* dialog);
};
