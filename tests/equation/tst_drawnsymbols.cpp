#include "equation/RyEBracketsRender.h"
#include "equation/RyFontSetup.h"

#include "RyTestSupport.h"
#include "TypesetTestSupport.h"

#include <QtTest>

namespace
{

const QChar Integral(0x222B), IntegralTop(0x2320), IntegralBottom(0x2321), IntegralExtension(0x23AE);

bool isIntegralPiece(const QString& text)
{
    return text == QString(IntegralTop) || text == QString(IntegralBottom)
        || text == QString(IntegralExtension);
}

QList<DrawnText> integralPieces(const RecordingCanvas& canvas)
{
    QList<DrawnText> pieces;
    for (const DrawnText& t : drawnTexts(canvas)) {
        if (isIntegralPiece(t.text))
            pieces << t;
    }
    return pieces;
}

DrawnText findText(const RecordingCanvas& canvas, const QString& text)
{
    for (const DrawnText& t : drawnTexts(canvas)) {
        if (t.text == text)
            return t;
    }
    return DrawnText { -1000, -1000, QStringLiteral("(not drawn)") };
}

RyESize sizeOf(int width, int height, int align)
{
    RyESize size;
    size.width = width;
    size.height = height;
    size.align = align;
    return size;
}

} // namespace

class TestDrawnSymbols : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();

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

private:
    RyEToken* typeset(RecordingCanvas& canvas, RyEToken* token, int x = 20, int y = 200)
    {
        RyETokenList list = TokenBuilder::listOf({ token }, m_options);
        Typesetter typesetter { &canvas.painter, m_options, &m_factory, {} };
        typesetter.measure(list);
        typesetter.draw(list, x, y);
        return token;
    }
    // The font of a drawn symbol: the equation font, three times as large
    // for summation and product signs.
    QFontMetrics tokenMetrics(const RecordingCanvas& canvas, double scale = 1) const
    {
        QFont font = m_options.Font;
        font.setPointSizeF(font.pointSizeF() * scale);
        return QFontMetrics(font, &canvas.device);
    }

    RyEOptions m_options { EP_TEXT };
    RyETokenFactory m_factory;
};

void TestDrawnSymbols::init()
{
    m_options = RyEOptions(EP_TEXT);
    m_options.Font = testEquationFont();
    m_options.IntegralStyle = 0;
    m_options.BoxGap = 5;
    m_factory.Clear();
}

void TestDrawnSymbols::integralWithEmptyLimitsIsTwoLinesOfPieces()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* integral = typeset(canvas, b.token(TK_CODEDRAW2, "int", {}, {}, { b.variable("x") }), 20, 200);

    // Stacked pieces, bottom first, together two equation-font lines tall.
    const QList<DrawnText> pieces = integralPieces(canvas);
    QVERIFY(pieces.size() >= 2);
    QCOMPARE(pieces.first().text, QString(IntegralBottom));
    QCOMPARE(pieces.last().text, QString(IntegralTop));
    QVERIFY(findText(canvas, QString(Integral)).text != QString(Integral));
    const int n = pieces.size();
    const int step = static_cast<int>(pieces.at(0).y - pieces.at(1).y);
    const int signHeight = 2 * tokenMetrics(canvas).height();
    QVERIFY2(n * step <= signHeight && signHeight < n * (step + 1),
        qPrintable(QString("%1 x %2").arg(n).arg(step)));

    // The operand starts right after the sign.
    const RyESize sign = RyEBracketsRender::GetExtent(
        &canvas.painter, QString(Integral), sizeOf(0, 2 * tokenMetrics(canvas).height(), 0), m_options.Font);
    QCOMPARE(integral->operatorExtent.width, sign.width);
    QCOMPARE(integral->extent.height, sign.height);
    QCOMPARE(findText(canvas, "x").x, 20.0 + sign.width);
    QVERIFY(pieces.first().x < 20.0 + sign.width);
}

