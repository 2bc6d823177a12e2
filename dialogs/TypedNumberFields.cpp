#include "dialogs/TypedNumberFields.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "core/RyEExtendedFraction.h"
#include "function/TypedNumberReader.h"
#include "widgets/RefusedFields.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

namespace
{

// Whether the program's own readers of a constant's texts take `text` for
// exactly `value`: RyC, which a constant's value is read with at every
// evaluation, to the last bit, and the exact and decimal arithmetic of its
// slider and range (RyEExtendedFraction).
bool keptAs(const QString& text, double value)
{
    return !text.isEmpty() && RyEExtendedFraction::TestNum(text) != 0 && RyC(text, true) == value;
}

} // namespace

std::function<void()> markRefusedField(
    QLineEdit* edit, std::function<QString()> refusal, std::initializer_list<QLineEdit*> related)
{
    const auto mark = [edit, refusal = std::move(refusal)]() { showFieldRefusal(edit, refusal()); };
    QObject::connect(edit, &QLineEdit::textChanged, edit, mark);
    for (QLineEdit* other : related)
        QObject::connect(other, &QLineEdit::textChanged, edit, mark);
    mark();
    return mark;
}

QString notANumberReason()
{
    return QCoreApplication::translate("RyAxisScale", "Not a number: the last value is kept");
}

QString wholeNumberRefusal(double value)
{
    if (std::floor(value) == value)
        return QString();
    return QCoreApplication::translate("RyAxisScale", "Not a whole number: the last value is kept");
}

QString outsideRangeReason(const QString& lowest, const QString& highest)
{
    return QCoreApplication::translate("RyAxisScale", "Outside %1 to %2: the last value is kept")
        .arg(lowest, highest);
}

QString wholeNumberFieldRefusal(double value, double lowest, double highest, bool ranged)
{
    if (IsWholeCount(value, lowest, highest))
        return QString();
    if (!HasValue(value))
        return notANumberReason();
    const QString fraction = wholeNumberRefusal(value);
    if (!fraction.isEmpty())
        return fraction;
    if (ranged)
        return outsideRangeReason(RyC(lowest, -1), RyC(highest, -1));
    return value > highest
        ? QCoreApplication::translate("RyAxisScale", "Too large a number: the last value is kept")
        : QCoreApplication::translate("RyAxisScale", "Too small a number: the last value is kept");
}

RyAngleSystem pageAngles(RyGraphWidget* page)
{
    return page ? page->plane().AngleSystem() : AS_RADIANS;
}

void markUnreadableNumberField(QLineEdit* edit, bool constantsAllowed, RyAngleSystem angles)
{
    markRefusedField(edit, [edit, constantsAllowed, angles]() {
        return IsReadableTypedNumber(edit->text(), constantsAllowed, angles) ? QString() : notANumberReason();
    });
}

bool storeTypedNumber(
    QString& text, const QLineEdit* edit, const QString& opened, bool constantsAllowed, RyAngleSystem angles)
{
    const QString typed = edit->text();
    const bool readable = IsReadableTypedNumber(typed, constantsAllowed, angles);
    const QString& stored = readable ? typed : opened;
    // An unchanged text keeps a null text null: the two differ in a document.
    if (stored != text)
        text = stored;
    return readable;
}

QString constantValueText(const QString& typed, const RyConstantSet* constants, RyAngleSystem angles)
{
    const TypedNumberReading reading = ReadTypedNumber(typed, constants, angles);
    if (!HasValue(reading.value))
        return QString();
    if (keptAs(typed, reading.value))
        return typed;
    if (keptAs(reading.exactText, reading.value))
        return reading.exactText;
    // The shortest decimal text that reads back as the value, in the locale
    // of the texts the program writes.
    return ShortestText(reading.value);
}

QString constantFieldRefusal(const QString& typed, const RyConstantSet* constants, RyAngleSystem angles)
{
    return constantValueText(typed, constants, angles).isEmpty() ? notANumberReason() : QString();
}
