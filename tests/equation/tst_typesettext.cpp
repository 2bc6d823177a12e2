/*
 * Checks how single tokens are measured and painted: Greek letters, operators, numbers, quoted
 * text, degree signs, inverse functions, gaps and counts of permutations and combinations. Each
 * test sets its options, builds a short token list, draws it from (100, 300) and compares the
 * tokens' extents and the recorded texts with widths taken from font metrics. Drawing can also
 * rewrite a token's text, for example to another multiplication sign, so several tests read the
 * text back afterwards. Data functions supply the options or styles to try.
 */
#include "equation/RyEOptions.h"
#include "equation/RyEToken.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"

#include "TypesetFixture.h"

#include <QPainter>
#include <QtTest>

#include <memory>

// Lets the token type be stored in a QVariant, which addColumn and QFETCH need to carry it from
// the data rows to the tests.
Q_DECLARE_METATYPE(RyETokenTypes)

// Text, numbers and operator symbols.
class TestTypesetText : public QObject, private TypesetFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();
    void cleanup() { endFixture(); }

    void textTakesHeightFromTheTextFont();
    void spacedOperators_data();
    void spacedOperators();
    void minusIsCentredInItsDoubleWidth_data();
    void minusIsCentredInItsDoubleWidth();
    void multiplyStyles_data();
    void multiplyStyles();
    void negativeNumbers_data();
    void negativeNumbers();
    void raisedDecimalPoint();
    void quotedTextLosesItsQuotes();
    void degreeSitsAboveTheBaseline();
    void inverseFunctionShowsARaisedMinusOne();
    void gapIsInvisible();
    void permutationsAndCombinations_data();
    void permutationsAndCombinations();
};

void TestTypesetText::init()
{
    resetFixture();
}

void TestTypesetText::textTakesHeightFromTheTextFont()
{
    // A Greek letter keeps the mathematics font's advance but the height and
    // descent of its text font.
    RyEToken* pi = m_build->token(TK_GREEK, QStringLiteral("π"));
    draw({ pi });
    const QFont font = pi->_fontColor(m_options, {}, true).font;
    QCOMPARE(font.family(), QStringLiteral("Cambria Math"));
    // The same font with only the family changed, so size and style stay equal and any difference
    // comes from the family.
    QFont text = font;
    text.setFamily(QStringLiteral("Cambria"));
    // Metrics must be taken for the recorder, since its resolution decides how many pixels a point
    // size gives.
    const QFontMetrics measuredAs(text, &m_recorder);
    QCOMPARE(pi->extent.width, metricsOf(pi).horizontalAdvance(QStringLiteral("π")));
    QCOMPARE(pi->extent.height, measuredAs.height());
    QCOMPARE(pi->extent.align, measuredAs.descent());
    // If both families had the same height, the checks above could not tell which one was used.
    QVERIFY(measuredAs.height() != metricsOf(pi).height());
    QCOMPARE(recorded().text(QStringLiteral("π")).at, QPointF(100, 300));
}

void TestTypesetText::spacedOperators_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<RyETokenTypes>("type");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<bool>("first");
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<double>("inset"); // where the glyph is drawn, in token widths

    // With an advance of 10 the token is 20 wide and the glyph starts 5 in, so 5 pixels stay free
    // on both sides.
    QTest::newRow("= inside a list") << int(EP_TEXT) << TK_EQUAL << "=" << false << 2.0 << 0.25;
    // At the start of a list the space on the left is dropped: an advance of 10 gives a width of
    // 15 with the glyph at the left edge.
    QTest::newRow("= starting a list") << int(EP_TEXT) << TK_EQUAL << "=" << true << 1.5 << 0.0;
    QTest::newRow("+ inside a list") << int(EP_TEXT) << TK_ADD << "+" << false << 2.0 << 0.25;
    QTest::newRow("< inside a list") << int(EP_TEXT) << TK_LESS << "<" << false << 2.0 << 0.25;
    QTest::newRow("≤ inside a list") << int(EP_TEXT) << TK_SPACEDSYMBOL << "≤" << false << 2.0 << 0.25;
    // The numbers preset adds no space, wherever the operator stands.
    QTest::newRow("numbers: =") << int(EP_NUMBERS) << TK_EQUAL << "=" << false << 1.0 << 0.0;
    QTest::newRow("numbers: +") << int(EP_NUMBERS) << TK_ADD << "+" << false << 1.0 << 0.0;
    QTest::newRow("numbers: >") << int(EP_NUMBERS) << TK_GREATER << ">" << true << 1.0 << 0.0;
}

