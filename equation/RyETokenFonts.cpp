// Fonts, pens and brushes of typeset tokens.

#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyETypesetContext.h"

#include <QBrush>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QThread>

#include <algorithm>

namespace
{

// A font as measured on devices of one resolution (dots per inch).
struct MeasuredFont {
    QFont font;
    int dpi = 0;
    bool operator==(const MeasuredFont& other) const { return dpi == other.dpi && font == other.font; }
};

uint qHash(const MeasuredFont& key, uint seed = 0)
{
    return ::qHash(key.font, seed) ^ uint(key.dpi);
}

// The metrics of fonts measured on a painter's device, made once for each
// font and resolution: every token and bracket measures its font, and
// metrics made afresh find their font engine again each time. They are
// kept while the font database stays as it is (a font added or removed
// forgets them all), and only on the application's thread. At most
// `MostKept`; then all are forgotten.
class KeptMetrics
{
public:
    static constexpr int MostKept = 256;

    static QFontMetrics of(const QFont& font, const QPaintDevice* device)
    {
        if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
            return QFontMetrics(font, device);
        static KeptMetrics kept;
        const MeasuredFont key { font, device->logicalDpiY() };
        const auto found = kept.m_metrics.constFind(key);
        if (found != kept.m_metrics.constEnd())
            return *found;
        if (kept.m_metrics.size() >= MostKept)
            kept.m_metrics.clear();
        return *kept.m_metrics.insert(key, QFontMetrics(font, device));
    }

private:
    KeptMetrics()
    {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [this] { m_metrics.clear(); });
        // The font engines go with the application object.
        s_forget = this;
        qAddPostRoutine([] { s_forget->m_metrics.clear(); });
    }

    static KeptMetrics* s_forget;
    QHash<MeasuredFont, QFontMetrics> m_metrics;
};

KeptMetrics* KeptMetrics::s_forget = nullptr;

// `general` (its style, caps and joins) `width` wide in `colour`; valid
// until the next call on the same thread.
const QPen& tokenPen(const QPen& general, double width, const QColor& colour)
{
    // The tokens of an equation, and the numbers of an axis, mostly share
    // their pen: the last one made is kept, with what it was made from.
    struct MadePen {
        QPen general;
        double width = 0;
        QColor colour;
        QPen pen;
        bool made = false;
    };
    thread_local MadePen last;
    if (!last.made || last.width != width || last.colour != colour || last.general != general) {
        QPen pen = general;
        pen.setWidthF(width);
        pen.setColor(colour);
        last = MadePen { general, width, colour, pen, true };
    }
    return last.pen;
}

} // namespace

namespace RyETypeset
{

bool isActive(const QPainter* painter)
{
    return painter && painter->isActive();
}

QFont currentFont(const QPainter* painter)
{
    return isActive(painter) ? painter->font() : QFont();
}

QFontMetrics metrics(const QPainter* painter, const QFont& font)
{
    if (isActive(painter) && painter->device())
        return KeptMetrics::of(font, painter->device());
    return QFontMetrics(font);
}

void setFamily(QFont& font, const QString& family)
{
    font.setFamily(family);
    if (!font.families().isEmpty())
        font.setFamilies(QStringList());
}

QFont measuringFont(QFont font)
{
    if (font.family() == QLatin1String("Cambria Math"))
        setFamily(font, QStringLiteral("Cambria"));
    return font;
}

QFontMetrics measuringMetrics(const QPainter* painter)
{
    return metrics(painter, measuringFont(currentFont(painter)));
}

void scaleFont(QFont& font, double factor)
{
    const double points = font.pointSizeF();
    if (points > 0) {
        font.setPointSizeF(std::max(1.0, points * factor));
        return;
    }
    const int pixels = font.pixelSize();
    if (pixels > 0)
        font.setPixelSize(std::max(1, static_cast<int>(pixels * factor + 0.5)));
}

double pointSize(const QFont& font)
{
    const double points = font.pointSizeF();
    return points > 0 ? points : QFontInfo(font).pointSizeF();
}

} // namespace RyETypeset

using namespace RyETypeset;

