#pragma once

class QComboBox;
class QLineEdit;

// Reading the numbers and choices of the preference and properties pages,
// whose line edits carry no validator.

// The text as a whole number truncated toward zero; text that does not read
// as a number, or a number outside the int range, gives `previous`.
int readIntegerField(const QLineEdit* edit, int previous);
// The text as a number, unclamped; text that does not read as a number gives
// `previous`.
double readNumberField(const QLineEdit* edit, double previous);
// Marks the field (markRefusedField) while its text is no number that
// readIntegerField, or readNumberField, takes.
void markUnreadableIntegerField(QLineEdit* edit);
void markUnreadableDecimalField(QLineEdit* edit);
// Shows the number in the edit, at most six decimals.
void showNumberField(QLineEdit* edit, double value);
// Selects the item whose data equals `value` exactly; none when no item does.
void selectComboData(QComboBox* box, double value);
// The current item's data as a whole number; false, with `value` untouched,
// when the combo has no current item.
bool readComboData(const QComboBox* box, int& value);
