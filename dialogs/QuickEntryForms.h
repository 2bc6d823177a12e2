#pragma once

// Widgets that the forms of the two quick-entry pages build alike.

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;

#include <Qt>

// A five-stop ratio slider: 0 to 4, page step 1, at position 2.
QSlider* makeRatioSlider(QWidget* parent, const char* name, Qt::Orientation orientation);
// A label and line-edit row of the axes group.
QLineEdit* addAxisRow(
    QWidget* parent, QFormLayout* rows, QLabel*& label, const char* labelName, const char* editName);
// A check box whose box stands to the right of its text.
QCheckBox* makeRightToLeftCheck(QWidget* parent, const char* name);
