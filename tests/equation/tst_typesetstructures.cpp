/*
 * Checks where the typesetter puts the parts of structured mathematics, by comparing token sizes
 * and recorded paint calls with numbers worked out from font metrics. Tests either build tokens by
 * hand or parse a typed line, then measure or draw them and read the result back from the
 * recorder. Drawing starts at x = 100 on a baseline at y = 300, and y grows downwards. In an
 * extent, height is the whole box and align the part below the baseline, so a box ends at 300 +
 * align. Options must be set before the call that measures or draws with them.
 */
#include "equation/RyEOptions.h"
#include "equation/RyERootRender.h"
#include "equation/RyEToken.h"
#include "equation/RyEquation6.h"
#include "equation/RyFontSetup.h"

#include "TypesetFixture.h"

#include <QPainter>
#include <QtTest>

#include <memory>

// Scripts, fractions, columns, matrices, roots and long division.
class TestTypesetStructures : public QObject, private TypesetFixture
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the fonts are set up before any metrics are
    // taken.
    void initTestCase() { RyFontSetup::install(); }
    void init();
    // Runs after a test function or data row even when a failed QCOMPARE has returned from it
    // early, so teardown belongs here and not at the end of a test.
    void cleanup() { endFixture(); }

    void exponentSitsOnTheBasesTop();
    void scriptsAreDrawnSmaller();
    void subscriptBaselineIsTheBasesDescentLower();
    void builtUpFraction();
    void builtUpFractionWithEmptyDenominator();
    void typedLettersAreNumerators_data();
    void typedLettersAreNumerators();
    void smallFractionUsesTheFractionGap();
    void columnStacksRows();
    void matrixColumnsAndRows();
    void matrixExtraSeparatorsWidenTheGap();
    void matrixCellAlignment_data();
    void matrixCellAlignment();
    void matrixBeyondItsTablesIsCut();
    void squareRoot();
    void squareRootOfNothing();
    void typedRootSignCoversItsRadicand_data();
    void typedRootSignCoversItsRadicand();
    void nthRoot();
    void longDivision();
};

void TestTypesetStructures::init()
{
    // Qt Test calls init() before each test function and each data row, so a case starts from a
    // reset fixture.
    resetFixture();
}

void TestTypesetStructures::exponentSitsOnTheBasesTop()
{
    RyEToken* x = m_build->variable("x");
    RyEToken* two = m_build->number("2");
    RyEToken* power = m_build->power({ two });
    draw({ x, power });

    // The expected values come from the measured boxes, not from pixel constants. With a base 20
    // high and align 4, an exponent with align 3 and an overlap of 10, the raise is 3 + 16 - 10 =
    // 9.
    const RyESize base = x->extent;
    const RyESize exponent = power->firstList.extent;
    const QFontMetrics font = metricsOf(power);
    // Kept as a double, because the checks below truncate once, after the whole sum. Cutting the
    // overlap first could shift the result by a pixel.
    const double overlap = 0.3 * font.height() + font.descent();
    // The exponent's bottom lies `overlap` below the letter's top.
    QCOMPARE(power->extent.raise, int(exponent.align + (base.height - base.align) - overlap));
    QCOMPARE(power->extent.height, int(exponent.height + base.height - overlap));
    // The power token takes over the base's align, so the line grows only upwards, but its width
    // is the exponent's alone.
    QCOMPARE(power->extent.align, base.align);
    QCOMPARE(power->extent.width, exponent.width);
    QVERIFY(power->extent.height > base.height);
    QCOMPARE(recorded().text("2").at, QPointF(100 + base.width, 300 - power->extent.raise));
    // The list reaches up to the exponent's top.
    QCOMPARE(m_equation->rootList.extent.height - m_equation->rootList.extent.align,
        power->extent.height - power->extent.align);
}

