#pragma once

#include "annotation/RyAutoEquateParagraph.h"
#include "annotation/RyAutoquate1.h"
#include "equation/RyEOptions.h"
#include "equation/RyESize.h"
#include "equation/RyEquationAligner.h"
#include "equation/RyFontColor.h"

#include <QList>
#include <QSettings>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QTextDocument;

// Turns the rich text of one annotation into a measured block of lines and
// paints it. Every annotation, the hover tip included, owns one; it is asked
// at every paint, so set() returns at once while nothing it depends on has
// changed, and a new layout parses again only the equations whose text,
// formats or options changed.
//
// The text goes through a hidden rich-text document first (loaded, with the
// recogniser's finds underlined, and exported again), so everything read
// afterwards is the toolkit's own export. Annotation text comes from
// documents: the hidden document loads no resource named in it (an image
// becomes a small blank, anything else nothing) and follows nothing.
//
// Sizes are device pixels of the painter that measures. GUI thread only.
// Never copied: a copied annotation makes a fresh renderer.
class RyAutoEquateRenderer
{
public:
    RyAutoEquateRenderer();
    ~RyAutoEquateRenderer();
    RyAutoEquateRenderer(const RyAutoEquateRenderer&) = delete;
    RyAutoEquateRenderer& operator=(const RyAutoEquateRenderer&) = delete;

    // Lays the text out unless html, autoDetect and the options (by their
    // own equality) are those of the last layout and neither forceLayout nor
    // deZoomText is set; reads the view zoom in either case. html is the
    // toolkit's rich text with the placeholders filled in; an empty html
    // lays out the text of the previous one again. autoDetect underlines what
    // the recogniser finds. deZoomText divides the point sizes of html by the
    // view zoom instead of enlarging the equations' base font by it.
    // forceLayout also parses every equation afresh. Always true.
    bool set(const QString& html, const RyEOptions& options, bool autoDetect, bool forceLayout = false,
        bool deZoomText = false);

    // The block's width and height, and in `align` the distance from the
    // first line's baseline to the block's bottom. The painter's state is
    // restored.
    RyESize size(QPainter* painter);

    // Draws the block about the anchor point (x, y): alignment bit 0x01 puts
    // its left edge on x, 0x02 its right edge (0x02 wins), neither centres it;
    // 0x20 its top on y, 0x40 its bottom, 0x10 its first baseline (0x10 wins,
    // then 0x40); none centres it. The block is turned by angle degrees
    // (clockwise on the screen) about the anchor. markBaseline adds a faint
    // one-pixel line along the first baseline.
    void drawText(QPainter* painter, int x, int y, int alignment, double angle, bool markBaseline);

    // html with every "font-size:" value given in points divided by the view
    // zoom, written with a decimal point (it is CSS). Other sizes stay.
    QString deZoom(const QString& html) const;

    // What the exporters read: the lines of the last layout, the hidden
    // document (an empty one before the first layout) with its text, and the
    // view zoom read by the last set().
    const QList<RyAutoEquateParagraph>& paragraphs() const { return m_paragraphs; }
    const QTextDocument& editor() const { return _editor(); }
    QString editorHtml() const;
    QString editorPlainText() const;
    double viewZoom() const { return m_viewZoom; }

    // The text of the last layout in other formats
    // (annotation/RyAutoEquateExport.cpp), paragraph after paragraph; a
    // renderer never set gives the wrappers alone. Nothing is laid out,
    // measured or drawn, and every call builds its text afresh.
    // MathML fragments ("mml:" undeclared) with a MathML line break between
    // two paragraphs.
    QString getMathML() const;
    // One Office Math paragraph with a math zone for each line, font sizes
    // divided by the view zoom; HTML mixed with "m:" elements, ending in the
    // program's "<malvor>" marker.
    QString getOMML() const;
    // The equations as LibreOffice formula text, lines joined by "newline".
    QString getLibreOffice() const;
    // LaTeX lines joined by "\\": in an equation environment, bare, and as
    // Moodle's display mathematics with "\operatorname" written "\mathrm".
    QString getLatex() const;
    QString getUnwrappedLatex() const;
    QString getMoodle() const;
    // The texts of all spans run together, without line breaks.
    QString getFlatEquationText() const;
    // The shape of the text: 0 one line of equations only, 1 one line with
    // text, 3 no line or several.
    RyAutoEquateType type() const;

    // The cache key and what the layout was made from.
    const QString& html() const { return m_html; }
    const QString& plainText() const { return m_plainText; }
    const RyFontColor& defaultFormat() const { return m_defaultFormat; }
    const RyEOptions& options() const { return m_options; }
    const RyEOptions& equationOptions() const { return m_equationOptions; }
    bool autoDetect() const { return m_autoDetect; }
    const RyEquationAligner& aligner() const { return m_aligner; }

    // How many layouts set() made, and how many times equations were parsed,
    // since the renderer was made.
    int layoutCount() const { return m_layoutCount; }
    int parseCount() const;

    // The view zoom preference (settings group BaseDoc, key viewZoom); 1.5
    // when it is missing or not a finite number above 0.
    static double readViewZoom();

private:
    static double _readViewZoom(const QSettings& settings);
    void _layOut(QString html, const RyEOptions& options, bool autoDetect, bool forceLayout, bool deZoomText);
    void _underlineEquations();
    void _alignEquations(QPainter* painter);
    void _followResolution(QPainter* painter);
    QTextDocument& _editor() const;

    // The program's settings, held: a read from a held store takes well
    // under a microsecond, a store made for it some 30, and set() reads the
    // view zoom at every paint. Stores of one process share their values, so
    // a change made through any of them is read at the next set().
    QSettings m_settings;
    QString m_html; // the text of the last layout, after deZoom when asked for
    QString m_plainText; // the document's plain text, line feeds as blanks
    RyFontColor m_defaultFormat { QFont(), QColor(Qt::black) };
    double m_viewZoom = 1.5;
    QList<RyAutoEquateParagraph> m_paragraphs;
    mutable std::unique_ptr<QTextDocument> m_editor; // made when first needed
    RyAutoquate1 m_recogniser;
    RyEquationAligner m_aligner; // points into the equation spans of m_paragraphs
    RyEOptions m_options; // as given to the last layout
    RyEOptions m_equationOptions; // the same with Font enlarged by the view zoom
    bool m_autoDetect = false;
    bool m_aligned = false; // the equations of this layout were lined up
    // Logical dots per inch of the device that measured the equations last
    // (invalid before): screen, picture export and printer differ.
    QSize m_measuredResolution;
    int m_layoutCount = 0;
    int m_retiredParses = 0; // parses of equation spans no longer held
};
