#pragma once

// The exclusive choices of the option pages: a group of radio buttons that
// stands for an integer member, the first button for 0, the next for 1, and
// so on.

#include <QVector>

class QRadioButton;

// Selects the button of the value and clears every other one; a value that
// no button stands for leaves the group without a selection.
void showChoice(const QVector<QRadioButton*>& buttons, int value);

// The value of the selected button; a group without a selection leaves
// `member` as it was.
void readChoice(const QVector<QRadioButton*>& buttons, int& member);
