// The renderer of annotation text: when it lays the text out again and what
// it parses again, the lines and spans it builds from the editor's export,
// lining up "=" signs, where the block goes about its anchor point, the view
// zoom, and a picture of a typical annotation.

#include "annotation/RyAEEquationString.h"
#include "annotation/RyAETextString.h"
#include "annotation/RyAutoEquateRenderer.h"

#include "RichTextFixture.h"
#include "RyTestSupport.h"
#include "equation/PaintRecorder.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <cmath>

// Tests the annotation renderer from outside: rich text goes into set() as HTML, and the tests
// then read counters, lines and spans, or what drawText() puts on a painter. Drawing is observed
// in two ways: a PaintRecorder keeps paint calls with exact coordinates, and a QImage keeps pixels
// that are compared or searched for ink. The view zoom comes from QSettings, so the stored group
// is cleared before each test and a test that needs another zoom writes it first. The picture
// tests also save PNG files for viewing. Alignment 0x21, used throughout, puts the block's
// top-left corner on the given point.
RY_ALSO_DECIMAL_COMMA

namespace
{

// The paint records of one drawText on a recorder (96 dots per inch).
QVector<PaintRecord> recordDrawing(
    RyAutoEquateRenderer& renderer, int x, int y, int alignment, double angle = 0, bool markBaseline = false)
{
    PaintRecorder recorder;
    QPainter painter(&recorder);
    renderer.drawText(&painter, x, y, alignment, angle, markBaseline);
    // Ends the painting before the records are copied out; the returned vector then outlives the
    // recorder and its engine.
    painter.end();
    return recorder.engine.records;
}

// Measures on the same kind of device that recordDrawing() draws on, so a test may compare sizes
// with recorded coordinates exactly. In the result, `align` is the distance from the block's
// bottom up to the baseline of its first line.
RyESize measure(RyAutoEquateRenderer& renderer)
{
    PaintRecorder recorder;
    QPainter painter(&recorder);
    return renderer.size(&painter);
}

// Measures one line without its renderer, which copiesShareTheirSpans() needs for a line that has
// outlived it. The paragraph must be non-const for size().
RyESize measure(RyAutoEquateParagraph& paragraph)
{
    PaintRecorder recorder;
    QPainter painter(&recorder);
    return paragraph.size(&painter);
}

// The block drawn with its top-left corner at (10, 10) on a picture of
// `dotsPerInch`, as the screen, an export or a printer draws it.
QImage drawing(RyAutoEquateRenderer& renderer, int dotsPerInch = 96)
{
    QImage image(900, 500, QImage::Format_ARGB32);
    // QImage stores its resolution per metre: 96 dots per inch become qRound(3779.5) = 3780. Fonts
    // sized in points follow this value, so the same block is drawn larger at 192.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.drawText(&painter, 10, 10, 0x21, 0, false);
    return image;
}

// The text records whose text starts with `prefix`, in drawing order.
QVector<PaintRecord> texts(const QVector<PaintRecord>& records, const QString& prefix)
{
    // The result is empty when nothing matches. Callers take value(0), which then gives a default
    // record, so a missing text shows up as a failed comparison and not as an access out of range.
    QVector<PaintRecord> found;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Text && r.text.startsWith(prefix))
            found << r;
    return found;
}

// Finds the line that drawText() adds when markBaseline is set. Fraction bars are lines too, so
// the mark is told apart by its almost white colour. Without a mark a default record comes back,
// which is why placement() checks the kind first.
PaintRecord baselineMark(const QVector<PaintRecord>& records)
{
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Line && r.pen.color() == QColor(255, 255, 254))
            return r;
    return PaintRecord();
}

// Null both when the index is out of range, since value() then gives an empty pointer, and when
// the span is not an equation. The result is borrowed: it stays valid only while some paragraph
// still holds the span.
const RyAEEquationString* equationSpan(const RyAutoEquateParagraph& paragraph, int index)
{
    return dynamic_cast<const RyAEEquationString*>(paragraph.spans().value(index).get());
}

// The same for a span of plain text, with the same two reasons for null and the same borrowed
// result.
const RyAETextString* textSpan(const RyAutoEquateParagraph& paragraph, int index)
{
    return dynamic_cast<const RyAETextString*>(paragraph.spans().value(index).get());
}

// "Circle x^2+y^2=r^2 through (0, <last>)", both formulas underlined.
QString circleText(const QString& last)
{
    // Four runs give four spans when recognition is off: the circle formula is span 1 and the
    // point is span 3. Only span 3 depends on `last`, and the parse counts rest on that.
    RichTextFixture fixture;
    fixture.run(QStringLiteral("Circle "))
        .run(QStringLiteral("x^2+y^2=r^2"), underlined())
        .run(QStringLiteral(" through "))
        .run(QStringLiteral("(0, ") + last + QLatin1Char(')'), underlined());
    return fixture.html();
}

// Two lines "y=2x+1" and "=<last>", each one underlined run.
QString stackedText(const QString& last)
{
    // Only the second line depends on `last`. It starts with its "=" sign, so with AlignEquals on
    // it continues the formula of the first line.
    RichTextFixture fixture;
    fixture.run(QStringLiteral("y=2x+1"), underlined())
        .paragraph()
        .run(QStringLiteral("=") + last, underlined());
    return fixture.html();
}

// The first pixel of ink (darker than mid grey) outside every rectangle, or
// (-1, -1).
QPoint inkOutside(const QImage& image, const QVector<QRect>& rectangles)
{
    // Rows are searched from the top and each row from the left, so the reported point is the
    // topmost ink. The limit of 160 lets helper drawings pass: the pale frame colour (200, 200,
    // 255) has a qGray of 208, while pure red has 87 and counts as ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 160)
                continue;
            if (std::none_of(rectangles.begin(), rectangles.end(),
                    [x, y](const QRect& r) { return r.contains(x, y); }))
                return QPoint(x, y);
        }
    return QPoint(-1, -1);
}

// Uses the same limit as inkOutside(). Both edges are inclusive, as QRect's right() and bottom()
// name the last pixel inside. The rectangle must lie within the image, because the pixels are read
// without a bounds check.
bool hasInk(const QImage& image, const QRect& rectangle)
{
    for (int y = rectangle.top(); y <= rectangle.bottom(); ++y)
        for (int x = rectangle.left(); x <= rectangle.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

// Lives outside the test class because a Qt message handler is a plain function and cannot carry a
// pointer to its caller. A test clears it before installing the handler.
QStringList capturedWarnings;

// Keeps everything except debug output, so informational messages count as well. While it is
// installed, nothing is passed on to the earlier handler.
void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        capturedWarnings << message;
}

} // namespace

