#pragma once

#include <QChar>

// The system locale's decimal sign and the separator that goes between the
// members of a list (point coordinates, function arguments) so that it never
// clashes with a decimal comma. Built where needed, never kept: each
// construction asks the system locale anew.
class RyLocaleInfo
{
public:
    RyLocaleInfo();

    QChar decimalSign;
    QChar argumentSeparator; // "," with a decimal point, ";" otherwise
};
