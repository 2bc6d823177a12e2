// An annotation's rendered text written as MathML, Office Math, LibreOffice
// formula text, LaTeX (three wrappings) and flat text: how the renderer joins
// and wraps its lines, how a text span writes itself in each format, what
// the shape of the text is, and that the results are what KaTeX and XML
// readers accept.

#include "annotation/RyAETextString.h"
#include "annotation/RyAutoEquateRenderer.h"

#include "RichTextFixture.h"
#include "RyTestSupport.h"
#include "equation/RyFontSetup.h"
#include "equation/export/KatexCheck.h"
#include "equation/export/XmlCheck.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

RY_ALSO_DECIMAL_COMMA

Q_DECLARE_METATYPE(RyFontColor)

namespace
{

// Office Math writes the entity &nbsp; as text, while MathML carries this raw character, so the
// expected MathML strings append it directly.
const QChar NoBreakSpace(0x00A0);

// A text span holding `text` (as the editor's HTML writes it) in `format`.
std::unique_ptr<RyAETextString> textSpan(const QString& text, const RyFontColor& format)
{
    auto span = std::make_unique<RyAETextString>();
    // The text goes in entity-escaped, so a caller that wants a less-than sign passes "a&lt;b" and
    // one that wants an ampersand passes "&amp;".
    span->set(text, format, RyEOptions(EP_TEXT));
    return span;
}

// Red and bold by default, so that colour and weight both leave a trace in the Office Math markup.
// At 18 pt, a divisor of 1.5 gives a round 12 pt.
RyFontColor arial18(int weight = QFont::Bold, QFont::Style style = QFont::StyleNormal)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(18);
    font.setWeight(weight);
    font.setStyle(style);
    return RyFontColor { font, QColor(Qt::red) };
}

// Measures and draws the whole block once, as a paint of the page does.
void paint(RyAutoEquateRenderer& renderer)
{
    // The pixels are never looked at. What matters is what the call leaves behind in the renderer:
    // its parse count and the text held by its spans.
    QImage image(600, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.drawText(&painter, 10, 10, 0x21, 0, false);
}

// "The area is A=pi r^2 here" with the formula underlined.
QString areaText()
{
    // An underlined run becomes an equation span and a plain run a text span, so this makes three
    // spans. The blanks around the formula belong to the text runs, which is why the first span
    // ends in one.
    RichTextFixture fixture;
    fixture.run(QStringLiteral("The area is "))
        .run(QStringLiteral("A=pi r^2"), underlined())
        .run(QStringLiteral(" here"));
    return fixture.html();
}

// Three lines: a text, an equation, and a text with an equation.
QString threeLines()
{
    // Each kind of line occurs once, so a join in the wrong order or a line left out changes every
    // format's result.
    RichTextFixture fixture;
    fixture.run(QStringLiteral("Circle:"))
        .paragraph()
        .run(QStringLiteral("x^2+y^2=r^2"), underlined())
        .paragraph()
        .run(QStringLiteral("radius "))
        .run(QStringLiteral("r=sqrt(9)"), underlined());
    return fixture.html();
}

// Text spans holding the characters that each format must escape.
QString specialCharacters()
{
    // The fixture takes plain characters here, not entities. The equations add a fraction, a sum
    // with limits and a less-than sign, so escaping is exercised in formulas as well as in text.
    RichTextFixture fixture;
    fixture.run(QStringLiteral("50% of R&D, a<b>c, \"q\", {x}, \\operatorname, a_b, x^2~y, #1, $5 "))
        .run(QStringLiteral("sin(x)/2"), underlined())
        .paragraph()
        .run(QStringLiteral("sum(i=1,n) i^2 < 1/2"), underlined());
    return fixture.html();
}

} // namespace

