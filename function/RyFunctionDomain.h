#pragma once

#include "core/NumberText.h"

#include <QDebug>
#include <QString>

// The restriction of a function's independent variable, read from the domain
// part of its entry at every compile; never stored.
//
// End kinds of each bound, as curve drawing marks them: 0 no mark, 1 the
// curve simply continues (an out-of-range arrow may stand there), 2 brace,
// 6 closed end, 7 open end.
//
// Variable codes: 0 none; otherwise the instruction code of the one variable
// the domain names (1 x, 2 y, 3 z, 5 t, 6 theta, 13 phi); 14 for more than
// one of them. r does not count.
class RyFunctionDomain
{
public:
    bool operator==(const RyFunctionDomain& other) const;
    bool operator!=(const RyFunctionDomain& other) const { return !(*this == other); }

    // False when the domain text cannot be read.
    bool valid = true;
    // The unrestricted bounds are deliberately not symmetric: the upper one
    // is ten times smaller in size.
    double low = -100000000.0;
    double high = 10000000.0;
    QString lowText;
    QString highText;
    qint32 lowEnd = 1;
    qint32 highEnd = 1;
    qint32 variable = 0;
    // A single value left out of the domain; excludedValue means something
    // only while hasExcludedValue is set.
    bool hasExcludedValue = false;
    double excludedValue = UndefinedNumber;
};

QDebug operator<<(QDebug debug, const RyFunctionDomain& domain);
