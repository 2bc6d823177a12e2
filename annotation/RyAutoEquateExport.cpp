// An annotation's rendered text in the formats of other mathematical
// software: the renderer joins its lines with each format's line break and
// wraps them, a line joins its spans, and each span writes itself. The
// equation spans hand over to their equation's exporters (equation export
// library); the text spans write their text as each format's text.

#include "annotation/RyAEEquationString.h"
#include "annotation/RyAETextString.h"
#include "annotation/RyAutoEquateParagraph.h"
#include "annotation/RyAutoEquateRenderer.h"
#include "core/NumberText.h"
#include "core/XmlEscape.h"
#include "equation/RyETypesetContext.h"

#include <QFont>

#include <cmath>

namespace
{

const QChar NoBreakSpace(0x00A0);

// The conversions of the items joined, `separator` between two of them.
template <class List, class Convert>
QString joined(const List& items, const QString& separator, Convert convert)
{
    QString text;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += separator;
        text += convert(items.at(i));
    }
    return text;
}

// The characters that TeX reads as commands, groups, comments, alignment,
// parameters, mathematics, subscripts, superscripts or a tie, written as
// the commands that print them in text mode. "<", ">" and the rest print
// as they stand.
QString latexTextMode(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 4);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\textbackslash{}");
            break;
        case '^':
            escaped += QLatin1String("\\textasciicircum{}");
            break;
        case '~':
            escaped += QLatin1String("\\textasciitilde{}");
            break;
        case '{':
        case '}':
        case '%':
        case '&':
        case '#':
        case '$':
        case '_':
            escaped += QLatin1Char('\\');
            escaped += c;
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Renderer and paragraph pass a size divisor on untouched; the spans guard
// it here.
double usableDivisor(double sizeDivisor)
{
    return std::isfinite(sizeDivisor) && sizeDivisor > 0 ? sizeDivisor : 1.0;
}

} // namespace

// Text spans. The stored text holds characters, the entities of the
// editor's HTML decoded when the span was set, so it exports the same
// before and after it is measured or drawn.

QString RyAETextString::toLatex(RyAutoEquateType)
{
    return QStringLiteral("\\text{") + latexTextMode(m_text) + QLatin1Char('}');
}

QString RyAETextString::toLibreOffice()
{
    return QString();
}

QString RyAETextString::toMathML()
{
    QString text = m_text;
    if (text.endsWith(QLatin1Char(' ')))
        text[text.size() - 1] = NoBreakSpace;
    return QStringLiteral("<mml:mtext>") + xmlEscapedAttribute(text) + QStringLiteral("</mml:mtext>");
}

QString RyAETextString::toOMML(double sizeDivisor)
{
    const QFont& font = m_format.font;
    const bool bold = font.weight() > QFont::Medium;
    const bool slanted = font.style() != QFont::StyleNormal; // italic and oblique alike
    QString markup;
    if (bold)
        markup += QStringLiteral("<b>");
    if (slanted)
        markup += QStringLiteral("<i>");
    markup += QStringLiteral("<span style='font-size:");
    markup += RyC(RyETypeset::pointSize(font) / usableDivisor(sizeDivisor), -1);
    markup += QStringLiteral("pt;line-height:107%;font-family:\"");
    // The family ends up inside the apostrophes of the style attribute.
    markup += xmlEscapedSingleQuotedAttribute(font.family());
    markup += QStringLiteral("\";");
    const QColor& color = m_format.color;
    if (color.isValid() && color.rgba() != qRgb(0, 0, 0)) {
        markup += QStringLiteral("color:");
        markup += color.name();
        markup += QLatin1Char(';');
    }
    markup += QStringLiteral("'><m:r><m:t>");
    // Word processors collapse runs of blanks in HTML: every second blank
    // of a run is a no-break space.
    QString text = xmlEscapedAttribute(m_text);
    text.replace(QLatin1String("  "), QLatin1String(" &nbsp;"));
    markup += text;
    markup += QStringLiteral("</m:t></m:r></span>");
    if (slanted)
        markup += QStringLiteral("</i>");
    if (bold)
        markup += QStringLiteral("</b>");
    return markup;
}

// Equation spans: the equation is parsed when the span is first measured,
// and an export may come first.

QString RyAEEquationString::toLatex(RyAutoEquateType)
{
    _parse();
    return m_equation.GetLatex();
}

