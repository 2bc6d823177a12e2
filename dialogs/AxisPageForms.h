#pragma once

// Building the parts of the forms that the axes, scales and grid pages of the
// graph properties dialog share. The builders create the controls as
// children of the group box or widget they are given, with the object names
// the pages are known by, and connect nothing; the retranslators set their
// texts in the form's translation context.

#include "dialogs/AxisPageFields.h"

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// A widget of type T, child of `parent`, named `name`.
template <class T> T* makeNamedWidget(QWidget* parent, const QString& name)
{
    auto* widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}

// A group box of `page` named `name`, added to `layout`.
QGroupBox* addGroupBox(QWidget* page, QBoxLayout* layout, const QString& name);

// A sunken horizontal line of `page` named `name`.
QFrame* makeSunkenLine(QWidget* page, const QString& name);

// The vertical layout of a group box: spacing 2, margins 4.
QVBoxLayout* makeGroupLayout(QGroupBox* box);

// The "B" (`italic` false) or "i" button: checkable, 27 by 23, lettered in
// "Times New Roman" 13 point bold or italic.
QPushButton* makeFontStyleButton(QWidget* parent, const QString& name, bool italic);

// The family combo is made as `prefix` + "FontName"; the returned row
// (spacing 2) holds the editable size combo `prefix` + "FontSize", "B"
// (`prefix` + "Bold"), "i" (`prefix` + "Italic") and the colour button
// `colourName`. The caller lays out the family combo and the row.
QHBoxLayout* buildFontControls(QWidget* parent, const QString& prefix, const QString& colourName,
    RyFontControls& font, RyColorButton*& colour);
void retranslateFont(const RyFontControls& font, RyColorButton* colour, const char* context);

// Fills `box` with an axis line's controls: a row of the line-style combo
// and the colour button (40 to 50 wide), the editable width combo, then
// "Show Scale", "Show Ticks" and "Show Axis" one under another. Named `axis`
// followed by LineStyle, Color, LineWidth, ShowScale, ShowTicks, ShowAxis.
RyAxisLineControls buildAxisLineBox(QGroupBox* box, const QString& axis);
void retranslateAxisLine(const RyAxisLineControls& line, const char* context);

// Where a grid page puts one pen's group box: the box and its name, the
// cell of the grid of boxes, and the pen's controls with the prefix of
// their names.
struct RyPenBoxPlace {
    QGroupBox*& box;
    const char* boxName;
    int row;
    int column;
    RyPenControls& pen;
    const char* prefix;
};

// Adds a group box of `page` for each place to `grid`, in the order given,
// and fills it with a row of the line-style combo (at least 70 wide) and
// the editable width combo, the colour button under it; named `prefix`
// followed by LineStyle, LineWidth and Color.
void addPenBoxes(QWidget* page, QGridLayout* grid, std::initializer_list<RyPenBoxPlace> places);

// Fills `box` with a title's controls: a row of the text field `textName`
// and "Eqn" (`prefix` + "Eqn"), the family combo, then the row of
// buildFontControls with the colour button `colourName`.
RyAxisTitleControls buildTitleBox(
    QGroupBox* box, const QString& prefix, const QString& textName, const QString& colourName);
void retranslateTitle(const RyAxisTitleControls& title, const char* context);

// Fills `box` with the arrow combo "arrow" (at least 120 wide) beside
// "showNegativeArrows" over "showPositiveArrows", then a stretching space.
RyArrowControls buildArrowBox(QGroupBox* box);
void retranslateArrows(const RyArrowControls& arrows, const char* context);

// The grid of an axis's limits and steps on a scales page: rows "Minimum",
// "Maximum", "Minor" and "Major" of a label (aligned right), the line edit
// and the Auto box (no text: its column is its label).
struct RyAxisScaleForm {
    RyAxisScaleControls fields;
    QLabel* labels[4] = {}; // in the order of the rows
    QVBoxLayout* layout = nullptr; // the group box's, holding the grid
    QGridLayout* grid = nullptr;
};

// Fills `box` with the grid. The line edits are `axis` followed by Min, Max,
// Minor and Major, at most `editWidth` wide; the Auto boxes `axis` followed
// by AutoMin, AutoMax, AutoMinor and AutoMajor; the labels `labelNames`.
RyAxisScaleForm buildAxisScaleBox(
    QGroupBox* box, const QString& axis, const char* const (&labelNames)[4], int editWidth);
void retranslateAxisScale(const RyAxisScaleForm& form, const char* context);

// Fills `box` with a font without a prefix: the family combo "FontName"
// over the row of buildFontControls with the colour button "FontColor".
void buildFontBox(QGroupBox* box, RyFontControls& font, RyColorButton*& colour);
