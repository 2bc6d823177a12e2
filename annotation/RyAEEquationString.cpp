/*
 * Collects consecutive underlined items into one source text with a parallel list of texts and
 * formats, and hands them to the equation engine. set() empties the run and passes its first item
 * to append(), which later items reach directly. size() and drawText() both parse first, so a
 * changed text is noticed whichever comes first, but the width that moves x is the one size()
 * stored. The comparison and reset methods let a parsed equation be kept and measured afresh.
 */
#include "annotation/RyAEEquationString.h"

#include "annotation/RichTextTags.h"
#include "core/DebugLog.h"
#include "core/NumberText.h"

#include <QDataStream>
#include <QPainter>

using namespace RyRichText;

namespace
{

// The equation notation reads it as a tab.
const QChar TabMark(0x00BB);

// A font given in pixels has no point size to hand on.
void copyPointSize(QFont& font, const QFont& from)
{
    // Qt answers -1 here for a font set in pixels, so the target keeps its own size.
    if (from.pointSizeF() > 0)
        font.setPointSizeF(from.pointSizeF());
}

// Every field of the options as bytes: the record's stream form, then the
// fields that the record does not store (among them the parse switches and
// the word tables, which change the parse).
QByteArray completeOptions(const RyEOptions& o)
{
    // These bytes serve for comparison in typesetsLike(). A new option that changes the
    // typesetting and is not in the record's stream form must be added here, or two spans
    // differing in it would count as alike.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << o;
    stream << o.LocaleInfo.decimalSign << o.LocaleInfo.argumentSeparator << o.FontColor << o.UsePiVariant
           << o.redTicks << o.ThickVinculum;
    stream << o.NumbersOnly << o.ExpandMacros << o.SpacedSymbols << o.ScientificNotation
           << o.BackslashSubscripts << o.Subscripts << o.MatrixNotation << o.QuotedText << o.PlusMinus
           << o.TabMarks << o.LongDivision << o.ArcNotation << o.CombPermNotation << o.ReloadTables
           << o.ColumnAfterBrackets;
    stream << o.logicAnd << o.logicOr << o.logicImplies << o.logicIff << o.logicNot << o.logicNor
           << o.logicQed;
    stream << o.RelationSymbols << o.NamedSymbols << o.MarkSymbols << o.CircledNumbers << o.TickSymbols
           << o.NumberSets << o.ExtraSymbols << o.GreekLetters << o.FunctionNames << o.InverseFunctionNames
           << o.EntryShortcuts << o.CodeDrawWords << o.ModifierMarks;
    stream << static_cast<qint32>(o.Preset) << o.OverrideBold << o.OverrideItalic << o.OverrideColored
           << o.OverrideColor;
    return bytes;
}

} // namespace

void RyAEEquationString::set(const QString& item, const RyFontColor& format, const RyEOptions& options)
{
    m_texts.clear();
    m_formats.clear();
    m_text.clear();
    QString first = item;
    first.replace(QLatin1Char('\t'), TabMark);
    append(first, format, options);
}

void RyAEEquationString::append(const QString& item, const RyFontColor& format, const RyEOptions& options)
{
    // Each call starts again from the options passed in, so a font set for an earlier item does
    // not carry over.
    m_opt = options;
    const bool keepFamily = options.useStandardFont && options.forceEquationsToStandard;
    const bool keepSize = options.useStandardFontSize && options.forceEquationsToStandard;
    m_format = format;
    if (keepFamily)
        m_format.font.setFamily(options.Font.family());
    if (keepSize)
        copyPointSize(m_format.font, options.Font);

    // The element is found in the raw item and only its content decoded: a
    // "</span>" typed inside the run is "&lt;/span&gt;" until then.
    const QStringList parts = _extractTag(item, QStringLiteral("span"), 0);
    // Text between span elements has no style of its own and takes the base format. Both lists
    // grow by one on either path, which keeps their indexes matched.
    if (parts.at(0).isEmpty()) {
        const QString plain = decodeEntities(item);
        m_formats.append(m_format);
        m_texts.append(plain);
        m_text += plain;
        return;
    }

    const RyFontColor font = _modifyFont(parts.at(2), m_format, keepFamily, keepSize);
    qCDebug(ryDebug) << "tempfont" << font.font.family() << font.font.pointSizeF();
    m_formats.append(font);
    if (!options.useStandardFont)
        m_opt.Font.setFamily(font.font.family());
    // The span's size is kept out only when both standard settings are on: with a standard size
    // but no standard font, the equation still takes the span's size.
    if (!options.useStandardFontSize || !options.useStandardFont)
        copyPointSize(m_opt.Font, font.font);
    qCDebug(ryDebug) << "m_opt.Font" << m_opt.Font.family() << m_opt.Font.pointSizeF();

    const QString content = decodeEntities(parts.at(1));
    m_texts.append(content);
    m_text += content;
}

void RyAEEquationString::_parse()
{
    // Set() answers whether it parsed, so a repeated call with unchanged input leaves the count
    // alone.
    if (m_equation.Set(m_text, m_texts, m_formats, m_opt))
        ++m_parseCount;
}

RyESize RyAEEquationString::size(QPainter* painter)
{
    _parse();
    m_size = m_equation.GetExtent(painter, m_opt);
    return m_size;
}

void RyAEEquationString::drawText(QPainter* painter, double& x, double baseline)
{
    _parse();
    if (painter && painter->isActive())
        m_equation.Draw(painter, RyToInt(x), RyToInt(baseline), m_opt);
    // x moves even when nothing could be drawn, so the spans that follow keep their places.
    x += m_size.width;
}

bool RyAEEquationString::typesetsLike(const RyAEEquationString& other) const
{
    // The cheap comparisons come first; the options are written out as bytes only when texts and
    // formats already agree.
    return m_text == other.m_text && m_texts == other.m_texts && m_formats == other.m_formats
        && completeOptions(m_opt) == completeOptions(other.m_opt);
}

void RyAEEquationString::clearAlignment()
{
    // An equation without gaps keeps its measurements.
    if (m_equation.TotalDeltas() != 0)
        measureAgain();
}

void RyAEEquationString::measureAgain()
{
    // The gaps go first, so that the recalculation and the next measurement work on the equation
    // without them.
    m_equation.ClearDeltas();
    m_equation.rootList.RecalcExtent();
    m_equation.measure = true;
}
