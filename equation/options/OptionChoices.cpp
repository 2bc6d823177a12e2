/*
 * Maps an integer option onto a list of radio buttons and back, where a button's position in the
 * list is its value.
 */
#include "equation/options/OptionChoices.h"

#include <QRadioButton>

void showChoice(const QVector<QRadioButton*>& buttons, int value)
{
    for (int i = 0; i < buttons.size(); ++i) {
        QRadioButton* button = buttons.at(i);
        // With three buttons and a value of 5 no position matches, so the button that was checked
        // is cleared and none is left selected.
        if (i == value) {
            button->setChecked(true);
        } else if (button->isChecked()) {
            // The selected button of an exclusive group refuses to be
            // cleared while it is exclusive.
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(exclusive);
        }
    }
}

void readChoice(const QVector<QRadioButton*>& buttons, int& member)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked()) {
            member = i;
            return;
        }
}