// Qt Test runs the private slots: initTestCase() once, init() before every test function and again
// before every data row. A slot ending in _data supplies the rows for the slot of the same name.
class TestAutoEquateRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void layoutCache_data();
    void layoutCache();
    void viewZoomReadAtEverySet();
    void viewZoomSetting_data();
    void viewZoomSetting();
    void changedRunParsesAlone_data();
    void changedRunParsesAlone();

    void rightAlignedLine();
    void emptyParagraphIsOneBlank();
    void forcedBreakJoinsTheLine();
    void recognisedFormulaBetweenTexts();
    void recognisedRangeCutAtTheEnd();
    void emptyTextDrawsTheEarlierText();
    void noLayoutBeforeTheFirstText();
    void copiesShareTheirSpans();

    void alignedEqualsSigns();

    void placement_data();
    void placement();
    void turnedAboutTheAnchor();
    void anotherResolution();

    void deZoom_data();
    void deZoom();
    void deZoomedLayout();

    void picture();
    void galleryPicture();
    void anchorPicture();

private:
    // Starting options of a test, rebuilt by init(). Tests that change an option work on a copy.
    RyEOptions m_options;
    // Never painted on: it only gives QFontMetrics the recorder's resolution, so that font heights
    // agree with those from measure().
    PaintRecorder m_recorderDevice;
};

void TestAutoEquateRenderer::initTestCase()
{
    // When this fails, Qt Test skips the test functions, and init() does not get to remove the
    // BaseDoc group from whatever settings are then active.
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestAutoEquateRenderer::init()
{
    // Removing the group removes the keys below it, the view zoom among them. Without this, a zoom
    // written by one row would leak into the next; with it, each test starts at the default of
    // 1.5.
    QSettings().remove(QStringLiteral("BaseDoc"));
    m_options = RyEOptions(EP_TEXT);
    // The size of 12 points is what the expected equation sizes are worked out from, such as 18 at
    // zoom 1.5 and 24 at zoom 2.
    m_options.Font = QFont(QStringLiteral("DejaVu Serif"), 12);
}

void TestAutoEquateRenderer::layoutCache_data()
{
    QTest::addColumn<QString>("change");
    // Total after two calls of set(): 1 means that the second call kept the first layout, 2 that
    // it made a new one.
    QTest::addColumn<int>("layouts");

    QTest::newRow("nothing") << "" << 1;
    QTest::newRow("only MultiplyStyle, which equality does not compare") << "MultiplyStyle" << 1;
    QTest::newRow("forceLayout") << "forceLayout" << 2;
    QTest::newRow("Font") << "Font" << 2;
    QTest::newRow("AlignEquals") << "AlignEquals" << 2;
    QTest::newRow("the recognition flag") << "autoDetect" << 2;
    QTest::newRow("the text") << "text" << 2;
    QTest::newRow("deZoomText") << "deZoomText" << 2;
}

// Calls set() twice and varies one input in the second call, to show which inputs belong to the
// key that decides about a new layout.
void TestAutoEquateRenderer::layoutCache()
{
    QFETCH(QString, change);
    QFETCH(int, layouts);

    const QString html = circleText(QStringLiteral("1"));
    RyAutoEquateRenderer renderer;
    QCOMPARE(renderer.layoutCount(), 0);
    renderer.set(html, m_options, false);
    QCOMPARE(renderer.layoutCount(), 1);
    const QString editorText = renderer.editorHtml();

    RyEOptions options = m_options;
    QString text = html;
    bool autoDetect = false;
    if (change == QLatin1String("MultiplyStyle"))
        options.MultiplyStyle = 2;
    else if (change == QLatin1String("Font"))
        options.Font.setPointSize(20);
    else if (change == QLatin1String("AlignEquals"))
        options.AlignEquals = true;
    else if (change == QLatin1String("autoDetect"))
        autoDetect = true;
    else if (change == QLatin1String("text"))
        text = circleText(QStringLiteral("2"));
    // set() returns true in every row, also in those where the layout is kept, so its result does
    // not tell whether anything was laid out.
    QVERIFY(renderer.set(text, options, autoDetect, change == QLatin1String("forceLayout"),
        change == QLatin1String("deZoomText")));
    QCOMPARE(renderer.layoutCount(), layouts);
    // A kept layout keeps its old options too: in the MultiplyStyle row the caller passes 2, but
    // options() still reports the 0 of the first call.
    if (layouts == 1) {
        QCOMPARE(renderer.options().MultiplyStyle, 0);
        QCOMPARE(renderer.editorHtml(), editorText);
    }
    QCOMPARE(renderer.paragraphs().size(), 1);
}

// The equation font is the options' font times the zoom at the time of the layout: 12 * 1.5 = 18.
// The zoom itself is read on each set(), yet it is not part of the layout key.
void TestAutoEquateRenderer::viewZoomReadAtEverySet()
{
    RyAutoEquateRenderer renderer;
    QCOMPARE(renderer.viewZoom(), 1.5);
    const QString html = circleText(QStringLiteral("1"));
    renderer.set(html, m_options, false);
    QCOMPARE(renderer.equationOptions().Font.pointSizeF(), 18.0);

    // Only the stored zoom changes here. The next set() picks up 2.0 but sees the same text and
    // options, so the layout count stays at 1.
    QSettings().setValue(QStringLiteral("BaseDoc/viewZoom"), 2.0);
    renderer.set(html, m_options, false);
    QCOMPARE(renderer.layoutCount(), 1);
    QCOMPARE(renderer.viewZoom(), 2.0);
    // The equations keep the zoom of their layout until the next one.
    QCOMPARE(renderer.equationOptions().Font.pointSizeF(), 18.0);
    // forceLayout brings the new zoom into the equations, 12 * 2 = 24, while options() goes on
    // reporting the caller's unzoomed 12.
    renderer.set(html, m_options, false, true);
    QCOMPARE(renderer.equationOptions().Font.pointSizeF(), 24.0);
    QCOMPARE(renderer.options().Font.pointSizeF(), 12.0);
}

void TestAutoEquateRenderer::viewZoomSetting_data()
{
    // An invalid QVariant means that nothing is stored. Only finite values above zero are
    // accepted; the other rows fall back to 1.5.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("zoom");

    QTest::newRow("missing") << QVariant() << 1.5;
    QTest::newRow("2") << QVariant(2.0) << 2.0;
    QTest::newRow("0.75 as text") << QVariant(QStringLiteral("0.75")) << 0.75;
    QTest::newRow("0") << QVariant(0.0) << 1.5;
    QTest::newRow("negative") << QVariant(-2.0) << 1.5;
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 1.5;
    QTest::newRow("infinite") << QVariant(qInf()) << 1.5;
    QTest::newRow("NaN") << QVariant(qQNaN()) << 1.5;
}

void TestAutoEquateRenderer::viewZoomSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(double, zoom);
    // For the "missing" row nothing is written, and the key is truly absent because init() has
    // removed it.
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("BaseDoc/viewZoom"), stored);
    // The static reader and the constructor must agree, since a new renderer has a zoom before its
    // first set().
    QCOMPARE(RyAutoEquateRenderer::readViewZoom(), zoom);
    RyAutoEquateRenderer renderer;
    QCOMPARE(renderer.viewZoom(), zoom);
}

