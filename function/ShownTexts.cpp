#include "function/ShownTexts.h"

#include "core/RyLocaleInfo.h"
#include "core/TypedCharacters.h"
#include "equation/LinearForms.h"
#include "equation/NamedFunction.h"
#include "function/EntryPieces.h"
#include "function/PrintedNotations.h"

namespace
{

// One piece of an entry in display form; `leading` for the first, whose
// derivative dy/dx holds no constant d: it is shown as typed, the rest with
// the values put in, as the slope's own y' is.
QString shownPiece(const QString& typed, RyConstantSet* constants, bool leading)
{
    const QString piece = WithComplexNamesTyped(typed, true);
    if (const int derivative = leading ? leadingDerivativeLength(piece) : 0) {
        const QString slope = QStringLiteral("y'");
        const QString shown = Substitute(slope + piece.mid(derivative), constants, EP_FUNCTIONS);
        if (shown.startsWith(slope))
            return piece.left(derivative).trimmed() + shown.mid(slope.size());
    }
    return Substitute(piece, constants, EP_FUNCTIONS);
}

} // namespace

QString ShownEntryText(const QString& entered, RyConstantSet* constants)
{
    if (!constants)
        return entered;
    // A line end or tab typed last ("∛(x\r" pasted) is no part of the
    // entry as read; within the text written back it would stand inside
    // the brackets that close a group never closed. It is kept after the
    // text, where it stands for nothing again.
    int end = entered.size();
    while (end > 0 && entered.at(end - 1).isSpace() && entered.at(end - 1) != QLatin1Char(' '))
        --end;
    QString shown;
    bool leading = true;
    for (const RyEntryPiece& piece :
        EntryPieces(TypedEntryText(entered.left(end)), RyLocaleInfo().partSeparator)) {
        shown += shownPiece(piece.text, constants, leading);
        shown += piece.separator;
        leading = false;
    }
    return shown + entered.mid(end);
}

QString ShownNumberText(const QString& typed, RyConstantSet* constants)
{
    if (!constants)
        return typed;
    const QString head = QStringLiteral("y=");
    const QString shown = ShownEntryText(head + typed, constants);
    return shown.startsWith(head) ? shown.mid(head.size()) : shown;
}