// Expected values come from three places: literal strings for single spans, the line's own
// conversions joined by hand for whole blocks, and the outside checkers for syntax. The joined
// comparisons only prove wrapping and order, so the literal span tests must hold for them to mean
// anything.
class TestAnnotationExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void neverSet();
    void oneParagraph();
    void threeParagraphsInOrder();
    void flatText();

    void textSpanOfficeMath_data();
    void textSpanOfficeMath();
    void textSpanMathMl_data();
    void textSpanMathMl();
    void textSpanLatex_data();
    void textSpanLatex();

    void entitiesBeforeAndAfterPainting();
    void emptyParagraph();
    void textOnlyLinesInLibreOffice();
    void shape_data();
    void shape();
    void moodleNames();
    void viewZoom_data();
    void viewZoom();

    void realTools();

private:
    // Gives the renderer new HTML under the options that init() has just reset. The caller keeps
    // ownership, and the returned pointer is merely the address of its own renderer.
    RyAutoEquateRenderer* set(RyAutoEquateRenderer& renderer, const QString& html)
    {
        renderer.set(html, m_options, false);
        return &renderer;
    }

    RyEOptions m_options;
};

void TestAnnotationExport::initTestCase()
{
    // A failure here returns before the fonts are installed, and Qt Test then skips the test
    // functions instead of running them without settings.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestAnnotationExport::init()
{
    // Runs before every test function and every data row. Removing the group also removes
    // BaseDoc/viewZoom, which viewZoom() stores; otherwise one row's zoom would change the font
    // sizes expected by the next.
    QSettings().remove(QStringLiteral("BaseDoc"));
    m_options = RyEOptions(EP_TEXT);
    m_options.Font = QFont(QStringLiteral("DejaVu Serif"), 12);
}

void TestAnnotationExport::neverSet()
{
    // No set() and no paint: the exports must cope with an empty list of lines. The renderer is
    // const, so they must also be callable without changing it visibly.
    const RyAutoEquateRenderer renderer;
    QCOMPARE(renderer.getMathML(), QString());
    QCOMPARE(renderer.getLibreOffice(), QString());
    QCOMPARE(renderer.getUnwrappedLatex(), QString());
    QCOMPARE(renderer.getFlatEquationText(), QString());
    // The outer element stays but there is no m:oMath inside it, because one is written per line
    // and there are no lines.
    QCOMPARE(renderer.getOMML(), QStringLiteral("<m:oMathPara></m:oMathPara><malvor>"));
    QCOMPARE(renderer.getLatex(), QStringLiteral("\\begin{equation}\\end{equation}"));
    // The two blanks are the one after the opening dollars and the one before the closing dollars,
    // with nothing between them.
    QCOMPARE(renderer.getMoodle(), QStringLiteral("$$  $$"));
    // Zero lines count as several: the two other shapes each need exactly one line.
    QCOMPARE(renderer.type(), AET_SEVERAL_PARAGRAPHS);
}

void TestAnnotationExport::oneParagraph()
{
    RyAutoEquateRenderer renderer;
    set(renderer, areaText());
    QCOMPARE(renderer.paragraphs().size(), 1);
    const RyAutoEquateParagraph& line = renderer.paragraphs().first();
    QCOMPARE(line.spans().size(), 3);
    // Nothing was measured yet: the first export parses the equation, once.
    QCOMPARE(renderer.parseCount(), 0);
    // An export must work on a block that was never painted, so it parses on demand. The count
    // then has to stay at 1 through the paint and the second export, which shows that painting and
    // exporting share one parsed equation.
    const QString mathMl = renderer.getMathML();
    QCOMPARE(renderer.parseCount(), 1);
    paint(renderer);
    QCOMPARE(renderer.getMathML(), mathMl);
    QCOMPARE(renderer.parseCount(), 1);

    // A line knows nothing of the zoom and takes it as an argument, while the renderer passes its
    // own. Using viewZoom() here makes both sides divide the font sizes by the same number.
    const QString omml = line.toOMML(renderer.viewZoom());
    QVERIFY(omml.contains(QStringLiteral("<m:t>The area is </m:t>")));
    QCOMPARE(renderer.getOMML(),
        QStringLiteral("<m:oMathPara><m:oMath>") + omml + QStringLiteral("</m:oMath></m:oMathPara><malvor>"));
    QCOMPARE(renderer.getMathML(), line.toMathML());
    QCOMPARE(renderer.getLibreOffice(), line.toLibreOffice());
    QCOMPARE(renderer.getUnwrappedLatex(), line.toLatex(AET_ONE_MIXED_PARAGRAPH));
    QCOMPARE(renderer.getLatex(),
        QStringLiteral("\\begin{equation}") + line.toLatex(AET_ONE_MIXED_PARAGRAPH)
            + QStringLiteral("\\end{equation}"));
    // Line separators belong between lines only, so a single line must show neither the MathML nor
    // the LaTeX one.
    QVERIFY(!renderer.getMathML().contains(QStringLiteral("linebreak")));
    QVERIFY(!renderer.getLatex().contains(QStringLiteral("\\\\")));

    // The line's conversions are its spans' joined: text, equation, text.
    QCOMPARE(line.toMathML(),
        QStringLiteral("<mml:mtext>The area is") + NoBreakSpace + QStringLiteral("</mml:mtext>")
            + line.spans().at(1)->toMathML() + QStringLiteral("<mml:mtext> here</mml:mtext>"));
    QVERIFY(line.spans().at(1)->toMathML().startsWith(QStringLiteral("<mml:mrow>")));
    QCOMPARE(line.toLatex(AET_ONE_MIXED_PARAGRAPH),
        QStringLiteral("\\text{The area is }") + line.spans().at(1)->toLatex(AET_ONE_MIXED_PARAGRAPH)
            + QStringLiteral("\\text{ here}"));
    QVERIFY(line.spans().at(1)->toLatex(AET_ONE_MIXED_PARAGRAPH).contains(QStringLiteral("\\pi")));
    // Text spans write nothing in LibreOffice, so the mixed line equals its equation alone and
    // "The area is" is lost there.
    QCOMPARE(line.toLibreOffice(), line.spans().at(1)->toLibreOffice());
    QVERIFY(line.toLibreOffice().contains(QStringLiteral("%pi")));
}

void TestAnnotationExport::threeParagraphsInOrder()
{
    RyAutoEquateRenderer renderer;
    set(renderer, threeLines());
    // A reference into the renderer, valid because the renderer is not set again during the test.
    const QList<RyAutoEquateParagraph>& lines = renderer.paragraphs();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(renderer.type(), AET_SEVERAL_PARAGRAPHS);

    using Convert = std::function<QString(const RyAutoEquateParagraph&)>;
    // Builds the expected block as line, separator, line, separator, line: two separators for
    // three lines, none at either end.
    const auto three = [&lines](const Convert& convert, const QString& separator) {
        return convert(lines.at(0)) + separator + convert(lines.at(1)) + separator + convert(lines.at(2));
    };
    const Convert latex = [](const RyAutoEquateParagraph& p) { return p.toLatex(AET_SEVERAL_PARAGRAPHS); };
    const QString latexLines = three(latex, QStringLiteral(" \\\\ "));

    QCOMPARE(renderer.getMathML(),
        three(&RyAutoEquateParagraph::toMathML, QStringLiteral("<mspace linebreak=\"newline\"/>")));
    QCOMPARE(
        renderer.getLibreOffice(), three(&RyAutoEquateParagraph::toLibreOffice, QStringLiteral(" newline ")));
    QCOMPARE(renderer.getUnwrappedLatex(), latexLines);
    QCOMPARE(renderer.getLatex(),
        QStringLiteral("\\begin{equation}") + latexLines + QStringLiteral("\\end{equation}"));
    QCOMPARE(renderer.getMoodle(), QStringLiteral("$$ ") + latexLines + QStringLiteral(" $$"));
    // toOMML needs the zoom, so it cannot be handed over as a plain member pointer like the MathML
    // and LibreOffice conversions.
    const Convert omml
        = [&renderer](const RyAutoEquateParagraph& p) { return p.toOMML(renderer.viewZoom()); };
    // The separator closes one m:oMath and opens the next, so three lines give three m:oMath
    // elements inside a single m:oMathPara.
    QCOMPARE(renderer.getOMML(),
        QStringLiteral("<m:oMathPara><m:oMath>")
            + three(omml, QStringLiteral("<m:r><br></m:r></m:oMath><m:oMath>"))
            + QStringLiteral("</m:oMath></m:oMathPara><malvor>"));

    // The lines are told apart, so the order shows.
    QCOMPARE(lines.at(0).toLatex(AET_SEVERAL_PARAGRAPHS), QStringLiteral("\\text{Circle:}"));
    QVERIFY(lines.at(1).toLatex(AET_SEVERAL_PARAGRAPHS).startsWith(QStringLiteral("{x}^{2}")));
    QVERIFY(lines.at(2).toLatex(AET_SEVERAL_PARAGRAPHS).startsWith(QStringLiteral("\\text{radius }")));
    QVERIFY(lines.at(2).toLatex(AET_SEVERAL_PARAGRAPHS).contains(QStringLiteral("\\sqrt")));
    // The text line is empty in LibreOffice but still keeps its place, so the joined result begins
    // with " newline ".
    QCOMPARE(lines.at(0).toLibreOffice(), QString());
    QVERIFY(lines.at(2).toLibreOffice().contains(QStringLiteral("sqrt")));
}

void TestAnnotationExport::flatText()
{
    RyAutoEquateRenderer renderer;
    set(renderer, threeLines());
    // Flat text joins the lines with nothing between them, hence "r^2radius". The line ends cannot
    // be recovered from it.
    QCOMPARE(renderer.getFlatEquationText(), QStringLiteral("Circle:x^2+y^2=r^2radius r=sqrt(9)"));
    QCOMPARE(renderer.paragraphs().at(2).toPlainText(), QStringLiteral("radius r=sqrt(9)"));
}

void TestAnnotationExport::textSpanOfficeMath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RyFontColor>("format");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<QString>("markup");

    const QString red = QStringLiteral("color:#ff0000;");
    // Builds the expected opening markup. The size is passed as text, so a row states the exact
    // digits, and ryLocalised then puts it in the form the current locale expects.
    const auto span = [](const QString& size, const QString& family, const QString& color) {
        return QStringLiteral("<span style='font-size:") + ryLocalised(size)
            + QStringLiteral("pt;line-height:107%;font-family:\"") + family + QStringLiteral("\";") + color
            + QStringLiteral("'><m:r><m:t>");
    };
    const QString arial = QStringLiteral("Arial");
    const QString end = QStringLiteral("</m:t></m:r></span>");

    // 18 / 1.5 = 12. Of the two blanks, the first stays and the second becomes &nbsp;, since HTML
    // would collapse them into one.
    QTest::newRow("bold red 18 pt at 1.5") << "Area  =" << arial18() << 1.5
                                           << QStringLiteral("<b>") + span("12", arial, red)
            + QStringLiteral("Area &nbsp;=") + end + QStringLiteral("</b>");
    // Only the colour declaration disappears; size, family and the bold wrapper stay as in the row
    // above.
    RyFontColor black = arial18();
    black.color = Qt::black;
    QTest::newRow("black writes no colour")
        << "Area" << black << 1.5
        << QStringLiteral("<b>") + span("12", arial, QString()) + "Area" + end + "</b>";
    RyFontColor eleven = arial18(QFont::Normal);
    eleven.font.setPointSizeF(11);
    // 11 / 1.5 does not come out even, which pins the rounding to six decimals. This is also the
    // row where the decimal mark matters.
    QTest::newRow("11 pt at 1.5") << "a" << eleven << 1.5 << span("7.333333", arial, red) + "a" + end;
    QTest::newRow("weight 57 is not bold") << "a" << arial18(57) << 1.5 << span("12", arial, red) + "a" + end;
    QTest::newRow("oblique") << "a" << arial18(QFont::Normal, QFont::StyleOblique) << 1.5
                             << QStringLiteral("<i>") + span("12", arial, red) + "a" + end + "</i>";
    // Bold goes outside italic, and the closing tags must mirror that order to stay well formed.
    QTest::newRow("bold italic nest") << "a" << arial18(QFont::Bold, QFont::StyleItalic) << 1.5
                                      << "<b><i>" + span("12", arial, red) + "a" + end + "</i></b>";
    // Every second blank of a run is replaced: three become blank, &nbsp;, blank, and four become
    // blank, &nbsp;, blank, &nbsp;.
    QTest::newRow("three and four blanks")
        << "a   b    c" << arial18(QFont::Normal) << 1.0
        << span("18", arial, red) + QStringLiteral("a &nbsp; b &nbsp; &nbsp;c") + end;
    // The entities are decoded and then escaped once. Escaping the stored text directly would turn
    // &lt; into &amp;lt; and show the entity to the reader.
    QTest::newRow("entities escaped again")
        << "a&lt;b &amp; &quot;c&quot; &gt;" << arial18(QFont::Normal) << 1.0
        << span("18", arial, red) + QStringLiteral("a&lt;b &amp; &quot;c&quot; &gt;") + end;
    // Each divisor that makes no sense leaves the size at 18. Unguarded, 0 would give an infinite
    // size, -1.5 would give -12 and infinity would give 0.
    QTest::newRow("a zoom of 0 divides as 1")
        << "a" << arial18(QFont::Normal) << 0.0 << span("18", arial, red) + "a" + end;
    QTest::newRow("a negative zoom divides as 1")
        << "a" << arial18(QFont::Normal) << -1.5 << span("18", arial, red) + "a" + end;
    QTest::newRow("an infinite zoom divides as 1")
        << "a" << arial18(QFont::Normal) << qInf() << span("18", arial, red) + "a" + end;
    // NaN needs its own row because it fails every ordered comparison, so a test such as "not
    // above zero" written the wrong way round would let it pass.
    QTest::newRow("NaN divides as 1")
        << "a" << arial18(QFont::Normal) << qQNaN() << span("18", arial, red) + "a" + end;
    // The style attribute is delimited by single quotes, so an apostrophe in the family name would
    // end it early. It must come out as &#39;, and the angle brackets as entities.
    RyFontColor quoted = arial18(QFont::Normal);
    quoted.font.setFamily(QStringLiteral("O'Neil <Sans>"));
    QTest::newRow("a family cannot end the style attribute")
        << "a" << quoted << 1.0 << span("18", QStringLiteral("O&#39;Neil &lt;Sans&gt;"), red) + "a" + end;
}

