// Text and equation spans built from items of the editor's export: their
// texts and formats, how they measure and draw, and the standard-font
// switches of equations.

#include "annotation/RyAEEquationString.h"
#include "annotation/RyAETextString.h"

#include "RichTextFixture.h"
#include "RyTestSupport.h"
#include "equation/PaintRecorder.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QtTest>

#include <memory>

// Feeds span items, built by a rich-text fixture, into RyAETextString and RyAEEquationString and
// checks what comes out. A text span takes one item through set(); an equation run starts with
// set() and grows with append(). The tests compare the parsed text and formats first, then call
// size() and drawText() on a painter over an image, for pixels, or over a recorder, for positions,
// pens and fonts. The options member is rebuilt before each test, so a test may change it freely.
// The metatype declaration lets RyFontColor stand in the columns of a data table.
Q_DECLARE_METATYPE(RyFontColor)

namespace
{

QTextCharFormat struckUnderlined()
{
    QTextCharFormat format = underlined();
    format.setFontStrikeOut(true);
    return format;
}

// The topmost row of the image holding a pixel darker than mid grey, and the
// bottommost; -1 when there is none.
QPair<int, int> inkRows(const QImage& image)
{
    // Rows are scanned downwards, so top is set once and bottom is overwritten by each later inked
    // row: ink in rows 5 to 9 gives 5 and 9. Fainter antialiased pixels, at 128 or above, do not
    // count.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                // Leaves only the inner loop: one dark pixel settles the row, and the next row is
                // still scanned.
                break;
            }
        }
    }
    return { top, bottom };
}

// Kept at file level because a Qt message handler is a plain function pointer and cannot carry
// state of its own.
QStringList capturedMessages;

// Records messages of every type and category, so a test that expects silence also notices
// unrelated output.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages << message;
}

} // namespace

class TestAESpans : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textSpanFormat_data();
    void textSpanFormat();
    void textSpanTabStops();
    void textSpanCutAtItsBox();
    void equationRunOfThreeColours();
    void equationTabs();
    void typedClosingTagStaysInTheText();
    void standardFont_data();
    void standardFont();
    void unchangedSpanParsesOnce();
    void diagnosticLinesAreOffByDefault();

private:
    RyEOptions m_options;
};

// Qt Test calls this before each test function and each data row, so a tab width or font switch
// set by one test does not reach the next.
void TestAESpans::init()
{
    m_options = RyEOptions(EP_TEXT);
    m_options.Font = QFont(QStringLiteral("DejaVu Serif"), 14);
}

// The item and default format are the input; the other three columns are the expected result. Each
// row keeps its own copy of the item, so the fixture may end with its block. A missing item would
// become an empty string through value(0) and fail the comparison rather than assert.
void TestAESpans::textSpanFormat_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<RyFontColor>("defaultFormat");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("equation");
    QTest::addColumn<RyFontColor>("format");

    {
        RichTextFixture fixture;
        // The angle bracket and ampersand are special in HTML, so the text only comes back as
        // typed if the span undoes the escaping.
        fixture.run(QStringLiteral("a < b & c"));
        QTest::newRow("no span element: the paragraph's format") << fixture.items().value(
            0) << fixture.defaultFormat() << "a < b & c" << false << fixture.defaultFormat();
    }
    {
        RichTextFixture fixture;
        fixture.run(QStringLiteral("x-1"), struckUnderlined());
        // The expectation starts from the paragraph's format and changes only what the item
        // states, so family, size and colour must be inherited.
        RyFontColor format = fixture.defaultFormat();
        format.font.setUnderline(true);
        format.font.setStrikeOut(true);
        QTest::newRow("underlined and struck out: an equation")
            << fixture.items().value(0) << fixture.defaultFormat() << "x-1" << true << format;
    }
    {
        RichTextFixture fixture;
        QTextCharFormat styled;
        styled.setFontFamily(QStringLiteral("DejaVu Sans"));
        // A fractional size shows up any rounding to whole points on the way from the item to the
        // font.
        styled.setFontPointSize(10.5);
        styled.setFontWeight(QFont::Bold);
        styled.setForeground(Qt::red);
        fixture.run(QStringLiteral("Area"), styled);
        RyFontColor format = fixture.defaultFormat();
        format.font.setFamily(QStringLiteral("DejaVu Sans"));
        format.font.setPointSizeF(10.5);
        format.font.setBold(true);
        format.color = Qt::red;
        QTest::newRow("a styled span: its own family, size, weight and colour")
            << fixture.items().value(0) << fixture.defaultFormat() << "Area" << false << format;
    }
}

