/*
 * Builds accent, vector and arc tokens by hand, draws them through the fixture and compares two
 * results: the extents that drawing leaves in the tokens, and the paint calls kept by the
 * recorder. Expected numbers are worked out from the metrics of the font in use, so no pixel size
 * of a font is written down. Records pile up over successive draws, so a test that draws twice and
 * looks something up again clears them in between. Painter coordinates grow downwards: a smaller y
 * is higher on the page.
 */
#include "equation/RyFontSetup.h"

#include "TypesetFixture.h"

#include <QtTest>

#include <algorithm>

// Accents, the marks of vectors and arcs over letters.
class TestAccents : public QObject, private TypesetFixture
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the fonts are in place before any metrics
    // are taken.
    void initTestCase() { RyFontSetup::install(); }
    void init();
    void cleanup() { endFixture(); }

    void accentBaseOfALoneLetter_data();
    void accentBaseOfALoneLetter();
    void dotSitsLowerOverAShortLetter();
    void accentOverNothingUsesOneCharacter();
    void accentOverSeveralTokensUsesTheListHeight();
    void hatTakesHalfAnAscentMore();
    void abVectorMarks_data();
    void abVectorMarks();
    void lowerCaseVectorMarksBelowTheLetter_data();
    void lowerCaseVectorMarksBelowTheLetter();
    void lowerCaseVectorArrowIsAlwaysFilled();
    void lowerCaseVectorLetterCentredOnTheAverageWidth();
    void indicatedVectorsMeasureAlikeAndDifferInHeads();
    void arcOverLetters();

private:
    // The room an arrow takes over its base in a font of this descent.
    static int arrowRoom(int descent) { return std::max(descent, static_cast<int>(1.33 * descent)); }
    // The tips (first corners) of the filled arrow heads drawn.
    QList<QPointF> headTips() const
    {
        // Relies on each head polygon starting at its tip. Open heads are drawn as lines and so do
        // not show up here.
        QList<QPointF> tips;
        for (const PaintRecord& r : recorded().ofKind(PaintRecord::Polygon))
            tips << r.polygon.first();
        return tips;
    }
};

void TestAccents::init()
{
    resetFixture();
    // Style 0 fills the arrow heads, which makes them polygons that headTips() can find. Tests
    // that want style 1 set it themselves.
    m_options.ArrowHeadStyle = 0;
}

void TestAccents::accentBaseOfALoneLetter_data()
{
    QTest::addColumn<QString>("letter");
    // A lowered base is three quarters of the letter's height. The last row shows that the choice
    // goes by letter, not by shape: "p" has no ascender either, yet keeps its full height.
    QTest::addColumn<bool>("lowered");
    QTest::newRow("x: no ascender") << "x" << true;
    QTest::newRow("z: no ascender") << "z" << true;
    QTest::newRow("b: ascender") << "b" << false;
    QTest::newRow("p: not in the table") << "p" << false;
}

void TestAccents::accentBaseOfALoneLetter()
{
    QFETCH(QString, letter);
    QFETCH(bool, lowered);
    RyEToken* variable = m_build->variable(letter);
    RyEToken* accent = m_build->token(TK_MODIFIER, ":", { variable });
    draw({ accent });
    // Extents are filled in while drawing, so the letter's height can be read only after draw().
    // The product below is cut to an int: a lowered letter 21 high gives 15.75 and so a base of
    // 15, and the accent then adds one descent on top.
    const int letterHeight = variable->extent.height;
    QCOMPARE(accent->firstList.extent.height, lowered ? static_cast<int>(letterHeight * 0.75) : letterHeight);
    QCOMPARE(accent->extent.height, accent->firstList.extent.height + metricsOf(accent).descent());
}

void TestAccents::dotSitsLowerOverAShortLetter()
{
    draw({ m_build->token(TK_MODIFIER, ":", { m_build->variable("x") }) });
    const PaintRecord overX = recorded().text(".");
    // Both draws record a ".", so the first one has to go before the second can be looked up by
    // its text.
    m_recorder.engine.records.clear();
    draw({ m_build->token(TK_MODIFIER, ":", { m_build->variable("b") }) });
    const PaintRecord overB = recorded().text(".");
    QVERIFY(overX.at.y() > overB.at.y());
    QVERIFY(overX.at.y() < 300); // still above the baseline
}

void TestAccents::accentOverNothingUsesOneCharacter()
{
    RyEToken* accent = m_build->token(TK_MODIFIER, "_");
    draw({ accent }, 20, 100);
    const QFontMetrics font = metricsOf(accent);
    // With no argument the box is one average character wide and a line plus a descent high. The
    // bar lies one line above the baseline: with a height of 20 and a width of 9 it runs from (20,
    // 80) to (29, 80).
    QCOMPARE(accent->extent.width, font.averageCharWidth());
    QCOMPARE(accent->extent.height, font.height() + font.descent());
    const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().line,
        QLineF(20, 100 - font.height(), 20 + font.averageCharWidth(), 100 - font.height()));
}

