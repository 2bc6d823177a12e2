#include "equation/export/LatexText.h"

namespace
{

// Only these are letters to TeX's reading of a control word.
bool isAsciiLetter(QChar c)
{
    const ushort code = c.unicode();
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

bool endsInControlWord(const QString& text)
{
    int i = text.size();
    while (i > 0 && isAsciiLetter(text.at(i - 1)))
        --i;
    if (i == text.size())
        return false;
    // The letters follow a backslash that is not itself escaped: "\\" is a
    // line break, after which the letters stand for themselves.
    int backslashes = 0;
    while (i > 0 && text.at(i - 1) == QLatin1Char('\\')) {
        --i;
        ++backslashes;
    }
    return backslashes % 2 == 1;
}

} // namespace

void appendLatex(QString& text, const QString& piece)
{
    if (!piece.isEmpty() && isAsciiLetter(piece.at(0)) && endsInControlWord(text))
        text += QLatin1Char(' ');
    text += piece;
}

QString latexEscapedText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '%':
        case '&':
        case '#':
        case '$':
            escaped += QLatin1Char('\\');
            break;
        default:
            break;
        }
        escaped += c;
    }
    return escaped;
}