void TestTypesetStructures::scriptsAreDrawnSmaller()
{
    // Two levels at most, with 0.3 of the font size taken off per level: 1 - 0.3 = 0.7, then 1 -
    // 0.6 = 0.4. The third nested power would come to 0.1 but stays at 0.4.
    m_options.PowerLevelMax = 2;
    m_options.PowerLevelRatio = 0.3;
    // x^(2^(3^4)) y_5
    draw({ m_build->variable("x"),
        m_build->power({ m_build->number("2"),
            m_build->power({ m_build->number("3"), m_build->power({ m_build->number("4") }) }) }),
        m_build->variable("y"), m_build->subscript({ m_build->number("5") }) });
    const double size = m_options.Font.pointSizeF();
    QCOMPARE(recorded().text("x").font.pointSizeF(), size);
    // QCOMPARE compares doubles with a relative tolerance, so rounding in products such as 0.7 *
    // size does no harm.
    QCOMPARE(recorded().text("2").font.pointSizeF(), 0.7 * size);
    QCOMPARE(recorded().text("3").font.pointSizeF(), 0.4 * size);
    QCOMPARE(recorded().text("4").font.pointSizeF(), 0.4 * size);
    // 0.55 is 1 - 1.5 * 0.3: a subscript on the main line loses one and a half steps where a power
    // loses one.
    QCOMPARE(recorded().text("5").font.pointSizeF(), 0.55 * size);
}

void TestTypesetStructures::subscriptBaselineIsTheBasesDescentLower()
{
    RyEToken* y = m_build->variable("y");
    RyEToken* index = m_build->subscript({ m_build->number("1") });
    draw({ y, index });
    const RyESize base = y->extent;
    const RyESize inner = index->firstList.extent;
    // A lowered script has a negative raise. With a base align of 4 it is -4, and the index is
    // drawn at y = 304.
    QCOMPARE(index->extent.raise, -base.align);
    // For an index 14 high with align 3 under a base align of 4, the height is 21 and the align 7,
    // which leaves 14 pixels above the baseline.
    QCOMPARE(index->extent.height, inner.height + base.align + inner.align);
    QCOMPARE(index->extent.align, inner.align + base.align);
    QCOMPARE(recorded().text("1").at, QPointF(100 + base.width, 300 + base.align));
}

void TestTypesetStructures::builtUpFraction()
{
    // Numerator and denominator 20 high with a descent of 4.
    m_options.FractionGap = 5; // not used by built-up fractions
    // The sized boxes make the numbers independent of a font. Height is 20 + 20 + 4 for the space
    // round the bar, align is 0.8 of the denominator's 20, and width is the larger of 30 and 50.
    RyEToken* fraction = m_build->fraction({ m_build->sized(30, 20, 4) }, { m_build->sized(50, 20, 4) });
    const RyESize size = measure(fraction);
    QCOMPARE(size.height, 44);
    QCOMPARE(size.align, 16);
    QCOMPARE(size.width, 50);
    QCOMPARE(m_options.FractionGap, 5);

    // Drawn with real text: the bar 2 pixels above the denominator's top,
    // the numerator's bottom 2 pixels above the bar.
    RyEToken* a = m_build->variable("a");
    RyEToken* b = m_build->number("12");
    RyEToken* text = m_build->fraction({ a }, { b });
    draw({ text }, 100, 300);
    const RyESize T = text->extent;
    const RyESize N = text->firstList.extent;
    const RyESize D = text->secondList.extent;
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    // The denominator stands on the token's bottom edge, and bar and numerator are placed from its
    // top. With align 16 and a denominator 20 high that top is 296, so the bar lies at 294 and the
    // numerator's box ends at 292.
    const int denominatorTop = 300 + T.align - D.height;
    QCOMPARE(lines.first().line, QLineF(100, denominatorTop - 2, 100 + T.width, denominatorTop - 2));
    const PaintRecord numerator = recorded().text("a");
    // These are integer divisions, so an odd leftover width puts the spare pixel on the right.
    QCOMPARE(numerator.at, QPointF(100 + (T.width - N.width) / 2, denominatorTop - 4 - N.align));
    QCOMPARE(recorded().text("12").at, QPointF(100 + (T.width - D.width) / 2, 300 + T.align - D.align));
    // The bar in the token's pen: 1/16 of the font size.
    QCOMPARE(lines.first().pen.widthF(), m_options.Font.pointSizeF() / 16);
}

void TestTypesetStructures::builtUpFractionWithEmptyDenominator()
{
    // An empty denominator still takes up room: the font's average character width and its height
    // stand in for the missing box.
    RyEToken* fraction = m_build->fraction({ m_build->variable("a") }, {});
    draw({ fraction });
    const QFontMetrics font = metricsOf(fraction);
    const RyESize N = fraction->firstList.extent;
    // Measured as one average character ...
    QCOMPARE(fraction->extent.width, std::max(N.width, font.averageCharWidth()));
    QCOMPARE(fraction->extent.height, N.height + font.height() + 4);
    QCOMPARE(fraction->extent.align, int(0.8 * font.height()));
    // ... drawn as if the numerator stood below the bar as well.
    const int bar = 300 + fraction->extent.align - N.height - 2;
    QCOMPARE(recorded().ofKind(PaintRecord::Line).first().line.y1(), qreal(bar));
}

