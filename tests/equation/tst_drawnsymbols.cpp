/*
 * Checks the symbols that one token type draws according to its word: integral, sum, product,
 * "lim", box, slash and rule. Each test builds such a token, draws it at a known origin and
 * compares token extents with the recorded texts and lines. For the big operators the sign and its
 * limits are measured together as the operator extent, and the operand starts where that extent
 * ends. The integral style and the box gap are options shared by the tests and set anew before
 * each one.
 */
#include "equation/RyEBracketsRender.h"
#include "equation/RyETypesetContext.h"
#include "equation/RyFontSetup.h"

#include "TypesetFixture.h"

#include <QtTest>

#include <algorithm>

namespace
{

// The whole sign is only the name under which the bracket renderer is asked for an integral; what
// gets painted are the pieces below.
const QChar Integral(0x222B);
// Serves as a set of characters to look a text up in, so the order here does not matter.
const QString IntegralPieces = QString() + QChar(0x2320) + QChar(0x23AE) + QChar(0x2321);

RyESize sizeOf(int width, int height, int align)
{
    RyESize size;
    size.width = width;
    size.height = height;
    size.align = align;
    return size;
}

} // namespace

// Integrals, sums and products, "lim", frames, slashes and rules.
class TestDrawnSymbols : public QObject, private TypesetFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();
    void cleanup() { endFixture(); }

    void integralWithEmptyLimitsIsTwoLinesOfPieces();
    void integralWithLimitsAtTheRight();
    void wideUpperLimitCentresTheSign();
    void otherIntegralStylesDrawNoSign();
    void sumWithoutLimitsIsAsWideAsItsSign();
    void productWithLimitsAboveAndBelow();
    void limWithoutExpressionIsTheWord();
    void limWithExpressionUnderIt();
    void boxAroundNothingFramesTheDigitTwo();
    void slashThroughTheArgument();
    void ruleAtTheLeftOfTheArgument();
    void unknownWordTakesNoRoom();
    void nestedLimitsStopGrowingAtTheCap();

private:
    // The order of the lists is fixed: lower limit first, upper limit second, operand third. An
    // empty list means that the part is absent.
    RyEToken* bigOperator(const char* word, std::initializer_list<RyEToken*> lower,
        std::initializer_list<RyEToken*> upper, std::initializer_list<RyEToken*> operand)
    {
        return m_build->token(TK_CODEDRAW2, QString::fromLatin1(word), lower, upper, operand);
    }
    QVector<PaintRecord> integralPieces() const
    {
        QVector<PaintRecord> pieces;
        for (const PaintRecord& r : recorded().ofKind(PaintRecord::Text)) {
            // The size has to be tested as well, because an empty text counts as contained in any
            // string. The pieces stay in drawing order, from the bottom up.
            if (r.text.size() == 1 && IntegralPieces.contains(r.text))
                pieces << r;
        }
        return pieces;
    }
};

void TestDrawnSymbols::init()
{
    resetFixture();
    // Style 0 puts the limits at the right of the sign, and style 1 puts them above and below it.
    // The tests of other styles override this.
    m_options.IntegralStyle = 0;
    // An odd gap makes the halves in the box test uneven: 5 / 2 is 2 as an int, while 0.5 * 5 is
    // 2.5 before it is cut.
    m_options.BoxGap = 5;
}