void TestAutoEquateRenderer::changedRunParsesAlone_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("alignEquals");
    QTest::addColumn<bool>("forceLayout");
    QTest::addColumn<int>("multiplyStyle");
    // How many formulas are parsed by the second set() and the drawing after it, not counting
    // those of the first text.
    QTest::addColumn<int>("parses");

    const QString circle1 = circleText(QStringLiteral("1"));
    const QString circle2 = circleText(QStringLiteral("2"));
    // Only the point changed, so the circle formula is taken over from the earlier layout and one
    // parse remains.
    QTest::newRow("(0, 1) to (0, 2)") << circle1 << circle2 << false << false << 0 << 1;
    // A forced layout takes nothing over, so both formulas are parsed although one is unchanged.
    QTest::newRow("(0, 1) to (0, 2), forced") << circle1 << circle2 << false << true << 0 << 2;
    // Equality of the options ignores MultiplyStyle, so this difference alone causes no layout.
    // The changed text does, and then the unchanged circle formula must not be reused, because it
    // was parsed with the old style: two parses.
    QTest::newRow("with an option that equality does not compare")
        << circle1 << circle2 << false << false << 2 << 2;
    QTest::newRow("aligned lines, the second changed")
        << stackedText(QStringLiteral("3")) << stackedText(QStringLiteral("4")) << true << false << 0 << 1;
    // Neither formula of the circle text occurs in the stacked text, so both are new.
    QTest::newRow("aligned lines, then only one line")
        << stackedText(QStringLiteral("3")) << circle1 << true << false << 0 << 2;
}

// Checks that reuse saves parsing and also leaves no trace: after the change, the renderer must
// measure and draw exactly like one that never saw the earlier text.
void TestAutoEquateRenderer::changedRunParsesAlone()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, alignEquals);
    QFETCH(bool, forceLayout);
    QFETCH(int, multiplyStyle);
    QFETCH(int, parses);

    RyEOptions options = m_options;
    options.AlignEquals = alignEquals;
    RyAutoEquateRenderer renderer;
    renderer.set(before, options, false);
    // Drawing comes before the count is read, here and after the second set(), so that parsing put
    // off until a formula is measured or drawn is counted too.
    drawing(renderer);
    const int first = renderer.parseCount();
    QVERIFY(first > 0);

    options.MultiplyStyle = multiplyStyle;
    renderer.set(after, options, false, forceLayout);
    const QImage image = drawing(renderer);
    QCOMPARE(renderer.parseCount() - first, parses);

    // The reference has no history. Shifts or sizes left over in a reused formula, for example
    // from lining up "=" signs, would show as a difference in size or pixels.
    RyAutoEquateRenderer fresh;
    fresh.set(after, options, false);
    QCOMPARE(measure(renderer), measure(fresh));
    QVERIFY(image == drawing(fresh));
}

void TestAutoEquateRenderer::rightAlignedLine()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("A much longer first line"))
        .paragraph(Qt::AlignRight)
        .run(QStringLiteral("short"));
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), m_options, false);
    QCOMPARE(renderer.paragraphs().size(), 2);
    // 2 is the value for right, the same bit that drawText() reads as the right edge in its
    // alignment.
    QCOMPARE(renderer.paragraphs().at(1).alignment(), 2);

    const RyESize block = measure(renderer);
    const RyESize first = renderer.paragraphs().at(0).lastSize();
    const RyESize second = renderer.paragraphs().at(1).lastSize();
    QVERIFY(second.width < first.width);
    QCOMPARE(block.width, first.width);
    QCOMPARE(block.height, first.height + second.height);
    // The block's baseline is that of its first line, so the whole second line lies below it and
    // its height is added.
    QCOMPARE(block.align, first.align + second.height);

    const QVector<PaintRecord> records = recordDrawing(renderer, 50, 40, 0x21);
    const PaintRecord shortText = texts(records, QStringLiteral("short")).value(0);
    // The short line ends at the right edge of the block, which is the width of the longer first
    // line, and not at its own natural place from the left.
    QCOMPARE(shortText.at.x() + second.width, 50.0 + block.width);
    // Counted from the block's top at 40: down both lines to the bottom, then up by the second
    // line's own distance to its baseline.
    QCOMPARE(shortText.at.y(), 40.0 + first.height + second.height - second.align);
    QCOMPARE(texts(records, QStringLiteral("A much")).value(0).at.x(), 50.0);
}

void TestAutoEquateRenderer::emptyParagraphIsOneBlank()
{
    RichTextFixture fixture(QFont(QStringLiteral("Liberation Serif"), 15));
    // The two paragraph() calls in a row leave an empty line between the words.
    fixture.run(QStringLiteral("above")).paragraph().paragraph().run(QStringLiteral("below"));
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), m_options, false);
    QCOMPARE(renderer.paragraphs().size(), 3);
    const RyAutoEquateParagraph& empty = renderer.paragraphs().at(1);
    QCOMPARE(empty.spans().size(), 1);
    const RyAETextString* blank = textSpan(empty, 0);
    QVERIFY(blank);
    // The blank gives the empty line a font and therefore a height; with no span at all there
    // would be nothing to measure.
    QCOMPARE(blank->text(), QStringLiteral(" "));

    // The body's font is the hidden document's own: the text's fonts were
    // moved onto its runs when it was loaded.
    const QString bodyStyle = RyRichText::_extractTag(renderer.editorHtml(), QStringLiteral("body"), 0).at(2);
    QCOMPARE(renderer.defaultFormat(), RyRichText::_getFont(bodyStyle));
    QCOMPARE(blank->format(), renderer.defaultFormat());
    // The words keep the 15 points of their run, so the blank's format really comes from the
    // document and not from a neighbouring line.
    QCOMPARE(textSpan(renderer.paragraphs().at(0), 0)->format().font.pointSizeF(), 15.0);

    measure(renderer);
    QCOMPARE(
        empty.lastSize().height, QFontMetrics(renderer.defaultFormat().font, &m_recorderDevice).height());
}