void TestDrawnSymbols::integralWithLimitsAtTheRight()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* integral = typeset(
        canvas, b.token(TK_CODEDRAW2, "int", { b.number("0") }, { b.number("10") }, { b.variable("x") }));
    const int upperWidth = integral->secondList.extent.width;
    QVERIFY(integral->operatorExtent.width > upperWidth);
    // Limits stand right of the sign's left edge: the upper one higher and
    // further right than the lower one.
    const DrawnText lower = findText(canvas, "0");
    const DrawnText upper = findText(canvas, "10");
    QVERIFY(lower.x > 20);
    QVERIFY(upper.x > lower.x);
    QVERIFY(upper.y < lower.y);
    QCOMPARE(findText(canvas, "x").x, 20.0 + integral->operatorExtent.width);
}

void TestDrawnSymbols::wideUpperLimitCentresTheSign()
{
    m_options.IntegralStyle = 1;
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* integral = typeset(canvas,
        b.token(TK_CODEDRAW2, "int", { b.number("0") }, { b.number("1000000000") }, { b.variable("x") }));
    const int column = integral->secondList.extent.width;
    QCOMPARE(integral->operatorExtent.width, column);
    QCOMPARE(findText(canvas, "1000000000").x, 20.0);
    QVERIFY(findText(canvas, "0").x > 20);

    // The pieces stand about the middle of the column.
    const QList<DrawnText> pieces = integralPieces(canvas);
    QVERIFY(!pieces.isEmpty());
    const double middle = 20 + column / 2.0;
    QVERIFY2(qAbs(pieces.first().x - middle) < column / 4.0, qPrintable(QString::number(pieces.first().x)));
}

void TestDrawnSymbols::otherIntegralStylesDrawNoSign()
{
    m_options.IntegralStyle = 2;
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* integral = typeset(
        canvas, b.token(TK_CODEDRAW2, "int", { b.number("0") }, { b.number("1") }, { b.variable("x") }));
    QCOMPARE(integral->operatorExtent, RyESize());
    QStringList texts;
    for (const DrawnText& t : drawnTexts(canvas))
        texts << t.text;
    QCOMPARE(texts, QStringList("x"));
    QCOMPARE(findText(canvas, "x").x, 20.0);
}

void TestDrawnSymbols::sumWithoutLimitsIsAsWideAsItsSign()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* sum = typeset(canvas, b.token(TK_CODEDRAW2, "sum", {}, {}, { b.variable("x") }), 20, 200);
    const QFontMetrics big = tokenMetrics(canvas, 3);
    const QString sigma(QChar(0x03A3));
    QCOMPARE(sum->operatorExtent.width, big.horizontalAdvance(sigma));
    QCOMPARE(sum->extent.width, sum->operatorExtent.width + sum->thirdList.extent.width);
    QCOMPARE(findText(canvas, "x").x, 20.0 + sum->operatorExtent.width);
    const DrawnText sign = findText(canvas, sigma);
    QCOMPARE(sign.x, 20.0);
    QCOMPARE(sign.y, 200.0 + big.descent());
}

void TestDrawnSymbols::productWithLimitsAboveAndBelow()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* product = typeset(canvas,
        b.token(TK_CODEDRAW2, "product", { b.variable("k"), b.token(TK_EQUAL, "="), b.number("1") },
            { b.variable("n") }, { b.variable("k") }));
    const DrawnText sign = findText(canvas, QString(QChar(0x03A0)));
    const DrawnText upper = findText(canvas, "n");
    const DrawnText equals = findText(canvas, "=");
    QVERIFY(upper.y < sign.y - tokenMetrics(canvas, 3).ascent() / 2); // above the sign
    QVERIFY(equals.y > sign.y); // below it
    // The lower limit is the widest part: it sets the column.
    QCOMPARE(product->operatorExtent.width,
        std::max(product->firstList.extent.width, tokenMetrics(canvas, 3).horizontalAdvance(QChar(0x03A0))));
}