// A typed line with a letter, Latin or Greek, before "/": the letter stands
// above the bar and the fraction is all there is.
void TestTypesetStructures::typedLettersAreNumerators_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QStringList>("above"); // texts drawn above the bar
    QTest::addColumn<QStringList>("below");
    QTest::newRow("x/4") << "x/4" << 5 << QStringList { "x" } << QStringList { "4" };
    QTest::newRow("theta/4") << "\u03B8/4" << 5 << QStringList { "\u03B8" } << QStringList { "4" };
    QTest::newRow("theta/4 in text") << "\u03B8/4" << 0 << QStringList { "\u03B8" } << QStringList { "4" };
    // Digit and letter are separate texts, so both are looked up above the bar. This shows that
    // the whole product becomes the numerator, not just the letter next to the slash.
    QTest::newRow("3theta/2") << "3\u03B8/2" << 5 << QStringList { "3", "\u03B8" } << QStringList { "2" };
    QTest::newRow("pi/x") << "\u03C0/x" << 5 << QStringList { "\u03C0" } << QStringList { "x" };
    QTest::newRow("alpha/beta in text")
        << "\u03B1/\u03B2" << 0 << QStringList { "\u03B1" } << QStringList { "\u03B2" };
}

void TestTypesetStructures::typedLettersAreNumerators()
{
    QFETCH(QString, typed);
    QFETCH(int, preset);
    QFETCH(QStringList, above);
    QFETCH(QStringList, below);
    const RyEOptions options(preset);
    // The line is parsed instead of built by hand, so the choice of numerator is tested along with
    // the layout. Parsing, measuring and drawing all get the same options.
    m_equation->Set(typed, options);
    const RyESize box = m_equation->GetExtent(m_painter.get(), options);
    m_equation->Draw(m_painter.get(), 100, 300, options);

    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    const QLineF bar = lines.first().line;
    QCOMPARE(bar.y1(), bar.y2());
    // The bar spans the whole line: nothing stands beside the fraction.
    QCOMPARE(bar.x1(), 100.0);
    QCOMPARE(bar.x2(), 100.0 + box.width);
    // The exact count makes a slash painted as text, or any other stray text, fail here.
    QCOMPARE(drawnTexts().size(), above.size() + below.size());
    for (const QString& text : above) {
        const PaintRecord r = recorded().text(text);
        // A text that was not painted comes back as an empty record, so this is checked before its
        // position is used.
        QVERIFY2(r.text == text, qPrintable(text));
        QVERIFY2(r.at.y() < bar.y1() && r.at.x() >= bar.x1() && r.at.x() < bar.x2(), qPrintable(text));
    }
    for (const QString& text : below) {
        const PaintRecord r = recorded().text(text);
        QVERIFY2(r.text == text, qPrintable(text));
        QVERIFY2(r.at.y() > bar.y1() && r.at.x() >= bar.x1() && r.at.x() < bar.x2(), qPrintable(text));
    }
}

void TestTypesetStructures::smallFractionUsesTheFractionGap()
{
    m_options.FractionGap = 5;
    RyEToken* small
        = m_build->token(TK_SMALLFRACTION, "/", { m_build->sized(8, 20, 4) }, { m_build->sized(9, 10, 3) });
    // Here FractionGap does count: 0.3 * 5 = 1.5 pixels on either side of the bar, which makes the
    // height 20 + 10 + 3 = 33.
    const RyESize size = measure(small);
    QCOMPARE(size.width, 9);
    QCOMPARE(size.height, int(20 + 10 + 0.3 * 2 * 5));
    // 8 is 0.8 of the denominator's height of 10, the same share as in the built-up fraction.
    QCOMPARE(size.align, 8);
    // The denominator and one side's gap, 11.5, cut to 11 after the sum.
    QCOMPARE(small->tokenValue, int(10 + 0.3 * 5));

    RyEToken* drawn
        = m_build->token(TK_SMALLFRACTION, "/", { m_build->number("1") }, { m_build->number("2") });
    draw({ drawn });
    const RyESize T = drawn->extent;
    const RyESize N = drawn->firstList.extent;
    const RyESize D = drawn->secondList.extent;
    // The cut to whole pixels comes last. With T.align 8, D.height 10 and N.align 4 the sum is
    // 292.5 and the text is drawn at 292.
    QCOMPARE(recorded().text("1").at,
        QPointF(100 + (T.width - N.width) / 2, int(300 + T.align - D.height - 1.5 - N.align)));
    QCOMPARE(recorded().text("2").at, QPointF(100 + (T.width - D.width) / 2, 300 + T.align - D.align));
    // The bar's position follows the numerator's align and not the gap: an align of 4 puts it at
    // 296.
    QCOMPARE(recorded().ofKind(PaintRecord::Line).first().line,
        QLineF(100, 300 - N.align, 100 + T.width, 300 - N.align));
}