namespace
{

// The font and colour a token starts from: its span format's (where
// `hasSpan`), never underlined, or the options'; made smaller by the
// token's nesting levels when `shrink` is set.
RyFontColor startingFontColor(const RyEToken& token, const RyEOptions& options,
    const QList<RyFontColor>& spanFormats, bool hasSpan, bool shrink)
{
    RyFontColor result { options.Font, options.FontColor };
    if (hasSpan) {
        result.font = spanFormats.at(token.formatIndex).font;
        result.font.setUnderline(false);
        result.color = spanFormats.at(token.formatIndex).color;
    }
    if (shrink) {
        QFont& font = result.font;
        scaleFont(font, 1 - std::min(token.fractionLevel, options.FracLevelMax) * options.FracLevelRatio);
        scaleFont(font,
            1 - std::min(token.powerParamLevel, double(options.PowerLevelMax)) * options.PowerLevelRatio);
    }
    return result;
}

// The font in the mathematical font's family.
QFont mathFont(const QFont& font)
{
    QFont symbol = font;
    setFamily(symbol, QStringLiteral("Cambria Math"));
    return symbol;
}

// Styles `result` for a word or a letter: a function's name, a unit, a
// Greek letter or a variable takes its class's bold and italic and, unless
// one font is asked for or the token has a span format (`hasSpan`), its
// class's font and colour. Other classes are left as they are.
void styleLetterClass(const RyEToken& token, const RyEOptions& options, bool hasSpan, RyFontColor& result)
{
    QFont& font = result.font;
    const bool ownClass = !options.UseOneFont && !hasSpan; // class fonts and colours apply
    const auto style = [&font](bool bold, bool italic) {
        if (bold)
            font.setBold(true);
        if (italic)
            font.setItalic(true);
    };
    switch (token.type) {
    case TK_FUNCTION:
        style(options.FunctionsBold, options.FunctionsItalic);
        if (ownClass && !options.FunctionFont.isEmpty())
            setFamily(font, options.FunctionFont);
        if (ownClass)
            result.color = options.FunctionColor;
        break;
    case TK_UNIT:
        style(options.UnitsBold, options.UnitsItalic);
        if (ownClass && !options.UnitsFont.isEmpty())
            setFamily(font, options.UnitsFont);
        if (ownClass)
            result.color = options.UnitColor;
        break;
    case TK_GREEK:
        font = mathFont(font);
        style(options.GreekBold, options.GreekItalic);
        if (!options.UseOneFont)
            result.color = options.GreekColor;
        break;
    case TK_VARIABLE:
        // An italic "Cambria" reads poorly as a variable; a serif italic is
        // used instead.
        if (options.VariablesItalic && font.family().left(7) == QLatin1String("Cambria"))
            setFamily(font, QStringLiteral("Times New Roman"));
        style(options.VariablesBold, options.VariablesItalic);
        if (ownClass)
            result.color = options.VariableColor;
        break;
    default:
        break;
    }
}

// Styles `result` for a symbol, in the mathematical font, and for the
// classes drawn bold or larger: vectors and counts bold, a whole number of a
// mixed numeral larger, and the big operators that take a body three times
// as large when `shrink` is set. Other classes are left as they are.
void styleSymbolClass(
    const RyEToken& token, const RyEOptions& options, bool hasSpan, bool shrink, RyFontColor& result)
{
    QFont& font = result.font;
    switch (token.type) {
    case TK_SYMBOL:
    case TK_SPACEDSYMBOL:
        font = mathFont(font);
        font.setBold(true);
        break;
    case TK_MULTIPLY:
        font = mathFont(font);
        if (options.MultiplyStyle == 1 && !hasSpan)
            font.setBold(true);
        break;
    case TK_UNBOLDSYMBOL:
    case TK_DOUBLESTRUCK:
    case TK_MTEXTRASYMBOL:
    case TK_EQUATIONNUMBER:
        font = mathFont(font);
        break;
    case TK_WDSYMBOL:
        font = mathFont(font);
        if (options.redTicks)
            result.color = QColor(QStringLiteral("red"));
        break;
    case TK_LCVECTOR:
    case TK_PERMUTATION:
    case TK_COMBINATION:
        font.setBold(true);
        break;
    case TK_WHOLENUMBER:
        scaleFont(font, 1.45);
        break;
    case TK_CODEDRAW2:
        if (shrink
            && (token.text == QLatin1String("sigma") || token.text == QLatin1String("sum")
                || token.text == QLatin1String("product")))
            scaleFont(font, 3);
        break;
    default:
        break;
    }
}

} // namespace

RyFontColor RyEToken::_fontColor(
    const RyEOptions& options, const QList<RyFontColor>& spanFormats, bool shrink) const
{
    const bool hasSpan = formatIndex >= 0 && formatIndex < spanFormats.size();
    RyFontColor result = startingFontColor(*this, options, spanFormats, hasSpan, shrink);
    // The two cover classes apart.
    styleLetterClass(*this, options, hasSpan, result);
    styleSymbolClass(*this, options, hasSpan, shrink, result);
    result.font.setStrikeOut(false);
    return result;
}

void RyEToken::SelectGUI(
    QPainter* painter, const RyEOptions& options, const QList<RyFontColor>& spanFormats) const
{
    if (!isActive(painter))
        return;
    const RyFontColor fontColor = _fontColor(options, spanFormats, true);
    // The general pen's style and caps, as wide as a RyPen of these points.
    const double points = pointSize(fontColor.font) / (options.ThickVinculum ? 8 : 16);
    const QPen& pen
        = tokenPen(options.GeneralPen.qPen(), points / 72 * options.GeneralPen.resolution(), fontColor.color);
    painter->setFont(fontColor.font);
    painter->setBrush(QBrush(fontColor.color));
    painter->setPen(pen);
}

QFontMetrics RyEToken::_currentFontMetrics(QPainter* painter)
{
    return metrics(painter, currentFont(painter));
}

bool RyEToken::HasDescender(const QString& text)
{
    return text.size() == 1 && QStringLiteral("gjpqy").contains(text.at(0));
}