void TestAnnotationExport::textSpanOfficeMath()
{
    QFETCH(QString, text);
    QFETCH(RyFontColor, format);
    QFETCH(double, divisor);
    QFETCH(QString, markup);

    const auto span = textSpan(text, format);
    QCOMPARE(span->toOMML(divisor), markup);
    // The checker answers with an empty string when the fragment is acceptable, so a failure
    // prints the reader's complaint.
    QCOMPARE(officeMathFragmentError(span->toOMML(divisor)), QString());
}

void TestAnnotationExport::textSpanMathMl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("content");

    // MathML trims white space at the ends of a token element, so an ordinary blank before a
    // following equation would vanish. The last one therefore becomes a no-break space.
    QTest::newRow("last blank") << "k is " << QStringLiteral("k is") + NoBreakSpace;
    QTest::newRow("x = ") << "x = " << QStringLiteral("x =") + NoBreakSpace;
    // Only the final character changes; the blank before it stays ordinary.
    QTest::newRow("of two trailing blanks the last") << "a  " << QStringLiteral("a ") + NoBreakSpace;
    QTest::newRow("leading and inner blanks stay") << " a b"
                                                   << " a b";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("entities escaped again") << "a&lt;b &amp; &quot;c&quot; &gt;"
                                            << "a&lt;b &amp; &quot;c&quot; &gt;";
    // This is a user who typed the four characters &lt; literally. One decoding gives &lt; and one
    // escaping gives &amp;lt; again; decoding twice would turn it into a less-than sign.
    QTest::newRow("a typed entity") << "&amp;lt;"
                                    << "&amp;lt;";
    // XML 1.0 does not allow U+0001, even as a reference. The literal is split because b is a hex
    // digit and would otherwise be read as part of the escape.
    QTest::newRow("what XML cannot hold is dropped") << QStringLiteral("a\x01"
                                                                       "b")
                                                     << "ab";
}