void TestTypesetStructures::columnStacksRows()
{
    // The first list is the upper row. "22" is the wider text, so it sets the column's width and
    // starts at 100, while "1" is centred over it.
    RyEToken* column
        = m_build->token(TK_COLUMN, QString(), { m_build->number("1") }, { m_build->number("22") });
    draw({ column });
    const QFontMetrics font = metricsOf(column);
    const RyESize A = column->firstList.extent;
    const RyESize B = column->secondList.extent;
    const RyESize T = column->extent;
    QCOMPARE(T.width, std::max(A.width, B.width));
    QCOMPARE(T.height, A.height + B.height + 4);
    QCOMPARE(T.align, int(font.descent() + 0.5 * B.height));
    // The rows are 4 pixels apart, and tokenValue marks the middle of that space, counted from the
    // bottom of the box.
    QCOMPARE(column->tokenValue, 2 + B.height);
    QCOMPARE(recorded().text("1").at,
        QPointF(100 + (T.width - A.width) / 2, 300 + T.align - B.height - A.align - 4));
    QCOMPARE(recorded().text("22").at, QPointF(100, 300 + T.align - B.align));
    // A column draws no bar.
    QVERIFY(recorded().ofKind(PaintRecord::Line).isEmpty());
}

void TestTypesetStructures::matrixColumnsAndRows()
{
    // 500 hundredths of a millimetre at 96 dots per inch: 18.9 pixels.
    m_options.MatrixHorizontalSpacing = 500;
    m_options.MatrixVerticalSpacing = 1000;
    m_options.MatrixAlign = 0;
    // One flat list fills the matrix: cells that follow each other go down a column, and a
    // separator starts the next one. This gives 1 over 2 beside 333 over 4.
    RyEToken* matrix = m_build->token(TK_MATRIX, QString(),
        { m_build->number("1"), m_build->number("2"), m_build->token(TK_SPACE, " "), m_build->number("333"),
            m_build->number("4") });
    draw({ matrix });

    const int first = matrix->matrixColWidth[0];
    QCOMPARE(first, metricsOf(matrix->firstList.GetAt(0)).horizontalAdvance("1"));
    // The column starts on a whole pixel, so 18.9 becomes 18 here, while the total width below
    // keeps the fraction until its final int().
    QCOMPARE(matrix->matrixColX[1], first + 18);
    QCOMPARE(matrix->matrixColWidth[1], metricsOf(matrix).horizontalAdvance("333"));
    QCOMPARE(matrix->matrixColWidth[2], 0);
    QCOMPARE(matrix->extent.width, int(first + matrix->matrixColWidth[1] + 500 * 96 / 2540.0));

    const RyESize cell = matrix->firstList.GetAt(0)->extent;
    // This is 37.8 pixels. For cells 20 high with align 4 the matrix is int(77.8) = 77 high, with
    // baselines at 16 and 20 + 57 - 4 = 73.
    const double vs = 1000 * 96 / 2540.0;
    QCOMPARE(matrix->extent.height, int(cell.height + cell.height + vs));
    QCOMPARE(matrix->extent.align, matrix->extent.height / 2);
    // Baselines from the top: one descent above each row's bottom.
    QCOMPARE(matrix->matrixRowY[0], cell.height - cell.align);
    QCOMPARE(matrix->matrixRowY[1], cell.height + int(cell.height + vs) - cell.align);

    // Row positions count from the top of the box, so that comes first: height 77 and align 38 put
    // it at 261.
    const int top = 300 - matrix->extent.height + matrix->extent.align;
    QCOMPARE(recorded().text("1").at, QPointF(100, top + matrix->matrixRowY[0]));
    QCOMPARE(recorded().text("2").at, QPointF(100, top + matrix->matrixRowY[1]));
    QCOMPARE(recorded().text("333").at, QPointF(100 + first + 18, top + matrix->matrixRowY[0]));
    QCOMPARE(recorded().text("4").at, QPointF(100 + first + 18, top + matrix->matrixRowY[1]));
    QCOMPARE(recorded().ofKind(PaintRecord::Text).size(), 4); // separators are not drawn
}