void TestTypesetText::spacedOperators()
{
    QFETCH(int, preset);
    QFETCH(RyETokenTypes, type);
    QFETCH(QString, glyph);
    QFETCH(bool, first);
    QFETCH(double, widthFactor);
    QFETCH(double, inset);
    m_options = RyEOptions(preset);
    RyEToken* before = m_build->number("1");
    RyEToken* symbol = m_build->token(type, glyph);
    if (first)
        draw({ symbol, m_build->number("2") });
    else
        draw({ before, symbol, m_build->number("2") });

    const int advance = metricsOf(symbol).horizontalAdvance(glyph);
    QCOMPARE(symbol->extent.width, int(advance * widthFactor));
    const int left = 100 + (first ? 0 : before->extent.width);
    // The inset is cut to whole pixels: an advance of 9 gives a width of 18, and a quarter of it,
    // 4.5, becomes 4.
    QCOMPARE(recorded().text(glyph).at, QPointF(left + int(symbol->extent.width * inset), 300));
}

void TestTypesetText::minusIsCentredInItsDoubleWidth_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<bool>("first");
    QTest::newRow("en dash") << int(EP_TEXT) << true << false;
    QTest::newRow("en dash starting the list") << int(EP_TEXT) << true << true;
    QTest::newRow("hyphen") << int(EP_TEXT) << false << false;
    // Unlike the plus sign, the minus keeps its double width in the numbers preset and also at the
    // start of a list.
    QTest::newRow("numbers preset") << int(EP_NUMBERS) << true << false;
}

void TestTypesetText::minusIsCentredInItsDoubleWidth()
{
    QFETCH(int, preset);
    QFETCH(bool, expand);
    QFETCH(bool, first);
    m_options = RyEOptions(preset);
    m_options.ExpandSubtract = expand;
    RyEToken* before = m_build->variable("a");
    RyEToken* minus = m_build->token(TK_SUBTRACT, QStringLiteral("-"));
    if (first)
        draw({ minus, m_build->variable("b") });
    else
        draw({ before, minus, m_build->variable("b") });

    // The token is built with a hyphen but may be painted as an en dash, so width and lookup both
    // need the glyph really drawn.
    const QString glyph = expand ? QString(QChar(0x2013)) : QStringLiteral("-");
    QCOMPARE(minus->extent.width, 2 * metricsOf(minus).horizontalAdvance(glyph));
    const int left = 100 + (first ? 0 : before->extent.width);
    // A quarter of the double width is half an advance: a glyph of 10 in a box of 20 starts at 5
    // and ends at 15.
    QCOMPARE(recorded().text(glyph).at, QPointF(left + minus->extent.width / 4, 300));
}

void TestTypesetText::multiplyStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<bool>("bold");
    QTest::newRow("times") << 0 << QStringLiteral("×") << false;
    QTest::newRow("middle dot") << 1 << QStringLiteral("·") << true;
    QTest::newRow("asterisk") << 2 << QStringLiteral("*") << false;
}

void TestTypesetText::multiplyStyles()
{
    QFETCH(int, style);
    QFETCH(QString, glyph);
    QFETCH(bool, bold);
    m_options = RyEOptions(EP_NUMBERS); // twice as wide even without spaced operators
    m_options.MultiplyStyle = style;
    RyEToken* times = m_build->token(TK_MULTIPLY, QStringLiteral("*"));
    RyEToken* before = m_build->number("2");
    draw({ before, times, m_build->number("3") });

    // Drawing has replaced the typed asterisk by the style's glyph in the token itself.
    QCOMPARE(times->text, glyph);
    QCOMPARE(times->extent.width, 2 * metricsOf(times).horizontalAdvance(glyph));
    const PaintRecord drawn = recorded().text(glyph);
    QCOMPARE(drawn.font.bold(), bold);
    // The glyph stands at the left edge of its double width, not centred as the minus is, so the
    // spare half lies to its right.
    QCOMPARE(drawn.at.x(), qreal(100 + before->extent.width));
}

void TestTypesetText::negativeNumbers_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("as typed") << 0;
    QTest::newRow("en dash") << 1;
    QTest::newRow("raised minus") << 2;
}

void TestTypesetText::negativeNumbers()
{
    QFETCH(int, style);
    m_options.NegativeNumberStyle = style;
    RyEToken* number = m_build->number("-5");
    draw({ number });
    const QFontMetrics font = metricsOf(number);
    const QString enDashFive = QChar(0x2013) + QStringLiteral("5");
    // The raised minus is measured as the plain string "-5"; only the en dash changes the width.
    QCOMPARE(number->extent.width, font.horizontalAdvance(style == 1 ? enDashFive : QStringLiteral("-5")));
    // The align comes from the options' font, not from the metrics of the number's own font.
    QCOMPARE(number->extent.align, optionsMetrics().descent());
    // The style changes only what is painted, and the token keeps its typed text.
    QCOMPARE(number->text, QStringLiteral("-5"));

    const QVector<PaintRecord> texts = recorded().ofKind(PaintRecord::Text);
    switch (style) {
    case 0:
        QCOMPARE(texts.size(), 1);
        QCOMPARE(recorded().text("-5").at, QPointF(100, 300));
        break;
    case 1:
        QCOMPARE(recorded().text(enDashFive).at, QPointF(100, 300));
        break;
    case 2:
        QCOMPARE(texts.size(), 2);
        // The minus is a text of its own, lifted by height less ascent: 20 and 16 put it at y =
        // 296.
        QCOMPARE(recorded().text("-").at, QPointF(100, 300 - font.height() + font.ascent()));
        QVERIFY(font.height() > font.ascent()); // raised above the baseline
        QCOMPARE(recorded().text("5").at, QPointF(100 + font.horizontalAdvance("-"), 300));
        break;
    }
}