void TestAnnotationExport::textSpanMathMl()
{
    QFETCH(QString, text);
    QFETCH(QString, content);

    // The font is bold and red, yet the expected MathML holds no trace of it: weight, size and
    // colour are Office Math matters only.
    const auto span = textSpan(text, arial18());
    QCOMPARE(span->toMathML(), QStringLiteral("<mml:mtext>") + content + QStringLiteral("</mml:mtext>"));
    QCOMPARE(mathMlFragmentError(span->toMathML()), QString());
}

void TestAnnotationExport::textSpanLatex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latex");

    QTest::newRow("plain") << "Area = "
                           << "\\text{Area = }";
    // An unescaped percent sign starts a comment in LaTeX and would swallow the closing brace.
    QTest::newRow("percent") << "50%"
                             << "\\text{50\\%}";
    QTest::newRow("ampersand") << "R&amp;D"
                               << "\\text{R\\&D}";
    // The entity is decoded but not replaced by anything, since LaTeX text needs no escape for a
    // less-than sign.
    QTest::newRow("less than") << "a&lt;b"
                               << "\\text{a<b}";
    // The empty braces end the command name, which would otherwise run on into "operatorname".
    // They are part of the replacement and must not be escaped themselves, as typed braces are.
    QTest::newRow("backslash") << "\\operatorname"
                               << "\\text{\\textbackslash{}operatorname}";
    QTest::newRow("braces") << "{x}"
                            << "\\text{\\{x\\}}";
    // The hash, dollar and underscore take a backslash. The caret and tilde cannot, because \^ and
    // \~ are accents in LaTeX, so they become named commands.
    QTest::newRow("the rest") << "#1 $5 a_b x^2~y"
                              << "\\text{\\#1 \\$5 a\\_b x\\textasciicircum{}2\\textasciitilde{}y}";
}