QString RyAEEquationString::toLibreOffice()
{
    _parse();
    return m_equation.GetLibreOffice();
}

QString RyAEEquationString::toMathML()
{
    _parse();
    return m_equation.GetMathML();
}

QString RyAEEquationString::toOMML(double sizeDivisor)
{
    _parse();
    return m_equation.GetOMML(sizeDivisor);
}

// Paragraphs.

QString RyAutoEquateParagraph::toMathML() const
{
    return joined(m_spans, QString(), [](const Span& span) { return span->toMathML(); });
}

QString RyAutoEquateParagraph::toOMML(double sizeDivisor) const
{
    return joined(m_spans, QString(), [sizeDivisor](const Span& span) { return span->toOMML(sizeDivisor); });
}

QString RyAutoEquateParagraph::toLibreOffice() const
{
    return joined(m_spans, QString(), [](const Span& span) { return span->toLibreOffice(); });
}

QString RyAutoEquateParagraph::toLatex(RyAutoEquateType type) const
{
    if (type < AET_ONE_EQUATION_PARAGRAPH || type > AET_SEVERAL_PARAGRAPHS)
        return QString();
    return joined(m_spans, QString(), [type](const Span& span) { return span->toLatex(type); });
}

QString RyAutoEquateParagraph::toPlainText() const
{
    return joined(m_spans, QString(), [](const Span& span) { return span->text(); });
}

bool RyAutoEquateParagraph::allEquations() const
{
    for (const Span& span : m_spans) {
        if (!span->isEquation())
            return false;
    }
    return true;
}

// The renderer.

namespace
{

const QString LatexLineBreak = QStringLiteral(" \\\\ ");

QString latexLines(const QList<RyAutoEquateParagraph>& paragraphs, RyAutoEquateType type)
{
    return joined(paragraphs, LatexLineBreak,
        [type](const RyAutoEquateParagraph& paragraph) { return paragraph.toLatex(type); });
}

} // namespace

QString RyAutoEquateRenderer::getMathML() const
{
    return joined(m_paragraphs, QStringLiteral("<mspace linebreak=\"newline\"/>"),
        [](const RyAutoEquateParagraph& paragraph) { return paragraph.toMathML(); });
}

QString RyAutoEquateRenderer::getOMML() const
{
    // The equations were typeset at the view zoom: dividing by it gives
    // their sizes back.
    const double zoom = m_viewZoom;
    QString markup = QStringLiteral("<m:oMathPara>");
    markup += joined(m_paragraphs, QStringLiteral("<m:r><br></m:r></m:oMath>"),
        [zoom](const RyAutoEquateParagraph& paragraph) {
            return QStringLiteral("<m:oMath>") + paragraph.toOMML(zoom);
        });
    if (!m_paragraphs.isEmpty())
        markup += QStringLiteral("</m:oMath>");
    markup += QStringLiteral("</m:oMathPara><malvor>");
    return markup;
}

QString RyAutoEquateRenderer::getLibreOffice() const
{
    return joined(m_paragraphs, QStringLiteral(" newline "),
        [](const RyAutoEquateParagraph& paragraph) { return paragraph.toLibreOffice(); });
}

QString RyAutoEquateRenderer::getLatex() const
{
    return QStringLiteral("\\begin{equation}") + latexLines(m_paragraphs, type())
        + QStringLiteral("\\end{equation}");
}

QString RyAutoEquateRenderer::getUnwrappedLatex() const
{
    return latexLines(m_paragraphs, type());
}

QString RyAutoEquateRenderer::getMoodle() const
{
    // Moodle's filters know no \operatorname; the text spans' backslashes
    // are written as \textbackslash{}, so only the equations' names change.
    QString text = QStringLiteral("$$ ") + latexLines(m_paragraphs, type()) + QStringLiteral(" $$");
    text.replace(QLatin1String("\\operatorname"), QLatin1String("\\mathrm"));
    return text;
}

QString RyAutoEquateRenderer::getFlatEquationText() const
{
    return joined(m_paragraphs, QString(),
        [](const RyAutoEquateParagraph& paragraph) { return paragraph.toPlainText(); });
}

RyAutoEquateType RyAutoEquateRenderer::type() const
{
    if (m_paragraphs.size() != 1)
        return AET_SEVERAL_PARAGRAPHS;
    return m_paragraphs.first().allEquations() ? AET_ONE_EQUATION_PARAGRAPH : AET_ONE_MIXED_PARAGRAPH;
}
