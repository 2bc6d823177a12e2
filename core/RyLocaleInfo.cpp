/*
 * Derives each separator from the previous choice: a decimal comma gives ";" and then ":".
 */
#include "core/RyLocaleInfo.h"

#include <QLocale>

RyLocaleInfo::RyLocaleInfo()
{
    decimalSign = QLocale::system().decimalPoint();
    argumentSeparator = decimalSign == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char(';');
    partSeparator = argumentSeparator != QLatin1Char(';') ? QLatin1Char(';') : QLatin1Char(':');
}
