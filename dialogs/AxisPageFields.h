#pragma once

// The values behind the controls that the axes, scales and grid pages of the
// graph properties dialog share: pens, title fonts, axis titles,
// arrowheads, limits and steps, scale fonts and radio choices, shown from an
// option record and written back into it.
//
// Writing back never loses what the controls cannot show: a combo without a
// current item, a width or size text that cannot be read, and a family combo
// that only shows the family the toolkit resolved for the stored one all
// keep the stored value. A width field is marked while it holds a text it
// refuses.

#include <QtGlobal>

#include <initializer_list>

class QCheckBox;
class QColor;
class QFont;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QString;
class RyArrowCombo;
class RyColorButton;
class RyFontSizeCombo;
class RyLineStyleCombo;
class RyLineWidthCombo;
class RyOptionAxis5;
class RyOptionPlaneGrid1;
class RyPen;

// A pen: line style, width text and colour. The controls belong to a form.
struct RyPenControls {
    RyLineStyleCombo* style = nullptr;
    RyLineWidthCombo* width = nullptr; // editable
    RyColorButton* colour = nullptr;
};

// A font: family, size text and the "B" and "i" buttons (checkable).
struct RyFontControls {
    QFontComboBox* family = nullptr;
    RyFontSizeCombo* size = nullptr; // editable
    QPushButton* bold = nullptr;
    QPushButton* italic = nullptr;
};

// The major and minor pens of the x, y and z grid lines. The "Grid" page
// has no z controls (left null).
struct RyGridPenControls {
    RyPenControls xMajor;
    RyPenControls xMinor;
    RyPenControls yMajor;
    RyPenControls yMinor;
    RyPenControls zMajor;
    RyPenControls zMinor;
};

// An axis line: its pen and whether the line, its ticks and its scale
// numbers are drawn.
struct RyAxisLineControls {
    RyPenControls pen;
    QCheckBox* showScale = nullptr;
    QCheckBox* showTicks = nullptr;
    QCheckBox* showAxis = nullptr;
};

// An axis title: the text, "Eqn", its font and its colour.
struct RyAxisTitleControls {
    QLineEdit* text = nullptr;
    QCheckBox* equation = nullptr;
    RyFontControls font;
    RyColorButton* colour = nullptr;
};

// The arrowheads of a page's axes: style, and whether the negative and the
// positive ends carry one.
struct RyArrowControls {
    RyArrowCombo* type = nullptr;
    QCheckBox* negative = nullptr;
    QCheckBox* positive = nullptr;
};

// The limits and steps of an axis, each a text and an Auto box.
struct RyAxisScaleControls {
    QLineEdit* min = nullptr;
    QLineEdit* max = nullptr;
    QLineEdit* minor = nullptr;
    QLineEdit* major = nullptr;
    QCheckBox* autoMin = nullptr;
    QCheckBox* autoMax = nullptr;
    QCheckBox* autoMinor = nullptr;
    QCheckBox* autoMajor = nullptr;
};

// Colour, width text and the style item (none when no item carries the
// pen's style).
void showPen(const RyPen& pen, const RyPenControls& controls);
// Colour; the width as storeWidthField stores it, the width text rebuilt
// from the points; the style when the combo has a current item.
void storePen(RyPen& pen, const RyPenControls& controls);

// The family, the size with its fraction (showFontSizeField), "B" pressed
// in above weight 57 and "i" for any style but normal.
void showFont(const QFont& font, const RyFontControls& controls);
// The family combo's font, keeping `font`'s family while the combo shows
// only what the toolkit resolved it to; the size as storeFontSizeField
// gives it; weight 75 or 50; italic or normal.
void storeFont(QFont& font, const RyFontControls& controls);

void showAxisLine(const RyOptionAxis5& axis, const RyAxisLineControls& controls);
void storeAxisLine(RyOptionAxis5& axis, const RyAxisLineControls& controls);

