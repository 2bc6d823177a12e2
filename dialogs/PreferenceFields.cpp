#include "dialogs/PreferenceFields.h"

#include "core/NumberText.h"

#include <QComboBox>
#include <QLineEdit>

int readIntegerField(const QLineEdit* edit, int previous)
{
    return RyToInt(RyC(edit->text(), true), previous);
}

double readNumberField(const QLineEdit* edit, double previous)
{
    const double value = RyC(edit->text(), true);
    return value == UndefinedNumber ? previous : value;
}

void showNumberField(QLineEdit* edit, double value)
{
    edit->setText(RyC(value, -1));
}

void selectComboData(QComboBox* box, double value)
{
    int found = -1;
    for (int i = 0; i < box->count() && found < 0; ++i) {
        if (box->itemData(i).toDouble() == value)
            found = i;
    }
    box->setCurrentIndex(found);
}

bool readComboData(const QComboBox* box, int& value)
{
    if (box->currentIndex() < 0)
        return false;
    value = box->currentData().toInt();
    return true;
}