void TestAccents::accentOverSeveralTokensUsesTheListHeight()
{
    RyEToken* accent = m_build->token(TK_MODIFIER, "::", { m_build->variable("x"), m_build->variable("x") });
    draw({ accent });
    // A separate list of the same two letters gives the expected size. Although both are short
    // letters, the three-quarter rule for a lone letter does not apply to them, and the full list
    // height counts.
    RyETokenList alone;
    alone.Add(m_build->variable("x"));
    alone.Add(m_build->variable("x"));
    const RyESize list = measure(alone);
    QCOMPARE(accent->firstList.extent, list);
    QCOMPARE(accent->extent.height, list.height + metricsOf(accent).descent());
    int dots = 0;
    for (const PaintRecord& r : recorded().ofKind(PaintRecord::Text))
        dots += r.text == QLatin1String(".");
    QCOMPARE(dots, 2);
}

void TestAccents::hatTakesHalfAnAscentMore()
{
    RyEToken* accent = m_build->token(TK_MODIFIER, "^^", { m_build->number("7") });
    draw({ accent });
    const QFontMetrics font = metricsOf(accent);
    // Half the ascent is an integer division, so an ascent of 15 adds 7. The hat is recorded as a
    // single "^" although the token's text is "^^".
    QCOMPARE(accent->extent.height, accent->firstList.extent.height + font.descent() + font.ascent() / 2);
    QVERIFY(recorded().text("^").at.y() < recorded().text("7").at.y());
}

void TestAccents::abVectorMarks_data()
{
    QTest::addColumn<int>("doubleCaps");
    QTest::addColumn<int>("headStyle");
    // Counts all recorded lines, shaft included. An open head is two strokes, so arrows both ways
    // with open heads make 1 + 2 * 2 = 5 lines and no polygon.
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("heads"); // filled
    QTest::newRow("0: letters only") << 0 << 0 << 0 << 0;
    QTest::newRow("1: arrow") << 1 << 0 << 1 << 1;
    QTest::newRow("2: bar") << 2 << 0 << 1 << 0;
    QTest::newRow("3: arrows both ways") << 3 << 0 << 1 << 2;
    QTest::newRow("3 with open heads") << 3 << 1 << 5 << 0;
}

void TestAccents::abVectorMarks()
{
    QFETCH(int, doubleCaps);
    QFETCH(int, headStyle);
    QFETCH(int, lines);
    QFETCH(int, heads);
    m_options.DoubleCaps = doubleCaps;
    m_options.ArrowHeadStyle = headStyle;
    RyEToken* vector = m_build->token(TK_ABVECTOR, "AB");
    draw({ vector }, 20, 100);

    const QFontMetrics font = metricsOf(vector);
    // The bar of style 2 takes the same room as an arrow, and only style 0 takes none. The room is
    // 1.33 descents cut to an int: a descent of 4 gives 5, while 3 gives 3.99 and so stays 3.
    const int room = doubleCaps == 0 ? 0 : arrowRoom(font.descent());
    QCOMPARE(vector->extent.width, std::max(font.horizontalAdvance("AB"), font.averageCharWidth()));
    QCOMPARE(vector->extent.height, font.height() + room);
    // The align comes from the options' font, not from the token's own metrics used in the lines
    // above. The mark changes neither the align nor the place of the letters.
    QCOMPARE(vector->extent.align, optionsMetrics().descent());
    QCOMPARE(recorded().ofKind(PaintRecord::Line).size(), lines);
    QCOMPARE(recorded().ofKind(PaintRecord::Polygon).size(), heads);
    QCOMPARE(recorded().text("AB").at, QPointF(20, 100));
}

void TestAccents::lowerCaseVectorMarksBelowTheLetter_data()
{
    QTest::addColumn<int>("displayVect");
    QTest::addColumn<QString>("letter");
    // A letter with a descender pushes the tilde down by one whole descent (15 to 21 sixths) and
    // the underline by two thirds of one (4 to 8 sixths).
    QTest::addColumn<int>("sixths"); // sixths of a descent below the baseline
    QTest::newRow("tilde under x") << 2 << "x" << 15;
    QTest::newRow("tilde under y: below its descender") << 2 << "y" << 21;
    QTest::newRow("underline of x") << 1 << "x" << 4;
    QTest::newRow("underline of y: below its descender") << 1 << "y" << 8;
}

void TestAccents::lowerCaseVectorMarksBelowTheLetter()
{
    QFETCH(int, displayVect);
    QFETCH(QString, letter);
    QFETCH(int, sixths);
    m_options.DisplayVect = displayVect;
    RyEToken* vector = m_build->token(TK_LCVECTOR, letter);
    draw({ vector }, 20, 100);
    // Multiplying before dividing matters with ints: for a descent of 5 the underline of "x" lies
    // 4 * 5 / 6 = 3 below the baseline, whereas 4 / 6 taken first would be 0.
    const int below = sixths * metricsOf(vector).descent() / 6;
    // The tilde is drawn as text and found by its character; the underline is a painter line.
    if (displayVect == 2) {
        QCOMPARE(recorded().text("~").at.y(), 100.0 + below);
    } else {
        const QVector<PaintRecord> lines = recorded().ofKind(PaintRecord::Line);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().line.y1(), 100.0 + below);
    }
}