void showTitle(const QString& text, bool equation, const QFont& font, const QColor& colour,
    const RyAxisTitleControls& controls);
// The text is stored exactly as typed, blanks and emptiness included.
void storeTitle(
    QString& text, bool& equation, QFont& font, QColor& colour, const RyAxisTitleControls& controls);

// From `axis` (the page's x axis).
void showArrows(const RyOptionAxis5& axis, const RyArrowControls& controls);
// Into the first axis; the others then take its style and both flags. A
// combo without a current item leaves the first axis's style as it was.
void storeArrows(const RyArrowControls& controls, std::initializer_list<RyOptionAxis5*> axes);

// Texts and Auto boxes. A text that the axis reads as a number
// (IsReadableAxisLimit, and IsSteppingAxisStep: a step of 0 or more) is
// stored exactly as typed, blanks kept; any other ("", "abc", "1/0", a step
// of -1) is refused and the stored text stays, so a page never lays out an
// axis over the undefined number or without its scale. Two limits whose
// minimum would not lie below the maximum are both refused.
//
// The texts are read in the angle unit of the page whose axes they are:
// `angleSystem` points at the page's stored code (RyOptionPlane5's
// AngleSystem, not owned), read when a text is judged, so that a unit
// chosen on another page of the dialog counts; null where no page is known.
void showAxisScale(const RyOptionAxis5& axis, const RyAxisScaleControls& controls);
void storeAxisScale(RyOptionAxis5& axis, const RyAxisScaleControls& controls, const qint32* angleSystem);
// Marks each limit and step field while its text is one storeAxisScale
// refuses, from now on as the user types: a reddish field with a tip that
// says the last value is kept.
void markUnreadableAxisScale(const RyAxisScaleControls& controls, const qint32* angleSystem);
// Why the text of a limit field is refused, beside the other limit field
// of its axis: not a number, or (both read) no range from `min` to `max`;
// empty when it is stored.
QString axisLimitRefusal(const QLineEdit* limit, const QLineEdit* other, const QLineEdit* min,
    const QLineEdit* max, const qint32* angleSystem);
// Why the text of a step field is refused (IsSteppingAxisStep): not a
// number, or a negative step; empty when it is stored.
QString axisStepRefusal(const QString& text, const qint32* angleSystem);
// The reason shown for a minimum that is not below its maximum.
QString backwardsRangeReason();
// The reason shown for limits an axis cannot draw (IsDrawableAxisRange): one
// beyond 10^308 from 0, or two more than that apart.
QString farRangeReason();
// Each field enabled while its Auto box is clear; the two limits disabled
// also while `limitsFixed` (a fixed scale sets them from the page size). A
// disabled field keeps its text and is still stored.
void enableAxisScale(const RyAxisScaleControls& controls, bool limitsFixed);

// The scale numbers' font and colour, one setting for a page: shown from
// `axis` (the page's x axis).
void showScaleFont(const RyOptionAxis5& axis, const RyFontControls& font, RyColorButton* colour);
// Into the first axis as storeFont does; the others then take its font and
// colour.
void storeScaleFont(
    const RyFontControls& font, RyColorButton* colour, std::initializer_list<RyOptionAxis5*> axes);

// A choice among auto-exclusive radio buttons, button i standing for the
// value i: exactly the button of `value` checked, none for a value without
// a button.
void showChoice(std::initializer_list<QRadioButton*> buttons, int value);
// The value of the checked button; with none checked `value` keeps what it
// was.
void storeChoice(std::initializer_list<QRadioButton*> buttons, int& value);

// Each grid pen that has controls, x major first, as showPen.
void showGridPens(const RyOptionPlaneGrid1& grid, const RyGridPenControls& controls);
// Each grid pen that has controls: the colour, the style when the combo has
// a current item, and the width as storeWidthField stores it, keeping the
// text as typed.
void storeGridPens(RyOptionPlaneGrid1& grid, const RyGridPenControls& controls);