void TestAESpans::textSpanFormat()
{
    QFETCH(QString, item);
    QFETCH(RyFontColor, defaultFormat);
    QFETCH(QString, text);
    QFETCH(bool, equation);
    QFETCH(RyFontColor, format);

    RyAETextString span;
    span.set(item, defaultFormat, m_options);
    QCOMPARE(span.text(), text);
    QCOMPARE(span.isEquation(), equation);
    QCOMPARE(span.format(), format);

    // The paragraph starts an equation span from the same item; the
    // strike-out stays in its format.
    if (equation) {
        RyAEEquationString run;
        run.set(item, defaultFormat, m_options);
        QCOMPARE(run.text(), text);
        QCOMPARE(run.formats().size(), 1);
        QCOMPARE(run.formats().at(0).font.strikeOut(), format.font.strikeOut());
    }
}

void TestAESpans::textSpanTabStops()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("a\tb"));
    // Has to precede set(), which is where the span receives the options.
    m_options.TabWidth = 80;
    RyAETextString span;
    span.set(fixture.items().value(0), fixture.defaultFormat(), m_options);
    QCOMPARE(span.text(), QStringLiteral("a\tb"));

    QImage image(300, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    const RyESize size = span.size(&painter);
    // Metrics are taken for the image, so that point sizes turn into pixels at the same resolution
    // as in the span's measurement.
    const QFontMetrics metrics(fixture.defaultFormat().font, &image);
    // The tab carries "b" to 80 whatever the width of "a", so the total is 80 plus the advance of
    // "b". With an advance of 11, widths from 89 to 93 pass.
    QVERIFY2(qAbs(size.width - (80 + metrics.horizontalAdvance(QLatin1Char('b')))) <= 2,
        qPrintable(QString::number(size.width)));
    QCOMPARE(size.height, metrics.height());
    QCOMPARE(size.align, metrics.descent());

    // Drawn the same way: "b" stands on the tab stop, and x advances by the
    // measured width.
    PaintRecorder recorder;
    QPainter recording(&recorder);
    span.size(&recording);
    double x = 20;
    span.drawText(&recording, x, 50);
    // The width was measured on the image but the drawing goes to the recorder, so this also needs
    // both devices to give the same metrics.
    QCOMPARE(x, 20.0 + size.width);
    const PaintRecord b = recorder.engine.text(QStringLiteral("b"));
    QVERIFY2(!b.text.isEmpty(), "b is drawn on its own");
    // The tab stop counts from the start of the span, not from the left edge of the device: 20 +
    // 80 = 100.
    QVERIFY2(qAbs(b.at.x() - 100) <= 2, qPrintable(QString::number(b.at.x())));
    QCOMPARE(b.at.y(), 50.0);
}

