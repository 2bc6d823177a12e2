#include "equation/NamedFunction.h"

#include <QChar>

namespace
{

bool isRelationSign(QChar c)
{
    switch (c.unicode()) {
    case '=':
    case '<':
    case '>':
    case 0x2264: // ≤
    case 0x2265: // ≥
    case 0x2260: // ≠
        return true;
    default:
        return false;
    }
}

// A letter of the Latin alphabet upper-cased, any other character as it is:
// no other alphabet's letter turns into one of these.
ushort latinUpper(QChar c)
{
    const ushort u = c.unicode();
    return u >= 'a' && u <= 'z' ? ushort(u - 'a' + 'A') : u;
}

} // namespace

bool beginsWithFunctionName(QStringView executeText)
{
    if (executeText.size() < 6)
        return false;
    const ushort name = latinUpper(executeText.at(0));
    const ushort variable = latinUpper(executeText.at(3));
    return name >= 'A' && name <= 'Z' && name != 'X' && name != 'Y' && executeText.at(1) == QLatin1Char('*')
        && executeText.at(2) == QLatin1Char('(')
        && (variable == 'X' || variable == 'Y' || variable == 0x03B8 || variable == 0x0398) // θ, Θ
        && executeText.at(4) == QLatin1Char(')') && isRelationSign(executeText.at(5));
}
