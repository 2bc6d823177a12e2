#include "function/EntryPieces.h"

namespace
{

int skipSpaces(const QString& text, int i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// The end of "if" as a word of its own between blanks, with a condition
// after it, when the blanks before it begin at `blank`; -1 where none stands
// there.
int conditionStart(const QString& text, int blank)
{
    const int word = skipSpaces(text, blank);
    if (word == blank || word + 2 >= text.size() || text.at(word) != QLatin1Char('i')
        || text.at(word + 1) != QLatin1Char('f') || !text.at(word + 2).isSpace())
        return -1;
    const int condition = skipSpaces(text, word + 2);
    return condition < text.size() ? condition : -1;
}

} // namespace

QVector<RyEntryPiece> EntryPieces(const QString& text, QChar partSeparator)
{
    QVector<RyEntryPiece> pieces;
    int from = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == partSeparator) {
            pieces.append({ text.mid(from, i - from), QString(partSeparator) });
            from = i + 1;
        } else if (i > from && text.at(i).isSpace() && !text.at(i - 1).isSpace()) {
            const int condition = conditionStart(text, i);
            if (condition >= 0) {
                pieces.append({ text.mid(from, i - from), text.mid(i, condition - i) });
                from = condition;
                i = condition - 1;
            }
        }
    }
    pieces.append({ text.mid(from), QString() });
    return pieces;
}