void TestTypesetStructures::matrixExtraSeparatorsWidenTheGap()
{
    m_options.MatrixHorizontalSpacing = 500;
    // The first separator counts as a full spacing and the second adds half of one: 18.9 + 9.4 =
    // 28.3, so the second column starts 28 pixels after the first one's end.
    RyEToken* matrix = m_build->token(TK_MATRIX, QString(),
        { m_build->number("1"), m_build->token(TK_SPACE, " "), m_build->token(TK_NOSPACE),
            m_build->number("2") });
    measure(matrix);
    const double hs = 500 * 96 / 2540.0;
    QCOMPARE(matrix->matrixColX[1], int(matrix->matrixColWidth[0] + hs + 0.5 * hs));
    QCOMPARE(matrix->matrixColWidth[2], 0); // no empty column
    // The half gap is cut to whole pixels before the rest is added. With both columns 8 wide the
    // inner int() gives 17, and 17 + 8 + 18.9 = 43.9 becomes 43; a single cut at the end would
    // give 44.
    QCOMPARE(matrix->extent.width,
        int(int(matrix->matrixColWidth[0] + 0.5 * hs) + matrix->matrixColWidth[1] + hs));
}

void TestTypesetStructures::matrixCellAlignment_data()
{
    QTest::addColumn<int>("align");
    QTest::newRow("left") << 0;
    QTest::newRow("centred") << 1;
    QTest::newRow("right") << 2;
}

void TestTypesetStructures::matrixCellAlignment()
{
    QFETCH(int, align);
    m_options.MatrixAlign = align;
    RyEToken* matrix
        = m_build->token(TK_MATRIX, QString(), { m_build->number("1"), m_build->number("12345") });
    draw({ matrix });
    const int column = matrix->matrixColWidth[0];
    const int cell = matrix->firstList.GetAt(0)->extent.width;
    // Without spare width the three alignments would give the same position and the test would
    // prove nothing.
    QVERIFY(column > cell);
    // For a column of 40 and a cell of 8 the shift is 0, 16 or 32.
    const int dx = align == 0 ? 0 : align == 1 ? (column - cell) / 2 : column - cell;
    QCOMPARE(recorded().text("1").at.x(), qreal(100 + dx));
    // The widest cell fills its column, so it stays at 100 whatever the alignment.
    QCOMPARE(recorded().text("12345").at.x(), qreal(100));
}

void TestTypesetStructures::matrixBeyondItsTablesIsCut()
{
    // 25 rows in one column, then 24 more columns of one cell: only 20 of each are laid out.
    QVector<RyEToken*> cells;
    // The texts match the row indexes, so "19" is the last row that fits and "20" the first left
    // out.
    for (int r = 0; r < 25; ++r)
        cells << m_build->number(QString::number(r));
    // The numbers already take column 0, so c0 is column 1, c18 is column 19 and c19 is the first
    // column to be dropped.
    for (int c = 0; c < 24; ++c)
        cells << m_build->token(TK_SPACE, " ") << m_build->number(QStringLiteral("c%1").arg(c));
    RyEToken* matrix = m_build->token(TK_MATRIX);
    for (RyEToken* cell : cells)
        matrix->firstList.Add(cell);
    // A list that starts with separators adds a gap before an empty column.
    RyEToken* leading = m_build->token(TK_MATRIX, QString(),
        { m_build->token(TK_SPACE, " "), m_build->token(TK_SPACE, " "), m_build->number("7") });
    draw({ matrix, leading });

    // Index 19 is the last one laid out in both directions. A strictly larger offset shows that it
    // was filled in.
    QVERIFY(matrix->matrixRowY[19] > matrix->matrixRowY[18]);
    QVERIFY(matrix->matrixColX[19] > matrix->matrixColX[18]);
    QVERIFY(recorded().text("19").kind == PaintRecord::Text && !recorded().text("19").text.isEmpty());
    QVERIFY(recorded().text("20").text.isEmpty());
    QVERIFY(!recorded().text("c18").text.isEmpty());
    QVERIFY(recorded().text("c19").text.isEmpty());
    // The 20th row lies one row pitch below the 19th, like every other row.
    QCOMPARE(
        matrix->matrixRowY[19] - matrix->matrixRowY[18], matrix->matrixRowY[18] - matrix->matrixRowY[17]);
    QVERIFY(!recorded().text("7").text.isEmpty());
}

