#pragma once

#include "core/AngleSystem.h"

#include <QColor>
#include <QLineEdit>
#include <QLoggingCategory>

#include <optional>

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
class RyConstantSet;

// Shows the text of a constant's or variable's field (valueFieldText: the
// text typed for the value stored, "sqrt(2)" where 1.4142135623730951 is
// stored, else the stored text), unless the field holds it already, so that
// the cursor stays where it is. What the user typed comes back with every
// reload of the rows (a repaint, another page, an undo or a redo). True when
// the field's text changed.
bool showFieldText(QLineEdit* edit, const QString& fieldText);

// A 25 x 25 button of a row with a 24 x 24 icon and no text: checkable, not
// auto-exclusive and flat, as the rows' family and animate buttons are.
QPushButton* rowToggleButton(QWidget* row, const char* objectName);

// The value slider of a row: horizontal, no tick marks, its background not
// filled (the row's colour shows through).
QSlider* rowValueSlider(QWidget* row);

// What a row's value was before the user began to type into one of its
// fields, which the row gives back while the field holds a text it refuses:
// every key applies the field, and the readable start of a text that ends
// unreadable ("2" of "2 3") must not stay applied. A run of typing begins at
// the first key; it ends when the program sets the field's text (a load, a
// slider step, an animation tick, which also clear the edit's modified
// flag) and when the user leaves the field (end(), on editingFinished).
template <typename Value> class RyTypingStart
{
public:
    // At each change of the field's text, before the row applies it, with
    // the row's value as it stands.
    void follow(const QLineEdit* edit, const Value& current)
    {
        if (!edit->isModified())
            m_before.reset();
        else if (!m_before)
            m_before = current;
    }
    void end() { m_before.reset(); }
    // The value before the run of typing; none outside one.
    const std::optional<Value>& before() const { return m_before; }

private:
    std::optional<Value> m_before;
};
