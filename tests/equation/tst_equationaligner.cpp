/*
 * Checks how equations written one under another are lined up at their relation signs. A test
 * parses its lines into equations that the fixture owns, lends raw pointers to the aligner,
 * measures, aligns and measures again, then reads positions from the root tokens. Alignment shows
 * up as TK_DELTA gap tokens put into the root lists, so the tests look at token types as well as x
 * positions. Measuring has to come before aligning and again after it, since positions are summed
 * from cached widths.
 */
#include "equation/RyEToken.h"
#include "equation/RyEquation6.h"
#include "equation/RyEquationAligner.h"
#include "equation/RyFontSetup.h"
#include "equation/TokenDump.h"

#include "PaintRecorder.h"

#include <QPainter>
#include <QtTest>

#include <memory>
#include <vector>

// Lets the token type travel through QVariant, which addColumn and QFETCH need in the anchorKinds
// test.
Q_DECLARE_METATYPE(RyETokenTypes)

class TestEquationAligner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RyFontSetup::install(); }
    void init();
    // Ends the painter before the next init() makes one on the same recorder; a paint device takes
    // only one active painter at a time.
    void cleanup() { m_painter.reset(); }

    void relationSignsStartAtTheSameX();
    void continuationLineSitsOnePixelRight();
    void linesBeginningWithASignAlignTheTextAfterIt();
    void lineWithoutSignGetsOnlyTheLeadGaps();
    void bothAnchorsGiveTheGapsInOrder();
    void signAtTheEndGetsNoGapAfterIt();
    void emptyLinesDoNotCount();
    void singleEquationIsUntouched();
    void aligningAgainReplacesTheGaps();
    void maxLeftGapOnlyGrows();
    void anchorKinds_data();
    void anchorKinds();
    void gapsOutsideTheListAreRefused();

private:
    // Parses the lines, measures them and hands them to the aligner.
    void setLines(const QStringList& texts)
    {
        // The aligner holds raw pointers into m_equations, so both lists are emptied together. Its
        // maxLeftGap is left as it is, which maxLeftGapOnlyGrows depends on.
        m_equations.clear();
        m_aligner.equations.clear();
        for (const QString& text : texts) {
            m_equations.push_back(std::make_unique<RyEquation6>());
            m_equations.back()->Set(text, m_options);
            m_aligner.equations << m_equations.back().get();
        }
        measureAll();
    }
    void measureAll()
    {
        for (auto& equation : m_equations)
            equation->GetExtent(m_painter.get(), m_options);
    }
    RyEquation6& line(int i) { return *m_equations.at(static_cast<size_t>(i)); }
    // Left edge of the n-th root token of the type, from the cached widths.
    int xOf(int lineIndex, RyETokenTypes type, int n = 0)
    {
        // Offsets are computed afresh from the widths, so a call after alignAndMeasure() sees the
        // new gaps.
        RyETokenList& list = line(lineIndex).rootList;
        list.SetxOffsets();
        for (RyEToken* token : list) {
            // n goes down only on a token of the right type, because && skips the second test
            // otherwise. With n = 1 the first match lowers it to 0 and the second is returned.
            if (token->type == type && n-- == 0)
                return token->xOffset;
        }
        // Two missing tokens would both give -1 and compare as equal, so a test has to be sure
        // that its token is there.
        return -1;
    }
    int widthOf(int lineIndex, RyETokenTypes type)
    {
        for (RyEToken* token : line(lineIndex).rootList) {
            if (token->type == type)
                return token->extent.width;
        }
        return -1;
    }
    QList<RyETokenTypes> typesOf(int lineIndex)
    {
        QList<RyETokenTypes> types;
        for (RyEToken* token : line(lineIndex).rootList)
            types << token->type;
        return types;
    }
    void alignAndMeasure()
    {
        // Aligning changes the root lists, so the widths read afterwards must come from a new
        // measurement.
        m_aligner.align();
        measureAll();
    }

    RyEOptions m_options { EP_TEXT };
    // Declared before m_painter, so the painter is destroyed first and never outlives its device.
    PaintRecorder m_recorder;
    std::unique_ptr<QPainter> m_painter;
    std::vector<std::unique_ptr<RyEquation6>> m_equations;
    RyEquationAligner m_aligner;
};

