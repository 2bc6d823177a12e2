#include "annotation/RichTextTags.h"

#include "core/NumberText.h"

#include <QFont>

namespace
{

// The largest point size taken from a text: far above any size a teacher
// types, and small enough for the font engine to render.
constexpr double MaximumPointSize = 1000.0;

// A substring from `start` to `end` (exclusive), empty when the range is
// reversed; the toolkit would read a negative length as "to the end".
QString slice(const QString& text, int start, int end)
{
    if (start < 0 || end <= start)
        return QString();
    return text.mid(start, end - start);
}

// The text between the first `open` and the next `close` after it; empty
// when either is missing.
QString between(const QString& text, const QString& open, const QString& close)
{
    const int i = text.indexOf(open);
    if (i < 0)
        return QString();
    const int start = i + open.size();
    const int j = text.indexOf(close, start);
    if (j < 0)
        return QString();
    return slice(text, start, j);
}

void applyPointSize(QFont& font, const QString& value)
{
    const double points = RyC(value, true);
    if (points > 0 && points <= MaximumPointSize)
        font.setPointSizeF(points);
}

// The toolkit's weights: 75 bold above 500 (the export's CSS weights), else
// 50 normal.
void applyWeight(QFont& font, const QString& value)
{
    const double weight = RyC(value, true);
    if (!HasValue(weight))
        return;
    font.setWeight(weight > 500 ? QFont::Bold : QFont::Normal);
}

void applyStyle(QFont& font, const QString& value)
{
    font.setItalic(value == QLatin1String("italic"));
}

} // namespace

namespace RyRichText
{

QStringList _extractTag(const QString& text, const QString& tag, int from)
{
    QStringList parts { QString(), QString(), QString() };
    const int i = text.indexOf(QLatin1Char('<') + tag, from);
    if (i < 0)
        return parts;
    const int j = text.indexOf(QLatin1Char('>'), i);
    const QString closing = QLatin1String("</") + tag + QLatin1Char('>');
    const int k = text.indexOf(closing, i);
    if (j < 0 || k < j)
        return parts;
    // The blank after the tag name is skipped; an opening tag without
    // attributes gives an empty attribute text.
    parts[2] = slice(text, i + tag.size() + 2, j);
    parts[1] = slice(text, j + 1, k);
    parts[0] = slice(text, i, k + closing.size());
    return parts;
}

QStringList _splitTag(const QString& text, const QString& tag)
{
    QStringList pieces;
    const QString opening = QLatin1Char('<') + tag + QLatin1Char(' ');
    const QString closing = QLatin1String("</") + tag + QLatin1Char('>');
    int i = text.indexOf(opening);
    _append(pieces, i < 0 ? text : text.left(i));
    while (i >= 0) {
        const int j = text.indexOf(closing, i);
        if (j < 0) {
            _append(pieces, text.mid(i));
            break;
        }
        const int end = j + closing.size();
        _append(pieces, slice(text, i, end));
        i = text.indexOf(opening, end);
        _append(pieces, i < 0 ? text.mid(end) : slice(text, end, i));
    }
    return pieces;
}

void _append(QStringList& list, const QString& piece)
{
    if (!piece.isEmpty() && piece.at(0) != QLatin1Char('\n'))
        list.append(piece);
}

RyFontColor _getFont(const QString& attributeText)
{
    QFont font;
    const QString family = between(attributeText, QStringLiteral("font-family:'"), QStringLiteral("'"));
    if (!family.isEmpty())
        font.setFamily(family);
    applyPointSize(font, between(attributeText, QStringLiteral("font-size:"), QStringLiteral("pt")));
    applyWeight(font, between(attributeText, QStringLiteral("font-weight:"), QStringLiteral(";")));
    applyStyle(font, between(attributeText, QStringLiteral("font-style:"), QStringLiteral(";")));
    return RyFontColor { font, QColor(Qt::black) };
}

QString _findFontParameter(const QString& style, const QString& key, int from)
{
    const int i = style.indexOf(key, from);
    if (i < 0)
        return QString();
    const int start = i + key.size();
    const int end = style.indexOf(QLatin1Char(';'), start);
    if (end < 0)
        return QString();
    return slice(style, start, end);
}

RyFontColor _modifyFont(const QString& style, const RyFontColor& base, bool keepFamily, bool keepSize)
{
    RyFontColor result = base;
    QFont& font = result.font;

    QString family = _findFontParameter(style, QStringLiteral("font-family:'"), 0);
    if (!family.isEmpty() && !keepFamily) {
        family.chop(1); // the closing quote
        font.setFamily(family);
    }

    QString size = _findFontParameter(style, QStringLiteral("font-size:"), 0);
    size.remove(QLatin1String("pt"));
    if (!size.isEmpty() && !(keepFamily && keepSize))
        applyPointSize(font, size);

    const QString weight = _findFontParameter(style, QStringLiteral("font-weight:"), 0);
    if (!weight.isEmpty())
        applyWeight(font, weight);

    const QString italic = _findFontParameter(style, QStringLiteral("font-style:"), 0);
    if (!italic.isEmpty())
        applyStyle(font, italic);

    font.setStrikeOut(style.contains(QLatin1String("line-through")));
    font.setUnderline(style.contains(QLatin1String("underline")));

    // With its blank: the export writes one before every property, and
    // "color:" alone is also found inside "background-color:".
    const QString color = _findFontParameter(style, QStringLiteral(" color:"), 0);
    if (!color.isEmpty())
        result.color = QColor(color);
    return result;
}

QString decodeEntities(const QString& text)
{
    static const struct {
        QLatin1String entity;
        QChar character;
    } entities[] = {
        { QLatin1String("&quot;"), QLatin1Char('"') },
        { QLatin1String("&amp;"), QLatin1Char('&') },
        { QLatin1String("&gt;"), QLatin1Char('>') },
        { QLatin1String("&lt;"), QLatin1Char('<') },
    };
    QString decoded;
    decoded.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto& e : entities) {
                if (text.midRef(i, e.entity.size()) == e.entity) {
                    decoded += e.character;
                    i += e.entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            decoded += text.at(i++);
    }
    return decoded;
}

} // namespace RyRichText
