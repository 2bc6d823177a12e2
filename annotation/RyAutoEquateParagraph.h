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

    // Annotation text may come from any file, and the equation engine's time
    // grows with the square of a run's length when it nests: a run of 1000
    // characters of nested fractions takes about 25 ms to measure and as
    // long at every paint, and two hundred of them took half a minute to
    // measure and seven seconds at every paint. So a run longer than
    // MaximumEquationLength characters is drawn as its text spans, and so is
    // a run that no longer fits the MaximumEquationText characters that one
    // layout of a whole text may typeset. Both are far beyond any formula or
    // set of formulas typed into an annotation.
    static constexpr int MaximumEquationLength = 1000;
    static constexpr int MaximumEquationText = 5000;

    // What the paragraphs of one layout of a whole text share.
    struct Layout {
        // Equation spans of the previous layout that this one may take over
        // in place of a fresh span that would typeset exactly the same
        // (RyAEEquationString::typesetsLike): the equation keeps its parse.
        // A span taken leaves the list.
        QList<EquationSpan> earlier;
        // Characters that may still be typeset as equations.
        int equationRoom = MaximumEquationText;
    };

    // Builds the spans of one paragraph element of the export: runs of
    // underlined items become one equation span each, everything else text
    // spans. The first run of mathematics joins `aligner` when it is the
    // paragraph's first item. A paragraph without items holds one blank in
    // `defaultFormat`. Without `layout` the paragraph has a budget of its
    // own and takes over nothing. Always true.
    bool set(const QString& text, const RyFontColor& defaultFormat, RyEquationAligner& aligner,
        const RyEOptions& options, Layout* layout = nullptr);

    // Width (sum of the spans), height (the tallest span) and descent (the
    // deepest span) in device pixels; kept for drawText.
    RyESize size(QPainter* painter);

    // Draws the line whose bottom edge is at y, starting at x, inside a
    // block `width` pixels wide (right and centred lines move over); x
    // advances over the spans. y is not changed. size() must come first.
    void drawText(QPainter* painter, double& x, double& y, double width);

    const QList<Span>& spans() const { return m_spans; }

    // The conversions of the spans in order, joined with nothing between
    // them (annotation/RyAutoEquateExport.cpp). toOMML hands its divisor to
    // every span; toLatex writes nothing for a type outside 0 to 3.
    QString toMathML() const;
    QString toOMML(double sizeDivisor) const;
    QString toLibreOffice() const;
    QString toLatex(RyAutoEquateType type) const;
    // The spans' texts (an equation's source text), run together.
    QString toPlainText() const;
    // Whether every span is an equation; true for a line without spans.
    bool allEquations() const;
    // 1 left, 2 right, 4 centred (the toolkit's horizontal alignment flags).
    int alignment() const { return m_alignment; }
    // What the last size() found.
    const RyESize& lastSize() const { return m_size; }

private:
    void _closeRun(EquationSpan run, QList<Span>& runItems, bool joinAligner, RyEquationAligner& aligner,
        Layout& layout);

    RyESize m_size; // width, height, descent in `align`
    QList<Span> m_spans;
    int m_alignment = 1;
};