void TestDrawnSymbols::integralWithEmptyLimitsIsTwoLinesOfPieces()
{
    RyEToken* integral = bigOperator("int", {}, {}, { m_build->variable("x") });
    draw({ integral }, 20, 200);

    // Stacked pieces, bottom first, together two equation-font lines tall.
    const QVector<PaintRecord> pieces = integralPieces();
    // Two pieces are needed to read a step from the first two baselines below.
    QVERIFY(pieces.size() >= 2);
    QCOMPARE(pieces.first().text, QString(QChar(0x2321)));
    QCOMPARE(pieces.last().text, QString(QChar(0x2320)));
    QVERIFY(!drawnTexts().contains(QString(Integral)));
    const int n = pieces.size();
    const int step = static_cast<int>(pieces.at(0).at.y() - pieces.at(1).at.y());
    const int signHeight = 2 * optionsMetrics().height();
    // The step is the sign's height divided by the number of pieces and cut to an int, so the
    // height can only be bracketed. For a height of 44 and three pieces the step is 14, and 42 <=
    // 44 < 45 holds.
    QVERIFY2(n * step <= signHeight && signHeight < n * (step + 1),
        qPrintable(QString("%1 x %2").arg(n).arg(step)));

    // The operand starts right after the sign.
    const RyESize sign = RyEBracketsRender::GetExtent(
        m_painter.get(), QString(Integral), sizeOf(0, 2 * metricsOf(integral).height(), 0), m_options.Font);
    // Empty limits add nothing: the operator is exactly as wide as the sign measured by the
    // bracket renderer.
    QCOMPARE(integral->operatorExtent.width, sign.width);
    QCOMPARE(integral->extent.height, sign.height);
    QCOMPARE(recorded().text("x").at.x(), 20.0 + sign.width);
    QVERIFY(pieces.first().at.x() < 20.0 + sign.width);
}

void TestDrawnSymbols::integralWithLimitsAtTheRight()
{
    RyEToken* integral
        = bigOperator("int", { m_build->number("0") }, { m_build->number("10") }, { m_build->variable("x") });
    draw({ integral });
    // The upper limit stands beside the sign, so the operator has to be wider than that limit
    // alone.
    QVERIFY(integral->operatorExtent.width > integral->secondList.extent.width);
    // The upper limit higher and further right than the lower one.
    const PaintRecord lower = recorded().text("0");
    const PaintRecord upper = recorded().text("10");
    QVERIFY(lower.at.x() > 100);
    QVERIFY(upper.at.x() > lower.at.x());
    QVERIFY(upper.at.y() < lower.at.y());
    QVERIFY(upper.font.pointSizeF() < m_options.Font.pointSizeF());
    // The draw call gave no origin; 100 is the x the fixture uses by default.
    QCOMPARE(recorded().text("x").at.x(), 100.0 + integral->operatorExtent.width);
}

void TestDrawnSymbols::wideUpperLimitCentresTheSign()
{
    m_options.IntegralStyle = 1;
    RyEToken* integral = bigOperator(
        "int", { m_build->number("0") }, { m_build->number("1000000000") }, { m_build->variable("x") });
    draw({ integral }, 20, 200);
    // Ten digits are wider than the sign and the lower limit, so the upper limit sets the width of
    // the column. It starts at the origin, and the narrower parts are centred under it.
    const int column = integral->secondList.extent.width;
    QCOMPARE(integral->operatorExtent.width, column);
    QCOMPARE(recorded().text("1000000000").at.x(), 20.0);
    QVERIFY(recorded().text("0").at.x() > 20);

    // The pieces stand about the middle of the column.
    const QVector<PaintRecord> pieces = integralPieces();
    QVERIFY(!pieces.isEmpty());
    const double middle = 20 + column / 2.0;
    // The recorded x is where the piece starts, not its middle, so a quarter of the column is
    // allowed on either side.
    QVERIFY2(qAbs(pieces.first().at.x() - middle) < column / 4.0,
        qPrintable(QString::number(pieces.first().at.x())));
}

void TestDrawnSymbols::otherIntegralStylesDrawNoSign()
{
    m_options.IntegralStyle = 2;
    RyEToken* integral
        = bigOperator("int", { m_build->number("0") }, { m_build->number("1") }, { m_build->variable("x") });
    draw({ integral }, 20, 200);
    // With style 2 sign and limits both vanish: the operator has no extent, only the operand is
    // drawn, and it starts at the origin itself.
    QCOMPARE(integral->operatorExtent, RyESize());
    QCOMPARE(drawnTexts(), QStringList("x"));
    QCOMPARE(recorded().text("x").at.x(), 20.0);
}