// A very large font is cut at the bottom of the span's 100-pixel box, kept
// as designed: the box is as high as an ordinary line.
void TestAESpans::textSpanCutAtItsBox()
{
    // Draws with the baseline at y = 300 and returns the ascent of the font that the span leaves
    // set on the painter, so it must be read after drawing. The painter ends with the lambda,
    // before the caller saves or scans the image.
    const auto drawGy = [](int points, QImage& image) {
        RichTextFixture fixture;
        QTextCharFormat big;
        big.setFontPointSize(points);
        fixture.run(QStringLiteral("gy"), big);
        RyAETextString span;
        span.set(fixture.items().value(0), fixture.defaultFormat(), RyEOptions(EP_TEXT));
        image.fill(Qt::white);
        QPainter painter(&image);
        span.size(&painter);
        double x = 20;
        span.drawText(&painter, x, 300);
        return painter.fontMetrics().ascent();
    };

    QImage image(400, 400, QImage::Format_ARGB32);
    const int ascent = drawGy(96, image);
    image.save(ryTestOutputPath(QStringLiteral("aespans-gy-96pt-cut.png")));
    // The box starts one ascent above the baseline and is 100 pixels high. An ascent of 119, for
    // example, puts it from 181 to 281.
    const int boxBottom = 300 - ascent + 100;
    // Guards the premise: unless the ascent exceeds 100, the cut would not fall above the baseline
    // and the checks below would mean something else.
    QVERIFY2(boxBottom < 300, "at 96 points the box ends above the baseline");
    const QPair<int, int> ink = inkRows(image);
    QVERIFY(ink.first >= 300 - ascent);
    // The bottom edge is exclusive, so a box ending at 281 has its last ink in row 280. Equality
    // shows both that the glyphs reach the cut and that nothing passes it.
    QCOMPARE(ink.second, boxBottom - 1);

    // An ordinary size keeps its descenders below the baseline.
    QImage small(400, 400, QImage::Format_ARGB32);
    drawGy(24, small);
    QVERIFY(inkRows(small).second > 300);
}

void TestAESpans::equationRunOfThreeColours()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("x"), underlined(Qt::red))
        .run(QStringLiteral("+"), underlined(Qt::black))
        .run(QStringLiteral("y"), underlined(Qt::blue));
    const QStringList items = fixture.items();
    // Each change of colour must yield an item of its own; the at() calls below rely on there
    // being three.
    QCOMPARE(items.size(), 3);

    const RyFontColor base = fixture.defaultFormat();
    RyAEEquationString run;
    run.set(items.at(0), base, m_options);
    run.append(items.at(1), base, m_options);
    run.append(items.at(2), base, m_options);
    QCOMPARE(run.text(), QStringLiteral("x+y"));
    QCOMPARE(run.texts(), (QList<QString> { "x", "+", "y" }));
    QCOMPARE(run.formats().size(), 3);
    QCOMPARE(run.formats().at(0).color, QColor(Qt::red));
    QCOMPARE(run.formats().at(1).color, QColor(Qt::black));
    QCOMPARE(run.formats().at(2).color, QColor(Qt::blue));
    QVERIFY(run.isEquation());

    PaintRecorder recorder;
    QPainter painter(&recorder);
    const RyESize size = run.size(&painter);
    QVERIFY(size.width > 0);
    double x = 100;
    run.drawText(&painter, x, 200);
    QCOMPARE(x, 100.0 + size.width);
    const QColor expected[] = { Qt::red, Qt::black, Qt::blue };
    const QString characters[] = { "x", "+", "y" };
    double previous = 0;
    for (int i = 0; i < 3; ++i) {
        const PaintRecord drawn = recorder.engine.text(characters[i]);
        QVERIFY2(!drawn.text.isEmpty(), qPrintable(characters[i]));
        QCOMPARE(drawn.pen.color(), expected[i]);
        QCOMPARE(drawn.at.y(), 200.0);
        // The first character is held by the start at x = 100, the later ones by the strict
        // comparison, which proves left-to-right order without fixing any widths.
        QVERIFY(drawn.at.x() >= 100 && drawn.at.x() > previous);
        previous = drawn.at.x();
    }

    // A picture to look at.
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter imagePainter(&image);
    imagePainter.setRenderHint(QPainter::Antialiasing);
    // Measured again because this painter works on another device than the recorder used above.
    run.size(&imagePainter);
    x = 10;
    run.drawText(&imagePainter, x, 40);
    image.save(ryTestOutputPath(QStringLiteral("aespans-three-colours.png")));
}