void TestAutoEquateRenderer::forcedBreakJoinsTheLine()
{
    RichTextFixture fixture;
    // A line separator inside a run is exported as a break tag within the same paragraph, not as a
    // new paragraph.
    fixture.run(QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"));
    QVERIFY(fixture.html().contains(QLatin1String("a<br />b")));
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), m_options, false);
    // The break neither starts a new line nor leaves a character behind: "a" and "b" end up side
    // by side in one span.
    QCOMPARE(renderer.paragraphs().size(), 1);
    QCOMPARE(renderer.paragraphs().at(0).spans().size(), 1);
    QCOMPARE(renderer.paragraphs().at(0).spans().at(0)->text(), QStringLiteral("ab"));
}

void TestAutoEquateRenderer::recognisedFormulaBetweenTexts()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("The slope is m = 3/4 here"));
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), m_options, true);
    QCOMPARE(renderer.plainText(), QStringLiteral("The slope is m = 3/4 here"));
    // Recognition marks what it finds by underlining it in the hidden document, the same mark that
    // a formula typed as such carries in the other tests.
    QVERIFY(renderer.editorHtml().contains(QLatin1String("text-decoration: underline")));
    QCOMPARE(renderer.paragraphs().size(), 1);
    const RyAutoEquateParagraph& line = renderer.paragraphs().at(0);
    QCOMPARE(line.spans().size(), 3);
    QVERIFY(textSpan(line, 0));
    QCOMPARE(line.spans().at(0)->text(), QStringLiteral("The slope is "));
    QVERIFY(equationSpan(line, 1));
    // The blank after the fraction belongs to the equation span, so the text after it starts
    // directly with "here". The three spans together still give the whole sentence.
    QCOMPARE(line.spans().at(1)->text(), QStringLiteral("m = 3/4 "));
    QVERIFY(textSpan(line, 2));
    QCOMPARE(line.spans().at(2)->text(), QStringLiteral("here"));

    // The fraction stands above and below the baseline; the words and the
    // letter "m" sit on one baseline.
    const QVector<PaintRecord> records = recordDrawing(renderer, 20, 30, 0x21);
    const double baseline = texts(records, QStringLiteral("The slope")).value(0).at.y();
    QCOMPARE(texts(records, QStringLiteral("m")).value(0).at.y(), baseline);
    QCOMPARE(texts(records, QStringLiteral("here")).value(0).at.y(), baseline);
    // y grows downwards, so a smaller value is higher: the numerator is above the baseline and the
    // denominator below it.
    QVERIFY(texts(records, QStringLiteral("3")).value(0).at.y() < baseline);
    QVERIFY(texts(records, QStringLiteral("4")).value(0).at.y() > baseline);
    const double hereX = texts(records, QStringLiteral("here")).value(0).at.x();
    QVERIFY(texts(records, QStringLiteral("4")).value(0).at.x() < hereX);
}

void TestAutoEquateRenderer::recognisedRangeCutAtTheEnd()
{
    const QString typed = QStringLiteral("n > 2 \"cm");
    QCOMPARE(typed.size(), 9);
    RichTextFixture fixture;
    fixture.run(typed);
    RyAutoEquateRenderer renderer;
    // The handler is in place only around set(), so that messages from other steps are not blamed
    // on it. Qt warns, for instance, when a text cursor is sent past the end of its document.
    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    renderer.set(fixture.html(), m_options, true);
    // Put back before the first check: a failed QVERIFY2 returns from the function at once and
    // would leave the capturing handler installed for later tests.
    qInstallMessageHandler(previous);
    QVERIFY2(capturedWarnings.isEmpty(), qPrintable(capturedWarnings.join('\n')));

    // The recogniser reports the last word as reaching past the end; the
    // underline stops at the text's end and the text is unchanged.
    QCOMPARE(renderer.editorPlainText(), typed);
    QCOMPARE(renderer.paragraphs().size(), 1);
    const RyAutoEquateParagraph& line = renderer.paragraphs().at(0);
    const RyAEBase* last = line.spans().constLast().get();
    QVERIFY(last->isEquation());
    QVERIFY(last->text().endsWith(QLatin1String("cm")));
    // Joining the spans shows that the cut at the end neither dropped nor repeated a character.
    QString joined;
    for (const auto& span : line.spans())
        joined += span->text();
    QCOMPARE(joined, typed);
}

void TestAutoEquateRenderer::emptyTextDrawsTheEarlierText()
{
    RyAutoEquateRenderer renderer;
    renderer.set(circleText(QStringLiteral("1")), m_options, true);
    const QImage before = drawing(renderer);
    const QString editorText = renderer.editorHtml();

    renderer.set(QString(), m_options, true);
    // The empty text differs from the key, so a layout does take place. It works on the hidden
    // document, which still holds the earlier text, and therefore gives the same picture.
    QCOMPARE(renderer.layoutCount(), 2);
    QCOMPARE(renderer.editorHtml(), editorText);
    QCOMPARE(renderer.paragraphs().size(), 1);
    QVERIFY(drawing(renderer) == before);
}

void TestAutoEquateRenderer::noLayoutBeforeTheFirstText()
{
    RyAutoEquateRenderer renderer;
    // Before any set() the renderer must be usable: no lines, an empty but well-formed document,
    // and a size of zero.
    QVERIFY(renderer.paragraphs().isEmpty());
    QCOMPARE(renderer.editorPlainText(), QString());
    QVERIFY(renderer.editorHtml().contains(QLatin1String("<body")));
    QCOMPARE(measure(renderer), RyESize());
    // At most one record is allowed, which leaves room for the requested baseline mark and nothing
    // else.
    QVERIFY(recordDrawing(renderer, 10, 10, 0x21, 0, true).size() <= 1);

    // The first set with the initial key lays nothing out.
    renderer.set(QString(), RyEOptions(), false);
    // Empty text, default options and no recognition equal the key the renderer starts with, so
    // set() sees no change.
    QCOMPARE(renderer.layoutCount(), 0);
    // An empty first text lays out the editor's empty document: one blank line.
    renderer.set(QString(), RyEOptions(), true);
    // Here only the recognition flag differs from the starting key, and that is enough for the
    // first layout.
    QCOMPARE(renderer.layoutCount(), 1);
    QCOMPARE(renderer.paragraphs().size(), 1);
    QCOMPARE(renderer.paragraphs().at(0).spans().at(0)->text(), QStringLiteral(" "));
}