void TestAnnotationExport::textSpanLatex()
{
    QFETCH(QString, text);
    QFETCH(QString, latex);

    const auto span = textSpan(text, arial18());
    // A text span ignores the shape of the block. The loop relies on the shapes having consecutive
    // values from the first to the last.
    for (int type = AET_ONE_EQUATION_PARAGRAPH; type <= AET_SEVERAL_PARAGRAPHS; ++type)
        QCOMPARE(span->toLatex(static_cast<RyAutoEquateType>(type)), latex);
    QCOMPARE(span->toLibreOffice(), QString());
    QCOMPARE(katexProblems({ latex }), QStringList());
}

void TestAnnotationExport::entitiesBeforeAndAfterPainting()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("a<b & \"c\" "));
    RyAutoEquateRenderer renderer;
    set(renderer, fixture.html());
    // Taken before any paint, as the reference for the second round below.
    const QString mathMl = renderer.getMathML();
    const QString omml = renderer.getOMML();
    const QString latex = renderer.getUnwrappedLatex();
    // The same trailing blank comes out in three ways: a no-break space in MathML, an ordinary
    // blank in Office Math and in LaTeX.
    QCOMPARE(mathMl,
        QStringLiteral("<mml:mtext>a&lt;b &amp; &quot;c&quot;") + NoBreakSpace
            + QStringLiteral("</mml:mtext>"));
    QVERIFY2(omml.contains(QStringLiteral("<m:t>a&lt;b &amp; &quot;c&quot; </m:t>")), qPrintable(omml));
    QCOMPARE(latex, QStringLiteral("\\text{a<b \\& \"c\" }"));

    paint(renderer);
    // Painting leaves plain characters in the span in place of entities. The exports must give the
    // same strings from either state, so a user's copy does not depend on whether the page was
    // drawn first.
    QCOMPARE(renderer.paragraphs().first().spans().first()->text(), QStringLiteral("a<b & \"c\" "));
    QCOMPARE(renderer.getMathML(), mathMl);
    QCOMPARE(renderer.getOMML(), omml);
    QCOMPARE(renderer.getUnwrappedLatex(), latex);
}

