/*
 * Takes one item of ordinary text, works out its format, and measures and draws it with Qt's own
 * text functions. set() stores the decoded text and format, size() stores the extent, and
 * drawText() uses that stored width to move x.
 */
#include "annotation/RyAETextString.h"

#include "annotation/RichTextTags.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

using namespace RyRichText;

namespace
{

// The drawing box: wide enough for any line, one ordinary line high.
constexpr double BoxWidth = 10000;
constexpr double BoxHeight = 100;

} // namespace

void RyAETextString::set(const QString& item, const RyFontColor& format, const RyEOptions& options)
{
    m_opt = options;
    // The tag is looked for before decoding, so a typed "&lt;span" stays text.
    const QStringList parts = _extractTag(item, QStringLiteral("span"), 0);
    if (parts.at(0).isEmpty()) {
        m_text = decodeEntities(item);
        m_format = format;
    } else {
        m_text = decodeEntities(parts.at(1));
        m_format = _modifyFont(parts.at(2), format, false, false);
    }
}

RyESize RyAETextString::size(QPainter* painter)
{
    if (!painter || !painter->isActive())
        return m_size;
    painter->setFont(m_format.font);
    const QFontMetrics metrics = painter->fontMetrics();
    const QSize extent = metrics.size(Qt::TextExpandTabs, m_text, m_opt.TabWidth);
    m_size = RyESize();
    m_size.width = extent.width();
    m_size.height = extent.height();
    // The descent lets a caller line up this span's baseline with taller neighbours.
    m_size.align = metrics.descent();
    return m_size;
}

void RyAETextString::drawText(QPainter* painter, double& x, double baseline)
{
    if (painter && painter->isActive()) {
        painter->setFont(m_format.font);
        painter->setPen(QPen(m_format.color));
        QTextOption option; // left aligned, wrapping at word boundaries
        option.setTabStopDistance(m_opt.TabWidth);
        // Qt places text by the top of its box: baseline 50 with ascent 12 gives top 38.
        const double top = baseline - painter->fontMetrics().ascent();
        painter->drawText(QRectF(x, top, BoxWidth, BoxHeight), m_text, option);
    }
    x += m_size.width;
}
