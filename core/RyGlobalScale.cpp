/*
 * Turns drawing lengths into real-world text: a length is multiplied by the scale factor and by
 * the unit's conversion, then formatted, with the unit's text added on request. Both switches read
 * the same unit field, so a code added to only one of them gets factor 1 or no text from the
 * other.
 */
#include "core/RyGlobalScale.h"

#include "core/NumberText.h"
double RyGlobalScale::unitConversion() const
{
    switch (unit) {
    case 1:
        return 0.01;
    case 2:
        return 0.001;
    case 3:
        return 0.02834645669297588;
    case 4:
        return 0.0003937007874015748;
    case 5:
        return 1.0;
    case 6:
        return 1e-05;
    case 7:
        return 1e-08;
    case 8:
        return 3.280839895013123e-05;
    case 9:
        return 1.0936132983377077e-05;
    case 10:
        return 6.21371192237334e-09;
    default:
        return 1.0;
    }
}

QString RyGlobalScale::unitString() const
{
    switch (unit) {
    case 1:
        return QStringLiteral("mm");
    case 2:
        return QStringLiteral("cm");
    case 3:
        return QStringLiteral("pt");
    case 4:
        return QStringLiteral("\"");
    case 6:
        return QStringLiteral("m");
    case 7:
        return QStringLiteral("km");
    case 8:
        return QStringLiteral("'");
    case 9:
        return QStringLiteral("yd");
    case 10:
        return QStringLiteral("mi");
    default:
        return QString();
    }
}

// At factor 100 in metres, a length of 1000 (10 mm) gives 1000 * 100 * 1e-05 = 1 before
// formatting.
QString RyGlobalScale::scaled(double length, bool withUnit, int decimals) const
{
    QString text = RyC(combinedConversionFactor() * length, decimals == -1 ? 2 : decimals);
    if (withUnit)
        text += unitString();
    return text;
}
