#pragma once

#include "annotation/RyAEBase.h"

// A run of ordinary annotation text in one format, drawn with the toolkit's
// text drawing. An underlined run answers isEquation(): the paragraph then
// typesets it as an equation span instead.
class RyAETextString : public RyAEBase
{
public:
    RyAETextString() = default;

    // A span element takes its own style on top of `format` (its family and
    // size always apply); any other item is plain text in `format`.
    void set(const QString& item, const RyFontColor& format, const RyEOptions& options) override;
    // Draws into a box 10000 pixels wide and 100 high whose first line sits
    // on the baseline; what falls outside the box is not drawn, so a font
    // taller than about 100 pixels is cut at the bottom.
    void drawText(QPainter* painter, double& x, double baseline) override;
    // Measured in the painter's font metrics with tab stops every TabWidth
    // pixels; an inactive or null painter measures nothing and answers the
    // last size.
    RyESize size(QPainter* painter) override;
    bool isEquation() const override { return m_format.font.underline(); }
    QString text() const override { return m_text; }

    // The text's characters escaped for the format: in MathML and Office
    // Math "&", "<", ">" and the double quote become entities; in LaTeX the
    // text sits in "\text{...}" with its special characters escaped, and a
    // trailing blank in MathML is a no-break space (MathML trims blanks at
    // the ends of a text). Office Math wraps the run in HTML giving the
    // span's size, family and colour, and in bold and italic tags.
    QString toLatex(RyAutoEquateType type) override;
    QString toLibreOffice() override;
    QString toMathML() override;
    QString toOMML(double sizeDivisor) override;

    const RyFontColor& format() const { return m_format; }

private:
    QString m_text; // entities decoded
    RyFontColor m_format; // a new span has the toolkit's default font and an invalid colour
    RyESize m_size; // width, height, descent in `align`
    RyEOptions m_opt; // its TabWidth (pixels) sets the tab stops
};