void TestTypesetStructures::squareRoot()
{
    RyEToken* root = m_build->token(TK_SQRT, "sqrt", { m_build->variable("x"), m_build->number("2") });
    draw({ root });
    const RyESize R = root->firstList.extent;
    const RyESize T = root->extent;
    const QFontMetrics font = metricsOf(root);
    QCOMPARE(T.width, int(R.width + RyERootRender::Slope * R.height));
    // The added descent lies wholly above the radicand, because the align stays the radicand's
    // own.
    QCOMPARE(T.height, font.descent() + R.height);
    QCOMPARE(T.align, R.align);

    // The radicand starts on a whole pixel while the bar keeps its fractional start, so the two
    // can differ by less than a pixel.
    const int dx = int(RyERootRender::Slope * R.height);
    QCOMPARE(recorded().text("x").at, QPointF(100 + dx, 300));
    // The hook's first point, then the rising stroke and the bar over the radicand.
    const double foot = 300 + T.align - font.descent() / 2;
    const QVector<PaintRecord> polygons = recorded().ofKind(PaintRecord::Polygon);
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.first().polygon.first(), QPointF(100, foot - 0.25 * R.height));
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 2);
    // descent() is an int, so halving 5 gives 2. With align 4 and a radicand 20 high the bar then
    // lies at 300 + 4 - 20 - 2 = 282, 2 pixels above the radicand.
    const double barY = 300 + T.align - R.height - font.descent() / 2;
    QCOMPARE(lines.at(1).line,
        QLineF(100 + RyERootRender::Slope * R.height, barY, 100 + RyERootRender::Slope * R.height + R.width,
            barY));
}

void TestTypesetStructures::squareRootOfNothing()
{
    RyEToken* root = m_build->token(TK_SQRT, "sqrt");
    const RyESize size = measure(root);
    const QFontMetrics font = metricsOf(root);
    // With no radicand to measure, the sign is sized for one average character, as high as the
    // font plus two pen widths. This is cut to an int before the slope is applied.
    const int innerHeight = int(font.height() + 2 * m_options.GeneralPen.widthF());
    QCOMPARE(size.width, int(font.averageCharWidth() + RyERootRender::Slope * innerHeight));
    QCOMPARE(size.height, font.descent() + innerHeight);
}

// The radical sign typed in an entry is drawn as the square root it stands
// for, over what the evaluation takes as its radicand: the texts under the
// bar and those beside the root.
void TestTypesetStructures::typedRootSignCoversItsRadicand_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("under"); // texts drawn under the bar
    QTest::addColumn<QStringList>("before"); // texts drawn left of the root
    QTest::addColumn<QStringList>("after"); // texts drawn right of the root
    const QStringList none;
    QTest::newRow("a letter") << "\u221Ax" << QStringList { "x" } << none << none;
    // The radicand takes in the implied product 3x and ends at the plus sign.
    QTest::newRow("a product") << "2\u221A3x+1" << QStringList { "3", "x" } << QStringList { "2" }
                               << QStringList { "+", "1" };
    QTest::newRow("a power") << "\u221Ax^2" << QStringList { "x", "2" } << none << none;
    QTest::newRow("a function") << "\u221Asin x" << QStringList { "sin", "x" } << none << none;
    // The letter x is not listed because it occurs twice in this line, and a lookup by text cannot
    // tell the two apart.
    QTest::newRow("a bracket") << "\u221A(x+1)x" << QStringList { "+", "1" } << none << none;
    QTest::newRow("the typed name") << "sr sin x" << QStringList { "sin", "x" } << none << none;
}

