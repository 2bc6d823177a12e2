#pragma once

// Pieces the forms of the overlay properties dialogs share. Widgets belong
// to the parent they are made on.

class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
struct RyPenWidgets;

// A label with centred text, named `name`.
QLabel* makeCentredLabel(QWidget* parent, const char* name);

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