void TestDrawnSymbols::sumWithoutLimitsIsAsWideAsItsSign()
{
    RyEToken* sum = bigOperator("sum", {}, {}, { m_build->variable("x") });
    draw({ sum }, 20, 200);
    const QString sigma(QChar(0x03A3));
    const QFontMetrics big = metricsOf(sum); // three times the equation font
    QCOMPARE(sum->operatorExtent.width, big.horizontalAdvance(sigma));
    QCOMPARE(sum->extent.width, sum->operatorExtent.width + sum->thirdList.extent.width);
    QCOMPARE(recorded().text("x").at.x(), 20.0 + sum->operatorExtent.width);
    const PaintRecord sign = recorded().text(sigma);
    // The sign is lowered by the descent of its own, three times larger font, so its baseline is
    // not that of the operand.
    QCOMPARE(sign.at, QPointF(20, 200 + big.descent()));
    QCOMPARE(sign.font.pointSizeF(), 3 * m_options.Font.pointSizeF());
}

void TestDrawnSymbols::productWithLimitsAboveAndBelow()
{
    RyEToken* product = bigOperator("product",
        { m_build->variable("k"), m_build->token(TK_EQUAL, "="), m_build->number("1") },
        { m_build->variable("n") }, { m_build->variable("k") });
    draw({ product });
    const QString pi(QChar(0x03A0));
    const PaintRecord sign = recorded().text(pi);
    QVERIFY(recorded().text("n").at.y() < sign.at.y() - metricsOf(product).ascent() / 2); // above the sign
    // Looked up by "=" because "k" occurs in the operand as well as in the lower limit and would
    // not tell which was found.
    QVERIFY(recorded().text("=").at.y() > sign.at.y()); // below it
    // The wider of lower limit and sign decides. The upper limit "n" does not enter, being a
    // single letter.
    QCOMPARE(product->operatorExtent.width,
        std::max(product->firstList.extent.width, metricsOf(product).horizontalAdvance(pi)));
}

void TestDrawnSymbols::limWithoutExpressionIsTheWord()
{
    RyEToken* lim = m_build->token(TK_CODEDRAW2, "lim");
    draw({ lim }, 20, 200);
    const QFontMetrics font = metricsOf(lim);
    // Without an expression the word is measured like plain text, with the font's descent below
    // the baseline.
    QCOMPARE(lim->extent, sizeOf(font.horizontalAdvance("lim"), font.height(), font.descent()));
    QCOMPARE(recorded().text("lim").at, QPointF(20, 200));
}

void TestDrawnSymbols::limWithExpressionUnderIt()
{
    RyEToken* lim = m_build->token(TK_CODEDRAW2, "lim",
        { m_build->variable("x"), m_build->token(TK_SPACEDSYMBOL, "\u2192"), m_build->number("0") });
    draw({ lim }, 20, 200);
    const RyESize under = lim->firstList.extent;
    const QFontMetrics font = metricsOf(lim);
    QCOMPARE(lim->extent.width, std::max(font.horizontalAdvance("lim"), under.width));
    // The expression begins at the baseline and so overlaps the descent of "lim", which must not
    // be counted twice: 20 + 18 - 4 = 34.
    QCOMPARE(lim->extent.height, font.height() + under.height - font.descent());
    // The expression's top lies on the baseline of "lim".
    QCOMPARE(recorded().text("x").at.y(), 200.0 + under.height - under.align);
}

