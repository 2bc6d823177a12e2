#pragma once

#include <QColor>
#include <QLoggingCategory>

class QWidget;

// What the rows of the constant controller panel share: their debug lines
// (one per animation tick and per slider step, so off by default; turn them
// on with QT_LOGGING_RULES="ry.app.controller.debug=true") and their icons.
Q_DECLARE_LOGGING_CATEGORY(ryControllerLog)

// Registers the bundle of the ":/Constants/..." and ":/Variables/..." icons.
// The app library is static, so the bundle is registered by hand; calling
// it more than once is harmless.
void initControllerIcons();

// The palette brush of the role Window, in every colour group, becomes a
// solid brush of the colour (the panel alternates the rows' colours).
void setRowBackground(QWidget* row, const QColor& colour);

class QPushButton;
class QSlider;

// A 25 x 25 button of a row with a 24 x 24 icon and no text: checkable, not
// auto-exclusive and flat, as the rows' family and animate buttons are.
QPushButton* rowToggleButton(QWidget* row, const char* objectName);

// The value slider of a row: horizontal, no tick marks, its background not
// filled (the row's colour shows through).
QSlider* rowValueSlider(QWidget* row);
