#include "annotation/RyAEEquationString.h"

#include "annotation/RichTextTags.h"
#include "core/DebugLog.h"
#include "core/NumberText.h"

#include <QPainter>

using namespace RyRichText;

namespace
{

// The equation notation reads it as a tab.
const QChar TabMark(0x00BB);

// A font given in pixels has no point size to hand on.
void copyPointSize(QFont& font, const QFont& from)
{
    if (from.pointSizeF() > 0)
        font.setPointSizeF(from.pointSizeF());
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
    if (!options.useStandardFontSize || !options.useStandardFont)
        copyPointSize(m_opt.Font, font.font);
    qCDebug(ryDebug) << "m_opt.Font" << m_opt.Font.family() << m_opt.Font.pointSizeF();

    const QString content = decodeEntities(parts.at(1));
    m_texts.append(content);
    m_text += content;
}

void RyAEEquationString::_parse()
{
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
    x += m_size.width;
}
