/*
 * Joins pieces of formula text, adding a blank only where a letter would meet a letter and two
 * words would run together.
 */
#include "equation/export/FormulaText.h"

#include "equation/export/MarkupText.h"

namespace
{

// `character` as firstCharacter() and lastCharacter() give it: one UTF-16
// unit or a surrogate pair.
bool isLetter(const QString& character)
{
    if (character.isEmpty())
        return false;
    // Neither half of a surrogate pair is a letter by itself, so the two are combined first.
    if (character.size() == 2)
        return QChar::isLetter(QChar::surrogateToUcs4(character.at(0), character.at(1)));
    return character.at(0).isLetter();
}

} // namespace

void appendFormulaText(QString& text, const QString& piece)
{
    if (text.isEmpty() || piece.isEmpty()) {
        text += piece;
        return;
    }
    // "a" and "over" become "a over", while "2" and "x" stay "2x".
    if (isLetter(lastCharacter(text)) && isLetter(firstCharacter(piece)))
        text += QLatin1Char(' ');
    text += piece;
}

QString joinFormulaText(std::initializer_list<QString> pieces)
{
    QString text;
    for (const QString& piece : pieces)
        appendFormulaText(text, piece);
    return text;
}
