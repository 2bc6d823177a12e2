#include "dialogs/TypedNumberFields.h"

#include "canvas/RyGraphWidget.h"
#include "core/NumberText.h"
#include "function/TypedNumberReader.h"
#include "widgets/RefusedFields.h"

#include <QCoreApplication>
#include <QLineEdit>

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
    if (RyC(typed, true) != UndefinedNumber)
        return typed;
    const double value = TypedNumberValue(typed, constants, angles);
    return value == UndefinedNumber ? QString() : RyC(value, 8);
}
