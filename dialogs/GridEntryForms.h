#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// Parts shared by the forms of the grid entry dialogs (matrix, column
// vector, piecewise function). Every widget is a child of `dialog`.

// The dialog's vertical layout: spacing 6, margins 11 on every side.
QVBoxLayout* gridEntryTopLayout(QDialog* dialog, const char* name);

// A vertical box layout with spacing 6.
QVBoxLayout* gridEntryColumn(const char* name);

// The row "horizontalLayout" (spacing 6) of the bracketed forms: `opening`
// ("label"), `middle` and `closing` ("label_2"), the bracket labels in the
// default family at 150 points, their texts set by retranslateUi.
QHBoxLayout* gridEntryBracketRow(QDialog* dialog, QLayout* middle, QLabel*& opening, QLabel*& closing);

// A vertical spacer of 20 x 40 that takes the spare height.
QSpacerItem* gridEntrySpacer();

// An empty line edit, next in the Tab order after `previous` (none for the
// first); `narrow` keeps it at most 50 pixels wide.
QLineEdit* gridEntryCell(QDialog* dialog, const QString& name, QWidget* previous, bool narrow);

// "buttonBox" with OK only, added to `top`, last in the Tab order after
// `previous`.
QDialogButtonBox* gridEntryButtonBox(QDialog* dialog, QVBoxLayout* top, QWidget* previous);
