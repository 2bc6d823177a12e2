/*
 * Puts a number's decimal mark into the locale's form and cuts end characters off a text by code
 * unit count.
 */
#include "equation/export/MarkupText.h"

#include "core/RyLocaleInfo.h"

QString localisedNumberText(const QString& text)
{
    QString localised = text;
    localised.replace(QLatin1Char('.'), RyLocaleInfo().decimalSign);
    return localised;
}

QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // Both halves must be there in the right order; a lone surrogate counts as one character.
    const int length
        = text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.left(length);
}

QString lastCharacter(const QString& text)
{
    const int size = text.size();
    if (size == 0)
        return QString();
    const int length
        = size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate() ? 2 : 1;
    return text.right(length);
}