void TestEquationAligner::init()
{
    m_options = RyEOptions(EP_TEXT);
    m_painter = std::make_unique<QPainter>(&m_recorder);
    // A new aligner drops the pointers and the maxLeftGap of the previous test.
    m_aligner = RyEquationAligner();
}

void TestEquationAligner::relationSignsStartAtTheSameX()
{
    setLines({ "y=2x+1", "3y=x" });
    const int shortLeft = xOf(0, TK_EQUAL);
    const int longLeft = xOf(1, TK_EQUAL);
    // Without a difference at the start, the comparisons below would hold even if nothing were
    // moved.
    QVERIFY2(shortLeft < longLeft, qPrintable(dumpTokens(line(0).rootList)));

    alignAndMeasure();
    QCOMPARE(xOf(0, TK_EQUAL), longLeft);
    QCOMPARE(xOf(1, TK_EQUAL), longLeft);
    // The shorter left-hand side is padded at the start of its line.
    QCOMPARE(line(0).leftGap, longLeft - shortLeft);
    // The left gap is expected at index 2 and carries the whole difference. With signs at 10 and
    // 18 it would be 8.
    QCOMPARE(line(0).rootList.TokenAt(2), TK_DELTA);
    QCOMPARE(line(0).rootList.GetAt(2)->tokenValue, longLeft - shortLeft);
    // The line with the widest left side sets the common position and needs no padding itself.
    QCOMPARE(line(1).leftGap, 0);
    // The right-hand sides start together as well.
    QCOMPARE(xOf(0, TK_NUMBER), xOf(1, TK_VARIABLE, 1));
}

void TestEquationAligner::continuationLineSitsOnePixelRight()
{
    setLines({ "y=x+1", "=x+1+0" });
    const int y = widthOf(0, TK_VARIABLE);
    alignAndMeasure();
    // Below a line whose sign follows some text, a sign at the start counts as the main anchor,
    // not as the lead anchor.
    QVERIFY2(
        !line(1).leadAnchor.found() && line(1).mainAnchor.found(), qPrintable(dumpTokens(line(1).rootList)));
    QCOMPARE(xOf(1, TK_EQUAL), xOf(0, TK_EQUAL) + 1);
    // The line starts with a gap as wide as "y" plus one.
    QCOMPARE(line(1).TotalDeltas(), y + 1);
    QCOMPARE(line(1).rootList.TokenAt(0), TK_DELTA);
}

void TestEquationAligner::linesBeginningWithASignAlignTheTextAfterIt()
{
    setLines({ "= x+1", "=2x" });
    // The space is a token of its own, so before aligning the text after the two signs starts at
    // different places.
    QVERIFY(line(0).rootList.TokenAt(1) == TK_SPACE);
    alignAndMeasure();
    QVERIFY(line(0).leadAnchor.found() && line(1).leadAnchor.found());
    QCOMPARE(xOf(0, TK_EQUAL), 0);
    QCOMPARE(xOf(1, TK_EQUAL), 0);
    // The second line has no space, so a gap must make up for the one in the first.
    QCOMPARE(xOf(1, TK_NUMBER), xOf(0, TK_VARIABLE));
}

void TestEquationAligner::lineWithoutSignGetsOnlyTheLeadGaps()
{
    setLines({ "=a", "b+c" });
    const int sign = widthOf(0, TK_EQUAL);
    alignAndMeasure();
    QCOMPARE(typesOf(1), QList<RyETokenTypes>({ TK_DELTA, TK_DELTA, TK_VARIABLE, TK_ADD, TK_VARIABLE }));
    // The first gap stands in for the lead sign that this line lacks, so "b" starts under "a".
    QCOMPARE(line(1).rootList.GetAt(0)->tokenValue, sign);
    QCOMPARE(xOf(1, TK_VARIABLE), xOf(0, TK_VARIABLE));
}

