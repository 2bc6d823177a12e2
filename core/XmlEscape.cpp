#include "core/XmlEscape.h"

namespace
{

// The text escaped, leaving out what XML cannot hold. `quote` is the
// quotation mark around an attribute value, escaped too; a null character
// for element content.
QString xmlEscaped(const QString& text, QChar quote)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            escaped += c;
            escaped += text.at(++i);
            continue;
        }
        if (c.isSurrogate() || code == 0xFFFE || code == 0xFFFF)
            continue;
        if (code < 0x20 && code != 0x09 && code != 0x0A && code != 0x0D)
            continue;
        switch (code) {
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '"':
            escaped += c == quote ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case '\'':
            // A numeric reference: HTML 4, which reads the same markup, has
            // no "&apos;".
            escaped += c == quote ? QLatin1String("&#39;") : QLatin1String("'");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString xmlEscapedText(const QString& text)
{
    return xmlEscaped(text, QChar());
}

QString xmlEscapedAttribute(const QString& text)
{
    return xmlEscaped(text, QLatin1Char('"'));
}

QString xmlEscapedSingleQuotedAttribute(const QString& text)
{
    return xmlEscaped(text, QLatin1Char('\''));
}
