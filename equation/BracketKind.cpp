#include "equation/BracketKind.h"

BracketKind bracketKind(const QString& text)
{
    // Asked of every bracket token each time a writer or a typesetter meets
    // it: the length tells the few texts apart before any character is
    // compared.
    const QChar* c = text.constData();
    switch (text.size()) {
    case 1:
        return c[0] == QLatin1Char(',') ? BracketKind::Logical : BracketKind::Typed;
    case 3:
        return c[0] == QLatin1Char('|') && c[1] == QLatin1Char(',') && c[2] == QLatin1Char('|')
            ? BracketKind::Bars
            : BracketKind::Typed;
    case 5:
        if (text == QLatin1String("|[,]|"))
            return BracketKind::Bars;
        return text == QLatin1String("[|,|]") ? BracketKind::DoubleSquare : BracketKind::Typed;
    default:
        return BracketKind::Typed;
    }
}
