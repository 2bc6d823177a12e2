#include "dialogs/PreferenceFields.h"

#include "core/NumberText.h"
#include "dialogs/TypedNumberFields.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <optional>

namespace
{

std::optional<double> numberOf(const QString& text)
{
    const double value = RyC(text, true);
    return value == UndefinedNumber ? std::nullopt : std::optional<double>(value);
}

// The number truncated toward zero; none beyond the int range.
std::optional<int> wholeNumberOf(const QString& text)
{
    const std::optional<double> value = numberOf(text);
    if (!value || !std::isfinite(*value) || *value >= 2147483648.0 || *value < -2147483648.0)
        return std::nullopt;
    return RyToInt(*value);
}

} // namespace

int readIntegerField(const QLineEdit* edit, int previous)
{
    return wholeNumberOf(edit->text()).value_or(previous);
}

double readNumberField(const QLineEdit* edit, double previous)
{
    return numberOf(edit->text()).value_or(previous);
}

void markUnreadableIntegerField(QLineEdit* edit)
{
    markRefusedField(edit, [edit]() { return wholeNumberOf(edit->text()) ? QString() : notANumberReason(); });
}

void markUnreadableDecimalField(QLineEdit* edit)
{
    markRefusedField(edit, [edit]() { return numberOf(edit->text()) ? QString() : notANumberReason(); });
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