void TestAutoEquateRenderer::copiesShareTheirSpans()
{
    // An exporter may keep the lines of a layout: they outlive a new layout
    // and the renderer, and each span dies with the last line holding it.
    QList<RyAutoEquateParagraph> kept;
    // Watches the circle formula without keeping it alive, so expired() tells exactly when its
    // last holder lets go.
    std::weak_ptr<RyAEBase> equation;
    {
        RyAutoEquateRenderer renderer;
        renderer.set(circleText(QStringLiteral("1")), m_options, false);
        kept = renderer.paragraphs();
        // Copying the lines copies shared pointers: both lists name the same span object.
        QCOMPARE(kept.at(0).spans().at(1), renderer.paragraphs().at(0).spans().at(1));
        equation = kept.at(0).spans().at(1);
        // The circle formula is the same in both texts, but a forced layout parses it anew. The
        // renderer then holds another object, and `kept` still holds the old one.
        renderer.set(circleText(QStringLiteral("2")), m_options, false, true);
        QVERIFY(kept.at(0).spans().at(1) != renderer.paragraphs().at(0).spans().at(1));
    }
    // The renderer is gone by now, so the span lives only through `kept` and must still measure
    // and give its text.
    QVERIFY(!equation.expired());
    QVERIFY(measure(kept[0]).width > 0);
    QCOMPARE(kept.at(0).spans().at(1)->text(), QStringLiteral("x^2+y^2=r^2"));
    kept.clear();
    QVERIFY(equation.expired());
}

// Three lines cover the three cases: a full formula, a continuation that starts with "=", and a
// formula that follows words and must not be moved.
void TestAutoEquateRenderer::alignedEqualsSigns()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("y=2x+1"), underlined())
        .paragraph()
        .run(QStringLiteral("=3"), underlined())
        .paragraph()
        .run(QStringLiteral("so "))
        .run(QStringLiteral("y=5"), underlined());
    RyEOptions options = m_options;
    options.AlignEquals = true;
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), options, false);
    QCOMPARE(renderer.paragraphs().size(), 3);
    // Only the formulas that begin their line take part, so the one after "so " is missing from
    // the aligner.
    QCOMPARE(renderer.aligner().equations.size(), 2);

    const RyESize block = measure(renderer);
    const QVector<PaintRecord> records = recordDrawing(renderer, 20, 20, 0x21);
    QVector<PaintRecord> signs = texts(records, QStringLiteral("="));
    QCOMPARE(signs.size(), 3);
    // Ordered by height on the page, so that index 0 is the first line's sign whatever the drawing
    // order was.
    std::sort(signs.begin(), signs.end(),
        [](const PaintRecord& a, const PaintRecord& b) { return a.at.y() < b.at.y(); });
    // Unaligned, the second sign would start the line at x = 20. The aligner
    // puts a continuation line's sign one pixel to the right.
    QVERIFY(signs.at(0).at.x() > 25);
    QVERIFY2(qAbs(signs.at(1).at.x() - signs.at(0).at.x()) <= 1,
        qPrintable(QStringLiteral("%1 %2").arg(signs.at(0).at.x()).arg(signs.at(1).at.x())));

    // The line that begins with words is left as it is.
    const RyAEEquationString* late = equationSpan(renderer.paragraphs().at(2), 1);
    QVERIFY(late);
    // No shift has been added to this formula. The cast is needed only because equation() is not a
    // const method.
    QCOMPARE(const_cast<RyAEEquationString*>(late)->equation()->TotalDeltas(), 0);

    // Measuring again changes nothing, and the block is as wide as its widest line.
    QCOMPARE(measure(renderer), block);
    int widest = 0;
    for (const RyAutoEquateParagraph& paragraph : renderer.paragraphs())
        widest = std::max(widest, paragraph.lastSize().width);
    QCOMPARE(block.width, widest);
}

void TestAutoEquateRenderer::placement_data()
{
    // The rows fix what the bits mean and which one wins. Across: 0x02 is right, 0x01 left,
    // neither is the centre. Down: 0x10 is the first baseline, 0x40 the bottom, 0x20 the top,
    // neither is the middle. They are tried in that order, so 0x50 is the baseline and 0x60 the
    // bottom.
    QTest::addColumn<int>("alignment");
    // Where the anchor lies on the block, in halves of its width (0 left,
    // 1 centre, 2 right), and vertically: "top", "middle", "bottom", "baseline".
    QTest::addColumn<int>("halfWidths");
    QTest::addColumn<QString>("vertical");

    QTest::newRow("0x22: top-right corner") << 0x22 << 2 << "top";
    QTest::newRow("0x41: bottom-left corner") << 0x41 << 0 << "bottom";
    QTest::newRow("0x30: first baseline, 0x10 wins") << 0x30 << 1 << "baseline";
    QTest::newRow("0x50: first baseline, 0x10 wins over 0x40") << 0x50 << 1 << "baseline";
    QTest::newRow("0x60: bottom, 0x40 wins over 0x20") << 0x60 << 1 << "bottom";
    QTest::newRow("0x03: right edge, 0x02 wins") << 0x03 << 2 << "middle";
    QTest::newRow("0x20: top, centred") << 0x20 << 1 << "top";
    QTest::newRow("0x42: bottom-right corner") << 0x42 << 2 << "bottom";
    QTest::newRow("0: centred") << 0 << 1 << "middle";
}

void TestAutoEquateRenderer::placement()
{
    QFETCH(int, alignment);
    QFETCH(int, halfWidths);
    QFETCH(QString, vertical);

    RichTextFixture fixture;
    fixture.run(QStringLiteral("Slope "))
        .run(QStringLiteral("m=3/4"), underlined())
        .paragraph()
        .run(QStringLiteral("gy second line"));
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), m_options, false);
    const RyESize block = measure(renderer);
    const double w = block.width;
    const double h = block.height;
    const double d = block.align;
    // The first baseline has to lie strictly inside the block, or the "baseline" rows could not be
    // told from "top" and "bottom".
    QVERIFY(h > d && d > 0);

    const int x = 400;
    const int y = 300;
    const QVector<PaintRecord> records = recordDrawing(renderer, x, y, alignment, 0, true);
    const PaintRecord mark = baselineMark(records);
    QCOMPARE(mark.kind, PaintRecord::Line);
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    QCOMPARE(mark.pen.widthF(), 0.0);
    QCOMPARE(mark.pen.color().alpha(), 255);

    // For a block 101 wide and centred this gives 400 - 50.5 = 349.5; half pixels are kept.
    const double left = x - halfWidths * w / 2;
    double top = y - h / 2;
    if (vertical == QLatin1String("top"))
        top = y;
    else if (vertical == QLatin1String("bottom"))
        top = y - h;
    else if (vertical == QLatin1String("baseline"))
        top = y - (h - d);
    const double baseline = top + h - d;
    // Across the block on the first baseline, its ends truncated to whole pixels.
    QCOMPARE(mark.line.y1(), double(int(baseline - y) + y));
    QCOMPARE(mark.line.y2(), mark.line.y1());
    QCOMPARE(mark.line.x1(), double(int(left - x) + x));
    QCOMPARE(mark.line.x2(), double(int(left + w - x) + x));

    // The first line's words sit on that baseline, the second line's at the bottom.
    const PaintRecord slope = texts(records, QStringLiteral("Slope")).value(0);
    // The words are compared with the untruncated position; only the mark is rounded to whole
    // pixels.
    QCOMPARE(slope.at.x(), left);
    QCOMPARE(slope.at.y(), baseline);
    const RyESize second = renderer.paragraphs().at(1).lastSize();
    QCOMPARE(texts(records, QStringLiteral("gy")).value(0).at.y(), top + h - second.align);
}