void TestDrawnSymbols::limWithoutExpressionIsTheWord()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* lim = typeset(canvas, b.token(TK_CODEDRAW2, "lim"));
    const QFontMetrics font = tokenMetrics(canvas);
    QCOMPARE(lim->extent, sizeOf(font.horizontalAdvance("lim"), font.height(), font.descent()));
    QCOMPARE(findText(canvas, "lim").x, 20.0);
}

void TestDrawnSymbols::limWithExpressionUnderIt()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* lim = typeset(canvas,
        b.token(TK_CODEDRAW2, "lim", { b.variable("x"), b.token(TK_SPACEDSYMBOL, "\u2192"), b.number("0") }),
        20, 200);
    const RyESize under = lim->firstList.extent;
    const QFontMetrics font = tokenMetrics(canvas);
    QCOMPARE(lim->extent.width, std::max(font.horizontalAdvance("lim"), under.width));
    QCOMPARE(lim->extent.height, font.height() + under.height - font.descent());
    // The expression's top lies on the baseline of "lim".
    QCOMPARE(findText(canvas, "x").y, 200.0 + under.height - under.align);
}

void TestDrawnSymbols::boxAroundNothingFramesTheDigitTwo()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* box = typeset(canvas, b.token(TK_CODEDRAW2, "box"), 20, 200);
    const QFontMetrics font = tokenMetrics(canvas);
    const int g = m_options.BoxGap;
    const QSize two(font.horizontalAdvance('2'), font.height());
    QCOMPARE(box->extent, sizeOf(two.width() + 2 * g, two.height() + 2 * g, g / 2));

    // A closed frame of the digit's size plus the gaps.
    const QList<DrawnLine> lines = drawnLines(canvas);
    QCOMPARE(lines.size(), 4);
    const int emptyAlign = font.descent(); // an empty list stands on the font's descent
    const double bottom = static_cast<int>(200 + emptyAlign + 0.5 * g);
    const double top = static_cast<int>(200 + emptyAlign - two.height() - 1.5 * g);
    const double right = 20 + 2 * g + two.width();
    QCOMPARE(lines.at(0).from, QPointF(20, bottom));
    QCOMPARE(lines.at(0).to, QPointF(right, bottom));
    QCOMPARE(lines.at(1).to, QPointF(right, top));
    QCOMPARE(lines.at(2).to, QPointF(20, top));
    QCOMPARE(lines.at(3).to, QPointF(20, bottom));
    QCOMPARE(bottom - top, double(two.height() + 2 * g));
}

void TestDrawnSymbols::slashThroughTheArgument()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* so = typeset(canvas, b.token(TK_CODEDRAW2, "so", { b.number("1234") }), 20, 200);
    const RyESize argument = so->firstList.extent;
    QCOMPARE(so->extent.width, argument.width);
    const QList<DrawnLine> lines = drawnLines(canvas);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().from, QPointF(20 + argument.width, 200));
    QCOMPARE(lines.first().to, QPointF(20, 200 - argument.height));
}

void TestDrawnSymbols::ruleAtTheLeftOfTheArgument()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* rule = typeset(canvas, b.token(TK_CODEDRAW2, "@", { b.number("5") }), 20, 200);
    const QFontMetrics font = tokenMetrics(canvas);
    const QList<DrawnLine> lines = drawnLines(canvas);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().from, QPointF(20, 200 + rule->extent.align));
    QCOMPARE(lines.first().to.x(), 20.0);
    QVERIFY(lines.first().to.y() < lines.first().from.y());
    QCOMPARE(findText(canvas, "5").x, 20.0 + static_cast<int>(0.25 * font.horizontalAdvance('2')));
}

void TestDrawnSymbols::unknownWordTakesNoRoom()
{
    RecordingCanvas canvas;
    TokenBuilder b(m_factory);
    RyEToken* unknown = typeset(canvas, b.token(TK_CODEDRAW2, "nonsense", { b.number("5") }));
    QCOMPARE(unknown->extent, RyESize());
    QVERIFY(canvas.records().isEmpty());
}

QTEST_MAIN(TestDrawnSymbols)
#include "tst_drawnsymbols.moc"