void TestEquationAligner::bothAnchorsGiveTheGapsInOrder()
{
    setLines({ "=y=1", "=3y=x" });
    alignAndMeasure();
    // lead sign, its width and space gaps, left gap, left side, gap, sign, gap, the rest
    QCOMPARE(typesOf(1),
        QList<RyETokenTypes>({ TK_EQUAL, TK_DELTA, TK_DELTA, TK_DELTA, TK_NUMBER, TK_VARIABLE, TK_DELTA,
            TK_EQUAL, TK_DELTA, TK_VARIABLE }));
    // n = 1 picks the second sign of each line, the main anchor; the first is the lead sign.
    QCOMPARE(xOf(0, TK_EQUAL, 1), xOf(1, TK_EQUAL, 1));
    QVERIFY(line(0).leftGap > 0);
}

void TestEquationAligner::signAtTheEndGetsNoGapAfterIt()
{
    setLines({ "y=", "3y=x" });
    alignAndMeasure();
    // A gap added after the sign would be the last token here instead of the sign.
    QCOMPARE(line(0).rootList.TokenAt(line(0).rootList.count() - 1), TK_EQUAL);
    QCOMPARE(xOf(0, TK_EQUAL), xOf(1, TK_EQUAL));
}

void TestEquationAligner::emptyLinesDoNotCount()
{
    setLines({ "y=x+1", "" });
    // A line without text but with a leading sign in its list.
    RyEquation6& empty = line(1);
    // Parsing an empty text gives no sign, so one is added by hand from the equation's own
    // factory.
    empty.rootList.Add(empty.factory.Create(TK_EQUAL));
    empty.rootList.GetAt(0)->text = "=";
    // The list was changed without Set(), so the flag has to ask for a new measurement.
    empty.measure = true;
    measureAll();
    alignAndMeasure();
    QVERIFY(!empty.mainAnchor.found());
    QCOMPARE(empty.leftGap, 0);
    QCOMPARE(empty.TotalDeltas(), 0);
}

void TestEquationAligner::singleEquationIsUntouched()
{
    setLines({ "y=2x+1" });
    const QString before = dumpTokens(line(0).rootList);
    alignAndMeasure();
    QCOMPARE(dumpTokens(line(0).rootList), before);
    // With nothing to align to, the anchor stays as a default one.
    QCOMPARE(line(0).mainAnchor, RyEAnchor());
    QVERIFY(!line(0).measure);
}

void TestEquationAligner::aligningAgainReplacesTheGaps()
{
    setLines({ "y=2x+1", "3y=x" });
    alignAndMeasure();
    const QString first = dumpTokens(line(0).rootList) + " | " + dumpTokens(line(1).rootList);
    const int sign = xOf(0, TK_EQUAL);
    // The gaps of the first run must go before new ones are added, or the lists would grow and the
    // sign would drift.
    alignAndMeasure();
    QCOMPARE(dumpTokens(line(0).rootList) + " | " + dumpTokens(line(1).rootList), first);
    QCOMPARE(xOf(0, TK_EQUAL), sign);
}

void TestEquationAligner::maxLeftGapOnlyGrows()
{
    setLines({ "y=1", "333y=2" });
    alignAndMeasure();
    const int wide = m_aligner.maxLeftGap;
    QCOMPARE(wide, line(0).leftGap);
    QVERIFY(wide > 0);
    // "3y" needs a smaller gap than "333y", yet the aligner is the same one, so the old maximum
    // must stay.
    setLines({ "y=1", "3y=2" });
    alignAndMeasure();
    QCOMPARE(m_aligner.maxLeftGap, wide);
}