void TestAnnotationExport::emptyParagraph()
{
    RichTextFixture fixture;
    // An empty run still yields one line with one span, and that span holds a single blank, as the
    // flat text shows.
    fixture.run(QString());
    RyAutoEquateRenderer renderer;
    set(renderer, fixture.html());
    QCOMPARE(renderer.paragraphs().size(), 1);
    QCOMPARE(renderer.paragraphs().first().spans().size(), 1);
    QCOMPARE(
        renderer.getMathML(), QStringLiteral("<mml:mtext>") + NoBreakSpace + QStringLiteral("</mml:mtext>"));
    QCOMPARE(renderer.getUnwrappedLatex(), QStringLiteral("\\text{ }"));
    QCOMPARE(renderer.getLibreOffice(), QString());
    QCOMPARE(renderer.getFlatEquationText(), QStringLiteral(" "));
    // One line with one span is not enough to be an equation paragraph; the span must be an
    // equation.
    QCOMPARE(renderer.type(), AET_ONE_MIXED_PARAGRAPH);
}

void TestAnnotationExport::textOnlyLinesInLibreOffice()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("one"))
        .paragraph()
        .run(QStringLiteral("two"))
        .paragraph()
        .run(QStringLiteral("3"));
    RyAutoEquateRenderer renderer;
    set(renderer, fixture.html());
    QCOMPARE(renderer.paragraphs().size(), 3);
    // Three empty lines with two separators between them. The double blank in the middle is the
    // end of one " newline " meeting the start of the next.
    QCOMPARE(renderer.getLibreOffice(), QStringLiteral(" newline  newline "));
}

