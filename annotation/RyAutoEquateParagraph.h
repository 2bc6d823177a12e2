#pragma once

#include "annotation/RyAEBase.h"
#include "equation/RyEOptions.h"
#include "equation/RyESize.h"
#include "equation/RyFontColor.h"

#include <QList>
#include <QString>

#include <memory>

class QPainter;
class RyAEEquationString;
class RyEquationAligner;

// One line of annotation text: the spans of one paragraph element of the
// editor's export, left to right. Lines never wrap.
//
// A value type: copies share the spans (shared ownership), and a span dies
// with the last paragraph that holds it, exactly once. The renderer's list is
// the spans' usual owner; a layout replaces them all.
class RyAutoEquateParagraph
{
public:
    using Span = std::shared_ptr<RyAEBase>;
    using EquationSpan = std::shared_ptr<RyAEEquationString>;

    // Equation spans of an earlier layout that a new layout may take over
    // instead of its own fresh span, when the fresh one would typeset
    // exactly the same (RyAEEquationString::typesetsLike): its equation then
    // keeps its parse. A span taken is removed from the list.
    using EquationReuse = QList<EquationSpan>;

    // Runs of mathematics longer than this many characters are drawn as
    // their text spans: the equation engine's time grows with the square of
    // the length (about 25 ms at this length for deeply nested text), and
    // annotation text may come from any file. Far longer than any formula
    // typed into an annotation.
    static constexpr int MaximumEquationLength = 1000;

    // Builds the spans of one paragraph element of the export: runs of
    // underlined items become one equation span each, everything else text
    // spans. The first run of mathematics joins `aligner` when it is the
    // paragraph's first item. A paragraph without items holds one blank in
    // `defaultFormat`. Always true.
    bool set(const QString& text, const RyFontColor& defaultFormat, RyEquationAligner& aligner,
        const RyEOptions& options, EquationReuse* reuse = nullptr);

    // Width (sum of the spans), height (the tallest span) and descent (the
    // deepest span) in device pixels; kept for drawText.
    RyESize size(QPainter* painter);

    // Draws the line whose bottom edge is at y, starting at x, inside a
    // block `width` pixels wide (right and centred lines move over); x
    // advances over the spans. y is not changed. size() must come first.
    void drawText(QPainter* painter, double& x, double& y, double width);

    const QList<Span>& spans() const { return m_spans; }
    // 1 left, 2 right, 4 centred (the toolkit's horizontal alignment flags).
    int alignment() const { return m_alignment; }
    // What the last size() found.
    const RyESize& lastSize() const { return m_size; }

private:
    void _closeRun(EquationSpan run, QList<Span>& runItems, bool joinAligner, RyEquationAligner& aligner,
        EquationReuse* reuse);

    RyESize m_size; // width, height, descent in `align`
    QList<Span> m_spans;
    int m_alignment = 1;
};
