/*
 * Turns one paragraph element into a line of text and equation spans, then measures and draws it.
 * set() gathers neighbouring equation items into a run, and _closeRun() decides whether that run
 * becomes a fresh equation span, an earlier one or plain text spans. size() stores the extents
 * from which drawText() works out alignment and baseline, so it must run again after each set().
 */
#include "annotation/RyAutoEquateParagraph.h"

#include "annotation/RichTextTags.h"
#include "annotation/RyAEEquationString.h"
#include "annotation/RyAETextString.h"
#include "equation/RyEquationAligner.h"

#include <algorithm>

using namespace RyRichText;

bool RyAutoEquateParagraph::set(const QString& text, const RyFontColor& defaultFormat,
    RyEquationAligner& aligner, const RyEOptions& options, Layout* layout)
{
    Layout ownLayout;
    if (!layout)
        layout = &ownLayout;
    m_spans.clear();
    m_size = RyESize();

    const QStringList parts = _extractTag(text, QStringLiteral("p"), 0);
    const QStringList items = _splitTag(parts.at(1), QStringLiteral("span"));

    // Justified text is drawn from the left.
    m_alignment = 1;
    if (parts.at(2).contains(QLatin1String("align=\"right\"")))
        m_alignment = 2;
    if (parts.at(2).contains(QLatin1String("align=\"center\"")))
        m_alignment = 4;

    // The current run of underlined items, with their text spans kept in
    // case the run is too long to typeset.
    EquationSpan run;
    QList<Span> runItems;
    bool runBeganFirst = false;
    bool firstRunClosed = false;
    for (int i = 0; i < items.size(); ++i) {
        // Every item is set as a text span first: its isEquation() sorts the item, and the span is
        // the fallback if the run is refused.
        auto textSpan = std::make_shared<RyAETextString>();
        textSpan->set(items.at(i), defaultFormat, options);
        if (!run && textSpan->isEquation()) {
            run = std::make_shared<RyAEEquationString>();
            run->set(items.at(i), defaultFormat, options);
            runItems = { textSpan };
            runBeganFirst = i == 0;
        } else if (run && textSpan->isEquation()) {
            run->append(items.at(i), defaultFormat, options);
            runItems.append(textSpan);
        } else if (!run) {
            m_spans.append(textSpan);
        } else {
            _closeRun(run, runItems, !firstRunClosed && runBeganFirst, aligner, *layout);
            firstRunClosed = true;
            run.reset();
            m_spans.append(textSpan);
        }
    }
    // A run that reaches the last item has no text item after it to close it.
    if (run)
        _closeRun(run, runItems, !firstRunClosed && runBeganFirst, aligner, *layout);

    // An empty paragraph is one blank high.
    if (items.isEmpty()) {
        auto blank = std::make_shared<RyAETextString>();
        blank->set(QStringLiteral(" "), defaultFormat, options);
        m_spans.append(blank);
    }
    return true;
}

void RyAutoEquateParagraph::_closeRun(
    EquationSpan run, QList<Span>& runItems, bool joinAligner, RyEquationAligner& aligner, Layout& layout)
{
    const int length = run->text().size();
    // A refused run uses up no room: with 300 left, a run of 400 becomes text and a following run
    // of 200 is still typeset.
    if (length > MaximumEquationLength || length > layout.equationRoom) {
        m_spans.append(runItems);
        runItems.clear();
        return;
    }
    runItems.clear();
    layout.equationRoom -= length;

    const auto same = std::find_if(layout.earlier.begin(), layout.earlier.end(),
        [&run](const EquationSpan& earlier) { return earlier->typesetsLike(*run); });
    if (same != layout.earlier.end()) {
        // The pointer is copied before the erase invalidates the iterator. Erasing keeps two equal
        // runs from sharing one span.
        run = *same;
        layout.earlier.erase(same);
        run->clearAlignment();
    }
    m_spans.append(run);
    // Comes after the exchange above, so the aligner gets the equation that will be drawn.
    if (joinAligner)
        aligner.equations.append(run->equation());
}

RyESize RyAutoEquateParagraph::size(QPainter* painter)
{
    RyESize line;
    for (const Span& span : qAsConst(m_spans)) {
        const RyESize s = span->size(painter);
        line.width += s.width;
        line.height = std::max(line.height, s.height);
        line.align = std::max(line.align, s.align);
    }
    m_size = line;
    return m_size;
}

void RyAutoEquateParagraph::drawText(QPainter* painter, double& x, double& y, double width)
{
    // Negative when the line is wider than the block: 260 in 200 gives -60, and a right-aligned
    // line starts 60 further left.
    const double room = width - m_size.width;
    if (m_alignment == 2)
        x += room;
    else if (m_alignment == 4)
        x += room / 2;
    const double baseline = y - m_size.align;
    for (const Span& span : qAsConst(m_spans))
        span->drawText(painter, x, baseline);
}