void TestDrawnSymbols::boxAroundNothingFramesTheDigitTwo()
{
    RyEToken* box = m_build->token(TK_CODEDRAW2, "box");
    draw({ box }, 20, 200);
    const QFontMetrics font = metricsOf(box);
    const int g = m_options.BoxGap;
    // An empty argument is framed as if it were the digit "2", so the box keeps a usable size. No
    // text is drawn for it.
    const QSize two(font.horizontalAdvance('2'), font.height());
    QCOMPARE(box->extent, sizeOf(two.width() + 2 * g, two.height() + 2 * g, g / 2));

    // A closed frame of the digit's size plus the gaps, hung from the empty
    // argument's descent.
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 4);
    const int descent = optionsMetrics().descent();
    // Both edges are cut to whole pixels separately. With a descent of 4, a height of 19 and a gap
    // of 5, the bottom is 206.5 cut to 206 and the top 177.5 cut to 177, which leaves 29 = 19 + 2
    // * 5.
    const double bottom = static_cast<int>(200 + descent + 0.5 * g);
    const double top = static_cast<int>(200 + descent - two.height() - 1.5 * g);
    const double right = 20 + 2 * g + two.width();
    // The frame is one closed round from the lower left corner: bottom, right, top, left, each
    // line starting where the one before ended.
    QCOMPARE(lines.at(0).line, QLineF(20, bottom, right, bottom));
    QCOMPARE(lines.at(1).line, QLineF(right, bottom, right, top));
    QCOMPARE(lines.at(2).line, QLineF(right, top, 20, top));
    QCOMPARE(lines.at(3).line, QLineF(20, top, 20, bottom));
    QCOMPARE(bottom - top, double(two.height() + 2 * g));
}

void TestDrawnSymbols::slashThroughTheArgument()
{
    RyEToken* so = m_build->token(TK_CODEDRAW2, "so", { m_build->number("1234") });
    draw({ so }, 20, 200);
    const RyESize argument = so->firstList.extent;
    QCOMPARE(so->extent.width, argument.width);
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    // The slash falls from the upper left to the lower right. It ends on the baseline and not at
    // the bottom of the extent, and it does not widen the argument.
    QCOMPARE(lines.first().line, QLineF(20 + argument.width, 200, 20, 200 - argument.height));
}

void TestDrawnSymbols::ruleAtTheLeftOfTheArgument()
{
    RyEToken* rule = m_build->token(TK_CODEDRAW2, "@", { m_build->number("5") });
    draw({ rule }, 20, 200);
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    // The rule starts at the bottom of the token, its align below the baseline, and stands exactly
    // at the origin. The argument moves right by a quarter of a digit, cut to an int: 2 for a
    // digit 11 wide.
    QCOMPARE(lines.first().line.p1(), QPointF(20, 200 + rule->extent.align));
    QCOMPARE(lines.first().line.x2(), 20.0);
    QVERIFY(lines.first().line.y2() < lines.first().line.y1());
    QCOMPARE(
        recorded().text("5").at.x(), 20.0 + static_cast<int>(0.25 * metricsOf(rule).horizontalAdvance('2')));
}

void TestDrawnSymbols::unknownWordTakesNoRoom()
{
    // The argument is dropped along with the unknown word: neither the "5" nor a placeholder is
    // drawn.
    RyEToken* unknown = m_build->token(TK_CODEDRAW2, "nonsense", { m_build->number("5") });
    draw({ unknown });
    QCOMPARE(unknown->extent, RyESize());
    QVERIFY(recorded().records.isEmpty());
}

void TestDrawnSymbols::nestedLimitsStopGrowingAtTheCap()
{
    // Each integral in the lower limit of the next makes the sign about 1.7
    // times taller; forty of them would overflow any int.
    RyEToken* inner = bigOperator("int", { m_build->variable("x") }, {}, {});
    // Each round wraps the integral so far into the lower limit of a new one. At 1.7 times per
    // round, forty rounds multiply the height by more than a thousand million.
    for (int i = 0; i < 40; ++i)
        inner = bigOperator("int", { inner }, { m_build->number("1") }, { m_build->variable("x") });
    draw({ inner });
    // Shows that the signs really grew, so that the bound in the next check is not met merely by a
    // small result.
    QVERIFY(inner->extent.height > 1000);
    QVERIFY(inner->extent.height <= RyETypeset::MaximumExtent);
    QVERIFY(inner->extent.align <= RyETypeset::MaximumExtent);
    // An int that had overflowed could turn negative, so the width must still be above zero.
    QVERIFY(inner->operatorExtent.width > 0);
}

// Included last, since the moc output needs the full definition of the class.
QTEST_MAIN(TestDrawnSymbols)
#include "tst_drawnsymbols.moc"