void TestEquationAligner::anchorKinds_data()
{
    QTest::addColumn<RyETokenTypes>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anchor");
    QTest::newRow("=") << TK_EQUAL << "=" << true;
    QTest::newRow(">") << TK_GREATER << ">" << true;
    QTest::newRow("spaced less or equal") << TK_SPACEDSYMBOL << "\u2264" << true;
    QTest::newRow("spaced implies") << TK_SPACEDSYMBOL << "\u21D2" << true;
    QTest::newRow("spaced not equal") << TK_SPACEDSYMBOL << "\u2260" << true;
    // The character is the one accepted above as a spaced symbol, so the token type decides here,
    // not the text alone.
    QTest::newRow("less or equal as a plain symbol") << TK_SYMBOL << "\u2264" << false;
    QTest::newRow("therefore") << TK_SYMBOL << "\u2234" << true;
    QTest::newRow("unbold therefore") << TK_UNBOLDSYMBOL << "\u2234" << true;
    QTest::newRow("spaced plus-minus") << TK_SPACEDSYMBOL << "\u00B1" << false;
    QTest::newRow("plus") << TK_ADD << "+" << false;
}

void TestEquationAligner::anchorKinds()
{
    QFETCH(RyETokenTypes, type);
    QFETCH(QString, text);
    QFETCH(bool, anchor);
    RyEquation6 equation;
    equation.Set("a", m_options);
    // The sign is made directly to pair any type with any text, whatever the parser would produce.
    // The list becomes "a", sign, "b".
    RyEToken* sign = equation.factory.Create(type);
    sign->text = text;
    RyEToken* b = equation.factory.Create(TK_VARIABLE);
    b->text = "b";
    equation.rootList.Add(sign);
    equation.rootList.Add(b);
    equation.rootList.RecalcExtent();
    equation.measure = true;
    equation.GetExtent(m_painter.get(), m_options);

    // Called directly, without the aligner, so the anchor is seen before any gap is added.
    equation.FillTokenOffsetList(0);
    QCOMPARE(equation.mainAnchor.found(), anchor);
    if (anchor) {
        // If "a" is 6 wide and the sign 8, the anchor has x 6, width 8, nextX 14 and leftWidth 6.
        const int before = equation.rootList.GetAt(0)->extent.width;
        QCOMPARE(equation.mainAnchor.index, 1);
        QCOMPARE(equation.mainAnchor.x, before);
        QCOMPARE(equation.mainAnchor.width, sign->extent.width);
        QCOMPARE(equation.mainAnchor.nextX, before + sign->extent.width);
        QCOMPARE(equation.mainAnchor.spaceAfter, 0);
        QCOMPARE(equation.mainAnchor.spaceBefore, 0);
        QCOMPARE(equation.mainAnchor.leftWidth, before);
        QCOMPARE(equation.mainAnchor.gapIndex, 0);
    }
}

void TestEquationAligner::gapsOutsideTheListAreRefused()
{
    setLines({ "y=1" });
    RyEquation6& equation = line(0);
    const int count = equation.rootList.count();
    // Each of these four calls has an index outside the list and must leave it unchanged. With
    // three tokens these are -1, 3 and, as the gap position, 4.
    equation.AddDelta(-1, 5);
    equation.AddDelta(count, 5);
    equation.ApplyOffset(count, 50, 0);
    equation.ApplyOffset(0, 50, count + 1);
    QCOMPARE(equation.rootList.count(), count);
    // The last valid index is accepted. The gap goes in behind the sign, so index 1 is still "=".
    equation.AddDelta(count - 1, 7);
    equation.rootList.SetxOffsets();
    const int signX = equation.rootList.GetAt(1)->xOffset;
    equation.ApplyOffset(1, 40, 0); // moves "=" to 40
    // Both gaps count. With the sign at 10, ApplyOffset adds 30 and the total is 37.
    QCOMPARE(equation.TotalDeltas(), 7 + 40 - signX);
    equation.ClearDeltas();
    QCOMPARE(equation.rootList.count(), count);
}

QTEST_MAIN(TestEquationAligner)
#include "tst_equationaligner.moc"
