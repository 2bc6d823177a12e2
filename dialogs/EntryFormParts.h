#pragma once

#include <QSizePolicy>

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QSpacerItem;
class QWidget;

// Pieces shared by the forms of the annotation editor's entry dialogs.
// Every widget made here belongs to `parent`; layouts and spacers belong to
// the layout they are added to.

// The dialog's object name when it has none and its initial size in pixels.
void startEntryForm(QDialog* dialog, const char* objectName, int width, int height);
// A box layout with spacing 6; with `margins`, margins of 11 on every side.
QBoxLayout* makeEntryLayout(QBoxLayout* layout, const char* objectName, bool margins = false);
// The button box "buttonBox" with OK only.
QDialogButtonBox* makeOkOnlyButtonBox(QWidget* parent);
// A field with no validator, mask or length limit; a `maximumWidth` of 0
// leaves the width free.
QLineEdit* makeEntryField(QWidget* parent, const char* objectName, int maximumWidth = 0,
    QSizePolicy::Policy horizontal = QSizePolicy::Expanding,
    QSizePolicy::Policy vertical = QSizePolicy::Fixed);
// 40 x 20, expanding horizontally.
QSpacerItem* makeHorizontalSpacer();
// 20 x 40, expanding vertically.
QSpacerItem* makeVerticalSpacer();
