#pragma once

#include <QChar>

// The system locale's decimal sign and the separators that go between the
// members of a list (point coordinates, function arguments) and between the
// parts of an entry, so that neither clashes with a decimal comma. Built
// where needed, never kept: each construction asks the system locale anew.
class RyLocaleInfo
{
public:
    RyLocaleInfo();

    QChar decimalSign;
    QChar argumentSeparator; // "," with a decimal point, ";" otherwise
    QChar partSeparator; // ";", or ":" where ";" separates arguments
};