void TestAnnotationExport::shape_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("type");

    RichTextFixture equation;
    equation.run(QStringLiteral("x^2+1"), underlined());
    // The type column is an int, so the enum values are cast and need no registration as a
    // metatype.
    QTest::newRow("one line, one equation") << equation.html() << int(AET_ONE_EQUATION_PARAGRAPH);
    RichTextFixture textFirst;
    textFirst.run(QStringLiteral("f: ")).run(QStringLiteral("x^2+1"), underlined());
    QTest::newRow("one line, text first") << textFirst.html() << int(AET_ONE_MIXED_PARAGRAPH);
    RichTextFixture textLast;
    textLast.run(QStringLiteral("x^2+1"), underlined()).run(QStringLiteral(" is positive"));
    QTest::newRow("one line, text last") << textLast.html() << int(AET_ONE_MIXED_PARAGRAPH);
    // The number of lines decides before their content: both lines are pure equations, yet the
    // result is not the equation shape.
    RichTextFixture twoEquations;
    twoEquations.run(QStringLiteral("x^2+1"), underlined())
        .paragraph()
        .run(QStringLiteral("y=2"), underlined());
    QTest::newRow("two lines of equations") << twoEquations.html() << int(AET_SEVERAL_PARAGRAPHS);
}

void TestAnnotationExport::shape()
{
    QFETCH(QString, html);
    QFETCH(int, type);

    RyAutoEquateRenderer renderer;
    set(renderer, html);
    // The shape is asked for straight after set(), so it cannot depend on a paint or an export
    // having run.
    QCOMPARE(int(renderer.type()), type);
    for (const RyAutoEquateParagraph& line : renderer.paragraphs()) {
        const QString latex = line.toLatex(AET_ONE_EQUATION_PARAGRAPH);
        QVERIFY(!latex.isEmpty());
        // For these lines all three shapes convert alike, so the first result serves as the
        // reference for the other two.
        for (int t = AET_ONE_MIXED_PARAGRAPH; t <= AET_SEVERAL_PARAGRAPHS; ++t)
            QCOMPARE(line.toLatex(static_cast<RyAutoEquateType>(t)), latex);
        // Values outside the enum, above and below, give an empty string and not the text of some
        // default shape.
        QCOMPARE(line.toLatex(static_cast<RyAutoEquateType>(7)), QString());
        QCOMPARE(line.toLatex(static_cast<RyAutoEquateType>(-1)), QString());
    }
}