void TestTypesetText::raisedDecimalPoint()
{
    m_options.RaiseDecimal = true;
    RyEToken* number = m_build->number("3.14");
    draw({ number });
    QCOMPARE(number->text, QStringLiteral("3·14"));
    QCOMPARE(recorded().text(QStringLiteral("3·14")).at, QPointF(100, 300));

    m_options.RaiseDecimal = false;
    // A new token is needed here, because the first one now holds the raised point in its text.
    RyEToken* plain = m_build->number("3.14");
    draw({ plain });
    QCOMPARE(plain->text, QStringLiteral("3.14"));
}

void TestTypesetText::quotedTextLosesItsQuotes()
{
    RyEToken* quoted = m_build->token(TK_QUOTED, QStringLiteral("\"area\""));
    draw({ quoted });
    QCOMPARE(quoted->text, QStringLiteral("area"));
    // The width is that of the bare word, so the quotes are gone before measuring and leave no
    // space.
    QCOMPARE(quoted->extent.width, metricsOf(quoted).horizontalAdvance("area"));
    QCOMPARE(quoted->extent.height, metricsOf(quoted).height());
    QCOMPARE(quoted->extent.align, optionsMetrics().descent());
    QCOMPARE(recorded().text("area").at, QPointF(100, 300));
}

void TestTypesetText::degreeSitsAboveTheBaseline()
{
    RyEToken* degree = m_build->token(TK_DEGREE, QStringLiteral("`"));
    RyEToken* ninety = m_build->number("90");
    draw({ ninety, degree });
    QCOMPARE(degree->text, QStringLiteral("°"));
    QCOMPARE(degree->extent.width, metricsOf(degree).horizontalAdvance("°"));
    // An align of 0 means that the box ends on the baseline. The sign itself is drawn one descent
    // higher.
    QCOMPARE(degree->extent.align, 0);
    QCOMPARE(recorded().text("°").at, QPointF(100 + ninety->extent.width, 300 - metricsOf(degree).descent()));
}

void TestTypesetText::inverseFunctionShowsARaisedMinusOne()
{
    RyEToken* arcsin = m_build->token(TK_ARCSINCOSTAN, QStringLiteral("sin-1"));
    draw({ arcsin, m_build->variable("x") });

    QCOMPARE(arcsin->firstList.count(), 1);
    // The "-1" becomes a number token of its own in the function's first list, and the pointer is
    // kept to compare with the one found after measuring again.
    RyEToken* minusOne = arcsin->firstList.GetAt(0);
    QCOMPARE(minusOne->type, TK_NUMBER);
    QCOMPARE(minusOne->text, QStringLiteral("-1"));
    QCOMPARE(minusOne->powerParamLevel, 1.0);

    const QFontMetrics font = metricsOf(arcsin);
    const int nameWidth = font.horizontalAdvance("sin");
    const int exponentWidth = metricsOf(minusOne).horizontalAdvance("-1");
    QCOMPARE(arcsin->extent.width, nameWidth + exponentWidth);
    // With a font height of 20 and a descent of 4 the lift is 6, so the height is 26 and the align
    // 4 - 6 = -2. An align can therefore be negative.
    const int lift = int(0.3 * font.height());
    QCOMPARE(arcsin->extent.height, font.height() + lift);
    QCOMPARE(arcsin->extent.align, font.descent() - lift);
    QCOMPARE(recorded().text("sin").at, QPointF(100, 300));
    QCOMPARE(recorded().text("-1").at,
        QPointF(100 + nameWidth, int(300 - 1.1 * m_options.PowerRaise * font.ascent())));
    QVERIFY(recorded().text("-1").font.pointSizeF() < m_options.Font.pointSizeF());

    // Measuring again reuses the same token: the factory does not grow.
    const int tokens = m_equation->factory.count();
    // Each pass asks for a fresh measurement. If measuring made a new "-1" token every time, the
    // factory would hold five more at the end.
    for (int i = 0; i < 5; ++i) {
        m_equation->rootList.RecalcExtent();
        m_equation->measure = true;
        m_equation->GetExtent(m_painter.get(), m_options);
    }
    QCOMPARE(m_equation->factory.count(), tokens);
    QCOMPARE(arcsin->firstList.count(), 1);
    QCOMPARE(arcsin->firstList.GetAt(0), minusOne);
}

