/*
 * Lays out, measures and paints one annotation's rich text. A layout loads the html into a hidden
 * document, underlines detected equations there, exports it again and cuts the export into
 * paragraphs, carrying over equation spans from the previous layout. Measuring runs in passes that
 * must keep their order: adapt to the device's resolution, size the paragraphs, line up their
 * equations, then add up the lines. Painting starts with that same measurement and places the
 * block around an anchor from its totals.
 */
#include "annotation/RyAutoEquateRenderer.h"

#include "annotation/RichTextTags.h"
#include "annotation/RyAEEquationString.h"
#include "annotation/RyClosedTextDocument.h"
#include "core/NumberText.h"

#include <QPaintDevice>
#include <QPainter>
#include <QSettings>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

using namespace RyRichText;

namespace
{

constexpr double DefaultViewZoom = 1.5;

// A CSS length: up to six decimals with a decimal point, trailing zeros and
// a trailing point dropped.
QString cssNumber(double value)
{
    // QString::number writes a point in any locale. Because the text always has a fraction here,
    // stripping zeros stops at the point and cannot eat those of a whole number: 100 becomes
    // "100.000000", "100." and then "100".
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

// m_settings must stay declared before m_viewZoom in the class: members are built in declaration
// order, and the zoom is read from the settings here.
RyAutoEquateRenderer::RyAutoEquateRenderer()
    : m_viewZoom(_readViewZoom(m_settings))
{
}

// Defined here because the header only forward-declares QTextDocument, and destroying the
// unique_ptr that holds it needs the complete type.
RyAutoEquateRenderer::~RyAutoEquateRenderer() = default;

double RyAutoEquateRenderer::readViewZoom()
{
    return _readViewZoom(QSettings());
}

double RyAutoEquateRenderer::_readViewZoom(const QSettings& settings)
{
    bool ok = false;
    const double zoom = settings.value(QStringLiteral("BaseDoc/viewZoom"), DefaultViewZoom).toDouble(&ok);
    // The result is always finite and above 0, which deZoom relies on when it divides by it.
    if (!ok || !std::isfinite(zoom) || zoom <= 0)
        return DefaultViewZoom;
    return zoom;
}

bool RyAutoEquateRenderer::set(
    const QString& html, const RyEOptions& options, bool autoDetect, bool forceLayout, bool deZoomText)
{
    m_viewZoom = _readViewZoom(m_settings);
    if (html == m_html && autoDetect == m_autoDetect && m_options == options && !forceLayout && !deZoomText)
        return true;
    _layOut(html, options, autoDetect, forceLayout, deZoomText);
    return true;
}

void RyAutoEquateRenderer::_layOut(
    QString html, const RyEOptions& options, bool autoDetect, bool forceLayout, bool deZoomText)
{
    if (deZoomText)
        html = deZoom(html);
    m_html = html;
    m_options = options;
    m_equationOptions = options;
    // pointSizeF() is -1 for a font sized in pixels; such a font is left as it is. Otherwise 12 pt
    // at zoom 1.5 becomes 18 pt, in m_equationOptions only, so that m_options still compares equal
    // to what the caller passes next time.
    const double points = m_equationOptions.Font.pointSizeF();
    if (!deZoomText && points > 0)
        m_equationOptions.Font.setPointSizeF(points * m_viewZoom);
    m_autoDetect = autoDetect;

    if (!html.isEmpty())
        _editor().setHtml(html);
    if (autoDetect)
        _underlineEquations();
    const QString exported = _editor().toHtml();

    // The equation spans of the old layout, offered to the new one unless
    // forceLayout asks for fresh parses.
    RyAutoEquateParagraph::Layout layout;
    // These lists share ownership of the old equations, which therefore outlive the clearing of
    // m_paragraphs below and can still be reused or have their parses counted.
    QList<RyAutoEquateParagraph::EquationSpan> retired;
    for (const RyAutoEquateParagraph& paragraph : qAsConst(m_paragraphs)) {
        for (const RyAutoEquateParagraph::Span& span : paragraph.spans()) {
            if (auto equation = std::dynamic_pointer_cast<RyAEEquationString>(span))
                (forceLayout ? retired : layout.earlier).append(equation);
        }
    }
    m_paragraphs.clear();
    // The aligner points into the old spans, so its list is emptied together with the paragraphs;
    // the new ones receive it in paragraph.set().
    m_aligner.equations.clear();
    m_aligner.maxLeftGap = 0;
    m_aligned = false;

    const QStringList body = _extractTag(exported, QStringLiteral("body"), 0);
    m_defaultFormat = _getFont(body.at(2));
    const QStringList pieces = _splitTag(body.at(1), QStringLiteral("p"));
    for (QString piece : pieces) {
        // A forced line break joins its two parts: lines never wrap.
        piece.remove(QLatin1String("<br />"));
        RyAutoEquateParagraph paragraph;
        paragraph.set(piece, m_defaultFormat, m_aligner, m_equationOptions, &layout);
        m_paragraphs.append(paragraph);
    }

    // Whatever is still in layout.earlier counts as dropped. A span taken over by a new paragraph
    // must have left that list, or parseCount() would count its parses twice.
    retired += layout.earlier;
    for (const RyAutoEquateParagraph::EquationSpan& equation : qAsConst(retired))
        m_retiredParses += equation->parseCount();
    ++m_layoutCount;
}

void RyAutoEquateRenderer::_underlineEquations()
{
    m_plainText = _editor().toPlainText();
    // One character replaces one character, so the recogniser's offsets remain valid as cursor
    // positions in the document.
    m_plainText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QList<QPair<int, int>> ranges = m_recogniser.equationList(m_plainText);

    // The recogniser reports ranges past the end of the text; touching
    // ranges are underlined in one step (the same result, fewer format runs).
    const int end = m_plainText.size();
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QTextCursor cursor(&_editor());
    cursor.beginEditBlock();
    const auto underlineRange = [&cursor, &underline](int from, int to) {
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(underline);
    };
    int runStart = -1;
    int runEnd = -1;
    for (const QPair<int, int>& range : ranges) {
        const int from = std::clamp(range.first, 0, end);
        // The sum is made in 64 bits so that it cannot overflow before it is clamped. On a text of
        // 5 characters, the range (4, 2) ends at 5 instead of 6.
        const int to = static_cast<int>(std::clamp<qint64>(qint64(range.first) + range.second, from, end));
        if (to <= from)
            continue;
        // Merging relies on ranges arriving in ascending order, as equationList builds them. Each
        // length includes the blank after the word, so neighbouring finds touch: (0, 2), (2, 2)
        // and (4, 2) on 5 characters become a single run from 0 to 5.
        if (runStart >= 0 && from <= runEnd) {
            runEnd = std::max(runEnd, to);
            continue;
        }
        if (runStart >= 0)
            underlineRange(runStart, runEnd);
        runStart = from;
        runEnd = to;
    }
    if (runStart >= 0)
        underlineRange(runStart, runEnd);
    cursor.endEditBlock();
}

QString RyAutoEquateRenderer::deZoom(const QString& html) const
{
    const QLatin1String key("font-size:");
    const QLatin1String points("pt;");
    // Longer than any number of points. A "pt;" further away ends no
    // number, and is not looked for: a hostile text of many sizes without
    // "pt;" would otherwise have every size search the rest of the text.
    constexpr int LongestNumber = 32;

    // Built piece by piece: replacing in place moves the rest of the text
    // at every size.
    QString text;
    text.reserve(html.size());
    int copied = 0;
    for (int i = html.indexOf(key); i >= 0; i = html.indexOf(key, i + 1)) {
        const int start = i + key.size();
        // The window has room for the longest number plus "pt;" itself. A negative result means a
        // size in another unit or an overlong value.
        const int length = html.midRef(start, LongestNumber + points.size()).indexOf(points);
        if (length < 0)
            continue;
        bool ok = false;
        const double size = html.midRef(start, length).toDouble(&ok);
        if (!ok || !std::isfinite(size) || size <= 0)
            continue;
        // Copies everything up to the number, then the new number; "pt;" goes along with the next
        // piece. At zoom 1.5, "font-size:18pt;" becomes "font-size:12pt;". Sizes skipped above
        // leave `copied` alone, so they pass through unchanged.
        text += html.midRef(copied, start - copied);
        text += cssNumber(size / m_viewZoom);
        copied = start + length;
    }
    text += html.midRef(copied);
    return text;
}

int RyAutoEquateRenderer::parseCount() const
{
    // Starts from the parses of dropped spans, so the total does not fall when a layout replaces
    // equations.
    int count = m_retiredParses;
    for (const RyAutoEquateParagraph& paragraph : m_paragraphs) {
        for (const RyAutoEquateParagraph::Span& span : paragraph.spans()) {
            if (const auto* equation = dynamic_cast<const RyAEEquationString*>(span.get()))
                count += equation->parseCount();
        }
    }
    return count;
}

QTextDocument& RyAutoEquateRenderer::_editor() const
{
    if (!m_editor) {
        m_editor = std::make_unique<RyClosedTextDocument>();
        // The document is only filled and exported, so loading and underlining need no undo
        // history.
        m_editor->setUndoRedoEnabled(false);
    }
    return *m_editor;
}

QString RyAutoEquateRenderer::editorHtml() const
{
    return _editor().toHtml();
}

QString RyAutoEquateRenderer::editorPlainText() const
{
    return _editor().toPlainText();
}

void RyAutoEquateRenderer::_alignEquations(QPainter* painter)
{
    // The aligner reads measured equations, and its gaps are measured again
    // afterwards; once per layout, on a painter that measures.
    if (m_aligned || !m_options.AlignEquals || m_paragraphs.size() < 2 || !painter || !painter->isActive())
        return;
    m_aligner.align();
    m_aligned = true;
    // Measures again so that lastSize(), which size() adds up next, includes the gaps the aligner
    // has just set.
    for (RyAutoEquateParagraph& paragraph : m_paragraphs)
        paragraph.size(painter);
}

void RyAutoEquateRenderer::_followResolution(QPainter* painter)
{
    // An equation keeps the sizes it measured, in pixels of that device; on
    // another device it would overlap its neighbours or leave gaps.
    if (!painter || !painter->isActive() || !painter->device())
        return;
    const QSize resolution(painter->device()->logicalDpiX(), painter->device()->logicalDpiY());
    if (resolution == m_measuredResolution)
        return;
    // On the first device there is nothing to discard. Going from a 96 dpi screen to a 600 dpi
    // printer drops the measured sizes and, with m_aligned, the alignment gaps derived from them.
    if (m_measuredResolution.isValid()) {
        for (const RyAutoEquateParagraph& paragraph : qAsConst(m_paragraphs)) {
            for (const RyAutoEquateParagraph::Span& span : paragraph.spans()) {
                if (auto* equation = dynamic_cast<RyAEEquationString*>(span.get()))
                    equation->measureAgain();
            }
        }
        m_aligned = false;
    }
    m_measuredResolution = resolution;
}

RyESize RyAutoEquateRenderer::size(QPainter* painter)
{
    RyESize block;
    if (m_paragraphs.isEmpty())
        return block;
    _followResolution(painter);
    if (painter)
        painter->save();
    // All paragraphs are measured before any are added up, because alignment compares equations
    // across lines and can change widths already measured.
    for (RyAutoEquateParagraph& paragraph : m_paragraphs)
        paragraph.size(painter);
    _alignEquations(painter);
    for (int i = 0; i < m_paragraphs.size(); ++i) {
        const RyESize& line = m_paragraphs.at(i).lastSize();
        block.width = std::max(block.width, line.width);
        block.height += line.height;
        // Only the first line contributes its own align; later lines lie wholly below its
        // baseline. Heights 20 and 15 with a first align of 6 give a height of 35 and an align of
        // 21.
        block.align += i == 0 ? line.align : line.height;
    }
    if (painter)
        painter->restore();
    return block;
}

void RyAutoEquateRenderer::drawText(
    QPainter* painter, int x, int y, int alignment, double angle, bool markBaseline)
{
    if (!painter)
        return;
    const RyESize block = size(painter);
    const double w = block.width;
    const double h = block.height;
    const double d = block.align;

    // dx and dy are subtracted from the centred position. With w = 100, bit 0x01 gives dx = -50
    // and left = -50 + 50 = 0, which puts the left edge on the anchor.
    double dx = 0;
    if (alignment & 0x01)
        dx = -w / 2;
    if (alignment & 0x02)
        dx = w / 2;
    double dy = 0;
    if (alignment & 0x20)
        dy = -h / 2;
    if (alignment & 0x40)
        dy = h / 2;
    // Puts the first baseline on the anchor: with h = 40 and d = 30, dy is -10, top is -10, and
    // the baseline top + h - d is 0.
    if (alignment & 0x10)
        dy = h / 2 - d;

    painter->save();
    // Moving the origin to the anchor before rotating makes the block turn about (x, y);
    // everything below is in coordinates relative to it.
    painter->translate(x, y);
    painter->rotate(angle);
    const double left = -w / 2 - dx;
    const double top = -h / 2 - dy;

    if (markBaseline) {
        // A pen of width 0 is cosmetic: it stays one pixel wide whatever scale the painter has.
        painter->setPen(QPen(QColor(255, 255, 254), 0));
        const int baseline = RyToInt(top + h - d);
        painter->drawLine(RyToInt(left), baseline, RyToInt(left + w), baseline);
    }

    double lineBottom = top;
    for (RyAutoEquateParagraph& paragraph : m_paragraphs) {
        // The height is added before drawing because drawText() is given the line's bottom edge.
        // Heights 20 and 15 from a top of -17.5 give bottoms at 2.5 and 17.5.
        lineBottom += paragraph.size(painter).height;
        double lineX = left;
        paragraph.drawText(painter, lineX, lineBottom, w);
    }
    painter->restore();
}