void TestAnnotationExport::moodleNames()
{
    RichTextFixture fixture;
    // Puts the typed word next to generated operator names, so a replacement that is too greedy
    // would show up in the text.
    fixture.run(QStringLiteral("\\operatorname ")).run(QStringLiteral("sin x+cos x=1"), underlined());
    RyAutoEquateRenderer renderer;
    set(renderer, fixture.html());

    const QString latex = renderer.getUnwrappedLatex();
    QVERIFY2(latex.contains(QStringLiteral("\\operatorname{sin}")), qPrintable(latex));
    QVERIFY(latex.contains(QStringLiteral("\\operatorname{cos}")));
    QVERIFY(renderer.getLatex().contains(QStringLiteral("\\operatorname{sin}")));

    QString moodle = latex;
    // The search string includes the opening brace. Generated names such as \operatorname{sin}
    // become \mathrm{sin}, while the typed word was escaped to \textbackslash{}operatorname and
    // cannot match.
    moodle.replace(QStringLiteral("\\operatorname{"), QStringLiteral("\\mathrm{"));
    QCOMPARE(renderer.getMoodle(), QStringLiteral("$$ ") + moodle + QStringLiteral(" $$"));
    QVERIFY(!renderer.getMoodle().contains(QStringLiteral("\\operatorname{")));
    // The typed backslash is text, which no replacement reaches.
    QVERIFY(renderer.getMoodle().startsWith(QStringLiteral("$$ \\text{\\textbackslash{}operatorname }")));
}

void TestAnnotationExport::viewZoom_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("size");

    // 18 / 1.5 = 12 and 18 / 2 = 9. An unusable stored value falls back to 1.5 here, unlike a bad
    // divisor given to a span, which counts as 1.
    QTest::newRow("missing: 1.5") << QVariant() << "12";
    QTest::newRow("2") << QVariant(2.0) << "9";
    QTest::newRow("0 reads as 1.5") << QVariant(0.0) << "12";
    QTest::newRow("not a number reads as 1.5") << QVariant(QStringLiteral("abc")) << "12";
}

void TestAnnotationExport::viewZoom()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, size);

    QTextCharFormat large;
    large.setFontPointSize(18);
    RichTextFixture fixture;
    fixture.run(QStringLiteral("Area"), large);
    // The row with no value stores nothing, and init() has already removed the key. Storing before
    // the renderer exists makes the value available whenever it is read.
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("BaseDoc/viewZoom"), stored);
    RyAutoEquateRenderer renderer;
    set(renderer, fixture.html());

    const QString omml = renderer.getOMML();
    QVERIFY2(omml.contains(QStringLiteral("font-size:") + ryLocalised(size) + QStringLiteral("pt;")),
        qPrintable(omml));
    // The line itself guards its divisor.
    QVERIFY(renderer.paragraphs().first().toOMML(0).contains(QStringLiteral("font-size:18pt;")));
}

void TestAnnotationExport::realTools()
{
    QStringList latex;
    // The three texts cover a mixed line, several lines and the escaped characters. Each adds
    // three LaTeX forms, so nine strings go to KaTeX.
    for (const QString& html : { areaText(), threeLines(), specialCharacters() }) {
        RyAutoEquateRenderer renderer;
        set(renderer, html);
        latex << renderer.getLatex() << renderer.getUnwrappedLatex();
        const QString moodle = renderer.getMoodle();
        QVERIFY(moodle.startsWith(QStringLiteral("$$ ")) && moodle.endsWith(QStringLiteral(" $$")));
        // Drops "$$ " and " $$", three characters at each end, because KaTeX is given the maths
        // without its delimiters.
        latex << moodle.mid(3, moodle.size() - 6);

        const QString mathMl = renderer.getMathML();
        QVERIFY2(
            mathMlFragmentError(mathMl).isEmpty(), qPrintable(mathMlFragmentError(mathMl) + "\n" + mathMl));
        // Office Math is checked line by line because the joined block contains <br> and <malvor>
        // tags that are not closed, which is not well-formed XML.
        for (const RyAutoEquateParagraph& line : renderer.paragraphs()) {
            const QString omml = line.toOMML(renderer.viewZoom());
            QVERIFY2(officeMathFragmentError(omml).isEmpty(),
                qPrintable(officeMathFragmentError(omml) + "\n" + omml));
        }
    }
    // All strings are checked in one call after the loop, so one failure message lists every
    // problem.
    const QStringList problems = katexProblems(latex);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestAnnotationExport)
#include "tst_annotationexport.moc"
