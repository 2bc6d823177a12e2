#pragma once

class QComboBox;
class QLineEdit;

// Reading the numbers typed into the preference pages, whose line edits carry
// no validator.

// The text as a whole number truncated toward zero; text that does not read
// as a number, or a number outside the int range, gives `previous`.
int readIntegerField(const QLineEdit* edit, int previous);
// The text as a number, unclamped; text that does not read as a number gives
// `previous`.
double readNumberField(const QLineEdit* edit, double previous);
// Shows the number in the edit, at most six decimals.
void showNumberField(QLineEdit* edit, double value);
// Selects the item whose data equals `value` exactly; none when no item does.
void selectComboData(QComboBox* box, double value);
