#pragma once

#include "annotation/RyAEBase.h"
#include "equation/RyEquation6.h"

#include <QList>

// One run of consecutive underlined spans of a paragraph, typeset as one
// equation; every character keeps the font and colour of the span it came
// from. set() starts the run with its first item, append() adds the others.
class RyAEEquationString : public RyAEBase
{
public:
    RyAEEquationString() = default;

    // Starts the run: its tabs become the notation's tab mark "»" (only the
    // first item's; later items keep their tab characters).
    void set(const QString& item, const RyFontColor& format, const RyEOptions& options) override;
    // Adds one item to the run. `format` is the paragraph's default format,
    // the base of every item; the options' standard font replaces its family
    // and size when the options force equations to it. The equation's own
    // options take the font of the last span element added.
    void append(const QString& item, const RyFontColor& format, const RyEOptions& options);
    // Parses the joined text when it changed since the last parse, then
    // draws the equation with its left edge at x and its baseline on the
    // baseline.
    void drawText(QPainter* painter, double& x, double baseline) override;
    // Parses the joined text when it changed, then measures (again only when
    // the equation is marked for it and the painter is active).
    RyESize size(QPainter* painter) override;
    bool isEquation() const override { return true; }
    QString text() const override { return m_text; }

    // The equation's own export in each format (parsing it first when the
    // span has not been measured since its text was set).
    QString toLatex(RyAutoEquateType type) override;
    QString toLibreOffice() override;
    QString toMathML() override;
    QString toOMML(double sizeDivisor) override;

    // The texts and formats of the run's spans, at the same index.
    const QList<QString>& texts() const { return m_texts; }
    const QList<RyFontColor>& formats() const { return m_formats; }
    // The typeset equation (for the aligner) and its options.
    RyEquation6* equation() { return &m_equation; }
    const RyEOptions& options() const { return m_opt; }
    // How many times the equation was parsed since the span was made.
    int parseCount() const { return m_parseCount; }

    // Whether `other` gives the same equation: the same texts in the same
    // formats under options equal in every field (not only the few that the
    // options' own equality compares). A renderer then keeps this span, and
    // its parse, in place of `other`.
    bool typesetsLike(const RyAEEquationString& other) const;
    // Takes out the gaps that lining up "=" signs with other equations put
    // in, so that the equation reads as freshly parsed.
    void clearAlignment();
    // Takes out those gaps and has the next size() measure the whole
    // equation again: its sizes are pixels of the device that measured it.
    void measureAgain();

private:
    void _parse();

    QList<QString> m_texts; // entities decoded
    QList<RyFontColor> m_formats;
    RyFontColor m_format; // base format of the item being added
    QString m_text; // m_texts joined: the equation's source text
    RyESize m_size;
    RyEquation6 m_equation;
    RyEOptions m_opt;
    int m_parseCount = 0;
};