void TestAutoEquateRenderer::turnedAboutTheAnchor()
{
    RichTextFixture fixture;
    fixture.run(QStringLiteral("Slope "));
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), m_options, false);
    const RyESize block = measure(renderer);
    // Height of the first baseline below the block's top; a quarter turn makes it the distance to
    // the left of the anchor.
    const int ascent = block.height - block.align;

    // Top-left corner on the anchor, turned a quarter clockwise: the block
    // hangs to the left of the anchor, reading downwards.
    const QVector<PaintRecord> records = recordDrawing(renderer, 300, 200, 0x21, 90, true);
    const PaintRecord mark = baselineMark(records);
    QCOMPARE(mark.line.x1(), 300.0 - ascent);
    QCOMPARE(mark.line.x2(), 300.0 - ascent);
    QCOMPARE(mark.line.y1(), 200.0);
    QCOMPARE(mark.line.y2(), 200.0 + block.width);
    const PaintRecord slope = texts(records, QStringLiteral("Slope")).value(0);
    QCOMPARE(slope.at, QPointF(300.0 - ascent, 200.0));
}

void TestAutoEquateRenderer::anotherResolution()
{
    // The screen measures first, then a picture export at twice its
    // resolution draws the same annotation, then the screen again.
    RichTextFixture fixture;
    fixture.run(QStringLiteral("y=2x+1"), underlined())
        .paragraph()
        .run(QStringLiteral("=3/4"), underlined())
        .run(QStringLiteral(" so the slope is "))
        .run(QStringLiteral("m = 3/4"), underlined());
    RyEOptions options = m_options;
    options.AlignEquals = true;
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), options, false);
    const QImage screen = drawing(renderer, 96);

    // Has never seen the 96-dot device, so it shows what the export must look like when no sizes
    // from the screen are carried over.
    RyAutoEquateRenderer exported;
    exported.set(fixture.html(), options, false);
    QVERIFY(drawing(renderer, 192) == drawing(exported, 192));
    QVERIFY(drawing(renderer, 96) == screen);
    // Three formulas, one parse each, over three drawings: a change of resolution needs new
    // measurements but no new parse.
    QCOMPARE(renderer.parseCount(), 3);
}

void TestAutoEquateRenderer::deZoom_data()
{
    // The inputs are fragments and not whole documents, since deZoom() works on the text itself. A
    // size is divided by the zoom only if a positive number stands directly between "font-size:"
    // and "pt;".
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    QTest::newRow("12 pt") << 1.5 << "<span style=\" font-size:12pt;\">"
                           << "<span style=\" font-size:8pt;\">";
    // 10 / 1.5 is written with seven significant digits and always a point, because a comma would
    // not be valid in CSS.
    QTest::newRow("10 pt, a decimal point in any locale") << 1.5 << "<span style=\" font-size:10pt;\">"
                                                          << "<span style=\" font-size:6.666667pt;\">";
    // The size in pixels must be passed over by itself. Taking the next "pt;" as its end would
    // swallow the later size, which has to become 9 / 1.5 = 6.
    QTest::newRow("a px size stays, a later pt size does not")
        << 1.5 << "a font-size:12px; b font-size:9pt; c"
        << "a font-size:12px; b font-size:6pt; c";
    QTest::newRow("every size, the first one at the start") << 2.0 << "font-size:9pt;x font-size:10.5pt;"
                                                            << "font-size:4.5pt;x font-size:5.25pt;";
    QTest::newRow("not a number") << 1.5 << "font-size:large pt;"
                                  << "font-size:large pt;";
    QTest::newRow("zero and negative stay") << 1.5 << "font-size:0pt; font-size:-3pt;"
                                            << "font-size:0pt; font-size:-3pt;";
    QTest::newRow("no pt; after it") << 1.5 << "font-size:12pt"
                                     << "font-size:12pt";
    QTest::newRow("a decimal comma is not CSS") << 1.5 << "font-size:10,5pt;"
                                                << "font-size:10,5pt;";
}

void TestAutoEquateRenderer::deZoom()
{
    QFETCH(double, zoom);
    QFETCH(QString, html);
    QFETCH(QString, expected);
    // Stored before the renderer is made: deZoom() is called without a set(), so the zoom is the
    // one the constructor read.
    QSettings().setValue(QStringLiteral("BaseDoc/viewZoom"), zoom);
    RyAutoEquateRenderer renderer;
    QCOMPARE(renderer.deZoom(html), expected);
}

void TestAutoEquateRenderer::deZoomedLayout()
{
    RichTextFixture fixture(QFont(QStringLiteral("Liberation Serif"), 18));
    QTextCharFormat big;
    big.setFontPointSize(24);
    fixture.run(QStringLiteral("plain ")).run(QStringLiteral("big"), big);
    RyAutoEquateRenderer renderer;
    // The last argument is deZoomText. At the default zoom of 1.5 the run sizes 18 and 24 become
    // 12 and 16.
    renderer.set(fixture.html(), m_options, false, false, true);
    QVERIFY(renderer.html().contains(QLatin1String("font-size:12pt;")));
    QVERIFY(renderer.html().contains(QLatin1String("font-size:16pt;")));
    QCOMPARE(renderer.defaultFormat().font.pointSizeF(), 12.0);
    QCOMPARE(textSpan(renderer.paragraphs().at(0), 1)->format().font.pointSizeF(), 16.0);
    // The equations keep the options' size.
    QCOMPARE(renderer.equationOptions().Font.pointSizeF(), 12.0);
}

