#include "equation/BracketKind.h"

BracketKind bracketKind(const QString& text)
{
    if (text == QLatin1String("|,|") || text == QLatin1String("|[,]|"))
        return BracketKind::Bars;
    if (text == QLatin1String("[|,|]"))
        return BracketKind::DoubleSquare;
    if (text == QLatin1String(","))
        return BracketKind::Logical;
    return BracketKind::Typed;
}