void TestAESpans::equationTabs()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("a\tb"), underlined()).run(QStringLiteral("c\td"), underlined(Qt::red));
    const QStringList items = fixture.items();
    QCOMPARE(items.size(), 2);
    RyAEEquationString run;
    run.set(items.at(0), fixture.defaultFormat(), m_options);
    run.append(items.at(1), fixture.defaultFormat(), m_options);
    // The tab of the item given to set() becomes U+00BB, while the tab of the appended item stays
    // a tab. A text span, by contrast, keeps its tab.
    QCOMPARE(run.text(), QStringLiteral("a\u00bbbc\td"));
    QCOMPARE(run.texts(), (QList<QString> { QStringLiteral("a\u00bbb"), QStringLiteral("c\td") }));
}

void TestAESpans::typedClosingTagStaysInTheText()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("a</span>b"), underlined());
    const QString item = fixture.items().value(0);
    // Confirms that the item really carries the escaped tag, without which the rest would prove
    // nothing. Unescaping before looking for the closing tag would end the text at "a".
    QVERIFY(item.contains(QLatin1String("&lt;/span&gt;")));

    RyAEEquationString run;
    run.set(item, fixture.defaultFormat(), m_options);
    QCOMPARE(run.text(), QStringLiteral("a</span>b"));
    QCOMPARE(run.formats().size(), 1);
    QVERIFY(run.formats().at(0).font.underline());

    RyAETextString text;
    text.set(item, fixture.defaultFormat(), m_options);
    QCOMPARE(text.text(), QStringLiteral("a</span>b"));
}

void TestAESpans::standardFont_data()
{
    QTest::addColumn<bool>("standardFont");
    QTest::addColumn<bool>("standardSize");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("firstFamily");
    QTest::addColumn<double>("firstSize");
    QTest::addColumn<QString>("secondFamily");
    QTest::addColumn<double>("secondSize");
    QTest::addColumn<QString>("equationFamily");
    QTest::addColumn<double>("equationSize");

    // The first span is in DejaVu Sans without a size (the body's 12 pt),
    // the second in DejaVu Sans at 10.5 pt; the options' font is DejaVu
    // Serif at 14 pt.
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("DejaVu Serif");
    // The last two columns are the font in the run's own options. Here it follows the span
    // appended last, hence 10.5 and not 12.
    QTest::newRow("the spans' own fonts")
        << false << false << true << sans << 12.0 << sans << 10.5 << sans << 10.5;
    // Only the family is replaced; the sizes 12 and 10.5 stay.
    QTest::newRow("standard family, forced")
        << true << false << true << serif << 12.0 << serif << 10.5 << serif << 10.5;
    // The standard size alone reaches just the span that states no size: the first goes from 12 to
    // 14, the second keeps its 10.5.
    QTest::newRow("standard size, forced")
        << false << true << true << sans << 14.0 << sans << 10.5 << sans << 10.5;
    // With the family switched as well, even the stated 10.5 gives way to 14.
    QTest::newRow("standard family and size, forced")
        << true << true << true << serif << 14.0 << serif << 14.0 << serif << 14.0;
    // Without force both spans keep their own fonts, yet the run's options keep DejaVu Serif at 14
    // pt. This is the one row where the equation's font differs from the second span's.
    QTest::newRow("standard family and size, not forced")
        << true << true << false << sans << 12.0 << sans << 10.5 << serif << 14.0;
}