void TestTypesetStructures::typedRootSignCoversItsRadicand()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, under);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    const RyEOptions options(5);
    m_equation->Set(typed, options);
    m_equation->GetExtent(m_painter.get(), options);
    m_equation->Draw(m_painter.get(), 100, 300, options);

    // The rising stroke, then the bar.
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    // The count also guards the index used for the bar, since another root or a fraction would add
    // lines.
    QCOMPARE(lines.size(), 2);
    const QLineF bar = lines.at(1).line;
    QCOMPARE(bar.y1(), bar.y2());
    // The sign is made of strokes and must not be painted as a character too.
    QVERIFY(!drawnTexts().contains(QStringLiteral("\u221A")));
    for (const QString& text : under) {
        const PaintRecord r = recorded().text(text);
        QVERIFY2(r.text == text, qPrintable(text));
        // The radicand starts at the whole pixel of the bar's start.
        QVERIFY2(r.at.x() > bar.x1() - 1 && r.at.x() < bar.x2() && r.at.y() > bar.y1(), qPrintable(text));
    }
    // The hook is where the root starts.
    const double hook = recorded().ofKind(PaintRecord::Polygon).first().bounds.left();
    for (const QString& text : before)
        QVERIFY2(recorded().text(text).at.x() < hook, qPrintable(text));
    for (const QString& text : after)
        QVERIFY2(recorded().text(text).at.x() >= bar.x2(), qPrintable(text));
}

void TestTypesetStructures::nthRoot()
{
    RyEToken* root = m_build->token(TK_ROOT, "root", { m_build->variable("x") }, { m_build->number("3") });
    draw({ root });
    const RyESize R = root->firstList.extent;
    const RyESize I = root->secondList.extent;
    const QFontMetrics font = metricsOf(root);
    const int H = font.descent() + R.height;
    QCOMPARE(root->extent.width, int(R.width + RyERootRender::Slope * R.height) + I.width);
    // The index starts a third of the way up, so it decides the height only when it is taller than
    // the other two thirds. With H = 30 an index of 14 gives 24, and H wins.
    QCOMPARE(root->extent.height, std::max(H, H / 3 + I.height));
    // The index is smaller, up and to the left of the sign.
    QVERIFY(recorded().text("3").font.pointSizeF() < m_options.Font.pointSizeF());
    QCOMPARE(recorded().text("3").at, QPointF(100, 300 - R.height / 3));
    // The sign moves left under the index by three quarters of the slant that belongs to the
    // index's height. With an index 8 wide and a slant of 8 it starts 2 pixels in. The extent's
    // width above still counts the whole index.
    const int xr = 100 + int(I.width - 0.75 * int(RyERootRender::Slope * I.height));
    QCOMPARE(recorded().text("x").at, QPointF(xr + int(RyERootRender::Slope * R.height), 300));
}

void TestTypesetStructures::longDivision()
{
    // The dividend is the first list and the divisor the second, although the divisor is drawn on
    // the left.
    RyEToken* division
        = m_build->token(TK_LONGDIV, "div", { m_build->number("144") }, { m_build->number("12") });
    draw({ division });
    const RyESize A = division->firstList.extent;
    const RyESize B = division->secondList.extent;
    const QFontMetrics font = metricsOf(division);
    const int h = A.height;
    // Half the dividend's height is kept for the bracket. For h = 20 that is 10 pixels, of which
    // int(6.6) = 6 lie before the dividend.
    QCOMPARE(division->extent.width, int(A.width + 0.5 * h) + B.width);
    QCOMPARE(division->extent.height, font.descent() + h);

    const int x1 = 100 + B.width;
    QCOMPARE(recorded().text("12").at, QPointF(100, 300));
    QCOMPARE(recorded().text("144").at, QPointF(x1 + int(0.33 * h), 300));
    // The bar runs along the very top of the dividend's box: 284 for a height of 20 and an align
    // of 4.
    const int top = 300 - h + A.align;
    QCOMPARE(recorded().ofKind(PaintRecord::Line).first().line,
        QLineF(x1, top, int(x1 + A.width + 0.33 * h), top));
    // The bracket: the right half of an ellipse of the dividend's height.
    const QRectF arc = recorded().ofKind(PaintRecord::Path).first().bounds;
    QVERIFY(qAbs(arc.top() - top) < 1);
    QVERIFY(qAbs(arc.bottom() - (top + h)) < 1);
    QVERIFY(qAbs(arc.left() - x1) < 1);
}

// Supplies main(), which makes this test its own program. The .moc file has to be included because
// a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestTypesetStructures)
#include "tst_typesetstructures.moc"