void TestTypesetText::gapIsInvisible()
{
    RyEToken* gap = m_build->token(TK_DELTA);
    // For this token type tokenValue is the width in pixels, while height and align still come
    // from fonts.
    gap->tokenValue = 37;
    draw({ gap });
    QCOMPARE(gap->extent.width, 37);
    QCOMPARE(gap->extent.height, metricsOf(gap).height());
    QCOMPARE(gap->extent.align, optionsMetrics().descent());
    // No paint call of any kind may be recorded, not even an empty text.
    QVERIFY(recorded().records.isEmpty());
}

void TestTypesetText::permutationsAndCombinations_data()
{
    QTest::addColumn<RyETokenTypes>("type");
    QTest::addColumn<int>("style");
    QTest::newRow("C, style 0") << TK_COMBINATION << 0;
    QTest::newRow("C, style 1") << TK_COMBINATION << 1;
    QTest::newRow("P, style 2") << TK_PERMUTATION << 2;
    QTest::newRow("P, style 7") << TK_PERMUTATION << 7;
}

void TestTypesetText::permutationsAndCombinations()
{
    QFETCH(RyETokenTypes, type);
    QFETCH(int, style);
    m_options.PermCombStyle = style;
    RyEToken* r = m_build->number("3");
    RyEToken* n = m_build->number("10");
    // The first list is r and the second n, so "3" is the chosen count and "10" the total.
    RyEToken* count = m_build->token(type, QString(), { r }, { n });
    draw({ count });

    const QString letter = type == TK_COMBINATION ? QStringLiteral("C") : QStringLiteral("P");
    const QFontMetrics font = metricsOf(count);
    QVERIFY(count->_fontColor(m_options, {}, true).font.bold());
    const int lw = font.horizontalAdvance(letter);
    const RyESize R = count->firstList.extent;
    const RyESize N = count->secondList.extent;
    // Different widths make sure that a mix-up of the two counts shows in the checks below.
    QVERIFY(R.width > 0 && N.width > R.width);
    // The counts are drawn at the script size.
    QCOMPARE(
        QFontMetrics(r->_fontColor(m_options, {}, true).font, &m_recorder).horizontalAdvance("3"), R.width);

    // The starting values hold for a style outside 0 to 2. Style 0 stacks the counts beside the
    // letter and needs one more descent, while styles 1 and 2 put them on either side of it.
    int width = lw;
    int height = font.height() + font.descent();
    if (style == 0) {
        width = std::max(R.width, N.width) + lw;
        height += font.descent();
    } else if (style == 1 || style == 2) {
        width = N.width + lw + R.width;
    }
    QCOMPARE(count->extent.width, width);
    QCOMPARE(count->extent.height, height);
    QCOMPARE(count->extent.align, 2 * optionsMetrics().descent());

    const RyESize T = count->extent;
    // The lower count ends at the token's bottom edge and the upper one starts at its top edge.
    // With height 28, align 8 and counts 14 high with align 3, the baselines are 305 and 300 - 20
    // + 11 = 291.
    const int bottom = 300 + T.align - R.align;
    const int top = 300 - (T.height - T.align) + (R.height - R.align);
    const PaintRecord drawnR = recorded().text("3");
    const PaintRecord drawnN = recorded().text("10");
    const PaintRecord drawnLetter = recorded().text(letter);
    switch (style) {
    case 0:
        QCOMPARE(drawnN.at, QPointF(100 + lw, top));
        QCOMPARE(drawnLetter.at, QPointF(100, 300));
        QCOMPARE(drawnR.at, QPointF(100 + lw, bottom));
        break;
    case 1:
    case 2:
        // Styles 1 and 2 differ only in where n stands: level with r, or raised to the top.
        QCOMPARE(drawnN.at, QPointF(100, style == 1 ? bottom : top));
        QCOMPARE(drawnLetter.at, QPointF(100 + N.width, 300));
        QCOMPARE(drawnR.at, QPointF(100 + N.width + lw, bottom));
        // The letter is painted in its own bold font, not the counts' font.
        QVERIFY(drawnLetter.font.bold());
        QCOMPARE(drawnLetter.font.pointSizeF(), m_options.Font.pointSizeF());
        break;
    default:
        // With style 7 just the r count is painted, at the left edge.
        QCOMPARE(recorded().ofKind(PaintRecord::Text).size(), 1);
        QCOMPARE(drawnR.at, QPointF(100, bottom));
        break;
    }
}

QTEST_MAIN(TestTypesetText)
#include "tst_typesettext.moc"