void TestAutoEquateRenderer::picture()
{
    QTextCharFormat big;
    big.setFontPointSize(72);
    RichTextFixture fixture;
    fixture.run(QStringLiteral("The slope is m = 3/4 here"))
        .paragraph(Qt::AlignRight)
        .run(QStringLiteral("x^2+y^2=r^2"), underlined(Qt::red))
        .paragraph()
        .paragraph()
        .run(QStringLiteral("gy"), big);

    // Points are pixels at 72 dots per inch, so that the 72-point line fits
    // the 100-pixel box of a text span at zoom 1; zoom 2 draws the same
    // block on a painter scaled by 2.
    QSettings().setValue(QStringLiteral("BaseDoc/viewZoom"), 1.0);
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), m_options, true);
    QCOMPARE(renderer.paragraphs().size(), 4);
    QVERIFY(equationSpan(renderer.paragraphs().at(1), 0));
    QCOMPARE(renderer.paragraphs().at(1).spans().size(), 1);

    QImage image(900, 700, QImage::Format_ARGB32);
    // qRound(2834.6) = 2835 dots per metre, which makes one point one pixel.
    const int dotsPerMetre = qRound(72 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    const RyESize block = renderer.size(&painter);
    // The first block starts at 20 and ends at 20 + height; after a gap of 20 the doubled one
    // starts at 40 + height.
    const QRect blocks[] = { QRect(20, 20, block.width, block.height),
        QRect(20, 40 + block.height, 2 * block.width, 2 * block.height) };
    // Both blocks must fit on the image: ink beyond its edge would be clipped and the search for
    // stray ink could not see it.
    QVERIFY(blocks[1].bottom() < image.height() && blocks[1].right() < image.width());
    painter.setPen(QColor(200, 200, 255));
    // drawRect() puts its right and bottom lines one pixel past the rectangle, so moving only the
    // top-left corner by one makes the frame surround the block without covering any of it.
    painter.drawRect(blocks[0].adjusted(-1, -1, 0, 0));
    painter.drawRect(blocks[1].adjusted(-1, -1, 0, 0));
    renderer.drawText(&painter, 20, 20, 0x21, 0, false);
    painter.save();
    painter.translate(blocks[1].topLeft());
    painter.scale(2, 2);
    renderer.drawText(&painter, 0, 0, 0x21, 0, false);
    painter.restore();
    painter.end();
    QVERIFY(image.save(ryTestOutputPath(QStringLiteral("autoequaterenderer-picture.png"))));

    // Nothing drawn outside the blocks; the red equation reaches the right edge.
    QCOMPARE(inkOutside(image, { blocks[0], blocks[1] }), QPoint(-1, -1));
    // Columns are visited from left to right, so the last one stored is the rightmost with red in
    // it; -1 remains if there is none.
    int reddest = -1;
    for (int x = blocks[0].left(); x <= blocks[0].right(); ++x)
        for (int y = blocks[0].top(); y <= blocks[0].bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // The limits are loose enough to accept edge pixels blended with the white background.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                reddest = x;
        }
    QVERIFY2(reddest > blocks[0].right() - 4, qPrintable(QString::number(reddest)));

    // The descender of "g" is not cut: ink below the last line's baseline,
    // deeper than a stroke.
    const RyESize last = renderer.paragraphs().at(3).lastSize();
    // bottom() is the last row inside the block, so one is added to get its lower edge before
    // going up to the last line's baseline.
    const int baseline = blocks[0].bottom() + 1 - last.align;
    int deepest = -1;
    for (int y = baseline; y <= blocks[0].bottom(); ++y)
        for (int x = blocks[0].left(); x < blocks[0].left() + 60; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                deepest = y;
    // Strokes resting on the baseline reach only slightly below it; more than 10 rows prove that
    // the tail of the 72-pixel "g" was drawn.
    QVERIFY2(deepest - baseline > 10, qPrintable(QString::number(deepest - baseline)));
}

void TestAutoEquateRenderer::galleryPicture()
{
    // Annotations as a teacher writes them, on a screen of 96 dots per inch:
    // plain text in several formats, one displayed formula, formulas found in
    // a sentence, and lines lined up at their "=" signs.
    struct Sample {
        QString html;
        // Looks for formulas in plain text. The samples with it off rely on underlined runs alone.
        bool autoDetect;
        bool alignEquals;
    };
    QVector<Sample> samples;
    {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        QTextCharFormat blue;
        blue.setForeground(Qt::blue);
        RichTextFixture fixture;
        fixture.run(QStringLiteral("The vertex is the "))
            .run(QStringLiteral("lowest point"), bold)
            .run(QStringLiteral(" of the "))
            .run(QStringLiteral("parabola"), blue);
        samples.append({ fixture.html(), false, false });
    }
    {
        RichTextFixture fixture;
        fixture.run(QStringLiteral("x = (-b +- sr(b^2 - 4ac))/(2a)"), underlined());
        samples.append({ fixture.html(), false, false });
    }
    {
        RichTextFixture fixture;
        fixture.run(QStringLiteral("The area is A = pi r^2 and the slope is m = 3/4 at x = 2"));
        samples.append({ fixture.html(), true, false });
    }
    {
        RichTextFixture fixture;
        fixture.run(QStringLiteral("y = 2(x - 1)^2 + 3"), underlined())
            .paragraph()
            .run(QStringLiteral("= 2x^2 - 4x + 5"), underlined())
            .paragraph(Qt::AlignCenter)
            .run(QStringLiteral("(expanded)"));
        samples.append({ fixture.html(), false, true });
    }
    {
        RichTextFixture fixture;
        fixture.run(QStringLiteral("Tangent at "))
            .run(QStringLiteral("(1, 2)"), underlined(Qt::darkGreen))
            .paragraph(Qt::AlignRight)
            .run(QStringLiteral("f'(x) = 3x^2 - 1"), underlined(Qt::red));
        samples.append({ fixture.html(), true, false });
    }

    QImage image(700, 520, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QVector<QRect> blocks;
    int top = 20;
    for (const Sample& sample : qAsConst(samples)) {
        RyEOptions options = m_options;
        options.AlignEquals = sample.alignEquals;
        // A new renderer for each sample, so that no sample can reuse formulas or a layout from
        // the one before.
        RyAutoEquateRenderer renderer;
        renderer.set(sample.html, options, sample.autoDetect);
        // Measured with the painter that draws, so the rectangle is in the pixels of this image.
        const RyESize block = renderer.size(&painter);
        const QRect rectangle(20, top, block.width, block.height);
        blocks.append(rectangle);
        painter.setPen(QColor(200, 200, 255));
        painter.drawRect(rectangle.adjusted(-1, -1, 0, 0));
        renderer.drawText(&painter, rectangle.left(), rectangle.top(), 0x21, 0, false);
        // The gap of 20 also keeps the rectangles apart when they are widened by a pixel for the
        // search below.
        top += block.height + 20;
    }
    painter.end();
    QVERIFY(image.save(ryTestOutputPath(QStringLiteral("autoequaterenderer-gallery.png"))));

    // Comes before the pixel searches: hasInk() must not read below the image, and clipped ink
    // would go unnoticed.
    QVERIFY2(blocks.constLast().bottom() < image.height(), qPrintable(QString::number(top)));
    // Fraction bars and root signs end on the pixel just after the measured
    // width (the line's end point), and an italic y reaches a pixel left of
    // its advance: one pixel more on each side.
    QVector<QRect> inked;
    for (const QRect& rectangle : qAsConst(blocks))
        inked.append(rectangle.adjusted(-1, -1, 1, 1));
    QCOMPARE(inkOutside(image, inked), QPoint(-1, -1));
    // A blank picture would pass the search for stray ink, so each block must also contain some.
    for (const QRect& rectangle : qAsConst(blocks))
        QVERIFY(hasInk(image, rectangle));
    // The formula stands over two lines of text: numerator above denominator.
    QVERIFY2(blocks.at(1).height() > 2 * blocks.at(0).height(),
        qPrintable(QStringLiteral("%1 %2").arg(blocks.at(1).height()).arg(blocks.at(0).height())));
}

void TestAutoEquateRenderer::anchorPicture()
{
    // One annotation placed about the centre of each cell (the red cross) by
    // every kind of alignment, and turned about it.
    RichTextFixture fixture;
    fixture.run(QStringLiteral("Its vertex is "))
        .run(QStringLiteral("V = (1, 3)"), underlined())
        .paragraph(Qt::AlignRight)
        .run(QStringLiteral("y = (x - 1)^2 + 3"), underlined(Qt::blue));
    RyAutoEquateRenderer renderer;
    renderer.set(fixture.html(), m_options, false);

    struct Placement {
        int alignment;
        double angle;
        // Fractions and not pixels, so that a row holds for whatever size the block turns out to
        // have.
        double anchorX; // where the anchor lies across the block, 0 left to 1 right
        QString anchorY; // "top", "middle", "bottom" or "baseline"
    };
    // clang-format off
    const QVector<Placement> placements = {
        { 0x21, 0, 0, "top" },      { 0x20, 0, 0.5, "top" },      { 0x22, 0, 1, "top" },
        { 0x01, 0, 0, "middle" },   { 0x00, 0, 0.5, "middle" },   { 0x02, 0, 1, "middle" },
        { 0x41, 0, 0, "bottom" },   { 0x40, 0, 0.5, "bottom" },   { 0x42, 0, 1, "bottom" },
        { 0x11, 0, 0, "baseline" }, { 0x00, 30, 0.5, "middle" },  { 0x21, 90, 0, "top" },
    };
    // clang-format on
    const QSize cell(360, 360);
    // Three columns by four rows for the twelve placements. The picture is not filled first,
    // because the cells cover it completely; a thirteenth placement would need another row.
    QImage picture(3 * cell.width(), 4 * cell.height(), QImage::Format_ARGB32);
    QPainter picturePainter(&picture);
    for (int i = 0; i < placements.size(); ++i) {
        const Placement& placement = placements.at(i);
        const QString name = QStringLiteral("0x%1 at %2 degrees")
                                 .arg(placement.alignment, 2, 16, QLatin1Char('0'))
                                 .arg(placement.angle);
        QImage image(cell, QImage::Format_ARGB32);
        // Dark enough for the almost white baseline mark to be seen, yet with a qGray of 230 far
        // from counting as ink.
        image.fill(QColor(225, 232, 240));
        QPainter painter(&image);
        const QPoint anchor(cell.width() / 2, cell.height() / 2);
        const RyESize block = renderer.size(&painter);
        renderer.drawText(&painter, anchor.x(), anchor.y(), placement.alignment, placement.angle, true);

        // Where the block belongs, in the block's own turned system about the anchor.
        double top = -block.height / 2.0;
        if (placement.anchorY == QLatin1String("top"))
            top = 0;
        else if (placement.anchorY == QLatin1String("bottom"))
            top = -block.height;
        else if (placement.anchorY == QLatin1String("baseline"))
            top = -(block.height - block.align);
        // The anchor is the origin here: a block 100 wide with anchorX 0.5 runs from -50 to 50.
        const QRectF expected(-placement.anchorX * block.width, top, block.width, block.height);
        QTransform turn;
        // Leads from the picture back to the unturned block, so it turns by the opposite angle;
        // inverted() gives the way the block is drawn.
        turn.rotate(-placement.angle);
        const QRectF onCell = turn.inverted().mapRect(expected).translated(anchor);
        // The turned block must fit in its cell, or clipped ink would escape the check below.
        QVERIFY2(QRectF(image.rect()).contains(onCell), qPrintable(name));
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) >= 160)
                    continue;
                ++ink;
                // Takes the centre of the pixel relative to the anchor and turns it back. At 90
                // degrees the pixel (179, 190) has its centre at (-0.5, 10.5) from the anchor
                // (180, 180), which becomes (10.5, 0.5): along the top edge of the block.
                const QPointF local = turn.map(QPointF(x + 0.5, y + 0.5) - anchor);
                // The margin of 1.5 allows for smoothed edges and for strokes that end a pixel
                // outside the measured block.
                QVERIFY2(expected.adjusted(-1.5, -1.5, 1.5, 1.5).contains(local),
                    qPrintable(name + QStringLiteral(": ink at %1, %2").arg(x).arg(y)));
            }
        QVERIFY2(ink > 100, qPrintable(name));

        // The frame, the cross and the name are drawn only after the ink has been counted, since
        // the red cross and the dark grey name would count as ink themselves.
        painter.translate(anchor);
        painter.rotate(placement.angle);
        painter.setPen(QColor(150, 150, 255));
        painter.drawRect(expected);
        // The cross and the name belong to the cell and not to the turned block.
        painter.resetTransform();
        painter.setPen(QPen(Qt::red, 1));
        painter.drawLine(anchor - QPoint(6, 0), anchor + QPoint(6, 0));
        painter.drawLine(anchor - QPoint(0, 6), anchor + QPoint(0, 6));
        painter.setPen(Qt::darkGray);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
        painter.drawText(4, 12, name);
        painter.setPen(Qt::white);
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        painter.end();
        // Cells run row by row: i = 4 goes to column 1, row 1, at (360, 360).
        picturePainter.drawImage((i % 3) * cell.width(), (i / 3) * cell.height(), image);
    }
    picturePainter.end();
    QVERIFY(picture.save(ryTestOutputPath(QStringLiteral("autoequaterenderer-anchors.png"))));
}

// The class is declared in a source file, so its generated moc code has to be included below,
// after the class.
QTEST_MAIN(TestAutoEquateRenderer)
#include "tst_autoequaterenderer.moc"