void TestAccents::lowerCaseVectorArrowIsAlwaysFilled()
{
    m_options.DisplayVect = 3;
    // Style 1 opens the heads over "AB", but must not do so here. An open head would leave no
    // polygon and add two strokes to the shaft.
    m_options.ArrowHeadStyle = 1;
    RyEToken* vector = m_build->token(TK_LCVECTOR, "v");
    draw({ vector });
    QCOMPARE(recorded().ofKind(PaintRecord::Polygon).size(), 1);
    QCOMPARE(recorded().ofKind(PaintRecord::Line).size(), 1); // the shaft
    const QFontMetrics font = metricsOf(vector);
    QCOMPARE(vector->extent.height, font.height() + arrowRoom(font.descent()));
    QCOMPARE(recorded().text("v").font.bold(), true);
}

void TestAccents::lowerCaseVectorLetterCentredOnTheAverageWidth()
{
    m_options.DisplayVect = 1;
    RyEToken* narrow = m_build->token(TK_LCVECTOR, "i");
    draw({ narrow }, 20, 100);
    const QFontMetrics font = metricsOf(narrow);
    // The difference is halved as an int before it is added: an average width of 11 and an "i" of
    // 5 put the letter at 23. For a letter wider than the average, such as "m", the difference is
    // negative and the letter starts left of the origin.
    QCOMPARE(recorded().text("i").at.x(), 20.0 + (font.averageCharWidth() - font.horizontalAdvance('i')) / 2);
    m_recorder.engine.records.clear();
    draw({ m_build->token(TK_LCVECTOR, "m") }, 20, 100);
    QVERIFY(recorded().text("m").at.x() < 20);
}

void TestAccents::indicatedVectorsMeasureAlikeAndDifferInHeads()
{
    RyEToken* right = m_build->token(TK_IVRIGHT, "", { m_build->variable("u"), m_build->variable("v") });
    draw({ right }, 20, 100);
    const int width = right->firstList.extent.width;
    // The y is taken from the tip itself, so this checks the number of heads and their x. value(0)
    // yields a default point when no head was drawn, so that case ends as a failed comparison and
    // not as an access out of range.
    QCOMPARE(headTips(), QList<QPointF>({ QPointF(20 + width, headTips().value(0).y()) }));
    // The shaft runs above the contents.
    const QLineF shaft = recorded().ofKind(PaintRecord::Line).first().line;
    QCOMPARE(shaft.x1(), 20.0);
    QCOMPARE(shaft.x2(), 20.0 + width);
    // The top of the contents is the baseline less the height plus the align: 100 - 25 + 5 = 80
    // for contents 25 high with 5 below the baseline.
    QVERIFY(shaft.y1() < 100 - right->firstList.extent.height + right->firstList.extent.align);

    m_recorder.engine.records.clear();
    RyEToken* left = m_build->token(TK_IVLEFT, "", { m_build->variable("u"), m_build->variable("v") });
    draw({ left }, 20, 100);
    QCOMPARE(left->extent, right->extent);
    QCOMPARE(headTips().size(), 1);
    QCOMPARE(headTips().first().x(), 20.0);

    m_recorder.engine.records.clear();
    RyEToken* both = m_build->token(TK_IVBOTH, "", { m_build->variable("u"), m_build->variable("v") });
    draw({ both }, 20, 100);
    QCOMPARE(both->extent, right->extent);
    // With heads at both ends only their number is checked; the equal extent above shows that the
    // second head takes no further room.
    QCOMPARE(headTips().size(), 2);
}

void TestAccents::arcOverLetters()
{
    RyEToken* arc = m_build->token(TK_ARC, "", { m_build->variable("A"), m_build->variable("B") });
    draw({ arc }, 20, 100);
    const int d = metricsOf(arc).descent();
    QCOMPARE(arc->extent.height, arc->firstList.extent.height + arrowRoom(d));
    QCOMPARE(arc->extent.width, arc->firstList.extent.width);
    // The upper half of an ellipse over the letters, its ends on their top.
    const QVector<PaintRecord> paths = recorded().ofKind(PaintRecord::Path);
    QCOMPARE(paths.size(), 1);
    const int top = 100 - arc->firstList.extent.height + arc->firstList.extent.align;
    // The path is set one pixel right of the origin and, as its bottom shows, one pixel below the
    // top of the letters, while its width stays that of the contents.
    QCOMPARE(qRound(paths.first().bounds.left()), 21);
    QCOMPARE(qRound(paths.first().bounds.width()), arc->firstList.extent.width);
    QCOMPARE(qRound(paths.first().bounds.bottom()), top + 1);
    // The two letters are the only texts, so the arc is a drawn path and not a character of a
    // font.
    QCOMPARE(recorded().ofKind(PaintRecord::Text).size(), 2);
}

// The main() from this macro creates the application object that font metrics need. The class has
// Q_OBJECT in a source file, so the moc output is included after it.
QTEST_MAIN(TestAccents)
#include "tst_accents.moc"
