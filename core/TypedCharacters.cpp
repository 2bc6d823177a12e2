#include "core/TypedCharacters.h"

namespace
{

constexpr ushort MinusSign = 0x2212;
constexpr ushort TimesSign = 0x00D7;
constexpr ushort MiddleDot = 0x00B7;
constexpr ushort DotOperator = 0x22C5;
constexpr ushort SmallPi = 0x03C0;

bool isShownProduct(ushort u)
{
    return u == TimesSign || u == MiddleDot || u == DotOperator;
}

bool isShownOrProduct(ushort u)
{
    return u == '*' || (u >= MiddleDot && (u == MinusSign || u == SmallPi || isShownProduct(u)));
}

bool isAsciiLetter(ushort u)
{
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The index of the first character for which `needs` holds, or the size.
template <class Needs> int firstNeeding(const QString& text, Needs needs)
{
    const QChar* data = text.constData();
    const int size = text.size();
    int i = 0;
    while (i < size && !needs(data[i].unicode()))
        ++i;
    return i;
}

} // namespace

QString TypedEntryText(const QString& entry)
{
    const auto shown = [](ushort u) { return u == MinusSign || isShownProduct(u); };
    int i = firstNeeding(entry, shown);
    if (i == entry.size())
        return entry;
    QString typed = entry;
    QChar* data = typed.data();
    for (; i < typed.size(); ++i) {
        const ushort u = data[i].unicode();
        if (u == MinusSign)
            data[i] = QLatin1Char('-');
        else if (isShownProduct(u))
            data[i] = QLatin1Char('*');
    }
    return typed;
}

QString TypedNumberText(const QString& text)
{
    const int first = firstNeeding(text, isShownOrProduct);
    if (first == text.size())
        return text;

    QString spelled = text.left(first);
    spelled.reserve(text.size() + 2);
    for (int i = first; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        if (u == MinusSign)
            spelled += QLatin1Char('-');
        else if (u == SmallPi)
            spelled += QLatin1String("pi");
        else if (isShownProduct(u))
            spelled += QLatin1Char('*');
        else
            spelled += text.at(i);
    }

    QString typed;
    typed.reserve(spelled.size());
    for (int i = 0; i < spelled.size(); ++i) {
        const bool besideLetter = (i > 0 && isAsciiLetter(spelled.at(i - 1).unicode()))
            || (i + 1 < spelled.size() && isAsciiLetter(spelled.at(i + 1).unicode()));
        if (spelled.at(i) == QLatin1Char('*') && besideLetter)
            continue;
        typed += spelled.at(i);
    }
    return typed;
}

bool HoldsShownNumberSigns(const QString& text)
{
    return firstNeeding(text, isShownOrProduct) < text.size();
}
