#pragma once

#include "equation/RyEOptions.h"
#include "equation/RyESize.h"
#include "equation/RyFontColor.h"

#include <QString>

class QPainter;

// The shape of a whole rendered annotation text, handed to the LaTeX
// conversions of its paragraphs and spans.
enum RyAutoEquateType : int {
    AET_ONE_EQUATION_PARAGRAPH = 0, // one paragraph, every span an equation (or none)
    AET_ONE_MIXED_PARAGRAPH = 1, // one paragraph with at least one text span
    AET_UNUSED = 2, // accepted like the others, never produced
    AET_SEVERAL_PARAGRAPHS = 3 // no paragraph, or two or more
};

// A horizontal piece of one line of annotation text that measures and draws
// itself at a baseline: ordinary text (RyAETextString) or one equation made of
// consecutive underlined runs (RyAEEquationString). A paragraph holds its
// spans through this base and destroys them through it.
//
// size() must be called before drawText(): drawText advances x by the width
// the last size() found. Sizes are device pixels of the measuring painter.
class RyAEBase
{
public:
    RyAEBase() = default;
    virtual ~RyAEBase();
    RyAEBase(const RyAEBase&) = delete;
    RyAEBase& operator=(const RyAEBase&) = delete;

    // Takes one item of a paragraph of the export (a span element or the text
    // between span elements), the paragraph's default format and the
    // equation options.
    virtual void set(const QString& item, const RyFontColor& format, const RyEOptions& options) = 0;
    // Draws at x on the baseline, then advances x by the span's width.
    virtual void drawText(QPainter* painter, double& x, double baseline) = 0;
    // Width, height and descent (in `align`); the painter's font may change.
    virtual RyESize size(QPainter* painter) = 0;
    // Whether the span is mathematics.
    virtual bool isEquation() const = 0;
    // The span's characters, entities decoded.
    virtual QString text() const = 0;

    // The span in other mathematical formats (annotation/RyAutoEquateExport.cpp):
    // a text span writes its text as the format's text, an equation span
    // its equation's export. None of them measures or draws; an equation
    // span that was never measured parses its equation first.
    // LaTeX: `type` is the shape of the whole text, which changes nothing.
    virtual QString toLatex(RyAutoEquateType type) = 0;
    // LibreOffice formula text: a text span writes nothing.
    virtual QString toLibreOffice() = 0;
    // A MathML fragment with the "mml:" prefix, undeclared.
    virtual QString toMathML() = 0;
    // Office Math with HTML run styling; `sizeDivisor` divides every font
    // size written (the view zoom by which the renderer enlarged the
    // equations); one that is not finite or not above 0 divides as 1.
    virtual QString toOMML(double sizeDivisor) = 0;
};
