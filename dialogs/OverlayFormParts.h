#pragma once

// Pieces the forms of the overlay properties dialogs share. Widgets belong
// to the parent they are made on.

#include <QString>

class QBrush;
class QComboBox;
class QSlider;
class RyColorButton;
class RyFunction5;
class RyShadeStyleCombo;

class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
struct RyPenWidgets;

// A widget of type Widget made on `parent` and named `name`.
template <typename Widget> Widget* makeNamed(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A label with centred text, named `name`.
QLabel* makeCentredLabel(QWidget* parent, const char* name);

// A list of the page's functions, named `name`. However long a function's
// text, the box keeps the width of its dialog: it shows the start of the
// current function, its tip the whole text, and the open list every text
// whole, scrolled sideways where it is wider than the screen.
QComboBox* makeFunctionChoice(QWidget* parent, const char* name);

// The right-hand column: "setAsDefault" above "buttonBox", a vertical box
// of OK and Cancel, with a stretch between them when `stretchBetween`
// (else under them). The column is named `name`.
QVBoxLayout* makeDefaultButtonColumn(QWidget* parent, const char* name, int spacing, bool stretchBetween,
    QPushButton*& setAsDefault, QDialogButtonBox*& buttonBox);

// The start and end texts of an arc length or ruler: "label" over
// "startPoint" beside "label_2" over "finishPoint", each column named
// "verticalLayout" and "verticalLayout_3", the row "horizontalLayout".
QHBoxLayout* makeEndTextsRow(
    QWidget* parent, QLabel*& label, QLineEdit*& startPoint, QLabel*& label_2, QLineEdit*& finishPoint);

// The "Pen" group box "groupBox_2" of an arc length or ruler: the pen's
// widgets in its column "verticalLayout_2" (spacing 2, margins 4), the style
// combo at least 70 pixels wide.
QGroupBox* makePenGroup(QWidget* parent, RyPenWidgets& pen);

// Whether the integral dialog offers the function: a curve the integral
// is taken of (takesMeasure), as the integral tool takes it, with a text to
// show.
bool listsIntegralCurve(const RyFunction5& function);
// Whether the tangent dialog offers the function: a curve a tangent is
// drawn to (takesMeasure), as the tangent tool takes it, with a text to
// show.
bool listsTangentCurve(const RyFunction5& function);
// The text a function list names the function by: the entry as the page
// shows it (RyFunction5::GetEnteredString), as typed.
QString listedFunctionText(const RyFunction5& function);

// A brush shown by a style combo, a colour button and an opacity slider
// (the colour's alpha, kept by the slider in its range). A style no item
// carries leaves the combo without a current item.
void showBrush(const QBrush& brush, RyShadeStyleCombo* style, RyColorButton* colour, QSlider* opacity);
// The brush the widgets show: the colour with the slider's alpha and the
// style of the current item, or `kept`'s style while the combo shows none.
QBrush brushFromWidgets(
    const RyShadeStyleCombo* style, const RyColorButton* colour, const QSlider* opacity, const QBrush& kept);