void TestAESpans::standardFont()
{
    QFETCH(bool, standardFont);
    QFETCH(bool, standardSize);
    QFETCH(bool, force);
    QFETCH(QString, firstFamily);
    QFETCH(double, firstSize);
    QFETCH(QString, secondFamily);
    QFETCH(double, secondSize);
    QFETCH(QString, equationFamily);
    QFETCH(double, equationSize);

    RichTextFixture fixture;
    QTextCharFormat first = underlined();
    first.setFontFamily(QStringLiteral("DejaVu Sans"));
    QTextCharFormat second = underlined(Qt::red);
    second.setFontFamily(QStringLiteral("DejaVu Sans"));
    second.setFontPointSize(10.5);
    fixture.run(QStringLiteral("u"), first).run(QStringLiteral("v"), second);
    const QStringList items = fixture.items();
    QCOMPARE(items.size(), 2);

    // The switches must be in place before set() and append(), which are handed the options with
    // each item.
    m_options.useStandardFont = standardFont;
    m_options.useStandardFontSize = standardSize;
    m_options.forceEquationsToStandard = force;
    RyAEEquationString run;
    run.set(items.at(0), fixture.defaultFormat(), m_options);
    run.append(items.at(1), fixture.defaultFormat(), m_options);
    QCOMPARE(run.formats().at(0).font.family(), firstFamily);
    QCOMPARE(run.formats().at(0).font.pointSizeF(), firstSize);
    QCOMPARE(run.formats().at(1).font.family(), secondFamily);
    QCOMPARE(run.formats().at(1).font.pointSizeF(), secondSize);
    QCOMPARE(run.options().Font.family(), equationFamily);
    QCOMPARE(run.options().Font.pointSizeF(), equationSize);

    // Typeset in those fonts.
    PaintRecorder recorder;
    QPainter painter(&recorder);
    run.size(&painter);
    double x = 0;
    run.drawText(&painter, x, 100);
    // The two spans hold different letters, so each lookup in the recorder finds the right one.
    const PaintRecord u = recorder.engine.text(QStringLiteral("u"));
    const PaintRecord v = recorder.engine.text(QStringLiteral("v"));
    // Correct formats alone would not show that the typesetting uses them; these compare the fonts
    // that reached the paint engine.
    QCOMPARE(u.font.family(), firstFamily);
    QCOMPARE(u.font.pointSizeF(), firstSize);
    QCOMPARE(v.font.family(), secondFamily);
    QCOMPARE(v.font.pointSizeF(), secondSize);
}

// Every paint measures and draws every span: an unchanged one parses nothing.
void TestAESpans::unchangedSpanParsesOnce()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("y=2x+1"), underlined());
    RyAEEquationString run;
    run.set(fixture.items().value(0), fixture.defaultFormat(), m_options);
    // set() only takes the item in; parsing waits for the first size().
    QCOMPARE(run.parseCount(), 0);

    PaintRecorder recorder;
    QPainter painter(&recorder);
    const RyESize first = run.size(&painter);
    QCOMPARE(run.parseCount(), 1);
    for (int paint = 0; paint < 3; ++paint) {
        QCOMPARE(run.size(&painter), first);
        double x = 0;
        run.drawText(&painter, x, 50);
        // The width is converted because QCOMPARE wants both sides to be of the same type.
        QCOMPARE(x, double(first.width));
    }
    QCOMPARE(run.parseCount(), 1);
    // Handing the equation the run's current values once more must return false, the sign that
    // they match what it already holds.
    QVERIFY(!run.equation()->Set(run.text(), run.texts(), run.formats(), run.options()));
}

void TestAESpans::diagnosticLinesAreOffByDefault()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("x"), underlined(Qt::red));
    const QString item = fixture.items().value(0);

    // The list outlives a single test, so it is emptied before the handler starts to fill it.
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    RyAEEquationString quiet;
    quiet.set(item, fixture.defaultFormat(), m_options);
    QVERIFY2(capturedMessages.isEmpty(), qPrintable(capturedMessages.join('\n')));

    // Turns on the debug level of the category "ry.debug"; a new run then parses the same item, so
    // only the filter differs from the quiet case.
    QLoggingCategory::setFilterRules(QStringLiteral("ry.debug.debug=true"));
    RyAEEquationString loud;
    loud.set(item, fixture.defaultFormat(), m_options);
    QLoggingCategory::setFilterRules(QString());
    // The handler goes back before the comparisons below, because a failing QCOMPARE returns from
    // the test at once.
    qInstallMessageHandler(previous);
    // One set() writes two lines, in the order checked here; an extra diagnostic line would break
    // the count.
    QCOMPARE(capturedMessages.size(), 2);
    QVERIFY(capturedMessages.at(0).startsWith(QLatin1String("tempfont")));
    QVERIFY(capturedMessages.at(1).startsWith(QLatin1String("m_opt.Font")));
}

// Supplies main() with the application object that fonts and painting need. The moc file is
// included below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestAESpans)
#include "tst_aespans.moc"
