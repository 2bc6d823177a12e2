#include "function/EntryPieces.h"

#include "core/RyLocaleInfo.h"

#include <QRegularExpression>

QVector<RyEntryPiece> EntryPieces(const QString& text)
{
    // "if" as a word of its own between blanks, with a condition after it.
    static const QRegularExpression condition(QStringLiteral("\\s+if\\s+(?=\\S)"));
    const QChar partSeparator = RyLocaleInfo().partSeparator;
    QVector<RyEntryPiece> pieces;
    int from = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i == text.size()) {
            pieces.append({ text.mid(from), QString() });
            break;
        }
        if (text.at(i) == partSeparator) {
            pieces.append({ text.mid(from, i - from), QString(partSeparator) });
            from = i + 1;
            continue;
        }
        if (!text.at(i).isSpace())
            continue;
        const QRegularExpressionMatch match = condition.match(
            text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (match.hasMatch() && i > from) {
            pieces.append({ text.mid(from, i - from), match.captured() });
            from = match.capturedEnd();
            i = from - 1;
        }
    }
    return pieces;
}
